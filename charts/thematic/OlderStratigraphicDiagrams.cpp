// The two older stratigraphic diagrams of fixed layout, drawn with the older column
// primitives at fixed world positions (x in world units, depth growing downwards from a
// third and a half of the depth span above the shallowest rounded depth): diagram 1 a depth
// column, three curves and a proportion column of the chart's four picks; diagram 2 a fixed
// arrangement of the view's first eight variables, position 0 the depth. No chart type
// selects either: they are reached through their page prints and entries only. The older
// columns take their rows in data order, as the worksheet holds them.
#include "charts/thematic/OlderStratigraphicDiagrams.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/records/ChartTypeTable.h"

#include "graphics/color/RGBColMod.h"
#include "graphics/patterns/PatternMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "graphics/primitives/stratigraphic/StratigraphicColumns.h"
#include "graphics/text/FontDescription.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"

#include <cmath>
#include <memory>
#include <new>

namespace older_stratigraphic {

constexpr RGBColor kBlack{0, 0, 0}, kRed{0xFFFF, 0, 0}, kGreen{0, 0xFFFF, 0}, kBlue{0, 0, 0xFFFF},
    kCyan{0, 0xFFFF, 0xFFFF};
constexpr RGBColor kSecondSet[3] = {{0xBBFF, 0xBB00, 0xFFFF}, {0xFFFF, 0xFFFF, 0}, {0xFFFF, 0, 0xFFFF}};
// Every column: the gap above the shallowest row and the header above it.
constexpr double kGap = 5, kHeader = 55;

// The arrays of the variables in data mode 0 (filters only), without a label variable: at
// least four rows and a rounded depth range, else null.
struct OlderData {
    std::unique_ptr<DefinedDataArrays> data;
    double dmin = 0, dmax = 0;
};
bool BuildTheData(ChartContext& cx, int32_t* variables, long count, OlderData* out)
{
    BXVirtualDataBase* view = cx.chart.dataView;
    if (!view) return false;
    out->data.reset(view->BuildDefinedDFPArrays(nullptr, -1, variables, count, 0, 1, -1));
    DefinedDataArrays* d = out->data.get();
    double *lo = nullptr, *hi = nullptr, *step = nullptr;
    if (!d || d->GetNumberOfDefinedObjects() <= 3 || !d->GetDefinedDFPArrays() ||
        !d->GetPolishedMinMaxAndStepValues(&lo, &hi, &step) || !lo || !hi)
        return false;
    out->dmin = lo[0];
    out->dmax = hi[0];
    // A depth range of no extent leaves no world to draw in.
    return std::isfinite(out->dmin) && std::isfinite(out->dmax) && out->dmax > out->dmin;
}

// The world from left to right, the depths mirrored, in the older diagrams' text state.
void BeginTheDiagram(ChartContext& cx, GraphicsPort* port, double left, double right, double dmin, double dmax)
{
    port->BeginDrawing(cx.services.GetWindowPtr(), 1);
    port->SetPortATSUMode(1);
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(12);
    port->SetFont(static_cast<short>(0));
    port->World(left, dmin - (dmax - dmin) / 3.5, right, dmax + (dmax - dmin) / 10);
    port->AxisOrientation(0, 1);
}

void EndTheDiagram(GraphicsPort* port)
{
    port->RGBForeColor(&kBlack);
    port->SetPortATSUMode(0);
    port->EndDrawing();
}

std::unique_ptr<PatternMod> ApplicationPattern(int number, const RGBColor& colour)
{
    PatternDepotCoveringAllTypesOfPatterns record{};
    if (!GetApplicationPattern(number, &colour, &record)) return nullptr;
    return std::unique_ptr<PatternMod>(new (std::nothrow) PatternMod(&record));
}

const char* NameOf(char** names, int i) { return names && names[i] ? names[i] : ""; }

// Diagram 1: X the depth, Y, Z and the second Z the curves, all four chosen and X, Y and Z
// different; otherwise only the pane.
void DrawDiagram1(ChartContext& cx, GraphicsPort* port)
{
    const ChartOutput output = cx.output;
    int32_t picks[4] = {cx.chart.picks[0], cx.chart.picks[1], cx.chart.picks[2], cx.chart.picks[3]};
    for (int32_t p : picks)
        if (p < 0) return;
    if (picks[0] == picks[1] || picks[0] == picks[2] || picks[1] == picks[2]) return;
    OlderData d;
    if (!BuildTheData(cx, picks, 4, &d)) return;
    if (output == ChartOutput::Screen) cx.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    cx.services.MoveThePortOntoTheChart(port, output);
    double** arrays = d.data->GetDefinedDFPArrays();
    char** names = d.data->GetDefinedVariableNames();
    const long n = d.data->GetNumberOfDefinedObjects();
    BeginTheDiagram(cx, port, -50, 550, d.dmin, d.dmax);
    BxFontDescription first, second;
    RGBColMod black(0, 0, 0);
    port->RGBForeColor(&kBlack);
    port->SetFont(&first);
    DoDepth(arrays[0], n, 40, 0, kGap, kHeader, NameOf(names, 0), port);
    const struct {
        int array, pattern;
        RGBColor colour;
        double x;
    } curves[3] = {{1, 5, kRed, 45}, {2, 1, kGreen, 150}, {3, 6, kBlue, 255}};
    for (const auto& c : curves) {
        RGBColMod fill(c.colour.red, c.colour.green, c.colour.blue);
        std::unique_ptr<PatternMod> pattern = ApplicationPattern(c.pattern, c.colour);
        port->RGBForeColor(&kBlack);
        Pgraph(arrays[c.array], arrays[0], n, 1, 1, 1, 100, c.x, 5, kGap, NameOf(names, c.array), port, &black, &fill,
               pattern.get());
    }
    const int indexes[4] = {0, 1, 2, 3};
    const RGBColor colours[3] = {kRed, kGreen, kBlue};
    const char* memberNames[3] = {NameOf(names, 1), NameOf(names, 2), NameOf(names, 3)};
    port->RGBForeColor(&kBlack);
    PropGraph(arrays, indexes, 3, n, 360, kGap, kHeader, colours, &kBlack, memberNames, port);
    EndTheDiagram(port);
}

// Diagram 2: the view's variables 0 to 7 (fewer: only the pane); print adds a depth column
// at the left.
void DrawDiagram2(ChartContext& cx, GraphicsPort* port)
{
    const ChartOutput output = cx.output;
    BXVirtualDataBase* view = cx.chart.dataView;
    if (!view || view->GetTheNumberOfVariables() < 8) return;
    int32_t variables[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    OlderData d;
    if (!BuildTheData(cx, variables, 8, &d)) return;
    const bool screen = output == ChartOutput::Screen;
    if (screen) cx.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    cx.services.MoveThePortOntoTheChart(port, output);
    // The port reaches right of the pane by a third of its width again.
    longRect frame = cx.chart.frame;
    DFPRect exact = cx.mirrors.liveDiagramArea;
    if (screen) {
        const int32_t dx = cx.pass.globalOffset[0], dy = cx.pass.globalOffset[1];
        frame = longRect{frame.top + dy, frame.bottom + dy, frame.left + dx, frame.right + dx};
        exact = DFPRect{exact.top + dy, exact.bottom + dy, exact.left + dx, exact.right + dx};
    }
    frame.right += static_cast<int32_t>((frame.right - frame.left) / 1.5);
    exact.right += (exact.right - exact.left) / 1.5;
    port->ChangeGraphicsPortDimensions(frame, exact);
    port->SetPortMagnification(cx.services.GetImageWellScaling());

    double** arrays = d.data->GetDefinedDFPArrays();
    char** names = d.data->GetDefinedVariableNames();
    const long n = d.data->GetNumberOfDefinedObjects();
    BeginTheDiagram(cx, port, -90, 990, d.dmin, d.dmax);
    BxFontDescription first, second;
    second.ChangeFontDescription(9);
    RGBColMod black(0, 0, 0);
    port->RGBForeColor(&kBlack);
    if (!screen) {
        port->SetFont(&first);
        DoDepth(arrays[0], n, 40, 0, kGap, kHeader, NameOf(names, 0), port);
        port->SetFont(static_cast<short>(0));
    }
    auto curve = [&](int array, double x, double width) {
        port->SetTextSize(12);
        port->RGBForeColor(&kBlack);
        Pgraph(arrays[array], arrays[0], n, 1, 1, 1, width, x, 5, kGap, NameOf(names, array), port, &black, nullptr,
               nullptr);
    };
    auto bars = [&](int array, double x, double width, int exaggeration) {
        port->RGBForeColor(&kBlack);
        PHisto(arrays[array], arrays[0], n, exaggeration, 1, width, x, 5, 3, kGap, NameOf(names, array), port, &black,
               nullptr, nullptr);
    };
    const int firstIndexes[5] = {0, 1, 2, 3, 4};
    const RGBColor firstColours[4] = {kRed, kGreen, kBlue, kCyan};
    const char* firstNames[4] = {NameOf(names, 1), NameOf(names, 2), NameOf(names, 3), NameOf(names, 4)};
    port->SetTextSize(10);
    port->RGBForeColor(&kBlack);
    PropGraph(arrays, firstIndexes, 4, n, 45, kGap, kHeader, firstColours, &kBlack, firstNames, port);
    curve(1, 150, 80);
    curve(2, 235, 80);
    bars(3, 320, 50, 0);
    bars(4, 375, 50, 1);
    const int secondIndexes[4] = {0, 5, 6, 7};
    const char* secondNames[3] = {NameOf(names, 5), NameOf(names, 6), NameOf(names, 7)};
    port->RGBForeColor(&kBlack);
    PropGraph(arrays, secondIndexes, 3, n, 430, kGap, kHeader, kSecondSet, &kBlack, secondNames, port);
    curve(5, 535, 100);
    curve(6, 640, 100);
    port->RGBForeColor(&kBlack);
    PHisto(arrays[7], arrays[0], n, 0, 1, 40, 745, 5, 3, kGap, NameOf(names, 7), port, &black, nullptr, nullptr);
    port->SetTextSize(9);
    port->SetFont(&second);
    port->RGBForeColor(&kBlack);
    DoDepth(arrays[0], n, 40, 790, kGap, kHeader, NameOf(names, 0), port);
    port->SetFont(static_cast<short>(0));
    port->SetTextSize(12);
    EndTheDiagram(port);
}

}  // namespace older_stratigraphic

void DrawStratDiagram1Entry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    EnterTheSeriesChart(viewer, "@ opasjkui7887877887hjasHHHlAp0 as", &DrawStratDiagram1, depth, flags, device);
}

void DrawStratDiagram2Entry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    EnterTheSeriesChart(viewer, "@ 989sdfsdkw mcopanfibkosg'ovms  HHj23 asdl", &DrawStratDiagram2, depth, flags,
                        device);
}

void DrawStratDiagram1(ChartContext& context) { DrawTheChartOnScreen(context, older_stratigraphic::DrawDiagram1); }

void DrawStratDiagram2(ChartContext& context) { DrawTheChartOnScreen(context, older_stratigraphic::DrawDiagram2); }

void NewDrawStratDiagram2PrintOrPict(ChartContext& context)
{
    DrawTheChartForPrint(context, older_stratigraphic::DrawDiagram2);
}

void PrintPageStratigraphic1(ChartContext& context)
{
    // The first diagram has no print form of its own: its page prints the scatter's.
    context.services.RunTheChartPagePrintOfChartType(bxBinaryScatterID);
}

void PrintPageStratigraphic2(ChartContext& context)
{
    context.services.RunTheChartPagePrint(&NewDrawStratDiagram2PrintOrPict);
}
