// The category high-low charts (92 and 93): the points of every style in the hit list
// (k per row and series, in the order of use), the lines and ticks at their values, the
// connecting line through the midpoint, categories numbered without gaps and ordered by
// a numeric or text sort variable, their labels and titles, the pane conditions, chart 93
// mirroring 92 and the print drawing what the screen shows.

#include "charts/common/SeriesChartPasses.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "foundation/collections/NamedObjectList.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

const RGBColor kCategoryHLRed{65535, 0, 0};

// Columns: O 0, A 1, B 2, C 3 (an O-H-L-C run, incomplete in row 1), H1 4, H2 5, H3 6 (an
// H-L-C run, incomplete in row 2), R1 7, R2 8, R3 9 (a complete range run), Sort 10 (row 2
// without a value), Tag 11 (text), Cat 12 (row 2 without a value).
class CategoryHighLowChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Categories", {{"O", kBXSubNumbers, {"9", "1", "14"}},
                                                              {"A", kBXSubNumbers, {"12", "", "12"}},
                                                              {"B", kBXSubNumbers, {"8", "", "8"}},
                                                              {"C", kBXSubNumbers, {"10", "", "10"}},
                                                              {"H1", kBXSubNumbers, {"9", "8", ""}},
                                                              {"H2", kBXSubNumbers, {"8", "1", "3"}},
                                                              {"H3", kBXSubNumbers, {"12", "1", "5"}},
                                                              {"R1", kBXSubNumbers, {"5", "7", "2"}},
                                                              {"R2", kBXSubNumbers, {"1", "1", "3"}},
                                                              {"R3", kBXSubNumbers, {"3", "9", "4"}},
                                                              {"Sort", kBXSubNumbers, {"3", "1", ""}},
                                                              {"Tag", kBXSubText, {"beta", "Alpha", "gamma"}},
                                                              {"Cat", kBXSubNumbers, {"10.5", "20", ""}}}));
    }
    // Chart 92 (item 10 of the third button) or 93 (item 11); boxes 0 to 4.
    void Choose(int item, const std::vector<long>& picks, int style, std::initializer_list<int> boxes = {0, 0, 0, 0, 0},
                int32_t category = -1, int32_t sort = -1)
    {
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 2, item), 1);
        ASSERT_EQ(viewer->chart.chartType, item == 10 ? 92 : 93);
        SetPaletteValues(viewer, {}, boxes, {style});
        ASSERT_EQ(SetSelectionLists(viewer, {picks}), 1);
        SetVariablePicks(viewer, static_cast<int32_t>(picks[0]), category, sort);
        viewer->chart.lineColour[0] = kCategoryHLRed;
        viewer->chart.lineType[0] = 1;
        viewer->chart.lineWidth[0] = 1;
        viewer->chart.legendOn = 0;
    }
    // The pixel of (category, value) in the chart drawn last.
    void PixelOf(int item, double category, double value, int* h, int* v)
    {
        GraphicsPort* port = viewer->GetGraphicsPort();
        if (item == 10)
            port->GetIntegerCoordinates(category, value, h, v);
        else
            port->GetIntegerCoordinates(value, category, h, v);
    }
};

// The stroked segments in a colour, by their end points in port pixels.
struct CategoryHLSegment {
    double x0, y0, x1, y1;
};
std::vector<CategoryHLSegment> CategoryHLSegmentsIn(const DrawTraceCapture& trace, const RGBColor& c)
{
    std::vector<CategoryHLSegment> out;
    std::vector<std::pair<double, double>> points;
    for (const auto& e : trace.Entries()) {
        if ((e.operation == "CGContextMoveToPoint" || e.operation == "CGContextAddLineToPoint") &&
            e.arguments.size() >= 2)
            points.emplace_back(e.arguments[0], e.arguments[1]);
        if (e.operation == "stroke" || e.operation == "CGContextStrokePath") {
            if (std::fabs(e.strokeColor[0] - c.red / 65535.0) < 0.02 &&
                std::fabs(e.strokeColor[1] - c.green / 65535.0) < 0.02 &&
                std::fabs(e.strokeColor[2] - c.blue / 65535.0) < 0.02)
                for (size_t i = 1; i < points.size(); i++)
                    out.push_back({points[i - 1].first, points[i - 1].second, points[i].first, points[i].second});
            points.clear();
        }
    }
    return out;
}

// Whether a segment joins the two pixels (either way round, within a pixel and a half).
bool CategoryHLJoins(const std::vector<CategoryHLSegment>& segments, int h0, int v0, int h1, int v1)
{
    auto near = [](double a, int b) { return std::fabs(a - b) <= 1.5; };
    return std::any_of(segments.begin(), segments.end(), [&](const CategoryHLSegment& s) {
        return (near(s.x0, h0) && near(s.y0, v0) && near(s.x1, h1) && near(s.y1, v1)) ||
               (near(s.x0, h1) && near(s.y0, v1) && near(s.x1, h0) && near(s.y1, v0));
    });
}

int CategoryHLTexts(const DrawTraceCapture& trace)
{
    return static_cast<int>(std::count_if(trace.Entries().begin(), trace.Entries().end(),
                                          [](const DrawTraceCapture::Entry& e) { return e.operation == "ATSUDrawText"; }));
}

TEST_F(CategoryHighLowChartTest, EveryStyleListsItsValuesInOrderOfUseAndDrawsItsMark)
{
    struct Case {
        int item, style;
        long pick;
        size_t categories;
        std::vector<double> row0;   // row 0's points, in the hit list's order
        double low, high;           // the line at category 1
        double open, close;         // ticks (0: none)
        int segments;
    } cases[] = {
        {10, 1, 7, 3, {5, 1}, 5, 1, 0, 0, 3},                 // high-low, as stored
        {10, 2, 7, 3, {5, 1, 3}, 5, 3, 0, 0, 3},              // range: dot at 1, off the line
        {10, 3, 7, 3, {1, 3, 5}, 1, 5, 0, 0, 3},              // unordered: put in order
        {10, 4, 4, 2, {8, 9, 12}, 8, 12, 0, 9, 4},            // H-L-C: close tick at 9
        {10, 5, 0, 2, {9, 8, 10, 12}, 8, 12, 9, 10, 6},       // O-H-L-C: open 9, close 10
        {11, 5, 0, 2, {9, 8, 10, 12}, 8, 12, 9, 10, 6},       // the bars' chart
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " style " << c.style);
        Choose(c.item, {c.pick}, c.style);
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        const size_t k = c.row0.size();
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        ASSERT_EQ(hits.size(), 3 * k);
        for (size_t b = 0; b < k; b++) {
            int h = 0, v = 0;
            PixelOf(c.item, 1, c.row0[b], &h, &v);
            EXPECT_EQ(hits[b].h, h) << b;
            EXPECT_EQ(hits[b].v, v) << b;
            EXPECT_EQ(hits[b].definedIndex, 0);
        }
        // The categories run 1 .. n on an axis from 0 to n + 1, whatever rows are incomplete.
        AxisProperty* axes = viewer->drawing.currentAxis;
        ASSERT_NE(axes, nullptr);
        AxisPropertyItem* category = c.item == 10 ? axes->GetLowerXAxis() : axes->GetLeftYAxis();
        EXPECT_EQ(category->GetMin(), 0);
        EXPECT_EQ(category->GetMax(), static_cast<double>(c.categories + 1));
        const std::vector<CategoryHLSegment> segments = CategoryHLSegmentsIn(trace, kCategoryHLRed);
        EXPECT_EQ(static_cast<int>(segments.size()), c.segments);
        int h0 = 0, v0 = 0, h1 = 0, v1 = 0;
        PixelOf(c.item, 1, c.low, &h0, &v0);
        PixelOf(c.item, 1, c.high, &h1, &v1);
        EXPECT_TRUE(CategoryHLJoins(segments, h0, v0, h1, v1)) << "the line";
        const double tick = 0.01 * static_cast<double>(c.categories + 1);
        if (c.close != 0) {
            PixelOf(c.item, 1, c.close, &h0, &v0);
            PixelOf(c.item, 1 + tick, c.close, &h1, &v1);
            EXPECT_TRUE(CategoryHLJoins(segments, h0, v0, h1, v1)) << "the close tick towards the next category";
        }
        if (c.open != 0) {
            PixelOf(c.item, 1, c.open, &h0, &v0);
            PixelOf(c.item, 1 - tick, c.open, &h1, &v1);
            EXPECT_TRUE(CategoryHLJoins(segments, h0, v0, h1, v1)) << "the open tick towards the previous category";
        }
        // A row complete in no series is no category; its points are off the chart, and its
        // defined values still widen the value axis (O is 1 in row 1).
        if (c.style == 5) {
            for (size_t b = k; b < 2 * k; b++) EXPECT_EQ(hits[b].h, kOffTheChart);
            int h = 0, v = 0;
            PixelOf(c.item, 2, 14, &h, &v);
            EXPECT_EQ(hits[2 * k].h, h);
            EXPECT_EQ(hits[2 * k].v, v);
            AxisPropertyItem* value = c.item == 10 ? axes->GetLeftYAxis() : axes->GetLowerXAxis();
            EXPECT_LE(value->GetMin(), 1);
        }
        cairo_surface_t* shown = ScreenPassImage(viewer);
        const std::string name = std::string("category-high-low-") + (c.item == 10 ? "column" : "bar") + "-style-" +
                                 std::to_string(c.style) + ".png";
        (void)cairo_surface_write_to_png(shown, ReviewPicturePath(name.c_str()).c_str());
        cairo_surface_destroy(shown);
    }
}

TEST_F(CategoryHighLowChartTest, TheConnectingLinePassesTheMidpointAndTheMarksAreOptions)
{
    // H-L-C at row 0: 9, 8, 12 joined at 10 (not the close 9), at row 1: 8, 1, 1 at 4.5.
    Choose(10, {4}, 4, {1, 1, 1, 0, 0});
    DrawTraceCapture trace;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<CategoryHLSegment> segments = CategoryHLSegmentsIn(trace, kCategoryHLRed);
    int h0 = 0, v0 = 0, h1 = 0, v1 = 0;
    PixelOf(10, 1, 10, &h0, &v0);
    PixelOf(10, 2, 4.5, &h1, &v1);
    EXPECT_TRUE(CategoryHLJoins(segments, h0, v0, h1, v1));
    // End marks and midpoint marks add their strokes; line type 25 leaves the ticks only.
    EXPECT_GT(segments.size(), 5u);
    viewer->chart.lineType[0] = kNoSeriesLine;
    DrawTraceCapture hidden;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<CategoryHLSegment> left = CategoryHLSegmentsIn(hidden, kCategoryHLRed);
    EXPECT_EQ(left.size(), segments.size() - 3) << "two lines and the connecting line";
    EXPECT_FALSE(CategoryHLJoins(left, h0, v0, h1, v1));
    cairo_surface_t* shown = ScreenPassImage(viewer);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("category-high-low-marks.png").c_str());
    cairo_surface_destroy(shown);
}

TEST_F(CategoryHighLowChartTest, CategoriesFollowTheSortVariableAndTakeTheirLabels)
{
    struct Case {
        int32_t sort;
        int sortBox;
        std::vector<int32_t> rows;   // the rows at categories 1, 2, 3
    } cases[] = {
        {-1, 0, {0, 1, 2}},
        {10, 1, {1, 0, 2}},   // numeric: 1, 3, then the row without a value
        {11, 1, {1, 0, 2}},   // text, case-insensitive: Alpha, beta, gamma
        {10, 0, {0, 1, 2}},   // the box off: row order
        {-1, 1, {0, 1, 2}},   // no sort variable: row order
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sort << " " << c.sortBox);
        Choose(10, {7}, 2, {0, 0, 0, 0, c.sortBox}, -1, c.sort);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        ASSERT_EQ(hits.size(), 9u);
        for (size_t q = 0; q < 3; q++) {
            EXPECT_EQ(hits[3 * q].definedIndex, c.rows[q]) << q;
            const double r1[] = {5, 7, 2};
            int h = 0, v = 0;
            PixelOf(10, static_cast<double>(q + 1), r1[c.rows[q]], &h, &v);
            EXPECT_EQ(hits[3 * q].h, h) << q;
            EXPECT_EQ(hits[3 * q].v, v) << q;
        }
    }
    // Titles and labels: object names (also with no category variable) or the category
    // variable's values, a missing one unlabelled; a fresh axis of 92 turns its labels.
    struct Label {
        int item;
        int32_t category;
        int namesBox;
        const char* title;
        int labels;
    } labels[] = {
        {10, -1, 0, "Object Name", 3},
        {10, 12, 1, "Object Name", 3},
        {10, 12, 0, "Cat", 2},
        {10, 11, 0, "Tag", 3},
        {11, 12, 0, "Cat", 2},
    };
    int texts[5] = {0, 0, 0, 0, 0};
    for (size_t i = 0; i < std::size(labels); i++) {
        const Label& l = labels[i];
        SCOPED_TRACE(testing::Message() << l.item << " " << l.title);
        Choose(l.item, {7}, 2, {0, 0, 0, l.namesBox, 0}, l.category);
        viewer->chart.axes2DDrawn = 1;
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        texts[i] = CategoryHLTexts(trace);
        AxisProperty* axes = viewer->drawing.currentAxis;
        ASSERT_NE(axes, nullptr);
        AxisPropertyItem* category = l.item == 10 ? axes->GetLowerXAxis() : axes->GetLeftYAxis();
        AxisPropertyItem* value = l.item == 10 ? axes->GetLeftYAxis() : axes->GetLowerXAxis();
        EXPECT_STREQ(category->GetPointerToTitle(), l.title);
        EXPECT_STREQ(value->GetPointerToTitle(), "R1 - R2 - R3");
        EXPECT_EQ(axes->GetLowerXAxis()->GetLabelAngle(), l.item == 10 ? 90 : 0);
        // The category axes keep their major ticks and grids for the next drawing; their
        // minor ones stay off.
        EXPECT_EQ(category->GetMinorTickType(), kNoTicks);
        EXPECT_NE(category->GetLabelState(), 0);
    }
    EXPECT_EQ(texts[0] - texts[2], 1) << "the row without a category value has no label";
    EXPECT_EQ(texts[0], texts[1]);
    EXPECT_EQ(texts[0], texts[3]);
    // Two series title their value axis "Selected Variables"; picking the rest of a run adds none.
    Choose(10, {7, 8, 9}, 2);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(ScreenHitList(viewer).size(), 9u);
    Choose(10, {0, 4}, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(ScreenHitList(viewer).size(), 12u);
    EXPECT_STREQ(viewer->drawing.currentAxis->GetLeftYAxis()->GetPointerToTitle(), "Selected Variables");
}

TEST_F(CategoryHighLowChartTest, PaneConditionsNameTheStyle)
{
    // The view reads H2 as a date variable for the last case.
    auto* type = static_cast<unsigned char*>(viewer->chart.dataView->GetVariableList()->GetPointerToDataAbsolutePos(5));
    ASSERT_NE(type, nullptr);
    const unsigned char numeric = *type;
    struct Case {
        int item, style;
        std::vector<long> picks;
        bool date;
        PostedPane pane;
        const char* key;
    } cases[] = {
        {10, 5, {12}, false, PostedPane::NoValidData, "Bx_InsufficientSelections_O-H-L-C (Columns)"},   // past the end
        {11, 1, {}, false, PostedPane::InsufficientSelections, "Bx_InsufficientSelections_High-Low (Bar)"},
        {10, 4, {4}, true, PostedPane::InsufficientSelections, "UnUsableDateOrTimeData"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        *type = c.date ? static_cast<unsigned char>(kMenuDate) : numeric;
        if (c.picks.empty()) {
            Choose(c.item, {0}, c.style);
            ASSERT_EQ(SetSelectionLists(viewer, {{}}), 1);
            SetVariablePicks(viewer, -1, -1);
        } else {
            Choose(c.item, c.picks, c.style);
        }
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        std::vector<std::string> keys;
        EXPECT_EQ(PostedPaneCondition(viewer, &keys), c.pane);
        if (c.key[0]) {
            EXPECT_TRUE(std::any_of(keys.begin(), keys.end(),
                                    [&](const std::string& k) { return k.find(c.key) != std::string::npos; }));
        }
    }
    *type = numeric;
}

TEST_F(CategoryHighLowChartTest, ThePrintPassDrawsWhatTheScreenShows)
{
    for (int item : {10, 11}) {
        SCOPED_TRACE(item);
        Choose(item, {0}, 5, {1, 1, 1, 0, 0});
        viewer->chart.legendOn = 1;
        ExpectTheScreenAndPrintToAgree(viewer, item == 10 ? "category-high-low-x" : "category-high-low-y", 500);
    }
}

}  // namespace
