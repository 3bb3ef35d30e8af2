#pragma once
// The pop-up of the "Load New Plots" dialog: what to do with a loaded spider definition
// whose name is taken (1 ignore it, 2 replace the existing one, 3 rename the existing one,
// 4 load the new one under a new name).
#include "platform/controls/Controls.h"
#include "platform/menus/Menus.h"

// Lends the pop-up the four modes from their menu resource, the first chosen; the menu,
// or null when it cannot be read. Give it back before the dialog goes.
MenuRef LendTheClashModesToThePopUp(ControlRef popUp);
void TakeBackTheClashModes(ControlRef popUp, MenuRef modes);
