// The palette's values of a chart without a cell are kept in the memory of the cell whose
// palette design it borrows (here the contour cells' and the bar chart's), as for every
// chart a file brings.
// The OpenGL surface (43), the Voronoi chart (82), contouring by gridding (91) and the
// thematic colour-palette matrix (139) have no cell of their own in the chart-type grid: a
// user gets them from viewer files. Each is drawn with settings away from the defaults,
// saved over a worksheet file, everything closed and the file opened again: the chart keeps
// its type, picks, lists and palette and draws what it drew before, hit list and pixels
// alike. Records a file may hold that no dialog writes (line types, colour steps, manual
// levels and intervals, legend kinds, 3-D axis steps and unterminated font names) are saved,
// opened and drawn without a fault. The grid that contouring by gridding hands to a
// worksheet, saved and opened again, draws as the colour-palette matrix on its grid's
// recorded coordinates.
#include "app/application/ApplicationCommands.h"
#include "charts/contour/tests/ChartFileRoundTrip.h"
#include "charts/contour/tests/ContourTestColumns.h"

#include "foundation/numeric/UndefinedValue.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"
#include "viewer/records/ChartSettingCodes.h"
#include "viewer/records/ChartTypeTable.h"
#include "worksheet/table/BXTableWindow.h"

#include <cmath>
#include <cstring>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace contour_chart_file_test {

using chart_file_round_trip::Drawn;
using contour_chart_test::Entry;
using contour_chart_test::EntryOf;
using contour_chart_test::Numbers;
using chart_file_round_trip::Report;
using ContourChartFileTest = chart_file_round_trip::ChartFileRoundTripTest;

// 30 scattered points of a fixed seed: X, Y, a smooth Z and a second surface Z2.
std::vector<HeadlessColumn> Scattered()
{
    std::vector<double> x, y, z, z2;
    uint32_t seed = 83;
    for (int i = 0; i < 30; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double a = (seed >> 8) % 1000 / 10.0;
        seed = seed * 1664525u + 1013904223u;
        const double b = (seed >> 8) % 1000 / 10.0;
        x.push_back(a);
        y.push_back(b);
        z.push_back(a * 0.5 + b * 0.2);
        z2.push_back(60 - a * 0.3);
    }
    return {Numbers("X", x), Numbers("Y", y), Numbers("Z", z), Numbers("Z2", z2)};
}

// A 4 x 3 matrix (value 10 c + r) and a square polygon over its middle.
std::vector<HeadlessColumn> MatrixWithPolygon()
{
    std::vector<HeadlessColumn> columns;
    const char* names[] = {"A", "B", "C", "D"};
    for (int c = 0; c < 4; ++c) columns.push_back(Numbers(names[c], {10.0 * c, 10.0 * c + 1, 10.0 * c + 2, NAN, NAN}));
    columns.push_back(Numbers("PX", {0.5, 2.5, 2.5, 0.5, 0.5}));
    columns.push_back(Numbers("PY", {0.2, 0.2, 1.8, 1.8, 0.2}));
    return columns;
}

void Colours(BXGraphicsViewerWindow* v)
{
    for (int i = 0; i < 256; i++)
        v->chart.zMapColours[i] = RGBColor{static_cast<uint16_t>(i * 257), 40000, static_cast<uint16_t>((255 - i) * 257)};
}

void SurfaceView(BXGraphicsViewerWindow* v)
{
    v->SetThreeDViewValue(kThreeDElevation, 30);
    v->SetThreeDViewValue(kThreeDAzimuth, 45);
    v->SetThreeDViewValue(kThreeDRoll, 0);
    v->SetThreeDViewValue(kThreeDXYScaling, 1);
    v->SetThreeDViewValue(kThreeDZScaling, 1);
    v->SetThreeDViewValue(kThreeDPlanePosition, 0);
}

struct Case {
    const char* name;
    int32_t chartType;
    std::vector<HeadlessColumn> columns;
    std::function<void(BXGraphicsViewerWindow*)> set;
    size_t hits;
};

std::vector<Case> Cases()
{
    return {
        {"surface-two-sets", 43, Scattered(),
         [](BXGraphicsViewerWindow* v) {
             ASSERT_EQ(SetChartTypeThroughGridCell(v, 2, 7), 1);
             v->chart.chartType = bxContour3DIDXY;
             v->chart.paletteLayout = 3;
             SetVariablePicks(v, 0, 1, 2);
             ASSERT_EQ(SetSelectionLists(v, {{}, {}, {2, 3}, {}}), 1);
             // Axes on, lines 1.
             Report(v, {30, 45, 1, 1, 0}, {1, 0, 0}, {1});
             SurfaceView(v);
             v->chart.integerSettings[kDrawTheThreeDAxesSetting] = 1;
         },
         60},
        {"voronoi-kind-2", 82, Scattered(),
         [](BXGraphicsViewerWindow* v) {
             ASSERT_EQ(SetChartTypeThroughGridCell(v, 4, 1), 1);
             v->chart.chartType = bxVoronoiDiagramID;
             SetVariablePicks(v, 0, 1, 2);
             v->chart.colorLegend.kind = 1;
             Report(v, {}, {1, 0}, {2, 1});
         },
         30},
        {"gridder-quadrants", 91, Scattered(),
         [](BXGraphicsViewerWindow* v) {
             ASSERT_EQ(SetChartTypeThroughGridCell(v, 4, 1), 1);
             v->chart.chartType = bxGridder;
             SetVariablePicks(v, 0, 1, 2);
             // N 4 on a 10 x 10 grid at radius factor 0.25, quadrant balancing, the grid in colours (mode 3).
             Report(v, {4, 10, 10, 0.25}, {0, 0}, {2, 3, 1});
         },
         30},
        {"palette-matrix-polygon", 139, MatrixWithPolygon(),
         [](BXGraphicsViewerWindow* v) {
             ASSERT_EQ(SetChartTypeThroughGridCell(v, 4, 2), 1);
             v->chart.chartType = bxContourMapID_Thematic;
             ASSERT_EQ(SetSelectionLists(v, {{4, 5}, {0, 1, 2, 3}}), 1);
             v->chart.colorLegend.kind = 0;
             Report(v, {}, {0, 1, 0}, {1, 13, 1, 1});
         },
         0},
        // The colour-palette matrix on its own cell (whose memory 139 borrows), flipped.
        {"palette-matrix-flipped", 16, MatrixWithPolygon(),
         [](BXGraphicsViewerWindow* v) {
             ASSERT_EQ(SetChartTypeThroughGridCell(v, 4, 2), 1);
             ASSERT_EQ(SetSelectionLists(v, {{0, 1, 2, 3}}), 1);
             v->chart.colorLegend.kind = 0;
             Report(v, {}, {0, 1, 0}, {1, 13, 1, 4});
         },
         0},
    };
}

// A file's records that no dialog writes, one set for each chart above.
void Hostile(BXGraphicsViewerWindow* v, int variant)
{
    TheViewersSwapSpace& c = v->chart;
    for (LineAndLabelStyle& s : c.contour.styles) {
        s.lineType = variant == 0 ? 0 : 255;
        std::memset(s.fontName, 'W', sizeof s.fontName);  // no terminator
        s.pointSize = variant == 0 ? 0 : -12;
    }
    c.contour.surfaceIntervalA = c.contour.surfaceIntervalB = variant == 0 ? 0 : 300;
    v->mirrors.manualContour.firstLevel = variant == 0 ? UNDEFINED_VALUE : 5;
    v->mirrors.manualContour.interval = variant == 0 ? 0 : -1;
    v->mirrors.manualContour.levelsSet = 1;
    v->mirrors.manualContour.minorLines = 1;
    v->mirrors.manualContour.minorCount = variant == 0 ? -3 : 1000;
    c.colorLegend.kind = variant == 0 ? 5 : -5;
    ThreeDAxisProperty& a = c.threeDAxis;
    a.xStep = variant == 0 ? 0 : -1;
    a.zStep = -2;
    a.xStart = 10, a.xStop = 0;
    a.zMinimum = a.zMaximum = 3;
    for (int k = 0; k < 3; ++k) a.edited[k] = 1;
}

TEST_F(ContourChartFileTest, ChartsWithoutACellOpenWithTheirSettingsAndDrawAsBefore)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        BXGraphicsViewerWindow* viewer = ViewerOver(std::string(c.name) + ".qws", c.columns);
        ASSERT_NE(viewer, nullptr) << ReadLog();
        Colours(viewer);
        viewer->chart.legendOn = 1;
        ASSERT_NO_FATAL_FAILURE(c.set(viewer));
        ASSERT_EQ(viewer->chart.chartType, c.chartType);
        const std::vector<uint8_t> popUps(viewer->chart.palettePopUps, viewer->chart.palettePopUps + 5);
        Drawn before;
        Draw(viewer, &before);
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        if (c.hits) EXPECT_EQ(before.hits.size(), c.hits);

        BXGraphicsViewerWindow* opened = SaveCloseAndOpen(viewer, c.name);
        ASSERT_NE(opened, nullptr) << ReadLog();
        EXPECT_EQ(opened->chart.chartType, c.chartType);
        EXPECT_EQ(std::vector<uint8_t>(opened->chart.palettePopUps, opened->chart.palettePopUps + 5), popUps);
        Drawn after;
        Draw(opened, &after);
        if (after.image)
            (void)cairo_surface_write_to_png(after.image, ReviewPicturePath((std::string(c.name) + "-from-file.png").c_str()).c_str());
        EXPECT_EQ(PostedPaneCondition(opened), PostedPane::None);
        ExpectDrawnAlike(before, after);
        CloseEverything();
    }
}

TEST_F(ContourChartFileTest, RecordsNoDialogWritesOpenAndDrawWithoutAFault)
{
    const Case cases[] = {Cases()[0], Cases()[3]};
    for (int variant = 0; variant < 2; ++variant)
        for (const Case& c : cases) {
            const std::string name = std::string(c.name) + "-odd-records-" + std::to_string(variant);
            SCOPED_TRACE(name);
            BXGraphicsViewerWindow* viewer = ViewerOver(name + ".qws", c.columns);
            ASSERT_NE(viewer, nullptr) << ReadLog();
            Colours(viewer);
            viewer->chart.legendOn = 1;
            ASSERT_NO_FATAL_FAILURE(c.set(viewer));
            Hostile(viewer, variant);
            BXGraphicsViewerWindow* opened = SaveCloseAndOpen(viewer, name);
            ASSERT_NE(opened, nullptr) << ReadLog();
            EXPECT_EQ(opened->chart.chartType, c.chartType);
            EXPECT_EQ(opened->chart.contour.styles[0].lineType, variant == 0 ? 0 : 255);
            EXPECT_EQ(RunTheScreenPass(opened), 1);
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 320, 240);
            EXPECT_EQ(RunThePrintPass(opened, surface, 320, 240), 1);
            cairo_surface_destroy(surface);
            CloseEverything();
        }
}

bool Defined(double z) { return z != UNDEFINED_VALUE && std::isfinite(z); }

// The gridded worksheet ("Gridder_Results", 10 x 10 nodes over the points' X and Y) saved,
// everything closed, opened and charted as the colour-palette matrix: its values and grid
// (variable c, row r) come back, and each cell shows its value's entry at its node's X and Y.
TEST_F(ContourChartFileTest, TheGridWorksheetOpensAndChartsOnItsRecordedGrid)
{
    BXGraphicsViewerWindow* gridder = ViewerOver("gridded-points.qws", Scattered());
    ASSERT_NE(gridder, nullptr) << ReadLog();
    ASSERT_NO_FATAL_FAILURE(Cases()[2].set(gridder));
    gridder->actionRequests.griddingWorksheet = 1;
    ASSERT_EQ(RunTheScreenPass(gridder), 1);
    BXTableWindow* made = gridder->CreateThePendingWorksheetForDensityDiagram();
    ASSERT_NE(made, nullptr) << ReadLog();
    const std::vector<BXTableWindow*> listed = WorksheetWindows();
    ASSERT_NE(std::find(listed.begin(), listed.end(), made), listed.end());
    BXVirtualDataBase* grid = made->GetVirtualDataBase();
    ASSERT_EQ(grid->GetTheNumberOfVariables(), 10);
    ASSERT_EQ(grid->GetTheNumberOfObjects(), 10);
    ASSERT_NE(grid->GetPointerToMatrixCoordinates(), nullptr);
    const MatrixCoordinates recorded = *grid->GetPointerToMatrixCoordinates();
    ASSERT_EQ(recorded.values[1], 10);
    std::vector<double> values;
    for (long c = 0; c < 10; ++c)
        for (long r = 0; r < 10; ++r) values.push_back(grid->GetValue(r, c));
    FSSpec spec = SpecOf(PathOf("Gridder_Results.qws"));
    ASSERT_EQ(made->WriteNewFile(&spec), noErr) << ReadLog();
    CloseEverything();

    BaseWindow* window = OpenWorksheetFile("Gridder_Results.qws");
    ASSERT_NE(window, nullptr) << ReadLog();
    char title[ApplicationCommands::kNewUserNameSize] = "Results";
    BXVirtualDataBase* view = app->GetAppropriateVirtualDataBaseForUser(&window, 1, title);
    ASSERT_NE(view, nullptr);
    const MatrixCoordinates* m = view->GetPointerToMatrixCoordinates();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(std::memcmp(m, &recorded, sizeof recorded), 0);
    int status = 0;
    auto* viewer = new BXGraphicsViewerWindow(title, view, nullptr, &status);
    ASSERT_EQ(status, 1);
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 4, 2), 1);
    ASSERT_EQ(viewer->chart.chartType, bxContourMapID);
    ASSERT_EQ(SetSelectionLists(viewer, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}), 1);
    for (int i = 0; i < 256; i++) viewer->chart.zMapColours[i] = Entry(i);
    viewer->chart.colorLegend.kind = 0;
    viewer->chart.legendOn = 0;
    Report(viewer, {}, {0, 1, 0}, {1, 13, 1, 1});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("gridder-results-as-matrix.png").c_str());

    double zmin = 1e300, zmax = -1e300;
    for (long c = 0; c < 10; ++c)
        for (long r = 0; r < 10; ++r) {
            const double z = view->GetValue(r, c);
            EXPECT_EQ(z, values[c * 10 + r]) << c << ", " << r;
            if (Defined(z)) zmin = std::min(zmin, z), zmax = std::max(zmax, z);
        }
    ASSERT_LT(zmin, zmax);
    // Node c sits at xStart + c dx; probed a tenth of a step inside from it.
    const double dx = (m->xEnd - m->xStart) / 9, dy = (m->yEnd - m->yStart) / 9;
    int probed = 0;
    for (long c = 0; c < 10; ++c)
        for (long r = 0; r < 10; ++r) {
            const double z = view->GetValue(r, c);
            if (!Defined(z)) continue;
            int h = 0, v = 0;
            viewer->GetGraphicsPort()->GetIntegerCoordinates(m->xStart + (c + (c == 9 ? -0.1 : 0.1)) * dx,
                                                             m->yStart + (r + (r == 9 ? -0.1 : 0.1)) * dy, &h, &v);
            EXPECT_NEAR(EntryOf(ProbePortPixel(viewer->GetBaseWindowPort(), h, v) & 0xFFFFFF),
                        static_cast<int>((z - zmin) / (zmax - zmin) * 255.0), 2)
                << c << ", " << r;
            ++probed;
        }
    EXPECT_GT(probed, 80);
    CloseEverything();
}

}  // namespace contour_chart_file_test
