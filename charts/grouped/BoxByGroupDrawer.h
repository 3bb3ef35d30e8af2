#pragma once
// The grouped box core over the chart context: one summary figure per cell of split arrays,
// for the clustered box chart 84 and the box chart by two split groups 135.
#include "charts/common/ChartContext.h"
#include "charts/distribution/BoxFigures.h"

#include <vector>

enum BXFontStyle : int;

// Whether the core draws each row's value as a point ("Type:" value `type`, the points
// check box `pointsChecked`): only then does it read the rows behind the cells' values.
// Every figure reads each cell's values alone, in row order, which a packed split holds.
inline bool BoxByGroupDrawsTheRows(int type, bool pointsChecked)
{
    const int form = BoxChartFormOfType(type);
    return pointsChecked && (form == 1 || form == 2 || form == 11);
}

// Which of a cell's values the core reads besides its summary ("Type:" value `type`, the
// mean marker's check box `meanMarker`): all of them for the percentile outline and the mean
// marker, none for any other figure (its outliers walk the cell's rows in row order).
inline BoxValuesKept TheValuesTheGroupedCellsRead(int type, bool meanMarker)
{
    const int form = BoxChartFormOfType(type);
    if (form == 2 && type == 3) return BoxValuesKept::All;
    if (meanMarker && (form == 1 || form == 2 || form == 4)) return BoxValuesKept::All;
    return BoxValuesKept::None;
}

// Draws the split columns: 1 when drawn, 0 when the arrays have no group or memory runs
// out; singleVariable is 1 for at most one selected variable; lineForm, the category
// line's places on X: 0 each cell, 1 each category, 2 each group; `cells` holds each split
// column's values and statistics as BoxColumnValuesOf makes them from `values`. Without
// the rows' points (BoxByGroupDrawsTheRows) the split may be a packed one: `values` then
// runs over its largest cell's count and the rows are not read.
int DrawTheBoxWhiskerByGroupEtc(ChartContext& context, GraphicsPort* port, double xMin, double xMax, double yMin,
                                double yMax, double xStep, double yStep, const char* font, BXFontStyle style,
                                int size, AxisProperty* axes, ObjectParameters** objects, double** values,
                                int32_t* objectRows, char** objectNames, int axisMode,
                                ShortXYVectorWithDataPointer* hits, long objectCount, DefinedDataArrays* splitArrays,
                                long* variableIds, int singleVariable, long variableCount, int lineForm,
                                const std::vector<BoxColumnValues>& cells);
