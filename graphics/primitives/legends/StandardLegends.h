#pragma once
// Standard legends: a box beside a chart listing its items one below the other, each row a
// small sample (a swatch, a line, a marker or nothing) and the item's name. Each kind has a
// measuring operation (…PreProcess: box width, height and item height for the names in a
// font) and a drawing operation; the viewer finds the row under a click with the hit
// tests and the item height the measure returned.
//
// All positions are device pixels of the port: the chart gives the port the box as its
// dimensions, and the drawers set the world to the box with y growing downwards. Rows:
// with a = the ascent of "A" in the legend font, item height h = a + 4 (marker kinds
// trunc(a + 4 + marker size / 1.2), cluster variables a), margin m = trunc(h / 2), gap
// g = trunc(0.4 h); row i spans from box top + m + i (h + g) down h pixels; the swatch is
// the h-square at box left + m; the name starts at swatch right + 1.5 g on the baseline
// row bottom - 0.1 h. Row positions are 16-bit and saturate; most kinds stop after a row
// whose top passed 32000, the others once rows leave the 16-bit range.
//
// Colour, pattern and per-item byte arrays are indexed by item number modulo 256, those
// of the data-source and local-marker kinds by the item number. A row order list has 256
// entries, entry i naming the item shown in row i. Arguments described as ignored are
// kept because every caller passes them.
#include "foundation/records/ObjectParameters.h"
#include "foundation/records/RectangleRecords.h"
#include "foundation/text/LabelTextCodes.h"
#include "graphics/primitives/records/LegendRecords.h"
#include "platform/core/MacTypes.h"

struct OpaqueWindowPtr;
class GraphicsPort;
class SearchableBxNamedObjectList;

// ---- measuring: box width, box height and item height. The two plain longs are ignored.
void DrawPieHistHeaderPreProcess(long count, char** names, long* width, long* height, long, long, const char* font,
                                 BXFontStyle style, int size, longRect* rect, OpaqueWindowPtr* window, GraphicsPort* port,
                                 long* itemHeight);
// Two rows beyond the count: the total row and the footnote row.
void DrawPieHistHeaderPreProcessForWindRoseFreq(long count, char** names, long* width, long* height, long, long,
                                                const char* font, BXFontStyle style, int size, longRect* rect,
                                                OpaqueWindowPtr* window, GraphicsPort* port, long* itemHeight);
void DrawStructContourHeaderPreProcess(long count, double levelStep, long* width, long* height, long, long, const char* font,
                                       BXFontStyle style, int size, longRect* rect, OpaqueWindowPtr* window,
                                       GraphicsPort* port, long* itemHeight);
void DrawThematicUniqueFillLegendPreProcess(long count, SearchableBxNamedObjectList* names, long* width, long* height, long,
                                            long, const char* font, BXFontStyle style, int size, longRect* rect,
                                            OpaqueWindowPtr* window, GraphicsPort* port, long* itemHeight);
void DrawLineDiagramHeaderPreProcess(long count, int anyLine, int markerSize, char** names, long* width, long* height, long,
                                     long, const char* font, BXFontStyle style, int size, longRect* rect,
                                     OpaqueWindowPtr* window, GraphicsPort* port, long* itemHeight);
void DrawClusterVariablesHeaderPreProcess(long count, char** names, long* width, long* height, long, long, const char* font,
                                          BXFontStyle style, int size, longRect* rect, OpaqueWindowPtr* window,
                                          GraphicsPort* port, long* itemHeight);
void DataSourceOriginNameAndSymbolPreProcess(SearchableBxNamedObjectList* names, long* width, long* height, long, long,
                                             const char* font, BXFontStyle style, int size, longRect* rect,
                                             OpaqueWindowPtr* window, GraphicsPort* port, long* itemHeight, int markerSize);
// A count above the number of names is logged ("@k89ggt5 q") and taken as that number.
void LocalMarkerLegendPreProcess(SearchableBxNamedObjectList* names, long count, int markerSize, long* width, long* height,
                                 long, long, const char* font, BXFontStyle style, int size, longRect* rect,
                                 OpaqueWindowPtr* window, GraphicsPort* port, long* itemHeight);

// ---- drawing, each into the box of the legend record's look.
// Swatches of item colours or patterns (pattern flags may be null; noPattern 1 ignores
// them), outlined in the outline colour unless the record skips item outlines.
void DrawPieHistHeader(long count, char** names, RGBColor* colours, unsigned short* patternNumbers,
                       unsigned char* patternFlags, RGBColor* outline, long ignored, longRect* rect, OpaqueWindowPtr* window,
                       GraphicsPort* port, ViewerStandardLegendProperty* record, int noPattern);
// As the pie kind, row 0 an empty swatch; swatches always outlined in the frame colour.
void DrawPieHistHeaderPlainWindRose(long count, char** names, RGBColor* colours, unsigned short* patternNumbers,
                                    unsigned char* patternFlags, RGBColor* finalColour, long ignored, longRect* rect,
                                    OpaqueWindowPtr* window, GraphicsPort* port, ViewerStandardLegendProperty* record,
                                    int noPattern);
// Row 0 a heading (name 0), swatch rows 1 to count - 2, then "N = " and the total count,
// then the footnote when there is one.
void DrawPieHistHeaderForWindRoseFrequency(long count, char** names, const char* footnote, RGBColor* colours,
                                           unsigned short* patternNumbers, unsigned char* patternFlags, RGBColor* finalColour,
                                           long ignored, longRect* rect, OpaqueWindowPtr* window, GraphicsPort* port,
                                           ViewerStandardLegendProperty* record, int noPattern, long totalCount);
// Swatch colours with their saturation reduced by each item's transparency percentage.
void DrawPieHistHeaderFor3DHistTransp(long count, char** names, RGBColor* colours, unsigned short* patternNumbers,
                                      unsigned char* patternFlags, RGBColor* outline, long ignored, longRect* rect,
                                      OpaqueWindowPtr* window, GraphicsPort* port, ViewerStandardLegendProperty* record,
                                      int noPattern, unsigned char* transparencies);
// Swatches filled only where the fill is shown, outlined in each item's outline colour.
void DrawBoxAndWiskerHeader(long count, char** names, RGBColor* fillColours, unsigned short* patternNumbers,
                            unsigned char* patternFlags, unsigned char* fillShown, RGBColor* finalColour,
                            RGBColor* outlineColours, long ignored, longRect* rect, OpaqueWindowPtr* window,
                            GraphicsPort* port, ViewerStandardLegendProperty* record, int noPattern);
// Rows named "i × step + 1 %", swatches drawn with the fill opacity at the line opacity.
void DrawContourStructHeader(long count, double levelStep, RGBColor* colours, RGBColor* outline, long ignored, longRect* rect,
                             OpaqueWindowPtr* window, GraphicsPort* port, ViewerStandardLegendProperty* record);
// Row i shows list position order[i]; nothing at all is drawn without an order list.
void DrawThematicUniqueFillLegend(long count, SearchableBxNamedObjectList* names, RGBColor** colours, void* ignored1,
                                  void* ignored2, unsigned char* order, RGBColor* outline, longRect* rect,
                                  OpaqueWindowPtr* window, GraphicsPort* port, ViewerStandardLegendProperty* record,
                                  int ignored);
// Line samples 4h long (dash patterns of line types 1 to 24, 25 no line) with optional
// markers; naming mode 1000 names row i by name i, any other by the item shown.
void DrawLineDiagramHeader(long count, int anyLine, int markerSize, char** names, RGBColor* lineColours, int boxMode,
                           RGBColor* finalColour, long ignored, unsigned char* lineThicknesses, unsigned char* lineTypes,
                           unsigned char* markerShown, RGBColor* markerColours, short* markerNumbers, signed char* markerSizes,
                           longRect* rect, OpaqueWindowPtr* window, GraphicsPort* port, ViewerStandardLegendProperty* record,
                           int namingMode, unsigned char* order);
// Names only, item height a.
void DrawClusterVariableHeader(long count, char** names, longRect* rect, OpaqueWindowPtr* window, GraphicsPort* port,
                               RGBColor* finalColour, ViewerStandardLegendProperty* record);
// One row per data source: a coloured square sized by the source's marker size.
void DrawDataSourceOriginNameAndColorsOnly(SearchableBxNamedObjectList* names, RGBColor* colours, void* ignored,
                                           short* markerSizes, int markerSize, long ignored2, RGBColor* finalColour,
                                           longRect* rect, OpaqueWindowPtr* window, GraphicsPort* port,
                                           ViewerStandardLegendProperty* record, int ignored3, unsigned char* order);
// One row per data source: its marker, and its file name without the worksheet ending.
void DrawDataSourceOriginNameAndSymbol(SearchableBxNamedObjectList* names, RGBColor* markerColours,
                                       unsigned short* markerNumbers, short* markerSizes, int markerSize, long ignored,
                                       RGBColor* finalColour, longRect* rect, OpaqueWindowPtr* window, GraphicsPort* port,
                                       ViewerStandardLegendProperty* record, int ignored2, unsigned char* order);
// One row per local marker group (null groups take no row): its marker.
void DrawLocalMarkerGroupNameAndSymbol(SearchableBxNamedObjectList* names, ObjectParameters** groups, long count,
                                       int markerSize, long ignored, RGBColor* finalColour, longRect* rect,
                                       OpaqueWindowPtr* window, GraphicsPort* port, ViewerStandardLegendProperty* record,
                                       int ignored2, unsigned char* order);
// The same with a line sample of the group's colour (line thickness above 0) or a square.
void DrawLocalMarkerGroupNameAndColorOnly(SearchableBxNamedObjectList* names, ObjectParameters** groups, long count,
                                          int markerSize, int lineThickness, RGBColor* outline, longRect* rect,
                                          OpaqueWindowPtr* window, GraphicsPort* port, ViewerStandardLegendProperty* record,
                                          int ignored, unsigned char* order);

// ---- hit tests: 1 and the row whose sample area (2h, h or the line diagram's 4h or 2h
// wide) holds the point, else 0 and -1. Left and top edges belong to a row, right and
// bottom edges to the next pixel.
int IsPointInsideALegendItem(Point point, long count, longRect* rect, long* row, long itemHeight);
int IsPointInsideALegendItemExact(Point point, long count, longRect* rect, long* row, long itemHeight);
int IsPointInsideALegendItemOfALineDiagram(Point point, long count, longRect* rect, long* row, long itemHeight, int anyLine);
// On a hit in a row's name area: a new[] array of count rectangles (each row's name area,
// its top 2 pixels down; the caller frees it) and the row; else null and -1. A name area
// of no width becomes a strip 4 pixels wide at the box's right margin.
Rect* IsPointInsideALegendTextItemReturnAllRects(Point point, long count, longRect* rect, long* row, long itemHeight);
Rect* IsPointInsideALegendTextItemOfALineDiagramReturnAllRects(Point point, long count, longRect* rect, long* row,
                                                               long itemHeight, int anyLine);

// A 256-entry order list is usable when each of 0 .. n - 1 occurs among its first n
// entries (n from 1 to 255); otherwise it becomes 0, 1, ..., 255.
void EnshureThisPointerListCanBeUsed(unsigned char* order, long n);

// The data-source name as drawn: a trailing ".ws", else ".qws" or ".tws" (any letter case)
// removed, tested on the length before removal. Null for names of 2000 bytes or more.
const char* CleanDataSourceName(const char* name, char* out, size_t size);
