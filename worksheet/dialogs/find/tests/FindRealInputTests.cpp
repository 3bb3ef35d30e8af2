// Find as a user does it: the Find button of the dialog clicked through the X server over a
// shown worksheet whose only hit lies far below what the window shows. The grid scrolls to
// the hit, selects it and shows it on the screen after the click.
#include "worksheet/commands/tests/CommandWindow.h"

#include "app/application/ApplicationUserData.h"
#include "app/window/testing/ScreenPictures.h"
#include "app/window/testing/SettledApplicationLoop.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/draw/QuickDraw.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "worksheet/dialogs/FindAndReplaceDialog.h"

namespace {

using namespace commandtest;

class FindSheet : public OpenTableWindow {
public:
    using OpenTableWindow::OpenTableWindow;
    using BXTableWindow::findAndReplaceDialog;
};

// Real input through the X server: run alone by the test command.
class FindRealInputTest : public CommandTest {};

TEST_F(FindRealInputTest, TheFindButtonScrollsToAFarHitAndShowsIt)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    FindSheet* sheet = tablewindowtest::MakeWindowOverASheet<FindSheet>({{"t", kMenuText}}, 300, 0);
    sheet->GetVirtualDataBase()->SetTextValue(250, 0, "needle");
    WindowRef grid = sheet->GetWindowPtr();
    ShowWindow(grid);
    char find[] = "needle", replace[] = "";
    longPoint keep = {-1, -1};
    sheet->ExecuteFindAndReplace(find, replace, &keep, -1, 0, 0, 0);   // the settings the dialog opens with
    sheet->DoWorkSheetFindAndReplace();
    ASSERT_NE(sheet->findAndReplaceDialog, nullptr);
    WindowRef dialog = sheet->findAndReplaceDialog->GetWindowPtr();
    DispatchUntilSettled();

    Rect button{};
    auto* frame = static_cast<FindAndReplaceDialog*>(sheet->findAndReplaceDialog);
    UDialogUtils::GetItemRect(frame->GetfDialogPtr(), 1, &button);
    const Point centre = {static_cast<int16_t>((button.top + button.bottom) / 2),
                          static_cast<int16_t>((button.left + button.right) / 2)};
    ASSERT_TRUE(SimulateRealClick(dialog, centre, 1, 0));
    DispatchUntilSettledOnce([&] { return sheet->anchorObject == 250; });

    EXPECT_EQ(sheet->anchorObject, 250);
    EXPECT_TRUE(sheet->IsCellSelected(251, 1));
    EXPECT_FALSE(WindowHasPendingUpdate(grid)) << "the grid was left undrawn";
    SaveWindowsAsSeenToPNG({grid, dialog}, ReviewPicturePath("find-far-hit.png").c_str());
    // The hit's cell, the grid's first, holds the selection's colour, and the next row's
    // text is drawn under it.
    auto cellAt = [&](long object) {
        longRect at = {static_cast<int32_t>(object + 1), static_cast<int32_t>(object + 1), 1, 1};
        Rect cell{};
        sheet->GetCellRectFromlongRectTopLeftCellCoordinates(&at, &cell);
        return cell;
    };
    CGrafPtr port = GetWindowPort(grid);
    const Rect hit = cellAt(250), next = cellAt(251);
    const RGBColor selection = TheApplicationUserData()->GetTheApplicationPreferences()->selectedCellColor;
    const uint32_t painted = ProbePortPixel(port, (hit.left + hit.right) / 2, hit.top + 2);
    EXPECT_EQ(painted & 0xffffff, (uint32_t{selection.red} >> 8) << 16 | (uint32_t{selection.green} >> 8) << 8 |
                                      (uint32_t{selection.blue} >> 8));
    int ink = 0;
    for (int y = next.top + 2; y < next.bottom - 2; ++y)
        for (int x = next.left + 2; x < next.right - 2; ++x) {
            const uint32_t pixel = ProbePortPixel(port, x, y);
            ink += ((pixel >> 16 & 0xff) + (pixel >> 8 & 0xff) + (pixel & 0xff)) < 300;
        }
    EXPECT_GT(ink, 10) << "no text in the row under the hit";

    delete sheet->findAndReplaceDialog;
    sheet->findAndReplaceDialog = nullptr;
    CloseWithItsUser(sheet);
}

} // namespace
