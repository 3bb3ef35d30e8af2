// The internal clipboard as a store: undo objects, the edit text, copy sessions and their
// columns, number columns, and the exchange of the two clipboards.
#include "model/clipboard/tests/ClipboardFixture.h"

#include "app/window/WindowServices.h"
#include "foundation/collections/TypedLists.h"
#include "model/worksheet/ObjectParametersOperations.h"

#include <vector>

namespace {
// Copies the list out, so a comparison doesn't depend on the clipboard's own memory. A null
// pointer gives an empty vector, which makes "no list" and "a list of no entries" look the same to
// the tests.
std::vector<int32_t> IndexList(InternalClipboard* c)
{
    int32_t count = -1;
    int32_t* list = c->GetPointerToIndexList(&count);
    return list ? std::vector<int32_t>(list, list + count) : std::vector<int32_t>();
}

// A finished copy of two columns by column index.
void CopyTwoColumns(InternalClipboard* c, DFPColumnDescription* a, DFPColumnDescription* b)
{
    // A failing ASSERT returns from this helper only: the calling test records the failure and
    // runs on. The order matters too: columns and indexes are accepted between the start and the
    // finish of a session.
    ASSERT_EQ(c->StartANewCopySession(), 1);
    ASSERT_EQ(c->AddDFPColumn("A", a), 1);
    ASSERT_EQ(c->AddDFPColumn("B", b), 1);
    c->PrivideAWorksheetCopyIndex(1, kCopyByColumns);
    c->PrivideAWorksheetCopyIndex(2, kCopyByColumns);
    c->CopySessionFinished(1);
}
} // namespace

TEST_F(ClipboardTest, ASortOrderIsKeptAsItsInverse)
{
    // The array is handed over, so the test doesn't delete it. Entry i names the old position of
    // row i, and the inverse swaps the two roles: order[0]=2, order[1]=0 and order[2]=1 give
    // inverse[2]=0, inverse[0]=1 and inverse[1]=2, that is {1, 2, 0}.
    int32_t* order = new int32_t[3]{2, 0, 1};
    undo->StackSortPointerVectorAsUndoVector(order, 3);
    UndoObjectType kind = 0;
    EXPECT_EQ(undo->IsThereAnUndoObject(&kind), 1);
    EXPECT_EQ(kind, kUndoSortOrder);
    EXPECT_EQ(IndexList(undo), (std::vector<int32_t>{1, 2, 0}));

    // The copying variant takes a const array on the stack, which must not be freed. Here the
    // inverse is {2, 1, 3, 0}, since value 0 stands at position 2, value 1 at 1, value 2 at 3 and
    // value 3 at 0.
    const int32_t caller[4] = {3, 1, 0, 2};
    undo->StackSortPointerVectorAsUndoVectorMakeCopy(caller, 4);
    EXPECT_EQ(IndexList(undo), (std::vector<int32_t>{2, 1, 3, 0}));
    EXPECT_EQ(caller[0], 3);  // the caller's order is its own

    // An order that is no permutation would be applied wrongly by Undo: nothing is kept.
    undo->StackSortPointerVectorAsUndoVector(new int32_t[3]{0, 0, 5}, 3);
    // 0 occurs twice and 5 lies outside 0 to 2. The valid order stacked just before is gone as
    // well, so a refused order doesn't leave an older undo in its place.
    EXPECT_EQ(undo->IsThereAnUndoObject(), 0);
    EXPECT_TRUE(IndexList(undo).empty());
}

TEST_F(ClipboardTest, NoRoomToInvertASortOrderLeavesNothingToUndo)
{
    // Set directly before the call under test, so that the failure hits the allocation for the
    // inverse. The array is the clipboard's to free even when it can't use it.
    InternalClipboardFailAllocationAfter(0);
    undo->StackSortPointerVectorAsUndoVector(new int32_t[3]{2, 0, 1}, 3);  // freed by the clipboard
    EXPECT_EQ(undo->IsThereAnUndoObject(), 0);
    EXPECT_TRUE(IndexList(undo).empty());
}

TEST_F(ClipboardTest, InsertedAndDeletedPositionsAreKeptSorted)
{
    // Gives the clipboard two columns to lose; without them the count of 0 checked below would
    // prove nothing.
    CopyTwoColumns(undo, Numbers({1}), Numbers({2}));
    const int32_t rows[3] = {7, 3, 5};
    undo->DefineAsInsertedRows(rows, 3);
    UndoObjectType kind = 0;
    undo->IsThereAnUndoObject(&kind);
    EXPECT_EQ(kind, kUndoInsertedRows);
    EXPECT_EQ(IndexList(undo), (std::vector<int32_t>{3, 5, 7}));
    EXPECT_EQ(undo->GetNumberOfColumnObjects(), 0);  // the columns held before are gone

    // Deleted columns keep the copy made just before: it is what the undo puts back.
    CopyTwoColumns(undo, Numbers({1}), Numbers({2}));
    const int32_t columns[2] = {4, 2};
    undo->DefineTheExistingDataAsDeletedColumns(columns, 2);
    undo->IsThereAnUndoObject(&kind);
    EXPECT_EQ(kind, kUndoDeletedColumns);
    EXPECT_EQ(IndexList(undo), (std::vector<int32_t>{2, 4}));
    int isText = -1;
    // Index 1 is the second copied column, so both survived the change of kind. isText starts at
    // -1 to show that the call really writes it.
    ASSERT_NE(undo->GetPointerToColumnObject(1, &isText), nullptr);
    EXPECT_EQ(isText, 0);

    // A range insertion answers only for its own kind.
    undo->StackInsertColumnPos(3, 2);
    int32_t position = 0, count = 0;
    EXPECT_EQ(undo->GetLastInsertedRowInfo(&position, &count), 0);
    ASSERT_EQ(undo->GetLastInsertedColumnInfo(&position, &count), 1);
    EXPECT_EQ(position, 3);
    EXPECT_EQ(count, 2);
}

TEST_F(ClipboardTest, OnlyAContinuousAreaRecordsAPasteUndo)
{
    ASSERT_EQ(undo->StartANewCopySession(), 1);
    ASSERT_EQ(undo->AddDFPColumn("A", Numbers({1, 2})), 1);
    longRect area{3, 4, 1, 1};
    // The area is what makes the finish record kUndoPastedArea. It has to arrive while the session
    // is open.
    undo->ProvideTheContinuousCopyArea(&area);
    undo->CopySessionFinished(1);
    UndoObjectType kind = 0;
    undo->IsThereAnUndoObject(&kind);
    EXPECT_EQ(kind, kUndoPastedArea);
    EXPECT_EQ(undo->GetPointerToCopyAreaRect()->top, 3);

    // The kind is set before a copy without an area. Neither starting nor finishing that session
    // may overwrite it, which is how an operation can name its undo first and collect the data
    // afterwards.
    undo->SetUndoObjectType(kUndoInsertedRows);
    CopyTwoColumns(undo, Numbers({1}), Numbers({2}));
    undo->IsThereAnUndoObject(&kind);
    EXPECT_EQ(kind, kUndoInsertedRows);
    EXPECT_EQ(undo->GetTheCopyIndexType(), kCopyByColumns);

    // The worksheet's own data goes; how it was chosen stays.
    undo->RemoveAllWorksheetRelatedAllocations();
    int isText = 0;
    EXPECT_EQ(undo->GetPointerToColumnObject(0, &isText), nullptr);
    EXPECT_EQ(undo->GetNumberOfRows(), 0);
    ASSERT_NE(undo->GetPointerToWorksheetCopyIndexList(), nullptr);
    EXPECT_EQ(undo->GetPointerToWorksheetCopyIndexList()->Howmany(), 2);

    // A kind given with the finish wins; mixed index kinds are logged, the last wins.
    TakeLog();
    ASSERT_EQ(undo->StartANewCopySession(), 1);
    undo->AddDFPColumn("A", Numbers({1}));
    undo->PrivideAWorksheetCopyIndex(0, kCopyByRows);
    undo->PrivideAWorksheetCopyIndex(2, kCopyByColumns);
    undo->CopySessionFinished(1, kUndoTypeChange);
    undo->IsThereAnUndoObject(&kind);
    EXPECT_EQ(kind, kUndoTypeChange);
    EXPECT_EQ(undo->GetTheCopyIndexType(), kCopyByColumns);
    EXPECT_NE(TakeLog().find("@ yu787l,"), std::string::npos);
}

TEST_F(ClipboardTest, ColumnsAreReadOnlyFromAnOpenSessionOrAFinishedCopy)
{
    auto* column = Numbers({1});
    // Ownership follows the answer: on 1 the clipboard frees the column, on 0 the caller still
    // must, hence the delete below.
    EXPECT_EQ(clipboard->AddDFPColumn("A", column), 0);  // no session: the caller keeps it
    delete column;
    ASSERT_EQ(clipboard->StartANewCopySession(), 1);
    SearchableBxNamedObjectList* names = Texts({"r1", "r2"});
    ObjectParameters* record = CreateNewObjectData();
    names->SetPointerToDataAbsolutePos(0, record);  // freed with the column
    ASSERT_EQ(clipboard->AddTextColumn("Objectname", names), 1);
    ASSERT_EQ(clipboard->AddDFPColumn("X", Numbers({5, 6, 7})), 1);
    int isText = -1;
    // The same address comes back: the clipboard keeps the object itself, not a copy. It can be
    // read before the finish because the session is still open.
    EXPECT_EQ(clipboard->GetPointerToColumnObject(0, &isText), names);
    EXPECT_EQ(isText, 1);
    EXPECT_STREQ(clipboard->GetPointerToColumnObjectName(1, &isText), "X");
    EXPECT_EQ(isText, 0);
    EXPECT_EQ(clipboard->GetPointerToColumnObject(2, &isText), nullptr);
    // The text column has 2 entries and the number column 3; the longer one doesn't raise the row
    // count.
    EXPECT_EQ(clipboard->GetNumberOfRows(), 2);  // the first column's
    EXPECT_EQ(clipboard->HasADFPValueBeenExplicitelySetOrText(), 1);
    // Finishing with 0 abandons the copy and drops its columns, so names and record must not be
    // used from here on.
    clipboard->CopySessionFinished(0);
    EXPECT_EQ(clipboard->GetNumberOfColumnObjects(), 0);

    // A column record that cannot be kept clears the session; the caller keeps its column.
    ASSERT_EQ(clipboard->StartANewCopySession(), 1);
    ASSERT_EQ(clipboard->AddDFPColumn("A", Numbers({1})), 1);
    column = Numbers({2});
    InternalClipboardFailAllocationAfter(0);
    EXPECT_EQ(clipboard->AddDFPColumn("B", column), 0);
    delete column;
    EXPECT_EQ(clipboard->GetNumberOfColumnObjects(), 0);
    // The assignment inside the call keeps hold of the new column, so it can be deleted after the
    // refusal.
    EXPECT_EQ(clipboard->AddDFPColumn("C", column = Numbers({3})), 0);  // the session is closed
    delete column;
}

TEST_F(ClipboardTest, EditTextIsKeptWholeUpToAWorksheetTextsLimit)
{
    undo->PutEditControlTextStringToClipboard("");
    EXPECT_EQ(undo->IsThereAnUndoObject(), 0);

    std::string long5000;
    // The literal is split because a hex escape takes every hex digit that follows, and c is one:
    // unsplit, it would be read as part of the escape.
    for (int i = 0; i < 1000; ++i) long5000 += "ab\xC3\xA9" "c";  // 5 bytes each
    EXPECT_EQ(undo->PutEditControlTextStringToClipboard(long5000.c_str()), 1);  // the undo mark
    UndoObjectType kind = 0;
    undo->IsThereAnUndoObject(&kind);
    EXPECT_EQ(kind, kUndoEditText);
    EXPECT_EQ(std::string(undo->GetPointerToSingleEditControlText()), long5000);

    // Beyond the limit the text is cut before a character that would not fit whole.
    std::string tooLong(32766, 'x');
    tooLong += "\xC3\xA9";
    undo->PutEditControlTextStringToClipboard(tooLong.c_str());
    EXPECT_EQ(std::string(undo->GetPointerToSingleEditControlText()), std::string(32766, 'x'));
}

TEST_F(ClipboardTest, NumberColumnsRefuseValuesBeyondTheirCount)
{
    int ok = 0;
    DFPColumnDescription column(5, &ok);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(column.GetValue(0), UNDEFINED_VALUE);
    TakeLog();
    // A count of 5 allows rows 0 to 4, so 5 is the first one refused. The write is logged and
    // dropped, and it must not mark the column as explicitly set.
    column.SetDFPvalueNo(5, 2.0);
    EXPECT_NE(TakeLog().find("@ uu89 (as"), std::string::npos);
    EXPECT_EQ(column.HasADFPValueHasBeenExplicitelySet(), 0);
    EXPECT_EQ(column.GetValue(5), UNDEFINED_VALUE);
    column.SetDFPvalueNo(4, 2.0);
    EXPECT_EQ(column.HasADFPValueHasBeenExplicitelySet(), 1);
    EXPECT_EQ(column.GetValue(4), 2.0);

    // A column of no rows is a valid object, not a failed construction; reading row 0 answers the
    // undefined value as for any row beyond the count.
    DFPColumnDescription none(0, &ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(none.GetNumAllocated(), 0);
    EXPECT_EQ(none.GetValue(0), UNDEFINED_VALUE);
}

TEST_F(ClipboardTest, ValueTextsFollowTheColumnsTypeAndFormat)
{
    // The two texts differ only for the longitude: 2.5 pastes with its 2 decimals as "2.50" but
    // goes to the system clipboard as "2.5". Format 1 gives the exponent form, and an undefined
    // value gives an empty text.
    struct Case {
        BXMainVariableType type;
        int32_t format, decimals;
        double value;
        const char* pasted;   // into a text cell
        const char* scrap;    // for the system clipboard
    } cases[] = {
        {kBXNumber, 0, 2, 1.5, "1.50", "1.50"},
        {kBXFormula, 0, 0, 12, "12", "12"},
        {kBXNumber, 1, 2, 1234.5, "1.23E+03", "1.23E+03"},
        {kBXNumber, 0, 2, UNDEFINED_VALUE, "", ""},
        {kBXLongitude, 0, 2, 2.5, "2.50", "2.5"},
    };
    for (const Case& c : cases) {
        int ok = 0;
        DFPColumnDescription column(1, &ok);
        column.SetVariableType(c.type);
        column.SetVariableNumericFormat(c.format, c.decimals);
        column.SetDFPvalueNo(0, c.value);
        // Not initialised and shared by both calls, so each must write a terminated text even for
        // an undefined value.
        char text[256];
        column.FillInDFPValueAsText(text, 0);
        EXPECT_STREQ(text, c.pasted) << c.type << " " << c.value;
        column.GetValuePutInProvided256CharBuffer(text, 0);
        EXPECT_STREQ(text, c.scrap) << c.type << " " << c.value;
    }
}

TEST_F(ClipboardTest, SwappingExchangesTheClipboardsAndTheirMarks)
{
    EXPECT_EQ(clipboard->IsUndoClipboard(), 0);
    EXPECT_EQ(undo->IsUndoClipboard(), 1);
    // The application exchanges its two pointers. The fixture's names stay with their objects, so
    // undo is now the internal clipboard and its mark has to change with the role.
    app->SwapClipboards();
    EXPECT_EQ(app->GetInternalClipboard(), undo);
    EXPECT_EQ(app->GetUndoClipboard(), clipboard);
    EXPECT_EQ(undo->IsUndoClipboard(), 0);
    EXPECT_EQ(clipboard->IsUndoClipboard(), 1);
    app->SwapClipboards();
    EXPECT_EQ(app->GetInternalClipboard(), clipboard);
}

TEST_F(ClipboardTest, TheFormulaRecordChangesHands)
{
    auto* record = new SearchableBxNamedObjectList();
    int ok = 0;
    record->Insert("X", new double[3]{1, 2, 3}, &ok);
    SearchableBxNamedObjectList* given = record;
    // Passed by address so that the clipboard can null the caller's pointer, leaving one owner.
    undo->ProvidingFormulaEditorCalculationRecordTakeOwnership(&given);
    EXPECT_EQ(given, nullptr);
    UndoObjectType kind = 0;
    undo->IsThereAnUndoObject(&kind);
    EXPECT_EQ(kind, kUndoFormulaCalculations);
    // Returns the same object and clears the undo in one step; the caller owns it again until it
    // is handed over below.
    SearchableBxNamedObjectList* back = undo->GetFormulaEditorCalculationRecordAndLooseOwnerAndClear();
    EXPECT_EQ(back, record);
    EXPECT_EQ(undo->IsThereAnUndoObject(), 0);
    // Handed over again and freed with the clipboard's contents (the sanitizer checks).
    undo->ProvidingFormulaEditorCalculationRecordTakeOwnership(&back);
    undo->ClearStack();
}

TEST_F(ClipboardTest, TheWindowsDrawingModeChoosesThePictureFlavour)
{
    WindowServicePreferClipboardFlavour(2);
    // The answer follows the preference in force at the time of the call: the same clipboard
    // changes it without a new copy session.
    EXPECT_EQ(clipboard->GetPICTvsPDFStatus(), kPICTPDFStatusPDF);
    WindowServicePreferClipboardFlavour(1);
    EXPECT_EQ(clipboard->GetPICTvsPDFStatus(), kPICTPDFStatusPICT);
}
