// The image well: page scale from the scale pop-up and fit to window, the page's frame and
// page area, centring on a wide window, default places of unplaced charts and legends, the
// scale title, and the window's regions.

#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "platform/controls/Controls.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Fixture for the tests of page scale and page layout. A test sets the window size and the
// magnification item, then asks the viewer for a rectangle or scale and compares it with
// arithmetic on the page size.
class ImageWellTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the lines below read the viewer and its
        // controls. A failed ASSERT here keeps the test body from running, so no test goes on
        // without a window, a port or the magnification control.
        HeadlessViewerLayersTest::SetUp();
        ASSERT_NE(viewer->GetWindowPtr(), nullptr);
        ASSERT_NE(viewer->GetPagePort(), nullptr);
        ASSERT_NE(viewer->controls.magnification, nullptr);
        viewer->GetPagePixelSize(&pageWidth, &pageHeight);
        ASSERT_GT(pageWidth, 100.0);
        ASSERT_GT(pageHeight, 100.0);
    }
    void Size(int width, int height) { SizeWindow(viewer->GetWindowPtr(), width, height, false); }
    // Sets only the menu value; the tests see the new scale when the viewer next reads the
    // control.
    void Item(int item) { SetBevelButtonMenuValue(viewer->controls.magnification, static_cast<MenuItemIndex>(item)); }
    // Read once in SetUp and used as the page's size at scale 1.0, so tests at another scale
    // multiply it: at 25 % the width is pageWidth * 0.25.
    double pageWidth = 0.0, pageHeight = 0.0;
};

TEST_F(ImageWellTest, PopupItemsGiveTheirScalesAndTheClosestItemKeepsTheLowerOnATie)
{
    const struct {
        int item;
        double scale;
    } items[] = {{2, 0.1}, {4, 0.25}, {13, 1.0}, {20, 1.75}, {36, 10.0}, {40, 40.0}};
    for (const auto& c : items) {
        SCOPED_TRACE(c.item);
        Item(c.item);
        EXPECT_DOUBLE_EQ(viewer->GetImageWellScaling(), c.scale);
        EXPECT_DOUBLE_EQ(viewer->well.currentScale, c.scale);
    }
    // Results stay within items 2 to 36. 0.05 and -5.0 give item 2 (scale 0.1), never item 1,
    // which is no fixed scale. 100.0 gives item 36 (scale 10.0), although item 40 with its 40.0
    // would be nearer.
    const struct {
        double scale;
        int item;
    } closest[] = {{1.125, 14}, {1.05, 13}, {0.05, 2}, {1.0, 13}, {100.0, 36}, {-5.0, 2}, {2.6, 23}};
    for (const auto& c : closest) {
        SCOPED_TRACE(c.scale);
        EXPECT_EQ(viewer->GetPopupScalingClosestToThis(c.scale), c.item);
    }
}

// What the user reads in the magnification menu is what the page gets: the first item fits
// the page in the window and every other item's percentage is the scale it gives, so that
// the magnifier's choice and a viewer file's stored item show in the menu as they are.
TEST_F(ImageWellTest, EveryItemOfTheMagnificationMenuGivesTheScaleItShows)
{
    MenuRef menu = nullptr;
    GetControlData(viewer->controls.magnification, 0, kControlBevelButtonMenuRefTag, sizeof menu, &menu, nullptr);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(CountMenuItems(menu), 36);
    // The scaling includes the port's correction factor, so it is divided out before the
    // comparison with the percentage in the menu text.
    const double correction = app->GetThePortCorrectionFactor();
    Item(1);
    EXPECT_DOUBLE_EQ(viewer->GetImageWellScaling(), viewer->GetScaleWhichFitTheImageWellToWindow());
    for (MenuItemIndex item = 2; item <= 36; ++item) {
        const char* text = GetMenuItemTextUTF8(menu, item);
        ASSERT_NE(text, nullptr) << item;
        char* end = nullptr;
        const double percent = std::strtod(text, &end);
        // strtod stops at the first character that is not part of the number, so this demands that
        // the number be followed by a percent sign and nothing else.
        EXPECT_STREQ(end, "%") << text;
        Item(item);
        EXPECT_NEAR(viewer->GetImageWellScaling() / correction * 100.0, percent, 1e-9) << "item " << item << " " << text;
    }
}

// A page left at 100 % and taken up again at 200 % shows its chart where the new scale
// puts it: the page keeps the area its chart was measured in.
TEST_F(ImageWellTest, APageTakenUpAgainAtAnotherScaleKeepsItsChartsShareOfThePage)
{
    Size(900, 800);
    Item(13);
    SetChartTypeByID(viewer, bxBinaryScatterID);
    SetVariablePicks(viewer, 0, 1);
    // The pass has to run before the shares are taken, because it gives the chart its frame; a
    // left of -1 marks a chart not yet placed.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_NE(viewer->chart.frame.left, -1);
    const std::vector<double> before = ChartShareOfThePage(viewer);
    ASSERT_EQ(viewer->CreateNewPage(0), 1);
    // The scale changes while the new page is active, so page 0 is still laid out for 100 % when
    // it is taken up again. Item sets only the menu, hence the explicit call that follows.
    Item(21);
    viewer->PlatenScaleHasChanged();
    ASSERT_EQ(viewer->SetActivePage(0, 0), 1);
    ASSERT_DOUBLE_EQ(viewer->GetImageWellScaling() / app->GetThePortCorrectionFactor(), 2.0);
    const std::vector<double> after = ChartShareOfThePage(viewer);
    // Frames are whole pixels, so the shares can differ slightly between two scales; a hundredth
    // is allowed.
    for (size_t k = 0; k < before.size(); ++k) EXPECT_NEAR(after[k], before[k], 0.01) << "side " << k;
}

TEST_F(ImageWellTest, FitToWindowTakesTheTighterSideAndAQuarterBelowTenPixels)
{
    Item(1);
    Size(60, 400);   // 60 - 15 - 35 - 6 = 4 pixels across
    EXPECT_DOUBLE_EQ(viewer->GetScaleWhichFitTheImageWellToWindow(), 0.25);
    EXPECT_DOUBLE_EQ(viewer->GetImageWellScaling(), 0.25);
    Size(800, 600);
    // 15 and 35 are the content's right and left insets and 6 is the gap before the page, which
    // leaves 744 of 800 pixels across. The height loses the header less one pixel instead of 35.
    // The smaller quotient wins, so the whole page fits.
    const double across = (800 - 15 - 35 - 6) / pageWidth;
    const double down = (600 - 15 - (kViewerHeaderHeight - 1) - 6) / pageHeight;
    EXPECT_DOUBLE_EQ(viewer->GetImageWellScaling(), std::min(across, down));
}

TEST_F(ImageWellTest, ThePageSitsBelowTheHeaderWithItsFrameAndAreaInside)
{
    Size(600, 500);   // the page is larger than the window at 100 %
    Item(13);
    longRect well{};
    // Besides filling the rectangle, this call renews the fields of viewer->well, so those are
    // read only after it.
    viewer->GetImageWellRect(well);
    EXPECT_EQ(viewer->well.centred, 0);
    EXPECT_EQ(well.left, 35 + 6);
    EXPECT_EQ(well.top, kViewerHeaderHeight - 1 + 6);
    EXPECT_EQ(well.right, static_cast<int32_t>(41 + pageWidth));
    EXPECT_EQ(well.bottom, static_cast<int32_t>(kViewerHeaderHeight + 5 + pageHeight));
    // The frame lies 10 pixels inside the page and the live area 11, one pixel inside the frame.
    const longRect& frame = viewer->well.printableArea;
    const longRect& live = viewer->well.livePrintableArea;
    EXPECT_EQ(frame.left, well.left + 10);
    EXPECT_EQ(frame.bottom, well.bottom - 10);
    EXPECT_EQ(live.top, well.top + 11);
    EXPECT_EQ(live.right, well.right - 11);
    // A scale above every one seen so far is growth; the same one again is not.
    Item(36);   // 1000 %
    viewer->GetImageWellRect(well);
    // The first call at 1000 % finds a scale above the largest so far and records it, so the
    // second call with the same scale reports no growth.
    EXPECT_EQ(viewer->well.scaleGrew, 1);
    viewer->GetImageWellRect(well);
    EXPECT_EQ(viewer->well.scaleGrew, 0);
    EXPECT_DOUBLE_EQ(viewer->well.largestScale, 10.0);
}

TEST_F(ImageWellTest, ASmallScaleOnAWideWindowCentresThePageArea)
{
    Size(1600, 1200);
    Item(4);   // 25 %
    longRect well{};
    viewer->GetImageWellRect(well);
    ASSERT_EQ(viewer->well.centred, 1);
    const double f = viewer->GetScaleWhichFitTheImageWellToWindow();
    EXPECT_EQ(well.left, 41);
    // When centred, the well takes the fit-to-window scale instead of the chosen 25 %; only the
    // live area keeps the chosen size.
    EXPECT_EQ(well.right, static_cast<int32_t>(41 + pageWidth * f));
    const longRect& frame = viewer->well.printableArea;
    const longRect& live = viewer->well.livePrintableArea;
    // The page width at 25 %, less 11 pixels on each side. A page 600 wide would give 150 - 22 =
    // 128.
    EXPECT_EQ(live.right - live.left, static_cast<int32_t>(41 + pageWidth * 0.25) - 41 - 22);
    // Half the spare width plus the frame's one pixel. A frame 700 wide around a live area of 128
    // gives 1 + 286 = 287.
    EXPECT_EQ(live.left - frame.left,
              1 + static_cast<int32_t>(0.5 * ((frame.right - frame.left) - (live.right - live.left))));
    EXPECT_EQ(live.top - frame.top,
              1 + static_cast<int32_t>(0.5 * ((frame.bottom - frame.top) - (live.bottom - live.top))));
}

TEST_F(ImageWellTest, UnplacedChartsCascadeTenPixelsPerChartUpToTwoHundred)
{
    Size(1600, 1200);
    Item(7);   // 50 %
    const double s = 0.5;
    // Offsets are 10 pixels per chart, held at 200 and then scaled by 0.5: chart 3 gives 30 * 0.5
    // = 15, chart 20 gives 200 * 0.5 = 100, and chart 25 stays at 100 instead of 125.
    const struct {
        int32_t active;
        int32_t offset;
    } cases[] = {{0, 0}, {1, 5}, {3, 15}, {20, 100}, {25, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.active);
        viewer->pages.activeChart = c.active;
        // Unplaced again in each round; otherwise the area placed by the previous case would stay
        // where it was and the new offset would not show.
        viewer->chart.frame = longRect{-1, -1, -1, -1};
        viewer->chart.legendRect[0] = longRect{-1, -1, -1, -1};
        viewer->chart.legendRect[1] = longRect{-1, -1, -1, -1};
        longRect well{};
        viewer->GetImageWellRect(well);
        const longRect& live = viewer->well.livePrintableArea;
        // The width is 65 % of the live area's shorter side, and the height 83 % of that width. A
        // live area of 400 by 500 gives 260 across, and with a top of 50 a bottom of 265.8, cut to
        // 265.
        const int32_t side = static_cast<int32_t>(
            0.65 * std::min(live.right - live.left, live.bottom - live.top));
        const longRect& area = viewer->chart.frame;
        EXPECT_EQ(area.left, static_cast<int32_t>(live.left + 50 * s + c.offset));
        EXPECT_EQ(area.top, static_cast<int32_t>(live.top + 50 * s + c.offset));
        EXPECT_EQ(area.right - area.left, side);
        EXPECT_EQ(area.bottom, static_cast<int32_t>(area.top + side * 0.83));
        // The legend at the area's right, the second legend at its left, both 80 by 100.
        const longRect& legend = viewer->chart.legendRect[0];
        EXPECT_EQ(legend.left, area.right);
        EXPECT_EQ(legend.top, area.top);
        // The legend's size is not scaled: it is 80 by 100 here at 50 % too.
        EXPECT_EQ(legend.right - legend.left, 80);
        EXPECT_EQ(legend.bottom - legend.top, 100);
        EXPECT_EQ(viewer->chart.legendRect[1].left, area.left);
    }
    // A placed area stays where it is.
    viewer->chart.frame = longRect{300, 400, 200, 500};
    longRect well{};
    viewer->GetImageWellRect(well);
    // The rectangle lists top, bottom, left, right, so 200 is the left and 400 the bottom. The
    // active chart is still 25, yet no cascade offset is added.
    EXPECT_EQ(viewer->chart.frame.left, 200);
    EXPECT_EQ(viewer->chart.frame.bottom, 400);
}

TEST_F(ImageWellTest, PrintingPutsThePageAtTheOriginAndPlacesTheChartAsItAlwaysHas)
{
    Item(13);
    viewer->chart.frame = longRect{-1, -1, -1, -1};
    viewer->chart.legendRect[0] = longRect{-1, -1, -1, -1};
    longRect well{};
    viewer->GetImageWellRectForPrinting(well);
    // In print there are no window insets, so the page starts at 0 and the live area one pixel in,
    // against 11 on screen.
    EXPECT_EQ(well.left, 0);
    EXPECT_EQ(well.top, 0);
    EXPECT_EQ(well.right, static_cast<int32_t>(pageWidth));
    EXPECT_EQ(viewer->well.livePrintableArea.left, 1);
    const longRect& area = viewer->chart.frame;
    EXPECT_EQ(area.top, 10);
    // The bottom follows the page's width, not its height: a page 600 wide gives an area from 10
    // to 600 down and from 10 to 590 across.
    EXPECT_EQ(area.bottom, well.right - well.left);
    EXPECT_EQ(area.left, 10);
    EXPECT_EQ(area.right, well.right - 10);
    const longRect& legend = viewer->chart.legendRect[0];
    EXPECT_EQ(legend.left, well.right - 140);
    EXPECT_EQ(legend.top, 30);
    EXPECT_EQ(legend.bottom, 130);
}

TEST_F(ImageWellTest, TheScaleTitleShowsPercentRoundedHalfUp)
{
    const struct {
        double scale;
        const char* title;
    } cases[] = {{0.75, "75%"}, {1.0, "100%"}, {0.3333, "33%"}, {0.125, "13%"}, {4.0, "400%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Set directly, without the menu, because the title is made from this field. 0.125 is 12.5
        // % and shows as 13%, while 0.3333 shows as 33%.
        viewer->well.currentScale = c.scale;
        viewer->DrawPlacard(1, 1);
        std::string title;
        ASSERT_TRUE(GetControlTitleUTF8(viewer->controls.magnification, &title));
        EXPECT_EQ(title, c.title);
    }
    // -1 leaves the title alone.
    viewer->well.currentScale = -1.0;
    // The expected 400% is left over from the last case of the loop, so this check depends on that
    // order.
    viewer->DrawPlacard(1, 1);
    std::string title;
    GetControlTitleUTF8(viewer->controls.magnification, &title);
    EXPECT_EQ(title, "400%");
}

TEST_F(ImageWellTest, TheWindowsRegionsFollowItsSizeAndTheHeader)
{
    Size(900, 700);
    Rect content{};
    viewer->GetContentRect(content);
    EXPECT_EQ(content.top, kViewerHeaderHeight - 1);
    EXPECT_EQ(content.left, 35);
    // The content ends 15 pixels before the window's right and bottom edges: 700 - 15 = 685 and
    // 900 - 15 = 885. The scroll bars reach one pixel past it, to 686 and 886.
    EXPECT_EQ(content.bottom, 685);
    EXPECT_EQ(content.right, 885);
    Rect bar{};
    viewer->CalcHorizScrollBarRect(bar);
    EXPECT_EQ(bar.left, 230);
    EXPECT_EQ(bar.right, 886);
    viewer->CalcVertScrollBarRect(bar);
    EXPECT_EQ(bar.top, kViewerHeaderHeight - 2);
    EXPECT_EQ(bar.bottom, 686);
    // The drawing area's edges are outside it.
    const struct {
        int16_t v, h;
        int inside;
    } points[] = {{100, 36, 1}, {100, 35, 0}, {100, 883, 1}, {100, 884, 0},
                  {kViewerHeaderHeight, 100, 0}, {kViewerHeaderHeight + 1, 100, 1}, {683, 100, 1}, {684, 100, 0}};
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << p.v << "," << p.h);
        EXPECT_EQ(viewer->InsideDrawingArea(Point{p.v, p.h}), p.inside);
    }
    // The toolbar hidden leaves a 2-pixel header.
    viewer->window.headerHeight = 2;
    // The content's top is the current header height less one, so it follows the field: 2 - 1 = 1.
    viewer->GetContentRect(content);
    EXPECT_EQ(content.top, 1);
}

} // namespace
