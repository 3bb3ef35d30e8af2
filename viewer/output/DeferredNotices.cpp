// What a drawing pass could not tell while it drew: charts that changed object properties
// or variable selections leave a notice code, and a chart that must be drawn again leaves
// its flag; the delayed redraw, which arrives after the current event, tells the
// application and redraws. Also the contextual-menu actions on the data view's selected
// variables (hot links and the first polygon list), which tell the application the same way.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationMessageHub.h"
#include "app/application/HeadlessApplication.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kNoticeObjectProperties = 1, kNoticeVariableSelections = 2, kNoticeBoth = 3;

} // namespace

void ViewerInteraction::DelayedRedrawMessage()
{
    if (redrawAgain) {
        redrawAgain = 0;
        InvalidateDrawingArea();
    }
    ApplicationMessageHub* app = TheApplicationMessageHub();
    const int32_t notice = drawing.delayedAction;
    // The notice is taken now: a request the pass kept for another chart is told here too.
    drawing.delayedAction = 0;
    drawing.delayedActionRequest = 0;
    if (!app) return;
    switch (notice) {
    case kNoticeObjectProperties: app->ObjectPropertiesChangedByViewer(this, chart.dataView, 1); break;
    case kNoticeVariableSelections:
        app->VariableSelectionsChangedByViewer(this, chart.dataView);
        app->MessageFromUserToUser(kUserObjectDisplayChanged, this, nullptr);
        break;
    case kNoticeBoth:
        app->ObjectPropertiesChangedByViewer(this, chart.dataView, 1);
        app->VariableSelectionsChangedByViewer(this, chart.dataView);
        break;
    default: break;
    }
}

int ViewerEditCommands::HotlinkOrToggleHotLinkForSelectedVariables(int mode)
{
    const int tool = GetSelectedActionSelButton();
    if (tool >= 2) return tool - 1;
    if (!CanThisBeAThematicMaster(chart.chartType) || !chart.dataView) return 0;
    chart.dataView->HotlinkOrToggleHotLinkForSelectedVariables(mode);
    if (TheGlobalApplicationClass) TheApplicationMessageHub()->VariableSelectionsChangedByViewer(this, chart.dataView);
    InvalidateDrawingArea();
    return 0;
}

// The selected variables leave the first polygon list of the selected chart-type cell; the
// rest keep their order, and the palette gets the list even when nothing left it.
int ViewerEditCommands::DoViewerRemoveSelectedPolygonsFromVierToolsPolygonSelectionList()
{
    const int tool = GetSelectedActionSelButton();
    if (tool >= 2) return tool - 1;
    if (!CanThisBeAThematicMaster(chart.chartType) || !chart.dataView) return 0;
    long size = 0;
    std::unique_ptr<long[]> list(GetViewerToolsSelectionList(0, &size));
    if (!list || size <= 0) return 0;
    long selectedCount = 0;
    std::unique_ptr<int32_t[]> selected(chart.dataView->CreateListOfAllSelectedVariables(&selectedCount));
    if (!selected || selectedCount <= 0) return 0;
    const int32_t* first = selected.get();
    const int32_t* last = first + selectedCount;
    long* end = std::remove_if(list.get(), list.get() + size,
                               [&](long entry) { return std::find(first, last, entry) != last; });
    if (TheGlobalApplicationClass)
        TheApplicationMessageHub()->SetVariableSelectionsForFirstPolygonList(this, list.get(), end - list.get());
    return 0;
}
