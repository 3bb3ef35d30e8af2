// The three general-linear-model methods through the harness: their controls and
// identities, NIST's certified one-way datasets through the between method (its Type III
// row is the one-way analysis), the interaction limit, the comparisons' level, the cell
// check with the plot request it still sends, the within and mixed methods on R's designs,
// and the mixed method's same-variable check.
#include "statistics/anova/glm/GlmMethods.h"

#include "numerics/tests/NistReference.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"

#include "statistics/anova/glm/tests/oracle/GlmStrata.inc"
#include "viewer/records/ChartTypeTable.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Fixture for the tests that compute more than once on one bench. The viewer keeps the tables of
// earlier runs, so a test calls ClearTables before a new Compute when it counts tables or reads
// them by index.
class GlmMethodsTest : public AnalyserMethodTest {
public:
    // The viewer owns what it was given.
    void ClearTables()
    {
        // Every table pointer a test took from an earlier run dangles after this loop, so the
        // tests fetch tables[0] again after each Compute. Chart requests are left alone and must
        // be cleared separately.
        for (BXTableObjects* t : bench.viewer.tables) delete t;
        bench.viewer.tables.clear();
    }
};

// Takes the column before the row. A null table and a null cell both read as "", so a missing cell
// fails the comparison with a non-empty text instead of crashing the test.
std::string GlmCellOf(BXTableObjects* t, long c, long r)
{
    const char* text = t ? t->GetPointerToCellContent(c, r) : nullptr;
    return text ? text : "";
}

// A text column of these labels with a prefix ("a" + index + 1).
template <class T> HeadlessColumn GlmLabels(const char* name, const char* prefix, const T* ids, size_t n)
{
    HeadlessColumn c{name, kBXSubText, {}};
    // The ids count from 0 and the labels from 1: ids 0, 1, 0 with prefix "a" give a1, a2, a1. The
    // caller guarantees at least n ids; passing a smaller n uses just the front of a longer array.
    for (size_t j = 0; j < n; ++j) c.values.push_back(prefix + std::to_string(ids[j] + 1));
    return c;
}

HeadlessColumn GlmNumbers(const char* name, const std::vector<double>& values)
{
    HeadlessColumn c{name, kBXSubNumbers, {}};
    for (double v : values) {
        char text[40];
        // Seventeen significant digits bring a finite double back exactly when the text is parsed,
        // so the trip through a text column does not disturb the comparison with reference values.
        // The longest such text, with sign, point and exponent, has 24 characters and fits the
        // buffer.
        std::snprintf(text, sizeof text, "%.17g", v);
        c.values.push_back(text);
    }
    return c;
}

TEST_F(GlmMethodsTest, ControlsIdentitiesAndEnabling)
{
    Statistics_GLM_MR_Between between(&bench.palette, -1);
    EXPECT_EQ(between.GetUniqueID(), 104);
    EXPECT_EQ(between.WhatCategoryIsYourPrimaryCategory(), 38);
    EXPECT_TRUE(between.DoYouBelongToThisCategory((StatisticsCategory)38));
    EXPECT_FALSE(between.DoYouBelongToThisCategory((StatisticsCategory)1));
    EXPECT_STREQ(between.GetPointerToYourMethodName(), "N-way between-subjects ANOVA");
    Install(between);
    auto& c = bench.palette.controls;
    ASSERT_EQ(c.browsers.size(), 2u);
    EXPECT_EQ(c.browsers[1].title, "Between Factors");
    ASSERT_EQ(c.popUps.size(), 3u);
    // Pop-up values are item positions from 0, not the numbers shown: item 4 reads "5".
    EXPECT_EQ(c.GetControlValueForControlType(1, 0), 4);   // "5"
    ASSERT_EQ(c.checkBoxes.size(), 9u);
    EXPECT_EQ(c.checkBoxes[2].title, "Scheff\xC3\xA9");
    ASSERT_EQ(c.editFields.size(), 1u);
    EXPECT_EQ(c.editFields[0].label, "Multiple Comparisons \xCE\xB1:");
    // The method becomes executable in steps: nothing selected gives 0, a response alone still
    // gives 0, and a response with factors gives 1.
    EXPECT_EQ(between.CanYouExecuteAndEnableDisableYourNonExecuteControls(), 0);
    c.SetSelectedRows(0, {0});
    EXPECT_EQ(between.CanYouExecuteAndEnableDisableYourNonExecuteControls(), 0);
    c.SetSelectedRows(1, {1, 2});
    EXPECT_EQ(between.CanYouExecuteAndEnableDisableYourNonExecuteControls(), 1);

    // What differs between the within and mixed methods: identity, the label of their fourth
    // pop-up and the number of variable lists. The subject list comes last in both, so the loop
    // finds it from browsers.
    struct Identity {
        std::unique_ptr<StatisticsBaseClass> method;
        int id;
        const char* name;
        const char* level;
        size_t browsers;
    };
    Identity others[2] = {
        {std::make_unique<Statistics_GLM_MR_Within>(&bench.palette, -1), 102, "N-way within-subjects ANOVA",
         "Locally Best Invariant Test (V*) \xCE\xB1:", 3},
        {std::make_unique<Statistics_GLM_MR_Mixed>(&bench.palette, -1), 103,
         "N-way mixed between-within subjects ANOVA", "Harris W \xCE\xB1:", 4}};
    for (Identity& o : others) {
        SCOPED_TRACE(o.name);
        // Both methods share one palette. It is emptied before each Install so that the control
        // positions below count from the new method's own first control.
        c.Remove();
        installed = nullptr;
        EXPECT_EQ(o.method->GetUniqueID(), o.id);
        EXPECT_STREQ(o.method->GetPointerToYourMethodName(), o.name);
        Install(*o.method);
        ASSERT_EQ(c.browsers.size(), o.browsers);
        ASSERT_EQ(c.popUps.size(), 4u);
        EXPECT_EQ(c.popUps[3].label, o.level);
        EXPECT_EQ(c.GetControlValueForControlType(1, 3), 1);   // "0.25"
        c.SetSelectedRows(0, {0});
        // The within-factor list is the last but one: list 1 of 3 for the within method, list 2 of
        // 4 for the mixed method. The mixed method has a between-factor list at 1 as well, filled
        // below.
        c.SetSelectedRows(o.browsers - 2, {1});
        EXPECT_EQ(o.method->CanYouExecuteAndEnableDisableYourNonExecuteControls(), 0);   // no subject
        c.SetSelectedRows(o.browsers - 1, {3});
        if (o.browsers == 4) c.SetSelectedRows(1, {2});
        EXPECT_EQ(o.method->CanYouExecuteAndEnableDisableYourNonExecuteControls(), 1);
    }
    // The mixed method with one variable in both factor lists: disabled, with the message
    // each time it is asked.
    bench.palette.text.clear();
    // The mixed method came last in the loop, so its controls are still installed and list 2 still
    // holds variable 1. Selecting 1 and 2 as between factors therefore makes variable 1 the shared
    // one.
    c.SetSelectedRows(1, {1, 2});
    EXPECT_EQ(others[1].method->CanYouExecuteAndEnableDisableYourNonExecuteControls(), 0);
    EXPECT_EQ(others[1].method->CanYouExecuteAndEnableDisableYourNonExecuteControls(), 0);
    const std::string error = "Error: You have selected the same variable for both between and within factors.";
    const size_t first = bench.palette.text.find(error);
    ASSERT_NE(first, std::string::npos);
    // The search resumes one character after the first hit, so it succeeds only if the message was
    // written a second time.
    EXPECT_NE(bench.palette.text.find(error, first + 1), std::string::npos);
}

TEST_F(GlmMethodsTest, NistsCertifiedOneWayDatasetsThroughTheBetweenMethod)
{
    for (const auto& [file, groups] : std::vector<std::pair<const char*, int>>{
             {"SiRstvt", 5}, {"SmLs01t", 9}, {"SmLs03t", 9}, {"SmLs04t", 9}, {"SmLs06t", 9}, {"AtmWtAgt", 2}}) {
        SCOPED_TRACE(file);
        const nist_reference::OneWay w =
            nist_reference::ReadSideBySideOneWay(file, groups, "/statistics/methods/anova/tests/reference/");
        ASSERT_TRUE(w.ok);
        std::vector<double> y;
        std::vector<int> g;
        // Flattens the groups into two parallel columns: each value goes to y and the index of its
        // group to g, which becomes the labels g1, g2 and so on.
        for (size_t j = 0; j < w.groups.size(); ++j)
            for (double x : w.groups[j]) y.push_back(x), g.push_back((int)j);
        BXVirtualDataBase* view =
            sheets.AddWorksheet(file, {GlmNumbers("Y", y), GlmLabels("G", "g", g.data(), g.size())});
        Statistics_GLM_MR_Between method(&bench.palette, -1);
        ClearTables();
        // The method is local to the loop body, so the one from the previous round is gone by now.
        // The fixture's pointer is reset and the palette emptied before Compute meets the new
        // method.
        installed = nullptr;
        bench.palette.controls.Remove();
        EXPECT_EQ(Compute(method, view, {0}, {1}), "OK\n");
        ASSERT_EQ(bench.viewer.tables.size(), 1u);
        BXTableObjects* t = bench.viewer.tables[0];
        // Effect rows start at row 7, and with E effects the error row is 8 + E. One factor gives
        // E = 1, hence rows 7 and 9.
        EXPECT_EQ(GlmCellOf(t, 0, 7), "G");
        EXPECT_EQ(GlmCellOf(t, 1, 7), AnalyserG(w.between));
        // The factor has groups - 1 degrees of freedom, so five groups divide the sum of squares
        // by 4. The error row below has the number of values less the number of groups.
        EXPECT_EQ(GlmCellOf(t, 3, 7), AnalyserG(w.between / (groups - 1)));
        EXPECT_EQ(GlmCellOf(t, 4, 7), AnalyserG(w.f));
        EXPECT_EQ(GlmCellOf(t, 0, 9), "Error");
        EXPECT_EQ(GlmCellOf(t, 1, 9), AnalyserG(w.within));
        EXPECT_EQ(GlmCellOf(t, 2, 9), AnalyserG((double)(y.size() - groups)));
    }
}

TEST_F(GlmMethodsTest, LimitLevelCellCheckAndPlotRequests)
{
    // Three two-level factors, two rows a cell.
    std::vector<int> a, b, c;
    std::vector<double> y;
    for (int j = 0; j < 16; ++j) {
        // The three indices run through all 8 cells twice, rows j and j + 8 sharing a cell. The
        // term in j % 5 differs between the two, so the error is not zero: rows 5 and 13 are both
        // a2, b1, c2, with 11.5 and 11.8.
        a.push_back(j % 2), b.push_back(j / 2 % 2), c.push_back(j / 4 % 2);
        y.push_back(10 + a.back() + 2 * b.back() + 0.5 * c.back() + 0.1 * (j % 5));
    }
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "F3", {GlmNumbers("Y", y), GlmLabels("A", "a", a.data(), 16), GlmLabels("B", "b", b.data(), 16),
               GlmLabels("C", "c", c.data(), 16)});
    Statistics_GLM_MR_Between method(&bench.palette, -1);
    Install(method);
    auto& controls = bench.palette.controls;
    const std::string warning = "Post-Hoc test alpha outside legal range of 0.01 to 0.25: Set to 0.05\n";
    struct Case {
        long limit;   // pop-up item
        const char* level;
        // Item 4 allows all 3 + 3 + 1 = 7 effects and gives 20 rows. Item 1 stops at two-way
        // terms, which drops the three-way one: 6 effects, 19 rows.
        long rows;   // E + 13 with E = 3 factors + their terms
        bool warns;
    };
    // Both ends of the range are accepted without a warning. A value just above it and an empty
    // text each fall back to 0.05, and the analysis still runs.
    for (const Case& k : {Case{4, "0.01", 20, false}, Case{1, "0.25", 19, false}, Case{4, "0.26", 20, true},
                          Case{4, "", 20, true}}) {
        SCOPED_TRACE(k.level);
        ClearTables();
        controls.SetPopUpValue(0, k.limit);
        controls.SetEditText(0, k.level);
        EXPECT_EQ(Compute(method, view, {0}, {1, 2, 3}), std::string(k.warns ? warning : "") + "OK\n");
        ASSERT_EQ(bench.viewer.tables.size(), 1u);
        EXPECT_EQ(bench.viewer.tables[0]->GetNumRows(), k.rows);
        EXPECT_DOUBLE_EQ(method.postHocAlpha, k.warns ? 0.05 : std::atof(k.level));
        EXPECT_TRUE(bench.viewer.charts.empty());
    }
    // The two summaries on request; the plots ("3 per Row") on lists 0 to 3.
    ClearTables();
    controls.SetEditText(0, "0.05");
    controls.SetCheckBoxValue(7, 1);
    controls.SetCheckBoxValue(8, 1);
    // This choice stays in force to the end of the test, so the later runs on the thin sheet and
    // with missing variables are also made with plots requested.
    controls.SetPopUpValue(1, 3);
    EXPECT_EQ(Compute(method, view, {0}, {1, 2, 3}), "OK\n");
    ASSERT_EQ(bench.viewer.tables.size(), 3u);
    EXPECT_EQ(GlmCellOf(bench.viewer.tables[1], 0, 0), "Type III Sums of Squares & R!S2; for Factor Codings");
    EXPECT_EQ(GlmCellOf(bench.viewer.tables[2], 0, 0), "Regression Summary");
    ASSERT_EQ(bench.viewer.charts.size(), 1u);
    const auto& request = bench.viewer.charts[0];
    EXPECT_EQ(request.chartType, bx_2Way_Split_BW_BarEtc_Diagram);
    EXPECT_EQ(request.dataKind, 8);
    EXPECT_EQ(request.boxes[0], std::vector<long>({0}));
    EXPECT_EQ(request.boxes[1], std::vector<long>({1, 2, 3}));
    EXPECT_EQ(request.boxes[2], std::vector<long>({1, 2, 3}));
    EXPECT_TRUE(request.boxes[3].empty());
    EXPECT_EQ(request.popUps, std::vector<long>({14, 1, 2, 2}));
    // Tukey's HSD on each factor ("1-Way"): one more table a factor, after the analysis.
    ClearTables();
    bench.viewer.charts.clear();
    // The two summaries are switched off again, so that the count below is the analysis table plus
    // at least one for each of the three factors.
    controls.SetCheckBoxValue(7, 0);
    controls.SetCheckBoxValue(8, 0);
    controls.SetCheckBoxValue(3, 1);
    Compute(method, view, {0}, {1, 2, 3});
    ASSERT_GE(bench.viewer.tables.size(), 4u);
    // rfind with start position 0 can match only at the beginning, which makes this a prefix test.
    EXPECT_EQ(GlmCellOf(bench.viewer.tables[0], 0, 0).rfind("Analysis of Variance (GLM", 0), 0u);
    controls.SetCheckBoxValue(3, 0);
    // One row a cell: the cell check stops the analysis, the plots are still asked for.
    BXVirtualDataBase* thin = sheets.AddWorksheet(
        "Thin", {GlmNumbers("Y", {1, 2, 3, 4.5}), GlmLabels("A", "a", a.data(), 4), GlmLabels("B", "b", b.data(), 4)});
    ClearTables();
    bench.viewer.charts.clear();
    EXPECT_EQ(Compute(method, thin, {0}, {1, 2}),
              "At least one cell contains less than 2 datapoints. It is not possible to perform a meaningful "
              "analysis.\n");
    EXPECT_TRUE(bench.viewer.tables.empty());
    EXPECT_EQ(bench.viewer.charts.size(), 1u);
    // Without a response or without a factor nothing is plotted: a request would name the
    // missing response as variable -1.
    for (const std::vector<long>& factors : {std::vector<long>{1, 2}, std::vector<long>{}}) {
        bench.viewer.charts.clear();
        // The first round has factors but no response, the second a response but no factors.
        Compute(method, view, factors.empty() ? std::vector<long>{0} : std::vector<long>{}, factors);
        EXPECT_TRUE(bench.viewer.charts.empty());
    }
}

TEST_F(GlmMethodsTest, WithinAndMixedMethodsOnRsDesigns)
{
    {
        SCOPED_TRACE("within");
        BXVirtualDataBase* view = sheets.AddWorksheet(
            "W", {GlmNumbers("Y", std::vector<double>(kStrataWithinY, kStrataWithinY + 48)),
                  GlmLabels("A", "a", kStrataWithinA, 48), GlmLabels("B", "b", kStrataWithinB, 48),
                  GlmLabels("S", "s", kStrataWithinS, 48)});
        Statistics_GLM_MR_Within method(&bench.palette, -1);
        Install(method);
        // Compute is handed the selections for the response and the first factor list only. The
        // subject list has to be set here, after Install has created it.
        bench.palette.controls.SetSelectedRows(2, {3});
        bench.palette.controls.SetPopUpValue(3, 2);   // 0.15
        EXPECT_EQ(Compute(method, view, {0}, {1, 2}), "OK\n");
        ASSERT_EQ(bench.viewer.tables.size(), 2u);
        BXTableObjects* anova = bench.viewer.tables[0];
        EXPECT_EQ(GlmCellOf(anova, 0, 13), "Error Within");
        EXPECT_EQ(GlmCellOf(anova, 1, 13), AnalyserG(kStrataWithinAnova[5]));
        EXPECT_EQ(GlmCellOf(anova, 4, 10), AnalyserG(kStrataWithinAnova[7]));
        BXTableObjects* sphericity = bench.viewer.tables[1];
        EXPECT_EQ(GlmCellOf(sphericity, 2, 2), "Plausable (\xCE\xB1 = 0.15)");
        EXPECT_EQ(GlmCellOf(sphericity, 3, 3), AnalyserG(kStrataWithinAnova[10]));
        // The method ends with this block, so the fixture lets go of it and the palette is emptied
        // before the mixed method installs its controls.
        installed = nullptr;
        bench.palette.controls.Remove();
    }
    {
        SCOPED_TRACE("mixed");
        ClearTables();
        BXVirtualDataBase* view = sheets.AddWorksheet(
            "M", {GlmNumbers("Y", std::vector<double>(kStrataMixedY, kStrataMixedY + 30)),
                  GlmLabels("A", "a", kStrataMixedA, 30), GlmLabels("B", "b", kStrataMixedB, 30),
                  GlmLabels("S", "s", kStrataMixedS, 30)});
        Statistics_GLM_MR_Mixed method(&bench.palette, -1);
        Install(method);
        bench.palette.controls.SetSelectedRows(2, {2});
        bench.palette.controls.SetSelectedRows(3, {3});
        // In the between method this same box adds a table for each factor, so the single table
        // expected below shows that it has no effect here.
        bench.palette.controls.SetCheckBoxValue(3, 1);   // a comparison box: none runs for mixed designs
        EXPECT_EQ(Compute(method, view, {0}, {1}), "OK\n");
        // No multisample evaluation without a within-cells matrix: the analysis table alone.
        ASSERT_EQ(bench.viewer.tables.size(), 1u);
        BXTableObjects* anova = bench.viewer.tables[0];
        EXPECT_EQ(GlmCellOf(anova, 0, 0), "Analysis of Variance (GLM: Mixed) Dependent Variable: Y");
        long row = -1;
        for (long r = 0; r < anova->GetNumRows(); ++r)
            if (GlmCellOf(anova, 0, r) == "Error Between") row = r;
        // Fails when the label was not found, as row is then still -1, and also keeps row - 1
        // below from going negative.
        ASSERT_GT(row, 0);
        EXPECT_EQ(GlmCellOf(anova, 1, row), AnalyserG(kStrataMixedAnova[1]));
        // The row just above the between error holds the effect tested against it, with its F in
        // column 4.
        EXPECT_EQ(GlmCellOf(anova, 4, row - 1), AnalyserG(kStrataMixedAnova[2]));
    }
}

} // namespace
