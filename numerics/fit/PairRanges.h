#pragma once
// The extent of the data that every fitted curve keeps beside its fit: the smallest and
// largest x and y over the pairs it was fitted to, so that it can be drawn over its data.

// Over x[0..n-1] and y[0..n-1], n at least 1.
inline void FindRangesOfPairs(const double* x, const double* y, long n, double* xMinimum, double* xMaximum,
                              double* yMinimum, double* yMaximum)
{
    *xMinimum = *xMaximum = x[0];
    *yMinimum = *yMaximum = y[0];
    for (long i = 1; i < n; ++i) {
        if (x[i] < *xMinimum) *xMinimum = x[i];
        if (x[i] > *xMaximum) *xMaximum = x[i];
        if (y[i] < *yMinimum) *yMinimum = y[i];
        if (y[i] > *yMaximum) *yMaximum = y[i];
    }
}
