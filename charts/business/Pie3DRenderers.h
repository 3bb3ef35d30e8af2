#pragma once
// The tilted, extruded pie and donut of one series in a rectangle of a port: one slice per
// active object, sized by the magnitude of its value. The pie also applies a pending
// rubber band to its objects, appends one hit entry per slice and keeps the chart's
// manually placed labels; the donut labels from the objects' own label settings.
//
// Angles are compass degrees (0 at the top of the ellipse, clockwise, 180 at the front).
// The world is the rectangle's own pixels with y growing upwards.
#include "foundation/collections/HitLists.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/records/RectangleRecords.h"
#include "platform/core/MacTypes.h"

#include <cstdint>
#include <vector>

struct OpaqueWindowPtr;
struct PieAxisLineAndFontProperty;
class Bx_XYOffset_Vector;
class GraphicsPort;

// The order the slices are drawn and labelled in: farthest from the front first, by the
// distance of each slice's nearer edge from 180; then touching neighbours on either side
// of the front change places so that the one nearer the front on its side comes last.
std::vector<long> Pie3DDrawingOrder(const std::vector<double>& start, const std::vector<double>& end);

// The active chart's manual-label state made fresh before its first pie of a drawing: the
// old labels and list deleted, a new empty list (room for 361), and a new copy of the port.
void RenewTheManualPieLabelState(ShortXYVectorWithDataPointer** list, GraphicsPort** portCopy, GraphicsPort* port);

int DrawSimple3DPieChartNew(const char* title, int drawTitle, long n, char** names, double* values, double* explosions,
                            ObjectParameters** objects, RGBColor* colours, void*, void*, void*, void*, void*, void*, void*,
                            RGBColor* selectionColour, RGBColor*, RGBColor* labelFill, int, long, longRect* rect,
                            OpaqueWindowPtr* window, GraphicsPort* port, int, int, int labelKind, int percentDecimals, int,
                            int lastPass, long activeChart, long drawnChart, longRect* rubberBand, int* applied,
                            long toggle, long extend, ShortXYVectorWithDataPointer* hits, long* objectIndices,
                            double smallestTotal, double largestTotal, int sizeKind, PieAxisLineAndFontProperty* settings,
                            int numericFormat, unsigned int decimals, longRect* ellipseOut, double tilt,
                            double heightRatio, int outline, int manualLabels, ShortXYVectorWithDataPointer** manualList,
                            GraphicsPort** portCopy, DFPRect* labelBounds, Bx_XYOffset_Vector** labelRecords,
                            long viewObjects);

void DrawSimple3DDonutChartNew(const char* title, int drawTitle, long n, char** names, double* values, double* explosions,
                               ObjectParameters** objects, RGBColor* colours, void*, void*, void*, void*, void*, void*,
                               void*, RGBColor* selectionColour, RGBColor*, RGBColor* labelFill, int, long, longRect* rect,
                               OpaqueWindowPtr* window, GraphicsPort* port, int, int, int labelKind, int percentDecimals,
                               int, int lastPass, long activeChart, long drawnChart, longRect* rubberBand, int* applied,
                               long toggle, long extend, ShortXYVectorWithDataPointer* hits, long* objectIndices,
                               double smallestTotal, double largestTotal, int sizeKind,
                               PieAxisLineAndFontProperty* settings, int numericFormat, unsigned int decimals,
                               longRect* ellipseOut, double tilt, double heightRatio, int outline, double hole);
