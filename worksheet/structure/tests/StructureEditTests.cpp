// Structure edits of the worksheet window: inserting, appending and deleting columns and
// rows on real windows over sheets in memory, their caches, messages and undo records, the
// runs of a row deletion and the trimmed record of one that failed half-way, and setting
// a variable's main type.
#include "worksheet/input/tests/TableWindowTestSupport.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/SheetVariableObject.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/draw/QuickDraw.h"
#include "platform/testing/TestFixtures.h"
#include "worksheet/structure/DeletedRows.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace tablewindowtest;

class StructureEditTest : public tablewindowtest::TableWindowTest {
protected:
    // Four number columns A..D over `rows` objects sheet0.., value 10 * column + row.
    void OpenFour(int rows = 10)
    {
        Open({{"A", kMenuNumber}, {"B", kMenuNumber}, {"C", kMenuNumber}, {"D", kMenuNumber}}, rows);
        ListenToTheSheet();
    }
    static std::string Png(const char* name) { return ReviewPicturePath(name); }
};

TEST_F(StructureEditTest, InsertingColumnsTakesExactlyOneSelectedColumnAndRecordsItsPlace)
{
    OpenFour();
    char name[] = "New";
    // Two selected columns: refused, nothing changes.
    window->SetVariableRangeCellSelection(2, 3, 0);
    EXPECT_EQ(window->ExecuteInsertColumns(-1, 1, name), 0);
    EXPECT_EQ(View()->GetTheNumberOfVariables(), 4);
    EXPECT_TRUE(user.messages.empty());

    // Column 2 (variable B): the new columns take its place and B moves right.
    window->SetVariableRangeCellSelection(2, 2, 0);
    EXPECT_NE(window->ExecuteInsertColumns(-1, 2, name), 0);
    EXPECT_EQ(viewtest::VariableNames(*View()), (std::vector<std::string>{"A", "New_5", "New_6", "B", "C", "D"}));
    EXPECT_EQ(UndoKind(), kUndoInsertedColumnRange);
    int32_t first = -1, count = -1;
    EXPECT_EQ(Undo()->GetLastInsertedColumnInfo(&first, &count), 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(user.messages, std::vector<int>{kSourceVariablesChanged});
    EXPECT_TRUE(window->AreThereAnyUnsavedChanges());
    EXPECT_EQ(window->GetVariableMenuIntTypeNum(3), kMenuNumber);
    EXPECT_EQ(View()->GetValue(0L, 3L), 10.0) << "B's values moved with it";
}

TEST_F(StructureEditTest, AnOpenEditIsStoredIntoItsOwnColumnBeforeColumnsAreInserted)
{
    OpenFour(3);
    // The edit of column C, row 2 (variable 2, object 1), holding "7".
    ASSERT_TRUE(window->OpenTheEditOf(1, 2, "7"));

    char name[] = "New";
    ASSERT_NE(window->ExecuteInsertColumns(1, 1, name), 0);   // before A: every column moves right
    EXPECT_FALSE(window->HasAnEditControlOrPseudo());
    EXPECT_EQ(viewtest::VariableNames(*View()), (std::vector<std::string>{"New", "A", "B", "C", "D"}));
    EXPECT_EQ(View()->GetValue(1L, 3L), 7.0) << "C took the typed value";
    EXPECT_EQ(View()->GetValue(1L, 2L), 11.0) << "B kept its own";
}

TEST_F(StructureEditTest, InsertingAtTheObjectNameColumnAppendsAndAnAppendEmptiesTheUndoStore)
{
    OpenFour();
    char name[] = "E";
    EXPECT_NE(window->ExecuteInsertColumns(0, 1, name), 0);
    EXPECT_EQ(viewtest::VariableNames(*View()).back(), "E");
    int32_t first = -1, count = -1;
    EXPECT_EQ(Undo()->GetLastInsertedColumnInfo(&first, &count), 1);
    EXPECT_EQ(first, 4) << "the data index where the column landed";

    char more[] = "F";
    EXPECT_NE(window->ExecuteAppendColumns(2, more), 0);
    EXPECT_EQ(View()->GetTheNumberOfVariables(), 7);
    EXPECT_EQ(UndoKind(), kUndoNothing);
    EXPECT_EQ(window->GetVariableMenuIntTypeNum(6), kMenuNumber);

    char text[] = "T";
    EXPECT_NE(window->ExecuteAppendColumns(1, text, kMenuText), 0);
    EXPECT_EQ(window->GetVariableMenuIntTypeNum(7), kMenuText);

    window->SetObjectRangeCellSelection(3, 3, 0);
    char row[] = "R";
    EXPECT_NE(window->ExecuteInsertRows(-1, 1, row), 0);
    EXPECT_EQ(View()->GetTheNumberOfObjects(), 11);
    EXPECT_EQ(UndoKind(), kUndoInsertedRowRange);
    EXPECT_EQ(Undo()->GetLastInsertedRowInfo(&first, &count), 1);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(ObjectNames()[2], "R_0");
    EXPECT_NE(window->ExecuteAppendRows(5, row), 0);
    EXPECT_EQ(View()->GetTheNumberOfObjects(), 16);
    EXPECT_EQ(UndoKind(), kUndoNothing);
    EXPECT_EQ(user.messages, (std::vector<int>{10, 10, 10, 11, 11}));

    // Without a single selected row, an insertion is refused.
    window->ClearAllSelections();
    EXPECT_EQ(window->ExecuteInsertRows(-1, 1, row), 0);
    EXPECT_EQ(View()->GetTheNumberOfObjects(), 16);
}

TEST_F(StructureEditTest, DeletingColumnsClosesTheCachesAndAnObjectNameColumnLeavesNoHalfRecord)
{
    OpenFour();
    View()->ChangeVariableListsVirtualVarMenuTypeNum(3, kMenuText);
    window->columnWidths[3] = 140;
    window->columnTypeNumbers[3] = kMenuText;
    // Columns 2 and 3 (B and C).
    window->SetVariableRangeCellSelection(2, 3, 0);
    EXPECT_EQ(window->ExecuteDeleteColumns(), 1);
    EXPECT_EQ(viewtest::VariableNames(*View()), (std::vector<std::string>{"A", "D"}));
    EXPECT_EQ(window->GetVariableMenuIntTypeNum(1), kMenuText) << "D's cached type moved left";
    EXPECT_EQ(window->columnWidths[1], 140);
    EXPECT_FALSE(window->AreThereAnySelections());
    EXPECT_EQ(user.messages, std::vector<int>{kSourceVariablesChanged});

    // The object-name column cannot go: the variables do, with a beep, and the undo store
    // holds nothing at all (not columns without their list).
    TakeLog();
    window->SetVariableRangeCellSelection(0, 1, 0);
    EXPECT_EQ(window->ExecuteDeleteColumns(), 1);
    EXPECT_EQ(viewtest::VariableNames(*View()), std::vector<std::string>{"D"});
    const std::string log = TakeLog();
    EXPECT_NE(log.find("@Cannot del Object Colum here"), std::string::npos) << log;
    EXPECT_EQ(UndoKind(), kUndoNothing);
    EXPECT_EQ(Undo()->GetNumberOfColumnObjects(), 0);

    // Without a column selection nothing happens.
    EXPECT_EQ(window->ExecuteDeleteColumns(), 0);
}

TEST_F(StructureEditTest, DeletingRowsRemovesTheirRunsAndALaterScreenShowsTheRest)
{
    OpenFour(12);
    // Rows 3, 4, 5 and 9 of the selection: objects 2 to 4 and 8.
    window->SetObjectRangeCellSelection(3, 5, 0);
    window->SetObjectRangeCellSelection(9, 9, 1);
    EXPECT_EQ(window->ExecuteDeleteRows(), 1);
    EXPECT_EQ(ObjectNames(), (std::vector<std::string>{"sheet0", "sheet1", "sheet5", "sheet6", "sheet7", "sheet9",
                                                       "sheet10", "sheet11"}));
    EXPECT_EQ(View()->GetValue(2L, 1L), 15.0);
    EXPECT_EQ(user.messages, std::vector<int>{kSourceObjectsChanged});
    EXPECT_FALSE(window->AreThereAnySelections());

    // The header row cannot go; with nothing else selected nothing changes.
    TakeLog();
    window->SetObjectRangeCellSelection(0, 0, 0);
    EXPECT_EQ(window->ExecuteDeleteRows(), 1);
    EXPECT_NE(TakeLog().find("@cannot del var row here"), std::string::npos);
    EXPECT_EQ(View()->GetTheNumberOfObjects(), 8);

    // The sheet as the user sees it after the edits.
    window->SetVariableRangeCellSelection(2, 2, 0);
    char name[] = "Inserted";
    EXPECT_NE(window->ExecuteInsertColumns(-1, 1, name), 0);
    EXPECT_TRUE(window->IsVariableCellVariableSelected(2)) << "the selection stays on the new column";
    window->ClearAllSelections();
    window->SizeThePort(700, 360);
    SetPort(window->GetBaseWindowPort());
    window->Draw();
    EXPECT_EQ(SnapshotWindowToPNG(window->GetWindowPtr(), Png("structure-after-edits.png").c_str()), 1);
}

// The fields of a row's record, for comparing two rows.
std::vector<double> RecordFields(const ObjectParameters* r)
{
    if (!r) return {};
    const RGBColor symbol = GetObjectSymbolColor(r), text = GetObjectTextColor(r);
    return {double(GetObjectFlags(r)), double(GetEditableSymbol(r)), double(GetEditableSymbolSize(r)),
            double(GetObjectNameOffsetX(r)), double(GetObjectNameOffsetY(r)), double(GetObjectConnectionType(r)),
            double(GetObjectConnectionThickness(r)), double(symbol.red), double(symbol.green), double(symbol.blue),
            double(text.red), double(text.green), double(text.blue), double(GetObjectTextSize(r)),
            double(GetObjectRotationAngle(r)), double(GetObjectTextStyle(r)), double(GetObjectTextFont(r))};
}

// Rows appended at once with their names, records and values are the rows an append one by
// one and writes of the columns make: names trimmed, a copy of each record given and a new
// record otherwise, the values where given and undefined elsewhere; the undo store is
// emptied and the users told once.
TEST_F(StructureEditTest, RowsAppendedWithTheirValuesAreTheRowsOfAnAppendOneByOne)
{
    OpenFour(3);
    ObjectParameters marked;
    SetEditableSymbol(&marked, 7);
    SetObjectSymbolColor(&marked, {1000, 2000, 3000});
    SetObjectBits(&marked, kObjectSelectedBit);
    char a[] = "  first ", b[] = "second", c[] = "";
    char* names[] = {a, b, c, nullptr};
    ObjectParameters* records[] = {nullptr, &marked, nullptr, nullptr};
    const double aValues[] = {1.5, UNDEFINED_VALUE, -2, 4}, cValues[] = {10, 20, 30, 40};

    // One by one, as the rows were appended before.
    for (long k = 0; k < 4; ++k) {
        ASSERT_NE(window->ExecuteAppendRowsNoInvalOrMessaging(1, names[k]), 0);
        if (records[k]) *View()->GetObject(3 + k) = *records[k];
    }
    ASSERT_NE(View()->SetValuesInSingleSheetDB(3, 0, const_cast<double*>(aValues), 4), 0);
    ASSERT_NE(View()->SetValuesInSingleSheetDB(3, 2, const_cast<double*>(cValues), 4), 0);

    user.messages.clear();
    std::vector<RowRunValues> values(4);
    values[0].numbers = aValues;
    values[2].numbers = cValues;
    EXPECT_EQ(window->ExecuteAppendRowsWithValues(names, records, values, 4), 1);
    ASSERT_EQ(View()->GetTheNumberOfObjects(), 11);
    EXPECT_EQ(UndoKind(), kUndoNothing);
    EXPECT_EQ(user.messages, (std::vector<int>{11}));
    for (long k = 0; k < 4; ++k) {
        EXPECT_STREQ(View()->GetPointerToObjectName(7 + k), View()->GetPointerToObjectName(3 + k)) << k;
        EXPECT_EQ(RecordFields(View()->GetObject(7 + k)), RecordFields(View()->GetObject(3 + k))) << k;
        for (long v = 0; v < 4; ++v) EXPECT_EQ(View()->GetValue(7 + k, v), View()->GetValue(3 + k, v)) << k << " " << v;
    }
    EXPECT_STREQ(View()->GetPointerToObjectName(7), "first");
    EXPECT_EQ(GetEditableSymbol(View()->GetObject(8)), 7);
    EXPECT_EQ(View()->GetValue(9L, 1L), UNDEFINED_VALUE);
    // The rows already there keep their places and values.
    EXPECT_EQ(ObjectNames()[0], "sheet0");
    EXPECT_EQ(View()->GetValue(2L, 3L), 32);
}

TEST_F(StructureEditTest, AMissingVariableIsAppendedWithStorageForEveryRow)
{
    OpenFour(6);
    char depth[] = " Depth ";
    EXPECT_EQ(window->ExecuteAppendColumnIfVarMissingInSheetObjectForceFullAllocation(depth), 1);
    ASSERT_EQ(viewtest::VariableNames(*View()).back(), "Depth");
    BXDataSheet* sheet = View()->GetDataSheet(0);
    const long v = sheet->GetNumVariables() - 1;
    EXPECT_EQ(sheet->GetVariableObject(v)->GetLargestNumberOfObjectIndexSetInVariable(), 5) << "the last row holds a value";
    EXPECT_EQ(View()->GetValue(5L, 4L), UNDEFINED_VALUE);
    EXPECT_EQ(window->ExecuteAppendColumnIfVarMissingInSheetObjectForceFullAllocation(depth), 5);
    char b[] = "B";
    EXPECT_EQ(window->ExecuteAppendColumnIfVarMissingInSheetObjectForceFullAllocation(b), 2);
    // Names compare as the data view compares them, without regard to case: a pipeline whose
    // other worksheet spells the variable "depth" (or "b") adds no second column here.
    char lower[] = "depth", small[] = "b";
    EXPECT_EQ(window->ExecuteAppendColumnIfVarMissingInSheetObjectForceFullAllocation(lower), 5);
    EXPECT_EQ(window->ExecuteAppendColumnIfVarMissingInSheetObjectForceFullAllocation(small), 2);
    EXPECT_EQ(View()->GetTheNumberOfVariables(), 5);
}

TEST_F(StructureEditTest, TheRunsOfADeletionAndTheRowsGoneWhenOneFails)
{
    struct Case {
        std::vector<int32_t> sorted;
        std::vector<std::pair<int32_t, int32_t>> runs;
        int32_t failedRun;
        std::vector<uint8_t> gone;
    };
    const Case cases[] = {
        {{2, 3, 4, 8}, {{2, 3}, {8, 1}}, -1, {1, 1, 1, 1}},
        {{2, 3, 4, 8}, {{2, 3}, {8, 1}}, 0, {0, 0, 0, 1}},
        {{2, 3, 4, 8}, {{2, 3}, {8, 1}}, 1, {0, 0, 0, 0}},
        {{0, 2, 4, 5, 6, 9}, {{0, 1}, {2, 1}, {4, 3}, {9, 1}}, 1, {0, 0, 1, 1, 1, 1}},
        {{7}, {{7, 1}}, -1, {1}},
        {{}, {}, -1, {}},
    };
    for (const Case& c : cases) {
        const std::vector<IndexRun> runs = RunsOfConsecutiveIndices(c.sorted.data(), static_cast<int32_t>(c.sorted.size()));
        std::vector<std::pair<int32_t, int32_t>> got;
        for (const IndexRun& r : runs) got.emplace_back(r.start, r.length);
        EXPECT_EQ(got, c.runs);
        EXPECT_EQ(EntriesGoneWhenTheRunsWereDeleted(runs, c.failedRun), c.gone);
    }
}

// A deletion of objects 1, 2 and 5 whose first run failed: only object 5 went, and the
// record holds its name, marker and values alone.
TEST_F(StructureEditTest, TheUndoRecordOfAFailedDeletionKeepsExactlyTheRowsThatWent)
{
    InternalClipboard* undo = Undo();
    ASSERT_TRUE(undo->StartANewCopySession());
    auto* names = new SearchableBxNamedObjectList();
    int ok = 0;
    for (const char* n : {"one", "two", "five"}) {
        ObjectParameters* record = CreateNewObjectData();
        SetEditableSymbol(record, n[1]);
        names->Insert(n, record, &ok);
    }
    ASSERT_TRUE(undo->AddTextColumn("Objectname", names));
    auto* values = new DFPColumnDescription(3, &ok);
    values->SetVariableType(9);
    values->SetDateIsNewDateTimeFormat(1, 4, "yyyy");
    for (int32_t i = 0; i < 3; ++i) values->SetDFPvalueNo(i, 10.0 + i);
    ASSERT_TRUE(undo->AddDFPColumn("V", values));
    undo->CopySessionFinished(1);
    const int32_t sorted[] = {1, 2, 5};
    undo->DefineTheExistingDataAsDeletedRows(sorted, 3);

    const std::vector<IndexRun> runs = RunsOfConsecutiveIndices(sorted, 3);
    EXPECT_EQ(KeepOnlyTheDeletedRowsInTheUndoRecord(undo, sorted, 3, EntriesGoneWhenTheRunsWereDeleted(runs, 0)), 1);
    UndoObjectType kind = kUndoNothing;
    EXPECT_TRUE(undo->IsThereAnUndoObject(&kind));
    EXPECT_EQ(kind, kUndoDeletedRows);
    int32_t count = 0;
    int32_t* list = undo->GetPointerToIndexList(&count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(list[0], 5);
    ASSERT_EQ(undo->GetNumberOfColumnObjects(), 2);
    EXPECT_EQ(undo->GetNumberOfRows(), 1);
    int isText = 0;
    auto* keptNames = static_cast<SearchableBxNamedObjectList*>(undo->GetPointerToColumnObject(0, &isText));
    ASSERT_TRUE(isText);
    EXPECT_STREQ(keptNames->GetPointerToTextAbsolutePos(0), "five");
    EXPECT_EQ(GetEditableSymbol(static_cast<ObjectParameters*>(keptNames->GetPointerToDataAbsolutePos(0))), 'i');
    auto* keptValues = static_cast<DFPColumnDescription*>(undo->GetPointerToColumnObject(1, &isText));
    ASSERT_FALSE(isText);
    EXPECT_STREQ(undo->GetPointerToColumnObjectName(1, &isText), "V");
    EXPECT_EQ(keptValues->GetValue(0), 12.0);
    EXPECT_EQ(keptValues->GetVariableType(), 9);
    int32_t selector = 0;
    EXPECT_EQ(keptValues->IsDateNewDateTimeFormat(&selector), 1);
    EXPECT_EQ(selector, 4);

    // Nothing went: nothing to undo.
    EXPECT_EQ(KeepOnlyTheDeletedRowsInTheUndoRecord(undo, list, 1, std::vector<uint8_t>{0}), 0);
    EXPECT_FALSE(undo->IsThereAnUndoObject());
}

TEST_F(StructureEditTest, SettingAMainTypeUpdatesTheViewAndTheCacheButNotTheValues)
{
    Open({{"n", kMenuNumber}, {"m", kMenuNumber}}, 3);
    BXVirtualDataBase* view = window->GetVirtualDataBase();
    EXPECT_EQ(window->ChangeTheMainVariableType(0, kBXText), 1);
    EXPECT_EQ(window->GetVariableMenuIntTypeNum(0), kMenuText);
    EXPECT_EQ(view->GetVariableMenuIntegerTypeNumFromVariableList(0), kMenuText);
    EXPECT_EQ(view->GetVariableDescriptionForTableWindow(0L)->GetVariableMainType(), kBXText);

    EXPECT_EQ(window->ChangeTheMainVariableTypeExcel(1, kBXDate), 1);
    int selector = 0;
    EXPECT_EQ(view->GetVariableDescriptionForTableWindow(1L)->IsDateNewDateTimeFormat(&selector), 1);
    EXPECT_EQ(selector, 4);
    EXPECT_EQ(window->GetVariableMenuIntTypeNum(1), kMenuDate);

    EXPECT_EQ(window->ChangeTheMainVariableType(2, kBXText), 0) << "no such variable";
    EXPECT_EQ(window->ChangeTheMainVariableType(-1, kBXText), 0);

    // A variable that never held a value gets a description first.
    char name[] = "Empty";
    ASSERT_NE(window->ExecuteAppendColumns(1, name), 0);
    EXPECT_EQ(window->ChangeTheMainVariableType(2, kBXTime), 1);
    ASSERT_NE(view->GetVariableDescriptionForTableWindow(2L), nullptr);
    EXPECT_EQ(view->GetVariableDescriptionForTableWindow(2L)->GetVariableMainType(), kBXTime);
    EXPECT_EQ(view->GetValue(0L, 2L), UNDEFINED_VALUE);
}

} // namespace
