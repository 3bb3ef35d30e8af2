// Scrolling the page: the bars' settings for a page taller than the window, the arrow and
// page steps of 5 % and 25 % of the range, the thumb, the offsets never positive, and a
// redraw after every part.
#include "viewer/core/ViewerPointer.h"

#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "platform/controls/Controls.h"
#include "platform/windows/Windows.h"

namespace {

class ScrollingTest : public HeadlessViewerTestOf<ViewerPointer> {
protected:
    void SetUp() override
    {
        HeadlessViewerTestOf<ViewerPointer>::SetUp();
        SizeTheWindowAtFullScale(viewer, 700, 600);   // the page taller than the window
        viewer->CheckScrollBarSettings();
    }
};

TEST_F(ScrollingTest, APageTallerThanTheWindowGetsAnActiveBarOverItsExtent)
{
    ControlRef down = viewer->controls.verticalScrollBar, across = viewer->controls.horizontalScrollBar;
    const longRect& frame = viewer->well.printableArea;
    const int32_t extent = frame.bottom - frame.top;
    EXPECT_EQ(GetControl32BitMinimum(down), 0);
    EXPECT_EQ(GetControl32BitMaximum(down), extent);
    EXPECT_EQ(GetControl32BitValue(down), 0);
    EXPECT_EQ(GetControlViewSize(down), extent);
    EXPECT_TRUE(IsControlActive(down));
    // The page fits across with no offset: that bar is off.
    EXPECT_FALSE(IsControlActive(across));
    // Scrolled down by 40, the view is 40 shorter and the value follows the offset.
    viewer->drawing.globalOffset[1] = -40;
    viewer->CheckScrollBarSettings();
    EXPECT_EQ(GetControl32BitValue(down), 40);
    EXPECT_EQ(GetControlViewSize(down), extent - 40);
}

TEST_F(ScrollingTest, AnOffsetBeyondThePageAtANewScaleComesBackOntoThePage)
{
    // Scrolled far into the page at 700 %, then back to 100 %: the offset of the large page
    // is no place on the small one.
    SetBevelButtonMenuValue(viewer->controls.magnification, 33);
    viewer->PlatenScaleHasChanged();
    viewer->CheckScrollBarSettings();
    viewer->drawing.globalOffset[0] = -1500;
    viewer->drawing.globalOffset[1] = -2500;
    viewer->CheckScrollBarSettings();
    EXPECT_EQ(viewer->drawing.globalOffset[0], -1500);
    EXPECT_EQ(viewer->drawing.globalOffset[1], -2500);
    SetBevelButtonMenuValue(viewer->controls.magnification, 13);
    viewer->PlatenScaleHasChanged();
    viewer->CheckScrollBarSettings();
    const longRect& frame = viewer->well.printableArea;
    const int32_t extent = frame.bottom - frame.top;
    EXPECT_EQ(viewer->drawing.globalOffset[0], 0);   // the page fits across
    EXPECT_EQ(viewer->drawing.globalOffset[1], -extent);   // the end of the bar's range
    EXPECT_EQ(GetControl32BitValue(viewer->controls.verticalScrollBar), extent);
    EXPECT_FALSE(IsControlActive(viewer->controls.horizontalScrollBar));
}

TEST_F(ScrollingTest, StepsMoveTheOffsetWithinTheRangeAndRedrawEachTime)
{
    ControlRef bar = viewer->controls.verticalScrollBar;
    const int32_t range = GetControl32BitMaximum(bar);
    ASSERT_GT(range, 100);
    const int32_t small = static_cast<int32_t>(0.05 * range), page = static_cast<int32_t>(0.25 * range);
    const struct {
        const char* name;
        int32_t start;
        int16_t part;
        int32_t offset;
    } cases[] = {
        {"down arrow", 0, 21, -small},           {"up arrow", 2 * small, 20, -small},
        {"page down", 0, 23, -page},             {"page up", page, 22, 0},
        {"down arrow at the end", range, 21, -range}, {"up arrow at the top", 0, 20, 0},
        {"thumb at the top", 0, 129, 0},         {"thumb halfway", range / 2, 129, -(range / 2)},
        {"another part", 30, 1, -7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetControl32BitValue(bar, c.start);
        viewer->drawing.globalOffset[1] = -7;
        const int passes = viewer->drawing.passes;
        viewer->ScrollBarActionVerticalRealThing(bar, c.part);
        EXPECT_EQ(viewer->drawing.globalOffset[1], c.offset);
        EXPECT_LE(viewer->drawing.globalOffset[1], 0);
        EXPECT_EQ(viewer->drawing.passes, passes + 1);
    }
    // The viewer's bars know it from the start; without it as its reference a bar's action
    // does nothing.
    EXPECT_EQ(GetControlReference(viewer->controls.horizontalScrollBar), reinterpret_cast<SRefCon>(viewer));
    SetControlReference(viewer->controls.horizontalScrollBar, 0);
    viewer->drawing.globalOffset[0] = 0;
    ViewerPointer::ScrollBarActionHorizontal(viewer->controls.horizontalScrollBar, 21);
    EXPECT_EQ(viewer->drawing.globalOffset[0], 0);
}

} // namespace
