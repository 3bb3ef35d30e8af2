#pragma once
// The charts of two series sets in one pane, each against its own axis pair: the first set
// against the lower X and left Y axes, the second against a right Y axis (Double Y), an
// upper X axis (Double X, sorted along Y) or both (Double X-Y, each set with its own sort
// variable). Line types (37, 38, 52, 53) and scatter types (35, 36, 56, 57) differ only by
// the rows of one table; one pass draws them all, on screen and in print, over the chart's
// context.
#include "charts/common/SeriesChartPasses.h"

#include <cstdint>

class AxisProperty;
struct ChartContext;
class DefinedDataArrays;
class GraphicsPort;
enum class ChartOutput;
enum WhichAxisAreWeGoingToDraw : int;

enum class DoubleAxisLayout { DoubleY, DoubleX, DoubleXY };

struct DoubleAxisType {
    int32_t id;
    bool horizontal;           // the sort variable runs along X
    DoubleAxisLayout layout;
    bool line;                 // the line tables; else the scatter tables
};

// The row of a chart id, or null for an id that is not one of the eight.
const DoubleAxisType* DoubleAxisTypeOf(int32_t id);

// The sides of the second axis pair: (lower X, right Y), (upper X, left Y) or (upper X, right Y).
WhichAxisAreWeGoingToDraw DoubleAxisSecondX(const DoubleAxisType& t);
WhichAxisAreWeGoingToDraw DoubleAxisSecondY(const DoubleAxisType& t);

// A range of one axis before and after rounding: the data's extremes (skipping the
// undefined value, unset bounds and values that are not finite), the rounded range and the
// logarithmic range (the undefined value where no positive value was seen).
struct DoubleAxisRange {
    double actualMin = 0, actualMax = 0;
    double min = 0, max = 1, step = 0.1;
    double logMin = 0, logMax = 0;
    double positive = 0;
};
// The common range of arrays [first, first + count) of one or two sets, rounded by the
// automatic axis (a tenth of the span without it).
DoubleAxisRange DoubleAxisRangeOver(DefinedDataArrays* a, long aFirst, long aCount, DefinedDataArrays* b = nullptr,
                                    long bFirst = 0, long bCount = 0);

// The ranges of both pairs after the axis service: first pair X and Y, second pair X and Y.
struct DoubleAxisRanges {
    double x1Min = 0, x1Max = 1, x1Step = 0.1, y1Min = 0, y1Max = 1, y1Step = 0.1;
    double x2Min = 0, x2Max = 1, x2Step = 0.1, y2Min = 0, y2Max = 1, y2Step = 0.1;
    int axisMade = 0;
};
// Asks the viewer for the chart's axis property with both pairs' ranges, reads the second
// pair back and, for the active chart on screen, records the data extremes of both pairs.
void ObtainTheDoubleAxisRanges(ChartContext& context, const DoubleAxisType& t, DefinedDataArrays* first, long n1,
                               DefinedDataArrays* second, long n2, DoubleAxisRanges* out);

// World (with the chart's margins) and, with an axis property, the coordinate system of
// one axis pair.
void MakeAxisPairCurrent(ChartContext& context, GraphicsPort* port, AxisProperty* axes, double xMin, double xMax,
                         double yMin, double yMax, WhichAxisAreWeGoingToDraw xSide, WhichAxisAreWeGoingToDraw ySide);

// Points where a pass can be made to fail, as a lack of memory would; for tests: the print
// port, the arrays of variable numbers, the second set's data arrays (the first set's are
// built), the hit list, the name arrays.
enum class DoubleAxisFailure { None, HitList, Names, PrintPort, VariableNumbers, DataArrays };
void SetDoubleAxisFailureForTesting(DoubleAxisFailure failure);

// The whole pass of one type through the port the context's frame made, for its output.
void DrawTheDoubleAxisChart(ChartContext& context, GraphicsPort* port, const DoubleAxisType& t);
