// The categorical charts 80 and 81: the sort codes, the category axis and its pitch, the
// forms that force the descending order, the count table in shown order, the rectangle
// selection, conditions, and screen against print for every form.
#include "viewer/core/ViewerInteraction.h"

#include "charts/common/ChartTableDrawers.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/distribution/tests/BandSelectionCases.h"
#include "charts/distribution/BoxWhiskerCharts.h"
#include "charts/distribution/HistogramCharts.h"
#include "charts/distribution/ProbabilityCharts.h"
#include "charts/distribution/CategoryOrder.h"
#include "charts/line/tests/PrintAgreement.h"
#include "foundation/collections/PointerList.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "platform/draw/QuickDraw.h"
#include "viewer/core/ChartResultTables.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"
#include "worksheet/table/BXTableWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// g holds the grades B, a, B+, B, A, (empty), B-, a, B, A: the categories B (3), a (2),
// B+ (1), A (2), B- (1) in order of first occurrence, nine counted rows. n holds numbers
// whose categories 3, 1, 2 first occur in rows 0, 1, 2.
class CategoricalHistogramTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        HeadlessColumn g{"g", kBXSubText, {"B", "a", "B+", "B", "A", "", "B-", "a", "B", "A"}};
        HeadlessColumn n{"n", kBXSubNumbers, {"3", "1", "2", "3", "3", "1", "3", "1", "3", "3"}};
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Categories", {g, n}));
    }
    // Item 3 of the eighth button is chart 80, item 4 chart 81.
    void Chart(int id)
    {
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 7, id == 80 ? 3 : 4), 1);
        ASSERT_EQ(viewer->chart.chartType, id);
    }
    void Choose(int form, int sort, int label, long variable)
    {
        SetPaletteValues(viewer, {0}, {1}, {form, sort, label, 1});
        ASSERT_EQ(SetSelectionLists(viewer, {{variable}}), 1);
        SetVariablePicks(viewer, static_cast<int32_t>(variable), -1);
    }
    // The rows of the count table the last screen drawing queued: text and count each.
    std::vector<std::pair<std::string, std::string>> TableRows(std::vector<std::string>* cumulative = nullptr)
    {
        std::vector<std::pair<std::string, std::string>> rows;
        VoidPointerStack* tables = viewer->requests.newTables;
        if (!tables || tables->Howmany() == 0) return rows;
        auto* t = static_cast<BXTableObjects*>(tables->GetItem(tables->Howmany() - 1));
        for (long r = 1; t && r < t->GetNumRows(); r++) {
            const char* a = t->GetPointerToCellContent(0, r);
            const char* b = t->GetPointerToCellContent(1, r);
            rows.push_back({a ? a : "", b ? b : ""});
            if (cumulative) {
                const char* c = t->GetPointerToCellContent(3, r);
                cumulative->push_back(c ? c : "");
            }
        }
        return rows;
    }
};

using Order = std::vector<int32_t>;

}  // namespace

// Codes 1 to 9 over five texts with distinct values: alphabetical case-sensitive (byte
// order) and upper-cased, by value, by first value (a text variable falls back to value),
// and the trailing signs putting B+ before B before B-.
TEST(CategoryOrderTest, SortCodesOrderTheCategories)
{
    const char* texts[] = {"B", "a", "B+", "c", "B-"};
    const double values[] = {3, 5, 1, 2, 4};
    const double first[] = {30, 10, 20, 50, 40};
    CategoryOrderInput in;
    in.texts = texts;
    in.values = values;
    in.firstValues = first;
    in.count = 5;
    struct Case {
        int code;
        bool text, caseSensitive;
        Order order;
    } cases[] = {
        {1, false, true, {0, 1, 2, 3, 4}},
        {2, false, true, {0, 2, 4, 1, 3}},   // B B+ B- a c
        {3, false, true, {3, 1, 4, 2, 0}},
        {2, false, false, {1, 0, 2, 4, 3}},  // A B B+ B- C
        {4, false, true, {2, 3, 0, 4, 1}},
        {5, false, true, {1, 4, 0, 3, 2}},
        {6, false, true, {1, 2, 0, 4, 3}},
        {7, false, true, {3, 4, 0, 2, 1}},
        {6, true, true, {2, 3, 0, 4, 1}},    // a text variable: by value
        {8, false, true, {2, 0, 4, 1, 3}},   // B+ B B- a c
        {9, false, true, {3, 1, 4, 0, 2}},
        {0, false, true, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        in.text = c.text;
        in.caseSensitive = c.caseSensitive;
        EXPECT_EQ(CategoryShownOrder(in, c.code), c.order) << "code " << c.code << (c.caseSensitive ? "" : " upper");
    }
}

// One category: the category axis of chart 81 runs from −8 to 9 whatever the stored
// ranges, and the chart registers no hit entries.
TEST_F(CategoricalHistogramTest, OneCategoryHasPitchSixteen)
{
    HeadlessColumn one{"one", kBXSubText, {"x", "x", "x"}};
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("One", {one}));
    ASSERT_NO_FATAL_FAILURE(Chart(81));
    Choose(1, 1, 2, 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    AxisProperty* axes = viewer->drawing.currentAxis;
    ASSERT_NE(axes, nullptr);
    EXPECT_DOUBLE_EQ(axes->GetLeftYAxis()->GetMin(), -8);
    EXPECT_DOUBLE_EQ(axes->GetLeftYAxis()->GetMax(), 9);
    EXPECT_TRUE(ScreenHitList(viewer).empty());
}

// The count table follows the shown order with a rising "N (Cum.)": the Pareto and ogive
// forms show decreasing counts whatever "Sort:" says; a plain histogram keeps "Sort:".
// Printing serves no request.
TEST_F(CategoricalHistogramTest, TheCountTableFollowsTheShownOrder)
{
    ASSERT_NO_FATAL_FAILURE(Chart(80));
    using Rows = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        int form, sort;
        Rows rows;
    } cases[] = {
        {1, 1, {{"B", "3"}, {"a", "2"}, {"B+", "1"}, {"A", "2"}, {"B-", "1"}}},
        {1, 8, {{"A", "2"}, {"B+", "1"}, {"B", "3"}, {"B-", "1"}, {"a", "2"}}},
        {3, 1, {{"B", "3"}, {"A", "2"}, {"a", "2"}, {"B-", "1"}, {"B+", "1"}}},
        {4, 2, {{"B", "3"}, {"A", "2"}, {"a", "2"}, {"B-", "1"}, {"B+", "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form * 10 + c.sort);
        Choose(c.form, c.sort, 1, 0);
        SetTableRequest(viewer, TableRequest::CategoricalHistogramTable, 1);
        const int32_t before = viewer->requests.newTables->Howmany();
        viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxUnivariateCategoricalHistHorisontalID)->print);
        EXPECT_EQ(viewer->requests.newTables->Howmany(), before);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(GetTableRequest(viewer, TableRequest::CategoricalHistogramTable), 0);
        std::vector<std::string> cumulative;
        const Rows rows = TableRows(&cumulative);
        // Equal counts keep the ascending sort's order reversed; compare the counts there.
        ASSERT_EQ(rows.size(), c.rows.size());
        for (size_t i = 0; i < rows.size(); i++) {
            EXPECT_EQ(rows[i].second, c.rows[i].second) << i;
            if (c.form == 1) EXPECT_EQ(rows[i].first, c.rows[i].first) << i;
        }
        EXPECT_EQ(cumulative.back(), "9");
        for (size_t i = 1; i < cumulative.size(); i++) EXPECT_LT(std::stod(cumulative[i - 1]), std::stod(cumulative[i]));
        viewer->FlushCreatedTablesIntoThePlottingPipeline();
    }
    // The worksheet rows go onto the queue in shown order, texts with them.
    viewer->actionRequests.categoricalHistogramWorksheet = 1;
    VoidPointerStack* sheets = viewer->requests.pendingWorksheets;
    ASSERT_NE(sheets, nullptr);
    const int32_t before = sheets->Howmany();
    Choose(1, 1, 1, 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_EQ(sheets->Howmany(), before + 1);
    auto* request = static_cast<VoidPointerStack*>(sheets->GetItem(before));
    ASSERT_NE(request, nullptr);
    ASSERT_EQ(request->Howmany(), 5);
    auto* first = static_cast<CategoryRecord*>(request->GetItem(0));
    auto* last = static_cast<CategoryRecord*>(request->GetItem(4));
    EXPECT_STREQ(first->text, "B");
    EXPECT_DOUBLE_EQ(first->frequency, 3);
    EXPECT_NEAR(first->percentage, 100.0 / 3, 1e-12);
    EXPECT_STREQ(last->text, "B-");
    EXPECT_DOUBLE_EQ(last->cumulative, 9);
    EXPECT_EQ(viewer->requests.pendingWorksheetChartType, bxUnivariateCategoricalHistHorisontalID);
    // The idle tick makes the worksheet of the request's rows and empties the queue.
    std::unique_ptr<BXTableWindow> made(viewer->CreateThePendingWorksheetForCategoricalHistogram());
    ASSERT_NE(made, nullptr);
    BXVirtualDataBase* view = made->GetVirtualDataBase();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTheNumberOfObjects(), 5);
    EXPECT_EQ(sheets->Howmany(), 0);
}

// A drag across the bars of B and a (positions 0 and 1 of chart 80) selects exactly their
// rows; with Shift the other rows keep their selection; with Option the touched bars'
// rows are deselected. Printing leaves the drag waiting.
TEST_F(CategoricalHistogramTest, ADragOverTwoBarsSelectsTheirRows)
{
    ASSERT_NO_FATAL_FAILURE(Chart(80));
    Choose(1, 1, 1, 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    GraphicsPort* port = viewer->GetGraphicsPort();
    ASSERT_NE(port, nullptr);
    // Pitch 5/4: B at 0, a at 1.25, B+ at 2.5; across both at a count of 1.
    ASSERT_NO_FATAL_FAILURE(ExpectTheBandSelections(
        viewer, DeviceBandOf(port, -0.2, 0.8, 1.4, 1.2),
        {
            {"no modifier", {4}, 0, 0, {true, true, false, true, false, false, false, true, true, false}},
            {"shift", {4}, 1, 0, {true, true, false, true, true, false, false, true, true, false}},
            {"option", {0, 1, 2, 3, 4, 7}, 0, 1, {false, false, true, false, true, false, false, false, false, false}},
        },
        ChartTypeRowOf(bxUnivariateCategoricalHistHorisontalID)->print));
}

// No pick asks for one with the chart's key; print posts nothing; a call without a viewer
// writes the family's tag.
TEST_F(CategoricalHistogramTest, ConditionsShowOnScreenOnly)
{
    ASSERT_NO_FATAL_FAILURE(Chart(81));
    SetPaletteValues(viewer, {0}, {1}, {1, 1, 1, 1});
    SetVariablePicks(viewer, -1, -1);
    viewer->paneMessages.pending.clear();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(Posted("Bx_InsufficientSelections_Categorical Histogram, Pareto, Spine, Ogive"));
    ExpectThePrintPostsNothing(bxUnivariateCategoricalHistverticalID);
    ChartTypeRowOf(bxUnivariateCategoricalHistverticalID)->screen(32, 0, nullptr, 0);
    ExpectTheEntryWritesItsTag(bxUnivariateCategoricalHistHorisontalID, "@ ent cat");
}

// Every form of both charts, with names on every bar, on screen and printed into a PDF:
// the two agree over the pane. The numeric variable is ordered by its first values.
TEST_F(CategoricalHistogramTest, EveryFormDrawsAlikeOnScreenAndInPrint)
{
    // A light fill, and rows 0, 3 and 4 selected, so the selected shares show.
    SetFillSettings(viewer, kFillWithColour, RGBColor{52000, 56000, 65535}, 0);
    SetSelectedRows(viewer, {0, 3, 4});
    for (int id : {80, 81}) {
        ASSERT_NO_FATAL_FAILURE(Chart(id));
        for (int form = 1; form <= 5; form++) {
            SCOPED_TRACE(id * 10 + form);
            Choose(form, form == 1 ? 6 : 1, 2, form == 2 ? 1 : 0);
            const std::string name = "categorical-" + std::to_string(id) + "-form-" + std::to_string(form);
            const SeriesPrintAgreement a = DrawTheChartOnScreenAndInPrint(viewer, name.c_str());
            (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath((name + ".png").c_str()).c_str());
            EXPECT_GT(a.inked, 300);
            EXPECT_LT(a.differing, a.inked / 5);
        }
    }
}

// The spine's gap: with slider 1 it is 33 / (N − 1) on each side of a band, so B (a third
// of the rows, from 0) is drawn from 8.25 to 25.08; B+ (a ninth, from 55.56) is thinner
// than two gaps and is drawn from 0.1875 to 0.75 of its thickness; one category takes the
// gap 33 (its divisor counts as 1) and is drawn from 33 to 67.
TEST_F(CategoricalHistogramTest, SpineBandsKeepTheirGaps)
{
    const RGBColor light{52000, 56000, 65535};
    auto filledAt = [&](double x) {
        int h = 0, v = 0;
        viewer->GetGraphicsPort()->GetIntegerCoordinates(x, 0.5, &h, &v);
        return (ProbePortPixel(viewer->GetBaseWindowPort(), h, v) & 0xFFFFFF) != 0xFFFFFFu;
    };
    ASSERT_NO_FATAL_FAILURE(Chart(80));
    SetFillSettings(viewer, kFillWithColour, light, 0);
    SetPaletteValues(viewer, {1}, {1}, {5, 1, 1, 1});
    ASSERT_EQ(SetSelectionLists(viewer, {{0}}), 1);
    SetVariablePicks(viewer, 0, -1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_FALSE(filledAt(5));
    EXPECT_TRUE(filledAt(15));
    EXPECT_FALSE(filledAt(27));
    EXPECT_FALSE(filledAt(56.5));
    EXPECT_TRUE(filledAt(60));
    EXPECT_FALSE(filledAt(65));

    HeadlessColumn one{"one", kBXSubText, {"x", "x", "x"}};
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("One", {one}));
    ASSERT_NO_FATAL_FAILURE(Chart(80));
    SetFillSettings(viewer, kFillWithColour, light, 0);
    SetPaletteValues(viewer, {1}, {1}, {5, 1, 1, 1});
    ASSERT_EQ(SetSelectionLists(viewer, {{0}}), 1);
    SetVariablePicks(viewer, 0, -1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("categorical-spine-one.png").c_str());
    EXPECT_FALSE(filledAt(30));
    EXPECT_TRUE(filledAt(50));
    EXPECT_FALSE(filledAt(70));
}

// The pie variant on screen: a pie of the five grades in first-occurrence order (B 3, a 2,
// B+ 1, A 2, B- 1 of nine: 120, 80, 40, 80 and 40 degrees clockwise from 12 o'clock) in
// the slice colours, in the square at the left of the wide pane, no hit list left.
TEST_F(CategoricalHistogramTest, ThePieVariantDrawsTheCountsAsSlices)
{
    Chart(80);
    Choose(1, 1, 1, 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const RGBColor colours[5] = {{65535, 0, 0}, {0, 65535, 0}, {0, 0, 65535}, {65535, 65535, 0}, {0, 65535, 65535}};
    for (int k = 0; k < 5; k++) viewer->chart.pieSliceColour[k] = colours[k];
    NewDrawUnivariateCategoryDistributionPieShapeEntry(32, 0, nullptr, reinterpret_cast<SRefCon>(viewer));
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("categorical-pie.png").c_str());
    EXPECT_TRUE(ScreenHitList(viewer).empty());
    longRect f = viewer->chart.frame;
    const int gx = viewer->drawing.globalOffset[0], gy = viewer->drawing.globalOffset[1];
    const double side = std::min(f.right - f.left, f.bottom - f.top);
    const double cx = f.left + gx + side / 2, cy = f.bottom + gy - side / 2, r = std::trunc(side / 2);
    // The middle of each slice, clockwise from 12 o'clock on the screen.
    const double middles[5] = {60, 160, 220, 280, 340};
    const uint32_t expected[5] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF};
    for (int k = 0; k < 5; k++) {
        const double a = middles[k] * M_PI / 180;
        // Beyond the names, which sit at half the radius.
        const int h = static_cast<int>(cx + 0.85 * r * std::sin(a)), v = static_cast<int>(cy - 0.85 * r * std::cos(a));
        EXPECT_EQ(ProbePortPixel(viewer->GetBaseWindowPort(), h, v) & 0xFFFFFF, expected[k]) << "slice " << k;
    }
}

// The pie variant in print draws the bars alone: no axis, the bars of the horizontal chart
// over 0 to the largest count + 1, in the order "Sort:" gives (code 8 leaves a text
// variable in first-occurrence order); the screen's hit list and the table request stay.
TEST_F(CategoricalHistogramTest, ThePieVariantPrintsBarsWithoutAxes)
{
    Chart(80);
    Choose(1, 8, 1, 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    SetTableRequest(viewer, TableRequest::CategoricalHistogramTable, 1);
    const size_t hits = ScreenHitList(viewer).size();
    // The screen's world (0 to 4 here as well) places the printed bars; the pane is erased
    // first so that only the print shows.
    auto inked = [&](double x, double y) {
        int h = 0, v = 0;
        viewer->GetGraphicsPort()->GetIntegerCoordinates(x, y, &h, &v);
        return (ProbePortPixel(viewer->GetBaseWindowPort(), h, v) & 0xFFFFFF) != 0xFFFFFF;
    };
    SetPort(reinterpret_cast<GrafPtr>(viewer->GetBaseWindowPort()));
    Rect whole{};
    GetPortBounds(viewer->GetBaseWindowPort(), &whole);
    EraseRect(&whole);
    DrawTraceCapture bars;
    viewer->RunTheChartFamilyPrint(&NewUnivariateCategoryDistributionPieShapePrintOrPict);
    EXPECT_EQ(viewer->requests.categoricalHistogramTableRequest, 1);
    EXPECT_EQ(ScreenHitList(viewer).size(), hits);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("categorical-pie-print.png").c_str());
    // First-occurrence order: B (3) first, B+ (1) third.
    const double p = 5.0 / 4;
    EXPECT_TRUE(inked(0, 2.5));
    EXPECT_FALSE(inked(0, 3.5));
    EXPECT_TRUE(inked(2 * p, 0.5));
    EXPECT_FALSE(inked(2 * p, 1.5));
    viewer->requests.categoricalHistogramTableRequest = 0;
    // The same counts drawn as the horizontal chart's frequency bars, axes and all, trace more.
    DrawTraceCapture chart;
    viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxUnivariateCategoricalHistHorisontalID)->print);
    EXPECT_GT(bars.Entries().size(), 5u);
    EXPECT_GT(chart.Entries().size(), bars.Entries().size());
}

// Each page-print wrapper draws its own chart's drawer for print between the two object
// passes and leaves the print-mode flag clear.
TEST_F(CategoricalHistogramTest, PagePrintWrappersDrawTheirChartBetweenTheObjectPasses)
{
    // A family's drawer or page print run over the viewer's context.
    using Call = std::function<void()>;
    auto family = [this](ChartContextDrawer drawer) { return Call([this, drawer] { viewer->RunTheChartFamilyPrint(drawer); }); };
    struct Case {
        int item;   // of the eighth chart-type button; 0 the loaded chart as it is
        long variable;
        Call wrapper;
        Call drawer;
    } cases[] = {
        {2, 1, family(&ChartPagePrintOf<bxUnivariateHistHorisontalID>),
         family(ChartTypeRowOf(bxUnivariateHistHorisontalID)->print)},
        {1, 1, family(&ChartPagePrintOf<bxUnivariateHistverticalID>),
         family(ChartTypeRowOf(bxUnivariateHistverticalID)->print)},
        {3, 0, family(&ChartPagePrintOf<bxUnivariateCategoricalHistHorisontalID>),
         family(ChartTypeRowOf(bxUnivariateCategoricalHistHorisontalID)->print)},
        {4, 0, family(&ChartPagePrintOf<bxUnivariateCategoricalHistverticalID>),
         family(ChartTypeRowOf(bxUnivariateCategoricalHistverticalID)->print)},
        {5, 1, family(&ChartPagePrintOf<bxBoxAndWhisker>), family(ChartTypeRowOf(bxBoxAndWhisker)->print)},
        {6, 1, family(&ChartPagePrintOf<bxBoxAndWhiskerByGroup>), family(ChartTypeRowOf(bxBoxAndWhiskerByGroup)->print)},
        {7, 1, family(&ChartPagePrintOf<bxProbabilityChartID>), family(ChartTypeRowOf(bxProbabilityChartID)->print)},
        {0, 1, family(&PrintPageNewProbabilityChartByGroup), family(&NewProbabilityChartByGroupPrintOrPict)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        if (c.item) {
            ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 7, c.item), 1);
        }
        SetPaletteValues(viewer, {0}, {1}, {1, 1, 1, 1});
        ASSERT_EQ(SetSelectionLists(viewer, {{c.variable}}), 1);
        SetVariablePicks(viewer, static_cast<int32_t>(c.variable), -1);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        std::vector<std::string> direct, wrapped;
        {
            DrawTraceCapture trace;
            c.drawer();
            for (const auto& e : trace.Entries()) direct.push_back(e.operation);
        }
        {
            DrawTraceCapture trace;
            c.wrapper();
            for (const auto& e : trace.Entries()) wrapped.push_back(e.operation);
        }
        EXPECT_EQ(viewer->drawingObjectsBelowChart, 0);
        EXPECT_EQ(wrapped, direct);
        if (c.item != 6) {
            EXPECT_FALSE(direct.empty()) << "the drawer drew";
        }
    }
    // The pie variant's wrapper takes no arguments.
    Chart(80);
    Choose(1, 1, 1, 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    DrawTraceCapture trace;
    viewer->RunTheChartFamilyPrint(&PrintPageCategoryDistributionPieBye);
    EXPECT_FALSE(trace.Entries().empty());
}
