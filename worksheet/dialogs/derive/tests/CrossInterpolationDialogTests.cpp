// The cross-interpolation sheet: when OK is offered, the radio pair, text variables kept out
// of every list, the first prediction variable in worksheet order, and the new worksheet OK
// makes through the worksheet's command.
#include "worksheet/commands/tests/CommandWindow.h"
#include "worksheet/dialogs/derive/tests/VariableListsTestSupport.h"

#include "app/application/ApplicationCommands.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "model/view/DataView.h"
#include "worksheet/dialogs/CrossInterpolationsDialog.h"
#include "worksheet/testing/WorksheetWindows.h"

#include <algorithm>
#include <vector>

namespace {

using namespace commandtest;
using namespace listtest;

class CrossInterpolationDialogTest : public CommandTest {
protected:
    // X, Y, a text and the positions P.
    CrossInterpolationsDialog* OpenTheSheet()
    {
        OpenCommandWindow({{"X", kMenuNumber}, {"Y", kMenuNumber}, {"Note", kMenuText}, {"P", kMenuNumber}}, 3);
        command->DoWorkSheetCrossInterpolateColumns();
        auto* dialog = static_cast<CrossInterpolationsDialog*>(command->crossInterpolateDialog);
        if (dialog) Activate(dialog);
        return dialog;
    }
};

TEST_F(CrossInterpolationDialogTest, OkNeedsAllThreeListsAndTextsCannotBeChosen)
{
    CrossInterpolationsDialog* dialog = OpenTheSheet();
    ASSERT_NE(dialog, nullptr);
    DialogRef d = dialog->GetfDialogPtr();
    EXPECT_EQ(dialog->GetWindowModality(), kWindowModalitySheet);
    EXPECT_EQ(dialog->GetHeadingText(), "Cross-Interpolate");
    EXPECT_EQ(UDialogUtils::GetItemControlHandle(d, 20), dialog->GetGuideXList());
    EXPECT_EQ(UDialogUtils::GetItemControlHandle(d, 22), dialog->GetPredictionList());
    EXPECT_EQ(dialog->GetSelectionGuideX(), -1) << "nothing preselected";
    EXPECT_EQ(UDialogUtils::IsDialogItemActive(d, 1), 0);
    struct Row {
        std::vector<DataBrowserItemID> x, y, p;
        int ok;
    } rows[] = {
        {{1}, {2}, {}, 0},
        {{1}, {}, {4}, 0},
        {{}, {2}, {4}, 0},
        {{3}, {2}, {4}, 0},   // the text cannot be the guide X
        {{1}, {2}, {4}, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.x.size() * 100 + r.y.size() * 10 + r.p.size());
        Select(dialog->GetGuideXList(), r.x);
        Select(dialog->GetGuideYList(), r.y);
        Select(dialog->GetPredictionList(), r.p);
        Click(dialog);
        EXPECT_EQ(UDialogUtils::IsDialogItemActive(d, 1), r.ok);
    }
    Select(dialog->GetPredictionList(), {4, 3, 1});
    EXPECT_EQ(dialog->GetXIndependentForPredictionLocations(), 0) << "the first in worksheet order; the text is left out";
    Select(dialog->GetGuideYList(), {3});
    EXPECT_EQ(dialog->GetSelectionGuideY(), -1) << "the text cannot be chosen";
    SaveWindowsAsSeenToPNG({command->GetWindowPtr(), dialog->GetWindowPtr()}, "cross_interpolate.png");
    dialog->HandleItemHit(2);
    RunTheCloseDown();
    EXPECT_EQ(command->crossInterpolateDialog, nullptr);
}

TEST_F(CrossInterpolationDialogTest, EitherRadioButtonHitSwitchesTheKind)
{
    CrossInterpolationsDialog* dialog = OpenTheSheet();
    ASSERT_NE(dialog, nullptr);
    DialogRef d = dialog->GetfDialogPtr();
    EXPECT_EQ(dialog->GetTypeOfInterpolation(), 1) << "linear at the start";
    const struct {
        short hit;
        int kind;
    } steps[] = {{8, 2}, {8, 1}, {11, 2}, {11, 1}, {8, 2}};   // the one on, or the one off: both switch
    for (const auto& s : steps) {
        dialog->HandleItemHit(s.hit);
        EXPECT_EQ(dialog->GetTypeOfInterpolation(), s.kind) << s.hit;
        EXPECT_NE(UDialogUtils::GetItemValue(d, 8), UDialogUtils::GetItemValue(d, 11));
    }
    RunTheCloseDown();
    EXPECT_EQ(command->crossInterpolateDialog, dialog) << "the radio buttons close nothing";
    dialog->HandleItemHit(2);
    RunTheCloseDown();
}

TEST_F(CrossInterpolationDialogTest, APreselectedGuideComesBackAtEveryActivation)
{
    OpenCommandWindow({{"X", kMenuNumber}, {"Y", kMenuNumber}}, 3);
    BXVirtualDataBase* view = command->GetVirtualDataBase();
    view->BuildTheVariableList();
    auto* dialog = new CrossInterpolationsDialog(command, 1);
    command->crossInterpolateDialog = dialog;
    ASSERT_EQ(dialog->ProvidePointerToTheSearchListWithNames(view->GetVariableList(), view), 1);
    EXPECT_EQ(dialog->ProvidePointerToTheSearchListWithNames(view->GetVariableList(), view), 0) << "only once";
    dialog->ShowTheDialogAsSheet(command);
    Activate(dialog);
    EXPECT_EQ(dialog->GetSelectionGuideX(), 1);
    Select(dialog->GetGuideXList(), {1});
    Activate(dialog);
    EXPECT_EQ(dialog->GetSelectionGuideX(), 1);
    dialog->HandleItemHit(2);
    RunTheCloseDown();
    EXPECT_EQ(command->crossInterpolateDialog, nullptr);
}

TEST_F(CrossInterpolationDialogTest, OnlyTextVariablesLeaveNothingToChoose)
{
    OpenCommandWindow({{"a", kMenuText}, {"b", kMenuText}}, 3);
    command->DoWorkSheetCrossInterpolateColumns();
    auto* dialog = static_cast<CrossInterpolationsDialog*>(command->crossInterpolateDialog);
    ASSERT_NE(dialog, nullptr);
    Activate(dialog);
    for (ControlRef list : {dialog->GetGuideXList(), dialog->GetGuideYList(), dialog->GetPredictionList()})
        Select(list, {1, 2});
    Click(dialog);
    EXPECT_EQ(dialog->GetSelectionGuideX(), -1);
    EXPECT_EQ(dialog->GetXIndependentForPredictionLocations(), -1);
    EXPECT_EQ(UDialogUtils::IsDialogItemActive(dialog->GetfDialogPtr(), 1), 0);
    dialog->HandleItemHit(2);
    RunTheCloseDown();
}

TEST_F(CrossInterpolationDialogTest, OkInterpolatesIntoANewWorksheet)
{
    menutest::LoadTheFixedMenus();
    CrossInterpolationsDialog* dialog = OpenTheSheet();
    ASSERT_NE(dialog, nullptr);
    BXVirtualDataBase* view = command->GetVirtualDataBase();
    const double x[] = {0, 1, 2}, y[] = {0, 10, 20}, p[] = {0.5, 1.5, 2};
    for (long r = 0; r < 3; ++r) {
        view->SetValue(r, 0L, x[r]);
        view->SetValue(r, 1L, y[r]);
        view->SetValue(r, 3L, p[r]);
    }
    Select(dialog->GetGuideXList(), {1});
    Select(dialog->GetGuideYList(), {2});
    Select(dialog->GetPredictionList(), {4});
    Click(dialog);
    const std::vector<BXTableWindow*> before = WorksheetWindows();
    dialog->HandleItemHit(1);
    RunTheCloseDown();
    EXPECT_EQ(command->crossInterpolateDialog, nullptr);
    BXTableWindow* made = nullptr;
    for (BXTableWindow* w : WorksheetWindows())
        if (std::find(before.begin(), before.end(), w) == before.end()) made = w;
    ASSERT_NE(made, nullptr);
    BXVirtualDataBase* result = made->GetVirtualDataBase();
    ASSERT_EQ(result->GetTheNumberOfVariables(), 2);
    EXPECT_STREQ(result->GetPointerToVariableName(0), "P");
    for (long r = 0; r < 3; ++r) EXPECT_NEAR(result->GetValue(r, 1L), 10 * p[r], 1e-9) << "linear, row " << r;
    delete made;
}

} // namespace
