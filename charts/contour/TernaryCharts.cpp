// The ternary scatter chart (chart 4) and the ternary contour chart (chart 17): three
// non-negative components of each object normalised to a composition and placed in the
// unit triangle (corners (0, 0), (1, 0), (0.5, 0.866)), with frame, grid, percentage labels
// and titles. The scatter draws error regions, markers, names and a legend; the contour
// chart triangulates the placed points and draws a fourth variable's bands and lines.
//
// Both keep a square world in any pane (SetWorldForTernaryDiagram). A print, picture or
// PDF drawing fills a scratch hit list, sets no object's out-of-range flag and posts no
// pane message.
#include "charts/contour/TernaryCharts.h"

#include "charts/common/ChartContext.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/contour/ContourChartParts.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/core/ViewerWindowRecords.h"

#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/platform/PlatformUtilities.h"
#include "graphics/axes/records/TernaryAxisProperty.h"
#include "graphics/port/ContourLineFragment.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/contours/ContourChains.h"
#include "graphics/primitives/legends/ColourBars.h"
#include "graphics/primitives/ternary/TernaryDiagram.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/geometry/ConvexHull.h"
#include "numerics/geometry/TernaryProjection.h"
#include "numerics/polygon/PlainPolygon.h"
#include "viewer/records/ChartSettingCodes.h"
#include "platform/core/Memory.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace ternary_charts {

// The ternary triangle's clip costs on every fill and outline it holds (a path clip makes
// each go through a mask) and changes nothing of a band triangle that lies well inside it:
// such a triangle is painted without it. Its corners are taken to the port's pixels as the
// pieces' paths are and on through the drawing context's transform. Outward along an edge's
// normal, a piece's corner lies within half a port pixel on each axis of its place in the
// triangle, and the triangle's corners are so rounded too; the outline is moved by the
// port's pixel shift (outward or inward, by the edge's direction) and reaches half its pen
// (one port pixel, or one device pixel at least; the port's joins and caps are round)
// beyond; a pixel either touches reaches beyond its centre half a pixel on each axis, here
// taken as a whole device unit on each (a surface shown at half size is covered too). "Well
// inside" is, for each edge, the larger of the fill's and the outline's reach and a little
// more, so that every pixel a piece or its outline touches lies wholly in the clip.
bool gClipEveryBandTriangle = false;
class TernaryClipTest {
public:
    explicit TernaryClipTest(GraphicsPort* port) : port_(port)
    {
        CGContextRef cg = port->GetCGContextForPort();
        if (!cg) return;
        m_ = CGContextGetCTM(cg);
        const double scale = std::max(std::hypot(m_.a, m_.b), std::hypot(m_.c, m_.d));
        float shiftX = 0, shiftY = 0;
        port->GetCoreGraphicsFloatPixShift(&shiftX, &shiftY);
        const double shift[2] = {m_.a * shiftX + m_.c * shiftY, m_.b * shiftX + m_.d * shiftY};
        const double world[3][2] = {{0, 0}, {1, 0}, {0.5, kTernaryH}};
        double d[3][2];
        for (int k = 0; k < 3; ++k) Device(world[k][0], world[k][1], d[k]);
        for (int k = 0; k < 3; ++k) {
            const double* a = d[k];
            const double* b = d[(k + 1) % 3];
            const double* c = d[(k + 2) % 3];
            double nx = a[1] - b[1], ny = b[0] - a[0];
            const double length = std::hypot(nx, ny);
            if (!(length > 0) || !std::isfinite(length)) return;
            nx /= length, ny /= length;
            // Inside is the side of the opposite corner.
            if (nx * (c[0] - a[0]) + ny * (c[1] - a[1]) < 0) nx = -nx, ny = -ny;
            // A port pixel's rounding on each axis, outward; the outline's shift, outward.
            const double rounding = 0.5 * (std::fabs(m_.a * nx + m_.b * ny) + std::fabs(m_.c * nx + m_.d * ny));
            const double shiftOut = -(nx * shift[0] + ny * shift[1]);
            const double outline = std::max(0.0, shiftOut + 0.5 * std::max(scale, 1.0));
            const double margin = 2 * rounding + outline + std::fabs(nx) + std::fabs(ny) + 0.05;
            if (!std::isfinite(margin)) return;
            edges_[k] = {nx, ny, -(nx * a[0] + ny * a[1]), margin};
        }
        usable_ = scale > 0;
    }
    bool WellInside(double x1, double y1, double x2, double y2, double x3, double y3) const
    {
        return usable_ && Inside(x1, y1) && Inside(x2, y2) && Inside(x3, y3);
    }

private:
    struct Edge {
        double nx, ny, c, margin;
    };
    void Device(double x, double y, double* d) const
    {
        int hp = 0, vp = 0;
        port_->GetIntegerCoordinates(x, y, &hp, &vp);
        const double h = hp, v = vp;
        d[0] = m_.a * h + m_.c * v + m_.tx;
        d[1] = m_.b * h + m_.d * v + m_.ty;
    }
    bool Inside(double x, double y) const
    {
        if (!std::isfinite(x) || !std::isfinite(y)) return false;
        double d[2];
        Device(x, y, d);
        for (const Edge& e : edges_)
            if (!(e.nx * d[0] + e.ny * d[1] + e.c >= e.margin)) return false;
        return true;
    }
    GraphicsPort* port_;
    CGAffineTransform m_{1, 0, 0, 1, 0, 0};
    Edge edges_[3] = {};
    bool usable_ = false;
};

struct Zoom {
    double p = 0, q = 1, r = 1;
    int counter = 0;
};

bool Place(const Zoom& z, double a, double b, double c, double* x, double* y)
{
    if (!(a >= 0 && b >= 0 && c >= 0) || !(a + b + c > 0) || !std::isfinite(a + b + c)) return false;
    return TernaryPlotGet2DXYProjectionZoomedUnitScaleAllowCounter(a, b, c, x, y, z.p, z.q, z.r, z.counter) == 1 &&
           std::isfinite(*x) && std::isfinite(*y);
}

// The titles of the three axes: the record's own while its variables are the picks.
void DrawTheTernaryFrame(ChartContext& context, GraphicsPort* port, const Zoom& zoom)
{
    TernaryAxisProperty* axis = &context.chart.ternaryAxis;
    TernaryPlotWitoutData(port, axis);
    if (context.output == ChartOutput::Screen && *context.pass.activeChart) {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        port->GetIntegerCoordinates(0, 0, &x0, &y0);
        port->GetIntegerCoordinates(1, kTernaryH, &x1, &y1);
        const int xm = x0 + (x1 - x0) / 2;
        const int sides[3][4] = {{x0, xm, y0, y1}, {xm, x1, y1, y0}, {x0, x1, y0, y0}};
        for (const auto& s : sides) {
            TextBoxStructure region{};
            region.type = 20;
            region.cornerX[0] = s[0];
            region.cornerX[1] = s[1];
            region.cornerY[0] = s[2];
            region.cornerY[1] = s[3];
            region.cornerX[2] = s[1];
            region.cornerY[2] = s[3];
            region.cornerX[3] = s[0];
            region.cornerY[3] = s[2];
            context.services.AxisDrawingMethodProvidesThisAxisRegion(&region);
        }
    }
    TernaryPlotWitoutDataAxisPercentValues(port, axis, zoom.p, zoom.q, zoom.r, zoom.counter, 1);
    BXVirtualDataBase* view = context.chart.dataView;
    const int32_t* picks = context.chart.picks;
    const bool own = axis->firstTitleVariable == picks[0] && axis->secondTitleVariable == picks[1] &&
                     axis->thirdTitleVariable == picks[2];
    axis->firstAxisTitle[sizeof axis->firstAxisTitle - 1] = 0;
    axis->secondAxisTitle[sizeof axis->secondAxisTitle - 1] = 0;
    axis->thirdAxisTitle[sizeof axis->thirdAxisTitle - 1] = 0;
    const char* x = own ? axis->firstAxisTitle : view->GetPointerToVariableName(picks[0]);
    const char* y = own ? axis->secondAxisTitle : view->GetPointerToVariableName(picks[1]);
    const char* z = own ? axis->thirdAxisTitle : view->GetPointerToVariableName(picks[2]);
    TernaryPlotWitoutDataDrawAxisNames(port, z ? z : "", y ? y : "", x ? x : "", axis);
}

// The checks, data, port and plot limits both charts share; null when the chart is not to
// be drawn (a pane message posted on screen where one applies).
std::unique_ptr<DefinedDataArrays> TernaryData(ChartContext& context, GraphicsPort* port, int count)
{
    const ChartOutput output = context.output;
    const bool screen = output == ChartOutput::Screen;
    BXVirtualDataBase* view = context.chart.dataView;
    int32_t picks[4] = {context.chart.picks[0], context.chart.picks[1], context.chart.picks[2], context.chart.picks[3]};
    bool chosen = picks[0] >= 0 && picks[1] >= 0 && picks[2] >= 0 && (count < 4 || picks[3] >= 0);
    if (count == 4 && chosen && (picks[0] == picks[1] || picks[0] == picks[2] || picks[1] == picks[2])) chosen = false;
    if (!chosen || !context.services.OKToUseSelectedVariablesForChart()) {
        if (screen) context.services.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        return nullptr;
    }
    if (screen) context.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    std::unique_ptr<DefinedDataArrays> data(
        view->BuildDefinedDFPArrays(nullptr, -1, picks, count, 1, 1, context.chart.nameVariable));
    double *pmin = nullptr, *pmax = nullptr, *pstep = nullptr;
    if (!data || data->GetNumberOfDefinedObjects() < 1 || (count == 4 && data->GetNumberOfDefinedObjects() <= 2) ||
        (count == 4 && !data->GetPolishedMinMaxAndStepValues(&pmin, &pmax, &pstep))) {
        if (screen) context.services.DrawViewerGraphPaneTips(PaneNoValidData, port);
        return nullptr;
    }
    context.services.MoveThePortOntoTheChart(port, output);
    double lim[12];
    data->GetAllXYZPlotMinMaxStepForVariables(&lim[0], &lim[1], &lim[2], &lim[3], &lim[4], &lim[5], &lim[6], &lim[7],
                                              &lim[8], &lim[9], &lim[10], &lim[11]);
    if (lim[0] < 0 || lim[1] < 0 || lim[2] < 0) {
        if (screen) context.services.DrawViewerGraphPaneTips(PaneNegativeValues, port);
        return nullptr;
    }
    view->SetPlotMinMaxStepForVariables(lim[0], lim[1], lim[2], lim[3], lim[4], lim[5], lim[6], lim[7], lim[8], lim[9],
                                        lim[10], lim[11]);
    if (count == 4 && (lim[0] == lim[3] || lim[1] == lim[4] || lim[2] == lim[5])) {
        if (screen) context.services.DrawViewerGraphPaneTips(PaneNoValidData, port);
        return nullptr;
    }
    return data;
}

void BeginTheTernaryWorld(ChartContext& context, GraphicsPort* port)
{
    port->BeginDrawing(context.services.GetWindowPtr(), 1);
    context.services.SetWorldForTernaryDiagram(port, 0, -0.1, 1, 0.9);
    port->AxisOrientation(0, 0);
    TakeTheHelveticaText(port);
    if (context.output == ChartOutput::Screen) context.services.BuildAxisRectangles(port, 0, -0.1, 1, 0.9);
}

Zoom ReadTheZoom(ChartContext& context, int counterClockwiseBox)
{
    Zoom z;
    TernaryPlotGetZoomState(&context.chart.ternaryAxis, &z.p, &z.q, &z.r);
    z.counter = context.services.GetPallettesCheckBoxValue(counterClockwiseBox) != 0 ? 1 : 0;
    return z;
}

// The hit entries of the placed objects inside the triangle widened for markers; their
// names are kept. With flags (scatter on screen) the objects outside are marked out of
// range and those inside cleared.
void PlotTheTernaryPoints(GraphicsPort* port, DefinedDataArrays* data, const Zoom& zoom, SeriesPassInput* in,
                          bool flags, std::vector<std::string>* names, std::vector<char*>* namePointers)
{
    std::unique_ptr<PlainPolygon> clip(CreatePolygonRgnForTriangleMarkerClipping(port));
    if (!clip) return;
    double** arrays = data->GetDefinedDFPArrays();
    const long n = data->GetNumberOfDefinedObjects();
    ObjectParameters** objects = data->GetTheObjectList();
    char** given = data->GetDefinedObjectNames();
    names->assign(static_cast<size_t>(n), std::string());
    for (long i = 0; i < n; i++) {
        ObjectParameters* o = objects ? objects[i] : nullptr;
        if (!o) continue;
        double x = 0, y = 0;
        if (!Place(zoom, arrays[0][i], arrays[1][i], arrays[2][i], &x, &y)) continue;
        const DFPRect box = SafeDrawingBox(port);
        int h = 0, vv = 0;
        port->GetIntegerCoordinates(std::clamp(x, box.left, box.right), std::clamp(y, box.bottom, box.top), &h, &vv);
        if (!clip->IsPointInPolygon(h, vv)) {
            if (flags) SetBelongsToOutOfValueRangeBitOn(o);
            continue;
        }
        if (!in->hits->AddNewPair(h, vv, static_cast<int32_t>(i), in->arrayIndex ? in->arrayIndex[i] : 0, o)) {
            SendCharMessage("could not add pair");
            continue;
        }
        if (given && given[i]) (*names)[static_cast<size_t>(i)] = given[i];
        if (flags) ClearBelongsToOutOfValueRangeBitOn(o);
    }
    namePointers->clear();
    for (std::string& s : *names) namePointers->push_back(s.data());
    in->names = namePointers->data();
    in->hitRect = Rect{-32768, -32768, 32767, 32767};
}

// The error regions around every object: the hull of the 27 placed compositions of each
// component's value, value + upper and value - lower error. false when the sizes are
// missing (error bars not set for all three variables).
bool DrawTheTernaryErrorRegions(ChartContext& context, GraphicsPort* port, DefinedDataArrays* data,
                                const Zoom& zoom, int fill, bool markerColour)
{
    const long n = data->GetNumberOfDefinedObjects();
    std::vector<std::vector<double>> rows(6, std::vector<double>(static_cast<size_t>(n), 0));
    double* sizes[6];
    for (int k = 0; k < 6; k++) sizes[k] = rows[k].data();
    RGBColor colour{0, 0, 0};
    long pen = 1;
    const int32_t* picks = context.chart.picks;
    if (!context.services.GenerateErrorbarSizesForTernaryDiagram(0, 1, 2, picks[0], picks[1], picks[2], data, sizes,
                                                                 &colour, &pen))
        return false;
    double dx = 0, dy = 0;
    WorldSizeOfOnePixelAt(port, 0.5, 0.5, &dx, &dy);
    const bool quartz = port->GetCGContextForPort() != nullptr;
    RgnHandle saved = nullptr, triangle = nullptr;
    if (quartz) {
        AddTernaryTriangleToClippingRegion(port);
    } else if ((triangle = CreateRgnForTriangleContourClipping(port)) && (saved = NewRgn())) {
        GetClip(saved);
        SectRgn(triangle, saved, triangle);
        SetClip(triangle);
    }
    double** arrays = data->GetDefinedDFPArrays();
    ObjectParameters** objects = data->GetTheObjectList();
    int32_t* index = data->GetDefinedArrayIndex();
    const bool local = context.services.LocalMarkersAreInUse() == 1;
    const float opacity = context.mirrors.opacities[3];
    const int width = std::clamp(static_cast<int>(pen), 1, 255);
    for (long i = 0; i < n; i++) {
        ObjectParameters* o = objects ? objects[i] : nullptr;
        if (!o) continue;
        RGBColor c = colour;
        if (markerColour) {
            int marker = 0, size = 0;
            if (local)
                c = GetObjectSymbolColor(o);
            else if (context.chart.dataView)
                context.chart.dataView->GetOriginColorAndMarkerForObject(index ? index[i] : i, &c, &marker, &size);
        }
        double points[3][27];
        context.services.CreateErrorRegionPoints(arrays[0][i], arrays[1][i], arrays[2][i], sizes[0][i], sizes[1][i],
                                                 sizes[2][i], sizes[3][i], sizes[4][i], sizes[5][i], points);
        double x[27], y[27];
        bool all = true;
        for (int k = 0; k < 27 && all; k++) all = Place(zoom, points[0][k], points[1][k], points[2][k], &x[k], &y[k]);
        if (!all) continue;
        long corners = 0;
        DFPXYPoint* hull = Get_Convex_Hull(x, y, 27, &corners, dx, dy);
        if (!hull) continue;
        if (corners >= 2) {
            port->StartStackingLineDrawingCommands(hull[0].x, hull[0].y);
            for (long k = 1; k < corners; k++) port->StackNewLineNode(hull[k].x, hull[k].y);
            port->StackNewLineNode(hull[0].x, hull[0].y);
            if (fill == 3) {
                port->FillPolygon(&c, nullptr, opacity);
            } else {
                port->RGBForeColor(&c, opacity);
                port->PenThickness(width, width);
                port->DrawPolyLine(nullptr);
            }
            port->KillExistingPolyLineSegmentIfAny();
        }
        DisposePtr(reinterpret_cast<Ptr>(hull));
    }
    if (quartz) {
        port->RestoreCGGraphicsState();
    } else if (saved) {
        SetClip(saved);
    }
    if (saved) DisposeRgn(saved);
    if (triangle) DisposeRgn(triangle);
    port->PenThickness(1, 1);
    return true;
}

void DrawTheTernaryScatterBody(ChartContext& context, GraphicsPort* port)
{
    const ChartOutput output = context.output;
    const bool screen = output == ChartOutput::Screen;
    std::unique_ptr<DefinedDataArrays> data = TernaryData(context, port, 3);
    if (!data) return;
    const long n = data->GetNumberOfDefinedObjects();
    ShortXYVectorWithDataPointer* hits = context.services.TheChartHitList(n, output);
    const SeriesHitListRelease release{context, hits};
    if (!hits || n < 1) return;
    BeginTheTernaryWorld(context, port);
    const int regions = context.services.GetPallettesCheckBoxValue(0);
    const int regionColour = context.services.GetPallettesCheckBoxValue(1);
    const Zoom zoom = ReadTheZoom(context, 2);
    DrawTheTernaryFrame(context, port, zoom);
    port->SetPortATSUMode(0);
    port->SetFont(static_cast<short>(0));
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(screen ? 12 : 10);
    port->PenThickness(1, 1);

    bool regionsMissing = false;
    if (regions > 0)
        regionsMissing = !DrawTheTernaryErrorRegions(context, port, data.get(), zoom, regions, regionColour != 0);
    SeriesPassInput in;
    FillTheSeriesPassInput(&in, port, hits, data.get(), 1);
    in.objectMarkers = true;
    std::vector<std::string> names;
    std::vector<char*> pointers;
    PlotTheTernaryPoints(port, data.get(), zoom, &in, screen, &names, &pointers);
    DrawTheSeriesHalosMarkersAndLabels(context, in);
    const RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    port->SetPortATSUMode(0);
    port->SetTextSize(10);
    port->EndDrawing();
    port->SetPortTemporarilyIntoLinearMode();
    in.names = data->GetDefinedObjectNames();
    DrawTheSeriesLegendStep(context, in, nullptr, nullptr);
    port->SwitchOffTeporaryLinearMode();
    if (screen && regionsMissing) context.services.DrawViewerGraphPaneTips(PaneTernaryErrorBarUnable, port);
}

void ClipEveryTernaryBandTriangle(bool every) { gClipEveryBandTriangle = every; }

void DrawTheTernaryContourBody(ChartContext& context, GraphicsPort* port)
{
    const ChartOutput output = context.output;
    const bool screen = output == ChartOutput::Screen;
    const int type = context.services.GetPallettesPopupMenuValue(0);
    const int numItem = context.services.GetPallettesPopupMenuValue(1);
    const bool singleColour = context.services.GetPallettesCheckBoxValue(2) == 1;
    std::unique_ptr<DefinedDataArrays> data = TernaryData(context, port, 4);
    if (!data) return;
    const long n = data->GetNumberOfDefinedObjects();
    ShortXYVectorWithDataPointer* hits = context.services.TheChartHitList(n, output);
    const SeriesHitListRelease release{context, hits};
    if (!hits) return TellThePaneOnScreen(context.services, screen, PaneNoValidData, port);
    BeginTheTernaryWorld(context, port);
    const Zoom zoom = ReadTheZoom(context, 3);
    const TernaryAxisProperty& axis = context.chart.ternaryAxis;
    bool zoomed = !(axis.zoomFirstFrom == 1 && axis.zoomSecondTo == 10 && axis.zoomThirdTo == 10);
    DrawTheTernaryFrame(context, port, zoom);
    port->SetPortATSUMode(0);
    port->SetFont(static_cast<short>(0));
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(10);
    port->PenThickness(1, 1);

    SeriesPassInput in;
    FillTheSeriesPassInput(&in, port, hits, data.get(), 1);
    in.objectMarkers = true;
    std::vector<std::string> names;
    std::vector<char*> pointers;
    PlotTheTernaryPoints(port, data.get(), zoom, &in, false, &names, &pointers);
    if (hits->HowMany() == n) zoomed = false;
    in.objectList = nullptr;
    in.arrayIndex = nullptr;

    // The colour range of the value: its rounded limits, widened by a typed legend range.
    double *pmin = nullptr, *pmax = nullptr, *pstep = nullptr;
    data->GetPolishedMinMaxAndStepValues(&pmin, &pmax, &pstep);
    double zmin = pmin ? pmin[3] : 0, zmax = pmax ? pmax[3] : 1;
    int kind = 0, logarithmic = 0;
    if (!WidenTheRangeByTheTypedLegend(context, &zmin, &zmax, &kind, &logarithmic)) logarithmic = 0;

    // The placed points and the value become the arrays; a transform that fails leaves no
    // meaningful points to contour.
    if (data->TransformXYZToTernaryXYMoveZ2ToZ(zoom.p, zoom.q, zoom.r, zoom.counter) != 1) {
        SendCharMessage("Stupido");
        port->EndDrawing();
        if (screen) context.services.DrawViewerGraphPaneTips(PaneNoValidData, port);
        return;
    }
    const bool triangulated = TriangulateTheChartArrays(data.get());
    int levels = TernaryContourLevelCount(numItem);
    if (kind == 4) {
        const double start = context.mirrors.colourLegendExtras.classStart;
        const double step = context.mirrors.colourLegendExtras.classWidth;
        const int k = GetNumRanges(start, step, zmax);
        if (k > 1) {
            zmin = start;
            zmax = start + k * step;
            levels = k + 1;
        }
    }
    if (triangulated) {
        double** arrays = data->GetDefinedDFPArrays();
        const double *X = arrays[0], *Y = arrays[1], *Z = arrays[2];
        DefinedTriangleCorners* corners = data->GetTriangleCornerList();
        const long triangles = data->GetNumberOfTriangles();
        double levelList[256] = {};
        double factor = 0;
        const RGBColor black{0, 0, 0};
        port->RGBForeColor(&black);
        const bool quartz = port->GetCGContextForPort() != nullptr;
        // A zoomed chart on a port without a drawing context clips by region: a triangle wholly
        // inside the small triangle needs only the old clip, one across its edge the triangle
        // region (a drawing context clips to the triangle's path instead, below).
        RgnHandle oldClip = nullptr, triangleRegion = nullptr;
        if (zoomed && !quartz && (triangleRegion = CreateRgnForTriangleContourClipping(port))) {
            oldClip = NewRgn();
            if (oldClip) {
                GetClip(oldClip);
                SectRgn(triangleRegion, oldClip, triangleRegion);
            } else {
                DisposeRgn(triangleRegion);
                triangleRegion = nullptr;
            }
        }
        if (type != 2) {
            // Bands crisp and within the triangle; runs of triangles well inside it go
            // without its clip, in the same order.
            const TernaryClipTest clipTest(port);
            bool open = false, clipped = false;
            auto openRun = [&](bool clip) {
                if (clip) AddTernaryTriangleToClippingRegion(port);
                port->SaveAndSetCGGraphicsStateToNoAntialias();
                open = true, clipped = clip;
            };
            auto closeRun = [&] {
                port->RestoreCGGraphicsState();
                if (clipped) port->RestoreCGGraphicsState();
                open = false;
            };
            // The pen the triangle's clip leaves.
            if (quartz) port->PenThickness(1, 1);
            for (long t = 0; t < triangles; t++) {
                const int32_t a = corners->corner[0][t], b = corners->corner[1][t], c = corners->corner[2][t];
                const bool clip =
                    quartz && (gClipEveryBandTriangle || !clipTest.WellInside(X[a], Y[a], X[b], Y[b], X[c], Y[c]));
                if (!open || clip != clipped) {
                    if (open) closeRun();
                    openRun(clip);
                }
                if (triangleRegion)
                    port->DoWeNeedToContourThisTriangle(X[a], Y[a], X[b], Y[b], X[c], Y[c], triangleRegion, oldClip);
                port->ContourTriangleColorFillPaletteStepControl(X[a], Y[a], Z[a], X[b], Y[b], Z[b], X[c], Y[c], Z[c],
                                                                 zmin, zmax, context.chart.zMapColours, levels,
                                                                 levelList, &factor, logarithmic);
            }
            if (open) closeRun();
        } else {
            port->GetContoursAndCfact(zmin, zmax, levels, levelList, &factor, logarithmic);
        }
        if (zoomed && quartz) AddTernaryTriangleToClippingRegion(port);
        else if (triangleRegion) SetClip(triangleRegion);
        if (type > 1) {
            const LineAndLabelStyle& style = context.chart.contour.styles[2];
            const int pen = std::clamp(style.penWidth, 1, 255);
            port->PenThickness(pen, pen);
            const char* lineType =
                style.lineType >= 1 && style.lineType <= 24 ? SeriesDashMask(context, style.lineType) : nullptr;
            std::vector<ContourLineFragment*> fragments(static_cast<size_t>(triangles), nullptr);
            for (int j = 0; j < std::min(levels, 256) && lineType; j++) {
                RGBColor colour = singleColour
                                      ? context.chart.contour.colours[4]
                                      : context.chart.zMapColours[std::min(static_cast<int>(j * factor), 255)];
                RGBColor text = context.chart.contour.colours[5];
                for (long t = 0; t < triangles; t++) {
                    const int32_t a = corners->corner[0][t], b = corners->corner[1][t], c = corners->corner[2][t];
                    fragments[t] = port->ContourTriangleFragmentGenerator(X[a], Y[a], Z[a], X[b], Y[b], Z[b], X[c], Y[c],
                                                                          Z[c], levelList[j]);
                }
                char label[128];
                ContourLevelLabelText(context, levelList[j], label, sizeof label);
                PlotContourLinesWithOrWithoutLabels(port, fragments.data(), triangles, 0, lineType, &colour, &text,
                                                    label);
                for (ContourLineFragment*& f : fragments) {
                    delete f;
                    f = nullptr;
                }
            }
        }
        port->RGBForeColor(&black);
        if (context.chart.familySwitches[kTernaryContourTriangulationSwitch] == 1) {
            port->PenThickness(255, 255);
            for (long t = 0; t < triangles; t++) {
                const int32_t a = corners->corner[0][t], b = corners->corner[1][t], c = corners->corner[2][t];
                port->DrawTriangle(X[a], Y[a], X[b], Y[b], X[c], Y[c]);
            }
        }
        port->PenThickness(1, 1);
        if (zoomed && quartz) port->RestoreCGGraphicsState();
        if (oldClip) {
            SetClip(oldClip);
            DisposeRgn(oldClip);
        }
        if (triangleRegion) DisposeRgn(triangleRegion);
    }

    // Frame, selection, markers and names over the picture.
    TernaryPlotWitoutDataAndGrid(port, &context.chart.ternaryAxis);
    // The palette's copies of its first two check boxes.
    const bool markers = context.chart.familySwitches[kTernaryContourMarkersSwitch] == 1;
    const RGBColor selection = context.services.SeriesSelectionColour();
    port->RGBForeColor(&selection, static_cast<float>(context.window.translucentOpacity));
    if (markers) {
        DrawTheSeriesHalos(context, in);
    } else {
        for (int32_t e = 0; e < hits->HowMany(); e++) {
            int16_t h = 0, vv = 0;
            auto* o = static_cast<ObjectParameters*>(hits->GetXAndYAndData(e, &h, &vv));
            if (!o || !IsSelected(o)) continue;
            Rect r{static_cast<int16_t>(vv - 4), static_cast<int16_t>(h - 4), static_cast<int16_t>(vv + 4),
                   static_cast<int16_t>(h + 4)};
            port->PaintCircleWithFixedTransparency(&r);
        }
    }
    if (markers) DrawTheSeriesMarkers(context, in);
    DrawTheSeriesLabels(context, in);
    EndTheContourChartDrawing(port);
    port->SetPortTemporarilyIntoLinearMode();
    // Single-colour lines alone show no colour bar on screen; a print shows one.
    if (context.chart.legendOn && (!screen || !(singleColour && type == 2)))
        DrawTheContourColourBar(context, port, zmin, zmax, logarithmic,
                                context.chart.dataView->GetPointerToVariableName(context.chart.picks[3]),
                                context.chart.picks[3]);
    port->SwitchOffTeporaryLinearMode();
}

}  // namespace ternary_charts

