#pragma once
// What the click engine's pieces share: the marker-size pop-up and the colour and marker
// pickers, each opened at a point of the current port.
#include "platform/core/MacTypes.h"

namespace worksheetmouse {

inline constexpr int16_t kMarkerSizeMenu = 3906;

// The marker-size pop-up (item n stands for size n - 11) with the current size under the
// mouse; 1 with *chosen set when a size was chosen.
int PopUpMarkerSizeMenu(Point local, int current, int* chosen);
// The colour picker over a table of 256 colours; 1 with the chosen number.
int PickColour(Point local, RGBColor* table, long current, long* chosen);
// The marker picker; 1 with the chosen marker.
int PickMarker(Point local, long current, long* chosen);

} // namespace worksheetmouse
