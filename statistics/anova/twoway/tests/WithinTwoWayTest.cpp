// The two-way within-subjects analysis through the harness: R's sums of squares and F
// tests against each effect's own error and the pooled residual, the whole-cell epsilons,
// the corrected rows on min(1, ε), a subject missing a cell left out, too few subjects for
// V*, the post-hoc level's range and the chart request.
#include "statistics/anova/twoway/WithinTwoWay.h"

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

using WithinTwoWayTest = AnalyserMethodTest;

// subjects[s][j·b + l]; rows Score, A (a1 ...), B (b1 ...), Subject, subjects in reverse.
std::vector<HeadlessColumn> WtColumns(const std::vector<std::vector<double>>& subjects, int a, int b)
{
    HeadlessColumn y{"Score", kBXSubNumbers, {}}, fa{"Hand", kBXSubText, {}}, fb{"Time", kBXSubText, {}},
        id{"Subject", kBXSubText, {}};
    for (size_t s = subjects.size(); s-- > 0;)
        for (int j = 0; j < a; ++j)
            for (int l = 0; l < b; ++l) {
                const double v = subjects[s][(size_t)(j * b + l)];
                if (std::isnan(v)) continue;
                char text[40];
                std::snprintf(text, sizeof text, "%.17g", v);
                y.values.push_back(text);
                fa.values.push_back("a" + std::to_string(j + 1));
                fb.values.push_back("b" + std::to_string(l + 1));
                std::snprintf(text, sizeof text, "S%02zu", s + 1);
                id.values.push_back(text);
            }
    return {y, fa, fb, id};
}

std::string WtCell(BXTableObjects* t, long c, long r)
{
    const char* text = t ? t->GetPointerToCellContent(c, r) : nullptr;
    return text ? text : "";
}

struct WtRun {
    WtRun(AnalyserMethodTest& t)
        : test(t), method(StatisticsMethodCatalogue::CreateFixedStatisticMethodInstance(&t.bench.palette, 86))
    {
        t.Install(*method);
    }
    std::string Compute(BXVirtualDataBase* view)
    {
        test.bench.palette.controls.SetSelectedRows(2, {2});
        test.bench.palette.controls.SetSelectedRows(3, {3});
        return test.Compute(*method, view, {0}, {1});
    }
    AnalyserMethodTest& test;
    std::unique_ptr<StatisticsBaseClass> method;
};

TEST_F(WithinTwoWayTest, RsAnalysisCorrectionsAndIncompleteSubjects)
{
    WtRun run(*this);
    EXPECT_EQ(run.method->GetUniqueID(), 117);
    EXPECT_EQ(bench.palette.controls.browsers.at(3).title, "Subject ID");
    std::vector<std::vector<double>> subjects;
    for (int s = 0; s < 8; ++s) subjects.emplace_back(kWithinValues + 6 * s, kWithinValues + 6 * s + 6);
    bench.palette.controls.SetPopUpValue(0, 2);
    BXVirtualDataBase* view = sheets.AddWorksheet("W", WtColumns(subjects, 2, 3));
    EXPECT_EQ(run.Compute(view), "");
    ASSERT_EQ(bench.viewer.tables.size(), 3u);
    BXTableObjects* anova = bench.viewer.tables[0];
    EXPECT_EQ(WtCell(anova, 1, 3), "Hand");
    EXPECT_EQ(WtCell(anova, 3, 3), "Time");
    // R: SS of A, AxS, B, BxS, AB, ABxS; F on the own error and on the pooled residual.
    const long ssRows[6] = {9, 13, 10, 14, 11, 15};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(WtCell(anova, 1, ssRows[i]), AnalyserG(kWithinAnova[i])) << ssRows[i];
    for (int e = 0; e < 3; ++e) {
        EXPECT_EQ(WtCell(anova, 4, 9 + e), AnalyserG(kWithinAnova[6 + e])) << e;
        EXPECT_EQ(WtCell(anova, 6, 9 + e), AnalyserG(kWithinAnova[9 + e])) << e;
    }
    EXPECT_EQ(WtCell(anova, 1, 16), AnalyserG(kWithinAnova[12]));
    EXPECT_EQ(WtCell(anova, 2, 16), "35");
    BXTableObjects* sphericity = bench.viewer.tables[1];
    const std::string gg = WtCell(sphericity, 0, 6), hf = WtCell(sphericity, 0, 7);
    EXPECT_EQ(WtCell(sphericity, 0, 3), AnalyserG(kWithinVStar));   // V* of the six cells
    EXPECT_NEAR(std::atof(gg.substr(gg.find("= ") + 2).c_str()), kWithinAnova[14], 5e-5) << gg;
    EXPECT_NEAR(std::atof(hf.substr(hf.find("= ") + 2).c_str()), kWithinAnova[15], 5e-5) << hf;
    BXTableObjects* corrections = bench.viewer.tables[2];
    const double epsilon = std::atof(gg.substr(gg.find("= ") + 2).c_str());
    EXPECT_NEAR(std::atof(WtCell(corrections, 2, 8).c_str()), 2 * epsilon, 1e-5);   // B's df × ε_GG
    EXPECT_NEAR(std::atof(WtCell(corrections, 2, 9).c_str()), 35 * epsilon, 1e-4);
    ASSERT_EQ(bench.viewer.charts.size(), 1u);
    EXPECT_EQ(bench.viewer.charts[0].chartType, 135);
    EXPECT_EQ(bench.viewer.charts[0].dataKind, 8);

    // A subject missing one cell is left out; the rest is the analysis of the other seven.
    auto holed = subjects;
    holed[3][4] = NAN;
    auto seven = subjects;
    seven.erase(seven.begin() + 3);
    EXPECT_EQ(run.Compute(sheets.AddWorksheet("S", WtColumns(seven, 2, 3))), "");
    const std::string expected = WtCell(bench.Last() ? bench.viewer.tables[3] : nullptr, 1, 9);
    EXPECT_EQ(run.Compute(sheets.AddWorksheet("H", WtColumns(holed, 2, 3))),
              "*Warning: Unequal number of observations. Data compacted to smallest number.\n");
    EXPECT_EQ(WtCell(bench.viewer.tables[6], 1, 9), expected);
    EXPECT_EQ(WtCell(bench.viewer.tables[6], 2, 16), "30");

    // Without a subject variable the cells pair by order: a cell short of a value gives the
    // message and no table (the routine read past the end of the short cell).
    const size_t before = bench.viewer.tables.size();
    BXVirtualDataBase* holedView = sheets.AddWorksheet("N", WtColumns(holed, 2, 3));
    bench.palette.controls.SetSelectedRows(2, {2});
    bench.palette.controls.SetSelectedRows(3, {});
    EXPECT_EQ(Compute(*run.method, holedView, {0}, {1}), "Every subject needs a value in every cell of both factors !\n");
    EXPECT_EQ(bench.viewer.tables.size(), before);
}

TEST_F(WithinTwoWayTest, TooFewSubjectsForVStarTheLevelsRangeAndComparisons)
{
    WtRun run(*this);
    auto& c = bench.palette.controls;
    // 2 × 2 cells on three subjects: k - 1 = n, V*'s critical value undefined, HF "NA".
    BXVirtualDataBase* view = sheets.AddWorksheet("T", WtColumns({{1, 3, 2, 6}, {2, 5, 4, 6}, {3, 4, 6, 9}}, 2, 2));
    c.SetCheckBoxValue(2, 1);   // Scheffé
    c.SetEditText(0, "0.26");
    EXPECT_EQ(run.Compute(view), "Post-Hoc test alpha outside legal range of 0.01 to 0.25: Set to 0.05\n");
    ASSERT_EQ(bench.viewer.tables.size(), 4u);
    EXPECT_EQ(WtCell(bench.viewer.tables[1], 1, 3), "Undefined");
    EXPECT_EQ(WtCell(bench.viewer.tables[1], 0, 7), "Huynh-Feldt Epsilon (HF ε) = NA");
    for (long r = 12; r <= 15; ++r) EXPECT_EQ(WtCell(bench.viewer.tables[2], 1, r), "NA") << r;
    const std::string scheffe = ResultTableCellTexts(bench.viewer.tables[3]);
    EXPECT_NE(scheffe.find("\nConditions|Difference|"), std::string::npos);
    EXPECT_NE(scheffe.find("a1-b1 !Ivs.; a1-b2|"), std::string::npos) << scheffe;
    EXPECT_NE(scheffe.find("α = 0.05"), std::string::npos);
    c.SetEditText(0, "0.25");
    EXPECT_EQ(run.Compute(view), "");
    EXPECT_NE(ResultTableCellTexts(bench.Last()).find("α = 0.25"), std::string::npos);
    // Four subjects: V*'s critical value is looked up.
    BXVirtualDataBase* four =
        sheets.AddWorksheet("F", WtColumns({{1, 3, 2, 6}, {2, 5, 4, 6}, {3, 4, 6, 9}, {2, 2, 5, 8}}, 2, 2));
    const size_t at = bench.viewer.tables.size();
    run.Compute(four);
    EXPECT_NE(WtCell(bench.viewer.tables[at + 1], 1, 3).find("(α = 0.25)"), std::string::npos);
}

} // namespace
