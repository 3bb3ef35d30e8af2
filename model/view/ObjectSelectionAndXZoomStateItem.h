#pragma once
// A snapshot of two bits of every row record of a data view: selected (bit 0) and member
// of the X-zoom subset (bit 1), with the records' identities and the time it was taken.
// The data view stacks them to step its zoom back. Records are matched by identity when
// the snapshot is loaded again, whatever became of the rows in between.
#include <cstdint>

class BXVirtualDataBase;
struct ObjectParameters;

typedef int32_t ObjectStateEvent;   // 1 selection, 2 X-zoom or link, 3 marker, 4 manual
typedef int32_t LoadOptionsForObjects;   // 1 restores the selected bit, 2 the X-zoom bit

class ObjectSelectionAndXZoomStateItem {
public:
    ObjectSelectionAndXZoomStateItem(BXVirtualDataBase* view, ObjectStateEvent event);
    ~ObjectSelectionAndXZoomStateItem();
    ObjectSelectionAndXZoomStateItem(const ObjectSelectionAndXZoomStateItem&) = delete;
    ObjectSelectionAndXZoomStateItem& operator=(const ObjectSelectionAndXZoomStateItem&) = delete;

    void Load(BXVirtualDataBase* view, LoadOptionsForObjects what);
    ObjectParameters** GetObjectParameterListPointerToSource(long* count)
    {
        if (count) *count = objectCount;
        return sources;
    }
    ObjectStateEvent GetObjectStateEventType() const { return eventKind; }
    double GetCreationTime() const { return creationTime; }

private:
    ObjectStateEvent eventKind = 0;
    ObjectParameters** sources = nullptr;
    uint8_t* states = nullptr;
    int32_t objectCount = 0;
    double creationTime = 0;
};
