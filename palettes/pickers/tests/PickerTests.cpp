// The colour, marker and pattern pickers headless, with injected events on the fake clock:
// their sizes, what clicks, drags, keys and presses outside return, the system chooser for
// one colour, scrolling the patterns, and pictures of each to look at.
#include "palettes/pickers/ColorPaletteSelection.h"
#include "palettes/pickers/MarkerPaletteSelection.h"
#include "palettes/pickers/PatternPaletteSelection.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/window/PaletteTabControls.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/patterns/QuartzPatternDefinitions.h"
#include "platform/core/System.h"
#include "platform/events/Timers.h"
#include "platform/files/Bundle.h"
#include "platform/resources/Resources.h"
#include "platform/testing/ScopedResourceFolder.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/ScratchFolderTest.h"
#include "tests/support/GuardedModalLoop.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The pop-up window and `patterns` colour patterns (the real tiles, repeated when more are
// asked for than exist).
std::string PatternRecords(int patterns)
{
    // Resource numbers run on from 992 while the tile files repeat after 32: pattern 32 is number
    // 1024 but draws from ppat992.png again.
    std::string records = "window 500 class plain \"Picker\" rect 0 0 100 100 hidden\n";
    for (int i = 0; i < patterns; ++i)
        records += "ppat " + std::to_string(992 + i) + " \"patterns/ppat" + std::to_string(992 + i % 32) + ".png\"\n";
    return records;
}

// The strings built in the initializer last only until the base constructor returns. A case
// creates this object before it calls LoadThePatterns and keeps it in scope while its pickers run.
class PatternResources : public ScopedResourceFolder {
public:
    explicit PatternResources(int patterns)
        : ScopedResourceFolder("/tmp/quorel-pickers-XXXXXX", "pickers.rsrc", PatternRecords(patterns).c_str(),
                               (PlatformResourcesFolderPath() + "/patterns").c_str(), "patterns")
    {
    }
};

// Every case gets its own application object, pattern repository and colour table, with no display
// and the clock starting at 0. Events are queued first and handled only when Run enters the
// picker's loop.
class PickerTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        // Read before the display is switched off, so that TearDown can put back what the process
        // really had.
        hadDisplay_ = PlatformHasDisplay();
        PlatformSetHasDisplay(0);
        ResetPlatformForTest();
        UseFakeClock(0);
        ClearModalScripts();
        ASSERT_TRUE(CreateTheGlobalFlagRecords());
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
        app = TheGlobalApplicationClass;
        ASSERT_EQ(app->SetupTheSymbols(), 1);
        // The global is pointed at a member of this fixture, so TearDown has to restore the old
        // pointer before the fixture is destroyed.
        saved_ = TheGlobalCGpatternDefinitionRepository;
        TheGlobalCGpatternDefinitionRepository = &repository_;
        LoadTheQuartzPatternDefinitions(&repository_);
        // Red follows the column and green the row (15 * 4369 = 65535), while blue falls by 257
        // per entry and so differs in all 256. That is why the cases can tell an entry by its blue
        // alone: entry 35 has 65535 - 35 * 257 = 56540.
        for (int i = 0; i < 256; ++i)
            table[i] = RGBColor{static_cast<uint16_t>((i % 16) * 4369), static_cast<uint16_t>((i / 16) * 4369),
                                static_cast<uint16_t>(65535 - i * 257)};
    }
    void TearDown() override
    {
        // Checked before the scripts are cleared: an answer left over means that a chooser the
        // case counted on never opened.
        EXPECT_EQ(PendingScriptedAnswers(), 0u);
        ClearModalScripts();
        TheGlobalCGpatternDefinitionRepository = saved_;
        DisposeTheHeadlessApplicationObject();
        ResetPlatformForTest();
        PlatformSetHasDisplay(hadDisplay_);
        ScratchFolderTest::TearDown();
    }
    // Runs a picker's loop; Escape after 10 seconds ends a picker that failed to end.
    static void Run(BaseWindow* picker) { RunTheModalLoopGuarded(picker, 10.0); }
    // Points list the vertical part first, so the height comes back in v and the width in h.
    static Point ContentSize(BaseWindow* w)
    {
        Rect r;
        GetPortBounds(w->GetBaseWindowPort(), &r);
        return Point{r.bottom - r.top, r.right - r.left};
    }
    // Only queues the press and the release, at a point local to the window. Call it before Run,
    // which is what delivers them.
    static void Click(BaseWindow* w, Point local, EventModifiers modifiers = 0)
    {
        PostMouseDown(w->GetWindowPtr(), local, modifiers);
        PostMouseUp(w->GetWindowPtr(), local, modifiers);
    }
    // The key joins the end of the queue, so what was posted earlier reaches the picker first.
    static void Escape() { PostKey(kVK_Escape, kEscapeCharCode, 0); }
    // Draws directly, outside any loop. The port is set first because drawing goes to the current
    // port.
    static void Draw(BaseWindow* w)
    {
        SetPort(w->GetBaseWindowPort());
        w->Draw();
    }

    GlobalApplicationClass* app = nullptr;
    // The pickers are given this array itself, not a copy made by the case, and a changed colour
    // is written back into it.
    RGBColor table[256];
    CGpatternDefinitionRepository repository_;
    CGpatternDefinitionRepository* saved_ = nullptr;
    int hadDisplay_ = 0;
    // In screen coordinates, 300 down and 400 across, which leaves the desktop point (50, 50)
    // outside every picker opened here.
    const Point where{300, 400};
};

// ---- the colour picker

TEST_F(PickerTest, TheColourPickerIsTallerWithAPurposeAndPlacedAtThePoint)
{
    // Zero gives the short window, and both other purposes the same one 78 pixels taller (362
    // against 284).
    for (long purpose : {0L, 3L, 11L}) {
        SCOPED_TRACE(purpose);
        // The variable works both ways: it carries the initial number in, here 17, and comes back
        // as 1 when the picker was made.
        long status = 17;
        ColorPaletteSelection picker(purpose, where, table, &status);
        ASSERT_EQ(status, 1);
        const Point size = ContentSize(&picker);
        EXPECT_EQ(size.h, 270);
        EXPECT_EQ(size.v, purpose ? 362 : 284);
        Rect global;
        picker.GetWindowPortRectInGlobaCoordinates(&global);
        EXPECT_EQ(global.left, 400);
        EXPECT_EQ(global.top, 300);
        EXPECT_EQ(picker.GetWindowType(), kWindowTypePicker);
        EXPECT_EQ(picker.GetSelectedColorNum(), 17);
        Draw(&picker);
        const std::string name = purpose ? "colour_picker_tall.png" : "colour_picker.png";
        // Purposes 3 and 11 share the tall name, so the picture is saved for the first of them
        // only.
        if (purpose != 11) {
            EXPECT_EQ(SnapshotWindowToPNG(picker.GetWindowPtr(), name.c_str()), 1);
        }
    }
}

TEST_F(PickerTest, TheReadoutShowsEachComponentAsAValueAndAPercentage)
{
    // The value is on a scale of 0 to 255 and the percentage is a whole number. 32768 is just over
    // half and reads 128 and 50, while 257 is one step of the value but only 0.39 percent, which
    // reads 0.
    struct Case {
        uint16_t component;
        int value, percent;
    } cases[] = {{32768, 128, 50}, {65535, 255, 100}, {0, 0, 0}, {257, 1, 0}};
    for (const Case& c : cases) {
        int value = -1, percent = -1;
        ColorPaletteSelection::ComponentReadout(c.component, &value, &percent);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(percent, c.percent);
    }
}

TEST_F(PickerTest, AClickPicksTheSwatchUnderItAndBelowTheGridRowFifteen)
{
    // Swatches are 16 pixels square and start 8 pixels in. The click at 40 down and 60 across
    // falls in row (40 - 8) / 16 = 2 and column (60 - 8) / 16 = 3, entry 35. The grid ends at 8 +
    // 256 = 264, so clicks at 270 and 340 lie below it: they keep their column and are held to row
    // 15, entry 243.
    struct Case {
        long purpose;
        Point click;
        long picked;
    } cases[] = {
        {0, Point{40, 60}, 2 * 16 + 3},   // a swatch
        {0, Point{270, 60}, 15 * 16 + 3}, // the readout row
        {2, Point{340, 60}, 15 * 16 + 3}, // the lightness strip of the taller picker
        {0, Point{140, 2}, 17},           // outside the hit area: the initial number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picked);
        long status = 17;
        ColorPaletteSelection picker(c.purpose, where, table, &status);
        Click(&picker, c.click);
        Run(&picker);
        EXPECT_EQ(picker.GetSelectedColorNum(), c.picked);
        RGBColor colour;
        picker.GetACopyOfTheWindowColor(&colour);
        // The window colour must follow the number; blue is enough to compare, being different in
        // each entry.
        EXPECT_EQ(colour.blue, table[c.picked].blue);
    }
}

TEST_F(PickerTest, EscapeAndAPressOutsideReturnTheCurrentNumber)
{
    long status = 40;
    ColorPaletteSelection escaped(0, where, table, &status);
    Escape();
    Run(&escaped);
    EXPECT_EQ(escaped.GetSelectedColorNum(), 40);

    status = 40;
    ColorPaletteSelection outside(0, where, table, &status);
    // Posted as a raw record because its point is on the screen and belongs to no window, whereas
    // Click takes points local to a picker.
    EventRecord press{};
    press.what = mouseDown;
    press.where = Point{50, 50};  // on the desktop, away from the picker
    PostEventRecord(press);
    Run(&outside);
    EXPECT_EQ(outside.GetSelectedColorNum(), 40);
}

TEST_F(PickerTest, AReleaseOutsideAfterAPressThatNeverReachedThePickerKeepsItOpen)
{
    long status = 5;
    ColorPaletteSelection picker(0, where, table, &status);
    EventRecord release{};
    release.what = mouseUp;
    release.where = Point{50, 50};
    PostEventRecord(release);
    // Queued behind the release, so the loop meets the release first. Had that ended the picker,
    // this key would still be waiting and the GetNextEvent below would find it.
    Escape();
    Run(&picker);
    EventRecord left;
    EXPECT_FALSE(GetNextEvent(keyDownMask, &left));  // the Escape, not the release, ended it
    EXPECT_EQ(picker.GetSelectedColorNum(), 5);
}

TEST_F(PickerTest, AShiftClickChangesTheEntryThroughTheSystemChooser)
{
    // Kept so that the cancelled choice further down starts from the original entry again.
    const RGBColor before = table[3 * 16 + 2];
    {
        long status = 0;
        ColorPaletteSelection picker(0, where, table, &status);
        // The answer has to be in place before Run, since the chooser opens inside the picker's
        // loop. The click at (56, 42) is row 3, column 2, entry 50.
        ScriptColorPicker(RGBColor{1, 2, 3});
        Click(&picker, Point{56, 42}, shiftKey);
        Run(&picker);
        EXPECT_EQ(picker.GetSelectedColorNum(), 3 * 16 + 2);
        RGBColor colour;
        picker.GetACopyOfTheWindowColor(&colour);
        EXPECT_EQ(colour.green, 2);
    }
    EXPECT_EQ(table[3 * 16 + 2].blue, 3);  // the opener's table keeps the change
    ASSERT_EQ(ModalTranscript().size(), 1u);
    EXPECT_EQ(ModalTranscript()[0].title, "Select color");

    // With the first change undone, a cancelled chooser can be seen to leave the entry as it was.
    // This time the Command key opens it.
    table[3 * 16 + 2] = before;
    long status = 0;
    ColorPaletteSelection picker(0, where, table, &status);
    ScriptColorPickerCancel();
    Click(&picker, Point{56, 42}, cmdKey);
    Run(&picker);
    EXPECT_EQ(table[3 * 16 + 2].blue, before.blue);
    // Option alone opens nothing.
    ColorPaletteSelection option(0, where, table, &status);
    Click(&option, Point{56, 42}, optionKey);
    Run(&option);
    // Still two, one chooser for Shift and one for Command, so the Option click added none.
    EXPECT_EQ(ModalTranscript().size(), 2u);
}

// A press dragged over the grid moves the pick with it; the release ends the picker with
// the cell it came to, in either picker.
TEST_F(PickerTest, ADragCarriesThePickToWhereTheButtonGoesUp)
{
    // A point near the middle of a swatch: row 5, column 9 gives 8 + 80 + 7 = 95 down and 8 + 144
    // + 7 = 159 across.
    auto colourCell = [](int r, int c) { return Point{8 + 16 * r + 7, 8 + 16 * c + 7}; };
    long status = 17;
    ColorPaletteSelection colours(0, where, table, &status);
    // The press is at the first point and the release at the last, so the pick must end on entry 5
    // * 16 + 9 = 89 and not on entry 35, where the button went down.
    ScriptPointerPath(colours.GetWindowPtr(), {colourCell(2, 3), colourCell(3, 5), colourCell(5, 9)}, 0, 2);
    Run(&colours);
    EXPECT_EQ(colours.GetSelectedColorNum(), 5 * 16 + 9);
    RGBColor colour;
    colours.GetACopyOfTheWindowColor(&colour);
    EXPECT_EQ(colour.blue, table[5 * 16 + 9].blue);
    EXPECT_EQ(colours.GetShownColor().blue, table[5 * 16 + 9].blue);

    // Marker cells are 19 pixels apart, again from 8 pixels in, with 16 to a row.
    auto markerCell = [](int r, int c) { return Point{8 + 19 * r + 8, 8 + 19 * c + 8}; };
    // One number for each tab. The same path ends on cell 2 * 16 + 5 = 37, which is reported as 37
    // on the first tab and 1037 on the second.
    for (long number : {3L, 1003L}) {
        SCOPED_TRACE(number);
        status = number;
        MarkerPaletteSelection markers(where, &status);
        ScriptPointerPath(markers.GetWindowPtr(), {markerCell(1, 4), markerCell(2, 1), markerCell(2, 5)}, 0, 2);
        Run(&markers);
        EXPECT_EQ(markers.GetSelectedMarkerNum(), (number >= 1000 ? 1000 : 0) + 2 * 16 + 5);
    }
}

TEST_F(PickerTest, AnInitialNumberOutsideTheTableIsHeldToItAndLogged)
{
    // Empties the log, so that the text searched for below can only come from this picker.
    TakeLog();
    long status = 300;
    ColorPaletteSelection picker(0, where, table, &status);
    // A number out of range is not a failure: the picker still opens, on entry 255, the last one.
    EXPECT_EQ(status, 1);
    EXPECT_EQ(picker.GetSelectedColorNum(), 255);
    EXPECT_NE(TakeLog().find("Colorpal ok err"), std::string::npos);
}

// ---- the marker picker

TEST_F(PickerTest, TheMarkerPickerOpensOnTheTabAndCellOfItsNumber)
{
    // Numbers from 1000 up belong to the second tab, and the cells run from 0 to 175. A cell
    // outside that range is replaced by cell 0 and logged, but the tab is kept: 1176 opens tab 2
    // on cell 0. The colour picker differs in going to its last entry.
    struct Case {
        long number, tab, cell;
        bool logged;
    } cases[] = {{1003, 2, 3, false}, {7, 1, 7, false}, {176, 1, 0, true}, {1176, 2, 0, true}, {-4, 1, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        TakeLog();
        long status = c.number;
        MarkerPaletteSelection picker(where, &status);
        ASSERT_EQ(status, 1);
        const Point size = ContentSize(&picker);
        EXPECT_EQ(size.h, 318);
        EXPECT_EQ(size.v, 245);
        EXPECT_EQ(picker.GetCurrentTab(), c.tab);
        EXPECT_EQ(picker.GetSelectedCell(), c.cell);
        EXPECT_EQ(TakeLog().find("Markerpal ok err") != std::string::npos, c.logged);
    }
}

TEST_F(PickerTest, AMarkerIsPickedByClickOnEitherTab)
{
    // Starting from 1003 opens the second tab, so a click on cell 20 returns 1020 rather than 20.
    long status = 1003;
    MarkerPaletteSelection glyphs(where, &status);
    Click(&glyphs, Point{8 + 19 + 5, 8 + 4 * 19 + 5});  // row 1, column 4: cell 20
    Run(&glyphs);
    EXPECT_EQ(glyphs.GetSelectedMarkerNum(), 1020);

    status = 3;
    MarkerPaletteSelection shapes(where, &status);
    // Row 10, column 15 is 10 * 16 + 15 = 175, the highest cell number the picker accepts.
    Click(&shapes, Point{8 + 10 * 19 + 5, 8 + 15 * 19 + 5});  // the last cell
    Run(&shapes);
    EXPECT_EQ(shapes.GetSelectedMarkerNum(), 175);

    status = 3;
    MarkerPaletteSelection kept(where, &status);
    Escape();
    Run(&kept);
    EXPECT_EQ(kept.GetSelectedMarkerNum(), 3);
}

TEST_F(PickerTest, TheMarkerPickerDrawsBothTabs)
{
    for (long number : {12L, 1012L}) {
        long status = number;
        MarkerPaletteSelection picker(where, &status);
        Draw(&picker);
        // The selected cell's ring in black, the cell frames in light grey.
        const long cell = number % 1000;
        // The ring starts two pixels outside the cell, whose corner is at 8. For cell 12 that
        // gives x = 6 + 228 = 234 and y = 6; the probe goes five pixels further down to land on
        // the ring's left side.
        const int x = 6 + 19 * static_cast<int>(cell % 16), y = 6 + 19 * static_cast<int>(cell / 16);
        EXPECT_EQ(ProbePortPixel(picker.GetBaseWindowPort(), x, y + 5), 0xFF000000u);
        EXPECT_EQ(SnapshotWindowToPNG(picker.GetWindowPtr(), number < 1000 ? "marker_picker_symbols.png"
                                                                           : "marker_picker_glyphs.png"),
                  1);
    }
}

// The tab strip hangs from the top of the strip along the picker's bottom edge. The
// marker number follows the tab: cell 3 of the second tab is 1003.
TEST_F(PickerTest, APressReleasedOverATabSwitchesTheMarkerPickerWhichStaysOpen)
{
    // The lowest 22 pixels of the 245 by 318 window, as top, left, bottom and right.
    const Rect strip = {245 - 22, 0, 245, 318};
    const PaletteTabShape second = PaletteTabShapeOf(strip, MarkerPaletteSelection::TabNames, 2, 2, 1);
    // The point is taken from the computed shape of the second tab, 8 pixels down and 8 across
    // from its first corner, so it follows the tab if the names change its place.
    const Point onSecond = {strip.top + 8, second.corner[0].h + 8};
    long status = 3;
    MarkerPaletteSelection picker(where, &status);
    // The same point twice makes a press and a release on the spot.
    ScriptPointerPath(picker.GetWindowPtr(), {onSecond, onSecond}, 0, 2);
    Escape();   // only the key ends the picker: the tab choice keeps it open
    Run(&picker);
    EXPECT_EQ(picker.GetCurrentTab(), 2);
    EXPECT_EQ(picker.GetSelectedMarkerNum(), 1003);
}

// ---- the pattern picker

TEST_F(PickerTest, ThePatternPickerIsSizedByItsPatternsAndItsMode)
{
    {
        // The block ends the twelve-pattern resources before the Quartz part, which uses the
        // fixture's repository instead.
        PatternResources twelve(12);
        ASSERT_EQ(app->LoadThePatterns(), 1);
        ASSERT_EQ(app->GetNumberOfPatterns(0), 12);
        long status = 10;
        PatternPaletteSelection picker(where, &status);
        ASSERT_EQ(status, 1);
        // Cells are 66 pixels high, four to a row, with 8 pixels above and below. Twelve patterns
        // make three rows: 8 + 3 * 66 + 8 = 214. All of them show, so there is nothing to scroll.
        EXPECT_EQ(ContentSize(&picker).v, 214);
        EXPECT_EQ(ContentSize(&picker).h, 294);
        EXPECT_EQ(picker.GetRowShift(), 0);
        EXPECT_EQ(picker.GetScrollMaximum(), 0);
    }
    // The height expected below is that of a full list. At four to a row, 21 patterns are the
    // fewest that need a sixth row.
    ASSERT_GE(repository_.count, 21);
    // A Quartz pattern is passed as the complement of its number, which is always negative (~5 is
    // -6) and so cannot be mistaken for an ordinary pattern. Even pattern 0 can be passed, as -1.
    // The picker reports the plain number, 5.
    long status = ~5L;
    RGBColor blue{0, 0, 50000};
    PatternPaletteSelection quartz(where, &status, &blue);
    ASSERT_EQ(status, 1);
    EXPECT_TRUE(quartz.IsQuartzMode());
    EXPECT_EQ(quartz.GetSelectedPatternNum(), 5);
    EXPECT_EQ(ContentSize(&quartz).v, 367);
    Rect button;
    GetControlBounds(quartz.GetColorButton(), &button);
    EXPECT_EQ(button.left, 226);
    EXPECT_EQ(button.top, 347);
    Escape();
    Run(&quartz);
    EXPECT_EQ(quartz.GetSelectedPatternNum(), 5);
    // The window outlives its loop, so it can still be drawn and saved after Run.
    Draw(&quartz);
    EXPECT_EQ(SnapshotWindowToPNG(quartz.GetWindowPtr(), "pattern_picker_quartz.png"), 1);

    // A Quartz pattern past the repository's end is held to the last one.
    status = ~static_cast<long>(repository_.count + 10);
    PatternPaletteSelection past(where, &status, &blue);
    EXPECT_EQ(past.GetSelectedPatternNum(), repository_.count - 1);
}

TEST_F(PickerTest, ThePatternsScrollByPageWheelAndDragAndTheLastRowIsInReach)
{
    PatternResources sixty(60);  // 15 rows
    ASSERT_EQ(app->LoadThePatterns(), 1);
    long status = 0;
    PatternPaletteSelection picker(where, &status);
    EXPECT_EQ(ContentSize(&picker).v, 346);
    // Fifteen rows with five in view (8 + 5 * 66 + 8 = 346) leave 15 - 5 = 10 rows to scroll.
    EXPECT_EQ(picker.GetScrollMaximum(), 10);
    // The scroll action is called directly, without a loop. A page is the five rows in view: 0, 5,
    // 10, and the third call is held at 10.
    picker.ScrollBarActionVerticalRealThing(kControlPageDownPart);
    EXPECT_EQ(picker.GetRowShift(), 5);
    picker.ScrollBarActionVerticalRealThing(kControlPageDownPart);
    picker.ScrollBarActionVerticalRealThing(kControlPageDownPart);
    EXPECT_EQ(picker.GetRowShift(), 10);  // never past the maximum: the last row shows
    picker.ScrollBarActionVerticalRealThing(kControlUpButtonPart);
    EXPECT_EQ(picker.GetRowShift(), 9);
    // Puts the pointer over the picker, 50 pixels in from its corner, before the wheel is turned.
    MoveMouseTo(Point{where.v + 50, where.h + 50});
    picker.HandleMouseWheelAxisY(0, 0, 0, 0, -1);
    EXPECT_EQ(picker.GetRowShift(), 10);
    // A turn of 3 goes back one row, from 10 to 9, just as -1 went forward one: the sign sets the
    // direction and the size does not count.
    picker.HandleMouseWheelAxisY(0, 0, 0, 0, 3);
    EXPECT_EQ(picker.GetRowShift(), 9);
    // The scroll bar's own value has to stay in step with the row shift.
    EXPECT_EQ(GetControl32BitValue(picker.GetScrollBar()), 9);

    // A drag below the list scrolls a row, and the selection moves along.
    picker.ScrollBarActionVerticalRealThing(kControlPageUpPart);
    // The first page up goes from 9 to 4, and the second is held at 0.
    picker.ScrollBarActionVerticalRealThing(kControlPageUpPart);
    EXPECT_EQ(picker.GetRowShift(), 0);
    // The window is 346 high, so 360 is below it, with the button held down. The selection moves
    // by a whole row, from 0 to 4 and then 8, and stays in its first column although the pointer
    // is over the second.
    SetCurrentMouseState(Point{where.v + 360, where.h + 100}, true);
    picker.TrackMouseDownMovementsIfRequired();
    EXPECT_EQ(picker.GetRowShift(), 1);
    EXPECT_EQ(picker.GetSelectedPatternNum(), 4);
    SetCurrentMouseState(Point{where.v + 361, where.h + 100}, true);
    picker.TrackMouseDownMovementsIfRequired();
    EXPECT_EQ(picker.GetRowShift(), 2);
    EXPECT_EQ(picker.GetSelectedPatternNum(), 8);
    // Lets the button go, so that the mouse state does not stay pressed after the drag.
    SetCurrentMouseState(Point{where.v + 361, where.h + 100}, false);
}

TEST_F(PickerTest, AClickEndsThePatternPickerWithThePatternUnderIt)
{
    PatternResources ten(10);  // three rows, the last with two patterns
    ASSERT_EQ(app->LoadThePatterns(), 1);
    // The first click is on 1 * 4 + 2 = 6. The second would be 2 * 4 + 3 = 11, but ten patterns
    // end at 9. The third is at 272 across, exactly where the four columns end (8 + 4 * 66). In
    // both of those the initial 2 stays.
    struct Case {
        Point click;
        long picked;
    } cases[] = {
        {Point{8 + 66 + 20, 8 + 2 * 66 + 20}, 6},  // row 1, column 2
        {Point{8 + 132 + 20, 8 + 3 * 66 + 20}, 2}, // past the last pattern: kept
        {Point{200, 272}, 2},                     // within 6 pixels of the list's right edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picked);
        long status = 2;
        PatternPaletteSelection picker(where, &status);
        Click(&picker, c.click);
        Run(&picker);
        EXPECT_EQ(picker.GetSelectedPatternNum(), c.picked);
    }
}

// The colour button runs a colour picker inside the pattern picker's loop; its end leaves
// Preferences and Quit disabled while the pattern picker is still open.
TEST_F(PickerTest, TheColourButtonOpensAColourPickerWithinThePatternPicker)
{
    long status = ~2L;
    RGBColor blue{0, 0, 50000};
    // Made with new so that it can be deleted before the last check, which needs the picker gone.
    auto* picker = new PatternPaletteSelection(where, &status, &blue);
    ASSERT_EQ(status, 1);
    EXPECT_TRUE(app->IsQuitMenuDisabled());
    Rect button;
    GetControlBounds(picker->GetColorButton(), &button);
    Escape();  // ends the colour picker at once, holding the entry it opened on
    SetPort(picker->GetBaseWindowPort());
    // Returns only when the colour picker has ended, so the colour can be read straight after.
    picker->HandleClickedInColorPalette(Point{button.top + 5, button.left + 5});
    RGBColor colour;
    picker->GetACopyOfTheWindowColor(&colour);
    // The colour picker opened on entry 0 of the fill palette and Escape kept it, so the pattern
    // colour is now that entry's and no longer the blue passed in.
    const RGBColor& entry = app->GetPointerToPlotObjectsFillColorPalette()[0];
    EXPECT_EQ(colour.blue, entry.blue);
    // The inner picker's end must not enable Quit again, because the outer one is still open; only
    // its deletion below does.
    EXPECT_TRUE(app->IsQuitMenuDisabled());
    ControlButtonContentInfo content{};
    GetBevelButtonContentInfo(picker->GetColorButton(), &content);
    EXPECT_EQ(content.contentType, kControlContentPictHandle);
    delete picker;
    EXPECT_FALSE(app->IsQuitMenuDisabled());
}

// The application's dark grey (20479 in each component), allowing for rounding.
bool IsDarkGrey(uint32_t pixel)
{
    // The pixel holds alpha, red, green and blue from the top byte down. 20479 comes to 79 or 80
    // in 8 bits, depending on rounding, and the range leaves one more on either side. The three
    // components must be equal, so a tinted dark pixel does not count.
    const int r = (pixel >> 16) & 255, g = (pixel >> 8) & 255, b = pixel & 255;
    return (pixel >> 24) == 255 && r >= 78 && r <= 81 && g == r && b == r;
}

TEST_F(PickerTest, AWhitePatternColourGetsADarkSquareBehindEachCell)
{
    // Counts the dark grey pixels in a 50 by 50 square inside the first cell, from 14 to 63 each
    // way, for Quartz pattern 0 drawn in the given colour. Each call makes and disposes of its own
    // picker.
    auto darkPixels = [&](RGBColor colour) {
        long status = ~0L;
        PatternPaletteSelection picker(where, &status, &colour);
        Draw(&picker);
        int dark = 0;
        for (int v = 8 + 6; v < 8 + 56; ++v)
            for (int h = 8 + 6; h < 8 + 56; ++h)
                if (IsDarkGrey(ProbePortPixel(picker.GetBaseWindowPort(), h, v))) ++dark;
        return dark;
    };
    // Of the 2500 pixels, 100 are enough, since the white pattern covers part of the square.
    EXPECT_GT(darkPixels(RGBColor{65535, 65535, 65535}), 100);
    // Blue is the counter-check: with no dark pixel at all, the grey found above comes from the
    // square and not from the pattern or the frame.
    EXPECT_EQ(darkPixels(RGBColor{0, 0, 50000}), 0);
}

} // namespace
