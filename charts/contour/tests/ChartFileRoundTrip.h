#pragma once
// Charts that a user gets from viewer files: a viewer over a worksheet file, the chart set
// up and drawn, saved, everything closed and the file opened again, then drawn to compare
// hit list and pixels with the first drawing. OpenGL charts draw on Mesa's software
// rasteriser, with the driver's own buffers kept out of the leak check.
// With QUOREL_CHART_FILE_SEED_DIR set, each saved file is also copied there (the seeds of
// the viewer-file fuzz target).
#include "viewer/files/tests/ViewerFileFixture.h"

#include "foundation/records/PaletteRecords.h"
#include "tests/support/SoftwareGL.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace chart_file_round_trip {

// What a screen drawing left that a reader of the file must give back.
struct Drawn {
    std::vector<HitListEntry> hits;
    cairo_surface_t* image = nullptr;
    ~Drawn()
    {
        if (image) cairo_surface_destroy(image);
    }
};

// The palette's report as a user's change: into the chart and into the memory of its
// button's cell, which the file keeps for a chart without a cell of its own.
inline void Report(BXGraphicsViewerWindow* v, std::vector<double> sliders, std::vector<int> checkBoxes,
                   std::vector<int> popUps)
{
    int counts[5] = {0, v->chart.objectListMode, static_cast<int>(sliders.size()), static_cast<int>(checkBoxes.size()), 0};
    int checks[5] = {}, pops[5] = {};
    double values[5] = {};
    std::copy(sliders.begin(), sliders.end(), values);
    std::copy(checkBoxes.begin(), checkBoxes.end(), checks);
    std::copy(popUps.begin(), popUps.end(), pops);
    char floating[5] = {1, 1, 1, 1, 1};
    v->NewSettingsHasOccured(0, counts, values, floating, checks, pops, -1);
}

class ChartFileRoundTripTest : public ViewerFileTest {
protected:
    void SetUp() override
    {
        gl = std::make_unique<SoftwareGLContext>();
        ASSERT_NE(gl->Get(), nullptr) << "no OpenGL: error " << gl->Error();
        ViewerFileTest::SetUp();
        ASSERT_EQ(app->SetupTheSymbols(), 1);
    }
    void TearDown() override
    {
        for (BXGraphicsViewerWindow* v : ViewerWindows()) v->DeleteBXContext();
        ViewerFileTest::TearDown();
        gl.reset();
    }

    static void Draw(BXGraphicsViewerWindow* viewer, Drawn* d)
    {
        if (RunTheScreenPass(viewer) != 1) return;
        d->hits = ScreenHitList(viewer);
        d->image = ScreenPassImage(viewer);
    }

    // Saved to NAME.qvi (and to the seed folder), everything closed, opened again and
    // brought to the front; null when it does not open.
    BXGraphicsViewerWindow* SaveCloseAndOpen(BXGraphicsViewerWindow* viewer, const std::string& name)
    {
        const std::string path = PathOf(name + ".qvi");
        EXPECT_EQ(SaveAs(viewer, path), 0) << ReadLog();
        if (const char* seeds = std::getenv("QUOREL_CHART_FILE_SEED_DIR")) {
            std::ofstream out(std::string(seeds) + "/" + name + ".qvi", std::ios::binary);
            out << Read(path);
        }
        CloseEverything();
        BXGraphicsViewerWindow* opened = Open(path);
        if (!opened) return nullptr;
        EventRecord activate{};
        opened->Activate(activate);
        return opened;
    }

    // The same hit places and objects and the same pixels.
    static void ExpectDrawnAlike(const Drawn& before, const Drawn& after)
    {
        ASSERT_NE(before.image, nullptr);
        ASSERT_NE(after.image, nullptr);
        ASSERT_EQ(after.hits.size(), before.hits.size());
        for (size_t i = 0; i < after.hits.size(); ++i) {
            EXPECT_EQ(after.hits[i].h, before.hits[i].h) << i;
            EXPECT_EQ(after.hits[i].v, before.hits[i].v) << i;
            EXPECT_EQ(after.hits[i].objectIndex, before.hits[i].objectIndex) << i;
        }
        const Rect window{0, 0, static_cast<short>(cairo_image_surface_get_height(before.image)),
                          static_cast<short>(cairo_image_surface_get_width(before.image))};
        EXPECT_EQ(CompareSurfacesWithin(before.image, after.image, window, 0), 0);
    }

    std::unique_ptr<SoftwareGLContext> gl;
};

}  // namespace chart_file_round_trip
