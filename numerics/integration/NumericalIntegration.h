#pragma once
// Romberg integration of a function of one variable, and the area under a polyline given by
// (x, y) points (the area under a ROC curve, the viewer's area integration).

// How points with equal x are merged: 1 keeps the largest y; any other value the mean.
typedef int DuplicateHandling;

// The integral of integrand(x, context) over [a, a + width]. Levels are clamped to 0..21
// (about two million evaluations: each level doubles the work);
// *status is 0 on convergence (|last correction| < eps) and -1 when the levels ran out,
// with the last estimate answered (the first trapezoid when fewer than 2 levels are allowed).
double Bx_Romberg_Integration(double a, double width, double eps, long levels,
                              double (*integrand)(double x, void* context), int* status, void* context);

// The same with a budget of integrand evaluations that several runs may share: a level the
// budget left cannot pay for is not begun, and *status is then kRombergBudgetSpent with the
// last estimate answered; *evaluationsLeft goes down by what was spent. Any level count
// costs at most the budget, so outside data cannot make one integration run for seconds.
// When `tried` is given, each level run leaves its last correction |d| and its estimate
// there: a run with a coarser tolerance would go through the same levels and stop at the
// first whose correction is below it, so FirstMeeting answers it without integrating again.
constexpr int kRombergBudgetSpent = -2;
constexpr long kRombergMaximumLevels = 21;
struct RombergLevels {
    double changes[kRombergMaximumLevels + 1] = {};
    double results[kRombergMaximumLevels + 1] = {};
    long count = 0;   // levels run, the first trapezoid included
    // The estimate a run with tolerance eps would have answered, if one of these levels met it.
    bool FirstMeeting(double eps, double* result) const;
};
double Bx_Romberg_IntegrationWithinBudget(double a, double width, double eps, long levels,
                                          double (*integrand)(double x, void* context), int* status,
                                          void* context, long* evaluationsLeft, RombergLevels* tried = nullptr);
// The evaluations one integration over a polyline of `points` points may spend: enough for
// levels with many midpoints between neighbouring points, so real data still converges,
// and a small fixed floor for short ones.
constexpr long kRombergBaseEvaluations = 1L << 18;
constexpr long kRombergEvaluationsPerPoint = 64;
long RombergEvaluationBudget(long points);

class NumericalIntegration {
public:
    // The caller's arrays are copied; when all four extra pointers are given, (xFirst,
    // yFirst) goes before the data and (xLast, yLast) after it. Points are ordered by x,
    // repeated x merged, points with an undefined x dropped; fewer than two points left
    // give n = 0 and an undefined area.
    NumericalIntegration(double* x, double* y, long n, double* xFirst, double* yFirst, double* xLast,
                         double* yLast, DuplicateHandling handling);
    ~NumericalIntegration();
    NumericalIntegration(const NumericalIntegration&) = delete;
    NumericalIntegration& operator=(const NumericalIntegration&) = delete;

    // The area between the polyline and y = y minimum over [x minimum, x maximum].
    double GetAreaFromSmallestY();
    // The area measured from y = 0 when the minimum is above 0; otherwise as above.
    double GetAreaFromYEqualZeroOrMinimumIfMinimumSmallerThanZero();
    void FillInExtremalValues(double* xMin, double* xMax, double* yMin, double* yMax);
    // The reduced polyline at x; counts the evaluation.
    double GetYForNumericalIntegrationInClass(double x);

    long n;
    int evaluations;
    double* x;
    double* y;
    double yMinimum, yMaximum;
    double xMinimum, xMaximum;
    double area;
};

// The integrand handed to Bx_Romberg_Integration: object is the NumericalIntegration.
double GetYForNumericalIntegration(double x, void* object);
