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
// the Edit commands, the interaction, the pointer (ViewerPointer.h) and the services the
// chart families ask of the viewer (ViewerChartFamilies.h) and the page's output
// (ViewerPageOutput.h). A member sits in the lowest layer
// whose members (and those below) are all it calls, so a file that uses one topic can
// include that layer's header. What stays here calls across the topics: construction, the
// chart families' entries, and what hands them on. Bodies live in the owning subsystem's
// folder; a layer's body that hands the whole viewer on spells it Self().
#include "viewer/core/ViewerPageOutput.h"

struct ViewerFileRecords;

// ---- the window as a whole: construction and the chart-type grid

class BXGraphicsViewerWindow : public ViewerPageOutput {
public:
    // A viewer over the view, read from the file when one is given. *status is 0 when the
    // viewer could not be made; the caller then deletes it and the view.
    BXGraphicsViewerWindow(char* name, BXVirtualDataBase* view, FSSpec* file, int* status);
    ~BXGraphicsViewerWindow() override;

    // ---- viewer document files

    // A viewer made from the records read from its viewer file (the application's opener
    // reads them before any window is made; the file's header gave their layout). *status
    // is 1 or 0 on return; a viewer with status 0 was never shown and the caller deletes it.
    // Missing sources are added to `missing` by name. The records are used up.
    BXGraphicsViewerWindow(FSSpec* file, ViewerFileRecords* records, SearchableBxNamedObjectList* missing,
                           int* status);
    // The set-up both constructors share; the view (null for a file) is taken over.
    void SetUpTheViewer(char* name, BXVirtualDataBase* view, FSSpec* file, int* status);
    // The reading sequence of the file constructor: 1 when every page was read.
    int ReadTheViewerFromRecords(FSSpec* file, ViewerFileRecords* records, SearchableBxNamedObjectList* missing);

    // ---- the Edit commands
    // Tool windows of the viewer, each in its slot until the dialog close-down deletes it.
    void DoOpenViewerColorThemes() override;
    void DoOpenViewerChartGallery() override;
    void DoViewerCreateSourceBasedSplitVariable() override;
    void DoOpenViewerFilter() override;
    void DoOpenViewerLabels() override;
    void DoOpenViewerVariableValuesToLegendDialog() override;
    // A wheel step over the viewer: to the variables palette when the mouse is over it or
    // over a three-dimensional chart, else one arrow step of the bar (a page step with
    // Option). delta comes multiplied by 4 with Option already.
    void HandleMouseWheelAxisY(int horizontal, int option, int command, int control, int delta) override;

    // ---- viewer interaction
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

    // ---- chart families: what reaches the whole viewer (the services the families ask of it
    // are the layer below, ViewerChartFamilies.h). The three-dimensional spin wall's extremes:
    void GetActualMinMaxValuesForThreeDSpinWall(double* xMin, double* xMax, double* yMin, double* yMax,
                                                double* zMin, double* zMax) override;
    // The palette's live slider report: the OpenGL charts redrawn into the window context,
    // the control chart's "K Sigma" tail probabilities.
    void ImmediateActionSliderValueChanged(int slider, double value) override;
};

inline BXGraphicsViewerWindow* BXGraphicsViewerWindowState::Self() { return static_cast<BXGraphicsViewerWindow*>(this); }

// The text of a marker-size step for the size button (out holds at least 16 bytes).
void GetSymbolSizeAsCStringPercentText(int step, char* out);
