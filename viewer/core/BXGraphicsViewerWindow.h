#pragma once
// The viewer: a page-layout document window whose charts draw from its data view.
//
// The viewer draws, edits and saves one chart at a time, the loaded chart, whose state is
// the embedded record `chart` plus the owner mirrors in `mirrors`. A page with more than
// one chart keeps a chart list of owners (TheViewersSwapSpaceClass); the shuffles store
// the loaded chart into its owner and load another. Only the active page's lists live in
// `pages`; other pages keep theirs in their page records.
//
// The class is declared once, here. Each later subsystem and each chart family adds its
// members to its own section below; bodies live in the owning subsystem's folder.
#include "app/window/BaseDialog.h"
#include "app/window/BaseWindow.h"
#include "dialogs/viewer/Viewer_Grid_Dialog.h"
#include "platform/controls/Controls.h"
#include "platform/drag/Drag.h"
#include "platform/draw/QuickDraw.h"
#include "platform/icons/Icons.h"
#include "platform/navigation/Navigation.h"
#include "viewer/core/ChartResultTables.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"
#include "viewer/core/ViewersSwapSpace.h"
#include "viewer/core/ViewerChartFamilyRecords.h"
#include "viewer/core/ViewerDialogRecords.h"
#include "viewer/core/ViewerDocumentRecords.h"
#include "viewer/core/ViewerDrawingRecords.h"
#include "viewer/core/ViewerInteractionRecords.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/core/ViewerWindowRecords.h"
#include "viewer/files/ViewerFileRecords.h"
#include "viewer/records/ChartSettingCodes.h"
#include "viewer/records/ViewerHeaderControls.h"
#include "viewer/records/ViewerPaneErrorCondition.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AxisExtremalsWithIDStack;
struct BlockOfLong;
class BlockOfLongStack;
class BXVirtualDataBase;
class AxisProperty;
class BXTableWindow;
class PlotTemplateRecord;
class AxisPropertyItem;
class PatternMod;
struct ObjectParameters;
class LinearTrendObject;
class GeneralizedRegressionObject;
class NaturalSpline;
enum WhichAxisAreWeGoingToDraw : int;
class BXOtherPlotObjects;
class PlotableObjectStack;
class SelectionClass;
struct longRectHitType;
class FlagMap;
struct ObjectParameters;
enum BXFontStyle : int;
struct Picture;
struct longPoint;
class BxFile_Handler;
class BxFontDescription;
struct ChartContext;
class GraphicsPort;
class LastSelectionsRecorder;
class PolygonBuild;
class SymbolMod;
struct DiagramSlidersEtc;
class PlainPolygon;
class DefinedDataArraysForPoly;
class RectStack;
class BasePseudoControlWindow;
class TextInputGraphicViewerDialog;
class ViewersTableEditor;
class ShortXYVectorWithDataPointer;
class ThematicPaneTransFormAndDFPRectStack;
struct ThematicPaneTransFormAndDFPRect;
class Bx_XYOffset_Vector;
class SearchableBxNamedObjectList;
class VoidPointerStack;
struct ErrorBarSettingsForAVariable;
class DefinedDataArrays;
class DefinedDataArraysFor3Way;
class GeoChemicalSpiderDiaClass;
struct ObjectParameters;
class LinearTrendObject;
class RGBColMod;
struct VariableFormatRec;
struct GLUquadric;
struct GLContextRecord;
class XYZV_Code_FloatStack;
struct FSSpec;
struct OpaqueEventLoopTimerRef;
typedef struct _cairo_surface cairo_surface_t;

// ---- the window as a whole: construction, controls and the chart-type grid

class BXGraphicsViewerWindow : public BaseWindow {
public:
    // A viewer over the view, read from the file when one is given. *status is 0 when the
    // viewer could not be made; the caller then deletes it and the view.
    BXGraphicsViewerWindow(char* name, BXVirtualDataBase* view, FSSpec* file, int* status);
    ~BXGraphicsViewerWindow() override;

    // Marks a viewer that has no file yet (its title names no document).
    void SetProxyForViewerWithoutAssociatedFile();

    // ---- the window as a whole: controls, header light, chart-type grid, Z-map palette,
    // zoom tools and title
    virtual void GetImageWellRect(longRect& rect);
    virtual void InvalidateScrollBars();
    virtual void InvalidatePlacard();
    virtual void InvalidateToolArea();
    virtual void InvalidateHeaderArea();
    virtual void CalcHorizScrollBarRect(Rect& rect);
    virtual void CalcVertScrollBarRect(Rect& rect);
    virtual int GetSelectedActionSelButton();
    virtual GraphicsPort* GetGraphicsPort() { return window.port; }
    virtual void SetGraphicsPort(GraphicsPort* port) { window.port = port; }
    int FillInYourAssociatedFile(FSSpec* spec) override;
    void MyUserTransparencyHandlerForViewerRealThing(ControlRef slider) override;
    void* GetPointerToViewersZmapColorPalette() override { return chart.zMapColours; }

    // The chart type of the selected button's remembered item into the loaded chart.
    void UpdateTheUniquePlotID();
    void DrawFIlterLightInWindowHeader(ControlRef light);
    static void MyUserPaneFilterLightDrawProc(ControlRef light, short part);
    // The scratch palette with min(n, 255) colours sampled from the Z-map palette.
    RGBColor* GetPointerToViewersZmapColorPaletteManipulatedToN(long n);
    void CopyBackToViewersZmapColorPaletteManipulatedToN(long n);
    void Viewer_FillInContourColorFromZMap(double min, double max, double value, RGBColor* out);
    void GetNullToUnityRGBColorsFromViewersZmapColorPalette(double value, double min, double max, double* red,
                                                            double* green, double* blue);
    int Is_Z_ZommToolSupported();
    int Is_X_ZommToolSupported();
    void HandleZoomToolSettings();
    void SetWindowTitleForViewer(char* name);
    // The title stem of a new viewer: the name, " WS(n)" and " DB(m)" when it draws from
    // two or more tables, and the viewer extension; bounded by size.
    static void ComposeTheViewerTitle(char* title, size_t size, const char* name, int sheets, int databases);
    // The tool's place: h = 3, v = y(i) below the header.
    static int ToolButtonTop(int tool, int headerHeight);

    // The header's controls, help areas and the grid, in the constructor's order.
    int MakeTheControls();
    void FillTheChartTypeGrid();
    int PlaceTheControls();
    void MakeTheHelpAreas();
    void DisposeTheControls();

    ViewerControls controls;
    ViewerChartTypeGrid grid;
    ViewerFactoryAxisRecords factory;
    ViewerRequestsAndQueues requests;
    ViewerWindowState window;

    // ---- the loaded chart and the chart list
    long HowmanyViewerLiveChartsInSwapSpace();
    TheViewersSwapSpaceClass* GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(long index);
    TheViewersSwapSpace* GetPointerToLiveCharsDataBlocktNo(long index);
    void ShuffleOutCurrentChartToChartList(long index);
    void ShuffleInThisChartFromChartList(long index);
    void ShuffleBackActiveLiveChartFromChartList();
    int CopyBaseMemoryLineEtcPropertiesToThisBlock(TheViewersSwapSpace* record);
    void CopyBaseMemoryLineEtcPropertiesToThisBlock_Virtual(void* record) override;
    void ReOrderTheLiveCharts(long* newOrder);
    // The chart-type menu buttons; 1 when made.
    int SetUpMenuButtons();
    void OverLayTheChartsInList(long count, long* positions);
    int EnsureThatOtherListContainTheRightNumberOfLiveRefs();

    // ---- printing and pictures. The page is drawn into the port the caller
    // made current (a printer page, a picture being recorded, a PDF or bitmap context);
    // the active page is drawn, whatever the arguments say.
    void ParsePrintPageCommandNewVersion2_0(PMRect pageRect, unsigned long page);
    void DispatchCopyCommandMakePict();
    void DrawOtherObjectsPlotObjectsForPrintOrPict();
    // The objects that overlap the output region, in order, on one port over the page area.
    void DrawThesePageObjectsForPrintOrPict(BXOtherPlotObjects* const* objects, long count);
    // Drag and drop: drops of pictures, PDF and picture, PDF or image files become image
    // objects; the selection leaves as promised PDF and PICT data.
    int CanYouPasteThisTypeOfData(unsigned long flavour, DragRef drag, DragItemRef item);
    FlavorType AcceptedFlavourOfItem(DragRef drag, DragItemRef item);
    OSErr RespondToMyDragTrackingHandler(short message, WindowRef window, DragRef drag) override;
    OSErr RespondToMyDragReceiveHandler(WindowRef window, DragRef drag) override;
    int AddImageToTheViewerAsFilledObjectObjectsFromDrag(char** data, unsigned long flavour, long x, long y,
                                                         Rect* itemBounds);
    int HandleDrag(unsigned long flavour, Rect bounds);
    static OSErr MyDragSendDataHandler(FlavorType flavour, void* refCon, DragItemRef item, DragRef drag);
    OSErr RespondToMyDragSendDataHandler(DragRef drag, unsigned long flavour, DragItemRef item);
    // The label shown while the selection is dragged out: a new image surface.
    static cairo_surface_t* MakeTheOutgoingDragImage(unsigned long flavour, int width, int height);
    void CopyThisIndexListToIndexForObjectsActuallyUsedInTheActivePieAndSpiderTypeChart(long* list, long count);
    using DragState = viewerrecords::DragState;
    DragState dragging;
    // Legend hits: a control-click offers the legend's actions (the point (-1000, -1000)
    // takes the first without the menu), a command-click opens the legend's editor.
    int DoActionOnHitLegend_CONTROLCLICKEDTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(Point point, int shift,
                                                                                     int option, int command,
                                                                                     int legend);
    int DoActionOnHitLegend_COMMANDCLICKEDTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(Point point, int shift,
                                                                                     int option, int legend,
                                                                                     int control);
    int EditTheLegend(int legend, bool commandClick);
    void OpenTheLegendEditor(BaseWindow* editor, int legend);
    // The active chart's frame, pane and legends shifted by the page's scroll offsets into
    // the window's pixels (1) and back (-1), around a legend action.
    void ShiftTheChartsRectanglesByThePageOffset(int direction);
    void OpenTheColourLegendEditor(const char* title, const char* text, int legend);
    void OpenTheStandardLegendEditor(int legend);
    const char* TitleTextOfTheColourLegend();
    void CloseTheLegendEditors();
    void DoViewerContourAttributeDialog();
    int AColorBarLegendIsDrawn();
    int AColorBarLegendIsDrawnAtSecondPos();
    int AColorBarLegendIsDrawnAtSecondPos(TheViewersSwapSpace* record);
    int LogRampPermittedForColorPallette();
    // The marker of local-marker group `index` of the first (second) local-object list;
    // 0 with the outputs untouched when there is no such group or it has no record.
    int FillInSymbolForUniqueLocalObject(int index, int* marker, int* size, RGBColor* colour, SymbolMod** symbol);
    int FillInSymbolForUniqueLocalObject2(int index, int* marker, int* size, RGBColor* colour, SymbolMod** symbol);
    int32_t threeDColumnSubType = 0;   // what the 3-D column chart last drew (2 and 5: a colour bar)
    using LegendEditors = viewerrecords::LegendEditors;
    LegendEditors legendEditors;
    // The print session of a print through the framework (tests print through one too).
    void SetPrintSessionForDrawing(PMPrintSession session) { printSession = session; }
    PMPrintSession GetPrintSessionForDrawing() { return printSession; }

    // Raw copies of viewer files: the raw field set between the loaded chart and a record.
    void ShuffleOutCurrentChartsSTATIC(TheViewersSwapSpace* record);
    void ShuffleInThisChartsSTATIC(TheViewersSwapSpace* record);
    TheViewersSwapSpace* CleanTheSwapSpaceForCrazyPointers(TheViewersSwapSpace* record);
    void CopyOld1529IntoNew153SwapSpace(TheViewersSwapSpacePriorTo1_53* old, TheViewersSwapSpace* record);

    // The screen drawing procedure of the loaded chart's chart type; the empty pane for an
    // id outside 0 to 145 (taken unsigned).
    DeviceLoopDrawingUPP GetTheLiveChartUPPForCurrentLiveChartVersion3_0_And_3PRO();
    DeviceLoopDrawingUPP GetTheLiveChartUPPForCurrentLiveChart();
    static DeviceLoopDrawingProcPtr ScreenEntryForChartType(int32_t chartType);

    // ---- palette settings of the loaded chart, read by the chart drawers.
    // An index past the count (or negative), an unset value and a value outside the
    // design's range answer the design's default when the chart type has one; otherwise
    // -1.0 for a slider, 0 for a check box and -1 for a pop-up.
    double GetPallettesSliderValue(int index);
    int GetPallettesCheckBoxValue(int index);
    int GetPallettesPopupMenuValue(int index);
    int GetPallettesPopupMenuValue(TheViewersSwapSpace* record, int index);
    void GetACopyOfFillColorAndPatternSettings(FillSelection* kind, RGBColor* colour, int* pattern);
    int GetUseTheObjectsColor();

    // ---- the active chart, chart creation and deletion. Indexes are
    // chart-list positions from 0.
    void CreateNewChartUsingAcivePipelineAndNewChartAttributes();
    void CreateNewChartUsingNewPipelineAndNewChartAttributes(BXVirtualDataBase* view);
    void ChangeToThisChartAsActiveChart(long index);
    void MakeCurrentInactiveSelectedChartTheActiveChart();
    // The first chart whose frame contains the point, or -1.
    int WasALiveChartClicked(Point* where);
    // The last chart of a page is never deleted.
    void DeleteThisLiveChartWithAllItsBellsAndWhistles(long index);
    void SwapFirstAndSecondIfPossible();
    void UpdateAllViewerSettingsToMatchWhatIsInMemory();
    void HandlePossibleNoChartSelectedForViewerPalette();
    // A one-owner chart list for the loaded chart of a single-chart page: 0 when it cannot
    // be made (a list made stays).
    int MakeTheChartListForTheLoadedChart();
    // A listed chart's owner with its storage, data view (when owned), error-bar list and
    // 3-D axis store.
    static void ReleaseTheOwnerOfAStoredChart(TheViewersSwapSpaceClass* owner);
    // The owner of the chart now loaded: the window keeps the chart's storage and lists.
    static void ReleaseTheOwnerOfTheLoadedChart(TheViewersSwapSpaceClass* owner);
    static void DeleteErrorBarSettingsList(SearchableBxNamedObjectList* list);
    // 1 when the loaded chart or a chart of any page other than `except` reads the view.
    int IsThisViewReadByAnotherChart(BXVirtualDataBase* view, TheViewersSwapSpaceClass* except);
    // Releases a listed chart; a view that another chart still reads stays.
    void ReleaseAStoredChartKeepingSharedViews(TheViewersSwapSpaceClass* owner);
    TheViewersSwapSpaceClass* MakeAndListANewChart(BXVirtualDataBase* view);
    void RemoveTheAnchorOfADeletedChart(long index);
    // Stores the active page's lists in a record on its entry; 0 when its chart list
    // cannot be made.
    int LeaveTheActivePage();

    // The viewer's own operations that the chart and page code calls.
    virtual void SetViewerToTheUniquePlotIDFromScript(int chartType);
    virtual void UnselectAllPushButtons();
    // 1 for inches, 2.54 for centimetres, 25.4 for millimetres: the page grid's unit.
    double PageUnitsPerInch();
    void CheckQuartzStatusForThreeDBarCharts();

    // ---- the palette's reports and questions. The palette reaches the
    // viewer only through the application; the viewer changes the palette's controls
    // through the application's forwarding calls, which do nothing without a palette.
    void ANewVariableSelectionHasOccured(long x, long y, long z, long z2, long unused) override;
    void HereIsFistSelectedInVariableBoxes(long x, long y, long z, long z2) override;
    void NewSettingsHasOccured(int origin, int* counts, double* sliders, char* floating, int* checkBoxes,
                               int* popUps, long selectedObject) override;
    void ChangedStratigraphyDiagramDataToViewer(SearchableBxNamedObjectList* list, long element,
                                                int redraw) override;
    int DoesThisBoxRepresentPolygonsorPolyLines(int box) override;
    int ShouldPolygonsorPolyLinesBeRemovedFromThisBrowser(int box) override;
    void ProvideTheDataBrowserSelectionFlag(int box, unsigned long* flag) override;
    virtual void GetLastVariableSelections(long* x, long* y, long* z);
    virtual void GetLastVariableSelections(long* x, long* y, long* z, long* z2);
    // The browser selection flags of a chart type: 9 several variables, 2 one only.
    static unsigned long DataBrowserSelectionFlagFor(int chartType, int box);
    // The slice-extrusion ratios (one double per object, one per variable) only grow.
    void RebuildRatioStates();
    void RebuildRatioStatesNew();
    double* GetTheObjectsRatioState();
    double* GetTheVariablesRatioState();
    void UpdateTheNamesOfSourceObjects();
    void UpdateTheNamesOfSourceObjectsNew();
    // The palette memory of the selected chart-type cell; null when none is selected.
    DiagramSpecificParameters* SelectedPaletteMemory();
    // A loaded chart whose type has no grid cell: its recorded button on again, where none is.
    void TurnOnTheRecordedChartTypeButton();
    // Remembers the state before a report and stores the new picks in the cell's memory.
    DiagramSpecificParameters* RememberThePreviousPaletteState(long x, long y, long z, long z2);
    // Pop-up 0, pop-up 2 and (pies 13 and 120) check box 3 by the first browser's count.
    void ApplyThePieRule(long firstBrowserCount);
    void EnablePieOutlineCheckBox();
    void ApplyTheSettingsControlRules(const int* popUps, const int* checkBoxes);
    void ApplyTheQualityControlRule(int v);
    void ApplyTheLayoutCopies(const double* sliders, const int* checkBoxes, const int* popUps, long selectedObject);
    int32_t spiderSelectionChanged = 0;   // the multi-variable line chart's Z pick changed
    int32_t paletteSyncPending = 0;       // 1 while activation brings the palette in line
    // The palette's role titles of the browsers and object list for the loaded chart, and
    // the option texts its designer titles some controls with: a new[] list of new[] texts
    // (the caller frees each, then the list) ending in a null entry after the *count texts;
    // null and 0 for a chart without option texts.
    // The palette's action buttons: a request the active chart's drawer serves and resets
    // at its next drawing, or an action at once.
    void ReportToViewerActionButtonClicked(int row, int button) override;
    using PaletteActionRequests = viewerrecords::PaletteActionRequests;
    PaletteActionRequests actionRequests;
    int SynchronizeNamesInToolPalette();
    char** BuildTextListForVariableSelPalette(int* count);

    // The loaded chart's view: the sources a new chart over the viewer's pipeline reads.
    BXVirtualDataBase* GetVirtualDataBase() override { return chart.dataView; }

    // ---- pages. Indexes are positions in the list concerned.
    int CreateNewPage(long) override;
    int SetActivePage(long index, int notify) override;
    void* GetPointerToPageList() override { return pages.pageList; }
    int DeletePage(long index) override;
    long GetNumberOfPages() override;
    long GetActivePage() override;
    void* GetPointerToDeletedPageList() override { return pages.deletedPages; }
    int KillDeletedPageAndItsData(long index) override;
    int KillDeletedPageContainerDoNotTouchReferencedData(long index) override;
    int UndeleteDeletedPage(long index) override;
    void TrashAllDeletedPages() override;
    long DetermineNumberOfPagesInDoc(PMRect) override { return GetNumberOfPages(); }
    void InitializePageSpecificData();
    void PurgePageActiveChartLocalMarkerCaches();
    int EnsureAllViewerPagesAreCurrent() { return 1; }
    int SavePage(long, BxFile_Handler*) { return 1; }
    int LoadNextPage(BxFile_Handler*) { return 1; }
    // Frees a page's objects, chart owners with their charts, and groups. Used on pages
    // out of the viewer's lists; views that other charts read are kept.
    void DeleteThePagesLists(VoidPointerStack* objects, VoidPointerStack* charts, VoidPointerStack* groups);
    // At the end of the viewer: every inactive and deleted page with its lists, the page
    // list and the active page's chart groups.
    void ReleaseTheOtherPagesAndTheGroups();

    // ---- idle processing and the fixed chart scale
    void Idle() override;
    void PlaceTableInWindowsNewlyCreatedTablesToBeInsertedOnIdleStack(BXTableObjects* table) override;
    // Resizes the loaded chart's frame so that a waiting fixed X to Y scale holds.
    void ReScaleIfRequiredTheAxisByChangingLiveChartAreaIfActiveChart(AxisProperty* axes);
    // The help-tag number of header area `area`, by the tools' states.
    int HelpTagNumberOfHeaderArea(int area);

    // ---- selecting, locking and snapping charts; the chart palettes
    int UnselectAllLiveChartsAndLegends();
    int SelectAllLiveChartsAndLegendsFromRect(Rect* area);
    int LockAllSelectedChartsAndLegends();
    int UnLockAllSelectedChartsAndLegends();
    void FillInBoundingRectForAllSelectedAndUnlockedObjects(Rect* bounds);
    void SnapSelectedLiveChartOrLegendToGrid(int type);
    int MessageFromLiveChartPaletteToViewer(LiveChartToViewerMessage message, long index, void* payload) override;
    void MessageFromOtherGraphObjectOrTransparencyPalletteToOwnerWindow(PalletteToOwnerWindowMessage message,
                                                                       long count, void* payload) override;
    static int IslongRectFrameEnclosedBylongRect(longRect* a, longRect* b);
    template <typename Edit>
    void ForTheLoadedAndEveryListedChart(Edit edit);
    // The record of chart index and, when it is the active chart, the loaded chart; only
    // the loaded chart when the index has no record.
    template <typename Edit>
    void EditOneChart(long index, Edit edit);

    // ---- chart groups and thematic groups
    int IsThisLiveChartPartOfAGroup(uint64_t id);
    int AreThesePArtOfTheSameGroup(uint64_t first, uint64_t second);
    int AreAnyOfTheseChartsPartOfAGroup(long* indexes, long count);
    void JoinTheseLiveCharts(long* indexes, long count);
    void UnJoinTheseLiveCharts(long* indexes, long count);
    void RemoveThisLiveChartfromAnyGroup(uint64_t id);
    uint64_t GetUniqueIDForThisChart(long index, int* ok);
    long GetIndexForChartWithThisUniqueID(uint64_t id);
    void PurgeEmptyLiveChartGroups() {}
    int IsThisChartAThematicMaster(long index);
    static int CanThisBeAThematicMaster(int chartType);
    int CanYouBePartOfAThematicGroup(long index);
    int AreAnyOfTheseChartsPartOfAThematicGroup(long* indexes, long count);
    int IsThisLiveChartPartOfAThematicGroup(uint64_t id, int* inGroup, long* groupPosition, long* masterIndex);
    int IsThisLiveChartPartOfAThematicGroup(uint64_t id, int* inGroup);
    int IsThisLiveChartPartOfAThematicGroup(long index);
    long GetNumberOfThematicGroups();
    ThematicPaneTransFormAndDFPRectStack* CreateDFPRectStackForThematicGroupsIfAny();
    int IfThisChartIsPartOfAThematicGroupEnsureItsExtremalsAreCalculated(long index, long* groupPosition,
                                                                         long* masterIndex,
                                                                         ThematicPaneTransFormAndDFPRect** entry);
    void SetThisChartAsThematicMaster(long index);
    void SetDraw2DAxisForChart(long index, int on);
    static int GetThematicPriority(int chartType);
    int GetThematicPriority(long index);
    int TryToJoinTheseChartsIntoAThematicGroupIfCreateOptionIsTrue(long* indexes, long count, int create,
                                                                   ContextIndicator kind) override;
    int AreBordersOnForActiveThisChart();
    // Frees a chart-group list with its groups.
    static void DeleteTheChartGroups(VoidPointerStack* groups);

    // ---- menu states, commands, activation and closing
    // Every viewer menu gets its states by command: each item takes the state of the
    // condition that governs its command (1 when none does), a submenu's title its own rule
    // or, failing one, enabled when any of its items is.
    void AdjustTheViewersMainMenu();
    void ManageTheTextMenu();
    // The viewer's submenus that the menu bar file holds apart; loaded once.
    static void EnsureTheViewerCommandMenus();
    // The viewer's own command ids: 1 when handled, 0 for an id it does not know.
    int HandleMenuSelection(short menu, short item, unsigned long command) override;
    void DoViewerHandleSynchOrToggleViewerToolsPallette(int mode);
    void YourPrimaryPalleteHasBeenHidden() override;
    void DoViewerHandleShowLegend();
    void DoViewerLoadAttributes();
    void DoViewerSaveAttributes();
    // The chart-type menus' events: ← and → while one is open move to the neighbour's menu.
    static OSStatus MyMenuEventCallbackForButtonMenus(EventHandlerCallRef callRef, EventRef event, void* viewer);
    OSStatus RespondToCarbonMenuButtonEvent(EventHandlerCallRef callRef, EventRef event);
    void RemoveTheChartTypeMenuHandlers();
    ControlPartCode PopUpTheButtonMenu(ControlRef control);
    EventHandlerRef chartTypeMenuHandlers[kChartTypeButtonCount] = {};
    MenuRef trackedMenu = nullptr;
    int32_t nextMenuButton = -1;
    void GrowTheWindow(Point where) override;
    // The chart frames (frame, then plot area) and the free objects' frames a live resize
    // outlines; null when the page has none.
    RectStack* MakeTheChartFrameStackForResize();
    RectStack* MakeTheObjectFrameStackForResize();
    RectStack* resizeStacks[2] = {};
    int OKToCloseTheWindow() override;
    void ONFIRSTACTIVATESYNCHALLCHARTSANDSETTOTHISID(int chartType);
    // Chart types by plot id: the first grid cell holding the id selects its button.
    void SetViewerToTheUniquePlotID(int chartType) override;
    // A live demo step: kind 0 switches the viewer to the chart type of the parameter, as a
    // script does; other kinds do nothing. 1 when the switch was asked for.
    int ExecuteLiveDiagramDemoCommand(OperationMnemonics kind, long parameter) override;
    void SetBaseMemorySelectionsToTheUniquePlotID(int chartType) override;
    // activate 1: the viewer is activated after the button is set.
    void LoadTheChartTypeByPlotID(int chartType, int activate);
    void LoadAChartTypeWithoutACell(int chartType, int activate);
    void TakeThePaletteDesignOfAChartWithoutACell();
    void LoadARequestedChartWithoutACell(int chartType);
    // The first choice of some chart types for a chart selects its first variables (once).
    void SelectTheFirstVariablesOnTheFirstAttempt();
    using StatisticsRequest = viewerrecords::StatisticsRequest;
    void SetUpTheLoadedChartFromARequest(const StatisticsRequest& request, int kind);
    void ReturnToTheChartBeforeTheRequest(long remembered);
    void ApplyTheStatisticsPresetOfTheHorizontalScatter();
    int32_t chartStacking[2] = {-1, -1};   // charts per row and in all; kept, not read
    int BuildChartSequenceUsingTheseVariableSelectionsAndSettings(long*, long, long*, long, long*, long, long*, long,
                                                                  long*, long, long*, long, double*, long, long,
                                                                  void*) override;
    int StackChartsPerRowForCurrentUptoATotalOf(long perRow, long total) override;
    int CreateNewChartUsingThisViewerAndTheseVariableSelectionsAndSettings(long*, long, long*, long, long*, long,
                                                                           long*, long, long*, long, long*, long,
                                                                           double*, long, long, void*,
                                                                           TypeOfDataPointerFromStat) override;
    int SetCurrentChartInstanceToThisChartUsingTheseVariableSelectionsAndSettings(long*, long, long*, long, long*,
                                                                                  long, long*, long, long*, long,
                                                                                  long*, long, double*, long, long,
                                                                                  void*,
                                                                                  TypeOfDataPointerFromStat) override;
    int CreateNewChartUsingTheseSourcesVariableSelectionsAndSettings(BaseWindow**, long, long*, long, long*, long,
                                                                     long*, long, long*, long, long*, long, long*,
                                                                     long, double*, long, long) override;
    // Queries of labels and texts the menus ask.
    int DoViewerAnyPieSelectedLabelsOn();
    int AreThereAnyDataObjectsSelectedAndNameDrawn();
    int AreThereAnySelectedAxisText(int* axis);
    int AreThereAnyLegendSelected();
    int AreThereAnySelectedOtherObjectTextForSizeRotateText(int* line, int* oneLine);
    // Page-object and chart queries of the interaction layer the menus read.
    long GetNumberOfSelectedAnUnlockedOtherObjects(long* equations, long* polygons);
    long AreThereAnyOtherUnlockedObjectsSelected(long* lines, long* filled, long* allHaveLine, long* linesAndGroups,
                                                 long* polygons, long* allFillable, long* singleImageHolder,
                                                 long* equation, long* thickness, long* lineType, long* lineEnd);
    int GetNumSelectedAndNumUnlockedSelectedLiveChartsAndLegends(long* selectedAreas, long* selectedLegends,
                                                                 long* unlockedAreas, long* unlockedLegends,
                                                                 long* otherSelectedAreas, long* thickness,
                                                                 long* lineType, RGBColor* textColour,
                                                                 long* textColourSame, RGBColor* fillColour,
                                                                 long* pattern, FillSelection* fill, long* fillSame);
    long GetNumberOfUnlockedAndSelectedLiveChartsAndLegends();
    long GetNumberOfLockedAndSelectedObjects();
    int CanAllOtherSelectionsBecomeAnchored();
    int AreThereAnySelectedChartWithAnchoredObjects();
    int CanWeOpenAxisDialogsForUnspecifiedAxisRegion();
    int CanWeOpenAxisDialogsForBinaryAxis(int* title, int* range, int* templ);
    int DoesTheActiveChartHasAnyKindOfLegend();
    int DoesTheActiveChartHasALegendWithEntries();
    // The Text menu's commands; justification and leading do nothing in a viewer.
    void DoFont(short family) override;
    void DoFontSize(int size) override;
    void DoFontStyle(BXFontStyle style, int modifiers) override;
    void DoFontJust(int) override {}
    void DoFontLeading(int) override {}
    long ApplyTheFontChange(const void* change, int* stopped);
    void ReportTheFontChange(long count);
    void OpenTheOtherFontSizeDialog();
    long DoFontsForSelectedAndPieLabelOn(short family);
    long DoFontSizeForSelectedAndPieLabelOn(int size);
    long DoFontSstyleForSelectedAndPieLabelOn(BXFontStyle style);
    long SetFontForAllSelectedAxisTextItems(short family);
    long SetFontSizeForAllSelectedAxisTextItems(int size);
    long SetFontStyleForAllSelectedAxisTextItems(BXFontStyle style);
    int GetOtherObjectAndLegendTextCharacteristicsIfAllTheSame(short* font, BXFontStyle* style, int* size);
    // The Text menu shows the font the selected labels or texts share, else its edit-text
    // state.
    void UpdateTheTextMenuForTheSelection();
    // Deactivation: every item of the viewer menu, the Arrange menu and their submenus off.
    void DisableTheViewerMenus();
    // The one-line floating text window while a text is edited in place, owned until the
    // edit ends; textEditing.inPlace says what it edits.
    BasePseudoControlWindow* inlineTextEditor = nullptr;
    using ActivationState = viewerrecords::ActivationState;
    ActivationState activation;
    // Data points: selection by matching looks, visibility, zoom subsets and looks.
    void ReportObjectChange(int kind);
    void DoSelectMatchingMarkerColor(int shift, int option);
    void DoSelectMatchingMarkerSymbol(int shift, int option);
    void DoSelectMatchingMarkerSymbolAndColor(int shift, int option);
    void DoSelectMatchingMarkerColorButNotSymbol(int shift, int option);
    void DoSelectMatchingMarkerSymbolButNotColor(int shift, int option);
    void DoSelectThoseDisplayingLabels(int shift, int option);
    void DoShowHiddenData();
    void DoViewerSelectedObjectsSetDataLinksOff();
    void DoViewerSelectedObjectsToggleSelections();
    void DoViewerSelectedObjectsX_Zoom_SelectedPoints();
    void DoViewerClearZoomSubsetFlagForAllObjects();
    void DoViewerSelectedObjectsChangeToCurrectSymbol();
    void DoViewerSelectedObjectsChangeToCurrentColor();
    void DoViewerSelectedObjectsChangeToCurrentSymbolAndColor();
    void DoViewerSelectedObjectsChangeTextColorToCurrentTextColor();
    void DoViewerSelectedObjectsCopyLocalMarker();
    void DoViewerSelectedObjectsPasteLocalMarker();
    void DoViewerSelectedObjectsCalculateAreaUnderCurve();
    void SelectAllDataObjects();
    // The drawn-point list: the number of rows whose selection changed.
    long SetObjectSelectedFromRect(Rect* r, int shift, int option);
    long SetObjectSelectedFromRectUseRectVersion(Rect* r, int shift, int option);
    long SetObjectSelectedFromPlainPolygon(PlainPolygon* p, int shift, int option);
    long SetObjectSelectedFromPlainPolygonUseRectVersion(PlainPolygon* p, int shift, int option);
    int AreAnyObjectsInSelectionVarRange(Rect* r);
    int AreAnyObjectsInSelectionVarRangeRectVersion(Rect* r);
    long SetObjectsToZoomSubsetFromRect(Rect* r);
    long SetObjectZoomSelectSelectedFromPlainPolygon(PlainPolygon* p);
    void SetAllObjectsToZoomSubsetFromRect();
    // Labels of the selected points.
    void DoViewerSetSelectedLabelsOn();
    void DoViewerSetSelectedLabelsOff();
    void DoViewerToggleSelectedLabels();
    void DoViewerSelectedObjectsResetLabelOffset();
    void DoViewerSetAllLabelsOn();
    void DoViewerSetAllLabelsOff();
    void DoViewerResetAllLabelOffset();
    // Pie slice labels: the chart's depot fitted to count rows (new records hidden, offsets
    // 0); the codes 1 on, 0 off, -1 toggle, -3 all on, -4 all off, -5 and -6 reset offsets.
    int EnsureThePieLabelRecordsAreOK(long count);
    Bx_XYOffset_Vector* ThePieLabelDepotForTheRows(ObjectParameters*** rows, long* count);
    template <typename Visit>
    long ForEachPieLabelRecord(Visit visit);
    void DoViewerSetPieSliceLabel(int code);
    void SetConnectionThicknessForAllSelectedAndNameDrawnInPies(int thickness);
    void SetConnectionTypeForAllSelectedAndNameDrawnInPies(int type);
    void SetTextColorForSelectedAndIsDrawnPieSliceObjects(RGBColor* colour);
    long ChangeFontSizeForSelectedAndPieLabelOn(int delta);
    long GetNumObjectsSelectedAndNameDrawnPie();
    void DoViewerMatchPieSliceToObjectSelections();
    // Labels moved by hand. The hit tests answer the row whose label box holds the click
    // (null for none); the box operations fill and read one box per movable label of a
    // selected row, at most `capacity` (the plain forms take the count of such labels), and
    // answer how many they filled or changed. The slice-label drags follow the mouse with
    // the label's box and connector kept inside `limit` and store the offsets in the depot.
    ObjectParameters* IsThisAValidMovableObjectNameSelection(Point* click, Rect* box, Point* anchor);
    ObjectParameters* IsThisAValidMovableObjectNameSelectionForPie(Point* click);
    long FillInMovableObjectNameBoxForSelectedAndNameDrawn(ObjectNameBox** boxes);
    long FillInMovableObjectNameBoxForSelectedAndNameDrawn(ObjectNameBox** boxes, long capacity);
    long UpdateObjectNameBoxForSelectedAndNameDrawn(ObjectNameBox** boxes);
    long UpdateObjectNameBoxForSelectedAndNameDrawn(ObjectNameBox** boxes, long capacity);
    long GetNumObjectsSelectedAndNameDrawnIgnoreOOR();
    long GetNumObjectsSelectedAndNameDrawn();
    void TrackNameBoxMarqueeFor2DPies(Point* start, Rect* limit, ObjectParameters* row);
    void TrackNameBoxMarqueeFor3DPies(Point* start, Rect* limit, ObjectParameters* row);
    bool LabelBoxOfDrawnPoint(int32_t i, int walk, Rect* box, Point* anchor);
    long CountDrawnPointsSelectedAndNameDrawn(bool ignoreOutOfRange);
    void TrackSliceLabel(Point* start, Rect* limit, ObjectParameters* row, bool threeD);
    // ---- the viewer's own dialogs. Each has one slot, null while it is closed; the closing
    // handler deletes the dialog and clears its slot. Asked for while open, a dialog is
    // brought to the front and no second one is made, so none is left without its slot.
    using DialogSlots = viewerrecords::DialogSlots;
    DialogSlots dialogSlots;
    // Every slot of a dialog the viewer keeps (dialogSlots, then the legend editors), in the
    // fixed order in which a hit finds its dialog.
    std::vector<BaseWindow**> AllTheDialogSlots();
    // The dialogs that asked to close, in the order they asked: the close-down closes the
    // first of them and no other, so a dialog the user is still in is never deleted.
    std::vector<BaseWindow*> closeDownRequests;
    // Which of the viewer's dialogs a hit comes from: the reporting window when it is one
    // of them (null when a reporting window is no dialog of the viewer's), else the front
    // one, else the first in the slots' order.
    BaseWindow* TheDialogThatSentTheHit();
    // The matrix scatter's per-variable axes dialog: preview (110), OK and Cancel. While a
    // preview shows, the chart's own records wait in matrixScatterAxesAside.
    void MatrixScatterAxesDialogWasHit(short item);
    // The axis dialogs (2-D, mosaic, matrix scatter, bar series, dendrogram, ternary, pie,
    // spider, structural and polar, each on a chart or on the viewer's defaults): OK, Cancel
    // and the live items store their axes. True when the sender is one of them.
    bool AxisDialogWasHit(BaseWindow* sender, short item);
    // The 2-D and mosaic dialogs' axes into the chart's plot template (OK), or into the
    // preview template the active chart draws with while the dialog previews.
    void TakeTheAxesIntoThePlotTemplate(const std::function<int(AxisProperty*)>& fill, bool preview,
                                        bool mosaicDialog);
    void DeleteTheAxisDialogPreviewTemplate();
    // "Edit Legend": OK (and its apply item 6) gives the chart the edited legend record,
    // Cancel the record it opened with. Answers whether the dialog asks to close.
    bool StandardLegendDialogWasHit(short item);
    // "Edit Bubble Legend" and "Edit Color Legend": OK and Apply read the dialog's record
    // into the chart's, Cancel the one it opened with; true when the dialog closes.
    bool BubbleLegendDialogWasHit(short item);
    bool ColourLegendDialogWasHit(short item);
    // The histogram bins: OK stores the bins with the X variable when they cover the data
    // and are not too narrow, else corrects them in the dialog, beeps and keeps it open.
    bool HistogramBinDialogWasHit(short item);
    bool DatumDialogWasHit(short item);
    bool ContourRangeDialogWasHit(short item);
    bool WindSpeedBinDialogWasHit(short item);
    void SetTheMatrixScatterAxesOfTheChart(SingleVariableParametersForMatrixScatter* records);
    void PutBackTheMatrixScatterAxesAside();
    SingleVariableParametersForMatrixScatter* matrixScatterAxesAside = nullptr;
    enum class DialogPlacement { kAtTheTop, kCentred, kAsSheet };
    // The global top-left of a dialog of the given bounds over a viewer of the given global
    // port bounds: centred across it and 2 below its top, or for kCentred also centred down
    // it (never above that top line).
    static Point DialogOriginOverTheViewer(const Rect& viewer, const Rect& dialog, DialogPlacement how);
    // Stores the dialog in its slot and shows it; a null dialog leaves the slot null.
    void OpenTheViewersDialog(BaseDialog** slot, BaseDialog* dialog, DialogPlacement how);
    // 1 when the slot holds an open dialog, which is then brought to the front.
    int BringTheOpenDialogToFront(BaseDialog* open);
    // Deletes every dialog still open (the viewer is going).
    void CloseTheViewersDialogs();
    // The contour attributes as they were when the contour dialog opened, for Cancel.
    ContourAttributes contourBackup{};
    ManualContourAttributesForMatrix manualContourBackup{};
    // The export and clipboard settings, the application's when the viewer is made: five
    // values (the fourth the export type: 1, 2, or 3 with Quartz drawing) and the copy
    // margin percentage.
    int32_t exportSettings[5] = {3, 2, 3, 3, 2};
    void DoViewerPreferences() override;
    void InsertDataInViewerPreferenceWindow(void* dialog) override;
    void CopyBackDataFromViewerPreferenceWindow(void* dialog) override;
    // Viewers always draw with Quartz, whatever the flag.
    void SetShouldWeUseQuartzForGraphics(int flag) override;
    // The datum of bar and column charts whose X variable has no entry of its own.
    double defaultDatum = 0.0;
    using WindSpeedBinSettings = viewerrecords::WindSpeedBinSettings;
    // The loaded chart's speed bins live in its depot (charts/windrose/WindRoseData.h), so
    // that each chart keeps its own and its file keeps them: a copy to read, and the keeping
    // of a changed copy.
    WindSpeedBinSettings WindSpeedBinsOfTheChart() const;
    void KeepTheWindSpeedBins(const WindSpeedBinSettings& bins);
    // The settings dialogs of the palette's action buttons, placed beside the viewer and
    // given the X variable's own values or the chart's defaults.
    const char* NameOfTheXVariable();   // null without an X variable or without its name
    void OpenTheActionButtonsDialog(BaseDialog** slot, BaseDialog* dialog);
    void SetMeanAndStdevAndCLForQC();
    void SetDatumForColumnAndBarChartFromButtonClick();
    void SetHistogramBinPropertiesFromButtonClick();
    void SetMatrixContour_Z_Range_Filter_PropertiesFromButtonClick();
    void SetWindRoseBinPropertiesFromButtonClick();
    void DoViewerHandleGridEtcDialog();
    void DoViewerLiveChartSizeDialog();
    void DoViewerHandleQuartzVsQuickDrawDialog();
    void DoViewerSubSuperScriptPrefDialog();
    void DoViewerBarSeriesPreferences();
    virtual void DoViewerAxisPreferences();
    virtual void DoViewerAxisTernaryPreferences();
    virtual void DoViewerAxisStructuralPreferences();
    virtual void DoViewerClusterPreferences();
    virtual void DoViewerAxisSpiderPreferences();
    virtual void DoViewerAxisThreeDPreferences();
    virtual void DoViewerAxisPolarPreferences();
    virtual void DoViewerMatrixScatterAxisPreferences();
    void DoViewerSelectPolygonByName();
    void DoViewerCurveFitWindow();
    void DoViewerErrorBarWindow();
    void DoViewerPreferencesPreferenceEngine();
    void KillThisPreferenceWindow(BaseWindow* window) override;
    BaseWindow* GetTheViewersPreferenceWindow() { return preferenceWindow; }
    void DoViewerDuplicateAsVisPipeline();
    void DoViewerDuplicateAsDPPipeline();
    // A new viewer without a file over a new view of the window's sources; the failures
    // are logged and leave nothing behind.
    static void MakeAViewerOverTheSourcesOf(BaseWindow* window);
    void DoViewerReorderVariablesForSpiderChart();
    // The spider chart's variable-order guide (mirrors.spiderOrder, owned by the window's
    // working state and swapped with the chart): built from selection list 0 (null when it
    // gives no name; the old guide is deleted either way), completed with the selected
    // variables it lacks, rewritten in a new order of its positions (1, or 0 and unchanged
    // when the count differs), and used to put variable lists into its order in place.
    SearchableBxNamedObjectList* BuildTheVariableListToHandleOrderOfVariablesInSpiderChart();
    void EnsureAllSelectedVariablesForSpiderIsPresentInTheList();
    int ReorderVariableNameListForSpiderChart(long* order, long count);
    // After mirrors.spiderOrder took the place of `old`: the active chart's stored state that
    // shared `old` shares the new guide, and the open order dialog shows it (no names when
    // there is none), so neither is left with a freed list.
    void SpiderOrderGuideReplaced(SearchableBxNamedObjectList* old);
    void ReorderSelectionListForSpiderIfGuideExist(long* variables, long count);
    // Keeps the first variable and each one at least step above the last kept; the rest
    // become -1 and count becomes the number kept. A step of 1 or less changes nothing.
    void PreProcessVariableSelectionListForVasOrODI(long* variables, long* count, int step);

    BaseWindow* preferenceWindow = nullptr;   // the open "Viewer Document Settings" window

    TheViewersSwapSpace chart{};       // the loaded chart, in the record's field order
    ViewerChartMirrors mirrors;
    ViewerPagesState pages;
    ViewerChartEditingState editing;

    // ---- chart rendering services
    // The viewer's default axis records from the application's; 0 when they exist already
    // or cannot be made.
    int CreateFactoryAxisPropertiesHardCoded();
    // The loaded chart's plot templates and the page objects, each with its list.
    void DeleteAllPlotTemplateRecordsAndStack();
    void DeleteAllOtherPlottableObjects();
    void EnsureTheHelpAreasAreSetupCorrectly();
    // The empty pane: the drawer of every id without a chart.
    static void NewEmptyPlatenEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
    // Fresh per-chart storage for the loaded chart of a new page; what it had before now
    // belongs to the owner the page left it in, and is not freed.
    void ForgetAllDynamicStorage();
    // The page grid point nearest to (h, v) in page pixels; nothing is written when the
    // grid lines lie less than 2 pixels apart.
    void FindNearestGridPosition(long h, long v, long* gh, long* gv);
    int32_t refitPending = 0;   // 1: the loaded chart's curve fits are computed again
    // Moves a proposed chart area to the best free place of the page: 1, or 0 with the
    // area unchanged when there is none.
    int FillInBestRectLocationOnCurrectPage(longRect* area);
    // What a copy, image export or drag of the page covers; -65000 on every side for none.
    void GetlongRectCoveringAllStuffToPlot(longRect* rect);
    // Notes the page area and scroll a drawing that just ended drew its axis titles and
    // labels at.
    void NoteWhereTheTitlesOutlineWasDrawn();
    static constexpr double kDefaultCopyMarginPercentage = 10.0;
    double copyMarginPercentage = kDefaultCopyMarginPercentage;
    void SetCopyMarginPercentage(double percentage);
    int32_t wholePageCopy = 0;       // 1: a copy with the selection tool takes the whole page
    int32_t pieLabelOverhang = 0;    // 1: the pie labels reach outside the pane
    // The page's chart records in list order, the loaded chart's for the active one.
    std::vector<TheViewersSwapSpace*> ThePagesChartRecords();

    // Axis ranges of two-dimensional charts. The drawer hands in its automatic ranges (in/out:
    // the final ranges come back), the logarithmic ranges (the undefined value where there
    // is no positive data), the data extremes, the two palette lists' counts (-1 unused) and
    // the optional ten second-axis values (upper X min, max, step, right Y min, max, step,
    // then the logarithmic upper X and right Y ranges). The working record is
    // drawing.currentAxis. Answers 0 on failure, 1 from a template (or a chart group), and
    // from a chart without a template 1 where ChartTypeSkipsFirstTimeAxisDecorations, else 2
    // (a fresh record, on which the drawers put their first-time decorations).
    int GetNewAxisPropertyForBinaryAxis(double* xMin, double* xMax, double* xStep, double* yMin, double* yMax,
                                        double* yStep, double* xLogMin, double* xLogMax, double* yLogMin,
                                        double* yLogMax, double dataXMin, double dataXMax, double dataYMin,
                                        double dataYMax, long firstCount, long secondCount, double* secondAxisRanges);
    int GetNewAxisPropertyForBinaryAxisNoPreviousRecord(double* xMin, double* xMax, double* xStep, double* yMin,
                                                        double* yMax, double* yStep, double* xLogMin, double* xLogMax,
                                                        double* yLogMin, double* yLogMax, double dataXMin,
                                                        double dataXMax, double dataYMin, double dataYMax,
                                                        long firstCount, long secondCount, double* secondAxisRanges);
    int ShouldThisChartUseDelayedAxisLineProperties();
    void SetDelayedAxisLineProperties(GraphicsPort* port);
    AxisProperty* GetPointerToExistingAxisPropertyForThisChart();
    // 1 when the chart's first list holds its X variables, -1 when neither list does, else 0.
    static int IsFirstListBoxX(long chartType);
    // The loaded chart is the active one: outside a pass, or while the pass draws it.
    int IsTheLoadedChartTheActiveChart();
    // The colour theme's colours into the working axis record (page-object services).
    void PatchTheBinaryPlotAxisPropertyForTheme();
    // The zoom tool's state: the plot area of the last drawing is chart.axisHotRect and the
    // dragged box chart.secondAxisRect (right -1, the rest 0: no box); the unzoom and rezoom
    // stacks are window.zoomExtremals[0] and [1]; the tool mode is grid.zoomMode.
    int32_t RezoomRequested = 0;        // the Option key was down with the last zoom click
    int32_t ResetAxesToAutomatic = 0;   // the next axis call returns all four axes to automatic
    int32_t UserAxisRangeReplaced = 0;  // a fixed range no longer covered the data and went
    uint8_t DataOutsideAxes = 0;        // plotted data lie outside the axis ranges
    double ThematicMarginFractionX = -1.0, ThematicMarginFractionY = -1.0;   // -1: the viewer's own
    // One-shot: the next screen drawing with local markers copies its group colours into the
    // scatter's colour table (set when a chart is made from stored selections and settings).
    int32_t GroupColourCopyRequest = 0;

    // Variable formats on axes: which variable each axis of the loaded chart shows (lower X,
    // left Y, upper X, right Y; -1 none), and their formats into a record. With
    // onlyIncompatible 0 every format goes in (a fresh record), else only changed kinds.
    void MapAxisMembersToVariableIndices(long* lowerX, long* leftY, long* upperX, long* rightY);
    void InstallVariableFormatsInBinaryAxis(AxisProperty* axes, int onlyIncompatible);
    int InstallVariableFormatsInBinaryAxis(AxisProperty* axes, long xVariable, long yVariable);
    void PolishMinValuesIfExtendedDateFormat(double* lowerXMin, double* upperXMin, double* leftYMin, double* rightYMin);
    void PolishMinValuesIfExtendedDateFormat(double* xMin, double* yMin, long xVariable, long yVariable);

    // Plot templates of the loaded chart and the viewer's default axis objects.
    int InstallNewPlotTemplateRecord(PlotTemplateRecord* record);
    PlotTemplateRecord* DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection();
    int DeleteExistingPlotTemplateRecordForTheCurrentVariableSelection();
    int DoesThereExistALogAxisDefinitionForThisAxis(WhichAxisAreWeGoingToDraw axis);
    int DoesThereExistDefinedLabelMinMaxStepForThisAxisForCurrentVariableSelection(WhichAxisAreWeGoingToDraw axis);
    AxisProperty* GetPointerToDefaultAxisObject(int kind) override;
    void UpdateFromNewDefaultAxisObject(int kind, int keep) override;
    StructAxisProperty* GetPointerToViewersTheDefaultStructuralAxisProperty() override { return factory.structural; }
    StructAxisProperty* GetPointerToViewersTheDefaultPolarAxisProperty() override { return factory.polar; }
    TernaryAxisProperty* GetPointerToViewersTheDefaultTernaryAxisProperty() override { return factory.ternary; }
    ClusterDiagramParameters* GetPointerToViewersTheDefaultClusterDiagramProperties() override { return factory.cluster; }
    SpiderAxisProperty* GetPointerToViewersTheDefaultSpiderAxisProperty() override { return factory.spider; }
    BarSeriesAxisProperty* GetPointerToViewersTheDefaultBarSeriesAxisProperty() override { return factory.barSeries; }
    ThreeDAxisProperty* GetPointerToViewersTheDefaultThreeDAxisProperty() override { return factory.threeD; }
    int FillInTheDataIndependentPropertiesInAllAxisRecordsForCurrentPane(VoidPointerStack* templates, AxisProperty* source);
    void FillInTheDataIndependentPropertiesInAllAxisRecordsAndOtherTemplateRelatedForPage(AxisProperty* source);
    PlotTemplateRecord* AxisDialogPreviewTemplate = nullptr;   // the axis dialogs' preview; theirs

    // Object labels, local marker lists and colour groups.
    ObjectParameters** CreateListOfAllTheUniqueObjects(ObjectParameters** objects, long count, long* objectIndexes,
                                                       long* uniqueCount, int* largestSize);
    ObjectParameters** CreateListOfAllTheUniqueObjects2(ObjectParameters** objects, long count, long* objectIndexes,
                                                        long* uniqueCount, int* largestSize);
    ObjectParameters** CreateListOfAllTheUniqueObjectsForMatrixScatter(ObjectParameters** objects, long count,
                                                                       long* objectIndexes, double** values,
                                                                       long xCount, long yCount, long* uniqueCount,
                                                                       int* largestSize);
    int EnsureThatTheLocalMarkerListIsLongEnaugh(long count, ObjectParameters** uniqueObjects);
    int EnsureThatTheLocalMarkerListIsLongEnaugh2(long count, ObjectParameters** uniqueObjects);
    int EnsureThatTheThematicUniqueColorNameListIsLongEnaugh(long count);
    void EnshureTheLegendNamelistIsSetupCorrectlyForHighLow(long count, char** names, unsigned char* linePens,
                                                           unsigned char* lineTypes, RGBColor* lineColours,
                                                           short* markers, unsigned char* ownMarkerFlags,
                                                           char* markerSizeSteps, RGBColor* markerColours,
                                                           SearchableBxNamedObjectList* list);
    void CheckIfWeShouldReshuffleLineAndMarkerPropertiesHighLowVersion(long count, char** names,
                                                                      SearchableBxNamedObjectList* list,
                                                                      unsigned char* linePens, unsigned char* lineTypes,
                                                                      RGBColor* lineColours, short* markers,
                                                                      unsigned char* ownMarkerFlags,
                                                                      char* markerSizeSteps, RGBColor* markerColours);
    void SetColorForTheReferencedObjectInThisList(long* objectIndexes, long count, long position, RGBColor* colour);
    void DrawObjectLabel(long x, long y, char* text, ObjectParameters* object, GraphicsPort* port, RGBColor* colour);
    long GetTheUniqueNumberOfIndexesInThisLongList(long* values, long count);
    int RecodeFractionalIndexForRangeColors(double value, double minimum, double maximum);
    // The legend name variable is chart.nameVariable (-1: default names), the stored names
    // of the last pass pages.localMarkerCaches, the high-low series looks
    // window.highLowLineMarkers (entries own malloc'ed records), the thematic colour-group
    // names mirrors.groupNames.
    int32_t* UniqueMarkerObjectIndexes = nullptr;   // new[]; per style, its first object's index

    // Curve fits of the loaded chart and their equation texts. The refit-pending flag is
    // window.curveFitRefresh (the drawing loop hands it to every chart of a pass) together
    // with refitPending (set when a chart's storage is made); a generator that runs clears
    // both. Series indexes are taken modulo 256 as non-negative slots.
    void GenerateCurveFitIfRequired(double** columns, long fitCount, long baseColumn, long pointCount, int orientation,
                                    long slotOffset, long* seriesVariables, long baseVariable);
    void GenerateCurveFitIfRequiredMultiGroupYposAtIndex1(double** xy, long pointCount, int orientation,
                                                          long* groupOfPoint, long groupCount, RGBColor* groupColours,
                                                          long* groupLookIndex);
    void GenerateCurveFitAllowAppendIfPosLargerThenZero(double** xy, long groupsFitted, long yColumn, long pointCount,
                                                        int orientation, long position, long groupNumber,
                                                        RGBColor* groupColour, long* groupLookIndex);
    void GenerateCurveFitIfRequiredVariableSpecific(double** arrays, long count, long sharedIndex, long n,
                                                    int orientation, long firstEquation, long* variables,
                                                    long sharedVariable);
    void SetLinePropertyForLinearTrendObject(LinearTrendObject* fit, long seriesIndex);
    void SetLinePropertyForGeneralizedRegressionObect(GeneralizedRegressionObject* fit, long seriesIndex);
    void SetLinePropertyForNaturalSplineObject(NaturalSpline* fit, long seriesIndex);
    void SetLinePropertyForOtherEquationTextPlotObject(BXOtherPlotObjects* text, long seriesIndex);
    void InstallTextAsEquation(char* text, long slot, long seriesIndex);
    void MarkAllTextAsEquationOfThisChartPaneAsUnused();
    BXOtherPlotObjects* GetPointerToEquationObjectIfItCanBeReusedForThisChartPane();
    void CurveFitMayHaveChanged() override;
    // The equation of a straight line ("f=", slope, the X or Y token, intercept, r or r
    // squared for least squares) into text of size bytes.
    static void FillInTheLinearTrendEquation(LinearTrendObject* fit, int orientation, int equationMode, char* text,
                                             size_t size);
    // Deletes the equation texts of one pane, remembering where each was for the next fit.
    void RemoveTheEquationTextsOfThisChartPane(int64_t pane);
    using EquationPlacement = viewerrecords::EquationPlacement;
    std::map<std::pair<int64_t, long>, EquationPlacement> equationPlacements;
    std::map<BXOtherPlotObjects*, std::pair<int64_t, long>> equationSlots;   // the text of each (pane, slot)
    int32_t drawingSecondAxisPair = 0;   // 1 while a double-axis chart draws its second pair
    int32_t currentLinePairIndex = 0;    // the paired-line charts' pair being drawn

    // The screen drawing loop: the page pass, the charts and objects in z-order, the
    // frames. Device-loop procedures take the viewer as their user data.
    int DrawTheDiagramStuffVersion2_0();
    static void NewStartNewPlotEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
    static void DrawActivChartBackgroundIfRequiredEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
    static void DrawOtherObjectsPlotObjectsEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
    static void DrawRemainingPlotObjectsFrameEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
    void NewStartNewPlot(int16_t depth, int16_t flags, GDHandle device, int drawingType, long reserved);
    void DrawActivChartBackgroundIfRequired(int16_t depth, int16_t flags, GDHandle device, int drawingType, long reserved);
    void DrawOtherObjectsPlotObjects(int16_t depth, int16_t flags, GDHandle device, int drawingType, long reserved);
    void DrawRemainingPlotObjectsFrames(int16_t depth, int16_t flags, GDHandle device, int drawingType, long reserved);
    void NewEmptyPlaten(int16_t depth, int16_t flags, GDHandle device, int drawingType, long reserved);
    void ProvideCGContextToSubSystemsForScreenDrawing(GraphicsPort* port);
    void ProvideCGContextToSubSystemsPrintOrMetaFile(GraphicsPort* port);
    void AddRectangeToCGClippingPath(Rect* rect);
    void RestoreCGGraphicsState();
    void DrawViewerThemeScreenBackground();
    void DrawViewerThemeBackground();
    int AreAllSelectionsInThisALL_ListLiveCharts(long* positions, long count);
    int RemapAllListToLiveChartList(long* positions, long count);
    void DoNotEraseBeforeNextRedraw() override {}
    void ThisIsTheFilterstateOfThisPipeline(int filters, int activeFilters) override;
    int SetGlobalOffsetToZeroIfNotZero() { return 0; }
    BaseWindow* GetPointerToBaseWindowsParent() override { return this; }
    // The page's edge lines, and its fill, frame and shadow.
    void DrawPrintableArea();
    void DrawLivePrintableArea();
    void DrawTheViewersGridGuide();
    void DrawTheRulersInViewer();
    // The ruler marks that follow the mouse, for one point or two.
    void DrawMousePositionInRuler(Point* point);
    void DrawMousePositionInRuler(Point* point, Point* second);
    void MoveTheRulerMarks(Point* first, Point* second);
    void DrawTheEncapsulatingFrameIfAny();
    void DrawTheLiveChartFramesAndLegendFrames(int tool, int chart);
    // One kind of selection handles around the rectangle: 0 the active chart, 1 another
    // chart (both resizable unless locked), 2 and 3 legends, 4 the active pane's corners.
    void DrawAFrameOfType(int type, int locked, Rect* rect);
    void DrawTheSelectionOutlinesOfAxisTexts(GraphicsPort* port);
    void OutLineWithHandlesTheRect(Rect*, int) {}
    int DrawLiveDiagramArea();
    // The eight axis-text selection flags in the order lower X labels, lower X title, upper
    // X labels, upper X title, left Y labels, left Y title, right Y labels, right Y title;
    // non-zero is selected. The chart argument is not used: the flags are the window's.
    void GetLabelTitleAxisSelection(long chart, unsigned char* a, unsigned char* b, unsigned char* c, unsigned char* d,
                                    unsigned char* e, unsigned char* f, unsigned char* g, unsigned char* h);
    void SetLabelTitleAxisSelection(long chart, unsigned char a, unsigned char b, unsigned char c, unsigned char d,
                                    unsigned char e, unsigned char f, unsigned char g, unsigned char h);
    void UnselectAllAxisLabelAndTitleSelections();
    // The colour of the selected axis labels and titles (the palette's line-colour action):
    // 1 when any was selected and the change could be kept.
    int SetColorForAllSelectedAxisTextItems(RGBColor* colour);
    // The one key table of the plot templates a change to the active chart's axes makes:
    // by chart type (sub-id the palette's first pop-up for some), or by the X and Y
    // variables' names. A new record for the active chart, null (logged) for a chart type
    // in neither list or when the names are missing.
    static int PlotTemplateIsKeyedByChartType(long chartType);
    static int PlotTemplateIsKeyedBySubID(long chartType);
    static int PlotTemplateIsKeyedByVariableNames(long chartType);
    PlotTemplateRecord* MakeAPlotTemplateRecordForTheActiveChart();
    // The viewer's default two-dimensional axes follow changed axis preferences, scales aside.
    void NewPropertiesForWindowAxisPreferences(AxisProperty* changed) override;
    // A copy of the current axis description with the colour theme's colours replaced by the
    // defaults; the caller owns it. Null without a theme or a description.
    AxisProperty* CreateAxisPropertyFromCurrentButMaskThemeWithDefault();
    void KillAnyVectorsForNumericalIntegration();
    void RemoveAllTextAsEquation();
    void PatchLegendsAndSpecialAxisStuffForColorThemes();
    void UnPatchLegendsAndSpecialAxisStuffForColorThemes();
    // The theme's overrides while a chart draws: regression line, confidence outline,
    // confidence fill, error bars.
    static constexpr int kThemeOverrideCount = 4;
    using ThemeOverride = viewerrecords::ThemeOverride;
    ThemeOverride themeOverrides[kThemeOverrideCount];
    std::vector<RGBColor> themeSaved;   // the chart's own colours while the theme's are in

    // Pane messages: a drawer's condition (0 to 38) as display-message keys, kept with the
    // chart's pane during the pass and posted after it when they changed.
    void DrawViewerGraphPaneTips(ViewerPaneErrorCondition condition, GraphicsPort* port);
    void Bx_DrawThemeTextBox(ViewerPaneErrorCondition condition);
    // A chart that draws nothing for a condition says why in its own pane on screen (the
    // hint goes to a palette the user may have closed): the first line of the condition's
    // display message and the drawer's detail (what it found against what it can show),
    // centred in the chart's frame (at its top, for a chart that drew all the same). Print
    // and exports draw nothing.
    void WriteWhyThePaneIsEmpty(GraphicsPort* port, ViewerPaneErrorCondition condition, const std::string& detail,
                                bool atTheTop = false);
    // The keys of a condition for the chart being drawn; 0 when nothing is posted.
    int ComposePaneMessageKeys(ViewerPaneErrorCondition condition, std::vector<std::string>* keys);
    void NoteThePaneDrawn(int64_t pane);
    void ScheduleThePaneMessages();
    void PostThePendingPaneMessages();
    void StopThePaneMessages();
    using PaneMessage = viewerrecords::PaneMessage;
    using PaneMessages = viewerrecords::PaneMessages;
    PaneMessages paneMessages;

    // Which palette list feeds which axis of the loaded chart, and whether a series chart
    // draws any line (line type 25 is none; series taken modulo 256).
    int ShouldAnyLinesBeDrawn(unsigned char* types, long n);
    int TheDiagramMustRespondToFirstListBoxAsXChangeWithAxisUpdate() { return 1; }
    int TheDiagramMustRespondToSecondListBoxAsYChangeWithAxisUpdate() { return 1; }
    int TheDiagramMustRespondToFirstListBoxAsYChangeWithAxisUpdate() { return 1; }
    int TheDiagramMustRespondToSecondListBoXAsXChangeWithAxisUpdate() { return 1; }
    int TheDiagramMustRespondToThirdListBoxAsXChangeWithAxisUpdate();
    int TheDiagramMustRespondToThirdListBoxAsYChangeWithAxisUpdate();
    int TheDiagramMustRespondToSecondListBoxAsX2ChangeWithAxisUpdate();
    int TheDiagramMustRespondToSecondListBoxAsY2ChangeWithAxisUpdate();
    // 1: the first list is X; -1: neither list is; 0: the first is Y and the second X.
    int IsFirstListBoxX();
    // The page's charts and each one's filter subscription, by chart-list index; with one
    // chart the loaded chart's, whatever the index.
    long GetNumberOfLiveCharts() override;
    long GetActiveChartPos() override { return pages.activeChart; }
    int GetNameOfFilterSubscribedByLiveChart(long chart, char* name) override;
    int SetNameOfFilterSubscribedByLiveChart(long chart, char* name) override;
    int IsTheFilterActive(long chart) override;
    void SetTheFilterActiveState(long chart, int on) override;
    int ShouldWeDrawRegionsWhichMatchVariables(long chart) override;
    void SetShouldWeDrawRegionsWhichMatchVariables(long chart, int on) override;
    TheViewersSwapSpaceClass* OwnerOfLiveChart(long chart, bool log);
    int IsContentRectVisible();

    // The loaded chart's selections: 1 when none that the chart type needs as a number is
    // a date or time (else 0 and the slot, 0 X to 3 fourth); numeric variables chosen for a
    // list that holds too few; the variables palette rebuilt for the selected button.
    enum ViewerSelectionMessage : int32_t {
        kSelectAllNumericVariables = 0,
        kSelectFirstNumericVariables = 1,
        kSelectAllInFirstBrowser = 2,
    };
    int OKToUseSelectedVariablesForChart(long* slot);
    int OKToUseSelectedVariablesForChart();
    int ifNumericSelectionsOfListLessThanNoDo(long list, long minimum, ViewerSelectionMessage action, long count);
    void DeleteOldAndCreateNewVariableSelPalette();

    // The chart state the reader of older viewer files hands over, and the viewer's file.
    void PassLiveDiagramAreaEtcAndRemapPlotObjects(longRect* area, longRect* legend, longRect* filePage,
                                                   int legendSelected, int legendOn) override;
    void PassMoreLegendStuff(short family, BXFontStyle style, int size, RGBColor* colour) override;
    void PassSomeColorBarStuff(int selected, short family, BXFontStyle style, int size, RGBColor* colour) override;
    void PassSomeAxisStuff(TernaryAxisProperty* ternary, StructAxisProperty* structural, SpiderAxisProperty* spider,
                           ThreeDAxisProperty* threeD) override;
    void PassLineDiagramThicknessEtc(unsigned char* thickness, unsigned char* types, unsigned char* markers,
                                     unsigned char* sizes, unsigned char* fromVariable, unsigned char* piePatterns,
                                     unsigned char* barPatterns, unsigned char* order, unsigned char* transparencies,
                                     unsigned char surface) override;
    void PassPieAndHistPatterns(unsigned short* pie, unsigned short* bars) override;
    void PassColorVecsAndCol(RGBColor* markers, RGBColor* fills, RGBColor* lines, RGBColor* slices,
                             RGBColor* bubbleOutline) override;
    void PassInsteadOfObjectNameStuff(char* name, long variable, BXNumericFormat format, int flag) override;
    void PassClusterDiagramParaToViewer(ClusterDiagramParameters* parameters) override;
    void ProvideTheStratigraphyDiagramListToViewer(SearchableBxNamedObjectList* list) override;
    void PassPlotTemplateRecordsToViewer(VoidPointerStack* records) override;
    void PassThePageFormat(char** format) override;
    void PassFirstAttemptFlags(int spider, int bits, int chart18) override;
    int IsThisFileInUseByYouSoetSnuppa(FSSpec* file) override;
    void ChangeAllRootNames(StringPtr name, FSSpec* file) override;
    using HandOverState = viewerrecords::HandOverState;
    HandOverState handOver;

    // Upkeep commands: selections remapped after the variables were reordered (entry k of
    // order is the old index of the variable now at k), the help areas, the zoom box and
    // the keys of an inline edit.
    // A new worksheet of the objects selected in the chart just drawn.
    void CreateNewWorksheetForAllSelectedNotXZoomAndNotFiltered();
    void RemapChartSelectionsAccordingToPointerList(long* order, long count);
    void RemapTheLoadedChartsSelections(long* order, long count);
    void ZoomWindow() override;
    OSStatus NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef control, EventHandlerCallRef callRef,
                                                         EventRef event, unsigned long keyCode) override;
    OSStatus NewHandleKeyDownForNavigationKeysAndCREnterFromPseudo(ControlRef control, EventHandlerCallRef callRef,
                                                                   EventRef event, unsigned long keyCode) override;
    void HandleOverlappingControlsInToolbars() {}
    int TerminateInlineEditSession(ControlRef control, unsigned long key);
    Point userWindowSize{-1, -1};   // the size the zoom box returns to

    // The pass's own steps.
    void BeginTheScreenQuartzContext();
    void PrepareTheDataViewOfChart(long chart);
    void RunTheChartsDrawer(BXOtherPlotObjects* anchor, RgnHandle region, bool countEquations);
    void DrawTheListedChartOfThisAnchor(BXOtherPlotObjects* anchor, RgnHandle region, int32_t refit,
                                        uint8_t zoomChanged, uint8_t zoomReset);
    void DrawTheOnlyChartOfThisAnchor(BXOtherPlotObjects* anchor, RgnHandle region);
    void KeepWhichLegendsTheChartDrew();
    void EmptyTheThematicDFPREctStackCompletelyManagedByDrawingLoops();
    void SetActualMinMaxValuesForThreeDSpinWall(double xMin, double xMax, double yMin, double yMax, double zMin,
                                                double zMax);

    using DrawingState = viewerrecords::DrawingState;
    DrawingState drawing;
    AxisProperty* activeAxisAside = nullptr;   // the active chart's axes while the others draw

    // Error bars: settings per variable name in the chart's list (byte slot 0 shows them).
    ErrorBarSettingsForAVariable* GetPointerToErrobarSettingIfAvailable(long variable);
    ErrorBarSettingsForAVariable* GetPointerToErrobarSettingIfAvailableInGlobalAppsList(long variable);
    ErrorBarSettingsForAVariable* ErrorBarSettingsInList(SearchableBxNamedObjectList* list, long variable);
    void DrawErrorBar(int horizontal, double x, double y, double plus, double minus, int penThickness, int capSize,
                      RGBColor* colour, int dot, GraphicsPort* port);
    void DrawErrorBars(long baseColumn, long columnCount, long baseVariable, long* seriesVariables, int baseHorizontal,
                       DefinedDataArrays* data, GraphicsPort* port, Rect* frame);
    void DrawErrorBars(double x, double y, long statColumn, long variable, int horizontal, DefinedDataArrays* data,
                       GraphicsPort* port, Rect* frame, long objectPosition);
    void DrawErrorBarsOneByOneForPairs(long firstColumn, long secondColumn, long firstVariable, long secondVariable,
                                       int firstIsX, DefinedDataArrays* data, GraphicsPort* port, Rect* frame);
    // sizes: six arrays of the data's object count (plus, minus of each component); 1 when
    // every size is defined.
    int GenerateErrorbarSizesForTernaryDiagram(long column1, long column2, long column3, long variable1,
                                               long variable2, long variable3, DefinedDataArrays* data,
                                               double** sizes, RGBColor* colourOut, long* penOut);
    static void CreateErrorRegionPoints(double a, double b, double c, double aPlus, double aMinus, double bPlus,
                                        double bMinus, double cPlus, double cMinus, double points[3][27]);
    // One record's bars at one object (clipped to the frame when it asks); 0 when the clip
    // could not be made.
    int DrawErrorBarPairOfSettings(ErrorBarSettingsForAVariable* settings, int horizontal, double x, double y,
                                   long statColumn, long object, int anyName, DefinedDataArrays* data,
                                   GraphicsPort* port, Rect* frame);
    void EndErrorBarDrawing(GraphicsPort* port);

    // Numerical integration of the selected points of the active X-Y chart, user functions
    // and the colour legend's value table.
    void CreateVectorsForNumericalIntegration(double* x, double* y, long* order, ObjectParameters** objects, long count,
                                              double bound1, double bound2);
    double IntegrateTheXYVectsForIntegration();
    void ExecuteintegrationOfAvailableData();
    static double GetYForNumericalIntegrationInViewer(double x, void* viewer);
    void PlotTheUserDefinedFunction(char* function, char* parameters, double from, double to, double step,
                                    long orientation, long dashIndex, GraphicsPort* port);
    void SetupValuesForLegendColorPallette255RangeAlsoIfActivaChart(double minimum, double maximum, int logarithmic);
    void SetupValuesForLegendColorPallette255RangeAlsoIfActivaChartThematic(double minimum, double maximum,
                                                                           int logarithmic);
    using IntegrationVectors = viewerrecords::IntegrationVectors;
    IntegrationVectors integrationVectors;
    double legendValueRange[2] = {0.0, 0.0};

    // Drawing the loaded chart's curve fits and the colours the theme may override.
    void DrawCurveFits(double xMin, double xMax, double yMin, double yMax, GraphicsPort* port, int orientation);
    void SetRGBColorForRegressionLine(GraphicsPort* port, RGBColor* colour);
    void SetRGBColorForConfidenceOutline(GraphicsPort* port, RGBColor* colour);
    void SetRGBColorForConfidenceFill(GraphicsPort* port, RGBColor* colour);
    void ChangeColorOfRGBColModForConfidenceFill(RGBColMod* mod, RGBColor* colour);
    RGBColor* GetPointerToRelevantConfidenceOutlineColor(RGBColor* colour);
    RGBColor* GetPointerToRelevantConfidenceFillColor(RGBColor* colour);
    RGBColor* GetPointerToLegendItemOutlineColor();
    void GetConfidenceDefs(LinearTrendObject* trend, int* shown, int* filled, int* code);
    static double GetConfidencePercentLevelFromPopupValue(int code);
    RGBColor legendItemOutlineColour{0, 0, 0};

    // Category axes: one category's tick, grid line and label on both axes of a direction,
    // the reaches of the labels, and the titles beyond them.
    void DrawCategoryXLabel(GraphicsPort* port, double x, char* label, long index, double* lowerReach,
                            double* upperReach);
    void DrawCategoryYLabel(GraphicsPort* port, double y, char* label, long index, double* leftReach,
                            double* rightReach);
    void DrawCategoryXMajorTickAndGrid(GraphicsPort* port, double x, double*, double*);
    void DrawCategoryXLabelMinorTick(GraphicsPort* port, double x, long index, double*, double*);
    void DrawCategoryXTitle(GraphicsPort* port, char* title, double lowerAnchor, double upperAnchor);
    void DrawCategoryYTitle(GraphicsPort* port, char* title, double leftAnchor, double rightAnchor);
    void DrawCategorySubVarXTitle(GraphicsPort* port, char* text, double x, double y, double);
    void DrawCategorySubVarXTitle(GraphicsPort* port, char** texts, double* starts, double* ends, long count,
                                  double y, double);
    void DrawCategoryXLabelForHorizontalBarSeries(GraphicsPort* port, double x, char* label, long index, double y,
                                                  double* reach);
    void DrawCategoryYLabelForHorizontalBarSeries(GraphicsPort* port, double x, char* label, long index, double y,
                                                  double* reach);

    // Three-dimensional axes: settings kept per variable in the chart's store.
    int ExtraxtVariableSpecificsFrom3DAxisProperty(ThreeDAxisProperty* axes);
    // A chart's store with its records.
    static void DeleteChartSpecificVariableProperties(SearchableBxNamedObjectList* store);
    void InsertVariableSpecificPropertiesFor3DAxisIfAvailable(ThreeDAxisProperty* axes);
    void RetoreAxisRangeFor3dChart(ThreeDAxisProperty* axes);
    void GetVariableNumericFormatFor3DAxis(char* name, VariableFormatRec* format, unsigned char* unused);

    // OpenGL: the wire sphere borrows the viewer's quadric (made and deleted by the
    // spin-walls drawer); the line width follows the page magnification.
    void OPENGL_WireSphere(double radius, long slices, long stacks);
    void BXglSetLineWidth(int width);
    GLUquadric* quadric = nullptr;

    // ---- viewer document files
    // A new error-bar settings list seeded from the application's list (the caller stores
    // it); null without a view or variables, or when the chart has a list already.
    SearchableBxNamedObjectList* CreateNewErrorbarSettingsBaedOnGlobalAppsList();
    void KillAndNULLViewersErrorBarParameters();

    // The chart pane record "Swap_Attributes" of the loaded chart: written with the given
    // identifier (the last argument is not used), read back with the identifier returned.
    // Both answer 1, or 0 after recording the save error code (1 unless one is set).
    int SaveChartPaneData(BxFile_Handler* file, unsigned long long chartID, int unused);
    int ReadChartPaneData(BxFile_Handler* file, uint64_t* chartID);
    // Makes a chart record read from a file the loaded chart: its state over the new
    // chart's, the chart's view and registration kept; the stored variable numbers mapped
    // through the names the chart was saved with (null: none); the error bars merged into
    // the list seeded from the view, the regions into the application's store. The record
    // is left empty. 1, or 0 when the application has no store for regions the file holds.
    int TakeTheReadChart(ViewerChartRecord* record, SearchableBxNamedObjectList* storedNames);
    // Viewer templates: the look of the loaded chart without its data (series tables, the
    // default axis records, the pane rectangles of the page's charts, the spider order, the
    // legends, the Z-map palette, the manual contour settings). The writer records a failure
    // in the save error code and says "An unknown error occurred during the save
    // operation.", leaving no file; the loader applies a template only once it was read
    // whole, and otherwise says "The file could not be read." and changes nothing.
    void ExportDataIndependentAttributesNew(FSSpec* file);
    void LoadViewerAttributes(FSSpec* file) override;
    // The first cell (columns 0 to 8, each rows 0 to 15) of the chart-type grid holding the
    // chart type: 1; else 0 with both -1.
    int GetIndicesForThisDiagramID(int chartType, long* row, long* column);
    // The save error code: 0 none, 1 unspecified, 2 to 4 data-source aliases, 100 the file
    // could not be opened. The form with a code stores it; the form without stores 1 only
    // while no code is set. Both answer 0, so a failing writer can return through them.
    int DebugCaptureViewerSave(char code);
    int DebugCaptureViewerSave();
    int GetDebugCaptureViewerSaveValue() { return saveErrorCode; }
    int8_t saveErrorCode = 0;
    // The layout of the file being read, set before its charts are read: the chart-type
    // grid's columns of "B28" (9, or 5 in the 2008 layout), the per-column selection bytes
    // of "B27" (8, or 5) and the palette memory id that starts as the last one (110, or 83).
    ViewerFileLayout fileLayout;
    // The names of the chart's variables when it was saved, handed over by the file's
    // reader before the chart is read; the stored variable numbers are mapped through it
    // onto the present data view, and it is deleted once that is done. Null: no mapping.
    SearchableBxNamedObjectList* storedVariableNames = nullptr;
    // The two feature blocks of the loaded chart's record that come from the application
    // and the chart's view (1, or 0 with the save error code set); the others are written
    // from the chart's state alone (viewer/files/ChartRecordParts.h).
    int SaveRegions(BxFile_Handler* file);
    int SaveErrorBarSettings(BxFile_Handler* file);

    // A viewer read from a viewer file (kind 20: the 2008 layout, else the current one).
    // *status holds the kind on entry and 1 or 0 on return; a viewer with status 0 was never
    // shown and the caller deletes it. Missing sources are added to `missing` by name.
    BXGraphicsViewerWindow(FSSpec* file, SearchableBxNamedObjectList* missing, int* status);
    // The set-up both constructors share; the view (null for a file) is taken over.
    void SetUpTheViewer(char* name, BXVirtualDataBase* view, FSSpec* file, int* status);
    // The loaded chart's pipeline, registration and storage over its first view; 1 when done.
    int DoPipelineAndRegistration(BXVirtualDataBase* view);
    int TakeTheViewsPipeline(BXVirtualDataBase* view, const char* name);
    int RegisterAsUserOfTheView(BXVirtualDataBase* view);
    int MakeTheLoadedChartsStorage(BXVirtualDataBase* view);
    // The reading sequence of the file constructor: 1 when every page was read.
    int ReadTheViewerFromFile(FSSpec* file, SearchableBxNamedObjectList* missing, int kind);

    // Save and Save As. The save error code: 0 none, 1 generic, 2 to 4 a source's file
    // reference, alias or alias block, 100 the file could not be opened for writing.
    void DoWindowSave() override;
    void DoWindowSaveAs() override;
    int WriteNewFile(FSSpec* file) override;          // 0, or -43
    int WriteExistingFile(FSSpec* file) override;     // 0, -54 (not opened for writing) or -43
    int AreAlldataSourcesInPipelineCurrentOnDisk(int* allHaveFiles);
    int AreThereAnyOverlapOfDataSources(BXVirtualDataBase* other) override;
    void WarnTheUserThatDataSourcesAreNotPresentOnDisk();
    int DoTheUserWantToCloseWithoutSaving();
    int WarnTheUserThatDataSourcesAreNotUpdatedToDisk() { return 1; }
    OSType GetWindowsFileType() override;
    OSType GetThefileTypeToSave() override { return GetWindowsFileType(); }
    int HaveYouGotAnAssociatedFile() override { return window.associatedFile; }
    // The horizontal and the vertical drawing offset: minus the scroll bars' values.
    void GetViewerOffsets(int32_t* horizontal, int32_t* vertical);

    // The writer and its blocks; each block answers 1, or 0 with the save error code set.
    void SaveViewerVersion2_BxFileBased(FSSpec* file);
    int SaveGlobalViewerData(BxFile_Handler* file);
    int SaveActivePage(BxFile_Handler* file);
    int SaveAliasesAndVariablesForThisDataBase(BXVirtualDataBase* view, BxFile_Handler* file);
    int Save_GroupsAndThematicGroups(BxFile_Handler* file);
    int Save_GroupList(BxFile_Handler* file, VoidPointerStack* groups);
    // The groups the globals keep: the first page's, whichever page is active.
    VoidPointerStack* FirstPageGroups();

    // The window made from the records of its file (ReadViewerFileRecords): each step takes
    // what it uses out of the records and answers 1 (or the new object), or 0 (null) with
    // code 1 recorded.
    int ReadGlobalViewerData(ViewerGlobalsRecord& globals);
    int ReadActivePage(ViewerPageRecord& page, SearchableBxNamedObjectList* missing);
    // Maps the page just read from the page area its file gives to the window's page area.
    void MapTheReadPageToTheWindow();
    // Resolves and opens the sources of one chart: found ones go into `found`, missing ones
    // into `missing`, the chart's stored variable names into `variables`.
    int ReadAliasesAndVariablesForThisDataBase(SearchableBxNamedObjectList* missing,
                                               const ViewerDataSourcesRecord& sources,
                                               SearchableBxNamedObjectList* found,
                                               SearchableBxNamedObjectList* variables);
    int LoadWorksheet(FSSpec* file);
    int LoadDatabase(FSSpec* file);
    BXVirtualDataBase* CreateVirtualDataBaseForChartPane(SearchableBxNamedObjectList* found,
                                                         SearchableBxNamedObjectList** variables);

    using ViewerDocumentFileState = viewerrecords::ViewerDocumentFileState;
    ViewerDocumentFileState fileState;

    // ---- page objects, selection, undo and export
    // Page output. Printing draws the active page through the print session's Quartz
    // context; Export All Pages as PDF writes every page of the viewer into one PDF file
    // (title, author and creator in its document information), replacing the chosen file
    // only once the whole document is made, so a failure keeps the file that was there.
    void DrawPage(PMRect pageRect, unsigned long page) override;
    void DrawThePageAsPDF(PMPrintSession session, PMRect pageRect, unsigned long page, PMRect paper,
                          double scale) override;
    void DoWindowExportAllPagesAsPDF() override;
    // 1 when the file was written; 0 with no pages, when the user cancelled or on failure
    // (alerted).
    int ExportAllViewerPagesToPDF(const char* title, const char* author);
    // Menu values 1 to 6: 72, 150, 300, 450, 600, 1200 dots per inch; anything else 72.
    static int GetResolutionFromMenuValue(int value);
    void SetTheQuickDrawMediaBoxUsedForAlignMent(longRect* box);
    longRect quickDrawMediaBox{};   // the rectangle being rendered, in page pixels
    void PrepareTheObjectsForTheOutputScale();
    // The page drawn for output into a y-up Quartz context whose page is pointsHigh tall,
    // each page-port pixel pointsPerPixel points.
    void DrawThePageIntoQuartzContext(CGContextRef context, double pointsHigh, double pointsPerPixel,
                                      int32_t pixelsWide, int32_t pixelsHigh, PMRect pageRect, unsigned long page);
    void AlertTheExportFailure(const char* path, const char* what = "The PDF file could not be written.");
    // ---- the page picture pass: the active page (whole, or a rectangle given in screen
    // page pixels) rendered at a resolution as PDF data, a picture or an image. The pass
    // takes every pane, legend and object rectangle with its precise twin before the scale
    // change and puts them back exactly after it, and never touches the undo store, so any
    // number of copies and exports leaves the page as it was and Undo still works.
    enum class PagePictureOutput { kPDF, kPicture, kImage };
    using PagePicture = viewerrecords::PagePicture;
    struct PageGeometrySnapshot;
    // Draws the page at the output's scale into one pixel, so every legend on it is measured there.
    void MeasureTheLegendsAtTheOutputScale(int outputFlag);
    // 1 when something was rendered; 0 for an empty page (beeped), without a data view or
    // when nothing could be made. base: the resolution the PDF's points are counted in.
    int RunThePagePicturePass(int resolution, const longRect* given, double base, PagePictureOutput output,
                              int antialiasStep, int outputFlag, PagePicture* result);
    // Taking the page's rectangles also stops the objects' change reports until they are
    // put back, so that output moves never reach the undo store.
    void TakeThePageGeometry(PageGeometrySnapshot* snapshot);
    void RestoreThePageGeometry(const PageGeometrySnapshot& snapshot);
    // A new snapshot of the page's rectangles (null without memory), and putting one back,
    // which frees it.
    PageGeometrySnapshot* TakeANewPageGeometry();
    void PutThePageGeometryBack(PageGeometrySnapshot* snapshot);
    // Printing puts each page back as it was taken before its print re-map, instead of
    // mapping it back through integers (which drifts and empties the undo store).
    OSStatus DoPrintLoop(PMPrintSession session, PMPageFormat format, PMPrintSettings settings,
                         double resolution) override;
    int32_t printingPagesGoBack = 0;
    PageGeometrySnapshot* printedPageGeometry = nullptr;
    // The page drawn for output into a y-up Quartz context: `area` (page pixels) fills a
    // page pointsHigh tall at pointsPerPixel points per pixel.
    // copyCommand: the copy command's drawing, else the page as it prints; antialiasStep:
    // anti-aliasing off when the window asks for that.
    void DrawTheAreaIntoQuartzContext(CGContextRef context, const longRect& area, double pointsHigh,
                                      double pointsPerPixel, int copyCommand, int outputFlag, int antialiasStep,
                                      PMRect pageRect, unsigned long page);
    // Copy and export of the page.
    int CanWeMakeACopyfromTheViewerToTheCliboard();
    void CopyGraphicsViewerToHandle(char*** pdf, Picture*** picture, OpenCPicParams* parameters);
    void CopyGraphicsViewerToClipboard();
    void CopyRectOfGraphicsViewerToClipboard(longRect* rect);
    void DoWindowExport() override;
    void DoWindowExportAfterUserHasSelectedPathway();
    void DoWindowExportFromRectangle(longRect* rect);
    // The whole page into the given file without asking: 1 when written.
    int DoWindowExport(FSSpec* file);
    Handle DoPageExportFromRectangleOfCurrentPageCreatePDF(longRect* rect);
    void DoPreDrawToCacheCorrectTextures();
    // The export of the page (null) or of a rectangle by the export format; 1 when a file
    // was written.
    int ExportByFormat(const longRect* given);
    // Asks for an image file (PNG, or JPEG, TIFF, BMP by its extension) and writes the
    // image carrying the resolution; the creator follows the creator setting.
    int SaveTheExportedImage(cairo_surface_t* image, int resolution);
    void GiveTheExportedFileItsCreator(FSSpec* file, unsigned long creator);
    unsigned long CreatorOfExportedFiles() const;
    using ExportSettings = viewerrecords::ExportSettings;
    ExportSettings exporting;
    class ExportPathDialog* exportDialog = nullptr;   // owned: the open Export sheet
    int32_t copyForWordProcessors = 0;                // 1 only while Copy as PDF runs
    // Dialog replies and their close-down: the arrange dialogs, the new chart's source
    // chooser and the Export sheet.
    void MovableModalDialogWasHit(short item) override;
    void CloseDownYourMovableModalDialog() override;
    // OK in the new chart's source chooser: the chart over the chosen sources.
    void TakeTheSourcesOfTheNewChart(class UserWindowSourceListGeneratorForViewer* chooser);
    // The Export sheet's reply: the export of the chosen kind (procedure B).
    void ExportAsTheSheetAsked(int format);

    // ---- the Edit commands
    void DoCopyCommand() override;
    void DoCopyZavuDirerPCommand() override;
    void DoCutCommand() override;
    void DoPasteCommand() override;
    void DoClearCommand() override;
    void DoSelectAllCommand() override;
    void DoInternalCopyCommand();
    void DoCopyCommandFromRectangle(longRect* rect);
    void PasteInOtherObjectsFromClipboard();
    int CanWePasteAPictOrPDFFromTheClipboardIntoASelectedFrame();
    int CanWePasteAPictOrPDFFromTheClipboardIntoTheViewer();
    int CanWePasteOtherObjectsFromClipboard();
    int InlineTextEditorIsVisible();
    void DoWindowImport() override;
    void DeleteTheStackForAxisRecanglesOfMatrixScatter();
    // The first cell (columns 0 to 8, each row 0 to 15) of the chart-type grid holding the
    // chart type: 1; -1, -1 and 0 for none, for -1 and for 255.
    int GetCoordinatesForDiaID(long chartType, long* column, long* row);
    // A new copy (the caller frees it with delete[]) of selection list `list` of the
    // selected chart-type cell's memory, with its size; null and 0 when there is none.
    long* GetViewerToolsSelectionList(int list, long* size);
    // Chart variable memory. The palette memory of grid cell (column, row); -1 (logged) for
    // a cell outside the grid.
    long PaletteMemorySlot(long column, long row);
    DiagramSpecificParameters* PaletteMemoryOfCell(long column, long row);
    // 1 when the recorder holds a valid previous selection of the active chart's type.
    int AreThereAnyRecordOfVariableToolsVariableSelectionsForCurrentChart();
    // Swaps the selected cell's selection with the recorded one; -1 without a selected
    // chart-type button, else 0. Choosing it again swaps back.
    void DoViewerRevertToLastVariableSelectionForChart() override;
    int RevertToTheLastVariableSelectionForChart();
    // The selections of a chart read from an older viewer file: list entries index the
    // file's name list and become positions in the chart's data view (-1 when the file or
    // the view lacks the name); lists[j] holds counts[j] entries.
    void LoadTheDiagramSpecificParameters(long chartType, SearchableBxNamedObjectList* names, long* picks,
                                          long* counts, long** lists, DiagramSlidersEtc* sliders);
    // The stratigraphic columns whose variables went are removed and the types of the rest
    // follow their variables; the New forms do it for every chart of the page.
    void RemoveAnyEntryWhichHasNonExistantVariableNameInStratListAndUpdateTypes();
    void RemoveAnyEntryWhichHasNonExistantVariableNameInStratListAndUpdateTypesNew();
    void ReInstallTheStratListInTheStratDiaPallette();
    // The label variable found again by its name: its position + 1, non-zero when there is
    // none to find, 0 when it is lost (index -1, name emptied).
    int ReMapTheUseInsteadOfVariables();
    void ReMapTheUseInsteadOfVariablesNew();
    void ReMapTheUseInsteadOfVariablesOnce();
    void ForEveryChartOfThePage(void (BXGraphicsViewerWindow::*single)());

    // Polygons in chart units: as a named filter region, on the clipboard, in a worksheet.
    // The polygon waiting for its region name (or for the clipboard) is kept by its serial
    // number and looked up in the active page when used, so an object deleted meanwhile
    // is simply not found.
    void ConnectSelectedPolygonToChart();
    void ConnectThePolygonInRealWorldCoordinatesToChart(char* name);
    void PlaceTheTemporaryHolderOfObjectPolygonInRealWorldCoordinatesOnClipboard();
    void PlacePolygonOnClipboard(PlainPolygon* polygon, char* xName, char* yName);
    // 0 when the worksheet cannot be made, else the collapse's answer.
    int PlacePolygonInNewWorksheet(PlainPolygon* polygon, char* name);
    void PlacePolygonsInNewWorksheet(PolygonBuild** polygons, long count, char* name);
    void GetRealWorldCordinatesFromScreenCoor(AxisProperty* axes, double borderX, double borderY, longRect* pane,
                                              DFPRect* plot, double scaling, long x, long y, double* worldX,
                                              double* worldY);
    // Holds polygon object `object` (kind 8 or 9) of the active page; null lets go.
    void HoldThePolygonObject(BXOtherPlotObjects* object);
    BXOtherPlotObjects* TheHeldPolygonObject();
    PlainPolygon* ConvertTheHeldPolygon();
    using PolygonConversionState = viewerrecords::PolygonConversionState;
    PolygonConversionState polygonConversion;

    // Tool windows of the viewer, each in its slot until the dialog close-down deletes it.
    void DoOpenViewerColorThemes() override;
    void DoOpenViewerChartGallery() override;
    void DoViewerCreateSourceBasedSplitVariable() override;
    void DoOpenViewerFilter() override;
    void DoOpenViewerLabels() override;
    void DoOpenViewerVariableValuesToLegendDialog() override;
    void DoViewerShowHiddenByLinkOff() override;
    void DoViewerShowHiddenByXZoomOff() override;
    void DoViewerCreateWorksheetFromSelectedDataPoints() override;
    void DoViewerCreateWorksheetFromSelectedPolygons() override;
    void ShieldTextureMappingsFromResolution() {}
    void UnShieldTextureMappingsFromResolution() {}
    using ToolWindowSlots = viewerrecords::ToolWindowSlots;
    ToolWindowSlots toolWindows;

    // Selection of page objects, chart panes and legends through one click's snapshot
    // (SelectionClass): the one part the click chose, deselection by the click's
    // modifiers (shift, option, command), chart groups selected and locked together,
    // Select All, and the move (offset, page units) or resize (map, window coordinates)
    // of every selected, unlocked part after a drag. Chart rectangles are handed to the
    // undo store first (kinds 26 to 31). Answers: counts of changed or selected parts;
    // CountExistingSelections -1 without a usable snapshot.
    int CountExistingSelections(SelectionClass* selection);
    int UnSelectAllSelectionsIfRequired(SelectionClass* selection, int shift, int option, int command);
    void ModifySelectionsAccordingToHitStructure(SelectionClass* selection, int, int, int);
    void EnsureAllGroupsAreJointlySelectedAndLocksAreJoint(SelectionClass* selection);
    void SelectAll(SelectionClass* selection);
    void OffsetSelectedAndUnLockedLiveChartsAndLegendsAndOtherObjectsNew(SelectionClass* selection, int dh, int dv);
    int MapSelectedAndUnlockedOtherObjectsAndLiveDiagramAreaAndLegendsFromRectToRectNew(SelectionClass* selection,
                                                                                      Rect* from, Rect* to);
    // A move reports start minus end (dh, dv); otherwise a changed rectangle is a resize.
    void RemapSelectedObjectsAccordingToTrackingRecord(SelectionClass* selection, Rect* from, Rect* to, long dh,
                                                       long dv);
    // Whether a chart shows a second legend that moves and resizes with the selection: the
    // second-legend chart types and a colour bar drawn at the second position.
    int SecondLegendIsInPlay();
    int SecondLegendIsInPlay(TheViewersSwapSpace* record);
    // A click on the page's drawn objects handled object by object (hit, move, resize,
    // selection); 1 when anything was hit or moved.
    int AreAnyOtherObjectsHitOrMoved(Point* click, int first, int second, int third);
    // The basin chart's not-used global plot objects offered a click; the number of changes.
    int ToggleSelectionOfRelevantNOTUSEDGlobalPlotObjects(Point* click, int shift);
    // Moving and resizing the selected set (window coordinates) with its encapsulating
    // frame (none when its left or right is -1). The move reports start minus end, or 0, 0
    // when the set was dragged out of the drawing area, which starts a picture drag of the
    // frame instead. The resize writes the new frame; kind 0 marks a part that keeps its
    // size. Neither reads the bounds.
    void TrackMoveRectVectorPassiveWithEncapsulator(Point start, Rect* rects, long count, Rect* bounds, Rect* frame,
                                                    int* dh, int* dv);
    void TrackResizeRectsVectorPassiveWithEncapsulator(Rect* rects, unsigned char* kinds, long count, Point moving,
                                                       Point fixed, Rect* result, Rect* bounds, int constrain,
                                                       int lockH, int lockV);
    using SetTrackingState = viewerrecords::SetTrackingState;
    SetTrackingState setTracking;

    // Commands on the selected drawn objects of the active page, walked in list order.
    // Images: the file forms ask for a graphics file, the clipboard forms take the internal
    // clipboard's copy; into the first selected object that can hold one, or as a new
    // object fitted into a placeholder of the content. Images not used are released.
    void AddImageToTheSelectedFillableObjects();
    void AddImageToTheSelectedFillableObjectsFromClipboard();
    void AddImageToTheViewerAsFilledObjectObjects();
    void AddImageToTheViewerAsFilledObjectObjectsFromClipboard();
    // Takes over the picture, else the PDF data (both released when unused): 1 when an
    // object took it.
    int PutThisImageIntoTheFirstSelectedHolder(PicHandle picture, char** pdf, int skipLocked);
    int PlaceThisImageAsANewObject(PicHandle picture, char** pdf);
    // The place, in window pixels, that a new image object is fitted into.
    void ImagePlaceholderForTheContent(Rect* placeholder);
    // 100 %, else 50 % or 25 % until the image fits the placeholder's width (or height).
    void FitTheNewImageObjectIntoItsPlaceholder(BXOtherPlotObjects* object, const longRect& placeholder);
    void SetPictureFrameForSelectedObjects(long percent);
    // Modes 1 and 2 move the top-left or bottom-right corner onto the grid, 4 and 5 set
    // it, 7 sets both; then the selected charts and legends snap with the same mode.
    void SnapSelectedObjectsToGrid(int mode);
    void RemoveFillFromAllSelectedOtherObjects();
    void RemoveLineFromAllSelectedOtherObjects();
    // Every equation text of the page, selected or not, becomes plain text.
    void RemoveEquationTagFromAllSelectedOtherObjects();
    void SetLineTerminationForAllSelectedOtherObjects(int termination);
    void SetLineThicknessForAllSelectedOtherObjects(int thickness);
    void SetLineTypeForAllSelectedOtherObjects(int type);
    void FlipHorizontalForRelevantSelectedOtherObjects();
    void FlipVerticalForRelevantSelectedOtherObjects();
    void LockAllSelectedOtherObjects();
    void UnlockAllSelectedOtherObjects();
    int LockAllSelectedObjects();
    int UnlockAllSelectedObjects();
    void SmoothAllPointsForRelevantSelectedOtherObjects();
    void UnSmoothAllPointsForRelevantSelectedOtherObjects();
    // The number of objects deselected.
    int UnSelectAllOtherObjects();
    // Clones at offset 0 of the selected objects, selected, in a new list the caller owns
    // with its objects; null with nothing selected or when a clone cannot be made.
    VoidPointerStack* DuplicateAllSelectedAndGiveMeThatNewStack();
    // The stored choice of the objects' contextual menu (menu id, item); the argument is
    // non-zero when the click lay in the second colour-bar legend.
    void HandleOperateOnSelectedOtherObjectsMenu(int secondLegend);
    void HandleOperateOnSelectedLiveChartsEtc(int item, int menu);
    int32_t objectMenuChoice[2] = {0, 0};
    // The Z-level palette editor over the Z-map palette, zooming open from a rectangle of
    // the window; 0 when one is open already or it cannot be made ("Mem Err").
    int OpenTheZLevelPaletteEditor(Rect* origin);
    int CanWeOpenAxisDialogsForMatrixScatter();
    void DoVieweOpenAxisDialogForMatrixScatter();
    // The contextual menus over the data points: the remembered choices (menu id, item) of
    // the operate menu and of the selection menu, carried out; polygon variables selected
    // by name (mode 1: names beginning with it, else names containing it, any case).
    void HandleOperateOnSelectedObjectsMenu();
    void HandleSelectObjectsMenu(int shift, int option);
    void DoSelectPolygonByName(int mode, char* name, int keepOthers);
    int32_t dataObjectMenuChoice[2] = {0, 0};
    int32_t selectionMenuChoice[2] = {0, 0};
    int32_t xZoomStateRestored = 0;   // 1: the last restore found no earlier X-zoom state
    // A control-click with the marquee or lasso tool at a global point: the menu of what
    // lies under the pointer, its choice carried out.
    int HandleContextualMenus(Point global, int shift, int option);
    int32_t variableMenuChoice[2] = {0, 0};
    void SetConnectionTypeForAllSelectedAndNameDrawn(int type);
    void SetConnectionThicknessForAllSelectedAndNameDrawn(int thickness);
    // The item of the label menu that shows connector type t (0 for none).
    static int ItemOfConnectorTypeInLabelMenu(int type);
    // The user marks (range, title) of the single axis of charts without axis regions.
    int IsMinMaxStepSetByUserOfNonBinary();
    int IsTitleSetByUserOfNonBinary();
    void ClearMinMaxStepSetByUserOfNonBinary();
    void ClearTitleSetByUserOfNonBinary();
    // The fixed-scale dialog placed beside the global rectangle, for scale code kind (1 to
    // 4; 0 keeps the chart's); a locked chart only beeps, and an open one is left as it is.
    void OpenThePlotScaleDialogBeside(const Rect& global, int kind);
    // A rectangle of the window's port in global coordinates.
    Rect GlobalRectOfTheWindow(const Rect& local);
    // The histogram bin dialog; beside the global rectangle when one is given, else at
    // the viewer's corner as the palette's bin button opens it.
    void OpenTheHistogramBinDialog(const Rect* besideGlobal);

    // Commands on the selected page objects of the active page (answers: 1 when any
    // object was changed).
    int SetFillColorForSelectedOtherObjects(RGBColor* colour);
    int SetPatternNumForSelectedOtherObjects(int pattern);
    int SetLineColorForSelectedOtherObjects(RGBColor* colour);
    int GetLineColorForSelectedOtherObjects(RGBColor* out);
    void DoViewerGroupObjects();
    void DoViewerUnGroupObjects();
    int CanWeGroupObjects();
    int CanWeUnGroupObjects();
    void DoViewerDuplicateObjects();
    void DuplicateAllSelectedOtherObjects();
    void DoMoveViewerObjectCommand(unsigned long command) override;
    void MoveOtherObjectTowardsLast(void* object);
    void MoveOtherObjectTowardsFirst(void* object);
    void DeleteSelectedOtherObjects();
    void DeletePhysicallyAllObjectsMarkedAsUndoableDeleteted();
    void DeletePhysicallyThisObjectMarkedAsUndoableDeleteted(BXOtherPlotObjects* object);
    void DeleteThisOtherObject(BXOtherPlotObjects* object);
    int IsThisObjectPresentInAnyOfTheLists(VoidPointerStack* lists, BXOtherPlotObjects* object);

    // The undo store of drawn objects: window.undo[0] is the current set, undo[1] the
    // retired one (records of BXOtherObjectUndoDataStore). A user action sets the new-set
    // flag before it acts, so that its records form one set.
    int32_t undoNewSet = 0;
    // Members anchored in a chart draw into the pass's Quartz context (print or screen).
    void ProvideCGContextToSubSystems(GraphicsPort* port) override;
    void SetNewUndoSetFlag(int on) { undoNewSet = on ? 1 : 0; }
    void PutCommandOnBXOtherPlotObjectsUndoStack(BXOtherPlotObjects* object, int kind);
    void PutCommandOnBXOtherPlotObjectsUndoStack(BXOtherPlotObjects* object, int kind, long value);
    void PutCommandOnBXOtherPlotObjectsUndoStack(BXOtherPlotObjects* object, int kind, long value1, long value2);
    void PutCommandOnBXOtherPlotObjectsUndoStack(BXOtherPlotObjects* object, int kind, BXFontStyle style);
    void PutCommandOnBXOtherPlotObjectsUndoStack(BXOtherPlotObjects* object, int kind, RGBColor* colour);
    void PutCommandOnBXOtherPlotObjectsUndoStack(BXOtherPlotObjects* object, int kind, RGBColor* colour, long value1,
                                                 long value2);
    // These two take the handle over only when they answer 1.
    int PutCommandOnBXOtherPlotObjectsUndoStack(BXOtherPlotObjects* object, int kind, Picture** picture);
    int PutCommandOnBXOtherPlotObjectsUndoStack(BXOtherPlotObjects* object, int kind, char** pdf);
    void PutCommandOnBXOtherPlotObjectsUndoStack(BXOtherPlotObjects* object, int kind,
                                                 SearchableBxNamedObjectList* polygon);
    void PutCommandOnBXOtherPlotObjectsUndoStack(BXOtherPlotObjects* object, int kind, longRect* rect);
    void PutCommandOnBXOtherPlotObjectsUndoStack(BXOtherPlotObjects* object, int kind, longRect* rect, long value);
    void PutCommandOnBXOtherPlotObjectsUndoStack(BXOtherPlotObjects* object, int kind, longPoint* point);
    void PutCommandOnBXOtherPlotObjectsUndoStack(BXOtherPlotObjects* object, int kind, const char* text);
    int CheckUndoStackConsistencyAndInitSwapIfNeeded();
    void ExecuteTheOtherObjectsUndoStack();
    void DoUndoCommand() override;
    void CreateACopyOfTheObjectsExludingFlags();
    void CreateACopyOfTheObjectsExludingFlagsServicingStats() override;
    // The marker of a cluster (1, 2, ...): a symbol from kClusterMarkerSymbols by cluster mod
    // 16 and the colour of the application's viewer-marker palette at cluster mod 256.
    void FillInSymbolNumAndColorForClusterNo(long cluster, long* symbol, RGBColor* colour) override;
    static const long kClusterMarkerSymbols[16];
    void UndoTheChangeOfObjects() override;
    int CanYouUndoGeneralObjectPropertiesChange();
    void FreeThePropertyCopy();
    // Deletes for good the objects marked deleted in every page of the viewer.
    void DeleteMarkedObjectsInEveryPage();
    // The viewer's destructor: records of both sets go, objects stay.
    void DestroyTheUndoSetsKeepingObjects();
    using PropertyCopy = viewerrecords::PropertyCopy;
    PropertyCopy propertyCopy;

    // The File and Edit menus by the selected tool, the in-place text field and the undo
    // states; items are found by their commands, so the menu file's layout may change.
    void AdjustMenus() override;
    // Page navigation (nothing while the vertical bar is inactive). The offsets follow the
    // bars: each is minus its bar's value, never positive.
    void DoHomeCommand() override;
    void DoEndCommand() override;
    void DoPageUpCommand() override;
    void DoPageDownCommand() override;
    // A wheel step over the viewer: to the variables palette when the mouse is over it or
    // over a three-dimensional chart, else one arrow step of the bar (a page step with
    // Option). delta comes multiplied by 4 with Option already.
    void HandleMouseWheelAxisY(int horizontal, int option, int command, int control, int delta) override;
    void HandleMouseWheelAxisX(int horizontal, int option, int command, int control, int delta) override;
    // Contextual-menu actions on the data view's selected variables: tool - 1 without doing
    // anything under a page tool (2 and above), else 0.
    int HotlinkOrToggleHotLinkForSelectedVariables(int mode);
    int DoViewerRemoveSelectedPolygonsFromVierToolsPolygonSelectionList();
    void VariableSelectionsChanged() override {}
    void ChangePage(long) {}
    // Set by a chart that must be drawn once more after the pass; the delayed redraw
    // consumes it.
    int32_t redrawAgain = 0;
    // Rubber-band tracking in the drawing area. Every loop keeps the mouse inside the
    // drawing area (MakeBigScreenClipRectForChart), which replaces any bounds handed in;
    // the feedback is the inverting striped outline of the window's overlay, and the
    // placard and rulers follow the mouse. Results are window coordinates.
    int TrackLinePassiveLineReshape(Point fixed, Point* moving, Rect* end) override;
    int TrackLineToolPassive(Point start, Rect* end) override;
    int TrackMarqueePassive(Point start, Rect* result) override;
    // The square grows from the normalised top-left corner and is not clamped again.
    int TrackMarqueePassiveSquare(Point start, Rect* result) override;
    int TrackResizeRectPassiveMouseAnyWhere(Point corner, Point fixed, Rect* result) override;
    int TrackResizeRectPassiveConstrainProportionsMouseAnyWhere(Point corner, Point fixed, Rect* result) override;
    int TrackResizeRectPassive(Point corner, Point fixed, Rect* result) override;
    int TrackResizeRectPassiveConstrainProportions(Point corner, Point fixed, Rect* result) override;
    int TrackMoveRectPassive(Point start, Rect* rect, Rect* result) override;
    int TrackResizeRectPassiveTwoLockedPoints(Point mouse, Point lockedA, Point lockedB, Rect* result) override;
    int TrackResizeRectPassiveTwoLockedPointsHonorRectForInitialMouse(Point mouse, Point lockedA, Point lockedB,
                                                                     Rect* result, Rect* honour) override;
    int TrackMoveRectVectorPassive(Point start, Rect* rects, long count, Rect* bounds, int* dh, int* dv) override;
    // The lasso's points (the start first, a point whenever the mouse went more than 5
    // pixels from the last one in h or v) in a new list the caller owns; null when a list
    // or a point could not be made.
    int TrackLassoPassive(Point start, Rect bounds, ShortXYVector** points) override;
    int TrackFourCornersPassive(Point start, FourCorners* from, FourCorners* result, Rect* bounds) override;
    // The zoom box from the anchor with the proportions of a rectangle; released less than
    // 3 pixels from the click in h and v it is the empty rectangle at the box's top-left.
    int TrackResizeRectPassiveConstrainProportions(Point click, Point anchor, longRect* proportions, Rect* result);
    // 1 when the zoom box must keep the pane's proportions (the thematic maps' 1:1 scale).
    int ConstrainTheZoomToPaneShape();
    // The placard and the rulers at a tracked mouse point.
    void ShowTheTrackedMouse(Point mouse);

    // ---- viewer interaction
    // Update and the default chart properties. A chart whose axes cannot clip its pipeline's
    // data sets clippingRefused; the next Draw clears it and tells the user once, after
    // the pass.
    void Update(EventRecord& event) override;
    int32_t clippingRefused = 0;
    int32_t clippingRefusedXZoom = 0;   // what the pending alert says: 1 the X-Zoom advice
    void AlertTheRefusedClipping();
    int FillInLineColorsIfUserHasOverwriddenWithColorProfile(RGBColor* colours, long count) override;
    void LoadTheDefaultLiveChartSizeProperties(void* dialog) override;
    void LoadTheSubscripEtcProperties(void* dialog) override;
    // text gets at most 256 bytes.
    void GetTheSubscripEtcProperties(double* a, double* b, double* c, double* d, char* text) override;
    void GetViewerDefaultLiveChartProps(double* a, double* b, double* c, double* d, int* e) override;
    virtual int GetSelectedPushButton(int* item);
    // The loaded chart with its chart type's drawer for print and pictures; a chart type
    // without a drawer (or out of the table) draws nothing. The button is not needed.
    void PrintPageLiveChartLayers(int button);
    void PrintPageLiveChartLayersVersion3_And_3PRO();
    // The older forms: by chart family (0 to 7) and the page drawing before the current one.
    void ParsePrintPageCommand(PMRect pageRect, unsigned long page, int family);
    void ParsePrintPageCommandNew(PMRect pageRect, unsigned long page);
    void PrintPageNoSelectedDiagram();
    // The directional data of the loaded chart's X and Y for the stereographic charts:
    // 1 plain or trend and plunge, 2 azimuth and dip, 3 dip counted from 90°, 4 azimuth of
    // the dip. columns[1] holds the dips (count values).
    int WhatKindOfDataAreWeProvidingToStereographics(double** columns, long count);
    // The drawer for print and pictures of a chart-type id that the viewer draws; null for an
    // id without one or whose family draws through its chart context.
    using PrintDrawer = void (BXGraphicsViewerWindow::*)();
    static PrintDrawer PrintDrawerForChartType(int32_t chartType);
    // A family's drawer for print and pictures over the loaded chart's context.
    void RunTheChartFamilyPrint(void (*drawer)(ChartContext& context));
    // Every chart-type push button but k off; k stays as it is.
    virtual void UnselectAllPushButtonsExcept(int k);
    // A chart type was chosen in category k's menu: its button shows it and is the one on.
    // 0 for a category outside 0 to 8.
    int DoesNewMenuselectionNeedUpdate(int category);
    // Mouse-downs in the window. Presses on the chart-type menus and push buttons choose
    // the chart type; the rest of the engine is built around these rows.
    void HandleClick(EventRecord& event) override;
    void HandleClickEngine(EventRecord& event);
    // The press in the drawing area by the selected tool. Modifiers are the event's bits
    // (shift 0x200, option 0x800, command 0x100, control 0x1000), non-zero when held.
    int HandleClickInDrawingArea(Point local, Point global, int shift, int option, int command, int control);
    // The control rows of the header and tool column; 0 when the press ends the click
    // before the chart-category check.
    int HandleClickOnAViewerControl(ControlRef control, Point local, EventModifiers modifiers, bool* menuChanged);
    // The tool of the drawing area: the selected tool button 0 to 9, or -1 for none (a
    // header toggle that is on is no tool).
    int GetTheToolOfTheDrawingArea();
    // Tool n on alone, with the side effects a tool change has (purge: the graphic-object
    // undo store is emptied, not for the selection pointer's own press).
    void SelectTheViewerTool(int tool, bool purge);
    // What the press in the drawing area hands on to the data-object presses: the drag
    // limit, whether a press may select data objects and whether it was a double click.
    // The operations the press was handed to, in order, are kept for the status line of the
    // last press and its tests.
    enum PressRoute {
        kRouteChartActivated = 1, kRouteLegendEditor, kRouteLegendHit, kRouteDoubleClick, kRouteMosaic,
        kRouteContextualMenu, kRouteZoomTool, kRouteObjectClick, kRouteTextTool, kRouteLineTool,
        kRoutePolygonTool, kRouteRectTool, kRouteRoundRectTool, kRouteOvalTool, kRouteBeep, kRouteDataObjects,
        kRouteTransparency, kRoutePlotScale
    };
    struct DrawingAreaPress {
        Rect dragLimit{};
        int32_t pointSelectionAllowed = 1;
        int32_t doubleClick = 0;
        int32_t routes[6] = {};
        int32_t routeCount = 0;
        void Route(PressRoute r)
        {
            if (routeCount < 6) routes[routeCount++] = r;
        }
    };
    DrawingAreaPress drawingAreaPress;
    int DoActionOnHitLegendTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(Point* where, int shift, int option,
                                                                       int command, int control);
    // The worker of a legend hit: the editor or the reorder that fits the chart and entry.
    void DoActionRealThingOnHitLegendTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(Point* where, int shift, int option,
                                                                                int command, int control);
    using LegendEntryEditors = viewerrecords::LegendEntryEditors;
    LegendEntryEditors legendEntries;
    // Every slot of a legend-entry editor, in the order the dialog replies try them.
    std::vector<BaseWindow**> LegendEntryEditorSlots();
    // The editor's item hits (OK 1, Cancel 2, preview 1000, refit 2000) and its readers:
    // each writes the values the editor shows for one legend item into the chart's legend
    // attribute sets, or gives them to the variable or data source the item stands for.
    void LegendEntryEditorWasHit(BaseWindow* editor, short item);
    void FillInPropertiesFrom_TheLineObjectDialog(long item);
    void FillInPropertiesFrom_TheLineObjecDialog_1_SevenCharts(long item);
    void FillInPropertiesFrom_TheLineObjectWithRegressionDialog(long item);
    void FillInPropertiesFrom_TheLineObjectFor_HL_And_MeanLineDialog(long item);
    void FillInPropertiesFrom_TheLogisticRegressionLineDialog(long item);
    void FillInPropertiesFrom_TheLineObjectWithRegressionForBinaryScatterDialog(long item);
    void FillInPropertiesFrom_TheLineObjectWithRegressionForBinaryScatterDialogSkipObjects(long item);
    // The fill editors' OK and preview: every item's fill into the chart's fill set, or to
    // the variable the item stands for.
    void ReadTheFillOfTheLegendEntries();
    void ReadTheFillAndOutlineOfTheLegendEntries();
    // A colour of a 256-colour table picked with the picker opened under the click, its
    // current cell under the mouse; 0 when nothing was picked.
    int PickALegendColourFromTable(Point where, long kind, RGBColor* table, long current, RGBColor* picked);
    // Legend patches for hot-linked variables: before a legend action the chart's legend
    // attribute sets are backed up and the variables with line or fill properties of their
    // own are written in; maps[0] and maps[1] hold, per legend position, the variable
    // written there (-1: the chart's own values) for selection lists 0 and 1. The maps stay
    // while the opened editor is up; the next legend action resets them.
    void PatchTheLegendsWithRespectToHotLinkedVariableData();
    void UnPatchTheLegendsWithRespectToHotLinkedVariableData();   // once per action
    void ResetTheLegendPatchMaps();
    using LegendPatchState = viewerrecords::LegendPatchState;
    LegendPatchState legendPatches;
    // Worksheets made at idle time from the worksheet queue, by the pending chart type; each
    // maker uses the queue's first entry and answers the new window (null when none was
    // made). The queue is emptied and its records freed whatever the maker did.
    BXTableWindow* CreateThePendingWorksheetForCategoricalHistogram();
    BXTableWindow* CreateThePendingWorksheetForUnivariateHistogram();
    BXTableWindow* CreateThePendingWorksheetForBlandAndAltman();
    BXTableWindow* CreateThePendingWorksheetForVoronoiDiagram();
    BXTableWindow* CreateThePendingWorksheetForFryDiagram();
    BXTableWindow* CreateThePendingWorksheetForThematicPolygons();
    BXTableWindow* CreateThePendingWorksheetForThematicPointInPolygonChart();
    BXTableWindow* CreateThePendingWorksheetForDensityDiagram();
    void EmptyThePendingWorksheetQueue();
    PendingGridDescription pendingGrid;   // the grid the gridding chart queued its columns for
    longRect TheDefaultChartPaneOfThePage(bool fixedSize);
    int ShouldWeAutocreatePages();
    int IsThereCleanSpaceOnViewerForANewChart();
    void EnsureLiveDiagramAreaOfFirstChartOnPageHasSize();
    // Legend entries dragged to a new place: slot `from` of the order map (with the
    // attributes stored beside it) goes to position `to`, the slots between moving one place.
    enum LegendOrderMap {
        kOrderMapGeneral = 0, kOrderMapLine, kOrderMapSecondLine, kOrderMapGroup, kOrderMapSecondGroup,
        kOrderMapGlobalMarkers, kOrderMapSecondGlobalMarkers
    };
    void MoveVariableObjectIndicesForCurrentLineDiagramSelection(long from, long to);
    void MoveVariableObjectIndicesForCurrentLineDiagramSelection2(long from, long to);
    void MoveVariableObjectIndicesForCurrentSpiderLineDiagramSelection(long from, long to);
    void MoveVariableObjectIndicesForCurrentSelection(long from, long to);
    void MoveVariableObjectIndicesForCurrentSelectionPieVersion(long from, long to);
    void MoveVariableObjectIndicesForCurrentBoxEtcSelection(long from, long to);
    void MoveVariableObjectIndicesForCurrentGroupLegendSelection(long from, long to);
    void MoveVariableObjectIndicesForCurrentGroupLegendSelection2(long from, long to);
    void MoveVariableObjectIndicesForCurrentGlobalMarkerSelection(long from, long to);
    void MoveVariableObjectIndicesForCurrentGlobalMarkerSelection2(long from, long to);
    // The category whose menu button the control is, or -1.
    int GetTheControlAMenuButtonMember(ControlRef control);
    // 1 when a different chart type was chosen in the category menu.
    int TrackMenuButtonMenuGroup(ControlRef control, Point local);
    // The palette (made when missing) laid out for the loaded chart with the selected
    // cell's remembered state, as the viewer comes to the front.
    // The option values the loaded chart's record holds (the palette's starting values for
    // a chart that no cell remembers), filled into *own; null when it holds none.
    DiagramSlidersEtc* TheLoadedChartsOwnPaletteValues(DiagramSlidersEtc* own);
    int ShowTheLoadedChartInThePaletteOnComingToFront();
    // Coming to the front lays the palette out for the loaded chart with its remembered
    // picks and options; going behind greys the header out.
    void Activate(EventRecord& event) override;
    void Deactivate(EventRecord& event) override;

    // Arrows (viewer/interaction/Arrows.h). World arrow: tip, tail, head length code 1 to 9
    // and width code 1 to 4 (others are held to the nearest), filled or open head.
    void DrawArrowNew(GraphicsPort* port, double tipX, double tipY, double tailX, double tailY, int lengthCode,
                      int widthCode, int filled);
    // Connection arrows in device pixels: head type 0 none, 1 at the start, 2 at the end,
    // 3 both (above 3 nothing); pen thickness (255 the thinnest); the head's half-width,
    // length behind and ahead of its base point (3, 3, 3 in the short form).
    void DrawConnectionArrow(GraphicsPort* port, int startH, int startV, int endH, int endV, int headType,
                             int thickness, int halfWidth, int backLength, int tipLength);
    void DrawConnectionArrow(GraphicsPort* port, int startH, int startV, int endH, int endV, int headType,
                             int thickness);
    // The connection arrow between two world points.
    void DrawArrow(GraphicsPort* port, double startX, double startY, double endX, double endY, int headType,
                   int thickness);
    // Both ends moved toward each other by d along the line.
    void InsetLine(int startH, int startV, int endH, int endV, int* newStartH, int* newStartV, int* newEndH,
                   int* newEndV, int d);
    // The head triangle at the end point (tip, then the two back corners) into xs and ys
    // of three values each; the answer means nothing.
    int GetArrowCoordinates(double startX, double startY, double endX, double endY, double halfWidth,
                            double length, double* xs, double* ys);
    // The direction from start to end in degrees, 0 to 360.
    double GetAngleFromLine(double startX, double startY, double endX, double endY);
    // The end mark of a 3-D arrow: a wire sphere at the end point in the current OpenGL
    // context, the model-view matrix left current and the identity, no stack deeper.
    void Draw3DArrowAtEnd(double startX, double startY, double startZ, double endX, double endY, double endZ,
                          double radius, double unused);

    // The image well and the page scale. GetImageWellRect keeps the page's rectangles and
    // the default places of unplaced charts and legends current.
    double GetImageWellScaling() override;
    double GetScaleWhichFitTheImageWellToWindow();
    // The scale pop-up item (2 to 36) whose scale is nearest; ties keep the lower item.
    int GetPopupScalingClosestToThis(double scale);
    virtual void GetContentRect(Rect& rect);
    virtual void GetImageWellRectForPrinting(longRect& rect);
    virtual void GetImageWellRectBig(longRect& rect);
    // The scale pop-up's title in percent; both arguments are ignored.
    virtual void DrawPlacard(unsigned long, unsigned char);
    void InvalidateDrawingArea() override;
    virtual void InvalidateAfterNewPlotTypeSelected();
    int InsideDrawingArea(Point point) override;
    virtual void DrawTheAxisRectWhicTriggeredTheAxisDialog(GraphicsPort* port);
    // The page's size in screen pixels at scale 1 (0 by 0 without a page port).
    void GetPagePixelSize(double* width, double* height);
    using ImageWellState = viewerrecords::ImageWellState;
    ImageWellState well;

    // Scrolling: the scroll bars' action procedures (the viewer is the bar's reference)
    // and the step they take; the bars' range, value and view size for the page.
    static void ScrollBarActionHorizontal(ControlRef bar, int16_t part);
    static void ScrollBarActionVertical(ControlRef bar, int16_t part);
    void ScrollBarActionHorizontalRealThing(ControlRef bar, int16_t part);
    void ScrollBarActionVerticalRealThing(ControlRef bar, int16_t part);
    void ScrollStep(ControlRef bar, int16_t part, int32_t* offset);
    void CheckScrollBarSettings();

    // Re-mapping the page's items from the old page area to the new one.
    void PlatenScaleHasChanged() override;
    void PlatenScaleHasChangedForResizeOnly(longRect* newWell);
    void PlatenScaleHasChangedToPrintSettings() override;
    void PlatenScaleHasChangedRestoredFromFile(longRect* oldLivePrintableArea) override;
    void RescaleBubbleAndPieRegardingPrintingEtc() override {}
    enum RemapKind { kRemapScaleChanged, kRemapResizeOnly, kRemapPrintSettings, kRemapRestoredFromFile };
    void RemapThePage(RemapKind kind, longRect* argument);
    void PurgeGraphObjectUndoStack();
    // Sizes the window (mode 1: the constructor's expansion to the screen's available area,
    // -1: kept on the screen) and shrinks it to the page plus a margin.
    void ResizePossiblyExpand(long width, long height, int mode);
    void Resize(short width, short height) override;
    void ResizeEnsureOnScreen(short width, short height) override;
    void ZoomWindowExtras() override;
    // One step of the user's drag of the size box: the well and outlines only.
    void RespondToLiveResize(EventRef event) override;
    // The header, scroll bars and placards at the window's present size.
    void LayOutTheFixedControls();
    // The local-marker flag follows the header's check box.
    void SetLocalMarkerInUse(int on);
    int LocalMarkersAreInUse();
    // The tool buttons: the seven tools are mutually exclusive (the marker controls follow
    // tools 0 and 1 when local markers are in use); holding the zoom, text, line or shape
    // button for 15 ticks shows its selector, whose choice becomes the tool's kind.
    virtual void UnselectAllActionSelButtonsExcept(int k);
    // Logs when a cell's remembered X pick disagrees with its first list or the chart's X
    // (typeInGroup counts items from 1).
    void CheckSelectionConsistencyForDiagram(int group, int typeInGroup);
    static void ZoomToolButtonAction(ControlRef control, ControlPartCode part);
    static void TextToolButtonAction(ControlRef control, ControlPartCode part);
    static void ShapeToolButtonAction(ControlRef control, ControlPartCode part);
    static void LineToolButtonAction(ControlRef control, ControlPartCode part);
    static void LabelConnectionOrBackdropColorButtonAction(ControlRef control, ControlPartCode part);
    void ZoomToolButtonActionRealThing();
    void TextToolButtonActionRealThing();
    void ShapeToolButtonActionRealThing();
    void LineToolButtonActionRealThing();
    void LabelConnectionOrBackdropColorButtonActionRealThing();
    // The pop-up buttons of the tool column (line ends and label connectors, line type,
    // line thickness): each shows its menu once per press; a choice goes to what the
    // selected tool works on, or to the active chart.
    static void ArrowsButtonAction(ControlRef control, ControlPartCode part);
    static void LineTypeButtonAction(ControlRef control, ControlPartCode part);
    static void LineThicknessButtonAction(ControlRef control, ControlPartCode part);
    void ArrowsButtonActionRealThing(ControlRef control);
    void LineTypeButtonActionRealThing(ControlRef control);
    void LineThicknessButtonActionRealThing(ControlRef control);
    // The common connector thickness and type of the selected labelled points, -1 each when
    // they differ or there is none.
    void GetConnectionThicknessAndTypeForAllSelectedAndNameDrawn(int* thickness, int* type);
    virtual int DrawingRequired();
    // A press on the tool column's pop-up and palette buttons, the header's marker and
    // colour buttons or the magnification button: what the click engine answers for it,
    // or -1 when the control is none of them.
    int HandleClickOnAToolOrHeaderPopUp(ControlRef control, Point local, EventModifiers modifiers);
    void InstallCurrentChartInMemoryIntoButtonsAndMenusEtc();
    // Places the queued result tables on the page and makes the queued worksheets.
    void FlushCreatedTablesIntoThePlottingPipeline();
    void CreateThePendingWorksheets();
    void ExecuteChartGalleryCommand(int command, char* settings);
    void RestoreViewerMagnificationFromFileValues(int magnification, int horizontal, int vertical);
    // Page units and window pixels; scrolled: the scroll offset counts too.
    void GetRealWordCoordinatesForCoordinates(long h, long v, double* x, double* y, int scrolled);
    void GetScreenCoordinatesFromRealWorldCoordinates(double x, double y, long* h, long* v, int scrolled);
    void FillInPaneRealWorldCoordinatesFromlongRect(longRect* pane, DFPRect* units);
    void FillInPanelongRectFromRealWorldCoordinates(DFPRect* units, longRect* pane);

    // Following the pointer: cursors, hover regions, the placard, the coordinate tag with
    // its distance anchor, and the header's help tags.
    void MouseMoved(EventRecord& event) override;
    uint32_t ModifierKeyPressed(unsigned long modifiers) override;
    void ModifierKeyPressedNumKeysChanged(char count) override;
    void DrawMousePositionInPositionPlacard(Point* point);
    void SetTheCursorRegardless();
    int CanWeTranslatePolylineToRealWorld();
    int ShallWeMaskAnyRealWorldCoordinatesToTheUser(int* maskX, int* maskY);
    std::string ComposeTheCoordinateTag(double x, double y);
    void ShowTheCoordinateTag(Point local, double x, double y);
    void HideTheCoordinateTag();
    bool ChartCoordinatesAt(Point local, double* x, double* y);
    void ChooseTheToolsCursor(int tool, Point local);
    void TrackThePointerInTheDrawingArea(Point local);
    void ArmTheHeaderHelpTag(Point local);
    int IsMouseHoveringOverNewLayerPallette();
    int PtIsInAnUnspecifiedAxisRegion(Point* point);
    int FillInRealWorldCoordinatesIfPossibleFromLocalScreenCoordinates(Point* point, double* x, double* y);
    using PointerTrackingState = viewerrecords::PointerTrackingState;
    PointerTrackingState tracking;

    // Axis hot regions of the active chart, rebuilt by each screen drawing of it. The plot
    // rectangle (window pixels, after the axis offsets) is the chart's zoom frame,
    // chart.axisHotRect; window.axisHotRects holds the bands in these slots. Each edge band
    // is 10 pixels across its edge and reaches 5 beyond both corners; the whole-plot band
    // is the plot grown by 5 and is the unspecified axis region of the chart.
    enum AxisHotRectSlot {
        kLeftAxisBand = 0,
        kRightAxisBand = 1,
        kUpperAxisBand = 2,
        kLowerAxisBand = 3,
        kWholePlotBand = 4,
        kColumnGraphAxisRect = 5,   // the column graph's own, filled by its drawer
    };
    // From the drawer's world box once the port maps it; nothing while printing, exporting
    // or drawing another chart than the active one.
    virtual void BuildAxisRectangles(GraphicsPort* port, double xMin, double yMin, double xMax, double yMax);
    // Empties the five bands, so a chart that draws no rectangular axes leaves none behind.
    void ClearTheAxisBands();

    // Axis dialogs opened from a chart. Charts whose axes are not four plain sides have one
    // dialog per chart type, opened over the chart from anywhere on it: 1 when it was made
    // and shown, 0 when the chart type has none or it could not be made. A dialog of a kind
    // already open is brought to the front and no second one is made. The dialog lives in
    // its kind's slot (shared with the viewer-level dialog of that kind; the opened-from-
    // chart flag tells them apart) until the close-down reads and deletes it.
    int OpenAxisDialogsForUnspecifiedAxisRegion();
    // Tunes the open two-dimensional axis dialog to the active chart type: synchronised
    // axes, disabled adornments, linear-only scales; nothing without one.
    void SendAxisSynchronisationMessages();
    // The axis dialog of the active chart ('OpAd'): the chart's own dialog, else the
    // four-sided one over the chart pane.
    void DoVieweOpenAxisDialog() override;
    // Centres the dialog over the window rectangle `reference` (never higher than 2 below
    // its top) and keeps it on screen; the dialog's global bounds.
    Rect PlaceTheAxisDialogOver(BaseDialog* dialog, const Rect& reference);
    // The 8-step zoom from the window rectangle `from` to the dialog's global bounds, then
    // the dialog shown.
    void ZoomOpenTheAxisDialog(BaseDialog* dialog, const Rect& from, const Rect& to);
    // The chart pane in window pixels (the page scroll offset added).
    Rect ThePaneInWindowPixels();
    // Which opened-from-chart flags frame the triggering region while their dialog is open
    // (well.axisDialogOpen), and the others.
    enum AxisDialogFrameFlag {
        kAxisDialogFrom2D = 0,
        kAxisDialogFromTernary = 1,
        kAxisDialogFromStructural = 2,
        kAxisDialogFromThreeD = 3,
        kAxisDialogFromSpider = 4,
        kAxisDialogFromPie = 5,
        kAxisDialogFromColumnGraph = 6,
    };
    using AxisDialogsFromChart = viewerrecords::AxisDialogsFromChart;
    AxisDialogsFromChart axisDialogFromChart;

    // Chart names and what each chart type can do.
    // The chart type's display name (128 bytes with the terminator).
    void FillInNameOfChart(int chartType, char* name);
    IconRef GetIconRefInMenuItem(int chartType);
    static int AreYouAThreeDContextWhichNeeds3DFillOpaqueness(int chartType);
    static void CanYouHandleFillOrLineOrAxisOrMarkerTransparency(int chartType, int* fill, int* line, int* axis,
                                                                 int* marker);
    void GiveMeYourDataPointSelectionAndLabelRelevances(int chartType, int* first, int* second, int* third,
                                                        int* fourth);
    // The built-in short name of a chart type, or null.
    static const char* BuiltInShortNameOfChart(int chartType);
    // Gives a new chart area the fixed chart size where that option is on.
    void FillInlongRectWithCorrectFixedSizeIfRequired(longRect* area);
    void Draw() override;
    void MakeBigScreenClipRectForChart(Rect* rect);
    // The placard's icons and header lights draw nothing of their own.
    void DrawTheIconsInToolbarPlacard(unsigned long) {}
    void DrawTheFilterRangeZoomLights(unsigned long) {}
    // The earlier screen loop, kept beside the current one and reached by no command: the
    // page, the objects behind the charts, every chart in list order, the objects in front
    // and the frames. 1 when it drew.
    int DrawTheDiagramStuff();
    void FiskesuppeSnapper() {}
    void DrawTheFilterRangeZoomLightsImmediate();
    int HowmanyPlottableGraphicObjectsOfThisType(int kind) override;
    BXOtherPlotObjects* GetPlottableObjectNumber(long index);
    long GetTheLiveChartNumberWhichCorrepondToThis(BXOtherPlotObjects* anchor);
    // The page's layers: plottable objects are neither deleted nor group members; an
    // anchor's chart number counts the anchors before it in the whole list.
    BXOtherPlotObjects* GetPlottableObjectIncludingMemberNumber(long index);
    BXOtherPlotObjects* GetOtherPlotObjectWhichCorrespondToThisLiveChart(long n);
    BXOtherPlotObjects* GetTheOtherObjectWhereTheActiveChartSits();
    using PlottableObjectIndex = viewerrecords::PlottableObjectIndex;
    void IndexThePlottableObjects(PlottableObjectIndex* index);
    int SetPlottableObjectNumber(long n, BXOtherPlotObjects* object);
    int GetPlotableObjectData(int kind, long index, BXOtherPlotObjects** object, TheViewersSwapSpaceClass** chartClass,
                              TheViewersSwapSpace** chartState, int* isActive);
    void CreateANewChartInstance(long how);
    // The anchor of a chart just made, at the end of the page list so it is drawn on top.
    void AppendTheNewChartsAnchor();
    int ShouldWeDrawThisObjectDuringCopyExportOutgoingDrag(long n);
    // The same answer read from an index of the page, for passes that ask it of every object.
    int ShouldWeDrawThisObjectDuringCopyExportOutgoingDrag(long n, const PlottableObjectIndex& layers);
    PlotableObjectStack* CreatePlotableObjectStack();   // the caller deletes it
    int RebuildTheMainPlotStackFromPlotableObjectStackAndIndex(PlotableObjectStack* stack, long* order);
    int32_t copyingRectangleArea = 0;   // 1 while a selected rectangle's area is copied or exported
    BaseWindow* newChartSourceChooser = nullptr;   // owned until the chooser closes
    using BaseWindow::GetVirtualDataBase;
    BXVirtualDataBase* GetVirtualDataBase(long chart) override;
    void EnsureAllWEInstancesAreCorrectlyScaledAndSetupForQuartzDrawingAndImagePictsHaveGWorlds(GraphicsPort* port);
    void SaveGlobalOffsetAndSetToZero();
    void RestoreGlobalOffset();
    void DelayedRedrawMessage() override;

    // Chart-type tests: four separate axis rectangles; any two-dimensional axis; a
    // viewer-tool axis of higher priority. Without an argument, the loaded chart's type.
    int UsesBinaryAxisClicks();
    int UsesBinaryAxisClicks(long chartType);
    int UseAnyTypeOf2DAxis();
    int UseAnyTypeOf2DAxis(long chartType);
    int UseAViewertoolBasedHigherPriorityTypeOf2DAxis(long chartType);
    // The user's preferred order of variables, applied before drawing. A table that does
    // not fit count values is reset to the identity and the values keep their order.
    void TryToReorderVariablesAccordingToUsersWishes(long* values, long count);
    void TryToReorderVariablesAccordingToUsersWishesBlockedVersion(long* values, long count, long step);
    void TryToReorderLineSeriesVariablesAccordingToUsersWishes(long* values, long count);
    void TryToReorderBoxVariablesAccordingToUsersWishes(long* values, long count);
    // The largest of the first n marker size steps (positions modulo 256), at least 0.
    long FindMaxSymbolSizeForLineDia(char* sizes, long n);
    void SetAnEventWhichShowsThatVariablesHaveBeenRecalculated() { variablesRecalculated = 1; }
    // The page's object list from an older file in place of the present one; chart anchors
    // start unselected, every other object reports its changes.
    void InstallPlotableObjectsFromWhichHasComeInFromFile(VoidPointerStack* objects);
    // The viewer's border widths (percent of the data range) that a new chart starts with.
    void FillInLiveChartBorders(double* horizontal, double* vertical) override;

    // Requests of the floating palettes, messages of the data sources and of other users
    // of the same data, and the keyboard.
    int MessageToViewerWindowFromA_PalletteWindow(NewLayerManagerMessagesConstants message, void* argument) override;
    void MessageFromSourceToUser(SourceUserMessage message, BaseWindow* source, void* data) override;
    void MessageFromUserToUser(SourceUserMessage message, BaseWindow* sender, void* data) override;
    void HandleKeyDown(EventRecord& event) override;
    void TheMainColorFillPaletteHasChanged() override;
    void RevealTheFirstSelectedObjectInWorksheet() override;
    void RevealTheFirstSelectedPolygonInWorksheet() override;
    // A width, height, transparency or border typed into the layer manager (requests 13
    // to 21); 1 when it changed the item.
    int ApplyLayerManagerValueEdit(int message, LiveChartOrOtherProperty* row);
    // After the sources' variables changed: every chart's remembered selections follow the
    // variables to their new positions (the New form loads each chart of the list in turn).
    void UpdateTheVirtualDataBaseAfterVariableStateChangeAndSynchTheSelectionsNew();
    void UpdateTheVirtualDataBaseAfterVariableStateChangeAndSynchTheSelections();
    void RebuildvariableListMultiAware();
    void ReinstallTheSynchedSelectionsInViewerToolsIfPossible();
    using FloatingPaletteFlags = viewerrecords::FloatingPaletteFlags;
    FloatingPaletteFlags floatingPalettes;

    // The layer manager's rows: 1 when the row was filled, 0 when it does not exist.
    int FillInLiveChartOrOtherProperty(int addressing, long index, LiveChartOrOtherProperty* row) override;
    void SingleItemEditedInTheLayermanager(LiveChartOrOtherProperty* row);
    void OptionClickedVisibilityInLayerManager(long index);
    // The palette's fill of every row changes nothing between rows: while a pass lives, the
    // layer rows read the page from one index taken when it opened.
    class LayerRowsPass {
    public:
        explicit LayerRowsPass(BXGraphicsViewerWindow* viewer);
        ~LayerRowsPass();
        LayerRowsPass(const LayerRowsPass&) = delete;
        LayerRowsPass& operator=(const LayerRowsPass&) = delete;

    private:
        BXGraphicsViewerWindow* viewer;
        PlottableObjectIndex index;
        const PlottableObjectIndex* outer;
    };
    const PlottableObjectIndex* layerRowsIndex = nullptr;

    // The header's palette buttons: a plain click tracks the button and opens one picker
    // per press; the choice becomes the current setting and goes to what is selected.
    int HandleClickedInColorPalette(Point point, ControlRef control, EventRecord& event);
    int HandleClickedInPlotObjectLineColorPalette(Point point, ControlRef control, EventRecord& event);
    int HandleClickedInPlotObjectFillColorPalette(Point point, ControlRef control, EventRecord& event);
    int HandleClickedInZMapColorPalette(Point point, ControlRef control, EventRecord& event);
    int HandleClickedInLabelBackdropColorPalette(Point point, ControlRef control, EventRecord& event);
    void HandleClickedInMarkerPalette(Point point, ControlRef control, EventRecord& event);
    void HandleClickedInPatternPalette(Point point, ControlRef control, EventRecord& event);
    static void ColorControlPaletteAction(ControlRef control, int16_t part);
    static void PlotObjectLineColorControlPaletteAction(ControlRef control, int16_t part);
    static void PlotObjectFillColorControlPaletteAction(ControlRef control, int16_t part);
    static void ColorZMapControlPaletteAction(ControlRef control, int16_t part);
    static void LabelBackdropColorControlPaletteAction(ControlRef control, int16_t part);
    static void MarkerControlPaletteAction(ControlRef control, int16_t part);
    static void PatternControlPaletteAction(ControlRef control, int16_t part);
    // What a picker's choice does (kinds as the pickers number them); 0 when no picker
    // could be made or nothing was chosen.
    enum HeaderPicker { kPickMarkerColour, kPickLineColour, kPickFillColour, kPickZMapColour, kPickBackdropColour,
                        kPickMarker, kPickPattern };
    int RunTheHeaderPicker(HeaderPicker picker, ControlRef control);
    void ApplyTheHeaderChoice(HeaderPicker picker);
    void LineColorForObjectPaletteAction(Point point);
    void WindowPathHasBeenClickedAction() override;
    int AnyActionOnOptionDragClick() override;
    using HeaderPaletteSettings = viewerrecords::HeaderPaletteSettings;
    HeaderPaletteSettings headerPalettes;

    // Used by the keyboard: the axis texts' nudge and the basin chart's objects.
    int NudgeAllSelectedAxisTextItems(int dx, int dy);
    void DeleteRelevantAndSelectedNOTUSEDGlobalPlotObjects();

    using UserOrderTable = viewerrecords::UserOrderTable;
    UserOrderTable userVariableOrder, userLineSeriesOrder, userBoxOrder;
    int32_t variablesRecalculated = 0;

    // Counts and questions about the selected drawn objects of the active page.
    long GetNumberOfSelectedOtherObjects();
    int AreThereAnyOtherObjectsSelected();
    int IsThereOneOtherObjectsSelectedWhichCanHoldAnImage() override;
    // 1 when exactly one selected, unlocked rectangle (kinds 2 and 3) exists, with its frame
    // and object; otherwise 0 with the frame -1 on all sides and no object.
    int IsASingleRectangleOtherObjectsSelected(longRect* frame, BXOtherPlotObjects** object);
    // The data objects' selection kept for undo: 1 stored, 0 without data objects, -1 when
    // the map could not be made (logged).
    int TakeACopyOfTheTheObjectSelectionStateForUndo();
    using FlagMapDeleter = viewerrecords::FlagMapDeleter;
    std::unique_ptr<FlagMap, FlagMapDeleter> objectSelectionSnapshot;
    // The rest of the selection questions the direct move and resize code asks.
    Rect* CreateVectorOfRectsForAllSelectedAndUnlockedOtherObjectsAndLiveDiagramAreasAndLegends(long* count);
    long GetTotalNumberOffUnlockedAndSelectedLiveChartsAndLegendsAndOtherGraphics();
    void FillInBoundingRectForAllSelectedOtherObjectsAndLiveDiagramArea(Rect* r);
    void MapSelectedOtherObjectsAndLiveDiagramAreaFromRectToRect(Rect* from, Rect* to);
    // The rest of what the menus, the keys and the mouse do with the whole selection. The
    // counts skip charts while the page hides its charts; the keyboard's offsets make no
    // undo records, the mouse's chart changes do.
    long GetNumberOfSelectedAnUnlockedOtherObjects();
    long GetNumberOfSelectedAnLockedOtherObjects();
    long GetNumberOfSelectedLiveChartsAndLegends();
    void MapSelectedAndUnlockedOtherObjectsAndLiveDiagramAreaAndLegendsFromRectToRect(Rect* from, Rect* to);
    void OffsetSelectedOtherObjects(int dx, int dy);
    void OffsetSelectedLiveChartsAndLegends(int dx, int dy);
    void OffsetSelectedAndUnLockedLiveChartsAndLegendsAndOtherObjects(int dx, int dy);
    // Each property whose pointer is not null goes to the selected, unlocked chart panes.
    void SetNonNulllPropertryForUnlockedSelectedLiveCharts(long* thickness, long* lineType, RGBColor* textColour,
                                                           RGBColor* fillColour, long* pattern, FillSelection* fill);
    // Text size steps (up 1, down while above 2) and rotations; each answers the number of
    // items changed.
    int ChangeFontSizeForSelectedLegends(int up);
    int ChangeFontSizeForSelectedDataPointsOfActiveChart(int up);
    int ChangeFontSizeForSelectedOtherObjects(int up);
    int DoVieweRotate45CWOr45CCWForSelectedOtherObjects(int direction);
    int DoVieweRotate90CWOr90CCWForSelectedOtherObjects(int direction);
    int KillTextBoxPDFsForAllOtherObjects();
    // Before PDF, clipboard and export output: every picture's image made again.
    void EnsureAllWEInstancesAreCorrectlyScaledAndSetupForQuartzDrawingAndImagePictsHaveGWorldsHard(GraphicsPort* port);
    // Scaling (1 to 1000 percent, else a beep), snapping to the grid and aligning the
    // selected, unlocked objects, panes and legends in plotting order; an item that would
    // become empty keeps its rectangle. The joint rectangle is 0 without items.
    void ScaleSelectedObjectByPercent(double horizontalPercent, double verticalPercent);
    void AlignAllSelectedObjectsToGrid(int top, int bottom, int left, int right);
    void AlignAllSelectedObjects(int vertical, int horizontal);
    int GetExactJointRectsForAllSelectedObjects(longRect* joint, DFPRect* jointScaling);
    template <typename Visit>
    void ForEachArrangeableItem(Visit visit);
    // The grid settings the preferences read and write back; the default chart size
    // follows a change of unit.
    void* GetPointerToViewersGridParameters() override;
    void UpdateTheViewersGridParameters(void* parameters, Viewer_GridUnit previousUnit) override;
    // Direct move and resize of chart panes and legends, chart by chart (the inside flag
    // lets a click inside a rectangle count, not only on its outline); 1 when a chart took
    // the click.
    int IsLiveDiagramAreaBeingMovedOrResized(Point* click, int first, int second, int third, int inside);
    int IsLiveDiagramAreaBeingMovedOrResizedBase(Point* click, int first, int second, int third, int inside,
                                                 long index);
    // A group mate's pane given the same edge changes as a pane resized by the handle of
    // longRectHit code `code` (0 to 7); other codes change nothing.
    void ShapeJoinedLiveChartAccordingToHitPoint(int code, longRect* old, Rect* resized, longRect* mate);
    // Deselecting the other charts of the page (nothing when either keep flag is set; the
    // third argument is not used), and moving the active chart's pane with every other
    // chart of its group following by the change of its top-left corner.
    void UnSelectAllLiveChartsAndLegendsNotInBaseMemory(int keep1, int keep2, int unused);
    void MoveCurrentAndAllLiveChartAreasJoined(Rect* oldRect, Rect* newRect);
    // The user-defined regression sheet for the statistics side: a beep while the curve-fit
    // sheet (dialogSlots.curveFit) or a user-defined regression dialog is open.
    int StartAUserRegressionSessionFromStat(BXVirtualDataBase* data, long x, long y) override;
    BaseWindow* userRegressionDialog = nullptr;   // the open user-defined regression sheet
    int32_t regressionSessionMode = 0;            // 1000: a session started for the statistics side
    // The hand-over between the two sheets rides on regressionSessionMode: 1 asks the next
    // close-down to open the other sheet (the user-regression sheet after the curve-fit
    // sheet's item 44, the curve-fit sheet again after the user-regression sheet's OK).
    char userRegressionNames[2][256] = {};        // the independent and dependent names of a user-defined fit
    // The replies of the curve-fit and user-regression sheets, the table editor, the text
    // line dialog, the filter window, the region-name dialog and the label and legend
    // variable sheets: -1 when the sender is none of them, else 1 when it asks to close.
    int ToolDialogWasHit(BaseWindow* sender, short item);
    // Their close-down: true when `closing` was one of them (deleted, its slot cleared).
    bool CloseDownTheToolDialog(BaseWindow* closing);
    // The table editor's OK (1), Apply (67) and Cancel (2) on the page's tables.
    void TakeTheTableEditorsResult(short item);
    // The text line dialog's OK: the edited text line changed, or a new one placed.
    void TakeTheTextLineDialogsResult();
    // Hides a closing dialog toward `target` (global), or the viewer's bounds when null.
    void HideTheClosingDialog(BaseWindow* dialog, const Rect* target);
    // The colour palette editor's close-down: the current colour of the kind it edited
    // (legendEditors.paletteMode: 1 marker, 2 line, 3 fill, 10 the bar and pie palette, other
    // the contour map) taken from the edited palette, its button repainted; then deleted.
    void CloseDownTheColourPaletteEditor();
    // Drawing tools: one call per press in the drawing area with the line, shape or text
    // tool; 1 when the press was handled, 0 when it was not (an editor could not be made,
    // the polygon tool's region could not be made). New objects go on the active page's
    // object list in page coordinates (window coordinates minus the page offsets).
    int WasLineToolUsed(Point* click);
    int WasPolygonToolUsed(Point* click);
    int WasTextToolUsed(Point* click);
    // square non-zero: the shape is tracked as a square.
    int WasRectToolUsed(Point* click, int square);
    int WasRoundRectToolUsed(Point* click, int square);
    int WasOvalToolUsed(Point* click, int square);
    // The rectangle's corner nearest the click (ties in the order top-left, bottom-left,
    // bottom-right, top-right) and the corner opposite it.
    void FillInMovablePointAndAnchorFromRect(Point* movable, Point* anchor, Rect* rect, Point* click);
    // The in-place one-line field over a rectangle of the window; nothing while one is open.
    void CreateTheViewersMonoStyleOneLineUnicodeFloatingEditingWindow(Rect* localRect, short font, BXFontStyle style,
                                                                      int size);
    // The page object an editor opened on, found again by its serial number (null once it
    // has left the active page).
    BXOtherPlotObjects* GetTheEditedPageObject();
    using InlineEditTargets = viewerrecords::InlineEditTargets;
    using TextToolState = viewerrecords::TextToolState;
    TextToolState textEditing;
    // The text dialog, table editor and in-place field, as the viewer closes.
    void DeleteTheTextToolWindows();
    void PlaceTheNewPageObject(BXOtherPlotObjects* object, const char* failure);
    BXOtherPlotObjects* FindPageObjectBySerial(uint64_t serial);

    // Selection-pointer clicks on the page: axis texts, then page objects, chart panes and
    // legends are selected, moved, resized and reshaped (local and global points; the
    // modifiers 0 or 1). DidSelect… answers 1 when the press fell on empty page (and a
    // marquee selected what it enclosed) or control is set, else 0.
    int HandleOtherObjectAndLiveDiaClicked(Point local, Point global, int shift, int option, int command, int control);
    int DidSelectOrDeselectOrMoveOrResizeOccur(Point local, Point global, int shift, int option, int command,
                                               int control);
    // Adds every page object lying wholly inside the window rectangle, and the chart panes
    // and legends inside it, to the selection. Answers 0.
    int TryToMakeSelectionsFromRect(Rect* area);
    // The polygon's own vertex editor in a port over the active chart's pane; its answer.
    int EditHitPolygon(BXOtherPlotObjects* polygon, Point* local);
    // A press that may become a drag of the whole selection: 1 when the mouse is dragged
    // within `seconds`; the release, if it came first, stays for the tracking that follows.
    int WasTheMouseDraggedWithin(double seconds);
    // Double clicks in the drawing area open the axis dialog of the axis under the point
    // (window coordinates): 1 when a dialog was opened and shown, else 0.
    int HandleDoubleClickInDrawingArea(Point local);
    // The double clicks of the charts whose axes are not the four bands: the hovered cell
    // of a matrix scatter, the axis rectangle of a column graph. 1 when a dialog opened.
    int OpenTheMatrixScatterCellAxisDialog();
    // The index of the matrix scatter's cell axis record under the window point, or -1.
    int32_t MatrixScatterCellUnder(Point local);
    int OpenTheColumnGraphAxisDialog(Point local);
    // The axes the two-dimensional axis dialog edits: the template's (given the ranges
    // drawn now), else the chart's own, with a colour theme's settings masked in a copy
    // that the caller deletes (*masked). Null, logged, when the chart has none.
    AxisProperty* TheAxesForTheAxisDialog(AxisProperty** masked);
    // The object menus of a control-click with the selection pointer; the last choice of
    // the objects' menu opens under the pointer next time.
    void PopUpTheObjectMenus(Point local, Point global, int shift, int option);
    // The objects' menu with each item enabled as the selection allows (the menus are the
    // caller's to dispose); secondLegend: the click lay in a colour bar at the second place.
    MenuRef PrepareTheObjectsMenu(Point local, int* secondLegend);

    // The viewer's menu commands. Each acts on the active chart, the selected page objects
    // or the viewer's settings, opens the dialog that edits them, or only beeps where a
    // command is offered and not carried out.
    void DoViewerMakeRegressionEquationStatic() override;
    void DoVieweRestoreDefaultAxisTitle() override;
    void DoVieweRestoreDefaultAxisRange() override;
    void DoVieweRestoredefaultAxisBehavior() override;
    void DoVieweSetThePlotScale() override;
    void DoVieweEditLegendProperties(int second) override;
    void DoVieweEditLegendItemProperties() override;
    void DoVieweEditContourLinesAndLabels() override;
    void DoVieweSetXYPlaneTransparency() override;
    void DoVieweEditColorPaletteForTextAndLines() override;
    void DoVieweEditColorPalettForFill() override;
    void DoVieweEditColorPaletteForContour() override;
    void DoVieweEditColorPaletteForMarkers() override;
    void DoVieweEditColorPaletteForLegendKeyFill() override;
    void DoVieweToggleRulerState() override;
    void DoVieweToggleGridState() override;
    void DoViewePlacedImageSize400() override;
    void DoViewePlacedImageSize300() override;
    void DoViewePlacedImageSize200() override;
    void DoViewePlacedImageSize100() override;
    void DoViewePlacedImageSize75() override;
    void DoViewePlacedImageSize50() override;
    void DoViewePlacedImageSize25() override;
    void DoVieweToggleSnapToGrid() override;
    void DoVieweFlipHorizontally() override;
    void DoVieweFlipVertically() override;
    void DoVieweSmoothPoints() override;
    void DoVieweUnsmoothPoints() override;
    void DoVieweConnectToChartAsChartMember() override;
    void DoViewerReleaseAnchoredObjectsFromSelectedChart() override;
    void DoVieweConnectToChartAsFilterRegion() override;
    void DoViewerMapSelectedPolylineAsPolygonToClipboard() override;
    void DoVieweRemoveFillFromGraphicObject() override;
    void DoVieweRemoveOutlineFromGraphicObject() override;
    void DoVieweLockObject() override;
    void DoVieweUnlockObject() override;
    void DoVieweMakeChartActive() override;
    // toggle non-zero flips the shown flag (the menu); 0 follows the header's toggle.
    void DoViewerSynchVisibilityOfGraphicSublayerPalWithControl(int toggle) override;
    void DoVieweToggleGStatisticsPalette(int) override {}
    void DoVieweToggleObjectStatePalette(int) override {}
    void DoViewerImportGraphicsCommand() override;
    void DoVieweIncreaseTextSize() override;
    void DoVieweDecreaseTextSize() override;
    void DoVieweRotate45CW() override;
    void DoVieweRotate45CCW() override;
    void DoVieweRotate90CW() override;
    void DoVieweRotate90CCW() override;
    void DoVieweAlignToGrid() override;
    void DoVieweAlignObjects() override;
    void DoVieweScaleByPercent() override;
    void DoViewerSetVariableXYTranslationForSelectedColumns() override;
    void DoVieweFreeRotateTextLine() override;
    using ArrangeDialogSlots = viewerrecords::ArrangeDialogSlots;
    ArrangeDialogSlots arrangeDialogs;
    // A hit of one of those sheets: OK applies what it says, OK and Cancel close it. 1 when
    // one of them was open and took the hit.
    int ArrangeDialogWasHit(short item);
    // Deletes the one that is open, empties its slot and redraws; 1 when there was one.
    int CloseDownTheArrangeDialog();
    // The first selected text line on the page that is no group member, or null.
    BXOtherPlotObjects* FirstSelectedFreeTextLine();
    // The first selected page object of a polygon kind (8, 9) in plotting order, or null.
    BXOtherPlotObjects* FirstSelectedPolygonObject();
    // The colour-palette editor over `palette` for palette code `code`, zoomed from the
    // header control.
    void OpenTheColorPaletteEditor(int code, const char* title, RGBColor* palette, ControlRef from);
    void ChangeTheTextSizeOfTheSelection(int bigger);
    void RotateTheSelectedTexts(int quarter, int clockwise);
    // Operations of the axis dialogs, the axis texts and the selection that the menu
    // commands reach.
    int IncreaseFontSizeForAllSelectedAxisTextItems();
    int DecreaseFontSizeForAllSelectedAxisTextItems();
    int RotateLabels45DegCWForAllSelectedAxisTextItems();
    int RotateLabels45DegCCWForAllSelectedAxisTextItems();
    int RotateLabels90DegCWForAllSelectedAxisTextItems();
    int RotateLabels90DegCCWForAllSelectedAxisTextItems();

    // Viewer templates through the choosers.
    void DoViewerSaveViewerTemplateAttributesAs() override;
    void DoExportDataIndependentAttributes(unsigned long creator);
    void DoViewerLoadViewerTemplateAttributes(FSSpec* file) override;
    static void myOpenAttributeFileEventProc(NavEventCallbackMessage selector, NavCBRecPtr parameters, void* userData);
    // Folders and viewer templates are offered; every other file is greyed out.
    static Boolean myOpenAttributeFileFilterProc(AEDesc* item, void* info, void* userData, NavFilterModes mode);

    // Carving chart polylines by a drawn polygon into a new worksheet.
    void DoViewerMapSelectedPolylineAsPolygonAndCarvePolygons() override;
    int CarvePolygonsFromPolygon();
    int CarveAndAppendResultPolygon(PlainPolygon* carver, char* name);
    // Selected column numbers as polygon column pairs (x column, x + 1): an entry that
    // follows its predecessor by one is dropped, each other c becomes c, c + 1. The list
    // is reallocated with new[]; on failure it is freed and the count is 0.
    static void ReProcessVlistWhichWeMustDisposeForPolygonDiagram(long** columns, long* count);

    // Rows of the active chart by the marquee, lasso and zoom tools: the press handlers take
    // the press's local point, its global point and the modifiers (non-zero when down) and
    // follow the mouse until it is released.
    void PressAndDragOnDataObjects(Point local, Point global, int tool, int shift, int option, int command);
    void ZoomToolPressInDrawingArea(Point local, Point global, int shift, int option, int command, int control);
    void SelectDataObjectsByClick(Point local, int shift, int option, int command);
    void SelectDataObjectsByMarquee(Point local, int shift, int option, int command);
    void SelectDataObjectsByLasso(Point local, int shift, int option, int command);
    // 1 when the press lay on a movable name label, which then followed the mouse.
    int DragDataObjectNameLabels(Point local);
    // An X-zoom over the rows inside a marquee, or a lasso when a modifier is down.
    void XZoomFromADrag(Point local, int anyModifier);
    // Null (logged) when the points make no polygon.
    PlainPolygon* MakeThePolygonOfTheLasso(ShortXYVector* points);
    int PointSelectionIsAllowed();
    // The drawing area less the tool column and the scroll bars.
    Rect DataObjectDragLimit();
    void ReArmCursorTracking();
    // Charts that select while they draw get the rectangle with the modifiers instead.
    void StoreThePendingChartSelection(const Rect& r, int shift, int option, int command);
    // The Text menu, a redraw, the report to the sources and the marker controls.
    void ReportTheDataObjectSelection();
    // The redraw after a selection rule: only around the points whose selection changed
    // where nothing else on the page shows the selection, else the whole drawing area.
    void InvalidateWhereTheSelectionChanged();
    int32_t DataObjectVariantSetting();
    int32_t DataObjectLayoutSetting();
    int CurveFitsFollowTheSelection();
    using PlainPolygonDeleter = viewerrecords::PlainPolygonDeleter;
    using DataObjectClickState = viewerrecords::DataObjectClickState;
    DataObjectClickState dataObjects;

    // The view history: the magnifier pushes the view it leaves; Home steps back (with
    // RezoomRequested, forward). A view is the magnification item, both scroll offsets and
    // both scroll-bar values; window.zoomBlocks[0] is the back stack, [1] the forward one.
    void HomeTheViewer();
    void ExecuteMagifierOperation(Rect* r);
    void TheCurrentView(BlockOfLong* view);
    void PushTheView(int forward, const BlockOfLong& view);
    int PopTheView(int forward, BlockOfLong* view);
    void RestoreTheView(const BlockOfLong& view);
    // The marker controls show a marker, size or colour: markers and sizes below -9999 and a
    // null colour leave their control alone; nothing changes for chart type 110.
    void SetMarkerControlProperties(int marker, int size, RGBColor* colour);
    void SetObjectMarkerControl(int marker);
    void SetObjectMarkerSizeControl(int size);
    void SetObjectMarkerColorControl(RGBColor* colour);
    // Tool 3 selected for palette messages that act on page objects.
    void SetTheViewerIntoGraphicObjectSelectionMode();
    // Hides or shows the header; the drawing area then starts at 2 or at 62.
    void ClickedInToolbarButton() override;
    // The axis record a title typed into the active chart belongs to: the chart's template's,
    // else a clone given to a new template of the chart. Null when there is none; a clone
    // that cannot be kept in a template is freed.
    AxisProperty* GetAxisPropertyRelevantToThisTitle();

    // ---- the variable and option palettes

    // ---- chart families: the screen entry procedures (one per chart, in each family's
    // charts/<family> folder). Each logs its tag without a viewer.
    // scatter (15)
    void DeleteMosaicCellInfo(void* cell);
    static void NewBinaryScatterEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewMatrixScatterEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewMatrixMosaicEntry(int16_t, int16_t, GDHandle, SRefCon);
    // The X-Y scatter's screen and print drawers and the core that the matrix scatter's
    // cells share. The core answers 1 when it ran (or stopped after the axes), 0 when a
    // clip region or its group table could not be made.
    void NewBinaryScatter(int16_t depth, int16_t flags, GDHandle device, int type, long unused);
    void NewBinaryScatterPrintOrPict();
    int DrawTheBinaryScatter(GraphicsPort* port, double xMin, double xMax, double yMin, double yMax, double xStep,
                             double yStep, const char* fontName, BXFontStyle style, int textSize,
                             ObjectParameters** objects, double** arrays, int32_t* arrayIndex, char** names,
                             int drawingMode, ShortXYVectorWithDataPointer* hitList, long count,
                             DefinedDataArrays* data, int recordAxisRectangles);
    // The bubble matrix's print drawer and its core (thin calls of its family's,
    // charts/scatter/ScatterCharts.h, which exports, benchmarks and tests call here).
    void NewBubbleMatrixPrintOrPict();
    void DrawTheBubbleMatrixDiagram(double** values, double**, long variableCount, long objectCount,
                                    char** objectNames, ObjectParameters** objects, int32_t* arrayIndex,
                                    DefinedDataArrays* data, DefinedDataArrays*, int axisMode, double xMin,
                                    double yMin, double xMax, double yMax, GraphicsPort* port,
                                    ShortXYVectorWithDataPointer* hitList, Rect* colourBarRect);
    // Where a group legend goes: the legend rectangle (and its drawn flag), the local-marker
    // list (0: the first, kept by EnsureThatTheLocalMarkerListIsLongEnaugh; 1: the second, by
    // ...Enaugh2) and the order maps of the two legend kinds. itemHeight >= 0 names the
    // legend item height each kind writes (the data-source legend always the first).
    struct GroupLegendPlace {
        int legend = 0;
        int markerList = 0;
        int groupOrder = kOrderMapGlobalMarkers;
        int sourceOrder = kOrderMapGeneral;
        int itemHeight = -1;
    };
    // The X-Y scatter's group legend at the chart's legend rectangle, drawn through a copy
    // of the port: the local-marker groups of `unique` when localMarkers is 1, else the data
    // sources; 1 when a legend was drawn (the legend-drawn flag then set). A place moves it
    // to another legend rectangle, marker list and order maps.
    int DrawTheGroupLegendOfTheScatter(GraphicsPort* port, ObjectParameters** unique, long uniqueCount,
                                       int largestMarker, int localMarkers, const GroupLegendPlace* place = nullptr);
    // The matrix scatter: a grid of X-Y scatter cells over the X list (columns) and the Y
    // list (rows), drawn on screen and for print, pictures and PDF.
    void NewMatrixScatter(int16_t depth, int16_t flags, GDHandle device, int type, long unused);
    void NewMatrixScatterPrintOrPict();
    // 1 drawn; 0 cells too small or no memory; -1 no X or no Y variable with data.
    int DrawTheMatrixScatter(GraphicsPort* port, const char* fontName, BXFontStyle style, int textSize, long objects,
                             DefinedDataArrays* data, long xCount, long yCount, long* variables);
    void DrawTheBinaryScatterGrapInMatrix(longRect cell, int firstColumn, int firstRow, int lastColumn, int lastRow,
                                          double xMin, double xMax, double xStep, double yMin, double yMax,
                                          double yStep, long xVariable, long yVariable, int axesPass,
                                          double xDataMin, double xDataMax, double yDataMin, double yDataMax,
                                          double xPositiveMin, double yPositiveMin);
    void CreateRecordsOfTheseAxesIfTheyAreNotAlreadyThere(long xVariable, long yVariable, int firstColumn,
                                                          int lastColumn, int lastRow, int firstRow,
                                                          AxisPropertyItem* lowerX, AxisPropertyItem* upperX,
                                                          AxisPropertyItem* leftY, AxisPropertyItem* rightY,
                                                          AxisPropertyItem** madeLeft, AxisPropertyItem** madeRight,
                                                          AxisPropertyItem** madeLower, AxisPropertyItem** madeUpper);
    void BeSureTheActualValuesAreRecorded(long xVariable, long yVariable, int firstColumn, int lastColumn, int lastRow,
                                          int firstRow, double xDataMin, double xDataMax, double yDataMin,
                                          double yDataMax, double xPositiveMin, double yPositiveMin);
    void AlignAllDrawnTitlesForMatrixScatter(GraphicsPort* port, DefinedDataArrays* data, long xCount, long yCount,
                                             long* variables, long xWithData, long yWithData, double* xMinima,
                                             double* yMinima);
    using MatrixScatterDrawing = viewerrecords::MatrixScatterDrawing;
    MatrixScatterDrawing matrixDrawing;
    // The mosaic and parquet matrix (chart 94): one cell of tiles per pair of an X and a Y
    // variable (lists 0 and 1), its colour legend, the drag selection over tiles and the
    // tile records (MosaicCellInfo, charts/scatter/MosaicCellInfo.h) that the cell
    // information window shows. Rectangles are long rectangles in device pixels.
    void NewMatrixMosaic(int16_t depth, int16_t flags, GDHandle device, int type, long unused);
    void NewMatrixMosaicPrintOrPict();
    int DrawTheMosaicCharts(long* xList, long nX, long* yList, long nY);
    void DrawTheMosaicChart(longRect cell, int firstColumn, int firstRow, int lastColumn, int lastRow, long xVariable,
                            long yVariable, int* hit);
    void CalculateMinMaxForObservedOrExpectedMosaicService(long xVariable, long yVariable);
    double GetSelectionProportions(const int32_t* objects, long count, int32_t* selected);
    void SetSelectionsForMosaicCell(GraphicsPort* port, double left, double bottom, double right, double top,
                                    const int32_t* objects, long count);
    void* CreateCellInfoForMosaic(GraphicsPort* port, double left, double bottom, double right, double top,
                                  const char* xName, const char* yName, const char* xCategory, const char* yCategory,
                                  double observed, double expected, int32_t selected);
    int ServiceIfNecessaryTheMosaicChart(Point point);
    void DrawTheMosaicLegend();
    // Records a mosaic cell side (1 lower X, 2 upper X, 3 left Y, 4 right Y) as a click target.
    void BuildMosaicAxisHotRect(GraphicsPort* port, int side);
    using MosaicDrawingState = viewerrecords::MosaicDrawingState;
    MosaicDrawingState mosaic;
    // line (16)
    // The line legend's entry count of the last drawing of the spider chart (one per row),
    // for the legend hits.
    int32_t lineLegendEntryCount = 0;
    // The line family (charts/line/LineCharts.h) draws over its chart context; the viewer keeps
    // the list and data checks its legend clicks read (thin calls of the family's).
    // Picked variables into a pair list: first members, then their partners (the variable
    // after each pick, or before it with swap). The old array is freed; the caller frees the
    // new one. Null and 0 without memory; nothing changes for a null or empty list.
    void ReProcessVlistWhichWeMustDisposeForPairedDiagram(long** list, long* count, int swap);
    // 1 when each of the 2 x pairs arrays holds a defined value.
    int OkDataForPairedCharts(DefinedDataArrays* arrays, long pairs);
    // Picked variables into runs of 3 (high-low) or 4 (range) consecutive variables, written
    // block-major (member b of every series in block b); a pick inside an earlier pick's run
    // starts none. The old array is freed; null and 0 without memory.
    void ReProcessVlistWhichWeMustDisposeForXYHighLowDiagram(long** list, long* count, int);
    void ReProcessVlistWhichWeMustDisposeForXYRangeDiagram(long** list, long* count, int);
    // 1 when every variable of every group of 3 (4) has data.
    int OkDataForHighlowDFPCharts(DefinedDataArrays* arrays, long groups, int fourPerGroup);
    // distribution (23)
    static void NewDrawUnivariateDistributionVertEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewDrawUnivariateDistributionHoriEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewBoxWhiskerEtcEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewDrawUnivariateCategoryDistributionHoriEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewDrawUnivariateCategoryDistributionVertEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewProbabilityChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewBoxWhiskerByGroupEtcEntry(int16_t, int16_t, GDHandle, SRefCon);
    // The histogram of a matrix scatter's diagonal cell.
    void GraViewDrawUnivariateHistogramForMatrixScatter(double xMin, double yMin, double xMax, double yMax,
                                                        double* values, ObjectParameters** objects, long count,
                                                        long bins, RGBColor* fill, PatternMod* pattern,
                                                        RGBColor* frame, RGBColor* curve, longRect* cell,
                                                        WindowRef window, double deviation, double mean,
                                                        GraphicsPort* port, int, int, int normalCurve,
                                                        int cumulativeCurve);
    // The histogram charts' screen drawers and the core they share (value axis upright for
    // chart 11, across for chart 12); values2 null draws a histogram, else a bihistogram.
    void NewDrawUnivariateDistributionVert(int16_t depth, int16_t flags, GDHandle device, int type, long unused);
    void NewDrawUnivariateDistributionHori(int16_t depth, int16_t flags, GDHandle device, int type, long unused);
    void GraViewDrawUnivariateHistogramVerticalNew(long* variables, double* values, double* values2, long count,
                                                   long binCount, RGBColor* fill, PatternMod* pattern,
                                                   RGBColor* line, RGBColor* curve, longRect* unused,
                                                   WindowRef window, double sd1, double mean1, double sd2,
                                                   double mean2, const char* valueTitle, const char* countTitle,
                                                   GraphicsPort* port, int kind, int curvePen, int showNormal,
                                                   int showCumulativeCurve, int showCumulativePoints,
                                                   ObjectParameters** objects, int32_t* definedIndex, char** names);
    void GraViewDrawUnivariateHistogramHorizontalNew(long* variables, double* values, double* values2, long count,
                                                     long binCount, RGBColor* fill, PatternMod* pattern,
                                                     RGBColor* line, RGBColor* curve, longRect* unused,
                                                     WindowRef window, double sd1, double mean1, double sd2,
                                                     double mean2, const char* valueTitle, const char* countTitle,
                                                     GraphicsPort* port, int kind, int curvePen, int showNormal,
                                                     int showCumulativeCurve, int showCumulativePoints,
                                                     ObjectParameters** objects, int32_t* definedIndex,
                                                     char** names);
    // The box-and-whisker chart 41: its screen drawer, and the core that draws its columns
    // in the form "Type:" chooses (1 when drawn, 0 when its scratch list could not be made;
    // objectRows gives each object's data-view row for the hit list).
    void NewBoxWhiskerEtc(int16_t depth, int16_t flags, GDHandle device, int type, long unused);
    int DrawTheBoxWhiskerEtc(GraphicsPort* port, double xMin, double xMax, double yMin, double yMax, double xStep,
                             double yStep, const char* font, BXFontStyle style, int size, AxisProperty* axes,
                             ObjectParameters** objects, double** values, int32_t* objectRows, char** objectNames,
                             int axisMode, ShortXYVectorWithDataPointer* hits, long objectCount,
                             DefinedDataArrays* arrays, long* variableIds);
    // The box-and-whisker chart 84 by the groups of a grouping variable: its screen drawer,
    // and the grouped core that draws the split columns (1 when drawn, 0 when the arrays
    // have no group or memory runs out); singleVariable is 1 for at most one selected variable;
    // lineForm, the category line's places on X: 0 each cell, 1 each category, 2 each group.
    void NewBoxWhiskerByGroupEtc(int16_t depth, int16_t flags, GDHandle device, int type, long unused);
    int DrawTheBoxWhiskerByGroupEtc(GraphicsPort* port, double xMin, double xMax, double yMin, double yMax,
                                    double xStep, double yStep, const char* font, BXFontStyle style, int size,
                                    AxisProperty* axes, ObjectParameters** objects, double** values,
                                    int32_t* objectRows, char** objectNames, int axisMode,
                                    ShortXYVectorWithDataPointer* hits, long objectCount,
                                    DefinedDataArrays* splitArrays, long* variableIds, int singleVariable,
                                    long variableCount, int lineForm);
    // The normal probability chart 83 and its by-group variant (no chart type reaches it; it
    // draws without statistics or theoretical line, its series tables as they stand).
    // values: count arrays of n values; form 1 cumulative percent, 2 probability.
    void NewProbabilityChart(int16_t depth, int16_t flags, GDHandle device, int type, long unused);
    void GraViewDrawNewProbabilityChart(double** values, int32_t n, int32_t count, double* sds, double* means,
                                        double* minima, double* maxima, RGBColor* endColour, WindowRef window,
                                        const char* title, const char* percentTitle, GraphicsPort* port, int form,
                                        ObjectParameters** objects, int32_t* objectNumbers, char** names);
    static void NewProbabilityChartByGroupEntry(int16_t, int16_t, GDHandle, SRefCon);
    void NewProbabilityChartByGroup(int16_t depth, int16_t flags, GDHandle device, int type, long unused);
    void NewProbabilityChartByGroupPrintOrPict();
    void GraViewDrawNewProbabilityChartByGroup(double** values, int32_t n, int32_t count, RGBColor* endColour,
                                               WindowRef window, const char* title, const char* percentTitle,
                                               GraphicsPort* port, int form, ObjectParameters** objects,
                                               int32_t* objectNumbers, char** names);
    void DrawTheProbabilityChartCore(double** values, int32_t n, int32_t count, double* sds, double* means,
                                     double* minima, double* maxima, RGBColor* endColour, WindowRef window,
                                     const char* title, const char* percentTitle, GraphicsPort* port, int form,
                                     ObjectParameters** objects, int32_t* objectNumbers, char** names,
                                     bool byGroup);
    using CategoryHistogramCall = viewerrecords::CategoryHistogramCall;
    void NewDrawUnivariateCategoryDistributionVert(int16_t depth, int16_t flags, GDHandle device, int type, long unused);
    void NewDrawUnivariateCategoryDistributionHori(int16_t depth, int16_t flags, GDHandle device, int type, long unused);
    void GraViewDrawUnivariateCategoryHistogramVertical(const CategoryHistogramCall& call);
    void GraViewDrawUnivariateCategoryHistogramHorizontal(const CategoryHistogramCall& call);
    void DrawTheCategoryHistogramCore(const CategoryHistogramCall& call);
    // The categorical pie variant (no chart type reaches it): on screen a pie of the counts
    // in first-occurrence order, in print the bars without axes.
    static void NewDrawUnivariateCategoryDistributionPieShapeEntry(int16_t, int16_t, GDHandle, SRefCon);
    void NewDrawUnivariateCategoryDistributionPieShape(int16_t depth, int16_t flags, GDHandle device, int type,
                                                       long unused);
    void NewUnivariateCategoryDistributionPieShapePrintOrPict();
    void GraViewDrawUnivariateCategoryPie(const CategoryHistogramCall& call);
    // Serves a pending request for the count table (CategoryRecord rows, the caller's);
    // resets the request.
    void BuildIfRequiredTheTableForCategoricalHist(VoidPointerStack* categories);
    // The number of groups of chart 84's last screen drawing as the active chart.
    int32_t boxByGroupCategories = 0;
    // Serves a pending request for a histogram's bin table: the rows (HistogramBinRecord,
    // attached pointers 0 and 1 the variables' names) become a result table queued for the
    // page; the rows stay the caller's. Resets the request.
    void BuildIfRequiredTheTableForUnivariateHist(VoidPointerStack* bins);
    // the family's drawers for print and pictures
    void NewUnivariateDistributionVertPrintOrPict();
    void NewUnivariateDistributionHoriPrintOrPict();
    void NewBoxWhiskerEtcPrintOrPict();
    void NewUnivariateCategoryDistributionHoriPrintOrPict();
    void NewUnivariateCategoryDistributionVertPrintOrPict();
    void NewProbabilityChartPrintOrPict();
    void NewBoxWhiskerByGroupEtcPrintOrPict();
    // The family's page-print wrappers (nothing calls them: printing reaches the drawers
    // through the print table): the print-mode flag set, the page's objects below the
    // chart, the chart's drawer for print, the flag cleared, the objects above the chart.
    // The arguments are not read.
    void PrintPageDistributionVertical(PMRect pageRect, unsigned long page);
    void PrintPageDistributionHorizontal(PMRect pageRect, unsigned long page);
    void PrintPageBoxWhiskerEtc(PMRect pageRect, unsigned long page);
    void PrintPageCategoryDistributionHorizontal(PMRect pageRect, unsigned long page);
    void PrintPageCategoryDistributionVertical(PMRect pageRect, unsigned long page);
    void PrintPageNewProbabilityChart(PMRect pageRect, unsigned long page);
    void PrintPageBoxWhiskerByGroupEtc(PMRect pageRect, unsigned long page);
    void PrintPageNewProbabilityChartByGroup(PMRect pageRect, unsigned long page);
    void PrintPageCategoryDistributionPieBye();
    // The page's graphic objects over the page area: with the print-mode flag set those
    // below the first chart anchor, with it clear those above it.
    void DrawRemainingPlotObjectsForPrintOrPict();
    // The print-mode flag: set by a page-print wrapper around the first half of its page,
    // while the objects below the chart are drawn.
    int32_t drawingObjectsBelowChart = 0;
    // pie (24)
    // the family's drawers for print and pictures
    // The pie, triangle-pie and square-pie grids (13, 101, 102) are drawn by their family
    // over its chart context (charts/pie/PieGridCharts.h).
    // The chart's pie-axis record copied into pieAxisForTheme with the colour theme's pie
    // outline (slot 20) when the theme sets one; the pies draw with the copy.
    void CreatePieAxisPatchedForColorTheme();
    // The legend swatch outline of a pie: the legend item outline colour when unicolor is 0,
    // else the copy's outline colour (the theme's pie outline when the theme sets one).
    RGBColor* GetPointerToLegendItemOutlineColorForPieObject(int unicolorOutline);
    PieAxisLineAndFontProperty pieAxisForTheme{};
    // The glyphs at X-Y positions (14, 112, 113, 117) are drawn by their family over its
    // chart context (charts/pie/XYGlyphCharts.h).
    // The spider chart (32): one axis per variable of list 0, one figure per object in the
    // type "Type:" picks; its screen drawer and the page-print wrapper that nothing calls.
    // The multiple column, bar and area charts (75 horizontal, 79 vertical): one band per
    // variable of list 0 over the categories; their screen drawers and the page-print
    // wrappers that nothing calls.
    // The bubble charts (7, and the older drawing no chart type selects) are drawn by their
    // family over its chart context (charts/pie/BubbleChart.h).
    // contour (26)
    // The palette entry (0 to 255) of a value: by the chart's ranges legend (kind 4 or -4)
    // the centre entry of its range, else a clamped ramp from minimum to maximum.
    int GetIndexForColorPallete(double value, double minimum, double maximum);
    // The same entry of the palette made the port's foreground colour.
    void SetRGBColorBinnedOrNotWithPalette(RGBColor* palette, double value, double minimum, double maximum,
                                           GraphicsPort* port);
    // A contour label's number text tidied in place (notation 0 fixed, 1 "E" form, 2 or more
    // the power-of-ten form with a raised exponent); the buffer has room for eight more
    // characters than the text.
    void PolishLabelnumbersAccordingToContourLabelSetting(int notation, int decimals, int removeGrouping,
                                                          int dropUnitMantissa, int leadingZero, char* text);
    static void NewTernaryScatterEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewDrawMatrixWithColorPaletteEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewTernaryContourEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void XYTriThreedSurfaceNewModelEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewGridderDiagramEntry(int16_t, int16_t, GDHandle, SRefCon);
    // The X-Y-Z contour chart (15) is drawn by its family over its chart context
    // (charts/contour/XYZContourChart.h).
    // Contouring by gridding (91): scattered X, Y, Z gridded by inverse distance or counted
    // per cell; its screen drawer, page-print wrapper, body and the two grid builders (nx
    // malloc'ed columns of ny values, null without memory).
    void NewGridderDiagram(int16_t depth, int16_t flags, GDHandle device, int type, long unused);
    void PrintPageGridderDiagram(PMRect pageRect, unsigned long page);
    int DrawTheGridderDiagram(GraphicsPort* port, double xMin, double xMax, double yMin, double yMax, double xStep,
                              double yStep, const char* font, BXFontStyle style, int size, AxisProperty* axes,
                              ObjectParameters** objects, double** arrays, int32_t* objectIndex, char** names,
                              int useAxes, ShortXYVectorWithDataPointer* hits, long count, DefinedDataArrays* data);
    double** CreateMatrixForSimpleGridder(double* x, double* y, double* z, long n, long nx, long ny, long maxPoints,
                                          int selection, double radius, int weight, double x0, double y0, double dx,
                                          double dy);
    double** CreateFrequencyMatrixForSimpleGridder(double* x, double* y, double* z, long n, long nx, long ny, double x0,
                                                   double y0, double dx, double dy);
    // The colour-palette matrix (16, 139): the selected variables as matrix columns on the
    // worksheet's grid coordinates, in colour cells and contour lines; its screen drawer,
    // page-print wrapper and the empty older drawer nothing calls.
    void NewDrawMatrixWithColorPaletteDFP(int16_t depth, int16_t flags, GDHandle device, int type, long unused);
    void PrintPageContourMatrix(PMRect pageRect, unsigned long page);
    void NewDrawMatrixWithColorPalette(int16_t depth, int16_t flags, GDHandle device, int type, long unused);
    // The polygons of tool list 0 that reach the world rectangle: mode 1 clips the Quartz
    // drawing to their union (one saved graphics state; 1 when clipped), 2 outlines them,
    // 3 outlines them with a shadow (both 0).
    int PlotPolygonsAndCreateClippingRegion(double xmin, double ymin, double xmax, double ymax, GraphicsPort* port,
                                            int mode);
    // The ternary scatter (4) and ternary contour (17) charts: their screen drawers and the
    // page-print wrappers that nothing calls; and the world of a port that keeps a square
    // world box square in the chart's pane of any shape.
    void NewTernaryScatter(int16_t depth, int16_t flags, GDHandle device, int type, long unused);
    void PrintPageTernaryScatter(PMRect pageRect, unsigned long page);
    void NewTernaryContour(int16_t depth, int16_t flags, GDHandle device, int type, long unused);
    void PrintPageContourTernary(PMRect pageRect, unsigned long page);
    void SetWorldForTernaryDiagram(GraphicsPort* port, double xMin, double yMin, double xMax, double yMax);
    // The Voronoi chart (82) is drawn by its family over its chart context
    // (charts/contour/VoronoiChart.h).
    // The X-Y density chart (76), which no chart-type switch reaches: its entry, drawers,
    // page-print wrapper and the counting circles' transparency of its "CCT:" items.
    static void DrawXYDensityEntry(int16_t, int16_t, GDHandle, SRefCon);
    void DrawXYDensity(int16_t depth, int16_t flags, GDHandle device, int type, long unused);
    void DrawXYDensityPrintOrPict();
    void PrintPageXYDensity(PMRect pageRect, unsigned long page);
    double GetTransparencyFromDensityChartsPopop(int item);
    // The OpenGL X-Y-Z surface chart (43): its screen drawer, the page-print wrapper that
    // nothing calls, and the renderer of its triangulated sets into the current context
    // (the image copied into the port, then the labels, highlights and colour legend drawn
    // over it; no port for a live redraw on a window context).
    void XYTriThreedSurfaceNewModel(int16_t depth, int16_t flags, GDHandle device, int type, long unused);
    void XYTriPrintPageContour3D(PMRect pageRect, unsigned long page);
    void XYTriDrawTheThreedSurfaceMatrixNewUsingTheDefinedPipelineList(DefinedDataArrays** sets, long count,
                                                                      GraphicsPort* port, double xmin, double xmax,
                                                                      double ymin, double ymax, double zmin,
                                                                      double zmax, double cmin, double cmax,
                                                                      int colourBy);
    // A triangle's contour lines in the current OpenGL colour and width: each level lifted
    // by the offset above the triangle (OpenGL x and z the across coordinates, y the
    // height), or the crossings of a second value at one height (lifted by 0.005).
    void ContourTriangle(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                         double z3, double* levels, int n, double offset);
    void ContourTriangleZonZPlane(double x1, double y1, double c1, double x2, double y2, double c2, double x3,
                                  double y3, double c3, double* levels, int n, double height);
    // opengl3d (27)
    // The viewer's one OpenGL context. State 0 none, 1 a window context (kept between live
    // redraws), 2 an offscreen context (built fresh for every drawing and deleted at its
    // end). The offscreen world is the 32-bit image the offscreen drawing is read into; a
    // pane of 2048 pixels or more a side renders reduced by the two factors and is stretched
    // back by the copy.
    enum BXContext : int { kBXWindowContext = 1, kBXOffscreenContext = 2 };
    using OpenGLContextState = viewerrecords::OpenGLContextState;
    OpenGLContextState openGL;
    int CheckIfWeNeedToInitializeContext(int kind, longRect* clip);
    int AttachNewOffscreenPortToContext(long* left, long* top, long* right, long* bottom);
    void CopyOffscreenWorldIntoPortAndKillContextAndOffScreen(longRect* pane, GraphicsPort* port);
    int DeleteBXContext();
    int ReturnZeroReportAGLError(int tag);
    // A scene point through the current context's matrices and viewport to port pixels:
    // x = trunc(fx * horizontal factor) + pane left + horizontal offset, y = pane bottom +
    // vertical offset - trunc(fy * vertical factor). false when the point is clipped (no
    // position). The feedback form asks OpenGL; the twin applies the matrices read back
    // from OpenGL in double precision with the same clip test.
    bool ProjectThreeDPointIntoPort(double x, double y, double z, const longRect* pane, int32_t* px, int32_t* py);
    bool ProjectThreeDPointIntoPortOnCPU(double x, double y, double z, const longRect* pane, int32_t* px,
                                         int32_t* py);
    // Recording of projected pen commands and their replay as vector drawing.
    void ThreeDPen(int command, double x, double y, double z, double v, longRect* pane, XYZV_Code_FloatStack* stack);
    void RenderStacked3d2dDrawing(GraphicsPort* port, XYZV_Code_FloatStack* stack);
    // The view state the three-dimensional charts share, kept in the chart's first six
    // real settings (see ThreeDViewSetting).
    double GetThreeDViewValue(int which) const;
    void SetThreeDViewValue(int which, double value);
    static void ThreedSpinWallsEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void ThreedSpinStandEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void ThreedHistogramStandEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void ThreedSurfaceNewModelEntry(int16_t, int16_t, GDHandle, SRefCon);
    void ThreedSpinWalls(int16_t depth, int16_t flags, GDHandle device, int drawingType, long);
    void ThreedSpinStand(int16_t depth, int16_t flags, GDHandle device, int drawingType, long);
    void ThreedHistogramStand(int16_t depth, int16_t flags, GDHandle device, int drawingType, long);
    void ThreedSurfaceNewModel(int16_t depth, int16_t flags, GDHandle device, int drawingType, long);
    // the cores
    void DrawTheThreedSpinWalls(GraphicsPort* port);
    void DrawTheThreedSpinStand(GraphicsPort* port);
    void DrawTheThreedHistogramStandNew(GraphicsPort* port);
    void DrawTheThreedSurfaceMatrixNewUsingTheDefinedPipeline(DefinedDataArrays* data, GraphicsPort* port);
    // The surface matrix chart's renderer into the current context (no port: a live frame).
    void ThreeDMATRIXNewUsingTheDefinedPipeline(DefinedDataArrays* arrays, GraphicsPort* port);
    // the family's drawers for print and pictures
    void ThreedSpinWallsPrintOrPict();
    void The3DSpinningScatterPrintOrPict();
    void Histogram3DPrintOrPict();
    void Contour3DPrintOrPict();
    // The 3-D axis mapping of the scatter chart with walls (charts/opengl3d/ThreeDAxisMapping.h
    // holds the process-wide logarithmic axis record). The wall data range: X min, X max,
    // Y min, Y max, Z min, Z max of the current chart's data, undefined until it records
    // them; the 3-D axis dialog reads it. The inverse-honour flags, in scene order x (data
    // X), y (data Z), z (data Y): a set flag lets glTarnoVertex3d mirror a reversed axis.
    double wallDataRange[6] = {UNDEFINED_VALUE, UNDEFINED_VALUE, UNDEFINED_VALUE,
                               UNDEFINED_VALUE, UNDEFINED_VALUE, UNDEFINED_VALUE};
    int32_t inverseHonour[3] = {0, 0, 0};
    // Set by the scatter chart with walls when its fixed axis ranges removed rows.
    int32_t threeDDataClipped = 0;
    void GetActualMinMaxValuesForThreeDSpinWall(double* xMin, double* xMax, double* yMin, double* yMax,
                                                double* zMin, double* zMax) override;
    int Set3DGraphicsPortInLogarithmicModeForX(int on, double minimum, double maximum);
    int Set3DGraphicsPortInLogarithmicModeForY(int on, double minimum, double maximum);
    int Set3DGraphicsPortInLogarithmicModeForZ(int on, double minimum, double maximum);
    void ApplyLogDistortionIfRequiredX(double* c);
    void ApplyLogDistortionIfRequiredY(double* c);
    void ApplyLogDistortionIfRequiredZ(double* c);
    void ApplyLogDistortionIfRequired(double* x, double* y, double* z);
    // A scene point (data X, Z, Y) distorted and mirrored as glTarnoVertex3d emits it.
    void ThreeDWallsScenePoint(double* x, double* y, double* z);
    void glTarnoVertex3d(double x, double y, double z);
    // Entries 3 to 5 of variables: the "_2" (or, inverse, "_1") partners of entries 0 to 2;
    // 1 and *count 6 when all three were found.
    int FillInX2Y2AndZ2IndicesIfPossible(long* variables, long* count);
    int FillInX2Y2AndZ2IndicesIfPossible_Inverse(long* variables, long* count);
    // The palette's live slider report: the OpenGL charts redrawn into the window context,
    // the control chart's "K Sigma" tail probabilities.
    void ImmediateActionSliderValueChanged(int slider, double value) override;
    // the family's drawers for print and pictures
    void NewTernaryScatterPrintOrPict();
    void NewMatrixWithColorPalettePrintOrPict();
    void NewContourTernaryPrintOrPict();
    void XYTriContour3DPrintOrPict();
    void NewGridderDiagramPrintOrPict();
    // The double-axis charts (35 to 38, 52, 53, 56, 57) are drawn by their family over its
    // chart context (charts/double_axis/DoubleAxisCharts.h).
    // The stacked column, bar and area charts (8, 9, 105 to 108) with their datum and floating
    // layouts are drawn by their family over its chart context (charts/stacked/StackedCharts.h).
    // category_line (36): the category line and scatter series (97 to 100) and the value
    // histograms (2, 3) are drawn by their family over its chart context
    // (charts/category_line/CategoryLineCharts.h, ValueHistograms.h) and the double-axis
    // category charts (118, 119) too (DoubleAxisCategoryLineCharts.h).
    // business (37): the parallel-axis charts (128 and its band and similarity versions) and the
    // waterfalls (133, 140, 144) are drawn by their family over its chart context
    // (charts/business/MultiLineCharts.h, WaterfallCharts.h).
    // The multi-line chart's last drawing: the objects drawn and the distinct marker looks
    // (the latter while the legend is on).
    long multiLineObjectCount = 0;
    long multiLineGroupCount = 0;
    // The 3-D pie (120), donut and categorical pie are drawn by their family over its chart
    // context (charts/business/Pie3DChart.h).
    // The wind roses (122, 123, 142) are drawn by their family over its chart context
    // (charts/windrose/WindRoseCharts.h).
    // grouped, heatmap (38)
    // The frequency wind rose's legend entry count of its last screen drawing (its class
    // count, the calm class included), for the legend hits; kept through prints.
    int32_t windRoseLegendEntryCount = 0;
    static void NewDrawDotPlotEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewBoxWhiskerByDoupleSplitGroupEtcEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewMultiComparisonFreescale_Dot_CombinationChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void NewMultiComparisonIndependent_Dot_CombinationChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    static void New3_WAY_MeanBarChartEntry(int16_t, int16_t, GDHandle, SRefCon);
    // the family's drawers for print and pictures
    void NewDotPlotPrintOrPict();
    void NewBoxWhiskerByDoupleSplitGroupEtcPrintOrPict();
    void NewMultiComparisonFreescale_Dot_CombinationChartPrintOrPict();
    void NewMultiComparisonIndependent_Dot_CombinationChartPrintOrPict();
    void New3_WAY_MeanBarChartPrintOrPict();
    // the box chart by two split groups (135): its screen drawer
    void NewBoxWhiskerByDoupleSplitGroupEtc(int16_t depth, int16_t flags, GDHandle device, int type, long unused);
    // the dot plot (127): its screen drawer and its dots over n values (charts/grouped/DotColumns.h)
    void NewDrawDotPlot(int16_t depth, int16_t flags, GDHandle device, int type, long unused);
    void GraViewDrawDotPlotHorizontalNew(double* values, long n, double dataMin, double dataMax, char* xTitle,
                                         char* yTitle, GraphicsPort* port, WindowRef window,
                                         ObjectParameters** objects, int32_t* rows, char** names);
    // the dot chart of independent groups (143): its screen drawer, the dots of one slot
    // (added to dotSeriesHits, the list the chart made), and the value range it keeps
    // (minimum, maximum, step) while a typed range still fits the data
    void NewMultiComparisonIndependent_Dot_CombinationChart(int16_t depth, int16_t flags, GDHandle device, int type,
                                                           long unused);
    void GraViewDrawDotPlotVerticalInSeriesNew(double* values, long n, double lowest, double highest, double slotLeft,
                                               double slotRight, GraphicsPort* port, ObjectParameters** objects,
                                               int32_t* rows, char** names, int colouring, long nominalCount);
    // the parallel dot plot of repeated measures (137): its screen drawer
    void NewMultiComparisonFreescale_Dot_CombinationChart(int16_t depth, int16_t flags, GDHandle device, int type,
                                                         long unused);
    // the three-way mean bar chart (145): its screen drawer and its bars or dots, with the
    // dependent variables' indices for the legend (1)
    void New3_WAY_MeanBarChart(int16_t depth, int16_t flags, GDHandle device, int type, long unused);
    int DrawThe3WayMeanPlot(GraphicsPort* port, double xMin, double xMax, double yMin, double yMax, double xStep,
                            double yStep, char* font, BXFontStyle style, int size, AxisProperty* axes, int answer,
                            DefinedDataArraysFor3Way* arrays, long* dependents);
    ShortXYVectorWithDataPointer* dotSeriesHits = nullptr;
    // The loaded chart's remembered value range of the dot-combination charts: minimum,
    // maximum and step, in the chart's depot.
    double* DotCombinationRange() { return mirrors.depot.values + kDepotDotCombinationRange; }
    // The heat map, survival, statistics and control charts draw over their chart contexts
    // (charts/heatmap, charts/survival, charts/statcharts, charts/qc). The names of the
    // Kaplan-Meier chart's groups (a new array of new strings; null with count 0 when there is
    // no complete group), which its legend clicks read:
    char** CreateNameListForFullKaplanMeyer(long* count);
    // The control chart's settings when a missing stored value last beeped, so that it beeps
    // once per change of the settings, not at every redraw.
    uint64_t qualityControlBeepKey = 0;
    // structural (40): every chart of the family (the stereograms 21, 22, the rose 23, the
    // polar charts 42, 141, the vector charts 45, 46, the lineaments 47, the Fry diagram 86) is
    // drawn by the family over its chart context (charts/structural/*.h); what stays here are
    // the services the family's charts ask of the viewer.
    // The annotated compass circle of the polar displays (mode non-zero: compass, 0° at the
    // top and clockwise; zero: geometric), radius min at the centre and max on the unit
    // circle, rings and radius numbers every step; the calm form starts its rays at the
    // calm value's radius. The port is in its drawing bracket. They draw the family's circle
    // (charts/structural/PolarCircle.h) over the loaded chart's context.
    void DrawPolarCircleWithAnnotation(GraphicsPort* port, StructAxisProperty* axis, int mode, double min, double max,
                                       double step);
    void DrawPolarCircleWithAnnotationHonorCalmCenter(GraphicsPort* port, StructAxisProperty* axis, int mode,
                                                      double min, double max, double step, double calm);
    // The polar chart (42, 141) is drawn by its family over its chart context
    // (charts/structural/PolarChart.h).
    // The vector charts (45, 46) are drawn by their family over its chart context
    // (charts/structural/VectorCharts.h).
    // The Fry diagram (86) is drawn by its family over its chart context
    // (charts/structural/FryDiagram.h).
    // The world of a half-circle rose or lineament diagram with equal units in x and y (the
    // family's, charts/structural/RoseCharts.h, over the loaded chart).
    void SetWorldForHalfCircleRoseDiagram(GraphicsPort* port, double xmin, double ymin, double xmax, double ymax);
    // Serve a pending request for the structural summary table or the "Vector
    // Information" table from the drawing's text lines (the caller's): only a screen
    // drawing of the active chart queues it; the request is reset.
    void BuildIfRequiredTheTableForThisStructDia(SearchableBxNamedObjectList* texts);
    void BuildIfRequiredTheTableXYScatterVector(SearchableBxNamedObjectList* lines);
    // thematic (41): the shared world record of a thematic group from its loaded master
    void CalculateExtremalsFor_bxThematicPolygonChart(ThematicPaneTransFormAndDFPRect* entry);
    void CalculateExtremalsFor_bxThematicPolylineChart(ThematicPaneTransFormAndDFPRect* entry);
    void CalculateExtremalsFor_bxPointFrequencyInPolygonID(ThematicPaneTransFormAndDFPRect* entry);
    // the group frame from the loaded master, and the 1:1 widening of a map's frame
    void CalculateExtremalsFor_bxThematicMaster(ThematicPaneTransFormAndDFPRect* entry, long oneToOneBox,
                                                long bordersBox);
    void WidenThematicRangesToOneToOne(double* xMin, double* xMax, double* yMin, double* yMax, AxisProperty* axes);
    // polygon names, the measures per polygon and the selection of polygons and rows
    char** CreatePolygonNamelistFromPolygonXYLongList(long* pairs, long k);
    static void FillInNumberOfPointsByCat(char** rowTexts, ObjectParameters** rows, long n, char** names, double* out,
                                          long k);
    static void FillInNumberOfPointsPercentOfTotalByCat(char** rowTexts, ObjectParameters** rows, long n,
                                                        char** names, double* out, long k);
    static void FillInNumberOfSelectedPointsByCat(char** rowTexts, ObjectParameters** rows, long n, char** names,
                                                  double* out, long k);
    static void FillInNumberOfSelectedPointsPercentageByCat(char** rowTexts, ObjectParameters** rows, long n,
                                                            char** names, double* out, long k);
    static void FillInValuesByCat(char** rowTexts, double* rowValues, long n, char** names, double* out, long k,
                                  int statistic);
    static void FillInColorValuesByCat(char** rowTexts, ObjectParameters** rows, long n, char** names, RGBColor* out,
                                       long k, int statistic);
    static void FillInPolygonsObjectParameters(char** rowTexts, ObjectParameters** rows, int32_t* rowIndex, long n,
                                               char** names, ObjectParameters** outRows, long* outRowIndex, long k);
    // shift keeps the rows of untouched polygons; option takes the touched polygons' rows away
    static void SelectPointsAccordingToSelectedPolygons(char** rowTexts, ObjectParameters** rows, long n, char** names,
                                                        char* hitFlags, long k, int shift, int option);
    static void EnsureThePloSelectionListIsUnifiedTowardsAllPolygonsWithTheSameName(char** names, char* hitFlags,
                                                                                    int32_t* sortedIndex, long k);
    static void UnifyAllPolSelectionsStartingAtGivenIndexAndMoveIndexToLast(long* position, char** names,
                                                                            char* hitFlags, int32_t* sortedIndex,
                                                                            long k);
    static char* DoThematicMappingPolygonIntersectedEtcStuff(PlainPolygon* lasso, longRect* rectangle, double xMin,
                                                             double xMax, double yMin, double yMax,
                                                             DefinedDataArraysForPoly* polygons, long k,
                                                             GraphicsPort* port);
    // The polygon map (95), the polyline map (96), the points-in-polygon frequency map (103),
    // the sequence alignment diagram (104), the stratigraphic column diagram (19) and the two
    // older stratigraphic diagrams are drawn by their families over their chart context
    // (charts/thematic/). The stratigraphic designer reads the column definitions bound to
    // the view's variables by name (a new[] list of the numeric positions with one slot more
    // for the depth, or null; the caller frees it) and the diagram's width in units.
    long* BuildALongListWithIndexOfAllReferencedVariablesPlusOne(long* numericCount, long* textCount);
    double GetTheTotalNumberOfUnitsInStratigraphicDiagram();
    double** CreateSortedAndOverLapCorrectedVectorCouple(double** arrays, const int32_t* order, long valueIndex,
                                                         long depthIndex, long count, long* outCount);

    // ---- gas-geochemistry charts (basin/gascharts): the shared plot objects of the
    // application's list that belong to the loaded chart
    // 1 when a relevant object (of any type) is selected.
    int AreThereAnyRelevantAndSelectedNOTUSEDGlobalPlotObjects();
    // Every relevant selected object of type 0, 1 or 2 takes the colour.
    void SetColorForRelevantSelectedNOTUSEDGlobalPlotObjects(RGBColor* colour);
    // The objects of the depth variable as depth bands and lines with their captions
    // (charts 26 to 28), and the scatter's objects as lines and markers, each recording the
    // pixel frame it was drawn in.
    void PlotAdditionalNOTUSEDGlobalPlotObjects(GraphicsPort* port, AxisProperty* axes);
    void PlotAdditionalNOTUSEDScatterChartLinearTrend(GraphicsPort* port);
    // The scatter's two header boxes listing its mixing lines and its seals and barriers;
    // (x, y) is their default pixel place. The boxes' rectangles as last drawn (zero until
    // then): a non-zero left or top edge keeps a box there.
    void PlotAdditionalNOTUSEDScatterHeaders(GraphicsPort* port, long x, long y);
    longRect gasMixingLineHeaderBox{};
    longRect gasSealHeaderBox{};
    // The firm's signature in the lower right corner of the axes.
    void PlotNOTUSEDSignatureInLowerRightAxisCorner(GraphicsPort* port, AxisProperty* axes);
    // The six gas charts: the scatter with its plot objects (25), C1+C2 (26), 13C1 (27) and
    // C1 to C5 with 13C1 (28) against depth, 13C1 against the inverse carbon number (29) and
    // the combined template (30). Per chart its screen drawer, the drawing-loop entry (a null
    // viewer logs a tag and draws nothing), the print, picture and PDF drawer and the page
    // print between the page objects behind and in front of the chart.
    void NewNOTUSEDScatter(int16_t depth, int16_t flags, GDHandle device, int drawingType, long unused);
    static void NewNOTUSEDScatterEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
    void NewNOTUSEDScatterPrintOrPict();
    void PrintPageNOTUSEDScatter(PMRect pageRect, unsigned long page);
    void NewNOTUSEDC1plusC2vsDepth(int16_t depth, int16_t flags, GDHandle device, int drawingType, long unused);
    static void NewNOTUSEDC1plusC2vsDepthEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
    void NewNOTUSEDC1plusC2vsDepthPrintOrPict();
    void PrintPageNOTUSEDC1plusC2vsDepth(PMRect pageRect, unsigned long page);
    void NewNOTUSED13C1vsDepth(int16_t depth, int16_t flags, GDHandle device, int drawingType, long unused);
    static void NewNOTUSED13C1vsDepthEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
    void NewNOTUSED13C1vsDepthPrintOrPict();
    void PrintPageNOTUSED13C1vsDepth(PMRect pageRect, unsigned long page);
    void NewNOTUSEDC1ToC5And13C1vsDepth(int16_t depth, int16_t flags, GDHandle device, int drawingType, long unused);
    static void NewNOTUSEDC1ToC5And13C1vsDepthEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
    void NewNOTUSEDC1ToC5And13C1vsDepthPrintOrPict();
    void PrintPageNOTUSEDC1ToC5And13C1vsDepth(PMRect pageRect, unsigned long page);
    void NewNOTUSED13C1vs1OvercarbonNumber(int16_t depth, int16_t flags, GDHandle device, int drawingType, long unused);
    static void NewNOTUSED13C1vs1OvercarbonNumberEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
    void NewNOTUSED13C1vs1OvercarbonNumberPrintOrPict();
    void PrintPageNOTUSED13C1vs1OvercarbonNumber(PMRect pageRect, unsigned long page);
    void NewNOTUSEDCombinedTemplate(int16_t depth, int16_t flags, GDHandle device, int drawingType, long unused);
    static void NewNOTUSEDCombinedTemplateEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer);
    void NewNOTUSEDCombinedTemplatePrintOrPict();
    void PrintPageNOTUSEDCombinedTemplate(PMRect pageRect, unsigned long page);
    // The point charts' drawing routines: markers of X against Y with halos, labels and the
    // data-source legend; the scatter adds its pending object, signature, plot objects and
    // header boxes. Both answer 1.
    int DrawTheNOTUSEDScatter(GraphicsPort* port, double xmin, double xmax, double ymin, double ymax, double xstep,
                              double ystep, char* font, BXFontStyle style, int size, AxisProperty* axes,
                              ObjectParameters** objects, double** arrays, long* objectIndexes, char** names,
                              int axisResult, ShortXYVectorWithDataPointer* hitList, long count);
    int DrawTheNOTUSEDCombinedTemplate(GraphicsPort* port, double xmin, double xmax, double ymin, double ymax,
                                       double xstep, double ystep, char* font, BXFontStyle style, int size,
                                       AxisProperty* axes, ObjectParameters** objects, double** arrays,
                                       long* objectIndexes, char** names, int axisResult,
                                       ShortXYVectorWithDataPointer* hitList, long count);
    using GasPendingPlotObject = viewerrecords::GasPendingPlotObject;
    GasPendingPlotObject gasPending;
};

// The text of a marker-size step for the size button (out holds at least 16 bytes).
void GetSymbolSizeAsCStringPercentText(int step, char* out);
