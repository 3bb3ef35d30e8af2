#pragma once
// The headless viewers the viewer fuzz targets work on: one over a two-column worksheet made
// afresh every 400 uses, one made once for the whole run, and a worksheet of the target's
// own columns with its viewer, set up once; and the print drawers run into an image as the
// print dispatch runs them for a page.
#include "fuzz/HeadlessDrawing.h"
#include "platform/draw/Quartz.h"
#include "viewer/testing/HeadlessViewer.h"

#include <cairo.h>

#include <string>
#include <utility>
#include <vector>

// A headless viewer with one chart over a two-column worksheet, made afresh every 400 uses
// so that what accepted inputs add to it (templates, depot entries) does not pile up over a
// long run. Null while the application cannot make one.
inline BXGraphicsViewerWindow* RecycledHeadlessViewer()
{
    static HeadlessWorksheet* source = nullptr;
    static BXGraphicsViewerWindow* viewer = nullptr;
    static int uses = 0;
    if (viewer && ++uses % 400 == 0) {
        delete viewer;
        viewer = nullptr;
    }
    if (!source)
        source = new HeadlessWorksheet("Data", {{"Height", kBXSubNumbers, {"1", "2"}}, {"Weight", kBXSubNumbers, {"3", "4"}}});
    if (!viewer) {
        int status = 0;
        viewer = MakeHeadlessViewer({source}, &status);
    }
    return viewer;
}

// A worksheet and the viewer over it that a target keeps for its whole run; each input
// rewrites the values it needs, as the data view reads them anew at every drawing.
struct FuzzedViewer {
    HeadlessWorksheet* source = nullptr;
    BXGraphicsViewerWindow* viewer = nullptr;   // null while the application cannot make one
};

// A column of `rows` cells, each holding `fill`.
inline HeadlessColumn FilledColumn(std::string name, int32_t type, int rows, const char* fill = "0")
{
    return HeadlessColumn{std::move(name), type, std::vector<std::string>(static_cast<size_t>(rows), fill)};
}

// The worksheet of `columns` and a viewer over it, on the application with its default axis
// records, then `setUp` (false: the viewer is unfit). The viewer is null when the
// application, the viewer's constructor or the set-up fails. Targets keep the answer in a
// function-local static, so it is made once.
inline FuzzedViewer MakeFuzzedViewer(const char* title, const std::vector<HeadlessColumn>& columns,
                                     bool (*setUp)(BXGraphicsViewerWindow*) = nullptr)
{
    FuzzedViewer made;
    if (!HeadlessWorksheetApplicationReady()) return made;
    EnsureTheApplicationsDefaultAxisRecords();
    made.source = new HeadlessWorksheet(title, columns);
    int status = 0;
    made.viewer = MakeHeadlessViewer({made.source}, &status);
    if (status != 1 || (made.viewer && setUp && !setUp(made.viewer))) made.viewer = nullptr;
    return made;
}

// A headless viewer over a one-column worksheet, made once for the whole run on the
// application as it is. Null while it cannot be made (a later call tries again).
inline BXGraphicsViewerWindow* OnceMadeOneColumnViewer()
{
    static HeadlessWorksheet* source = nullptr;
    static BXGraphicsViewerWindow* viewer = nullptr;
    if (!viewer) {
        source = new HeadlessWorksheet("Data", {{"A", kBXSubNumbers, {"1", "2"}}});
        int status = 0;
        viewer = MakeHeadlessViewer({source}, &status);
    }
    return viewer;
}

// Without a display no screen pass places a chart: the page area is the drawing's own
// `size` by `size` and the chart's pane lies 10 pixels inside it. True: a viewer's set-up.
template <int size>
bool PlaceThePageAndPaneOfADrawing(BXGraphicsViewerWindow* viewer)
{
    viewer->well.livePrintableArea = longRect{0, size, 0, size};
    viewer->chart.frame = longRect{10, size - 10, 10, size - 10};
    const double inner = size - 10;
    viewer->mirrors.liveDiagramArea = DFPRect{10, inner, 10, inner};
    return true;
}

// One headless viewer for the whole run, over a two-column worksheet, on an application
// with its default axis records. Null while the application cannot make one.
inline BXGraphicsViewerWindow* OnceMadeHeadlessViewer()
{
    static const FuzzedViewer made = MakeFuzzedViewer(
        "Data", {{"Height", kBXSubNumbers, {"1.5", "1.7"}}, {"Weight", kBXSubNumbers, {"60", "70"}}});
    return made.viewer;
}

// The viewer's print drawer `draw` into a `size` by `size` image, as the print dispatch runs
// it for a page; when the page ends nothing keeps the page's context. The page begins, as
// the dispatch begins one, by forgetting the label and title boxes of the page before, and
// the boxes it reports go with it.
inline void RunThePrintDrawerIntoAnImage(BXGraphicsViewerWindow* viewer, void (BXGraphicsViewerWindow::*draw)(),
                                         int size)
{
    TheGlobalApplicationClass->InitiateChartPaneLabelAndTitleManagement(viewer->pages.activeChart);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    CGContextRef context = CGContextCreateForCairo(cr, size, false);
    viewer->drawing.screenContext = context;
    viewer->drawing.portBounds = longRect{0, size, 0, size};
    (viewer->*draw)();
    viewer->drawing.screenContext = nullptr;
    TheGlobalApplicationClass->ProvideTheCGRefForSymbolDrawingDrawing(nullptr, 0);
    TheGlobalApplicationClass->ProvideThePortForUnicodeSymbolDrawings(nullptr);
    CGContextRelease(context);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    TheGlobalApplicationClass->InitiateChartPaneLabelAndTitleManagement(viewer->pages.activeChart);
}
