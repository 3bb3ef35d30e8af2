#pragma once
// The list controls: the data browser (rows of items with properties, columns, custom
// cells, row drags and drops) and the classic list boxes ('lhan'). They are controls like
// any other (Controls.h); this header adds their own records and calls.
#include "platform/controls/ControlTypes.h"

#include <cstdint>

// --- Data browser ---------------------------------------------------------------------------------
typedef uint32_t DataBrowserItemID;
typedef uint32_t DataBrowserPropertyID;
typedef OSType DataBrowserPropertyType;
typedef uint32_t DataBrowserPropertyFlags;
typedef uint32_t DataBrowserItemState;
typedef uint32_t DataBrowserItemNotification;
typedef uint32_t DataBrowserSetOption;
typedef uint32_t DataBrowserSelectionFlags;
typedef uint16_t DataBrowserSortOrder;
typedef uint32_t DataBrowserRevealOptions;
typedef OSType DataBrowserViewStyle;
typedef uint32_t DataBrowserTableViewColumnIndex;
typedef DataBrowserPropertyID DataBrowserTableViewColumnID;
typedef uint32_t DataBrowserPropertyPart;
struct OpaqueDataBrowserItemDataRef;
typedef OpaqueDataBrowserItemDataRef* DataBrowserItemDataRef;

enum : DataBrowserViewStyle { kDataBrowserNoView = 0x3F3F3F3F, kDataBrowserListView = 'lstv',
                              kDataBrowserColumnView = 'clmv' };
enum : DataBrowserItemID { kDataBrowserNoItem = 0 };
enum : DataBrowserPropertyType {
    kDataBrowserCustomType = 0x3F3F3F3F,
    kDataBrowserIconType = 'icnr',
    kDataBrowserTextType = 'text',
    kDataBrowserDateTimeType = 'date',
    kDataBrowserSliderType = 'sldr',
    kDataBrowserCheckboxType = 'chbx',
    kDataBrowserProgressBarType = 'prog',
    kDataBrowserRelevanceRankType = 'rank',
    kDataBrowserPopupMenuType = 'menu',
    kDataBrowserIconAndTextType = 'ticn',
};
enum : DataBrowserPropertyID {
    kDataBrowserItemNoProperty = 0,
    kDataBrowserItemIsActiveProperty = 1,
    kDataBrowserItemIsSelectableProperty = 2,
    kDataBrowserItemIsEditableProperty = 3,
    kDataBrowserItemIsContainerProperty = 4,
    kDataBrowserContainerIsOpenableProperty = 5,
    kDataBrowserContainerIsClosableProperty = 6,
    kDataBrowserContainerIsSortableProperty = 7,
    kDataBrowserItemSelfIdentityProperty = 8,
    kDataBrowserContainerAliasIDProperty = 9,
    kDataBrowserColumnViewPreviewProperty = 10,
    kDataBrowserItemParentContainerProperty = 11,
};
enum : DataBrowserPropertyFlags {
    kDataBrowserDefaultPropertyFlags = 0,
    kDataBrowserPropertyIsMutable = 1u << 0,
    kDataBrowserPropertyIsEditable = 1u << 0,
    kDataBrowserListViewSelectionColumn = 1u << 16,
    kDataBrowserListViewMovableColumn = 1u << 17,
    kDataBrowserListViewSortableColumn = 1u << 18,
    kDataBrowserListViewTypeSelectColumn = 1u << 19,
    kDataBrowserListViewNoGapForIconInHeaderButton = 1u << 20,
    kDataBrowserListViewDefaultColumnFlags = (1u << 17) | (1u << 18),
};
enum : DataBrowserItemState {
    kDataBrowserItemNoState = 0,
    kDataBrowserItemAnyState = 0xFFFFFFFFu,
    kDataBrowserItemIsSelected = 1u << 0,
    kDataBrowserContainerIsOpen = 1u << 1,
    kDataBrowserItemIsDragTarget = 1u << 2,
};
enum : DataBrowserItemNotification {
    kDataBrowserItemAdded = 1,
    kDataBrowserItemRemoved = 2,
    kDataBrowserEditStarted = 3,
    kDataBrowserEditStopped = 4,
    kDataBrowserItemSelected = 5,
    kDataBrowserItemDeselected = 6,
    kDataBrowserItemDoubleClicked = 7,
    kDataBrowserContainerOpened = 8,
    kDataBrowserContainerClosing = 9,
    kDataBrowserContainerClosed = 10,
    kDataBrowserContainerSorting = 11,
    kDataBrowserContainerSorted = 12,
    kDataBrowserUserToggledContainer = 16,
    kDataBrowserTargetChanged = 15,
    kDataBrowserUserStateChanged = 13,
    kDataBrowserSelectionSetChanged = 14,
};
enum : DataBrowserSetOption {
    kDataBrowserItemsAdd = 0,
    kDataBrowserItemsAssign = 1,
    kDataBrowserItemsToggle = 2,
    kDataBrowserItemsRemove = 3,
};
enum : DataBrowserSelectionFlags {
    kDataBrowserDragSelect = 1u << 0,
    kDataBrowserSelectOnlyOne = 1u << 1,
    kDataBrowserResetSelection = 1u << 2,
    kDataBrowserCmdTogglesSelection = 1u << 3,
    kDataBrowserNoDisjointSelection = 1u << 4,
    kDataBrowserAlwaysExtendSelection = 1u << 5,
    kDataBrowserNeverEmptySelectionSet = 1u << 6,
};
enum : DataBrowserSortOrder {
    kDataBrowserOrderUndefined = 0,
    kDataBrowserOrderIncreasing = 1,
    kDataBrowserOrderDecreasing = 2,
};
enum : DataBrowserRevealOptions {
    kDataBrowserRevealOnly = 0,
    kDataBrowserRevealAndCenterInView = 1u << 0,
    kDataBrowserRevealWithoutSelecting = 1u << 1,
};
enum : DataBrowserTableViewColumnIndex { kDataBrowserListViewAppendColumn = 0xFFFFFFFFu };

typedef OSStatus (*DataBrowserItemDataProcPtr)(ControlRef browser, DataBrowserItemID item,
                                               DataBrowserPropertyID property, DataBrowserItemDataRef itemData,
                                               Boolean setValue);
typedef Boolean (*DataBrowserItemCompareProcPtr)(ControlRef browser, DataBrowserItemID itemOne,
                                                 DataBrowserItemID itemTwo, DataBrowserPropertyID sortProperty);
typedef void (*DataBrowserItemNotificationProcPtr)(ControlRef browser, DataBrowserItemID item,
                                                   DataBrowserItemNotification message);
typedef DataBrowserItemDataProcPtr DataBrowserItemDataUPP;
typedef DataBrowserItemCompareProcPtr DataBrowserItemCompareUPP;
typedef DataBrowserItemNotificationProcPtr DataBrowserItemNotificationUPP;
inline DataBrowserItemDataUPP NewDataBrowserItemDataUPP(DataBrowserItemDataProcPtr p) { return p; }
inline DataBrowserItemCompareUPP NewDataBrowserItemCompareUPP(DataBrowserItemCompareProcPtr p) { return p; }
inline DataBrowserItemNotificationUPP NewDataBrowserItemNotificationUPP(DataBrowserItemNotificationProcPtr p)
{
    return p;
}
inline void DisposeDataBrowserItemDataUPP(DataBrowserItemDataUPP) {}
inline void DisposeDataBrowserItemCompareUPP(DataBrowserItemCompareUPP) {}
inline void DisposeDataBrowserItemNotificationUPP(DataBrowserItemNotificationUPP) {}

enum : uint32_t { kDataBrowserLatestCallbacks = 0 };
struct DataBrowserCallbacks {
    uint32_t version;  // kDataBrowserLatestCallbacks
    union {
        struct {
            DataBrowserItemDataUPP itemDataCallback;
            DataBrowserItemCompareUPP itemCompareCallback;
            DataBrowserItemNotificationUPP itemNotificationCallback;
            void* addDragItemCallback;
            void* acceptDragCallback;
            void* receiveDragCallback;
            void* postProcessDragCallback;
            void* itemHelpContentCallback;
            void* getContextualMenuCallback;
            void* selectContextualMenuCallback;
        } v1;
    } u;
};
// Clears the record and sets its version.
OSStatus InitDataBrowserCallbacks(DataBrowserCallbacks* callbacks);

// The drag callbacks (in the record as untyped slots): a row drag of the selected rows
// inside the list asks addDragItem for each row (shown order), acceptDrag while the pointer
// moves over a row (item 0 off the rows) and receiveDrag at the drop; the drag carries what
// addDragItem put in it and reports itself inside the sender window. After the drag the
// list sends a control hit of part kControlDataBrowserDraggedPart.
typedef struct OpaqueDragRef* DragRef;
typedef UInt32 DragItemRef;
typedef Boolean (*DataBrowserAddDragItemProcPtr)(ControlRef browser, DragRef theDrag, DataBrowserItemID item,
                                                 DragItemRef* itemRef);
typedef Boolean (*DataBrowserAcceptDragProcPtr)(ControlRef browser, DragRef theDrag, DataBrowserItemID item);
typedef Boolean (*DataBrowserReceiveDragProcPtr)(ControlRef browser, DragRef theDrag, DataBrowserItemID item);

// Custom cells (columns of kDataBrowserCustomType): the owner draws each cell, says whether
// a click hits it and tracks the click. Rectangles are local to the control's window.
typedef int16_t DataBrowserTrackingResult;
enum : DataBrowserTrackingResult {
    kDataBrowserContentHit = 1,
    kDataBrowserNothingHit = 0,
    kDataBrowserStopTracking = -1,
};
typedef void (*DataBrowserDrawItemProcPtr)(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                           DataBrowserItemState itemState, const Rect* theRect, SInt16 gdDepth,
                                           Boolean colorDevice);
typedef Boolean (*DataBrowserHitTestProcPtr)(ControlRef browser, DataBrowserItemID itemID,
                                             DataBrowserPropertyID property, const Rect* theRect,
                                             const Rect* mouseRect);
typedef DataBrowserTrackingResult (*DataBrowserTrackingProcPtr)(ControlRef browser, DataBrowserItemID itemID,
                                                                DataBrowserPropertyID property, const Rect* theRect,
                                                                Point startPt, EventModifiers modifiers);
typedef DataBrowserDrawItemProcPtr DataBrowserDrawItemUPP;
typedef DataBrowserHitTestProcPtr DataBrowserHitTestUPP;
typedef DataBrowserTrackingProcPtr DataBrowserTrackingUPP;
inline DataBrowserDrawItemUPP NewDataBrowserDrawItemUPP(DataBrowserDrawItemProcPtr p) { return p; }
inline DataBrowserHitTestUPP NewDataBrowserHitTestUPP(DataBrowserHitTestProcPtr p) { return p; }
inline DataBrowserTrackingUPP NewDataBrowserTrackingUPP(DataBrowserTrackingProcPtr p) { return p; }
enum : uint32_t { kDataBrowserLatestCustomCallbacks = 0 };
struct DataBrowserCustomCallbacks {
    uint32_t version;  // kDataBrowserLatestCustomCallbacks
    union {
        struct {
            DataBrowserDrawItemUPP drawItemCallback;
            void* editTextCallback;
            DataBrowserHitTestUPP hitTestCallback;
            DataBrowserTrackingUPP trackingCallback;
            void* dragRegionCallback;
            void* acceptDragCallback;
            void* receiveDragCallback;
        } v1;
    } u;
};
OSStatus InitDataBrowserCustomCallbacks(DataBrowserCustomCallbacks* callbacks);
OSStatus SetDataBrowserCustomCallbacks(ControlRef browser, const DataBrowserCustomCallbacks* callbacks);
OSStatus GetDataBrowserCustomCallbacks(ControlRef browser, DataBrowserCustomCallbacks* callbacks);
// Drops on the rows of a list (our form of the list's drag callbacks). Rows dragged within
// the same list take the list's one row-drag path (as with the drag callbacks above): the
// drag carries their item IDs ('magn', 4 bytes each, machine order) and the hint text
// ('TEXT'), and the owner is asked with the IDs; files dragged in from outside arrive as
// file specifications (the drag module's bounded URI list). accept answers whether the drop
// may happen on the row (0: no row), receive whether it was taken. A list with the drag
// callbacks drags its rows through those. Modifier keys are decoration only.
struct DataBrowserDropCallbacks {
    Boolean (*acceptRows)(ControlRef browser, DataBrowserItemID target, const DataBrowserItemID* rows, size_t count,
                          EventModifiers modifiers);
    Boolean (*receiveRows)(ControlRef browser, DataBrowserItemID target, const DataBrowserItemID* rows, size_t count);
    Boolean (*acceptFiles)(ControlRef browser, DataBrowserItemID target, const FSSpec* files, size_t count,
                           EventModifiers modifiers);
    Boolean (*receiveFiles)(ControlRef browser, DataBrowserItemID target, const FSSpec* files, size_t count);
    const char* hint;   // the text a row dragged out of the list leaves
};
OSStatus SetDataBrowserDropCallbacks(ControlRef browser, const DataBrowserDropCallbacks* callbacks);
// Our own, for tests: a drop as the widget delivers it (a drag of those rows, accepted,
// then received when accepted); 1 when taken.
int PlatformDropRowsOnDataBrowserItem(ControlRef browser, DataBrowserItemID target, const DataBrowserItemID* rows,
                                      size_t count, EventModifiers modifiers);
int PlatformDropFilesOnDataBrowserItem(ControlRef browser, DataBrowserItemID target, const FSSpec* files, size_t count,
                                       EventModifiers modifiers);
// Our own, for tests: a press in a custom cell at a point of the cell, whose rectangle
// then starts at 0, 0; the tracking callback's answer.
DataBrowserTrackingResult PlatformTrackDataBrowserCustomCell(ControlRef browser, DataBrowserItemID item,
                                                             DataBrowserPropertyID property, Point inCell,
                                                             EventModifiers modifiers);

enum : uint32_t { kDataBrowserListViewLatestHeaderDesc = 0 };
struct DataBrowserListViewHeaderDesc {
    uint32_t version;
    uint16_t minimumWidth;
    uint16_t maximumWidth;
    int16_t titleOffset;
    CFStringRef titleString;
    DataBrowserSortOrder initialOrder;
    ControlFontStyleRec btnFontStyle;
    ControlButtonContentInfo btnContentInfo;
};
struct DataBrowserTableViewColumnDesc {
    DataBrowserTableViewColumnID propertyID;
    DataBrowserPropertyType propertyType;
    DataBrowserPropertyFlags propertyFlags;
};
struct DataBrowserListViewColumnDesc {
    DataBrowserTableViewColumnDesc propertyDesc;
    DataBrowserListViewHeaderDesc headerBtnDesc;
};

// Columns. position kDataBrowserListViewAppendColumn (or anything past the end) appends.
OSStatus AddDataBrowserListViewColumn(ControlRef browser, DataBrowserListViewColumnDesc* columnDesc,
                                      DataBrowserTableViewColumnIndex position);
OSStatus RemoveDataBrowserTableViewColumn(ControlRef browser, DataBrowserTableViewColumnID column);
OSStatus GetDataBrowserTableViewColumnCount(ControlRef browser, UInt32* numColumns);
OSStatus SetDataBrowserTableViewNamedColumnWidth(ControlRef browser, DataBrowserTableViewColumnID column,
                                                 UInt16 width);
OSStatus GetDataBrowserTableViewNamedColumnWidth(ControlRef browser, DataBrowserTableViewColumnID column,
                                                 UInt16* width);
// The width that shows a column's header title whole, with its sort indicator when the
// column shows one; headless an estimate from the title.
OSStatus PlatformGetDataBrowserColumnWidthForItsWholeTitle(ControlRef browser, DataBrowserTableViewColumnID column,
                                                           UInt16* width);
// Widens a column to the width that shows its header title whole, as far as the list's width
// leaves `others` pixels to its other columns (and its frame); the column keeps at least `least`.
OSStatus PlatformFitDataBrowserColumnToItsWholeTitle(ControlRef browser, DataBrowserTableViewColumnID column,
                                                     int least, int others);
OSStatus SetDataBrowserCallbacks(ControlRef browser, const DataBrowserCallbacks* callbacks);
OSStatus GetDataBrowserCallbacks(ControlRef browser, DataBrowserCallbacks* callbacks);

// Items. A null items list with numItems n adds (removes, updates) the IDs 1 to n; for
// remove and update, null with 0 means every item of the container.
OSStatus AddDataBrowserItems(ControlRef browser, DataBrowserItemID container, ItemCount numItems,
                             const DataBrowserItemID* items, DataBrowserPropertyID preSortProperty);
OSStatus RemoveDataBrowserItems(ControlRef browser, DataBrowserItemID container, ItemCount numItems,
                                const DataBrowserItemID* items, DataBrowserPropertyID preSortProperty);
OSStatus UpdateDataBrowserItems(ControlRef browser, DataBrowserItemID container, ItemCount numItems,
                                const DataBrowserItemID* items, DataBrowserPropertyID preSortProperty,
                                DataBrowserPropertyID propertyID);
// The items in their shown order appended to the handle as DataBrowserItemIDs (the handle
// is resized to hold them).
OSStatus GetDataBrowserItems(ControlRef browser, DataBrowserItemID container, Boolean recurse,
                             DataBrowserItemState state, Handle items);
OSStatus GetDataBrowserItemCount(ControlRef browser, DataBrowserItemID container, Boolean recurse,
                                 DataBrowserItemState state, ItemCount* numItems);
OSStatus GetDataBrowserItemState(ControlRef browser, DataBrowserItemID item, DataBrowserItemState* state);

// Selection.
OSStatus SetDataBrowserSelectedItems(ControlRef browser, ItemCount numItems, const DataBrowserItemID* items,
                                     DataBrowserSetOption operation);
// The first and last selected items in the shown order (0, 0 when nothing is selected).
OSStatus GetDataBrowserSelectionAnchor(ControlRef browser, DataBrowserItemID* first, DataBrowserItemID* last);
Boolean IsDataBrowserItemSelected(ControlRef browser, DataBrowserItemID item);
OSStatus SetDataBrowserSelectionFlags(ControlRef browser, DataBrowserSelectionFlags selectionFlags);
OSStatus GetDataBrowserSelectionFlags(ControlRef browser, DataBrowserSelectionFlags* selectionFlags);

// Sorting: the compare callback orders the items of the sort column (item IDs when none).
OSStatus SetDataBrowserSortProperty(ControlRef browser, DataBrowserPropertyID property);
OSStatus GetDataBrowserSortProperty(ControlRef browser, DataBrowserPropertyID* property);
OSStatus SetDataBrowserSortOrder(ControlRef browser, DataBrowserSortOrder order);
OSStatus GetDataBrowserSortOrder(ControlRef browser, DataBrowserSortOrder* order);

// Scrolling and showing: positions are pixels from the top and the left of the rows.
OSStatus RevealDataBrowserItem(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                               DataBrowserRevealOptions options);
OSStatus GetDataBrowserScrollPosition(ControlRef browser, UInt32* top, UInt32* left);
OSStatus SetDataBrowserScrollPosition(ControlRef browser, UInt32 top, UInt32 left);
OSStatus SetDataBrowserHasScrollBars(ControlRef browser, Boolean horiz, Boolean vert);
OSStatus GetDataBrowserHasScrollBars(ControlRef browser, Boolean* horiz, Boolean* vert);
OSStatus SetDataBrowserListViewHeaderBtnHeight(ControlRef browser, UInt16 height);
OSStatus GetDataBrowserListViewHeaderBtnHeight(ControlRef browser, UInt16* height);
OSStatus SetDataBrowserTableViewRowHeight(ControlRef browser, UInt16 height);
OSStatus GetDataBrowserTableViewRowHeight(ControlRef browser, UInt16* height);

// Containers (the tree form).
OSStatus OpenDataBrowserContainer(ControlRef browser, DataBrowserItemID container);
OSStatus CloseDataBrowserContainer(ControlRef browser, DataBrowserItemID container);
OSStatus SetDataBrowserTarget(ControlRef browser, DataBrowserItemID target);
// The tree form: rows whose item answers kDataBrowserItemIsContainerProperty true get a
// disclosure triangle in this column; opening one sends kDataBrowserContainerOpened, on
// which the caller adds the container's items.
OSStatus SetDataBrowserListViewDisclosureColumn(ControlRef browser, DataBrowserTableViewColumnID column,
                                                Boolean expandableRows);
OSStatus GetDataBrowserTarget(ControlRef browser, DataBrowserItemID* target);

// Editing a text cell.
OSStatus SetDataBrowserEditItem(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property);
OSStatus GetDataBrowserEditItem(ControlRef browser, DataBrowserItemID* item, DataBrowserPropertyID* property);

// The item-data callback's setters and getters.
OSStatus SetDataBrowserItemDataText(DataBrowserItemDataRef itemData, CFStringRef text);
OSStatus GetDataBrowserItemDataText(DataBrowserItemDataRef itemData, CFStringRef* text);
// A date cell: seconds since 1 January 1904 (signed, 64 bits), shown in local time.
OSStatus SetDataBrowserItemDataLongDateTime(DataBrowserItemDataRef itemData, int64_t secondsSince1904);
OSStatus SetDataBrowserItemDataButtonValue(DataBrowserItemDataRef itemData, ThemeButtonValue value);
OSStatus GetDataBrowserItemDataButtonValue(DataBrowserItemDataRef itemData, ThemeButtonValue* value);
OSStatus SetDataBrowserItemDataIcon(DataBrowserItemDataRef itemData, IconRef icon);
OSStatus SetDataBrowserItemDataValue(DataBrowserItemDataRef itemData, SInt32 value);
OSStatus GetDataBrowserItemDataValue(DataBrowserItemDataRef itemData, SInt32* value);
OSStatus SetDataBrowserItemDataMenuRef(DataBrowserItemDataRef itemData, MenuRef menu);
OSStatus SetDataBrowserItemDataBooleanValue(DataBrowserItemDataRef itemData, Boolean value);
OSStatus GetDataBrowserItemDataProperty(DataBrowserItemDataRef itemData, DataBrowserPropertyID* property);
OSStatus GetDataBrowserItemDataItemID(DataBrowserItemDataRef itemData, DataBrowserItemID* item);
OSStatus GetDataBrowserItemDataBooleanValue(DataBrowserItemDataRef itemData, Boolean* value);
// Our own, for tests: a user's double click on the item's row (notification and 'cntl' 1).
int PlatformActivateDataBrowserItem(ControlRef browser, DataBrowserItemID item);
// Our own, for tests: a cell's text and button value as the item-data callback gives them,
// and a user's change of a check-box or text cell (the stored value the callback decided
// comes back in *stored).
std::string PlatformDataBrowserCellText(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property);
ThemeButtonValue PlatformDataBrowserButtonCell(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property);
OSStatus PlatformDataBrowserSetButtonCell(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                          ThemeButtonValue offered, ThemeButtonValue* stored);
OSStatus PlatformDataBrowserSetTextCell(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                        const std::string& text);

// The rectangle (local to the window) of the item's cell in the property's column, or of
// the whole row for kDataBrowserItemNoProperty; errDataBrowserItemNotFound when the row is
// not shown. Headless, rows follow the header at the row height from the scroll position.
enum : DataBrowserPropertyPart { kDataBrowserPropertyEnclosingPart = 0, kDataBrowserPropertyContentPart = '----' };
OSStatus GetDataBrowserItemPartBounds(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                      DataBrowserPropertyPart part, Rect* bounds);
// Our own, for tests: a user's click in the item's custom cell at the point (local to the
// window): the hit test with a 1-pixel mouse rectangle, then the tracking; answers the
// tracking's result, kDataBrowserNothingHit when the cell was not hit.
DataBrowserTrackingResult PlatformClickDataBrowserCustomCell(ControlRef browser, DataBrowserItemID item,
                                                             DataBrowserPropertyID property, Point where);
// Our own, for tests: a user's drag of the selected rows onto the item (0: off the rows)
// with the modifier keys (classic) held at the drop, as the toolkit's row drag runs it.
// Answers 1 when the drop was accepted and received.
int PlatformDragDataBrowserSelectionOnto(ControlRef browser, DataBrowserItemID onto, EventModifiers modifiers);

// --- List boxes ('lhan') --------------------------------------------------------------------
// A list of cells (columns by rows) with byte data per cell; Cell is (v = row, h = column).
typedef Point Cell;
typedef Rect ListBounds;
struct ListPrivate;
struct ListRec {
    Rect rView;          // the list's rectangle in its window
    Point cellSize;
    ListBounds visible;  // the cells in view
    ListBounds dataBounds;  // columns left..right, rows top..bottom
    int16_t selFlags;
    SRefCon refCon;
    ControlRef owner;
    ListPrivate* priv;
};
typedef ListRec* ListPtr;
typedef ListPtr* ListHandle;
typedef ListHandle ListRef;
enum : int16_t {
    lExtendDrag = 0x02,
    lNoDisjoint = 0x04,
    lNoExtend = 0x08,
    lNoRect = 0x10,
    lUseSense = 0x20,
    lNoNilHilite = 0x40,
    lOnlyOne = -128,
};
// Inserts count rows before rowNum (past the end: appended); answers the first new row.
SInt16 LAddRow(SInt16 count, SInt16 rowNum, ListHandle list);
void LDelRow(SInt16 count, SInt16 rowNum, ListHandle list);  // count 0: every row
SInt16 LAddColumn(SInt16 count, SInt16 colNum, ListHandle list);
void LDelColumn(SInt16 count, SInt16 colNum, ListHandle list);
void LSetCell(const void* dataPtr, SInt16 dataLen, Cell theCell, ListHandle list);
// *dataLen gives the buffer's size and receives the bytes copied (never more).
void LGetCell(void* dataPtr, SInt16* dataLen, Cell theCell, ListHandle list);
void LClrCell(Cell theCell, ListHandle list);
// With next true: the first selected cell at or after *theCell (rows first), answered in
// *theCell; false when none. With next false: whether *theCell is selected.
Boolean LGetSelect(Boolean next, Cell* theCell, ListHandle list);
void LSetSelect(Boolean setIt, Cell theCell, ListHandle list);
void LSize(SInt16 listWidth, SInt16 listHeight, ListHandle list);
void LAutoScroll(ListHandle list);
void LScroll(SInt16 dCols, SInt16 dRows, ListHandle list);
void LSetDrawingMode(Boolean drawIt, ListHandle list);
void LUpdate(RgnHandle theRgn, ListHandle list);
ListBounds* GetListDataBounds(ListHandle list, ListBounds* bounds);
ListBounds* GetListVisibleCells(ListHandle list, ListBounds* visible);
OptionBits GetListSelectionFlags(ListHandle list);
void SetListSelectionFlags(ListHandle list, OptionBits selectionFlags);
SRefCon GetListRefCon(ListHandle list);
void SetListRefCon(ListHandle list, SRefCon refCon);
Point* GetListCellSize(ListHandle list, Point* size);
