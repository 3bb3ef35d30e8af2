// The thin user-interface layer of the foundation: help tags, window bounds and titles, the
// string wrappers and text fitting, the small control, drawing and file-name utilities, the
// menu texts and encoding pop-up, and the offscreen image helpers.
#include "foundation/globals/GlobalFlags.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/platform/DrawingUtilities.h"
#include "foundation/platform/MenuTexts.h"
#include "foundation/platform/OffscreenImages.h"
#include "foundation/platform/PortGeometry.h"
#include "foundation/platform/StringTables.h"
#include "foundation/platform/StringToolbox.h"
#include "foundation/platform/WindowUtilities.h"
#include "foundation/platform/GWorldHelpers.h"
#include "foundation/platform/QuartzStateHelpers.h"
#include "foundation/platform/tests/TextPort.h"
#include "platform/controls/DataBrowserLook.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "platform/core/Memory.h"
#include "platform/core/Time.h"
#include "platform/core/TextConversion.h"
#include "platform/draw/QuickDraw.h"
#include "platform/icons/Icons.h"
#include "platform/resources/Resources.h"
#include "platform/testing/ScopedResourceFolder.h"
#include "platform/testing/ScriptedAnswers.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// ---- windows

TEST(WindowUtilitiesTest, PositioningBoundsForEachFlag)
{
    Rect bounds{100, 100, 300, 400};
    WindowRef window = nullptr;
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute, &bounds, &window), noErr);
    Rect mainAvailable;
    ASSERT_EQ(GetAvailableWindowPositioningBounds(GetMainDevice(), &mainAvailable), noErr);

    Rect r{};
    EXPECT_EQ(Bx_GetAvailableWindowPositioningBounds(window, &r, 0), noErr);
    EXPECT_EQ(std::memcmp(&r, &mainAvailable, sizeof r), 0);

    // All screens: the greatest-area screen's full bounds grown by every available area.
    Rect full{};
    GDHandle device = nullptr;
    // The same look-up the function starts from, so this rectangle has to lie inside its union for
    // flag 1 and be its whole answer for flag 2.
    GetWindowGreatestAreaDevice(window, kWindowStructureRgn, &device, &full);
    EXPECT_EQ(Bx_GetAvailableWindowPositioningBounds(window, &r, 1), noErr);
    // Inequalities, because a further screen may push the union out beyond these two rectangles.
    EXPECT_LE(r.top, std::min(full.top, mainAvailable.top));
    EXPECT_GE(r.bottom, std::max(full.bottom, mainAvailable.bottom));
    EXPECT_GE(r.right, std::max(full.right, mainAvailable.right));

    EXPECT_EQ(Bx_GetAvailableWindowPositioningBounds(window, &r, 2), noErr);
    EXPECT_EQ(std::memcmp(&r, &full, sizeof r), 0);

    Rect total = Bx_GetTotalAvailableWindowPositioningRectAsZeroToMaxSize();
    EXPECT_EQ(total.top, 0);
    EXPECT_EQ(total.left, 0);
    // These sizes are the main screen's alone, so they hold as long as no other screen enlarges
    // the union.
    EXPECT_EQ(total.bottom, mainAvailable.bottom - mainAvailable.top);
    EXPECT_EQ(total.right, mainAvailable.right - mainAvailable.left);
    DisposeWindow(window);
}

TEST(WindowUtilitiesTest, TitlesRoundTripAndAnEmptyTitleGivesABlank)
{
    Rect bounds{100, 100, 300, 400};
    WindowRef window = nullptr;
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &bounds, &window), noErr);
    char* title = CreateWindowTitleAsUTF8EncodedString(window);
    ASSERT_NE(title, nullptr);
    // A window that was never given a title reads back as one blank, not as an empty text or null.
    EXPECT_STREQ(title, " ");
    // The title is a new array that belongs to the caller.
    delete[] title;

    // The literal is split after \xA9 because a hex escape takes in every hex digit that follows,
    // and the "e" of "es" is one. The accented letter takes two bytes and the euro sign three.
    SetWTitle_Try_To_ConvertToSystemScript(window, "Donn\xC3\xA9" "es 2\xE2\x82\xAC");
    title = CreateWindowTitleAsUTF8EncodedString(window);
    EXPECT_STREQ(title, "Donn\xC3\xA9" "es 2\xE2\x82\xAC");
    delete[] title;

    // A title longer than a length-prefixed string is cut at a whole character.
    std::string long_title(254, 'a');
    // 254 letters and a two-byte character make 256 bytes, one over the limit. A plain cut at 255
    // would leave half a character, so the whole accented letter has to go.
    long_title += "\xC3\xA9";
    Bx_SetWTitle(window, long_title.c_str());
    title = CreateWindowTitleAsUTF8EncodedString(window);
    EXPECT_EQ(std::string(title), std::string(254, 'a'));
    delete[] title;
    DisposeWindow(window);
}

TEST(WindowUtilitiesTest, PreviousWindowOfClassWalksBehind)
{
    Rect bounds{100, 100, 300, 400};
    WindowRef doc = nullptr, floating = nullptr, front = nullptr;
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &bounds, &doc), noErr);
    ASSERT_EQ(CreateNewWindow(kFloatingWindowClass, 0, &bounds, &floating), noErr);
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &bounds, &front), noErr);
    ShowWindow(doc);
    ShowWindow(front);
    // Selecting doc and then front puts front foremost with doc behind it. The floating window is
    // never shown.
    SelectWindow(doc);
    SelectWindow(front);
    WindowRef found = GetThePreviousWindowOfClass(front, kDocumentWindowClass, false);
    // Either the other document window or nothing is accepted. What must not come back is the
    // floating window, whose class differs, or the starting window itself.
    EXPECT_TRUE(found == nullptr || found == doc);
    EXPECT_EQ(Core_LockPortBits(nullptr), 0);
    EXPECT_EQ(Core_UnLockPortBitsCartography(nullptr), 0);
    DisposeWindow(front);
    DisposeWindow(floating);
    DisposeWindow(doc);
}

// ---- text fitting

TEST(TextFittingTest, FitsWholeCharactersAndEndsInDots)
{
    // Widths are measured with the current port's font, so the port has to exist before the first
    // measurement and live until the last.
    TextPort port;
    char text[64] = "A fairly long label for a narrow column";
    long full = GetTheStringWidth(text);
    ASSERT_GT(full, 40);

    char fits[64];
    std::strcpy(fits, text);
    // A text exactly as wide as the limit counts as fitting: it keeps every character and its own
    // width is returned.
    EXPECT_EQ(AdjustTextToMaxWidth(fits, full), full);
    EXPECT_STREQ(fits, text);

    // The text is shortened in place, so each case starts from a new copy.
    std::strcpy(fits, text);
    long w = AdjustTextToMaxWidth(fits, 60);
    EXPECT_LE(w, 60);
    EXPECT_EQ(w, GetTheStringWidth(fits));
    size_t n = std::strlen(fits);
    ASSERT_GE(n, 3u);
    EXPECT_EQ(std::string(fits + n - 2), "..");
    // Apart from the two dots, what is left must be an untouched beginning of the original.
    EXPECT_EQ(std::strncmp(fits, text, n - 2), 0);
    // One character more would not have fitted.
    std::string longer = std::string(text, n - 1) + "..";
    // The result keeps n - 2 characters before its dots and this one keeps n - 1. That it is wider
    // than 60 proves that no more was removed than necessary.
    EXPECT_GT(GetTheStringWidth(longer.c_str()), 60);

    // Multibyte characters are removed whole.
    char accents[64] = "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";
    AdjustTextToMaxWidth(accents, 20);
    // Ten accented letters of two bytes each: removing single bytes would leave half a letter
    // before the dots and make the text invalid.
    EXPECT_TRUE(IsValidUTF8(accents));
    EXPECT_EQ(std::string(accents + std::strlen(accents) - 2), "..");

    // Too wide even at three bytes: "..", and the result is the length it had.
    char tiny[8] = "WWW";
    // The 3 is the length of "WWW" in bytes and not a width, so a result greater than the limit
    // tells the caller that nothing fitted.
    EXPECT_EQ(AdjustTextToMaxWidth(tiny, 1), 3);
    EXPECT_STREQ(tiny, "..");
    // A single character in a buffer just big enough for it stays as it is: ".." would
    // not fit in the buffer.
    std::unique_ptr<char[]> one(new char[2]{'W', '\0'});
    // The dots need three bytes with the terminator and this buffer has two. The result is again
    // the length, 1.
    EXPECT_EQ(AdjustTextToMaxWidth(one.get(), 0), 1);
    EXPECT_STREQ(one.get(), "W");

    unsigned char pstr[40];
    const char* p = "Pascal text to shorten";
    // The first byte holds the length and the text follows without a terminator.
    pstr[0] = (unsigned char)std::strlen(p);
    std::memcpy(pstr + 1, p, pstr[0]);
    AdjustPStrToMaxWidth(pstr, 50);
    // The length byte is read again because shortening has to update it along with the text.
    std::string shortened((const char*)pstr + 1, pstr[0]);
    EXPECT_EQ(shortened.substr(shortened.size() - 2), "..");
    EXPECT_LE(GetTheStringWidth(shortened.c_str()), 50);
}

TEST(TextFittingTest, FitsInRectOnlyWithMoreThanFourPixelsToSpare)
{
    TextPort port;
    char text[16] = "Cell text";
    long w = GetTheStringWidth(text);
    // The comparison is strict: a width of w + 4 is not less than w + 4, so this rectangle is
    // refused, and one pixel more is enough.
    Rect exact{0, 0, 20, (int32_t)(w + 4)};
    Rect wider{0, 0, 20, (int32_t)(w + 5)};
    EXPECT_EQ(DoesTheTextFitInThisRectInWS(text, &exact), 0);
    EXPECT_EQ(DoesTheTextFitInThisRectInWS(text, &wider), 1);
    EXPECT_EQ(GetTheStringWidth(nullptr), 0);
    EXPECT_GT(GetTheStringHeight(), 0);
    // A long text is measured whole, not in pieces.
    std::string big(600, 'i');
    // 600 characters against twice 255, or 510. A measurement that stopped at the limit of a
    // length-prefixed string could not exceed one such piece, let alone two.
    EXPECT_GT(GetTheStringWidth(big.c_str()), 2 * Bx_StringWidth(std::string(255, 'i').c_str()));
}

TEST(TextFittingTest, ThemeTextIsMeasuredAndPlaced)
{
    TextPort port;
    // Impossible sizes to start with, so that a call that wrote nothing would be noticed.
    long w = -1, h = -1;
    EXPECT_EQ(MeasureUTF8EncodedString("Depth (m)", kThemeSmallSystemFont, &w, &h), 1);
    EXPECT_GT(w, 10);
    EXPECT_GT(h, 5);
    long w2 = 0, h2 = 0;
    MeasureUTF8EncodedString("Depth (m) and more", kThemeSmallSystemFont, &w2, &h2);
    EXPECT_GT(w2, w);
    EXPECT_EQ(MeasureUTF8EncodedString(nullptr, kThemeSmallSystemFont, &w, &h), 0);
    // A null text answers 0 and also clears the width left over from the first measurement.
    EXPECT_EQ(w, 0);
    EXPECT_EQ(DrawThemeTextAtPosition(5, 40, "Label", kThemeSmallSystemFont, kCFStringEncodingUTF8), 1);
    EXPECT_EQ(LoadSplashScreenArt(), nullptr);  // the bundle has no splash art
}

TEST(TextFittingTest, ThemeTextBoxesDrawIntoAnImageSurface)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 100);
    CGrafPtr port = CreatePortForSurface(surface, 200, 100, kPortKindGWorld);
    // The current port is saved here and set back before the new one is disposed, so the current
    // port never points to a disposed one.
    GrafPtr saved;
    GetPort(&saved);
    SetPort(port);
    Rect r{0, 0, 100, 200};
    RGBColor black{0, 0, 0};
    Bx_DrawThemeTextBox("Wrapped text in a box", &r, &black);
    // A typed null pointer picks the overload for lists. A bare nullptr would fit the text
    // overload just as well and not compile.
    SearchableBxNamedObjectList* none = nullptr;
    Bx_DrawThemeTextBox(none, &r, &black);
    SetPort(saved);
    DisposePort(port);
    // Cairo keeps the first error on the surface, so one look after the drawing covers all of it.
    EXPECT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);
}

TEST(BXStringTest, GrowsAndComparesInBothEncodings)
{
    BX_String one(BX_OneByte);
    EXPECT_EQ(one.GetCapacity(), 64);
    // 100 glyphs go past the first capacity of 64, so at least one growth happens on the way.
    for (int i = 0; i < 100; ++i) {
        unsigned char g[2] = {(unsigned char)('a' + i % 26), 0};
        ASSERT_EQ(one.AddGlyph(g), 1);
    }
    EXPECT_EQ(one.GetLength(), 100);
    EXPECT_GE(one.GetCapacity(), 128);

    BX_String word(BX_OneByte);
    for (char c : std::string("Depth")) {
        unsigned char g[2] = {(unsigned char)c, 0};
        word.AddGlyph(g);
    }
    // Case does not matter, but length does: the same word with one letter more is not equal.
    EXPECT_EQ(word.IsThisCStringEqualCompareUppercase("DEPTH"), 1);
    EXPECT_EQ(word.IsThisCStringEqualCompareUppercase("DEPTHS"), 0);

    BX_String two(BX_TwoByte);
    // Twice the one-byte capacity, which is room for the same 64 glyphs.
    EXPECT_EQ(two.GetCapacity(), 128);
    unsigned char g1[2] = {'x', 0x01};  // low byte first
    unsigned char g2[2] = {0, 'y'};
    two.AddGlyph(g1);
    two.AddGlyph(g2);
    EXPECT_EQ(two.GetBuffer()[0], 0x01);
    EXPECT_EQ(two.GetBuffer()[1], 'x');
    EXPECT_EQ(two.GetBuffer()[2], 0);
    EXPECT_EQ(two.GetBuffer()[3], 'y');
    EXPECT_EQ(two.IsThisCStringEqualCompareUppercase("XY"), 1);
    // Together with the two glyphs already there this makes 102, or 204 bytes, so the first 128
    // cannot be enough.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(two.AddGlyph(g1), 1);
    EXPECT_GE(two.GetCapacity(), 2 * two.GetLength() + 2);

    int32_t a[5] = {1, 2, 3, 4, 5}, b[5] = {};
    // Three elements from index 1 go to index 2, so b becomes 0, 0, 2, 3, 4.
    BX_Array_Copy(a, 1, b, 2, 3);
    EXPECT_EQ(b[2], 2);
    EXPECT_EQ(b[4], 4);
}

// ---- small utilities

TEST(SmallUtilitiesTest, StyleMenusTitleKindsAndThickness)
{
    // Menu items paired with style codes. They do not run in parallel: item 2 is code 2, but item
    // 3 is code 1. Items below 1 get the same code as item 1, and 11, past the last item, gets 8.
    struct { int item, code; } styles[] = {{-1, 0}, {0, 0}, {1, 0}, {2, 2}, {3, 1}, {6, 7}, {8, 5}, {9, 9}, {10, 10}, {11, 8}};
    for (auto s : styles) EXPECT_EQ(GetFontStyleFromInteger(s.item), s.code) << s.item;
    EXPECT_EQ(GetIntegerFromFontStyle(kBXBoldUnderline), 6);
    EXPECT_EQ(GetIntegerFromFontStyle(kBXNoStyle), 255);
    // A code that is no known style gives 255, the same answer as for no style.
    EXPECT_EQ(GetIntegerFromFontStyle(BXFontStyle(42)), 255);
    // Only items 1 to 10 survive the way there and back. Items outside that range get a substitute
    // code, which could not lead back to them.
    for (int item = 1; item <= 10; ++item)
        EXPECT_EQ(GetIntegerFromFontStyle(GetFontStyleFromInteger(item)), item);

    // The title kinds are the first two in each group of four from 0 to 15. The loop runs one step
    // past both ends because 16 would fit the pattern but is not a title.
    for (int k = -1; k <= 16; ++k)
        EXPECT_EQ(IsThisATitleTextBox(k), (k == 0 || k == 1 || k == 4 || k == 5 || k == 8 || k == 9 || k == 12 || k == 13))
            << k;

    for (int t = 1; t <= 255; ++t) EXPECT_EQ(MenuToLineThickness(LineThicknessToMenu(t)), t);
    EXPECT_EQ(LineThicknessToMenu(0), 1);
    // Thickness 0 goes to item 1, and item 1 reads back as 255, so 0 is the one thickness here
    // that does not come back as itself.
    EXPECT_EQ(MenuToLineThickness(LineThicknessToMenu(0)), 255);
    EXPECT_EQ(IsAValidChartID(255), 0);
    EXPECT_EQ(IsAValidChartID(-1), 0);
    EXPECT_EQ(IsAValidChartID(3), 1);
}

TEST(SmallUtilitiesTest, NamesRectanglesColoursAndButtons)
{
    // The extension is matched without regard to case and needs its dot, so "qws" is no match for
    // ".ws". A name that is only an extension stays, as nothing would be left of it.
    struct { const char* in; const char* out; } names[] = {
        {"Data.Db", "Data"}, {"Data.WS", "Data"}, {"Data.qws", "Data.qws"}, {".db", ".db"}, {"x.db", "x"}};
    for (auto n : names) {
        char buffer[32];
        std::strcpy(buffer, n.in);
        StripOffWSAndDBExtensions(buffer);
        EXPECT_STREQ(buffer, n.out) << n.in;
    }

    Rect r{10, 1, 30, 4};
    // The sides are in the order top, left, bottom, right, so x runs from 1 to 4. The middle, 2.5,
    // is cut to 2.
    EXPECT_EQ(RectMidpointX(&r), 2);
    EXPECT_EQ(RectMidpointY(&r), 20);
    EXPECT_EQ(RectWidthX(&r), 3);
    // A zero divisor gives 1 instead of a division by zero.
    EXPECT_EQ(GetRatio(3, 0), 1);
    EXPECT_EQ(GetRatio(3, 2), 1.5);
    // Every side moves outward by 2: left goes from 1 to -1 and bottom from 30 to 32. Shrinking by
    // the same amount undoes it.
    ExpandRectangle(&r, 2);
    EXPECT_EQ(r.left, -1);
    EXPECT_EQ(r.bottom, 32);
    ShrinkRect(&r, 2);
    EXPECT_EQ(r.left, 1);

    CGRect h{{1.7, 2.2}, {10.6, 5.5}};
    Rect back;
    CopyHIRectToRect(&h, &back);
    EXPECT_EQ(back.left, 1);
    EXPECT_EQ(back.top, 2);
    // Origin and size are cut to whole numbers separately: 1 + 10 is 11, while cutting the sum
    // 12.3 would give 12.
    EXPECT_EQ(back.right, 11);
    EXPECT_EQ(back.bottom, 7);

    RGBColor a{1000, 2000, 3000}, b{1000, 2000, 3655};
    EXPECT_EQ(EqualColor(&a, &a), 1);
    EXPECT_EQ(EqualColor(&a, &b), 0);
    // The blues differ by 655. A fraction of 0.01 of the full 65535 allows about 655.4, and 0.009
    // allows only about 589.8.
    EXPECT_EQ(EqualColor_AccuracyFraction(&a, &b, 0.01), 1);
    EXPECT_EQ(EqualColor_AccuracyFraction(&a, &b, 0.009), 0);
    Point p{5, 5}, q{8, 3};
    // The points are 3 apart vertically and 2 horizontally, and both distances have to be within
    // the limit. A limit of 2 fails on the vertical one alone.
    EXPECT_EQ(WithinXPixels(3, &p, &q), 1);
    EXPECT_EQ(WithinXPixels(2, &p, &q), 0);

}

TEST(SmallUtilitiesTest, GraphicsStateCounterAndRectangleMatching)
{
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    CGContextRef context = CGBitmapContextCreate(nullptr, 4, 4, 8, 16, space, kCGImageAlphaPremultipliedFirst);
    ASSERT_NE(context, nullptr);
    // The depth counter belongs to the whole application, so its value is kept and put back at the
    // end of the check.
    int32_t before = TheGlobalApplicationFlags->quartzStateDepth;
    TheGlobalApplicationFlags->quartzStateDepth = 0;
    Bx_CGContextSaveGState(context);
    EXPECT_EQ(TheGlobalApplicationFlags->quartzStateDepth, 1);
    Bx_CGContextRestoreGState(context);
    // One restore more than there were saves: the counter stays at 0 and does not become negative.
    Bx_CGContextRestoreGState(context);
    EXPECT_EQ(TheGlobalApplicationFlags->quartzStateDepth, 0);
    TheGlobalApplicationFlags->quartzStateDepth = before;
    CGContextRelease(context);
    CGColorSpaceRelease(space);

    DFPRect d{10.4, 5.6, 20.2, 9.9};  // top, bottom, left, right
    longRect same{10, 6, 20, 10};
    // The sides round to 10, 6, 20 and 10, exactly the whole-number rectangle, so the fractions
    // are kept.
    MatchDFPRectIfDeviateFromNearest(&d, &same);
    EXPECT_EQ(d.top, 10.4);
    EXPECT_EQ(d.left, 20.2);
    longRect other{10, 6, 21, 10};
    // Only the left side differs, 21 against 20, yet all four sides take the whole numbers.
    MatchDFPRectIfDeviateFromNearest(&d, &other);
    EXPECT_EQ(d.top, 10);
    EXPECT_EQ(d.left, 21);
    EXPECT_EQ(d.bottom, 6);
    EXPECT_EQ(d.right, 10);
    // Side by side, only the side that moved takes its pixel.
    DFPRect sides{10.4, 5.6, 20.2, 9.9};
    longRect wider{10, 6, 20, 12};
    // The right side rounds to 10 and not 12, so it alone is replaced. The other three agree after
    // rounding and keep their fractions.
    MatchEachSideOfDFPRectIfDeviateFromNearest(&sides, &wider);
    EXPECT_EQ(sides.top, 10.4);
    EXPECT_EQ(sides.bottom, 5.6);
    EXPECT_EQ(sides.left, 20.2);
    EXPECT_EQ(sides.right, 12);
}

TEST(SmallUtilitiesTest, HFSNamesConvertBothWays)
{
    HFSUniStr255 name{};
    const char16_t units[] = u"Donn\u00e9es \U0001F600";
    // Counts 16-bit units without the terminator. The face needs a surrogate pair, so the name has
    // 10 units for 9 characters.
    name.length = (uint16_t)(sizeof units / sizeof units[0] - 1);
    std::memcpy(name.unicode, units, name.length * 2);
    char* utf8 = CreateUTF8CSTringFromHFSUniStr255(&name);
    ASSERT_NE(utf8, nullptr);
    // The pair has to come out as one four-byte sequence, not as two separately encoded halves.
    EXPECT_STREQ(utf8, "Donn\xC3\xA9" "es \xF0\x9F\x98\x80");
    delete[] utf8;
    CFStringRef s = nullptr;
    EXPECT_EQ(CreateCFStringFromHFSUniStr255(&name, &s), 0);
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(PlatformCFStringUTF8(s), "Donn\xC3\xA9" "es \xF0\x9F\x98\x80");
    CFRelease(s);
    // An empty text still gives an array of its own that must be deleted, whereas null gives null.
    // A caller can therefore tell the two apart.
    char* copy = CreateCharStringFromString("");
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy, "");
    delete[] copy;
    EXPECT_EQ(CreateCharStringFromString(nullptr), nullptr);
    char out[16] = "keep";
    EXPECT_EQ(FillInFileNameAsUTF8(nullptr, out, sizeof out), 0);
    // A refused call leaves the caller's buffer as it was.
    EXPECT_STREQ(out, "keep");
}

TEST(SmallUtilitiesTest, PictureResolutionsAndContents)
{
    TextPort port;
    Rect frame{0, 0, 50, 200};
    // The resolutions are fixed-point numbers with 16 fraction bits, so 144 is shifted up by 16.
    OpenCPicParams params{frame, 144 << 16, 144 << 16, -2, 0, 0};
    PicHandle pic = OpenCPicture(&params);
    ASSERT_NE(pic, nullptr);
    Rect inner{5, 5, 20, 20};
    PaintRect(&inner);
    ClosePicture();
    longRect lr{};
    double hRes = 0, vRes = 0;
    GetPictureInformationReturnRectForScreen(pic, &lr, &hRes, &vRes);
    EXPECT_EQ(hRes, 144);
    // The frame is 200 wide and 50 high at 144 dots per inch. At the screen's 72 that is half, 100
    // by 25.
    EXPECT_EQ(lr.right - lr.left, 100);
    EXPECT_EQ(lr.bottom - lr.top, 25);
    EXPECT_EQ(GetPictureInformationReturnTrueIfOnlyBitImage(pic), 0);

    GWorldPtr world = CreateUnLockedGWorldFromPict(pic, &frame);
    ASSERT_NE(world, nullptr);
    Rect wb;
    GetPixBounds(GetGWorldPixMap(world), &wb);
    // The offscreen image takes its size from the frame passed in, 200 wide, and not from the
    // picture's 100 for the screen.
    EXPECT_EQ(wb.right, 200);
    DisposeGWorld(world);
    KillPicture(pic);

    Rect textFrame{0, 0, 20, 20};
    PicHandle textOnly = OpenPicture(&textFrame);
    MoveTo(2, 12);
    // The first byte is the length. The literal is split because "A" is a hex digit and would
    // otherwise become part of the escape.
    DrawString((const unsigned char*)"\x01" "A");
    ClosePicture();
    // Text alone also answers 1 here, while the picture with the painted rectangle answered 0.
    EXPECT_EQ(GetPictureInformationReturnTrueIfOnlyBitImage(textOnly), 1);
    KillPicture(textOnly);
    EXPECT_EQ(GetPictureInformationReturnTrueIfOnlyBitImage(nullptr), 0);

    Handle notPdf = NewHandle(10);
    // Ten bytes without a terminator, so the check has to go by the handle's size.
    std::memcpy(*notPdf, "not a pdf!", 10);
    double x, y, w, h;
    EXPECT_EQ(GetPDFSizeInformatio(notPdf, &x, &y, &w, &h), 0);
    DisposeHandle(notPdf);
}

TEST(SmallUtilitiesTest, TheThousandthIconFileUsesTheCallersType)
{
    char folder[] = "/tmp/quorel-icons-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    std::string path = std::string(folder) + "/tool.png";
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
    ASSERT_EQ(cairo_surface_write_to_png(s, path.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(s);
    FSRef ref;
    FSSpec spec;
    // A reference can only be made for an existing file, so the image had to be written first. The
    // specification is then derived from the reference.
    ASSERT_EQ(FSPathMakeRef((const UInt8*)path.c_str(), &ref, nullptr), noErr);
    ASSERT_EQ(FSRefMakeFSSpec(&ref, &spec), noErr);

    int32_t saved = TheGlobalApplicationRuntimeFlags->iconCounter;
    // Set so that the next two registrations fall on 999 and 1000, either side of the switch.
    TheGlobalApplicationRuntimeFlags->iconCounter = 998;
    IconRef icon = nullptr;
    EXPECT_EQ(Bx_RegisterIconRefFromIconFile('Abcd', 'Efgh', &spec, &icon, 7), noErr);  // counter 999: made type
    if (icon) ReleaseIconRef(icon);
    IconRef found = nullptr;
    // The icon is found under the application's own creator and a type made from the counter, not
    // under the pair passed in.
    EXPECT_EQ(GetIconRef(kOnSystemDisk, GetAppCreator(), 'I999', &found), noErr);
    if (found) ReleaseIconRef(found);
    icon = nullptr;
    // A type has four characters, and "I" with three digits fills them. At 1000 the caller's own
    // pair is used instead.
    EXPECT_EQ(Bx_RegisterIconRefFromIconFile('Abcd', 'Efgh', &spec, &icon, 7), noErr);  // counter 1000
    if (icon) ReleaseIconRef(icon);
    found = nullptr;
    EXPECT_EQ(GetIconRef(kOnSystemDisk, 'Abcd', 'Efgh', &found), noErr);
    if (found) ReleaseIconRef(found);
    // Registrations outlive the references released above, so both are removed to keep them from
    // later tests.
    UnregisterIconRef(GetAppCreator(), 'I999');
    UnregisterIconRef('Abcd', 'Efgh');
    EXPECT_EQ(TheGlobalApplicationRuntimeFlags->iconCounter, 1000);
    TheGlobalApplicationRuntimeFlags->iconCounter = saved;
    // The file goes first, as rmdir only removes an empty folder.
    unlink(path.c_str());
    rmdir(folder);
}

// ---- offscreen images

TEST(OffscreenImagesTest, AlphaIsSetPremultipliedAndWhiteIsKeyed)
{
    // The opacity is held between 0 and 1 and then cut to a whole alpha: half of 255 is 127.5 and
    // becomes 127.
    struct { double opacity; uint8_t alpha; } cases[] = {{1.7, 255}, {-0.3, 0}, {0.5, 127}, {1, 255}};
    Rect r{0, 0, 2, 2};
    for (auto c : cases) {
        GWorldPtr world = nullptr;
        ASSERT_EQ(NewGWorld(&world, 32, &r, nullptr, nullptr, kNativeEndianPixMap), noErr);
        PixMapHandle map = GetGWorldPixMap(world);
        uint8_t* p = (uint8_t*)GetPixBaseAddr(map);
        p[0] = 200; p[1] = 100; p[2] = 50; p[3] = 255;
        EXPECT_EQ(SetAlphaForGWorld(world, c.opacity), 1);
        EXPECT_EQ(p[3], c.alpha) << c.opacity;
        // The colour is multiplied by the alpha and rounded. With alpha 127, 200 becomes (25400 +
        // 127) / 255, which is 100.
        EXPECT_EQ(p[0], (uint8_t)((200 * c.alpha + 127) / 255)) << c.opacity;
        DisposeGWorld(world);
    }

    GWorldPtr gl = nullptr;
    ASSERT_EQ(NewGWorld(&gl, 32, &r, nullptr, nullptr, kNativeEndianPixMap), noErr);
    uint8_t* p = (uint8_t*)GetPixBaseAddr(GetGWorldPixMap(gl));
    std::memset(p, 255, 4);                        // white
    p[4] = 10; p[5] = 20; p[6] = 30; p[7] = 255;   // a colour
    SetAlphaForGWorldGeneratedByOPENGL(gl, 0.8);
    // A white pixel counts as background and becomes fully transparent, whatever the opacity. The
    // coloured one beside it gets 0.8 of 255, which is 204.
    EXPECT_EQ(p[3], 0);
    EXPECT_EQ(p[7], 204);
    DisposeGWorld(gl);

    GWorldPtr deep16 = nullptr;
    ASSERT_EQ(NewGWorld(&deep16, 16, &r, nullptr, nullptr, 0), noErr);
    PixMapHandle map16 = GetGWorldPixMap(deep16);
    uint8_t* q = (uint8_t*)GetPixBaseAddr(map16);
    // A recognisable filling, so that the checks below can show that the pixels were not touched.
    std::memset(q, 0x5A, 4);
    // Only 32-bit images have an alpha to set. Any other result than 1 is a refusal, here the
    // image's own depth.
    EXPECT_EQ(SetAlphaForGWorld(deep16, 0.5), 16);
    EXPECT_EQ(SetAlphaForGWorldGeneratedByOPENGL(deep16, 0.5), 16);
    EXPECT_EQ(q[0], 0x5A);
    EXPECT_EQ(q[3], 0x5A);
    EXPECT_EQ(CreateCGImageFromGWorld(deep16), nullptr);
    DisposeGWorld(deep16);
}

TEST(OffscreenImagesTest, PatternsBecomePicturesAndImagesAndTicksWaitOnTheClock)
{
    TextPort port;
    PixPatHandle pattern = NewPixPat();
    RGBColor red{65535, 0, 0};
    MakeRGBPat(pattern, &red);
    PicHandle pic = CreatePicHandleFromPixPatHandle(pattern, 8, 4);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ((*pic)->picFrame.right, 8);
    KillPicture(pic);
    CGImageRef image = CreateCGImageFromPixPatHandle(pattern, 8, 4);
    EXPECT_NE(image, nullptr);
    if (image) CGImageRelease(image);
    DisposePixPat(pattern);

    // On the fake clock the wait below does not depend on real time passing.
    PlatformUseFakeClock(0, 0);
    UInt32 start = TickCount();
    WaitForThisNumberOfTicks(3.5);
    // A part of a tick counts as a whole one, so 3.5 must wait at least 4.
    EXPECT_GE(TickCount(), start + 4);
    // The clock is shared by the whole process, so later tests need the real one back.
    PlatformUseRealClock();
}

// ---- data browser and port geometry

TEST(DataBrowserUtilitiesTest, SelectionsScrollingAndLook)
{
    Rect bounds{100, 100, 400, 400};
    WindowRef window = nullptr;
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &bounds, &window), noErr);
    Rect br{0, 0, 200, 300};
    ControlRef browser = nullptr;
    ASSERT_EQ(CreateDataBrowserControl(window, &br, kDataBrowserListView, &browser), noErr);
    EXPECT_EQ(GetDataBrowserFirstSelectedItem(browser), -1);
    std::vector<DataBrowserItemID> ids;
    // The IDs start at 1 because the row functions below count from 0, and 40 rows give the list
    // something to scroll.
    for (DataBrowserItemID i = 1; i <= 40; ++i) ids.push_back(i);
    ASSERT_EQ(AddDataBrowserItems(browser, kDataBrowserNoItem, ids.size(), ids.data(), 0), noErr);
    DataBrowserItemID chosen[] = {7, 3};
    ASSERT_EQ(SetDataBrowserSelectedItems(browser, 2, chosen, kDataBrowserItemsAssign), noErr);
    // Item 3 stands in row 2 counted from 0. It comes before item 7 in the list, although 7 was
    // named first in the selection.
    EXPECT_EQ(GetDataBrowserFirstSelectedItem(browser), 2);
    EXPECT_EQ(GetDataBrowserNumberOfSelections(browser), 2);
    long count = 0;
    DataBrowserItemID* list = GetDataBrowserSelectionListWhichIWillDelete(browser, &count);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(count, 2);
    // This one returns the item ID itself, 3, and not its row.
    EXPECT_EQ(GetTheSmallestIndexInTheBrowserSelectionList(list, (unsigned long)count), 3u);
    // The selection list is a new array, and the caller has to delete it.
    delete[] list;
    // Without a browser the answer is -1, which also sets a missing browser apart from a count of
    // 0 selections.
    EXPECT_EQ(GetDataBrowserFirstSelectedItem(nullptr), -1);
    EXPECT_EQ(GetDataBrowserNumberOfSelections(nullptr), -1);

    SetFrameAndFocusAndAdornmentsForDataBrowser(browser, 1);
    Boolean alternate = false;
    EXPECT_EQ(GetDataBrowserAlternatingRowColors(browser, &alternate), noErr);
    EXPECT_TRUE(alternate);
    DataBrowserTableViewHiliteStyle style = 0;
    GetDataBrowserTableViewHiliteStyle(browser, &style);
    EXPECT_EQ(style, kDataBrowserTableViewFillHilite);

    // Negative rows move away from the first item; positive rows back toward it, never
    // above the top.
    UInt16 rowHeight = 0;
    GetDataBrowserTableViewRowHeight(browser, &rowHeight);
    ASSERT_GT(rowHeight, 0);
    ScrollTheDataBrowser(browser, -3, 0);
    UInt32 top = 0, left = 0;
    GetDataBrowserScrollPosition(browser, &top, &left);
    // Three rows away from the first item puts the top of the view at three row heights.
    EXPECT_EQ(top, 3u * rowHeight);
    // Ten rows back from row three would end above the list, so the position stops at 0.
    ScrollTheDataBrowser(browser, 10, 0);
    GetDataBrowserScrollPosition(browser, &top, &left);
    EXPECT_EQ(top, 0u);
    ScrollTheDataBrowser(nullptr, 1, 0);
    DisposeWindow(window);
}

TEST(PortGeometryTest, GlobalLocalRectsOutlinesAndRegionOverlap)
{
    Rect bounds{100, 150, 300, 450};
    WindowRef window = nullptr;
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &bounds, &window), noErr);
    GrafPtr saved;
    GetPort(&saved);
    // Local coordinates are those of the current port, so the conversions below depend on this.
    SetPort(GetWindowPort(window));
    Rect r{20, 40, 10, 30};  // corners out of order
    Rect g = r;
    LocalToGlobalRect(&g);
    Point origin{0, 0};
    LocalToGlobal(&origin);
    // The corners are put in order on the way: top 20 and bottom 10 become 10 and 20. The
    // converted origin supplies the offset, so no window position is written into the test.
    EXPECT_EQ(g.top, 10 + origin.v);
    EXPECT_EQ(g.left, 30 + origin.h);
    GlobalToLocalRect(&g);
    EXPECT_EQ(g.top, 10);
    // Converting back undoes the offset but not the sorting, so right is 40, which had been given
    // as the left side.
    EXPECT_EQ(g.right, 40);
    FourCorners corners{{{10, 10}, {50, 12}, {48, 60}, {12, 55}}};
    FrameFourCorners(&corners);
    Point pen;
    GetPen(&pen);
    // The outline ends where it began, which leaves the pen at the first corner.
    EXPECT_EQ(pen.h, 10);
    EXPECT_EQ(pen.v, 10);
    SetPort(saved);

    RgnHandle region = NewRgn();
    Rect inRegion{0, 0, 10, 10};
    RectRgn(region, &inRegion);
    // The order here is top, bottom, left, right. The first rectangle shares 5 to 10 with the
    // region both ways, and the second begins at 50, far outside it.
    longRect touching{5, 20, 5, 20}, apart{50, 60, 50, 60};
    EXPECT_EQ(AnyOverlapBetweenTheRgnAndTheRect(region, &touching), 1);
    EXPECT_EQ(AnyOverlapBetweenTheRgnAndTheRect(region, &apart), 0);
    DisposeRgn(region);
    DisposeWindow(window);
}

// ---- menu texts and encodings

const char* kMenuFixture = R"(menu 9400 "Units"
item "Metres"
item "Feet"
item "Café"
end
)";

// Puts the menu fixture into a temporary resource folder, so a test has to keep the object alive
// for as long as it looks up menus by number.
class MenuResources : public ScopedResourceFolder {
public:
    MenuResources() : ScopedResourceFolder("/tmp/quorel-menu-texts-XXXXXX", "menus.rsrc", kMenuFixture) {}
};

TEST(MenuTextsTest, ItemTextsSinglyAndAsLists)
{
    MenuResources resources;
    long count = 0;
    char** list = CreateUTF8EncodedStringListFromMenu(9400L, &count);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(count, 3);
    EXPECT_STREQ(list[0], "Metres");
    EXPECT_STREQ(list[1], "Feet");
    // The list and its texts are released together, which needs the same count the call returned.
    DisposeUTF8EncodedStringList(list, count);

    char* extra[] = {(char*)"Miles"};
    list = CreateUTF8EncodedStringListFromMenuAddTheseItems(9400, &count, extra, 1);
    ASSERT_NE(list, nullptr);
    // The added text follows the menu's own three, so it stands at index 3.
    EXPECT_EQ(count, 4);
    EXPECT_STREQ(list[3], "Miles");
    DisposeUTF8EncodedStringList(list, count);

    // Menu items count from 1, so 0 and 4 are the nearest numbers outside a menu of three.
    EXPECT_EQ(CreateUTF8EncodedStringFromMenuItem(9400, 0), nullptr);
    EXPECT_EQ(CreateUTF8EncodedStringFromMenuItem(9400, 4), nullptr);
    EXPECT_EQ(CreateUTF8EncodedStringListFromMenu(9499L, &count), nullptr);
    char* feet = CreateUTF8EncodedStringFromMenuItem(9400, 2);
    ASSERT_NE(feet, nullptr);
    EXPECT_STREQ(feet, "Feet");
    delete[] feet;
    char buffer[256];
    EXPECT_EQ(FillInCFromMenuCallerProvides256CString(9400, 1, buffer), 1);
    EXPECT_STREQ(buffer, "Metres");
    EXPECT_EQ(FillInCFromMenuCallerProvides256CString(9400, 9, buffer), 0);

    // The list of an existing menu fails as a whole on an item of 256 bytes or more.
    MenuRef menu = nullptr;
    ASSERT_EQ(CreateNewMenu(0, 0, &menu), noErr);
    CFStringRef shortText = PlatformCFStringCreateWithUTF8("short");
    CFStringRef longText = PlatformCFStringCreateWithUTF8(std::string(300, 'w'));
    AppendMenuItemTextWithCFString(menu, shortText, 0, 0, nullptr);
    // The short item alone gives a list, which shows that the failure after the next item comes
    // from that item's length.
    list = CreateUTF8EncodedStringListFromMenu(menu, &count);
    ASSERT_NE(list, nullptr);
    DisposeUTF8EncodedStringList(list, count);
    AppendMenuItemTextWithCFString(menu, longText, 0, 0, nullptr);
    EXPECT_EQ(CreateUTF8EncodedStringListFromMenu(menu, &count), nullptr);
    ReplaceAlShortHyphensInMenuItemsWithLongHyphens(menu);
    // A text without hyphens comes through unchanged, even with the overlong item in the same
    // menu.
    EXPECT_STREQ(GetMenuItemTextUTF8(menu, 1), "short");
    CFRelease(shortText);
    CFRelease(longText);
    DisposeMenu(menu);
}

TEST(MenuTextsTest, EncodingPopUpIsSortedPairedAndSelectsUTF8)
{
    const CFStringEncoding* encodings = nullptr;
    long n = 0;
    MenuRef menu = CreateMenuOfEncodingOptions(&encodings, &n);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ((long)CountMenuItems(menu), n);
    EXPECT_GE(n, 7);
    DisposeMenu(menu);

    Rect bounds{100, 100, 300, 400};
    WindowRef window = nullptr;
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &bounds, &window), noErr);
    Rect pr{10, 10, 30, 200};
    ControlRef popup = nullptr;
    ASSERT_EQ(CreatePopupButtonControl(window, &pr, nullptr, -12345, false, 0, 0, 0, &popup), noErr);
    MenuRef popupMenu = nullptr;
    // The pop-up may have been created without a menu. It gets an empty one here, so that there is
    // something to fill.
    if (!GetControlPopupMenuHandle(popup)) {
        ASSERT_EQ(CreateNewMenu(0, 0, &popupMenu), noErr);
        SetControlPopupMenuHandle(popup, popupMenu);
    }
    CFStringEncoding* paired = CreateTextEncodingListAndPopulatePopupControlWithAssociatedNames(popup);
    ASSERT_NE(paired, nullptr);
    MenuRef items = GetControlPopupMenuHandle(popup);
    long count = CountMenuItems(items);
    ASSERT_EQ(count, n);
    // Strictly increasing neighbours prove both the sorting and that no name occurs twice.
    for (long i = 1; i < count; ++i)
        EXPECT_LT(std::strcmp(GetMenuItemTextUTF8(items, (MenuItemIndex)i), GetMenuItemTextUTF8(items, (MenuItemIndex)(i + 1))), 0);
    // Entry i of the list belongs to menu item i + 1. The pairing has to survive the sorting, or a
    // choice would select another encoding.
    for (long i = 0; i < count; ++i)
        EXPECT_STREQ(GetMenuItemTextUTF8(items, (MenuItemIndex)(i + 1)), GetNameOfEncoding(paired[i]));
    SInt32 selected = GetControl32BitValue(popup);
    // The control's value counts from 1 like the menu, hence the 1 subtracted before looking in
    // the list.
    EXPECT_EQ(paired[selected - 1], (CFStringEncoding)kCFStringEncodingUTF8);
    // Unlike the encodings returned with the menu above, which are constant, this list belongs to
    // the caller.
    delete[] paired;
    DisposeWindow(window);
}

}  // namespace
