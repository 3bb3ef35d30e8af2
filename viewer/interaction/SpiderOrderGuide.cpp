// The spider chart's variable-order guide on the viewer's side: the order dialog that shows
// and rewrites it, the chart list's stored state that shares it, and the viewer's forms of
// the family's guide operations (charts/pie/SpiderVariableOrder.h), which the dialog's
// replies, the palette and the charts still drawn by the viewer call.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "charts/pie/SpiderVariableOrder.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"
#include "viewer/drawing/ViewerChartServices.h"
#include "worksheet/dialogs/ReorderColumnsOrRowsDialog.h"

#include <new>

namespace {
// Type code handed to the reorder dialog, so that its replies are taken as an order of spider
// variables.
constexpr int kReorderSpiderVariables = 5;
}  // namespace

// The leading :: on the call is needed: inside this class the bare name finds this method, not the
// chart family's function that takes a context.
SearchableBxNamedObjectList* ViewerDialogs::BuildTheVariableListToHandleOrderOfVariablesInSpiderChart()
{
    ViewerChartServices services(Self());
    ChartContext context = services.ContextFor(ChartOutput::Screen, 0);
    return ::BuildTheVariableListToHandleOrderOfVariablesInSpiderChart(context);
}

void ViewerDialogs::EnsureAllSelectedVariablesForSpiderIsPresentInTheList()
{
    ViewerChartServices services(Self());
    ChartContext context = services.ContextFor(ChartOutput::Screen, 0);
    ::EnsureAllSelectedVariablesForSpiderIsPresentInTheList(context);
}

int ViewerDialogs::ReorderVariableNameListForSpiderChart(long* order, long count)
{
    ViewerChartServices services(Self());
    ChartContext context = services.ContextFor(ChartOutput::Screen, 0);
    return ::ReorderVariableNameListForSpiderChart(context, order, count);
}

void ViewerDialogs::ReorderSelectionListForSpiderIfGuideExist(long* variables, long count)
{
    ViewerChartServices services(Self());
    ChartContext context = services.ContextFor(ChartOutput::Screen, 0);
    ::ReorderSelectionListForSpiderIfGuideExist(context, variables, count);
}

void ViewerDialogs::PreProcessVariableSelectionListForVasOrODI(long* variables, long* count, int step)
{
    ::PreProcessVariableSelectionListForVasOrODI(variables, count, step);
}

// Call this after mirrors.spiderOrder has been set to the new guide. The old pointer is only
// compared here, not read through.
void ViewerDialogs::SpiderOrderGuideReplaced(SearchableBxNamedObjectList* old)
{
    SearchableBxNamedObjectList* now = mirrors.spiderOrder;
    if (auto* dialog = dynamic_cast<ReorderColumnsOrRowsDialog*>(dialogSlots.spiderReorder)) {
        // A dialog still on screen needs a list even when the guide is gone. This empty one is
        // static because a local would end with this call while the dialog may still hold its
        // address.
        static SearchableBxNamedObjectList noNames;
        dialog->ReInsertSearchList(now ? now : &noNames);
    }
    // The dialog is refreshed before this test, so a guide that was changed in place still reaches
    // it. The stored state needs no update then, as the pointer is the same.
    if (now == old) return;
    // The active chart's stored state shares the guide. It is moved on only if it still points to
    // the old list, so a chart that holds another guide keeps it.
    if (TheViewersSwapSpaceClass* owner = GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(pages.activeChart))
        if (owner->GetPointerToTheVariableListToHandleOrderOfVariablesInSpiderChart() == old)
            owner->SetTheVariableListToHandleOrderOfVariablesInSpiderChart(now);
}

void ViewerDialogs::DoViewerReorderVariablesForSpiderChart()
{
    // A first use builds the guide; later uses only add selected variables it lacks. Building may
    // yield nothing, hence the second null test below.
    if (!mirrors.spiderOrder)
        mirrors.spiderOrder = BuildTheVariableListToHandleOrderOfVariablesInSpiderChart();
    else
        EnsureAllSelectedVariablesForSpiderIsPresentInTheList();
    if (!mirrors.spiderOrder) {
        AlertTheUserWithThisMessage("No variable selections or history of variable selections for this chart.",
                                    "Select variables in the first data browser and try again");
        return;
    }
    // The open dialog shows the guide already; a second one would leave the first without
    // its slot.
    if (BringTheOpenDialogToFront(dialogSlots.spiderReorder)) return;
    auto* dialog = new (std::nothrow) ReorderColumnsOrRowsDialog(this, const_cast<char*>("Reorder Variables"));
    if (!dialog) {
        SendCharMessage("Mem Err zxra");
        return;
    }
    // The slot is filled before the list is handed over and the sheet shown, so
    // SpiderOrderGuideReplaced can find the dialog from then on.
    dialogSlots.spiderReorder = dialog;
    if (dialog->ProvidePointerToTheSearchListToReorderOnlyAPointerList(mirrors.spiderOrder)) {
        dialog->SetTypeToBeReordered(kReorderSpiderVariables);
        dialog->ShowTheDialogAsSheet(this);
    } else {
        // A dialog that refuses the list is never shown. It is deleted here and its slot cleared,
        // or the next call would try to bring a dead dialog to the front.
        delete dialog;
        dialogSlots.spiderReorder = nullptr;
    }
}
