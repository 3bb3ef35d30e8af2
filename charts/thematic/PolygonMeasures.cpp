// Polygon names, the values each polygon takes from the rows that name it, and the
// selection of polygons and rows.
//
// A polygon's name is its X column's name cut at the first underscore (Norway_2_X names
// Norway), and a row belongs to every polygon its polygon-ID text names. Rows are matched to
// polygons by one merge of the two lists, each in sorted order: the polygons' names and the
// rows' texts. The row order is a stable sort, so among rows of one text the walk meets them
// in data-view order and "first" and "last" are the first and last such rows. The walk
// gives all of a name's rows to the first polygon of that name; every later polygon of the
// same name then takes the first one's result, so polygons sharing a name show one value.
#include "charts/thematic/PolygonMeasures.h"

#include "charts/common/ChartContext.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/text/LabelTextCodes.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/polygon/PlainPolygon.h"
#include "numerics/stats/DescriptiveStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace thematic {

namespace {

// A missing text counts as an empty one, so a null row text equals an empty polygon name in both
// sorting and matching.
const char* TextOrEmpty(const char* s) { return s ? s : ""; }

int Compare(const char* a, const char* b, bool ignoreCase)
{
    // The sorts and the merge compare through here with the same flag; a merge that compared
    // differently from its sort would step past matches.
    return ignoreCase ? strcmpUpper(TextOrEmpty(a), TextOrEmpty(b)) : std::strcmp(TextOrEmpty(a), TextOrEmpty(b));
}

// The positions 0 .. n - 1 in the sorted order of the texts, equal texts in their own order.
bool SortedOrder(char** texts, long n, bool ignoreCase, std::vector<int32_t>* order)
{
    try {
        order->resize(static_cast<size_t>(n));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (long i = 0; i < n; ++i) (*order)[static_cast<size_t>(i)] = static_cast<int32_t>(i);
    std::stable_sort(order->begin(), order->end(), [&](int32_t a, int32_t b) {
        return Compare(texts[a], texts[b], ignoreCase) < 0;
    });
    return true;
}

}  // namespace

// Sorts both lists, then advances through them together, so the matching itself takes at most n +
// k steps. For polygon names Norway, Sweden, Norway and row texts Sweden, Norway, Norway the
// polygon order is 0, 2, 1 and the row order 1, 2, 0: rows 1 and 2 go to polygon 0, polygon 2 is
// passed over without rows, and row 0 goes to polygon 1.
bool NameWalk::Run(char** rowTexts, long n, char** names, long k, bool ignoreCase,
                   const std::function<void(long polygon, long row)>& step)
{
    caseIgnored = ignoreCase;
    // Only the pointer is kept: the name list must still exist when ShareWithinNames compares the
    // names after the walk.
    polygonNames = names;
    rowsOf.clear();
    if (k <= 0 || !names) return false;
    if (!SortedOrder(names, k, ignoreCase, &polygonOrder)) return false;
    try {
        rowsOf.assign(static_cast<size_t>(k), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Having no rows is a success: the counts are zero and the polygon order is ready, so the
    // caller can still share results within names.
    if (n <= 0 || !rowTexts) return true;
    std::vector<int32_t> rowOrder;
    if (!SortedOrder(rowTexts, n, ignoreCase, &rowOrder)) return false;
    long p = 0, r = 0;
    while (p < k && r < n) {
        const long polygon = polygonOrder[static_cast<size_t>(p)], row = rowOrder[static_cast<size_t>(r)];
        const int c = Compare(names[polygon], rowTexts[row], ignoreCase);
        if (c > 0) {
            ++r;
        } else if (c == 0) {
            step(polygon, row);
            ++rowsOf[static_cast<size_t>(polygon)];
            // The polygon stays put after a match, which is how it collects every row of its text
            // before the walk moves on.
            ++r;
        } else {
            ++p;
        }
    }
    return true;
}

// Needs a Run that returned true. Equal names are neighbours in the sorted polygon order, so
// copying each from its predecessor passes the first one's result down the run: for polygons 0, 2,
// 5 of one name the copies are 0 to 2, then 2 to 5. Going backwards would hand on results not yet
// filled in.
void NameWalk::ShareWithinNames(const std::function<void(long from, long to)>& copy) const
{
    for (size_t i = 1; i < polygonOrder.size(); ++i) {
        const long before = polygonOrder[i - 1], later = polygonOrder[i];
        if (Compare(polygonNames[before], polygonNames[later], caseIgnored) != 0) continue;
        // The walk gives rows to the first polygon of a name alone, so a later one with rows would
        // mean that sort and walk disagree. That is reported, and the copy still overwrites its
        // result.
        if (rowsOf[static_cast<size_t>(later)] != 0) {
            SendCharMessage("@klm8h");
            Core_Sys_Beep(100);
        }
        copy(before, later);
    }
}

// Row counts are not shared within names: a later polygon of a repeated name answers 0 here, as
// does a number out of range.
long NameWalk::RowsOf(long polygon) const
{
    return polygon >= 0 && static_cast<size_t>(polygon) < rowsOf.size() ? rowsOf[static_cast<size_t>(polygon)] : 0;
}

// Null entries are allowed, since delete[] on null does nothing; the name builder relies on this
// to drop a half-filled list.
void DeletePolygonNameList(char** names, long k)
{
    if (!names) return;
    for (long i = 0; i < k; ++i) delete[] names[i];
    delete[] names;
}

// Statistics 8 and 9 read the ends of the vector, so the values must arrive in data-view order.
// For 4, 1, 7 the sum is 12, the mean 4, the first 4 and the last 7.
double StatisticOfValues(std::vector<double>& values, int statistic)
{
    const long n = static_cast<long>(values.size());
    if (n == 0) return statistic == 1 ? 0.0 : UNDEFINED_VALUE;
    double* v = values.data();
    switch (statistic) {
    case 1: return CalculateSum(v, n);
    case 2: return CalculateMin(v, n);
    case 3: return CalculateMax(v, n);
    case 4: return CalculateMean(v, n);
    case 5: return CalculateMedian(v, n);
    case 6: return CalculateStandardDeviation(v, n);
    case 7: return CalculateStandardError(v, n);
    case 8: return values.front();
    case 9: return values.back();
    default: return UNDEFINED_VALUE;
    }
}

namespace {

// Each name's count of the selected rows into `out` (k names, zeroed first); false when the
// walk over the rows cannot run.
bool CountTheSelectedRowsByName(NameWalk* walk, char** rowTexts, ObjectParameters** rows, long n, char** names,
                                double* out, long k)
{
    // Zeroed before the walk, so a failed walk leaves zeros and not the caller's old contents.
    for (long i = 0; i < k; ++i) out[i] = 0;
    auto step = [&](long p, long r) {
        if (rows && rows[r] && IsSelected(rows[r])) out[p] += 1;
    };
    return walk->Run(rowTexts, n, names, k, false, step);
}

}  // namespace

}  // namespace thematic

using thematic::NameWalk;

char** thematic::CreatePolygonNamelistFromPolygonXYLongList(ChartContext& context, long* pairs, long k)
{
    if (k <= 0 || !pairs) return nullptr;
    auto** names = new (std::nothrow) char*[static_cast<size_t>(k)];
    if (!names) return nullptr;
    // Nulled first so that the cleanup below can delete the list at any stage of filling.
    for (long i = 0; i < k; ++i) names[i] = nullptr;
    BXVirtualDataBase* view = context.chart.dataView;
    for (long i = 0; i < k; ++i) {
        const long x = pairs[2 * i];
        const char* full = view && x >= 0 && x < view->GetTheNumberOfVariables() ? view->GetPointerToVariableName(x)
                                                                                 : nullptr;
        // The search for the underscore starts at the second character: Norway_X gives Norway,
        // _A_X gives _A, and a name without a later underscore is kept whole.
        size_t length = full ? std::strlen(full) : 0;
        // The name up to its first underscore, unless the underscore leads.
        if (const char* cut = length > 0 ? std::strchr(full + 1, '_') : nullptr) length = static_cast<size_t>(cut - full);
        names[i] = new (std::nothrow) char[length + 1];
        if (!names[i]) {
            thematic::DeletePolygonNameList(names, k);
            return nullptr;
        }
        if (length) std::memcpy(names[i], full, length);
        names[i][length] = 0;
    }
    return names;
}

void thematic::FillInNumberOfPointsByCat(char** rowTexts, ObjectParameters**, long n, char** names, double* out, long k)
{
    if (!out) return;
    for (long i = 0; i < k; ++i) out[i] = 0;
    NameWalk walk;
    // On failure the counts stay zero, and nothing is shared.
    if (!walk.Run(rowTexts, n, names, k, false, [&](long p, long) { out[p] += 1; })) return;
    walk.ShareWithinNames([&](long from, long to) { out[to] = out[from]; });
}

void thematic::FillInNumberOfPointsPercentOfTotalByCat(char** rowTexts, ObjectParameters** rows, long n, char** names,
                                                       double* out, long k)
{
    // The counts come back already shared within names, so dividing all of them keeps equal names
    // equal: 5 rows of 20 give 25 percent.
    FillInNumberOfPointsByCat(rowTexts, rows, n, names, out, k);
    if (!out || n <= 0) return;
    // Of every row passed in, those that name no polygon too.
    for (long i = 0; i < k; ++i) out[i] = out[i] / static_cast<double>(n) * 100.0;
}

void thematic::FillInNumberOfSelectedPointsByCat(char** rowTexts, ObjectParameters** rows, long n, char** names,
                                                 double* out, long k)
{
    if (!out) return;
    NameWalk walk;
    if (!thematic::CountTheSelectedRowsByName(&walk, rowTexts, rows, n, names, out, k)) return;
    walk.ShareWithinNames([&](long from, long to) { out[to] = out[from]; });
}

void thematic::FillInNumberOfSelectedPointsPercentageByCat(char** rowTexts, ObjectParameters** rows, long n,
                                                           char** names, double* out, long k)
{
    if (!out) return;
    NameWalk walk;
    if (!thematic::CountTheSelectedRowsByName(&walk, rowTexts, rows, n, names, out, k)) return;
    for (long i = 0; i < k; ++i) {
        // Dividing must precede the sharing, because the later polygons of a name have no rows of
        // their own and would turn a copied count into 0. With 2 selected rows of 8 the first
        // polygon gets 25, and the copy then hands 25 on.
        const long matching = walk.RowsOf(i);
        out[i] = matching > 0 ? out[i] / static_cast<double>(matching) * 100.0 : 0.0;
    }
    walk.ShareWithinNames([&](long from, long to) { out[to] = out[from]; });
}

void thematic::FillInValuesByCat(char** rowTexts, double* rowValues, long n, char** names, double* out, long k,
                                 int statistic)
{
    if (!out) return;
    for (long i = 0; i < k; ++i) out[i] = UNDEFINED_VALUE;
    std::vector<std::vector<double>> kept;
    try {
        kept.resize(static_cast<size_t>(std::max(k, 0L)));
        NameWalk walk;
        // A row with an undefined value still matches its polygon but adds nothing to the set, so
        // it changes neither the mean nor what counts as first or last.
        auto step = [&](long p, long r) {
            if (rowValues && rowValues[r] != UNDEFINED_VALUE) kept[static_cast<size_t>(p)].push_back(rowValues[r]);
        };
        // This walk ignores case, and so does its same-name copy: names that differ only in
        // case are one polygon name here.
        if (!walk.Run(rowTexts, n, names, k, true, step)) return;
        for (long i = 0; i < k; ++i) out[i] = thematic::StatisticOfValues(kept[static_cast<size_t>(i)], statistic);
        walk.ShareWithinNames([&](long from, long to) { out[to] = out[from]; });
    } catch (const std::bad_alloc&) {
        // Memory can also run out inside the step, halfway through the walk; the reset keeps
        // partial results from being returned.
        for (long i = 0; i < k; ++i) out[i] = UNDEFINED_VALUE;
    }
}

void thematic::FillInColorValuesByCat(char** rowTexts, ObjectParameters** rows, long n, char** names, RGBColor* out,
                                      long k, int statistic)
{
    if (!out) return;
    const RGBColor white{65535, 65535, 65535};
    for (long i = 0; i < k; ++i) out[i] = white;
    if (statistic < 1 || statistic > 8) return;
    // White is a possible symbol colour, so a separate flag and not the colour itself records that
    // a polygon has been served.
    std::vector<uint8_t> taken;
    try {
        taken.assign(static_cast<size_t>(std::max(k, 0L)), 0);
    } catch (const std::bad_alloc&) {
        return;
    }
    NameWalk walk;
    auto step = [&](long p, long r) {
        // A row without a record does not use up the polygon's turn: the next row of the same text
        // can still give the colour.
        if (!rows || !rows[r] || taken[static_cast<size_t>(p)]) return;
        out[p] = GetObjectSymbolColor(rows[r]);
        taken[static_cast<size_t>(p)] = 1;
    };
    if (!walk.Run(rowTexts, n, names, k, false, step)) return;
    walk.ShareWithinNames([&](long from, long to) { out[to] = out[from]; });
}

void thematic::FillInPolygonsObjectParameters(char** rowTexts, ObjectParameters** rows, int32_t* rowIndex, long n,
                                              char** names, ObjectParameters** outRows, long* outRowIndex, long k)
{
    if (!outRows || !outRowIndex) return;
    for (long i = 0; i < k; ++i) {
        outRows[i] = nullptr;
        outRowIndex[i] = -1;
    }
    NameWalk walk;
    auto step = [&](long p, long r) {
        // Here the null pointer itself marks a polygon still without a row. What is stored is the
        // caller's own record, not a copy.
        if (!rows || !rows[r] || outRows[p]) return;
        outRows[p] = rows[r];
        outRowIndex[p] = rowIndex ? rowIndex[r] : r;
    };
    if (!walk.Run(rowTexts, n, names, k, false, step)) return;
    walk.ShareWithinNames([&](long from, long to) {
        outRows[to] = outRows[from];
        outRowIndex[to] = outRowIndex[from];
    });
}

// The index must be the byte-order sort of the names, and the start must be the first of its run,
// or earlier equal names are missed. With sorted names Norway, Norway, Sweden and flags 0, 1, 0, a
// call at position 0 leaves 1, 1, 0 and moves the position to 1.
void thematic::UnifyAllPolSelectionsStartingAtGivenIndexAndMoveIndexToLast(long* position, char** names, char* hitFlags,
                                                                           int32_t* sortedIndex, long k)
{
    if (!position || !names || !hitFlags || !sortedIndex) return;
    const long first = *position;
    if (first < 0 || first >= k) return;
    long last = first;
    bool hit = hitFlags[sortedIndex[first]] != 0;
    while (last + 1 < k &&
           std::strcmp(thematic::TextOrEmpty(names[sortedIndex[first]]), thematic::TextOrEmpty(names[sortedIndex[last + 1]])) == 0) {
        ++last;
        hit = hit || hitFlags[sortedIndex[last]] != 0;
    }
    if (hit)
        for (long i = first; i <= last; ++i) hitFlags[sortedIndex[i]] = 1;
    *position = last;
}

void thematic::EnsureThePloSelectionListIsUnifiedTowardsAllPolygonsWithTheSameName(char** names, char* hitFlags,
                                                                                   int32_t* sortedIndex, long k)
{
    // The call moves i to the last of its run and the loop's own step then reaches the next run,
    // so each run is handled once.
    for (long i = 0; i < k; ++i) UnifyAllPolSelectionsStartingAtGivenIndexAndMoveIndexToLast(&i, names, hitFlags, sortedIndex, k);
}

// Works in three stages: spread the hits over equal names, mark the rows naming a hit polygon,
// then set the flags of the rows. No row is touched until the first two have succeeded, so a
// failure leaves the selection as it was.
void thematic::SelectPointsAccordingToSelectedPolygons(char** rowTexts, ObjectParameters** rows, long n, char** names,
                                                       char* hitFlags, long k, int shift, int option)
{
    if (n <= 0 || !rows || !hitFlags) return;
    std::vector<int32_t> order;
    if (k > 0 && names) {
        if (!thematic::SortedOrder(names, k, false, &order)) return;
        // The walk reports a row against the first polygon of its name alone, so a click on a
        // later one would select nothing without this. It writes into the caller's hit flags.
        EnsureThePloSelectionListIsUnifiedTowardsAllPolygonsWithTheSameName(names, hitFlags, order.data(), k);
    }
    // Which rows name a hit polygon; the others follow shift.
    std::vector<uint8_t> inHit;
    try {
        inHit.assign(static_cast<size_t>(n), 0);
    } catch (const std::bad_alloc&) {
        return;
    }
    NameWalk walk;
    if (!walk.Run(rowTexts, n, names, k, false, [&](long p, long r) {
            if (hitFlags[p]) inHit[static_cast<size_t>(r)] = 1;
        }))
        return;
    for (long r = 0; r < n; ++r) {
        ObjectParameters* row = rows[r];
        if (!row) continue;
        if (!inHit[static_cast<size_t>(r)]) {
            if (shift)
                SynchronizeSelectedAndLastSelectedFlag(row);
            else
                ClearSelectedFlag(row);
        } else if (!option) {
            // Without option a hit row becomes selected whatever its state was; shift is consulted
            // for rows outside the hit polygons only.
            SetSelectedFlag(row);
        } else if (IsSelected(row)) {
            ClearSelectedFlag(row);
        } else {
            SynchronizeSelectedAndLastSelectedFlag(row);
        }
    }
}

// Each polygon passes three filters in turn: it has readable nodes, at least one of them lies in
// the world window, and the overlap test finds contact. The box sizes met on the way decide at the
// end whether only the smallest stays.
char* thematic::DoThematicMappingPolygonIntersectedEtcStuff(PlainPolygon* lasso, longRect* rectangle, double xMin,
                                                            double xMax, double yMin, double yMax,
                                                            DefinedDataArraysForPoly* polygons, long k,
                                                            GraphicsPort* port)
{
    // Null tells the caller that no test could be made, whereas a list of zeros means no hit.
    if (k <= 0 || !port) return nullptr;
    auto* hits = new (std::nothrow) char[static_cast<size_t>(k)];
    if (!hits) return nullptr;
    std::memset(hits, 0, static_cast<size_t>(k));
    if (!polygons || (!lasso && !rectangle)) return hits;
    // The region's own size in pixels, for the nested-polygon rule.
    double regionWidth = 0, regionHeight = 0;
    if (lasso) {
        longRect box{};
        lasso->FillInExtremalsInlongRect(&box);
        regionWidth = static_cast<double>(box.right) - box.left;
        regionHeight = static_cast<double>(box.bottom) - box.top;
    } else {
        regionWidth = static_cast<double>(rectangle->right) - rectangle->left;
        regionHeight = static_cast<double>(rectangle->bottom) - rectangle->top;
    }
    long touched = 0, smallest = -1;
    double smallestArea = 0, smallestWidth = 0, smallestHeight = 0;
    std::vector<double> xs, ys;
    // Flags past the polygons the arrays hold stay 0, and the arrays are not asked for a polygon
    // beyond k.
    const long available = std::min(k, polygons->GetNumberOfPolygons());
    for (long i = 0; i < available; ++i) {
        double *x = nullptr, *y = nullptr;
        long n = 0;
        if (!polygons->FillInPointersToPoly(i, &x, &y, &n) || n <= 0) continue;
        // Every defined node counts, undecimated, so what a click selects does not change
        // with the zoom or between screen and print.
        xs.clear();
        ys.clear();
        bool visible = false;
        for (long j = 0; j < n; ++j) {
            if (x[j] == UNDEFINED_VALUE || y[j] == UNDEFINED_VALUE || !std::isfinite(x[j]) || !std::isfinite(y[j]))
                continue;
            xs.push_back(x[j]);
            ys.push_back(y[j]);
            if (x[j] >= xMin && x[j] <= xMax && y[j] >= yMin && y[j] <= yMax) visible = true;
        }
        if (!visible || xs.size() > static_cast<size_t>(INT32_MAX)) continue;
        // The overlap tests convert the points to pixels in place: the copies above.
        PlainPolygon polygon(xs.data(), ys.data(), static_cast<int>(xs.size()), 0);
        polygon.FillInExtremals();
        const int hit = lasso ? port->AnyOverlapBetweenPolygons(lasso, &polygon)
                              : port->AnyOverlapBetweenDevicelongRectAndPolygon(rectangle, &polygon);
        if (!hit) continue;
        hits[i] = 1;
        ++touched;
        // The tests leave the polygon's box in pixels.
        const double w = polygon.xMax - polygon.xMin, h = polygon.yMax - polygon.yMin;
        // Strictly smaller, so of two boxes of equal area the earlier polygon stays.
        if (smallest < 0 || w * h < smallestArea) {
            smallest = i;
            smallestArea = w * h;
            smallestWidth = w;
            smallestHeight = h;
        }
    }
    // A click or a small marquee inside nested polygons picks the innermost.
    if (touched > 1 && regionWidth <= smallestWidth && regionHeight <= smallestHeight) {
        // A click of 1 by 1 touching boxes of 200 by 150 and 40 by 30 keeps the second, as 1200 is
        // the smaller area and the click fits it in both directions. A marquee 60 wide exceeds 40,
        // so both stay hit.
        std::memset(hits, 0, static_cast<size_t>(k));
        hits[smallest] = 1;
    }
    return hits;
}
