#pragma once
// The one least-squares solver of the library: every fit of a response on several columns
// (both forms of the multiple regression, the regressions inside the analysis of
// covariance) goes through SolveLeastSquares, so they share its accuracy and its rank rule.
//
// Method, in order:
//   1. Means by two passes (the second corrects the first by the mean of the deviations);
//      with kSkipUndefinedPredictors a row with an undefined predictor is left out (the
//      response is never tested). The caller's columns are read in place, never copied.
//   2. With an intercept every column and the response are centred on their means, so
//      data shifted by a constant give the same slopes and sums of squares and a year
//      column costs no digits; the intercept is recovered from the means at the end.
//   3. Each column is scaled by the power of two nearest its length: exact, and it makes
//      "small" in the rank rule relative to the whole design rather than to its units.
//   4. Householder QR of the scaled design with the response as its last column, taken in
//      blocks of rows folded into R, so the work storage does not grow with the rows. The
//      sums of squares come from the rotated response (explained = |Qᵀy|² over the first k
//      entries, residual = the rest), never from differences of raw squared sums.
//   5. The singular values of R decide the rank: one below max(rows, k)·2⁻⁵² of the largest
//      counts as zero. Full rank: the slopes by back substitution in R, (XᵀX)⁻¹ = R⁻¹R⁻ᵀ.
//      Lower rank: the minimum-norm solution and the pseudo-inverse of the scaled problem,
//      so a column that carries nothing (all zero, or constant with an intercept) gets the
//      coefficient 0 and a zero row and column in (XᵀX)⁻¹.
//   6. When R's condition number exceeds 10³ (and stays below 10⁷, where the correction
//      still converges) the slopes are refined against the caller's data: residuals and
//      their products with the columns in extended precision, corrections through R.
// All outputs are in the caller's units.
#include <memory>
#include <vector>

enum class LeastSquaresIntercept {
    kNone,        // fit through the origin; sums of squares about 0
    kFromMeans,   // an intercept, recovered from the means; sums of squares about the mean
};

enum class LeastSquaresRows {
    kAll,                      // every row takes part
    kSkipUndefinedPredictors,  // a row with an undefined predictor is left out
};

struct LeastSquaresResult {
    long rows = 0;   // rows used
    long rank = 0;   // numerical rank of the (centred) design
    std::vector<double> xMeans;   // k; 0 without an intercept
    double yMean = 0;             // 0 without an intercept
    std::vector<double> slopes;   // k
    double intercept = 0;         // 0 without an intercept
    // (XᵀX)⁻¹ of the (centred) predictors, k by k, row after row; the pseudo-inverse when
    // the rank is below k. With an intercept, interceptInverse is the intercept's diagonal
    // entry of the inverse of the full cross-product matrix (1/rows + x̄ᵀ(XᵀX)⁻¹x̄).
    std::vector<double> inverse;
    double interceptInverse = 0;
    // Σy² about the mean (or about 0), the part the fit explains and the part it leaves.
    double ssTotal = 0, ssRegression = 0, ssResidual = 0;
    // Σ(x - x̄)² of every predictor over the rows used (about 0 without an intercept).
    std::vector<double> xSumsOfSquares;
};

// x[l][0..n-1] is predictor l, y[0..n-1] the response. 1 when solved (result->rank tells
// whether the design had full rank); 0 when memory ran out, the singular value
// decomposition of R did not converge, or no row was usable.
int SolveLeastSquares(const double* const* x, const double* y, long n, long k, LeastSquaresIntercept intercept,
                      LeastSquaresRows rows, LeastSquaresResult* result);

// A design factored once for a model and its reduced forms. Factor reads the rows (the two
// passes of the means, then one of the QR of step 4) and keeps R of the centred, scaled
// columns with the response last; the full fit, and the sums of squares of the fit on any
// set of the columns, then come from R alone, each set at the cube of the columns whatever
// the rows: the reduced models of a Type III analysis without a pass over the data each.
// A row left out (kSkipUndefinedPredictors) is one with an undefined value in any of the k
// columns, and stays out of every set's fit.
class LeastSquaresDesign {
public:
    LeastSquaresDesign();
    ~LeastSquaresDesign();
    LeastSquaresDesign(const LeastSquaresDesign&) = delete;
    LeastSquaresDesign& operator=(const LeastSquaresDesign&) = delete;

    // 1 when factored; 0 when memory ran out or no row was usable. The caller's columns
    // must stay in place while Solve may refine against them.
    int Factor(const double* const* x, const double* y, long n, long k, LeastSquaresIntercept intercept,
               LeastSquaresRows rows);
    long Rows() const;   // rows used; 0 before a successful Factor
    // The fit on all k columns: SolveLeastSquares's answer (the same numbers), refined
    // against the caller's data when R's condition asks for it. 1 when solved; 0 as there.
    int Solve(LeastSquaresResult* result);
    // The fit on the listed columns (ascending, each below k), reduced to rows, rank,
    // ssTotal, ssRegression and ssResidual (slopes and inverse are left empty), by making
    // those columns of R triangular again. After Solve found the design of full rank every
    // set has full rank; otherwise R's singular values decide as in SolveLeastSquares.
    // 1; 0 for a bad list or when memory ran out.
    int SubsetSums(const std::vector<long>& columns, LeastSquaresResult* result) const;

private:
    struct State;
    std::unique_ptr<State> state;
    int SolveAll(LeastSquaresResult* result);
};
