// The application's AdjustMenus over the full menu bar (the fixed menus with the viewer and
// worksheet menus inserted, a few hundred items) with a viewer in front, and with no window
// in front. Counters give the menu widget updates per call once the menus are in line:
// nothing changes between calls, so there should be none.
#include "app/application/ApplicationMenus.h"
#include "app/application/HeadlessApplication.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/BaseWindow.h"
#include "platform/menus/MenuModel.h"
#include "platform/menus/MenuRenderer.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"

#include <benchmark/benchmark.h>

namespace {

class Viewer : public BaseWindow {
public:
    Viewer() { SetWindowType(kWindowTypeViewer); }
};

int CountItems()
{
    int n = 0;
    menu_model::MenuList& list = menu_model::TheMenuList();
    for (auto* menus : {&list.bar, &list.hierarchical})
        for (MenuRef m : *menus) n += static_cast<int>(m->items.size());
    return n;
}

void Run(benchmark::State& state, bool withViewer)
{
    if (!CreateTheHeadlessApplicationObject()) {
        state.SkipWithError("no application object");
        return;
    }
    ApplicationMenus* app = TheApplicationMenus();
    menutest::LoadTheFixedMenus();
    app->InsertViewerMenu();
    app->InsertWorkSheetMenu();
    Viewer viewer;
    WindowRef window = nullptr;
    if (withViewer) {
        Rect r = {60, 60, 400, 500};
        if (CreateNewWindow(kDocumentWindowClass, 0, &r, &window) == noErr) {
            SetWindowKind(window, kBaseWindowKind);
            SetWRefCon(window, reinterpret_cast<SRefCon>(&viewer));
            ShowWindow(window);
        }
    }
    // The first adjustment brings the menus in line; the calls measured change nothing.
    app->AdjustMenus();
    DrawMenuBar();
    uint64_t before = MenuWidgetUpdateCount();
    for (auto _ : state) {
        app->AdjustMenus();
        DrawMenuBar();
    }
    state.counters["items"] = CountItems();
    state.counters["widget_updates_per_call"] = benchmark::Counter(
        static_cast<double>(MenuWidgetUpdateCount() - before), benchmark::Counter::kAvgIterations);
    if (window) DisposeWindow(window);
    app->RemoveWorkSheetMenu();
    app->RemoveViewerMenu();
    ResetMenusForTesting();
    DisposeTheHeadlessApplicationObject();
}

void BM_AdjustMenusViewerInFront(benchmark::State& state)
{
    Run(state, true);
}
BENCHMARK(BM_AdjustMenusViewerInFront);

void BM_AdjustMenusNoWindow(benchmark::State& state)
{
    Run(state, false);
}
BENCHMARK(BM_AdjustMenusNoWindow);

}  // namespace
