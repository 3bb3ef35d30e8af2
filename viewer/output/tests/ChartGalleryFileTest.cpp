// Every chart the gallery alone offers (a chart type without a cell on the header's grid),
// chosen through the gallery's own settings text over a worksheet file of the gallery's
// sample and fed its sample's variables, is kept in the viewer file: saved, everything
// closed and the file opened again, it is the same chart type with the same picks, lists
// and palette values, and draws what it drew before.
#include "viewer/files/tests/ViewerFileFixture.h"
#include "viewer/output/ChartGallerySamples.h"

#include "foundation/records/PaletteRecords.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/SoftwareGL.h"
#include "viewer/core/BXGraphicsViewerWindow.h"
#include "viewer/records/ChartTypeTable.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <iomanip>
#include <memory>
#include <string>
#include <vector>

namespace {

// What a reader of the file must give back of the loaded chart.
struct Kept {
    int32_t chartType = kNoChartTypeID;
    int32_t picks[4] = {};
    std::vector<std::vector<long>> lists;
    std::vector<int> popUps, checkBoxes;
    std::vector<double> sliders;
};

Kept KeptOf(BXGraphicsViewerWindow* v)
{
    Kept k;
    k.chartType = v->chart.chartType;
    for (int i = 0; i < 4; ++i) k.picks[i] = v->chart.picks[i];
    if (DiagramSpecificParameters* memory = v->SelectedPaletteMemory())
        for (int j = 0; j < DiagramSpecificParameters::kListCount; ++j) {
            const long n = memory->GetSizeOfSelectionList(j);
            const long* list = memory->GetPointerToTheSelectionList(j);
            k.lists.emplace_back(list && n > 0 ? std::vector<long>(list, list + n) : std::vector<long>{});
        }
    for (int i = 0; i < 5; ++i) {
        k.popUps.push_back(v->chart.palettePopUps[i]);
        k.checkBoxes.push_back(v->chart.paletteCheckBoxes[i]);
        k.sliders.push_back(v->chart.paletteSliders[i]);
    }
    return k;
}

// The screen pass's picture of the viewer; null when it did not draw.
cairo_surface_t* Drawing(BXGraphicsViewerWindow* v)
{
    return RunTheScreenPass(v) == 1 ? ScreenPassImage(v) : nullptr;
}

class ChartGalleryFileTest : public ViewerFileTest {
protected:
    void SetUp() override
    {
        gl = std::make_unique<SoftwareGLContext>();
        ASSERT_NE(gl->Get(), nullptr) << "no OpenGL: error " << gl->Error();
        ViewerFileTest::SetUp();
        ASSERT_EQ(app->SetupTheSymbols(), 1);
        ASSERT_TRUE(app->CreateTheNamedPreferenceLists());
        app->BuildColorPalettesForWindows();
    }
    void TearDown() override
    {
        for (BXGraphicsViewerWindow* v : ViewerWindows()) v->DeleteBXContext();
        ViewerFileTest::TearDown();
        gl.reset();
    }
    std::unique_ptr<SoftwareGLContext> gl;
};

TEST_F(ChartGalleryFileTest, EveryChartOfTheGalleryAloneComesBackFromItsViewerFile)
{
    int tried = 0;
    for (int t = 0; t < kChartTypeCount; ++t) {
        const ChartTypeRow& row = *ChartTypeRowOf(t);
        if (!row.gallery.title || row.HasACell()) continue;
        SCOPED_TRACE(std::to_string(t) + " " + row.gallery.title);
        ++tried;
        const std::string name = "gallery-" + std::to_string(t);
        BXGraphicsViewerWindow* viewer = ViewerOver(name + ".qws", ChartGallerySampleColumns());
        ASSERT_NE(viewer, nullptr) << ReadLog();
        // The gallery's choice: its settings text, run as the viewer runs it once the
        // gallery has closed, then the sample's variables picked as the palette picks them.
        char settings[128];
        FillInTheGallerySettingsText(t, settings, sizeof settings);
        viewer->ExecuteChartGalleryCommand(1, settings);
        ASSERT_EQ(viewer->chart.chartType, t) << settings;
        ASSERT_EQ(SetUpTheChartGallerySample(viewer, t), 1);
        // The viewer at the front, its palette designed for the chart and reporting what its
        // controls show, as a user's viewer is when it is saved.
        EventRecord activate{};
        viewer->Activate(activate);
        const Kept before = KeptOf(viewer);
        cairo_surface_t* drawn = Drawing(viewer);
        ASSERT_NE(drawn, nullptr);

        const std::string path = PathOf(name + ".qvi");
        ASSERT_EQ(SaveAs(viewer, path), 0) << ReadLog();
        CloseEverything();
        BXGraphicsViewerWindow* opened = Open(path);
        ASSERT_NE(opened, nullptr) << ReadLog();
        opened->Activate(activate);
        const Kept after = KeptOf(opened);
        EXPECT_EQ(after.chartType, before.chartType);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(after.picks[i], before.picks[i]) << "pick " << i;
        EXPECT_EQ(after.lists, before.lists);
        EXPECT_EQ(after.popUps, before.popUps);
        EXPECT_EQ(after.checkBoxes, before.checkBoxes);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(after.sliders[static_cast<size_t>(i)], before.sliders[static_cast<size_t>(i)]) << std::setprecision(17) << "slider " << i << ": " << after.sliders[static_cast<size_t>(i)] << " against " << before.sliders[static_cast<size_t>(i)];
        cairo_surface_t* again = Drawing(opened);
        ASSERT_NE(again, nullptr);
        const Rect window{0, 0, static_cast<short>(cairo_image_surface_get_height(drawn)),
                          static_cast<short>(cairo_image_surface_get_width(drawn))};
        const long differ = CompareSurfacesWithin(drawn, again, window, 8);
        if (differ) {
            (void)cairo_surface_write_to_png(drawn, ReviewPicturePath((name + "-before.png").c_str()).c_str());
            (void)cairo_surface_write_to_png(again, ReviewPicturePath((name + "-from-file.png").c_str()).c_str());
        }
        EXPECT_EQ(differ, 0) << "the chart from the file draws as before";
        cairo_surface_destroy(drawn);
        cairo_surface_destroy(again);
        TakeDownTheChartGallerySample(opened, t);
        CloseEverything();
    }
    EXPECT_EQ(tried, 34);
}

} // namespace
