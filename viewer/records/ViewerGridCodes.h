#pragma once
// The viewer's grid settings as the saved blocks and the preferences hand them around: a
// unit code and a density code, both 32-bit. What each code means stays with the viewer
// and its grid dialog; the records only carry them.
//
// The unit is defined once beside the length conversion between units (1 inches,
// 2 centimetres, 3 millimetres) and re-exported here for the viewer's records.
#include "foundation/numeric/ComplexColourUnits.h"

#include <cstdint>
#include <type_traits>

// The grid's density code (any 32-bit value; the viewer gives them their meaning).
enum Viewer_GridDensity : int {};

static_assert(sizeof(Viewer_GridUnit) == sizeof(int32_t));
static_assert(sizeof(Viewer_GridDensity) == sizeof(int32_t));
