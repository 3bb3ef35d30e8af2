#pragma once
// The relative visual size of a marker number lives with the marker drawer.
#include "graphics/markers/SymbolMod.h"
