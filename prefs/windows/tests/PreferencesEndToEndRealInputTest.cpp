// From the Preferences command to the preference file, as a user goes, through the
// program's own event loop: Ctrl+, in a worksheet opens the window, a click on "General"
// fades the page in beside it, the decimal comma chosen on its Numbers pane is taken over
// by a click on OK, the close-down event closes the page, the worksheet redraws its numbers
// with the comma, a click on the worksheet closes the Preferences window, Ctrl+Q quits,
// the saved flags file holds the comma and a new application object reads it back. And the
// 2-D axis defaults: the page list's triangles opened by the server's own pointer, the 2-D
// page chosen, a pane left and back, the left Y axis's dotted major grid taken over by OK,
// kept in the axis file written at quit and read back by a new application object. And the
// transparency slider held by the server's own pointer on its track.
#include "prefs/windows/MainTarnoPreferencesEngine.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/loop/EventLoop.h"
#include "app/main/Startup.h"
#include "dialogs/axes2d/Axis2DDialogNewMachO.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "platform/controls/Controls.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/events/Timers.h"
#include "platform/testing/TestFixtures.h"
#include "prefs/files/PreferenceFileSections.h"
#include "prefs/pages/PreferencesDialog.h"
#include "prefs/windows/PreferenceWindowAccess.h"
#include "tests/support/XTestPointer.h"
#include "worksheet/testing/WorksheetWindowTest.h"

#include <gdk/gdk.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

class PreferencesEndToEndRealInputTest : public WorksheetWindowTest {
protected:
    void SetUp() override
    {
        WorksheetWindowTest::SetUp();
        if (IsSkipped()) return;
        if (TheGlobalApplicationFlags) savedFlags = *TheGlobalApplicationFlags;
        gQuit = 0;
        // As main does before it enters the loop: the application's own events reach it.
        ASSERT_EQ(InstallTheApplicationsAppleEventHandlers(), noErr);
    }
    void TearDown() override
    {
        if (sheet && IsValidWindowPtr(sheetWindow)) delete sheet;
        if (app && ThePreferencesWindow()) app->KillThisPreferenceWindow(ThePreferencesWindow());
        gQuit = 0;
        if (TheGlobalApplicationFlags) *TheGlobalApplicationFlags = savedFlags;
        WorksheetWindowTest::TearDown();
    }
    // A worksheet of two columns and four rows in front, as the user's steps start from.
    void OpenTheSheetInFront(const char* title, BXVirtualDataBase* view = nullptr)
    {
        std::string name = title;
        int status = 0;
        sheet = new OpenTableWindow(name.data(), view ? view : MakeSheet(2, 4), &status);
        ASSERT_EQ(status, 1);
        sheetWindow = sheet->GetWindowPtr();
    }
    void BringTheSheetForward()
    {
        SelectWindow(sheetWindow);
        PumpFor(200);
    }
    // Runs the event loop with the steps' timer firing until the steps end it.
    template <class Steps>
    void RunTheUsersSteps(Steps& steps)
    {
        steps.sheet = sheet;
        EventLoopTimerRef timer = nullptr;
        ASSERT_EQ(InstallEventLoopTimer(GetMainEventLoop(), 0.05, 0.05, &Steps::Fire, &steps, &timer), noErr);
        MainEventLoop();
        RemoveEventLoopTimer(timer);
    }
    GlobalApplicationFlags savedFlags;
    OpenTableWindow* sheet = nullptr;
    WindowRef sheetWindow = nullptr;
};

// The pixels of a rectangle of a window's backing store.
std::vector<uint32_t> PixelsOf(WindowRef window, const Rect& r)
{
    std::vector<uint32_t> out;
    for (int v = r.top; v < r.bottom; ++v)
        for (int h = r.left; h < r.right; ++h) out.push_back(ProbePortPixel(GetWindowPort(window), h, v));
    return out;
}

Point MiddleOf(const Rect& r)
{
    return Point{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)};
}

// The user's steps, taken on a timer of the running event loop, each once the screen shows
// what the one before it led to. A step that waits too long ends the loop and says where.
struct UserSteps {
    OpenTableWindow* sheet = nullptr;
    Rect cell{};
    std::vector<uint32_t> cellBefore;
    int step = 0, waited = 0;
    std::string stuck;
    // What the steps saw on the way.
    Rect content{}, page{};
    std::string pageTitle, shownAfter;
    char separatorAfterOK = 0;
    bool listSelectedAfterOK = true;

    void Next()
    {
        ++step;
        waited = 0;
    }
    static void Fire(EventLoopTimerRef, void* data) { static_cast<UserSteps*>(data)->Take(); }
    void Take()
    {
        GlobalApplicationClass* app = TheGlobalApplicationClass;
        MainTarnoPreferencesEngine* window = ThePreferencesWindow();
        if (++waited > 200) { // ten seconds on one step
            stuck = "step " + std::to_string(step);
            gQuit = 1;
            PostKey(0, 0, 0); // wakes the loop, which then sees the flag
            return;
        }
        switch (step) {
        case 0: // the worksheet is on screen and drawn
            if (waited < 6) return;
            cellBefore = PixelsOf(sheet->GetWindowPtr(), cell);
            SnapshotWindowToPNG(sheet->GetWindowPtr(), ReviewPicturePath("preferences-decimal-point-worksheet.png").c_str());
            if (SimulateRealKey(sheet->GetWindowPtr(), GDK_KEY_comma, GDK_CONTROL_MASK)) Next();
            return;
        case 1: // the Preferences window is open and shown; its first row lies below the list's header
            if (!window || waited < 6) return;
            if (SimulateRealClick(window->GetWindowPtr(), Point{75, 100}, 1, 0)) Next();
            return;
        case 2: { // the General page has faded in: its Numbers pane
            auto* general = window ? dynamic_cast<PreferencesDialog*>(window->GetOpenPage()) : nullptr;
            if (!general) return;
            pageTitle = general->GetPointerToWindowTitle();
            GetWindowBounds(window->GetWindowPtr(), kWindowContentRgn, &content);
            GetWindowBounds(general->GetWindowPtr(), kWindowContentRgn, &page);
            general->HandleItemHit(7);
            Next();
            return;
        }
        case 3: { // the pane is in place: the decimal comma, then a click on OK
            auto* general = window ? dynamic_cast<PreferencesDialog*>(window->GetOpenPage()) : nullptr;
            if (!general || app->GetResizeAnimationMode() != 0 || waited < 4) return;
            UDialogUtils::SetPopupMenuItemMenuSelect(general->GetfDialogPtr(), 81, 2);
            general->HandleItemHit(81);
            DialogItemType type;
            Handle handle;
            Rect ok;
            GetDialogItem(general->GetfDialogPtr(), 1, &type, &handle, &ok);
            if (SimulateRealClick(general->GetWindowPtr(), MiddleOf(ok), 1, 0)) Next();
            return;
        }
        case 4: // the close-down event closed the page
            if (!window || window->GetOpenPage() || app->GetNumberOfWindowsWaitingForCloseDown() > 0) return;
            separatorAfterOK = TheGlobalApplicationFlags->decimalSeparator;
            listSelectedAfterOK = IsDataBrowserItemSelected(window->GetThePageList(), 1);
            Next();
            return;
        case 5: { // the worksheet drew its numbers again; a click on it closes the Preferences window
            if (PixelsOf(sheet->GetWindowPtr(), cell) == cellBefore) return;
            char shown[64];
            sheet->FillInCStringForTableWindowCell(0, 0, shown, sizeof shown);
            shownAfter = shown;
            SnapshotWindowToPNG(sheet->GetWindowPtr(), ReviewPicturePath("preferences-decimal-comma-worksheet.png").c_str());
            if (SimulateRealClick(sheet->GetWindowPtr(), sheet->CellPoint(3, 2), 1, 0)) Next();
            return;
        }
        case 6: // the window is gone: quit
            if (window) return;
            if (SimulateRealKey(sheet->GetWindowPtr(), GDK_KEY_q, GDK_CONTROL_MASK)) Next();
            return;
        default: return; // the quit path ends the loop
        }
    }
};

// The steps to the 2-D axis defaults: Ctrl+, in the worksheet, real clicks on the page
// list's disclosure triangles (Viewer / Charting, Application Defaults, Chart Axis
// Attributes) and on "2-D Attributes", a real click on a pane button and back, the left Y
// axis and the dotted major grid chosen, a real click on OK, then Ctrl+Q.
struct AxisDefaultsSteps {
    OpenTableWindow* sheet = nullptr;
    int step = 0, waited = 0;
    std::string stuck;
    std::string pageTitle;
    int paneAfterClicks = -1;
    int gridAfterOK = -1;

    void Next()
    {
        ++step;
        waited = 0;
    }
    static void Fire(EventLoopTimerRef, void* data) { static_cast<AxisDefaultsSteps*>(data)->Take(); }
    // The disclosure triangle of a container row at its depth (1 for the top level): the
    // toolkit draws each level's triangle one expander width further right.
    static void MoveToTheTriangle(MainTarnoPreferencesEngine* window, DataBrowserItemID row, int depth)
    {
        Rect r, content;
        if (GetDataBrowserItemPartBounds(window->GetThePageList(), row, kDataBrowserItemNoProperty,
                                         kDataBrowserPropertyEnclosingPart, &r) != noErr)
            return;
        GetWindowBounds(window->GetWindowPtr(), kWindowContentRgn, &content);
        xtestpointer::MoveTo(content.left + r.left + (depth - 1) * 18 + 9, content.top + (r.top + r.bottom) / 2);
    }
    static bool RowShown(MainTarnoPreferencesEngine* window, DataBrowserItemID row)
    {
        Rect r;
        return GetDataBrowserItemPartBounds(window->GetThePageList(), row, kDataBrowserItemNoProperty,
                                            kDataBrowserPropertyEnclosingPart, &r) == noErr;
    }
    static bool ClickTheItem(Axis2DDialogNewMachO* dialog, short item)
    {
        DialogItemType type;
        Handle handle;
        Rect r;
        GetDialogItem(dialog->GetfDialogPtr(), item, &type, &handle, &r);
        return SimulateRealClick(dialog->GetWindowPtr(), MiddleOf(r), 1, 0);
    }
    void Take()
    {
        GlobalApplicationClass* app = TheGlobalApplicationClass;
        MainTarnoPreferencesEngine* window = ThePreferencesWindow();
        auto* axes = window ? dynamic_cast<Axis2DDialogNewMachO*>(window->GetOpenPage()) : nullptr;
        if (++waited > 200) {
            stuck = "step " + std::to_string(step);
            gQuit = 1;
            PostKey(0, 0, 0);
            return;
        }
        // A triangle clicked too early or beside its mark is clicked again.
        auto open = [&](DataBrowserItemID row, int depth, DataBrowserItemID child) {
            if (!window || waited < 4) return;
            if (RowShown(window, child)) {
                Next();
                return;
            }
            // The pointer goes there first, so the list sees it over the triangle, then the press.
            if (waited % 10 == 4) MoveToTheTriangle(window, row, depth);
            if (waited % 10 == 6) xtestpointer::Button(1, true);
            if (waited % 10 == 7) xtestpointer::Button(1, false);
        };
        switch (step) {
        case 0:
            if (waited < 6) return;
            if (SimulateRealKey(sheet->GetWindowPtr(), GDK_KEY_comma, GDK_CONTROL_MASK)) Next();
            return;
        case 1: open(4, 1, 5); return;    // Viewer / Charting
        case 2: open(5, 2, 12); return;   // Application Defaults
        case 3: open(12, 3, 13); return;  // Chart Axis Attributes
        case 4: { // "2-D Attributes", clicked again while no page shows
            Rect r;
            if (axes) {
                Next();
                return;
            }
            if (!window || waited % 10 != 4 ||
                GetDataBrowserItemPartBounds(window->GetThePageList(), 13, kDataBrowserItemNoProperty,
                                             kDataBrowserPropertyEnclosingPart, &r) != noErr)
                return;
            SimulateRealClick(window->GetWindowPtr(),
                              Point{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>(r.left + 90)}, 1, 0);
            return;
        }
        case 5: // the page has faded in on its axis-line pane: a click on the label pane's button
            if (!axes || waited < 10 || app->GetResizeAnimationMode() != 0) return;
            pageTitle = axes->GetPointerToWindowTitle();
            if (ClickTheItem(axes, 146)) Next();
            return;
        case 6: // the label pane has slid in: back to the lines
            if (!axes || axes->GetCurrentPane() != 1 || app->GetResizeAnimationMode() != 0 || waited < 4) return;
            if (ClickTheItem(axes, 143)) Next();
            return;
        case 7: { // the lines pane again: the left Y axis and the dotted major grid
            if (!axes || axes->GetCurrentPane() != 3 || app->GetResizeAnimationMode() != 0 || waited < 4) return;
            paneAfterClicks = axes->GetCurrentPane();
            UDialogUtils::SetPopupMenuItemMenuSelect(axes->GetfDialogPtr(), 116, 2);
            axes->HandleItemHit(116);
            UDialogUtils::SetPopupMenuItemMenuSelect(axes->GetfDialogPtr(), 24, 1);
            axes->HandleItemHit(24);
            Next();
            return;
        }
        case 8: { // the screen shows the choices: its picture, then a click on OK
            if (!axes || waited < 4) return;
            {
                // The screen as the server shows it: the page's widgets are not in its backing store.
                Rect frame{};
                GetWindowBounds(axes->GetWindowPtr(), kWindowStructureRgn, &frame);
                gdk_display_sync(gdk_display_get_default());
                if (GdkPixbuf* shown = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), frame.left, frame.top,
                                                                  frame.right - frame.left, frame.bottom - frame.top)) {
                    gdk_pixbuf_save(shown, ReviewPicturePath("preferences-2d-axis-defaults.png").c_str(), "png", nullptr,
                                    nullptr);
                    g_object_unref(shown);
                }
            }
            if (ClickTheItem(axes, 1)) Next();
            return;
        }
        case 9: // the close-down closed the page: the defaults hold the grid
            if (!window || window->GetOpenPage() || app->GetNumberOfWindowsWaitingForCloseDown() > 0) return;
            gridAfterOK = app->GetPointerToTheDefault2DAxisProperty()->GetLeftYAxis()->GetMajorGridType();
            // A click on the worksheet closes the Preferences window.
            if (SimulateRealClick(sheet->GetWindowPtr(), sheet->CellPoint(3, 2), 1, 0)) Next();
            return;
        case 10: // the window is gone: quit
            if (window) {
                // Under a window manager the worksheet comes to the front once the manager
                // has moved the focus; a user whose click did not bring it clicks again.
                if (waited % 40 == 39) SimulateRealClick(sheet->GetWindowPtr(), sheet->CellPoint(3, 2), 1, 0);
                return;
            }
            if (SimulateRealKey(sheet->GetWindowPtr(), GDK_KEY_q, GDK_CONTROL_MASK)) Next();
            return;
        default: return;
        }
    }
};

// The steps of a press held on the Preferences window's transparency slider: Ctrl+, in the
// worksheet, the server's pointer pressed on the track three quarters along, moved to the
// track's end while held, then let go. What the window shows is read at each step once it
// had time to settle, the idle time between included.
struct TransparencySteps {
    OpenTableWindow* sheet = nullptr;
    int step = 0, waited = 0;
    std::string stuck;
    struct Held {
        SInt32 value = -1;
        double shown = -1;   // the slider widget's value
        float alpha = -1;
    } atThePress, atTheEnd, released;

    void Next()
    {
        ++step;
        waited = 0;
    }
    static void Fire(EventLoopTimerRef, void* data) { static_cast<TransparencySteps*>(data)->Take(); }
    static GtkRange* FindScale(GtkWidget* widget)
    {
        if (GTK_IS_SCALE(widget)) return GTK_RANGE(widget);
        if (!GTK_IS_CONTAINER(widget)) return nullptr;
        GList* kids = gtk_container_get_children(GTK_CONTAINER(widget));
        GtkRange* found = nullptr;
        for (GList* l = kids; l && !found; l = l->next) found = FindScale(GTK_WIDGET(l->data));
        g_list_free(kids);
        return found;
    }
    // The global point on the slider's middle row `along` pixels from its left end.
    static void MoveAlongTheSlider(MainTarnoPreferencesEngine* window, int along)
    {
        Rect r, content;
        GetControlBounds(window->GetTheTransparencySlider(), &r);
        GetWindowBounds(window->GetWindowPtr(), kWindowContentRgn, &content);
        xtestpointer::MoveTo(content.left + r.left + along, content.top + (r.top + r.bottom) / 2);
    }
    // Waits for the value (two seconds at most), and a third of a second in any case, then
    // records what the window shows.
    bool Settled(MainTarnoPreferencesEngine* window, SInt32 value, Held* held)
    {
        ControlRef slider = window->GetTheTransparencySlider();
        if (waited < 6 || (GetControl32BitValue(slider) != value && waited < 40)) return false;
        held->value = GetControl32BitValue(slider);
        if (GtkRange* scale = FindScale(GetWindowControlLayer(window->GetWindowPtr())))
            held->shown = gtk_adjustment_get_value(gtk_range_get_adjustment(scale));
        GetWindowAlpha(window->GetWindowPtr(), &held->alpha);
        return true;
    }
    void Take()
    {
        MainTarnoPreferencesEngine* window = ThePreferencesWindow();
        if (++waited > 200) {
            stuck = "step " + std::to_string(step);
            gQuit = 1;
            PostKey(0, 0, 0);
            return;
        }
        switch (step) {
        case 0:
            if (waited < 6) return;
            if (SimulateRealKey(sheet->GetWindowPtr(), GDK_KEY_comma, GDK_CONTROL_MASK)) Next();
            return;
        case 1: // the window is on the server's screen: the pointer over the track
            if (!window || !window->GetTheTransparencySlider() || waited < 6 ||
                !xtestpointer::ShownOnTheServer(GetWindowControlLayer(window->GetWindowPtr())))
                return;
            // 60 pixels with a 12-pixel thumb: centred 42 along, the thumb stands for 75.
            MoveAlongTheSlider(window, 42);
            Next();
            return;
        case 2:
            if (waited < 4) return;
            xtestpointer::Button(1, true);
            Next();
            return;
        case 3: // held where it was pressed; on to the track's end
            if (!Settled(window, 75, &atThePress)) return;
            MoveAlongTheSlider(window, 54);
            Next();
            return;
        case 4: // held at the end; let go
            if (!Settled(window, 100, &atTheEnd)) return;
            xtestpointer::Button(1, false);
            Next();
            return;
        case 5:
            if (!Settled(window, 0, &released)) return;
            gQuit = 1;
            PostKey(0, 0, 0);
            Next();
            return;
        default: return;
        }
    }
};

} // namespace

TEST_F(PreferencesEndToEndRealInputTest, TheDecimalCommaChosenOnTheGeneralPageReachesTheWorksheetAndTheFlagsFile)
{
    TheGlobalApplicationFlags->decimalSeparator = '.';
    BXVirtualDataBase* view = MakeSheet(2, 4);
    view->SetValue(0, 0, 1.5);
    if (VariableDescription* d = view->GetVariableDescriptionForTableWindow(0L)) d->SetNumericFormat(2);
    ASSERT_NO_FATAL_FAILURE(OpenTheSheetInFront("Numbers", view));
    char shown[64];
    sheet->FillInCStringForTableWindowCell(0, 0, shown, sizeof shown);
    ASSERT_STREQ(shown, "1.50");
    BringTheSheetForward();

    UserSteps steps;
    longRect at = {1, 1, 1, 1};
    sheet->GetCellRectFromlongRectTopLeftCellCoordinates(&at, &steps.cell);
    ASSERT_NO_FATAL_FAILURE(RunTheUsersSteps(steps));
    ASSERT_EQ(steps.stuck, "") << "the user's steps stopped";

    EXPECT_EQ(steps.pageTitle, "General Preferences");
    EXPECT_EQ(steps.page.left, steps.content.right + 1);
    EXPECT_EQ(steps.page.top, steps.content.top);
    EXPECT_EQ(steps.separatorAfterOK, ',');
    EXPECT_FALSE(steps.listSelectedAfterOK);
    EXPECT_EQ(steps.shownAfter, "1,50");
    // Quitting saved the preferences and closed the worksheet.
    EXPECT_EQ(gQuit, 1);
    EXPECT_FALSE(IsValidWindowPtr(sheetWindow));
    std::ifstream file(app->PreferenceFilePath(prefs_files::kGlobalFlagsFile), std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 4u);
    EXPECT_EQ(bytes[4], ',');

    TheGlobalApplicationFlags->decimalSeparator = '.';
    DisposeTheHeadlessApplicationObject();
    ASSERT_TRUE(CreateTheHeadlessApplicationObject());
    app = TheGlobalApplicationClass;
    EXPECT_EQ(TheGlobalApplicationClass->LoadUpAllTheUsersPreferencesAndDataObjects(), 1) << ReadLog();
    EXPECT_EQ(TheGlobalApplicationFlags->decimalSeparator, ',');
}

TEST_F(PreferencesEndToEndRealInputTest, TheDottedGridChosenForTheDefaultLeftYAxisIsSavedAndReadBack)
{
    if (!xtestpointer::Available()) GTEST_SKIP() << "no XTEST";
    if (!app->GetPointerToTheDefault2DAxisProperty()) {
        ASSERT_EQ(app->CreateFactoryAxisPropertiesHardCoded(), 1);
    }
    app->GetPointerToTheDefault2DAxisProperty()->GetLeftYAxis()->SetMajorAxisGridType(kSolidGrid);
    ASSERT_NO_FATAL_FAILURE(OpenTheSheetInFront("Axes"));
    BringTheSheetForward();

    AxisDefaultsSteps steps;
    ASSERT_NO_FATAL_FAILURE(RunTheUsersSteps(steps));
    ASSERT_EQ(steps.stuck, "") << "the user's steps stopped";

    EXPECT_EQ(steps.pageTitle, "Application Defaults: Set Data-Independent Parameters for 2-D Plot Axes");
    EXPECT_EQ(steps.paneAfterClicks, 3);
    EXPECT_EQ(steps.gridAfterOK, kDottedGrid);
    EXPECT_EQ(gQuit, 1);
    // The axis file written at quit gives a new application object the dotted grid.
    DisposeTheHeadlessApplicationObject();
    ASSERT_TRUE(CreateTheHeadlessApplicationObject());
    app = TheGlobalApplicationClass;
    // As the start-up does: the factory axes first, which the file then replaces.
    ASSERT_EQ(app->CreateFactoryAxisPropertiesHardCoded(), 1);
    EXPECT_EQ(TheGlobalApplicationClass->LoadUpAllTheUsersPreferencesAndDataObjects(), 1) << ReadLog();
    ASSERT_NE(app->GetPointerToTheDefault2DAxisProperty(), nullptr);
    EXPECT_EQ(app->GetPointerToTheDefault2DAxisProperty()->GetLeftYAxis()->GetMajorGridType(), kDottedGrid);
}

// A press held on the transparency slider's track brings the thumb to the press and carries
// it with the pointer, the window see-through as the thumb says, and the release makes the
// window opaque again with the thumb at its start. The slider's widget used to take the
// press on its own: the window never knew the button was held and put the thumb back at
// once, so it followed nothing.
TEST_F(PreferencesEndToEndRealInputTest, APressHeldOnTheTransparencySliderCarriesTheThumbAndTheWindowsAlpha)
{
    if (!xtestpointer::Available()) GTEST_SKIP() << "no XTEST";
    ASSERT_NO_FATAL_FAILURE(OpenTheSheetInFront("Transparency"));
    BringTheSheetForward();

    TransparencySteps steps;
    ASSERT_NO_FATAL_FAILURE(RunTheUsersSteps(steps));
    xtestpointer::Button(1, false);
    ASSERT_EQ(steps.stuck, "") << "the user's steps stopped";

    const struct {
        const char* when;
        const TransparencySteps::Held& held;
        SInt32 value;
    } expected[] = {
        {"held where pressed", steps.atThePress, 75},
        {"held at the end", steps.atTheEnd, 100},
        {"let go", steps.released, 0},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(e.held.value, e.value) << e.when;
        EXPECT_DOUBLE_EQ(e.held.shown, e.value) << e.when;
        EXPECT_FLOAT_EQ(e.held.alpha, 1.0f - static_cast<float>(e.value) / 100.0f) << e.when;
    }
}
