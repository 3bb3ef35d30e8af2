#pragma once
// The straight-line fits a chart draws, and the chi-squared measure of a fitted curve.

// When slope is not the undefined value each fitted[i] first becomes slope·fitted[i] +
// intercept (callers with fitted values pass the undefined value as slope). Σ(fitted -
// observed)² over all n entries divided by the standard deviation of the observed values;
// -1.0 when that deviation is undefined or 0, or fewer than 2 observed values are defined.
double GetChiSquared(double* fitted, double* observed, long n, double slope, double intercept);
