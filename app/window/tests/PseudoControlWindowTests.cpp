// The edit field laid over a spot of a parent window: its size by the spot, growing with
// the text, the Edit commands and the style markup on whole texts, and a window that
// cannot be made.
#include "app/window/PseudoControlWindow.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/ScreenPictures.h"
#include "model/clipboard/InternalClipboard.h"
#include "platform/controls/ControlRecord.h"
#include "platform/controls/Controls.h"
#include "platform/controls/TextViewAccess.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"
#include "platform/scrap/Scrap.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A parent window that draws a grid of cells and counts the Text menu requests.
class SpotParent : public BaseWindow {
public:
    explicit SpotParent(WindowRef window) : BaseWindow(window) {}
    int textMenuRequests = 0;
    int menuAdjustments = 0;
    double scaling = 1.0;
    // The tests set this factor in place of a real page's magnification; 1.0 stands for 100 %.
    double GetImageWellScaling() override { return scaling; }
    void HandleTheTextMenuSettings(int) override { ++textMenuRequests; }
    void AdjustMenus() override { ++menuAdjustments; }
};

// Answers null when the platform window cannot be made, which SetUp turns into a failed assertion.
// The content is 300 high and 420 wide with its corner at global (100, 100), an origin that the
// sums in the last test depend on.
std::unique_ptr<SpotParent> MakeParent()
{
    const Rect bounds = {100, 100, 400, 520};
    WindowRef window = nullptr;
    if (CreateNewWindow(kDocumentWindowClass, kWindowStandardDocumentAttributes, &bounds, &window) != noErr)
        return nullptr;
    ShowWindow(window);
    return std::make_unique<SpotParent>(window);
}

// A spot of the parent in global coordinates: `height` high and `width` wide.
Rect Spot(int height, int width) { return {200, 150, 200 + height, 150 + width}; }

// Measures a text in a theme font, so that the tests can find the text lengths at which a field
// should grow without fixing letter counts that depend on the installed fonts.
int ThemeWidth(const std::string& text, ThemeFontID font)
{
    CFStringRef string = CFStringCreateWithCString(nullptr, text.c_str(), kCFStringEncodingUTF8);
    Point size = {0, 0};
    GetThemeTextDimensions(string, font, kThemeStateActive, false, &size, nullptr);
    CFRelease(string);
    return size.h;
}

std::string TextOf(BasePseudoControlWindow& field)
{
    std::string text;
    PlatformGetControlText(field.GetControlRef(), &text);
    return text;
}

// The offsets count bytes of UTF-8, not characters: in "dépth" the caret after the é is at 3,
// since that letter takes two bytes.
void Select(BasePseudoControlWindow& field, size_t start, size_t end)
{
    PlatformSetControlTextSelection(field.GetControlRef(), start, end);
}

void PutTextOnTheSystemClipboard(const std::string& text)
{
    // The scrap is cleared before its reference is fetched, because clearing makes an earlier
    // reference stale. An empty text still puts a flavor on the scrap, of zero length, which
    // differs from a scrap with no flavor at all.
    ClearCurrentScrap();
    ScrapRef scrap = nullptr;
    GetCurrentScrap(&scrap);
    PutScrapFlavor(scrap, kScrapFlavorTypeText, 0, static_cast<long>(text.size()), text.data());
}

class PseudoControlWindowTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be checked here
        // or a parent would be made without a display.
        if (IsSkipped()) return;
        parent = MakeParent();
        ASSERT_TRUE(parent);
    }
    void TearDown() override
    {
        // The parent goes first, while the application set up by the base fixture still exists.
        parent.reset();
        DisplayApplicationTest::TearDown();
    }
    std::unique_ptr<SpotParent> parent;
};

} // namespace

TEST_F(PseudoControlWindowTest, ALowSpotGetsTheSmallFieldAndATallerOneTheNormalField)
{
    struct Case {
        int spotHeight, fieldHeight, themeFont;
    };
    // The two cases sit on either side of the limit: a spot 20 high gives a field of 13 in the
    // small system font, one of 21 gives a field of 16 in the system font.
    for (const Case& c : {Case{20, 13, kThemeSmallSystemFont}, Case{21, 16, kThemeSystemFont}}) {
        Rect spot = Spot(c.spotHeight, 80);
        BasePseudoControlWindow field(parent.get(), &spot, kPseudoEditUnicodeText, 0, kBXPlain, 0);
        ASSERT_TRUE(field.WasWindowCreationSuccessful());
        Rect bounds;
        field.GetYourControlsBounds(&bounds);
        EXPECT_EQ(bounds.bottom - bounds.top, c.fieldHeight) << c.spotHeight;
        EXPECT_EQ(bounds.right - bounds.left, 80);
        EXPECT_EQ(field.GetThemeFontInUse(), c.themeFont);
        Rect frame;
        GetWindowBounds(field.GetWindowPtr(), kWindowContentRgn, &frame);
        // The window leaves a margin of 6 pixels around the field. Its bottom follows the field's
        // height and not the spot's: for the spot 20 high, starting at 200, it is 200 + 13 + 6 =
        // 219.
        EXPECT_EQ(frame.left, spot.left - 6);
        EXPECT_EQ(frame.top, spot.top - 6);
        EXPECT_EQ(frame.right, spot.right + 6);
        EXPECT_EQ(frame.bottom, spot.top + c.fieldHeight + 6);
        EXPECT_EQ(field.GetWindowType(), kWindowTypePseudoControl);
        // An answer of 0 refuses a general request to close, so the field's owner has to end it.
        EXPECT_EQ(field.OKToCloseTheWindow(), 0);
        EXPECT_EQ(GetUserFocusWindow(), field.GetWindowPtr());
    }
}

TEST_F(PseudoControlWindowTest, ACellEditorGrowsByItsWidthAsTheTextPassesItAndNeverShrinks)
{
    Rect spot = Spot(21, 80);
    BasePseudoControlWindow field(parent.get(), &spot, kPseudoEditUnicodeText, 0, kBXPlain, 0);
    ASSERT_TRUE(field.GetControlRef());
    // The shortest texts whose width reaches 76 and 156 pixels.
    std::string reaches76, reaches156;
    // Letters are added one at a time, so the text kept for a limit is the shortest that reaches
    // it. The cap of 200 letters ends the loop if the font cannot be measured, and the assertions
    // below then fail.
    for (std::string text = "m"; reaches156.empty() && text.size() < 200; text += "m") {
        const int width = ThemeWidth(text, kThemeSystemFont);
        if (reaches76.empty() && width >= 76) reaches76 = text;
        if (width >= 156) reaches156 = text;
    }
    ASSERT_FALSE(reaches76.empty());
    ASSERT_FALSE(reaches156.empty());
    // Reads the field's width afresh at every call, as each new text may change it.
    auto width = [&]() {
        Rect bounds;
        field.GetYourControlsBounds(&bounds);
        return bounds.right - bounds.left;
    };
    auto windowWidth = [&]() {
        Rect bounds;
        GetWindowPortBounds(field.GetWindowPtr(), &bounds);
        return bounds.right - bounds.left;
    };
    // One letter fewer falls just short of 76 pixels, so the field keeps the width of its spot.
    std::string text = reaches76.substr(1);
    field.SetEditTextCharText(text.data(), 1);
    EXPECT_EQ(width(), 80);
    text = reaches76;
    field.SetEditTextCharText(text.data(), 1);
    // At 76 pixels, 4 less than the field's 80, the field grows by the spot's width to 160. The
    // next step comes at 156, again 4 less than the width, and gives 240.
    EXPECT_EQ(width(), 160);
    // The window follows the field with 6 pixels on either side: 160 + 12 = 172, and later 240 +
    // 12 = 252.
    EXPECT_EQ(windowWidth(), 172);
    text = reaches156.substr(1);
    field.SetEditTextCharText(text.data(), 1);
    EXPECT_EQ(width(), 160);
    text = reaches156;
    field.SetEditTextCharText(text.data(), 1);
    EXPECT_EQ(width(), 240);
    EXPECT_EQ(windowWidth(), 252);
    text = "m";
    field.SetEditTextCharText(text.data(), 1);
    // A single letter would fit the first width, but the field keeps what it has grown to.
    EXPECT_EQ(width(), 240);
    EXPECT_GT(parent->textMenuRequests, 0);
}

TEST_F(PseudoControlWindowTest, AnExplicitFontGrowsTheFieldBySteps)
{
    Rect spot = Spot(30, 40);
    BasePseudoControlWindow field(parent.get(), &spot, kPseudoEditUnicodeText, 0, kBXBold, 18);
    ASSERT_TRUE(field.GetControlRef());
    std::string text = "A line of page text that is much wider than the spot";
    field.SetEditTextCharText(text.data(), 1);
    Rect bounds;
    field.GetYourControlsBounds(&bounds);
    const int width = bounds.right - bounds.left;
    // The lower bound matters, because a field that had not grown would be 40 wide and pass the
    // step check below with a remainder of 0.
    EXPECT_GT(width, 200);
    // With an explicit font the steps are 24 pixels and not the spot's width: eight steps, for
    // example, give 40 + 8 * 24 = 232.
    EXPECT_EQ((width - 40) % 24, 0);
    Rect port;
    GetWindowPortBounds(field.GetWindowPtr(), &port);
    EXPECT_EQ(port.right - port.left, width + 12);
    EXPECT_EQ(port.bottom - port.top, bounds.bottom - bounds.top + 12);
}

// A page text of any size is shown whole in its field, frame and descenders included,
// whether its text fits the spot, grows the field or is cleared while editing: the field's
// widget gets at least the height it needs and stays inside its window.
TEST_F(PseudoControlWindowTest, AnExplicitFontsFieldHoldsAWholeLineAtAnySize)
{
    for (int size : {12, 24, 36, 48, 72}) {
        Rect spot = Spot(30, 600);
        BasePseudoControlWindow field(parent.get(), &spot, kPseudoEditUnicodeText, 0, kBXPlain, size);
        ASSERT_TRUE(field.GetControlRef());
        // The order counts, since one field takes all three texts: the first fits the 600 pixels,
        // the second may grow the field, and the empty one shows that clearing does not leave the
        // widget too low.
        for (std::string text : {"gjpqy", "Typography, quickly gauged, jumps past the spot's right edge: gjpqy", ""}) {
            field.SetEditTextCharText(text.data(), 1);
            // GTK gives widgets their size from its main loop, so the allocation read below is not
            // current until pending work has run.
            PumpUntilSettled();
            EXPECT_EQ(TextOf(field), text);
            GtkWidget* entry = field.GetControlRef()->widget;
            ASSERT_TRUE(entry);
            int minimum = 0, natural = 0;
            gtk_widget_get_preferred_height(entry, &minimum, &natural);
            GtkAllocation shown{};
            gtk_widget_get_allocation(entry, &shown);
            Rect port;
            GetWindowPortBounds(field.GetWindowPtr(), &port);
            EXPECT_GE(shown.height, minimum) << size << " pt, \"" << text << "\"";
            // The allocation starts at an offset inside the window, so the offset is added before
            // comparing with the window's height; a tall enough widget could still hang over the
            // bottom edge.
            EXPECT_LE(shown.y + shown.height, port.bottom - port.top) << size << " pt, \"" << text << "\"";
        }
    }
}

// The field shows a page text as large as the page draws it: an 18-point text on a page
// looked at at 200 % is typed at the size of a 36-point text at 100 %, in a field of the
// same size.
TEST_F(PseudoControlWindowTest, AnExplicitFontIsShownAtThePagesScale)
{
    struct Shown {
        int layoutWidth, layoutHeight, fieldWidth, fieldHeight;
    };
    // Makes a field, measures it and returns plain numbers, because the field and its widget are
    // gone when the lambda returns.
    auto show = [&](int size, double scaling) {
        // The scale is set before the field is made, so the constructor and the later text change
        // both see the same value.
        parent->scaling = scaling;
        // The narrow spot of 40 pixels forces growth, which makes the field's width depend on the
        // size of the text and not on the spot.
        Rect spot = Spot(30, 40);
        BasePseudoControlWindow field(parent.get(), &spot, kPseudoEditUnicodeText, 0, kBXPlain, size);
        std::string text = "Typography gjpqy";
        field.SetEditTextCharText(text.data(), 1);
        PumpUntilSettled();
        PangoRectangle logical{};
        pango_layout_get_pixel_extents(gtk_entry_get_layout(GTK_ENTRY(field.GetControlRef()->widget)), nullptr,
                                       &logical);
        Rect bounds;
        field.GetYourControlsBounds(&bounds);
        return Shown{logical.width, logical.height, bounds.right - bounds.left, bounds.bottom - bounds.top};
    };
    // Both calls come to the same size on screen, 18 * 2.0 = 36 * 1.0. Widths may differ by 2
    // pixels and field heights by 1, while the height of the text layout must agree exactly.
    const Shown magnified = show(18, 2.0), plain = show(36, 1.0);
    EXPECT_NEAR(magnified.layoutWidth, plain.layoutWidth, 2);
    EXPECT_EQ(magnified.layoutHeight, plain.layoutHeight);
    EXPECT_EQ(magnified.fieldWidth, plain.fieldWidth);
    EXPECT_NEAR(magnified.fieldHeight, plain.fieldHeight, 1);
}

// In front, the field leaves the menus to its parent: the adjustment made for the front
// window after each event and before a menu opens reaches the parent, and asks it for the Text menu of the field's
// selection, which a mouse selection changes without any key or click the field reports.
TEST_F(PseudoControlWindowTest, TheMenusAdjustedWithTheFieldInFrontAreItsParents)
{
    Rect spot = Spot(21, 120);
    BasePseudoControlWindow field(parent.get(), &spot, kPseudoEditUnicodeText, 0, kBXPlain, 0);
    ASSERT_TRUE(field.WasWindowCreationSuccessful());
    std::string text = "abcde";
    field.SetEditTextCharText(text.data(), 1);
    Select(field, 1, 4);
    // Setting the text and selecting may already have asked the parent for something, so both
    // counts restart here and the next checks measure one AdjustMenus call.
    parent->menuAdjustments = parent->textMenuRequests = 0;

    field.AdjustMenus();
    EXPECT_EQ(parent->menuAdjustments, 1);
    EXPECT_EQ(parent->textMenuRequests, 1);
}

TEST_F(PseudoControlWindowTest, BoldOnTheMiddleThreeLettersWrapsThemAndSelectsThemAgain)
{
    Rect spot = Spot(21, 120);
    BasePseudoControlWindow field(parent.get(), &spot, kPseudoEditUnicodeText, 0, kBXPlain, 0);
    std::string text = "abcde";
    field.SetEditTextCharText(text.data(), 1);
    Select(field, 1, 4);
    field.DoFontStyle(kBXBold, 0);
    const char token = GetFormatTokenFromStyleAndSuperSubEtc(kBXBold, 0);
    // A run is written as "!", one token byte, the letters and ";". The selection 1 to 4 covers
    // "bcd", so "abcde" becomes "a!", the token, "bcd;e".
    EXPECT_EQ(TextOf(field), std::string("a!") + token + "bcd;e");
    size_t start = 0, end = 0;
    PlatformGetControlTextSelection(field.GetControlRef(), &start, &end);
    // The two bytes put in front of the letters move the selection from 1 to 4 on to 3 to 6. It
    // covers the letters without their markup, which lets the next style command find the run
    // around them.
    EXPECT_EQ(start, 3u);
    EXPECT_EQ(end, 6u);

    // Italic on the same letters replaces the run's token, not nesting a second run.
    field.DoFontStyle(kBXItalic, 0);
    EXPECT_EQ(TextOf(field), std::string("a!") + GetFormatTokenFromStyleAndSuperSubEtc(kBXItalic, 0) + "bcd;e");
    PlatformGetControlTextSelection(field.GetControlRef(), &start, &end);
    EXPECT_EQ(start, 3u);
    EXPECT_EQ(end, 6u);
}

TEST_F(PseudoControlWindowTest, AnEmptyClipboardPastesNothing)
{
    Rect spot = Spot(21, 120);
    BasePseudoControlWindow field(parent.get(), &spot, kPseudoEditUnicodeText, 0, kBXPlain, 0);
    std::string text = "keep";
    field.SetEditTextCharText(text.data(), 1);
    // The two middle letters are selected, so a paste that wrongly replaced them with nothing
    // would leave "kp".
    Select(field, 1, 3);
    ClearCurrentScrap();
    field.DoPasteCommand();
    EXPECT_EQ(TextOf(field), "keep");
    // The second case offers a text flavor of zero bytes, where the first offered no flavor at
    // all; neither may delete the selection.
    PutTextOnTheSystemClipboard("");
    field.DoPasteCommand();
    EXPECT_EQ(TextOf(field), "keep");
}

TEST_F(PseudoControlWindowTest, EditCommandsOnALongTextKeepTheRestOfIt)
{
    Rect spot = Spot(21, 120);
    BasePseudoControlWindow field(parent.get(), &spot, kPseudoEditUnicodeText, 0, kBXPlain, 0);
    std::string original(3000, 'x');
    // A marker letter at every hundredth place shows up text that is moved or cut: 'A' at 0, 'B'
    // at 100, and 'A' again at 2600, where 26 % 26 is 0.
    for (size_t i = 0; i < original.size(); i += 100) original[i] = static_cast<char>('A' + (i / 100) % 26);
    std::string expected = original;
    std::string text = original;
    field.SetEditTextCharText(text.data(), 1);

    Select(field, 10, 20);
    EXPECT_EQ(field.CanYouCopy(), 1);
    field.DoCutCommand();
    // The expected string goes through the same edits as the field, so each later offset refers to
    // the text as already changed. The length runs from 3000 to 2990 after the cut and 2980 after
    // the clear.
    expected.erase(10, 10);
    EXPECT_EQ(TextOf(field), expected);
    EXPECT_STREQ(app->GetInternalClipboard()->GetPointerToSingleEditControlText(), original.substr(10, 10).c_str());

    Select(field, 2500, 2510);
    field.DoClearCommand();
    expected.erase(2500, 10);
    EXPECT_EQ(TextOf(field), expected);

    PutTextOnTheSystemClipboard("pasted");
    Select(field, 100, 105);
    field.DoPasteCommand();
    expected.replace(100, 5, "pasted");
    EXPECT_EQ(TextOf(field), expected);

    Select(field, 2900, 2903);
    field.DoFontStyle(kBXBold, 0);
    // The closing mark goes in first, while 2903 is still the end of the selection; inserting the
    // two opening bytes first would move that end to 2905.
    expected.insert(2903, ";");
    expected.insert(2900, std::string("!") + GetFormatTokenFromStyleAndSuperSubEtc(kBXBold, 0));
    EXPECT_EQ(TextOf(field), expected);
}

// Select All takes in the whole text, multi-byte letters and all, from a caret or a part
// selected, so that Copy then copies all of it; an empty field keeps its caret.
TEST_F(PseudoControlWindowTest, SelectAllSelectsTheWholeText)
{
    Rect spot = Spot(21, 120);
    BasePseudoControlWindow field(parent.get(), &spot, kPseudoEditUnicodeText, 0, kBXPlain, 0);
    struct Case {
        std::string text;
        size_t start, end;
    };
    // The first text has 7 characters in 10 bytes, so an end counted in characters would be 7 and
    // fail. Its caret at 3 stands between two letters, not inside the two-byte one.
    for (const Case& c : {Case{"d\xC3\xA9pth \xE2\x82\xAC", 3, 3}, Case{"abc def", 1, 4}, Case{"", 0, 0}}) {
        std::string text = c.text;
        field.SetEditTextCharText(text.data(), 1);
        Select(field, c.start, c.end);
        const int requests = parent->textMenuRequests;
        field.DoSelectAllCommand();
        // Starting both at 99, a value none of the cases expects, exposes a call that reports
        // success without filling them in.
        size_t start = 99, end = 99;
        ASSERT_TRUE(PlatformGetControlTextSelection(field.GetControlRef(), &start, &end)) << c.text;
        EXPECT_EQ(start, 0u) << c.text;
        EXPECT_EQ(end, c.text.size()) << c.text;
        // Compared with the count taken just before the command, as setting the text and selecting
        // may have raised it already.
        EXPECT_GT(parent->textMenuRequests, requests) << c.text;
        // With nothing selected there is nothing to copy, so the clipboard check applies to the
        // other cases alone.
        if (c.text.empty()) continue;
        field.DoCopyCommand();
        EXPECT_STREQ(app->GetInternalClipboard()->GetPointerToSingleEditControlText(), c.text.c_str());
        EXPECT_EQ(TextOf(field), c.text);
    }
}

TEST_F(PseudoControlWindowTest, APasteStopsAt254BytesBeforeACharacterItWouldSplit)
{
    Rect spot = Spot(21, 120);
    BasePseudoControlWindow field(parent.get(), &spot, kPseudoEditUnicodeText, 0, kBXPlain, 0);
    // 253 ASCII bytes, then a two-byte character on bytes 253 and 254, then more.
    std::string pasted = std::string(253, 'a') + "\u00e9" + std::string(45, 'b');
    // Confirms that the compiler stored the accented letter as two bytes: 253 + 2 + 45 = 300.
    ASSERT_EQ(pasted.size(), 300u);
    PutTextOnTheSystemClipboard(pasted);
    field.DoPasteCommand();
    // A limit of 254 bytes would take in the first byte of the two-byte letter. The whole letter
    // is left out instead, so 253 bytes arrive and the text stays valid UTF-8.
    EXPECT_EQ(TextOf(field), std::string(253, 'a'));
    size_t start = 0, end = 0;
    PlatformGetControlTextSelection(field.GetControlRef(), &start, &end);
    // Start and end are equal: a caret right after the pasted bytes, with nothing selected.
    EXPECT_EQ(start, 253u);
    EXPECT_EQ(end, 253u);
}

TEST_F(PseudoControlWindowTest, AWindowThatCannotBeMadeLeavesNoWindowAndTheProgramGoesOn)
{
    ScriptStandardAlert(1);
    // The null spot makes the creation fail. The object itself still exists, so its methods have
    // to cope with having no control.
    BasePseudoControlWindow field(parent.get(), nullptr, kPseudoEditUnicodeText, 0, kBXPlain, 0);
    EXPECT_FALSE(field.WasWindowCreationSuccessful());
    EXPECT_EQ(field.GetControlRef(), nullptr);
    char text[16] = "unchanged";
    // An answer of 1 reports failure from these three calls. The two commands after them return
    // nothing, so for them the test is that they come back at all.
    EXPECT_EQ(field.GetEditTextCharText(text, sizeof text), 1);
    EXPECT_EQ(field.SetEditTextCharText(text, 1), 1);
    EXPECT_EQ(field.SetKeyboardFocus(), 1);
    field.DoPasteCommand();
    field.DoFontStyle(kBXBold, 0);
    EXPECT_NE(TakeLog().find("BasePseudoControlWindow Constructor failed"), std::string::npos);
}

TEST_F(PseudoControlWindowTest, AnyOtherKindMakesTheWindowWithoutAField)
{
    Rect spot = Spot(21, 80);
    BasePseudoControlWindow field(parent.get(), &spot, static_cast<WhatControlToCreate>(3), 0, kBXPlain, 0);
    // Success here speaks for the window alone. A caller has to check GetControlRef as well, since
    // an unknown kind gives a window with no control in it.
    EXPECT_TRUE(field.WasWindowCreationSuccessful());
    EXPECT_EQ(field.GetControlRef(), nullptr);
    short start = 0, end = 0;
    EXPECT_EQ(field.GetEditTextSelection(&start, &end), 1);
}

TEST_F(PseudoControlWindowTest, TheFieldSitsOverItsSpotOfTheParent)
{
    // The parent draws a row of cells; the field edits the second.
    {
        // The port in use is saved and put back after drawing, so that the cells go to the parent
        // and later drawing is not sent there by accident.
        GrafPtr previous = nullptr;
        GetPort(&previous);
        SetPort(parent->GetBaseWindowPort());
        // These are the parent's local coordinates. One shift by 90 puts the second cell at {94,
        // 130, 115, 220}, and adding the parent's origin of 100 gives the global spot {194, 230,
        // 215, 320} used below.
        Rect cell = {94, 40, 115, 130};
        for (int i = 0; i < 4; ++i) {
            FrameRect(&cell);
            OffsetRect(&cell, 90, 0);
        }
        SetPort(previous);
        parent->FlushPortBuffer();
    }
    Rect spot = {194, 230, 215, 320};   // the second cell, global
    BasePseudoControlWindow field(parent.get(), &spot, kPseudoEditUnicodeText, 0, kBXPlain, 0);
    std::string text = "12.5 typed into the cell";
    field.SetEditTextCharText(text.data(), 1);
    Rect frame, parentFrame;
    GetWindowBounds(field.GetWindowPtr(), kWindowContentRgn, &frame);
    GetWindowBounds(parent->GetWindowPtr(), kWindowContentRgn, &parentFrame);
    // The margin of 6 pixels again: 230 - 6 = 224 for the left edge and 194 - 6 = 188 for the top.
    EXPECT_EQ(frame.left, 224);
    EXPECT_EQ(frame.top, 188);
    EXPECT_TRUE(IsWindowVisible(field.GetWindowPtr()));
    // Sharing the parent's window group keeps the field in the same layer as the window it edits.
    EXPECT_EQ(GetWindowGroup(field.GetWindowPtr()), GetWindowGroup(parent->GetWindowPtr()));
    EXPECT_TRUE(SaveWindowsAsSeenToPNG({parent->GetWindowPtr()}, "pseudo_control_field_over_a_cell.png"));
}
