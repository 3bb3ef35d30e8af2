/*
 * Answers from the chart type number alone, through one switch that reads no chart or palette
 * state.
 */
#include "viewer/selection/SecondLegend.h"

#include "viewer/records/ChartTypeTable.h"

int ChartTypeHasSecondLegend(long chartType)
{
    switch (chartType) {
    case bxBinarySeriesHorizontalDoubleY:
    case bxBinarySeriesVerticalDoubleX:
    case bxHorizontalLineDiaDoubleY:
    case bxVerticalLineDiaDoubleX:
    case bxHorizontalLineDiaDoubleYDoubleX:
    case bxVerticalLineDiaDoubleXDoubleY:
    case bxBinarySeriesHorizontalDoubleYDoubleX:
    case bxBinarySeriesVerticalDoubleXDoubleY:
    case bxBarLineCombinationCat_Y_Value_X_Cat_ID:
    case bxBarLineCombinationCat_X_Value_Y_Cat_ID:
    case bxAreaLineCombinationCat_Y_Value_X_Cat_ID:
    case bxAreaLineCombinationCat_X_Value_Y_Cat_ID:
    case bxLineCat_2Y_Val_X_Cat_Line_ID:
    case bxLineCat_2X_Val_Y_Cat_Line_ID: return 1;
    // Unlisted and unknown numbers count as having no second legend, so a new chart type that
    // draws one needs its own label above.
    default:
        return 0;
    }
}
