#include "model/view/DataView.h"

#include "app/window/BaseWindow.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/view/tests/ViewFixtures.h"
#include "platform/testing/ScriptedAnswers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace viewtest;
using Names = std::vector<std::string>;

namespace {
std::unique_ptr<BXVirtualDataBase> OwningBuiltView(std::vector<BXDataSheet*> sheets)
{
    auto view = OwningView(std::move(sheets));
    view->BuildTheVariableList();
    return view;
}

class DataViewTypes : public ScriptedAnswersCase {};
} // namespace

TEST_F(DataViewTypes, TypeChangesAskOnlyAcrossStorageKinds)
{
    BXDataSheet* s = MakeSheet("S", {{"N", 1}, {"T", 15}, {"D", 15}}, 2);
    s->SetValue(0, "D", "12/31/2001");
    auto view = OwningBuiltView({s});
    WindowsCopyOfGlobalPrefsRelevantToWindow prefs;
    prefs.dateStyle = 0;
    prefs.dateSelector = 1;
    int notAsked = -1;
    EXPECT_EQ(view->TryToChangeVariableType(0, kMenuLatitude, &notAsked, &prefs), 1);
    EXPECT_EQ(notAsked, 1);
    EXPECT_TRUE(ModalTranscript().empty());
    EXPECT_EQ(s->GetVariableDescription(0L)->GetVariableMainType(), kBXNumber);
    // Between the two text storages nothing is asked or converted.
    EXPECT_EQ(view->TryToChangeVariableType(1, kMenuText, &notAsked, &prefs), 1);
    EXPECT_TRUE(ModalTranscript().empty());
    // Text to number, cancelled: unchanged, 0, and reported as not asked.
    ScriptStandardAlert(2);
    EXPECT_EQ(view->TryToChangeVariableType(1, kMenuNumber, &notAsked, &prefs), 0);
    EXPECT_EQ(notAsked, 1);
    EXPECT_EQ(ModalTranscript().back().title, "The variable is of type Text !");
    EXPECT_EQ(s->GetVariableDescription(1L)->GetVariableMainType(), kBXText);
    // Proceeding converts.
    ScriptStandardAlert(1);
    EXPECT_EQ(view->TryToChangeVariableType(1, kMenuNumber, &notAsked, &prefs), 1);
    EXPECT_EQ(notAsked, 0);
    EXPECT_EQ(s->GetVariableDescription(1L)->GetVariableMainType(), kBXNumber);
    // Number to text is announced with OK and Cancel.
    ScriptStandardAlert(2);
    EXPECT_EQ(view->TryToChangeVariableType(0, kMenuText, &notAsked, &prefs), 0);
    EXPECT_EQ(ModalTranscript().back().title, "Do you want to convert the numbers to text ?");
    // Text to date without asking takes the window's date settings.
    EXPECT_EQ(view->TryToChangeVariableTypeWithoutAsking(2, kMenuDate, &prefs), 1);
    EXPECT_EQ(view->GetVariableMainTypeAsPositionInMenuList(2), kMenuDate);
    char text[256] = "x";
    view->GetDateOfAnyKindCStringfromDFP(view->GetValue(0, 2L), text, 2);
    EXPECT_NE(std::string(text), "");
    view->GetDateOfAnyKindCStringfromDFP(3.0, text, 0);
    EXPECT_STREQ(text, "");   // a number variable gives the empty text
    EXPECT_EQ(view->GetVariableMainTypeAsPositionInMenuList(9), 1);
    EXPECT_EQ(view->GetPointerToVariableName(-1), nullptr);
    EXPECT_EQ(view->GetObjectListForFirstSheet(), s->GetPointerToSheetsObjectList());
    // Two worksheets: no type change at all.
    auto two = OwningBuiltView({MakeSheet("A", {{"T", 15}}, 1), MakeSheet("B", {{"T", 15}}, 1)});
    EXPECT_EQ(two->TryToChangeVariableType(0, kMenuNumber, &notAsked, &prefs), 0);
    EXPECT_EQ(notAsked, 1);
    EXPECT_EQ(two->TryToChangeVariableTypeWithoutAsking(0, kMenuNumber, 0, 0, nullptr), 0);
    EXPECT_EQ(two->GetObjectListForFirstSheet(), nullptr);
}

TEST_F(DataViewTypes, PermitLabelsOfSelectedVariables)
{
    BXDataSheet* s = MakeSheet("S", {{"A", 1}, {"B", 1}}, 1);
    auto view = OwningBuiltView({s});
    s->GetVariableDescription(1L)->SetVariableSelectionState(1);
    view->SetVariablePermitLabelForAllSelectedVars(1);
    EXPECT_EQ(s->GetVariableDescription(1L)->CanWePermitLabel(), 1);
    EXPECT_EQ(s->GetVariableDescription(0L)->CanWePermitLabel(), 0);
    view->VariableTogglePermitLabelForAllSelectedVars();
    EXPECT_EQ(s->GetVariableDescription(1L)->CanWePermitLabel(), 0);
}

TEST(DataViewStructure, AVariableIsFoundFromTheCutNameAFixedFieldKeeps)
{
    // Field of 16 bytes: names of 16 bytes or more are kept cut to 15 at a character
    // boundary. "é" is two bytes, so the last name is kept as its first 14 bytes.
    const std::string unique = "Temperature_at_the_surface", twinA = "Pressure_in_gas_A", twinB = "Pressure_in_gas_B";
    const std::string accented = "Salinity_12345\xC3\xA9_deep";
    BXDataSheet* s = MakeSheet("S", {{"short", 1}, {unique.c_str(), 1}, {twinA.c_str(), 1}, {twinB.c_str(), 1},
                                     {accented.c_str(), 1}, {"Depth_of_the_we", 1}, {"Depth_of_the_well_bottom", 1}},
                               1);
    auto view = OwningBuiltView({s});
    auto position = [&](const std::string& name) { return view->VariableKeptInFieldAs(name.c_str(), 16); };
    struct Case {
        std::string kept;
        long expected;
    } cases[] = {
        {"short", 0},                     // a name that fits is its own
        {"SHORT", 0},                     // letter case aside, as every name look-up
        {unique.substr(0, 15), 1},        // the one long name that begins so
        {"Temperature_at_", 1},
        {"temperature_at_", -1},          // the cut keeps bytes as they were
        {twinA.substr(0, 15), -1},        // two long names begin alike: neither is meant
        {"Depth_of_the_we", 5},           // a variable of that very name is the one meant
        {accented.substr(0, 14), 4},      // cut before the two-byte character
        {accented.substr(0, 13), -1},     // too short to be a cut of this field
        {"", -1},
        {"nothing like it", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(position(c.kept), c.expected) << c.kept;
    EXPECT_EQ(view->VariableKeptInFieldAs(nullptr, 16), -1);
    BXVirtualDataBase listless;
    EXPECT_EQ(listless.VariableKeptInFieldAs("short", 16), -1);
}

TEST(DataViewStructure, ColumnNaming)
{
    BXDataSheet* s = MakeSheet("S", {{"Temp", 1}, {"B", 1}, {"C", 1}, {"D", 1}}, 2);
    auto view = OwningBuiltView({s});
    char one[] = "Temp";
    EXPECT_EQ(view->InsertNewColumns(-1, one, 1), 1);
    EXPECT_STREQ(view->GetPointerToVariableName(4), "Temp_4");   // made unique by its position
    auto other = OwningBuiltView({MakeSheet("S", {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}}, 1)});
    char two[] = "  Temp ";
    EXPECT_EQ(other->InsertNewColumns(-1, two, 2), 1);
    EXPECT_STREQ(two, "Temp");
    EXPECT_EQ(VariableNames(*other), (Names{"A", "B", "C", "D", "Temp_5", "Temp_6"}));
    EXPECT_EQ(SheetVariableNames(other->GetDataSheet(0)), VariableNames(*other));
    char blank[] = "   ";
    EXPECT_EQ(other->InsertNewColumns(6, blank, 1), 1);   // at the count: accepted by this form
    EXPECT_STREQ(blank, "V");
    EXPECT_STREQ(other->GetPointerToVariableName(6), "V");
    char inserted[] = "Mid";
    EXPECT_EQ(other->InsertNewColumns(1, inserted, 1), 1);
    EXPECT_STREQ(other->GetDataSheet(0)->GetPointerToVariableName(1), "Mid");
    EXPECT_EQ(other->InsertNewColumns(99, inserted, 1), 0);

    auto typed = OwningBuiltView({MakeSheet("S", {{"A", 1}, {"B", 1}}, 1)});
    char t[] = "T";
    EXPECT_EQ(typed->InsertNewColumns(2, t, 3, 15), 0);   // at the count: refused by this form
    EXPECT_EQ(typed->InsertNewColumns(-1, t, 3, 15), 1);
    EXPECT_EQ(VariableNames(*typed), (Names{"A", "B", "T", "T_1", "T_2"}));
    EXPECT_EQ(typed->GetVariableMenuIntegerTypeNumFromVariableList(3), 15);
    EXPECT_EQ(typed->GetDataSheet(0)->GetVariableObject(3L)->GetVariableSubType(), kBXSubText);
    char v[] = "V";
    EXPECT_EQ(typed->InsertNewColumnAtPositionAdd_Num(-1, v, 1), 1);
    EXPECT_STREQ(typed->GetPointerToVariableName(5), "V_5");
    EXPECT_EQ(SheetVariableNames(typed->GetDataSheet(0)), VariableNames(*typed));
    EXPECT_EQ(typed->DeleteVariable("T_1"), 1);
    EXPECT_EQ(typed->DeleteVariable("nothing"), 0);
    EXPECT_EQ(SheetVariableNames(typed->GetDataSheet(0)), VariableNames(*typed));
    typed->ChangeVariableListsVirtualVarMenuTypeNum(0, 12);
    EXPECT_EQ(typed->GetVariableMenuIntegerTypeNumFromVariableList(0), 12);
}

TEST(DataViewStructure, RowNaming)
{
    BXDataSheet* s = MakeSheet("S", {{"X", 1}}, 10);
    auto view = OwningBuiltView({s});
    char obj[] = "Obj";
    EXPECT_EQ(view->AppendNewRows(obj, 3), 1);
    EXPECT_STREQ(s->GetPointerToObjectName(10), "Obj11");
    EXPECT_STREQ(s->GetPointerToObjectName(12), "Obj13");
    EXPECT_EQ(view->AppendNewRows(obj, 1), 1);
    EXPECT_STREQ(s->GetPointerToObjectName(13), "Obj");
    EXPECT_EQ(view->InsertNewRows(3, obj, 2), 1);
    EXPECT_STREQ(s->GetPointerToObjectName(3), "Obj_0");
    EXPECT_STREQ(s->GetPointerToObjectName(4), "Obj_1");
    EXPECT_EQ(view->InsertNewRows(16, obj, 1), 0);
    char* bulk[] = {const_cast<char*>("P"), const_cast<char*>("Q")};
    EXPECT_EQ(view->InsertNewRowsBulk(0, bulk, 2), 1);
    EXPECT_STREQ(s->GetPointerToObjectName(1), "Q");
    EXPECT_EQ(view->AppendNewRowsBulk(bulk, 2), 1);
    EXPECT_EQ(view->GetTheNumberOfObjects(), 20);
}

TEST(DataViewStructure, DeletingRowsOfSeveralWorksheets)
{
    BXDataSheet* a = MakeSheet("A", {{"X", 1}}, 3);
    BXDataSheet* b = MakeSheet("B", {{"X", 1}}, 3);
    auto view = OwningBuiltView({a, b});
    EXPECT_EQ(view->DeleteObject(4), 1);   // B's second row, and only there
    EXPECT_EQ(SheetObjectNames(a), (Names{"A0", "A1", "A2"}));
    EXPECT_EQ(SheetObjectNames(b), (Names{"B0", "B2"}));
    EXPECT_EQ(view->DeleteObjects(1, 3), 1);   // A1, A2 and B0
    EXPECT_EQ(SheetObjectNames(a), (Names{"A0"}));
    EXPECT_EQ(SheetObjectNames(b), (Names{"B2"}));
    EXPECT_EQ(view->DeleteObjects(1, 5), 0);   // past the end: nothing deleted
    EXPECT_EQ(view->GetTheNumberOfObjects(), 2);
}

TEST(DataViewStructure, MemberFailureKeepsListAndMembersTogether)
{
    // The worksheet gained a column the view's list does not know yet; inserting that name
    // through the view fails in the worksheet: the call answers 0 and the list is rebuilt
    // from what the worksheet holds.
    BXDataSheet* s = MakeSheet("S", {{"A", 1}, {"B", 1}}, 1);
    auto view = OwningBuiltView({s});
    s->AppendNewVariableColumnSafeName("New");
    char name[] = "New";
    EXPECT_EQ(view->InsertNewColumns(0, name, 1), 0);
    EXPECT_EQ(VariableNames(*view), (Names{"A", "B", "New"}));
    EXPECT_EQ(SheetVariableNames(s), VariableNames(*view));
    s->AppendNewVariableColumnSafeName("Newer");
    char newer[] = "Newer";
    EXPECT_EQ(view->InsertNewColumns(0, newer, 1, 1), 0);
    EXPECT_EQ(SheetVariableNames(s), VariableNames(*view));
}

TEST(DataViewStructure, EveryWorksheetOfADatabaseGetsTheVariableSomeOfThemLack)
{
    // F holds v, G only w: the list names v, yet G's rows cannot take a value of it until
    // G has the column, so a run into v over the database failed at G's rows.
    Database db("F", 2, 100, "v");
    int ok = 0;
    auto* g = new BXDataBaseNode("G", &db.root, &ok, 9);
    g->SetNodeType(kNodeWorksheetFile);
    g->SetTheNodeLinkState(2);
    auto* variables = new SearchableBxNamedObjectList();
    auto* objects = new SearchableBxNamedObjectList();
    for (const char* object : {"G0", "G1"}) objects->Insert(object, CreateNewObjectData(), &ok);
    variables->Insert("w", new BXSheetVariableObject(10, 10, kBXSubNumbers, &ok), &ok);
    g->SetVariableAndObjectLists(variables, objects);
    db.root.AddNewChildAndUpdateYourVariableList(g);
    BXVirtualDataBase view;
    view.InsertDataBase(&db.root, 0);
    ASSERT_EQ(VariableNames(view), (Names{"v", "w"}));
    EXPECT_EQ(view.SetValue(3, 0L, 5.0), 0);

    char listed[] = " V ";   // found as the list spells it
    EXPECT_EQ(view.AppendVariableToDataBasesIfItDoesNotExistForAlllNodesForceAllocations(listed), 1);
    EXPECT_GE(g->GetVariablePos("v"), 0);
    EXPECT_EQ(VariableNames(view), (Names{"v", "w"}));
    EXPECT_EQ(view.SetValue(3, 0L, 5.0), 1);
    EXPECT_EQ(view.GetValue(3, 0L), 5.0);
    EXPECT_EQ(view.GetValue(0, 0L), 100.0);
    // Once every worksheet has it, nothing is added; a new name reaches both.
    EXPECT_EQ(view.AppendVariableToDataBasesIfItDoesNotExistForAlllNodesForceAllocations(listed), 0);
    char fresh[] = "z";
    EXPECT_EQ(view.AppendVariableToDataBasesIfItDoesNotExistForAlllNodesForceAllocations(fresh), 1);
    EXPECT_GE(db.file->GetVariablePos("z"), 0);
    EXPECT_GE(g->GetVariablePos("z"), 0);
}

TEST(DataViewStructure, TextStatisticsForwardsAndMarkers)
{
    BXDataSheet* a = MakeSheet("A", {{"T", 15}}, 2);
    BXDataSheet* b = MakeSheet("B", {{"T", 15}}, 3);
    a->SetValue(0, "T", "");
    b->SetValue(0, "T", "longest");
    auto view = OwningBuiltView({a, b});
    double stats[7];
    EXPECT_EQ(view->GetTextVariableStatistics(0, stats), 1);
    EXPECT_EQ(stats[0], 0.0);
    EXPECT_EQ(stats[1], 7.0);
    EXPECT_EQ(stats[4], 5.0);
    EXPECT_EQ(stats[5], 1.0);
    EXPECT_EQ(stats[6], 2.0 + 7 + 2 + 2);
    EXPECT_EQ(stats[2], 13.0 / 4);
    BXVirtualDataBase none;
    EXPECT_EQ(none.GetTextVariableStatistics(0, stats), 0);
    EXPECT_EQ(none.GetSheetsFFSpec(), nullptr);
    EXPECT_EQ(none.HaveYouGotAnAssociatedFile(), 0);
    EXPECT_EQ(none.SetTableWindowSheetSelectionState(1), 0);
    EXPECT_EQ(view->GetSheetsFFSpec(), nullptr);

    ObjectParameters* r = view->GetObject(3);
    SetUsedInDiagramBitOn(r);
    SetUsedInDiagramBitOn(view->GetObject(0));
    SetEditableSymbol(view->GetObject(0), 5);
    RGBColor black = {0, 0, 0}, blue = {0, 0, 0xFFFF};
    view->ChangeSymbolForUniqueLocalObject(0, 0, &black, 4, 2, &blue);
    EXPECT_EQ(GetEditableSymbol(r), 4);
    EXPECT_EQ(GetObjectSymbolColor(r).blue, 0xFFFF);
    EXPECT_EQ(IsChanged(r), 1);
    EXPECT_EQ(GetEditableSymbol(view->GetObject(0)), 5);   // another marker
    EXPECT_EQ(GetEditableSymbol(view->GetObject(1)), 0);   // not in a chart
    long count = 0;
    ObjectParameters** list = view->CreateObjectparaList(&count);
    ASSERT_EQ(count, 5);
    EXPECT_EQ(list[3], r);
    delete[] list;
}
