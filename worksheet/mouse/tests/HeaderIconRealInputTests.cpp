// The header band's icons: a press and release made by the X server itself on the drawn
// information icon opens the information sheet (the real-input suite runs on its own: it
// holds the pointer), and each icon's help tag is the one its rectangle answers.
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/ShownMenu.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/XTestPointer.h"
#include "worksheet/mouse/tests/MouseTestWindow.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/loop/EventLoop.h"
#include "app/window/testing/SettledApplicationLoop.h"
#include "foundation/collections/TypedLists.h"
#include "platform/core/Geometry.h"
#include "platform/controls/Controls.h"
#include "platform/events/Timers.h"
#include "platform/windows/Windows.h"
#include "worksheet/dialogs/InfoDialogForWorkSheet.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

namespace {

using namespace mousetest;

class HeaderIconRealInputTest : public MouseTest {
protected:
    void SetUp() override
    {
        MouseTest::SetUp();
        if (IsSkipped()) return;
        if (!xtestpointer::Available()) GTEST_SKIP() << "no display with XTEST";
        UseRealClock();
    }
    MouseWindow* OpenShown()
    {
        char name[] = "sheet";
        int ok = 0;   // registered and shown
        mouseWindow = new MouseWindow(name, MakeSheet(3, 4), &ok);
        EXPECT_EQ(ok, 1);
        DispatchUntilSettledOnce([&] { return mouseWindow->IsWindowActive(); });
        SetPort(mouseWindow->windowPort);
        return mouseWindow;
    }
    // The server's own press and release at the middle of a control.
    void PressAndRelease(ControlRef control)
    {
        Rect r{};
        GetControlBounds(control, &r);
        Point at = Middle(r);
        SetPort(mouseWindow->windowPort);
        LocalToGlobal(&at);
        xtestpointer::MoveTo(at.h - 2, at.v - 2);
        PumpFor(40);
        xtestpointer::MoveTo(at.h, at.v);
        DispatchUntilSettled();
        xtestpointer::Button(1, true);
        PumpFor(60);
        xtestpointer::Button(1, false);
        DispatchUntilSettled();
    }
};

TEST_F(HeaderIconRealInputTest, ARealClickOnTheInfoIconOpensTheInformationSheet)
{
    MouseWindow* w = OpenShown();
    ASSERT_TRUE(w->IsWindowActive());
    ASSERT_NE(w->infoIcon, nullptr);
    PressAndRelease(w->infoIcon);
    auto* sheet = static_cast<InfoDialogForWorkSheet*>(w->worksheetInfoDialog);
    ASSERT_NE(sheet, nullptr) << "the information sheet opens";
    EXPECT_STREQ(GetWindowTitleUTF8(sheet->GetWindowPtr()), "Worksheet Information");
    sheet->HandleItemHit(2);
    TheGlobalApplicationClass->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(w->worksheetInfoDialog, nullptr);
}

// The colour selector is a toolkit button: it keeps the user's press and reports the click
// once released. Its picker opens then and takes the next click, on a swatch (made here from
// a timer of the picker's own loop, on whatever window is in front: the picker); the
// selector's picture and the window's colour become the swatch's.
TEST_F(HeaderIconRealInputTest, ARealClickOnTheColourSelectorOpensItsPickerAndTakesTheSwatch)
{
    MouseWindow* w = OpenShown();
    ASSERT_TRUE(w->IsWindowActive());
    ControlRef selector = w->colorSelector;
    ASSERT_NE(selector, nullptr);
    RGBColor* table = TheGlobalApplicationClass->GetPointerToTablesColorPalette();
    ASSERT_NE(table, nullptr);
    struct Pick {
        WindowRef sheet;
        WindowRef picker = nullptr;
        bool clicked = false;
    } pick{w->platformWindow};
    EventLoopTimerRef timer = nullptr;
    InstallEventLoopTimer(
        GetMainEventLoop(), 0.3, 0.1,
        [](EventLoopTimerRef, void* data) {
            auto* p = static_cast<Pick*>(data);
            WindowRef front = FrontWindow();
            if (p->clicked || !front || front == p->sheet) return;
            p->picker = front;
            // Row 4, column 9 of the sixteen by sixteen swatches.
            p->clicked = SimulateRealClick(front, Point{8 + 16 * 4 + 7, 8 + 16 * 9 + 7}, 1, 0);
        },
        &pick, &timer);
    PressAndRelease(selector);
    RemoveEventLoopTimer(timer);
    ASSERT_TRUE(pick.clicked) << "no picker came to the front after the click";
    EXPECT_EQ(w->colourNumber, 4 * 16 + 9);
    RGBColor colour{};
    w->GetACopyOfTheWindowColor(&colour);
    EXPECT_EQ(colour.red, table[4 * 16 + 9].red);
    EXPECT_EQ(colour.green, table[4 * 16 + 9].green);
    EXPECT_EQ(colour.blue, table[4 * 16 + 9].blue);
}

// The Return-key method button shows its menu on a real click; the item chosen there (from a
// GLib timeout, as a user's release on it) is the method Return moves by.
TEST_F(HeaderIconRealInputTest, ARealClickOnTheReturnMethodButtonChoosesTheMethodInItsMenu)
{
    MouseWindow* w = OpenShown();
    ASSERT_EQ(w->returnKeyMethod, 0);
    MenuChoice third{2};
    const guint source = g_timeout_add(50, ChooseTheItemOfTheShownMenu, &third);
    EnableModalScripting(false);   // the menu shows as a user's does
    PressAndRelease(w->returnMethodButton);
    EnableModalScripting(true);
    if (!third.chosen) g_source_remove(source);
    ASSERT_TRUE(third.chosen) << "the button showed no menu";
    EXPECT_EQ(w->returnKeyMethod, 2);
    MenuItemIndex shown = 0;
    GetBevelButtonMenuValue(w->returnMethodButton, &shown);
    EXPECT_EQ(shown, 3);
}

class HeaderIconTagsTest : public MouseTest {};

// Messages 84, 85 and 86 are rectangles 5, 6 and 7: each holds the middle of its icon and
// no other rectangle does.
TEST_F(HeaderIconTagsTest, EachHeaderIconsHelpTagIsItsOwn)
{
    MouseWindow* w = OpenMouseWindow(3, 4);
    RectStack* tags = w->GetHelpTagRectanglesForTest();
    ASSERT_NE(tags, nullptr);
    const ControlRef icons[] = {w->infoIcon, w->fontIcon, w->colorIcon};
    for (int k = 0; k < 3; ++k) {
        Rect bounds{};
        GetControlBounds(icons[k], &bounds);
        const Point middle = Middle(bounds);
        for (int n = 1; n <= 21; ++n)
            EXPECT_EQ(PtInRect(middle, tags->GetItem(n - 1)) != 0, n == 5 + k) << "icon " << k << ", tag " << n;
    }
}

} // namespace
