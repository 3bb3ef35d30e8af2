#pragma once
// The base of every window, palette, picker and dialog of the application. One object owns
// one platform window and its port; the window is marked with kind 2000 and carries the
// object's address in its reference constant, so the event loop and the menus find the
// object of any window (GlobalApplicationClass::GetObjectFromWindow).
//
// Everything that differs between windows goes through the table of virtual operations
// below, kept in one fixed order for reading. A class overrides the operations it serves;
// every other operation keeps the base window's default, which mostly does nothing or
// answers a neutral value. Nothing depends on the order of the slots.
//
// The class stands on two layers of its own: BaseWindowState (the data every window carries,
// in its order of making) and BaseWindowTracking (the trackers that follow the mouse and
// their geometry). The records and codes windows exchange are in app/window/records.
#include "app/window/BaseWindowTracking.h"
#include "app/window/records/WindowRecords.h"
#include "foundation/numeric/UndefinedValue.h"
#include "platform/core/MacTypes.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/draw/DrawTypes.h"
#include "platform/draw/QuickDraw.h"
#include "platform/drag/Drag.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/Events.h"
#include "platform/files/Files.h"
#include "platform/navigation/Navigation.h"
#include "platform/printing/Printing.h"
#include "platform/windows/Windows.h"

#include <cstddef>
#include <cstdint>

class AxisProperty;
class BaseWindow;
class BXDataBaseNode;
class BXTableObjects;
class BXVirtualDataBase;
class BxPagePort;
class ClusterDiagramParameters;
class GraphicsPort;
class RectStack;
class SearchableBxNamedObjectList;
class ShortXYVector;
class VoidPointerStack;
struct ComRecordBetweenWindowAndData;
struct Curve_Fit_Parameters;
struct FourCorners;
struct LiveChartOrOtherProperty;
struct ObjectNameBox;
struct SpiderAxisProperty;
struct StructAxisProperty;
struct TernaryAxisProperty;
struct ThreeDAxisProperty;
struct BarSeriesAxisProperty;
struct longPoint;
struct longRect;

// Codes exchanged with windows whose subsystems own their values; declared here with their
// underlying type so the operations can name them.
enum BXFontStyle : int;
enum Viewer_GridUnit : int;
typedef int32_t BXMainVariableType;
typedef int32_t BXNumericFormat;
enum StatisticsCategory : int;
enum NewLayerManagerMessagesConstants : int;
enum SourceUserMessage : int;
enum LiveChartToViewerMessage : int;
enum PalletteToOwnerWindowMessage : int;
enum TypeOfDataPointerFromStat : int;
enum OperationMnemonics : int;
enum ContextIndicator : int;

class BaseWindow : public BaseWindowTracking {
public:
    // ---- construction (the three forms)
    explicit BaseWindow(short windowResourceID);
    BaseWindow();
    explicit BaseWindow(WindowRef window);
    BaseWindow(const BaseWindow&) = delete;
    BaseWindow& operator=(const BaseWindow&) = delete;

    // ======== the table of operations, in its order ========
    virtual ~BaseWindow();
    virtual OSType GetWindowsFileType() { return 'TEXT'; }
    virtual void ActionOccuredInProcessYouStarted(double, RGBColor*, char*) {}
    virtual double GetImageWellScaling() { return 1.0; }
    virtual void FillInCategoryLookupTable(int*) {}
    virtual int IsThisASeperatorPositionInTheDrawerStateMeny(int) { return 0; }
    virtual void MyUserTransparencyHandlerForViewerRealThing(ControlRef) {}
    virtual int AreYouADialogWindow() { return 0; }
    virtual int HaveYouGotAnAssociatedFile() { return 0; }
    virtual void FillInSymbolNumAndColorForClusterNo(long, long*, RGBColor*) {}
    // 1 when a colour profile replaced the colours, 0 when they are left as they were.
    virtual int FillInLineColorsIfUserHasOverwriddenWithColorProfile(RGBColor*, long) { return 0; }

    virtual void SendMessageToObjectStatePalette() {}
    virtual void MessageFromWorksheetsVariableListPalette(long, char*) {}
    virtual void MessageFromObjectStateListPalette(long, char*, void*) {}
    virtual void RestoreAnySettingsChangedToAllowPrinting() {}
    virtual int AreThereAnyOverlapOfDataSources(BXVirtualDataBase*) { return 1; }
    virtual void RevealTheFirstSelectedObjectInWorksheet() {}
    virtual void RevealTheFirstSelectedPolygonInWorksheet() {}
    virtual void HandleTheTextMenuSettings(int) {}
    virtual void FillInTheSeparateTrainingWindow(BaseWindow** window, SearchableBxNamedObjectList** list)
    {
        if (window) *window = nullptr;
        if (list) *list = nullptr;
    }
    virtual void LoadTheDefaultLiveChartSizeProperties(void*) {}
    virtual void LoadTheSubscripEtcProperties(void*) {}
    virtual void GetTheSubscripEtcProperties(double*, double*, double*, double*, char*) {}

    virtual void GetViewerDefaultLiveChartProps(double*, double*, double*, double*, int*) {}
    // Routes the keys of Unicode edit controls and data browsers.
    virtual OSStatus ServicekEventTextInputUnicodeForKeyEventForControl(ControlRef control, EventHandlerCallRef callRef,
                                                                       EventRef event);
    virtual void SetDataBrowserSelectionFlags(int, unsigned long) {}
    virtual int GetNumberOfPrimaryStatisticsCategories() { return 0; }
    virtual int GetNumberOfStatisticsCategories() { return 0; }
    virtual char* GetPointerToNameOfStatisticsCategory(StatisticsCategory) { return nullptr; }
    virtual StatisticsCategory GetStatisticsCategory(long) { return static_cast<StatisticsCategory>(41); }
    virtual int DoSelectSingleVariableByName(char*) { return 0; }
    // True when the point lies strictly inside the port bounds.
    virtual int InsideDrawingArea(Point point);
    virtual OSErr RespondToMyDragTrackingHandler(short message, WindowRef window, DragRef drag);
    virtual OSErr RespondToMyDragReceiveHandler(WindowRef window, DragRef drag);
    virtual int ExecuteAppendColumnIfVarMissingInSheetObjectForceFullAllocation(char*) { return 0; }
    // The same with the menu type number the new column takes (0: the default, numbers).
    virtual int ExecuteAppendColumnIfVarMissingInSheetObjectForceFullAllocation(char* name, int)
    {
        return ExecuteAppendColumnIfVarMissingInSheetObjectForceFullAllocation(name);
    }

    virtual void ExecuteAppendColumnIfVarMissingInAnySheetObjectForceFullAllocation(char*) {}
    // The same with the menu type number the new columns take (0: the default, numbers).
    virtual void ExecuteAppendColumnIfVarMissingInAnySheetObjectForceFullAllocation(char* name, int)
    {
        ExecuteAppendColumnIfVarMissingInAnySheetObjectForceFullAllocation(name);
    }
    virtual AxisProperty* GetPointerToDefaultAxisObject(int) { return nullptr; }
    virtual void UpdateFromNewDefaultAxisObject(int, int) {}
    virtual int ShouldWeRetainOverides() { return 1; }
    virtual void GetPointersToViewersPrefValues(int**, int**, int**, int**, int**, double**) {}
    virtual int CanYouUndoGeneralObjectPropertiesChange() { return 0; }
    virtual void CreateACopyOfTheObjectsExludingFlagsServicingStats() {}
    virtual void UndoTheChangeOfObjects() {}
    virtual double GetDFPControlValueForControl(int) { return UNDEFINED_VALUE; }
    virtual void GetStrControlValueForControl(int, char* text)
    {
        if (text) text[0] = 0;
    }
    virtual int CanYouOnlyBeDeletedByYourParent() { return 0; }
    virtual int GetCellFont() { return 1; }

    virtual void SetWindowAlpha(float alpha);
    virtual void ResetLayerManagerBrowsers() {}
    virtual void ProvideCGContextToSubSystems(GraphicsPort*) {}
    virtual int HowmanyPlottableGraphicObjectsOfThisType(int) { return 1; }
    virtual int FillInLiveChartOrOtherProperty(int, long, LiveChartOrOtherProperty*) { return 1; }
    virtual int IsThisStatCategoryIsOpenInAnalyser(int) { return 1; }
    virtual void ThisStatCategoryIsOpenInAnalyser(int, int) {}
    virtual int InstallVariablesBrowserInStatPalette(int, char*, unsigned long) { return 1; }
    virtual int AreYouCurrentlyAllOnscreen() { return 1; }
    virtual int InstallActionButtonRowInStatPalette(int, char**, int) { return 1; }
    virtual void SetCorrectPalletteSizeForStatPalette() {}
    virtual void TheVarPallDesignForStatPallFinitoStartAnimatedRealInstall(int) {}

    virtual long TranslateFromSecondaryToPrimaryPopUpMenuInStatPalette(long) { return 1; }
    virtual long TranslateFromTernaryToPrimaryPopUpMenuInStatPalette(long) { return 1; }
    virtual long TranslateFromFactorToPrimaryPopUpMenuInStatPalette(long) { return 1; }
    virtual int InstallPopUpMenuInStatPalette(int, char*, int, char**, long) { return 1; }
    virtual int InstallCheckBox(int, char*, int) { return 1; }
    virtual void CheckboxLayout(char*, long, long, long, long) {}
    virtual int InstallEditField(int, char*, char*) { return 0; }
    virtual int InstallEditField_LocalizedDecimalPoint(int, char*, char*) { return 0; }
    virtual int InstallStaticTextImageWell(int, char*) { return 0; }
    virtual void RenameStaticTextImageWell(int, char*) {}
    virtual int DoOpenFileSelecter(int, BXVirtualDataBase*) { return 0; }
    virtual OSStatus GetMinimumWindowSize(EventRef) { return eventNotHandledErr; }

    virtual void InsertNewMethod() {}
    virtual void RemoveVisibleMethod() {}
    virtual void NewVirtualDataBaseHasBecomeActive(BXVirtualDataBase*) {}
    virtual int TryToJoinTheseChartsIntoAThematicGroupIfCreateOptionIsTrue(long*, long, int, ContextIndicator)
    {
        return 0;
    }
    virtual void TheDrawerhasClosed(BaseWindow*) {}
    virtual int CreateNewPage(long) { return 0; }
    virtual int SetActivePage(long, int) { return 0; }
    virtual void* GetPointerToPageList() { return nullptr; }
    virtual int DeletePage(long) { return 0; }
    virtual long GetNumberOfPages() { return 0; }
    virtual long GetActivePage() { return -1; }
    virtual void* GetPointerToDeletedPageList() { return nullptr; }

    virtual int KillDeletedPageAndItsData(long) { return 0; }
    virtual int KillDeletedPageContainerDoNotTouchReferencedData(long) { return 0; }
    virtual int UndeleteDeletedPage(long) { return 0; }
    virtual void TrashAllDeletedPages() {}
    virtual BaseWindow* GetParentWindow() { return nullptr; }
    virtual WindowsCopyOfGlobalPrefsRelevantToWindow* GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow()
    {
        return &displayFormats;
    }
    virtual void DoWindindowOpenFile() {}
    virtual void NewPropertiesForWindowAxisPreferences(AxisProperty*) {}
    virtual int IsThereOneOtherObjectsSelectedWhichCanHoldAnImage() { return 0; }
    virtual int FillInYourAssociatedFile(FSSpec*) { return 0; }
    // Runs a picker until one of its own operations clears the modal-loop flag.
    virtual void ModalMainEventLoop();
    virtual void HandleModalEvent(EventRecord* event);

    virtual void HandleModalMouseDown(EventRecord* event);
    virtual void HandleModalMouseUp(EventRecord* event);
    virtual void RespondToAnimationTimer(int) {}
    virtual CGContextRef GetTheTablesWindowsCGScreenContext() { return nullptr; }
    virtual void SetColorForTableWindCGRef(RGBColor*) {}
    virtual void TrackMouseDownMovementsIfRequired() {}
    virtual void ModalMouseUpInContent(EventRecord&) {}
    virtual void HandleOutsideContentClick(EventRecord&) {}
    // True when both the platform window and its port exist.
    virtual int WasWindowCreationSuccessful() { return platformWindow && windowPort ? 1 : 0; }
    virtual void SetWindowType(int type);
    virtual int GetWindowType() { return windowType; }
    // Makes the window a sheet. A movable-modal window counts as one in front of the others
    // until it goes, and a sheet holds only its parent: a window typed movable-modal before
    // it became a sheet stops counting here, as its close-down uncounts only a non-sheet.
    void TurnIntoASheet();
    virtual void SetWindowSelection(int selection) { windowSelection = selection; }

    virtual int GetWindowSelection() { return windowSelection; }
    virtual void ChangeTableWindowsColorID(int paletteEntry) { colourNumber = paletteEntry; }
    virtual void ChangeTableWindowsMarkerID(int marker) { markerNumber = marker; }
    virtual void ChangeTableWindowLinkState(int) {}
    virtual void ChangeDataBaseWindowsColorID(int) {}
    virtual void ChangeDataBaseWindowsMarkerID(int) {}
    virtual void KillThisPreferenceWindow(BaseWindow*) {}
    virtual void CommandButtonForStatClicked(long, long) {}
    virtual void GetActualMinMaxValuesForThreeDSpinWall(double* a, double* b, double* c, double* d, double* e, double* f)
    {
        for (double* p : {a, b, c, d, e, f})
            if (p) *p = UNDEFINED_VALUE;
    }
    virtual void ChangeVariableTypeToNewCartographicOrNumericTypeAndUpdateControls(BXMainVariableType, long) {}
    // A window with unsaved changes refuses to close unless its class knows better.
    virtual int OKToCloseTheWindow() { return savedFlag ? 1 : 0; }
    virtual void YourDrawerStateHasChanged(int) {}

    // Answers the queries among the palette requests; 0 for the rest.
    virtual int MessageToViewerWindowFromA_PalletteWindow(NewLayerManagerMessagesConstants, void*) { return 0; }
    virtual void MessageToWorksheetWindowFromA_PalletteWindow(NewLayerManagerMessagesConstants, void*) {}
    virtual void MessageFromSourceToUser(SourceUserMessage message, BaseWindow* other, void* data);
    virtual void MessageFromUserToSource(SourceUserMessage message, BaseWindow* other, void* data);
    virtual void MessageFromUserToUser(SourceUserMessage, BaseWindow*, void*) {}
    virtual int MessageFromLiveChartPaletteToViewer(LiveChartToViewerMessage, long, void*) { return 0; }
    virtual void MessageFromOtherGraphObjectOrTransparencyPalletteToOwnerWindow(PalletteToOwnerWindowMessage, long, void*)
    {
    }
    // Writes "N/A" (the cell text buffer holds at least 4 bytes).
    virtual void FillInCStringForTableWindowCell(long object, long variable, char* text);
    virtual void SetWindowHasUnsavedChanges(int changes);
    // Asks whether to save the window's document and waits for the answer: 1 for Save,
    // 0 for Don't Save and Cancel; GetTheNavigationUserActionResult then tells them apart
    // (2 is Cancel). Without a display the answer is Cancel.
    virtual int AcceptToSaveTheFile();
    virtual int GetTheNavigationUserActionResult() { return navigationResult; }
    virtual char* GetPointerToWindowTitle();

    virtual void SetWindowTitle(const char* utf8);
    virtual CFStringRef CreateCFStringFileNameIfPossible();
    virtual void HideTheWindow();
    virtual void ShowTheWindow();
    virtual void FlushPortBuffer();
    virtual void FlushPortBufferForRect(Rect* rect);
    virtual int IsMouseHoveringOverStatisticsPallette() { return 0; }
    virtual int IsMouseHoveringOverObjectStatePallette() { return 0; }
    virtual int IsMouseHoveringOverVariableListPalettePallette() { return 0; }
    virtual void SetOwnerBaseWindow() {}
    virtual void GetWindowBoundRect(Rect& rect);
    virtual void ChangeAllRootNames(StringPtr name, FSSpec* file);

    virtual void Activate(EventRecord& event);
    virtual void Deactivate(EventRecord& event);
    virtual void MouseMoved(EventRecord&) {}
    virtual uint32_t ModifierKeyPressed(unsigned long) { return GetCurrentKeyModifiers(); }
    virtual void ModifierKeyPressedNumKeysChanged(char) {}
    virtual void Update(EventRecord& event);
    virtual void Draw() {}
    virtual void CurveFitMayHaveChanged() {}
    virtual void DrawChangedObjects() {}
    virtual void VariableSelectionsChanged() {}
    virtual void SetApplicationInModalWhatToDoState();
    virtual void ReleaseApplicationInModalWhatToDoState();

    // The zoom box: between the ideal zoom size (the size at the first zoom) and the
    // standard state.
    virtual void ZoomWindow();
    virtual void ClickedInToolbarButton();
    virtual void HandleMouseWheelAxisY(int, int, int, int, int);
    virtual void HandleMouseWheelAxisX(int, int, int, int, int);
    virtual void DoUndoCommand() {}
    virtual void DoCopyCommand() {}
    virtual void DoCutCommand();
    virtual void DoPasteCommand();
    virtual void DoClearCommand();
    virtual void DoSelectAllCommand();
    virtual void DoCopyZavuDirerPCommand() {}
    virtual int CanYouCopy() { return 0; }

    virtual int CanYouPaste() { return 0; }
    virtual int CanYouUndo() { return 0; }
    virtual int DoYouHaveTheGlobalKBAndUserFocusForCommands() { return 0; }
    virtual void InsertDataInViewerPreferenceWindow(void*) {}
    virtual void CopyBackDataFromViewerPreferenceWindow(void*) {}
    virtual void DoHomeCommand() {}
    virtual void DoPageUpCommand() {}
    virtual void DoPageDownCommand() {}
    virtual void DoEndCommand() {}
    virtual void Do_del_Command() {}
    virtual void PlaceTabdelimitedDataAtCurrentOrigo(char*, long);
    virtual int ExportViewerContentToPath(char*, long, FSRef*);

    virtual void SetInsertionpoint(long, long);
    virtual void DoGeneralPreferences();
    virtual void DoWorkSheetPreferences();
    virtual void DoDataBasePreferences();
    virtual void DoViewerPreferences();
    virtual void DoDataManipulatorPreferences();
    virtual void DoFont(short) {}
    virtual void DoFont(unsigned short, unsigned char) {}
    virtual void DoFontSize(int) {}
    virtual void DoFontStyle(BXFontStyle, int) {}
    virtual void DoFontJust(int) {}
    virtual void DoFontLeading(int) {}

    virtual void LoadViewerAttributes(FSSpec* file);
    virtual void DoWindowSave() {}
    virtual void DoWindowSaveAs() {}
    virtual void DoWindowExport();
    virtual void DoWindowExportAllPagesAsPDF();
    virtual void DoWindowImport();
    virtual void DelayedRedrawMessage();
    virtual void YourPrimaryPalleteHasBeenHidden() {}
    virtual OSType GetThefileTypeToSave() { return 'BXSS'; }
    virtual void DoWorksheetStackVariable() {}
    virtual void DoWorkSheetInsertColumn() {}
    virtual void DoWorkSheetAppendColumn() {}

    virtual void DoWorkSheetDeleteColumn() {}
    virtual void DoWorkSheetSelectColumnByNameColumn() {}
    virtual void DoWorkSheetModifyColumnNames() {}
    virtual void DoWorkSheetCrossInterpolateColumns() {}
    virtual void DoWorkSheetInsertRow() {}
    virtual void DoWorkSheetAppendGridToWorksHeet() {}
    virtual void DoWorkSheetAppendRow() {}
    virtual void DoWorkSheetDeleteRow() {}
    virtual void DoWorkSheetGotoCell() {}
    virtual void DoWorkSheetFindAndReplace() {}
    virtual void DoMoveViewerObjectCommand(unsigned long) {}
    virtual void DoWorkSheetSetVariableTypeOfSelectedVariables(unsigned long) {}

    virtual void DoWorkSheetCreateTransposedWSFromSections() {}
    virtual void DoWorkSheetCreateMeshWSFromSections() {}
    virtual void DoApplyFilterAndStoreResiltsInNewWS() {}
    virtual void DoWorkSheetSetVariableFormatForSelectedVariable() {}
    virtual void DoWorkSheetSetVariableFormatForSelectedDateVariables();
    virtual void DoWorkSheetSortWorksheetInDecreasingOrderFromSelectedVariable() {}
    virtual void DoWorkSheetSortWorksheetInIncreasingOrderFromSelectedVariable() {}
    virtual void DoWorkSheetSortColumnsWithRespectToAvariableColumns() {}
    virtual void DoWorkSheetReorderColumns() {}
    virtual void DoWorkSheetReorderRows() {}
    virtual void DoWorkSheetMergeColumns() {}
    virtual void DoWorkSheetSortUseKey() {}

    virtual void DoWorkSheetRecalculateWorksheet() {}
    virtual void DoWorkSheetMapFromDataToMarker() {}
    virtual void DoWorkSheetMapFromDataToMarkerSizes() {}
    virtual void DoWorkSheetMapFromDataToMarkerColors() {}
    virtual void DoWorkSheetMapFromMarkerToData() {}
    virtual void DoWorkSheetRecodeTextData() {}
    virtual void DoWorkSheetRecodeNumericRangeToCat() {}
    virtual void DoWorkSheetCreateWSSplitByVariable() {}
    virtual void DoWorkSheetSplitAndSummarizeData() {}
    virtual void DoWorkSheetRecodeSelectedTextColumnAndAppendAsBinaryVars() {}
    virtual void DoWorkSheetSetLineFillMarkerForSelectedColumns() {}
    virtual void DoWorkSheetSetVariableToFormulaForSelectedColumns() {}

    virtual void DoWorkSheetEditFormulaForSelectedColumns() {}
    virtual void DoWorkSheeInitializeProjectionSystemForSelectedColumns() {}
    virtual void DoWorkSheetChangeProjectionSystemForSelectedColumns() {}
    virtual void DoWorkSheetSetVariableXYTranslationForSelectedColumns() {}
    virtual void DoWorkSheetPushVarNameOntoStackForSelectedColumns() {}
    virtual void DoWorkSheetDropVarNameFromStackForSelectedColumns() {}
    virtual void DoWorkSheetRollDownVariableNameStackForSelectedColumns() {}
    virtual void DoWorkSheetRollUpVariableNameStackForSelectedColumns() {}
    virtual void DoWorkSheetClearvariableNameStackForSelectedColumns() {}
    virtual void DoWorkSheetRecoverOriginalVariableNameForSelectedColumns() {}
    virtual void DoWorkSheetRemoveOriginalVariableNameForSelectedColumns() {}
    // Told while the window's charts are built whether some rows were filtered out or lie
    // outside the zoom; the base window does nothing with it.
    virtual void ThisIsTheFilterstateOfThisPipeline(int, int) {}

    virtual void DoOpenViewerFilter() {}
    virtual void DoOpenViewerLabels() {}
    virtual void DoOpenViewerVariableValuesToLegendDialog() {}
    virtual void DoOpenViewerColorThemes() {}
    virtual void DoViewerCreateSourceBasedSplitVariable() {}
    virtual void DoOpenViewerChartGallery() {}
    virtual void DoViewerRevertToLastVariableSelectionForChart() {}
    virtual void DoViewerShowHiddenByLinkOff() {}
    virtual void DoViewerShowHiddenByXZoomOff() {}
    virtual void DoViewerCreateWorksheetFromSelectedDataPoints() {}
    virtual void DoViewerCreateWorksheetFromSelectedPolygons() {}
    virtual void DoViewerMakeRegressionEquationStatic() {}

    virtual void DoVieweOpenAxisDialog() {}
    virtual void DoVieweRestoreDefaultAxisTitle() {}
    virtual void DoVieweRestoreDefaultAxisRange() {}
    virtual void DoVieweRestoredefaultAxisBehavior() {}
    virtual void DoVieweSetThePlotScale() {}
    virtual void DoVieweEditLegendProperties(int) {}
    virtual void DoVieweEditLegendItemProperties() {}
    virtual void DoVieweEditHistogramBinSettings() {}
    virtual void DoVieweEditContourLinesAndLabels() {}
    virtual void DoVieweSetXYPlaneTransparency() {}
    virtual void DoVieweEditColorPaletteForTextAndLines() {}
    virtual void DoVieweEditColorPalettForFill() {}

    virtual void DoVieweEditColorPaletteForContour() {}
    virtual void DoVieweEditColorPaletteForMarkers() {}
    virtual void DoVieweEditColorPaletteForLegendKeyFill() {}
    virtual void DoVieweToggleRulerState() {}
    virtual void DoVieweToggleGridState() {}
    virtual void DoVieweAlignToGrid() {}
    virtual void DoVieweAlignObjects() {}
    virtual void DoVieweScaleByPercent() {}
    virtual void DoViewerSetVariableXYTranslationForSelectedColumns() {}
    virtual void DoViewePlacedImageSize400() {}
    virtual void DoViewePlacedImageSize300() {}
    virtual void DoViewePlacedImageSize200() {}

    virtual void DoViewePlacedImageSize100() {}
    virtual void DoViewePlacedImageSize75() {}
    virtual void DoViewePlacedImageSize50() {}
    virtual void DoViewePlacedImageSize25() {}
    virtual void DoVieweToggleSnapToGrid() {}
    virtual void DoVieweFlipHorizontally() {}
    virtual void DoVieweFlipVertically() {}
    virtual void DoVieweSmoothPoints() {}
    virtual void DoVieweUnsmoothPoints() {}
    virtual void DoVieweConnectToChartAsChartMember() {}
    virtual void DoViewerReleaseAnchoredObjectsFromSelectedChart() {}
    virtual void DoVieweConnectToChartAsFilterRegion() {}

    virtual int ExecuteSelectVariablesApplescriptCommand(char*) { return 0; }
    virtual int ExecuteChartApplescriptCommand(long, char*) { return 0; }
    virtual int ExecuteActionButtonClicked(char*) { return 0; }
    virtual int ExecuteSelectDefaultFillColorApplescriptCommand(char*) { return 0; }
    virtual int ExecuteSelectDefaultLineColorApplescriptCommand(char*) { return 0; }
    virtual int ExecuteSelectDefaultLineThicknessApplescriptCommand(char*) { return 0; }
    virtual int ExecuteSelectDefaultLineTypeApplescriptCommand(char*) { return 0; }
    virtual int ExecuteSelectDefaultObjectLocationApplescriptCommand(char*) { return 0; }
    virtual int ExecuteSelectDefaultTextLineFontApplescriptCommand(char*) { return 0; }
    virtual int ExecuteSelectDefaultTextLineFontStyleApplescriptCommand(char*) { return 0; }
    virtual int ExecuteSelectDefaultTextLineFontSizeApplescriptCommand(char*) { return 0; }
    virtual int ExecuteSelectDefaultTextLineOrientationApplescriptCommand(char*) { return 0; }

    virtual int ExecuteSelectCreateTextLineApplescriptCommand(char*) { return 0; }
    virtual void DoViewerMapSelectedPolylineAsPolygonToClipboard() {}
    virtual void DoViewerMapSelectedPolylineAsPolygonAndCarvePolygons() {}
    virtual void DoVieweRemoveFillFromGraphicObject() {}
    virtual void DoVieweRemoveOutlineFromGraphicObject() {}
    virtual void DoVieweFillRectangleWithImage() {}
    virtual void DoVieweLockObject() {}
    virtual void DoVieweUnlockObject() {}
    virtual void DoVieweMakeChartActive() {}
    virtual void DoVieweToggleSDXPaletteVisibility() {}
    virtual void DoViewerSynchVisibilityOfGraphicSublayerPalWithControl(int) {}
    virtual void DoViewerImportGraphicsCommand() {}
    virtual void DoVieweIncreaseTextSize() {}

    virtual void DoVieweDecreaseTextSize() {}
    virtual void DoVieweRotate45CW() {}
    virtual void DoVieweRotate45CCW() {}
    virtual void DoVieweRotate90CW() {}
    virtual void DoVieweRotate90CCW() {}
    virtual void DoVieweFreeRotateTextLine() {}
    virtual void DoVieweToggleGStatisticsPalette(int) {}
    virtual void DoVieweToggleObjectStatePalette(int) {}
    virtual void DoToggleWorksheetVariableManagerPalette(int) {}
    virtual void DoViewerLoadViewerTemplateAttributes(FSSpec*) {}
    virtual void DoViewerSaveViewerTemplateAttributesAs() {}
    virtual long GetControlValueForControlType(int, int) { return -1; }

    virtual double GetFloatControlValueForControlType(int, int) { return -1.0; }
    virtual void EnableControlForControlType(int, int, unsigned char) {}
    virtual void OutputTextAtInsertionPos(char*) {}
    virtual void OutputTextAtInsertionPos(double, double, double, double, double, double, long) {}
    virtual void OutputTextAtInsertionPos(char*, char*) {}
    virtual void OutputTextAtInsertionPos(char*, char*, char*) {}
    virtual void OutputTextAtInsertionPos(char*, char*, char*, char*) {}
    virtual void OutputTextAtInsertionPos(char*, double) {}
    virtual void OutputTextAtInsertionPos(char*, double, long) {}
    virtual long* GetSelectionListForVariableList(long, long*) { return nullptr; }
    virtual void ClearAllSelectionsInStatDataBrowsers() {}
    virtual long* GetSelectionListForVariableListAllocateOneExtra(long, long*) { return nullptr; }

    virtual long GetDataBrowserFirstSelectedItemOf(long) { return -1; }
    virtual void HereIsMySelectionAndDefaultRecord(void*) {}
    virtual int StartUserDefSessionWithTheseVariables(long, long) { return 0; }
    virtual int StartAUserRegressionSessionFromStat(BXVirtualDataBase*, long, long) { return 0; }
    virtual void InsertTextInResultBox(char*, long) {}
    virtual void OutputValue(char*, double) {}
    virtual void OutputValue(char*, double, double) {}
    virtual void OutputValue(char*, double, double, double) {}
    virtual void OutputValue(char*, double, double, double, double) {}
    virtual void OutputValue(char*, double, double, double, double, double) {}
    virtual void OutputValue(char*, double, double, double, double, double, double) {}
    virtual void OutputValueAndDelta(char*, double, double) {}

    virtual void* GetPointerToViewersGridParameters() { return nullptr; }
    virtual void UpdateTheViewersGridParameters(void*, Viewer_GridUnit) {}
    virtual int BuildChartSequenceUsingTheseVariableSelectionsAndSettings(long*, long, long*, long, long*, long, long*,
                                                                          long, long*, long, long*, long, double*, long,
                                                                          long, void*)
    {
        return 0;
    }
    virtual int StackChartsPerRowForCurrentUptoATotalOf(long, long) { return 0; }
    virtual int CreateNewChartUsingThisViewerAndTheseVariableSelectionsAndSettings(long*, long, long*, long, long*, long,
                                                                                   long*, long, long*, long, long*,
                                                                                   long, double*, long, long, void*,
                                                                                   TypeOfDataPointerFromStat)
    {
        return 0;
    }
    virtual int SetCurrentChartInstanceToThisChartUsingTheseVariableSelectionsAndSettings(
        long*, long, long*, long, long*, long, long*, long, long*, long, long*, long, double*, long, long, void*,
        TypeOfDataPointerFromStat)
    {
        return 0;
    }
    virtual int CreateNewChartUsingTheseSourcesVariableSelectionsAndSettings(BaseWindow**, long, long*, long, long*,
                                                                             long, long*, long, long*, long, long*,
                                                                             long, long*, long, double*, long, long)
    {
        return 0;
    }
    virtual BaseWindow* GetPointerToBaseWindowsParent() { return nullptr; }
    virtual void PlaceTableInWindowsNewlyCreatedTablesToBeInsertedOnIdleStack(BXTableObjects*) {}
    virtual void* GetPointerToTheViewersMultiChartLayoutHandler() { return nullptr; }
    virtual void UpdateTheNamesOfSourceObjectsOLD() {}
    virtual void SendNewXVariableMessageToRegisteredUsers(long) {}

    virtual int GetTheSubUnitIndexForThis(long) { return 0; }
    virtual int GetTheNumberOfActiveDataObjects() { return 0; }
    virtual char* GetPointerToActiveOriginDataSourceName(long) { return nullptr; }
    virtual void GetOriginColorAndMarkerForActiveStateDatasource(long i, RGBColor* colour, int* marker, int* size);
    virtual void SetOriginColorAndMarkerForActiveStateDatasource(long i, RGBColor* colour, int marker, int size);
    virtual void GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(long* objects, long* variables)
    {
        if (objects) *objects = -1;
        if (variables) *variables = -1;
    }
    virtual void GetTheNumberOfVariablesAndObjects(long* a, long* b, long* c, long* d)
    {
        for (long* p : {a, b, c, d})
            if (p) *p = -1;
    }
    virtual void GotoCell(long, long, int) {}
    virtual int ExecuteFindAndReplace(char*, char*, longPoint*, int, int, int, int) { return 0; }
    virtual int ExecuteInsertColumns(long, long, char*) { return 0; }
    virtual void MessageFromWorkSheetToFormulaDialogThatNewVarHasBeenInserted() {}
    virtual int ExecuteInsertRows(long, long, char*) { return 0; }

    virtual int ExecuteDeleteColumns() { return 0; }
    virtual int ExecuteDeleteRows() { return 0; }
    virtual int ExecuteAppendColumns(long, char*) { return 0; }
    virtual int ExecuteAppendColumns(long, char*, int) { return 0; }
    virtual int ExecuteAppendRows(long, const char*) { return 0; }
    virtual int ExecuteAppendRowsNoInvalOrMessaging(long, const char*) { return 0; }
    virtual long GetNumberOfObjectCellSelections() { return 0; }
    virtual long GetNumberOfVariableCellSelections() { return 0; }
    virtual int ActionOnColumnsSelectedAndOutOfRange(int) { return 0; }
    virtual void MovableModalDialogWasHit(short) {}
    virtual void CloseDownYourMovableModalDialog() {}
    virtual void GetACopyOfTheWindowColor(RGBColor* colour)
    {
        if (colour) *colour = windowColour;
    }

    virtual void GetACopyOfTheSecondWindowColor(RGBColor* colour)
    {
        if (colour) *colour = secondWindowColour;
    }
    virtual int GetWindowMarkerNum() { return markerNumber; }
    virtual int GetWindowPatternNum() { return patternNumber; }
    virtual int GetWindowMarkerSize() { return markerSize; }
    virtual void SetWindowMarkerSize(int size) { markerSize = size; }
    virtual void InvalidateDrawingArea();
    virtual void FillIn_TheCurve_Fit_Parameters(Curve_Fit_Parameters*) {}
    virtual char* GetPointerToXListVariableName(long, void**) { return nullptr; }
    virtual char* GetPointerToXListVariableNameAlsoAddNumericFormatAndNumDec(long, void**, int*, int*) { return nullptr; }
    virtual void* GetPointerToXListVariableNameList() { return nullptr; }
    virtual BXVirtualDataBase* GetPointerToViewersVirtualDataBase() { return nullptr; }
    virtual void GrowTheWindow(Point start);

    virtual void Resize(short width, short height);
    virtual void ResizeEnsureOnScreen(short width, short height) { Resize(width, height); }
    virtual void ZoomWindowExtras() {}
    virtual int CanWeLetTheDefaultHandlerHandleThisEvent(ControlRef, EventHandlerCallRef, EventRef) { return 1; }
    virtual void NewHandleClick(ControlRef) {}
    virtual OSStatus NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef control, EventHandlerCallRef callRef,
                                                                 EventRef event, unsigned long keyCode);
    virtual OSStatus TheFollowingUnicodeWasPreparedForTheDataBrowser(ControlRef, unsigned short*, long)
    {
        return eventNotHandledErr;
    }
    virtual OSStatus NewHandleKeyDownForNavigationKeysAndCREnterFromPseudo(ControlRef, EventHandlerCallRef, EventRef,
                                                                           unsigned long)
    {
        return 0;
    }
    virtual void KeyAcceptedIntoControl(ControlRef, EventHandlerCallRef, EventRef) {}
    virtual void HandleClick(EventRecord&) {}
    virtual void HandleMouseUp(EventRecord&) {}
    virtual void AdjustMenus() {}

    virtual void AdjustCursor(Point, RgnHandle) {}
    virtual int HandleMenuSelection(short, short, unsigned long) { return 0; }
    virtual void Idle() {}
    virtual OSStatus HandleNewKeyPressedBase(EventHandlerCallRef callRef, EventRef event);
    virtual OSStatus ProcessCommandEvent(EventHandlerCallRef callRef, EventRef event);
    virtual void HandleKeyDown(EventRecord&) {}
    virtual OSStatus HandleKeyDownForUnicodeEditControl(ControlRef control, EventHandlerCallRef callRef, EventRef event,
                                                        EventRecord& record);
    virtual void DoDragClick(EventRecord* event);
    // Picture and PDF files (app/pictures). The save dialogs answer 0 when the person
    // saved, -128 when cancelled, else the error; the forms that return a file answer 1
    // when the file was written, else 0; the others answer the write's status. A picture
    // that cannot be written leaves any older file as it was and shows a stop alert.
    virtual OSErr NavPutFileBase(unsigned long creator, unsigned long type, NavReplyRecord* reply);
    virtual OSErr NavPutFilePDF(unsigned long creator, unsigned long type, NavReplyRecord* reply);
    virtual OSErr NavPutFileViewerAttributes(unsigned long creator, unsigned long type, NavReplyRecord* reply);
    virtual OSErr SaveUnlockedPICTFile(PicHandle picture, unsigned long creator);

    virtual OSErr SaveUnlockedPICTFileReturnFSSpec(PicHandle picture, FSSpec* file);
    // Asks for a new PDF file; an existing file of that name is left untouched (the PDF is
    // written over it safely later), a new one is made empty.
    virtual OSErr GetFSSpecForNewPDFFileToExport(FSSpec* file, unsigned long creator);
    virtual OSErr SaveUnlockedPICTFile(PicHandle picture);
    virtual OSErr SaveUnlockedPICTFileReturnFSSpec(PicHandle picture, FSSpec* file, unsigned long creator);
    // A new private temporary file each time.
    virtual OSErr SaveUnlockedPICTFileToTemporaryStorageReturnFSSpec(PicHandle picture, FSSpec* file, unsigned long creator);
    virtual OSErr TranslatePDFToPictAndSaveOnTemporaryFileReturnFSSpec(OpenCPicParams* params, char** pdf, FSSpec* file);
    virtual int GetOriginColorAndMarkerForObject(long, RGBColor*, int*, int*) { return -1; }
    virtual int IsThisFileInUseByYouSoetSnuppa(FSSpec*) { return 0; }
    virtual int AreYouADataBase() { return 0; }
    // Builds a new polyline in the window's polyline member, one click per vertex.
    virtual int TrackNewLineSegments(Point start, RgnHandle allowed, Rect* limit);
    // 1 when a vertex of the polyline was moved, deleted, re-marked or inserted.
    virtual int EditExistingLineSegments(Point click, RgnHandle allowed, Rect* limit);
    virtual void DoNotEraseBeforeNextRedraw() {}
    virtual void ANewVariableSelectionHasOccured(long, long, long, long, long) {}
    virtual void HereIsFistSelectedInVariableBoxes(long, long, long, long) {}
    virtual void NewSettingsHasOccured(int, int*, double*, char*, int*, int*, long) {}
    virtual void ANewColorSelectionHasOccured(RGBColor*) {}
    virtual void ChangedStratigraphyDiagramDataToViewer(SearchableBxNamedObjectList*, long, int) {}
    virtual void ReportToViewerActionButtonClicked(int, int) {}
    virtual void ImmediateActionSliderValueChanged(int, double) {}
    virtual long DetermineNumberOfPagesInDoc(PMRect) { return 1; }
    virtual void DrawPage(PMRect pageRect, unsigned long page);

    virtual void DrawThePageAsPDF(PMPrintSession, PMRect, unsigned long, PMRect, double) {}
    virtual void InsertComRecordBetweenWindowAndDataInWindow(ComRecordBetweenWindowAndData* record);
    // Page setup, printing and PDF export (app/printing): 1 when the flow ran (printed,
    // cancelled or not), 0 when it could not start.
    virtual int DoThePageSetupDialog();
    virtual int PrintTheWIndow();
    virtual int ExportTheWIndowAsPDF(FSSpec* file);
    virtual void GetWindowRect(Rect* rect);
    virtual void GetWindowContentRect(longRect* rect);
    virtual void GetWindowPtrAndPort(WindowRef* window, CGrafPtr* port);
    virtual BXVirtualDataBase* GetVirtualDataBase() { return nullptr; }
    virtual BXVirtualDataBase* GetVirtualDataBase(long) { return nullptr; }
    virtual void WindowPathHasBeenClickedAction() {}
    virtual void GetInformationForFormulaDialog(CGrafPtr* port, ControlRef* control)
    {
        if (port) *port = windowPort;
        if (control) *control = nullptr;
    }

    virtual void ScrollBarActionVertPublic(ControlRef, short) {}
    virtual long GetSpreadsheetPageSize() { return 1; }
    virtual void ScrollTableViewToThisObjectAtTop(long) {}
    virtual void ScrollTableViewToFirstSelectedAtTop() {}
    virtual void SetMaxAlertCell(long, long) {}
    virtual int CanVariableFromulaDialogChangeToThisVariable(long, long) { return -1; }
    virtual int ChangeTheMainVariableType(long, BXMainVariableType) { return 0; }
    virtual int ChangeTheMainVariableTypeExcel(long, BXMainVariableType) { return 0; }
    virtual void MakeVariableVisibleIfHidden(long) {}
    virtual void UpdateAndDisplayNewFocusVariableColumnForFormulaWind(long) {}
    virtual void ScrollToNewAnchorVaAndOb(long, long) {}
    virtual void TheMainColorFillPaletteHasChanged() {}

    virtual void PlatenScaleHasChanged() {}
    virtual void PlatenScaleHasChangedRestoredFromFile(longRect*) {}
    virtual void PlatenScaleHasChangedToPrintSettings() {}
    virtual void RescaleBubbleAndPieRegardingPrintingEtc() {}
    virtual int DoesThisBoxRepresentPolygonsorPolyLines(int) { return 0; }
    virtual int ShouldPolygonsorPolyLinesBeRemovedFromThisBrowser(int) { return 0; }
    virtual void ProvideTheDataBrowserSelectionFlag(int, unsigned long* flag)
    {
        if (flag) *flag = 2;
    }
    // Writes the document of the Save As sheet's reply (app/documents/Saving.cpp): 0, or
    // the failure's status.
    virtual int ExecuteSaveAs();
    [[nodiscard]] virtual int DoFSSpecSave(NavReplyRecord* reply);
    [[nodiscard]] virtual int DoFSRefSave(NavReplyRecord* reply);
    // The document windows' writers: 0 when written, else the failure's status. Each
    // writes through SafeReplaceFile on the file it is given, so a failed write leaves an
    // existing file as it was.
    virtual int WriteNewFile(FSSpec*) { return 0; }
    virtual int WriteExistingFile(FSSpec*) { return 0; }

    virtual void AChildWorkSheetIsClosingDown(BXDataBaseNode*, int) {}
    virtual void TheLinkStateOfThisNodeIsChangedTo(BXDataBaseNode*, int) {}
    virtual void TheMarkerForThisNodeHasChanged(BXDataBaseNode*, int) {}
    virtual void TheMarkerSizeForThisNodeHasChanged(BXDataBaseNode*, int) {}
    virtual void TheColorForThisNodeHasChanged(BXDataBaseNode*, int) {}
    virtual void PassKeyboardEventsToStratigraphicPallette(int) {}
    virtual int AnyActionOnOptionDragClick() { return 0; }
    virtual void PassLiveDiagramAreaEtcAndRemapPlotObjects(longRect*, longRect*, longRect*, int, int) {}
    virtual void PassMoreLegendStuff(short, BXFontStyle, int, RGBColor*) {}
    virtual void PassSomeColorBarStuff(int, short, BXFontStyle, int, RGBColor*) {}
    virtual void PassSomeAxisStuff(TernaryAxisProperty*, StructAxisProperty*, SpiderAxisProperty*, ThreeDAxisProperty*) {}
    virtual void PassLineDiagramThicknessEtc(unsigned char*, unsigned char*, unsigned char*, unsigned char*,
                                             unsigned char*, unsigned char*, unsigned char*, unsigned char*,
                                             unsigned char*, unsigned char)
    {
    }

    virtual void PassPieAndHistPatterns(unsigned short*, unsigned short*) {}
    virtual void PassColorVecsAndCol(RGBColor*, RGBColor*, RGBColor*, RGBColor*, RGBColor*) {}
    virtual void PassInsteadOfObjectNameStuff(char*, long, BXNumericFormat, int) {}
    virtual void PassClusterDiagramParaToViewer(ClusterDiagramParameters*) {}
    virtual void ProvideTheStratigraphyDiagramListToViewer(SearchableBxNamedObjectList*) {}
    virtual void PassPlotTemplateRecordsToViewer(VoidPointerStack*) {}
    virtual void PassThePageFormat(char**) {}
    virtual void PassFirstAttemptFlags(int, int, int) {}
    virtual void SetViewerToTheUniquePlotID(int) {}
    virtual void SetBaseMemorySelectionsToTheUniquePlotID(int) {}
    virtual void SetAnEventWhichShowsThatVariablesHaveBeenRecalculated() {}
    virtual int ExecuteLiveDiagramDemoCommand(OperationMnemonics, long) { return 0; }

    virtual OSStatus RespondToWindowGenericCarbonEvent(EventHandlerCallRef callRef, EventRef event);
    virtual OSStatus RespondToControlGenericCarbonEvent(EventHandlerCallRef callRef, EventRef event);
    virtual OSStatus NewHandleControlSpecificClick(ControlRef control, EventHandlerCallRef callRef, EventRef event);
    virtual void RespondToLiveResize(EventRef) {}
    virtual OSStatus RespondToAppOrWindowModalWindowEvents(EventRef) { return eventNotHandledErr; }
    virtual OSStatus RespondToToobarButtonClickedEvent(EventRef event);
    virtual void BlockAnyUpdateOrDraw(unsigned char flag) { blockDrawing = flag ? 1 : 0; }
    virtual long GetNumberOfLiveCharts() { return -1; }
    virtual int GetNameOfLiveChart(long, char*) { return 0; }
    virtual long GetActiveChartPos() { return -1; }
    virtual int GetNameOfFilterSubscribedByLiveChart(long, char*) { return 0; }
    virtual int SetNameOfFilterSubscribedByLiveChart(long, char*) { return 0; }

    virtual int IsTheFilterActive(long) { return -1; }
    virtual void SetTheFilterActiveState(long, int) {}
    virtual int ShouldWeDrawRegionsWhichMatchVariables(long) { return -1; }
    virtual void SetShouldWeDrawRegionsWhichMatchVariables(long, int) {}
    virtual void SetShouldWeUseQuartzForGraphics(int flag);
    virtual void FillInLiveChartBorders(double* horizontal, double* vertical)
    {
        if (horizontal) *horizontal = 20;
        if (vertical) *vertical = 20;
    }
    virtual void CopyBaseMemoryLineEtcPropertiesToThisBlock_Virtual(void*) {}
    virtual void* GetPointerToViewersZmapColorPalette();
    virtual StructAxisProperty* GetPointerToViewersTheDefaultStructuralAxisProperty();
    virtual StructAxisProperty* GetPointerToViewersTheDefaultPolarAxisProperty();
    virtual TernaryAxisProperty* GetPointerToViewersTheDefaultTernaryAxisProperty();
    virtual ClusterDiagramParameters* GetPointerToViewersTheDefaultClusterDiagramProperties();

    virtual SpiderAxisProperty* GetPointerToViewersTheDefaultSpiderAxisProperty();
    virtual BarSeriesAxisProperty* GetPointerToViewersTheDefaultBarSeriesAxisProperty();
    virtual ThreeDAxisProperty* GetPointerToViewersTheDefaultThreeDAxisProperty();
    virtual void StatisticsDesignTheFloatingPalette(void*) {}
    virtual char* StatisticsGetPointerToVariableBoxName(int) { return nullptr; }
    virtual void StatisticsGiveUpFocusInWindow() {}
    virtual void DrawIfNecessaryTargetCellSelection(long, long, long, long, long, long, RGBColor*) {}
    virtual void PostYAnimationActions() {}
    virtual void PlugInMessageFromStatMethod(long, void*) {}
    virtual MenuRef GetMyMenu() { return nullptr; }
    // Opens the save-changes sheet: -1 while it runs, else the answer (kNavAnswer...).
    virtual int WhatShallIDoWithMyFile();
    virtual void BaseWindowNavigationUserAction(int code);

    virtual void BaseWindowNavigationDialogHasTerminated();
    virtual OSStatus DoPageSetupDialog(PMPrintSession session, PMPageFormat* format);
    virtual OSStatus FlattenAndSavePageFormat(PMPageFormat format);
    virtual OSStatus LoadAndUnflattenPageFormat(PMPageFormat* format);
    virtual OSStatus DoPrintDialog(PMPrintSession session, PMPageFormat format, PMPrintSettings* settings);
    virtual OSStatus DoPrintLoop(PMPrintSession session, PMPageFormat format, PMPrintSettings settings, double resolution);
    // Tells the user that a print job failed (nothing, for noErr or a cancelled job).
    virtual void PostPrintingErrors(long error);
    virtual OSStatus DoPrintLoopForPDFExport(PMPrintSession session, PMPageFormat format, PMPrintSettings settings);
    // ======== end of the table ========

    // ---- page formats and print settings (app/printing)
    // Validates an existing object against the session, or makes one with the session's
    // defaults (a page format also takes the application's default orientation). On
    // failure both objects are released and cleared and the error is answered.
    static OSStatus MakeDefaultPageFormatObject(PMPageFormat* format, PMPrintSession* session);
    static OSStatus MakeDefaultPrinterSettings(PMPrintSettings* settings, PMPrintSession* session);
    OSStatus FlattenAndSavePrintSettings(PMPrintSettings settings);
    OSStatus LoadAndUnflattenPrintSettings(PMPrintSettings* settings);
    // Gives the page port the geometry of the stored (or a new default) page format; no dialog.
    int EnshureTheBXPageRecordReflectAnyExistingPageFormat();
    Handle GetFlattenedPageFormat() { return flattenedPageFormat; }
    // A PICT file from an open data fork (the free function's behaviour).
    PicHandle DoReadPICT(int refNum, short* error);
    Handle GetFlattenedPrintSettings() { return flattenedPrintSettings; }

    // ---- accessors
    WindowRef GetWindowPtr() { return platformWindow; }
    CGrafPtr GetBaseWindowPort() { return windowPort; }
    BxPagePort* GetPagePort() { return pagePort; }
    long GetWindowsUniqueID() { return uniqueID; }
    int GetTheWindowsMenuID() { return menuID; }
    int GetWindowModality() { return modality; }
    void SetWindowModalityCode(int code) { modality = code; }
    int ShouldWeUseQuartzForGraphics() { return useQuartz; }
    int ShouldWeSwitchOffAntiAliasingForQuartz() { return noAntiAliasing; }
    void SetShouldWeSwitchOffAntiAliasingForQuartz(int flag) { noAntiAliasing = flag ? 1 : 0; }
    int IsWindowBeingAnimated() { return animating; }
    int IsTheBaseWindowBeingDragged() { return beingDragged; }
    int IsOurWindowCollapsed();
    int IsWindowActive() { return windowIsActive; }
    int IsInModalLoop() { return modalLoopFlag; }
    // Picker classes end their modal loop by clearing the flag from their own operations.
    void EndModalLoop() { modalLoopFlag = 0; }
    int IsUpdateOrDrawBlocked() { return blockDrawing; }
    int IsInModalWhatToDoState() { return modalStateFlag; }

    // ---- window state
    OSStatus CollapseTheWindow(int collapse);
    void RedrawWindowAfterYAnimationFinnished();
    void SetHandleClickLocalHitPoint(Point* local);
    void MoveWindowRelativeTheLastCurrentHitPoint();
    int HaveYouGotAnyControlsWithKeyboardFocus();
    void FillInThisMenuWithGlobalFontList(MenuRef menu);
    void InitializeTheGraphPort();
    CGContextRef CreateMixedCGContextForPortInWindowPropagateForSymbols();
    int GetObjectCheckboxType() { return 2; }
    int DoYouHaveAnOpenSheet() { return sheetWindow ? 1 : 0; }
    void ProvidingReferenceToYourSheet(BaseWindow* sheet) { sheetWindow = sheet; }
    void ForgetYourSheetWindowReference() { sheetWindow = nullptr; }
    WindowRef GetWindowPointerToSheet();
    void GetWindowPortRectInGlobaCoordinates(Rect* rect);
    void EnsureTheWindowIsTheActiveFrontWindow();

    // ---- titles
    void SynchronizeTheWindowTitleAsUTF8FromCFWindowTitle();
    CFStringRef CreateCFStringForWindowTitle();
    int FillInYourAssociatedFileNameAsUTF8(char* text, long size);

    // ---- event handlers
    void BXInstallWindowEventHandler(BxTypeOfEvent group);
    void BXInstallControlEventHandler(BxTypeOfEvent group, ControlRef control);
    void InstallEventHandlersForUnicodeEtcTextInputForControl(ControlRef control);
    OSStatus CreateUTF8EdititControl(char* utf8, Rect* bounds, ControlRef* out, int font);
    void PrepareWindowForLiveResize();
    void PrepareWindowForHavingAToolbarButton();
    void HandleMouseMovedHelpTagsForWindow(Point local);
    void HandleHelpTagsOnIdle();
    void HidetheHelpTagOnDeActivateOrDestruction();
    // The hot rectangles (local coordinates, in tag order) a subclass builds; the window
    // owns the list. Their tags are numbered from the first tag number.
    void SetHelpTagRectangles(RectStack* rectangles, int firstTagNumber);
    int GetShownHelpTag() { return shownTag; }
    int IsHelpTagPending() { return tagPending; }

    // ---- drag and drop
    int InstallDragAndDropHandlersForTheWindow();
    int RemoveDragAndDropHandlersForTheWindow();

    // Hands an update or activate event to the object of the window it is for (this window
    // when it is for no other object); an update of a window without an object is cleared.
    // The nested loops that hold the user (pickers, polyline tracking) serve them so.
    void ServeUpdateOrActivateEvent(EventRecord* event);

    // ---- dialog filters
    static Boolean StandardModalDialogEventFilter(DialogRef dialog, EventRecord* event, DialogItemIndex* item, void* data);
    static Boolean MyModalFilterCallbackForNamePlusCancelAndOK(DialogRef, EventRecord*, DialogItemIndex*) { return false; }

    // ---- saving through the save-changes and Save As sheets (app/documents/Saving.cpp).
    // A window holds at most one sheet. Callers that get -1 from WhatShallIDoWithMyFile or
    // SaveMyFileAsOrCancel wait with WaitForTheNavigationAnswer, then dispose of the
    // sheet and its callback and read GetTheNavigationUserActionResult.
    NavDialogRef GetTheNavigationDialogRef() { return TheNavigationDialogRef; }
    void DisposeAndNULLTheNavigationDialogRef();
    void DisposeAndNULLTheeventUPP();
    static void myNavSaveChangesEventProc(NavEventCallbackMessage selector, NavCBRec* parameters, void* window);
    static void SaveAsOrCancelUPP(NavEventCallbackMessage selector, NavCBRec* parameters, void* window);
    // Opens the Save As sheet for the file type: -1 while it runs, else the answer (0, 1,
    // 2 or kNavAnswerNewFolder).
    int SaveMyFileAsOrCancel(unsigned long fileType);
    // Gives the name the extension of the file type (compared ignoring ASCII case); an
    // unknown type leaves it.
    static void ProcessFileNameForFileExtensions(CFStringRef* name, unsigned long fileType);
    // The wait loop: events go to HandleModalEvent, one tick of sleep per pass, until the
    // sheet has ended with a final answer (up to kNavAnswerCancel, or kNavAnswerNewFolder
    // too for the Save As sheet).
    void WaitForTheNavigationAnswer(int saveAsSheet);
    // The contract of document windows (later packages use these in their DoWindowSave,
    // DoWindowSaveAs and OKToCloseTheWindow). Save As: runs the Save As sheet for the type
    // to its end and answers its answer (2 when cancelled or when the write failed).
    int RunTheSaveAsSheet(OSType fileType);
    // Saves to the associated file with WriteExistingFile; 1 when written (the unsaved mark
    // goes), 0 after a failure, which the user is told of with a stop alert.
    [[nodiscard]] int SaveToTheAssociatedFile();
    // Closing or quitting with unsaved changes: asks in the modal what-to-do state, then
    // Don't Save closes, Save writes (the associated file, else through Save As with
    // saveAsType) and Cancel or a failed save keeps the window. 1 when the window may close.
    int AskToSaveChangesBeforeClosing(OSType saveAsType);
    // The save-changes question asked in the modal what-to-do state and waited for: the
    // answer (kNavAnswer...).
    int AskWhatToDoWithMyFileAndWait();

    // ---- members nothing reaches
    int SaveFileAsToCurrentAppleScriptDirectory(char* name, FSSpec* spec, FSRef* folder);
    void DoWriteAlert(short);
    void Virt_InsertTextInResultBox(char*, long) {}
    void Virt_OutputValue(char*, double) {}
    void Virt_OutputValue(char*, double, double) {}
    void Virt_OutputValue(char*, double, double, double) {}
    void Virt_OutputValue(char*, double, double, double, double) {}
    void Virt_OutputValue(char*, double, double, double, double, double) {}
    void Virt_OutputValue(char*, double, double, double, double, double, double) {}
    void Virt_OutputValueAndDelta(char*, double, double) {}

    // ---- window placement (app/tracking)
    // With the window already moved to the provided top-left, the top-left that keeps it on
    // the desktop.
    void ConstrainWindowFromProvidedPointReturnNewPoint(Point* provided, Point* result);
    void MoveWindowRelativeGlobalCoorRect(Rect* target, MoveWindowAction action);
    void EnsureWidowIsPositionedOnScreen(int restore);
    int IsTheWindowActive() { return windowIsActive; }

    // ---- the polyline trackers' wait for the mouse, which serves the other windows meanwhile
    // Waits for the next mouse down (1), up (2) or movement (9) in the port's coordinates.
    int BXTrackMouseLocation(GrafPtr port, Point* where, unsigned short* result);

    // The save flag as the saved state (1 when nothing is unsaved).
    virtual char AreThereAnyUnsavedChanges() { return savedFlag ? 0 : 1; }

    // ---- animated resize (app/window/AnimatedResize.cpp). The start operations record
    // the sizes (animationState: start, current, step and target height, then the same
    // four of the width) and hand the window to the application's resize timer, which
    // steps it until the targets are reached and then calls
    // RedrawWindowAfterYAnimationFinnished; a target equal to the current size finishes at
    // once. After each step a window pushed off the desktop is moved back (a sheet moves
    // its parent) once the animation is over.
    void StartYResizeAnimation(long targetHeight, long step);
    void StartResizeAnimation(long targetWidth, long widthStep, long targetHeight, long heightStep);
    void GetWindowResizeYInfo(long* step, long* current, long* start, long* target);
    void GetWindowResizeXInfo(long* step, long* current, long* start, long* target);
    // One step: the content becomes this size, the newly shown bands are flushed.
    void AnimatedYResizeWindow(long height);
    void AnimatedResizeWindow(long width, long height);
    // Changes the content size by (dw, dh) at once.
    void ResizeWindowRelative(long dw, long dh);

    // The window reporting an item hit to this one (a dialog's HandleItemHit, a text box
    // editor's OK and Cancel) for the length of that call; null outside a report. A window
    // keeping several dialogs open at once serves the one that sends.
    BaseWindow* reportingWindow = nullptr;
    // Reports item to parent as sent by sender.
    static void ReportItemHitToParent(BaseWindow* sender, BaseWindow* parent, short item)
    {
        if (!parent) return;
        BaseWindow* previous = parent->reportingWindow;
        parent->reportingWindow = sender;
        parent->MovableModalDialogWasHit(item);
        parent->reportingWindow = previous;
    }

private:
    void InitialiseMembersAsNoWindowForm();
    // The steps of both saving sheets (app/documents/Saving.cpp).
    int OpenTheSheet(int saveAsSheet, unsigned long fileType);
};

// Nothing calls it; kept with the window's destruction family.
void BasWindowDestructorWasCalled(void*);
