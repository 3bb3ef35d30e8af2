// Pasting into the worksheet: where a paste starts, names and values by the clipboard's
// shape, conversions by the destination's type with the one alert, the one-value fill and
// its clipboard coming back, outside text, the undo copy, messages, and vectors.
#include "worksheet/clipboard/tests/ClipboardWindowTestSupport.h"

#include "platform/core/TextConversion.h"

#include <cstring>

namespace {

using namespace clipboardtest;
using Strings = std::vector<std::string>;

class PasteTest : public ClipboardWindowTest {
protected:
    // Puts outside text on the main clipboard, as a paste would make it.
    void Outside(std::string text)
    {
        ASSERT_EQ(window->CopyExternalScrapToClipboard(text.data(), static_cast<long>(text.size())), 1);
    }
    Strings Column(long variable, long rows)
    {
        Strings out;
        const char* name = window->GetVirtualDataBase()->GetPointerToVariableName(variable);
        out.emplace_back(name ? name : "<none>");
        for (long r = 0; r < rows; ++r) out.push_back(Cell(r, variable));
        return out;
    }
    Strings ObjectNames(long rows)
    {
        Strings out;
        for (long r = 0; r < rows; ++r) {
            const char* name = window->GetVirtualDataBase()->GetPointerToObjectName(r);
            out.emplace_back(name ? name : "<none>");
        }
        return out;
    }
};

TEST_F(PasteTest, AnObjectNameCellTakesNamesAndTheNextColumnsValues)
{
    Open({{"A", kMenuNumber}, {"B", kMenuNumber}}, 5);
    Outside("p\t7\rq\t8");
    window->SetCellSelection(3, 3, 0, 0);
    window->TryToPerformAPasteCommand();
    EXPECT_EQ(ObjectNames(5), (Strings{"sheet0", "sheet1", "p", "q", "sheet4"}));
    EXPECT_EQ(Column(0, 5), (Strings{"A", "0", "1", "7", "8", "4"}));
    EXPECT_EQ(Column(1, 5), (Strings{"B", "10", "11", "12", "13", "14"}));
    EXPECT_TRUE(SameRect(window->cellSelection, longRect{3, 4, 0, 1}));
}

TEST_F(PasteTest, AtTheNameRowCopiedColumnsBringTheirNamesAndAreasTheirFirstRow)
{
    Open({{"A", kMenuNumber}, {"B", kMenuNumber}, {"C", kMenuNumber}}, 3);
    WholeNumbers();
    // A copied column: its name goes into the header, its values from object 0.
    window->SetVariableRangeCellSelection(1, 1, 0);
    window->CopyAnySelectionToClipboard();
    window->SetVariableRangeCellSelection(2, 2, 0);
    window->TryToPerformAPasteCommand();
    EXPECT_EQ(Column(1, 3), (Strings{"A_1", "0", "1", "2"})) << "names stay unique";

    // A copied area without the name row: its first row names the variable.
    window->SetCellSelection(2, 3, 3, 3);
    window->CopyAnySelectionToClipboard();
    window->SetVariableRangeCellSelection(1, 1, 0);
    window->TryToPerformAPasteCommand();
    EXPECT_EQ(Column(0, 3), (Strings{"21", "22", "1", "2"}));
}

TEST_F(PasteTest, AnEmptySheetTakesNamesAndNewVariables)
{
    Open({}, 0);
    // An older record in the undo store would otherwise be taken back by the next Undo.
    Undo()->StackInsertRowPos(0, 1);
    Outside("Ob1\t1\tx\rOb2\t2\ty");
    window->ClearAllSelections();
    window->TryToPerformAPasteCommand();
    BXVirtualDataBase* view = window->GetVirtualDataBase();
    ASSERT_EQ(view->GetTheNumberOfVariables(), 2);
    EXPECT_EQ(ObjectNames(2), (Strings{"Ob1", "Ob2"}));
    EXPECT_EQ(Column(0, 2), (Strings{"Va", "1", "2"}));
    EXPECT_EQ(Cell(0, 1), "x");
    EXPECT_EQ(Cell(1, 1), "y");
    EXPECT_EQ(view->GetVariableMenuIntegerTypeNumFromVariableList(1), kMenuText);
    EXPECT_FALSE(Undo()->IsThereAnUndoObject()) << "nothing existed to copy, so nothing to undo";
}

// Outside text has no names of its own: a variable it makes is named as a value typed into
// that column names it, and a variable that exists keeps its name.
TEST_F(PasteTest, OutsideTextNamesTheVariablesItMakesAsTypedValuesDo)
{
    struct Case {
        int existing;          // number columns of the sheet before the paste
        longRect selection;    // where the paste starts
        Strings names;         // the variables' names after it
    };
    const Case cases[] = {
        {0, {1, 1, 1, 1}, {"Var1", "Var2"}},
        {1, {1, 1, 2, 2}, {"A", "Var2", "Var3"}},
        {2, {2, 2, 2, 2}, {"A", "B", "Var3"}},
    };
    for (const Case& c : cases) {
        std::vector<viewtest::Column> columns = {{"A", kMenuNumber}, {"B", kMenuNumber}};
        columns.resize(static_cast<size_t>(c.existing));
        Open(columns, c.existing ? 3 : 0);
        FakeForeignClipboard({{"UTF8_STRING", "1\t2\n3\t4\n"}});
        window->SetCellSelection(c.selection.top, c.selection.bottom, c.selection.left, c.selection.right);
        window->TryToPerformAPasteCommand();
        BXVirtualDataBase* view = window->GetVirtualDataBase();
        Strings names;
        for (long v = 0; v < view->GetTheNumberOfVariables(); ++v) {
            const char* name = view->GetPointerToVariableName(v);
            names.emplace_back(name ? name : "<none>");
        }
        EXPECT_EQ(names, c.names) << c.existing << " columns, pasted at column " << c.selection.left;
        delete window;
        window = nullptr;
    }
}

TEST_F(PasteTest, OneValueFillsEverySelectedCellUnlessTheSelectionTouchesTheNames)
{
    Open({{"A", kMenuNumber}, {"B", kMenuNumber}, {"C", kMenuNumber}, {"D", kMenuNumber}}, 6);
    struct Case {
        longRect selection;
        int filled;
    };
    const Case cases[] = {
        {{2, 5, 2, 4}, 12},
        {{2, 2, 2, 2}, 1},
        {{0, 5, 2, 4}, 1},    // with the header row: pasted once at the entry point
        {{2, 5, 0, 4}, 0},    // with the name column: once, as the name of object 1
    };
    for (const Case& c : cases) {
        Outside("99");
        InternalClipboard* before = Main();
        window->SetCellSelection(c.selection.top, c.selection.bottom, c.selection.left, c.selection.right);
        window->TryToPerformAPasteCommand();
        int count = 0;
        for (long r = 0; r < 6; ++r)
            for (long v = 0; v < 4; ++v) {
                if (Cell(r, v) == "99") ++count;
                window->GetVirtualDataBase()->SetValue(r, v, 10.0 * v + r);
            }
        EXPECT_EQ(count, c.filled) << c.selection.top << "," << c.selection.left;
        EXPECT_EQ(Main(), before) << "the user's clipboard is the main one again";
        EXPECT_EQ(app->GetKeptAsideClipboard(), nullptr);
    }
}

TEST_F(PasteTest, AFillThatFailsHalfWayGivesTheClipboardBack)
{
    Open({{"A", kMenuNumber}, {"B", kMenuNumber}}, 4);
    for (long after = 0; after < 4; ++after) {
        Outside("5");
        InternalClipboard* before = Main();
        window->SetCellSelection(1, 3, 1, 2);
        InternalClipboardFailAllocationAfter(after);
        window->TryToPerformAPasteCommand();
        InternalClipboardFailAllocationAfter(-1);
        EXPECT_EQ(Main(), before) << after;
        EXPECT_EQ(app->GetKeptAsideClipboard(), nullptr) << after;
    }
}

TEST_F(PasteTest, TextsAreConvertedByTheColumnTypeWithOneAlertForWhatCannotBe)
{
    Open({{"N", kMenuNumber}, {"T", kMenuText}, {"D", kMenuDate}}, 5);
    ScriptStandardAlert(1);
    Outside("abc\tabc\tnot a date\r   \t5\t\r" + std::string(64, ' ') + "\tz\t\rxyz\t\t\r12.5\t\t");
    window->SetCellSelection(1, 1, 1, 1);
    window->TryToPerformAPasteCommand();
    EXPECT_EQ(PendingScriptedAnswers(), 0u) << "exactly one alert";
    int alerts = 0;
    for (const ModalTranscriptEntry& e : ModalTranscript())
        if (e.title == "Attempt to paste text into a Number column failed !") ++alerts;
    EXPECT_EQ(alerts, 1);
    EXPECT_EQ(Column(0, 5), (Strings{"N", "0", "~", "2", "3", "12"}));
    EXPECT_EQ(Column(1, 3), (Strings{"T", "abc", "5", "z"}));
    EXPECT_EQ(window->GetVirtualDataBase()->GetValue(0, 2), 20.0) << "an unreadable date leaves the cell";
}

TEST_F(PasteTest, ExtendedDateColumnsReadTextsInTheirOwnFormat)
{
    Open({{"When", kMenuDate}}, 3);
    BXVirtualDataBase* view = window->GetVirtualDataBase();
    char format[] = "yyyy-mm-dd hh:nn";
    view->GetVariableDescriptionForTableWindow(0L)->SetDateIsNewDateTimeFormat(1, 255, format);
    const double before = view->GetValue(1L, 0L);
    ScriptStandardAlert(1);
    Outside("2020-03-04 05:06\rnot a date\r   ");
    window->SetCellSelection(1, 1, 1, 1);
    window->TryToPerformAPasteCommand();
    EXPECT_EQ(PendingScriptedAnswers(), 0u) << "the unreadable text is reported";
    double value = view->GetValue(0L, 0L);
    app->SetNewTranslationParameters(255, format);
    char* shown = app->CreateTranslation(&value);
    EXPECT_STREQ(shown, "2020-03-04 05:06");
    delete[] shown;
    EXPECT_EQ(view->GetValue(1L, 0L), before);
    EXPECT_EQ(view->GetValue(2L, 0L), UNDEFINED_VALUE);
}

TEST_F(PasteTest, UndefinedNumbersNeverOverwriteAndTheAreaGoesToTheUndoStore)
{
    Open({{"A", kMenuNumber}, {"B", kMenuNumber}}, 3);
    WholeNumbers();
    Outside("\t7\r8\t");
    window->SetCellSelection(2, 2, 1, 1);
    window->TryToPerformAPasteCommand();
    EXPECT_EQ(Column(0, 3), (Strings{"A", "0", "1", "8"}));
    EXPECT_EQ(Column(1, 3), (Strings{"B", "10", "7", "12"}));
    EXPECT_EQ(ColumnOf(Undo(), 0), (Strings{"A", "1", "2"}));
    EXPECT_EQ(ColumnOf(Undo(), 1), (Strings{"B", "11", "12"}));
    UndoObjectType kind = 0;
    EXPECT_TRUE(Undo()->IsThereAnUndoObject(&kind));
    EXPECT_EQ(kind, kUndoPastedArea);
}

// The type change of a new column is handed to the window's own type change.
class TypeRecordingWindow : public RecordingTableWindow {
public:
    using RecordingTableWindow::RecordingTableWindow;
    std::vector<std::pair<long, int>> typeChanges;
    int ChangeTheMainVariableTypeCopy(long variable, BXMainVariableType type, int, int, char*) override
    {
        typeChanges.emplace_back(variable, static_cast<int>(type));
        return 1;
    }
};

TEST_F(PasteTest, ANumericDateColumnPastedPastTheLastVariableMakesDateColumns)
{
    auto* view = new BXVirtualDataBase();
    view->InsertDataSheet(viewtest::MakeSheet("sheet", {{"A", kMenuNumber}, {"When", kMenuDate}}, 2), 1);
    char name[] = "sheet";
    int ok = -1000;
    auto* recording = new TypeRecordingWindow(name, view, &ok);
    window = recording;
    ASSERT_EQ(ok, 1);
    view->SetValue(0, 1, 3.0e9);
    view->SetValue(1, 1, 3.1e9);
    window->SetVariableRangeCellSelection(2, 2, 0);
    window->CopyAnySelectionToClipboard();
    window->SetCellSelection(0, 0, 4, 4);
    window->TryToPerformAPasteCommand();
    ASSERT_EQ(view->GetTheNumberOfVariables(), 4);
    EXPECT_STREQ(view->GetPointerToVariableName(3), "When_1");
    EXPECT_EQ(view->GetValue(1, 3), 3.1e9);
    EXPECT_EQ(recording->typeChanges, (std::vector<std::pair<long, int>>{{3, 9}}));
}

TEST_F(PasteTest, APasteTellsTheUsersVariablesChanged)
{
    Open({{"A", kMenuNumber}}, 2);
    ListenToTheSheet();
    Outside("4");
    window->SetCellSelection(1, 1, 1, 1);
    window->TryToPerformAPasteCommand();
    ASSERT_FALSE(user.messages.empty());
    EXPECT_EQ(user.messages.front(), 10);
    EXPECT_EQ(Cell(0, 0), "4");
}

TEST_F(PasteTest, OtherApplicationsTextIsPastedAndForgottenAfterwards)
{
    Open({{"A", kMenuNumber}, {"B", kMenuNumber}}, 3);
    FakeForeignClipboard({{"UTF8_STRING", "5\t6\n7\t8\n"}});
    window->SetCellSelection(2, 2, 1, 1);
    window->TryToPerformAPasteCommand();
    EXPECT_EQ(Column(0, 3), (Strings{"A", "0", "5", "7"}));
    EXPECT_EQ(Column(1, 3), (Strings{"B", "10", "6", "8"}));
    EXPECT_EQ(Main()->GetNumberOfColumnObjects(), 0) << "the next paste reads the system clipboard again";
}

// Another program may take the clipboard while this one stays in front: the paste takes its
// text, not the cells copied here before (which were pasted until the program was left and
// came back to).
TEST_F(PasteTest, OtherApplicationsTextTakenWhileWeStayInFrontIsPasted)
{
    Open({{"A", kMenuNumber}, {"B", kMenuNumber}}, 3);
    window->SetCellSelection(1, 1, 1, 2);   // the first row's A and B
    window->DoCopyCommand();
    ASSERT_GT(Main()->GetNumberOfColumnObjects(), 0);
    FakeForeignClipboard({{"UTF8_STRING", "5\t6\n"}});
    window->SetCellSelection(3, 3, 1, 1);
    window->TryToPerformAPasteCommand();
    EXPECT_EQ(Cell(2, 0), "5");
    EXPECT_EQ(Cell(2, 1), "6");

    // Our own copy stays ours while nobody else takes the clipboard.
    window->SetCellSelection(1, 1, 1, 2);
    window->DoCopyCommand();
    window->SetCellSelection(2, 2, 1, 1);
    window->TryToPerformAPasteCommand();
    EXPECT_EQ(Cell(1, 0), Cell(0, 0));
    EXPECT_EQ(Cell(1, 1), Cell(0, 1));
}

TEST_F(PasteTest, OtherApplicationsTableGoesIntoAnEmptySheetAsColumns)
{
    Open({}, 0);
    FakeForeignClipboard({{"UTF8_STRING", "x\ty\n1\t2"}});
    // Asked how to take the first row and the first column: the defaults both times.
    ScriptStandardAlert(1);
    ScriptStandardAlert(1);
    window->ClearAllSelections();
    window->TryToPerformAPasteCommand();
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    BXVirtualDataBase* view = window->GetVirtualDataBase();
    ASSERT_EQ(view->GetTheNumberOfVariables(), 2);
    EXPECT_EQ(ObjectNames(2), (Strings{"Ob1", "Ob2"}));
    EXPECT_EQ(Cell(0, 0), "x");
    EXPECT_EQ(Cell(1, 0), "1");
    EXPECT_EQ(Cell(0, 1), "y");
    EXPECT_EQ(Cell(1, 1), "2");
}

TEST_F(PasteTest, TabDelimitedTextSentToTheWindowIsPastedAtTheSelection)
{
    Open({{"A", kMenuNumber}}, 3);
    window->SetInsertionpoint(2, 1);
    char text[] = "41\n42";
    window->PlaceTabdelimitedDataAtCurrentOrigo(text, static_cast<long>(std::strlen(text)));
    EXPECT_EQ(Column(0, 3), (Strings{"A", "0", "41", "42"}));
}

TEST_F(PasteTest, TheClipboardAsAVector)
{
    Open({{"A", kMenuNumber}}, 1);
    struct Case {
        const char* text;
        long count;
        int isColumn;
        double last;
    };
    const Case cases[] = {{"1\t2\t3", 3, 0, 3}, {"1\r2\r3", 3, 1, 3}, {"1\t2\t3\r4\t5\t6", -1, 1, 0}, {"x\r2", 2, 1, 2}};
    for (const Case& c : cases) {
        Outside(c.text);
        long count = 0;
        int isColumn = -1;
        double* values = window->CreateDFPVectorFromClipboard(&count, &isColumn);
        if (c.count < 0) {
            EXPECT_EQ(values, nullptr) << c.text;
            continue;
        }
        ASSERT_NE(values, nullptr) << c.text;
        EXPECT_EQ(count, c.count) << c.text;
        EXPECT_EQ(isColumn, c.isColumn) << c.text;
        EXPECT_EQ(values[count - 1], c.last) << c.text;
        delete[] values;
    }
}

// A paste into the open editor replaces its selection (UTF-16 positions), selects the whole
// text, keeps the text before the paste for Undo, and never grows past the editor's limit
// or leaves half a character at the end.
TEST_F(PasteTest, IntoTheOpenEditorThePasteReplacesItsSelection)
{
    Open({{"A", kMenuNumber}, {"T", kMenuText}}, 3);
    window->Draw();
    const std::string xs(2044, 'x');
    struct Case {
        const char* name;
        std::string before;
        short start, end;
        std::string pasted;
        std::string after;
    };
    const Case cases[] = {
        {"the selection is replaced", "a12b", 1, 3, "xyz", "axyzb"},
        {"positions count UTF-16 units", "\u00e912\u00fc", 1, 3, "\u20ac", "\u00e9\u20ac\u00fc"},
        {"positions past the end are clamped", "ab", 1, 40, "z", "az"},
        {"cut at the limit, before a split character", "ab", 1, 1, xs + "\u20ac", "a" + xs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(window->OpenTheEditOf(1, 1, c.before.c_str()));
        window->SetEditTextSelectionForCorP(c.start, c.end);
        std::string pasted = c.pasted;
        window->PasteBufferIntoEditControl(pasted.data());

        char text[2100] = {};
        window->GetEditTextCharTextFromCOrP(text, 2060);
        EXPECT_EQ(std::string(text), c.after);
        std::u16string units;
        UTF8ToUTF16(c.after, &units);
        short start = -1, end = -1;
        window->GetEditTextSelectionFromCOrP(&start, &end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, static_cast<short>(units.size())) << "all of it selected";
        EXPECT_STREQ(Undo()->GetPointerToSingleEditControlText(), c.before.c_str());
        window->DisposeEditControlOrPseudo();
    }
    EXPECT_STREQ(window->GetVirtualDataBase()->GetPointerToTextValue(1, 1), "t1") << "the cell waits for Return";
}

// A text copied from a text field (an edit text on the clipboard) reaches the cell it is
// pasted into at any length the field holds, also past what the in-cell editor would take:
// 85 Japanese characters (255 bytes) from a page's text line once pasted nothing at all.
TEST_F(PasteTest, AnEditTextOfAnyLengthIsPastedIntoTheCell)
{
    std::string japanese;
    for (int i = 0; i < 85; ++i) japanese += "\u65e5";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"short", "abc"},
        {"at the editor's limit", std::string(254, 'e')},
        {"one byte past it", std::string(255, 'f')},
        {"85 characters of three bytes", japanese},
    };
    Open({{"A", kMenuNumber}, {"T", kMenuText}}, 6);
    int32_t row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Main()->PutEditControlTextStringToClipboard(c.text.c_str()), 1);
        window->SetCellSelection(row + 1, row + 1, 2, 2);
        window->TryToPerformAPasteCommand();
        EXPECT_EQ(Cell(row, 1), c.text);
        ++row;
    }
    EXPECT_EQ(Cell(row, 1), "t" + std::to_string(row)) << "only the selected cells change";
}

} // namespace
