#pragma once
// Histograms of one variable with an optional normal curve, and the wire-line curve of a
// well log. Every value counts as defined. Bars are m equal classes over the data range,
// bar k centred on min + k·c with c = (max - min)/(m - 1). The window forms make a port of
// their own over the rectangle; the port forms draw into the caller's port, beginning and
// ending its drawing on the window.
#include "foundation/records/RectangleRecords.h"
#include "platform/core/MacTypes.h"

#include <vector>

class GraphicsPort;
class PatternMod;
struct OpaqueWindowPtr;

// Vertical value axis, bars to the right, with a cumulative curve; a positive mean
// direction adds a blue arrow across the plot at that value.
void DrawUnivariateHistogramVerticalWithMeanDir(const double* values, long n, long bars, RGBColor* fill, PatternMod* pattern,
                                                RGBColor* frame, RGBColor* curve, longRect rect, OpaqueWindowPtr* window,
                                                double sd, double mean, double meanDirection);
void DrawUnivariateHistogramVertical(const double* values, long n, long bars, RGBColor* fill, PatternMod* pattern,
                                     RGBColor* frame, RGBColor* curve, longRect rect, OpaqueWindowPtr* window, double sd,
                                     double mean);
// Into the caller's port, with full axes and axis titles, and no cumulative curve.
void DrawUnivariateHistogramVertical(const double* values, long n, long bars, RGBColor* fill, PatternMod* pattern,
                                     RGBColor* frame, RGBColor* curve, longRect rect, OpaqueWindowPtr* window, double sd,
                                     double mean, char* xTitle, char* yTitle, GraphicsPort* port);
void DrawUnivariateHistogramHorizontal(const double* values, long n, long bars, RGBColor* fill, PatternMod* pattern,
                                       RGBColor* frame, RGBColor* curve, longRect rect, OpaqueWindowPtr* window, double sd,
                                       double mean, char* xTitle, char* yTitle, GraphicsPort* port);

// The class counts the drawers show: 1, or 0 when the values have no range, there are
// fewer than two classes or nothing is counted. Values landing outside the classes are
// logged ("Wrong pos") and left out.
int GetUnivariateHistogramCounts(const double* values, long n, long bars, std::vector<long>* counts);

// One well-log curve in a depth column: a box from x0 to x0 + (axisMax - axisMin) over the
// samples start to min(count, end) - 1, each at depth - shift, with the curve column's
// edge and clip rules (clip limit at the box's right side less the inset).
void WireLineGraph(const double* values, const double* depths, long count, long start, long end, double axisMin, double axisMax,
                   double x0, double depthShift, double inset, GraphicsPort* port);
