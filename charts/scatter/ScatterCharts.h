#pragma once
// The charts of the scatter family drawn over their chart context: for each, the drawing
// loop's entry (the chart table's screen entry), the screen drawer, the drawer of print,
// pictures and PDF (the table's print entry) and the core both drawers call once the data
// and axes are made.
//   - the bubble matrix 111: one cell per value of the chart's variable list, coloured from
//     the Z-map palette, each cell in the hit list;
//   - the X-Y scatter 24: one marker per object at its X and Y, with its lines, areas, group
//     hulls, fits, labels, halos and the legend of its object groups. Its core also draws
//     the cells of the matrix scatter (drawing mode 100: the axes only, 200: the axes of a
//     diagonal cell, 1000: the data without the cell's own axes).
#include "charts/common/ChartContext.h"

class DefinedDataArrays;
class GraphicsPort;
class ShortXYVectorWithDataPointer;
struct ObjectParameters;
enum BXFontStyle : int;

void NewDrawBubbleMatrixEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewDrawBubbleMatrix(ChartContext& context);
void NewBubbleMatrixPrintOrPict(ChartContext& context);
void DrawTheBubbleMatrixDiagram(ChartContext& context, double** values, double** unused, long variableCount,
                                long objectCount, char** objectNames, ObjectParameters** objects, int32_t* arrayIndex,
                                DefinedDataArrays* data, DefinedDataArrays* unusedData, int axisMode, double xMin,
                                double yMin, double xMax, double yMax, GraphicsPort* port,
                                ShortXYVectorWithDataPointer* hitList, Rect* colourBarRect);

void NewBinaryScatterEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewBinaryScatter(ChartContext& context);
void NewBinaryScatterPrintOrPict(ChartContext& context);
// 1 when it ran (or stopped after the axes), 0 when a clip region could not be made.
int DrawTheBinaryScatter(ChartContext& context, GraphicsPort* port, double xMin, double xMax, double yMin, double yMax,
                         double xStep, double yStep, const char* fontName, BXFontStyle style, int textSize,
                         ObjectParameters** objects, double** arrays, int32_t* arrayIndex, char** names,
                         int drawingMode, ShortXYVectorWithDataPointer* hitList, long count, DefinedDataArrays* data,
                         int recordAxisRectangles);
// The X-Y scatter's group legend at the chart's legend rectangle, drawn through a copy of
// the port: the local-marker groups of `unique` when localMarkers is 1, else the data
// sources; 1 when a legend was drawn (the legend-drawn flag then set). A place moves it to
// another legend rectangle, marker list and order maps.
int DrawTheGroupLegendOfTheScatter(ChartContext& context, GraphicsPort* port, ObjectParameters** unique,
                                   long uniqueCount, int largestMarker, int localMarkers,
                                   const ChartGroupLegendPlace* place = nullptr);
