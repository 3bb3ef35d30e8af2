#pragma once
// The straight-line fits a chart draws (least squares of y on x, through the origin, major
// axis, reduced major axis) with their confidence bands, and the chi-squared measure of a
// fitted curve.
#include "foundation/platform/PlatformUtilities.h"
#include "platform/core/MacTypes.h"

#include <cstdint>

class LinearTrendObject {
public:
    // Fits at once over the pairs where neither value is undefined; kind 0 least squares of
    // y on x, 1 least squares through the origin, 2 major axis, 3 reduced major axis. The
    // failed byte tells whether a line was fitted; the caller keeps its arrays.
    LinearTrendObject(const double* x, const double* y, long count, int kind);
    ~LinearTrendObject();

    // Line colour, its thickness a and type b, the band's thickness c and type d, second
    // colour, band fill and option byte e; marks the look defined.
    void DefineLineProperty(RGBColor* lineColour, int a, int b, RGBColor* secondColour, RGBColor* fillColour, int c,
                            int d, int e);
    void DefineLineColor(RGBColor* colour);
    // The band at x for a confidence level in percent; the undefined value when the fit has
    // no band (kind 0 with at least 3 pairs only).
    double GetUpperConfidenceBandValue(double x, double percent);
    double GetLowerConfidenceBandValue(double x, double percent);

    double slope = 0;
    double intercept = 0;
    double xMinimum = 0;
    double xMaximum = 0;
    double yMinimum = 0;
    double yMaximum = 0;
    double n = 0;                  // pairs used
    double xMean = 0;
    double Sxx = 0;
    double yMean = 0;
    double Syy = 0;
    double residualVariance;       // the undefined value unless kind 0 had at least 3 pairs
    uint8_t failed = 1;
    uint8_t bandAvailable = 0;
    double r = 0;
    double chiSquared = -1.0;
    double spreadAlong = 0;        // kind 2: square roots of the covariance eigenvalues
    double spreadAcross = 0;
    int8_t kind = 0;
    // Read by the charts: 255 as the level code means the chart's curve-fit settings apply.
    uint8_t showBand = 0;
    uint8_t showSecondBand = 0;
    uint8_t confidenceLevelCode = 255;
    GeneralLineAndConfidenceBeltProperty lineLook = {};

private:
    double BandHalfWidth(double x, double percent);
};

// When slope is not the undefined value each fitted[i] first becomes slope·fitted[i] +
// intercept (callers with fitted values pass the undefined value as slope). Σ(fitted -
// observed)² over all n entries divided by the standard deviation of the observed values;
// -1.0 when that deviation is undefined or 0, or fewer than 2 observed values are defined.
double GetChiSquared(double* fitted, double* observed, long n, double slope, double intercept);
