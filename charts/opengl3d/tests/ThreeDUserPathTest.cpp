// The three-dimensional charts as a user reaches them, in this process through the
// program's whole start-up. A worksheet file opened with File > Open…, a new viewer over it,
// "3D Column, Pyramid, Area, Band, Prism" from the third chart-type menu button and three
// series picked: the window drawn, saved as a PNG and probed at the top faces where the
// chart's projection puts them; File > Print… and File > Export All Pages as PDF… drawing
// what the fixture's print pass draws, as vector polygons with the labels as text. And a
// viewer holding the spinning scatter saved, opened again with File > Open…, drawn as lit
// cubes, printed as one image with its direction labels as text, and a click at a cube
// selecting its row in the viewer and in the worksheet.
#include "app/application/ApplicationMessageHub.h"
#include "viewer/testing/tests/UserPathFixture.h"

#include "charts/opengl3d/tests/ThreeDTestSupport.h"

#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/controls/Controls.h"
#include "platform/core/Time.h"
#include "platform/menus/Menus.h"
#include "tests/support/SoftwareGL.h"
#include "viewer/records/ChartTypeTable.h"
#include "worksheet/table/BXTableWindow.h"

#include <GL/gl.h>
#include <poppler.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The words poppler finds on the first page of a PDF file, and how many images it holds.
struct ThreeDPathPage {
    std::string words;
    int images = -1;
};
ThreeDPathPage ReadTheFirstPageOf(const std::string& path)
{
    ThreeDPathPage found;
    found.words = PdfWords(path, &found.images);
    return found;
}

class ThreeDUserPathTest : public ViewerUserPathTest {
protected:
    void SetUp() override
    {
        gl = std::make_unique<SoftwareGLContext>();
        ASSERT_NE(gl->Get(), nullptr) << "no OpenGL: error " << gl->Error();
        ViewerUserPathTest::SetUp();
    }
    // The page at full size, as a user sets it with the magnification button, so that page
    // pixels are window pixels.
    static void AtFullSize(BXGraphicsViewerWindow* viewer)
    {
        SetBevelButtonMenuValue(viewer->controls.magnification, 13);
        viewer->PlatenScaleHasChanged();
        viewer->CheckScrollBarSettings();
    }
    void TearDown() override
    {
        for (BXGraphicsViewerWindow* v : ViewerWindows()) v->DeleteBXContext();
        ViewerUserPathTest::TearDown();
        gl.reset();
    }
    // Where a scene point lands with the viewer's pane and a rotation about X, Y and Z, on a
    // context of our own, as the chart's CPU projection places it.
    static bool Projected(BXGraphicsViewerWindow* viewer, const double (&turns)[3], double x, double y, double z,
                          int32_t* h, int32_t* v)
    {
        return ProjectedOnTheCPU(viewer, turns, x, y, z, h, v);
    }
    static std::vector<double> ViewOf(BXGraphicsViewerWindow* viewer)
    {
        return {viewer->GetThreeDViewValue(kThreeDElevation), viewer->GetThreeDViewValue(kThreeDAzimuth),
                viewer->GetThreeDViewValue(kThreeDRoll)};
    }
    std::unique_ptr<SoftwareGLContext> gl;
};

TEST_F(ThreeDUserPathTest, AWorksheetOpensIntoThreeDColumnsThatPrintAsVectorPolygonsWithTextLabels)
{
    BXGraphicsViewerWindow* viewer = OpenAViewerOver(
        WriteWorksheet("Bars", {{"a", {1, 2, 3, 4, 5, 6}}, {"b", {2, 3, 4, 3, 2, 1}}, {"c", {6, 5, 4, 3, 2, 1}}}));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(ChooseFromTheChartTypeMenu(viewer, 2, 7), "3D Column, Pyramid, Area, Band, Prism");
    ASSERT_EQ(viewer->chart.chartType, bx3DHistogramID);
    // The palette's "Type:" offers all nine forms, so each can be chosen.
    NewVariableSelPallette* palette = TheApplicationMessageHub()->GetTheVariableSelPallette();
    ASSERT_NE(palette, nullptr);
    ASSERT_NE(palette->GetPopUp(0), nullptr);
    EXPECT_EQ(CountMenuItems(GetControlPopupMenuHandle(palette->GetPopUp(0))), 9);
    // The three series as the palette keeps them for the chart's cell; the row names as
    // categories, as the check box leaves the chart.
    TheApplicationMessageHub()->NewVariableSelectionOccurred(0, -1, -1, -1, 0);
    ASSERT_EQ(SetSelectionLists(viewer, {{0, 1, 2}}), 1);
    viewer->chart.integerSettings[kObjectNamesAsCategoriesSetting] = 1;
    viewer->SetThreeDViewValue(kThreeDElevation, 45);
    viewer->SetThreeDViewValue(kThreeDAzimuth, 45);
    const RGBColor colours[3] = {{65535, 0, 0}, {0, 65535, 0}, {0, 0, 65535}};
    for (int j = 0; j < 3; ++j) viewer->chart.barFillColour[j] = colours[j];
    viewer->chart.legendOn = 1;
    AtFullSize(viewer);

    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(SnapshotWindowToPNG(viewer->GetWindowPtr(), ReviewPicturePath("user-path-threed-columns.png").c_str()), 1);
    EXPECT_EQ(viewer->openGL.state, 0) << "no context outlives the drawing";
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
    // The front series' solids, shades of red only, where the projection puts their tops:
    // six categories give dx = 1/8, three series dz = 1/5 from -0.5, the range 0 ... 6.
    // The turn the chart drew with, as the palette's report left it.
    const double turns[3] = {-viewer->GetThreeDViewValue(kThreeDElevation),
                             -(270 + viewer->GetThreeDViewValue(kThreeDAzimuth)), 0};
    const double dx = 1.0 / 8, dz = 1.0 / 5;
    for (int i : {0, 3, 5}) {
        SCOPED_TRACE(i);
        int32_t h = 0, v = 0;
        ASSERT_TRUE(Projected(viewer, turns, dx * (i + 1) - 0.5 + dx / 2, (i + 1) / 6.0 - 0.5, -0.5 + dz * 1.5, &h, &v));
        const uint32_t top = ProbePortPixel(viewer->GetBaseWindowPort(), h, v) & 0xFFFFFF;
        EXPECT_GE(static_cast<int>(top >> 16), 0x50) << std::hex << top;
        // The last category's top is in front of everything: its face is 0.7 of red. The
        // others rise behind the next, taller column, whose side (0.4 of red) covers them.
        if (i == 5) EXPECT_NEAR(static_cast<int>(top >> 16), static_cast<int>(0.7 * 255), 3) << std::hex << top;
        EXPECT_EQ(top & 0xFFFF, 0u) << std::hex << top;
    }

    PrintAndExportMatchThePrintPass(viewer, "threed-columns");
    // Printed, the chart is polygons only, with its row names and the value title as text.
    for (const char* file : {"Printed.pdf", "All Pages.pdf"}) {
        SCOPED_TRACE(file);
        const ThreeDPathPage page = ReadTheFirstPageOf(PathOf(file));
        EXPECT_EQ(page.images, 0);
        for (const char* word : {"o1", "o4", "o6", "Z-axis"}) EXPECT_NE(page.words.find(word), std::string::npos) << word << " in " << page.words;
    }
    EXPECT_EQ(viewer->openGL.state, 0);
}

TEST_F(ThreeDUserPathTest, ASavedSpinningScatterOpensDrawnAndAClickAtACubeSelectsItsRow)
{
    BXGraphicsViewerWindow* made = OpenAViewerOver(
        WriteWorksheet("Spin", {{"X", {-7, 0, 3, 1}}, {"Y", {1, 2, 3, 4}}, {"Z", {5, 1, 2, 4}}}));
    ASSERT_NE(made, nullptr);
    // The spinning scatter has no cell in the chart-type grid: a viewer file brings it.
    SetChartTypeByID(made, bx3DSpinningScatterID, 3, 5);
    SetVariablePicks(made, 0, 1, 2);
    SetPaletteValues(made, {30, 40, 10}, {0, 0}, {2});
    made->SetThreeDViewValue(kThreeDElevation, 30);
    made->SetThreeDViewValue(kThreeDAzimuth, 40);
    made->SetThreeDViewValue(kThreeDRoll, 10);
    const std::string saved = PathOf("Spin.qvi");
    ASSERT_EQ(WriteTheViewerFile(made, saved), 0) << ReadLog();
    made->SetWindowHasUnsavedChanges(0);
    DeleteViewerWindows();
    ASSERT_TRUE(ViewerWindows().empty());

    ScriptGetFile({saved});
    EXPECT_TRUE(DoHandleKBCommandNew('OsHT'));
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    const std::vector<BXGraphicsViewerWindow*> viewers = ViewerWindows();
    ASSERT_EQ(viewers.size(), 1u) << ReadLog();
    BXGraphicsViewerWindow* viewer = viewers[0];
    ASSERT_EQ(viewer->chart.chartType, bx3DSpinningScatterID);
    EXPECT_EQ(ViewOf(viewer), (std::vector<double>{30, 40, 10}));
    SizeWindow(viewer->GetWindowPtr(), 900, 800, false);
    EventRecord activate{};
    viewer->Activate(activate);
    AtFullSize(viewer);

    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    // Coming to the front and drawing keep the view the file was saved with, and the palette
    // shows it.
    EXPECT_EQ(ViewOf(viewer), (std::vector<double>{30, 40, 10}));
    NewVariableSelPallette* palette = TheApplicationMessageHub()->GetTheVariableSelPallette();
    ASSERT_NE(palette, nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(palette->GetDFPSliderValue(i), (std::array<double, 3>{30, 40, 10}[i]), 1e-6) << i;
    EXPECT_EQ(SnapshotWindowToPNG(viewer->GetWindowPtr(), ReviewPicturePath("user-path-threed-spinning.png").c_str()), 1);
    EXPECT_EQ(viewer->openGL.state, 0);
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 4u);
    // Each cube is drawn where the hit list that the selection tools and clicks use puts it,
    // where the saved view projects it: "Axes:" 2 makes X -7 ... 7, Y -4 ... 4 and Z -5 ... 5.
    const double turns[3] = {-30, -40, -10};
    const double xs[4] = {-7, 0, 3, 1}, ys[4] = {1, 2, 3, 4}, zs[4] = {5, 1, 2, 4};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        int32_t h = 0, v = 0;
        ASSERT_TRUE(Projected(viewer, turns, (xs[i] + 7) / 14 - 0.5, (zs[i] + 5) / 10 - 0.5, (ys[i] + 4) / 8 - 0.5, &h, &v));
        EXPECT_LE(std::abs(hits[i].h - h), 1) << hits[i].h << " against " << h;
        EXPECT_LE(std::abs(hits[i].v - v), 1) << hits[i].v << " against " << v;
        EXPECT_EQ(hits[i].definedIndex, static_cast<int32_t>(i));
        EXPECT_NE(ProbePortPixel(viewer->GetBaseWindowPort(), hits[i].h, hits[i].v) & 0xFFFFFF, 0xFFFFFFu);
    }

    // Exported, the scene is one image with its direction labels as text.
    const std::string allPages = PathOf("Spin Pages.pdf");
    ScriptPutFile(allPages);
    EXPECT_TRUE(DoHandleKBCommandNew('ExPD'));
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    ASSERT_EQ(PDFFilePageCount(allPages.c_str()), 1);
    const ThreeDPathPage page = ReadTheFirstPageOf(allPages);
    EXPECT_EQ(page.images, 1);
    for (const char* label : {"X (+)", "Z (+)", "Y (-)"}) EXPECT_NE(page.words.find(label), std::string::npos) << label << " in " << page.words;
    EXPECT_EQ(viewer->openGL.state, 0);

    // A click at the third cube selects its row, in the worksheet too.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<HitListEntry> shown = ScreenHitList(viewer);
    ASSERT_EQ(shown.size(), 4u);
    const Point at{static_cast<int16_t>(shown[2].v), static_cast<int16_t>(shown[2].h)};
    ASSERT_TRUE(ClickThroughTheClickEngine(viewer, at));
    ASSERT_NO_FATAL_FAILURE(ExpectTheRowsSelected(viewer, 4, std::set<int>{2}));
}

TEST_F(ThreeDUserPathTest, ASavedScatterWithWallsOpensDrawnAndAClickAtABoxSelectsItsRow)
{
    BXGraphicsViewerWindow* made = OpenAViewerOver(
        WriteWorksheet("Walls", {{"X", {1, 10, 100, 40}}, {"Y", {0, 5, 10, 2}}, {"Z", {0, 2, 4, 6}}}));
    ASSERT_NE(made, nullptr);
    // The scatter with walls has no cell in the chart-type grid: a viewer file brings it.
    SetChartTypeByID(made, bx3DScatterID, 4, 6);
    SetVariablePicks(made, 0, 1, 2);
    SetPaletteValues(made, {30, 40}, {0, 0}, {1, 1, 1, 1});
    for (int k = 0; k < 3; ++k) made->chart.integerSettings[kWallsPlaneConnectionSetting[k]] = 0;
    made->SetThreeDViewValue(kThreeDElevation, 30);
    made->SetThreeDViewValue(kThreeDAzimuth, 40);
    const std::string saved = PathOf("Walls.qvi");
    ASSERT_EQ(WriteTheViewerFile(made, saved), 0) << ReadLog();
    made->SetWindowHasUnsavedChanges(0);
    DeleteViewerWindows();

    ScriptGetFile({saved});
    EXPECT_TRUE(DoHandleKBCommandNew('OsHT'));
    const std::vector<BXGraphicsViewerWindow*> viewers = ViewerWindows();
    ASSERT_EQ(viewers.size(), 1u) << ReadLog();
    BXGraphicsViewerWindow* viewer = viewers[0];
    ASSERT_EQ(viewer->chart.chartType, bx3DScatterID);
    SizeWindow(viewer->GetWindowPtr(), 900, 800, false);
    EventRecord activate{};
    viewer->Activate(activate);
    AtFullSize(viewer);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(SnapshotWindowToPNG(viewer->GetWindowPtr(), ReviewPicturePath("user-path-threed-walls.png").c_str()), 1);
    EXPECT_EQ(viewer->openGL.state, 0);
    // Each box where the saved view projects it, on the ranges the chart wrote back.
    const ThreeDAxisProperty& R = viewer->chart.threeDAxis;
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 4u);
    const double turns[3] = {-viewer->GetThreeDViewValue(kThreeDElevation),
                             -(270 + viewer->GetThreeDViewValue(kThreeDAzimuth)), 0};
    const double xs[4] = {1, 10, 100, 40}, ys[4] = {0, 5, 10, 2}, zs[4] = {0, 2, 4, 6};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        int32_t h = 0, v = 0;
        ASSERT_TRUE(Projected(viewer, turns, (xs[i] - R.xMinimum) / (R.xMaximum - R.xMinimum) - 0.5,
                              (zs[i] - R.zMinimum) / (R.zMaximum - R.zMinimum) - 0.5,
                              (ys[i] - R.yMinimum) / (R.yMaximum - R.yMinimum) - 0.5, &h, &v));
        EXPECT_LE(std::abs(hits[i].h - h), 1);
        EXPECT_LE(std::abs(hits[i].v - v), 1);
        EXPECT_NE(ProbePortPixel(viewer->GetBaseWindowPort(), hits[i].h, hits[i].v) & 0xFFFFFF, 0xFFFFFFu);
    }
    // Exported, the scene is one image with its axis titles as text.
    const std::string allPages = PathOf("Walls Pages.pdf");
    ScriptPutFile(allPages);
    EXPECT_TRUE(DoHandleKBCommandNew('ExPD'));
    ASSERT_EQ(PDFFilePageCount(allPages.c_str()), 1);
    const ThreeDPathPage page = ReadTheFirstPageOf(allPages);
    EXPECT_EQ(page.images, 1);
    for (const char* title : {"X", "Y", "Z"}) EXPECT_NE(page.words.find(title), std::string::npos) << title << " in " << page.words;

    // A click at the second box selects its row, in the worksheet too.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<HitListEntry> shown = ScreenHitList(viewer);
    ASSERT_EQ(shown.size(), 4u);
    const Point at{static_cast<int16_t>(shown[1].v), static_cast<int16_t>(shown[1].h)};
    ASSERT_TRUE(ClickThroughTheClickEngine(viewer, at));
    ASSERT_NO_FATAL_FAILURE(ExpectTheRowsSelected(viewer, 4, std::set<int>{1}));
}

}  // namespace
