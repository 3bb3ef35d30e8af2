#pragma once
// The pieces of a box figure drawn into a port, shared by the box-and-whisker charts and
// the grouped box plots so a cell of either looks the same: the filled and outlined shape,
// the box body, the whiskers, the median, the mean marker and the diamond's mean line
// with its overlap marks. Coordinates are world units; the caller sets what is not named.
#include "charts/distribution/BoxFigures.h"

#include <vector>

class GraphicsPort;
class PatternMod;
struct RGBColor;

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
