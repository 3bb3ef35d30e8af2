#pragma once
// The numbers of a regression's analysis-of-variance table and of its goodness-of-fit
// line, from the observed and fitted values of the same n rows (0-based arrays). The
// regression sum of squares is taken about the mean of the fitted values and the total is
// the sum of the regression and residual parts, as the statistics tables show them.
#include "foundation/numeric/UndefinedValue.h"

// For a full two-variable polynomial surface of the given degree. The three degrees of
// freedom are written first, whatever follows; 1 when every output is set, 0 for n <= 2 or
// no residual degrees of freedom.
int AnovaTableFor_MAP_Polynomial_Regression(const double* observed, const double* fitted, long n, long degree,
                                            long* dfRegression, long* dfResidual, long* dfTotal,
                                            double* ssRegression, double* ssResidual, double* ssTotal,
                                            double* msRegression, double* msResidual, double* F, double* p);
// For a regression with k explanatory terms; adjust (held to 0 or 1) adds to the residual
// and total degrees of freedom. 1, or 0 for n < 2, k <= 0 or no residual degrees of freedom
// left (the degrees of freedom are written even then).
int AnovaTableForPlain_LinReg(const double* observed, const double* fitted, long n, long k, long adjust,
                              long* dfRegression, long* dfResidual, long* dfTotal, double* ssRegression,
                              double* ssResidual, double* ssTotal, double* msRegression, double* msResidual,
                              double* F, double* p);
// The same from the two sums of squares already formed (as the R² below forms them).
int AnovaTableForPlain_LinRegFromSums(long n, long k, long adjust, double ssRegression, double ssResidual,
                                      long* dfRegression, long* dfResidual, long* dfTotal, double* ssRegressionOut,
                                      double* ssResidualOut, double* ssTotal, double* msRegression,
                                      double* msResidual, double* F, double* p);
// R² = 1 - SSres/(SSreg + SSres) and rms = √(SSres/(n - parameters)). Both start at 0; 0
// when an observed value is undefined or they have no spread, and for n <= 2 (R² then
// keeps the provisional Σ(fitted - ȳ)²/Σ(observed - ȳ)²), and when n - parameters leaves no
// residual degrees of freedom (R² provisional, rms 0). When it answers 1 it gives, where
// asked, the regression and residual sums of squares it took: those of the ANOVA table.
int GetCoefficientOfDeterminationAndRMSResidual(const double* observed, const double* fitted, long n, double* R2,
                                                double* rms, long parameters, double* ssRegression = nullptr,
                                                double* ssResidual = nullptr);
// The sums its first pass takes over the pairs in order, for a caller that makes the
// fitted values in a pass of its own and can take them along (Add each pair as it is made).
struct FitFirstPassSums {
    double observed = 0.0;   // Σ(observed - 0)
    double residual = 0.0;   // Σ(observed - fitted)²
    double fitted = 0.0;     // Σ(fitted - 0)
    bool undefined = false;  // an observed value was undefined
    void Add(double o, double f)
    {
        undefined = undefined || o == UNDEFINED_VALUE;
        observed += o - 0.0;
        residual += (o - f) * (o - f);
        fitted += f - 0.0;
    }
};
// The same answer from the first pass's sums taken over all n pairs in order (the same bits).
int GetCoefficientOfDeterminationAndRMSResidual(const double* observed, const double* fitted, long n,
                                                const FitFirstPassSums& first, double* R2, double* rms,
                                                long parameters, double* ssRegression = nullptr,
                                                double* ssResidual = nullptr);
