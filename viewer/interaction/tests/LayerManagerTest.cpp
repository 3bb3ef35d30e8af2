// The layer manager's rows for a page of charts and drawn objects, the edits it hands
// back (flags, activation, deletion, the option-click on an eye) and its typed values
// (sizes, transparencies, borders) with their ranges.
#include "viewer/core/tests/PageFixture.h"

#include "viewer/records/ChartTypeTable.h"
#include "viewer/records/LiveChartOrOtherProperty.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

class LayerManagerTest : public PageFixture {
protected:
    // Stacking order: chart 0 (pie, 144 x 72 pixels), a text line, chart 1 (X-Y scatter,
    // active and loaded), a filled rectangle 72 x 36 pixels. Sizes read as they print: the
    // page area of 590 x 770 pixels prints 2548 x 3298 printer pixels at 300 an inch, so 144
    // pixels across are 2.07 inches on paper.
    void SetUp() override
    {
        PageFixture::SetUp();
        viewer->chart.chartType = bxSimpleObjectPieID;
        viewer->chart.frame = longRect{0, 72, 0, 144};
        text = Add(kPageObjectTextLine, longRect{200, 212, 10, 60});
        AddChart(24, longRect{100, 200, 100, 300});
        rect = Add(kPageObjectFilledRectangle, longRect{300, 336, 300, 372});
    }
    BXOtherPlotObjects* Add(int kind, longRect frame)
    {
        return AddPageObject(viewer, kind, frame);
    }
    LiveChartOrOtherProperty Row(int addressing, long index, int* filled = nullptr)
    {
        LiveChartOrOtherProperty row;
        const int ok = viewer->FillInLiveChartOrOtherProperty(addressing, index, &row);
        if (filled) *filled = ok;
        return row;
    }
    TheViewersSwapSpace* Stored(long c) { return viewer->GetPointerToLiveCharsDataBlocktNo(c); }
    int Edit(int message, int addressing, long index, const char* text)
    {
        LiveChartOrOtherProperty row;
        row.addressing = addressing;
        row.chartIndex = static_cast<int32_t>(index);
        std::strcpy(row.name, text);
        return viewer->MessageToViewerWindowFromA_PalletteWindow(static_cast<NewLayerManagerMessagesConstants>(message),
                                                                 &row);
    }
    BXOtherPlotObjects* text = nullptr;
    BXOtherPlotObjects* rect = nullptr;
};

TEST_F(LayerManagerTest, RowsDescribeEveryStackedItem)
{
    struct Expected {
        uint8_t kind, active, twoDAxis;
        const char* name;
        const char* width;
        const char* height;
        bool axisAndMarker;   // shown, not "not applicable"
    };
    const Expected rows[] = {
        {0, 0, 1, "", "2.07", "1.03", false},
        {1, 0, 255, "Text Line", "0.72", "0.17", false},
        {0, 1, 1, "", "2.88", "1.43", true},
        {10, 0, 255, "Filled Rectangle", "1.04", "0.51", false},
    };
    for (long k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        int filled = 0;
        const LiveChartOrOtherProperty row = Row(kLayerRowPlottable, k, &filled);
        ASSERT_EQ(filled, 1);
        EXPECT_EQ(row.itemKind, rows[k].kind);
        EXPECT_EQ(row.active, rows[k].active);
        EXPECT_EQ(row.twoDAxis, rows[k].twoDAxis);
        EXPECT_EQ(std::string(row.width), rows[k].width);
        EXPECT_EQ(std::string(row.height), rows[k].height);
        EXPECT_EQ(row.axisTransparency >= 0.0, rows[k].axisAndMarker);
        EXPECT_EQ(row.markerTransparency >= 0.0, rows[k].axisAndMarker);
        EXPECT_EQ(row.imageResolution, -1);
        if (row.itemKind) EXPECT_EQ(std::string(row.name), rows[k].name);
    }
    // A chart row names the chart's type, never the name the user gave it.
    char typeName[128] = {};
    viewer->FillInNameOfChart(13, typeName);
    EXPECT_EQ(std::string(Row(kLayerRowChart, 0).name), typeName);
    EXPECT_EQ(Row(kLayerRowChart, 1).chartIndex, 1);
    int filled = 1;
    Row(kLayerRowPlottable, 4, &filled);
    EXPECT_EQ(filled, 0) << "past the last item";
    Row(kLayerRowChart, 2, &filled);
    EXPECT_EQ(filled, 0) << "past the last chart";
    // Centimetres are written with one decimal.
    viewer->window.gridSettings.unit = kGridUnitCentimetres;
    EXPECT_EQ(std::string(Row(kLayerRowPlottable, 3).width), "2.6");
}

TEST_F(LayerManagerTest, AFillOfEveryRowInOnePassReadsThePageAsRowByRow)
{
    // Chart 0's anchor grouped (no row, yet still counted as chart 0), a deleted line, then
    // an oval: the pass's index must skip and number exactly as the walk of the list does.
    BXOtherPlotObjects* firstAnchor = static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(0));
    ASSERT_EQ(firstAnchor->GetState(), kPageObjectChartAnchor);
    firstAnchor->SetMemberOfAGroup(1);
    Add(kPageObjectLine + kPageObjectUndoablyDeleted, longRect{0, 10, 0, 10});
    Add(kPageObjectOval, longRect{400, 436, 10, 82});
    auto rows = [this] {
        std::vector<std::string> out;
        for (long k = -1; k <= 5; ++k) {
            int filled = 0;
            const LiveChartOrOtherProperty row = Row(kLayerRowPlottable, k, &filled);
            out.push_back(filled ? std::to_string(row.itemKind) + "/" + std::to_string(row.chartIndex) + "/" +
                                       std::to_string(row.active) + "/" + row.width
                                 : "none");
        }
        return out;
    };
    const std::vector<std::string> oneByOne = rows();
    EXPECT_EQ(oneByOne[2], "0/1/1/2.88") << "the second anchor is chart 1";
    EXPECT_EQ(oneByOne[4], "8/0/0/1.04") << "the oval follows the rectangle";
    EXPECT_EQ(oneByOne[5], "none");
    {
        BXGraphicsViewerWindow::LayerRowsPass pass(viewer);
        EXPECT_EQ(rows(), oneByOne);
    }
    // A closed pass leaves nothing stale behind.
    rect->SetObjectAsUndoableDeleted();
    int filled = 1;
    Row(kLayerRowPlottable, 3, &filled);
    EXPECT_EQ(filled, 0) << "one row fewer";
    EXPECT_EQ(Row(kLayerRowPlottable, 2).itemKind, 8) << "the oval moved up";
}

TEST_F(LayerManagerTest, FlagEditsReachTheChartOrTheObject)
{
    LiveChartOrOtherProperty row = Row(kLayerRowPlottable, 0);   // chart 0, stored
    row.locked = 1;
    row.editedProperty = kLayerEditLocked;
    viewer->SingleItemEditedInTheLayermanager(&row);
    EXPECT_EQ(Stored(0)->frameLocked, 1);
    EXPECT_EQ(viewer->chart.frameLocked, 0) << "the loaded chart is another";

    row = Row(kLayerRowChart, 1);   // the active chart: window and stored record
    row.legend = 0;
    row.editedProperty = kLayerEditLegend;
    viewer->chart.legendOn = 1;
    viewer->SingleItemEditedInTheLayermanager(&row);
    EXPECT_EQ(viewer->chart.legendOn, 0) << "the legend column is the chart's legend switch";
    EXPECT_EQ(Stored(1)->legendOn, 0);

    row = Row(kLayerRowPlottable, 1);   // the text line; the palette names its row
    row.chartIndex = 1;
    row.visible = 0;
    row.editedProperty = kLayerEditVisible;
    viewer->SingleItemEditedInTheLayermanager(&row);
    EXPECT_TRUE(text->IsInvisible());

    // "Active" on the active chart changes nothing; on chart 0 it makes chart 0 active.
    row = Row(kLayerRowChart, 1);
    row.editedProperty = kLayerEditActive;
    viewer->SingleItemEditedInTheLayermanager(&row);
    EXPECT_EQ(viewer->pages.activeChart, 1);
    row = Row(kLayerRowChart, 0);
    row.active = 1;
    row.editedProperty = kLayerEditActive;
    viewer->SingleItemEditedInTheLayermanager(&row);
    EXPECT_EQ(viewer->pages.activeChart, 0);
}

TEST_F(LayerManagerTest, DeletingFromALayerRowDeletesTheChartActiveOrNot)
{
    LiveChartOrOtherProperty row = Row(kLayerRowPlottable, 0);   // chart 0, not active
    row.editedProperty = kLayerEditDeleteChart;
    viewer->SingleItemEditedInTheLayermanager(&row);
    EXPECT_EQ(viewer->GetNumberOfLiveCharts(), 1);
    EXPECT_EQ(Anchors(), 1);
    EXPECT_EQ(viewer->chart.chartType, bxBinaryScatterID) << "the active chart stays";
}

TEST_F(LayerManagerTest, DeletingTheActiveChartFromItsRowLeavesTheOther)
{
    LiveChartOrOtherProperty row = Row(kLayerRowChart, 1);   // chart 1, active and loaded
    ASSERT_EQ(row.active, 1);
    row.editedProperty = kLayerEditDeleteChart;
    viewer->SingleItemEditedInTheLayermanager(&row);
    EXPECT_EQ(viewer->GetNumberOfLiveCharts(), 1);
    EXPECT_EQ(Anchors(), 1);
    EXPECT_EQ(viewer->chart.chartType, bxSimpleObjectPieID) << "the pie is what is left";
    int filled = 0;
    EXPECT_EQ(Row(kLayerRowChart, 0, &filled).chartIndex, 0);
    EXPECT_EQ(filled, 1);
}

TEST_F(LayerManagerTest, OptionClickOnAnEyeShowsOneItemAloneAndThenAllAgain)
{
    auto visible = [this] {
        std::vector<int> v;
        for (long k = 0; k < 4; ++k) v.push_back(Row(kLayerRowPlottable, k).visible);
        return v;
    };
    viewer->OptionClickedVisibilityInLayerManager(3);
    EXPECT_EQ(visible(), (std::vector<int>{0, 0, 0, 1}));
    viewer->OptionClickedVisibilityInLayerManager(3);
    EXPECT_EQ(visible(), (std::vector<int>{1, 1, 1, 1}));
    // Several visible: the text line alone; then one other visible row: only adds row 0.
    viewer->OptionClickedVisibilityInLayerManager(1);
    EXPECT_EQ(visible(), (std::vector<int>{0, 1, 0, 0}));
    viewer->OptionClickedVisibilityInLayerManager(0);
    EXPECT_EQ(visible(), (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(Stored(0)->chartShown, 1);
}

TEST_F(LayerManagerTest, TypedValuesAreCheckedAgainstTheirRanges)
{
    struct Case {
        int message, addressing;
        long index;
        const char* text;
        bool changes;
    };
    const Case cases[] = {
        {kLayerWidth, kLayerRowPlottable, 3, "0.0005", false},
        {kLayerWidth, kLayerRowPlottable, 3, "0.001", true},
        {kLayerWidth, kLayerRowPlottable, 3, "401", false},
        {kLayerWidth, kLayerRowPlottable, 3, "two", false},
        {kLayerFillTransparency, kLayerRowPlottable, 3, "120", false},
        {kLayerFillTransparency, kLayerRowPlottable, 3, "100", true},
        {kLayerAxisTransparency, kLayerRowPlottable, 3, "50", false},   // objects have no axis
        {kLayerXBorder, kLayerRowPlottable, 3, "10", false},
        {kLayerXBorder, kLayerRowChart, 0, "101", false},
        {kLayerXBorder, kLayerRowChart, 0, "25", true},
        {kLayerLineTransparency, kLayerRowChart, 1, "40", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " for message " + std::to_string(c.message));
        const LiveChartOrOtherProperty before = Row(c.addressing, c.index);
        Edit(c.message, c.addressing, c.index, c.text);
        const LiveChartOrOtherProperty after = Row(c.addressing, c.index);
        const bool changed = std::strcmp(before.width, after.width) != 0 ||
                             before.fillTransparency != after.fillTransparency ||
                             before.lineTransparency != after.lineTransparency ||
                             before.axisTransparency != after.axisTransparency || before.borderX != after.borderX;
        EXPECT_EQ(changed, c.changes);
    }
    // A text filling the whole field without its terminator is read within the field.
    LiveChartOrOtherProperty full;
    full.addressing = kLayerRowChart;
    std::memset(full.name, '7', sizeof full.name);
    viewer->MessageToViewerWindowFromA_PalletteWindow(static_cast<NewLayerManagerMessagesConstants>(kLayerYBorder),
                                                      &full);
    EXPECT_DOUBLE_EQ(rect->GetFillOpaqueness(), 0.0) << "100 % transparent";
    EXPECT_DOUBLE_EQ(Stored(0)->borderX, 0.25);
    EXPECT_NEAR(Row(kLayerRowChart, 1).lineTransparency, 0.4, 1e-6);
    EXPECT_NEAR(viewer->mirrors.opacities[1], 0.6, 1e-6) << "the active chart's window value";

    // A height typed for the active chart moves the bottom edge of its window and stored
    // panes: 2 inches on paper at 770 / (3298 / 300) = 70.04 pixels an inch.
    Edit(kLayerHeight, kLayerRowChart, 1, "2");
    EXPECT_EQ(viewer->chart.frame.bottom, 100 + 140);
    EXPECT_EQ(Stored(1)->frame.bottom, 100 + 140);
    // A length is the nearest pixel to it, so the row shows what was typed: 2.01 inches are
    // 139.63 pixels across.
    Edit(kLayerWidth, kLayerRowChart, 1, "2.01");
    EXPECT_STREQ(Row(kLayerRowChart, 1).width, "2.01");
    EXPECT_EQ(viewer->chart.frame.right - viewer->chart.frame.left, 140);
}

TEST_F(LayerManagerTest, ChartListRequestsAnswerTheirQueries)
{
    long charts[] = {0, 1};
    struct {
        long* indices;
        long count;
        long areChartIndices;
    } list{charts, 2, 1};
    using M = NewLayerManagerMessagesConstants;
    EXPECT_EQ(viewer->MessageToViewerWindowFromA_PalletteWindow(static_cast<M>(kLayerChartCount), nullptr), 2);
    EXPECT_EQ(viewer->MessageToViewerWindowFromA_PalletteWindow(static_cast<M>(kLayerAnyChartsGrouped), &list), 0);
    viewer->MessageToViewerWindowFromA_PalletteWindow(static_cast<M>(kLayerJoin), &list);
    EXPECT_EQ(viewer->MessageToViewerWindowFromA_PalletteWindow(static_cast<M>(kLayerAnyChartsGrouped), &list), 1);
    viewer->MessageToViewerWindowFromA_PalletteWindow(static_cast<M>(kLayerUnjoin), &list);
    EXPECT_EQ(viewer->MessageToViewerWindowFromA_PalletteWindow(static_cast<M>(kLayerAnyChartsGrouped), &list), 0);
    // Rows that hold no chart fail the conversion, and the message does nothing.
    long objects[] = {1, 3};
    list = {objects, 2, 0};
    viewer->MessageToViewerWindowFromA_PalletteWindow(static_cast<M>(kLayerJoin), &list);
    list = {charts, 2, 1};
    EXPECT_EQ(viewer->MessageToViewerWindowFromA_PalletteWindow(static_cast<M>(kLayerAnyChartsGrouped), &list), 0);
    // Rows of the combined list are converted first: rows 0 and 2 are the two anchors.
    long rows[] = {0, 2};
    list = {rows, 2, 0};
    viewer->MessageToViewerWindowFromA_PalletteWindow(static_cast<M>(kLayerJoin), &list);
    long both[] = {0, 1};
    list = {both, 2, 1};
    EXPECT_EQ(viewer->MessageToViewerWindowFromA_PalletteWindow(static_cast<M>(kLayerAnyChartsGrouped), &list), 1);
    EXPECT_EQ(viewer->MessageToViewerWindowFromA_PalletteWindow(static_cast<M>(40), &list), 0);
}

TEST_F(LayerManagerTest, ThematicMembersShowTheirAxisStateAsTheGroupDecides)
{
    // Chart 0 a polygon map, the master; chart 1 (X-Y scatter, loaded) its member.
    Stored(0)->chartType = bxThematicPolygonChart;
    Stored(0)->axes2DDrawn = 1;
    viewer->ShuffleOutCurrentChartToChartList(viewer->pages.activeChart);
    long both[] = {0, 1};
    ASSERT_EQ(viewer->TryToJoinTheseChartsIntoAThematicGroupIfCreateOptionIsTrue(both, 2, 1,
                                                                                static_cast<ContextIndicator>(1)),
              1);
    ASSERT_TRUE(viewer->IsThisChartAThematicMaster(0));
    LiveChartOrOtherProperty row = Row(kLayerRowChart, 1);
    EXPECT_EQ(row.thematicState, 2);
    EXPECT_EQ(row.twoDAxis, 10) << "the member follows its master's axes";
    EXPECT_EQ(row.usesTwoDAxes, 0);
    row = Row(kLayerRowChart, 0);
    EXPECT_EQ(row.thematicState, 2);
    EXPECT_EQ(row.twoDAxis, 20) << "the master's own axis, on";
    Stored(0)->axes2DDrawn = 0;
    EXPECT_EQ(Row(kLayerRowChart, 0).twoDAxis, 10);
    // Stored, the member of a type with its own axes keeps the member's 10 as well.
    viewer->ChangeToThisChartAsActiveChart(0);
    EXPECT_EQ(Row(kLayerRowChart, 1).twoDAxis, 10);
    EXPECT_EQ(Row(kLayerRowPlottable, 0).thematicState, 0) << "layer rows carry no group state";
}

TEST(LayerRowText, CopiesAreCutAtACharacterBoundary)
{
    char field[6];
    CopyLayerRowText(field, sizeof field, "abcd\xC3\xA9xyz");   // the é would need bytes 4 and 5
    EXPECT_STREQ(field, "abcd");
    CopyLayerRowText(field, sizeof field, "ab\xC3\xA9");
    EXPECT_STREQ(field, "ab\xC3\xA9");
    CopyLayerRowText(field, sizeof field, nullptr);
    EXPECT_STREQ(field, "");
}

} // namespace
