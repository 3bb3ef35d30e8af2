#pragma once
// The worksheet window: a grid over a data view whose rows are objects and whose columns
// are variables. Window cell coordinates: row 0 is the variable-name row and row r >= 1
// shows object r - 1; column 0 is the object-name column and column c >= 1 shows variable
// c - 1. Operations that take an object or a variable use 0-based indices of the data view.
//
// The class is declared whole here; its operations are defined in the topic folders of
// worksheet/ (table, grid, selection, input and the command folders).
#include "app/window/BaseWindow.h"
#include "foundation/numeric/PlaneRecords.h"
#include "foundation/records/RectangleRecords.h"
#include "platform/controls/Controls.h"
#include "platform/draw/Fonts.h"

#include <cstdint>
#include <string>
#include <vector>

class BXVirtualDataBase;
class BXDataBaseNode;
class BXDataSheet;
class SearchableBxNamedObjectList;
class VariableDescription;
class VoidPointerStack;
class CartographicProjDialog;
class CartographicProjDialogSetOrInit;
class TransformationObject;
class ChangeNumericRangeToCategoryDialog;
class ReorderColumnsOrRowsDialog;
struct ObjectParameters;
struct ComRecordBetweenWindowAndData;
struct RowRunValues;

// One range of whole rows or columns of a discontinuous selection, inclusive, in window
// cell coordinates; the window's range lists own their records. Twelve bytes, as the
// worksheet file stores them.
struct SelectionRange {
    int32_t first = 0;
    int32_t last = 0;
    uint8_t merged = 0;
    uint8_t unused[3] = {0, 0, 0};
};
static_assert(sizeof(SelectionRange) == 12);

// Deletes every record of a range list and the list, and clears the pointer.
void DisposeSelectionRangeList(VoidPointerStack*& list);

// One step of ScrollTableWindow and ScrollTableWindowAnchorVarChangedNoResize.
enum TableScrollAction : int {
    kTableScrollColumnRight = 0,
    kTableScrollColumnLeft = 1,
    kTableScrollRowUp = 2,
    kTableScrollRowDown = 3,
};

// What DoTheRequiredActionOnTextControl does with the open in-cell edit.
enum WSEditControlAction : int {
    kWSEditControlAccept = 0,
    kWSEditControlAcceptNoMove = 1,
    kWSEditControlCancel = 2,
};

// The metrics of one display variation (small, large, and a third reached only through a
// stored window state).
struct WorksheetVariation {
    int16_t cellFont = 6;                    // theme font id of cell and header text
    int32_t minimumColumnWidth = 75;
    int32_t maximumColumnWidth = 850;
    int32_t popupInset = 1;
    int32_t minimumObjectNameColumnWidth = 104;
    int32_t rowHeight = 16;
    int32_t popupWidth = 66;
    int32_t variableNameRowHeight = 17;
    int32_t controlRowHeight32 = 16;
    int32_t placardMarkerSizeStep = -5;
    int32_t objectCheckboxType = 1;
};

inline constexpr int kWorksheetVariationCount = 3;
inline constexpr int kWorksheetFocusRectangles = 10;
inline constexpr int kWorksheetEditTextSize = 512;
inline constexpr int kWorksheetFindTextSize = 256;
inline constexpr int kWorksheetDateTextSize = 256;

class BXTableWindow : public BaseWindow {
public:
    // A new window over a new data view holding one new, empty worksheet of that name. The
    // status is also an input: -1010 sizes the window to the grid and leaves it hidden,
    // -1000 leaves it hidden, any other value shows it. On return 1 on success, 0 on
    // failure (the caller deletes the object).
    BXTableWindow(char* name, int* status);
    // A window over a data view that already holds the sheet (a file, an import, a
    // database member). Status in: 0 registered and shown, 1 hosted and shown, 2 hosted
    // and hidden, -1000 registered and hidden; out: 1 on success, 0 on failure. A window that
    // was made owns the view and deletes it with itself; after a failure the view stays the
    // caller's, who deletes it (as the document openers do).
    BXTableWindow(char* name, BXVirtualDataBase* view, int* status);
    ~BXTableWindow() override;

    // ======== the operations this class adds, in their fixed order ========
    virtual void DrawInvalidatedCellOnly(Rect* area);
    virtual void DrawAfterVerticalPageScroll();
    virtual void DrawAfterScroll(int which, Rect* area);
    virtual void ObjectPropertiesChanged(ObjectParameters* record);
    virtual int GetObjectCheckboxType();
    virtual int ChangeTheMainVariableTypeCopy(long variable, BXMainVariableType type, int extendedDate,
                                              int dateFormat, char* customFormat);
    virtual int TryMostEfficientScrollToNewAnchorVaAndOb(long anchorObject, long anchorVariable);
    virtual void ScrollToNewAnchorVaAndObWithoutResizing(long anchorObject, long anchorVariable);
    virtual void DoWorkSheetMapCategoryToMarker();
    virtual void DoWorkSheetMapMarkerGroupsToCategoryGroups();
    virtual void DoWorkSheetMapMarkerGroupsToCategoryGroupsFromDialog(int mode, long variable);
    virtual void DoWorksheetCreateWorksheetsFromGroupingVariable();
    virtual void DoWorksheetCreateContingencyTableInNewWorksheet();
    virtual int CreateInterpolatedColumnWorksheetFromVirtColumnIndices(long xVariable, long yVariable,
                                                                       long positionVariable, int method);
    virtual int ExecuteInsertColumns(long position, long count, char* name, int typeNumber);
    virtual int EnsureSufficientCellDimensionDef(long objects, long columns);
    virtual void SetupVerticalScrollBarValues(long value);
    virtual void SetupHorizontalScrollBarValues(long value);
    virtual int SetUpTheBXTableWindow();
    virtual int EnshureCorrectNumberOfControls(unsigned short count, unsigned short objectControls);
    virtual void DrawPlacard(unsigned long state, unsigned char validate);
    virtual void DrawTheBorderPlacards(unsigned long active, unsigned char validate);
    virtual void DrawTheChangedObjectPlacards(unsigned long active, unsigned char validate);
    virtual void DrawTheObjectPlacards(unsigned long active, unsigned char validate);
    virtual void DrawAnchorVariableControls();
    virtual void DrawLastVariableControls();
    virtual void GetContentRect(Rect& r);
    virtual void InvalidateScrollBars();
    virtual void InvalidatePlacard();
    virtual void ScrollTableWindow(TableScrollAction action);
    virtual void ScrollTableWindowAnchorVarChangedNoResize(TableScrollAction action);
    virtual long CalculateSpreadsheetSize();
    virtual void SetNewAnchorObject(long anchor);
    virtual void SetNewAnchorVariable(long anchor);
    virtual void CalcHorizScrollBarRect(Rect& r);
    virtual void CalcVertScrollBarRect(Rect& r);
    // The grid's geometry at once; the width array is the window's own.
    virtual void GetCellDimensions(unsigned char* rowHeight, unsigned short** columnWidths,
                                   unsigned char* variableNameRowHeight, unsigned char* controlRowHeight32,
                                   unsigned short* objectNameColumnWidth, unsigned char* controlRowHeight,
                                   unsigned char* placardColumnWidth, long* anchorObject, long* anchorVariable,
                                   long* lastVisibleObject, long* lastVisibleVariable);
    virtual void GetNumObAndVarAllocations(long* objects, long* variables);
    virtual int GetVariableMenuIntTypeNum(long column);
    virtual void HandleClickInTableWindowContentRect(Point* where, int shift, int option, int command, int control,
                                                     int character, long textBytes, unsigned char* text);
    virtual void GetCellRectFromlongRectTopLeftCellCoordinates(longRect* cell, Rect* out);
    virtual void GetCellRectFromContinuousCellSelectionAnchor(Rect* out);
    virtual void GetCellCoordinatesFromPoint(Point* where, long* object, long* variable, Rect* cellRect);
    // ======== end of the added operations ========

    // ---- object, lifecycle and window state
    int HaveYouGotAnAssociatedFile() override;
    int GetCellFont() override;
    int FillInYourAssociatedFile(FSSpec* spec) override;
    int OKToCloseTheWindow() override;
    void SetOwnerBaseWindow() override;
    void Activate(EventRecord& event) override;
    void Deactivate(EventRecord& event) override;
    int IsThisFileInUseByYouSoetSnuppa(FSSpec* spec) override;
    void InsertComRecordBetweenWindowAndDataInWindow(ComRecordBetweenWindowAndData* record) override;
    BXVirtualDataBase* GetVirtualDataBase() override { return dataView; }
    void SetWorkSheetsOwnerDataBase(BaseWindow* owner, BXVirtualDataBase* ownerView, BXDataBaseNode* node);
    // The page-format and notebook handles of a database member the window shows; the
    // window hands them back to the member when it goes.
    void ProvidePageFormatAndNoteBookHandles(char** pageFormat, char** notebook);
    void SetWindowSelectionAndSelectionState(int state);
    void InitTheWorksheetVariations();
    void ChangeWorkSheetVariation();
    int GetWorksheetVariation() { return variationIndex; }
    int IsHostedByADataBase() { return hosted; }
    Handle GetNoteBookHandle() { return notebook; }
    void KillFormulaCalculationsUndoRecord();
    // Takes over the formula editor's saved columns (one value per object of rowCount).
    void SetFormulaCalculationsUndoRecord(SearchableBxNamedObjectList* record, long rowCount);
    void CancelAllCalculationsWeMightHaveExecutedInTheFormulaEditor();
    void SetupHelpTagsForWindow();

    // ---- cell texts
    void FillInCStringForTableWindowCell(long object, long variable, char* text) override;
    // The same, written into a buffer of the given size, cut at a character boundary.
    void FillInCStringForTableWindowCell(long object, long variable, char* text, long size);
    void AppendStringToWorksheetsInfoWindow(char* line);

    // ---- header controls, popups and pickers
    void MouseMoved(EventRecord& event) override;
    void EnshureCorrectPopupControlPositions();
    void MakeShureThePopoupControlsReflectTheTrueTypeSetting();
    void HandleVariablePopupMenus(ControlRef popup, Point where);
    // A type chosen in the pop-up's own widget (the toolkit shows the menu and takes the
    // choice before the window sees the press): carried out as a tracked choice is.
    void HandleVariablePopupChosenInItsWidget(ControlRef popup);
    void SetupCurrentVariablePopupAndVarPropertyButtonHotRects(Point where);
    void ResizeTheRowAndColumnSelectionHotRects();
    int HandleClickedInFontSizeIcon(Point where, ControlRef control, EventRecord& event);
    int HandleClickedInColorPaletteForFontColor(Point where, ControlRef control, EventRecord& event);
    int HandleClickedInColorPalette(Point where, ControlRef control, EventRecord& event);
    void HandleClickedInMarkerPalette(Point where, ControlRef control, EventRecord& event);
    int HandleClickedInLineOrFillColorForVariable();

    // ---- saving and exporting
    OSType GetWindowsFileType() override;
    void DoWindowSave() override;
    void DoWindowSaveAs() override;
    void DoWindowExport() override;
    OSType GetThefileTypeToSave() override;
    int WriteNewFile(FSSpec* file) override;
    int WriteExistingFile(FSSpec* file) override;
    int DoExportAsTabDelimitedFile(unsigned long creator);
    int ExportWorkSheetAsTabDelimited(short fileReference);
    // Kept for the callers of the old per-field writer; fields are written whole now.
    void ProcessBufferForOutputAsTextInTabdelimitedFile(char* text);

    // ---- copying (worksheet/clipboard): toUndo 0 writes the main clipboard, 1 the undo
    // store. Areas are in data indices (row -1 the name row, column -1 the name column).
    void CopyAnySelectionToClipboard();
    void CopyObjectSelectionsToClipboard(int toUndo);
    void CopyVariableSelectionsToClipboard(int toUndo);
    void CopyTheseVariableSelectionsToClipboard(long* variables, long count, int toUndo);
    void CopyCellSelectionsToClipboard(longRect* area, int toUndo);
    void ClearCellSelections();
    void ClearWhatCanBeClearedOfCellSelections();
    void ClearCurrentSrapAndPutTextFlavorOfOurSelectionToScrap();
    void CopyTextControlSelectionToClipboard(int toUndo);
    // Outside text (TAB between fields; CR, LF or CR LF ending a line) as the main
    // clipboard's columns; 1 when it holds them.
    int CopyExternalScrapToClipboard(char* text, long length);

    // ---- pasting (worksheet/clipboard)
    void TryToPerformAPasteCommand();
    int IsThereAValidEntryPointForPaste(long* column, long* row);
    int DoWehaveAnAcceptedMatchOfVariables(long column, long row, longRect* area);
    void FillTheClipboardFromSingleItemSoItMatchesThePasteArea(longRect* area);
    // Where a variable that the paste makes gets its name: from its clipboard column, or,
    // for outside text, whose columns have no names of their own, as a typed value names it.
    enum class PastedColumnNames { kFromTheClipboard, kNoneOfTheirOwn };
    void DoTheActualPaste(longRect* area, int singleValue,
                          PastedColumnNames names = PastedColumnNames::kFromTheClipboard);
    void PasteBufferIntoEditControl(char* text);
    // The clipboard as numbers (new[], the caller's), or null when it is no vector.
    double* CreateDFPVectorFromClipboard(long* count, int* isColumn);
    int InFormTheUserThePasteOperatioFailedTextToDFPConversion();
    int InFormTheUserThePasteOperationIsImpossibleBecauseOfUnitIncomatibility();
    int InFormTheUserThePasteOperationRequireUnitsConversion();
    int InFormTheUserThePasteOperationRequireTextConversion();

    // ---- menus, text settings, resizing and palette links
    void MessageFromWorksheetsVariableListPalette(long kind, char* data) override;
    void HandleTheTextMenuSettings(int active) override;
    void ChangeTableWindowsColorID(int colourId) override;
    void ChangeTableWindowsMarkerID(int marker) override;
    void ChangeTableWindowLinkState(int state) override;
    void ChangeVariableTypeToNewCartographicOrNumericTypeAndUpdateControls(BXMainVariableType type,
                                                                          long column) override;
    void MessageToWorksheetWindowFromA_PalletteWindow(NewLayerManagerMessagesConstants message, void* data) override;
    void MessageFromUserToSource(SourceUserMessage message, BaseWindow* sender, void* data) override;
    void ChangeAllRootNames(StringPtr name, FSSpec* file) override;
    void DoFontStyle(BXFontStyle style, int on) override;
    void DoToggleWorksheetVariableManagerPalette(int how) override;
    void SendNewXVariableMessageToRegisteredUsers(long variable) override;
    void GrowTheWindow(Point where) override;
    void Resize(short width, short height) override;
    void ZoomWindowExtras() override;
    void AdjustMenus() override;
    void ScrollTableViewToThisObjectAtTop(long number) override;
    void ScrollTableViewToThisVariableAtBeginning(long number);
    void ScrollTableViewToFirstSelectedAtTop() override;
    void RespondToLiveResize(EventRef event) override;
    void ResizeTableWindowIfNecessary(short width, short height, int mode, long columns, int fitToScreen);
    void DoARequiredResizeAfterScroll();
    void SetResizeIsRequiredAfterScroll() { resizeRequiredAfterScroll = 1; }
    void HandleVariableListPaletteAfterDatabaseChange(SourceUserMessage message);

    // ---- grid geometry
    void SetMaxAlertCell(long column, long row) override;
    int IsCellMaxAlertCell(long column, long row);
    void SynchronizeSheetObjectsColumnWidthsWithWorksheet();
    void SynchronizeWorksheetColumnWidthsWithToReflectDataBase();
    // The smallest window size that shows the whole grid; 1 when it could be computed.
    int CalculateMinimumSpreadsheetSize(long* width, long* height);
    int AtColumnWidthAdjustPos(Point where, long* column, int* direction);
    int InObjectSelectionButtons(Point where);
    int InVariableSelectionButtons(Point where);
    int FillBufferWithCellContent(char* buffer, long object, long variable);
    // The same into a buffer of the given size.
    int FillBufferWithCellContent(char* buffer, long size, long object, long variable);
    int CreateFullTextOfPartlyHiddenTextIfRequired(Point* where, Rect* cellRect, CFStringRef* text);
    // The width of a column as the geometry uses it: the minimum width beyond the tables.
    int ColumnWidth(long column);
    // Grows the column tables to hold the index (30 beyond it); 0 when memory runs out.
    int GrowTheTablesToReach(long index);

    // ---- scrolling and the wheel
    static void ScrollBarActionVert(ControlRef control, ControlPartCode part);
    // The scroll bar reaches the new anchor: its maximum grows when needed (never shrinks).
    static void FollowWithTheBar(ControlRef bar, long anchor, long visible);
    static void ScrollBarActionHoriNewNew1_5(ControlRef control, ControlPartCode part);
    void ScrollBarActionVertPublic(ControlRef control, short part) override;
    void ScrollBarActionHori(ControlRef control, short part);
    void ScrollBarActionHoriNewNew1_5_RealThing(ControlRef control, short part);
    void SynchronizeAfterAScrollUp();
    void SynchronizeAfterAScrollDown();
    // The formula sheets' mirrored scroll bars follow the rows after any vertical scroll.
    void ShowTheRowScrollInTheFormulaSheets();
    void SynchronizeAfterAScrollLeft();
    void SynchronizeAfterAScrollRight();
    void HandleMouseWheelAxisY(int axis, int a, int b, int c, int delta) override;
    void HandleMouseWheelAxisX(int axis, int a, int b, int c, int delta) override;
    void ScrollLeftOrRightFromOngoingCellSelections(int direction);
    int IsWSWindowInStandardState(Rect* standard);
    void ZoomWindow() override;
    void GetInformationForFormulaDialog(CGrafPtr* port, ControlRef* verticalBar) override;
    long GetSpreadsheetPageSize() override;

    // ---- grid drawing
    void Draw() override;
    // An update draws the whole window (see GridDrawing.cpp).
    void Update(EventRecord& event) override;
    static void DrawListView(short depth, short deviceFlags, GDHandle device, SRefCon window);
    static void DrawTableView(short depth, short deviceFlags, GDHandle device, SRefCon window);
    static void DrawUppermostObjectRow(short depth, short deviceFlags, GDHandle device, SRefCon window);
    static void DrawLowermostObjectRow(short depth, short deviceFlags, GDHandle device, SRefCon window);
    static void DrawLeftmostVariableColumn(short depth, short deviceFlags, GDHandle device, SRefCon window);
    static void DrawRightmostVariableColumn(short depth, short deviceFlags, GDHandle device, SRefCon window);
    static void DrawPlacVsDataSeparator(short depth, short deviceFlags, GDHandle device, SRefCon window);
    void DrawIfNecessaryTargetCellSelection(long firstVariable, long lastVariable, long firstObject, long lastObject,
                                            long variableCount, long objectCount, RGBColor* colour) override;
    uint32_t ModifierKeyPressed(unsigned long modifiers) override;

    // ---- placards and per-object attributes
    void DrawTheFrameOfTheObjectNameColumnSelector(unsigned long active);
    void DrawTheVariableBox(int left, int right, long variable, int show);
    void UpdateActiveAndNameTriggerButtons();
    void SetActiveStateForAllObjectSelected(int mode);
    void SetNameStateForAllObjectSelected(int mode);
    void SetColorForAllObjectSelected(RGBColor* colour);
    void SetMarkerForAllObjectSelected(int marker);
    void SetMarkerSizeForAllObjectSelected(int size);
    void SetObjectParaMetersForAllObjectSelected(ObjectParameters* record);
    ObjectParameters* GetObjectParaMetersForFirstObjectSelected();
    int GetJointColorForAllObjectSelected(RGBColor* colour);
    int GetJointMarkerForAllObjectSelected(int* marker);
    int GetJointMarkerSizeForAllObjectSelected(int* size);

    // ---- incremental redraw
    // Draws the cells of the range (1-based, 0 the name row and column) and shows them on
    // the screen.
    void DrawTheDirtyRect(longRect* cells);
    // Shows on the screen what DrawTheDirtyRect drew for those cells, and nothing more.
    void FlushTheDirtyRect(const longRect* cells);
    static void DrawTheDirtyRectEngine(short depth, short deviceFlags, GDHandle device, SRefCon window);
    void DrawChangedObjects() override;
    static void DrawTableViewAfterChange(short depth, short deviceFlags, GDHandle device, SRefCon window);
    void SynchVariableSelectionsToDiscontiuousVariableCellSelectionsAndInformUsers();
    void VariableSelectionsChanged() override;

    // ---- selection
    void SetCellSelection(long top, long bottom, long left, long right);
    void SetSelectionToCellSelectionAtCurrentAnchor();
    void ExtendCellSelection(long row, long column);
    void ExpandCellSelection(long row, long column);
    int SetObjectRangeCellSelection(long first, long last, int add);
    int SetVariableRangeCellSelection(long a, long b, int add);
    int ExtendVariableRangeCellSelection(long a, long b);
    int ExtendVariableRangeCellSelection(long a, long b, long* changedFirst, long* changedLast);
    int ClearObjectRangeCellSelection(long row);
    int ClearVariableRangeCellSelection(long column);
    void ObjectRangeCellSelectionTrigger(int shift, int option);
    void VariableRangeCellSelectionTrigger(int shift, int option);
    void ClearAllSelections();
    void CleanUpForSuperfluousDiscontinuousSelections();
    void CheckSelectionConsistency() {}
    int AreThereAnySelections();
    int AreThereAnyObjectSelections();
    int AreThereAnyVariableSelections();
    int AreThereAnyNumericVariableSelections();
    int IsCellSelected(long row, long column);
    int IsObjectCellObjectSelected(long row);
    int IsVariableCellVariableSelected(long column);
    int AreThereObjectSelectionsOtherThenThis(long row);
    int AreThereVariableSelectionsOtherThenThis(long column);
    long GetNumberOfObjectCellSelections() override;
    long GetNumberOfVariableCellSelections() override;
    long FirstVariableSelected();
    long LastVariableSelected();
    long FirstObjectSelected();
    long LastObjectSelected();
    long FindTheNearestObjectSelectedToThis(long row);
    long FindTheNearestVariableSelectedToThis(long column);
    long* CreateSortedListOfAllVariableSelections(long* count);
    long* CreateSortedListOfAllObjectSelections(long* count);
    void FillInRectCoveringAllSelections(longRect* out);
    int IsCellFocusSelected(long row, long column);
    long GetFirstFocusSelectedVariable();
    int IsCellAlertSelected(long row, long column);
    void DoSelectVariablesByName(int mode, char* text, int add);
    int DoSelectSingleVariableByName(char* name) override;
    void DoModifyVariableNameForSelectedColumns(int kind, char* find, char* text);
    void SetColorForAllSelectedCells(RGBColor* colour);
    int AreThereAnyColumnsWithSelectionAndActualOutOfRange();
    int ActionOnColumnsSelectedAndOutOfRange(int action) override;

    // ---- graph selections: the objects' selected flags, which the charts show
    // (worksheet/selection). The keep flags keep the other kind of selection as it was.
    void TurnObjectSelectionsIntoGraphSelections(int keepGraphSelection, int keepTableSelection);
    void TurnGraphSelectionsIntoObjectSelections(int keepGraphSelection, int keepTableSelection);
    int AreThereAnyGraphSelections();
    void ClearAllGraphSelections();

    // ---- keyboard
    OSStatus HandleNewKeyPressedBase(EventHandlerCallRef callRef, EventRef event) override;
    void HandleKeyDown(EventRecord& event) override;
    OSStatus NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef control, EventHandlerCallRef callRef,
                                                         EventRef event, unsigned long keyCode) override;
    OSStatus NewHandleKeyDownForNavigationKeysAndCREnterFromPseudo(ControlRef control, EventHandlerCallRef callRef,
                                                                   EventRef event, unsigned long keyCode) override;
    int CanWeLetTheDefaultHandlerHandleThisEvent(ControlRef control, EventHandlerCallRef callRef,
                                                 EventRef event) override;
    void Idle() override;
    int HandleKeyDownEngine(EventRecord& record, EventHandlerCallRef callRef, EventRef event, unsigned long keyCode,
                            unsigned char* text, long textBytes);
    void ChangeToSingleCellSelectionFromArrowKeyAndInvalidateDrawingArea(long keyCode);
    void SetCellSelectionImediateAction(long row, long column);
    void TryToPerformDedlayedPaste();

    // ---- clicks and mouse tracking
    void HandleClick(EventRecord& event) override;
    void HandleClickEngine(EventRecord& event);
    void NewHandleClick(ControlRef control) override;
    void TakeTheKeyMethodOfTheButton(ControlRef button);
    void HandleContextualMenuForOjectAndGraphSelections(int item, int shift);
    void SelectRowsByCriterium(int criterion);
    // The trackers answer 1 when they handled the press, 0 for a plain click. Object and
    // variable are data indices (-1 the name row or column).
    int TrackWorksheetSelection(Point* where, long object, long variable, int shift);
    int TrackWorksheetSelectionNew(Point* where, long object, long variable, int shift);
    int TrackObjectButtonSelection(Point* where, Rect* button, long object, int shift, int command);
    int TrackVariableButtonSelectionNew1_5(Point* where, Rect* button, long variable, int shift, int command);
    int TrackVariableButtonSelection(Point* where, Rect* button, long variable, int shift, int command);
    int MakeSpreadSheetReadyForContinuousSelections();
    void ResetTheSpreadSheetBackToItsSizeStateBeforeContiuousSel();
    void CleanUpAfterVariableTracking();
    // Pieces of the click engine (worksheet/mouse): the row and column placards (1 when
    // the click was theirs), a column's property dialog, the users told that object
    // properties changed, the contextual menus and the start of an in-cell edit.
    int HandleClickInRowPlacards(Point where, Rect port, int shift, int command, int control);
    int HandleClickInColumnPlacards(Point where, Rect port, bool active, int shift, int command);
    void OpenThePropertyDialogOfVariable(long variable, int left, int right);
    void TellObjectUsers();
    void HandleContextualMenuClick(Point where, int option, int shift);
    void StartTheInCellEdit(Rect* cell, long object, long variable, int character, long textBytes,
                            unsigned char* text);

    // ---- value entry and the in-cell edit
    void DoTheRequiredActionOnTextControl(WSEditControlAction action);
    int TryToSetValue(long object, long variable, char* text, double value);
    // The name a column gets when a value makes its variable: "Var" and its number from 1.
    static std::string NameOfANewVariable(long variable);
    VariableDescription* GetVariableDescriptionForTableWindowCreateIfNotExist(long variable);

    // ---- worksheet commands (types, formats, sorting, mapping, name stacks, projections,
    // find and replace, statistics of selections, derived worksheets)
    void DoWorkSheetSetVariableTypeOfSelectedVariables(unsigned long command) override;
    void DoWorkSheetChangeThisVariablefromTextToDate(long variable);
    int ChangeTextVariableTypeToNumberForAllvariablesIfNoDataLoss(char* missingText);
    void DoWorkSheetSetSwapUndefZeroOfSelectedVariables(int code);
    void DoWorkSheetSetVariableFormatForSelectedVariable() override;
    void DoWorkSheetSetVariableFormatForSelectedDateVariables() override;
    void DoWorkSheetSortWorksheetInDecreasingOrderFromSelectedVariable() override;
    void DoWorkSheetSortWorksheetInIncreasingOrderFromSelectedVariable() override;
    void DoWorkSheetSortUseKey() override;
    int DoWorkSheetSortWorksheet(long* keys, char* directions, long count, char caseSensitive);
    int TryToUndoThePreviousSort();
    void DoWorkSheetReorderRows() override;
    void DoWorkSheetReorderColumns() override;
    int ReorderVariableNameListAccordingToIndexList(long* order, long count);
    void DoWorkSheetMergeColumns() override;
    void DoWorkSheetRecalculateWorksheet() override;
    void DoWorkSheetMapFromDataToMarker() override;
    void DoWorkSheetMapFromDataToMarkerSizes() override;
    void DoWorkSheetMapFromDataToMarkerColors() override;
    void DoWorkSheetMapFromMarkerToData() override;
    void DoWorkSheetRecodeTextData() override;
    void DoWorkSheetRecodeNumericRangeToCat() override;
    void DoWorkSheetCreateWSSplitByVariable() override;
    void DoWorkSheetSplitAndSummarizeData() override;
    void DoWorkSheetRecodeSelectedTextColumnAndAppendAsBinaryVars() override;
    void DoWorkSheetSetLineFillMarkerForSelectedColumns() override;
    void DoWorkSheetSetVariableToFormulaForSelectedColumns() override;
    void DoWorkSheeInitializeProjectionSystemForSelectedColumns() override;
    void DoWorkSheetChangeProjectionSystemForSelectedColumns() override;
    void DoWorkSheetSetVariableXYTranslationForSelectedColumns() override;
    void DoWorkSheetPushVarNameOntoStackForSelectedColumns() override;
    void DoWorkSheetDropVarNameFromStackForSelectedColumns() override;
    void DoWorkSheetRollDownVariableNameStackForSelectedColumns() override;
    void DoWorkSheetRollUpVariableNameStackForSelectedColumns() override;
    void DoWorkSheetClearvariableNameStackForSelectedColumns() override;
    void DoWorkSheetRecoverOriginalVariableNameForSelectedColumns() override;
    void DoWorkSheetRemoveOriginalVariableNameForSelectedColumns() override;
    void DoWorkSheetCreateTransposedWSFromSections() override;
    void DoWorkSheetCreateMeshWSFromSections() override;
    void DoApplyFilterAndStoreResiltsInNewWS() override;
    int MapDataToColors(long variable, RGBColor* colours, double minimum, double maximum, long levels);
    int DoWorksheetMapFirstSelectedVariableToMarkerSizes(long start, long ignored, long levels);
    int FindReplaceByColumn(longPoint* position, int mode, int* variableNamesChanged, int* objectNamesChanged);
    int FindReplaceByRow(longPoint* position, int mode, int* variableNamesChanged, int* objectNamesChanged);
    // Sorting (worksheet/commands): the group marks after one more sort key, over the
    // order list; the quick sort by the first selected column; a finished order list
    // applied, kept for undo (the undo store takes it) and announced. 0 when the data view
    // refuses to move its rows, and then nothing is stored, marked or sent.
    int ConsolidateSortMaskWithRespectToValues(char* marks, char** texts, int32_t* order, char caseSensitive, long n);
    int ConsolidateSortMaskWithRespectToValues(char* marks, double* values, int32_t* order, long n);
    int SortRowsByFirstSelectedColumn(int descending);
    int FinishRowReorder(int32_t* order, long n);
    // Types (worksheet/commands): the import's conversion of text columns that hold only
    // numbers (and the missing-value text), which neither redraws nor tells anyone; and the
    // type questions of the menus, each 0 without a column selection or with the
    // object-name column in it, counting only variables that have a description.
    // AreAllSelectedVariablesOfTheSameType gives -1000 when none has one.
    int ChangeTextVariableTypeToNumberForAllvariablesIfNoDataLossExcelVersion(char* missingText);
    int AnyVariableOfThisTypeSelected(int typeNumber);
    int GetNumberOfNumberAndDateColumnsSelected(long* numbers, long* dates);   // numbers + dates
    int AllSelectedVariablesAreEitherNumberOrFormula();
    int AreAllSelectedVariablesOfTheSameType(int* typeNumber);
    // Recoding (worksheet/commands): 1 when exactly two columns are selected, one a text
    // variable and the other any other described variable (both -1 otherwise); the
    // summary dialog for a grouping variable (-1 none).
    int TrueIfOneNumericAndOneTextVarSelected(long* numericVariable, long* textVariable);
    void InitiateCreateWorksheetsSplitAndSummarize(long variable);
    // Name stacks (worksheet/commands): roll every variable's stack (the user-to-source
    // messages 16, 17, 20 and 21); the renaming engine behind drop (0), roll down (1),
    // roll up (2) and recover original (3) over the variables listed. Each tells the users
    // with message 10 and marks the window even when nothing was renamed; the result is
    // the number of variables renamed.
    int DoWorkSheetRollDownVariableNameStackForAllColumns();
    int DoWorkSheetRollUpVariableNameStackForAllColumns();
    int RotateVariableNames(int rotation, const long* variables, long count);
    // Find and replace (worksheet/commands): the engine behind both search orders.
    int FindReplaceInOrder(int byColumn, longPoint* position, int mode, int* variableNamesChanged,
                           int* objectNamesChanged);
    // Statistics and arithmetic on the continuous cell selection (worksheet/commands), for
    // the contextual menu. Statistic codes: 1 sum, 2 minimum, 3 maximum, 4 mean, 5 median,
    // 6 standard deviation, 7 standard error. Operations: 1 cell + e, 2 cell - e, 3 e - cell,
    // 4 cell x e, 5 cell / e, 6 e / cell, with e a constant (column-vector form without a
    // vector asks for it) or the row vector's element per column; 8 to 13 the same with the
    // column vector's element per row. The forms with a count refuse a vector shorter than
    // the rows or columns it covers; the others trust it.
    void CopyCellSelectionThingieToClipboard(int statistic);
    void CopyCellSelectionRowThingieToClipboard(int statistic);
    void CopyCellSelectionColumnThingieToClipboard(int statistic);
    void OperateOnMatrixAndColumnVector(int operation, double* vector);
    void OperateOnMatrixAndRowVector(int operation, double* vector);
    void OperateOnMatrixAndColumnVector(int operation, double* vector, long count);
    void OperateOnMatrixAndRowVector(int operation, double* vector, long count);

    // ---- structure edits, undo, recalculation, go to cell (the rest of the window)
    void DoWorksheetStackVariable() override;
    void DoWorkSheetInsertColumn() override;
    void DoWorkSheetAppendColumn() override;
    void DoWorkSheetDeleteColumn() override;
    void DoWorkSheetSelectColumnByNameColumn() override;
    void DoWorkSheetModifyColumnNames() override;
    void DoWorkSheetCrossInterpolateColumns() override;
    void DoWorkSheetInsertRow() override;
    void DoWorkSheetAppendGridToWorksHeet() override;
    void DoWorkSheetAppendRow() override;
    void DoWorkSheetDeleteRow() override;
    void DoWorkSheetGotoCell() override;
    void DoWorkSheetFindAndReplace() override;
    void DoUndoCommand() override;
    void DoCopyCommand() override;
    void DoCutCommand() override;
    void DoPasteCommand() override;
    void DoClearCommand() override;
    void DoSelectAllCommand() override;
    void DoHomeCommand() override;
    void DoPageUpCommand() override;
    void DoPageDownCommand() override;
    void DoEndCommand() override;
    void SetWindowHasUnsavedChanges(int changes) override;
    void SetInsertionpoint(long object, long variable) override;
    void PlaceTabdelimitedDataAtCurrentOrigo(char* text, long length) override;
    void DoWorkSheetPreferences() override;
    void RestoreAnySettingsChangedToAllowPrinting() override;
    // The position of the variable plus 1 when it exists; else 1 when it was appended with
    // storage for every row, 0 when it could not be made.
    int ExecuteAppendColumnIfVarMissingInSheetObjectForceFullAllocation(char* name) override;
    int ExecuteAppendColumnIfVarMissingInSheetObjectForceFullAllocation(char* name, int typeNumber) override;
    CGContextRef GetTheTablesWindowsCGScreenContext() override { return contentDrawingContext; }
    void SetColorForTableWindCGRef(RGBColor* colour) override;
    void GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(long* objects, long* variables) override;
    void GetTheNumberOfVariablesAndObjects(long* a, long* b, long* c, long* d) override;
    void GotoCell(long object, long variable, int select) override;
    int ExecuteFindAndReplace(char* find, char* replace, longPoint* position, int mode, int wholeWord,
                              int caseSensitive, int byColumn) override;
    // Structure edits: non-zero on success; 0 with the data, the caches and the undo store
    // as they were.
    int ExecuteInsertColumns(long position, long count, char* name) override;
    int ExecuteInsertRows(long position, long count, char* name) override;
    int ExecuteDeleteColumns() override;
    int ExecuteDeleteRows() override;
    int ExecuteAppendColumns(long count, char* name) override;
    int ExecuteAppendColumns(long count, char* name, int typeNumber) override;
    int ExecuteAppendRows(long count, const char* name) override;
    int ExecuteAppendRowsNoInvalOrMessaging(long count, const char* name) override;
    // count rows appended at once, the k-th named names[k] with a copy of records[k] where
    // records and records[k] are given, and values[v] written into view variable v's new
    // rows: the sheet that appending them one by one and writing each column after makes,
    // drawn again and told to its users once. 1 when done; 0 when they could not all be
    // made; -2 (nothing done) when the sheet takes no such rows at once (a view over more
    // than one sheet, a byte column): append them one by one then.
    int ExecuteAppendRowsWithValues(char** names, ObjectParameters* const* records,
                                    const std::vector<RowRunValues>& values, long count);
    int ExecuteAppendColumnNewWSHighSpeed(char* name, int typeNumber);
    int ExecuteAppendColumnsWithoutNotifyingUsers(long count, char* baseName);
    void SynchronizeAfterCascadeO_DataTable_InsertNewColumnAtPosition();
    // The undo lists of a deletion and of overwritten columns, from the row or column
    // selection: 1 when recorded; a selection reaching the names records nothing and
    // leaves the undo store empty.
    int ProvideVariableIndicesToUndoClipboard();
    int ProvideObjectIndicesToUndoClipboard();
    int ProvideVariableIndicesToUndoClipboardOverWrittenData();
    // Undo of deleted rows, overwritten columns and a type change: 1 when done.
    int InsertAllRowsPresentInTheUndoClipboardNEW();
    int InsertAllRowsPresentInTheUndoClipboard();
    int ReplaceDataOfColumnsPresentInTheUndoClipboard();
    int ExecuteUndoVariableTypeChange();
    int AreAllVariableColumnsHotlinked();
    int CalculateTheSequenceOfFormulas(long* variables, long count);
    // The message of the last CalculateTheSequenceOfFormulas ("OK" after a run that stored).
    const char* GetFormulaStatusText() { return formulaStatusText; }
    void MovableModalDialogWasHit(short item) override;
    void CloseDownYourMovableModalDialog() override;
    long DetermineNumberOfPagesInDoc(PMRect page) override;
    void DrawPage(PMRect page, unsigned long pageNumber) override;
    void WindowPathHasBeenClickedAction() override;
    int CanVariableFromulaDialogChangeToThisVariable(long variable, long other) override;
    int ChangeTheMainVariableType(long variable, BXMainVariableType type) override;
    int ChangeTheMainVariableTypeExcel(long variable, BXMainVariableType type) override;
    void MakeVariableVisibleIfHidden(long variable) override;
    void UpdateAndDisplayNewFocusVariableColumnForFormulaWind(long variable) override;
    void ScrollToNewAnchorVaAndOb(long anchorObject, long anchorVariable) override;
    void CheckThatScrollBarMaximumsAreOK();
    void RecalculateTheGivenColumns(long* variables, long count);
    int SetVariableFormula(long variable, char* formula);
    int InsertAllColumnsPresentInTheUndoClipboard();
    void MakeTheChangeOfVariableUndoableOnlyPopupHasBeenChanged(long variable, int fromPopup);
    void PutAreaOntoUndoClipboard(longRect* area);
    void RemoveLinksFromDuplicates();
    void SetNewVariableColumnToDefaultNumericParametersForWindow(long variable);
    void CopyThisDFPVectorToClipboard(double* values, long count, int asColumn);
    void TheClipboardStatusForTextControl(int* hasSelection, int* editing);
    // The cut command's work: the selection to the main clipboard, then removed (rows or
    // columns deleted, cells cleared, the editor's selected text taken out).
    void CutAnySelectionToClipboard();

    // ---- dialog sessions, and the operations the dialogs' results hand their values to
    void InitiateStackVariablesSession(long* variables, long count);
    void InitiateCreateWorksheetsFromGroupingVariable(long variable);
    void CreateNewWorksheetBasedOnGroupVariableAndSelectionList(long groupVariable, long* variables, long count,
                                                                int variableFirst);
    void CreateNewWorksheetBasedOnGroupVariableAndSelectionListSummary(long groupVariable, long* variables,
                                                                       long count, long optionalVariable,
                                                                       int* statistics, int categoriesAsObjectNames);
    void DoStackColumnsToNewColumns(long labelSource, long* variables, long count, char* labelName, char* dataName,
                                    int byObject, int skipEmpty);
    // 1 when the grid was appended, 0 when the user cancelled.
    int AppendGridFromMinMaxStep(double xMin, double yMin, double xMax, double yMax, double xStep, double yStep);
    void SetVariableNumericFormatForVariablesInThisList(long* columns, long count, unsigned char formatCode,
                                                        int decimals, int convertText);
    void SetVariableDateFormatForVariablesInThisList(long* columns, long count, int dateTimeForm, int formatIndex,
                                                     char* customFormat);
    void DoMergeTheColumnsToNewColumn(long* variables, long count, char* newName, char* separators, int mergeKind);
    // *stopped (when given): whether the run stopped at a pair whose new record was refused
    // or at the user's answer after a pair that failed.
    int TransformCartoForAllRelevantVariables(CartographicProjDialogSetOrInit* dialog, bool* stopped = nullptr);
    int InitCartoForAllRelevantVariables(CartographicProjDialogSetOrInit* dialog);
    // ---- transposed worksheets (worksheet/derived): the new window, or null when none was
    // made. The lists hold window columns or rows as the selection lists give them.
    BXTableWindow* CreateTransposedWorksheetFromVariableSelectionsInGlobalList(long* columns, long count);
    BXTableWindow* CreateTransposedWorksheetFromObjectSelectionsInGlobalList(long* rows, long count);
    BXTableWindow* CreateTransposedWorksheetFromCellSelections();
    // The cell's text as its column shows it, into a buffer of at least 256 bytes; 1 when
    // the buffer holds the cell's text, 0 for a smaller buffer (left as it was) or no text.
    int FillTextBufferWithVariableValueWhateverItIs(long object, long variable, char* buffer, long size);
    // ---- projection of coordinate pairs (worksheet/projection): 1 when transformed, 0 when
    // not (the texts say why when filled), -1 when a record cannot be prepared.
    int ExecuteNewProjectionForVariablePair(TransformationObject* current, TransformationObject* target, long x,
                                            long y, char* message, char* explanation);
    // ---- extended date formats of cell entry (worksheet/editor). A column uses the
    // extended format when its description says so or, without a description, when the
    // window's default does. Text buffers hold kWorksheetDateTextSize bytes.
    int DateFormat_IsNewExtendedFormat(long column, char* text);
    int DateFormat_IsNewExtendedFormatReturnExistingOrCurrent(long row, long column, char* text);
    int DateFormat_IsNewExtendedFormatGetParameters(long column, long* selector, char** format);
    // The value of the text in that format; parts the text leaves out come from the default
    // value, or from the present moment when it is undefined. Undefined when unreadable.
    double TryToTransformTextStrIngtoExdendeDateTimeBitPattern(char* text, long selector, char* format,
                                                               double defaultValue);

    // ---- the in-cell editor
    int CreateNewEditControlForTableWindow(Rect* cell, long row, long column);
    void CreateTheActualPlainEditControlForTableWindow(Rect* bounds);
    void ResizeEditControlForTableWindow(Rect* cell);
    void DisposeEditControlOrPseudo();
    void HideEditControlOrPseudo();
    void ShowEditControlOrPseudo();
    void SizeEditControlOrPsudo(short width, short height);
    void MoveEditControlOrPseudo(short left, short top);
    void GetControlOrPseudoBounds(Rect* bounds);
    OSStatus GetEditTextCharTextFromCOrP(char* buffer, long capacity);
    OSStatus GetEditTextSelectionFromCOrP(short* start, short* end);
    OSStatus SetEditTextCharTextForCorP(char* text, int flag);
    OSStatus SetEditTextSelectionForCorP(short start, short end);
    OSStatus SetKeyboardFocusForCorP();
    int HasAnEditControlOrPseudo() { return editControl || pseudoControlWindow ? 1 : 0; }

    // ---- the screen drawing context of the cell texts
    void EnsureACleanCGContextForTableWindow();
    void KillContentDrawingCGRefForTableWindow();
    // A hidden or collapsed window's content cannot be seen: rather than drawn now, its whole
    // port is left invalid for the update that comes when it shows. Answers 1 when it left
    // the drawing so, 0 when the window is on the screen and may draw now.
    int LeaveTheDrawingForTheUpdateWhenOffScreen();

    // Popup settings of a column's variable popup and the variable type numbers.
    static int TranslateFromVariablePopupMenuSettingToVirtualPopupMenuSetting(int item);
    static int TranslateFromVirtualPopupMenuSettingToVariablePopupMenuSetting(int type);
    // The type change of a pop-up: oldItem < 0 tracks the pop-up's menu first; otherwise
    // the choice is already the pop-up's value and oldItem the item it showed before.
    void CarryOutTheTypePopupChoice(ControlRef popup, int oldItem);

protected:
    // The grid's drawing procedures share their pieces through it (worksheet/grid).
    friend class GridPainter;

    // The anchor moves' common body: the one-row move when it applies, else the logs of a
    // move far past the data, the new anchor, the window fitted to the visible columns plus
    // extraColumns (columnFit as ResizeTableWindowIfNecessary takes it), a redraw and the
    // scroll bars. Negative indices end it after the one-row attempt. kLater leaves the whole
    // window to the next update instead of drawing it here: for a command that changes cells
    // too and would otherwise draw the grid twice.
    enum class AnchorRedraw { kNow, kLater };
    void MoveTheAnchorAndRedraw(long object, long variable, int columnFit, long extraColumns,
                                AnchorRedraw redraw = AnchorRedraw::kNow);
    // The anchor move of ScrollToNewAnchorVaAndOb, with the window drawn at the next update.
    void ScrollToShowLater(long object, long variable);
    // Places a dialog centred over the window's content (2 pixels lower, never above its
    // top plus 2), brings it to the front and zooms it open from the window.
    void ZoomOpenOverTheWindow(BaseWindow* dialog);

    // Copies the metrics of the current variation into the working fields.
    void ApplyWorksheetVariationMetrics();
    // The steps both constructors share after the platform window exists.
    void InitialiseTableWindowFields();
    void FinishTableWindowConstruction();
    // The close question's saving step: 1 when the sheet was written.
    // The view's first sheet, or null.
    BXDataSheet* FirstSheetOfTheView();
    void DisposeEditControlOrPseudoIfAny();
    // Brings the per-column type and width caches in step with the data: the types from
    // the view and the default width for every column, then optionally the widths stored
    // with the sheet, the popup values and the popup places.
    void RefreshTheColumnCaches(int storedWidths, int popupValues, int popupPlaces);
    // Tells the users of the sheet, through the hosting database window when there is one
    // (nobody when that window is missing), and refreshes the variable-list palette for
    // the message. markOwner: the hosting window is also marked as changed.
    void TellTheUsersOfTheSheet(SourceUserMessage message, void* data, int markOwner);
    // The closing steps of cut, paste and clear: a redraw, the window marked as changed and
    // the users told that the values changed.
    void CloseTheValueEdit();
    // The bars, the placard, the method buttons, the column pop-ups and the editor's control
    // take the window's activation state.
    void SetTheControlsActive(bool active);
    // Each selected column's description takes the change; a change marks the window.
    void ChangeTheSelectedDescriptions(void (*change)(VariableDescription*));
    // Pieces of the dialogs' results: the format dialogs' saved column list goes; the
    // range dialog's apply; the reorder dialog's new order; the projection pair's types
    // after OK (item 1) or Cancel (item 2).
    void FreeThePendingColumnList();
    // The format step of the listed window columns (from 1; the in-cell edit taken first):
    // format(variable, description) for each that exists, then one redraw and one notice.
    template <class Format>
    void FormatTheListedColumns(const long* columns, long count, Format format);
    void ApplyNumericRangesToCategories(ChangeNumericRangeToCategoryDialog* dialog, long source, long destination);
    void ApplyTheNewOrder(ReorderColumnsOrRowsDialog* dialog);
    void SetProjectionPairTypes(CartographicProjDialog* dialog, short item);

    // ---- data view and hosting
    BXVirtualDataBase* dataView = nullptr;
    uint8_t hosted = 0;
    BaseWindow* ownerWindow = nullptr;
    BXVirtualDataBase* ownerDataView = nullptr;
    BXDataBaseNode* ownerNode = nullptr;
    Handle notebook = nullptr;
    // What construction did, so that destruction undoes just that.
    uint8_t registeredAsSource = 0;
    uint8_t inWindowMenu = 0;
    uint8_t worksheetMenuInserted = 0;

    // ---- display variations and the working cell metrics
    WorksheetVariation variations[kWorksheetVariationCount];
    int32_t variationIndex = 0;
    int16_t cellFont = 6;
    int32_t minimumColumnWidth = 75;
    int32_t maximumColumnWidth = 850;
    int32_t popupInset = 1;
    int32_t minimumObjectNameColumnWidth = 104;
    int32_t rowHeight = 16;
    int32_t popupWidth = 66;
    int32_t controlRowHeight32 = 16;
    int32_t placardMarkerSizeStep = -5;
    int32_t objectCheckboxType = 1;
    uint8_t controlRowHeight = 16;
    uint8_t variableNameRowHeight = 17;
    int32_t resetObjectNameColumnWidth = 104;
    int32_t resetMaximumColumnWidth = 850;
    // The window size from a stored window state (-1 when unset).
    int32_t savedWindowWidth = -1;
    int32_t savedWindowHeight = -1;

    // ---- controls built at set-up
    ControlRef rootControl = nullptr;
    ControlRef verticalScrollBar = nullptr;
    ControlRef horizontalScrollBar = nullptr;
    ControlRef returnMethodButton = nullptr;
    ControlRef tabMethodButton = nullptr;
    ControlRef headerPlacard = nullptr;
    ControlRef colorSelector = nullptr;
    ControlRef markerSelector = nullptr;
    ControlRef infoIcon = nullptr;
    ControlRef fontIcon = nullptr;
    ControlRef colorIcon = nullptr;

    // ---- per-column variable popups, hover state and hot rectangles
    ControlRef* variablePopups = nullptr;
    uint16_t popupCount = 0;
    uint8_t cursorSetFlag = 0;
    uint8_t regionRelocateFlag = 0;
    int32_t hiddenTextPending = 0;
    int32_t hiddenTextShown = 0;
    Point hiddenTextPoint = {0, 0};
    uint32_t hiddenTextTicks = 0;
    CFStringRef hiddenText = nullptr;
    Rect hiddenTextRect = {0, 0, 0, 0};
    int32_t textToDateColumn = -1;
    int32_t formulaEditorColumn = -1;

    // ---- grid geometry
    uint8_t placardColumnWidth = 131;
    uint16_t objectNameColumnWidth = 104;
    uint16_t* columnWidths = nullptr;
    uint8_t* columnTypeNumbers = nullptr;
    int32_t allocatedColumnCount = 0;
    int32_t anchorObject = 0;
    int32_t anchorVariable = 0;
    int32_t lastVisibleObject = -1;
    int32_t lastVisibleVariable = -1;
    // The numbers of objects and variables the placards were last drawn for.
    int32_t placardObjectCount = -1;
    int32_t placardVariableCount = -1;
    int32_t maxAlertVariable = -1;
    int32_t maxAlertObject = -1;

    // ---- scrolling
    uint8_t resizeRequiredAfterScroll = 0;
    uint32_t horizontalWheelTick = 0;
    int32_t userStateWidth = -1;
    int32_t userStateHeight = -1;
    int16_t zoomedWidth = -1;
    int16_t zoomedHeight = -1;
    uint8_t zoomPending = 0;

    // ---- drawing contexts, the target cell and the dirty range
    CGContextRef contentDrawingContext = nullptr;
    longRect targetCell = {-1, -1, -1, -1};
    longRect dirtyCells = {-1, -1, -1, -1};

    // ---- variable box and placard states
    Rect variableBox = {-1, -1, -1, -1};

    // ---- selection
    longRect cellSelection = {-1, -1, -1, -1};
    VoidPointerStack* rowRanges = nullptr;
    VoidPointerStack* columnRanges = nullptr;
    int32_t variableSelectionChanged = 0;
    int32_t focusRectangleCount = 0;
    longRect focusRectangles[kWorksheetFocusRectangles] = {};
    int32_t selectionTracking = 0;
    longPoint trackingStartCell = {-1, -1};
    // The column widths and object-name width the older column tracker equalised, put
    // back when it ends.
    uint16_t* savedTrackingWidths = nullptr;
    int32_t savedTrackingWidthCount = 0;
    int32_t savedTrackingObjectNameWidth = 0;

    // ---- Return-key and Tab-key methods
    uint8_t returnKeyMethod = 0;
    uint8_t tabKeyMethod = 2;
    int32_t delayedPastePending = 0;

    // ---- in-cell edit state
    int16_t editCellKind = -1;
    int32_t editedObject = -1;
    int32_t editedVariable = -1;
    Rect editedCellRect = {0, 0, 0, 0};
    char editInitialText[kWorksheetEditTextSize] = {};
    int32_t editorKind = -1;
    int32_t editSelectionStart = 0;
    int32_t editSelectionEnd = 0;
    ControlRef editControl = nullptr;
    BaseWindow* pseudoControlWindow = nullptr;

    // ---- printing, copying
    VoidPointerStack* printPages = nullptr;
    uint16_t* printSavedColumnWidths = nullptr;
    int32_t printSavedColumnCount = 0;
    int32_t clipboardTextFlag = 0;

    // ---- one pointer per dialog kind the window opens
    BaseWindow* reorderDialog = nullptr;
    BaseWindow* sortWithKeysDialog = nullptr;
    BaseWindow* assignFormulaDialog = nullptr;
    BaseWindow* formulaEditorDialog = nullptr;
    BaseWindow* numericRangeToCategoryDialog = nullptr;
    BaseWindow* recodeTextDialog = nullptr;
    BaseWindow* markerSizeDialog = nullptr;
    BaseWindow* markerToDataDialog = nullptr;
    BaseWindow* categoryToMarkerDialog = nullptr;
    BaseWindow* mergeColumnsDialog = nullptr;
    BaseWindow* pivotAndSummarizeDialog = nullptr;
    BaseWindow* recalculateColumnsDialog = nullptr;
    BaseWindow* coordinateOffsetDialog = nullptr;
    BaseWindow* lineFillMarkerDialog = nullptr;
    BaseWindow* colorPaletteBuilder = nullptr;
    BaseWindow* textToDateDialog = nullptr;
    BaseWindow* multipleVariableFormatDialog = nullptr;
    BaseWindow* dateFormatDialog = nullptr;
    BaseWindow* selectColumnsByNameDialog = nullptr;
    BaseWindow* modifyColumnNamesDialog = nullptr;
    BaseWindow* findAndReplaceDialog = nullptr;
    BaseWindow* gotoCellDialog = nullptr;
    BaseWindow* insertColumnsDialog = nullptr;
    BaseWindow* insertRowsDialog = nullptr;
    BaseWindow* stackVariablesDialog = nullptr;
    BaseWindow* groupingVariableDialog = nullptr;
    BaseWindow* contingencyTableDialog = nullptr;
    BaseWindow* crossInterpolateDialog = nullptr;
    BaseWindow* appendGridDialog = nullptr;
    BaseWindow* projectionDialog = nullptr;
    BaseWindow* derivedWorksheetDialog = nullptr;
    BaseWindow* worksheetInfoDialog = nullptr;
    BaseWindow* appendColumnsDialog = nullptr;
    BaseWindow* appendRowsDialog = nullptr;
    BaseWindow* worksheetPrefDialog = nullptr;
    BaseWindow* variablePropertyDialogs[3] = {nullptr, nullptr, nullptr};
    BaseWindow* timeVariablePropertyDialog = nullptr;
    BaseWindow* dateVariablePropertyDialog = nullptr;
    BaseWindow* textVariablePropertyDialog = nullptr;
    // No command opens a column-sort dialog; its results are handled should one appear.
    BaseWindow* sortColumnsDialog = nullptr;
    BaseWindow* viewerFilterWindow = nullptr;
    BaseWindow* projectionSetOrInitDialog = nullptr;
    // The coordinate pair of the open projection dialog and the menu positions and main
    // types they had when it opened.
    int32_t projectionXVariable = -1;
    int32_t projectionYVariable = -1;
    int32_t projectionXMenuType = 0;
    int32_t projectionYMenuType = 0;
    int32_t projectionXMainType = 0;
    int32_t projectionYMainType = 0;
    // The variable chosen for the grouping and stacking dialogs (-1 none; the stacking
    // codes -10, -1 and -2 after a stack).
    int32_t groupingVariable = -1;
    int32_t stackingVariable = -1;
    long* pendingColumnList = nullptr;
    long pendingColumnCount = 0;

    // ---- find and replace
    char findText[kWorksheetFindTextSize] = {};
    char replaceText[kWorksheetFindTextSize] = {};
    int32_t findWholeWord = 0;
    int32_t findCaseSensitive = 0;
    int32_t findByColumn = 0;

    // ---- variable-list palette, fitted size, live resize and zoom
    BaseWindow* variableListPalette = nullptr;
    uint8_t paletteShown = 0;
    int32_t fittedWidth = -1;
    int32_t fittedHeight = -1;
    int32_t resizeInProgress = 0;
    int32_t fullRedrawDuringLiveResize = 0;
    Rect contentRectBeforeResize = {0, 0, 0, 0};

    // ---- formula-editor undo record: the saved columns and the rows they hold
    SearchableBxNamedObjectList* formulaUndoRecord = nullptr;
    int32_t formulaUndoRowCount = 0;
    char formulaStatusText[256] = {};
};
