// The formula editor of a column, opened from the column's type pop-up, and the dialog that
// gives one formula to the selected columns: plain and conditional calculations, failures
// that name a row, Undo and Revert, moves between variables, columns inserted while open,
// OK and Cancel (every visited column's type, formula and first values back), and the
// assignment's compile check.
#include "app/application/ApplicationCommands.h"
#include "worksheet/input/tests/TableWindowTestSupport.h"

#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/controls/Controls.h"
#include "platform/files/Files.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "worksheet/dialogs/Assign_Formula_To_Selected_Columns.h"
#include "worksheet/dialogs/FormulaVarTypeManager.h"
#include "tests/support/SourceFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The using-declarations open the window's dialog pointers, pop-ups and undo record to the tests,
// which check them directly.
class FormulaWindow : public tablewindowtest::RecordingTableWindow {
public:
    using RecordingTableWindow::RecordingTableWindow;
    using BXTableWindow::assignFormulaDialog;
    using BXTableWindow::formulaEditorColumn;
    using BXTableWindow::formulaEditorDialog;
    using BXTableWindow::formulaUndoRecord;
    using BXTableWindow::insertColumnsDialog;
    using BXTableWindow::variablePopups;
    bool Changed() { return AreThereAnyUnsavedChanges() != 0; }
};

// Number columns made here start with 10 times the column index plus the row, so the third column
// holds 20, 21, 22. The expected values below are worked out from that.
class FormulaEditorTest : public tablewindowtest::TableWindowTest {
protected:
    // A test may end with the editor still open. It is dismissed with Cancel and the pending close
    // is carried out before the base fixture takes the window down.
    void TearDown() override
    {
        if (sheet && sheet->formulaEditorDialog) {
            sheet->MovableModalDialogWasHit(2);
            RunTheCloseDown();
        }
        TableWindowTest::TearDown();
    }
    FormulaWindow* OpenSheet(std::vector<viewtest::Column> columns, int rows)
    {
        sheet = tablewindowtest::MakeWindowOverASheet<FormulaWindow>(std::move(columns), rows);
        // The base fixture's pointer and the typed one must name the same window, since the shared
        // helpers use the first.
        window = sheet;
        sheet->SizeThePort(900, 400);
        ListenToTheSheet();
        return sheet;
    }
    BXVirtualDataBase* View() { return sheet->GetVirtualDataBase(); }
    // Chooses Formula in the column's type pop-up, as the user does.
    FormulaVarTypeManager* OpenEditorOn(long column)
    {
        // The pop-ups have to exist before one is picked by index in the next step.
        EXPECT_EQ(sheet->EnshureCorrectNumberOfControls(static_cast<int>(View()->GetTheNumberOfVariables()), 0), 1);
        ControlRef popup = sheet->variablePopups[column];
        Rect r;
        GetControlBounds(popup, &r);
        // The answer is laid down before the menu is opened, because the handler asks for the
        // choice during its own call. The point then used lies 5 pixels inside the pop-up.
        ScriptPopUpMenu(2001, 8);
        sheet->HandleVariablePopupMenus(popup, Point{static_cast<int16_t>(r.top + 5), static_cast<int16_t>(r.left + 5)});
        return static_cast<FormulaVarTypeManager*>(sheet->formulaEditorDialog);
    }
    void Type(FormulaVarTypeManager* editor, const char* formula)
    {
        // Item 5 is the formula field. Its text is replaced as a whole, with no key events.
        UDialogUtils::SetItemTextWithCString(editor->GetfDialogPtr(), 5, formula);
    }
    std::vector<double> Column(long variable) { return viewtest::ColumnNumbers(View(), variable); }
    // Returns positions in the type menu, to be compared with the kMenu constants.
    int TypeOf(long variable) { return View()->GetVariableMenuIntegerTypeNumFromVariableList(variable); }
    std::string FormulaOf(long variable)
    {
        // A missing formula and an empty one both read as "".
        const char* f = View()->GetVariableDescriptionForTableWindow(variable)->GetPointerToFormula();
        return f ? f : "";
    }
    FormulaWindow* sheet = nullptr;
};

// Follows one column through Calculate, Undo, Redo, Revert and OK. The expected numbers show which
// store of values each step uses.
TEST_F(FormulaEditorTest, PlainCalculationFillsTheColumnAndUndoGoesBackAndForth)
{
    OpenSheet({{"a", kMenuNumber}, {"b", kMenuNumber}, {"Depth (m)", kMenuNumber}}, 3);
    FormulaVarTypeManager* editor = OpenEditorOn(1);
    ASSERT_NE(editor, nullptr);
    EXPECT_STREQ(GetWindowTitleUTF8(editor->GetWindowPtr()), "Formula Entry for Variable: b");
    EXPECT_EQ(editor->FormulaText(), "b") << "no formula yet: the name";
    // The name has one character, so an end of 1 means that the whole text is selected.
    EXPECT_EQ(editor->SavedSelectionEnd(), 1);
    EXPECT_EQ(TypeOf(1), kMenuFormula);

    // Opening the editor may have sent messages already; clearing them ties the one looked for
    // below to Calculate.
    user.messages.clear();
    Type(editor, "a * 2 + [Depth (m)]");
    editor->HandleItemHit(3);
    EXPECT_EQ(editor->GetMessageText(), "OK");
    // Row by row: 0*2+20 = 20, 1*2+21 = 23 and 2*2+22 = 26. The name with a blank in its brackets
    // has to survive the removal of blanks.
    EXPECT_EQ(Column(1), (std::vector<double>{20, 23, 26}));
    EXPECT_NE(std::find(user.messages.begin(), user.messages.end(), kDataValuesOrPropertiesChanged), user.messages.end());

    editor->DoUndoCommand();
    EXPECT_EQ(Column(1), (std::vector<double>{10, 11, 12}));
    editor->DoUndoCommand();
    EXPECT_EQ(Column(1), (std::vector<double>{20, 23, 26})) << "a second Undo redoes";
    editor->HandleItemHit(4);
    EXPECT_EQ(Column(1), (std::vector<double>{10, 11, 12})) << "Revert: the values of the visit's start";

    // OK keeps the formula and hands the calculations to the worksheet's undo.
    Type(editor, "a * 2 + [Depth (m)]");
    // Calculated again because Revert has just taken the results out of the column.
    editor->HandleItemHit(3);
    editor->HandleItemHit(1);
    // The hit on OK only starts the closing. The window's pointer to the editor is tested after
    // the close down has run.
    RunTheCloseDown();
    EXPECT_EQ(sheet->formulaEditorDialog, nullptr);
    // The stored formula keeps its blanks, although the calculation worked on a text without them.
    EXPECT_EQ(FormulaOf(1), "a * 2 + [Depth (m)]");
    EXPECT_EQ(TypeOf(1), kMenuFormula);
    EXPECT_TRUE(sheet->Changed());
}

// Covers three comparisons, a lower and an upper case "if", blanks between the parts, and a row
// whose condition cannot be decided.
TEST_F(FormulaEditorTest, ConditionalFormulasCombineTheirPartsRowByRow)
{
    OpenSheet({{"a", kMenuNumber}, {"b", kMenuNumber}}, 4);
    // Leaves the last row of column a undefined, so that each formula has one row that must give
    // an undefined result.
    View()->SetValue(3, 0L, UNDEFINED_VALUE);
    FormulaVarTypeManager* editor = OpenEditorOn(1);
    ASSERT_NE(editor, nullptr);
    struct Case {
        const char* formula;
        std::vector<double> values;
        const char* message;   // null: "OK"
    };
    // The expected lists contain this value and are compared with ==, as the other numbers are.
    const double u = UNDEFINED_VALUE;
    // First case: 0 and 1 are not above 1, so 10-100 = -90 and 11-100 = -89; 2 is, so 12+100 =
    // 112. Second: only a = 1 takes the other branch and gives 2. Third: a is below b in every
    // defined row, so a itself comes out.
    const Case cases[] = {
        // Each part sees the column's values from before the calculation.
        {"if(a)>(1):(b+100):(b-100)", {-90, -89, 112, u}, nullptr},
        {"IF (a) != (1) : (1) : (2)", {1, 2, 1, u}, nullptr},
        {"if(a)<=(b):(a):(b)", {0, 1, 2, u}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        // Needed because the formulas read b, which still holds the results of the case before.
        editor->HandleItemHit(4);   // back to 10, 11, 12, 13
        Type(editor, c.formula);
        editor->HandleItemHit(3);
        EXPECT_EQ(editor->GetMessageText(), c.message ? c.message : "OK");
        EXPECT_EQ(Column(1), c.values);
    }
    // The keypad's template as inserted: "?" is no comparison, so it is compiled plain and fails.
    editor->HandleItemHit(4);
    Type(editor, "if () ? () : () : ()");
    editor->HandleItemHit(3);
    EXPECT_NE(editor->GetMessageText(), "OK");
    // The text comes from the compiler, so the test asks only that there is one.
    EXPECT_FALSE(editor->GetMessageText().empty());
    EXPECT_EQ(Column(1), (std::vector<double>{10, 11, 12, 13}));
}

// Runs a good calculation, one that fails at a row and one that does not compile, and checks after
// each what the column, the mark and Undo hold.
TEST_F(FormulaEditorTest, AFailingRowIsNamedMarkedAndScrolledToWhileUndoKeepsTheLastGoodCalculation)
{
    OpenSheet({{"a", kMenuNumber}, {"b", kMenuNumber}}, 5);
    FormulaVarTypeManager* editor = OpenEditorOn(1);
    ASSERT_NE(editor, nullptr);
    Type(editor, "a + 100");
    editor->HandleItemHit(3);
    ASSERT_EQ(Column(1), (std::vector<double>{100, 101, 102, 103, 104}));

    // With a = 0, 1, 2 the roots are of 1, 0 and -1, so the third row is the first that fails.
    Type(editor, "sqrt(1 - a)");
    editor->HandleItemHit(3);
    const std::string& said = editor->GetMessageText();
    EXPECT_NE(said.find("  Result target: Object 3"), std::string::npos) << said;
    // The failing row is kept as an index from 0, while the message calls the same row Object 3.
    EXPECT_EQ(editor->GetFailingRow(), 2);
    EXPECT_TRUE(sheet->IsCellMaxAlertCell(2, 3)) << "column and row counted from 1";
    EXPECT_EQ(Column(1), (std::vector<double>{100, 101, 102, 103, 104})) << "the values before the failure";
    SaveWindowsAsSeenToPNG({sheet->GetWindowPtr(), editor->GetWindowPtr()},
                           ReviewPicturePath("formula-editor-failing-row.png").c_str());
    EXPECT_TRUE(editor->WasCalculated()) << "a failure never clears the calculated flag";

    // Undo still goes back past the good calculation.
    editor->DoUndoCommand();
    EXPECT_EQ(Column(1), (std::vector<double>{10, 11, 12, 13, 14}));

    // The next hit clears the mark; a formula that does not compile changes nothing.
    Type(editor, "a +* 2");
    // A compile error names no row, so no new mark is set and the hit removes the old one.
    editor->HandleItemHit(3);
    EXPECT_FALSE(sheet->IsCellMaxAlertCell(2, 3));
    EXPECT_EQ(Column(1), (std::vector<double>{10, 11, 12, 13, 14}));
}

// The columns are number, text, number, text, which gives an end of the list, a column to skip and
// a direction with nothing usable.
TEST_F(FormulaEditorTest, MovesStopAtTheEndsAndSkipTextColumns)
{
    OpenSheet({{"a", kMenuNumber}, {"t", kMenuText}, {"c", kMenuNumber}, {"u", kMenuText}}, 2);
    FormulaVarTypeManager* editor = OpenEditorOn(0);
    ASSERT_NE(editor, nullptr);
    editor->HandleItemHit(60);
    EXPECT_EQ(editor->GetMessageText(), "Already at the beginning of the variable list");
    // From index 0 the search passes the text column at 1 and stops at 2.
    editor->HandleItemHit(59);
    EXPECT_EQ(editor->GetCurrentVariable(), 2) << "the text column is skipped";
    EXPECT_EQ(TypeOf(0), kMenuNumber) << "not calculated: the former type back";
    EXPECT_EQ(TypeOf(2), kMenuFormula);
    // The former type is the one from before the move made the column a formula column.
    EXPECT_EQ(editor->GetFormerType(), kMenuNumber);
    EXPECT_STREQ(GetWindowTitleUTF8(editor->GetWindowPtr()), "Formula Entry for Variable: c");
    // A column does follow at index 3, but it holds text. The message therefore differs from the
    // one for the end of the list.
    editor->HandleItemHit(59);
    EXPECT_EQ(editor->GetMessageText(), "No appropriate variable available in this direction");
    EXPECT_EQ(editor->GetCurrentVariable(), 2);
}

// Column a is visited twice with a calculation each time, so a restore from the latest visit would
// give 100 in place of 0, 1, 2.
TEST_F(FormulaEditorTest, CancelGivesEveryVisitedColumnItsFirstTypeFormulaAndValues)
{
    OpenSheet({{"a", kMenuNumber}, {"b", kMenuNumber}, {"c", kMenuNumber}}, 3);
    FormulaVarTypeManager* editor = OpenEditorOn(0);
    ASSERT_NE(editor, nullptr);
    // A constant formula fills every row with the same number, which makes it easy to see which
    // calculation a value came from.
    Type(editor, "100");
    editor->HandleItemHit(3);
    editor->HandleItemHit(59);   // to b; a keeps the formula type and text
    EXPECT_EQ(TypeOf(0), kMenuFormula);
    EXPECT_EQ(FormulaOf(0), "100");
    Type(editor, "200");
    editor->HandleItemHit(3);
    editor->HandleItemHit(60);   // back to a, which is current a second time
    EXPECT_EQ(editor->GetCurrentVariable(), 0);
    // On this second visit Revert would lead to 100 in each row, while the record for Cancel still
    // dates from the first visit.
    Type(editor, "300");
    editor->HandleItemHit(3);
    EXPECT_EQ(Column(0), (std::vector<double>{300, 300, 300}));

    editor->HandleItemHit(2);
    RunTheCloseDown();
    EXPECT_EQ(sheet->formulaEditorDialog, nullptr);
    // Both calculated columns are checked, not just the one that was current when Cancel was hit.
    for (long v : {0L, 1L}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(TypeOf(v), kMenuNumber);
        EXPECT_EQ(FormulaOf(v), "");
    }
    EXPECT_EQ(Column(0), (std::vector<double>{0, 1, 2})) << "the first visit's values, not the second's";
    EXPECT_EQ(Column(1), (std::vector<double>{10, 11, 12}));
    EXPECT_EQ(sheet->formulaUndoRecord, nullptr) << "Cancel hands nothing to the undo";
}

// The first half closes with OK without calculating. The second presses Calculate, moves away and
// back, and takes the list as the worksheet would.
TEST_F(FormulaEditorTest, OkHandsOneEntryPerVisitedColumnToTheUndoOnlyAfterCalculate)
{
    OpenSheet({{"a", kMenuNumber}, {"b", kMenuNumber}}, 2);
    FormulaVarTypeManager* editor = OpenEditorOn(0);
    ASSERT_NE(editor, nullptr);
    Type(editor, "a + 1");
    editor->HandleItemHit(1);
    RunTheCloseDown();
    EXPECT_EQ(FormulaOf(0), "a + 1");
    EXPECT_EQ(Column(0), (std::vector<double>{0, 1})) << "OK without Calculate computes nothing";

    editor = OpenEditorOn(1);
    ASSERT_NE(editor, nullptr);
    Type(editor, "a +* 1");
    editor->HandleItemHit(3);   // does not compile, but pressed: the list is handed over
    EXPECT_TRUE(editor->WillHandOver());
    // Goes to a and returns to b. The new visit to a adds an entry, the return to b finds its name
    // already recorded.
    editor->HandleItemHit(60);
    editor->HandleItemHit(59);
    SearchableBxNamedObjectList* list = editor->GetTheTotalCancelListFromFormulaEditorGiveUpOwnership();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Howmany(), 2) << "b visited twice, one entry";
    // Ownership has passed to the test, so it frees each array and then the list. The editor no
    // longer has a list, and its closing in TearDown does not touch these arrays.
    for (int32_t i = 0; i < list->Howmany(); ++i) delete[] static_cast<double*>(list->GetPointerToDataAbsolutePos(i));
    delete list;
}

// Checks that the editor follows a new column and still settles the one it was editing, whose
// index has moved by one.
TEST_F(FormulaEditorTest, AnInsertedColumnBecomesCurrentAndTheOneLeftIsTreatedAsInAMove)
{
    OpenSheet({{"a", kMenuNumber}, {"b", kMenuNumber}}, 2);
    FormulaVarTypeManager* editor = OpenEditorOn(1);
    ASSERT_NE(editor, nullptr);
    // Notes the count of 2 columns and that an insertion was asked for; both are needed when the
    // message comes further down.
    editor->DoWorkSheetInsertColumn();
    ASSERT_NE(sheet->insertColumnsDialog, nullptr);
    EXPECT_NE(sheet->insertColumnsDialog->GetWindowModality(), kWindowModalitySheet) << "the editor holds the sheet place";
    // The worksheet's own dialog is dismissed, and the test makes the column itself in its place.
    sheet->MovableModalDialogWasHit(2);
    RunTheCloseDown();
    // The worksheet inserts at its focus column and tells the editor.
    char name[] = "new";
    ASSERT_TRUE(View()->InsertNewColumns(1, name, 1, kMenuNumber));
    // The count is now 3 against the noted 2. The target is index 1, and b, still the column to be
    // left, is found at index 2.
    editor->MessageFromWorkSheetToFormulaDialogThatNewVarHasBeenInserted();
    EXPECT_EQ(editor->GetCurrentVariable(), 1);
    EXPECT_STREQ(View()->GetPointerToVariableName(1), "new");
    EXPECT_EQ(TypeOf(1), kMenuFormula);
    EXPECT_EQ(TypeOf(2), kMenuNumber) << "b was not calculated: its former type back";
}

// Uses a name that needs brackets, so that the starting text, the keypad and the stored formula
// all have to deal with them.
TEST_F(FormulaEditorTest, ReturnIsOkAndTheKeypadEditsAtTheSavedSelection)
{
    OpenSheet({{"Depth (m)", kMenuNumber}, {"b", kMenuNumber}}, 2);
    FormulaVarTypeManager* editor = OpenEditorOn(0);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->FormulaText(), "[Depth (m)]");
    SetKeyboardFocus(editor->GetWindowPtr(), editor->GetFormulaField(), kControlFocusNextPart);
    // Selects all 11 characters of "[Depth (m)]", which the key then wraps instead of replacing.
    SetEditTextSelection(editor->GetFormulaField(), 0, 11);
    editor->HandleItemHit(24);
    EXPECT_EQ(editor->FormulaText(), "sin([Depth (m)])");
    // Four characters for "sin(", 11 for the name and one for the closing bracket make 16, so the
    // caret stands at the end of the text.
    EXPECT_EQ(editor->SavedSelectionStart(), 16);
    EventRecord key{};
    key.what = keyDown;
    // The character code of Return, with no other bits set in the message.
    key.message = 13;
    editor->HandleKeyDown(key);
    RunTheCloseDown();
    EXPECT_EQ(sheet->formulaEditorDialog, nullptr);
    EXPECT_EQ(FormulaOf(0), "sin([Depth (m)])");
}

TEST_F(FormulaEditorTest, FormulaChosenInThePopupsOwnMenuOpensTheEditor)
{
    // The toolkit shows the pop-up's menu itself and reports the choice as a hit on the
    // control, which the window carries out as it does a tracked choice.
    OpenSheet({{"a", kMenuNumber}, {"b", kMenuNumber}}, 2);
    ASSERT_EQ(sheet->EnshureCorrectNumberOfControls(2, 0), 1);
    PlatformClickControl(sheet->variablePopups[1], 8);
    auto* editor = static_cast<FormulaVarTypeManager*>(sheet->formulaEditorDialog);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetCurrentVariable(), 1);
    // Shows that the type from before the choice was passed on, although the column is already a
    // formula column.
    EXPECT_EQ(editor->GetFormerType(), kMenuNumber);
    EXPECT_EQ(TypeOf(1), kMenuFormula);
}

// With no rows the value copies are empty and no cell is written, yet the formula is still
// compiled and the run counts as a success.
TEST_F(FormulaEditorTest, AWorksheetWithoutRowsCalculatesToOk)
{
    OpenSheet({{"a", kMenuNumber}, {"b", kMenuNumber}}, 0);
    FormulaVarTypeManager* editor = OpenEditorOn(1);
    ASSERT_NE(editor, nullptr);
    Type(editor, "a * 2");
    editor->HandleItemHit(3);
    EXPECT_EQ(editor->GetMessageText(), "OK");
    EXPECT_EQ(View()->GetTheNumberOfObjects(), 0);
}

// The constructor is called directly, as the editor is expected to refuse such a view.
TEST_F(FormulaEditorTest, AViewOfTwoWorksheetsBuildsNoEditor)
{
    OpenSheet({{"a", kMenuNumber}}, 2);
    BXVirtualDataBase two;
    two.InsertDataSheet(viewtest::MakeSheet("one", {{"a", kMenuNumber}}, 2), 1);
    two.InsertDataSheet(viewtest::MakeSheet("other", {{"a", kMenuNumber}}, 2), 1);
    // A start value that the constructor does not use for its result, so the 0 below shows that it
    // was really written.
    int status = -1;
    char title[] = "Formula Entry";
    FormulaVarTypeManager editor(title, sheet, &two, 0, kMenuNumber, &status);
    EXPECT_EQ(status, 0);
}

// One formula goes to four selected columns, one of them text. The dialog checks the formula first
// and assigns nothing if any part fails to compile.
TEST_F(FormulaEditorTest, TheAssignmentChecksTheFormulaAndGivesItToTheSelectedNumberColumns)
{
    OpenSheet({{"a", kMenuNumber}, {"b", kMenuNumber}, {"t", kMenuText}, {"c", kMenuNumber}}, 2);
    sheet->SetVariableRangeCellSelection(1, 4, 0);
    sheet->DoWorkSheetSetVariableToFormulaForSelectedColumns();
    auto* dialog = static_cast<Assign_Formula_To_Selected_Columns*>(sheet->assignFormulaDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->FormulaText(), "this");
    SaveWindowsAsSeenToPNG({dialog->GetWindowPtr()}, ReviewPicturePath("formula-assignment.png").c_str());

    // A conditional formula whose part C does not compile is alerted; nothing is assigned.
    UDialogUtils::SetItemTextWithCString(dialog->GetfDialogPtr(), 5, "if(a)>(1):(a +* 2):(3)");
    // The answer to the alert must be ready before the hit that raises it.
    ScriptStandardAlert(1);
    dialog->HandleItemHit(1);
    ASSERT_FALSE(ModalTranscript().empty());
    EXPECT_EQ(ModalTranscript().back().title, "Operator out of place in expression");
    RunTheCloseDown();
    EXPECT_EQ(sheet->assignFormulaDialog, dialog) << "stays open";
    // The failed check must leave the types untouched, and the first selected column stands for
    // the others here.
    EXPECT_EQ(TypeOf(0), kMenuNumber);

    UDialogUtils::SetItemTextWithCString(dialog->GetfDialogPtr(), 5, "this");
    dialog->HandleItemHit(1);
    RunTheCloseDown();
    EXPECT_EQ(sheet->assignFormulaDialog, nullptr);
    // The number columns among the four; index 2 holds text and is checked separately below.
    for (long v : {0L, 1L, 3L}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(TypeOf(v), kMenuFormula);
        EXPECT_EQ(FormulaOf(v), "this");
    }
    EXPECT_EQ(TypeOf(2), kMenuText);
    EXPECT_EQ(Column(3), (std::vector<double>{30, 31})) << "nothing is computed";
    EXPECT_TRUE(sheet->Changed());
}

TEST_F(FormulaEditorTest, FormulaChosenOnAnEmptyColumnOfASavedWorksheetMakesItAndFillsEveryRow)
{
    // The worksheet as read from its file; the grid's column after its last variable is
    // empty. The choice made in the pop-up's own menu must survive the column's making.
    int ok = 0;
    auto* file = new BXDataSheet("fixture", &ok);
    FSSpec spec;
    const std::string path = QuorelSourcePath("/app/documents/tests/fixtures/worksheet.qws");
    ASSERT_EQ(FSPathMakeFSSpec(path.c_str(), &spec), 0);
    char leaf[] = "worksheet.qws";
    ASSERT_EQ(file->BuildFileObject(leaf, &spec), 1);
    ComRecordBetweenWindowAndData state;
    ASSERT_EQ(file->Read(&state), 1);
    DisposeComRecordContents(&state);
    auto* view = new BXVirtualDataBase();
    view->InsertDataSheet(file, 1);
    char name[] = "fixture";
    // An unlikely start value, so the 1 asserted below must come from the window's constructor.
    ok = -1000;
    sheet = new FormulaWindow(name, view, &ok);
    window = sheet;
    ASSERT_EQ(ok, 1);
    sheet->SizeThePort(900, 400);
    ListenToTheSheet();
    ASSERT_EQ(View()->GetTheNumberOfObjects(), 3);
    // The number of variables is also the index of the first empty column, since indexes count
    // from 0.
    const long fresh = View()->GetTheNumberOfVariables();
    // One control more than there are variables, so that the empty column has a pop-up to click.
    ASSERT_EQ(sheet->EnshureCorrectNumberOfControls(static_cast<int>(fresh + 1), 0), 1);

    PlatformClickControl(sheet->variablePopups[fresh], 8);
    auto* editor = static_cast<FormulaVarTypeManager*>(sheet->formulaEditorDialog);
    ASSERT_NE(editor, nullptr) << "the editor opens on the new column";
    EXPECT_EQ(editor->GetCurrentVariable(), fresh);
    EXPECT_EQ(TypeOf(fresh), kMenuFormula);
    Type(editor, "Depth*2");
    editor->HandleItemHit(3);
    EXPECT_EQ(editor->GetMessageText(), "OK");
    // The third row's depth is empty, so its result is too.
    EXPECT_EQ(Column(fresh), (std::vector<double>{3, -4, UNDEFINED_VALUE}));
    Type(editor, "1 + 2");
    editor->HandleItemHit(3);
    // A constant reads no other column, so the third row is filled too, although its depth is
    // undefined.
    EXPECT_EQ(Column(fresh), (std::vector<double>{3, 3, 3}));
}

// Scrolls the worksheet in three ways and checks after each that the editor's bar shows the same
// position.
TEST_F(FormulaEditorTest, TheMirroredScrollBarFollowsTheWorksheetsOwnScrolling)
{
    // Sixty rows, so that there is room to scroll to row 20 and a page beyond it.
    OpenSheet({{"a", kMenuNumber}, {"b", kMenuNumber}}, 60);
    FormulaVarTypeManager* editor = OpenEditorOn(1);
    ASSERT_NE(editor, nullptr);
    // Item 6 is the editor's mirrored bar; the call below fetches the worksheet's own bar to
    // compare it with.
    ControlRef mirror = UDialogUtils::GetItemControlHandle(editor->GetfDialogPtr(), 6);
    CGrafPtr port = nullptr;
    ControlRef bar = nullptr;
    sheet->GetInformationForFormulaDialog(&port, &bar);
    ASSERT_NE(mirror, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(GetControl32BitValue(mirror), 1);

    sheet->ScrollTableViewToThisObjectAtTop(20);   // a row shown at the top, as a failing row is
    EXPECT_EQ(GetControl32BitValue(bar), 20);
    EXPECT_EQ(GetControl32BitValue(mirror), 20);
    BXTableWindow::ScrollBarActionVert(bar, 21);   // one row down, as the bar's arrow does
    EXPECT_EQ(GetControl32BitValue(bar), 21);
    EXPECT_EQ(GetControl32BitValue(mirror), 21);
    BXTableWindow::ScrollBarActionVert(bar, 23);   // a page down
    // The size of a page is left open here. What counts is that the bar moved on and that the
    // mirror equals it.
    EXPECT_GT(GetControl32BitValue(bar), 21);
    EXPECT_EQ(GetControl32BitValue(mirror), GetControl32BitValue(bar));
}

} // namespace
