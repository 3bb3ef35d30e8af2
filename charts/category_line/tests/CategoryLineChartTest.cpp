// The category line and scatter series (charts 97 to 100) through the viewer's screen and
// print passes over a six-row worksheet, and the slot rule alone: hit entries at the slot
// centres, series-major, missing values off the chart; the categories a numeric, text or
// object-name category makes and their orders; breaks in the line form only; pane
// conditions with no hit list left; the series tables after a drawing; print against screen.

#include "charts/category_line/CategoryCore.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "charts/scatter/tests/TraceCounts.h"
#include "foundation/collections/HitLists.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "prefs/records/PreferenceRecords.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/drawing/ViewerChartServices.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// The scatter or line form's series tables of the viewer's loaded chart.
CategorySeriesTables TheTablesOf(ViewerInteraction* viewer, bool lineForm)
{
    ViewerChartServices services(viewer);
    ChartContext context = services.ContextFor(ChartOutput::Screen, 0);
    return CategoryTablesOf(context, lineForm);
}

TEST(CategorySlots, EqualWidthsSharePixelsAndSpreadTheSpare)
{
    std::vector<CategorySlot> s;
    // 100 pixels, 7 categories: w 15, two spare pixels, the last spare going to no slot.
    ASSERT_TRUE(CategorySlotsAlong(0, 100, 7, &s));
    const int starts[7] = {1, 15, 29, 43, 57, 71, 85};
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(s[i].start, starts[i]) << i;
        EXPECT_EQ(s[i].end, starts[i] + 15) << i;
        EXPECT_EQ(s[i].Centre(), 8 + 14 * i) << i;
    }
    // 100 pixels, 10 categories: nine spare pixels spread, the last slot one past the end.
    ASSERT_TRUE(CategorySlotsAlong(0, 100, 10, &s));
    EXPECT_EQ(s.front().start, 1);
    EXPECT_EQ(s.front().end, 11);
    EXPECT_EQ(s.back().start, 90);
    EXPECT_EQ(s.back().end, 101);
    // 10 pixels, 20 categories: slots of one or two pixels over the whole axis, in order.
    ASSERT_TRUE(CategorySlotsAlong(0, 10, 20, &s));
    for (size_t i = 0; i < s.size(); i++) {
        EXPECT_GE(s[i].end - s[i].start, 1) << i;
        EXPECT_LE(s[i].end - s[i].start, 2) << i;
        EXPECT_GE(s[i].start, 0) << i;
        EXPECT_LE(s[i].end, 11) << i;
        if (i) {
            EXPECT_GE(s[i].start, s[i - 1].start) << i;
        }
    }
    // A reversed axis gives the same slots from the other end; no span, no slots.
    std::vector<CategorySlot> r;
    ASSERT_TRUE(CategorySlotsAlong(100, 0, 7, &r));
    for (int i = 0; i < 7; i++) EXPECT_EQ(r[i].start, starts[6 - i]) << i;
    EXPECT_FALSE(CategorySlotsAlong(40, 40, 3, &r));
    EXPECT_TRUE(r.empty());
    EXPECT_FALSE(CategorySlotsAlong(0, 40, 0, &r));
}

// Rows 0 … 5. Series a, b, c (row 3 has none of them); the numeric category "cat" (row 4
// has none, so it is no category); the text "txt" with case twins and an empty text; the
// numeric sort "srt" (row 2 missing); "none", never defined.
const std::vector<HeadlessColumn> kCategoryColumns = {
    {"a", kBXSubNumbers, {"3", "5", "2", "", "4", "6"}},
    {"b", kBXSubNumbers, {"1", "2", "3", "", "2", "1"}},
    {"c", kBXSubNumbers, {"4", "5", "4", "", "5", ""}},
    {"cat", kBXSubNumbers, {"10", "20", "30", "40", "", "60"}},
    {"txt", kBXSubText, {"b", "A", "c", "", "B", "a"}},
    {"srt", kBXSubNumbers, {"5", "3", "", "1", "2", "4"}},
    {"none", kBXSubNumbers, {"", "", "", "", "", ""}},
};
enum { kA = 0, kB, kC, kCat, kTxt, kSrt, kNone };
const RGBColor kCategoryColours[3] = {{65535, 0, 0}, {0, 40000, 0}, {0, 0, 65535}};

class CategoryLineChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Categories", kCategoryColumns));
        Choose(99);
    }
    // The chart with series a, b, c over "cat", solid lines of three colours in both
    // series sets, no markers, no legend.
    void Choose(int type, std::initializer_list<int> boxes = {0, 0, 0, 0, 0}, int32_t category = kCat,
                int32_t sort = -1)
    {
        // The grid cells: button 0 items 4 and 5, button 1 items 3 and 4.
        const int button = type < 99 ? 0 : 1, item = type == 97 ? 4 : type == 98 ? 5 : type == 99 ? 3 : 4;
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, button, item), 1);
        ASSERT_EQ(viewer->chart.chartType, type);
        SetPaletteValues(viewer, {}, boxes, {});
        ASSERT_EQ(SetSelectionLists(viewer, {{kA, kB, kC}}), 1);
        SetVariablePicks(viewer, kA, category, sort);
        for (bool line : {false, true}) {
            const CategorySeriesTables t = TheTablesOf(viewer, line);
            for (int s = 0; s < 3; s++) {
                t.line[s] = kCategoryColours[s];
                t.type[s] = 1;
                t.width[s] = 1;
                t.shown[s] = 0;
                t.number[s] = static_cast<int16_t>(s + 1);
                t.size[s] = 2;
            }
        }
        viewer->chart.legendOn = 0;
    }
    // The rows of the categories in display order, read from series a's entries.
    std::vector<int> CategoryRows()
    {
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        std::vector<int> rows;
        const size_t n = hits.size() / 3;
        for (size_t p = 0; p < n; p++) {
            EXPECT_EQ(hits[p].definedIndex, static_cast<int>(p));
            rows.push_back(hits[p].objectIndex);
        }
        return rows;
    }
};

// Pieces of line stroked in a colour.
int PiecesIn(const DrawTraceCapture& trace, const RGBColor& colour)
{
    int n = 0, pending = 0;
    for (const auto& e : trace.Entries()) {
        if (e.operation == "CGContextAddLineToPoint") pending++;
        if (e.operation == "stroke" || e.operation == "CGContextStrokePath") {
            if (pending && std::fabs(e.strokeColor[0] - colour.red / 65535.0) < 0.02 &&
                std::fabs(e.strokeColor[1] - colour.green / 65535.0) < 0.02 &&
                std::fabs(e.strokeColor[2] - colour.blue / 65535.0) < 0.02)
                n++;
            pending = 0;
        }
    }
    return n;
}

TEST_F(CategoryLineChartTest, EachSeriesHasOneEntryPerCategoryAtTheSlotCentres)
{
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 1, 3), 1);   // "Line Series (Across X Categories)"
    ASSERT_EQ(viewer->chart.chartType, bxLineCat_Y_Val_X_Cat_Line_ID);
    Choose(99);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("category-line-99.png").c_str());
    cairo_surface_destroy(shown);
    // Row 4 has no category value: five categories in data order, three series each.
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 15u);
    GraphicsPort* port = viewer->GetGraphicsPort();
    ASSERT_NE(port, nullptr);
    int h0 = 0, h1 = 0, v = 0;
    port->GetIntegerCoordinates(0, 0, &h0, &v);
    port->GetIntegerCoordinates(6, 0, &h1, &v);
    std::vector<CategorySlot> slots;
    ASSERT_TRUE(CategorySlotsAlong(h0, h1, 5, &slots));
    const int rows[5] = {0, 1, 2, 3, 5};
    for (int s = 0; s < 3; s++)
        for (int p = 0; p < 5; p++) {
            SCOPED_TRACE(testing::Message() << "series " << s << " category " << p);
            const HitListEntry& e = hits[static_cast<size_t>(s * 5 + p)];
            EXPECT_EQ(e.definedIndex, p);
            EXPECT_EQ(e.objectIndex, rows[p]);
            const std::string& text = kCategoryColumns[static_cast<size_t>(s)].values[static_cast<size_t>(rows[p])];
            if (text.empty()) {
                EXPECT_EQ(e.h, kOffTheChart);
                EXPECT_EQ(e.v, kOffTheChart);
                continue;
            }
            double x = 0;
            port->GetWorldCoorX(slots[static_cast<size_t>(p)].Centre(), &x);
            int h = 0, pv = 0;
            port->GetIntegerCoordinates(x, std::atof(text.c_str()), &h, &pv);
            EXPECT_EQ(e.h, h);
            EXPECT_EQ(e.v, pv);
            EXPECT_LE(std::abs(e.h - slots[static_cast<size_t>(p)].Centre()), 1);
        }
}

TEST_F(CategoryLineChartTest, TheCategoryVariableAndTheSortDecideWhichObjectsComeWhere)
{
    struct Case {
        const char* what;
        std::initializer_list<int> boxes;
        int32_t category, sort;
        std::vector<int> rows;   // -1: either of a tie
    } cases[] = {
        {"numeric category, data order", {0, 0, 0, 0, 0}, kCat, -1, {0, 1, 2, 3, 5}},
        {"sort box without a sort variable", {0, 1, 0, 0, 0}, kCat, -1, {0, 1, 2, 3, 5}},
        {"numeric sort, missing last", {0, 1, 0, 0, 0}, kCat, kSrt, {3, 1, 5, 0, 2}},
        {"sort variable without the box", {0, 0, 0, 0, 0}, kCat, kSrt, {0, 1, 2, 3, 5}},
        {"text sort, case ignored", {0, 1, 0, 0, 0}, kCat, kTxt, {3, -1, -1, 0, 2}},
        {"text category: every object", {0, 0, 0, 0, 0}, kTxt, -1, {0, 1, 2, 3, 4, 5}},
        {"object names without a category", {1, 0, 0, 0, 0}, -1, -1, {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Choose(99, c.boxes, c.category, c.sort);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        const std::vector<int> rows = CategoryRows();
        ASSERT_EQ(rows.size(), c.rows.size());
        for (size_t p = 0; p < rows.size(); p++)
            if (c.rows[p] >= 0) {
                EXPECT_EQ(rows[p], c.rows[p]) << p;
            }
        if (c.sort == kTxt) {
            EXPECT_EQ((std::set<int>{rows[1], rows[2]}), (std::set<int>{1, 5}));
        }
    }
    // The titles of the object-name categories, unless the user set them.
    AxisProperty* axes = viewer->drawing.currentAxis;
    ASSERT_NE(axes, nullptr);
    ASSERT_NE(axes->GetLowerXAxis()->GetPointerToTitle(), nullptr);
    EXPECT_STREQ(axes->GetLowerXAxis()->GetPointerToTitle(), "Object Name");
}

TEST_F(CategoryLineChartTest, OnlyTheLineFormBreaksItsLinesAtMissingValues)
{
    // Series a: 3, 5, 2, missing, 6 along the categories; c: 4, 5, 4, missing, missing.
    struct Case {
        int type;
        std::initializer_list<int> boxes;
        int segments[3], pieces[3];
    } cases[] = {
        {99, {0, 0, 0, 0, 0}, {3, 3, 2}, {1, 1, 1}},
        {99, {0, 0, 0, 1, 0}, {2, 2, 2}, {1, 1, 1}},   // the lone 6 after the gap draws nothing
        {97, {0, 0, 0, 1, 0}, {3, 3, 2}, {1, 1, 1}},   // no break box in the scatter form
        {98, {0, 0, 0, 0, 0}, {3, 3, 2}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << (c.boxes.begin()[3] ? " with breaks" : ""));
        Choose(c.type, c.boxes);
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(ScreenHitList(viewer).size(), 15u);
        for (int s = 0; s < 3; s++) {
            EXPECT_EQ(SegmentsIn(trace, kCategoryColours[s]), c.segments[s]) << s;
            EXPECT_EQ(PiecesIn(trace, kCategoryColours[s]), c.pieces[s]) << s;
        }
    }
    // Line type 25 draws no line and keeps the series' entries.
    Choose(99);
    viewer->chart.lineType[0] = kNoSeriesLine;
    DrawTraceCapture trace;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(SegmentsIn(trace, kCategoryColours[0]), 0);
    EXPECT_EQ(SegmentsIn(trace, kCategoryColours[1]), 3);
    EXPECT_EQ(ScreenHitList(viewer).size(), 15u);
}

TEST_F(CategoryLineChartTest, AcrossYTheFirstCategoryIsAtTheBottomAndValuesRunAlongX)
{
    Choose(100);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("category-line-100.png").c_str());
    cairo_surface_destroy(shown);
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 15u);
    // Series a at categories 0, 1, 2 (values 3, 5, 2): lower on the page as the display
    // position falls, farther right as the value grows.
    EXPECT_GT(hits[0].v, hits[1].v);
    EXPECT_GT(hits[1].v, hits[2].v);
    EXPECT_GT(hits[1].h, hits[0].h);
    EXPECT_GT(hits[0].h, hits[2].h);
    EXPECT_EQ(hits[3].h, kOffTheChart);
}

TEST_F(CategoryLineChartTest, RefusalsPostTheirPaneConditionsAndLeaveNoHitList)
{
    struct Case {
        const char* what;
        std::vector<long> series;
        int32_t x, category;
        std::initializer_list<int> boxes;
        PostedPane pane;
    } cases[] = {
        {"no X pick", {kA}, -1, kCat, {0, 0, 0, 0, 0}, PostedPane::InsufficientSelections},
        {"no category without object names", {kA}, kA, -1, {0, 0, 0, 0, 0}, PostedPane::InsufficientSelections},
        {"a text series among numbers", {kA, kTxt}, kA, kCat, {0, 0, 0, 0, 0}, PostedPane::InsufficientSelections},
        {"no series value at any category", {kNone}, kA, kCat, {0, 0, 0, 0, 0}, PostedPane::NoValidData},
        {"a category variable without values", {kA}, kA, kNone, {0, 0, 0, 0, 0}, PostedPane::NoValidData},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Choose(99);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        ASSERT_EQ(ScreenHitList(viewer).size(), 15u);
        SetPaletteValues(viewer, {}, c.boxes, {});
        ASSERT_EQ(SetSelectionLists(viewer, {c.series}), 1);
        SetVariablePicks(viewer, c.x, c.category, -1);
        viewer->paneMessages.pending.clear();   // the idle pass would have shown the last case's
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(PostedPaneCondition(viewer), c.pane);
        EXPECT_TRUE(ScreenHitList(viewer).empty());
    }
}

TEST_F(CategoryLineChartTest, AThousandCategoriesDrawAndOneMoreIsRefused)
{
    for (int rows : {1000, 1001}) {
        SCOPED_TRACE(rows);
        HeadlessColumn a{"a", kBXSubNumbers, {}}, cat{"cat", kBXSubNumbers, {}};
        for (int i = 0; i < rows; i++) {
            a.values.push_back(std::to_string(i % 7));
            cat.values.push_back(std::to_string(i));
        }
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Many", {a, cat}));
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 4), 1);
        SetPaletteValues(viewer, {}, {0, 0, 0, 0, 0}, {});
        ASSERT_EQ(SetSelectionLists(viewer, {{0}}), 1);
        SetVariablePicks(viewer, 0, 1, -1);
        viewer->chart.legendOn = 0;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        if (rows == 1000) {
            EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
            EXPECT_EQ(ScreenHitList(viewer).size(), 1000u);
        } else {
            EXPECT_TRUE(Posted("DrawTooManyDataPointsForThisChartMessage"));
            EXPECT_TRUE(ScreenHitList(viewer).empty());
        }
    }
}

TEST_F(CategoryLineChartTest, TheGradientAndOwnLooksLastOneDrawingOnly)
{
    Choose(99, {0, 0, 0, 0, 1});
    viewer->chart.frameLineThickness = 3;
    viewer->chart.frameLineType = 1;
    for (int i = 0; i < 256; i++)
        viewer->chart.zMapColours[i] = RGBColor{0, static_cast<uint16_t>(i * 257), 30000};
    const std::vector<uint8_t> widths(viewer->chart.lineWidth, viewer->chart.lineWidth + 256);
    const std::vector<uint8_t> types(viewer->chart.lineType, viewer->chart.lineType + 256);
    const SwapSeriesSet scatter = viewer->chart.crossScatter;
    DrawTraceCapture trace;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(SegmentsIn(trace, kCategoryColours[0]), 0);   // gradient colours, not the table's
    int wide = 0;
    for (const auto& e : trace.Entries())
        if ((e.operation == "stroke" || e.operation == "CGContextStrokePath") && e.lineWidth > 2.5) wide++;
    EXPECT_EQ(wide, 3);
    EXPECT_EQ(std::vector<uint8_t>(viewer->chart.lineWidth, viewer->chart.lineWidth + 256), widths);
    EXPECT_EQ(std::vector<uint8_t>(viewer->chart.lineType, viewer->chart.lineType + 256), types);
    // The scatter form ignores the gradient box and draws with its own set.
    Choose(97, {0, 0, 0, 0, 1});
    DrawTraceCapture scatterTrace;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(SegmentsIn(scatterTrace, kCategoryColours[0]), 3);
    EXPECT_EQ(std::memcmp(&viewer->chart.crossScatter, &scatter, sizeof scatter), 0);
}

TEST_F(CategoryLineChartTest, SelectedObjectsAreHaloedAtEachPointEvenWithoutSeriesMarkers)
{
    Choose(97);
    SetSelectedRows(viewer, {1});   // category 1: a, b and c defined
    const RGBColor halo = app->GetTheApplicationPreferences()->selectedObjectColor;
    DrawTraceCapture trace;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    int discs = 0;
    for (const auto& e : trace.Entries())
        if ((e.operation == "fill" || e.operation == "CGContextFillPath") &&
            std::fabs(e.fillColor[0] - halo.red / 65535.0) < 0.02 &&
            std::fabs(e.fillColor[1] - halo.green / 65535.0) < 0.02 &&
            std::fabs(e.fillColor[2] - halo.blue / 65535.0) < 0.02 && e.fillColor[3] < 0.9)
            discs++;
    EXPECT_EQ(discs, 3);
    SetSelectedRows(viewer, {});
}

TEST_F(CategoryLineChartTest, ThePrintPassDrawsWhatTheScreenShowsAndLeavesTheHitListAlone)
{
    for (int type : {97, 98, 99, 100}) {
        SCOPED_TRACE(type);
        Choose(type);
        for (bool line : {false, true}) {
            const CategorySeriesTables t = TheTablesOf(viewer, line);
            for (int s = 0; s < 3; s++) {
                t.shown[s] = 1;
                t.number[s] = static_cast<int16_t>(s + 1);
                t.size[s] = 2;
                t.marker[s] = kCategoryColours[s];
            }
        }
        viewer->chart.legendOn = 1;
        const std::string name = "category-line-print-" + std::to_string(type);
        const SeriesPrintAgreement a = DrawTheChartOnScreenAndInPrint(viewer, name.c_str());
        EXPECT_TRUE(a.hitListKept);
        EXPECT_TRUE(LegendDrawn(viewer, 0));
        EXPECT_GT(a.inked, 500);
        EXPECT_LT(a.differing, a.inked / 5);
    }
}

// The double-axis forms (118, 119): list 0 {b} on the first value axis, list 1 {a} on the
// second, categories by "cat" (Z), separate axes as the box says.
class DoubleCategoryLineChartTest : public CategoryLineChartTest {
protected:
    void ChooseDouble(int type, std::initializer_list<int> boxes = {0, 0, 1}, int32_t category = kCat)
    {
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 1, type == 118 ? 7 : 8), 1);
        ASSERT_EQ(viewer->chart.chartType, type);
        SetPaletteValues(viewer, {}, boxes, {});
        ASSERT_EQ(SetSelectionLists(viewer, {{kB}, {kA}}), 1);
        SetVariablePicks(viewer, kA, kA, category, -1);
        for (int k = 0; k < 2; k++) {
            SwapSeriesSet& set = viewer->chart.doubleAxisLine[k];
            set.lineColour[0] = kCategoryColours[k];
            set.lineType[0] = 1;
            set.lineWidth[0] = 1;
            set.markersShown[0] = 1;
            set.markerSizeStep[0] = 2;
            set.markerColour[0] = kCategoryColours[k];
            viewer->mirrors.markerTables[1 + k][0] = static_cast<int16_t>(k + 1);
        }
        viewer->chart.legendOn = 1;
    }
};

TEST_F(DoubleCategoryLineChartTest, EachListHasItsEntriesAndSeparateAxesScaleTheSecondListByItself)
{
    // b at the categories: 1, 2, 3, missing, 1; a: 3, 5, 2, missing, 6. With separate axes
    // each series' extremes sit at its own axis's ends, so a's 6 and b's 3 share a row.
    for (bool separate : {true, false}) {
        SCOPED_TRACE(separate);
        ChooseDouble(118, {0, 0, separate ? 1 : 0});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        if (separate) {
            cairo_surface_t* shown = ScreenPassImage(viewer);
            ASSERT_NE(shown, nullptr);
            (void)cairo_surface_write_to_png(shown, ReviewPicturePath("category-line-118.png").c_str());
            cairo_surface_destroy(shown);
        }
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        ASSERT_EQ(hits.size(), 10u);
        const int rows[5] = {0, 1, 2, 3, 5};
        for (int e = 0; e < 10; e++) {
            EXPECT_EQ(hits[e].definedIndex, e % 5) << e;
            EXPECT_EQ(hits[e].objectIndex, rows[e % 5]) << e;
            EXPECT_EQ(hits[e].h, hits[e % 5].h) << e;   // both lists at the same slot centres
        }
        EXPECT_EQ(hits[3].v, kOffTheChart);
        EXPECT_EQ(hits[8].v, kOffTheChart);
        if (separate) {
            EXPECT_EQ(hits[9].v, hits[2].v);   // a = 6 and b = 3, each its axis's maximum
            EXPECT_EQ(hits[7].v, hits[0].v);   // a = 2 and b = 1, each its axis's minimum
        } else {
            EXPECT_LT(hits[9].v, hits[2].v);   // one axis: 6 above 3
        }
        EXPECT_TRUE(LegendDrawn(viewer, 0));
        EXPECT_TRUE(LegendDrawn(viewer, 1));
    }
    // A fresh description names the value axes by list.
    AxisProperty* axes = viewer->drawing.currentAxis;
    ASSERT_NE(axes, nullptr);
    ChooseDouble(118);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    axes = viewer->drawing.currentAxis;
    ASSERT_NE(axes, nullptr);
    ASSERT_NE(axes->GetRightYAxis()->GetPointerToTitle(), nullptr);
    EXPECT_STREQ(axes->GetRightYAxis()->GetPointerToTitle(), "Selected Line Variables");
    EXPECT_STREQ(axes->GetLeftYAxis()->GetPointerToTitle(), "Selected Area Variables");
    viewer->chart.legendOn = 0;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_FALSE(LegendDrawn(viewer, 0));
    EXPECT_FALSE(LegendDrawn(viewer, 1));
}

TEST_F(DoubleCategoryLineChartTest, RefusalsAndTheCategoriesOfATextVariable)
{
    struct Case {
        const char* what;
        std::vector<std::vector<long>> lists;
        int32_t category;
        PostedPane pane;
        size_t entries;
    } cases[] = {
        {"no second list", {{kB}, {}}, kCat, PostedPane::InsufficientSelections, 0},
        {"a text series in the second list", {{kB}, {kA, kTxt}}, kCat, PostedPane::InsufficientSelections, 0},
        {"no category variable", {{kB}, {kA}}, -1, PostedPane::InsufficientSelections, 0},
        {"no values at any category", {{kNone}, {kNone}}, kCat, PostedPane::NoValidData, 0},
        // Row 3's empty text makes no category: five categories of two series.
        {"a text category", {{kB}, {kA}}, kTxt, PostedPane::None, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChooseDouble(118);
        ASSERT_EQ(SetSelectionLists(viewer, c.lists), 1);
        SetVariablePicks(viewer, kA, kA, c.category, -1);
        viewer->paneMessages.pending.clear();   // the idle pass would have shown the last case's
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(PostedPaneCondition(viewer), c.pane);
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        ASSERT_EQ(hits.size(), c.entries);
        if (c.entries) {
            const int rows[5] = {0, 1, 2, 4, 5};
            for (int p = 0; p < 5; p++) EXPECT_EQ(hits[static_cast<size_t>(p)].objectIndex, rows[p]) << p;
        }
    }
}

TEST_F(DoubleCategoryLineChartTest, ThePrintPassDrawsWhatTheScreenShowsAndLeavesTheTablesAlone)
{
    for (int type : {118, 119}) {
        SCOPED_TRACE(type);
        ChooseDouble(type);
        const SwapSeriesSet first = viewer->chart.doubleAxisLine[0], second = viewer->chart.doubleAxisLine[1];
        const std::string name = "category-line-print-" + std::to_string(type);
        ExpectTheScreenAndPrintToAgree(viewer, name, 500);
        EXPECT_EQ(std::memcmp(&viewer->chart.doubleAxisLine[0], &first, sizeof first), 0);
        EXPECT_EQ(std::memcmp(&viewer->chart.doubleAxisLine[1], &second, sizeof second), 0);
        if (type == 119) {
            cairo_surface_t* shown = ScreenPassImage(viewer);
            ASSERT_NE(shown, nullptr);
            (void)cairo_surface_write_to_png(shown, ReviewPicturePath("category-line-119.png").c_str());
            cairo_surface_destroy(shown);
            // The categories run up Y: the first at the bottom.
            const std::vector<HitListEntry> hits = ScreenHitList(viewer);
            ASSERT_EQ(hits.size(), 10u);
            EXPECT_GT(hits[0].v, hits[1].v);
            EXPECT_EQ(hits[5].v, hits[0].v);
        }
    }
}

}  // namespace
