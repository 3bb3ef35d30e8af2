#include "numerics/integration/NumericalIntegration.h"

#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/fit/Interpolation.h"

#include <climits>
#include <cmath>
#include <new>

namespace {

// Each level evaluates the integrand at twice as many midpoints as the one before: 21 levels
// are about two million evaluations, some tens of milliseconds for a polyline. More only
// meet a tolerance that is tiny beside the integral's size (a polyline's error falls by four
// a level), at a cost that doubles with each: 27 levels made a few points with large values
// take seconds, eight times over with the retries.
constexpr long kMaximumLevels = kRombergMaximumLevels;
static_assert(kMaximumLevels == 21);

// Romberg's method; when `changes` and `results` are given, each level j tried leaves its
// last correction |d| and its estimate there, and *levelsTried the number of levels.
double RombergRun(double a, double width, double eps, long levels, double (*integrand)(double x, void* context),
                  int* status, void* context, double* changes, double* results, long* levelsTried,
                  long* budget = nullptr)
{
    if (levelsTried) *levelsTried = 0;
    if (budget && *budget < 2) {
        *status = kRombergBudgetSpent;
        return 0;
    }
    double b = a + width;
    double T[kMaximumLevels + 1] = {};
    T[0] = 0.5 * width * (integrand(a, context) + integrand(b, context));
    if (budget) *budget -= 2;
    *status = 0;
    long L = levels < 0 ? 0 : (levels > kMaximumLevels ? kMaximumLevels : levels);
    double h = width;
    double R = T[0];
    for (long j = 1; j < L; ++j) {
        // Level j evaluates 2^(j-1) midpoints; a level the budget cannot pay for is not begun.
        const long midpoints = 1L << (j - 1);
        if (budget) {
            if (midpoints > *budget) {
                *status = kRombergBudgetSpent;
                return R;
            }
            *budget -= midpoints;
        }
        double S = 0;
        for (double x = a + h / 2; x < b;) {
            S += integrand(x, context);
            // Far from 0 a step below the spacing of doubles would leave x where it is.
            double next = x + h;
            if (!(next > x))
                break;
            x = next;
        }
        R = 0.5 * T[0] + (h / 2) * S;
        double d = 0;
        double power = 4;
        for (long i = 0; i < j; ++i) {
            d = R - T[i];
            T[i] = R;
            R = R + d * (1 / (power - 1));
            power *= 4;
        }
        if (changes) {
            changes[j] = std::fabs(d);
            results[j] = R;
            *levelsTried = j + 1;
        }
        if (eps > std::fabs(d))
            return R;
        T[j] = R;
        h /= 2;
    }
    *status = -1;
    return R;
}

}   // namespace

double Bx_Romberg_Integration(double a, double width, double eps, long levels,
                              double (*integrand)(double x, void* context), int* status, void* context)
{
    return RombergRun(a, width, eps, levels, integrand, status, context, nullptr, nullptr, nullptr);
}

double Bx_Romberg_IntegrationWithinBudget(double a, double width, double eps, long levels,
                                          double (*integrand)(double x, void* context), int* status,
                                          void* context, long* evaluationsLeft, RombergLevels* tried)
{
    if (tried)
        return RombergRun(a, width, eps, levels, integrand, status, context, tried->changes, tried->results,
                          &tried->count, evaluationsLeft);
    return RombergRun(a, width, eps, levels, integrand, status, context, nullptr, nullptr, nullptr,
                      evaluationsLeft);
}

bool RombergLevels::FirstMeeting(double eps, double* result) const
{
    for (long j = 1; j < count; ++j) {
        if (eps > changes[j]) {
            *result = results[j];
            return true;
        }
    }
    return false;
}

long RombergEvaluationBudget(long points)
{
    if (points < 0) points = 0;
    const long perPoint = kRombergEvaluationsPerPoint;
    return points > (LONG_MAX - kRombergBaseEvaluations) / perPoint ? LONG_MAX
                                                                     : kRombergBaseEvaluations + perPoint * points;
}

NumericalIntegration::NumericalIntegration(double* xs, double* ys, long count, double* xFirst, double* yFirst,
                                           double* xLast, double* yLast, DuplicateHandling handling)
    : n(0),
      evaluations(0),
      x(nullptr),
      y(nullptr),
      yMinimum(UNDEFINED_VALUE),
      yMaximum(UNDEFINED_VALUE),
      xMinimum(UNDEFINED_VALUE),
      xMaximum(UNDEFINED_VALUE),
      area(UNDEFINED_VALUE)
{
    bool extras = xFirst && yFirst && xLast && yLast;
    if (count < 0)
        count = 0;
    long total = count + (extras ? 2 : 0);
    if (total < 2 || total > INT32_MAX)
        return;
    int32_t m = static_cast<int32_t>(total);
    x = new (std::nothrow) double[m];
    y = new (std::nothrow) double[m];
    int32_t* index = new (std::nothrow) int32_t[m];
    if (!x || !y || !index) {
        delete[] x;
        delete[] y;
        delete[] index;
        x = y = nullptr;
        return;
    }
    int32_t k = 0;
    if (extras) {
        x[k] = *xFirst;
        y[k++] = *yFirst;
    }
    for (long i = 0; i < count; ++i) {
        x[k] = xs[i];
        y[k++] = ys[i];
    }
    if (extras) {
        x[k] = *xLast;
        y[k++] = *yLast;
    }

    SortDPFVectorIndex(x, index, m);
    int ordered = OrderDFPVectorAccordinToIPList(x, index, m) && OrderDFPVectorAccordinToIPList(y, index, m);
    delete[] index;
    if (!ordered) {
        delete[] x;
        delete[] y;
        x = y = nullptr;
        return;
    }

    // Each run of equal x collapses onto its first position.
    for (int32_t i = 0; i < m - 1; ++i) {
        if (x[i] == UNDEFINED_VALUE)
            continue;
        double merged = y[i];
        int32_t members = 1;
        for (int32_t j = i + 1; j < m && x[j] == x[i]; ++j) {
            x[j] = UNDEFINED_VALUE;
            if (handling == 1) {
                if (y[j] > merged)
                    merged = y[j];
            } else {
                merged += y[j];
            }
            ++members;
        }
        if (members > 1)
            y[i] = handling == 1 ? merged : merged / members;
    }

    int32_t kept = 0;
    for (int32_t i = 0; i < m; ++i)
        if (x[i] != UNDEFINED_VALUE) {
            x[kept] = x[i];
            y[kept++] = y[i];
        }
    if (kept < 2) {
        delete[] x;
        delete[] y;
        x = y = nullptr;
        return;
    }

    n = kept;
    xMinimum = x[0];
    xMaximum = x[kept - 1];
    yMinimum = y[0];
    yMaximum = y[0];
    for (int32_t i = 1; i < kept; ++i) {
        if (y[i] < yMinimum)
            yMinimum = y[i];
        if (y[i] > yMaximum)
            yMaximum = y[i];
    }
    for (int32_t i = 0; i < kept; ++i)
        y[i] -= yMinimum;

    int status = 0;
    double width = xMaximum - xMinimum;
    // One budget for the first run and the finer one below, in proportion to the points.
    long budget = RombergEvaluationBudget(kept);
    RombergLevels levels;
    double first = Bx_Romberg_IntegrationWithinBudget(xMinimum, width, 1e-6, 99999999, GetYForNumericalIntegration,
                                                      &status, this, &budget, &levels);
    evaluations = 0;
    if (status != 0) {
        // Up to seven retries with ten times the tolerance each, answered from the levels
        // the run recorded (a retry would stop at the first of them that meets its tolerance).
        double eps = 1e-6;
        for (int attempt = 0; attempt < 7; ++attempt) {
            eps *= 10;
            if (levels.FirstMeeting(eps, &area)) return;
        }
        return;
    }
    // A zero area would ask for a tolerance of 0, which no level can meet: the answer is the
    // first result either way, without the 27 levels of evaluations.
    if (first / 100000 < 1e-6 && first != 0) {
        double result = Bx_Romberg_IntegrationWithinBudget(xMinimum, width, first / 100000, 99999999,
                                                           GetYForNumericalIntegration, &status, this, &budget);
        evaluations = 0;
        area = status == 0 ? result : first;
    } else {
        area = first;
    }
}

NumericalIntegration::~NumericalIntegration()
{
    delete[] x;
    delete[] y;
}

double NumericalIntegration::GetAreaFromSmallestY()
{
    return area;
}

double NumericalIntegration::GetAreaFromYEqualZeroOrMinimumIfMinimumSmallerThanZero()
{
    if (area == UNDEFINED_VALUE)
        return UNDEFINED_VALUE;
    if (yMinimum > 0)
        return area + (xMaximum - xMinimum) * yMinimum;
    return area;
}

void NumericalIntegration::FillInExtremalValues(double* xMin, double* xMax, double* yMin, double* yMax)
{
    *xMin = xMinimum;
    *xMax = xMaximum;
    *yMin = yMinimum;
    *yMax = yMaximum;
}

double NumericalIntegration::GetYForNumericalIntegrationInClass(double xq)
{
    ++evaluations;
    // The kept points hold no undefined x (they were dropped above), so the lookup need not
    // scan all n points for one at each of the hundreds of thousands of evaluations.
    return GetYFromSortedIncreasingOrderVectorsWithoutUndefinedX(x, y, n, xq);
}

double GetYForNumericalIntegration(double x, void* object)
{
    return static_cast<NumericalIntegration*>(object)->GetYForNumericalIntegrationInClass(x);
}
