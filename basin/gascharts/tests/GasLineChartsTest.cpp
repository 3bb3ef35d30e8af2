// The gas line charts: the depth charts (26 to 28) and 13C1 against the inverse carbon
// number (29). Each series a line in ascending key order with its points in the hit list,
// series first; depth downward on screen and upward in print; the depth axis's plot
// objects on screen; chart 28's two passes; chart 29's thinning; series looks by slot
// modulo 256; an empty list or no defined objects drawing nothing; a template narrower than
// the data widened to it at the maxima only.
#include "basin/gascharts/tests/GasChartsTestSupport.h"

#include "charts/scatter/tests/TraceCounts.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "model/filter/GlobalPlotObject.h"
#include "viewer/services/PlotTemplateRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace gas_chart_test;

const RGBColor kRed{65535, 0, 0}, kBlue{0, 0, 65535}, kGrey{30000, 30000, 30000};
const double kDepths[5] = {1200, 1000, 1400, 1100, 1300};
const int32_t kDepthOrder[5] = {1, 3, 0, 4, 2};   // the rows by ascending depth

class GasLineChartsTest : public GasChartViewerTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(GasChartViewerTest::SetUp());
        for (int s = 0; s < 256; s++) {
            viewer->chart.lineColour[s] = kGrey;
            viewer->chart.lineWidth[s] = 1;
            viewer->chart.lineType[s] = 1;
            viewer->chart.markersShown[s] = 0;
        }
        viewer->chart.lineColour[0] = kRed;
        viewer->chart.lineColour[1] = kBlue;
    }
    // The lists as the palette leaves them in a chart-type cell's memory; the gas charts
    // have no cell, so one is chosen first and the gas chart's choices put back.
    void Lists(const std::vector<std::vector<long>>& lists)
    {
        TheViewersSwapSpace& c = viewer->chart;
        const int32_t type = c.chartType, picks[3] = {c.picks[0], c.picks[1], c.picks[2]}, label = c.nameVariable;
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 1, 1), 1);
        ASSERT_EQ(SetSelectionLists(viewer, lists), 1);
        c.chartType = type;
        for (int k = 0; k < 3; k++) c.picks[k] = picks[k];
        c.nameVariable = label;
    }
};

// The strokes in the colour, in the order drawn, each its points (the trace's own
// coordinates, pixels).
using Stroke = std::vector<std::pair<double, double>>;
std::vector<Stroke> StrokesIn(const DrawTraceCapture& trace, const RGBColor& colour)
{
    std::vector<Stroke> strokes;
    Stroke pending;
    for (const auto& e : trace.Entries()) {
        if ((e.operation == "CGContextMoveToPoint" || e.operation == "CGContextAddLineToPoint") &&
            e.arguments.size() >= 2)
            pending.emplace_back(e.arguments[0], e.arguments[1]);
        if (e.operation == "stroke" || e.operation == "CGContextStrokePath") {
            if (std::fabs(e.strokeColor[0] - colour.red / 65535.0) < 0.02 &&
                std::fabs(e.strokeColor[1] - colour.green / 65535.0) < 0.02 &&
                std::fabs(e.strokeColor[2] - colour.blue / 65535.0) < 0.02)
                strokes.push_back(pending);
            pending.clear();
        }
    }
    return strokes;
}

TEST_F(GasLineChartsTest, DepthChartsRunEachSeriesDownTheDepthOnScreenAndUpInPrint)
{
    // C1 and C2 against depth (26), labelled by depth, with a mixing-line band on it.
    Choose(26, kC1, kDepth, -1, kDepth);
    Lists({{kC1, kC2}});
    int ok = 0;
    auto* band = new GlobalPlotObject(1, kGOBMixingLine, "C1", "13C1", "Depth", 0, 0, 1, 1, 1050, 1150, &ok);
    const RGBColor green{0, 50000, 0};
    band->SetColor(&green);
    ASSERT_EQ(app->InsertNewGlobalPlotObjectInList(band), 1);
    DrawTraceCapture screenTrace;
    OnScreen(&ViewerChartFamilies::NewNOTUSEDC1plusC2vsDepth);
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 10u);
    const double values[2][5] = {{80, 90, 60, 85, 70}, {10, 5, 20, 8, 15}};
    for (size_t e = 0; e < 10; e++) {
        const int32_t row = kDepthOrder[e % 5];
        EXPECT_EQ(hits[e].definedIndex, row) << e;
        int h = 0, v = 0;
        PixelOf(values[e / 5][row], kDepths[row], &h, &v);
        EXPECT_EQ(hits[e].h, h) << e;
        EXPECT_EQ(hits[e].v, v) << e;
        if (e % 5) EXPECT_GT(hits[e].v, hits[e - 1].v) << "deeper is lower on screen";
    }
    // Each series a line of four segments, and one sample in the legend.
    EXPECT_EQ(SegmentsIn(screenTrace, kRed), 4 + 1);
    EXPECT_EQ(SegmentsIn(screenTrace, kBlue), 4 + 1);
    EXPECT_TRUE(viewer->drawing.chartLegendDrawn[0]);
    cairo_surface_t* shown = Shown("gas-depth-26.png");
    // Inside the band (depth 1100, between the series) its colour shows.
    int h = 0, v = 0;
    PixelOf(45, 1110, &h, &v);
    const Pixel inBand = PixelAt(shown, h + viewer->drawing.globalOffset[0], v + viewer->drawing.globalOffset[1]);
    EXPECT_TRUE(inBand.g > 150 && inBand.r < 80 && inBand.b < 80) << inBand.r << " " << inBand.g << " " << inBand.b;
    cairo_surface_destroy(shown);
    // In print depth runs upward and the band is left out.
    // C2's series markers in their own colour at C2's points; a selected row's halo behind
    // C1's point (which shows no markers).
    const RGBColor magenta{65535, 0, 65535};
    viewer->chart.markersShown[1] = 1;
    viewer->chart.markerColour[1] = magenta;
    viewer->mirrors.markerTables[0][1] = 2;
    const int gx = viewer->drawing.globalOffset[0], gy = viewer->drawing.globalOffset[1];
    auto probe = [&](size_t e, int dh) {
        cairo_surface_t* image = ScreenPassImage(viewer);
        const Pixel p = PixelAt(image, hits[e].h + gx + dh, hits[e].v + gy);
        cairo_surface_destroy(image);
        return p;
    };
    OnScreen(&ViewerChartFamilies::NewNOTUSEDC1plusC2vsDepth);
    cairo_surface_t* marked = ScreenPassImage(viewer);
    for (size_t e = 0; e < 10; e++) {
        int found = 0;
        for (int dv = -3; dv <= 3; dv++)
            for (int dh = -3; dh <= 3; dh++) {
                const Pixel m = PixelAt(marked, hits[e].h + gx + dh, hits[e].v + gy + dv);
                found += m.r > 150 && m.b > 150 && m.g < 100;
            }
        if (e < 5)
            EXPECT_EQ(found, 0) << "C1 shows no markers, " << e;
        else
            EXPECT_GT(found, 0) << "a marker at " << e;
    }
    cairo_surface_destroy(marked);
    const Pixel plain = probe(0, 3);
    SetSelectedRows(viewer, {kDepthOrder[0]});
    OnScreen(&ViewerChartFamilies::NewNOTUSEDC1plusC2vsDepth);
    const Pixel halo = probe(0, 3);
    EXPECT_GT(std::abs(halo.r - plain.r) + std::abs(halo.g - plain.g) + std::abs(halo.b - plain.b), 60);
    cairo_surface_destroy(Shown("gas-depth-26-markers-halo.png"));
    DrawTraceCapture printTrace;
    cairo_surface_t* printed =
        Printed([&] { viewer->PrintPageNOTUSEDC1plusC2vsDepth(PMRect{}, 1); }, "gas-depth-26");
    ASSERT_NE(printed, nullptr);
    const Pixel printedBand = PixelAt(printed, h, v);
    EXPECT_FALSE(printedBand.g > 150 && printedBand.r < 80) << "no plot objects in print";
    cairo_surface_destroy(printed);
    const auto onScreen = StrokesIn(screenTrace, kRed), inPrint = StrokesIn(printTrace, kRed);
    ASSERT_FALSE(onScreen.empty());
    ASSERT_FALSE(inPrint.empty());
    ASSERT_EQ(onScreen[0].size(), 5u);
    ASSERT_EQ(inPrint[0].size(), 5u);
    const double screenRun = onScreen[0].back().second - onScreen[0].front().second;
    const double printRun = inPrint[0].back().second - inPrint[0].front().second;
    EXPECT_LT(screenRun * printRun, 0) << "the depth runs the other way in print";
    EXPECT_EQ(ScreenHitList(viewer).size(), 10u) << "the print keeps the screen's hit list";
}

TEST_F(GasLineChartsTest, TheCombinedDepthChartDrawsListOneOverListZero)
{
    // On screen the key is the third variable; print draws list 0 against the second.
    Choose(28, kC1, kDepth, kDepth);
    Lists({{kC1, kC2}, {k13C1}});
    DrawTraceCapture trace;
    OnScreen(&ViewerChartFamilies::NewNOTUSEDC1ToC5And13C1vsDepth);
    EXPECT_EQ(ScreenHitList(viewer).size(), 5u) << "the hit list of list 1's pass";
    EXPECT_EQ(SegmentsIn(trace, kRed), 8);   // series 0 of both lists
    EXPECT_EQ(SegmentsIn(trace, kBlue), 4);
    // The last stroke is list 1's, after list 0's second series.
    int lastBlue = -1, lastRed = -1, k = 0;
    for (const auto& e : trace.Entries()) {
        if (e.operation == "stroke" || e.operation == "CGContextStrokePath") {
            if (e.strokeColor[2] > 0.98 && e.strokeColor[0] < 0.02) lastBlue = k;
            if (e.strokeColor[0] > 0.98 && e.strokeColor[2] < 0.02) lastRed = k;
        }
        k++;
    }
    EXPECT_GT(lastRed, lastBlue);
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 0) << "no legend on screen";
    AxisProperty* axes = viewer->drawing.currentAxis;
    ASSERT_NE(axes, nullptr);
    EXPECT_EQ(axes->GetLowerXAxis()->GetAxisState(), 0) << "pass 1 draws along the upper X axis";
    cairo_surface_destroy(Shown("gas-depth-28.png"));
    // The third variable is needed on screen.
    viewer->chart.picks[2] = -1;
    OnScreen(&ViewerChartFamilies::NewNOTUSEDC1ToC5And13C1vsDepth);
    EXPECT_EQ(ScreenHitList(viewer).size(), 5u) << "nothing drawn: the old hit list stays";
    // Print: list 0 only, with its legend.
    viewer->chart.picks[2] = kDepth;
    DrawTraceCapture printTrace;
    cairo_surface_destroy(Printed([&] { viewer->PrintPageNOTUSEDC1ToC5And13C1vsDepth(PMRect{}, 1); }, "gas-depth-28"));
    EXPECT_EQ(SegmentsIn(printTrace, kRed), 4 + 1);   // and the legend's sample
    EXPECT_EQ(SegmentsIn(printTrace, kBlue), 4 + 1);
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
}

TEST_F(GasLineChartsTest, TheCarbonNumberChartThinsItsLineButHitsEveryPoint)
{
    // Forty samples on ten places, four on each: the line needs one vertex a place.
    std::vector<std::string> key, value;
    for (int i = 0; i < 40; i++) {
        key.push_back(std::to_string(0.1 * (i / 4 + 1)));
        value.push_back(std::to_string(-50 + 2 * (i / 4)));
    }
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Well", {{"13C1", kBXSubNumbers, value}, {"InvCN", kBXSubNumbers, key}}));
    for (int s = 0; s < 256; s++) viewer->chart.lineColour[s] = kRed;
    Choose(29, 0, 1);
    Lists({{0}});
    DrawTraceCapture trace;
    OnScreen(&ViewerChartFamilies::NewNOTUSED13C1vs1OvercarbonNumber);
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 40u);
    for (size_t e = 1; e < hits.size(); e++) EXPECT_GE(hits[e].h, hits[e - 1].h) << "ascending key order";
    const auto strokes = StrokesIn(trace, kRed);
    ASSERT_FALSE(strokes.empty());
    const Stroke& points = strokes[0];
    EXPECT_GE(points.size(), 2u);
    EXPECT_LE(points.size(), 11u) << "a vertex a place at most";
    for (size_t k = 1; k < points.size(); k++)
        EXPECT_TRUE(std::fabs(points[k].first - points[k - 1].first) > 1 ||
                    std::fabs(points[k].second - points[k - 1].second) > 1)
            << k;
    cairo_surface_destroy(Shown("gas-carbon-number-29.png"));
}

TEST_F(GasLineChartsTest, ATemplateNarrowerThanTheDataIsWidenedToItsMaximaOnly)
{
    // Keys 0.1 … 1 across, values −50 … −32 up: the data's polished ranges.
    std::vector<std::string> key, value;
    for (int i = 0; i < 10; i++) {
        key.push_back(std::to_string(0.1 * (i + 1)));
        value.push_back(std::to_string(-50 + 2 * i));
    }
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Well", {{"13C1", kBXSubNumbers, value}, {"InvCN", kBXSubNumbers, key}}));
    Choose(29, 0, 1);
    Lists({{0}});
    OnScreen(&ViewerChartFamilies::NewNOTUSED13C1vs1OvercarbonNumber);
    ASSERT_NE(viewer->drawing.currentAxis, nullptr);
    const double keyMin = viewer->drawing.currentAxis->GetLowerXAxis()->GetMin();
    const double keyMax = viewer->drawing.currentAxis->GetLowerXAxis()->GetMax();
    const double valueMin = viewer->drawing.currentAxis->GetLeftYAxis()->GetMin();
    const double valueMax = viewer->drawing.currentAxis->GetLeftYAxis()->GetMax();
    ASSERT_LT(keyMax, 2.0);
    ASSERT_LT(valueMax, 0.0);
    // The template's fixed ranges (x and y as min, max), and what the working axes become.
    // The axis call keeps a fixed maximum that falls short of the data by less than a tenth
    // of their span; the chart then widens that axis to the data's range.
    const struct {
        const char* name;
        double x0, x1, y0, y1;
        double ex0, ex1, ey0, ey1;
    } cases[] = {
        {"both maxima short", 0, 0.95, -50, -33, keyMin, keyMax, valueMin, valueMax},
        {"wider than the data", 0, 2, -60, 0, 0, 2, -60, 0},
        {"only the key's maximum short", 0, 0.95, -60, 0, keyMin, keyMax, -60, 0},
        {"only the values' maximum short", 0, 2, -50, -33, 0, 2, valueMin, valueMax},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* t = new PlotTemplateRecord(29);
        auto* axes = new AxisProperty;
        ASSERT_EQ(axes->CloneFromThis(viewer->factory.binary), 1);
        for (AxisPropertyItem* x : {axes->GetLowerXAxis(), axes->GetUpperXAxis()}) {
            x->SetAxisExtremalValue(c.x0, c.x1, 0.1);
            x->SetMinMaxStepDefinedByUser(1);
        }
        for (AxisPropertyItem* y : {axes->GetLeftYAxis(), axes->GetRightYAxis()}) {
            y->SetAxisExtremalValue(c.y0, c.y1, 5);
            y->SetMinMaxStepDefinedByUser(1);
        }
        t->InstallAxisProperty(axes);
        // The axis dialog's preview is the one template a chart without templates of its own meets.
        viewer->AxisDialogPreviewTemplate = t;
        viewer->drawing.drawingActiveChart = 1;
        OnScreen(&ViewerChartFamilies::NewNOTUSED13C1vs1OvercarbonNumber);
        viewer->drawing.drawingActiveChart = 0;
        AxisProperty* a = viewer->drawing.currentAxis;
        ASSERT_NE(a, nullptr);
        for (AxisPropertyItem* x : {a->GetLowerXAxis(), a->GetUpperXAxis()}) {
            EXPECT_DOUBLE_EQ(x->GetMin(), c.ex0);
            EXPECT_DOUBLE_EQ(x->GetMax(), c.ex1);
        }
        for (AxisPropertyItem* y : {a->GetLeftYAxis(), a->GetRightYAxis()}) {
            EXPECT_DOUBLE_EQ(y->GetMin(), c.ey0);
            EXPECT_DOUBLE_EQ(y->GetMax(), c.ey1);
        }
        if (&c == &cases[0]) cairo_surface_destroy(Shown("gas-carbon-number-29-widened.png"));
        viewer->DeleteTheAxisDialogPreviewTemplate();
        EXPECT_EQ(viewer->AxisDialogPreviewTemplate, nullptr);
    }
}

TEST_F(GasLineChartsTest, SeriesTakeTheLookOfTheirSlotModulo256AndEmptyListsDrawNothing)
{
    Choose(27, k13C1, kDepth);
    Lists({{k13C1}});
    OnScreen(&ViewerChartFamilies::NewNOTUSED13C1vsDepth);
    EXPECT_EQ(ScreenHitList(viewer).size(), 5u);
    cairo_surface_destroy(Shown("gas-depth-27.png"));
    Lists({std::vector<long>(257, k13C1)});
    DrawTraceCapture trace;
    OnScreen(&ViewerChartFamilies::NewNOTUSED13C1vsDepth);
    EXPECT_EQ(ScreenHitList(viewer).size(), 257u * 5u);
    EXPECT_EQ(SegmentsIn(trace, kRed), 2 * (4 + 1)) << "series 0 and 256, with their legend samples";
    EXPECT_EQ(SegmentsIn(trace, kBlue), 4 + 1);
    // No defined objects: the axes are rebuilt, the hit list emptied, nothing drawn.
    AxisProperty* before = viewer->drawing.currentAxis;
    Lists({{kEmpty}});
    DrawTraceCapture none;
    OnScreen(&ViewerChartFamilies::NewNOTUSED13C1vsDepth);
    EXPECT_TRUE(ScreenHitList(viewer).empty());
    EXPECT_NE(viewer->drawing.currentAxis, nullptr);
    (void)before;
    EXPECT_EQ(SegmentsIn(none, kRed) + SegmentsIn(none, kGrey), 0);
}

}   // namespace
