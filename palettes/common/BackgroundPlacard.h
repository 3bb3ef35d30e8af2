#pragma once
// The control tree a palette or pop-up window builds its controls in: the window's root
// control and, embedded in it, a placard over the whole content that draws the background.
#include "platform/controls/Controls.h"

// Makes both, the placard over `bounds` (larger than the window, so that a resized window
// still has its background); false, each failure logged, when one cannot be made or
// embedded. With forgetTheFailed a control that could not be made is left null, so that
// nothing later takes a root the window already had for one of its own.
bool MakeTheRootAndBackgroundPlacard(WindowRef window, const Rect& bounds, ControlRef* root, ControlRef* placard,
                                     bool forgetTheFailed);
