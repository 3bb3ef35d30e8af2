// Following the pointer: cursors and hover regions over axes, the placard's page position
// in each unit, the coordinate tag's text with its distance part, which coordinates a chart
// hides, and the arming of header help tags.

#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/collections/TypedLists.h"
#include "graphics/port/PagePort.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/core/Time.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"

#include <cstring>
#include <string>

namespace {

// Moves a simulated pointer over a drawn chart and reads what the viewer's tracking state makes of
// it: the hover region, the cursor, the placard and tag texts and the arming of help tags. The
// setup fixes the window's size and runs one screen pass, since the tests read the areas of the
// window from the viewer. Keys, ticks and the pointer are all set by hand, so the results do not
// depend on real input or time. Some tests also call the text and conversion methods directly,
// with no pointer move.
class PointerTrackingTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        HeadlessViewerLayersTest::SetUp();
        SizeTheWindowAtFullScale(viewer, 700, 600);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        viewer->GetImageWellRect(well);
    }
    void TearDown() override
    {
        // The modifier state is not part of the viewer, so a held option key would carry over into
        // the next test.
        SetCurrentKeyModifiersState(0);
        HeadlessViewerLayersTest::TearDown();
    }
    void UseTool(int tool) { SetSelectedTool(viewer, tool); }
    // The pointer moved to a point of the window.
    void MoveTo(int h, int v) { MoveThePointerOverTheViewer(viewer, h, v); }
    longRect well{};
};

TEST_F(PointerTrackingTest, AnAxisRectangleTakesTheAxisCursorAndItsRegionWhateverTheTool)
{
    viewer->chart.chartType = bxHorizontalLineID;  // an X-Y scatter has axis regions
    const longRect area = viewer->well.livePrintableArea;
    // Rect takes top, left, bottom, right: a strip 20 pixels wide and 200 high, which the point
    // used below, 5 across and 50 down, falls inside.
    const Rect axis{static_cast<int16_t>(area.top + 100), static_cast<int16_t>(area.left + 20),
                    static_cast<int16_t>(area.top + 300), static_cast<int16_t>(area.left + 40)};
    const struct {
        int slot, region;
    } axes[] = {{0, 3}, {1, 4}, {2, 2}, {3, 1}};
    for (const auto& a : axes)
        for (int tool : {0, 4}) {
            SCOPED_TRACE(a.slot * 10 + tool);
            // The other slots shrink to one pixel in the window's corner, so just the slot under
            // test can be hit.
            for (Rect& r : viewer->window.axisHotRects) r = Rect{0, 0, 1, 1};
            viewer->window.axisHotRects[a.slot] = axis;
            UseTool(tool);
            // The tool's cursor is put up first, so the axis cursor found below must come from the
            // move.
            viewer->SetTheCursorRegardless();
            MoveTo(axis.left + 5, axis.top + 50);
            EXPECT_EQ(viewer->tracking.hoverRegion, a.region);
            EXPECT_EQ(GetCursorState().resourceID, 5007);
            // While an axis cursor shows, no tool cursor is recorded as current. The -1 gives way
            // to 0 when the pointer leaves the axis with tool 0 in use.
            EXPECT_EQ(viewer->window.currentCursor, -1);
        }
    // Away from the axes the tool's cursor comes back and the region goes.
    UseTool(0);
    MoveTo(area.left + 300, area.top + 300);
    EXPECT_EQ(viewer->tracking.hoverRegion, 0);
    EXPECT_EQ(GetCursorState().resourceID, 5006);
    EXPECT_EQ(viewer->window.currentCursor, 0);
}

TEST_F(PointerTrackingTest, ThePlacardShowsPagePositionsInTheViewersUnit)
{
    const double r = viewer->GetPagePort()->GetScreenResolution();
    // The resolution is in pixels per inch, so this point lies one inch across and two down from
    // the well's corner: 2.54 and 5.08 cm.
    const int h = static_cast<int>(well.left + r), v = static_cast<int>(well.top + 2 * r);
    const struct {
        Viewer_GridUnit unit;
        const char* text;
    } cases[] = {{kGridUnitCentimetres, "X: 2.54 Y: 5.08 cm"},
                 {kGridUnitMillimetres, "X: 25.4 Y: 50.8 mm"},
                 {kGridUnitInches, "X: 1.0 Y: 2.0 \""}};
    for (const auto& c : cases) {
        viewer->window.gridSettings.unit = c.unit;
        // Point takes the vertical part first.
        Point p{static_cast<int16_t>(v), static_cast<int16_t>(h)};
        viewer->DrawMousePositionInPositionPlacard(&p);
        EXPECT_STREQ(viewer->tracking.placardText, c.text);
    }
    // The conversions agree both ways, scrolled or not.
    viewer->drawing.globalOffset[0] = -30;
    double x = 0.0, y = 0.0;
    // The scrolled point goes to page coordinates and back and must land on the same pixel, so
    // both directions have to apply the offset alike.
    viewer->GetRealWordCoordinatesForCoordinates(h, v, &x, &y, 1);
    long hh = 0, vv = 0;
    viewer->GetScreenCoordinatesFromRealWorldCoordinates(x, y, &hh, &vv, 1);
    EXPECT_EQ(hh, h);
    EXPECT_EQ(vv, v);
}

TEST_F(PointerTrackingTest, OptionOverAChartKeepsPagePositionsWhileNoChartCoordinatesCanBeHad)
{
    viewer->chart.chartType = bxHorizontalLineID;
    viewer->window.gridSettings.unit = kGridUnitInches;
    UseTool(0);
    SetCurrentKeyModifiersState(optionKey);
    const longRect pane = viewer->chart.frame;
    // The pane must have been laid out, as the pointer is placed 20 pixels inside its corner.
    ASSERT_NE(pane.left, -1);
    MoveTo(pane.left + 20, pane.top + 20);
    EXPECT_EQ(viewer->tracking.coordinateTagShown, 0);
    EXPECT_EQ(std::strncmp(viewer->tracking.placardText, "X: ", 3), 0);
    // The key may also arrive while the pointer rests, and that path must show no tag either.
    viewer->ModifierKeyPressed(optionKey);
    EXPECT_EQ(viewer->tracking.coordinateTagShown, 0);
}

TEST_F(PointerTrackingTest, TheCoordinateTagShowsWhatTheChartDoesNotHideAndTheDistanceFromTheAnchor)
{
    const double U = UNDEFINED_VALUE;
    EXPECT_EQ(viewer->ComposeTheCoordinateTag(1.5, 2.0), "X: 1.5 Y: 2");
    EXPECT_EQ(viewer->ComposeTheCoordinateTag(U, 2.0), "Y: 2");
    // An undefined coordinate drops its part of the text, and with both undefined the text is
    // empty.
    EXPECT_EQ(viewer->ComposeTheCoordinateTag(U, U), "");
    viewer->tracking.anchor[0] = -1.5;
    viewer->tracking.anchor[1] = -2.0;
    viewer->tracking.anchorSet = 1;
    // The anchor is 3 away in X and 4 in Y, so the distance is 5. It needs both coordinates: with
    // Y undefined the next call leaves out the L part although an anchor is set.
    EXPECT_EQ(viewer->ComposeTheCoordinateTag(1.5, 2.0), "X: 1.5 Y: 2 L: 5");
    EXPECT_EQ(viewer->ComposeTheCoordinateTag(1.5, U), "X: 1.5");

    const struct {
        int32_t type;
        int x, y;
    } masks[] = {{8, 1, 0}, {9, 0, 1}, {45, 1, 1}, {0, 0, 0}};
    for (const auto& m : masks) {
        viewer->chart.chartType = m.type;
        // Starting from -1 shows that both answers are written, also when they are 0.
        int x = -1, y = -1;
        EXPECT_EQ(viewer->ShallWeMaskAnyRealWorldCoordinatesToTheUser(&x, &y), m.x || m.y) << m.type;
        EXPECT_EQ(x, m.x) << m.type;
        EXPECT_EQ(y, m.y) << m.type;
    }
    // Shift up drops the anchor.
    UseTool(0);
    SetCurrentKeyModifiersState(0);
    viewer->ModifierKeyPressedNumKeysChanged(1);
    EXPECT_EQ(viewer->tracking.anchorSet, 0);
}

TEST_F(PointerTrackingTest, AHeaderTagRestartsOnlyAfterAMoveAndHidesWellAway)
{
    app->SetHelpTagsOn(1);
    RectStack* areas = viewer->window.helpAreas;
    ASSERT_NE(areas, nullptr);
    ASSERT_GT(areas->Howmany(), 0);
    const Rect first = *areas->GetItem(0);
    const int h = first.left + 2, v = first.top + 2;
    // Disarmed by hand, so the arming asserted after the move is caused by that move.
    viewer->requests.tagArmed = 0;
    MoveTo(h, v);
    ASSERT_EQ(viewer->requests.tagArmed, 1);
    const uint32_t stamp = viewer->requests.tagStamp;
    const Point armedAt = viewer->requests.tagPoint;
    // The clock moves on, so a restarted tag would carry a different stamp; an equal one proves
    // that the small move did not restart it.
    AdvanceFakeTicks(10);
    MoveTo(h + 2, v + 1);   // within 2 pixels
    EXPECT_EQ(viewer->requests.tagStamp, stamp);
    EXPECT_EQ(viewer->requests.tagPoint.h, armedAt.h);
    // A tag on show is hidden once the pointer is more than 8 pixels away.
    viewer->requests.shownHelpTag = viewer->requests.tagNumber;
    // Five pixels from the first point is within the limit of 8, so the tag stays; ten is beyond
    // it.
    MoveTo(h + 5, v);
    EXPECT_GE(viewer->requests.shownHelpTag, 0);
    // The far point lies 12 pixels from the area's left edge, so a narrower area would no longer
    // contain it.
    if (first.right - first.left > 12) {
        MoveTo(h + 10, v);
        EXPECT_EQ(viewer->requests.shownHelpTag, -1);
    }
}

} // namespace
