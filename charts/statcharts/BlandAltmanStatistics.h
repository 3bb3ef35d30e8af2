#pragma once
// The numbers of the Bland and Altman chart: per object the average of two methods A and B
// and the plotted value (the difference A - B, the percentage difference (A - B) / average
// x 100 or the ratio A / B), then the mean and standard deviation of the plotted values,
// the limits of agreement (mean ± 1.96 SD) and the 95 % and 99 % confidence limits of the
// mean of the plotted values (Student's t with n - 1 degrees of freedom). In difference
// mode those are the limits of the mean difference; in percentage and ratio mode they are
// the limits of the plotted values' mean, so that every line drawn lies on the plotted
// axis.
#include <vector>

enum class BlandAltmanPlot { Difference = 1, Percentage = 2, Ratio = 3 };

enum BlandAltmanCode : int {
    kBlandAltmanDone = 1,
    kBlandAltmanAverageOfZero = -9,    // percentage mode: a row whose average is 0
    kBlandAltmanDivisorOfZero = -10,   // ratio mode: a row whose B is 0
};

struct BlandAltmanNumbers {
    std::vector<double> average, plotted;
    double mean = 0, sd = 0;      // the undefined value when there are too few rows
    bool limits = false;          // the confidence limits exist (n > 1)
    double lower95 = 0, upper95 = 0, lower99 = 0, upper99 = 0;
};

// A code; with kBlandAltmanDone the numbers are filled.
int ComputeBlandAltmanNumbers(const double* a, const double* b, long n, BlandAltmanPlot plot, BlandAltmanNumbers* out);

// The polished range of a plotted axis, made symmetric about 0 when it spans 0.
void BlandAltmanSymmetricRange(double* minimum, double* maximum);

// The heights of the mean line (when shown) and of the limit lines of the limit setting
// (2 the limits of agreement, 3 and 4 the 95 % and 99 % confidence limits); undefined
// ones are left out.
std::vector<double> BlandAltmanLineHeights(const BlandAltmanNumbers& numbers, bool meanLine, int limitKind);

// The automatic range of the plotted axis: polished from the plotted values and the
// heights of the lines drawn across it, every such height strictly inside (a line is drawn
// only inside the range, so one on an end would vanish), then symmetric about 0 when it
// spans 0.
void BlandAltmanPlottedRange(double lowest, double highest, const std::vector<double>& lines, double* minimum,
                             double* maximum, double* step);
