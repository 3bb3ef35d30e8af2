// A column's type pop-up under a user's own mouse and keys: a press made by the X server
// opens the toolkit's menu, Date is chosen in it with the arrow keys and Return, and a text
// column asks how to read its texts before anything changes; after OK it is a date column
// whose date format the Worksheet menu opens. Run on their own (the suite's name ends in
// "RealInputTest"): they hold the pointer and the keyboard.
#include "platform/testing/TestFixtures.h"
#include "tests/support/XTestPointer.h"
#include "worksheet/mouse/tests/MouseTestWindow.h"

#include "app/application/ApplicationCommands.h"
#include "app/commands/Commands.h"
#include "app/loop/EventLoop.h"
#include "app/window/BaseDialog.h"
#include "app/window/testing/SettledApplicationLoop.h"
#include "model/view/tests/ViewFixtures.h"
#include "platform/controls/Controls.h"

#include <gtk/gtk.h>
#include <gtest/gtest.h>

namespace {

using namespace mousetest;

// The toolkit menu on screen, if one is shown.
GtkWidget* TheShownPopupMenu()
{
    GtkWidget* found = nullptr;
    GList* all = gtk_window_list_toplevels();
    for (GList* l = all; l && !found; l = l->next) {
        auto* w = GTK_WIDGET(l->data);
        GtkWidget* child = GTK_IS_BIN(w) ? gtk_bin_get_child(GTK_BIN(w)) : nullptr;
        if (gtk_widget_get_mapped(w) && child && GTK_IS_MENU(child)) found = child;
    }
    g_list_free(all);
    return found;
}

// The place (from 0) of the menu's highlighted item, -1 without one.
int HighlightedPlace(GtkWidget* menu)
{
    GtkWidget* selected = gtk_menu_shell_get_selected_item(GTK_MENU_SHELL(menu));
    GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
    const int place = selected ? g_list_index(items, selected) : -1;
    g_list_free(items);
    return place;
}

class TypePopupRealInputTest : public RealPointerMouseTest {
protected:
    static void Key(GtkWidget* menu, guint key)
    {
        GdkWindow* at = gtk_widget_get_window(gtk_widget_get_toplevel(menu));
        gdk_test_simulate_key(at, -1, -1, key, static_cast<GdkModifierType>(0), GDK_KEY_PRESS);
        gdk_test_simulate_key(at, -1, -1, key, static_cast<GdkModifierType>(0), GDK_KEY_RELEASE);
        PumpFor(40);
    }
    // A shown, active window over the columns; the fixture owns it.
    MouseWindow* OpenShownWindow(std::vector<viewtest::Column> columns)
    {
        auto* view = new BXVirtualDataBase();
        view->InsertDataSheet(viewtest::MakeSheet("sheet", columns, 3), 1);
        char name[] = "sheet";
        int ok = 0;   // registered and shown
        mouseWindow = new MouseWindow(name, view, &ok);
        EXPECT_EQ(ok, 1);
        DispatchUntilSettledOnce([&] { return mouseWindow->IsWindowActive(); });
        return mouseWindow;
    }
    // The pop-up pressed and released by the X server; its toolkit menu once shown, or null.
    GtkWidget* PressOpen(MouseWindow* w, ControlRef popup)
    {
        Rect r{};
        GetControlBounds(popup, &r);
        Point at = Middle(r);
        SetPort(w->windowPort);
        LocalToGlobal(&at);
        xtestpointer::MoveTo(at.h, at.v);
        PumpFor(60);
        xtestpointer::Button(1, true);
        PumpFor(60);
        xtestpointer::Button(1, false);
        GtkWidget* menu = nullptr;
        for (int k = 0; k < 50 && !(menu = TheShownPopupMenu()); ++k) PumpFor(20);
        return menu;
    }
};

TEST_F(TypePopupRealInputTest, DateChosenInARealTextPopupAsksFirstAndMakesADateColumn)
{
    MouseWindow* w = OpenShownWindow({{"n", kMenuNumber}, {"t", kMenuText}});
    ASSERT_TRUE(w->IsWindowActive());
    ASSERT_GE(w->popupCount, 2);
    ControlRef text = w->variablePopups[1];
    ASSERT_EQ(GetControl32BitValue(text), 6);

    GtkWidget* menu = PressOpen(w, text);
    ASSERT_NE(menu, nullptr) << "the press opens the toolkit's menu";
    // Up from Text until Date (the menu's third item) is highlighted.
    for (int k = 0; k < 10 && HighlightedPlace(menu) != 2; ++k) Key(menu, GDK_KEY_Up);
    ASSERT_EQ(HighlightedPlace(menu), 2);
    Key(menu, GDK_KEY_Return);
    DispatchUntilSettled();

    ASSERT_NE(w->textToDateDialog, nullptr) << "the question comes first";
    EXPECT_EQ(w->GetVariableMenuIntTypeNum(1), kMenuText);
    EXPECT_EQ(GetControl32BitValue(text), 6);
    static_cast<BaseDialog*>(w->textToDateDialog)->HandleItemHit(1);
    TheApplicationCommands()->RespondToCloseDownMovableModalWindow();
    DispatchUntilSettled();
    EXPECT_EQ(w->textToDateDialog, nullptr);
    EXPECT_EQ(w->GetVariableMenuIntTypeNum(1), kMenuDate);

    // The date column's format sheet, from the Worksheet menu's command.
    w->SetVariableRangeCellSelection(2, 2, 0);
    DoHandleKBCommandNew('BxDC');
    DispatchUntilSettled();
    ASSERT_NE(w->dateFormatDialog, nullptr) << "the date format sheet opens";
    static_cast<BaseDialog*>(w->dateFormatDialog)->HandleItemHit(2);
    TheApplicationCommands()->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(w->dateFormatDialog, nullptr);
}

// Once a column's pop-up has closed, the keyboard is the worksheet's again: the pop-up kept
// the focus from its press, so the arrow keys a user then pressed to move in the grid went
// on changing that column's type (Number, then Date, then Time).
TEST_F(TypePopupRealInputTest, KeysAfterAColumnsPopupClosedGoToTheWorksheetNotThePopup)
{
    MouseWindow* w = OpenShownWindow({{"n", kMenuNumber}, {"m", kMenuNumber}});
    ASSERT_TRUE(w->IsWindowActive());
    ControlRef number = w->variablePopups[0];
    const SInt32 before = GetControl32BitValue(number);

    GtkWidget* menu = PressOpen(w, number);
    ASSERT_NE(menu, nullptr) << "the press opens the toolkit's menu";
    // Closed again without a choice.
    Key(menu, GDK_KEY_Escape);
    DispatchUntilSettled();
    for (int k = 0; k < 50 && TheShownPopupMenu(); ++k) PumpFor(20);
    ASSERT_EQ(TheShownPopupMenu(), nullptr);
    ASSERT_EQ(GetControl32BitValue(number), before);

    for (int k = 0; k < 2; ++k) {
        xtestpointer::Key(GDK_KEY_Down, true);
        PumpFor(30);
        xtestpointer::Key(GDK_KEY_Down, false);
        PumpFor(30);
    }
    DispatchUntilSettled();
    EXPECT_EQ(GetControl32BitValue(number), before) << "the arrow keys left the column's type alone";
    EXPECT_EQ(w->GetVariableMenuIntTypeNum(0), kMenuNumber);
}

} // namespace
