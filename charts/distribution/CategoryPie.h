#pragma once
// The pie of a categorical variable's counts, the screen picture of the categorical pie
// variant. Slices follow the categories' order of first occurrence and are whole degrees
// clockwise from 12 o'clock, adding up to 360 (the slice angles every pie shares); the
// world is the chart rectangle in pixels. Colours have 256 entries, used at index modulo
// 256.
#include "foundation/records/RectangleRecords.h"
#include "platform/core/MacTypes.h"

#include <cstdint>

struct OpaqueWindowPtr;
class GraphicsPort;

// Draws nothing for fewer than 1 or more than 360 categories or a total of the counts'
// magnitudes that is not above 0. offsets (in radii) may be null for none; patterns are
// not read (the slices are filled with their colours).
void DrawCatHistPieChart(long n, char** names, const double* counts, const double* offsets, int unused,
                         const RGBColor* colours, const int16_t* patterns, const RGBColor* standardColour,
                         const longRect* rect, OpaqueWindowPtr* window, GraphicsPort* port);
