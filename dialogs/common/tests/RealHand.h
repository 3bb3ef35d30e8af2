#pragma once
// A user's hand on the X server for the dialogs' real-input suites: pointer moves, presses
// and releases, the left Shift key and wheel steps, played 40 ms apart on the GLib loop's
// timer, so that the hand goes on while a dialog's own tracking loop holds the press; and
// the dispatch of what arrives meanwhile, as the program's event loop does.
#include "app/loop/EventLoop.h"
#include "app/window/testing/RecordingWindow.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/windows/Windows.h"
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
    // For a wait: the hand stays until this holds (checked each round), not one round only,
    // so that what the program does while it is held (scrolling on a tick) gets its time
    // however loaded the machine is.
    std::function<bool()> until{};
};

// The hand held still until the condition holds (at most kMostRoundsHeld rounds).
inline Step HeldUntil(std::function<bool()> condition)
{
    return Step{Step::kWait, {}, 0, std::move(condition)};
}
inline constexpr int kMostRoundsHeld = 750;   // 30 s

inline constexpr unsigned long kLeftShift = 0xffe1;

struct Play {
    std::vector<Step> steps;
    size_t next = 0;
    bool done = false;
    int heldFor = 0;   // rounds the current wait has held
};

inline gboolean PlayAStep(gpointer data)
{
    auto* play = static_cast<Play*>(data);
    if (play->next >= play->steps.size()) {
        play->done = true;
        return G_SOURCE_REMOVE;
    }
    const Step& s = play->steps[play->next];
    if (s.kind == Step::kWait && s.until && !s.until() && ++play->heldFor < kMostRoundsHeld) return G_SOURCE_CONTINUE;
    play->heldFor = 0;
    ++play->next;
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

// Dispatches what comes until the server shows the window, however long a loaded machine
// takes: a click sent before then lands on whatever lies behind it. What the showing
// brought (the first drawing, the activation) is dispatched with it.
inline bool UntilTheServerShows(WindowRef window)
{
    GtkWidget* layer = GetWindowControlLayer(window);
    const bool shown = HandOnUntil([layer] { return xtestpointer::ShownOnTheServer(layer); }, 20000);
    HandOnUntil([] { return false; }, 20);
    return shown;
}

// The window shown in front, as the server shows it.
inline bool ShowInFront(WindowRef window)
{
    ShowWindow(window);
    SelectWindow(window);
    return UntilTheServerShows(window);
}

// Plays the steps and then waits for the condition; false when either did not come.
inline bool PlayThenWait(std::vector<Step> steps, const std::function<bool()>& condition,
                         const std::function<void()>& between = {})
{
    Play play{std::move(steps)};
    const guint source = g_timeout_add(40, PlayAStep, &play);
    const bool played = HandOnUntil([&] { return play.done; }, 40000, between);
    if (!played) g_source_remove(source);   // the timer must not outlive the steps
    return HandOnUntil(condition, 3000, between) && played;
}

// A click at a global point (the pointer comes from just above, as a hand does).
inline std::vector<Step> ClickAt(Point p)
{
    return {{Step::kMove, Point{static_cast<int16_t>(p.v - 2), p.h}}, {Step::kMove, p}, {Step::kPress, {}},
            {Step::kRelease, {}}};
}

// Taps of the X keysyms, in order.
inline std::vector<Step> Keys(std::vector<unsigned long> keys)
{
    std::vector<Step> steps;
    for (unsigned long k : keys) steps.push_back({Step::kKeyTap, {}, k});
    return steps;
}

// About `milliseconds` of the hand doing nothing (the steps are 40 ms apart).
inline std::vector<Step> Pause(int milliseconds)
{
    return std::vector<Step>(static_cast<size_t>(milliseconds / 40), Step{Step::kWait, {}});
}

inline std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The name dialog (its name field is item 4) as the user meets it, from a GLib timer while
// the dialog's own modal loop runs: once a dialog other than `under` is in front, a click
// into the field, the proposed name cleared, `name` typed, then Return.
struct NameTyping {
    std::string name;
    WindowRef under = nullptr;
    Play play{};
    bool started = false;
};

inline gboolean TypeIntoTheNameDialog(gpointer data)
{
    auto* t = static_cast<NameTyping*>(data);
    WindowRef front = FrontWindow();
    DialogRef dialog = front && front != t->under ? GetDialogFromWindow(front) : nullptr;
    if (!dialog || !IsWindowVisible(front)) return G_SOURCE_CONTINUE;
    Rect r{};
    UDialogUtils::GetItemRect(dialog, 4, &r);
    Point field{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>(r.left + 10)};
    SetPort(GetWindowPort(front));
    LocalToGlobal(&field);
    constexpr unsigned long kEnd = 0xff57, kBackSpace = 0xff08, kReturn = 0xff0d;
    t->play.steps = ClickAt(field) + Keys({kEnd});
    for (int i = 0; i < 16; ++i) t->play.steps.push_back({Step::kKeyTap, {}, kBackSpace});
    for (char c : t->name) t->play.steps.push_back({Step::kKeyTap, {}, static_cast<unsigned char>(c)});
    t->play.steps.push_back({Step::kKeyTap, {}, kReturn});
    t->started = true;
    g_timeout_add(40, PlayAStep, &t->play);
    return G_SOURCE_REMOVE;
}

// Runs the press (a click or a double click) that opens the name dialog, the hand typing
// `name` into it, until the condition holds; false when the dialog never came or the
// condition did not hold.
inline bool TypeANameAfter(std::vector<Step> press, WindowRef under, const std::string& name,
                           const std::function<bool()>& condition)
{
    NameTyping typing{name, under};
    const guint typer = g_timeout_add(150, TypeIntoTheNameDialog, &typing);
    const bool held = PlayThenWait(std::move(press), condition);
    if (!typing.started) g_source_remove(typer);
    HandOnUntil([&] { return typing.play.done; }, 3000);
    return held && typing.started;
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
