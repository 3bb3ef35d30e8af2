// Principal component analysis: the three worksheets against numpy's eigh (sign-fixed,
// scores not centred), the component count, the matrix name under "Standardize", the
// scores in the source with unique names and the change messages released, the chart
// requests; the time-series shells' distance columns against numpy; the autocorrelation
// routine's lag counts, values and the series without coefficients.
#include "statistics/methods/multivariate/PrincipalComponentsMethod.h"

#include "app/application/ApplicationMessageHub.h"
#include "foundation/records/ObjectParameters.h"
#include "statistics/framework/base/ResultWorksheets.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/regression/tests/RegressionTestSupport.h"
#include "statistics/methods/regression/tests/oracle/AnalyserModels.inc"
#include "viewer/records/ChartTypeTable.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Prepares the data, settings and result sheets for the principal component tests. A test takes a
// view from Fixture or SourceSheet and passes it to Run, which installs the method, sets the
// controls and computes; Results then takes over the worksheets that were made, and Named picks
// one by its title. Results has to be called after each run whose sheets are examined, and its
// vector must outlive the pointers that Named returns. The autocorrelation test calls the numeric
// routines directly and needs none of these helpers.
class PrincipalComponentsMethodTest : public AnalyserMethodTest {
public:
    // Builds the data as a headless worksheet, whose cells are given as text. The tests use the
    // returned view without freeing it.
    BXVirtualDataBase* Fixture()
    {
        std::vector<HeadlessColumn> columns;
        const char* names[4] = {"A", "B", "C", "D"};
        for (int v = 0; v < 4; ++v) {
            HeadlessColumn column{names[v], kBXSubNumbers, {}};
            // Element 8 * v + i is row i of variable v: row 3 of C is element 19.
            for (int i = 0; i < 8; ++i) column.values.push_back(AnalyserG(kPcaData[8 * v + i]));
            columns.push_back(column);
        }
        return sheets.AddWorksheet("P", columns);
    }
    // A worksheet window holding the fixture (plus columns of these names), as the analysed
    // source whose own windows take new columns; owned by the test.
    std::unique_ptr<BXTableWindow> SourceSheet(const std::vector<std::string>& extra = {})
    {
        // This is created in the same way as a result worksheet, so TakeResultWorksheets can hand
        // it out as well; Results takes the source as an argument for that reason.
        std::unique_ptr<BXTableWindow> sheet(CreateHiddenResultWorksheet("Source.qws"));
        const char* names[4] = {"A", "B", "C", "D"};
        for (const char* name : names) {
            // The append call takes a writable character pointer, so the name is copied into a
            // string first.
            std::string text = name;
            sheet->ExecuteAppendColumns(1, text.data());
        }
        // The extra columns come after the four variables, at index 4 and up. They serve to occupy
        // names and get no values here.
        for (const std::string& name : extra) {
            std::string text = name;
            sheet->ExecuteAppendColumns(1, text.data());
        }
        char ob[] = "Ob";
        sheet->ExecuteAppendRows(8, ob);
        for (long v = 0; v < 4; ++v)
            sheet->GetVirtualDataBase()->SetValuesInSingleSheetDB(0, v, const_cast<double*>(kPcaData + 8 * v), 8);
        return sheet;
    }
    // The pop-up values count from one. For use, 1 is the covariance and 2 the correlation matrix;
    // plot 1 asks for no chart and 2 for one; pre 1 leaves the data alone and 2 standardizes. In
    // the tests extract 1 gives two components, 9 stands for ten and 10 for all.
    std::string Run(StatisticsBaseClass& method, BXVirtualDataBase* view, long use, long extract, bool inSource,
                    long plot = 1, long pre = 1)
    {
        // Installing comes first because the values below are set on the controls it creates.
        Install(method, view);
        // Charts of earlier runs are dropped, so a test counts the requests of this run alone.
        bench.viewer.charts.clear();
        bench.palette.controls.SetPopUpValue(0, use);
        bench.palette.controls.SetPopUpValue(1, plot);
        bench.palette.controls.SetPopUpValue(2, pre);
        bench.palette.controls.SetPopUpValue(3, extract);
        bench.palette.controls.SetCheckBoxValue(0, inSource ? 1 : 0);
        return Compute(method, view, {0, 1, 2, 3});
    }
    // Returns the first sheet whose title contains the suffix, or null when there is none. The
    // vector keeps ownership.
    static BXTableWindow* Named(std::vector<std::unique_ptr<BXTableWindow>>& made, const char* suffix)
    {
        for (auto& sheet : made) {
            const std::string title = SheetTitle(sheet.get());
            if (title.find(suffix) != std::string::npos) return sheet.get();
        }
        return nullptr;
    }
    // The sheets the run made, the source left out.
    std::vector<std::unique_ptr<BXTableWindow>> Results(BXTableWindow* source = nullptr)
    {
        // Ownership of the sheets passes to this vector, so they are destroyed with it at the end
        // of the test's scope.
        auto made = TakeResultWorksheets();
        // The source belongs to the test's own unique_ptr. Releasing it here without deleting
        // keeps it from being destroyed twice.
        for (auto& sheet : made)
            if (sheet.get() == source) sheet.release();
        // A released entry remains in the vector as null. It is removed so that the size counts
        // real results and Named never reads the title of a null sheet.
        std::erase_if(made, [](const std::unique_ptr<BXTableWindow>& s) { return !s; });
        return made;
    }
};

TEST_F(PrincipalComponentsMethodTest, WorksheetsAgainstNumpyAndTheComponentCount)
{
    Statistics_PCA method(&bench.palette, 19);
    BXVirtualDataBase* view = Fixture();
    // A single variable is refused before any pre-processing is reported.
    EXPECT_EQ(Compute(method, view, {0}), "You need to select more than 1 variable to perform a PC Analysis.\n");
    // "10 Principal Components" and "All Principal Components" both give the four there are.
    for (long extract : {9L, 10L}) {
        SCOPED_TRACE(extract);
        EXPECT_EQ(Run(method, view, 1, extract, false, 2), "Pre-Processing: None\nPCA succes\n");
        auto made = Results();
        // One sheet each for the scores, the loadings and the matrix.
        ASSERT_EQ(made.size(), 3u);
        BXTableWindow* scores = Named(made, "(PC)");
        BXTableWindow* loadings = Named(made, "(Loadings)");
        BXTableWindow* matrix = Named(made, "(Covariance)");
        ASSERT_TRUE(scores && loadings && matrix);
        // The components stand before the copied variables, so with four components A is column 4
        // and B is column 5.
        EXPECT_EQ(SheetColumns(scores), "PC_1|PC_2|PC_3|PC_4|A|B|C|D");
        EXPECT_EQ(SheetColumns(loadings), "PC_1[L]|PC_2[L]|PC_3[L]|PC_4[L]");
        EXPECT_EQ(SheetColumns(matrix), "A|B|C|D");
        BXVirtualDataBase* s = scores->GetVirtualDataBase();
        BXVirtualDataBase* l = loadings->GetVirtualDataBase();
        BXVirtualDataBase* m = matrix->GetVirtualDataBase();
        ASSERT_EQ(s->GetTheNumberOfObjects(), 8);
        // Four leading rows and one row for each of the four variables.
        ASSERT_EQ(l->GetTheNumberOfObjects(), 8);
        // The library's Jacobi rotations stop near 1e-8 of the vectors' elements.
        constexpr double kVectorTolerance = 1e-6;
        // The percentages are checked against the sum of the four reference eigenvalues, and the
        // running sum gives the cumulative row, which must reach 100 at the last component.
        double cumulative = 0, total = 0;
        for (double e : kPcaCovarianceEigen) total += e;
        for (long j = 0; j < 4; ++j) {
            EXPECT_NEAR(l->GetValue(0L, j), kPcaCovarianceEigen[j], 1e-10);
            cumulative += kPcaCovarianceEigen[j];
            EXPECT_NEAR(l->GetValue(1L, j), 100 * kPcaCovarianceEigen[j] / total, 1e-8);
            EXPECT_NEAR(l->GetValue(2L, j), 100 * cumulative / total, 1e-8);
            // Row 3 is an empty row between the summary rows and the vectors, which is why
            // variable v is found in row 4 + v.
            EXPECT_EQ(l->GetValue(3L, j), UNDEFINED_VALUE);
            for (long v = 0; v < 4; ++v) {
                // The reference vectors are stored component by component: component 1, variable 2
                // is element 6.
                EXPECT_NEAR(l->GetValue(4 + v, j), kPcaCovarianceVectors[4 * j + v], kVectorTolerance) << j << " " << v;
                // A covariance matrix is symmetric, so exchanging row and column in this
                // comparison makes no difference.
                EXPECT_NEAR(m->GetValue(v, j), kPcaCovariance[4 * j + v], 1e-12);
            }
            for (long i = 0; i < 8; ++i) EXPECT_NEAR(s->GetValue(i, j), kPcaCovarianceScores[8 * j + i], kVectorTolerance);
        }
        // The four leading rows are not objects to plot: their active and name-drawing bits are
        // clear, while the rows of the variables have both set.
        for (long row = 0; row < 8; ++row) {
            const ObjectParameters* record = l->GetObject(row);
            EXPECT_EQ(HasObjectBits(record, kObjectActiveBit), row >= 4) << row;
            EXPECT_EQ(HasObjectBits(record, kObjectNameToBeDrawnBit), row >= 4) << row;
        }
        EXPECT_STREQ(l->GetPointerToObjectName(1), "Varience(%)");
        EXPECT_STREQ(s->GetPointerToObjectName(7), "o7");
        // Column 5 is B, behind the four components, so its row 3 must equal element 8 + 3 of the
        // data.
        EXPECT_EQ(s->GetValue(3, 5L), kPcaData[8 + 3]);
        // The chart of the first three scores of the scores worksheet.
        ASSERT_EQ(bench.viewer.charts.size(), 1u);
        const auto& chart = bench.viewer.charts[0];
        EXPECT_EQ(chart.request, RecordingStatisticsViewer::ChartRequest::kNewChartFromSources);
        // The request names the scores window itself as its source, so the column numbers in the
        // boxes are those of that sheet.
        EXPECT_EQ(chart.sources, std::vector<BaseWindow*>{scores});
        EXPECT_EQ(chart.chartType, bxTheMatrixScatterID);
        EXPECT_EQ(chart.boxes[0], (std::vector<long>{0, 1, 2}));
        EXPECT_EQ(chart.boxes[1], (std::vector<long>{0, 1, 2}));
        EXPECT_EQ(chart.popUps, (std::vector<long>{1, 1, 4, 1}));
        EXPECT_EQ(chart.sliders, (std::vector<double>{1, 1, 10}));
    }
    // The correlation matrix, and "Standardize" naming it so with "Covariance Matrix" chosen.
    for (long use : {1L, 2L}) {
        EXPECT_EQ(Run(method, view, use, 1, false, 1, use == 1 ? 2 : 1), use == 1 ? "Pre-Processing: OK\nPCA succes\n"
                                                                                 : "Pre-Processing: None\nPCA succes\n");
        auto made = Results();
        ASSERT_EQ(made.size(), 3u);
        ASSERT_NE(Named(made, "(Correlation)"), nullptr) << use;
        BXVirtualDataBase* l = Named(made, "(Loadings)")->GetVirtualDataBase();
        // Extract 1 limits the sheet to two components although four exist.
        EXPECT_EQ(SheetColumns(Named(made, "(Loadings)")), "PC_1[L]|PC_2[L]");
        for (long j = 0; j < 2; ++j) {
            EXPECT_NEAR(l->GetValue(0L, j), kPcaCorrelationEigen[j], 1e-9);
            for (long v = 0; v < 4; ++v) EXPECT_NEAR(l->GetValue(4 + v, j), kPcaCorrelationVectors[4 * j + v], 1e-6);
        }
        // Both passes run with plot 1, which must not request a chart.
        EXPECT_TRUE(bench.viewer.charts.empty());
    }
}

TEST_F(PrincipalComponentsMethodTest, ScoresInTheSourceTakeUniqueNamesUnderOneHeldNotice)
{
    Statistics_PCA method(&bench.palette, 19);
    // Each case pairs the names already present with the names expected. One clash moves the whole
    // set to the next letter: PC_2 alone turns both names into PC_A_1 and PC_A_2, and PC_1 with
    // PC_A_2 rules out the first two sets, which leaves PC_B_1 and PC_B_2.
    for (const auto& [existing, expected] :
         std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{}, "PC_1|PC_2"}, {{"PC_2"}, "PC_A_1|PC_A_2"}, {{"PC_1", "PC_A_2"}, "PC_B_1|PC_B_2"}}) {
        SCOPED_TRACE(expected);
        std::unique_ptr<BXTableWindow> source = SourceSheet(existing);
        BXVirtualDataBase* view = source->GetVirtualDataBase();
        // Taken before the run, so V is the index of the first score column. With one extra name
        // it is 5, and the scores go to columns 5 and 6.
        const long V = view->GetTheNumberOfVariables();
        EXPECT_EQ(Run(method, view, 1, 1, true, 2), "Pre-Processing: None\nPCA succes\n");
        // The block on change messages must be lifted again once the columns are in.
        EXPECT_EQ(TheApplicationMessageHub()->IsMessageFromSourceToUserBlocked(), 0);
        EXPECT_EQ(SheetColumns(source.get()), "A|B|C|D" + std::string(existing.empty() ? "" : "|") +
                                                  (existing.empty() ? "" : existing.size() == 1 ? existing[0] : existing[0] + "|" + existing[1]) +
                                                  "|" + expected);
        for (long j = 0; j < 2; ++j)
            for (long i = 0; i < 8; ++i) EXPECT_NEAR(view->GetValue(i, V + j), kPcaCovarianceScores[8 * j + i], 1e-6);
        // Loadings and matrix only; one counter value went to the scores' name all the same.
        auto made = Results(source.get());
        EXPECT_EQ(made.size(), 2u);
        ASSERT_EQ(bench.viewer.charts.size(), 1u);
        EXPECT_EQ(bench.viewer.charts[0].request, RecordingStatisticsViewer::ChartRequest::kReplaceActive);
        // The chart is requested over the new columns of the source, not over a separate scores
        // sheet.
        EXPECT_EQ(bench.viewer.charts[0].boxes[0], (std::vector<long>{V, V + 1}));
        EXPECT_EQ(bench.viewer.charts[0].dataKind, 255);
    }
}

TEST_F(PrincipalComponentsMethodTest, TimeSeriesShellsAddTheDistancesTheyAreAskedFor)
{
    Auto_Correlation method(&bench.palette, 200);
    EXPECT_EQ(method.GetUniqueID(), 79);
    EXPECT_EQ(method.WhatCategoryIsYourPrimaryCategory(), 69);
    EXPECT_STREQ(Moving_Average(&bench.palette, 201).GetPointerToYourMethodName(), "Moving average smoothing");
    BXVirtualDataBase* view = Fixture();
    // The text is the tail expected after the source variables in the heading of the scores sheet.
    struct Case {
        int mahalanobis, jackknife;
        const char* columns;
    };
    const Case cases[] = {{0, 0, ""}, {1, 0, "|Mahalanobis Dist"}, {0, 1, "|Jackknife Dist"},
                          {1, 1, "|Mahalanobis Dist|Jackknife Dist"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        // Installed here so that check boxes 1 and 2 can be set ahead of Run, which sets check box
        // 0 and the pop-ups. The expected columns depend on both settings surviving the Install
        // call inside Run.
        Install(method, view);
        bench.palette.controls.SetCheckBoxValue(1, c.mahalanobis);
        bench.palette.controls.SetCheckBoxValue(2, c.jackknife);
        EXPECT_EQ(Run(method, view, 1, 1, false), "Pre-Processing: None\nPCA succes\n");
        auto made = Results();
        BXTableWindow* scores = Named(made, "(PC)");
        ASSERT_NE(scores, nullptr);
        EXPECT_EQ(SheetColumns(scores), std::string("PC_1|PC_2|A|B|C|D") + c.columns);
        BXVirtualDataBase* s = scores->GetVirtualDataBase();
        for (long i = 0; i < 8; ++i) {
            if (c.mahalanobis) EXPECT_NEAR(s->GetValue(i, 6L), kPcaMahalanobis[i], 1e-9);
            // Two components and four variables fill columns 0 to 5, so the first distance is
            // column 6. The jackknifed one moves to 7 when both are asked for.
            if (c.jackknife) EXPECT_NEAR(s->GetValue(i, c.mahalanobis ? 7L : 6L), kPcaJackknife[i], 1e-9);
        }
    }
    // More variables than rows: the covariance is singular and the distances stay empty.
    BXVirtualDataBase* wide = sheets.AddWorksheet(
        "W", {{"A", kBXSubNumbers, {"1", "2", "4"}}, {"B", kBXSubNumbers, {"3", "1", "2"}},
              {"C", kBXSubNumbers, {"5", "5", "1"}}, {"D", kBXSubNumbers, {"2", "7", "1"}}});
    Install(method, wide);
    // Three rows give a covariance of rank two at most, while four variables need rank four for an
    // inverse.
    bench.palette.controls.SetCheckBoxValue(1, 1);
    bench.palette.controls.SetCheckBoxValue(2, 0);
    Run(method, wide, 1, 1, false);
    auto made = Results();
    BXTableWindow* scores = Named(made, "(PC)");
    ASSERT_NE(scores, nullptr);
    // The column is still created at index 6; its cells hold the undefined value.
    for (long i = 0; i < 3; ++i) EXPECT_EQ(scores->GetVirtualDataBase()->GetValue(i, 6L), UNDEFINED_VALUE);
}

TEST_F(PrincipalComponentsMethodTest, AutocorrelationLagsAndSeriesWithoutCoefficients)
{
    std::vector<double> hundred(100);
    for (int i = 0; i < 100; ++i) hundred[i] = std::sin(0.3 * i) + 0.01 * i;
    // The count includes lag 0 and is capped at a quarter of the length plus one: 100 / 4 + 1 =
    // 26. A limit of 3 is used as given, 40 is cut to 26, and zero or a negative limit gives the
    // full 26.
    for (const auto& [maxLag, expected] : std::vector<std::pair<long, long>>{{0, 26}, {3, 3}, {40, 26}, {-2, 26}}) {
        long count = -1;
        // The routine returns a new array that the caller has to free, hence the array form of
        // unique_ptr.
        std::unique_ptr<double[]> r(CreateAutoCorrelationFunctionForMaxNdiv4Lags(hundred.data(), 100, maxLag, &count));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(count, expected) << maxLag;
        // At lag 0 the series is compared with itself, so the coefficient is exactly 1.
        EXPECT_EQ(r[0], 1.0);
    }
    long count = -1;
    std::vector<double> series(std::begin(kSeries), std::end(kSeries));
    std::unique_ptr<double[]> r(CreateAutoCorrelationFunctionForMaxNdiv4Lags(series.data(), 20, 0, &count));
    // The same rule for twenty values: 20 / 4 + 1 = 6 with whole-number division.
    ASSERT_EQ(count, 6);
    for (long l = 0; l < count; ++l) EXPECT_NEAR(r[l], kSeriesAutocorrelation[l], 1e-12) << l;
    // One value, or a constant series, has no variance to divide by: no coefficients.
    double one[1] = {3}, flat[8] = {2, 2, 2, 2, 2, 2, 2, 2};
    // The count starts at -1 so that the zero expected below must have been written by the
    // routine.
    count = -1;
    EXPECT_EQ(CreateAutoCorrelationFunctionForMaxNdiv4Lags(one, 1, 0, &count), nullptr);
    EXPECT_EQ(count, 0);
    count = -1;
    EXPECT_EQ(CreateAutoCorrelationFunctionForMaxNdiv4Lags(flat, 8, 0, &count), nullptr);
    EXPECT_EQ(count, 0);
    count = 7;
    EXPECT_EQ(CreateCrossCorrelationFunctionForLags(one, 1, one, 1, &count), nullptr);
    // Unlike the autocorrelation routine, this one leaves the count untouched when it returns
    // null, so a caller must test the pointer before using the count.
    EXPECT_EQ(count, 7);
}

} // namespace
