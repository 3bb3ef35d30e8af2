// The swatch pictures of bevel buttons drawn into an offscreen world and read pixel by
// pixel: the indicators and decorations at their coordinates, the middle row of even and
// odd heights, line types, patterns of both kinds, and marker buttons with glyphs.
#include "foundation/dialogs/DialogUtils.h"
#include "graphics/swatches/SwatchPictures.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/patterns/QuartzPatternDefinitions.h"
#include "platform/controls/Controls.h"
#include "platform/draw/Quartz.h"
#include "platform/core/System.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Probed pixels are compared as 0xAARRGGBB. The greys are named by their 16-bit component, and a
// channel shows its high byte: 36863 is 0x8FFF, so red, green and blue read 8F.
constexpr uint32_t kBlackPixel = 0xFF000000u;
constexpr uint32_t kWhitePixel = 0xFFFFFFFFu;
constexpr uint32_t kShadowPixel = 0xFF8F8F8Fu;   // 36863
constexpr uint32_t kLightPixel = 0xFFAFAFAFu;    // 45055
constexpr uint32_t kIndicatorPixel = 0xFF4F4F4Fu; // 20479
constexpr uint32_t kDarkPixel = 0xFF2F2F2Fu;     // 12287

// Fixture with a headless application, its symbols and patterns, and a white 400 by 300 offscreen
// world that is the current port. Tests let Show draw a swatch into the world and then read single
// pixels back with At.
class SwatchPictures : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        // The display state is read before it is switched off, so that TearDown can put back what
        // was there.
        hadDisplay_ = PlatformHasDisplay();
        PlatformSetHasDisplay(0);
        ASSERT_TRUE(CreateTheGlobalFlagRecords());
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
        app = TheGlobalApplicationClass;
        ASSERT_EQ(app->SetupTheSymbols(), 1);
        app->LoadThePatterns();
        // The global repository pointer is redirected to the fixture's own member. The old pointer
        // has to be saved first, and TearDown must restore it, since repository_ dies with the
        // fixture and the global would be left dangling.
        saved_ = TheGlobalCGpatternDefinitionRepository;
        TheGlobalCGpatternDefinitionRepository = &repository_;
        LoadTheQuartzPatternDefinitions(&repository_);
        // A Rect lists top, left, bottom, right, so this is 300 rows by 400 columns.
        Rect bounds{0, 0, 300, 400};
        ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), noErr);
        // The world has to be the current port before Clear, because PaintRect paints into
        // whichever port is current.
        SetGWorld(world, nullptr);
        Clear();
    }
    void TearDown() override
    {
        // The world stops being the current port before it is disposed of, so that no later
        // drawing can go to a freed port.
        SetGWorld(nullptr, nullptr);
        DisposeGWorld(world);
        TheGlobalCGpatternDefinitionRepository = saved_;
        DisposeTheHeadlessApplicationObject();
        PlatformSetHasDisplay(hadDisplay_);
        ScratchFolderTest::TearDown();
    }
    // Paints the whole world white and leaves the foreground black, so that white does not stay
    // behind as the colour of the next drawing.
    void Clear()
    {
        Rect all{0, 0, 300, 400};
        RGBColor white{65535, 65535, 65535};
        RGBForeColor(&white);
        PaintRect(&all);
        RGBColor black{0, 0, 0};
        RGBForeColor(&black);
    }
    // Makes a picture of the frame and draws it back at the same place.
    void Show(PicHandle picture, Rect frame)
    {
        // A fatal assertion in a helper returns from the helper alone: with a null picture nothing
        // is drawn and the calling test goes on to its pixel checks.
        ASSERT_NE(picture, nullptr);
        DrawPicture(picture, &frame);
        // Show uses up the picture it is given, so a caller must not draw or kill it again.
        KillPicture(picture);
    }
    // The horizontal coordinate comes first here, the reverse of the top, left order of a Rect.
    uint32_t At(int h, int v) { return ProbePortPixel(world, h, v); }

    GlobalApplicationClass* app = nullptr;
    GWorldPtr world = nullptr;
    CGpatternDefinitionRepository repository_;
    CGpatternDefinitionRepository* saved_ = nullptr;
    int hadDisplay_ = 0;
};

TEST_F(SwatchPictures, TheIndicatorsLieAtTheirCoordinates)
{
    RGBColor red{65535, 0, 0};
    Rect wide{10, 10, 30, 50};  // T 10, L 10, B 30, R 50
    Show(UDialogUtils::GetPicHandleForColorSelBevelButton(&red, &wide), wide);
    EXPECT_EQ(At(20, 20), 0xFFFF0000u);  // the swatch from (15, 12) to (30, 28)
    EXPECT_EQ(At(15, 12), kBlackPixel);  // its frame
    // The down triangle: rows 23 to 27 (the swatch's bottom - 5 on), from R - 12 + k to R - 4 - k.
    EXPECT_EQ(At(38, 23), kBlackPixel);
    EXPECT_EQ(At(46, 23), kBlackPixel);
    // With R = 50 the row for k = 0 covers columns 38 to 46 and the row for k = 4 is column 42
    // alone. The white neighbours pin the width exactly, where black probes by themselves would
    // also pass for a larger shape.
    EXPECT_EQ(At(37, 23), kWhitePixel);
    EXPECT_EQ(At(47, 23), kWhitePixel);
    EXPECT_EQ(At(42, 27), kBlackPixel);
    EXPECT_EQ(At(41, 27), kWhitePixel);
    EXPECT_EQ(At(42, 28), kWhitePixel);

    // The narrow triangle from the middle row: M = 20 for a height of 20, 21 for 21.
    for (int height : {20, 21}) {
        SCOPED_TRACE(height);
        Clear();
        Rect f{10, 60, 10 + height, 100};
        // The middle is the top plus half the height, rounded up: 10 + 10 = 20 for a height of 20
        // and 10 + 11 = 21 for a height of 21. A half rounded down would give 20 for both, which
        // the odd case would catch.
        const int M = height == 20 ? 20 : 21;
        Show(UDialogUtils::GetPicHandleForColorSelBevelButtonViewerSmall(&red, &f), f);
        EXPECT_EQ(At(91, M + 3), kBlackPixel);   // R - 9
        EXPECT_EQ(At(99, M + 3), kBlackPixel);   // R - 1
        EXPECT_EQ(At(90, M + 3), kWhitePixel);
        // The row above the first one is white, so the triangle cannot start early. From columns
        // 91 to 99 in row M + 3 it loses one pixel at both ends per row and closes at column 95
        // four rows further down.
        EXPECT_EQ(At(91, M + 2), kWhitePixel);
        EXPECT_EQ(At(95, M + 7), kBlackPixel);   // the single pixel of the last row
    }

    // The corner mark at the small swatch's bottom-right corner (29, 33).
    Clear();
    Rect small{10, 10, 40, 50};
    Show(UDialogUtils::GetPicHandleForColorSelBevelButtonSmall(&red, &small), small);
    // The slanted edge of the mark lies where h + v = 64: (29, 35), (30, 34) and (31, 33). Column
    // 31 is its upright right side.
    EXPECT_EQ(At(29, 35), kBlackPixel);
    EXPECT_EQ(At(31, 35), kBlackPixel);
    EXPECT_EQ(At(30, 34), kBlackPixel);
    EXPECT_EQ(At(31, 33), kBlackPixel);
    // The grey line runs one pixel up and to the left of that edge, where h + v = 63.
    EXPECT_EQ(At(28, 35), kShadowPixel);
    EXPECT_EQ(At(29, 34), kShadowPixel);
    EXPECT_EQ(At(30, 33), kShadowPixel);
    EXPECT_EQ(At(31, 32), kShadowPixel);
    EXPECT_EQ(At(32, 35), kWhitePixel);
}

TEST_F(SwatchPictures, TheBackdropDecorationsLieAtTheirCoordinates)
{
    RGBColor green{0, 40000, 0};
    Rect f{0, 0, 40, 40};
    Show(UDialogUtils::GetPicHandleForColorSelBevelButtonSmallBackDropImage(&green, &f), f);
    EXPECT_EQ(At(19, 35), kBlackPixel);   // the corner mark at (19, 33)
    // Turned over, the slanted edge runs where h - v = 14, from (19, 5) to (21, 7), and its grey
    // line where h - v = 13, from (18, 5) to (21, 8).
    EXPECT_EQ(At(19, 5), kBlackPixel);    // the mark turned upside down at the top
    EXPECT_EQ(At(21, 7), kBlackPixel);
    EXPECT_EQ(At(18, 5), kShadowPixel);
    EXPECT_EQ(At(21, 8), kShadowPixel);
    EXPECT_EQ(At(15, 30), kShadowPixel);  // the shadow row below the swatch
    EXPECT_EQ(At(21, 20), kLightPixel);   // the light column beside it
    EXPECT_EQ(At(13, 13), kDarkPixel);    // the dark stroke inside
    EXPECT_EQ(At(15, 15), kDarkPixel);
    EXPECT_EQ(At(7, 32), kBlackPixel);    // the small diagonal
}

TEST_F(SwatchPictures, LineTypesShowTheirDashesTheWordNoneOrOnlyTheIndicator)
{
    // Counts the pure black pixels of row v from column `from` to column `to`, both included, so 7
    // to 66 gives at most 60.
    auto inkOnRow = [&](int v, int from, int to) {
        int n = 0;
        for (int h = from; h <= to; ++h)
            if (At(h, v) == kBlackPixel) ++n;
        return n;
    };
    Rect f{0, 0, 20, 100};
    Show(UDialogUtils::GetPicHandleForLineTypeSelBevelButton(1, &f), f);
    // One pixel fewer than the full 60 is allowed, which leaves room for a line that ends a pixel
    // short.
    EXPECT_GE(inkOnRow(6, 7, 66), 59);  // type 1 is solid
    Clear();
    Show(UDialogUtils::GetPicHandleForLineTypeSelBevelButton(3, &f), f);
    const int dashed = inkOnRow(6, 7, 66);
    EXPECT_GT(dashed, 10);
    // A count below 60 proves at least one gap, and the lower limit of 10 proves that a line is
    // there at all.
    EXPECT_LT(dashed, 60);
    Clear();
    Show(UDialogUtils::GetPicHandleForLineTypeSelBevelButton(0, &f), f);
    EXPECT_EQ(inkOnRow(6, 0, 80), 0);
    EXPECT_EQ(At(92, 10), kIndicatorPixel);  // the down half of the indicator from M = 10
    EXPECT_EQ(At(92, 8), kIndicatorPixel);   // the up half from M - 2
    // The two halves start at rows 10 and 8, so the row between them has to stay white at this
    // column.
    EXPECT_EQ(At(92, 9), kWhitePixel);
    Clear();
    Show(UDialogUtils::GetPicHandleForLineTypeSelBevelButton(25, &f), f);
    int text = 0;
    for (int v = 1; v <= 12; ++v)
        for (int x = 7; x <= 40; ++x)
            if (At(x, v) != kWhitePixel) ++text;
    EXPECT_GT(text, 15);          // "None"
    // To the right of the word no line may be drawn, so the columns a line type would fill hold no
    // black.
    EXPECT_EQ(inkOnRow(6, 45, 66), 0);
}

// Adds a window with one bevel button to the offscreen world, for the operations that install a
// swatch in a control rather than return a picture.
class SwatchButtons : public SwatchPictures {
protected:
    void SetUp() override
    {
        SwatchPictures::SetUp();
        Rect content{100, 100, 300, 400};
        ASSERT_EQ(CreateNewWindow(kPlainWindowClass, 0, &content, &window), noErr);
        Rect bounds{10, 10, 32, 70};
        ControlButtonContentInfo none{};
        none.contentType = kControlContentTextOnly;
        ASSERT_EQ(CreateBevelButtonControl(window, &bounds, nullptr, kControlBevelButtonSmallBevel,
                                           kControlBehaviorPushbutton, &none, 0, 0, 0, &button),
                  noErr);
        // Makes the world current again, whatever port the window calls left behind, since Clear
        // and DrawPicture depend on it.
        SetGWorld(world, nullptr);
    }
    void TearDown() override
    {
        // The button must still exist here, so a test that disposes of the window has to put a new
        // window and button in their place before it ends. The base fixture comes last because it
        // takes down the world and the application.
        UDialogUtils::KillAnyPreviousPictInThisBevelButtonControl(button);
        DisposeWindow(window);
        SwatchPictures::TearDown();
    }
    ControlButtonContentInfo Content()
    {
        // The returned record is a copy, but its picture handle is still the button's own. A test
        // may draw it and must not kill it.
        ControlButtonContentInfo c{};
        GetBevelButtonContentInfo(button, &c);
        return c;
    }
    // The button's picture drawn into the world, as an image to compare.
    void DrawButtonPicture()
    {
        Clear();
        // The button's bounds (10, 10, 32, 70) moved in by 2 rows and 4 columns. The direct
        // pictures of the pattern test are made for the same frame, otherwise the pixels could not
        // match.
        Rect frame{12, 14, 30, 66};
        ControlButtonContentInfo c = Content();
        ASSERT_EQ(c.contentType, kControlContentPictHandle);
        DrawPicture(c.u.picture, &frame);
    }
    WindowRef window = nullptr;
    ControlRef button = nullptr;
};

TEST_F(SwatchButtons, PatternNumbersChooseQuartzOrColourPatterns)
{
    ASSERT_GT(repository_.count, 0);
    ASSERT_GT(app->GetNumberOfPatterns(0), 0);
    Rect frame{12, 14, 30, 66};
    // Runs the drawing and copies the world into a separate surface, because the next drawing
    // overwrites the world. The caller destroys the copy.
    auto image = [&](const std::function<void()>& draw) {
        draw();
        cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 300);
        cairo_t* cr = cairo_create(copy);
        cairo_set_source_surface(cr, GetPortSurface(world), 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        return copy;
    };
    // A number of zero or more is an index of a colour pattern. A negative number n stands for
    // Quartz pattern -n - 1, so -1 is pattern 0 and -3 is pattern 2, and zero stays free for the
    // first colour pattern.
    struct Case {
        int number;
        std::function<PicHandle()> direct;
    } cases[] = {
        {-1, [&] { return UDialogUtils::GetPicHandleForPatternSelBevelButtonUseQuartzPatterns(0, &frame, nullptr); }},
        {0, [&] { return UDialogUtils::GetPicHandleForPatternSelBevelButton(0, &frame); }},
        {-3, [&] { return UDialogUtils::GetPicHandleForPatternSelBevelButtonUseQuartzPatterns(2, &frame, nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // The same swatch is drawn twice, once through the button and once from the picture
        // function the number should select, and the two images are compared.
        ASSERT_EQ(UDialogUtils::ChangePictBevelButtonPatternPict(button, c.number, 1), noErr);
        cairo_surface_t* viaButton = image([&] { DrawButtonPicture(); });
        cairo_surface_t* direct = image([&] {
            Clear();
            Show(c.direct(), frame);
        });
        EXPECT_EQ(CompareSurfaces(viaButton, direct, 0), 0);
        cairo_surface_destroy(viaButton);
        cairo_surface_destroy(direct);
    }
    // The Quartz pattern is in the swatch (not white everywhere inside it).
    ASSERT_EQ(UDialogUtils::ChangePictBevelButtonPatternPict(button, -1, 1), noErr);
    DrawButtonPicture();
    // The probed area is 10 rows by 13 columns inside the swatch, away from its frame. Two blank
    // images would also compare as equal above, so this shows that something is drawn.
    int ink = 0;
    for (int v = 16; v < 26; ++v)
        for (int h = 20; h < 33; ++h)
            if (At(h, v) != kWhitePixel) ++ink;
    EXPECT_GT(ink, 5);
}

TEST_F(SwatchButtons, AGlyphMarkerShowsAsTheTitleAndABitmapMarkerAsAPicture)
{
    // A marker that is a glyph needs no picture: the call returns 0 and the character becomes the
    // button's title.
    ASSERT_EQ(UDialogUtils::ChangePictBevelButtonSymbolPict(button, app->GetSymbol(1048), 0), 0);  // "A"
    EXPECT_EQ(Content().contentType, kControlContentTextOnly);
    std::string title;
    GetControlTitleUTF8(button, &title);
    EXPECT_EQ(title, "A");

    SymbolMod bare;  // no glyph table: the glyph cannot be had
    bare.SetDefaultSymbolNumber(1000);
    EXPECT_EQ(UDialogUtils::ChangePictBevelButtonSymbolPict(button, &bare, 0), 0);
    GetControlTitleUTF8(button, &title);
    EXPECT_EQ(title, "?");

    // Takes out what has been logged so far, so that the next search sees just the lines of the
    // call under test.
    TakeLog();
    // The flag asks for the old picture to be deleted, but the button shows a title at this point,
    // and that is what the log line reports. The bitmap marker also has to clear the title.
    EXPECT_EQ(UDialogUtils::ChangePictBevelButtonSymbolPict(button, app->GetSymbol(5), 1), noErr);
    EXPECT_NE(TakeLog().find("No Picthandle to delete according to flag"), std::string::npos);
    EXPECT_EQ(Content().contentType, kControlContentPictHandle);
    GetControlTitleUTF8(button, &title);
    EXPECT_EQ(title, "");
    // Freeing the old picture leaves no log line.
    EXPECT_EQ(UDialogUtils::ChangePictBevelButtonColorPict(button, app->GetDefaultColor(4), 1), noErr);
    EXPECT_EQ(TakeLog().find("No Picthandle"), std::string::npos);
}

// A button owns the swatch it shows: every way of replacing or dropping it frees the
// picture once, whatever the flag, and a button that still shows it keeps it alive.
TEST_F(SwatchButtons, EveryWayAButtonStopsShowingASwatchFreesIt)
{
    RGBColor red{65535, 0, 0};
    SymbolMod* marker = app->GetSymbol(5);
    ASSERT_NE(marker, nullptr);
    // One row of the table: `show` must add exactly one live picture, and `drop` must leave
    // `leftShowing` of them.
    struct Case {
        const char* name;
        std::function<void(ControlRef)> show;   // installs the first swatch
        std::function<void(ControlRef)> drop;   // what replaces or drops it
        size_t leftShowing;                     // pictures the button still shows after
    };
    auto colour = [&](ControlRef c) { UDialogUtils::ChangePictBevelButtonColorPict(c, &red, 0); };
    auto symbol = [&](ControlRef c) { UDialogUtils::ChangePictBevelButtonSymbolPict(c, marker, 0); };
    const Case cases[] = {
        {"a colour over a colour, old one not freed by the caller", colour, colour, 1},
        {"a marker over a colour, flag clear", colour, symbol, 1},
        {"a colour over a marker, flag set", symbol,
         [&](ControlRef c) { UDialogUtils::ChangePictBevelButtonColorPict(c, &red, 1); }, 1},
        {"a glyph marker over a colour", colour,
         [&](ControlRef c) { UDialogUtils::ChangePictBevelButtonSymbolPict(c, app->GetSymbol(1048), 0); }, 0},
        {"the same picture set again", colour,
         [&](ControlRef c) {
             // Setting the handle the button already holds must not free it as the old picture, or
             // the button would show a dead one.
             ControlButtonContentInfo same{};
             GetBevelButtonContentInfo(c, &same);
             SetBevelButtonContentInfo(c, &same);
         },
         1},
        {"an icon in its place", colour,
         [&](ControlRef c) { UDialogUtils::SetIconRefForThisButton(c, nullptr); }, 0},
        {"the picture taken away", colour, [&](ControlRef c) { UDialogUtils::KillAnyPreviousPictInThisBevelButtonControl(c); }, 0},
        {"the button disposed", colour, [&](ControlRef c) { DisposeControl(c); }, 0},
        {"the placard it is embedded in disposed", colour,
         [&](ControlRef c) {
             ControlRef placard = nullptr;
             // The button is reached through its parent here: the placard goes and must take the
             // embedded button and its picture along.
             ASSERT_EQ(GetSuperControl(c, &placard), noErr);
             DisposeControl(placard);
         },
         0},
        {"the window disposed", colour, [&](ControlRef) { DisposeWindow(window); window = nullptr; }, 0},
    };
    for (const Case& c : cases) {
        if (!window) {
            Rect content{100, 100, 300, 400};
            ASSERT_EQ(CreateNewWindow(kPlainWindowClass, 0, &content, &window), noErr);
        }
        Rect placardBounds{0, 0, 40, 80}, bounds{10, 10, 32, 70};
        ControlRef placard = nullptr, swatch = nullptr;
        ASSERT_EQ(CreatePlacardControl(window, &placardBounds, &placard), noErr);
        ControlButtonContentInfo none{};
        none.contentType = kControlContentTextOnly;
        ASSERT_EQ(CreateBevelButtonControl(window, &bounds, nullptr, kControlBevelButtonSmallBevel,
                                           kControlBehaviorPushbutton, &none, 0, 0, 0, &swatch),
                  noErr);
        ASSERT_EQ(EmbedControl(swatch, placard), noErr);
        // The count is taken afresh for each case, so pictures that live elsewhere do not disturb
        // the differences.
        const size_t before = LivePictureCount();
        c.show(swatch);
        ASSERT_EQ(LivePictureCount(), before + 1) << c.name;
        c.drop(swatch);
        EXPECT_EQ(LivePictureCount(), before + c.leftShowing) << c.name;
        // Some cases have already disposed of the placard or the whole window. In the others the
        // placard takes the button and the swatch it still shows with it, which brings the count
        // back to `before`.
        if (window && IsValidControlHandle(placard)) DisposeControl(placard);
        EXPECT_EQ(LivePictureCount(), before) << c.name;
    }
    // The last case leaves no window, but TearDown works on `window` and `button`, so both are
    // made anew.
    if (!window) {
        Rect content{100, 100, 300, 400};
        ASSERT_EQ(CreateNewWindow(kPlainWindowClass, 0, &content, &window), noErr);
        Rect bounds{10, 10, 32, 70};
        ControlButtonContentInfo none{};
        ASSERT_EQ(CreateBevelButtonControl(window, &bounds, nullptr, kControlBevelButtonSmallBevel,
                                           kControlBehaviorPushbutton, &none, 0, 0, 0, &button),
                  noErr);
    }
}

// A marker swatch is recorded into the button's picture even when the marker drawer still
// holds the context of the last chart drawn (a printed page's): nothing reaches that context.
TEST_F(SwatchButtons, AMarkerSwatchIgnoresTheContextLeftByTheLastChart)
{
    // A new cairo image surface starts with zero bytes, so a byte other than zero at the end means
    // that something was drawn on the page.
    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 80, 40);
    cairo_t* cr = cairo_create(page);
    CGContextRef left = CGContextCreateForCairo(cr, 40, false);
    SymbolMod* marker = app->GetSymbol(5);
    ASSERT_NE(marker, nullptr);
    app->ProvideTheCGRefForSymbolDrawingDrawing(left, 1);
    // Checks the starting state: without the left-over context in the marker the test would prove
    // nothing.
    ASSERT_EQ(marker->GetCGRefForDrawing(), left);

    ASSERT_EQ(UDialogUtils::ChangePictBevelButtonSymbolPictSmall(button, marker, 0), noErr);
    // The swatch call leaves the marker without a context, so the page's context is not picked up
    // by a later drawing either.
    EXPECT_EQ(marker->GetCGRefForDrawing(), nullptr);
    DrawButtonPicture();
    int ink = 0;
    for (int v = 12; v < 30; ++v)
        for (int h = 14; h < 40; ++h)
            if (At(h, v) != kWhitePixel) ++ink;
    EXPECT_GT(ink, 5);
    // Cairo may hold back drawing, so the surface is flushed before its bytes are read directly.
    cairo_surface_flush(page);
    const unsigned char* bytes = cairo_image_surface_get_data(page);
    int touched = 0;
    for (int i = 0; i < cairo_image_surface_get_stride(page) * 40; ++i) touched += bytes[i] != 0;
    EXPECT_EQ(touched, 0);

    CGContextRelease(left);
    cairo_destroy(cr);
    cairo_surface_destroy(page);
}

TEST_F(SwatchPictures, ASheetOfEverySwatch)
{
    RGBColor red{65535, 0, 0}, blue{0, 0, 50000}, white{65535, 65535, 65535};
    const int w = 80, h = 22;
    int row = 0;
    // Cells are 90 columns and 30 rows apart. `row` is captured by reference, so ++row moves the
    // later cells: row 1, column 2 gives top 40, left 190, bottom 62, right 270.
    auto place = [&](int column) { return Rect{10 + row * 30, 10 + column * 90, 10 + row * 30 + h, 10 + column * 90 + w}; };
    Rect f;
    f = place(0), Show(UDialogUtils::GetPicHandleForColorSelBevelButton(&red, &f), f);
    f = place(1), Show(UDialogUtils::GetPicHandleForColorSelBevelButtonSmall(&red, &f), f);
    f = place(2), Show(UDialogUtils::GetPicHandleForColorSelBevelButtonViewerSmall(&blue, &f), f);
    f = place(3), Show(UDialogUtils::GetPicHandleForColorSelBevelButtonViewerVerySmall(&blue, &f), f);
    ++row;
    // This swatch is 40 high and reaches from 40 to 80, past the start of row 2 at 70, which is
    // why `row` is raised twice afterwards.
    f = place(0), f.bottom = f.top + 40, Show(UDialogUtils::GetPicHandleForColorSelBevelButtonSmallBackDropImage(&white, &f), f);
    ++row;
    ++row;
    for (int type : {1, 4, 25, 0}) {
        f = place(type == 1 ? 0 : type == 4 ? 1 : type == 25 ? 2 : 3);
        Show(UDialogUtils::GetPicHandleForLineTypeSelBevelButton(type, &f), f);
    }
    ++row;
    int column = 0;
    for (int marker : {0, 20, 130, 60}) {
        f = place(column++);
        Show(UDialogUtils::GetPicHandleForSymbolSelBevelButton(app->GetSymbol(marker), &f), f);
    }
    ++row;
    f = place(0), Show(UDialogUtils::GetPicHandleForPatternSelBevelButton(3, &f), f);
    f = place(1), Show(UDialogUtils::GetPicHandleForPatternSelBevelButtonSmall(3, &f), f);
    f = place(2), Show(UDialogUtils::GetPicHandleForPatternSelBevelButtonUseQuartzPatterns(3, &f, &blue), f);
    f = place(3), Show(UDialogUtils::GetPicHandleForPatternSelBevelButtonSmallUseQuartzPatterns(3, &f, &red), f);
    // The sheet is meant for looking at: the test checks that the pictures exist and the file is
    // written, not what the pixels are.
    EXPECT_EQ(SnapshotPortToPNG(world, "swatch_pictures.png"), 1);
}

} // namespace
