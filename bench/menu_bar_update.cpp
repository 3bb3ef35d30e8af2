// Bringing a menu bar of 200 items (10 menus of 20) up to date after the application has
// adjusted its menus: with nothing changed (every item's state set again to what it was)
// and with one item changed. Counters give the widget updates per call.
#include "platform/menus/MenuRenderer.h"
#include "platform/menus/Menus.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kMenus = 10;
constexpr int kItemsPerMenu = 20;

std::vector<MenuRef> MakeBar()
{
    ResetMenusForTesting();
    std::vector<MenuRef> menus;
    for (int m = 0; m < kMenus; ++m) {
        Str255 title;
        std::string t = "Menu " + std::to_string(m);
        title[0] = static_cast<unsigned char>(t.size());
        std::memcpy(title + 1, t.data(), t.size());
        MenuRef menu = NewMenu(static_cast<MenuID>(128 + m), title);
        for (int i = 0; i < kItemsPerMenu; ++i) {
            std::string item = "Command " + std::to_string(i) + (i < 9 ? "/" + std::to_string(i + 1) : "");
            Str255 text;
            text[0] = static_cast<unsigned char>(item.size());
            std::memcpy(text + 1, item.data(), item.size());
            AppendMenu(menu, text);
            SetMenuItemCommandID(menu, static_cast<MenuItemIndex>(i + 1), static_cast<MenuCommand>('C000' + i));
        }
        InsertMenu(menu, 0);
        menus.push_back(menu);
    }
    DrawMenuBar();
    return menus;
}

// What an application's menu adjustment does: every item's state set again.
void Adjust(const std::vector<MenuRef>& menus)
{
    for (MenuRef m : menus) {
        for (int i = 1; i <= kItemsPerMenu; ++i) EnableMenuItem(m, static_cast<MenuItemIndex>(i));
    }
}

void BM_MenuBarUpdateNoChange(benchmark::State& state)
{
    std::vector<MenuRef> menus = MakeBar();
    uint64_t before = MenuWidgetUpdateCount();
    for (auto _ : state) {
        Adjust(menus);
        DrawMenuBar();
    }
    state.counters["widget_updates_per_call"] = benchmark::Counter(
        static_cast<double>(MenuWidgetUpdateCount() - before), benchmark::Counter::kAvgIterations);
    ResetMenusForTesting();
}
BENCHMARK(BM_MenuBarUpdateNoChange);

void BM_MenuBarUpdateOneChange(benchmark::State& state)
{
    std::vector<MenuRef> menus = MakeBar();
    uint64_t before = MenuWidgetUpdateCount();
    bool checked = false;
    for (auto _ : state) {
        Adjust(menus);
        checked = !checked;
        CheckMenuItem(menus[5], 10, checked);
        DrawMenuBar();
    }
    state.counters["widget_updates_per_call"] = benchmark::Counter(
        static_cast<double>(MenuWidgetUpdateCount() - before), benchmark::Counter::kAvgIterations);
    ResetMenusForTesting();
}
BENCHMARK(BM_MenuBarUpdateOneChange);

}  // namespace
