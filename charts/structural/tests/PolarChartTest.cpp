// The polar chart (42, 141) in the viewer: points at their pixels in both angle modes,
// the radius range (automatic, the user's kept or replaced) and the axis title, the
// series lines of 141 against 42, the pane conditions, and the print drawing what the
// screen shows.
#include "viewer/core/ViewerInteraction.h"

#include "charts/common/ChartTableDrawers.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "charts/scatter/tests/TraceCounts.h"
#include "charts/structural/PolarChart.h"
#include "dialogs/legends/LineObjectDialog.h"
#include "foundation/dialogs/DialogUtils.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

const RGBColor kPolarRed{65535, 0, 0};
const RGBColor kPolarGreen{0, 40000, 0};

// Angle 0; radius variables R1 (1), R2 (2, undefined in row 1); C (3) is constant.
class PolarChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Polar", {{"Angle", kBXSubNumbers, {"0", "90", "370", "-30", "180"}},
                                                         {"R1", kBXSubNumbers, {"2", "4", "6", "8", "10"}},
                                                         {"R2", kBXSubNumbers, {"1", "", "3", "5", "7"}},
                                                         {"C", kBXSubNumbers, {"3", "3", "3", "3", "3"}}}));
    }
    // Chart 42 (item 2 of the seventh button) with the radius list and the angle as Y.
    void Choose(const std::vector<long>& radii, int mode = 1, std::initializer_list<int> boxes = {0, 0, 0, 0},
                int32_t y = 0)
    {
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 6, 2), 1);
        ASSERT_EQ(viewer->chart.chartType, bxPolarDiagram);
        SetPaletteValues(viewer, {0.2}, boxes, {mode});
        ASSERT_EQ(SetSelectionLists(viewer, {radii}), 1);
        SetVariablePicks(viewer, radii.empty() ? -1 : static_cast<int32_t>(radii[0]), y);
        viewer->chart.lineColour[0] = kPolarRed;
        viewer->chart.lineColour[1] = kPolarGreen;
        viewer->chart.lineType[0] = viewer->chart.lineType[1] = 1;
        viewer->chart.lineWidth[0] = viewer->chart.lineWidth[1] = 1;
        viewer->chart.legendOn = 0;
    }
};

}  // namespace

TEST_F(PolarChartTest, PointsLandAtTheirAnglesAndRadii)
{
    const double angles[5] = {0, 90, 370, -30, 180};
    const double r1[5] = {2, 4, 6, 8, 10};
    const double r2[5] = {1, NAN, 3, 5, 7};
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode == 1 ? "compass" : "geometric");
        Choose({1, 2}, mode);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        ASSERT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        const auto& extras = viewer->chart.polarExtras;
        const double lo = extras.radialMinimum, hi = extras.radialMaximum;
        EXPECT_LE(lo, 1);
        EXPECT_GE(hi, 10);
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        ASSERT_EQ(hits.size(), 10u);
        GraphicsPort* port = viewer->GetGraphicsPort();
        for (size_t e = 0; e < hits.size(); ++e) {
            const size_t series = e / 5;
            const int32_t row = hits[e].definedIndex;
            ASSERT_GE(row, 0);
            ASSERT_LT(row, 5);
            const double r = series == 0 ? r1[row] : r2[row];
            if (std::isnan(r)) {
                // Undefined in this series only: off the chart, still plotted in the other.
                EXPECT_EQ(hits[e].h, -32000);
                continue;
            }
            // Compass: 0 at the top, clockwise; geometric: 0 at the right, counter-clockwise.
            const double a = std::fmod(angles[row], 360.0);
            const double phi = (mode == 1 ? 90 - a : a) * M_PI / 180;
            const double rho = (r - lo) / (hi - lo);
            int h, v;
            port->GetIntegerCoordinates(rho * std::cos(phi), rho * std::sin(phi), &h, &v);
            EXPECT_NEAR(hits[e].h, h, 1) << e;
            EXPECT_NEAR(hits[e].v, v, 1) << e;
        }
        // The entries of a series run in order of angle: -30, 0, 90, 180, 370.
        EXPECT_EQ(hits[0].definedIndex, 3);
        EXPECT_EQ(hits[4].definedIndex, 2);
    }
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("structural-polar-42.png").c_str());
    cairo_surface_destroy(shown);
}

// Thousands of rows, more than the passes take in one block, angles of seven values so that
// most rows tie, and a second series with gaps: every series lists each row once, in one
// order of angle for all, each entry with its row's record and pixel; the print agrees.
TEST_F(PolarChartTest, ManyTiedRowsKeepOneOrderOfAngleInEverySeries)
{
    constexpr int kRows = 2500;
    std::vector<std::string> angle(kRows), r1(kRows), r2(kRows);
    for (int k = 0; k < kRows; ++k) {
        angle[k] = std::to_string(k * 37 % 7 * 50);
        r1[k] = std::to_string(1 + k % 11);
        r2[k] = k % 13 == 0 ? "" : std::to_string(2 + k % 5);
    }
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer(
        "Polar many", {{"Angle", kBXSubNumbers, angle}, {"R1", kBXSubNumbers, r1}, {"R2", kBXSubNumbers, r2}}));
    Choose({1, 2});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 2u * kRows);
    const auto& extras = viewer->chart.polarExtras;
    const double lo = extras.radialMinimum, hi = extras.radialMaximum;
    GraphicsPort* port = viewer->GetGraphicsPort();
    for (int series = 0; series < 2; ++series) {
        SCOPED_TRACE(series);
        std::vector<int> seen(kRows, 0);
        for (int k = 0; k < kRows; ++k) {
            const HitListEntry& e = hits[static_cast<size_t>(series * kRows + k)];
            const int32_t row = e.definedIndex;
            ASSERT_GE(row, 0);
            ASSERT_LT(row, kRows);
            seen[static_cast<size_t>(row)]++;
            // Every angle is defined: each row is its own object.
            EXPECT_EQ(row, hits[static_cast<size_t>(k)].definedIndex) << k;
            EXPECT_EQ(e.objectIndex, row) << k;
            EXPECT_EQ(e.data, viewer->chart.dataView->GetObject(row)) << k;
            if (k > 0) EXPECT_LE(std::stod(angle[hits[static_cast<size_t>(series * kRows + k - 1)].definedIndex]),
                                 std::stod(angle[row])) << k;
            const std::string& text = series == 0 ? r1[row] : r2[row];
            if (text.empty()) {
                EXPECT_EQ(e.h, -32000) << k;
                continue;
            }
            const double phi = (90 - std::stod(angle[row])) * M_PI / 180;
            const double rho = (std::stod(text) - lo) / (hi - lo);
            int h, v;
            port->GetIntegerCoordinates(rho * std::cos(phi), rho * std::sin(phi), &h, &v);
            EXPECT_NEAR(e.h, h, 1) << k;
            EXPECT_NEAR(e.v, v, 1) << k;
        }
        EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), kRows);
    }
    ExpectTheScreenAndPrintToAgree(viewer, "structural-polar-42-many");
}

TEST_F(PolarChartTest, ScaleMapsAnglesOntoTheirRays)
{
    struct Case {
        double angle, radius;
        int mode;
        double x, y;
    } cases[] = {
        {0, 10, 1, 0, 1},       {90, 10, 1, 1, 0},       {0, 10, 0, 1, 0},       {90, 10, 0, 0, 1},
        {370, 5, 1, 0.5 * std::sin(10 * M_PI / 180), 0.5 * std::cos(10 * M_PI / 180)},
        {-30, 10, 1, std::sin(330 * M_PI / 180), std::cos(330 * M_PI / 180)},
        {45, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.angle << " " << c.radius << " mode " << c.mode);
        double x = c.angle, y = c.radius;
        ScaleTheDataForPolarChart(&x, &y, 0, 10, c.mode);
        // The angle functions' degree constant differs from pi/180 by about 1e-9.
        EXPECT_NEAR(x, c.x, 1e-8);
        EXPECT_NEAR(y, c.y, 1e-8);
    }
}

TEST_F(PolarChartTest, RadiusRangeAndTitle)
{
    auto& extras = viewer->chart.polarExtras;
    struct Case {
        std::vector<long> radii;
        bool user;
        double userMin, userMax;
        bool title;
        bool kept;
        const char* expectedTitle;
    } cases[] = {
        {{1}, false, 0, 0, false, false, "R1"},
        {{1, 2}, false, 0, 0, false, false, "Radius"},
        {{1, 2}, true, -5, 50, false, true, "Radius"},
        // A user range that no longer holds the data is replaced and forgotten.
        {{1, 2}, true, 3, 50, false, false, "Radius"},
        {{1}, false, 0, 0, true, false, "Typed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.radii.size() << " user " << c.user << " " << c.userMin);
        extras.rangeSetByUser = c.user;
        extras.radialMinimum = c.userMin;
        extras.radialMaximum = c.userMax;
        extras.radialStep = 0.1;   // 1 % of the range or less: never used
        extras.titleSetByUser = c.title;
        std::snprintf(extras.radialTitle, sizeof extras.radialTitle, "%s", c.title ? "Typed" : "");
        Choose(c.radii);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        EXPECT_STREQ(extras.radialTitle, c.expectedTitle);
        EXPECT_EQ(extras.rangeSetByUser != 0, c.kept);
        if (c.kept) {
            EXPECT_EQ(extras.radialMinimum, c.userMin);
            EXPECT_EQ(extras.radialMaximum, c.userMax);
        } else {
            EXPECT_LE(extras.radialMinimum, c.radii.size() == 1 ? 2 : 1);
            EXPECT_GE(extras.radialMaximum, 10);
            EXPECT_LT(extras.radialMaximum, 50);
            EXPECT_GT(extras.radialStep, 0.01 * (extras.radialMaximum - extras.radialMinimum));
        }
    }
}

TEST_F(PolarChartTest, ScatterSeriesTypeTakesItsOwnLineFlags)
{
    // The scatter series say "no line" for R1; the line charts' own setting draws one.
    Choose({1});
    viewer->chart.crossScatter.lineType[0] = 25;
    viewer->chart.crossScatter.markersShown[0] = 1;
    struct Case {
        int chart;
        bool line;
    } cases[] = {{42, true}, {141, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chart);
        viewer->chart.chartType = c.chart;
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(SegmentsIn(trace, kPolarRed) >= 4, c.line);
        // The series looks are the drawing's alone.
        EXPECT_EQ(viewer->chart.lineType[0], 1);
    }
}

// Each series' line runs through its own defined points in order of angle, across the row
// its radius leaves undefined: the vertices stroked in its colour are its points' pixels.
TEST_F(PolarChartTest, EachSeriesLineRunsThroughItsOwnPointsInOrderOfAngle)
{
    Choose({1, 2});
    DrawTraceCapture trace;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 10u);
    const RGBColor colours[2] = {kPolarRed, kPolarGreen};
    for (int series = 0; series < 2; ++series) {
        SCOPED_TRACE(series);
        std::vector<std::pair<double, double>> stroked, pending;
        for (const auto& e : trace.Entries()) {
            if ((e.operation == "CGContextMoveToPoint" || e.operation == "CGContextAddLineToPoint") &&
                e.arguments.size() >= 2)
                pending.emplace_back(e.arguments[0], e.arguments[1]);
            if (e.operation == "stroke" || e.operation == "CGContextStrokePath") {
                const RGBColor& c = colours[series];
                if (std::fabs(e.strokeColor[0] - c.red / 65535.0) < 0.02 &&
                    std::fabs(e.strokeColor[1] - c.green / 65535.0) < 0.02 &&
                    std::fabs(e.strokeColor[2] - c.blue / 65535.0) < 0.02)
                    stroked.insert(stroked.end(), pending.begin(), pending.end());
                pending.clear();
            }
        }
        std::vector<std::pair<int, int>> points;
        for (int k = 0; k < 5; ++k) {
            const HitListEntry& e = hits[static_cast<size_t>(series * 5 + k)];
            if (e.h != -32000) points.emplace_back(e.h, e.v);
        }
        ASSERT_EQ(stroked.size(), points.size());
        for (size_t k = 0; k < points.size(); ++k) {
            EXPECT_NEAR(stroked[k].first, points[k].first, 1) << k;
            EXPECT_NEAR(stroked[k].second, points[k].second, 1) << k;
        }
    }
}

TEST_F(PolarChartTest, PaneConditions)
{
    struct Case {
        std::vector<long> radii;
        int32_t y;
        PostedPane expected;
    } cases[] = {
        {{1}, -1, PostedPane::InsufficientSelections},
        {{}, 0, PostedPane::InsufficientSelections},
        {{3}, 0, PostedPane::NoValidData},    // constant radius
        {{1}, 3, PostedPane::NoValidData},    // constant angle
        {{1, 2}, 0, PostedPane::None},        // a clean drawing after refused ones shows none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.radii.size() << " y " << c.y);
        Choose(c.radii, 1, {0, 0, 0, 0}, c.y);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        std::vector<std::string> keys;
        EXPECT_EQ(PostedPaneCondition(viewer, &keys), c.expected);
        if (c.expected != PostedPane::None) {
            bool keyed = false;
            for (const std::string& k : keys) keyed = keyed || k == "Bx_InsufficientSelections_Polar Chart";
            EXPECT_TRUE(keyed);
        }
    }
}

TEST_F(PolarChartTest, PrintDrawsWhatTheScreenShows)
{
    Choose({1, 2}, 1, {1, 0, 1, 1});
    ExpectTheScreenAndPrintToAgree(viewer, "structural-polar-42");
}

TEST_F(PolarChartTest, FarOutValuesAndStoredRecordsDrawWithoutFault)
{
    // Angles and radii far out, and a stored range and title a damaged file may hold.
    const double far[5] = {1e300, -7e10, 361.5, -0.0, 5};
    for (long r = 0; r < 5; ++r) ASSERT_EQ(viewer->chart.dataView->SetValue(r, 0, far[(r + 1) % 5]), 1);
    ASSERT_EQ(viewer->chart.dataView->SetValue(2, 1, -1e300), 1);
    auto& extras = viewer->chart.polarExtras;
    struct Case {
        double min, max, step;
    } cases[] = {{-INFINITY, INFINITY, 0}, {NAN, NAN, NAN}, {-1e300, 1e300, 1e-300}, {5, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.min << " " << c.max);
        extras.rangeSetByUser = 1;
        extras.titleSetByUser = 1;
        extras.radialMinimum = c.min, extras.radialMaximum = c.max, extras.radialStep = c.step;
        std::memset(extras.radialTitle, 'R', sizeof extras.radialTitle);
        Choose({1, 2});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(extras.radialTitle[sizeof extras.radialTitle - 1], 0);
        // A range that is not finite holds nothing: the automatic one replaces it.
        if (!std::isfinite(c.min)) EXPECT_EQ(extras.rangeSetByUser, 0);
    }
}

TEST_F(PolarChartTest, PagePrintWrapsThePrintDrawer)
{
    Choose({1, 2});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<HitListEntry> screen = ScreenHitList(viewer);
    const std::vector<std::string> direct = PrintOperations(ChartTypeRowOf(bxPolarScatterSeriesDiagram)->print);
    const std::vector<std::string> wrapped = PrintOperations(&ChartPagePrintOf<bxPolarDiagram>);
    EXPECT_FALSE(direct.empty());
    EXPECT_EQ(wrapped, direct);
    // Printing leaves the screen's hit list as the screen drew it.
    const std::vector<HitListEntry> after = ScreenHitList(viewer);
    ASSERT_EQ(after.size(), screen.size());
    for (size_t e = 0; e < after.size(); ++e) EXPECT_EQ(after[e].h, screen[e].h) << e;
}

TEST_F(PolarChartTest, LegendOfSeriesOrOfDataSources)
{
    for (int objectMarkers : {0, 1}) {
        SCOPED_TRACE(objectMarkers);
        Choose({1, 2}, 1, {objectMarkers, 0, 0, 0});
        viewer->chart.legendOn = 1;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        longRect box{};
        EXPECT_TRUE(LegendDrawn(viewer, 0, &box));
        EXPECT_GT(box.right - box.left, 0);
    }
    SetChartTypeByID(viewer, bxPolarScatterSeriesDiagram);
    viewer->chart.legendOn = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("structural-polar-141.png").c_str());
    cairo_surface_destroy(shown);
}

// The second radius series, drawn with a legend: its entry opens the line editor of the
// series set the chart draws with, and OK gives the next drawing the picked pen.
TEST_F(PolarChartTest, ALegendEntryEditsTheLineOfItsSeries)
{
    Choose({1, 2});
    TheViewersSwapSpace& c = viewer->chart;
    c.legendOn = 1;
    c.legendShown[0] = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_TRUE(LegendDrawn(viewer, 0));
    const longRect& legend = c.legendRect[0];
    const int h = c.legendItemSize[0] > 0 ? c.legendItemSize[0] : 12;
    // Entry 1's line sample: rows h + 0.4 h apart from h / 2 below the top.
    Point second{static_cast<int16_t>(legend.top + h / 2 + h + (4 * h) / 10 + h / 2),
                 static_cast<int16_t>(legend.left + h)};
    viewer->DoActionOnHitLegendTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(&second, 0, 0, 0, 0);
    auto* d = dynamic_cast<LineObjectDialog*>(viewer->legendEntries.line);
    ASSERT_NE(d, nullptr) << "the series' entry opens the line editor";
    EXPECT_EQ(viewer->legendEntries.editedItem, 1);
    EXPECT_EQ(d->GetNumberOfLegendItemsInUse(), 2);
    EXPECT_NE(d->RowText(2).find("R2"), std::string::npos) << d->RowText(2);
    UDialogUtils::SetItemValue(d->GetfDialogPtr(), 5, 4);   // the thickness pop-up's fourth pen
    d->HandleItemHit(5);
    RGBColor line{}, marker{};
    int number = 0, size = 0, thickness = 0, type = 0, shown = 0;
    d->FillInSelectedProperties(&line, &marker, &number, &size, &thickness, &type, &shown);
    ASSERT_GT(thickness, 1);
    d->HandleItemHit(1);
    while (!viewer->closeDownRequests.empty()) viewer->CloseDownYourMovableModalDialog();
    EXPECT_EQ(viewer->legendEntries.line, nullptr);
    EXPECT_EQ(c.lineWidth[1], thickness);
    EXPECT_EQ(c.lineWidth[0], 1) << "the other series keeps its pen";
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("polar-legend-pen.png").c_str());
}

// The halos and the names of the plotted objects: a selected object's halo and a shown name
// are drawn, whatever order of angle the entries take; an object with neither adds nothing.
TEST_F(PolarChartTest, HalosAndNamesOfThePlottedObjects)
{
    Choose({1});
    // The scatter series' flags: no line and no marker over the points.
    viewer->chart.chartType = bxPolarScatterSeriesDiagram;
    viewer->chart.crossScatter.lineType[0] = 25;
    viewer->chart.crossScatter.markersShown[0] = 0;
    ObjectParameters* named = viewer->chart.dataView->GetObject(3);
    struct Case {
        bool selected, named;
    } cases[] = {{false, false}, {true, false}, {false, true}};
    uint32_t plainPixel = 0;
    int plainTexts = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.selected << c.named);
        SetSelectedRows(viewer, c.selected ? std::vector<long>{1} : std::vector<long>{});
        if (c.named)
            SetNameToBeDrawnFlag(named);
        else
            ClearNameToBeDrawnFlag(named);
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        int texts = 0;
        for (const auto& e : trace.Entries()) texts += e.operation == "ATSUDrawText";
        uint32_t pixel = 0;
        for (const HitListEntry& hit : ScreenHitList(viewer))
            if (hit.definedIndex == 1) pixel = ProbePortPixel(viewer->GetBaseWindowPort(), hit.h, hit.v) & 0xFFFFFF;
        if (!c.selected && !c.named) {
            plainPixel = pixel;
            plainTexts = texts;
            continue;
        }
        EXPECT_EQ(pixel != plainPixel, c.selected) << std::hex << pixel;
        EXPECT_EQ(texts > plainTexts, c.named) << texts;
    }
    ClearNameToBeDrawnFlag(named);
}
