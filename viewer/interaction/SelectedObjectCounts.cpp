// Counts and questions about the selected drawn objects of the active page, and the copy
// of the data objects' selection kept for undo.
#include "viewer/core/ViewerInteraction.h"

#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/BitMapsAndArrays.h"
#include "model/view/DataView.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <new>

namespace {
// Walks the page's object list, passing over null slots and unselected objects, so that each
// question below only counts or filters what is left. Locked objects are included unless the
// visitor drops them. The undo part instead fills objectSelectionSnapshot, a bit map with one bit
// per object of the chart's data view.
template <typename Visit>
void ForEachSelectedObject(VoidPointerStack* objects, Visit visit)
{
    if (!objects) return;
    for (int32_t k = 0; k < objects->Howmany(); ++k) {
        auto* o = static_cast<BXOtherPlotObjects*>(objects->GetItem(k));
        if (o && o->IsSelected()) visit(o);
    }
}
} // namespace

long ViewerDrawingLoop::GetNumberOfSelectedOtherObjects()
{
    long n = 0;
    ForEachSelectedObject(pages.objects, [&n](BXOtherPlotObjects*) { ++n; });
    return n;
}

int ViewerEditCommands::AreThereAnyOtherObjectsSelected() { return GetNumberOfSelectedOtherObjects() > 0 ? 1 : 0; }

int ViewerEditCommands::IsThereOneOtherObjectsSelectedWhichCanHoldAnImage()
{
    long n = 0;
    BXOtherPlotObjects* only = nullptr;
    ForEachSelectedObject(pages.objects, [&](BXOtherPlotObjects* o) {
        ++n;
        only = o;
    });
    // With n at 1 the visitor has set the pointer, so it is not null when it is read here.
    return n == 1 && only->CanYouHoldAnImage() ? 1 : 0;
}

int ViewerInteraction::IsASingleRectangleOtherObjectsSelected(longRect* frame, BXOtherPlotObjects** object)
{
    long n = 0;
    BXOtherPlotObjects* only = nullptr;
    ForEachSelectedObject(pages.objects, [&](BXOtherPlotObjects* o) {
        const int kind = o->GetState();
        // Locked objects and other kinds are not counted, so one free rectangle selected together
        // with a line still gives 1.
        if (o->IsLocked() || (kind != kPageObjectRectangle && kind != kPageObjectFilledRectangle)) return;
        ++n;
        only = o;
    });
    if (n == 1) {
        if (frame) *frame = *only->GetFrame();
        if (object) *object = only;
        return 1;
    }
    if (frame) *frame = longRect{-1, -1, -1, -1};
    if (object) *object = nullptr;
    return 0;
}

void viewerrecords::FlagMapDeleter::operator()(FlagMap* map) const { delete map; }

// Returns 1 when the selection was copied, 0 when there is no view or it has no objects, and -1
// when no map could be made.
int ViewerEditCommands::TakeACopyOfTheTheObjectSelectionStateForUndo()
{
    BXVirtualDataBase* view = chart.dataView;
    const int n = view ? view->GetTheNumberOfObjects() : 0;
    if (n <= 0) return 0;
    if (objectSelectionSnapshot) {
        int32_t width = 0, height = 0;
        objectSelectionSnapshot->GetDimensions(&width, &height);
        // A map made for the same number of objects is refilled; with any other height its rows
        // would not match the objects.
        if (height == n) {
            view->FillInTheBitStringWithCurrentSelections(objectSelectionSnapshot.get());
            return 1;
        }
    }
    const bool hadOne = objectSelectionSnapshot != nullptr;
    // The old snapshot goes before the new map is made, so after a failure none is left.
    objectSelectionSnapshot.reset();
    int ok = 0;
    // The data view's filler writes object i at (0, i): one bit per object down one column.
    auto* map = new (std::nothrow) FlagMap(1, n, &ok);
    if (!map || !ok) {
        delete map;
        SendCharMessage(hadOne ? "Mem problem 2 in click viewer" : "Mem problem in click viewer");
        return -1;
    }
    objectSelectionSnapshot.reset(map);
    view->FillInTheBitStringWithCurrentSelections(map);
    return 1;
}
