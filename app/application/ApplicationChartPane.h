#pragma once
// The application object's chart pane titles, labels and axis regions: drawers report every
// axis title, label and axis region they draw as a text box; the boxes of the managed pane
// are kept (copies, in report order) for hit tests, and every title and label widens the
// rectangle covering them all. A drawing pass starts with the initiation. The layer stands
// on the clipboards (GlobalApplicationClass derives from it) and calls nothing above it, so
// a drawer that reports its texts includes this header and reaches the object through
// TheApplicationChartPane().
#include "app/application/ApplicationClipboards.h"

class ApplicationChartPane : public ApplicationClipboards {
public:
    void InitiateChartPaneLabelAndTitleManagement(long managedPane);
    void SetTheCurrentChartPaneID(long pane) { TheCurrentChartPaneID = pane; }
    void SetTheCurrentChartXandYID(long x, long y) { TheCurrentChartXID = x; TheCurrentChartYID = y; }
    // Stamps the box; in the managed pane an odd title or label kind becomes the even one
    // below it (in the caller's record too) and a copy is kept.
    void AxisDrawingMethodProvidesThisTitleOrLabel(TextBoxStructure* box);
    void AxisDrawingMethodProvidesThisAxisRegion(TextBoxStructure* box);
    DFPRect* GetPointerToTheRectCoveringTheOutlineOfTitlesAndLabels() { return &TheRectCoveringTheOutlineOfTitlesAndLabels; }
    TextBoxStructureStack* GetPointerToAxisLabelAndTitleSelectionTextBoxes() { return TheAxisLabelAndTitleSelectionTextBoxes; }
    // An output pass keeps boxes of its own, in the output's coordinates: it takes the
    // screen's kept boxes aside (the caller owns them then) and puts them back after,
    // freeing its own, so that hit tests keep describing the screen.
    TextBoxStructureStack* TakeTheChartPaneLabelAndTitleBoxesAside();
    void PutTheChartPaneLabelAndTitleBoxesBack(TextBoxStructureStack* boxes);
    // 1 at the first kept title or label whose outline holds the point, with its kind and
    // pane (and the kept copy); 0 when none does.
    int HitInLabelOrTitle(Point* point, long* paneID, typeoftextbox* type);
    int HitInLabelOrTitle(Point* point, long* paneID, typeoftextbox* type, TextBoxStructure** box);
    // 1 when a kept axis region of exactly that kind (17 to 20) is hit.
    int HitInProvidedType(Point* point, typeoftextbox type);

protected:
    void DisposeChartPaneLabelAndTitleBoxes();
};

// The application object's chart pane titles and labels; null while no application object
// exists.
ApplicationChartPane* TheApplicationChartPane();
