// The number format of several columns: the decimals at their ends and typed out of range,
// Return in the field applying without closing, the text conversion asked first, and OK
// through the worksheet formatting every selected column (texts read as numbers or lost).
#include "app/application/ApplicationCommands.h"
#include "worksheet/commands/tests/CommandWindow.h"

#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/globals/GlobalFlags.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/events/Events.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "worksheet/dialogs/MultipleVariableFormatDialog.h"
#include "worksheet/dialogs/frame/tests/ArrowPresses.h"

#include <string>
#include <vector>

namespace {

using namespace commandtest;

// Drives the format dialog through the worksheet's command window, so a test covers opening by
// selection, the dialog's handlers and the effect on the column descriptions. Item numbers used
// below: 1 is OK, 5 the decimals field, 6 its arrows and 9 the text conversion box.
class FormatSheetTest : public CommandTest {
protected:
    // Columns are counted from 1 here but from 0 in Description(), so OpenOver(1, 2) covers
    // Description(0) and Description(1). The pointer is the command's own; it must not be used
    // once the dialog has closed and RunTheCloseDown() has run.
    MultipleVariableFormatDialog* OpenOver(long firstColumn, long lastColumn)
    {
        command->SetVariableRangeCellSelection(firstColumn, lastColumn, 0);
        command->DoWorkSheetSetVariableFormatForSelectedVariable();
        return static_cast<MultipleVariableFormatDialog*>(command->multipleVariableFormatDialog);
    }
    VariableDescription* Description(long v) { return command->GetVirtualDataBase()->GetVariableDescriptionForTableWindow(v); }
    int Decimals(MultipleVariableFormatDialog* d)
    {
        unsigned char format = 0;
        // Starting from -1, a call that writes nothing cannot pass for a real count, which is 0 to
        // 12.
        int decimals = -1, convert = 0;
        d->GetMultivarProperties(&format, &decimals, &convert);
        return decimals;
    }
    void Key(MultipleVariableFormatDialog* d, unsigned long keyCode)
    {
        // Hands the key straight to the dialog's handler, with the decimals field as the control
        // that has the focus.
        d->NewHandleKeyDownForNavigationKeysAndCREnter(UDialogUtils::GetItemControlHandle(d->GetfDialogPtr(), 5),
                                                       nullptr, nullptr, keyCode);
    }
};

TEST_F(FormatSheetTest, TheDecimalsStayWithinTheirRangeAndReturnInTheFieldDoesNotClose)
{
    OpenCommandWindow({{"a", kMenuNumber}, {"b", kMenuNumber}}, 3);
    // The two columns must differ here, 3 against 2, to reach the case where the dialog has no
    // common count to show.
    Description(0)->SetNumericFormat(0, 3);
    Description(1)->SetNumericFormat(0, 2);
    MultipleVariableFormatDialog* d = OpenOver(1, 2);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(GetWindowTitleUTF8(d->GetWindowPtr()), "Set Variable Format");
    EXPECT_EQ(Decimals(d), TheGlobalApplicationFlags->numberOfDecimals) << "mixed decimals give the default";
    EXPECT_FALSE(UDialogUtils::IsDialogItemActive(d->GetfDialogPtr(), 9)) << "no text column";
    UDialogUtils::SetItemTextWithCString(d->GetfDialogPtr(), 5, "12");
    // No HandleItemHit(5) comes before this key, so the 12 read below shows that Return itself
    // took the typed text.
    Key(d, kVK_Return);
    EXPECT_NE(command->multipleVariableFormatDialog, nullptr) << "Return in the field applies, nothing more";
    EXPECT_EQ(Decimals(d), 12);
    // 12 is the upper end, so the up arrow key must leave it.
    Key(d, kVK_UpArrow);
    EXPECT_EQ(Decimals(d), 12);
    UDialogUtils::SetItemTextWithCString(d->GetfDialogPtr(), 5, "15");
    // Setting the text changes the field alone; this hit makes the dialog read it. The refused 15
    // brings back the last accepted 12, in the value and in the field.
    d->HandleItemHit(5);
    EXPECT_EQ(Decimals(d), 12) << "15 is out of range";
    char text[16] = "";
    UDialogUtils::GetItemTextAsCString(d->GetfDialogPtr(), 5, text, sizeof text);
    EXPECT_STREQ(text, "12");
    UDialogUtils::SetItemTextWithCString(d->GetfDialogPtr(), 5, "0");
    d->HandleItemHit(5);
    // The lower end: 0 minus one must stay 0.
    Key(d, kVK_DownArrow);
    EXPECT_EQ(Decimals(d), 0);
    Key(d, kVK_Escape);
    // The command's pointer is checked after the pending close has run. The 3 decimals set at the
    // start must then still stand, although 12 and 0 were accepted in the dialog.
    RunTheCloseDown();
    EXPECT_EQ(command->multipleVariableFormatDialog, nullptr);
    EXPECT_EQ(Description(0)->GetNumericFormatDecimalPlaces(), 3u) << "Cancel formats nothing";
}

// A press on the decimals' arrows reaches the sheet as their hit alone: the up arrow adds a
// decimal, the down arrow takes one away, within 0 to 12, and the field shows them.
TEST_F(FormatSheetTest, TheDecimalsArrowsStepBothWaysWithinTheirRange)
{
    OpenCommandWindow({{"a", kMenuNumber}}, 3);
    // One below the upper end, so the first press reaches 12 and the second has to be held there.
    // The presses then run 11, 12, 12, 11, 10, 11.
    Description(0)->SetNumericFormat(0, 11);
    MultipleVariableFormatDialog* d = OpenOver(1, 1);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(Decimals(d), 11);
    using namespace arrowtest;
    for (const auto& [part, expected] : std::vector<std::pair<ControlPartCode, int>>{
             {kUp, 12}, {kUp, 12}, {kDown, 11}, {kDown, 10}, {kUp, 11}}) {
        PressTheArrow(d, 6, part);
        EXPECT_EQ(Decimals(d), expected);
        char text[16] = "";
        UDialogUtils::GetItemTextAsCString(d->GetfDialogPtr(), 5, text, sizeof text);
        EXPECT_EQ(text, std::to_string(expected));
    }
}

TEST_F(FormatSheetTest, AllowedConversionTurnsTextsIntoNumbersOnOk)
{
    OpenCommandWindow({{"n", kMenuNumber}, {"t", kMenuText}}, 3);
    BXDataSheet* sheet = command->GetVirtualDataBase()->GetDataSheet(0);
    // Two texts that read as numbers around one that does not, so one column shows both outcomes
    // of the conversion.
    const char* texts[] = {"12", "x", "3.5"};
    for (int r = 0; r < 3; ++r) sheet->SetValue(r, "t", texts[r]);
    ListenToTheSheet();
    // Called after the sheet is filled, so that Changed() below answers for what the dialog did.
    command->ForgetChanges();
    MultipleVariableFormatDialog* d = OpenOver(1, 2);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(UDialogUtils::IsDialogItemActive(d->GetfDialogPtr(), 9));
    // The question first: Cancel leaves the box off.
    ScriptStandardAlert(2);
    // The question comes up inside this hit, so its answer has to be scripted beforehand: 2
    // cancels, 1 agrees.
    d->HandleItemHit(9);
    EXPECT_EQ(UDialogUtils::GetItemValue(d->GetfDialogPtr(), 9), 0);
    ScriptStandardAlert(1);
    d->HandleItemHit(9);
    EXPECT_EQ(UDialogUtils::GetItemValue(d->GetfDialogPtr(), 9), 1);
    UDialogUtils::SetItemTextWithCString(d->GetfDialogPtr(), 5, "1");
    d->HandleItemHit(5);
    // The picture has to be taken before OK, while the window is still there.
    SaveWindowsAsSeenToPNG({d->GetWindowPtr()}, ReviewPicturePath("number-format-sheet.png").c_str());
    d->HandleItemHit(1);
    RunTheCloseDown();
    EXPECT_TRUE(command->Changed());
    EXPECT_EQ(Description(1)->GetVariableMainTypeAsPositionInMenuList(), kMenuNumber);
    EXPECT_EQ(command->GetVirtualDataBase()->GetValue(0, 1L), 12);
    // "x" cannot be read as a number, so its row becomes undefined and the text is lost.
    EXPECT_EQ(command->GetVirtualDataBase()->GetValue(1, 1L), UNDEFINED_VALUE);
    EXPECT_EQ(command->GetVirtualDataBase()->GetValue(2, 1L), 3.5);
    // Column n was numeric already and takes the one decimal typed as well: OK formats the whole
    // selection, not just the converted column.
    EXPECT_EQ(Description(0)->GetNumericFormatDecimalPlaces(), 1u);
}

} // namespace
