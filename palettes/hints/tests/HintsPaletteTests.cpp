// The Hints palette and the application's hold on it: the history of the last ten
// messages, bold markers, blank messages before and after the first real one, collapsing,
// the arrows at both ends, the close box, the toggle, the control fonts and the two
// built-in hints.
#include "app/loop/EventLoop.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/ScreenPictures.h"
#include "palettes/hints/ApplicationMessageListerPalette.h"

#include "foundation/collections/NamedObjectList.h"
#include "platform/controls/Controls.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Drives a palette of its own through the public calls and reads the outcome back from the
// controls, the history list and the state getters. Text goes in through Send, which calls
// NewMessage; Shown reads what the text area then holds and History what was stored. The palette
// remembers whether a real message has come, whether one is showing and who collapsed it, so the
// order of sends within a test matters. The tests that go through the application's pointer act on
// the application's own palette, a different object from the fixture's.
class HintsPalette : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        // A skip in the base's SetUp only returns from that function, so it has to be asked about
        // here; otherwise a palette would be built for a test that will not run.
        if (IsSkipped()) return;
        int status = 0;
        palette = std::make_unique<ApplicationMessageListerPalette>(nullptr, &status);
        ASSERT_EQ(status, 1);
    }
    void TearDown() override
    {
        // Released in the reverse order of SetUp, while the base's set-up still stands. After a
        // skip the pointer is null and the reset does nothing.
        palette.reset();
        DisplayApplicationTest::TearDown();
    }
    // The mode counts for blank texts only: the default of -1, like any non-zero mode, collapses
    // the palette on a blank message once a real one has arrived.
    void Send(const char* text, int mode = -1)
    {
        // NewMessage takes a writable char*, so a literal is copied first. Null is still passed on
        // as null, as it is one of the three blank forms under test.
        std::string copy = text ? text : "";
        palette->NewMessage(text ? copy.data() : nullptr, mode);
    }
    std::string Shown()
    {
        std::string text;
        GetControlTextUTF8(palette->GetTextArea(), &text);
        return text;
    }
    // Joins the entries oldest first, as new ones are added at the end: the help text, "a" and "b"
    // give "help|a|b".
    std::string History()
    {
        std::string text;
        SearchableBxNamedObjectList* history = palette->GetHistory();
        for (int32_t i = 0; i < history->Howmany(); ++i)
            text += (i ? "|" : "") + std::string(history->GetPointerToTextAbsolutePos(i));
        return text;
    }
    std::unique_ptr<ApplicationMessageListerPalette> palette;
};

} // namespace

TEST_F(HintsPalette, ItOpensHiddenWithItsHelpTextAt616By125)
{
    EXPECT_FALSE(IsWindowVisible(palette->GetWindowPtr()));
    Rect content;
    GetWindowBounds(palette->GetWindowPtr(), kWindowContentRgn, &content);
    EXPECT_EQ(content.right - content.left, 616);
    EXPECT_EQ(content.bottom - content.top, 125);
    EXPECT_EQ(palette->GetHistory()->Howmany(), 1);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(Shown().rfind("Error Messages and Hints:", 0), 0u);
    EXPECT_EQ(palette->IsFresh(), 1);
    // The arrows stay hidden until the history holds a second entry to step to.
    EXPECT_FALSE(IsControlVisible(palette->GetArrows()));
    EXPECT_STREQ(palette->GetPointerToWindowTitle(), "Hints");
}

TEST_F(HintsPalette, TheHistoryKeepsTheLastTenDistinctMessages)
{
    Send("first");
    Send("first");
    EXPECT_EQ(palette->GetHistory()->Howmany(), 2);   // the help text and "first"
    Send("second");
    // A repeat is judged against the newest entry only. After "second", "first" counts as new:
    // help, first, second, first makes four.
    Send("first");
    EXPECT_EQ(palette->GetHistory()->Howmany(), 4);
    // Four entries and eight more would be twelve; each insertion beyond ten drops the oldest, so
    // the help text and the earlier "first" go.
    for (int i = 0; i < 8; ++i) Send(("message " + std::to_string(i)).c_str());
    EXPECT_EQ(palette->GetHistory()->Howmany(), 10);
    EXPECT_EQ(History().substr(0, 13), "second|first|");
    // The arrows' range is set after the oldest entry is dropped, so it ends at 10 and not 11.
    EXPECT_EQ(GetControl32BitMaximum(palette->GetArrows()), 10);
    EXPECT_EQ(GetControl32BitValue(palette->GetArrows()), 10);
    EXPECT_TRUE(IsControlVisible(palette->GetArrows()));
}

TEST_F(HintsPalette, BoldMarkersAreRemovedInAnyLetterCase)
{
    // Covers the three marker forms in mixed case; the doubled backslash is a single one in the
    // text.
    Send("<b>Too few</B> variables <\\B>selected");
    EXPECT_EQ(Shown(), "Too few variables selected");
    EXPECT_EQ(History().substr(History().rfind('|') + 1), "Too few variables selected");
}

TEST_F(HintsPalette, BlankMessagesWaitForTheFirstRealOneAndThenClearOrCollapse)
{
    // While the palette is fresh, NewMessage returns on a blank text before it looks at the mode,
    // so even mode 1 neither collapses it nor clears the help text.
    for (const char* blank : {static_cast<const char*>(nullptr), "", " "}) {
        Send(blank, 1);
        EXPECT_EQ(palette->IsCollapsed(), 0);
        EXPECT_EQ(palette->IsShowingAMessage(), 1);
        EXPECT_EQ(palette->GetHistory()->Howmany(), 1);
    }
    Send("a hint");
    for (const char* blank : {static_cast<const char*>(nullptr), "", " "}) {
        Send(blank, 0);
        EXPECT_EQ(palette->IsCollapsed(), 0) << "mode 0 clears only";
        EXPECT_EQ(palette->IsShowingAMessage(), 0);
        // Clearing sets one blank, not an empty text.
        EXPECT_EQ(Shown(), " ");
        EXPECT_FALSE(IsControlVisible(palette->GetIconControl()));
    }
    Send(" ", 1);
    EXPECT_EQ(palette->IsCollapsed(), 1);
    // The next message opens a palette that collapsed for want of one; a palette the user
    // collapsed with the icon stays a strip until the icon opens it.
    Send("another hint");
    EXPECT_EQ(palette->IsCollapsed(), 0);
    EXPECT_EQ(Shown(), "another hint");
    // Collapsing through the toggle marks the strip as the user's choice, so the next message is
    // stored and shown in it without expanding it.
    palette->ToggleCollapse();
    Send("a third hint");
    EXPECT_EQ(palette->IsCollapsed(), 1);
    EXPECT_EQ(Shown(), "a third hint");
    palette->ToggleCollapse();
    EXPECT_EQ(palette->IsCollapsed(), 0);
}

TEST_F(HintsPalette, APressOnTheIconOfTheCollapsedStripOpensItAgain)
{
    // The icon is the strip's only way back: a press on it went to no handler, so a
    // palette collapsed after a redraw stayed a strip for good.
    palette->ShowTheWindow();
    Send("a hint");
    Send(" ", 1);
    ASSERT_EQ(palette->IsCollapsed(), 1);
    Rect icon{};
    GetControlBounds(palette->GetIconControl(), &icon);
    // A Point lists the vertical first. With the icon's bounds of 4 to 16 down and 0 to 12 across,
    // this is 10 down, 6 across.
    const Point on{(icon.top + icon.bottom) / 2, (icon.left + icon.right) / 2};
    WindowRef window = palette->GetWindowPtr();
    // The rows build on each other: the strip starts collapsed, opens, stays open, then collapses,
    // so they can't be reordered.
    const struct {
        Point at;
        int collapsed;
        const char* what;
    } presses[] = {{on, 0, "the icon opens the strip"},
                   {Point{60, 300}, 0, "the text beside it changes nothing"},
                   {on, 1, "the icon collapses the palette again"}};
    for (const auto& press : presses) {
        ResetEventQueueForTesting();
        PostMouseDown(window, press.at, 0);
        // The release is queued before the press is dispatched, because tracking the icon runs
        // until the button comes up. The mask below takes only the press and leaves the release
        // for the tracking.
        PostMouseUp(window, press.at, 0);
        EventRecord event{};
        ASSERT_TRUE(WaitNextEvent(mDownMask, &event, 0, nullptr));
        DispatchMainLoopEvent(&event);
        EXPECT_EQ(palette->IsCollapsed(), press.collapsed) << press.what;
    }
}

TEST_F(HintsPalette, TheArrowsStopAtBothEnds)
{
    Send("one");
    Send("two");
    // The history is help, "one", "two" and the arrows already stand at 3, so a step up is held at
    // 3.
    palette->StepThroughTheHistory(1);
    EXPECT_EQ(Shown(), "two");
    palette->StepThroughTheHistory(0);
    EXPECT_EQ(Shown(), "one");
    palette->StepThroughTheHistory(0);
    // The step before reached 1, the help text; this one would give 0 and is held at 1.
    palette->StepThroughTheHistory(0);
    EXPECT_EQ(GetControl32BitValue(palette->GetArrows()), 1);
    EXPECT_EQ(Shown().rfind("Error Messages and Hints:", 0), 0u);

    // A press on an arrow steps by the arrow pressed, wherever the pointer is by the time
    // the palette handles the hit.
    palette->StepThroughTheHistory(1);
    palette->StepThroughTheHistory(1);
    ASSERT_EQ(Shown(), "two");
    PlatformClickControl(palette->GetArrows(), kControlDownButtonPart);
    EXPECT_EQ(Shown(), "one") << "the down arrow steps back";
    PlatformClickControl(palette->GetArrows(), kControlUpButtonPart);
    EXPECT_EQ(Shown(), "two") << "the up arrow steps on";
}

TEST_F(HintsPalette, TheCloseBoxHidesAndCloseIfEmptyLeavesHiddenOrCollapsedAlone)
{
    palette->ShowTheWindow();
    EXPECT_TRUE(IsWindowVisible(palette->GetWindowPtr()));
    EXPECT_EQ(palette->OKToCloseTheWindow(), 0);
    EXPECT_FALSE(IsWindowVisible(palette->GetWindowPtr()));

    Send("hint");
    Send(" ", 0);
    // "Empty" alone is not enough: CloseIfEmpty also wants the window visible, so the palette
    // keeps its full size until it is shown.
    palette->CloseIfEmpty();   // hidden: nothing
    EXPECT_EQ(palette->IsCollapsed(), 0);
    palette->ShowTheWindow();  // showing an empty palette collapses it
    EXPECT_EQ(palette->IsCollapsed(), 1);
    // The strip under the title bar keeps the palette's width.
    Rect content;
    GetWindowBounds(palette->GetWindowPtr(), kWindowContentRgn, &content);
    EXPECT_EQ(content.right - content.left, ApplicationMessageListerPalette::kContentWidth);
    EXPECT_EQ(content.bottom - content.top, ApplicationMessageListerPalette::kCollapsedHeight);
    palette->CloseIfEmpty();   // collapsed already: nothing
    EXPECT_EQ(palette->IsCollapsed(), 1);
}

TEST_F(HintsPalette, PicturesWithThreeMessagesAndCollapsed)
{
    palette->ShowTheWindow();
    Send("The chart \"X-Y Binary\" needs more variables than are selected.");
    Send("Some values lie outside the bins of the histogram and are not plotted.");
    Send("To plot the chart, select the variables it needs\nin the Variables & Plot Options palette.");
    EXPECT_EQ(palette->IsCollapsed(), 0);
    SaveWindowsAsSeenToPNG({palette->GetWindowPtr()}, "hints_palette_three_messages.png");
    // Only a blank text with a non-zero mode collapses; the three real messages leave the palette
    // open.
    Send(" ", 1);
    EXPECT_EQ(palette->IsCollapsed(), 1);
    SaveWindowsAsSeenToPNG({palette->GetWindowPtr()}, "hints_palette_collapsed.png");
}

TEST_F(HintsPalette, ItsWindowMayShrinkToTheCollapsedStripAndNoNarrower)
{
    // What the window asks of the window system as its smallest size: the strip's height,
    // and a width that leaves the title bar room to be read and dragged by.
    EventRef event = nullptr;
    ASSERT_EQ(CreateEvent(nullptr, kEventClassWindow, kEventWindowGetMinimumSize, 0, 0, &event), noErr);
    WindowRef window = palette->GetWindowPtr();
    SetEventParameter(event, kEventParamDirectObject, typeWindowRef, sizeof window, &window);
    // Sent through the window's event target and not by calling GetMinimumWindowSize, so the test
    // also proves that the window's handler is installed for this event.
    ASSERT_EQ(SendEventToEventTarget(event, GetWindowEventTarget(window)), noErr);
    Point minimum{};
    ASSERT_EQ(GetEventParameter(event, kEventParamDimensions, typeQDPoint, nullptr, sizeof minimum, nullptr, &minimum),
              noErr);
    ReleaseEvent(event);
    EXPECT_EQ(minimum.h, ApplicationMessageListerPalette::kMinimumWidth);
    EXPECT_EQ(minimum.v, ApplicationMessageListerPalette::kCollapsedHeight);
}

// ---- the application's hold on the palette -----------------------------------------------------

TEST_F(HintsPalette, TheToggleMakesThePaletteThenShowsAndHidesIt)
{
    // The fixture's palette was made directly and does not count as the application's, which has
    // none visible yet.
    EXPECT_FALSE(app->IsApplicationMessageListerVisible());
    app->ToggleTheApplicationMessageListerPalette();
    ASSERT_NE(app->GetTheMessageListerPalette(), nullptr);
    EXPECT_TRUE(app->IsApplicationMessageListerVisible());
    app->ToggleTheApplicationMessageListerPalette();
    EXPECT_FALSE(app->IsApplicationMessageListerVisible());
}

TEST_F(HintsPalette, TheBuiltInHintsArePostedAndOtherKeysAreNot)
{
    char ternary[] = "bx_Ternary_ErrorBar_Unable_To_Draw_Message";
    app->Bx_DrawThemeTextBox(ternary);
    ASSERT_NE(app->GetTheMessageListerPalette(), nullptr);
    std::string shown;
    GetControlTextUTF8(app->GetTheMessageListerPalette()->GetTextArea(), &shown);
    EXPECT_EQ(shown, "Ternary error regions requires that you define error bar settings for all 3 variables !");
    // Differs from the first key only in the small "m" of "message": keys are matched with their
    // letter case.
    char other[] = "bx_Ternary_ErrorBar_Unable_To_Draw_message";
    app->Bx_DrawThemeTextBox(other);
    char cluster[] = "bx_SomeObjectsRemovedByCompactionInClusterMessage";
    app->Bx_DrawThemeTextBox(cluster);
    // Three entries: the help text and the two built-in hints. The misspelt key added nothing.
    EXPECT_EQ(app->GetTheMessageListerPalette()->GetHistory()->Howmany(), 3);
}

TEST_F(HintsPalette, ControlFontKindsComeFromTheThemeFonts)
{
    short family = 0, small = 0, size = 0;
    unsigned char style = 0;
    app->GetSystemFontCharacteristics(1, &family, &small, &style);
    EXPECT_EQ(small, 11);
    ControlFontStyleRec record = {};
    app->FillInTheControlFontStyleRec(&record, 6);
    EXPECT_EQ(record.flags, 7);
    EXPECT_EQ(record.size, 8);
    // Kind 6 shares its font and style with kind 1 and differs in size, 8 against 11. The family
    // must be compared here, before the calls below overwrite it.
    EXPECT_EQ(record.font, family);
    EXPECT_EQ(record.style, style);
    app->FillInTheControlFontStyleRec(&record, 3, 1);
    // 71 is 7 + 64: giving a justification adds its bit to those already set for font, style and
    // size.
    EXPECT_EQ(record.flags, 71);
    EXPECT_EQ(record.just, 1);
    app->GetSystemFontCharacteristics(9, &family, &size, &style);
    short views = 0;
    app->GetSystemFontCharacteristics(3, &family, &views, &style);
    // Kind 9 is checked relative to kind 3, three points smaller, so the test does not fix either
    // size.
    EXPECT_EQ(size, views - 3);
    ControlFontStyleRec untouched = {};
    app->FillInTheControlFontStyleRec(&untouched, 12);
    // A kind without a font of its own still sets the flags but leaves the size at 0.
    EXPECT_EQ(untouched.flags, 7);
    EXPECT_EQ(untouched.size, 0);
}
