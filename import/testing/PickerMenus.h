#pragma once
// What the picker tests share about the menus: a Command key pressed as the event loop takes
// it, and the state of the Edit menu it went through.
#include "app/application/ApplicationMenus.h"
#include "app/loop/EventLoop.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "platform/events/Events.h"

#include <vector>

namespace import_fixtures {

// A Command key from the queue: through the menus, as they stand for the front window, to
// the command of the item that carries the key.
inline void PressTheCommandKey(char key)
{
    EventRecord event{};
    event.what = keyDown;
    event.modifiers = cmdKey;
    event.message = static_cast<unsigned char>(key);
    HandleMainLoopKeyDown(&event);
}

// The items of the Edit menu among Undo, Cut, Copy, Paste, Clear, Select All and item 9
// that are on.
inline std::vector<int> EditItemsOn()
{
    short file = 0, edit = 0;
    TheApplicationMenus()->GetFileMenuAndEditMenuID(&file, &edit);
    std::vector<int> on;
    for (int item : {1, 3, 4, 5, 6, 7, 9})
        if (menutest::ItemState(edit, item) == 1) on.push_back(item);
    return on;
}

} // namespace import_fixtures
