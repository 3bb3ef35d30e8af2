// The user-defined regression sheet under a user's hand, through the X server (the suite
// holds the pointer and the keyboard, so it runs on its own): a double click on a library
// function opens the name dialog over its name, and the name typed there renames it.
#include "dialogs/curvefit/UserRegressionDialog.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "dialogs/common/tests/RealHand.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "model/view/DataView.h"
#include "platform/controls/Controls.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using realhand::ClickAt;
using realhand::Step;
using realhand::operator+;

class UserRegressionRealInputTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        if (!xtestpointer::Available()) GTEST_SKIP() << "no display with XTEST";
        UseRealClock();
        if (!app->GetPointerToPairedCurveFit()) ASSERT_TRUE(app->CreateTheNamedPreferenceLists());
        sheet = std::make_unique<HeadlessWorksheet>(
            "Growth", std::vector<HeadlessColumn>{{"Time", kBXSubNumbers, {"0", "1", "2"}},
                                                  {"Size", kBXSubNumbers, {"2", "3", "5"}}});
        parent.dataView = sheet->GetVirtualDataBase();
        if (!parent.dataView->GetVariableList()) parent.dataView->BuildTheVariableList();
        dialog = std::make_unique<UserRegressionDialog>(&parent, const_cast<char*>("User-Defined Regression"),
                                                        const_cast<char*>("Time"), const_cast<char*>("Size"), nullptr,
                                                        -1, -1);
        if (Library()->Howmany() == 0) {   // without the bundle's file, one function of our own
            UDialogUtils::SetItemTextWithCString(dialog->GetfDialogPtr(), 2, "a*x+b");
            UDialogUtils::SetItemTextWithCString(dialog->GetfDialogPtr(), 7, "a=1;b=0;");
            ScriptModalDialog({{ModalDialogStep::kSetText, 4, "Line"}, {ModalDialogStep::kClick, 1, ""}});
            dialog->SaveNewFunction();
        }
        ASSERT_TRUE(realhand::ShowInFront(dialog->GetWindowPtr())) << "the server never showed the dialog";
        EnableModalScripting(false);   // the name dialog is answered by the hand
    }
    void TearDown() override
    {
        realhand::LetGo();
        EnableModalScripting(true);
        dialog.reset();
        parent.dataView = nullptr;
        sheet.reset();
        DisplayApplicationTest::TearDown();
    }
    SearchableBxNamedObjectList* Library() { return app->GetTheListOfUserDefinedLibraryFunctions(); }

    RecordingWindow parent;
    std::unique_ptr<HeadlessWorksheet> sheet;
    std::unique_ptr<UserRegressionDialog> dialog;
};

TEST_F(UserRegressionRealInputTest, ADoubleClickOnALibraryFunctionRenamesIt)
{
    ASSERT_GT(Library()->Howmany(), 0) << "the bundle's functions are listed";
    const std::string first = Library()->GetPointerToTextAbsolutePos(0);
    Rect cell{};
    ASSERT_EQ(GetDataBrowserItemPartBounds(dialog->GetList(0), 1, 'Lnam', kDataBrowserPropertyEnclosingPart, &cell), noErr);
    Point row{static_cast<int16_t>((cell.top + cell.bottom) / 2), static_cast<int16_t>(cell.left + 20)};
    SetPort(GetWindowPort(dialog->GetWindowPtr()));
    LocalToGlobal(&row);
    // The list keeps its stored order after the rename re-sorts the lookup; the name is
    // found wherever it went.
    auto named = [&] {
        for (int32_t i = 0; i < Library()->Howmany(); ++i)
            if (std::string(Library()->GetPointerToTextAbsolutePos(i)) == "aaa growth") return true;
        return false;
    };
    EXPECT_TRUE(realhand::TypeANameAfter(ClickAt(row) + std::vector<Step>{{Step::kPress, {}}, {Step::kRelease, {}}},
                                         dialog->GetWindowPtr(), "aaa growth", named))
        << "the double click opens the name dialog and the typed name renames " << first;
    for (int32_t i = 0; i < Library()->Howmany(); ++i)
        EXPECT_NE(std::string(Library()->GetPointerToTextAbsolutePos(i)), first) << "the old name is gone";
}

}  // namespace
