#pragma once
// The columns of a stratigraphic diagram, drawn side by side against one depth axis on the
// chart's port (world already set: x in column units, y in depth, the y axis reversed so
// depth grows downward and "above" means a smaller depth).
//
// Column geometry, shared by every drawer: x0 the left edge, W the width, inset a right
// margin (clip limit xl = x0 + W - inset), gap the space between the frame's top edge and
// the first sample (top = dTop - gap), Hh the header height above top. The top scale takes
// b = scale band percent·0.01·Hh above top: ticks start at top, labels sit at top - b/3,
// its base line at top - b. Values map to x = x0 + scale·(value - axisMin); axisStep -1
// marks a percent scale, -2 a fraction scale. Pen width 255 is the thinnest line.
//
// The drawers own nothing they are given and keep no state between calls.
#include "platform/core/MacTypes.h"

#include <cstdint>
#include <vector>

class GraphicsPort;
class RGBColMod;
class PatternMod;
class BxFontDescription;
class XYFloatStack;
class ShortXYVectorWithDataPointer;
struct ObjectParameters;

// ---- top scales: ticks from yTick up by half the tick-to-label distance, labels centred
// at yLabel, the base line at yLine; the port's pen, colour and font.
struct StratScaleTick {
    double offset;     // from x0
    char label[32];
};
// Ticks at 10, 20, ... below the range (at most 100): the integer, or v/100 in %g form.
std::vector<StratScaleTick> StratigraphicTopPercentTicks(double range, bool fraction);
// Ticks at axisMin + k·axisStep, k from 1, while the offset stays below the range (at most 99).
std::vector<StratScaleTick> StratigraphicTopAxisTicks(double range, double axisMin, double axisStep, double scale);
// A 0 to 100 scale stretched over the width (step 10, 20, 25 or one tick at 50 as the width
// narrows); fraction labels get two decimals at step 25. Nothing for width 0.
std::vector<StratScaleTick> StratigraphicTopTo100Ticks(double width, bool fraction);

void StratigraphicDrawTopPercentNo(double x0, double range, double yTick, double yLabel, double yLine, GraphicsPort* port);
void StratigraphicDrawTopFractionNo(double x0, double range, double yTick, double yLabel, double yLine, GraphicsPort* port);
void StratigraphicDrawTopAxis(double x0, double range, double yTick, double yLabel, double yLine, double axisMin, double axisMax,
                              double axisStep, double scale, GraphicsPort* port);
void StratigraphicDrawTopPercentNoTo100Percent(double x0, double width, double yTick, double yLabel, double yLine,
                                               GraphicsPort* port);
void StratigraphicDrawTopFractionNoTo1(double x0, double width, double yTick, double yLabel, double yLine, GraphicsPort* port);

// ---- shared column functions
// The horizontal marks of a curve column at each defined positive sample.
void DoMarkTarno(const double* values, const double* depths, long count, int exaggeration, int shading, double width, double x0,
                 double axisMin, double scale, GraphicsPort* port);
// The same marks with values that are offsets from x0 already (no axis mapping, no test for
// undefined values), for the older curve column.
void DoMark(const double* offsets, const double* depths, long count, int exaggeration, int shading, double width, double x0,
            GraphicsPort* port);
// Appends two points of a shading outline: a vertical stretch at x = a, or the stretch of
// the line depth = a·x + b between the depths (never left of leftX), or (x1, depth1) and
// (x2, depth2) for a flat sloped line. Port, pattern and colour are not used.
void HandleShade(double a, double b, double depth1, double depth2, double leftX, int sloped, GraphicsPort* port,
                 PatternMod* pattern, RGBColMod* colour, XYFloatStack* points, double x1, double x2);
// Fills at once the piece of shading between x = leftX and the stretch whose corners
// HandleShade gives for the same arguments, with the colour and pattern.
void shade(double a, double b, double depth1, double depth2, double leftX, int sloped, GraphicsPort* port, PatternMod* pattern,
           RGBColMod* colour, double x1, double x2);
// Registers every defined sample (in order; all rows when order is null) in the hit list at
// its clipped device point, with its row, its object index and its object parameters.
void PAddSelectionPointsForCurveAndHistoTarno(const double* values, const double* depths, long count, const int32_t* order,
                                              double width, double x0, double inset, GraphicsPort* port, double axisMin,
                                              double axisMax, double axisStep, double scale,
                                              ShortXYVectorWithDataPointer* hits, ObjectParameters** objects,
                                              const int32_t* objectIndexes);

// The column frame: a line across at top with the line pen, then with the frame pen the
// right edge down to bottom, the bottom edge, the left edge and the header box up to
// top - Hh; drawBottom 0 leaves the bottom edge out (the bar column draws it first).
void DrawStratColumnFrame(GraphicsPort* port, double x0, double width, double top, double bottom, double headerHeight,
                          const RGBColor* colour, int linePen, int framePen, int drawBottom);
// The column title centred at the title position, rotated 90 degrees (270 with the flag).
void DrawStratColumnTitle(GraphicsPort* port, const char* title, double x0, double width, double top, double headerHeight,
                          double titlePercent, int titleRotation);
// The top scale a curve or bar column chose: percent (axisStep -1), fraction (-2), or the
// axis when its bounds are usable.
void DrawStratColumnTopScale(GraphicsPort* port, double x0, double width, double top, double headerHeight, double scaleBand,
                             double axisMin, double axisMax, double axisStep, double scale);

// What the older columns draw around their content: the frame in black (with a header box
// when headerHeight is positive), the title 10 units above the top turned 90 degrees, and,
// with percentScale, a percent scale over the width in text size 6 of the system font whose
// ticks rise from the frame's top edge and whose labels sit 4 units above it.
void DrawOlderStratColumnSurround(GraphicsPort* port, double x0, double width, double top, double bottom, double headerHeight,
                                  const char* title, int percentScale);

// ---- columns of one variable
// Curve column (kind 0): compacted samples in depth order.
void PgraphTarnoNew(const double* values, const double* depths, long count, double dTop, double dBottom, int exaggeration,
                    int shading, int marks, int closingLine, double width, double x0, double inset, double gap,
                    double headerHeight, const char* title, GraphicsPort* port, RGBColMod* frameColour, RGBColMod* lineColour,
                    RGBColMod* fillColour, PatternMod* fillPattern, BxFontDescription* titleFont, BxFontDescription* scaleFont,
                    int linePen, int framePen, double scaleBand, double titlePercent, double axisMin, double axisMax,
                    double axisStep, double scale, int titleRotation);
// The older curve columns, kept for the old stratigraphic diagrams. PgraphTarno is the curve
// column above starting at the first defined sample, filling the shading stretch by stretch
// (shade), framed from the first to the last sample and titled on one line turned 90
// degrees. Pgraph takes values that are offsets from x0 already, draws in black with the
// thinnest pens, marks with DoMark and finishes with the older surroundings.
void PgraphTarno(const double* values, const double* depths, long count, int exaggeration, int shading, int marks,
                 int closingLine, double width, double x0, double inset, double gap, double headerHeight, const char* title,
                 GraphicsPort* port, RGBColMod* frameColour, RGBColMod* lineColour, RGBColMod* fillColour,
                 PatternMod* fillPattern, BxFontDescription* titleFont, BxFontDescription* scaleFont, int linePen, int framePen,
                 double scaleBand, double titlePercent, double axisMin, double axisMax, double axisStep, double scale);
void Pgraph(const double* offsets, const double* depths, long count, int exaggeration, int shading, int marks, double width,
            double x0, double inset, double gap, const char* title, GraphicsPort* port, RGBColMod* lineColour,
            RGBColMod* fillColour, PatternMod* fillPattern);
// The curve of a curve column through x positions xs at the depths, samples first to
// end - 1: it meets x0 half-way to its neighbours where a sample sits on x0, and is cut at
// the clip limit and resumes where it comes back. Undefined values are skipped (none are
// tested without values). The port's pen and colour.
void DrawStratigraphicCurvePath(const double* values, const double* xs, const double* depths, long first, long end, double x0,
                                double clipLimit, GraphicsPort* port);
// Bar column (kind 1): the full arrays and the rows in depth order.
void PHistoTarno(const double* values, const double* depths, long count, const int32_t* order, int exaggeration, int fill,
                 double width, double x0, double inset, double barPercent, double gap, double headerHeight, const char* title,
                 GraphicsPort* port, RGBColMod* frameColour, RGBColMod* lineColour, RGBColMod* fillColour,
                 PatternMod* fillPattern, BxFontDescription* titleFont, BxFontDescription* scaleFont, int linePen, int framePen,
                 double scaleBand, double titlePercent, double axisMin, double axisMax, double axisStep, double scale,
                 int titleRotation);
// The older bar column: values that are offsets from x0, bars thickness depth units thick
// (not a percentage of the depth range), in array order, with the older surroundings.
void PHisto(const double* offsets, const double* depths, long count, int exaggeration, int fill, double width, double x0,
            double inset, double thickness, double gap, const char* title, GraphicsPort* port, RGBColMod* lineColour,
            RGBColMod* fillColour, PatternMod* fillPattern);
// The older depth column: at each depth a tick from x0 to x0 + W/8 and the depth written at
// x0 + W/6, in the port's colour, with the older surroundings and a header box.
void DoDepth(const double* depths, long count, double width, double x0, double gap, double headerHeight, const char* title,
             GraphicsPort* port);

// The shares of one row stacked to the width: c[k] = x offset of member k's right boundary
// (the absolute values over their sum times the width; all 0 when the sum is not positive).
void StratProportionBoundaries(const double* values, int members, double width, double* boundaries);

// ---- columns of several member variables (kinds 4 and 5): each member's share of the row,
// stacked to 100 percent of the width, as filled areas or as bars. The record's scale kinds
// 2 and 3 are written back as 0 (percent); any other kind draws the fraction scale. Nothing
// is drawn without members, with a member record missing, or with fewer than two rows whose
// members are all defined. Theme flag i replaces, by theme colour i: 0 lines and frames, 1
// member names, 2 scale text. arrayCount is the number of arrays: a depth or member index
// outside them draws nothing.
struct StratigraphicDiagramColumnDescription;
void PropGraphTarno(double** arrays, int depthIndex, long count, const int32_t* order, double x0, double gap, double headerHeight,
                    StratigraphicDiagramColumnDescription* column, PatternMod** memberPatterns, GraphicsPort* port,
                    double scaleBand, double legendBand, int linePen, int framePen, const RGBColor* unusedFirst,
                    const RGBColor* unusedSecond, int titleRotation, const int* themeFlags, const RGBColor* themeColours,
                    int arrayCount);
void PropGraphTarnoHist(double** arrays, int depthIndex, long count, const int32_t* order, double x0, double gap,
                        double headerHeight, StratigraphicDiagramColumnDescription* column, PatternMod** memberPatterns,
                        GraphicsPort* port, double scaleBand, double legendBand, int linePen, int framePen,
                        const RGBColor* unusedFirst, const RGBColor* unusedSecond, int titleRotation, const int* themeFlags,
                        const RGBColor* themeColours, int arrayCount);
// The older proportion column: the members' shares stacked over a fixed width of 100 units.
// indexes[0] is the depth array, indexes[1 .. members] the members, colours one per member;
// each member's area is filled in its colour, the boundaries are drawn in lineColour, the
// legend boxes are 7 units tall ending 15 units above the top with the names 4 units above
// them turned 90 degrees, then the older surroundings with a header box and percent scale.
// Rows with an undefined value are left out; fewer than two rows draw nothing.
void PropGraph(double** arrays, const int* indexes, int members, long count, double x0, double gap, double headerHeight,
               const RGBColor* colours, const RGBColor* lineColour, const char* const* names, GraphicsPort* port);

// ---- the text column (kind 2): the values of one variable (texts for a text variable,
// values otherwise) written against depth, or a depth scale. Scale types 0 and 1 write one
// text per row in order, leaving out rows that would overlap the last written one; type 2
// labels the data range in quarters, type 3 the axis (minimum, maximum, step), which is
// replaced by the data's (smallest, largest, quarter) when undefined or unreasonable and
// written back. A single depth is labelled once. With a scale type above 0 the hit
// rectangle receives the column's device bounds widened by 2 pixels.
struct VariableFormatRec;
void DoTextColumn(const double* values, const double* depths, const char* const* texts, long count, const int32_t* order,
                  double width, double x0, double gap, double headerHeight, const char* title, GraphicsPort* port,
                  BxFontDescription* titleFont, BxFontDescription* valueFont, double ignored, double titlePercent,
                  int variableType, int linePen, int framePen, RGBColMod* frameColour, RGBColMod* lineColour, int scaleType,
                  double* axisMin, double* axisMax, double* axisStep, Rect* hitRect, VariableFormatRec* format,
                  int titleRotation, int dateSelector, char* customDateFormat);

// ---- the multi-curve column (kind 3): one curve per member over the rows in order, with
// markers where a member's marker is on, a legend slot per member in the header and every
// drawn point registered for selection. The scale kind gives the axis: 0 percent, 1
// fraction, 2 automatic from the data, 3 the record's fixed axis; data outside a percent,
// fraction or fixed axis, or an unreasonable fixed step, draws nothing and writes why to
// the error log. arrayCount is the number of arrays: a depth or member index outside them
// draws nothing.
void MultiCurvesGraphTarno(double** arrays, int depthIndex, long count, const int32_t* order, double x0, double gap,
                           double headerHeight, StratigraphicDiagramColumnDescription* column, GraphicsPort* port,
                           double scaleBand, double legendBand, ShortXYVectorWithDataPointer* hits, ObjectParameters** objects,
                           const int32_t* objectIndexes, int linePen, int framePen, const RGBColor* unusedFirst,
                           const RGBColor* unusedSecond, int titleRotation, const int* themeFlags,
                           const RGBColor* themeColours, int arrayCount);
