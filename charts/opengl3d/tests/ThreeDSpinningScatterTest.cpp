// The spinning 3-D scatter through the screen and print passes: cubes at the positions
// the hit list holds (symmetric axes, a constant variable on the centre plane), direction
// labels as text in print with one image, and the print pass leaving the screen's hit list.
#include "charts/opengl3d/tests/ThreeDTestSupport.h"

#include "foundation/collections/HitLists.h"
#include "palettes/variables/PaletteDesignDefaults.h"
#include "platform/resources/Resources.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/SourceFolder.h"
#include "viewer/records/ChartTypeTable.h"

#include <GL/gl.h>
#include <poppler.h>
#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

class ThreeDSpinningScatterTest : public ThreeDChartTest {
protected:
    void SetUp() override
    {
        ThreeDChartTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Spin", {ThreeDNumbers("X", {"-7", "0", "3", "1"}), ThreeDNumbers("Y", {"1", "2", "3", "4"}),
                                                       ThreeDNumbers("Z", {"5", "5", "5", "5"})}));
        SetChartTypeByID(viewer, bx3DSpinningScatterID, 3, 5);
        SetVariablePicks(viewer, 0, 1, 2);
        SetPaletteValues(viewer, {30, 40, 10}, {0, 0}, {2});
        viewer->SetThreeDViewValue(kThreeDElevation, 30);
        viewer->SetThreeDViewValue(kThreeDAzimuth, 40);
        viewer->SetThreeDViewValue(kThreeDRoll, 10);
        viewer->chart.legendOn = 1;
        viewer->chart.legendRect[0] = longRect{150, 0, 500, 0};
    }
    // Where a scene point lands with the chart's view, on a context of our own.
    bool Projected(double x, double y, double z, int32_t* h, int32_t* v)
    {
        const double turns[3] = {-30, -40, -10};
        return ProjectedOnTheCPU(viewer, turns, x, y, z, h, v);
    }
};

// The "Axes:" pop-up names the two crosses the chart draws: item 1 through the data's centre,
// item 2 at zero over symmetric ranges. It offered "Box Axes", "Origin Axes" and "No Axes",
// though no box is ever drawn and the cross always is.
TEST(ThreeDSpinningScatterMenuTest, TheAxesItemsNameTheCrossesDrawn)
{
    int menus[5] = {}, items[5] = {};
    ASSERT_EQ(ListPaletteDesignMenus(5, bx3DSpinningScatterID, menus, items, 5), 1);
    const ResourceMenu* axes = GetResourceMenu(menus[0]);
    ASSERT_NE(axes, nullptr);
    ASSERT_EQ(axes->items.size(), 2u);
    EXPECT_NE(axes->items[0].text.find("Centre"), std::string::npos) << axes->items[0].text;
    EXPECT_NE(axes->items[1].text.find("Zero"), std::string::npos) << axes->items[1].text;
    for (const ResourceMenuItem& item : axes->items) EXPECT_EQ(item.text.find("Box"), std::string::npos) << item.text;
}

TEST_F(ThreeDSpinningScatterTest, CubesStandWhereTheHitListPutsThemOnSymmetricAxes)
{
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/threed-spinning.png").c_str());
    EXPECT_EQ(viewer->openGL.state, 0);
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 4u);
    // "Axes:" 2 makes X -7 ... 7 and Y -4 ... 4; Z has no spread and lies on the centre plane.
    const double x[4] = {-7, 0, 3, 1}, y[4] = {1, 2, 3, 4};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        int32_t h = 0, v = 0;
        ASSERT_TRUE(Projected((x[i] + 7) / 14 - 0.5, 0, (y[i] + 4) / 8 - 0.5, &h, &v));
        EXPECT_LE(std::abs(hits[i].h - h), 1);
        EXPECT_LE(std::abs(hits[i].v - v), 1);
        EXPECT_EQ(hits[i].definedIndex, static_cast<int32_t>(i));
        // A lit cube, not the white page.
        EXPECT_NE(ProbePortPixel(viewer->GetBaseWindowPort(), hits[i].h, hits[i].v) & 0xFFFFFF, 0xFFFFFFu);
    }
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
}

TEST_F(ThreeDSpinningScatterTest, ScreenAndPrintAgreeOverThePane)
{
    long compared = 0;
    const long differing = PixelsThatDifferBetweenScreenAndPrint(viewer, "/build/threed-spinning-printed.png", &compared);
    EXPECT_GT(compared, 1000);
    EXPECT_LT(differing, compared / 50) << differing << " of " << compared;
}

TEST_F(ThreeDSpinningScatterTest, PrintedTheSceneIsOneImageWithItsDirectionLabelsAsText)
{
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<HitListEntry> before = ScreenHitList(viewer);
    const std::string path = QuorelSourcePath("/build/threed-spinning.pdf");
    ASSERT_EQ(RunThePDFPrintPass(viewer, path.c_str(), 1, 1), 1);
    EXPECT_EQ(viewer->openGL.state, 0);
    const std::vector<HitListEntry> after = ScreenHitList(viewer);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].h, before[i].h);
        EXPECT_EQ(after[i].v, before[i].v);
    }
    int images = -1;
    const std::string words = PdfWords(path, &images);
    ASSERT_GE(images, 0) << "the PDF's first page is read";
    EXPECT_EQ(images, 1);
    for (const char* label : {"X (+)", "Z (+)", "Y (-)"}) EXPECT_NE(words.find(label), std::string::npos) << label << " in " << words;
}

// Seen from the default view (45, 45, 0) the positive half-axes rise through the labels that
// stand a little beside them, "X (+)" written across its own red line: along each half-axis,
// from its middle to where it leaves the cube, no pixel of the line is a pixel of its label's
// text (the pure colour, blended with the white page only).
TEST_F(ThreeDSpinningScatterTest, TheDirectionLabelsStandClearOfTheirAxisLines)
{
    SetPaletteValues(viewer, {45, 45, 0}, {0, 0}, {1});
    viewer->SetThreeDViewValue(kThreeDElevation, 45);
    viewer->SetThreeDViewValue(kThreeDAzimuth, 45);
    viewer->SetThreeDViewValue(kThreeDRoll, 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/threed-spinning-labels.png").c_str());
    const double turns[3] = {-45, -45, 0};
    // The label's channel is full and the other two equal (text over white); the lines'
    // colours have three different channels.
    const int full[3] = {16, 8, 0}, others[3][2] = {{8, 0}, {16, 0}, {16, 8}};
    const double directions[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a) {
        SCOPED_TRACE(a);
        int text = 0, looked = 0;
        for (int k = 50; k <= 100; ++k) {
            const double t = k / 100.0;
            int32_t h = 0, v = 0;
            if (!ProjectedOnTheCPU(viewer, turns, t * directions[a][0], t * directions[a][1], t * directions[a][2], &h, &v))
                continue;
            ++looked;
            const uint32_t p = ProbePortPixel(viewer->GetBaseWindowPort(), h, v);
            const int mine = (p >> full[a]) & 0xFF, one = (p >> others[a][0]) & 0xFF, two = (p >> others[a][1]) & 0xFF;
            text += mine >= 250 && one == two && one <= 200;
        }
        EXPECT_GT(looked, 40);
        EXPECT_EQ(text, 0) << "pixels of the label on its line";
    }
}

TEST_F(ThreeDSpinningScatterTest, VariableNamesReplaceTheDirectionLabelsAndMissingVariablesShowTheHint)
{
    SetPaletteValues(viewer, {30, 40, 10}, {0, 1}, {1});
    const std::string path = QuorelSourcePath("/build/threed-spinning-names.pdf");
    ASSERT_EQ(RunThePDFPrintPass(viewer, path.c_str(), 1, 1), 1);
    GError* error = nullptr;
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, &error);
    PopplerDocument* document = poppler_document_new_from_file(uri, nullptr, &error);
    g_free(uri);
    ASSERT_NE(document, nullptr);
    PopplerPage* page = poppler_document_get_page(document, 0);
    gchar* text = poppler_page_get_text(page);
    const std::string words = text ? text : "";
    g_free(text);
    g_object_unref(page);
    g_object_unref(document);
    EXPECT_EQ(words.find("(-)"), std::string::npos) << words;
    EXPECT_EQ(words.find("(+)"), std::string::npos) << words;
    SetVariablePicks(viewer, 0, 1, -1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->openGL.state, 0);
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 0);
}

// The live redraw's setting: no port, a window context kept; the cubes are drawn even with
// flat markers on, into the window, and no hit list is made.
TEST_F(ThreeDSpinningScatterTest, AWindowContextFrameDrawsCubesIntoTheWindowAndKeepsTheContext)
{
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const size_t hits = ScreenHitList(viewer).size();
    viewer->chart.integerSettings[kSpinningFlatMarkersSetting] = 1;
    longRect wide{-20000, 20000, -20000, 20000};
    ASSERT_EQ(viewer->CheckIfWeNeedToInitializeContext(1, &wide), 1) << ReadLog();
    viewer->DrawTheThreedSpinStand(nullptr);
    EXPECT_EQ(viewer->openGL.state, 1);
    EXPECT_NE(viewer->openGL.context, nullptr);
    EXPECT_EQ(ScreenHitList(viewer).size(), hits);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/threed-spinning-window.png").c_str());
    // The cross's centre is the pane's centre: a black cube of the cross sits there.
    const longRect f = viewer->chart.frame;
    const int h = (f.left + f.right) / 2 + viewer->drawing.globalOffset[0];
    const int v = (f.top + f.bottom) / 2 + viewer->drawing.globalOffset[1];
    int inked = 0;
    for (int dh = -3; dh <= 3; ++dh)
        for (int dv = -3; dv <= 3; ++dv)
            inked += (ProbePortPixel(viewer->GetBaseWindowPort(), h + dh, v + dv) & 0xFFFFFF) != 0xFFFFFF;
    EXPECT_GT(inked, 0);
    EXPECT_EQ(viewer->DeleteBXContext(), 1);
}

TEST_F(ThreeDSpinningScatterTest, ExtremeAndConstantColumnsDrawWithoutFault)
{
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Hostile", {ThreeDNumbers("X", {"1e300", "-1e300", "", "5"}),
                                                      ThreeDNumbers("Y", {"3", "3", "3", "3"}),
                                                      ThreeDNumbers("Z", {"1e-300", "-1e308", "0", "1e308"})}));
    SetChartTypeByID(viewer, bx3DSpinningScatterID, 3, 5);
    SetVariablePicks(viewer, 0, 1, 2);
    for (int axes : {1, 2}) {
        SCOPED_TRACE(axes);
        SetPaletteValues(viewer, {-1, 400, 10}, {1, 1}, {axes});
        viewer->chart.integerSettings[kSpinningFlatMarkersSetting] = axes == 2;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(viewer->openGL.state, 0);
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 400);
        EXPECT_EQ(RunThePrintPass(viewer, image, 400, 400), 1);
        cairo_surface_destroy(image);
        EXPECT_EQ(viewer->openGL.state, 0);
    }
}

}  // namespace
