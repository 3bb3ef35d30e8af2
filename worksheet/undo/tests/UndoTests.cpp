// Single-level undo of the worksheet window: edit-then-undo sequences on real windows over
// sheets in memory. Records of deleted data are built here as the copy code leaves them,
// so each kind is taken back, and taken back again, from a known record.
#include "worksheet/input/tests/TableWindowTestSupport.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/VariableDescription.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tablewindowtest;

class UndoTest : public tablewindowtest::TableWindowTest {
protected:
    void OpenFour(int rows = 6)
    {
        Open({{"A", kMenuNumber}, {"B", kMenuNumber}, {"C", kMenuText}, {"D", kMenuNumber}}, rows);
        ListenToTheSheet();
    }
    std::vector<int32_t> IndexList()
    {
        int32_t n = 0;
        int32_t* list = Undo()->GetPointerToIndexList(&n);
        return list ? std::vector<int32_t>(list, list + n) : std::vector<int32_t>{};
    }
    // The saved column of variable v over every row, as the copy code makes it.
    void AddSavedColumn(InternalClipboard* clip, long v, const std::vector<long>& rows)
    {
        const char* name = View()->GetPointerToVariableName(v);
        if (View()->GetVariableMenuIntegerTypeNumFromVariableList(v) == kMenuText) {
            auto* texts = new SearchableBxNamedObjectList();
            int ok = 0;
            for (long r : rows) texts->Insert(View()->GetPointerToTextValue(r, v), &ok);
            ASSERT_TRUE(clip->AddTextColumn(name, texts));
        } else {
            int ok = 0;
            auto* numbers = new DFPColumnDescription(static_cast<int32_t>(rows.size()), &ok);
            for (size_t i = 0; i < rows.size(); ++i) numbers->SetDFPvalueNo(static_cast<int32_t>(i), View()->GetValue(rows[i], v));
            ASSERT_TRUE(clip->AddDFPColumn(name, numbers));
        }
    }
    // The record a deletion of columns leaves (before the deletion).
    void RecordColumnsAsDeleted(const std::vector<int32_t>& variables)
    {
        std::vector<long> rows;
        for (long r = 0; r < View()->GetTheNumberOfObjects(); ++r) rows.push_back(r);
        ASSERT_TRUE(Undo()->StartANewCopySession());
        for (int32_t v : variables) {
            Undo()->PrivideAWorksheetCopyIndex(v + 1, kCopyByColumns);
            AddSavedColumn(Undo(), v, rows);
        }
        Undo()->CopySessionFinished(1);
        Undo()->DefineTheExistingDataAsDeletedColumns(variables.data(), static_cast<int32_t>(variables.size()));
    }
    // The record a deletion of rows leaves: the object names with their records, then
    // every variable.
    void RecordRowsAsDeleted(const std::vector<int32_t>& objects)
    {
        std::vector<long> rows(objects.begin(), objects.end());
        ASSERT_TRUE(Undo()->StartANewCopySession());
        auto* names = new SearchableBxNamedObjectList();
        int ok = 0;
        for (long r : rows) {
            Undo()->PrivideAWorksheetCopyIndex(static_cast<int32_t>(r + 1), kCopyByRows);
            names->Insert(View()->GetPointerToObjectName(r), CreateObjectDataClone(View()->GetObject(r)), &ok);
        }
        ASSERT_TRUE(Undo()->AddTextColumn("Objectname", names));
        for (long v = 0; v < View()->GetTheNumberOfVariables(); ++v) AddSavedColumn(Undo(), v, rows);
        Undo()->CopySessionFinished(1);
        Undo()->DefineTheExistingDataAsDeletedRows(objects.data(), static_cast<int32_t>(objects.size()));
    }
};

TEST_F(UndoTest, InsertedColumnsAndRowsAreDeletedAgain)
{
    OpenFour();
    window->SetVariableRangeCellSelection(2, 2, 0);
    char name[] = "New";
    ASSERT_NE(window->ExecuteInsertColumns(-1, 2, name), 0);
    ASSERT_EQ(View()->GetTheNumberOfVariables(), 6);
    window->DoUndoCommand();
    EXPECT_EQ(viewtest::VariableNames(*View()), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(UndoKind(), kUndoDeletedColumns);
    EXPECT_EQ(IndexList(), (std::vector<int32_t>{1, 2}));

    window->SetObjectRangeCellSelection(3, 3, 0);
    ASSERT_NE(window->ExecuteInsertRows(-1, 1, name), 0);
    ASSERT_EQ(ObjectNames()[2], "New_0");
    user.messages.clear();
    window->DoUndoCommand();
    EXPECT_EQ(ObjectNames(), (std::vector<std::string>{"sheet0", "sheet1", "sheet2", "sheet3", "sheet4", "sheet5"}));
    EXPECT_EQ(UndoKind(), kUndoDeletedRows);
    EXPECT_EQ(IndexList(), std::vector<int32_t>{2});
    EXPECT_EQ(user.messages, (std::vector<int>{kSourceObjectsChanged, kSourceValuesChanged}));
}

// Delete columns 2 and 5 of the selection (B and D), Undo, Undo.
TEST_F(UndoTest, DeletedColumnsComeBackInTheirPlacesAndGoAgain)
{
    OpenFour();
    View()->GetVariableDescriptionForTableWindow(3L)->SetVariableMainType(kBXDate, 1, 4, nullptr);
    View()->ChangeVariableListsVirtualVarMenuTypeNum(3, kMenuDate);
    RecordColumnsAsDeleted({1, 3});
    // The saved date column carries its type, as the copy code keeps it.
    int isText = 0;
    auto* saved = static_cast<DFPColumnDescription*>(Undo()->GetPointerToColumnObject(1, &isText));
    saved->SetVariableType(kBXDate);
    saved->SetDateIsNewDateTimeFormat(1, 4, nullptr);
    for (const char* name : {"B", "D"}) ASSERT_EQ(View()->DeleteVariable(name), 1);

    window->DoUndoCommand();
    EXPECT_EQ(viewtest::VariableNames(*View()), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(View()->GetValue(4L, 1L), 14.0);
    EXPECT_EQ(View()->GetValue(4L, 3L), 34.0);
    EXPECT_EQ(window->GetVariableMenuIntTypeNum(3), kMenuDate);
    EXPECT_EQ(UndoKind(), kUndoInsertedColumns);
    EXPECT_EQ(IndexList(), (std::vector<int32_t>{1, 3}));
    EXPECT_TRUE(window->AreThereAnyUnsavedChanges());

    window->DoUndoCommand();
    EXPECT_EQ(viewtest::VariableNames(*View()), (std::vector<std::string>{"A", "C"}));
}

// Delete rows 2, 3 and 6 of the selection: Undo puts back names, markers and values.
TEST_F(UndoTest, DeletedRowsComeBackWithNamesMarkersAndValues)
{
    OpenFour(8);
    SetEditableSymbol(View()->GetObject(5), 7);
    SetObjectSymbolColor(View()->GetObject(5), {0xFFFF, 0, 0});
    // Rows 2 and 6 selected, the selection read from the sheet's column before the deletion.
    SetSelectedFlag(View()->GetObject(2));
    SetSelectedFlag(View()->GetObject(6));
    // Row 1 not active, row 5 with a last selection: held by the sheet's columns as well.
    ClearActiveFlag(View()->GetObject(1));
    SetObjectBits(View()->GetObject(5), kObjectLastSelectionBit);
    BXDataSheet* sheet = View()->GetDataSheet(0);
    ASSERT_EQ(sheet->GetNumbeOfSelectedObjects(), 2);
    RecordRowsAsDeleted({1, 2, 5});
    for (long r : {5L, 2L, 1L}) ASSERT_EQ(View()->DeleteObject(r), 1);
    ASSERT_EQ(View()->GetTheNumberOfObjects(), 5);
    EXPECT_EQ(sheet->GetNumbeOfSelectedObjects(), 1);

    window->DoUndoCommand();
    EXPECT_EQ(ObjectNames(), (std::vector<std::string>{"sheet0", "sheet1", "sheet2", "sheet3", "sheet4", "sheet5",
                                                       "sheet6", "sheet7"}));
    EXPECT_EQ(GetEditableSymbol(View()->GetObject(5)), 7);
    EXPECT_EQ(GetObjectSymbolColor(View()->GetObject(5)).red, 0xFFFF);
    EXPECT_EQ(View()->GetValue(5L, 3L), 35.0);
    EXPECT_STREQ(View()->GetPointerToTextValue(2, 2), "t2");
    EXPECT_EQ(UndoKind(), kUndoInsertedRows);
    EXPECT_EQ(IndexList(), (std::vector<int32_t>{1, 2, 5}));
    std::string selected;
    for (long r = 0; r < View()->GetTheNumberOfObjects(); ++r) selected += IsSelected(View()->GetObject(r)) ? '1' : '0';
    EXPECT_EQ(selected, "00100010");
    EXPECT_EQ(sheet->GetNumbeOfSelectedObjects(), 2);
    std::string active, last;
    for (long r = 0; r < View()->GetTheNumberOfObjects(); ++r) {
        active += IsActive(View()->GetObject(r)) ? '1' : '0';
        last += IsLastSelectionBitOn(View()->GetObject(r)) ? '1' : '0';
    }
    EXPECT_EQ(active, "10111111");
    EXPECT_EQ(last, "00000100");

    window->DoUndoCommand();
    EXPECT_EQ(ObjectNames(), (std::vector<std::string>{"sheet0", "sheet3", "sheet4", "sheet6", "sheet7"}));
    EXPECT_EQ(sheet->GetNumbeOfSelectedObjects(), 1);
    EXPECT_EQ(IsSelected(View()->GetObject(3)), 1);
}

TEST_F(UndoTest, MismatchedRecordsStopWithoutANewRecord)
{
    OpenFour();
    RecordColumnsAsDeleted({1});
    const int32_t two[] = {1, 2};
    Undo()->DefineTheExistingDataAsDeletedColumns(two, 2);   // one column, two indices
    TakeLog();
    window->DoUndoCommand();
    EXPECT_NE(TakeLog().find("@iiii612lpp"), std::string::npos);
    EXPECT_EQ(View()->GetTheNumberOfVariables(), 4);
    EXPECT_TRUE(user.messages.empty()) << "nothing undone: nothing told";
    EXPECT_FALSE(window->AreThereAnyUnsavedChanges());
}

TEST_F(UndoTest, ATypeChangeIsUndoneAndTheMainClipboardIsLeftEmpty)
{
    OpenFour();
    View()->SetValue(3, 1, UNDEFINED_VALUE);
    window->MakeTheChangeOfVariableUndoableOnlyPopupHasBeenChanged(1, 1);
    ASSERT_EQ(UndoKind(), kUndoTypeChange);
    ASSERT_TRUE(View()->TryToChangeVariableTypeWithoutAsking(1, kMenuText, 0, 1, nullptr));
    ASSERT_EQ(window->ChangeTheMainVariableType(1, kBXText), 1);
    View()->SetTextValue(3, 1, "later");
    ASSERT_EQ(window->GetVariableMenuIntTypeNum(1), kMenuText);

    window->DoUndoCommand();
    EXPECT_EQ(window->GetVariableMenuIntTypeNum(1), kMenuNumber);
    EXPECT_EQ(View()->GetValue(2L, 1L), 12.0);
    EXPECT_EQ(View()->GetValue(5L, 1L), 15.0);
    EXPECT_EQ(app->GetInternalClipboard()->GetNumberOfColumnObjects(), 0);
    EXPECT_FALSE(app->GetInternalClipboard()->IsUndoClipboard());
    EXPECT_TRUE(Undo()->IsUndoClipboard());
    EXPECT_EQ(UndoKind(), kUndoTypeChange) << "Undo again makes it text again";
    int isText = 0;
    EXPECT_NE(Undo()->GetPointerToColumnObject(0, &isText), nullptr);
    EXPECT_EQ(isText, 1);
}

// A viewer over the sheet keeps its own list of the variables with their types, rebuilt
// when it hears that the variables changed: Undo of a type change must tell it so, or the
// viewer goes on listing the restored number column as text.
TEST_F(UndoTest, TheUsersHearThatATypeChangeWasTakenBack)
{
    OpenFour();
    window->MakeTheChangeOfVariableUndoableOnlyPopupHasBeenChanged(1, 1);
    ASSERT_TRUE(View()->TryToChangeVariableTypeWithoutAsking(1, kMenuText, 0, 1, nullptr));
    ASSERT_EQ(window->ChangeTheMainVariableType(1, kBXText), 1);
    userView->BuildTheVariableList();
    ASSERT_EQ(userView->GetVariableMenuIntegerTypeNumFromVariableList(1), kMenuText);
    user.messages.clear();

    window->DoUndoCommand();
    ASSERT_EQ(window->GetVariableMenuIntTypeNum(1), kMenuNumber);
    EXPECT_EQ(user.messages, (std::vector<int>{kSourceVariablesChanged, kSourceValuesChanged}));
    userView->BuildTheVariableList();   // what the viewer does on the variables message
    EXPECT_EQ(userView->GetVariableMenuIntegerTypeNumFromVariableList(1), kMenuNumber);
}

// The user's own clipboard is not lost to the undo of a paste: it waits while the saved
// cells are pasted back and is the main clipboard again afterwards.
TEST_F(UndoTest, UndoOfAPasteKeepsTheUsersClipboard)
{
    OpenFour();
    InternalClipboard* mine = app->GetInternalClipboard();
    ASSERT_TRUE(mine->PutEditControlTextStringToClipboard("mine"));
    ASSERT_TRUE(Undo()->StartANewCopySession());
    const longRect area = {2, 3, 1, 2};
    Undo()->ProvideTheContinuousCopyArea(&area);
    AddSavedColumn(Undo(), 0, {1, 2});
    AddSavedColumn(Undo(), 1, {1, 2});
    Undo()->CopySessionFinished(1);
    ASSERT_EQ(UndoKind(), kUndoPastedArea);

    // What was typed over the pasted cells since goes: the saved cells are pasted back.
    std::vector<double> saved;
    for (long r : {1L, 2L})
        for (long v : {0L, 1L}) saved.push_back(View()->GetValue(r, v));
    for (long r : {1L, 2L})
        for (long v : {0L, 1L}) View()->SetValue(r, v, 99.0);
    window->DoUndoCommand();
    std::vector<double> after;
    for (long r : {1L, 2L})
        for (long v : {0L, 1L}) after.push_back(View()->GetValue(r, v));
    EXPECT_EQ(after, saved);
    EXPECT_EQ(app->GetInternalClipboard(), mine);
    EXPECT_STREQ(mine->GetPointerToSingleEditControlText(), "mine");
    EXPECT_EQ(app->GetKeptAsideClipboard(), nullptr);
    EXPECT_TRUE(Undo()->IsUndoClipboard());
    EXPECT_FALSE(mine->IsUndoClipboard());
    longRect selected = {};
    window->FillInRectCoveringAllSelections(&selected);
    EXPECT_TRUE(SameRect(selected, area));
}

TEST_F(UndoTest, NothingToUndoOnlyRedraws)
{
    OpenFour();
    struct Case {
        const char* what;
        void (*record)(InternalClipboard*);
    };
    const Case cases[] = {
        {"empty store", [](InternalClipboard* s) { s->ClearStack(); }},
        // An edit started in an empty cell saved an empty text: the editor stays.
        {"empty edit text", [](InternalClipboard* s) { s->PutEditControlTextStringToClipboard(""); s->SetUndoObjectType(kUndoEditText); }},
        {"deleted rows without a list", [](InternalClipboard* s) { s->ClearStack(); s->SetUndoObjectType(kUndoDeletedRows); }},
    };
    for (const Case& c : cases) {
        c.record(Undo());
        window->DoUndoCommand();
        EXPECT_TRUE(user.messages.empty()) << c.what;
        EXPECT_FALSE(window->AreThereAnyUnsavedChanges()) << c.what;
    }
}

TEST_F(UndoTest, FormulaCalculationsAnsweredNoKeepTheDataAndEmptyTheStore)
{
    OpenFour();
    for (short answer : {2, 1}) {
        auto* record = new SearchableBxNamedObjectList();
        int ok = 0;
        record->Insert("A", new double[6]{-1, -2, -3, -4, -5, -6}, &ok);
        Undo()->ProvidingFormulaEditorCalculationRecordTakeOwnership(&record);
        ASSERT_EQ(UndoKind(), kUndoFormulaCalculations);
        ScriptStandardAlert(answer);
        window->DoUndoCommand();
        EXPECT_EQ(UndoKind(), kUndoNothing) << answer;
        EXPECT_EQ(View()->GetValue(1L, 0L), answer == 1 ? -2.0 : 1.0) << answer;
    }
}

// The whole road through the real commands: the deletion makes its own record, Undo puts
// back what went, and Undo again deletes it once more.
TEST_F(UndoTest, DeletingColumnsThroughTheCommandAndUndoingIt)
{
    OpenFour();
    View()->SetValue(2, 3, UNDEFINED_VALUE);
    // Columns 2 and 4 of the selection: B and D.
    window->SetVariableRangeCellSelection(2, 2, 0);
    window->SetVariableRangeCellSelection(4, 4, 1);
    window->DoWorkSheetDeleteColumn();
    ASSERT_EQ(viewtest::VariableNames(*View()), (std::vector<std::string>{"A", "C"}));
    window->SetWindowHasUnsavedChanges(0);
    user.messages.clear();

    window->DoUndoCommand();
    EXPECT_EQ(viewtest::VariableNames(*View()), (std::vector<std::string>{"A", "B", "C", "D"}));
    for (long r = 0; r < 6; ++r) {
        EXPECT_EQ(View()->GetValue(r, 1L), 10.0 + r) << r;
        EXPECT_EQ(View()->GetValue(r, 3L), r == 2 ? UNDEFINED_VALUE : 30.0 + r) << r;
        EXPECT_EQ(std::string(View()->GetPointerToTextValue(r, 2)), "t" + std::to_string(r)) << r;
    }
    EXPECT_EQ(window->GetVariableMenuIntTypeNum(2), kMenuText) << "the cached types moved back";
    EXPECT_EQ(UndoKind(), kUndoInsertedColumns);
    EXPECT_FALSE(user.messages.empty());
    EXPECT_TRUE(window->AreThereAnyUnsavedChanges());

    window->DoUndoCommand();
    EXPECT_EQ(viewtest::VariableNames(*View()), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(View()->GetValue(4L, 0L), 4.0);
    window->DoUndoCommand();
    EXPECT_EQ(viewtest::VariableNames(*View()), (std::vector<std::string>{"A", "B", "C", "D"}));
}

// Rows 3, 4, 5 and 9 of the selection go as two runs; Undo brings back names, markers and
// values in their places.
TEST_F(UndoTest, DeletingRowsThroughTheCommandAndUndoingIt)
{
    OpenFour(12);
    SetEditableSymbol(View()->GetObject(3), 7);
    SetObjectSymbolColor(View()->GetObject(8), {0, 0xFFFF, 0});
    const std::vector<std::string> all = ObjectNames();
    window->SetObjectRangeCellSelection(3, 5, 0);
    window->SetObjectRangeCellSelection(9, 9, 1);
    window->DoWorkSheetDeleteRow();
    ASSERT_EQ(ObjectNames(), (std::vector<std::string>{"sheet0", "sheet1", "sheet5", "sheet6", "sheet7", "sheet9",
                                                       "sheet10", "sheet11"}));

    window->DoUndoCommand();
    EXPECT_EQ(ObjectNames(), all);
    EXPECT_EQ(GetEditableSymbol(View()->GetObject(3)), 7);
    EXPECT_EQ(GetObjectSymbolColor(View()->GetObject(8)).green, 0xFFFF);
    for (long r = 0; r < 12; ++r) {
        EXPECT_EQ(View()->GetValue(r, 3L), 30.0 + r) << r;
        EXPECT_EQ(std::string(View()->GetPointerToTextValue(r, 2)), "t" + std::to_string(r)) << r;
    }
    EXPECT_EQ(UndoKind(), kUndoInsertedRows);

    window->DoUndoCommand();
    EXPECT_EQ(ObjectNames(), (std::vector<std::string>{"sheet0", "sheet1", "sheet5", "sheet6", "sheet7", "sheet9",
                                                       "sheet10", "sheet11"}));
    window->DoUndoCommand();
    EXPECT_EQ(ObjectNames(), all);
}

// Scattered rows deleted through the command, the last row among them, come back on Undo
// as the sheet was: every name, record, value and text in its place. Value colours follow
// the rows as inserting rows moves them: a row put back just past a range stays outside it.
TEST_F(UndoTest, ScatteredRowsDeletedAndUndoneGiveBackTheSheet)
{
    OpenFour(12);
    BXDataSheet* sheet = View()->GetDataSheet(0);
    ASSERT_EQ(sheet->GetVariableObject("B")->DeleteValues(8, 4), 1);   // B ends before the rows do
    const RGBColor red = {0xFFFF, 0, 0};
    sheet->GetVariableObject("A")->SetValueColor(2, 8, &red);
    sheet->GetVariableObject("C")->SetValueColor(9, 11, &red);
    SetEditableSymbol(View()->GetObject(4), 5);
    SetObjectSymbolColor(View()->GetObject(11), red);
    const auto whole = [&] {
        std::string out;
        for (long r = 0; r < View()->GetTheNumberOfObjects(); ++r) {
            const ObjectParameters* o = View()->GetObject(r);
            out += std::string(View()->GetPointerToObjectName(r)) + " " + std::to_string(GetObjectFlags(o)) + " " +
                   std::to_string(GetEditableSymbol(o)) + " " + std::to_string(GetObjectSymbolColor(o).red) + ":";
            for (long v = 0; v < View()->GetTheNumberOfVariables(); ++v)
                out += std::to_string(View()->GetValue(r, v)) + "/" + View()->GetPointerToTextValue(r, v) + " ";
            out += "\n";
        }
        return out;
    };
    const auto colours = [&] {
        std::string out;
        for (const char* name : {"A", "B", "C", "D"})
            if (FromToColorStack* stack = sheet->GetVariableObject(name)->GetTheFromToColorStack())
                for (FromToColorStruct* r = stack->GetFirst(); r; r = stack->GetNext())
                    out += std::string(name) + std::to_string(r->from) + "-" + std::to_string(r->to) + " ";
        return out;
    };
    const std::string before = whole();
    bool first = true;
    for (long row : {0, 4, 5, 9, 11}) {
        window->SetObjectRangeCellSelection(row + 1, row + 1, first ? 0 : 1);
        first = false;
    }
    window->DoWorkSheetDeleteRow();
    ASSERT_EQ(View()->GetTheNumberOfObjects(), 7);
    EXPECT_EQ(colours(), "A1-5 C6-6 ");

    window->DoUndoCommand();
    EXPECT_EQ(UndoKind(), kUndoInsertedRows);
    EXPECT_EQ(whole(), before);
    EXPECT_EQ(colours(), "A2-8 C9-11 ");   // row 11, the last of C's range, comes back in it
}

// Every value, text and value colour of a large sheet comes back when a scattered deletion
// is undone, with rows deleted at both edges of colour ranges and inside them.
TEST_F(UndoTest, AScatteredDeletionOfManyRowsUndoneGivesBackEveryValueAndColour)
{
    constexpr int kRows = 100000;
    Open({{"A", kMenuNumber}, {"T", kMenuText}, {"B", kMenuNumber}}, kRows);
    BXDataSheet* sheet = View()->GetDataSheet(0);
    const RGBColor red = {0xFFFF, 0, 0}, blue = {0, 0, 0xFFFF};
    // Ranges of 50 rows every 1,000 rows in A and T; the deleted runs of 3 rows every 200
    // rows start at, end at and cross the ranges' edges.
    for (int32_t r = 0; r < kRows; r += 1000) {
        sheet->GetVariableObject("A")->SetValueColor(r + 100, r + 149, &red);
        sheet->GetVariableObject("T")->SetValueColor(r + 197, r + 202, &blue);
    }
    const auto colourOfEveryRow = [&](const char* name) {
        std::vector<uint32_t> out(kRows, 0);
        if (FromToColorStack* stack = sheet->GetVariableObject(name)->GetTheFromToColorStack())
            for (FromToColorStruct* r = stack->GetFirst(); r; r = stack->GetNext())
                for (int32_t i = std::max(r->from, 0); i <= r->to && i < kRows; ++i)
                    out[static_cast<size_t>(i)] = 1u + (static_cast<uint32_t>(r->color.red) << 16 | r->color.blue);
        return out;
    };
    const auto everything = [&] {
        std::vector<std::string> rows;
        rows.reserve(kRows);
        // Each row's text appended piece by piece: a hundred thousand rows twice over.
        for (long r = 0; r < View()->GetTheNumberOfObjects(); ++r) {
            std::string row = View()->GetPointerToObjectName(r);
            row += ' ';
            row += std::to_string(View()->GetValue(r, 0L));
            row += ' ';
            row += View()->GetPointerToTextValue(r, 1L);
            row += ' ';
            row += std::to_string(View()->GetValue(r, 2L));
            rows.push_back(std::move(row));
        }
        return rows;
    };
    const std::vector<std::string> before = everything();
    const std::vector<uint32_t> coloursA = colourOfEveryRow("A"), coloursT = colourOfEveryRow("T");

    bool first = true;
    for (long r = 98; r + 3 <= kRows; r += 200) {   // rows 98-100, 298-300, …
        window->SetObjectRangeCellSelection(r + 1, r + 3, first ? 0 : 1);
        first = false;
    }
    window->DoWorkSheetDeleteRow();
    ASSERT_EQ(View()->GetTheNumberOfObjects(), kRows - 3 * (kRows / 200));
    window->DoUndoCommand();
    ASSERT_EQ(View()->GetTheNumberOfObjects(), kRows);
    const std::vector<std::string> after = everything();
    for (size_t r = 0; r < before.size(); ++r) ASSERT_EQ(after[r], before[r]) << r;
    EXPECT_TRUE(colourOfEveryRow("A") == coloursA);
    EXPECT_TRUE(colourOfEveryRow("T") == coloursT);
}

// Undo of a paste into empty cells empties them again (the saved undefined values are put
// back), and Undo again pastes once more.
TEST_F(UndoTest, APasteIntoEmptyCellsIsUndoneAndRedone)
{
    OpenFour();
    for (long r : {1L, 2L}) View()->SetValue(r, 3, UNDEFINED_VALUE);
    std::string text = "5\n6";
    ASSERT_EQ(window->CopyExternalScrapToClipboard(text.data(), static_cast<long>(text.size())), 1);
    window->SetCellSelection(2, 2, 4, 4);
    window->TryToPerformAPasteCommand();
    ASSERT_EQ(View()->GetValue(1L, 3L), 5.0);
    ASSERT_EQ(View()->GetValue(2L, 3L), 6.0);

    window->DoUndoCommand();
    EXPECT_EQ(View()->GetValue(1L, 3L), UNDEFINED_VALUE);
    EXPECT_EQ(View()->GetValue(2L, 3L), UNDEFINED_VALUE);
    EXPECT_EQ(View()->GetValue(3L, 3L), 33.0) << "nothing outside the pasted area";
    window->DoUndoCommand();
    EXPECT_EQ(View()->GetValue(1L, 3L), 5.0);
    EXPECT_EQ(View()->GetValue(2L, 3L), 6.0);
}

// A paste that runs past the last row makes the rows it needs. Its undo record holds the
// cells that existed, so Undo gives those back and leaves the made rows as the paste filled
// them (they were never the user's data); Undo again pastes the existing cells once more.
TEST_F(UndoTest, APastePastTheLastRowIsUndoneOnTheRowsThatExisted)
{
    OpenFour(3);
    const double a1 = View()->GetValue(1L, 0L), b1 = View()->GetValue(1L, 1L);
    const double a2 = View()->GetValue(2L, 0L), b2 = View()->GetValue(2L, 1L);
    std::string text = "7\t70\n8\t80\n9\t90";
    ASSERT_EQ(window->CopyExternalScrapToClipboard(text.data(), static_cast<long>(text.size())), 1);
    window->SetCellSelection(2, 2, 1, 1);
    window->TryToPerformAPasteCommand();
    ASSERT_EQ(View()->GetTheNumberOfObjects(), 4);
    ASSERT_EQ(View()->GetValue(3L, 1L), 90.0);

    window->DoUndoCommand();
    EXPECT_EQ(View()->GetValue(1L, 0L), a1);
    EXPECT_EQ(View()->GetValue(1L, 1L), b1);
    EXPECT_EQ(View()->GetValue(2L, 0L), a2);
    EXPECT_EQ(View()->GetValue(2L, 1L), b2);
    EXPECT_EQ(View()->GetTheNumberOfObjects(), 4);
    EXPECT_EQ(View()->GetValue(3L, 0L), 9.0);
    EXPECT_EQ(View()->GetValue(3L, 1L), 90.0);
    window->DoUndoCommand();
    EXPECT_EQ(View()->GetValue(1L, 0L), 7.0);
    EXPECT_EQ(View()->GetValue(2L, 1L), 80.0);
}

} // namespace
