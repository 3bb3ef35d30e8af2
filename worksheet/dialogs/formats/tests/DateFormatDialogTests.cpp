// The date format of several columns and the text-to-date question: what the sheet opens
// with, OK and Cancel through the worksheet (custom texts kept, removed, forms kept), a
// change of representation converting the stored dates, the question's record, and the
// custom format entry of every extended-format pop-up.
#include "worksheet/commands/tests/CommandWindow.h"

#include "app/application/ApplicationCommands.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dates/ExtendedDateTime.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "worksheet/dialogs/BeforeChangingTextToDateDialog.h"
#include "worksheet/dialogs/DateVariablePropertyDialog.h"
#include "worksheet/dialogs/SetVarFormatForDateVariablesDialog.h"

#include <cstring>
#include <string>

namespace {

using namespace commandtest;

// Opens the date format sheet through the worksheet's own command and reads its controls by item
// number.
class DateFormatSheetTest : public CommandTest {
protected:
    // Columns count from 0 here but from 1 in OpenOver, so Description(0) belongs to the column
    // opened by OpenOver(1, 1).
    VariableDescription* Description(long v) { return command->GetVirtualDataBase()->GetVariableDescriptionForTableWindow(v); }
    // Returns null when the command opened no dialog, so tests check the result before using it.
    SetVarFormatForDateVariablesDialog* OpenOver(long first, long last)
    {
        command->SetVariableRangeCellSelection(first, last, 0);
        command->DoWorkSheetSetVariableFormatForSelectedDateVariables();
        return static_cast<SetVarFormatForDateVariablesDialog*>(command->dateFormatDialog);
    }
    static int Value(BaseDialog* d, short item) { return UDialogUtils::GetItemValue(d->GetfDialogPtr(), item); }
    static bool Active(BaseDialog* d, short item) { return UDialogUtils::IsDialogItemActive(d->GetfDialogPtr(), item); }
    // The highest value of a pop-up's control equals its number of entries, which shows whether
    // the custom entry was added.
    static int Entries(BaseDialog* d, short item)
    {
        return GetControl32BitMaximum(UDialogUtils::GetItemControlHandle(d->GetfDialogPtr(), item));
    }
};

TEST_F(DateFormatSheetTest, AMacOSLongDateOpensOnItsFormAndOkKeepsIt)
{
    OpenCommandWindow({{"d", kMenuDate}, {"n", kMenuNumber}}, 2);
    // The first argument is the representation as the column stores it: 0 for the Mac OS form,
    // which the dialog shows as 2, and 1 for the extended form, which it shows as 1.
    Description(0)->SetDateIsNewDateTimeFormat(0, 3, nullptr);
    SetVarFormatForDateVariablesDialog* d = OpenOver(1, 2);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(GetWindowTitleUTF8(d->GetWindowPtr()), "Set Variable Date Format");
    // Item 3 holds the representation and item 9 the Mac OS format, so the stored selector 3 must
    // appear in item 9 while the extended pop-up, item 5, is disabled.
    EXPECT_EQ(Value(d, 3), 2);
    EXPECT_EQ(Value(d, 9), 3);
    EXPECT_TRUE(Active(d, 9));
    EXPECT_FALSE(Active(d, 5));
    SaveWindowsAsSeenToPNG({d->GetWindowPtr()}, ReviewPicturePath("date-format-sheet.png").c_str());
    ListenToTheSheet();
    // Clears the changed state left by the setup, so that Changed() below can only come from OK.
    command->ForgetChanges();
    d->HandleItemHit(1);
    // The worksheet's pointer to the dialog is expected to be null only after the close-down has
    // run; d must not be used from here on.
    RunTheCloseDown();
    EXPECT_EQ(command->dateFormatDialog, nullptr);
    int selector = 0;
    // The return value is the stored representation, and the selector comes back through the
    // pointer.
    EXPECT_EQ(Description(0)->IsDateNewDateTimeFormat(&selector), 0);
    EXPECT_EQ(selector, 3);
    EXPECT_TRUE(command->Changed());
    EXPECT_NE(std::find(user.messages.begin(), user.messages.end(), kDataValuesOrPropertiesChanged), user.messages.end());
}

TEST_F(DateFormatSheetTest, ANumericFirstColumnOpensNothingAndAnEmptyCustomTextRemovesTheStoredOne)
{
    OpenCommandWindow({{"n", kMenuNumber}, {"d", kMenuDate}, {"e", kMenuDate}}, 2);
    // The range also holds a date column, but the numeric first column decides, and nothing opens.
    EXPECT_EQ(OpenOver(1, 2), nullptr);
    char custom[] = "yyyy-mm-dd";
    // The two date columns get different selectors, 4 and 2, so the test can tell which one the
    // dialog takes and what OK does to the other.
    Description(1)->SetDateIsNewDateTimeFormat(1, 4, custom);
    Description(2)->SetDateIsNewDateTimeFormat(1, 2, custom);
    SetVarFormatForDateVariablesDialog* d = OpenOver(2, 3);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Value(d, 3), 1);
    EXPECT_EQ(Value(d, 5), 4);
    int form = 0, format = 0;
    // Starts with text that is not the expected answer, so a GetResults that wrote nothing would
    // fail the comparison.
    char text[256] = "?";
    d->GetResults(&form, &format, text);
    EXPECT_EQ(form, 1);
    EXPECT_STREQ(text, "yyyy-mm-dd");
    // Emptying the field asks for the stored custom text to be removed. This differs from the
    // text-to-date question, where an empty field keeps the old text.
    UDialogUtils::SetItemTextWithCString(d->GetfDialogPtr(), 7, "");
    d->HandleItemHit(1);
    RunTheCloseDown();
    for (long v : {1L, 2L}) {
        const char* stored = Description(v)->GetPointerToExtendedDateCustomFormatString();
        // Either no string or an empty one counts as removed.
        EXPECT_TRUE(!stored || !*stored) << v;
        int selector = 0;
        EXPECT_EQ(Description(v)->IsDateNewDateTimeFormat(&selector), 1);
        EXPECT_EQ(selector, 4) << "the first column's format for every column";
    }
}

TEST_F(DateFormatSheetTest, AChangeOfRepresentationConvertsTheStoredDatesOnce)
{
    OpenCommandWindow({{"d", kMenuDate}}, 2);
    Description(0)->SetDateIsNewDateTimeFormat(0, 1, nullptr);
    const double seconds = 3.0e9;   // 1904 seconds, a date in 1999
    // Stored straight into the data sheet as a Mac OS value, matching the representation set
    // above.
    command->GetVirtualDataBase()->GetDataSheet(0)->SetValue(0, "d", seconds);
    SetVarFormatForDateVariablesDialog* d = OpenOver(1, 1);
    ASSERT_NE(d, nullptr);
    UDialogUtils::SetItemValue(d->GetfDialogPtr(), 3, 1);
    // Setting a control's value from code does not report a hit, so the test delivers the hit that
    // swaps the enabled groups.
    d->HandleItemHit(3);
    EXPECT_TRUE(Active(d, 5));
    EXPECT_FALSE(Active(d, 9));
    d->HandleItemHit(1);
    RunTheCloseDown();
    // The conversion takes a pointer, so it gets a copy and the constant stays out of its reach.
    double copy = seconds;
    const double extended = TheApplicationDates()->GetExtendedBitPatternFromMacOSBitPattern(&copy);
    // Exact equality is meant: the expected value comes from the application's own conversion, and
    // a second conversion of the cell would give another number.
    EXPECT_EQ(command->GetVirtualDataBase()->GetValue(0, 0L), extended);
    int selector = 0;
    EXPECT_EQ(Description(0)->IsDateNewDateTimeFormat(&selector), 1);

    // Cancel converts nothing.
    d = OpenOver(1, 1);
    ASSERT_NE(d, nullptr);
    // Asks for the way back to the Mac OS form, so a Cancel that still converted would change the
    // cell.
    UDialogUtils::SetItemValue(d->GetfDialogPtr(), 3, 2);
    d->HandleItemHit(3);
    d->HandleItemHit(2);
    RunTheCloseDown();
    EXPECT_EQ(command->GetVirtualDataBase()->GetValue(0, 0L), extended);
}

TEST_F(DateFormatSheetTest, TheTextToDateQuestionShowsAndWritesBackTheRecord)
{
    // Forms 0, 2 and 1 map to entries 1, 2 and 3, and an unknown form such as 7 falls to entry 3.
    EXPECT_EQ(BeforeChangingTextToDateDialog::DateFormPopUpItem(0), 1);
    EXPECT_EQ(BeforeChangingTextToDateDialog::DateFormPopUpItem(2), 2);
    EXPECT_EQ(BeforeChangingTextToDateDialog::DateFormPopUpItem(1), 3);
    EXPECT_EQ(BeforeChangingTextToDateDialog::DateFormPopUpItem(7), 3);
    // Goes from entry to form and back for all three entries; starting from forms would fail for
    // 7, which comes back as 1.
    for (int item = 1; item <= 3; ++item)
        EXPECT_EQ(BeforeChangingTextToDateDialog::DateFormPopUpItem(BeforeChangingTextToDateDialog::DateFormOfPopUpItem(item)),
                  item);

    OpenCommandWindow({{"t", kMenuText}}, 2);
    // Points at the window's live record, so what the dialog writes back can be read through it
    // without another call.
    WindowsCopyOfGlobalPrefsRelevantToWindow* own = command->GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow();
    own->dateForm = 2;
    own->dateStyle = 2;
    own->dateSelector = 3;
    std::strcpy(own->customDateFormat, "dd.mm");
    // A copy of the values, used to put the record back between the parts of the test.
    const WindowsCopyOfGlobalPrefsRelevantToWindow before = *own;
    char title[] = "Text to Date Conversion";
    auto* d = new BeforeChangingTextToDateDialog(command, title);
    ASSERT_TRUE(d->WasWindowCreationSuccessful());
    d->ShowTheDialogAsSheet(command);
    EXPECT_EQ(Value(d, 4), 2);
    EXPECT_EQ(Value(d, 6), 3);
    EXPECT_EQ(Value(d, 10), 2);
    EXPECT_TRUE(Active(d, 10));
    EXPECT_FALSE(Active(d, 6));
    UDialogUtils::SetItemValue(d->GetfDialogPtr(), 4, 1);
    // Method 1 turns on the extended format pop-up, item 6, and turns off the form pop-up, item
    // 10.
    d->HandleItemHit(4);
    EXPECT_TRUE(Active(d, 6));
    EXPECT_FALSE(Active(d, 10));
    SaveWindowsAsSeenToPNG({d->GetWindowPtr()}, ReviewPicturePath("text-to-date-question.png").c_str());
    // Entry 3 stands for form 1, so OK must store 1 although item 10 is disabled by now.
    UDialogUtils::SetItemValue(d->GetfDialogPtr(), 10, 3);
    // At 300 bytes it is longer than the record's field, which keeps 255 and the terminator.
    const std::string longText(300, 'y');
    UDialogUtils::SetItemTextWithCString(d->GetfDialogPtr(), 8, longText.c_str());
    d->HandleItemHit(1);
    EXPECT_EQ(own->dateStyle, 1);
    EXPECT_EQ(own->dateForm, 1);
    // The selector was never touched, so it must come back as it was loaded, 3.
    EXPECT_EQ(own->dateSelector, 3);
    EXPECT_EQ(std::strlen(own->customDateFormat), 255u) << "cut to the record's field";
    delete d;

    *own = before;
    // The constructor reads the record, so the restored values have to be in place before this
    // dialog is made. The same dialog then serves for both the OK and the Cancel check.
    d = new BeforeChangingTextToDateDialog(command, title);
    UDialogUtils::SetItemTextWithCString(d->GetfDialogPtr(), 8, "");
    d->HandleItemHit(1);
    EXPECT_STREQ(own->customDateFormat, "dd.mm") << "an empty field keeps the record's text";
    *own = before;
    // Now the pop-up says 1 while the record says 2, so a write on Cancel would show.
    UDialogUtils::SetItemValue(d->GetfDialogPtr(), 4, 1);
    d->HandleItemHit(2);
    EXPECT_EQ(own->dateStyle, 2) << "Cancel writes nothing back";
    delete d;
}

// Every extended-format pop-up beside a custom text field offers, after the predefined
// formats, the entry that reads and shows dates by that text: texts in a form no
// predefined format reads (2024-03-01) become dates through it.
TEST_F(DateFormatSheetTest, TheCustomFormatEntryReadsAndShowsDatesByTheCustomText)
{
    // The custom entry directly follows the predefined formats, so this number is both its
    // position and the expected count of entries.
    const int16_t custom = kBxHighestPredefinedFormat + 1;
    char iso[] = "yyyy-mm-dd";
    OpenCommandWindow({{"t", kMenuText}}, 2);
    command->GetVirtualDataBase()->SetTextValue(0, 0, "2024-03-01");
    command->GetVirtualDataBase()->SetTextValue(1, 0, "1999-12-31");
    WindowsCopyOfGlobalPrefsRelevantToWindow* own = command->GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow();
    own->dateStyle = 1;
    own->dateSelector = 9;
    char title[] = "Text to Date Conversion";
    auto* question = new BeforeChangingTextToDateDialog(command, title);
    EXPECT_EQ(Entries(question, 6), custom) << "the question offers the custom entry";
    // The entry and its text are set together, since the custom entry reads dates by the text in
    // item 8.
    UDialogUtils::SetItemValue(question->GetfDialogPtr(), 6, custom);
    UDialogUtils::SetItemTextWithCString(question->GetfDialogPtr(), 8, iso);
    question->HandleItemHit(1);
    EXPECT_EQ(own->dateSelector, custom);
    delete question;
    // The conversion reads its settings from the window's record, so it has to come after the
    // question has written them there.
    command->DoWorkSheetChangeThisVariablefromTextToDate(0);
    for (long row = 0; row < 2; ++row) {
        // The translation gets a writable buffer; ten characters and the terminator fit in 16
        // bytes.
        char text[16];
        std::strcpy(text, row == 0 ? "2024-03-01" : "1999-12-31");
        // The translation parameters are set on the application's shared dates object, so they are
        // set again before each translation instead of relying on what the last call left.
        TheApplicationDates()->SetNewTranslationParameters(custom, iso);
        const double expected = TheApplicationDates()->TranslateToBitpattern(text);
        // Without this check, a text that fails to translate in both places would compare equal
        // and pass.
        ASSERT_NE(expected, UNDEFINED_VALUE) << text;
        EXPECT_EQ(command->GetVirtualDataBase()->GetValue(row, 0L), expected) << text;
    }

    // The date format of several columns and the date property sheet offer it too.
    SetVarFormatForDateVariablesDialog* formats = OpenOver(1, 1);
    ASSERT_NE(formats, nullptr);
    EXPECT_EQ(Entries(formats, 5), custom);
    // Cancel closes the sheet without storing a format.
    formats->HandleItemHit(2);
    RunTheCloseDown();
    char name[] = "t";
    DateVariablePropertyDialog property(command, name);
    // In the property dialog the extended format pop-up is item 17.
    EXPECT_EQ(Entries(&property, 17), custom);
}

} // namespace
