// The five top scales of stratigraphic columns.
#include "graphics/primitives/stratigraphic/StratigraphicColumns.h"

#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "graphics/port/GraphicsPort.h"

namespace {

// Keeps the tick loops finite for a huge range or a step of zero.
constexpr int kMostTicks = 100;

// Draws the ticks, their centred labels and the base line. A tick runs half way from yTick towards
// yLabel: with 10 and 6 it ends at 8.
void DrawScale(GraphicsPort* port, double x0, const std::vector<StratScaleTick>& ticks, double yTick, double yLabel, double yLine,
               double lineLength)
{
    if (!port) return;
    for (const StratScaleTick& t : ticks) {
        const double x = x0 + t.offset;
        port->PortMoveto(x, yTick);
        port->Drawto(x, yTick + (yTick - yLabel) * (-0.5));
        port->FlushPort();
        port->Direct_Moveto(x, yLabel);
        // Half the label's width to the left centres it on the tick.
        port->moveR(-(port->GetStringWidth(t.label) / 2), 0);
        port->DrawCharStr(t.label);
    }
    port->DrawLine(x0, yLine, x0 + lineLength, yLine);
    port->FlushPort();
}

}  // namespace

// One unit of offset stands for one percent, so the offset is the percentage itself. The range is
// exclusive: 30 gives 10 and 20, and 10 gives no tick.
std::vector<StratScaleTick> StratigraphicTopPercentTicks(double range, bool fraction)
{
    std::vector<StratScaleTick> ticks;
    for (int v = 10; v < range && (int)ticks.size() < kMostTicks; v += 10) {
        StratScaleTick t{(double)v, {}};
        if (fraction)
            realtostr(t.label, sizeof t.label, v / 100.0);
        else
            inttostr(t.label, sizeof t.label, v);
        ticks.push_back(t);
    }
    return ticks;
}

// Counting starts at 1, so the axis minimum gets no tick. With minimum 0, step 0.5 and scale 20
// the ticks lie 10 units apart.
std::vector<StratScaleTick> StratigraphicTopAxisTicks(double range, double axisMin, double axisStep, double scale)
{
    std::vector<StratScaleTick> ticks;
    for (int k = 1; k < kMostTicks; ++k) {
        // Each value is computed from k rather than by repeated addition, so rounding errors do
        // not build up along the axis.
        const double value = axisMin + k * axisStep, offset = (value - axisMin) * scale;
        // Written as a negated comparison so that a NaN offset ends the loop too.
        if (!(offset < range)) break;
        StratScaleTick t{offset, {}};
        realtostr(t.label, sizeof t.label, value);
        ticks.push_back(t);
    }
    return ticks;
}

std::vector<StratScaleTick> StratigraphicTopTo100Ticks(double width, bool fraction)
{
    std::vector<StratScaleTick> ticks;
    // Without this a zero width would fall through to the narrowest case and yield a tick for 50
    // at offset 0.
    if (width == 0) return ticks;
    // Narrower columns get fewer labels: every 10 from width 99, every 20 from 49, every 25 from
    // 30. Below 30 the step of 55 carries 50 past 100, leaving a single label.
    int start = width >= 99 ? 10 : 20, step = start, decimals = 1;
    if (width < 49) {
        start = step = 25;
        decimals = 2;
    }
    if (width < 30) {
        start = 50;
        step = 55;
    }
    for (int v = start; v < 100 && (int)ticks.size() < kMostTicks; v += step) {
        // The percentage is scaled to the column: 20 in a column 60 wide lies at 12.
        StratScaleTick t{width / 100 * v, {}};
        if (fraction)
            realtostr(t.label, sizeof t.label, v / 100.0, decimals);
        else
            inttostr(t.label, sizeof t.label, v);
        ticks.push_back(t);
    }
    return ticks;
}

void StratigraphicDrawTopPercentNo(double x0, double range, double yTick, double yLabel, double yLine, GraphicsPort* port)
{
    DrawScale(port, x0, StratigraphicTopPercentTicks(range, false), yTick, yLabel, yLine, range);
}

void StratigraphicDrawTopFractionNo(double x0, double range, double yTick, double yLabel, double yLine, GraphicsPort* port)
{
    DrawScale(port, x0, StratigraphicTopPercentTicks(range, true), yTick, yLabel, yLine, range);
}

// The unnamed parameter after axisMin is ignored; the range decides where the ticks and the line
// end.
void StratigraphicDrawTopAxis(double x0, double range, double yTick, double yLabel, double yLine, double axisMin, double,
                              double axisStep, double scale, GraphicsPort* port)
{
    DrawScale(port, x0, StratigraphicTopAxisTicks(range, axisMin, axisStep, scale), yTick, yLabel, yLine, range);
}

void StratigraphicDrawTopPercentNoTo100Percent(double x0, double width, double yTick, double yLabel, double yLine,
                                               GraphicsPort* port)
{
    // DrawScale would still draw its base line for an empty tick list, so a zero width has to
    // return here.
    if (width == 0) return;
    DrawScale(port, x0, StratigraphicTopTo100Ticks(width, false), yTick, yLabel, yLine, width);
}

void StratigraphicDrawTopFractionNoTo1(double x0, double width, double yTick, double yLabel, double yLine, GraphicsPort* port)
{
    if (width == 0) return;
    DrawScale(port, x0, StratigraphicTopTo100Ticks(width, true), yTick, yLabel, yLine, width);
}
