#pragma once
// The interpolating curves of the library and their data preparation: the natural cubic
// spline, a piecewise-linear interpolator with a moving cursor, piecewise-linear lookup in
// sorted vectors, the merging of repeated x values, and the defined length of a vector.
#include "foundation/platform/PlatformUtilities.h"
#include "platform/core/MacTypes.h"

#include <cstdint>

// order lists the n row indices so that columns[keyColumn] ascends. Consecutive rows with
// the key of their group's first row and defined values form one group: a new array of two
// new vectors of *m entries, element 0 the groups' mean values, element 1 their keys. Null
// (and *m 0) for n <= 2, fewer than 2 groups or no memory. The caller frees both vectors
// (delete[]) and the array (delete[]).
double** CreateSortedAndOverLapCorrectedVectors(double** columns, const int32_t* order, long valueColumn,
                                                long keyColumn, long n, long* m);
// Index of the last entry that is not the undefined value; 0 when there is none.
long GetIndexOfVectorWhichCoversAllDefined(const double* v, long n);
// That index plus 1; 1 when there is none.
long GetNumberOfEntriesWithoutTrailingUndefsButDoNotReturn0(const double* v, long n);

// 1 when v lies between a and b inclusive, in either order of a and b.
int IsBetween(double v, double a, double b);
int IsWithingRange(double v, double a, double b);

class NaturalSpline {
public:
    // From raw columns: the rows are sorted by the key column, equal keys merged (mean
    // value), undefined keys or values dropped; at least 3 distinct knots are needed. The
    // spline keeps its own knots.
    NaturalSpline(double** columns, long valueColumn, long keyColumn, int n, int* ok);
    // x strictly increasing; the caller keeps x and y and passes them to GetYvalueAtX.
    NaturalSpline(const double* x, const double* y, int n, int* ok);
    // Knots x[order[k]], y[order[k]] for k = 0 .. n-1 in ascending x; no copy.
    NaturalSpline(const double* x, const double* y, const int32_t* order, int n, int* ok);
    ~NaturalSpline();
    NaturalSpline(const NaturalSpline&) = delete;
    NaturalSpline& operator=(const NaturalSpline&) = delete;

    // The spline at x over its own knots; 0 when it has none.
    double GetYvalueAtX(double x);
    // Over the caller's knots (second constructor); 0 when not built.
    double GetYvalueAtX(const double* x, const double* y, double xq);
    // Over the caller's knots through the order list (third constructor); 0 when not built.
    double GetYvalueAtX(const double* x, const double* y, const int32_t* order, double xq);
    void GetXminAndXmax(double* xMin, double* xMax);
    int GetNumPointsThisIsBasedOn();

    void DefineLineProperty(RGBColor* lineColour, int a, int b, RGBColor* secondColour, RGBColor* fillColour,
                            int c, int d);
    void DefineLineColor(RGBColor* colour);

    GeneralLineAndConfidenceBeltProperty lineLook;
    int knotCount = 0;
    double* secondDerivatives = nullptr;
    double xMinimum = 0;
    double xMaximum = 0;
    double* knotX = nullptr;
    double* knotY = nullptr;
};

// Piecewise-linear interpolation through strictly increasing or strictly decreasing x
// (the caller's arrays, which must outlive the object). Queries outside the knots answer
// the nearest end value; a query on a segment with an undefined y, and any query of an
// object that refused its data, answer the undefined value.
class LinearInterpolator {
public:
    LinearInterpolator(const double* x, const double* y, long n, int* ok);
    ~LinearInterpolator();
    double GetYvalueAtX(double x);

    int n = 0;
    int cursor = 0;
    int increasing = 0;   // 1 when the last x is greater than the first
    const double* x = nullptr;
    const double* y = nullptr;
    double slope = 0;
    double intercept = 0;

private:
    void CacheSegment();
    double SegmentValue(double xq) const;
};

// Piecewise-linear lookup in x ascending (cut at the first undefined x), extrapolating
// outside; the undefined value without points. Expectations the data violates beep.
double GetYFromSortedIncreasingOrderVectorsVSTx(const double* x, const double* y, long n, double xq);
// The same lookup for vectors known to hold no undefined x (strictly ascending): the same
// bracketing pair and value, without the scan for an undefined x that costs a pass over
// all n points per query.
double GetYFromSortedIncreasingOrderVectorsWithoutUndefinedX(const double* x, const double* y, long n, double xq);
