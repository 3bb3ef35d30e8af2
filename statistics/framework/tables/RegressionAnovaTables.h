#pragma once
// A regression's analysis-of-variance table from the sums of squares its caller has already
// formed (as GetCoefficientOfDeterminationAndRMSResidual gives them), for a fit that shows
// both the table and its goodness-of-fit line without taking the sums twice.

class BXTableObjects;

// The table CreateAnovaTableForRegression makes from observed and fitted values whose
// regression and residual sums of squares are these; null when it would make none.
BXTableObjects* CreateAnovaTableForRegressionFromSums(long n, long predictors, long noIntercept, double ssRegression,
                                                      double ssResidual, char* title);
