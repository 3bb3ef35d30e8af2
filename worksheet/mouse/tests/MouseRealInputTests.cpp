// Real input through the X server on a shown worksheet window: a drag selects a range, a
// right click opens the contextual menu, a value typed into a clicked cell is stored by
// Return and taken back by Ctrl+Z, and Return carries typing down through rows that exist
// already. Run on their own (the suite's name ends in "RealInputTest"): they hold the pointer
// and the keyboard focus.
#include "platform/testing/TestFixtures.h"
#include "tests/support/XTestPointer.h"
#include "worksheet/mouse/tests/MouseTestWindow.h"

#include "app/loop/EventLoop.h"
#include "app/window/testing/SettledApplicationLoop.h"
#include "foundation/numeric/UndefinedValue.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using namespace mousetest;
using tablewindowtest::Ranges;
using tablewindowtest::ReadRanges;

class MouseRealInputTest : public MouseTest {
protected:
    void SetUp() override
    {
        MouseTest::SetUp();
        if (IsSkipped()) return;
        UseRealClock();
    }
    MouseWindow* OpenShown(int variables, int objects)
    {
        char name[] = "sheet";
        int ok = 0;   // registered and shown
        mouseWindow = new MouseWindow(name, MakeSheet(variables, objects), &ok);
        EXPECT_EQ(ok, 1);
        DispatchUntilSettledOnce([&] { return mouseWindow->IsWindowActive(); });
        SetPort(mouseWindow->windowPort);
        return mouseWindow;
    }
    // Review pictures go to the test command's picture folder.
    static std::string Png(const char* name) { return ReviewPicturePath(name); }
    // Hands what arrives to the application's dispatcher for a while.
    static void Dispatch(int milliseconds)
    {
        for (int waited = 0; waited < milliseconds; waited += 20) {
            PumpFor(20);
            EventRecord event = {};
            while (WaitNextEvent(everyEvent, &event, 0, nullptr)) DispatchMainLoopEvent(&event);
        }
    }
};

TEST_F(MouseRealInputTest, ARealDragSelectsARangeAndARightClickOpensTheMenu)
{
    MouseWindow* w = OpenShown(10, 20);
    ASSERT_TRUE(w->IsWindowActive());
    ASSERT_TRUE(SimulateRealDrag(w->platformWindow,
                                 {w->CellPoint(2, 2), w->CellPoint(3, 3), w->CellPoint(4, 4), w->CellPoint(5, 4)},
                                 1, 0));
    for (int k = 0; k < 100 && (RealDragPlaying() || k < 5); ++k) Dispatch(30);
    DispatchUntilSettled();
    EXPECT_TRUE(tablewindowtest::SameRect(w->cellSelection, longRect{2, 5, 2, 4}))
        << w->cellSelection.top << " " << w->cellSelection.bottom << " " << w->cellSelection.left << " "
        << w->cellSelection.right;
    EXPECT_EQ(SnapshotWindowToPNG(w->platformWindow, Png("worksheet-drag.png").c_str()), 1);

    // The right button is a control-click: with nothing selected, the criteria menu.
    w->ClearAllSelections();
    ClearActiveFlag(w->GetVirtualDataBase()->GetObject(4));
    ScriptPopUpMenu(3072, 7);
    ASSERT_TRUE(SimulateRealClick(w->platformWindow, w->CellPoint(3, 3), 3, 0));
    DispatchUntilSettled();
    EXPECT_EQ(ReadRanges(w->rowRanges), (Ranges{{1, 4}, {6, 20}}));
}

// The rows' bar has no action of its own, so its window tracks every press on it: in a window
// made taller, the thumb dragged loosely below the bar shows the last rows, the page keys move the rows, and a
// click held a moment in the trough below the thumb shows the next page, one above it the
// page before (the release comes while the window tracks the press, as a hand's does).
TEST_F(MouseRealInputTest, TheRowsBarsThumbTroughAndPageKeysMoveTheRows)
{
    MouseWindow* w = OpenShown(3, 230);
    ASSERT_TRUE(w->IsWindowActive());
    // Made taller than it opened, as a user makes the window of a long file: the bar takes
    // the page of the new size.
    w->Resize(623, 900);
    DispatchUntilSettled();
    ASSERT_EQ(w->anchorObject, 0);
    const long page = w->lastVisibleObject - w->anchorObject + 1;
    ASSERT_GT(page, 5);
    Rect bar{};
    GetControlBounds(w->verticalScrollBar, &bar);
    const int16_t middle = static_cast<int16_t>((bar.left + bar.right) / 2);
    ASSERT_TRUE(SimulateRealDrag(w->platformWindow,
                                 {Point{static_cast<int16_t>(bar.top + 15 + 6), middle},
                                  Point{static_cast<int16_t>((bar.top + bar.bottom) / 2), middle},
                                  Point{static_cast<int16_t>(bar.bottom + 60), middle}},
                                 1, 0));
    for (int k = 0; k < 100 && (RealDragPlaying() || k < 5); ++k) Dispatch(30);
    DispatchUntilSettled();
    EXPECT_EQ(GetControl32BitValue(w->verticalScrollBar), GetControl32BitMaximum(w->verticalScrollBar));
    EXPECT_GE(w->anchorObject + page, 230) << "the thumb dragged to the bottom does not show the last row (rows from "
                                           << w->anchorObject + 1 << ", " << page << " a page)";
    for (unsigned key : {GDK_KEY_Page_Up, GDK_KEY_Home}) {
        const long before = w->anchorObject;
        ASSERT_TRUE(SimulateRealKey(w->platformWindow, key, 0));
        Dispatch(300);
        DispatchUntilSettled();
        EXPECT_LT(w->anchorObject, before) << "key " << key;
    }
    ASSERT_EQ(w->anchorObject, 0) << "Home does not show the first rows";
    GetControlBounds(w->verticalScrollBar, &bar);
    auto click = [&](int16_t v) {
        Point at{v, middle};
        SetPort(w->windowPort);
        LocalToGlobal(&at);
        xtestpointer::MoveTo(at.h, at.v);
        Dispatch(60);
        g_timeout_add(150, [](gpointer) -> gboolean { xtestpointer::Button(1, false); return G_SOURCE_REMOVE; }, nullptr);
        xtestpointer::Button(1, true);
        Dispatch(500);
        DispatchUntilSettled();
    };
    click(static_cast<int16_t>(bar.bottom - 15 - 10));
    EXPECT_GE(w->anchorObject, page) << "a click below the thumb does not show the next page";
    const long afterDown = w->anchorObject;
    click(static_cast<int16_t>(bar.top + 15 + 2));
    EXPECT_LT(w->anchorObject, afterDown) << "a click above the thumb does not show the page before";
    EXPECT_EQ(SnapshotWindowToPNG(w->platformWindow, Png("worksheet-rows-bar.png").c_str()), 1);
}

TEST_F(MouseRealInputTest, AValueTypedIntoAClickedCellIsStoredByReturnAndTakenBackByControlZ)
{
    MouseWindow* w = OpenShown(3, 5);
    ASSERT_TRUE(w->IsWindowActive());
    BXVirtualDataBase* view = w->GetVirtualDataBase();
    // Object 1 of variable 1 is row 2, column 2 on the screen.
    view->SetValue(1L, 1L, UNDEFINED_VALUE);
    ASSERT_TRUE(SimulateRealClick(w->platformWindow, w->CellPoint(2, 2), 1, 0));
    DispatchUntilSettled();
    ASSERT_TRUE(tablewindowtest::SameRect(w->cellSelection, longRect{2, 2, 2, 2}));

    for (unsigned key : {unsigned{GDK_KEY_1}, unsigned{GDK_KEY_2}, unsigned{GDK_KEY_period}, unsigned{GDK_KEY_5}}) {
        ASSERT_TRUE(SimulateRealKey(w->platformWindow, key, 0));
        DispatchUntilSettled();
    }
    ASSERT_NE(w->pseudoControlWindow, nullptr) << "typing opened the in-cell editor";
    ASSERT_TRUE(SimulateRealKey(w->platformWindow, GDK_KEY_Return, 0));
    DispatchUntilSettled();
    EXPECT_EQ(w->pseudoControlWindow, nullptr) << "Return closed the editor";
    EXPECT_EQ(view->GetValue(1L, 1L), 12.5);
    char shown[64] = {};
    w->FillInCStringForTableWindowCell(1, 1, shown, sizeof shown);
    EXPECT_STREQ(shown, "12.50") << "in the column's two-decimal format";
    EXPECT_EQ(SnapshotWindowToPNG(w->platformWindow, Png("worksheet-typed-value.png").c_str()), 1);

    ASSERT_TRUE(SimulateRealKey(w->platformWindow, GDK_KEY_z, GDK_CONTROL_MASK));
    DispatchUntilSettled();
    EXPECT_EQ(view->GetValue(1L, 1L), UNDEFINED_VALUE);
}

// While it lives, a click on the corner cell after two seconds, so that a key handler that
// waits for the mouse ends and the test fails instead of hanging the suite.
class Watchdog {
public:
    explicit Watchdog(MouseWindow* w) : window_(w), source_(g_timeout_add(2000, Click, this)) {}
    ~Watchdog()
    {
        if (source_) g_source_remove(source_);
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    bool Bit() const { return source_ == 0; }

private:
    static gboolean Click(gpointer data)
    {
        auto* dog = static_cast<Watchdog*>(data);
        dog->source_ = 0;
        SimulateRealClick(dog->window_->platformWindow, dog->window_->CellPoint(0, 0), 1, 0);
        return G_SOURCE_REMOVE;
    }
    MouseWindow* window_;
    guint source_;
};

// A second column typed under the first, as a user fills a sheet: every Return selects the
// cell below at once, in rows that exist already, and the next digit opens a shown editor
// there.
TEST_F(MouseRealInputTest, ReturnCarriesValuesTypedDownAColumnOfRowsThatExist)
{
    MouseWindow* w = OpenShown(1, 5);
    ASSERT_TRUE(w->IsWindowActive());
    BXVirtualDataBase* view = w->GetVirtualDataBase();
    ASSERT_TRUE(SimulateRealClick(w->platformWindow, w->CellPoint(1, 2), 1, 0));
    DispatchUntilSettled();
    ASSERT_TRUE(tablewindowtest::SameRect(w->cellSelection, longRect{1, 1, 2, 2}));

    const unsigned digits[5] = {GDK_KEY_6, GDK_KEY_7, GDK_KEY_8, GDK_KEY_9, GDK_KEY_4};
    for (int row = 0; row < 5; ++row) {
        ASSERT_TRUE(SimulateRealKey(w->platformWindow, digits[row], 0));
        DispatchUntilSettled();
        ASSERT_NE(w->pseudoControlWindow, nullptr) << "row " << row + 1 << ": the digit opened the editor";
        EXPECT_TRUE(IsWindowVisible(w->pseudoControlWindow->GetWindowPtr())) << "row " << row + 1;
        const Watchdog watchdog(w);
        ASSERT_TRUE(SimulateRealKey(w->platformWindow, GDK_KEY_Return, 0));
        DispatchUntilSettled();
        ASSERT_FALSE(watchdog.Bit()) << "row " << row + 1 << ": Return waited for the mouse";
        EXPECT_TRUE(tablewindowtest::SameRect(w->cellSelection, longRect{row + 2, row + 2, 2, 2}))
            << "row " << row + 1 << ": Return selected " << w->cellSelection.top << " " << w->cellSelection.left;
    }
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(view->GetValue(static_cast<long>(row), 1L), static_cast<double>(digits[row] - GDK_KEY_0))
            << "row " << row + 1;
    EXPECT_EQ(SnapshotWindowToPNG(w->platformWindow, Png("worksheet-second-column-typed.png").c_str()), 1);
}

} // namespace
