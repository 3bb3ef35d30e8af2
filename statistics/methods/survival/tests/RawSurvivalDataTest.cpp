// Kaplan-Meier summaries of raw records: the refusals in their order, the summary rows of
// the Part's example, rounding, a third status value and a fourth, the extra at-risk
// count, groups of 5, 2 and 6 rows, one group named A(x), the second run's "already exist"
// stop, the chart and its reports, the transform's worksheets, and the summaries of records
// with ties against survival::survfit.
#include "statistics/methods/survival/RawSurvivalData.h"

#include "app/application/ApplicationMessageHub.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/regression/tests/RegressionTestSupport.h"
#include "statistics/methods/survival/tests/oracle/SurvivalSummariesR.inc"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class SurvivalViewer : public RecordingStatisticsViewer {
public:
    void ReportToViewerActionButtonClicked(int source, int button) override { reports.emplace_back(source, button); }
    std::vector<std::pair<int, int>> reports;
};

class RawSurvivalDataTest : public AnalyserMethodTest {
public:
    std::string Run(StatisticsBaseClass& method, BXVirtualDataBase* view, const char* prefix, bool grouping = false,
                    const char* extra = "", int extraBox = 0)
    {
        if (&method != installedMethod) {
            ASSERT_NO(method.InstallYourControls(nullptr, nullptr));
            installedMethod = &method;
        }
        const bool action = dynamic_cast<Statistics_KaplanMeierSPSSDataTransformANDACTION*>(&method) != nullptr;
        palette.controls.SetEditText(0, prefix);
        palette.controls.SetEditText(3, extra);
        palette.controls.SetCheckBoxValue(action ? 2 : 0, grouping ? 1 : 0);
        palette.controls.SetCheckBoxValue(action ? 4 : 2, extraBox);
        palette.controls.SetSelectedRows(0, {0});
        palette.controls.SetSelectedRows(1, {1});
        palette.controls.SetSelectedRows(2, grouping ? std::vector<long>{2} : std::vector<long>{});
        return ComputedResultsText(method, palette, view);
    }
    void ASSERT_NO(int installed) { EXPECT_EQ(installed, 1); }
    // The four columns from `first` as rows of (time, at risk, events, censored).
    static std::vector<std::vector<double>> Rows(BXVirtualDataBase* view, long first)
    {
        std::vector<std::vector<double>> rows;
        for (long r = 0; r < view->GetTheNumberOfObjects(); ++r) {
            if (view->GetValue(r, first) == UNDEFINED_VALUE) break;
            rows.push_back({view->GetValue(r, first), view->GetValue(r, first + 1), view->GetValue(r, first + 2),
                            view->GetValue(r, first + 3)});
        }
        return rows;
    }

    SurvivalViewer viewer;
    RecordingStatisticsPalette palette{&viewer};
    Statistics_KaplanMeierSPSSDataTransformANDACTION action{&palette, 65};
    Statistics_KaplanMeierSPSSDataTransform transform{&palette, 64};
    StatisticsBaseClass* installedMethod = nullptr;
};

const double kNo = std::numeric_limits<double>::quiet_NaN();
using Table = std::vector<std::vector<double>>;

TEST_F(RawSurvivalDataTest, SummaryRowsChartReportsAndTheSecondRunsStop)
{
    // Times 5, 5, 7, 9: event, censored, event, censored (0 the event code, 1 the censor).
    std::unique_ptr<BXTableWindow> source =
        MakeSourceWorksheet("S.qws", {"Time", "Status", "Group"}, {{5, 5, 7, 9, kNo}, {0, 1, 0, 1, 0}, {1, 1, 1, 1, 1}});
    BXVirtualDataBase* view = source->GetVirtualDataBase();
    ASSERT_NO(action.InstallYourControls(nullptr, nullptr));
    installedMethod = &action;
    palette.controls.SetPopUpValue(0, 1);
    EXPECT_EQ(Run(action, view, "S"), "Notice: The results may extend over several viewer pages !\nReformat succes\n");
    EXPECT_EQ(TheApplicationMessageHub()->IsMessageFromSourceToUserBlocked(), 0);
    EXPECT_EQ(SheetColumns(source.get()), "Time|Status|Group|S_time|S_number|S_event|S_censor");
    EXPECT_EQ(Rows(view, 3), (Table{{5, 4, 1, 1}, {7, 2, 1, 0}, {9, 1, 0, 1}}));
    ASSERT_EQ(viewer.charts.size(), 1u);
    EXPECT_EQ(viewer.charts[0].chartType, 51);
    EXPECT_EQ(viewer.charts[0].boxes[0], std::vector<long>{3});
    EXPECT_EQ(viewer.charts[0].dataKind, 2);
    EXPECT_TRUE(viewer.reports.empty());
    // Again with the same names: stopped before anything is written.
    palette.controls.SetCheckBoxValue(1, 1);
    palette.controls.SetCheckBoxValue(5, 1);
    palette.controls.SetCheckBoxValue(6, 0);
    palette.controls.SetPopUpValue(0, 2);
    EXPECT_EQ(Run(action, view, "S"), "The variable: S_time already exist.  Use a different name prefix.\n");
    EXPECT_EQ(view->GetTheNumberOfVariables(), 7);
    // Another name, with the life table and the adjusted logrank report asked of the viewer.
    EXPECT_EQ(Run(action, view, "T"), "Reformat succes\n");
    EXPECT_EQ(viewer.reports, (std::vector<std::pair<int, int>>{{-30000, 0}, {-30000, 2}}));
}

TEST_F(RawSurvivalDataTest, RefusalsRoundingStatusValuesAndTheExtraCount)
{
    std::unique_ptr<BXTableWindow> source = MakeSourceWorksheet(
        "R.qws", {"Time", "Status"}, {{1, 2, 3, 4, 5, 6}, {0, 0.6, 0, 2, 1, 0}});
    BXVirtualDataBase* view = source->GetVirtualDataBase();
    EXPECT_EQ(Run(transform, view, ""), "You need to define a Group Name.\n");
    EXPECT_EQ(Run(transform, view, "", true), "You need to define a Group Name Prefix.\n");
    palette.controls.SetEditText(1, "0");
    EXPECT_EQ(Run(transform, view, "R"), "You need to define different values for event and censor.\n");
    palette.controls.SetEditText(1, "");
    EXPECT_EQ(Run(transform, view, "R"), "You need to define the value Quorel should use to identify a Censor.\n");
    palette.controls.SetEditText(1, "1");
    palette.controls.SetSelectedRows(0, {});
    // 0.6 counts as censored; the status 2 drops its row and adds one at risk everywhere.
    EXPECT_EQ(Run(transform, view, "R"), "Reformat succes\n");
    auto made = TakeResultWorksheetsExcept({source.get()});
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(SheetColumns(made[0].get()), "R_time|R_number|R_event|R_censor");
    EXPECT_EQ(Rows(made[0]->GetVirtualDataBase(), 0),
              (Table{{1, 6, 1, 0}, {2, 5, 0, 1}, {3, 4, 1, 0}, {5, 3, 0, 1}, {6, 2, 1, 0}}));
    made.clear();
    // The extra count: every at-risk value ten higher (one more for the status 2).
    EXPECT_EQ(Run(transform, view, "R", false, "10", 1), "Reformat succes\n");
    made = TakeResultWorksheetsExcept({source.get()});
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(Rows(made[0]->GetVirtualDataBase(), 0)[0], (std::vector<double>{1, 16, 1, 0}));
    made.clear();
    // An extra count that is no count of subjects is refused, and no worksheet is made; with
    // its box off the field is not read at all.
    for (const char* bad : {"-3", "abc", "2.5", "4 people", "99999999999999999999", "2000000000"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Run(transform, view, "R", false, bad, 1),
                  "The # at risk beyond completion of the study must be a whole number of 0 or more.\n");
        EXPECT_TRUE(TakeResultWorksheetsExcept({source.get()}).empty());
    }
    EXPECT_EQ(Run(transform, view, "R", false, " 0 ", 1), "Reformat succes\n");
    made = TakeResultWorksheetsExcept({source.get()});
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(Rows(made[0]->GetVirtualDataBase(), 0)[0], (std::vector<double>{1, 6, 1, 0}));
    made.clear();
    EXPECT_EQ(Run(transform, view, "R", false, "-3", 0), "Reformat succes\n");
    made = TakeResultWorksheetsExcept({source.get()});
    ASSERT_EQ(made.size(), 1u);
    made.clear();
    // A fourth status value, and three usable rows.
    std::unique_ptr<BXTableWindow> four =
        MakeSourceWorksheet("F.qws", {"Time", "Status"}, {{1, 2, 3, 4, 5}, {0, 1, 2, 3, 0}});
    EXPECT_EQ(Run(transform, four->GetVirtualDataBase(), "F"), "Status variable contains > 3 categories\n");
    std::unique_ptr<BXTableWindow> three =
        MakeSourceWorksheet("T.qws", {"Time", "Status"}, {{1, 2, 3, kNo}, {0, 1, 0, 1}});
    EXPECT_EQ(Run(transform, three->GetVirtualDataBase(), "T"), "Reformat failed due to too few defined data points\n");
    EXPECT_TRUE(TakeResultWorksheetsExcept({source.get(), four.get(), three.get()}).empty());
}

TEST_F(RawSurvivalDataTest, GroupsOfFiveTwoAndSixAndASingleNamedGroup)
{
    // Groups b (5 rows), a (2) and c (6), as numbers 2, 1 and 3.
    std::vector<double> times, status, group;
    const int sizes[3] = {5, 2, 6}, codes[3] = {2, 1, 3};
    for (int g = 0; g < 3; ++g)
        for (int i = 0; i < sizes[g]; ++i) {
            times.push_back(10 * g + i + 1);
            status.push_back(i % 2);
            group.push_back(codes[g]);
        }
    std::unique_ptr<BXTableWindow> source = MakeSourceWorksheet("G.qws", {"Time", "Status", "Group"}, {times, status, group});
    BXVirtualDataBase* view = source->GetVirtualDataBase();
    ASSERT_NO(action.InstallYourControls(nullptr, nullptr));
    installedMethod = &action;
    palette.controls.SetPopUpValue(1, 2);   // "Use Group ID"
    EXPECT_EQ(Run(action, view, "", true), "Reformat succes\n");
    EXPECT_EQ(SheetColumns(source.get()), "Time|Status|Group|2_time|2_number|2_event|2_censor|3_time|3_number|3_event|3_censor");
    EXPECT_EQ(Rows(view, 3).size(), 5u);
    EXPECT_EQ(Rows(view, 7).size(), 6u);
    ASSERT_FALSE(Rows(view, 7).empty());
    EXPECT_EQ(Rows(view, 7)[0], (std::vector<double>{21, 6, 1, 0}));
    ASSERT_EQ(viewer.charts.size(), 1u);
    EXPECT_EQ(viewer.charts[0].boxes[0], (std::vector<long>{3, 7}));
    // The transform puts both groups into one worksheet.
    ASSERT_NO(transform.InstallYourControls(nullptr, nullptr));
    installedMethod = &transform;
    palette.controls.SetPopUpValue(0, 2);
    EXPECT_EQ(Run(transform, view, "", true), "Reformat succes\n");
    auto made = TakeResultWorksheetsExcept({source.get()});
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(SheetColumns(made[0].get()), "2_time|2_number|2_event|2_censor|3_time|3_number|3_event|3_censor");
    made.clear();

    // One distinct group value x with the prefix A: A(x).
    BXVirtualDataBase* one = sheets.AddWorksheet(
        "O", {{"Time", kBXSubNumbers, {"1", "2", "3", "4"}}, {"Status", kBXSubNumbers, {"0", "1", "0", "0"}},
              {"Group", kBXSubText, {"x", "x", "x", "x"}}});
    palette.controls.SetPopUpValue(0, 1);
    EXPECT_EQ(Run(transform, one, "A", true), "Reformat succes\n");
    made = TakeResultWorksheetsExcept({source.get()});
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(SheetColumns(made[0].get()), "A(x)_time|A(x)_number|A(x)_event|A(x)_censor");
}

// The oracle's rows (time, at risk, events, censored), four numbers a row.
template <size_t N>
Table OracleRows(const double (&flat)[N])
{
    Table rows;
    for (size_t i = 0; i + 3 < N; i += 4) rows.push_back({flat[i], flat[i + 1], flat[i + 2], flat[i + 3]});
    return rows;
}

TEST_F(RawSurvivalDataTest, SummariesWithTiesMatchSurvfitForOneSampleAndTwoGroups)
{
    const std::vector<double> time(std::begin(kSurvivalTime), std::end(kSurvivalTime));
    const std::vector<double> status(std::begin(kSurvivalStatus), std::end(kSurvivalStatus));
    const std::vector<double> group(std::begin(kSurvivalGroup), std::end(kSurvivalGroup));
    std::unique_ptr<BXTableWindow> source =
        MakeSourceWorksheet("K.qws", {"Time", "Status", "Group"}, {time, status, group});
    BXVirtualDataBase* view = source->GetVirtualDataBase();
    palette.controls.SetEditText(1, "1");
    EXPECT_EQ(Run(transform, view, "K"), "Reformat succes\n");
    auto made = TakeResultWorksheetsExcept({source.get()});
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(Rows(made[0]->GetVirtualDataBase(), 0), OracleRows(kSurvivalAllRows));
    made.clear();
    // By group: each group's four columns in one worksheet, named by the group's number.
    palette.controls.SetPopUpValue(0, 2);
    EXPECT_EQ(Run(transform, view, "", true), "Reformat succes\n");
    made = TakeResultWorksheetsExcept({source.get()});
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(SheetColumns(made[0].get()), "1_time|1_number|1_event|1_censor|2_time|2_number|2_event|2_censor");
    EXPECT_EQ(Rows(made[0]->GetVirtualDataBase(), 0), OracleRows(kSurvivalGroup1Rows));
    EXPECT_EQ(Rows(made[0]->GetVirtualDataBase(), 4), OracleRows(kSurvivalGroup2Rows));
}

} // namespace
