// Between-subjects analysis of variance by regression on the factor codes.
//
// One (p + 1) × (n + 1) matrix holds y (row 0) and the p predictors (code columns of each
// variable in design order, then the interaction vectors), objects in columns 1 … n.
// The rows are factored once; every reduced model comes from that factor without another
// pass over the objects. Every effect's sum of squares is Type III: the loss of regression
// sum of squares when its columns leave the full model; columns the others span (aliased,
// as an empty cell leaves some codes) add exactly nothing, with df 0, and an effect only
// partly aliased the rank it adds. The error and the coefficients' 95 % limits are on the
// residual df n − rank − 1 (n − p − 1 at full rank).
#include "statistics/anova/design/CategoricalDesign.h"
#include "statistics/anova/glm/GlmRegressionParts.h"

#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "numerics/distributions/IncompleteBeta.h"
#include "numerics/distributions/ProbabilityDistributions.h"
#include "numerics/matrix/MatrixStorage.h"
#include "numerics/regression/LeastSquares.h"
#include "numerics/regression/MultipleRegression.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace glm_parts {

// Fits the between-subjects model by least squares and writes its ANOVA, Type III and regression
// tables. The method at the end drives the rest: it fills a RegressionMatrix, shifts the response
// with PrepareDependent, factors the predictors in a FactoredModel and compares the full fit with
// reduced ones through TypeIIISums. Matrix rows hold their values from index 1, while the solver
// gets pointers to the first value. A failed fit travels on as UNDEFINED_VALUE, which has to be
// tested before any arithmetic, since it is an ordinary double.
RegressionMatrix::RegressionMatrix(long predictors, long n)
    : m(CreateAMatrix(predictors + 1, n + 1, 0.0)), rows(predictors + 1)
{
}

RegressionMatrix::~RegressionMatrix()
{
    // Freeing the matrix needs its row count, which is why the struct stores it beside the
    // pointer.
    if (m) KillAMatrix(m, rows);
}

// For y = 10, 12, 14 the shift is 10 and the row gets 0, 2, 4 with mean 2. The second pass gives
// total = 4 + 0 + 4 = 8, the mean goes back to 12, and raw is 100 + 144 + 196 = 440.
DependentSums PrepareDependent(double* row, const double* y, long n)
{
    DependentSums s;
    // With no objects y[0] can't be read; the sums stay 0 and the row is left as it was.
    if (n < 1) return s;
    s.shift = y[0];
    double sum = 0;
    for (long j = 0; j < n; ++j) {
        row[j + 1] = y[j] - s.shift;
        sum += row[j + 1];
        s.raw += y[j] * y[j];
    }
    const double mean = sum / (double)n;
    for (long j = 1; j <= n; ++j) s.total += (row[j] - mean) * (row[j] - mean);
    // The total doesn't depend on the shift, but the mean does and gets it back here.
    s.mean = mean + s.shift;
    return s;
}

namespace {

// The fit's statistics as Mutiple_Regression_Alg_II gives them, from a fit solved on y and
// the predictors (null: a failed fit).
Fit Statistics(const LeastSquaresResult* solved, double* y, const std::vector<double*>& predictors, long n)
{
    Fit fit;
    const long k = (long)predictors.size();
    std::vector<double*> columns;
    // The response goes first and the predictors follow, the same order as the rows of the
    // regression matrix.
    columns.push_back(y);
    columns.insert(columns.end(), predictors.begin(), predictors.end());
    std::vector<double> means((size_t)k + 1), variances((size_t)k + 1), sds((size_t)k + 1), beta((size_t)k + 1);
    // The k + 1 entries are the k predictors and the intercept at index k. They start undefined,
    // so a failed fit doesn't pass off zeros as estimates.
    fit.b.assign((size_t)k + 1, UNDEFINED_VALUE);
    fit.se = fit.t = fit.p = fit.b;
    double see = 0;
    fit.ok = MultipleRegressionStatistics(solved, k, means.data(), variances.data(), sds.data(), fit.b.data(),
                                          beta.data(), fit.se.data(), fit.t.data(), fit.p.data(), fit.r2, fit.F, see,
                                          fit.adjusted, fit.dfRegression, fit.dfResidual, fit.pF, n,
                                          columns.data()) != 0;
    // Callers recognise a failed fit by its undefined R², so whatever the call left there is
    // overwritten.
    if (!fit.ok) fit.r2 = UNDEFINED_VALUE;
    // A null solved means a failed fit, so the rank may be read only after success.
    if (fit.ok) fit.rank = solved->rank;
    return fit;
}

// The predictors' values at 1 … n, as the solver reads them.
std::vector<const double*> Values(const std::vector<double*>& predictors)
{
    // The list points into the predictor rows and copies nothing, so the rows must outlive it.
    std::vector<const double*> x;
    for (double* row : predictors) x.push_back(row + 1);
    return x;
}

} // namespace

// Without predictors the statistics are worked out here directly; otherwise the solver does it.
// The fallbacks of FactoredModel end up here too, so both routes have to keep the same layout of
// coefficients and the same meaning of ok.
Fit Regress(double* y, const std::vector<double*>& predictors, long n)
{
    Fit fit;
    const long k = (long)predictors.size();
    if (k == 0) {
        // The intercept alone (every factor of one level): its coefficient is the mean, so
        // that the regression summary has the intercept row it prints.
        fit.r2 = 0;
        // This is set before the test of n, so a fit on no objects is ok yet has an undefined
        // coefficient. UnshiftIntercept therefore tests the coefficient as well.
        fit.ok = true;
        fit.b.assign(1, UNDEFINED_VALUE);
        fit.se = fit.t = fit.p = fit.b;
        if (n < 1) return fit;
        double mean = 0, squares = 0;
        for (long j = 1; j <= n; ++j) mean += y[j];   // the values sit at 1 … n
        mean /= (double)n;
        for (long j = 1; j <= n; ++j) squares += (y[j] - mean) * (y[j] - mean);
        fit.b[0] = mean;
        fit.dfResidual = (double)(n - 1);
        // One object gives a mean but leaves 0 residual df, so the standard error, t and p stay
        // undefined.
        if (n > 1) {
            // The standard error of a mean. For 1, 2, 3 the squares add up to 2, which gives the
            // root of 2 / 2 / 3, about 0.577, and t = 2 / 0.577, about 3.46.
            fit.se[0] = std::sqrt(squares / (double)(n - 1) / (double)n);
            // A constant response has standard error 0; t and p then stay undefined and nothing is
            // divided by zero.
            if (fit.se[0] > 0) {
                P_Values distributions;
                fit.t[0] = mean / fit.se[0];
                fit.p[0] = distributions.tprob(std::fabs(fit.t[0]), fit.dfResidual);
            }
        }
        return fit;
    }
    LeastSquaresResult solved;
    const std::vector<const double*> x = Values(predictors);
    // The test of n comes first, so the solver isn't called on an empty sample. A failed solve
    // goes on as null.
    const bool ok = n >= 1 && SolveLeastSquares(x.data(), y + 1, n, k, LeastSquaresIntercept::kFromMeans,
                                                LeastSquaresRows::kSkipUndefinedPredictors, &solved);
    return Statistics(ok ? &solved : nullptr, y, predictors, n);
}

FactoredModel::FactoredModel(double* y, std::vector<double*> predictors, long n)
    : y(y), predictors(std::move(predictors)), n(n)
{
    // The parameter of the same name has been moved from by now, so this-> is needed to reach the
    // member that holds the rows. Returning here leaves factored false, and Full then goes through
    // Regress.
    if (n < 1 || this->predictors.empty()) return;
    // The design reads the columns through this list again when Full refines its solution:
    // the list lives as long as the design.
    columns = Values(this->predictors);
    // Fewer rows than n means that objects were skipped, and then the factor isn't used. Rows is
    // asked only once the factoring has succeeded.
    factored = design.Factor(columns.data(), y + 1, n, (long)columns.size(), LeastSquaresIntercept::kFromMeans,
                             LeastSquaresRows::kSkipUndefinedPredictors) &&
               design.Rows() == n;
}

Fit FactoredModel::Full()
{
    if (!factored) return Regress(y, predictors, n);
    LeastSquaresResult solved;
    const bool ok = design.Solve(&solved);
    return Statistics(ok ? &solved : nullptr, y, predictors, n);
}

// Gives the R² and rank of the model without the columns under test. When the fit can't be made,
// R² stays undefined and the rank 0, so callers must look at R² before they compare ranks.
ReducedFit FactoredModel::Reduced(const std::vector<long>& kept) const
{
    ReducedFit reduced;
    // This happens when the effect under test owns all the predictors, as in a design with one
    // factor. Rank 0 then credits the effect with the whole rank of the model.
    if (kept.empty()) {   // the intercept alone
        reduced.r2 = 0;
        return reduced;
    }
    if (!factored) {
        std::vector<double*> chosen;
        for (long c : kept) chosen.push_back(predictors[(size_t)c]);
        const Fit fit = Regress(y, chosen, n);
        reduced.r2 = fit.r2;
        reduced.rank = fit.rank;
        return reduced;
    }
    LeastSquaresResult sums;
    // A constant response has a total of 0 and so no R². Writing the test as !(x > 0) also turns
    // away a NaN, which x <= 0 would let through.
    if (!design.SubsetSums(kept, &sums) || sums.rows < 2 || !(sums.ssTotal > 0)) return reduced;
    reduced.r2 = sums.ssRegression / sums.ssTotal;
    reduced.rank = sums.rank;
    return reduced;
}

// The coefficients include the intercept, hence the minus 1: six coefficients mean five
// predictors, and rank 4 is then deficient. A failed fit doesn't count as deficient, so ModelDf
// falls back to the number of predictors.
bool RankDeficient(const Fit& full)
{
    return full.ok && !full.b.empty() && full.rank < (long)full.b.size() - 1;
}

double ModelDf(const Fit& full, long predictors)
{
    return RankDeficient(full) ? (double)full.rank : (double)predictors;
}

double ErrorDf(const Fit& full, long predictors, long n)
{
    // With 20 objects and five predictors this is 20 - 5 - 1 = 14 at full rank, and 15 when the
    // rank is 4. It can reach 0 or less, so callers test it before dividing.
    return (double)n - ModelDf(full, predictors) - 1;
}

// With total 200, R² 0.80 and a reduced R² of 0.65, the effect adds 0.15 and its SS is 30. If it
// has two columns but the rank falls only from 4 to 3 in a deficient model, its df is 1 and not 2.
EffectSums TypeIIISums(const Fit& full, const ReducedFit& reduced, double total, double columns)
{
    EffectSums sums;
    if (!Defined(full.r2) || !Defined(reduced.r2)) {
        // When a fit failed, the df is still the nominal number of columns while the sums stay
        // undefined.
        sums.df = columns;
        return sums;
    }
    // The rank decides, not the size of the difference: the two R² of an aliased effect
    // differ by rounding alone, either way.
    if (reduced.rank >= full.rank) {
        // The df keeps its initial 0, which makes EffectRow stop before it forms a mean square.
        sums.ss = sums.delta = 0;
        return sums;
    }
    sums.delta = full.r2 - reduced.r2;
    sums.ss = sums.delta * total;
    sums.df = RankDeficient(full) ? (double)(full.rank - reduced.rank) : columns;
    return sums;
}

// Adding a constant to y moves the intercept and nothing else: slopes, standard errors and R²
// stay. With intercept 2, shift 10 and standard error 0.5, the intercept becomes 12 and its t 24.
// Call it once per fit, as a second call would add the shift again.
void UnshiftIntercept(Fit& fit, double shift)
{
    // Adding the shift to an undefined coefficient would produce a number that no longer tests as
    // undefined.
    if (!fit.ok || fit.b.empty() || !Defined(fit.b.back())) return;
    const size_t i = fit.b.size() - 1;
    fit.b[i] += shift;
    // With a zero standard error or no residual df there is no new t, and t and p stay as the fit
    // gave them.
    if (Defined(fit.se[i]) && fit.se[i] > 0 && fit.dfResidual > 0) {
        P_Values distributions;
        fit.t[i] = fit.b[i] / fit.se[i];
        fit.p[i] = distributions.tprob(std::fabs(fit.t[i]), fit.dfResidual);
    }
}

// The table must already have its shape, since rows 0 to 3 and the current number of columns are
// used. Titles fill row 2 from column 0 on.
void HeaderBlock(BXTableObjects* t, const char* title, const std::vector<const char*>& heads)
{
    t->SetRowHeight(0, 14);
    t->SetRowHeight(1, 3);
    t->SetRowHeight(2, 14);
    t->SetRowHeight(3, 3);
    for (long c = 0; c < t->GetNumColumns(); ++c)
        for (long r : {0L, 1L, 3L}) t->SetColumnDividerOnOff(c, r, 0);
    SetStatisticsTableTitle(t, 0, 0, title);
    for (size_t c = 0; c < heads.size(); ++c) {
        t->SetCellContent((long)c, 2, heads[c]);
        t->SetCellFontStyle((long)c, 2, kBXItalic);
    }
}

void Finish(BXTableObjects* t)
{
    CentreStatisticsTableLeftFirstColumn(t);
    // This comes after the general centring call, which would otherwise decide how the title cell
    // is justified.
    t->SetCellTextJustification(0, 0, kTableJustifyTableCentre);
}

std::string Number(double v)
{
    // The buffer starts empty, so an undefined value gives an empty text.
    char text[kRealToStrMaximum] = "";
    if (Defined(v)) realtostr(text, sizeof text, v);
    return text;
}

std::string P(double v)
{
    char text[32] = "";
    if (Defined(v)) realtostrP(text, sizeof text, v);
    return text;
}

// Fills the row as far as the values allow. SS 30 on 2 df gives a mean square of 15, and with an
// error mean square of 5 an F of 3, whose p is taken on 2 and dfError.
void EffectRow(BXTableObjects* t, long row, const char* name, double ss, double df, double msError, double dfError)
{
    t->SetCellContent(0, row, name ? name : "");
    t->SetCellContent(1, row, ss);
    t->SetCellContent(2, row, df);
    // A fully aliased effect has df 0 and ends here, with its SS and df shown and no division by
    // zero.
    if (!(df > 0)) return;
    const double ms = Defined(ss) ? ss / df : UNDEFINED_VALUE;
    t->SetCellContent(3, row, ms);
    // Without a positive error mean square there is no F, and the last two cells aren't written.
    if (!Defined(ms) || !Defined(msError) || !(msError > 0)) return;
    const double F = ms / msError;
    t->SetCellContent(4, row, F);
    P_Values distributions;
    t->SetCellContentP(5, row, distributions.ftest(df, dfError, F));
}

// The square of t on df follows F(1, df), so the upper 5 % point of F gives the two-sided 95 % t.
// For df = 10, F is about 4.965 and its root about 2.228.
double T95(double df)
{
    // The square root of F(1, df)'s upper 5 % point from the accurate incomplete beta (the
    // percent-point approximations are off in the sixth digit, which shows in the limits).
    const double f95 = df > 0 ? GetUpperPercentagePoint_FCritical(0.05, 1, df) : UNDEFINED_VALUE;
    return Defined(f95) && f95 > 0 ? std::sqrt(f95) : UNDEFINED_VALUE;
}

// The index counts coefficients and not table rows: the predictors come first and the intercept is
// at the end. A failed fit leaves just the name in the row.
void CoefficientRow(BXTableObjects* t, long row, const char* name, const Fit& fit, long index, double t95)
{
    t->SetCellContent(0, row, name ? name : "");
    if (!fit.ok) return;
    const double b = fit.b[(size_t)index], se = fit.se[(size_t)index];
    t->SetCellContent(1, row, b);
    t->SetCellContent(2, row, se);
    t->SetCellContent(3, row, fit.t[(size_t)index]);
    if (Defined(fit.p[(size_t)index])) t->SetCellContentP(4, row, fit.p[(size_t)index]);
    // An estimate of 2 with standard error 0.5 and t 2.228 has limits of about 0.886 and 3.114.
    // The limits aren't written if one of the three is undefined.
    if (Defined(b) && Defined(se) && Defined(t95)) {
        t->SetCellContent(5, row, b - t95 * se);
        t->SetCellContent(6, row, b + t95 * se);
    }
}

// An undefined figure leaves a gap after its equals sign, because Number and P return an empty
// text for it.
std::string SummaryLine(const Fit& fit)
{
    return "R!S2; = " + Number(fit.r2) + "  Adjusted R!S2; = " + Number(fit.adjusted) + "  F = " + Number(fit.F) +
           "  df = " + Number(fit.dfRegression) + " & " + Number(fit.dfResidual) + "  p = " + P(fit.pF);
}

// The rows follow from the layout: the intercept is in row 4 and the predictors in rows 5 to p +
// 4, so p + 5 and p + 6 are the next two. The loop's 7 is the column count of the regression
// table.
void RegressionSummaryClose(BXTableObjects* t, long p, const Fit& fit)
{
    t->SetRowHeight(p + 5, 3);
    for (long c = 0; c < 7; ++c) {
        t->SetColumnDividerOnOff(c, p + 5, 0);
        t->SetColumnDividerOnOff(c, p + 6, 0);
    }
    const std::string line = SummaryLine(fit);
    t->SetCellContent(0, p + 6, line.c_str());
    // Finish sets the justification of the cells, so the summary line's own setting has to come
    // after it.
    Finish(t);
    t->SetCellFontStyle(0, p + 6, kBXItalic);
    t->SetCellTextJustification(0, p + 6, kTableJustifyTableCentre);
}

// The predictors take rows 4 to p + 3, Error p + 4 and Total p + 5, so the caller must have shaped
// the table with p + 6 rows and 5 columns.
void TypeIIITable(BXTableObjects* t, const std::vector<TypeIIIRow>& rows, double ssError, double dfError,
                  double total, double r2, long n)
{
    const long p = (long)rows.size();
    SetStatisticsColumnWidths(t, {{0, 120}, {1, 120}});
    HeaderBlock(t, "Type III Sums of Squares & R!S2; for Factor Codings",
                {"Source", "Levels", "Sum of Squares", "R!S2;", "df"});
    for (long c = 0; c < p; ++c) {
        const TypeIIIRow& row = rows[(size_t)c];
        t->SetCellContent(0, 4 + c, row.source.c_str());
        t->SetCellContent(1, 4 + c, row.level.c_str());
        t->SetCellContent(2, 4 + c, row.ss);
        t->SetCellContent(3, 4 + c, row.delta);
        t->SetCellContent(4, 4 + c, row.df);
    }
    t->SetCellContent(0, p + 4, "Error");
    t->SetCellContent(2, p + 4, ssError);
    t->SetCellContent(4, p + 4, dfError);
    t->SetCellContent(0, p + 5, "Total");
    t->SetCellContent(2, p + 5, total);
    t->SetCellContent(3, p + 5, r2);
    t->SetCellContent(4, p + 5, (double)(n - 1));
    Finish(t);
    t->SetCellTextJustification(1, 2, kTableJustifyCentre);
}

} // namespace glm_parts


// Returns 0 before it touches a table when there is no response, no object, no matrix or too many
// predictors. After that it returns 1, and a failed fit shows as undefined sums in the tables.
// Each table pointer may be null, which skips that table. The error mean square and its df are
// also stored in the design.
int Category_Lists_Optional_DependentEtc_And_OptionalSubject::DoMultipleRegressionBasedAnovaBetween(
    TypeOfAnovaAncovaToRun, BXTableObjects* anovaTable, BXTableObjects* typeIIITable, BXTableObjects* regressionTable,
    BXTableObjects*)
{
    using namespace glm_parts;
    const long n = GetNumberOfObjects();
    if (!dependents || numberOfDependents < 1 || n < 1) return 0;
    // Predictor rows: code columns of each variable, then the interaction vectors.
    struct Predictor {
        // A code column sets variable and column, an interaction vector sets term and vector, and
        // the unused pair is -1. So a test for variable v never matches an interaction, and a test
        // for a term never matches a code column.
        long variable, column, term, vector;
    };
    std::vector<Predictor> predictors;
    for (long v = 0; v < numberOfLists; ++v)
        for (long e = 0; e < lists[v]->GetNumberOfEncodings(); ++e) predictors.push_back({v, e, -1, -1});
    // The vectors of all terms lie in one array; termStart[t] is where those of term t begin.
    for (long t = 0; t < numberOfTerms; ++t)
        for (long i = 0; i < termVectors[t]; ++i) predictors.push_back({-1, -1, t, termStart[t] + i});
    // Two three-level factors with Helmert codes give 2 + 2 code columns and 2 · 2 = 4 interaction
    // vectors, so p is 8 and at least 9 objects are needed.
    const long p = (long)predictors.size();
    // As many predictors as objects or more leave nothing to estimate the error from, and
    // each of the model's many reduced fits would cost the cube of the predictors for nothing.
    if (p >= n) return 0;
    RegressionMatrix X(p, n);
    // The matrix constructor can't report a failed allocation, so the pointer is tested before a
    // row is used.
    if (!X.m) return 0;
    const DependentSums sums = PrepareDependent(X.m[0], dependents[0], n);
    const double shift = sums.shift, raw = sums.raw, total = sums.total;
    for (long c = 0; c < p; ++c) {
        const Predictor& d = predictors[(size_t)c];
        for (long j = 0; j < n; ++j)
            X.m[c + 1][j + 1] = d.variable >= 0 ? lists[d.variable]->GetEncoding(j, d.column) : vectors[d.vector][j];
    }
    std::vector<double*> all;
    // The model keeps these pointers into X. X is declared before it and so is destroyed after it.
    for (long c = 0; c < p; ++c) all.push_back(X.m[c + 1]);
    FactoredModel model(X.m[0], all, n);
    Fit full = model.Full();
    // The fit was made on the shifted response, so the intercept has to be put back before the
    // regression table shows it. The R² read next is the same either way.
    UnshiftIntercept(full, shift);
    const double r2 = full.r2;
    // With total 200 and R² 0.80 the error keeps 200 · 0.2 = 40.
    const double ssError = Defined(r2) ? total * (1 - r2) : UNDEFINED_VALUE;
    const double dfError = ErrorDf(full, p, n);
    // An undefined mean square here keeps EffectRow from writing F and p.
    const double msE = Defined(ssError) && dfError > 0 ? ssError / dfError : UNDEFINED_VALUE;
    // Stored before the tables are written, so the design has the error term even when no table
    // was asked for.
    SetMSErrorAndDFError(msE, dfError);

    // Type III of each column, and of each variable and term.
    auto without = [&](auto leaves) {
        // The predicate returns true for the columns to leave out. Walking upwards keeps the list
        // ascending, as Reduced requires.
        std::vector<long> kept;
        for (long c = 0; c < p; ++c)
            if (!leaves(predictors[(size_t)c])) kept.push_back(c);
        return model.Reduced(kept);
    };
    // Until it is computed a column counts as undefined with 1 df, and it stays so when the full
    // fit failed.
    std::vector<EffectSums> column((size_t)p, EffectSums{UNDEFINED_VALUE, UNDEFINED_VALUE, 1});
    for (long c = 0; c < p && Defined(r2); ++c) {
        // The column is recognised by its address in predictors. This works because the predicate
        // gets a reference to the element itself; a copy would never match, and nothing would be
        // left out.
        column[(size_t)c] = TypeIIISums(full, without([&](const Predictor& d) { return &d == &predictors[(size_t)c]; }),
                                        total, 1);
        // A single column's ΔR² would be the whole R², which the Total row shows.
        if (p == 1) column[0].delta = UNDEFINED_VALUE;
    }
    struct Effect {
        const char* name;
        EffectSums sums;
    };
    std::vector<Effect> effects;
    // A variable with a single level has no codes, so leaving it out changes nothing: the ranks
    // are equal and its row shows SS 0 with df 0.
    for (long v = 0; v < numberOfLists; ++v)
        effects.push_back({GetPointerToCategoricalVariableName(v),
                           TypeIIISums(full, without([&](const Predictor& d) { return d.variable == v; }), total,
                                       (double)lists[v]->GetNumberOfEncodings())});
    for (long t = 0; t < numberOfTerms; ++t)
        effects.push_back({GetPointerToInteractionName(t),
                           TypeIIISums(full, without([&](const Predictor& d) { return d.term == t; }), total,
                                       (double)termVectors[t])});
    double ssPredictors = 0, dfPredictors = 0;
    for (const Effect& e : effects) {
        if (Defined(e.sums.ss)) ssPredictors += e.sums.ss;
        dfPredictors += e.sums.df;
    }
    // With aliased columns the effects' sums are no partition of the model's: the row is
    // the model's own, on its rank.
    if (RankDeficient(full)) {
        // The explained part of the total, so that this row and the error add up to the total when
        // columns are aliased too.
        ssPredictors = Defined(r2) ? total * r2 : UNDEFINED_VALUE;
        dfPredictors = ModelDf(full, p);
    }

    // The name can be null, so users of label have to cope with that; CoefficientRow writes an
    // empty text for it.
    auto label = [&](const Predictor& d) -> const char* {
        return d.variable >= 0 ? lists[d.variable]->GetPointerTocategory(d.column)
                               : GetPointerToInteractionLevelName(d.vector);
    };
    // The p + 7 rows are four header rows, the intercept, p predictors, a thin row and the summary
    // line.
    if (regressionTable && ShapeStatisticsResultTable(regressionTable, 60, 12, 7, p + 7)) {
        BXTableObjects* t = regressionTable;
        t->SetColumnWidth(0, 120);
        HeaderBlock(t, "Regression Summary", {"Parameter", "\xCE\xB2", "Std Error", "t", "p", "95% LCL", "95% UCL"});
        const double t95 = T95(dfError);
        auto coefficient = [&](long row, long index, const char* name) {
            CoefficientRow(t, row, name, full, index, t95);
        };
        // The intercept has the last index, p, but is shown first.
        coefficient(4, p, "Intercept");
        for (long c = 0; c < p; ++c) coefficient(5 + c, c, label(predictors[(size_t)c]));
        RegressionSummaryClose(t, p, full);
    }
    if (typeIIITable && ShapeStatisticsResultTable(typeIIITable, 70, 12, 5, p + 6)) {
        std::vector<TypeIIIRow> rows((size_t)p);
        for (long c = 0; c < p; ++c) {
            const Predictor& d = predictors[(size_t)c];
            const char* source = d.variable >= 0 ? GetPointerToCategoricalVariableName(d.variable)
                                                 : GetPointerToInteractionName(d.term);
            const EffectSums& sums = column[(size_t)c];
            // A std::string can't be built from a null pointer, so missing names become empty
            // texts first.
            rows[(size_t)c] = {source ? source : "", label(d) ? label(d) : "", sums.ss, sums.delta, sums.df};
        }
        TypeIIITable(typeIIITable, rows, ssError, dfError, total, r2, n);
    }
    if (anovaTable) {
        const long E = (long)effects.size();
        // The E + 13 rows are: header 0 to 3, Predictors 4, thin row 5, Intercept 6, effects 7 to
        // E + 6, thin row E + 7, Error, Raw Data Total and Total up to E + 10, thin row E + 11 and
        // the R² line in E + 12. Adding a row means shifting all the offsets below it.
        if (ShapeStatisticsResultTable(anovaTable, 70, 12, 6, E + 13)) {
            BXTableObjects* t = anovaTable;
            SetStatisticsColumnWidths(t, {{0, 120}, {1, 100}});
            const std::string title = std::string("Analysis of Variance (GLM: Between Subjects) Dependent Variable: ") +
                                      (GetPointerToDependentVariableName(0) ? GetPointerToDependentVariableName(0) : "");
            HeaderBlock(t, title.c_str(), {"Source", "Type III Sum of Squares", "df", "Mean Square", "F", "p"});
            t->SetRowHeight(5, 3);
            t->SetRowHeight(E + 11, 3);
            for (long c = 0; c <= 4; ++c)
                for (long r : {5L, E + 11, E + 12}) t->SetColumnDividerOnOff(c, r, 0);
            EffectRow(t, 4, "Predictors", ssPredictors, dfPredictors, msE, dfError);
            const double grand = sums.mean;
            // The intercept's SS is n times the squared mean of the unshifted data. For 10, 12, 14
            // it is 3 · 144 = 432, and with the total of 8 about the mean it makes up the raw 440.
            EffectRow(t, 6, "Intercept", (double)n * grand * grand, 1, msE, dfError);
            for (long e = 0; e < E; ++e)
                EffectRow(t, 7 + e, effects[(size_t)e].name, effects[(size_t)e].sums.ss, effects[(size_t)e].sums.df,
                          msE, dfError);
            t->SetRowHeight(7 + E, 3);
            t->SetCellContent(0, 8 + E, "Error");
            t->SetCellContent(1, 8 + E, ssError);
            t->SetCellContent(2, 8 + E, dfError);
            t->SetCellContent(3, 8 + E, msE);
            t->SetCellContent(0, 9 + E, "Raw Data Total");
            t->SetCellContent(1, 9 + E, raw);
            // The raw total isn't taken about the mean, so it has n df, one more than the Total
            // row.
            t->SetCellContent(2, 9 + E, (double)n);
            t->SetCellContent(0, 10 + E, "Total");
            t->SetCellContent(1, 10 + E, total);
            t->SetCellContent(2, 10 + E, (double)(n - 1));
            const std::string line = "R!S2; = " + Number(r2) + "  Adjusted R!S2; = " + Number(full.adjusted);
            t->SetCellContent(0, 12 + E, line.c_str());
            Finish(t);
            // The line is longer than its column, so clipping is turned off to let it run on
            // across the row.
            t->SetClippingStateForCell(0, 12 + E, 0);
            t->SetCellFontStyle(0, 12 + E, kBXItalic);
        }
    }
    return 1;
}
