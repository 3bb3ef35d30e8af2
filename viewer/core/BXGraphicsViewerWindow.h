#pragma once
// The viewer: a page-layout document window whose charts draw from its data view.
//
// The viewer draws, edits and saves one chart at a time, the loaded chart, whose state is
// the embedded record `chart` plus the owner mirrors in `mirrors`. A page with more than
// one chart keeps a chart list of owners (TheViewersSwapSpaceClass); the shuffles store
// the loaded chart into its owner and load another. Only the active page's lists live in
// `pages`; other pages keep theirs in their page records.
//
// The class stands on topic layers, each a public base of the next: the state (every data
// member, BXGraphicsViewerWindowState.h), the drawing loop, the document files, the dialogs,
// the Edit commands, the interaction and the services the chart families ask of the viewer
// (ViewerChartFamilies.h). A member sits in the lowest layer whose members
// (and those below) are all it calls, so a file that uses one topic can include that
// layer's header. What stays here calls across the topics: construction, the chart families'
// entries, and what hands them on. Bodies live in the owning subsystem's folder; a layer's
// body that hands the whole viewer on spells it Self().
#include "viewer/core/ViewerChartFamilies.h"

// ---- the window as a whole: construction and the chart-type grid

class BXGraphicsViewerWindow : public ViewerChartFamilies {
public:
    // A viewer over the view, read from the file when one is given. *status is 0 when the
    // viewer could not be made; the caller then deletes it and the view.
    BXGraphicsViewerWindow(char* name, BXVirtualDataBase* view, FSSpec* file, int* status);
    ~BXGraphicsViewerWindow() override;

    // ---- the window as a whole: controls, header light, chart-type grid, Z-map palette,
    // zoom tools and title
    void MyUserTransparencyHandlerForViewerRealThing(ControlRef slider) override;
    void DrawFIlterLightInWindowHeader(ControlRef light);

    // ---- the loaded chart and the chart list
    // The chart-type menu buttons; 1 when made.
    int SetUpMenuButtons();

    // ---- printing and pictures. The page is drawn into the port the caller
    // made current (a printer page, a picture being recorded, a PDF or bitmap context);
    // the active page is drawn, whatever the arguments say.
    void ParsePrintPageCommandNewVersion2_0(PMRect pageRect, unsigned long page);
    void DispatchCopyCommandMakePict();
    OSErr RespondToMyDragSendDataHandler(DragRef drag, unsigned long flavour, DragItemRef item);

    // ---- selecting, locking and snapping charts; the chart palettes
    int MessageFromLiveChartPaletteToViewer(LiveChartToViewerMessage message, long index, void* payload) override;
    void MessageFromOtherGraphObjectOrTransparencyPalletteToOwnerWindow(PalletteToOwnerWindowMessage message,
                                                                       long count, void* payload) override;

    // ---- chart rendering services

    // The screen drawing loop: the page pass, the charts and objects in z-order, the
    // frames. Device-loop procedures take the viewer as their user data.
    int DrawTheDiagramStuffVersion2_0();
    void RunTheChartsDrawer(BXOtherPlotObjects* anchor, RgnHandle region, bool countEquations);
    void DrawTheListedChartOfThisAnchor(BXOtherPlotObjects* anchor, RgnHandle region, int32_t refit,
                                        uint8_t zoomChanged, uint8_t zoomReset);
    void DrawTheOnlyChartOfThisAnchor(BXOtherPlotObjects* anchor, RgnHandle region);

    // ---- viewer document files

    // A viewer read from a viewer file (kind 20: the 2008 layout, else the current one).
    // *status holds the kind on entry and 1 or 0 on return; a viewer with status 0 was never
    // shown and the caller deletes it. Missing sources are added to `missing` by name.
    BXGraphicsViewerWindow(FSSpec* file, SearchableBxNamedObjectList* missing, int* status);
    // The set-up both constructors share; the view (null for a file) is taken over.
    void SetUpTheViewer(char* name, BXVirtualDataBase* view, FSSpec* file, int* status);
    // The reading sequence of the file constructor: 1 when every page was read.
    int ReadTheViewerFromFile(FSSpec* file, SearchableBxNamedObjectList* missing, int kind);

    // Save and Save As. The save error code: 0 none, 1 generic, 2 to 4 a source's file
    // reference, alias or alias block, 100 the file could not be opened for writing.
    void DoWindowSave() override;
    int WriteNewFile(FSSpec* file) override;          // 0, or -43
    int WriteExistingFile(FSSpec* file) override;     // 0, -54 (not opened for writing) or -43
    int AreAlldataSourcesInPipelineCurrentOnDisk(int* allHaveFiles);
    int AreThereAnyOverlapOfDataSources(BXVirtualDataBase* other) override;

    // The writer and its blocks; each block answers 1, or 0 with the save error code set.
    void SaveViewerVersion2_BxFileBased(FSSpec* file);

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
    // The page drawn for output into a y-up Quartz context whose page is pointsHigh tall,
    // each page-port pixel pointsPerPixel points.
    void DrawThePageIntoQuartzContext(CGContextRef context, double pointsHigh, double pointsPerPixel,
                                      int32_t pixelsWide, int32_t pixelsHigh, PMRect pageRect, unsigned long page);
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
    // Printing puts each page back as it was taken before its print re-map, instead of
    // mapping it back through integers (which drifts and empties the undo store).
    OSStatus DoPrintLoop(PMPrintSession session, PMPageFormat format, PMPrintSettings settings,
                         double resolution) override;
    // The page drawn for output into a y-up Quartz context: `area` (page pixels) fills a
    // page pointsHigh tall at pointsPerPixel points per pixel.
    // copyCommand: the copy command's drawing, else the page as it prints; antialiasStep:
    // anti-aliasing off when the window asks for that.
    void DrawTheAreaIntoQuartzContext(CGContextRef context, const longRect& area, double pointsHigh,
                                      double pointsPerPixel, int copyCommand, int outputFlag, int antialiasStep,
                                      PMRect pageRect, unsigned long page);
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
    void DoCopyCommandFromRectangle(longRect* rect);
    void RemoveAnyEntryWhichHasNonExistantVariableNameInStratListAndUpdateTypesNew();
    void ReMapTheUseInsteadOfVariablesNew();
    void ForEveryChartOfThePage(void (BXGraphicsViewerWindow::*single)());

    // Tool windows of the viewer, each in its slot until the dialog close-down deletes it.
    void DoOpenViewerColorThemes() override;
    void DoOpenViewerChartGallery() override;
    void DoViewerCreateSourceBasedSplitVariable() override;
    void DoOpenViewerFilter() override;
    void DoOpenViewerLabels() override;
    void DoOpenViewerVariableValuesToLegendDialog() override;
    // The stored choice of the objects' contextual menu (menu id, item); the argument is
    // non-zero when the click lay in the second colour-bar legend.
    void HandleOperateOnSelectedOtherObjectsMenu(int secondLegend);
    void DoVieweOpenAxisDialogForMatrixScatter();
    // A wheel step over the viewer: to the variables palette when the mouse is over it or
    // over a three-dimensional chart, else one arrow step of the bar (a page step with
    // Option). delta comes multiplied by 4 with Option already.
    void HandleMouseWheelAxisY(int horizontal, int option, int command, int control, int delta) override;

    // ---- viewer interaction
    // Update and the default chart properties. A chart whose axes cannot clip its pipeline's
    // data sets clippingRefused; the next Draw clears it and tells the user once, after
    // the pass.
    void Update(EventRecord& event) override;
    // The loaded chart with its chart type's drawer for print and pictures; a chart type
    // without a drawer (or out of the table) draws nothing. The button is not needed.
    void PrintPageLiveChartLayers(int button);
    void PrintPageLiveChartLayersVersion3_And_3PRO();
    // The older forms: by chart family (0 to 7) and the page drawing before the current one.
    void ParsePrintPageCommand(PMRect pageRect, unsigned long page, int family);
    void ParsePrintPageCommandNew(PMRect pageRect, unsigned long page);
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
    void ScrollBarActionHorizontalRealThing(ControlRef bar, int16_t part);
    void ScrollBarActionVerticalRealThing(ControlRef bar, int16_t part);
    void ScrollStep(ControlRef bar, int16_t part, int32_t* offset);
    void ZoomToolButtonActionRealThing();
    void TextToolButtonActionRealThing();
    void ShapeToolButtonActionRealThing();
    void LineToolButtonActionRealThing();
    void LabelConnectionOrBackdropColorButtonActionRealThing();
    // A press on the tool column's pop-up and palette buttons, the header's marker and
    // colour buttons or the magnification button: what the click engine answers for it,
    // or -1 when the control is none of them.
    int HandleClickOnAToolOrHeaderPopUp(ControlRef control, Point local, EventModifiers modifiers);

    // The axis dialog of the active chart ('OpAd'): the chart's own dialog, else the
    // four-sided one over the chart pane.
    void DoVieweOpenAxisDialog() override;
    void Draw() override;
    // The earlier screen loop, kept beside the current one and reached by no command: the
    // page, the objects behind the charts, every chart in list order, the objects in front
    // and the frames. 1 when it drew.
    int DrawTheDiagramStuff();
    void MessageFromSourceToUser(SourceUserMessage message, BaseWindow* source, void* data) override;
    // After the sources' variables changed: every chart's remembered selections follow the
    // variables to their new positions (the New form loads each chart of the list in turn).
    void UpdateTheVirtualDataBaseAfterVariableStateChangeAndSynchTheSelectionsNew();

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
    void MapSelectedAndUnlockedOtherObjectsAndLiveDiagramAreaAndLegendsFromRectToRect(Rect* from, Rect* to);
    void OffsetSelectedAndUnLockedLiveChartsAndLegendsAndOtherObjects(int dx, int dy);

    // Selection-pointer clicks on the page: axis texts, then page objects, chart panes and
    // legends are selected, moved, resized and reshaped (local and global points; the
    // modifiers 0 or 1). DidSelect… answers 1 when the press fell on empty page (and a
    // marquee selected what it enclosed) or control is set, else 0.
    int HandleOtherObjectAndLiveDiaClicked(Point local, Point global, int shift, int option, int command, int control);
    int DidSelectOrDeselectOrMoveOrResizeOccur(Point local, Point global, int shift, int option, int command,
                                               int control);
    // The object menus of a control-click with the selection pointer; the last choice of
    // the objects' menu opens under the pointer next time.
    void PopUpTheObjectMenus(Point local, Point global, int shift, int option);

    // Rows of the active chart by the marquee, lasso and zoom tools: the press handlers take
    // the press's local point, its global point and the modifiers (non-zero when down) and
    // follow the mouse until it is released.
    void PressAndDragOnDataObjects(Point local, Point global, int tool, int shift, int option, int command);
    void SelectDataObjectsByClick(Point local, int shift, int option, int command);
    void SelectDataObjectsByMarquee(Point local, int shift, int option, int command);
    void SelectDataObjectsByLasso(Point local, int shift, int option, int command);

    // ---- chart families: what reaches the whole viewer (the services the families ask of it
    // are the layer below, ViewerChartFamilies.h). The three-dimensional spin wall's extremes:
    void GetActualMinMaxValuesForThreeDSpinWall(double* xMin, double* xMax, double* yMin, double* yMax,
                                                double* zMin, double* zMax) override;
    // The palette's live slider report: the OpenGL charts redrawn into the window context,
    // the control chart's "K Sigma" tail probabilities.
    void ImmediateActionSliderValueChanged(int slider, double value) override;
    // Serve a pending request for the structural summary table or the "Vector
    // Information" table from the drawing's text lines (the caller's): only a screen
    // drawing of the active chart queues it; the request is reset.
    void BuildIfRequiredTheTableForThisStructDia(SearchableBxNamedObjectList* texts);
    void BuildIfRequiredTheTableXYScatterVector(SearchableBxNamedObjectList* lines);
};

inline BXGraphicsViewerWindow* BXGraphicsViewerWindowState::Self() { return static_cast<BXGraphicsViewerWindow*>(this); }

// The text of a marker-size step for the size button (out holds at least 16 bytes).
void GetSymbolSizeAsCStringPercentText(int step, char* out);
