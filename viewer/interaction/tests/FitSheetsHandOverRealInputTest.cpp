// The curve-fit and user-defined regression sheets through the running program's loop, by
// real input: in "Curve Fit", real clicks choose the per-pair mode, the two variables and
// "User Defined" in the kind pop-up, and a real click on button 44 hands over to
// "User-Defined Regression" at the application's close-down event, with the two names. There
// an equation and its start value typed, a click on Fit, a typed name and Store Pair
// Definition keep the pair; Close then brings the curve-fit sheet back with the pair in its
// list, and its Cancel closes it. The windows as seen are saved after each step. Run on its
// own (the suite's name ends in "RealInputTest"): it moves the pointer and needs the focus.
#include "viewer/testing/RealInputViewer.h"

#include "app/commands/Commands.h"
#include "app/window/testing/ScreenPictures.h"
#include "app/window/testing/WindowFacts.h"
#include "dialogs/curvefit/UserRegressionDialog.h"
#include "dialogs/viewer/ViewerSettingDialogs.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "tests/support/XTestPointer.h"

#include <glib.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

Point Centre(const Rect& r)
{
    return Point{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)};
}

// A hand's click on an entry of the pop-up menu that shows next: from GLib timeouts, which
// run while the menu's own loop does, the server's pointer moves onto entry `index` (from
// 0), presses and releases there.
struct MenuClick {
    int index = 0;
    int h = 0, v = 0;
    std::vector<int> steps{1, 2, 0};   // 1 onto the entry, 2 press, 0 release
};

bool FindTheEntry(MenuClick* click) { return CentreOfTheShownMenusItem(click->index, &click->h, &click->v); }

gboolean StepTheMenuClick(gpointer data)
{
    auto* click = static_cast<MenuClick*>(data);
    if (click->steps.empty()) return G_SOURCE_CONTINUE;   // the caller removes the source
    const int step = click->steps.front();
    if (step == 1 && !FindTheEntry(click)) return G_SOURCE_CONTINUE;
    click->steps.erase(click->steps.begin());
    if (step == 1) xtestpointer::MoveTo(click->h, click->v);
    if (step == 2) xtestpointer::Button(1, true);
    if (step == 0) xtestpointer::Button(1, false);
    return G_SOURCE_CONTINUE;
}

// The window of the application's that the server finds under the pointer; null when none.
GdkWindow* WindowUnderThePointer()
{
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
    return pointer ? gdk_device_get_window_at_position(pointer, nullptr, nullptr) : nullptr;
}

class FitSheetsHandOverRealInputTest : public realinputviewer::ViewerOnAWorksheetTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(SetUpTheApplication());
        // The pair definitions, which start-up makes with the other named lists.
        if (!app->GetPointerToPairedCurveFit()) ASSERT_TRUE(app->CreateTheNamedPreferenceLists());
        ASSERT_NO_FATAL_FAILURE(OpenAViewerOnAWorksheet("Squares", SquaresColumns(), "Fits"));
        Pump(200);
    }
    // A click of the first button at a point of a window's content, made by the server where
    // its pointer is, as a user's mouse makes it. A window manager frames, places and moves a
    // sheet after it is shown, so the press waits until the server shows the window, the
    // pointer is at the point as the window now lies and the application finds its own window
    // there (the sheet's content or a control's window over it).
    // With `hold` the button stays down, for a pop-up menu tracked until its release.
    bool ClickThroughTheServer(WindowRef w, Point local, bool hold = false)
    {
        GtkWidget* canvas = GetWindowCanvas(w);
        if (!canvas) return false;
        auto atThePoint = [&] {
            GdkWindow* content = gtk_widget_get_window(canvas);
            if (!content || !xtestpointer::ShownOnTheServer(canvas)) return false;
            gint x = 0, y = 0;
            gdk_window_get_origin(content, &x, &y);
            xtestpointer::MoveTo(x + local.h, y + local.v);
            Pump(20);
            GdkWindow* under = WindowUnderThePointer();
            gint nowX = 0, nowY = 0;
            gdk_window_get_origin(content, &nowX, &nowY);
            return under && gdk_window_get_toplevel(under) == gdk_window_get_toplevel(content) && nowX == x && nowY == y;
        };
        if (!WaitFor(atThePoint)) return false;
        xtestpointer::Button(1, true);
        if (hold) return true;
        Pump(20);
        xtestpointer::Button(1, false);
        return true;
    }
    // Pumps the running loop until `done` holds (20 s at most, for a loaded machine).
    bool WaitFor(const std::function<bool()>& done)
    {
        const gint64 giveUp = g_get_monotonic_time() + 20 * G_USEC_PER_SEC;
        while (!done() && g_get_monotonic_time() < giveUp) Pump(20);
        return done();
    }
    // The windows as seen, once the server has drawn them.
    void SeenAs(const char* name)
    {
        Pump(100);
        EXPECT_EQ(SaveWindowsAsSeenToPNG({window}, ReviewPicturePath(name).c_str()), 1) << name;
    }
    static bool Shown(BaseWindow* w) { return w && w->GetWindowPtr() && IsWindowVisible(w->GetWindowPtr()); }
    static Rect ItemRect(BaseDialog* d, short item)
    {
        Rect r{};
        UDialogUtils::GetItemRect(d->GetfDialogPtr(), item, &r);
        return r;
    }
    // A real click on the dialog's pop-up `item` and one on entry `index` (from 0) of the menu
    // that shows, until `chosen` holds; the modal scripting is off meanwhile, so that the
    // menu shows as a user's does. A menu that could not take the pointer (another program
    // on the server) is simply tried again.
    bool ChooseInThePopUp(BaseDialog* d, short item, int index, const std::function<bool()>& chosen)
    {
        EnableModalScripting(false);
        for (int attempt = 0; attempt < 5 && !chosen(); ++attempt) {
            MenuClick click;
            click.index = index;
            // A hand's click lasts longer than the menu takes to come up.
            const guint source = g_timeout_add(80, StepTheMenuClick, &click);
            // The press held on the pop-up; the hand moves onto the entry and lets go there.
            click.steps = {1, 0};
            const bool sent = ClickThroughTheServer(d->GetWindowPtr(), Centre(ItemRect(d, item)), true);
            if (sent) PumpUntil([&] { return click.steps.empty() && chosen(); }, 3000);
            g_source_remove(source);
            xtestpointer::Button(1, false);
            if (!sent) break;
        }
        EnableModalScripting(true);
        return chosen();
    }
    // A real click into the dialog's (empty) text field `item` and `text` typed there key by
    // key through the server, until `typed` holds.
    bool TypeInto(BaseDialog* d, short item, const char* text, const std::function<bool()>& typed)
    {
        if (!ClickThroughTheServer(d->GetWindowPtr(), Centre(ItemRect(d, item)))) return false;
        // The keys go where the server's focus is: the sheet's, once the click gave it to it.
        GtkWidget* top = gtk_widget_get_toplevel(GetWindowCanvas(d->GetWindowPtr()));
        if (!WaitFor([&] { return GTK_IS_WINDOW(top) && gtk_window_is_active(GTK_WINDOW(top)); })) return false;
        GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_display_get_default());
        for (const char* c = text; *c; ++c) {
            const guint keyval = gdk_unicode_to_keyval(static_cast<guint32>(*c));
            // A character on the key's shifted level is typed with Shift held, as a hand does.
            GdkKeymapKey* keys = nullptr;
            gint count = 0;
            const bool shifted = gdk_keymap_get_entries_for_keyval(keymap, keyval, &keys, &count) && count > 0 &&
                                 keys[0].level == 1;
            g_free(keys);
            if (shifted) xtestpointer::Key(0xffe1, true);   // the left Shift
            xtestpointer::Key(keyval, true);
            xtestpointer::Key(keyval, false);
            if (shifted) xtestpointer::Key(0xffe1, false);
            Pump(20);
        }
        return WaitFor(typed);
    }
    // A real click on row `row` of the sheet's list `which`, until the list shows it selected.
    bool ChooseTheRow(Curve_Fit_Dialog* d, int which, DataBrowserItemID row)
    {
        ControlRef list = d->GetList(which);
        Rect cell{};
        if (!list || GetDataBrowserItemPartBounds(list, row, kDataBrowserItemNoProperty,
                                                  kDataBrowserPropertyEnclosingPart, &cell) != noErr)
            return false;
        if (!ClickThroughTheServer(d->GetWindowPtr(), Centre(cell))) return false;
        PumpUntil([&] { return IsDataBrowserItemSelected(list, row) != 0; }, 3000);
        return IsDataBrowserItemSelected(list, row) != 0;
    }
};

TEST_F(FitSheetsHandOverRealInputTest, RealChoicesHandOverToTheUserRegressionWhoseStoredPairTheCurveFitSheetLists)
{
    SelectWindow(window);
    ASSERT_TRUE(DoHandleKBCommandNew('VCFa'));
    ASSERT_TRUE(WaitFor([&] { return Shown(viewer->dialogSlots.curveFit); })) << ReadLog();
    auto* fit = dynamic_cast<Curve_Fit_Dialog*>(viewer->dialogSlots.curveFit);
    ASSERT_NE(fit, nullptr);
    DialogRef items = fit->GetfDialogPtr();

    // Fitting on, then the per-pair mode from the mode pop-up (its second entry); the sheet
    // grows to show the pair pane.
    if (!UDialogUtils::GetItemValue(items, 53)) {
        ASSERT_TRUE(ClickThroughTheServer(fit->GetWindowPtr(), Centre(ItemRect(fit, 53))));
        ASSERT_TRUE(WaitFor([&] { return UDialogUtils::GetItemValue(items, 53) == 1; }));
    }
    ASSERT_TRUE(ChooseInThePopUp(fit, 3, 1, [&] { return fit->GetCurveFitMode() == 2; })) << ReadLog();
    ASSERT_TRUE(WaitFor([&] { return fit->GetCurveFitMode() == 2 && app->GetResizeAnimationMode() == 0; }));
    SeenAs("fit-sheets-per-pair.png");

    // x independent, y dependent (rows 1 and 2 of the variable list), then "User Defined",
    // the kind pop-up's ninth entry.
    ASSERT_TRUE(ChooseTheRow(fit, 0, 1));
    ASSERT_TRUE(ChooseTheRow(fit, 1, 2));
    ASSERT_TRUE(ChooseInThePopUp(fit, 40, 8, [&] { return UDialogUtils::GetPopupMenuItemMenuSelect(items, 40) == 9; }))
        << ReadLog();
    ASSERT_TRUE(WaitFor([&] { return UDialogUtils::IsDialogItemActive(items, 44) != 0; })) << "button 44 is on";
    SeenAs("fit-sheets-user-defined.png");

    // Button 44: the hand-over runs at the close-down event the application posts to itself.
    ASSERT_TRUE(ClickThroughTheServer(fit->GetWindowPtr(), Centre(ItemRect(fit, 44))));
    ASSERT_TRUE(WaitFor([&] { return !viewer->dialogSlots.curveFit && Shown(viewer->userRegressionDialog); }))
        << ReadLog();
    auto* regression = dynamic_cast<UserRegressionDialog*>(viewer->userRegressionDialog);
    ASSERT_NE(regression, nullptr);
    EXPECT_EQ(WindowTitleText(regression->GetWindowPtr()), "User-Defined Regression");
    EXPECT_EQ(regression->GetIndependentName(), "x");
    EXPECT_EQ(regression->GetDependentName(), "y");
    WindowRef over = nullptr;
    EXPECT_EQ(GetSheetWindowParent(regression->GetWindowPtr(), &over), noErr);
    EXPECT_EQ(over, window) << "a sheet over the viewer";
    SeenAs("fit-sheets-user-regression.png");

    // A fit of y = a x x from a = 2, typed into the sheet's fields, then the pair stored
    // under a typed name (4); Close (1) then asks nothing and brings the curve-fit sheet
    // back with the new pair in its list.
    auto field = [](BaseDialog* d, short item) {
        char text[256] = {};
        UDialogUtils::GetItemTextAsCString(d->GetfDialogPtr(), item, text, sizeof text);
        return std::string(text);
    };
    ASSERT_TRUE(TypeInto(regression, 2, "a*x*x", [&] { return field(regression, 2) == "a*x*x"; })) << field(regression, 2);
    ASSERT_TRUE(TypeInto(regression, 7, "a=2;", [&] { return field(regression, 7) == "a=2;"; })) << field(regression, 7);
    ASSERT_TRUE(ClickThroughTheServer(regression->GetWindowPtr(), Centre(ItemRect(regression, 16))));
    ASSERT_TRUE(WaitFor([&] { return field(regression, 7).rfind("a = 1;", 0) == 0; }))
        << "the fitted parameter: " << field(regression, 7);
    ASSERT_TRUE(TypeInto(regression, 10, "Squares", [&] { return field(regression, 10) == "Squares"; }));
    ASSERT_TRUE(ClickThroughTheServer(regression->GetWindowPtr(), Centre(ItemRect(regression, 4))));
    ASSERT_TRUE(WaitFor([&] { return regression->IsSaved(); })) << ReadLog();
    SeenAs("fit-sheets-user-regression-fitted.png");

    ASSERT_TRUE(ClickThroughTheServer(regression->GetWindowPtr(), Centre(ItemRect(regression, 1))));
    ASSERT_TRUE(WaitFor([&] { return !viewer->userRegressionDialog && Shown(viewer->dialogSlots.curveFit); }))
        << "the curve-fit sheet is back; " << ReadLog();
    EXPECT_EQ(viewer->regressionSessionMode, 0);
    auto* again = dynamic_cast<Curve_Fit_Dialog*>(viewer->dialogSlots.curveFit);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(WindowTitleText(again->GetWindowPtr()), "Curve Fit");
    ASSERT_EQ(app->GetPointerToPairedCurveFit()->Howmany(), 1);
    EXPECT_EQ(again->PairCellText(1, 'Pnam'), "Squares");
    EXPECT_EQ(again->PairCellText(1, 'Pind'), "x");
    EXPECT_EQ(again->PairCellText(1, 'Pdep'), "y");
    EXPECT_EQ(again->PairCellText(1, 'Pfun'), "a*x*x");
    Rect row{};
    EXPECT_EQ(GetDataBrowserItemPartBounds(again->GetList(2), 1, kDataBrowserItemNoProperty,
                                           kDataBrowserPropertyEnclosingPart, &row),
              noErr)
        << "the pair is a row of the sheet's list";
    SeenAs("fit-sheets-curve-fit-again.png");

    Rect cancel{};
    UDialogUtils::GetItemRect(again->GetfDialogPtr(), 2, &cancel);
    ASSERT_TRUE(ClickThroughTheServer(again->GetWindowPtr(), Centre(cancel)));
    EXPECT_TRUE(WaitFor([&] { return !viewer->dialogSlots.curveFit; })) << ReadLog();
    EXPECT_EQ(viewer->userRegressionDialog, nullptr);
}

} // namespace
