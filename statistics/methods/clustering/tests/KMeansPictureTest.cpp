// K-means as the viewer shows it: two separated groups of five clustered into two, then
// the viewer's scatter (chart 24) drawn with the objects' own markers. Each object's marker
// carries the colour the viewer gives its cluster (analyser_kmeans_scatter.png).
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"
#include "statistics/methods/clustering/KMeansClustering.h"
#include "foundation/collections/HitLists.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "viewer/records/ChartTypeTable.h"

#include <cairo.h>

#include <cstdlib>
#include <string>

namespace {

using KMeansPictureTest = ChartViewerLayersTest;

TEST_F(KMeansPictureTest, TheScatterShowsEachClusterInItsColour)
{
    HeadlessColumn x{"X", kBXSubNumbers, {"1", "1.5", "1.2", "1.8", "1.4", "8", "8.6", "8.2", "7.7", "8.4"}};
    HeadlessColumn y{"Y", kBXSubNumbers, {"1", "1.3", "1.9", "1.5", "1.1", "8", "7.6", "8.3", "8.5", "7.9"}};
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Groups", {x, y}));
    BXVirtualDataBase* view = viewer->chart.dataView;
    ASSERT_NE(view, nullptr);
    RecordingStatisticsPalette palette(viewer);
    K_Means_Clustering method(&palette, 95);
    ASSERT_EQ(method.InstallYourControls(view, nullptr), 1);
    palette.controls.SetEditText(0, "2");
    palette.controls.SetPopUpValue(1, 1);   // symbols and colours
    palette.controls.SetSelectedRows(0, {0, 1});
    RunCompute(&method, &palette, view);
    ASSERT_NE(palette.text.find("K-means clustering OK"), std::string::npos) << palette.text;

    viewer->SetLocalMarkerInUse(1);
    SetChartTypeByID(viewer, bxBinaryScatterID);
    SetPaletteValues(viewer, {}, {0, 0}, {1, 1});
    SetVariablePicks(viewer, 0, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(cairo_surface_write_to_png(shown, ReviewPicturePath("analyser_kmeans_scatter.png").c_str()),
              CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(shown);

    ShortXYVectorWithDataPointer* hits = viewer->window.hitList;
    ASSERT_NE(hits, nullptr);
    ASSERT_EQ(hits->HowMany(), 10);
    for (long cluster : {1L, 2L}) {
        long symbol = 0;
        RGBColor colour{};
        viewer->FillInSymbolNumAndColorForClusterNo(cluster, &symbol, &colour);
        // Two colours the picture tells apart (red and green), not two shades of grey.
        EXPECT_EQ(colour.red, cluster == 1 ? 0xFFFF : 0) << cluster;
        EXPECT_EQ(colour.green, cluster == 1 ? 0 : 0xFFFF) << cluster;
        for (int k = 0; k < 10; ++k) {
            int16_t h = 0, v = 0;
            ASSERT_NE(hits->GetXAndYAndData(k, &h, &v), nullptr);
            // The first group lies low at the left, the second high at the right.
            if ((k < 5) != (cluster == 1)) continue;
            const ObjectParameters* record = view->GetObject(k);
            EXPECT_EQ(GetObjectSymbolColor(record).red, colour.red) << k;
            EXPECT_EQ(GetEditableSymbol(record), symbol) << k;
            // The marker's centre in its colour; the drawer shades a filled marker, so each
            // channel within a third of its range.
            const uint32_t pixel = ProbePortPixel(viewer->GetBaseWindowPort(), h, v) & 0xFFFFFF;
            const int got[3] = {(int)(pixel >> 16), (int)((pixel >> 8) & 0xFF), (int)(pixel & 0xFF)};
            const int want[3] = {colour.red >> 8, colour.green >> 8, colour.blue >> 8};
            for (int channel = 0; channel < 3; ++channel)
                EXPECT_LE(std::abs(got[channel] - want[channel]), 0x55)
                    << "object " << k << " of cluster " << cluster << ", pixel " << std::hex << pixel;
        }
    }
}

}  // namespace
