/*
 * Sorts each focus arrival by what is still on record: an open request first, then a hand-back
 * that is due, then an echo, and the user's choice when nothing matches. Callers report requests
 * and departures as they happen, and FocusArrived uses them up. Entries age out only when a call
 * passes in the current time, so no timer is needed.
 */
#include "platform/windows/FocusLedger.h"

#include <algorithm>

void FocusLedger::DropOld(int64_t now)
{
    requests_.erase(std::remove_if(requests_.begin(), requests_.end(),
                                   [now](const auto& r) { return now - r.second > kMemoryMilliseconds; }),
                    requests_.end());
    if (wentAway_ >= 0 && now - wentAway_ > kMemoryMilliseconds) wentAway_ = -1;
    settled_.erase(std::remove_if(settled_.begin(), settled_.end(),
                                  [now](const Settled& e) { return now - e.when > kEchoMilliseconds; }),
                   settled_.end());
}

void FocusLedger::ForgetSettled(WindowRef window)
{
    settled_.erase(std::remove_if(settled_.begin(), settled_.end(), [window](const Settled& e) { return e.window == window; }),
                   settled_.end());
}

FocusLedger::Verdict FocusLedger::Settle(WindowRef window, int64_t now, Verdict verdict)
{
    ForgetSettled(window);
    // ForgetSettled ran first, so a window has one entry and an echo finds its latest verdict.
    settled_.push_back({window, now, verdict});
    return verdict;
}

void FocusLedger::FocusRequested(WindowRef window, int64_t now)
{
    if (!window) return;
    DropOld(now);
    for (auto& r : requests_) {
        if (r.first == window) {
            // Asking again renews the time instead of adding an entry; otherwise one answer would
            // leave a second request behind to swallow a later choice.
            r.second = now;
            return;
        }
    }
    requests_.emplace_back(window, now);
}

void FocusLedger::FocusedWindowWentAway(int64_t now)
{
    // One slot: a second departure before the hand-back only moves the time, and a single
    // hand-back settles both.
    wentAway_ = now;
}

FocusLedger::Verdict FocusLedger::FocusArrived(WindowRef window, int64_t now)
{
    DropOld(now);
    auto asked = std::find_if(requests_.begin(), requests_.end(), [window](const auto& r) { return r.first == window; });
    if (asked != requests_.end()) {
        // The hand-back, if one is due, may still come after this answer: it stays.
        requests_.erase(asked);
        return Settle(window, now, kAnswersARequest);
    }
    if (wentAway_ >= 0) {
        wentAway_ = -1;
        return Settle(window, now, kHandsTheFocusBack);
    }
    auto echo = std::find_if(settled_.begin(), settled_.end(), [window](const Settled& e) { return e.window == window; });
    // The echo does not renew the entry: a verdict settled at 1000 is repeated up to 1500, and at
    // 1501 the same focus is the user's choice.
    if (echo != settled_.end()) return echo->verdict;
    return kUsersChoice;
}

bool FocusLedger::AwaitsAHandBack(int64_t now)
{
    DropOld(now);
    return wentAway_ >= 0;
}

void FocusLedger::Forget(WindowRef window)
{
    requests_.erase(std::remove_if(requests_.begin(), requests_.end(),
                                   [window](const auto& r) { return r.first == window; }),
                    requests_.end());
    ForgetSettled(window);
}

void FocusLedger::Clear()
{
    requests_.clear();
    wentAway_ = -1;
    settled_.clear();
}
