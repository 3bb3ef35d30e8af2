// Which menu resource a chart type's palette pop-up offers, so that a remembered pop-up
// value can be turned into its item's text outside the palette; and the viewer's requests
// that the application hands on to its palette.
#include "app/application/ApplicationMessageHub.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "viewer/records/ChartTypeTable.h"

namespace {
struct PopupMenus {
    int chartType;
    int menus[5];
};

constexpr PopupMenus kPopupMenus[] = {
    {bxStructuralRoseID, {4007, 4008, 4017, 4018, -1}},
    {bxHierClusterID, {8881, 8882, 4004, 8883, 8884}},
    {bxBoxAndWhisker, {4039, 4046, 4047, -1, -1}},
    {bxFullKaplanMeyer, {5003, -1, -1, -1, -1}},
    {bxBoxAndWhiskerByGroup, {4039, 4046, 4047, 8866, -1}},
    {bxQCChartFamilyChartID, {4051, 4053, 4073, -1, -1}},
    {bxBubbleMatrixID, {4069, 4050, 4068, 5016, -1}},
    {bxLogisticRegressionChart, {4062, 4063, 4064, -1, -1}},
    {bxROCChart, {4067, 4072, -1, -1, -1}},
    {bxWindRoseFrequencyDiagram, {4026, 8887, -1, -1, -1}},
    {bxWindRoseStackedDiagram, {4026, 8887, -1, -1, -1}},
    {bxDotPlotDiagram, {8860, 8859, -1, -1, -1}},
    {bxMultiLineMultiVarDiagram, {8893, 8894, -1, -1, -1}},
    {bxMultiLineMultiVarDiagram3, {8893, 8894, -1, -1, -1}},
    {bxHeatMapDiagram, {8886, 8891, 8889, 8890, 7012}},
    {bxMultiLineMultiVarDiagram2, {8893, -1, -1, -1, -1}},
    {bx_2Way_Split_BW_BarEtc_Diagram, {4039, 4046, 4047, 8867, -1}},
    {bx_VAS_ODI_TimeSeries, {8856, 8894, 8859, 8857, 8861}},
    {bx_MultiComparisonFreescale_TimeSeries, {8860, 8859, 8861, -1, -1}},
    {bx_MultiComparisonIndependentFreescale_TimeSeries, {8860, 8859, 8862, -1, -1}},
};
} // namespace

int ApplicationMessageHub::GetMenuIDOfChartsPopupMenuNo0_n(long chartType, int slot)
{
    if (slot < 0 || slot > 4) return -1;
    for (const PopupMenus& entry : kPopupMenus)
        if (entry.chartType == chartType) return entry.menus[slot];
    return -1;
}

int ApplicationMessageHub::EnableViewertoolsControl(ViewerToolTypeOfControl kind, int slot, int item,
                                                    unsigned char enable)
{
    if (!TheVariableSelPallette) return 0;
    return TheVariableSelPallette->EnableViewertoolsControl(kind, slot, item, enable);
}

void ApplicationMessageHub::SetDataBrowserSelectionFlags(int browser, unsigned long flags)
{
    if (TheVariableSelPallette) TheVariableSelPallette->SetDataBrowserSelectionFlags(browser, flags);
}
