#include "charts/distribution/WorksheetRows.h"

#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"

#include <cstdlib>
#include <vector>

bool QueueTheRowsForAWorksheet(BXGraphicsViewerWindow* v, VoidPointerStack* rows, const char* failure)
{
    std::vector<void*> ordered;
    void* item = nullptr;
    while (rows->Pop(&item)) ordered.push_back(item);
    VoidPointerStack* queue = v->requests.pendingWorksheets;
    size_t queued = 0;
    bool pushed = queue != nullptr;
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        if (pushed && queue->Push(*it)) {
            queued++;
            continue;
        }
        pushed = false;
        std::free(*it);
    }
    if (pushed) {
        v->requests.pendingWorksheetChartType = v->chart.chartType;
        return true;
    }
    void* back = nullptr;
    for (size_t k = 0; queue && k < queued && queue->Pop(&back); k++) std::free(back);
    SendCharMessage(failure);
    return false;
}
