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
