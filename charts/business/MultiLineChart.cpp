// The multi-line multi-variable chart (128), a parallel-axis chart: every variable of list 0
// stands as its own vertical axis, side by side at equal spacing in the list's order (after
// the order guide), and every object with a value for all of them is one polyline crossing
// each axis at its value. Each axis runs from its variable's smallest value (bottom) to its
// largest (top), or all share one scale.
//
// One drawing, on screen and for output alike: the list (two or more numeric variables),
// the data (rows where all are defined), the ranges (widened by 1 where flat, after the
// optional logarithm or ranks), the world (axis p at x = p, each axis 0 .. 1), the axes
// under or over the lines, the lines in array or legend-group order with one hit entry per
// point, the selection discs, the object labels at the last axis, the marker-group legend.
// Output drawings build a scratch hit list.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "charts/business/MultiLineCharts.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/pie/PiePagePrint.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/platform/DrawingUtilities.h"
#include "foundation/numeric/Sorting.h"
#include "graphics/axes/records/SpiderAxisProperty.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "graphics/text/FontDescription.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/multivariate/PreProcessing.h"
#include "numerics/stats/DescriptiveStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <unordered_map>
#include <vector>

MultiLineTicks MultiLineAxisTicks(double lo0, double hi0, double st0, bool rounded)
{
    const MultiLineTicks plain{lo0, st0, hi0 + 0.0001 * (hi0 - lo0)};
    if (!rounded) return plain;
    double lo = lo0, hi = hi0, st = (hi0 - lo0) / 10;
    AutoAxis axis;
    axis.get_autorange(lo0, hi0, &lo, &hi, &st);
    if (!(st > 0) || !std::isfinite(lo) || !std::isfinite(hi)) return plain;
    if (st > 0.45 * (hi - lo)) st /= 2;
    // The ends inside the data; a step too small to move them leaves them (no endless walk).
    for (int guard = 0; lo < lo0 && guard < 64; guard++) lo += st;
    if (lo < hi0)
        for (int guard = 0; hi > hi0 && guard < 64; guard++) hi -= st;
    if (!(hi > lo)) return plain;
    for (int halvings = 0; halvings <= 2; halvings++) {
        if (hi > lo + 2 * st) return MultiLineTicks{lo, st, hi + 0.0001 * (hi - lo)};
        st /= 2;
    }
    return plain;
}

namespace {

enum MultiLineBox { kShowTitles = 0, kShowLabels = 1, kAxesBehind = 2, kTitlesAtTop = 3, kLegendOrder = 4 };

struct MultiLineInput {
    BXGraphicsViewerWindow* v = nullptr;
    GraphicsPort* port = nullptr;
    long n = 0, W = 0;
    double** values = nullptr;
    std::vector<double> min, max, step;
    std::vector<int32_t> order;           // axis position -> list position
    std::vector<long> variables;          // list position -> view variable
    char** variableNames = nullptr;
    bool titles = false, labels = false, titlesAtTop = false;
};

// Where a value stands on its axis: 0 at the minimum, 1 at the maximum, the middle on a
// scale without height (or one too wide for doubles).
double AxisFraction(double x, double lo, double hi)
{
    if (hi == lo) return 0.5;
    const double y = (x - lo) / (hi - lo);
    return std::isfinite(y) ? y : 0.5;
}

void WidenAFlatRange(double* lo, double* hi, double* st)
{
    if (*hi == *lo) {
        *hi += 1;
        *lo -= 1;
    }
    *st = 0.2 * (*hi - *lo);
    if (*st == 0) *st = 1;
}

// Procedure A: per axis its line, its variable's name and its ticks with their labels.
void DrawTheMultiLineAxes(const MultiLineInput& in)
{
    BXGraphicsViewerWindow* v = in.v;
    GraphicsPort* port = in.port;
    SpiderAxisProperty& s = v->chart.spiderAxis;
    BXVirtualDataBase* view = v->chart.dataView;
    auto nameFont = std::make_unique<BxFontDescription>(s.nameFont, static_cast<BXFontStyle>(s.nameFontStyle),
                                                        s.nameTextSize, &s.nameColour);
    auto tickFont = std::make_unique<BxFontDescription>(s.scaleFont, GetFontStyleFromInteger(s.scaleFontStyle),
                                                        s.scaleTextSize, &s.scaleColour);
    const bool axisLines = s.showScaleValues != 0;
    const bool tickMarks = s.tenthsWeb != 0 && axisLines;
    port->SetFont(tickFont.get());
    const int hT = port->GetStringHeight("A"), halfT = static_cast<int>(hT * 0.5);
    port->SetFont(nameFont.get());
    const int hN = port->GetStringHeight("A"), halfN = static_cast<int>(hN * 0.5);
    for (long i = 0; i < in.n; i++) {
        const long l = in.order[static_cast<size_t>(i)];
        const double lo = in.min[static_cast<size_t>(l)], hi = in.max[static_cast<size_t>(l)];
        port->PenThickness(s.axisLineThickness, s.axisLineThickness);
        port->RGBForeColor(&s.axisColour);
        if (axisLines) {
            port->PortMoveto(static_cast<double>(i), 0);
            port->Drawto(static_cast<double>(i), 1);
        }
        if (in.titles) {
            port->SetFont(nameFont.get());
            const char* name = in.variableNames && in.variableNames[l] ? in.variableNames[l] : "";
            const double w = port->GetStringWidth(name);
            const bool angled = s.labelPlacement == 1;
            port->SetTextRotationAngle(0);
            if (in.titlesAtTop) {
                port->PortMoveto(static_cast<double>(i), 1);
                port->moveR(halfN, -hN);
            } else if (angled) {
                const long sh = static_cast<long>(std::lround(w * std::sin(45 * M_PI / 180)));
                port->PortMoveto(static_cast<double>(i), 0);
                port->moveR(static_cast<long>(0.5 * hN - sh), hN + sh);
            } else {
                port->PortMoveto(static_cast<double>(i), 0);
                port->moveR(halfN, static_cast<long>(std::lround(w)) + hN);
            }
            port->SetTextRotationAngle(angled ? 45 : 90);
            port->DrawCharStr(name);
            port->SetTextRotationAngle(0);
        }
        port->SetFont(tickFont.get());
        port->SetTextRotationAngle(0);
        const MultiLineTicks t = MultiLineAxisTicks(lo, hi, in.step[static_cast<size_t>(l)], in.labels);
        if (!(t.step > 0) || !std::isfinite(t.first) || !std::isfinite(t.end)) continue;
        if (in.labels && view && l < static_cast<long>(in.variables.size()))
            view->SetDFPFormatForVariable(in.variables[static_cast<size_t>(l)]);
        // At most a few thousand ticks however the step compares with the range.
        long count = 0;
        for (double tick = t.first; tick <= t.end && count < 4096; tick = t.first + (++count) * t.step) {
            port->PortMoveto(static_cast<double>(i), AxisFraction(tick, lo, hi));
            if (tickMarks) {
                port->lineR(halfT, 0);
                port->moveR(halfT, halfT);
            } else {
                port->moveR(hT, halfT);
            }
            if (in.labels && TheGlobalApplicationClass) {
                char text[128] = {};
                if (!TheGlobalApplicationClass->DFPtoCharStringLeadingZero(tick, text, sizeof text))
                    TheGlobalApplicationClass->realtostr(text, sizeof text, tick);
                port->DrawCharStr(text);
            }
            port->PenThickness(s.axisLineThickness, s.axisLineThickness);
            port->RGBForeColor(&s.axisColour);
        }
    }
    port->SetTextRotationAngle(0);
}

// The key of a marker look: symbol number, size and colour, as equivalence compares them.
uint64_t MarkerLookKey(const ObjectParameters* o)
{
    return static_cast<uint64_t>(static_cast<uint16_t>(o->editableSymbol)) << 56 ^
           static_cast<uint64_t>(static_cast<uint8_t>(o->editableSymbolSize)) << 48 ^
           static_cast<uint64_t>(o->symbolColor.red) << 32 ^ static_cast<uint64_t>(o->symbolColor.green) << 16 ^
           o->symbolColor.blue;
}

// The draw order by legend rank: each object's group found through a hash of its look (the
// groups are the distinct looks, so this is the first legend position showing its look).
std::vector<int32_t> LegendRankDrawOrder(BXGraphicsViewerWindow* v, ObjectParameters** objects, long W,
                                         ObjectParameters** unique, long u)
{
    std::vector<int32_t> order(static_cast<size_t>(W));
    FillInAndOrderIndexListIncreasing(order.data(), static_cast<int32_t>(W));
    if (!unique || u < 1) return order;
    std::unordered_map<uint64_t, long> groupOfLook;
    for (long g = u - 1; g >= 0; g--)
        if (unique[g]) groupOfLook[MarkerLookKey(unique[g])] = g;
    std::vector<double> rankOfGroup(static_cast<size_t>(u), -1);
    const uint8_t* legend = v->chart.orderMaps[BXGraphicsViewerWindow::kOrderMapGlobalMarkers];
    for (long j = u - 1; j >= 0; j--) {
        const long g = j < 256 ? std::clamp<long>(legend[j], 0, u - 1) : j;
        rankOfGroup[static_cast<size_t>(g)] = static_cast<double>(j);
    }
    std::vector<double> rank(static_cast<size_t>(W), 0);
    for (long k = 0; k < W; k++) {
        if (!objects[k]) continue;
        auto it = groupOfLook.find(MarkerLookKey(objects[k]));
        if (it != groupOfLook.end()) rank[static_cast<size_t>(k)] = std::max(0.0, rankOfGroup[static_cast<size_t>(it->second)]);
    }
    SortDPFVectorIndex(rank.data(), order.data(), static_cast<int32_t>(W));
    return order;
}

// Procedure G: the marker groups with their colours.
void DrawTheMarkerGroupLegend(BXGraphicsViewerWindow* v, GraphicsPort* port, ObjectParameters** unique, long u,
                              int largest, ChartOutput output)
{
    if (!v->chart.legendOn) {
        v->drawing.chartLegendDrawn[0] = 0;
        return;
    }
    v->multiLineGroupCount = u;
    if (!unique || !v->EnsureThatTheLocalMarkerListIsLongEnaugh(u, unique)) return;
    SearchableBxNamedObjectList* names = v->chart.localMarkers[0];
    if (!names) return;
    auto* copy = new (std::nothrow) GraphicsPort(port);
    if (!copy) return;
    ViewerStandardLegendProperty& look = v->chart.standardLegend;
    longRect& box = v->chart.legendRect[0];
    box.right = box.left + 80;
    long width = 80, height = box.bottom - box.top, itemHeight = 0;
    LocalMarkerLegendPreProcess(names, u, largest, &width, &height, 500, 500, look.fontName,
                                static_cast<BXFontStyle>(look.textStyle), look.textSize, &box, v->GetWindowPtr(), copy,
                                &itemHeight);
    v->chart.legendItemSize[0] = static_cast<int32_t>(itemHeight);
    box.right = box.left + static_cast<int32_t>(width);
    box.bottom = box.top + static_cast<int32_t>(height);
    const bool screen = output == ChartOutput::Screen;
    const int32_t dx = screen ? v->drawing.globalOffset[0] : 0, dy = screen ? v->drawing.globalOffset[1] : 0;
    longRect shown{box.top + dy, box.bottom + dy, box.left + dx, box.right + dx};
    copy->ChangeGraphicsPortDimensions(shown);
    DrawLocalMarkerGroupNameAndColorOnly(names, unique, u, largest, -1, v->GetPointerToLegendItemOutlineColor(), &shown,
                                         v->GetWindowPtr(), copy, &look, 1,
                                         v->chart.orderMaps[BXGraphicsViewerWindow::kOrderMapGlobalMarkers]);
    copy->EndDrawing();
    if (v->drawing.handedPort == copy) v->drawing.handedPort = nullptr;
    delete copy;
    v->drawing.chartLegendDrawn[0] = 1;
}

void DrawTheMultiLineChart(BXGraphicsViewerWindow* v, GraphicsPort* port, ChartOutput output)
{
    BXVirtualDataBase* view = v->chart.dataView;
    if (!port || !view) return;
    DiscardTheScreenHitList(v, output);
    const bool screen = output == ChartOutput::Screen;
    // S2, S3: two or more variables of one kind.
    if (v->chart.picks[0] < 0) {
        if (screen) v->DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        return;
    }
    long n = 0;
    long* list = v->GetViewerToolsSelectionList(0, &n);
    std::vector<int32_t> variables;
    for (long j = 0; list && j < n; j++) variables.push_back(static_cast<int32_t>(list[j]));
    if (list && view->DoWeHaveIncompatibleVariablesTypesInSelectionList(variables.data(), n)) {
        delete[] list;
        list = nullptr;
        if (screen) {
            v->drawing.paneProblemKind = 10;
            v->drawing.paneProblemSlot = 0;
        }
    }
    if (!list || n < 2) {
        delete[] list;
        if (screen) v->DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        return;
    }
    // S4, S5: the guide's order, then rows where every variable is defined.
    v->ReorderSelectionListForSpiderIfGuideExist(list, n);
    for (long j = 0; j < n; j++) variables[static_cast<size_t>(j)] = static_cast<int32_t>(list[j]);
    delete[] list;
    std::unique_ptr<DefinedDataArrays> data(
        view->BuildDefinedDFPArrays(nullptr, -1, variables.data(), n, 1, 1, v->chart.nameVariable));
    if (!data) {
        if (screen) v->DrawViewerGraphPaneTips(PaneNoValidData, port);
        return;
    }
    if (screen) v->DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    MoveThePortOntoTheChart(v, port, output);

    // S7: the actual ranges, widened where flat.
    MultiLineInput in;
    in.v = v;
    in.port = port;
    in.n = n;
    in.min.assign(static_cast<size_t>(n), 0);
    in.max.assign(static_cast<size_t>(n), 1);
    in.step.assign(static_cast<size_t>(n), 0.2);
    double *lo = nullptr, *hi = nullptr;
    if (data->GetActualMinMaxValues(&lo, &hi) && lo && hi)
        for (long l = 0; l < n; l++) {
            in.min[static_cast<size_t>(l)] = lo[l];
            in.max[static_cast<size_t>(l)] = hi[l];
        }
    for (long l = 0; l < n; l++)
        WidenAFlatRange(&in.min[static_cast<size_t>(l)], &in.max[static_cast<size_t>(l)], &in.step[static_cast<size_t>(l)]);

    // S8: the arrays and the distinct marker looks.
    const long W = data->GetNumberOfDefinedObjects();
    in.W = W;
    v->multiLineObjectCount = W;
    in.values = data->GetDefinedDFPArrays();
    in.variableNames = data->GetDefinedVariableNames();
    in.variables.assign(variables.begin(), variables.end());
    char** names = data->GetDefinedObjectNames();
    ObjectParameters** objects = data->GetTheObjectList();
    const int32_t* rows = data->GetDefinedArrayIndex();
    long u = 0;
    int largest = 0;
    ObjectParameters** unique = nullptr;
    if (W > 0 && objects && rows) {
        std::vector<long> indexes(rows, rows + W);
        unique = v->CreateListOfAllTheUniqueObjects(objects, W, indexes.data(), &u, &largest);
    }
    std::unique_ptr<ObjectParameters*[]> uniqueOwner(unique);

    // S9: room for every point; without it nothing more than the background.
    ShortXYVectorWithDataPointer* hits = TheChartHitList(v, W * n, output);
    if (!hits) {
        if (screen && W * n > 0) v->DrawViewerGraphPaneTips(PaneTooManyPointsForChart, port);
        return;
    }
    SeriesHitListRelease release{v, hits};

    // S10: axis p at x = p, every axis from 0 to 1.
    port->BeginDrawing(v->GetWindowPtr(), 1);
    const double mx = v->chart.borderX, my = v->chart.borderY;
    port->World(-(n - 1) * mx, -my, (n - 1) * (1 + mx), 1 + my);
    port->AxisOrientation(0, 0);
    port->SetPortATSUMode(1);
    port->SetFont("Helvetica");
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(10);
    port->SetTextRotationAngle(0);
    port->SetPortATSUMode(0);
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(10);
    port->PenThickness(1, 1);
    port->SetFont(static_cast<short>(0));

    // S11: the settings, the tick font repaired in the chart's own record.
    const RGBColor selection = SeriesSelectionColour();
    auto box = [v](int k) { return v->GetPallettesCheckBoxValue(k) != 0; };
    in.titles = box(kShowTitles);
    in.labels = box(kShowLabels);
    in.titlesAtTop = box(kTitlesAtTop);
    const bool behind = box(kAxesBehind), legendOrder = box(kLegendOrder);
    const int transform = v->GetPallettesPopupMenuValue(0);
    RepairSpiderScaleSettings(&v->chart.spiderAxis);
    const bool drawAxes = v->chart.axes2DDrawn != 0;

    // S12 to S18: with objects, the values transformed, the scales, the axes and lines.
    if (W > 0 && unique && in.values) {
        in.order.resize(static_cast<size_t>(n));
        FillInAndOrderIndexListIncreasing(in.order.data(), static_cast<int32_t>(n));
        if (transform == 2 || transform == 3) {
            char report[128] = {};
            PreProcessVectors(in.values, W, n, transform == 2 ? 6 : 12, report, sizeof report);
        }
        if (transform > 1)
            for (long l = 0; l < n; l++) {
                in.min[static_cast<size_t>(l)] = CalculateMin(in.values[l], W);
                in.max[static_cast<size_t>(l)] = CalculateMax(in.values[l], W);
                WidenAFlatRange(&in.min[static_cast<size_t>(l)], &in.max[static_cast<size_t>(l)],
                                &in.step[static_cast<size_t>(l)]);
            }
        if (v->GetPallettesPopupMenuValue(1) == 1) {
            const double a = *std::min_element(in.min.begin(), in.min.end());
            const double b = *std::max_element(in.max.begin(), in.max.end());
            const double st = 0.2 * (b - a) == 0 ? 1 : 0.2 * (b - a);
            std::fill(in.min.begin(), in.min.end(), a);
            std::fill(in.max.begin(), in.max.end(), b);
            std::fill(in.step.begin(), in.step.end(), st);
        }
        if (drawAxes && behind) DrawTheMultiLineAxes(in);
        const std::vector<int32_t> drawOrder =
            legendOrder ? LegendRankDrawOrder(v, objects, W, unique, u) : [W] {
                std::vector<int32_t> o(static_cast<size_t>(W));
                FillInAndOrderIndexListIncreasing(o.data(), static_cast<int32_t>(W));
                return o;
            }();
        // Procedure L: one line per object in its marker colour, each segment its own
        // polyline so the dash starts anew at every axis.
        const int pen = v->chart.frameLineThickness, lineType = v->chart.frameLineType;
        const char* mask = SeriesDashMask(lineType);
        for (const int32_t o : drawOrder) {
            ObjectParameters* object = objects[o];
            const RGBColor colour = object ? object->symbolColor : v->chart.controlColour;
            port->RGBForeColor(&colour);
            port->RGBTextColor(&colour);
            port->PenThickness(pen, pen);
            double px = 0, py = 0;
            for (long p = 0; p < n; p++) {
                const long l = in.order[static_cast<size_t>(p)];
                const double y = AxisFraction(in.values[l][o], in.min[static_cast<size_t>(l)], in.max[static_cast<size_t>(l)]);
                int h = 0, vv = 0;
                port->GetIntegerCoordinates(static_cast<double>(p), y, &h, &vv);
                if (!hits->AddNewPair(h, vv, o, rows[o], object)) SendCharMessage("Mem err could not add pair");
                if (lineType != 25 && p > 0) {
                    port->StartStackingLineDrawingCommands(px, py);
                    port->StackNewLineNode(static_cast<double>(p), y);
                    port->DrawPolyLine(mask);
                }
                px = static_cast<double>(p);
                py = y;
            }
        }
        if (drawAxes && !behind) DrawTheMultiLineAxes(in);
    }

    // S19: discs over the points of selected objects.
    port->PenThickness(1, 1);
    port->RGBForeColor(&selection, static_cast<float>(v->window.translucentOpacity));
    if (hits->HowMany() != W * n) SendCharMessage("@ multi-line hit list count");
    for (int32_t e = 0; e < hits->HowMany(); e++) {
        int16_t h = 0, vv = 0;
        auto* o = static_cast<ObjectParameters*>(hits->GetXAndYAndData(e, &h, &vv));
        if (!o || !IsSelected(o)) continue;
        SymbolMod* symbol = GetMarkerForPort(o->editableSymbol, port);
        if (!symbol) continue;
        Rect r{};
        symbol->FillInSymbolLocation(h, vv, o->editableSymbolSize, &r);
        port->PaintCircleWithFixedTransparency(&r);
    }
    // S20: names at the last axis, each found through its row.
    RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    if (names && rows && n > 0) {
        std::unordered_map<int32_t, int32_t> positionOfRow;
        positionOfRow.reserve(static_cast<size_t>(W));
        for (int32_t k = 0; k < W; k++) positionOfRow.emplace(rows[k], k);
        for (int32_t e = static_cast<int32_t>(n) - 1; e < hits->HowMany(); e += static_cast<int32_t>(n)) {
            int16_t h = 0, vv = 0;
            auto* o = static_cast<ObjectParameters*>(hits->GetXAndYAndData(e, &h, &vv));
            if (!o || !IsNameToBeDrawn(o)) continue;
            auto it = positionOfRow.find(hits->GetObjectIndex(e));
            if (it == positionOfRow.end() || !names[it->second]) continue;
            v->DrawObjectLabel(h, vv, names[it->second], o, port, nullptr);
        }
    }
    port->RGBForeColor(&black);
    port->SetPortATSUMode(0);
    port->EndDrawing();
    // S21: the marker-group legend.
    port->SetPortTemporarilyIntoLinearMode();
    DrawTheMarkerGroupLegend(v, port, unique, u, largest, output);
    port->SwitchOffTeporaryLinearMode();
}

}  // namespace

void BXGraphicsViewerWindow::NewHorizontalMultiLineMultiVarChartEntry(int16_t depth, int16_t flags, GDHandle device,
                                                                      SRefCon viewer)
{
    EnterTheSeriesChart(viewer, "@ multi-line without viewer", &BXGraphicsViewerWindow::NewHorizontalMultiLineMultiVarChart,
                        depth, flags, device);
}

void BXGraphicsViewerWindow::NewHorizontalMultiLineMultiVarChart(int16_t depth, int16_t, GDHandle, int, long)
{
    ChartScreenFrame frame(this, depth);
    if (frame.Drawable()) DrawTheMultiLineChart(this, frame.Port(), ChartOutput::Screen);
}

void BXGraphicsViewerWindow::NewHorizontalMultiLineMultiVarChartPrintOrPict()
{
    ChartPrintFrame frame(this);
    DrawTheMultiLineChart(this, frame.Port(), ChartOutput::Print);
}

void BXGraphicsViewerWindow::PrintPageHorizontalMultiLineMultiVar(PMRect, unsigned long)
{
    RunThePieFamilyPagePrint(this, &BXGraphicsViewerWindow::NewHorizontalMultiLineMultiVarChartPrintOrPict);
}
