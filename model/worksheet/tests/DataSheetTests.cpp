/*
 * Exercises a data sheet through its public calls: the state of a new one, the answers of variable
 * lookups after column changes, and the columns that setting a value creates. One test borrows
 * lists and records from a fixture, while the others let the sheet build its own. Variables are
 * addressed by name, and the lookup test compares the sheet's answers with a search made directly
 * on its variable list.
 */
#include "model/worksheet/DataSheet.h"

#include "app/application/ApplicationSharedValues.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/worksheet/ObjectParametersOperations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {
// Three rows lent to a sheet; the lists and records stay the test's.
struct LentRows {
    SearchableBxNamedObjectList objects;
    SearchableBxNamedObjectList variables;
    std::vector<std::unique_ptr<ObjectParameters>> records;
    std::unique_ptr<BXDataSheet> sheet;
    LentRows()
    {
        int ok = 0;
        for (const char* n : {"a", "b", "c"}) {
            records.emplace_back(CreateNewObjectData());
            objects.Insert(n, records.back().get(), &ok);
        }
        sheet = std::make_unique<BXDataSheet>("lent", &variables, &objects, nullptr, nullptr, &ok);
    }
    ~LentRows()
    {
        sheet.reset();   // frees nothing: no node was set
        // Columns created through the sheet leave their variable objects in the lent list, so they
        // are deleted here, after the sheet that uses them has gone and while the list still
        // exists.
        for (int32_t i = 0; i < variables.Howmany(); ++i)
            delete static_cast<BXSheetVariableObject*>(variables.GetPointerToDataAbsolutePos(i));
    }
};
} // namespace

TEST(DataSheet, NewSheetDefaults)
{
    int ok = 0;
    BXDataSheet sheet("S", &ok);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(sheet.GetNumVariables(), 0);
    EXPECT_EQ(sheet.GetNumObjects(), 0);
    EXPECT_EQ(sheet.GetColumnWidthForObjectName(), -1);
    MatrixCoordinates* m = sheet.GetPointerToMatrixCoordinates();
    EXPECT_EQ(m->xStart, UNDEFINED_VALUE);
    EXPECT_EQ(m->values[3], -1);
    EXPECT_EQ(sheet.IsSheetSelected(kBXViewOfUser), 1);
    // Deselecting changes the answer for the user's view only; the window's view still answers 1.
    sheet.SetSheetSelection(0);
    EXPECT_EQ(sheet.IsSheetSelected(kBXViewOfWindow), 1);
    EXPECT_EQ(sheet.IsSheetSelected(kBXViewOfUser), 0);
    EXPECT_EQ(sheet.IsSheetSelected(kBXViewNew), 0);
    EXPECT_EQ(sheet.SetValue(0, "T", "abc"), 0);   // no rows: nothing is created
    EXPECT_EQ(sheet.GetNumVariables(), 0);
}

// A variable asked for again is found where a fresh search finds it, after every kind of
// change to the columns and to the style marks that names are compared without.
TEST(DataSheet, VariableLookupsFollowEveryChange)
{
    int ok = 0;
    BXDataSheet s("lookups", &ok);
    ASSERT_EQ(s.AppendNewObjectRow("a"), 1);
    // These cover exact names, a difference in case, a name with marks inside it, one that is
    // absent at first, and the empty name.
    const char* asked[] = {"Depth", "depth", "Temp", "T#b#emp", "Other", ""};
    // Asks for each name twice in a row, so an answer remembered from the first call is checked as
    // well as a searched one. A sheet without a variable list must answer -1.
    auto agree = [&](const char* step) {
        SearchableBxNamedObjectList* list = s.GetPointerToSheetsVariableList();
        for (const char* name : asked) {
            const long fresh = list ? list->DoesItExistReturnAbsolutePosBinarySearch(name) : -1;
            for (int twice = 0; twice < 2; ++twice) EXPECT_EQ(s.GetVariablePos(name), fresh) << step << " " << name;
        }
    };
    agree("empty");
    ASSERT_EQ(s.AppendNewVariableColumnSafeName("Depth"), 1);
    ASSERT_EQ(s.AppendNewVariableColumnSafeName("Temp"), 1);
    agree("appended");
    ASSERT_EQ(s.InsertNewVariableColumn("Other", 0), 1);
    agree("inserted before");
    // Other now stands at position 0, so position 1 is Depth: that name must stop being found,
    // though it was found a step earlier.
    ASSERT_EQ(s.ChangeVariableName(1, "Temp2"), 1);
    agree("renamed");
    const int32_t order[] = {2, 0, 1};
    ASSERT_EQ(s.ReorderVariableNameListAccordingToIndexList(order, 3), 1);
    agree("reordered");
    const char saved = TheGlobalApplicationFlags->styleTokenStart;
    // The flags are global to the process, so the old mark is put back below. The checks in
    // between are EXPECTs, which do not return early and skip that.
    TheGlobalApplicationFlags->styleTokenStart = '#';
    agree("marks changed");
    TheGlobalApplicationFlags->styleTokenStart = saved;
    agree("marks back");
    ASSERT_EQ(s.TryToDeleteVariable("Temp"), 1);
    agree("deleted");
}

TEST(DataSheet, ValuesCreateColumns)
{
    LentRows rows;
    BXDataSheet& s = *rows.sheet;
    ASSERT_EQ(s.SetValue(2, "T", "abc"), 1);
    EXPECT_STREQ(s.GetPointerToTextValue(2, "T"), "abc");
    ASSERT_EQ(s.SetValue(1L, "N", 4.5), 1);
    EXPECT_EQ(s.GetValue(1, "N"), 4.5);
    EXPECT_EQ(s.GetValue(0, "N"), UNDEFINED_VALUE);
    EXPECT_EQ(s.GetValue(2, "N"), UNDEFINED_VALUE);
    EXPECT_EQ(s.GetValue(3, "N"), UNDEFINED_VALUE);
    EXPECT_EQ(s.SetValue(1, "N", "text"), 0);   // a number column takes no text
    EXPECT_EQ(s.GetVariablePos("temp"), -1);
    s.SetValue(0L, "TEMP", 1.0);
    EXPECT_EQ(s.GetVariablePos("temp"), 2);
    EXPECT_EQ(s.GetVariableMenuIntegerTypeNum(0), kMenuText);
    EXPECT_EQ(s.GetColumnWidth("nothing"), -1);

    // Three rows written from index 5 fill 5, 6 and 7, hence eight elements; index 4 must stay
    // untouched.
    std::vector<double> out(8, 0.0);
    s.FillInValues("unknown", 5, out.data());
    EXPECT_EQ(out[5], UNDEFINED_VALUE);
    EXPECT_EQ(out[7], UNDEFINED_VALUE);
    EXPECT_EQ(out[4], 0.0);
    for (long r = 0; r < 3; ++r) EXPECT_EQ(IsUsedInDiagramBitOn(s.GetObject(r)), 1);

    std::vector<char*> texts(3);
    s.FillInTextPointers("N", 0, texts.data());
    EXPECT_EQ(texts[0], TheApplicationSharedValues()->GetPointerToEmptyString());
    double lo, hi;
    EXPECT_EQ(s.GetMinMaxValues("N", &lo, &hi), 1);
    // Only row 1 holds a number, so undefined rows take no part in the range.
    EXPECT_EQ(lo, 4.5);
    EXPECT_EQ(s.GetMinMaxValues("none", &lo, &hi), 0);
    EXPECT_EQ(lo, UNDEFINED_VALUE);
}
