// The line, fill and marker look dialog and the look controls it shares with the property
// sheets: the apply flags and the use-pattern rule, the pop-up encodings, the line-type
// menu with its 25th entry, one picker per press, the enable rules, and OK and Cancel
// reaching the selected variables through the worksheet window.
#include "app/application/ApplicationCommands.h"
#include "worksheet/commands/tests/CommandWindow.h"

#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "worksheet/dialogs/Set_Line_FIll_MarkerForSelectedVar_Dialog.h"

#include <string>
#include <vector>

namespace {

using namespace commandtest;

// The colour picker itself is the base dialog's (tested there): here it answers at once.
class AnsweringLookDialog : public Set_Line_FIll_MarkerForSelectedVar_Dialog {
public:
    using Set_Line_FIll_MarkerForSelectedVar_Dialog::Set_Line_FIll_MarkerForSelectedVar_Dialog;
    // Counts the call and writes the prepared answer through the pointer, so the colour value the
    // dialog handed over really changes. A null pointer is still counted but gets no colour.
    void HandleDialogItemBevelButtonAsColorSelPalletteViewerContext(ControlRef, RGBColor* colour) override
    {
        ++colourPickers;
        if (colour) *colour = answer;
    }
    RGBColor answer = {65535, 0, 0};
    int colourPickers = 0;
};

// Each test starts on a worksheet with the variables a, b and c. The change record is emptied
// last, so that building the window does not count when a test later asks Changed().
class LookDialogTest : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        OpenCommandWindow({{"a", kMenuNumber}, {"b", kMenuNumber}, {"c", kMenuNumber}}, 3);
        ListenToTheSheet();
        command->ForgetChanges();
    }
    VariableDescription* Description(long variable)
    {
        return command->GetVirtualDataBase()->GetVariableDescriptionForTableWindow(variable);
    }
    static int Enabled(BaseDialog* d, short item)
    {
        return UDialogUtils::IsDialogItemActive(d->GetfDialogPtr(), item) ? 1 : 0;
    }
    char title[32] = "Set Variable Line & Fill";
};

// The cases pin how boxes map to flag bytes: byte 0 is 1 even with nothing ticked, box 24 sets
// byte 3, and box 27 sets byte 6 and also turns usePattern on. Box 43 toggles the defined state
// given to the constructor, which is why the last case starts with 1 and ends with 0.
TEST_F(LookDialogTest, ApplyFlagsFollowTheBoxesAndUsePatternFollowsThePatternBox)
{
    struct Case {
        int startOn;
        std::vector<short> ticked;
        std::vector<char> flags;   // bytes 0 to 9
        char defined;
        int usePattern;
    };
    const Case cases[] = {
        {0, {}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
        {1, {}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 0},
        {0, {24}, {1, 0, 0, 1, 0, 0, 0, 0, 0, 0}, 0, 0},
        {0, {27}, {1, 0, 0, 0, 0, 0, 1, 0, 0, 0}, 0, 1},
        {1, {22, 23, 24, 25, 26, 27, 28, 29, 30, 43}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 1},
    };
    for (const Case& c : cases) {
        Set_Line_FIll_MarkerForSelectedVar_Dialog d(command, title, c.startOn);
        ASSERT_TRUE(d.WasWindowCreationSuccessful());
        for (short item : c.ticked) d.HandleItemHit(item);
        // Filled with 9, a value no case expects, so a byte that FillInResult leaves unwritten
        // fails the comparison instead of passing by chance as 0.
        char flags[10] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
        char defined = 9;
        VariableGraphicsProperties look;
        d.FillInResult(flags, &defined, &look);
        EXPECT_EQ(std::vector<char>(flags, flags + 10), c.flags) << c.ticked.size();
        EXPECT_EQ(defined, c.defined);
        EXPECT_EQ(look.usePattern, c.usePattern);
        EXPECT_EQ(look.lineType, 1);
        EXPECT_EQ(look.symbolNumber, 18) << "the marker starts at 18";
    }
    // Each hit reached the worksheet window, which has no such dialog open: nothing changed.
    EXPECT_FALSE(command->Changed());
}

TEST_F(LookDialogTest, ThePopUpsEncodeThicknessAndMarkerSize)
{
    Set_Line_FIll_MarkerForSelectedVar_Dialog d(command, title, 0);
    DialogRef r = d.GetfDialogPtr();
    struct Case {
        int16_t thicknessItem, sizeItem;
        int thickness, size;
    };
    // Thickness item 4 is a pen of 4 - 1 = 3, while item 1 breaks the pattern and gives 255
    // instead of 0. Size items are centred on 11, so item 1 gives 1 - 11 = -10 and item 21 gives
    // 10.
    for (const Case& c : {Case{1, 11, 255, 0}, Case{4, 14, 3, 3}, Case{2, 1, 1, -10}, Case{11, 21, 10, 10}}) {
        UDialogUtils::SetItemValue(r, 3, c.thicknessItem);
        UDialogUtils::SetItemValue(r, 8, c.sizeItem);
        VariableGraphicsProperties look;
        // The flag and defined outputs are optional: passing null for them asks for the look
        // alone.
        d.FillInResult(nullptr, nullptr, &look);
        EXPECT_EQ(look.lineThickness, c.thickness) << c.thicknessItem;
        EXPECT_EQ(look.symbolSize, c.size) << c.sizeItem;
    }
    // Shown the other way: a stored hairline selects item 1, a size step of 3 item 14.
    VariableGraphicsProperties stored;
    stored.lineThickness = 255;
    stored.symbolSize = 3;
    d.ShowTheLook(stored);
    EXPECT_EQ(UDialogUtils::GetItemValue(r, 3), 1);
    EXPECT_EQ(UDialogUtils::GetItemValue(r, 8), 14);
}

TEST_F(LookDialogTest, TheLineTypeMenuTakesTheTwentyFifthEntryAndACancelKeepsTheType)
{
    Set_Line_FIll_MarkerForSelectedVar_Dialog d(command, title, 0);
    // The menu's answer has to be scripted before the hit, because the hit runs the menu and takes
    // the choice before it returns. An answer of 0 stands for a menu closed without a choice.
    ScriptPopUpMenu(171, 7);
    d.HandleItemHit(4);
    EXPECT_EQ(d.GetLineType(), 7);
    ScriptPopUpMenu(171, 25);
    d.HandleItemHit(4);
    EXPECT_EQ(d.GetLineType(), 25);
    ScriptPopUpMenu(171, 0);
    d.HandleItemHit(4);
    EXPECT_EQ(d.GetLineType(), 25) << "a cancelled menu keeps the line type";
    // The cancelled menu counts as an opening too, so three presses give 3 although the type
    // changed only twice.
    EXPECT_EQ(d.GetLookPickerOpenings(), 3);
    // The viewer's shared menu keeps its 24 entries.
    MenuRef shared = GetMenu(171);
    ASSERT_NE(shared, nullptr);
    // The dialog offers a 25th entry, but that entry must not be left behind in the menu that
    // GetMenu(171) hands out.
    EXPECT_EQ(CountMenuItems(shared), 24);
    DisposeMenu(shared);
}

TEST_F(LookDialogTest, APressOpensOnePickerHowEverOftenItsActionRuns)
{
    AnsweringLookDialog d(command, title, 0);
    ControlRef lineColour = UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), 5);
    ASSERT_NE(lineColour, nullptr);
    // The action procedure is static and finds its dialog through the control's reference. No
    // click is tracked here to put that in place, so the test sets it by hand.
    SetControlReference(lineColour, reinterpret_cast<SRefCon>(&d));
    // One held press: the action runs three times, then the press ends in the item hit.
    for (int i = 0; i < 3; ++i) VariableLookDialog::LookButtonAction(lineColour, kControlButtonPart);
    // This hit belongs to the press whose action has already opened the picker, so it must not
    // open a second one. It also ends that press, which is why the later hit on item 6 opens a
    // picker again.
    d.HandleItemHit(5);
    EXPECT_EQ(d.colourPickers, 1);
    // A press whose button runs no action opens the picker from its hit, once.
    d.answer = RGBColor{0, 0, 65535};
    d.HandleItemHit(6);
    EXPECT_EQ(d.colourPickers, 2);
    VariableGraphicsProperties look;
    d.FillInResult(nullptr, nullptr, &look);
    // The first answer, red, went to the line colour (item 5) and the second, blue, to the marker
    // colour (item 6). The fill button was not pressed, so its colour stays at 0.
    EXPECT_EQ(look.lineColour.red, 65535);
    EXPECT_EQ(look.symbolColour.blue, 65535);
    EXPECT_EQ(look.fillColour.red, 0);
}

TEST_F(LookDialogTest, EachApplyBoxEnablesItsControlAndLabel)
{
    Set_Line_FIll_MarkerForSelectedVar_Dialog d(command, title, 0);
    // Each row holds the apply box, its label and its control. Box 25 has no label, so its 0 skips
    // the label check.
    const short pairs[][3] = {{22, 9, 3}, {23, 10, 4}, {24, 11, 5}, {25, 0, 12}, {26, 18, 13},
                              {27, 19, 14}, {28, 15, 6}, {29, 20, 7}, {30, 16, 8}};
    for (const auto& p : pairs) {
        EXPECT_EQ(Enabled(&d, p[2]), 0) << p[0];
        d.HandleItemHit(p[0]);
        EXPECT_EQ(Enabled(&d, p[2]), 1) << p[0];
        if (p[1]) {
            EXPECT_EQ(Enabled(&d, p[1]), 1) << p[0];
        }
        // The second hit unticks the box, so the control must be disabled again and the next row
        // starts from the same state.
        d.HandleItemHit(p[0]);
        EXPECT_EQ(Enabled(&d, p[2]), 0) << p[0];
    }
}

TEST_F(LookDialogTest, OkWritesTheTickedLookIntoEverySelectedVariableAndCancelNothing)
{
    // Every variable starts with a pattern in use, so the test can tell a cleared use-pattern flag
    // from a pattern number that was left alone.
    for (long v = 0; v < 3; ++v) {
        Description(v)->SetFillPatternNumber(5);
        Description(v)->SetShouldWeUsePattern(1);
    }
    // Cancel first: nothing changes.
    command->SetVariableRangeCellSelection(1, 2, 0);
    command->DoWorkSheetSetLineFillMarkerForSelectedColumns();
    ASSERT_NE(command->lineFillMarkerDialog, nullptr);
    auto* d = static_cast<Set_Line_FIll_MarkerForSelectedVar_Dialog*>(command->lineFillMarkerDialog);
    d->HandleItemHit(24);
    // Box 24 is ticked by now, so Cancel (item 2) has something to throw away.
    d->HandleItemHit(2);
    RunTheCloseDown();
    EXPECT_EQ(command->lineFillMarkerDialog, nullptr);
    EXPECT_FALSE(command->Changed());
    EXPECT_TRUE(user.messages.empty());
    EXPECT_EQ(Description(0)->ShouldWeUsePattern(), 1);

    command->DoWorkSheetSetLineFillMarkerForSelectedColumns();
    // The first dialog is gone after the close-down, so the pointer has to be fetched again from
    // the window.
    d = static_cast<Set_Line_FIll_MarkerForSelectedVar_Dialog*>(command->lineFillMarkerDialog);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(GetWindowTitleUTF8(d->GetWindowPtr()), "Properties for Variable: Set Variable Line & Fill");
    ScriptPopUpMenu(171, 12);
    d->HandleItemHit(23);   // apply the line type
    d->HandleItemHit(4);
    d->HandleItemHit(43);   // the variables' own look on
    SaveWindowsAsSeenToPNG({d->GetWindowPtr()}, ReviewPicturePath("line-fill-marker-dialog.png").c_str());
    d->HandleItemHit(1);
    // OK writes during the hit itself: the change is visible before the close-down runs.
    EXPECT_TRUE(command->Changed());
    EXPECT_EQ(user.messages, std::vector<int>{2});
    RunTheCloseDown();
    EXPECT_EQ(command->lineFillMarkerDialog, nullptr);
    // The selection covered the first two variables. Only boxes 23 and 43 were ticked, so the line
    // type and the defined state are written.
    for (long v = 0; v < 2; ++v) {
        EXPECT_EQ(Description(v)->GetLineType(), 12) << v;
        EXPECT_EQ(Description(v)->DoYouHaveDefinedLineOrFillProperties(), 1) << v;
        EXPECT_EQ(Description(v)->ShouldWeUsePattern(), 0) << "the pattern was not applied";
        EXPECT_EQ(Description(v)->GetFillPatternNumber(), 5) << "the pattern number stays";
    }
    EXPECT_EQ(Description(2)->ShouldWeUsePattern(), 1) << "an unselected column keeps its look";
    EXPECT_EQ(Description(2)->DoYouHaveDefinedLineOrFillProperties(), 0);
}

} // namespace
