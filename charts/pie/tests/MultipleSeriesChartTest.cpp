// The multiple column, bar and area charts (75 horizontal, 79 vertical): the refusals and
// their keys, the columns' rectangles against the bands and the pixels, the category
// order, the transformations, the title, the legend rule, and screen against print.
#include "viewer/core/ViewerInteraction.h"

#include "charts/common/ChartTableDrawers.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "charts/pie/MultipleSeriesCharts.h"
#include "foundation/collections/HitLists.h"
#include "graphics/axes/records/BarSeriesAxisProperty.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/controls/Controls.h"
#include "platform/draw/QuickDraw.h"
#include "viewer/testing/HeadlessViewerCalls.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Eight rows: a rising, b falling, m across zero, q at or below zero, e all equal, z with
// a first row that sums to 0 with a, a numeric category c, a text category t, a numeric
// sort variable r (descending) and a text sort variable s in mixed case.
enum Column { kA, kB, kM, kQ, kE, kZ, kC, kT, kR, kS };
std::vector<HeadlessColumn> SeriesColumns(int rows = 8)
{
    HeadlessColumn a{"a", kBXSubNumbers, {}}, b{"b", kBXSubNumbers, {}}, m{"m", kBXSubNumbers, {}},
        q{"q", kBXSubNumbers, {}}, e{"e", kBXSubNumbers, {}}, z{"z", kBXSubNumbers, {}}, c{"c", kBXSubNumbers, {}},
        t{"t", kBXSubText, {}}, r{"r", kBXSubNumbers, {}}, s{"s", kBXSubText, {}};
    const char* sorts[] = {"d", "B", "h", "A", "g", "C", "f", "E"};
    for (int i = 0; i < rows; i++) {
        a.values.push_back(std::to_string(i % 8 + 1));
        b.values.push_back(std::to_string(8 - i % 8));
        m.values.push_back(std::to_string(i % 8 < 4 ? i % 8 - 4 : i % 8 - 3));
        q.values.push_back(std::to_string(-(i % 8) - 1));
        e.values.push_back("5");
        z.values.push_back(i == 0 ? "-1" : "1");
        c.values.push_back(std::to_string(10 * (i + 1)));
        t.values.push_back(std::string("cat") + std::to_string(i));
        r.values.push_back(std::to_string(rows - i));
        s.values.push_back(sorts[i % 8]);
    }
    return {a, b, m, q, e, z, c, t, r, s};
}

class MultipleSeriesChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        app->BuildColorPalettesForWindows();
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Series", SeriesColumns()));
    }
    // Items 1 and 2 of the sixth chart-type button.
    void Chart(int id)
    {
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 5, id == 75 ? 1 : 2), 1);
        ASSERT_EQ(viewer->chart.chartType, id);
    }
    // The series, the category and sort picks, "Type:" item, "ADP:", "Range:", "Fill:" and
    // the check boxes (names as categories, sort, frames).
    void Choose(std::vector<long> series, int32_t category, int item, int adp = 1, int range = 2, int fill = 1,
                std::initializer_list<int> checks = {0, 0, 1}, int32_t sort = -1, double bandGap = 0.25,
                double columnGap = 0)
    {
        SetPaletteValues(viewer, {bandGap, columnGap}, checks, {item, adp, range, fill});
        ASSERT_EQ(SetSelectionLists(viewer, {series}), 1);
        SetVariablePicks(viewer, static_cast<int32_t>(series.empty() ? -1 : series[0]), category, sort);
    }
    std::vector<int32_t> DefinedIndexes() const
    {
        std::vector<int32_t> out;
        ShortXYVectorWithDataPointer* hits = viewer->window.hitList;
        for (int32_t i = 0; hits && i < hits->HowMany(); i++) out.push_back(hits->GetDefinedDataIndex(i));
        return out;
    }
};

}  // namespace

// The refusals with their keys, on screen; print and pictures post nothing.
TEST_F(MultipleSeriesChartTest, RefusalsNameTheirKeys)
{
    struct Case {
        const char* what;
        int id;
        std::vector<long> series;
        int32_t category;
        int item;
        int adp;
        std::string key;   // empty: draws
    } cases[] = {
        {"no series", 75, {}, kC, 1, 1, "Bx_InsufficientSelections_Multiple-Y Column/Area"},
        {"no category", 79, {kA, kB}, -1, 1, 1, "Bx_InsufficientSelections_Multiple-X Bar/Area"},
        {"centred columns, a negative series", 75, {kA, kM}, kC, 5, 1, "DrawNegativeIllegalValuesMessage"},
        {"centred area, standardised", 79, {kA, kB}, kC, 6, 5, "DrawNegativeIllegalValuesMessage"},
        {"centred min-max kind takes negatives", 75, {kA, kM}, kC, 7, 1, ""},
        {"a text category", 79, {kA, kB}, kT, 2, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Chart(c.id));
        Choose(c.series, c.category, c.item, c.adp);
        viewer->paneMessages.pending.clear();
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        if (c.key.empty())
            EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        else
            EXPECT_TRUE(Posted(c.key));
        viewer->paneMessages.pending.clear();
        if (c.id == 75)
            viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxNormalizedBarSeries)->print);
        else
            viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxNormalizedBarSeriesVerticalVersion)->print);
        EXPECT_TRUE(viewer->paneMessages.pending.empty());
    }
    ExpectTheEntryWritesItsTag(bxNormalizedBarSeries, "@ ent series bands");
}

// 4,000 objects draw one rectangle per object and series; 4,001 are too many.
TEST_F(MultipleSeriesChartTest, FourThousandObjectsAtMost)
{
    for (int rows : {4000, 4001}) {
        SCOPED_TRACE(rows);
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Series", SeriesColumns(rows)));
        ASSERT_NO_FATAL_FAILURE(Chart(75));
        Choose({kA, kB}, kC, 1);
        viewer->paneMessages.pending.clear();
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(Posted("DrawTooManyDataPointsForThisChartMessage"), rows == 4001);
        EXPECT_EQ(Rects().size(), rows == 4000 ? 8000u : 0u);
    }
}

// The columns of the zero-based kind stand in their bands: a series at or above zero grows
// up from the band's bottom edge to value / maximum of the band's height, one at or below
// zero hangs from its top edge, one across zero stands on its zero line; an all-equal
// series keeps zero-height entries. The vertical form grows rightwards from the left edge.
TEST_F(MultipleSeriesChartTest, ColumnsStandInTheirBands)
{
    for (int id : {75, 79}) {
        SCOPED_TRACE(id);
        ASSERT_NO_FATAL_FAILURE(Chart(id));
        viewer->mirrors.barSeriesAxis.drawValueAxis = 0;   // actual ranges, not rounded ones
        viewer->chart.legendOn = 0;
        Choose({kA, kQ, kM, kE}, kC, 1, 1, 2, 1, {0, 0, 1}, -1, 0.3, 0.6);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        GraphicsPort* port = viewer->GetGraphicsPort();
        ASSERT_NE(port, nullptr);
        const std::vector<Rect> rects = Rects();
        ASSERT_EQ(rects.size(), 32u);
        const double b = 0.333 * 0.3, h = 1 - b, g = 0.3333 * 0.6;
        // The expected span along the series direction of object l in series i, in the
        // horizontal form's terms (bottom edge i + 1 - b/2, growing towards smaller y).
        auto expected = [&](int i, int l, Rect* r) {
            double from = 0, to = 0;
            const double bottom = i + 1 - b / 2, top = i + b / 2;
            const double a = l + 1.0, q = -(l + 1.0), m = l < 4 ? l - 4.0 : l - 3.0;
            if (i == 0) from = bottom, to = bottom - a / 8 * h;
            if (i == 1) from = top, to = top + q / -8 * h;
            if (i == 2) from = bottom - 0.5 * h, to = bottom - (m + 4) / 8 * h;
            if (i == 3) from = to = bottom;
            if (id == 79) {
                // Left edge i + b/2, growing rightwards; the mirror image of the above.
                from = 2 * i + 1 - from;
                to = 2 * i + 1 - to;
                port->FillInSquareInRect(from, l + g, to, l + 1 - g, r);
            } else {
                port->FillInSquareInRect(l + g, from, l + 1 - g, to, r);
            }
        };
        for (int i = 0; i < 4; i++)
            for (int l = 0; l < 8; l++) {
                SCOPED_TRACE("series " + std::to_string(i) + " object " + std::to_string(l));
                Rect want{};
                expected(i, l, &want);
                const Rect& got = rects[static_cast<size_t>(i * 8 + l)];
                EXPECT_NEAR(got.left, want.left, 1);
                EXPECT_NEAR(got.right, want.right, 1);
                EXPECT_NEAR(got.top, want.top, 1);
                EXPECT_NEAR(got.bottom, want.bottom, 1);
                if (got.right - got.left > 4 && got.bottom - got.top > 4)
                    EXPECT_TRUE(Inked((got.left + got.right) / 2, (got.top + got.bottom) / 2));
            }
        // Between two columns of the first band the slot gap stays white.
        const Rect& first = rects[0];
        const Rect& second = rects[1];
        if (id == 75) EXPECT_FALSE(Inked((first.right + second.left) / 2, first.bottom - 2));
        else EXPECT_FALSE(Inked(first.left + 2, (first.bottom + second.top) / 2));
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(),
                                ReviewPicturePath(id == 75 ? "series-75-bands.png" : "series-79-bands.png").c_str());
    }
}

// The categories follow the sort variable: numbers ascending, texts ascending without
// regard to case; each rectangle keeps the object it stands for.
TEST_F(MultipleSeriesChartTest, CategoriesFollowTheSortVariable)
{
    ASSERT_NO_FATAL_FAILURE(Chart(75));
    struct Case {
        int32_t sort;
        int checked;
        std::vector<int32_t> order;
    } cases[] = {
        {kR, 1, {7, 6, 5, 4, 3, 2, 1, 0}},
        {kS, 1, {3, 1, 5, 0, 7, 6, 4, 2}},   // A B C d E f g h
        {kR, 0, {0, 1, 2, 3, 4, 5, 6, 7}},   // sorting off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sort);
        Choose({kA, kB}, kT, 1, 1, 2, 1, {0, c.checked, 1}, c.sort);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const std::vector<int32_t> defined = DefinedIndexes();
        ASSERT_EQ(defined.size(), 16u);
        EXPECT_EQ(std::vector<int32_t>(defined.begin(), defined.begin() + 8), c.order);
        EXPECT_EQ(std::vector<int32_t>(defined.begin() + 8, defined.end()), c.order);
        // Position l's column lies in slot l.
        const std::vector<Rect> rects = Rects();
        for (size_t l = 1; l < 8; l++) EXPECT_GT(rects[l].left, rects[l - 1].left);
    }
}

// The transformations: shares of each object's total (an object summing to 0 shows 0),
// shares of each series' total, and the fallbacks of one series with 4 and one object
// with 5 (drawn untransformed).
TEST_F(MultipleSeriesChartTest, TransformationsAndTheirFallbacks)
{
    ASSERT_NO_FATAL_FAILURE(Chart(75));
    viewer->mirrors.barSeriesAxis.drawValueAxis = 0;
    viewer->chart.legendOn = 0;
    auto heights = [&] {
        std::vector<int> out;
        for (const Rect& r : Rects()) out.push_back(r.bottom - r.top);
        return out;
    };
    // 2: object 0 sums to 0; every other object's a share is a / (a + 1), the largest 8/9.
    Choose({kA, kZ}, kC, 1, 2);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    std::vector<int> hs = heights();
    ASSERT_EQ(hs.size(), 16u);
    EXPECT_EQ(hs[0], 0);
    EXPECT_EQ(hs[8], 0);
    EXPECT_GT(hs[7], hs[1]);
    // 3: each series' share of its total keeps the ratios of the raw values.
    Choose({kA, kB}, kC, 1, 3);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<int> shares = heights();
    Choose({kA, kB}, kC, 1, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(shares, heights());
    // 4 with one series draws what 1 draws.
    Choose({kA}, kC, 1, 4);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<int> one = heights();
    Choose({kA}, kC, 1, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(one, heights());
    EXPECT_EQ(one.size(), 8u);
}

// "Bars Are Too Narrow" at a plot area of 80 pixels across the categories, with the legend
// still drawn; 81 pixels draw.
TEST_F(MultipleSeriesChartTest, ANarrowPlotAreaShowsItsHintAndKeepsTheLegend)
{
    ASSERT_NO_FATAL_FAILURE(Chart(75));
    viewer->mirrors.barSeriesAxis.showSeriesNames = 0;
    for (int width : {81, 80}) {
        SCOPED_TRACE(width);
        viewer->chart.frame.right = viewer->chart.frame.left + width;
        viewer->mirrors.liveDiagramArea.right = viewer->mirrors.liveDiagramArea.left + width;
        viewer->chart.legendOn = 1;
        Choose({kA, kB}, kC, 1);
        viewer->paneMessages.pending.clear();
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(Posted("Bars Are Too Narrow"), width == 80);
        EXPECT_EQ(Rects().size(), width == 80 ? 0u : 16u);
        EXPECT_TRUE(LegendDrawn(viewer, 0));
    }
}

// A column kind filling by object colours draws no legend; an area kind with the same
// setting does.
TEST_F(MultipleSeriesChartTest, ObjectColouredColumnsDrawNoLegend)
{
    ASSERT_NO_FATAL_FAILURE(Chart(79));
    viewer->chart.legendOn = 1;
    for (int item : {1, 2}) {
        SCOPED_TRACE(item);
        Choose({kA, kB}, kC, item, 1, 2, 2);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(LegendDrawn(viewer, 0), item == 2);
        // Areas add no hit entries.
        EXPECT_EQ(Rects().size(), item == 1 ? 16u : 0u);
    }
}

// The category-axis title: a user's title stays, an empty or not user-set one becomes the
// category variable's name, or "Object Names" when the names are the categories.
TEST_F(MultipleSeriesChartTest, TheTitleIsTheUsersOrTheCategoriesName)
{
    ASSERT_NO_FATAL_FAILURE(Chart(75));
    BarSeriesAxisProperty& bars = viewer->mirrors.barSeriesAxis;
    struct Case {
        int setByUser;
        const char* stored;
        int namesAsCategories;
        const char* shown;
    } cases[] = {
        {1, "Mine", 0, "Mine"},
        {1, "", 0, "c"},
        {0, "Mine", 0, "c"},
        {0, "", 1, "Object Names"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        bars.titleSetByUser = static_cast<uint8_t>(c.setByUser);
        std::strcpy(bars.categoryTitle, c.stored);
        Choose({kA, kB}, kC, 1, 1, 2, 1, {c.namesAsCategories, 0, 1});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_STREQ(bars.categoryTitle, c.shown);
    }
}

// The value axes: a series across zero draws its zero line through the whole band (seen in
// the gaps between columns); one at or above zero has none; each band's axis stands right
// of the last category.
TEST_F(MultipleSeriesChartTest, TheZeroLineCrossesTheBandOfASeriesAcrossZero)
{
    ASSERT_NO_FATAL_FAILURE(Chart(75));
    viewer->chart.legendOn = 0;
    Choose({kA, kM}, kC, 1, 1, 2, 1, {0, 0, 1}, -1, 0.25, 0.6);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<Rect> rects = Rects();
    ASSERT_EQ(rects.size(), 16u);
    auto gapInked = [&](const Rect& left, const Rect& right, int v) {
        for (int dv = -1; dv <= 1; dv++)
            if (Inked((left.right + right.left) / 2, v + dv)) return true;
        return false;
    };
    // m's fifth value (1) stands on the zero line.
    EXPECT_TRUE(gapInked(rects[12], rects[13], rects[12].bottom));
    EXPECT_TRUE(gapInked(rects[8], rects[9], rects[12].bottom));
    // a has no zero line above its bottom edge.
    EXPECT_FALSE(gapInked(rects[0], rects[1], rects[0].bottom - 5));
    // The axis line of each band, right of the last column.
    for (const Rect* last : {&rects[7], &rects[15]}) {
        bool found = false;
        for (int h = last->right + 1; h < last->right + 60 && !found; h++) found = Inked(h, last->bottom - 3);
        EXPECT_TRUE(found);
    }
}

// Category labels only at every label step's position (0, 3, 6 of the sorted categories;
// step 0 labels all), and category ticks only with their own flag, in both forms.
// Six bands with little or no gap between them: the edge labels of two neighbouring bands'
// value axes stand a text height apart and never print over each other, in both forms.
TEST_F(MultipleSeriesChartTest, NeighbouringBandsEdgeLabelsStandApart)
{
    for (int id : {75, 79})
        for (double gap : {0.0, 0.25}) {
            SCOPED_TRACE(::testing::Message() << id << " gap " << gap);
            Chart(id);
            Choose({kA, kB, kM, kQ, kE, kZ}, kC, 1, 1, 2, 1, {0, 0, 1}, -1, gap);
            viewer->chart.legendOn = 0;
            DrawTraceCapture trace;
            ASSERT_EQ(RunTheScreenPass(viewer), 1);
            // The value labels: right-aligned in one column (75), or rotated on one baseline
            // below the last category (79).
            std::vector<DrawTraceCapture::Entry> texts;
            for (const auto& e : trace.Entries())
                if (e.operation == "ATSUDrawText" && e.arguments[2] == (id == 75 ? 0 : 90)) texts.push_back(e);
            ASSERT_FALSE(texts.empty());
            double column = id == 75 ? -1e9 : 1e9;
            for (const auto& e : texts)
                column = id == 75 ? std::max(column, e.arguments[0] + e.arguments[3]) : std::min(column, e.arguments[1]);
            std::vector<double> along;
            double ascent = 0;
            for (const auto& e : texts)
                if (std::abs((id == 75 ? e.arguments[0] + e.arguments[3] : e.arguments[1]) - column) < 0.5) {
                    along.push_back(id == 75 ? e.arguments[1] : e.arguments[0]);
                    ascent = std::max(ascent, e.arguments[4]);
                }
            ASSERT_GE(along.size(), 12u) << "two labels a band at least";
            std::sort(along.begin(), along.end());
            for (size_t k = 1; k < along.size(); k++)
                EXPECT_GT(along[k] - along[k - 1], ascent) << "labels at " << along[k - 1] << " and " << along[k];
            if (gap == 0)
                (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(),
                                        ReviewPicturePath(id == 75 ? "series-75-no-gap.png" : "series-79-no-gap.png").c_str());
        }
}

TEST_F(MultipleSeriesChartTest, LabelStepAndCategoryTicks)
{
    for (int id : {75, 79}) {
        SCOPED_TRACE(id);
        ASSERT_NO_FATAL_FAILURE(Chart(id));
        BarSeriesAxisProperty& bars = viewer->mirrors.barSeriesAxis;
        bars.drawValueAxis = 0;
        bars.showCategoryTitle = 0;
        viewer->chart.legendOn = 0;
        Choose({kA, kB}, kC, 1);
        // Ink in a strip across the middle of category position l's slot beside the last band
        // (below it, or left of the first band), from `from` to `to` pixels beyond its edge.
        auto inked = [&](int l, int from, int to) {
            const std::vector<Rect> rects = Rects();
            const Rect& r = rects[static_cast<size_t>(id == 75 ? 8 + l : l)];
            long n = 0;
            for (int d = from; d < to; d++) {
                const int centre = id == 75 ? (r.left + r.right) / 2 : (r.top + r.bottom) / 2;
                for (int across = centre - 4; across <= centre + 4; across++)
                    n += id == 75 ? Inked(across, r.bottom + d) : Inked(r.left - d, across);
            }
            return n;
        };
        for (int step : {3, 0}) {
            SCOPED_TRACE(step);
            bars.labelStep = static_cast<uint8_t>(step);
            bars.showCategoryLabels = 1;
            bars.drawCategoryAxis = 0;
            ASSERT_EQ(RunTheScreenPass(viewer), 1);
            (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(),
                                    ReviewPicturePath(("series-" + std::to_string(id) + "-label-step-" +
                                                       std::to_string(step) + ".png").c_str()).c_str());
            for (int l = 0; l < 8; l++) EXPECT_EQ(inked(l, 4, 45) > 0, step == 0 || l % 3 == 0) << "position " << l;
        }
        bars.showCategoryLabels = 0;
        bars.drawCategoryAxis = 1;
        // Across each position the axis line alone, then the line with its tick.
        std::vector<long> without, with;
        for (int ticks : {0, 1}) {
            bars.drawCategoryTicks = static_cast<uint8_t>(ticks);
            ASSERT_EQ(RunTheScreenPass(viewer), 1);
            for (int l = 0; l < 8; l++) (ticks ? with : without).push_back(inked(l, 1, 45));
        }
        for (int l = 0; l < 8; l++) {
            EXPECT_GT(without[static_cast<size_t>(l)], 0) << "the axis line at " << l;
            if (l > 0 && l < 7) EXPECT_LE(without[static_cast<size_t>(l)], without[1] + 5) << "no tick at " << l;
            EXPECT_GT(with[static_cast<size_t>(l)], without[static_cast<size_t>(l)]) << "the tick at " << l;
        }
    }
}

// A column, an area and a centred kind of each form, with value axes and category labels,
// on screen and printed into a PDF: the two agree over the pane, and the print leaves the
// screen's hit list.
TEST_F(MultipleSeriesChartTest, EachFormDrawsAlikeOnScreenAndInPrint)
{
    for (int id : {75, 79}) {
        for (int item : {1, 2, 7}) {
            SCOPED_TRACE(std::to_string(id) + " item " + std::to_string(item));
            ASSERT_NO_FATAL_FAILURE(Chart(id));
            viewer->chart.legendOn = 1;
            Choose({kA, kM, kB}, kC, item, 1, 2, 1, {0, 0, 1}, -1, 0.25, id == 79 ? 0.5 : 0.2);
            const std::string name = "series-" + std::to_string(id) + "-item-" + std::to_string(item);
            ExpectTheScreenAndPrintToAgree(viewer, name);
            (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath((name + ".png").c_str()).c_str());
        }
    }
}

// The page-print wrapper draws the print drawer between the two object passes.
TEST_F(MultipleSeriesChartTest, ThePagePrintWrapperDrawsTheChart)
{
    ASSERT_NO_FATAL_FAILURE(Chart(79));
    Choose({kA, kB}, kC, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<std::string> direct = PrintOperations(ChartTypeRowOf(bxNormalizedBarSeriesVerticalVersion)->print);
    const std::vector<std::string> wrapped = PrintOperations(&ChartPagePrintOf<bxNormalizedBarSeriesVerticalVersion>);
    EXPECT_FALSE(direct.empty());
    EXPECT_EQ(wrapped, direct);
}


// A new chart's legend stands beside the plot, clear of the plot and of every text the chart
// draws: the value axes' labels right of the frame (75) or below it (79), the series names,
// the category labels and the title. Series names as long as a user's keep the legend wide
// enough to reach the labels. A legend the user has put elsewhere stays where it is.
TEST_F(MultipleSeriesChartTest, ANewLegendStandsClearOfThePlotAndItsLabels)
{
    std::vector<HeadlessColumn> columns = SeriesColumns();
    columns[kA].name = "Temperature";
    columns[kB].name = "Pressure";
    columns[kM].name = "Anomaly";
    auto overlap = [](const DFPRect& a, const DFPRect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    for (int id : {75, 79}) {
        SCOPED_TRACE(id);
        // A fresh viewer: its legend has no place yet.
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Series", columns));
        Chart(id);
        Choose({kA, kB, kM}, kC, 1);
        viewer->chart.legendOn = 0;
        Rect window{};
        GetPortBounds(viewer->GetBaseWindowPort(), &window);
        const double H = window.bottom - window.top;
        // The chart's texts in window pixels: a level text from its baseline's start, a text
        // turned a quarter anticlockwise upwards from it.
        std::vector<DFPRect> texts;
        {
            DrawTraceCapture trace;
            ASSERT_EQ(RunTheScreenPass(viewer), 1);
            for (const auto& e : trace.Entries()) {
                if (e.operation != "ATSUDrawText") continue;
                const double x = e.arguments[0], y = H - e.arguments[1], w = e.arguments[3], ascent = e.arguments[4],
                             descent = e.arguments[5] - e.arguments[4];
                if (e.arguments[2] == 0)
                    texts.push_back(DFPRect{y - ascent, y + descent, x, x + w});
                else if (e.arguments[2] == 90)
                    texts.push_back(DFPRect{y - w, y, x - ascent, x + descent});
            }
        }
        ASSERT_GE(texts.size(), 12u);
        viewer->chart.legendOn = 1;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(),
                                ReviewPicturePath(("series-" + std::to_string(id) + "-new-legend.png").c_str()).c_str());
        longRect l{};
        ASSERT_TRUE(LegendDrawn(viewer, 0, &l));
        const double dx = viewer->drawing.globalOffset[0], dy = viewer->drawing.globalOffset[1];
        const DFPRect legend{l.top + dy, l.bottom + dy, l.left + dx, l.right + dx};
        const longRect f = viewer->chart.frame;
        EXPECT_FALSE(overlap(legend, DFPRect{f.top + dy, f.bottom + dy, f.left + dx, f.right + dx})) << "the plot";
        for (const DFPRect& t : texts)
            EXPECT_FALSE(overlap(legend, t)) << "a text from " << t.left << ", " << t.top << " to " << t.right << ", " << t.bottom;
        EXPECT_EQ(l.top, f.top) << "beside the plot's top";

        // Put over the plot by the user, it stays there.
        viewer->chart.legendRect[0] = longRect{f.top + 20, f.top + 70, f.left + 20, f.left + 100};
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(viewer->chart.legendRect[0].left, f.left + 20);
        EXPECT_EQ(viewer->chart.legendRect[0].top, f.top + 20);
    }
}

// The legend at the frame's corner moves clear of the value axes' labels after the page was
// shown at other scales, which map the frame and the legend each with its own rounding; and
// it is this chart's alone: the pane's next chart, of a type that draws nothing beyond the
// frame, has its legend back at the frame's corner, as the moved legend was followed through
// the scales too.
TEST_F(MultipleSeriesChartTest, TheLegendClearOfTheAxesFollowsTheScaleAndStaysWithThisChart)
{
    auto overlap = [](const DFPRect& a, const DFPRect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    auto scale = [&](int item) {
        SetBevelButtonMenuValue(viewer->controls.magnification, static_cast<MenuItemIndex>(item));
        viewer->PlatenScaleHasChanged();
    };
    // The value labels' boxes in window pixels (level texts from their baselines' start).
    auto labels = [&]() {
        Rect window{};
        GetPortBounds(viewer->GetBaseWindowPort(), &window);
        const double H = window.bottom - window.top;
        const longRect f = viewer->chart.frame;
        const double right = f.right + viewer->drawing.globalOffset[0];
        std::vector<DFPRect> out;
        viewer->chart.legendOn = 0;
        DrawTraceCapture trace;
        EXPECT_EQ(RunTheScreenPass(viewer), 1);
        for (const auto& e : trace.Entries())
            if (e.operation == "ATSUDrawText" && e.arguments[2] == 0 && e.arguments[0] + e.arguments[3] > right) {
                const double x = e.arguments[0], y = H - e.arguments[1];
                out.push_back(DFPRect{y - e.arguments[4], y + e.arguments[5] - e.arguments[4], x, x + e.arguments[3]});
            }
        viewer->chart.legendOn = 1;
        return out;
    };
    Chart(75);
    Choose({kA, kB, kM}, kC, 1);
    for (int item : {7, 5, 9, 11, 15, 13}) {
        SCOPED_TRACE(item);
        scale(item);
        const std::vector<DFPRect> texts = labels();
        ASSERT_GE(texts.size(), 3u);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        longRect l{};
        ASSERT_TRUE(LegendDrawn(viewer, 0, &l));
        const double dx = viewer->drawing.globalOffset[0], dy = viewer->drawing.globalOffset[1];
        const DFPRect legend{l.top + dy, l.bottom + dy, l.left + dx, l.right + dx};
        for (const DFPRect& t : texts)
            EXPECT_FALSE(overlap(legend, t)) << "a label from " << t.left << ", " << t.top << " to " << t.right << ", " << t.bottom;
    }
    scale(7);
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 1, 1), 1);
    ASSERT_EQ(viewer->chart.chartType, bxHorizontalLineID);
    RunTheScreenPass(viewer);
    EXPECT_EQ(viewer->chart.legendRect[0].left, viewer->chart.frame.right);
    EXPECT_EQ(viewer->chart.legendRect[0].top, viewer->chart.frame.top);
}
