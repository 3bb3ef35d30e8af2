// Type commands on the selected variables, the silent text-to-number conversions, the
// swaps between undefined values and zeros, and the type questions of the menus.
#include "worksheet/commands/tests/CommandWindow.h"

#include "app/application/ApplicationClipboards.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/clipboard/InternalClipboard.h"

#include <string>
#include <vector>
#include "tests/support/Undefined.h"

namespace {

using namespace commandtest;


// A test fills columns through the view, selects them by cell column and runs a command, then
// reads types and values back from the sheet. Commands that would lose data ask first, and the
// answer is queued beforehand with ScriptStandardAlert. Filling cells after OpenColumns must
// neither mark the window nor send a message, since the tests of refused and cancelled commands
// expect both to be untouched.
class VariableTypesTest : public CommandTest {
protected:
    BXVirtualDataBase* View() { return command->GetVirtualDataBase(); }
    void OpenColumns(std::vector<viewtest::Column> columns, int rows)
    {
        OpenCommandWindow(std::move(columns), rows);
        ListenToTheSheet();
        command->ForgetChanges();
    }
    void SetTexts(long v, std::vector<const char*> texts) { viewtest::SetColumnTexts(View(), v, texts); }
    void SetNumbers(long v, std::vector<double> values) { viewtest::SetColumnNumbers(View(), v, values); }
    std::vector<double> Numbers(long v) { return viewtest::ColumnNumbers(View(), v); }
    // The type as its position in the menu's list, which is the numbering of the kMenu constants,
    // so the two can be compared directly.
    int TypeNumber(long v) { return View()->GetVariableDescriptionForTableWindow(v)->GetVariableMainTypeAsPositionInMenuList(); }
};

TEST_F(VariableTypesTest, TextToNumberAsksAndProceedLosesWhatIsNoNumber)
{
    // Answer 2 cancels and answer 1 proceeds. Each round opens its own window, so the conversion
    // always starts from the same three texts.
    for (short answer : {2, 1}) {
        OpenColumns({{"t", kMenuText}}, 3);
        SetTexts(0, {"1", "x", ""});
        command->SetVariableRangeCellSelection(1, 1, 0);
        // The answer has to be waiting before the command starts, as the question is asked inside
        // the call.
        ScriptStandardAlert(answer);
        command->DoWorkSheetSetVariableTypeOfSelectedVariables('BxNu');
        EXPECT_EQ(PendingScriptedAnswers(), 0u);
        ASSERT_FALSE(ModalTranscript().empty());
        EXPECT_EQ(ModalTranscript().back().title, "Text will be converted to a numeric format if you proceed !");
        if (answer == 2) {
            EXPECT_EQ(TypeNumber(0), kMenuText);
            EXPECT_STREQ(View()->GetPointerToTextValue(1, 0L), "x");
            EXPECT_FALSE(command->Changed());
            EXPECT_TRUE(user.messages.empty());
        } else {
            EXPECT_EQ(TypeNumber(0), kMenuNumber);
            // The window keeps a table of type numbers beside the variable's description, and a
            // conversion has to bring both up to date.
            EXPECT_EQ(command->GetVariableMenuIntTypeNum(0), kMenuNumber) << "the window's table follows";
            EXPECT_EQ(Numbers(0), (std::vector<double>{1, U, U}));
            EXPECT_TRUE(command->Changed());
            EXPECT_EQ(user.messages, std::vector<int>{10});
        }
        // The list must be null again after either answer, so a cancelled question may not leave
        // it behind.
        EXPECT_EQ(command->pendingColumnList, nullptr);
        CloseCommandWindow();
    }
}

TEST_F(VariableTypesTest, NumbersBecomeTheirShownTextsAndNumericKindsKeepTheirValues)
{
    OpenColumns({{"a", kMenuNumber}, {"b", kMenuNumber}}, 2);
    SetNumbers(0, {1.5, 2});
    char shown[64];
    // The shown text is fetched before the conversion, because afterwards the column no longer
    // holds a number to show. The cell is then compared with what the user saw, whatever the
    // format.
    View()->GetTextRepresentationOfValue(0, 0, shown, sizeof shown);
    command->SetVariableRangeCellSelection(1, 1, 0);
    command->DoWorkSheetSetVariableTypeOfSelectedVariables('BxTx');   // no question
    EXPECT_EQ(TypeNumber(0), kMenuText);
    EXPECT_STREQ(View()->GetPointerToTextValue(0, 0L), shown);
    // Only the digits "1.5" are looked for, so padding or extra decimals in the format do not
    // matter.
    EXPECT_NE(std::string(shown).find("1.5"), std::string::npos) << shown;

    command->ClearAllSelections();
    command->SetVariableRangeCellSelection(2, 2, 0);
    command->DoWorkSheetSetVariableTypeOfSelectedVariables('BxDa');
    EXPECT_EQ(TypeNumber(1), kMenuDate);
    EXPECT_EQ(Numbers(1), (std::vector<double>{10, 11})) << "only the type changes";
}

TEST_F(VariableTypesTest, TheObjectNameColumnInTheSelectionStopsEveryCommand)
{
    OpenColumns({{"t", kMenuText}, {"n", kMenuNumber}}, 2);
    SetNumbers(1, {0, U});
    command->SetVariableRangeCellSelection(0, 2, 0);
    command->DoWorkSheetSetVariableTypeOfSelectedVariables('BxNu');   // an unscripted question fails the test
    // No answer is scripted, so a swap that got as far as its question would be noticed. The zero
    // and the undefined value in column "n" would show a swap that ran.
    for (int code = 1; code <= 4; ++code) command->DoWorkSheetSetSwapUndefZeroOfSelectedVariables(code);
    command->DoWorkSheetSetVariableFormatForSelectedVariable();
    EXPECT_EQ(TypeNumber(0), kMenuText);
    EXPECT_EQ(Numbers(1), (std::vector<double>{0, U}));
    // The answer is 0 although the text column lies in the selected range: the object-name column
    // stops the questions as well as the commands.
    EXPECT_EQ(command->AnyVariableOfThisTypeSelected(kMenuText), 0);
    // Starting at -1 shows that the call really writes 0 into both counts and does not just leave
    // them alone.
    long numbers = -1, dates = -1;
    command->GetNumberOfNumberAndDateColumnsSelected(&numbers, &dates);
    EXPECT_EQ(numbers, 0);
    EXPECT_EQ(dates, 0);
    EXPECT_FALSE(command->Changed());
    EXPECT_TRUE(user.messages.empty());
}

TEST_F(VariableTypesTest, WholeSheetConversionsTakeOnlyColumnsThatLoseNothing)
{
    OpenColumns({{"keep", kMenuText}, {"go", kMenuText}, {"na", kMenuText}}, 3);
    SetTexts(0, {"1", "abc", "2"});
    SetTexts(1, {"1", "", "2.5"});
    SetTexts(2, {"1", "na", "3"});
    // "keep" stays text because "abc" would be lost. "go" converts, since an empty cell counts as
    // no loss and becomes undefined. "na" stays, because no text for missing values was given and
    // its second cell is then just a word.
    EXPECT_EQ(command->ChangeTextVariableTypeToNumberForAllvariablesIfNoDataLoss(nullptr), 1);
    EXPECT_EQ(TypeNumber(0), kMenuText);
    EXPECT_EQ(TypeNumber(1), kMenuNumber);
    EXPECT_EQ(Numbers(1), (std::vector<double>{1, U, 2.5}));
    EXPECT_EQ(TypeNumber(2), kMenuText);
    EXPECT_EQ(user.messages, std::vector<int>{10});

    user.messages.clear();
    char missing[] = "NA";
    // With "NA" given as the missing text, the cell "na" matches despite its small letters and
    // becomes undefined, so the column converts to 1, U, 3. "abc" is no such mark and still holds
    // back the first column.
    EXPECT_EQ(command->ChangeTextVariableTypeToNumberForAllvariablesIfNoDataLossExcelVersion(missing), 1);
    EXPECT_EQ(Numbers(2), (std::vector<double>{1, U, 3}));
    EXPECT_EQ(TypeNumber(0), kMenuText);
    EXPECT_TRUE(user.messages.empty()) << "the import's form tells nobody";
}

TEST_F(VariableTypesTest, SwapsOfUndefinedAndZeroMarkTheWindowAndEmptyTheUndoStore)
{
    struct Case {
        int code;
        std::vector<double> before, after;
    };
    // Codes 1 and 2 swap every undefined value or every zero. Code 3 fills only undefined cells
    // next to a defined run: in {U, U, 5, 6, U, U} the inner two become 0 and the outer two stay.
    // Both cells of the gap in {5, U, U, 6} touch a value, so both become 0. Code 4 goes the other
    // way and turns the zeros at the edges of the run back into undefined.
    const Case cases[] = {
        {1, {U, 2, U}, {0, 2, 0}},
        {2, {0, 2, 0}, {U, 2, U}},
        {3, {U, U, 5, 6, U, U}, {U, 0, 5, 6, 0, U}},
        {4, {U, 0, 5, 6, 0, U}, {U, U, 5, 6, U, U}},
        // A zero in the first or last row is never made undefined, and no row is added.
        {4, {0, 5, U, 0}, {0, 5, U, 0}},
        {3, {5, U, U, 6}, {5, 0, 0, 6}},
    };
    for (const Case& c : cases) {
        OpenColumns({{"n", kMenuNumber}, {"t", kMenuText}}, static_cast<int>(c.before.size()));
        SetNumbers(0, c.before);
        // An undo object is put in place first. Without it, the check for an empty store below
        // would pass even if the command never touched the store.
        TheApplicationClipboards()->GetUndoClipboard()->SetUndoObjectType(kUndoEditText);
        command->SetVariableRangeCellSelection(1, 2, 0);
        ScriptStandardAlert(1);
        command->DoWorkSheetSetSwapUndefZeroOfSelectedVariables(c.code);
        EXPECT_EQ(Numbers(0), c.after) << "code " << c.code;
        // The rows are counted because a swap at the edge of the column must not make the sheet
        // longer.
        EXPECT_EQ(View()->GetTheNumberOfObjects(), static_cast<long>(c.before.size()));
        EXPECT_STREQ(View()->GetPointerToTextValue(0, 1L), "t0") << "a text column is left alone";
        EXPECT_TRUE(command->Changed()) << "code " << c.code;
        EXPECT_FALSE(TheApplicationClipboards()->GetUndoClipboard()->IsThereAnUndoObject()) << "code " << c.code;
        EXPECT_EQ(user.messages, std::vector<int>{13});
        CloseCommandWindow();
    }

    OpenColumns({{"n", kMenuNumber}}, 2);
    SetNumbers(0, {U, 1});
    command->SetVariableRangeCellSelection(1, 1, 0);
    // The same command with the question answered by 2: values and unsaved mark must stay as they
    // were.
    ScriptStandardAlert(2);
    command->DoWorkSheetSetSwapUndefZeroOfSelectedVariables(1);
    EXPECT_EQ(Numbers(0), (std::vector<double>{U, 1})) << "cancelled";
    EXPECT_FALSE(command->Changed());
}

TEST_F(VariableTypesTest, TypeQuestionsCountDescribedSelectedVariables)
{
    OpenColumns({{"n", kMenuNumber}, {"d", kMenuDate}, {"t", kMenuText}, {"f", kMenuFormula}}, 1);
    // The numbers after first and last are the expected answers in the order they are checked
    // below. Where the types differ, sameType is -1 and is not compared.
    struct Case {
        long first, last;
        int anyText, numbers, dates, numberOrFormula, same, sameType;
    };
    // A formula column is no number for the counts: columns 1 to 4 give one number and one date
    // although "f" is among them. It does pass the number-or-formula question, which the date in
    // 1..2 and the text in 3..3 fail.
    const Case cases[] = {
        {1, 1, 0, 1, 0, 1, 1, kMenuNumber},
        {1, 2, 0, 1, 1, 0, 0, -1},
        {3, 3, 1, 0, 0, 0, 1, kMenuText},
        {4, 4, 0, 0, 0, 1, 1, kMenuFormula},
        {1, 4, 1, 1, 1, 0, 0, -1},
    };
    for (const Case& c : cases) {
        // Each case must be judged on its own range alone, so the selection of the case before is
        // cleared first.
        command->ClearAllSelections();
        command->SetVariableRangeCellSelection(c.first, c.last, 0);
        const std::string trace = std::to_string(c.first) + ".." + std::to_string(c.last);
        EXPECT_EQ(command->AnyVariableOfThisTypeSelected(kMenuText), c.anyText) << trace;
        long numbers = -1, dates = -1;
        command->GetNumberOfNumberAndDateColumnsSelected(&numbers, &dates);
        EXPECT_EQ(numbers, c.numbers) << trace;
        EXPECT_EQ(dates, c.dates) << trace;
        EXPECT_EQ(command->AllSelectedVariablesAreEitherNumberOrFormula(), c.numberOrFormula) << trace;
        int type = -1;
        EXPECT_EQ(command->AreAllSelectedVariablesOfTheSameType(&type), c.same) << trace;
        // The type is compared only when the call reports a common one, so its value for mixed
        // selections is left open.
        if (c.same) EXPECT_EQ(type, c.sameType) << trace;
    }
}

} // namespace
