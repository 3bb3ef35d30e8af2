// A user's stacked columns, in this process through the program's whole start-up: a
// worksheet file of named rows opened with File > Open…, a new viewer over it, "Column,
// Area" from the third chart-type menu button, three variables picked in the palette's
// value box; the window drawn with a column of three segments for each row, stacked in the
// order picked, with the swatch legend; a click on a segment selects its row in the chart
// and in the worksheet window; File > Print…, File > Export All Pages as PDF… and the
// chart's print pass as PDF draw what the fixture's print pass draws.
#include "viewer/testing/tests/UserPathFixture.h"

#include "app/application/ApplicationMessageHub.h"
#include "charts/common/tests/UserPathSteps.h"
#include "foundation/collections/HitLists.h"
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

class StackedUserPathTest : public ViewerUserPathTest {};

TEST_F(StackedUserPathTest, AWorksheetOpensIntoStackedColumnsWhoseSegmentsSelectTheirRowsAndPrintAsPDF)
{
    const std::vector<double> a = {1, 2, 3, 4}, b = {3, 1, 2, 2}, c = {2, 2, 1, 3};
    BXGraphicsViewerWindow* viewer = OpenAViewerOver(WriteWorksheet("Stacks", {{"a", a}, {"b", b}, {"c", c}}));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(ChooseFromTheChartTypeMenu(viewer, 2, 1), "Column, Area");
    ASSERT_EQ(viewer->chart.chartType, bxBarAreaLineCat_Y_Value_X_Cat_ID);
    // The rows are the categories: "Use Object Names as Categories".
    ASSERT_NO_FATAL_FAILURE(PickInTheVariablePalette({1, 2, 3}, 0));
    viewer->chart.legendOn = 1;
    ASSERT_NO_FATAL_FAILURE(DrawTheChartWithNoCondition(viewer, "user-path-stacked.png"));
    EXPECT_TRUE(LegendDrawn(viewer, 0));
    // A segment a row and variable, the rows in worksheet order along X, each column's
    // segments stacked in the order picked: a on the axis, b on a, c on b.
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ShortXYVectorWithDataPointer* list = viewer->window.hitList;
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(hits.size(), 12u);
    ASSERT_EQ(list->HowMany(), 12);
    std::vector<Rect> segments;
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "row " << k << " variable " << i);
            Rect r{};
            list->GetRectAndData(k * 3 + i, &r);
            segments.push_back(r);
            EXPECT_EQ(hits[(size_t)(k * 3 + i)].objectIndex, k);
            if (i > 0) EXPECT_EQ(r.bottom, segments[segments.size() - 2].top);
            if (k > 0) EXPECT_GT(r.left, segments[(size_t)((k - 1) * 3 + i)].left);
            const uint32_t inside = ProbePortPixel(viewer->GetBaseWindowPort(), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
            EXPECT_NE(inside & 0xFFFFFF, 0xFFFFFFu);
        }
    }
    // Heights in proportion to the sums: the tallest column, 9, against the first, 6.
    const int tall = segments[9].bottom - segments[11].top, first = segments[0].bottom - segments[2].top;
    EXPECT_NEAR(static_cast<double>(tall) / first, 9.0 / 6.0, 0.05);

    // A click on the third row's middle segment selects that row, in the worksheet too.
    const Rect& hit = segments[7];
    const Point at{static_cast<int16_t>((hit.top + hit.bottom) / 2), static_cast<int16_t>((hit.left + hit.right) / 2)};
    ASSERT_TRUE(ClickThroughTheClickEngine(viewer, at));
    ASSERT_NO_FATAL_FAILURE(ExpectTheRowsSelected(viewer, 4, std::set<int>{2}));

    PrintAndExportMatchThePrintPass(viewer, "stacked");
}

}  // namespace
