// Pictures of the preference windows as a person sees them, written into the working
// folder for review: the Preferences window with each of its pages, the General page's
// five panes, the worksheet settings sheet, the three settings dialogs and the viewer's
// settings window; alongside, the positions and values that can be checked exactly.
#include "prefs/windows/MainTarnoPreferencesEngine.h"
#include "prefs/windows/ViewerTarnoPreferencesEngine.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/testing/TestFixtures.h"
#include "prefs/pages/DatabaseSettingsDialogs.h"
#include "prefs/pages/PreferencesDialog.h"
#include "prefs/pages/QuartzVsQDDialog.h"
#include "prefs/pages/WorkSheetPrefDialog.h"
#include "prefs/windows/PreferenceWindowAccess.h"
#include "prefs/windows/tests/TestViewer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using PreferencePictures = DisplayApplicationTest;

// Assign replaces the whole selection, so one item stays selected however many were before. The
// tests read GetOpenPage straight afterwards with no event loop between, so they count on the page
// being opened within this call.
void Select(MainTarnoPreferencesEngine* window, DataBrowserItemID item)
{
    SetDataBrowserSelectedItems(window->GetThePageList(), 1, &item, kDataBrowserItemsAssign);
}

// No event loop runs here to fire the resize timer, so its steps are taken by hand until the mode
// returns to 0. The cap of 2000 steps ends the loop if the mode never does, and the test then
// carries on with whatever is on screen.
void RunTheAnimation(ApplicationCommands* app)
{
    for (int i = 0; i < 2000 && app->GetResizeAnimationMode() != 0; ++i) app->RespondToResizeAnimationTimer();
}

} // namespace

TEST_F(PreferencePictures, ThePreferencesWindowWithEachOfItsPages)
{
    // The colours the application starts with.
    app->BuildColorPalettesForWindows();
    app->SetupAllThePreferences();
    app->Preferences();
    MainTarnoPreferencesEngine* window = ThePreferencesWindow();
    ASSERT_NE(window, nullptr);
    // Row 5 lies inside row 4, so the outer container is opened first.
    OpenDataBrowserContainer(window->GetThePageList(), 4);
    OpenDataBrowserContainer(window->GetThePageList(), 5);
    const struct {
        DataBrowserItemID item;
        const char* file;
    } pages[] = {{1, "preferences_general.png"},
                 {2, "preferences_unicode_symbols.png"},
                 {3, "preferences_worksheet.png"},
                 {7, "preferences_quartz.png"}};
    for (const auto& p : pages) {
        Select(window, p.item);
        BaseWindow* page = window->GetOpenPage();
        // Fatal, unlike the checks below, because the page is dereferenced next; a wrong position
        // or a failed picture still lets the other pages be tried.
        ASSERT_NE(page, nullptr) << p.item;
        Rect content, where;
        GetWindowBounds(window->GetWindowPtr(), kWindowContentRgn, &content);
        GetWindowBounds(page->GetWindowPtr(), kWindowContentRgn, &where);
        // The page stands just right of the window with their tops level: a content area ending at
        // 600 puts the page's left edge at 601.
        EXPECT_EQ(where.left, content.right + 1);
        EXPECT_EQ(where.top, content.top);
        EXPECT_TRUE(SaveWindowsAsSeenToPNG({window->GetWindowPtr(), page->GetWindowPtr()}, p.file)) << p.file;
    }
    // The General page's five panes.
    Select(window, 1);
    // The cast is unchecked and rests on item 1 opening the General page; the assert after it
    // catches only a missing page.
    auto* general = static_cast<PreferencesDialog*>(window->GetOpenPage());
    ASSERT_NE(general, nullptr);
    const short buttons[] = {3, 4, 5, 7, 8};
    for (short button : buttons) {
        // The hit starts a pane change that may resize the window over several timer steps, so the
        // animation is run out before the picture is taken.
        general->HandleItemHit(button);
        RunTheAnimation(app);
        // Named after the pane reached, not the button hit, so two buttons leading to the same
        // pane would leave one file.
        const std::string file = "general_pane_" + std::to_string(general->GetCurrentPane()) + ".png";
        EXPECT_TRUE(SaveWindowsAsSeenToPNG({general->GetWindowPtr()}, file.c_str())) << file;
    }
    app->KillThisPreferenceWindow(window);
}

TEST_F(PreferencePictures, TheSettingsSheetAndDialogs)
{
    // Declared first so that it outlives the sheet and the settings window, which both hold on to
    // it as their viewer.
    TestViewer viewer;
    viewer.ShowTheWindow();
    char sheetTitle[] = "Worksheet Settings";
    {
        // The inner block destroys the sheet before the dialogs are built, leaving the viewer
        // without it for the later pictures.
        WorkSheetPrefDialog sheet(&viewer, sheetTitle);
        ASSERT_TRUE(sheet.WasWindowCreationSuccessful());
        sheet.ShowTheDialogAsSheet(&viewer);
        EXPECT_TRUE(SaveWindowsAsSeenToPNG({viewer.GetWindowPtr(), sheet.GetWindowPtr()}, "worksheet_settings_sheet.png"));
    }
    char title[] = "Settings";
    DataBasePrefDialog database(nullptr, title);
    QuartzVsQDDialog quartz(nullptr, title, 1);
    DataManipPrefDialog manipulator(nullptr, title);
    const struct {
        BaseDialog* dialog;
        const char* file;
    } dialogs[] = {{&database, "database_settings.png"},
                   {&quartz, "quartz_settings.png"},
                   {&manipulator, "data_manipulator_settings.png"}};
    for (const auto& d : dialogs) {
        ASSERT_TRUE(d.dialog->WasWindowCreationSuccessful()) << d.file;
        d.dialog->ShowDialog();
        EXPECT_TRUE(SaveWindowsAsSeenToPNG({d.dialog->GetWindowPtr()}, d.file)) << d.file;
        // Hidden before the next one is shown, so one dialog at a time is on screen.
        d.dialog->HideDialog();
    }

    int status = 0;
    ViewerTarnoPreferencesEngine settings(&viewer, &status);
    // Status starts at 0, so a constructor that never sets it fails here too.
    ASSERT_EQ(status, 1);
    settings.ShowTheWindow();
    OpenDataBrowserContainer(settings.GetThePageList(), 6);
    // Item numbers belong to each window's own list: 1 here is not the General page of the
    // Preferences window.
    DataBrowserItemID quartzItem = 1;
    SetDataBrowserSelectedItems(settings.GetThePageList(), 1, &quartzItem, kDataBrowserItemsAssign);
    ASSERT_NE(settings.GetOpenPage(), nullptr);
    EXPECT_TRUE(SaveWindowsAsSeenToPNG({settings.GetWindowPtr(), settings.GetOpenPage()->GetWindowPtr()},
                                       "viewer_document_settings.png"));
    // Asked while the page is still open and unchanged, which must not hold the window back from
    // closing.
    EXPECT_EQ(settings.OKToCloseTheWindow(), 1);
}
