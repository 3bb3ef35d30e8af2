#pragma once
// Which focus changes of the window manager are the user's choice. The window manager
// gives one of our windows the focus for one of three reasons:
//   1. it answers a request of ours: a window we showed or brought to the front;
//   2. it hands the focus back after a window of ours that held it went away (a file
//      chooser, print dialog or alert closed, a dialog or palette hidden): it picks some
//      other window of ours, by its own rules, not by our order;
//   3. the user chose the window: a click on its frame, the window manager's keyboard
//      switch.
// Only the third may reorder our windows. Taking the first two as a choice undoes what the
// application just did (the window a closing chooser opened goes behind the one the focus
// fell back to, and is deactivated), and with two requests in flight the answers select
// each other's window in turn, so the focus swings between two windows for ever.
//
// The ledger remembers our requests and the last focused window that went away, each for
// a few seconds (the window manager answers within milliseconds; a request it refuses, or
// a hand-back it never makes, must not swallow a choice the user makes later).
//
// The window manager may also focus a window it just answered or handed the focus to once
// more, a few milliseconds later, after focusing another between (seen under load: the
// worksheet, the sheet, then both again within 25 ms). No hand moves that fast: such an echo
// has the verdict of the focus it repeats. Times are
// milliseconds on a clock that only moves forward. Headless and free of GTK, so the rules
// are tested on their own.
#include "platform/windows/WindowTypes.h"

#include <cstdint>
#include <utility>
#include <vector>

class FocusLedger {
public:
    enum Verdict { kAnswersARequest, kHandsTheFocusBack, kUsersChoice };
    static constexpr int64_t kMemoryMilliseconds = 3000;
    static constexpr int64_t kEchoMilliseconds = 500;

    // We asked the window manager to focus the window (shown it or raised it).
    void FocusRequested(WindowRef window, int64_t now);
    // A window of this program that held the focus was hidden or destroyed by the program.
    void FocusedWindowWentAway(int64_t now);
    // The window manager focused the window: why. An answer or a hand-back is used up.
    Verdict FocusArrived(WindowRef window, int64_t now);
    // Whether the window manager still owes the hand-back of a focused window that went
    // away (the program is not in the background while it does).
    bool AwaitsAHandBack(int64_t now);
    // The window is gone; a request for it can no longer be answered.
    void Forget(WindowRef window);
    void Clear();

private:
    void DropOld(int64_t now);

    struct Settled {
        WindowRef window;
        int64_t when;
        Verdict verdict;
    };
    Verdict Settle(WindowRef window, int64_t now, Verdict verdict);
    void ForgetSettled(WindowRef window);

    std::vector<std::pair<WindowRef, int64_t>> requests_;  // window, when asked
    int64_t wentAway_ = -1;                                 // when, or -1
    std::vector<Settled> settled_;                          // answers and hand-backs, for their echoes
};
