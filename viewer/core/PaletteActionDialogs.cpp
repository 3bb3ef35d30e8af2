// The settings dialogs behind the palette's action buttons: control-chart limits, the
// datum line of bar and column charts, histogram bins, the Z range filter of matrix
// contours and the wind-speed bins. Each opens centred over the viewer with the values of
// the chart's X variable (its entry in the chart's per-variable list) or the defaults:
// centred on the viewer's top-left corner, a dialog of a viewer at the screen's corner slid
// onto the screen there, over the viewer's title bar and menus.
#include "viewer/core/ViewerDialogs.h"

#include "app/application/ApplicationMessageHub.h"
#include "app/window/PortAndKindScopes.h"
#include "charts/qc/QCPredefinedPropertiesDialog.h"
#include "dialogs/attributes/ChartAttributeDialogs.h"
#include "dialogs/legends/HistogramBinPropertiesDialog.h"
#include "dialogs/viewer/ViewerSettingDialogs.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/MenuTexts.h"
#include "foundation/platform/PortGeometry.h"
#include "model/view/DataView.h"
#include "platform/windows/Windows.h"
#include "viewer/files/ChartRecordParts.h"

#include <cmath>
#include <new>
#include <string>

namespace {
constexpr int kQualityControlChart = 110;
constexpr int kDefaultBinCount = 20;
const char* const kContourRangeEntry = "$$$$MatrixContourFilterRange$$$_9352_$$$$";

char* Title(const char* text) { return const_cast<char*>(text); }

VariableSpecificParametersUsedInvariablSpecificDepot* EntryNamed(SearchableBxNamedObjectList* list, const char* name)
{
    if (!list || !name) return nullptr;
    const int32_t at = list->DoesItExistReturnAbsolutePosBinarySearch(name);
    if (at < 0) return nullptr;
    return static_cast<VariableSpecificParametersUsedInvariablSpecificDepot*>(list->GetPointerToDataAbsolutePos(at));
}
} // namespace

// The X variable's name, or null when there is no X variable or it has no name.
const char* ViewerDialogs::NameOfTheXVariable()
{
    if (chart.picks[0] < 0 || !chart.dataView) return nullptr;
    const char* name = chart.dataView->GetPointerToVariableName(chart.picks[0]);
    return name && *name ? name : nullptr;
}

void ViewerDialogs::SetMeanAndStdevAndCLForQC()
{
    if (BringTheOpenDialogToFront(dialogSlots.qualityControl)) return;
    const int popUp = GetPallettesPopupMenuValue(0);
    char kind[256] = {};
    const int menu = ApplicationMessageHub::GetMenuIDOfChartsPopupMenuNo0_n(kQualityControlChart, 0);
    if (menu >= 0) FillInCFromMenuCallerProvides256CString(menu, popUp, kind);
    std::string title = "Quality Control Chart Settings: ";
    title += kind;
    auto* dialog = new (std::nothrow) QCPredefinedPropertiesDialog(this, title.data());
    if (!dialog) return;
    if (!dialog->GetWindowPtr()) {
        // The dialog could not be made (logged by the dialog): the viewer keeps none.
        delete dialog;
        return;
    }
    const int at = popUp >= 1 && popUp <= 12 ? popUp - 1 : 0;
    const auto& qc = mirrors.qualityControl;
    dialog->ProvideValues(qc[0][at], qc[1][at], qc[2][at], qc[3][at], 0.0, 0.0);
    OpenTheViewersDialog(&dialogSlots.qualityControl, dialog, DialogPlacement::kCentred);
}

void ViewerDialogs::SetDatumForColumnAndBarChartFromButtonClick()
{
    if (chart.picks[0] == -1) {
        Core_Sys_Beep(100);
        return;
    }
    const char* name = NameOfTheXVariable();
    if (!name) return;
    if (BringTheOpenDialogToFront(dialogSlots.datum)) return;
    auto* dialog = new (std::nothrow) BarColumnDatumDialog(this, Title("Set Datum"));
    if (!dialog) return;
    const VariableSpecificParametersUsedInvariablSpecificDepot* entry = EntryNamed(chart.histogramRecords, name);
    dialog->ProvideValues(entry ? entry->values[0] : defaultDatum, entry ? entry->bytes[0] : 0);
    OpenTheViewersDialog(&dialogSlots.datum, dialog, DialogPlacement::kCentred);
}

// The default width splits the drawn range into as many bins as slider 0 says; a slider
// that is missing or below one bin counts as 20 bins, so the width stays finite.
void ViewerDialogs::SetHistogramBinPropertiesFromButtonClick() { OpenTheHistogramBinDialog(nullptr); }

void ViewerDialogs::OpenTheHistogramBinDialog(const Rect* besideGlobal)
{
    const char* name = NameOfTheXVariable();
    if (!name) return;
    if (BringTheOpenDialogToFront(dialogSlots.histogramBins)) return;
    auto* dialog = new (std::nothrow) HistogramBinPropertiesDialog(this, Title("Set Histogram Bin Properties"));
    if (!dialog) return;
    const double slider = GetPallettesSliderValue(0);
    const int bins = std::isfinite(slider) && slider >= 1.0 && slider < 1e9 ? static_cast<int>(slider)
                                                                             : kDefaultBinCount;
    double start = chart.histogramBin[0];
    double width = (chart.histogramBin[1] - chart.histogramBin[0]) / bins;
    int useBins = 0;
    if (const auto* entry = EntryNamed(chart.histogramRecords, name)) {
        start = entry->binStart;
        width = entry->binStep;
        useBins = entry->binSwitch;
    }
    dialog->ProvideValues(start, width, useBins);
    if (!besideGlobal) {
        OpenTheViewersDialog(&dialogSlots.histogramBins, dialog, DialogPlacement::kCentred);
        return;
    }
    dialogSlots.histogramBins = dialog;
    Rect from = *besideGlobal;
    dialog->MoveWindowRelativeGlobalCoorRect(&from, kMoveWindowToTheLeft);
    if (WindowRef w = dialog->GetWindowPtr()) TransitionWindow(w, kWindowZoomTransitionEffect, kWindowShowTransitionAction, &from);
    dialog->ShowDialog();
}

void ViewerDialogs::SetMatrixContour_Z_Range_Filter_PropertiesFromButtonClick()
{
    if (chart.picks[0] == -1) return;
    if (BringTheOpenDialogToFront(dialogSlots.contourRange)) return;
    auto* dialog =
        new (std::nothrow) MatrixContour_Z_Range_Filter_PropertiesDialog(this, Title("Set Matrix Contour Range Filter"));
    if (!dialog) return;
    double minimum = 0.0, maximum = 1.0;
    int on = 0;
    if (const auto* entry = EntryNamed(chart.histogramRecords, kContourRangeEntry)) {
        minimum = entry->binStart;
        maximum = entry->binStep;
        on = entry->binSwitch;
    }
    dialog->ProvideValues(minimum, maximum, on);
    OpenTheViewersDialog(&dialogSlots.contourRange, dialog, DialogPlacement::kCentred);
}

void ViewerDialogs::SetWindRoseBinPropertiesFromButtonClick()
{
    if (!NameOfTheXVariable()) return;
    if (BringTheOpenDialogToFront(dialogSlots.windSpeedBins)) return;
    auto* dialog = new (std::nothrow) WindRoseBinPropertiesDialog(this, Title("Set Wind-Speed Bin Parameters"));
    if (!dialog) return;
    WindSpeedBinSettings w = WindSpeedBinsOfTheChart();
    dialog->ProvideValues(w.limits[0], w.limits[1], w.limits[2], w.limits[3], w.counts[0], w.steps[0], w.counts[1],
                          w.steps[1], w.counts[2], w.steps[2], w.counts[3], w.steps[3], w.counts[4], w.steps[4],
                          w.flags[0], w.flags[1], w.flags[2], w.text);
    OpenTheViewersDialog(&dialogSlots.windSpeedBins, dialog, DialogPlacement::kCentred);
}
