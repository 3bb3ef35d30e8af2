// Placeholder bodies until the model is in place.
#include "platform/controls/Controls.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

OSStatus CreatePushButtonControl(WindowRef window, const Rect* bounds, CFStringRef title, ControlRef* outControl) { return paramErr; }
OSStatus CreateCheckBoxControl(WindowRef window, const Rect* bounds, CFStringRef title, SInt32 initialValue, Boolean autoToggle, ControlRef* outControl) { return paramErr; }
OSStatus CreateRadioButtonControl(WindowRef window, const Rect* bounds, CFStringRef title, SInt32 initialValue, Boolean autoToggle, ControlRef* outControl) { return paramErr; }
OSStatus CreateRadioGroupControl(WindowRef window, const Rect* bounds, ControlRef* outControl) { return paramErr; }
OSStatus CreateBevelButtonControl(WindowRef window, const Rect* bounds, CFStringRef title, ControlBevelThickness thickness, ControlBevelButtonBehavior behavior, ControlButtonContentInfoPtr info, SInt16 menuID, ControlBevelButtonMenuBehavior menuBehavior, ControlBevelButtonMenuPlacement menuPlacement, ControlRef* outControl) { return paramErr; }
OSStatus CreatePopupButtonControl(WindowRef window, const Rect* bounds, CFStringRef title, SInt16 menuID, Boolean variableWidth, SInt16 titleWidth, SInt16 titleJustification, Style titleStyle, ControlRef* outControl) { return paramErr; }
OSStatus CreateStaticTextControl(WindowRef window, const Rect* bounds, CFStringRef text, const ControlFontStyleRec* style, ControlRef* outControl) { return paramErr; }
OSStatus CreateEditTextControl(WindowRef window, const Rect* bounds, CFStringRef text, Boolean isPassword, Boolean useInlineInput, const ControlFontStyleRec* style, ControlRef* outControl) { return paramErr; }
OSStatus CreateEditUnicodeTextControl(WindowRef window, const Rect* bounds, CFStringRef text, Boolean isPassword, const ControlFontStyleRec* style, ControlRef* outControl) { return paramErr; }
OSStatus HITextViewCreate(const HIRect* boundsRect, OptionBits options, TXNFrameOptions frameOptions, HIViewRef* outTextView) { return paramErr; }
OSStatus HIScrollViewCreate(OptionBits options, HIViewRef* outView) { return paramErr; }
OSStatus CreateDataBrowserControl(WindowRef window, const Rect* bounds, OSType style, ControlRef* outControl) { return paramErr; }
OSStatus CreateScrollBarControl(WindowRef window, const Rect* bounds, SInt32 value, SInt32 minimum, SInt32 maximum, SInt32 viewSize, Boolean liveTracking, ControlActionUPP liveTrackingProc, ControlRef* outControl) { return paramErr; }
OSStatus CreateSliderControl(WindowRef window, const Rect* bounds, SInt32 value, SInt32 minimum, SInt32 maximum, ControlSliderOrientation orientation, UInt16 numTickMarks, Boolean liveTracking, ControlActionUPP liveTrackingProc, ControlRef* outControl) { return paramErr; }
OSStatus CreateProgressBarControl(WindowRef window, const Rect* bounds, SInt32 value, SInt32 minimum, SInt32 maximum, Boolean indeterminate, ControlRef* outControl) { return paramErr; }
OSStatus CreateUserPaneControl(WindowRef window, const Rect* bounds, UInt32 features, ControlRef* outControl) { return paramErr; }
OSStatus CreatePlacardControl(WindowRef window, const Rect* bounds, ControlRef* outControl) { return paramErr; }
OSStatus CreateSeparatorControl(WindowRef window, const Rect* bounds, ControlRef* outControl) { return paramErr; }
OSStatus CreateGroupBoxControl(WindowRef window, const Rect* bounds, CFStringRef title, Boolean primary, ControlRef* outControl) { return paramErr; }
OSStatus CreateTabsControl(WindowRef window, const Rect* bounds, ControlTabSize size, ControlTabDirection direction, UInt16 numTabs, const ControlTabEntry* tabArray, ControlRef* outControl) { return paramErr; }
OSStatus CreateLittleArrowsControl(WindowRef window, const Rect* bounds, SInt32 value, SInt32 minimum, SInt32 maximum, SInt32 increment, ControlRef* outControl) { return paramErr; }
OSStatus CreateIconControl(WindowRef window, const Rect* bounds, const ControlButtonContentInfo* content, Boolean dontTrack, ControlRef* outControl) { return paramErr; }
OSStatus CreatePictureControl(WindowRef window, const Rect* bounds, const ControlButtonContentInfo* content, Boolean dontTrack, ControlRef* outControl) { return paramErr; }
OSStatus CreateClockControl(WindowRef window, const Rect* bounds, ClockType clockType, ClockFlags flags, ControlRef* outControl) { return paramErr; }
OSStatus CreateListBoxControl(WindowRef window, const Rect* bounds, Boolean autoSize, SInt16 numRows, SInt16 numColumns, Boolean horizScroll, Boolean vertScroll, SInt16 cellHeight, SInt16 cellWidth, Boolean hasGrowSpace, const ListDefSpec* listDef, ControlRef* outControl) { return paramErr; }
OSStatus CreateColorWellControl(WindowRef window, const Rect* bounds, const RGBColor* color, ControlRef* outControl) { return paramErr; }
OSStatus CreateRootControl(WindowRef window, ControlRef* outControl) { return paramErr; }
OSStatus GetRootControl(WindowRef window, ControlRef* outControl) { return paramErr; }
HIViewRef HIViewGetRoot(WindowRef window) { return nullptr; }
void DisposeControl(ControlRef control) {}
void KillControls(WindowRef window) {}
Boolean IsValidControlHandle(ControlRef control) { return 0; }
WindowRef GetControlOwner(ControlRef control) { return nullptr; }
OSStatus GetControlKind(ControlRef control, ControlKind* outKind) { return paramErr; }
OSStatus GetControlByID(WindowRef window, const ControlID* id, ControlRef* outControl) { return paramErr; }
OSStatus HIViewFindByID(HIViewRef startView, HIViewID id, HIViewRef* outView) { return paramErr; }
OSStatus SetControlID(ControlRef control, const ControlID* id) { return paramErr; }
OSStatus GetControlID(ControlRef control, ControlID* outID) { return paramErr; }
SRefCon GetControlReference(ControlRef control) { return 0; }
void SetControlReference(ControlRef control, SRefCon data) {}
OSStatus GetControlCommandID(ControlRef control, UInt32* outCommandID) { return paramErr; }
OSStatus SetControlCommandID(ControlRef control, UInt32 commandID) { return paramErr; }
SInt16 GetControlValue(ControlRef control) { return 0; }
void SetControlValue(ControlRef control, SInt16 value) {}
SInt16 GetControlMinimum(ControlRef control) { return 0; }
void SetControlMinimum(ControlRef control, SInt16 minimum) {}
SInt16 GetControlMaximum(ControlRef control) { return 0; }
void SetControlMaximum(ControlRef control, SInt16 maximum) {}
SInt32 GetControl32BitValue(ControlRef control) { return 0; }
void SetControl32BitValue(ControlRef control, SInt32 value) {}
SInt32 GetControl32BitMinimum(ControlRef control) { return 0; }
void SetControl32BitMinimum(ControlRef control, SInt32 minimum) {}
SInt32 GetControl32BitMaximum(ControlRef control) { return 0; }
void SetControl32BitMaximum(ControlRef control, SInt32 maximum) {}
SInt32 GetControlViewSize(ControlRef control) { return 0; }
void SetControlViewSize(ControlRef control, SInt32 viewSize) {}
void SetControlTitle(ControlRef control, ConstStr255Param title) {}
void GetControlTitle(ControlRef control, Str255 title) {}
OSStatus SetControlTitleWithCFString(ControlRef control, CFStringRef title) { return paramErr; }
OSStatus CopyControlTitleAsCFString(ControlRef control, CFStringRef* outTitle) { return paramErr; }
int GetControlTitleUTF8(ControlRef control, std::string* out) { return 0; }
int GetControlTextUTF8(ControlRef control, std::string* out) { return 0; }
int SetControlTextUTF8(ControlRef control, const std::string& utf8) { return 0; }
OSErr SetControlData(ControlRef control, ControlPartCode part, ResType tag, Size size, const void* data) { return paramErr; }
OSErr GetControlData(ControlRef control, ControlPartCode part, ResType tag, Size bufferSize, void* buffer, Size* actualSize) { return paramErr; }
OSErr GetControlDataSize(ControlRef control, ControlPartCode part, ResType tag, Size* maxSize) { return paramErr; }
OSErr ActivateControl(ControlRef control) { return paramErr; }
OSErr DeactivateControl(ControlRef control) { return paramErr; }
Boolean IsControlActive(ControlRef control) { return 0; }
OSStatus EnableControl(ControlRef control) { return paramErr; }
OSStatus DisableControl(ControlRef control) { return paramErr; }
Boolean IsControlEnabled(ControlRef control) { return 0; }
void HiliteControl(ControlRef control, ControlPartCode part) {}
ControlPartCode GetControlHilite(ControlRef control) { return 0; }
void ShowControl(ControlRef control) {}
void HideControl(ControlRef control) {}
OSErr SetControlVisibility(ControlRef control, Boolean visible, Boolean draw) { return paramErr; }
Boolean IsControlVisible(ControlRef control) { return 0; }
OSStatus HIViewSetVisible(HIViewRef view, Boolean visible) { return paramErr; }
void MoveControl(ControlRef control, SInt32 h, SInt32 v) {}
void SizeControl(ControlRef control, SInt32 width, SInt32 height) {}
Rect* GetControlBounds(ControlRef control, Rect* bounds) { return nullptr; }
void SetControlBounds(ControlRef control, const Rect* bounds) {}
OSStatus HIViewSetFrame(HIViewRef view, const HIRect* frame) { return paramErr; }
OSStatus HIViewGetFrame(HIViewRef view, HIRect* outFrame) { return paramErr; }
OSErr GetBestControlRect(ControlRef control, Rect* outRect, SInt16* outBaselineOffset) { return paramErr; }
OSErr EmbedControl(ControlRef control, ControlRef container) { return paramErr; }
OSErr AutoEmbedControl(ControlRef control, WindowRef window) { return paramErr; }
OSStatus HIViewAddSubview(HIViewRef parent, HIViewRef child) { return paramErr; }
OSErr GetSuperControl(ControlRef control, ControlRef* outParent) { return paramErr; }
OSErr CountSubControls(ControlRef control, UInt16* outNumChildren) { return paramErr; }
OSErr GetIndexedSubControl(ControlRef control, UInt16 index, ControlRef* outSubControl) { return paramErr; }
OSErr SetControlFontStyle(ControlRef control, const ControlFontStyleRec* style) { return paramErr; }
void SetControlAction(ControlRef control, ControlActionUPP action) {}
ControlActionUPP GetControlAction(ControlRef control) { return nullptr; }
OSStatus SetControlPopupMenuHandle(ControlRef control, MenuRef menu) { return paramErr; }
MenuRef GetControlPopupMenuHandle(ControlRef control) { return nullptr; }
OSErr SetBevelButtonMenuValue(ControlRef control, MenuItemIndex value) { return paramErr; }
OSErr GetBevelButtonMenuValue(ControlRef control, MenuItemIndex* outValue) { return paramErr; }
OSErr GetBevelButtonMenuHandle(ControlRef control, MenuRef* outMenu) { return paramErr; }
OSErr SetBevelButtonContentInfo(ControlRef control, ControlButtonContentInfoPtr content) { return paramErr; }
OSErr GetBevelButtonContentInfo(ControlRef control, ControlButtonContentInfoPtr content) { return paramErr; }
OSErr SetBevelButtonTextAlignment(ControlRef control, ControlButtonTextAlignment alignment, SInt16 hOffset) { return paramErr; }
OSErr SetBevelButtonGraphicAlignment(ControlRef control, ControlButtonGraphicAlignment alignment, SInt16 hOffset, SInt16 vOffset) { return paramErr; }
OSErr SetBevelButtonTextPlacement(ControlRef control, ControlButtonTextPlacement where) { return paramErr; }
ControlPartCode FindControl(Point testPoint, WindowRef window, ControlRef* outControl) { return 0; }
ControlRef FindControlUnderMouse(Point where, WindowRef window, ControlPartCode* outPart) { return nullptr; }
ControlPartCode TrackControl(ControlRef control, Point startPoint, ControlActionUPP actionProc) { return 0; }
ControlPartCode HandleControlClick(ControlRef control, Point where, EventModifiers modifiers, ControlActionUPP actionProc) { return 0; }
void Draw1Control(ControlRef control) {}
void DrawControls(WindowRef window) {}
void UpdateControls(WindowRef window, RgnHandle updateRegion) {}
void IdleControls(WindowRef window) {}
OSErr SetKeyboardFocus(WindowRef window, ControlRef control, ControlFocusPart part) { return paramErr; }
OSErr GetKeyboardFocus(WindowRef window, ControlRef* outControl) { return paramErr; }
OSErr ClearKeyboardFocus(WindowRef window) { return paramErr; }
OSErr AdvanceKeyboardFocus(WindowRef window) { return paramErr; }
OSErr ReverseKeyboardFocus(WindowRef window) { return paramErr; }
ControlPartCode HandleControlKey(ControlRef control, SInt16 keyCode, SInt16 charCode, EventModifiers modifiers) { return 0; }
OSStatus SetControlDragTrackingEnabled(ControlRef control, Boolean tracks) { return paramErr; }
OSStatus IsControlDragTrackingEnabled(ControlRef control, Boolean* tracks) { return paramErr; }
OSStatus SetAutomaticControlDragTrackingEnabledForWindow(WindowRef window, Boolean tracks) { return paramErr; }
OSStatus IsAutomaticControlDragTrackingEnabledForWindow(WindowRef window, Boolean* tracks) { return paramErr; }
OSStatus DumpControlHierarchy(WindowRef window, const FSSpec* dumpFile) { return paramErr; }
int DumpControlHierarchyToPath(WindowRef window, const char* path) { return 0; }
ControlPartCode PlatformClickControl(ControlRef control, ControlPartCode part) { return 0; }
int PlatformTypeIntoControl(ControlRef control, const char* utf8) { return 0; }
OSStatus TXNInitTextension(const TXNMacOSPreferredFontDescription* defaultFonts, ItemCount countOfDefaultFonts, TXNInitOptions options) { return paramErr; }
void TXNTerminateTextension() {}
Boolean TXNIsScrapPastable() { return 0; }
OSStatus InitDataBrowserCallbacks(DataBrowserCallbacks* callbacks) { return paramErr; }
OSStatus AddDataBrowserListViewColumn(ControlRef browser, DataBrowserListViewColumnDesc* columnDesc, DataBrowserTableViewColumnIndex position) { return paramErr; }
OSStatus RemoveDataBrowserTableViewColumn(ControlRef browser, DataBrowserTableViewColumnID column) { return paramErr; }
OSStatus GetDataBrowserTableViewColumnCount(ControlRef browser, UInt32* numColumns) { return paramErr; }
OSStatus SetDataBrowserTableViewNamedColumnWidth(ControlRef browser, DataBrowserTableViewColumnID column, UInt16 width) { return paramErr; }
OSStatus GetDataBrowserTableViewNamedColumnWidth(ControlRef browser, DataBrowserTableViewColumnID column, UInt16* width) { return paramErr; }
OSStatus SetDataBrowserCallbacks(ControlRef browser, const DataBrowserCallbacks* callbacks) { return paramErr; }
OSStatus GetDataBrowserCallbacks(ControlRef browser, DataBrowserCallbacks* callbacks) { return paramErr; }
OSStatus AddDataBrowserItems(ControlRef browser, DataBrowserItemID container, ItemCount numItems, const DataBrowserItemID* items, DataBrowserPropertyID preSortProperty) { return paramErr; }
OSStatus RemoveDataBrowserItems(ControlRef browser, DataBrowserItemID container, ItemCount numItems, const DataBrowserItemID* items, DataBrowserPropertyID preSortProperty) { return paramErr; }
OSStatus UpdateDataBrowserItems(ControlRef browser, DataBrowserItemID container, ItemCount numItems, const DataBrowserItemID* items, DataBrowserPropertyID preSortProperty, DataBrowserPropertyID propertyID) { return paramErr; }
OSStatus GetDataBrowserItems(ControlRef browser, DataBrowserItemID container, Boolean recurse, DataBrowserItemState state, Handle items) { return paramErr; }
OSStatus GetDataBrowserItemCount(ControlRef browser, DataBrowserItemID container, Boolean recurse, DataBrowserItemState state, ItemCount* numItems) { return paramErr; }
OSStatus GetDataBrowserItemState(ControlRef browser, DataBrowserItemID item, DataBrowserItemState* state) { return paramErr; }
OSStatus SetDataBrowserSelectedItems(ControlRef browser, ItemCount numItems, const DataBrowserItemID* items, DataBrowserSetOption operation) { return paramErr; }
OSStatus GetDataBrowserSelectionAnchor(ControlRef browser, DataBrowserItemID* first, DataBrowserItemID* last) { return paramErr; }
Boolean IsDataBrowserItemSelected(ControlRef browser, DataBrowserItemID item) { return 0; }
OSStatus SetDataBrowserSelectionFlags(ControlRef browser, DataBrowserSelectionFlags selectionFlags) { return paramErr; }
OSStatus GetDataBrowserSelectionFlags(ControlRef browser, DataBrowserSelectionFlags* selectionFlags) { return paramErr; }
OSStatus SetDataBrowserSortProperty(ControlRef browser, DataBrowserPropertyID property) { return paramErr; }
OSStatus GetDataBrowserSortProperty(ControlRef browser, DataBrowserPropertyID* property) { return paramErr; }
OSStatus SetDataBrowserSortOrder(ControlRef browser, DataBrowserSortOrder order) { return paramErr; }
OSStatus GetDataBrowserSortOrder(ControlRef browser, DataBrowserSortOrder* order) { return paramErr; }
OSStatus RevealDataBrowserItem(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property, DataBrowserRevealOptions options) { return paramErr; }
OSStatus GetDataBrowserScrollPosition(ControlRef browser, UInt32* top, UInt32* left) { return paramErr; }
OSStatus SetDataBrowserScrollPosition(ControlRef browser, UInt32 top, UInt32 left) { return paramErr; }
OSStatus SetDataBrowserHasScrollBars(ControlRef browser, Boolean horiz, Boolean vert) { return paramErr; }
OSStatus GetDataBrowserHasScrollBars(ControlRef browser, Boolean* horiz, Boolean* vert) { return paramErr; }
OSStatus SetDataBrowserListViewHeaderBtnHeight(ControlRef browser, UInt16 height) { return paramErr; }
OSStatus GetDataBrowserListViewHeaderBtnHeight(ControlRef browser, UInt16* height) { return paramErr; }
OSStatus SetDataBrowserTableViewRowHeight(ControlRef browser, UInt16 height) { return paramErr; }
OSStatus GetDataBrowserTableViewRowHeight(ControlRef browser, UInt16* height) { return paramErr; }
OSStatus OpenDataBrowserContainer(ControlRef browser, DataBrowserItemID container) { return paramErr; }
OSStatus CloseDataBrowserContainer(ControlRef browser, DataBrowserItemID container) { return paramErr; }
OSStatus SetDataBrowserTarget(ControlRef browser, DataBrowserItemID target) { return paramErr; }
OSStatus GetDataBrowserTarget(ControlRef browser, DataBrowserItemID* target) { return paramErr; }
OSStatus SetDataBrowserEditItem(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property) { return paramErr; }
OSStatus GetDataBrowserEditItem(ControlRef browser, DataBrowserItemID* item, DataBrowserPropertyID* property) { return paramErr; }
OSStatus SetDataBrowserItemDataText(DataBrowserItemDataRef itemData, CFStringRef text) { return paramErr; }
OSStatus GetDataBrowserItemDataText(DataBrowserItemDataRef itemData, CFStringRef* text) { return paramErr; }
OSStatus SetDataBrowserItemDataButtonValue(DataBrowserItemDataRef itemData, ThemeButtonValue value) { return paramErr; }
OSStatus GetDataBrowserItemDataButtonValue(DataBrowserItemDataRef itemData, ThemeButtonValue* value) { return paramErr; }
OSStatus SetDataBrowserItemDataIcon(DataBrowserItemDataRef itemData, IconRef icon) { return paramErr; }
OSStatus SetDataBrowserItemDataValue(DataBrowserItemDataRef itemData, SInt32 value) { return paramErr; }
OSStatus GetDataBrowserItemDataValue(DataBrowserItemDataRef itemData, SInt32* value) { return paramErr; }
OSStatus SetDataBrowserItemDataMenuRef(DataBrowserItemDataRef itemData, MenuRef menu) { return paramErr; }
OSStatus SetDataBrowserItemDataBooleanValue(DataBrowserItemDataRef itemData, Boolean value) { return paramErr; }
OSStatus GetDataBrowserItemDataProperty(DataBrowserItemDataRef itemData, DataBrowserPropertyID* property) { return paramErr; }
OSStatus GetDataBrowserItemDataItemID(DataBrowserItemDataRef itemData, DataBrowserItemID* item) { return paramErr; }
SInt16 LAddRow(SInt16 count, SInt16 rowNum, ListHandle list) { return 0; }
void LDelRow(SInt16 count, SInt16 rowNum, ListHandle list) {}
SInt16 LAddColumn(SInt16 count, SInt16 colNum, ListHandle list) { return 0; }
void LDelColumn(SInt16 count, SInt16 colNum, ListHandle list) {}
void LSetCell(const void* dataPtr, SInt16 dataLen, Cell theCell, ListHandle list) {}
void LGetCell(void* dataPtr, SInt16* dataLen, Cell theCell, ListHandle list) {}
void LClrCell(Cell theCell, ListHandle list) {}
Boolean LGetSelect(Boolean next, Cell* theCell, ListHandle list) { return 0; }
void LSetSelect(Boolean setIt, Cell theCell, ListHandle list) {}
void LSize(SInt16 listWidth, SInt16 listHeight, ListHandle list) {}
void LAutoScroll(ListHandle list) {}
void LScroll(SInt16 dCols, SInt16 dRows, ListHandle list) {}
void LSetDrawingMode(Boolean drawIt, ListHandle list) {}
void LUpdate(RgnHandle theRgn, ListHandle list) {}
ListBounds* GetListDataBounds(ListHandle list, ListBounds* bounds) { return nullptr; }
ListBounds* GetListVisibleCells(ListHandle list, ListBounds* visible) { return nullptr; }
OptionBits GetListSelectionFlags(ListHandle list) { return 0; }
void SetListSelectionFlags(ListHandle list, OptionBits selectionFlags) {}
SRefCon GetListRefCon(ListHandle list) { return 0; }
void SetListRefCon(ListHandle list, SRefCon refCon) {}
Point* GetListCellSize(ListHandle list, Point* size) { return nullptr; }
