#pragma once
// The rows a distribution chart hands to the viewer's queue of worksheet requests: one
// request is one queue entry, a stack of the table's rows in their order (each row a
// malloc block, freed by the queue's consumer with what it owns).
#include <cstdint>

class VoidPointerStack;
struct ChartContext;
struct ViewerRequestsAndQueues;

// Moves every row of `rows` into one new request on the viewer's worksheet queue
// (`requests`), first row first, and records the chart type with it. When the request cannot be made or
// queued, every row is freed with freeRow, `failure` goes to the log and false is
// answered, so no worksheet of part of the rows can look complete. `rows` is empty
// afterwards.
bool QueueTheRowsForAWorksheet(ViewerRequestsAndQueues* requests, int32_t chartType, VoidPointerStack* rows,
                               void (*freeRow)(void*), const char* failure);
// The same for a chart drawn over its chart context: the pass's queue and the chart's type.
bool QueueTheRowsForAWorksheet(ChartContext& context, VoidPointerStack* rows, void (*freeRow)(void*),
                               const char* failure);
