// The wind-rose charts in the viewer: the frequency rose of observations (122) with its
// classes, calm share, hit points, legend and radius title; the rose of counted sector
// frequencies (123 with its calm spread evenly, 142 in its three styles); the pane
// conditions of the family; and the print drawing what the screen shows while it leaves
// the screen's hit list, legend names and fill tables as they were.
#include "viewer/core/ViewerInteraction.h"

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "charts/windrose/WindRoseCharts.h"
#include "charts/windrose/WindRoseData.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/drawing/ViewerChartServices.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

const RGBColor kCalmFill{0xFFFF, 0xFFFF, 0};
const RGBColor kFirstFill{0xFFFF, 0, 0};
const RGBColor kSecondFill{0, 0, 0xFFFF};
const RGBColor kThirdFill{0, 0xC000, 0};
constexpr double kDegree = M_PI / 180;

// The colour of the image at a port pixel.
bool PixelIs(cairo_surface_t* image, int h, int v, const RGBColor& c, int tolerance = 8)
{
    cairo_surface_flush(image);
    const int w = cairo_image_surface_get_width(image), ht = cairo_image_surface_get_height(image);
    if (h < 0 || v < 0 || h >= w || v >= ht) return false;
    const unsigned char* p = cairo_image_surface_get_data(image) + v * cairo_image_surface_get_stride(image) + h * 4;
    return std::abs(p[2] - c.red / 257) <= tolerance && std::abs(p[1] - c.green / 257) <= tolerance &&
           std::abs(p[0] - c.blue / 257) <= tolerance;
}

// 24 observations in 12 sectors of 30°: in every sector one of class 1 (strength 2); in the
// even sectors a calm (0.5), in the odd ones one of class 2 (4). Sector 0 holds 355 and 370,
// sector 330 holds -30.
std::vector<HeadlessColumn> Observations()
{
    std::vector<std::string> speed, direction, z;
    for (int j = 0; j < 12; ++j) {
        speed.push_back("2");
        speed.push_back(j % 2 == 0 ? "0.5" : "4");
        const int d = 30 * j;
        direction.push_back(j == 0 ? "355" : j == 11 ? "-30" : std::to_string(d));
        direction.push_back(j == 0 ? "370" : std::to_string(d));
        z.push_back("1");
        z.push_back("1");
    }
    return {{"Speed", kBXSubNumbers, speed}, {"Direction", kBXSubNumbers, direction}, {"Gust", kBXSubNumbers, z}};
}

class WindRoseChartsTest : public ChartViewerLayersTest {
protected:
    void SetFills()
    {
        const RGBColor fills[4] = {kCalmFill, kFirstFill, kSecondFill, kThirdFill};
        for (int k = 0; k < 4; ++k) {
            viewer->chart.barFillColour[k] = fills[k];
            viewer->chart.barSeriesByte[k] = 0;
        }
    }
    // Chart 122 over Speed and Direction: calm bound 1, one group of three classes of 2.
    void ChooseTheFrequencyRose(int percent = 0, int32_t z = -1, int type = 1)
    {
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Wind", Observations()));
        SetChartTypeByID(viewer, bxWindRoseFrequencyDiagram);
        SetPaletteValues(viewer, {11.25, 30, 0.2}, {percent, 0, 1, 1}, {1, type});
        SetVariablePicks(viewer, 0, 1, z);
        WindSpeedBins b{};
        WindCalmBound(b) = 1;
        for (int g = 0; g < kWindSpeedGroups; ++g) WindGroupWidth(b, g) = UNDEFINED_VALUE, WindGroupCount(b, g) = 0;
        WindGroupWidth(b, 0) = 2, WindGroupCount(b, 0) = 3;
        viewer->KeepTheWindSpeedBins(b);
        viewer->chart.polarExtras.rangeSetByUser = 0;
        viewer->chart.polarExtras.titleSetByUser = 0;
        viewer->chart.legendOn = 1;
        SetFills();
    }
    // Sector tables of 8 sectors from -90° in steps of 45°: calms summing to 16, classes C1
    // (1 … 8) and C2 (2 each), a constant direction and an all-zero class.
    void MakeTheSectorTables()
    {
        ASSERT_NO_FATAL_FAILURE(
            MakeTheViewer("Sectors", {{"Calm", kBXSubNumbers, {"1", "3", "2", "2", "0", "4", "2", "2"}},
                                      {"C1", kBXSubNumbers, {"1", "2", "3", "4", "5", "6", "7", "8"}},
                                      {"C2", kBXSubNumbers, {"2", "2", "2", "2", "2", "2", "2", "2"}},
                                      {"Direction", kBXSubNumbers, {"-90", "-45", "0", "45", "90", "135", "180", "225"}},
                                      {"Same", kBXSubNumbers, {"45", "45", "45", "45", "45", "45", "45", "45"}},
                                      {"Zero", kBXSubNumbers, {"0", "0", "0", "0", "0", "0", "0", "0"}}}));
    }
    void ChooseTheSectorRose(int chart, const std::vector<long>& classes, std::initializer_list<int> boxes,
                             int type = 1, int32_t direction = 3, double petal = 11.25)
    {
        // The polar stacked chart's cell (the seventh button's item 4) holds the lists; 123
        // has no cell of its own and reads the same lists.
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 6, 4), 1);
        ASSERT_EQ(viewer->chart.chartType, bxPolarStackedAreaDiagram);
        SetChartTypeByID(viewer, chart);
        SetPaletteValues(viewer, {petal, 0.2}, boxes, {1, type});
        ASSERT_EQ(SetSelectionLists(viewer, {classes}), 1);
        SetVariablePicks(viewer, static_cast<int32_t>(classes.empty() ? -1 : classes[0]), direction);
        viewer->chart.polarExtras.rangeSetByUser = 0;
        viewer->chart.polarExtras.titleSetByUser = 0;
        viewer->chart.legendOn = 1;
        SetFills();
    }
    // The port pixel of (direction, value) on the chart's radius range (minimum 0).
    void PixelOf(double direction, double value, int* h, int* v)
    {
        double x = direction, y = value;
        ScaleTheDataForWind_Rose_StackedChart(&x, &y, 0, viewer->chart.polarExtras.radialMaximum, 1);
        viewer->GetGraphicsPort()->GetIntegerCoordinates(x, y, h, v);
    }
    void SavePicture(const char* name)
    {
        cairo_surface_t* shown = ScreenPassImage(viewer);
        ASSERT_NE(shown, nullptr);
        (void)cairo_surface_write_to_png(shown, ReviewPicturePath(name).c_str());
        cairo_surface_destroy(shown);
    }
};

std::vector<std::string> NamesOf(SearchableBxNamedObjectList* list)
{
    std::vector<std::string> names;
    if (!list) return names;
    for (int32_t i = 0; i < list->Howmany(); ++i) {
        const char* name = list->GetPointerToTextAbsolutePos(i);
        names.push_back(name ? name : "");
    }
    return names;
}

}  // namespace

TEST_F(WindRoseChartsTest, ObservationsLandOnTheOuterEdgeOfTheirClassInTheirSector)
{
    ASSERT_NO_FATAL_FAILURE(ChooseTheFrequencyRose());
    SetSelectedRows(viewer, {3});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    // The calm count and share stay in the settings for the legend.
    WindSpeedBins kept = viewer->WindSpeedBinsOfTheChart();
    EXPECT_EQ(WindBinStart(kept), 6);
    EXPECT_EQ(WindBinWidth(kept), 25);
    const auto& extras = viewer->chart.polarExtras;
    EXPECT_EQ(extras.radialMinimum, 0);
    EXPECT_GE(extras.radialMaximum, 2.5);
    EXPECT_LT(extras.radialMaximum, 5);

    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 24u);
    for (const HitListEntry& e : hits) {
        const int i = e.definedIndex;
        ASSERT_GE(i, 0);
        ASSERT_LT(i, 24);
        EXPECT_EQ(e.objectIndex, i);
        const int sector = i / 2;
        // The calm share of every sector is 6 / 12; class 1 adds 1, class 2 one more.
        const bool calm = i % 2 == 1 && sector % 2 == 0;
        const double edge = calm ? 0.5 : i % 2 == 0 ? 1.5 : 2.5;
        int h = 0, v = 0;
        PixelOf(30.0 * sector, edge, &h, &v);
        EXPECT_NEAR(e.h, h, 1) << i;
        EXPECT_NEAR(e.v, v, 1) << i;
    }
    // The class-1 petal of the east sector in its fill, the class-2 petal above it.
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    int h = 0, v = 0;
    PixelOf(90, 1.0, &h, &v);
    EXPECT_TRUE(PixelIs(shown, h, v, kFirstFill));
    PixelOf(90, 2.0, &h, &v);
    EXPECT_TRUE(PixelIs(shown, h, v, kSecondFill));
    PixelOf(120, 2.0, &h, &v);
    EXPECT_FALSE(PixelIs(shown, h, v, kSecondFill)) << "sector 120 has no class 2";
    cairo_surface_destroy(shown);

    // The legend: the calm row, one row per class, and its names for the legend clicks.
    longRect box{};
    EXPECT_TRUE(LegendDrawn(viewer, 0, &box));
    EXPECT_GT(box.bottom - box.top, 0);
    EXPECT_EQ(NamesOf(viewer->window.legendNames[2]),
              (std::vector<std::string>{"Calms: 6 counts", "1 - 3", "3 - 5", "5 - 7"}));
    EXPECT_EQ(viewer->windRoseLegendEntryCount, 4) << "the calm class and three classes";
    ASSERT_NO_FATAL_FAILURE(SavePicture("windrose-frequency-122.png"));

    // A second drawing gives the same classes: the first drawing's stored settings hold.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(ScreenHitList(viewer).size(), 24u);
    kept = viewer->WindSpeedBinsOfTheChart();
    EXPECT_EQ(WindGroupCount(kept, 0), 3);
}

// Each frequency rose of a viewer keeps its own bins: a new rose starts with none (seven
// classes to its largest strength, kept as its first group) and the first keeps its three.
TEST_F(WindRoseChartsTest, EachRoseKeepsItsOwnBins)
{
    ASSERT_NO_FATAL_FAILURE(ChooseTheFrequencyRose());
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const long first = viewer->GetActiveChartPos();
    const long second = AddChart(viewer, 122, "Second");
    ASSERT_GE(second, 0);
    ASSERT_EQ(viewer->GetActiveChartPos(), second);
    SetPaletteValues(viewer, {11.25, 30, 0.2}, {0, 0, 1, 1}, {1, 1});
    SetVariablePicks(viewer, 0, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    WindSpeedBins kept = viewer->WindSpeedBinsOfTheChart();
    EXPECT_EQ(WindGroupCount(kept, 0), 7);
    EXPECT_EQ(WindCalmBound(kept), 1) << "an undefined calm bound counts as 1";
    viewer->ChangeToThisChartAsActiveChart(first);
    ASSERT_EQ(viewer->GetActiveChartPos(), first);
    kept = viewer->WindSpeedBinsOfTheChart();
    EXPECT_EQ(WindGroupCount(kept, 0), 3);
    EXPECT_EQ(WindGroupWidth(kept, 0), 2);
    // Both roses of the page draw, each with its own bins.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    kept = viewer->WindSpeedBinsOfTheChart();
    EXPECT_EQ(WindGroupCount(kept, 0), 3);
    EXPECT_EQ(WindBinStart(kept), 6) << "its calm count";
}

// A class's text tells its bounds apart: with no decimals asked for, bounds that would read
// alike get the decimals that show them; whole bounds stay whole.
TEST_F(WindRoseChartsTest, ClassTextsTellTheirBoundsApart)
{
    ASSERT_NO_FATAL_FAILURE(ChooseTheFrequencyRose());
    WindSpeedBins b = viewer->WindSpeedBinsOfTheChart();
    WindLabelFormat(b) = 0;
    WindLabelDecimals(b) = 0;
    viewer->KeepTheWindSpeedBins(b);
    const double wholeFrom[] = {0, 1, 3}, wholeTo[] = {0, 3, 5};
    ViewerChartServices services(viewer);
    ChartContext context = services.ContextFor(ChartOutput::Screen, 0);
    std::vector<std::string> texts = CreateStrengthCatNamesForWindRoseFreq(context, wholeFrom, wholeTo, 3);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], "1 - 3");
    EXPECT_EQ(texts[2], "3 - 5");
    const double from[] = {0, 0.6, 1.4}, to[] = {0, 1.4, 2.2};   // "1 - 1" and "1 - 2" without decimals
    texts = CreateStrengthCatNamesForWindRoseFreq(context, from, to, 3);
    ASSERT_EQ(texts.size(), 3u);
    // (A leading zero follows the number format's own choice.)
    EXPECT_TRUE(texts[1] == "0.6 - 1.4" || texts[1] == ".6 - 1.4") << texts[1];
    EXPECT_EQ(texts[2], "1.4 - 2.2");
}

TEST_F(WindRoseChartsTest, CalmTextRadiusTitleAndStylesFollowThePalette)
{
    struct Case {
        int percent;
        int32_t z;
        bool typed;
        int type;
        const char* calm;
        const char* title;
    } cases[] = {
        {0, -1, false, 1, "Calms: 6 counts", ""},
        {0, 2, false, 2, "Calms: 6 counts", "Gust"},
        {1, 2, false, 1, "Calms: 25%", "Percentage"},
        {1, 2, true, 2, "Calms: 25%", "Typed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.percent << " z " << c.z << " type " << c.type);
        ASSERT_NO_FATAL_FAILURE(ChooseTheFrequencyRose(c.percent, c.z, c.type));
        auto& extras = viewer->chart.polarExtras;
        extras.titleSetByUser = c.typed;
        std::snprintf(extras.radialTitle, sizeof extras.radialTitle, "%s", c.typed ? "Typed" : "");
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        ASSERT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        EXPECT_STREQ(extras.radialTitle, c.title);
        const std::vector<std::string> names = NamesOf(viewer->window.legendNames[2]);
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names[0], c.calm);
        // Percentages: the largest sector (calm 50 / 12, two more 100 / 24 each) is 12.5.
        if (c.percent) EXPECT_GE(extras.radialMaximum, 12.5);
        if (c.type == 2 && !c.percent) ASSERT_NO_FATAL_FAILURE(SavePicture("windrose-frequency-122-widening.png"));
    }
    // The class bounds in the settings' number format: fixed with one decimal, scientific.
    ASSERT_NO_FATAL_FAILURE(ChooseTheFrequencyRose());
    WindSpeedBins b = viewer->WindSpeedBinsOfTheChart();
    WindLabelDecimals(b) = 1;
    viewer->KeepTheWindSpeedBins(b);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    std::vector<std::string> names = NamesOf(viewer->window.legendNames[2]);
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[1], "1.0 - 3.0");
    WindLabelFormat(b) = 1;
    viewer->KeepTheWindSpeedBins(b);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    names = NamesOf(viewer->window.legendNames[2]);
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[3], "5.0E+00 - 7.0E+00");
}

TEST_F(WindRoseChartsTest, TheCalmOfSectorTablesSpreadsEvenlyAndDirectionsFold)
{
    ASSERT_NO_FATAL_FAILURE(MakeTheSectorTables());
    ASSERT_NO_FATAL_FAILURE(ChooseTheSectorRose(123, {0, 1, 2}, {0, 0, 1, 1}));
    SetSelectedRows(viewer, {6});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    EXPECT_STREQ(viewer->chart.polarExtras.radialTitle, "Frequency");
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 24u);
    const double directions[8] = {270, 315, 0, 45, 90, 135, 180, 225};
    for (size_t e = 0; e < hits.size(); ++e) {
        const long k = static_cast<long>(e) / 8, i = hits[e].definedIndex;
        ASSERT_GE(i, 0);
        ASSERT_LT(i, 8);
        // Calm 16 / 8 in every sector, then C1 = i + 1, then C2 = 2.
        const double edge = 2 + (k >= 1 ? i + 1 : 0) + (k >= 2 ? 2 : 0);
        int h = 0, v = 0;
        PixelOf(directions[i], edge, &h, &v);
        EXPECT_NEAR(hits[e].h, h, 1) << e;
        EXPECT_NEAR(hits[e].v, v, 1) << e;
    }
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    int h = 0, v = 0;
    PixelOf(270, 2.5, &h, &v);   // -90 is drawn at 270
    EXPECT_TRUE(PixelIs(shown, h, v, kFirstFill));
    PixelOf(270, 1.0, &h, &v);   // inside the calm circle: no fill
    EXPECT_FALSE(PixelIs(shown, h, v, kCalmFill));
    cairo_surface_destroy(shown);
    EXPECT_TRUE(LegendDrawn(viewer, 0));
    ASSERT_NO_FATAL_FAILURE(SavePicture("windrose-stacked-123.png"));

    // In percent, the largest sector total (2 + 8 + 2 of 16 + 36 + 16) is 12 / 68 of 100.
    ASSERT_NO_FATAL_FAILURE(ChooseTheSectorRose(123, {0, 1, 2}, {1, 0, 1, 1}));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<HitListEntry> percent = ScreenHitList(viewer);
    ASSERT_EQ(percent.size(), 24u);
    const HitListEntry& outer = percent[16 + 7];
    PixelOf(225, 1200.0 / 68, &h, &v);
    EXPECT_NEAR(outer.h, h, 1);
    EXPECT_NEAR(outer.v, v, 1);

    // One class: it is the calm, spread evenly; its petals are triangles at item 2.
    ASSERT_NO_FATAL_FAILURE(ChooseTheSectorRose(123, {1}, {0, 0, 1, 1}, 2));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_STREQ(viewer->chart.polarExtras.radialTitle, "C1");
    shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    PixelOf(0, 2.5, &h, &v);   // 36 / 8 = 4.5 in every sector
    EXPECT_TRUE(PixelIs(shown, h, v, kCalmFill));
    PixelOf(0, 4.7, &h, &v);
    EXPECT_FALSE(PixelIs(shown, h, v, kCalmFill));
    cairo_surface_destroy(shown);
    ASSERT_NO_FATAL_FAILURE(SavePicture("windrose-stacked-123-one-class.png"));
}

TEST_F(WindRoseChartsTest, ThePolarStackedChartDrawsAreasSpokesOrPetals)
{
    ASSERT_NO_FATAL_FAILURE(MakeTheSectorTables());
    struct Case {
        int type, spokes;
        bool between;   // the gap between two sectors is filled
        bool spokeInk;  // the outline runs along a sector's direction inside the bands
        const char* picture;
    } cases[] = {
        {1, 0, true, false, "windrose-polar-142-areas.png"},
        {1, 1, true, true, "windrose-polar-142-spokes.png"},
        {2, 1, false, false, "windrose-polar-142-petals.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        ASSERT_NO_FATAL_FAILURE(ChooseTheSectorRose(142, {1, 2}, {0, 0, 0, c.spokes}, c.type, 3, 30));
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        ASSERT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        EXPECT_EQ(ScreenHitList(viewer).size(), 16u);
        cairo_surface_t* shown = ScreenPassImage(viewer);
        ASSERT_NE(shown, nullptr);
        int h = 0, v = 0;
        // No calm: the first class (C1, fill slot 0) starts at the centre; petals of 30°.
        PixelOf(98, 3.5, &h, &v);
        EXPECT_TRUE(PixelIs(shown, h, v, kCalmFill));
        PixelOf(67.5, 1.0, &h, &v);
        EXPECT_EQ(PixelIs(shown, h, v, kCalmFill), c.between);
        PixelOf(90, 3, &h, &v);
        EXPECT_EQ(!PixelIs(shown, h, v, kCalmFill, 60), c.spokeInk);
        cairo_surface_destroy(shown);
        ASSERT_NO_FATAL_FAILURE(SavePicture(c.picture));
    }
}

TEST_F(WindRoseChartsTest, PaneConditionsOfTheFamily)
{
    ASSERT_NO_FATAL_FAILURE(MakeTheSectorTables());
    struct Case {
        int chart;
        std::vector<long> classes;
        int32_t direction;
        int percent;
        PostedPane expected;
        const char* key;
    } cases[] = {
        {123, {0, 1}, 3, 1, PostedPane::None, ""},
        {123, {0, 1}, -1, 0, PostedPane::InsufficientSelections, "No_Selections"},
        {142, {}, 3, 0, PostedPane::InsufficientSelections, "Bx_InsufficientSelections_Polar Chart"},
        {123, {0, 1}, 4, 0, PostedPane::NoValidData, "No_Selections"},   // one direction
        {142, {1}, 4, 0, PostedPane::NoValidData, "Bx_InsufficientSelections_Polar Chart"},
        // Frequencies summing to 0 have no percentages and no rose.
        {123, {5, 5}, 3, 1, PostedPane::NoValidData, "No_Selections"},
        {142, {5}, 3, 0, PostedPane::NoValidData, "Bx_InsufficientSelections_Polar Chart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.chart << " classes " << c.classes.size() << " y " << c.direction);
        ASSERT_NO_FATAL_FAILURE(ChooseTheSectorRose(c.chart, c.classes, {c.percent, 0, 1, 1}, 1, c.direction));
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        std::vector<std::string> keys;
        EXPECT_EQ(PostedPaneCondition(viewer, &keys), c.expected);
        bool keyed = c.expected == PostedPane::None;
        for (const std::string& k : keys) keyed = keyed || k == c.key;
        EXPECT_TRUE(keyed);
    }
    // The frequency rose: no direction pick; strengths all at 0 (only calms, no total).
    ASSERT_NO_FATAL_FAILURE(ChooseTheFrequencyRose());
    SetVariablePicks(viewer, 0, -1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::InsufficientSelections);
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Still", {{"Speed", kBXSubNumbers, {"0", "0", "0"}},
                                                     {"Direction", kBXSubNumbers, {"10", "20", "30"}}}));
    SetChartTypeByID(viewer, bxWindRoseFrequencyDiagram);
    SetPaletteValues(viewer, {11.25, 30, 0.2}, {0, 0, 1, 1}, {1, 1});
    SetVariablePicks(viewer, 0, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None) << "calms alone are a rose";
    // The entries without a viewer draw nothing.
    ChartTypeRowOf(bxWindRoseFrequencyDiagram)->screen(8, 0, nullptr, 0);
    ChartTypeRowOf(bxPolarStackedAreaDiagram)->screen(8, 0, nullptr, 0);
    EXPECT_NE(ReadLog().find("@ 9431425nllbk"), std::string::npos);
}

TEST_F(WindRoseChartsTest, PrintDrawsWhatTheScreenShowsAndLeavesItsState)
{
    struct Case {
        int chart;
        const char* name;
    } cases[] = {{122, "windrose-frequency-122-print"}, {123, "windrose-stacked-123-print"},
                 {142, "windrose-polar-142-print"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chart);
        if (c.chart == 122) {
            ASSERT_NO_FATAL_FAILURE(ChooseTheFrequencyRose());
        } else {
            ASSERT_NO_FATAL_FAILURE(MakeTheSectorTables());
            ASSERT_NO_FATAL_FAILURE(ChooseTheSectorRose(c.chart, {0, 1, 2}, {0, 0, 1, 1}));
        }
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        SearchableBxNamedObjectList* names = viewer->window.legendNames[2];
        const std::vector<std::string> before = NamesOf(names);
        const RGBColor fill = viewer->chart.barFillColour[1];
        ExpectTheScreenAndPrintToAgree(viewer, c.name);
        viewer->windRoseLegendEntryCount = 99;
        viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxWindRoseFrequencyDiagram)->print);
        viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxPolarStackedAreaDiagram)->print);
        EXPECT_EQ(NamesOf(viewer->window.legendNames[2]), before);
        EXPECT_EQ(viewer->windRoseLegendEntryCount, 99) << "a print leaves the screen's legend count";
        EXPECT_EQ(viewer->chart.barFillColour[1].red, fill.red);
        EXPECT_EQ(viewer->chart.barFillColour[1].blue, fill.blue);
    }
}
