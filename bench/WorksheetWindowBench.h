#pragma once
// Worksheet windows in benchmarks: the display, the application object and its menus made
// once per program, and a window shown at a given size and drawn once, as the user sees it.
#include "app/application/GlobalApplicationClass.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "foundation/globals/GlobalFlags.h"
#include "platform/draw/QuickDraw.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "worksheet/table/BXTableWindow.h"

#include <cstdlib>

// False without a display (DISPLAY unset or unusable) or an application object. Modal calls
// take scripted answers, as in the tests: no benchmark waits for a person.
inline bool WorksheetBenchReady()
{
    static int ready = -1;
    if (ready < 0) {
        ready = getenv("DISPLAY") && TestDisplayAvailable() ? 1 : 0;
        if (ready) {
            ResetPlatformForTest();
            EnableModalScripting(true);
            if (!TheGlobalApplicationFlags) CreateTheGlobalFlagRecords();
            ready = CreateTheHeadlessApplicationObject() ? 1 : 0;
            if (ready) menutest::LoadTheFixedMenus();
        }
    }
    return ready == 1;
}

// Sizes, shows and draws a made window; false when it has no platform window.
inline bool ShowTheBenchWindow(BXTableWindow* w, short width, short height)
{
    if (!w || !w->GetWindowPtr()) return false;
    SizeWindow(w->GetWindowPtr(), width, height, true);
    w->EnsureACleanCGContextForTableWindow();
    ShowWindow(w->GetWindowPtr());
    w->CalculateSpreadsheetSize();
    w->SetupVerticalScrollBarValues(1);
    PumpFor(200);
    SetPort(w->GetBaseWindowPort());
    w->Draw();
    return true;
}
