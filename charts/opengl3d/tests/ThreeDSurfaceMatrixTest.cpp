// The 3-D surface matrix chart: the "Mesh:" items, the axis ranges written into the 3-D
// axis record (automatic, grid coordinates, fixed, legend), the contour levels, and the
// chart through the viewer's screen pass (the palette colour of the height at known
// pixels of a view from above, flips, holes, the plain surface, the skirt from the side).
#include "charts/contour/tests/ChartFileRoundTrip.h"
#include "charts/opengl3d/ThreeDSurfaceMatrix.h"

#include "charts/contour/tests/ContourTestColumns.h"
#include "charts/opengl3d/tests/ThreeDTestSupport.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "platform/core/AddressSanitizer.h"
#include "platform/testing/PortPixelProbe.h"
#include "model/worksheet/DataSheet.h"
#include "viewer/records/ChartSettingCodes.h"
#include "viewer/records/ChartTypeTable.h"

#include <cmath>
#include <tuple>
#include <utility>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace surface_matrix;
using contour_chart_test::Entry;
using contour_chart_test::EntryOf;
using contour_chart_test::Numbers;

TEST(SurfaceMatrixOptionsTest, MeshItemsGiveTheirStepAndFamilies)
{
    struct Case {
        int item, step;
        bool columns, rows;
    };
    const Case cases[] = {{1, 1, false, false}, {2, 1, true, false}, {3, 1, false, true}, {4, 1, true, true},
                          {7, 2, true, true},   {8, 3, true, false}, {30, 10, false, true}, {31, 10, true, true},
                          {0, 1, false, false}, {32, 1, false, false}, {-5, 1, false, false}};
    for (const Case& c : cases) {
        const MeshChoice m = MeshOf(c.item);
        EXPECT_EQ(m.step, c.step) << c.item;
        EXPECT_EQ(m.columns, c.columns) << c.item;
        EXPECT_EQ(m.rows, c.rows) << c.item;
    }
}

TEST(SurfaceMatrixOptionsTest, ContourLevelsRunFromTheLowestToTheHighestValue)
{
    double levels[264];
    // 16 palette steps: 17 levels drawn from the floor to the top of a box of height 2.
    ASSERT_EQ(MatrixContourLevels(10, 16, 2, levels), 17);
    EXPECT_DOUBLE_EQ(levels[0], -1);
    EXPECT_DOUBLE_EQ(levels[16], 1);
    // 256 steps: only the lowest and the highest value, which cut no triangle.
    ASSERT_EQ(MatrixContourLevels(10, 256, 1, levels), 2);
    EXPECT_DOUBLE_EQ(levels[1], 0.5);
    // One step: the table's 264 entries bound it.
    EXPECT_EQ(MatrixContourLevels(10, 1, 1, levels), 257);
}

ThreeDAxisProperty Record()
{
    ThreeDAxisProperty R{};
    SetThreeDAxisPropertyFactoryValues(&R, RGBColor{0, 0, 0});
    return R;
}

MatrixCoordinates Grid(int columns, int rows)
{
    MatrixCoordinates g{};
    g.xStart = 100, g.xEnd = 490, g.yStart = -5, g.yEnd = 285;
    g.values[0] = -27, g.values[1] = columns, g.values[2] = -27, g.values[3] = rows;
    return g;
}

TEST(SurfaceMatrixRangesTest, AutomaticGridFixedAndLegendRanges)
{
    // 25 objects without grid coordinates: the Y axis 0 to 30 by 5, written back.
    {
        ThreeDAxisProperty R = Record();
        const MatrixRanges r = ResolveTheMatrixRanges(&R, 3, 25, 2, 8, false, 0, 0, nullptr);
        EXPECT_EQ(r.y.min, 0);
        EXPECT_EQ(r.y.max, 30);
        EXPECT_EQ(r.y.step, 5);
        EXPECT_EQ(R.yMinimum, 0);
        EXPECT_EQ(R.yStop, 30);
        EXPECT_EQ(R.zStart, r.z.min);
    }
    // A gridded sheet of 40 columns and 30 rows: its ranges for the whole matrix only.
    struct GridCase {
        long nv, no;
        MatrixCoordinates grid;
        bool used;
    };
    MatrixCoordinates wrongMarker = Grid(40, 30), noSpread = Grid(40, 30);
    wrongMarker.values[2] = -26;
    noSpread.xEnd = noSpread.xStart;
    for (const GridCase& c : {GridCase{40, 30, Grid(40, 30), true}, GridCase{39, 30, Grid(40, 30), false},
                              GridCase{40, 29, Grid(40, 30), false}, GridCase{40, 30, wrongMarker, false},
                              GridCase{40, 30, noSpread, false}}) {
        ThreeDAxisProperty R = Record();
        const MatrixRanges r = ResolveTheMatrixRanges(&R, c.nv, c.no, 0, 1, false, 0, 0, &c.grid);
        EXPECT_EQ(r.x.min == 100 && r.x.max == 490 && r.y.min == -5 && r.y.max == 285, c.used) << c.nv << "x" << c.no;
        EXPECT_EQ(R.xMinimum, r.x.min);
        EXPECT_EQ(R.yMaximum, r.y.max);
    }
    // Fixed Z over data 2 to 8: kept with step 1, dropped (and left off) with 0.1, with no
    // span, or when it does not hold the data.
    struct ZCase {
        double min, max, step;
        bool kept;
    };
    for (const ZCase& c : {ZCase{0, 10, 1, true}, ZCase{0, 10, 0.1, false}, ZCase{5, 5, 1, false},
                           ZCase{3, 10, 1, false}, ZCase{0, 10, -1, false}}) {
        ThreeDAxisProperty R = Record();
        R.edited[2] = 1, R.zMinimum = c.min, R.zMaximum = c.max, R.zStep = c.step, R.zStart = 2, R.zStop = 20;
        const MatrixRanges r = ResolveTheMatrixRanges(&R, 3, 3, 2, 8, false, 0, 0, nullptr);
        SCOPED_TRACE(testing::Message() << c.min << " " << c.max << " " << c.step);
        EXPECT_EQ(R.edited[2] != 0, c.kept);
        EXPECT_GT(r.z.max, r.z.min);
        if (c.kept) {
            EXPECT_EQ(r.z.min, 0);
            EXPECT_EQ(r.z.max, 10);
            EXPECT_EQ(r.z.first, 2);    // the stored first tick lies in the range
            EXPECT_EQ(r.z.last, 10);    // the stored last one does not
        } else {
            EXPECT_LE(r.z.min, 2);
            EXPECT_GE(r.z.max, 8);
            EXPECT_EQ(R.zMinimum, r.z.min);
            EXPECT_EQ(R.zStart, r.z.min);
        }
    }
    // A fixed X with a step of 0 would never end its ticks: it counts as not fixed.
    {
        ThreeDAxisProperty R = Record();
        R.edited[0] = 1, R.xMinimum = 0, R.xMaximum = 10, R.xStep = 0;
        const MatrixRanges r = ResolveTheMatrixRanges(&R, 3, 3, 2, 8, false, 0, 0, nullptr);
        EXPECT_FALSE(r.x.fixed);
        EXPECT_GT(R.xStep, 0);
        R.edited[0] = 1, R.xMinimum = 0, R.xMaximum = 10, R.xStep = 2, R.xStart = 4, R.xStop = 8;
        const MatrixRanges kept = ResolveTheMatrixRanges(&R, 3, 3, 2, 8, false, 0, 0, nullptr);
        EXPECT_TRUE(kept.x.fixed);
        EXPECT_EQ(kept.x.first, 4);
        EXPECT_EQ(kept.x.last, 8);
    }
    // A legend of its own range 0 to 100 over data 10 to 20 widens Z and clears a fixed Z.
    {
        ThreeDAxisProperty R = Record();
        R.edited[2] = 1, R.zMinimum = 0, R.zMaximum = 50, R.zStep = 10;
        const MatrixRanges r = ResolveTheMatrixRanges(&R, 3, 3, 10, 20, true, 0, 100, nullptr);
        EXPECT_LE(r.z.min, 0);
        EXPECT_GE(r.z.max, 100);
        EXPECT_EQ(R.edited[2], 0);
        EXPECT_EQ(R.zStop, r.z.max);
    }
}

// A 3 x 3 matrix with value 4i + l at column i, object l (0 to 10), or a given layout.
std::vector<HeadlessColumn> MatrixColumns(std::vector<std::vector<double>> columns = {})
{
    if (columns.empty())
        for (int i = 0; i < 3; ++i) columns.push_back({4.0 * i, 4.0 * i + 1, 4.0 * i + 2});
    std::vector<HeadlessColumn> out;
    const char* names[] = {"a", "b", "c", "d"};
    for (size_t i = 0; i < columns.size(); ++i) out.push_back(Numbers(names[i], columns[i]));
    return out;
}

class SurfaceMatrixChartTest : public ThreeDChartTest {
protected:
    void Make(std::vector<HeadlessColumn> columns = MatrixColumns())
    {
        const long n = static_cast<long>(columns.size());
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Matrix", std::move(columns)));
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 2, 7), 1);
        viewer->chart.chartType = bxContour3DID;
        viewer->chart.paletteLayout = 3;
        for (int i = 0; i < 256; i++) viewer->chart.zMapColours[i] = Entry(i);
        viewer->chart.legendOn = 0;
        viewer->chart.colorLegend.kind = 1;
        viewer->window.translucentOpacity = 1;
        std::vector<long> all;
        for (long i = 0; i < n; ++i) all.push_back(i);
        ASSERT_EQ(SetSelectionLists(viewer, {all}), 1);
        Options(90, 0, {1, 1, 1, 1, 3});
    }
    // The palette's values as its new-settings notice stores them; pop-ups Flip, Add,
    // Mesh, Show, Edges.
    void Options(double rx, double ry, std::initializer_list<int> popUps)
    {
        SetPaletteValues(viewer, {rx, ry, 1, 1, 0}, {0, 0, 0, 0}, popUps);
        viewer->SetThreeDViewValue(kThreeDElevation, rx);
        viewer->SetThreeDViewValue(kThreeDAzimuth, ry);
        viewer->SetThreeDViewValue(kThreeDRoll, 0);
        viewer->SetThreeDViewValue(kThreeDXYScaling, 1);
        viewer->SetThreeDViewValue(kThreeDZScaling, 1);
        viewer->SetThreeDViewValue(kThreeDPlanePosition, 0);
        viewer->chart.integerSettings[kDrawTheThreeDAxesSetting] = 0;
        viewer->chart.integerSettings[kDrawTheXYPlaneSetting] = 0;
    }
    // The window pixel of a point of the identity projection's cube: across (-1 to 1) from
    // the left, up (-1 to 1) from the bottom.
    void Cube(double across, double up, int* h, int* v)
    {
        const longRect f = viewer->chart.frame;
        const double w = f.right - f.left, ht = f.bottom - f.top;
        *h = f.left + viewer->drawing.globalOffset[0] + static_cast<int>((across + 1) / 2 * w);
        *v = f.bottom + viewer->drawing.globalOffset[1] - static_cast<int>((up + 1) / 2 * ht);
    }
    // Seen from above (elevation 90, azimuth 0) the screen's x runs with the scene's z (the
    // rows) and its y against the scene's x (the columns).
    void At(double x, double z, int* h, int* v) { Cube(z, -x, h, v); }
    uint32_t Pixel(int h, int v) { return ProbePortPixel(viewer->GetBaseWindowPort(), h, v) & 0xFFFFFF; }
    void Snapshot(const char* name) { (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath(name).c_str()); }
};

// From above: each probe shows the palette entry of its interpolated height over the Z
// range written into the record; "Flip:" 4 turns the matrix by 180 degrees; the titles.
TEST_F(SurfaceMatrixChartTest, FromAboveEachPlaceShowsTheEntryOfItsHeight)
{
    ASSERT_NO_FATAL_FAILURE(Make());
    for (int flip : {1, 4, 3}) {
        SCOPED_TRACE(testing::Message() << "flip " << flip);
        Options(90, 0, {flip, 1, 1, 1, 3});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        if (flip == 1) Snapshot("surface-matrix-18-from-above.png");
        EXPECT_EQ(viewer->openGL.state, 0);
        const ThreeDAxisProperty& R = viewer->chart.threeDAxis;
        ASSERT_GT(R.zMaximum, R.zMinimum);
        EXPECT_STREQ(R.title[0], "X-axis");
        for (double fi = 0.25; fi < 2; fi += 0.5)
            for (double fl = 0.25; fl < 2; fl += 0.5) {
                const double i = flip == 3 || flip == 4 ? 2 - fi : fi, l = flip == 4 ? 2 - fl : fl;
                const double value = 4 * i + l;
                int h = 0, v = 0;
                // Scene x runs with the columns, scene z with the rows; from above the
                // screen's x follows z and its y x.
                At(fi / 2 - 0.5, fl / 2 - 0.5, &h, &v);
                EXPECT_NEAR(EntryOf(Pixel(h, v)), (value - R.zMinimum) / (R.zMaximum - R.zMinimum) * 255, 4)
                    << fi << ", " << fl;
            }
    }
}

// One missing value leaves a hole in the two cells beside it; the plain surface takes the
// fill colour; one object draws nothing and leaves no context.
TEST_F(SurfaceMatrixChartTest, AHoleThePlainSurfaceAndTooFewObjects)
{
    ASSERT_NO_FATAL_FAILURE(Make(MatrixColumns({{0, 1, 2}, {4, 5, 6}, {8, NAN, 10}})));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    int h = 0, v = 0;
    At(0.25, -0.25, &h, &v);   // cell (1, 0)
    EXPECT_EQ(Pixel(h, v), 0xFFFFFFu);
    At(0.25, 0.25, &h, &v);   // cell (1, 1)
    EXPECT_EQ(Pixel(h, v), 0xFFFFFFu);
    At(-0.25, 0.25, &h, &v);   // cell (0, 1)
    EXPECT_GE(EntryOf(Pixel(h, v)), 0);
    SetFillSettings(viewer, kFillWithColour, RGBColor{0xFFFF, 0, 0}, 0);
    Options(90, 0, {1, 2, 1, 1, 3});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    At(-0.25, -0.25, &h, &v);
    EXPECT_EQ(Pixel(h, v), 0xFF0000u);
    At(0.25, 0.25, &h, &v);
    EXPECT_EQ(Pixel(h, v), 0xFFFFFFu);
    EXPECT_EQ(viewer->openGL.state, 0);
}

// From the side (elevation 0, azimuth 0) the last column's curtain faces the viewer:
// "Edges:" 2 in the fill colour times 0.9, other values grey 0.5, 3 none (the surface
// behind it shows).
TEST_F(SurfaceMatrixChartTest, TheSkirtClosesTheSurfaceDownToTheFloor)
{
    ASSERT_NO_FATAL_FAILURE(Make());
    SetFillSettings(viewer, kFillWithColour, RGBColor{0xFFFF, 0, 0}, 0);
    struct Case {
        int edges;
        uint32_t colour;   // 0: a palette entry
    };
    for (const Case& c : {Case{2, 0xE60000u}, Case{1, 0x808080u}, Case{3, 0}}) {
        SCOPED_TRACE(testing::Message() << "edges " << c.edges);
        Options(0, 0, {1, 1, 1, 1, c.edges});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        if (c.edges == 2) Snapshot("surface-matrix-18-skirt.png");
        int h = 0, v = 0;
        Cube(0, -0.2, &h, &v);   // seen from the side: across with the rows, up with the height
        const uint32_t seen = Pixel(h, v);
        if (c.colour) {
            EXPECT_NEAR(static_cast<int>(seen >> 16 & 255), static_cast<int>(c.colour >> 16 & 255), 2);
            EXPECT_NEAR(static_cast<int>(seen >> 8 & 255), static_cast<int>(c.colour >> 8 & 255), 2);
            EXPECT_NEAR(static_cast<int>(seen & 255), static_cast<int>(c.colour & 255), 2);
        } else {
            EXPECT_GE(EntryOf(seen), 0) << std::hex << seen;
        }
    }
}

// "Mesh:" 7 (step 2, both families) on a 6 x 6 matrix without a surface: lines at rows and
// columns 0, 2 and 4 and at the last one, 5, in the record's mesh colour.
TEST_F(SurfaceMatrixChartTest, TheMeshStepsAndTheLastRowAndColumn)
{
    std::vector<std::vector<double>> columns(6);
    for (int i = 0; i < 6; ++i)
        for (int l = 0; l < 6; ++l) columns[i].push_back(i + l);
    std::vector<HeadlessColumn> named;
    for (int i = 0; i < 6; ++i) named.push_back(Numbers(("v" + std::to_string(i)).c_str(), columns[i]));
    ASSERT_NO_FATAL_FAILURE(Make(named));
    viewer->chart.threeDAxis.meshLineColour = RGBColor{0, 0xFFFF, 0};
    viewer->chart.threeDAxis.meshLineWidth = 0;
    Options(90, 0, {1, 3, 7, 1, 3});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("surface-matrix-18-mesh-7.png");
    EXPECT_EQ(viewer->chart.threeDAxis.meshLineWidth, 1);
    // A line near (x, z): some pixel within one of the place shows green.
    auto lineNear = [&](double x, double z) {
        int h = 0, v = 0;
        At(x, z, &h, &v);
        for (int dh = -1; dh <= 1; ++dh)
            for (int dv = -1; dv <= 1; ++dv) {
                const uint32_t p = Pixel(h + dh, v + dv);
                if ((p >> 8 & 255) > 100 && (p >> 16 & 255) < 200) return true;
            }
        return false;
    };
    for (int k = 0; k < 6; ++k) {
        const double at = k / 5.0 - 0.5, between = -0.4;   // the middle of the first row and column
        const bool drawn = k % 2 == 0 || k == 5;
        EXPECT_EQ(lineNear(between, at), drawn) << "row " << k;
        EXPECT_EQ(lineNear(at, between), drawn) << "column " << k;
    }
}

// Contour lines: 16 palette steps a level draw lines across the surface, 256 none (its two
// levels touch only the lowest and highest corner). The X-Y plane at the top of the box is
// in the lowest value's colour over the surface; at the floor the surface hides it.
TEST_F(SurfaceMatrixChartTest, ContourLinesAndThePlane)
{
    ASSERT_NO_FATAL_FAILURE(Make());
    viewer->chart.contour.colours[9] = RGBColor{0, 0xFFFF, 0};
    viewer->chart.contour.surfaceThicknessB = 1;
    auto greenPixels = [&] {
        long n = 0;
        for (double x = -0.5; x <= 0.5; x += 0.01)
            for (double z = -0.5; z <= 0.5; z += 0.05) {
                int h = 0, v = 0;
                At(x, z, &h, &v);
                const uint32_t q = Pixel(h, v);
                if ((q >> 8 & 255) > 60 && (q >> 16 & 255) < 200 && (q & 255) < 200) ++n;
            }
        return n;
    };
    for (int steps : {16, 256}) {
        viewer->chart.contour.surfaceIntervalB = steps;
        Options(90, 0, {1, 3, 1, 1, 3});
        SetPaletteValues(viewer, {90, 0, 1, 1, 0}, {0, 0, 1, 0}, {1, 3, 1, 1, 3});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        if (steps == 16) {
            Snapshot("surface-matrix-18-contours.png");
            EXPECT_GT(greenPixels(), 20);
        } else {
            EXPECT_EQ(greenPixels(), 0);
        }
    }
    viewer->legendEditors.xyPlaneTransparency = 0;
    for (double p : {1.0, 0.0}) {
        Options(90, 0, {1, 1, 1, 1, 3});
        viewer->chart.integerSettings[kDrawTheXYPlaneSetting] = 1;
        viewer->SetThreeDViewValue(kThreeDPlanePosition, p);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        int h = 0, v = 0;
        At(0.25, 0.25, &h, &v);   // the value there is 6.5 of 0 to 10
        const int entry = EntryOf(Pixel(h, v));
        if (p == 1) EXPECT_EQ(entry, 0);
        else EXPECT_GT(entry, 100);
    }
}


TEST(SurfaceMatrixBoxTest, QuadrantsRoomForTextAndGridPositions)
{
    for (auto [azimuth, quadrant] : {std::pair{0.0, 1}, {45.0, 1}, {90.0, 1}, {90.5, 2}, {180.0, 2}, {200.0, 3},
                                     {270.0, 3}, {270.5, 4}, {359.0, 4}})
        EXPECT_EQ(MatrixQuadrant(azimuth), quadrant) << azimuth;
    for (auto [S, H, fits] : {std::tuple{1.0, 1.0, true}, {1.35, 1.0, true}, {1.4, 1.0, false}, {1.0, 1.4, false},
                              {1.2, 1.2, false}, {1.18, 1.18, true}})
        EXPECT_EQ(MatrixBoxFits(S, H), fits) << S << " x " << H;
    // Z from 0 to 10 by 3 in a box of height 2: lines at 0, 3, 6 and 9 and none at 10.
    MatrixAxis z{0, 10, 3, 0, 10, true};
    const std::vector<double> places = MatrixGridPositions(z, 2);
    ASSERT_EQ(places.size(), 4u);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(places[k], 2 * (3.0 * k) / 10 - 1, 1e-12) << k;
    // 0 to 10 by 2: the last tick at the top is kept.
    EXPECT_EQ(MatrixGridPositions(MatrixAxis{0, 10, 2, 0, 10, false}, 1).size(), 6u);
    // A first tick above the last, no span or no step: no lines.
    EXPECT_TRUE(MatrixGridPositions(MatrixAxis{0, 10, 1, 8, 4, true}, 1).empty());
    EXPECT_TRUE(MatrixGridPositions(MatrixAxis{5, 5, 1, 5, 5, false}, 1).empty());
    EXPECT_TRUE(MatrixGridPositions(MatrixAxis{0, 10, 0, 0, 10, false}, 1).empty());
    EXPECT_EQ(MatrixGridPositions(MatrixAxis{0, 1, 1e-9, 0, 1, false}, 1).size(), 2000u);
}

// The axis box, its grids, labels and titles: no surface, so that only the box is seen;
// axis lines red, labels blue, titles green, walls grey.
class SurfaceMatrixBoxChartTest : public SurfaceMatrixChartTest {
protected:
    void SetUp() override
    {
        SurfaceMatrixChartTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Make());
        ThreeDAxisProperty& R = viewer->chart.threeDAxis;
        R.axisLineColour = RGBColor{0xFFFF, 0, 0};
        R.axisLineWidth = 1;
        R.labelColour = RGBColor{0, 0, 0xFFFF};
        R.titleColour = RGBColor{0, 0xFFFF, 0};
        R.showLabels = R.showTitles = 1;
        R.zAnnotationAtFirstEdge = R.zAnnotationAtSecondEdge = 1;
        R.labelSize = R.titleSize = 12;
    }
    // Elevation 20 at the azimuth; "Add:" 3 draws no surface.
    void Box(double azimuth, int edges, bool opaque, bool axes = true, double elevation = 20)
    {
        Options(elevation, azimuth, {1, 3, 1, 1, edges});
        SetPaletteValues(viewer, {elevation, azimuth, 1, 1, 0}, {0, 0, 0, opaque ? 1 : 0}, {1, 3, 1, 1, edges});
        viewer->chart.integerSettings[kDrawTheThreeDAxesSetting] = axes ? 1 : 0;
    }
    bool Projected(double azimuth, double x, double y, double z, int32_t* h, int32_t* v)
    {
        return ProjectedWithTheView(viewer, false, 20, 270 + azimuth, x, y, z, h, v);
    }
    enum Kind { kRed, kBlue, kGreen, kWallGrey, kFloorGrey };
    static bool Is(uint32_t p, Kind k)
    {
        const int r = p >> 16 & 255, g = p >> 8 & 255, b = p & 255;
        switch (k) {
        case kRed: return r > 200 && r - g > 80 && r - b > 80;
        case kBlue: return b > 150 && b - r > 80 && b - g > 80;
        case kGreen: return g > 150 && g - r > 80 && g - b > 80;
        case kWallGrey: return std::abs(r - 242) <= 2 && std::abs(g - 242) <= 2 && std::abs(b - 242) <= 2;
        case kFloorGrey: return std::abs(r - 235) <= 2 && std::abs(g - 235) <= 2 && std::abs(b - 235) <= 2;
        }
        return false;
    }
    // Pixels of a kind within `radius` of a place (the whole pane and its margins when radius < 0).
    long Count(Kind k, int32_t h = 0, int32_t v = 0, int radius = -1)
    {
        const longRect f = viewer->chart.frame;
        const int dx = viewer->drawing.globalOffset[0], dy = viewer->drawing.globalOffset[1];
        int left = f.left + dx - 60, right = f.right + dx + 60, top = f.top + dy - 60, bottom = f.bottom + dy + 60;
        if (radius >= 0) left = h - radius, right = h + radius, top = v - radius, bottom = v + radius;
        const PortPixelProbe window(viewer->GetBaseWindowPort());
        long n = 0;
        for (int y = std::max(top, 0); y <= bottom; ++y)
            for (int x = std::max(left, 0); x <= right; ++x) n += Is(window.At(x, y) & 0xFFFFFF, k);
        return n;
    }
    long CountNear(Kind k, double azimuth, double x, double y, double z, int radius)
    {
        int32_t h = 0, v = 0;
        EXPECT_TRUE(Projected(azimuth, x, y, z, &h, &v));
        return Count(k, h, v, radius);
    }
};

// The walls stand on the far sides and the front vertical edge is left out, quadrant by
// quadrant; the floor comes with "Edges:" 3 and opaque walls only; nothing without axes.
TEST_F(SurfaceMatrixBoxChartTest, WallsAndEdgesFollowTheAzimuthsQuadrant)
{
    viewer->chart.threeDAxis.showLabels = viewer->chart.threeDAxis.showTitles = 0;
    struct Case {
        double azimuth;
        double backZ, sideX;      // where the walls stand
        int missingEdge;          // the vertical edge left out, as E1 to E4
    };
    // E1 to E4 at (x, z) = (-1/2, -1/2), (1/2, 1/2), (-1/2, 1/2), (1/2, -1/2).
    const double edgeAt[4][2] = {{-0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}, {0.5, -0.5}};
    for (const Case& c : {Case{30, 0.51, -0.51, 3}, Case{120, 0.51, 0.51, 0}, Case{200, -0.51, 0.51, 2},
                          Case{300, -0.51, -0.51, 1}}) {
        SCOPED_TRACE(testing::Message() << "azimuth " << c.azimuth);
        Box(c.azimuth, 3, true);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        if (c.azimuth == 30) Snapshot("surface-matrix-18-box-30.png");
        if (c.azimuth == 200) Snapshot("surface-matrix-18-box-200.png");
        if (c.azimuth == 120) Snapshot("surface-matrix-18-box-120.png");
        EXPECT_EQ(viewer->openGL.state, 0);
        // Between the grid lines of the walls.
        EXPECT_GT(CountNear(kWallGrey, c.azimuth, 0.13, 0.2, c.backZ, 1), 4);
        EXPECT_GT(CountNear(kWallGrey, c.azimuth, c.sideX, 0.2, 0.13, 1), 4);
        for (int e = 0; e < 4; ++e) {
            const long red = CountNear(kRed, c.azimuth, edgeAt[e][0], 0.3, edgeAt[e][1], 1);
            if (e == c.missingEdge) EXPECT_EQ(red, 0) << "E" << e + 1;
            else EXPECT_GT(red, 0) << "E" << e + 1;
        }
    }
    // Without opaque walls only the lines; without axes nothing at all.
    Box(30, 3, false);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(Count(kWallGrey), 0);
    EXPECT_GT(Count(kRed), 100);
    Box(30, 3, true, false);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(Count(kWallGrey), 0);
    EXPECT_EQ(Count(kRed), 0);
    // "Edges:" 1 with opaque walls: the walls but no grey floor under the box.
    Box(30, 1, true);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(CountNear(kFloorGrey, 30, 0.13, -0.5, 0.13, 1), 0);
    Box(30, 3, true);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_GT(CountNear(kFloorGrey, 30, 0.13, -0.5 - 0.015, 0.13, 1), 4);
}

// Labels run along the floor edges nearest the viewer, which change with the quadrant;
// a box that does not fit has neither labels nor titles; titles without labels stay.
TEST_F(SurfaceMatrixBoxChartTest, LabelsAndTitlesFollowTheQuadrantAndNeedRoom)
{
    struct Place {
        double azimuth;
        bool xFront, yRight;   // X labels beyond z = -1/2 (else 1/2), Y beyond x = 1/2 (else -1/2)
    };
    for (const Place& c : {Place{45, true, true}, Place{135, true, false}}) {
        SCOPED_TRACE(testing::Message() << "azimuth " << c.azimuth);
        Box(c.azimuth, 3, true);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        Snapshot(c.azimuth == 45 ? "surface-matrix-18-labels-45.png" : "surface-matrix-18-labels-135.png");
        const double zOut = c.xFront ? -0.62 : 0.62, xOut = c.yRight ? 0.62 : -0.62;
        EXPECT_GT(CountNear(kBlue, c.azimuth, 0.0, -0.5, zOut, 14), 0);
        EXPECT_EQ(CountNear(kBlue, c.azimuth, 0.0, -0.5, -zOut, 14), 0);
        EXPECT_GT(CountNear(kBlue, c.azimuth, xOut, -0.5, 0.0, 14), 0);
        EXPECT_EQ(CountNear(kBlue, c.azimuth, -xOut, -0.5, 0.0, 14), 0);
        EXPECT_GT(Count(kGreen), 50);
    }
    ThreeDAxisProperty& R = viewer->chart.threeDAxis;
    R.showLabels = 0;
    Box(45, 3, true);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(Count(kBlue), 0);
    EXPECT_GT(Count(kGreen), 50);
    R.showLabels = 1;
    for (auto [S, H] : {std::pair{1.4, 1.0}, {1.2, 1.2}}) {
        Box(45, 3, true);
        viewer->SetThreeDViewValue(kThreeDXYScaling, S);
        viewer->SetThreeDViewValue(kThreeDZScaling, H);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_GT(Count(kRed), 100) << S << " x " << H;
        EXPECT_EQ(Count(kBlue), 0) << S << " x " << H;
        EXPECT_EQ(Count(kGreen), 0) << S << " x " << H;
    }
    // A fixed X range whose first tick lies above its last has no X ticks, so no X labels.
    R.edited[0] = 1, R.xMinimum = 0, R.xMaximum = 4, R.xStep = 1, R.xStart = 3, R.xStop = 2;
    Box(45, 3, true);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(CountNear(kBlue, 45, 0.0, -0.5, -0.62, 14), 0);
    EXPECT_GT(CountNear(kBlue, 45, 0.62, -0.5, 0.0, 14), 0);
}

// The colour legend: for a surface coloured by height, and for a plain one only when a
// mesh family is coloured by height; never without a port.
TEST_F(SurfaceMatrixChartTest, TheColourLegendGoesWithThePaletteColours)
{
    ASSERT_NO_FATAL_FAILURE(Make());
    viewer->chart.legendOn = 1;
    viewer->chart.legendRect[0] = longRect{120, 0, 440, 0};
    struct Case {
        int add, mesh, show;
        uint8_t drawn;
    };
    for (const Case& c : {Case{1, 1, 1, 1}, Case{2, 4, 2, 1}, Case{2, 4, 1, 0}, Case{2, 1, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << c.add << " " << c.mesh << " " << c.show);
        Options(30, 45, {1, c.add, c.mesh, c.show, 3});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        if (c.add == 1) Snapshot("surface-matrix-18-legend.png");
        EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], c.drawn);
        if (c.drawn) {
            EXPECT_GT(viewer->chart.legendRect[0].right, viewer->chart.legendRect[0].left);
            EXPECT_EQ(viewer->mirrors.colourLegendExtras.dataMinimum, viewer->chart.threeDAxis.zMinimum);
            EXPECT_EQ(viewer->mirrors.colourLegendExtras.dataMaximum, viewer->chart.threeDAxis.zMaximum);
        }
    }
    // A live frame, with its axis box, draws no legend and keeps its window context.
    Options(30, 45, {1, 1, 1, 1, 3});
    viewer->chart.integerSettings[kDrawTheThreeDAxesSetting] = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
    viewer->ImmediateActionSliderValueChanged(1, 60);
    EXPECT_EQ(viewer->openGL.state, BXGraphicsViewerWindow::kBXWindowContext);
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 0);
    Snapshot("surface-matrix-18-live.png");
}

// A fixed Z range labels its ticks from its own first one: the lowest label is left out only
// when it stands at the range's minimum (read back from the PDF, where the upright Z labels
// are text; the X and Y labels run from 1 to 3 by 0.5).
TEST_F(SurfaceMatrixBoxChartTest, AFixedZRangeLabelsItsFirstTickUnlessItIsTheMinimum)
{
    struct Case {
        double first;
        std::vector<const char*> shown, absent;
    };
    const Case cases[] = {{0.25, {"0.25", "1.75", "9.25"}, {"-0.50", "4.00"}}, {-0.5, {"4.00", "5.50", "10.00"}, {"-0.50", "0.25", "1.75"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        ThreeDAxisProperty& R = viewer->chart.threeDAxis;
        R.edited[2] = 1, R.zMinimum = -0.5, R.zMaximum = 10.5, R.zStep = 1.5, R.zStart = c.first, R.zStop = 10.5;
        Box(45, 3, true);
        const std::string path = QuorelSourcePath("/build/surface-matrix-fixed-z.pdf");
        ASSERT_EQ(RunThePDFPrintPass(viewer, path.c_str(), 1, 1), 1);
        EXPECT_EQ(R.zStart, c.first) << "the fixed range is kept";
        int images = -1;
        const std::string words = PdfWords(path, &images);
        for (const char* text : c.shown) EXPECT_NE(words.find(text), std::string::npos) << text << " in " << words;
        for (const char* text : c.absent) EXPECT_EQ(words.find(text), std::string::npos) << text << " in " << words;
    }
}

// Seen from high up the box's vertical edges shorten until their Z labels would stack on one
// another: each run leaves out those that would overprint their neighbours, and from lower
// down, where they stand apart, writes them all (Z fixed to 0 ... 10 by 1).
TEST_F(SurfaceMatrixBoxChartTest, TheZLabelsLeaveOutWhatWouldOverprintSeenFromHighUp)
{
    ThreeDAxisProperty& R = viewer->chart.threeDAxis;
    R.labelSize = 10;
    R.titleSize = 16;
    R.edited[2] = 1, R.zMinimum = 0, R.zMaximum = 10, R.zStep = 1, R.zStart = 0, R.zStop = 10;
    size_t allOfThem = 0;
    for (const double elevation : {20.0, 70.0, 82.0}) {
        SCOPED_TRACE(elevation);
        Box(45, 3, true, true, elevation);
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        Snapshot(("surface-matrix-18-z-labels-" + std::to_string(static_cast<int>(elevation)) + ".png").c_str());
        // The Z labels are the level label-sized texts (the titles are larger).
        std::vector<std::vector<double>> labels;
        for (const DrawTraceCapture::Entry& e : trace.Entries())
            if (e.operation == "ATSUDrawText" && e.arguments.size() == 6 && e.arguments[5] < 14 && e.arguments[2] == 0)
                labels.push_back(e.arguments);
        EXPECT_GE(labels.size(), 4u) << "both ends of both runs";
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(TracedFiguresMeet(labels[i], labels[j]))
                    << "label " << i << " at " << labels[i][0] << ", " << labels[i][1] << " meets label " << j << " at "
                    << labels[j][0] << ", " << labels[j][1];
        if (elevation == 20) allOfThem = labels.size();
        else EXPECT_LT(labels.size(), allOfThem);
    }
    EXPECT_GE(allOfThem, 20u) << "ten labels up each of the two edges";
}

// Seen from low down the labels along the box's floor edges lie nearly along them, closer
// than their own length: each run leaves out those that would overprint their neighbours and
// keeps its ends, its title stands clear of them, and from higher up the runs write more of
// them (X and Y fixed to steps of a tenth).
TEST_F(SurfaceMatrixBoxChartTest, TheFloorLabelsLeaveOutWhatWouldOverprintSeenFromLowDown)
{
    ThreeDAxisProperty& R = viewer->chart.threeDAxis;
    R.labelSize = 10;
    R.titleSize = 16;
    R.zAnnotationAtFirstEdge = R.zAnnotationAtSecondEdge = 0;
    size_t fromHigher = 0;
    for (const double elevation : {45.0, 10.0, 3.0}) {
        SCOPED_TRACE(elevation);
        R.edited[0] = R.edited[1] = 1, R.xMinimum = R.xStart = 1, R.xMaximum = R.xStop = 3, R.xStep = 0.1;
        R.yMinimum = R.yStart = 1, R.yMaximum = R.yStop = 3, R.yStep = 0.1;
        Box(45, 3, true, true, elevation);
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        Snapshot(("surface-matrix-18-floor-labels-" + std::to_string(static_cast<int>(elevation)) + ".png").c_str());
        const auto runs = TracedLabelRuns(trace);
        ASSERT_GE(runs.size(), 2u);
        const TracedRun titles = TracedTitles(trace);
        ASSERT_GE(titles.size(), 2u);
        for (const size_t run : {size_t(0), size_t(1)}) {
            ExpectNoTwoLabelsMeet(runs[run], run, TracedTextsMeet);
            ExpectTheTitleClearsItsRun(runs[run], titles[run], run);
        }
        if (elevation == 45) fromHigher = runs[0].size() + runs[1].size();
        else EXPECT_LT(runs[0].size() + runs[1].size(), fromHigher);
    }
    EXPECT_GE(fromHigher, 8u);
}

// The screen pass and the print pass agree over the pane, labels and legend included.
TEST_F(SurfaceMatrixBoxChartTest, ScreenAndPrintAgree)
{
    viewer->chart.legendOn = 1;
    viewer->chart.legendRect[0] = longRect{120, 0, 440, 0};
    Box(45, 3, true);
    Options(30, 45, {1, 1, 4, 1, 2});
    SetPaletteValues(viewer, {30, 45, 1, 1, 0}, {0, 0, 1, 1}, {1, 1, 4, 1, 2});
    viewer->chart.integerSettings[kDrawTheThreeDAxesSetting] = 1;
    long compared = 0;
    const long differing = PixelsThatDifferBetweenScreenAndPrint(viewer, "/build/surface-matrix-printed.png", &compared);
    Snapshot("surface-matrix-18-screen.png");
    EXPECT_GT(compared, 1000);
    EXPECT_LT(differing, compared / 50) << differing << " of " << compared;
    // The PDF holds the scene as one image and the upright Z labels and titles as text
    // (poppler reads the slanted X and Y texts letter by letter).
    viewer->chart.legendOn = 0;
    const std::string path = QuorelSourcePath("/build/surface-matrix.pdf");
    ASSERT_EQ(RunThePDFPrintPass(viewer, path.c_str(), 1, 1), 1);
    EXPECT_EQ(viewer->openGL.state, 0);
    int images = -1;
    const std::string words = PdfWords(path, &images);
    EXPECT_EQ(images, 1);
    for (const char* text : {"Z-axis", "10.00", "5.00"})
        EXPECT_NE(words.find(text), std::string::npos) << text << " in " << words;
}

}  // namespace

// The surface matrix (18) has no cell of its own in the chart-type grid: a user gets it from
// a viewer file. Drawn with its axis box, labels, contour lines and legend, saved over a
// worksheet file, everything closed and the file opened again, it keeps its type, lists,
// palette and view and draws what it drew before, hit list and pixels alike. 3-D axis
// records a file may hold that no dialog writes (steps of 0 or less, no span, a first tick
// above the last, a step that makes millions of ticks) and "Mesh:" items past its 31 are
// saved, opened and drawn without a fault.
namespace threed_surface_matrix_file_test {

using chart_file_round_trip::Drawn;
using chart_file_round_trip::Report;
using ThreeDSurfaceMatrixFileTest = chart_file_round_trip::ChartFileRoundTripTest;

// Six variables of five objects: a saddle from -9 to 16.
std::vector<HeadlessColumn> Matrix()
{
    std::vector<HeadlessColumn> columns;
    for (int c = 0; c < 6; ++c) {
        HeadlessColumn column{"m" + std::to_string(c), kBXSubNumbers, {}};
        for (int r = 0; r < 5; ++r) column.values.push_back(std::to_string((c - 2.5) * (r - 2) + 0.5 * c * c - 1));
        columns.push_back(std::move(column));
    }
    return columns;
}

BXGraphicsViewerWindow* SurfaceMatrix(ThreeDSurfaceMatrixFileTest* test, BXGraphicsViewerWindow* v, int mesh)
{
    if (!v) return nullptr;
    EXPECT_EQ(SetChartTypeThroughGridCell(v, 2, 7), 1);
    v->chart.chartType = bxContour3DID;
    v->chart.paletteLayout = 3;
    for (int i = 0; i < 256; i++)
        v->chart.zMapColours[i] = RGBColor{static_cast<uint16_t>(i * 257), 30000, static_cast<uint16_t>((255 - i) * 257)};
    v->chart.legendOn = 1;
    v->chart.colorLegend.kind = 1;
    EXPECT_EQ(SetSelectionLists(v, {{0, 1, 2, 3, 4, 5}}), 1);
    // Elevation 25, azimuth 135; the axis box (its switch follows check box 1, which the
    // file keeps and the palette reports again on opening), contour lines and opaque walls;
    // Flip 1, Add 1 (coloured by height), Mesh, Show 1, Edges 3.
    Report(v, {25, 135, 1, 1, 0}, {1, 0, 1, 1}, {1, 1, mesh, 1, 3});
    v->SetThreeDViewValue(kThreeDElevation, 25);
    v->SetThreeDViewValue(kThreeDAzimuth, 135);
    v->SetThreeDViewValue(kThreeDRoll, 0);
    v->SetThreeDViewValue(kThreeDXYScaling, 1);
    v->SetThreeDViewValue(kThreeDZScaling, 1);
    v->SetThreeDViewValue(kThreeDPlanePosition, 0);
    ThreeDAxisProperty& R = v->chart.threeDAxis;
    R.showLabels = R.showTitles = 1;
    (void)test;
    return v;
}

TEST_F(ThreeDSurfaceMatrixFileTest, ASavedSurfaceMatrixOpensWithItsSettingsAndDrawsAsBefore)
{
    BXGraphicsViewerWindow* viewer = SurfaceMatrix(this, ViewerOver("Saddle.qws", Matrix()), 4);
    ASSERT_NE(viewer, nullptr) << ReadLog();
    // A fixed Z range, set as the 3-D axis dialog's OK sets it, and the axis box.
    {
        ThreeDAxisProperty& R = viewer->chart.threeDAxis;
        R.edited[2] = 1, R.zMinimum = -12, R.zMaximum = 20, R.zStep = 4, R.zStart = -8, R.zStop = 16;
        ASSERT_EQ(viewer->ExtraxtVariableSpecificsFrom3DAxisProperty(&R), 1);
    }
    Drawn before;
    Draw(viewer, &before);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
    EXPECT_EQ(viewer->openGL.state, 0);

    BXGraphicsViewerWindow* opened = SaveCloseAndOpen(viewer, "surface-matrix-saddle");
    ASSERT_NE(opened, nullptr) << ReadLog();
    EXPECT_EQ(opened->chart.chartType, bxContour3DID);
    long m = 0;
    long* columns = opened->GetViewerToolsSelectionList(0, &m);
    EXPECT_EQ(m, 6);
    delete[] columns;
    EXPECT_EQ(opened->chart.palettePopUps[2], 4);
    EXPECT_EQ(opened->chart.paletteCheckBoxes[2], 1);
    EXPECT_EQ(opened->GetThreeDViewValue(kThreeDAzimuth), 135);
    EXPECT_EQ(opened->chart.integerSettings[kDrawTheThreeDAxesSetting], 1);
    Drawn after;
    Draw(opened, &after);
    const ThreeDAxisProperty& R = opened->chart.threeDAxis;
    EXPECT_EQ(R.edited[2], 1);
    EXPECT_EQ(R.zMinimum, -12);
    EXPECT_EQ(R.zMaximum, 20);
    EXPECT_EQ(R.zStep, 4);
    EXPECT_EQ(R.zStart, -8);
    EXPECT_EQ(R.zStop, 16);
    if (after.image)
        (void)cairo_surface_write_to_png(after.image, ReviewPicturePath("surface-matrix-18-from-file.png").c_str());
    EXPECT_EQ(PostedPaneCondition(opened), PostedPane::None);
    EXPECT_EQ(opened->drawing.chartLegendDrawn[0], 1);
    ExpectDrawnAlike(before, after);
}

TEST_F(ThreeDSurfaceMatrixFileTest, AxisRecordsNoDialogWritesOpenAndDrawWithoutAFault)
{
    struct Case {
        const char* name;
        int mesh;
        double min, max, step, first, last;
    };
    const Case cases[] = {
        {"surface-matrix-steps-of-none", 40, 0, 10, 0, 0, 10},
        {"surface-matrix-no-span", 31, 5, 5, -1, 8, 2},
        {"surface-matrix-ticks-reversed", 7, -10, 20, 1e-9, 15, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BXGraphicsViewerWindow* viewer = SurfaceMatrix(this, ViewerOver(std::string(c.name) + ".qws", Matrix()), c.mesh);
        ASSERT_NE(viewer, nullptr) << ReadLog();
        ThreeDAxisProperty& R = viewer->chart.threeDAxis;
        for (int k = 0; k < 3; ++k) R.edited[k] = 1;
        R.xMinimum = R.yMinimum = R.zMinimum = c.min;
        R.xMaximum = R.yMaximum = R.zMaximum = c.max;
        R.xStep = R.yStep = R.zStep = c.step;
        R.xStart = R.yStart = R.zStart = c.first;
        R.xStop = R.yStop = R.zStop = c.last;
        R.meshLineWidth = 255;
        ASSERT_EQ(viewer->ExtraxtVariableSpecificsFrom3DAxisProperty(&R), 1);
        BXGraphicsViewerWindow* opened = SaveCloseAndOpen(viewer, c.name);
        ASSERT_NE(opened, nullptr) << ReadLog();
        EXPECT_EQ(opened->chart.chartType, bxContour3DID);
        EXPECT_EQ(RunTheScreenPass(opened), 1);
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 320, 240);
        EXPECT_EQ(RunThePrintPass(opened, surface, 320, 240), 1);
        cairo_surface_destroy(surface);
        EXPECT_EQ(opened->openGL.state, 0);
        CloseEverything();
    }
}

}  // namespace threed_surface_matrix_file_test

#if QUOREL_ADDRESS_SANITIZER
namespace threed_offscreen_leak_test {

// Offscreen drawings of the surface matrix (a fresh context each, feedback mode for its
// anchors) leave no block behind: the leak check finds nothing but the driver's per-context
// feedback block, which tests/leak-suppressions.txt names.
using ThreeDOffscreenLeakTest = ThreeDChartTest;

TEST_F(ThreeDOffscreenLeakTest, OffscreenDrawingsLeaveNoBlockBehind)
{
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Matrix", MatrixColumns()));
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 2, 7), 1);
    viewer->chart.chartType = bxContour3DID;
    viewer->chart.paletteLayout = 3;
    ASSERT_EQ(SetSelectionLists(viewer, {{0, 1, 2}}), 1);
    SetPaletteValues(viewer, {30, 45, 1, 1, 0}, {0, 0, 1, 1}, {1, 1, 4, 1, 2});
    viewer->chart.integerSettings[kDrawTheThreeDAxesSetting] = 1;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 220, 220);
    for (int i = 0; i < 2; ++i) ASSERT_EQ(RunThePrintPass(viewer, surface, 220 + i, 220), 1);
    cairo_surface_destroy(surface);
    EXPECT_EQ(viewer->openGL.state, 0);
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
}

}  // namespace threed_offscreen_leak_test
#endif
