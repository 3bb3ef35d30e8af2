/*
 * Exercises how a BXVirtualDataBase reads, writes, names and styles the variables it joins from
 * its members. Variable positions refer to the view's own list, which BuildTheVariableList makes
 * and SetVariableName can extend; a row leads to one member, and a member without the wanted
 * column gives a missing value. A change of name has to reach both that list and the worksheet, so
 * the tests compare the two. The look tests act on the VariableDescription objects of a worksheet,
 * which views over the same worksheet share.
 */
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"

#include "foundation/numeric/UndefinedValue.h"
#include "model/records/VariableGraphicsProperties.h"
#include "model/view/tests/ViewFixtures.h"
#include "platform/testing/ScriptedAnswers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include "tests/support/Undefined.h"

using namespace viewtest;
using Names = std::vector<std::string>;

TEST(DataViewValues, ReadingAndWritingEdgeCases)
{
    // The first column holds the row number and the second holds 10 plus it. In the view A has
    // rows 0 to 2 and B rows 3 to 6, so 7 is the first row past the end.
    BXDataSheet* a = MakeSheet("A", {{"X", 1}, {"Only", 1}}, 3);
    BXDataSheet* b = MakeSheet("B", {{"X", 1}}, 4);
    auto view = OwningView({a, b});
    // The answer is the number of joined variables: X is in both members but is listed once, and
    // Only makes two.
    ASSERT_EQ(view->BuildTheVariableList(), 2);
    struct Read {
        long row, variable;
        double expected;
    };
    // Row 3 is B's row 0: it reads 0.0 for X, but missing for Only, a column B lacks. Row 6 is B's
    // row 3, hence 3.0, and row 2 of Only is 10 + 2.
    for (const Read& r : std::vector<Read>{{-1, 0, U}, {7, 0, U}, {0, 9, U}, {0, -1, U}, {3, 0, 0.0}, {6, 0, 3.0},
                                           {3, 1, U}, {2, 1, 12.0}})
        EXPECT_EQ(view->GetValue(r.row, r.variable), r.expected) << r.row << "," << r.variable;
    // Look-up by name ignores letter case; row 4 is B's row 1.
    EXPECT_EQ(view->GetValue(4, "x"), 1.0);
    EXPECT_EQ(view->GetValue(4, "nothing"), U);
    EXPECT_EQ(view->GetPointerToTextValue(7, 0L), nullptr);
    // The view hands out the worksheet's own object and not a copy, so a flag set through one is
    // seen through the other.
    EXPECT_EQ(view->GetObject(3), b->GetObject(0));
    EXPECT_EQ(view->GetObject(7), nullptr);
    EXPECT_STREQ(view->GetPointerToObjectName(5), "B2");
    EXPECT_EQ(view->GetPointerToObjectName(7), nullptr);

    // Refusals of a write.
    EXPECT_EQ(view->SetValue(0, 5L, 1.0), 0);
    EXPECT_EQ(view->SetValue(-1, 0L, 1.0), 0);
    // Before a list is built no variable position is valid: reads come back missing and writes are
    // refused.
    BXVirtualDataBase listless;
    EXPECT_EQ(listless.SetValue(0, 0L, 1.0), 0);
    EXPECT_EQ(listless.GetValue(0, 0L), U);
    EXPECT_EQ(listless.GetPointerToTextValue(0, 0L), nullptr);
}

TEST(DataViewValues, WritingBeyondTheLastRowNamesTheNewRows)
{
    BXDataSheet* s = MakeSheet("S", {{"X", 1}}, 3);
    auto view = OwningView({s});
    view->BuildTheVariableList();
    // Writing to row 5 of a three-row worksheet first adds rows 3, 4 and 5. Their names count from
    // one, so row 3 becomes Ob4 and row 5 becomes Ob6.
    EXPECT_EQ(view->SetValue(5, 0L, 42.0), 1);
    EXPECT_EQ(SheetObjectNames(s), (Names{"S0", "S1", "S2", "Ob4", "Ob5", "Ob6"}));
    EXPECT_EQ(view->GetValue(5, 0L), 42.0);

    BXDataSheet* t = MakeSheet("T", {{"X", 1}}, 3);
    auto second = OwningView({t});
    second->BuildTheVariableList();
    double values[] = {1, 2, 3, 4};
    // Four values from row 2 onwards overwrite one existing row and add three. The existing row
    // keeps its name T2.
    EXPECT_EQ(second->SetValuesInSingleSheetDB(2, 0, values, 4), 1);
    EXPECT_EQ(SheetObjectNames(t), (Names{"T0", "T1", "T2", "Ob4", "Ob5", "Ob6"}));
    for (int r = 2; r < 6; ++r) EXPECT_EQ(second->GetValue(r, 0L), values[r - 2]);
    EXPECT_EQ(second->SetObjectName(1, "Renamed"), 1);
    EXPECT_STREQ(t->GetPointerToObjectName(1), "Renamed");
    EXPECT_EQ(second->SetObjectName(-1, "x"), 0);
}

TEST(DataViewValues, TypedTextIntoCells)
{
    // Type 1 makes a number column and 15 a text column, and typed text is treated according to
    // the column it goes into.
    BXDataSheet* s = MakeSheet("S", {{"N", 1}, {"T", 15}}, 2);
    auto view = OwningView({s});
    view->BuildTheVariableList();
    EXPECT_EQ(view->SetValueByTextRepresentationOfValue(0, 0, "2.5"), 1);
    EXPECT_EQ(view->GetValue(0, 0L), 2.5);
    EXPECT_EQ(view->SetValueByTextRepresentationOfValue(0, 0, "abc"), 1);   // not a number: the cell clears
    EXPECT_EQ(view->GetValue(0, 0L), U);
    EXPECT_EQ(view->SetValueByTextRepresentationOfValue(1, 1, "hello"), 1);
    EXPECT_STREQ(view->GetPointerToTextValue(1, 1L), "hello");
    // Typed text adds no rows here: row 9 of a two-row worksheet is refused, whereas SetValue with
    // a number extends the worksheet.
    EXPECT_EQ(view->SetValueByTextRepresentationOfValue(9, 1, "x"), 0);
    // The text form fits the caller's buffer or gives nothing.
    char small[5] = "zzzz";
    // "hello" needs six bytes with its terminator, so five are too few. The buffer is emptied and
    // does not hold a cut text.
    EXPECT_EQ(view->GetTextRepresentationOfValue(1, 1, small, sizeof small), 0);
    EXPECT_STREQ(small, "");
    char big[256];
    EXPECT_EQ(view->GetTextRepresentationOfValue(1, 1, big, sizeof big), 1);
    EXPECT_STREQ(big, "hello");
    EXPECT_EQ(view->SetTextValue(0, 1, "direct"), 1);
    EXPECT_STREQ(view->GetPointerToTextValue(0, "t"), "direct");
}

TEST(DataViewValues, DatabaseMembersTakeNumbersButNoTexts)
{
    // The variable v is in both members and takes position 0; T is the worksheet's alone, at
    // position 1. View row 0 is the worksheet's, and rows 1 and 2 are the database's.
    BXDataSheet* s = MakeSheet("S", {{"v", 1}, {"T", 15}}, 1);
    Database db("F", 2, 100);
    BXVirtualDataBase view;
    view.InsertDataSheet(s, 0);
    view.InsertDataBase(&db.root, 0);
    view.BuildTheVariableList();
    // Records count up from the starting value 100, so record 1 holds 101.
    EXPECT_EQ(view.GetValue(2, "v"), 101.0);
    EXPECT_EQ(view.SetValueByTextRepresentationOfValue(2, 0, "7"), 1);
    EXPECT_EQ(view.GetValue(2, "v"), 7.0);
    EXPECT_EQ(view.SetValueByTextRepresentationOfValue(2, 1, "text"), 0);   // nothing stored in a database
    // Row 0 is the worksheet's and has the column T, yet the text is refused in a view that also
    // holds a database.
    EXPECT_EQ(view.SetTextValue(0, 1, "x"), 0);
    EXPECT_EQ(view.SetValue(9, 0L, 1.0), 0);   // no new rows in a view with databases
    char out[256] = "zz";
    // A failed read still clears the buffer, so the old "zz" cannot be mistaken for a value.
    EXPECT_EQ(view.GetTextRepresentationOfValue(2, 1, out, sizeof out), 0);
    EXPECT_STREQ(out, "");
    delete s;
}

TEST(DataViewValues, NamingVariables)
{
    BXDataSheet* s = MakeSheet("S", {}, 1);
    auto view = OwningView({s});
    unsigned char types[] = {1, 15, 1, 1, 1};
    // Naming position 3 of an empty list first fills positions 0 to 2 with Var1 to Var3. Each
    // position takes its own entry of types, so Var2 gets type 15.
    EXPECT_EQ(view->SetVariableName(3, "Depth", types), 1);
    EXPECT_EQ(VariableNames(*view), (Names{"Var1", "Var2", "Var3", "Depth"}));
    EXPECT_EQ(SheetVariableNames(s), (Names{"Var1", "Var2", "Var3", "Depth"}));
    EXPECT_EQ(view->GetVariableMenuIntegerTypeNumFromVariableList(1), 15);
    // Names that differ only in letter case clash, so the later one gets "_1" but keeps the
    // spelling it was given.
    EXPECT_EQ(view->SetVariableName(4, "depth", types), 1);
    EXPECT_STREQ(view->GetPointerToVariableName(4), "depth_1");
    // Renaming onto another variable's name (other letter case) appends "_1".
    EXPECT_EQ(view->SetVariableName(0, "VAR2", types), 1);
    EXPECT_STREQ(view->GetPointerToVariableName(0), "VAR2_1");
    EXPECT_STREQ(s->GetPointerToVariableName(0), "VAR2_1");
    // The entry for position 1 is 0, which is not accepted as a type. A negative position and a
    // null type list are refused too.
    unsigned char bad[] = {1, 0};
    EXPECT_EQ(view->SetVariableName(1, "X", bad), 0);
    EXPECT_EQ(view->SetVariableName(-1, "X", types), 0);
    EXPECT_EQ(view->SetVariableName(0, "X", nullptr), 0);
    // The short type list: positions past it take the default type.
    EXPECT_EQ(view->SetVariableName(6, "Far", 1, types, 15), 1);
    // Five variables existed, so position 5 had to be filled on the way to 6 and is named by its
    // position plus one.
    EXPECT_STREQ(view->GetPointerToVariableName(5), "Var6");
    EXPECT_EQ(view->GetVariableMenuIntegerTypeNumFromVariableList(6), 15);
}

TEST(DataViewValues, SuffixRemovalAndRotation)
{
    BXDataSheet* s = MakeSheet("S", {{"A_1", 1}, {"A_2", 1}, {"B_x", 1}}, 1);
    auto view = OwningView({s});
    view->BuildTheVariableList();
    // The ending after the underscore goes even when it is no number, as in B_x. A_1 and A_2 both
    // come down to A, so one of them needs a suffix again to stay unique.
    view->RemoveSuperfluos_NumsInVariableNames();
    Names names = VariableNames(*view);
    // Either of the first two may end up with the plain name, so they are sorted before comparing.
    // B lies outside the sorted range and must still be at position 2.
    std::sort(names.begin(), names.begin() + 2);
    EXPECT_EQ(names, (Names{"A", "A_1", "B"}));
    Names inSheet = SheetVariableNames(s);
    // Compared unsorted, since list and worksheet must agree position by position.
    EXPECT_EQ(inSheet, VariableNames(*view));
    // The array gives, for a position in the view's list, the column's position in the worksheet.
    // The rename below takes it to reach the worksheet as well as the list, and the caller frees
    // it with delete[].
    int32_t* mapping = view->CreateMappingsBetweenSingleSheetVirtsVarListAndItlsSheetVList();
    ASSERT_NE(mapping, nullptr);
    EXPECT_EQ(mapping[2], 2);
    EXPECT_EQ(view->ChangeVariableNameAsPartOfAVariableRotation(2, "C", mapping), 1);
    EXPECT_STREQ(s->GetPointerToVariableName(2), "C");
    EXPECT_STREQ(view->GetPointerToVariableName(2), "C");
    delete[] mapping;
}

// A column only one member has: the other member's rows read as missing values, whatever
// the array held before.
TEST(DataViewValues, AColumnOneMemberLacksIsMissingInTheOthersRows)
{
    BXDataSheet* a = MakeSheet("A", {{"V", 1}, {"W", 1}}, 3);
    BXDataSheet* b = MakeSheet("B", {{"V", 1}}, 2);
    auto view = OwningView({a, b});
    view->BuildTheVariableList();
    long w = -1;
    // The position of W is looked up by name, so the test does not rest on the order of the joined
    // list.
    for (long v = 0; v < view->GetTheNumberOfVariables(); ++v)
        if (const char* name = view->GetPointerToVariableName(v); name && std::string(name) == "W") w = v;
    ASSERT_GE(w, 0);
    // 7.0 is not among the expected values, so a row that the fill skipped would show.
    std::vector<double> out(5, 7.0);
    ASSERT_EQ(view->FillInDFPVector(out.data(), w, 0), 1);
    EXPECT_EQ(out, (std::vector<double>{10, 11, 12, U, U}));
    // Split by it, the other member's rows are in no category.
    int32_t v[1] = {0};
    std::unique_ptr<DefinedDataArrays> packed(view->BuildDefinedDFPArraysSplitByVariablePacked(v, 1, w, -1));
    ASSERT_TRUE(packed);
    // Five rows give three categories, one for each value of W that is present. The loop below
    // reads as many names, so the test stops here if the count is wrong.
    ASSERT_EQ(packed->GetNumberOfDefinedVariables(), 3);
    for (int k = 0; k < 3; ++k) EXPECT_STREQ(packed->GetPointerToCatNameList()[k], (std::to_string(10 + k) + ".00").c_str());
}

TEST(DataViewValues, RangesOverMembers)
{
    BXDataSheet* a = MakeSheet("A", {{"V", 1}}, 0);
    BXDataSheet* b = MakeSheet("B", {{"V", 1}}, 0);
    // A runs from 1 to 5 and B from -2 to -2 + 1.25 * 4 = 3. The lowest value comes from B and the
    // highest from A, so neither member alone yields the joint range.
    for (int i = 0; i < 5; ++i) {
        a->AppendNewObjectRow("r");
        a->SetValue(static_cast<long>(i), "V", 1.0 + i);
        b->AppendNewObjectRow("r");
        b->SetValue(static_cast<long>(i), "V", -2.0 + 1.25 * i);
    }
    auto view = OwningView({a, b});
    view->BuildTheVariableList();
    double lo = 0, hi = 0, step = 0;
    EXPECT_EQ(view->GetMinMaxForVariable(0, &lo, &hi), 1);
    EXPECT_EQ(lo, -2.0);
    EXPECT_EQ(hi, 5.0);
    EXPECT_EQ(view->GetPlotMinMaxStepForVariable(0, &lo, &hi, &step), 1);
    // The plot range may be wider than the data, so the checks ask only that it encloses the data
    // and has a positive step.
    EXPECT_LE(lo, -2.0);
    EXPECT_GE(hi, 5.0);
    EXPECT_GT(step, 0.0);
    // Values of 1e34 and more still have a range.
    BXDataSheet* big = MakeSheet("Big", {{"V", 1}}, 2);
    big->SetValue(0L, "V", 1e35);
    big->SetValue(1L, "V", 2e35);
    auto large = OwningView({big});
    large->BuildTheVariableList();
    EXPECT_EQ(large->GetMinMaxForVariable(0, &lo, &hi), 1);
    EXPECT_EQ(lo, 1e35);
    EXPECT_EQ(hi, 2e35);
    EXPECT_EQ(large->GetMinMaxForVariable(4, &lo, &hi), 0);
    // A refused variable overwrites the earlier 1e35 with the missing value, so the outputs hold
    // no range after an answer of 0.
    EXPECT_EQ(lo, U);
    // Paired values member after member.
    EXPECT_EQ(view->GetLargestNumberOfObjectIndexSetInJointVariable(0, 0), 10);
    // The fill below is given no length, so both arrays must have room for all ten rows. B's first
    // value lands at index 5, right after A's five.
    std::vector<double> xs(10), ys(10);
    view->FillIn0ToMaxAllocThePairedValuesNoUnitConversionTo(0, 0, xs.data(), ys.data());
    EXPECT_EQ(xs[0], 1.0);
    EXPECT_EQ(xs[5], -2.0);
}

TEST(DataViewLook, LookRulesAndSeriesArrays)
{
    BXDataSheet* s = MakeSheet("S", {{"X", 1}, {"Y", 1}}, 1);
    auto view = OwningView({s});
    view->BuildTheVariableList();
    VariableDescription* dx = s->GetVariableDescription(0L);
    VariableDescription* dy = s->GetVariableDescription(1L);
    dx->SetLineThickness(3);
    dy->SetLineThickness(7);
    // Only Y's own look is on, which lets the checks below tell calls that depend on this flag
    // from calls that fill regardless.
    dy->SetYouHaveDefinedLineOrFillProperties(1);
    VariableGraphicsProperties look;
    look.lineThickness = 99;
    EXPECT_EQ(view->FillInIfAppropriateTheVariablesGraphicProperties(0L, &look), 0);
    EXPECT_EQ(look.lineThickness, 99);   // untouched
    // Here the answer tells whether the variable's own look is on, while the structure is filled
    // either way; a changed structure does not imply an answer of 1.
    EXPECT_EQ(view->FillInIfAppropriateTheVariablesGraphicPropertiesForPolygonVar(0L, &look), 0);
    EXPECT_EQ(look.lineThickness, 3);    // filled all the same
    // A polygon takes the look of the first of x and y whose own look is on.
    EXPECT_EQ(view->FillInIfAppropriateTheVariablesGraphicPropertiesForPolygonVar(0L, 1L, &look), 1);
    EXPECT_EQ(look.lineThickness, 7);
    // With both looks on, x comes before y: thickness 3 and not 7.
    dx->SetYouHaveDefinedLineOrFillProperties(1);
    EXPECT_EQ(view->FillInIfAppropriateTheVariablesGraphicPropertiesForPolygonVar(0L, 1L, &look), 1);
    EXPECT_EQ(look.lineThickness, 3);
    // Series 260 writes entry 4.
    std::vector<uint8_t> thickness(256, 0), taken(256, 0);
    std::vector<int16_t> symbols(256, 0);
    // The arrays have 256 entries and the series number wraps round: 260 - 256 = 4. Arrays the
    // caller does not want are passed as null.
    EXPECT_EQ(view->FillInIfAppropriateTheVariablesGraphicProperties(1, 260, thickness.data(), nullptr, nullptr,
                                                                     nullptr, nullptr, nullptr, nullptr,
                                                                     symbols.data(), nullptr, taken.data()),
              1);
    EXPECT_EQ(thickness[4], 7);
    EXPECT_EQ(taken[4], 1);
    dx->SetYouHaveDefinedLineOrFillProperties(0);
    EXPECT_EQ(view->FillInIfAppropriateTheVariablesGraphicProperties(0, 1, 3, thickness.data(), nullptr, nullptr,
                                                                     nullptr, nullptr, nullptr, nullptr, nullptr,
                                                                     nullptr, taken.data()),
              1);   // x's look is off: y's is used
    EXPECT_EQ(thickness[3], 7);
    // Position 9 for x is outside the list, and the answer is 0 even though y's look is on.
    EXPECT_EQ(view->FillInIfAppropriateTheVariablesGraphicProperties(9, 1, 3, thickness.data(), nullptr, nullptr,
                                                                     nullptr, nullptr, nullptr, nullptr, nullptr,
                                                                     nullptr, nullptr),
              0);
    char mask[10] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    look.lineThickness = 5;
    look.usePattern = 1;
    // With the first two of the ten mask entries set, thickness and pattern use are taken from
    // look. The call also leaves the variable's own look on, which had been switched off above.
    view->SetTheVariablesGraphicProperties(0, 1, mask, &look);
    EXPECT_EQ(dx->GetLineThickness(), 5);
    EXPECT_EQ(dx->DoYouHaveDefinedLineOrFillProperties(), 1);
    EXPECT_EQ(dx->ShouldWeUsePattern(), 1);
}

TEST(DataViewLook, SelectedVariablesAcrossViews)
{
    BXDataSheet* s = MakeSheet("S", {{"X", 1}, {"Y", 1}, {"Z", 1}}, 1);
    // Two views share one worksheet: source owns it and viewer only refers to it. As viewer is
    // declared later, it is destroyed first.
    auto source = OwningView({s});
    BXVirtualDataBase viewer;
    viewer.SetTheKindOfVirtualDataBase(kBXViewOfUser);
    viewer.InsertDataSheet(s, 0);
    EXPECT_EQ(viewer.CreateListOfAllSelectedVariables(nullptr), nullptr);
    int32_t pair[] = {0};
    // The array names position 0, and its neighbour at position 1 is selected along with it.
    viewer.SetVariablesSelectionStateOfThisAndNextNeighbour(pair, 1, 1);
    // The selection lives in the worksheet's descriptions: the source's view sees it.
    EXPECT_EQ(source->GetNumberOfSelectedVariables(), 2);
    long count = -1;
    // The list holds positions in ascending order here, 0 and then 1, and the caller frees it with
    // delete[].
    int32_t* list = source->CreateListOfAllSelectedVariables(&count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(list[1], 1);
    delete[] list;
    // The option key keeps the pattern fill; without it the fill becomes plain.
    s->GetVariableDescription(0L)->SetShouldWeUsePattern(1);
    s->GetVariableDescription(1L)->SetShouldWeUsePattern(1);
    RGBColor red = {0xFFFF, 0, 0};
    viewer.ChangeFillColorForAllSelectedVariables(&red, 1);
    EXPECT_EQ(s->GetVariableDescription(0L)->ShouldWeUsePattern(), 1);
    viewer.ChangeFillColorForAllSelectedVariables(&red, 0);
    EXPECT_EQ(s->GetVariableDescription(1L)->ShouldWeUsePattern(), 0);
    EXPECT_EQ(s->GetVariableDescription(1L)->GetPointerToFillColor()->red, 0xFFFF);
    viewer.ChangeFillColorForAllSelectedVariables(&red);   // no key held headless
    // Polygon offsets: mode 2 on, mode 3 off, mode 1 with x only changes x alone.
    viewer.SetPolygonOffsetPropertiesForAllSelectedVariables(2, 4.0, 5.0, 1, 1);
    EXPECT_EQ(s->GetVariableDescription(0L)->ShouldWeApplyTranslation(), 1);
    viewer.SetPolygonOffsetPropertiesForAllSelectedVariables(1, 9.0, 9.0, 1, 0);
    int apply = -1;
    double dx = 0, dy = 0;
    // The mode 1 call set x to 9 and left y at the 5 from the mode 2 call, and the offset is still
    // switched on.
    EXPECT_EQ(viewer.FillInStartPropertyForPolygonOffsetDialog(&apply, &dx, &dy), 1);
    EXPECT_EQ(apply, 1);
    EXPECT_EQ(dx, 9.0);
    EXPECT_EQ(dy, 5.0);
    viewer.SetPolygonOffsetPropertiesForAllSelectedVariables(3, 0, 0, 0, 0);
    EXPECT_EQ(s->GetVariableDescription(1L)->ShouldWeApplyTranslation(), 0);
    viewer.HotlinkOrToggleHotLinkForSelectedVariables(-1);
    EXPECT_EQ(viewer.DoYouHaveDefinedLineOrFillProperties(0), 1);
    // Z was not selected during the calls above, so its own look stays off.
    EXPECT_EQ(viewer.DoYouHaveDefinedLineOrFillProperties(2), 0);
    // An entry stands for a variable and its neighbour, and a duplicate is applied again and not
    // skipped. Two flips cancel out, so X and Y remain the selected pair.
    int32_t toggled[] = {1, 1};
    viewer.ToggleVariablesSelectionStateOfThisAndNextNeighbour(toggled, 2);   // Y twice: unchanged; Z twice
    EXPECT_EQ(viewer.GetNumberOfSelectedVariables(), 2);
    viewer.SelectAllVariables(0);
    EXPECT_EQ(viewer.AreThereAnySelectedVariables(), 0);
    long none = -1;
    // An empty selection gives a null list and still writes the count, replacing the -1.
    EXPECT_EQ(viewer.CreateListOfAllSelectedVariables(&none), nullptr);
    EXPECT_EQ(none, 0);
    // The 7 and 9 show whether the outputs get written. A negative position leaves the format as
    // it was; position 8, past the three variables, writes the default of format 0 with two
    // decimals.
    BXNumericFormat format = 7;
    unsigned decimals = 9;
    viewer.GetDFPFormatForVariable(-1, &format, &decimals);
    EXPECT_EQ(format, 7);
    viewer.GetDFPFormatForVariable(8, &format, &decimals);
    EXPECT_EQ(format, 0);
    EXPECT_EQ(decimals, 2u);
    // A view without members or a built list answers 0 and null as well.
    BXVirtualDataBase empty;
    EXPECT_EQ(empty.GetNumberOfSelectedVariables(), 0);
    EXPECT_EQ(empty.CreateListOfAllSelectedVariables(&none), nullptr);
}
