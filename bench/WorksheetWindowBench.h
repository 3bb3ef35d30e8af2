#pragma once
// Worksheet windows in benchmarks: the display, the application object and its menus made
// once per program, and a window shown at a given size and drawn once, as the user sees it.
#include "app/application/HeadlessApplication.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "foundation/globals/GlobalFlags.h"
#include "platform/draw/QuickDraw.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "worksheet/table/BXTableWindow.h"

#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"

#include <cstdlib>
#include <memory>
#include <string>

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

// A hidden worksheet window over a view of the given number columns (filled by `value`)
// and, when asked, a first text column of `categories` category names. Several number
// columns are made in one insert (named V_1, V_2, ...): one at a time, each insert sorts the
// view's variable list again, and 10^4 columns took eleven seconds to make.
template <class Fill>
std::unique_ptr<BXTableWindow> BenchWorksheet(long rows, int numbers, long categories, Fill value)
{
    auto* view = new BXVirtualDataBase();
    char name[] = "Bench", object[] = "Ob";
    view->InsertNewDataSheet(name);
    view->AppendNewRows(object, rows);
    if (categories > 0) {
        char group[] = "Group";
        view->InsertNewColumns(-1, group, 1, kMenuText);
    }
    if (numbers > 1) {
        char variable[] = "V";
        view->InsertNewColumns(-1, variable, numbers);
    } else if (numbers == 1) {
        char variable[] = "V1";
        view->InsertNewColumns(-1, variable, 1, kMenuNumber);
    }
    const int first = categories > 0 ? 1 : 0;
    for (long i = 0; i < rows; ++i) {
        if (categories > 0) view->SetTextValue(i, 0, ("site " + std::to_string(i % categories)).c_str());
        for (int j = 0; j < numbers; ++j) view->SetValue(i, first + j, value(i, j));
    }
    int status = -1000;
    auto window = std::make_unique<BXTableWindow>(name, view, &status);
    if (status != 1) return nullptr;
    return window;
}
