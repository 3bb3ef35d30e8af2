// The stack sheet: the worksheet's selection preselected once, when OK is offered, numbers
// and texts kept apart (told once per mixed selection), and what the parent receives.
#include "worksheet/commands/tests/CommandWindow.h"

#include "app/application/ApplicationCommands.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "model/view/DataView.h"
#include "platform/testing/ScriptedAnswers.h"
#include "worksheet/dialogs/StackColumnsDataDialog.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace commandtest;

class StackDialogTest : public CommandTest {
protected:
    StackColumnsDataDialog* OpenStackSheet(std::vector<long> preselected)
    {
        OpenCommandWindow({{"Site", kMenuText}, {"Depth", kMenuNumber}, {"Mass", kMenuNumber}, {"Calc", kMenuFormula},
                           {"Note", kMenuText}},
                          4);
        BXVirtualDataBase* view = command->GetVirtualDataBase();
        view->BuildTheVariableList();
        auto* dialog = new StackColumnsDataDialog(command, preselected.data(), static_cast<long>(preselected.size()));
        command->stackVariablesDialog = dialog;
        EXPECT_EQ(dialog->ProvidePointerToTheSearchListWithNames(view->GetVariableList(), view), 1);
        dialog->ShowTheDialogAsSheet(command);
        Activate(dialog);
        return dialog;
    }
    static void Activate(StackColumnsDataDialog* dialog)
    {
        EventRecord event{};
        event.what = activateEvt;
        event.modifiers = activeFlag;
        dialog->Activate(event);
    }
    static void Select(ControlRef list, std::vector<DataBrowserItemID> ids)
    {
        SetDataBrowserSelectedItems(list, static_cast<ItemCount>(ids.size()), ids.data(), kDataBrowserItemsAssign);
    }
    static std::vector<int> Chosen(StackColumnsDataDialog* dialog)
    {
        long n = 0;
        std::unique_ptr<int[]> list(dialog->CreateSelectionlist(&n));
        return list ? std::vector<int>(list.get(), list.get() + n) : std::vector<int>{};
    }
};

TEST_F(StackDialogTest, PreselectsTheWorksheetsColumnsAtTheFirstActivationOnly)
{
    StackColumnsDataDialog* dialog = OpenStackSheet({1, 2});
    DialogRef d = dialog->GetfDialogPtr();
    EXPECT_EQ(Chosen(dialog), (std::vector<int>{1, 2}));
    EXPECT_EQ(UDialogUtils::IsDialogItemActive(d, 1), 1);
    EXPECT_EQ(UDialogUtils::GetItemValue(d, 13), 0);
    EXPECT_EQ(UDialogUtils::GetItemValue(d, 14), 1);
    EXPECT_EQ(UDialogUtils::GetItemControlHandle(d, 15), dialog->GetGroupingList());
    EXPECT_EQ(UDialogUtils::GetItemControlHandle(d, 16), dialog->GetStackList());
    EXPECT_FALSE(IsControlActive(dialog->GetGroupingList())) << "labels by column name";
    SaveWindowsAsSeenToPNG({command->GetWindowPtr(), dialog->GetWindowPtr()}, "stack_columns.png");

    Select(dialog->GetStackList(), {3});
    Activate(dialog);
    EXPECT_EQ(Chosen(dialog), (std::vector<int>{2}));
    EXPECT_EQ(UDialogUtils::IsDialogItemActive(d, 1), 0) << "one column is not a stack";
}

TEST_F(StackDialogTest, OkFollowsTheKindOfLabelAndTheTypes)
{
    StackColumnsDataDialog* dialog = OpenStackSheet({});
    DialogRef d = dialog->GetfDialogPtr();
    // Only text variables may group the labels.
    Select(dialog->GetGroupingList(), {2});
    EXPECT_EQ(dialog->GetPrimarySplitVariable(), -1);
    struct Row {
        short kind;
        std::vector<DataBrowserItemID> group, stack;
        int ok;
    } rows[] = {
        {1, {}, {2, 3}, 1},
        {1, {}, {2, 4}, 1},      // a number and a formula stack together
        {3, {}, {1, 5}, 1},      // texts together
        {2, {}, {2, 3}, 0},      // labels by group need a group
        {2, {5}, {2, 3}, 1},
        {1, {}, {}, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind * 100 + static_cast<int>(r.stack.size()));
        UDialogUtils::SetItemValue(d, 3, r.kind);
        Select(dialog->GetGroupingList(), r.group);
        Select(dialog->GetStackList(), r.stack);
        dialog->HandleItemHit(3);   // the pop-up changed
        EventRecord key{};
        key.what = keyDown;
        key.message = 'a';
        dialog->HandleKeyDown(key);   // a key runs the check as a click does
        EXPECT_EQ(UDialogUtils::IsDialogItemActive(d, 1), r.ok);
        EXPECT_EQ(IsControlActive(dialog->GetGroupingList()) != 0, r.kind == 2);
    }
}

TEST_F(StackDialogTest, AMixedSelectionIsToldOnceAndKeepsOkOff)
{
    StackColumnsDataDialog* dialog = OpenStackSheet({});
    DialogRef d = dialog->GetfDialogPtr();
    Select(dialog->GetStackList(), {1, 2});
    ScriptStandardAlert(1);
    ScriptStandardAlert(1);
    const size_t queued = PendingScriptedAnswers();
    dialog->HandleItemHit(13);
    EventRecord key{};
    key.what = keyDown;
    key.message = 'a';
    dialog->HandleKeyDown(key);
    EXPECT_EQ(PendingScriptedAnswers(), queued - 1) << "told at the first hit";
    dialog->HandleItemHit(14);
    dialog->HandleKeyDown(key);
    EXPECT_EQ(PendingScriptedAnswers(), queued - 1) << "not again while the selection stays";
    EXPECT_EQ(UDialogUtils::IsDialogItemActive(d, 1), 0);
    Select(dialog->GetStackList(), {1, 3});
    dialog->HandleItemHit(13);
    dialog->HandleKeyDown(key);
    EXPECT_EQ(PendingScriptedAnswers(), queued - 2) << "a new mixed selection is told";
}

TEST_F(StackDialogTest, TheParentStacksWithTheChoices)
{
    StackColumnsDataDialog* dialog = OpenStackSheet({1, 2});
    DialogRef d = dialog->GetfDialogPtr();
    const std::string longName(2000, 'n');
    UDialogUtils::SetItemTextWithCString(d, 9, longName.c_str());
    UDialogUtils::SetItemTextWithCString(d, 11, "Value");
    dialog->HandleItemHit(13);
    int a = 0, b = 0;
    EXPECT_EQ(dialog->GetTypeOfStacking(&a, &b), 1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(std::string(dialog->GetPointerToNewVariableNameForSplit()), longName) << "read whole";
    EXPECT_STREQ(dialog->GetPointerToNewVariableNameForData(), "Value");
    const long before = command->GetVirtualDataBase()->GetTheNumberOfVariables();
    dialog->HandleItemHit(1);
    RunTheCloseDown();
    EXPECT_EQ(command->stackVariablesDialog, nullptr);
    EXPECT_GE(command->GetVirtualDataBase()->GetTheNumberOfVariables(), before);
}

TEST_F(StackDialogTest, TheWorksheetsCommandOpensTheSheetOverItsSelection)
{
    OpenCommandWindow({{"a", kMenuNumber}, {"b", kMenuNumber}, {"c", kMenuNumber}}, 3);
    command->SetVariableRangeCellSelection(1, 2, 0);
    command->DoWorksheetStackVariable();
    auto* dialog = static_cast<StackColumnsDataDialog*>(command->stackVariablesDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(command->DoYouHaveAnOpenSheet(), 1);
    Activate(dialog);
    EXPECT_FALSE(Chosen(dialog).empty());
    dialog->HandleItemHit(2);
    RunTheCloseDown();
    EXPECT_EQ(command->stackVariablesDialog, nullptr);
}

} // namespace
