// The four tick-and-label steps of the four-axis drawer: each draws one side's ticks,
// labels, title and axis line through the side objects of AxisSideSteps.h.
#include "graphics/axes/draw/AxisSideSteps.h"

using namespace axis_draw;

void GraphicsPort::DrawMajorTicksAndLabelsForLowerX(AxisPropertyItem* item, AxisPropertyItem* companion, AxisDrawState& state)
{
    if (!item || !companion || !state.property) return;
    XSide(this, state, item, companion, false).Draw();
}

void GraphicsPort::DrawMajorTicksAndLabelsForUpperX(AxisPropertyItem* item, AxisPropertyItem* companion, AxisDrawState& state)
{
    if (!item || !companion || !state.property) return;
    XSide(this, state, item, companion, true).Draw();
}

void GraphicsPort::DrawMajorTicksAndLabelsForLeftY(AxisPropertyItem* item, AxisPropertyItem* companion, AxisDrawState& state)
{
    if (!item || !companion) return;
    YSide(this, state, item, companion, false).Draw();
}

void GraphicsPort::DrawMajorTicksAndLabelsForRightY(AxisPropertyItem* item, AxisPropertyItem* companion, AxisDrawState& state)
{
    if (!item || !companion) return;
    YSide(this, state, item, companion, true).Draw();
}
