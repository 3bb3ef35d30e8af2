// Selecting, locking, bounding and snapping chart frames and legends, and the messages of
// the live-chart, object-manager and transparency palettes.
#include "viewer/core/tests/PageFixture.h"
#include "viewer/core/tests/HeadlessViewerTest.h"

#include "foundation/collections/NamedObjectList.h"

#include <cstring>

namespace {

// The active chart lives in viewer->chart and the others in the records of the live-chart list.
// Tests that look at the active chart have to pick the right copy, or bring its record up to date
// first.
class ChartSelectionTest : public PageFixture {
protected:
    // Three charts: c0 (loaded page chart), c1, c2 active.
    void ThreeCharts()
    {
        // longRect runs top, bottom, left, right, unlike Rect with its top, left, bottom, right.
        // The three frames lie along a diagonal without overlapping, so an area or a bound can
        // tell them apart.
        viewer->chart.frame = longRect{10, 60, 10, 60};
        AddChart(24, longRect{100, 200, 100, 200});
        AddChart(24, longRect{300, 400, 300, 400});
    }
    // Returns the copy that counts for chart k: viewer->chart for the active one, the list record
    // for the others. It is a reference, so tests can also write through it.
    TheViewersSwapSpace& Record(long k)
    {
        return k == viewer->pages.activeChart ? viewer->chart : *viewer->GetPointerToLiveCharsDataBlocktNo(k);
    }
};

TEST_F(ChartSelectionTest, ARectangleSelectsWhatLiesInsideItEvenOfAHiddenChart)
{
    ThreeCharts();
    // c2 is written out to its record first, because the checks below read the list records of all
    // three charts.
    viewer->ShuffleOutCurrentChartToChartList(2);
    viewer->GetPointerToLiveCharsDataBlocktNo(1)->chartShown = 0;
    viewer->GetPointerToLiveCharsDataBlocktNo(1)->legendRect[0] = longRect{150, 160, 150, 160};
    Rect area{0, 0, 200, 200};   // top, left, bottom, right; edges count as inside
    viewer->SelectAllLiveChartsAndLegendsFromRect(&area);
    EXPECT_EQ(viewer->GetPointerToLiveCharsDataBlocktNo(0)->frameSelected, 1);
    // The frame of c1 ends at 200, exactly on the edge of the area, and is hidden as well; neither
    // keeps it from being selected. c2 begins at 300 and stays out.
    EXPECT_EQ(viewer->GetPointerToLiveCharsDataBlocktNo(1)->frameSelected, 1);
    EXPECT_EQ(viewer->GetPointerToLiveCharsDataBlocktNo(1)->legendSelected[0], 1);
    EXPECT_EQ(viewer->GetPointerToLiveCharsDataBlocktNo(2)->frameSelected, 0);
    // Locking and unlocking act on the current selection, so both calls come before the selection
    // is cleared. c2 was never selected and therefore stays unlocked.
    viewer->LockAllSelectedChartsAndLegends();
    EXPECT_EQ(viewer->GetPointerToLiveCharsDataBlocktNo(1)->legendLocked[0], 1);
    EXPECT_EQ(viewer->GetPointerToLiveCharsDataBlocktNo(2)->frameLocked, 0);
    viewer->UnLockAllSelectedChartsAndLegends();
    EXPECT_EQ(viewer->GetPointerToLiveCharsDataBlocktNo(0)->frameLocked, 0);
    viewer->UnselectAllLiveChartsAndLegends();
    EXPECT_EQ(viewer->GetPointerToLiveCharsDataBlocktNo(1)->legendSelected[0], 0);
    longRect inner{1, 2, 1, 2}, outer{0, 5, 0, 5};
    // The first argument is the rectangle that should lie inside the second; swapping them turns
    // the answer round.
    EXPECT_EQ(BXGraphicsViewerWindow::IslongRectFrameEnclosedBylongRect(&inner, &outer), 1);
    EXPECT_EQ(BXGraphicsViewerWindow::IslongRectFrameEnclosedBylongRect(&outer, &inner), 0);
}

TEST_F(ChartSelectionTest, TheBoundingBoxWidensFromTheSelectedUnlockedObjects)
{
    ThreeCharts();
    viewer->ShuffleOutCurrentChartToChartList(2);
    // Object 0 is the anchor of the page chart. Giving it another state makes its own frame count
    // in the bounds.
    auto* object = static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(0));
    object->SetState(2);   // a rectangle, no longer an anchor
    object->SetSelected(1);
    longRect box{20, 30, 40, 50};
    object->SetFrame(&box);
    viewer->GetPointerToLiveCharsDataBlocktNo(1)->frameSelected = 1;
    viewer->GetPointerToLiveCharsDataBlocktNo(2)->frameSelected = 1;
    // The lock takes c2 out of the bounds; with it, bottom would be 400 instead of 200.
    viewer->GetPointerToLiveCharsDataBlocktNo(2)->frameLocked = 1;
    // The horizontal scroll offset is added to left and right only: the object's left 40 becomes
    // 45 and the right edge 200 of c1 becomes 205, while top 20 and bottom 200 stay as they are.
    viewer->editing.scrollOffset[0] = 5;
    Rect bounds{};
    viewer->FillInBoundingRectForAllSelectedAndUnlockedObjects(&bounds);
    EXPECT_EQ(bounds.top, 20);
    EXPECT_EQ(bounds.left, 45);
    EXPECT_EQ(bounds.bottom, 200);
    EXPECT_EQ(bounds.right, 205);
    // Without a selected object only charts widen it: top and left stay -1.
    object->SetSelected(0);
    // bounds still holds 20 and 45 from the first call. The function starts afresh and does not
    // widen what it is given, so those values must not survive.
    viewer->FillInBoundingRectForAllSelectedAndUnlockedObjects(&bounds);
    EXPECT_EQ(bounds.top, -1);
    EXPECT_EQ(bounds.left, -1);
    EXPECT_EQ(bounds.right, 205);
}

TEST_F(ChartSelectionTest, LiveChartMessagesEditTheChartInItsRecordAndWhenActiveInTheViewer)
{
    ThreeCharts();
    // The messages read their values at fixed byte offsets in this buffer. Doubles go in by memcpy
    // because offsets such as 4 and 12 are not aligned for a double.
    uint8_t payload[88] = {};
    auto putDouble = [&](size_t at, double v) { std::memcpy(payload + at, &v, sizeof v); };
    payload[36] = 0;
    EXPECT_EQ(viewer->MessageFromLiveChartPaletteToViewer(static_cast<LiveChartToViewerMessage>(7), 0, payload), 1);
    // Chart 0 is not active, so only its record changes; the viewer's loaded chart keeps its axes.
    EXPECT_EQ(viewer->GetPointerToLiveCharsDataBlocktNo(0)->axes2DDrawn, 0);
    EXPECT_EQ(viewer->chart.axes2DDrawn, 1);
    payload[0] = 0;
    viewer->MessageFromLiveChartPaletteToViewer(static_cast<LiveChartToViewerMessage>(9), 2, payload);
    // Chart 2 is active and exists twice. Both copies must get the change, or the next exchange
    // between list and viewer would bring the old value back.
    EXPECT_EQ(viewer->chart.chartShown, 0);
    EXPECT_EQ(viewer->GetPointerToLiveCharsDataBlocktNo(2)->chartShown, 0);
    // 12: the frame moves to the payload's top, keeping its height; a frame 10 pixels high stays.
    long h = 0, top = 0;
    putDouble(4, 2.0);
    // The expected top comes from the viewer's own conversion, which keeps the test free of
    // assumptions about scale and origin. h only takes the horizontal result that is not needed.
    viewer->GetScreenCoordinatesFromRealWorldCoordinates(0, 2.0, &h, &top, 0);
    viewer->MessageFromLiveChartPaletteToViewer(static_cast<LiveChartToViewerMessage>(12), 1, payload);
    EXPECT_EQ(Record(1).frame.top, top);
    EXPECT_EQ(Record(1).frame.bottom, top + 100);
    Record(0).frame = longRect{10, 20, 10, 60};
    viewer->MessageFromLiveChartPaletteToViewer(static_cast<LiveChartToViewerMessage>(12), 0, payload);
    EXPECT_EQ(Record(0).frame.top, 10);
    // One pixel more than the frame before: 21 - 10 = 11 is high enough to be moved, which pins
    // the limit between 10 and 11.
    Record(0).frame = longRect{10, 21, 10, 60};
    viewer->MessageFromLiveChartPaletteToViewer(static_cast<LiveChartToViewerMessage>(12), 0, payload);
    EXPECT_EQ(Record(0).frame.top, top);
    // 14: a height of 0 changes nothing; 1.5 units puts the bottom there below the top.
    const longRect before = Record(2).frame;
    putDouble(12, 0.0);
    viewer->MessageFromLiveChartPaletteToViewer(static_cast<LiveChartToViewerMessage>(14), 2, payload);
    EXPECT_EQ(Record(2).frame.bottom, before.bottom);
    putDouble(12, 1.5);
    viewer->MessageFromLiveChartPaletteToViewer(static_cast<LiveChartToViewerMessage>(14), 2, payload);
    double x = 0, y = 0;
    // The expected bottom is found by turning the old top into real-world units, adding 1.5 and
    // converting back. before has to be a copy, since the message changes the record it was taken
    // from.
    viewer->GetRealWordCoordinatesForCoordinates(before.left, before.top, &x, &y, 0);
    long bottom = 0;
    viewer->GetScreenCoordinatesFromRealWorldCoordinates(x, y + 1.5, &h, &bottom, 0);
    EXPECT_EQ(viewer->chart.frame.bottom, bottom);
    EXPECT_EQ(viewer->GetPointerToLiveCharsDataBlocktNo(2)->frame.bottom, bottom);
    // 20 renames, at most 63 bytes; 30 is no message.
    const std::string longName(100, 'n');
    viewer->MessageFromLiveChartPaletteToViewer(static_cast<LiveChartToViewerMessage>(20), 1,
                                                const_cast<char*>(longName.c_str()));
    // The 100-byte name is cut and still ends in a null byte, otherwise strlen would run on past
    // 63.
    EXPECT_EQ(std::strlen(Record(1).name), 63u);
    const TheViewersSwapSpace copy = viewer->chart;
    // An unknown number also returns 1, so the result does not show that anything was done. Only
    // comparing the whole chart block shows that it was left alone.
    EXPECT_EQ(viewer->MessageFromLiveChartPaletteToViewer(static_cast<LiveChartToViewerMessage>(30), 2, payload), 1);
    EXPECT_EQ(std::memcmp(&copy, &viewer->chart, sizeof copy), 0);
    // 22 joins, 25 asks, 23 dissolves.
    long pair[2] = {0, 1};
    viewer->MessageFromLiveChartPaletteToViewer(static_cast<LiveChartToViewerMessage>(22), 2, pair);
    // For message 25 the return value is the answer itself: 1 while charts 0 and 1 are joined, 0
    // after 23 has parted them.
    EXPECT_EQ(viewer->MessageFromLiveChartPaletteToViewer(static_cast<LiveChartToViewerMessage>(25), 2, pair), 1);
    viewer->MessageFromLiveChartPaletteToViewer(static_cast<LiveChartToViewerMessage>(23), 2, pair);
    EXPECT_EQ(viewer->MessageFromLiveChartPaletteToViewer(static_cast<LiveChartToViewerMessage>(25), 2, pair), 0);
    // 19 deletes.
    viewer->MessageFromLiveChartPaletteToViewer(static_cast<LiveChartToViewerMessage>(19), 0, nullptr);
    EXPECT_EQ(viewer->HowmanyViewerLiveChartsInSwapSpace(), 2);
}

TEST_F(ChartSelectionTest, TransparencyEntriesSetOpacitiesAndMinusOneLeavesOne)
{
    ThreeCharts();   // c2 active
    // Has the layout that the viewer reads from each list entry's data: the chart's position at
    // byte 12 and the four values from byte 16 on.
    struct Entry {
        int32_t kind;
        int32_t pad[2];
        int32_t index;
        double fill, line, axis, marker;
    };
    // If padding or a new field moved these members, the viewer would read the wrong bytes, so the
    // layout is fixed at compile time.
    static_assert(offsetof(Entry, index) == 12 && offsetof(Entry, fill) == 16);
    // The entries hold transparencies and the charts hold opacities, so the viewer stores 1 -
    // value: 0.25 gives 0.75 and 0.1 gives 0.9. A -1 skips that one value only.
    Entry entries[2] = {{-1, {}, 1, 0.25, 0.5, -1, -1}, {-1, {}, 2, -1, 0.1, 0.2, -1}};
    SearchableBxNamedObjectList list;
    int ok = 0;
    // The list is given the address of the entry, so entries has to stay alive until the message
    // has been handled.
    list.Insert("c1", &entries[0], &ok);
    list.Insert("c2", &entries[1], &ok);
    // The viewer borrows the address of a local list. It is set back to null at the end of the
    // test, so that the viewer is not left with a pointer to a destroyed list.
    viewer->editing.objectManagerList = &list;
    const float markerBefore = viewer->mirrors.opacities[3];
    viewer->MessageFromOtherGraphObjectOrTransparencyPalletteToOwnerWindow(static_cast<PalletteToOwnerWindowMessage>(2),
                                                                           2, nullptr);
    float f = 0, l = 0, a = 0, m = 0, d = 0;
    viewer->GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(1)->GetOpaqnessValues(&f, &l, &a, &m, &d);
    EXPECT_FLOAT_EQ(f, 0.75f);
    EXPECT_FLOAT_EQ(l, 0.5f);
    EXPECT_FLOAT_EQ(a, 1.0f);   // unchanged
    EXPECT_FLOAT_EQ(m, 0.8f);
    // The active chart: the viewer's own opacities too.
    EXPECT_FLOAT_EQ(viewer->mirrors.opacities[1], 0.9f);
    // In opacities, index 1 is the line, 2 the axis and 3 the marker: 1 - 0.2 = 0.8 for the axis,
    // while the -1 leaves the marker at its earlier value.
    EXPECT_FLOAT_EQ(viewer->mirrors.opacities[2], 0.8f);
    EXPECT_FLOAT_EQ(viewer->mirrors.opacities[3], markerBefore);
    viewer->editing.objectManagerList = nullptr;
}

TEST_F(ChartSelectionTest, TheObjectManagerReorderRefusesRepeatsAndPositionsOutsideTheList)
{
    ThreeCharts();   // three anchors
    SearchableBxNamedObjectList list;
    int ok = 0;
    for (const char* name : {"a", "b", "c"}) list.Insert(name, nullptr, &ok);
    viewer->editing.objectManagerList = &list;
    // The object pointers are kept so that the order can be checked by identity.
    void* before[3];
    for (int k = 0; k < 3; ++k) before[k] = viewer->pages.objects->GetItem(k);
    // {0, 0, 1} would list object 0 twice and lose object 2; {0, 1, 5} points past the last
    // position, 2. Either way the whole request is dropped and no object moves.
    for (std::array<int32_t, 3> bad : {std::array<int32_t, 3>{0, 0, 1}, std::array<int32_t, 3>{0, 1, 5}}) {
        viewer->MessageFromOtherGraphObjectOrTransparencyPalletteToOwnerWindow(
            static_cast<PalletteToOwnerWindowMessage>(1), 3, bad.data());
        for (int k = 0; k < 3; ++k) EXPECT_EQ(viewer->pages.objects->GetItem(k), before[k]);
    }
    // order[k] is the old position of the object that goes to position k, so {2, 0, 1} puts the
    // last one first and moves the other two back by one.
    int32_t order[3] = {2, 0, 1};
    viewer->MessageFromOtherGraphObjectOrTransparencyPalletteToOwnerWindow(static_cast<PalletteToOwnerWindowMessage>(1),
                                                                           3, order);
    EXPECT_EQ(viewer->pages.objects->GetItem(0), before[2]);
    EXPECT_EQ(viewer->pages.objects->GetItem(1), before[0]);
    // The palette's list is rearranged together with the page's objects, so position k still means
    // the same object in both.
    EXPECT_STREQ(list.GetPointerToTextAbsolutePos(0), "c");
    // The call also rewrites the caller's array to the new positions. The buffer must be writable,
    // and a caller that still needs the requested order has to keep a copy.
    EXPECT_EQ(order[0], 0);
    EXPECT_EQ(order[2], 2);
    viewer->editing.objectManagerList = nullptr;
}

// Snapping on a real window's page: the grid lines lie an inch (72 pixels) apart from the
// drawing area's corner.
class ChartSnappingTest : public HeadlessViewerTest {
protected:
    void SetUp() override
    {
        // A fatal assertion inside the base SetUp returns only from that function, so execution
        // would go on here. That is why viewer is tested before use.
        HeadlessViewerTest::SetUp();
        // The page at 100 %, so that an inch is 72 pixels on the screen.
        if (viewer && viewer->controls.magnification)
            SetBevelButtonMenuValue(viewer->controls.magnification,
                                    static_cast<MenuItemIndex>(viewer->GetPopupScalingClosestToThis(1.0)));
    }
    // Grid lines are counted from the top left corner of this rectangle, so the expected positions
    // are written as offsets from it.
    longRect Well()
    {
        longRect well{};
        viewer->GetImageWellRect(well);
        return well;
    }
};

TEST_F(ChartSnappingTest, FramesAndLegendsSnapByTheRuleOfTheirType)
{
    const longRect w = Well();
    // The expected positions reach 216 pixels from the corner, so the checks make sense only on a
    // page larger than that.
    ASSERT_GT(w.right - w.left, 300) << "a page wide enough for several grid lines";
    ASSERT_GT(w.bottom - w.top, 300);
    long gh = 0, gv = 0;
    // 70 is 2 pixels from the line at 72. 150 lies between 144 and 216 and is nearer to 144.
    viewer->FindNearestGridPosition(w.left + 70, w.top + 150, &gh, &gv);
    EXPECT_EQ(gh, w.left + 72);
    EXPECT_EQ(gv, w.top + 144);
    // Near the far edge: the last line before it when that is nearer, else the line at
    // or past the edge.
    long last = w.left + 72;
    while (last + 72 < w.right) last += 72;
    // With more than 10 pixels left, a point 5 past the last line is nearer to that line than to
    // the edge. With 11 left, the distances are 5 and 6.
    if (w.right - last > 10) {
        viewer->FindNearestGridPosition(last + 5, w.top + 150, &gh, &gv);
        EXPECT_EQ(gh, last);
    }
    // A point far outside the page gets the first line at or past the edge and not the line
    // nearest to the point itself.
    viewer->FindNearestGridPosition(w.right + 500, w.top + 150, &gh, &gv);
    EXPECT_EQ(gh, last + 72);

    TheViewersSwapSpace& c = viewer->chart;
    // The nearest lines to these edges are 72 for top and left, 144 for the bottom and 216 for the
    // right, so each rule gives a different result.
    const longRect frame{static_cast<int32_t>(w.top + 70), static_cast<int32_t>(w.top + 150),
                         static_cast<int32_t>(w.left + 75), static_cast<int32_t>(w.left + 200)};
    struct Case {
        int type;
        longRect frame, legend;   // expected after snapping
    };
    const int32_t L = w.left, T = w.top;
    // Type 1 moves the top left corner to a grid point and keeps the size; type 2 does so with the
    // bottom right corner: 200 goes to 216, so left goes from 75 to 91. Type 4 pulls only top and
    // left and type 5 only bottom and right, which changes the size. Type 7 pulls all four edges
    // and type 3 none. Under type 5 the legend's right edge would go to 72, left of its left edge
    // at 75, and the legend stays where it is.
    const Case cases[] = {
        {1, {T + 72, T + 152, L + 72, L + 197}, {T + 72, T + 82, L + 72, L + 82}},
        {2, {T + 64, T + 144, L + 91, L + 216}, {T + 62, T + 72, L + 62, L + 72}},
        {4, {T + 72, T + 150, L + 72, L + 200}, {T + 72, T + 80, L + 72, L + 85}},
        {5, {T + 70, T + 144, L + 75, L + 216}, {T + 70, T + 80, L + 75, L + 85}},
        // the legend's corners meet one grid point: it stays
        {7, {T + 72, T + 144, L + 72, L + 216}, {T + 70, T + 80, L + 75, L + 85}},
        {3, {T + 70, T + 150, L + 75, L + 200}, {T + 70, T + 80, L + 75, L + 85}},
    };
    for (const Case& k : cases) {
        // Each call moves both rectangles, so every case starts again from the same frame, legend
        // and flags.
        c.frame = frame;
        c.legendRect[0] = longRect{T + 70, T + 80, L + 75, L + 85};
        c.frameSelected = c.legendSelected[0] = 1;
        c.frameLocked = c.legendLocked[0] = 0;
        c.chartShown = 1;
        viewer->SnapSelectedLiveChartOrLegendToGrid(k.type);
        EXPECT_EQ(c.frame.left, k.frame.left) << k.type;
        EXPECT_EQ(c.frame.top, k.frame.top) << k.type;
        EXPECT_EQ(c.frame.right, k.frame.right) << k.type;
        EXPECT_EQ(c.frame.bottom, k.frame.bottom) << k.type;
        EXPECT_EQ(c.legendRect[0].left, k.legend.left) << k.type;
        EXPECT_EQ(c.legendRect[0].top, k.legend.top) << k.type;
    }
    // A frame 2 pixels wide is never snapped; a locked one neither.
    c.frame = longRect{T + 70, T + 150, L + 75, L + 77};
    viewer->SnapSelectedLiveChartOrLegendToGrid(1);
    EXPECT_EQ(c.frame.left, L + 75);
    // The wide frame comes back first, so that the lock alone can be the reason why nothing moves.
    c.frame = frame;
    c.frameLocked = 1;
    viewer->SnapSelectedLiveChartOrLegendToGrid(1);
    EXPECT_EQ(c.frame.left, L + 75);
}

// Lines closer than 2 pixels: nothing is written.
class SmallScaleViewer : public BXGraphicsViewerWindow {
public:
    using BXGraphicsViewerWindow::BXGraphicsViewerWindow;
    double GetImageWellScaling() override { return 0.02; }
};

TEST_F(ChartSnappingTest, NothingSnapsWhenGridLinesLieUnderTwoPixelsApart)
{
    int status = 0;
    auto* small = new SmallScaleViewer(const_cast<char*>("Small"), nullptr, nullptr, &status);
    // The function reports nothing when it gives up; only outputs that keep their old value show
    // it. Callers therefore have to set them beforehand.
    long gh = -7, gv = -7;
    small->FindNearestGridPosition(100, 100, &gh, &gv);
    EXPECT_EQ(gh, -7);
    EXPECT_EQ(gv, -7);
    delete small;
}

} // namespace

namespace {

TEST_F(ChartSelectionTest, TheObjectManagersOnByteShowsOrHidesTheListedObject)
{
    // Objects: the page chart's anchor, a text, a grouped member (not listed), a text.
    auto* text = new BXOtherPlotObjects(viewer);
    auto* member = new BXOtherPlotObjects(viewer);
    // A group member takes no position in the object manager's list, so positions there and in
    // pages.objects differ from here on.
    member->SetMemberOfAGroup(1);
    auto* last = new BXOtherPlotObjects(viewer);
    viewer->pages.objects->Push(text);
    viewer->pages.objects->Push(member);
    viewer->pages.objects->Push(last);
    // The first byte of an entry's data is its on state.
    uint8_t off[4] = {0}, on[4] = {1};
    SearchableBxNamedObjectList list;
    int ok = 0;
    list.Insert("charts", off, &ok);
    list.Insert("text", off, &ok);
    list.Insert("last", on, &ok);
    viewer->editing.objectManagerList = &list;
    // The second argument depends on the message: here it is a position in the palette's list, for
    // the reorder message it is the number of entries.
    auto visibility = [&](long position) {
        viewer->MessageFromOtherGraphObjectOrTransparencyPalletteToOwnerWindow(
            static_cast<PalletteToOwnerWindowMessage>(0), position, nullptr);
    };
    visibility(1);
    EXPECT_EQ(text->IsVisible(), 0);
    EXPECT_EQ(member->IsVisible(), 1);
    // Hidden beforehand, so that the on byte of its entry has something to change.
    last->SetInvisible(1);
    visibility(2);   // the third listed object is `last`, past the group member
    EXPECT_EQ(last->IsVisible(), 1);
    // Position 0 is the chart anchor. Its off byte clears the page-wide showCharts flag.
    visibility(0);
    EXPECT_EQ(viewer->editing.showCharts, 0);
    // Only three objects are listed. The call has to return without touching anything beyond them.
    visibility(7);   // no such listed object
    viewer->editing.objectManagerList = nullptr;
}

} // namespace
