// Pies used through the X server as a user uses them: the application opens a worksheet
// file of eight rows, a viewer shows it, a real press on the fourth chart-type menu button
// pops its menu up and its first item, "Pie", is chosen in the menu that shows; three
// variables are picked in the palette's list, three pies stand in a grid, and a real click
// on a slice of the first pie selects that row in all three pies in one drawing and in the
// worksheet window. The window as seen is saved after each step. Run on its own (the
// suite's name ends in "RealInputTest"): it moves the pointer and needs the focus.
#include "viewer/testing/RealInputViewer.h"

#include "app/documents/Documents.h"
#include "app/loop/EventLoop.h"
#include "app/main/Startup.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/ScreenPictures.h"
#include "charts/common/tests/UserPathSteps.h"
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

class PieChartsRealInputTest : public realinputviewer::ViewerOnAWorksheetTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(SetUpTheApplication());
        app->BuildColorPalettesForWindows();
        // Eight rows, three positive columns, row 7 the largest of each.
        ASSERT_NO_FATAL_FAILURE(OpenAViewerOnAWorksheet("Shares",
                                                        {{"a", kBXSubNumbers, {"10", "20", "30", "40", "50", "60", "70", "80"}},
                                                         {"b", kBXSubNumbers, {"1", "2", "3", "4", "5", "6", "7", "8"}},
                                                         {"c", kBXSubNumbers, {"2", "2", "2", "2", "2", "2", "2", "9"}}},
                                                        "Pies"));
        Settle();
        ShowThePageAtFullSize();
    }
    void Picture(const char* name) { EXPECT_EQ(SaveWindowsAsSeenToPNG({window}, ReviewPicturePath(name).c_str()), 1); }
    // The middle of the pixels of slot `slot`'s colour within rows top … bottom of the
    // window's drawing; (-1, -1) when none has it.
    Point MiddleOfColour(int slot, int top, int bottom, int left, int right) const
    {
        const RGBColor& s = viewer->chart.pieSliceColour[slot];
        const uint32_t rgb = uint32_t(s.red >> 8) << 16 | uint32_t(s.green >> 8) << 8 | (s.blue >> 8);
        long sumH = 0, sumV = 0, count = 0;
        for (int v = top; v < bottom; v += 2)
            for (int h = left; h < right; h += 2)
                if ((ProbePortPixel(viewer->GetBaseWindowPort(), h, v) & 0xFFFFFF) == rgb) {
                    sumH += h;
                    sumV += v;
                    count++;
                }
        if (count == 0) return Point{-1, -1};
        return Point{static_cast<int16_t>(sumV / count), static_cast<int16_t>(sumH / count)};
    }
    static std::set<int> Selected(BXVirtualDataBase* view) { return SelectedRows(view, 8); }
};

TEST_F(PieChartsRealInputTest, TheChartTypeMenuChoosesPiesWhoseSliceAClickSelectsInEveryPie)
{
    // The fourth chart-type menu button's first item.
    ASSERT_TRUE(ChooseTheChartTypeThroughItsMenu(3, 0, 13)) << "Pie";
    Picture("pie-real-chart-type.png");

    // a, b and c picked in the palette's list as its own tracking of a press selects rows
    // (an item is its variable's number + 1).
    ASSERT_NO_FATAL_FAILURE(PickInThePalettesLists({{1, 2, 3}}));
    for (int k = 0; k < 50 && viewer->chart.picks[0] != 0; ++k) Pump(20);
    ASSERT_EQ(viewer->chart.picks[0], 0);
    viewer->chart.legendOn = 0;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    Picture("pie-real-drawn.png");

    // Row 7's slice of the first pie (one pie per row of the grid: the top third).
    const longRect f = viewer->chart.frame;
    const int dx = viewer->drawing.globalOffset[0], dy = viewer->drawing.globalOffset[1];
    const int third = (f.bottom - f.top) / 3;
    const Point slice = MiddleOfColour(7, f.top + dy, f.top + dy + third, f.left + dx, f.right + dx);
    ASSERT_GE(slice.h, 0) << "row 7's slice colour in the first pie";
    ASSERT_EQ(viewer->GetSelectedActionSelButton(), 0) << "the marquee tool is the first";
    ASSERT_TRUE(SimulateRealClick(window, slice, 1, 0));
    for (int k = 0; k < 100 && Selected(sheet->GetVirtualDataBase()) != std::set<int>{7}; ++k) Pump(20);
    EXPECT_EQ(Selected(viewer->chart.dataView), (std::set<int>{7}));
    EXPECT_EQ(Selected(sheet->GetVirtualDataBase()), (std::set<int>{7})) << "the worksheet hears it";
    // One drawing shows the row selected in every pie: no slice keeps row 7's own colour.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    for (int j = 0; j < 3; j++)
        EXPECT_LT(MiddleOfColour(7, f.top + dy + j * third, f.top + dy + (j + 1) * third, f.left + dx, f.right + dx).h, 0)
            << "pie " << j;
    Picture("pie-real-slice-click.png");
}

}  // namespace
