#pragma once
// The page's stacking order as the selection code and the layer manager see it: one
// PlotableObject record per stacked item (charts by their anchors and graphic objects), in
// drawing order. The stack owns its nodes and the copies of the records, never what a
// record points to. Walking by index moves a cursor one node per step from where it stands,
// so sequential access costs one step per call.
#include "foundation/records/RectangleRecords.h"

#include <cstdint>

class BXOtherPlotObjects;
class TheViewersSwapSpaceClass;
struct TheViewersSwapSpace;

struct PlotableObject {
    BXOtherPlotObjects* object = nullptr;
    TheViewersSwapSpaceClass* chartClass = nullptr;
    TheViewersSwapSpace* chartState = nullptr;
    uint8_t active = 0;
    longRect* frame = nullptr;
    longRect* legendRect = nullptr;
    longRect* secondLegendRect = nullptr;
    uint8_t selected = 0;
    uint8_t legendSelected = 0;
    uint8_t secondLegendSelected = 0;
    uint8_t legendShown = 0;
    uint8_t secondLegendShown = 0;
    uint8_t visible = 0;
    uint8_t legendLocked = 0;
    uint8_t secondLegendLocked = 0;
    uint8_t locked = 0;
    int32_t selectionScratch[3] = {};   // the selection code's; [1] is the hit part
    // Hit codes of the last hit overview (SelectionClass): pane or frame, both legends, and
    // whether the pane's hit fell on the chart's plot area.
    uint32_t mainHit = 0;
    uint32_t legendHit = 0;
    uint32_t secondLegendHit = 0;
    uint8_t plotAreaHit = 0;
    uint8_t hasFill = 0;
    uint8_t hasLine = 0;
    longRect textFrame{-1, -1, -1, -1};
};

class PlotableObjectStack {
public:
    PlotableObjectStack() = default;
    ~PlotableObjectStack();
    PlotableObjectStack(const PlotableObjectStack&) = delete;
    PlotableObjectStack& operator=(const PlotableObjectStack&) = delete;

    int Push(PlotableObject* record);   // a copy; always 1 (0 only without memory)
    long Howmany() const { return count; }
    PlotableObject* GetItem(long index);
    PlotableObject* GetFirst();
    PlotableObject* GetNext();
    PlotableObject* GetPrevious();
    PlotableObject* GetLast();
    int Pop(PlotableObject* out);
    int Drop() { return Pop(nullptr); }
    long GetCursorIndex() const { return cursorIndex; }

private:
    struct Node {
        Node* previous;
        Node* next;
        PlotableObject record;
    };
    int32_t count = 0;
    Node* first = nullptr;
    Node* last = nullptr;
    Node* cursor = nullptr;
    int32_t cursorIndex = -1;
};
