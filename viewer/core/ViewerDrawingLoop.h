#pragma once
// The viewer's drawing loop: the page and its charts drawn on the screen, printer and
// pictures, the chart list's shuffles and the rendering services the chart drawers call.
#include "viewer/core/BXGraphicsViewerWindowState.h"

class ViewerDrawingLoop : public BXGraphicsViewerWindowState {
public:
    using BXGraphicsViewerWindowState::BXGraphicsViewerWindowState;

    // ---- the window as a whole: controls, header light, chart-type grid, Z-map palette,
    // zoom tools and title
    virtual void GetImageWellRect(longRect& rect);
    virtual void InvalidateHeaderArea();
    virtual int GetSelectedActionSelButton();
    virtual GraphicsPort* GetGraphicsPort() { return window.port; }
    virtual void SetGraphicsPort(GraphicsPort* port) { window.port = port; }
    int FillInYourAssociatedFile(FSSpec* spec) override;
    void* GetPointerToViewersZmapColorPalette() override { return chart.zMapColours; }
    int Is_Z_ZommToolSupported();
    int Is_X_ZommToolSupported();
    void HandleZoomToolSettings();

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
    void OverLayTheChartsInList(long count, long* positions);
    int EnsureThatOtherListContainTheRightNumberOfLiveRefs();

    // ---- printing and pictures. The page is drawn into the port the caller
    // made current (a printer page, a picture being recorded, a PDF or bitmap context);
    // the active page is drawn, whatever the arguments say.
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
    // The label shown while the selection is dragged out: a new image surface.
    static cairo_surface_t* MakeTheOutgoingDragImage(unsigned long flavour, int width, int height);
    void CopyThisIndexListToIndexForObjectsActuallyUsedInTheActivePieAndSpiderTypeChart(long* list, long count);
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
    void ChangeToThisChartAsActiveChart(long index);
    void UpdateAllViewerSettingsToMatchWhatIsInMemory();
    void HandlePossibleNoChartSelectedForViewerPalette();
    // A one-owner chart list for the loaded chart of a single-chart page: 0 when it cannot
    // be made (a list made stays).
    int MakeTheChartListForTheLoadedChart();
    // A listed chart's owner with its storage, data view (when owned), error-bar list and
    // 3-D axis store.
    static void ReleaseTheOwnerOfAStoredChart(TheViewersSwapSpaceClass* owner);
    static void DeleteErrorBarSettingsList(SearchableBxNamedObjectList* list);
    // 1 when the loaded chart or a chart of any page other than `except` reads the view.
    int IsThisViewReadByAnotherChart(BXVirtualDataBase* view, TheViewersSwapSpaceClass* except);
    // Releases a listed chart; a view that another chart still reads stays.
    void ReleaseAStoredChartKeepingSharedViews(TheViewersSwapSpaceClass* owner);
    TheViewersSwapSpaceClass* MakeAndListANewChart(BXVirtualDataBase* view);
    // Stores the active page's lists in a record on its entry; 0 when its chart list
    // cannot be made.
    int LeaveTheActivePage();

    // The viewer's own operations that the chart and page code calls.
    virtual void SetViewerToTheUniquePlotIDFromScript(int chartType);
    virtual void UnselectAllPushButtons();
    // 1 for inches, 2.54 for centimetres, 25.4 for millimetres: the page grid's unit.
    double PageUnitsPerInch();
    // Page pixels in one page unit, at the window's resolution and image-well scaling.
    double PagePixelsPerUnit();
    // Page pixels in one page unit of paper, across and down. A printed page maps its page
    // area (the live printable area) onto the paper's, one printer pixel inside the sheet,
    // while on screen the area sits 11 pixels inside the page at every scale: a length on
    // the page prints as its share of that area, which the plain screen resolution misses by
    // a few per cent, differently at each scale. PagePixelsPerUnit without a page port.
    void PagePixelsPerPaperUnit(double* across, double* down);
    // The same for the page area as it was last laid out, without laying it out again (for
    // the layout itself).
    void PagePixelsPerPaperUnitOfThePageArea(double* across, double* down);
    void CheckQuartzStatusForThreeDBarCharts();

    // ---- the palette's reports and questions. The palette reaches the
    // viewer only through the application; the viewer changes the palette's controls
    // through the application's forwarding calls, which do nothing without a palette.
    // The slice-extrusion ratios (one double per object, one per variable) only grow.
    void RebuildRatioStates();
    void UpdateTheNamesOfSourceObjects();
    // The palette memory of the selected chart-type cell; null when none is selected.
    DiagramSpecificParameters* SelectedPaletteMemory();
    // A loaded chart whose type has no grid cell: its recorded button on again, where none is.
    void TurnOnTheRecordedChartTypeButton();
    int SynchronizeNamesInToolPalette();
    char** BuildTextListForVariableSelPalette(int* count);

    // The loaded chart's view: the sources a new chart over the viewer's pipeline reads.
    BXVirtualDataBase* GetVirtualDataBase() override { return chart.dataView; }

    // ---- pages. Indexes are positions in the list concerned.
    int CreateNewPage(long) override;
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

    // ---- chart groups and thematic groups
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
    // Chart types by plot id: the first grid cell holding the id selects its button.
    void SetViewerToTheUniquePlotID(int chartType) override;
    void SetBaseMemorySelectionsToTheUniquePlotID(int chartType) override;
    // activate 1: the viewer is activated after the button is set.
    void LoadTheChartTypeByPlotID(int chartType, int activate);
    void LoadAChartTypeWithoutACell(int chartType, int activate);
    // An empty pane is no obstacle to the objects put on its page (a method's result tables
    // among them); before a chart type is chosen for it, the pane and its legends move to
    // the page's best free place for their size when such objects lie in it.
    void MoveAnEmptyPaneOffThePageObjectsInIt();
    void TakeThePaletteDesignOfAChartWithoutACell();
    // The first choice of some chart types for a chart selects its first variables (once).
    void SelectTheFirstVariablesOnTheFirstAttempt();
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
    int GetOtherObjectAndLegendTextCharacteristicsIfAllTheSame(short* font, BXFontStyle* style, int* size);
    // The Text menu shows the font the selected labels or texts share, else its edit-text
    // state.
    void UpdateTheTextMenuForTheSelection();
    // Pie slice labels: the chart's depot fitted to count rows (new records hidden, offsets
    // 0); the codes 1 on, 0 off, -1 toggle, -3 all on, -4 all off, -5 and -6 reset offsets.
    int EnsureThePieLabelRecordsAreOK(long count);
    Bx_XYOffset_Vector* ThePieLabelDepotForTheRows(ObjectParameters*** rows, long* count);
    template <typename Visit>
    long ForEachPieLabelRecord(Visit visit);
    // ---- the viewer's own dialogs. Each has one slot, null while it is closed; the closing
    // handler deletes the dialog and clears its slot. Asked for while open, a dialog is
    // brought to the front and no second one is made, so none is left without its slot.
    // The global top-left of a dialog of the given bounds over a viewer of the given global
    // port bounds: centred across it and 2 below its top, or for kCentred also centred down
    // it (never above that top line).
    static Point DialogOriginOverTheViewer(const Rect& viewer, const Rect& dialog, DialogPlacement how);
    // Stores the dialog in its slot and shows it; a null dialog leaves the slot null.
    void OpenTheViewersDialog(BaseDialog** slot, BaseDialog* dialog, DialogPlacement how);
    // 1 when the slot holds an open dialog, which is then brought to the front.
    int BringTheOpenDialogToFront(BaseDialog* open);
    // Viewers always draw with Quartz, whatever the flag.
    void SetShouldWeUseQuartzForGraphics(int flag) override;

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
    // Moves a proposed chart area to the best free place of the page: 1, or 0 with the
    // area unchanged when there is none.
    int FillInBestRectLocationOnCurrectPage(longRect* area);
    // What a copy, image export or drag of the page covers; -65000 on every side for none.
    void GetlongRectCoveringAllStuffToPlot(longRect* rect);
    // Notes the page area and scroll a drawing that just ended drew its axis titles and
    // labels at.
    void NoteWhereTheTitlesOutlineWasDrawn();
    void SetCopyMarginPercentage(double percentage);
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
    // The pane's old equation texts go before a fit, unless they went already for this
    // drawing (a drawer that fits the pane several times).
    void RenewTheEquationTextsOfThisChartPane();
    // Gives the equation texts of pane `from`, and the places remembered for them, to pane
    // `to`: a page's only chart is pane 0 and takes its own id once a second chart joins it.
    void MoveTheEquationTextsOfAPane(int64_t from, int64_t to);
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
    // Takes the marks off the screen and forgets them (the rulers are about to be drawn
    // afresh or not at all).
    void EraseTheRulerMarks();
    void XorTheRulerMarks(int form, const int16_t* marks, bool erase);
    void DrawTheEncapsulatingFrameIfAny();
    // Brings the stored frame around the selection up to the objects' frames as this pass
    // measured them (a text's size, style or rotation is measured only when it is drawn), so
    // the frame and its handles show and resize what is on the page. The layer that knows
    // the selection answers it; none is made where none was shown.
    virtual void RefreshTheEncapsulatingFrameFromTheDrawnObjects() {}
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

    // Pane messages: a drawer's condition (0 to 38) as display-message keys, kept with the
    // chart's pane during the pass and posted after it when they changed.
    void DrawViewerGraphPaneTips(ViewerPaneErrorCondition condition, GraphicsPort* port);
    void Bx_DrawThemeTextBox(ViewerPaneErrorCondition condition);
    // A chart that draws nothing for a condition says why in its own pane on screen (the
    // hint goes to a palette the user may have closed): the first line of the condition's
    // display message and the drawer's detail (what it found against what it can show),
    // centred in the chart's frame. Print and exports draw nothing.
    void WriteWhyThePaneIsEmpty(GraphicsPort* port, ViewerPaneErrorCondition condition, const std::string& detail);
    // The keys of a condition for the chart being drawn; 0 when nothing is posted.
    int ComposePaneMessageKeys(ViewerPaneErrorCondition condition, std::vector<std::string>* keys);
    void NoteThePaneDrawn(int64_t pane);
    // The hint of one message key (followed by the palette's closing lines) for the pane
    // being drawn, posted with the pass's other pane messages.
    void NoteThePanesHint(const char* key);
    void ScheduleThePaneMessages();
    void PostThePendingPaneMessages();
    void StopThePaneMessages();
    // The Hints palette shown again for this viewer (back in front, or kept open after a
    // close was refused) shows the hints the viewer posted last, which still stand until its
    // chart is drawn again; a viewer without one collapses the palette.
    void ShowTheHintsAsTheyStand();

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

    // The pass's own steps.
    void BeginTheScreenQuartzContext();
    // Ends the pass's Quartz context; the pie-label port kept for dragging labels lets go of
    // it, so measuring a dragged label later never reaches a released context.
    void EndTheScreenQuartzContext();
    void PrepareTheDataViewOfChart(long chart);
    void KeepWhichLegendsTheChartDrew();
    // The chart's pane moved by the global offset, kept where the copy area reads it.
    void KeepTheOffsetPane();
    // The application's chart-pane records started over for a pass over the page's charts
    // (the active chart's pane managed, pane 0 current, the window's colour theme drawing),
    // with no symbol context or port lent.
    void StartTheApplicationsChartPanes();
    void TakeBackTheActiveChartAfterTheListedCharts();
    void EndTheScreenPass(GrafPtr remembered, bool schedulePaneMessages);
    void EmptyTheThematicDFPREctStackCompletelyManagedByDrawingLoops();
    void SetActualMinMaxValuesForThreeDSpinWall(double xMin, double xMax, double yMin, double yMax, double zMin,
                                                double zMax);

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

    // ---- viewer document files
    // A new error-bar settings list seeded from the application's list (the caller stores
    // it); null without a view or variables, or when the chart has a list already.
    SearchableBxNamedObjectList* CreateNewErrorbarSettingsBaedOnGlobalAppsList();
    // ---- the page picture pass: the active page (whole, or a rectangle given in screen
    // page pixels) rendered at a resolution as PDF data, a picture or an image. The pass
    // takes every pane, legend and object rectangle with its precise twin before the scale
    // change and puts them back exactly after it, and never touches the undo store, so any
    // number of copies and exports leaves the page as it was and Undo still works.
    void RestoreThePageGeometry(const PageGeometrySnapshot& snapshot);
    void PutThePageGeometryBack(PageGeometrySnapshot* snapshot);

    // ---- the Edit commands
    // The first cell (columns 0 to 8, each row 0 to 15) of the chart-type grid holding the
    // chart type: 1; -1, -1 and 0 for none, for -1 and for 255.
    int GetCoordinatesForDiaID(long chartType, long* column, long* row);
    // Chart variable memory. The palette memory of grid cell (column, row); -1 (logged) for
    // a cell outside the grid.
    long PaletteMemorySlot(long column, long row);
    DiagramSpecificParameters* PaletteMemoryOfCell(long column, long row);
    // The stratigraphic columns whose variables went are removed and the types of the rest
    // follow their variables; the New forms do it for every chart of the page.
    void RemoveAnyEntryWhichHasNonExistantVariableNameInStratListAndUpdateTypes();
    // The label variable found again by its name: its position + 1, non-zero when there is
    // none to find, 0 when it is lost (index -1, name emptied).
    int ReMapTheUseInsteadOfVariables();
    // Whether a chart shows a second legend that moves and resizes with the selection: the
    // second-legend chart types and a colour bar drawn at the second position.
    int SecondLegendIsInPlay();
    int SecondLegendIsInPlay(TheViewersSwapSpace* record);
    // 100 %, else 50 % or 25 % until the image fits the placeholder's width (or height).
    void FitTheNewImageObjectIntoItsPlaceholder(BXOtherPlotObjects* object, const longRect& placeholder);
    // The Z-level palette editor over the Z-map palette, zooming open from a rectangle of
    // the window; 0 when one is open already or it cannot be made ("Mem Err").
    int OpenTheZLevelPaletteEditor(Rect* origin);
    // Deletes for good the objects marked deleted in every page of the viewer.
    void DeleteMarkedObjectsInEveryPage();

    // ---- viewer interaction
    virtual int GetSelectedPushButton(int* item);
    // Every chart-type push button but k off; k stays as it is.
    virtual void UnselectAllPushButtonsExcept(int k);
    // A chart type was chosen in category k's menu: its button shows it and is the one on.
    // 0 for a category outside 0 to 8.
    int DoesNewMenuselectionNeedUpdate(int category);
    // Every slot of a legend-entry editor, in the order the dialog replies try them.
    std::vector<BaseWindow**> LegendEntryEditorSlots();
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
    longRect TheDefaultChartPaneOfThePage(bool fixedSize);
    // The width, at magnification 1, a result table's columns may grow to as it goes on the
    // page: the page's width less the 25-unit margin the page leaves at each side.
    long TheWidestAPlacedTableMayGrow();
    // 1 when the statistics palette's box lets a full page grow a new page for result tables.
    int TheStatisticsPaletteAllowsNewPages();
    // The palette (made when missing) laid out for the loaded chart with the selected
    // cell's remembered state, as the viewer comes to the front.
    // The option values the loaded chart's record holds (the palette's starting values for
    // a chart that no cell remembers), filled into *own; null when it holds none.
    DiagramSlidersEtc* TheLoadedChartsOwnPaletteValues(DiagramSlidersEtc* own);
    int ShowTheLoadedChartInThePaletteOnComingToFront();
    // Coming to the front lays the palette out for the loaded chart with its remembered
    // picks and options; going behind greys the header out.
    void Activate(EventRecord& event) override;

    // The image well and the page scale. GetImageWellRect keeps the page's rectangles and
    // the default places of unplaced charts and legends current.
    double GetImageWellScaling() override;
    double GetScaleWhichFitTheImageWellToWindow();
    virtual void GetContentRect(Rect& rect);
    virtual void GetImageWellRectForPrinting(longRect& rect);
    // The scale pop-up's title in percent; both arguments are ignored.
    virtual void DrawPlacard(unsigned long, unsigned char);
    void InvalidateDrawingArea() override;
    int InsideDrawingArea(Point point) override;
    // The page's size in screen pixels at scale 1 (0 by 0 without a page port).
    void GetPagePixelSize(double* width, double* height);
    void CheckScrollBarSettings();

    // Re-mapping the page's items from the old page area to the new one.
    void PlatenScaleHasChanged() override;
    void RemapThePage(RemapKind kind, longRect* argument);
    void PurgeGraphObjectUndoStack();
    // The local-marker flag follows the header's check box.
    void SetLocalMarkerInUse(int on);
    // Logs when a cell's remembered X pick disagrees with its first list or the chart's X
    // (typeInGroup counts items from 1).
    void CheckSelectionConsistencyForDiagram(int group, int typeInGroup);
    void InstallCurrentChartInMemoryIntoButtonsAndMenusEtc();
    // Places the queued result tables on the page and makes the queued worksheets.
    void FlushCreatedTablesIntoThePlottingPipeline();
    void CreateThePendingWorksheets();
    void ExecuteChartGalleryCommand(int command, char* settings);
    void RestoreViewerMagnificationFromFileValues(int magnification, int horizontal, int vertical);
    // Gives a new chart area the fixed chart size where that option is on.
    void FillInlongRectWithCorrectFixedSizeIfRequired(longRect* area);
    void MakeBigScreenClipRectForChart(Rect* rect);
    int HowmanyPlottableGraphicObjectsOfThisType(int kind) override;
    long GetTheLiveChartNumberWhichCorrepondToThis(BXOtherPlotObjects* anchor);
    void IndexThePlottableObjects(PlottableObjectIndex* index);
    void CreateANewChartInstance(long how);
    // The anchor of a chart just made, at the end of the page list so it is drawn on top.
    void AppendTheNewChartsAnchor();
    int ShouldWeDrawThisObjectDuringCopyExportOutgoingDrag(long n);
    // The same answer read from an index of the page, for passes that ask it of every object.
    int ShouldWeDrawThisObjectDuringCopyExportOutgoingDrag(long n, const PlottableObjectIndex& layers);
    BXVirtualDataBase* GetVirtualDataBase(long chart) override;

    // Chart-type tests: four separate axis rectangles; any two-dimensional axis; a
    // viewer-tool axis of higher priority. Without an argument, the loaded chart's type.
    int UsesBinaryAxisClicks();
    int UsesBinaryAxisClicks(long chartType);

    // Counts and questions about the selected drawn objects of the active page.
    long GetNumberOfSelectedOtherObjects();
    // The rest of what the menus, the keys and the mouse do with the whole selection. The
    // counts skip charts while the page hides its charts; the keyboard's offsets make no
    // undo records, the mouse's chart changes do.
    long GetNumberOfSelectedAnUnlockedOtherObjects();
    long GetNumberOfSelectedAnLockedOtherObjects();
    BXOtherPlotObjects* FindPageObjectBySerial(uint64_t serial);

    // The view history: the magnifier pushes the view it leaves; Home steps back (with
    // RezoomRequested, forward). A view is the magnification item, both scroll offsets and
    // both scroll-bar values; window.zoomBlocks[0] is the back stack, [1] the forward one.
    void HomeTheViewer();
    void TheCurrentView(BlockOfLong* view);
    void PushTheView(int forward, const BlockOfLong& view);
    int PopTheView(int forward, BlockOfLong* view);
    void RestoreTheView(const BlockOfLong& view);
    void SetObjectMarkerSizeControl(int size);
    // The axis record a title typed into the active chart belongs to: the chart's template's,
    // else a clone given to a new template of the chart. Null when there is none; a clone
    // that cannot be kept in a template is freed.
    AxisProperty* GetAxisPropertyRelevantToThisTitle();

    // ---- chart families: the screen entry procedures (one per chart, in each family's
    // charts/<family> folder). Each logs its tag without a viewer.
    int DeleteBXContext();
};
