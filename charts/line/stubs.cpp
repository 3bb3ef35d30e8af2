// The screen entries of this family's charts until the family is built: each logs once
// and draws the empty pane.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

// The arguments go on unchanged to the shared helper, so only the counter and the name are
// particular to this entry. The other screen entries below are built the same way.
void BXGraphicsViewerWindow::NewHorizontalLineChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    // Being static, the counter belongs to the function and not to a window: it outlives the call
    // and is shared by all viewer windows. A plain local would be 0 again on each call and could
    // not limit the logging.
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewHorizontalLineChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewVerticalLineChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    // The name is typed by hand and not derived from the method, so an entry made by copying must
    // change it too, or the log names the wrong chart.
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewVerticalLineChartEntry", depth, flags, device, viewer);
}

// The spelling of this name is repeated in the string passed below and in the print drawer further
// down. A rename has to cover these and the declaration together.
void BXGraphicsViewerWindow::NewHorisonalScatterSeriesChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewHorisonalScatterSeriesChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewVerticalScatterSeriesChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewVerticalScatterSeriesChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewMultiVarLineEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    // Passed by address, so that the helper can keep its mark here between calls; a copy would
    // lose it.
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewMultiVarLineEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewHorizontalLinePairChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewHorizontalLinePairChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewVerticalLinePairChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewVerticalLinePairChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewHorizontalHighLowChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    // Separate from the counter of the vertical entry below, so using one orientation does not
    // silence the message for the other.
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewHorizontalHighLowChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewVerticalHighLowChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewVerticalHighLowChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewHorizontalCategoryHighLowChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewHorizontalCategoryHighLowChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewVerticalCategoryHighLowChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewVerticalCategoryHighLowChartEntry", depth, flags, device, viewer);
}

// The drawers for print and pictures of this family's charts until the family is built:
// each logs once and draws nothing, so the chart's pane stays empty on the page.

void BXGraphicsViewerWindow::NewHorizontalLineChartPrintOrPict()
{
    // Independent of the counter in the screen entry of the same chart: showing the chart and then
    // printing it reports both gaps, each under its own name.
    static int logged = 0;
    // The test sees the value before the increment: the first call finds 0, sends the message and
    // leaves 1, and the second finds 1 and stays silent.
    if (logged++ == 0) SendCharMessage("stub: NewHorizontalLineChartPrintOrPict");
}

void BXGraphicsViewerWindow::NewVerticalLineChartPrintOrPict()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: NewVerticalLineChartPrintOrPict");
}

void BXGraphicsViewerWindow::NewHorisonalScatterSeriesChartPrintOrPict()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: NewHorisonalScatterSeriesChartPrintOrPict");
}

void BXGraphicsViewerWindow::NewVerticalScatterSeriesChartPrintOrPict()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: NewVerticalScatterSeriesChartPrintOrPict");
}

void BXGraphicsViewerWindow::NewMultiVarLinePrintOrPict()
{
    static int logged = 0;
    // The method takes and returns nothing, so its caller cannot tell that the chart was left out;
    // this message is the only trace.
    if (logged++ == 0) SendCharMessage("stub: NewMultiVarLinePrintOrPict");
}

void BXGraphicsViewerWindow::NewHorizontalLinePairChartPrintOrPict()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: NewHorizontalLinePairChartPrintOrPict");
}

void BXGraphicsViewerWindow::NewVerticalLinePairChartPrintOrPict()
{
    static int logged = 0;
    // The increment is part of the condition, so silent calls are counted too; moving it into the
    // branch would give the same output.
    if (logged++ == 0) SendCharMessage("stub: NewVerticalLinePairChartPrintOrPict");
}

void BXGraphicsViewerWindow::NewHorizontalHighLowChartPrintOrPict()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: NewHorizontalHighLowChartPrintOrPict");
}

void BXGraphicsViewerWindow::NewVerticalHighLowChartPrintOrPict()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: NewVerticalHighLowChartPrintOrPict");
}

void BXGraphicsViewerWindow::NewHorizontalCategoryHighLowChartPrintOrPict()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: NewHorizontalCategoryHighLowChartPrintOrPict");
}

void BXGraphicsViewerWindow::NewVerticalCategoryHighLowChartPrintOrPict()
{
    static int logged = 0;
    // The text is "stub: " followed by the method's name, as in the other print drawers, so one
    // search of the log for that prefix finds them all.
    if (logged++ == 0) SendCharMessage("stub: NewVerticalCategoryHighLowChartPrintOrPict");
}

