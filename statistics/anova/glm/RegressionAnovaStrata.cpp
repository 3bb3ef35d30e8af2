// Regression-based analyses with covariates and within-subject factors, and the dispatcher.
//
// Predictor rows of the one regression matrix: the code columns of every categorical
// variable in design order (the subject's included), the interaction vectors, then the
// covariates. The full model leaves the subject's codes out; its rows are factored once and
// every reduced model comes from that factor without another pass over the objects.
// Effects are Type III against the full model's error; the subject's codes alone, a model
// of their own, give the subjects' variation, which splits the analysis into a
// between-subjects stratum and a within-subjects stratum.
#include "statistics/anova/design/CategoricalDesign.h"
#include "statistics/anova/glm/GlmRegressionParts.h"

#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "numerics/anova/RepeatedMeasures.h"
#include "numerics/distributions/ProbabilityDistributions.h"
#include "numerics/matrix/MatrixStorage.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Each title ends in "Dependent Variable: " so that the caller can append the dependent's name
// directly. A kind with no case yields null, which the ANOVA table turns into an empty heading.
const char* StrataTitle(TypeOfAnovaAncovaToRun kind)
{
    switch (kind) {
    case AnovaBetween: return "Analysis of Variance (GLM: Between) Dependent Variable: ";
    case AnovaWithin: return "Analysis of Variance (GLM: Within) Dependent Variable: ";
    case AnovaMixed: return "Analysis of Variance (GLM: Mixed) Dependent Variable: ";
    case MultipleRegression: return "Multiple Regression. Dependent Variable: ";
    case AncovaBetween: return "Analysis of Covariance (GLM: Between) Dependent Variable: ";
    case AncovaWithin: return "Analysis of Covariance (GLM: Within) Dependent Variable: ";
    case AncovaMixed: return "Analysis of Covariance (GLM: Mixed) Dependent Variable: ";
    }
    return nullptr;
}

// A sum of squares with its df, named, and where it is tested.
struct StrataEffect {
    // Borrowed from the object's name getters and not freed here; the effects live only as long as
    // the call that fills the tables.
    const char* name;
    double ss, df;
    // Decides the stratum of a factor or term: WithinFactor goes to the within-subjects error,
    // BetweenFactor to the between-subjects one. Covariates carry CovariateFactor and are added to
    // the between sums from their own list.
    FactorType type;
};

// A row of a sum of squares and its df only.
void SumsRow(BXTableObjects* t, long row, const char* name, double ss, double df)
{
    t->SetCellContent(0, row, name);
    t->SetCellContent(1, row, ss);
    t->SetCellContent(2, row, df);
}

// The corrected df and p of an effect for one epsilon (at most 1 in the test); empty cells
// for an undefined epsilon or F.
void CorrectedCells(BXTableObjects* t, long row, long column, double epsilon, double df, double F, double dfError)
{
    // The negated comparison also turns away a NaN, which would pass a plain test for epsilon <=
    // 0.
    if (!glm_parts::Defined(epsilon) || !(epsilon > 0)) return;
    // An estimate above 1, say 1.08, is cut to 1, so a correction can only lower the df. The
    // corrected df is written even when F is undefined; then only the p cell stays empty.
    const double e = std::min(1.0, epsilon);
    t->SetCellContent(column, row, e * df);
    if (!glm_parts::Defined(F)) return;
    P_Values distributions;
    // F itself is unchanged and the same epsilon scales both df: with 3 and 27 df and an epsilon
    // of 0.8, F is looked up on 2.4 and 21.6.
    t->SetCellContentP(column + 1, row, distributions.ftest(e * df, e * dfError, F));
}

} // namespace

// Fits the full model once, takes each effect's sum from a reduced model, splits the sums into
// strata and fills whichever tables are not null. Returns 0 before any table is touched when there
// is no dependent, no object or too many predictors; afterwards it returns 1 even if a table could
// not be shaped. The two factor counts only size the ANOVA table and steer the sphericity table;
// the strata themselves follow the factor types in the lists.
int Category_Lists_Optional_DependentEtc_And_OptionalSubject::DoMultipleRegressionBasedAncovaMixed(
    TypeOfAnovaAncovaToRun kind, BXTableObjects* anovaTable, BXTableObjects* typeIIITable,
    BXTableObjects* regressionTable, BXTableObjects* sphericityTable, long numberOfBetweenFactors,
    long numberOfWithinFactors)
{
    using namespace glm_parts;
    const long n = GetNumberOfObjects();
    if (!dependents || numberOfDependents < 1 || n < 1) return 0;
    const long C = covariates ? numberOfCovariates : 0;
    // Stays -1 in a design without a subject, and later steps test subject >= 0 before using the
    // subject's sums.
    long subject = -1;
    for (long v = 0; v < numberOfLists; ++v)
        if (lists[v]->GetFactorType() == SubjectFactor) subject = v;
    // Exactly one of variable, term and covariate is set; the others are -1, and the lambdas below
    // tell the kinds apart by that sign. The field column counts within its variable, while vector
    // indexes the vectors of all terms together.
    struct Predictor {
        long variable, column, term, vector, covariate;
    };
    std::vector<Predictor> rows;
    for (long v = 0; v < numberOfLists; ++v)
        for (long e = 0; e < lists[v]->GetNumberOfEncodings(); ++e) rows.push_back({v, e, -1, -1, -1});
    for (long t = 0; t < numberOfTerms; ++t)
        for (long i = 0; i < termVectors[t]; ++i) rows.push_back({-1, -1, t, termStart[t] + i, -1});
    // Covariates must go in last: the code below finds them as the last C columns of the full
    // model.
    for (long c = 0; c < C; ++c) rows.push_back({-1, -1, -1, -1, c});
    // As many predictors (the subjects' codes among them) as objects or more leave no error
    // to test against, and the refits of every column and term would cost the cube of the
    // predictors for nothing.
    if ((long)rows.size() >= n) return 0;
    // Row 0 belongs to the dependent, so predictor c lies in matrix row c + 1. Cells are filled
    // from index 1, object j going to j + 1.
    RegressionMatrix X((long)rows.size(), n);
    if (!X.m) return 0;
    const DependentSums sums = PrepareDependent(X.m[0], dependents[0], n);
    const double total = sums.total;
    std::vector<long> full;   // matrix rows of the full model, in column order
    for (size_t c = 0; c < rows.size(); ++c) {
        const Predictor& d = rows[c];
        double* row = X.m[c + 1];
        for (long j = 0; j < n; ++j)
            row[j + 1] = d.variable >= 0 ? lists[d.variable]->GetEncoding(j, d.column)
                         : d.term >= 0   ? vectors[d.vector][j]
                                         : covariates[d.covariate][j];
        // The first test matters when there is no subject: subject is then -1, the same as the
        // variable of every term and covariate, and the second test alone would drop them from the
        // model.
        if (d.variable < 0 || d.variable != subject) full.push_back((long)c);
    }
    // Two numberings run from here on: a position 0 to p - 1 within the full model, used by the
    // factor, the coefficients and the column sums, and an index into rows, which full[position]
    // gives.
    const long p = (long)full.size();
    std::vector<double*> modelRows;
    for (long c : full) modelRows.push_back(X.m[c + 1]);
    FactoredModel factor(X.m[0], modelRows, n);
    // The predicate sees a predictor and its index in rows, but the factor is asked by position in
    // the full model, so positions are what is collected.
    auto reduced = [&](auto kept) {
        std::vector<long> chosen;
        for (long i = 0; i < p; ++i)
            if (kept(rows[(size_t)full[(size_t)i]], full[(size_t)i])) chosen.push_back(i);
        return factor.Reduced(chosen);
    };
    Fit model = factor.Full();
    // The fit was made on the prepared dependent; its shift has to be worked back into the
    // intercept before the coefficient table reads it.
    UnshiftIntercept(model, sums.shift);
    const double r2 = model.r2;
    // With a total of 200 and an R² of 0.85 the error sum is 30; on 20 error df the mean square
    // below is 1.5. An undefined R² makes both undefined.
    const double ssE = Defined(r2) ? total * (1 - r2) : UNDEFINED_VALUE;
    const double dfE = ErrorDf(model, p, n);
    const double msE = Defined(ssE) && dfE > 0 ? ssE / dfE : UNDEFINED_VALUE;
    // Kept on the object as the full model's error, even when undefined; the stratum errors worked
    // out later are not stored.
    SetMSErrorAndDFError(msE, dfE);

    // Each full-model column alone.
    std::vector<EffectSums> column((size_t)p, EffectSums{UNDEFINED_VALUE, UNDEFINED_VALUE, 1});
    // With an undefined R² the loop does not run, and every column keeps its starting value of
    // undefined sums on 1 df.
    for (long i = 0; i < p && Defined(r2); ++i) {
        // The predicate compares indices into rows, hence full[i] and not i; the two differ for
        // columns that come after the subject's codes.
        column[(size_t)i] =
            TypeIIISums(model, reduced([&](const Predictor&, long c) { return c != full[(size_t)i]; }), total, 1);
        // A single column's ΔR² would be the whole R², which the Total row shows.
        if (p == 1) column[0].delta = UNDEFINED_VALUE;
    }
    // Covariates (their single columns, the last C of the model), factors, terms.
    std::vector<StrataEffect> covariateEffects, factors, terms;
    for (long c = 0; c < C; ++c) {
        // With p = 7 and C = 2 the covariates are at positions 5 and 6. This relies on the
        // subject's codes being the only rows left out of the full model.
        const EffectSums& sums = column[(size_t)(p - C + c)];
        covariateEffects.push_back({GetPointerToCovariateVariableName(c), sums.ss, sums.df, CovariateFactor});
    }
    for (long v = 0; v < numberOfLists; ++v) {
        if (v == subject) continue;
        // Drops all codes of the factor at once but keeps the interactions it takes part in, since
        // terms have variable -1. That is what makes the sum Type III: the factor is judged beside
        // everything else.
        const EffectSums sums = TypeIIISums(model, reduced([&](const Predictor& d, long) { return d.variable != v; }),
                                            total, (double)lists[v]->GetNumberOfEncodings());
        factors.push_back({GetPointerToCategoricalVariableName(v), sums.ss, sums.df, lists[v]->GetFactorType()});
    }
    for (long t = 0; t < numberOfTerms; ++t) {
        // The term's vectors go together while the main effects and the other terms stay in.
        const EffectSums sums = TypeIIISums(model, reduced([&](const Predictor& d, long) { return d.term != t; }),
                                            total, (double)termVectors[t]);
        terms.push_back({GetPointerToInteractionName(t), sums.ss, sums.df, GetInteractionType(t)});
    }

    // The subjects' variation: the subject's codes alone.
    double ssS = 0, dfS = 0;
    if (subject >= 0) {
        std::vector<double*> block;
        for (size_t c = 0; c < rows.size(); ++c)
            if (rows[c].variable == subject) block.push_back(X.m[c + 1]);
        // Without code columns there is nothing to regress on, so the full model's sum stands in
        // and dfS stays 0. The between error df is then not positive, and its mean square comes
        // out undefined.
        if (block.empty()) {
            ssS = Defined(r2) ? total * r2 : UNDEFINED_VALUE;
        } else {
            // The subject's codes are not part of the factored matrix, so this model needs its own
            // regression over the objects.
            const Fit subjects = Regress(X.m[0], block, n);
            ssS = Defined(subjects.r2) ? total * subjects.r2 : UNDEFINED_VALUE;
            dfS = ModelDf(subjects, (long)block.size());
        }
    }
    // Undefined is sticky: once one effect has no sum, the total stays undefined whatever follows,
    // while the df go on adding up.
    auto add = [](double& ss, double& df, const StrataEffect& e) {
        if (Defined(ss) && Defined(e.ss))
            ss += e.ss;
        else
            ss = UNDEFINED_VALUE;
        df += e.df;
    };
    long between = 0, within = 0;
    double ssB = 0, dfB = 0, ssW = 0, dfW = 0, ssCov = 0, dfCov = 0;
    // Covariates count twice on purpose: in their own sum for the "Covariates" row, and in the
    // between-subjects sum, so that the between error is what remains after them.
    for (const StrataEffect& e : covariateEffects) add(ssCov, dfCov, e), add(ssB, dfB, e);
    for (const StrataEffect& e : factors) {
        if (e.type == BetweenFactor) ++between, add(ssB, dfB, e);
        if (e.type == WithinFactor) ++within, add(ssW, dfW, e);
    }
    // A term that is not of type WithinFactor is summed on the between side; the split for aliased
    // columns below uses the same test.
    for (const StrataEffect& e : terms) {
        if (e.type == WithinFactor)
            add(ssW, dfW, e);
        else
            add(ssB, dfB, e);
    }
    const auto difference = [](double a, double b) { return Defined(a) && Defined(b) ? a - b : UNDEFINED_VALUE; };
    const auto meanSquare = [](double ss, double df) { return Defined(ss) && df > 0 ? ss / df : UNDEFINED_VALUE; };
    // Without a subject there is no separate between error, and the full model's error serves
    // instead.
    double ssEB = ssE, dfEB = dfE;
    if (subject >= 0) {
        // If the subjects have 120 on 11 df and the between effects 45 on 2, the between error is
        // 75 on 9.
        ssEB = difference(ssS, ssB);
        dfEB = dfS - dfB;
    }
    // What the subjects do not explain. Continuing those numbers with a total of 300 over 48
    // objects, 180 on 36 df vary within subjects.
    const double ssWT = difference(total, ssS), dfWT = (double)(n - 1) - dfS;
    // Within effects of 100 on 3 df leave 80 on 33. With the 75 on 9 between, that gives the full
    // model's error of 155 on 42.
    double ssEW = difference(ssWT, ssW), dfEW = dfWT - dfW;
    // With aliased columns the effects' df and sums are no partition of the model's (an
    // effect's df is only the rank it adds beside the others), so each stratum's error is
    // what its own part of the model leaves: the between part (covariates, between factors
    // and their terms) fitted alone, the within part the rest of the full model, whose
    // columns vary only within subjects. The two errors then add to the total error.
    if (subject >= 0 && RankDeficient(model) && Defined(r2)) {
        // Keeps all covariates, the between factors and every term not marked within, the same
        // grouping as the sums above, but fitted jointly so that shared variation is counted once.
        const ReducedFit betweenPart = reduced([&](const Predictor& d, long) {
            if (d.covariate >= 0) return true;
            if (d.variable >= 0) return lists[d.variable]->GetFactorType() == BetweenFactor;
            return GetInteractionType(d.term) != WithinFactor;
        });
        const double ssBetweenPart = Defined(betweenPart.r2) ? total * betweenPart.r2 : UNDEFINED_VALUE;
        ssEB = difference(ssS, ssBetweenPart);
        dfEB = dfS - (double)betweenPart.rank;
        // The within part is the model's sum less its between part: with a total of 300, an R² of
        // 0.5 and 50 for the between part it is 100, and 180 within subjects leaves 80. The ranks
        // are subtracted in the same way, 5 - 2 = 3 df.
        ssEW = difference(ssWT, difference(total * r2, ssBetweenPart));
        dfEW = dfWT - (double)(model.rank - betweenPart.rank);
    }
    const double msEB = subject >= 0 ? meanSquare(ssEB, dfEB) : msE;
    const double msEW = meanSquare(ssEW, dfEW);

    // A missing name becomes an empty string, because a std::string must not be built from null.
    // The level lookup below does the same.
    auto source = [&](const Predictor& d) -> std::string {
        const char* name = d.variable >= 0 ? GetPointerToCategoricalVariableName(d.variable)
                           : d.term >= 0   ? GetPointerToInteractionName(d.term)
                                           : GetPointerToCovariateVariableName(d.covariate);
        return name ? name : "";
    };
    auto level = [&](const Predictor& d) -> std::string {
        const char* name = d.variable >= 0 ? lists[d.variable]->GetPointerTocategory(d.column)
                           : d.term >= 0   ? GetPointerToInteractionLevelName(d.vector)
                                           : "NA";
        return name ? name : "";
    };
    // Covariates first in the two coefficient tables, then the codes and vectors.
    std::vector<long> shown;
    for (long i = p - C; i < p; ++i) shown.push_back(i);
    for (long i = 0; i < p - C; ++i) shown.push_back(i);

    if (regressionTable && ShapeStatisticsResultTable(regressionTable, 60, 12, 7, p + 7)) {
        BXTableObjects* t = regressionTable;
        t->SetColumnWidth(0, 130);
        HeaderBlock(t, "Regression Summary", {"Parameter", "\xCE\xB2", "Std Error", "t", "p", "95% LCL", "95% UCL"});
        const double t95 = T95(dfE);
        // Index p, one past the last coefficient, stands for the intercept. The predictors follow
        // in rows 5 to p + 4.
        CoefficientRow(t, 4, "Intercept", model, p, t95);
        for (size_t r = 0; r < shown.size(); ++r) {
            const Predictor& d = rows[(size_t)full[(size_t)shown[r]]];
            const std::string name = d.covariate >= 0 ? source(d) : source(d) + " : " + level(d);
            CoefficientRow(t, 5 + (long)r, name.c_str(), model, shown[r], t95);
        }
        RegressionSummaryClose(t, p, model);
    }
    if (typeIIITable && ShapeStatisticsResultTable(typeIIITable, 70, 12, 5, p + 6)) {
        std::vector<TypeIIIRow> typeIIIRows(shown.size());
        for (size_t r = 0; r < shown.size(); ++r) {
            const Predictor& d = rows[(size_t)full[(size_t)shown[r]]];
            const EffectSums& sums = column[(size_t)shown[r]];
            typeIIIRows[r] = {source(d), level(d), sums.ss, sums.delta, sums.df};
        }
        TypeIIITable(typeIIITable, typeIIIRows, ssE, dfE, total, r2, n);
    }
    if (anovaTable) {
        const long b = numberOfBetweenFactors, w = numberOfWithinFactors, T = numberOfTerms;
        // R is reckoned from the counts passed in, needed from the effects really written; the
        // larger one sizes the table, so rows stay within it even if the two disagree.
        long R = b + w + T + C + 5;
        if (b >= 1) R += b + GetNumberOfBetweenInteractions() + 3 + (C >= 1 ? 1 : 0);
        // Without between factors the covariates take a separator row and their own row.
        if (b < 1 && C >= 1) R += 2;
        if (w >= 1) R += w + GetNumberOfWithinInteractions() + 3;
        // What is written, whatever the caller's b and w say.
        long needed = 5 + C + (long)factors.size() + T + 3;
        long betweenTerms = 0, withinTerms = 0;
        for (const StrataEffect& e : terms) {
            betweenTerms += e.type == BetweenFactor;
            withinTerms += e.type == WithinFactor;
        }
        if (between >= 1)
            needed += 3 + between + betweenTerms + (C >= 1 ? 1 : 0);
        else if (C >= 1)
            needed += 2;
        if (within >= 1) needed += 3 + within + withinTerms;
        if (ShapeStatisticsResultTable(anovaTable, 70, 12, 6, std::max(R + 3, needed))) {
            BXTableObjects* t = anovaTable;
            SetStatisticsColumnWidths(t, {{0, 120}, {1, 100}});
            const char* title = StrataTitle(kind);
            const char* dependent = GetPointerToDependentVariableName(0);
            const std::string heading = title ? std::string(title) + (dependent ? dependent : "") : std::string();
            HeaderBlock(t, heading.c_str(), {"Source", "Type III Sum of Squares", "df", "Mean Square", "F", "p"});
            for (long c = 0; c <= 4; ++c) t->SetColumnDividerOnOff(c, 4, 0);
            t->SetCellContent(0, 4, "Total Effects");
            long row = 5;
            // This block tests every effect against the full model's error. The factors and terms
            // come again below against the error of their own stratum, so one effect may show two
            // different F values.
            for (const auto* group : {&covariateEffects, &factors, &terms})
                for (const StrataEffect& e : *group) EffectRow(t, row++, e.name, e.ss, e.df, msE, dfE);
            if (between >= 1) {
                t->MakeSeparatorRow(row++);
                // With a subject this row is the subjects' variation, error included; without one
                // it is only what the model explains.
                if (subject >= 0)
                    SumsRow(t, row++, "Between Subjects", ssS, dfS);
                else
                    // Aliased columns leave the effects' sums no partition of the model's:
                    // the row is then the model's own, on its rank.
                    SumsRow(t, row++, "Between Subjects",
                            RankDeficient(model) && Defined(r2) ? total * r2 : ssB, ModelDf(model, p));
                if (C >= 1) EffectRow(t, row++, "Covariates", ssCov, dfCov, msEB, dfEB);
                // Factor names are fetched by running position and not from the effect, which
                // requires the between factors to stand first in the lists.
                long position = 0;
                for (const StrataEffect& e : factors)
                    if (e.type == BetweenFactor)
                        EffectRow(t, row++, GetPointerToCategoricalVariableName(position++), e.ss, e.df, msEB, dfEB);
                for (const StrataEffect& e : terms)
                    if (e.type == BetweenFactor) EffectRow(t, row++, e.name, e.ss, e.df, msEB, dfEB);
                // An error row has nothing to be tested against, so an undefined mean square and 0
                // df are passed; the other error rows do the same.
                EffectRow(t, row++, "Error Between", ssEB, dfEB, UNDEFINED_VALUE, 0);
            } else if (C >= 1) {
                t->MakeSeparatorRow(row++);
                EffectRow(t, row++, "Covariates", ssCov, dfCov, msE, dfE);
            }
            if (within >= 1) {
                t->MakeSeparatorRow(row++);
                SumsRow(t, row++, "Within Subjects", ssWT, dfWT);
                // Within factors are expected directly after the between ones, so their names
                // start at the number of between factors found.
                long position = between;
                for (const StrataEffect& e : factors)
                    if (e.type == WithinFactor)
                        EffectRow(t, row++, GetPointerToCategoricalVariableName(position++), e.ss, e.df, msEW, dfEW);
                for (const StrataEffect& e : terms)
                    if (e.type == WithinFactor) EffectRow(t, row++, e.name, e.ss, e.df, msEW, dfEW);
                EffectRow(t, row++, "Error Within", ssEW, dfEW, UNDEFINED_VALUE, 0);
            }
            t->MakeSeparatorRow(row++);
            EffectRow(t, row++, "Total Error", ssE, dfE, UNDEFINED_VALUE, 0);
            SumsRow(t, row, "Total Sum of Squares", total, (double)(n - 1));
            Finish(t);
        }
    }
    // The corrections are worked out only for designs without covariates; with covariates the
    // table is left untouched.
    if (sphericityTable && numberOfWithinFactors >= 1 && C == 0) {
        long cells = 0;
        double** matrix = CreateVectorsOfAllWithinFactorCombinations(&cells);
        const long subjects = subject >= 0 ? lists[subject]->GetNumUnique() : 0;
        double V = UNDEFINED_VALUE, critical = UNDEFINED_VALUE, gg = UNDEFINED_VALUE, hf = UNDEFINED_VALUE;
        const bool evaluated =
            matrix && GetBestInvariantSphericity_V_ForN_WayWithin(&V, &critical, matrix, subjects, cells,
                                                                  sphericityAlpha, &gg, &hf);
        // Freed straight after the evaluation, since only V, the critical value and the two
        // epsilons are needed from here on.
        if (matrix) KillAMatrix(matrix, cells);
        // Points into factors and terms, so neither vector may grow while this list is in use.
        // Factors come first, which keeps the running name position below in step.
        std::vector<const StrataEffect*> tested;
        for (const StrataEffect& e : factors)
            if (e.type == WithinFactor) tested.push_back(&e);
        for (const StrataEffect& e : terms)
            if (e.type == WithinFactor) tested.push_back(&e);
        if (evaluated && ShapeStatisticsResultTable(sphericityTable, 94, 12, 5, (long)tested.size() + 7)) {
            BXTableObjects* t = sphericityTable;
            const bool multisample = numberOfBetweenFactors > 0;
            SetStatisticsTableTitle(t, 0, 0, multisample ? "Multisample Sphericity Evaluation" : "Sphericity Evaluation");
            for (long c = 0; c <= 3; ++c) t->SetColumnDividerOnOff(c, 0, 0);
            t->MakeSeparatorRow(1, 3);
            t->MakeSeparatorRow(4, 6);
            t->MakeSeparatorRow(6, 3);
            char level[32];
            std::snprintf(level, sizeof level, "%.2f", sphericityAlpha);
            const std::string plausible = std::string("Plausable (\xCE\xB1 = ") + LocalizedDecPointReplace(level) + ")";
            const std::vector<std::string> heads = {multisample ? "W!S*;" : "V!S*;",
                                                    multisample ? "Critical Value of W!S*;" : "Critical Value of V!S*;",
                                                    plausible, "Greenhouse-Geiser \xCE\xB5", "Huynh-Feldt \xCE\xB5"};
            for (long c = 0; c < 5; ++c) {
                t->SetCellContent(c, 2, heads[(size_t)c].c_str());
                t->SetCellFontStyle(c, 2, kBXItalic);
            }
            t->SetCellContent(0, 3, V);
            t->SetCellContent(1, 3, critical);
            // A V of 7.1 against a critical value of 9.5 gives "Yes", one of 11.2 gives "No", and
            // equality counts as "Yes". The cell stays empty if either number is undefined.
            if (Defined(critical) && Defined(V)) t->SetCellContent(2, 3, critical >= V ? "Yes" : "No");
            t->SetCellContent(3, 3, gg);
            t->SetCellContent(4, 3, hf);
            const char* sources[5] = {"Source", "df(GG \xCE\xB5)", "p(GG \xCE\xB5)", "df(HF \xCE\xB5)", "p(HF \xCE\xB5)"};
            for (long c = 0; c < 5; ++c) {
                t->SetCellContent(c, 5, sources[c]);
                if (c > 0) t->SetCellFontStyle(c, 5, kBXItalic);
            }
            long row = 7, position = numberOfBetweenFactors;
            for (const StrataEffect* e : tested) {
                // An address inside the factors array marks a factor, named by its position in the
                // lists; anything else is a term and carries its own name.
                const bool isFactor = e >= factors.data() && e < factors.data() + factors.size();
                t->SetCellContent(0, row, isFactor ? GetPointerToCategoricalVariableName(position++) : e->name);
                const double ms = meanSquare(e->ss, e->df);
                // The same F, on the within-subjects error, serves both corrections; they differ
                // only in the epsilon that scales the df.
                const double F = Defined(ms) && Defined(msEW) && msEW > 0 ? ms / msEW : UNDEFINED_VALUE;
                CorrectedCells(t, row, 1, gg, e->df, F, dfEW);
                CorrectedCells(t, row, 3, hf, e->df, F, dfEW);
                ++row;
            }
            CentreStatisticsTableLeftFirstColumn(t);
            // Has to follow the general centring call, so that the title and heading cells end up
            // with their own justification.
            t->SetCellTextJustification(0, 0, kTableJustifyTableCentre);
            for (long c = 0; c < 5; ++c) t->SetCellTextJustification(c, 2, kTableJustifyCentre);
        }
    }
    return 1;
}

// Takes the same path as the covariance analysis: whether covariates enter depends on those held
// by the object, not on which entry point is called.
int Category_Lists_Optional_DependentEtc_And_OptionalSubject::DoMultipleRegressionBasedAnovaMixed(
    TypeOfAnovaAncovaToRun kind, BXTableObjects* anovaTable, BXTableObjects* typeIIITable,
    BXTableObjects* regressionTable, BXTableObjects* sphericityTable, long numberOfBetweenFactors,
    long numberOfWithinFactors)
{
    return DoMultipleRegressionBasedAncovaMixed(kind, anovaTable, typeIIITable, regressionTable, sphericityTable,
                                                numberOfBetweenFactors, numberOfWithinFactors);
}

int Category_Lists_Optional_DependentEtc_And_OptionalSubject::DoMultipleRegressionBasedAnovaWithin(
    TypeOfAnovaAncovaToRun kind, BXTableObjects* anovaTable, BXTableObjects* typeIIITable,
    BXTableObjects* regressionTable, BXTableObjects* sphericityTable)
{
    // Every list but one is counted as a within factor, the one left over being the subject, which
    // the dispatcher requires to be last.
    return DoMultipleRegressionBasedAncovaMixed(kind, anovaTable, typeIIITable, regressionTable, sphericityTable, 0,
                                                numberOfLists - 1);
}

int Category_Lists_Optional_DependentEtc_And_OptionalSubject::DoMultipleRegressionBasedAncovaWithin(
    TypeOfAnovaAncovaToRun kind, BXTableObjects* anovaTable, BXTableObjects* typeIIITable,
    BXTableObjects* regressionTable, BXTableObjects* sphericityTable)
{
    return DoMultipleRegressionBasedAncovaMixed(kind, anovaTable, typeIIITable, regressionTable, sphericityTable, 0,
                                                numberOfLists - 1);
}

int Category_Lists_Optional_DependentEtc_And_OptionalSubject::DoMultipleRegressionBasedAncovaBetween(
    TypeOfAnovaAncovaToRun kind, BXTableObjects* anovaTable, BXTableObjects* typeIIITable,
    BXTableObjects* regressionTable, BXTableObjects* sphericityTable)
{
    // All lists count as between factors and none as within, so the sphericity table is not
    // filled.
    return DoMultipleRegressionBasedAncovaMixed(kind, anovaTable, typeIIITable, regressionTable, sphericityTable,
                                                numberOfLists, 0);
}

// Checks that the design fits the requested analysis before running it. It wants exactly one
// dependent and at least one list, and returns 0 with the tables untouched when the factor types
// or their order do not match the kind.
int Category_Lists_Optional_DependentEtc_And_OptionalSubject::DoMultipleRegressionBasedAnovaAncova(
    TypeOfAnovaAncovaToRun kind, BXTableObjects* anovaTable, BXTableObjects* typeIIITable,
    BXTableObjects* regressionTable, BXTableObjects* sphericityTable)
{
    if (!dependents || numberOfDependents != 1 || GetNumberOfObjects() < 1 || !lists || numberOfLists < 1) return 0;
    const long V = numberOfLists;
    long b = 0, w = 0;
    for (long v = 0; v < V; ++v) {
        b += lists[v]->GetFactorType() == BetweenFactor;
        w += lists[v]->GetFactorType() == WithinFactor;
    }
    const bool withCovariates = covariates && numberOfCovariates > 0;
    // True only if the last list is the subject and all lists before it, at least one, are within
    // factors. Reading lists[V - 1] first is fine because V is at least 1 here.
    auto withinThenSubject = [&] {
        if (lists[V - 1]->GetFactorType() != SubjectFactor || V < 2) return false;
        for (long v = 0; v + 1 < V; ++v)
            if (lists[v]->GetFactorType() != WithinFactor) return false;
        return true;
    };
    // The bounds test must come first, as b + w equals V when there is no subject. With one
    // between and two within factors the subject has to be at index 3.
    const bool subjectAfterFactors = b + w < V && lists[b + w]->GetFactorType() == SubjectFactor;
    switch (kind) {
    case AnovaBetween:
        if (b != V) return 0;
        // The one kind that goes to a routine of its own instead of the shared stratified
        // analysis.
        return DoMultipleRegressionBasedAnovaBetween(kind, anovaTable, typeIIITable, regressionTable, sphericityTable);
    case AnovaWithin:
        if (!withinThenSubject()) return 0;
        return DoMultipleRegressionBasedAncovaMixed(kind, anovaTable, typeIIITable, regressionTable, sphericityTable,
                                                    0, V - 1);
    case AnovaMixed:
        if (b < 1 || w < 1 || !subjectAfterFactors) return 0;
        break;
    case AncovaBetween:
        if (!withCovariates || b != V) return 0;
        return DoMultipleRegressionBasedAncovaMixed(kind, anovaTable, typeIIITable, regressionTable, sphericityTable,
                                                    V, 0);
    case AncovaWithin:
        if (!withCovariates || !withinThenSubject()) return 0;
        return DoMultipleRegressionBasedAncovaMixed(kind, anovaTable, typeIIITable, regressionTable, sphericityTable,
                                                    0, V - 1);
    case AncovaMixed:
        // A subject is demanded only when there are within factors; a design of between factors
        // and covariates alone passes.
        if (!withCovariates || (w >= 1 && !subjectAfterFactors)) return 0;
        break;
    // Multiple regression has a table title but no route here, so it ends with 0 like an unknown
    // kind.
    default: return 0;
    }
    // Reached by the two mixed kinds only, with the counts taken from the lists themselves.
    return DoMultipleRegressionBasedAncovaMixed(kind, anovaTable, typeIIITable, regressionTable, sphericityTable, b, w);
}
