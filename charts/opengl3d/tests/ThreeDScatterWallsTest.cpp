// The 3-D scatter chart with walls: markers at the places the hit list holds (linear, and
// with a logarithmic X and a reversed Z), the ranges and ticks it writes back and draws,
// its forms and their fallbacks, fixed ranges that clip or cannot be used, screen against
// print, print's text and image, and the live frame into a window context.
#include "charts/opengl3d/tests/ThreeDTestSupport.h"

#include "charts/opengl3d/ThreeDAxisMapping.h"
#include "charts/opengl3d/ThreeDLabelCrowding.h"
#include "charts/opengl3d/ThreeDScatterWallsPass.h"

#include "foundation/collections/HitLists.h"
#include "foundation/text/CoreText.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "viewer/records/ChartSettingCodes.h"
#include "viewer/records/ChartTypeTable.h"

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using walls3d::WallAxis;
using walls3d::WallTick;

class ThreeDScatterWallsTest : public ThreeDChartTest {
protected:
    void SetUp() override
    {
        ThreeDChartTest::SetUp();
        saved = TheThreeDLogAxisStructure;
        // Columns 0 to 2 X, Y, Z; 3 to 5 their "_2" partners; 6 the fourth variable.
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer(
            "Walls", {ThreeDNumbers("X", {"1", "10", "100", "40", "70"}), ThreeDNumbers("Y", {"0", "5", "10", "2", "8"}),
                      ThreeDNumbers("Z", {"0", "2", "4", "6", "10"}), ThreeDNumbers("X_2", {"2", "12", "90", "45", "60"}),
                      ThreeDNumbers("Y_2", {"1", "4", "9", "3", "7"}), ThreeDNumbers("Z_2", {"1", "3", "5", "7", "9"}),
                      ThreeDNumbers("F", {"20", "30", "40", "45", "50"})}));
        // The 4-D form's palette: blue at entry 0 to red at 255.
        for (int i = 0; i < 256; ++i)
            viewer->chart.zMapColours[i] = RGBColor{static_cast<uint16_t>(i * 257), 0, static_cast<uint16_t>((255 - i) * 257)};
        Choose(1);
    }
    void TearDown() override
    {
        TheThreeDLogAxisStructure = saved;
        ThreeDChartTest::TearDown();
    }
    // Chart 5 in a form, seen at elevation 30 and azimuth 40.
    void Choose(int form, std::initializer_list<int> checkBoxes = {0, 0}, int xz = 1, int xy = 1, int yz = 1)
    {
        SetChartTypeByID(viewer, bx3DScatterID, 4, 6);
        SetVariablePicks(viewer, 0, 1, 2, 6);
        SetPaletteValues(viewer, {30, 40}, checkBoxes, {form, xz, xy, yz});
        // What the palette's report copies for this layout: the drop-line and flat-marker switches.
        const int walls[3] = {xz, xy, yz};
        for (int k = 0; k < 3; ++k)
            viewer->chart.integerSettings[kWallsPlaneConnectionSetting[k]] = walls[k] == 2 || walls[k] == 4;
        viewer->chart.integerSettings[kWallsFlatMarkersSetting] = *checkBoxes.begin();
        // The variables the record's ranges belong to.
        for (int k = 0; k < 3; ++k)
            if (const char* name = viewer->chart.dataView->GetPointerToVariableName(viewer->chart.picks[k]))
                CopyTextWithinSize(R().variableName[k], sizeof R().variableName[k], name);
        viewer->SetThreeDViewValue(kThreeDElevation, 30);
        viewer->SetThreeDViewValue(kThreeDAzimuth, 40);
        viewer->SetThreeDViewValue(kThreeDRoll, 0);
        viewer->chart.legendOn = 1;
        viewer->chart.legendRect[0] = longRect{120, 0, 560, 0};
    }
    ThreeDAxisProperty& R() { return viewer->chart.threeDAxis; }
    // Elevation 30 and azimuth 40, on the projection matrix.
    bool Projected(double x, double y, double z, int32_t* h, int32_t* v)
    {
        return ProjectedWithTheView(viewer, true, 30, 40 + 270, x, y, z, h, v);
    }
    void ExpectTheHitsAt(const std::vector<HitListEntry>& hits, const std::vector<std::array<double, 3>>& scene)
    {
        ASSERT_EQ(hits.size(), scene.size());
        for (size_t i = 0; i < scene.size(); ++i) {
            SCOPED_TRACE(i);
            int32_t h = 0, v = 0;
            ASSERT_TRUE(Projected(scene[i][0], scene[i][1], scene[i][2], &h, &v));
            EXPECT_LE(std::abs(hits[i].h - h), 1);
            EXPECT_LE(std::abs(hits[i].v - v), 1);
        }
    }
    ThreeDLogAxisRecord saved{};
};

TEST_F(ThreeDScatterWallsTest, BoxesStandWhereTheHitListPutsThemAndTheRangesAreWrittenBack)
{
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/threed-walls-scatter.png").c_str());
    EXPECT_EQ(viewer->openGL.state, 0);
    // The automatic ranges, written back with the ticks at their ends.
    EXPECT_EQ(R().xMinimum, 0);
    EXPECT_EQ(R().xMaximum, 100);
    EXPECT_EQ(R().yMinimum, 0);
    EXPECT_EQ(R().yMaximum, 10);
    EXPECT_EQ(R().zMinimum, 0);
    EXPECT_EQ(R().zMaximum, 10);
    EXPECT_EQ(R().xStart, R().xMinimum);
    EXPECT_EQ(R().zStop, R().zMaximum);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(R().edited[k], 0);
    // The wall data range holds the data's own extremes.
    double w[6] = {};
    viewer->GetActualMinMaxValuesForThreeDSpinWall(&w[0], &w[1], &w[2], &w[3], &w[4], &w[5]);
    const double expected[6] = {1, 100, 0, 10, 0, 10};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(w[k], expected[k]) << k;
    const double x[5] = {1, 10, 100, 40, 70}, y[5] = {0, 5, 10, 2, 8}, z[5] = {0, 2, 4, 6, 10};
    std::vector<std::array<double, 3>> scene;
    for (int i = 0; i < 5; ++i) scene.push_back({x[i] / 100 - 0.5, z[i] / 10 - 0.5, y[i] / 10 - 0.5});
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ExpectTheHitsAt(hits, scene);
    for (size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i].definedIndex, static_cast<int32_t>(i));
        // A lit box, not the white page.
        EXPECT_NE(ProbePortPixel(viewer->GetBaseWindowPort(), hits[i].h, hits[i].v) & 0xFFFFFF, 0xFFFFFFu) << i;
    }
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
}

TEST_F(ThreeDScatterWallsTest, ALogarithmicXAndAReversedZMoveTheMarkersAndTheirProjections)
{
    R().axis[0].logarithmic = 1;
    R().axis[2].labelFlags[6] = 2;
    Choose(1, {0, 1}, 4, 4, 4);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/threed-walls-log-reversed.png").c_str());
    // Data from 1: the logarithmic axis starts at 10^0, and 10 sits at its middle.
    EXPECT_EQ(R().xMinimum, 1);
    EXPECT_EQ(TheThreeDLogAxisStructure.logMode[kThreeDLogX], 1);
    const double x[5] = {1, 10, 100, 40, 70}, y[5] = {0, 5, 10, 2, 8}, z[5] = {0, 2, 4, 6, 10};
    std::vector<std::array<double, 3>> scene;
    for (int i = 0; i < 5; ++i) scene.push_back({std::log10(x[i]) / 2 - 0.5, -(z[i] / 10 - 0.5), y[i] / 10 - 0.5});
    ExpectTheHitsAt(ScreenHitList(viewer), scene);
    EXPECT_NEAR(scene[1][0], 0, 1e-12);
}

TEST_F(ThreeDScatterWallsTest, VectorFormsDrawToTheirPartnersOrFallBackToTheScatter)
{
    struct Case {
        int form;
        bool partners;
        size_t hits;
    };
    for (const Case& k : {Case{2, true, 10}, Case{3, true, 10}, Case{2, false, 5}, Case{4, true, 5}}) {
        SCOPED_TRACE(k.form);
        Choose(k.form);
        if (!k.partners) SetVariablePicks(viewer, 0, 1, 6, -1);   // Z is F, which has no partner
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const std::string png = "/build/threed-walls-form-" + std::to_string(k.form) + (k.partners ? "" : "-alone") + ".png";
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath(png.c_str()).c_str());
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        ASSERT_EQ(hits.size(), k.hits);
        if (k.hits == 10) {
            // Start and end of each row in turn; vectors widen the ranges by their partners.
            EXPECT_EQ(hits[0].definedIndex, 0);
            EXPECT_EQ(hits[1].definedIndex, 0);
            EXPECT_EQ(hits[9].definedIndex, 4);
            int32_t h = 0, v = 0;
            ASSERT_TRUE(Projected(2 / 100.0 - 0.5, 1 / 10.0 - 0.5, 1 / 10.0 - 0.5, &h, &v));
            EXPECT_LE(std::abs(hits[1].h - h), 1);
            EXPECT_LE(std::abs(hits[1].v - v), 1);
        }
    }
    // The 4-D form: boxes in the palette colour of their fourth value on 20 ... 50 (30 at
    // entry 85, blue before red; 50 at 255, red), and a colour bar over that range.
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 5u);
    const uint32_t third = ProbePortPixel(viewer->GetBaseWindowPort(), hits[1].h, hits[1].v);
    const uint32_t top = ProbePortPixel(viewer->GetBaseWindowPort(), hits[4].h, hits[4].v);
    EXPECT_GT(third & 0xFF, (third >> 16) & 0xFF) << std::hex << third;
    EXPECT_GT((top >> 16) & 0xFF, 80u) << std::hex << top;
    EXPECT_LT(top & 0xFF, 20u) << std::hex << top;
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
    EXPECT_EQ(viewer->mirrors.colourLegendExtras.dataMinimum, 20);
    EXPECT_EQ(viewer->mirrors.colourLegendExtras.dataMaximum, 50);
}

TEST_F(ThreeDScatterWallsTest, FixedRangesThatClipRowsAreKeptAndOnesThatEmptyTheChartAreDropped)
{
    // X fixed to 0 ... 50 removes rows 100 and 70: kept, flagged as clipped.
    R().edited[0] = 1;
    R().xMinimum = 0;
    R().xMaximum = 50;
    R().xStep = 10;
    R().xStart = 0;
    R().xStop = 50;
    // Kept as the 3-D axis dialog keeps them: in the chart's store, by variable.
    ASSERT_EQ(viewer->ExtraxtVariableSpecificsFrom3DAxisProperty(&R()), 1);
    viewer->threeDDataClipped = 0;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(ScreenHitList(viewer).size(), 3u);
    EXPECT_EQ(viewer->threeDDataClipped, 1);
    EXPECT_EQ(R().edited[0], 1);
    EXPECT_EQ(R().xMaximum, 50);
    // A fixed range that holds no row: no data, and the ranges go back to automatic.
    R().xMinimum = 200;
    R().xMaximum = 300;
    R().xStart = 200;
    R().xStop = 300;
    ASSERT_EQ(viewer->ExtraxtVariableSpecificsFrom3DAxisProperty(&R()), 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::NoValidData);
    EXPECT_TRUE(ScreenHitList(viewer).empty());
    EXPECT_EQ(R().edited[0], 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(ScreenHitList(viewer).size(), 5u);
    EXPECT_EQ(R().xMaximum, 100);
    // Filters that empty the chart leave a fixed range alone.
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Filtered", {ThreeDNumbers("X", {"1", "2"}), ThreeDNumbers("Y", {"1", "2"}),
                                                       ThreeDNumbers("Z", {"7", "7"})}));
    Choose(1);
    R().edited[2] = 1;
    R().zMinimum = -10;
    R().zMaximum = 20;
    R().zStep = 5;
    R().zStart = -10;
    R().zStop = 20;
    ASSERT_EQ(viewer->ExtraxtVariableSpecificsFrom3DAxisProperty(&R()), 1);
    ASSERT_EQ(FilterOutRowsWhere(viewer, "sevens", "Z", 7), 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::NoValidData);
    EXPECT_EQ(R().edited[2], 1);
}

TEST_F(ThreeDScatterWallsTest, RangesFollowTheirRulesForLogarithmicFixedAndFlatAxes)
{
    struct Case {
        const char* what;
        int axis;              // record order X, Y, Z
        int logarithmic;
        int fixed;
        double minimum, maximum, step, first, last;
        double data[2];        // X's values
        double expectMin, expectMax, expectFirst, expectLast;
        int expectFixed;
    };
    const Case cases[] = {
        {"log 3 to 800", 0, 1, 0, 0, 0, 0, 0, 0, {3, 800}, 1, 800, 1, 800, 0},
        {"log 0.02 to 5", 0, 1, 0, 0, 0, 0, 0, 0, {0.02, 5}, 0.01, 5, 0.01, 5, 0},
        {"log from 0", 0, 1, 0, 0, 0, 0, 0, 0, {0, 5}, 0, 5, 0, 5, 0},
        {"fixed 0 to 10 by 1", 0, 0, 1, 0, 10, 1, 0, 10, {1, 9}, 0, 10, 0, 10, 1},
        {"fixed by a hundredth", 0, 0, 1, 0, 10, 0.1, 0, 10, {1, 9}, 1, 9, 1, 9, 0},
        {"first tick above the range", 0, 0, 1, 0, 10, 1, 12, 10, {1, 9}, 0, 10, 0, 10, 1},
        {"first above last", 0, 0, 1, 0, 10, 1, 8, 3, {1, 9}, 1, 9, 1, 9, 0},
        {"step of zero", 0, 0, 1, 0, 10, 0, 0, 10, {1, 9}, 1, 9, 1, 9, 0},
        {"no width", 0, 0, 1, 5, 5, 1, 5, 5, {5, 5}, 4, 6, 4, 6, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Ranges", {ThreeDNumbers("X", {std::to_string(k.data[0]), std::to_string(k.data[1])}),
                                                         ThreeDNumbers("Y", {"1", "2"}), ThreeDNumbers("Z", {"1", "2"})}));
        Choose(1);
        ThreeDAxisProperty& r = R();
        r.axis[0].logarithmic = k.logarithmic;
        r.edited[0] = static_cast<uint8_t>(k.fixed);
        r.xMinimum = k.minimum;
        r.xMaximum = k.maximum;
        r.xStep = k.step;
        r.xStart = k.first;
        r.xStop = k.last;
        BXVirtualDataBase* view = viewer->chart.dataView;
        int32_t picks[3] = {0, 2, 1};
        std::unique_ptr<DefinedDataArrays> data(view->BuildDefinedDFPArrays(nullptr, -1, picks, 3, 1, 1, -1));
        ASSERT_NE(data, nullptr);
        walls3d::WallsPass pass;
        walls3d::ObtainTheWallRanges(viewer, data.get(), pass);
        const WallAxis& a = pass.axis[0];
        // Automatic ranges come from the view's rounding around the data; only their
        // logarithmic minimum is checked exactly.
        if (k.expectFixed || k.logarithmic) {
            EXPECT_EQ(a.min, k.expectMin);
            EXPECT_EQ(a.first, k.expectFirst);
        } else {
            EXPECT_LE(a.min, k.data[0] == k.data[1] ? k.data[0] - 1 : k.data[0]);
        }
        if (k.expectFixed) {
            EXPECT_EQ(a.max, k.expectMax);
            EXPECT_EQ(a.last, k.expectLast);
        }
        EXPECT_GE(a.max, k.data[1] == k.data[0] ? k.data[1] + 1 : k.data[1]);
        EXPECT_GT(a.max, a.min);
        EXPECT_GT(a.step, 0);
        EXPECT_EQ(viewer->chart.threeDAxis.edited[0], k.expectFixed);
        if (!k.expectFixed) {
            EXPECT_EQ(viewer->chart.threeDAxis.xMinimum, a.min);
            EXPECT_EQ(viewer->chart.threeDAxis.xStart, a.min);
        }
    }
}

TEST_F(ThreeDScatterWallsTest, TheFourDColourRangeFollowsItsLegendAndAConstantFourthIsNoColouring)
{
    struct Case {
        const char* what;
        int kind;                       // the colour legend's stored kind
        const char* fourth[2];
        int form;
        double minimum, maximum;
        bool logRamp;
    };
    const Case cases[] = {
        {"data 20 to 50", 1, {"20", "50"}, walls3d::kFourD, 20, 50, false},
        {"a range legend of 0 to 100", 3, {"20", "50"}, walls3d::kFourD, 0, 100, false},
        {"the same on a logarithmic ramp", -3, {"20", "50"}, walls3d::kFourD, 0, 100, true},
        {"a constant fourth variable", 3, {"7", "7"}, walls3d::kScatter, 7, 7, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Colours", {ThreeDNumbers("X", {"1", "2"}), ThreeDNumbers("Y", {"1", "2"}),
                                                          ThreeDNumbers("Z", {"1", "2"}),
                                                          ThreeDNumbers("F", {k.fourth[0], k.fourth[1]})}));
        Choose(4);
        viewer->chart.colorLegend.kind = k.kind;
        viewer->mirrors.colourLegendExtras.rangeMinimum = 0;
        viewer->mirrors.colourLegendExtras.rangeMaximum = 100;
        int32_t picks[4] = {0, 2, 1, 3};
        std::unique_ptr<DefinedDataArrays> data(viewer->chart.dataView->BuildDefinedDFPArrays(nullptr, -1, picks, 4, 1, 1, -1));
        ASSERT_NE(data, nullptr);
        walls3d::WallsPass pass;
        pass.form = walls3d::kFourD;
        walls3d::ObtainTheWallRanges(viewer, data.get(), pass);
        EXPECT_EQ(pass.form, k.form);
        if (k.form == walls3d::kFourD) {
            EXPECT_EQ(pass.colourMin, k.minimum);
            EXPECT_EQ(pass.colourMax, k.maximum);
            EXPECT_EQ(pass.logRamp, k.logRamp);
        }
    }
}

TEST_F(ThreeDScatterWallsTest, GridAndLabelTicksForLinearAndLogarithmicRuns)
{
    auto axis = [](double minimum, double maximum, double step, double first, double last, bool logarithmic) {
        WallAxis a;
        a.min = minimum;
        a.max = maximum;
        a.step = step;
        a.first = first;
        a.last = last;
        a.nFirst = a.Place(first);
        a.nLast = a.Place(last);
        a.nStep = step / (maximum - minimum);
        a.logarithmic = logarithmic;
        return a;
    };
    auto values = [](const std::vector<WallTick>& ticks) {
        std::vector<double> v;
        for (const WallTick& t : ticks) v.push_back(t.value);
        return v;
    };
    struct Case {
        const char* what;
        WallAxis a;
        bool minors;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {"0 to 10 by 2", axis(0, 10, 2, 0, 10, false), true, {0, 2, 4, 6, 8, 10}},
        {"0 to 10 by 3", axis(0, 10, 3, 0, 10, false), true, {0, 3, 6, 9}},
        {"first tick 1", axis(0, 10, 3, 1, 10, false), true, {1, 4, 7, 10}},
        {"decades 1 to 1000", axis(1, 1000, 1, 1, 1000, true), false, {1, 10, 100, 1000}},
        {"first tick 3", axis(1, 1000, 1, 3, 1000, true), true,
         {3, 6, 9, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}},
        {"first tick 4", axis(1, 1000, 1, 4, 1000, true), false, {10, 100, 1000}},
        {"decades that start after they end", axis(1, 10, 1, 4, 8, true), true, {}},
        {"a step of zero", axis(0, 10, 0, 0, 10, false), true, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const std::vector<double> got = values(walls3d::TheWallTicks(k.a, k.minors));
        ASSERT_EQ(got.size(), k.expected.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], k.expected[i], 1e-9) << i;
    }
    // 1 to 1000 with minors: eight minor lines in each of the first three decades.
    EXPECT_EQ(walls3d::TheWallTicks(axis(1, 1000, 1, 1, 1000, true), true).size(), 4u + 3 * 8);
}

TEST_F(ThreeDScatterWallsTest, BoxSizesAndFourDColoursFollowTheirScales)
{
    struct Size {
        int marker;
        double half;
    };
    for (const Size& k : {Size{0, 0.02}, Size{-10, 0.01}, Size{18, 0.06}, Size{9, 0.04}})
        EXPECT_NEAR(walls3d::WallBoxHalfSize(k.marker), k.half, 1e-15) << k.marker;
    walls3d::WallsPass pass;
    pass.colourMin = 0;
    pass.colourMax = 100;
    struct Colour {
        double value;
        bool logRamp;
        int entry;
    };
    for (const Colour& k : {Colour{100, false, 255}, Colour{50, false, 127}, Colour{0, false, 0}, Colour{50, true, 61}}) {
        pass.logRamp = k.logRamp;
        EXPECT_EQ(walls3d::FourDColourEntry(pass, k.value), k.entry) << k.value;
    }
}

TEST_F(ThreeDScatterWallsTest, ScreenAndPrintAgreeAndPrintKeepsTheScreenHitList)
{
    Choose(1, {0, 1}, 3, 2, 1);
    long compared = 0;
    const long differing = PixelsThatDifferBetweenScreenAndPrint(viewer, "/build/threed-walls-printed.png", &compared);
    EXPECT_GT(compared, 1000);
    EXPECT_LT(differing, compared / 50) << differing << " of " << compared;
    const std::vector<HitListEntry> before = ScreenHitList(viewer);
    const std::string path = QuorelSourcePath("/build/threed-walls.pdf");
    ASSERT_EQ(RunThePDFPrintPass(viewer, path.c_str(), 1, 1), 1);
    EXPECT_EQ(viewer->openGL.state, 0);
    const std::vector<HitListEntry> after = ScreenHitList(viewer);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) EXPECT_TRUE(after[i].h == before[i].h && after[i].v == before[i].v) << i;
    int images = -1;
    const std::string words = PdfWords(path, &images);
    EXPECT_EQ(images, 1);
    // Titles and tick labels as text.
    for (const char* text : {"X", "Y", "Z", "10.00", "5.00"}) EXPECT_NE(words.find(text), std::string::npos) << text << " in " << words;
}

TEST_F(ThreeDScatterWallsTest, FlatMarkersDrawNoBoxesButStillRecordTheirPlaces)
{
    Choose(1, {1, 0});
    SetSelectedRows(viewer, {0, 2});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/threed-walls-flat.png").c_str());
    EXPECT_EQ(ScreenHitList(viewer).size(), 5u);
    viewer->chart.legendOn = 0;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 0);
}

// The live frame: no port, a window context kept, the hit list gone until the next full
// drawing; missing variables draw the cleared scene.
TEST_F(ThreeDScatterWallsTest, ALiveFrameDrawsIntoTheWindowContextAndKeepsIt)
{
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_FALSE(ScreenHitList(viewer).empty());
    viewer->ImmediateActionSliderValueChanged(0, 12.5);
    EXPECT_EQ(viewer->GetThreeDViewValue(kThreeDElevation), 12.5);
    EXPECT_EQ(viewer->openGL.state, 1);
    GLContextRecord* context = viewer->openGL.context;
    EXPECT_NE(context, nullptr);
    EXPECT_TRUE(ScreenHitList(viewer).empty());
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/threed-walls-live.png").c_str());
    // Slider 3 stores nothing but draws again, with the same context.
    viewer->ImmediateActionSliderValueChanged(3, 77);
    EXPECT_EQ(viewer->openGL.context, context);
    EXPECT_EQ(viewer->GetThreeDViewValue(kThreeDElevation), 12.5);
    SetVariablePicks(viewer, 0, -1, 2, 6);
    viewer->ImmediateActionSliderValueChanged(1, 10);
    EXPECT_EQ(viewer->openGL.state, 1);
    EXPECT_EQ(viewer->DeleteBXContext(), 1);
}

TEST_F(ThreeDScatterWallsTest, HostileColumnsAndPaletteValuesDrawWithoutFault)
{
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Hostile", {ThreeDNumbers("X", {"1e300", "-1e300", "", "5"}),
                                                      ThreeDNumbers("Y", {"3", "3", "3", "3"}),
                                                      ThreeDNumbers("Z", {"1e-300", "-1e308", "0", "1e308"}),
                                                      ThreeDNumbers("X_2", {"1", "2", "3", "4"})}));
    for (int form : {0, 2, 3, 4, 9, 40}) {
        SCOPED_TRACE(form);
        SetChartTypeByID(viewer, bx3DScatterID, 4, 6);
        SetVariablePicks(viewer, 0, 1, 2, 3);
        SetPaletteValues(viewer, {-1, 400}, {form & 1, 1}, {form, 4, 4, 4});
        R().axis[0].logarithmic = R().axis[2].logarithmic = 1;
        R().axis[1].labelFlags[6] = 2;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(viewer->openGL.state, 0);
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 400);
        EXPECT_EQ(RunThePrintPass(viewer, image, 400, 400), 1);
        cairo_surface_destroy(image);
        EXPECT_EQ(viewer->openGL.state, 0);
    }
}

}  // namespace

// Each axis title stands clear of the labels at every elevation: seen from low down the
// floor's edges and the labels along them lie on nearly one line, where the title's fixed
// distance from its edge put the X and Y titles on their first labels.
TEST_F(ThreeDScatterWallsTest, AxisTitlesStandClearOfTheLabelsAtEveryElevation)
{
    R().showLabels = R().showTitles = 1;
    R().labelSize = 10;
    // Titles larger than the labels: the trace tells them apart by their height.
    R().titleSize = 16;
    for (const int elevation : {2, 8, 20, 30, 60}) {
        SCOPED_TRACE(elevation);
        viewer->SetThreeDViewValue(kThreeDElevation, elevation);
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(),
                                QuorelSourcePath(("/build/threed-walls-titles-" + std::to_string(elevation) + ".png").c_str()).c_str());
        std::vector<std::vector<double>> titles, labels;
        for (const DrawTraceCapture::Entry& e : trace.Entries())
            if (e.operation == "ATSUDrawText" && e.arguments.size() == 6)
                (e.arguments[5] > 14 ? titles : labels).push_back(e.arguments);
        ASSERT_EQ(titles.size(), 4u) << "X, the two Z and Y";
        ASSERT_GT(labels.size(), 10u);
        for (size_t t = 0; t < titles.size(); ++t)
            for (size_t l = 0; l < labels.size(); ++l)
                EXPECT_FALSE(TracedTextsMeet(titles[t], labels[l]))
                    << "title " << t << " at " << titles[t][0] << ", " << titles[t][1] << " meets label " << l << " at "
                    << labels[l][0] << ", " << labels[l][1];
    }
}

// Seen from low down, the labels along a floor edge lie nearly along it, closer than their
// own length: the run leaves out the labels that would overprint their neighbours, so that no
// two labels of one run meet, and it keeps more than one (its ends) at every elevation.
TEST_F(ThreeDScatterWallsTest, TheFloorLabelsLeaveOutWhatWouldOverprintAtEveryElevation)
{
    R().showLabels = R().showTitles = 1;
    R().labelSize = 10;
    R().titleSize = 16;
    for (const int elevation : {60, 30, 20, 8, 2}) {
        SCOPED_TRACE(elevation);
        viewer->SetThreeDViewValue(kThreeDElevation, elevation);
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(),
                                QuorelSourcePath(("/build/threed-walls-labels-" + std::to_string(elevation) + ".png").c_str()).c_str());
        const auto runs = TracedLabelRuns(trace);
        ASSERT_EQ(runs.size(), 5u);
        for (const size_t run : {size_t(0), size_t(3)}) ExpectNoTwoLabelsMeet(runs[run], run, TracedTextsMeet);
        // Seen from high up the X labels stand apart: all eleven (0 to 100 by 10) are written.
        if (elevation == 60) EXPECT_EQ(runs[0].size(), 11u);
    }
}

// Seen from high up the vertical edges shorten until their Z labels stack on one another: each
// Z run leaves out the labels that would overprint their neighbours and keeps its ends, and
// seen from lower down, where they stand apart, it writes them all.
TEST_F(ThreeDScatterWallsTest, TheZLabelsLeaveOutWhatWouldOverprintSeenFromHighUp)
{
    R().showLabels = R().showTitles = 1;
    R().labelSize = 10;
    R().titleSize = 16;
    R().zAnnotationAtFirstEdge = R().zAnnotationAtSecondEdge = 1;
    // Z fixed to 0 ... 10 by 1: eleven labels up each vertical edge.
    R().edited[2] = 1;
    R().zMinimum = R().zStart = 0;
    R().zMaximum = R().zStop = 10;
    R().zStep = 1;
    ASSERT_EQ(viewer->ExtraxtVariableSpecificsFrom3DAxisProperty(&R()), 1);
    size_t allOfThem = 0;
    for (const int elevation : {30, 60, 75, 82}) {
        SCOPED_TRACE(elevation);
        viewer->SetThreeDViewValue(kThreeDElevation, elevation);
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(),
                                QuorelSourcePath(("/build/threed-walls-z-labels-" + std::to_string(elevation) + ".png").c_str()).c_str());
        const auto runs = TracedLabelRuns(trace);
        ASSERT_EQ(runs.size(), 5u);
        for (const size_t run : {size_t(1), size_t(2)}) ExpectNoTwoLabelsMeet(runs[run], run, TracedFiguresMeet);
        if (elevation == 30) {
            allOfThem = runs[1].size();
            EXPECT_GE(allOfThem, 10u);
            EXPECT_EQ(runs[2].size(), allOfThem);
        } else {
            EXPECT_LT(runs[1].size(), allOfThem);
        }
    }
}

// Seen from straight above a vertical edge shrinks to a point and every Z label of its run
// stands on the same spot, the two ends too: the run writes one label there, not two on one
// another.
TEST_F(ThreeDScatterWallsTest, TheZLabelsSeenFromStraightAboveWriteOneLabelNotTwoOnOneAnother)
{
    R().showLabels = R().showTitles = 1;
    R().labelSize = 10;
    R().titleSize = 16;
    R().zAnnotationAtFirstEdge = R().zAnnotationAtSecondEdge = 1;
    for (const int elevation : {88, 90}) {
        SCOPED_TRACE(elevation);
        viewer->SetThreeDViewValue(kThreeDElevation, elevation);
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const auto runs = TracedLabelRuns(trace);
        ASSERT_EQ(runs.size(), 5u);
        for (const size_t run : {size_t(1), size_t(2)}) {
            const TracedRun& labels = runs[run];
            EXPECT_GE(labels.size(), 1u) << "run " << run;
            for (size_t i = 0; i < labels.size(); ++i)
                for (size_t j = i + 1; j < labels.size(); ++j)
                    EXPECT_FALSE(TracedFiguresMeet(labels[i], labels[j])) << "run " << run << ": labels " << i << " and " << j;
        }
    }
}

// Which labels of a run are written, from level boxes 20 wide and 8 high whose baselines
// stand at the given heights: all while none meet, every k-th with both ends when some do,
// and the first alone when even the ends meet (two labels written on one another).
TEST(ThreeDLabelCrowdingTest, ARunKeepsWhatStandsApartAndOneLabelWhereEvenItsEndsMeet)
{
    struct Case {
        const char* what;
        std::vector<double> baselines;
        std::vector<bool> kept;
    };
    const Case cases[] = {
        {"one label", {0}, {true}},
        {"two apart", {0, 20}, {true, true}},
        {"two touching", {0, 8}, {true, true}},
        {"two on one spot", {0, 0}, {true, false}},
        {"three apart", {0, 20, 40}, {true, true, true}},
        {"five crowded", {0, 5, 10, 15, 20}, {true, false, true, false, true}},
        {"three on one spot", {0, 0, 0}, {true, false, false}},
        {"eleven within a label's height", {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5},
         {true, false, false, false, false, false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        std::vector<crowding3d::TextBox> boxes;
        for (const double y : c.baselines) boxes.push_back(crowding3d::TextBoxFrom(0, y, 0, 20, 8, 0));
        EXPECT_EQ(crowding3d::UncrowdedLabels(boxes), c.kept) << c.what;
    }
}
