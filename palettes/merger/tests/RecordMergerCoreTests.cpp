// The record merger's merge pass: key alternatives, text and numeric matching, an empty
// range, unmatched records, the running mean and the text rules, and the key column.
#include "palettes/merger/RecordMergerCore.h"

#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// A view of records: variable 0 and 1 are texts, 2 a number.
struct MergerRow {
    std::string name;
    std::string a;
    std::string b;
    double x = UNDEFINED_VALUE;
};

// Owns its rows by value, so the character pointers that ObjectName and Text hand out stay valid
// as long as the source lives and its rows are left alone. Neither ever returns null: a text a row
// lacks comes back as an empty string.
class MergerTableSource : public RecordMergerSource {
public:
    explicit MergerTableSource(std::vector<MergerRow> rows) : rows(std::move(rows)) {}
    int32_t NumberOfRows() override { return static_cast<int32_t>(rows.size()); }
    // With every row a record, row 0 always becomes the first target row and every later row goes
    // through the key lookup.
    bool IsRecord(int32_t) override { return true; }
    const char* ObjectName(int32_t row) override { return rows[row].name.c_str(); }
    bool IsTextVariable(int variable) override { return variable < 2; }
    const char* Text(int32_t row, int variable) override
    {
        return variable == 0 ? rows[row].a.c_str() : rows[row].b.c_str();
    }
    // The variable is ignored because 2 is the only numeric one; a further numeric variable would
    // need its own field here.
    double Value(int32_t row, int) override { return rows[row].x; }
    // std::to_string writes six decimals and the cut keeps four characters, so 10.4 shows as
    // "10.4" and 1 as "1.00".
    std::string ShownCell(int32_t row, int) override { return std::to_string(rows[row].x).substr(0, 4); }
    std::vector<MergerRow> rows;
};

// Keeps cells sparsely by row and column, apart from the list of row names. A row's number is its
// position in that list, and writing a cell does not add a row.
class MergerTableTarget : public RecordMergerTarget {
public:
    int32_t NumberOfRows() override { return static_cast<int32_t>(names.size()); }
    void AppendRow(const char* name, int32_t) override { names.push_back(name); }
    // Reading a cell that was never written adds an empty text and returns it, so an untouched
    // cell and one set to "" look the same to the tests.
    std::string GetText(int32_t row, int column) override { return texts[{row, column}]; }
    void SetText(int32_t row, int column, const std::string& text) override { texts[{row, column}] = text; }
    double GetValue(int32_t row, int column) override
    {
        // Looks up without inserting, since a map's default of 0 would pass for a real number. An
        // unwritten cell has to read as undefined, the interface's sign for empty.
        auto at = values.find({row, column});
        return at == values.end() ? UNDEFINED_VALUE : at->second;
    }
    void SetValue(int32_t row, int column, double value) override { values[{row, column}] = value; }
    std::vector<std::string> names;
    std::map<std::pair<int32_t, int>, std::string> texts;
    std::map<std::pair<int32_t, int>, double> values;
};

// Fills key 1 only; keys 2 and 3 stay unused at -2. Variable 2 is the single copied variable, so
// its number lands in target column 1. The other settings keep their defaults: one source,
// unmatched records appended, first text kept, running mean.
RecordMergerSettings MergerOnKey(int index, int match, int caseIgnored = 1, double range = 0)
{
    RecordMergerSettings settings;
    settings.keys[0].index = index;
    settings.keys[0].match = match;
    settings.keys[0].caseIgnored = caseIgnored;
    settings.keys[0].range = range;
    settings.copyVariables = {2};
    return settings;
}

std::string MergerNames(const MergerTableTarget& target)
{
    std::string joined;
    // Each name is followed by a comma, the last one too, so blank names still show: "A, , ," is
    // three rows.
    for (const std::string& name : target.names) joined += name + ",";
    return joined;
}

} // namespace

TEST(RecordMergerCore, KeysMatchByTheirComparisonRules)
{
    // The names left in the target tell which records merged, as a merged record adds none. For
    // example, 10.4 lies 0.4 from 10.0, inside the range 0.5, and gives one row, while 10.6 lies
    // 0.6 away and gives two. The prefix case compares only the three characters of the shorter
    // text, "ABC" against "abc".
    struct Case {
        const char* what;
        std::vector<MergerRow> rows;
        RecordMergerSettings settings;
        const char* rowsMade;
    } cases[] = {
        {"prefix with case ignored: ABC and abcd",
         {{"r1", "ABC", "", 1}, {"r2", "abcd", "", 2}},
         MergerOnKey(0, kMergerMatchTextPrefix, 1),
         "r1,"},
        {"whole texts with case compared: ABC and abcd",
         {{"r1", "ABC", "", 1}, {"r2", "abcd", "", 2}},
         MergerOnKey(0, kMergerMatchWholeText, 0),
         "r1,r2,"},
        {"whole texts with case ignored: ABC and abc",
         {{"r1", "ABC", "", 1}, {"r2", "abc", "", 2}},
         MergerOnKey(0, kMergerMatchWholeText, 1),
         "r1,"},
        {"range 0.5: 10.0 and 10.4",
         {{"r1", "", "", 10.0}, {"r2", "", "", 10.4}},
         MergerOnKey(2, kMergerMatchNumberWithinRange, 1, 0.5),
         "r1,"},
        {"range 0.5: 10.0 and 10.6",
         {{"r1", "", "", 10.0}, {"r2", "", "", 10.6}},
         MergerOnKey(2, kMergerMatchNumberWithinRange, 1, 0.5),
         "r1,r2,"},
        {"an empty range matches exactly",
         {{"r1", "", "", 10.0}, {"r2", "", "", 11.0}, {"r3", "", "", 10.0}},
         MergerOnKey(2, kMergerMatchNumberWithinRange, 1, UNDEFINED_VALUE),
         "r1,r2,"},
        {"the object name as key; blank names never match",
         {{"A", "", "", 1}, {" ", "", "", 2}, {"a", "", "", 3}, {" ", "", "", 4}},
         MergerOnKey(-1, kMergerMatchWholeText, 1),
         "A, , ,"},
    };
    for (const Case& c : cases) {
        // Source, target and core are made anew for each case, so no rows, tree entries or
        // averaging counts carry over.
        MergerTableSource source(c.rows);
        MergerTableTarget target;
        RecordMergerCore core;
        ASSERT_EQ(core.Run(&source, &target, c.settings), 1) << c.what;
        EXPECT_EQ(MergerNames(target), c.rowsMade) << c.what;
    }
}

TEST(RecordMergerCore, LaterKeysAreAlternativesAndEnterNothingInEarlierTrees)
{
    // Record 2 matches record 1 by key 2 only; its key-1 value "b" is not entered, so
    // record 3 with key 1 "b" matches nothing and is appended.
    MergerTableSource source({{"r1", "a", "x", 1}, {"r2", "b", "x", 2}, {"r3", "b", "y", 4}});
    MergerTableTarget target;
    RecordMergerSettings settings = MergerOnKey(0, kMergerMatchWholeText);
    settings.keys[1].index = 1;
    settings.keys[1].match = kMergerMatchWholeText;
    RecordMergerCore core;
    core.Run(&source, &target, settings);
    EXPECT_EQ(MergerNames(target), "r1,r3,");
    // The merged row shows the matched key; the appended row keeps an empty key column.
    EXPECT_EQ(target.GetText(0, 0), "x");
    EXPECT_EQ(target.GetText(1, 0), "");
    // Row 0 averages records 1 and 2, (1 + 2) / 2; the 4 of record 3 stands alone in row 1.
    EXPECT_DOUBLE_EQ(target.GetValue(0, 1), 1.5);
    EXPECT_DOUBLE_EQ(target.GetValue(1, 1), 4);
}

TEST(RecordMergerCore, RepeatedValuesAreCombinedByTheChosenRules)
{
    // The third key differs only in case and still matches, because MergerOnKey ignores case by
    // default. All three records therefore share one row.
    const std::vector<MergerRow> rows = {{"r1", "k", "first", 1}, {"r2", "k", "", 2}, {"r3", "K", "last", 6}};
    struct Case {
        int multNumHit;
        int multTextHit;
        double number;
        const char* text;
    } cases[] = {{1, 1, 3, "first"}, {3, 2, 6, "last"}, {2, 1, 1, "first"}};
    for (const Case& c : cases) {
        MergerTableSource source(rows);
        MergerTableTarget target;
        RecordMergerSettings settings = MergerOnKey(0, kMergerMatchWholeText);
        // The order sets the columns: variable 2 goes to column 1 and variable 1 to column 2,
        // which the checks below read.
        settings.copyVariables = {2, 1};
        settings.multNumHit = c.multNumHit;
        settings.multTextHit = c.multTextHit;
        RecordMergerCore core;
        core.Run(&source, &target, settings);
        ASSERT_EQ(target.names.size(), 1u) << c.multNumHit;
        EXPECT_DOUBLE_EQ(target.GetValue(0, 1), c.number) << c.multNumHit;
        EXPECT_EQ(target.GetText(0, 2), c.text) << c.multTextHit;
        // The last record merged gives the key text.
        EXPECT_EQ(target.GetText(0, 0), "K");
    }
}

TEST(RecordMergerCore, UnmatchedRecordsAreDroppedOnlyWithSeveralSources)
{
    const std::vector<MergerRow> rows = {{"r1", "a", "", 1}, {"r2", "b", "", 2}, {"r3", "a", "", 3}};
    for (int sources : {1, 2}) {
        MergerTableSource source(rows);
        MergerTableTarget target;
        RecordMergerSettings settings = MergerOnKey(0, kMergerMatchWholeText);
        // Any action but 1 drops unmatched records, yet only with more than one source. Record 1
        // survives in both runs because row 0 is appended without a lookup, and record 3 merges
        // into it.
        settings.noMatchAction = 2;
        settings.numberOfSources = sources;
        RecordMergerCore core;
        core.Run(&source, &target, settings);
        EXPECT_EQ(MergerNames(target), sources == 1 ? "r1,r2," : "r1,") << sources;
    }
    // A negative range counts by its size, while an undefined one becomes 0 and so compares
    // exactly.
    EXPECT_EQ(RecordMergerCore::ToleranceOfRange(-0.5), 0.5);
    EXPECT_EQ(RecordMergerCore::ToleranceOfRange(UNDEFINED_VALUE), 0);
}

TEST(RecordMergerCore, DestinationPointsAreSortedWithRepeatedValuesOnce)
{
    const double u = UNDEFINED_VALUE;
    // Rows count within each guide, undefined entries included. The 3 occurs in rows 0 and 3 of
    // the first guide and keeps row 0; the 2 comes from row 0 of the second guide.
    const RecordMergerDestinations made = CreateXVectorAndObjectAndObjectNamePointers({{3, 1, u, 3}, {2, 1}});
    EXPECT_EQ(made.points, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(made.rows, (std::vector<int32_t>{1, 0, 0}));
}

TEST(RecordMergerCore, PairsAreInterpolatedOrRefusedWithTheirAlerts)
{
    const double u = UNDEFINED_VALUE;
    // Sorted by X, the control points are (0, 0), (1, 10) and (2, 20), the line y = 10x. The
    // undefined X ends the list, so the 99 paired with it takes no part.
    const std::vector<double> x = {2, 0, 1, u};
    const std::vector<double> y = {20, 0, 10, 99};
    // Linear, extended along the end segments, each side told once.
    RecordMergerInterpolated linear = InterpolateOnePair(&x, &y, {-1, -2, 0.5, 3}, 0);
    // Values keep the order of the destinations given, sorted or not. Both -1 and -2 lie below the
    // region, yet they raise one alert between them.
    ASSERT_EQ(linear.values.size(), 4u);
    EXPECT_DOUBLE_EQ(linear.values[0], -10);
    EXPECT_DOUBLE_EQ(linear.values[2], 5);
    EXPECT_DOUBLE_EQ(linear.values[3], 30);
    ASSERT_EQ(linear.alerts.size(), 2u);
    EXPECT_EQ(linear.alerts[0].first, "Some data values are below the control region");
    EXPECT_EQ(linear.alerts[1].first, "Some data values are above the control region");

    // A spline through a straight line is that line.
    const std::vector<double> sx = {0, 1, 2, 3, 4};
    // These points lie on y = 2x + 1, so 1.5 gives 4 and 2.25 gives 5.5. A straight line has no
    // curvature at its ends, which is what a natural spline requires.
    const std::vector<double> sy = {1, 3, 5, 7, 9};
    RecordMergerInterpolated spline = InterpolateOnePair(&sx, &sy, {1.5, 2.25}, 1);
    ASSERT_EQ(spline.values.size(), 2u);
    EXPECT_NEAR(spline.values[0], 4, 1e-12);
    EXPECT_NEAR(spline.values[1], 5.5, 1e-12);
    EXPECT_TRUE(spline.alerts.empty());

    // Too few control points for each kind.
    const std::vector<double> two = {0, 1};
    RecordMergerInterpolated refused = InterpolateOnePair(&two, &two, {0.5}, 1);
    EXPECT_TRUE(refused.values.empty());
    ASSERT_EQ(refused.alerts.size(), 1u);
    EXPECT_EQ(refused.alerts[0].first, "Too few control points present.");
    // The same two points that are too few for a spline are enough for a line.
    EXPECT_EQ(InterpolateOnePair(&two, &two, {0.5}, 0).values, (std::vector<double>{0.5}));
    // A pair whose Y the view lacks makes nothing.
    RecordMergerInterpolated missing = InterpolateOnePair(&x, nullptr, {0.5}, 0);
    EXPECT_TRUE(missing.values.empty());
    EXPECT_TRUE(missing.alerts.empty());
}
