#pragma once
// The viewer's interaction: the header's controls, pointer and key handling, selection, the
// Edit commands, menus and their commands, the active page, activation and closing; and what
// they start: the charts' drawer runs, the print dispatch, page pictures, export and Save.
#include "viewer/core/ViewerEditCommands.h"

#include <cstdint>
#include <functional>
#include <vector>

class ViewerInteraction : public ViewerEditCommands {
public:
    using ViewerEditCommands::ViewerEditCommands;

    // ---- the window as a whole: controls, header light, chart-type grid, Z-map palette,
    // zoom tools and title
    virtual void InvalidateScrollBars();
    virtual void InvalidatePlacard();
    virtual void InvalidateToolArea();
    virtual void CalcHorizScrollBarRect(Rect& rect);
    virtual void CalcVertScrollBarRect(Rect& rect);

    // The chart type of the selected button's remembered item into the loaded chart.
    void UpdateTheUniquePlotID();
    // The scratch palette with min(n, 255) colours sampled from the Z-map palette.
    RGBColor* GetPointerToViewersZmapColorPaletteManipulatedToN(long n);
    void CopyBackToViewersZmapColorPaletteManipulatedToN(long n);
    void Viewer_FillInContourColorFromZMap(double min, double max, double value, RGBColor* out);
    void GetNullToUnityRGBColorsFromViewersZmapColorPalette(double value, double min, double max, double* red,
                                                            double* green, double* blue);
    void SetWindowTitleForViewer(char* name);
    // The tool's place: h = 3, v = y(i) below the header.
    static int ToolButtonTop(int tool, int headerHeight);
    static void MyUserPaneFilterLightDrawProc(ControlRef light, short part);
    // The header's controls, help areas and the grid, in the constructor's order.
    int MakeTheControls();
    void FillTheChartTypeGrid();
    int PlaceTheControls();
    void MakeTheHelpAreas();
    void DisposeTheControls();
    // Marks a viewer that has no file yet (its title names no document).
    void SetProxyForViewerWithoutAssociatedFile();

    // ---- the active chart, chart creation and deletion. Indexes are
    // chart-list positions from 0.
    void MakeCurrentInactiveSelectedChartTheActiveChart();
    // The first chart whose frame contains the point, or -1.
    int WasALiveChartClicked(Point* where);
    // The last chart of a page is never deleted.
    void DeleteThisLiveChartWithAllItsBellsAndWhistles(long index);
    void SwapFirstAndSecondIfPossible();
    // The owner of the chart now loaded: the window keeps the chart's storage and lists.
    static void ReleaseTheOwnerOfTheLoadedChart(TheViewersSwapSpaceClass* owner);
    void RemoveTheAnchorOfADeletedChart(long index);

    // ---- the palette's reports and questions. The palette reaches the
    // viewer only through the application; the viewer changes the palette's controls
    // through the application's forwarding calls, which do nothing without a palette.
    void RebuildRatioStatesNew();
    void UpdateTheNamesOfSourceObjectsNew();

    // ---- selecting, locking and snapping charts; the chart palettes
    int SelectAllLiveChartsAndLegendsFromRect(Rect* area);
    void FillInBoundingRectForAllSelectedAndUnlockedObjects(Rect* bounds);
    static int IslongRectFrameEnclosedBylongRect(longRect* a, longRect* b);
    // The record of chart index and, when it is the active chart, the loaded chart; only
    // the loaded chart when the index has no record.
    template <typename Edit>
    void EditOneChart(long index, Edit edit);

    // ---- chart groups and thematic groups
    int AreAnyOfTheseChartsPartOfAGroup(long* indexes, long count);
    void JoinTheseLiveCharts(long* indexes, long count);
    void UnJoinTheseLiveCharts(long* indexes, long count);
    void RemoveThisLiveChartfromAnyGroup(uint64_t id);
    uint64_t GetUniqueIDForThisChart(long index, int* ok);
    long GetIndexForChartWithThisUniqueID(uint64_t id);
    void PurgeEmptyLiveChartGroups() {}
    int IsThisChartAThematicMaster(long index);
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

    // ---- pages. Indexes are positions in the list concerned.
    int SetActivePage(long index, int notify) override;
    // The header's page button: opens the page drawer on the viewer's right edge (made at the
    // first press, its rows refilled at each opening), or closes it.
    void ToggleThePagesDrawer();
    // The page drawer opened or closed: its button shows what a press will do.
    void YourDrawerStateHasChanged(int open) override;

    // ---- menu states, commands, activation and closing
    // The drawn-point list: the number of rows whose selection changed.
    long SetObjectSelectedFromRect(Rect* r, int shift, int option);
    long SetObjectSelectedFromRectUseRectVersion(Rect* r, int shift, int option);
    long SetObjectSelectedFromPlainPolygon(PlainPolygon* p, int shift, int option);
    long SetObjectSelectedFromPlainPolygonUseRectVersion(PlainPolygon* p, int shift, int option);
    // The viewer's own command ids: 1 when handled, 0 for an id it does not know.
    int HandleMenuSelection(short menu, short item, unsigned long command) override;
    int OKToCloseTheWindow() override;
    void DoViewerDuplicateAsVisPipeline();
    // A new viewer without a file over a new view of the window's sources; the failures
    // are logged and leave nothing behind.
    static void MakeAViewerOverTheSourcesOf(BaseWindow* window);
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
    void GrowTheWindow(Point where) override;
    // The chart frames (frame, then plot area) and the free objects' frames a live resize
    // outlines; null when the page has none.
    RectStack* MakeTheChartFrameStackForResize();
    RectStack* MakeTheObjectFrameStackForResize();
    void ONFIRSTACTIVATESYNCHALLCHARTSANDSETTOTHISID(int chartType);
    // A live demo step: kind 0 switches the viewer to the chart type of the parameter, as a
    // script does; other kinds do nothing. 1 when the switch was asked for.
    int ExecuteLiveDiagramDemoCommand(OperationMnemonics kind, long parameter) override;
    void LoadARequestedChartWithoutACell(int chartType);
    void SetUpTheLoadedChartFromARequest(const StatisticsRequest& request, int kind);
    void ReturnToTheChartBeforeTheRequest(long remembered);
    void ApplyTheStatisticsPresetOfTheHorizontalScatter();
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
    // Deactivation: every item of the viewer menu, the Arrange menu and their submenus off.
    void DisableTheViewerMenus();
    void DoViewerClearZoomSubsetFlagForAllObjects();
    int AreAnyObjectsInSelectionVarRange(Rect* r);
    int AreAnyObjectsInSelectionVarRangeRectVersion(Rect* r);
    long SetObjectsToZoomSubsetFromRect(Rect* r);
    long SetObjectZoomSelectSelectedFromPlainPolygon(PlainPolygon* p);
    void SetAllObjectsToZoomSubsetFromRect();
    void DoViewerResetAllLabelOffset();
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
    // ---- the page picture pass: the active page (whole, or a rectangle given in screen
    // page pixels) rendered at a resolution as PDF data, a picture or an image. The pass
    // takes every pane, legend and object rectangle with its precise twin before the scale
    // change and puts them back exactly after it, and never touches the undo store, so any
    // number of copies and exports leaves the page as it was and Undo still works.
    // Taking the page's rectangles also stops the objects' change reports until they are
    // put back, so that output moves never reach the undo store.
    void TakeThePageGeometry(PageGeometrySnapshot* snapshot);
    // A new snapshot of the page's rectangles (null without memory), and putting one back,
    // which frees it.
    PageGeometrySnapshot* TakeANewPageGeometry();

    // ---- viewer interaction
    void AlertTheRefusedClipping();
    int FillInLineColorsIfUserHasOverwriddenWithColorProfile(RGBColor* colours, long count) override;
    void LoadTheDefaultLiveChartSizeProperties(void* dialog) override;
    void LoadTheSubscripEtcProperties(void* dialog) override;
    // text gets at most 256 bytes.
    void GetTheSubscripEtcProperties(double* a, double* b, double* c, double* d, char* text) override;
    void GetViewerDefaultLiveChartProps(double* a, double* b, double* c, double* d, int* e) override;
    void PrintPageNoSelectedDiagram();
    // The directional data of the loaded chart's X and Y for the stereographic charts:
    // 1 plain or trend and plunge, 2 azimuth and dip, 3 dip counted from 90°, 4 azimuth of
    // the dip. columns[1] holds the dips (count values).
    int WhatKindOfDataAreWeProvidingToStereographics(double** columns, long count);
    // A family's drawer for print and pictures over the loaded chart's context.
    void RunTheChartFamilyPrint(void (*drawer)(ChartContext& context));
    // The tool of the drawing area: the selected tool button 0 to 9, or -1 for none (a
    // header toggle that is on is no tool).
    int GetTheToolOfTheDrawingArea();
    // Tool n on alone, with the side effects a tool change has (purge: the graphic-object
    // undo store is emptied, not for the selection pointer's own press).
    void SelectTheViewerTool(int tool, bool purge);
    int DoActionOnHitLegendTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(Point* where, int shift, int option,
                                                                       int command, int control);
    // The worker of a legend hit: the editor or the reorder that fits the chart and entry.
    void DoActionRealThingOnHitLegendTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(Point* where, int shift, int option,
                                                                                int command, int control);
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
    int ShouldWeAutocreatePages();
    int IsThereCleanSpaceOnViewerForANewChart();
    void EnsureLiveDiagramAreaOfFirstChartOnPageHasSize();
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
    // The scale pop-up item (2 to 36) whose scale is nearest; ties keep the lower item.
    int GetPopupScalingClosestToThis(double scale);
    virtual void GetImageWellRectBig(longRect& rect);
    virtual void InvalidateAfterNewPlotTypeSelected();
    virtual void DrawTheAxisRectWhicTriggeredTheAxisDialog(GraphicsPort* port);

    // Scrolling: the scroll bars' action procedures (the viewer is the bar's reference)
    // and the step they take; the bars' range, value and view size for the page.
    static void ScrollBarActionHorizontal(ControlRef bar, int16_t part);
    static void ScrollBarActionVertical(ControlRef bar, int16_t part);
    void PlatenScaleHasChangedForResizeOnly(longRect* newWell);
    void PlatenScaleHasChangedToPrintSettings() override;
    void RescaleBubbleAndPieRegardingPrintingEtc() override {}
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
    int LocalMarkersAreInUse();
    // The tool buttons: the seven tools are mutually exclusive (the marker controls follow
    // tools 0 and 1 when local markers are in use); holding the zoom, text, line or shape
    // button for 15 ticks shows its selector, whose choice becomes the tool's kind.
    virtual void UnselectAllActionSelButtonsExcept(int k);
    static void ZoomToolButtonAction(ControlRef control, ControlPartCode part);
    static void TextToolButtonAction(ControlRef control, ControlPartCode part);
    static void ShapeToolButtonAction(ControlRef control, ControlPartCode part);
    static void LineToolButtonAction(ControlRef control, ControlPartCode part);
    static void LabelConnectionOrBackdropColorButtonAction(ControlRef control, ControlPartCode part);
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

    // Following the pointer: cursors, hover regions, the placard, the coordinate tag with
    // its distance anchor, and the header's help tags.
    void MouseMoved(EventRecord& event) override;
    uint32_t ModifierKeyPressed(unsigned long modifiers) override;
    void ModifierKeyPressedNumKeysChanged(char count) override;
    void SetTheCursorRegardless();
    int CanWeTranslatePolylineToRealWorld();
    int ShallWeMaskAnyRealWorldCoordinatesToTheUser(int* maskX, int* maskY);
    std::string ComposeTheCoordinateTag(double x, double y);
    void ShowTheCoordinateTag(Point local, double x, double y);
    void HideTheCoordinateTag();
    bool ChartCoordinatesAt(Point local, double* x, double* y);
    Point PointerInTheWindow();
    void ChooseTheToolsCursor(int tool, Point local);
    void TrackThePointerInTheDrawingArea(Point local);
    void ArmTheHeaderHelpTag(Point local);
    int IsMouseHoveringOverNewLayerPallette();
    int PtIsInAnUnspecifiedAxisRegion(Point* point);
    int FillInRealWorldCoordinatesIfPossibleFromLocalScreenCoordinates(Point* point, double* x, double* y);
    // From the drawer's world box once the port maps it; nothing while printing, exporting
    // or drawing another chart than the active one.
    virtual void BuildAxisRectangles(GraphicsPort* port, double xMin, double yMin, double xMax, double yMax);
    // Empties the five bands, so a chart that draws no rectangular axes leaves none behind.
    void ClearTheAxisBands();
    // Records a mosaic cell side (1 lower X, 2 upper X, 3 left Y, 4 right Y) as a click target.
    void BuildMosaicAxisHotRect(GraphicsPort* port, int side);
    // Tunes the open two-dimensional axis dialog to the active chart type: synchronised
    // axes, disabled adornments, linear-only scales; nothing without one.
    void SendAxisSynchronisationMessages();
    // Centres the dialog over the window rectangle `reference` (never higher than 2 below
    // its top) and keeps it on screen; the dialog's global bounds.
    Rect PlaceTheAxisDialogOver(BaseDialog* dialog, const Rect& reference);
    // The 8-step zoom from the window rectangle `from` to the dialog's global bounds, then
    // the dialog shown.
    void ZoomOpenTheAxisDialog(BaseDialog* dialog, const Rect& from, const Rect& to);
    // The chart pane in window pixels (the page scroll offset added).
    Rect ThePaneInWindowPixels();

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
    // The placard's icons and header lights draw nothing of their own.
    void DrawTheIconsInToolbarPlacard(unsigned long) {}
    void DrawTheFilterRangeZoomLights(unsigned long) {}
    void FiskesuppeSnapper() {}
    void DrawTheFilterRangeZoomLightsImmediate();
    BXOtherPlotObjects* GetPlottableObjectNumber(long index);
    // The page's layers: plottable objects are neither deleted nor group members; an
    // anchor's chart number counts the anchors before it in the whole list.
    BXOtherPlotObjects* GetPlottableObjectIncludingMemberNumber(long index);
    BXOtherPlotObjects* GetOtherPlotObjectWhichCorrespondToThisLiveChart(long n);
    BXOtherPlotObjects* GetTheOtherObjectWhereTheActiveChartSits();
    int SetPlottableObjectNumber(long n, BXOtherPlotObjects* object);
    int GetPlotableObjectData(int kind, long index, BXOtherPlotObjects** object, TheViewersSwapSpaceClass** chartClass,
                              TheViewersSwapSpace** chartState, int* isActive);
    int RebuildTheMainPlotStackFromPlotableObjectStackAndIndex(PlotableObjectStack* stack, long* order);
    void SaveGlobalOffsetAndSetToZero();
    void RestoreGlobalOffset();
    void DelayedRedrawMessage() override;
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
    void SetAnEventWhichShowsThatVariablesHaveBeenRecalculated() override { variablesRecalculated = 1; }
    // The page's object list from an older file in place of the present one; chart anchors
    // start unselected, every other object reports its changes.
    void InstallPlotableObjectsFromWhichHasComeInFromFile(VoidPointerStack* objects);
    // The viewer's border widths (percent of the data range) that a new chart starts with.
    void FillInLiveChartBorders(double* horizontal, double* vertical) override;

    // Requests of the floating palettes, messages of the data sources and of other users
    // of the same data, and the keyboard.
    int MessageToViewerWindowFromA_PalletteWindow(NewLayerManagerMessagesConstants message, void* argument) override;
    void MessageFromUserToUser(SourceUserMessage message, BaseWindow* sender, void* data) override;
    void HandleKeyDown(EventRecord& event) override;
    void TheMainColorFillPaletteHasChanged() override;
    void RevealTheFirstSelectedPolygonInWorksheet() override;
    // A width, height, transparency or border typed into the layer manager (requests 13
    // to 21); 1 when it changed the item.
    int ApplyLayerManagerValueEdit(int message, LiveChartOrOtherProperty* row);
    void UpdateTheVirtualDataBaseAfterVariableStateChangeAndSynchTheSelections();
    void RebuildvariableListMultiAware();
    void ReinstallTheSynchedSelectionsInViewerToolsIfPossible();

    // The layer manager's rows: 1 when the row was filled, 0 when it does not exist.
    int FillInLiveChartOrOtherProperty(int addressing, long index, LiveChartOrOtherProperty* row) override;
    void SingleItemEditedInTheLayermanager(LiveChartOrOtherProperty* row);
    void OptionClickedVisibilityInLayerManager(long index);
    int RunTheHeaderPicker(HeaderPicker picker, ControlRef control);
    void ApplyTheHeaderChoice(HeaderPicker picker);
    void LineColorForObjectPaletteAction(Point point);
    void WindowPathHasBeenClickedAction() override;
    int AnyActionOnOptionDragClick() override;

    // Used by the keyboard: the axis texts' nudge and the basin chart's objects.
    int NudgeAllSelectedAxisTextItems(int dx, int dy);
    // 1 when exactly one selected, unlocked rectangle (kinds 2 and 3) exists, with its frame
    // and object; otherwise 0 with the frame -1 on all sides and no object.
    int IsASingleRectangleOtherObjectsSelected(longRect* frame, BXOtherPlotObjects** object);
    // The rest of the selection questions the direct move and resize code asks.
    Rect* CreateVectorOfRectsForAllSelectedAndUnlockedOtherObjectsAndLiveDiagramAreasAndLegends(long* count);
    long GetTotalNumberOffUnlockedAndSelectedLiveChartsAndLegendsAndOtherGraphics();
    void FillInBoundingRectForAllSelectedOtherObjectsAndLiveDiagramArea(Rect* r);
    void MapSelectedOtherObjectsAndLiveDiagramAreaFromRectToRect(Rect* from, Rect* to);
    long GetNumberOfSelectedLiveChartsAndLegends();
    void OffsetSelectedOtherObjects(int dx, int dy);
    void OffsetSelectedLiveChartsAndLegends(int dx, int dy);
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
    // The text dialog, table editor and in-place field, as the viewer closes.
    void DeleteTheTextToolWindows();
    void PlaceTheNewPageObject(BXOtherPlotObjects* object, const char* failure);
    // Adds every page object lying wholly inside the window rectangle, and the chart panes
    // and legends inside it, to the selection. Answers 0.
    int TryToMakeSelectionsFromRect(Rect* area);
    // The polygon's own vertex editor in a port over the active chart's pane; its answer.
    int EditHitPolygon(BXOtherPlotObjects* polygon, Point* local);
    // A press that may become a drag of the whole selection: 1 when the mouse is dragged
    // within `seconds`; the release, if it came first, stays for the tracking that follows.
    int WasTheMouseDraggedWithin(double seconds);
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
    void DoVieweToggleGStatisticsPalette(int) override;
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
    void ZoomToolPressInDrawingArea(Point local, Point global, int shift, int option, int command, int control);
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
    void ExecuteMagifierOperation(Rect* r);
    // The marker controls show a marker, size or colour: markers and sizes below -9999 and a
    // null colour leave their control alone; nothing changes for chart type 110.
    void SetMarkerControlProperties(int marker, int size, RGBColor* colour);
    void SetObjectMarkerControl(int marker);
    void SetObjectMarkerColorControl(RGBColor* colour);
    // Tool 3 selected for palette messages that act on page objects.
    void SetTheViewerIntoGraphicObjectSelectionMode();
    // Hides or shows the header; the drawing area then starts at 2 or at 62.
    void ClickedInToolbarButton() override;
    // A control-click with the marquee or lasso tool at a global point: the menu of what
    // lies under the pointer, its choice carried out.
    int HandleContextualMenus(Point global, int shift, int option);
    // Axis dialogs opened from a chart. Charts whose axes are not four plain sides have one
    // dialog per chart type, opened over the chart from anywhere on it: 1 when it was made
    // and shown, 0 when the chart type has none or it could not be made. A dialog of a kind
    // already open is brought to the front and no second one is made. The dialog lives in
    // its kind's slot (shared with the viewer-level dialog of that kind; the opened-from-
    // chart flag tells them apart) until the close-down reads and deletes it.
    int OpenAxisDialogsForUnspecifiedAxisRegion();
    // Double clicks in the drawing area open the axis dialog of the axis under the point
    // (window coordinates): 1 when a dialog was opened and shown, else 0.
    int HandleDoubleClickInDrawingArea(Point local);
    void OffsetSelectedAndUnLockedLiveChartsAndLegendsAndOtherObjectsNew(SelectionClass* selection, int dh, int dv);
    int MapSelectedAndUnlockedOtherObjectsAndLiveDiagramAreaAndLegendsFromRectToRectNew(SelectionClass* selection,
                                                                                      Rect* from, Rect* to);
    // A move reports start minus end (dh, dv); otherwise a changed rectangle is a resize.
    void RemapSelectedObjectsAccordingToTrackingRecord(SelectionClass* selection, Rect* from, Rect* to, long dh,
                                                       long dv);
    // A click on the page's drawn objects handled object by object (hit, move, resize,
    // selection); 1 when anything was hit or moved.
    int AreAnyOtherObjectsHitOrMoved(Point* click, int first, int second, int third);
    // Direct move and resize of chart panes and legends, chart by chart (the inside flag
    // lets a click inside a rectangle count, not only on its outline); 1 when a chart took
    // the click.
    int IsLiveDiagramAreaBeingMovedOrResized(Point* click, int first, int second, int third, int inside);
    int IsLiveDiagramAreaBeingMovedOrResizedBase(Point* click, int first, int second, int third, int inside,
                                                 long index);

    // ---- chart rendering services
    // Object labels, local marker lists and colour groups.
    ObjectParameters** CreateListOfAllTheUniqueObjects(ObjectParameters** objects, long count, long* objectIndexes,
                                                       long* uniqueCount, int* largestSize);
    ObjectParameters** CreateListOfAllTheUniqueObjects2(ObjectParameters** objects, long count, long* objectIndexes,
                                                        long* uniqueCount, int* largestSize);
    ObjectParameters** CreateListOfAllTheUniqueObjectsForMatrixScatter(ObjectParameters** objects, long count,
                                                                       long* objectIndexes, double** values,
                                                                       long xCount, long yCount, long* uniqueCount,
                                                                       int* largestSize);

    // ---- chart families: the screen entry procedures (one per chart, in each family's
    // charts/<family> folder). Each logs its tag without a viewer.
    // Picked variables into a pair list: first members, then their partners (the variable
    // after each pick, or before it with swap). The old array is freed; the caller frees the
    // new one. Null and 0 without memory; nothing changes for a null or empty list.
    void ReProcessVlistWhichWeMustDisposeForPairedDiagram(long** list, long* count, int swap);
    // thematic (41): the shared world record of a thematic group from its loaded master
    void CalculateExtremalsFor_bxThematicPolygonChart(ThematicPaneTransFormAndDFPRect* entry);
    void CalculateExtremalsFor_bxThematicPolylineChart(ThematicPaneTransFormAndDFPRect* entry);
    void CalculateExtremalsFor_bxPointFrequencyInPolygonID(ThematicPaneTransFormAndDFPRect* entry);
    // (the group frame itself, and the 1:1 widening of a map's frame, are the thematic
    // family's: charts/thematic/ThematicGroups.h)

    // ---- printing and pictures. The page is drawn into the port the caller
    // made current (a printer page, a picture being recorded, a PDF or bitmap context);
    // the active page is drawn, whatever the arguments say.
    void ParsePrintPageCommandNewVersion2_0(PMRect pageRect, unsigned long page);
    void DispatchCopyCommandMakePict();

    // ---- chart rendering services
    void RunTheChartsDrawer(BXOtherPlotObjects* anchor, RgnHandle region, bool countEquations);
    void DrawTheListedChartOfThisAnchor(BXOtherPlotObjects* anchor, RgnHandle region, int32_t refit,
                                        uint8_t zoomChanged, uint8_t zoomReset);
    void DrawTheOnlyChartOfThisAnchor(BXOtherPlotObjects* anchor, RgnHandle region);
    // One walk of the page's objects for a pass, from an index of the page: each chart
    // anchor among the first n draws its chart (or its listed charts, with the pass's
    // requests) into region (null in
    // output), every other object goes to drawOther. A chart's drawing may change the page,
    // so the objects after it are read from the list as it stands then; the objects past
    // the first n are drawn only when they are no chart anchor. `chosen`, when not empty,
    // names which of the first n take part.
    // What the charts of one pass start from: the refit and zoom requests as they stand, and
    // whether the page lists its charts (the active chart has then gone out to the list).
    struct ChartPassStart {
        int32_t refit;
        uint8_t zoomChanged, zoomReset;
        bool listed;
    };
    ChartPassStart StartTheChartsOfThePass();
    void DrawThePageObjectsInOrder(PlottableObjectIndex& layers, long n, RgnHandle region,
                                   const ChartPassStart& start, const std::vector<uint8_t>& chosen,
                                   const std::function<void(BXOtherPlotObjects*)>& drawOther);

    // ---- viewer document files
    // Save and Save As. The save error code: 0 none, 1 generic, 2 to 4 a source's file
    // reference, alias or alias block, 100 the file could not be opened for writing.
    void DoWindowSave() override;
    int WriteNewFile(FSSpec* file) override;          // 0, or -43
    int WriteExistingFile(FSSpec* file) override;     // 0, -54 (not opened for writing) or -43
    int AreAlldataSourcesInPipelineCurrentOnDisk(int* allHaveFiles);
    int AreThereAnyOverlapOfDataSources(BXVirtualDataBase* other) override;
    // The writer and its blocks; each block answers 1, or 0 with the save error code set.
    void SaveViewerVersion2_BxFileBased(FSSpec* file);

    // ---- the page picture pass: the active page (whole, or a rectangle given in screen
    // page pixels) rendered at a resolution as PDF data, a picture or an image. The pass
    // takes every pane, legend and object rectangle with its precise twin before the scale
    // change and puts them back exactly after it, and never touches the undo store, so any
    // number of copies and exports leaves the page as it was and Undo still works.
    // Draws the page at the output's scale into one pixel, so every legend on it is measured there.
    void MeasureTheLegendsAtTheOutputScale(int outputFlag);
    // 1 when something was rendered; 0 for an empty page (beeped), without a data view or
    // when nothing could be made. base: the resolution the PDF's points are counted in.
    int RunThePagePicturePass(int resolution, const longRect* given, double base, PagePictureOutput output,
                              int antialiasStep, int outputFlag, PagePicture* result);
    // The page drawn for output into a y-up Quartz context: `area` (page pixels) fills a
    // page pointsHigh tall at pointsPerPixel points per pixel.
    // copyCommand: the copy command's drawing, else the page as it prints; antialiasStep:
    // anti-aliasing off when the window asks for that.
    void DrawTheAreaIntoQuartzContext(CGContextRef context, const longRect& area, double pointsHigh,
                                      double pointsPerPixel, int copyCommand, int outputFlag, int antialiasStep,
                                      PMRect pageRect, unsigned long page);
    void CopyRectOfGraphicsViewerToClipboard(longRect* rect);
    void DoWindowExport() override;
    void DoWindowExportAfterUserHasSelectedPathway();
    void DoWindowExportFromRectangle(longRect* rect);
    // The whole page into the given file without asking: 1 when written.
    int DoWindowExport(FSSpec* file);
    // The export of the page (null) or of a rectangle by the export format; 1 when a file
    // was written.
    int ExportByFormat(const longRect* given);
    // Asks for an image file (PNG, or JPEG, TIFF, BMP by its extension) and writes the
    // image carrying the resolution; the creator follows the creator setting.
    int SaveTheExportedImage(cairo_surface_t* image, int resolution);
    void GiveTheExportedFileItsCreator(FSSpec* file, unsigned long creator);
    unsigned long CreatorOfExportedFiles() const;
    // Dialog replies and their close-down: the arrange dialogs, the new chart's source
    // chooser and the Export sheet.
    void MovableModalDialogWasHit(short item) override;
    void CloseDownYourMovableModalDialog() override;
    // OK in the new chart's source chooser: the chart over the chosen sources.
    void TakeTheSourcesOfTheNewChart(class UserWindowSourceListGeneratorForViewer* chooser);
    // The Export sheet's reply: the export of the chosen kind (procedure B).
    void ExportAsTheSheetAsked(int format);

    // ---- the Edit commands
    void DoCopyCommandFromRectangle(longRect* rect);
    // The stored choice of the objects' contextual menu (menu id, item); the argument is
    // non-zero when the click lay in the second colour-bar legend.
    void HandleOperateOnSelectedOtherObjectsMenu(int secondLegend);
    void DoVieweOpenAxisDialogForMatrixScatter();

    // ---- viewer interaction
    // The loaded chart with its chart type's drawer for print and pictures; a chart type
    // without a drawer (or out of the table) draws nothing. The button is not needed.
    void PrintPageLiveChartLayers(int button);
    void PrintPageLiveChartLayersVersion3_And_3PRO();
    // The older forms: by chart family (0 to 7) and the page drawing before the current one.
    void ParsePrintPageCommand(PMRect pageRect, unsigned long page, int family);
    void ParsePrintPageCommandNew(PMRect pageRect, unsigned long page);
    // The axis dialog of the active chart ('OpAd'): the chart's own dialog, else the
    // four-sided one over the chart pane.
    void DoVieweOpenAxisDialog() override;
    // The earlier screen loop, kept beside the current one and reached by no command: the
    // page, the objects behind the charts, every chart in list order, the objects in front
    // and the frames. 1 when it drew.
    int DrawTheDiagramStuff();
    void MapSelectedAndUnlockedOtherObjectsAndLiveDiagramAreaAndLegendsFromRectToRect(Rect* from, Rect* to);
    void OffsetSelectedAndUnLockedLiveChartsAndLegendsAndOtherObjects(int dx, int dy);
    // The object menus of a control-click with the selection pointer; the last choice of
    // the objects' menu opens under the pointer next time.
    void PopUpTheObjectMenus(Point local, Point global, int shift, int option);

    // ---- chart families: the screen entry procedures (one per chart, in each family's
    // charts/<family> folder). Each logs its tag without a viewer.
    // The page's graphic objects over the page area: with the print-mode flag set those
    // below the first chart anchor, with it clear those above it.
    void DrawRemainingPlotObjectsForPrintOrPict();
    int CheckIfWeNeedToInitializeContext(int kind, longRect* clip);
    int AttachNewOffscreenPortToContext(long* left, long* top, long* right, long* bottom);
    void CopyOffscreenWorldIntoPortAndKillContextAndOffScreen(longRect* pane, GraphicsPort* port);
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
    // Serve a pending request for the structural summary table or the "Vector
    // Information" table from the drawing's text lines (the caller's): only a screen
    // drawing of the active chart queues it; the request is reset.
    void BuildIfRequiredTheTableForThisStructDia(SearchableBxNamedObjectList* texts);
    void BuildIfRequiredTheTableXYScatterVector(SearchableBxNamedObjectList* lines);

    // ---- the Edit commands
    void RemoveAnyEntryWhichHasNonExistantVariableNameInStratListAndUpdateTypesNew();
    void ReMapTheUseInsteadOfVariablesNew();
    void ForEveryChartOfThePage(void (ViewerInteraction::*single)());

    // ---- viewer interaction
    void MessageFromSourceToUser(SourceUserMessage message, BaseWindow* source, void* data) override;
    // After the sources' variables changed: every chart's remembered selections follow the
    // variables to their new positions (the New form loads each chart of the list in turn).
    void UpdateTheVirtualDataBaseAfterVariableStateChangeAndSynchTheSelectionsNew();
};
