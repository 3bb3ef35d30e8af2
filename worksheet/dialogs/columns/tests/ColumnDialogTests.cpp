// The column sheets: select and rename by name, polygon offsets and grid parameters. Their
// getters hand texts whole (within the caller's buffer), the rename fields follow the
// rule, and OK is refused in the dialog where the values would make a wrong result.
#include "worksheet/commands/tests/CommandWindow.h"

#include "app/application/ApplicationCommands.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/numeric/UndefinedValue.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "worksheet/dialogs/GetGridParametersForWorksHeet.h"
#include "worksheet/dialogs/ModifyColumnNameNameDialog.h"
#include "worksheet/dialogs/SelectColumnsByNameDialog.h"
#include "worksheet/dialogs/SetAndActivateVariablePolyCoordinateOffsetDialog.h"

#include <memory>
#include <string>

namespace {

using namespace commandtest;

class ColumnDialogTest : public CommandTest {
protected:
    static void SetText(BaseDialog* dialog, short item, const std::string& text)
    {
        UDialogUtils::SetItemTextWithCString(dialog->GetfDialogPtr(), item, text.c_str());
    }
    std::vector<long> SelectedColumns()
    {
        long n = 0;
        std::unique_ptr<long[]> list(command->CreateSortedListOfAllVariableSelections(&n));
        return list ? std::vector<long>(list.get(), list.get() + n) : std::vector<long>{};
    }
};

TEST_F(ColumnDialogTest, SelectingByNameFromTheWorksheetsCommand)
{
    OpenCommandWindow({{"xab", kMenuNumber}, {"Abc", kMenuNumber}, {"q", kMenuNumber}, {"ABX", kMenuNumber}}, 3);
    command->DoWorkSheetSelectColumnByNameColumn();
    auto* dialog = static_cast<SelectColumnsByNameDialog*>(command->selectColumnsByNameDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(command->DoYouHaveAnOpenSheet(), 1);
    SaveWindowsAsSeenToPNG({dialog->GetWindowPtr()}, "select_columns_by_name.png");

    // An empty text closes without changing the selection.
    dialog->HandleItemHit(1);
    RunTheCloseDown();
    EXPECT_EQ(command->selectColumnsByNameDialog, nullptr);
    EXPECT_TRUE(SelectedColumns().empty());

    command->DoWorkSheetSelectColumnByNameColumn();
    dialog = static_cast<SelectColumnsByNameDialog*>(command->selectColumnsByNameDialog);
    SetText(dialog, 7, "ab");
    dialog->HandleItemHit(1);   // begins with
    RunTheCloseDown();
    EXPECT_EQ(SelectedColumns(), (std::vector<long>{2, 4}));
}

TEST_F(ColumnDialogTest, GettersHandTheTextsTheRuleNeeds)
{
    OpenCommandWindow({{"a", kMenuNumber}}, 3);
    auto* select = new SelectColumnsByNameDialog(command);
    char buffer[kColumnNameRuleTextSize];
    char* text = buffer;
    int rule = 0, add = 0;
    SetText(select, 7, std::string(3000, 'z'));
    UDialogUtils::SetItemValue(select->GetfDialogPtr(), 6, 2);
    select->HandleItemHit(8);   // add to the selection
    ASSERT_EQ(select->GetSelectColumnByNameParaCallerProvideMem(&rule, &text, &add), 1);
    EXPECT_EQ(rule, 2);
    EXPECT_EQ(add, 1);
    EXPECT_EQ(std::string(buffer).size(), static_cast<size_t>(kColumnNameRuleTextSize - 1)) << "cut to the buffer";
    delete select;

    auto* rename = new ModifyColumnNameNameDialog(command);
    rename->ShowTheDialogAsSheet(command);
    SaveWindowsAsSeenToPNG({rename->GetWindowPtr()}, "modify_column_name.png");
    DialogRef d = rename->GetfDialogPtr();
    EXPECT_EQ(UDialogUtils::IsDialogItemActive(d, 12), 0) << "the text to add starts off";
    char find[kColumnNameRuleTextSize], with[kColumnNameRuleTextSize];
    char *f = find, *w = with;
    struct Row {
        short rule;
        const char *find, *with, *add;
        int result;
        const char *findOut, *withOut;
    } rows[] = {
        {1, "ab", "", "", 1, "ab", ""},      // the replacement may be empty
        {2, "", "x", "", 0, "", nullptr},     // nothing to find
        {3, "ab", "x", "pre_", 1, "", "pre_"},
        {5, "ab", "x", "", 0, "", ""},        // kind 5 also needs a text
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rule);
        UDialogUtils::SetItemValue(d, 6, r.rule);
        SetText(rename, 7, r.find);
        SetText(rename, 9, r.with);
        SetText(rename, 12, r.add);
        int kind = 0;
        EXPECT_EQ(rename->GetModifyColumnNameParaCallerProvideMem(&kind, &f, &w), r.result);
        EXPECT_EQ(kind, r.rule);
        EXPECT_STREQ(find, r.findOut);
        if (r.withOut) EXPECT_STREQ(with, r.withOut);
    }
    delete rename;
}

TEST_F(ColumnDialogTest, RenameFieldsFollowTheRuleAfterAClick)
{
    OpenCommandWindow({{"a", kMenuNumber}}, 3);
    auto* rename = new ModifyColumnNameNameDialog(command);
    command->modifyColumnNamesDialog = rename;
    rename->ShowTheDialogAsSheet(command);
    DialogRef d = rename->GetfDialogPtr();
    UDialogUtils::SetItemValue(d, 6, 4);
    EventRecord click{};
    click.what = mouseDown;   // anywhere: the click handler lays the fields out again
    rename->HandleClick(click);
    EXPECT_EQ(UDialogUtils::IsDialogItemActive(d, 12), 1);
    EXPECT_EQ(UDialogUtils::IsDialogItemActive(d, 7), 0);
    EXPECT_EQ(UDialogUtils::IsDialogItemActive(d, 10), 0);
    float alpha = 0;
    GetWindowAlpha(rename->GetWindowPtr(), &alpha);
    EXPECT_EQ(alpha, 1.0f);
}

TEST_F(ColumnDialogTest, TheTranslucencySliderFollowsShift)
{
    OpenCommandWindow({{"a", kMenuNumber}}, 3);
    auto* dialog = new SelectColumnsByNameDialog(command);
    command->selectColumnsByNameDialog = dialog;
    dialog->ShowTheDialogAsSheet(command);
    ControlRef slider = UDialogUtils::GetItemControlHandle(dialog->GetfDialogPtr(), 5);
    SetControlValue(slider, 40);
    dialog->AlphaScrollBarAction(slider, 0);
    float own = 0, parent = 0;
    GetWindowAlpha(dialog->GetWindowPtr(), &own);
    GetWindowAlpha(command->GetWindowPtr(), &parent);
    EXPECT_FLOAT_EQ(own, 0.6f);
    EXPECT_FLOAT_EQ(parent, 1.0f) << "the parent only with Shift held";
}

TEST_F(ColumnDialogTest, OffsetSettingsRoundTripAndANonNumberIsRefused)
{
    OpenCommandWindow({{"a", kMenuNumber}}, 3);
    auto* dialog = new SetAndActivateVariablePolyCoordinateOffsetDialog(command);
    command->coordinateOffsetDialog = dialog;
    dialog->ShowTheDialogAsSheet(command);
    DialogRef d = dialog->GetfDialogPtr();
    EXPECT_EQ(UDialogUtils::IsDialogItemActive(d, 8), 0);
    dialog->SetTheSettings(1, 1234.56789, UNDEFINED_VALUE);
    SaveWindowsAsSeenToPNG({dialog->GetWindowPtr()}, "polygon_offsets.png");
    dialog->HandleItemHit(11);
    dialog->EnableDisableAsRequired();
    EXPECT_EQ(UDialogUtils::IsDialogItemActive(d, 8), 1);
    EXPECT_EQ(UDialogUtils::IsDialogItemActive(d, 9), 0);
    int mode = 0, setX = 0, setY = 0;
    double x = 0, y = 0;
    EXPECT_EQ(dialog->GetTheSettings(&mode, &x, &y, &setX, &setY), 0);
    EXPECT_EQ(mode, 2);
    EXPECT_DOUBLE_EQ(x, 1234.57) << "six significant digits";
    EXPECT_EQ(y, 0.0) << "an empty field is 0";
    EXPECT_EQ(setX, 1);

    command->ForgetChanges();
    SetText(dialog, 8, "1.2.3");
    ScriptStandardAlert(1);
    dialog->HandleItemHit(1);
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    EXPECT_EQ(ModalTranscript().back().title, "The offset is not a number.");
    RunTheCloseDown();
    EXPECT_EQ(command->coordinateOffsetDialog, dialog) << "refused: the dialog stays open";
    dialog->HandleItemHit(2);
    RunTheCloseDown();
    EXPECT_EQ(command->coordinateOffsetDialog, nullptr);
}

TEST_F(ColumnDialogTest, GridParametersAreCheckedBeforeTheWorksheetSeesThem)
{
    OpenCommandWindow({{"a", kMenuNumber}}, 3);
    auto* dialog = new GetGridParametersForWorksHeet(command);
    command->appendGridDialog = dialog;
    dialog->ShowTheDialogAsSheet(command);
    SaveWindowsAsSeenToPNG({dialog->GetWindowPtr()}, "grid_parameters.png");
    struct Row {
        const char *dx, *nx, *ny;
        const char* alert;   // null: accepted
    } rows[] = {
        {"0", "3", "2", "The X step must not be 0."},
        {"1", "-1", "2", "The number of cells along X must be at least 1."},
        {"abc", "3", "2", "The X step is not a number."},
        {"1", "2.5", "2", "The number of cells along X is not a whole number."},
        {"1", "50000", "50000", "The grid has too many cells."},
        {"1", "3", "2", nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.dx + std::string(" ") + r.nx + " " + r.ny);
        SetText(dialog, 10, r.dx);
        SetText(dialog, 11, r.nx);
        SetText(dialog, 17, r.ny);
        const size_t before = ModalTranscript().size();
        if (r.alert) ScriptStandardAlert(1);
        EXPECT_EQ(dialog->AreTheGridParametersUsable(), r.alert ? 0 : 1);
        if (r.alert) {
            ASSERT_EQ(ModalTranscript().size(), before + 1);
            EXPECT_EQ(ModalTranscript().back().title, r.alert);
        }
    }
    double x0 = 0, dx = 0, y0 = 0, dy = 0;
    long nx = 0, ny = 0;
    EXPECT_EQ(dialog->GetGridParameters(&x0, &dx, &nx, &y0, &dy, &ny), 1);
    EXPECT_EQ(nx, 3);
    EXPECT_EQ(ny, 2);
    EXPECT_EQ(dx, 1.0);
    dialog->HandleItemHit(2);
    RunTheCloseDown();
    EXPECT_EQ(command->appendGridDialog, nullptr);
}

} // namespace
