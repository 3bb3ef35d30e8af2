// The template dialogs and the utility window, built by direct calls as no command opens
// them: their resources, the resizable sheet's animation and the scroll bars' action.
#include "app/templates/TemplateWindows.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "platform/controls/Controls.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// Asks for the control behind a dialog item. The result stays null if the call leaves it unset, so
// the tests can pass the return value straight to control queries.
ControlRef Item(BaseDialog& dialog, short item)
{
    ControlRef control = nullptr;
    GetDialogItemAsControl(dialog.GetfDialogPtr(), item, &control);
    return control;
}

// Looks for an exact text anywhere in the parent's recorded calls, whatever came before or after
// it. Tests clear the list first when the entry has to come from one particular step.
bool Recorded(const RecordingWindow& window, const std::string& call)
{
    return std::find(window.calls.begin(), window.calls.end(), call) != window.calls.end();
}

// Takes the bottom edge of the port as the window's height, which holds while the port's top is 0.
int PortHeight(BaseWindow& window)
{
    Rect port;
    GetWindowPortBounds(window.GetWindowPtr(), &port);
    return port.bottom;
}

using Templates = ApplicationTest;

} // namespace

// Runs the same checks over the three dialog classes through their base, then compares the
// modalities, where they differ. The parent is declared before the dialogs and so outlives them.
TEST_F(Templates, TheDialogTemplatesAreMovableModalWithTheirTitleAndPassEveryItemToTheParent)
{
    RecordingWindow parent;
    char title[] = "A Template";
    std::unique_ptr<BaseDialog> dialogs[] = {std::make_unique<MovableDialogTemplate>(&parent, title),
                                             std::make_unique<SheetTemplate>(&parent, title),
                                             std::make_unique<TestResizableSheetDialog>(&parent, title)};
    for (auto& dialog : dialogs) {
        ASSERT_TRUE(dialog->WasWindowCreationSuccessful());
        EXPECT_EQ(dialog->GetWindowType(), kWindowTypeMovableModal);
        EXPECT_STREQ(dialog->GetPointerToWindowTitle(), "A Template");
        EXPECT_EQ(GetWindowKind(dialog->GetWindowPtr()), kBaseWindowKind);
        // Cleared on every pass, because an entry left by the previous dialog would otherwise
        // satisfy the check for this one.
        parent.calls.clear();
        // Item 2 is not among the resizable sheet's option items 3 to 7, so the same hit suits the
        // three classes.
        dialog->HandleItemHit(2);
        EXPECT_TRUE(Recorded(parent, "MovableModalDialogWasHit(2)"));
    }
    EXPECT_EQ(dialogs[0]->GetWindowModality(), kWindowModalityApplicationModal);
    EXPECT_EQ(dialogs[1]->GetWindowModality(), kWindowModalitySheet);
    EXPECT_EQ(dialogs[2]->GetWindowModality(), kWindowModalitySheet);
    // Sheets go before their parent does.
    dialogs[2].reset();
    dialogs[1].reset();
}

// Follows one sheet through a full change of size: the initial state, the animation with input
// refused, the arrival, and a choice that needs no animation.
TEST_F(Templates, TheResizableSheetIgnoresClicksWhileItAnimatesAndShowsOKAndCancelAfter)
{
    RecordingWindow parent;
    char title[] = "Sizes";
    auto sheet = std::make_unique<TestResizableSheetDialog>(&parent, title);
    ASSERT_TRUE(sheet->WasWindowCreationSuccessful());
    EXPECT_EQ(sheet->GetSelectedSizeOption(), 0);
    EXPECT_EQ(GetControlValue(Item(*sheet, 3)), 1);
    EXPECT_TRUE(IsControlVisible(Item(*sheet, 1)));

    // Items 3 to 7 stand for options 0 to 4, so a hit on item 4 selects option 1. The hit is also
    // passed to the parent, although the sheet has begun to animate.
    sheet->HandleItemHit(4);
    EXPECT_EQ(sheet->GetSelectedSizeOption(), 1);
    EXPECT_EQ(GetControlValue(Item(*sheet, 3)), 0);
    EXPECT_EQ(GetControlValue(Item(*sheet, 4)), 1);
    EXPECT_TRUE(sheet->IsWindowBeingAnimated());
    EXPECT_FALSE(IsControlVisible(Item(*sheet, 1)));
    EXPECT_FALSE(IsControlVisible(Item(*sheet, 2)));
    EXPECT_TRUE(Recorded(parent, "MovableModalDialogWasHit(4)"));

    // A click on option 3 while the sheet moves does nothing.
    parent.calls.clear();
    Rect option;
    GetControlBounds(Item(*sheet, 5), &option);
    EventRecord click = {};
    click.what = mouseDown;
    Rect frame;
    GetWindowBounds(sheet->GetWindowPtr(), kWindowContentRgn, &frame);
    // The item's bounds are local to the window while an event carries a screen position, so the
    // middle of the item is added to the content area's top left corner.
    click.where = {frame.top + (option.top + option.bottom) / 2, frame.left + (option.left + option.right) / 2};
    sheet->HandleClick(click);
    EventRecord key = {};
    key.what = keyDown;
    key.message = 13;
    sheet->HandleKeyDown(key);
    EXPECT_EQ(sheet->GetSelectedSizeOption(), 1);
    // The list was cleared after the first hit, so an empty list shows that neither the click nor
    // the key reached the parent.
    EXPECT_TRUE(parent.calls.empty());

    // No event loop runs here, so the timer is called by hand until the animation mode returns to
    // 0. The cap of 1000 makes an animation that does not finish fail the checks below instead of
    // hanging the test.
    for (int i = 0; i < 1000 && app->GetResizeAnimationMode() != 0; ++i) app->RespondToResizeAnimationTimer();
    EXPECT_FALSE(sheet->IsWindowBeingAnimated());
    EXPECT_EQ(PortHeight(*sheet), 460);
    EXPECT_TRUE(IsControlVisible(Item(*sheet, 1)));
    EXPECT_TRUE(IsControlVisible(Item(*sheet, 2)));

    // Choosing the size it has finishes at once: OK and Cancel stay.
    sheet->HandleItemHit(4);
    EXPECT_FALSE(sheet->IsWindowBeingAnimated());
    EXPECT_TRUE(IsControlVisible(Item(*sheet, 1)));
}

// Calls the bar's action directly with a start value and a part, so no mouse is needed. From 95 a
// page down would give 105 and has to stop at 100; the indicator part has to leave 50 alone.
TEST_F(Templates, ScrollArrowsAndPagesStopAtTheEnds)
{
    UtilityWindow window;
    ASSERT_TRUE(window.WasWindowCreationSuccessful());
    ControlRef bar = window.GetVerticalScrollBar();
    ASSERT_TRUE(bar);
    struct Case {
        SInt32 value;
        ControlPartCode part;
        SInt32 after;
    };
    const Case cases[] = {
        {0, kControlUpButtonPart, 0},       {0, kControlDownButtonPart, 1},    {50, kControlUpButtonPart, 49},
        {50, kControlPageDownPart, 60},     {50, kControlPageUpPart, 40},      {0, kControlPageUpPart, 0},
        {100, kControlPageDownPart, 100},   {100, kControlDownButtonPart, 100}, {95, kControlPageDownPart, 100},
        {50, kControlIndicatorPart, 50},
    };
    for (const Case& c : cases) {
        // Sets the value afresh for each case, so no case depends on the result of the one before.
        SetControl32BitValue(bar, c.value);
        UtilityWindow::ScrollBarAction(bar, c.part);
        EXPECT_EQ(GetControl32BitValue(bar), c.after) << c.value << " part " << c.part;
    }
}

TEST_F(Templates, TheUtilityWindowKeepsItsScrollBarsAlongItsEdges)
{
    UtilityWindow window;
    ASSERT_TRUE(window.WasWindowCreationSuccessful());
    Rect port, vertical, horizontal;
    GetWindowPortBounds(window.GetWindowPtr(), &port);
    EXPECT_EQ(port.right, 400);
    EXPECT_EQ(port.bottom, 300);
    GetControlBounds(window.GetVerticalScrollBar(), &vertical);
    GetControlBounds(window.GetHorizontalScrollBar(), &horizontal);
    // In the 400 by 300 port the vertical bar starts at 400 - 10 = 390 and ends at 300 - 9 = 291.
    // The horizontal bar mirrors this with top 290 and right 391, so the two share one pixel at
    // the corner.
    EXPECT_EQ(vertical.left, 390);
    EXPECT_EQ(vertical.bottom, 291);
    EXPECT_EQ(horizontal.top, 290);
    EXPECT_EQ(horizontal.right, 391);
    EXPECT_EQ(GetControl32BitMaximum(window.GetVerticalScrollBar()), 100);

    window.Resize(300, 200);
    GetControlBounds(window.GetVerticalScrollBar(), &vertical);
    GetControlBounds(window.GetHorizontalScrollBar(), &horizontal);
    EXPECT_EQ(vertical.left, 290);
    // The bars start at -1, one pixel outside the port. The other edges keep their distance from
    // the new size, as in 300 - 10 = 290 and 200 - 9 = 191.
    EXPECT_EQ(vertical.top, -1);
    EXPECT_EQ(vertical.bottom, 191);
    EXPECT_EQ(horizontal.top, 190);
    EXPECT_EQ(horizontal.left, -1);
    EXPECT_EQ(horizontal.right, 291);

    EventRecord event = {};
    window.Deactivate(event);
    EXPECT_FALSE(IsControlActive(window.GetVerticalScrollBar()));
    window.Activate(event);
    EXPECT_TRUE(IsControlActive(window.GetVerticalScrollBar()));
}

using TemplatesOnScreen = DisplayApplicationTest;

TEST_F(TemplatesOnScreen, TheSheetShowsItsTitleInTheHeaderWell)
{
    UtilityWindow parent;
    ASSERT_TRUE(parent.WasWindowCreationSuccessful());
    ShowWindow(parent.GetWindowPtr());
    char title[] = "Header of the sheet";
    auto sheet = std::make_unique<SheetTemplate>(&parent, title);
    ASSERT_TRUE(sheet->WasWindowCreationSuccessful());
    ASSERT_EQ(ShowSheetWindow(sheet->GetWindowPtr(), parent.GetWindowPtr()), noErr);
    DrawControls(sheet->GetWindowPtr());
    // The drawing is flushed from the port's buffer before the picture of the windows is taken.
    sheet->FlushPortBuffer();
    EXPECT_TRUE(SaveWindowsAsSeenToPNG({parent.GetWindowPtr(), sheet->GetWindowPtr()}, "sheet_template_header_well.png"));
    // The well's inside is white where no letter is.
    Rect well;
    GetControlBounds(Item(*sheet, 3), &well);
    // The probe sits close to the well's top left corner, away from the centred title. The mask
    // drops the top byte and compares just the 24 bits of colour.
    EXPECT_EQ(ProbePortPixel(sheet->GetBaseWindowPort(), well.left + 4, well.top + 3) & 0xFFFFFF, 0xFFFFFFu);
    sheet.reset();
}
