// The screen entries of this family's charts until the family is built: each logs once
// and draws the empty pane.
#include "viewer/core/BXGraphicsViewerWindow.h"

// The entries here share one signature and pass all four arguments on unchanged; only the counter
// and the name handed over belong to the one chart.
void BXGraphicsViewerWindow::NewDrawUnivariateDistributionVertEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    // Static, so the flag outlives the call and a redraw finds what the first draw left in it; 0
    // stands for a chart not yet logged.
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewDrawUnivariateDistributionVertEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewDrawUnivariateDistributionHoriEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    // A flag of its own: were it shared with the vertical entry, drawing that chart first would
    // silence the log line for this one.
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewDrawUnivariateDistributionHoriEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewBoxWhiskerEtcEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewBoxWhiskerEtcEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewDrawUnivariateCategoryDistributionHoriEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewDrawUnivariateCategoryDistributionHoriEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewDrawUnivariateCategoryDistributionVertEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewDrawUnivariateCategoryDistributionVertEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewProbabilityChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    // The name is a literal, so renaming the method does not change it; the two have to be kept
    // alike by hand.
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewProbabilityChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewBoxWhiskerByGroupEtcEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewBoxWhiskerByGroupEtcEntry", depth, flags, device, viewer);
}
