// The polygon model of the thematic maps and the polygon map (chart 95) over a small base
// map: polygon names, the measures each polygon takes from its rows, the selection of
// polygons and rows by a click, marquee or lasso, the stored results, the shared group frame
// and its 1:1 widening, and the map on screen against its print.
//
// The base map (world 0 to 10 both ways): A_1 and A_2, two squares sharing the edge x = 2
// and the name A; Norway and Norway_2, sharing the name Norway, the second with an empty
// node inside its columns; _X, a triangle; Outer, Mid and Inner, three nested squares; and
// Empty, a pair without cells. MeasureRows name A (three times), Norway, "norway", Nowhere, nothing
// (an empty text) and Inner.
#include "viewer/core/ViewerInteraction.h"

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "charts/thematic/PolygonMeasures.h"
#include "charts/thematic/ThematicGroups.h"
#include "foundation/collections/PointerList.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ForeignRecords.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/VariableDescription.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/polygon/PlainPolygon.h"
#include "viewer/core/ChartResultTables.h"
#include "viewer/drawing/ViewerChartServices.h"
#include "viewer/records/ChartTypeTable.h"
#include "worksheet/table/BXTableWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr double kUnsetValue = UNDEFINED_VALUE;

// Pixels of a column pair's polygon nodes; "" leaves a cell empty.
struct BaseMapShape {
    const char* name;
    std::vector<std::string> x, y;
};

const std::vector<BaseMapShape> kBaseMapShapes = {
    {"A_1", {"0", "2", "2", "0"}, {"0", "0", "2", "2"}},
    {"A_2", {"2", "4", "4", "2"}, {"0", "0", "2", "2"}},
    {"Norway", {"0", "4", "4", "0"}, {"4", "4", "6", "6"}},
    {"Norway_2", {"0", "4", "", "4", "0"}, {"7", "7", "", "9", "9"}},
    {"", {"6", "9", "7.5"}, {"0", "0", "3"}},
    {"Outer", {"5", "10", "10", "5"}, {"4", "4", "10", "10"}},
    {"Mid", {"6", "9", "9", "6"}, {"5", "5", "9", "9"}},
    {"Inner", {"7", "8", "8", "7"}, {"6", "6", "8", "8"}},
    {"Empty", {}, {}},
};
constexpr long kBaseMapPolygons = 9;
enum BaseMapPolygon { kA1, kA2, kNorway, kNorway2, kTriangle, kOuter, kMid, kInner, kEmpty };
const std::vector<std::string> kBaseMapIds{"A", "A", "A", "Norway", "norway", "Nowhere", "", "Inner"};
const std::vector<std::string> kBaseMapValues{"1", "2", "3", "10", "20", "5", "7", ""};
constexpr long kIdColumn = 2 * kBaseMapPolygons, kValueColumn = kIdColumn + 1;

std::vector<HeadlessColumn> BaseMapColumns()
{
    std::vector<HeadlessColumn> columns;
    for (const BaseMapShape& s : kBaseMapShapes) {
        std::vector<std::string> x = s.x, y = s.y;
        x.resize(kBaseMapIds.size());
        y.resize(kBaseMapIds.size());
        columns.push_back({std::string(s.name) + "_X", kBXSubNumbers, x});
        columns.push_back({std::string(s.name) + "_Y", kBXSubNumbers, y});
    }
    columns.push_back({"ID", kBXSubText, kBaseMapIds});
    columns.push_back({"Value", kBXSubNumbers, kBaseMapValues});
    return columns;
}

class ThematicPolygonMapTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ChartViewerLayersTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Base map", BaseMapColumns()));
        app->SetTheDisplayMessages(app->LoadAndCreateListOfDisplayMessages("Bx_ErrorMessages.txt"));
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
        SetChartTypeByID(viewer, bxThematicPolygonChart);
        std::vector<long> xs;
        for (long i = 0; i < kBaseMapPolygons; ++i) xs.push_back(2 * i);
        ASSERT_EQ(SetSelectionLists(viewer, {xs}), 1);
        SetVariablePicks(viewer, 0, kIdColumn, kValueColumn);
        viewer->chart.legendOn = 0;
        // A ramp from blue to red, so each entry shows apart.
        for (int i = 0; i < 256; i++)
            viewer->chart.zMapColours[i] = RGBColor{static_cast<uint16_t>(i * 257), 0, static_cast<uint16_t>(65535 - i * 257)};
        Show(1);
    }
    // "Show:" and "Calc:" by position, and the four check boxes (1:1, suffix, axes, no borders).
    void Show(int position, int statistic = 1, std::initializer_list<int> boxes = {1, 0, 0, 1})
    {
        SetPaletteValues(viewer, {}, boxes, {position, statistic});
    }
    BXVirtualDataBase* View() { return viewer->chart.dataView; }
    // The window pixel of a world point in the last screen drawing.
    void Pixel(double x, double y, int* h, int* v)
    {
        GraphicsPort* port = viewer->GetGraphicsPort();
        ASSERT_NE(port, nullptr);
        port->GetIntegerCoordinates(x, y, h, v);
    }
    uint32_t Colour(double x, double y)
    {
        int h = 0, v = 0;
        Pixel(x, y, &h, &v);
        return ProbePortPixel(viewer->GetBaseWindowPort(), h, v) & 0xFFFFFF;
    }
    // A marquee over the world box, left for the next drawing as the click engine leaves it.
    void Marquee(double x0, double y0, double x1, double y1, int shift = 0, int option = 0, int command = 0)
    {
        int l = 0, t = 0, r = 0, b = 0;
        Pixel(x0, y1, &l, &t);
        Pixel(x1, y0, &r, &b);
        viewer->StoreThePendingChartSelection(Rect{int16_t(t), int16_t(l), int16_t(b), int16_t(r)}, shift, option,
                                              command);
    }
    std::set<long> SelectedColumns()
    {
        long n = 0;
        std::unique_ptr<int32_t[]> list(View()->CreateListOfAllSelectedVariables(&n));
        std::set<long> out;
        for (long i = 0; i < n && list; ++i) out.insert(list[i]);
        return out;
    }
    std::set<long> SelectedRows()
    {
        std::set<long> out;
        for (long r = 0; r < static_cast<long>(kBaseMapIds.size()); ++r)
            if (IsSelected(View()->GetObject(r))) out.insert(r);
        return out;
    }
    void SelectRows(const std::set<long>& rows)
    {
        for (long r = 0; r < static_cast<long>(kBaseMapIds.size()); ++r) {
            if (rows.count(r))
                SetSelectedFlag(View()->GetObject(r));
            else
                ClearSelectedFlag(View()->GetObject(r));
        }
    }
    void SelectColumnsOf(std::initializer_list<long> polygons)
    {
        View()->SelectAllVariables(0);
        for (long p : polygons) {
            int32_t x[1] = {static_cast<int32_t>(2 * p)};
            View()->SetVariablesSelectionStateOfThisAndNextNeighbour(x, 1, 1);
        }
    }
    static std::set<long> ColumnsOf(std::initializer_list<long> polygons)
    {
        std::set<long> out;
        for (long p : polygons) out.insert({2 * p, 2 * p + 1});
        return out;
    }
    void Snapshot(const char* name) { (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath(name).c_str()); }
};

// ---- names and measures, on the rows' own arrays

struct MeasureRows {
    std::vector<char*> texts;
    std::vector<ObjectParameters> records;
    std::vector<ObjectParameters*> pointers;
    std::vector<double> values;
    explicit MeasureRows(const std::vector<std::pair<const char*, double>>& rows, const std::set<long>& selected = {})
        : records(rows.size())
    {
        for (size_t i = 0; i < rows.size(); ++i) {
            texts.push_back(const_cast<char*>(rows[i].first));
            values.push_back(rows[i].second);
            if (selected.count(static_cast<long>(i))) SetSelectedFlag(&records[i]);
            SetObjectSymbolColor(&records[i], RGBColor{static_cast<uint16_t>(1000 * (i + 1)), 0, 0});
        }
        for (ObjectParameters& r : records) pointers.push_back(&r);
    }
    long n() const { return static_cast<long>(texts.size()); }
};

TEST_F(ThematicPolygonMapTest, PolygonNamesAreTheXColumnsCutAtTheFirstUnderscore)
{
    long pairs[2 * kBaseMapPolygons];
    for (long i = 0; i < 2 * kBaseMapPolygons; ++i) pairs[i] = i;
    ViewerChartServices services(viewer);
    ChartContext context = services.ContextFor(ChartOutput::Screen, 0);
    char** names = thematic::CreatePolygonNamelistFromPolygonXYLongList(context, pairs, kBaseMapPolygons);
    ASSERT_NE(names, nullptr);
    const std::vector<std::string> expected{"A", "A", "Norway", "Norway", "_X", "Outer", "Mid", "Inner", "Empty"};
    for (long i = 0; i < kBaseMapPolygons; ++i) EXPECT_EQ(names[i], expected[static_cast<size_t>(i)]) << i;
    thematic::DeletePolygonNameList(names, kBaseMapPolygons);
    // A position the view does not have names nothing.
    long outside[2] = {400, 401};
    names = thematic::CreatePolygonNamelistFromPolygonXYLongList(context, outside, 1);
    ASSERT_NE(names, nullptr);
    EXPECT_STREQ(names[0], "");
    thematic::DeletePolygonNameList(names, 1);
    EXPECT_EQ(thematic::CreatePolygonNamelistFromPolygonXYLongList(context, pairs, 0), nullptr);
}

TEST_F(ThematicPolygonMapTest, CountsAndSharesFollowTheNamesByteForByte)
{
    char* names[] = {const_cast<char*>("A"), const_cast<char*>("A"), const_cast<char*>("Norway"),
                     const_cast<char*>("Empty")};
    // Three A rows (two selected), "norway" in another case, a row naming nothing, a null text.
    MeasureRows rows({{"A", 1}, {"A", 2}, {"norway", 3}, {"A", 4}, {"Nowhere", 5}, {nullptr, 6}}, {0, 3, 4});
    double out[4];
    namespace W = thematic;
    W::FillInNumberOfPointsByCat(rows.texts.data(), rows.pointers.data(), rows.n(), names, out, 4);
    EXPECT_EQ(std::vector<double>(out, out + 4), (std::vector<double>{3, 3, 0, 0}));
    // Of all six rows, those naming no polygon too.
    W::FillInNumberOfPointsPercentOfTotalByCat(rows.texts.data(), rows.pointers.data(), rows.n(), names, out, 4);
    EXPECT_DOUBLE_EQ(out[0], 50);
    EXPECT_DOUBLE_EQ(out[1], 50);
    EXPECT_EQ(out[2], 0);
    W::FillInNumberOfSelectedPointsByCat(rows.texts.data(), rows.pointers.data(), rows.n(), names, out, 4);
    EXPECT_EQ(std::vector<double>(out, out + 4), (std::vector<double>{2, 2, 0, 0}));
    // Without rows, or without selected rows: 0 percent, never undefined.
    W::FillInNumberOfSelectedPointsPercentageByCat(rows.texts.data(), rows.pointers.data(), rows.n(), names, out, 4);
    EXPECT_DOUBLE_EQ(out[0], 200.0 / 3);
    EXPECT_DOUBLE_EQ(out[1], 200.0 / 3);
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(out[3], 0);
    MeasureRows unselected({{"A", 1}});
    W::FillInNumberOfSelectedPointsPercentageByCat(unselected.texts.data(), unselected.pointers.data(), 1, names, out, 4);
    EXPECT_EQ(out[0], 0);
}

TEST_F(ThematicPolygonMapTest, StatisticsOfTheAssociatedValuesPerPolygon)
{
    char* names[] = {const_cast<char*>("A"), const_cast<char*>("Norway"), const_cast<char*>("Inner"),
                     const_cast<char*>("Outer"), const_cast<char*>("norway")};
    // MeasureRows in data-view order: A's values 4, 1, 3 (first 4, last 3) and an undefined one;
    // "norway" and "NORWAY" name Norway with the case ignored; Inner has no defined value.
    MeasureRows rows({{"A", 4}, {"norway", 10}, {"A", 1}, {"Inner", kUnsetValue}, {"A", kUnsetValue}, {"NORWAY", 20}, {"A", 3}});
    struct Case {
        int statistic;
        double a, norway, inner;
    } cases[] = {
        {1, 8, 30, 0},
        {2, 1, 10, kUnsetValue},
        {3, 4, 20, kUnsetValue},
        {4, 8.0 / 3, 15, kUnsetValue},
        {5, 3, 15, kUnsetValue},
        {6, std::sqrt(7.0 / 3), std::sqrt(50.0), kUnsetValue},
        {7, std::sqrt(7.0 / 3) / std::sqrt(3.0), 5, kUnsetValue},
        {8, 4, 10, kUnsetValue},
        {9, 3, 20, kUnsetValue},
        {10, kUnsetValue, kUnsetValue, kUnsetValue},
    };
    for (const Case& c : cases) {
        double out[5];
        thematic::FillInValuesByCat(rows.texts.data(), rows.values.data(), rows.n(), names, out, 5, c.statistic);
        auto near = [](double got, double want) { return want == kUnsetValue ? got == kUnsetValue : std::fabs(got - want) < 1e-12 * (1 + std::fabs(want)); };
        EXPECT_TRUE(near(out[0], c.a)) << c.statistic << ": " << out[0];
        EXPECT_TRUE(near(out[1], c.norway)) << c.statistic << ": " << out[1];
        EXPECT_TRUE(near(out[2], c.inner)) << c.statistic << ": " << out[2];
        // A polygon without rows: sum 0, all else undefined.
        EXPECT_TRUE(near(out[3], c.statistic == 1 ? 0 : kUnsetValue)) << c.statistic;
        // A name that differs from another only in case shows that polygon's value.
        EXPECT_TRUE(near(out[4], c.norway)) << c.statistic << ": " << out[4];
    }
}

TEST_F(ThematicPolygonMapTest, ColoursAndRepresentativeRowsAreTheFirstRowsRecord)
{
    char* names[] = {const_cast<char*>("B"), const_cast<char*>("A"), const_cast<char*>("A"), const_cast<char*>("C")};
    MeasureRows rows({{"A", 0}, {"B", 0}, {"A", 0}});
    rows.pointers[0] = nullptr;   // a row without a record is skipped
    RGBColor colours[4];
    thematic::FillInColorValuesByCat(rows.texts.data(), rows.pointers.data(), rows.n(), names, colours, 4, 1);
    EXPECT_EQ(colours[0].red, 2000);
    EXPECT_EQ(colours[1].red, 3000);
    EXPECT_EQ(colours[2].red, 3000);
    EXPECT_EQ(colours[3].red, 65535);
    thematic::FillInColorValuesByCat(rows.texts.data(), rows.pointers.data(), rows.n(), names, colours, 4, 9);
    EXPECT_EQ(colours[1].red, 65535) << "rule 9 keeps white";
    ObjectParameters* first[4];
    long rowIndex[4];
    int32_t viewRows[3] = {10, 11, 12};
    thematic::FillInPolygonsObjectParameters(rows.texts.data(), rows.pointers.data(), viewRows, rows.n(), names, first,
                                             rowIndex, 4);
    EXPECT_EQ(first[0], rows.pointers[1]);
    EXPECT_EQ(rowIndex[0], 11);
    EXPECT_EQ(first[1], rows.pointers[2]);
    EXPECT_EQ(rowIndex[2], 12);
    EXPECT_EQ(first[3], nullptr);
    EXPECT_EQ(rowIndex[3], -1);
}

TEST_F(ThematicPolygonMapTest, RowsFollowTheHitPolygonsWithTheModifierKeys)
{
    char* names[] = {const_cast<char*>("A"), const_cast<char*>("B"), const_cast<char*>("A")};
    // Polygon 2 (an A) is hit: every A row follows, as both A polygons are one name.
    char hits[3] = {0, 0, 1};
    struct Case {
        int shift, option;
        std::set<long> before, after;
    } cases[] = {
        {0, 0, {1, 3}, {0, 2}},          // A rows selected, the others cleared
        {1, 0, {1, 3}, {0, 1, 2, 3}},    // shift keeps the untouched rows
        {0, 1, {0, 1, 3}, {}},           // option takes A rows away; untouched cleared
        {1, 1, {0, 1, 3}, {1, 3}},       // option with shift: A rows away, others kept
    };
    for (const Case& c : cases) {
        MeasureRows rows({{"A", 0}, {"B", 0}, {"A", 0}, {"Nowhere", 0}}, c.before);
        char flags[3] = {hits[0], hits[1], hits[2]};
        thematic::SelectPointsAccordingToSelectedPolygons(rows.texts.data(), rows.pointers.data(), rows.n(), names,
                                                          flags, 3, c.shift, c.option);
        std::set<long> after;
        for (long r = 0; r < rows.n(); ++r)
            if (IsSelected(rows.pointers[r])) after.insert(r);
        EXPECT_EQ(after, c.after) << "shift " << c.shift << " option " << c.option;
        EXPECT_EQ(flags[0], 1) << "the hit spreads to the other A";
    }
}

TEST_F(ThematicPolygonMapTest, TouchedPolygonsOfAMarqueeALassoAndNestedSquares)
{
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    GraphicsPort* port = viewer->GetGraphicsPort();
    std::vector<int32_t> pairs;
    for (long i = 0; i < 2 * kBaseMapPolygons; ++i) pairs.push_back(static_cast<int32_t>(i));
    std::unique_ptr<DefinedDataArraysForPoly> polygons(View()->BuildDefinedDFPArraysForPoly(pairs.data(), 2 * kBaseMapPolygons));
    ASSERT_NE(polygons, nullptr);
    auto touched = [&](double x0, double y0, double x1, double y1, double xMax = 10) {
        int l = 0, t = 0, r = 0, b = 0;
        port->GetIntegerCoordinates(x0, y1, &l, &t);
        port->GetIntegerCoordinates(x1, y0, &r, &b);
        longRect box{t, b, l, r};
        std::unique_ptr<char[]> flags(thematic::DoThematicMappingPolygonIntersectedEtcStuff(
            nullptr, &box, 0, xMax, 0, 10, polygons.get(), kBaseMapPolygons, port));
        std::set<long> out;
        for (long i = 0; flags && i < kBaseMapPolygons; ++i)
            if (flags[i]) out.insert(i);
        return out;
    };
    // A click inside the innermost square picks it alone; a marquee larger than it, all three.
    EXPECT_EQ(touched(7.4, 6.9, 7.6, 7.1), (std::set<long>{kInner}));
    EXPECT_EQ(touched(6.8, 5.8, 8.2, 8.2), (std::set<long>{kOuter, kMid, kInner}));
    // A click on the shared edge touches both squares; as for nested ones, a click smaller
    // than both keeps one of them (the first of equal size), a marquee over both keeps both.
    EXPECT_EQ(touched(1.9, 0.9, 2.1, 1.1), (std::set<long>{kA1}));
    EXPECT_EQ(touched(0.5, 0.5, 3.5, 1.5), (std::set<long>{kA1, kA2}));
    // A polygon whose nodes all lie beyond the ranges is never touched.
    EXPECT_EQ(touched(6.8, 0.5, 8.2, 1.5, 5), (std::set<long>{}));
    // The empty node of Norway_2 is skipped; the empty pair is never touched.
    EXPECT_EQ(touched(0.5, 7.5, 1.5, 8.5), (std::set<long>{kNorway2}));
    // A lasso in pixels around the triangle's tip.
    int h = 0, v = 0;
    port->GetIntegerCoordinates(7.5, 2.5, &h, &v);
    double lx[3] = {double(h - 6), double(h + 6), double(h)}, ly[3] = {double(v + 6), double(v + 6), double(v - 6)};
    PlainPolygon lasso(lx, ly, 3, 0);
    std::unique_ptr<char[]> flags(thematic::DoThematicMappingPolygonIntersectedEtcStuff(
        &lasso, nullptr, 0, 10, 0, 10, polygons.get(), kBaseMapPolygons, port));
    ASSERT_NE(flags, nullptr);
    for (long i = 0; i < kBaseMapPolygons; ++i) EXPECT_EQ(flags[i], i == kTriangle ? 1 : 0) << i;
}

// ---- the group frame and the 1:1 widening

TEST_F(ThematicPolygonMapTest, OneToOneWideningKeepsEqualUnitsAndMovesLabelsByWholeSteps)
{
    viewer->chart.frame = longRect{0, 200, 0, 400};
    viewer->chart.borderX = viewer->chart.borderY = 0;
    ViewerChartServices services(viewer);
    ChartContext context = services.ContextFor(ChartOutput::Screen, 0);
    // The worked case: 0..10 both ways in a 400 x 200 pane widens X to -5..15.
    double x0 = 0, x1 = 10, y0 = 0, y1 = 10;
    thematic::WidenThematicRangesToOneToOne(context, &x0, &x1, &y0, &y1, nullptr);
    EXPECT_DOUBLE_EQ(x0, -5);
    EXPECT_DOUBLE_EQ(x1, 15);
    EXPECT_DOUBLE_EQ(y0, 0);
    EXPECT_DOUBLE_EQ(y1, 10);
    // As tall as the pane: nothing changes.
    x0 = 0, x1 = 20, y0 = 0, y1 = 10;
    thematic::WidenThematicRangesToOneToOne(context, &x0, &x1, &y0, &y1, nullptr);
    EXPECT_EQ(std::vector<double>({x0, x1, y0, y1}), std::vector<double>({0, 20, 0, 10}));
    // Flat data or a pane without an inner area: nothing changes, nothing divides by 0.
    for (longRect pane : {longRect{0, 0, 0, 400}, longRect{0, 200, 0, 0}}) {
        viewer->chart.frame = pane;
        x0 = 0, x1 = 10, y0 = 0, y1 = 10;
        thematic::WidenThematicRangesToOneToOne(context, &x0, &x1, &y0, &y1, nullptr);
        EXPECT_EQ(std::vector<double>({x0, x1, y0, y1}), std::vector<double>({0, 10, 0, 10}));
    }
    viewer->chart.frame = longRect{0, 200, 0, 400};
    x0 = 3, x1 = 3, y0 = 0, y1 = 10;
    thematic::WidenThematicRangesToOneToOne(context, &x0, &x1, &y0, &y1, nullptr);
    EXPECT_EQ(std::vector<double>({x0, x1, y0, y1}), std::vector<double>({3, 3, 0, 10}));

    // Labels: a widened minimum below the first label keeps it; one above it moves it up
    // by whole steps, and past ten steps the axis falls back to five equal steps.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_NE(viewer->drawing.currentAxis, nullptr);
    std::unique_ptr<AxisProperty> axes(viewer->drawing.currentAxis->MakeACloneIncludingAllAxises());
    AxisPropertyItem* lower = axes->GetLowerXAxis();
    struct Case {
        double x0, x1, start, step;   // the data's X range and the axis's first label and step
        double wantStart, wantStep;
    } cases[] = {
        {0, 10, 0, 1, 0, 1},      // X widened to -5..15: the label 0 stays
        {0, 10, -8, 1, -5, 1},    // first label -8 below the new minimum -5: moved up by 3 steps
        {0, 10, -40, 1, -5, 4},   // 35 steps short: five equal steps over -5..15
    };
    for (const Case& c : cases) {
        viewer->chart.frame = longRect{0, 200, 0, 400};
        lower->SetMin(c.x0, c.start);
        lower->SetStep(c.step);
        lower->SetMax(c.x1, c.x1);
        axes->GetLeftYAxis()->SetMin(0, 0);
        axes->GetLeftYAxis()->SetMax(10, 10);
        x0 = c.x0, x1 = c.x1, y0 = 0, y1 = 10;
        thematic::WidenThematicRangesToOneToOne(context, &x0, &x1, &y0, &y1, axes.get());
        EXPECT_DOUBLE_EQ(lower->GetMin(), -5) << c.start;
        EXPECT_DOUBLE_EQ(lower->GetMinStart(), c.wantStart) << c.start;
        EXPECT_DOUBLE_EQ(lower->GetStep(), c.wantStep) << c.start;
        EXPECT_DOUBLE_EQ(axes->GetUpperXAxis()->GetMin(), -5) << "both X axes move";
        EXPECT_DOUBLE_EQ(axes->GetLeftYAxis()->GetMin(), 0) << "Y stays";
    }
}

TEST_F(ThematicPolygonMapTest, AGroupFrameIsComputedOnceFromTheMastersBaseMap)
{
    ThematicPaneTransFormAndDFPRect record{};
    auto reset = [&] {
        delete record.axisClone;
        record = ThematicPaneTransFormAndDFPRect{};
        record.xMin = record.xMax = record.yMin = record.yMax = -1;
    };
    reset();
    viewer->chart.borderX = 0.05;
    viewer->chart.borderY = 0.1;
    // Borders removed (the default): offsets 0; the record owns a clone of all four axes.
    viewer->CalculateExtremalsFor_bxThematicPolygonChart(&record);
    EXPECT_NE(record.xMin + record.xMax + record.yMin + record.yMax, -4);
    EXPECT_LE(record.xMin, 0);
    EXPECT_GE(record.xMax, 10);
    EXPECT_EQ(record.xRangeOffset, 0);
    EXPECT_EQ(record.yRangeOffset, 0);
    ASSERT_EQ(record.ownsAxisClone, 1);
    ASSERT_NE(record.axisClone, nullptr);
    EXPECT_TRUE(record.axisClone->HasAllFourItems());
    EXPECT_EQ(record.axisProperty, record.axisClone) << "the shared axis builder reads the clone";
    // Computed: a second request changes nothing.
    AxisProperty* clone = record.axisClone;
    record.xMin = 123;
    viewer->CalculateExtremalsFor_bxThematicPolygonChart(&record);
    EXPECT_EQ(record.xMin, 123);
    EXPECT_EQ(record.axisClone, clone);
    // With borders the record carries the viewer's offsets; a sum of exactly -4 counts as
    // not computed, and the record's first clone is not leaked.
    Show(1, 1, {1, 0, 0, 0});
    record.xMin = -3, record.xMax = -1, record.yMin = -1, record.yMax = 1;
    viewer->CalculateExtremalsFor_bxThematicPolygonChart(&record);
    EXPECT_DOUBLE_EQ(record.xRangeOffset, 0.05);
    EXPECT_DOUBLE_EQ(record.yRangeOffset, 0.1);
    EXPECT_NE(record.xMin, -3);
    // No X pick: not computed.
    reset();
    SetVariablePicks(viewer, -1, kIdColumn, kValueColumn);
    viewer->CalculateExtremalsFor_bxThematicPolygonChart(&record);
    EXPECT_EQ(record.xMin + record.xMax + record.yMin + record.yMax, -4);
    EXPECT_EQ(record.axisClone, nullptr);
    reset();
}

TEST_F(ThematicPolygonMapTest, AScatterInTheMapsGroupDrawsInTheMapsFrame)
{
    // Where the map alone puts the corners (2, 2) and (4, 0) of A_2.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    int h22 = 0, v22 = 0, h40 = 0, v40 = 0;
    Pixel(2, 2, &h22, &v22);
    Pixel(4, 0, &h40, &v40);
    const longRect mapPane = viewer->chart.frame;
    // A scatter of A_2's own nodes (0..4 across, 0..2 up) laid over the map's pane.
    ASSERT_EQ(AddChart(viewer, 24, "sites"), 1);
    ASSERT_EQ(SetSelectionLists(viewer, {{2}, {3}}), 1);
    SetVariablePicks(viewer, 2, 3);
    viewer->chart.frame = mapPane;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_NE(viewer->drawing.currentAxis, nullptr);
    EXPECT_LT(viewer->drawing.currentAxis->GetLeftYAxis()->GetMax(), 10) << "alone: its own ranges";
    ASSERT_EQ(JoinChartsThematically(viewer, {0, 1}), 1);
    ASSERT_EQ(viewer->IsThisChartAThematicMaster(0), 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("thematic-group-scatter.png").c_str());
    // The scatter, drawn last, took the group's axes, and its points land on the map's
    // corners; with "Remove Plot Borders" on at the master the members add no margin.
    AxisProperty* axes = viewer->drawing.currentAxis;
    ASSERT_NE(axes, nullptr);
    EXPECT_LE(axes->GetLeftYAxis()->GetMin(), 0);
    EXPECT_GE(axes->GetLeftYAxis()->GetMax(), 10);
    EXPECT_EQ(viewer->ThematicMarginFractionX, 0);
    EXPECT_EQ(viewer->ThematicMarginFractionY, 0);
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 4u);   // (2, 0), (4, 0), (4, 2), (2, 2) in row order
    EXPECT_NEAR(hits[3].h, h22, 1);
    EXPECT_NEAR(hits[3].v, v22, 1);
    EXPECT_NEAR(hits[1].h, h40, 1);
    EXPECT_NEAR(hits[1].v, v40, 1);
}

// ---- the map

TEST_F(ThematicPolygonMapTest, CountsShadeThePolygonsFromThePalette)
{
    Show(5);   // counts
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("thematic-polygon-counts.png");
    const RGBColor* palette = viewer->chart.zMapColours;
    // The palette entry a pixel shows, within a step of rounding per channel.
    auto is = [&](uint32_t p, int c) {
        const int r = p >> 16 & 255, g = p >> 8 & 255, b = p & 255;
        return std::abs(r - palette[c].red / 257) <= 1 && std::abs(g - palette[c].green / 257) <= 1 &&
               std::abs(b - palette[c].blue / 257) <= 1;
    };
    // Counts 3 (both A, the maximum), 1 (Norway twice and Inner) and 0 elsewhere.
    EXPECT_TRUE(is(Colour(1, 1), 255)) << std::hex << Colour(1, 1);
    EXPECT_TRUE(is(Colour(3, 1), 255));
    EXPECT_TRUE(is(Colour(2, 5), 85)) << std::hex << Colour(2, 5);
    EXPECT_TRUE(is(Colour(2, 8.5), 85)) << "the empty node joins its neighbours";
    EXPECT_TRUE(is(Colour(7.5, 7), 85));
    EXPECT_TRUE(is(Colour(6.5, 7), 0)) << "Mid: no rows, the lowest colour";
    EXPECT_TRUE(is(Colour(7.5, 1), 0));
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
}

TEST_F(ThematicPolygonMapTest, TheMeanTakesItsColoursOnALegendRangeOfZeroToHundred)
{
    const RGBColor* palette = viewer->chart.zMapColours;
    auto entryOf = [&](double x, double y) {
        // The nearest entry of the ramp.
        const uint32_t p = Colour(x, y);
        int best = -1, distance = 1 << 30;
        for (int c = 0; c < 256; ++c) {
            const int d = std::abs(int(p >> 16 & 255) - palette[c].red / 257) + std::abs(int(p >> 8 & 255) - palette[c].green / 257) +
                          std::abs(int(p & 255) - palette[c].blue / 257);
            if (d < distance) best = c, distance = d;
        }
        return distance <= 3 ? best : -1;
    };
    // Means: A 2, Norway 15; the rest have no value and are outlined only.
    Show(3, 4);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(entryOf(1, 1), 0);
    EXPECT_EQ(entryOf(2, 5), 255);
    EXPECT_EQ(Colour(7.5, 7), 0xFFFFFFu) << "no value: outline only";
    // A value range of 0 to 100 in the colour legend widens the scale.
    viewer->chart.colorLegend.kind = 3;
    viewer->mirrors.colourLegendExtras.rangeMinimum = 0;
    viewer->mirrors.colourLegendExtras.rangeMaximum = 100;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(entryOf(1, 1), 5);
    EXPECT_EQ(entryOf(2, 5), 38);
}

TEST_F(ThematicPolygonMapTest, APendingClickSelectsTheInnermostPolygonAndItsRows)
{
    Show(5);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    SelectRows({0, 3});
    // A click inside the innermost square: its columns and the row naming it alone.
    Marquee(7.45, 6.95, 7.55, 7.05);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(SelectedColumns(), ColumnsOf({kInner}));
    EXPECT_EQ(SelectedRows(), (std::set<long>{7}));
    EXPECT_EQ(viewer->mosaic.selectionRect.left, -1) << "the region is consumed";
    Snapshot("thematic-polygon-click.png");
    // Shift extends: a click on A_2 selects both A polygons' rows and A_2's own columns.
    Marquee(2.9, 0.9, 3.1, 1.1, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(SelectedColumns(), ColumnsOf({kInner, kA2}));
    EXPECT_EQ(SelectedRows(), (std::set<long>{0, 1, 2, 7}));
    // Option toggles every untouched polygon's columns and takes the touched rows away.
    SelectColumnsOf({kInner});
    Marquee(7.45, 6.95, 7.55, 7.05, 0, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    std::set<long> toggled;
    for (long p = 0; p < kBaseMapPolygons; ++p)
        if (p != kInner) toggled.insert({2 * p, 2 * p + 1});
    EXPECT_EQ(SelectedColumns(), toggled) << "Inner's own columns toggled off, every other on";
    EXPECT_EQ(SelectedRows(), (std::set<long>{})) << "Inner's row taken away, the others cleared";
    // Option with shift toggles Inner alone: the untouched polygons keep their columns.
    SelectColumnsOf({kOuter, kA1});
    Marquee(7.45, 6.95, 7.55, 7.05, 1, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    std::set<long> kept = ColumnsOf({kOuter, kA1, kInner});
    EXPECT_EQ(SelectedColumns(), kept);
}

TEST_F(ThematicPolygonMapTest, APrintLeavesThePendingRegionAndTheSelectionsAlone)
{
    Show(5);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    SelectRows({5});
    SelectColumnsOf({kTriangle});
    Marquee(7.45, 6.95, 7.55, 7.05);
    const longRect pending = viewer->mosaic.selectionRect;
    Rect b{};
    GetPortBounds(viewer->GetBaseWindowPort(), &b);
    const std::string pdf = ReviewPicturePath("thematic-polygon-pending.pdf");
    ASSERT_EQ(RunThePrintPassIntoPDF(viewer, pdf.c_str(), b.right, b.bottom), 1);
    EXPECT_EQ(viewer->mosaic.selectionRect.left, pending.left);
    EXPECT_EQ(SelectedRows(), (std::set<long>{5}));
    EXPECT_EQ(SelectedColumns(), ColumnsOf({kTriangle}));
    // The next screen drawing applies it.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(SelectedColumns(), ColumnsOf({kInner}));
}

TEST_F(ThematicPolygonMapTest, TheModifierKeysChooseThePassesByKind)
{
    // Command alone: the polygon pass only; command with option: the point pass only (kind
    // 5); kind 8 always runs the polygon pass; the outlines never touch rows.
    struct Case {
        int position, option, command;
        bool columns, rows;
    } cases[] = {
        {7, 0, 0, true, true},  {7, 0, 1, true, false}, {7, 1, 1, false, true},
        {3, 1, 1, true, true},  {3, 0, 1, true, false}, {1, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        Show(c.position);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        SelectRows({5});
        SelectColumnsOf({kTriangle});
        Marquee(0.9, 0.9, 1.1, 1.1, 0, c.option, c.command);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const std::set<long> rowsNow = SelectedRows(), columnsNow = SelectedColumns();
        // Option toggles A_1, else selects it; untouched columns toggle or clear.
        EXPECT_EQ(columnsNow != ColumnsOf({kTriangle}), c.columns) << c.position << c.option << c.command;
        EXPECT_EQ(rowsNow != std::set<long>{5}, c.rows) << c.position << c.option << c.command;
    }
}

TEST_F(ThematicPolygonMapTest, TheStoreRequestQueuesTheSelectedPolygonsOnce)
{
    Show(5);
    SelectColumnsOf({kA1, kInner});
    viewer->actionRequests.thematicPolygonWorksheet = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->actionRequests.thematicPolygonWorksheet, 0);
    ASSERT_NE(viewer->requests.pendingWorksheets, nullptr);
    ASSERT_EQ(viewer->requests.pendingWorksheets->Howmany(), 1);
    EXPECT_EQ(viewer->requests.pendingWorksheetChartType, bxThematicPolygonChart);
    EXPECT_STREQ(viewer->requests.thematicValueLabel, "Frequency (Counts)");
    auto* list = static_cast<VoidPointerStack*>(viewer->requests.pendingWorksheets->GetItem(0));
    ASSERT_EQ(list->Howmany(), 2);
    auto* a = static_cast<PolygonResultRecord*>(list->GetItem(0));
    auto* inner = static_cast<PolygonResultRecord*>(list->GetItem(1));
    EXPECT_STREQ(a->name, "A");
    EXPECT_EQ(a->value, 3);
    EXPECT_DOUBLE_EQ(a->x, 1);
    EXPECT_DOUBLE_EQ(a->y, 1);
    EXPECT_STREQ(inner->name, "Inner");
    EXPECT_EQ(inner->value, 1);
    // The idle step's worksheet: a row per record, the value under the map's title.
    std::unique_ptr<BXTableWindow> w(viewer->CreateThePendingWorksheetForThematicPolygons());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(std::string(w->GetPointerToWindowTitle()).rfind("Results for Selected Polygons", 0), 0u);
    BXVirtualDataBase* sheet = w->GetVirtualDataBase();
    ASSERT_EQ(sheet->GetTheNumberOfVariables(), 3);
    EXPECT_STREQ(sheet->GetPointerToVariableName(2), "Frequency (Counts)");
    EXPECT_STREQ(sheet->GetPointerToObjectName(1), "Inner");
    EXPECT_EQ(sheet->GetValue(0L, 2L), 3);
    w.reset();
    // The print leaves a request alone; the outlines store no value.
    viewer->EmptyThePendingWorksheetQueue();
    Show(1);
    viewer->actionRequests.thematicPolygonWorksheet = 1;
    Rect b{};
    GetPortBounds(viewer->GetBaseWindowPort(), &b);
    const std::string pdf = ReviewPicturePath("thematic-polygon-store.pdf");
    ASSERT_EQ(RunThePrintPassIntoPDF(viewer, pdf.c_str(), b.right, b.bottom), 1);
    EXPECT_EQ(viewer->actionRequests.thematicPolygonWorksheet, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_STREQ(viewer->requests.thematicValueLabel, "No Value");
    list = static_cast<VoidPointerStack*>(viewer->requests.pendingWorksheets->GetItem(0));
    ASSERT_EQ(list->Howmany(), 2);
    EXPECT_EQ(static_cast<PolygonResultRecord*>(list->GetItem(0))->value, kUnsetValue);
    viewer->EmptyThePendingWorksheetQueue();
}

TEST_F(ThematicPolygonMapTest, RowsShowingTheirNamesLabelTheirPolygonsAndFillTheHitList)
{
    Show(5);
    // Without a row showing its name the hit list of the last drawing stays.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(ScreenHitList(viewer).empty());
    // The first A row and the Inner row show their names: a hit at each polygon of A (both
    // take the first A row) and at Inner, at the representative points, with the rows. A
    // polygon whose first row hides its name gets no label.
    SetNameToBeDrawnFlag(View()->GetObject(0));
    SetNameToBeDrawnFlag(View()->GetObject(7));
    // Only columns that permit labels get them: A_1, A_2 and Inner, not Norway.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(ScreenHitList(viewer).empty());
    for (long p : {kA1, kA2, kInner}) View()->GetVariableDescriptionForTableWindow(2 * p)->SetVariablePermitLabel(1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("thematic-polygon-labels.png");
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 3u);
    int h = 0, v = 0;
    Pixel(1, 1, &h, &v);
    EXPECT_NEAR(hits[0].h, h, 1);
    EXPECT_NEAR(hits[0].v, v, 1);
    EXPECT_EQ(hits[0].objectIndex, 0) << "A's first row in row order";
    EXPECT_EQ(hits[2].objectIndex, 7);
    EXPECT_EQ(hits[2].data, View()->GetObject(7));
    // The print keeps the screen's hits.
    const SeriesPrintAgreement a = DrawTheChartOnScreenAndInPrint(viewer, "thematic-polygon-labels");
    EXPECT_TRUE(a.hitListKept);
}

TEST_F(ThematicPolygonMapTest, EveryKindDrawsAndThePrintAgreesWithTheScreen)
{
    viewer->chart.legendOn = 1;
    SelectColumnsOf({kMid});
    for (int position : {1, 3, 5, 6, 7, 8, 10, 11, 13, 14}) {
        Show(position, 4);
        const std::string name = "thematic-polygon-show-" + std::to_string(position);
        const SeriesPrintAgreement a = DrawTheChartOnScreenAndInPrint(viewer, name.c_str());
        Snapshot((name + ".png").c_str());
        EXPECT_TRUE(a.hitListKept) << position;
        EXPECT_GT(a.inked, 100) << position;
        EXPECT_LT(a.differing, a.inked / 10 + 20) << position;
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None) << position;
    }
}

TEST_F(ThematicPolygonMapTest, PaneMessagesForMissingPicksAndColumns)
{
    // Condition 0 (no X pick) names the map's own key; the empty pair alone has arrays
    // without a defined point, whose unset extremes once made a frame from -1.8e306 to
    // 1.8e306: it says there is no valid data (with the key); a print posts nothing.
    const std::string key = "Bx_InsufficientSelections_Thematic Maps (Polygon Thematic Map)";
    struct Case {
        int32_t x;
        std::vector<long> list;
        bool posted;
    } cases[] = {{-1, {0}, true}, {0, {16}, true}, {0, {0, 14}, false}};
    for (const Case& c : cases) {
        ASSERT_EQ(SetSelectionLists(viewer, {c.list}), 1);
        SetVariablePicks(viewer, c.x, kIdColumn, kValueColumn);
        std::vector<std::string> keys;
        ASSERT_NO_FATAL_FAILURE(RunTheScreenPassForItsKeys(&keys));
        EXPECT_EQ(HasKey(keys, key), c.posted)
            << c.x << " " << c.list.size() << " " << (keys.empty() ? "" : keys.back());
        viewer->paneMessages.pending.clear();
        Rect b{};
        GetPortBounds(viewer->GetBaseWindowPort(), &b);
        const std::string pdf = ReviewPicturePath("thematic-polygon-pane.pdf");
        ASSERT_EQ(RunThePrintPassIntoPDF(viewer, pdf.c_str(), b.right, b.bottom), 1);
        EXPECT_TRUE(viewer->paneMessages.pending.empty());
    }
}

TEST_F(ThematicPolygonMapTest, AMeasureWithoutUsableVariablesSaysWhyOnlyOutlinesShow)
{
    // Positions: 1 outlines, 3 values by a statistic, 5 counts, 11 colours of the first row.
    struct Case {
        int position;
        long id, value;
        PostedPane pane;
    } cases[] = {
        {5, kValueColumn, kValueColumn, PostedPane::NoValidData},   // a numeric ID names no polygon
        {11, kValueColumn, kValueColumn, PostedPane::NoValidData},
        {3, kIdColumn, kIdColumn, PostedPane::NoValidData},         // a text value has no statistic
        {5, -1, kValueColumn, PostedPane::InsufficientSelections},
        {3, kIdColumn, -1, PostedPane::InsufficientSelections},
        {1, -1, -1, PostedPane::None},                                // outlines need neither
        {5, kIdColumn, -1, PostedPane::None},                         // counts need no value
        {3, kIdColumn, kValueColumn, PostedPane::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "position " << c.position << " id " << c.id << " value " << c.value);
        viewer->paneMessages.pending.clear();
        SetVariablePicks(viewer, 0, static_cast<int32_t>(c.id), static_cast<int32_t>(c.value));
        Show(c.position);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(PostedPaneCondition(viewer), c.pane);
    }
    // Usable variables, but no row names the one polygon drawn: no mean to show. Its
    // count of 0 is still a measure.
    ASSERT_EQ(SetSelectionLists(viewer, {{2 * kMid}}), 1);
    for (const auto& [position, pane] : {std::pair{3, PostedPane::NoValidData}, std::pair{5, PostedPane::None}}) {
        SCOPED_TRACE(position);
        viewer->paneMessages.pending.clear();
        Show(position, 4);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(PostedPaneCondition(viewer), pane);
    }
}

}  // namespace

// Outlines on the ranges' four edges show whole: the map drawn without borders puts the
// polygons' extreme sides on the plot's clip, whose bottom row and right column are the
// Y minimum's and the X maximum's pixels (A_1's base on y = 0, Outer's right side on x = 10).
TEST_F(ThematicPolygonMapTest, OutlinesOnTheRangesEdgesAreDrawnWhole)
{
    viewer->chart.controlColour = RGBColor{0, 50000, 0};
    viewer->chart.frameLineThickness = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("thematic-polygon-edges.png");
    const struct {
        double x, y;
        const char* edge;
    } sides[] = {{1, 0, "bottom"}, {10, 7, "right"}, {0, 1, "left"}, {7, 10, "top"}};
    for (const auto& s : sides) {
        const uint32_t p = Colour(s.x, s.y);
        const int red = p >> 16 & 255, green = p >> 8 & 255, blue = p & 255;
        EXPECT_TRUE(green > red + 60 && green > blue + 60)
            << s.edge << " edge at " << s.x << ", " << s.y << ": " << std::hex << p;
    }
}
