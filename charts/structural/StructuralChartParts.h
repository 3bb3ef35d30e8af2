#pragma once
// What the structural charts' drawers share around the geometry engine: the plain text
// state they draw in, and the net's or circle's pixel rectangle offered to the
// application as the region that opens the structural axis dialog.
#include "foundation/records/RectangleRecords.h"

#include <cstdint>
#include <vector>

class GraphicsPort;

// Helvetica 10 plain, unrotated, in the port's Unicode mode and then in its plain mode,
// pen 1 by 1, font number 0.
void StructuralTextSetUp(GraphicsPort* port);
// Black, plain mode, plain 10 in font number 0, and the drawing bracket closed.
void StructuralTextTearDown(GraphicsPort* port);
// The rectangle as an axis region of the kind: 18 an ellipse, 19 its upper half.
void OfferTheCircleAsAxisRegion(const longRect& circle, int kind);

class BXGraphicsViewerWindow;
struct Rect;
// The filter regions over the chart's two variables, clipped to the plot rectangle, when
// the chart shows them; a chart without its index in the chart list logs the tag and
// beeps. false when the clip regions cannot be made (nothing is to be drawn then).
bool DrawTheMatchingFilterRegions(BXGraphicsViewerWindow* viewer, GraphicsPort* port, const Rect& plot,
                                  const char* xName, const char* yName, const char* tag);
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
