#pragma once
// The viewer's own forms of the chart passes its chart services answer with
// (ViewerChartServices.h): what a chart family asks of its context and the viewer does over
// its loaded chart. Their arguments and answers are those of the services of the same names.
// With them the viewer's screen and print frames (the frames a context's ChartPaneFrame
// opens), its hit lists, the port's placement on the pane and the variable check.
//
// Screen: ChartScreenFrame saves the theme drawing state and the clip, clips to the content
// rectangle within the visible region, gives the viewer a fresh port on the image well,
// sets the theme background and, with a data view, narrows the clip to the chart (inset by
// one pixel) and hands the port to the drawing subsystems. Its destructor restores all of
// it on every exit. Print, picture, PDF and copy: ChartPrintFrame makes a port on the
// chart's pane and its exact twin and deletes it at the end; while it lives the viewer
// renders for output, so the drawers called inside follow the output rules of
// charts/common/ChartDrawerFrame.h.
#include "charts/common/ChartDrawerFrame.h"
#include "platform/core/MacTypes.h"
#include "platform/draw/QuickDraw.h"

#include <functional>

class AxisProperty;
class BXGraphicsViewerWindow;
class ViewerChartFamilies;
class DefinedDataArrays;
class GraphicsPort;
class ShortXYVectorWithDataPointer;
struct SeriesChartRanges;
typedef struct OpaqueThemeDrawingState* ThemeDrawingState;

class ChartScreenFrame {
public:
    ChartScreenFrame(BXGraphicsViewerWindow* viewer, int16_t depth);
    ~ChartScreenFrame();
    ChartScreenFrame(const ChartScreenFrame&) = delete;
    ChartScreenFrame& operator=(const ChartScreenFrame&) = delete;
    // The viewer's new port, or null when nothing is to be drawn (empty clip, no memory).
    GraphicsPort* Port() const { return port; }
    // The port exists and the chart has a data view: the body may run.
    bool Drawable() const { return port && hasView; }

private:
    BXGraphicsViewerWindow* v;
    ThemeDrawingState theme = nullptr;
    RgnHandle visible = nullptr, saved = nullptr, clip = nullptr;
    bool clipSet = false, hasView = false;
    GraphicsPort* port = nullptr;
};

class ChartPrintFrame {
public:
    explicit ChartPrintFrame(BXGraphicsViewerWindow* viewer);
    ~ChartPrintFrame();
    ChartPrintFrame(const ChartPrintFrame&) = delete;
    ChartPrintFrame& operator=(const ChartPrintFrame&) = delete;
    GraphicsPort* Port() const { return port; }

private:
    BXGraphicsViewerWindow* v;
    GraphicsPort* port = nullptr;
    int32_t wasRendering = 0;
};

// The body's variable check: on screen a missing pick posts pane condition 0 (insufficient
// selections); in print nothing is posted. true when every pick is set.
bool ChartVariablesAreChosen(BXGraphicsViewerWindow* viewer, const int32_t* picks, int count, ChartOutput output,
                             GraphicsPort* port);
// Moves the port onto the chart's pane (offset by the global offset on screen) and sets the
// image-well scaling as the magnification of the port and of the markers.
void MoveThePortOntoTheChart(BXGraphicsViewerWindow* viewer, GraphicsPort* port, ChartOutput output);
// The hit list a drawing fills: on screen the viewer's, replaced with room for count
// entries; in print a scratch one the caller frees with ReleaseTheChartHitList.
ShortXYVectorWithDataPointer* TheChartHitList(BXGraphicsViewerWindow* viewer, long count, ChartOutput output);
void ReleaseTheChartHitList(BXGraphicsViewerWindow* viewer, ShortXYVectorWithDataPointer* list);
// A drawing that can end before it draws: on screen the viewer's hit list goes before any
// check, so a chart that ends with a pane message or early has none; print keeps it.
void DiscardTheScreenHitList(BXGraphicsViewerWindow* viewer, ChartOutput output);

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
void RunThePagePrintAroundTheChart(ViewerChartFamilies* viewer, const std::function<void()>& chart);
