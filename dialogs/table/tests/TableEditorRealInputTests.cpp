// The table editor under a user's hand, through the X server (the suite holds the pointer,
// so it runs on its own): a press on a cell of the scrolled pane dragged out past the pane's
// left edge scrolls the table back to its start and extends the selection from the pressed
// cell to the first column; the drag ends with the release and the pane's hit reaches the
// viewer.
#include "dialogs/viewer/ViewersTableEditor.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "dialogs/common/tests/RealHand.h"
#include "foundation/dialogs/DialogUtils.h"
#include "graphics/tables/BXTableObjects.h"
#include "platform/controls/Controls.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using realhand::Step;

class TableEditorRealInputTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (!xtestpointer::Available()) GTEST_SKIP() << "no display with XTEST";
        UseRealClock();
        RGBColor selection{0, 0, 0xFFFF};
        int size = 9;
        table = std::make_unique<BXTableObjects>(30, 10, &selection, 1, &size);
        for (long c = 0; c < 30; ++c) {
            table->SetColumnWidth(c, 64);
            table->SetCellContent(c, 0, std::to_string(c).c_str());
        }
        for (long r = 0; r < 10; ++r) table->SetRowHeight(r, 16);
        int ok = 0;
        editor = std::make_unique<ViewersTableEditor>(&parent, const_cast<char*>("Table Editor"), table.get(), &ok);
        ASSERT_EQ(ok, 1);
        MoveWindow(editor->GetWindowPtr(), 200, 80, false);
        ASSERT_TRUE(realhand::ShowInFront(editor->GetWindowPtr())) << "the server never showed the editor";
    }
    void TearDown() override
    {
        realhand::LetGo();
        editor.reset();
        table.reset();
        DisplayApplicationTest::TearDown();
    }
    Point Global(short h, short v)
    {
        Point p{v, h};
        SetPort(GetWindowPort(editor->GetWindowPtr()));
        LocalToGlobal(&p);
        return p;
    }
    RecordingWindow parent;
    std::unique_ptr<BXTableObjects> table;
    std::unique_ptr<ViewersTableEditor> editor;
};

} // namespace

TEST_F(TableEditorRealInputTest, ADragPastThePanesLeftEdgeScrollsBackAndSelectsToTheFirstColumn)
{
    ControlRef bar = UDialogUtils::GetItemControlHandle(editor->GetfDialogPtr(), 12);
    ASSERT_TRUE(IsControlActive(bar));
    SetControl32BitValue(bar, 400);
    editor->Draw();
    Rect pane{};
    UDialogUtils::GetItemRect(editor->GetfDialogPtr(), 14, &pane);
    // Column 7 of row 0 (table x 500) under the press; then out to the left of the window.
    const Point press = Global(static_cast<short>(pane.left + 100), static_cast<short>(pane.top + 8));
    const Point out = Global(static_cast<short>(pane.left - 20), static_cast<short>(pane.top + 8));
    // Held out there until the pane has scrolled back to its first column and the selection
    // reached it, each tick of the tracking scrolling a step.
    BXTableObjects* shown = editor->GetPointerToTableObject();
    std::vector<Step> steps = {{Step::kMove, press}, {Step::kPress, {}}, {Step::kMove, out},
                               realhand::HeldUntil([&] {
                                   longPoint cell{-1, -1};
                                   shown->GetActiveCell(&cell);
                                   return editor->HorizontalPosition() == 0 && cell.h == 0;
                               }),
                               {Step::kRelease, {}}};
    EXPECT_TRUE(realhand::PlayThenWait(steps, [&] { return !realhand::HitsOf(parent).empty(); }));
    EXPECT_EQ(realhand::HitsOf(parent), std::vector<std::string>{"MovableModalDialogWasHit(14)"});
    EXPECT_EQ(editor->HorizontalPosition(), 0);
    BXTableObjects* t = editor->GetPointerToTableObject();
    longPoint active{-1, -1};
    t->GetActiveCell(&active);
    // The last re-selection Shift-clicked the first column's cell, which is active now.
    EXPECT_EQ(active.h, 0);
    EXPECT_EQ(active.v, 0);
    EXPECT_EQ(t->GetNumberOfSelectedCells(), 8);
    for (long c = 0; c <= 7; ++c) EXPECT_NE(t->GetPointerToCellData(c, 0)->selected, 0) << c;
    SaveWindowsAsSeenToPNG({editor->GetWindowPtr()}, ReviewPicturePath("table-editor-4510-drag.png").c_str());
}
