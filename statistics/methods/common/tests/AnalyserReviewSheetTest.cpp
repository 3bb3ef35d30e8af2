// Review sheets of the analyser's result tables as they are shown: Kruskal-Wallis,
// Mann-Whitney with its critical block, Wilcoxon with the row-21 note, Spearman with
// "undefined" criticals, the one-way ANOVA with its homogeneity and mean tables,
// Newman-Keuls with "NA", Scheffé and a colour-coded contingency table; the group tests'
// tables (t-test, homogeneity, reliability, descriptive statistics by group in both
// orientations, percentiles); the two-way analysis of variance's tables; and the
// regression tables (equation and ANOVA of a line, summary and ANOVA with partial rows of
// a multiple regression). Each set is
// handed to viewers as Compute hands them, a page's worth at a time, placed on the page at
// the viewer's next idle tick, drawn by its screen pass (analyser_result_tables.png,
// analyser_group_test_tables.png, analyser_two_way_anova_tables.png,
// analyser_regression_tables.png, then "-2", "-3" for
// the next pages) and printed into a PDF page that poppler rasterises ("-pdf.png" beside
// each), the two compared over every table.
#include "app/menus/tests/MenuTestSupport.h"
#include "foundation/collections/PointerList.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/core/ViewerInteraction.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "model/view/DataView.h"
#include "statistics/anova/ancova/SingleFactorAncova.h"
#include "statistics/anova/design/CategoricalDesign.h"
#include "statistics/anova/glm/GlmMethods.h"
#include "statistics/anova/oneway/OneWayBetweenSubjects.h"
#include "statistics/anova/oneway/RepeatedMeasuresOneWay.h"
#include "statistics/anova/slices/NWaySlices.h"
#include "statistics/anova/twoway/MixedTwoWay.h"
#include "statistics/methods/anova/OneWayAnovaMethod.h"
#include "statistics/methods/anova/TwoWayAnova.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/contingency/ContingencyTables.h"
#include "statistics/methods/descriptive/DescriptiveStatistics.h"
#include "statistics/methods/descriptive/QuantilesTable.h"
#include "statistics/methods/maps/TrendSurfaces.h"
#include "statistics/methods/ranktests/RankTestMethods.h"
#include "statistics/methods/regression/LinearRegression.h"
#include "statistics/methods/regression/MultipleRegression.h"
#include "statistics/methods/regression/tests/RegressionTestSupport.h"
#include "statistics/methods/reliability/Reliability.h"
#include "statistics/methods/ttests/TTests.h"
#include "statistics/methods/variance/HomogeneityTests.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using AnalyserReviewSheetTest = AnalyserMethodTest;

class ReviewColourViewer : public RecordingStatisticsViewer {
public:
    ReviewColourViewer()
    {
        for (int i = 0; i < 256; ++i) palette[i] = {(unsigned short)(65535 - i * 200), (unsigned short)(40000 + i * 90), (unsigned short)(i * 257)};
    }
    void* GetPointerToViewersZmapColorPalette() override { return palette; }
    RGBColor palette[256];
};

uint32_t ReviewPixel(cairo_surface_t* s, int h, int v)
{
    if (h < 0 || v < 0 || h >= cairo_image_surface_get_width(s) || v >= cairo_image_surface_get_height(s)) return 0xFFFFFF;
    const unsigned char* row = cairo_image_surface_get_data(s) + v * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const uint32_t*>(row)[h] & 0xFFFFFF;
}

bool ReviewInk(uint32_t p) { return ((p >> 16 & 255) + (p >> 8 & 255) + (p & 255)) < 3 * 160; }

// The tables handed to a viewer of width x height as Compute hands them (the viewer owns
// them from then on), placed on its page at its next idle tick, drawn by the screen pass
// (kept as the named picture) and printed into a one-page PDF that poppler rasterises at
// one pixel a point (kept beside it): every table lies on the page apart from the others
// (one wider than the page starts at the page's first free place and runs past its right
// edge, as the page places it), and over the part of each table's frame on the page the
// two drawings ink the same pixels (the screen shows the page moved by the global offset),
// but for the edges of glyphs. A page that has no free place left keeps a table below the
// chart pane, wherever that falls: the callers hand over no more tables than fit a page.
void ShowTheTablesOnAViewerPage(std::vector<BXTableObjects*> tables, const std::string& picture, int width, int height)
{
    menutest::LoadTheFixedMenus();
    HeadlessWorksheet source("Data", SquaresColumns(3));
    int status = 0;
    std::unique_ptr<ViewerInteraction> viewer(MakeHeadlessViewerLayers({&source}, &status, width, height));
    ASSERT_TRUE(viewer);
    ASSERT_EQ(status, 1);
    const size_t count = tables.size();
    for (BXTableObjects* table : tables) viewer->PlaceTableInWindowsNewlyCreatedTablesToBeInsertedOnIdleStack(table);
    viewer->Idle();
    EXPECT_EQ(viewer->requests.newTables->Howmany(), 0);
    std::vector<longRect> frames;
    for (int32_t i = 0; i < viewer->pages.objects->Howmany(); ++i) {
        auto* object = static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(i));
        if (object && object->GetState() == kPageObjectTable) frames.push_back(*object->GetFrame());
    }
    ASSERT_EQ(frames.size(), count);

    ASSERT_EQ(RunTheScreenPass(viewer.get()), 1);
    cairo_surface_t* shown = ScreenPassImage(viewer.get());
    ASSERT_NE(shown, nullptr);
    const std::string stem = picture.substr(0, picture.rfind('.'));
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath(picture.c_str()).c_str());
    const std::string pdf = ReviewPicturePath((stem + ".pdf").c_str());
    std::remove(pdf.c_str());
    Rect bounds{};
    GetPortBounds(viewer->GetBaseWindowPort(), &bounds);
    ASSERT_EQ(RunThePrintPassIntoPDF(viewer.get(), pdf.c_str(), bounds.right, bounds.bottom), 1);
    cairo_surface_t* printed = RasterisePDFPage(pdf.c_str(), 0, 1.0);
    ASSERT_NE(printed, nullptr);
    (void)cairo_surface_write_to_png(printed, ReviewPicturePath((stem + "-pdf.png").c_str()).c_str());
    const int dx = viewer->drawing.globalOffset[0], dy = viewer->drawing.globalOffset[1];
    const longRect& page = viewer->well.livePrintableArea;
    const double scale = viewer->GetImageWellScaling();
    for (size_t t = 0; t < frames.size(); ++t) {
        const longRect& f = frames[t];
        SCOPED_TRACE("table " + std::to_string(t));
        EXPECT_GE(f.left, page.left);
        EXPECT_GE(f.top, page.top);
        if (f.right - f.left < page.right - page.left)
            EXPECT_LE(f.right, page.right);
        else
            EXPECT_EQ(f.left, int32_t(page.left + 25 * scale));
        EXPECT_LE(f.bottom, page.bottom);
        for (size_t u = 0; u < t; ++u) {
            const longRect& g = frames[u];
            EXPECT_FALSE(f.left < g.right && g.left < f.right && f.top < g.bottom && g.top < f.bottom)
                << "overlaps table " << u;
        }
        long compared = 0, inked = 0, differing = 0;
        for (int v = f.top + 1; v < f.bottom - 1; ++v)
            for (int h = f.left + 1; h < std::min(f.right, page.right) - 1; ++h) {
                const bool onPaper = ReviewInk(ReviewPixel(printed, h, v));
                const bool onScreen = ReviewInk(ReviewPixel(shown, h + dx, v + dy));
                ++compared;
                inked += onPaper;
                differing += onPaper != onScreen;
            }
        EXPECT_GT(inked, compared / 100);
        EXPECT_LT(differing, compared / 50) << differing << " of " << compared;
    }
    cairo_surface_destroy(shown);
    cairo_surface_destroy(printed);
    viewer.reset();
    ResetMenusForTesting();
}

// The tables on as many viewer pages as take `perPage` each, in order: the first page keeps
// the picture's name, the next ones add "-2", "-3" and so on to its stem.
void ShowTheTablesOnViewerPages(std::vector<BXTableObjects*>& tables, const char* picture, int width, int height,
                                size_t perPage)
{
    const std::string name(picture), stem = name.substr(0, name.rfind('.'));
    std::vector<BXTableObjects*> all;
    all.swap(tables);
    for (size_t first = 0, sheet = 1; first < all.size(); first += perPage, ++sheet) {
        SCOPED_TRACE("page " + std::to_string(sheet));
        const auto end = all.begin() + long(std::min(all.size(), first + perPage));
        ShowTheTablesOnAViewerPage({all.begin() + long(first), end},
                                   sheet == 1 ? name : stem + "-" + std::to_string(sheet) + ".png", width, height);
    }
}

TEST_F(AnalyserReviewSheetTest, ResultTablesShownOnViewerPages)
{
    ReviewColourViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    auto run = [&](StatisticsBaseClass& method, BXVirtualDataBase* view, std::vector<long> a, std::vector<long> b) {
        ASSERT_EQ(method.InstallYourControls(view, nullptr), 1);
        palette.controls.SetSelectedRows(0, a);
        palette.controls.SetSelectedRows(1, b);
    };
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "R", {{"A", kBXSubNumbers, {"1", "2", "3", "4", "5", "6", "7", "8"}},
              {"B", kBXSubNumbers, {"2", "4", "5", "7", "9", "10", "12", "13"}},
              {"C", kBXSubNumbers, {"1", "1", "2", "2", "3", "4", "4", "6"}},
              {"Soil", kBXSubText, {"clay", "sand", "clay", "loam", "sand", "clay", "loam", "sand"}},
              {"Crop", kBXSubText, {"corn", "corn", "rye", "rye", "corn", "rye", "corn", "corn"}}});
    Statistics_Kruskal_Wallis kruskal(&palette, 30);
    run(kruskal, view, {0, 1, 2}, {});
    RunCompute(&kruskal, &palette, view);
    StatisticsMann_Whitney_U_Test mann(&palette, 24);
    run(mann, view, {0}, {1});
    RunCompute(&mann, &palette, view);
    std::vector<std::string> above;
    for (int i = 1; i <= 51; ++i) above.push_back(std::to_string(10 + i));
    BXVirtualDataBase* many = sheets.AddWorksheet("W", {{"X", kBXSubNumbers, above}});
    Wilcoxon_Signed_Rank wilcoxon(&palette, 26);
    run(wilcoxon, many, {0}, {});
    palette.controls.SetEditText(0, "10");
    RunCompute(&wilcoxon, &palette, many);
    BXVirtualDataBase* three = sheets.AddWorksheet("S", {{"X", kBXSubNumbers, {"1", "2", "3"}}, {"Y", kBXSubNumbers, {"1", "3", "2"}}});
    Statistics_Spearman_Rank_Coor spearman(&palette, 28);
    run(spearman, three, {0}, {1});
    RunCompute(&spearman, &palette, three);
    StatisticsOneWayAnova anova(&palette, 0);
    run(anova, view, {0, 1, 2}, {});
    palette.controls.SetPopUpValue(1, 1);
    for (int box : {2, 3, 7, 8}) palette.controls.SetCheckBoxValue(box, 1);
    RunCompute(&anova, &palette, view);
    ContingencyTables_Summary_Tables contingency(&palette, 21);
    run(contingency, view, {3}, {4});
    palette.controls.SetCheckBoxValue(0, 1);
    RunCompute(&contingency, &palette, view);
    ASSERT_EQ(viewer.tables.size(), 10u);

    // The contingency table's largest cell (clay & corn: 2, sand & corn: 3) has the last entry.
    BXTableObjects* crossed = viewer.tables.back();
    long bestColumn = -1, bestRow = -1;
    for (long c = 2; c < crossed->GetNumColumns(); ++c)
        for (long r = 5; r < crossed->GetNumRows() - 3; ++r)
            if (const char* text = crossed->GetPointerToCellContent(c, r); text && std::string(text) == "3") bestColumn = c, bestRow = r;
    ASSERT_GE(bestColumn, 0);
    EXPECT_EQ(crossed->GetPointerToBackgroundColor(bestColumn, bestRow)->blue, viewer.palette[255].blue);

    ShowTheTablesOnViewerPages(viewer.tables, "analyser_result_tables.png", 1400, 1000, 5);
}

TEST_F(AnalyserReviewSheetTest, GroupTestTablesShownOnViewerPages)
{
    ReviewColourViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "G", {{"Y", kBXSubNumbers, {"4.1", "5.3", "3.8", "6.2", "5.9", "4.4", "7.1", "6.6", "5.0", "4.9", "6.8", "5.5"}},
              {"Z", kBXSubNumbers, {"3.9", "5.1", "4.2", "5.8", "6.3", "4.0", "6.9", "7.0", "5.2", "4.5", "6.1", "5.9"}},
              {"W", kBXSubNumbers, {"4.5", "5.0", "4.1", "6.0", "5.5", "4.8", "7.4", "6.1", "5.3", "4.2", "6.5", "5.7"}},
              {"Site", kBXSubText, {"north", "south", "east", "north", "south", "east", "north", "south", "east",
                                    "north", "south", "east"}},
              {"Q1", kBXSubText, {"Yes", "No", "Yes", "Yes", "No", "Yes", "Yes", "Yes", "No", "Yes", "No", "Yes"}},
              {"Q2", kBXSubNumbers, {"1", "0", "1", "1", "1", "0", "1", "1", "0", "1", "0", "1"}}});
    ASSERT_TRUE(view);
    auto run = [&](StatisticsBaseClass& method, std::vector<long> a, std::vector<long> b) {
        ASSERT_EQ(method.InstallYourControls(view, nullptr), 1);
        palette.controls.SetSelectedRows(0, a);
        palette.controls.SetSelectedRows(1, b);
        RunCompute(&method, &palette, view);
    };
    StatisticsT_Test_UnPaired t(&palette, 9);
    run(t, {0}, {1});
    Bartletts_Homo_By_Group bartlett(&palette, 98);
    run(bartlett, {0}, {3});
    Brown_Forsythe_Homo brown(&palette, 0);
    run(brown, {0, 1, 2}, {});
    Statistics_Reliability_Cronbach_alpha cronbach(&palette, 74);
    run(cronbach, {0, 1, 2}, {});
    Statistics_Reliability_Kuder_Richardson kuder(&palette, 101);
    run(kuder, {4, 5}, {});
    Descriptive_STAT_Using_Grouping_Variable byGroup(&palette, 91);
    run(byGroup, {0}, {3});
    palette.controls.SetCheckBoxValue(10, 1);
    RunCompute(&byGroup, &palette, view);
    Quantiles_Of_All_Kinds quantiles(&palette, 3);
    ASSERT_EQ(quantiles.InstallYourControls(view, nullptr), 1);
    palette.controls.SetPopUpValue(0, 4);
    palette.controls.SetSelectedRows(0, {0, 1});
    RunCompute(&quantiles, &palette, view);
    ASSERT_EQ(viewer.tables.size(), 8u);
    // The percentile table's size is its cells': 40 + 2 x 40 wide (column 0 at the default)
    // and 6 x 101 + 2 high, its separator row 2.
    double tableWidth = 0, tableHeight = 0;
    ASSERT_EQ(viewer.tables.back()->GetTableSize(1.0, &tableWidth, &tableHeight), 1);
    EXPECT_EQ((long)tableWidth, 120);
    EXPECT_EQ((long)tableHeight, 6 * 101 + 2);
    ShowTheTablesOnViewerPages(viewer.tables, "analyser_group_test_tables.png", 1400, 1000, 3);
}

// The two-way analysis of variance with both factors fixed (seven columns, the partial
// omega squared heading in its superscript mark-up), its homogeneity and mean tables and
// the Scheffé comparisons among the levels of the text factor.
TEST_F(AnalyserReviewSheetTest, TwoWayAnovaTablesShownOnViewerPages)
{
    ReviewColourViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "T", {{"Yield", kBXSubNumbers, {"20.1", "21.4", "19.8", "23.0", "22.5", "24.1", "20.9", "21.7", "22.2",
                                        "25.3", "24.4", "26.0"}},
              {"Dose", kBXSubNumbers, {"1", "1", "1", "2", "2", "2", "1", "1", "1", "2", "2", "2"}},
              {"Soil", kBXSubText, {"clay", "sand", "loam", "clay", "sand", "loam", "clay", "sand", "loam", "clay",
                                    "sand", "loam"}}});
    StatisticsTwoWayAnova anova(&palette, 18);
    ASSERT_EQ(anova.InstallYourControls(view, nullptr), 1);
    palette.controls.SetSelectedRows(0, {0});
    palette.controls.SetSelectedRows(1, {1});
    palette.controls.SetSelectedRows(2, {2});
    for (int box : {3, 7, 8}) palette.controls.SetCheckBoxValue(box, 1);
    RunCompute(&anova, &palette, view);
    ASSERT_GE(viewer.tables.size(), 4u);
    EXPECT_EQ(viewer.tables[0]->GetNumColumns(), 7);
    ShowTheTablesOnViewerPages(viewer.tables, "analyser_two_way_anova_tables.png", 1100, 700, 5);
}

// The between-subjects one-way analysis of layout I as a user sees it: the ANOVA,
// homogeneity and mean tables of three soils and its eight comparisons, on two pages.
TEST_F(AnalyserReviewSheetTest, OneWayBetweenSubjectsTablesShownOnViewerPages)
{
    ReviewColourViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "O", {{"Yield", kBXSubNumbers, {"20.1", "21.4", "19.8", "23.0", "22.5", "24.1", "20.9", "21.7", "22.2",
                                        "25.3", "24.4", "26.0"}},
              {"Soil", kBXSubText, {"clay", "sand", "loam", "clay", "sand", "loam", "clay", "sand", "loam", "clay",
                                    "sand", "loam"}}});
    StatisticsOneWayAnovaDL2 anova(&palette, 88);
    ASSERT_EQ(anova.InstallYourControls(view, nullptr), 1);
    palette.controls.SetSelectedRows(0, {0});
    palette.controls.SetSelectedRows(1, {1});
    for (int box = 0; box <= 9; ++box) palette.controls.SetCheckBoxValue(box, 1);
    palette.controls.SetEditText(1, "clay");
    RunCompute(&anova, &palette, view);
    ASSERT_EQ(viewer.tables.size(), 11u);
    ShowTheTablesOnViewerPages(viewer.tables, "anova_one_way_between_tables.png", 1400, 1000, 6);
}

// The one-way repeated-measures analysis of layout II with its mean, sphericity and
// corrections tables and a comparison on the Greenhouse-Geisser corrected error.
TEST_F(AnalyserReviewSheetTest, RepeatedMeasuresOneWayTablesShownOnAViewerPage)
{
    ReviewColourViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "P", {{"Week1", kBXSubNumbers, {"12.4", "14.3", "14.5", "12.6", "14.8", "12.4"}},
              {"Week2", kBXSubNumbers, {"15.8", "12.3", "11.0", "17.3", "9.9", "11.0"}},
              {"Week3", kBXSubNumbers, {"14.2", "14.9", "15.1", "16.8", "13.0", "14.4"}},
              {"Week4", kBXSubNumbers, {"16.1", "17.0", "15.2", "18.9", "14.2", "16.6"}}});
    StatisticsRepeatedMeasuresOneWayAnovaDL1 anova(&palette, 48);
    ASSERT_EQ(anova.InstallYourControls(view, nullptr), 1);
    palette.controls.SetSelectedRows(0, {0, 1, 2, 3});
    palette.controls.SetCheckBoxValue(0, 1);
    palette.controls.SetCheckBoxValue(3, 1);
    palette.controls.SetPopUpValue(4, 2);
    palette.controls.SetEditText(0, "Week");
    RunCompute(&anova, &palette, view);
    ASSERT_EQ(viewer.tables.size(), 5u);
    ShowTheTablesOnViewerPages(viewer.tables, "anova_repeated_one_way_tables.png", 1400, 1000, 5);
}

// The regression-based between-subjects analysis of a 2 × 3 worksheet design with its
// interaction: the regression summary, the Type III table and the analysis table.
TEST_F(AnalyserReviewSheetTest, RegressionBasedAnovaTablesShownOnAViewerPage)
{
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "G", {{"Yield", kBXSubNumbers, {"20.1", "21.4", "19.8", "23.0", "22.5", "24.1", "20.9", "21.7", "22.2",
                                        "25.3", "24.4", "26.0", "21.0", "23.3"}},
              {"Dose", kBXSubText, {"Low", "Low", "Low", "High", "High", "High", "Low", "Low", "Low", "High", "High",
                                    "High", "Low", "High"}},
              {"Soil", kBXSubText, {"clay", "sand", "loam", "clay", "sand", "loam", "clay", "sand", "loam", "clay",
                                    "sand", "loam", "clay", "sand"}}});
    long dependent[1] = {0}, factors[2] = {1, 2};
    std::unique_ptr<Category_Lists_Optional_DependentEtc_And_OptionalSubject> design(
        view->CreateCategory_Lists_OptionalDependentEtc_And_OptionalSubject(dependent, 1, nullptr, 0, factors, 2, -1));
    ASSERT_TRUE(design);
    ASSERT_EQ(design->CreateEncodings(HelmertEncoding, 2, 0), 1);
    std::vector<BXTableObjects*> tables = {ResultTableBench::EmptyTable(), ResultTableBench::EmptyTable(),
                                           ResultTableBench::EmptyTable()};
    ASSERT_EQ(design->DoMultipleRegressionBasedAnovaBetween(AnovaBetween, tables[2], tables[1], tables[0], nullptr), 1);
    ShowTheTablesOnViewerPages(tables, "anova_glm_between_tables.png", 1400, 1000, 3);
}

// The N-way within-subjects method on a 2 × 3 design of six subjects: its analysis table
// with the within stratum, the sphericity evaluation and the regression summary.
TEST_F(AnalyserReviewSheetTest, GlmWithinSubjectsTablesShownOnAViewerPage)
{
    ReviewColourViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    HeadlessColumn score{"Score", kBXSubNumbers, {}}, dose{"Dose", kBXSubText, {}}, time{"Time", kBXSubText, {}},
        subject{"Subject", kBXSubText, {}};
    const double base[6] = {10.2, 11.8, 9.6, 12.4, 10.9, 11.1};
    const double effect[6] = {0, 1.1, 2.3, 0.6, 2.0, 3.9};
    const double noise[36] = {0.3, -0.2, 0.5, -0.4, 0.1, 0.6, -0.3, 0.4, -0.1, 0.2, -0.5, 0.3,
                              0.1, 0.6, -0.2, 0.4, -0.3, 0.2, -0.6, 0.1, 0.3, -0.2, 0.5, -0.1,
                              0.2, -0.4, 0.1, 0.5, -0.3, 0.4, -0.1, 0.3, -0.5, 0.2, 0.4, -0.2};
    for (int s = 0; s < 6; ++s)
        for (int c = 0; c < 6; ++c) {
            char text[32];
            std::snprintf(text, sizeof text, "%.2f", base[s] + effect[c] + noise[s * 6 + c]);
            score.values.push_back(text);
            dose.values.push_back(c < 3 ? "Low" : "High");
            time.values.push_back("t" + std::to_string(c % 3 + 1));
            subject.values.push_back("S" + std::to_string(s + 1));
        }
    BXVirtualDataBase* view = sheets.AddWorksheet("GW", {score, dose, time, subject});
    Statistics_GLM_MR_Within anova(&palette, -1);
    ASSERT_EQ(anova.InstallYourControls(view, nullptr), 1);
    palette.controls.SetSelectedRows(0, {0});
    palette.controls.SetSelectedRows(1, {1, 2});
    palette.controls.SetSelectedRows(2, {3});
    palette.controls.SetCheckBoxValue(8, 1);   // Regression Summary
    RunCompute(&anova, &palette, view);
    ASSERT_EQ(viewer.tables.size(), 3u);
    ShowTheTablesOnViewerPages(viewer.tables, "anova_glm_within_tables.png", 1400, 1000, 3);
}

// The two-way mixed analysis of layout II: its 17-row analysis table, the multisample
// sphericity evaluation and corrections, and a comparison of B overall and per group.
TEST_F(AnalyserReviewSheetTest, MixedTwoWayTablesShownOnAViewerPage)
{
    ReviewColourViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "X", {{"Pre", kBXSubNumbers, {"10.2", "11.5", "9.8", "10.9", "12.0", "11.1", "13.4", "12.2", "12.9", "13.8"}},
              {"Mid", kBXSubNumbers, {"10.9", "12.3", "10.1", "11.8", "12.4", "12.9", "14.8", "13.0", "14.1", "15.2"}},
              {"Post", kBXSubNumbers, {"11.8", "12.6", "11.5", "12.0", "13.9", "14.8", "16.1", "15.5", "15.2", "17.0"}},
              {"Group", kBXSubText, {"control", "control", "control", "control", "control", "treated", "treated",
                                     "treated", "treated", "treated"}}});
    Statistics_Mixed_Model_Two_Way anova(&palette, 84);
    ASSERT_EQ(anova.InstallYourControls(view, nullptr), 1);
    palette.controls.SetSelectedRows(0, {0, 1, 2});
    palette.controls.SetSelectedRows(1, {3});
    palette.controls.SetCheckBoxValue(2, 1);   // Scheffé
    palette.controls.SetEditText(0, "Time");
    RunCompute(&anova, &palette, view);
    ASSERT_EQ(viewer.tables.size(), 6u);
    ShowTheTablesOnViewerPages(viewer.tables, "anova_mixed_two_way_tables.png", 1400, 1000, 6);
}

// The single-factor analysis of covariance: its main table, the mean and homogeneity
// tables and a Scheffé comparison of the adjusted means.
TEST_F(AnalyserReviewSheetTest, SingleFactorAncovaTablesShownOnAViewerPage)
{
    ReviewColourViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "C", {{"Weight", kBXSubNumbers, {"21.5", "21.0", "24.3", "16.2", "25.9", "30.9", "22.5", "27.1", "20.5",
                                         "24.9", "25.0", "22.7", "22.9"}},
              {"Gain", kBXSubNumbers, {"21.0", "19.3", "21.4", "16.5", "23.3", "28.1", "23.5", "28.4", "20.0",
                                       "25.0", "26.5", "24.8", "23.5"}},
              {"Diet", kBXSubText, {"C", "C", "C", "C", "C", "a", "a", "a", "a", "b", "b", "b", "b"}}});
    StatisticsANCOVASingleFactorOneCovariate ancova(&palette, 36);
    ASSERT_EQ(ancova.InstallYourControls(view, nullptr), 1);
    palette.controls.SetSelectedRows(0, {0});
    palette.controls.SetSelectedRows(1, {1});
    palette.controls.SetSelectedRows(2, {2});
    for (int i : {0, 1, 3}) palette.controls.SetCheckBoxValue(i, 1);
    RunCompute(&ancova, &palette, view);
    ASSERT_EQ(viewer.tables.size(), 4u);
    ShowTheTablesOnViewerPages(viewer.tables, "anova_ancova_tables.png", 1400, 1000, 4);
}

// One descriptive slice table of three grouping variables and its frequency table.
TEST_F(AnalyserReviewSheetTest, NWaySliceTablesShownOnAViewerPage)
{
    ReviewColourViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "S", {{"Yield", kBXSubNumbers, {"20.1", "21.4", "19.8", "23.0", "22.5", "24.1", "20.9", "21.7", "22.2", "25.3"}},
              {"Soil", kBXSubText, {"clay", "sand", "loam", "clay", "sand", "loam", "clay", "sand", "loam", "clay"}},
              {"Crop", kBXSubText, {"corn", "corn", "rye", "rye", "corn", "rye", "corn", "corn", "rye", "rye"}},
              {"Year", kBXSubText, {"2023", "2023", "2023", "2023", "2023", "2024", "2024", "2024", "2024", "2024"}}});
    Statistics_N_Way_Mean mean(&palette, 0);
    ASSERT_EQ(mean.InstallYourControls(view, nullptr), 1);
    palette.controls.SetSelectedRows(0, {0});
    palette.controls.SetSelectedRows(1, {1, 2, 3});
    RunCompute(&mean, &palette, view);
    Statistics_N_Way_Cat_Frequency_Tables frequencies(&palette, 105);
    ASSERT_EQ(frequencies.InstallYourControls(view, nullptr), 1);
    palette.controls.SetSelectedRows(0, {1, 2});
    RunCompute(&frequencies, &palette, view);
    ASSERT_EQ(viewer.tables.size(), 3u);
    ShowTheTablesOnViewerPages(viewer.tables, "anova_slice_tables.png", 1400, 1000, 3);
}

// The linear and multiple regressions' tables and a trend surface's ANOVA as a user sees them.
TEST_F(AnalyserReviewSheetTest, RegressionTablesShownOnViewerPages)
{
    ReviewColourViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "R", {{"Dose", kBXSubNumbers, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
              {"Age", kBXSubNumbers, {"2", "1", "4", "3", "6", "5", "8", "7", "10", "9"}},
              {"Mass", kBXSubNumbers, {"5", "3", "6", "2", "7", "1", "4", "8", "2", "6"}},
              {"Effect", kBXSubNumbers, {"4.1", "3.9", "8.2", "7.1", "12.5", "10.2", "11", "14.9", "17.1", "18.8"}}});
    Statistics_Linear_Regression line(&palette, 12);
    ASSERT_EQ(line.InstallYourControls(view, nullptr), 1);
    palette.controls.SetSelectedRows(0, {0});
    palette.controls.SetSelectedRows(1, {3});
    RunCompute(&line, &palette, view);
    StatisticsMultipleRegression multiple(&palette, 15);
    ASSERT_EQ(multiple.InstallYourControls(view, nullptr), 1);
    palette.controls.SetSelectedRows(0, {0, 1, 2});
    palette.controls.SetSelectedRows(1, {3});
    for (int box : {0, 1, 2}) palette.controls.SetCheckBoxValue(box, 1);
    RunCompute(&multiple, &palette, view);
    // A quadratic trend surface of a 5 by 4 map, its ANOVA on the second page.
    std::vector<HeadlessColumn> map;
    for (int c = 0; c < 5; ++c) {
        HeadlessColumn column{"C" + std::to_string(c + 1), kBXSubNumbers, {}};
        for (int r = 0; r < 4; ++r) column.values.push_back(std::to_string(10 + 2 * c - r + 0.3 * c * r + 0.1 * ((c * 7 + r * 3) % 5)));
        map.push_back(column);
    }
    BXVirtualDataBase* grid = sheets.AddWorksheet("Map", map);
    ASSERT_NE(grid, nullptr);
    Statistics_Map_Polynomial_FromMatrix surface(&palette, 67);
    ASSERT_EQ(surface.InstallYourControls(grid, nullptr), 1);
    palette.controls.SetSelectedRows(0, {0, 1, 2, 3, 4});
    for (int box : {0, 1}) palette.controls.SetCheckBoxValue(box, 0);
    const char* coordinates[4] = {"0", "1", "0", "1"};
    for (int field = 0; field < 4; ++field) palette.controls.SetEditText(field, coordinates[field]);
    RunCompute(&surface, &palette, grid);
    ASSERT_EQ(viewer.tables.size(), 5u) << palette.text;
    ShowTheTablesOnViewerPages(viewer.tables, "analyser_regression_tables.png", 1100, 700, 4);
    // The multiple regression's and the trend surface's worksheets go with the application.
    EXPECT_EQ(TakeResultWorksheets().size(), 2u);
}

} // namespace
