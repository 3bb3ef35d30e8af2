// Cursors, the theme's highlight colour and metrics, theme drawing and help tags, with and
// without a display.
#include "platform/appearance/Appearance.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A 32-bit world that the drawing goes into while it lives; the port before it is current
// again afterwards.
struct CurrentTestWorld {
    explicit CurrentTestWorld(const Rect& bounds)
    {
        made = NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0);
        GetGWorld(&savedPort, &savedDevice);
        if (made == noErr) SetGWorld(world, nullptr);
    }
    ~CurrentTestWorld()
    {
        if (!world) return;
        SetGWorld(savedPort, savedDevice);
        DisposeGWorld(world);
    }
    CurrentTestWorld(const CurrentTestWorld&) = delete;
    CurrentTestWorld& operator=(const CurrentTestWorld&) = delete;

    GWorldPtr world = nullptr;
    OSErr made = noErr;
    CGrafPtr savedPort = nullptr;
    GDHandle savedDevice = nullptr;
};

TEST(AppearanceTest, TheHighlightColourComesThroughACollection)
{
    Collection c = NewCollection();
    ASSERT_EQ(GetTheme(c), noErr);
    RGBColor color{1, 1, 1};
    int32_t size = sizeof color;
    ASSERT_EQ(GetTaggedCollectionItem(c, 'hcol', 1, &size, &color), noErr);
    EXPECT_EQ(size, 6);
    EXPECT_GT(color.red + color.green + color.blue, 3 * 9999);  // a real colour, not black
    // A short buffer gets only what fits; the full size is answered.
    unsigned char two[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    size = 2;
    ASSERT_EQ(GetTaggedCollectionItem(c, 'hcol', 1, &size, two), noErr);
    EXPECT_EQ(size, 6);
    EXPECT_EQ(two[2], 0xEE);
    EXPECT_EQ(GetTaggedCollectionItem(c, 'hcol', 2, &size, &color), collectionIndexRangeErr);
    EXPECT_EQ(GetTaggedCollectionItem(c, 'none', 1, &size, &color), collectionItemNotFoundErr);
    DisposeCollection(c);
}

TEST(AppearanceTest, MetricsAndCursors)
{
    int32_t m = -1;
    ASSERT_EQ(GetThemeMetric(kThemeMetricScrollBarWidth, &m), noErr);
    EXPECT_EQ(m, 15);
    ASSERT_EQ(GetThemeMetric(kThemeMetricPushButtonHeight, &m), noErr);
    EXPECT_EQ(m, 20);
    EXPECT_EQ(GetThemeMetric(9999, &m), themeInvalidMetricErr);

    InitCursor();
    EXPECT_EQ(GetCursorState().theme, kThemeArrowCursor);
    EXPECT_TRUE(GetCursorState().visible);
    SetThemeCursor(kThemeWatchCursor);
    EXPECT_EQ(GetCursorState().theme, kThemeWatchCursor);
    HideCursor();
    HideCursor();
    ShowCursor();
    EXPECT_FALSE(GetCursorState().visible);  // nested: one more ShowCursor needed
    ShowCursor();
    ShowCursor();                            // an extra ShowCursor does not run ahead
    HideCursor();
    EXPECT_FALSE(GetCursorState().visible);
    ShowCursor();
    ObscureCursor();
    EXPECT_TRUE(GetCursorState().obscured);
    SetThemeCursor(kThemeIBeamCursor);       // the next setting shows it again
    EXPECT_TRUE(GetCursorState().visible);
    EXPECT_EQ(GetCursor(31999), nullptr);    // no such cursor resource
    InitCursor();
}

TEST(AppearanceTest, ThemeFiguresDrawIntoThePort)
{
    Rect r{0, 0, 60, 120};
    CurrentTestWorld drawing(r);
    ASSERT_EQ(drawing.made, noErr);
    GWorldPtr world = drawing.world;
    RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
    RGBBackColor(&white);
    EraseRect(&r);
    uint32_t blank = ProbePortPixel(world, 10, 10);

    Rect check{2, 2, 18, 18};
    ThemeButtonDrawInfo off{kThemeStateActive, kThemeButtonOff, kThemeAdornmentNone};
    ThemeButtonDrawInfo on{kThemeStateActive, kThemeButtonOn, kThemeAdornmentNone};
    ASSERT_EQ(DrawThemeButton(&check, kThemeCheckBox, &off, nullptr, nullptr, nullptr, 0), noErr);
    uint32_t offCentre = ProbePortPixel(world, 10, 10);
    // A transition is drawn as its final state.
    ASSERT_EQ(DrawThemeButton(&check, kThemeCheckBox, &on, &off, nullptr, nullptr, 0), noErr);
    EXPECT_NE(ProbePortPixel(world, 10, 10), offCentre);
    // The style kept between draws takes each draw's own state: off again looks as off did.
    EraseRect(&check);
    ASSERT_EQ(DrawThemeButton(&check, kThemeCheckBox, &off, &on, nullptr, nullptr, 0), noErr);
    EXPECT_EQ(ProbePortPixel(world, 10, 10), offCentre);

    Rect pane{20, 40, 50, 110};
    ASSERT_EQ(DrawThemeTabPane(&pane, kThemeStateActive), noErr);
    ASSERT_EQ(DrawThemePrimaryGroup(&pane, kThemeStateActive), noErr);
    EXPECT_NE(ProbePortPixel(world, 40, 35), blank);  // its left edge
    EXPECT_EQ(ProbePortPixel(world, 30, 35), blank);  // nothing outside it

    Rect focus{25, 5, 35, 15};
    uint32_t before = ProbePortPixel(world, 4, 30);
    ASSERT_EQ(DrawThemeFocusRect(&focus, false), noErr);
    EXPECT_EQ(ProbePortPixel(world, 4, 30), before);
    ASSERT_EQ(DrawThemeFocusRect(&focus, true), noErr);
    EXPECT_NE(ProbePortPixel(world, 4, 30), before);
    EXPECT_EQ(DrawThemeButton(nullptr, kThemePushButton, &on, nullptr, nullptr, nullptr, 0), paramErr);
}

TEST(AppearanceTest, TheWindowHeaderBandFillsItsRectangleOnly)
{
    Rect r{0, 0, 60, 120};
    CurrentTestWorld drawing(r);
    ASSERT_EQ(drawing.made, noErr);
    GWorldPtr world = drawing.world;
    RGBColor black{0, 0, 0};
    RGBBackColor(&black);
    EraseRect(&r);
    Rect band{-1, -1, 34, 121};
    for (ThemeDrawState state : {kThemeStateActive, kThemeStateInactive}) {
        ASSERT_EQ(DrawThemeWindowHeader(&band, state), noErr);
        EXPECT_NE(ProbePortPixel(world, 60, 15), 0xFF000000u);  // inside the band
        EXPECT_EQ(ProbePortPixel(world, 60, 40), 0xFF000000u);  // below it, untouched
    }
    EXPECT_EQ(DrawThemeWindowHeader(nullptr, kThemeStateActive), paramErr);
}

TEST(AppearanceTest, TheThemePenAndDrawingStateComeAndGoWithThePort)
{
    Rect r{0, 0, 20, 20};
    CurrentTestWorld drawing(r);
    ASSERT_EQ(drawing.made, noErr);
    RGBColor red{0xFFFF, 0, 0}, green{0, 0xFFFF, 0};
    RGBForeColor(&red);
    RGBBackColor(&green);
    PenSize(3, 2);
    Pattern grey;
    PenPat(GetQDGlobalsGray(&grey));
    TextFont(4);
    TextSize(9);
    TextFace(bold);

    ThemeDrawingState state = nullptr;
    ASSERT_EQ(GetThemeDrawingState(&state), noErr);
    ASSERT_NE(state, nullptr);
    ASSERT_EQ(SetThemePen(kThemeBrushBlack, 32, true), noErr);
    RGBColor fore;
    GetForeColor(&fore);
    EXPECT_EQ(fore.red | fore.green | fore.blue, 0);
    PenState pen;
    GetPenState(&pen);
    EXPECT_EQ(pen.pnPat.pat[0], 0xFF);  // a solid pen: every line drawn is the brush colour
    EXPECT_EQ(pen.pnSize.h, 3);         // the pen's size is not the theme's business
    // Drawing with the theme pen changes nothing the state brings back.
    ASSERT_EQ(SetThemePen(kThemeBrushWhite, 32, true), noErr);
    TextFont(0);
    TextSize(12);
    PenNormal();
    RGBBackColor(&red);
    ASSERT_EQ(SetThemeDrawingState(state, true), noErr);
    PortDrawingState now;
    GetPortDrawingState(&now);
    EXPECT_EQ(now.foreColor.red, 0xFFFF);
    EXPECT_EQ(now.foreColor.green, 0);
    EXPECT_EQ(now.backColor.green, 0xFFFF);
    EXPECT_EQ(now.backColor.red, 0);
    EXPECT_EQ(now.pen.pnSize.h, 3);
    EXPECT_EQ(std::memcmp(now.pen.pnPat.pat, grey.pat, 8), 0);
    EXPECT_EQ(now.txFont, 4);
    EXPECT_EQ(now.txSize, 9);
    EXPECT_EQ(now.txFace, bold);
    EXPECT_EQ(SetThemeDrawingState(nullptr, false), paramErr);
    EXPECT_EQ(GetThemeDrawingState(nullptr), paramErr);
}

TEST(AppearanceTest, HelpTagsArePlacedBesideTheirRectangleAndKeptOnScreen)
{
    Rect screen{0, 0, 800, 1000};
    Rect hot{100, 200, 120, 260};
    struct Case {
        HMTagDisplaySide side;
        Rect hotRect;
        Rect expected;
    } cases[] = {
        {kHMDefaultSide, hot, {122, 200, 152, 300}},
        {kHMOutsideBottomScriptAligned, hot, {122, 200, 152, 300}},
        {kHMOutsideTopScriptAligned, hot, {68, 200, 98, 300}},
        {kHMOutsideRightCenterAligned, hot, {95, 262, 125, 362}},
        {kHMOutsideLeftCenterAligned, hot, {95, 98, 125, 198}},
        {kHMDefaultSide, {780, 200, 795, 260}, {748, 200, 778, 300}},   // no room below: above
        {kHMDefaultSide, {100, 950, 120, 990}, {122, 900, 152, 1000}},  // pushed in from the right
        {kHMOutsideLeftCenterAligned, {5, 20, 10, 60}, {0, 62, 30, 162}}, // no room left: right, then down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " hot " << c.hotRect.top << "," << c.hotRect.left);
        Rect r = PlaceHelpTag(c.hotRect, c.side, 100, 30, screen);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.bottom, c.expected.bottom);
        EXPECT_EQ(r.right, c.expected.right);
    }
}

TEST(AppearanceTest, AHelpTagShowsItsTextBesideItsRectangleAndHides)
{
    bool display = TestDisplayAvailable();
    HMHelpContentRec rec;
    rec.absHotRect = Rect{300, 400, 320, 480};
    rec.content[kHMMinimumContentIndex].contentType = kHMPascalStrContent;
    const char* shortText = "Zoom in\xC9";  // Mac Roman
    rec.content[kHMMinimumContentIndex].tagString[0] = static_cast<unsigned char>(std::strlen(shortText));
    std::memcpy(rec.content[kHMMinimumContentIndex].tagString + 1, shortText, std::strlen(shortText));
    rec.content[kHMMaximumContentIndex].contentType = kHMCFStringContent;
    rec.content[kHMMaximumContentIndex].tagCFString = PlatformConstantCFString("Zoom in: click the chart to enlarge it");

    SetCurrentKeyModifiersState(0);
    ASSERT_EQ(HMDisplayTag(&rec), noErr);
    Rect frame{};
    std::string text;
    ASSERT_EQ(GetDisplayedHelpTag(&frame, &text), 1);
    EXPECT_EQ(text, "Zoom in\xE2\x80\xA6");
    EXPECT_EQ(frame.top, 322);
    EXPECT_EQ(frame.left, 400);
    EXPECT_GT(frame.right - frame.left, 20);
    EXPECT_GT(frame.bottom - frame.top, 8);
    if (display) {
        PumpFor(100);
        GList* toplevels = gtk_window_list_toplevels();
        bool shown = false;
        for (GList* l = toplevels; l; l = l->next) {
            GtkWindow* w = GTK_WINDOW(l->data);
            if (gtk_window_get_window_type(w) != GTK_WINDOW_POPUP || !gtk_widget_get_visible(GTK_WIDGET(w))) continue;
            int x = 0, y = 0;
            gtk_window_get_position(w, &x, &y);
            if (x == frame.left && y == frame.top) shown = true;
        }
        g_list_free(toplevels);
        EXPECT_TRUE(shown);
    }
    // The extended text while the command key is held.
    SetCurrentKeyModifiersState(cmdKey);
    ASSERT_EQ(HMDisplayTag(&rec), noErr);
    GetDisplayedHelpTag(&frame, &text);
    EXPECT_EQ(text, "Zoom in: click the chart to enlarge it");
    SetCurrentKeyModifiersState(0);

    ASSERT_EQ(HMHideTag(), noErr);
    EXPECT_EQ(GetDisplayedHelpTag(&frame, &text), 0);
    // A tag with no text shows nothing.
    HMHelpContentRec empty;
    EXPECT_EQ(HMDisplayTag(&empty), noErr);
    EXPECT_EQ(GetDisplayedHelpTag(nullptr, nullptr), 0);
    EXPECT_EQ(HMDisplayTag(nullptr), paramErr);
}

// Moves the real pointer to a global point (display only).
bool WarpPointer(int x, int y)
{
    GdkDisplay* display = gdk_display_get_default();
    GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
    GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
    if (!pointer) return false;
    gdk_device_warp(pointer, gdk_display_get_default_screen(display), x, y);
    gdk_display_flush(display);
    return true;
}

// A help tag belongs to its control's area: while the pointer rests, or moves inside the
// area, the tag stays; once it is out of the area (here, over no window of ours at all,
// where no one else would notice) the tag goes.
TEST(HelpTagsRealInputTest, ATagGoesOnceThePointerIsOutOfItsArea)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    ASSERT_TRUE(WarpPointer(450, 310));
    PumpFor(100);
    HMHelpContentRec rec;
    rec.absHotRect = Rect{300, 400, 320, 480};
    rec.content[kHMMinimumContentIndex].contentType = kHMCFStringContent;
    rec.content[kHMMinimumContentIndex].tagCFString = PlatformConstantCFString("Toggle to select/deselect columns");
    ASSERT_EQ(HMDisplayTag(&rec), noErr);
    PumpFor(300);
    EXPECT_EQ(GetDisplayedHelpTag(nullptr, nullptr), 1) << "the pointer rests in the area";
    ASSERT_TRUE(WarpPointer(470, 305));
    PumpFor(300);
    EXPECT_EQ(GetDisplayedHelpTag(nullptr, nullptr), 1) << "the pointer moved inside the area";
    ASSERT_TRUE(WarpPointer(900, 700));
    PumpFor(300);
    EXPECT_EQ(GetDisplayedHelpTag(nullptr, nullptr), 0) << "the pointer left the area";
    HMHideTag();
}

// A tag belongs to its window too: moved with the pointer at rest (from the keyboard, or by
// the program), or closed, the window takes its control away from under the tag, which goes
// instead of staying at the old place over whatever is there now.
TEST(HelpTagsRealInputTest, ATagGoesWhenItsWindowMovesOrCloses)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    ResetPlatformForTest();
    for (bool close : {false, true}) {
        SCOPED_TRACE(close ? "closed" : "moved");
        Rect frame{100, 100, 300, 500};
        WindowRef window = nullptr;
        ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute, &frame, &window), noErr);
        ShowWindow(window);
        PumpFor(300);
        Rect content;
        ASSERT_EQ(GetWindowBounds(window, kWindowContentRgn, &content), noErr);
        ASSERT_TRUE(WarpPointer(content.left + 50, content.top + 30));
        PumpFor(100);
        HMHelpContentRec rec;
        rec.absHotRect = Rect{content.top + 20, content.left + 40, content.top + 40, content.left + 80};
        rec.content[kHMMinimumContentIndex].contentType = kHMCFStringContent;
        rec.content[kHMMinimumContentIndex].tagCFString = PlatformConstantCFString("Worksheet information");
        ASSERT_EQ(HMDisplayTag(&rec), noErr);
        PumpFor(300);
        EXPECT_EQ(GetDisplayedHelpTag(nullptr, nullptr), 1) << "the pointer rests over the control";
        if (close) {
            DisposeWindow(window);
            window = nullptr;
        } else {
            MoveWindow(window, content.left + 200, content.top + 150, false);
        }
        PumpFor(400);
        EXPECT_EQ(GetDisplayedHelpTag(nullptr, nullptr), 0);
        HMHideTag();
        if (window) DisposeWindow(window);
    }
    ResetPlatformForTest();
}

}  // namespace
