// The application's AdjustMenus over the full menu bar (the fixed menus with the viewer and
// worksheet menus inserted, a few hundred items) with a viewer in front, and with no window
// in front. Counters give the menu widget updates per call once the menus are in line:
// nothing changes between calls, so there should be none.
#include "app/application/GlobalApplicationClass.h"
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

void LoadTheMenus()
{
    ResetMenusForTesting();
    MenuBarHandle bar = GetNewMBar(196);
    if (bar) {
        SetMenuBar(bar);
        DisposeMenuBar(bar);
    }
    for (int id : {169, 168, 1247, 1248, 1265, 1299, 1256, 1264, 1257, 1263, 1259, 1260, 1261, 1262, 1266, 195, 196,
                   1258, 1477, 191})
        if (MenuRef m = GetMenu(static_cast<int16_t>(id))) InsertMenu(m, hierMenu);
    if (MenuRef m = GetMenu(143)) InsertMenu(m, 0);
    for (int id : {144, 145, 146, 147, 148})
        if (MenuRef m = GetMenu(static_cast<int16_t>(id))) InsertMenu(m, hierMenu);
    if (MenuRef m = GetMenu(131)) InsertMenu(m, 0);
    for (int id : {180, 181})
        if (MenuRef m = GetMenu(static_cast<int16_t>(id))) InsertMenu(m, hierMenu);
}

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
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    LoadTheMenus();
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
