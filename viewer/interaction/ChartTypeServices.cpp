// Chart-type questions of the viewer and the user's preferred variable order.
#include "viewer/core/ViewerPointer.h"
#include "viewer/interaction/ChartTypeTests.h"

#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <vector>

namespace {
// Values become values[P[0]] ... values[P[count-1]] when the table is a permutation of
// 0 .. count-1 within its first count entries; otherwise the table is reset.
void ReorderByTable(ViewerPointer::UserOrderTable& table, long* values, long count)
{
    // A list of more than 256 values leaves both the table and the values untouched, whereas an
    // empty list resets the table even when values is null.
    if (count > 256) return;
    if (count <= 0) {
        table.Reset();
        return;
    }
    if (!values) return;
    std::vector<char> present(static_cast<size_t>(count), 0);
    for (long l = 0; l < count; ++l)
        if (table.order[l] < count) present[table.order[l]] = 1;
    // When count entries hold all the numbers 0 to count-1, none can repeat or lie outside, so the
    // indexing below stays within the copy. With count 3, an order starting 0, 0, 1 lacks 2 and
    // resets the table, leaving the values as they were.
    if (std::find(present.begin(), present.end(), 0) != present.end()) {
        table.Reset();
        return;
    }
    // The values are overwritten in place, so they are read from a copy: order 2, 0, 1 turns 10,
    // 20, 30 into 30, 10, 20.
    std::vector<long> copy(values, values + count);
    for (long l = 0; l < count; ++l) values[l] = copy[static_cast<size_t>(table.order[l])];
}
} // namespace

int ViewerDrawingLoop::UsesBinaryAxisClicks()
{
    return UsesBinaryAxisClicks(chart.chartType);
}

int ViewerDrawingLoop::UsesBinaryAxisClicks(long chartType)
{
    return IsChartTypeWithBinaryAxisClicks(chartType);
}

int ViewerInteraction::UseAnyTypeOf2DAxis()
{
    return UseAnyTypeOf2DAxis(chart.chartType);
}

int ViewerInteraction::UseAnyTypeOf2DAxis(long chartType)
{
    // The mosaic matrix answers 1 without a look at the shared set, which decides for the other
    // types.
    return chartType == bxMosaicMatrixChart ? 1 : UsesBinaryAxisClicks(chartType);
}

int ViewerInteraction::UseAViewertoolBasedHigherPriorityTypeOf2DAxis(long chartType)
{
    return chartType == bxThematicPolygonChart || chartType == bxThematicPolylineChart ||
            chartType == bxPointFrequencyInPolygonID
        ? 1
        : 0;
}

void ViewerInteraction::TryToReorderVariablesAccordingToUsersWishes(long* values, long count)
{
    ReorderByTable(userVariableOrder, values, count);
}

void ViewerInteraction::TryToReorderVariablesAccordingToUsersWishesBlockedVersion(long* values, long count,
                                                                                      long step)
{
    ReorderByTable(userVariableOrder, values, count);
    // The second block starts step entries after the first and is put in the same order, so the
    // array must hold step + count values. With count 3 and step 10, entries 0 to 2 and 10 to 12
    // are reordered; a step of 0 or less leaves just the first block.
    if (values && step > 0) ReorderByTable(userVariableOrder, values + step, count);
}

void ViewerInteraction::TryToReorderLineSeriesVariablesAccordingToUsersWishes(long* values, long count)
{
    ReorderByTable(userLineSeriesOrder, values, count);
}

void ViewerInteraction::TryToReorderBoxVariablesAccordingToUsersWishes(long* values, long count)
{
    ReorderByTable(userBoxOrder, values, count);
}

long ViewerInteraction::FindMaxSymbolSizeForLineDia(char* sizes, long n)
{
    long largest = 0;
    if (!sizes) return 0;
    // Each byte is read as signed, so 200 counts as -56 and cannot raise the result above its
    // start of 0. The index wraps at 256: entry 256 reads entry 0 again.
    for (long i = 0; i < n; ++i) largest = std::max(largest, static_cast<long>(static_cast<signed char>(sizes[i % 256])));
    return largest;
}

void ViewerInteraction::InstallPlotableObjectsFromWhichHasComeInFromFile(VoidPointerStack* objects)
{
    if (VoidPointerStack* present = pages.objects) {
        if (present->Howmany() != 1) SendCharMessage("@ eeeksssl89");
        // The stack holds untyped pointers, so each object is popped and deleted through its class
        // before the stack itself goes.
        void* item = nullptr;
        while (present->Pop(&item)) delete static_cast<BXOtherPlotObjects*>(item);
        delete present;
    } else {
        SendCharMessage("@ eeekl89");
    }
    // The viewer keeps this very stack, and the next call deletes it with its objects; the caller
    // must not free it. Null leaves the viewer without a stack.
    pages.objects = objects;
    for (int32_t k = 0; objects && k < objects->Howmany(); ++k) {
        auto* object = static_cast<BXOtherPlotObjects*>(objects->GetItem(k));
        if (!object) continue;
        if (object->GetState() == kPageObjectChartAnchor)
            object->SetSelected(0);
        else
            object->StartToReportChanges();
    }
}

void ViewerInteraction::FillInLiveChartBorders(double* horizontal, double* vertical)
{
    if (horizontal) *horizontal = window.liveChartFractions[2];
    if (vertical) *vertical = window.liveChartFractions[3];
}

void MyUserTransparencyHandlerForViewer(ControlRef control, short)
{
    // The reference must have been stored as a BaseWindow pointer, as HandleClickOnAViewerControl
    // does before tracking, because the cast back adjusts nothing. A zero reference is ignored.
    if (auto* viewer = reinterpret_cast<BaseWindow*>(GetControlReference(control)))
        viewer->MyUserTransparencyHandlerForViewerRealThing(control);
}
