#pragma once
// The pieces of a box figure drawn into a port, shared by the box-and-whisker charts and
// the grouped box plots so a cell of either looks the same: the filled and outlined shape,
// the box body, the whiskers, the median, the mean marker and the diamond's mean line
// with its overlap marks. Coordinates are world units; the caller sets what is not named.
#include "charts/distribution/BoxFigures.h"
#include "graphics/patterns/PatternMod.h"

#include <functional>
#include <memory>
#include <vector>

class GraphicsPort;

// One straight stroke from (x0, y0) to (x1, y1) in `mask` (null for solid).
void DrawBoxSegment(GraphicsPort* port, double x0, double y0, double x1, double y1, const char* mask);

// A closed polygon filled in `fill` (when `filled`, through `pattern` when not null) and
// outlined in `line` at `thickness`; false, drawing nothing, for fewer than three points
// or when the port could not record the polygon.
bool DrawBoxShape(GraphicsPort* port, const std::vector<BoxPoint>& p, bool filled, const RGBColor& fill,
                  PatternMod* pattern, const RGBColor& line, int thickness);

// The box body from Q1 to Q3 between L and R; notched, with the notch ends `lower` and
// `upper` pinched in by 0.2 w at the median.
std::vector<BoxPoint> BoxBodyPoints(const BoxQuantiles& q, double L, double R, double w, bool notched,
                                    double lower, double upper);

// The whiskers of a box at centre c: the caps at lo and hi and the stems to Q1 and Q3.
void DrawBoxWhiskerLines(GraphicsPort* port, double c, const BoxQuantiles& q, double lo, double hi);

// The median line across the box (inside the notch when notched).
void DrawBoxMedianLine(GraphicsPort* port, const BoxQuantiles& q, double L, double R, double w, bool notched);

// The mean marker: a rhombus at `mean` 0.18 w either side of c and `yd` above and below.
void DrawBoxMeanMarker(GraphicsPort* port, double c, double w, double mean, double yd, const RGBColor& line,
                       int thickness);

// The diamond's mean line from L to R and its two overlap marks, each running between the
// two edges of its half at the mark's height.
void DrawBoxDiamondLines(GraphicsPort* port, double L, double R, double c, double mean, const BoxDiamond& diamond,
                         const RGBColor& line, int thickness);

// The look of a box chart's cell: the fill and outline colours of its series slot, the
// outline's thickness, whether it is filled, and the slot's fill pattern where it has one.
struct BoxSlotLook {
    RGBColor fill{}, line{};
    int thickness = 1;
    bool filled = true;
    std::unique_ptr<PatternMod> pattern;
    PatternDepotCoveringAllTypesOfPatterns record{};
};

// Where the cells of the box-and-whisker chart (kBoxWhiskerCells, the defaults) and of the
// grouped box charts (kGroupedBoxCells) differ.
struct BoxCellForm {
    // A box or 5-95 box the port could not fill is drawn as its outline, its lines over it;
    // else it is left out, and the 5-95 box's lines with it.
    bool outlineWhenTheShapeFails = false;
    // The outliers walk the cell's rows in row order (else its sorted values), and the
    // pen's thickness is set again after them.
    bool outliersInRowOrder = false;
    // The line colour is set again before the percentile forms' lines.
    bool colourBeforeThePercentileLines = true;
    // The 5-95 box marks P5 and P95 with lines too, five lines in all (else three).
    bool fivePercentileLines = false;
    // The error bars are drawn in the cell's line and thickness (else the chart's default
    // line and thickness).
    bool errorBarsInTheCellLook = false;
    // The caps are 0.3 of the box's pixel width, then over the magnification (else over the
    // magnification, then 0.3 of it; the two round apart at some widths).
    bool capWidthScaledFirst = false;
    // A diamond needs more than one value, and its lines are drawn only over a diamond the
    // port could record.
    bool diamondNeedsTwoValues = false, diamondLinesOnlyOverTheShape = false;

};
inline constexpr BoxCellForm kBoxWhiskerCells{};
inline constexpr BoxCellForm kGroupedBoxCells{
    .outlineWhenTheShapeFails = true, .outliersInRowOrder = true, .colourBeforeThePercentileLines = false,
    .fivePercentileLines = true, .errorBarsInTheCellLook = true, .capWidthScaledFirst = true,
    .diamondNeedsTwoValues = true, .diamondLinesOnlyOverTheShape = true};

// What the cells of one chart share: the chart form (1 to 11) and "Type:" value, the
// palette's "Whisk:" and "Add:", the mean marker, which statistics the bars and the error
// bars and diamonds have, the chart's default line, the mean marker's half height, the
// dotted mask of the quartile lines, and the error bar drawer (a vertical bar at (x, y)
// half long either way, dotted, in the pen and cap width given).
struct BoxCellChart {
    int form = 1, type = 1, whisk = 0, add = 0;
    bool notched = false, showMean = false;
    bool statistics = false;  // means and standard errors: the error bars and the diamonds
    bool meanBars = false, maximumBars = true, minimumBars = true;
    RGBColor defaultLine{};
    int defaultThickness = 1;
    double meanMarkerHeight = 0;
    const char* dottedMask = nullptr;
    std::function<void(double x, double y, double half, int thickness, int capWidth, RGBColor* colour)> errorBar;
};

// One cell: its values and statistics, its place, its look, the diamonds' pooled deviation
// and t it belongs to, and its rows (`rows` over `rowCount`, for the outliers in row order).
struct BoxCell {
    const BoxColumnValues* values = nullptr;
    BoxColumn place;
    const BoxSlotLook* look = nullptr;
    double pooledSD = UNDEFINED_VALUE, t = UNDEFINED_VALUE;
    const double* rows = nullptr;
    long rowCount = 0;
};

// The figure of one cell with some values: by form the box with its whiskers, outliers and
// median (1), the box-percentile outline or the 5-95 box with their lines (2), the bar
// (3 to 6), the mean's error bar (3 and 7), the diamond (11), then the mean marker (1, 2
// and 4). `capWidth` is the error bars' cap width, worked out at the first error bar (-1
// before it) and kept for the chart's other cells.
void DrawTheBoxCell(GraphicsPort* port, const BoxCellForm& form, const BoxCellChart& chart, const BoxCell& cell,
                    int* capWidth);
