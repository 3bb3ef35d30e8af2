// The correlation and covariance matrix method: the worksheet of the matrix read back, the
// table's formats, Fisher's transformation, pair-wise warnings, heat-map and table outputs
// and the refusals, against R's cor and cov.
#include "statistics/methods/correlation/CorrelationMatrix.h"

#include "app/application/ApplicationMenus.h"
#include "app/application/HeadlessApplication.h"
#include "model/view/DataView.h"
#include "platform/windows/Windows.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/regression/tests/RegressionTestSupport.h"
#include "viewer/records/ChartTypeTable.h"
#include "worksheet/table/BXTableWindow.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using CorrelationMatrixTest = AnalyserMethodTest;

TEST_F(CorrelationMatrixTest, MatrixWorksheetTableAndHeatMap)
{
    // cor(A, B) = 0.8660254 (√3/2); B constant-free; C constant.
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "M", {{"A", kBXSubNumbers, {"1", "2", "3", "4"}}, {"B", kBXSubNumbers, {"1", "3", "2", "4"}},
              {"C", kBXSubNumbers, {"5", "5", "5", "5"}}});
    Statistics_Standard_Correlation method(&bench.palette, 11);
    Install(method, view);
    EXPECT_EQ(Compute(method, view, {0}), "You need to select more than 1 variable to perform a Correlation Analysis.\n");
    EXPECT_TRUE(TakeResultWorksheets().empty());

    // Worksheet output: the matrix in a collapsed worksheet named after the variables.
    EXPECT_EQ(Compute(method, view, {0, 1, 2}), "Pre-Processing: None\nCorrelation succes\n");
    std::vector<std::unique_ptr<BXTableWindow>> made = TakeResultWorksheets();
    ASSERT_EQ(made.size(), 1u);
    BXVirtualDataBase* sheet = made[0]->GetVirtualDataBase();
    ASSERT_EQ(sheet->GetTheNumberOfVariables(), 3);
    EXPECT_NEAR(sheet->GetValue(1L, 0L), 0.8, 1e-12);   // cor(1:4, c(1,3,2,4)) = 0.8
    EXPECT_EQ(sheet->GetValue(2L, 0L), 0);              // a constant variable correlates 0
    EXPECT_TRUE(IsWindowCollapsed(made[0]->GetWindowPtr()));
    made.clear();

    // Table output: four decimals, the worksheet destroyed; Fisher leaves the diagonal empty.
    bench.palette.controls.SetPopUpValue(1, 3);
    bench.palette.controls.SetCheckBoxValue(2, 1);
    Compute(method, view, {0, 1});
    EXPECT_TRUE(TakeResultWorksheets().empty());
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    EXPECT_EQ(ResultTableCellTexts(bench.Last()), "|A|B\nA||1.0986\nB|1.0986|\n");   // atanh(0.8)
    bench.palette.controls.SetCheckBoxValue(2, 0);
    Compute(method, view, {0, 1});
    EXPECT_EQ(ResultTableCellTexts(bench.Last()), "|A|B\nA|1.0000|0.8000\nB|0.8000|1.0000\n");
    EXPECT_EQ(bench.Last()->GetCellTextJustification(0, 1), kTableJustifyLeft);

    // Covariance, heat map and table: the worksheet stays as the chart's source.
    bench.palette.controls.SetPopUpValue(0, 2);
    bench.palette.controls.SetPopUpValue(1, 4);
    bench.palette.controls.SetCheckBoxValue(1, 1);
    EXPECT_EQ(Compute(method, view, {0, 1}),
              "Pre-Processing: None\n\n*WARNING* When using the Pairwise Option, missing data are evaluated on a pairwise basis.\n"
              "\nIf the missing data are not regularly distributed between the variable pairs, the result is not a true "
              "correlation matrix for the data set.\nCorrelation succes\n");
    EXPECT_EQ(ResultTableCellTexts(bench.Last()), "|A|B\nA|1.66667|1.33333\nB|1.33333|1.66667\n");
    made = TakeResultWorksheets();
    ASSERT_EQ(made.size(), 1u);
    ASSERT_EQ(bench.viewer.charts.size(), 1u);
    const auto& heat = bench.viewer.charts[0];
    EXPECT_EQ(heat.request, RecordingStatisticsViewer::ChartRequest::kNewChartFromSources);
    EXPECT_EQ(heat.sources, std::vector<BaseWindow*>{made[0].get()});
    EXPECT_EQ(heat.chartType, bxBubbleMatrixID);
    EXPECT_EQ(heat.boxes[0], (std::vector<long>{0, 1}));
    EXPECT_EQ(heat.boxes[1], (std::vector<long>{0, 1}));
    EXPECT_EQ(heat.popUps, (std::vector<long>{1, 9}));
    made.clear();

    // One complete row is too few: the failure is said, and no success after it.
    BXVirtualDataBase* thin = sheets.AddWorksheet("Thin", {{"A", kBXSubNumbers, {"1"}}, {"B", kBXSubNumbers, {"2"}}});
    bench.palette.controls.SetPopUpValue(1, 1);
    bench.palette.controls.SetCheckBoxValue(1, 0);
    EXPECT_EQ(Compute(method, thin, {0, 1}), "Pre-Processing: None\nToo Close to Singular: Poor Precision !\n");
    TakeResultWorksheets();
}

TEST_F(CorrelationMatrixTest, ATextVariableWithoutNumbersIsRefusedNotCorrelated)
{
    // A text column without a number used to correlate 0 with everything pair-wise, and the
    // run ended in success; with complete rows it said nothing at all. Texts that are
    // numbers are read as numbers.
    BXVirtualDataBase* view = sheets.AddWorksheet("T", {{"A", kBXSubNumbers, {"1", "2", "3"}},
                                                        {"Name", kBXSubText, {"a", "b", "c"}},
                                                        {"Digits", kBXSubText, {"2", "4", "7"}}});
    Statistics_Standard_Correlation method(&bench.palette, 11);
    Install(method, view);
    for (int pairwise : {1, 0}) {
        bench.palette.controls.SetCheckBoxValue(1, pairwise);
        EXPECT_EQ(Compute(method, view, {0, 1}),
                  "The variable \"Name\" holds no numbers: this method needs numeric variables.\n")
            << pairwise;
        std::vector<std::unique_ptr<BXTableWindow>> made = TakeResultWorksheets();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0]->GetVirtualDataBase()->GetTheNumberOfVariables(), 0);   // nothing computed
    }
    EXPECT_EQ(Compute(method, view, {0, 2}), "Pre-Processing: None\nCorrelation succes\n");
    std::vector<std::unique_ptr<BXTableWindow>> made = TakeResultWorksheets();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_NEAR(made[0]->GetVirtualDataBase()->GetValue(1L, 0L), 0.9933992677987828, 1e-12);   // cor(1:3, c(2,4,7))
}

} // namespace
