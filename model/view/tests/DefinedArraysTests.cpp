#include "model/view/DefinedDataArrays.h"

#include "app/application/ApplicationFilters.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "model/filter/FilterCriteria.h"
#include "model/view/DataView.h"
#include "model/view/tests/ViewFixtures.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/stats/SampleSummaries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>
#include "tests/support/Undefined.h"

using namespace viewtest;

namespace {


// Two worksheets as one view of eight rows (A holds rows 0-3, B rows 4-7) with the
// numbers X, Y, Z below; row 3 is inactive and row 4 lies outside the zoom.
//   row:  0    1    2    3    4    5    6    7
//   X:    1    2    3    4    5    U    7    0
//   Y:   10    U   30   40   50    U   70    U
//   Z:  100  200    U  400  500  600  700    U
struct TwoSheetView {
    BXVirtualDataBase view;
    BXDataSheet* a = MakeSheet("A", {{"X", 1}, {"Y", 1}, {"Z", 1}}, 4);
    BXDataSheet* b = MakeSheet("B", {{"X", 1}, {"Y", 1}, {"Z", 1}}, 4);
    TwoSheetView()
    {
        const double x[8] = {1, 2, 3, 4, 5, U, 7, 0};
        const double y[8] = {10, U, 30, 40, 50, U, 70, U};
        const double z[8] = {100, 200, U, 400, 500, 600, 700, U};
        for (long r = 0; r < 8; ++r) {
            BXDataSheet* s = r < 4 ? a : b;
            s->SetValue(r % 4, "X", x[r]);
            s->SetValue(r % 4, "Y", y[r]);
            s->SetValue(r % 4, "Z", z[r]);
        }
        MakeAWindowsView(view, {a, b});
        ClearActiveFlag(view.GetObject(3));
        ClearBelongsToZoomedSubsetBitOn(view.GetObject(4));
    }
};

std::vector<int> Rows(DefinedDataArrays* set)
{
    std::vector<int> rows;
    for (long j = 0; set && j < set->GetNumberOfDefinedObjects(); ++j) rows.push_back(set->GetDefinedArrayIndex()[j]);
    return rows;
}

// What a walk over the first n records reads, into flags (rows past them keep theirs), and
// the sum of their row-state terms.
uint64_t FlagsOfTheRecords(const ObjectParameters* records, int n, std::vector<uint16_t>* flags)
{
    uint64_t sum = 0;
    for (int j = 0; j < n; ++j) {
        (*flags)[static_cast<size_t>(j)] = GetObjectFlags(&records[j]);
        sum += RowStateTermOfArrayBuilds((*flags)[static_cast<size_t>(j)], static_cast<uint64_t>(j));
    }
    return sum;
}

// A compaction's kept rows and the row state it reported, as one text.
std::string TheCompactionsRowsAndState(DefinedDataArrays* set, uint64_t compacted, int filteredOut, int outsideZoom)
{
    std::string seen;
    for (int row : Rows(set)) seen += std::to_string(row) + " ";
    return seen + "| " + std::to_string(compacted) + " " + std::to_string(filteredOut) + " " +
           std::to_string(outsideZoom) + " |";
}

std::vector<double> Values(DefinedDataArrays* set, int variable)
{
    std::vector<double> values;
    for (long j = 0; set && j < set->GetNumberOfDefinedObjects(); ++j)
        values.push_back(set->GetDefinedDFPArrays()[variable][j]);
    return values;
}

// A set without objects filled from columns of values.
std::unique_ptr<DefinedDataArrays> Plain(std::vector<std::vector<double>> columns, int withObjects = 0)
{
    int instruction = withObjects;
    auto set = std::make_unique<DefinedDataArrays>(static_cast<long>(columns.size()),
                                                   static_cast<long>(columns[0].size()), &instruction);
    EXPECT_EQ(instruction, 1);
    for (size_t v = 0; v < columns.size(); ++v) {
        set->GetDefinedVariableNameIndicesInVirt()[v] = static_cast<int32_t>(v);
        for (size_t j = 0; j < columns[v].size(); ++j) set->GetDefinedDFPArrays()[v][j] = columns[v][j];
    }
    return set;
}

} // namespace

TEST(DefinedArrayBuilds, ModesOverTwoWorksheets)
{
    TwoSheetView f;
    std::vector<double> allX = {1, 2, 3, 4, 5, U, 7, 0};
    std::vector<double> standardised = allX;
    ASSERT_EQ(StandardizeVector(standardised.data(), 8), 1);
    struct Case {
        int mode;
        std::vector<int32_t> variables;
        long label;
        std::vector<int> rows;
        std::vector<double> first;   // values of the first variable, when checked
    };
    const std::vector<Case> cases = {
        {-1, {0, 1, 2}, -1, {0, 1, 2, 3, 4, 5, 6, 7}, allX},
        {0, {0, 1, 2}, -1, {0, 1, 2, 5, 6, 7}, {}},
        {1, {0, 1, 2}, -1, {0, 6}, {1, 7}},
        {100, {0, 1, 2}, -1, {0, 1, 5, 6}, {}},
        {110, {0, 1, 2}, -1, {0, 1, 6}, {}},
        {120, {0, 1, 2}, -1, {0, 1, 2, 5, 6, 7}, {}},
        {236, {0, 1, 2}, -1, {0, 1, 2, 6}, {}},
        {227, {0, 2}, 2, {0, 1, 5, 6}, {1, 2, U, 7}},
        {227, {0, 1, 2}, -1, {0, 1, 2, 5, 6, 7}, {}},
        {230, {0}, -1, {0, 1, 2, 5, 6, 7},
         {standardised[0], standardised[1], standardised[2], U, standardised[6], standardised[7]}},
        {237, {1}, -1, {0, 1, 2, 5, 6, 7}, {10, 0, 30, 0, 70, 0}},
        {238, {0}, -1, {0, 1, 2, 5, 6, 7}, {1, 2, 3, U, 7, U}},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> chosen = c.variables;
        std::unique_ptr<DefinedDataArrays> set(
            f.view.BuildDefinedDFPArrays(nullptr, c.label, chosen.data(), static_cast<long>(chosen.size()), c.mode, 1, -1));
        ASSERT_TRUE(set) << c.mode;
        EXPECT_EQ(Rows(set.get()), c.rows) << c.mode;
        if (!c.first.empty()) {
            std::vector<double> got = Values(set.get(), 0);
            ASSERT_EQ(got.size(), c.first.size()) << c.mode;
            for (size_t j = 0; j < got.size(); ++j) EXPECT_DOUBLE_EQ(got[j], c.first[j]) << c.mode << " row " << j;
        }
        EXPECT_EQ(set->GetTheObjectList()[0], f.view.GetObject(c.rows[0])) << c.mode;
    }
    // Mode 221 reads the variables after the first as 0 or 1 and keeps complete rows.
    int32_t xy[2] = {0, 1};
    std::unique_ptr<DefinedDataArrays> dichotomous(f.view.BuildDefinedDFPArrays(nullptr, -1, xy, 2, 221, 1, -1));
    ASSERT_TRUE(dichotomous);
    EXPECT_EQ(Rows(dichotomous.get()), (std::vector<int>{0, 2, 6}));
    EXPECT_EQ(Values(dichotomous.get(), 0), (std::vector<double>{1, 3, 7}));
    EXPECT_EQ(Values(dichotomous.get(), 1), (std::vector<double>{1, 1, 1}));
    // Per-object flags drop rows too; a position past the list fails the build.
    int32_t xyz[3] = {0, 1, 2};
    unsigned char flags[8] = {0, 1, 1, 1, 1, 1, 1, 1};
    std::unique_ptr<DefinedDataArrays> flagged(f.view.BuildDefinedDFPArrays(flags, -1, xyz, 3, 1, 1, -1));
    EXPECT_EQ(Rows(flagged.get()), std::vector<int>{6});
    int32_t past[1] = {3};
    EXPECT_EQ(f.view.BuildDefinedDFPArrays(nullptr, -1, past, 1, 0, 1, -1), nullptr);
    EXPECT_EQ(f.view.BuildDefinedDFPArrays(nullptr, -1, nullptr, 1, 0, 1, -1), nullptr);
}

TEST(DefinedArrayBuilds, ModesThatRequireEveryChosenVariableDefined)
{
    TwoSheetView f;
    // A variable that is undefined everywhere: 227 without flags or label fails.
    f.a->InsertNewVariableColumn("W", 3, kBXSubNumbers);
    f.view.BuildTheVariableList();
    int32_t xw[2] = {0, 3};
    EXPECT_EQ(f.view.BuildDefinedDFPArrays(nullptr, -1, xw, 2, 227, 1, -1), nullptr);
    // No object survives mode 1 with W chosen.
    EXPECT_EQ(f.view.BuildDefinedDFPArrays(nullptr, -1, xw, 2, 1, 1, -1), nullptr);
}

TEST(DefinedArrayBuilds, FilterSwitchOffClearsTheFilteredOutBits)
{
    TwoSheetView f;
    SetFilteredOutBitOn(f.view.GetObject(1));
    f.view.SetVirtualDatabaseFilterState(0, nullptr);
    int32_t x[1] = {0};
    std::unique_ptr<DefinedDataArrays> set(f.view.BuildDefinedDFPArrays(nullptr, -1, x, 1, 1, 1, -1));
    EXPECT_EQ(Rows(set.get()), (std::vector<int>{0, 1, 2, 6, 7}));
    EXPECT_EQ(IsFilteredOutBitOn(f.view.GetObject(1)), 0);
}

// A build's fills walk the rows' records once to mark them: whatever the build, every row
// ends marked used in a diagram and the marks of a switched-off filter cleared, and a fill
// made after the build marks the rows again.
TEST(DefinedArrayBuilds, EveryBuildMarksEveryRowAndAFillAfterItMarksAgain)
{
    int32_t xyz[3] = {0, 1, 2};
    struct Case {
        const char* what;
        std::function<DefinedDataArrays*(BXVirtualDataBase&)> build;
    };
    const Case cases[] = {
        {"kept kind", [&](BXVirtualDataBase& v) { return v.BuildDefinedDFPArrays(nullptr, -1, xyz, 3, 1, 1, -1); }},
        {"transforming", [&](BXVirtualDataBase& v) { return v.BuildDefinedDFPArrays(nullptr, -1, xyz, 3, 230, 1, -1); }},
        {"split", [&](BXVirtualDataBase& v) { return v.BuildDefinedDFPArraysSplitByVariable(xyz, 2, 1, -1); }},
    };
    auto unmark = [](ObjectParameters* r) { ClearObjectBits(r, kObjectUsedInDiagramBit); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoSheetView f;
        f.view.SetVirtualDatabaseFilterState(0, nullptr);
        unmark(f.view.GetObject(1));
        unmark(f.view.GetObject(6));
        SetFilteredOutBitOn(f.view.GetObject(2));
        std::unique_ptr<DefinedDataArrays> set(c.build(f.view));
        ASSERT_TRUE(set);
        for (long r = 0; r < 8; ++r) EXPECT_EQ(IsUsedInDiagramBitOn(f.view.GetObject(r)), 1) << r;
        EXPECT_EQ(IsFilteredOutBitOn(f.view.GetObject(2)), 0);
        unmark(f.view.GetObject(5));
        std::vector<double> y(8);
        ASSERT_EQ(f.view.FillInDFPVector(y.data(), 1, 0), 1);
        EXPECT_EQ(IsUsedInDiagramBitOn(f.view.GetObject(5)), 1);
    }
}

TEST(DefinedArrayBuilds, BuildsRunTheNamedFilterList)
{
    TwoSheetView f;
    ASSERT_TRUE(TheGlobalApplicationClass);
    const char* name = "Defined arrays X above 2";
    ASSERT_EQ(TheApplicationFilters()->CreateNewFilterCriteriumList(name), 1);
    auto* criterion = new FilterCriterium();
    criterion->DefineCriteriumAsVariable("X", 1);
    criterion->SetDFPValue(2);
    criterion->SetFilterAction(3);
    criterion->SetFilterActive(1);
    ASSERT_EQ(TheApplicationFilters()->InsertNewFilterCriteriumInListr(
                  criterion, TheApplicationFilters()->GetIndexOfFilterCriteriumnList(name)),
              1);
    f.view.SetVirtualDatabaseFilterState(1, name);
    int32_t x[1] = {0};
    std::unique_ptr<DefinedDataArrays> filtered(f.view.BuildDefinedDFPArrays(nullptr, -1, x, 1, 0, 1, -1));
    EXPECT_EQ(Rows(filtered.get()), (std::vector<int>{2, 6}));
    long count = 0;
    char** texts = f.view.CreateListOfAllTheActiveFilterCriteria(&count);
    EXPECT_GT(count, 0);
    for (long i = 0; i < count; ++i) delete[] texts[i];
    delete[] texts;
    f.view.SetVirtualDatabaseFilterState(0, name);
    EXPECT_EQ(f.view.CreateListOfAllTheActiveFilterCriteria(&count), nullptr);
    std::unique_ptr<DefinedDataArrays> all(f.view.BuildDefinedDFPArrays(nullptr, -1, x, 1, 0, 1, -1));
    EXPECT_EQ(Rows(all.get()), (std::vector<int>{0, 1, 2, 5, 6, 7}));
}

TEST(DefinedArrayBuilds, TransformationExamples)
{
    // Mode 223: carry forward; mode 225: row percentages; mode 229: clipping.
    BXVirtualDataBase view;
    BXDataSheet* s = MakeSheet("S", {{"A", 1}, {"B", 1}, {"C", 1}}, 4);
    const double a[4] = {1, 2, 3, 4}, b[4] = {U, 5, U, 7}, c[4] = {10, 10.5, 1, 2};
    for (long r = 0; r < 4; ++r) {
        s->SetValue(r, "A", a[r]);
        s->SetValue(r, "B", b[r]);
        s->SetValue(r, "C", c[r]);
    }
    MakeAWindowsView(view, {s});
    int32_t ab[2] = {0, 1};
    std::unique_ptr<DefinedDataArrays> carried(view.BuildDefinedDFPArrays(nullptr, -1, ab, 2, 223, 1, -1));
    ASSERT_TRUE(carried);
    EXPECT_EQ(Values(carried.get(), 1), (std::vector<double>{5, 5, 5, 7}));

    s->SetValue(0L, "A", 20.0);
    s->SetValue(0L, "B", 30.0);
    s->SetValue(0L, "C", 50.0);
    int32_t abc[3] = {0, 1, 2};
    std::unique_ptr<DefinedDataArrays> percent(view.BuildDefinedDFPArrays(nullptr, -1, abc, 3, 225, 1, -1));
    ASSERT_TRUE(percent);
    EXPECT_DOUBLE_EQ(percent->GetDefinedDFPArrays()[0][0], 20);
    EXPECT_DOUBLE_EQ(percent->GetDefinedDFPArrays()[1][0], 30);
    EXPECT_DOUBLE_EQ(percent->GetDefinedDFPArrays()[2][0], 50);
    s->SetValue(1L, "A", -1.0);   // a complete row with a negative value: nothing changes
    std::unique_ptr<DefinedDataArrays> unchanged(view.BuildDefinedDFPArrays(nullptr, -1, abc, 3, 225, 1, -1));
    EXPECT_DOUBLE_EQ(unchanged->GetDefinedDFPArrays()[0][0], 20);

    // Clipping x (variable C chosen first) to 0 .. 10: 10 stays, 10.5 goes.
    for (long r = 0; r < 4; ++r) {
        s->SetValue(r, "A", 1.0);
        s->SetValue(r, "B", 1.0);
    }
    s->SetValue(0L, "C", 10.0);
    double* clip = view.GetPointerToRangeClippingVector();
    const double range[6] = {0, 10, U, U, U, U};
    std::memcpy(clip, range, sizeof range);
    int32_t cab[3] = {2, 0, 1};
    std::unique_ptr<DefinedDataArrays> clipped(view.BuildDefinedDFPArrays(nullptr, -1, cab, 3, 229, 1, -1));
    ASSERT_TRUE(clipped);
    EXPECT_EQ(Rows(clipped.get()), (std::vector<int>{0, 2, 3}));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(clip[i], U);
}

TEST(DefinedArrayBuilds, NonFiniteValuesAreUndefined)
{
    TwoSheetView f;
    f.b->SetValue(2L, "X", std::numeric_limits<double>::quiet_NaN());   // row 6
    f.b->SetValue(3L, "Y", std::numeric_limits<double>::infinity());    // row 7
    int32_t xy[2] = {0, 1};
    std::unique_ptr<DefinedDataArrays> set(f.view.BuildDefinedDFPArrays(nullptr, -1, xy, 2, 1, 1, -1));
    ASSERT_TRUE(set);
    EXPECT_EQ(Rows(set.get()), (std::vector<int>{0, 2}));
    double *min = nullptr, *max = nullptr;
    ASSERT_EQ(set->GetActualMinMaxValues(&min, &max), 1);
    EXPECT_EQ(max[0], 3);
    EXPECT_EQ(max[1], 30);
}

// One object's label text, which a legend naming its groups by the label variable reads,
// is the text the build writes for the point, in every number format the Labels dialog sets.
TEST(DefinedArrayBuilds, OneObjectsLabelTextIsTheBuildsText)
{
    TwoSheetView f;
    int32_t x[1] = {0};
    const struct {
        BXNumericFormat format;
        int decimals;
    } formats[] = {{0, 2}, {0, 0}, {0, 5}, {1, 3}};
    for (const auto& c : formats) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << ", " << c.decimals << " decimals");
        f.view.SetTheNumericFormatForDFPVariablesInStrings(c.format, c.decimals);
        std::unique_ptr<DefinedDataArrays> set(f.view.BuildDefinedDFPArrays(nullptr, -1, x, 1, 1, 1, 2));
        ASSERT_TRUE(set);
        for (long row = 0; row < 8; ++row) {
            char text[64] = "junk";
            ASSERT_EQ(f.view.GetLabelTextOfObject(row, 2, text, sizeof text), 1) << row;
            ASSERT_NE(f.view.GetPointerToCachedTextValueOfDFPVariable(row), nullptr);
            EXPECT_STREQ(text, f.view.GetPointerToCachedTextValueOfDFPVariable(row)) << row;
        }
    }
    char text[8] = "junk";
    EXPECT_EQ(f.view.GetLabelTextOfObject(8, 2, text, sizeof text), 0);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(f.view.GetLabelTextOfObject(0, 9, text, sizeof text), 0);
    f.view.SetTheNumericFormatForDFPVariablesInStrings(0, 9);
    EXPECT_EQ(f.view.GetLabelTextOfObject(0, 2, text, sizeof text), 0) << "100.000000000 does not fit 8 bytes";
}

TEST(DefinedArrayBuilds, LabelTextsOutliveTheNextBuild)
{
    TwoSheetView f;
    int32_t x[1] = {0};
    std::unique_ptr<DefinedDataArrays> first(f.view.BuildDefinedDFPArrays(nullptr, -1, x, 1, 1, 1, 2));
    ASSERT_TRUE(first);
    std::string expected = first->GetDefinedObjectNames()[0];
    EXPECT_STREQ(f.view.GetPointerToCachedTextValueOfDFPVariable(0), expected.c_str());
    EXPECT_EQ(f.view.GetPointerToNameInsteadOfObjectName(99), nullptr);
    // The second build replaces the view's label-text list; the first set keeps its copies.
    std::unique_ptr<DefinedDataArrays> second(f.view.BuildDefinedDFPArrays(nullptr, -1, x, 1, 1, 1, 1));
    ASSERT_TRUE(second);
    EXPECT_EQ(std::string(first->GetDefinedObjectNames()[0]), expected);
    EXPECT_NE(expected.find("100"), std::string::npos);
    EXPECT_EQ(std::string(second->GetDefinedObjectNames()[0]).find("10"), 0u);
}

TEST(DefinedArrayBuilds, SplitByOneAndTwoGroupingVariables)
{
    BXVirtualDataBase view;
    BXDataSheet* s = MakeSheet("S", {{"V", 1}, {"G", 15}, {"H", 15}}, 4);
    const char* g[4] = {"p", "q", "p", ""};
    const char* h[4] = {"u", "u", "w", "w"};
    for (int r = 0; r < 4; ++r) {
        s->SetValue(r, "G", g[r]);
        s->SetValue(r, "H", h[r]);
    }
    MakeAWindowsView(view, {s});
    int32_t v[1] = {0};
    std::unique_ptr<DefinedDataArrays> split(view.BuildDefinedDFPArraysSplitByVariable(v, 1, 1, -1));
    ASSERT_TRUE(split);
    ASSERT_EQ(split->GetNumberOfDefinedVariables(), 2);
    EXPECT_EQ(Values(split.get(), 0), (std::vector<double>{0, U, 2, U}));
    EXPECT_EQ(Values(split.get(), 1), (std::vector<double>{U, 1, U, U}));
    EXPECT_STREQ(split->GetPointerToCatNameList()[1], "q");

    std::unique_ptr<DefinedDataArrays> two(view.BuildDefinedDFPArraysSplitByVariables(0, 1, 2, -1));
    ASSERT_TRUE(two);
    ASSERT_EQ(two->GetNumberOfDefinedVariables(), 4);   // (p, q) x (u, w)
    EXPECT_STREQ(two->GetPseudoVariableNames()[1], "q");
    EXPECT_STREQ(two->GetPointerToCatNameList()[1], "w");
    EXPECT_EQ(Values(two.get(), 0), (std::vector<double>{0, U, U, U}));   // p, u
    EXPECT_EQ(Values(two.get(), 1), (std::vector<double>{U, U, 2, U}));   // p, w
    EXPECT_EQ(Values(two.get(), 2), (std::vector<double>{U, 1, U, U}));   // q, u
}

// The packed split by two groupings holds each cell's values in row order, padded to the
// fullest cell, with the same groups, categories and statistics as the split over every
// row, and counts the rows it packed. Row 3's missing value keeps its place in its cell;
// row 5 has no second group.
//   row:  0   1   2   3   4   5   6
//   V:    5   1   7   U   2   4   3
//   G:    p   q   p   p   p   q   p
//   H:    u   u   w   u   u   ""  u
TEST(DefinedArrayBuilds, APackedSplitByTwoGroupingsHoldsEachCellsValuesInRowOrder)
{
    BXVirtualDataBase view;
    BXDataSheet* s = MakeSheet("S", {{"V", 1}, {"G", 15}, {"H", 15}}, 7);
    const double v[7] = {5, 1, 7, U, 2, 4, 3};
    const char* g[7] = {"p", "q", "p", "p", "p", "q", "p"};
    const char* h[7] = {"u", "u", "w", "u", "u", "", "u"};
    for (int r = 0; r < 7; ++r) {
        s->SetValue(r, "V", v[r]);
        s->SetValue(r, "G", g[r]);
        s->SetValue(r, "H", h[r]);
    }
    MakeAWindowsView(view, {s});
    std::unique_ptr<DefinedDataArrays> split(view.BuildDefinedDFPArraysSplitByVariables(0, 1, 2, -1));
    std::unique_ptr<DefinedDataArrays> packed(view.BuildDefinedDFPArraysSplitByVariables(0, 1, 2, -1, true));
    ASSERT_TRUE(split && packed);
    ASSERT_EQ(packed->GetNumberOfDefinedVariables(), 4);   // (p, q) x (u, w)
    EXPECT_EQ(packed->GetNumberOfRowsSplit(), split->GetNumberOfDefinedObjects());
    EXPECT_EQ(split->GetNumberOfRowsSplit(), split->GetNumberOfDefinedObjects());
    EXPECT_EQ(packed->GetTheObjectList(), nullptr);
    const std::vector<std::vector<double>> cells = {{5, U, 2, 3}, {7, U, U, U}, {1, U, U, U}, {U, U, U, U}};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Values(packed.get(), k), cells[static_cast<size_t>(k)]) << k;
    for (int i = 0; i < 2; ++i) {
        EXPECT_STREQ(packed->GetPseudoVariableNames()[i], split->GetPseudoVariableNames()[i]);
        EXPECT_STREQ(packed->GetPointerToCatNameList()[i], split->GetPointerToCatNameList()[i]);
    }
    ASSERT_EQ(split->CalculateUnivariateStatisticsAllowUndefinedOrInsufficientVariables(0), 1);
    ASSERT_EQ(packed->CalculateUnivariateStatisticsAllowUndefinedOrInsufficientVariables(0), 1);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(packed->GetMeanValues()[k], split->GetMeanValues()[k]) << k;
        EXPECT_EQ(packed->GetActualMaxValues()[k], split->GetActualMaxValues()[k]) << k;
    }
}

// A split by numbers whose every row is kept and has a category takes the categories from
// the texts' numbers; with a row dropped it finds them among the kept rows. Both give the
// categories in the order of their first kept rows, over one worksheet (its column read in
// place) or two.
//   row:  0    1      2   3   4   5
//   V:    1    2      3   4   5   6
//   G:    2  1.001    2   3   1   2      (two decimals: "2.00" "1.00" "2.00" "3.00" "1.00" "2.00")
TEST(DefinedArrayBuilds, APackedSplitByNumbersWithEveryRowKeptOrOneDropped)
{
    const double v[6] = {1, 2, 3, 4, 5, 6}, g[6] = {2, 1.001, 2, 3, 1, 2};
    struct Case {
        int sheets;
        long dropped;
        std::vector<std::string> names;
        std::vector<int> firsts;
        std::vector<std::vector<double>> packed;
    };
    const Case cases[] = {
        {1, -1, {"2.00", "1.00", "3.00"}, {0, 1, 3}, {{1, 3, 6}, {2, 5, U}, {4, U, U}}},
        {2, -1, {"2.00", "1.00", "3.00"}, {0, 1, 3}, {{1, 3, 6}, {2, 5, U}, {4, U, U}}},
        {1, 2, {"2.00", "1.00", "3.00"}, {0, 1, 3}, {{1, 6}, {2, 5}, {4, U}}},
        {2, 0, {"1.00", "2.00", "3.00"}, {1, 2, 3}, {{2, 5}, {3, 6}, {4, U}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sheets << " sheets, row dropped " << c.dropped);
        BXVirtualDataBase view;
        std::vector<BXDataSheet*> sheets;
        const int each = 6 / c.sheets;
        for (int k = 0; k < c.sheets; ++k) {
            sheets.push_back(MakeSheet(k ? "B" : "A", {{"V", 1}, {"G", 1}}, each));
            sheets.back()->GetVariableDescription(1L)->SetNumericFormat(0, 2);
        }
        for (int r = 0; r < 6; ++r) {
            sheets[static_cast<size_t>(r / each)]->SetValue(r % each, "V", v[r]);
            sheets[static_cast<size_t>(r / each)]->SetValue(r % each, "G", g[r]);
        }
        MakeAWindowsView(view, sheets);
        if (c.dropped >= 0) ClearActiveFlag(view.GetObject(c.dropped));
        int32_t response[1] = {0};
        std::unique_ptr<DefinedDataArrays> packed(view.BuildDefinedDFPArraysSplitByVariablePacked(response, 1, 1, -1));
        ASSERT_TRUE(packed);
        ASSERT_EQ(packed->GetNumberOfDefinedVariables(), 3);
        for (int k = 0; k < 3; ++k) {
            EXPECT_STREQ(packed->GetPointerToCatNameList()[k], c.names[static_cast<size_t>(k)].c_str()) << k;
            EXPECT_EQ(packed->GetPointerToFirstOccurenceList()[k], c.firsts[static_cast<size_t>(k)]) << k;
            EXPECT_EQ(Values(packed.get(), k), c.packed[static_cast<size_t>(k)]) << k;
        }
    }
}

// The packed split the analyser's grouped methods read: each category's values in row
// order, padded to the largest category. The rows span two sheets; row 3 is inactive and
// row 4's group is undefined. G's numbers 1, 1.001, 1.002 and 1.004 all read "1.00" at two
// decimals, so they are one category as their texts are; T's texts that read as the same
// number ("1", "1.0", "01") stay apart.
//   row:  0    1      2     3      4   5    6      7    8      9
//   V:    1    U      3     4      5   6    7      U    9     10
//   G:    2  1.001    2   1.002    U   3    2      1  1.004    3
//   T:   "1" "1.0"  "01"  "1"     ""  "b" "1.0"  "1"  "01"   "b"
TEST(DefinedArrayBuilds, APackedSplitHoldsEachCategorysValuesInRowOrder)
{
    BXVirtualDataBase view;
    BXDataSheet* a = MakeSheet("A", {{"V", 1}, {"G", 1}, {"T", 15}}, 5);
    BXDataSheet* b = MakeSheet("B", {{"V", 1}, {"G", 1}, {"T", 15}}, 5);
    const double v[10] = {1, U, 3, 4, 5, 6, 7, U, 9, 10};
    const double g[10] = {2, 1.001, 2, 1.002, U, 3, 2, 1, 1.004, 3};
    const char* t[10] = {"1", "1.0", "01", "1", "", "b", "1.0", "1", "01", "b"};
    for (int r = 0; r < 10; ++r) {
        BXDataSheet* s = r < 5 ? a : b;
        s->SetValue(r % 5, "V", v[r]);
        s->SetValue(r % 5, "G", g[r]);
        s->SetValue(r % 5, "T", t[r]);
    }
    a->GetVariableDescription(1L)->SetNumericFormat(0, 2);
    b->GetVariableDescription(1L)->SetNumericFormat(0, 2);
    MakeAWindowsView(view, {a, b});
    ClearActiveFlag(view.GetObject(3));
    std::unique_ptr<char[]> two(view.CreateFormattedNumericStringAccordingToVariableSettingUseAll(0, 1, nullptr));
    std::unique_ptr<char[]> one(view.CreateFormattedNumericStringAccordingToVariableSettingUseAll(1, 1, nullptr));
    std::unique_ptr<char[]> three(view.CreateFormattedNumericStringAccordingToVariableSettingUseAll(5, 1, nullptr));
    ASSERT_STREQ(one.get(), std::unique_ptr<char[]>(view.CreateFormattedNumericStringAccordingToVariableSettingUseAll(8, 1, nullptr)).get());

    struct Case {
        long grouping;
        std::vector<std::string> names;
        std::vector<int> firsts;
        std::vector<std::vector<double>> packed;
    };
    const Case cases[] = {
        {1, {two.get(), one.get(), three.get()}, {0, 1, 5}, {{1, 3, 7}, {U, U, 9}, {6, 10, U}}},
        {2, {"1", "1.0", "01", "b"}, {0, 1, 2, 5}, {{1, U}, {U, 7}, {3, 9}, {6, 10}}},
    };
    int32_t response[1] = {0};
    // With the filter switched on (no row filtered out) the categories are read from the
    // kept rows alone; with it off and a row dropped, from every row's record again: the
    // same splits either way.
    for (int filter : {0, 1})
    for (const Case& c : cases) {
        view.SetVirtualDatabaseFilterState(filter, "none");
        ASSERT_EQ(view.IsFilterActive(), filter);
        SCOPED_TRACE(filter ? "filter on" : "filter off");
        std::unique_ptr<DefinedDataArrays> packed(view.BuildDefinedDFPArraysSplitByVariablePacked(response, 1, c.grouping, -1));
        std::unique_ptr<DefinedDataArrays> split(view.BuildDefinedDFPArraysSplitByVariable(response, 1, c.grouping, -1));
        ASSERT_TRUE(packed && split) << c.grouping;
        ASSERT_EQ(packed->GetNumberOfDefinedVariables(), (long)c.names.size()) << c.grouping;
        ASSERT_EQ(split->GetNumberOfDefinedVariables(), (long)c.names.size()) << c.grouping;
        EXPECT_EQ(packed->GetNumberOfDefinedObjects(), (long)c.packed[0].size()) << c.grouping;
        EXPECT_EQ(packed->GetTheObjectList(), nullptr);
        EXPECT_EQ(packed->GetDefinedArrayIndex(), nullptr);
        for (size_t k = 0; k < c.names.size(); ++k) {
            EXPECT_STREQ(packed->GetPointerToCatNameList()[k], c.names[k].c_str()) << c.grouping << " " << k;
            EXPECT_STREQ(split->GetPointerToCatNameList()[k], c.names[k].c_str()) << c.grouping << " " << k;
            EXPECT_EQ(packed->GetPointerToFirstOccurenceList()[k], c.firsts[k]) << c.grouping << " " << k;
            EXPECT_EQ(Values(packed.get(), (int)k), c.packed[k]) << c.grouping << " " << k;
            // The same sample as the split's array over every kept row gives.
            std::vector<double> defined, packedDefined;
            for (double x : Values(split.get(), (int)k))
                if (x != U) defined.push_back(x);
            for (double x : c.packed[k])
                if (x != U) packedDefined.push_back(x);
            EXPECT_EQ(defined, packedDefined) << c.grouping << " " << k;
        }
        EXPECT_EQ(packed->GetActualMaxValues()[2], split->GetActualMaxValues()[2]);
        // The compact split: one array over the kept rows and each row's category, from
        // which every split array is read back, row for row, with the same objects.
        std::unique_ptr<DefinedDataArrays> compact(
            view.BuildDefinedDFPArraysSplitByVariableCompact(response, 1, c.grouping, -1));
        ASSERT_TRUE(compact) << c.grouping;
        ASSERT_EQ(compact->GetNumberOfDefinedVariables(), 1) << c.grouping;
        ASSERT_EQ(compact->GetNumberOfCategories(), (long)c.names.size()) << c.grouping;
        const long n = split->GetNumberOfDefinedObjects();
        ASSERT_EQ(compact->GetNumberOfDefinedObjects(), n) << c.grouping;
        const int32_t* category = compact->GetCategoryOfEachObject();
        ASSERT_NE(category, nullptr);
        const std::vector<double> values = Values(compact.get(), 0);
        for (long j = 0; j < n; ++j) {
            EXPECT_EQ(compact->GetTheObjectList()[j], split->GetTheObjectList()[j]) << c.grouping << " " << j;
            EXPECT_EQ(compact->GetDefinedArrayIndex()[j], split->GetDefinedArrayIndex()[j]) << c.grouping << " " << j;
            for (size_t k = 0; k < c.names.size(); ++k)
                EXPECT_EQ(category[j] == (int32_t)k ? values[(size_t)j] : U, Values(split.get(), (int)k)[(size_t)j])
                    << c.grouping << " " << j << " " << k;
        }
        for (size_t k = 0; k < c.names.size(); ++k) {
            EXPECT_STREQ(compact->GetPointerToCatNameList()[k], c.names[k].c_str()) << c.grouping << " " << k;
            EXPECT_EQ(compact->GetPointerToFirstOccurenceList()[k], c.firsts[k]) << c.grouping << " " << k;
        }
    }
}

// A grouping variable without a text on any kept row leaves the packed split unsplit: its
// rows then keep their names, which a split that is made drops.
TEST(DefinedArrayBuilds, AnUnsplitPackedSplitKeepsTheRowsNames)
{
    BXVirtualDataBase view;
    BXDataSheet* s = MakeSheet("S", {{"V", 1}, {"G", 1}}, 4);
    for (long r = 0; r < 4; ++r) {
        s->SetValue(r, "V", (double)(r + 1));
        s->SetValue(r, "G", r == 2 ? 7.0 : U);
    }
    MakeAWindowsView(view, {s});
    ClearActiveFlag(view.GetObject(2));
    int32_t response[1] = {0};
    std::unique_ptr<DefinedDataArrays> plain(view.BuildDefinedDFPArrays(nullptr, -1, response, 1, 0, 1, -1));
    ASSERT_TRUE(plain);
    ASSERT_EQ(plain->GetNumberOfDefinedObjects(), 3);
    for (int filter : {0, 1}) {
        view.SetVirtualDatabaseFilterState(filter, "none");
        std::unique_ptr<DefinedDataArrays> packed(view.BuildDefinedDFPArraysSplitByVariablePacked(response, 1, 1, -1));
        ASSERT_TRUE(packed) << filter;
        EXPECT_EQ(packed->GetNumberOfCategories(), 0) << filter;
        ASSERT_EQ(packed->GetNumberOfDefinedObjects(), 3) << filter;
        ASSERT_NE(packed->GetDefinedObjectNames(), nullptr) << filter;
        for (long r = 0; r < 3; ++r) {
            ASSERT_NE(packed->GetDefinedObjectNames()[r], nullptr) << filter << " " << r;
            EXPECT_STREQ(packed->GetDefinedObjectNames()[r], plain->GetDefinedObjectNames()[r]) << filter << " " << r;
        }
        EXPECT_EQ(Values(packed.get(), 0), (std::vector<double>{1, 2, 4})) << filter;
    }
}

TEST(DefinedDataArrays, SixSplitArraysInTheirOrder)
{
    auto set = Plain({{1, 2, 3, 4, 5, 6}, {10, 20, 30, 40, 50, 60}}, 1);
    ASSERT_EQ(set->BuildArrayIndexList(), 1);
    char p[] = "p", q[] = "q", r[] = "r";
    char* names[3] = {p, q, r};
    int32_t firsts[3] = {0, 1, 2}, indices[6] = {0, 1, 2, 3, 4, 5}, ids[6] = {0, 1, 2, 0, 1, 2};
    set->SplitTheDFPArraysAndCopyTheCategoryNameList(names, firsts, 3, indices, ids, 6);
    ASSERT_EQ(set->GetNumberOfDefinedVariables(), 6);
    const std::vector<std::vector<double>> expected = {{1, U, U, 4, U, U},     {U, 2, U, U, 5, U},
                                                       {U, U, 3, U, U, 6},     {10, U, U, 40, U, U},
                                                       {U, 20, U, U, 50, U},   {U, U, 30, U, U, 60}};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Values(set.get(), k), expected[k]) << k;
    EXPECT_EQ(set->GetDefinedVariableNameIndicesInVirt()[4], 1);
}

// Many rows in many categories: the dense split (every category an array over every row)
// and the packed one (every category as long as the largest) would need gigabytes; both
// refuse before they allocate and leave the set as it was.
TEST(DefinedDataArrays, SplitsTooLargeToMakeAreRefused)
{
    const long n = 20000;
    std::vector<double> values(static_cast<size_t>(n));
    for (long j = 0; j < n; ++j) values[static_cast<size_t>(j)] = static_cast<double>(j);
    char name[] = "c";
    std::vector<char*> names(static_cast<size_t>(n), name);
    std::vector<int32_t> firsts(static_cast<size_t>(n)), indices(static_cast<size_t>(n)), own(static_cast<size_t>(n)),
        mostInOne(static_cast<size_t>(n), 0);
    for (long j = 0; j < n; ++j) firsts[j] = indices[j] = own[j] = static_cast<int32_t>(j);
    mostInOne[0] = static_cast<int32_t>(n - 1);
    struct Case {
        const char* what;
        std::vector<int32_t>* ids;
        bool packed;
    };
    for (const Case& c : {Case{"dense, a category a row", &own, false}, Case{"packed, one category of all", &mostInOne, true}}) {
        auto set = Plain({values}, 1);
        ASSERT_EQ(set->BuildArrayIndexList(), 1);
        ASSERT_GT(static_cast<double>(n) * (c.packed ? n - 1 : n), static_cast<double>(DefinedDataArrays::kMostSplitCells));
        const int made = c.packed ? set->PackTheDFPArraysAndCopyTheCategoryNameList(names.data(), firsts.data(), n,
                                                                                   indices.data(), c.ids->data(), n)
                                  : set->SplitTheDFPArraysAndCopyTheCategoryNameList(names.data(), firsts.data(), n,
                                                                                    indices.data(), c.ids->data(), n);
        EXPECT_EQ(made, 0) << c.what;
        EXPECT_EQ(set->GetNumberOfDefinedVariables(), 1) << c.what;
        EXPECT_EQ(set->GetNumberOfDefinedObjects(), n) << c.what;
        EXPECT_EQ(set->GetNumberOfCategories(), 0) << c.what;
        EXPECT_EQ(Values(set.get(), 0), values) << c.what;
    }
}

TEST(DefinedDataArrays, StatisticsAndRanges)
{
    auto one = Plain({{4, U}});
    ASSERT_EQ(one->CalculateUnivariateStatistics(1), 1);
    EXPECT_EQ(one->GetMeanValues()[0], 4);
    EXPECT_EQ(one->GetMedianValues()[0], 4);
    EXPECT_EQ(one->GetVarianceValues()[0], U);
    EXPECT_EQ(one->GetStdDeviationValues()[0], U);
    EXPECT_EQ(one->GetSkewnessValues()[0], U);
    EXPECT_EQ(one->GetMissingValues()[0], 1);

    auto two = Plain({{1, 3}});
    ASSERT_EQ(two->CalculateUnivariateStatistics(1), 1);
    EXPECT_DOUBLE_EQ(two->GetVarianceValues()[0], 2);
    EXPECT_EQ(two->GetSkewnessValues()[0], U);
    EXPECT_EQ(two->GetMedianValues()[0], 2);

    // The median is the middle value, not the midrange; an even count averages the middle two.
    auto three = Plain({{1, 2, 10}, {4, 1, 3}});
    three->GetDefinedDFPArrays()[1][2] = U;
    ASSERT_EQ(three->CalculateUnivariateStatistics(1), 1);
    EXPECT_EQ(three->GetMedianValues()[0], 2);
    EXPECT_EQ(three->GetMedianValues()[1], 2.5);
    long count = 0;
    double sum = 0, mean = 0, variance = 0, sd = 0, se = 0;
    three->GetGrandStatisticsValue(&count, &sum, &mean, &variance, &sd, &se);
    EXPECT_EQ(count, 5);
    EXPECT_DOUBLE_EQ(sum, 18);

    // A variable with no defined value: the strict form fails, the tolerant one marks it.
    // What a set holds afterwards tells a reader lent it whether to work them out again.
    using Held = DefinedDataArrays::HeldStatistics;
    EXPECT_EQ(three->StatisticsHeld(), Held::ForEveryVariable);
    auto empty = Plain({{1, 2}, {U, U}});
    EXPECT_EQ(empty->StatisticsHeld(), Held::None);
    EXPECT_EQ(empty->CalculateUnivariateStatistics(0), 0);
    EXPECT_EQ(empty->StatisticsHeld(), Held::ForSomeVariables);
    ASSERT_EQ(empty->CalculateUnivariateStatisticsAllowUndefinedOrInsufficientVariables(0), 1);
    EXPECT_EQ(empty->GetMeanValues()[1], UNSET_MINIMUM);
    EXPECT_EQ(empty->StatisticsHeld(), Held::ForSomeVariables);
    // The strict pass stops at its first variable without values: those after it hold nothing.
    auto first = Plain({{U, U}, {1, 2}});
    EXPECT_EQ(first->CalculateUnivariateStatistics(0), 0);
    EXPECT_EQ(first->StatisticsHeld(), Held::ForNoVariable);
    EXPECT_EQ(first->CalculateUnivariateStatisticsAllowUndefinedOrInsufficientVariables(0), 1);
    EXPECT_EQ(first->StatisticsHeld(), Held::ForSomeVariables);
    auto nothing = Plain({{U, U}});
    EXPECT_EQ(nothing->CalculateUnivariateStatisticsAllowUndefinedOrInsufficientVariables(0), 0);
    EXPECT_EQ(nothing->StatisticsHeld(), Held::ForNoVariable);

    auto logs = Plain({{0.05, 37, -2}});
    ASSERT_EQ(logs->CalculateMinMaxValues(), 1);
    double *lo = nullptr, *hi = nullptr;
    ASSERT_EQ(logs->GetPolishedMinMaxValuesForLogScale(&lo, &hi), 1);
    EXPECT_DOUBLE_EQ(lo[0], 0.01);
    EXPECT_DOUBLE_EQ(hi[0], 100);
    EXPECT_EQ(logs->GetActualMinPositiveValues()[0], 0.05);

    auto partly = Plain({{U, U}, {1, 2}});
    ASSERT_EQ(partly->CalculateMinMaxValues(), 1);
    EXPECT_EQ(partly->GetActualMinValues()[0], UNSET_MINIMUM);
    EXPECT_EQ(partly->GetActualMaxValues()[0], UNSET_MAXIMUM);
    auto none = Plain({{U, U}});
    EXPECT_EQ(none->CalculateMinMaxValues(), 0);
}

// A pass asked for fewer figures works out the others as the full form does, bit for bit,
// whether a variable's values are read where they lie (all defined) or gathered past
// undefined ones, and the arrays keep their order; those not asked read as null, and a
// variable with no defined value is marked as before.
TEST(DefinedDataArrays, StatisticsAskedInPartKeepEveryFigureWorkedOut)
{
    using Figures = DefinedDataArrays::Figures;
    const std::vector<std::vector<double>> columns{
        {0.1, 1e7 + 0.3, -2.5, 0.7, 3, 1e7, 0.2}, {U, 4.25, 1, U, -8, 0.5, 2}, {U, U, U, U, U, U, U}};
    auto full = Plain(columns);
    ASSERT_EQ(full->CalculateUnivariateStatisticsAllowUndefinedOrInsufficientVariables(1), 1);
    double grand[2][5];
    long counts[2];
    full->GetGrandStatisticsValue(&counts[0], &grand[0][0], &grand[0][1], &grand[0][2], &grand[0][3], &grand[0][4]);
    struct Case {
        Figures figures;
        bool skewness, median;
    };
    for (const Case& c : {Case{Figures::MeanAndSpread, false, false}, Case{Figures::WithSkewness, true, false},
                          Case{Figures::WithMedian, false, true}}) {
        const int k = static_cast<int>(c.figures);
        auto lean = Plain(columns);
        ASSERT_EQ(lean->CalculateUnivariateStatisticsAllowUndefinedOrInsufficientVariables(1, c.figures), 1) << k;
        EXPECT_EQ(lean->GetSkewnessValues() != nullptr, c.skewness) << k;
        EXPECT_EQ(lean->GetMedianValues() != nullptr, c.median) << k;
        std::vector<double* (DefinedDataArrays::*)()> figures{
            &DefinedDataArrays::GetMeanValues, &DefinedDataArrays::GetVarianceValues,
            &DefinedDataArrays::GetStdDeviationValues, &DefinedDataArrays::GetStdErrorValues,
            &DefinedDataArrays::GetSumOfTruelyDefinedValues};
        if (c.skewness) figures.push_back(&DefinedDataArrays::GetSkewnessValues);
        if (c.median) figures.push_back(&DefinedDataArrays::GetMedianValues);
        for (long v = 0; v < 3; ++v) {
            EXPECT_EQ(Values(lean.get(), v), columns[static_cast<size_t>(v)]) << k << " " << v;
            for (auto get : figures)
                EXPECT_EQ(std::bit_cast<uint64_t>(((*lean).*get)()[v]), std::bit_cast<uint64_t>(((*full).*get)()[v]))
                    << k << " " << v;
            EXPECT_EQ(lean->GetTruelyDefinedValues()[v], full->GetTruelyDefinedValues()[v]) << k << " " << v;
            EXPECT_EQ(lean->GetMissingValues()[v], full->GetMissingValues()[v]) << k << " " << v;
        }
        EXPECT_EQ(lean->GetMeanValues()[2], UNSET_MINIMUM) << k;
        lean->GetGrandStatisticsValue(&counts[1], &grand[1][0], &grand[1][1], &grand[1][2], &grand[1][3], &grand[1][4]);
        EXPECT_EQ(counts[1], counts[0]) << k;
        for (int g = 0; g < 5; ++g)
            EXPECT_EQ(std::bit_cast<uint64_t>(grand[1][g]), std::bit_cast<uint64_t>(grand[0][g])) << k << " " << g;
    }
    EXPECT_EQ(Values(full.get(), 0), columns[0]);   // the full form's selection worked on a copy
}

// The figures of the full form, frozen to the bit as the pass gave them when each sum had
// a walk of its own: values far from zero beside their spread, values past undefined, NaN
// and infinite ones, and values whose squares overflow or vanish.
TEST(DefinedDataArrays, StatisticsKeepTheirBits)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    auto set = Plain({{0.1, 1e7 + 0.3, -2.5, 0.7, 3, 1e7, 0.2, 1e7 + 0.1},
                      {U, 4.25, nan, 1, inf, -8, 0.5, 2},
                      {1e300, U, 2.5e300, -1e300, 5e300, 4e300, -inf, 1e300},
                      {3e-300, 1e-300, U, -2e-300, 5e-300, 1e-300, 2e-300, 0}});
    ASSERT_EQ(set->CalculateUnivariateStatistics(1), 1);
    // mean, variance, standard deviation and error, skewness, sum, median
    const uint64_t bits[4][7] = {
        {0x414c9c381e666667u, 0x42b85c88ee8cdb59u, 0x4153be30e6f6bcdau, 0x413bebb49b354700u, 0x3fe49c2635c58053u,
         0x417c9c381e666666u, 0x3ffd99999999999au},
        {0xbfa99999999999a7u, 0x4035d33333333333u, 0x4012afd845b32e74u, 0x4000b6cd0663cb71u, 0xbffb013e4568ad24u,
         0xbfd0000000000000u, 0x3ff0000000000000u},
        {0x7e48e31463007a83u, 0x7ff0000000000000u, 0x7e4a4904b422c7a2u, 0x7e357638725dbd18u, 0x3f60050fe39658f9u,
         0x7e72aa4f4a405be2u, 0x7e44e7b4f70066e8u},
        {0x01ae9d51f1f5ededu, 0x0000000000000000u, 0x01b7d865347a277fu, 0x01a2067d37956c17u, 0x0000000000000000u,
         0x01dac9a7b3b7302fu, 0x01a56e1fc2f8f359u}};
    for (long v = 0; v < 4; ++v) {
        const double* got[7] = {set->GetMeanValues(),     set->GetVarianceValues(), set->GetStdDeviationValues(),
                                set->GetStdErrorValues(), set->GetSkewnessValues(), set->GetSumOfTruelyDefinedValues(),
                                set->GetMedianValues()};
        for (int k = 0; k < 7; ++k) EXPECT_EQ(std::bit_cast<uint64_t>(got[k][v]), bits[v][k]) << v << " " << k;
    }
    long count = 0;
    double grand[5];
    set->GetGrandStatisticsValue(&count, &grand[0], &grand[1], &grand[2], &grand[3], &grand[4]);
    EXPECT_EQ(count, 26);
    EXPECT_EQ(std::bit_cast<uint64_t>(grand[0]), 0x7e72aa4f4a405be2u);
    EXPECT_EQ(std::bit_cast<uint64_t>(grand[1]), 0x7e26f8ff204f3602u);
}

// Values far from zero relative to their spread: 10^7 + 0.2, then 0.1 and 0.3 by turns, a
// thousand and one in all. Their mean is 10^7 + 0.2 and their skewness nothing; the plain
// running sum's rounding moves the mean some fifty places in its last digit, and the third
// moment about that mean shows a skewness of some -3e-6.
TEST(DefinedDataArrays, StatisticsKeepTheDigitsOfValuesFarFromZero)
{
    std::vector<double> values{10000000.2};
    for (int i = 0; i < 500; ++i) {
        values.push_back(10000000.1);
        values.push_back(10000000.3);
    }
    auto set = Plain({values});
    ASSERT_EQ(set->CalculateUnivariateStatistics(1), 1);
    EXPECT_DOUBLE_EQ(set->GetMeanValues()[0], 10000000.2);
    EXPECT_NEAR(set->GetStdDeviationValues()[0], 0.1, 1e-8);
    EXPECT_NEAR(set->GetSkewnessValues()[0], 0, 1e-9);
}

// One set of values at three scales; scipy gives s = 1.8516401995451028 and a skewness of
// -0.3037847202378684 at scale 1. Spread over 1e300 the squares of the deviations overflow,
// over 1e-300 they vanish; the deviation is a double at both, the variance only at neither
// (infinite above, 0 below), and the skewness is 0 where s is at most 1e-90.
TEST(DefinedDataArrays, StatisticsOfValuesSpreadBeyondTheirSquaresKeepTheirDeviation)
{
    const std::vector<double> unit{1, 2, 3, -1, 5, 2.5, 4, 1.5};
    struct Case {
        double scale;
        double variance; // 0 for one beyond a double
        double skewness;
    };
    for (const Case& c : {Case{1, 3.4285714285714284, -0.3037847202378684}, Case{1e300, 0, -0.3037847202378684},
                          Case{1e-300, 0, 0}}) {
        std::vector<double> values;
        for (double x : unit) values.push_back(x * c.scale);
        auto set = Plain({values});
        ASSERT_EQ(set->CalculateUnivariateStatistics(0), 1) << c.scale;
        EXPECT_NEAR(set->GetStdDeviationValues()[0] / c.scale, 1.8516401995451028, 1e-14) << c.scale;
        EXPECT_NEAR(set->GetSkewnessValues()[0], c.skewness, 1e-14) << c.scale;
        if (c.scale > 1)
            EXPECT_EQ(set->GetVarianceValues()[0], HUGE_VAL);
        else
            EXPECT_NEAR(set->GetVarianceValues()[0], c.variance, 1e-14) << c.scale;
    }
}

// The ranges are taken several values at a time; they must be those of a walk in order,
// bit for bit: the first of two zeros of either sign where a zero is an extreme, undefined,
// infinite and NaN values skipped, values beyond the unset marks, any length.
TEST(DefinedDataArrays, RangesAreThoseOfAWalkInOrder)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    struct Walked {
        double lo = UNSET_MINIMUM, hi = UNSET_MAXIMUM, positive = U;
    };
    auto walk = [](const std::vector<double>& x) {
        Walked w;
        for (double v : x) {
            if (v == U || !std::isfinite(v)) continue;
            if (v > w.hi) w.hi = v;
            if (v < w.lo) w.lo = v;
            if (v > 0 && (w.positive == U || v < w.positive)) w.positive = v;
        }
        return w;
    };
    auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    std::vector<std::vector<double>> cases = {
        {-0.0, 1, 2, 3, 0.0, 4, 5, 6},
        {0.0, -1, -2, -3, -0.0, -4, -5, -6},
        {-5, 3, 2, 1, 0.0, 7, -0.0, 8, -0.0},
        {1, 2, 3, -0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
        {U, nan, inf, -inf, U, 1e307, 1.5e308, -1.7e308, 2},
        {U, U, U, U, U, 3},
        {4, 4, 4, 4, 4, 4, 4},
        {1e-310, 5e-324, 3, 2, 1, 0.5, 0.25},
    };
    // And arrays of every length up to 40 drawn from those values, in a fixed order.
    const double pool[] = {-0.0, 0.0, 1, -1, 2.5, U, nan, inf, -3e306, 2e306, 7, -7};
    uint32_t seed = 11;
    for (int n = 1; n <= 40; ++n)
        for (int k = 0; k < 6; ++k) {
            std::vector<double> x(static_cast<size_t>(n));
            for (double& v : x) {
                seed = seed * 1664525u + 1013904223u;
                v = pool[(seed >> 16) % (sizeof pool / sizeof pool[0])];
            }
            cases.push_back(x);
        }
    for (const auto& x : cases) {
        const Walked w = walk(x);
        auto set = Plain({x});
        const int made = set->CalculateMinMaxValues();
        const bool any = std::any_of(x.begin(), x.end(), [](double v) { return v != U && std::isfinite(v); });
        ASSERT_EQ(made, any ? 1 : 0) << x.size();
        if (!made) continue;
        EXPECT_TRUE(same(set->GetActualMinValues()[0], w.lo)) << x.size() << ": " << set->GetActualMinValues()[0];
        EXPECT_TRUE(same(set->GetActualMaxValues()[0], w.hi)) << x.size() << ": " << set->GetActualMaxValues()[0];
        EXPECT_TRUE(same(set->GetActualMinPositiveValues()[0], w.positive)) << x.size();
    }
    // A set large enough for its arrays' ranges to be taken on several threads: each array's
    // range is still its own walk's, an array of undefined values among them.
    std::vector<std::vector<double>> columns(5, std::vector<double>(200000));
    for (size_t v = 0; v < columns.size(); ++v)
        for (double& x : columns[v]) {
            seed = seed * 1664525u + 1013904223u;
            const double drawn = pool[(seed >> 16) % (sizeof pool / sizeof pool[0])];
            x = v == 3 || drawn == U ? U : drawn * static_cast<double>(v + 1);
        }
    auto set = Plain(columns);
    ASSERT_EQ(set->CalculateMinMaxValues(), 1);
    for (size_t v = 0; v < columns.size(); ++v) {
        const Walked w = walk(columns[v]);
        EXPECT_TRUE(same(set->GetActualMinValues()[v], w.lo)) << v;
        EXPECT_TRUE(same(set->GetActualMaxValues()[v], w.hi)) << v;
        EXPECT_TRUE(same(set->GetActualMinPositiveValues()[v], w.positive)) << v;
    }
}

TEST(DefinedDataArrays, CompactionReorderAndMapping)
{
    auto set = Plain({{1, U, 3, 4}}, 1);
    EXPECT_EQ(set->CompactToDefinedOnly(), 1);
    EXPECT_EQ(Rows(set.get()), (std::vector<int>{0, 2, 3}));
    long object = 2, variable = 0;
    set->MapVirtObjectAndVariableIndicesToDefinedPositions(&object, &variable);
    EXPECT_EQ(object, 1);
    EXPECT_EQ(variable, 0);
    object = 1;
    set->MapVirtObjectAndVariableIndicesToDefinedPositions(&object, nullptr);
    EXPECT_EQ(object, -1);

    // A list missing a position changes nothing; a full one reorders every list.
    int32_t missing[3] = {0, 0, 1};
    EXPECT_EQ(set->TryToReorderObjectsAccordingToThisList(missing, 3), 0);
    EXPECT_EQ(Values(set.get(), 0), (std::vector<double>{1, 3, 4}));
    unsigned char order[3] = {2, 0, 1};
    EXPECT_EQ(set->TryToReorderObjectsAccordingToThisList(order, 3), 1);
    EXPECT_EQ(Values(set.get(), 0), (std::vector<double>{4, 1, 3}));
    EXPECT_EQ(Rows(set.get()), (std::vector<int>{3, 0, 2}));

    // The 32-bit form reaches past 255 objects; the byte form cannot and says so.
    std::vector<double> many(300);
    for (int j = 0; j < 300; ++j) many[static_cast<size_t>(j)] = j;
    auto big = Plain({many}, 1);
    ASSERT_EQ(big->BuildArrayIndexList(), 1);
    std::vector<int32_t> reverse(300);
    for (int j = 0; j < 300; ++j) reverse[static_cast<size_t>(j)] = 299 - j;
    EXPECT_EQ(big->TryToReorderObjectsAccordingToThisList(reverse.data(), 300), 1);
    EXPECT_EQ(big->GetDefinedDFPArrays()[0][0], 299);
    std::vector<unsigned char> bytes(300, 0);
    EXPECT_EQ(big->TryToReorderObjectsAccordingToThisList(bytes.data(), 300), 0);

    // Nothing survives: -2 and no arrays.
    auto gone = Plain({{U, U}}, 1);
    EXPECT_EQ(gone->CompactToDefinedOnly(), -2);
    EXPECT_EQ(gone->GetDefinedDFPArrays(), nullptr);
    EXPECT_EQ(gone->GetNumberOfDefinedObjects(), 0);

    for (int bad : {3, -1}) {
        DefinedDataArrays refused(1, 1, &bad);
        EXPECT_EQ(bad, 0);
    }
}

TEST(DefinedDataArrays, FullKeepTestWithFlagsAndLabel)
{
    ObjectParameters records[4];
    SetFilteredOutBitOn(&records[1]);
    auto set = Plain({{1, 2, 3, 4}, {U, 1, 1, 1}}, 1);
    for (int j = 0; j < 4; ++j) set->GetTheObjectList()[j] = &records[j];
    set->GetDefinedVariableNameIndicesInVirt()[1] = 7;
    // Mode 227 keeps anything but the label variable's undefined rows and filtered rows.
    EXPECT_EQ(set->CompactWithRespectToEveryThing(227, 1, 0, nullptr, 7), 1);
    EXPECT_EQ(Rows(set.get()), (std::vector<int>{2, 3}));
    // A label variable that is not among the arrays has no effect; mode 120 keeps all.
    auto all = Plain({{U, U}}, 1);
    ObjectParameters r2[2];
    all->GetTheObjectList()[0] = &r2[0];
    all->GetTheObjectList()[1] = &r2[1];
    EXPECT_EQ(all->CompactWithRespectToEveryThing(120, 1, 0, nullptr, 5), 1);
    EXPECT_EQ(all->GetNumberOfDefinedObjects(), 2);
}

// The filter switch decides for both compactions whether a row the filter put out is dropped;
// an inactive row goes either way, and so does a row outside the zoom unless it is ignored.
TEST(DefinedDataArrays, FilteredRowsAreDroppedOnlyWithTheFilterOn)
{
    struct Case {
        bool everything;
        int filterOn, ignoreZoom;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {false, 1, 1, {0, 3}}, {false, 0, 1, {0, 1, 3}}, {false, 0, 0, {0, 1}},
        {true, 1, 1, {0, 3}},  {true, 0, 1, {0, 1, 3}},  {true, 0, 0, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.everything << c.filterOn << c.ignoreZoom);
        ObjectParameters records[4];
        SetFilteredOutBitOn(&records[1]);
        ClearActiveFlag(&records[2]);
        for (int j : {0, 1, 2}) SetBelongsToZoomedSubsetBitOn(&records[j]);
        ClearBelongsToZoomedSubsetBitOn(&records[3]);
        auto set = Plain({{1, 2, 3, 4}}, 1);
        for (int j = 0; j < 4; ++j) set->GetTheObjectList()[j] = &records[j];
        const int kept = c.everything ? set->CompactWithRespectToEveryThing(0, c.filterOn, c.ignoreZoom, nullptr, -1)
                                      : set->CompactWithRespectToFiltersOnly(c.filterOn, c.ignoreZoom);
        ASSERT_EQ(kept, 1);
        EXPECT_EQ(Rows(set.get()), c.rows);
    }
}

// A compaction given the rows' state as the walk before it read them keeps the rows, sums
// their state, reports the filter and leaves the records exactly as one reading the records:
// a dropped row whose last selection follows its selection changes the sum the walk gave.
// State given for another number of rows is not used.
TEST(DefinedDataArrays, ACompactionGivenTheRowsStateActsAsOneReadingTheRecords)
{
    enum Given { kRead, kGiven, kMiscounted };
    // Rows: 0 kept; 1 filtered out; 2 inactive and selected; 3 outside the zoom; 4 inactive
    // with a last selection it no longer has; 5 no record. With every row active, the filter
    // off and the zoom ignored, every row is kept (the filtered row still counted as seen).
    auto rowsLike = [](ObjectParameters* records, bool everyRowActive) {
        SetFilteredOutBitOn(&records[1]);
        ClearBelongsToZoomedSubsetBitOn(&records[3]);
        if (everyRowActive) return;
        ClearActiveFlag(&records[2]);
        SetObjectBits(&records[2], kObjectSelectedBit);
        ClearActiveFlag(&records[4]);
        SetObjectBits(&records[4], kObjectLastSelectionBit);
    };
    for (bool everyRowActive : {false, true})
    for (int filterOn : {0, 1})
        for (int ignoreZoom : {0, 1}) {
            std::string reference;
            for (Given given : {kRead, kGiven, kMiscounted}) {
                SCOPED_TRACE(::testing::Message() << everyRowActive << filterOn << ignoreZoom << given);
                ObjectParameters records[5];
                rowsLike(records, everyRowActive);
                auto set = Plain({{1, 2, 3, 4, 5, 6}}, 1);
                for (int j = 0; j < 5; ++j) set->GetTheObjectList()[j] = &records[j];
                set->GetTheObjectList()[5] = nullptr;
                // The state a walk read: a row without a record gives nothing to read.
                std::vector<uint16_t> flags(6, 0xFFFF);
                const uint64_t sum = FlagsOfTheRecords(records, 5, &flags);
                // Wrong flags for rows the set does not have: never read.
                std::vector<uint16_t> wrong(5, 0);
                const PreparedRowState prepared{given == kMiscounted ? wrong.data() : flags.data(),
                                                given == kMiscounted ? 5L : 6L, given == kMiscounted ? 0 : sum};
                const int kept = given == kRead ? set->CompactWithRespectToFiltersOnly(filterOn, ignoreZoom)
                                                : set->CompactWithRespectToFiltersOnly(filterOn, ignoreZoom, prepared);
                ASSERT_EQ(kept, 1);
                uint64_t compacted = 0;
                int filteredOut = -1, outsideZoom = -1;
                ASSERT_EQ(set->GetTheRowStateOfTheCompaction(&compacted, &filteredOut, &outsideZoom), 1);
                std::string seen = TheCompactionsRowsAndState(set.get(), compacted, filteredOut, outsideZoom);
                for (const ObjectParameters& r : records) seen += " " + std::to_string(GetObjectFlags(&r));
                if (given == kRead) {
                    reference = seen;
                    if (!everyRowActive) {
                        EXPECT_NE(compacted, sum) << "no dropped row moved a bit: the case shows nothing";
                    } else if (!filterOn && ignoreZoom) {
                        EXPECT_EQ(Rows(set.get()), (std::vector<int>{0, 1, 2, 3, 4, 5}));
                        EXPECT_EQ(compacted, sum);
                        EXPECT_EQ(filteredOut, 1);
                        EXPECT_EQ(outsideZoom, 0);
                    }
                } else {
                    EXPECT_EQ(seen, reference);
                }
            }
        }
}

// A caller that found a record for every row lets the compaction read the given flags alone:
// it keeps what reading the records keeps, a filtered row kept with the filter off still
// counted as seen, and a dropped row still sends it to the records.
TEST(DefinedDataArrays, ACompactionToldEveryRowHasARecordKeepsWhatReadingThemKeeps)
{
    for (bool dropOne : {false, true})
        for (int filterOn : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << dropOne << filterOn);
            std::string reference;
            for (int told : {0, 1, 2}) {
                ObjectParameters records[4];
                SetFilteredOutBitOn(&records[1]);
                if (dropOne) ClearActiveFlag(&records[3]);
                auto set = Plain({{1, 2, 3, 4}}, 1);
                for (int j = 0; j < 4; ++j) set->GetTheObjectList()[j] = &records[j];
                std::vector<uint16_t> flags(4);
                const PreparedRowState prepared{flags.data(), 4, FlagsOfTheRecords(records, 4, &flags), told == 2};
                ASSERT_EQ(told == 0 ? set->CompactWithRespectToFiltersOnly(filterOn, 1)
                                    : set->CompactWithRespectToFiltersOnly(filterOn, 1, prepared),
                          1);
                uint64_t compacted = 0;
                int filteredOut = -1, outsideZoom = -1;
                ASSERT_EQ(set->GetTheRowStateOfTheCompaction(&compacted, &filteredOut, &outsideZoom), 1);
                const std::string seen = TheCompactionsRowsAndState(set.get(), compacted, filteredOut, outsideZoom);
                if (told == 0) reference = seen;
                else EXPECT_EQ(seen, reference) << told;
            }
            const std::string kept = std::string("0 ") + (filterOn ? "" : "1 ") + "2 " + (dropOne ? "" : "3 ") + "|";
            EXPECT_EQ(reference.substr(0, kept.size()), kept);
        }
}

// A split whose category list holds a row the set dropped (row 2, filtered out): each later
// object still takes its own row's category, in each of the three forms of the split.
//   row:       0   1   2   3   4   5
//   V:        10  11  12  13  14  15
//   category:  p   q   p   q   p   q
TEST(DefinedDataArrays, AListedRowTheSetDroppedLeavesTheLaterRowsTheirCategories)
{
    int32_t rows[6] = {0, 1, 2, 3, 4, 5}, ids[6] = {0, 1, 0, 1, 0, 1}, firsts[2] = {0, 1};
    char p[] = "p", q[] = "q";
    char* names[2] = {p, q};
    enum Form { kSplit, kKept, kPacked };
    for (Form form : {kSplit, kKept, kPacked}) {
        SCOPED_TRACE(form);
        ObjectParameters records[6];
        SetFilteredOutBitOn(&records[2]);
        auto set = Plain({{10, 11, 12, 13, 14, 15}}, 1);
        for (int j = 0; j < 6; ++j) set->GetTheObjectList()[j] = &records[j];
        ASSERT_EQ(set->CompactWithRespectToFiltersOnly(1, 1), 1);
        ASSERT_EQ(Rows(set.get()), (std::vector<int>{0, 1, 3, 4, 5}));
        switch (form) {
        case kSplit:
            ASSERT_EQ(set->SplitTheDFPArraysAndCopyTheCategoryNameList(names, firsts, 2, rows, ids, 6), 1);
            EXPECT_EQ(Values(set.get(), 0), (std::vector<double>{10, U, U, 14, U}));
            EXPECT_EQ(Values(set.get(), 1), (std::vector<double>{U, 11, 13, U, 15}));
            break;
        case kKept: {
            ASSERT_EQ(set->KeepTheCategoryOfEachObjectAndCopyTheCategoryNameList(names, firsts, 2, rows, ids, 6), 1);
            const int32_t* category = set->GetCategoryOfEachObject();
            ASSERT_NE(category, nullptr);
            EXPECT_EQ(std::vector<int32_t>(category, category + 5), (std::vector<int32_t>{0, 1, 1, 0, 1}));
            break;
        }
        case kPacked:
            ASSERT_EQ(set->PackTheDFPArraysAndCopyTheCategoryNameList(names, firsts, 2, rows, ids, 6), 1);
            EXPECT_EQ(Values(set.get(), 0), (std::vector<double>{10, 14, U}));
            EXPECT_EQ(Values(set.get(), 1), (std::vector<double>{11, 13, 15}));
            break;
        }
    }
}

// The split by two categories takes each object's own listed row: rows the list holds that
// the set dropped (2 and 5) and objects the list lacks (rows 1 and 4, their groups undefined)
// change nothing for the rest.
//   row:     0   1   2   3   4   5   6   7
//   V:      10  11   -  13  14   -  16  17
//   groups: 0,1  -  1,0 1,1  -  0,1 1,0 0,0
TEST(DefinedDataArrays, TheTwoCategorySplitTakesEachObjectsOwnRow)
{
    auto set = Plain({{10, 11, U, 13, 14, U, 16, 17}}, 1);
    ASSERT_EQ(set->CompactToDefinedOnly(), 1);
    ASSERT_EQ(Rows(set.get()), (std::vector<int>{0, 1, 3, 4, 6, 7}));
    int32_t rows[6] = {0, 2, 3, 5, 6, 7}, first[6] = {0, 1, 1, 0, 1, 0}, second[6] = {1, 0, 1, 1, 0, 0};
    int32_t firsts[2] = {0, 1}, seconds[2] = {0, 1};
    char a[] = "a", b[] = "b", u[] = "u", w[] = "w";
    char* firstNames[2] = {a, b};
    char* secondNames[2] = {u, w};
    ASSERT_EQ(set->SplitTheDFPArraysAndCopyTheCategoryNameLists(firstNames, firsts, 2, rows, first, 6, secondNames,
                                                                seconds, 2, rows, second, 6),
              1);
    EXPECT_EQ(Values(set.get(), 0), (std::vector<double>{U, U, U, U, U, 17}));   // a, u
    EXPECT_EQ(Values(set.get(), 1), (std::vector<double>{10, U, U, U, U, U}));   // a, w
    EXPECT_EQ(Values(set.get(), 2), (std::vector<double>{U, U, U, U, 16, U}));   // b, u
    EXPECT_EQ(Values(set.get(), 3), (std::vector<double>{U, U, 13, U, U, U}));   // b, w
}

TEST(DefinedDataArrays, TriangulationHandOffAndTernary)
{
    auto set = Plain({{0, 1, 0, 1}, {0, 0, 1, 1}, {5, 6, 7, 8}, {9, 9, 9, 9}}, 1);
    ASSERT_EQ(set->BuildArrayIndexList(), 1);
    BX_Tri_Communication* record = set->Fill_In_TheTriCommunicator();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->numberofpoints, 4);
    EXPECT_EQ(record->pointlist[3], 0);
    EXPECT_EQ(record->pointattributelist[2], 7);
    record->numberoftriangles = 2;
    record->trianglelist = static_cast<int*>(std::malloc(6 * sizeof(int)));
    const int corners[6] = {1, 2, 3, 2, 4, 3};
    std::memcpy(record->trianglelist, corners, sizeof corners);
    ASSERT_EQ(set->BuildTriangleStuff(record), 1);
    EXPECT_EQ(set->GetNumberOfTriangles(), 2);
    EXPECT_EQ(set->GetTriangleCornerList()->corner[1][1], 3);
    EXPECT_EQ(set->GetDefinedDFPArrays()[3][0], 9);
    EXPECT_EQ(set->GetDefinedObjectNames(), nullptr);
    // A corner naming a point the record does not hold is refused.
    record->trianglelist[0] = 9;
    EXPECT_EQ(set->BuildTriangleStuff(record), 0);
    EmptyBX_Tri_Communication(record);
    delete record;

    // Compositions (1, 0, 0), (1, -1, 0) and (0, 0, 2) in the full window: the first lands on
    // the a corner, the second (a negative component) is dropped, the third on the c corner;
    // the fourth variable moves into the third place.
    auto ternary = Plain({{1, 1, 0}, {0, -1, 0}, {0, 0, 2}, {4, 5, 6}}, 1);
    ASSERT_EQ(ternary->TransformXYZToTernaryXYMoveZ2ToZ(0, 1, 1, 0), 1);
    EXPECT_EQ(ternary->GetNumberOfDefinedVariables(), 3);
    EXPECT_EQ(Values(ternary.get(), 0), (std::vector<double>{0, 0.4999999999992048}));
    EXPECT_EQ(Values(ternary.get(), 1), (std::vector<double>{0, 0.866025403784}));
    EXPECT_EQ(Values(ternary.get(), 2), (std::vector<double>{4, 6}));
    // Turned counter-clockwise, the a corner lies at (1, 0).
    auto turned = Plain({{1}, {0}, {0}, {7}}, 1);
    ASSERT_EQ(turned->TransformXYZToTernaryXYMoveZ2ToZ(0, 1, 1, 1), 1);
    EXPECT_EQ(Values(turned.get(), 0), std::vector<double>{0.9999999999984096});
    EXPECT_EQ(Values(turned.get(), 1), std::vector<double>{0});
}

TEST(DefinedArrayBuilds, PolygonsFlagListsAndTypeChecks)
{
    BXVirtualDataBase view;
    BXDataSheet* s = MakeSheet("S", {{"N", 1}, {"L", 4}, {"D", 12}, {"P", 9}, {"T", 15}}, 3);
    s->SetValue(1, "T", "");
    MakeAWindowsView(view, {s});
    int32_t nl[2] = {0, 1}, nd[2] = {0, 2}, np[2] = {0, 3};
    EXPECT_EQ(view.DoWeHaveIncompatibleVariablesTypesInSelectionList(nl, 2), 0);
    EXPECT_EQ(view.DoWeHaveIncompatibleVariablesTypesInSelectionList(nd, 2), 1);
    EXPECT_EQ(view.DoWeHaveIncompatibleVariablesTypesInSelectionList(np, 2), 1);
    EXPECT_EQ(view.DateOrTimeInSelectionList(nd, 2), 1);
    EXPECT_EQ(view.DateOrTimeInSelectionList(nullptr, 2), 0);
    int32_t paired[4] = {0, 1, 4, 4};
    EXPECT_EQ(view.DoWeHaveIncompatibleVariablesTypesInPairdedChartSelectionList(paired, 4), 0);
    int32_t odd[3] = {0, 1, 2};
    EXPECT_EQ(view.BuildDefinedDFPArraysForPoly(odd, 3), nullptr);
    std::unique_ptr<DefinedDataArraysForPoly> poly(view.BuildDefinedDFPArraysForPoly(nl, 2));
    ASSERT_TRUE(poly);
    double *xs = nullptr, *ys = nullptr;
    long n = 0;
    ASSERT_EQ(poly->FillInPointersToPoly(0, &xs, &ys, &n), 1);
    EXPECT_EQ(n, view.GetLargestNumberOfObjectIndexSetInJointVariable(0, 1) + 1);
    ASSERT_GE(n, 3);
    EXPECT_EQ(ys[2], 12);
    std::unique_ptr<unsigned char[]> flags(view.CreateFlagListForNonEmptyTextVariable(4));
    ASSERT_TRUE(flags);
    EXPECT_EQ(flags[0], 1);
    EXPECT_EQ(flags[1], 0);
}

// A response and two text columns, one of them the true/false items of a questionnaire:
//   row:    0      1     2      3    4     5      6      7     8    9    10   11
//   V:      0    0.5    -3      2    1     7      8      9     4    5     6   U
//   T:     "B"   "A"   "B"    "A"   ""   "C"    "B"    "A"   "C"  "A"  "B"  "A"
//   Q:     "No"  "n" "False"  "U"  "a"   "I"   "0x"  "Yes"   ""   "2"  "y"  "N"
struct LevelsView {
    BXVirtualDataBase view;
    LevelsView()
    {
        BXDataSheet* s = MakeSheet("L", {{"V", 1}, {"T", 15}, {"Q", 15}}, 12);
        const double v[12] = {0, 0.5, -3, 2, 1, 7, 8, 9, 4, 5, 6, U};
        const char* t[12] = {"B", "A", "B", "A", "", "C", "B", "A", "C", "A", "B", "A"};
        const char* q[12] = {"No", "n", "False", "U", "a", "I", "0x", "Yes", "", "2", "y", "N"};
        for (int r = 0; r < 12; ++r) {
            s->SetValue(r, "V", v[r]);
            s->SetValue(r, "T", t[r]);
            s->SetValue(r, "Q", q[r]);
        }
        MakeAWindowsView(view, {s});
        ClearActiveFlag(view.GetObject(1));   // "A" first occurs among the kept rows at row 3
    }
};

TEST(DefinedArrayBuilds, TextLevelsNumberATextVariableInOrderOfFirstOccurrenceAmongTheKeptRows)
{
    LevelsView f;
    int32_t chosen[2] = {0, 1};
    std::unique_ptr<DefinedDataArrays> set(
        f.view.BuildDefinedDFPArrays(nullptr, -1, chosen, 2, 1, 1, kDefinedArraysTextLevels));
    ASSERT_TRUE(set);
    // Rows 1 (inactive), 4 (empty text) and 11 (no value) are left out.
    EXPECT_EQ(Rows(set.get()), (std::vector<int>{0, 2, 3, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(Values(set.get(), 1), (std::vector<double>{0, 0, 1, 2, 0, 1, 2, 1, 0}));
    char** texts = set->GetUniqueTextIDPointer(1);
    ASSERT_NE(texts, nullptr);
    ASSERT_EQ(set->GetNumberOfUniqueTexts(1), 3);
    EXPECT_STREQ(texts[0], "B");
    EXPECT_STREQ(texts[1], "A");
    EXPECT_STREQ(texts[2], "C");
    EXPECT_EQ(set->GetUniqueTextIDPointer(0), nullptr) << "a number variable";
    EXPECT_EQ(set->GetUniqueTextIDPointer(2), nullptr) << "out of range";
    EXPECT_EQ(set->GetUniqueTextIDPointer(-1), nullptr);

    // Any other label argument keeps the usual reading: a text that is no number is missing.
    std::unique_ptr<DefinedDataArrays> usual(f.view.BuildDefinedDFPArrays(nullptr, -1, chosen, 2, 1, 1, -1));
    EXPECT_EQ(usual, nullptr) << "no row has a text that reads as a number";
    EXPECT_EQ(usual ? usual->GetUniqueTextIDPointer(1) : nullptr, nullptr);
}

TEST(DefinedArrayBuilds, ModeZeroOrOneTurnsNumbersAndTrueFalseTextsIntoZeroAndOne)
{
    LevelsView f;
    int32_t chosen[2] = {0, 2};
    std::unique_ptr<DefinedDataArrays> set(f.view.BuildDefinedDFPArrays(nullptr, -1, chosen, 2, 235, 1, -1));
    ASSERT_TRUE(set);
    // Row 1 is inactive, row 8's text is empty and row 11 has no value.
    EXPECT_EQ(Rows(set.get()), (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 9, 10}));
    // 0 stays 0; -3, 2, 1, 7, 8, 9, 5, 6 become 1.
    EXPECT_EQ(Values(set.get(), 0), (std::vector<double>{0, 1, 1, 1, 1, 1, 1, 1, 1}));
    // "No", "False", "U", "a", "I", "0x" read 0; "Yes", "2" and "y" read 1.
    EXPECT_EQ(Values(set.get(), 1), (std::vector<double>{0, 0, 0, 0, 0, 0, 1, 1, 1}));
}
