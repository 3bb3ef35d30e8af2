#pragma once
// The menus made for the pop-ups (and bevel buttons) of one window or dialog. A control does
// not own its menu, so a menu made for a window's pop-up (a copy of a menu record, or one
// built for it) would outlive the window, one more for every window or dialog opened; kept
// here, it goes with its control's window. Never for a menu of the menu list that other
// windows share.
#include "platform/controls/Controls.h"
#include "platform/dialogs/Dialogs.h"

#include <cstddef>

// The menu the control now shows, made for that control alone, goes with the control's window. A menu kept for the
// control before, or for a control since disposed of, goes at once.
void KeepThePopUpMenuWithItsWindow(ControlRef control);
// The same for pop-up item `item` of the dialog.
void KeepThePopUpMenuWithTheDialog(DialogRef dialog, short item);
// Disposes of every menu kept with the window; the window's destruction calls it once the
// controls are gone.
void DisposeTheMenusKeptWithTheWindow(WindowRef window);
// How many menus are kept with the window.
std::size_t CountTheMenusKeptWithTheWindow(WindowRef window);
