// What the real-input suites of the viewer and its charts share: the application as the
// running program sets it up, a worksheet file written by the worksheet's own writer and
// opened through the document path, and a viewer on that worksheet, shown at 100 % beside it.
// Their cases then send real input through the X server (their suites' names end in
// "RealInputTest", so they run one at a time).
#pragma once

#include "viewer/testing/HeadlessViewer.h"
#include "viewer/testing/MenuBarInput.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/documents/Documents.h"
#include "app/loop/EventLoop.h"
#include "app/main/Startup.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "model/view/DataView.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/controls/Controls.h"
#include "platform/events/Events.h"
#include "platform/files/Files.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/WindowMenuBar.h"
#include "platform/windows/Windows.h"
#include "tests/support/XTestPointer.h"
#include "worksheet/table/BXTableWindow.h"

#include "platform/testing/ShownMenu.h"

#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace realinputviewer {

using ::ShownPopUpMenu;

using ::ChooseTheItemOfTheShownMenu;
using ::MenuChoice;

class ViewerOnAWorksheetTest : public DisplayApplicationTest {
protected:
    // The application's services the viewer's drawing and palettes need, as start-up loads
    // them; false (with the test failed) when one cannot be made.
    bool SetUpTheApplication()
    {
        menutest::LoadTheFixedMenus();
        EXPECT_EQ(app->SetupTheSymbols(), 1);
        EnsureTheApplicationsDefaultAxisRecords();
        LoadTheViewersIcons();
        EXPECT_EQ(InstallTheApplicationsAppleEventHandlers(), noErr);
        UseRealClock();
        return !HasFailure();
    }

    // The worksheet `title` written as the worksheet window saves one, to "<title>.qws" in
    // the test's folder, opened through the document path as File > Open… opens it, and the
    // viewer `name` made on it, shown in front with the worksheet beside it, once it is
    // active. Call it with ASSERT_NO_FATAL_FAILURE.
    void OpenAViewerOnAWorksheet(const char* title, const std::vector<HeadlessColumn>& columns, const char* name)
    {
        const std::string file = std::string(title) + ".qws";
        const std::string path = PathOf(file.c_str());
        {
            HeadlessWorksheet made(title, columns);
            ComRecordBetweenWindowAndData record;
            InitComRecord(&record);
            ASSERT_EQ(SafeReplaceFile(path.c_str(),
                                      [&](int refNum) {
                                          return made.GetVirtualDataBase()->SaveTableWindowSheet(
                                                     static_cast<short>(refNum), &record) == 1
                                                     ? 1
                                                     : 0;
                                      }),
                      noErr);
        }
        FSSpec spec{};
        FSPathMakeFSSpec(path.c_str(), &spec);
        if (!spec.path[0]) std::snprintf(spec.path, sizeof spec.path, "%s", path.c_str());
        char shown[256];
        std::snprintf(shown, sizeof shown, "%s", file.c_str());
        ASSERT_EQ(OpenWorksheetDocument(&spec, shown), noErr) << ReadLog();
        for (WindowRef w = FrontWindow(); w && !sheet; w = GetNextWindow(w)) {
            BaseWindow* object = nullptr;
            if (app->GetObjectFromWindow(w, &object)) sheet = dynamic_cast<BXTableWindow*>(object);
        }
        ASSERT_NE(sheet, nullptr);
        MoveWindow(sheet->GetWindowPtr(), 1000, 60, false);

        BaseWindow* sources[] = {sheet};
        char own[GlobalApplicationClass::kNewUserNameSize];
        std::snprintf(own, sizeof own, "%s", name);
        BXVirtualDataBase* view = app->GetAppropriateVirtualDataBaseForUser(sources, 1, own);
        ASSERT_NE(view, nullptr);
        int status = 0;
        std::snprintf(own, sizeof own, "%s", name);
        viewer = new BXGraphicsViewerWindow(own, view, nullptr, &status);
        ASSERT_EQ(status, 1) << ReadLog();
        window = viewer->GetWindowPtr();
        MoveWindow(window, 20, 40, false);
        SizeWindow(window, 900, 760, false);
        ShowWindow(window);
        SelectWindow(window);
        PumpUntil([&] { return FrontWindow() == window && viewer->activation.active; }, 3000);
    }

    // A real press and release on chart-type menu button `button`, and item `item` (from 0)
    // chosen in the menu that shows, until the chart type is `type`; the modal scripting is
    // off meanwhile, so that the menu shows as a user's does. Test programs side by side share
    // the server: a menu that could not take the pointer never shows, and is simply tried again.
    bool ChooseTheChartTypeThroughItsMenu(int button, int item, long type)
    {
        EnableModalScripting(false);
        Rect bounds{};
        GetControlBounds(viewer->controls.chartTypeMenuButtons[button], &bounds);
        const Point centre{(bounds.top + bounds.bottom) / 2, (bounds.left + bounds.right) / 2};
        MenuChoice choice{item};
        for (int attempt = 0; attempt < 20 && viewer->chart.chartType != type; ++attempt) {
            choice.chosen = false;
            const guint source = g_timeout_add(50, ChooseTheItemOfTheShownMenu, &choice);
            if (!SimulateRealClick(window, centre, 1, 0)) {
                g_source_remove(source);
                break;
            }
            if (!PumpUntil([&] { return choice.chosen; }, 800)) g_source_remove(source);
            PumpUntil([&] { return viewer->chart.chartType == type; }, 1000);
        }
        EnableModalScripting(true);
        return viewer->chart.chartType == type;
    }

    // The page at 100 %: page and window pixels differ only by the scroll offsets.
    void ShowThePageAtFullSize()
    {
        SetBevelButtonMenuValue(viewer->controls.magnification, 13);
        viewer->PlatenScaleHasChanged();
        viewer->CheckScrollBarSettings();
    }

    // The whole set-up of a chart's real-input case: the application's services, the viewer
    // `name` on the worksheet `title`, the server's input taken, and the page at 100 %. Call
    // it with ASSERT_NO_FATAL_FAILURE from SetUp.
    void SetUpAViewerOnAWorksheet(const char* title, const std::vector<HeadlessColumn>& columns, const char* name)
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(SetUpTheApplication());
        ASSERT_NO_FATAL_FAILURE(OpenAViewerOnAWorksheet(title, columns, name));
        Settle();
        ShowThePageAtFullSize();
    }

    // The viewer drawn, and the window as seen saved as the review picture `name`.
    void Picture(const char* name)
    {
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(SaveWindowsAsSeenToPNG({window}, ReviewPicturePath(name).c_str()), 1);
    }

    // The rows among the first `rows` of `view` that are selected.
    static std::set<int> SelectedRows(BXVirtualDataBase* view, int rows)
    {
        std::set<int> selected;
        for (int r = 0; view && r < rows; ++r)
            if (HasObjectBits(view->GetObject(r), kObjectSelectedBit)) selected.insert(r);
        return selected;
    }

    // A real click, through the X server, on the square of the palette's check box `index`;
    // false when the palette has no such box or the click could not be sent.
    static bool ClickThePalettesCheckBox(NewVariableSelPallette* palette, int index)
    {
        ControlRef box = palette ? palette->GetCheckBox(index) : nullptr;
        if (!box) return false;
        Rect bounds{};
        GetControlBounds(box, &bounds);
        const Point inBox{static_cast<int16_t>((bounds.top + bounds.bottom) / 2), static_cast<int16_t>(bounds.left + 6)};
        return SimulateRealClick(palette->GetWindowPtr(), inBox, 1, 0);
    }

    void TearDown() override
    {
        EnableModalScripting(true);
        DeleteViewerWindows();
        delete sheet;
        sheet = nullptr;
        ResetMenusForTesting();
        DisplayApplicationTest::TearDown();
    }

    // The server's input through the application's loop, as the running program takes it.
    static void Pump(int milliseconds)
    {
        for (int waited = 0; waited < milliseconds; waited += 20) {
            PumpFor(20);
            EventRecord event = {};
            while (WaitNextEvent(everyEvent, &event, 0, nullptr)) DispatchMainLoopEvent(&event);
        }
    }
    // The server's input and the application's events through its loop until the loop
    // settles, and the same once `done` holds (app/window/testing/SettledApplicationLoop.h).
    static bool Settle(int limit = 3000) { return DispatchUntilSettled(limit); }
    static bool SettleOnce(const std::function<bool()>& done, int limit = 3000)
    {
        return DispatchUntilSettledOnce(done, limit);
    }
    // Pumps until `done` holds, at most `limit` milliseconds; answers `done`.
    static bool PumpUntil(const std::function<bool()>& done, int limit) { return DispatchUntil(done, limit); }

    BXTableWindow* sheet = nullptr;
    BXGraphicsViewerWindow* viewer = nullptr;
    WindowRef window = nullptr;
};

}  // namespace realinputviewer
