// A line series used through the X server as a user uses it: the application opens a
// worksheet file of x = 1 ... 10 and y = x², a viewer shows it, a real press on the second
// chart-type menu button pops its menu up and its first item, "X-Y Line Series (Sort Along
// X)", is chosen in the menu that shows; y is drawn along x with its markers, and a real
// click on a marker and a real marquee drag select rows in the chart and in the worksheet.
// The window as seen is saved after each step. Run on its own (the suite's name ends in
// "RealInputTest"): it moves the pointer and needs the focus.
#include "viewer/testing/RealInputViewer.h"

#include "app/application/ApplicationMessageHub.h"
#include "app/documents/Documents.h"
#include "app/loop/EventLoop.h"
#include "app/main/Startup.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/controls/Controls.h"
#include "platform/events/Events.h"
#include "platform/files/Files.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "worksheet/table/BXTableWindow.h"

#include <gdk/gdk.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

class LineChartsRealInputTest : public realinputviewer::ViewerOnAWorksheetTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(SetUpTheApplication());
        // x and y = x².
        ASSERT_NO_FATAL_FAILURE(OpenAViewerOnAWorksheet("Squares", SquaresColumns(), "Lines"));
        Settle();
        ShowThePageAtFullSize();
    }
    // The screen pass, and where each row's marker was drawn.
    void Draw()
    {
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        markers.clear();
        for (const HitListEntry& e : ScreenHitList(viewer))
            if (e.h != -32000) markers[e.objectIndex] = Point{e.v, e.h};
    }
    void Picture(const char* name)
    {
        Draw();
        EXPECT_EQ(SaveWindowsAsSeenToPNG({window}, ReviewPicturePath(name).c_str()), 1);
    }
    static std::set<int> Selected(BXVirtualDataBase* view) { return SelectedRows(view, 10); }
    std::map<int, Point> markers;
};

TEST_F(LineChartsRealInputTest, TheChartTypeMenuChoosesTheLineSeriesWhoseMarkersAClickAndAMarqueeSelect)
{
    // The second chart-type menu button's first item.
    ASSERT_TRUE(ChooseTheChartTypeThroughItsMenu(1, 0, 0)) << "X-Y Line Series (Sort Along X)";
    Picture("line-real-chart-type.png");

    // y along x, picked in the palette's two lists as their own tracking of a press selects
    // a row (an item is its variable's number + 1); its markers shown.
    NewVariableSelPallette* palette = TheApplicationMessageHub()->GetTheVariableSelPallette();
    ASSERT_NE(palette, nullptr);
    const DataBrowserItemID series = 2, shared = 1;
    SetDataBrowserSelectedItems(palette->GetBrowser(0), 1, &series, kDataBrowserItemsAssign);
    Settle();
    SetDataBrowserSelectedItems(palette->GetBrowser(1), 1, &shared, kDataBrowserItemsAssign);
    SettleOnce([&] { return viewer->chart.picks[0] == 1 && viewer->chart.picks[1] == 0; });
    ASSERT_EQ(viewer->chart.picks[0], 1) << "the series";
    ASSERT_EQ(viewer->chart.picks[1], 0) << "the shared variable";
    viewer->chart.markersShown[0] = 1;
    viewer->mirrors.markerTables[0][0] = 2;
    viewer->chart.markerSizeStep[0] = 4;
    viewer->chart.legendOn = 0;
    Draw();
    ASSERT_EQ(markers.size(), 10u) << "every row's marker";
    Picture("line-real-drawn.png");

    // A click on row 4's marker selects it, in the worksheet too.
    ASSERT_EQ(viewer->GetSelectedActionSelButton(), 0) << "the marquee tool is the first";
    const Point p = markers[4];
    ASSERT_TRUE(SimulateRealClick(window, p, 1, 0));
    SettleOnce([&] { return Selected(sheet->GetVirtualDataBase()) == std::set<int>{4}; });
    EXPECT_EQ(Selected(viewer->chart.dataView), (std::set<int>{4}));
    EXPECT_EQ(Selected(sheet->GetVirtualDataBase()), (std::set<int>{4})) << "the worksheet hears it";
    Picture("line-real-marker-click.png");

    // A marquee from left of and above row 2's marker to right of and below row 5's.
    const Point a = markers[2], b = markers[5];
    const Point from{static_cast<int16_t>(b.v - 6), static_cast<int16_t>(a.h - 6)};
    const Point to{static_cast<int16_t>(a.v + 6), static_cast<int16_t>(b.h + 6)};
    const Point step1{static_cast<int16_t>(from.v + 5), static_cast<int16_t>(from.h + 10)};
    const Point step2{static_cast<int16_t>(to.v - 5), static_cast<int16_t>(to.h - 10)};
    ASSERT_TRUE(SimulateRealDrag(window, {from, step1, step2, to, to}, 1, 0));
    for (int k = 0; k < 200 && (RealDragPlaying() || k < 5); ++k) Pump(20);
    SettleOnce([&] { return Selected(sheet->GetVirtualDataBase()) == std::set<int>{2, 3, 4, 5}; });
    EXPECT_EQ(Selected(viewer->chart.dataView), (std::set<int>{2, 3, 4, 5}));
    EXPECT_EQ(Selected(sheet->GetVirtualDataBase()), (std::set<int>{2, 3, 4, 5}));
    Picture("line-real-marquee.png");
}

}  // namespace
