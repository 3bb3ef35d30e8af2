// The regression engine with within-subject factors and covariates, and the dispatcher:
// a 3 × 2 within design over 8 subjects, a 2 (between) × 3 (within) mixed design and two
// analyses of covariance against R (car::Anova type 3, aov with Error strata, lm), the
// epsilons and corrected p, and the designs the dispatcher refuses.
#include "statistics/anova/design/CategoricalDesign.h"

#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "statistics/framework/tables/tests/ResultTableTestSupport.h"

#include "statistics/anova/glm/tests/oracle/GlmStrata.inc"

#include "statistics/anova/glm/tests/GlmRowTexts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string StrataP(double value)
{
    char text[32];
    realtostrP(text, sizeof text, value);
    return text;
}

struct StrataFactor {
    std::vector<long> ids;
    long levels;
    const char* name;
    FactorType type;
};

using StrataDesign = std::unique_ptr<Category_Lists_Optional_DependentEtc_And_OptionalSubject>;

// Factors in design order (categories named L0, L1, …), one dependent Y and the covariates
// (named x0, x1, …), Helmert codes and every interaction of the non-subject factors.
StrataDesign MakeStrataDesign(const std::vector<StrataFactor>& factors, std::vector<double> y,
                              std::vector<std::vector<double>> covariates = {})
{
    auto** lists = new Category_List*[factors.size()];
    for (size_t v = 0; v < factors.size(); ++v) {
        std::vector<std::string> texts;
        for (long c : factors[v].ids) texts.push_back("L" + std::to_string(c));
        std::vector<char*> pointers;
        for (auto& t : texts) pointers.push_back(t.data());
        long* ids = new long[factors[v].ids.size()];
        std::copy(factors[v].ids.begin(), factors[v].ids.end(), ids);
        lists[v] = new Category_List(ids, (long)factors[v].ids.size(), pointers.data(), factors[v].levels);
    }
    double* dependent[1] = {y.data()};
    std::vector<double*> covariatePointers;
    for (auto& c : covariates) covariatePointers.push_back(c.data());
    int ok = 0;
    auto design = std::make_unique<Category_Lists_Optional_DependentEtc_And_OptionalSubject>(
        lists, (long)factors.size(), factors.back().type == SubjectFactor, dependent, 1,
        covariatePointers.empty() ? nullptr : covariatePointers.data(), (long)covariatePointers.size(), &ok);
    for (size_t v = 0; v < factors.size(); ++v) {
        std::string name = factors[v].name;
        design->SetCategoricalVariableName(name.data());
        design->SetTypeOfFactor((long)v, factors[v].type);
    }
    for (size_t c = 0; c < covariates.size(); ++c) {
        std::string name = "x" + std::to_string(c);
        design->SetCovariateVariableName(name.data());
    }
    char yName[] = "Y";
    design->SetDependentVariableName(yName);
    EXPECT_EQ(design->CreateEncodings(HelmertEncoding, 5, 0), 1);
    return design;
}

template <class T> std::vector<long> StrataIds(const T& values, size_t n) { return std::vector<long>(values, values + n); }

struct StrataTables {
    BXTableObjects* anova = ResultTableBench::EmptyTable();
    BXTableObjects* typeIII = ResultTableBench::EmptyTable();
    BXTableObjects* regression = ResultTableBench::EmptyTable();
    BXTableObjects* sphericity = ResultTableBench::EmptyTable();
    ~StrataTables()
    {
        delete anova;
        delete typeIII;
        delete regression;
        delete sphericity;
    }
    int Run(Category_Lists_Optional_DependentEtc_And_OptionalSubject& d, TypeOfAnovaAncovaToRun kind)
    {
        return d.DoMultipleRegressionBasedAnovaAncova(kind, anova, typeIII, regression, sphericity);
    }
    std::string Cell(BXTableObjects* t, long c, long r) const
    {
        const char* text = t->GetPointerToCellContent(c, r);
        return text ? text : "";
    }
    // The row of the analysis table whose source reads name, counting from row from.
    long Row(const char* name, long from = 0) const
    {
        for (long r = from; r < anova->GetNumRows(); ++r)
            if (Cell(anova, 0, r) == name) return r;
        return -1;
    }
};

StrataDesign WithinDesign()
{
    return MakeStrataDesign({{StrataIds(kStrataWithinA, 48), 3, "A", WithinFactor},
                             {StrataIds(kStrataWithinB, 48), 2, "B", WithinFactor},
                             {StrataIds(kStrataWithinS, 48), 8, "S", SubjectFactor}},
                            std::vector<double>(kStrataWithinY, kStrataWithinY + 48));
}

TEST(RegressionAnovaStrataTest, WithinFactorsAgainstRsStrataAndEpsilons)
{
    auto design = WithinDesign();
    StrataTables t;
    ASSERT_EQ(t.Run(*design, AnovaWithin), 1);
    EXPECT_EQ(t.Cell(t.anova, 0, 0), "Analysis of Variance (GLM: Within) Dependent Variable: Y");
    EXPECT_EQ(t.anova->GetNumRows(), 17);
    EXPECT_EQ(t.Cell(t.anova, 0, 4), "Total Effects");
    // Against the total error of the model without the subject (car's Type III on y ~ A * B).
    const char* effects[3] = {"A", "B", "A !Bx; B"};
    for (int e = 0; e < 3; ++e) {
        EXPECT_EQ(t.Cell(t.anova, 0, 5 + e), effects[e]);
        EXPECT_EQ(t.Cell(t.anova, 1, 5 + e), AnalyserG(kStrataWithinAnova[e])) << effects[e];
    }
    EXPECT_EQ(t.Row("Between Subjects"), -1);
    // Within subjects: d_S = 7, df_WT = 47 − 7 = 40; each effect on the pooled within error.
    const long within = t.Row("Within Subjects");
    ASSERT_EQ(within, 9);
    // Balanced: the within effects and the within error add up to the within-subjects SS.
    EXPECT_EQ(t.Cell(t.anova, 1, within),
              AnalyserG(kStrataWithinAnova[0] + kStrataWithinAnova[1] + kStrataWithinAnova[2] + kStrataWithinAnova[5]));
    EXPECT_EQ(t.Cell(t.anova, 2, within), "40");
    for (int e = 0; e < 3; ++e) {
        EXPECT_EQ(t.Cell(t.anova, 0, within + 1 + e), effects[e]);
        EXPECT_EQ(t.Cell(t.anova, 4, within + 1 + e), AnalyserG(kStrataWithinAnova[7 + e])) << effects[e];
    }
    EXPECT_EQ(t.Cell(t.anova, 0, within + 4), "Error Within");
    EXPECT_EQ(t.Cell(t.anova, 1, within + 4), AnalyserG(kStrataWithinAnova[5]));
    EXPECT_EQ(t.Cell(t.anova, 2, within + 4), "35");
    EXPECT_EQ(t.Cell(t.anova, 0, 15), "Total Error");
    EXPECT_EQ(t.Cell(t.anova, 1, 15), AnalyserG(kStrataWithinAnova[3]));
    EXPECT_EQ(t.Cell(t.anova, 2, 15), "42");
    EXPECT_EQ(t.Cell(t.anova, 0, 16), "Total Sum of Squares");
    EXPECT_EQ(t.Cell(t.anova, 2, 16), "47");
    // The design keeps the total error, not a stratum's.
    double ms = 0, df = 0;
    design->FillInMSErrorAndDFError(&ms, &df);
    EXPECT_NEAR(ms, kStrataWithinAnova[3] / 42, 1e-12);
    EXPECT_EQ(df, 42);
    // Sphericity of the six cells: both epsilons and p(GG) of every within effect.
    ASSERT_EQ(t.sphericity->GetNumRows(), 10);
    EXPECT_EQ(t.Cell(t.sphericity, 0, 0), "Sphericity Evaluation");
    EXPECT_EQ(t.Cell(t.sphericity, 2, 2), "Plausable (\xCE\xB1 = 0.25)");
    EXPECT_EQ(t.Cell(t.sphericity, 0, 3), AnalyserG(kStrataWithinVStar));
    EXPECT_EQ(t.Cell(t.sphericity, 3, 3), AnalyserG(kStrataWithinAnova[10]));
    EXPECT_EQ(t.Cell(t.sphericity, 4, 3), AnalyserG(kStrataWithinAnova[11]));
    const std::string plausible = t.Cell(t.sphericity, 2, 3);
    EXPECT_TRUE(plausible == "Yes" || plausible == "No") << plausible;
    const double gg = std::min(1.0, kStrataWithinAnova[10]);
    const double dfs[3] = {2, 1, 2};
    for (int e = 0; e < 3; ++e) {
        EXPECT_EQ(t.Cell(t.sphericity, 0, 7 + e), effects[e]);
        EXPECT_EQ(t.Cell(t.sphericity, 1, 7 + e), AnalyserG(gg * dfs[e]));
        EXPECT_EQ(t.Cell(t.sphericity, 2, 7 + e), StrataP(kStrataWithinAnova[12 + e])) << effects[e];
    }
    // The regression summary labels a code by its variable; the subject's codes are not in it.
    EXPECT_EQ(t.regression->GetNumRows(), 5 + 7);
    EXPECT_EQ(t.Cell(t.regression, 0, 5), "A : L0");
    EXPECT_EQ(t.Cell(t.regression, 0, 9), "A !Bx; B : L1 !Bx; L0");
    EXPECT_NE(t.Cell(t.regression, 0, 11).find("df = 5 & 42"), std::string::npos);
    EXPECT_EQ(t.Cell(t.typeIII, 0, 9), "Error");
    EXPECT_EQ(t.Cell(t.typeIII, 2, 9), AnalyserG(kStrataWithinAnova[3]));
}

TEST(RegressionAnovaStrataTest, MixedDesignSplitsBetweenAndWithinAsRsErrorStrata)
{
    auto design = MakeStrataDesign({{StrataIds(kStrataMixedA, 30), 2, "A", BetweenFactor},
                                    {StrataIds(kStrataMixedB, 30), 3, "B", WithinFactor},
                                    {StrataIds(kStrataMixedS, 30), 10, "S", SubjectFactor}},
                                   std::vector<double>(kStrataMixedY, kStrataMixedY + 30));
    StrataTables t;
    ASSERT_EQ(t.Run(*design, AnovaMixed), 1);
    EXPECT_EQ(t.Cell(t.anova, 0, 0), "Analysis of Variance (GLM: Mixed) Dependent Variable: Y");
    const long between = t.Row("Between Subjects");
    ASSERT_GT(between, 0);
    EXPECT_EQ(t.Cell(t.anova, 2, between), "9");
    EXPECT_EQ(t.Cell(t.anova, 0, between + 1), "A");
    EXPECT_EQ(t.Cell(t.anova, 1, between + 1), AnalyserG(kStrataMixedAnova[0]));
    EXPECT_EQ(t.Cell(t.anova, 4, between + 1), AnalyserG(kStrataMixedAnova[2]));
    EXPECT_EQ(t.Cell(t.anova, 5, between + 1), StrataP(kStrataMixedAnova[3]));
    EXPECT_EQ(t.Cell(t.anova, 0, between + 2), "Error Between");
    EXPECT_EQ(t.Cell(t.anova, 1, between + 2), AnalyserG(kStrataMixedAnova[1]));
    EXPECT_EQ(t.Cell(t.anova, 2, between + 2), "8");
    // The between × within term is tested in the within stratum.
    const long within = t.Row("Within Subjects", between);
    ASSERT_EQ(within, between + 4);
    const char* effects[2] = {"B", "A !Bx; B"};
    for (int e = 0; e < 2; ++e) {
        EXPECT_EQ(t.Cell(t.anova, 0, within + 1 + e), effects[e]);
        EXPECT_EQ(t.Cell(t.anova, 1, within + 1 + e), AnalyserG(kStrataMixedAnova[4 + e]));
        EXPECT_EQ(t.Cell(t.anova, 4, within + 1 + e), AnalyserG(kStrataMixedAnova[7 + e]));
        EXPECT_EQ(t.Cell(t.anova, 5, within + 1 + e), StrataP(kStrataMixedAnova[9 + e]));
    }
    EXPECT_EQ(t.Cell(t.anova, 0, within + 3), "Error Within");
    EXPECT_EQ(t.Cell(t.anova, 1, within + 3), AnalyserG(kStrataMixedAnova[6]));
    EXPECT_EQ(t.Cell(t.anova, 2, within + 3), "16");
    EXPECT_EQ(t.Row("Total Sum of Squares"), t.anova->GetNumRows() - 1);
    // No within-cells matrix with a between factor: no sphericity table.
    EXPECT_EQ(t.sphericity->GetNumRows(), 0);
}

TEST(RegressionAnovaStrataTest, CovariatesAgainstRsTypeIIIAndCoefficients)
{
    {
        SCOPED_TRACE("between");
        auto design = MakeStrataDesign({{StrataIds(kStrataAncovaG, 18), 3, "G", BetweenFactor}},
                                       std::vector<double>(kStrataAncovaY, kStrataAncovaY + 18),
                                       {std::vector<double>(kStrataAncovaX, kStrataAncovaX + 18)});
        StrataTables t;
        ASSERT_EQ(t.Run(*design, AncovaBetween), 1);
        EXPECT_EQ(t.Cell(t.anova, 0, 0), "Analysis of Covariance (GLM: Between) Dependent Variable: Y");
        EXPECT_EQ(t.Cell(t.anova, 0, 5), "x0");
        EXPECT_EQ(t.Cell(t.anova, 1, 5), AnalyserG(kStrataAncovaTypeIII[0]));
        EXPECT_EQ(t.Cell(t.anova, 4, 5), AnalyserG(kStrataAncovaTypeIII[3]));
        EXPECT_EQ(t.Cell(t.anova, 0, 6), "G");
        EXPECT_EQ(t.Cell(t.anova, 1, 6), AnalyserG(kStrataAncovaTypeIII[1]));
        EXPECT_EQ(t.Cell(t.anova, 4, 6), AnalyserG(kStrataAncovaTypeIII[4]));
        EXPECT_EQ(t.Cell(t.anova, 5, 6), StrataP(kStrataAncovaTypeIII[5]));
        // No subject: "Between Subjects" is the covariate and factor SS with df p = 3, and the
        // between error is the total error.
        const long between = t.Row("Between Subjects");
        ASSERT_GT(between, 0);
        EXPECT_EQ(t.Cell(t.anova, 1, between), AnalyserG(kStrataAncovaTypeIII[0] + kStrataAncovaTypeIII[1]));
        EXPECT_EQ(t.Cell(t.anova, 2, between), "3");
        EXPECT_EQ(t.Cell(t.anova, 0, between + 1), "Covariates");
        EXPECT_EQ(t.Cell(t.anova, 4, between + 1), AnalyserG(kStrataAncovaTypeIII[3]));
        const long error = t.Row("Error Between"), total = t.Row("Total Error");
        for (long c = 1; c <= 3; ++c) EXPECT_EQ(t.Cell(t.anova, c, error), t.Cell(t.anova, c, total));
        EXPECT_EQ(t.Cell(t.anova, 1, total), AnalyserG(kStrataAncovaTypeIII[2]));
        EXPECT_EQ(t.Row("Within Subjects"), -1);
        EXPECT_EQ(t.Row("Total Sum of Squares"), t.anova->GetNumRows() - 1);
        // Coefficients: intercept, the covariate, then the codes (R's intercept, g1, g2, x).
        const long rows[4] = {4, 6, 7, 5};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(t.Cell(t.regression, 1, rows[i]), AnalyserG(kStrataAncovaCoefficients[i]));
            EXPECT_EQ(t.Cell(t.regression, 2, rows[i]), AnalyserG(kStrataAncovaCoefficients[4 + i]));
            EXPECT_EQ(t.Cell(t.regression, 5, rows[i]), AnalyserG(kStrataAncovaCoefficients[8 + i]));
            EXPECT_EQ(t.Cell(t.regression, 6, rows[i]), AnalyserG(kStrataAncovaCoefficients[12 + i]));
        }
        EXPECT_EQ(t.Cell(t.regression, 0, 5), "x0");
        EXPECT_EQ(t.Cell(t.regression, 0, 6), "G : L0");
        EXPECT_EQ(t.Cell(t.typeIII, 0, 4), "x0");
        EXPECT_EQ(t.Cell(t.typeIII, 1, 4), "NA");
        EXPECT_EQ(t.Cell(t.typeIII, 2, 4), AnalyserG(kStrataAncovaTypeIII[0]));
    }
    {
        SCOPED_TRACE("within, with a subject");
        auto design = MakeStrataDesign({{StrataIds(kStrataWithinA, 48), 3, "A", WithinFactor},
                                        {StrataIds(kStrataWithinB, 48), 2, "B", WithinFactor},
                                        {StrataIds(kStrataWithinS, 48), 8, "S", SubjectFactor}},
                                       std::vector<double>(kStrataWithinCovariateY, kStrataWithinCovariateY + 48),
                                       {std::vector<double>(kStrataWithinCovariate, kStrataWithinCovariate + 48)});
        StrataTables t;
        ASSERT_EQ(t.Run(*design, AncovaWithin), 1);
        // The covariate's own coefficient; the subject stays out of the model.
        EXPECT_EQ(t.Cell(t.regression, 0, 5), "x0");
        for (int i = 0; i < 4; ++i) EXPECT_EQ(t.Cell(t.regression, i < 2 ? 1 + i : 3 + i, 5), AnalyserG(kStrataWithinCovariateFit[i]));
        EXPECT_EQ(t.Cell(t.typeIII, 2, 4), AnalyserG(kStrataWithinCovariateFit[4]));
        EXPECT_EQ(t.Cell(t.anova, 1, t.Row("Total Error")), AnalyserG(kStrataWithinCovariateFit[5]));
        // Without between factors the covariates get their own row against the total error;
        // every row fits in the table.
        const long covariates = t.Row("Covariates");
        ASSERT_GT(covariates, 0);
        EXPECT_EQ(t.Cell(t.anova, 1, covariates), AnalyserG(kStrataWithinCovariateFit[4]));
        EXPECT_EQ(t.Row("Within Subjects"), covariates + 2);
        EXPECT_EQ(t.Row("Total Sum of Squares"), t.anova->GetNumRows() - 1);
        // Covariates: no sphericity evaluation.
        EXPECT_EQ(t.sphericity->GetNumRows(), 0);
    }
}

TEST(RegressionAnovaStrataTest, TheDispatcherRefusesDesignsThatDoNotFitTheKind)
{
    auto within = WithinDesign();
    std::vector<double> y(kStrataWithinY, kStrataWithinY + 48);
    auto between = MakeStrataDesign({{StrataIds(kStrataWithinA, 48), 3, "A", BetweenFactor},
                                     {StrataIds(kStrataWithinB, 48), 2, "B", BetweenFactor}},
                                    y);
    // The subject not straight after the between and within factors.
    auto misplaced = MakeStrataDesign({{StrataIds(kStrataWithinA, 48), 3, "A", BetweenFactor},
                                       {StrataIds(kStrataWithinS, 48), 8, "S", SubjectFactor},
                                       {StrataIds(kStrataWithinB, 48), 2, "B", WithinFactor}},
                                      y);
    struct Case {
        Category_Lists_Optional_DependentEtc_And_OptionalSubject* design;
        TypeOfAnovaAncovaToRun kind;
        int expected;
    };
    for (const Case& c : {Case{within.get(), MultipleRegression, 0}, Case{within.get(), AnovaBetween, 0},
                          Case{within.get(), AncovaWithin, 0}, Case{between.get(), AncovaBetween, 0},
                          Case{between.get(), AnovaWithin, 0}, Case{misplaced.get(), AnovaMixed, 0},
                          Case{within.get(), (TypeOfAnovaAncovaToRun)9, 0}, Case{between.get(), AnovaBetween, 1},
                          Case{within.get(), AnovaWithin, 1}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " expected " << c.expected);
        StrataTables t;
        EXPECT_EQ(t.Run(*c.design, c.kind), c.expected);
        if (!c.expected) {
            EXPECT_EQ(t.anova->GetNumRows(), 0);
            EXPECT_EQ(t.typeIII->GetNumRows(), 0);
            EXPECT_EQ(t.regression->GetNumRows(), 0);
        }
    }
    // As many predictors as objects or more: refused at once, whichever engine the kind
    // reaches; one predictor fewer still runs (no error df left, the fit is exact).
    {
        const std::vector<long> six = {0, 1, 2, 3, 4, 5};
        const std::vector<double> y6 = {3.1, 4.7, 2.2, 5.9, 4.4, 3.8}, x6 = {1.0, 2.5, 0.5, 3.0, 2.0, 1.5};
        auto saturated = MakeStrataDesign({{six, 6, "G", BetweenFactor}}, y6);
        auto withCovariate = MakeStrataDesign({{six, 6, "G", BetweenFactor}}, y6, {x6});
        auto tooMany = MakeStrataDesign({{{0, 1, 2, 3, 4}, 6, "G", BetweenFactor}}, {3.1, 4.7, 2.2, 5.9, 4.4});
        for (const Case& c : {Case{saturated.get(), AnovaBetween, 1}, Case{withCovariate.get(), AncovaBetween, 0},
                              Case{withCovariate.get(), AncovaMixed, 0}, Case{tooMany.get(), AnovaBetween, 0}}) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " expected " << c.expected);
            StrataTables t;
            EXPECT_EQ(t.Run(*c.design, c.kind), c.expected);
            if (!c.expected) EXPECT_EQ(t.anova->GetNumRows(), 0);
        }
    }
    // Two cells: one contrast, nothing for the sphericity routine to compare (it gives no
    // epsilon), and the analysis still runs with every stratum.
    {
        std::vector<long> cond, subject;
        for (long j = 0; j < 10; ++j) cond.push_back(j % 2), subject.push_back(j / 2);
        auto pair = MakeStrataDesign({{cond, 2, "C", WithinFactor}, {subject, 5, "S", SubjectFactor}},
                                     {5.1, 6.3, 4.8, 6.0, 5.5, 7.1, 6.2, 6.4, 4.9, 6.6});
        StrataTables t;
        EXPECT_EQ(t.Run(*pair, AnovaWithin), 1);
        EXPECT_GT(t.Row("Error Within"), 0);
        EXPECT_EQ(t.Cell(t.sphericity, 1, 7), "");
    }
}

TEST(RegressionAnovaStrataTest, AnEpsilonAboveOneCorrectsNothing)
{
    // Three conditions over six subjects: ε_GG 0.928 and ε_HF 1.452 (R, by the formulas).
    std::vector<long> cond, subject;
    for (long j = 0; j < 18; ++j) cond.push_back(j % 3), subject.push_back(j / 3);
    auto design = MakeStrataDesign({{cond, 3, "C", WithinFactor}, {subject, 6, "S", SubjectFactor}},
                                   {9.7, 10, 9.4, 10.9, 8.9, 9.3, 10.5, 11.5, 10.7, 12, 12, 11.8, 14.6, 14.1, 12.3,
                                    10.8, 10.6, 9.2});
    StrataTables t;
    ASSERT_EQ(t.Run(*design, AnovaWithin), 1);
    EXPECT_EQ(t.Cell(t.sphericity, 3, 3).substr(0, 5), "0.927");
    EXPECT_EQ(t.Cell(t.sphericity, 4, 3).substr(0, 5), "1.452");
    const long row = t.Row("C", t.Row("Within Subjects"));
    ASSERT_GT(row, 0);
    EXPECT_EQ(t.Cell(t.sphericity, 3, 7), "2");
    EXPECT_EQ(t.Cell(t.sphericity, 4, 7), t.Cell(t.anova, 5, row));
    EXPECT_NE(t.Cell(t.sphericity, 2, 7), t.Cell(t.anova, 5, row));
}

} // namespace

TEST(RegressionAnovaStrataTest, AnEmptyCellWithACovariateLeavesTheAliasedCodesWithoutASumOfSquares)
{
    // The 2 × 3 between design with the cell (L1, L2) empty and a covariate: the aliased
    // codes and A (nothing but such a code) add exactly nothing, with df 0 and no mean
    // square, F or p, among the total effects and in the between stratum alike; B and A × B
    // each add the rank 1, and the error is on n − rank − 1 = 7. Every figure is R's:
    //   options(contrasts = c("contr.sum", "contr.poly"))
    //   car::Anova(lm(y ~ x + a * b), type = 3, singular.ok = TRUE)
    //   # x 0.697038 on 1, F 2.87642, p 0.134; a 0 on 0; b 1.57083 on 1, F 6.48224, p 0.0383;
    //   # a:b 16.5046 on 1, F 68.1085, p 7.5e-05; residuals 1.6963 on 7
    //   coef(summary(lm(y ~ x + a * b)))["x", ]      # 0.66596, standard error 0.392664
    const std::vector<long> a = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
    const std::vector<long> b = {0, 0, 0, 1, 1, 2, 2, 2, 0, 0, 1, 1, 1};
    const std::vector<double> y = {4.1, 5.3, 4.7, 6.2, 7.0, 5.5, 6.1, 5.9, 8.2, 7.4, 3.9, 4.6, 5.2};
    const std::vector<double> x = {1.2, 2.3, 1.9, 3.1, 2.8, 2.2, 2.6, 3.0, 1.1, 1.7, 2.4, 2.9, 3.3};
    auto design = MakeStrataDesign({{a, 2, "A", BetweenFactor}, {b, 3, "B", BetweenFactor}}, y, {x});
    StrataTables t;
    ASSERT_EQ(t.Run(*design, AncovaBetween), 1);
    const std::vector<const char*> aliased = {"0", "0", "", "", ""};
    const std::vector<const char*> covariate = {"0.697038", "1", "0.697038", "2.87642", "0.134"};
    const std::vector<const char*> B = {"1.57083", "1", "1.57083", "6.48224", "0.038"};
    const std::vector<const char*> AB = {"16.5046", "1", "16.5046", "68.1085", "< 0.001"};
    ExpectGlmRowTexts({{t.anova, 5, covariate},
                       {t.anova, 6, aliased},
                       {t.anova, 7, B},
                       {t.anova, 8, AB},
                       {t.anova, 10, {"18.0437", "5"}},   // the model's: summary(lm(...)) F on 5 and 7
                       {t.anova, 11, covariate},
                       {t.anova, 12, aliased},
                       {t.anova, 13, B},
                       {t.anova, 14, AB},
                       {t.anova, 15, {"1.6963", "7", "0.242328"}},
                       {t.anova, 17, {"1.6963", "7", "0.242328"}},
                       {t.typeIII, 4, {"NA", "0.697038"}},
                       {t.typeIII, 5, {"L0", "0", "0", "0"}},
                       {t.typeIII, 6, {"L0", "1.57083", "0.0795758", "1"}},
                       {t.typeIII, 7, {"L1", "0", "0", "0"}},
                       {t.typeIII, 8, {"L0 !Bx; L0", "16.5046", "0.836099", "1"}},
                       {t.typeIII, 9, {"L0 !Bx; L1", "0", "0", "0"}},
                       {t.typeIII, 10, {"", "1.6963", "", "7"}},
                       {t.regression, 5, {"0.66596", "0.392664"}},
                       {t.regression, 9, {"-1.33606"}}});
}

TEST(RegressionAnovaStrataTest, AnEmptyBetweenCellOfAMixedDesignLeavesItsAliasedEffectsNoDfInEitherStratum)
{
    // A (2) × C (3) between with the cell (L1, L2) empty, three subjects in each other
    // cell, W (2) within. A, W and A × W are nothing but codes the other columns span: 0
    // with df 0 wherever they are listed. C, A × C, C × W and A × C × W are partly aliased
    // and add the rank 1 each. The effects' df then do not add up to the model's rank, so
    // each stratum's error is what its part of the model leaves: 15 subjects less the 5
    // between cells (10), and the within stratum's 15 less the 5 within-subject directions
    // of those cells (10); together the total error on 30 − 9 − 1 = 20. R's figures:
    //   options(contrasts = c("contr.sum", "contr.poly"))
    //   summary(aov(y ~ A * C * W + Error(S / W)))   # residuals 6.51667 on 10, 21.2167 on 10
    //   X <- model.matrix(~ A * C * W); each term's columns left out of lm.fit(X, y): the
    //   # drop in residual SS and df (C 1.00042 on 1, A:C, C:W and A:C:W 0.510417 on 1),
    //   # F on the stratum's error (C 1.53517, p 0.244; A:C 0.783248, p 0.397; C:W and
    //   # A:C:W 0.240573, p 0.634) or on the total error 27.7333 / 20 (C 0.721454, p 0.406)
    std::vector<long> a, c, w, s;
    std::vector<double> y;
    const long cellA[5] = {0, 0, 0, 1, 1}, cellC[5] = {0, 1, 2, 0, 1};
    for (long subject = 0; subject < 15; ++subject)
        for (long level = 0; level < 2; ++level) {
            a.push_back(cellA[subject / 3]);
            c.push_back(cellC[subject / 3]);
            w.push_back(level);
            s.push_back(subject);
            y.push_back(5 + 0.7 * (double)((subject * 7 + level * 3) % 5) + 0.4 * (double)level * (double)(subject % 3));
        }
    auto design = MakeStrataDesign({{a, 2, "A", BetweenFactor},
                                    {c, 3, "C", BetweenFactor},
                                    {w, 2, "W", WithinFactor},
                                    {s, 15, "S", SubjectFactor}},
                                   y);
    StrataTables t;
    ASSERT_EQ(t.Run(*design, AnovaMixed), 1);
    const long between = t.Row("Between Subjects"), within = t.Row("Within Subjects");
    ASSERT_GT(between, 0);
    ASSERT_GT(within, between);
    const std::vector<const char*> aliased = {"0", "0", "", "", ""};
    const std::vector<const char*> withinTerm = {"0.510417", "1", "0.510417", "0.240573", "> 0.5"};
    ExpectGlmRowTexts({{t.anova, t.Row("A"), aliased},
                       {t.anova, t.Row("W"), aliased},
                       {t.anova, t.Row("A !Bx; W"), aliased},
                       {t.anova, t.Row("C"), {"1.00042", "1", "1.00042", "0.721454", "0.406"}},
                       {t.anova, t.Row("A !Bx; C"), {"0.510417", "1", "0.510417", "0.368089", "> 0.5"}},
                       {t.anova, between, {"8.15", "14"}},
                       {t.anova, between + 1, aliased},   // A
                       {t.anova, t.Row("C", between), {"1.00042", "1", "1.00042", "1.53517", "0.244"}},
                       {t.anova, t.Row("A !Bx; C", between), {"0.510417", "1", "0.510417", "0.783248", "0.397"}},
                       {t.anova, t.Row("Error Between"), {"6.51667", "10", "0.651667"}},
                       {t.anova, within, {"24.05", "15"}},
                       {t.anova, within + 1, aliased},   // W
                       {t.anova, t.Row("A !Bx; W", within), aliased},
                       {t.anova, t.Row("C !Bx; W", within), withinTerm},
                       {t.anova, t.Row("A !Bx; C !Bx; W", within), withinTerm},
                       {t.anova, t.Row("Error Within"), {"21.2167", "10", "2.12167"}},
                       {t.anova, t.Row("Total Error"), {"27.7333", "20"}}});
}
