#pragma once
// The member functions a chart family gives the viewer around its drawer: the screen and
// print drawings in their frames, and the page print (the drawing loop's entry is
// EnterTheSeriesChart).
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "viewer/core/BXGraphicsViewerWindow.h"
#include "viewer/drawing/ViewerChartForms.h"

// The screen drawing: the body runs in a screen frame that has a port and a data view.
template <class Body>
void DrawTheChartOnScreen(BXGraphicsViewerWindow* viewer, int16_t depth, Body body)
{
    ChartScreenFrame frame(viewer, depth);
    if (frame.Drawable()) body(viewer, frame.Port(), ChartOutput::Screen);
}

// The print, picture, PDF and copy drawing: the body runs in a print frame when the chart
// has a data view.
template <class Body>
void DrawTheChartForPrint(BXGraphicsViewerWindow* viewer, Body body)
{
    ChartPrintFrame frame(viewer);
    if (frame.Port() && viewer->chart.dataView) body(viewer, frame.Port(), ChartOutput::Print);
}

// The page print: the chart's drawer for print between the two passes over the page's
// objects (RunThePagePrintAroundTheChart).
inline void RunTheChartPagePrint(BXGraphicsViewerWindow* viewer, void (BXGraphicsViewerWindow::*drawer)())
{
    RunThePagePrintAroundTheChart(viewer, [&] { (viewer->*drawer)(); });
}
