// The header band's icons: a press and release made by the X server itself on the drawn
// information icon opens the information sheet (the real-input suite runs on its own: it
// holds the pointer), and each icon's help tag is the one its rectangle answers.
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/ShownMenu.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/XTestPointer.h"
#include "worksheet/mouse/tests/MouseTestWindow.h"

#include "app/application/ApplicationCommands.h"
#include "app/loop/EventLoop.h"
#include "app/window/testing/SettledApplicationLoop.h"
#include "foundation/collections/TypedLists.h"
#include "platform/core/Geometry.h"
#include "platform/controls/Controls.h"
#include "platform/events/Timers.h"
#include "platform/windows/Windows.h"
#include "worksheet/dialogs/InfoDialogForWorkSheet.h"
#include "worksheet/testing/SwatchClicks.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <vector>

namespace {

using namespace mousetest;

class HeaderIconRealInputTest : public RealPointerMouseTest {
protected:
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
    TheApplicationCommands()->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(w->worksheetInfoDialog, nullptr);
}

// The colour selector is a toolkit button: it keeps the user's press and reports the click
// once released. Its picker opens then and takes the next click, on a swatch (made here from
// a timer of the picker's own loop, on whatever window is in front once the server shows it:
// the picker); the selector's picture and the window's colour become the swatch's.
TEST_F(HeaderIconRealInputTest, ARealClickOnTheColourSelectorOpensItsPickerAndTakesTheSwatch)
{
    MouseWindow* w = OpenShown();
    ASSERT_TRUE(w->IsWindowActive());
    ControlRef selector = w->colorSelector;
    ASSERT_NE(selector, nullptr);
    RGBColor* table = TheApplicationColourPalettes()->GetPointerToTablesColorPalette();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(ClickTheSwatchOfThePickerThatOpens(w->platformWindow, 4, 9, [&] { PressAndRelease(selector); }))
        << "no picker came to the front after the click";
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

// The Return-key and Tab-key buttons as the window shows them: each keeps to its rectangle,
// neither covers the other, the icon the window draws left of each (the key's method) nor the
// row of selection buttons below them (help-tag rectangles 10 to 13).
class HeaderButtonsDisplayTest : public MouseTest {};

void CollectButtons(GtkWidget* widget, std::vector<GtkWidget*>* found)
{
    if (GTK_IS_BUTTON(widget)) found->push_back(widget);
    else if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(GTK_CONTAINER(widget), [](GtkWidget* w, gpointer d) { CollectButtons(w, static_cast<std::vector<GtkWidget*>*>(d)); }, found);
}

TEST_F(HeaderButtonsDisplayTest, TheKeyMethodButtonsKeepClearOfTheirIconsAndTheRowBelow)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    char name[] = "sheet";
    int ok = 0;
    mouseWindow = new MouseWindow(name, MakeSheet(3, 4), &ok);
    ASSERT_EQ(ok, 1);
    MouseWindow* w = mouseWindow;
    DispatchUntilSettledOnce([&] { return w->IsWindowActive(); });
    PumpFor(200);
    GtkWidget* layer = GetWindowControlLayer(w->platformWindow);
    ASSERT_NE(layer, nullptr);
    // The icons of the key methods, drawn by the window (down for Return, right for Tab).
    const Rect returnIcon{36, 6, 45, 15}, tabIcon{36, 38, 45, 47};
    const int rowBelow = w->variableNameRowHeight + w->controlRowHeight32 + 16;
    std::vector<GtkWidget*> buttons;
    CollectButtons(layer, &buttons);
    std::vector<Rect> shown;
    for (ControlRef control : {w->returnMethodButton, w->tabMethodButton}) {
        Rect bounds{};
        GetControlBounds(control, &bounds);
        bool seen = false;
        for (GtkWidget* b : buttons) {
            int x = 0, y = 0;
            if (!gtk_widget_get_mapped(b) || !gtk_widget_translate_coordinates(b, layer, 0, 0, &x, &y)) continue;
            const Rect at{static_cast<short>(y), static_cast<short>(x), static_cast<short>(y + gtk_widget_get_allocated_height(b)),
                          static_cast<short>(x + gtk_widget_get_allocated_width(b))};
            Rect common{};
            if (!SectRect(&at, &bounds, &common)) continue;
            seen = true;
            EXPECT_GE(at.top, bounds.top) << "a key-method button reaches above its rectangle";
            EXPECT_LE(at.bottom, bounds.bottom) << "a key-method button is " << at.bottom - at.top << " high";
            EXPECT_LE(at.right, bounds.right) << "a key-method button is " << at.right - at.left << " wide";
            EXPECT_LE(at.bottom, rowBelow) << "a key-method button covers the selection buttons below it";
            EXPECT_FALSE(SectRect(&at, &returnIcon, &common)) << "a key-method button covers the Return method's icon";
            EXPECT_FALSE(SectRect(&at, &tabIcon, &common)) << "a key-method button covers the Tab method's icon";
            shown.push_back(at);
        }
        EXPECT_TRUE(seen) << "no button is shown in the rectangle of a key-method button";
    }
    ASSERT_EQ(shown.size(), 2u);
    Rect common{};
    EXPECT_FALSE(SectRect(&shown[0], &shown[1], &common)) << "the key-method buttons overlap";
    // The picture as the server shows it: a button over an icon hid it.
    GtkWidget* top = gtk_widget_get_toplevel(layer);
    int ox = 0, oy = 0;
    gtk_widget_translate_coordinates(layer, top, 0, 0, &ox, &oy);
    gdk_display_sync(gdk_display_get_default());
    GdkPixbuf* picture = gdk_pixbuf_get_from_window(gtk_widget_get_window(top), ox, oy, 140, 70);
    ASSERT_NE(picture, nullptr);
    gdk_pixbuf_save(picture, ReviewPicturePath("worksheet-key-method-buttons.png").c_str(), "png", nullptr, nullptr);
    g_object_unref(picture);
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
