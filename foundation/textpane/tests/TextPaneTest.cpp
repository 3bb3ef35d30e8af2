// The text pane on the control model (no display needed): Tab moves the focus on and
// enters nothing, a click focuses the pane, host-order UTF-16 in and out (with a
// character beyond the BMP), select all, and undo grouped per action.
#include "foundation/textpane/TextPane.h"

#include "platform/controls/Controls.h"
#include "platform/core/System.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Exercises one pane through its public calls and the control model's focus, click, key and draw
// calls. Each test gets a new window holding the pane between two ordinary edit controls, which
// give focus a place to come from and go to. Text enters by replacing the selection and is read
// back from the selection, so what is selected at each moment decides what the next call sees.
// Reading the whole text selects all of it, and a test that then wants to edit only a part must
// set the selection again.
class TextPaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Read before the switch is turned off, so that TearDown can put the process-wide setting
        // back for later tests.
        hadDisplay_ = PlatformHasDisplay();
        PlatformSetHasDisplay(0);
        Rect r{50, 50, 350, 450};
        ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowStandardDocumentAttributes, &r, &window_), noErr);
        // Rect lists top, left, bottom, right: the three controls stand one below the other, from
        // 10 to 30, 40 to 200 and 210 to 230.
        Rect before{10, 10, 30, 200}, pane{40, 10, 200, 300}, after{210, 10, 230, 200};
        ASSERT_EQ(CreateEditUnicodeTextControl(window_, &before, nullptr, false, nullptr, &before_), noErr);
        ASSERT_EQ(mUPCreateControl(window_, &pane, &pane_), noErr);
        ASSERT_EQ(CreateEditUnicodeTextControl(window_, &after, nullptr, false, nullptr, &after_), noErr);
    }
    void TearDown() override
    {
        mUPDisposeControl(pane_);
        DisposeWindow(window_);
        PlatformSetHasDisplay(hadDisplay_);
    }
    std::u16string Text()
    {
        Handle h = nullptr;
        EXPECT_EQ(mUPGetText(pane_, &h), noErr);
        if (!h) return u"";
        // The handle's size is in bytes, two to a UTF-16 unit: 8 bytes give 4 units. The text is
        // copied before the handle is disposed.
        std::u16string s(reinterpret_cast<const char16_t*>(*h), GetHandleSize(h) / sizeof(char16_t));
        DisposeHandle(h);
        return s;
    }
    std::u16string AllText()
    {
        mUPDoEditCommand(pane_, 5);
        return Text();
    }
    void Set(const std::u16string& s)
    {
        // The pane takes a length in bytes, hence the doubling. The status is dropped, so a failed
        // set shows only in the text read afterwards.
        mUPSetText(pane_, reinterpret_cast<const UniChar*>(s.data()), static_cast<long>(s.size() * 2));
    }
    int hadDisplay_ = 0;
    WindowRef window_ = nullptr;
    ControlRef before_ = nullptr, pane_ = nullptr, after_ = nullptr;
};

TEST_F(TextPaneTest, TabMovesTheFocusOnAndInsertsNothing)
{
    ASSERT_TRUE(IsmUPControl(pane_));
    EXPECT_FALSE(IsmUPControl(before_));
    EXPECT_FALSE(IsmUPControl(nullptr));
    Set(u"ab");
    ASSERT_EQ(SetKeyboardFocus(window_, pane_, 100), noErr);
    HandleControlKey(pane_, 0x30, '\t', 0);
    ControlRef focus = nullptr;
    GetKeyboardFocus(window_, &focus);
    EXPECT_EQ(focus, after_);
    EXPECT_EQ(AllText(), u"ab");
}

TEST_F(TextPaneTest, ClickOnAnUnfocusedPaneFocusesIt)
{
    Set(u"first\rsecond");
    // Focus starts on another control, so the pane can only have gained it through the click.
    SetKeyboardFocus(window_, before_, kControlEditTextPart);
    // A click on the second line, just after its second character.
    Rect bounds;
    GetControlBounds(pane_, &bounds);
    Point where{bounds.top + 20, bounds.left + 14};
    EXPECT_EQ(TrackControl(pane_, where, nullptr), 0);
    ControlRef focus = nullptr;
    GetKeyboardFocus(window_, &focus);
    EXPECT_EQ(focus, pane_);
    // Keys now reach the text at the caret the click placed.
    HandleControlKey(pane_, 0, 'x', 0);
    // The first line and its \r take offsets 0 to 5, so the caret after "se" is at 8 and the x
    // lands there.
    EXPECT_EQ(AllText(), u"first\rsexcond");
}

TEST_F(TextPaneTest, UTF16InAndOutWithSelections)
{
    // Five units in all: A at 0, the emoji at 1 and 2, b at 3 and é at 4.
    const std::u16string text = u"A\U0001F600b\u00E9";  // the emoji is two units
    Set(text);
    EXPECT_EQ(AllText(), text);
    mUPSetSelection(pane_, 1, 3);  // exactly the emoji
    EXPECT_EQ(Text(), u"\U0001F600");
    mUPSetSelection(pane_, 3, 5);
    EXPECT_EQ(Text(), u"b\u00E9");
    mUPSetSelection(pane_, 1, 3);
    Set(u"-");  // replaces the selection only
    EXPECT_EQ(AllText(), u"A-b\u00E9");
    // A lone surrogate shows as U+FFFD; the rest of the text is kept.
    mUPSetSelection(pane_, 0, -1);
    Set(std::u16string(u"x") + char16_t(0xD83D) + u"y");
    EXPECT_EQ(AllText(), u"x\uFFFDy");
}

TEST_F(TextPaneTest, UndoTakesBackOneActionAtATime)
{
    mUPDoEditCommand(pane_, 6);  // nothing to undo: nothing happens
    EXPECT_EQ(AllText(), u"");
    Set(u"hello");
    // AllText has left "hello" selected; without a caret at 5 the next Set would replace it
    // instead of adding to it.
    mUPSetSelection(pane_, 5, 5);
    Set(u" world");
    EXPECT_EQ(AllText(), u"hello world");
    mUPSetSelection(pane_, 0, 5);
    mUPDoEditCommand(pane_, 4);  // clear
    EXPECT_EQ(AllText(), u" world");
    // Three actions are on record: two sets and a clear. The selections and select-alls between
    // them add none, so each undo takes back one whole action and the fourth finds nothing.
    mUPDoEditCommand(pane_, 6);
    EXPECT_EQ(AllText(), u"hello world");
    mUPDoEditCommand(pane_, 6);
    EXPECT_EQ(AllText(), u"hello");
    mUPDoEditCommand(pane_, 6);
    EXPECT_EQ(AllText(), u"");
    mUPDoEditCommand(pane_, 6);
    EXPECT_EQ(AllText(), u"");
}

TEST_F(TextPaneTest, CutAndPasteGoThroughTheClipboard)
{
    Set(u"one two");
    mUPSetSelection(pane_, 0, 4);
    mUPDoEditCommand(pane_, 1);
    EXPECT_EQ(AllText(), u"two");
    // A caret at the end of "two" makes the paste append; with the text still selected it would be
    // replaced.
    mUPSetSelection(pane_, 3, 3);
    mUPDoEditCommand(pane_, 3);
    EXPECT_EQ(AllText(), u"twoone ");
    mUPDoEditCommand(pane_, 6);
    EXPECT_EQ(AllText(), u"two");
}

TEST_F(TextPaneTest, MovedPaneTakesItsTextAlongOnTheNextDraw)
{
    Rect moved{60, 20, 260, 380};
    SetControlBounds(pane_, &moved);
    // The new bounds reach the inner text view and the saved outline during the draw, so both are
    // read only after it.
    Draw1Control(pane_);
    STPTextPaneHandle h = reinterpret_cast<STPTextPaneHandle>(GetControlReference(pane_));
    ASSERT_NE(h, nullptr);
    Rect text;
    GetControlBounds((*h)->fTXNRec, &text);
    EXPECT_EQ(memcmp(&text, &moved, sizeof text), 0);
    EXPECT_EQ(memcmp(&(*h)->fRTextOutline, &moved, sizeof moved), 0);
}

TEST_F(TextPaneTest, ClosedPaneIgnoresCalls)
{
    ASSERT_EQ(mUPCloseControl(pane_), noErr);
    EXPECT_FALSE(IsmUPControl(pane_) && GetControlReference(pane_) != 0);
    EXPECT_EQ(GetControlReference(pane_), 0);
    Set(u"x");
    // Starts as a non-null dummy, so the null expected below proves that the call wrote to it.
    Handle h = reinterpret_cast<Handle>(1);
    EXPECT_EQ(mUPGetText(pane_, &h), noErr);
    EXPECT_EQ(h, nullptr);
    EXPECT_EQ(mUPDoEditCommand(pane_, 6), noErr);
    HandleControlKey(pane_, 0, 'x', 0);  // the callbacks find no state
}

TEST(CurrentEventRecord, SetAndGet)
{
    EventRecord e{};
    SetCurrentEventRecord(&e);
    EXPECT_EQ(GetCurrentEventRecord(), &e);
    // The record is a local of this test; the global must not keep pointing to it after the
    // return.
    SetCurrentEventRecord(nullptr);
    EXPECT_EQ(gCurrentEvent, nullptr);
}

} // namespace
