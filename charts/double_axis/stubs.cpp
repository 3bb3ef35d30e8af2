// The screen entries of this family's charts until the family is built: each logs once
// and draws the empty pane.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

// Placeholder entries in two groups, one for the screen and one for print and pictures. The screen
// entries hand their arguments unchanged to a common helper, together with their own name and the
// address of their own counter. The print entries take no arguments, use no helper and do their
// own counting before sending a message. No state is shared between entries, so showing and then
// printing the same chart type can report it twice, once under each name.
void BXGraphicsViewerWindow::NewHorisonalScatterDoubleYSeriesChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    // Static, so the count outlives the call and is common to all viewer windows; an ordinary
    // local would start at 0 again on each redraw.
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewHorisonalScatterDoubleYSeriesChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewVerticalScatterSeriesDoubleXChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewVerticalScatterSeriesDoubleXChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewHorisonalLineDoubleYChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    // The name is a plain string, so renaming the method does not change it; keep the two alike,
    // or the log will point to the wrong entry.
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewHorisonalLineDoubleYChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewVerticalLineDoubleXChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewVerticalLineDoubleXChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewHorisonalLineDoubleYDoubleXChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewHorisonalLineDoubleYDoubleXChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewVerticalLineDoubleXDoubleYChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewVerticalLineDoubleXDoubleYChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewHorisonalScatterDoubleYDoubleXSeriesChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    // The helper gets the counter's address rather than its value, which lets it keep the count
    // between calls.
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewHorisonalScatterDoubleYDoubleXSeriesChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewVerticalScatterSeriesDoubleXDoubleYChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewVerticalScatterSeriesDoubleXDoubleYChartEntry", depth, flags, device, viewer);
}

// The drawers for print and pictures of this family's charts until the family is built:
// each logs once and draws nothing, so the chart's pane stays empty on the page.

void BXGraphicsViewerWindow::NewHorisonalScatterDoubleYSeriesChartPrintOrPict()
{
    static int logged = 0;
    // The test sees the count before it is raised: the first call finds 0 and sends the message,
    // the second finds 1 and stays silent.
    if (logged++ == 0) SendCharMessage("stub: NewHorisonalScatterDoubleYSeriesChartPrintOrPict");
}

void BXGraphicsViewerWindow::NewVerticalScatterSeriesDoubleXChartPrintOrPict()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: NewVerticalScatterSeriesDoubleXChartPrintOrPict");
}

void BXGraphicsViewerWindow::NewHorisonalLineDoubleYChartPrintOrPict()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: NewHorisonalLineDoubleYChartPrintOrPict");
}

void BXGraphicsViewerWindow::NewVerticalLineDoubleXChartPrintOrPict()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: NewVerticalLineDoubleXChartPrintOrPict");
}

void BXGraphicsViewerWindow::NewHorisonalLineDoubleYDoubleXChartPrintOrPict()
{
    static int logged = 0;
    // The count covers the whole run of the program, not one print job, so a second job adds no
    // further message.
    if (logged++ == 0) SendCharMessage("stub: NewHorisonalLineDoubleYDoubleXChartPrintOrPict");
}

void BXGraphicsViewerWindow::NewVerticalLineDoubleXDoubleYChartPrintOrPict()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: NewVerticalLineDoubleXDoubleYChartPrintOrPict");
}

void BXGraphicsViewerWindow::NewHorisonalScatterDoubleYDoubleXSeriesChartPrintOrPict()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: NewHorisonalScatterDoubleYDoubleXSeriesChartPrintOrPict");
}

void BXGraphicsViewerWindow::NewVerticalScatterSeriesDoubleXDoubleYChartPrintOrPict()
{
    static int logged = 0;
    // The "stub: " prefix is written out here because the text goes straight to SendCharMessage,
    // whereas the screen entries pass the bare name.
    if (logged++ == 0) SendCharMessage("stub: NewVerticalScatterSeriesDoubleXDoubleYChartPrintOrPict");
}
