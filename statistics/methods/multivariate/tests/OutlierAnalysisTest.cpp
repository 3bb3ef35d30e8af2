// Mahalanobis outliers: distances in the source against numpy (plain and jackknifed), the
// incomplete rows left empty, the two cut-off rows and their chi-square values, the chart
// request, singular data, and the mend: no success line or chart when no column was written.
#include "statistics/methods/multivariate/OutlierAnalysis.h"

#include "app/application/ApplicationMessageHub.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/regression/tests/RegressionTestSupport.h"
#include "statistics/methods/regression/tests/oracle/AnalyserModels.inc"
#include "viewer/records/ChartTypeTable.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using OutlierAnalysisTest = AnalyserMethodTest;

// Runs the outlier methods on small worksheets and reads the results back from three places: the
// columns and rows appended to the source itself, the text that Compute returns, and the chart
// requests kept by the recording viewer. Because a run changes its source, the first test builds a
// new sheet for each method, while the second passes one method object over several sheets. The
// recorded charts are shared state and are cleared before the runs whose requests are counted. The
// constant marks a missing cell in the test data.
const double kNone = std::numeric_limits<double>::quiet_NaN();

TEST_F(OutlierAnalysisTest, DistancesCutOffRowsAndTheChartAgainstNumpy)
{
    for (int jackknife = 0; jackknife < 2; ++jackknife) {
        SCOPED_TRACE(jackknife);
        std::vector<std::vector<double>> values(4);
        // The data lie variable by variable, eight values each: variable 2 takes elements 16 to
        // 23.
        for (int v = 0; v < 4; ++v) values[v].assign(kPcaData + 8 * v, kPcaData + 8 * v + 8);
        // The sheet is rebuilt in each pass because the run appends to it; on a reused one the new
        // columns would no longer be 4, 5 and 6.
        std::unique_ptr<BXTableWindow> source = MakeSourceWorksheet("Source.qws", {"A", "B", "C", "D"}, values);
        BXVirtualDataBase* view = source->GetVirtualDataBase();
        std::unique_ptr<StatisticsBaseClass> method;
        if (jackknife)
            method = std::make_unique<Statistics_Outlier_Analalysis2>(&bench.palette, 102);
        else
            method = std::make_unique<Statistics_Outlier_Analalysis>(&bench.palette, 69);
        EXPECT_EQ(method->GetUniqueID(), 78);
        bench.viewer.charts.clear();
        installed = nullptr;
        EXPECT_EQ(Compute(*method, view, {0, 1, 2, 3}), "Pre-Processing: None\nOutlier calculation succes\n");
        // The hub is shared by the whole application, so a block left behind by the run would
        // outlast this test.
        EXPECT_EQ(TheApplicationMessageHub()->IsMessageFromSourceToUserBlocked(), 0);
        EXPECT_EQ(SheetColumns(source.get()), jackknife ? "A|B|C|D|Mahalanobis Jackknifed Distance|Row Index|Chi Square(97.5%) JMD"
                                                        : "A|B|C|D|Mahalanobis Distance|Row Index|Chi Square(97.5%) MD");
        // Eight objects and two cut-off rows. This is an assertion because rows 8 and 9 are read
        // below.
        ASSERT_EQ(view->GetTheNumberOfObjects(), 10);
        for (long i = 0; i < 8; ++i) {
            EXPECT_NEAR(view->GetValue(i, 4L), (jackknife ? kPcaJackknife : kPcaMahalanobis)[i], 1e-9) << i;
            // The index counts from one: row 0 holds 1 and row 7 holds 8.
            EXPECT_EQ(view->GetValue(i, 5L), (double)(i + 1));
            // Cut-off values stand in the two added rows and stay out of the objects' rows.
            EXPECT_EQ(view->GetValue(i, 6L), UNDEFINED_VALUE);
        }
        // Four degrees of freedom: the square root of 11.1433.
        EXPECT_NEAR(view->GetValue(8, 6L), std::sqrt(11.143287), 1e-4);
        // Equal heights at index 1 and index 8 give a level line over the full width of the eight
        // objects.
        EXPECT_EQ(view->GetValue(9, 6L), view->GetValue(8, 6L));
        EXPECT_EQ(view->GetValue(8, 5L), 1.0);
        EXPECT_EQ(view->GetValue(9, 5L), 8.0);
        ASSERT_EQ(bench.viewer.charts.size(), 1u);
        const auto& chart = bench.viewer.charts[0];
        EXPECT_EQ(chart.request, RecordingStatisticsViewer::ChartRequest::kReplaceActive);
        EXPECT_EQ(chart.chartType, bxBinarySeriesHorisontal);
        // The first list holds the value columns, distance (4) and cut-off (6); the second holds
        // the index column they are drawn against.
        EXPECT_EQ(chart.boxes[0], (std::vector<long>{4, 6}));
        EXPECT_EQ(chart.boxes[1], std::vector<long>{5});
        EXPECT_EQ(chart.dataKind, 6);
    }
}

TEST_F(OutlierAnalysisTest, IncompleteRowsCutOffsSingularDataAndNoColumnsWritten)
{
    Statistics_Outlier_Analalysis method(&bench.palette, 69);
    // Five complete objects of seven, two variables: the cut-off is √7.3778 ≈ 2.716.
    std::unique_ptr<BXTableWindow> source = MakeSourceWorksheet(
        "Five.qws", {"A", "B"}, {{1, 2, kNone, 4, 5, 3, 7}, {2, 1, 3, kNone, 6, 2, 5}});
    BXVirtualDataBase* view = source->GetVirtualDataBase();
    // The refusal comes before any column is appended, so the next run on the same view still
    // finds its results in columns 2 to 4.
    EXPECT_EQ(Compute(method, view, {0}), "You need to select more than 1 variable to perform a PC Analysis.\n");
    EXPECT_EQ(Compute(method, view, {0, 1}), "Pre-Processing: None\nOutlier calculation succes\n");
    // Row 2 lacks A and row 3 lacks B; one missing value is enough to leave both distance and
    // index empty.
    for (long row : {2L, 3L}) {
        EXPECT_EQ(view->GetValue(row, 2L), UNDEFINED_VALUE);
        EXPECT_EQ(view->GetValue(row, 3L), UNDEFINED_VALUE);
    }
    // The index is the row's place in the sheet: row 4 gets 5, although it is the third complete
    // row.
    EXPECT_EQ(view->GetValue(4, 3L), 5.0);
    EXPECT_NEAR(view->GetValue(7, 4L), 2.716, 1e-3);
    // With two degrees of freedom the 97.5% point is -2 ln(0.025) = 7.3778; the column holds its
    // square root.
    EXPECT_NEAR(view->GetValue(7, 4L) * view->GetValue(7, 4L), 7.3778, 1e-3);
    EXPECT_EQ(view->GetValue(8, 3L), 5.0);

    // Three variables: √9.3484.
    std::unique_ptr<BXTableWindow> three = MakeSourceWorksheet(
        "Three.qws", {"A", "B", "C"}, {{1, 2, 3, 4, 5, 6}, {2, 1, 4, 3, 6, 5}, {5, 3, 6, 2, 7, 1}});
    Compute(method, three->GetVirtualDataBase(), {0, 1, 2});
    // Six objects put the first cut-off row at 6, and three variables put the cut-off column at 3
    // + 2 = 5.
    EXPECT_NEAR(std::pow(three->GetVirtualDataBase()->GetValue(6, 5L), 2), 9.3484, 1e-3);

    // Collinear variables: every distance stays empty, the rest is written.
    std::unique_ptr<BXTableWindow> collinear =
        MakeSourceWorksheet("Line.qws", {"A", "B"}, {{1, 2, 3, 4, 5}, {2, 4, 6, 8, 10}});
    // B is twice A, so the covariance determinant is 2.5 * 10 - 5 * 5 = 0 and there is no inverse.
    // The success line tells that columns were written, not that distances exist.
    EXPECT_EQ(Compute(method, collinear->GetVirtualDataBase(), {0, 1}), "Pre-Processing: None\nOutlier calculation succes\n");
    for (long i = 0; i < 5; ++i) {
        EXPECT_EQ(collinear->GetVirtualDataBase()->GetValue(i, 2L), UNDEFINED_VALUE);
        EXPECT_EQ(collinear->GetVirtualDataBase()->GetValue(i, 3L), (double)(i + 1));
    }

    // A view whose member refuses new columns, and one without complete rows (which says
    // so): no columns, so neither the success line nor a chart of columns that do not exist.
    bench.viewer.charts.clear();
    BXVirtualDataBase* headless = sheets.AddWorksheet(
        "H", {{"A", kBXSubNumbers, {"1", "2", "3"}}, {"B", kBXSubNumbers, {"3", "1", "2"}}});
    // The data are complete, so the run gets as far as the pre-processing line and ends at the
    // refused columns.
    EXPECT_EQ(Compute(method, headless, {0, 1}), "Pre-Processing: None\n");
    // Each row lacks one of its two values, which leaves no complete row.
    std::unique_ptr<BXTableWindow> empty = MakeSourceWorksheet("Empty.qws", {"A", "B"}, {{1, kNone}, {kNone, 2}});
    EXPECT_EQ(Compute(method, empty->GetVirtualDataBase(), {0, 1}), "No Defined Samples\n");
    EXPECT_EQ(SheetColumns(empty.get()), "A|B");
    EXPECT_TRUE(bench.viewer.charts.empty());
    // A run without a view must come back without reporting success.
    RunCompute(&method, &bench.palette, nullptr);
    EXPECT_EQ(bench.palette.text.find("succes"), std::string::npos);
}

} // namespace
