#pragma once
// Where a window's own small dialogs open: centred horizontally over the window with their
// top 2 pixels below the window's top (global coordinates), so they read as belonging to it.
#include "platform/windows/WindowTypes.h"

void PlaceDialogCentredBelowTheTopOf(WindowRef window, WindowRef dialog);
