#include "model/worksheet/DataSheet.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/worksheet/ObjectParametersOperations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {
const double U = UNDEFINED_VALUE;

std::unique_ptr<BXDataSheet> Sheet(int rows)
{
    int ok = 0;
    auto s = std::make_unique<BXDataSheet>("edit", &ok);
    for (int i = 0; i < rows; ++i) s->AppendNewObjectRow(("r" + std::to_string(i)).c_str());
    return s;
}

std::vector<double> Column(BXDataSheet& s, const char* name)
{
    std::vector<double> out;
    for (long r = 0; r < s.GetNumObjects(); ++r) out.push_back(s.GetValue(r, name));
    return out;
}

std::vector<std::string> Rows(BXDataSheet& s)
{
    std::vector<std::string> out;
    for (long r = 0; r < s.GetNumObjects(); ++r) out.push_back(s.GetPointerToObjectName(static_cast<int>(r)));
    return out;
}

void Fill(BXDataSheet& s, const char* name, const std::vector<double>& values)
{
    for (size_t r = 0; r < values.size(); ++r) s.SetValue(static_cast<long>(r), name, values[r]);
}
} // namespace

TEST(DataSheetEditing, ColumnNames)
{
    auto s = Sheet(1);
    ASSERT_EQ(s->InsertNewVariableColumn("Depth", 0), 1);
    ASSERT_EQ(s->InsertNewVariableColumn("Temp", 5), 1);   // clamped to the end
    EXPECT_EQ(s->GetVariablePos("Temp"), 1);
    // The name would have to change: nothing is inserted.
    EXPECT_EQ(s->InsertNewVariableColumn("depth", 9), 0);
    EXPECT_EQ(s->GetNumVariables(), 2);
    char spaced[] = "  TEMP  ";
    EXPECT_EQ(s->AppendNewVariableColumnIfNotExist(spaced, kBXSubNumbers), 1);
    EXPECT_STREQ(spaced, "TEMP");
    EXPECT_EQ(s->GetNumVariables(), 2);
    EXPECT_EQ(s->TryToDeleteVariable("absent"), 1);
    EXPECT_EQ(s->TryToDeleteVariable("temp"), 1);
    EXPECT_EQ(s->GetNumVariables(), 1);
    auto bare = Sheet(0);
    EXPECT_EQ(bare->InsertNewVariableColumn("X", 1), 0);   // no list: only position 0
    EXPECT_EQ(bare->TryToDeleteVariable("X"), 0);
}

TEST(DataSheetEditing, PlaceholderRows)
{
    auto s = Sheet(0);
    ASSERT_EQ(s->CreateNewObjectListUpToAndIncludingThis(3, "X"), 1);
    EXPECT_EQ(Rows(*s), (std::vector<std::string>{"Ob1", "Ob2", "Ob3", "X"}));
    EXPECT_EQ(s->CreateNewObjectListUpToAndIncludingThis(1, "Z"), 0);

    auto t = Sheet(0);
    t->AppendNewObjectRow("A");
    t->AppendNewObjectRow("B");
    ASSERT_EQ(t->ExpandObjectListUpToAndIncludingThis(4, "Y"), 1);
    EXPECT_EQ(Rows(*t), (std::vector<std::string>{"A", "B", "Ob3", "Ob4", "Y"}));
    EXPECT_EQ(t->ExpandObjectListUpToAndIncludingThis(2, "W"), 0);
}

TEST(DataSheetEditing, RowsMoveColumnValues)
{
    auto s = Sheet(3);
    EXPECT_EQ(s->InsertNewObjectRow("new", 0), 0);   // no variables yet
    Fill(*s, "V", {1, 2, 3});
    s->SetValue(2, "T", "c");
    ASSERT_EQ(s->InsertNewObjectRow("new", 1), 1);
    EXPECT_EQ(Column(*s, "V"), (std::vector<double>{1, U, 2, 3}));
    EXPECT_STREQ(s->GetPointerToTextValue(3, "T"), "c");
    char* names[] = {const_cast<char*>("p"), const_cast<char*>("q")};
    ASSERT_EQ(s->InsertNewObjectRowsBulk(names, 2, 0), 1);
    EXPECT_EQ(Column(*s, "V"), (std::vector<double>{U, U, 1, U, 2, 3}));
    ObjectParameters* kept = s->GetObject(2);
    ASSERT_EQ(s->DeleteObjectRows(0, 3), 1);
    EXPECT_EQ(Column(*s, "V"), (std::vector<double>{U, 2, 3}));
    EXPECT_EQ(kept->flags, 0x0062);   // a retired record stays readable until the sheet goes
    ASSERT_EQ(s->DeleteObjectRow(0), 1);
    EXPECT_EQ(Column(*s, "V"), (std::vector<double>{2, 3}));
    EXPECT_STREQ(s->GetPointerToTextValue(1, "T"), "c");
    EXPECT_EQ(s->DeleteObjectRows(1, 5), 0);
}

// Twelve rows, numbers in the first nine (the column stores no more), texts in rows 1, 4,
// 7 and 10 (the text list ends at row 10).
std::unique_ptr<BXDataSheet> ScatteredSheet()
{
    auto s = Sheet(12);
    Fill(*s, "V", {0, 1, 2, 3, 4, 5, 6, 7, 8});
    for (long r : {1, 4, 7, 10}) s->SetValue(r, "T", ("t" + std::to_string(r)).c_str());
    return s;
}

std::vector<std::string> Texts(BXDataSheet& s)
{
    std::vector<std::string> out;
    for (long r = 0; r < s.GetNumObjects(); ++r) {
        const char* t = s.GetPointerToTextValue(r, "T");
        out.push_back(t ? t : "");
    }
    return out;
}

TEST(DataSheetEditing, RunsDeletedAtOnceLeaveWhatDeletingThemOneByOneLeaves)
{
    const std::vector<std::vector<RowRun>> cases = {
        {{0, 1}},
        {{1, 2}, {4, 1}, {7, 3}},              // the last run crosses the end of the numbers
        {{0, 1}, {2, 1}, {4, 1}, {6, 1}, {8, 1}, {10, 1}},
        {{8, 4}},                              // past the numbers, into the last texts
        {{0, 12}},
        {{11, 1}},                             // beyond both columns' values
    };
    for (const std::vector<RowRun>& runs : cases) {
        auto together = ScatteredSheet();
        auto oneByOne = ScatteredSheet();
        ASSERT_EQ(together->DeleteObjectRowRuns(runs), 1);
        for (size_t k = runs.size(); k-- > 0;)
            ASSERT_EQ(runs[k].count == 1 ? oneByOne->DeleteObjectRow(runs[k].first)
                                         : oneByOne->DeleteObjectRows(runs[k].first, runs[k].count),
                      1);
        SCOPED_TRACE(runs.size());
        EXPECT_EQ(Rows(*together), Rows(*oneByOne));
        EXPECT_EQ(Column(*together, "V"), Column(*oneByOne, "V"));
        EXPECT_EQ(Texts(*together), Texts(*oneByOne));
        // Appending afterwards finds the columns' ends where they would be.
        together->AppendNewObjectRow("after");
        oneByOne->AppendNewObjectRow("after");
        EXPECT_EQ(Column(*together, "V"), Column(*oneByOne, "V"));
        EXPECT_EQ(Texts(*together), Texts(*oneByOne));
    }
}

TEST(DataSheetEditing, RunsThatAreNotRowsDeleteNothing)
{
    const std::vector<std::vector<RowRun>> cases = {
        {{2, 3}, {4, 1}},   // overlapping
        {{5, 1}, {2, 1}},   // out of order
        {{10, 3}},          // past the last row
        {{-1, 2}},
        {{3, 0}},
    };
    for (const std::vector<RowRun>& runs : cases) {
        auto s = ScatteredSheet();
        EXPECT_EQ(s->DeleteObjectRowRuns(runs), 0);
        EXPECT_EQ(s->GetNumObjects(), 12);
        EXPECT_EQ(Column(*s, "V"), Column(*ScatteredSheet(), "V"));
    }
}

TEST(DataSheetEditing, RowOperationWithABrokenColumnChangesNothing)
{
    auto s = Sheet(2);
    Fill(*s, "A", {1, 2});
    Fill(*s, "B", {3, 4});
    // Detach the second column's object: the sheet is broken there.
    BXSheetVariableObject* b = s->GetVariableObject(1);
    s->GetPointerToSheetsVariableList()->SetPointerToDataAbsolutePos(1, nullptr);
    EXPECT_EQ(s->InsertNewObjectRow("x", 0), 0);
    EXPECT_EQ(s->DeleteObjectRow(0), 0);
    EXPECT_EQ(s->DeleteObjectRowRuns({{0, 1}}), 0);
    EXPECT_EQ(s->GetNumObjects(), 2);
    EXPECT_EQ(Column(*s, "A"), (std::vector<double>{1, 2}));
    s->GetPointerToSheetsVariableList()->SetPointerToDataAbsolutePos(1, b);
}

TEST(DataSheetEditing, Transformations)
{
    struct Case { const char* what; std::vector<double> before, after; };
    const Case cases[] = {
        {"bracket", {U, U, 3, 4, U, U, U}, {U, 0, 3, 4, 0, U, U}},
        {"unbracket", {U, 0, 3, 4, 0, U, U}, {U, U, 3, 4, U, U, U}},
        {"bracket", {U, 3, 4, U, U, 7, U}, {0, 3, 4, 0, 0, 7, 0}},
        {"unbracket", {0, 3, 4, 0, 0, 7, 0}, {0, 3, 4, 0, 0, 7, 0}},
        {"unbracket", {U, 0, 0, 5}, {U, U, U, 5}},
        {"unbracket", {5, 0, 0, U}, {5, 0, U, U}},
        {"zero", {0, -0.0, 2, U}, {U, U, 2, U}},
        {"undef", {U, 1, U}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        auto s = Sheet(static_cast<int>(c.before.size()));
        Fill(*s, "V", c.before);
        std::string what = c.what;
        if (what == "bracket") s->BracketContinuousSeriesWithZero("V");
        else if (what == "unbracket") s->UnBracketContinuousSeriesWithZero("V");
        else if (what == "zero") s->ChangeZeroToUndef("V");
        else s->ChangeUndefToZero("V");
        EXPECT_EQ(Column(*s, "V"), c.after) << c.what;
    }
}

TEST(DataSheetEditing, Reordering)
{
    auto s = Sheet(3);
    Fill(*s, "V", {10, 11, 12});
    s->SetValue(0L, "W", 1.0);
    const int32_t order[] = {2, 0, 1};
    ASSERT_EQ(s->ReorderObjectNameListAccordingToIndexList(order, 3), 1);
    ASSERT_EQ(s->ReorderVariableObjectAccordingToIndexList("V", order, 3), 1);
    EXPECT_EQ(Rows(*s), (std::vector<std::string>{"r2", "r0", "r1"}));
    EXPECT_EQ(Column(*s, "V"), (std::vector<double>{12, 10, 11}));
    const int32_t swap[] = {1, 0};
    ASSERT_EQ(s->ReorderVariableNameListAccordingToIndexList(swap, 2), 1);
    EXPECT_STREQ(s->GetPointerToVariableName(0), "W");
    EXPECT_EQ(s->GetValue(0, "W"), 1.0);
    const int32_t bad[] = {0, 0, 1};
    EXPECT_EQ(s->ReorderObjectNameListAccordingToIndexList(bad, 3), 0);
    EXPECT_EQ(s->ReorderObjectNameListAccordingToIndexList(order, 2), 0);
    EXPECT_EQ(s->ChangeVariableName(0, "Renamed"), 1);
    EXPECT_EQ(s->GetVariablePos("renamed"), 0);
}
