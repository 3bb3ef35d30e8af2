// The keyboard of a viewer in front: arrow keys nudge what is selected by one pixel, the
// delete keys remove the selected drawn objects, and every other key goes on to the
// application, which offers it to the floating palette.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationMessageHub.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"

namespace {

constexpr int kLeftArrow = 28, kRightArrow = 29, kUpArrow = 30, kDownArrow = 31;
// Backspace sends 8; the Delete key (0x7F) removes the selection as well.
constexpr int kBackspaceKey = 8, kDeleteKey = 0x7F;
constexpr int kKeyboardSelectionPointer = 3;

} // namespace

// Selected drawn objects that a move changes: neither locked nor deleted.
static long MovableSelectedObjects(VoidPointerStack* objects)
{
    long n = 0;
    if (!objects) return 0;
    for (int32_t k = 0; k < objects->Howmany(); ++k) {
        auto* o = static_cast<BXOtherPlotObjects*>(objects->GetItem(k));
        if (o && o->GetState() < kPageObjectUndoablyDeleted && o->IsSelected() && !o->IsLocked()) ++n;
    }
    return n;
}

void ViewerInteraction::HandleKeyDown(EventRecord& event)
{
    WindowRef front = FrontNonFloatingWindow();
    if ((front && front != GetWindowPtr()) || GetTheNavigationDialogRef()) {
        SendCharMessage("up89");
        return;
    }
    const int key = static_cast<int>(event.message & charCodeMask);
    int dx = 0, dy = 0;
    switch (key) {
    case kUpArrow: dy = -1; break;
    case kDownArrow: dy = 1; break;
    case kLeftArrow: dx = -1; break;
    case kRightArrow: dx = 1; break;
    default: break;
    }
    const bool arrow = dx != 0 || dy != 0;
    const bool deleteKey = key == kBackspaceKey || key == kDeleteKey;
    auto passOn = [&event] {
        if (TheGlobalApplicationClass) TheApplicationMessageHub()->ViewerDidNotHandleKeyDown(event);
    };
    // The viewer counts as changed only when the key moved or removed something a viewer
    // file keeps.
    auto nudge = [this, dx, dy](bool objectsMove) {
        SetNewUndoSetFlag(1);
        OffsetSelectedOtherObjects(dx, dy);
        OffsetSelectedLiveChartsAndLegends(dx, dy);
        SetNewUndoSetFlag(0);
        InvalidateDrawingArea();
        if (objectsMove) SetWindowHasUnsavedChanges(1);
    };

    if (NudgeAllSelectedAxisTextItems(dx, dy) > 0) {
        InvalidateDrawingArea();
        SetWindowHasUnsavedChanges(1);
        return;
    }
    const int tool = GetSelectedActionSelButton();
    if (AreThereAnyOtherObjectsSelected()) {
        if (tool != kKeyboardSelectionPointer) return passOn();
        if (deleteKey) {
            if (TheGlobalApplicationClass &&
                TheApplicationMessageHub()->AreThereAnyControl_InPallettesWithFocusWhichCanTakeDelete())
                return passOn();
            const long before = GetNumberOfSelectedOtherObjects();
            DoClearCommand();
            if (chart.chartType == bxNOTUSEDScatterID) DeleteRelevantAndSelectedNOTUSEDGlobalPlotObjects();
            if (GetNumberOfSelectedOtherObjects() != before) SetWindowHasUnsavedChanges(1);
            return;
        }
        if (arrow) return nudge(MovableSelectedObjects(pages.objects) > 0 ||
                                GetNumberOfUnlockedAndSelectedLiveChartsAndLegends() > 0);
        return passOn();
    }
    if (tool == kKeyboardSelectionPointer && arrow && GetNumberOfUnlockedAndSelectedLiveChartsAndLegends() > 0)
        return nudge(true);
    passOn();
}
