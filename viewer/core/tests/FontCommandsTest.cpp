// The Text menu's family, size and style on point labels, text markers and the legends of
// several charts, and the queries the Text menu's states read.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/collections/HitLists.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
// Runs the viewer's font commands directly and reads the outcome back from rows, legends and the
// change report. Which objects a command reaches depends on the selected tool: the tests use tool
// 0 for drawn points and tool 3 for legends. The point test needs a hit list, which the fixture
// builds by hand in place of a drawing. The viewer only borrows that list, so the fixture must
// take it back before the viewer goes.
class FontCommandsTest : public HeadlessViewerLayersTest {
protected:
    void TearDown() override
    {
        // The base TearDown deletes the viewer, so the pointer is cleared first and no freed list
        // stays reachable from it. Tests that drew nothing have hits null, and deleting that does
        // nothing.
        viewer->window.hitList = nullptr;
        delete hits;
        HeadlessViewerLayersTest::TearDown();
    }
    void SelectTool(int tool) { SetSelectedTool(viewer, tool); }
    ObjectParameters* Row(long r) { return viewer->chart.dataView->GetObject(r); }
    void DrawEveryRow()
    {
        int32_t size = 8;
        hits = new ShortXYVectorWithDataPointer(&size);
        // Rows 0, 1 and 2 land at (10, 10), (20, 10) and (30, 10), each entry carrying its row's
        // record as the data pointer.
        for (long r = 0; r < 3; ++r) hits->AddNewPair(10 + 10 * r, 10, r, r, Row(r));
        viewer->window.hitList = hits;
    }
    ShortXYVectorWithDataPointer* hits = nullptr;
};

TEST_F(FontCommandsTest, LabelsAndTextMarkersTakeTheFontOfTheSelectedPoints)
{
    SetChartTypeByID(viewer, bxBinaryScatterID);
    SelectTool(0);
    DrawEveryRow();
    // Row 0: selected, label shown. Row 1: selected, text marker, label hidden.
    // Row 2: label shown, not selected.
    viewer->chart.dataView->UnselectAllObjects();
    SetObjectBits(Row(0), kObjectSelectedBit | kObjectNameToBeDrawnBit);
    SetObjectBits(Row(1), kObjectSelectedBit);
    ClearObjectBits(Row(1), kObjectNameToBeDrawnBit);
    SetEditableSymbol(Row(1), 188);
    SetObjectBits(Row(2), kObjectNameToBeDrawnBit);
    // The starting sizes are read, not assumed, so the rows that must stay unchanged are compared
    // with their own earlier value.
    const int before[3] = {GetObjectTextSize(Row(0)), GetObjectTextSize(Row(1)), GetObjectTextSize(Row(2))};

    viewer->DoFontSize(14);
    EXPECT_EQ(GetObjectTextSize(Row(0)), 14);
    EXPECT_EQ(GetObjectTextSize(Row(1)), before[1]);   // the size leaves a hidden text marker
    EXPECT_EQ(GetObjectTextSize(Row(2)), before[2]);
    EXPECT_EQ(viewer->activation.lastObjectChange, 3);

    viewer->DoFont(3);
    EXPECT_EQ(GetObjectTextFont(Row(0)), 3);
    EXPECT_EQ(GetObjectTextFont(Row(1)), 3);   // family and style reach it
    EXPECT_NE(GetObjectTextFont(Row(2)), 3);
    viewer->DoFontStyle(static_cast<BXFontStyle>(1), 0);
    EXPECT_EQ(GetObjectTextStyle(Row(1)), 1);
}

TEST_F(FontCommandsTest, ThePageObjectToolChangesTheSelectedLegendsOfEveryChart)
{
    SetChartTypeByID(viewer, bxBinaryScatterID);
    SelectTool(3);
    // Nothing selected: no change, no report.
    viewer->activation.lastObjectChange = 0;
    // The report was set to 0 just before, so a command that found nothing to change must leave
    // that 0 standing.
    viewer->DoFont(3);
    EXPECT_EQ(viewer->activation.lastObjectChange, 0);

    const long bubble = AddChart(viewer, 7, "bubbles");
    ASSERT_GE(bubble, 0);
    // The loaded chart now is the bubble chart; select its legend, then the first chart's.
    viewer->chart.legendShown[0] = viewer->chart.legendSelected[0] = 1;
    // The switch changes which chart viewer->chart stands for, so the same assignment before and
    // after it marks the legends of two different charts.
    viewer->ChangeToThisChartAsActiveChart(0);
    viewer->chart.legendShown[0] = viewer->chart.legendSelected[0] = 1;
    EXPECT_EQ(viewer->AreThereAnyLegendSelected(), 1);
    viewer->DoFont(3);
    EXPECT_EQ(viewer->chart.legendFontFamily, 3);
    // The name that the active chart's legend received is the yardstick for the other chart, whose
    // label and title fonts must both match it.
    const std::string name = viewer->chart.standardLegend.fontName;
    EXPECT_FALSE(name.empty());
    TheViewersSwapSpace* other = viewer->GetPointerToLiveCharsDataBlocktNo(bubble);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->legendFontFamily, 3);
    EXPECT_EQ(std::string(other->bubbleLegend.labelFont), name);
    EXPECT_EQ(std::string(other->bubbleLegend.titleFont), name);
    EXPECT_EQ(viewer->activation.lastObjectChange, 3);
}

TEST_F(FontCommandsTest, TheTextQueriesReadTheAxisTextFlags)
{
    struct Case {
        int flag;
        int any, labelOrTitle;
    };
    // Flags 0 and 6 count as a label or title, while 1 and 7 count only as some axis text. The -1
    // case sets no flag.
    for (const Case& c : {Case{-1, 0, 0}, Case{0, 1, 1}, Case{1, 1, 0}, Case{6, 1, 1}, Case{7, 1, 0}}) {
        std::memset(viewer->window.axisTextSelected, 0, sizeof viewer->window.axisTextSelected);
        if (c.flag >= 0) viewer->window.axisTextSelected[c.flag] = 1;
        // Starting at -1 shows that the query writes its second answer even when nothing is
        // selected, since 0 is expected then.
        int axis = -1;
        EXPECT_EQ(viewer->AreThereAnySelectedAxisText(&axis), c.any) << c.flag;
        EXPECT_EQ(axis, c.labelOrTitle) << c.flag;
    }
}
} // namespace
