#include "charts/distribution/WorksheetRows.h"

#include "viewer/core/BXGraphicsViewerWindow.h"

#include "charts/common/ChartContext.h"

#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"

#include <cstdlib>
#include <new>
#include <vector>

namespace {

bool QueueTheRows(ViewerRequestsAndQueues* requests, int32_t chartType, VoidPointerStack* rows,
                  void (*freeRow)(void*), const char* failure)
{
    std::vector<void*> ordered;
    void* item = nullptr;
    while (rows->Pop(&item)) ordered.push_back(item);
    VoidPointerStack* queue = requests ? requests->pendingWorksheets : nullptr;
    auto* request = queue ? new (std::nothrow) VoidPointerStack() : nullptr;
    bool whole = request != nullptr;
    for (auto it = ordered.rbegin(); whole && it != ordered.rend(); ++it)
        whole = request->Push(*it);
    if (whole && queue->Push(request)) {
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

}  // namespace

bool QueueTheRowsForAWorksheet(BXGraphicsViewerWindow* v, VoidPointerStack* rows, void (*freeRow)(void*),
                               const char* failure)
{
    return QueueTheRows(&v->requests, v->chart.chartType, rows, freeRow, failure);
}

bool QueueTheRowsForAWorksheet(ChartContext& context, VoidPointerStack* rows, void (*freeRow)(void*),
                               const char* failure)
{
    return QueueTheRows(context.pass.requests, context.chart.chartType, rows, freeRow, failure);
}
