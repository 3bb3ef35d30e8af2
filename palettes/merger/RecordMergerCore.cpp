// The record merger's merge pass: key trees as ordered maps, matching, appending and
// merging records.
#include "palettes/merger/RecordMergerCore.h"

#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/StringHolders.h"
#include "numerics/fit/Interpolation.h"
#include "platform/core/TextConversion.h"

#include <algorithm>
#include <cmath>

namespace {

// NaN and infinities count as undefined, and so does any value whose magnitude reaches
// UNDEFINED_VALUE, whatever its sign. The sorts, key lookups and averages below rely on this test
// to keep such values out.
bool MergerIsUndefined(double v) { return !std::isfinite(v) || v >= UNDEFINED_VALUE || v <= -UNDEFINED_VALUE; }

} // namespace

// This order also decides equality in the text trees: two keys of which neither sorts before the
// other are one entry. With caseSensitive 0, "Ab" and "AB" therefore share a node.
bool RecordMergerCore::TextLess::operator()(const std::string& a, const std::string& b) const
{
    return strcmpCOMPARE_WithOptions(a.c_str(), b.c_str(), 1, caseSensitive) < 0;
}

// An undefined range falls back to 0, an exact match, and a negative one is used by its size, so
// the search interval in Find is never inverted.
double RecordMergerCore::ToleranceOfRange(double range)
{
    if (MergerIsUndefined(range)) return 0;
    return std::fabs(range);
}

int32_t* RecordMergerCore::GetPointerToDuplicateRecord(int32_t row, int column)
{
    // emplace leaves an existing count alone and starts a new one at 1, because the cell already
    // holds one value when its first duplicate arrives.
    auto [at, added] = duplicates.emplace(std::make_pair(row, column), 1);
    (void)added;
    return &at->second;
}

// Index -1 is the object name and counts as text. Callers must rule out indexes below -1 first,
// since those would fall through to the numeric branch of KeyOfRow.
bool RecordMergerCore::KeyIsText(int k) const
{
    const int index = settings.keys[k].index;
    return index == -1 || (index >= 0 && source->IsTextVariable(index));
}

// Returns false when the row has no usable key: null or blank text, or an undefined number. Such a
// row neither matches on this key nor enters its tree.
bool RecordMergerCore::KeyOfRow(int k, int32_t row, std::string* text, double* value)
{
    const int index = settings.keys[k].index;
    if (KeyIsText(k)) {
        const char* t = index == -1 ? source->ObjectName(row) : source->Text(row, index);
        if (!t || AllEmptySpace(t)) return false;
        *text = t;
        return true;
    }
    *value = source->Value(row, index);
    return !MergerIsUndefined(*value);
}

// Returns a pointer into the tree, or null. The node stays valid while further keys are inserted,
// but not after Run resets the trees.
const RecordMergerCore::Node* RecordMergerCore::Find(int k, const std::string& text, double value)
{
    const RecordMergerKey& key = settings.keys[k];
    KeyTree& tree = trees[k];
    if (KeyIsText(k)) {
        auto& texts = tree.texts;
        if (key.match == kMergerMatchWholeText) {
            auto at = texts.find(text);
            return at == texts.end() ? nullptr : &at->second;
        }
        // Over the shorter text: a key that is a prefix of the text, or one the text is a
        // prefix of. The earliest such key in the tree's order decides.
        const int caseSensitive = key.caseIgnored ? 0 : 1;
        const Node* found = nullptr;
        const std::string* foundKey = nullptr;
        // Prefixes are tried from the shortest up, so with keys "A" and "AB" the text "ABC" finds
        // "A". Lengths that UTF8CutLength would alter are skipped.
        for (size_t n = 1; n <= text.size(); ++n) {
            if (UTF8CutLength(text, n) != n) continue;
            auto at = texts.find(text.substr(0, n));
            if (at != texts.end()) {
                found = &at->second;
                foundKey = &at->first;
                break;
            }
        }
        if (!found) {
            // No key is a prefix of the text, so look for a key that the text begins: for "AB",
            // lower_bound can land on "ABC", and the comparison over the shorter length accepts
            // it.
            auto at = texts.lower_bound(text);
            if (at != texts.end() && strcmpCOMPARE_WithOptions(at->first.c_str(), text.c_str(), 0, caseSensitive) == 0) {
                found = &at->second;
                foundKey = &at->first;
            }
        }
        (void)foundKey;
        return found;
    }
    const double tolerance = key.match == kMergerMatchNumberWithinRange ? ToleranceOfRange(key.range) : 0;
    auto& numbers = tree.numbers;
    // Takes the lowest key within the tolerance, not the nearest. With tolerance 2 and value 10,
    // keys 8.5 and 10 give 8.5. With tolerance 0 only an equal key passes.
    auto at = numbers.lower_bound(value - tolerance);
    if (at == numbers.end() || at->first > value + tolerance) return nullptr;
    return &at->second;
}

// Both outputs are written only on a match. For a text key, matched is this row's own text rather
// than the key stored in the tree, and it later becomes the target row's column 0.
int RecordMergerCore::AnyMatchForThisKey(int k, int32_t row, const Node** node, std::string* matched)
{
    std::string text;
    double value = 0;
    if (!KeyOfRow(k, row, &text, &value)) return 0;
    const Node* found = Find(k, text, value);
    if (!found) return 0;
    *node = found;
    *matched = KeyIsText(k) ? text : source->ShownCell(row, settings.keys[k].index);
    return 1;
}

void RecordMergerCore::AppendRecord(int32_t row)
{
    // Read before AppendRow, so it is the index the new row will get. The nodes stored below
    // depend on that.
    const int32_t t = target->NumberOfRows();
    for (int k = 0; k < 3; ++k) {
        // The record is entered under each of its usable keys, so a later record can reach this
        // row through any of them. Merged records add no keys; only appended ones do.
        if (settings.keys[k].index < -1) continue;
        std::string text;
        double value = 0;
        if (!KeyOfRow(k, row, &text, &value)) continue;
        if (Find(k, text, value)) continue;   // a key already present keeps its first row
        if (KeyIsText(k)) trees[k].texts.emplace(text, Node{row, t});
        else trees[k].numbers.emplace(value, Node{row, t});
    }
    const char* name = source->ObjectName(row);
    target->AppendRow(name ? name : "", row);
    LoadThisWSRecordFromVirt(row, t);
}

void RecordMergerCore::LoadThisWSRecordFromVirt(int32_t row, int32_t targetRow)
{
    for (size_t i = 0; i < settings.copyVariables.size(); ++i) {
        const int variable = settings.copyVariables[i];
        // Copied variables start at column 1, as column 0 takes the matched key text on a merge. A
        // skipped variable still uses up its column, which keeps positions equal to those in
        // copyVariables.
        const int column = static_cast<int>(i) + 1;
        if (variable < -1) continue;
        if (variable == -1) {
            const char* name = source->ObjectName(row);
            if (name) target->SetText(targetRow, column, name);
        } else if (source->IsTextVariable(variable)) {
            if (const char* text = source->Text(row, variable)) target->SetText(targetRow, column, text);
        } else {
            target->SetValue(targetRow, column, source->Value(row, variable));
        }
    }
}

void RecordMergerCore::MergeThisWSRecordFromVirt(int32_t row, int32_t targetRow, const std::string& matched)
{
    // Rewritten on each merge, so column 0 shows the key text of the last record merged into the
    // row.
    target->SetText(targetRow, 0, matched);
    for (size_t i = 0; i < settings.copyVariables.size(); ++i) {
        const int variable = settings.copyVariables[i];
        const int column = static_cast<int>(i) + 1;
        if (variable < -1) continue;
        if (variable == -1 || source->IsTextVariable(variable)) {
            const char* text = variable == -1 ? source->ObjectName(row) : source->Text(row, variable);
            // An empty text never erases what the cell already holds.
            if (!text || !*text) continue;
            // An empty cell is always filled. A filled one is replaced only when multTextHit is
            // above 1; otherwise the first text stays.
            if (target->GetText(targetRow, column).empty() || settings.multTextHit > 1)
                target->SetText(targetRow, column, text);
            continue;
        }
        const double value = source->Value(row, variable);
        if (MergerIsUndefined(value)) continue;
        const double cell = target->GetValue(targetRow, column);
        // An undefined cell takes the value without touching the duplicate count, so averaging
        // starts from that first defined value. Mode 3 keeps the latest value, and modes other
        // than 1 and 3 keep the first.
        if (MergerIsUndefined(cell) || settings.multNumHit == 3) {
            target->SetValue(targetRow, column, value);
        } else if (settings.multNumHit == 1) {
            int32_t* count = GetPointerToDuplicateRecord(targetRow, column);
            const double c = *count;
            // Running mean, weighted by the values already in the cell. For 10, 20 and 60:
            // (1*10+20)/2 = 15, then (2*15+60)/3 = 30. The count must go up only after this line
            // has used it.
            target->SetValue(targetRow, column, (c * cell + value) / (c + 1));
            *count += 1;
        }
    }
}

// Returns 0 only when the source or target is null; a source without rows still gives 1. All state
// from an earlier run is reset first, so the same object can run again.
int RecordMergerCore::Run(RecordMergerSource* from, RecordMergerTarget* into, const RecordMergerSettings& chosen)
{
    if (!from || !into) return 0;
    source = from;
    target = into;
    settings = chosen;
    duplicates.clear();
    for (int k = 0; k < 3; ++k) {
        const int caseSensitive = settings.keys[k].caseIgnored ? 0 : 1;
        // A map's comparator is fixed when it is built, so a change of case handling needs a new
        // map, not just a clear().
        trees[k].texts = std::map<std::string, Node, TextLess>(TextLess{caseSensitive});
        trees[k].numbers.clear();
    }
    // With a single source, unmatched records are kept whatever noMatchAction says.
    const int keepUnmatched = settings.numberOfSources == 1 ? 1 : settings.noMatchAction;
    const int32_t rows = source->NumberOfRows();
    // The trees are still empty, so row 0 has nothing to match and is appended regardless of
    // keepUnmatched. It seeds the keys for the loop, which therefore starts at 1.
    if (rows > 0 && source->IsRecord(0)) AppendRecord(0);
    for (int32_t row = 1; row < rows; ++row) {
        if (!source->IsRecord(row)) continue;
        const Node* node = nullptr;
        std::string matched;
        bool found = false;
        // Keys are tried in order and the first that matches decides the target row, so an earlier
        // key outranks a later one.
        for (int k = 0; k < 3 && !found; ++k) {
            if (settings.keys[k].index < -1) break;   // later keys are used only after earlier ones
            found = AnyMatchForThisKey(k, row, &node, &matched) != 0;
        }
        if (found) MergeThisWSRecordFromVirt(row, node->targetRow, matched);
        else if (keepUnmatched == 1) AppendRecord(row);
    }
    return 1;
}

// ---- the interpolation ---------------------------------------------------------------------------

RecordMergerDestinations CreateXVectorAndObjectAndObjectNamePointers(const std::vector<std::vector<double>>& guides)
{
    std::vector<std::pair<double, int32_t>> all;
    for (const std::vector<double>& guide : guides)
        for (size_t row = 0; row < guide.size(); ++row)
            if (!MergerIsUndefined(guide[row])) all.emplace_back(guide[row], static_cast<int32_t>(row));
    // Stability matters: equal values keep guide order, then row order, so the row kept for a
    // repeated value comes from the earliest guide holding it.
    std::stable_sort(all.begin(), all.end(),
                     [](const std::pair<double, int32_t>& a, const std::pair<double, int32_t>& b) {
                         return a.first < b.first;
                     });
    RecordMergerDestinations made;
    for (const auto& [value, row] : all) {
        // Sorting has put equal values side by side, so comparing with the last point is enough.
        // Guides {3, 1} and {1, 2} give points 1, 2, 3 with rows 1, 1, 0.
        if (!made.points.empty() && made.points.back() == value) continue;
        made.points.push_back(value);
        made.rows.push_back(row);
    }
    return made;
}

// Values come back in the order of the destinations. An empty values list means nothing was
// computed, which can happen without an alert, for instance when x or y is null.
RecordMergerInterpolated InterpolateOnePair(const std::vector<double>* x, const std::vector<double>* y,
                                            const std::vector<double>& destinations, int spline)
{
    RecordMergerInterpolated result;
    if (!x || !y) return result;
    // Points are paired by position, so the surplus of the longer column is ignored.
    const size_t count = std::min(x->size(), y->size());
    std::vector<std::pair<double, double>> points;
    points.reserve(count);
    for (size_t k = 0; k < count; ++k) points.emplace_back((*x)[k], (*y)[k]);
    // Undefined X sort last, so the defined ones lead.
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) {
        // Undefined X values are never compared by size and rank as equal to each other. A NaN
        // compared directly would break the strict ordering the sort requires.
        const bool ua = MergerIsUndefined(a.first), ub = MergerIsUndefined(b.first);
        if (ua != ub) return ub;
        return !ua && a.first < b.first;
    });
    size_t n = 0;
    while (n < points.size() && !MergerIsUndefined(points[n].first)) ++n;
    // n counts points with a defined X, including repeated X and points whose Y is undefined, so
    // the linear branch has to check again after filtering.
    if (n < static_cast<size_t>(spline ? 3 : 2)) {
        result.alerts.emplace_back("Too few control points present.",
                                   "Linear interpolation requires >= 2, Cubic Spline >=3 points");
        return result;
    }
    const double xMinimum = points[0].first, xMaximum = points[n - 1].first;
    // The flags limit each alert to one, however many destinations lie outside. The alerts do not
    // stop the calculation.
    bool above = false, below = false;
    for (double d : destinations) {
        if (d > xMaximum && !above) {
            above = true;
            result.alerts.emplace_back("Some data values are above the control region",
                                       "Extrapolation will be applied to such outliers.");
        }
        if (d < xMinimum && !below) {
            below = true;
            result.alerts.emplace_back("Some data values are below the control region",
                                       "Extrapolation will be applied to such outliers.");
        }
    }
    // The defined points with repeated X kept once (the first).
    std::vector<double> kx, ky;
    for (size_t k = 0; k < n; ++k) {
        // Tested before the repeat check, so a repeated X keeps its first defined Y. Points (1,
        // 5), (1, 7), (2, undefined), (3, 9) leave X {1, 3} and Y {5, 9}.
        if (MergerIsUndefined(points[k].second)) continue;
        if (!kx.empty() && kx.back() == points[k].first) continue;
        kx.push_back(points[k].first);
        ky.push_back(points[k].second);
    }
    if (spline) {
        std::vector<double> columnX(n), columnY(n);
        for (size_t k = 0; k < n; ++k) {
            columnX[k] = points[k].first;
            columnY[k] = points[k].second;
        }
        double* columns[2] = {columnY.data(), columnX.data()};
        int ok = 0;
        NaturalSpline curve(columns, 0, 1, static_cast<int>(n), &ok);
        if (!ok) return result;
        result.values.reserve(destinations.size());
        for (double d : destinations) result.values.push_back(curve.GetYvalueAtX(d));
        return result;
    }
    // Repeats and undefined Y values may have left fewer than two points, too few for a line, so
    // values stays empty.
    if (kx.size() < 2) return result;
    result.values.reserve(destinations.size());
    for (double d : destinations)
        result.values.push_back(GetYFromSortedIncreasingOrderVectorsVSTx(kx.data(), ky.data(),
                                                                         static_cast<long>(kx.size()), d));
    return result;
}
