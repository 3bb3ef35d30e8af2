#pragma once
// The application object's message hub: the front viewer and the variable palette that
// serves it (the palette made on first need and placed beside the viewer, the viewer's
// requests handed to it and its notices handed back), and the messages between data
// sources and their users through the window registry. The layer stands on the drawing
// resources (GlobalApplicationClass derives from it) and calls nothing above it, so a window
// that only talks to the palette or to its sources includes this header and reaches the
// object through TheApplicationMessageHub().
#include "app/application/ApplicationDrawingResources.h"

class ApplicationMessageHub : public ApplicationDrawingResources {
public:
    // The viewer in front tells the palette its chart: 1 done, 0 failed.
    int AViewerHasComeToFront(BaseWindow* viewer, BXVirtualDataBase* view, long boxCount, int paletteKind,
                              int chartType, char** names, long sel1, long sel2, long sel3, long sel4,
                              long selectedObject, long** lists, long* sizes, DiagramSlidersEtc* sliders);
    // The front viewer changed its chart; the four selections come back bounded.
    int TheCurrentViewerNeedsANewVariableSelectionNumber(BaseWindow* viewer, BXVirtualDataBase* view, long boxCount,
                                                         int paletteKind, int chartType, char** names, long* sel1,
                                                         long* sel2, long* sel3, long* sel4, long selectedObject,
                                                         long** lists, long* sizes, DiagramSlidersEtc* sliders,
                                                         int stratigraphic);
    int AViewerHasBeenMovedAwayFromFront(BaseWindow* viewer);
    void TheCurrentViewerIsClosingDown(BaseWindow* viewer);
    int VariableSelectionDialogIsClosingDown(BaseWindow* window);
    void BlockTheVariableFloatingPalette(int state);
    int GetBlockTheVariableFloatingPaletteState() { return TheBlockTheVariableFloatingPaletteState; }
    void ShowHideTheFloatingPalette(int show);
    int GetGlobalPalletteShouldBeVisibleState() { return TheGlobalPalletteShouldBeVisibleState; }
    BaseWindow* GetTheLastActivator() { return TheLastActivator; }
    int GetTheViewerToolPaletteKind() { return TheViewerToolPaletteKind; }
    // The design kind of the palette last designed (the palette's design records it).
    void SetTheCurrentDesignKind(int kind) { TheViewerToolPaletteKind = kind; }
    NewVariableSelPallette* GetTheVariableSelPallette() { return TheVariableSelPallette; }
    // The palette set aside (and put back) while charts are drawn that no user looks at, so
    // that their settings reach no control of the user's palette.
    NewVariableSelPallette* TakeTheVariableSelPalletteAside()
    {
        NewVariableSelPallette* palette = TheVariableSelPallette;
        TheVariableSelPallette = nullptr;
        return palette;
    }
    void PutTheVariableSelPalletteBack(NewVariableSelPallette* palette) { TheVariableSelPallette = palette; }
    int ShouldWePresetVariableSelections() { return ThePresetVariableSelections; }
    void SetShouldWePresetVariableSelections(int preset) { ThePresetVariableSelections = preset; }
    // The palette's notices to the viewer it serves (logged without one).
    void NewVariableSelectionOccurred(long a, long b, long c, long d, long e);
    void ReportToViewerActionButtonClicked(int a, int b);
    void ChangedSettingsToViewer(int a, int* b, double* c, char* d, int* e, int* f, long g);
    void ChangedStratigraphyDiagramDataToViewer(SearchableBxNamedObjectList* list, long count, int flag);
    int DoesThisBoxRepresentPolygonsorPolyLines(int box);
    int ShouldPolygonsorPolyLinesBeRemovedFromThisBrowser(int box);
    void ProvideTheDataBrowserSelectionFlag(int box, unsigned long* flag);
    void RevealFistSelectedInVariableBoxesToViewer(long a, long b, long c, long d);
    void ImmediateActionSliderValueChanged(int slider, double value);
    void NewColorSelectionOccurred(RGBColor* colour);
    // The viewer's requests to its palette (those taking the viewer only for the palette's
    // own viewer).
    void ForceVariableSelectionPaletteToReportSettings(BaseWindow* viewer);
    void SetVariableSelectionPaletteControlValue(BaseWindow* viewer, int kind, int index, double value);
    int SetVariableSelections(BaseWindow* viewer, long box, long* selections, long count);
    void MessageFromViewerToItsViewerToolsIfIthasOne(BaseWindow* viewer, ViewerToViewerToolsMessage message);
    // The menu resource whose items pop-up slot 0 to 4 of the chart type offers; -1 for none.
    static int GetMenuIDOfChartsPopupMenuNo0_n(long chartType, int slot);
    // Handed on to the palette when there is one (without a palette nothing happens).
    int EnableViewertoolsControl(ViewerToolTypeOfControl kind, int slot, int item, unsigned char enable);
    void SetDataBrowserSelectionFlags(int browser, unsigned long flags);
    void SetVariableSelectionsForFirstPolygonList(BaseWindow* viewer, long* selections, long count);
    void TheCurrentViewerNeedsToRevertSelections(BaseWindow* viewer, long sel1, long sel2, long sel3, long sel4,
                                                 long unused, long** lists, long* sizes);
    void SetIsUsingQuartz(int quartz);
    void PassOurStratigraphyElementListToPallette(SearchableBxNamedObjectList* list, long count);
    void TakeActionOnAGraphObjectsInFocusForDeleteEtc();
    int GetSelectedVariables(long* sel1, long* sel2, long* sel3, long* sel4);
    long* GetViewerToolsSelectionList(int row, long* count);
    long GetTheSelectedObject();
    int DidTheViewerToolsHandleTheMouseWheelAxisY(int a, int b, int c, int d, int e);
    int IsTheViewerToolPalletteVisible();
    uint32_t GetTheRememberedCaretTime() const { return TheRememberedCaretTime; }
    int DoTheViewerToolPalletteCopyIfItShould();
    int DoTheViewerToolPallettePasteIfItShould();
    int IsMouseHoveringOverAnyOfTheViewerToolPallettes();
    int AreThereAnyControl_InPallettesWithFocusWhichCanTakeDelete();
    void ViewerDidNotHandleKeyDown(EventRecord& event);
    void ViewerDidNotHandleDoClearCommand();
    // Sources and users, through the registry ("ThePrimaryList NULL" without one). A
    // source-to-user message sent while blocked is dropped.
    void MessageFromSourceToUser(SourceUserMessage message, BaseWindow* source, void* data);
    void BlockMessageFromSourceToUser(int block) { TheSourceToUserMessageBlock = block; }
    int IsMessageFromSourceToUserBlocked() const { return TheSourceToUserMessageBlock; }
    void MessageFromUserToSource(SourceUserMessage message, BaseWindow* user, void* data);
    void MessageFromUserToUser(SourceUserMessage message, BaseWindow* user, void* data);
    void ObjectPropertiesChangedByViewer(BaseWindow* viewer, BXVirtualDataBase* view, int redraw);
    void VariableSelectionsChangedByViewer(BaseWindow* viewer, BXVirtualDataBase* view);
    void ObjectPropertiesChangedByTableWindow(BXVirtualDataBase* view);
    void InvalidateAllWindows();
    int GetNumberOfRegistrants();
    void SelectAllInFirstVariableBrowser(BaseWindow* window);
    // Before a source window closes, every user of its data view is asked and closed; 0
    // when one refuses.
    int OKToClose(BXVirtualDataBase* view);

protected:
    // The hub's steps: the palette made (0 when it cannot be), placed beside the viewer,
    // the serving viewer or a log line, the palette when it serves the viewer.
    int MakeTheVariablePalette(int onThePathWithoutBoxes);
    void PlaceTheVariablePaletteBesideTheViewer(BaseWindow* viewer);
    BaseWindow* LastActivatorOrLog(const char* message);
    NewVariableSelPallette* PaletteOfViewer(BaseWindow* viewer);
    // The registry, or null after logging "ThePrimaryList NULL".
    BXPrimaryVirtualDataItemList* TheRegistryOrLog();
};

// The application object's message hub; null while no application object exists.
ApplicationMessageHub* TheApplicationMessageHub();
