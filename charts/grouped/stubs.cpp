// The screen entries of this family's charts until the family is built: each logs once
// and draws the empty pane.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "charts/grouped/StubCalls.h"

#include "foundation/log/ErrorLog.h"
#include "model/view/DefinedDataArrays.h"

// The arguments pass unchanged to the shared helper, which does the drawing; this entry adds only
// its own counter and its name.
void BXGraphicsViewerWindow::NewDrawDotPlotEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    // Static, so the counter is one for the whole program and not one per window. Each entry has
    // its own, and a message from one chart does not silence another.
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewDrawDotPlotEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewBoxWhiskerByDoupleSplitGroupEtcEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewBoxWhiskerByDoupleSplitGroupEtcEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewMultiComparisonFreescale_Dot_CombinationChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewMultiComparisonFreescale_Dot_CombinationChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewMultiComparisonIndependent_Dot_CombinationChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewMultiComparisonIndependent_Dot_CombinationChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::New3_WAY_MeanBarChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "New3_WAY_MeanBarChartEntry", depth, flags, device, viewer);
}

// The drawers for print and pictures of this family's charts until the family is built:
// each logs once and draws nothing, so the chart's pane stays empty on the page.

void BXGraphicsViewerWindow::NewDotPlotPrintOrPict()
{
    static int logged = 0;
    // The counter is tested before it is raised, so only the first call sees 0 and sends the
    // message.
    if (logged++ == 0) SendCharMessage("stub: NewDotPlotPrintOrPict");
}

void BXGraphicsViewerWindow::NewBoxWhiskerByDoupleSplitGroupEtcPrintOrPict()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: NewBoxWhiskerByDoupleSplitGroupEtcPrintOrPict");
}

void BXGraphicsViewerWindow::NewMultiComparisonFreescale_Dot_CombinationChartPrintOrPict()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: NewMultiComparisonFreescale_Dot_CombinationChartPrintOrPict");
}

void BXGraphicsViewerWindow::NewMultiComparisonIndependent_Dot_CombinationChartPrintOrPict()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: NewMultiComparisonIndependent_Dot_CombinationChartPrintOrPict");
}

void BXGraphicsViewerWindow::New3_WAY_MeanBarChartPrintOrPict()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: New3_WAY_MeanBarChartPrintOrPict");
}

// The grouped box core until the grouped family is built: it records what it was handed,
// logs once and answers 0, so the drawer logs "Plot failed" and the pane stays empty.
namespace {
// The single record that the core writes and the public accessor reads. It is created on first
// use, and only code in this file can reach it for writing.
BoxByGroupCoreCall& TheLastBoxByGroupCoreCall()
{
    static BoxByGroupCoreCall call;
    return call;
}
}  // namespace

// Returns a reference to the live record, not a snapshot: the next core call changes what it
// shows, so a caller comparing two calls must copy the first.
const BoxByGroupCoreCall& LastBoxByGroupCoreCall() { return TheLastBoxByGroupCoreCall(); }

// The unnamed parameters, among them the port and the font style, are accepted to keep the
// signature and are not recorded.
int BXGraphicsViewerWindow::DrawTheBoxWhiskerByGroupEtc(GraphicsPort*, double xMin, double xMax, double yMin,
                                                        double yMax, double xStep, double yStep, const char* font,
                                                        BXFontStyle, int size, AxisProperty* axes,
                                                        ObjectParameters**, double**, int32_t*, char**, int axisMode,
                                                        ShortXYVectorWithDataPointer* hits, long objectCount,
                                                        DefinedDataArrays* splitArrays, long* variableIds,
                                                        int singleVariable, long variableCount, int lineForm)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: DrawTheBoxWhiskerByGroupEtc");
    BoxByGroupCoreCall& c = TheLastBoxByGroupCoreCall();
    // The count is taken out before the record is reset and then put back, so it survives while
    // nothing else of an earlier call does. On the third call it goes from 2 to 3, and a variable
    // list from the second is gone.
    const long calls = c.calls + 1;
    c = BoxByGroupCoreCall{};
    c.calls = calls;
    c.xMin = xMin;
    c.xMax = xMax;
    c.yMin = yMin;
    c.yMax = yMax;
    c.xStep = xStep;
    c.yStep = yStep;
    // Building a std::string from a null pointer is undefined, so a null font is recorded as empty
    // text.
    c.font = font ? font : "";
    c.size = size;
    c.axisMode = axisMode;
    // For axes and hits only their presence is kept, so the record never refers to the caller's
    // objects.
    c.hasAxes = axes != nullptr;
    c.hasHits = hits != nullptr;
    c.objectCount = objectCount;
    // The counts are read during the call, while the arrays still exist; without arrays both stay
    // 0 from the reset.
    if (splitArrays) {
        c.columns = splitArrays->GetNumberOfDefinedVariables();
        c.categories = splitArrays->GetNumberOfCategories();
    }
    // Copies the ids themselves, so the record outlives the caller's list. With a null list or a
    // count of 0 or less, variables stays empty, while variableCount below still shows the number
    // passed.
    if (variableIds && variableCount > 0) c.variables.assign(variableIds, variableIds + variableCount);
    c.singleVariable = singleVariable;
    c.variableCount = variableCount;
    c.lineForm = lineForm;
    return 0;
}
