#pragma once
// Ordinary least squares of one dependent variable on k predictors with an intercept, in
// two independent forms: a compact fit through the normal equations (Gauss-Jordan), and a
// full fit that inverts the cross-product matrix through the singular value decomposition
// and gives every coefficient statistic and the summaries of all variables.

// Compact fit. y[0..n-1], predictor l is x[l][0..n-1]; no value is skipped. coefficients
// has k + 1 entries, intercept first. Answers R², or the undefined value on failure
// ("No Sol mreg" for singular equations, "Sqrt <0 Mreg" for a negative R² or mean square).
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
// run over all n rows). 1; 0 when the cross-product matrix could not be inverted for want of
// memory or fewer than two rows are usable, with every output the undefined value.
int Mutiple_Regression_Alg_II(long k, double* means, double* variances, double* standardDeviations,
                              double* b, double* beta, double* seB, double* t, double* p, double& R2,
                              double& F, double& standardErrorOfEstimate, double& adjustedR2,
                              double& dfRegression, double& dfResidual, double& pOfF, long n,
                              double** columns);

// Sums, standard deviations and a cross-product (kind 1), covariance (2) or correlation
// (other kinds) matrix of data columns read at rows 1..height, y (column 0) placed last and
// a constant column added when asked. Answers 1 when some variance or correlation could not
// be formed (its entries then 0), else 0.
int Get_Correlation_Stuff(double* sums, double* standardDeviations, double** matrix, long width,
                          long height, long kind, bool addConstant, long ignored, double** columns,
                          long rows);
