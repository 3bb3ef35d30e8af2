#pragma once
// A user's hand on the X server for the dialogs' real-input suites: pointer moves, presses
// and releases, the left Shift key and wheel steps, played 40 ms apart on the GLib loop's
// timer, so that the hand goes on while a dialog's own tracking loop holds the press; and
// the dispatch of what arrives meanwhile, as the program's event loop does.
#include "app/loop/EventLoop.h"
#include "app/window/testing/RecordingWindow.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/XTestPointer.h"

#include <glib.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace realhand {

struct Step {
    enum Kind { kMove, kPress, kRelease, kShiftDown, kShiftUp, kWheelUp, kWheelDown, kWait, kKeyTap } kind;
    Point at{};              // global, for moves
    unsigned long key = 0;   // the X keysym, for key taps
};

inline constexpr unsigned long kLeftShift = 0xffe1;

struct Play {
    std::vector<Step> steps;
    size_t next = 0;
    bool done = false;
};

inline gboolean PlayAStep(gpointer data)
{
    auto* play = static_cast<Play*>(data);
    if (play->next >= play->steps.size()) {
        play->done = true;
        return G_SOURCE_REMOVE;
    }
    const Step& s = play->steps[play->next++];
    switch (s.kind) {
    case Step::kMove: xtestpointer::MoveTo(s.at.h, s.at.v); break;
    case Step::kPress: xtestpointer::Button(1, true); break;
    case Step::kRelease: xtestpointer::Button(1, false); break;
    case Step::kShiftDown: xtestpointer::Key(kLeftShift, true); break;
    case Step::kShiftUp: xtestpointer::Key(kLeftShift, false); break;
    case Step::kWheelUp:
    case Step::kWheelDown: {
        const unsigned button = s.kind == Step::kWheelUp ? 4 : 5;
        xtestpointer::Button(button, true);
        xtestpointer::Button(button, false);
        break;
    }
    case Step::kWait: break;
    case Step::kKeyTap:
        xtestpointer::Key(s.key, true);
        xtestpointer::Key(s.key, false);
        break;
    }
    return G_SOURCE_CONTINUE;
}

// Dispatches what arrives until the condition holds (answering it), calling `between`
// after each round of events (the application's idle tick, where a suite needs it).
inline bool HandOnUntil(const std::function<bool()>& condition, int milliseconds,
                        const std::function<void()>& between = {})
{
    for (int waited = 0; waited < milliseconds; waited += 20) {
        if (condition()) return true;
        PumpFor(20);
        EventRecord event = {};
        while (WaitNextEvent(everyEvent, &event, 0, nullptr)) DispatchMainLoopEvent(&event);
        if (between) between();
    }
    return condition();
}

// Plays the steps and then waits for the condition; false when either did not come.
inline bool PlayThenWait(std::vector<Step> steps, const std::function<bool()>& condition,
                         const std::function<void()>& between = {})
{
    Play play{std::move(steps)};
    const guint source = g_timeout_add(40, PlayAStep, &play);
    const bool played = HandOnUntil([&] { return play.done; }, 10000, between);
    if (!played) g_source_remove(source);   // the timer must not outlive the steps
    return HandOnUntil(condition, 3000, between) && played;
}

// Lets go of whatever a failed test left held.
inline void LetGo()
{
    xtestpointer::Key(kLeftShift, false);
    xtestpointer::Button(1, false);
}

// The item hits the parent was handed, in order.
inline std::vector<std::string> HitsOf(const RecordingWindow& parent)
{
    std::vector<std::string> hits;
    for (const std::string& c : parent.calls)
        if (c.rfind("MovableModalDialogWasHit", 0) == 0) hits.push_back(c);
    return hits;
}

}  // namespace realhand
