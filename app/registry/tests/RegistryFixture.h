#pragma once
// The registry's tests run on the headless application object with the fixed menus loaded
// (so the Windows menu exists) and registered test windows that the fixture deletes,
// users first, when a test leaves them.
#include "app/menus/tests/MenuTestSupport.h"
#include "app/registry/testing/RegisteredWindows.h"
#include "app/window/testing/ApplicationTest.h"
#include "model/registry/PrimaryVirtualDataItemList.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class RegistryTest : public DisplayApplicationTest {
protected:
    using RegisteredWindow = registrytest::RegisteredWindow;

    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        menutest::LoadTheFixedMenus();
        registry = app->GetPrimaryList();
        ASSERT_NE(registry, nullptr);
        registrytest::Journal().clear();
    }
    void TearDown() override
    {
        // Users first, so no source is removed under a living user.
        for (int users = 1; users >= 0; --users)
            for (Kept& k : kept)
                if (k.user == (users == 1) && !*k.destroyed) delete k.window;
        kept.clear();
        ResetMenusForTesting();
        DisposeApplicationTestWindows();
        DisplayApplicationTest::TearDown();
    }
    static void DisposeApplicationTestWindows() { DisposeAllWindowsForTesting(); }

    // The fixture deletes what Keep is given, unless the window was deleted meanwhile.
    RegisteredWindow* Keep(RegisteredWindow* window)
    {
        const int type = window->GetWindowType();
        kept.push_back({window, type != 2 && type != 3, std::make_unique<bool>(false)});
        window->destroyed = kept.back().destroyed.get();
        return window;
    }
    bool gone(RegisteredWindow* window)
    {
        for (Kept& k : kept)
            if (k.window == window) return *k.destroyed;
        return false;
    }
    RegisteredWindow* Sheet(const char* title, long rows = 3, long columns = 1)
    {
        return Keep(RegisteredWindow::Worksheet(title, rows, columns));
    }
    RegisteredWindow* Base(const char* title) { return Keep(RegisteredWindow::Database(title)); }
    RegisteredWindow* User(int type, const char* title, std::initializer_list<RegisteredWindow*> sources)
    {
        return Keep(RegisteredWindow::User(type, title, sources));
    }

    // The window items of the Windows menu, joined by ';'.
    std::string WindowItems()
    {
        std::vector<std::string> texts;
        MenuRef windows = GetMenuHandle(131);
        const int first = app->PosOfFirstFileInWindowsMenu();
        for (int i = first; windows && i <= CountMenuItems(windows); ++i) texts.push_back(menutest::ItemText(131, i));
        return Joined(texts);
    }

    BXPrimaryVirtualDataItemList* registry = nullptr;
    struct Kept {
        RegisteredWindow* window;
        bool user;
        std::unique_ptr<bool> destroyed;
    };
    std::vector<Kept> kept;
};
