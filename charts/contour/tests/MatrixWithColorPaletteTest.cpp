// The colour-palette matrix: cells placed on the worksheet's recorded grid or on column and
// row numbers, flips, the range filter, the smoothing, manual levels that cannot advance,
// the pane messages, the print against the screen, and the clipping polygons of chart 139
// (pairs of variables, union of several, a polygon around the whole view).

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/contour/tests/ContourTestColumns.h"
#include "charts/contour/ContourChartParts.h"
#include "charts/contour/MatrixWithColorPalette.h"
#include "charts/line/tests/PrintAgreement.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/VariableDescription.h"
#include "viewer/files/ChartRecordParts.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace matrix_palette_test {

using contour_chart_test::Entry;
using contour_chart_test::EntryOf;
using contour_chart_test::Numbers;

// Four variables of three rows: value 10 c + r, and two polygon variables.
std::vector<HeadlessColumn> FourByThree(const std::vector<double>& px = {}, const std::vector<double>& py = {})
{
    std::vector<HeadlessColumn> columns;
    for (int c = 0; c < 4; ++c) {
        const char* names[] = {"A", "B", "C", "D"};
        columns.push_back(Numbers(names[c], {10.0 * c, 10.0 * c + 1, 10.0 * c + 2}));
    }
    std::vector<double> x = px, y = py;
    x.resize(3, NAN);
    y.resize(3, NAN);
    columns.push_back(Numbers("PX", x));
    columns.push_back(Numbers("PY", y));
    return columns;
}

class MatrixWithColorPaletteTest : public ChartViewerLayersTest {
protected:
    void Make(const std::vector<HeadlessColumn>& columns, int32_t id, const std::vector<std::vector<long>>& lists,
              bool coordinates)
    {
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Grid", columns));
        if (coordinates) {
            MatrixCoordinates* m = source->GetVirtualDataBase()->GetPointerToMatrixCoordinates();
            ASSERT_NE(m, nullptr);
            *m = MatrixCoordinates{};
            m->xStart = 10, m->xEnd = 40, m->yStart = 0, m->yEnd = 100;
            m->values[0] = -27, m->values[1] = 4, m->values[2] = -27, m->values[3] = 3;
        }
        if (id == 16) {
            ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 4, 2), 1);
        } else {
            ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 4, 2), 1);
            SetChartTypeByID(viewer, id);
        }
        ASSERT_EQ(viewer->chart.chartType, id);
        ASSERT_EQ(SetSelectionLists(viewer, lists), 1);
        for (int i = 0; i < 256; i++) viewer->chart.zMapColours[i] = Entry(i);
        viewer->chart.colorLegend.kind = 0;
        viewer->chart.legendOn = 0;
        Palette(1, 13, 1, 1);
    }
    void Palette(int kind, int interval, int filter, int flip, std::initializer_list<int> boxes = {0, 1, 0})
    {
        SetPaletteValues(viewer, {}, boxes, {kind, interval, filter, flip});
    }
    int EntryAt(double x, double y)
    {
        int h = 0, v = 0;
        viewer->GetGraphicsPort()->GetIntegerCoordinates(x, y, &h, &v);
        return EntryOf(WindowPixel(h, v));
    }
    void Snapshot(const char* name) { (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath(name).c_str()); }
};

// The entry of a value over the range 0 to 32.
int EntryFor(double z) { return static_cast<int>(z / 32.0 * 255.0); }

// Cell (c, r) sits on the recorded grid (X 10 to 40, Y 0 to 100), or on column and row
// numbers when the worksheet records none or a record of another size.
TEST_F(MatrixWithColorPaletteTest, CellsSitOnTheRecordedGridOrOnTheirNumbers)
{
    struct Case {
        const char* what;
        bool coordinates;
        int columns;
        double x0, dx, y0, dy;
    };
    for (const Case c : {Case{"recorded", true, 4, 10, 10, 0, 50}, Case{"none", false, 4, 0, 1, 0, 1},
                         Case{"of another size", true, 5, 0, 1, 0, 1}}) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Make(FourByThree(), 16, {{0, 1, 2, 3}}, c.coordinates));
        if (c.columns != 4) source->GetVirtualDataBase()->GetPointerToMatrixCoordinates()->values[1] = c.columns;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        if (c.coordinates && c.columns == 4) Snapshot("contour-matrix-recorded.png");
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        for (int col = 0; col < 4; ++col)
            for (int row = 0; row < 3; ++row)
                EXPECT_NEAR(EntryAt(c.x0 + (col + (col == 3 ? -0.1 : 0.1)) * c.dx,
                                    c.y0 + (row + (row == 2 ? -0.1 : 0.1)) * c.dy),
                            EntryFor(10.0 * col + row), 2)
                    << col << ", " << row;
    }
}

// Flip 4 reverses rows and columns; the range filter makes holes and narrows the range.
TEST_F(MatrixWithColorPaletteTest, FlipsAndTheRangeFilter)
{
    ASSERT_NO_FATAL_FAILURE(Make(FourByThree(), 16, {{0, 1, 2, 3}}, true));
    Palette(1, 13, 1, 4);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 3; ++row)
            EXPECT_NEAR(EntryAt(10 + col * 10 + (col == 3 ? -1 : 1), row * 50 + (row == 2 ? -5 : 5)),
                        EntryFor(10.0 * (3 - col) + (2 - row)), 2);

    Palette(1, 13, 1, 1);
    auto* entry = static_cast<VariableSpecificParametersUsedInvariablSpecificDepot*>(
        std::malloc(sizeof(VariableSpecificParametersUsedInvariablSpecificDepot)));
    InitVariableSpecificDepotEntry(entry);
    entry->binStart = 10;
    entry->binStep = 20;
    entry->binSwitch = 1;
    int ok = 0;
    viewer->chart.histogramRecords->Insert("$$$$MatrixContourFilterRange$$$_9352_$$$$", entry, &ok);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_LE(viewer->mirrors.colourLegendExtras.dataMaximum, 20);
    EXPECT_GE(viewer->mirrors.colourLegendExtras.dataMinimum, 10);
    // Column 0 (0 to 2) and column 3 (30 to 32) are holes; column 1 spans 10 to 12 of 10 to 20.
    EXPECT_EQ(EntryAt(11, 5), -1);
    EXPECT_EQ(EntryAt(39, 55), -1);
    EXPECT_NEAR(EntryAt(21, 55), static_cast<int>((11 - 10) / 10.0 * 255), 2);
}

TEST(ContourMatrixSmoothingTest, MeansFillHolesAndNeedRoomForTheirWindow)
{
    double a[3] = {1, 1, 1}, b[3] = {1, UNDEFINED_VALUE, 1}, c[3] = {1, 1, 1};
    double* m[3] = {a, b, c};
    ASSERT_TRUE(SmoothTheContourMatrix(m, 3, 3, 1));
    for (double* column : m)
        for (int r = 0; r < 3; ++r) EXPECT_DOUBLE_EQ(column[r], 1);
    // Two columns leave no room for a window of three.
    double d[3] = {1, 2, 3}, e[3] = {4, UNDEFINED_VALUE, 6};
    double* two[2] = {d, e};
    EXPECT_FALSE(SmoothTheContourMatrix(two, 2, 3, 1));
    EXPECT_EQ(e[1], UNDEFINED_VALUE);
    // A 5 x 5 ramp: the centre takes the mean of its 3 x 3 window, the corner its 2 x 2.
    std::vector<std::vector<double>> ramp(5, std::vector<double>(5));
    std::vector<double*> p;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) ramp[i][j] = i * 5 + j;
        p.push_back(ramp[i].data());
    }
    ASSERT_TRUE(SmoothTheContourMatrix(p.data(), 5, 5, 1));
    EXPECT_DOUBLE_EQ(ramp[2][2], 12);
    EXPECT_DOUBLE_EQ(ramp[0][0], (0 + 1 + 5 + 6) / 4.0);
    EXPECT_DOUBLE_EQ(ramp[0][2], (1 + 2 + 3 + 6 + 7 + 8) / 6.0);
}

// Picks the chart cannot use post their message on screen only; every drawing kind draws,
// also with manual levels whose step cannot advance or would take too many steps.
TEST_F(MatrixWithColorPaletteTest, PaneMessagesAndManualLevelsThatCannotAdvance)
{
    ASSERT_NO_FATAL_FAILURE(Make(FourByThree(), 16, {{0}}, true));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    std::vector<std::string> keys;
    EXPECT_EQ(PostedPaneCondition(viewer, &keys), PostedPane::NoValidData);
    EXPECT_NE(std::find(keys.begin(), keys.end(), "Bx_InsufficientSelections_Contour Matrix"), keys.end());
    ExpectThePrintPostsNothing(bxContourMapID_Thematic);

    ASSERT_NO_FATAL_FAILURE(Make(FourByThree(), 16, {{0, 1}}, true));
    auto* type = static_cast<unsigned char*>(viewer->chart.dataView->GetVariableList()->GetPointerToDataAbsolutePos(1));
    ASSERT_NE(type, nullptr);
    const unsigned char numeric = *type;
    *type = kMenuDate;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    keys.clear();
    EXPECT_EQ(PostedPaneCondition(viewer, &keys), PostedPane::InsufficientSelections);
    EXPECT_NE(std::find(keys.begin(), keys.end(), "UnUsableDateOrTimeData"), keys.end());
    *type = numeric;

    // Equal values: a colour range without spread and an automatic step of 0.
    std::vector<HeadlessColumn> flat = FourByThree();
    for (int c = 0; c < 4; ++c)
        for (std::string& v : flat[c].values) v = "5";
    ASSERT_NO_FATAL_FAILURE(Make(flat, 16, {{0, 1, 2, 3}}, true));
    ManualContourAttributesForMatrix& manual = viewer->mirrors.manualContour;
    InitManualContourAttributesForMatrix(&manual);
    viewer->chart.legendOn = 1;
    viewer->chart.legendRect[0] = longRect{40, 0, 760, 0};
    for (double interval : {0.0, -1.0, 1e-300, UNDEFINED_VALUE}) {
        manual.firstLevel = 5;
        manual.interval = interval;
        manual.levelsSet = 1;
        manual.minorLines = 1;
        manual.minorCount = 1000000;
        for (int kind = 1; kind <= 8; ++kind) {
            Palette(kind, kind * 3, kind % 3 + 1, kind % 4 + 1, {kind & 1, kind & 2, 1});
            ASSERT_EQ(RunTheScreenPass(viewer), 1);
            viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxContourMapID_Thematic)->print);
        }
    }
}

TEST_F(MatrixWithColorPaletteTest, ThePrintAgreesWithTheScreen)
{
    ASSERT_NO_FATAL_FAILURE(Make(FourByThree(), 16, {{0, 1, 2, 3}}, true));
    Palette(2, 13, 1, 1);
    viewer->chart.legendOn = 1;
    viewer->chart.legendRect[0] = longRect{40, 0, 760, 0};
    const SeriesPrintAgreement agreement = DrawTheChartOnScreenAndInPrint(viewer, "contour-matrix-print");
    EXPECT_GT(agreement.inked, 1000);
    EXPECT_LT(agreement.differing, agreement.inked / 20);
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
}

// Chart 139: the picture inside the polygons only, for two polygons their union, for a
// polygon with no vertex in the view but an edge across it the part inside; without polygon
// variables no clip. (The outlines' shadows darken the insides: the port's shadow of a
// stroke fills its path; "painted" is any colour of no green.)
TEST_F(MatrixWithColorPaletteTest, PolygonsClipTheMatrixToTheirUnion)
{
    auto painted = [&](double x, double y) {
        int h = 0, v = 0;
        viewer->GetGraphicsPort()->GetIntegerCoordinates(x, y, &h, &v);
        const uint32_t p = WindowPixel(h, v);
        return p != 0xFFFFFFu && (p >> 8 & 255) <= 1;
    };
    // Two triangles in the two lower corners of the recorded grid (X 10 to 40, Y 0 to 100).
    std::vector<HeadlessColumn> columns = FourByThree({10, 20, 10}, {0, 0, 40});
    columns.push_back(Numbers("QX", {40, 40, 30}));
    columns.push_back(Numbers("QY", {0, 40, 0}));
    ASSERT_NO_FATAL_FAILURE(Make(columns, 139, {{4, 6}, {0, 1, 2, 3}}, true));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("contour-matrix-139-two-polygons.png");
    EXPECT_TRUE(painted(11.5, 5));
    EXPECT_TRUE(painted(38.5, 5));
    EXPECT_FALSE(painted(22, 60));
    EXPECT_FALSE(painted(22, 90));
    // One pair [4, 5]: only the first triangle.
    ASSERT_EQ(SetSelectionLists(viewer, {{4, 5}, {0, 1, 2, 3}}), 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(painted(11.5, 5));
    EXPECT_FALSE(painted(38.5, 5));
    // No polygon variables: unclipped.
    ASSERT_EQ(SetSelectionLists(viewer, {{}, {0, 1, 2, 3}}), 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_GE(EntryAt(22, 60), 0);
    EXPECT_GE(EntryAt(38, 90), 0);

    // Every vertex far outside, the edge y = 50 - 4 (x - 25) across the view: below it is
    // drawn, above it not.
    columns = FourByThree({-1000, 287.5, -1000}, {-1000, -1000, 4150});
    ASSERT_NO_FATAL_FAILURE(Make(columns, 139, {{4}, {0, 1, 2, 3}}, true));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("contour-matrix-139-crossing-edge.png");
    EXPECT_TRUE(painted(15, 50));
    EXPECT_FALSE(painted(38, 90));
}

}  // namespace matrix_palette_test
