// The survival chart drawn through the viewer's passes: step curves from each series'
// first point with the hit list at the points, censor ticks paired by name and placed on
// the steps that meet at a censor time, series and object markers, pane messages, the
// series looks put back, and the print agreeing with the screen.

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "charts/survival/SurvivalCharts.h"
#include "foundation/collections/HitLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "prefs/records/PreferenceRecords.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace survival_chart_test {

// Sheet rows: 3 has no time (dropped everywhere); 5 has no S1 (dropped from S1); 6 has
// neither series, only a censor entry before both curves start.
//                    row   0    1     2     3     4     5     6
const std::vector<std::string> kT = {"1", "2", "4", "", "6", "8", "0.5"};
const std::vector<std::string> kS1 = {"1", "0.9", "0.8", "0.5", "0.6", "", ""};
const std::vector<std::string> kS1Censor = {"", "", "0.05", "", "", "", ""};
const std::vector<std::string> kS2Censor = {"", "0.05", "", "", "0.1", "", "0.1"};
const std::vector<std::string> kS2 = {"1", "0.8", "", "0.4", "0.5", "0.3", ""};
const std::vector<std::string> kS3 = {"1", "0.7", "0.6", "", "0.4", "0.2", ""};
// Variables: 0 T, 1 S1, 2 S1_Censor, 3 S2_Censor, 4 S2, 5 S3 (no censor variable).
const RGBColor kRed{65535, 0, 0}, kBlue{0, 0, 65535}, kGreen{0, 50000, 0};

bool SameColour(const double* c, const RGBColor& colour)
{
    return std::fabs(c[0] - colour.red / 65535.0) < 0.02 && std::fabs(c[1] - colour.green / 65535.0) < 0.02 &&
           std::fabs(c[2] - colour.blue / 65535.0) < 0.02;
}

// The strokes of one segment in a colour (the ticks), as (x0, y0, x1, y1).
std::vector<std::vector<double>> SingleSegmentStrokes(const DrawTraceCapture& trace, const RGBColor& colour)
{
    std::vector<std::vector<double>> out;
    std::vector<double> path;
    int segments = 0;
    for (const auto& e : trace.Entries()) {
        if (e.operation == "CGContextMoveToPoint" && e.arguments.size() >= 2) {
            path.assign(e.arguments.begin(), e.arguments.begin() + 2);
            segments = 0;
        }
        if (e.operation == "CGContextAddLineToPoint" && e.arguments.size() >= 2) {
            path.insert(path.end(), e.arguments.begin(), e.arguments.begin() + 2);
            segments++;
        }
        if (e.operation == "stroke" || e.operation == "CGContextStrokePath") {
            // Upright only: the legend's line sample is one level segment too.
            if (segments == 1 && path.size() == 4 && std::fabs(path[0] - path[2]) < 0.5 &&
                SameColour(e.strokeColor, colour))
                out.push_back(path);
            segments = 0;
            path.clear();
        }
    }
    return out;
}

bool Reddish(uint32_t p) { return (p >> 16) > 200 && ((p >> 8) & 0xFF) < 90 && (p & 0xFF) < 90; }

// The operations that paint in a colour, by their fill or stroke colour.
int PaintsIn(const DrawTraceCapture& trace, const RGBColor& colour)
{
    int n = 0;
    for (const auto& e : trace.Entries()) {
        const bool fill = e.operation == "fill" || e.operation == "CGContextFillPath";
        const bool stroke = e.operation == "stroke" || e.operation == "CGContextStrokePath";
        if ((fill && SameColour(e.fillColor, colour)) || (stroke && SameColour(e.strokeColor, colour))) n++;
    }
    return n;
}

class SurvivalChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Survival", {{"T", kBXSubNumbers, kT},
                                                           {"S1", kBXSubNumbers, kS1},
                                                           {"S1_Censor", kBXSubNumbers, kS1Censor},
                                                           {"S2_Censor", kBXSubNumbers, kS2Censor},
                                                           {"S2", kBXSubNumbers, kS2},
                                                           {"S3", kBXSubNumbers, kS3}}));
        Choose({1, 2, 3, 4}, {1, 0});
    }
    // Chart 40 from item 8 of the eighth chart-type button, S1 red and S2 blue, solid, no
    // series markers, the legend on.
    void Choose(const std::vector<long>& list, std::initializer_list<int> boxes)
    {
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 7, 8), 1);
        ASSERT_EQ(viewer->chart.chartType, bxKaplanMeyer);
        SetPaletteValues(viewer, {}, boxes, {});
        ASSERT_EQ(SetSelectionLists(viewer, {list}), 1);
        SetVariablePicks(viewer, 1, 0);
        SwapSeriesSet& look = viewer->chart.survival;
        look.lineColour[0] = look.markerColour[0] = kRed;
        look.lineColour[1] = look.markerColour[1] = kBlue;
        for (int s = 0; s < 2; ++s) {
            look.lineType[s] = 1;
            look.lineWidth[s] = 1;
            look.markersShown[s] = 0;
        }
        viewer->chart.legendOn = 1;
        const longRect f = viewer->chart.frame;   // inside the pane, right of the curves
        viewer->chart.legendRect[0] = longRect{f.top + 60, 0, f.right - 110, 0};
    }
    void Snapshot(const char* name)
    {
        cairo_surface_t* shown = ScreenPassImage(viewer);
        ASSERT_NE(shown, nullptr);
        (void)cairo_surface_write_to_png(shown, ReviewPicturePath(name).c_str());
        cairo_surface_destroy(shown);
    }
    uint32_t Pixel(double x, double y)
    {
        int h = 0, v = 0;
        viewer->GetGraphicsPort()->GetIntegerCoordinates(x, y, &h, &v);
        return ProbePortPixel(viewer->GetBaseWindowPort(), h, v) & 0xFFFFFF;
    }
};

TEST_F(SurvivalChartTest, CurvesListEveryDefinedPointAndTickTheStepsThatMeetAtACensorTime)
{
    DrawTraceCapture trace;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_NO_FATAL_FAILURE(Snapshot("survival-series.png"));
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);

    // Series-major, in row order of the arrays (sheet rows 0, 1, 2, 4, 5 have a time and a
    // value); S1 lacks sheet row 5, S2 sheet row 2.
    struct Point {
        double t, s;
        long sheetRow;
    };
    const Point points[8] = {{1, 1, 0}, {2, 0.9, 1}, {4, 0.8, 2}, {6, 0.6, 4},
                             {1, 1, 0}, {2, 0.8, 1}, {6, 0.5, 4}, {8, 0.3, 5}};
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 8u);
    GraphicsPort* port = viewer->GetGraphicsPort();
    for (int k = 0; k < 8; ++k) {
        int h = 0, v = 0;
        port->GetIntegerCoordinates(points[k].t, points[k].s, &h, &v);
        EXPECT_EQ(hits[k].h, h) << k;
        EXPECT_EQ(hits[k].v, v) << k;
        EXPECT_EQ(hits[k].objectIndex, points[k].sheetRow) << k;
        EXPECT_EQ(hits[k].data, viewer->chart.dataView->GetObject(points[k].sheetRow)) << k;
    }

    // The curve starts at its first point: nothing red left of t = 1, a red step riser at t = 4.
    EXPECT_FALSE(Reddish(Pixel(0.7, 1)));
    EXPECT_TRUE(Reddish(Pixel(4, 0.85)));

    // Ticks: S1 at t = 4 on both steps meeting there (levels 0.9 and 0.8), length 0.05;
    // S2 at t = 2 (levels 1 and 0.8, length 0.05) and t = 6 (levels 0.8 and 0.5, length
    // 0.1); the censor entry at t = 0.5 comes before both curves and ticks nothing.
    struct Tick {
        double q, level, length;
    };
    const std::vector<Tick> expected[2] = {{{4, 0.9, 0.05}, {4, 0.8, 0.05}},
                                           {{2, 1, 0.05}, {2, 0.8, 0.05}, {6, 0.8, 0.1}, {6, 0.5, 0.1}}};
    const RGBColor colours[2] = {kRed, kBlue};
    for (int s = 0; s < 2; ++s) {
        const auto strokes = SingleSegmentStrokes(trace, colours[s]);
        ASSERT_EQ(strokes.size(), expected[s].size()) << s;
        for (size_t k = 0; k < strokes.size(); ++k) {
            int h0 = 0, v0 = 0, h1 = 0, v1 = 0;
            const Tick& t = expected[s][k];
            port->GetIntegerCoordinates(t.q, t.level, &h0, &v0);
            port->GetIntegerCoordinates(t.q, t.level + t.length, &h1, &v1);
            EXPECT_NEAR(strokes[k][0], h0, 1.0) << s << " " << k;
            EXPECT_NEAR(strokes[k][2], h0, 1.0) << s << " " << k;
            EXPECT_NEAR(strokes[k][1], v0, 1.0) << s << " " << k;
            EXPECT_NEAR(strokes[k][3], v1, 1.0) << s << " " << k;
        }
    }

    // "Show Censored Observations" off: no ticks, the same hit list.
    SetPaletteValues(viewer, {}, {0, 0}, {});
    trace.Clear();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(SingleSegmentStrokes(trace, kRed).empty());
    EXPECT_TRUE(SingleSegmentStrokes(trace, kBlue).empty());
    EXPECT_EQ(ScreenHitList(viewer).size(), 8u);

    // S3 has no censor variable and ticks nothing; S2 beside it keeps its four.
    SetPaletteValues(viewer, {}, {1, 0}, {});
    ASSERT_EQ(SetSelectionLists(viewer, {{5, 3, 4}}), 1);
    trace.Clear();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(SingleSegmentStrokes(trace, kRed).empty());
    EXPECT_EQ(SingleSegmentStrokes(trace, kBlue).size(), 4u);
}

// Series markers sit at both corners of every step; object markers at the points only.
TEST_F(SurvivalChartTest, SeriesMarkersMarkTheCornersAndObjectMarkersThePoints)
{
    viewer->chart.survival.markersShown[0] = 1;
    viewer->chart.survival.markerColour[0] = kGreen;
    viewer->chart.survival.markerSizeStep[0] = 4;
    viewer->mirrors.markerTables[6][0] = 1;
    viewer->chart.legendOn = 0;
    DrawTraceCapture trace;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_NO_FATAL_FAILURE(Snapshot("survival-series-markers.png"));
    // S1's four points make seven markers: the first point and both corners of three steps.
    const int series = PaintsIn(trace, kGreen);
    EXPECT_GT(series, 0);
    EXPECT_EQ(series % 7, 0) << series;
    // The variables' own looks last one drawing: the chart's set is as it was.
    EXPECT_EQ(viewer->chart.survival.lineColour[0].red, kRed.red);
    EXPECT_EQ(viewer->mirrors.markerTables[6][0], 1);

    SetPaletteValues(viewer, {}, {1, 1}, {});
    viewer->chart.legendOn = 1;
    trace.Clear();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_NO_FATAL_FAILURE(Snapshot("survival-object-markers.png"));
    EXPECT_EQ(PaintsIn(trace, kGreen), 0);
    // Each point shows its object's marker, in the chart's black.
    const int black = PaintsIn(trace, RGBColor{0, 0, 0});
    EXPECT_GE(black, 8);

    // A selected row is haloed at each series' point of it: sheet row 2 holds S1 only.
    // Translucent fills in the halo colour, counted over what the unselected drawing has.
    const RGBColor halo = app->GetTheApplicationPreferences()->selectedObjectColor;
    auto discs = [&](const std::vector<long>& rows) {
        SetSelectedRows(viewer, rows);
        trace.Clear();
        EXPECT_EQ(RunTheScreenPass(viewer), 1);
        int n = 0;
        for (const auto& e : trace.Entries())
            if ((e.operation == "fill" || e.operation == "CGContextFillPath") && SameColour(e.fillColor, halo) &&
                e.fillColor[3] < 0.9)
                n++;
        return n;
    };
    const int none = discs({});
    EXPECT_EQ(discs({2}), none + 1);
    EXPECT_EQ(discs({1}), none + 2);
    SetSelectedRows(viewer, {});
    EXPECT_EQ(ScreenHitList(viewer).size(), 8u);
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
}

TEST_F(SurvivalChartTest, PaneMessagesAndNothingInPrint)
{
    struct Case {
        std::vector<long> list;
        int32_t x, y;
        PostedPane pane;
        size_t hits;
        bool date = false;   // S2 read as a date variable
    };
    const Case cases[] = {
        {{2, 3}, 1, 0, PostedPane::NoValidData, 0},               // only censor variables
        {{1, 2, 3, 4}, 1, -1, PostedPane::InsufficientSelections, 0},
        {{1, 2, 3, 4}, -1, 0, PostedPane::InsufficientSelections, 0},
        {{4}, 1, 0, PostedPane::None, 4},                         // S2 alone, with its ticks
        // The date reason names the unusable data after the chart's own key.
        {{1, 4}, 1, 0, PostedPane::InsufficientSelections, 0, true},
    };
    for (const Case& c : cases) {
        viewer->paneMessages.pending.clear();
        ASSERT_EQ(SetSelectionLists(viewer, {c.list}), 1);
        SetVariablePicks(viewer, c.x, c.y);
        unsigned char* type = nullptr;
        unsigned char numeric = 0;
        if (c.date) {
            type = static_cast<unsigned char*>(viewer->chart.dataView->GetVariableList()->GetPointerToDataAbsolutePos(4));
            ASSERT_NE(type, nullptr);
            numeric = *type;
            *type = kMenuDate;
        }
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        std::vector<std::string> keys;
        EXPECT_EQ(PostedPaneCondition(viewer, &keys), c.pane) << c.list[0] << " " << c.y;
        if (c.pane != PostedPane::None)
            EXPECT_NE(std::find(keys.begin(), keys.end(), "Bx_InsufficientSelections_Generic Survival Charts"),
                      keys.end());
        if (c.date) EXPECT_NE(std::find(keys.begin(), keys.end(), "UnUsableDateOrTimeData"), keys.end());
        if (c.pane == PostedPane::None) EXPECT_EQ(ScreenHitList(viewer).size(), c.hits);
        ExpectThePrintPostsNothing(bxKaplanMeyer);
        if (type) *type = numeric;
    }
}

TEST_F(SurvivalChartTest, ThePrintAgreesWithTheScreenAndLeavesItsHitList)
{
    const SeriesPrintAgreement agreement = DrawTheChartOnScreenAndInPrint(viewer, "survival-print");
    EXPECT_TRUE(agreement.hitListKept);
    EXPECT_GT(agreement.inked, 100);
    // Thin lines and text, whose edges fall a pixel apart when drawn two ways: over the
    // pane, ink of either drawing needs a mark within a pixel in the other.
    cairo_surface_t* screen = ScreenPassImage(viewer);
    cairo_surface_t* printed = RasterisePDFPage(ReviewPicturePath("survival-print.pdf").c_str(), 0, 1.0);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(printed, nullptr);
    const int gx = viewer->drawing.globalOffset[0], gy = viewer->drawing.globalOffset[1];
    cairo_surface_t* shifted = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(screen),
                                                          cairo_image_surface_get_height(screen));
    cairo_t* cr = cairo_create(shifted);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_surface(cr, printed, gx, gy);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(shifted);
    (void)cairo_surface_write_to_png(shifted, ReviewPicturePath("survival-print-print.png").c_str());
    (void)cairo_surface_write_to_png(screen, ReviewPicturePath("survival-print-screen.png").c_str());
    const longRect f = viewer->chart.frame;
    const Rect pane{static_cast<short>(f.top + gy + 2), static_cast<short>(f.left + gx + 2),
                    static_cast<short>(f.bottom + gy - 2), static_cast<short>(f.right + gx - 2)};
    // A few grey edge pixels of the axis texts' glyphs may still fall apart.
    EXPECT_LE(InkDifferingWithin(shifted, screen, pane), 8);
    cairo_surface_destroy(shifted);
    cairo_surface_destroy(printed);
    cairo_surface_destroy(screen);
}

// The legend where a new chart keeps it, at the pane's top right beside the plot area, is
// seen on the screen: the plot area's clip ends before the legend is drawn.
TEST_F(SurvivalChartTest, TheLegendBesideThePlotAreaIsSeen)
{
    const longRect f = viewer->chart.frame;
    viewer->chart.legendRect[0] = longRect{f.top, 0, f.right - 1, 0};
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_NO_FATAL_FAILURE(Snapshot("survival-legend-beside.png"));
    ASSERT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
    // The first entry's line sample, S1's red.
    const RGBColor colours[2] = {kRed, kBlue};
    EXPECT_EQ(TopLegendSample(viewer, 0, colours, 2).colour, 0);
}

// Values at the ends of the number range, equal times and a constant curve draw without fault.
TEST_F(SurvivalChartTest, ExtremeValuesDrawWithoutFault)
{
    const std::vector<std::vector<std::string>> times = {
        {"1e308", "-1e308", "0", "", "1", "1", "1"}, {"1", "1", "1", "1", "1", "1", "1"}, {"1e-300", "0", "1e300", "", "2", "3", "-5"}};
    for (const auto& t : times) {
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Survival", {{"T", kBXSubNumbers, t},
                                                           {"S1", kBXSubNumbers, {"1e308", "-1e308", "0", "1", "", "2", "3"}},
                                                           {"S1_Censor", kBXSubNumbers, {"1e308", "-1", "", "", "", "", "1e-300"}},
                                                           {"S2_Censor", kBXSubNumbers, kS2Censor},
                                                           {"S2", kBXSubNumbers, kS2}}));
        Choose({1, 2, 3, 4}, {1, 0});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxKaplanMeyer)->print);
        SetPaletteValues(viewer, {}, {1, 1}, {});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
    }
}

}  // namespace survival_chart_test
