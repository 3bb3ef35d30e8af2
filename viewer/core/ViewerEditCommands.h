#pragma once
// The viewer's Edit commands: copy, paste, clear, undo and the page objects' selection.
#include "viewer/core/ViewerDialogs.h"

#include <vector>

class ViewerEditCommands : public ViewerDialogs {
public:
    using ViewerDialogs::ViewerDialogs;

    // ---- selecting, locking and snapping charts; the chart palettes
    int UnselectAllLiveChartsAndLegends();
    int LockAllSelectedChartsAndLegends();
    int UnLockAllSelectedChartsAndLegends();
    void SnapSelectedLiveChartOrLegendToGrid(int type);
    template <typename Edit>
    void ForTheLoadedAndEveryListedChart(Edit edit);

    // ---- chart groups and thematic groups
    int IsThisLiveChartPartOfAGroup(uint64_t id);
    int AreThesePArtOfTheSameGroup(uint64_t first, uint64_t second);
    static int CanThisBeAThematicMaster(int chartType);
    int AreBordersOnForActiveThisChart();

    // ---- menu states, commands, activation and closing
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
    void DoViewerSelectedObjectsChangeToCurrectSymbol();
    void DoViewerSelectedObjectsChangeToCurrentColor();
    void DoViewerSelectedObjectsChangeToCurrentSymbolAndColor();
    void DoViewerSelectedObjectsChangeTextColorToCurrentTextColor();
    void DoViewerSelectedObjectsCopyLocalMarker();
    void DoViewerSelectedObjectsPasteLocalMarker();
    void DoViewerSelectedObjectsCalculateAreaUnderCurve();
    void SelectAllDataObjects();
    // Labels of the selected points.
    void DoViewerSetSelectedLabelsOn();
    void DoViewerSetSelectedLabelsOff();
    void DoViewerToggleSelectedLabels();
    void DoViewerSelectedObjectsResetLabelOffset();
    void SetConnectionThicknessForAllSelectedAndNameDrawnInPies(int thickness);
    void SetConnectionTypeForAllSelectedAndNameDrawnInPies(int type);

    // ---- page objects, selection, undo and export
    // Menu values 1 to 6: 72, 150, 300, 450, 600, 1200 dots per inch; anything else 72.
    static int GetResolutionFromMenuValue(int value);
    void SetTheQuickDrawMediaBoxUsedForAlignMent(longRect* box);
    void PrepareTheObjectsForTheOutputScale();
    // The path, and below it the system's reason where `status` names one.
    void AlertTheExportFailure(const char* path, const char* what = "The PDF file could not be written.",
                               OSErr status = noErr);
    // ---- the page picture pass: the active page (whole, or a rectangle given in screen
    // page pixels) rendered at a resolution as PDF data, a picture or an image. The pass
    // takes every pane, legend and object rectangle with its precise twin before the scale
    // change and puts them back exactly after it, and never touches the undo store, so any
    // number of copies and exports leaves the page as it was and Undo still works.
    // Copy and export of the page.
    int CanWeMakeACopyfromTheViewerToTheCliboard();

    // ---- the Edit commands
    void DoCutCommand() override;
    void DoPasteCommand() override;
    void DoClearCommand() override;
    void DoSelectAllCommand() override;
    void DoInternalCopyCommand();
    void PasteInOtherObjectsFromClipboard();
    int CanWePasteAPictOrPDFFromTheClipboardIntoASelectedFrame();
    int CanWePasteAPictOrPDFFromTheClipboardIntoTheViewer();
    int CanWePasteOtherObjectsFromClipboard();
    int InlineTextEditorIsVisible();
    void DoWindowImport() override;
    void DeleteTheStackForAxisRecanglesOfMatrixScatter();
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
    void ReInstallTheStratListInTheStratDiaPallette();
    void ReMapTheUseInsteadOfVariablesOnce();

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
    void DoViewerShowHiddenByLinkOff() override;
    void DoViewerShowHiddenByXZoomOff() override;
    void DoViewerCreateWorksheetFromSelectedDataPoints() override;
    void DoViewerCreateWorksheetFromSelectedPolygons() override;
    void ShieldTextureMappingsFromResolution() {}
    void UnShieldTextureMappingsFromResolution() {}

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
    // The stored frame around the selection, from the snapshot: around all selections when
    // at least two exist, none otherwise. Without a snapshot one is taken of the page.
    void StoreTheEncapsulatingFrame(SelectionClass* selection);
    void StoreTheEncapsulatingFrame();
    // While a frame is stored (even one turned inside out by texts moved but not measured
    // again) and at least two parts are selected, the frame around them as they are
    // measured now; the selection itself is left as it is.
    void RefreshTheEncapsulatingFrameFromTheDrawnObjects() override;
    void SelectAll(SelectionClass* selection);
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
    void HandleOperateOnSelectedLiveChartsEtc(int item, int menu);
    int CanWeOpenAxisDialogsForMatrixScatter();
    // The contextual menus over the data points: the remembered choices (menu id, item) of
    // the operate menu and of the selection menu, carried out; polygon variables selected
    // by name (mode 1: names beginning with it, else names containing it, any case).
    void HandleOperateOnSelectedObjectsMenu();
    void HandleSelectObjectsMenu(int shift, int option);
    void DoSelectPolygonByName(int mode, char* name, int keepOthers);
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
    // Members anchored in a chart draw into the pass's Quartz context (print or screen).
    void ProvideCGContextToSubSystems(GraphicsPort* port) override;
    // Also the edge of a user action, where the objects the undo store let go of leave the
    // page for good.
    void SetNewUndoSetFlag(int on);
    void DeleteTheObjectsTheUndoStoreLetGo();
    // Objects just put on the page (pasted, duplicated) report their changes from now on,
    // and one Undo takes them all off the page again (a second brings them back).
    void RecordThePlacedObjectsForUndo(const std::vector<BXOtherPlotObjects*>& placed);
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
    // Non-zero when the replay of the current set would change something: a record whose
    // object is still on the active page, or a chart frame it can restore. Objects that a
    // refit or another automatic rebuild replaced leave records that name nothing.
    int IsThereAnythingToUndoOnThisPage();
    void DoUndoCommand() override;
    // The marker of a cluster (1, 2, ...): a symbol from kClusterMarkerSymbols by cluster mod
    // 16 and a colour from the fixed cluster table over the application's default colours
    // (kClusterColourIndices, repeating every 16 over the 256 cluster numbers).
    void FillInSymbolNumAndColorForClusterNo(long cluster, long* symbol, RGBColor* colour) override;
    void UndoTheChangeOfObjects() override;
    int CanYouUndoGeneralObjectPropertiesChange() override;
    // The viewer's destructor: records of both sets go, objects stay.
    void DestroyTheUndoSetsKeepingObjects();

    // The File and Edit menus by the selected tool, the in-place text field and the undo
    // states; items are found by their commands, so the menu file's layout may change.
    void AdjustMenus() override;
    // Page navigation (nothing while the vertical bar is inactive). The offsets follow the
    // bars: each is minus its bar's value, never positive.
    void DoHomeCommand() override;
    void DoEndCommand() override;
    void DoPageUpCommand() override;
    void DoPageDownCommand() override;
    void HandleMouseWheelAxisX(int horizontal, int option, int command, int control, int delta) override;
    // Contextual-menu actions on the data view's selected variables: tool - 1 without doing
    // anything under a page tool (2 and above), else 0.
    int HotlinkOrToggleHotLinkForSelectedVariables(int mode);
    int DoViewerRemoveSelectedPolygonsFromVierToolsPolygonSelectionList();
    void VariableSelectionsChanged() override {}
    void ChangePage(long) {}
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
    void DrawMousePositionInPositionPlacard(Point* point);
    // The placard with the last position shown, its ground painted: the toolkit's placard is
    // a frame only, and the port's pixels under it are the viewer's to paint.
    void DrawThePositionPlacard();
    PlotableObjectStack* CreatePlotableObjectStack();   // the caller deletes it
    void EnsureAllWEInstancesAreCorrectlyScaledAndSetupForQuartzDrawingAndImagePictsHaveGWorlds(GraphicsPort* port);
    void RevealTheFirstSelectedObjectInWorksheet() override;
    void DeleteRelevantAndSelectedNOTUSEDGlobalPlotObjects();
    int AreThereAnyOtherObjectsSelected();
    int IsThereOneOtherObjectsSelectedWhichCanHoldAnImage() override;
    // The data objects' selection kept for undo: 1 stored, 0 without data objects, -1 when
    // the map could not be made (logged).
    int TakeACopyOfTheTheObjectSelectionStateForUndo();

    // ---- gas-geochemistry charts (basin/gascharts): the shared plot objects of the
    // application's list that belong to the loaded chart
    // 1 when a relevant object (of any type) is selected.
    int AreThereAnyRelevantAndSelectedNOTUSEDGlobalPlotObjects();
};
