#pragma once
// The charts of the scatter family drawn over their chart context: for each, the drawing
// loop's entry (the chart table's screen entry), the screen drawer, the drawer of print,
// pictures and PDF (the table's print entry), or the body the table names as the chart's
// drawer, and the core the drawing calls once the data and axes are made.
//   - the bubble matrix 111: one cell per value of the chart's variable list, coloured from
//     the Z-map palette, each cell in the hit list;
//   - the X-Y scatter 24: one marker per object at its X and Y, with its lines, areas, group
//     hulls, fits, labels, halos and the legend of its object groups. Its core also draws
//     the cells of the matrix scatter (drawing mode 100: the axes only, 200: the axes of a
//     diagonal cell, 1000: the data without the cell's own axes);
//   - the matrix scatter 44: one X-Y scatter cell for every pair of an X variable (the
//     columns) and a Y variable (the rows), with per-variable axis records and the border
//     axes of the active chart kept as click targets;
//   - the mosaic and parquet matrix 94: one cell of tiles per pair of an X and a Y variable
//     (lists 0 and 1), its colour legend, the drag selection over tiles and the tile records
//     (MosaicCellInfo, charts/scatter/MosaicCellInfo.h) that the cell information window
//     shows. Rectangles are long rectangles in device pixels.
#include "charts/common/ChartContext.h"

class AxisPropertyItem;
class DefinedDataArrays;
class GraphicsPort;
class ShortXYVectorWithDataPointer;
struct ObjectParameters;
enum BXFontStyle : int;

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

void NewMatrixScatterEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewMatrixScatter(ChartContext& context);
void NewMatrixScatterPrintOrPict(ChartContext& context);
// 1 drawn; 0 cells too small or no memory; -1 no X or no Y variable with data.
int DrawTheMatrixScatter(ChartContext& context, GraphicsPort* port, const char* fontName, BXFontStyle style,
                         int textSize, long objects, DefinedDataArrays* data, long xCount, long yCount,
                         long* variables);
// One cell of the matrix: its axes (axesPass 1) or its data (0), through the X-Y scatter's core.
void DrawTheBinaryScatterGrapInMatrix(ChartContext& context, longRect cell, int firstColumn, int firstRow,
                                      int lastColumn, int lastRow, double xMin, double xMax, double xStep, double yMin,
                                      double yMax, double yStep, long xVariable, long yVariable, int axesPass,
                                      double xDataMin, double xDataMax, double yDataMin, double yDataMax,
                                      double xPositiveMin, double yPositiveMin);
// The per-variable axis records of a border cell's sides made from the cell's axes when the
// variable has none yet (the made ones returned), and the data's extremes recorded in them.
void CreateRecordsOfTheseAxesIfTheyAreNotAlreadyThere(ChartContext& context, long xVariable, long yVariable,
                                                      int firstColumn, int lastColumn, int lastRow, int firstRow,
                                                      AxisPropertyItem* lowerX, AxisPropertyItem* upperX,
                                                      AxisPropertyItem* leftY, AxisPropertyItem* rightY,
                                                      AxisPropertyItem** madeLeft, AxisPropertyItem** madeRight,
                                                      AxisPropertyItem** madeLower, AxisPropertyItem** madeUpper);
void BeSureTheActualValuesAreRecorded(ChartContext& context, long xVariable, long yVariable, int firstColumn,
                                      int lastColumn, int lastRow, int firstRow, double xDataMin, double xDataMax,
                                      double yDataMin, double yDataMax, double xPositiveMin, double yPositiveMin);
// The titles of the border axes the matrix draws aligned (the pending request of the palette).
void AlignAllDrawnTitlesForMatrixScatter(ChartContext& context, GraphicsPort* port, DefinedDataArrays* data,
                                         long xCount, long yCount, long* variables, long xWithData, long yWithData,
                                         double* xMinima, double* yMinima);
// The border-axis records and the cell's hit list freed.
void DeleteTheStackForAxisRecanglesOfMatrixScatter(viewerrecords::MatrixScatterDrawing& drawing);
// The variable whose cells name the local-marker groups: the chart's name (label) variable,
// else the legend grouping variable a request or a viewer file gave it; -1 for neither.
long VariableNamingTheLocalMarkerGroups(const ChartContext& context);

void NewMatrixMosaicEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewMatrixMosaic(ChartContext& context);
void NewMatrixMosaicPrintOrPict(ChartContext& context);
// 0 when the cells would be too small, else 1.
int DrawTheMosaicCharts(ChartContext& context, long* xList, long nX, long* yList, long nY);
void DrawTheMosaicChart(ChartContext& context, longRect cell, int firstColumn, int firstRow, int lastColumn,
                        int lastRow, long xVariable, long yVariable, int* hit);
// The observed or expected counts of the pair widen the matrix's common colour scale.
void CalculateMinMaxForObservedOrExpectedMosaicService(ChartContext& context, long xVariable, long yVariable);
double GetSelectionProportions(ChartContext& context, const int32_t* objects, long count, int32_t* selected);
// The body the chart table names as the chart's drawer: the chart over the port the pane's
// frame made.
void SetSelectionsForMosaicCell(ChartContext& context, GraphicsPort* port, double left, double bottom, double right,
                                double top, const int32_t* objects, long count);
// A tile record (a MosaicCellInfo) at the tile's pixels on the port; null without memory.
void* CreateCellInfoForMosaic(GraphicsPort* port, double left, double bottom, double right, double top,
                              const char* xName, const char* yName, const char* xCategory, const char* yCategory,
                              double observed, double expected, int32_t selected);
void DrawTheMosaicLegend(ChartContext& context);
// A click on a tile of the screen's last drawing opens its cell information; 1 when one was hit.
int ServiceIfNecessaryTheMosaicChart(ChartContext& context, Point point);

// The body both drawers share once their port exists: the list, its checks and data, the
// port moved onto the chart, the ranges, the hit list and the core.
void DrawTheBubbleMatrixBody(ChartContext& ctx, GraphicsPort* port, ChartOutput output);
