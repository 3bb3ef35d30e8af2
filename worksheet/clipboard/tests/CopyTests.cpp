// Copying worksheet selections: rows, columns and areas into the clipboards, the exact
// published text, vectors, clearing, outside text as clipboard columns, and the editor's
// UTF-16 selection mapped onto UTF-8 text.
#include "worksheet/clipboard/tests/ClipboardWindowTestSupport.h"

#include "worksheet/clipboard/EditorText.h"
#include "worksheet/clipboard/ExternalText.h"

#include <cstring>

namespace {

using namespace clipboardtest;
using Strings = std::vector<std::string>;

// Each test starts with both clipboards emptied by the base fixture's SetUp, so a column count of
// 0 or an Undo column found later comes from the test's own calls.
class CopyTest : public ClipboardWindowTest {};

TEST_F(CopyTest, SelectedRowsCopyNamesAndEveryVariableAndAHeaderOnlyWithTheHeaderRow)
{
    // The expected values follow from the sheet's filling: row r holds r in the first number
    // column, 10 + r in a second one, "t" and r in a text column, and is named "sheet" and r.
    Open({{"A", kMenuNumber}, {"T", kMenuText}}, 6);
    WholeNumbers();
    // Selection coordinates count from 1, with 0 for the header row, so row 3 is object 2, named
    // "sheet2". The last argument is 0 to start a new selection and 1 to add to the one that
    // stands.
    window->SetObjectRangeCellSelection(3, 3, 0);
    window->SetObjectRangeCellSelection(5, 5, 1);
    window->CopyAnySelectionToClipboard();
    ASSERT_EQ(Main()->GetNumberOfColumnObjects(), 3);
    EXPECT_EQ(ColumnOf(Main(), 0), (Strings{"Objectname", "sheet2", "sheet4"}));
    EXPECT_EQ(ColumnOf(Main(), 1), (Strings{"A", "2", "4"}));
    EXPECT_EQ(ColumnOf(Main(), 2), (Strings{"T", "t2", "t4"}));
    EXPECT_EQ(HeldText(Main()), "sheet2\t2\tt2\rsheet4\t4\tt4");
    // The clipboard holds CR between lines, while the text handed to other applications has LF;
    // the fields are the same.
    EXPECT_EQ(SystemText(), "sheet2\t2\tt2\nsheet4\t4\tt4");

    // Rows 3 and 5 are still selected here; adding row 0 puts the header line in front of them.
    window->SetObjectRangeCellSelection(0, 0, 1);
    window->CopyAnySelectionToClipboard();
    EXPECT_EQ(HeldText(Main()), "Objectname\tA\tT\rsheet2\t2\tt2\rsheet4\t4\tt4");
}

TEST_F(CopyTest, ColumnsPublishTheirNamesAndUndefinedValuesAsEmptyFields)
{
    Open({{"A", kMenuNumber}, {"B", kMenuNumber}}, 2);
    BXVirtualDataBase* view = window->GetVirtualDataBase();
    view->SetValue(0, 0, 1);
    view->SetValue(1, 0, 2);
    // An undefined number publishes an empty field but keeps its tab, so row 0 reads "1", a tab
    // and nothing, and the columns stay aligned.
    view->SetValue(0, 1, UNDEFINED_VALUE);
    view->SetValue(1, 1, 3);
    WholeNumbers();
    window->SetVariableRangeCellSelection(1, 2, 0);
    window->CopyAnySelectionToClipboard();
    EXPECT_EQ(HeldText(Main()), "A\tB\r1\t\r2\t3");
    EXPECT_EQ(SystemText(), "A\tB\n1\t\n2\t3");

    // The name column comes first as "ObjectName"; columns beyond the data add nothing.
    window->SetVariableRangeCellSelection(0, 1, 0);
    // The sheet has two variables, so columns 5 and 6 lie past its end and the text shows just the
    // names and A.
    window->SetVariableRangeCellSelection(5, 6, 1);
    window->CopyAnySelectionToClipboard();
    EXPECT_EQ(HeldText(Main()), "ObjectName\tA\rsheet0\t1\rsheet1\t2");
}

TEST_F(CopyTest, AreasCopyOnlyExistingCellsAndAHeaderWhenTheyStartAtTheNameRow)
{
    Open({{"A", kMenuNumber}, {"B", kMenuNumber}}, 3);
    WholeNumbers();
    struct Case {
        longRect selection;  // selection coordinates
        const char* text;
        longRect recorded;
    };
    // Rectangles are given as top, bottom, left, right. In the first case rows 2 to 3 and columns
    // 1 to 2 are objects 1 and 2 of variables 0 and 1, giving 1 and 11, then 2 and 12. The third
    // case shrinks to row 3, column 2, which is object 2 of variable 1: 10 + 2 = 12.
    const Case cases[] = {
        {{2, 3, 1, 2}, "1\t11\r2\t12", {2, 3, 1, 2}},
        {{0, 1, 1, 1}, "A\r0", {0, 1, 1, 1}},
        {{3, 9, 2, 7}, "12", {3, 3, 2, 2}},       // cut back to the data
        {{1, 1, 0, 1}, "sheet0\t0", {1, 1, 0, 1}},
    };
    // The order of the cases matters: the check after the loop expects the text of the last one to
    // be still on the clipboard.
    for (const Case& c : cases) {
        window->SetCellSelection(c.selection.top, c.selection.bottom, c.selection.left, c.selection.right);
        window->CopyAnySelectionToClipboard();
        EXPECT_EQ(HeldText(Main()), c.text);
        EXPECT_TRUE(SameRect(*Main()->GetPointerToCopyAreaRect(), c.recorded)) << c.text;
    }
    // An area wholly beyond the data copies nothing and leaves the clipboard alone.
    window->SetCellSelection(5, 6, 1, 1);
    window->CopyAnySelectionToClipboard();
    EXPECT_EQ(HeldText(Main()), "sheet0\t0");
}

TEST_F(CopyTest, CopyWithNothingSelectedLeavesTheClipboardsAlone)
{
    Open({{"A", kMenuNumber}}, 2);
    // Another application owns the system clipboard here, so the test also shows that an empty
    // copy does not take it over.
    FakeForeignClipboard({{"UTF8_STRING", "theirs"}});
    window->ClearAllSelections();
    window->CopyAnySelectionToClipboard();
    EXPECT_EQ(Main()->GetNumberOfColumnObjects(), 0);
    EXPECT_EQ(SystemText(), "theirs");
}

TEST_F(CopyTest, VectorsBecomeOneLineOrOneColumn)
{
    Open({{"A", kMenuNumber}}, 1);
    double values[] = {1.5, 2, 3};
    // The last argument chooses the shape: 0 puts the values on one line with tabs, 1 puts one
    // value on each line.
    window->CopyThisDFPVectorToClipboard(values, 3, 0);
    EXPECT_EQ(HeldText(Main()), "1.5000\t2.0000\t3.0000");
    window->CopyThisDFPVectorToClipboard(values, 3, 1);
    EXPECT_EQ(HeldText(Main()), "1.5000\r2.0000\r3.0000");
    EXPECT_EQ(SystemText(), "1.5000\n2.0000\n3.0000");
}

TEST_F(CopyTest, ClearingKeepsNamesAndCellsBeyondTheDataAndCopiesTheCellsForUndo)
{
    Open({{"A", kMenuNumber}, {"T", kMenuText}}, 3);
    WholeNumbers();
    // The selection takes in the header row and the name column and runs past the 3 rows and 2
    // variables, so one call covers names, cells and the empty space beyond.
    window->SetCellSelection(0, 9, 0, 5);
    window->ClearCellSelections();
    BXVirtualDataBase* view = window->GetVirtualDataBase();
    EXPECT_EQ(view->GetTheNumberOfObjects(), 3);
    EXPECT_EQ(view->GetTheNumberOfVariables(), 2);
    EXPECT_STREQ(view->GetPointerToVariableName(0), "A");
    EXPECT_STREQ(view->GetPointerToObjectName(2), "sheet2");
    for (long row = 0; row < 3; ++row) {
        EXPECT_EQ(Cell(row, 0), "~");
        EXPECT_EQ(Cell(row, 1), "");
    }
    // The Undo clipboard must be filled before the cells are emptied, or these columns would hold
    // undefined values and empty texts.
    EXPECT_EQ(ColumnOf(Undo(), 1), (Strings{"A", "0", "1", "2"}));
    EXPECT_EQ(ColumnOf(Undo(), 2), (Strings{"T", "t0", "t1", "t2"}));
}

TEST_F(CopyTest, ACopyThatFailsLeavesNoHalfCopy)
{
    Open({{"A", kMenuNumber}, {"T", kMenuText}}, 3);
    window->SetVariableRangeCellSelection(1, 2, 0);
    // Each pass lets a different number of allocations succeed before one fails. Both 0 and 2
    // columns are accepted, as a late limit may not be reached; a single column would be a half
    // copy.
    for (long after = 0; after < 6; ++after) {
        InternalClipboardFailAllocationAfter(after);
        window->CopyAnySelectionToClipboard();
        InternalClipboardFailAllocationAfter(-1);
        const int32_t columns = Main()->GetNumberOfColumnObjects();
        EXPECT_TRUE(columns == 0 || columns == 2) << after << ": " << columns;
        // Without this, two columns left by an earlier pass could pass for the result of the next
        // one.
        Main()->ClearStack();
    }
}

// ---- outside text ------------------------------------------------------------------------------

TEST_F(CopyTest, OutsideTextBecomesNumberAndTextColumns)
{
    Open({{"A", kMenuNumber}}, 1);
    const std::string longField(300, 'x');
    struct Case {
        std::string text;
        std::vector<Strings> columns;   // each column's name, then its cells
    };
    // One field that is not a number makes its whole column text, so "1" under "a" stays a text. A
    // missing field is an empty text in a text column and undefined in a number column; a field of
    // blanks counts as undefined too. A line end after the last row adds no row, but an empty line
    // between rows does.
    const std::vector<Case> cases = {
        {"1\t2\r3\t4", {{"Va", "1", "3"}, {"Va", "2", "4"}}},
        {"1\t2\r3\t4\r", {{"Va", "1", "3"}, {"Va", "2", "4"}}},
        {"a\tb\tc\r1", {{"Va", "a", "1"}, {"Va", "b", ""}, {"Va", "c", ""}}},
        {"x\r1\t2", {{"Va", "x", "1"}, {"Va", "~", "2"}}},
        {"1\r\n2\r\n", {{"Va", "1", "2"}}},
        {"1\n\n2", {{"Va", "1", "~", "2"}}},
        {longField + "\t1", {{"Va", longField}, {"Va", "1"}}},
        {"   \r5", {{"Va", "~", "5"}}},
        {"solo", {{"Va", "solo"}}},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        ASSERT_EQ(window->CopyExternalScrapToClipboard(text.data(), static_cast<long>(text.size())), 1) << c.text;
        ASSERT_EQ(Main()->GetNumberOfColumnObjects(), static_cast<int32_t>(c.columns.size())) << c.text;
        for (size_t j = 0; j < c.columns.size(); ++j)
            EXPECT_EQ(ColumnOf(Main(), static_cast<int32_t>(j)), c.columns[j]) << c.text << " column " << j;
    }
    char none[] = "";
    EXPECT_EQ(window->CopyExternalScrapToClipboard(none, 0), 0);
}

TEST(ExternalTextScanner, FieldsAreCutAtACharacterWithinTheTextLimitAndHugeTablesAreRefused)
{
    // The field is one byte over the limit, and a cut exactly at the limit would keep half of the
    // last character. The whole character goes, leaving the limit less one.
    std::string field(kExternalTextFieldLimit - 1, 'a');
    field += "\xC3\xA9";   // a two-byte character across the limit
    ExternalTextTable table;
    ASSERT_EQ(ScanExternalText(field.data(), static_cast<long>(field.size()), &table), 1);
    EXPECT_EQ(table.rows[0][0].size(), kExternalTextFieldLimit - 1);

    // Text is read within its length only: what lies beyond is not seen.
    const char bytes[] = "1\t2\0\t3";
    // Three bytes cover "1", the tab and "2"; reading on would find another tab and a third
    // column.
    ASSERT_EQ(ScanExternalText(bytes, 3, &table), 1);
    EXPECT_EQ(table.columnCount, 2);

    // One line of 10,000 fields over 10,000 lines would ask for 10^8 cells.
    std::string wide(9999, '\t');
    wide += std::string(9999, '\n') + "x";
    EXPECT_EQ(ScanExternalText(wide.data(), static_cast<long>(wide.size()), &table), 0);
    // The table still held rows from the scan before, so a refusal has to empty it.
    EXPECT_TRUE(table.rows.empty());
}

// ---- the editor's selection -------------------------------------------------------------------

TEST(EditorTextSelection, UTF16PositionsMapToWholeCharactersAndAreClamped)
{
    // The literal is split after the hex escapes because a following b or c would be read as
    // another hex digit.
    const char* text = "a\xC3\xA9" "b\xF0\x9F\x98\x80" "c";   // a é b 😀 c: UTF-16 units 0..6
    const size_t length = std::strlen(text);
    struct Case {
        long start, end;
        std::string selected;
    };
    // The emoji takes units 3 and 4, and bytes 4 to 7. Start 4 therefore moves back to byte 4, and
    // end 5 is byte 8, where c begins. Positions outside the text are clamped to 0 or 6, and a
    // reversed pair such as 6, 2 selects the same as 2, 6.
    const Case cases[] = {
        {1, 3, "\xC3\xA9" "b"},
        {3, 5, "\xF0\x9F\x98\x80"},
        {4, 5, "\xF0\x9F\x98\x80"}, // inside the surrogate pair: the character's start
        {4, 6, "\xF0\x9F\x98\x80" "c"},
        {-5, 1, "a"},
        {2, 400, "b\xF0\x9F\x98\x80" "c"},
        {6, 2, "b\xF0\x9F\x98\x80" "c"},
    };
    for (const Case& c : cases) {
        size_t from = 0, to = 0;
        UTF8RangeOfUTF16Selection(text, length, c.start, c.end, &from, &to);
        EXPECT_EQ(std::string(text + from, to - from), c.selected) << c.start << ".." << c.end;
    }
}

} // namespace
