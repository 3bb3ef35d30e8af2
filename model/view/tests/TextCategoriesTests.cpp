/*
 * Checks how a view turns the rows of a variable into text categories, and what it builds on them:
 * lists per variable, contingency tables, three-way cells, markers and group numbers. Most cases
 * fill a small worksheet in memory, have the view build a list or table, and compare its parallel
 * arrays with values worked out by hand. Where a text depends on number or dip formatting, the
 * expected text usually comes from the formatter itself, so the cases do not fix the format. The
 * number formatter is shared by the whole application, so a case that compares with it sets it
 * first. Lists and texts handed out by the view belong to the caller and are freed here.
 */
#include "model/view/TextCategories.h"

#include "app/application/ApplicationNumberFormat.h"
#include "graphics/axes/records/AxisItem.h"
#include "foundation/numeric/DipValuesAndCategories.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "model/view/tests/ViewFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>
#include "model/worksheet/VariableDescription.h"
#include "tests/support/Undefined.h"

using namespace viewtest;

namespace {


// A view owning one worksheet of n rows with the given columns.
struct OneSheetView {
    BXVirtualDataBase view;
    BXDataSheet* sheet;
    // MakeSheet has already filled the cells when the view takes the sheet: texts are "t0", "t1"
    // and so on, and number column j holds 10 * j + row. A case must overwrite the cells whose
    // content it relies on.
    OneSheetView(std::vector<Column> columns, int rows) : sheet(MakeSheet("S", columns, rows))
    {
        MakeAWindowsView(view, {sheet});
    }
    // Writes down the column from the first row. Rows beyond the given texts keep what MakeSheet
    // put there, so a shorter list leaves categories such as "t3" behind.
    void Texts(const char* variable, std::vector<const char*> texts)
    {
        for (size_t r = 0; r < texts.size(); ++r) sheet->SetValue(static_cast<int>(r), variable, texts[r]);
    }
};

// Copies the category texts in list order, so the position in the result is the category number
// used by the id list. A null text becomes "(null)", since a std::string cannot be made from a
// null pointer.
std::vector<std::string> Categories(DefinedTextListAndOccurence* list)
{
    long n = 0;
    char** texts = list->GetPointerToTextList(&n);
    std::vector<std::string> out;
    for (long i = 0; i < n; ++i) out.push_back(texts[i] ? texts[i] : "(null)");
    return out;
}

template <typename T> std::vector<int> Ints(T* values, long n)
{
    return std::vector<int>(values, values + n);
}

} // namespace

TEST(TextCategories, CategoriesInOrderOfFirstOccurrence)
{
    OneSheetView f({{"T", 15}, {"C", 15}, {"N", 1}}, 4);
    // The empty text is no category, so row 3 drops out of the list: two categories with counts 2
    // and 1, ids 0, 1, 0 and rows 0, 1, 2.
    f.Texts("T", {"b", "a", "b", ""});
    f.Texts("C", {"A", "a", "A", "a"});
    f.sheet->SetValue(0L, "N", 1.5);
    f.sheet->SetValue(1L, "N", U);
    f.sheet->SetValue(2L, "N", 1.5);
    f.sheet->SetValue(3L, "N", U);

    // Row 1 is the first with "a". Its colour is set before the list is built, because the list
    // takes the colour while building.
    SetObjectSymbolColor(f.view.GetObject(1), RGBColor{0x1111, 0x2222, 0x3333});
    std::unique_ptr<DefinedTextListAndOccurence> t(f.view.BuildDefinedTextListAndOccurenceListForWorkSheetGetEverything(0, 1));
    ASSERT_TRUE(t);
    EXPECT_EQ(Categories(t.get()), (std::vector<std::string>{"b", "a"}));
    long n = 0;
    EXPECT_EQ(Ints(t->GetPointerToOccurenceList(&n), 2), (std::vector<int>{2, 1}));
    // The pointer is fetched in a statement of its own because the call also writes n. Inside one
    // call to Ints the order of the two arguments is unspecified, and n could be read before it is
    // set.
    int32_t* ids = t->GetPointerToIDList(&n);
    EXPECT_EQ(Ints(ids, n), (std::vector<int>{0, 1, 0}));
    int32_t* rows = t->GetPointerToTrueObjectIndexList(&n);
    EXPECT_EQ(Ints(rows, n), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Ints(t->GetPointerToFirstOccurenceList(), 2), (std::vector<int>{0, 1}));
    // The first object's colour is the list's own copy: a later change of the row leaves it.
    SetObjectSymbolColor(f.view.GetObject(1), RGBColor{0, 0, 0xFFFF});
    // Index 1 is the category "a", not row 1, though here both have the same number.
    const RGBColor* first = t->GetPointerToColorInFirstOccurenceList()[1];
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->red, 0x1111);
    EXPECT_EQ(first->blue, 0x3333);

    std::unique_ptr<DefinedTextListAndOccurence> c(f.view.BuildDefinedTextListAndOccurenceListForWorkSheetGetEverything(1, 0));
    // Categories differ by case: "A" and "a" stay apart.
    EXPECT_EQ(Categories(c.get()), (std::vector<std::string>{"A", "a"}));

    std::unique_ptr<DefinedTextListAndOccurence> numbers(
        f.view.BuildDefinedTextListAndOccurenceListForWorkSheetGetEverything(2, 0));
    ASSERT_TRUE(numbers);
    std::unique_ptr<char[]> text(f.view.CreateFormattedNumericStringAccordingToVariableSettingUseAll(0, 2, nullptr));
    // Rows 0 and 2 both hold 1.5 and give one category with count 2; the undefined rows 1 and 3
    // give none.
    EXPECT_EQ(Categories(numbers.get()), std::vector<std::string>{text.get()});
    EXPECT_EQ(numbers->GetPointerToOccurenceList(&n)[0], 2);
    // An undefined value is formatted as an empty text, while a variable index the view does not
    // have, 9 of three columns, gives null. Callers can tell the two apart.
    std::unique_ptr<char[]> empty(f.view.CreateFormattedNumericStringAccordingToVariableSettingUseAll(1, 2, nullptr));
    EXPECT_STREQ(empty.get(), "");
    EXPECT_EQ(f.view.CreateFormattedNumericStringAccordingToVariableSettingUseAll(0, 9, nullptr), nullptr);

    // Inactive objects do not pass the filtered builders.
    ClearActiveFlag(f.view.GetObject(0));
    std::unique_ptr<DefinedTextListAndOccurence> passing(
        f.view.BuildDefinedTextListAndOccurenceListHonorXZoomAndFilterAlreadySetGetEverything(0));
    // With row 0 inactive the first "b" is row 2, after the "a" of row 1, so the order turns
    // round. Category numbers therefore depend on which rows pass, and ids of two lists must not
    // be mixed.
    EXPECT_EQ(Categories(passing.get()), (std::vector<std::string>{"a", "b"}));
    std::unique_ptr<DefinedTextListAndOccurence> records(f.view.BuildDefinedTextListAndOccurenceList(0, nullptr));
    ASSERT_TRUE(records);
    // Bin 1 is now "b", and its first record is that of row 2.
    EXPECT_EQ(records->GetPointerToListOfObjectsInEachBin(&n)[1][0], f.view.GetObject(2));
}

// One list per listed variable that has a category among the kept rows, packed to the front
// in the order listed; none at all gives no array.
TEST(TextCategories, TheListsOfEverySelectedVariableArePackedToTheFront)
{
    OneSheetView f({{"T", 15}, {"E", 15}, {"C", 15}}, 3);
    f.Texts("T", {"b", "a", "b"});
    f.Texts("E", {"", "", ""});
    f.Texts("C", {"x", "y", "z"});
    ClearActiveFlag(f.view.GetObject(2));   // the third row is not kept
    int32_t variables[] = {0, 1, 2};
    // Starts at a value no count can have, so that a count left unwritten would be noticed.
    long found = -1;
    DefinedTextListAndOccurence** lists = f.view.BuildDefinedTextListAndOccurenceListForAllSelected(variables, 3, &found);
    ASSERT_NE(lists, nullptr);
    ASSERT_EQ(found, 2) << "E has no category";
    EXPECT_EQ(Categories(lists[0]), (std::vector<std::string>{"b", "a"}));
    long n = 0;
    // The second "b" is in the inactive row, so "b" counts 1 instead of 2. For the same reason "z"
    // is missing from the next list.
    EXPECT_EQ(Ints(lists[0]->GetPointerToOccurenceList(&n), 2), (std::vector<int>{1, 1}));
    EXPECT_EQ(Categories(lists[1]), (std::vector<std::string>{"x", "y"}));
    // The caller owns both the lists and the array that holds them; only the first found entries
    // are deleted.
    for (long j = 0; j < found; ++j) delete lists[j];
    delete[] lists;

    int32_t empty[] = {1};
    found = -1;
    EXPECT_EQ(f.view.BuildDefinedTextListAndOccurenceListForAllSelected(empty, 1, &found), nullptr);
    // The count is written as 0 even when no array is returned.
    EXPECT_EQ(found, 0);
    EXPECT_EQ(f.view.BuildDefinedTextListAndOccurenceListForAllSelected(variables, 0, &found), nullptr);
}

TEST(TextCategories, AnAxisSettingGivesTheCategoryTextsItsLabelFormat)
{
    OneSheetView f({{"N", 1}}, 2);
    f.sheet->SetValue(0L, "N", 1500.0);
    f.sheet->SetValue(1L, "N", U);
    // Without a setting: the variable's own fixed format.
    TheApplicationNumberFormat()->SetFloatingFormat(0, 2, 2);
    std::unique_ptr<char[]> plain(f.view.CreateFormattedNumericStringAccordingToVariableSettingUseAll(0, 0, nullptr));
    char expected[256];
    BXNumericFormat format = 0;
    uint32_t decimals = 0;
    f.view.GetVariableDescriptionForTableWindow(0L)->GetNumericFormat(&format, &decimals);
    // The shared formatter is set to the variable's own format only after the text under test was
    // made, so that text cannot have borrowed this setting.
    TheApplicationNumberFormat()->SetFloatingFormat(format != 0, static_cast<int>(decimals), 2);
    ASSERT_TRUE(TheApplicationNumberFormat()->DFPtoCharString(1500.0, expected, sizeof expected));
    EXPECT_STREQ(plain.get(), expected);

    // A scientific axis setting with a prefix: the polished label.
    AxisPropertyItem axis;
    VariableFormatRec rec;
    rec.formatFlags = 1;
    rec.decimals = 1;
    rec.kind = kMenuNumber;
    axis.SetVarFormatSetByUser(0);
    axis.SetVariableFormat(&rec);
    axis.SetUseStandardScientificFormat(0);
    axis.SetLabelPrefixFlag(1);
    char prefix[] = "~";
    axis.SetAxisLabelPrefix(prefix);
    std::unique_ptr<char[]> label(f.view.CreateFormattedNumericStringAccordingToVariableSettingUseAll(0, 0, &axis));
    // 1500 is 1.5 times ten to the third: one decimal as set in the record, the exponent 3 inside
    // the markup, and the prefix in front.
    EXPECT_STREQ(label.get(), "~1.5*10!S3;");
    // The undefined value keeps only the prefix.
    std::unique_ptr<char[]> missing(f.view.CreateFormattedNumericStringAccordingToVariableSettingUseAll(1, 0, &axis));
    EXPECT_STREQ(missing.get(), "~");
}

TEST(TextCategories, DipGroupingKeepsItsDecimals)
{
    OneSheetView f({{"P", 9}}, 2);
    f.sheet->GetVariableDescription(0L)->SetNumericFormat(0, 3);
    double dip = GetInternalDipValueFromString("45N");
    f.sheet->SetValue(0L, "P", dip);
    f.sheet->SetValue(1L, "P", dip);
    std::unique_ptr<DefinedTextListAndOccurence> list(f.view.BuildDefinedTextListAndOccurenceListForWorkSheetGetEverything(0, 0));
    ASSERT_TRUE(list);
    char expected[64];
    FillInStringValueFromInternalDipValue(dip, expected, sizeof expected, 3);
    EXPECT_EQ(Categories(list.get()), std::vector<std::string>{expected});
    // Guards the expected text itself. Without this, a list and a formatter that both dropped the
    // three decimals would still agree.
    EXPECT_NE(std::string(expected).find("45.000"), std::string::npos);
}

TEST(TextCategories, ContingencyTableLeavesOutEmptyTexts)
{
    OneSheetView f({{"R", 15}, {"C", 15}}, 4);
    f.Texts("R", {"x", "y", "x", "x"});
    // The rows pair up as x/p, y/q, x/empty and x/q. The third has no column category and is
    // counted nowhere, so x has a total of 2 although it occurs three times.
    f.Texts("C", {"p", "q", "", "q"});
    int32_t** counts = nullptr;
    int32_t*** objects = nullptr;
    char** rowNames = nullptr;
    char** columnNames = nullptr;
    long rows = 0, columns = 0;
    ASSERT_EQ(f.view.CreateContingencyTable(0, 1, &counts, &objects, &rowNames, &columnNames, &rows, &columns), 1);
    ASSERT_EQ(rows, 2);
    ASSERT_EQ(columns, 2);
    EXPECT_STREQ(rowNames[1], "y");
    EXPECT_STREQ(columnNames[1], "q");
    EXPECT_EQ(counts[0][0], 1);
    EXPECT_EQ(counts[0][1], 1);
    EXPECT_EQ(counts[1][0], 0);
    EXPECT_EQ(counts[1][1], 1);
    // Cells hold row indices of the view, not positions among the counted rows: x/q is row 3,
    // although it is only the third pair counted. A cell with count 0 has a null list.
    EXPECT_EQ(objects[0][1][0], 3);
    EXPECT_EQ(objects[1][0], nullptr);
    // The sizes must be those the table was created with, as the arrays do not carry them.
    FreeContingencyTable(counts, objects, rowNames, columnNames, rows, columns);
    EXPECT_EQ(f.view.CreateContingencyTable(-1, -1, &counts, &objects, &rowNames, &columnNames, &rows, &columns), 0);
}

// The counts give each cell its room in advance. Cell (0, 0) has room for one index, but two rows
// point to it, so filling must fail instead of writing a second.
TEST(TextCategories, OverfullContingencyCellFailsWithoutWritingPastIt)
{
    int32_t row0[2] = {1, 0};
    int32_t* counts[1] = {row0};
    const int32_t rowIds[2] = {0, 0}, columnIds[2] = {0, 0}, indices[2] = {4, 5};
    // A pointer that is not null and never followed, so the null found afterwards must have been
    // written by the failing call.
    int32_t*** objects = reinterpret_cast<int32_t***>(1);
    EXPECT_EQ(FillContingencyCellIndices(counts, 1, 2, rowIds, columnIds, indices, 2, &objects), 0);
    EXPECT_EQ(objects, nullptr);
    // The same input cut to its first row fits the count of 1, and index 4 is stored.
    ASSERT_EQ(FillContingencyCellIndices(counts, 1, 2, rowIds, columnIds, indices, 1, &objects), 1);
    EXPECT_EQ(objects[0][0][0], 4);
    FreeContingencyCells(objects, 1, 2);
}

// A three-way cell counts the rows on which its variable is defined; a cell whose values
// are all undefined has count 0 and no mean, deviation or error.
TEST(TextCategories, ThreeWayCellsCountOnlyTheirDefinedValues)
{
    OneSheetView f({{"V1", 1}, {"V2", 1}, {"F1", 15}, {"F2", 15}}, 4);
    const double v1[4] = {1, 3, 5, 7}, v2[4] = {10, U, U, U};
    for (long r = 0; r < 4; ++r) {
        f.sheet->SetValue(r, "V1", v1[r]);
        f.sheet->SetValue(r, "V2", v2[r]);
    }
    f.Texts("F1", {"a", "a", "b", "  "});
    f.Texts("F2", {"k", "k", "k", "k"});
    int32_t values[2] = {0, 1};
    // Two variables by two categories of F1 by one of F2 give four cells. The variable runs
    // fastest: cells 0 and 1 are V1 and V2 for "a", cells 2 and 3 the same for "b".
    std::unique_ptr<DefinedDataArraysFor3Way> cells(f.view.CreateDefinedDataArraysFor3Way(values, 2, 2, 3));
    ASSERT_TRUE(cells);
    EXPECT_EQ(cells->firstCategoryCount, 2);   // the all-blank text is no category
    EXPECT_EQ(cells->secondCategoryCount, 1);
    EXPECT_EQ(cells->numberOfCells, 4);
    // Row 3 has a blank F1, so it is left out and its V1 of 7 enters no mean.
    EXPECT_EQ(cells->included[3], 0);
    // Cell (k, a): V1 over 1 and 3, V2 over 10 alone; cell (k, b): V1 over 5, V2 undefined.
    struct Cell {
        double mean;
        int32_t count;
    } expected[4] = {{2, 2}, {10, 1}, {5, 1}, {U, 0}};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // Cell 0 is (1 + 3) / 2 = 2. The undefined value is compared as an ordinary number, which
        // works because it equals itself.
        EXPECT_DOUBLE_EQ(cells->means[k], expected[k].mean);
        EXPECT_EQ(cells->counts[k], expected[k].count);
    }
    EXPECT_EQ(cells->standardDeviations[3], U);
    EXPECT_EQ(cells->standardErrors[3], U);
}

// The category texts of numbers are formatted once per number and kept once per text:
// every listed row's text is what formatting that row gives, one category per distinct
// text (1.001 and 1.004 read alike at two decimals, 0 and -0 may or may not), over two
// sheets of which the second lacks the variable (its rows have no text).
TEST(TextCategories, NumberTextsAreEachRowsOwnFormattedText)
{
    BXVirtualDataBase view;
    BXDataSheet* a = MakeSheet("A", {{"N", 1}}, 8);
    BXDataSheet* b = MakeSheet("B", {{"M", 1}}, 3);
    const double n[8] = {1.001, 2, U, 1.004, -0.0, 0.0, 2, 1e300};
    for (int r = 0; r < 8; ++r) a->SetValue(r, "N", n[r]);
    a->GetVariableDescription(0L)->SetNumericFormat(0, 2);
    MakeAWindowsView(view, {a, b});
    long variable = -1;
    // The variable is looked up by name, so the case does not depend on where the view's merged
    // list of both sheets puts it.
    for (long v = 0; v < view.GetTheNumberOfVariables(); ++v)
        if (const char* name = view.GetPointerToVariableName(v); name && std::string(name) == "N") variable = v;
    ASSERT_GE(variable, 0);
    std::unique_ptr<DefinedTextListAndOccurence> list(
        view.BuildDefinedTextListAndOccurenceListForWorkSheetGetEverything(variable, 1));
    ASSERT_TRUE(list);
    long listed = 0, categories = 0;
    char** texts = list->GetPointerToOriginalTextList(&listed);
    int32_t* rows = list->GetPointerToTrueObjectIndexList(&listed);
    int32_t* ids = list->GetPointerToIDList(&listed);
    char** names = list->GetPointerToTextList(&categories);
    ASSERT_EQ(listed, 7);   // not the undefined value, not sheet B's rows
    std::vector<std::string> distinct;
    for (long l = 0; l < listed; ++l) {
        // Entry l of the list belongs to view row rows[l]. The two numbers part after the
        // undefined row 2, so formatting row l would check the wrong value.
        std::unique_ptr<char[]> own(view.CreateFormattedNumericStringAccordingToVariableSettingUseAll(rows[l], variable, nullptr));
        EXPECT_STREQ(texts[l], own.get()) << l;
        EXPECT_STREQ(names[ids[l]], own.get()) << l;
        if (std::find(distinct.begin(), distinct.end(), own.get()) == distinct.end()) distinct.push_back(own.get());
    }
    EXPECT_EQ(categories, (long)distinct.size());
    // The ids are indexed by list position: with row 2 missing, position 2 is row 3 and position 5
    // is row 6.
    EXPECT_EQ(ids[0], ids[2]);   // 1.001 and 1.004
    EXPECT_EQ(ids[1], ids[5]);   // 2 and 2
}

TEST(TextCategories, MarkersByCategoryAndGroupNumbers)
{
    OneSheetView f({{"T", 15}}, 3);
    f.Texts("T", {"a", "b", "a"});
    // The markers of rows 0 and 1, the first of "a" and of "b", are set before the list is built
    // from them; row 2 is left for the list to change.
    SetEditableSymbol(f.view.GetObject(0), 4);
    SetEditableSymbol(f.view.GetObject(1), 7);
    std::unique_ptr<DefinedTextListAndOccurence> list(f.view.BuildDefinedTextListAndOccurenceListForWorkSheetGetEverything(0, 1));
    ASSERT_TRUE(list);
    // The colours that may be changed are a separate vector, which is made before its entries are
    // asked for.
    list->CreateColorVectorWhichWeCanModify();
    *list->GetPointerToColorWeCanModify(0) = RGBColor{65535, 0, 0};
    // There are two categories, so index 2 is past the end and gives null.
    EXPECT_EQ(list->GetPointerToColorWeCanModify(2), nullptr);
    f.view.SetObjectMarkersAccordingToTheDefinedObject(list.get(), 1, 1, 1);
    // Row 2 takes symbol 4 from the first "a" row and the red from the changed colour vector,
    // while row 1, in "b", keeps a red part of 0.
    EXPECT_EQ(GetEditableSymbol(f.view.GetObject(2)), 4);
    EXPECT_EQ(GetObjectSymbolColor(f.view.GetObject(2)).red, 65535);
    EXPECT_EQ(GetObjectSymbolColor(f.view.GetObject(1)).red, 0);
    long count = 0;
    std::unique_ptr<int32_t[]> groups(f.view.GetUniqueGroupIdListFromCurrentObjectParameters(&count));
    ASSERT_TRUE(groups);
    EXPECT_EQ(count, 3);
    // Rows 0 and 2 now look alike and share a number; row 1 has another symbol and colour. The
    // numbers themselves are not fixed, only which are equal.
    EXPECT_EQ(groups[0], groups[2]);
    EXPECT_NE(groups[0], groups[1]);
}
