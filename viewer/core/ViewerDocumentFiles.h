#pragma once
// The viewer's document files: reading and writing the viewer's file and its records.
#include "viewer/core/ViewerDrawingLoop.h"

class ViewerDocumentFiles : public ViewerDrawingLoop {
public:
    using ViewerDrawingLoop::ViewerDrawingLoop;

    // ---- the window as a whole: controls, header light, chart-type grid, Z-map palette,
    // zoom tools and title
    // The title stem of a new viewer: the name, " WS(n)" and " DB(m)" when it draws from
    // two or more tables, and the viewer extension; bounded by size.
    static void ComposeTheViewerTitle(char* title, size_t size, const char* name, int sheets, int databases);

    // ---- the active chart, chart creation and deletion. Indexes are
    // chart-list positions from 0.
    void CreateNewChartUsingNewPipelineAndNewChartAttributes(BXVirtualDataBase* view);

    // ---- viewer document files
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
    // The two feature blocks of the loaded chart's record that come from the application
    // and the chart's view (1, or 0 with the save error code set); the others are written
    // from the chart's state alone (viewer/files/ChartRecordParts.h).
    int SaveRegions(BxFile_Handler* file);
    int SaveErrorBarSettings(BxFile_Handler* file);
    // The loaded chart's pipeline, registration and storage over its first view; 1 when done.
    int DoPipelineAndRegistration(BXVirtualDataBase* view);
    int TakeTheViewsPipeline(BXVirtualDataBase* view, const char* name);
    int RegisterAsUserOfTheView(BXVirtualDataBase* view);
    int MakeTheLoadedChartsStorage(BXVirtualDataBase* view);
    void DoWindowSaveAs() override;
    void WarnTheUserThatDataSourcesAreNotPresentOnDisk();
    int DoTheUserWantToCloseWithoutSaving();
    int WarnTheUserThatDataSourcesAreNotUpdatedToDisk() { return 1; }
    OSType GetWindowsFileType() override;
    OSType GetThefileTypeToSave() override { return GetWindowsFileType(); }
    int HaveYouGotAnAssociatedFile() override { return window.associatedFile; }
    // The horizontal and the vertical drawing offset: minus the scroll bars' values.
    void GetViewerOffsets(int32_t* horizontal, int32_t* vertical);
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

    // ---- viewer interaction
    void PlatenScaleHasChangedRestoredFromFile(longRect* oldLivePrintableArea) override;
    // Page units and window pixels; scrolled: the scroll offset counts too.
    void GetRealWordCoordinatesForCoordinates(long h, long v, double* x, double* y, int scrolled);
    void GetScreenCoordinatesFromRealWorldCoordinates(double x, double y, long* h, long* v, int scrolled);
    void FillInPaneRealWorldCoordinatesFromlongRect(longRect* pane, DFPRect* units);
    void FillInPanelongRectFromRealWorldCoordinates(DFPRect* units, longRect* pane);
};
