// The thematic polyline map (chart 96): each picked column pair a polyline in its columns'
// line look, inside the chart's axis frame or its thematic group's. No legend, colour scale
// or hit list. A missing node joins its neighbours; nodes within a pixel of the last kept
// one are dropped; a polyline with no kept node inside the ranges is not drawn.
#include "charts/thematic/ThematicPolylineMap.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/thematic/PolygonColumnPairs.h"
#include "charts/thematic/ThematicMapFrame.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ForeignRecords.h"
#include "graphics/port/GraphicsPort.h"
#include "model/records/VariableGraphicsProperties.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace thematic_polyline_map {

// The inner line of a double stroke: 3 gives 1, 4 gives 2, 5 gives 3, wider ones 2.
int InnerThickness(int thickness) { return thickness == 3 ? 1 : thickness == 4 ? 2 : thickness == 5 ? 3 : 2; }

// The nodes that make the polyline: undefined ones left out, each later one kept only when
// more than a pixel (at the first node) from the last kept one.
void KeptNodes(GraphicsPort* port, const double* x, const double* y, long n, std::vector<double>* kx,
               std::vector<double>* ky)
{
    kx->clear();
    ky->clear();
    double dx = 0, dy = 0;
    for (long j = 0; j < n; ++j) {
        if (x[j] == UNDEFINED_VALUE || y[j] == UNDEFINED_VALUE || !std::isfinite(x[j]) || !std::isfinite(y[j])) continue;
        if (kx->empty()) {
            WorldSizeOfOnePixelAt(port, x[j], y[j], &dx, &dy);
        } else if (!(std::fabs(x[j] - kx->back()) > dx || std::fabs(y[j] - ky->back()) > dy)) {
            continue;
        }
        kx->push_back(x[j]);
        ky->push_back(y[j]);
    }
}

void StrokeTheNodes(GraphicsPort* port, const std::vector<double>& x, const std::vector<double>& y, int pen,
                    const RGBColor& colour, const char* mask)
{
    port->PenThickness(pen, pen);
    port->RGBForeColor(&colour);
    ThinnedPolyline line(port, mask);
    for (size_t j = 0; j < x.size(); ++j) line.Add(x[j], y[j]);
}

void DrawThePolylineMap(ChartContext& c, GraphicsPort* port)
{
    const ChartOutput output = c.output;
    const bool screen = output == ChartOutput::Screen;
    TheViewersSwapSpace& chart = c.chart;
    BXVirtualDataBase* view = chart.dataView;
    auto tip = [&](ViewerPaneErrorCondition condition) {
        if (screen) c.services.DrawViewerGraphPaneTips(condition, port);
    };
    if (!view || chart.picks[0] == -1) {
        tip(PaneInsufficientSelections);
        return;
    }
    long count = 0;
    long* list = c.services.GetViewerToolsSelectionList(0, &count);
    if (!list || count <= 0) {
        delete[] list;
        tip(PaneInsufficientSelections);
        return;
    }
    ReProcessVlistWhichWeMustDisposeForPolygonDiagram(&list, &count);
    std::unique_ptr<long[]> columns(list);
    std::vector<int32_t> pairs(list, list + count);
    std::unique_ptr<DefinedDataArraysForPoly> polylines(
        list && count >= 2 ? view->BuildDefinedDFPArraysForPoly(pairs.data(), count) : nullptr);
    if (!polylines) {
        tip(PaneNoValidData);
        return;
    }
    if (screen) c.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    c.services.MoveThePortOntoTheChart(port, output);
    thematic::ThematicMapFrame frame;
    // Not one defined node (the columns empty, or text that is no number): the frame would
    // run from -1.8e306 to 1.8e306 around nothing, so the pane says why it stays empty.
    if (!frame.Set(c, polylines.get(), count, 0, 2)) {
        tip(PaneNoValidData);
        return;
    }
    // A screen drawing of a member takes the group's offsets as its own; a print keeps the
    // chart's own.
    if (screen && frame.fromGroup && !*c.pass.thematicMaster) {
        chart.borderX = frame.group->xRangeOffset;
        chart.borderY = frame.group->yRangeOffset;
    }
    frame.SetTheWorld(c, port, 2, chart.borderX, chart.borderY);
    frame.DrawTheAxes(c, port, 1, view->GetPointerToVariableName(chart.picks[0]),
                      chart.picks[1] >= 0 ? view->GetPointerToVariableName(chart.picks[1]) : nullptr);
    Rect clip{};
    DFPRect visible = frame.Ranges();
    if (frame.axes && port->FillInAxisClipQuickDrawRect(frame.axes, &clip, &visible)) {
        const long k = count / 2;
        int widest = 1;
        for (long i = 0; i < k; ++i) {
            VariableGraphicsProperties look{};
            if (view->FillInIfAppropriateTheVariablesGraphicPropertiesForPolygonVar(columns[2 * i], columns[2 * i] + 1, &look))
                widest = std::max(widest, static_cast<int>(look.lineThickness));
        }
        clip = thematic::TheOutlineClip(clip, widest);
        c.services.AddRectangeToCGClippingPath(&clip);
        const DFPRect r = frame.Ranges();
        std::vector<double> kx, ky;
        for (long i = 0; i < k; ++i) {
            double *x = nullptr, *y = nullptr;
            long n = 0;
            if (!polylines->FillInPointersToPoly(i, &x, &y, &n) || n <= 0 || !x || !y) continue;
            VariableGraphicsProperties look{};
            const bool own = view->FillInIfAppropriateTheVariablesGraphicPropertiesForPolygonVar(
                                 columns[2 * i], columns[2 * i] + 1, &look) != 0;
            KeptNodes(port, x, y, n, &kx, &ky);
            bool shown = false;
            for (size_t j = 0; j < kx.size() && !shown; ++j)
                shown = kx[j] >= r.left && kx[j] <= r.right && ky[j] >= r.bottom && ky[j] <= r.top;
            if (!shown) continue;
            if (!own) {
                StrokeTheNodes(port, kx, ky, 255, chart.controlColour, nullptr);
                continue;
            }
            const char* mask = SeriesDashMask(c, look.lineType);
            const int thickness = look.lineThickness;
            StrokeTheNodes(port, kx, ky, thickness, look.lineColour, mask);
            if (thickness >= 3 && thickness != 255)
                StrokeTheNodes(port, kx, ky, InnerThickness(thickness), look.fillColour, mask);
        }
        c.services.RestoreCGGraphicsState();
    }
    port->EndDrawing();
    const RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    port->PenThickness(1, 1);
}

}  // namespace thematic_polyline_map

