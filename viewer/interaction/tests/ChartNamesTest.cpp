// Chart names from the chart-type grid, and the per-chart-type capability tables.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/collections/PointerList.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using ChartNamesTest = HeadlessViewerLayersTest;

TEST_F(ChartNamesTest, GridPositionsOfChartTypes)
{
    long column = 0, row = 0;
    EXPECT_EQ(viewer->GetCoordinatesForDiaID(bxBarLineCombinationCat_X_Value_Y_Cat_ID, &column, &row), 1);
    EXPECT_EQ(column, 2);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(viewer->GetCoordinatesForDiaID(bxBinaryScatterID, &column, &row), 1);
    EXPECT_EQ(column, 0);
    EXPECT_EQ(row, 0);
    // A chart type without a grid cell gives 0 and sets both outputs to -1, so the position found
    // by the call before does not linger.
    for (long none : {-1L, 255L, 20L}) {
        EXPECT_EQ(viewer->GetCoordinatesForDiaID(none, &column, &row), 0) << none;
        EXPECT_EQ(column, -1);
        EXPECT_EQ(row, -1);
    }
}

TEST_F(ChartNamesTest, SelectionListsAreCopiesOfTheSelectedCellsMemory)
{
    // The 7 is a marker: the call must overwrite it with 0 even when it returns no list.
    long size = 7;
    SetChartTypeByID(viewer, kChartTypeNone);
    EXPECT_EQ(viewer->GetViewerToolsSelectionList(0, &size), nullptr);
    EXPECT_EQ(size, 0);

    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    ASSERT_EQ(SetSelectionLists(viewer, {{2, 0, 1}, {}, {5}}), 1);
    long* first = viewer->GetViewerToolsSelectionList(0, &size);
    ASSERT_NE(first, nullptr);
    // The items come back in the order they were picked, 2, 0, 1, and are not sorted.
    EXPECT_EQ(std::vector<long>(first, first + size), (std::vector<long>{2, 0, 1}));
    first[0] = 99; // the caller's copy, not the memory
    delete[] first;
    long* again = viewer->GetViewerToolsSelectionList(0, &size);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again[0], 2);
    delete[] again;
    // Box 1 was given an empty list, while 8 and -1 were never filled. All three answer null with
    // size 0, so a caller cannot tell an empty box from a wrong number.
    for (int empty : {1, 8, -1}) {
        size = 7;
        EXPECT_EQ(viewer->GetViewerToolsSelectionList(empty, &size), nullptr) << empty;
        EXPECT_EQ(size, 0);
    }
}

TEST_F(ChartNamesTest, NamesComeFromTheMenusOrTheBuiltInShortNames)
{
    char name[128];
    // These ids have no chart, yet the buffer is still filled, with a text fit for display; only
    // the icon lookup answers null.
    for (int empty : {-1, 255, 20}) {
        viewer->FillInNameOfChart(empty, name);
        EXPECT_STREQ(name, "Empty Pane") << empty;
        EXPECT_EQ(viewer->GetIconRefInMenuItem(empty), nullptr);
    }
    // The names are the items of the menus under the chart-type buttons, the chart types
    // that no built-in short name covers too.
    for (const auto& [type, expected] : std::vector<std::pair<int, std::string>>{
             {24, "X-Y Binary Scatter"}, {bxPolarScatterSeriesDiagram, "Polar Scatter Series"},
             {bxPolarStackedAreaDiagram, "Polar Stacked Area / Petals"}, {105, "Double Y Combination Column-Line"}}) {
        viewer->FillInNameOfChart(type, name);
        EXPECT_EQ(std::string(name), expected) << type;
    }
    EXPECT_EQ(ViewerInteraction::BuiltInShortNameOfChart(51), std::string("Kaplan Meyer Survival"));
    // Unlike FillInNameOfChart, which writes "Empty Pane" for 20, the built-in table answers null,
    // so its callers must check before using the name.
    EXPECT_EQ(ViewerInteraction::BuiltInShortNameOfChart(20), nullptr);
}

// The functions asked here are static, so the test needs no viewer and no fixture.
TEST(ChartCapabilitiesTest, ThreeDimensionalScenesAndTransparencies)
{
    for (int t : {5, 6, 10, 18, 43}) EXPECT_EQ(ViewerInteraction::AreYouAThreeDContextWhichNeeds3DFillOpaqueness(t), 1);
    for (int t : {0, 24, 255}) EXPECT_EQ(ViewerInteraction::AreYouAThreeDContextWhichNeeds3DFillOpaqueness(t), 0);
    struct Case {
        int type;
        int fill, line, axis, marker;
    };
    // Each row is the chart type, then fill, line, axis and marker: type 5 takes transparency for
    // fill and marker only. Type 255 can do nothing, whereas 300 and -1, also no charts of the
    // table, get a yes for all four.
    const Case cases[] = {
        {4, 0, 1, 1, 1},   {141, 0, 1, 1, 1}, {5, 1, 0, 0, 1},   {43, 1, 0, 0, 0},  {121, 1, 1, 0, 0},
        {145, 1, 1, 1, 0}, {255, 0, 0, 0, 0}, {24, 1, 1, 1, 1},  {300, 1, 1, 1, 1}, {-1, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        // The outputs start at -1, which no row expects, so an output the function fails to write
        // shows up as an error.
        int f = -1, l = -1, a = -1, m = -1;
        ViewerInteraction::CanYouHandleFillOrLineOrAxisOrMarkerTransparency(c.type, &f, &l, &a, &m);
        EXPECT_EQ(f, c.fill) << c.type;
        EXPECT_EQ(l, c.line) << c.type;
        EXPECT_EQ(a, c.axis) << c.type;
        EXPECT_EQ(m, c.marker) << c.type;
    }
}

TEST_F(ChartNamesTest, DataPointRelevancesFollowTheChartTypeAndItsPaletteSettings)
{
    // The four answers are joined in argument order, so "0011" means that only the third and
    // fourth are relevant. An output left unwritten would put "-1" into the text and break the
    // comparison.
    auto flags = [&](int type) {
        int r[4] = {-1, -1, -1, -1};
        viewer->GiveMeYourDataPointSelectionAndLabelRelevances(type, &r[0], &r[1], &r[2], &r[3]);
        return std::to_string(r[0]) + std::to_string(r[1]) + std::to_string(r[2]) + std::to_string(r[3]);
    };
    EXPECT_EQ(flags(24), "1111");
    EXPECT_EQ(flags(2), "0000");
    EXPECT_EQ(flags(255), "0000");
    EXPECT_EQ(flags(14), "0011");
    EXPECT_EQ(flags(21), "0010");
    SetPaletteValues(viewer, {}, {0}, {4, 0, 0, 0});
    EXPECT_EQ(flags(8), "1111");   // a bar chart whose first pop-up is 4
    SetPaletteValues(viewer, {}, {0}, {1, 2, 0, 0});
    EXPECT_EQ(flags(9), "1000");
    // These settings stay in force to the end of the test, so types 32 and 104 are asked with the
    // same palette values as type 13.
    SetPaletteValues(viewer, {}, {1}, {1, 1, 1, 3});
    EXPECT_EQ(flags(13), "1010");
    EXPECT_EQ(flags(32), "1000");
    EXPECT_EQ(flags(104), "1010");
}

} // namespace

namespace {

using ObjectsFromFileTest = HeadlessViewerLayersTest;

TEST_F(ObjectsFromFileTest, AnOlderFilesObjectsReplaceThePagesList)
{
    auto* objects = new VoidPointerStack;
    auto* anchor = new BXOtherPlotObjects(viewer);
    // The anchor gets its state before the list is installed, because the installation treats it
    // differently from the text object: afterwards the anchor no longer reports changes and the
    // text does.
    anchor->SetState(kPageObjectChartAnchor);
    auto* text = new BXOtherPlotObjects(viewer);
    objects->Push(anchor);
    objects->Push(text);
    viewer->InstallPlotableObjectsFromWhichHasComeInFromFile(objects);
    // The viewer takes over this very list and not a copy, so the test does not delete it or the
    // objects in it.
    EXPECT_EQ(viewer->pages.objects, objects);
    EXPECT_EQ(anchor->IsSelected(), 0);
    EXPECT_EQ(anchor->ReportsChanges(), 0);
    EXPECT_EQ(text->ReportsChanges(), 1);
}

TEST_F(ObjectsFromFileTest, NewChartsStartWithTheViewersBorders)
{
    double h = 0, v = 0;
    viewer->FillInLiveChartBorders(&h, &v);
    // The borders are stored as fractions and handed out as percentages: a stored 0.15 would be
    // filled in as 15.
    EXPECT_DOUBLE_EQ(h, viewer->chart.borderX * 100);
    EXPECT_DOUBLE_EQ(v, viewer->chart.borderY * 100);
}

} // namespace
