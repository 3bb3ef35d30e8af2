// The apply steps of the recode and range dialogs as tables of the dialogs' values.
#include "worksheet/results/RecodeRules.h"

#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Action 0, the default of the rules: a cell equal to any source becomes the target, and every
// other cell keeps its text. A missing cell that matches nothing comes out as an empty text, not
// as null.
TEST(RecodeRulesTest, ManyTextsToOne)
{
    struct Case {
        const char* name;
        int caseSensitive;
        std::vector<const char*> sources;
        std::vector<const char*> cells;
        Texts expected;
    };
    const Case cases[] = {
        {"without case abc and ABC alike", 0, {"abc"}, {"abc", "ABC", "abd", nullptr}, {"X", "X", "abd", ""}},
        {"with case only the same text", 1, {"abc"}, {"abc", "ABC"}, {"X", "ABC"}},
        {"an empty source matches blank and missing cells", 0, {""}, {"   ", nullptr, "a", ""}, {"X", "X", "a", "X"}},
        {"unused rows are skipped", 0, {nullptr, "b"}, {"a", "b"}, {"a", "X"}},
        {"several sources", 0, {"a", "b"}, {"a", "b", "c"}, {"X", "X", "c"}},
    };
    for (const Case& c : cases) {
        TextRecodeRules rules;
        rules.caseSensitive = c.caseSensitive;
        rules.target = "X";
        // Rows past the case's own sources keep their null default and count as unused. A case may
        // hold at most kRecodeSourceTexts of them, as the array has no room for more.
        for (size_t k = 0; k < c.sources.size(); ++k) rules.sources[k] = c.sources[k];
        EXPECT_EQ(RecodeColumnTexts(c.cells, rules), c.expected) << c.name;
    }
}

// The blank cell equals pair 0 and becomes "none", and since that match was an empty one the
// search goes on, so pair 1 makes it "missing". The cell "a" becomes "b" at pair 2 and stops
// there; otherwise pair 3 would turn it into "c". "A" follows the same way as case is ignored, and
// "q" equals nothing and stays.
TEST(RecodeRulesTest, PairsStopAtTheFirstEqualTextButGoOnAfterAnEmptyOne)
{
    TextRecodeRules rules;
    rules.actionType = 1;
    rules.pairFrom[0] = "";
    rules.pairTo[0] = "none";
    rules.pairFrom[1] = "none";
    rules.pairTo[1] = "missing";
    rules.pairFrom[2] = "a";
    rules.pairTo[2] = "b";
    rules.pairFrom[3] = "b";
    rules.pairTo[3] = "c";
    const std::vector<const char*> cells = {"  ", "a", "b", "A", "q"};
    EXPECT_EQ(RecodeColumnTexts(cells, rules), (Texts{"missing", "b", "c", "b", "q"}));
    rules.target = nullptr;
    rules.pairTo[2] = nullptr;   // a pair without a target text writes an empty text
    EXPECT_EQ(RecodeColumnTexts({"a"}, rules), Texts{""});
}

// An empty text is an open end, a null text an unused row. One open start beside one open end is
// allowed, two open starts are not. Where both faults apply, as in the fifth case, the missing
// permission is reported first.
TEST(NumericRangesTest, OpenEndsNeedThePermissionAndOneEachWay)
{
    struct Case {
        std::vector<NumericRangeRow> rows;
        int allow;
        NumericRangeCheck expected;
    };
    const Case cases[] = {
        {{{"0", "10", "a"}}, 0, kNumericRangesValid},
        {{{"", "10", "a"}}, 0, kOpenEndedRangesNotAllowed},
        {{{"", "10", "a"}, {"10", "", "b"}}, 1, kNumericRangesValid},
        {{{"", "10", "a"}, {"", "5", "b"}}, 1, kTooManyOpenEndedRanges},
        {{{"", "10", "a"}, {"", "5", "b"}}, 0, kOpenEndedRangesNotAllowed},
        {{{nullptr, nullptr, nullptr}}, 0, kNumericRangesValid},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckNumericRangeRows(c.rows.data(), static_cast<int>(c.rows.size()), c.allow), c.expected);
}

// A start belongs to its range and an end does not, so 10 is "mid" and 20 is "high". The last
// matching row wins: were "abc" read as 0, the fourth row would take 9.999, 10, 19.5 and 20 as
// "never".
TEST(NumericRangesTest, ValuesFallIntoHalfOpenRangesAndUndefinedOnesIntoNone)
{
    const NumericRangeRow rows[] = {
        {"", "10", "low"},
        {"10", "20", "mid"},
        {"20", "", "high"},
        {"abc", "30", "never"},        // no legal start: skipped
        {"5", "6", nullptr},           // unused
    };
    const std::vector<double> values = {-1e200, 9.999, 10, 19.5, 20, 1e249, UNDEFINED_VALUE};
    const std::vector<const char*> got = CategoriesOfNumericRanges(values, rows, 5);
    const std::vector<std::string> expected = {"low", "low", "mid", "mid", "high", "high", ""};
    ASSERT_EQ(got.size(), expected.size());
    // A null category is turned into an empty text for the comparison, which is what the last
    // expected entry stands for.
    for (size_t o = 0; o < got.size(); ++o) EXPECT_EQ(got[o] ? got[o] : "", expected[o]) << values[o];

    // An end typed above the undefined value still leaves undefined values out.
    const NumericRangeRow wide[] = {{"0", "1e308", "all"}};
    // The 5.0 is the counterpart: it shows that the wide range does work, so the null beside it is
    // due to the undefined value and not to a skipped row.
    const std::vector<const char*> two = CategoriesOfNumericRanges({UNDEFINED_VALUE, 5.0}, wide, 1);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0], nullptr);
    EXPECT_STREQ(two[1], "all");
}

} // namespace
