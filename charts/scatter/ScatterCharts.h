#pragma once
// The charts of the scatter family drawn over their chart context: the bubble matrix 111
// (one cell per value of the chart's variable list, coloured from the Z-map palette, each
// cell in the hit list): the drawing loop's entry (the chart table's screen entry), the
// screen drawer, the drawer of print, pictures and PDF (the table's print entry) and the
// core both drawers call once the data and axes are made.
#include "charts/common/ChartContext.h"

class DefinedDataArrays;
class GraphicsPort;
class ShortXYVectorWithDataPointer;
struct ObjectParameters;

void NewDrawBubbleMatrixEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
void NewDrawBubbleMatrix(ChartContext& context);
void NewBubbleMatrixPrintOrPict(ChartContext& context);
void DrawTheBubbleMatrixDiagram(ChartContext& context, double** values, double** unused, long variableCount,
                                long objectCount, char** objectNames, ObjectParameters** objects, int32_t* arrayIndex,
                                DefinedDataArrays* data, DefinedDataArrays* unusedData, int axisMode, double xMin,
                                double yMin, double xMax, double yMax, GraphicsPort* port,
                                ShortXYVectorWithDataPointer* hitList, Rect* colourBarRect);
