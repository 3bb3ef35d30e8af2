#pragma once
// A real worksheet window (hidden, so no test holds the pointer) over a sheet of numbers,
// with the geometry of its rows, cells and buttons for the tests to aim at, and the
// injected pointer paths of the fake clock.
#include "worksheet/input/tests/TableWindowTestSupport.h"

#include "platform/draw/QuickDraw.h"
#include "platform/windows/Windows.h"
#include "tests/support/XTestPointer.h"

#include <vector>

namespace mousetest {

class MouseWindow : public tablewindowtest::RecordingTableWindow {
public:
    using RecordingTableWindow::RecordingTableWindow;
    using BXTableWindow::colorIcon;
    using BXTableWindow::colorSelector;
    using BXTableWindow::returnMethodButton;
    using BXTableWindow::tabMethodButton;
    using BXTableWindow::verticalScrollBar;
    using BXTableWindow::returnKeyMethod;
    using BXTableWindow::controlRowHeight;
    using BXTableWindow::fontIcon;
    using BXTableWindow::infoIcon;
    using BXTableWindow::dateFormatDialog;
    using BXTableWindow::popupCount;
    using BXTableWindow::textToDateDialog;
    using BXTableWindow::variablePopups;
    using BXTableWindow::worksheetInfoDialog;
    using BXTableWindow::controlRowHeight32;
    using BXTableWindow::minimumColumnWidth;
    using BXTableWindow::placardColumnWidth;
    using BXTableWindow::rowHeight;
    using BXTableWindow::variableNameRowHeight;
    using BaseWindow::colourNumber;
    using BaseWindow::platformWindow;
    using BXTableWindow::pseudoControlWindow;
    using BaseWindow::windowIsActive;
    using BaseWindow::windowPort;
    // Scrolling is the real one here.
    void ScrollToNewAnchorVaAndOb(long object, long variable) override
    {
        OpenTableWindow::ScrollToNewAnchorVaAndOb(object, variable);
    }
    void HandleClickInTableWindowContentRect(Point* where, int shift, int option, int command, int control,
                                             int character, long textBytes, unsigned char* text) override
    {
        BXTableWindow::HandleClickInTableWindowContentRect(where, shift, option, command, control, character,
                                                           textBytes, text);
    }
    // The number button of visible row r (r >= 1).
    Rect RowButton(long row)
    {
        const int top = variableNameRowHeight + controlRowHeight + 32 + static_cast<int>(row - 1 - anchorObject) * rowHeight;
        return Rect{static_cast<int16_t>(top + 2), static_cast<int16_t>(placardColumnWidth - 61),
                    static_cast<int16_t>(top + rowHeight - 1), static_cast<int16_t>(placardColumnWidth - 2)};
    }
    // The button of column c (c >= 1).
    Rect ColumnButton(long column)
    {
        long left = placardColumnWidth + objectNameColumnWidth - 1;
        for (long j = anchorVariable; j < column - 1; ++j) left += ColumnWidth(j);
        const long right = left + ColumnWidth(column - 1);
        return Rect{34, static_cast<int16_t>(left + 1), static_cast<int16_t>(controlRowHeight32 + 32),
                    static_cast<int16_t>(right - 2)};
    }
};

inline Point Middle(const Rect& r)
{
    return Point{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)};
}

class MouseTest : public tablewindowtest::TableWindowTest {
protected:
    void SetUp() override
    {
        TableWindowTest::SetUp();
        if (IsSkipped()) return;
        // Well past any earlier mouse-up, so a first click is no double click.
        UseFakeClock(100000);
    }
    void TearDown() override
    {
        delete mouseWindow;
        mouseWindow = nullptr;
        TableWindowTest::TearDown();
    }
    // A hidden, active window of the given numbers of number columns and rows.
    MouseWindow* OpenMouseWindow(int variables, int objects, short width = 900, short height = 500)
    {
        char name[] = "sheet";
        int ok = -1000;
        mouseWindow = new MouseWindow(name, MakeSheet(variables, objects), &ok);
        EXPECT_EQ(ok, 1);
        mouseWindow->SizeThePort(width, height);
        mouseWindow->windowIsActive = 1;
        SetPort(mouseWindow->windowPort);
        mouseWindow->SetupVerticalScrollBarValues(1);
        mouseWindow->SetupHorizontalScrollBarValues(1);
        mouseWindow->Draw();
        return mouseWindow;
    }
    // Plays the path into a tracker: the press at its first point is taken from the queue
    // as the click handler would have.
    void Press(const std::vector<Point>& path, EventModifiers modifiers = 0, uint32_t ticksPerStep = 1)
    {
        ResetEventQueueForTesting();
        ScriptPointerPath(mouseWindow->platformWindow, path, modifiers, ticksPerStep);
        EventRecord e;
        ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    }
    // A whole click through the window's entry, as the event loop hands it on.
    void Click(Point local, EventModifiers modifiers = 0, std::vector<Point> path = {})
    {
        ResetEventQueueForTesting();
        if (path.empty()) path = {local, local};
        ScriptPointerPath(mouseWindow->platformWindow, path, modifiers, 1);
        EventRecord e;
        ASSERT_TRUE(GetNextEvent(mDownMask, &e));
        e.modifiers = modifiers;
        // As the event loop records it for the double-click test.
        TheApplicationNamesAndClicks()->Mousewentdown(e.when);
        mouseWindow->HandleClick(e);
    }
    MouseWindow* mouseWindow = nullptr;
};

// Real input through the X server (run alone by the test command): skipped without a
// display that takes XTEST input, and on the real clock.
class RealPointerMouseTest : public MouseTest {
protected:
    void SetUp() override
    {
        MouseTest::SetUp();
        if (IsSkipped()) return;
        if (!xtestpointer::Available()) GTEST_SKIP() << "no display with XTEST";
        UseRealClock();
    }
};

} // namespace mousetest
