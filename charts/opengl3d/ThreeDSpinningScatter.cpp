// The spinning 3-D scatter (chart 6): each object of X, Y and Z as a small lit cube around a
// coordinate cross through the data's centre, turned by three rotations. The scene renders
// into the viewer's context; in the offscreen setting its image is copied into the pane
// and the overlays (flat markers, object labels, direction labels, the legend) are drawn
// on the port as text and shapes, at positions projected from the scene. The window
// setting (a live slider drag, no port) draws the scene only.
//
// Scene: x the data X, y (vertical) the data Z, z (depth) the data Y, each mapped to
// -0.5 ... 0.5; a variable without spread lies on the cross's centre plane.
#include "charts/opengl3d/ThreeDCharts.h"
#include "charts/opengl3d/ThreeDScene.h"

#include "charts/common/ChartContext.h"
#include "charts/opengl3d/ThreeDHiddenBoxes.h"
#include "charts/opengl3d/ThreeDQuadBatch.h"

#include "foundation/collections/HitLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/text/CoreText.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "graphics/primitives/legends/LegendPlacement.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "viewer/records/ChartSettingCodes.h"
#include "viewer/services/OpenGLPrimitives.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

constexpr size_t kDirectionLabelSize = 1024;

// Half-edge of an object's cube from its marker size.
double SpinningCubeHalfEdge(int size)
{
    const double p = size > 0 ? size / 9.0 * 2 : size < 0 ? size / 10.0 : 0.0;
    return 0.02 + 0.02 * (0.5 * p);
}

// A value's place along its axis; an axis without spread puts everything on the centre plane.
double SpinningPlace(double value, double minimum, double maximum)
{
    const double span = maximum - minimum;
    if (!(span > 0) || !std::isfinite(span) || !std::isfinite(value)) return 0.0;
    const double c = (value - minimum) / span - 0.5;
    return std::clamp(c, -1e6, 1e6);
}

struct SpinningLook {
    RGBColor colour{0, 0, 0};
    int marker = 0, size = 0;
};

SpinningLook TheSpinningLook(ChartContext& ctx, ObjectParameters* row, long objectIndex, bool local)
{
    SpinningLook look;
    if (local && row) {
        look.colour = GetObjectSymbolColor(row);
        look.marker = GetEditableSymbol(row);
        look.size = GetEditableSymbolSize(row);
    } else if (ctx.chart.dataView) {
        ctx.chart.dataView->GetOriginColorAndMarkerForObject(objectIndex, &look.colour, &look.marker, &look.size);
    }
    return look;
}

// A direction label is written from its anchor, a little beside its half-axis, and from
// most views the line runs on through the text (at the default view "X (+)" sits across its
// red line). A label that meets the line, or comes closer to it than `clearance` pixels
// (which clears the small cubes on it too), moves straight across the line to the nearer
// side where its letters, the two leading blanks aside, stand that far from it. `origin` and
// `onTheAxis` are two points of the line; an axis seen end on, a point, moves nothing.
void KeepTheLabelOffItsAxisLine(GraphicsPort* port, const char* text, const int32_t* origin, const int32_t* onTheAxis,
                                double clearance, int32_t* h, int32_t* v)
{
    const double ux = onTheAxis[0] - origin[0], uy = onTheAxis[1] - origin[1], length = std::hypot(ux, uy);
    if (length < 1) return;
    const double nx = -uy / length, ny = ux / length;
    const double left = *h + port->GetStringWidth("  "), right = *h + port->GetStringWidth(text);
    const double top = *v - port->GetStringAscent(text), bottom = *v + port->GetStringDescent(text);
    double low = INFINITY, high = -INFINITY;
    for (const double x : {left, right})
        for (const double y : {top, bottom}) {
            const double across = nx * (x - origin[0]) + ny * (y - origin[1]);
            low = std::min(low, across);
            high = std::max(high, across);
        }
    if (low >= clearance || high <= -clearance) return;
    const double up = clearance - low, down = clearance + high;
    const double shift = up <= down ? up : -down;
    auto away = [](double d) { return static_cast<int32_t>(d < 0 ? std::floor(d) : std::ceil(d)); };
    *h += away(nx * shift);
    *v += away(ny * shift);
}

}  // namespace

void DrawTheThreeDScatterLegend(ChartContext& ctx, GraphicsPort* port, DefinedDataArrays* data, bool flat,
                                bool local, const RGBColor* outline)
{
    ChartServices& v = ctx.services;
    if (!ctx.chart.legendOn) {
        ctx.pass.legendDrawn[0] = 0;
        return;
    }
    BXVirtualDataBase* view = ctx.chart.dataView;
    ViewerStandardLegendProperty& legend = ctx.chart.standardLegend;
    longRect& rect = ctx.chart.legendRect[0];
    RGBColor black{0, 0, 0};
    RGBColor outlineColour = outline ? *outline : black;
    RGBColor* outlined = &outlineColour;
    const auto style = static_cast<BXFontStyle>(legend.textStyle);
    auto drawTheLegend = [&](auto measure, auto draw) {
        auto* copy = new (std::nothrow) GraphicsPort(port);
        if (!copy) return;
        rect.right = rect.left + 80;
        long width = 0, height = 0;
        measure(copy, &width, &height);
        rect.right = rect.left + static_cast<int32_t>(std::clamp(width, 0L, 4000L));
        rect.bottom = rect.top + static_cast<int32_t>(std::clamp(height, 0L, 30000L));
        longRect shown = ShowTheLegendOnThePort(copy, rect, ctx.pass.globalOffset);
        draw(copy, &shown);
        copy->EndDrawing();
        if (*ctx.pass.handedPort == copy) *ctx.pass.handedPort = nullptr;
        delete copy;
        // Only a legend that was drawn can be hit.
        ctx.pass.legendDrawn[0] = 1;
    };
    if (local) {
        long uniqueCount = 0;
        int largest = 0;
        std::vector<long> indexes(static_cast<size_t>(data->GetNumberOfDefinedObjects()));
        for (size_t k = 0; k < indexes.size(); ++k) indexes[k] = data->GetDefinedArrayIndex()[k];
        ObjectParameters** unique = v.CreateListOfAllTheUniqueObjects(
            data->GetTheObjectList(), data->GetNumberOfDefinedObjects(), indexes.data(), &uniqueCount, &largest);
        SearchableBxNamedObjectList* names = ctx.chart.localMarkers[0];
        if (unique && v.EnsureThatTheLocalMarkerListIsLongEnaugh(uniqueCount, unique) && (names = ctx.chart.localMarkers[0]))
            drawTheLegend(
                [&](GraphicsPort* copy, long* width, long* height) {
                    long itemHeight = 0;
                    LocalMarkerLegendPreProcess(names, uniqueCount, largest, width, height, 0, 0, legend.fontName, style,
                                                legend.textSize, &rect, v.GetWindowPtr(), copy, &itemHeight);
                },
                [&](GraphicsPort* copy, longRect* shown) {
                    if (flat)
                        DrawLocalMarkerGroupNameAndSymbol(names, unique, uniqueCount, largest, -1, &black, shown,
                                                          v.GetWindowPtr(), copy, &legend, 1, ctx.chart.orderMaps[5]);
                    else
                        DrawLocalMarkerGroupNameAndColorOnly(names, unique, uniqueCount, largest, 0, outlined, shown,
                                                             v.GetWindowPtr(), copy, &legend, 1, ctx.chart.orderMaps[5]);
                });
        delete[] unique;
        return;
    }
    SearchableBxNamedObjectList* sources = view ? view->CreateNamelistForActiveOriginDataSourceNames() : nullptr;
    const long n = sources ? sources->Howmany() : 0;
    std::vector<RGBColor> colours(static_cast<size_t>(std::max(n, 0L)));
    std::vector<unsigned short> numbers(colours.size());
    std::vector<short> sizes(colours.size());
    int largest = 0;
    for (long k = 0; k < n; ++k) {
        int marker = 0, size = 0;
        view->GetOriginColorAndMarkerForActiveStateDatasource(k, &colours[static_cast<size_t>(k)], &marker, &size);
        numbers[static_cast<size_t>(k)] = static_cast<unsigned short>(marker);
        sizes[static_cast<size_t>(k)] = static_cast<short>(size);
        largest = std::max(largest, size);
    }
    if (sources)
        drawTheLegend(
            [&](GraphicsPort* copy, long* width, long* height) {
                long itemHeight = 0;
                DataSourceOriginNameAndSymbolPreProcess(sources, width, height, 0, 0, legend.fontName, style,
                                                        legend.textSize, &rect, v.GetWindowPtr(), copy, &itemHeight,
                                                        largest);
            },
            [&](GraphicsPort* copy, longRect* shown) {
                if (flat)
                    DrawDataSourceOriginNameAndSymbol(sources, colours.data(), numbers.data(), sizes.data(), largest,
                                                      -1, &black, shown, v.GetWindowPtr(), copy, &legend, 1,
                                                      ctx.chart.orderMaps[0]);
                else
                    DrawDataSourceOriginNameAndColorsOnly(sources, colours.data(), nullptr, sizes.data(), largest, -1,
                                                          outlined, shown, v.GetWindowPtr(), copy, &legend, 1,
                                                          ctx.chart.orderMaps[0]);
            });
    delete sources;
}

void DrawTheThreedSpinStand(ChartContext& ctx, GraphicsPort* port)
{
    ChartServices& s = ctx.services;
    // 1 to 5: the scene's state, cleared, turned.
    BeginTheLitThreeDScene();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const double elevation = ThreeDViewValue(ctx, kThreeDElevation), azimuth = ThreeDViewValue(ctx, kThreeDAzimuth),
                 roll = ThreeDViewValue(ctx, kThreeDRoll);
    if (elevation != 0) glRotated(-elevation, 1, 0, 0);
    if (azimuth != 0) glRotated(-azimuth, 0, 1, 0);
    if (roll != 0) glRotated(-roll, 0, 0, 1);
    glColor3d(0.8, 0.8, 0.8);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LINE_SMOOTH);

    const bool offscreen = s.OpenGLContextKind() != kThreeDWindowContext;
    const bool flat = ctx.chart.integerSettings[kSpinningFlatMarkersSetting] != 0;
    const bool local = s.LocalMarkersAreInUse() == 1;
    const ChartOutput output = ctx.output;
    BXVirtualDataBase* view = ctx.chart.dataView;
    int hint = -1;
    DefinedDataArrays* data = nullptr;
    ShortXYVectorWithDataPointer* hits = nullptr;
    const RGBColor selection = s.SelectedObjectColour();

    // 6 to 9: the data, X, Z and Y.
    if (ctx.chart.picks[0] < 0 || ctx.chart.picks[1] < 0 || ctx.chart.picks[2] < 0 || !view || !s.OKToUseSelectedVariablesForChart()) {
        hint = PaneInsufficientSelections;
    } else {
        int32_t picks[3] = {ctx.chart.picks[0], ctx.chart.picks[2], ctx.chart.picks[1]};
        data = view->BuildDefinedDFPArrays(nullptr, -1, picks, 3, 1, 1, ctx.chart.nameVariable);
        if (data && data->GetNumberOfDefinedObjects() < 1) {
            delete data;
            data = nullptr;
        }
        if (!data) hint = PaneNoValidData;
    }
    double minimum[3] = {0, 0, 0}, maximum[3] = {1, 1, 1};
    long count = 0;
    if (data) {
        count = data->GetNumberOfDefinedObjects();
        double *mins = nullptr, *maxs = nullptr;
        if (data->GetActualMinMaxValues(&mins, &maxs) && mins && maxs)
            for (int k = 0; k < 3; ++k) {
                minimum[k] = mins[k];
                maximum[k] = maxs[k];
            }
        if (s.GetPallettesPopupMenuValue(0) == 2)
            for (int k = 0; k < 3; ++k) {
                if (std::fabs(maximum[k]) > std::fabs(minimum[k])) minimum[k] = -maximum[k];
                else maximum[k] = -minimum[k];
            }
        if (offscreen) hits = s.TheChartHitList(count, output);
        // 10 to 14: the cubes, each projected into the hit list.
        double** values = data->GetDefinedDFPArrays();
        ObjectParameters** rows = data->GetTheObjectList();
        int32_t* index = data->GetDefinedArrayIndex();
        double handle[3] = {selection.red / 65535.0, selection.green / 65535.0, selection.blue / 65535.0};
        const bool drawCubes = !(port && flat);
        // The cubes come before anything blended (the cross follows them): those that
        // other cubes hide entirely are left out of the picture they would not change.
        ThreeDHiddenBoxes hidden;
        if (drawCubes && hidden.Usable())
            for (long i = 0; i < count; ++i) {
                ObjectParameters* row = rows ? rows[i] : nullptr;
                const SpinningLook look = TheSpinningLook(ctx, row, index ? index[i] : i, local);
                hidden.Cover(SpinningPlace(values[0][i], minimum[0], maximum[0]),
                             SpinningPlace(values[1][i], minimum[1], maximum[1]),
                             SpinningPlace(values[2][i], minimum[2], maximum[2]), SpinningCubeHalfEdge(look.size));
            }
        // The cubes go out as vertex arrays, in row order.
        ThreeDQuadBatch cubes;
        for (long i = 0; i < count; ++i) {
            ObjectParameters* row = rows ? rows[i] : nullptr;
            const SpinningLook look = TheSpinningLook(ctx, row, index ? index[i] : i, local);
            const double half = SpinningCubeHalfEdge(look.size);
            const double cx = SpinningPlace(values[0][i], minimum[0], maximum[0]);
            const double cz = SpinningPlace(values[1][i], minimum[1], maximum[1]);
            const double cy = SpinningPlace(values[2][i], minimum[2], maximum[2]);
            const bool selected = row && IsSelected(row);
            if (drawCubes && (selected || !hidden.Hidden(cx, cz, cy, half))) {
                const double r = look.colour.red / 65535.0, g = look.colour.green / 65535.0, b = look.colour.blue / 65535.0;
                if (selected) cubes.SelectedBox(cx, cz, cy, half, half, half, r, g, b, handle[0], handle[1], handle[2]);
                else cubes.Box(cx, cz, cy, half, half, half, r, g, b);
            }
            if (hits) {
                int32_t h = 0, v = 0;
                // A point the view clips has no place to be hit at. The CPU twin places
                // each object: a feedback render per object cost more than drawing the
                // scene, and the two agree within a pixel.
                if (!s.ProjectThreeDPointIntoPortOnCPU(cx, cz, cy, &ctx.chart.frame, &h, &v)) continue;
                if (!hits->AddNewPair(h, v, static_cast<int32_t>(i), index ? index[i] : static_cast<int32_t>(i), row))
                    SendCharMessage("could not add pair");
            }
        }
    }
    // 15: the direction labels' texts.
    char names[3][kDirectionLabelSize];
    for (auto& n : names) CopyTextWithinSize(n, sizeof n, "  ");
    const bool showNames = s.GetPallettesCheckBoxValue(1) == 1;
    if (showNames && view) {
        const int32_t slot[3] = {ctx.chart.picks[0], ctx.chart.picks[1], ctx.chart.picks[2]};
        for (int k = 0; k < 3; ++k)
            if (const char* name = view->GetPointerToVariableName(slot[k])) {
                char text[kDirectionLabelSize];
                CopyTextWithinSize(text, sizeof text, "  ");
                CopyTextWithinSize(text + 2, sizeof text - 2, name);
                CopyTextWithinSize(names[k], sizeof names[k], text);
            }
    }
    // 16: the cross, +x +y +z -x -y -z, with ten small cubes on each half-axis.
    int32_t anchor[6][2] = {}, onTheAxis[6][2] = {}, origin[2] = {};
    bool anchored[6] = {}, throughTheOrigin[6] = {};
    bool originKnown = false;
    if (data) {
        if (offscreen) originKnown = s.ProjectThreeDPointIntoPort(0, 0, 0, &ctx.chart.frame, &origin[0], &origin[1]);
        static const double kDirections[6][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
        static const double kColours[3][3] = {{0.79, 0.26, 0.31}, {0.26, 0.79, 0.31}, {0.31, 0.26, 0.79}};
        for (int a = 0; a < 6; ++a) {
            const double* d = kDirections[a];
            const double r = a < 3 ? kColours[a][0] : 0, g = a < 3 ? kColours[a][1] : 0, b = a < 3 ? kColours[a][2] : 0;
            glColor3d(r, g, b);
            glBegin(GL_LINES);
            glVertex3d(0, 0, 0);
            glVertex3d(2 * d[0], 2 * d[1], 2 * d[2]);
            glEnd();
            if (offscreen) {
                double p[3];
                for (int k = 0; k < 3; ++k) p[k] = d[k] != 0 ? 0.9 * d[k] : 0.02;
                anchored[a] = s.ProjectThreeDPointIntoPort(p[0], p[1], p[2], &ctx.chart.frame, &anchor[a][0], &anchor[a][1]);
                throughTheOrigin[a] = originKnown && s.ProjectThreeDPointIntoPort(0.9 * d[0], 0.9 * d[1], 0.9 * d[2],
                                                                                  &ctx.chart.frame, &onTheAxis[a][0],
                                                                                  &onTheAxis[a][1]);
            }
            for (int t = 1; t <= 10; ++t)
                DrawBoxOpenGL(0.1 * t * d[0], 0.1 * t * d[1], 0.1 * t * d[2], 0.01, 0.01, 0.01, r, g, b);
        }
    }
    // 17: the image into the pane.
    if (!offscreen) {
        s.GLFinish();
    } else {
        glFinish();
        s.CopyOffscreenWorldIntoPortAndKillContextAndOffScreen(&ctx.chart.frame, port);
    }
    // 18: the overlays.
    if (data && port) {
        port->BeginDrawing(s.GetWindowPtr(), 1);
        port->World(0, 0, 100, 100);
        port->AxisOrientation(0, 0);
        port->SetPortATSUMode(1);
        port->SetFont("Helvetica");
        port->SetFontStyle(static_cast<BXFontStyle>(0));
        port->SetTextSize(10);
        int32_t* index = data->GetDefinedArrayIndex();
        char** objectNames = data->GetDefinedObjectNames();
        const long entries = hits ? hits->HowMany() : 0;
        if (flat && hits && s.HasTheApplication()) {
            port->RGBForeColor(&selection, 0.6f);
            for (long e = 0; e < entries; ++e) {
                int16_t h = 0, v = 0;
                auto* row = static_cast<ObjectParameters*>(hits->GetXAndYAndData(e, &h, &v));
                if (!row || !IsSelected(row)) continue;
                const long i = hits->GetDefinedDataIndex(e);
                const SpinningLook look = TheSpinningLook(ctx, row, index ? index[i] : i, local);
                if (SymbolMod* m = s.GetSymbol(look.marker)) {
                    Rect r{};
                    m->FillInSymbolLocation(h, v, look.size, &r);
                    port->PaintCircleWithFixedTransparency(&r);
                }
            }
            const RGBColor black{0, 0, 0};
            port->RGBForeColor(&black);
            for (long e = 0; e < entries; ++e) {
                int16_t h = 0, v = 0;
                auto* row = static_cast<ObjectParameters*>(hits->GetXAndYAndData(e, &h, &v));
                if (row && WillObjectBeDrawnAsALabelRatherThenSymbol(row)) continue;
                const long i = hits->GetDefinedDataIndex(e);
                SpinningLook look = TheSpinningLook(ctx, row, index ? index[i] : i, local);
                if (SymbolMod* m = s.GetSymbol(look.marker))
                    m->DrawSymbol(h, v, look.size, &look.colour);
            }
        }
        for (long e = 0; e < entries; ++e) {
            int16_t h = 0, v = 0;
            auto* row = static_cast<ObjectParameters*>(hits->GetXAndYAndData(e, &h, &v));
            const long i = hits->GetDefinedDataIndex(e);
            if (row && IsNameToBeDrawn(row) && objectNames && i >= 0 && i < count && objectNames[i])
                s.DrawObjectLabel(h, v, objectNames[i], row, port, nullptr);
        }
        ThreeDAxisProperty* R = &ctx.chart.threeDAxis;
        port->SetFont(R->labelFont);
        port->SetFontStyle(static_cast<BXFontStyle>(R->labelStyle));
        port->SetTextSize(R->labelSize);
        const RGBColor colours[3] = {{65535, 0, 0}, {0, 65535, 0}, {0, 0, 65535}}, black{0, 0, 0};
        // The cross's +y is the data Z, its +z the data Y.
        const int nameOf[3] = {0, 2, 1};
        static const char* const kFixed[6] = {"  X (+)", "  Z (+)", "  Y (+)", "  X (-)", "  Z (-)", "  Y (-)"};
        // The small cubes on the axes reach half their diagonal across a line: a scene length
        // is at most half the pane's longer side a unit on the page.
        const longRect& f = ctx.chart.frame;
        const double clearance = 0.01 * std::sqrt(3.0) * std::max(f.right - f.left, f.bottom - f.top) / 2 + 1;
        for (int a = 0; a < 6; ++a) {
            const char* named = names[nameOf[a % 3]];
            const bool hasName = named[2] != 0;
            if (!anchored[a] || (a >= 3 && hasName)) continue;
            const char* text = a < 3 && hasName ? named : kFixed[a];
            port->RGBTextColor(a < 3 ? &colours[a] : &black);
            int32_t h = anchor[a][0], v = anchor[a][1];
            if (throughTheOrigin[a]) KeepTheLabelOffItsAxisLine(port, text, origin, onTheAxis[a], clearance, &h, &v);
            port->MoveTo(h, v);
            port->DrawCharStr(text);
        }
        port->EndDrawing();
        DrawTheThreeDScatterLegend(ctx, port, data, flat, local, &black);
    } else if (port || !data) {
        ctx.pass.legendDrawn[0] = 0;
    }
    if (hits) s.ReleaseTheChartHitList(hits);
    delete data;
    if (hint >= 0 && port) s.DrawViewerGraphPaneTips(static_cast<ViewerPaneErrorCondition>(hint), port);
}

// ---- the drawing loop's entry and the drawers

