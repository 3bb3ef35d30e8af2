#pragma once
// The fixed parts of a ternary diagram drawn on a chart's port: the triangle frame, the grid
// of tenths, the percent values along the three edges and the three axis names; the
// clipping shapes of the triangle; and the zoom window kept in the diagram's axis record.
//
// World coordinates: the unit triangle of numerics/geometry/TernaryProjection.h (a corner at
// (0, 0), b corner at (1, 0), c corner at (0.5, H)); the caller sets the port's world around
// it. Text offsets are device pixels (y down), angles degrees counter-clockwise. Every
// drawer leaves the port out of axis-drawing mode, text angle 0 and pen 1 by 1; fonts and
// colours stay as set. Zoom bounds: p the lower and q the upper bound of a, r the upper
// bound of b; the full diagram is p = 0, q = 1, r = 1.
#include "numerics/geometry/TernaryProjection.h"
#include "platform/draw/QuickDraw.h"

struct TernaryAxisProperty;
class GraphicsPort;
class PlainPolygon;

// Grid (unless the grid kind is 2) and frame.
void TernaryPlotWitoutData(GraphicsPort* port, TernaryAxisProperty* axis);
// Frame only; the plain form is the same drawing.
void TernaryPlotWitoutDataAndGrid(GraphicsPort* port, TernaryAxisProperty* axis);
void PlainTernaryPlotWitoutData(GraphicsPort* port, TernaryAxisProperty* axis);
// Grid and frame in the port's current pen and colour, then marker 0 at each row whose
// three values are defined.
void TernaryPlotBasic(const double* a, const double* b, const double* c, long count, GraphicsPort* port,
                      TernaryAxisProperty* axis);

// The percent values of the three edges for a zoom window; a non-zero flag draws the
// counter-clockwise orientation. The extra integer is handed on and not used.
void TernaryPlotWitoutDataAxisPercentValues(GraphicsPort* port, TernaryAxisProperty* axis, double p, double q, double r,
                                            int counterClockwise, int extra);
void TernaryPlotWitoutDataAxisPercentValuesDrawCounterClockwise(GraphicsPort* port, TernaryAxisProperty* axis, double p,
                                                                double q, double r, int extra);

// The eleven texts of each edge, from the a corner along the left edge, along the bottom
// from left to right and up the right edge, as the two percent-value drawers write them.
struct TernaryEdgeTexts {
    char left[11][16];
    char bottom[11][16];
    char right[11][16];
};
void GetTernaryPercentValueTexts(double p, double q, double r, int counterClockwise, TernaryEdgeTexts* texts);

// The names along the left edge, the right edge and under the bottom edge.
void TernaryPlotWitoutDataDrawAxisNames(GraphicsPort* port, const char* first, const char* second, const char* third,
                                        TernaryAxisProperty* axis);

// Clipping shapes in device pixels: the triangle as a new region, the triangle widened by
// trunc(2 x magnification) pixels for markers as a region or a polygon (null when none could
// be made; the caller disposes of it), and the triangle as the port's clipping path.
RgnHandle CreateRgnForTriangleContourClipping(GraphicsPort* port);
RgnHandle CreateRgnForTriangleMarkerClipping(GraphicsPort* port);
PlainPolygon* CreatePolygonRgnForTriangleMarkerClipping(GraphicsPort* port);
void AddTernaryTriangleToClippingRegion(GraphicsPort* port);

// The zoom window of the axis record as bounds, and the window set from the extremes of
// the normalised data (only the a minimum, the a maximum and the c minimum count).
void TernaryPlotGetZoomState(const TernaryAxisProperty* axis, double* p, double* q, double* r);
void TernaryPlotChangeZoomState(TernaryAxisProperty* axis, double aMin, double aMax, double bMin, double bMax, double cMin,
                                double cMax);
