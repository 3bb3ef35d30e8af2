#pragma once
// Ordinary least squares of one dependent variable on k predictors with an intercept, in
// two forms that share one solver (numerics/regression/LeastSquares.h: Householder QR of
// the centred design, intercept from the means): a compact fit that gives the coefficients,
// R², F and the standard error of the estimate, and a full fit that gives every coefficient
// statistic and the summaries of all variables.

// Compact fit. y[0..n-1], predictor l is x[l][0..n-1]; no value is skipped. coefficients
// has k + 1 entries, intercept first. Answers R², or the undefined value on failure with
// the outputs unwritten: "No Sol mreg" when the design has lower rank than k (a predictor
// without spread, or one a combination of others), leaves no residual degree of freedom or
// y has no spread; "Sqrt <0 Mreg" when the sums of squares are not numbers.
double Get_Multiple_Regression(double* y, double** x, int n, int k, double* coefficients,
                               double* standardErrorOfEstimate, double* F);
// The compact fit plus fitted values and residuals, in arrays (k + 1, n, n) made here and
// handed to the caller (delete[]). 1; 0 when the fit fails (nothing written).
int Calculate_Multiple_Regressiong(double* y, double** x, int n, int k, double** coefficients,
                                   double** fitted, double** residuals, double* R2, double* F,
                                   double* standardErrorOfEstimate);

// Full fit. columns[0] is y and columns[1..k] the predictors, rows 1..n (entry 0 unread); a
// row with an undefined predictor is left out of the fit. Arrays of k + 1: index l < k is
// predictor l + 1, index k the intercept (coefficient statistics) or y (summaries, which
// run over all n rows). A design of lower rank gets the minimum-norm solution of the scaled
// problem: a predictor that carries nothing has coefficient 0 and undefined t and p, and
// the regression and residual df are the design's rank r and rows − r − 1 (k and rows −
// k − 1 at full rank).
// Without residual degrees of freedom the standard errors, t, p, F and adjusted R² are the
// undefined value. 1; 0 when memory ran out or fewer than two rows are usable, with every
// output the undefined value.
int Mutiple_Regression_Alg_II(long k, double* means, double* variances, double* standardDeviations,
                              double* b, double* beta, double* seB, double* t, double* p, double& R2,
                              double& F, double& standardErrorOfEstimate, double& adjustedR2,
                              double& dfRegression, double& dfResidual, double& pOfF, long n,
                              double** columns);
// The full fit's outputs from a fit already solved on the same columns (fit null: a failed
// fit, every output the undefined value), as from a design factored once
// (numerics/regression/LeastSquares.h). Mutiple_Regression_Alg_II is SolveLeastSquares
// followed by this.
struct LeastSquaresResult;
int MultipleRegressionStatistics(const LeastSquaresResult* fit, long k, double* means, double* variances,
                                 double* standardDeviations, double* b, double* beta, double* seB, double* t,
                                 double* p, double& R2, double& F, double& standardErrorOfEstimate,
                                 double& adjustedR2, double& dfRegression, double& dfResidual, double& pOfF,
                                 long n, double** columns);

// Means, standard deviations and a raw cross-product (kind 1), covariance (2) or
// correlation (other kinds; both about the means, by two passes) matrix of data columns
// read at rows 1..height, y (column 0) placed last and a constant column added when asked.
// Answers 1 when some variance or correlation could not be formed (its entries then 0),
// else 0.
int Get_Correlation_Stuff(double* sums, double* standardDeviations, double** matrix, long width,
                          long height, long kind, bool addConstant, long ignored, double** columns,
                          long rows);
