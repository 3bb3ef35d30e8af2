#pragma once
// A colour picker that a press opens runs a loop of its own until a swatch is chosen; the
// tests choose one with a click sent from a timer of that loop.
#include "platform/core/Geometry.h"
#include "platform/events/Timers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/XTestPointer.h"

// Runs press(), which opens a picker of sixteen by sixteen swatches, and clicks the swatch
// at row and column in whatever window comes in front of `own` once the server shows it.
// True when the click was made.
template <class Press>
bool ClickTheSwatchOfThePickerThatOpens(WindowRef own, int row, int column, Press press)
{
    struct Pick {
        WindowRef own;
        Point swatch;
        bool clicked = false;
    } pick{own, Point{static_cast<int16_t>(8 + 16 * row + 7), static_cast<int16_t>(8 + 16 * column + 7)}};
    EventLoopTimerRef timer = nullptr;
    InstallEventLoopTimer(
        GetMainEventLoop(), 0.3, 0.1,
        [](EventLoopTimerRef, void* data) {
            auto* p = static_cast<Pick*>(data);
            WindowRef front = FrontWindow();
            if (p->clicked || !front || front == p->own) return;
            // Under a window manager the picker is in front before the server shows it; a
            // click sent then lands on the window behind it.
            if (!xtestpointer::ShownOnTheServer(GetWindowControlLayer(front))) return;
            p->clicked = SimulateRealClick(front, p->swatch, 1, 0);
        },
        &pick, &timer);
    press();
    RemoveEventLoopTimer(timer);
    return pick.clicked;
}
