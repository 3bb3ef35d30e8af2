#pragma once
// The look of one worksheet variable (line, fill and marker), handed between the data
// view, the viewers, the drawing of filled polygons and the line, fill and marker dialog.
#include "platform/core/MacTypes.h"

#include <cstdint>

struct VariableGraphicsProperties {
    int32_t lineThickness = 1;
    int32_t lineType = 1;           // line type number; 25 means no line
    int32_t useFill = 1;            // always 1
    int32_t fillPatternNumber = 0;
    int32_t usePattern = 0;         // fill with the pattern rather than the plain colour
    int32_t symbolNumber = 0;
    int32_t symbolSize = 0;         // marker size offset
    int32_t selected = 0;
    int32_t lineOrFillDefined = 0;  // the variable's own look is switched on
    RGBColor lineColour = {0, 0, 0};
    RGBColor fillColour = {0, 0, 0};
    RGBColor symbolColour = {0, 0, 0};
};
