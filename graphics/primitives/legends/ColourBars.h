#pragma once
// Colour-bar legends: a bar of the chart's 256 colours (entry 0 at the low end) with a frame,
// a title and value labels, vertical or horizontal. Labels are automatic (five values from
// the value table, one at the high end when both ends hold the same value), manual (at the levels the user typed), ranges (from a start by a step
// to an end) or, without a value table, the step numbers 0 to 250. The legend of kind ±4
// is a grid of range boxes instead of a bar (the version-2 legend). Beside them the range
// colours shared by colour-coded charts, the value range of a colour or bubble legend, and
// a diverging 256-colour table.
//
// A chart measures the legend, places the box, gives the port the box as its dimensions
// and draws with the same records. The drawers write into the legend record: the values
// at the bar's ends and the title they are given. The number format raised to keep
// neighbouring labels apart stays in force after the call. A length factor outside 0.2
// to 4 is taken as the nearest of the two (1 when it is not a number).
#include "foundation/records/RectangleRecords.h"
#include "graphics/primitives/records/LegendRecords.h"
#include "platform/core/MacTypes.h"

struct OpaqueWindowPtr;
class GraphicsPort;

// ---- measures (pixels)
long GetColorBarHeaderWidth(longRect* rect, OpaqueWindowPtr* window, GraphicsPort* port, const char* title,
                            double* values, unsigned char* flags, ViewerColorLegendProperty* record,
                            ViewerColorLegendPropertyExtrasForVersion2* extras);
long GetColorBarHeaderHeight(const char* title, longRect* rect, OpaqueWindowPtr* window, GraphicsPort* port,
                             ViewerColorLegendProperty* record, ViewerColorLegendPropertyExtrasForVersion2* extras);
long GetColorBarHeaderWidthForHorizontal(longRect* rect, OpaqueWindowPtr* window, GraphicsPort* port, const char* title,
                                         double* values, unsigned char* flags, ViewerColorLegendProperty* record,
                                         ViewerColorLegendPropertyExtrasForVersion2* extras);
long GetColorBarHeaderHeightForHorizontal(longRect* rect, OpaqueWindowPtr* window, GraphicsPort* port,
                                          ViewerColorLegendProperty* record, ViewerColorLegendPropertyExtrasForVersion2* extras);

// ---- drawers. The image flag paints the 256 steps on a Quartz port as one image (any
// non-zero value) or as 256 rectangles (0); 100 also places manual levels on a logarithmic
// ramp by their colour index. The bar's rectangle is written to barRect.
void DrawColorBarHeader(const char* title, double* values, unsigned char* flags, RGBColor* colours, longRect* rect,
                        OpaqueWindowPtr* window, GraphicsPort* port, Rect* barRect, ViewerColorLegendProperty* record,
                        int imageFlag, ViewerColorLegendPropertyExtrasForVersion2* extras);
void DrawColorBarHeaderHorizontal(const char* title, double* values, unsigned char* flags, RGBColor* colours, longRect* rect,
                                  OpaqueWindowPtr* window, GraphicsPort* port, Rect* barRect,
                                  ViewerColorLegendProperty* record, int imageFlag,
                                  ViewerColorLegendPropertyExtrasForVersion2* extras);
// 1 when manual levels were drawn, 0 when none could be (nothing drawn).
int DrawColorBarHeaderManual(GraphicsPort* port, OpaqueWindowPtr* window, longRect* rect, RGBColor* colours, Rect* barRect,
                             ViewerColorLegendProperty* record, int imageFlag,
                             ViewerColorLegendPropertyExtrasForVersion2* extras);
int DrawColorBarHeaderManualHorizontal(GraphicsPort* port, OpaqueWindowPtr* window, longRect* rect, RGBColor* colours,
                                       Rect* barRect, ViewerColorLegendProperty* record, int imageFlag,
                                       ViewerColorLegendPropertyExtrasForVersion2* extras);

// ---- the version-2 legend (kind ±4): one labelled box per range from the extras' class
// start by the class width up to the data maximum, in columns.
long GetColorBarHeaderWidthVersion2(longRect* rect, OpaqueWindowPtr* window, GraphicsPort* port, const char* title,
                                    double* values, unsigned char* flags, ViewerColorLegendProperty* record,
                                    ViewerColorLegendPropertyExtrasForVersion2* extras);
long GetColorBarHeaderHeightVersion2(const char* title, longRect* rect, OpaqueWindowPtr* window, GraphicsPort* port,
                                     ViewerColorLegendProperty* record, ViewerColorLegendPropertyExtrasForVersion2* extras);
long GetColorBarHeaderWidthVersion2ForHorizontal(longRect* rect, OpaqueWindowPtr* window, GraphicsPort* port,
                                                 const char* title, double* values, unsigned char* flags,
                                                 ViewerColorLegendProperty* record,
                                                 ViewerColorLegendPropertyExtrasForVersion2* extras);
long GetColorBarHeaderHeightVersion2ForHorizontal(const char* title, longRect* rect, OpaqueWindowPtr* window,
                                                  GraphicsPort* port, ViewerColorLegendProperty* record,
                                                  ViewerColorLegendPropertyExtrasForVersion2* extras);
void DrawColorBarHeaderForVersion2(const char* title, double* values, unsigned char* flags, RGBColor* colours, longRect* rect,
                                   OpaqueWindowPtr* window, GraphicsPort* port, Rect* clipRect,
                                   ViewerColorLegendProperty* record, int keepOpacity,
                                   ViewerColorLegendPropertyExtrasForVersion2* extras);
void DrawColorBarHeaderHorizontalForVersion2(const char* title, double* values, unsigned char* flags, RGBColor* colours,
                                             longRect* rect, OpaqueWindowPtr* window, GraphicsPort* port, Rect* clipRect,
                                             ViewerColorLegendProperty* record, int keepOpacity,
                                             ViewerColorLegendPropertyExtrasForVersion2* extras);

// ---- value ranges of legends: 1 when both a minimum and a maximum were found (they start
// at the "not set" markers). The colour form reads the ranges kind's range and the manual
// kind's levels; the bubble form reads the bubble record's values whatever its kind.
int GetMinMaxAndLegendTypeOfViewerColorLegendProperty(ViewerColorLegendProperty* record,
                                                      ViewerColorLegendPropertyExtrasForVersion2* extras, double* minimum,
                                                      double* maximum, int* kind, int* logarithmic);
int GetMinMaxAndLegendTypeOfViewerBubbleLegendProperty(ViewerBubbleLegendProperty* record, double* minimum, double* maximum,
                                                       int* kind);

// ---- range colours
// The colour index (0 to 255) at the centre of range i of n equal slices of the 256
// colours; n of 1 or less gives 0, n above 255 gives i modulo 256.
int RecodeIndexForRangeColors(long i, long n);
// The same for the range a fraction 0 to 1 falls in (a negative fraction or one that is
// not a number gives 0).
int RecodeFractionalIndexForRangeColorsBase(double fraction, long n);
// The smallest j from 0 with start + j step >= end, when below 100; else 0.
int GetNumRanges(double start, double step, double end);
// 256 colours from the low colour at half lightness through white (entries 127 and 128)
// to the high colour at half lightness.
void MakeColorTableSymmetricFromTheseColors(RGBColor* table, const RGBColor* low, const RGBColor* high);
