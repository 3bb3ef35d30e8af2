// The split and summarize sheet over a worksheet's variables: its three lists, when OK is
// offered, the statistics the parent receives, and text variables kept out of the
// variables to process.
#include "worksheet/commands/tests/CommandWindow.h"
#include "worksheet/dialogs/derive/tests/VariableListsTestSupport.h"

#include "app/application/ApplicationCommands.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "model/view/DataView.h"
#include "worksheet/dialogs/PivotAndSummarizeDialog.h"
#include "worksheet/dialogs/PivotRawDataPickNameSelectionsDialog.h"
#include "worksheet/testing/WorksheetWindows.h"
#include "app/menus/tests/MenuTestSupport.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace commandtest;
using namespace listtest;

class SplitDialogTest : public CommandTest {
protected:
    // A worksheet of a text grouping variable, two numbers and a second text.
    PivotAndSummarizeDialog* OpenSummarySheet(long preselected)
    {
        OpenCommandWindow({{"Site", kMenuText}, {"Depth", kMenuNumber}, {"Mass", kMenuNumber}, {"Note", kMenuText}}, 4);
        BXVirtualDataBase* view = command->GetVirtualDataBase();
        view->BuildTheVariableList();
        auto* dialog = new PivotAndSummarizeDialog(command, preselected);
        command->pivotAndSummarizeDialog = dialog;
        EXPECT_EQ(dialog->ProvidePointerToTheSearchListWithNames(view->GetVariableList(), view), 1);
        dialog->ShowTheDialogAsSheet(command);
        Activate(dialog);
        return dialog;
    }
};

TEST_F(SplitDialogTest, OpensWithThePreselectedGroupAndTheSumOn)
{
    PivotAndSummarizeDialog* dialog = OpenSummarySheet(0);
    DialogRef d = dialog->GetfDialogPtr();
    EXPECT_EQ(command->DoYouHaveAnOpenSheet(), 1);
    EXPECT_EQ(dialog->GetPrimarySplitVariable(), 0);
    EXPECT_EQ(dialog->GetOptionalVarSelectionIfAny(), -1);
    EXPECT_EQ(UDialogUtils::GetItemValue(d, 9), 1) << "the sum is on";
    EXPECT_EQ(UDialogUtils::GetItemValue(d, 16), 0);
    EXPECT_EQ(UDialogUtils::IsDialogItemActive(d, 1), 0) << "nothing to process yet";
    EXPECT_EQ(UDialogUtils::IsDialogItemActive(d, 19), 1) << "exactly one statistic";
    EXPECT_EQ(UDialogUtils::GetItemControlHandle(d, 20), dialog->GetFirstSplitList());
    EXPECT_EQ(UDialogUtils::GetItemControlHandle(d, 22), dialog->GetProcessList());
    EXPECT_EQ(dialog->GetHeadingText(), "Split, Pivot, Summarize");
    EXPECT_EQ(dialog->TypeOfVariable(0), kMenuText) << "the type each entry carries";
    EXPECT_EQ(dialog->TypeOfVariable(1), kMenuNumber);
    Select(dialog->GetProcessList(), {2, 3});
    SaveWindowsAsSeenToPNG({command->GetWindowPtr(), dialog->GetWindowPtr()}, "split_and_summarize.png");

    // Coming back re-selects the group and turns the sum on again.
    Select(dialog->GetFirstSplitList(), {4});
    UDialogUtils::SetItemValue(d, 9, 0);
    Activate(dialog);
    EXPECT_EQ(dialog->GetPrimarySplitVariable(), 0);
    EXPECT_EQ(UDialogUtils::GetItemValue(d, 9), 1);
}

TEST_F(SplitDialogTest, OkNeedsAGroupAVariableAndAStatistic)
{
    PivotAndSummarizeDialog* dialog = OpenSummarySheet(-1);
    DialogRef d = dialog->GetfDialogPtr();
    EXPECT_EQ(dialog->GetPrimarySplitVariable(), -1);
    struct Row {
        std::vector<DataBrowserItemID> group, process;
        std::vector<short> statistics;
        int ok, plainNamesOffered;
    } rows[] = {
        {{}, {2}, {9}, 0, 1},
        {{1}, {}, {9}, 0, 1},
        {{1}, {2, 3}, {}, 0, 0},
        {{1}, {2, 3}, {12}, 1, 1},
        {{4}, {3}, {8, 15}, 1, 0},   // a text variable may group
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.ok * 10 + r.plainNamesOffered);
        Select(dialog->GetFirstSplitList(), r.group);
        Select(dialog->GetProcessList(), r.process);
        for (short item = 8; item <= 15; ++item) UDialogUtils::SetItemValue(d, item, 0);
        for (short item : r.statistics) UDialogUtils::SetItemValue(d, item, 1);
        Click(dialog);
        EXPECT_EQ(UDialogUtils::IsDialogItemActive(d, 1), r.ok);
        EXPECT_EQ(UDialogUtils::IsDialogItemActive(d, 19), r.plainNamesOffered);
    }
}

TEST_F(SplitDialogTest, TextVariablesCannotBeProcessedButCanSplit)
{
    PivotAndSummarizeDialog* dialog = OpenSummarySheet(-1);
    Select(dialog->GetProcessList(), {1, 2, 3, 4});
    long n = 0;
    std::unique_ptr<int[]> chosen(dialog->CreateSelectionlist(&n));
    ASSERT_EQ(n, 2);
    EXPECT_EQ(chosen[0], 1);
    EXPECT_EQ(chosen[1], 2);
    Select(dialog->GetFurtherSplitList(), {4});
    EXPECT_EQ(dialog->GetOptionalVarSelectionIfAny(), 3);
    Select(dialog->GetFirstSplitList(), {1, 4});
    EXPECT_EQ(dialog->GetPrimarySplitVariable(), 3) << "one group only";

    Select(dialog->GetProcessList(), {});
    n = 7;
    EXPECT_EQ(dialog->CreateSelectionlist(&n), nullptr);
    EXPECT_EQ(n, 0);
}

TEST_F(SplitDialogTest, TheParentReceivesTheNineFlagsOkMakesTheSummaryAndCancelCloses)
{
    PivotAndSummarizeDialog* dialog = OpenSummarySheet(0);
    // Hits toggle the statistics, the object names and the plain names.
    for (short item : {8, 9, 14, 16, 19}) dialog->HandleItemHit(item);
    int f[9] = {};
    EXPECT_EQ(dialog->GetTypeOfSummary(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8]), 1);
    EXPECT_EQ(std::vector<int>(f, f + 9), (std::vector<int>{1, 0, 0, 0, 0, 0, 1, 0, 1}));
    EXPECT_EQ(dialog->GetUseSplitAsObjectName(), 1);

    // OK hands the choices to the summary of two sites (a worksheet window needs the
    // application's menus); a window it makes goes with the test.
    menutest::LoadTheFixedMenus();
    BXVirtualDataBase* view = command->GetVirtualDataBase();
    for (long r = 0; r < 4; ++r) {
        view->SetTextValue(r, 0, r < 2 ? "north" : "south");
        view->SetValue(r, 2L, 1.0 + r);
    }
    const std::vector<BXTableWindow*> before = WorksheetWindows();
    Select(dialog->GetProcessList(), {2});
    dialog->HandleItemHit(1);
    RunTheCloseDown();
    EXPECT_EQ(command->pivotAndSummarizeDialog, nullptr);
    std::vector<BXTableWindow*> made;
    for (BXTableWindow* w : WorksheetWindows())
        if (std::find(before.begin(), before.end(), w) == before.end()) made.push_back(w);
    ASSERT_EQ(made.size(), 1u) << "OK makes the summary worksheet";
    BXVirtualDataBase* summary = made[0]->GetVirtualDataBase();
    // One row per site named after it, the count and the deviation of the variable chosen.
    ASSERT_EQ(summary->GetTheNumberOfObjects(), 2);
    ASSERT_EQ(summary->GetTheNumberOfVariables(), 2);
    EXPECT_STREQ(summary->GetPointerToVariableName(0), "Depth_N");
    EXPECT_STREQ(summary->GetPointerToVariableName(1), "Depth_StdDev");
    for (long site = 0; site < 2; ++site) {
        SCOPED_TRACE(site);
        EXPECT_STREQ(summary->GetPointerToObjectName(site), site ? "south" : "north");
        const double a = view->GetValue(2 * site, 1L), b = view->GetValue(2 * site + 1, 1L);
        EXPECT_EQ(summary->GetValue(site, 0L), 2);
        EXPECT_NEAR(summary->GetValue(site, 1L), std::fabs(a - b) / std::sqrt(2.0), 1e-12);
    }
    for (BXTableWindow* w : made) delete w;

    dialog = new PivotAndSummarizeDialog(command, 0);
    command->pivotAndSummarizeDialog = dialog;
    EXPECT_EQ(dialog->ProvidePointerToTheSearchListWithNames(nullptr, nullptr), 0);
    dialog->HandleItemHit(2);
    RunTheCloseDown();
    EXPECT_EQ(command->pivotAndSummarizeDialog, nullptr);
}

TEST_F(SplitDialogTest, CrossTabulatingTakesTextsAndTheNameOrder)
{
    OpenCommandWindow({{"Site", kMenuText}, {"Depth", kMenuNumber}, {"Note", kMenuText}}, 4);
    BXVirtualDataBase* view = command->GetVirtualDataBase();
    view->BuildTheVariableList();
    auto* dialog = new PivotRawDataPickNameSelectionsDialog(command, 0);
    command->groupingVariableDialog = dialog;
    ASSERT_EQ(dialog->ProvidePointerToTheSearchListWithNames(view->GetVariableList(), view), 1);
    dialog->ShowTheDialogAsSheet(command);
    DialogRef d = dialog->GetfDialogPtr();
    EventRecord event{};
    event.what = activateEvt;
    dialog->Activate(event);
    EXPECT_EQ(dialog->GetPrimarySplitVariable(), 0);
    EXPECT_EQ(UDialogUtils::IsDialogItemActive(d, 1), 0) << "nothing to process";
    EXPECT_EQ(UDialogUtils::GetItemValue(d, 3), 0) << "category first";
    Select(dialog->GetProcessList(), {2, 3});   // texts can be processed
    SaveWindowsAsSeenToPNG({command->GetWindowPtr(), dialog->GetWindowPtr()}, "split_and_cross_tabulate.png");
    EventRecord click{};
    click.what = mouseDown;
    dialog->HandleClick(click);
    EXPECT_EQ(UDialogUtils::IsDialogItemActive(d, 1), 1);
    long n = 0;
    std::unique_ptr<int[]> chosen(dialog->CreateSelectionlist(&n));
    EXPECT_EQ(n, 2);
    dialog->HandleItemHit(3);
    EXPECT_EQ(dialog->nameOrder, 1);
    Select(dialog->GetGroupingList(), {});
    dialog->HandleClick(click);
    EXPECT_EQ(UDialogUtils::IsDialogItemActive(d, 1), 0) << "no group";
    dialog->HandleItemHit(2);
    RunTheCloseDown();
    EXPECT_EQ(command->groupingVariableDialog, nullptr);
}

} // namespace
