// The post-hoc multiple comparisons of the analyses of variance: one result table per
// call, one row per compared pair, judged at the method's post-hoc level.
//
// Every member runs the same frame:
// 1. the heading rows: an optional title, the test's heading, the level (and for the
//    Bonferroni tests the level divided by the number of pairs), then the column heads;
// 2. one appended row per pair: the label "name !Ivs.; name", the difference, the
//    statistic, the member's reference value and the verdict;
// 3. the finish: size 8 centred, the label column left, heading rows spread over the
//    table; then the table goes to the viewer's idle queue.
// Groups are numbered from 1 (group g is element g - 1 of every array). A group without
// observations has no mean: its pairs show empty numbers and "No".
#include "statistics/framework/base/StatisticsBaseClass.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "numerics/distributions/ProbabilityDistributions.h"
#include "numerics/hypothesis/NormalityTests.h"
#include "numerics/tables/CriticalValueTables.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// The finite test matters as much as the marker test: a division by a zero count or a zero n
// yields infinity or NaN, and this turns such a result into an undefined one instead of a number
// in the table.
bool PostHocDefined(double value) { return value != UNDEFINED_VALUE && std::isfinite(value); }

// The mean of one group from its sum and count, with group numbered from 1. A sum of 12 over a
// count of 4 gives 3.
double PostHocMean(const double* sums, const double* counts, long group)
{
    if (!sums || !counts) return UNDEFINED_VALUE;
    const double count = counts[group - 1];
    // Written as a negated comparison so that a NaN count is refused along with zero and negative
    // ones.
    if (!(count > 0) || !PostHocDefined(sums[group - 1])) return UNDEFINED_VALUE;
    return sums[group - 1] / count;
}

// |numerator| / √denominator, undefined unless both are usable and the root is positive.
double PostHocRatio(double numerator, double denominator)
{
    if (!PostHocDefined(numerator) || !PostHocDefined(denominator) || !(denominator > 0)) return UNDEFINED_VALUE;
    // The sign is dropped here, so the statistic is never negative while the difference column
    // keeps its sign: a numerator of -6 over a denominator of 4 gives 6 / 2 = 3.
    return std::fabs(numerator) / std::sqrt(denominator);
}

// A variance term built from the error mean square, kept only when that mean square is a
// number: an analysis without error degrees of freedom (every group a single value) has
// none, and the undefined value it then holds, scaled by a pair's factor, stays finite and
// would read as a statistic of 0.
double PostHocErrorTerm(double msError, double term)
{
    return PostHocDefined(msError) ? term : UNDEFINED_VALUE;
}

// Signed, first minus second. One undefined mean makes the difference undefined, and through
// PostHocRatio the statistic as well, so the pair ends as "No".
double PostHocDifference(double a, double b)
{
    return PostHocDefined(a) && PostHocDefined(b) ? a - b : UNDEFINED_VALUE;
}

// Both the array and its entries may be null; either way the label gets an empty name rather than
// a null pointer, which building a std::string from it would not survive.
const char* PostHocName(char** names, long group)
{
    return names && names[group - 1] ? names[group - 1] : "";
}

std::string PostHocAlphaText(double level, int decimals)
{
    char text[kNumberTextMaximum];
    realtostr(text, sizeof text, level, decimals);
    return text;
}

// The format must hold exactly one conversion for a double. An undefined value gives an empty
// string, which PostHocAppendPair takes as "leave this cell unset".
std::string PostHocFormatted(const char* format, double value)
{
    if (!PostHocDefined(value)) return std::string();
    char text[96];
    std::snprintf(text, sizeof text, format, value);
    // The decimal point is replaced after formatting, on the finished text, so any fixed wording
    // in the format passes through the replacement too.
    return LocalizedDecPointReplace(text);
}

// Kept apart from PostHocFormatted because p values go through their own converter, realtostrP,
// instead of a fixed number of decimals.
std::string PostHocPText(double p)
{
    if (!PostHocDefined(p)) return std::string();
    char text[kNumberTextMaximum];
    realtostrP(text, sizeof text, p);
    return text;
}

// Hands the value on without testing it, so how an undefined value reads here is up to realtostr.
std::string PostHocGeneralText(double value)
{
    char text[kNumberTextMaximum];
    realtostr(text, sizeof text, value);
    return text;
}

// "α >= p": an undefined p never passes.
bool PostHocPasses(double level, double p) { return PostHocDefined(p) && level >= p; }

// A null list makes this a no-op, so the members can write their text lines without asking first
// whether any were wanted. The outcome of the insertion is not passed back.
void PostHocLine(SearchableBxNamedObjectList* lines, const std::string& text)
{
    int ok = 0;
    if (lines) lines->Insert(text.c_str(), &ok);
}

// The heading rows and the column-head row of the frame. heads are the member's heads of
// columns 3 on, before the verdict column; answers the head row, or -1 when the table
// cannot be shaped.
struct PostHocHeadings {
    const char* title = nullptr;         // its own row 0 when given
    std::string heading;                 // bold
    std::string levelLine;
    std::string adjustedLine;            // a row of its own when not empty
    // Must hold columns - 4 entries: three fixed columns come before them and the verdict column
    // after. One head goes with 5 columns, two with 6. Only the pointers are kept, so the strings
    // have to outlive the frame call.
    std::vector<const char*> heads;
    // Counts the label and verdict columns too; every pair row must then supply columns - 1 cell
    // texts.
    long columns = 5;
};

long PostHocBeginFrame(BXTableObjects* t, const PostHocHeadings& h, unsigned char conditions)
{
    const long titled = h.title ? 1 : 0;
    // Heading and level line always take two rows, the title and the adjusted level one more each
    // if present. With neither the column heads sit in row 2, with both in row 4; the table is
    // shaped with one row more than this index, and pair rows are appended below.
    const long headRow = titled + 2 + (h.adjustedLine.empty() ? 0 : 1);
    if (!ShapeStatisticsResultTable(t, 60, 12, h.columns, headRow + 1)) return -1;
    if (h.title) {
        t->SetCellContent(2, 0, h.title);
        t->SetCellFontStyle(2, 0, kBXBold);
    }
    // The heading rows keep their text in column 2, the middle one of five; PostHocFinish opens up
    // that same column, so the two must change together.
    t->SetCellContent(2, titled, h.heading.c_str());
    t->SetCellFontStyle(2, titled, kBXBold);
    t->SetCellContent(2, titled + 1, h.levelLine.c_str());
    if (!h.adjustedLine.empty()) t->SetCellContent(2, titled + 2, h.adjustedLine.c_str());

    t->SetCellContent(0, headRow, conditions == 1 ? "Conditions" : "Groups");
    t->SetCellContent(1, headRow, "Difference");
    t->SetCellContent(2, headRow, "Statistic");
    long column = 3;
    // Fills column 3 onwards; the verdict head is then placed by the column count and not by this
    // counter, so too many heads would be overwritten by it or fall outside the table.
    for (const char* head : h.heads) t->SetCellContent(column++, headRow, head);
    t->SetCellContent(h.columns - 1, headRow, "Significant");
    for (long c = 1; c < h.columns; ++c) t->SetCellFontStyle(c, headRow, kBXItalic);
    t->SetColumnWidth(0, 130);
    // The index doubles as the number of heading rows above the column heads, which is how the
    // members hand it to PostHocFinish.
    return headRow;
}

// One pair's row: the label, then the texts of columns 1 on.
void PostHocAppendPair(BXTableObjects* t, const char* first, const char* second, const std::vector<std::string>& cells)
{
    // Rows are added one at a time, so their order in the table is the order in which the pairs
    // are visited. A row that cannot be added is skipped and the remaining pairs still get their
    // turn.
    const long row = AppendStatisticsResultRow(t);
    if (row < 0) return;
    std::string label = std::string(first) + " !Ivs.; " + second;
    t->SetCellContent(0, row, label.c_str());
    long column = 1;
    for (const std::string& cell : cells) {
        if (!cell.empty()) t->SetCellContent(column, row, cell.c_str());
        // Advances for empty texts as well, so that a missing statistic leaves a gap and does not
        // shift the p value and the verdict one column to the left.
        ++column;
    }
}

// Has to run after the last pair is appended, since it formats the table as it then stands and
// sends it off.
void PostHocFinish(BaseWindow* palette, BXTableObjects* t, long headingRows)
{
    // Goes first because it sets the whole table; the heading rows then get their own
    // justification on top of it.
    CentreStatisticsTableLeftFirstColumn(t);
    // headingRows is the index of the column-head row, so the loop stops just above it and the
    // column heads keep their dividers.
    for (long row = 0; row < headingRows; ++row) {
        for (long column = 0; column <= 4; ++column) t->SetColumnDividerOnOff(column, row, 0);
        // With clipping off, a heading longer than column 2 can run across its neighbours, whose
        // dividers were switched off for the row.
        t->SetClippingStateForCell(2, row, 0);
        t->SetCellTextJustification(2, row, kTableJustifyTableCentre);
    }
    // The last step on purpose: the table is handed over here, and the members do not touch it
    // afterwards.
    SendStatisticsTableToViewer(palette, t);
}

std::string PostHocLevelLine(double level) { return "α = " + PostHocAlphaText(level, 2); }

// A table the frame could not shape still belongs to the viewer's side: it is sent empty
// rather than leaked, as the caller gave it away.
void PostHocGiveUp(BaseWindow* palette, BXTableObjects* t) { SendStatisticsTableToViewer(palette, t); }

// The pairs (i, j), i < j, of first..last in the frame's order.
template <class Visit>
void PostHocForEachPair(long first, long last, Visit visit)
{
    // For groups 1 to 3 the visits are (1,2), (1,3), (2,3); a single group gives none. All pairs
    // with the same i come in one run, which the text listings rely on when they put a blank line
    // between blocks.
    for (long i = first; i < last; ++i)
        for (long j = i + 1; j <= last; ++j) visit(i, j);
}

// The step-down order of Newman-Keuls and Tukey B: sorts first..last by mean in place in
// the caller's arrays (an exchange sort), carrying each group's number for its name, and
// visits (larger, smaller, means spanned) step by step; the step index comes along.
template <class Visit>
void PostHocStepDown(double* sums, double* counts, long first, long last, Visit visit)
{
    // Needs last >= first, as the size below is cast to an unsigned type; the caller checks this
    // with PostHocRangeUsable.
    const long k = last - first + 1;
    std::vector<long> groupOf((size_t)k);
    // Starts as the identity and is exchanged together with the data. The names array is never
    // reordered, so a sorted position can be named only through this map.
    for (long q = 0; q < k; ++q) groupOf[(size_t)q] = first + q;
    // Computed afresh from the arrays at each call, so it follows the exchanges without a separate
    // array of means to keep in step.
    auto meanAt = [&](long q) { return PostHocMean(sums, counts, first + q); };
    // Neighbours are exchanged, so groups of equal means keep their order.
    for (long pass = 0; pass < k - 1; ++pass)
        for (long a = 0; a + 1 < k - pass; ++a) {
            const double ma = meanAt(a), mb = meanAt(a + 1);
            if (PostHocDefined(ma) && PostHocDefined(mb) && ma > mb) {
                // These are the caller's own arrays: once the test has run, sums and counts stand
                // in the new order while the names keep the old one.
                std::swap(sums[first + a - 1], sums[first + a]);
                std::swap(counts[first + a - 1], counts[first + a]);
                std::swap(groupOf[(size_t)a], groupOf[(size_t)a + 1]);
            }
        }
    // Sorted positions 1..k: position p is array slot first + p - 2.
    for (long s = 0; s <= k - 2; ++s)
        for (long c = 0; c <= s; ++c) {
            // With k = 4, step 0 visits positions (4,1) spanning 4 means, step 1 visits (4,2) and
            // (3,1) spanning 3, and step 2 visits (4,3), (3,2) and (2,1) spanning 2. The distance
            // larger - smaller + 1 is always k - s, the span handed to the visitor.
            const long larger = k - c, smaller = s + 1 - c;
            // Two kinds of number are passed on: the first pair finds sums and counts in the
            // reordered arrays, the second pair finds the names in the original ones. Mixing them
            // up would label the rows with the wrong groups.
            visit(s, first + larger - 1, first + smaller - 1, groupOf[(size_t)(larger - 1)],
                  groupOf[(size_t)(smaller - 1)], k - s);
        }
}

// Checks the pointers and the lower end only. That the arrays reach as far as group last is the
// caller's responsibility.
bool PostHocRangeUsable(const double* sums, const double* counts, long first, long last)
{
    return sums && counts && first >= 1 && last >= first;
}

} // namespace

// Compares each group with one control group, so k groups give k - 1 rows. control counts from 0,
// unlike the group numbers used elsewhere, hence control + 1 throughout. n is the common group
// size used for every pair.
void StatisticsBaseClass::BX_Dunnett_Comparison(double msError, double dfError, double n, double* sums,
                                                double* counts, long, long groups,
                                                SearchableBxNamedObjectList* textLines, BXTableObjects* table,
                                                char** names, char* title, long control)
{
    if (!table) return;
    // An unusable range or control still yields a table, with an empty control name and no pair
    // rows.
    const bool usable = PostHocRangeUsable(sums, counts, 1, groups) && control >= 0 && control < groups;
    const char* controlName = usable ? PostHocName(names, control + 1) : "";
    PostHocHeadings h;
    h.title = title;
    h.heading = "Dunnett Test";
    h.levelLine = std::string("Control: ") + controlName + "   " + PostHocLevelLine(postHocAlpha);
    h.heads = {"Critical Value"};
    const long headRow = PostHocBeginFrame(table, h, comparesConditions);
    if (headRow < 0) return PostHocGiveUp(parent, table);
    PostHocLine(textLines, "Dunnett Test");
    PostHocLine(textLines, PostHocLevelLine(postHocAlpha));
    PostHocLine(textLines, "Groups \tDifference \tStatistic \tP Significant");
    if (usable) {
        // Looked up once for all rows, as it depends only on the level, the error degrees of
        // freedom (cut to a whole number) and the number of groups with the control included.
        const double critical = GetDunnetCriticalValue(postHocAlpha, (long)dfError, groups);
        const double controlMean = PostHocMean(sums, counts, control + 1);
        for (long g = 1; g <= groups; ++g) {
            if (g == control + 1) continue;
            // Group minus control: a negative difference means that the group lies below the
            // control.
            const double difference = PostHocDifference(PostHocMean(sums, counts, g), controlMean);
            // The variance of a difference of two means of n values each. An error mean square of
            // 8 with n = 4 gives 2 · 8 / 4 = 4, so a difference of 5 has the statistic 5 / 2 =
            // 2.5.
            const double statistic = PostHocRatio(difference, PostHocErrorTerm(msError, 2.0 * msError / n));
            // The statistic must exceed the critical value; an equal one is a "No". The tests
            // judged by p count equality as significant.
            const bool yes = PostHocDefined(statistic) && PostHocDefined(critical) && statistic > critical;
            // The second name is the fixed word "Control"; the actual name of the control group
            // appears in the level line.
            PostHocAppendPair(table, PostHocName(names, g), "Control",
                              {PostHocFormatted("%2.3f", difference), PostHocFormatted("%2.3f", statistic),
                               PostHocGeneralText(critical), yes ? "Yes" : "No"});
            PostHocLine(textLines, std::string(PostHocName(names, g)) + " - Control\t" +
                                       PostHocFormatted("%2.3f \t", difference) +
                                       PostHocFormatted("%2.3f \t", statistic) + PostHocGeneralText(critical) +
                                       (yes ? "Yes" : "No"));
        }
    }
    PostHocLine(textLines, " ");
    PostHocFinish(parent, table, headRow);
}

namespace {

// Tukey's HSD and Fisher's LSD differ only in their statistic and reference distribution.
struct PostHocEqualSizeTest {
    const char* heading;
    const char* levelPrefix;   // of the text lines
    double denominatorFactor;  // msError · factor / n
    bool studentizedRange;     // else Student's t
};

} // namespace

// Takes the method object for its level and its conditions flag, and the palette separately for
// sending the table. Each pair's variance comes from the one common size n; counts serve only to
// form the means.
static void RunPostHocEqualSizeComparison(StatisticsBaseClass* method, BaseWindow* palette,
                                          const PostHocEqualSizeTest& test, double msError, double dfError,
                                          double n, double* sums, double* counts, long first, long last,
                                          SearchableBxNamedObjectList* textLines, BXTableObjects* table,
                                          char** names, char* title)
{
    PostHocHeadings h;
    h.title = title;
    h.heading = test.heading;
    h.levelLine = PostHocLevelLine(method->postHocAlpha);
    h.heads = {"P"};
    const long headRow = PostHocBeginFrame(table, h, method->comparesConditions);
    // The frame is made before any text line is written, so a table that cannot be shaped leaves
    // the text list untouched.
    if (headRow < 0) return PostHocGiveUp(palette, table);
    PostHocLine(textLines, test.heading);
    PostHocLine(textLines, test.levelPrefix + PostHocAlphaText(method->postHocAlpha, 2));
    PostHocLine(textLines, "Groups \tDifference \tStatistic \tP Significant");
    if (PostHocRangeUsable(sums, counts, first, last)) {
        P_Values distributions;
        // The size of the whole family of means, the same for each pair, whatever the distance
        // between the two means in a pair.
        const double means = (double)(last - first + 1);
        long block = first;
        PostHocForEachPair(first, last, [&](long i, long j) {
            // Writes the blank line when the first group of the pair changes; since block starts
            // at first, none precedes the first block.
            if (i != block) {
                PostHocLine(textLines, " ");
                block = i;
            }
            const double difference =
                PostHocDifference(PostHocMean(sums, counts, i), PostHocMean(sums, counts, j));
            // With an error mean square of 8, n = 4 and a difference of 4, the factor 1 gives 4 /
            // √2 = 2.83 for the studentized range, and the factor 2 gives 4 / √4 = 2 for Student's
            // t. A factor must stay paired with its distribution.
            const double statistic =
                PostHocRatio(difference, PostHocErrorTerm(msError, test.denominatorFactor * msError / n));
            double p = UNDEFINED_VALUE;
            // The distribution functions are called only with a usable statistic; otherwise p
            // stays undefined and the verdict is "No".
            if (PostHocDefined(statistic))
                p = test.studentizedRange ? StudentQ(statistic, dfError, means)
                                          : distributions.tprob(statistic, dfError);
            const bool yes = PostHocPasses(method->postHocAlpha, p);
            // The table gets its row in any case, and the text line below repeats it if a list was
            // given.
            PostHocAppendPair(table, PostHocName(names, i), PostHocName(names, j),
                              {PostHocFormatted("%2.3f", difference), PostHocFormatted("%2.3f", statistic),
                               PostHocPText(p), yes ? "Yes" : "No"});
            PostHocLine(textLines, std::string(PostHocName(names, i)) + " - " + PostHocName(names, j) + "\t" +
                                       PostHocFormatted("%2.3f \t", difference) +
                                       PostHocFormatted("%2.3f \t", statistic) + PostHocPText(p) +
                                       (yes ? "Yes" : "No"));
        });
        PostHocLine(textLines, " ");
    }
    PostHocFinish(palette, table, headRow);
}

// The factor 1.0 belongs to the studentized range, whose statistic divides by √(msError / n)
// without the 2 of an ordinary t.
void StatisticsBaseClass::BX_Tukey_Comparison(double msError, double dfError, double n, double* sums,
                                              double* counts, long first, long last,
                                              SearchableBxNamedObjectList* textLines, BXTableObjects* table,
                                              char** names, char* title)
{
    if (!table) return;
    RunPostHocEqualSizeComparison(this, parent, {"Tukey's HSD Test", "Alpha ", 1.0, true}, msError, dfError, n,
                                  sums, counts, first, last, textLines, table, names, title);
}

// Each pair is judged by Student's t at the full post-hoc level; the number of groups does not
// enter the p value.
void StatisticsBaseClass::BX_Fisher_LSD_Comparison(double msError, double dfError, double n, double* sums,
                                                   double* counts, long first, long last,
                                                   SearchableBxNamedObjectList* textLines, BXTableObjects* table,
                                                   char** names, char* title)
{
    if (!table) return;
    RunPostHocEqualSizeComparison(this, parent, {"Fisher's LSD Test", "α = ", 2.0, false}, msError, dfError, n,
                                  sums, counts, first, last, textLines, table, names, title);
}

// Compares each pair with one critical value for all contrasts, using the two groups' own counts,
// so unequal sizes are allowed. When a text list is given the pairs go there and the table keeps
// only its headings.
void StatisticsBaseClass::Bx_ScheffeTest(double msError, double* sums, double* counts, int first, int last,
                                         double totalN, SearchableBxNamedObjectList* textLines,
                                         BXTableObjects* table, char** names, char* title)
{
    if (!table) return;
    PostHocHeadings h;
    h.title = title;
    h.heading = "Scheffé Test";
    h.levelLine = PostHocLevelLine(postHocAlpha);
    h.heads = {"Critical Value"};
    const long headRow = PostHocBeginFrame(table, h, comparesConditions);
    if (headRow < 0) return PostHocGiveUp(parent, table);
    if (PostHocRangeUsable(sums, counts, first, last)) {
        // The critical value takes the error degrees of freedom of the between-groups
        // design, N - k, with m = k - 1 numerator degrees of freedom.
        const long m = last - first;
        P_Values distributions;
        double critical = UNDEFINED_VALUE;
        // Three groups with 30 observations in all give m = 2 and 30 - 3 = 27 error degrees of
        // freedom.
        const double denominator = totalN - (double)(m + 1);
        // A single group or too few observations leaves the critical value undefined, which makes
        // every verdict "No" and its cell empty.
        if (m >= 1 && denominator >= 1) {
            // The percent point is asked for at one minus the level, 0.95 for a level of 0.05. For
            // 2 and 27 degrees of freedom F is about 3.35, so the critical value is √(2 · 3.35) =
            // 2.59, on the same scale as the pair's statistic.
            const double F = distributions.fpercentpoint(1.0 - postHocAlpha, (int)m, (int)denominator);
            if (PostHocDefined(F) && F >= 0) critical = std::sqrt((double)m * F);
        }
        if (textLines) {
            PostHocLine(textLines, "Scheffe Contrasts Among Pairs of Means");
            PostHocLine(textLines, "Alpha" + PostHocAlphaText(postHocAlpha, 2));
            PostHocLine(textLines, "Group vs Group \tDifference \tScheffe Statistic \tCritical Value \tSignificant");
        }
        long block = first;
        PostHocForEachPair(first, last, [&](long i, long j) {
            const double difference =
                PostHocDifference(PostHocMean(sums, counts, i), PostHocMean(sums, counts, j));
            // An empty group makes a reciprocal infinite, but its mean, and so the difference, is
            // undefined already, and PostHocRatio tests both before dividing.
            const double statistic =
                PostHocRatio(difference,
                             PostHocErrorTerm(msError, msError * (1.0 / counts[i - 1] + 1.0 / counts[j - 1])));
            const bool yes = PostHocDefined(statistic) && PostHocDefined(critical) && statistic > critical;
            if (textLines) {
                // The text form lists the pairs instead of the table rows.
                if (i != block) {
                    PostHocLine(textLines, " ");
                    block = i;
                }
                PostHocLine(textLines, std::string(PostHocName(names, i)) + " - " + PostHocName(names, j) + "\t" +
                                           PostHocFormatted("%8.3f \t", difference) +
                                           PostHocFormatted("%8.3f \t", statistic) +
                                           PostHocFormatted("%8.3f \t", critical) + (yes ? "Yes" : "No"));
                // Leaves the visitor for this pair only; the loop goes on with the next one.
                return;
            }
            PostHocAppendPair(table, PostHocName(names, i), PostHocName(names, j),
                              {PostHocFormatted("%8.3f", difference), PostHocFormatted("%8.3f", statistic),
                               PostHocFormatted("%8.3f", critical), yes ? "Yes" : "No"});
        });
        PostHocLine(textLines, " ");
    }
    PostHocFinish(parent, table, headRow);
}

namespace {

struct PostHocStepDownTest {
    const char* heading;
    bool tukeyB;   // p averaged with the range of all k means; "%3.0f" spans
};

} // namespace

// Unlike the all-pairs runners, this one reorders sums and counts through PostHocStepDown. Rows
// come out from the widest span to the narrowest, and a refusal in one step closes all the later
// ones.
static void RunPostHocStepDown(StatisticsBaseClass* method, BaseWindow* palette, const PostHocStepDownTest& test,
                               double msError, double dfError, double n, double* sums, double* counts, long first,
                               long last, BXTableObjects* table, char** names, char* title)
{
    PostHocHeadings h;
    h.title = title;
    h.heading = test.heading;
    h.levelLine = PostHocLevelLine(method->postHocAlpha);
    h.heads = {"ζ : df", "P"};
    // One column more than the default, to make room for the span next to p; it has to agree with
    // the two heads above and the five cell texts of each row.
    h.columns = 6;
    const long headRow = PostHocBeginFrame(table, h, method->comparesConditions);
    if (headRow < 0) return PostHocGiveUp(palette, table);
    if (PostHocRangeUsable(sums, counts, first, last)) {
        const long k = last - first + 1;
        bool refused = false;       // a "No" was judged in an earlier step
        bool refusedNow = false;    // in the step under way
        long step = 0;
        PostHocStepDown(sums, counts, first, last,
                        [&](long s, long largerGroup, long smallerGroup, long largerName, long smallerName, long r) {
            // A refusal takes effect only when the step changes, so pairs of the same span are all
            // judged. With four means, a "Yes" in step 0 and one "No" among the two pairs of step
            // 1 leave both of those judged, and the three pairs of step 2 show "NA".
            if (s != step) {
                refused = refused || refusedNow;
                step = s;
            }
            const double difference = PostHocDifference(PostHocMean(sums, counts, largerGroup),
                                                         PostHocMean(sums, counts, smallerGroup));
            // The factor is 1 because the statistic goes to the studentized range, as in the HSD
            // test.
            const double statistic = PostHocRatio(difference, PostHocErrorTerm(msError, msError / n));
            char span[64];
            if (test.tukeyB)
                std::snprintf(span, sizeof span, "%3.0f :%3.0f", (double)r, dfError);
            else
                std::snprintf(span, sizeof span, "%3d :%3.0f  ", (int)r, dfError);
            std::string pText, verdict;
            // The difference, statistic and span of such a pair are still shown; only p and the
            // verdict are withheld.
            if (refused) {
                pText = verdict = "NA";
            } else {
                double p = UNDEFINED_VALUE;
                if (PostHocDefined(statistic)) {
                    // The reference range covers the r means the pair spans, not all k, so the
                    // same statistic is judged against a smaller family at each further step.
                    p = StudentQ(statistic, dfError, (double)r);
                    if (test.tukeyB) {
                        const double all = StudentQ(statistic, dfError, (double)k);
                        // A p of 0.03 for the span and 0.06 for all means average to 0.045, which
                        // passes at 0.05. In the first step r equals k, so the average is the
                        // plain p.
                        p = PostHocDefined(p) && PostHocDefined(all) ? (p + all) / 2.0 : UNDEFINED_VALUE;
                    }
                }
                const bool yes = PostHocPasses(method->postHocAlpha, p);
                // An undefined p counts as a refusal too, so a pair with a group that has no mean
                // turns all later steps to "NA".
                if (!yes) refusedNow = true;
                pText = PostHocPText(p);
                verdict = yes ? "Yes" : "No";
            }
            // Uses the original group numbers carried through the sort; the larger mean comes
            // first in the label, which matches the sign of the difference.
            PostHocAppendPair(table, PostHocName(names, largerName), PostHocName(names, smallerName),
                              {PostHocFormatted("%7.3f", difference),
                               PostHocFormatted(test.tukeyB ? "%7.3f" : "%6.3f", statistic),
                               LocalizedDecPointReplace(span), pText, verdict});
        });
    }
    PostHocFinish(palette, table, headRow);
}

// The text list is accepted but not used: the result appears in the table only. The caller's sums
// and counts come back reordered.
void StatisticsBaseClass::Bx_Newman_Keuls(double msError, double dfError, double n, double* sums, double* counts,
                                          int first, int last, SearchableBxNamedObjectList*, BXTableObjects* table,
                                          char** names, char* title)
{
    if (!table) return;
    RunPostHocStepDown(this, parent, {"Newman-Keuls Test", false}, msError, dfError, n, sums, counts, first, last,
                       table, names, title);
}

// Here n comes after the range, while Bx_Newman_Keuls takes it before the sums. The text list is
// not used, and sums and counts are reordered as in that test.
void StatisticsBaseClass::Bx_TukeyBTest(double msError, double dfError, double* sums, double* counts, int first,
                                        int last, double n, SearchableBxNamedObjectList*, BXTableObjects* table,
                                        char** names, char* title)
{
    if (!table) return;
    RunPostHocStepDown(this, parent, {"Tukey B Test", true}, msError, dfError, n, sums, counts, first, last, table,
                       names, title);
}

// Takes each pair's variance from its own two counts, so the common size passed in the unnamed
// argument plays no part.
void StatisticsBaseClass::Bx_Tukey_Kramer(double msError, double dfError, double, double* sums, double* counts,
                                          long first, long last, SearchableBxNamedObjectList* textLines,
                                          BXTableObjects* table, char** names, char* title)
{
    if (!table) return;
    PostHocHeadings h;
    h.title = title;
    h.heading = "Tukey-Kramer Test";
    h.levelLine = PostHocLevelLine(postHocAlpha);
    h.heads = {"P"};
    const long headRow = PostHocBeginFrame(table, h, comparesConditions);
    if (headRow < 0) return PostHocGiveUp(parent, table);
    // With text lines asked for, the table keeps its heading rows only.
    if (!textLines && PostHocRangeUsable(sums, counts, first, last)) {
        // The reference range covers all the means even though the variance changes from pair to
        // pair.
        const double means = (double)(last - first + 1);
        PostHocForEachPair(first, last, [&](long i, long j) {
            const double difference =
                PostHocDifference(PostHocMean(sums, counts, i), PostHocMean(sums, counts, j));
            // An error mean square of 8 with counts 4 and 8 gives 4 · (0.25 + 0.125) = 1.5. With
            // equal counts n the term reduces to msError / n, the one of Tukey's HSD.
            const double statistic =
                PostHocRatio(difference,
                             PostHocErrorTerm(msError, msError / 2.0 * (1.0 / counts[i - 1] + 1.0 / counts[j - 1])));
            const double p = PostHocDefined(statistic) ? StudentQ(statistic, dfError, means) : UNDEFINED_VALUE;
            const bool yes = PostHocPasses(postHocAlpha, p);
            PostHocAppendPair(table, PostHocName(names, i), PostHocName(names, j),
                              {PostHocFormatted("%7.3f", difference), PostHocFormatted("%6.3f", statistic),
                               PostHocPText(p), yes ? "Yes " : "No"});
        });
    }
    PostHocFinish(parent, table, headRow);
}

namespace {

// The two Bonferroni members: the pooled variance of the pair (Bonferroni) or the error
// mean square with its degrees of freedom (Bonferroni-Dunn).
struct PostHocBonferroniTest {
    const char* heading;
    // This pointer selects the variant: non-null, and the runner works out variance and degrees of
    // freedom for each pair, ignoring the two fields below.
    const double* variances;   // Bonferroni; null for Bonferroni-Dunn
    double msError, dfError;
};

} // namespace

// Shares the level out over all pairs of the range, then tests each pair by Student's t against
// that smaller share. The p values are shown as they are, so they must be read against the
// adjusted level, not the post-hoc level.
static void RunPostHocBonferroni(StatisticsBaseClass* method, BaseWindow* palette, const PostHocBonferroniTest& test,
                                 double* sums, double* counts, long first, long last,
                                 SearchableBxNamedObjectList* textLines, BXTableObjects* table, char** names,
                                 char* title)
{
    const long k = last - first + 1;
    const double pairs = (double)k * (double)(k - 1) / 2.0;
    // Four groups make 4 · 3 / 2 = 6 pairs, so a level of 0.05 becomes 0.0083. A single group has
    // no pairs, and the undefined value avoids a division by zero.
    const double adjusted = pairs > 0 ? method->postHocAlpha / pairs : UNDEFINED_VALUE;
    PostHocHeadings h;
    h.title = title;
    h.heading = test.heading;
    h.levelLine = PostHocLevelLine(method->postHocAlpha);
    h.adjustedLine = "Adjusted α = " + PostHocAlphaText(adjusted, 4);
    h.heads = {"P"};
    const long headRow = PostHocBeginFrame(table, h, method->comparesConditions);
    if (headRow < 0) return PostHocGiveUp(palette, table);
    if (textLines) {
        char line[96];
        std::snprintf(line, sizeof line, "α / Number of Comparisons = %5.3f", adjusted);
        PostHocLine(textLines, "Bonferroni Test for Differences Between Means");
        PostHocLine(textLines, PostHocLevelLine(method->postHocAlpha));
        PostHocLine(textLines, LocalizedDecPointReplace(line));
        PostHocLine(textLines, " ");
        PostHocLine(textLines, "Groups \tDifference  \tStatistic  \tProb > Value  \tSignificant");
        PostHocLine(textLines, " ");
    }
    if (PostHocRangeUsable(sums, counts, first, last)) {
        P_Values distributions;
        PostHocForEachPair(first, last, [&](long i, long j) {
            const double ci = counts[i - 1], cj = counts[j - 1];
            const double difference =
                PostHocDifference(PostHocMean(sums, counts, i), PostHocMean(sums, counts, j));
            // The values of the Bonferroni-Dunn form, the same for each pair, replaced just below
            // when there are group variances.
            double variance = test.msError, df = test.dfError;
            if (test.variances) {
                df = ci + cj - 2.0;
                // Each variance is weighted by its group's degrees of freedom. Counts 5 and 7 with
                // variances 4 and 6 give (4 · 4 + 6 · 6) / 10 = 5.2 on 10 degrees of freedom. Two
                // groups of one value each leave df = 0 and no variance.
                variance = df > 0 ? ((ci - 1.0) * test.variances[i - 1] + (cj - 1.0) * test.variances[j - 1]) / df
                                  : UNDEFINED_VALUE;
            }
            // The variance is tested before it is scaled: multiplied by the reciprocals, an
            // undefined value could come out finite and pass for a real one. Going on from 5.2, a
            // difference of 4 gives 4 / √(5.2 · (1/5 + 1/7)) = 3.00.
            const double statistic =
                PostHocDefined(variance) ? PostHocRatio(difference, variance * (1.0 / ci + 1.0 / cj)) : UNDEFINED_VALUE;
            // The extra test on df covers the Bonferroni-Dunn form, where it comes from the caller
            // and not from the pair.
            const double p =
                PostHocDefined(statistic) && df > 0 ? distributions.tprob(statistic, df) : UNDEFINED_VALUE;
            const bool yes = PostHocDefined(adjusted) && PostHocPasses(adjusted, p);
            if (textLines) {
                // The text form lists the pairs instead of the table rows.
                char row[512];
                // The format needs a number in each place, so an undefined one is printed as 0.000
                // here, where the table would show an empty cell. Names too long for the buffer
                // are cut off by snprintf, and the columns after them are lost.
                std::snprintf(row, sizeof row, "%s - %s \t%10.3f  \t%10.3f \t%10.3f \t%s", PostHocName(names, i),
                              PostHocName(names, j), PostHocDefined(difference) ? difference : 0.0,
                              PostHocDefined(statistic) ? statistic : 0.0, PostHocDefined(p) ? p : 0.0,
                              yes ? "Yes" : "No");
                PostHocLine(textLines, row);
                return;
            }
            PostHocAppendPair(table, PostHocName(names, i), PostHocName(names, j),
                              {PostHocFormatted("%10.3f", difference), PostHocFormatted("%10.3f", statistic),
                               PostHocPText(p), yes ? "Yes" : "No"});
        });
    }
    PostHocFinish(palette, table, headRow);
}

void StatisticsBaseClass::Bx_Bonferroni(double* sums, double* counts, double* variances, int first, int last,
                                        SearchableBxNamedObjectList* textLines, BXTableObjects* table, char** names,
                                        char* title)
{
    if (!table) return;
    // Without variances there is nothing to pool: the table keeps its heading rows.
    RunPostHocBonferroni(this, parent, {"Bonferroni Test for Differences Between Means", variances, 0, 0}, sums,
                         variances ? counts : nullptr, first, last, textLines, table, names, title);
}

void StatisticsBaseClass::Bx_Bonferroni_Dunn_New(double msError, double dfError, double* sums, double* counts,
                                                 int first, int last, SearchableBxNamedObjectList* textLines,
                                                 BXTableObjects* table, char** names, char* title)
{
    if (!table) return;
    // Judged with the error degrees of freedom of the analysis it follows.
    RunPostHocBonferroni(this, parent, {"Bonferroni-Dunn Test", nullptr, msError, dfError}, sums, counts, first,
                         last, textLines, table, names, title);
}

namespace {

// The adjusted-means members: three heading rows, the heading text joined with the title.
long PostHocBeginAdjustedFrame(BXTableObjects* t, const char* heading, const char* title, double level,
                               unsigned char conditions)
{
    // Always five columns and three heading rows; a title shares row 0 with the heading instead of
    // taking a row of its own, so the column heads are always in row 2.
    if (!ShapeStatisticsResultTable(t, 60, 12, 5, 3)) return -1;
    std::string text = heading;
    // Joined without a separator, so any space or dash between heading and title must come with
    // the title.
    if (title) text += title;
    t->SetCellContent(2, 0, text.c_str());
    t->SetCellFontStyle(2, 0, kBXBold);
    t->SetCellContent(2, 1, PostHocLevelLine(level).c_str());
    t->SetCellContent(0, 2, conditions == 1 ? "Conditions" : "Groups");
    static const char* const kHeads[4] = {"Difference", "Statistic", "P", "Significant"};
    for (long c = 1; c < 5; ++c) {
        t->SetCellContent(c, 2, kHeads[c - 1]);
        t->SetCellFontStyle(c, 2, kBXItalic);
    }
    t->SetColumnWidth(0, 130);
    return 2;
}

} // namespace

// Applies the HSD statistic to means that are already adjusted, so they are used as given and not
// divided by the counts. The counts serve only to find one common group size.
void StatisticsBaseClass::BX_Tukey_On_AdjustedMeans_Comparison(double msError, double dfError, double,
                                                               double* counts, double* adjustedMeans, double*,
                                                               long groups, BXTableObjects* table, char** names,
                                                               char* title)
{
    if (!table) return;
    const long headRow =
        PostHocBeginAdjustedFrame(table, "Tukey's HSD Test on Adjusted Means", title, postHocAlpha, comparesConditions);
    if (headRow < 0) return PostHocGiveUp(parent, table);
    if (counts && adjustedMeans && groups >= 1) {
        // The whole-number mean of the group sizes.
        long total = 0;
        for (long g = 0; g < groups; ++g) total += (long)counts[g];
        // Whole-number division drops the fraction: sizes 5, 6 and 6 total 17 and give 5, so each
        // pair's variance is msError / 5. The test for at least one group above keeps the divisor
        // from being zero.
        const long meanSize = total / groups;
        PostHocForEachPair(1, groups, [&](long i, long j) {
            const double difference = PostHocDifference(adjustedMeans[i - 1], adjustedMeans[j - 1]);
            // With fewer observations than groups the size comes to 0; the statistic is then
            // undefined, and the pairs still get their rows.
            const double statistic =
                meanSize > 0 ? PostHocRatio(difference, PostHocErrorTerm(msError, msError / (double)meanSize))
                             : UNDEFINED_VALUE;
            const double p =
                PostHocDefined(statistic) ? StudentQ(statistic, dfError, (double)groups) : UNDEFINED_VALUE;
            const bool yes = PostHocPasses(postHocAlpha, p);
            PostHocAppendPair(table, PostHocName(names, i), PostHocName(names, j),
                              {PostHocFormatted("%2.3f", difference), PostHocFormatted("%2.3f", statistic),
                               PostHocPText(p), yes ? "Yes" : "No"});
        });
    }
    PostHocFinish(parent, table, headRow);
}

// Judges each pair by an F whose variance also grows with the distance between the two groups'
// covariate means. The statistic column therefore holds an F, not a ratio to a standard error as
// in Bx_ScheffeTest.
void StatisticsBaseClass::BX_Scheffe_On_AdjustedMeans_Comparison(double msError, double, double covariateErrorSS,
                                                                 double* counts, double* adjustedMeans,
                                                                 double* covariateMeans, long groups,
                                                                 BXTableObjects* table, char** names, char* title)
{
    if (!table) return;
    const long headRow = PostHocBeginAdjustedFrame(table, "Scheffé Contrasts Among Pairs of Adjusted Means", title,
                                                   postHocAlpha, comparesConditions);
    if (headRow < 0) return PostHocGiveUp(parent, table);
    if (counts && adjustedMeans && covariateMeans && groups >= 2) {
        double N = 0;
        for (long g = 0; g < groups; ++g) N += counts[g];
        P_Values distributions;
        PostHocForEachPair(1, groups, [&](long i, long j) {
            const double difference = PostHocDifference(adjustedMeans[i - 1], adjustedMeans[j - 1]);
            const double spread = covariateMeans[i - 1] - covariateMeans[j - 1];
            // Equal covariate means add nothing, and deciding that before the division keeps a
            // zero sum of squares from turning 0 / 0 into an undefined variance.
            const double covariateTerm = spread == 0 ? 0.0 : spread * spread / covariateErrorSS;
            // With an error mean square of 4, two counts of 10 and equal covariate means the
            // variance is 4 · 0.2 = 0.8. A difference of 6 among three groups then gives F = 36 /
            // (2 · 0.8) = 22.5.
            const double variance =
                PostHocErrorTerm(msError, msError * (1.0 / counts[i - 1] + 1.0 / counts[j - 1] + covariateTerm));
            // Without a positive divisor there is no F. The pair keeps its row and its difference,
            // and the verdict reads "Undefined" so that it is not taken for a judged "No".
            if (!PostHocDefined(variance) || variance == 0) {
                PostHocAppendPair(table, PostHocName(names, i), PostHocName(names, j),
                                  {PostHocFormatted("%2.3f", difference), "", "", "Undefined"});
                return;
            }
            // The pair's contrast as an F on k - 1 numerator degrees of freedom.
            const double F = PostHocDefined(difference)
                                 ? difference * difference / ((double)(groups - 1) * variance)
                                 : UNDEFINED_VALUE;
            // One degree of freedom is taken for each group and one more for the covariate: 30
            // observations in 3 groups leave 26.
            const double df2 = N - (double)groups - 1.0;
            // At zero or fewer error degrees of freedom p stays undefined and the verdict is "No",
            // though the F itself is still shown.
            const double p = PostHocDefined(F) && df2 > 0 ? distributions.FishF(F, (double)(groups - 1), df2)
                                                          : UNDEFINED_VALUE;
            const bool yes = PostHocPasses(postHocAlpha, p);
            PostHocAppendPair(table, PostHocName(names, i), PostHocName(names, j),
                              {PostHocFormatted("%2.3f", difference), PostHocFormatted("%2.3f", F),
                               PostHocPText(p), yes ? "Yes" : "No"});
        });
    }
    PostHocFinish(parent, table, headRow);
}
