// A user's box plots by group, in this process through the program's whole start-up: a
// worksheet file of three numeric columns and a grouping text column opened with File >
// Open…, a new viewer over it, "Clustered Box & Whisker, Percentile, Bar, Line, Diamond"
// from the eighth chart-type menu button, the three variables and the grouping variable
// picked in the palette; the window drawn with a group of boxes a variable and a box a
// category, with "Show Data Points on Box & Percentile" a point for every row; a click on a
// point selects its row in the chart and in the worksheet window; File > Print…, File >
// Export All Pages as PDF… and the chart's print pass as PDF draw what the fixture's print
// pass draws.
#include "viewer/testing/tests/UserPathFixture.h"

#include "app/application/ApplicationMessageHub.h"
#include "charts/common/tests/UserPathSteps.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/controls/Controls.h"
#include "platform/core/Time.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"
#include "worksheet/table/BXTableWindow.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

class GroupedBoxUserPathTest : public ViewerUserPathTest {};

TEST_F(GroupedBoxUserPathTest, AWorksheetOpensIntoBoxesByGroupWhosePointsSelectTheirRowsAndPrintAsPDF)
{
    // Twelve rows: categories A, B and C of four rows each.
    std::vector<double> u, v, w;
    std::vector<std::string> g;
    for (int i = 0; i < 12; ++i) {
        u.push_back(1 + i % 4 + 4 * (i / 4));
        v.push_back(10 - (i % 4) - 2 * (i / 4));
        w.push_back(5 + (i % 2) * 3);
        g.push_back(std::string(1, static_cast<char>('A' + i / 4)));
    }
    BXGraphicsViewerWindow* viewer =
        OpenAViewerOver(WriteWorksheet("Groups", {{"u", u}, {"v", v}, {"w", w}}, {{"g", g}}));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(ChooseFromTheChartTypeMenu(viewer, 7, 6), "Clustered Box & Whisker, Percentile, Bar, Line, Diamond");
    ASSERT_EQ(viewer->chart.chartType, bxBoxAndWhiskerByGroup);
    NewVariableSelPallette* palette = TheApplicationMessageHub()->GetTheVariableSelPallette();
    ASSERT_NE(palette, nullptr);
    const DataBrowserItemID values[] = {1, 2, 3}, grouping = 4;
    SetDataBrowserSelectedItems(palette->GetBrowser(0), 3, values, kDataBrowserItemsAssign);
    SetDataBrowserSelectedItems(palette->GetBrowser(1), 1, &grouping, kDataBrowserItemsAssign);
    ASSERT_NE(palette->GetCheckBox(1), nullptr);
    EXPECT_EQ(PlatformClickControl(palette->GetCheckBox(1), kControlCheckBoxPart), kControlCheckBoxPart);
    LetThePaletteReport();
    ASSERT_EQ(viewer->chart.picks[1], 3) << "the grouping variable";
    viewer->chart.legendOn = 1;
    ASSERT_NO_FATAL_FAILURE(DrawTheChartWithNoCondition(viewer, "user-path-grouped-box.png"));
    // A point a variable and row: the rows of a category in one column, the columns a group
    // a variable and a box a category along X; higher values higher up.
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 36u);
    const std::vector<double>* columns[] = {&u, &v, &w};
    for (size_t s = 0; s < 3; ++s)
        for (size_t k = 0; k < 12; ++k) {
            SCOPED_TRACE(testing::Message() << "variable " << s << " row " << k);
            const HitListEntry& e = hits[s * 12 + k];
            EXPECT_EQ(e.objectIndex, static_cast<int32_t>(k));
            const HitListEntry& first = hits[s * 12 + k / 4 * 4];
            EXPECT_EQ(e.h, first.h) << "one column a category";
            const size_t at = s * 12 + k;
            if (k % 4 == 0 && at > 0) EXPECT_GT(e.h, hits[at - 1].h) << "the next box to the right";
            for (size_t j = 0; j < 12; ++j)
                if ((*columns[s])[j] < (*columns[s])[k]) EXPECT_LT(e.v, hits[s * 12 + j].v);
        }

    // A click on a point of the second category selects its row, in the worksheet too.
    const Point at{static_cast<int16_t>(hits[5].v), static_cast<int16_t>(hits[5].h)};
    ASSERT_TRUE(ClickThroughTheClickEngine(viewer, at));
    ASSERT_NO_FATAL_FAILURE(ExpectTheRowsSelected(viewer, 12, std::set<int>{5}));

    PrintAndExportMatchThePrintPass(viewer, "grouped-box");
}

}  // namespace
