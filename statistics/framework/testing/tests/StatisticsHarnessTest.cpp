// The method harness end to end: a small method announces its controls on the recording
// palette, reads the rows chosen in its browser from a worksheet in memory through the data
// view, writes its result, sends a table and requests a chart, all of which the recording
// palette and viewer keep for exact comparison.
#include "statistics/framework/base/StatisticsBaseClass.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"
#include "statistics/framework/testing/StatisticsTestViews.h"

#include "app/window/testing/ApplicationTest.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Counts and sums the rows in which every chosen variable is defined.
class SumOfChosenVariables : public StatisticsBaseClass {
public:
    // The name set here is the "Sums" line that the test expects between the first separator and
    // the method's output.
    SumOfChosenVariables(BaseWindow* palette) : StatisticsBaseClass(palette, 0) { SetMethodName("Sums"); }
    // The announcements come first and the build last. A refused browser returns 0 before anything
    // is built, because Execute cannot work without it.
    int InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*) override
    {
        char title[] = "Numbers";
        char compute[] = "Compute";
        char* row[] = {compute};
        char placeGraph[] = "";
        if (!parent->InstallVariablesBrowserInStatPalette(0, title, 9)) return 0;
        parent->InstallActionButtonRowInStatPalette(0, row, 1);
        // No items are passed with the count of -2, so the entries are left to the control model;
        // the test reads the label "Place Graph:" back from it.
        parent->InstallPopUpMenuInStatPalette(0, placeGraph, 1, nullptr, -2);
        parent->TheVarPallDesignForStatPallFinitoStartAnimatedRealInstall(1);
        return 1;
    }
    void Execute(BXVirtualDataBase* view) override
    {
        long count = 0;
        // The returned array belongs to this method, and the unique_ptr frees it on each way out.
        // It must live until the chart request, which passes the same rows as its first list.
        std::unique_ptr<long[]> rows(parent->GetSelectionListForVariableList(0, &count));
        std::unique_ptr<int32_t[]> variables(CreateDataViewVariableList(rows.get(), count));
        // An empty selection ends here with a message, before a table or chart is made. The test's
        // first run takes this path, which is why it later finds a single table and a single
        // chart.
        if (!variables || !view) {
            WriteLine("Select at least one variable.");
            return;
        }
        std::unique_ptr<DefinedDataArrays> data(
            view->BuildDefinedDFPArrays(nullptr, -1, variables.get(), count, 1, 0, -1));
        if (!data) return;
        double sum = 0;
        // The arrays are indexed by variable first and then by row. For the test's data, A gives 1
        // + 2 + 4 = 7 and B gives 10 + 20 + 40 = 70, so the sum is 77 over 3 rows.
        for (long v = 0; v < data->GetNumberOfDefinedVariables(); ++v)
            for (long i = 0; i < data->GetNumberOfDefinedObjects(); ++i) sum += data->GetDefinedDFPArrays()[v][i];
        char label[] = "N, sum: ";
        parent->OutputValue(label, static_cast<double>(data->GetNumberOfDefinedObjects()), sum);
        BuildAndSendTableToParentViewer(0);
        long checks[] = {1, 0};
        double sliders[] = {0.5};
        // Control kind 1 reads a pop-up menu, here the one at index 0. Its value 1 replaces the
        // active chart; other values ask for a new one.
        long kind = parent->GetControlValueForControlType(1, 0);
        BaseWindow* viewer = parent->GetPointerToBaseWindowsParent();
        if (kind == 1)
            viewer->SetCurrentChartInstanceToThisChartUsingTheseVariableSelectionsAndSettings(
                rows.get(), count, nullptr, 0, nullptr, 0, nullptr, 0, checks, 2, nullptr, 0, sliders, 1, 41, nullptr,
                static_cast<TypeOfDataPointerFromStat>(255));
        else
            viewer->CreateNewChartUsingThisViewerAndTheseVariableSelectionsAndSettings(
                rows.get(), count, nullptr, 0, nullptr, 0, nullptr, 0, checks, 2, nullptr, 0, sliders, 1, 41, nullptr,
                static_cast<TypeOfDataPointerFromStat>(255));
    }
};

class StatisticsHarnessTest : public ApplicationTest {};

TEST_F(StatisticsHarnessTest, AMethodReadsAWorksheetAndReportsThroughPaletteAndViewer)
{
    // Locals are destroyed in reverse order, so the method goes before its palette, the palette
    // before its viewer, and the worksheets last. Keep this order, as the palette and the method
    // hold plain pointers to what precedes them.
    StatisticsTestViews sheets;
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "Data", {{"A", kBXSubNumbers, {"1", "2", "", "4"}}, {"B", kBXSubNumbers, {"10", "20", "30", "40"}},
                 {"Name", kBXSubText, {"a", "b", "c", "d"}}});
    ASSERT_NE(view, nullptr);
    RecordingStatisticsViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    SumOfChosenVariables method(&palette);
    ASSERT_EQ(method.InstallYourControls(view, nullptr), 1);
    ASSERT_EQ(palette.controls.browsers.size(), 1u);
    EXPECT_EQ(palette.controls.popUps.at(0).label, "Place Graph:");

    RunCompute(&method, &palette, view);   // nothing chosen
    // The expected separator is 72 dashes with a line end on both sides, and it frames each run.
    const std::string separator = "\n" + std::string(72, '-') + "\n";
    EXPECT_EQ(palette.text, separator + "Sums\nSelect at least one variable.\n" + separator);

    // The text is cleared between runs, but the recorded tables and charts are not, so the counts
    // below cover all runs so far.
    palette.text.clear();
    // The rows are given as 1, 0 yet the chart's first list is expected as 0, 1: the selection is
    // read back in row order, not in the order of choosing.
    ASSERT_EQ(palette.controls.SetSelectedRows(0, {1, 0}), 1);
    RunCompute(&method, &palette, view);
    // The row with an empty A is left out in mode 1: rows 1, 2 and 4.
    EXPECT_EQ(palette.text, separator + "Sums\nN, sum: 3\t77\r" + separator);
    ASSERT_EQ(viewer.tables.size(), 1u);
    EXPECT_EQ(viewer.tables[0]->GetNumColumns(), 5);
    ASSERT_EQ(viewer.charts.size(), 1u);
    // This reference points into the vector of charts. The next run appends to that vector and may
    // move its elements, so the reference must not be used after it.
    const RecordingStatisticsViewer::ChartRequest& chart = viewer.charts[0];
    EXPECT_EQ(chart.request, RecordingStatisticsViewer::ChartRequest::kReplaceActive);
    EXPECT_EQ(chart.boxes[0], (std::vector<long>{0, 1}));
    EXPECT_TRUE(chart.boxes[1].empty());
    EXPECT_EQ(chart.checkBoxes, (std::vector<long>{1, 0}));
    EXPECT_EQ(chart.sliders, std::vector<double>{0.5});
    // The method passes the plain number 41, and this check ties it to the named chart type.
    EXPECT_EQ(chart.chartType, bxBoxAndWhisker);
    EXPECT_EQ(chart.dataKind, 255);

    // "Create New Chart Pane" asks for a new chart instead.
    ASSERT_EQ(palette.controls.SetPopUpValue(0, 2), 1);
    // The selection from the second run is still in force, so this run sends another table as well
    // as the new chart request.
    RunCompute(&method, &palette, view);
    ASSERT_EQ(viewer.charts.size(), 2u);
    EXPECT_EQ(viewer.charts[1].request, RecordingStatisticsViewer::ChartRequest::kNewChart);
    EXPECT_EQ(viewer.tables.size(), 2u);
}

} // namespace
