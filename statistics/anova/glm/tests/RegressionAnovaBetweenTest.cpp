// The regression-based between-subjects analysis of variance: R's Type III sums of
// squares and Helmert coefficients with their limits on an unbalanced 2 × 3 design with
// interaction, the table shapes, a one-factor design against R and NIST's certified
// one-way datasets, whose between-groups sums of squares the factor's Type III row prints.
#include "statistics/anova/design/CategoricalDesign.h"
#include "statistics/anova/design/tests/TestDesigns.h"

#include "graphics/tables/BXTableObjects.h"
#include "numerics/tests/NistReference.h"
#include "statistics/framework/tables/tests/ResultTableTestSupport.h"

#include "statistics/anova/glm/tests/oracle/GlmBetween.inc"

#include "statistics/anova/glm/GlmRegressionParts.h"
#include "statistics/anova/glm/tests/GlmRowTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// A design of factors (indices per object, k levels, named A, B, ...; categories L0, L1,
// ...) and one dependent Y, encoded with Helmert codes and all interactions.
std::unique_ptr<Category_Lists_Optional_DependentEtc_And_OptionalSubject> GlmDesign(
    const std::vector<std::vector<long>>& factors, const std::vector<long>& levels, std::vector<double> y)
{
    auto design = NewTestDesign(factors, levels, std::move(y), "L");
    char yName[] = "Y";
    design->SetDependentVariableName(yName);
    EXPECT_EQ(design->CreateEncodings(HelmertEncoding, (long)factors.size(), 0), 1);
    return design;
}

struct GlmTables {
    BXTableObjects* anova = ResultTableBench::EmptyTable();
    BXTableObjects* typeIII = ResultTableBench::EmptyTable();
    BXTableObjects* regression = ResultTableBench::EmptyTable();
    ~GlmTables()
    {
        delete anova;
        delete typeIII;
        delete regression;
    }
    int Run(Category_Lists_Optional_DependentEtc_And_OptionalSubject& d)
    {
        return d.DoMultipleRegressionBasedAnovaBetween(AnovaBetween, anova, typeIII, regression, nullptr);
    }
};

double GlmCell(BXTableObjects* t, long c, long r)
{
    const char* text = t->GetPointerToCellContent(c, r);
    return text && *text ? std::atof(text) : NAN;
}

TEST(RegressionAnovaBetweenTest, TwoFactorsWithInteractionAgainstR)
{
    std::vector<long> a(kGlmA, kGlmA + 24), b(kGlmB, kGlmB + 24);
    auto design = GlmDesign({a, b}, {2, 3}, std::vector<double>(kGlmY, kGlmY + 24));
    GlmTables t;
    ASSERT_EQ(t.Run(*design), 1);
    // p = 1 + 2 + 2: the Type III table has 11 rows, the analysis table 16.
    EXPECT_EQ(t.typeIII->GetNumRows(), 11);
    EXPECT_EQ(t.anova->GetNumRows(), 16);
    EXPECT_EQ(t.regression->GetNumRows(), 12);
    EXPECT_STREQ(t.anova->GetPointerToCellContent(0, 0),
                 "Analysis of Variance (GLM: Between Subjects) Dependent Variable: Y");
    // The intercept row is n·ȳ² (car's Type III intercept differs on unbalanced designs).
    double sum = 0;
    for (double y : kGlmY) sum += y;
    EXPECT_EQ(std::string(t.anova->GetPointerToCellContent(1, 6)), AnalyserG(sum * sum / 24));
    const char* sources[4] = {"Intercept", "A", "B", "A !Bx; B"};
    const long rows[4] = {6, 7, 8, 9};
    for (int e = 1; e < 4; ++e) {
        EXPECT_STREQ(t.anova->GetPointerToCellContent(0, rows[e]), sources[e]);
        EXPECT_EQ(std::string(t.anova->GetPointerToCellContent(1, rows[e])), AnalyserG(kGlmTypeIII[e])) << sources[e];
        EXPECT_EQ(GlmCell(t.anova, 2, rows[e]), kGlmTypeIII[5 + e]);
    }
    EXPECT_STREQ(t.anova->GetPointerToCellContent(0, 11), "Error");
    EXPECT_EQ(std::string(t.anova->GetPointerToCellContent(1, 11)), AnalyserG(kGlmTypeIII[4]));
    EXPECT_STREQ(t.anova->GetPointerToCellContent(2, 11), "18");
    EXPECT_STREQ(t.anova->GetPointerToCellContent(0, 13), "Total");
    double ms = 0, df = 0;
    design->FillInMSErrorAndDFError(&ms, &df);
    EXPECT_NEAR(ms, kGlmTypeIII[4] / 18, 1e-12);
    EXPECT_EQ(df, 18);
    // Coefficients and limits on t with the residual df 18 (R's confint), intercept first.
    const long order[6] = {4, 5, 6, 7, 8, 9};
    const char* labels[6] = {"Intercept", "L0", "L0", "L1", "L0 !Bx; L0", "L0 !Bx; L1"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(t.regression->GetPointerToCellContent(0, order[i]), labels[i]);
        EXPECT_EQ(std::string(t.regression->GetPointerToCellContent(1, order[i])), AnalyserG(kGlmCoefficients[i]));
        EXPECT_EQ(std::string(t.regression->GetPointerToCellContent(2, order[i])), AnalyserG(kGlmCoefficients[6 + i]));
        EXPECT_EQ(std::string(t.regression->GetPointerToCellContent(5, order[i])), AnalyserG(kGlmCoefficients[12 + i]));
        EXPECT_EQ(std::string(t.regression->GetPointerToCellContent(6, order[i])), AnalyserG(kGlmCoefficients[18 + i]));
    }
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(std::string(t.regression->GetPointerToCellContent(3, order[i])),
                  AnalyserG(kGlmCoefficients[i] / kGlmCoefficients[6 + i]))
            << i;
    EXPECT_STREQ(t.regression->GetPointerToCellContent(4, 4), "< 0.001");
    EXPECT_NE(std::string(t.regression->GetPointerToCellContent(0, 11)).find("  df = 5 & 18  p = "), std::string::npos);
    // The Type III column rows: variable, category, and the error and total rows.
    EXPECT_STREQ(t.typeIII->GetPointerToCellContent(0, 8), "A !Bx; B");
    EXPECT_STREQ(t.typeIII->GetPointerToCellContent(1, 8), "L0 !Bx; L1");
    EXPECT_EQ(std::string(t.typeIII->GetPointerToCellContent(2, 4)), AnalyserG(kGlmTypeIII[1]));   // A has one column
    EXPECT_STREQ(t.typeIII->GetPointerToCellContent(0, 10), "Total");
    EXPECT_STREQ(t.typeIII->GetPointerToCellContent(4, 10), "23");
}

TEST(RegressionAnovaBetweenTest, OneFactorEqualsTheOneWayAnalysisAndNistsCertifiedValues)
{
    auto design = GlmDesign({std::vector<long>(kOneFactorG, kOneFactorG + 22)}, {4},
                            std::vector<double>(kOneFactorY, kOneFactorY + 22));
    GlmTables t;
    ASSERT_EQ(t.Run(*design), 1);
    EXPECT_EQ(t.anova->GetNumRows(), 14);
    EXPECT_EQ(std::string(t.anova->GetPointerToCellContent(1, 7)), AnalyserG(kOneFactorAnova[0]));
    EXPECT_EQ(std::string(t.anova->GetPointerToCellContent(1, 4)), AnalyserG(kOneFactorAnova[0]));   // Predictors
    EXPECT_EQ(std::string(t.anova->GetPointerToCellContent(4, 7)), AnalyserG(kOneFactorAnova[2]));
    EXPECT_EQ(std::string(t.anova->GetPointerToCellContent(1, 9)), AnalyserG(kOneFactorAnova[1]));
    char p[16];
    std::snprintf(p, sizeof p, "%.3f", kOneFactorAnova[3]);
    EXPECT_STREQ(t.anova->GetPointerToCellContent(5, 7), p);
    EXPECT_NE(std::string(t.regression->GetPointerToCellContent(0, 9)).find("  F = " + AnalyserG(kOneFactorAnova[2])),
              std::string::npos);

    struct Dataset {
        const char* file;
        int groups;
        bool doublesExact;   // the decimals are near enough as doubles for the certified digits
    };
    for (const Dataset& d : {Dataset{"SiRstvt", 5, true}, {"SmLs01t", 9, true}, {"SmLs02t", 9, true},
                             {"SmLs03t", 9, true}, {"SmLs04t", 9, true}, {"SmLs05t", 9, true}, {"SmLs06t", 9, true},
                             {"SmLs07t", 9, false}, {"SmLs08t", 9, false}, {"SmLs09t", 9, false},
                             {"AtmWtAgt", 2, true}}) {
        SCOPED_TRACE(d.file);
        const nist_reference::OneWay w =
            nist_reference::ReadSideBySideOneWay(d.file, d.groups, "/statistics/methods/anova/tests/reference/");
        ASSERT_TRUE(w.ok);
        std::vector<long> g;
        std::vector<double> y;
        for (size_t j = 0; j < w.groups.size(); ++j)
            for (double x : w.groups[j]) g.push_back((long)j), y.push_back(x);
        double between = w.between, within = w.within;
        if (!d.doublesExact) {
            // SmLs07 to SmLs09: the exact answer for the values as doubles (long double, two passes).
            long double grand = 0, wss = 0, bss = 0;
            for (double x : y) grand += x;
            grand /= (long double)y.size();
            for (const auto& group : w.groups) {
                long double m = 0;
                for (double x : group) m += x;
                m /= (long double)group.size();
                for (double x : group) wss += ((long double)x - m) * ((long double)x - m);
                bss += (long double)group.size() * (m - grand) * (m - grand);
            }
            between = (double)bss;
            within = (double)wss;
        }
        const double F = d.doublesExact ? w.f : (between / (d.groups - 1)) / (within / (double)(y.size() - d.groups));
        auto nist = GlmDesign({g}, {d.groups}, y);
        GlmTables n;
        ASSERT_EQ(n.Run(*nist), 1);
        EXPECT_EQ(std::string(n.anova->GetPointerToCellContent(1, 7)), AnalyserG(between));
        EXPECT_EQ(std::string(n.anova->GetPointerToCellContent(3, 7)), AnalyserG(between / (d.groups - 1)));
        EXPECT_EQ(std::string(n.anova->GetPointerToCellContent(1, 9)), AnalyserG(within));
        EXPECT_EQ(std::string(n.anova->GetPointerToCellContent(4, 7)), AnalyserG(F));
        EXPECT_EQ(GlmCell(n.anova, 2, 9), (double)(y.size() - d.groups));
    }
}

} // namespace

TEST(RegressionAnovaBetweenTest, FactorsOfOneLevelLeaveTheInterceptAsTheMean)
{
    // No code column: the model is the intercept alone, which the summary still prints.
    auto design = GlmDesign({{0, 0, 0, 0}}, {1}, {2, 4, 4, 6});
    GlmTables t;
    ASSERT_EQ(t.Run(*design), 1);
    ASSERT_GE(t.regression->GetNumRows(), 5);
    EXPECT_EQ(std::string(t.regression->GetPointerToCellContent(0, 4)), "Intercept");
    EXPECT_DOUBLE_EQ(GlmCell(t.regression, 1, 4), 4);
    EXPECT_NEAR(GlmCell(t.regression, 2, 4), std::sqrt(8.0 / 3 / 4), 1e-5);   // s / sqrt(n)
    EXPECT_NEAR(GlmCell(t.regression, 3, 4), 4 / std::sqrt(8.0 / 3 / 4), 1e-4);
}

TEST(RegressionAnovaBetweenTest, AnEmptyCellLeavesTheAliasedCodesWithoutASumOfSquares)
{
    // 2 × 3 with the cell (L1, L2) empty: the model spans the 5 cells (rank 4 about the
    // mean), not its 5 codes. A's code, B's second code and the interaction's second vector
    // lie in the span of the other columns: they add exactly nothing, with no degree of
    // freedom (so no mean square, F or p); A, nothing but such a code, too. B and A × B
    // are partly aliased: each adds the rank 1, not its 2 columns. The error is on
    // n − rank − 1 = 8 and the predictors' row is the model's own (SS R²·total on its rank).
    // Every printed figure is R's, with sum-to-zero coding:
    //   options(contrasts = c("contr.sum", "contr.poly")); fit <- lm(y ~ a * b)
    //   summary(fit)                                  # F 14.4958 on 4 and 8, R² 0.878757
    //   car::Anova(fit, type = 3, singular.ok = TRUE) # a 0 on 0; b 1.06667 on 1, F 3.56546,
    //                                                 # p 0.0957; a:b 15.8107 on 1, F 52.849,
    //                                                 # p 8.6e-05; residuals 2.39333 on 8
    // The coefficients are the minimum-norm solution's (R drops a column instead), their
    // standard errors on the error mean square 0.299167.
    const std::vector<long> a = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
    const std::vector<long> b = {0, 0, 0, 1, 1, 2, 2, 2, 0, 0, 1, 1, 1};
    auto design = GlmDesign({a, b}, {2, 3}, {4.1, 5.3, 4.7, 6.2, 7.0, 5.5, 6.1, 5.9, 8.2, 7.4, 3.9, 4.6, 5.2});
    GlmTables t;
    ASSERT_EQ(t.Run(*design), 1);
    ExpectGlmRowTexts({{t.anova, 4, {"17.3467", "4", "4.33667", "14.4958", "< 0.001"}},
                       {t.anova, 7, {"0", "0", "", "", ""}},
                       {t.anova, 8, {"1.06667", "1", "1.06667", "3.56546", "0.096"}},
                       {t.anova, 9, {"15.8107", "1", "15.8107", "52.849", "< 0.001"}},
                       {t.anova, 11, {"2.39333", "8", "0.299167"}},
                       {t.typeIII, 4, {"L0", "0", "0", "0"}},
                       {t.typeIII, 5, {"L0", "1.06667", "0.0540358", "1"}},
                       {t.typeIII, 6, {"L1", "0", "0", "0"}},
                       {t.typeIII, 7, {"L0 !Bx; L0", "15.8107", "0.800946", "1"}},
                       {t.typeIII, 8, {"L0 !Bx; L1", "0", "0", "0"}},
                       {t.typeIII, 9, {"", "2.39333", "", "8"}},
                       {t.regression, 4, {"5.92099", "0.155823"}},
                       {t.regression, 8, {"-1.28333"}}});
    const char* summary = t.regression->GetPointerToCellContent(0, 11);
    EXPECT_NE(std::string(summary ? summary : "").find("F = 14.4958  df = 4 & 8  p = < 0.001"), std::string::npos)
        << summary;
    const char* adjusted = t.anova->GetPointerToCellContent(0, 15);
    EXPECT_NE(std::string(adjusted ? adjusted : "").find("Adjusted R!S2; = 0.818136"), std::string::npos) << adjusted;
}

// A model whose predictors are nearly collinear has its solution refined against the
// predictors' values, which the factored design reads again through its list of columns:
// the list lived only while the model was being made, and the refinement read freed memory.
// The refined fit is the plain regression's.
TEST(RegressionAnovaBetweenTest, ANearlyCollinearModelIsRefinedAgainstItsOwnColumns)
{
    constexpr long n = 12;
    std::vector<double> y(n + 1), a(n + 1), b(n + 1);
    for (long j = 1; j <= n; ++j) {
        a[j] = (double)j;
        b[j] = (double)j + 0.001 * (double)((j * 7) % 5);
        y[j] = 2.0 * a[j] - 1.5 * b[j] + 0.01 * (double)((j * 3) % 4);
    }
    glm_parts::FactoredModel model(y.data(), {a.data(), b.data()}, n);
    const glm_parts::Fit full = model.Full();
    const glm_parts::Fit plain = glm_parts::Regress(y.data(), {a.data(), b.data()}, n);
    ASSERT_TRUE(full.ok);
    ASSERT_TRUE(plain.ok);
    ASSERT_EQ(full.b.size(), plain.b.size());
    for (size_t i = 0; i < full.b.size(); ++i) EXPECT_NEAR(full.b[i], plain.b[i], 1e-6 * (1 + std::fabs(plain.b[i]))) << i;
    EXPECT_NEAR(full.r2, plain.r2, 1e-9);
}
