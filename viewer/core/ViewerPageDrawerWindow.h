#pragma once
// A drawer on a viewer that lists the viewer's pages: row n shows page n - 1. The user
// creates a page, makes one active (a click in the left half of its "Active" cell, a
// double-click or the navigation keys), renames it in the "Name" column, reorders pages by
// dragging rows and deletes them by dropping rows on the trash well, whose menu restores
// or throws away the deleted pages.
#include "app/window/WindowBases.h"
#include "platform/controls/Controls.h"
#include "platform/drag/Drag.h"

#include <cstdint>
#include <vector>

inline constexpr DataBrowserPropertyID kPageDrawerActiveColumn = 'actv';
inline constexpr DataBrowserPropertyID kPageDrawerNameColumn = 'name';
// The trash well's pop-up menus.
inline constexpr short kPageDrawerTrashMenuID = 1296;
inline constexpr short kPageDrawerUndeleteMenuID = 1297;
inline constexpr short kPageDrawerDeleteMenuID = 1298;

class ViewerPageDrawerWindow : public BaseDrawerWindow {
public:
    ViewerPageDrawerWindow(BaseWindow* viewer, unsigned long edge);
    ~ViewerPageDrawerWindow() override;

    int CanYouCopy() override { return 0; }
    int CanYouPaste() override { return 0; }
    void NewHandleClick(ControlRef control) override;
    OSStatus NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef control, EventHandlerCallRef callRef,
                                                         EventRef event, unsigned long keyCode) override;
    OSStatus NewHandleControlSpecificClick(ControlRef control, EventHandlerCallRef callRef, EventRef event) override;
    void RespondToLiveResize(EventRef) override {}

    void ChangePage(unsigned long key, long index);
    void UpdateYourPageList();
    void DisableEnableAsRequired() {}

    // The list's callbacks; each finds the drawer through the control's reference.
    static OSStatus MyGetSetItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                     DataBrowserItemDataRef itemData, Boolean setValue);
    static Boolean MyItemComparison(ControlRef browser, DataBrowserItemID one, DataBrowserItemID two,
                                    DataBrowserPropertyID sortProperty);
    static void MyItemNotification(ControlRef browser, DataBrowserItemID item, DataBrowserItemNotification message);
    static Boolean MyAddDragItem(ControlRef browser, DragRef drag, DataBrowserItemID item, DragItemRef* itemRef);
    static Boolean MyAcceptDrag(ControlRef browser, DragRef drag, DataBrowserItemID item);
    static Boolean MyReceiveDrag(ControlRef browser, DragRef drag, DataBrowserItemID item);

    // The steps behind the controls, also reached directly by tests.
    void CreateNewPageFromButton();
    // A press in the row's "Active" cell at `h` pixels from the cell's left edge.
    void ClickInActiveCell(DataBrowserItemID item, int16_t h);
    void DoubleClickOnRow(DataBrowserItemID item);
    // The key's step (virtual key code); noErr when the drawer took the key.
    OSStatus HandleListKey(unsigned long keyCode);
    // The trash well's pop-up menu at the global point.
    void TrackTheTrashWell(Point where);
    Boolean TrashWellAcceptsDrag(DragRef drag);
    Boolean ReceiveDragOnTrashWell(DragRef drag);
    // Moves the pages (0-based) to the deleted pages; refused when one is the active page.
    int DropPagesInTheTrash(std::vector<int32_t> pages);
    // The drop of the dragged pages (0-based) on the row's page (0-based).
    int MovePagesOntoRow(const std::vector<int32_t>& pages, int32_t dropRow);

    ControlRef GetCreateButton() { return createButton; }
    ControlRef GetTrashWell() { return trashWell; }
    ControlRef GetPageList() { return pageList; }
    bool TrashIsFull() { return trashFull; }

private:
    bool MakeTheControls();
    void ShowTheTrashState();
    void SelectTheActivePageRow();
    void SelectRows(const std::vector<DataBrowserItemID>& rows);
    std::vector<DataBrowserItemID> SelectedRows();
    void MakeActiveAndShow(long page);
    int32_t PageCount();
    SearchableBxNamedObjectList* Pages();
    SearchableBxNamedObjectList* DeletedPages();

    ControlRef createButton = nullptr;
    ControlRef instructionText = nullptr;
    ControlRef trashWell = nullptr;
    ControlRef pageList = nullptr;
    bool trashFull = false;
};
