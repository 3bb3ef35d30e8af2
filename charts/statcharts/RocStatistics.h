#pragma once
// The arithmetic of the ROC chart (chart 116) and its summary table: a curve's points from a
// test variable and 0/1 states, its area, the areas' standard errors (Hanley and McNeil), the
// unpaired and paired comparisons and the result tables.
//
// The area is that of the polyline the chart draws, (1, 1) through every cut-off's point to
// (0, 0): a run of equal test values holding positives and negatives is a diagonal step, so
// the area is the rank (Mann-Whitney) area, P(positive > negative) + P(tie) / 2.
//
// The paired comparison takes the correlation of the two areas from the data: the
// covariance of the two areas from the same objects over the product of their standard
// errors, both by DeLong's structural components.
#include <cstdint>
#include <vector>

class BXTableObjects;

namespace roc {

enum CurveCode { kCurveDrawn = 0, kTooFewDistinctValues = 1, kNoPositivesOrNoNegatives = 2 };

struct Curve {
    int code = kCurveDrawn;
    std::vector<double> values;      // the distinct test values, ascending
    std::vector<double> positives;   // P_k
    std::vector<double> negatives;   // N_k
    std::vector<long> pointOf;       // per object in input order, its point k
    std::vector<double> tpf, fpf;    // point k: the fractions above v_k
    double area = 0;                 // undefined unless drawn
};
// The curve of n objects; a state not 0 is positive (mirror: the reverse).
void BuildTheCurve(const double* test, const double* state, long n, bool mirror, Curve* out);
// The area under (1, 1), the points, (0, 0).
double AreaUnderThePolyline(const std::vector<double>& fpf, const std::vector<double>& tpf);

// Hanley and McNeil's standard error of area a with p positives and q negatives.
double StandardError(double a, double p, double q);

// DeLong's correlation of two areas of the same objects (test values x1 and x2, states
// shared, n objects); each area's orientation as the table reports it (flipped below 0.5).
// Undefined without two positives and two negatives or without spread.
double PairedAreaCorrelation(const double* x1, const double* x2, const double* state, long n);

// What the summary table reports.
enum TableKind {
    kNoTable = 0,
    kTooFew,
    kUnableToPair,
    kMemoryError,
    kSingleTable,
    kUnpairedTable,
    kPairedTable
};
struct SummaryInput {
    double a1 = 0, a2 = 0;
    int comparison = 0;   // 0 single, 1 unpaired, 2 paired, -1 .. -3 refused pairing
    int dataKind = 1;     // 1 Pearson's r, else Kendall's tau (paired only)
    const double *test1 = nullptr, *test2 = nullptr, *state1 = nullptr, *state2 = nullptr;
    long n1 = 0, n2 = 0;
    const char *name1 = nullptr, *name2 = nullptr;
};
struct Summary {
    TableKind kind = kNoTable;
    long p1 = 0, q1 = 0, p2 = 0, q2 = 0;
    double a1 = 0, a2 = 0, se1 = 0, se2 = 0, d = 0, seD = 0, z = 0, pOne = 0, pTwo = 0;
    double rPositive = 0, rNegative = 0, r = 0;
};
Summary SummariseTheAreas(const SummaryInput& in);
// The table of a summary, or null (no table, or no memory).
BXTableObjects* BuildTheRocSummaryTable(const SummaryInput& in, const Summary& s);

}  // namespace roc
