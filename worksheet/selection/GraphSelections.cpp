// The two ways a row can be selected: in the worksheet's own row selection, and by the
// selected flag of its object, which the charts drawn from the data show as selected
// points. These operations turn one into the other, test for graph selections and clear
// them, and tell the charts that object properties changed.
#include "worksheet/table/BXTableWindow.h"

#include <algorithm>

#include "app/application/ApplicationMessageHub.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"

namespace {

// A worksheet of a database window reports through its owner's view.
void ReportObjectPropertiesChanged(bool hosted, BXVirtualDataBase* own, BXVirtualDataBase* owner)
{
    ApplicationMessageHub* app = TheApplicationMessageHub();
    if (!app) return;
    if (hosted) {
        if (!owner) {
            SendCharMessage("@ HH&8@");
            return;
        }
        app->ObjectPropertiesChangedByTableWindow(owner);
        return;
    }
    app->ObjectPropertiesChangedByTableWindow(own);
}

} // namespace

void BXTableWindow::TurnObjectSelectionsIntoGraphSelections(int keepGraphSelection, int keepTableSelection)
{
    if (!dataView || !AreThereAnyObjectSelections()) return;
    const long objects = dataView->GetTheNumberOfObjects();
    if (!keepGraphSelection) {
        for (long i = 0; i < objects; ++i) {
            if (ObjectParameters* record = dataView->GetObject(i)) {
                ClearSelectedFlag(record);
                SetChangeFlag(record);
            }
        }
    }
    const long last = LastObjectSelected();
    // Row 0 is the header row and stands for no object.
    for (long row = std::max<long>(FirstObjectSelected(), 1); row <= last && row <= objects; ++row) {
        if (!IsObjectCellObjectSelected(row)) continue;
        if (ObjectParameters* record = dataView->GetObject(row - 1)) {
            SetSelectedFlag(record);
            SetChangeFlag(record);
        }
    }
    if (!keepTableSelection) ClearAllSelections();
    ReportObjectPropertiesChanged(hosted != 0, dataView, ownerDataView);
    dataView->MarkAllObjectsAsUnChanged();
    SetWindowHasUnsavedChanges(1);
    InvalidateDrawingArea();
}

void BXTableWindow::TurnGraphSelectionsIntoObjectSelections(int keepGraphSelection, int keepTableSelection)
{
    if (!dataView) return;
    if (!keepTableSelection) ClearAllSelections();
    const long objects = dataView->GetTheNumberOfObjects();
    for (long i = 0; i < objects; ++i) {
        ObjectParameters* record = dataView->GetObject(i);
        if (!record || !IsSelected(record)) continue;
        SetObjectRangeCellSelection(i + 1, i + 1, 1);
        if (!keepGraphSelection) ClearSelectedFlag(record);
    }
    if (!keepGraphSelection) ReportObjectPropertiesChanged(hosted != 0, dataView, ownerDataView);
    SetWindowHasUnsavedChanges(1);
    InvalidateDrawingArea();
}

int BXTableWindow::AreThereAnyGraphSelections()
{
    if (!dataView) return 0;
    const long objects = dataView->GetTheNumberOfObjects();
    for (long i = 0; i < objects; ++i) {
        ObjectParameters* record = dataView->GetObject(i);
        if (record && IsSelected(record)) return 1;
    }
    return 0;
}

void BXTableWindow::ClearAllGraphSelections()
{
    if (!dataView) return;
    const long objects = dataView->GetTheNumberOfObjects();
    for (long i = 0; i < objects; ++i)
        if (ObjectParameters* record = dataView->GetObject(i)) ClearSelectedFlag(record);
    ReportObjectPropertiesChanged(hosted != 0, dataView, ownerDataView);
    dataView->MarkAllObjectsAsUnChanged();
    SetWindowHasUnsavedChanges(1);
    InvalidateDrawingArea();
}
