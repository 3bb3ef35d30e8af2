// The scatter series (charts 33 and 34) through the viewer's screen pass: the Mahalanobis
// threshold drawn across the axis only where its rule holds, markers of the series that
// show them at their hit-list pixels, chart 34 mirroring 33, and the pane message keys of
// the four series charts resolving.

#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "charts/scatter/tests/TraceCounts.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const RGBColor kScatterSeriesColours[3] = {{65535, 0, 0}, {0, 40000, 0}, {0, 0, 65535}};

// Columns row 1 … 4, a distance per row, a critical value in the first two rows and a third
// series; `distanceName` names the distance column.
class ScatterSeriesChartTest : public ChartViewerLayersTest {
protected:
    void Make(const char* distanceName)
    {
        HeadlessColumn row{"row", kBXSubNumbers, {"1", "2", "3", "4"}};
        HeadlessColumn distance{distanceName, kBXSubNumbers, {"1", "3", "2", "5"}};
        HeadlessColumn critical{"Chi Square(97.5%) MD", kBXSubNumbers, {"4", "4", "", ""}};
        HeadlessColumn other{"other", kBXSubNumbers, {"2", "2", "2", "2"}};
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Distances", {row, distance, critical, other}));
    }
    // Chart 33 (item 2 of the first button) or 34 (item 3) over the series in `series`.
    void Choose(int item, const std::vector<long>& series)
    {
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, item), 1);
        ASSERT_EQ(viewer->chart.chartType, item == 2 ? 33 : 34);
        SetPaletteValues(viewer, {}, {0, 0}, {});
        ASSERT_EQ(SetSelectionLists(viewer, {series, {0}}), 1);
        SetVariablePicks(viewer, static_cast<int32_t>(series[0]), 0);
        for (int s = 0; s < 3; s++) {
            viewer->chart.lineColour[s] = kScatterSeriesColours[s];
            viewer->chart.lineType[s] = 1;
            viewer->chart.lineWidth[s] = 1;
            viewer->chart.markersShown[s] = 0;
        }
        viewer->chart.legendOn = 0;
    }
};

// The stroked segments in a colour and the leftmost and rightmost x they reach.
struct ScatterSeriesStroke {
    int segments = 0;
    double left = 1e9, right = -1e9;
};
ScatterSeriesStroke StrokesOf(const DrawTraceCapture& trace, const RGBColor& c)
{
    ScatterSeriesStroke out;
    std::vector<double> xs;
    for (const auto& e : trace.Entries()) {
        if ((e.operation == "CGContextMoveToPoint" || e.operation == "CGContextAddLineToPoint") && !e.arguments.empty())
            xs.push_back(e.arguments[0]);
        if (e.operation == "stroke" || e.operation == "CGContextStrokePath") {
            if (std::fabs(e.strokeColor[0] - c.red / 65535.0) < 0.02 &&
                std::fabs(e.strokeColor[1] - c.green / 65535.0) < 0.02 &&
                std::fabs(e.strokeColor[2] - c.blue / 65535.0) < 0.02 && xs.size() > 1) {
                out.segments += static_cast<int>(xs.size()) - 1;
                for (double x : xs) {
                    out.left = std::min(out.left, x);
                    out.right = std::max(out.right, x);
                }
            }
            xs.clear();
        }
    }
    return out;
}

TEST_F(ScatterSeriesChartTest, TheMahalanobisThresholdRunsAcrossTheAxisOnlyWhereItsRuleHolds)
{
    struct Case {
        const char* name;
        int item;
        std::vector<long> series;
        bool across;
    } cases[] = {
        {"Mahalanobis Distance", 2, {1, 2}, true},
        {"mahalanobis distance", 2, {1, 2}, false},   // the name is matched case-sensitively
        {"Mahalanobis Distance", 2, {1, 2, 3}, false},
        {"Mahalanobis Distance", 3, {1, 2}, false},   // chart 34 has no threshold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.item) + " " + std::to_string(c.series.size()));
        Make(c.name);
        Choose(c.item, c.series);
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        if (c.across && c.item == 2) {
            cairo_surface_t* shown = ScreenPassImage(viewer);
            (void)cairo_surface_write_to_png(shown, ReviewPicturePath("scatter-series-threshold.png").c_str());
            cairo_surface_destroy(shown);
        }
        EXPECT_EQ(ScreenHitList(viewer).size(), 4 * c.series.size());
        const ScatterSeriesStroke distance = StrokesOf(trace, kScatterSeriesColours[0]);
        const ScatterSeriesStroke critical = StrokesOf(trace, kScatterSeriesColours[1]);
        EXPECT_EQ(distance.segments, 3);   // the distances are joined as usual
        EXPECT_EQ(critical.segments, 1);
        if (c.item != 2) continue;
        GraphicsPort* port = viewer->GetGraphicsPort();
        int h1 = 0, h2 = 0, h4 = 0, v = 0;
        port->GetIntegerCoordinates(1, 4, &h1, &v);
        port->GetIntegerCoordinates(2, 4, &h2, &v);
        port->GetIntegerCoordinates(4, 4, &h4, &v);
        const int gx = viewer->drawing.globalOffset[0];
        // The trace is in window pixels; the threshold reaches the axis' right end, the
        // plain line stops at its last point.
        EXPECT_NEAR(critical.right - gx, c.across ? h4 : h2, 2.0);
        EXPECT_LE(critical.left - gx, h1 + 2.0);
    }
}

TEST_F(ScatterSeriesChartTest, ChartThirtyFourMirrorsThirtyThreeAndShowsTheSeriesMarkers)
{
    Make("distance");
    for (int item : {2, 3}) {
        SCOPED_TRACE(item);
        Choose(item, {1, 3});
        viewer->chart.markersShown[0] = 1;   // the distances show markers, "other" none
        viewer->mirrors.markerTables[0][0] = 1;
        viewer->chart.markerSizeStep[0] = 4;
        viewer->chart.markerColour[0] = RGBColor{0, 0, 0};
        viewer->chart.lineType[0] = kNoSeriesLine;
        viewer->chart.lineType[1] = kNoSeriesLine;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        cairo_surface_t* shown = ScreenPassImage(viewer);
        ASSERT_NE(shown, nullptr);
        (void)cairo_surface_write_to_png(shown, ReviewPicturePath(item == 2 ? "scatter-series-x.png" : "scatter-series-y.png").c_str());
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        ASSERT_EQ(hits.size(), 8u);
        GraphicsPort* port = viewer->GetGraphicsPort();
        const double distance[4] = {1, 3, 2, 5};
        auto inkAround = [&](int h, int v) {
            int n = 0;
            const int w = cairo_image_surface_get_width(shown), hh = cairo_image_surface_get_height(shown);
            for (int dv = -4; dv <= 4; dv++)
                for (int dh = -4; dh <= 4; dh++) {
                    const int x = h + dh, y = v + dv;
                    if (x < 0 || y < 0 || x >= w || y >= hh) continue;
                    const uint32_t p = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(shown) +
                                                                         y * cairo_image_surface_get_stride(shown))[x];
                    n += (p & 0xFFFFFF) != 0xFFFFFFu;
                }
            return n;
        };
        for (int k = 0; k < 4; k++) {
            int h = 0, v = 0;
            const double row = k + 1.0;
            if (item == 2)
                port->GetIntegerCoordinates(row, distance[k], &h, &v);
            else
                port->GetIntegerCoordinates(distance[k], row, &h, &v);
            // Rows sorted along "row": entry k is row k for the distances.
            EXPECT_EQ(hits[static_cast<size_t>(k)].h, h) << k;
            EXPECT_EQ(hits[static_cast<size_t>(k)].v, v) << k;
            EXPECT_GT(inkAround(h, v), 6) << k;
        }
        // "other" (2 everywhere) shows no markers and no line; only the axes may ink there.
        const HitListEntry& quiet = hits[5];
        EXPECT_EQ(inkAround(quiet.h, quiet.v), 0);
        cairo_surface_destroy(shown);
    }
}

TEST_F(ScatterSeriesChartTest, ThePrintPassDrawsWhatTheScreenShows)
{
    Make("Mahalanobis Distance");
    for (int item : {2, 3}) {
        SCOPED_TRACE(item);
        Choose(item, {1, 2});
        viewer->chart.legendOn = 1;
        ExpectTheScreenAndPrintToAgree(viewer, item == 2 ? "scatter-series-x" : "scatter-series-y", 500);
    }
}

TEST_F(ScatterSeriesChartTest, ThePaneMessageKeysOfTheSeriesChartsResolve)
{
    Make("distance");
    app->SetTheDisplayMessages(app->LoadAndCreateListOfDisplayMessages("Bx_ErrorMessages.txt"));
    std::vector<std::string> chartKeys;
    auto resolve = [&](int32_t type) {
        for (ViewerPaneErrorCondition condition : {PaneInsufficientSelections, PaneNoValidData}) {
            SCOPED_TRACE(type * 100 + condition);
            std::vector<std::string> keys;
            ASSERT_EQ(viewer->ComposePaneMessageKeys(condition, &keys), 1);
            ASSERT_FALSE(keys.empty());
            // The chart's own key, after any the viewer's state adds before it.
            const auto own = std::find_if(keys.begin(), keys.end(), [](const std::string& k) {
                return k.rfind("Bx_InsufficientSelections_", 0) == 0;
            });
            ASSERT_NE(own, keys.end());
            chartKeys.push_back(*own);
            for (const std::string& key : keys)
                EXPECT_NE(app->GetPointerToMessageListInGlobalMessageList(key.c_str()), nullptr) << key;
        }
    };
    for (int32_t type : {0, 1, 33, 34, 54, 55, 39}) {
        viewer->chart.chartType = type;
        resolve(type);
    }
    // The high-low charts name their style: each of the pop-up's items (third button's cells).
    struct Styled {
        int item, type, styles;
    } styled[] = {{12, 88, 3}, {13, 89, 3}, {10, 92, 5}, {11, 93, 5}};
    for (const Styled& c : styled) {
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 2, c.item), 1);
        ASSERT_EQ(viewer->chart.chartType, c.type);
        chartKeys.clear();
        for (int style = 1; style <= c.styles; style++) {
            SCOPED_TRACE(style);
            SetPaletteValues(viewer, {}, {0, 0, 0, 0, 0}, {style});
            resolve(c.type);
        }
        std::sort(chartKeys.begin(), chartKeys.end());
        EXPECT_EQ(std::unique(chartKeys.begin(), chartKeys.end()) - chartKeys.begin(), c.styles) << "a key per style";
    }
}

}  // namespace
