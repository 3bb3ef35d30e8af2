// The X-Y-Z contour chart (chart 15): scattered X, Y and Z triangulated (Delaunay) and,
// triangle by triangle, filled in colour bands between the contour levels and/or cut by
// the levels' lines, over the chart's axes; optionally the triangle mesh, the points with
// their markers, selection discs and names, and a colour bar of Z.
//
// The body in order: picks; data (at least three complete objects); port on the chart;
// ranges and the axis record; hit list of every point; triangulation; the plot clip; the
// colour range and the levels; bands; lines; mesh; axis frame; points; colour bar.
// A print, picture or PDF drawing fills a scratch hit list and posts no pane message.
#include "charts/contour/XYZContourChart.h"

#include "platform/core/Geometry.h"

#include "charts/common/ChartContext.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/contour/ContourChartParts.h"
#include "viewer/core/ViewerStateRecords.h"

#include "app/application/ApplicationNumberFormat.h"
#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/platform/PlatformUtilities.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/ContourLineFragment.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/port/ViewingTransforms.h"
#include "graphics/primitives/contours/ContourChains.h"
#include "graphics/primitives/legends/ColourBars.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/geometry/Triangulate.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

// ---- parts the family's triangulating charts share

int ContourLevelCountForInterval(int menuValue)
{
    const int interval = menuValue >= 1 && menuValue <= 23 ? GetContourIntervalFromMenuValue(menuValue) : 16;
    return 256 / std::max(1, interval);
}

int TernaryContourLevelCount(int menuValue) { return 256 / std::max(1, menuValue); }

bool TriangulateTheChartArrays(DefinedDataArrays* data)
{
    BX_Tri_Communication* in = data->Fill_In_TheTriCommunicator();
    if (!in) return false;
    BX_Tri_Communication out, voronoi;
    InitializeBX_Tri_Communication(&out);
    InitializeBX_Tri_Communication(&voronoi);
    int taken = 0;
    if (TakeTheKeptTriangles(in)) {
        // The record holds the points and values the triangulator would copy out.
        taken = data->BuildTriangleStuff(in);
    } else {
        char quiet[] = "Q";
        triangulate(quiet, in, &out, &voronoi);
        KeepTheTriangles(*in, out);
        taken = data->BuildTriangleStuff(&out);
    }
    EmptyBX_Tri_Communication(&out);
    EmptyBX_Tri_Communication(&voronoi);
    EmptyBX_Tri_Communication(in);
    delete in;
    return taken == 1 && data->GetNumberOfTriangles() > 0 && data->GetTriangleCornerList();
}

namespace {
// "0" before a leading decimal separator of the written level, also after a leading minus
// sign; "%g" where the format wrote nothing.
void PolishTheContourLevelLabel(double level, char* text, size_t size)
{
    if (!text[0]) std::snprintf(text, size, "%g", level);
    const size_t at = text[0] == '-' ? 1 : 0;
    if ((text[at] == '.' || text[at] == ',') && std::strlen(text) + 2 <= size) {
        std::memmove(text + at + 1, text + at, std::strlen(text + at) + 1);
        text[at] = '0';
    }
}
}  // namespace

void ContourLevelLabelText(double level, char* text, size_t size)
{
    text[0] = 0;
    if (TheApplicationNumberFormat()) TheApplicationNumberFormat()->DFPtoCharString(level, text, size);
    PolishTheContourLevelLabel(level, text, size);
}

void ContourLevelLabelText(ChartContext& context, double level, char* text, size_t size)
{
    text[0] = 0;
    context.services.DFPtoCharString(level, text, size);
    PolishTheContourLevelLabel(level, text, size);
}

void DrawTheContourPointPasses(ChartContext& context, const SeriesPassInput& in, bool markers)
{
    // Selection discs: the object's marker rectangle with markers shown, else 8 x 8 pixels.
    const RGBColor selection = context.services.SeriesSelectionColour();
    in.port->RGBForeColor(&selection, static_cast<float>(context.window.translucentOpacity));
    if (markers) {
        DrawTheSeriesHalos(context, in);
    } else {
        for (int32_t e = 0; e < in.hits->HowMany(); e++) {
            int16_t h = 0, vv = 0;
            auto* o = static_cast<ObjectParameters*>(in.hits->GetXAndYAndData(e, &h, &vv));
            const Point p{vv, h};
            if (!o || !IsSelected(o) || !PtInRect(p, &in.hitRect)) continue;
            Rect r{static_cast<int16_t>(vv - 4), static_cast<int16_t>(h - 4), static_cast<int16_t>(vv + 4),
                   static_cast<int16_t>(h + 4)};
            in.port->PaintCircleWithFixedTransparency(&r);
        }
    }
    if (markers) DrawTheSeriesMarkers(context, in);
    DrawTheSeriesLabels(context, in);
}

void EndTheContourChartDrawing(GraphicsPort* port)
{
    const RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    port->SetPortATSUMode(0);
    port->SetTextSize(10);
    port->SetFont(static_cast<short>(0));
    port->EndDrawing();
}

SeriesPassInput TheContourChartPoints(GraphicsPort* port, ShortXYVectorWithDataPointer* hits, DefinedDataArrays* data,
                                      long count)
{
    SeriesPassInput in;
    FillTheSeriesPassInput(&in, port, hits, data, 1);
    in.objectMarkers = true;
    double** arrays = data->GetDefinedDFPArrays();
    for (long i = 0; i < count; i++) AddTheContourChartPoint(in, arrays[0][i], arrays[1][i], i);
    return in;
}

void AddTheContourChartPoint(const SeriesPassInput& in, double x, double y, long row)
{
    // Every point takes its pixel, far ones at the safe box's edge, so a click finds it
    // wherever the axes put it and the conversion never overflows.
    const DFPRect box = SafeDrawingBox(in.port);
    int h = 0, vv = 0;
    in.port->GetIntegerCoordinates(std::clamp(x, box.left, box.right), std::clamp(y, box.bottom, box.top), &h, &vv);
    ObjectParameters* o = in.objectList ? in.objectList[row] : nullptr;
    if (!in.hits->AddNewPair(std::clamp(h, -32000, 32767), std::clamp(vv, -32000, 32767), static_cast<int32_t>(row),
                             in.arrayIndex ? in.arrayIndex[row] : static_cast<int32_t>(row), o))
        SendCharMessage("could not add pair");
}

namespace xyz_contour_chart {

void DrawTheContourBody(ChartContext& context, GraphicsPort* port)
{
    const ChartOutput output = context.output;
    const bool screen = output == ChartOutput::Screen;
    BXVirtualDataBase* view = context.chart.dataView;
    if (!view) return;
    const bool singleColour = context.services.GetPallettesCheckBoxValue(2) == 1;

    // 1. Picks: X, Y and Z, X not Y.
    int32_t picks[3] = {context.chart.picks[0], context.chart.picks[1], context.chart.picks[2]};
    if (picks[0] >= 0 && picks[0] == picks[1]) return TellThePaneOnScreen(context.services, screen, PaneXEqualsYSelections, port);
    if (!OpenTheChartDrawing(context, picks, 3, output, port)) return;

    // 2. Data: at least three complete objects.
    std::unique_ptr<DefinedDataArrays> data(BuildChartDataArrays(context, picks, 3, port));
    if (!data) return;
    if (data->GetNumberOfDefinedObjects() <= 2) return TellThePaneOnScreen(context.services, screen, PaneNoValidData, port);
    const int mode = context.services.GetPallettesPopupMenuValue(0);
    int levels = ContourLevelCountForInterval(context.services.GetPallettesPopupMenuValue(1));

    // 3. Port, ranges and axis record.
    context.services.MoveThePortOntoTheChart(port, output);
    BinaryChartRanges r;
    context.services.ObtainTheBinaryChartRanges(data.get(), output, &r);
    const double* actualMin = data->GetActualMinValues();
    const double* actualMax = data->GetActualMaxValues();
    if (!actualMin || !actualMax) return;
    double zmin = actualMin[2], zmax = actualMax[2];
    const long count = data->GetNumberOfDefinedObjects();
    if (zmin == zmax || actualMin[0] == actualMax[0] || actualMin[1] == actualMax[1] || count <= 2) return;
    AxisProperty* axes = TheCompleteCurrentAxis(context.services, r.drawingMode != 0);

    // 4. World and axes; the hit list of every point.
    const SeriesChartRanges world = TheSeriesChartWorldOf(r);
    context.services.SetUpTheSeriesChartWorld(port, world, axes, output, view->GetPointerToVariableName(picks[0]),
                             view->GetPointerToVariableName(picks[1]));
    ShortXYVectorWithDataPointer* hits = context.services.TheChartHitList(count, output);
    const SeriesHitListRelease release{context, hits};
    if (!hits) {
        port->EndDrawing();
        return;
    }
    SeriesPassInput in = TheContourChartPoints(port, hits, data.get(), count);
    // The triangulation takes the object lists over: the passes below read the hit list,
    // and the names are kept here.
    std::vector<std::string> names;
    std::vector<char*> namePointers;
    if (in.names) {
        names.reserve(static_cast<size_t>(count));
        for (long i = 0; i < count; i++) names.emplace_back(in.names[i] ? in.names[i] : "");
        for (std::string& n : names) namePointers.push_back(n.data());
        in.names = namePointers.data();
    }
    in.objectList = nullptr;
    in.arrayIndex = nullptr;

    // 5. Triangles.
    const bool triangulated = TriangulateTheChartArrays(data.get());

    // 6. The colour range: typed levels or a typed range widen it; ranges by start and step
    // make their boundaries the levels.
    int kind = 0, logarithmic = 0;
    WidenTheRangeByTheTypedLegend(context, &zmin, &zmax, &kind, &logarithmic);
    if (kind == 4) {
        const double start = context.mirrors.colourLegendExtras.classStart, step = context.mirrors.colourLegendExtras.classWidth;
        const int k = GetNumRanges(start, step, zmax);
        if (k > 1) {
            zmin = start;
            zmax = start + k * step;
            levels = k + 1;
        }
    }

    const ContourAttributes& contour = context.chart.contour;
    const LineAndLabelStyle& style = contour.styles[0];
    {
        SeriesPlotClip clip(context, port, triangulated ? axes : nullptr, &in);
        if (clip.Plots()) {
            double** arrays = data->GetDefinedDFPArrays();
            const double* X = arrays[0];
            const double* Y = arrays[1];
            const double* Z = arrays[2];
            DefinedTriangleCorners* corners = data->GetTriangleCornerList();
            const long triangles = data->GetNumberOfTriangles();
            double levelList[256] = {};
            double factor = 0;
            port->SetTextSize(std::clamp(style.pointSize, 1, 512));
            port->SetFontStyle(static_cast<BXFontStyle>(style.fontStyle));
            char font[sizeof style.fontName + 1] = {};
            std::memcpy(font, style.fontName, sizeof style.fontName);
            if (font[0]) port->SetFont(font);
            port->PenThickness(1, 1);

            // 7. Bands, crisp, so neighbouring pieces meet without seams.
            if (mode != 2) {
                port->SaveAndSetCGGraphicsStateToNoAntialias();
                for (long t = 0; t < triangles; t++) {
                    const int32_t a = corners->corner[0][t], b = corners->corner[1][t], c = corners->corner[2][t];
                    port->ContourTriangleColorFillPaletteStepControl(X[a], Y[a], Z[a], X[b], Y[b], Z[b], X[c], Y[c],
                                                                     Z[c], zmin, zmax, context.chart.zMapColours, levels,
                                                                     levelList, &factor, logarithmic);
                }
                port->RestoreCGGraphicsState();
            }
            // 8. Lines, one level at a time.
            if (mode >= 2) {
                if (mode == 2) port->GetContoursAndCfact(zmin, zmax, levels, levelList, &factor, logarithmic);
                view->SetDFPFormatForVariable(static_cast<long>(picks[2]));
                port->PenThickness(std::clamp(style.penWidth, 1, 255), std::clamp(style.penWidth, 1, 255));
                const char* lineType = style.lineType == kNoSeriesLine ? nullptr : SeriesDashMask(context, style.lineType);
                // A type outside the menu draws solid rather than vanishing.
                if (style.lineType != kNoSeriesLine && !lineType) lineType = SeriesDashMask(context, 1);
                std::vector<ContourLineFragment*> fragments;
                try {
                    fragments.resize(static_cast<size_t>(triangles));
                } catch (const std::bad_alloc&) {
                    fragments.clear();
                }
                const int n = std::min(levels, 256);
                for (int j = 0; j < n && !fragments.empty() && lineType; j++) {
                    RGBColor colour = singleColour
                                          ? contour.colours[0]
                                          : context.chart.zMapColours[std::min(static_cast<int>(j * factor), 255)];
                    RGBColor text = contour.colours[1];
                    for (long t = 0; t < triangles; t++) {
                        const int32_t a = corners->corner[0][t], b = corners->corner[1][t], c = corners->corner[2][t];
                        fragments[t] = port->ContourTriangleFragmentGenerator(X[a], Y[a], Z[a], X[b], Y[b], Z[b], X[c],
                                                                              Y[c], Z[c], levelList[j]);
                    }
                    char label[128];
                    ContourLevelLabelText(context, levelList[j], label, sizeof label);
                    PlotContourLinesWithOrWithoutLabels(port, fragments.data(), triangles, 0, lineType, &colour,
                                                        &text, label);
                    for (ContourLineFragment*& f : fragments) {
                        delete f;
                        f = nullptr;
                    }
                }
            }
            // 9. The mesh: hairlines in black.
            if (context.services.GetPallettesCheckBoxValue(1) == 1) {
                const RGBColor black{0, 0, 0};
                port->RGBForeColor(&black);
                port->PenThickness(255, 255);
                for (long t = 0; t < triangles; t++) {
                    const int32_t a = corners->corner[0][t], b = corners->corner[1][t], c = corners->corner[2][t];
                    port->DrawTriangle(X[a], Y[a], X[b], Y[b], X[c], Y[c]);
                }
                port->PenThickness(1, 1);
            }
            clip.Unclip();
        }
    }
    if (axes && context.chart.axes2DDrawn) port->DrawXYAxisFrameOnly(axes);

    // 10. The points within the plot (grown by 4 pixels).
    if (triangulated && axes && in.hitRect.right > in.hitRect.left)
        DrawTheContourPointPasses(context, in, context.services.GetPallettesCheckBoxValue(0) == 1);

    // 11. The colour bar, unless single-colour lines alone are drawn.
    EndTheChartTextDrawing(port);
    port->SetPortTemporarilyIntoLinearMode();
    if (context.chart.legendOn && !(singleColour && mode == 2))
        DrawTheContourColourBar(context, port, zmin, zmax, logarithmic, view->GetPointerToVariableName(picks[2]),
                                picks[2]);
    else
        context.pass.legendDrawn[0] = 0;
    port->SwitchOffTeporaryLinearMode();
}

}  // namespace xyz_contour_chart

