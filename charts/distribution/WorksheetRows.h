#pragma once
// Rows a distribution chart hands to the viewer's queue of worksheet requests: the rows of
// one table (each one malloc block the queue's consumer frees with std::free), moved from
// the chart's stack onto the queue in their order, all of them or none.
class BXGraphicsViewerWindow;
class VoidPointerStack;

// Moves every row of `rows` onto the viewer's worksheet queue, first row first, and records
// the chart type with them. When the queue cannot take them all, the rows queued come off
// again, every row is freed, `failure` goes to the log and false is answered, so no
// worksheet of part of the rows can look complete. `rows` is empty afterwards.
bool QueueTheRowsForAWorksheet(BXGraphicsViewerWindow* viewer, VoidPointerStack* rows, const char* failure);
