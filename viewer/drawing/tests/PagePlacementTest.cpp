// Free places on the page for new items, and the area a copy of the page covers: margins,
// chart types' extras, the selection filter, legends, pie labels and the stored margin.

#include "viewer/core/tests/HeadlessViewerLayersTest.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include "foundation/collections/PointerList.h"
#include "platform/controls/Controls.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"

#include <cmath>
#include <limits>

namespace {

std::vector<int32_t> Sides(const longRect& r) { return {r.top, r.bottom, r.left, r.right}; }

class PagePlacementTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        HeadlessViewerLayersTest::SetUp();
        SizeTheWindowAtFullScale(viewer, 700, 600);
        ASSERT_NE(SetChartTypeThroughGridCell(viewer, 0, 1), 0);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        P = viewer->well.livePrintableArea;
        m = viewer->GetImageWellScaling();
        viewer->chart.legendShown[0] = viewer->chart.legendShown[1] = 0;
    }
    void UseTool(int tool) { SetSelectedTool(viewer, tool); }
    BXOtherPlotObjects* AddObject(int kind, longRect frame, bool selected = false)
    {
        BXOtherPlotObjects* object = AddPageObject(viewer, kind, frame);
        object->SetSelected(selected ? 1 : 0);
        return object;
    }
    longRect Covering()
    {
        longRect r{};
        viewer->GetlongRectCoveringAllStuffToPlot(&r);
        return r;
    }
    longRect P{};
    double m = 1.0;
};

TEST_F(PagePlacementTest, FreePlacesAreFoundDownTheFirstColumnThenFromFiftyBelowTheTop)
{
    const auto first = static_cast<int32_t>(P.left + 25 * m), top = static_cast<int32_t>(P.top + 25 * m);
    // The chart sits on the first place.
    viewer->chart.frame = longRect{top, top + 100, first, first + 200};
    // A page-tall rectangle goes there anyway.
    longRect tall{0, P.bottom - P.top, 0, 50};
    ASSERT_EQ(viewer->FillInBestRectLocationOnCurrectPage(&tall), 1);
    EXPECT_EQ(Sides(tall), (std::vector<int32_t>{top, top + P.bottom - P.top, first, first + 50}));
    // A small one goes below the chart and its 5 % band.
    longRect small{0, 40, 0, 60};
    ASSERT_EQ(viewer->FillInBestRectLocationOnCurrectPage(&small), 1);
    EXPECT_EQ(small.left, first);
    EXPECT_GT(small.top, top + 105);
    // A hidden chart is no obstacle.
    viewer->chart.chartShown = 0;
    small = longRect{0, 40, 0, 60};
    ASSERT_EQ(viewer->FillInBestRectLocationOnCurrectPage(&small), 1);
    EXPECT_EQ(Sides(small), (std::vector<int32_t>{top, top + 40, first, first + 60}));
    // A column-filling object sends it to a later column, which starts 50 below the top.
    const longRect wall{P.top, P.bottom, P.left, first + 100};
    AddObject(1, wall);
    small = longRect{0, 40, 0, 60};
    ASSERT_EQ(viewer->FillInBestRectLocationOnCurrectPage(&small), 1);
    EXPECT_EQ(small.top, static_cast<int32_t>(P.top + 50 * m));
    EXPECT_GT(small.left, wall.right + 1);
    const int32_t sx = std::max(static_cast<int32_t>((P.right - P.left) * 0.08), 5);
    EXPECT_LE(small.left - sx, wall.right + 1);
    EXPECT_EQ((small.left - first) % sx, 0);
    // One whose steps down the walled column land exactly on the page's foot still goes on
    // to the next column.
    const int32_t sy = std::max(static_cast<int32_t>((P.bottom - P.top) * 0.025), 5);
    longRect landing{0, P.bottom - top - 4 * sy, 0, 60};
    ASSERT_EQ(viewer->FillInBestRectLocationOnCurrectPage(&landing), 1);
    EXPECT_EQ(landing.top, static_cast<int32_t>(P.top + 50 * m));
    EXPECT_GT(landing.left, wall.right + 1);
    EXPECT_LE(landing.bottom, P.bottom);
    // A page covered everywhere has no place.
    AddObject(1, P);
    small = longRect{0, 40, 0, 60};
    const longRect before = small;
    EXPECT_EQ(viewer->FillInBestRectLocationOnCurrectPage(&small), 0);
    EXPECT_EQ(Sides(small), Sides(before));
}

TEST_F(PagePlacementTest, TheCopyAreaGrowsChartsByTheMarginAndTheirTypesExtras)
{
    const longRect pane{100, 200, 100, 300};
    viewer->chart.frame = pane;
    const struct {
        int32_t type;
        std::vector<int32_t> covered;   // top, bottom, left, right
    } cases[] = {
        {24, {90, 210, 80, 320}},
        {94, {80, 220, 60, 340}},
        {75, {90, 230, 80, 360}},
        {133, {78, 210, 80, 345}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        viewer->chart.chartType = c.type;
        EXPECT_EQ(Sides(Covering()), c.covered);
    }
    // A drawn legend joins with its smaller margin.
    viewer->chart.chartType = bxBinaryScatterID;
    viewer->chart.legendShown[0] = 1;
    viewer->chart.legendOn = 1;
    viewer->chart.legendRect[0] = longRect{300, 400, 400, 500};
    EXPECT_EQ(Sides(Covering()), (std::vector<int32_t>{90, 404, 80, 504}));
    // A hidden chart adds nothing: nothing at all is left to copy.
    viewer->chart.chartShown = 0;
    EXPECT_EQ(Sides(Covering()), (std::vector<int32_t>{-65000, -65000, -65000, -65000}));
}

TEST_F(PagePlacementTest, ACopyOfOneSelectedTextLineCoversItWithRoomBelow)
{
    UseTool(3);
    viewer->chart.frame = longRect{300, 400, 100, 300};
    AddObject(1, longRect{150, 170, 100, 150});
    AddObject(0, longRect{100, 112, 100, 300}, true);
    AddObject(1, longRect{200, 240, 100, 150});
    EXPECT_EQ(Sides(Covering()), (std::vector<int32_t>{99, 116, 80, 320}));
    // The whole-page copy takes the chart and every object.
    viewer->wholePageCopy = 1;
    const longRect all = Covering();
    EXPECT_EQ(all.bottom, 410);
    EXPECT_EQ(all.top, 99);
}

TEST_F(PagePlacementTest, PieLabelsWidenTheCopyOnceAndAStoredMarginOutOfRangeTakesTheDefault)
{
    viewer->chart.frame = longRect{100, 200, 100, 300};
    viewer->drawing.offsetPane = DFPRect{50.0, 150.0, 150.0, 400.0};
    viewer->pieLabelOverhang = 1;
    const longRect widened = Covering();
    EXPECT_EQ(widened.top, 42);
    EXPECT_EQ(widened.right, 408);
    EXPECT_EQ(viewer->pieLabelOverhang, 0);
    EXPECT_EQ(Sides(Covering()), (std::vector<int32_t>{90, 210, 80, 320}));

    const struct {
        double stored, used;
    } margins[] = {{25.0, 25.0}, {std::numeric_limits<double>::quiet_NaN(), 10.0}, {-1.0, 10.0},
                   {150.0, 10.0}, {std::numeric_limits<double>::infinity(), 10.0}, {0.0, 0.0}};
    for (const auto& c : margins) {
        SCOPED_TRACE(c.stored);
        viewer->SetCopyMarginPercentage(c.stored);
        EXPECT_EQ(viewer->copyMarginPercentage, c.used);
    }
}

} // namespace
