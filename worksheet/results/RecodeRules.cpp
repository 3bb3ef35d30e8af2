// The rules of the recode and range-to-category dialogs.
#include "worksheet/results/RecodeRules.h"

#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/NumberText.h"

#include <cstring>

// Recodes label columns and maps numbers to categories for two dialogs. Text recoding copies the
// column, then either folds several sources into one target or applies from/to pairs cell by cell.
// For numbers, one function checks how many range bounds are left open and another assigns the
// categories; the second does not repeat that check, so callers run it first if the limits matter.
// A null rule entry is skipped, while an empty one has a meaning of its own: blank cells in text
// rules, an open bound in ranges.
bool IsRecodeTextEmpty(const char* text)
{
    if (!text) return true;
    for (; *text; ++text)
        if (*text != ' ') return false;
    return true;
}

namespace {

bool SameText(const char* a, const char* b, int caseSensitive)
{
    return (caseSensitive ? std::strcmp(a, b) : strcmpUpper(a, b)) == 0;
}

} // namespace

std::vector<std::string> RecodeColumnTexts(const std::vector<const char*>& texts, const TextRecodeRules& rules)
{
    std::vector<std::string> out;
    out.reserve(texts.size());
    // Null cells become empty strings, so output positions still line up with the input and blank
    // rules catch them.
    for (const char* text : texts) out.emplace_back(text ? text : "");

    if (rules.actionType == 0) {
        const char* target = rules.target ? rules.target : "";
        for (const char* source : rules.sources) {
            if (!source) continue;
            const bool emptySource = *source == 0;
            for (std::string& text : out) {
                const bool match = emptySource ? IsRecodeTextEmpty(text.c_str())
                                               : SameText(text.c_str(), source, rules.caseSensitive);
                if (match) text = target;
            }
        }
        return out;
    }

    for (std::string& text : out) {
        for (int k = 0; k < kRecodePairs; ++k) {
            const char* from = rules.pairFrom[k];
            if (!from) continue;
            const char* to = rules.pairTo[k] ? rules.pairTo[k] : "";
            if (*from == 0) {
                // An empty cell takes the text, and the later pairs see the new text.
                if (IsRecodeTextEmpty(text.c_str())) text = to;
                continue;
            }
            if (SameText(text.c_str(), from, rules.caseSensitive)) {
                text = to;
                // Stopping at the first match lets pairs swap values: with A to B and B to A, a
                // cell A ends as B, not A again.
                break;
            }
        }
    }
    return out;
}

NumericRangeCheck CheckNumericRangeRows(const NumericRangeRow* rows, int count, int allowOpenEnded)
{
    int openStarts = 0, openEnds = 0;
    for (int k = 0; rows && k < count; ++k) {
        if (rows[k].start && !*rows[k].start) ++openStarts;
        if (rows[k].end && !*rows[k].end) ++openEnds;
    }
    if (openStarts == 0 && openEnds == 0) return kNumericRangesValid;
    if (!allowOpenEnded) return kOpenEndedRangesNotAllowed;
    // One open start and one open end may coexist, on the same row or on different rows.
    if (openStarts > 1 || openEnds > 1) return kTooManyOpenEndedRanges;
    return kNumericRangesValid;
}

// The result borrows the category pointers from the rows, so their text must outlive it; unmatched
// values stay null.
std::vector<const char*> CategoriesOfNumericRanges(const std::vector<double>& values, const NumericRangeRow* rows,
                                                   int count)
{
    std::vector<const char*> out(values.size(), nullptr);
    for (int k = 0; rows && k < count; ++k) {
        const NumericRangeRow& row = rows[k];
        if (!row.start || !row.end || !row.category) continue;
        double start = -1.0e250, end = 1.0e250;
        if (*row.start && !LegalFloatingPointValue(row.start, &start)) continue;
        if (*row.end && !LegalFloatingPointValue(row.end, &end)) continue;
        for (size_t o = 0; o < values.size(); ++o) {
            const double v = values[o];
            if (v == UNDEFINED_VALUE || v != v) continue;
            // The end is exclusive: with rows 0 to 10 and 10 to 20, the value 10 takes the second
            // category. Where rows overlap, the later one wins.
            if (start <= v && v < end) out[o] = row.category;
        }
    }
    return out;
}
