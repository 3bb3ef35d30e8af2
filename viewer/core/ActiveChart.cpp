// The active chart of the page: adding a chart over the viewer's sources or a given data
// view, making another chart active, finding the chart under a click, deleting a chart
// with everything it owns, and bringing the header and palette in line with the loaded
// chart.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/StringTables.h"
#include "foundation/text/CoreText.h"
#include "graphics/text/FontDescription.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"

#include <cstring>
#include <new>

namespace {
Rect ShiftedQuickDrawRect(const longRect& frame, int32_t dh, int32_t dv)
{
    Rect r;
    r.top = static_cast<short>(frame.top + dv);
    r.bottom = static_cast<short>(frame.bottom + dv);
    r.left = static_cast<short>(frame.left + dh);
    r.right = static_cast<short>(frame.right + dh);
    return r;
}

// A view made over one source offers its title to the next window made; a new chart's
// view goes into this window, so no window may take it (the next palette opened did).
void ForgetTheTitleOfferedForTheNewChartsView()
{
    if (TheGlobalApplicationClass) TheApplicationCommands()->KillTheWindowTitleForAUserWithOneSourceWithExistingFile();
}

bool Contains(const Rect& r, Point p)
{
    return p.h >= r.left && p.h < r.right && p.v >= r.top && p.v < r.bottom;
}
} // namespace

int ViewerDrawingLoop::MakeTheChartListForTheLoadedChart()
{
    auto* list = new (std::nothrow) VoidPointerStack;
    if (!list) return 0;
    pages.chartList = list;
    // The owner takes the window's font at the next shuffle out; with none, loading it
    // later would leave the window holding the font of the chart loaded before.
    if (!mirrors.rocFont) mirrors.rocFont = new (std::nothrow) BxFontDescription();
    int result = kSwapSpaceAdopted;
    auto* owner = new (std::nothrow)
        TheViewersSwapSpaceClass(this, chart.dataView, &result, mirrors.errorBars, mirrors.variableProperties);
    if (!owner) return 0;
    // The owner gives up the storage it made for its record: the next shuffle out hands
    // it the loaded chart's.
    owner->DeleteNULLAllDynamicStorage(1);
    if (result == 0 || !list->Push(owner)) {
        delete owner;
        return 0;
    }
    pages.activeChart = pages.loadedChart = 0;
    return 1;
}

TheViewersSwapSpaceClass* ViewerDrawingLoop::MakeAndListANewChart(BXVirtualDataBase* view)
{
    int result = kSwapSpaceNewChart;
    auto* owner = new (std::nothrow) TheViewersSwapSpaceClass(this, view, &result, nullptr, nullptr);
    if (!owner) return nullptr;
    const bool firstWasAlone = pages.chartList->Howmany() == 1;
    if (result == 0 || !pages.chartList->Push(owner)) {
        ReleaseTheOwnerOfAStoredChart(owner);
        return nullptr;
    }
    // The chart that was alone on the page is pane 0 no more: its equations go with it.
    if (firstWasAlone)
        if (auto* first = static_cast<TheViewersSwapSpaceClass*>(pages.chartList->GetItem(0)))
            MoveTheEquationTextsOfAPane(0, static_cast<int64_t>(first->GetTheUniqueIDForThisLiveChart()));
    return owner;
}

void ViewerDrawingLoop::CreateNewChartUsingAcivePipelineAndNewChartAttributes()
{
    editing.paneLayoutRequest = 1;
    // The new chart's pane goes to the page's best free place, not over the charts there.
    well.placeAtBestLocation = 1;
    if (!pages.chartList && !MakeTheChartListForTheLoadedChart()) return;
    ShuffleOutCurrentChartToChartList(pages.activeChart);
    char title[ApplicationCommands::kNewUserNameSize];
    CopyTextWithinSize(title, sizeof title, g_str_int(0));
    BXVirtualDataBase* view =
        TheGlobalApplicationClass ? TheApplicationCommands()->GetAppropriateVirtualDataBaseForUser(this, title) : nullptr;
    if (!view) {
        SendCharMessage("@ ZXcvrt12");
        return;
    }
    ForgetTheTitleOfferedForTheNewChartsView();
    if (!MakeAndListANewChart(view)) return;
    pages.activeChart = pages.chartList->Howmany() - 1;
    ShuffleInThisChartFromChartList(pages.activeChart);
    UpdateAllViewerSettingsToMatchWhatIsInMemory();
    pages.undoMode = 2;
}

void ViewerDocumentFiles::CreateNewChartUsingNewPipelineAndNewChartAttributes(BXVirtualDataBase* view)
{
    editing.paneLayoutRequest = 1;
    well.placeAtBestLocation = 1;
    if (!pages.chartList && !MakeTheChartListForTheLoadedChart()) return;
    ShuffleOutCurrentChartToChartList(pages.activeChart);
    ForgetTheTitleOfferedForTheNewChartsView();
    if (!MakeAndListANewChart(view)) return;
    pages.activeChart = pages.chartList->Howmany() - 1;
    ShuffleInThisChartFromChartList(pages.activeChart);
    UpdateAllViewerSettingsToMatchWhatIsInMemory();
    pages.undoMode = 2;
}

void ViewerDrawingLoop::ChangeToThisChartAsActiveChart(long index)
{
    if (!pages.chartList) return;
    ShuffleOutCurrentChartToChartList(pages.activeChart);
    pages.activeChart = static_cast<int32_t>(index);
    ShuffleInThisChartFromChartList(index);
    UpdateAllViewerSettingsToMatchWhatIsInMemory();
    pages.undoMode = 2;
}

void ViewerInteraction::MakeCurrentInactiveSelectedChartTheActiveChart()
{
    if (!pages.chartList) return;
    const long n = HowmanyViewerLiveChartsInSwapSpace();
    for (long k = 0; k < n; ++k) {
        TheViewersSwapSpace* record = GetPointerToLiveCharsDataBlocktNo(k);
        if (record && record->chartShown && record->frameSelected && k != pages.activeChart) {
            ChangeToThisChartAsActiveChart(k);
            return;
        }
    }
}

int ViewerInteraction::WasALiveChartClicked(Point* where)
{
    if (!where) return -1;
    const int32_t dh = editing.scrollOffset[0], dv = editing.scrollOffset[1];
    if (!pages.chartList) return Contains(ShiftedQuickDrawRect(chart.frame, dh, dv), *where) ? 0 : -1;
    // The active chart answers with the frame of its last shuffle out.
    const long n = HowmanyViewerLiveChartsInSwapSpace();
    for (long k = 0; k < n; ++k) {
        TheViewersSwapSpace* record = GetPointerToLiveCharsDataBlocktNo(k);
        if (record && Contains(ShiftedQuickDrawRect(record->frame, dh, dv), *where)) return static_cast<int>(k);
    }
    return -1;
}

void ViewerDrawingLoop::ReleaseTheOwnerOfAStoredChart(TheViewersSwapSpaceClass* owner)
{
    if (!owner) return;
    DeleteErrorBarSettingsList(owner->GetErrorbarParameters());
    owner->SetErrorbarParameters(nullptr);
    DeleteChartSpecificVariableProperties(owner->GetChartSpecificVariableProperties());
    owner->SetChartSpecificVariableProperties(nullptr);
    owner->DeleteNULLAllDynamicStorage(0);
    delete owner;
}

void ViewerInteraction::ReleaseTheOwnerOfTheLoadedChart(TheViewersSwapSpaceClass* owner)
{
    if (!owner) return;
    // The window holds the chart's storage, lists and font from its last shuffle in; the
    // owner lets go of them before it goes.
    owner->LetGoOfTheExtrasListsAndFont();
    delete owner;
}

void ViewerInteraction::DeleteThisLiveChartWithAllItsBellsAndWhistles(long index)
{
    if (!pages.chartList) return;
    if (pages.chartList->Howmany() <= 1) {
        Core_Sys_Beep(100);
        SendCharMessage("@ mm88aaw3");
        return;
    }
    long one = index;
    UnJoinTheseLiveCharts(&one, 1);
    if (index == pages.activeChart) ChangeToThisChartAsActiveChart(index == 0 ? 1 : index - 1);
    TheViewersSwapSpaceClass* owner = GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(index);
    if (owner && owner->GetPointerToViewerSwapSpace()) {
        pages.chartList->DeleteItem(owner);
        ReleaseAStoredChartKeepingSharedViews(owner);
        if (pages.activeChart > index) --pages.activeChart;
        pages.loadedChart = pages.activeChart;
        if (pages.chartList->Howmany() == 1) {
            auto* last = static_cast<TheViewersSwapSpaceClass*>(pages.chartList->GetItem(0));
            if (last && last->GetPointerToViewerSwapSpace()) {
                // Alone again, the chart is pane 0, and its equations with it.
                MoveTheEquationTextsOfAPane(static_cast<int64_t>(last->GetTheUniqueIDForThisLiveChart()), 0);
                ReleaseTheOwnerOfTheLoadedChart(last);
                delete pages.chartList;
                pages.chartList = nullptr;
                pages.activeChart = pages.loadedChart = 0;
            } else {
                Core_Sys_Beep(100);
                SendCharMessage("@ mmQ88aaw3");
            }
        }
        RemoveTheAnchorOfADeletedChart(index);
    }
    pages.undoMode = 2;
}

void ViewerInteraction::RemoveTheAnchorOfADeletedChart(long index)
{
    VoidPointerStack* objects = pages.objects;
    if (!objects) return;
    const long charts = pages.chartList ? pages.chartList->Howmany() : 1;
    long anchors = 0;
    for (int32_t k = 0; k < objects->Howmany(); ++k) {
        auto* object = static_cast<BXOtherPlotObjects*>(objects->GetItem(k));
        if (object && object->GetState() == kPageObjectChartAnchor) ++anchors;
    }
    if (anchors != charts + 1) return;
    long seen = 0;
    for (int32_t k = 0; k < objects->Howmany(); ++k) {
        auto* object = static_cast<BXOtherPlotObjects*>(objects->GetItem(k));
        if (!object || object->GetState() != kPageObjectChartAnchor) continue;
        if (seen++ == index) {
            objects->DeleteItem(object);
            delete object;
            return;
        }
    }
}

void ViewerInteraction::SwapFirstAndSecondIfPossible()
{
    if (!pages.chartList || pages.chartList->Howmany() != 2) return;
    Core_Sys_Beep(100);
    void* first = pages.chartList->GetItem(0);
    void* second = pages.chartList->GetItem(1);
    auto* a = static_cast<TheViewersSwapSpaceClass*>(first);
    auto* b = static_cast<TheViewersSwapSpaceClass*>(second);
    if (a && b && a->GetPointerToViewerSwapSpace() && b->GetPointerToViewerSwapSpace()) {
        pages.chartList->SetItem(0, second);
        pages.chartList->SetItem(1, first);
        pages.activeChart = pages.loadedChart = pages.activeChart == 0 ? 1 : 0;
    }
    pages.undoMode = 2;
}

void ViewerDrawingLoop::UpdateAllViewerSettingsToMatchWhatIsInMemory()
{
    InstallCurrentChartInMemoryIntoButtonsAndMenusEtc();
    if (chart.chartType == kNoChartTypeID || chart.chartType == kChartTypeNone)
        UnselectAllPushButtons();
    else
        SetViewerToTheUniquePlotIDFromScript(chart.chartType);
}

void ViewerDrawingLoop::HandlePossibleNoChartSelectedForViewerPalette()
{
    if (chart.chartType != kChartTypeNone) return;
    chart.axisHotRect = Rect{0, 0, 0, 0};
    chart.browserCount = chart.paletteLayout = 0;
    chart.chartType = kChartTypeNone;
    long picks[4] = {chart.picks[0], chart.picks[1], chart.picks[2], chart.picks[3]};
    const int done = TheGlobalApplicationClass
                         ? TheApplicationMessageHub()->TheCurrentViewerNeedsANewVariableSelectionNumber(
                               this, chart.dataView, 0, 0, kChartTypeNone, nullptr, &picks[0], &picks[1], &picks[2],
                               &picks[3], chart.objectListMode, nullptr, nullptr, nullptr, 0)
                         : 0;
    for (int i = 0; i < 4; ++i) chart.picks[i] = static_cast<int32_t>(picks[i]);
    if (!done) {
        SendCharMessage("Did not manage to setup new variable list");
    } else {
        DeleteBXContext();
        BaseWindow::InvalidateDrawingArea();
    }
    CheckQuartzStatusForThreeDBarCharts();
}
