#pragma once
// What the regression-based analyses share: one least-squares fit on a list of predictor
// rows of the design's regression matrix, the header block of their tables, their number
// and probability texts, an effect row (SS, df, MS, F, p) and the coefficient rows with
// their 95 % limits on the residual df.
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/regression/LeastSquares.h"

#include <string>
#include <vector>

class BXTableObjects;

namespace glm_parts {

inline bool Defined(double v) { return v != UNDEFINED_VALUE; }

// One least-squares fit of y on the listed predictor rows (objects in columns 1 … n).
struct Fit {
    std::vector<double> b, se, t, p;   // per predictor, the intercept last
    double r2 = UNDEFINED_VALUE, F = UNDEFINED_VALUE, adjusted = UNDEFINED_VALUE, dfRegression = 0, dfResidual = 0,
           pF = UNDEFINED_VALUE;
    long rank = 0;   // numerical rank of the (centred) predictors, as the solver decided it
    bool ok = false;
};

// The (p + 1) × (n + 1) regression matrix: row 0 the dependent, rows 1 … p the predictors.
struct RegressionMatrix {
    double** m = nullptr;
    long rows = 0;
    RegressionMatrix(long predictors, long n);
    ~RegressionMatrix();
    RegressionMatrix(const RegressionMatrix&) = delete;
    RegressionMatrix& operator=(const RegressionMatrix&) = delete;
};

// Row 0 of the matrix gets y less its first value (the shift): the difference of two doubles
// that close is exact, and data far from zero (10¹² ± 0.4) keep every digit of their spread
// in the sums of squares. The raw sum of squares Σy², the mean of y and the total sum of
// squares about the mean (in a second pass; Σy² − (Σy)²/n would cancel the spread away).
struct DependentSums {
    double shift = 0, mean = 0, raw = 0, total = 0;
};
DependentSums PrepareDependent(double* row, const double* y, long n);

// No predictors: R² = 0.
Fit Regress(double* y, const std::vector<double*>& predictors, long n);
// The predictor rows of a model factored once: the full fit, and the R² of the fit on any
// set of the rows, then come without another pass over the objects, so the Type III sums
// of squares of every column, variable and term cost one fit's pass in all. The answers
// are Regress's on the same rows. When an object holds an undefined value (the fits of
// different rows would be on different objects) or the factoring fails, every answer
// comes from Regress itself.
// The R² of a reduced model and the rank of its predictors.
struct ReducedFit {
    double r2 = UNDEFINED_VALUE;
    long rank = 0;
};
class FactoredModel {
public:
    FactoredModel(double* y, std::vector<double*> predictors, long n);
    // Regress(y, predictors, n).
    Fit Full();
    // Regress(y, the predictors listed (ascending indices), n)'s R² and rank.
    ReducedFit Reduced(const std::vector<long>& kept) const;

private:
    double* y;
    std::vector<double*> predictors;
    long n;
    std::vector<const double*> columns;   // the predictors' values at 1 … n, which the design keeps reading
    LeastSquaresDesign design;
    bool factored = false;
};

// Whether the full fit's predictors span fewer directions than there are predictors (an
// empty cell leaves some codes in the span of the others).
bool RankDeficient(const Fit& full);
// The model's df: its rank when deficient, else its predictors.
double ModelDf(const Fit& full, long predictors);
// The residual df n − (the model's df) − 1.
double ErrorDf(const Fit& full, long predictors, long n);
// What an effect of `columns` predictors adds to the full model, from the fit without them.
// When leaving them out loses none of the full model's rank, they lie in the span of the
// others (aliased: an empty cell leaves such codes nothing to estimate) and add exactly
// nothing: SS 0, ΔR² 0 and df 0, whatever rounding the two R² carry. Otherwise
// SS = (R² − R²_reduced)·total, ΔR² = R² − R²_reduced and df the rank the effect adds
// (columns when the model has full rank; fewer when only some of its columns are aliased);
// undefined sums when either fit failed.
struct EffectSums {
    double ss = UNDEFINED_VALUE, delta = UNDEFINED_VALUE, df = 0;
};
EffectSums TypeIIISums(const Fit& full, const ReducedFit& reduced, double total, double columns);

// The fits see y less a shift (its first value); the intercept gets it back with its t and p.
void UnshiftIntercept(Fit& fit, double shift);

// Row heights 14, 3, 14, 3, dividers of rows 0, 1 and 3 off, the title (bold, not clipped)
// and the italic column titles of row 2.
void HeaderBlock(BXTableObjects* t, const char* title, const std::vector<const char*>& heads);
// Every cell size 8 and centred but column 0, the title across the table.
void Finish(BXTableObjects* t);
std::string Number(double v);
std::string P(double v);
// Name, SS and df; with df > 0 MS, and with a positive error mean square F and p on (df, dfError).
void EffectRow(BXTableObjects* t, long row, const char* name, double ss, double df, double msError, double dfError);
// The two-sided 95 % t on df (undefined for df ≤ 0).
double T95(double df);
// Name, then the estimate, standard error, t, p and 95 % limits of coefficient index.
void CoefficientRow(BXTableObjects* t, long row, const char* name, const Fit& fit, long index, double t95);
// "R!S2; = …  Adjusted R!S2; = …  F = …  df = … & …  p = …"
std::string SummaryLine(const Fit& fit);
// The regression table's close after its p coefficient rows: the thin row p + 5, the
// dividers of rows p + 5 and p + 6 off, the summary line of `fit` in row p + 6 (italic,
// centred across the table), and Finish.
void RegressionSummaryClose(BXTableObjects* t, long p, const Fit& fit);
// One predictor row of the Type III table.
struct TypeIIIRow {
    std::string source, level;
    double ss = UNDEFINED_VALUE, delta = UNDEFINED_VALUE, df = 1;
};
// The Type III table of a shaped `t`: its header, a row per predictor from row 4, then the
// Error and Total rows, and Finish.
void TypeIIITable(BXTableObjects* t, const std::vector<TypeIIIRow>& rows, double ssError, double dfError,
                  double total, double r2, long n);

} // namespace glm_parts
