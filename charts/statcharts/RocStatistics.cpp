/*
 * Turns a test variable and its states into a ROC curve, compares one or two areas, and lays the
 * result out as a table. BuildTheCurve fills a Curve and passes its fractions to
 * AreaUnderThePolyline; SummariseTheAreas starts from areas already computed, adds the errors,
 * correlation, z and p, and records in kind how far it got. BuildTheRocSummaryTable does no
 * arithmetic on the Summary: kind alone picks the layout or the error text. UNDEFINED_VALUE
 * travels through these steps as the mark of a number that cannot be had, and ends as an empty
 * text in the table.
 */
#include "charts/statcharts/RocStatistics.h"

#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "numerics/distributions/ApproximateDistributions.h"
#include "numerics/hypothesis/RankTests.h"
#include "numerics/multivariate/Covariance.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <utility>
#include <string>

namespace roc {

namespace {

bool Defined(double x)
{
    // Infinities and NaN count as undefined along with the sentinel, so a result that overflowed
    // is treated like one that was not computed.
    return x != UNDEFINED_VALUE && std::isfinite(x);
}

}  // namespace

// Sums trapezoids from right to left, so the points must come with falling fpf, as BuildTheCurve
// makes them. With fpf {0.5, 0, 0} and tpf {1, 0.5, 0} the steps add 0.5, 0.375, 0 and 0, an area
// of 0.875. No points at all give the diagonal's 0.5.
double AreaUnderThePolyline(const std::vector<double>& fpf, const std::vector<double>& tpf)
{
    double area = 0, x = 1, y = 1;
    // The loop runs one step past the last point; that step closes the line to (0, 0).
    for (size_t k = 0; k <= fpf.size(); ++k) {
        const double nx = k < fpf.size() ? fpf[k] : 0, ny = k < tpf.size() ? tpf[k] : 0;
        area += (x - nx) * (y + ny) / 2;
        x = nx;
        y = ny;
    }
    return area;
}

void BuildTheCurve(const double* test, const double* state, long n, bool mirror, Curve* out)
{
    *out = Curve{};
    // Set before the first early return, so a curve that is not drawn leaves with an undefined
    // area instead of the struct's 0.
    out->area = UNDEFINED_VALUE;
    std::vector<int32_t> order;
    try {
        order.resize(static_cast<size_t>(std::max(n, 0L)));
        out->pointOf.assign(static_cast<size_t>(std::max(n, 0L)), 0);
    } catch (const std::bad_alloc&) {
        out->code = kNoPositivesOrNoNegatives;
        return;
    }
    // Equal test values make one point whatever their order, so any sort of the values
    // gives the same curve: a library sort, unless a NaN (unordered) is present.
    if (n > 0) {
        bool ordered = true;
        // A single NaN decides for the whole column: it compares false with every number, which
        // breaks the strict weak ordering std::sort relies on.
        for (long i = 0; i < n && ordered; ++i) ordered = !std::isnan(test[i]);
        if (ordered) {
            // Values beside their indices, so the sort reads memory in order.
            std::vector<std::pair<double, int32_t>> keyed(static_cast<size_t>(n));
            for (long i = 0; i < n; ++i) keyed[static_cast<size_t>(i)] = {test[i], static_cast<int32_t>(i)};
            std::sort(keyed.begin(), keyed.end(),
                      [](const std::pair<double, int32_t>& a, const std::pair<double, int32_t>& b) { return a.first < b.first; });
            for (long i = 0; i < n; ++i) order[static_cast<size_t>(i)] = keyed[static_cast<size_t>(i)].second;
        } else {
            SortDPFVectorIndex(test, order.data(), static_cast<int32_t>(n));
        }
    }
    for (long i = 0; i < n; ++i) {
        const long o = order[i];
        // The comparison acts as an exclusive or: state 1 is positive without mirror and negative
        // with it, and state 0 the reverse.
        const bool positive = (state[o] != 0) != mirror;
        // The values arrive sorted, so comparing with the last point is enough to gather a run of
        // ties into one point.
        if (out->values.empty() || test[o] != out->values.back()) {
            out->values.push_back(test[o]);
            out->positives.push_back(0);
            out->negatives.push_back(0);
        }
        (positive ? out->positives : out->negatives).back() += 1;
        // Indexed by the object's input position o, not by its sorted place i, so callers can look
        // a point up by object.
        out->pointOf[o] = static_cast<long>(out->values.size()) - 1;
    }
    const size_t m = out->values.size();
    // An n of zero or less also ends here, with m at 0. The values and counts stay filled, but tpf
    // and fpf are empty.
    if (m < 3) {
        out->code = kTooFewDistinctValues;
        return;
    }
    double sp = 0, sn = 0;
    for (size_t k = 0; k < m; ++k) {
        sp += out->positives[k];
        sn += out->negatives[k];
    }
    // Both sums are divisors below, so a curve lacking either state stops here.
    if (sp == 0 || sn == 0) {
        out->code = kNoPositivesOrNoNegatives;
        return;
    }
    // The running sums include point k itself, so each fraction counts the objects strictly above
    // value k. With positives {0, 1, 1} and negatives {1, 1, 0} at three values, tpf becomes {1,
    // 0.5, 0} and fpf {0.5, 0, 0}. The last point is exactly (0, 0), because the sums are whole
    // numbers.
    double cp = 0, cn = 0;
    for (size_t k = 0; k < m; ++k) {
        cp += out->positives[k];
        cn += out->negatives[k];
        out->tpf.push_back(1 - cp / sp);
        out->fpf.push_back(1 - cn / sn);
    }
    out->area = AreaUnderThePolyline(out->fpf, out->tpf);
}

double StandardError(double a, double p, double q)
{
    // The counts multiply into the divisor p * q, so neither may be zero.
    if (!Defined(a) || p <= 0 || q <= 0) return UNDEFINED_VALUE;
    // For a = 0.8 with 10 positives and 10 negatives: (0.16 + 0.24 + 0.64) / 100 = 0.0104, a
    // standard error of about 0.102. An area of exactly 1 gives 0.
    const double v = (a * (1 - a) + (p - 1) * (a / (2 - a) - a * a) + (q - 1) * (2 * a * a / (1 + a) - a * a)) / (p * q);
    // The test is also false for a NaN, which therefore comes back as undefined.
    return v >= 0 ? std::sqrt(v) : UNDEFINED_VALUE;
}

namespace {

// DeLong's placement values of one test: per positive the share of negatives below it (ties
// a half), per negative the share of positives above it.
void Placements(const std::vector<double>& pos, const std::vector<double>& neg, std::vector<double>* v10,
                std::vector<double>* v01)
{
    // Sorted copies serve the searches, while the results keep the input order. Covariance depends
    // on that: entry i has to mean the same object for both tests.
    std::vector<double> sp(pos), sn(neg);
    std::sort(sp.begin(), sp.end());
    std::sort(sn.begin(), sn.end());
    const double m = static_cast<double>(pos.size()), n = static_cast<double>(neg.size());
    v10->resize(pos.size());
    v01->resize(neg.size());
    for (size_t i = 0; i < pos.size(); ++i) {
        // Below lo lie the smaller negatives, between lo and hi the ties. A positive of 2 against
        // negatives {1, 2} gets (1 + 0.5) / 2 = 0.75.
        const auto lo = std::lower_bound(sn.begin(), sn.end(), pos[i]);
        const auto hi = std::upper_bound(sn.begin(), sn.end(), pos[i]);
        (*v10)[i] = (static_cast<double>(lo - sn.begin()) + 0.5 * static_cast<double>(hi - lo)) / n;
    }
    // The mirror image: what lies past hi is above this negative. The mean of either vector equals
    // the area under the curve.
    for (size_t j = 0; j < neg.size(); ++j) {
        const auto lo = std::lower_bound(sp.begin(), sp.end(), neg[j]);
        const auto hi = std::upper_bound(sp.begin(), sp.end(), neg[j]);
        (*v01)[j] = (static_cast<double>(sp.end() - hi) + 0.5 * static_cast<double>(hi - lo)) / m;
    }
}

// Divides by the size, so the vector must not be empty; PairedAreaCorrelation sees to that before
// its first call.
double Mean(const std::vector<double>& v)
{
    double s = 0;
    for (double x : v) s += x;
    return s / static_cast<double>(v.size());
}

// The sample covariance, with n - 1 as divisor, so at least two entries are needed. Passing the
// same vector twice gives its variance.
double Covariance(const std::vector<double>& a, const std::vector<double>& b)
{
    const double ma = Mean(a), mb = Mean(b);
    double s = 0;
    for (size_t i = 0; i < a.size(); ++i) s += (a[i] - ma) * (b[i] - mb);
    return s / static_cast<double>(a.size() - 1);
}

}  // namespace

double PairedAreaCorrelation(const double* x1, const double* x2, const double* state, long n)
{
    try {
        std::vector<double> pos1, pos2, neg1, neg2;
        for (long i = 0; i < n; ++i) {
            // Both tests' values of an object are pushed together, so pos1 and pos2, and likewise
            // neg1 and neg2, stay aligned and equally long.
            if (state[i] != 0) {
                pos1.push_back(x1[i]);
                pos2.push_back(x2[i]);
            } else {
                neg1.push_back(x1[i]);
                neg2.push_back(x2[i]);
            }
        }
        // Checking the first test's vectors covers the second's, whose sizes are the same.
        if (pos1.size() < 2 || neg1.size() < 2) return UNDEFINED_VALUE;
        std::vector<double> v10a, v01a, v10b, v01b;
        Placements(pos1, neg1, &v10a, &v01a);
        Placements(pos2, neg2, &v10b, &v01b);
        const double m = static_cast<double>(pos1.size()), q = static_cast<double>(neg1.size());
        // The variance of an area is the positives' placement variance over their count plus the
        // negatives' over theirs.
        const double var1 = Covariance(v10a, v10a) / m + Covariance(v01a, v01a) / q;
        const double var2 = Covariance(v10b, v10b) / m + Covariance(v01b, v01b) / q;
        double cov = Covariance(v10a, v10b) / m + Covariance(v01a, v01b) / q;
        // Written as a negation so that a NaN is refused too. A test that separates the states
        // perfectly has all placements equal, hence no variance and no correlation.
        if (!(var1 > 0) || !(var2 > 0)) return UNDEFINED_VALUE;
        // An area the table reports as 1 - A has its placements reversed.
        if ((Mean(v10a) < 0.5) != (Mean(v10b) < 0.5)) cov = -cov;
        // Turning A into 1 - A leaves its variance as it was, so the sign of cov is all that a
        // flipped area changes.
        return cov / std::sqrt(var1 * var2);
    } catch (const std::bad_alloc&) {
        return UNDEFINED_VALUE;
    }
}

namespace {

void Count(const double* state, long n, long* p, long* q)
{
    *p = *q = 0;
    // With no state array both counts stay 0, which SummariseTheAreas then reports as too few
    // points.
    for (long i = 0; state && i < n; ++i) ++(state[i] != 0 ? *p : *q);
}

// Pearson's r or Kendall's tau of the pairs of one state; false when tau cannot be had.
bool PairCorrelation(const SummaryInput& in, bool positive, std::vector<double>* a, std::vector<double>* b,
                     double* r)
{
    // Clearing keeps the capacity the caller reserved, so the two calls for positives and
    // negatives can share the vectors.
    a->clear();
    b->clear();
    for (long i = 0; i < in.n1; ++i)
        if ((in.state1[i] != 0) == positive) {
            a->push_back(in.test1[i]);
            b->push_back(in.test2[i]);
        }
    const long n = static_cast<long>(a->size());
    if (in.dataKind == 1) {
        *r = GetCorrelation(a->data(), b->data(), n);
        return true;
    }
    // The tau routine also returns test statistics and probabilities; they are received here and
    // dropped, since the table shows r alone.
    double* columns[2] = {a->data(), b->data()};
    double z = 0, zt = 0, zc = 0, zct = 0, c05 = 0, c01 = 0, c10 = 0, c02 = 0;
    return GetKendallsTauRankCorrelation(columns, n, r, &z, &zt, &zc, &zct, &c05, &c01, &c10, &c02) != 0;
}

// Needs a1, a2 and seD already set; fills in d, z and the two probabilities.
void Compare(Summary* s)
{
    s->d = Defined(s->a1) && Defined(s->a2) ? s->a1 - s->a2 : UNDEFINED_VALUE;
    // Summary starts these at 0, which would print as a real result, so they are marked undefined
    // before the checks.
    s->z = s->pOne = s->pTwo = UNDEFINED_VALUE;
    // seD is 0 when, for example, both areas are exactly 1; z would then divide by zero, yet d is
    // still reported.
    if (!Defined(s->d) || !Defined(s->seD) || s->seD <= 0) return;
    s->z = s->d / s->seD;
    s->pOne = NormalProbabilityApproximation(s->z);
    s->pTwo = 2 * s->pOne;
}

}  // namespace

Summary SummariseTheAreas(const SummaryInput& in)
{
    Summary s;
    Count(in.state1, in.n1, &s.p1, &s.q1);
    // The second state array is read for an unpaired comparison alone; a paired one shares state1.
    if (in.comparison == 1) Count(in.state2, in.n2, &s.p2, &s.q2);
    // The refused codes below zero skip this check, so they reach the switch and get their own
    // message.
    const bool few = in.comparison == 1 ? (s.p1 < 2 || s.q1 < 2 || s.p2 < 2 || s.q2 < 2)
                                        : (in.comparison == 0 || in.comparison == 2) && (s.p1 < 2 || s.q1 < 2);
    if (few) {
        s.kind = kTooFew;
        return s;
    }
    // An area of 0.3 is reported as 0.7. The flip comes before the standard errors and the
    // difference, so both work on the reported areas.
    s.a1 = Defined(in.a1) && in.a1 < 0.5 ? 1 - in.a1 : in.a1;
    s.a2 = Defined(in.a2) && in.a2 < 0.5 ? 1 - in.a2 : in.a2;
    s.se1 = StandardError(s.a1, s.p1, s.q1);
    switch (in.comparison) {
    case 2: {
        std::vector<double> a, b;
        try {
            // At most n1 values are pushed into each vector later, so this reservation is the
            // place where running out of memory shows.
            a.reserve(static_cast<size_t>(in.n1));
            b.reserve(static_cast<size_t>(in.n1));
        } catch (const std::bad_alloc&) {
            s.kind = kMemoryError;
            return s;
        }
        if (!PairCorrelation(in, true, &a, &b, &s.rPositive) || !PairCorrelation(in, false, &a, &b, &s.rNegative)) {
            s.kind = kUnableToPair;
            return s;
        }
        s.r = PairedAreaCorrelation(in.test1, in.test2, in.state1, in.n1);
        if (!Defined(s.r)) {
            s.kind = kUnableToPair;
            return s;
        }
        // The states are shared, so the first test's counts serve the second area as well.
        s.se2 = StandardError(s.a2, s.p1, s.q1);
        // The variance of a difference of correlated areas. Errors of 0.05 and 0.04 with r = 0.5
        // give the root of 0.0025 + 0.0016 - 0.002, about 0.046. The max keeps rounding from
        // pushing the sum below zero when r is near 1.
        s.seD = Defined(s.se1) && Defined(s.se2)
                    ? std::sqrt(std::max(0.0, s.se1 * s.se1 + s.se2 * s.se2 - 2 * s.r * s.se1 * s.se2))
                    : UNDEFINED_VALUE;
        Compare(&s);
        s.kind = kPairedTable;
        return s;
    }
    case 1:
        s.se2 = StandardError(s.a2, s.p2, s.q2);
        // Different objects, so no correlation term: 0.05 and 0.04 give about 0.064 here.
        s.seD = Defined(s.se1) && Defined(s.se2) ? std::sqrt(s.se1 * s.se1 + s.se2 * s.se2) : UNDEFINED_VALUE;
        Compare(&s);
        s.kind = kUnpairedTable;
        return s;
    case 0: s.kind = kSingleTable; return s;
    case -1:
    case -2:
    case -3: s.kind = kUnableToPair; return s;
    default: s.kind = kNoTable; return s;
    }
}

namespace {

// An undefined value yields an empty text, so its label stands in the table with nothing after it.
std::string Number(double v)
{
    if (!Defined(v)) return "";
    char text[64];
    realtostr(text, sizeof text, v);
    return text;
}

std::string P(double v)
{
    if (!Defined(v)) return "";
    char text[64];
    realtostrP(text, sizeof text, v);
    return text;
}

std::string Count(long v)
{
    char text[32];
    inttostr(text, sizeof text, static_cast<int>(v));
    return text;
}

// Any failed step returns null, and the unique_ptr frees the half-built table. The table already
// has one row before AddRows, so callers pass one less than the rows they fill.
std::unique_ptr<BXTableObjects> NewTable(long width, long height, long columns, long rowsAdded)
{
    int ok = 0;
    std::unique_ptr<BXTableObjects> t(new (std::nothrow) BXTableObjects(&ok));
    if (!t || !ok) return nullptr;
    t->SetDefaultWidthAndHeight(width, height);
    if (!t->AddColumns(columns)) return nullptr;
    if (rowsAdded > 0 && !t->AddRows(rowsAdded)) return nullptr;
    return t;
}

// The caller receives ownership of the table, or null when it could not be made.
BXTableObjects* ErrorTable(const char* text, long width)
{
    auto t = NewTable(width, 12, 1, 0);
    if (!t) return nullptr;
    t->SetCellContent(0, 0, text);
    return t.release();
}

}  // namespace

BXTableObjects* BuildTheRocSummaryTable(const SummaryInput& in, const Summary& s)
{
    switch (s.kind) {
    case kNoTable: return nullptr;
    case kTooFew: return ErrorTable("Error: Too few true positive / true negative data points", 140);
    case kUnableToPair: return ErrorTable("Error: Unable to perform a paired test with these data", 240);
    case kMemoryError: return ErrorTable("Error: Memory Error", 240);
    default: break;
    }
    const bool single = s.kind == kSingleTable, paired = s.kind == kPairedTable;
    // The paired layout has one row more than the unpaired one, for the correlations; row numbers
    // below depend on these counts.
    const long columns = single ? 1 : 2, rows = single ? 6 : paired ? 12 : 11;
    auto t = NewTable(60, 12, columns, rows - 1);
    if (!t) return nullptr;
    t->SelectAll();
    t->SetCellTextJustification(0, 0, kTableJustifyLeft);
    t->SetCellFontSize(0, 0, 8);
    t->UnSelectAll();
    for (long c = 0; c < columns; ++c) t->SetColumnWidth(c, 170);
    // Rows 1 and 3 hold no text in any layout; they are thin spacers around the names.
    t->SetRowHeight(1, 3);
    t->SetRowHeight(3, 3);
    auto put = [&](long c, long r, const std::string& text, int justification) {
        t->SetCellContent(c, r, text.c_str());
        t->SetCellTextJustification(c, r, justification);
    };
    // A row whose text runs across the table, unclipped, optionally raised.
    auto across = [&](long r, const std::string& text, bool raised) {
        put(0, r, text, kTableJustifyTableCentre);
        t->SetClippingStateForCell(0, r, 0);
        if (raised) t->SetTextVerticalOffset(0, r, 3);
    };
    const char* title = single ? "ROC Summary" : paired ? "ROC Summary (Paired Test)" : "ROC Summary (Unpaired Test)";
    put(0, 0, title, kTableJustifyTableCentre);
    t->SetCellFontStyle(0, 0, kBXBold);
    t->SetClippingStateForCell(0, 0, 0);
    put(0, 2, in.name1 ? in.name1 : "", kTableJustifyCentre);
    put(0, 4, "!IArea;: " + Number(s.a1), kTableJustifyCentre);
    put(0, 5, "!ISE;: " + Number(s.se1), kTableJustifyCentre);
    // A single summary has one column, so it must leave before anything is put in column 1.
    if (single) return t.release();

    for (long c = 0; c < 2; ++c)
        for (long r : {0L, 1L, 3L}) t->SetColumnDividerOnOff(c, r, 0);
    put(1, 2, in.name2 ? in.name2 : "", kTableJustifyCentre);
    put(1, 4, "!IArea;: " + Number(s.a2), kTableJustifyCentre);
    put(1, 5, "!ISE;: " + Number(s.se2), kTableJustifyCentre);
    // Used by both comparisons: across the table when paired, where the states are shared, and in
    // the first column when unpaired.
    const std::string counts1 = "!In;!s+;: " + Count(s.p1) + "    !In;!s-;: " + Count(s.q1);
    const std::string difference = "!gD;!I(A1-A2);: " + Number(s.d);
    const std::string seD = "!ISE(A1-A2);: " + Number(s.seD);
    const std::string z = "!IZ;: " + Number(s.z);
    const std::string p = "!Ip;!s(one-tail);: " + P(s.pOne) + "    !Ip;!s(two-tail);: " + P(s.pTwo);
    if (paired) {
        // The taller rows are the ones whose text is raised below, so the two lists of row numbers
        // must change together.
        t->SetRowHeight(6, 17);
        t->SetRowHeight(7, 17);
        t->SetRowHeight(11, 17);
        for (long r = 6; r <= 11; ++r) t->SetColumnDividerOnOff(0, r, 0);
        across(6, counts1, true);
        // dataKind picks the labels here by the same test PairCorrelation used to pick the
        // coefficient.
        const std::string correlations =
            in.dataKind == 1 ? "!Ir;!Vp+;: " + Number(s.rPositive) + "    !Ir;!Vp-;: " + Number(s.rNegative) +
                                   "    !Ir;!VH-M;!V(p);: " + Number(s.r)
                             : "!Ir;!ut;!s+;: " + Number(s.rPositive) + "    !Ir;!ut;!s-;: " + Number(s.rNegative) +
                                   "    !Ir;!VH-M;!u(t);: " + Number(s.r);
        across(7, correlations, true);
        across(8, difference, false);
        across(9, seD, false);
        across(10, z, false);
        across(11, p, true);
    } else {
        t->SetRowHeight(6, 17);
        t->SetRowHeight(10, 17);
        // Starts at row 7: row 6 keeps its divider because each column holds its own counts there.
        for (long r = 7; r <= 10; ++r) t->SetColumnDividerOnOff(0, r, 0);
        put(0, 6, counts1, kTableJustifyCentre);
        t->SetTextVerticalOffset(0, 6, 3);
        put(1, 6, "!In;!s+;: " + Count(s.p2) + "    !In;!s-;: " + Count(s.q2), kTableJustifyCentre);
        t->SetTextVerticalOffset(1, 6, 3);
        across(7, difference, false);
        across(8, seD, false);
        across(9, z, false);
        across(10, p, true);
    }
    return t.release();
}

}  // namespace roc
