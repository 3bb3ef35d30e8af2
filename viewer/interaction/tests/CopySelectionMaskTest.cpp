// What a copy, export or drag with the selection pointer draws on a page of two charts: the
// selected objects and the charts whose frames are selected, each chart's flag read from
// the window for the loaded chart and from its stored record for the other.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CopySelectionMaskTest : public HeadlessViewerLayersTest {
protected:
    std::vector<int> Chosen()
    {
        std::vector<int> v;
        const long n = viewer->HowmanyPlottableGraphicObjectsOfThisType(0);
        for (long k = 0; k < n; ++k) v.push_back(viewer->ShouldWeDrawThisObjectDuringCopyExportOutgoingDrag(k));
        return v;
    }
};

} // namespace

TEST_F(CopySelectionMaskTest, ChartsCountByTheirPlaceInTheWholePageList)
{
    ASSERT_GE(AddChart(viewer, 24, "second"), 0);
    ASSERT_EQ(viewer->pages.loadedChart, 1);
    AddSelectedPageObject(viewer, kPageObjectTextLine, longRect{20, 40, 20, 120});
    ASSERT_EQ(viewer->HowmanyPlottableGraphicObjectsOfThisType(0), 3);
    auto* first = static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(0));
    ASSERT_EQ(first->GetState(), kPageObjectChartAnchor);
    viewer->GetPointerToLiveCharsDataBlocktNo(0)->frameSelected = 1;
    viewer->chart.frameSelected = 0;

    SetSelectedTool(viewer, 3);
    EXPECT_EQ(Chosen(), (std::vector<int>{1, 0, 1}));
    // Chart 0's anchor in a group leaves no row, yet the next anchor stays chart 1.
    first->SetMemberOfAGroup(1);
    EXPECT_EQ(Chosen(), (std::vector<int>{0, 1}));
    viewer->chart.frameSelected = 1;
    EXPECT_EQ(Chosen(), (std::vector<int>{1, 1}));
    // Any other tool draws everything.
    SetSelectedTool(viewer, 0);
    EXPECT_EQ(Chosen(), (std::vector<int>{1, 1}));
    viewer->chart.frameSelected = 0;
    EXPECT_EQ(Chosen(), (std::vector<int>{1, 1}));
}
