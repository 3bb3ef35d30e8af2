// Styled text in the multi-line text view, as a model alone and through the widget's tags
// on the virtual X server: runs and alignments set and read back, the selection's style
// changed and reported, typed text taking the style before it, and the single-level undo of
// plain text.
#include "platform/controls/TextViewStyles.h"
#include "platform/controls/TextViewAccess.h"

#include "platform/core/System.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// Both ways: false the model alone, true with the widget on the display.
class TextViewStylesTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        hadDisplay_ = PlatformHasDisplay();
        if (GetParam() && !TestDisplayAvailable()) GTEST_SKIP() << "no display";
        ResetPlatformForTest();
        PlatformSetHasDisplay(GetParam() ? 1 : 0);
        Rect r{100, 100, 400, 500};
        ASSERT_EQ(CreateNewWindow(kMovableModalWindowClass, kWindowStandardHandlerAttribute, &r, &window_), noErr);
        ShowWindow(window_);
        HIRect frame{{10, 10}, {300, 200}};
        ASSERT_EQ(HITextViewCreate(&frame, 0, 0, &view_), noErr);
        ASSERT_EQ(HIViewAddSubview(HIViewGetRoot(window_), view_), noErr);
        PumpFor(GetParam() ? 100 : 0);
        if (GetParam()) ASSERT_NE(FindTextView(GetWindowControlLayer(window_)), nullptr);

        StyledTextStyle bold;
        bold.bold = 1;
        bold.family = "Times";
        StyledTextStyle red;
        red.hasColour = 1;
        red.colour = RGBColor{65535, 0, 0};
        red.halfPoints = 36;
        red.riseHalfPoints = 4;
        sample_.text = "bold \xC3\xA9 red\nplain";
        sample_.runs = {{0, 7, bold}, {7, 4, red}, {11, 6, StyledTextStyle{}}};
        sample_.paragraphs = {{kStyledTextAlignCentre, 0}, {kStyledTextAlignRight, 240}};
    }
    void TearDown() override
    {
        ResetPlatformForTest();
        PlatformSetHasDisplay(hadDisplay_);
    }

    // The widget's vertical bar (a display run only).
    GtkAdjustment* VerticalBar()
    {
        return gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(FindTextView(GetWindowControlLayer(window_))));
    }
    // Lines "result line N" appended as a results log writes them, then laid out.
    void AppendResultLines(int first, int count)
    {
        for (int i = first; i < first + count; ++i)
            ASSERT_TRUE(PlatformAppendControlText(view_, "result line " + std::to_string(i) + "\n"));
        PumpFor(300);
    }
    static bool ShowsTheEnd(GtkAdjustment* bar)
    {
        return gtk_adjustment_get_value(bar) + gtk_adjustment_get_page_size(bar) >= gtk_adjustment_get_upper(bar) - 1;
    }

    static GtkTextView* FindTextView(GtkWidget* w)
    {
        if (GTK_IS_TEXT_VIEW(w)) return GTK_TEXT_VIEW(w);
        if (!GTK_IS_CONTAINER(w)) return nullptr;
        GList* kids = gtk_container_get_children(GTK_CONTAINER(w));
        GtkTextView* found = nullptr;
        for (GList* l = kids; l && !found; l = l->next) found = FindTextView(GTK_WIDGET(l->data));
        g_list_free(kids);
        return found;
    }

    WindowRef window_ = nullptr;
    HIViewRef view_ = nullptr;
    StyledText sample_;
    int hadDisplay_ = 0;
};

} // namespace

TEST_P(TextViewStylesTest, StyledTextComesBackAsItWasSet)
{
    ASSERT_TRUE(PlatformSetTextViewStyledText(view_, sample_));
    StyledText back;
    ASSERT_TRUE(PlatformGetTextViewStyledText(view_, &back));
    EXPECT_EQ(back.text, sample_.text);
    ASSERT_EQ(back.runs.size(), sample_.runs.size());
    for (size_t k = 0; k < back.runs.size(); ++k) {
        EXPECT_EQ(back.runs[k].start, sample_.runs[k].start) << k;
        EXPECT_EQ(back.runs[k].length, sample_.runs[k].length) << k;
        EXPECT_EQ(back.runs[k].style, sample_.runs[k].style) << k;
    }
    ASSERT_EQ(back.paragraphs.size(), 2u);
    EXPECT_EQ(back.paragraphs[0], sample_.paragraphs[0]);
    EXPECT_EQ(back.paragraphs[1], sample_.paragraphs[1]);

    ASSERT_TRUE(PlatformSetTextViewAlignment(view_, kStyledTextAlignFull));
    ASSERT_TRUE(PlatformGetTextViewStyledText(view_, &back));
    for (const StyledParagraph& p : back.paragraphs) EXPECT_EQ(p.alignment, kStyledTextAlignFull);
    EXPECT_EQ(back.paragraphs[1].lineSpacingTwips, 240);   // spacing is not alignment

    // Not a text view.
    ControlRef button = nullptr;
    Rect r{250, 10, 270, 80};
    CreatePushButtonControl(window_, &r, CFSTR("OK"), &button);
    EXPECT_FALSE(PlatformSetTextViewStyledText(button, sample_));
    EXPECT_FALSE(PlatformGetTextViewStyledText(button, &back));
}

TEST_P(TextViewStylesTest, TheSelectionsStyleIsChangedAndReported)
{
    ASSERT_TRUE(PlatformSetTextViewStyledText(view_, sample_));
    // "d \xC3\xA9 r": across the bold and the red run.
    PlatformSetControlTextSelection(view_, 3, 9);
    StyledTextStyle style;
    uint32_t continuous = 0;
    ASSERT_TRUE(PlatformGetTextViewSelectionStyle(view_, &style, &continuous));
    EXPECT_TRUE(style.bold);
    EXPECT_FALSE(continuous & kTextViewStyleBold);
    EXPECT_FALSE(continuous & kTextViewStyleColour);
    EXPECT_TRUE(continuous & kTextViewStyleUnderline);

    StyledTextStyle change;
    change.underline = 1;
    change.italic = 1;
    ASSERT_TRUE(PlatformSetTextViewSelectionStyle(view_, change, kTextViewStyleUnderline | kTextViewStyleItalic));
    ASSERT_TRUE(PlatformGetTextViewSelectionStyle(view_, &style, &continuous));
    EXPECT_TRUE(continuous & kTextViewStyleUnderline);
    EXPECT_TRUE(continuous & kTextViewStyleItalic);
    EXPECT_TRUE(style.underline && style.italic);
    StyledText back;
    ASSERT_TRUE(PlatformGetTextViewStyledText(view_, &back));
    EXPECT_FALSE(StyledTextStyleAt(back, 2).underline);   // outside the selection: untouched
    EXPECT_TRUE(StyledTextStyleAt(back, 2).bold);
    EXPECT_TRUE(StyledTextStyleAt(back, 8).underline);
    EXPECT_TRUE(StyledTextStyleAt(back, 8).hasColour);   // the red stays
    EXPECT_FALSE(StyledTextStyleAt(back, 9).underline);

    // With nothing selected the style is the one before the caret, continuous throughout.
    PlatformSetControlTextSelection(view_, 2, 2);
    ASSERT_TRUE(PlatformGetTextViewSelectionStyle(view_, &style, &continuous));
    EXPECT_TRUE(style.bold && !style.underline);
    EXPECT_EQ(continuous, kTextViewStyleAll);
}

TEST_P(TextViewStylesTest, TypedTextTakesTheStyleBeforeIt)
{
    if (!GetParam()) GTEST_SKIP() << "the widget's typing only";
    ASSERT_TRUE(PlatformSetTextViewStyledText(view_, sample_));
    GtkTextView* text = FindTextView(GetWindowControlLayer(window_));
    ASSERT_NE(text, nullptr);
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(text);
    GtkTextIter at;
    gtk_text_buffer_get_iter_at_offset(buffer, &at, 2);   // inside "bold"
    gtk_text_buffer_insert_interactive(buffer, &at, "XY", -1, TRUE);
    StyledText back;
    ASSERT_TRUE(PlatformGetTextViewStyledText(view_, &back));
    EXPECT_EQ(back.text.substr(0, 6), "boXYld");
    EXPECT_TRUE(StyledTextStyleAt(back, 2).bold);
    EXPECT_TRUE(StyledTextStyleAt(back, 3).bold);
    EXPECT_EQ(StyledTextStyleAt(back, 3).family, "Times");
}

TEST_P(TextViewStylesTest, PlainTextUndoTakesBackTheLastEditButNeverAnAppendedText)
{
    ASSERT_TRUE(PlatformAppendControlText(view_, "one two"));
    EXPECT_FALSE(PlatformCanUndoControlText(view_)) << "appended text is no edit";
    PlatformSetControlTextSelection(view_, 3, 7);
    ASSERT_TRUE(PlatformReplaceControlTextSelection(view_, ""));
    std::string text;
    size_t start = 0, end = 0;
    PlatformGetControlText(view_, &text);
    EXPECT_EQ(text, "one");
    ASSERT_TRUE(PlatformCanUndoControlText(view_));
    ASSERT_TRUE(PlatformUndoControlText(view_));
    PlatformGetControlText(view_, &text);
    PlatformGetControlTextSelection(view_, &start, &end);
    EXPECT_EQ(text, "one two");
    EXPECT_EQ(start, 3u);
    EXPECT_EQ(end, 7u);
    EXPECT_FALSE(PlatformUndoControlText(view_)) << "one level";

    // The user's typing, through the widget where there is one.
    PlatformSetControlTextSelection(view_, 7, 7);
    if (GetParam()) {
        GtkTextBuffer* buffer = gtk_text_view_get_buffer(FindTextView(GetWindowControlLayer(window_)));
        GtkTextIter at;
        gtk_text_buffer_get_end_iter(buffer, &at);
        gtk_text_buffer_insert_interactive(buffer, &at, "!", -1, TRUE);
    } else {
        ASSERT_TRUE(PlatformTypeIntoControl(view_, "!"));
    }
    PlatformGetControlText(view_, &text);
    EXPECT_EQ(text, "one two!");
    ASSERT_TRUE(PlatformUndoControlText(view_));
    PlatformGetControlText(view_, &text);
    EXPECT_EQ(text, "one two");

    PlatformReplaceControlTextSelection(view_, "?");
    PlatformAppendControlText(view_, " three");
    EXPECT_FALSE(PlatformUndoControlText(view_)) << "the undo would take the appended text away";
    PlatformGetControlText(view_, &text);
    EXPECT_EQ(text, "one two? three");
}

// A results log: what is appended comes into view while the view shows the end of the
// text, and stays out of view once the user has scrolled back to read.
TEST_P(TextViewStylesTest, AnAppendedLogShowsItsNewEndUnlessTheUserScrolledBack)
{
    if (!GetParam()) return;   // scrolling belongs to the widget
    GtkAdjustment* bar = VerticalBar();
    ASSERT_NE(bar, nullptr);
    auto append = [this](int first, int count) { AppendResultLines(first, count); };
    auto atTheEnd = [bar] { return ShowsTheEnd(bar); };
    append(0, 60);
    ASSERT_GT(gtk_adjustment_get_upper(bar), 2 * gtk_adjustment_get_page_size(bar)) << "the log must overflow";
    EXPECT_TRUE(atTheEnd()) << "the last lines appended are in view";
    append(60, 5);
    EXPECT_TRUE(atTheEnd());

    gtk_adjustment_set_value(bar, 0);   // the user scrolls back to the top
    PumpFor(50);
    append(65, 20);
    EXPECT_EQ(gtk_adjustment_get_value(bar), 0) << "the view the user chose stays";
    size_t start = 1, end = 1;
    PlatformGetControlTextSelection(view_, &start, &end);
    EXPECT_EQ(start, 0u) << "the caret is not moved by the scroll";
}

// A results pane made shorter (the controls above it grew) while it shows the end of its
// log keeps showing the end, and the next lines appended come into view; a pane the user
// scrolled back keeps the place the user chose through the same resize.
TEST_P(TextViewStylesTest, AShortenedLogKeepsFollowingItsEndUnlessTheUserScrolledBack)
{
    if (!GetParam()) return;   // scrolling belongs to the widget
    GtkAdjustment* bar = VerticalBar();
    ASSERT_NE(bar, nullptr);
    auto append = [this](int first, int count) { AppendResultLines(first, count); };
    auto atTheEnd = [bar] { return ShowsTheEnd(bar); };
    auto resize = [this](SInt32 height) {
        SizeControl(view_, 300, height);
        PumpFor(300);
    };

    append(0, 60);
    ASSERT_TRUE(atTheEnd());
    const double tall = gtk_adjustment_get_page_size(bar);
    resize(80);
    ASSERT_LT(gtk_adjustment_get_page_size(bar), tall - 50) << "the pane must have become shorter";
    EXPECT_TRUE(atTheEnd()) << "the end stays in view through the resize";
    append(60, 3);
    EXPECT_TRUE(atTheEnd()) << "and what is appended after it comes into view";
    resize(200);
    EXPECT_TRUE(atTheEnd()) << "a taller pane shows the end too";

    gtk_adjustment_set_value(bar, 40);   // the user scrolls back to read
    PumpFor(50);
    resize(80);
    EXPECT_EQ(gtk_adjustment_get_value(bar), 40) << "the place the user chose stays through the resize";
    append(63, 10);
    EXPECT_EQ(gtk_adjustment_get_value(bar), 40) << "and through the next append";
}

// A view given its whole text, then made shorter, still shows that text from the top.
TEST_P(TextViewStylesTest, AResizedViewOfSetTextStaysAtItsTop)
{
    if (!GetParam()) return;
    GtkAdjustment* bar = VerticalBar();
    ASSERT_NE(bar, nullptr);
    StyledText text;
    for (int i = 0; i < 60; ++i) text.text += "line " + std::to_string(i) + "\n";
    ASSERT_TRUE(PlatformSetTextViewStyledText(view_, text));
    PumpFor(300);
    ASSERT_EQ(gtk_adjustment_get_value(bar), 0);
    SizeControl(view_, 300, 80);
    PumpFor(300);
    EXPECT_EQ(gtk_adjustment_get_value(bar), 0);
}

INSTANTIATE_TEST_SUITE_P(ModelAndWidget, TextViewStylesTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Widget" : "Model"; });

TEST_P(TextViewStylesTest, TypingThroughTheControlKeepsTheRunsWithTheirText)
{
    ASSERT_TRUE(PlatformSetTextViewStyledText(view_, sample_));
    PlatformSetControlTextSelection(view_, 2, 2);   // inside "bold"
    ASSERT_TRUE(PlatformTypeIntoControl(view_, "XY\bZ"));
    StyledText back;
    ASSERT_TRUE(PlatformGetTextViewStyledText(view_, &back));
    EXPECT_EQ(back.text, "boXZld \xC3\xA9 red\nplain");
    EXPECT_TRUE(StyledTextStyleAt(back, 3).bold);
    EXPECT_EQ(StyledTextStyleAt(back, 3).family, "Times");
    // The red run moved with its text.
    EXPECT_TRUE(StyledTextStyleAt(back, 9).hasColour);
    EXPECT_FALSE(StyledTextStyleAt(back, 8).hasColour);
    ASSERT_EQ(back.paragraphs.size(), 2u);
    EXPECT_EQ(back.paragraphs[1].alignment, kStyledTextAlignRight);
}
