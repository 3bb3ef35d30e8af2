// Gallery choices carried out at idle time: the chart type switch, the preset option values
// in the palette memory of the chart type's cell, and the texts that must change nothing.

#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "app/application/ApplicationCommands.h"
#include "foundation/collections/PointerList.h"
#include "foundation/records/PaletteRecords.h"
#include "graphics/axes/records/SpiderAxisProperty.h"
#include "viewer/records/ChartTypeTable.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

class ViewerInteraction;

namespace {

class ChartGalleryCommandTest : public HeadlessViewerLayersTest {
protected:
    HeadlessWorksheet* MakeTheSource() override
    {
        return new HeadlessWorksheet("Data", {{"A", kBXSubNumbers, {"1", "2", "3"}},
                                              {"B", kBXSubNumbers, {"3", "4", "5"}},
                                              {"C", kBXSubNumbers, {"5", "6", "7"}}});
    }
    // The choice as the gallery's close-down leaves it, then the viewer's idle time.
    void Choose(int kind, const std::string& text)
    {
        std::memset(viewer->requests.galleryText, 0, sizeof viewer->requests.galleryText);
        std::strncpy(viewer->requests.galleryText, text.c_str(), sizeof viewer->requests.galleryText - 1);
        viewer->requests.galleryCommand = kind;
        viewer->Idle();
    }
    DiagramSlidersEtc* Options(int chartType)
    {
        long column = -1, row = -1;
        if (!viewer->GetCoordinatesForDiaID(chartType, &column, &row)) return nullptr;
        DiagramSpecificParameters* memory = viewer->PaletteMemoryOfCell(column, row);
        return memory ? memory->GetPointerToDiagramSlidersEtc() : nullptr;
    }
    long Charts() { return viewer->pages.chartList ? viewer->HowmanyViewerLiveChartsInSwapSpace() : 1; }
};

} // namespace

TEST_F(ChartGalleryCommandTest, AFullEntrySwitchesTheChartAndStoresItsOptionsAtIdle)
{
    Choose(1, "0 x bxbinaryscatterid  2 -3 4 5 6  1 -3 0 1 1  0.5 1.5 2.5 3.5 4.5  ");
    EXPECT_EQ(viewer->requests.galleryCommand, 0) << "the choice runs once";
    EXPECT_EQ(viewer->chart.chartType, bxBinaryScatterID) << "the name matches without regard to case";
    DiagramSlidersEtc* o = Options(bxBinaryScatterID);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->popUpValues[0], 2);
    EXPECT_EQ(o->popUpValues[1], 0) << "a negative pop-up value is stored as 0";
    EXPECT_EQ(o->popUpValues[4], 6);
    EXPECT_EQ(o->checkBoxValues[0], 1);
    EXPECT_EQ(o->checkBoxValues[1], -3) << "check boxes keep their sign";
    EXPECT_DOUBLE_EQ(o->sliderValues[0], 0.5);
    EXPECT_DOUBLE_EQ(o->sliderValues[4], 4.5);
    EXPECT_EQ(Charts(), 1);
}

TEST_F(ChartGalleryCommandTest, TheSpiderSwitchWithoutOptionsChangesTheChartOnly)
{
    ASSERT_NE(viewer->factory.spider, nullptr);
    viewer->factory.spider->backdrop = 0;
    DiagramSlidersEtc* o = Options(bxSpiderID);
    const DiagramSlidersEtc before = o ? *o : DiagramSlidersEtc{};
    Choose(1, "1 x bxSpiderID");
    EXPECT_EQ(viewer->chart.chartType, bxSpiderID);
    EXPECT_EQ(viewer->factory.spider->backdrop, 1);
    if (o) {
        EXPECT_EQ(std::memcmp(o, &before, sizeof before), 0) << "three fields leave the options alone";
    }
    Choose(1, "0 x bxSpiderID");
    EXPECT_EQ(viewer->factory.spider->backdrop, 0) << "anything but 1 turns the backdrop off";
}

TEST_F(ChartGalleryCommandTest, TextsThatNameNoChartChangeNothing)
{
    ASSERT_NE(SetChartTypeThroughGridCell(viewer, 0, 1), 0);
    const int32_t type = viewer->chart.chartType;
    for (const std::string& text : {std::string("bxSpiderID"), std::string("0 x bxNoSuchChartID 1 2 3"),
                                    std::string("   ")}) {
        for (int kind : {1, 2}) {
            Choose(kind, text);
            EXPECT_EQ(viewer->chart.chartType, type) << text;
            EXPECT_EQ(Charts(), 1) << "kind 2 with an unusable text makes no chart: " << text;
        }
    }
    // A text longer than the pending buffer holds is refused whole, not cut.
    char raw[200];
    std::memset(raw, 'a', sizeof raw);
    std::memcpy(raw, "0 x bxSpiderID ", 15);
    raw[199] = 0;
    viewer->ExecuteChartGalleryCommand(1, raw);
    EXPECT_EQ(viewer->chart.chartType, type);

    // The longest text the buffer holds is taken; one byte more is refused with a log line.
    for (size_t length : {size_t(131), size_t(130)}) {
        SCOPED_TRACE(length);
        std::string text = "1 x bxSpiderID";
        text.resize(length, ' ');   // trailing blanks are no fields
        viewer->ExecuteChartGalleryCommand(1, text.data());
        EXPECT_EQ(viewer->chart.chartType, length == 130 ? 32 : type);
    }
    EXPECT_NE(ReadLog().find("Chart gallery text too long"), std::string::npos);
    std::string tooLong = "1 x bxBinaryScatterID";
    tooLong.resize(131, ' ');
    viewer->ExecuteChartGalleryCommand(2, tooLong.data());
    EXPECT_EQ(Charts(), 1) << "a refused text makes no new chart";
}

TEST_F(ChartGalleryCommandTest, ANewChartTakesTheEntryAndThePreviousOneStaysAsItWas)
{
    ASSERT_NE(SetChartTypeThroughGridCell(viewer, 0, 1), 0);
    const int32_t first = viewer->chart.chartType;
    ASSERT_NE(first, bxSpiderID);
    Choose(2, "1 x bxSpiderID");
    ASSERT_EQ(Charts(), 2);
    // The new chart's view, over the one worksheet, goes into this window: the title it
    // offers is not left for the next window made (a palette opened next took it).
    EXPECT_EQ(TheApplicationCommands()->GetTheWindowTitleForAUserWithOneSourceWithExistingFile(), nullptr);
    EXPECT_EQ(viewer->chart.chartType, bxSpiderID);
    ASSERT_NE(viewer->pages.activeChart, 0);
    TheViewersSwapSpace* previous = viewer->GetPointerToLiveCharsDataBlocktNo(0);
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(previous->chartType, first);
}

// The buttons show the active chart; a drawing of another chart of the page (the page's
// charts are drawn one by one in the loaded slot) reads its variables from its own chart
// type's memory, so the polar chart keeps its radius variables next to a new ternary one.
TEST_F(ChartGalleryCommandTest, AnotherChartOfThePageReadsItsOwnChartTypesVariables)
{
    ASSERT_NE(SetChartTypeThroughGridCell(viewer, 6, 3), 0);
    ASSERT_EQ(viewer->chart.chartType, bxPolarScatterSeriesDiagram);
    ASSERT_EQ(SetSelectionLists(viewer, {{1, 2}, {0}}), 1);
    Choose(2, "0 x bxTernaryScatterID");
    ASSERT_EQ(Charts(), 2);
    ASSERT_EQ(viewer->pages.activeChart, 1);
    EXPECT_EQ(viewer->chart.chartType, bxTernaryScatterID);
    auto list = [&](int box) {
        long n = 0;
        std::unique_ptr<long[]> items(viewer->GetViewerToolsSelectionList(box, &n));
        return items ? std::vector<long>(items.get(), items.get() + n) : std::vector<long>();
    };
    const std::vector<long> ternaryFirst = list(0);

    viewer->ShuffleOutCurrentChartToChartList(1);
    viewer->ShuffleInThisChartFromChartList(0);
    EXPECT_EQ(viewer->chart.chartType, bxPolarScatterSeriesDiagram);
    int item = 0;
    EXPECT_EQ(viewer->GetSelectedPushButton(&item), 6);
    EXPECT_EQ(item, 3);
    EXPECT_EQ(list(0), (std::vector<long>{1, 2}));
    EXPECT_EQ(list(1), (std::vector<long>{0}));
    viewer->ShuffleOutCurrentChartToChartList(0);
    viewer->ShuffleInThisChartFromChartList(1);

    EXPECT_EQ(viewer->GetSelectedPushButton(&item), 0) << "the active chart answers with the buttons again";
    EXPECT_EQ(list(0), ternaryFirst);
}
