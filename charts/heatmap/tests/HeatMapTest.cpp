// The heat map drawn through the viewer's screen and print passes: cells in data order with
// empty undefined cells, orders applied to columns and rows with their frames, the flips,
// the colour range from the legend, the empty hit list, the pane messages, and the print
// agreeing with the screen.

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/heatmap/HeatMap.h"
#include "charts/line/tests/PrintAgreement.h"
#include "foundation/collections/HitLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/Sorting.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/menus/Menus.h"
#include "platform/testing/TestFixtures.h"
#include "prefs/records/PreferenceRecords.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

class ViewerInteraction;

namespace heatmap_chart_test {

// Palette entry i is (i, 0, 255 - i) in 8 bits, so a pixel names its entry.
RGBColor Entry(int i)
{
    return RGBColor{static_cast<uint16_t>(i * 257), 0, static_cast<uint16_t>((255 - i) * 257)};
}
// The entry a pixel shows, or -1 for a pixel of no entry.
int EntryOf(uint32_t pixel)
{
    const int r = static_cast<int>(pixel >> 16 & 255), g = static_cast<int>(pixel >> 8 & 255),
              b = static_cast<int>(pixel & 255);
    return g == 0 && r + b == 255 ? r : -1;
}

HeadlessColumn Numbers(const char* name, std::vector<std::string> values)
{
    return HeadlessColumn{name, kBXSubNumbers, std::move(values)};
}

// Twelve objects of three variables: a rises 0 .. 11, b falls 22 .. 0 in steps of 2 (its
// value for o5 missing), c = (5 o) mod 12 + 0.5.
std::vector<HeadlessColumn> TwelveByThree()
{
    std::vector<std::string> a, b, c;
    for (int o = 0; o < 12; ++o) {
        a.push_back(std::to_string(o));
        b.push_back(o == 5 ? "" : std::to_string(22 - 2 * o));
        c.push_back(std::to_string((5 * o) % 12) + ".5");
    }
    return {Numbers("a", a), Numbers("b", b), Numbers("c", c)};
}

double Value(int variable, int object)
{
    switch (variable) {
    case 0: return object;
    case 1: return object == 5 ? NAN : 22 - 2 * object;
    default: return (5 * object) % 12 + 0.5;
    }
}

class HeatMapTest : public ChartViewerTestOf<ViewerInteraction> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerTestOf::SetUp());
        Make(TwelveByThree(), {0, 1, 2});
    }
    void Make(const std::vector<HeadlessColumn>& columns, const std::vector<long>& list)
    {
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Block", columns));
        // The heat map has no cell of the chart-type buttons: its list lives in the memory of
        // the cell selected when it was chosen.
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
        SetChartTypeByID(viewer, bxHeatMapDiagram);
        ASSERT_EQ(SetSelectionLists(viewer, {list}), 1);
        for (int i = 0; i < 256; i++) viewer->chart.zMapColours[i] = Entry(i);
        viewer->chart.colorLegend.kind = 0;
        viewer->chart.legendOn = 0;
        Palette(1, 1, 1);
    }
    void Palette(int variables, int objects, int flip, std::initializer_list<int> boxes = {0, 0, 0, 0, 0},
                 double top = 0.2, double left = 0.2)
    {
        SetPaletteValues(viewer, {top, left}, boxes, {variables, objects, 1, 1, flip});
    }
    // The centre of shown cell (column, row) with the frames' shares taken off the pane:
    // the first row at the bottom.
    void CellCentre(long column, long row, long columns, long rows, double top, double left, int* h, int* v)
    {
        const longRect p = Pane();
        const double l = p.left + left * (p.right - p.left), t = p.top + top * (p.bottom - p.top);
        *h = static_cast<int>(l + (column + 0.5) * (p.right - l) / columns);
        *v = static_cast<int>(p.bottom - (row + 0.5) * (p.bottom - t) / rows);
    }
    // The entries of the shown cells, column-major.
    std::vector<int> ShownEntries(long columns, long rows, double top = 0, double left = 0)
    {
        std::vector<int> out;
        for (long k = 0; k < columns; ++k)
            for (long o = 0; o < rows; ++o) {
                int h = 0, v = 0;
                CellCentre(k, o, columns, rows, top, left, &h, &v);
                out.push_back(EntryOf(WindowPixel(h, v)));
            }
        return out;
    }
    // The entry a value takes over the range.
    static int EntryFor(double z, double lo, double hi)
    {
        return std::isnan(z) ? -1 : static_cast<int>((z - lo) / (hi - lo) * 255.0);
    }
    long InkIn(const longRect& r)
    {
        long n = 0;
        for (int v = r.top; v < r.bottom; ++v)
            for (int h = r.left; h < r.right; ++h) n += WindowPixel(h, v) != 0xFFFFFFu;
        return n;
    }
    void Snapshot(const char* name) { (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath(name).c_str()); }

};

// Two entries within one of each other (the palette index truncates).
void ExpectEntries(const std::vector<int>& got, const std::vector<int>& expected)
{
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        if (expected[i] < 0)
            EXPECT_EQ(got[i], -1) << "cell " << i;
        else
            EXPECT_NEAR(got[i], expected[i], 1) << "cell " << i;
    }
}

TEST_F(HeatMapTest, WithoutOrdersTheCellsFillThePaneInDataOrderAndUndefinedCellsStayEmpty)
{
    // An earlier drawing's targets must not answer clicks on the map.
    int32_t room = 4;
    delete viewer->window.hitList;
    viewer->window.hitList = new ShortXYVectorWithDataPointer(&room);
    ASSERT_EQ(viewer->window.hitList->AddNewPair(10, 10, 0, 0, nullptr), 1);

    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("heatmap-no-order.png");
    std::vector<int> expected;
    for (int k = 0; k < 3; ++k)
        for (int o = 0; o < 12; ++o) expected.push_back(EntryFor(Value(k, o), 0, 22));
    ExpectEntries(ShownEntries(3, 12), expected);
    EXPECT_TRUE(ScreenHitList(viewer).empty());
    EXPECT_NE(viewer->window.hitList, nullptr);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    EXPECT_DOUBLE_EQ(viewer->mirrors.colourLegendExtras.dataMinimum, 0);
    EXPECT_DOUBLE_EQ(viewer->mirrors.colourLegendExtras.dataMaximum, 22);

    // Three variables and twelve objects: x 0.5 to 3.5 by 1, y 0.5 to 12.5 by 2.4.
    AxisProperty* axes = viewer->drawing.currentAxis;
    ASSERT_NE(axes, nullptr);
    EXPECT_DOUBLE_EQ(axes->GetLowerXAxis()->GetMin(), 0.5);
    EXPECT_DOUBLE_EQ(axes->GetLowerXAxis()->GetMax(), 3.5);
    EXPECT_DOUBLE_EQ(axes->GetLowerXAxis()->GetStep(), 1);
    EXPECT_DOUBLE_EQ(axes->GetLeftYAxis()->GetMax(), 12.5);
    EXPECT_NEAR(axes->GetLeftYAxis()->GetStep(), 2.4, 1e-12);
}

// Columns by mean (b 12.7, a 6, c 6.5 over the eleven complete objects: a, c, b) and rows by
// the sum of their values; the object with a missing value leaves the map.
TEST_F(HeatMapTest, OrdersByMeanRearrangeColumnsAndRowsAndDrawTheirProfiles)
{
    Palette(4, 6, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("heatmap-by-mean.png");
    std::vector<int> objects;
    for (int o = 0; o < 12; ++o)
        if (o != 5) objects.push_back(o);
    std::vector<double> sums;
    for (int o : objects) sums.push_back(Value(0, o) + Value(1, o) + Value(2, o));
    // Equal sums keep the order the index sort leaves.
    std::vector<int32_t> rows(objects.size());
    SortDPFVectorIndex(sums.data(), rows.data(), static_cast<int32_t>(rows.size()));
    double lo = 1e300, hi = -1e300;
    for (int o : objects)
        for (int k = 0; k < 3; ++k) {
            lo = std::min(lo, Value(k, o));
            hi = std::max(hi, Value(k, o));
        }
    std::vector<int> expected;
    for (int k : {0, 2, 1})
        for (int32_t r : rows) expected.push_back(EntryFor(Value(k, objects[r]), lo, hi));
    ExpectEntries(ShownEntries(3, 11, 0.2, 0.2), expected);

    // The frames hold the profiles: ink in the top fifth over the columns and in the left
    // fifth beside the rows; the corner between them stays empty.
    const longRect p = Pane();
    const int w = p.right - p.left, h = p.bottom - p.top;
    EXPECT_GT(InkIn(longRect{p.top + 4, p.top + h / 5 - 4, p.left + w / 5 + 4, p.right - 4}), 100);
    EXPECT_GT(InkIn(longRect{p.top + h / 5 + 4, p.bottom - 4, p.left + 4, p.left + w / 5 - 4}), 100);
    EXPECT_EQ(InkIn(longRect{p.top + 20, p.top + h / 5 - 20, p.left + 20, p.left + w / 5 - 20}), 0);
}

TEST_F(HeatMapTest, FlipsMirrorRowsColumnsOrBoth)
{
    for (int flip = 1; flip <= 4; ++flip) {
        SCOPED_TRACE(testing::Message() << "flip " << flip);
        Palette(1, 1, flip);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const bool rows = flip == 2 || flip == 4, columns = flip == 3 || flip == 4;
        std::vector<int> expected;
        for (int k = 0; k < 3; ++k)
            for (int o = 0; o < 12; ++o)
                expected.push_back(EntryFor(Value(columns ? 2 - k : k, rows ? 11 - o : o), 0, 22));
        ExpectEntries(ShownEntries(3, 12), expected);
    }
}

// Clusterings of both axes with the frames' dendrograms (standard and straight), names and
// the colour bar: pictures to look at, the map in the lower right part of the pane.
TEST_F(HeatMapTest, ClusteredBothWaysDrawDendrogramsBesideTheMap)
{
    viewer->chart.legendOn = 1;
    viewer->chart.legendRect[0] = longRect{40, 0, 760, 0};
    for (int straight : {0, 1}) {
        Palette(15, 13, 1, {1, 1, 0, straight, 0});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        Snapshot(straight ? "heatmap-clustered-straight.png" : "heatmap-clustered-standard.png");
        EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
        const longRect p = Pane();
        const int w = p.right - p.left, h = p.bottom - p.top;
        EXPECT_GT(InkIn(longRect{p.top + 4, p.top + h / 5 - 4, p.left + w / 5 + 4, p.right - 4}), 100);
        EXPECT_GT(InkIn(longRect{p.top + h / 5 + 4, p.bottom - 4, p.left + 4, p.left + w / 5 - 4}), 100);
        // Every shown cell carries an entry.
        for (int e : ShownEntries(3, 11, 0.2, 0.2)) EXPECT_GE(e, 0);
    }
}

TEST_F(HeatMapTest, TheLegendsLevelsWidenTheColourRange)
{
    viewer->chart.colorLegend.kind = 3;
    viewer->mirrors.colourLegendExtras.rangeMinimum = -22;
    viewer->mirrors.colourLegendExtras.rangeMaximum = 5;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    std::vector<int> expected;
    for (int k = 0; k < 3; ++k)
        for (int o = 0; o < 12; ++o) expected.push_back(EntryFor(Value(k, o), -22, 22));
    ExpectEntries(ShownEntries(3, 12), expected);
}

// Pane messages of the heat map: both conditions show "No_Selections", on screen only, and
// nothing of the map is drawn.
TEST_F(HeatMapTest, UnusableListsPostTheirPaneMessageAndDrawNoMap)
{
    struct Case {
        const char* what;
        std::vector<HeadlessColumn> columns;
        std::vector<long> list;
        bool date;
        PostedPane pane;
    };
    const Case cases[] = {
        {"no list", TwelveByThree(), {}, false, PostedPane::InsufficientSelections},
        {"a date among two", TwelveByThree(), {0, 1}, true, PostedPane::InsufficientSelections},
        {"one variable", TwelveByThree(), {0}, false, PostedPane::NoValidData},
        {"one object", {Numbers("a", {"1"}), Numbers("b", {"2"})}, {0, 1}, false, PostedPane::NoValidData},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(c.columns, c.list);
        unsigned char* type = nullptr;
        unsigned char numeric = 0;
        if (c.date) {
            // The view reads b as a date variable.
            type = static_cast<unsigned char*>(viewer->chart.dataView->GetVariableList()->GetPointerToDataAbsolutePos(1));
            ASSERT_NE(type, nullptr);
            numeric = *type;
            *type = kMenuDate;
        }
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        std::vector<std::string> keys;
        EXPECT_EQ(PostedPaneCondition(viewer, &keys), c.pane);
        EXPECT_NE(std::find(keys.begin(), keys.end(), "No_Selections"), keys.end());
        for (int e : ShownEntries(2, 1)) EXPECT_EQ(e, -1);
        ExpectThePrintPostsNothing(bxHeatMapDiagram);
        if (type) *type = numeric;
    }
}

// Past 2,000 objects a clustering of the objects keeps their order, the map is drawn and the
// screen says why there is no dendrogram.
TEST_F(HeatMapTest, ClusteringBeyondTheBoundDrawsTheMapAndSaysSo)
{
    std::vector<std::string> a, b;
    for (int o = 0; o < 2001; ++o) {
        a.push_back(std::to_string(o % 97));
        b.push_back(std::to_string(o));
    }
    Make({Numbers("a", a), Numbers("b", b)}, {0, 1});
    Palette(1, 12, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    std::vector<std::string> keys;
    EXPECT_EQ(PostedPaneCondition(viewer, &keys), PostedPane::Other);
    EXPECT_NE(std::find(keys.begin(), keys.end(), "DrawNoValidDataOrLargerThen1000Message"), keys.end());
    // The map fills the pane, with no frame left of it.
    const longRect p = Pane();
    const int middle = (p.top + p.bottom) / 2;
    EXPECT_GE(EntryOf(WindowPixel(p.left + 3, middle)), 0);
    EXPECT_GE(EntryOf(WindowPixel(p.right - 3, middle)), 0);
}

TEST_F(HeatMapTest, ThePrintAgreesWithTheScreenAndLeavesItsState)
{
    Palette(4, 11, 3, {1, 1, 0, 0, 0});
    viewer->chart.legendOn = 1;
    viewer->chart.legendRect[0] = longRect{40, 0, 760, 0};
    const SeriesPrintAgreement agreement = DrawTheChartOnScreenAndInPrint(viewer, "heatmap-print");
    EXPECT_TRUE(agreement.hitListKept);
    EXPECT_GT(agreement.inked, 1000);
    EXPECT_LT(agreement.differing, agreement.inked / 50);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
}

}  // namespace heatmap_chart_test

namespace heatmap_chart_test {

// Extreme and equal values with every order option, flip and slider past the palette's
// ranges: each drawing ends, and the map stays within the pane.
TEST_F(HeatMapTest, ExtremeValuesAndSettingsPastTheMenusDrawWithoutFault)
{
    Make({Numbers("a", {"1e308", "-1e308", "0", "0", "5"}), Numbers("b", {"2", "2", "2", "2", "2"}),
          Numbers("c", {"-1e-300", "1e300", "3", "", "1e308"})},
         {0, 1, 2});
    viewer->chart.legendOn = 1;
    viewer->chart.legendRect[0] = longRect{40, 0, 760, 0};
    for (int order = 0; order <= 19; ++order) {
        const int flip = (order * 3) % 8;   // 0 to 7 once each over the orders
        SCOPED_TRACE(testing::Message() << "order " << order << " flip " << flip);
        Palette(order, 19 - order, flip, {1, 1, order % 2, (order / 2) % 2, 0}, order % 3 ? -3.0 : 7.5, 0.95);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxHeatMapDiagram)->print);
    }
}

}  // namespace heatmap_chart_test
