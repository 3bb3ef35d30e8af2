// The colour palette builder as its openers use it: the live palette and Cancel, map-data
// mode, the named palettes (copy in, store, delete, Backspace in a field), the panes, the
// wheel rotation's hand-over, markers, ramps and values; pictures of the five panes.
#include "dialogs/palette/ColorPaletteBuild.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "model/clipboard/InternalClipboard.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/resources/Resources.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/core/ViewerInteraction.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

// Drives the palette builder through item hits, key events and idle calls, without a user's hand,
// and reads back two arrays: the builder's working copy and the caller's palette. A change goes
// into the working copy first; outside map-data mode its adjusted form then goes to the caller's
// palette and the parent is notified. The fixture owns the parent and the palette and lends their
// addresses to the builder a test opens. Setting a control's value is not enough: the item must
// also be hit. Modal answers have to be scripted before the hit that asks for them, and wheel
// tests step a fake clock before they call Idle.
class ViewerInteraction;

namespace {

// A parent that counts the palette changes it is told of.
class PaletteParent : public RecordingWindow {
public:
    void TheMainColorFillPaletteHasChanged() override { ++changes; }
    // Rises by one for each notification, so a test can tell a change handed over once from one
    // repeated or still held back.
    int changes = 0;
};

// Inherits the constructors and makes the two field text calls public, so tests can read and type
// numbers in the edit items.
class TestColorPaletteBuild : public ColorPaletteBuild {
public:
    using ColorPaletteBuild::ColorPaletteBuild;
    using AttributeDialogBase::FieldText;
    using AttributeDialogBase::SetFieldText;
};

// Tests create the builder as a local, so it is destroyed before the fixture's parent and palette,
// whose addresses it was given.
class ColorPaletteBuildTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        // Red rises and green falls with the index, so an entry's colour tells where it came from.
        // Entry 0 has red 0 and green 65535, entry 255 has red 65280 and green 255.
        for (int i = 0; i < kPaletteEntries; ++i)
            palette[i] = RGBColor{static_cast<uint16_t>(i * 256), static_cast<uint16_t>(65535 - i * 256), 20000};
        // The builder writes into palette, so the expected values have to come from a second array
        // that it is not given.
        std::memcpy(opened, palette, sizeof palette);
    }
    std::unique_ptr<TestColorPaletteBuild> Open()
    {
        char title[] = "Worksheet Color Palette Editor";
        return std::make_unique<TestColorPaletteBuild>(&parent, title, palette);
    }
    // The polyline the next ramp follows, as the tracking would leave it.
    static void UsePolyline(ColorPaletteBuild& d, const std::vector<Point>& points)
    {
        // The old polyline goes first, so a ramp follows only the points given here.
        d.DeleteThePolygonForTracking();
        auto* list = new SearchableBxNamedObjectList();
        for (const Point& p : points) {
            int ok = 0;
            // The points share one name, so the list has to keep duplicates and their order.
            // Nothing here frees the list or its points after the hand-over.
            list->Insert("p", new Point(p), &ok);
        }
        d.SetThePolyLineForTracking(list);
    }
    static void ChoosePane(ColorPaletteBuild& d, int pane)
    {
        // Setting the popup's value alone does not switch panes here; the hit on item 20 that
        // follows makes the builder act on it. Panes count from 1.
        UDialogUtils::SetItemValue(d.GetfDialogPtr(), 20, static_cast<int16_t>(pane));
        d.HandleItemHit(20);
    }
    static bool Active(ColorPaletteBuild& d, short item)
    {
        return UDialogUtils::IsDialogItemActive(d.GetfDialogPtr(), item);
    }
    static bool Shown(ColorPaletteBuild& d, short item)
    {
        ControlRef c = UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), item);
        // An item without a control counts as hidden, so a true result proves both that the
        // control exists and that it is visible.
        return c && IsControlVisible(c);
    }
    static void ReviewPicture(ColorPaletteBuild& d, const char* name)
    {
        // The window has to be on screen before it is drawn and captured. The PNG is for looking
        // at; no test compares it.
        ShowWindow(d.GetWindowPtr());
        d.Draw();
        SaveWindowsAsSeenToPNG({d.GetWindowPtr()}, ReviewPicturePath(name).c_str());
    }
    // Comparing raw bytes works because a colour is three 16-bit numbers with no padding between
    // them.
    bool SameAsOpened() const { return std::memcmp(palette, opened, sizeof palette) == 0; }
    int32_t NamedPalettes()
    {
        SearchableBxNamedObjectList* list = nullptr;
        // Gives -1 when there is no list, which keeps that case apart from an empty list's 0.
        return app->GetColorPaletteUnion(&list) && list ? list->Howmany() : -1;
    }
    static EventRecord KeyEvent(char key)
    {
        EventRecord e{};
        e.what = keyDown;
        // The character sits in the low byte of the message. The unsigned cast keeps a character
        // above 127 from spreading its sign into the bits above.
        e.message = static_cast<unsigned char>(key);
        return e;
    }

    PaletteParent parent;
    RGBColor palette[kPaletteEntries]{};
    RGBColor opened[kPaletteEntries]{};
};

} // namespace

TEST_F(ColorPaletteBuildTest, ItOpensOnTheHSVWheelWithTheListBesideIt)
{
    auto d = Open();
    ASSERT_TRUE(d->WasWindowCreationSuccessful());
    EXPECT_STREQ(d->GetPointerToWindowTitle(), "Worksheet Color Palette Editor");
    EXPECT_EQ(d->GetCurrentPaneNumber(), 1);
    // The builder's own list supplies items 1 to 20 and the first pane adds four, numbered 21 to
    // 24.
    EXPECT_EQ(CountDITL(d->GetfDialogPtr()), 24);
    ASSERT_NE(d->GetListView(), nullptr);
    ItemCount rows = 0;
    // Counts the top-level rows in any state, which must match the application's own list of named
    // palettes.
    GetDataBrowserItemCount(d->GetListView(), kDataBrowserNoItem, false, 0, &rows);
    EXPECT_EQ(static_cast<int32_t>(rows), NamedPalettes());
    // These three items belong to map-data mode and stay hidden until its flag is set.
    for (short item : {16, 17, 18}) EXPECT_FALSE(Shown(*d, item)) << item;
    EXPECT_FALSE(Active(*d, 9));
    EXPECT_FALSE(Active(*d, 10));
    EXPECT_FALSE(Active(*d, 11)) << "nothing selected in the list";
    // With no mapping set a field shows the marker's own index, so 0 and 255 mean that the markers
    // enclose the whole palette.
    EXPECT_EQ(d->FieldText(9), "0");
    EXPECT_EQ(d->FieldText(10), "255");
    EXPECT_EQ(UDialogUtils::GetItemValue(d->GetfDialogPtr(), 24), 1) << "the new-polyline tool";
    EXPECT_EQ(d->GetStripRect().top, 42);
}

// Every change reaches the caller's palette at once, adjusted; Cancel puts the opening
// colours back and OK leaves the adjusted ones.
TEST_F(ColorPaletteBuildTest, TheCallersPaletteFollowsLiveAndCancelRestoresIt)
{
    auto d = Open();
    d->HandleItemHit(3);   // reverse
    // After the reversal entry 0 holds old entry 255, whose green is 65535 - 65280 = 255. The
    // tolerance of 1 allows for rounding in the output adjustment.
    EXPECT_NEAR(palette[0].green, opened[255].green, 1) << "reversed at once";
    EXPECT_EQ(parent.changes, 1);
    d->SetMarkers(10, 40);
    ChoosePane(*d, 4);
    UDialogUtils::SetItemValue(d->GetfDialogPtr(), 21, 100);
    d->HandleItemHit(21);
    // Entry 25 lies between the markers at 10 and 40, so the first slider of pane 4 at 100 gives
    // it full red.
    EXPECT_EQ(palette[25].red, 65535);
    // Entry 9 is just outside the marked range and keeps its reversed colour, that of old entry
    // 246.
    EXPECT_NEAR(palette[9].green, opened[246].green, 1) << "outside the markers nothing changes";
    d->HandleItemHit(2);
    EXPECT_TRUE(SameAsOpened());
    // The builder's record of the opening colours must survive both the edits and the Cancel.
    EXPECT_EQ(d->GetOriginalPalette()[3].red, opened[3].red);

    auto ok = Open();
    UDialogUtils::SetItemValue(ok->GetfDialogPtr(), 4, 0);   // lightness 0: all black out
    ok->HandleItemHit(4);
    ok->HandleItemHit(1);
    EXPECT_EQ(palette[128].red, 0);
    EXPECT_EQ(palette[128].green, 0);
    // Lightness is applied on the way out: the caller's entry 128 is black while the working copy
    // still has red 32768.
    EXPECT_EQ(ok->GetPointerToTheChangedPalette()[128].red, opened[128].red) << "the working copy is unadjusted";
    // Stops the test here if too little was recorded, before back() reads the last call.
    ASSERT_GE(parent.calls.size(), 2u);
    EXPECT_EQ(parent.calls.back(), "MovableModalDialogWasHit(1)");
}

TEST_F(ColorPaletteBuildTest, MapDataModeHandsTheAdjustedColoursOverAndLeavesTheCallersPalette)
{
    auto d = Open();
    // The flag is set after opening, so the builder has to reveal the extra items in a window that
    // already exists.
    d->SetFlag(kColorPaletteMapDataFlag);
    for (short item : {16, 17, 18}) EXPECT_TRUE(Shown(*d, item)) << item;
    const struct {
        const char* text;
        int levels;
    } levels[] = {{"", 2}, {"x", 2}, {"1", 2}, {"17", 17}, {"300", 256}};
    // The count is held within 2 to 256: empty or non-numeric text and 1 all give 2, 17 stays, and
    // 300 becomes 256.
    for (const auto& l : levels) {
        d->SetFieldText(17, l.text);
        EXPECT_EQ(d->GetNumLevels2_256(), l.levels) << l.text;
    }
    UDialogUtils::SetItemValue(d->GetfDialogPtr(), 5, 0);   // no saturation: greys
    d->HandleItemHit(5);
    d->HandleItemHit(1);
    // Even after OK the caller's array is untouched in this mode; the result is read from the
    // builder instead.
    EXPECT_TRUE(SameAsOpened());
    // Entry 30 opened with red 7680, green 57855 and blue 20000. Equal components show that the
    // saturation setting is already in this array, unlike in the ordinary mode, where the working
    // copy stays unadjusted.
    const RGBColor c = d->GetPointerToTheChangedPalette()[30];
    EXPECT_EQ(c.red, c.green);
    EXPECT_EQ(c.green, c.blue);
}

TEST_F(ColorPaletteBuildTest, NamedPalettesAreCopiedStoredAndDeleted)
{
    auto d = Open();
    const int32_t before = NamedPalettes();
    ASSERT_GT(before, 0);
    // Storing: an empty name is "No Name Given", the same name twice two entries.
    ScriptModalDialog({{ModalDialogStep::kClick, 1, ""}});
    // Storing runs a modal dialog inside this call, so its answers have to be queued beforehand.
    d->HandleItemHit(12);
    ScriptModalDialog({{ModalDialogStep::kSetText, 4, "Warm"}, {ModalDialogStep::kClick, 1, ""}});
    d->HandleItemHit(12);
    ScriptModalDialog({{ModalDialogStep::kSetText, 4, "Warm"}, {ModalDialogStep::kClick, 1, ""}});
    d->HandleItemHit(12);
    // Button 2 cancels the name dialog, so the typed name is dropped and the total rises by three,
    // not four.
    ScriptModalDialog({{ModalDialogStep::kSetText, 4, "Gone"}, {ModalDialogStep::kClick, 2, ""}});
    d->HandleItemHit(12);
    ASSERT_EQ(NamedPalettes(), before + 3);
    SearchableBxNamedObjectList* list = nullptr;
    app->GetColorPaletteUnion(&list);
    int warm = 0, unnamed = 0;
    // Positions count from 0. The expected totals hold only if neither name was in the list before
    // this test.
    for (int32_t k = 0; k < list->Howmany(); ++k) {
        warm += std::strcmp(list->GetPointerToTextAbsolutePos(k), "Warm") == 0;
        unnamed += std::strcmp(list->GetPointerToTextAbsolutePos(k), "No Name Given") == 0;
    }
    EXPECT_EQ(warm, 2);
    EXPECT_EQ(unnamed, 1);
    ItemCount rows = 0;
    GetDataBrowserItemCount(d->GetListView(), kDataBrowserNoItem, false, 0, &rows);
    EXPECT_EQ(static_cast<int32_t>(rows), before + 3);

    // Selecting a row enables 11, which copies that palette in.
    const DataBrowserItemID first = 1;
    // Browser rows count from 1 and list positions from 0, so row 1 is the palette read from
    // position 0 below.
    SetDataBrowserSelectedItems(d->GetListView(), 1, &first, kDataBrowserItemsAssign);
    EXPECT_EQ(d->GetSelectedListItem(), 1);
    // Called directly so that the button state is brought up to date with the new selection before
    // it is checked.
    d->HandleBrowserSelectionState();
    EXPECT_TRUE(Active(*d, 11));
    // The pointer refers to data inside the list. Read it only before the deletion below, which
    // removes this selected row.
    auto* record = static_cast<ColorPaletteRecord*>(list->GetPointerToDataAbsolutePos(0));
    d->HandleItemHit(11);
    // The stored colours are compared after adjustment, because the caller's palette receives the
    // adjusted form.
    EXPECT_EQ(palette[77].red, AdjustPaletteColour(record->colours[77], 50, 101).red);
    ReviewPicture(*d, "palette-builder-list.png");

    // Deleting asks first: Cancel deletes nothing, OK the selected row.
    ScriptStandardAlert(2);
    EventRecord backspace = KeyEvent(8);
    // Backspace and the Clear command lead to the same question. Answer 2 must leave both the list
    // and the selection as they were.
    d->HandleKeyDown(backspace);
    EXPECT_EQ(NamedPalettes(), before + 3);
    EXPECT_EQ(d->GetSelectedListItem(), 1);
    ScriptStandardAlert(1);
    // Clear is meant for the list here, so the list gets the keyboard focus first.
    SetKeyboardFocus(d->GetWindowPtr(), d->GetListView(), kControlFocusNextPart);
    d->DoClearCommand();
    EXPECT_EQ(NamedPalettes(), before + 2);
    EXPECT_EQ(d->GetSelectedListItem(), -1) << "the preview shows no palette that may be gone";
    EXPECT_FALSE(Active(*d, 11));
    // The list edits outlive Cancel.
    d->HandleItemHit(2);
    // Three palettes were added and one deleted, which leaves two more than at the start.
    EXPECT_EQ(NamedPalettes(), before + 2);
}

// Backspace in the level count edits the count; it asks nothing.
TEST_F(ColorPaletteBuildTest, BackspaceInTheLevelCountEditsItsText)
{
    auto d = Open();
    // The level count field is hidden outside map-data mode, so the flag comes before the attempt
    // to focus it.
    d->SetFlag(kColorPaletteMapDataFlag);
    ShowWindow(d->GetWindowPtr());
    ControlRef field = UDialogUtils::GetItemControlHandle(d->GetfDialogPtr(), 17);
    ASSERT_NE(field, nullptr);
    SetKeyboardFocus(d->GetWindowPtr(), field, kControlFocusNextPart);
    const int32_t before = NamedPalettes();
    // Any question without a scripted answer now fails the test, which catches a Backspace
    // mistaken for a request to delete.
    SetUnscriptedModalHook([](const char* description) { ADD_FAILURE() << "asked: " << description; });
    EventRecord key = KeyEvent(8);
    d->HandleKeyDown(key);
    // The hook outlives the test unless it is cleared, and would then report failures for later
    // ones.
    SetUnscriptedModalHook(nullptr);
    EXPECT_EQ(NamedPalettes(), before);
}

TEST_F(ColorPaletteBuildTest, EachPaneStartsFreshAndItsRampFillsTheMarkedEntries)
{
    auto d = Open();
    // The ramp must run over entries 40 to 200, both ends included, and leave 39 alone.
    d->SetMarkers(40, 200);
    // The HSV wheel: a ramp from the rim at twelve o'clock to the centre.
    UsePolyline(*d, {{80, 320}, {210, 320}});
    d->InsertNewColorRampInColorPalette();
    // This pointer is fetched once and read again after later pane changes, so the working copy
    // has to stay in the same storage.
    const RGBColor* changed = d->GetPointerToTheChangedPalette();
    HSVColor hsv{};
    RGB2HSV(&changed[40], &hsv);
    // Points are given as vertical, then horizontal, so the line runs straight down 130 pixels to
    // the centre. Twelve o'clock is a quarter turn, and a quarter of 65536 is 16384, close to the
    // expected hue.
    EXPECT_NEAR(hsv.hue, 16380, 200);
    EXPECT_GT(hsv.saturation, 65000);
    RGB2HSV(&changed[200], &hsv);
    // At the centre saturation falls to nearly nothing, so hue is not checked there.
    EXPECT_LT(hsv.saturation, 600);
    EXPECT_EQ(changed[39].red, opened[39].red);
    ReviewPicture(*d, "palette-builder-hsv.png");

    // A pane change discards the polyline and puts the sliders back.
    UDialogUtils::SetItemValue(d->GetfDialogPtr(), 22, 80);
    ChoosePane(*d, 2);
    EXPECT_EQ(d->GetThePolygonForTracking(), nullptr);
    // Item 22 now belongs to the new pane. The 80 set in the old one must not carry over.
    EXPECT_EQ(UDialogUtils::GetItemValue(d->GetfDialogPtr(), 22), 50);
    // The pane change threw the last polyline away, so the next ramp needs one of its own.
    UsePolyline(*d, {{80, 320}, {210, 450}});
    d->InsertNewColorRampInColorPalette();
    ReviewPicture(*d, "palette-builder-hsl.png");

    ChoosePane(*d, 3);
    // The base 20 items plus 19 from this pane.
    EXPECT_EQ(CountDITL(d->GetfDialogPtr()), 39);
    // Item 31 is the pane list's item 11, the slider, because pane items are numbered from 21.
    EXPECT_EQ(UDialogUtils::GetItemValue(d->GetfDialogPtr(), 31), 50);
    // Along the red scale from level 0 to level 255: entry 40 black, 200 full red.
    UsePolyline(*d, {{97, 231}, {97, 486}});
    d->InsertNewColorRampInColorPaletteFromRect(2);
    EXPECT_EQ(changed[40].red, 0);
    // The scale is 255 pixels long, from 231 to 486, one level a pixel. A level is multiplied by
    // 256, so the top is 65280 and not 65535.
    EXPECT_EQ(changed[200].red, 255 * 256);
    EXPECT_EQ(changed[120].green, 0);
    ReviewPicture(*d, "palette-builder-scales.png");

    ChoosePane(*d, 5);
    for (short item : {21, 22, 23}) EXPECT_EQ(UDialogUtils::GetItemValue(d->GetfDialogPtr(), item), 50);
    UDialogUtils::SetItemValue(d->GetfDialogPtr(), 21, 100);   // full cyan ink
    d->HandleItemHit(21);
    EXPECT_EQ(changed[100].red, 0);
    // The other two inks stay at 50, and half of 65535 cut to a whole number is 32767, which is
    // taken away from white.
    EXPECT_EQ(changed[100].green, 65535 - 32767);
    ReviewPicture(*d, "palette-builder-cmy.png");
    ChoosePane(*d, 4);
    ReviewPicture(*d, "palette-builder-rgb.png");
}

TEST_F(ColorPaletteBuildTest, AWheelRotationReachesTheCallerOnceAfterThirtyTicks)
{
    // The fake clock starts before the builder opens, so its time readings and the test's steps
    // share one clock.
    UseFakeClock(1000);
    auto d = Open();
    d->RotateByTheWheel(1);
    AdvanceFakeTicks(20);
    d->RotateByTheWheel(1);
    // The working copy turns at once: two steps of one move entry 0 to entry 2. Only the hand-over
    // to the caller waits.
    EXPECT_EQ(d->GetPointerToTheChangedPalette()[2].red, opened[0].red);
    AdvanceFakeTicks(20);
    d->Idle();
    // By now 40 ticks have passed since the first step, so this also shows that the second step
    // restarted the wait.
    EXPECT_EQ(parent.changes, 0) << "20 ticks after the last step";
    AdvanceFakeTicks(11);
    // The wait is now 31 ticks, past the limit of 30, and this idle call makes the delivery.
    d->Idle();
    EXPECT_EQ(parent.changes, 1);
    EXPECT_EQ(palette[2].red, AdjustPaletteColour(opened[0], 50, 101).red);
    // A further idle call must not deliver the same rotation again.
    d->Idle();
    EXPECT_EQ(parent.changes, 1);
    // A step above 25 rotates nothing but is still handed over.
    d->RotateByTheWheel(26);
    AdvanceFakeTicks(31);
    d->Idle();
    EXPECT_EQ(parent.changes, 2);
    // Entry 2 still holds old entry 0, so the earlier two-step rotation is the only one in effect.
    EXPECT_EQ(d->GetPointerToTheChangedPalette()[2].red, opened[0].red);
    // The clock setting is shared, so real time is put back for the tests that follow.
    UseRealClock();
}

// A drag of the upper marker past the lower carries both; a press on their shared entry
// moves neither, one row above it the upper marker.
TEST_F(ColorPaletteBuildTest, MarkersMergeRatherThanCross)
{
    auto d = Open();
    d->SetMarkers(20, 100);
    // Entry 0 is drawn one row below the strip's top edge, so entry n lies at top + 1 + n.
    const int top = d->GetStripRect().top + 1;
    // Only the top and left of the rectangle are filled in; it serves as a position, not an area.
    auto at = [&](int entry) { return Rect{static_cast<int16_t>(top + entry), d->GetStripRect().right, 0, 0}; };
    // The positions the tracker hands over, press first.
    auto drag = [&](std::initializer_list<int> entries) {
        // Starting a drag makes the next position count as the press, which decides the marker
        // that later positions move.
        d->StartAMarkerDrag();
        for (int entry : entries) {
            Rect r = at(entry);
            d->DrawMovableObject(&r, 3);
        }
    };
    // The press at 20 takes the upper marker. It reaches the lower one at 100, and from there to
    // 130 pushes it along.
    drag({20, 60, 100, 130});
    EXPECT_EQ(d->GetUpperIndex(), 130);
    EXPECT_EQ(d->GetLowerIndex(), 130);
    EXPECT_EQ(d->FieldText(9), "130");
    drag({130, 150});
    EXPECT_EQ(d->GetUpperIndex(), 130) << "a press on the shared entry moves neither";
    EXPECT_EQ(d->GetLowerIndex(), 130);
    // The press is one row above the shared entry, which is enough to pick the upper marker and
    // separate the two again.
    drag({129, 110});
    EXPECT_EQ(d->GetUpperIndex(), 110);
    EXPECT_EQ(d->GetLowerIndex(), 130);
    // One row below the shared entry picks the lower marker, so merged markers can be parted
    // either way.
    drag({131, 250});
    EXPECT_EQ(d->GetLowerIndex(), 250);
    EXPECT_EQ(d->FieldText(10), "250");
}

TEST_F(ColorPaletteBuildTest, AValueAtAMarkerRederivesTheMappingAndResetRestoresIt)
{
    auto d = Open();
    d->SetMarkers(100, 255);
    // Giving entry 100 the value 1000 shifts the mapping by 900 and keeps its slope of 1: entry 0
    // maps to 900 and the marker at 255 shows 1155.
    d->TryToModifyDFPpaletteScaling(100, 1000);
    EXPECT_EQ(d->FieldText(9), "1000");
    EXPECT_EQ(d->FieldText(10), "1155");
    EXPECT_EQ(d->GetPaletteToDFPMappings()[0], 900);
    d->HandleItemHit(14);   // reset
    EXPECT_EQ(d->GetPaletteToDFPMappings()[0], 0);
    // Reset puts the values back but leaves the marker at entry 100, so the field shows its index
    // again.
    EXPECT_EQ(d->FieldText(9), "100");
}

// Each item list holds the items the builder addresses, of the kind it treats them as
// (the pane lists counted from 1, appended as 21 on).
TEST_F(ColorPaletteBuildTest, TheItemListsHoldTheItemsTheBuilderUses)
{
    const struct {
        int id;
        std::vector<std::pair<int, const char*>> items;
    } cases[] = {
        {9000, {{1, "button"}, {2, "button"}, {3, "button"}, {4, "slider"}, {5, "slider"}, {8, "user"},
                {9, "edit"}, {10, "edit"}, {11, "button"}, {12, "button"}, {13, "user"}, {14, "button"},
                {15, "button"}, {17, "edit"}, {19, "popup"}}},
        {9001, {{1, "user"}, {2, "slider"}, {3, "bevel"}, {4, "bevel"}}},
        {9002, {{1, "user"}, {2, "slider"}, {3, "bevel"}, {4, "bevel"}}},
        {9003, {{1, "user"}, {2, "user"}, {3, "bevel"}, {4, "bevel"}, {5, "user"}, {6, "user"}, {7, "user"},
                {8, "user"}, {9, "user"}, {10, "user"}, {11, "slider"}}},
        {9004, {{1, "slider"}, {2, "slider"}, {3, "slider"}, {4, "user"}, {8, "user"}, {9, "user"}, {10, "user"}}},
        {9005, {{1, "slider"}, {2, "slider"}, {3, "slider"}, {4, "user"}, {8, "user"}, {9, "user"}, {10, "user"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const ResourceDialog* dialog = GetResourceDialog(c.id);
        ASSERT_NE(dialog, nullptr);
        for (const auto& [number, kind] : c.items) {
            // Checked before indexing, so a list that is too short fails the test instead of
            // reading past its end.
            ASSERT_LE(static_cast<size_t>(number), dialog->items.size());
            // Item numbers count from 1 and the vector from 0.
            EXPECT_EQ(dialog->items[static_cast<size_t>(number - 1)].kind, kind) << number;
        }
    }
    // Not checked for null again, because the loop above ends the test if this list is absent.
    const ResourceDialog* scales = GetResourceDialog(9003);
    for (int n : {1, 2, 5, 6, 7, 8, 9, 10}) {
        const Rect& r = scales->items[static_cast<size_t>(n - 1)].rect;
        // A width of 258 leaves two pixels besides the 256 columns, one column for each level.
        EXPECT_EQ(r.right - r.left, 258) << "256 columns fill a scale, item " << n;
    }
}

// The builder in front asks the clipboard for PICT pictures; the viewer it edits for, back
// in front, for PDF again.
TEST_F(ColorPaletteBuildTest, TheViewerBackInFrontKeepsItsPDFPictures)
{
    // Declared before the viewer that uses it, so it is still there when the viewer is destroyed.
    HeadlessWorksheet sheet("Palette Sheet", SquaresColumns(4));
    int status = 0;
    std::unique_ptr<ViewerInteraction> viewer(MakeHeadlessViewerLayers({&sheet}, &status));
    ASSERT_NE(viewer, nullptr);
    InternalClipboard* clipboard = app->GetInternalClipboard();
    ASSERT_NE(clipboard, nullptr);
    char title[] = "Graphic Viewer Color Palette Editor (Fill)";
    // The viewer itself is the parent here, in place of the counting one, because its own
    // activation is under test.
    auto d = std::make_unique<TestColorPaletteBuild>(viewer.get(), title, palette);
    EventRecord event{};
    event.what = activateEvt;
    d->Activate(event);
    EXPECT_EQ(clipboard->GetPICTvsPDFStatus(), kPICTPDFStatusPICT);
    // The builder is still open at this point, so the switch back comes from the viewer's
    // activation and not from closing the builder.
    viewer->Activate(event);
    EXPECT_EQ(clipboard->GetPICTvsPDFStatus(), kPICTPDFStatusPDF);
    // The builder goes first, while the viewer it was given as its parent still exists.
    d.reset();
    viewer.reset();
}

// A mouse resting over a tagged item shows its help text after half a second: the strip is
// tag 60 and the list of named palettes tag 72.
TEST_F(ColorPaletteBuildTest, ItsItemsShowTheirHelpTagsWhenTheMouseRests)
{
    UseFakeClock(1000);
    auto d = Open();
    ASSERT_TRUE(d->WasWindowCreationSuccessful());
    ShowWindow(d->GetWindowPtr());
    SelectWindow(d->GetWindowPtr());
    struct Case {
        short item;
        int tag;
        const char* text;
    } cases[] = {{8, 60, "Active color profile and rotator"}, {19, 72, "The global color profiles depot"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Rect r{};
        UDialogUtils::GetItemRect(d->GetfDialogPtr(), c.item, &r);
        Rect content{};
        GetWindowBounds(d->GetWindowPtr(), kWindowContentRgn, &content);
        // The item's rectangle is relative to the window, so the content area's global corner is
        // added to its midpoint.
        const Point global{static_cast<int16_t>(content.top + (r.top + r.bottom) / 2),
                           static_cast<int16_t>(content.left + (r.left + r.right) / 2)};
        // Both the pointer position and the event are set to the same place, so they agree
        // whichever one is consulted.
        MoveMouseTo(global);
        EventRecord moved{};
        moved.what = osEvt;
        moved.where = global;
        d->MouseMoved(moved);
        // Resting over the item only starts the wait; the tag itself appears in a later idle call.
        EXPECT_TRUE(d->IsHelpTagPending());
        // Half a second is 30 ticks at about 60 a second, and one more takes the clock past the
        // limit.
        AdvanceFakeTicks(31);
        d->Idle();
        EXPECT_EQ(d->GetShownHelpTag(), c.tag);
        std::string text;
        ASSERT_EQ(GetDisplayedHelpTag(nullptr, &text), 1);
        EXPECT_EQ(text, c.text);
        // Takes the tag down before the next item, which must again find exactly one tag
        // displayed.
        d->HidetheHelpTagOnDeActivateOrDestruction();
    }
    UseRealClock();
}
