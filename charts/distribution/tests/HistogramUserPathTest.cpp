// A user's histogram, in this process through the program's whole start-up: a worksheet
// file opened with File > Open…, a new viewer over it, "Histogram & Bihistogram of
// Continuous Data (V)" from the eighth chart-type menu button, the variable as the palette
// reports it; the window drawn with the palette's 20 bins, saved as a PNG and probed at the
// bars; "Bin Data to Table" queuing the bin table; File > Print…, File > Export All Pages
// as PDF… and the chart's print pass as PDF drawing what the fixture's print pass draws.
#include "app/application/ApplicationMessageHub.h"
#include "viewer/testing/tests/UserPathFixture.h"

#include "foundation/collections/PointerList.h"
#include "graphics/tables/BXTableObjects.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class HistogramUserPathTest : public ViewerUserPathTest {};

TEST_F(HistogramUserPathTest, AWorksheetOpensIntoAHistogramThatQueuesItsBinsAndPrintsAsPDF)
{
    // 20 centred bins over 1 … 20 are one wide and centred on the whole numbers: the bin of
    // 10 counts 4, that of 5 counts 2, that of 7 none.
    BXGraphicsViewerWindow* viewer =
        OpenAViewerOver(WriteWorksheet("Spread", {{"v", {1, 5, 5, 10, 10, 10, 10, 12, 15, 20}}}));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(ChooseFromTheChartTypeMenu(viewer, 7, 1), "Histogram & Bihistogram of Continuous Data (V)");
    ASSERT_EQ(viewer->chart.chartType, bxUnivariateHistverticalID);
    TheApplicationMessageHub()->NewVariableSelectionOccurred(0, -1, -1, -1, 0);
    ASSERT_EQ(viewer->chart.picks[0], 0);

    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(SnapshotWindowToPNG(viewer->GetWindowPtr(), ReviewPicturePath("user-path-histogram.png").c_str()), 1);
    EXPECT_EQ(viewer->chart.histogramBin[0], 1);
    EXPECT_EQ(viewer->chart.histogramBin[1], 20);
    GraphicsPort* port = viewer->GetGraphicsPort();
    ASSERT_NE(port, nullptr);
    // Chart 12 lays the values across and the counts upward.
    auto inkAt = [&](double value, double count) {
        int h = 0, v = 0;
        port->GetIntegerCoordinates(value, count, &h, &v);
        return (ProbePortPixel(viewer->GetBaseWindowPort(), h, v) & 0xFFFFFF) != 0xFFFFFFu;
    };
    EXPECT_TRUE(inkAt(10, 2));    // the largest bin's bar
    EXPECT_TRUE(inkAt(10, 3.7));
    EXPECT_TRUE(inkAt(5, 1));
    EXPECT_FALSE(inkAt(5, 3));    // above the bar of 2
    EXPECT_FALSE(inkAt(7, 1));    // the empty bin

    // "Bin Data to Table" asks for the bin table, which the next screen drawing queues: its
    // five columns and a row per bin, with the two rows around them.
    VoidPointerStack* tables = viewer->requests.newTables;
    ASSERT_NE(tables, nullptr);
    const int32_t before = tables->Howmany();
    SetTableRequest(viewer, TableRequest::UnivariateHistogramTable, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(GetTableRequest(viewer, TableRequest::UnivariateHistogramTable), 0);
    ASSERT_EQ(tables->Howmany(), before + 1);
    auto* table = static_cast<BXTableObjects*>(tables->GetItem(tables->Howmany() - 1));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetNumColumns(), 5);
    EXPECT_EQ(table->GetNumRows(), 20 + 2);
    viewer->FlushCreatedTablesIntoThePlottingPipeline();

    PrintAndExportMatchThePrintPass(viewer, "histogram");
}

} // namespace
