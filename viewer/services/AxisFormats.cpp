// Variable formats on axes: each axis of a two-dimensional chart labels its values in the
// format of the variable plotted along it (decimals, a classic or extended date, a time).
// The chart type decides which selection slot (X, Y, Z, W: the loaded chart's four picks)
// each axis shows; -1 means the axis shows no variable and labels plain numbers with two
// decimals.
#include "viewer/core/ViewerDrawingLoop.h"

#include "app/application/ApplicationDates.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/LabelFormat.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "viewer/records/ChartTypeTable.h"

namespace {
// Which slot an axis shows: X, Y, Z, W, X + 1 (the variable after X), or none.
enum Slot { kNone, kX, kY, kZ, kW, kXNext };

// Field order matters: the braced lists in SlotsOfChart fill it by position as lower X, left Y,
// upper X, right Y. {kZ, kX, kZ, kY} therefore puts slot Z on both X axes, X on the left and Y on
// the right.
struct AxisSlots {
    Slot lowerX, leftY, upperX, rightY;
};

// Picks the slots by chart type alone, except for bxQCChartFamilyChartID, the one type for which
// popup0 counts. A type without a case of its own gets slot X on both X axes and slot Y on both Y
// axes, so a new chart type needs a case only when it differs from that.
AxisSlots SlotsOfChart(int chartType, int popup0)
{
    switch (chartType) {
    case bxHorizontalLineID:
    case bxXValueHistID:
    case bxBarAreaLineCat_Y_Value_X_Cat_ID:
    case bxBinarySeriesHorisontal:
    case bxKaplanMeyer:
    case bxHorizontalHighLowCategoryChartID:
    case bxLineCat_Y_Val_X_Cat_ScatterSeries_ID:
    case bxLineCat_Y_Val_X_Cat_Line_ID: return {kY, kX, kY, kX};
    case bxUnivariateHistHorisontalID:
    case bxBoxAndWhisker:
    case bxUnivariateCategoricalHistverticalID:
    case bxProbabilityChartID:
    case bxBoxAndWhiskerByGroup:
    case bx_2Way_Split_BW_BarEtc_Diagram: return {kNone, kX, kNone, kX};
    case bxUnivariateHistverticalID:
    case bxFullKaplanMeyer:
    case bxUnivariateCategoricalHistHorisontalID: return {kX, kNone, kX, kNone};
    case bxContourMapID: return {kX, kX, kX, kX};
    case bxContourMapID_Thematic: return {kY, kY, kY, kY};
    case bxHierClusterID:
    case bxGeochemicalSpider: return {kNone, kNone, kNone, kNone};
    // Two Y scales over a common X: the first two picks go to the left and right axes, and the
    // third pick is the variable both X axes share. The double X cases below mirror this.
    case bxBinarySeriesHorizontalDoubleY:
    case bxHorizontalLineDiaDoubleY:
    case bxBarLineCombinationCat_Y_Value_X_Cat_ID:
    case bxAreaLineCombinationCat_Y_Value_X_Cat_ID:
    case bxLineCat_2Y_Val_X_Cat_Line_ID: return {kZ, kX, kZ, kY};
    case bxBinarySeriesVerticalDoubleX:
    case bxVerticalLineDiaDoubleX:
    case bxBarLineCombinationCat_X_Value_Y_Cat_ID:
    case bxAreaLineCombinationCat_X_Value_Y_Cat_ID:
    case bxLineCat_2X_Val_Y_Cat_Line_ID: return {kX, kZ, kY, kZ};
    // With both directions doubled no axis shares a variable, so all four picks are in use.
    case bxHorizontalLineDiaDoubleYDoubleX:
    case bxBinarySeriesHorizontalDoubleYDoubleX: return {kZ, kX, kW, kY};
    case bxVerticalLineDiaDoubleXDoubleY:
    case bxBinarySeriesVerticalDoubleXDoubleY: return {kX, kZ, kY, kW};
    // Paired charts hold their second variable in no slot of its own; it is the one that follows
    // the first pick in the view.
    case bxHorizontalPairedLine:
    case bxVerticalHighLowChartID: return {kXNext, kX, kXNext, kX};
    case bxVerticalPairedLine:
    case bxHorizontalHighLowChartID: return {kX, kXNext, kX, kXNext};
    case bxTheBlandAltmanScatterID: return {kNone, kX, kNone, kNone};
    case bxQCChartFamilyChartID:
        if (popup0 == 8 || popup0 == 10) return {kX, kNone, kX, kNone};
        return {kX, kX, kX, kX};
    case bx_3_Way_MeanBarChart: return {kY, kX, kY, kY};
    default: return {kX, kY, kX, kY};
    }
}

// The format of one variable of the view (FormatOfVariableDescription); -1 is none.
void FormatOfVariable(BXVirtualDataBase* view, long variable, VariableFormatRec* format,
                      AxisPropertyItem* first, AxisPropertyItem* second, int onlyIncompatible)
{
    VariableDescription* d = (view && variable != -1) ? view->GetVariableDescriptionForTableWindow(variable) : nullptr;
    FormatOfVariableDescription(d, format, first, second, onlyIncompatible);
}

// Turns a slot into a variable index of the view. The result is -1 both for an axis without a
// variable and for a slot whose pick is empty, so callers test one value only.
long VariableOfSlot(const TheViewersSwapSpace& chart, Slot slot)
{
    switch (slot) {
    case kX: return chart.picks[0];
    case kY: return chart.picks[1];
    case kZ: return chart.picks[2];
    case kW: return chart.picks[3];
    // The test keeps an empty pick empty: -1 + 1 would be 0, which the callers take for a variable
    // because only -1 means none. A first pick of 4 gives 5.
    case kXNext: return chart.picks[0] == -1 ? -1 : chart.picks[0] + 1;
    case kNone: break;
    }
    return -1;
}

// Adjusts an axis minimum to the variable's extended date format. The value comes back unchanged
// unless the variable is a date in such a format with a non-empty custom format string, and the
// application's dates object exists.
double PolishedMinimum(BXVirtualDataBase* view, long variable, double minimum)
{
    VariableDescription* d = (view && variable != -1) ? view->GetVariableDescriptionForTableWindow(variable) : nullptr;
    if (!d || d->GetVariableMainTypeAsPositionInMenuList() != kMenuDate || !TheApplicationDates()) return minimum;
    // Filled in by IsDateNewDateTimeFormat and handed on to the polishing call, so that test has
    // to run first.
    int number = 0;
    if (!d->IsDateNewDateTimeFormat(&number)) return minimum;
    char* custom = d->GetPointerToExtendedDateCustomFormatString();
    if (!custom || !custom[0]) return minimum;
    return TheApplicationDates()->PolishBitPatternAccordingToFormatState(minimum, number, custom);
}
} // namespace

// Gives the view's variable index for each axis of the loaded chart, or -1. A caller may pass null
// for an axis it doesn't need.
void ViewerDrawingLoop::MapAxisMembersToVariableIndices(long* lowerX, long* leftY, long* upperX, long* rightY)
{
    // The pop-up is read for the control charts only; other types pass 0, which their cases
    // ignore.
    const AxisSlots s =
        SlotsOfChart(chart.chartType, chart.chartType == bxQCChartFamilyChartID ? GetPallettesPopupMenuValue(0) : 0);
    if (lowerX) *lowerX = VariableOfSlot(chart, s.lowerX);
    if (leftY) *leftY = VariableOfSlot(chart, s.leftY);
    if (upperX) *upperX = VariableOfSlot(chart, s.upperX);
    if (rightY) *rightY = VariableOfSlot(chart, s.rightY);
}

// Formats the four axes from the loaded chart's own picks. onlyIncompatible is used twice: in
// working out each format, and in choosing the setter at the end.
void ViewerDrawingLoop::InstallVariableFormatsInBinaryAxis(AxisProperty* axes, int onlyIncompatible)
{
    if (!axes) return;
    long v[4];
    MapAxisMembersToVariableIndices(&v[0], &v[1], &v[2], &v[3]);
    // Same order as v, since the loop pairs variable, item and format by index.
    AxisPropertyItem* items[4] = {axes->GetLowerXAxis(), axes->GetLeftYAxis(), axes->GetUpperXAxis(),
                                  axes->GetRightYAxis()};
    VariableFormatRec f[4];
    for (int i = 0; i < 4; ++i) FormatOfVariable(chart.dataView, v[i], &f[i], items[i], nullptr, onlyIncompatible);
    // These axes get the plain number kind whatever their variable's format is. It comes after the
    // loop so that the formats gathered there can't replace it.
    if (chart.chartType == bxUnivariateHistHorisontalID || chart.chartType == bxDotPlotDiagram) f[0].kind = kMenuNumber;
    if (chart.chartType == bxUnivariateHistverticalID) f[1].kind = kMenuNumber;
    if (onlyIncompatible == 0)
        axes->SetVariableFormatForXAndY(&f[0], &f[1], &f[2], &f[3]);
    else
        axes->SetVariableFormatForXAndYOnlyIfIncompatible(&f[0], &f[1], &f[2], &f[3]);
}

// For callers that name the two variables themselves, so the chart type's slots play no part. One
// format serves both axes of a direction, which is why the lower and upper (or left and right)
// items go in together.
int ViewerDrawingLoop::InstallVariableFormatsInBinaryAxis(AxisProperty* axes, long xVariable, long yVariable)
{
    if (!axes) return static_cast<int>(xVariable);
    VariableFormatRec x, y;
    FormatOfVariable(chart.dataView, xVariable, &x, axes->GetLowerXAxis(), axes->GetUpperXAxis(), 0);
    FormatOfVariable(chart.dataView, yVariable, &y, axes->GetLeftYAxis(), axes->GetRightYAxis(), 0);
    if (chart.chartType == bxUnivariateHistHorisontalID || chart.chartType == bxDotPlotDiagram) x.kind = kMenuNumber;
    if (chart.chartType == bxUnivariateHistverticalID) y.kind = kMenuNumber;
    axes->SetVariableFormatForXAndY(&x, &y);
    // Taken after the override above, so bxUnivariateHistverticalID returns kMenuNumber whatever
    // yVariable is.
    return y.kind;
}

// Changes the minimums in place, each by the format of the variable on its axis; a null pointer
// skips that axis.
void ViewerDrawingLoop::PolishMinValuesIfExtendedDateFormat(double* lowerXMin, double* upperXMin,
                                                                  double* leftYMin, double* rightYMin)
{
    long v[4];
    MapAxisMembersToVariableIndices(&v[0], &v[1], &v[2], &v[3]);
    // The parameters come as lower X, upper X, left Y, right Y, but v holds left Y second and
    // upper X third. Listing the pointers in v's order keeps each minimum with its own variable.
    double* m[4] = {lowerXMin, leftYMin, upperXMin, rightYMin};
    for (int i = 0; i < 4; ++i)
        if (m[i]) *m[i] = PolishedMinimum(chart.dataView, v[i], *m[i]);
}

// The same for one minimum per direction, with the variables given by the caller; -1 leaves its
// minimum as it is.
void ViewerDrawingLoop::PolishMinValuesIfExtendedDateFormat(double* xMin, double* yMin, long xVariable,
                                                                  long yVariable)
{
    if (xMin) *xMin = PolishedMinimum(chart.dataView, xVariable, *xMin);
    if (yMin) *yMin = PolishedMinimum(chart.dataView, yVariable, *yMin);
}
