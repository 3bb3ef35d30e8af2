// Double clicks in the drawing area: the axis band under the point picks the axis the 2-D
// dialog opens on, the dialog is centred over the plot area with its triggering band
// framed, one dialog at a time, and chart types without bands hand over or open nothing.
#include "viewer/core/tests/PageFixture.h"

#include "app/window/PortAndKindScopes.h"
#include "dialogs/axes2d/Axis2DDialogNewMachO.h"
#include "graphics/axes/records/AxisDescription.h"
#include "platform/core/Geometry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The plot area {100, 100, 300, 400}; each band reaches 5 pixels round its edge.
constexpr Rect kPlot{100, 100, 300, 400};
constexpr Rect kLeft{95, 95, 305, 105}, kRight{95, 395, 305, 405}, kUpper{95, 95, 105, 405}, kLower{295, 95, 305, 405};

bool SameRect(const Rect& a, const Rect& b)
{
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

class DoubleClicksTest : public PageFixture {
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        viewer->chart.chartType = 24;
        viewer->chart.axisHotRect = kPlot;
        viewer->window.axisHotRects[0] = kLeft;
        viewer->window.axisHotRects[1] = kRight;
        viewer->window.axisHotRects[2] = kUpper;
        viewer->window.axisHotRects[3] = kLower;
        delete viewer->drawing.currentAxis;
        viewer->drawing.currentAxis = new AxisProperty();   // the axes the chart drew with
    }
    void TearDown() override
    {
        delete viewer->dialogSlots.axes2D;
        viewer->dialogSlots.axes2D = nullptr;
        PageFixture::TearDown();
    }
    Axis2DDialogNewMachO* Open() { return dynamic_cast<Axis2DDialogNewMachO*>(viewer->dialogSlots.axes2D); }
    void Close()
    {
        delete viewer->dialogSlots.axes2D;
        viewer->dialogSlots.axes2D = nullptr;
        viewer->well.axisDialogOpen[0] = 0;
    }
};

TEST_F(DoubleClicksTest, TheBandUnderThePointChoosesTheAxis)
{
    struct Case {
        const char* where;
        Point at;
        int opened;
        int axis;
        Rect band;
    };
    const Case cases[] = {
        {"lower X band", Point{300, 250}, 1, 0, kLower},
        {"left Y band", Point{200, 100}, 1, 1, kLeft},
        {"upper X band", Point{100, 250}, 1, 2, kUpper},
        {"right Y band", Point{200, 400}, 1, 3, kRight},
        {"bottom-left corner: the later band", Point{300, 100}, 1, 0, kLower},
        {"top-right corner: the later band", Point{100, 400}, 1, 2, kUpper},
        {"inside the plot (a page object, the pane)", Point{200, 250}, 0, -1, {}},
        {"a legend beside the plot", Point{200, 450}, 0, -1, {}},
        {"empty page", Point{500, 700}, 0, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(viewer->HandleDoubleClickInDrawingArea(c.at), c.opened);
        Axis2DDialogNewMachO* dialog = Open();
        if (!c.opened) {
            EXPECT_EQ(dialog, nullptr);
            continue;
        }
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->title, "Chart Instance: Set Plot Axes Parameters");
        ASSERT_FALSE(dialog->values.empty());
        EXPECT_EQ(dialog->values.back(), c.axis) << "the axis index is installed";
        EXPECT_EQ(dialog->shown, StubbedDialog::kShownAsWindow);
        EXPECT_TRUE(SameRect(viewer->window.axisDialogRect, c.band));
        EXPECT_EQ(viewer->well.axisDialogOpen[0], 1) << "the triggering band is framed";
        Close();
    }
}

TEST_F(DoubleClicksTest, TheDialogIsCentredOnThePlotAreaAndOpensOnlyOnce)
{
    ASSERT_EQ(viewer->HandleDoubleClickInDrawingArea(Point{300, 250}), 1);
    Axis2DDialogNewMachO* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Point origin{0, 0};
    {
        PortScope scope(viewer->GetBaseWindowPort());
        LocalToGlobal(&origin);
    }
    // 300 × 200: left at the plot's centre less 150, top at its centre + 2 less 100, which
    // is not above the plot's top + 2.
    EXPECT_EQ(dialog->frame.left, origin.h + 250 - 150);
    EXPECT_EQ(dialog->frame.top, origin.v + 200 + 2 - 100);

    // While it is open a second double click opens nothing.
    EXPECT_EQ(viewer->HandleDoubleClickInDrawingArea(Point{200, 100}), 0);
    EXPECT_EQ(Open(), dialog);
    EXPECT_TRUE(SameRect(viewer->window.axisDialogRect, kLower));
}

TEST_F(DoubleClicksTest, ChartTypesWithoutBandsOpenNoTwoDimensionalDialog)
{
    struct Case {
        int chartType;
        int opened;
        size_t values;   // what the dialog's construction keeps
    };
    // 104 opens the variant form; 4 and 18 hand over to the whole-chart dialogs; 19
    // without a column axis, 44 without a hovered cell and no chart at all open nothing.
    const Case cases[] = {{24, 1, 0}, {104, 1, 0}, {4, 0, 0}, {18, 0, 0}, {19, 0, 0}, {44, 0, 0}, {255, 0, 0}};
    size_t plain = 0, variant = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chartType);
        viewer->chart.chartType = c.chartType;
        EXPECT_EQ(viewer->HandleDoubleClickInDrawingArea(Point{300, 250}), c.opened);
        EXPECT_EQ(Open() != nullptr, c.opened == 1);
        if (Open()) (c.chartType == 104 ? variant : plain) = Open()->values.size();
        Close();
    }
    EXPECT_NE(plain, variant) << "chart 104 uses the other constructor";
}

} // namespace
