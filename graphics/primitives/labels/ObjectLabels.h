#pragma once
// Object labels: the name of an object (a worksheet row) drawn next to the point, glyph or
// pie slice that stands for it, from the label attributes of its ObjectParameters: the
// offsets (points, y up, times the port magnification), the label type, line width,
// colour, size, style and font. Types 0 to 3 are offset text with a leader line (arrow
// heads at neither end, the object, the label, or both), 4 plain offset text, 5 and 6
// centred text, 7 to 12 centred text on a circle, rounded rectangle or rectangle (framed
// or not), 13 and 14 an offset box with a leader, 15 to 18 an offset box without one;
// types above 18 draw nothing. The boxed types need a fill colour: without one, 7 to 12
// draw their text alone and 13 to 18 nothing.
//
// Pie slices get their labels in a box joined to the slice by a connector of one or two
// segments routed by the slice's angle; no connector when the box overlaps its slice. The
// same routing is available as a list of device points for the viewer's label dragging,
// and each label drawn by hand is remembered in an ObjectClassForManualPie.
//
// Device points are pixels (y down); the pie functions work in a world of one unit per
// pixel with y up, as the pie drawers set it.
#include "foundation/records/ObjectParameters.h"
#include "foundation/records/RectangleRecords.h"
#include "platform/core/MacTypes.h"

#include <cstdint>

class GraphicsPort;

// Draws the label of an object whose point is at device (x, y). Nothing for a null or empty
// text or a null record.
void DrawObjectLabel(long x, long y, const char* text, ObjectParameters* record, GraphicsPort* port, RGBColor* fill);
// A leader line from the object end (x1, y1) to the label end (x2, y2), its ends inset for
// the heads: kind 0 no head, 1 at the object, 2 at the label, 3 both; other kinds nothing.
void DrawConnectionArrow(GraphicsPort* port, int x1, int y1, int x2, int y2, int kind, int lineWidth);
// The two ends moved the distance towards each other (a zero-length line: the first right,
// the second left).
void InsetLine(int x1, int y1, int x2, int y2, int* a1, int* b1, int* a2, int* b2, int distance);

// A connector's points in device pixels: 4 the label box corners (left, top), (right,
// top), (right, bottom), (left, bottom); 6 the connector's start and end, then the
// corners; 7 its start, elbow and end, then the corners. Allocated by the create functions;
// the caller deletes it.
struct PieObjectLabelConnectionPoints {
    int32_t count = 0;
    struct {
        int32_t x, y;
    } points[7] = {};
};

// The ten numbers of a slice label, in order: edge x, edge y (the connector's start, on the
// rim at the mid-angle), mid-angle (degrees counter-clockwise from the positive x axis),
// label x, label y (the label's default centre), apex x, apex y, start angle and sweep
// (degrees clockwise from 12 o'clock) and the radius (the horizontal semi-axis of an
// elliptical pie).
//
// The drawing forms expect the caller to have set the label's font and text colour; they
// set the pen colour and width from the record and leave them so. They write the label box
// in device pixels to labelRect and grow bounds (device pixels) by the box and connector.
void DrawPieObjectLabelConnection(double edgeX, double edgeY, double midAngle, double labelX, double labelY, double apexX,
                                  double apexY, double startAngle, double sweep, double radius, const char* text,
                                  ObjectParameters* record, GraphicsPort* port, RGBColor* fill, longRect* labelRect,
                                  DFPRect* bounds);
// The same for a pie drawn as an ellipse (its world rectangle last); nothing for an
// ellipse without width.
void Draw3DPieObjectLabelConnection(double edgeX, double edgeY, double midAngle, double labelX, double labelY, double apexX,
                                    double apexY, double startAngle, double sweep, double radius, const char* text,
                                    ObjectParameters* record, GraphicsPort* port, RGBColor* fill, longRect* labelRect,
                                    DFPRect* bounds, DFPRect* ellipse);
// The connector and box as points, without drawing (the record's font is set first); null
// for a null or empty text, a null record, an ellipse without width or no memory.
PieObjectLabelConnectionPoints* CreatePieObjectLabelConnectionPoints(double edgeX, double edgeY, double midAngle, double labelX,
                                                                     double labelY, double apexX, double apexY,
                                                                     double startAngle, double sweep, double radius,
                                                                     const char* text, ObjectParameters* record,
                                                                     GraphicsPort* port);
PieObjectLabelConnectionPoints* CreatePieObjectLabelConnectionPoints3D(double edgeX, double edgeY, double midAngle,
                                                                       double labelX, double labelY, double apexX, double apexY,
                                                                       double startAngle, double sweep, double radius,
                                                                       const char* text, ObjectParameters* record,
                                                                       GraphicsPort* port, DFPRect* ellipse);

// One pie label drawn with a connector, as the viewer keeps it for dragging the label: the
// slice-label numbers, a copy of the text, the box drawn, the object's own record and the
// record it was drawn with (neither owned), the object's index and, for elliptical pies,
// the ellipse (all zero for flat pies). Never changed after construction.
class ObjectClassForManualPie {
public:
    ObjectClassForManualPie(double edgeX, double edgeY, double midAngle, double labelX, double labelY, double apexX, double apexY,
                            double startAngle, double sweep, double radius, const char* text, ObjectParameters* object,
                            ObjectParameters* drawn, const longRect* labelRect, long index, const DFPRect* ellipse);
    ~ObjectClassForManualPie();
    ObjectClassForManualPie(const ObjectClassForManualPie&) = delete;
    ObjectClassForManualPie& operator=(const ObjectClassForManualPie&) = delete;

    double edgeX, edgeY, midAngle, labelX, labelY, apexX, apexY, startAngle, sweep, radius;
    char* labelText = nullptr;
    longRect labelRect;
    ObjectParameters* objectParameters;
    ObjectParameters* drawnParameters;
    int32_t objectIndex;
    DFPRect ellipseRect;
};
