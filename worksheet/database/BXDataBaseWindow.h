#pragma once
// The database window: the document window of a database file. A header band 40 pixels
// high (icon, link box, colour and marker buttons, information button, the export-state
// pop-up) over an outline list of the database tree: folders and worksheet files, with
// their link boxes, looks, names, sizes and dates.
//
// The window owns the data view that owns the root container, and registers that view as
// a data source, so viewers and tools draw from the database as from a worksheet. Rows of
// the list are the nodes' unique IDs; the list's target container is the root's ID.
//
// Saving writes the database file through SafeReplaceFile (the old file stays whole when a
// write fails) and then the changed worksheet nodes that are not open in windows into their
// own files. The writers answer 0 when written, else the failure's status.
//
// Child dialogs (settings, information, folder variables, split, summary, palette editor,
// filter) report their items to MovableModalDialogWasHit and are deleted in
// CloseDownYourMovableModalDialog, never inside their own handlers.
#include "app/menus/ApplicationMenus.h"
#include "app/window/BaseWindow.h"
#include "platform/controls/Controls.h"

#include <cstdint>
#include <unordered_map>

class BaseDialog;
class BXDataBaseMainContainer;
class BXDataBaseNode;
class BXVirtualDataBase;
class ColorPaletteBuild;
class DataBaseContainerVarDia;
class DataBasePrefDialog;
class InfoDialogForDataBase;
class PivotAndSummarizeDialog;
class PivotRawDataPickNameSelectionsDialog;
class ViewerFilterWindow;
struct FSSpec;

// The window's record numbers and layout.
inline constexpr short kDataBaseWindowResource = 5001;
inline constexpr short kExportStateMenuID = 4045;
inline constexpr int kDataBaseHeaderHeight = 40;
inline constexpr int kDataBaseFirstHelpTag = 110;

// The list's columns.
enum : DataBrowserPropertyID {
    kDataBaseLinkColumn = 'cbox',
    kDataBaseIDColumn = 'SyMa',
    kDataBaseDataColumn = 'mdta',
    kDataBaseSizeColumn = 'size',
    kDataBaseCreatedColumn = 'dacr',
    kDataBaseModifiedColumn = 'damo',
};

// The texts of the rows of a worksheet dragged out of the list: a drop on the desktop or
// the trash leaves only this hint.
inline constexpr const char* kDataBaseDragHint = "Use Clear from the Edit menu to remove objects from the database.";

class BXDataBaseWindow : public BaseWindow {
public:
    // A database window, empty when the file is null (a new database under the name). The
    // status is also an input: 10 leaves the window hidden, any other value shows it. On
    // return 1 on success, 0 on failure.
    BXDataBaseWindow(char* name, FSSpec* file, int* status);
    ~BXDataBaseWindow() override;

    // ---- the root and its list
    // The root of the window's database tree; null when there is none.
    virtual BXDataBaseMainContainer* GetBXDataBaseMainContainer();
    virtual void InstallDataBaseInWindowsDataBrowser();
    virtual void InstallWindowColorAndMarkerInMainContainer();
    virtual void SetExportStatePopup();
    void UpdateAllDataBrowserItems();
    void NewContainer();
    void SetPreferredWindowSize(short width, short height);
    int SaveAllDirtyDataBaseNodes();
    void ImportContainer() {}
    void ExportContainer() {}
    void ExportFile() {}
    void SaveChanges() {}
    ControlRef GetDataBrowser() { return dataBrowser; }
    ControlRef GetExportStatePopup() { return exportPopup; }
    ControlRef GetColorButton() { return colorButton; }
    ControlRef GetMarkerButton() { return markerButton; }
    ControlRef GetInformationButton() { return infoButton; }

    // ---- overridden operations
    OSType GetWindowsFileType() override { return 'BXDB'; }
    OSType GetThefileTypeToSave() override { return 'BXDB'; }
    int HaveYouGotAnAssociatedFile() override;
    int FillInYourAssociatedFile(FSSpec* spec) override;
    int IsThisFileInUseByYouSoetSnuppa(FSSpec* spec) override;
    int AreYouADataBase() override { return 1; }
    BXVirtualDataBase* GetVirtualDataBase() override { return dataView; }
    BXVirtualDataBase* GetVirtualDataBase(long) override { return dataView; }
    void ExecuteAppendColumnIfVarMissingInAnySheetObjectForceFullAllocation(char* name) override;
    void ExecuteAppendColumnIfVarMissingInAnySheetObjectForceFullAllocation(char* name, int typeNumber) override;
    void ChangeDataBaseWindowsColorID(int colour) override;
    void ChangeDataBaseWindowsMarkerID(int marker) override;
    int OKToCloseTheWindow() override;
    void MessageFromUserToSource(SourceUserMessage message, BaseWindow* sender, void* data) override;
    void SetOwnerBaseWindow() override;
    void ChangeAllRootNames(StringPtr name, FSSpec* file) override;
    void Activate(EventRecord& event) override;
    void Deactivate(EventRecord& event) override;
    void MouseMoved(EventRecord& event) override;
    void Draw() override;
    void DrawChangedObjects() override;
    void VariableSelectionsChanged() override;
    void HandleMouseWheelAxisY(int, int, int, int, int delta) override;
    void DoUndoCommand() override;
    void DoCopyCommand() override;
    void DoCutCommand() override;
    void DoPasteCommand() override;
    void DoClearCommand() override;
    void DoSelectAllCommand() override;
    void DoDataBasePreferences() override;
    // The settings dialog by its other way in: the one DoDataBasePreferences opens.
    void PreferencesHandling() { DoDataBasePreferences(); }
    // An append needs nothing of the worksheet nodes before or after it: the data view gives
    // every node its new columns at full length as it appends them.
    void DoPreAppendColumnWorkForAllSheets() {}
    void DoPostAppendColumnsWorkForAllSheets() {}
    void DoWindowSave() override;
    void DoWindowSaveAs() override;
    void DoApplyFilterAndStoreResiltsInNewWS() override;
    void DoWorkSheetCreateWSSplitByVariable() override;
    void DoWorkSheetSplitAndSummarizeData() override;
    int GetTheSubUnitIndexForThis(long row) override;
    int GetTheNumberOfActiveDataObjects() override;
    char* GetPointerToActiveOriginDataSourceName(long i) override;
    void GetOriginColorAndMarkerForActiveStateDatasource(long i, RGBColor* colour, int* marker, int* size) override;
    void SetOriginColorAndMarkerForActiveStateDatasource(long i, RGBColor* colour, int marker, int size) override;
    void GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(long* objects, long* variables) override;
    int ExecuteAppendColumns(long count, char* names) override;
    int ExecuteAppendColumns(long count, char* names, int) override { return ExecuteAppendColumns(count, names); }
    void MovableModalDialogWasHit(short item) override;
    void CloseDownYourMovableModalDialog() override;
    void Resize(short width, short height) override;
    void ZoomWindowExtras() override;
    void HandleClick(EventRecord& event) override;
    // The export pop-up's choice made in its own menu arrives as its hit.
    void NewHandleClick(ControlRef control) override;
    void AdjustMenus() override;
    int HandleMenuSelection(short menu, short item, unsigned long command) override;
    void Idle() override;
    void HandleKeyDown(EventRecord& event) override;
    int GetOriginColorAndMarkerForObject(long row, RGBColor* colour, int* marker, int* size) override;
    long DetermineNumberOfPagesInDoc(PMRect page) override;
    void DrawPage(PMRect page, unsigned long n) override;
    void InsertComRecordBetweenWindowAndDataInWindow(ComRecordBetweenWindowAndData* record) override;
    void WindowPathHasBeenClickedAction() override;
    int WriteNewFile(FSSpec* file) override;
    int WriteExistingFile(FSSpec* file) override;
    void AChildWorkSheetIsClosingDown(BXDataBaseNode* node, int dirty) override;
    void TheLinkStateOfThisNodeIsChangedTo(BXDataBaseNode* node, int state) override;
    void TheMarkerForThisNodeHasChanged(BXDataBaseNode* node, int marker) override;
    void TheMarkerSizeForThisNodeHasChanged(BXDataBaseNode* node, int size) override;
    void TheColorForThisNodeHasChanged(BXDataBaseNode* node, int colour) override;
    void RespondToLiveResize(EventRef event) override;

    // ---- the list's callbacks (static ones reach the window through the list's reference)
    static OSStatus MyGetSetItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                     DataBrowserItemDataRef data, Boolean set);
    static Boolean MyItemComparison(ControlRef browser, DataBrowserItemID a, DataBrowserItemID b,
                                    DataBrowserPropertyID property);
    static void MyItemNotification(ControlRef browser, DataBrowserItemID item, DataBrowserItemNotification message);
    static void myCustomDrawProcedure(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                      DataBrowserItemState state, const Rect* cell, SInt16 depth, Boolean colour);
    static Boolean myCustomHitTestProcedure(ControlRef, DataBrowserItemID, DataBrowserPropertyID, const Rect*,
                                            const Rect*)
    {
        return true;
    }
    static DataBrowserTrackingResult myCustomTrackingProcedure(ControlRef browser, DataBrowserItemID item,
                                                               DataBrowserPropertyID property, const Rect* cell,
                                                               Point start, EventModifiers modifiers);
    OSStatus MyGetSetItemDataRealThing(DataBrowserItemID item, DataBrowserPropertyID property,
                                       DataBrowserItemDataRef data, Boolean set);
    Boolean MyItemComparisonRealThing(DataBrowserItemID a, DataBrowserItemID b, DataBrowserPropertyID property);
    void MyItemNotificationRealThing(DataBrowserItemID item, DataBrowserItemNotification message);
    void InstallNodesOnBrowsersContainer(DataBrowserItemID container);
    void SortTheRootItems(DataBrowserSortOrder order, DataBrowserPropertyID property, int force);
    void CheckIfWeShouldLetTheUsersSeeVariablesBelowOrOpenFileInWorksheetWindow(DataBrowserItemID item);
    // The ID column of one row in the cell rectangle (local coordinates of the window).
    void myCustomDrawProcedureRealThing(DataBrowserItemID item, const Rect& cell);
    // A click at a local point of the row's ID cell; 1 when it hit the swatch or marker box.
    int myCustomTrackingProcedureRealThing(DataBrowserItemID item, const Rect& cell, Point local,
                                           EventModifiers modifiers);
    // The end of a click in the list: acts on what the callbacks changed.
    void ActOnTheTreeChangedFlag();
    int IsTheTreeChanged() const { return treeChanged; }

    // ---- removal, opening, members nothing calls
    int CanWeExecuteAClearClearCommand();
    BXDataBaseNode** CreateListOfAllNodesVisibleInTheBrowser(long* count);
    void GetDataBrowserRect(Rect* rect);
    BaseWindow* OpenYourselfAndPlaceYourselfBehindTheFrontWindow(BXDataBaseNode* node);
    void KillWithoutSavingAllOpenWorksheets();

    // ---- importing and drag and drop
    void ImportFile();
    OSErr DoOpenFileToImport();
    // Takes one worksheet file into the folder with the ID (-1 or the root's ID: the top
    // level); 1 when taken. The two alert texts are those of the caller.
    int ImportOneWorksheetFile(FSSpec* file, long folderID);
    // A file dropped from outside onto a folder row; the files that cannot be read are
    // skipped and the others taken.
    void HandleExternalFilesDroppedOntoThisNode(BXDataBaseNode* folder, const FSSpec* files, long count);
    // A drag of rows of this list (node IDs) onto a folder: whether it may be dropped there.
    int ApproveInternalDrop(const long* ids, long count, BXDataBaseNode* target);
    // Moves the nodes under the folder; 1 when all moved.
    int ReceiveInternalDrop(const long* ids, long count, BXDataBaseNode* target);
    // Files dragged over a folder row: every file must be a worksheet file not in use; a
    // file in use raises the in-use flag, whose alert shows at the next idle.
    int ApproveExternalDrop(const FSSpec* files, long count);
    int IsTheInUseAlertPending() const { return inUseAlertFlag; }
    // The list's drop callbacks.
    static Boolean MyAcceptRows(ControlRef browser, DataBrowserItemID target, const DataBrowserItemID* rows,
                                size_t count, EventModifiers modifiers);
    static Boolean MyReceiveRows(ControlRef browser, DataBrowserItemID target, const DataBrowserItemID* rows,
                                 size_t count);
    static Boolean MyAcceptFiles(ControlRef browser, DataBrowserItemID target, const FSSpec* files, size_t count,
                                 EventModifiers modifiers);
    static Boolean MyReceiveFiles(ControlRef browser, DataBrowserItemID target, const FSSpec* files, size_t count);
    // The information sheet of the header's information button; the open one, or null.
    void ShowTheInformationDialog();
    InfoDialogForDataBase* GetInformationDialog() { return infoDialog; }

    // ---- derived worksheets
    void CreateNewWorksheetBasedOnGroupVariableAndSelectionList(long group, const long* variables, long count,
                                                                int variableFirst);
    void CreateNewWorksheetBasedOnGroupVariableAndSelectionListSummary(long group, const long* variables, long count,
                                                                       long secondGroup, const int* options,
                                                                       int categoriesAsNames);
    static int EnsureCompatibilityBetweenTheTwoCatToVirtAndIDLists(const long* rows1, const long* ids1, long count1,
                                                                    const long* rows2, const long* ids2, long count2);

    // ---- printing: lines per page of the page geometry (at least 1)
    long LinesPerPage(PMRect page, long* lineHeight, long* footY, long* firstY, long* left, long* right);

protected:
    int BuildTheNewDataBaseWindow();
    void SetupHelpTagsForWindow();
    void LayOutTheList();
    void RepaintTheColorButton();
    void RepaintTheMarkerButton();
    // After a button changed the window's look: the root takes it, users are told unless
    // in state 3, the window is marked.
    void TheWindowLookHasChanged();
    void BroadcastStructureChange();
    BXDataBaseNode* NodeOfItem(DataBrowserItemID item);
    void RemoveTheNode(BXDataBaseNode* node);
    int WriteTheChangedClosedNodes();
    // Closes the worksheet windows opened from the tree as the user's Close does, each asked
    // first; 0 as soon as one refuses (it and the ones after it stay open).
    int CloseTheWorksheetWindowsOfTheTree();
    void CentreDialogOverTheWindow(BaseWindow* dialog);
    int WriteTheDatabase(FSSpec* file);
    void ClickInMarkerButton(EventRecord& event, Point local);
    void TakeTheExportStateOfThePopup();
    void ClickInColorButton(EventRecord& event, Point local);

    ControlRef rootControl = nullptr;
    ControlRef colorButton = nullptr;
    ControlRef markerButton = nullptr;
    ControlRef exportPopup = nullptr;
    ControlRef dataBrowser = nullptr;
    ControlRef infoButton = nullptr;
    DataBrowserCallbacks callbacks{};
    DataBrowserCustomCallbacks customCallbacks{};
    int16_t sortOrder = kDataBrowserOrderIncreasing;
    int32_t inUseAlertFlag = 0;
    BXDataBaseMainContainer* root = nullptr;
    IconRef folderIcon = nullptr;
    IconRef worksheetIcon = nullptr;
    BXVirtualDataBase* dataView = nullptr;
    ColorPaletteBuild* paletteEditor = nullptr;
    DataBasePrefDialog* settingsDialog = nullptr;
    InfoDialogForDataBase* infoDialog = nullptr;
    DataBaseContainerVarDia* folderVariablesDialog = nullptr;
    ViewerFilterWindow* filterWindow = nullptr;
    PivotRawDataPickNameSelectionsDialog* splitDialog = nullptr;
    PivotAndSummarizeDialog* summaryDialog = nullptr;
    int32_t primarySplitVariable = -1;
    int32_t treeChanged = 0;
    int32_t registered = 0;
    int32_t menuInserted = 0;
    // Nodes by unique ID, filled as rows are looked up: the list asks for a node on every
    // cell and comparison, and a walk of the tree each time makes large outlines crawl.
    // Emptied whenever nodes may have been deleted or the tree replaced.
    std::unordered_map<long, BXDataBaseNode*> nodesByID;
};
