#pragma once
// The keys an edit field of a window hands to its window instead of typing them: the
// arrows, Return, Enter, Tab, Escape, the page keys and Help (virtual key codes).
#include <cstdint>

bool IsNavigationKey(uint32_t keyCode);
