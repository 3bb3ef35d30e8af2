#pragma once
// The line-type pop-up of the dialogs that edit a line's look: the viewer's line-type menu
// (171, line types 1 to 24 with their icons) in a copy of its own with a 25th entry, no
// line, appended. The shared menu stays as the viewer's tool column knows it.
//
// The copy opens in a 12-point menu font with its top at the button's vertical centre and
// its left edge at the button's left edge, the current line type as its initial item, and
// is removed and disposed afterwards. The answer is the chosen line type, 1 to 25, or 0
// when nothing was chosen (or the menu could not be made: then nothing opens).
#include "platform/controls/Controls.h"

inline constexpr short kLineTypeMenuID = 171;
inline constexpr int kLineTypeMenuEntries = 25;

// `port` is the button's window port (its local coordinates are the button's).
int ChooseLineTypeFromMenu(ControlRef button, CGrafPtr port, int current);
