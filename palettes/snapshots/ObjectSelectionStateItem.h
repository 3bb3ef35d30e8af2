#pragma once
// A snapshot of every object (row record) of a data view: a full copy of each record, the
// live records it was taken from, and the marker-look group of each object. The legend
// editors of a viewer take one when they open: their preview restyles every object of one
// legend entry through the groups, and their Cancel writes the stored markers back. A
// snapshot can also be filled from a column of symbolic marker texts, restored onto the
// view, and saved as such a column.
//
// Entry i of the stored records, the source records and the group ids describe the same
// object, in the order the view listed its objects at capture. The live records belong to
// the view, which may delete rows while the snapshot lives: the source list is checked
// against the view at every call (records no longer in the view answer null), and restore
// and save touch only the records the view still lists, matched by identity.
//
// A marker look is a marker number, a marker size and a marker colour. Groups are numbered
// from 0 in order of first appearance; re-mapping by a legend list gives each object the
// first entry of its look, or -1.
#include "model/view/ObjectSelectionAndXZoomStateItem.h"
#include "platform/core/MacTypes.h"

#include <cstdint>
#include <vector>

class BXVirtualDataBase;
struct ObjectParameters;

class ObjectSelectionStateItem {
public:
    ObjectSelectionStateItem(BXVirtualDataBase* view, ObjectStateEvent event);
    // The legend editor's form: the chart's filter runs on the view first, and re-mapping
    // leaves objects outside the X-zoom subset (zoomOnly) or filtered out (filtered)
    // without a group.
    ObjectSelectionStateItem(BXVirtualDataBase* view, ObjectStateEvent event, char zoomOnly, char filtered,
                             char* filterName);
    // The stored records take the markers and flags of the symbolic marker texts of one
    // text variable of the view, row by row; rows without a readable text keep the copy.
    ObjectSelectionStateItem(BXVirtualDataBase* view, long variable, ObjectStateEvent event);
    ~ObjectSelectionStateItem();
    ObjectSelectionStateItem(const ObjectSelectionStateItem&) = delete;
    ObjectSelectionStateItem& operator=(const ObjectSelectionStateItem&) = delete;

    void CreateUniqueIDListForEntirePipeline();
    // Each object's group becomes the first legend entry (of `count`) with its look, or -1;
    // sizes are compared at their full width.
    void ReMapTheGroupIDForEveryObject(RGBColor* colours, short* markerNumbers, short* markerSizes, long count);

    int32_t* GetPointerToUniqueIDList(long* count);
    ObjectParameters* GetObjectParameterList(long* count);
    // The live records, null where the view no longer lists one.
    ObjectParameters** GetObjectParameterListPointerToSource(long* count);
    ObjectStateEvent GetObjectStateEventType() const { return eventKind; }
    double GetCreationTime() const { return creationTime; }
    int32_t GetGroupCount() const { return groupCount; }

    void Load(BXVirtualDataBase* view);
    // A new text column `name` (or name_1, name_2 ... when taken) in the view's worksheets
    // holding the symbolic marker text of every object.
    void SaveToSources(BXVirtualDataBase* view, char* name);

private:
    void Capture(BXVirtualDataBase* view);

    ObjectStateEvent eventKind = 0;
    std::vector<ObjectParameters> stored;
    std::vector<ObjectParameters*> sources;
    std::vector<ObjectParameters*> checkedSources;   // what the source getter answers
    std::vector<int32_t> groupIds;
    int32_t groupCount = 0;
    int32_t objectCount = 0;
    double creationTime = 0;
    uint8_t zoomOnlyFlag = 0;
    uint8_t filteredFlag = 0;
    BXVirtualDataBase* capturedView = nullptr;
};
