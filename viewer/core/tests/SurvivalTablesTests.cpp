// The survival chart's tables: time decimals, the life table, the log-rank table with its
// totals, the overall and pairwise comparison tables, and the worksheet forms.
#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/matrix/MatrixClasses.h"
#include "tests/support/ScratchFolderTest.h"
#include "viewer/core/SurvivalTables.h"
#include "worksheet/testing/WorksheetWindowTest.h"
#include "viewer/core/tests/TableCellText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

class SurvivalTables : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
    }
    void TearDown() override
    {
        DisposeTheHeadlessApplicationObject();
        ScratchFolderTest::TearDown();
    }
};

// A log-rank matrix of two groups over the given times: columns time; n, E, w of each
// group; pooled proportion; expected events of each group.
struct Matrix {
    std::vector<std::vector<double>> columns;
    std::vector<double*> pointers;
    Matrix(long count, long rows) : columns((size_t)count, std::vector<double>((size_t)rows, 0.0))
    {
        for (auto& c : columns) pointers.push_back(c.data());
    }
    double** data() { return pointers.data(); }
};

SearchableBxNamedObjectList* Names(std::initializer_list<const char*> names)
{
    auto* list = new SearchableBxNamedObjectList;
    int ok = 0;
    for (const char* n : names) list->Insert(n, &ok);
    return list;
}

// Two groups of two at times 1, 2 and 3, both left with nobody at risk at time 3, where the
// pooled rate and the expected events are undefined: O1 = 2, O2 = 1, E1 = E2 = 1.5.
Matrix NobodyAtRiskAtTheLastTime()
{
    Matrix m(10, 3);
    const double rows[3][10] = {{1, 2, 1, 0, 2, 1, 0, 0.5, 1, 1},
                                {2, 1, 1, 0, 1, 0, 1, 0.5, 0.5, 0.5},
                                {3, 0, 0, 0, 0, 0, 0, UNDEFINED_VALUE, UNDEFINED_VALUE, UNDEFINED_VALUE}};
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 10; ++c) m.columns[(size_t)c][(size_t)i] = rows[i][c];
    return m;
}


} // namespace

TEST_F(SurvivalTables, TimeDecimalsFollowTheSmallestStep)
{
    struct Case {
        std::vector<double> times;
        int decimals;
    };
    const Case cases[] = {
        {{0, 1.5, 2, 3.25}, 1}, {{1, 1.0004}, 4}, {{1, 1.00004}, 5}, {{1, 3, 7}, 0}, {{2.5}, 0}, {{1, 1.05}, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(SurvivalTimeDecimals(c.times.data(), (long)c.times.size()), c.decimals);
    EXPECT_EQ(LogRankGroupCount(10), 2);
    EXPECT_EQ(LogRankGroupCount(14), 3);
}

TEST_F(SurvivalTables, LifeTableLayout)
{
    Matrix life(8, 2);
    const double rows[2][8] = {{0, 10, 1, 9.5, 2, 0.2105, 0.7895, 0.7895}, {0.5, 7, 0, 7, 1, 0.1429, 0.8571, 0.6767}};
    for (int i = 0; i < 2; ++i)
        for (int c = 0; c < 8; ++c) life.columns[(size_t)c][(size_t)i] = rows[i][c];
    auto t = MakeLifeTableTable(life.data(), 2, "Treated");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetNumColumns(), 8);
    EXPECT_EQ(t->GetNumRows(), 4);
    EXPECT_EQ(Text(*t, 0, 0), "Life Table For: Treated");
    EXPECT_EQ(t->GetCellTextJustification(0, 0), 4);
    EXPECT_EQ(t->GetCellHeight(5, 0), 12);
    EXPECT_EQ(t->GetCellHeight(5, 1), 20);
    EXPECT_EQ(Text(*t, 7, 1), "!CP;!Vx;");
    EXPECT_EQ(t->GetTextVerticalOffset(3, 1), 4);
    EXPECT_EQ(Text(*t, 0, 3), "0.5");   // one decimal: the times step by 0.5
    EXPECT_EQ(Text(*t, 3, 2), "9.5");
    EXPECT_EQ(Text(*t, 5, 2), "0.2105");
    EXPECT_EQ(t->GetCellFontSize(6, 3), 7);
    EXPECT_EQ(t->GetCellWidth(0, 0), 34);
    EXPECT_EQ(t->GetCellWidth(2, 0), 25);
    EXPECT_EQ(t->GetCellWidth(3, 0), 36);
    EXPECT_EQ(t->ShouldColumnDividerBeDrawn(4, 0), 0);
}

TEST_F(SurvivalTables, LogRankTableTotalsAndOverallComparisons)
{
    // Two times; O1 = 10, E1 = 8, O2 = 6, E2 = 8.
    Matrix m(10, 2);
    const double rows[2][10] = {{1, 20, 6, 0, 20, 5, 0, 0.3, 5, 4}, {2, 12, 4, 1, 15, 1, 2, 0.2, 3, 4}};
    for (int i = 0; i < 2; ++i)
        for (int c = 0; c < 10; ++c) m.columns[(size_t)c][(size_t)i] = rows[i][c];
    std::unique_ptr<SearchableBxNamedObjectList> names(Names({"A", "B"}));
    ResultTableList tables = MakelogRankTableTable(m.data(), 10, 2, 1, 1, nullptr, 0, names.get());
    ASSERT_EQ(tables.size(), 4u);
    BXTableObjects& logRank = *tables[0];
    EXPECT_EQ(logRank.GetNumColumns(), 10);
    EXPECT_EQ(logRank.GetNumRows(), 4);
    EXPECT_EQ(Text(logRank, 0, 0), "!Bx;");
    EXPECT_EQ(Text(logRank, 1, 0), "!Cn;!s1;");
    EXPECT_EQ(Text(logRank, 6, 0), "!Cw;!s2;");
    EXPECT_EQ(Text(logRank, 7, 0), "!Cp;!VE;");
    EXPECT_EQ(Text(logRank, 9, 0), "!Ce;!s2;");
    EXPECT_EQ(Text(logRank, 7, 1), "0.300");
    EXPECT_EQ(Text(logRank, 0, 3), "Total:");
    EXPECT_EQ(Text(logRank, 2, 3), "10");
    EXPECT_EQ(Text(logRank, 5, 3), "6");
    EXPECT_EQ(Text(logRank, 8, 3), "8.000");
    EXPECT_EQ(logRank.GetCellFontSize(8, 3), 7);

    BXTableObjects& hr = *tables[1];
    EXPECT_EQ(hr.GetNumColumns(), 3);
    EXPECT_EQ(hr.GetNumRows(), 4);
    EXPECT_EQ(Text(hr, 0, 0), "Logrank: Hazard Ratio");
    EXPECT_EQ(Text(hr, 1, 1), "A");
    EXPECT_EQ(Text(hr, 0, 3), "B");
    EXPECT_EQ(Text(hr, 1, 3), "1.67");   // A against B
    EXPECT_EQ(Text(hr, 1, 2), "1.00");
    EXPECT_EQ(Text(*tables[2], 1, 3), "1.00");
    EXPECT_EQ(Text(*tables[2], 1, 2), "");
    EXPECT_EQ(Text(*tables[3], 0, 0), "Logrank: Chi-Square !Ip;");
    EXPECT_EQ(Text(*tables[3], 1, 3), "0.32");
    EXPECT_EQ(tables[3]->GetCellFontSize(1, 3), 8);

    // No request, the wrong number of names, or a total of 0: nothing, or empty cells.
    EXPECT_TRUE(MakelogRankTableTable(m.data(), 10, 2, 0, 0, nullptr, 0, names.get()).empty());
    std::unique_ptr<SearchableBxNamedObjectList> three(Names({"A", "B", "C"}));
    EXPECT_EQ(MakelogRankTableTable(m.data(), 10, 2, 1, 1, nullptr, 0, three.get()).size(), 1u);
    for (int i = 0; i < 2; ++i) m.columns[9][(size_t)i] = 0;   // E2 = 0
    tables = MakelogRankTableTable(m.data(), 10, 2, 0, 1, nullptr, 0, names.get());
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(Text(*tables[0], 1, 3), "");
    EXPECT_EQ(Text(*tables[1], 1, 3), "");
    EXPECT_EQ(Text(*tables[2], 1, 3), "");
}

// A time with nobody at risk adds nothing to the expected totals: they read 1.500, and the
// comparisons from them a chi-square of 0.33 and p 0.56, where the undefined value in the sum
// left the totals and the chi-square and p cells empty.
TEST_F(SurvivalTables, ATimeWithNobodyAtRiskAddsNothingToTheTotals)
{
    Matrix m = NobodyAtRiskAtTheLastTime();
    std::unique_ptr<SearchableBxNamedObjectList> names(Names({"A", "B"}));
    ResultTableList tables = MakelogRankTableTable(m.data(), 10, 3, 1, 1, nullptr, 0, names.get());
    ASSERT_EQ(tables.size(), 4u);
    EXPECT_EQ(Text(*tables[0], 7, 3), "");   // the rate itself stays undefined
    EXPECT_EQ(Text(*tables[0], 2, 4), "2");
    EXPECT_EQ(Text(*tables[0], 8, 4), "1.500");
    EXPECT_EQ(Text(*tables[0], 9, 4), "1.500");
    EXPECT_EQ(Text(*tables[1], 1, 3), "2.00");
    EXPECT_EQ(Text(*tables[2], 1, 3), "0.33");
    EXPECT_EQ(Text(*tables[3], 1, 3), "0.56");
}

TEST_F(SurvivalTables, SingleGroupAndPairwiseComparisons)
{
    Matrix single(6, 1);
    single.columns[2][0] = 3;
    single.columns[5][0] = 3;
    std::unique_ptr<SearchableBxNamedObjectList> one(Names({"Only"}));
    ResultTableList tables = MakelogRankTableTable(single.data(), 6, 1, 0, 1, nullptr, 0, one.get());
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(tables[0]->GetNumColumns(), 2);
    EXPECT_EQ(tables[0]->GetNumRows(), 3);
    EXPECT_EQ(Text(*tables[0], 1, 2), "1.00");
    EXPECT_EQ(Text(*tables[1], 1, 2), "");

    // Three groups of rows: time, at risk, withdrawn, events.
    const double data[3][3][4] = {
        {{1, 10, 0, 2}, {2, 8, 1, 1}, {4, 6, 0, 2}},
        {{1, 10, 0, 0}, {3, 10, 0, 1}, {5, 9, 1, 1}},
        {{2, 0, 0, 0}, {3, 0, 0, 0}, {4, 0, 0, 0}},   // no one at risk: not comparable
    };
    std::vector<std::unique_ptr<DefinedDataArrays>> owners;
    std::vector<DefinedDataArrays*> groups;
    for (auto& g : data) {
        int instruction = 0;
        owners.push_back(std::make_unique<DefinedDataArrays>(4, 3, &instruction));
        for (int v = 0; v < 4; ++v)
            for (int r = 0; r < 3; ++r) owners.back()->GetDefinedDFPArrays()[v][r] = g[r][v];
        groups.push_back(owners.back().get());
    }
    double hr, chi, p;
    MakelogRankTableTablePairwise(groups.data(), 3, 0, 1, &hr, &chi, &p);
    ASSERT_NE(hr, UNDEFINED_VALUE);
    // Times 1..5; each at-risk count is the previous one less its events and withdrawals.
    const double nA[5] = {10, 8, 6, 6, 4}, eA[5] = {2, 1, 0, 2, 0}, nB[5] = {10, 10, 10, 9, 9}, eB[5] = {0, 0, 1, 0, 1};
    double oA = 0, oB = 0, xA = 0, xB = 0;
    for (int i = 0; i < 5; ++i) {
        const double q = (eA[i] + eB[i]) / (nA[i] + nB[i]);
        oA += eA[i], oB += eB[i], xA += q * nA[i], xB += q * nB[i];
    }
    EXPECT_NEAR(hr, (oA / xA) / (oB / xB), 1e-12);
    EXPECT_NEAR(chi, (oA - xA) * (oA - xA) / xA + (oB - xB) * (oB - xB) / xB, 1e-12);
    EXPECT_GT(p, 0);
    EXPECT_LT(p, 1);
    MakelogRankTableTablePairwise(groups.data(), 3, 0, 2, &hr, &chi, &p);
    EXPECT_EQ(hr, UNDEFINED_VALUE);
    EXPECT_EQ(p, UNDEFINED_VALUE);
    MakelogRankTableTablePairwise(groups.data(), 3, 1, 1, &hr, &chi, &p);
    EXPECT_EQ(chi, UNDEFINED_VALUE);

    // Pairwise tables of three groups carry the not-adjusted titles.
    Matrix m(14, 1);
    std::unique_ptr<SearchableBxNamedObjectList> names(Names({"A", "B", "C"}));
    tables = MakelogRankTableTable(m.data(), 14, 1, 0, 1, groups.data(), 1, names.get());
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(Text(*tables[0], 0, 0), "Logrank: Hazard Ratio (Not Adjusted for Multiple Comparisons)");
    EXPECT_EQ(Text(*tables[2], 0, 0), "Logrank: Chi-Square !Ip; (Not Adjusted for Multiple Comparisons)");
    EXPECT_EQ(Text(*tables[0], 3, 2), "");   // C against A: not comparable

    Bx_Matrix hrs(2, 2), chis(2, 2), ps(2, 2);
    ps.rowArrays[0][1] = 0.0004;
    ps.rowArrays[1][0] = std::nan("");
    std::unique_ptr<SearchableBxNamedObjectList> two(Names({"A", "B"}));
    tables = GenerateAndOutputTheActualLogRankTables(2, &hrs, &chis, &ps, two.get());
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(Text(*tables[0], 0, 0), "Logrank: Hazard Ratio");
    EXPECT_EQ(Text(*tables[2], 1, 3), "< 0.001");
    EXPECT_EQ(Text(*tables[2], 2, 2), "");
}

class SurvivalWorksheets : public WorksheetWindowTest {};

TEST_F(SurvivalWorksheets, WorksheetFormsMakeTheirWindow)
{
    Matrix life(8, 2);
    BXTableWindow* window = MakeLifeTableTableForWorkSheet(life.data(), 2, "Treated");
    ASSERT_NE(window, nullptr) << TakeLog();
    EXPECT_EQ(std::string(window->GetPointerToWindowTitle()).rfind("Treated ", 0), 0u);
    EXPECT_NE(std::string(window->GetPointerToWindowTitle()).find(".qws"), std::string::npos);
    delete window;
    Matrix m(10, 3);
    window = MakelogRankTableTableForWorkSheet(m.data(), 10, 3);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(std::string(window->GetPointerToWindowTitle()).rfind("Logrank Table", 0), 0u);
    delete window;
}

// What the worksheets hold: the headings as variable names, rows "Ob1", ... (and "Total"),
// every value in its column, and in the log-rank sheet's "Total" row the observed and
// expected event sums under each group's events and expected columns.
TEST_F(SurvivalWorksheets, WorksheetFormsHoldTheHeadingsRowsAndValues)
{
    Matrix life(8, 3);
    for (long c = 0; c < 8; ++c)
        for (long i = 0; i < 3; ++i) life.columns[(size_t)c][(size_t)i] = 10.0 * c + i + 0.5;
    BXTableWindow* window = MakeLifeTableTableForWorkSheet(life.data(), 3, "Treated");
    ASSERT_NE(window, nullptr) << TakeLog();
    BXVirtualDataBase* view = window->GetVirtualDataBase();
    ASSERT_NE(view, nullptr);
    const char* lifeHeadings[8] = {"!Bx;", "!Bn;", "!Cw;!sx;", "!Cr;!sx;", "!CE;!sx;", "!Cq;!sx;", "!Cp;!sx;", "!CP_x;"};
    ASSERT_EQ(view->GetTheNumberOfVariables(), 8);
    ASSERT_EQ(view->GetTheNumberOfObjects(), 3);
    for (long c = 0; c < 8; ++c) {
        EXPECT_STREQ(view->GetPointerToVariableName(c), lifeHeadings[c]) << c;
        for (long i = 0; i < 3; ++i) EXPECT_EQ(view->GetValue(i, c), 10.0 * c + i + 0.5) << c << "," << i;
    }
    EXPECT_STREQ(view->GetPointerToObjectName(0), "Ob1");
    EXPECT_STREQ(view->GetPointerToObjectName(2), "Ob3");
    delete window;

    // Two groups: time; n, E, w of group 1; n, E, w of group 2; pooled proportion; e of each.
    Matrix m(10, 2);
    const double rows[2][10] = {{1, 10, 2, 0, 12, 1, 1, 0.25, 2.5, 3}, {2, 8, 3, 1, 11, 2, 0, 0.5, 4, 5.5}};
    for (long i = 0; i < 2; ++i)
        for (long c = 0; c < 10; ++c) m.columns[(size_t)c][(size_t)i] = rows[i][c];
    window = MakelogRankTableTableForWorkSheet(m.data(), 10, 2);
    ASSERT_NE(window, nullptr) << TakeLog();
    view = window->GetVirtualDataBase();
    ASSERT_NE(view, nullptr);
    const char* rankHeadings[10] = {"!Bx;",    "!Cn;!s1;", "!CE;!s1;", "!Cw;!s1;",  "!Cn;!s2;",
                                    "!CE;!s2;", "!Cw;!s2;", "!Cp;!sE;", "!Ce_;!s1;", "!Ce_;!s2;"};
    ASSERT_EQ(view->GetTheNumberOfVariables(), 10);
    ASSERT_EQ(view->GetTheNumberOfObjects(), 3);
    for (long c = 0; c < 10; ++c) {
        EXPECT_STREQ(view->GetPointerToVariableName(c), rankHeadings[c]) << c;
        for (long i = 0; i < 2; ++i) EXPECT_EQ(view->GetValue(i, c), rows[i][c]) << c << "," << i;
    }
    EXPECT_STREQ(view->GetPointerToObjectName(1), "Ob2");
    EXPECT_STREQ(view->GetPointerToObjectName(2), "Total");
    EXPECT_EQ(view->GetValue(2, 2), 5);     // O1 = 2 + 3
    EXPECT_EQ(view->GetValue(2, 5), 3);     // O2 = 1 + 2
    EXPECT_EQ(view->GetValue(2, 8), 6.5);   // E1 = 2.5 + 4
    EXPECT_EQ(view->GetValue(2, 9), 8.5);   // E2 = 3 + 5.5
    for (long c : {0, 1, 3, 4, 6, 7}) EXPECT_EQ(view->GetValue(2, c), UNDEFINED_VALUE) << c;   // nothing else in the total row
    delete window;
}

TEST_F(SurvivalWorksheets, ATimeWithNobodyAtRiskAddsNothingToTheTotalRow)
{
    Matrix m = NobodyAtRiskAtTheLastTime();
    BXTableWindow* window = MakelogRankTableTableForWorkSheet(m.data(), 10, 3);
    ASSERT_NE(window, nullptr) << TakeLog();
    BXVirtualDataBase* view = window->GetVirtualDataBase();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetValue(3, 2), 2);
    EXPECT_EQ(view->GetValue(3, 8), 1.5);
    EXPECT_EQ(view->GetValue(3, 9), 1.5);
    delete window;
}
