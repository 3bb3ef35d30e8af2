#pragma once
// What the structural charts' drawers share around the geometry engine: the plain text
// state they draw in, and the net's or circle's pixel rectangle offered to the
// application as the region that opens the structural axis dialog.
#include "foundation/records/RectangleRecords.h"

#include <cstdint>
#include <vector>

class GraphicsPort;
struct ChartContext;
struct RGBColor;

// Helvetica 10 plain, unrotated, in the port's Unicode mode and then in its plain mode,
// pen 1 by 1, font number 0.
void StructuralTextSetUp(GraphicsPort* port);
// Black, plain mode, plain 10 in font number 0, and the drawing bracket closed.
void StructuralTextTearDown(GraphicsPort* port);
// The compass's north arrow over a unit circle, filled in the colour (the pen left wide).
void DrawTheNorthArrow(GraphicsPort* port, RGBColor* colour);
// The rectangle as an axis region of the kind: 18 an ellipse, 19 its upper half.
void OfferTheCircleAsAxisRegion(ChartContext& context, const longRect& circle, int kind);

struct Rect;
// The filter regions over the chart's two variables, clipped to the plot rectangle, when
// the chart shows them; a chart without its index in the chart list logs the tag and
// beeps. false when the clip regions cannot be made (nothing is to be drawn then).
bool DrawTheMatchingFilterRegions(ChartContext& context, GraphicsPort* port, const Rect& plot, const char* xName,
                                  const char* yName, const char* tag);
// The geometric angle (degrees) of the vector (h, v): undefined for (0, 0) or an
// undefined component, exact on the axes, else atan2 in -180 .. 180; its length when asked.
void VectorAngleAndLengthFromComponents(double h, double v, double* angle, double* length);
// A radius column of the vector matrix: the first "_Radius" in its name (any letter case)
// ends it.
bool IsAVectorRadiusColumnName(const char* name);
// The vector matrix's columns from the selection list: all of it in the angle-only form;
// in the angle-and-radius form every variable but the radius columns that has a partner
// named like it with "_Radius" in the view, with those partners in the same order. 0 when
// no column is left or a name is missing.
class BXVirtualDataBase;
int VectorMatrixColumns(BXVirtualDataBase* view, const long* list, long n, bool withRadius,
                        std::vector<int32_t>* angles, std::vector<int32_t>* radii);
// The Fry diagram draws its difference points for at most this many objects unless the
// large data set is allowed, and hands at most this many points to a worksheet.
inline constexpr long kFryObjectsWithoutLargeDataSet = 500;
inline constexpr long kFryMostCollectedPoints = 1000000;

// ---- the two-axis charts of the family (the X-Y vector chart and the Fry diagram)
class AxisProperty;
struct ObjectParameters;
struct SeriesPassInput;
class DefinedDataArrays;
class ShortXYVectorWithDataPointer;
enum BXFontStyle : int;
// Steps 1 to 3 of both: the drawing bracket opened, the world over the ranges widened by
// the margin fractions, the axes (the record's when there is one to use, else plain ones
// with the two variables' names as titles) and, on screen when asked, their click targets; plain
// text after. The pixel clip and world clip rectangles of the plot.
void SetUpTheTwoAxisChart(ChartContext& context, GraphicsPort* port, double xmin, double xmax, double ymin,
                          double ymax, double xstep, double ystep, double fx, double fy, char* fontName,
                          BXFontStyle style, int size, AxisProperty* axes, bool clickTargets, Rect* clip,
                          DFPRect* world);
// The objects' local-marker groups made known to the legend's name list.
void ListTheLocalMarkerGroups(ChartContext& context, ObjectParameters** objects, const int32_t* indexes, long n);
// Each object whose point lies in the world rectangle (edges included) and whose pixel lies
// in the pixel rectangle goes into the hit list; inside (when given) marks them.
void EnterTheObjectsInTheClip(GraphicsPort* port, ShortXYVectorWithDataPointer* hits, const double* x, const double* y,
                              long n, const DFPRect& world, const Rect& pixels, int32_t* indexes,
                              ObjectParameters** objects, std::vector<char>* inside);
// The pass input over those entries, object markers, and the halos of the selected ones at
// the viewer's selection opacity.
void DrawTheHalosOfTheEntries(ChartContext& context, SeriesPassInput* in, GraphicsPort* port,
                              ShortXYVectorWithDataPointer* hits, DefinedDataArrays* data, ObjectParameters** objects,
                              int32_t* indexes, char** names, const Rect& pixels);
// The end of both: black, the drawing bracket closed and, with object markers and the
// legend shown, the group legend (else the legend-drawn flag cleared).
void EndTheTwoAxisChart(ChartContext& context, GraphicsPort* port, const SeriesPassInput& in, bool objectMarkers);
