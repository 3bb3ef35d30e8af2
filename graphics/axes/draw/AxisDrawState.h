#pragma once
// The drawing state of one four-axis drawing: what the drawer hands its grid steps and the
// tick-and-label steps of the four sides. One record is made per DrawXYAxis call and passed
// by reference; the steps read the shared values, overwrite the side values and working
// fields for their own side, and keep label measures and the last minor-label positions
// between sides as the drawing goes on.
//
// Offset fractions are the stored signed offsets of an item times the application's axis
// offset unit (0 for an item that is off, unless the description honours items that are
// off); times the range across the axis they give world distances. Arrays over the four
// items are indexed by WhichAxisAreWeGoingToDraw (0 lower X, 1 upper X, 2 left Y, 3 right Y).
#include "graphics/axes/draw/LabelSpacing.h"

#include <cstdint>
#include <vector>

class AxisProperty;

struct AxisDrawState {
    AxisProperty* property = nullptr;

    // Side values of the side being drawn (GetAxisExtremalValuesAndStepAndMidpoints).
    double xmin = 0, xmax = 0, xstep = 0, xmid = 0;
    double ymin = 0, ymax = 0, ystep = 0, ymid = 0;

    // Offset fractions of the four items.
    double axisOffset[4] = {0, 0, 0, 0};
    double titleOffsetX[4] = {0, 0, 0, 0};
    double titleOffsetY[4] = {0, 0, 0, 0};
    double labelOffsetX[4] = {0, 0, 0, 0};
    double labelOffsetY[4] = {0, 0, 0, 0};

    int specialScaleForX = 0;          // UseSpecialScaleForX: 0 off, 1 on, 2 on keeping the upper X title
    int skipFirstAndLastLabel = 0;     // ShouldWeSkipFirstAndLastLabel

    // The boxes of the labels the sides drawn so far drew: a side's labels keep clear of
    // them where two axes meet at a corner.
    std::vector<axis_draw::LabelBox> labelBoxes;

    // Label measures within one side: the greatest height and width of the labels drawn,
    // and the stagger shift of the label just measured (whole device pixels).
    int maxLabelHeight = 0;
    int maxLabelWidth = 0;
    int staggerShift = 0;
};
