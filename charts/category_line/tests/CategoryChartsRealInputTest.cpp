// The 3-D pie chart and the line series across categories used through the X server as a user
// uses them, on a viewer over a worksheet of rows: "3D Pie" chosen with a real press on the
// fourth chart-type menu button and a real choice of its fourth item, three variables in the
// palette's value list (a pie each); a real drag of the rubber band over two neighbouring
// slices of one pie selects exactly those two rows, in every pie and in the worksheet. "Line
// Series (Across X Categories)" chosen from the second button's menu, the rows as categories
// by a real click on the palette's box; a real click on a point selects its row. The window
// as seen is saved after each step. Run on its own (the suite's name ends in "RealInputTest").
#include "viewer/testing/RealInputViewer.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/collections/HitLists.h"
#include "model/view/DataView.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/controls/Controls.h"
#include "platform/testing/TestFixtures.h"
#include "prefs/records/PreferenceRecords.h"
#include "viewer/records/ChartTypeTable.h"
#include "worksheet/table/BXTableWindow.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 6;

std::vector<HeadlessColumn> CategoryColumns()
{
    std::vector<HeadlessColumn> c{{"a", kBXSubNumbers, {}}, {"b", kBXSubNumbers, {}}, {"c", kBXSubNumbers, {}}};
    for (int r = 0; r < kRows; ++r) {
        c[0].values.push_back(std::to_string(2 + r));
        c[1].values.push_back(std::to_string(7 - r));
        c[2].values.push_back(std::to_string(3 + (r % 3)));
    }
    return c;
}

uint32_t Rgb(const RGBColor& c) { return uint32_t(c.red >> 8) << 16 | uint32_t(c.green >> 8) << 8 | (c.blue >> 8); }

class CategoryChartsRealInputTest : public realinputviewer::ViewerOnAWorksheetTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SetUpAViewerOnAWorksheet("Categories", CategoryColumns(), "Categories"));
        RGBColor& chosen = app->GetTheApplicationPreferences()->selectedObjectColor;
        savedSelection = chosen;
        chosen = RGBColor{0, 50000, 50000};
    }
    void TearDown() override
    {
        if (app) app->GetTheApplicationPreferences()->selectedObjectColor = savedSelection;
        ViewerOnAWorksheetTest::TearDown();
    }
    std::set<int> Selected(BXVirtualDataBase* view) { return SelectedRows(view, kRows); }
    uint32_t Pixel(int h, int v) const { return ProbePortPixel(viewer->GetBaseWindowPort(), h, v) & 0xFFFFFF; }
    void PickTheThreeVariables()
    {
        NewVariableSelPallette* palette = TheGlobalApplicationClass->GetTheVariableSelPallette();
        ASSERT_NE(palette, nullptr);
        const DataBrowserItemID values[] = {1, 2, 3};
        SetDataBrowserSelectedItems(palette->GetBrowser(0), 3, values, kDataBrowserItemsAssign);
        ASSERT_TRUE(
            PumpUntil([&] { return viewer->chart.dataView && IsAChartTypeNumber(viewer->chart.chartType); }, 1000));
    }
    void Drag(const std::vector<Point>& path)
    {
        ASSERT_TRUE(SimulateRealDrag(window, path, 1, 0));
        ASSERT_TRUE(PumpUntil([] { return !RealDragPlaying(); }, 4000)) << "the drag was played";
    }
    RGBColor savedSelection{};
};

TEST_F(CategoryChartsRealInputTest, ARubberBandOverTwoSlicesOfOnePieSelectsThemInEveryPie)
{
    ASSERT_TRUE(ChooseTheChartTypeThroughItsMenu(3, 3, 120)) << "3D Pie";
    ASSERT_NO_FATAL_FAILURE(PickTheThreeVariables());
    // This fixture loads no preference colours: a fill of its own for each row's slices.
    const RGBColor fills[kRows] = {{52000, 12000, 12000}, {62000, 40000, 0},   {60000, 60000, 10000},
                                   {20000, 40000, 12000}, {12000, 12000, 52000}, {40000, 16000, 48000}};
    for (int r = 0; r < kRows; r++) viewer->chart.pieSliceColour[r] = fills[r];
    viewer->chart.legendOn = 0;
    SetSelectedRows(viewer, {});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("category-real-pies.png").c_str()), 1);
    ASSERT_EQ(ScreenHitList(viewer).size(), static_cast<size_t>(3 * kRows)) << "a slice a row in each of three pies";

    // A short band on the seam of two slices' tops, touching no third slice's colour.
    auto slotOf = [&](uint32_t colour) {
        for (int r = 0; r < kRows; r++)
            if (Rgb(viewer->chart.pieSliceColour[r]) == colour) return r;
        return -1;
    };
    const longRect f = viewer->chart.frame;
    const int dh = viewer->drawing.globalOffset[0], dv = viewer->drawing.globalOffset[1];
    int first = -1, second = -1;
    Point from{}, to{};
    for (int v = f.top + dv + 4; v < f.bottom + dv - 4 && second < 0; v += 2)
        for (int h = f.left + dh + 4; h < f.right + dh - 16 && second < 0; h += 2) {
            const int a = slotOf(Pixel(h, v)), b = slotOf(Pixel(h + 10, v));
            if (a < 0 || b < 0 || a == b) continue;
            bool clean = true;
            for (int y = v - 2; clean && y <= v + 2; y++)
                for (int x = h - 2; clean && x <= h + 12; x++) {
                    const int s = slotOf(Pixel(x, y));
                    clean = s < 0 ? Pixel(x, y) != 0xFFFFFFu : (s == a || s == b);
                }
            if (!clean) continue;
            first = a;
            second = b;
            from = Point{static_cast<int16_t>(v - 2), static_cast<int16_t>(h - 2)};
            to = Point{static_cast<int16_t>(v + 2), static_cast<int16_t>(h + 12)};
        }
    ASSERT_GE(second, 0) << "two slices meet somewhere in the pies";
    const Point middle{static_cast<int16_t>((from.v + to.v) / 2), static_cast<int16_t>((from.h + to.h) / 2)};
    // The pointer rests at the far corner before the release, as a user's hand does.
    ASSERT_NO_FATAL_FAILURE(Drag({from, middle, to, to, to}));
    const std::set<int> both{first, second};
    ASSERT_TRUE(PumpUntil([&] { return Selected(viewer->chart.dataView) == both; }, 3000))
        << "rows " << first << " and " << second << " alone are selected; " << Selected(viewer->chart.dataView).size()
        << " selected, band pending " << viewer->mosaic.selectionRect.left << " drag " << from.h << "," << from.v << " to " << to.h << "," << to.v;
    EXPECT_TRUE(PumpUntil([&] { return Selected(sheet->GetVirtualDataBase()) == both; }, 2000)) << "the worksheet hears it";
    ASSERT_NO_FATAL_FAILURE(Picture("category-real-pies-band.png"));
    // Every pie draws the two rows' tops in the selection colour and no longer in their own.
    const uint32_t chosen = Rgb(app->GetTheApplicationPreferences()->selectedObjectColor);
    long selectedPixels = 0, leftInTheirOwn = 0, others = 0;
    for (int v = f.top + dv; v < f.bottom + dv; v += 2)
        for (int h = f.left + dh; h < f.right + dh; h += 2) {
            const uint32_t p = Pixel(h, v);
            selectedPixels += p == chosen;
            const int s = slotOf(p);
            leftInTheirOwn += s == first || s == second;
            others += s >= 0 && s != first && s != second;
        }
    EXPECT_GT(selectedPixels, 0);
    EXPECT_EQ(leftInTheirOwn, 0);
    EXPECT_GT(others, 0) << "the other slices keep their colours";
}

TEST_F(CategoryChartsRealInputTest, ARealClickOnAPointOfTheLinesAcrossTheRowsSelectsItsRow)
{
    ASSERT_TRUE(ChooseTheChartTypeThroughItsMenu(1, 2, 99)) << "Line Series (Across X Categories)";
    ASSERT_NO_FATAL_FAILURE(PickTheThreeVariables());
    NewVariableSelPallette* palette = TheGlobalApplicationClass->GetTheVariableSelPallette();
    // A real click on "Use Object Names as Categories": the rows are the categories.
    ASSERT_TRUE(ClickThePalettesCheckBox(palette, 0));
    ASSERT_TRUE(PumpUntil([&] { return viewer->GetPallettesCheckBoxValue(0) == 1; }, 2000)) << "the box is checked";
    viewer->chart.legendOn = 1;
    ASSERT_NO_FATAL_FAILURE(Picture("category-real-lines.png"));
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), static_cast<size_t>(3 * kRows)) << "a point a series and row";

    // A real click on series b's point of row 4.
    const HitListEntry& point = hits[kRows + 4];
    ASSERT_EQ(point.objectIndex, 4);
    ASSERT_TRUE(SimulateRealClick(window, Point{static_cast<int16_t>(point.v), static_cast<int16_t>(point.h)}, 1, 0));
    ASSERT_TRUE(PumpUntil([&] { return Selected(viewer->chart.dataView) == std::set<int>{4}; }, 3000)) << "row 4 alone";
    EXPECT_TRUE(PumpUntil([&] { return Selected(sheet->GetVirtualDataBase()) == std::set<int>{4}; }, 2000))
        << "the worksheet hears it";
    ASSERT_NO_FATAL_FAILURE(Picture("category-real-lines-click.png"));
}

}  // namespace
