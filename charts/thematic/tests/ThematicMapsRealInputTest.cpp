// The polygon map used through the X server: the application opens a worksheet file of
// three nested squares and a square beside them with rows naming them, a viewer shows chart
// 95 as a viewer file leaves it (the map shaded by counts), a real click inside the
// innermost square selects only its columns and the rows naming it, a real shift-drag
// marquee around the square beside them adds that one, and a shift-option-click on the
// innermost square takes it away again; the worksheet hears every step. The window and the worksheet
// as seen are saved after each step. Run on its own (the suite's name ends in
// "RealInputTest"): it moves the pointer and needs the focus.
#include "viewer/testing/RealInputViewer.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

class ThematicMapsRealInputTest : public realinputviewer::ViewerOnAWorksheetTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(SetUpAViewerOnAWorksheet(
            "Map",
            {{"Outer_X", kBXSubNumbers, {"5", "10", "10", "5", "", ""}},
             {"Outer_Y", kBXSubNumbers, {"4", "4", "10", "10", "", ""}},
             {"Mid_X", kBXSubNumbers, {"6", "9", "9", "6", "", ""}},
             {"Mid_Y", kBXSubNumbers, {"5", "5", "9", "9", "", ""}},
             {"Inner_X", kBXSubNumbers, {"7", "8", "8", "7", "", ""}},
             {"Inner_Y", kBXSubNumbers, {"6", "6", "8", "8", "", ""}},
             {"Side_X", kBXSubNumbers, {"12", "15", "15", "12", "", ""}},
             {"Side_Y", kBXSubNumbers, {"4", "4", "7", "7", "", ""}},
             {"ID", kBXSubText, {"Inner", "Outer", "Side", "Inner", "Mid", "Side"}},
             {"Value", kBXSubNumbers, {"1", "2", "3", "4", "5", "6"}}},
            "Polygons")); }
    // The window point of a world point in the last screen drawing.
    Point At(double x, double y)
    {
        int h = 0, v = 0;
        viewer->GetGraphicsPort()->GetIntegerCoordinates(x, y, &h, &v);
        return Point{static_cast<int32_t>(v), static_cast<int32_t>(h)};
    }
    std::set<long> Columns()
    {
        long n = 0;
        std::unique_ptr<int32_t[]> list(viewer->chart.dataView->CreateListOfAllSelectedVariables(&n));
        std::set<long> out;
        for (long i = 0; i < n && list; ++i) out.insert(list[i]);
        return out;
    }
    // The chart's selection reached: columns and rows in the viewer, rows in the worksheet.
    void Expect(const std::set<long>& columns, const std::set<int>& rows, const char* picture)
    {
        ASSERT_TRUE(PumpUntil([&] { return Columns() == columns && SelectedRows(viewer->chart.dataView, 6) == rows; }, 5000))
            << picture << ": columns " << testing::PrintToString(Columns()) << ", " << SelectedRows(viewer->chart.dataView, 6).size() << " rows";
        EXPECT_TRUE(PumpUntil([&] { return SelectedRows(sheet->GetVirtualDataBase(), 6) == rows; }, 3000))
            << "the worksheet hears it: " << picture;
        Settle();
        Picture(picture);
        EXPECT_EQ(SaveWindowsAsSeenToPNG({window, sheet->GetWindowPtr()},
                                         ReviewPicturePath((std::string("sheet-") + picture).c_str()).c_str()),
                  1);
    }
};

TEST_F(ThematicMapsRealInputTest, AClickAMarqueeAndAShiftOptionClickChooseThePolygonsAndTheirRows)
{
    // Chart 95 as a viewer file holds it: the four squares in pick order, rows named by ID,
    // counts shown with 1:1 units and no borders.
    // (Its lists live in the selected cell's memory, as a file's chart without a cell keeps them.)
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    SetChartTypeByID(viewer, bxThematicPolygonChart);
    ASSERT_EQ(SetSelectionLists(viewer, {{0, 2, 4, 6}}), 1);
    SetVariablePicks(viewer, 0, 8, 9);
    for (int i = 0; i < 256; i++)
        viewer->chart.zMapColours[i] = RGBColor{static_cast<uint16_t>(i * 257), 0x8000, static_cast<uint16_t>(65535 - i * 257)};
    // In front the palette reports its settings: the map's own are set after that.
    EventRecord activate{};
    viewer->Activate(activate);
    Settle();
    ShowThePageAtFullSize();
    SetPaletteValues(viewer, {}, {1, 0, 0, 1}, {5, 1});
    // The map's click mode as its file keeps it (a scatter cell's 0 would pick points).
    viewer->chart.clickMode = 1;
    Picture("thematic-real-map.png");
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    ASSERT_EQ(viewer->GetSelectedActionSelButton(), 0) << "the marquee tool is the first";

    // Inside the innermost square: only its columns and the two rows naming it.
    ASSERT_TRUE(SimulateRealClick(window, At(7.5, 7), 1, 0));
    ASSERT_NO_FATAL_FAILURE(Expect({4, 5}, {0, 3}, "thematic-real-click.png"));

    // A shift-drag marquee wholly around the square beside them adds it.
    const Point from = At(11.5, 7.5), to = At(15.5, 3.5);
    const Point mid{(from.v + to.v) / 2, (from.h + to.h) / 2};
    ASSERT_TRUE(SimulateRealDrag(window, {from, mid, to, to}, 1, GDK_SHIFT_MASK));
    for (int k = 0; k < 200 && (RealDragPlaying() || k < 5); ++k) Pump(20);
    ASSERT_NO_FATAL_FAILURE(Expect({4, 5, 6, 7}, {0, 2, 3, 5}, "thematic-real-shift-marquee.png"));

    // A shift-option-click toggles the innermost square off again and keeps the rest (option
    // alone would also clear what it did not touch).
    ASSERT_TRUE(SimulateRealClick(window, At(7.5, 7), 1, GDK_SHIFT_MASK | GDK_MOD1_MASK));
    ASSERT_NO_FATAL_FAILURE(Expect({6, 7}, {2, 5}, "thematic-real-option-click.png"));
}

}  // namespace
