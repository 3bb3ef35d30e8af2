/*
 * Moves a stack of rows into one new queue entry by popping them into a vector and pushing them
 * back in reverse, with a single failure path that frees every row from that vector.
 */
#include "charts/distribution/WorksheetRows.h"

#include "charts/common/ChartContext.h"

#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "viewer/core/ViewerStateRecords.h"

#include <cstdlib>
#include <new>
#include <vector>

bool QueueTheRowsForAWorksheet(ViewerRequestsAndQueues* requests, int32_t chartType, VoidPointerStack* rows,
                               void (*freeRow)(void*), const char* failure)
{
    std::vector<void*> ordered;
    void* item = nullptr;
    while (rows->Pop(&item)) ordered.push_back(item);
    VoidPointerStack* queue = requests ? requests->pendingWorksheets : nullptr;
    auto* request = queue ? new (std::nothrow) VoidPointerStack() : nullptr;
    bool whole = request != nullptr;
    // Popping put the last row first, so the vector is walked backwards: rows A, B, C come off as
    // C, B, A and are pushed as A, B, C.
    for (auto it = ordered.rbegin(); whole && it != ordered.rend(); ++it)
        whole = request->Push(*it);
    if (whole && queue->Push(request)) {
        // Recorded only after the push, so a failed request leaves the earlier chart type in
        // place.
        requests->pendingWorksheetChartType = chartType;
        return true;
    }
    // Nothing is queued: the rows go, whether or not they reached the request.
    if (request)
        while (request->Pop(&item)) {}
    delete request;
    for (void* row : ordered) freeRow(row);
    SendCharMessage(failure);
    return false;
}

bool QueueTheRowsForAWorksheet(ChartContext& context, VoidPointerStack* rows, void (*freeRow)(void*),
                               const char* failure)
{
    return QueueTheRowsForAWorksheet(context.pass.requests, context.chart.chartType, rows, freeRow, failure);
}
