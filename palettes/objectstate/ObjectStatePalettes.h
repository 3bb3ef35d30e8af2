#pragma once
// The two "Object State Manager" palettes of a viewer: they list named object snapshots
// (ObjectSelectionStateItem records of the viewer's data) and report every user action to
// the viewer as a numbered message (MessageFromObjectStateListPalette):
//   1 the first control hit after a drag moved rows     (no data)
//   2 take a snapshot ("Take Snapshot", "Record")        (no data)
//   3 a row chosen (selected; "Load")                    (the zero-based row, a long)
//   4 save the record ("Save Record in Source", "Save")  (the first selected row, a long)
//   5 delete the selected records, confirmed             (an ObjectStateRowList)
//
// Rows and items: item k (1-based) is row k - 1. The order list holds one entry per
// snapshot (entry i: the index in the snapshot list of the snapshot shown in row i), the
// identity at start; only row drops (the second palette's) change it. The "Event Name"
// cell reads through the order list; the "Created" and "Event" cells read the snapshot
// list at the row's own position. The snapshot list is the creator's, never owned here.
// The palettes belong to their viewer, which shows, hides and deletes them; the close box
// only hides them.
#include "app/window/WindowBases.h"
#include "palettes/common/PaletteRowOrder.h"
#include "platform/controls/Controls.h"
#include "platform/drag/Drag.h"

#include <cstdint>
#include <string>
#include <vector>

class SearchableBxNamedObjectList;

// The rows of message 5.
struct ObjectStateRowList {
    long count;
    const long* rows;
};

class ObjectStatePaletteBase : public BaseNewFloatingPaletteWindow {
public:
    enum : DataBrowserPropertyID {
        kNumberColumn = 'osNo',
        kNameColumn = 'osNa',
        kCreatedColumn = 'osCr',
        kEventColumn = 'osEv',
    };
    enum : long { kRowsMoved = 1, kTakeSnapshot = 2, kRowChosen = 3, kSaveRecord = 4, kDeleteRows = 5 };

    ~ObjectStatePaletteBase() override;

    // Builds the controls and the list over the snapshots: 1, or 0 for a null list, a list
    // that exists already, or a step that failed.
    int ProvidePointerToTheSearchListToReorderOnlyAPointerList(SearchableBxNamedObjectList* list);
    int ReInsertSearchList(SearchableBxNamedObjectList* list);
    void UpdateBrowserContentReInitIPList(SearchableBxNamedObjectList* list);
    int32_t* GetPointerToTheLongListWithTheNewOrder();
    int GetLengthOfPointerArray();
    void KillAllSelections();
    virtual void GetCheckboxSettings(int* selectionChange, int* xZoomLinkChange, int* markerChange);

    int OKToCloseTheWindow() override;
    void ShowTheWindow() override;
    void NewHandleClick(ControlRef control) override;
    OSStatus GetMinimumWindowSize(EventRef event) override;
    void RespondToLiveResize(EventRef event) override;
    int IsMouseHoveringOverObjectStatePallette() override;

    // The cell's text as the list shows it.
    std::string CellText(DataBrowserItemID item, DataBrowserPropertyID column);
    ControlRef GetList() const { return listView; }
    ControlRef GetButton(int n) const { return n >= 0 && n < static_cast<int>(buttons.size()) ? buttons[static_cast<size_t>(n)] : nullptr; }
    const std::vector<int32_t>& GetOrder() const { return rowOrder.order; }

    // The list's callbacks (the statics find the palette through the control's reference).
    OSStatus MyGetSetItemData(DataBrowserItemID item, DataBrowserPropertyID property, DataBrowserItemDataRef data,
                              Boolean setValue);
    void MyItemNotification(DataBrowserItemID item, DataBrowserItemNotification message);
    Boolean MyAddDragItem(DragRef drag, DataBrowserItemID item, DragItemRef* itemRef);
    Boolean MyAcceptDrag(DragRef drag, DataBrowserItemID item);
    Boolean MyReceiveDrag(DragRef drag, DataBrowserItemID item);

protected:
    // The palette's window at left 250, top 340 with that content; the title and the event
    // handling of the palettes.
    ObjectStatePaletteBase(BaseWindow* viewer, int width, int height, int minimumWidth, int minimumHeight, bool second);
    void Send(long code, void* data);
    void EnableDisable();
    long FirstSelectedRow();
    virtual void MakeTheButtons() = 0;
    virtual void ButtonWasHit(int button) = 0;

    SearchableBxNamedObjectList* snapshots = nullptr;
    ControlRef listView = nullptr;
    std::vector<ControlRef> buttons;         // in the order the palette makes them
    std::vector<int> buttonsNeedingARow;     // positions in buttons
    PaletteRowOrder rowOrder;
    int lastDragCursor = 0;
    bool secondForm = false;
    int minimumWidth = 0, minimumHeight = 0;
};

// "Take Snapshot" and "Save Record in Source" over the numbered list of snapshots; one row
// at a time; Delete asks and sends message 5. Adds the viewer's permanent snapshots to the
// application's list when made.
class ObjectsStateManagerPalette : public ObjectStatePaletteBase {
public:
    ObjectsStateManagerPalette(BaseWindow* viewer, int* status);
    void HandleKeyDown(EventRecord& event) override;

private:
    void MakeTheButtons() override;
    void ButtonWasHit(int button) override;
};

// Event check boxes and "Record", "Load" and "Save" over a list of several selectable rows
// that reorders by dragging.
class ParallelCoordinatePlotManagerPalette : public ObjectStatePaletteBase {
public:
    ParallelCoordinatePlotManagerPalette(BaseWindow* viewer, int* status);
    void GetCheckboxSettings(int* selectionChange, int* xZoomLinkChange, int* markerChange) override;
    ControlRef GetCheckbox(int n) const { return n >= 0 && n < 3 ? checkboxes[n] : nullptr; }

private:
    void MakeTheButtons() override;
    void ButtonWasHit(int button) override;
    ControlRef checkboxes[3] = {nullptr, nullptr, nullptr};
};
