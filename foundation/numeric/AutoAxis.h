#pragma once
// Rounded axis ranges for linear and logarithmic axes: a chart hands the data's minimum
// and maximum to get_autorange and draws its axis from the rounded minimum to the rounded
// maximum in the given steps. Every result is finite and every step is positive, so a
// tick loop from minimum to maximum always ends.
class AutoAxis {
public:
    AutoAxis();
    ~AutoAxis();

    // Writes all three results in every case. Either end undefined (the undefined value,
    // an unset marker, NaN or infinity) gives the widest range the system draws.
    void get_autorange(double dataMinimum, double dataMaximum, double* axisMinimum, double* axisMaximum,
                       double* step);

    double round_down(double x, int power);   // down to a multiple of 10^power
    double round_up(double x, int power);     // up to a multiple of 10^power
    double round_to_pow(double x, int power); // nearest multiple of 10^power
    double round_to_decimal(double x);        // one significant digit
    double auto_round_down(double x);         // power of ten at or below a positive x
    double auto_round_up(double x);           // power of ten at or above a positive x

private:
    double roundingTolerance;   // added or taken before truncating a quotient
    double zeroTolerance;       // the smallest range and magnitude treated as non-zero
};

// Whether two data ends differ by no more than the rounding of the arithmetic that made
// them (at most 1e-13 of the larger magnitude; equal ends too). An axis over such a spread
// would put its ticks a few units of the last place apart: labels that all read the same,
// and a step that adding to a tick may not change. Charts treat such ends as one value.
bool AxisEndsDifferOnlyByRounding(double dataMinimum, double dataMaximum);

// Keeps the data's own end points as the axis ends and places the first and last ticks on
// rounded values inside them.
void GetAxisDFPParaWithExactEndPoints(double dataMinimum, double dataMaximum, double* axisMinimum,
                                      double* axisMaximum, double* firstTick, double* lastTick,
                                      double* step);

// Whole decades around each range for logarithmic axes; a minimum of 0 or less gives the
// undefined value for both ends of that axis.
void GetPolishedMinMaxValuesForLogScale(double xMinimum, double xMaximum, double yMinimum, double yMaximum,
                                        double* xLow, double* xHigh, double* yLow, double* yHigh);
