// The gas scatter (chart type 25) under a user's hand, through the X server: a viewer
// window on a well's gas samples and two mixing lines whose frames a drawing of the scatter
// has set. A real click on one line's frame selects it, and Edit > Clear, chosen on the
// window's menu bar with real presses on the title and the item, removes that line while
// the other stays. Run on its own (the suite's name ends in "RealInputTest"): it moves the
// pointer and needs the focus.
#include "viewer/testing/RealInputViewer.h"

#include "app/application/ApplicationFilters.h"
#include "basin/gascharts/GasChartNames.h"
#include "basin/gascharts/tests/GasChartsTestSupport.h"
#include "foundation/collections/NamedObjectList.h"
#include "model/filter/GlobalPlotObject.h"
#include "platform/menus/Menus.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/core/BXGraphicsViewerWindow.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace gas_chart_test;

class GasScatterRealInputTest : public realinputviewer::ViewerOnAWorksheetTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(SetUpTheApplication());
        ASSERT_NO_FATAL_FAILURE(OpenAViewerOnAWorksheet("Gas", GasSamples(), "Well"));
        Pump(300);
        ShowThePageAtFullSize();
        // C1 against the methane isotope ratio, labelled by depth.
        viewer->chart.chartType = bxNOTUSEDScatterID;
        viewer->chart.picks[0] = kC1;
        viewer->chart.picks[1] = k13C1;
        viewer->chart.picks[2] = -1;
        viewer->chart.nameVariable = kDepth;
        viewer->chart.axes2DDrawn = 1;
        viewer->chart.legendOn = 0;
        SetLocalMarkersInUse(viewer, 0);
        SetSelectedTool(viewer, 3);
        app->AdjustMenus();   // as the start-up does: from here on the menus adjust as they open
        DrawMenuBar();
    }
    void TearDown() override
    {
        xtestpointer::Button(1, false);
        ViewerOnAWorksheetTest::TearDown();
    }
    GlobalPlotObject* AddMixingLine(double x1, double y1, double x2, double y2)
    {
        int ok = 0;
        auto* line = new GlobalPlotObject(gascharts_detail::kGasChartOwner, kGOBMixingLine, "C1", "13C1", "Depth", x1,
                                          y1, x2, y2, 1000, 1100, &ok);
        EXPECT_EQ(ok, 1);
        EXPECT_EQ(TheApplicationFilters()->InsertNewGlobalPlotObjectInList(line), 1);
        return line;
    }
    static std::vector<GlobalPlotObject*> Listed()
    {
        std::vector<GlobalPlotObject*> objects;
        SearchableBxNamedObjectList* list = TheApplicationFilters()->GetPointerToGlobalPlotObjectList();
        for (int32_t i = 0; list && i < list->Howmany(); ++i)
            objects.push_back(static_cast<GlobalPlotObject*>(list->GetPointerToDataAbsolutePos(i)));
        return objects;
    }
    // The scatter drawn into the window's port (no chart table draws it in an update),
    // saved under the name.
    void Picture(const char* name)
    {
        DrawOnTheScreen(viewer, &BXGraphicsViewerWindow::NewNOTUSEDScatter);
        EXPECT_EQ(SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath(name).c_str()), 1);
    }
};

TEST_F(GasScatterRealInputTest, EditClearOnTheMenuBarRemovesTheClickedLineOnly)
{
    // Two lines apart on the plot; the screen drawing gives each its frame (window pixels).
    GlobalPlotObject* gone = AddMixingLine(62, -49, 70, -45);
    GlobalPlotObject* kept = AddMixingLine(80, -42, 88, -39);
    Picture("gas-scatter-real-drawn.png");
    const longRect f = gone->GetLastFrame(), g = kept->GetLastFrame();
    ASSERT_GT(f.right - f.left, 20) << "the drawing framed the line";
    ASSERT_TRUE(f.right < g.left || g.right < f.left) << "the frames lie apart";

    // A real click just inside the frame's left edge selects that line alone.
    const Point onTheEdge{static_cast<int16_t>((f.top + f.bottom) / 2), static_cast<int16_t>(f.left + 1)};
    ASSERT_TRUE(SimulateRealClick(window, onTheEdge, 1, 0));
    ASSERT_TRUE(PumpUntil([&] { return gone->IsSelected() == 1; }, 3000)) << "a click on the frame selects the line";
    EXPECT_EQ(kept->IsSelected(), 0);
    Picture("gas-scatter-real-selected.png");

    ASSERT_TRUE(realinputviewer::ChooseFromTheMenuBar(window, {"Edit", "Clear"})) << "Edit and Clear shown and pressed";
    EXPECT_TRUE(PumpUntil([&] { return Listed().size() == 1; }, 3000));
    EXPECT_EQ(Listed(), std::vector<GlobalPlotObject*>{kept}) << "the selected line goes, the other stays";
    Picture("gas-scatter-real-cleared.png");
}

}  // namespace
