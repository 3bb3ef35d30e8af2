// The kind chooser under a window manager: the chooser a closing file chooser leaves
// behind stays open and active while the focus comes back to the program, and still closes
// as cancelled when the user brings another window to the front.
#include "app/loop/EventLoop.h"
#include "app/window/testing/ScreenPictures.h"
#include "import/session/ImportDialog1.h"
#include "platform/files/Files.h"
#include "platform/testing/TestWindowManager.h"
#include "platform/windows/Windows.h"
#include "worksheet/table/BXTableWindow.h"
#include "worksheet/testing/WorksheetWindowTest.h"
#include "worksheet/testing/WorksheetWindows.h"

#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class ImportChooserRealInputTest : public WorksheetWindowTest {
protected:
    void SetUp() override
    {
        WorksheetWindowTest::SetUp();
        if (IsSkipped()) return;
        manager = std::make_unique<TestWindowManager>();
        if (!manager->Running()) GTEST_SKIP() << "no window manager could be started";
    }
    void TearDown() override
    {
        if (!IsSkipped() && app) {
            delete Chooser();
            app->SetTheOpenImportDialog(nullptr);
            DeleteWorksheetWindows();
        }
        WorksheetWindowTest::TearDown();
        manager.reset();
    }
    ImportDialog1* Chooser() { return static_cast<ImportDialog1*>(app->GetTheOpenImportDialog()); }

    static bool Focused(void* top) { return top && gtk_window_is_active(GTK_WINDOW(top)); }
    static bool WindowFocused(void* w) { return Focused(GetWindowGtkWindow(static_cast<WindowRef>(w))); }

    // The application's loop for a while: every event dispatched as the main loop does.
    static void RunTheLoopFor(int milliseconds)
    {
        gint64 end = g_get_monotonic_time() + static_cast<gint64>(milliseconds) * 1000;
        EventRecord event;
        while (g_get_monotonic_time() < end) {
            if (WaitNextEvent(everyEvent, &event, 1, nullptr)) DispatchMainLoopEvent(&event);
        }
    }

    std::unique_ptr<TestWindowManager> manager;
};

TEST_F(ImportChooserRealInputTest, TheChooserAClosingFileChooserLeavesBehindStaysUntilTheUserPicksAnotherWindow)
{
    int status = 0;
    char title[] = "sheet.qws";
    auto* sheet = new BXTableWindow(title, MakeSheet(2, 3), &status);
    ASSERT_EQ(status, 1);
    WindowRef sheetWindow = sheet->GetWindowPtr();
    SelectWindow(sheetWindow);
    ASSERT_TRUE(PumpUntil(WindowFocused, sheetWindow, 3000));
    RunTheLoopFor(300);

    // File > Import Data…: the GTK file chooser over the worksheet takes the focus, and
    // once a file is chosen it closes and the import session opens its chooser.
    GtkWidget* files = gtk_file_chooser_dialog_new("Import", GTK_WINDOW(GetWindowGtkWindow(sheetWindow)),
                                                   GTK_FILE_CHOOSER_ACTION_OPEN, "_Cancel", GTK_RESPONSE_CANCEL,
                                                   "_Open", GTK_RESPONSE_ACCEPT, nullptr);
    gtk_window_set_modal(GTK_WINDOW(files), TRUE);
    gtk_widget_show_all(files);
    ASSERT_TRUE(PumpUntil(Focused, files, 3000));
    PumpFor(200);
    gtk_widget_destroy(files);
    FSSpec file;
    FSPathMakeFSSpec(Make("data.csv", "a,b\n1,2\n3,4\n").c_str(), &file);
    app->InitializeImportSession(&file, 1);
    ImportDialog1* chooser = Chooser();
    ASSERT_NE(chooser, nullptr);

    RunTheLoopFor(2000);
    ASSERT_EQ(Chooser(), chooser);
    EXPECT_EQ(app->GetNumberOfWindowsWaitingForCloseDown(), 0u) << "the chooser asked to close";
    EXPECT_EQ(chooser->WhatButtonWasClicked(), -1);
    EXPECT_EQ(FrontNonFloatingWindow(), chooser->GetWindowPtr());
    EXPECT_TRUE(IsWindowActive(chooser->GetWindowPtr()));
    EXPECT_TRUE(WindowFocused(chooser->GetWindowPtr()));
    SaveWindowsAsSeenToPNG({sheetWindow, chooser->GetWindowPtr()}, "import_chooser_after_file_chooser.png");

    // The user brings the worksheet to the front through the window manager (as a task bar
    // or pager does): a chooser without a child closes as cancelled.
    const std::string command = "xdotool search --name \"^" + std::string(GetWindowTitleUTF8(sheetWindow)) +
                                "$\" windowactivate";
    gint exitStatus = 0;
    if (!g_spawn_command_line_sync(command.c_str(), nullptr, nullptr, &exitStatus, nullptr) || exitStatus != 0)
        GTEST_SKIP() << "xdotool could not activate the worksheet";
    RunTheLoopFor(1000);
    EXPECT_EQ(FrontNonFloatingWindow(), sheetWindow);
    while (app->GetNumberOfWindowsWaitingForCloseDown() > 0) app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(Chooser(), nullptr) << "a chooser without a child closes as cancelled";
}

}  // namespace
