#pragma once
// Glyphs whose size or slices stand for values: the radius of a bubble or glyph for a value
// in six scalings, the pie glyph drawn at a chart point (flat or extruded), the chart-wide
// basic pie with its labels, selection and manual label placement, and the triangle-pie,
// square-pie and bar glyphs.
//
// Angles of slices are whole degrees clockwise from 12 o'clock; a slice's size is its
// value's magnitude. Drawers that work in a cell set the port's world to the cell's device
// rectangle (one unit per pixel). A value or total that is not a finite number draws
// nothing (as a zero total does), and no arc takes more points than its buffer holds.
// Colour, pattern-number and pattern-flag arrays have 256 entries, used at index modulo 256.
#include "foundation/collections/HitLists.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/records/RectangleRecords.h"
#include "platform/core/MacTypes.h"

struct OpaqueWindowPtr;
struct PieAxisLineAndFontProperty;
class Bx_XYOffset_Vector;
class GraphicsPort;

// ---- radii. Modes: 1 linear, 2 logarithmic, 3 area, 4 logarithmic area, 5 volume,
// 6 logarithmic volume, of maxR (world units) for the value's place in [min, max]; the
// result is that length in device pixels along X or Y, at least 1. Equal min and max give
// 1; any other mode gives the mode itself when positive, else 1. A range from a negative
// minimum (or to a maximum of 0 or less) is shifted to start at 0; values outside the
// range are taken at its nearer end; a value or range that is not a number gives 1.
int GetRadiusOfCircleMeasureX(double value, double min, double max, double centreX, double maxR, int mode, GraphicsPort* port);
int GetRadiusOfCircleMeasureY(double value, double min, double max, double centreY, double maxR, int mode, GraphicsPort* port);
// The radius scaled by f = ((v - min) / (max - min) + 0.2) / 1.2 in the mode (1 linear,
// 2 logarithmic, 3 square root, 4 square root of the logarithm, 5 cube root, 6 cube root of
// the logarithm; other modes the radius itself), rounded, never negative.
int GetRadiusOfCircleAllSameScale(double value, double min, double max, double radius, int mode);

// ---- one pie glyph in the rectangle: n slices (1 to 360) of the values' magnitudes, each
// pushed out by its explosion (in radii); names drawn when nameMode is above 10; with
// threeD an extruded disc in the bottom, bottom-frame and side colours.
void DrawSimpleGeneralPieChart(long n, char** names, double* values, double* explosions, int nameMode, RGBColor* colours,
                               unsigned short* patternNumbers, unsigned char* patternFlags, RGBColor* outline,
                               longRect* rect, GraphicsPort* port, int threeD, RGBColor* bottomFill, RGBColor* bottomFrame,
                               RGBColor* side);
// An older whole-window pie of the active objects (nothing calls it): drawing begins and
// ends in the window; layout modes above 1 lay out as 1.
void DrawSimplePieChart(long n, char** names, int namesOff, double* values, double* explosions, ObjectParameters** objects,
                        int layoutMode, RGBColor* colours, unsigned short* patternNumbers, unsigned char* patternFlags,
                        RGBColor* outline, int objectColour, long, longRect* rect, OpaqueWindowPtr* window, GraphicsPort* port);

// ---- the basic pie of a pie diagram: one slice per active object. See the parameter list
// of the pie diagram; arguments the pie does not read keep their places.
void DrawSimplePieChartNew(const char* title, int drawTitle, long n, char** names, double* values, double* pullOuts,
                           ObjectParameters** objects, RGBColor* colours, unsigned short* patternNumbers,
                           unsigned char* patternFlags, RGBColor* finalColour, RGBColor*, RGBColor*, RGBColor*, RGBColor*,
                           RGBColor* selectedColour, RGBColor*, RGBColor* labelFill, int useObjectColours, int,
                           longRect* cell, OpaqueWindowPtr* window, GraphicsPort* port, int, int, int, int labelKind,
                           long percentDecimals, long, long lastPie, long activeChart, long drawnChart,
                           longRect* selection, int* selectionRan, int removeModifier, int extendModifier,
                           ShortXYVectorWithDataPointer* hitList, long* objectNumbers, double smallestTotal,
                           double largestTotal, int sizeMode, PieAxisLineAndFontProperty* settings, int numericFormat,
                           unsigned int decimals, longRect* circleBox, int unicolorOutline, int manualLabels,
                           ShortXYVectorWithDataPointer** manualLabelList, GraphicsPort** portCopy, DFPRect* bounds,
                           Bx_XYOffset_Vector** labelOffsets, long viewObjects);

// ---- triangle (kind 0), square (1) and bar (2) glyphs: one segment per value.
void DrawSimpleGeneralTriangleOrSquarePieOrBarChart(
    const char* title, int drawTitle, long n, char** names, int kind, double* values, ObjectParameters** objects, int,
    int labelKind, long percentDecimals, long lastGlyph, long activeChart, long drawnChart, longRect* selection,
    int* selectionRan, int removeModifier, int extendModifier, ShortXYVectorWithDataPointer* hitList, long* objectNumbers,
    double scaleMinimum, double scaleMaximum, int mode, int, RGBColor* labelFill, RGBColor* colours,
    unsigned short* patternNumbers, unsigned char* patternFlags, int, RGBColor* darkGrey, RGBColor* lightGrey,
    RGBColor* mediumGrey, longRect* rect, GraphicsPort* port, int threeD, double spacing, int scatterGlyph,
    PieAxisLineAndFontProperty* settings, int miniatureAxes, int, int numericFormat, unsigned int decimals,
    RGBColor* selectedColour, longRect* glyphBox, int unicolorOutline);
