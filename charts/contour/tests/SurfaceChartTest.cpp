// The OpenGL X-Y-Z surface chart: the triangle's contour cut exact on a plane, its OpenGL
// lines at their heights, the band table, the box's top edges, and the chart through the
// viewer's screen and print passes (colours at known pixels of a view from above, the hit
// list where the points project and nothing for points the view clips, the hints, the
// stored axis range, no context left alive).
#include "charts/contour/SurfaceChart.h"

#include "charts/common/SeriesChartPasses.h"

#include "charts/contour/tests/ContourTestColumns.h"
#include "charts/opengl3d/tests/ThreeDTestSupport.h"
#include "foundation/collections/HitLists.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "model/view/DefinedDataArrays.h"
#include "palettes/variables/PaletteDesignDefaults.h"
#include "platform/resources/Resources.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartSettingCodes.h"
#include "viewer/drawing/ViewerChartServices.h"
#include "viewer/records/ChartTypeTable.h"

#include <GL/gl.h>
#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

namespace surface_chart_test {

using namespace contour_chart_test;
using surface_chart::CutTheTriangleAtTheLevels;

struct Cut {
    double xa, ya, xb, yb, level;
};

std::vector<Cut> CutsOf(const double* x, const double* y, const double* s, const std::vector<double>& levels)
{
    std::vector<Cut> cuts;
    CutTheTriangleAtTheLevels(x, y, s, levels.data(), static_cast<int>(levels.size()),
                              [&](double xa, double ya, double xb, double yb, double L) {
                                  cuts.push_back({xa, ya, xb, yb, L});
                              });
    return cuts;
}

// On the plane s = 2x + 3y every crossing lies on its level and on the triangle's edges, and
// every level strictly inside the corner values gives one line, whatever the start index
// skips; levels at a corner value, and flat triangles, give none.
TEST(SurfaceContourCutTest, LinesOfAPlaneLieOnTheirLevelsAndOnTheEdges)
{
    auto plane = [](double x, double y) { return 2 * x + 3 * y; };
    struct Case {
        double x[3], y[3];
        std::vector<double> levels;
        int lines;
    };
    const std::vector<double> wide = {-100, -50, -20, -10, 1, 2.5, 4, 7, 11, 12, 30};
    const Case cases[] = {
        {{0, 1, 0}, {0, 0, 1}, {0, 0.5, 1, 2, 2.5, 3}, 4},   // values 0, 2, 3: all but the lowest and highest cross
        {{0, 4, 1}, {0, 0, 3}, wide, 4},                      // values 0, 8, 11: 1, 2.5, 4, 7; the lower half skipped
        {{3, 0, 1}, {0, 2, 1}, {-1, 5.5, 6, 100}, 1},         // values 6, 6, 5: two equal corners, 5.5 only
        {{0, 1, 2}, {0, 1, 2}, {0, 5, 10, 15}, 1},            // collinear values 0, 5, 10: the crossing at corner 2
    };
    for (const Case& c : cases) {
        double s[3];
        for (int k = 0; k < 3; ++k) s[k] = plane(c.x[k], c.y[k]);
        const std::vector<Cut> cuts = CutsOf(c.x, c.y, s, c.levels);
        EXPECT_EQ(static_cast<int>(cuts.size()), c.lines) << s[0] << " " << s[1] << " " << s[2];
        for (const Cut& k : cuts) {
            EXPECT_NEAR(plane(k.xa, k.ya), k.level, 1e-8);
            EXPECT_NEAR(plane(k.xb, k.yb), k.level, 1e-8);
            // Each end on an edge: its distance to the nearest edge is zero.
            for (const double* p : {&k.xa, &k.xb}) {
                const double px = *p, py = p == &k.xa ? k.ya : k.yb;
                double nearest = 1e9;
                for (int e = 0; e < 3; ++e) {
                    const int f = (e + 1) % 3;
                    const double dx = c.x[f] - c.x[e], dy = c.y[f] - c.y[e];
                    const double t = std::clamp(((px - c.x[e]) * dx + (py - c.y[e]) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
                    nearest = std::min(nearest, std::hypot(px - c.x[e] - t * dx, py - c.y[e] - t * dy));
                }
                EXPECT_LT(nearest, 1e-8);
            }
        }
    }
    // The crossing at corner 2 (t12 = 1) runs from edge 1-3 to the corner itself.
    const double x[3] = {0, 1, 2}, y[3] = {0, 1, 2}, s[3] = {0, 5, 10};
    const std::vector<Cut> corner = CutsOf(x, y, s, {5});
    ASSERT_EQ(corner.size(), 1u);
    EXPECT_DOUBLE_EQ(corner[0].xb, 1);
    EXPECT_DOUBLE_EQ(corner[0].yb, 1);
    // A flat triangle, and no levels, draw nothing.
    const double flat[3] = {4, 4, 4};
    EXPECT_TRUE(CutsOf(x, y, flat, {1, 4, 7}).empty());
    EXPECT_TRUE(CutsOf(x, y, s, {}).empty());
}

// The "C.L.:" pop-up names the lines each item draws: 2 the lines of Z on the surfaces, 3
// those of the 4th variable on flat sets, 4 both. It offered "Contours at Bottom", "at
// Top" and "at Both", places where no item draws.
TEST(SurfaceContourMenuTest, TheItemsNameTheLinesTheyDraw)
{
    int menus[5] = {}, items[5] = {};
    ASSERT_GE(ListPaletteDesignMenus(3, bxContour3DIDXY, menus, items, 5), 1);
    const ResourceMenu* lines = GetResourceMenu(menus[0]);
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->items.size(), 4u);
    const char* says[4] = {"No ", "of Z", "of 4th Variable", "Both"};
    for (size_t i = 0; i < 4; ++i) {
        const std::string& text = lines->items[i].text;
        EXPECT_NE(text.find(says[i]), std::string::npos) << "item " << i + 1 << " \"" << text << "\"";
        EXPECT_EQ(text.find("Bottom"), std::string::npos) << text;
        EXPECT_EQ(text.find("Top"), std::string::npos) << text;
    }
}

TEST(SurfaceBandTableTest, TheColourStepSpacesTheBoundaries)
{
    double b[264];
    // Step 16: 17 boundaries 0 .. 16, levels 0 to 15 handed on.
    EXPECT_EQ(surface_chart::SurfaceBandBoundaries(0, 32, surface_chart::SurfaceColourStep(16), b), 16);
    EXPECT_DOUBLE_EQ(b[16], 32);
    EXPECT_DOUBLE_EQ(b[1], 2);
    // Steps outside 1 to 256 count as 16; step 1 stops at the table's 264 entries' bound.
    for (int stored : {0, -3, 300}) EXPECT_EQ(surface_chart::SurfaceColourStep(stored), 16) << stored;
    EXPECT_EQ(surface_chart::SurfaceBandBoundaries(0, 1, 1, b), 256);
    EXPECT_EQ(surface_chart::SurfaceBandBoundaries(5, 5, 16, b), 263);
    // The box's top edges: three at 270, two at 90 and 180.
    EXPECT_EQ(surface_chart::SurfaceTopEdges(270), 1 | 2 | 8);
    EXPECT_EQ(surface_chart::SurfaceTopEdges(90), 4 | 8);
    EXPECT_EQ(surface_chart::SurfaceTopEdges(180), 2 | 4);
}

// 100 points of a fixed seed over 0 .. 10 with the square's corners; Z on the plane z = x,
// a second Z of two defined rows, a constant X, and a colour variable 10 - x.
std::vector<HeadlessColumn> SurfaceColumns(int n = 100)
{
    std::vector<double> x, y, z, sparse, constant, colour;
    uint32_t seed = 777;
    auto next = [&] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8 & 0xFFFF) / 65535.0 * 10.0;
    };
    for (int i = 0; i < n; ++i) {
        const double a = i < 4 ? (i & 1) * 10.0 : next(), b = i < 4 ? (i >> 1) * 10.0 : next();
        x.push_back(a);
        y.push_back(b);
        z.push_back(a);
        sparse.push_back(i < 2 ? a : NAN);
        constant.push_back(3);
        colour.push_back(10 - a);
    }
    return {Numbers("X", x), Numbers("Y", y), Numbers("Z", z), Numbers("Sparse", sparse), Numbers("Const", constant),
            Numbers("C", colour)};
}

class SurfaceChartTest : public ThreeDChartTest {
protected:
    void Make()
    {
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Surface", SurfaceColumns()));
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 2, 7), 1);
        viewer->chart.chartType = bxContour3DIDXY;
        viewer->chart.paletteLayout = 3;
        for (int i = 0; i < 256; i++) viewer->chart.zMapColours[i] = Entry(i);
        viewer->chart.legendOn = 0;
        viewer->chart.colorLegend.kind = 1;
        SetVariablePicks(viewer, 0, 1, 2);
        ASSERT_EQ(SetSelectionLists(viewer, {{}, {}, {2}, {}}), 1);
        View(90, 0, 1, 1, 0, 0);
    }
    // The palette's sliders and boxes as its new-settings notice stores them.
    void View(double rx, double ry, double sx, double sz, int axes, int plane, int colourBy = 0, int lines = 1)
    {
        SetPaletteValues(viewer, {rx, ry, sx, sz, 0}, {axes, plane, colourBy}, {lines});
        viewer->SetThreeDViewValue(kThreeDElevation, rx);
        viewer->SetThreeDViewValue(kThreeDAzimuth, ry);
        viewer->SetThreeDViewValue(kThreeDRoll, 0);
        viewer->SetThreeDViewValue(kThreeDXYScaling, sx);
        viewer->SetThreeDViewValue(kThreeDZScaling, sz);
        viewer->SetThreeDViewValue(kThreeDPlanePosition, 0);
        viewer->chart.integerSettings[kDrawTheThreeDAxesSetting] = axes;
        viewer->chart.integerSettings[kDrawTheXYPlaneSetting] = plane;
    }
    // Seen from above (rx 90, ry 0) the screen's x runs with the cube's Y and its y against
    // the cube's X: the window pixel of cube point (X, Y).
    void Above(double cx, double cy, int* h, int* v)
    {
        const longRect f = viewer->chart.frame;
        const double w = f.right - f.left, ht = f.bottom - f.top;
        *h = f.left + viewer->drawing.globalOffset[0] + static_cast<int>((cy + 1) / 2 * w);
        *v = f.bottom + viewer->drawing.globalOffset[1] - static_cast<int>((-cx + 1) / 2 * ht);
    }
    uint32_t Pixel(int h, int v) { return ProbePortPixel(viewer->GetBaseWindowPort(), h, v) & 0xFFFFFF; }
    void Snapshot(const char* name) { (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath(name).c_str()); }
};

// From above, without axes: each probe shows the palette entry of its Z over the Z axis
// (0 to 10), and each point's hit entry sits where it projects.
TEST_F(SurfaceChartTest, FromAboveTheSurfaceShowsTheEntryOfItsHeightAndEveryPointIsHit)
{
    ASSERT_NO_FATAL_FAILURE(Make());
    SetSelectedRows(viewer, {7});
    viewer->window.translucentOpacity = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("surface-43-from-above.png");
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    EXPECT_EQ(viewer->openGL.state, 0);
    const ThreeDAxisProperty& R = viewer->chart.threeDAxis;
    ASSERT_EQ(R.xMinimum, 0);
    ASSERT_EQ(R.xMaximum, 10);
    // By Z (0 to 10 up the axis); by the colour variable 10 - x over its range; by Z over
    // the shared range when there is no colour variable.
    struct Colouring {
        int box;
        std::vector<long> colour;
        bool reversed;
    };
    for (const Colouring& c : {Colouring{0, {5}, false}, Colouring{1, {5}, true}, Colouring{1, {}, false}}) {
        SCOPED_TRACE(testing::Message() << "box " << c.box << ", colour list " << c.colour.size());
        View(90, 0, 1, 1, 0, 0, c.box);
        ASSERT_EQ(SetSelectionLists(viewer, {{}, {}, {2}, c.colour}), 1);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        int probed = 0;
        for (double x = 0.5; x < 10; x += 1.0)
            for (double y = 0.5; y < 10; y += 1.5) {
                int h = 0, v = 0;
                Above(x / 10 - 0.5, y / 10 - 0.5, &h, &v);
                EXPECT_NEAR(EntryOf(Pixel(h, v)), (c.reversed ? 10 - x : x) / 10 * 255, 5) << x << ", " << y;
                ++probed;
            }
        EXPECT_EQ(probed, 70);
    }
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 100u);
    const std::vector<HeadlessColumn> columns = SurfaceColumns();
    for (const HitListEntry& e : hits) {
        int h = 0, v = 0;
        Above(std::stod(columns[0].values[e.objectIndex]) / 10 - 0.5, std::stod(columns[1].values[e.objectIndex]) / 10 - 0.5,
              &h, &v);
        EXPECT_NEAR(e.h, h, 1);
        EXPECT_NEAR(e.v, v, 1);
    }
    // The selected row's highlight at its hit position.
    const RGBColor selection = ViewerChartServices(viewer).SeriesSelectionColour();
    const uint32_t expected = (selection.red >> 8) << 16 | (selection.green >> 8) << 8 | selection.blue >> 8;
    for (const HitListEntry& e : hits) {
        const uint32_t seen = Pixel(e.h, e.v);
        if (e.objectIndex == 7) EXPECT_EQ(seen, expected);
        else if (std::abs(e.h - hits[7].h) > 12 || std::abs(e.v - hits[7].v) > 12) EXPECT_NE(seen, expected);
    }
}

// A flat set (every Z the same) is drawn at the plane's transparency over the cleared white,
// a set with height opaque; a new viewer's plane lets half through.
TEST_F(SurfaceChartTest, AFlatSetIsTranslucent)
{
    ASSERT_NO_FATAL_FAILURE(Make());
    EXPECT_EQ(viewer->legendEditors.xyPlaneTransparency, 50);
    struct Case {
        long z;
        int transparency;
        int green;   // the palette's entries have none: what shows is the white beneath
    };
    for (const Case& c : {Case{4, 50, 127}, Case{4, 0, 0}, Case{2, 50, 0}}) {
        SCOPED_TRACE(testing::Message() << "Z " << c.z << ", transparency " << c.transparency);
        viewer->legendEditors.xyPlaneTransparency = c.transparency;
        ASSERT_EQ(SetSelectionLists(viewer, {{}, {}, {c.z}, {}}), 1);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        int h = 0, v = 0;
        Above(0.1, -0.2, &h, &v);
        EXPECT_NEAR(static_cast<int>(Pixel(h, v) >> 8 & 255), c.green, 3);
    }
}

// The OpenGL lines of a triangle: each level lifted by the offset (or to the fixed height
// plus 0.005), their ends on the level, as feedback reports the vertices.
TEST_F(SurfaceChartTest, TheTrianglesLinesStandAtTheirLevelsHeights)
{
    ASSERT_NO_FATAL_FAILURE(Make());
    viewer->chart.frame = longRect{0, 200, 0, 200};
    viewer->drawing.renderingOutput = 1;
    longRect wide{-20000, 20000, -20000, 20000};
    ASSERT_EQ(viewer->CheckIfWeNeedToInitializeContext(2, &wide), 1) << ReadLog();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    double levels[4] = {-0.6, -0.2, 0.2, 0.6};
    std::vector<GLfloat> buffer(256);
    auto heights = [&](auto draw) {
        glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
        glRenderMode(GL_FEEDBACK);
        draw();
        const GLint n = glRenderMode(GL_RENDER);
        std::vector<double> ys;
        for (GLint i = 0; i + 6 < n; i += 7) {
            EXPECT_EQ(buffer[i], static_cast<GLfloat>(GL_LINE_TOKEN));
            ys.push_back(buffer[i + 2] / 100.0 - 1);   // window y back to -1 .. 1
            ys.push_back(buffer[i + 5] / 100.0 - 1);
        }
        return ys;
    };
    // Values -0.8, 0, 0.8 over the corners: three levels cross, each line at level + 0.05.
    const std::vector<double> lifted = heights([&] {
        viewer->ContourTriangle(-0.5, -0.5, -0.8, 0.5, -0.5, 0, 0, 0.5, 0.8, levels, 4, 0.05);
    });
    ASSERT_EQ(lifted.size(), 8u);
    const double expected[4] = {-0.55, -0.15, 0.25, 0.65};
    for (size_t k = 0; k < lifted.size(); ++k) EXPECT_NEAR(lifted[k], expected[k / 2], 0.011) << k;
    // The colour values' crossings all at the one height 0.3 + 0.005.
    const std::vector<double> flat = heights([&] {
        viewer->ContourTriangleZonZPlane(-0.5, -0.5, -0.8, 0.5, -0.5, 0, 0, 0.5, 0.8, levels, 4, 0.3);
    });
    ASSERT_EQ(flat.size(), 8u);
    for (double y : flat) EXPECT_NEAR(y, 0.305, 0.011);
    viewer->DeleteBXContext();
    viewer->drawing.renderingOutput = 0;
}

// Two curved surfaces, a flat set with the colour variable's contour lines and the X-Y
// plane, seen with the box: a picture to look at, every point hit.
TEST_F(SurfaceChartTest, TwoSurfacesAFlatSetAndThePlane)
{
    std::vector<double> x, y, bowl, ridge, flat, colour;
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) {
            const double a = i * 10.0 / 11 + 0.05 * j, b = j * 10.0 / 11;
            x.push_back(a);
            y.push_back(b);
            bowl.push_back(((a - 5) * (a - 5) + (b - 5) * (b - 5)) / 5);
            ridge.push_back(12 + 3 * std::sin(a / 2) * std::cos(b / 3));
            flat.push_back(6);
            colour.push_back(a + b);
        }
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Surfaces", {Numbers("X", x), Numbers("Y", y), Numbers("Bowl", bowl),
                                                       Numbers("Ridge", ridge), Numbers("Flat", flat),
                                                       Numbers("C", colour)}));
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 2, 7), 1);
    viewer->chart.chartType = bxContour3DIDXY;
    viewer->chart.paletteLayout = 3;
    for (int i = 0; i < 256; i++) viewer->chart.zMapColours[i] = Entry(i);
    viewer->chart.legendOn = 0;
    viewer->legendEditors.xyPlaneTransparency = 50;
    SetVariablePicks(viewer, 0, 1, 2);
    View(35, 60, 1, 1, 1, 1, 0, 4);
    viewer->SetThreeDViewValue(kThreeDPlanePosition, 0.2);
    ASSERT_EQ(SetSelectionLists(viewer, {{}, {}, {2, 3}, {}}), 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("surface-43-two-surfaces.png");
    EXPECT_EQ(ScreenHitList(viewer).size(), 288u);
    // The flat set coloured by the fourth variable carries its contour lines.
    View(35, 60, 1, 1, 1, 1, 1, 3);
    ASSERT_EQ(SetSelectionLists(viewer, {{}, {}, {4, 2}, {5}}), 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("surface-43-flat-colour-lines.png");
    EXPECT_EQ(ScreenHitList(viewer).size(), 288u);
    EXPECT_EQ(viewer->openGL.state, 0);
}

// The texts over the picture, counted as drawn: ticks 0, 5 and 10 on each axis, the lowest
// Z label left out on each edge, four titles; no Z labels or title on an edge whose flag is
// off; none at an X-Y scale of 1.5 (the label flag off), titles alone without tick labels.
TEST_F(SurfaceChartTest, TheLabelsAndTitlesDrawnFollowTheFlags)
{
    ASSERT_NO_FATAL_FAILURE(Make());
    ThreeDAxisProperty& R = viewer->chart.threeDAxis;
    struct Case {
        double sx;
        int firstEdge, secondEdge, labels;
        size_t texts;
    };
    for (const Case& c : {Case{1, 1, 1, 1, 14}, Case{1, 0, 0, 1, 8}, Case{1, 1, 0, 1, 11}, Case{1.5, 1, 1, 1, 0},
                          Case{1, 1, 1, 0, 4}}) {
        SCOPED_TRACE(testing::Message() << c.sx << " " << c.firstEdge << c.secondEdge << c.labels);
        View(30, 45, c.sx, 1, 1, 0);
        R.zAnnotationAtFirstEdge = static_cast<uint8_t>(c.firstEdge);
        R.zAnnotationAtSecondEdge = static_cast<uint8_t>(c.secondEdge);
        R.showLabels = static_cast<uint8_t>(c.labels);
        R.showTitles = 1;
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        size_t texts = 0;
        for (const auto& e : trace.Entries()) texts += e.operation == "ATSUDrawText";
        EXPECT_EQ(texts, c.texts);
        if (c.sx == 1) EXPECT_EQ(ScreenHitList(viewer).size(), 100u);
    }
}

// Seen from low down the labels along the floor edges lie nearly along them, closer than
// their own length, and seen from high up the vertical edges shorten until their Z labels
// stack: each run leaves out the labels that would overprint their neighbours and keeps its
// ends, the X and Y titles stand clear of their labels, and where they stand apart each run
// writes them all (X and Y 0 to 10 by 2, Z 0 to 10
// by 1).
TEST_F(SurfaceChartTest, EachLabelRunLeavesOutWhatWouldOverprintAtEveryElevation)
{
    ASSERT_NO_FATAL_FAILURE(Make());
    ThreeDAxisProperty& R = viewer->chart.threeDAxis;
    R.zAnnotationAtFirstEdge = R.zAnnotationAtSecondEdge = 1;
    R.showLabels = R.showTitles = 1;
    R.labelSize = 10;
    R.titleSize = 16;
    for (int k = 0; k < 3; ++k) R.edited[k] = 1;
    R.xMinimum = R.xStart = R.yMinimum = R.yStart = R.zMinimum = R.zStart = 0;
    R.xMaximum = R.xStop = R.yMaximum = R.yStop = R.zMaximum = R.zStop = 10;
    R.xStep = R.yStep = 2;
    R.zStep = 1;
    ASSERT_EQ(viewer->ExtraxtVariableSpecificsFrom3DAxisProperty(&R), 1);
    std::vector<size_t> standingApart;
    for (const double elevation : {45.0, 12.0, 4.0, 80.0, 88.0}) {
        SCOPED_TRACE(elevation);
        View(elevation, 45, 1, 1, 1, 0);
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        Snapshot(("surface-43-labels-" + std::to_string(static_cast<int>(elevation)) + ".png").c_str());
        const auto runs = TracedLabelRuns(trace);
        ASSERT_EQ(runs.size(), 5u);
        const TracedRun titles = TracedTitles(trace);
        ASSERT_EQ(titles.size(), 4u);
        for (const size_t run : {size_t(0), size_t(1)}) {
            ExpectNoTwoLabelsMeet(runs[run], run, TracedTextsMeet);
            ExpectTheTitleClearsItsRun(runs[run], titles[run], run);
        }
        for (const size_t run : {size_t(2), size_t(3)}) {
            if (elevation < 85) ExpectNoTwoLabelsMeet(runs[run], run, TracedFiguresMeet);
            else EXPECT_GE(runs[run].size(), 1u) << "run " << run;
        }
        if (elevation == 45)
            for (size_t run = 0; run < 4; ++run) standingApart.push_back(runs[run].size());
        else if (elevation < 45)
            EXPECT_LT(runs[0].size() + runs[1].size(), standingApart[0] + standingApart[1]);
        else
            EXPECT_LT(runs[2].size(), standingApart[2]);
    }
    ASSERT_EQ(standingApart.size(), 4u);
    EXPECT_EQ(standingApart[0], 6u) << "X, all written";
    EXPECT_EQ(standingApart[1], 6u) << "Y, all written";
    EXPECT_EQ(standingApart[2], 10u) << "Z, all but the floor's own";
}

// An X-Y scale of 3 puts most of the cube outside the view: only points that project get
// a hit entry, the clipped ones none.
TEST_F(SurfaceChartTest, PointsTheViewClipsMakeNoHitEntry)
{
    ASSERT_NO_FATAL_FAILURE(Make());
    View(90, 0, 3, 1, 0, 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<HeadlessColumn> columns = SurfaceColumns();
    size_t inside = 0;
    for (size_t i = 0; i < columns[0].values.size(); ++i) {
        const double cx = (std::stod(columns[0].values[i]) / 10 - 0.5) * 3, cy = (std::stod(columns[1].values[i]) / 10 - 0.5) * 3;
        if (std::fabs(cx) < 0.999 && std::fabs(cy) < 0.999) ++inside;
    }
    ASSERT_GT(inside, 5u);
    ASSERT_LT(inside, 50u);
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    EXPECT_EQ(hits.size(), inside);
    const longRect f = viewer->chart.frame;
    for (const HitListEntry& e : hits) {
        EXPECT_GE(e.h, f.left);
        EXPECT_LE(e.h, f.right);
    }
}

// The hints, each drawing leaving no context: X and Y unset 0, X = Y 25, a constant X 1;
// a second Z of two defined rows is dropped silently. Print posts nothing and keeps the
// screen's hit list.
TEST_F(SurfaceChartTest, HintsRejectedSetsAndThePrintLeavesTheScreenAlone)
{
    ASSERT_NO_FATAL_FAILURE(Make());
    struct Case {
        int32_t x, y;
        std::vector<long> z;
        std::string key;
    };
    const std::string surface = "Bx_InsufficientSelections_3-D X-Y-Z Surface";
    const Case cases[] = {{-1, -1, {2}, surface},
                          {0, 0, {2}, "DrawXEqualYVariableSelectionsMessage"},
                          {4, 1, {2}, surface},
                          {0, 1, {3, 2}, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y << " " << c.z.size());
        SetVariablePicks(viewer, c.x, c.y, 2);
        ASSERT_EQ(SetSelectionLists(viewer, {{}, {}, c.z, {}}), 1);
        viewer->paneMessages.pending.clear();
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        if (c.key.empty()) {
            std::vector<std::string> keys;
            EXPECT_EQ(PostedPaneCondition(viewer, &keys), PostedPane::None) << (keys.empty() ? "" : keys[0]);
            EXPECT_EQ(ScreenHitList(viewer).size(), 100u);
        } else {
            EXPECT_TRUE(Posted(c.key)) << ReadLog();
        }
        EXPECT_EQ(viewer->openGL.state, 0);
    }
    // The print of the last (drawable) chart leaves the screen's hit list as it was.
    const std::vector<HitListEntry> before = ScreenHitList(viewer);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 900, 800);
    EXPECT_EQ(RunThePrintPass(viewer, image, 900, 800), 1);
    cairo_surface_destroy(image);
    EXPECT_EQ(viewer->openGL.state, 0);
    const std::vector<HitListEntry> after = ScreenHitList(viewer);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].h, before[i].h);
}

// The default view with axes, walls, labels, contour lines of Z and the colour legend; the
// print agrees with the screen; a manual X range the data has outgrown falls back to the
// automatic one and stays cleared.
TEST_F(SurfaceChartTest, TheBoxedViewPrintsAsOnScreenAndAnOutgrownRangeFallsBack)
{
    ASSERT_NO_FATAL_FAILURE(Make());
    View(30, 45, 1, 1, 1, 0, 0, 2);
    viewer->chart.legendOn = 1;
    viewer->chart.legendRect[0] = longRect{40, 0, 760, 0};
    ThreeDAxisProperty& R = viewer->chart.threeDAxis;
    R.edited[0] = 1;
    R.xMinimum = 0;
    R.xMaximum = 5;
    R.xStep = 1;
    ASSERT_EQ(SetSelectionLists(viewer, {{}, {}, {2}, {}}), 1);
    long compared = 0;
    const long differing = PixelsThatDifferBetweenScreenAndPrint(viewer, "/build/surface-43-printed.png", &compared);
    Snapshot("surface-43-boxed.png");
    EXPECT_EQ(R.edited[0], 0);
    EXPECT_EQ(R.xMaximum, 10);
    EXPECT_TRUE(LegendDrawn(viewer, 0));
    ASSERT_GT(compared, 1000);
    EXPECT_LT(differing, compared / 50) << differing << " of " << compared;
    EXPECT_EQ(viewer->openGL.state, 0);
}

// A slider drag draws the surface straight into the window: one window context serves the
// reports, each value lands in the view unrounded (the turn, the X-Y scale) and shows at
// known pixels, the turned picture has no hit list, missing selections post their hints;
// releasing the slider draws the whole chart again, as the last live frame showed it.
TEST_F(SurfaceChartTest, ASliderDragDrawsTheSurfaceIntoTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(Make());
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_EQ(ScreenHitList(viewer).size(), 100u);
    struct Probe {
        double cx, cy;
        double x;   // the data X (= Z) seen there, or -1 for the cleared white
    };
    struct Case {
        int slider;
        double value;
        ThreeDViewSetting stored;
        std::vector<Probe> probes;
    };
    // From above: at azimuth 0 cube point (cx, cy) shows X = 10 (cx + 0.5); half a turn
    // shows the point opposite; at X-Y scale 0.5 the surface covers only |c| < 0.25.
    const Case cases[] = {
        {0, 90, kThreeDElevation, {{0.3, 0.1, 8}, {-0.3, -0.2, 2}}},
        {1, 180.5, kThreeDAzimuth, {{0.3, 0.1, 2}, {-0.3, -0.2, 8}}},
        {2, 0.5, kThreeDXYScaling, {{0.2, 0, 1}, {-0.2, 0.1, 9}, {0.35, 0, -1}, {0, -0.35, -1}}},
    };
    GLContextRecord* context = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slider " << c.slider);
        viewer->ImmediateActionSliderValueChanged(c.slider, c.value);
        ASSERT_EQ(viewer->openGL.state, 1) << ReadLog();
        if (!context) context = viewer->openGL.context;
        EXPECT_EQ(viewer->openGL.context, context);
        EXPECT_EQ(viewer->GetThreeDViewValue(c.stored), c.value);
        EXPECT_TRUE(ScreenHitList(viewer).empty());
        for (const Probe& p : c.probes) {
            int h = 0, v = 0;
            Above(p.cx, p.cy, &h, &v);
            if (p.x < 0) EXPECT_EQ(Pixel(h, v), 0xFFFFFFu) << p.cx << ", " << p.cy;
            else EXPECT_NEAR(EntryOf(Pixel(h, v)), p.x / 10 * 255, 8) << p.cx << ", " << p.cy;
        }
    }
    // Releasing the slider: the full drawing at the same view matches the last frame over the
    // pane, with every point hit and no context left.
    cairo_surface_t* live = ScreenPassImage(viewer);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->openGL.state, 0);
    EXPECT_EQ(ScreenHitList(viewer).size(), 100u);
    cairo_surface_t* full = ScreenPassImage(viewer);
    const longRect f = viewer->chart.frame;
    const int dx = viewer->drawing.globalOffset[0], dy = viewer->drawing.globalOffset[1];
    const Rect pane{static_cast<int16_t>(f.top + dy + 2), static_cast<int16_t>(f.left + dx + 2),
                    static_cast<int16_t>(f.bottom + dy - 2), static_cast<int16_t>(f.right + dx - 2)};
    EXPECT_LT(CompareSurfacesWithin(live, full, pane, 8), (f.right - f.left) * (f.bottom - f.top) / 100);
    cairo_surface_destroy(full);
    cairo_surface_destroy(live);
    // A frame with the box and walls to look at: no labels, titles or legend in it.
    View(30, 45, 1, 1, 1, 0, 0, 2);
    viewer->chart.legendOn = 1;
    {
        DrawTraceCapture trace;
        viewer->ImmediateActionSliderValueChanged(1, 20.5);
        size_t texts = 0;
        for (const auto& e : trace.Entries()) texts += e.operation == "ATSUDrawText";
        EXPECT_EQ(texts, 0u);
    }
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 0);
    Snapshot("surface-43-live-frame.png");
    // Selections that make no chart draw nothing: the window keeps what it shows, the
    // context stays for the next report.
    cairo_surface_t* before = ScreenPassImage(viewer);
    struct Picks {
        int32_t x, y;
    };
    for (const Picks& k : {Picks{-1, -1}, Picks{0, 0}, Picks{4, 1}}) {
        SCOPED_TRACE(testing::Message() << k.x << " " << k.y);
        SetVariablePicks(viewer, k.x, k.y, 2);
        viewer->ImmediateActionSliderValueChanged(0, 20);
        EXPECT_EQ(viewer->openGL.state, 1);
        cairo_surface_t* after = ScreenPassImage(viewer);
        EXPECT_EQ(CompareSurfacesWithin(before, after, pane, 0), 0);
        cairo_surface_destroy(after);
    }
    cairo_surface_destroy(before);
    EXPECT_EQ(viewer->DeleteBXContext(), 1);
}

}  // namespace surface_chart_test
