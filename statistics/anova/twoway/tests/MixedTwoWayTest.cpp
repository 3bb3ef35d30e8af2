// The two-way mixed analyses of both layouts through the harness: R's analysis and
// epsilons, Harris W and both corrections (a Huynh-Feldt ε above 1 giving "NA" rows, one
// below 1 giving its values), the same numbers from observation
// rows in any order, incomplete subjects left out, too few subjects for W's critical value,
// an undefined W, the refusal with its chart request, the names' fallbacks, the
// comparisons' level and their corrected error term, and the same-variable check.
#include "statistics/anova/twoway/MixedTwoWay.h"

#include "statistics/framework/catalogue/MethodCatalogue.h"
#include "statistics/framework/catalogue/MethodCategories.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"

#include "statistics/anova/oneway/tests/oracle/AnovaMethods.inc"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using MixedTwoWayTest = AnalyserMethodTest;

std::string MxText(double value) { return std::isnan(value) ? "" : AnalyserExact(value); }

// subjects[s] = the b values of subject s, group[s] its group ("g1", "g2", ...). Layout II:
// B1 … Bb and Group; layout I: Score, Group, Level, Subject rows, subjects in reverse.
std::vector<HeadlessColumn> MxColumns(const std::vector<std::vector<double>>& subjects, const std::vector<int>& group,
                                      bool observations)
{
    const size_t b = subjects.empty() ? 0 : subjects[0].size();
    if (!observations) {
        std::vector<HeadlessColumn> columns;
        for (size_t j = 0; j < b; ++j) {
            HeadlessColumn c{"B" + std::to_string(j + 1), kBXSubNumbers, {}};
            for (const auto& s : subjects) c.values.push_back(MxText(s[j]));
            columns.push_back(c);
        }
        HeadlessColumn g{"Group", kBXSubText, {}};
        for (int x : group) g.values.push_back("g" + std::to_string(x + 1));
        columns.push_back(g);
        return columns;
    }
    HeadlessColumn y{"Score", kBXSubNumbers, {}}, g{"Group", kBXSubText, {}}, l{"Level", kBXSubText, {}},
        id{"Subject", kBXSubText, {}};
    for (size_t s = subjects.size(); s-- > 0;)
        for (size_t j = 0; j < b; ++j) {
            if (std::isnan(subjects[s][j])) continue;
            y.values.push_back(MxText(subjects[s][j]));
            g.values.push_back("g" + std::to_string(group[s] + 1));
            l.values.push_back("L" + std::to_string(j + 1));
            char text[8];
            std::snprintf(text, sizeof text, "S%02zu", s + 1);
            id.values.push_back(text);
        }
    return {y, g, l, id};
}

std::vector<std::vector<double>> MxOracleSubjects()
{
    std::vector<std::vector<double>> s;
    for (int i = 0; i < 10; ++i) s.emplace_back(kMixedValues + 3 * i, kMixedValues + 3 * i + 3);
    return s;
}
const std::vector<int> kMxGroups = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1};

class MxRun {
public:
    MxRun(AnalyserMethodTest& t, bool observations)
        : test(t), observations(observations),
          method(StatisticsMethodCatalogue::CreateFixedStatisticMethodInstance(&t.bench.palette, observations ? 85 : 84))
    {
        t.Install(*method);
    }
    std::string Compute(BXVirtualDataBase* view, long b = 3)
    {
        auto& c = test.bench.palette.controls;
        if (observations) {
            c.SetSelectedRows(2, {2});
            c.SetSelectedRows(3, {3});
            return test.Compute(*method, view, {0}, {1});
        }
        std::vector<long> levels;
        for (long j = 0; j < b; ++j) levels.push_back(j);
        return test.Compute(*method, view, levels, {b});
    }
    AnalyserMethodTest& test;
    bool observations;
    std::unique_ptr<StatisticsBaseClass> method;
};

std::string MxCell(BXTableObjects* t, long c, long r)
{
    const char* text = t ? t->GetPointerToCellContent(c, r) : nullptr;
    return text ? text : "";
}

// Harris's W as its formula gives it in R, the multisample sphericity's epsilons (to the
// 4 decimals anova.mlm prints over lm(Y ~ A)) and the corrections of B and A x B (df, error
// df, critical F, p as R's qf and pf give them on those df): Greenhouse-Geisser's from
// gg[4 * e], Huynh-Feldt's from hf[4 * e], or "NA" rows without hf (its epsilon above 1).
void MxExpectCorrections(BXTableObjects* sphericity, BXTableObjects* corrections, double w, double epsilonGG,
                         double epsilonHF, const double* gg, const double* hf)
{
    EXPECT_EQ(MxCell(sphericity, 0, 3), AnalyserG(w));
    const std::string textGG = MxCell(sphericity, 0, 6), textHF = MxCell(sphericity, 0, 7);
    ASSERT_EQ(textGG.rfind("Greenhouse-Geisser Epsilon (GG ε) = ", 0), 0u);
    EXPECT_NEAR(std::atof(textGG.substr(textGG.find("= ") + 2).c_str()), epsilonGG, 5e-5);
    EXPECT_NEAR(std::atof(textHF.substr(textHF.find("= ") + 2).c_str()), epsilonHF, 5e-5);
    for (long e = 0; e < 2; ++e)
        for (long way = 0; way < 2; ++way) {
            const long row = 9 + 4 * way;
            const double* r = (way ? hf : gg) ? (way ? hf : gg) + 4 * e : nullptr;
            if (!r) {
                for (long i = 0; i < 4; ++i) EXPECT_EQ(MxCell(corrections, 1 + e, row + i), "NA") << row + i;
                continue;
            }
            char p[16];
            if (r[3] < 0.0001)
                std::snprintf(p, sizeof p, "< 0.0001");
            else
                std::snprintf(p, sizeof p, "%.4f", r[3]);
            EXPECT_EQ(MxCell(corrections, 1 + e, row) + " " + MxCell(corrections, 1 + e, row + 1) + " " +
                          MxCell(corrections, 1 + e, row + 2) + " " + MxCell(corrections, 1 + e, row + 3),
                      AnalyserG(r[0]) + " " + AnalyserG(r[1]) + " " + AnalyserG(r[2]) + " " + p)
                << (e ? "A x B" : "B") << (way ? " HF" : " GG");
        }
}

TEST_F(MixedTwoWayTest, RsAnalysisInBothLayoutsWithTheirTables)
{
    MxRun run(*this, false);
    auto& c = bench.palette.controls;
    EXPECT_EQ(run.method->GetUniqueID(), 101);
    ASSERT_EQ(c.editFields.size(), 3u);
    EXPECT_EQ(c.editFields[1].label, "Measured Attribute:");
    c.SetPopUpValue(0, 2);
    BXVirtualDataBase* view = sheets.AddWorksheet("M", MxColumns(MxOracleSubjects(), kMxGroups, false));
    EXPECT_EQ(run.Compute(view), "");
    ASSERT_EQ(bench.viewer.tables.size(), 3u);
    BXTableObjects* anova = bench.viewer.tables[0];
    EXPECT_EQ(MxCell(anova, 2, 0), "Two-Way Mixed Between-Within ANOVA");
    EXPECT_EQ(MxCell(anova, 0, 3), "Scores");
    EXPECT_EQ(MxCell(anova, 2, 3), "Group");
    EXPECT_EQ(MxCell(anova, 4, 3), "B");
    const long rows[5] = {8, 9, 12, 13, 14};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(MxCell(anova, 1, rows[i]), AnalyserG(kMixedAnova[i])) << rows[i];
    EXPECT_EQ(MxCell(anova, 4, 8), AnalyserG(kMixedAnova[5]));
    EXPECT_EQ(MxCell(anova, 4, 12), AnalyserG(kMixedAnova[6]));
    EXPECT_EQ(MxCell(anova, 4, 13), AnalyserG(kMixedAnova[7]));
    char p[16];
    std::snprintf(p, sizeof p, "%.4f", kMixedAnova[8]);
    EXPECT_EQ(MxCell(anova, 5, 8), p);
    EXPECT_EQ(MxCell(anova, 5, 12), "0.0002");
    EXPECT_EQ(MxCell(anova, 2, 14), "16");
    EXPECT_EQ(MxCell(anova, 0, 16), "Total");
    BXTableObjects* sphericity = bench.viewer.tables[1];
    EXPECT_NE(MxCell(sphericity, 1, 3).find("(α = 0.25)"), std::string::npos);
    BXTableObjects* corrections = bench.viewer.tables[2];
    MxExpectCorrections(sphericity, corrections, kMixedHarrisW, kMixedAnova[11], kMixedAnova[12], kMixedCorrected,
                        nullptr);
    EXPECT_EQ(MxCell(corrections, 0, 0), "Multisample Sphericity Corrections (α = 0.05)");
    EXPECT_EQ(MxCell(corrections, 1, 5), AnalyserG(kMixedAnova[6]));
    for (long r = 13; r <= 16; ++r) EXPECT_EQ(MxCell(corrections, 2, r), "NA") << r;
    EXPECT_NE(MxCell(corrections, 1, 12), "NA");
    ASSERT_EQ(bench.viewer.charts.size(), 1u);
    EXPECT_EQ(bench.viewer.charts[0].chartType, 84);
    EXPECT_EQ(bench.viewer.charts[0].popUps, (std::vector<long>{14, 1, 2, 2}));
    EXPECT_EQ(bench.viewer.charts[0].boxes[1], std::vector<long>{3});

    // Layout I, observation rows in reverse subject order: the same analysis, chart 135 of kind 8.
    installed = nullptr;
    bench.palette.controls = {};
    MxRun rows1(*this, true);
    bench.palette.controls.SetPopUpValue(0, 2);
    bench.palette.controls.SetPopUpValue(1, 2);
    BXVirtualDataBase* obs = sheets.AddWorksheet("O", MxColumns(MxOracleSubjects(), kMxGroups, true));
    EXPECT_EQ(rows1.Compute(obs), "");
    ASSERT_EQ(bench.viewer.tables.size(), 6u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(MxCell(bench.viewer.tables[3], 1, rows[i]), AnalyserG(kMixedAnova[i])) << rows[i];
    EXPECT_EQ(MxCell(bench.viewer.tables[3], 4, 3), "Level");
    EXPECT_NE(MxCell(bench.viewer.tables[4], 1, 3).find("(α = 0.15)"), std::string::npos);
    MxExpectCorrections(bench.viewer.tables[4], bench.viewer.tables[5], kMixedHarrisW, kMixedAnova[11], kMixedAnova[12],
                        kMixedCorrected, nullptr);
    ASSERT_EQ(bench.viewer.charts.size(), 2u);
    EXPECT_EQ(bench.viewer.charts[1].chartType, 135);
    EXPECT_EQ(bench.viewer.charts[1].dataKind, 8);
    EXPECT_EQ(bench.viewer.charts[1].boxes[1], std::vector<long>{2});
    EXPECT_EQ(bench.viewer.charts[1].boxes[2], std::vector<long>{1});
}

// Three groups of six subjects whose levels differ in spread: both epsilons below 1, so
// both corrections carry values; the same from observation rows.
TEST_F(MixedTwoWayTest, BothEpsilonsBelowOneCorrectBothWays)
{
    std::vector<std::vector<double>> subjects;
    std::vector<int> groups;
    for (int i = 0; i < 18; ++i) {
        subjects.emplace_back(kMixedUnequalValues + 4 * i, kMixedUnequalValues + 4 * i + 4);
        groups.push_back(i / 6);
    }
    for (bool observations : {false, true}) {
        installed = nullptr;
        bench.palette.controls = {};
        MxRun run(*this, observations);
        BXVirtualDataBase* view = sheets.AddWorksheet(observations ? "I" : "II", MxColumns(subjects, groups, observations));
        EXPECT_EQ(run.Compute(view, 4), "");
        ASSERT_GE(bench.viewer.tables.size(), 3u);
        BXTableObjects* corrections = bench.Last();
        BXTableObjects* sphericity = bench.viewer.tables[bench.viewer.tables.size() - 2];
        EXPECT_EQ(MxCell(corrections, 1, 5), AnalyserG(kMixedUnequal[0]));
        EXPECT_EQ(MxCell(corrections, 2, 5), AnalyserG(kMixedUnequal[1]));
        MxExpectCorrections(sphericity, corrections, kMixedUnequal[4], kMixedUnequal[2], kMixedUnequal[3],
                            kMixedUnequal + 5, kMixedUnequal + 13);
        sheets.CloseWorksheet(view);
    }
}

TEST_F(MixedTwoWayTest, IncompleteSubjectsRefusalsUndefinedWAndTheComparisons)
{
    // Layout I: a subject of each group lacking a level is left out; the rest is the
    // analysis of the eight complete subjects.
    auto subjects = MxOracleSubjects();
    auto holed = subjects;
    holed[2][1] = NAN;
    holed[7][0] = NAN;
    std::vector<std::vector<double>> complete;
    std::vector<int> completeGroups;
    for (size_t s = 0; s < subjects.size(); ++s)
        if (s != 2 && s != 7) complete.push_back(subjects[s]), completeGroups.push_back(kMxGroups[s]);
    MxRun two(*this, false);
    EXPECT_EQ(two.Compute(sheets.AddWorksheet("C", MxColumns(complete, completeGroups, false))), "");
    const std::string expected = MxCell(bench.viewer.tables[0], 1, 12) + "|" + MxCell(bench.viewer.tables[0], 1, 14);
    // Layout II with the same holes: the incomplete rows drop out too.
    EXPECT_EQ(two.Compute(sheets.AddWorksheet("H", MxColumns(holed, kMxGroups, false))),
              "*Warning: Unequal number of observations. Data compacted to smallest number.\n");
    EXPECT_EQ(MxCell(bench.Last() ? bench.viewer.tables[bench.viewer.tables.size() - 3] : nullptr, 1, 12) + "|" +
                  MxCell(bench.viewer.tables[bench.viewer.tables.size() - 3], 1, 14),
              expected);
    installed = nullptr;
    bench.palette.controls = {};
    MxRun one(*this, true);
    size_t at = bench.viewer.tables.size();
    EXPECT_EQ(one.Compute(sheets.AddWorksheet("I", MxColumns(holed, kMxGroups, true))),
              "*Warning: Unequal number of observations. Data compacted to smallest number.\n");
    ASSERT_GT(bench.viewer.tables.size(), at);
    EXPECT_EQ(MxCell(bench.viewer.tables[at], 1, 12) + "|" + MxCell(bench.viewer.tables[at], 1, 14), expected);

    // One subject fewer in one group only: unequal groups, refused; the chart still asked for.
    bench.palette.controls.SetPopUpValue(0, 2);
    auto uneven = subjects;
    uneven[9][2] = NAN;
    at = bench.viewer.tables.size();
    EXPECT_EQ(one.Compute(sheets.AddWorksheet("U", MxColumns(uneven, kMxGroups, true))),
              "*Warning: Unequal number of observations. Data compacted to smallest number.\n"
              "Performing a Mixed Model Anova requires equal group sizes\n");
    EXPECT_EQ(bench.viewer.tables.size(), at);
    EXPECT_EQ(bench.viewer.charts.size(), 1u);

    // The same variable as both factors: refused with the message.
    bench.palette.controls.SetSelectedRows(0, {0});
    bench.palette.controls.SetSelectedRows(1, {2});
    bench.palette.controls.SetSelectedRows(2, {2});
    bench.palette.controls.SetSelectedRows(3, {3});
    bench.palette.text.clear();
    EXPECT_EQ(one.method->CanYouExecuteAndEnableDisableYourNonExecuteControls(), 0);
    EXPECT_NE(bench.palette.text.find("Error: You have selected the same variable for both the between and the within factor."),
              std::string::npos);

    // Layout II, groups of two subjects (n < 3): W's critical value is undefined; fallback
    // names. (Groups of three at b = 4 are refused: fewer rows than a·b.)
    installed = nullptr;
    bench.palette.controls = {};
    MxRun four(*this, false);
    auto& c = four.test.bench.palette.controls;
    c.SetEditText(0, "");
    c.SetEditText(1, "");
    std::vector<std::vector<double>> small = {{1, 3}, {2, 2}, {3, 5}, {2, 7}};
    at = bench.viewer.tables.size();
    EXPECT_EQ(four.Compute(sheets.AddWorksheet("W", MxColumns(small, {0, 0, 1, 1}, false)), 2), "");
    ASSERT_GE(bench.viewer.tables.size(), at + 2);
    EXPECT_EQ(MxCell(bench.viewer.tables[at], 0, 3), "Dependent ?");
    EXPECT_EQ(MxCell(bench.viewer.tables[at], 4, 3), "Factor");
    EXPECT_EQ(MxCell(bench.viewer.tables[at + 1], 1, 3), "Undefined");
    EXPECT_EQ(MxCell(bench.viewer.tables[at + 1], 0, 4), "Critical Value of W is Undefined: !In; < !Ik;");

    // Every subject constant across B: W undefined, no corrections table, epsilon lines empty.
    std::vector<std::vector<double>> flat = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {2, 2, 2}, {4, 4, 4}, {5, 5, 5}};
    at = bench.viewer.tables.size();
    four.Compute(sheets.AddWorksheet("F", MxColumns(flat, {0, 0, 0, 1, 1, 1}, false)), 3);
    ASSERT_EQ(bench.viewer.tables.size(), at + 2);
    EXPECT_EQ(MxCell(bench.viewer.tables[at + 1], 0, 6), "Greenhouse-Geisser Epsilon (GG ε) = ");

    // The comparisons: the level checked, the pooled error corrected by the computed ε.
    c.SetEditText(2, "0.3");
    c.SetCheckBoxValue(6, 1);   // Bonferroni-Dunn
    c.SetPopUpValue(3, 2);      // Greenhouse-Geisser
    at = bench.viewer.tables.size();
    EXPECT_EQ(four.Compute(sheets.AddWorksheet("P", MxColumns(subjects, kMxGroups, false))),
              "Post-Hoc test alpha outside legal range of 0.01 to 0.25: Set to 0.05\n");
    ASSERT_EQ(bench.viewer.tables.size(), at + 3 + 3);   // B overall, then within each group
    BXTableObjects* firstLayer = bench.viewer.tables[at + 3];
    EXPECT_EQ(MxCell(firstLayer, 2, 0), "Comparisons Among Means of Repeated Measures");
    EXPECT_NE(ResultTableCellTexts(firstLayer).find("α = 0.05"), std::string::npos);
    EXPECT_EQ(MxCell(bench.viewer.tables[at + 4], 2, 0), "Comparisons Among Levels of Factor at Level g1 of Group");
    // Level means over all ten subjects; error (SS_AB + SS_BxS/A)/(df 2 + 16) over min(1, ε_GG).
    double means[3] = {0, 0, 0};
    for (const auto& s : subjects)
        for (int j = 0; j < 3; ++j) means[j] += s[(size_t)j] / 10;
    const double ms = (kMixedAnova[3] + kMixedAnova[4]) / 18 / kMixedAnova[11];
    const double statistic = std::fabs(means[0] - means[1]) / std::sqrt(ms * (0.1 + 0.1));
    char text[32];
    std::snprintf(text, sizeof text, "%10.3f", statistic);
    const std::string pairs = PairRowsOf(firstLayer);
    EXPECT_NE(pairs.find(std::string("|") + text + "|"), std::string::npos) << pairs << text;
}

} // namespace
