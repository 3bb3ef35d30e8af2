// A user's line series, in this process through the program's whole start-up: a worksheet
// file opened with File > Open…, a new viewer over it, "X-Y Line Series (Sort Along X)"
// from the second chart-type menu button, three series and the shared variable as the
// palette keeps and reports them; the window drawn with its lines sorted along the shared
// variable and its series legend, saved as a PNG and probed at each series' points;
// File > Print…, File > Export All Pages as PDF… and the chart's print pass as PDF drawing
// what the fixture's print pass draws.
#include "viewer/testing/tests/UserPathFixture.h"

#include "charts/common/tests/UserPathSteps.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/controls/Controls.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class LineSeriesUserPathTest : public ViewerUserPathTest {};

TEST_F(LineSeriesUserPathTest, AWorksheetOpensIntoThreeSortedLinesWithTheirLegendThatPrintAsPDF)
{
    // The shared variable x out of order; s2 missing in the second row.
    const std::vector<double> x = {3, 1, 4, 2, 5};
    const std::vector<double> s1 = {1, 2, 3, 4, 5}, s2 = {2, UNDEFINED_VALUE, 4, 6, 8}, s3 = {5, 4, 3, 2, 1};
    BXGraphicsViewerWindow* viewer =
        OpenAViewerOver(WriteWorksheet("Series", {{"s1", s1}, {"s2", s2}, {"s3", s3}, {"x", x}}));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(ChooseFromTheChartTypeMenu(viewer, 1, 1), "X-Y Line Series (Sort Along X)");
    ASSERT_EQ(viewer->chart.chartType, bxHorizontalLineID);
    // The three series picked in the palette's first list and the shared variable in the
    // second, as the lists' own tracking selects rows (an item is its variable's number + 1):
    // the palette reports the first series and the shared variable as the picks.
    ASSERT_NO_FATAL_FAILURE(PickInThePalettesLists({{1, 2, 3}, {4}}));
    LetThePaletteReport();
    ASSERT_EQ(viewer->chart.picks[0], 0);
    ASSERT_EQ(viewer->chart.picks[1], 3);
    viewer->chart.legendOn = 1;

    ASSERT_NO_FATAL_FAILURE(DrawTheChartWithNoCondition(viewer, "user-path-line-series.png"));
    EXPECT_TRUE(LegendDrawn(viewer, 0));
    // Objects x series entries, series-major; the missing value of s2 off the chart.
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 15u);
    GraphicsPort* port = viewer->GetGraphicsPort();
    ASSERT_NE(port, nullptr);
    const std::vector<double>* series[] = {&s1, &s2, &s3};
    for (size_t s = 0; s < 3; s++)
        for (size_t row = 0; row < 5; row++) {
            SCOPED_TRACE(testing::Message() << s << " " << row);
            const double y = (*series[s])[row];
            const HitListEntry* entry = nullptr;
            for (size_t k = s * 5; k < s * 5 + 5; k++)
                if (hits[k].definedIndex == static_cast<int32_t>(row)) entry = &hits[k];
            ASSERT_NE(entry, nullptr);
            if (y == UNDEFINED_VALUE) {
                EXPECT_EQ(entry->h, -32000);
                continue;
            }
            int h = 0, v = 0;
            port->GetIntegerCoordinates(x[row], y, &h, &v);
            EXPECT_EQ(entry->h, h);
            EXPECT_EQ(entry->v, v);
            EXPECT_GT(InkedPixelsAround(viewer, h, v, 2), 2);
        }

    PrintAndExportMatchThePrintPass(viewer, "line-series");
    EXPECT_EQ(ScreenHitList(viewer).size(), 15u);
}

} // namespace
