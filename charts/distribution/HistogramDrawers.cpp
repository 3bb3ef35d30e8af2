// The drawers of the histogram charts 11 and 12 on screen and in print: the variables from
// the chart's first remembered list or the X pick, the kind and standardisation from
// "Type:", the options from the palette, and the core with the toolbar's fill and line.
#include "charts/distribution/HistogramCharts.h"

#include "charts/common/ChartContextArrays.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"

#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/patterns/PatternMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "viewer/records/ChartSettingCodes.h"

#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <string>


// What the four drawers share once their frame has made the port.
void DrawTheHistogramChart(ChartContext& c, GraphicsPort* port, bool upright)
{
    ChartServices& services = c.services;
    const ChartOutput output = c.output;
    BXVirtualDataBase* view = c.chart.dataView;
    if (!port || !view) return;
    // 1. and 2. The first two variables of list 0 must go together.
    long length = 0;
    long* list = services.GetViewerToolsSelectionList(0, &length);
    bool failed = false;
    if (list && length >= 2) {
        int32_t firstTwo[2] = {static_cast<int32_t>(list[0]), static_cast<int32_t>(list[1])};
        if (view->DoWeHaveIncompatible2FirstVarInSelectionListAllowAnyNumericCombination(firstTwo, 2)) {
            failed = true;
            if (output == ChartOutput::Screen) {
                *c.pass.paneProblemKind = 10;
                *c.pass.paneProblemSlot = -1;
            }
        }
    }
    if (c.chart.picks[0] == -1 || failed) {
        delete[] list;
        if (output == ChartOutput::Screen) services.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        return;
    }
    if (output == ChartOutput::Screen) services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    // 4. A bihistogram of the list's first two ("Order:" 1 puts the second first).
    int32_t variables[2] = {c.chart.picks[0], -1};
    int count = 1;
    if (list && length >= 2) {
        const bool swap = services.GetPallettesPopupMenuValue(2) == 1;
        variables[0] = static_cast<int32_t>(swap ? list[1] : list[0]);
        variables[1] = static_cast<int32_t>(swap ? list[0] : list[1]);
        count = 2;
    }
    delete[] list;
    // 5. Kinds 7 to 12 are kinds 1 to 6 of standardised data.
    int type = services.GetPallettesPopupMenuValue(0);
    if (type < 1 || type > 12) type = 1;
    const bool standardised = type > 6;
    const int kind = standardised ? type - 6 : type;
    // 6. and 7. Data and port. The core only reads the values unless it makes whole numbers
    // of them in place: then the drawer holds a set of its own, else a redraw of an unchanged
    // chart reads the set its view keeps.
    const int mode = standardised ? 230 : 0;
    std::unique_ptr<DefinedDataArrays> own;
    std::optional<ChartContextArraysToRead> read;
    if (TheHistogramRewritesItsValues(c))
        own.reset(BuildChartDataArrays(c, variables, count, port, mode));
    else
        read.emplace(c, variables, count, port, mode);
    DefinedDataArrays* data = read ? read->Get() : own.get();
    if (!data) return;
    services.MoveThePortOntoTheChart(port, output);
    // 8. Statistics: a lent set holds those an earlier drawing worked out of its values,
    // which have not changed since.
    const bool statisticsKept =
        read && read->Lent() && data->StatisticsHeld() == DefinedDataArrays::HeldStatistics::ForEveryVariable;
    if (!statisticsKept && !data->CalculateUnivariateStatistics(0, DefinedDataArrays::Figures::MeanAndSpread))
        return;
    const double* sd = data->GetStdDeviationValues();
    const double* mean = data->GetMeanValues();
    const long rows = data->GetNumberOfDefinedObjects();
    // 9. Fill and line of the toolbar.
    RGBColor fill{}, line = c.chart.otherObjectsLineColour;
    const std::unique_ptr<PatternMod> patternMod = TheChosenFillPattern(services, &fill);
    RGBColor curve = line;
    // 10. Titles.
    std::string valueTitle = "Range";
    if (count == 1) {
        const char* name = view->GetPointerToVariableName(c.chart.picks[0]);
        valueTitle = std::string("Range of ") + (name ? name : "");
    }
    if (standardised) valueTitle += " (Std. Dev.)";
    const char* countTitle = kind == 1 ? "Frequency" : (kind == 3 || kind == 5) ? "Sum" : "Percent";
    // 11. The core.
    const int curveItem = services.GetPallettesPopupMenuValue(1);
    const int curvePen = curveItem <= 1 ? 255 : curveItem - 1;
    const double slider = services.GetPallettesSliderValue(0);
    const long bins = slider < 0 ? 20 : static_cast<long>(slider);
    double** arrays = data->GetDefinedDFPArrays();
    long picked[2] = {variables[0], variables[1]};
    auto core = upright ? &GraViewDrawUnivariateHistogramVerticalNew : &GraViewDrawUnivariateHistogramHorizontalNew;
    core(c, picked, arrays[0], count == 2 ? arrays[1] : nullptr, rows, bins, &fill, patternMod.get(), &line, &curve, nullptr,
         services.GetWindowPtr(), sd ? sd[0] : 0, mean ? mean[0] : 0, count == 2 && sd ? sd[1] : 0,
         count == 2 && mean ? mean[1] : 0, valueTitle.c_str(), countTitle, port, kind, curvePen,
         services.GetPallettesCheckBoxValue(0), services.GetPallettesCheckBoxValue(1),
         services.GetPallettesCheckBoxValue(2), data->GetTheObjectList(), data->GetDefinedArrayIndex(),
         data->GetDefinedObjectNames());
}


