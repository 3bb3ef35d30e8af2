// What every worksheet dialog shares: the movable-modal placement, the heading pane and
// its progress bar, the keys, the deferred close-down and the sheet that goes with its
// parent.
#include "worksheet/commands/tests/CommandWindow.h"

#include "app/application/ApplicationCommands.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/controls/Controls.h"
#include "platform/draw/QuickDraw.h"
#include "platform/menus/Menus.h"
#include "platform/testing/TestFixtures.h"
#include "worksheet/dialogs/AppendColumnsDialog.h"
#include "worksheet/dialogs/AppendRowsDialog.h"
#include "worksheet/dialogs/FindAndReplaceDialog.h"

#include <string>

namespace {

using namespace commandtest;

class DialogFrameTest : public CommandTest {
protected:
    // This text also has to match the heading text the tests compare with.
    char title[32] = "Append Column(s)";
};

// The rectangles read top, left, bottom, right and the points v, h. The first parent is 600 high,
// so v is 100 + 300 + 2 - 65 = 337. The second is only 60 high and the same sum gives 67, which is
// raised to the limit of 102. In the third, 101 / 2 gives 50 and 21 / 2 gives 10, hence 42.
TEST(DialogFramePlacementTest, CentredOverTheParentNeverAboveItsTop)
{
    struct Row {
        Rect parent;
        int width, height;
        Point expected;
    } rows[] = {
        {{100, 200, 700, 1000}, 360, 130, {100 + 300 + 2 - 65, 200 + 400 - 180}},
        {{100, 200, 160, 1000}, 360, 130, {102, 420}},   // short parent: 2 below its top
        {{0, 0, 101, 101}, 31, 21, {0 + 50 + 2 - 10, 50 - 15}},   // integer division
    };
    for (const Row& r : rows) {
        const Point at = DialogFrame::MovableModalPlacement(r.parent, r.width, r.height);
        EXPECT_EQ(at.v, r.expected.v);
        EXPECT_EQ(at.h, r.expected.h);
    }
}

TEST_F(DialogFrameTest, TheHeadingPaneDrawsTheWellTheBarAndTheText)
{
    OpenCommandWindow({{"a", kMenuNumber}}, 3);
    auto* dialog = new AppendColumnsDialog(command, title);
    ASSERT_TRUE(dialog->WasWindowCreationSuccessful());
    // Shown as a sheet first, because the report below is ignored by any other presentation.
    dialog->ShowTheDialogAsSheet(command);
    RGBColor red = {0xFFFF, 0, 0};
    dialog->ActionOccuredInProcessYouStarted(0.4, &red, nullptr);
    EXPECT_EQ(dialog->GetHeadingText(), "Append Column(s)");
    SaveWindowsAsSeenToPNG({dialog->GetWindowPtr()}, "append_sheet_heading_at_40.png");

    Rect pane;
    UDialogUtils::GetItemRect(dialog->GetfDialogPtr(), 8, &pane);
    Rect inside = pane;
    // The same inset the pane uses for its bar, 2 across and 1 down; a change to the drawn inset
    // has to be made here too.
    inside.left += 2, inside.right -= 2, inside.top += 1, inside.bottom -= 1;
    // The width is cut to whole pixels, so barEnd is the first column after the bar: an inside 300
    // wide gives 120 red columns. The probes at barEnd - 1 and barEnd + 1 sit on either side of
    // that edge.
    const int barEnd = inside.left + static_cast<int>((inside.right - inside.left) * 0.4);
    CGrafPtr port = GetWindowPort(dialog->GetWindowPtr());
    const int v = inside.bottom - 2;   // below the text
    EXPECT_EQ(ProbePortPixel(port, inside.left, v) & 0xFFFFFF, 0xFF0000u) << "the bar starts at the inset's left";
    EXPECT_EQ(ProbePortPixel(port, barEnd - 1, v) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(ProbePortPixel(port, barEnd + 1, v) & 0xFFFFFF, 0xFFFFFFu) << "white after the bar";
    EXPECT_EQ(ProbePortPixel(port, inside.right - 1, v) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_NE(ProbePortPixel(port, pane.left, v) & 0xFFFFFF, 0xFFFFFFu) << "the well's edge";
    // Some dark text pixels in the middle of the pane.
    int dark = 0;
    // A pixel counts as text only when both its blue and its red byte are below 0x40. The red bar
    // fails by its red byte and the white by both, so neither adds to the count.
    for (int h = inside.left; h < inside.right; ++h)
        for (int y = inside.top; y < inside.bottom; ++y)
            if ((ProbePortPixel(port, h, y) & 0xFF) < 0x40 && ((ProbePortPixel(port, h, y) >> 16) & 0xFF) < 0x40) ++dark;
    EXPECT_GT(dark, 20);

    // A report that leaves the bar's width as drawn draws nothing; one that moves it, or
    // changes its colour, draws the pane again.
    const RGBColor blue = {0, 0, 0xFFFF};
    // Puts one blue pixel where the bar is probed. It survives only if the next report draws
    // nothing, which makes a skipped redraw visible.
    auto mark = [&] {
        SetPort(port);
        RGBForeColor(&blue);
        const Rect dot = {static_cast<int16_t>(v), inside.left, static_cast<int16_t>(v + 1),
                          static_cast<int16_t>(inside.left + 1)};
        PaintRect(&dot);
    };
    const struct {
        double fraction;
        RGBColor colour;
        uint32_t pixel;
    } reports[] = {{0.4001, red, 0x0000FFu}, {0.6, red, 0xFF0000u}, {0.6, {0, 0xFFFF, 0}, 0x00FF00u}};
    for (const auto& r : reports) {
        mark();
        // The rows are const and the report takes a plain pointer, so each one is copied.
        RGBColor colour = r.colour;
        dialog->ActionOccuredInProcessYouStarted(r.fraction, &colour, nullptr);
        EXPECT_EQ(ProbePortPixel(port, inside.left, v) & 0xFFFFFF, r.pixel) << r.fraction;
    }

    command->insertColumnsDialog = dialog;   // any slot the window closes down
    command->MovableModalDialogWasHit(2);
    RunTheCloseDown();
}

TEST_F(DialogFrameTest, ProgressShowsOnlyOnASheetAndATextOnlyForItsRedraw)
{
    OpenCommandWindow({{"a", kMenuNumber}}, 3);
    // The third argument of 1 builds the movable-modal form here, while the two-argument call
    // further down builds the sheet.
    auto* modal = new AppendColumnsDialog(command, title, 1);
    ASSERT_TRUE(modal->WasWindowCreationSuccessful());
    modal->ActionOccuredInProcessYouStarted(0.5, nullptr, nullptr);
    EXPECT_EQ(modal->GetProgressFraction(), 0.0) << "a movable-modal dialog shows no progress";
    // No slot of the window holds this dialog, so the test deletes it itself; the same goes for
    // the sheet below.
    delete modal;

    auto* sheet = new AppendColumnsDialog(command, title);
    sheet->ShowTheDialogAsSheet(command);
    char text[] = "Creating New Rows";
    sheet->ActionOccuredInProcessYouStarted(0.5, nullptr, text);
    EXPECT_EQ(sheet->GetProgressFraction(), 0.5);
    EXPECT_EQ(sheet->GetHeadingText(), "Append Column(s)") << "the heading text comes back";
    delete sheet;
    EXPECT_EQ(command->DoYouHaveAnOpenSheet(), 0);
}

TEST_F(DialogFrameTest, KeysAndTheDeferredCloseDown)
{
    OpenCommandWindow({{"a", kMenuNumber}}, 3);
    // Clears the changed state first, so that Changed() below speaks of the Escape alone.
    command->ForgetChanges();
    auto* dialog = new AppendColumnsDialog(command, title);
    command->insertColumnsDialog = dialog;   // the slot the window looks at first
    dialog->ShowTheDialogAsSheet(command);

    // Item 1 is OK. With it off, Return must schedule nothing, which the close-down run confirms
    // by logging that it had nothing to do.
    UDialogUtils::EnableDialogItem(dialog->GetfDialogPtr(), 1, false);
    EventRecord enter = Key(13);
    dialog->HandleKeyDown(enter);
    RunTheCloseDown();
    EXPECT_EQ(command->insertColumnsDialog, dialog) << "Return does nothing while OK is off";
    EXPECT_NE(TakeLog().find("Nothing to do"), std::string::npos);

    EventRecord escape = Key(27);
    dialog->HandleKeyDown(escape);
    EXPECT_EQ(command->insertColumnsDialog, dialog) << "the dialog stays until the close-down event";
    EXPECT_FALSE(command->Changed()) << "Escape is Cancel";
    // Two requests are now pending for one dialog. The single run below has to delete it once and
    // empty the slot, and the run after that must find nothing left.
    dialog->HandleKeyDown(escape);   // the same parent scheduled twice
    RunTheCloseDown();
    EXPECT_EQ(command->insertColumnsDialog, nullptr);
    // Empties the log, so the last expectation can be met only by the final run.
    TakeLog();
    RunTheCloseDown();
    EXPECT_NE(TakeLog().find("Nothing to do"), std::string::npos);
}

TEST_F(DialogFrameTest, DestroyingTheParentDeletesItsSheet)
{
    OpenCommandWindow({{"a", kMenuNumber}}, 3);
    auto* dialog = new AppendRowsDialog(command, title);
    // There is no delete in this test: closing the window is what has to remove the dialog held in
    // this slot.
    command->insertRowsDialog = dialog;
    dialog->ShowTheDialogAsSheet(command);
    EXPECT_EQ(command->DoYouHaveAnOpenSheet(), 1);
    CloseCommandWindow();   // the sanitizer reports a sheet left behind or deleted twice
}

// A pop-up's menu is made for its dialog (a control does not own its menu): it goes with
// the dialog, so that every dialog opened does not leave one more menu behind.
TEST_F(DialogFrameTest, APopUpsMenuGoesWithItsDialog)
{
    OpenCommandWindow({{"a", kMenuNumber}}, 3);
    // The second round shows that the emptied slot lets the dialog open again, with a valid menu
    // of its own.
    for (int opened = 0; opened < 2; ++opened) {
        command->DoWorkSheetFindAndReplace();
        auto* dialog = static_cast<DialogFrame*>(command->findAndReplaceDialog);
        ASSERT_NE(dialog, nullptr);
        ControlRef byColumn = UDialogUtils::GetItemControlHandle(dialog->GetfDialogPtr(), 12);
        // The menu reference is kept beyond the dialog's life, because the control it came from
        // can no longer be asked once the dialog has gone.
        MenuRef menu = GetControlPopupMenuHandle(byColumn);
        ASSERT_TRUE(IsValidMenu(menu));
        EXPECT_EQ(CountMenuItems(menu), 2);
        EventRecord escape = Key(27);
        dialog->HandleKeyDown(escape);
        RunTheCloseDown();
        ASSERT_EQ(command->findAndReplaceDialog, nullptr);
        EXPECT_FALSE(IsValidMenu(menu));
    }
}

} // namespace
