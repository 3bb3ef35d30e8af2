// The split-variable sheet as a user sees it over a worksheet with two sources' worth of
// data: the heading, the sources with their proposed identifiers, the name field.
#include "dialogs/viewer/ViewerToolDialogs.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/collections/NamedObjectList.h"
#include "model/view/DataView.h"
#include "platform/controls/Controls.h"
#include "platform/windows/Windows.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A worksheet holding one source's data, the window that owns the sheet, and the sheet over
// it; the sheet goes before the worksheet it reads.
class SourceSplitVariableDialogTest : public DisplayApplicationTest {
protected:
    std::unique_ptr<SelectSourceProxyIDforSplitDialog> OpenTheSheet()
    {
        sheet_ = std::make_unique<HeadlessWorksheet>("Granites",
                                                     std::vector<HeadlessColumn>{{"SiO2", kBXSubNumbers, {"70", "72"}}});
        parent.dataView = sheet_->GetVirtualDataBase();
        if (!parent.dataView->GetVariableList()) parent.dataView->BuildTheVariableList();
        char title[] = " ";
        return std::make_unique<SelectSourceProxyIDforSplitDialog>(&parent, title);
    }
    void TearDown() override
    {
        parent.dataView = nullptr;
        sheet_.reset();
        DisplayApplicationTest::TearDown();
    }
    RecordingWindow parent;

private:
    std::unique_ptr<HeadlessWorksheet> sheet_;
};

TEST_F(SourceSplitVariableDialogTest, TheSheetShowsEachSourceWithItsProposedIdentifier)
{
    auto dialog = OpenTheSheet();
    ASSERT_NE(dialog->GetSourceList(), nullptr);
    ASSERT_EQ(dialog->GetSourceIdentifiers()->Howmany(), 1);
    EXPECT_EQ(PlatformDataBrowserCellText(dialog->GetSourceList(), 1, 'Sids'), "Group_0");
    EXPECT_EQ(dialog->GetHeadingText(), "Create Source-Based Split Variable");
    ShowWindow(dialog->GetWindowPtr());
    dialog->Draw();
    DrawControls(dialog->GetWindowPtr());
    SaveWindowsAsSeenToPNG({dialog->GetWindowPtr()}, ReviewPicturePath("split-variable-3033.png").c_str());
}

// Escape closes the sheet as Close does; it never creates the variable (item 2).
TEST_F(SourceSplitVariableDialogTest, EscapeClosesAndCreatesNothing)
{
    auto dialog = OpenTheSheet();
    ASSERT_TRUE(dialog->WasWindowCreationSuccessful());
    EventRecord escape{};
    escape.what = keyDown;
    escape.message = 27;
    dialog->HandleKeyDown(escape);
    EXPECT_EQ(parent.calls, std::vector<std::string>{"MovableModalDialogWasHit(1)"});
}

}  // namespace
