// The date and time property sheets: values shown as dates and times, the extended dates'
// range and mean taken on the doubles (before 4713 BC and across binades), the switch of
// representation converting the three values at once and the column on OK at most once,
// Cancel leaving the column, a view of two worksheets keeping its representation, and the
// time sheet writing only the look.
#include "app/application/ApplicationCommands.h"
#include "worksheet/commands/tests/CommandWindow.h"

#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/testing/TestFixtures.h"
#include "worksheet/dialogs/DateVariablePropertyDialog.h"
#include "worksheet/dialogs/TimeVariablePropertyDialog.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace commandtest;

class DatedSheetTest : public CommandTest {
protected:
    void Open(int menuType, const std::vector<double>& values)
    {
        OpenCommandWindow({{"When", menuType}, {"b", kMenuNumber}}, static_cast<int>(values.size()));
        for (size_t r = 0; r < values.size(); ++r) Sheet()->SetValue(static_cast<long>(r), "When", values[r]);
        ListenToTheSheet();
        command->ForgetChanges();
    }
    BXDataSheet* Sheet() { return command->GetVirtualDataBase()->GetDataSheet(0); }
    VariableDescription* Description() { return command->GetVirtualDataBase()->GetVariableDescriptionForTableWindow(0L); }
    double Cell(long row) { return command->GetVirtualDataBase()->GetValue(row, 0L); }
    void Choose(BaseDialog* d, short item, int16_t value)
    {
        UDialogUtils::SetItemValue(d->GetfDialogPtr(), item, value);
        d->HandleItemHit(item);
    }
};

TEST_F(DatedSheetTest, ExtendedDatesTakeTheirRangeAndMeanOnTheDoublesOverEveryRow)
{
    // Milliseconds since 4713 BC: one date before it (negative), one near 300 BC, one in
    // 2100 AD, and an empty cell.
    const double before = -86400000.0 * 400, bc300 = 86400000.0 * 1611000, ad2100 = 86400000.0 * 2488070;
    Open(kMenuDate, {before, bc300, UNDEFINED_VALUE, ad2100});
    Description()->SetDateIsNewDateTimeFormat(1, 4, nullptr);
    command->OpenThePropertyDialogOfVariable(0, 60, 140);
    auto* d = static_cast<DateVariablePropertyDialog*>(command->dateVariablePropertyDialog);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(GetWindowTitleUTF8(d->GetWindowPtr()), "Properties for Variable: When");
    EXPECT_EQ(d->GetMinimum(), before);
    EXPECT_EQ(d->GetMaximum(), ad2100);
    EXPECT_DOUBLE_EQ(d->GetMean(), (before + bc300 + ad2100) / 3);
    EXPECT_EQ(d->GetDefinedCount(), 3);
    EXPECT_EQ(d->GetMissingCount(), 1);
    EXPECT_FALSE(d->PaneText(11).empty());
    SaveWindowsAsSeenToPNG({d->GetWindowPtr()}, ReviewPicturePath("date-property-sheet.png").c_str());
    d->HandleItemHit(2);
    RunTheCloseDown();
}

TEST_F(DatedSheetTest, ASwitchOfRepresentationConvertsTheValuesAtOnceAndTheColumnOnceOnOk)
{
    const double seconds = 3.0e9;   // 1999, in seconds since 1904
    Open(kMenuDate, {seconds, seconds + 86400, UNDEFINED_VALUE});
    Description()->SetDateIsNewDateTimeFormat(0, 2, nullptr);
    const double extended = TheApplicationDates()->GetExtendedBitPatternFromMacOSBitPattern(const_cast<double*>(&seconds));

    // Cancel after a switch leaves the column and its description.
    command->OpenThePropertyDialogOfVariable(0, 60, 140);
    auto* d = static_cast<DateVariablePropertyDialog*>(command->dateVariablePropertyDialog);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetFoundRepresentation(), 2);
    EXPECT_EQ(d->GetMinimum(), seconds);
    const std::string macText = d->PaneText(10);
    Choose(d, 15, 1);
    EXPECT_EQ(d->GetMinimum(), extended) << "the kept values follow the representation";
    EXPECT_NE(d->PaneText(10), "");
    d->HandleItemHit(2);
    RunTheCloseDown();
    EXPECT_EQ(Cell(0), seconds);
    EXPECT_EQ(Description()->IsDateNewDateTimeFormat(nullptr), 0);

    // Back and forth, then to extended and OK: the column is converted once.
    command->OpenThePropertyDialogOfVariable(0, 60, 140);
    d = static_cast<DateVariablePropertyDialog*>(command->dateVariablePropertyDialog);
    ASSERT_NE(d, nullptr);
    Choose(d, 15, 1);
    Choose(d, 15, 2);
    EXPECT_EQ(d->GetMinimum(), seconds);
    EXPECT_EQ(d->PaneText(10), macText);
    Choose(d, 15, 1);
    d->HandleItemHit(1);
    EXPECT_TRUE(command->Changed());
    RunTheCloseDown();
    EXPECT_EQ(Description()->IsDateNewDateTimeFormat(nullptr), 1);
    EXPECT_EQ(Cell(0), extended);
    EXPECT_EQ(Cell(2), UNDEFINED_VALUE) << "an empty cell stays empty";
}

TEST_F(DatedSheetTest, AViewOfTwoWorksheetsKeepsItsRepresentation)
{
    Open(kMenuDate, {1.0e9, 2.0e9});
    std::unique_ptr<BXDataSheet> other(viewtest::MakeSheet("other", {{"When", kMenuDate}}, 2));
    {
        BXVirtualDataBase twoSheets;
        twoSheets.InsertDataSheet(Sheet(), 0);
        twoSheets.InsertDataSheet(other.get(), 0);
        twoSheets.BuildTheVariableList();
        ASSERT_EQ(twoSheets.GetNumberOfVirtualsSourceObjects(), 2);
        char name[] = "When";
        DateVariablePropertyDialog d(command, name);
        d.PopulateVariablePropertyDialog(&twoSheets, 0);
        EXPECT_FALSE(UDialogUtils::IsDialogItemActive(d.GetfDialogPtr(), 15));
    }
}

TEST_F(DatedSheetTest, TheTimeSheetShowsTimesAndWritesOnlyTheLook)
{
    Open(kMenuTime, {3600, 7200, 36000});
    command->OpenThePropertyDialogOfVariable(0, 60, 140);
    auto* t = static_cast<TimeVariablePropertyDialog*>(command->timeVariablePropertyDialog);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->PaneText(15), "Time");
    EXPECT_EQ(t->GetMinimum(), 3600);
    EXPECT_FALSE(t->PaneText(12).empty());
    const uint32_t decimals = Description()->GetNumericFormatDecimalPlaces();
    t->HandleItemHit(30);   // the own look on
    ScriptPopUpMenu(171, 6);
    t->HandleItemHit(17);
    t->HandleItemHit(31);   // the look pane
    for (int i = 0; i < 2000 && TheApplicationEventLoop()->GetResizeAnimationMode() != 0; ++i)
        TheApplicationCommands()->RespondToResizeAnimationTimer();
    EXPECT_TRUE(t->IsLookPaneOpen());
    SaveWindowsAsSeenToPNG({t->GetWindowPtr()}, ReviewPicturePath("time-property-sheet-look-pane.png").c_str());
    t->HandleItemHit(1);
    EXPECT_TRUE(command->Changed());
    RunTheCloseDown();
    EXPECT_EQ(command->timeVariablePropertyDialog, nullptr);
    EXPECT_EQ(Description()->DoYouHaveDefinedLineOrFillProperties(), 1);
    EXPECT_EQ(Description()->GetLineType(), 6);
    EXPECT_EQ(Description()->GetNumericFormatDecimalPlaces(), decimals);
}

} // namespace
