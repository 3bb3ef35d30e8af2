// The palette's reports copied into the three-dimensional charts' view and switches by
// palette layout (angles toward zero, roll kept at 0 except for the spinning scatter), and
// the copies kept through the chart record's file image.
#include "charts/common/tests/ChartViewerLayersTest.h"

#include "viewer/core/ViewersSwapSpace.h"
#include "viewer/records/ChartTypeTable.h"

#include <memory>
#include <vector>

namespace {

// The fixture gives each case a fresh viewer over a worksheet of one numeric column with two rows.
// The case below hands its palette reports straight to the viewer and reads the chart record back,
// without asking for a drawing.
class ThreeDViewStateTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ChartViewerLayersTest::SetUp();
        // A fatal failure inside the helper would only leave the helper, so the wrapper ends the
        // set-up as well.
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("View", {{"a", kBXSubNumbers, {"1", "2"}}}));
    }
};

TEST_F(ThreeDViewStateTest, EachThreeDLayoutCopiesItsViewAndSwitches)
{
    struct Case {
        int layout, chartType;
        double view[6];               // elevation, azimuth, roll, X-Y and Z scaling, plane
        std::vector<std::pair<int, int>> switches;   // integer slot, value
    };
    // The fractions tell truncation from rounding: 45.9 must become 45, and -30.7 must become -30
    // where rounding down would give -31. The third slider is the roll 12 in layout 5, but stays
    // 12.6 as a scaling in layout 3.
    double sliders[5] = {45.9, -30.7, 12.6, 0.4, 0.25};
    int boxes[5] = {1, 0, 1, 0, 0}, popUps[5] = {3, 2, 3, 4, 0}, counts[4] = {0, 0, 5, 5};
    char floating[5] = {1, 1, 1, 1, 1};
    const Case cases[] = {
        {3,
         bxContour3DID,
         {45, -30, 0, 12.6, 0.4, 0.25},
         {{kDrawTheThreeDAxesSetting, 1}, {kDrawTheXYPlaneSetting, 0}}},
        {4,
         bx3DHistogramID,
         {45, -30, 0, 1, 1, 0},
         {{kThreeDLabelsSetting, 1}, {kObjectNamesAsCategoriesSetting, 0}, {kChartModeSetting, 3}}},
        {5, bx3DSpinningScatterID, {45, -30, 12, 1, 1, 0}, {{kSpinningFlatMarkersSetting, 1}}},
        {6,
         bx3DScatterID,
         {45, -30, 0, 1, 1, 0},
         {{kWallsPlaneConnectionSetting[0], 1},
          {kWallsPlaneConnectionSetting[1], 0},
          {kWallsPlaneConnectionSetting[2], 1},
          {kWallsFlatMarkersSetting, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        viewer->chart.paletteLayout = c.layout;
        viewer->chart.chartType = c.chartType;
        // The view goes back to these values before every report, so a number left by the
        // preceding layout cannot satisfy the next one. Layouts 4 to 6 are expected to leave the
        // scalings at 1 and the plane at 0.
        const double defaults[6] = {0, 0, 0, 1, 1, 0};
        for (int k = 0; k < 6; ++k) viewer->SetThreeDViewValue(k, defaults[k]);
        viewer->NewSettingsHasOccured(-1, counts, sliders, floating, boxes, popUps, -1);
        for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(viewer->GetThreeDViewValue(k), c.view[k]) << k;
        for (const auto& [slot, value] : c.switches) EXPECT_EQ(viewer->chart.integerSettings[slot], value) << slot;
    }
    // The record's image keeps them.
    std::vector<uint8_t> image(kViewersSwapSpaceImageSize);
    ASSERT_EQ(EncodeViewersSwapSpaceImage(&viewer->chart, image.data(), image.size()), 1);
    std::unique_ptr<TheViewersSwapSpace> read(NewZeroedViewersSwapSpace());
    ASSERT_EQ(DecodeViewersSwapSpaceImage(image.data(), image.size(), read.get()), 1);
    // The record still holds the view of the last case, layout 6, so the angles compared here are
    // 45, -30 and 0.
    for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(read->sliderSettings[k], viewer->chart.sliderSettings[k]);
    for (int k = 0; k < 16; ++k) EXPECT_EQ(read->integerSettings[k], viewer->chart.integerSettings[k]);
}

}  // namespace
