// The gas scatter (chart type 25) under a user's hand, through the X server: a viewer
// window on a well's gas samples, two mixing lines whose frames a drawing of the scatter
// has set, and a filled rectangle on the page. A real click selects the rectangle, one of
// the lines is selected where its frame lies, and Edit > Clear, chosen on the window's menu
// bar with real presses on the title and the item, removes the rectangle and that line
// while the other line stays. Run on its own (the suite's name ends in "RealInputTest"):
// it moves the pointer and needs the focus.
#include "viewer/testing/RealInputViewer.h"

#include "app/application/GlobalApplicationClass.h"
#include "basin/gascharts/GasChartNames.h"
#include "basin/gascharts/tests/GasChartsTestSupport.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "model/filter/GlobalPlotObject.h"
#include "platform/menus/Menus.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/core/BXGraphicsViewerWindow.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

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
        viewer->chart.chartType = 25;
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
        EXPECT_EQ(TheGlobalApplicationClass->InsertNewGlobalPlotObjectInList(line), 1);
        return line;
    }
    static std::vector<GlobalPlotObject*> Listed()
    {
        std::vector<GlobalPlotObject*> objects;
        SearchableBxNamedObjectList* list = TheGlobalApplicationClass->GetPointerToGlobalPlotObjectList();
        for (int32_t i = 0; list && i < list->Howmany(); ++i)
            objects.push_back(static_cast<GlobalPlotObject*>(list->GetPointerToDataAbsolutePos(i)));
        return objects;
    }
    int Rectangles() const
    {
        int count = 0;
        VoidPointerStack* objects = viewer->pages.objects;
        for (int32_t k = 0; objects && k < objects->Howmany(); ++k) {
            auto* o = static_cast<BXOtherPlotObjects*>(objects->GetItem(k));
            if (o && o->GetState() == kPageObjectFilledRectangle) ++count;
        }
        return count;
    }
    // The scatter drawn into the window's port (no chart table draws it in an update),
    // saved under the name.
    void Picture(const char* name)
    {
        DrawOnTheScreen(viewer, &BXGraphicsViewerWindow::NewNOTUSEDScatter);
        EXPECT_EQ(SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath(name).c_str()), 1);
    }
};

TEST_F(GasScatterRealInputTest, EditClearOnTheMenuBarRemovesTheSelectedLineAndRectangleOnly)
{
    // Two lines apart on the plot; the screen drawing gives each its frame (window pixels).
    GlobalPlotObject* gone = AddMixingLine(62, -49, 70, -45);
    GlobalPlotObject* kept = AddMixingLine(80, -42, 88, -39);
    const longRect area = viewer->well.livePrintableArea;
    BXOtherPlotObjects* rectangle =
        AddPageObject(viewer, kPageObjectFilledRectangle, longRect{area.top + 20, area.top + 60, area.left + 40, area.left + 120});
    Picture("gas-scatter-real-drawn.png");
    const longRect f = gone->GetLastFrame(), g = kept->GetLastFrame();
    ASSERT_GT(f.right - f.left, 20) << "the drawing framed the line";
    ASSERT_TRUE(f.right < g.left || g.right < f.left) << "the frames lie apart";

    // A real click on the rectangle selects it.
    const longRect r = *rectangle->GetFrame();
    const Point inside{static_cast<int16_t>((r.top + r.bottom) / 2 + viewer->drawing.globalOffset[1]),
                       static_cast<int16_t>((r.left + r.right) / 2 + viewer->drawing.globalOffset[0])};
    ASSERT_TRUE(SimulateRealClick(window, inside, 1, 0));
    ASSERT_TRUE(PumpUntil([&] { return rectangle->IsSelected() == 1; }, 3000)) << "a click selects the rectangle";

    // The line is chosen where its frame's left edge lies, as the scatter's objects take a
    // click (the viewer's click engine offers them none).
    Point onTheEdge{static_cast<int16_t>((f.top + f.bottom) / 2), static_cast<int16_t>(f.left + 1)};
    ASSERT_EQ(viewer->ToggleSelectionOfRelevantNOTUSEDGlobalPlotObjects(&onTheEdge, 1), 1);
    EXPECT_EQ(gone->IsSelected(), 1);
    EXPECT_EQ(kept->IsSelected(), 0);
    Picture("gas-scatter-real-selected.png");

    ASSERT_TRUE(realinputviewer::ChooseFromTheMenuBar(window, {"Edit", "Clear"})) << "Edit and Clear shown and pressed";
    EXPECT_TRUE(PumpUntil([&] { return Listed().size() == 1; }, 3000));
    EXPECT_EQ(Listed(), std::vector<GlobalPlotObject*>{kept}) << "the selected line goes, the other stays";
    EXPECT_EQ(Rectangles(), 0) << "the selected rectangle goes";
    Picture("gas-scatter-real-cleared.png");
}

}  // namespace
