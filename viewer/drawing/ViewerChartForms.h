#pragma once
// The viewer's own forms of the chart passes its chart services answer with
// (ViewerChartServices.h): what a chart family asks of its context and the viewer does over
// its loaded chart. Their arguments and answers are those of the services of the same names.
// ViewerChartForms.cpp also defines the viewer's screen and print frames, hit lists, port
// placement, variable check, member entry, selection colour and dash masks that
// charts/common/ChartDrawerFrame.h and SeriesChartPasses.h declare for the drawers still
// written as viewer members.
#include "charts/common/ChartDrawerFrame.h"
#include "platform/core/MacTypes.h"
#include "platform/draw/QuickDraw.h"

#include <functional>

class AxisProperty;
class BXGraphicsViewerWindow;
class DefinedDataArrays;
class GraphicsPort;
struct SeriesChartRanges;

// Puts the objects of a pie or spider chart in the chart's name order (the order map its
// legend's hits and drags use), so that the legend's entry at a place is the object drawn
// and edited there; a map left by more objects reads as the plain order. Nothing moves
// for more than 255 objects.
void OrderTheObjectsByTheNameOrder(BXGraphicsViewerWindow* viewer, DefinedDataArrays* data);
// The ranges of a two-dimensional chart with its X and Y in arrays 0 and 1 (BinaryChartRanges).
void ObtainTheBinaryChartRanges(BXGraphicsViewerWindow* viewer, DefinedDataArrays* data, ChartOutput output,
                                BinaryChartRanges* ranges);
// The world with the chart's margins, the axes (by the axis property, or plain with the two
// titles when there is none), the plain text state after them and, on screen, the axes'
// click areas.
void SetUpTheSeriesChartWorld(BXGraphicsViewerWindow* viewer, GraphicsPort* port, const SeriesChartRanges& r,
                              AxisProperty* axes, ChartOutput output, char* firstTitle, char* secondTitle);
// The filter regions over the chart's two variables, clipped to the plot rectangle, when
// the chart shows them, with two regions the caller made: saved keeps the clip, which is
// restored after, and clip takes the plot within it. A chart without its index in the
// chart list logs the tag and beeps. Each matching region's outline is stroked in the pen
// as set.
void DrawTheFilterRegionsInRegions(BXGraphicsViewerWindow* viewer, GraphicsPort* port, const Rect& plot,
                                   RgnHandle saved, RgnHandle clip, const char* xName, const char* yName,
                                   const char* tag);
// The page print around a chart's drawing for print: the page's objects below the chart,
// the chart, those above it, as the print-mode flag tells the object pass which half it
// draws. Every page print of the viewer's charts runs this one.
void RunThePagePrintAroundTheChart(BXGraphicsViewerWindow* viewer, const std::function<void()>& chart);
// The page print of a drawer for print that is a viewer member (the chart table's print
// entry of such a chart type).
void RunTheChartPagePrint(BXGraphicsViewerWindow* viewer, void (BXGraphicsViewerWindow::*drawer)());
