#pragma once
// The apply steps of the two recode dialogs as functions of the dialog's values, so that
// the rules can be checked without a dialog: texts to texts (the recode dialog) and
// numeric ranges to category texts (the range dialog).
#include <string>
#include <vector>

inline constexpr int kRecodeSourceTexts = 12;
inline constexpr int kRecodePairs = 8;
inline constexpr int kNumericRanges = 12;

// The recode dialog's values; a null text is an unused row.
struct TextRecodeRules {
    int caseSensitive = 0;
    int actionType = 0;                                 // 0 many texts to one, else pairs
    const char* target = nullptr;                       // action 0 (null: empty)
    const char* sources[kRecodeSourceTexts] = {};       // action 0
    const char* pairFrom[kRecodePairs] = {};            // other actions
    const char* pairTo[kRecodePairs] = {};
};

// A cell text that consists only of spaces, or none, counts as empty.
bool IsRecodeTextEmpty(const char* text);

// The texts of a column after the recode (texts[o] null: a missing text).
std::vector<std::string> RecodeColumnTexts(const std::vector<const char*>& texts, const TextRecodeRules& rules);

// One row of the range dialog; null texts leave the row unused, an empty start or end
// is open-ended.
struct NumericRangeRow {
    const char* start = nullptr;
    const char* end = nullptr;
    const char* category = nullptr;
};

enum NumericRangeCheck : int {
    kNumericRangesValid = 0,
    kOpenEndedRangesNotAllowed = 1,    // open ends without the permission
    kTooManyOpenEndedRanges = 2,       // more than one open end in a direction
};

// Whether the rows may be applied, as the dialog's alerts tell the user.
NumericRangeCheck CheckNumericRangeRows(const NumericRangeRow* rows, int count, int allowOpenEnded);

// For each value, the category of the last row whose range [start, end) holds it, or
// null where none does. Undefined values never fall into a range; rows whose ends are no
// legal numbers are skipped.
std::vector<const char*> CategoriesOfNumericRanges(const std::vector<double>& values, const NumericRangeRow* rows,
                                                   int count);
