// The ternary scatter and ternary contour charts: the square world in panes of any shape,
// compositions placed exactly (any scale on one point, counter-clockwise), rows left out,
// negative components, error regions with and without settings for every component, hits
// and out-of-range flags on screen only, bands of a value that is affine in the placed
// point, level counts of "Num:", the pane messages and the print against the screen.

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/contour/TernaryCharts.h"
#include "charts/contour/tests/ContourTestColumns.h"
#include "charts/line/tests/PrintAgreement.h"
#include "foundation/collections/HitLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/geometry/TernaryProjection.h"
#include "viewer/records/ChartSettingCodes.h"
#include "foundation/numeric/Compaction.h"
#include "viewer/records/ChartTypeTable.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace ternary_charts_test {

using contour_chart_test::Entry;
using contour_chart_test::EntryOf;
using contour_chart_test::Numbers;

// Compositions (20, 30, 50), (0.2, 0.3, 0.5), (2, 3, 5), (1, 0, 0), (0, 0, 0) and a spread
// of others; Z2 is the first component's share minus 0.5 (negative values included).
std::vector<HeadlessColumn> Compositions(bool negative = false)
{
    std::vector<double> a = {20, 0.2, 2, 1, 0}, b = {30, 0.3, 3, 0, 0}, c = {50, 0.5, 5, 0, 0};
    for (int i = 1; i < 10; ++i)
        for (int j = 1; i + j < 10; ++j) {
            a.push_back(i);
            b.push_back(j);
            c.push_back(10 - i - j);
        }
    if (negative) a[6] = -1;
    std::vector<double> z;
    for (size_t k = 0; k < a.size(); ++k) {
        const double s = a[k] + b[k] + c[k];
        z.push_back(s > 0 ? a[k] / s - 0.5 : 0);
    }
    return {Numbers("A", a), Numbers("B", b), Numbers("C", c), Numbers("V", z)};
}

class TernaryChartsTest : public ChartViewerLayersTest {
protected:
    void Make(int32_t id, const std::vector<HeadlessColumn>& columns)
    {
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Compositions", columns));
        if (id == 4)
            ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 10), 1);
        else
            ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 4, 3), 1);
        ASSERT_EQ(viewer->chart.chartType, id);
        SetVariablePicks(viewer, 0, 1, 2, id == 17 ? 3 : -1);
        for (int i = 0; i < 256; i++) viewer->chart.zMapColours[i] = Entry(i);
        viewer->chart.colorLegend.kind = 1;
        viewer->chart.legendOn = 0;
    }
    void At(double a, double b, double c, int* h, int* v, int counter = 0)
    {
        double x = 0, y = 0;
        ASSERT_EQ(TernaryPlotGet2DXYProjectionZoomedUnitScaleAllowCounter(a, b, c, &x, &y, 0, 1, 1, counter), 1);
        viewer->GetGraphicsPort()->GetIntegerCoordinates(x, y, h, v);
    }
    void Snapshot(const char* name) { (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath(name).c_str()); }
};

// A square world box stays square: the world grows along the pane's longer side.
TEST_F(TernaryChartsTest, TheWorldKeepsTheBoxSquareInAnyPane)
{
    ASSERT_NO_FATAL_FAILURE(Make(4, Compositions()));
    struct Case {
        int32_t w, h;
        double x0, x1, y0, y1;
    };
    for (const Case c : {Case{300, 200, -0.25, 1.25, -0.1, 0.9}, Case{200, 300, 0, 1, -0.35, 1.15},
                         Case{250, 250, 0, 1, -0.1, 0.9}, Case{1, 300, 0, 1, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        viewer->chart.frame = longRect{0, c.h, 0, c.w};
        GraphicsPort port(longRect{0, 300, 0, 300});
        viewer->SetWorldForTernaryDiagram(&port, 0, -0.1, 1, 0.9);
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        port.GetWorldCoordinates(0, 300, &x0, &y0);
        port.GetWorldCoordinates(300, 0, &x1, &y1);
        EXPECT_NEAR(x0, c.x0, 0.01);
        EXPECT_NEAR(x1, c.x1, 0.01);
        EXPECT_NEAR(y0, c.y0, 0.01);
        EXPECT_NEAR(y1, c.y1, 0.01);
    }
}

// Three scales of one composition share a pixel; (0, 0, 0) is left out; counter-clockwise
// puts (1, 0, 0) at the lower right corner. Out-of-range flags come from the screen only.
TEST_F(TernaryChartsTest, CompositionsArePlacedExactlyAndHitWhereDrawn)
{
    ASSERT_NO_FATAL_FAILURE(Make(4, Compositions()));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("ternary-scatter.png");
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    const size_t rows = Compositions()[0].values.size();
    ASSERT_EQ(hits.size(), rows - 1);
    for (const HitListEntry& e : hits) EXPECT_NE(e.definedIndex, 4);
    int h = 0, v = 0;
    At(0.2, 0.3, 0.5, &h, &v);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(hits[row].h, h);
        EXPECT_EQ(hits[row].v, v);
    }
    At(1, 0, 0, &h, &v);
    int cornerH = 0, cornerV = 0;
    viewer->GetGraphicsPort()->GetIntegerCoordinates(0, 0, &cornerH, &cornerV);
    EXPECT_EQ(hits[3].h, cornerH);
    EXPECT_EQ(hits[3].v, cornerV);

    SetPaletteValues(viewer, {}, {0, 0, 1}, {});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("ternary-scatter-counterclockwise.png");
    viewer->GetGraphicsPort()->GetIntegerCoordinates(1, 0, &cornerH, &cornerV);
    const std::vector<HitListEntry> turned = ScreenHitList(viewer);
    ASSERT_GT(turned.size(), 3u);
    EXPECT_NEAR(turned[3].h, cornerH, 1);
    EXPECT_NEAR(turned[3].v, cornerV, 1);

    // A print neither touches the objects' flags nor the screen's hit list.
    auto* o = static_cast<ObjectParameters*>(turned[0].data);
    ASSERT_NE(o, nullptr);
    SetBelongsToOutOfValueRangeBitOn(o);
    const SeriesPrintAgreement agreement = DrawTheChartOnScreenAndInPrint(viewer, "ternary-scatter-print");
    EXPECT_TRUE(agreement.hitListKept);
    // Thin grid lines and small labels are most of the ink: they anti-alias differently.
    EXPECT_LT(agreement.differing, agreement.inked / 8);
    ClearBelongsToOutOfValueRangeBitOn(o);
    viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxTernaryScatterID)->print);
    EXPECT_FALSE(IsBelongsToOutOfValueRangeBitOn(o));
}

// Error regions need settings for all three components: with two, markers and no region
// and, on screen only, hint 37; with three, a filled region around each composition.
TEST_F(TernaryChartsTest, ErrorRegionsNeedSettingsForEveryComponent)
{
    ASSERT_NO_FATAL_FAILURE(Make(4, Compositions()));
    viewer->KillAndNULLViewersErrorBarParameters();
    viewer->mirrors.errorBars = new SearchableBxNamedObjectList;
    viewer->mirrors.errorBars->SetunsignedcharNo(0, 1);
    auto settings = [&](const char* name) {
        ErrorBarSettingsForAVariable* s = CreateErrorBarSettingsForAVariable();
        s->plusKind = 4;
        s->plusFixedValue = 1;
        s->lineThickness = 1;
        int ok = 0;
        viewer->mirrors.errorBars->Insert(name, s, &ok);
    };
    settings("A");
    settings("B");
    SetPaletteValues(viewer, {}, {3, 0, 0}, {});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    std::vector<std::string> keys;
    EXPECT_EQ(PostedPaneCondition(viewer, &keys), PostedPane::Other);
    EXPECT_NE(std::find(keys.begin(), keys.end(), "bx_Ternary_ErrorBar_Unable_To_Draw_Message"), keys.end());
    EXPECT_EQ(ScreenHitList(viewer).size(), Compositions()[0].values.size() - 1);
    ExpectThePrintPostsNothing(bxTernaryScatterID);

    settings("C");
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("ternary-scatter-error-regions.png");
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    viewer->KillAndNULLViewersErrorBarParameters();
}

TEST_F(TernaryChartsTest, ScatterPaneMessages)
{
    ASSERT_NO_FATAL_FAILURE(Make(4, Compositions(true)));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    std::vector<std::string> keys;
    EXPECT_EQ(PostedPaneCondition(viewer, &keys), PostedPane::Other);
    EXPECT_NE(std::find(keys.begin(), keys.end(), "DrawCannotHaveNegativeValuesMessage"), keys.end());
    SetVariablePicks(viewer, 0, 1, -1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    keys.clear();
    EXPECT_EQ(PostedPaneCondition(viewer, &keys), PostedPane::InsufficientSelections);
    EXPECT_NE(std::find(keys.begin(), keys.end(), "Bx_InsufficientSelections_Ternary Scatter"), keys.end());
}

// The value is affine in the placed point, so every band lies where the field puts it:
// with "Num:" 22 the 11 levels run over the value's range; a range legend of start 0, step
// 0.1 over a maximum of 0.35 makes 5 levels over 0 to 0.4.
TEST_F(TernaryChartsTest, ContourBandsOfAnAffineValueTakeTheirLevelsEntry)
{
    ASSERT_NO_FATAL_FAILURE(Make(17, Compositions()));
    viewer->chart.legendOn = 1;
    viewer->chart.legendRect[0] = longRect{40, 0, 760, 0};
    SetPaletteValues(viewer, {}, {0, 0, 0, 0}, {1, 22});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("ternary-contour.png");
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    const double lo = viewer->mirrors.colourLegendExtras.dataMinimum, hi = viewer->mirrors.colourLegendExtras.dataMaximum;
    ASSERT_LT(lo, hi);
    auto check = [&](int n, double zmin, double zmax) {
        const double step = (zmax - zmin) / (n - 1), factor = 256.0 / n + 0.1;
        int probed = 0;
        for (int i = 1; i < 20; ++i)
            for (int j = 1; i + j < 20; ++j) {
                const double a = i / 20.0, b = j / 20.0, c = 1 - a - b, z = a - 0.5;
                // Within the hull of the data (every component at least a tenth).
                if (z < zmin || z > zmax || a < 0.15 || b < 0.15 || c < 0.15) continue;
                const double k = (z - zmin) / step;
                if (std::fabs(k - std::round(k)) * step < 0.02) continue;
                int h = 0, v = 0;
                At(a, b, c, &h, &v);
                EXPECT_NEAR(EntryOf(WindowPixel(h, v)), std::min(static_cast<int>(std::ceil(k) * factor), 255), 1)
                    << a << ", " << b;
                probed++;
            }
        EXPECT_GT(probed, 10);
    };
    check(11, lo, hi);
    viewer->chart.colorLegend.kind = 4;
    viewer->mirrors.colourLegendExtras.classStart = -0.5;
    viewer->mirrors.colourLegendExtras.classWidth = 0.25;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    // From -0.5 by 0.25 to the maximum: k ranges, the range start + k step, k + 1 levels.
    int k = 0;
    while (-0.5 + k * 0.25 < hi) k++;
    check(k + 1, -0.5, -0.5 + k * 0.25);
}

// Triangles well inside the ternary triangle are painted without its clip: the picture is
// the one clipping every triangle gives, pixel for pixel, on screen and printed into images
// at scales 1 and 3, for compositions crowding every edge (one component often near zero,
// as a value's square beside two shares gives) and the corners.
TEST_F(TernaryChartsTest, BandsPaintedWithoutTheClipAreTheClippedPicture)
{
    std::vector<double> a, b, c, z;
    uint32_t seed = 1717;
    auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    for (int i = 0; i < 3000; ++i) {
        const double x = next() % 10000 / 100.0, y = next() % 10000 / 100.0;
        const int kind = i % 3;
        a.push_back(kind == 0 ? x : x * 0.01);
        b.push_back(kind == 1 ? y : y * 0.02 + (kind == 2 ? 50 : 0));
        c.push_back(x * x / 100 + 3 * y * (kind == 2 ? 0.001 : 1) + next() % 100 / 10.0);
        z.push_back(x * x + 3 * y);
    }
    ASSERT_NO_FATAL_FAILURE(Make(17, {Numbers("A", a), Numbers("B", b), Numbers("C", c), Numbers("V", z)}));
    SetPaletteValues(viewer, {}, {0, 0, 0, 0}, {1, 13});
    auto screen = [&] {
        EXPECT_EQ(RunTheScreenPass(viewer), 1);
        std::vector<uint32_t> pixels;
        for (int v = 0; v < 600; ++v)
            for (int h = 0; h < 800; ++h) pixels.push_back(WindowPixel(h, v));
        return pixels;
    };
    auto print = [&](double scale) {
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, (int)(800 * scale), (int)(600 * scale));
        cairo_surface_set_device_scale(image, scale, scale);
        EXPECT_EQ(RunThePrintPass(viewer, image, 800, 600), 1);
        cairo_surface_flush(image);
        const auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(image));
        std::vector<uint32_t> pixels(data, data + cairo_image_surface_get_stride(image) / 4 * cairo_image_surface_get_height(image));
        cairo_surface_destroy(image);
        return pixels;
    };
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass == 0 ? "screen" : pass == 1 ? "print at scale 1" : "print at scale 3");
        auto draw = [&](bool every) {
            ternary_charts::ClipEveryTernaryBandTriangle(every);
            std::vector<uint32_t> pixels = pass == 0 ? screen() : print(pass == 1 ? 1 : 3);
            ternary_charts::ClipEveryTernaryBandTriangle(false);
            return pixels;
        };
        const std::vector<uint32_t> clipped = draw(true), free = draw(false);
        ASSERT_EQ(clipped.size(), free.size());
        size_t differing = 0, inked = 0;
        for (size_t i = 0; i < clipped.size(); ++i) {
            differing += clipped[i] != free[i];
            inked += (clipped[i] & 0xFFFFFF) != 0xFFFFFF;
        }
        EXPECT_EQ(differing, 0u);
        EXPECT_GT(inked, clipped.size() / 20);
    }
}

// Unusable picks and data, and what a print leaves: equal picks hint 0, a constant
// component hint 1, negative values of the value variable draw.
TEST_F(TernaryChartsTest, ContourPaneMessagesAndPrint)
{
    ASSERT_NO_FATAL_FAILURE(Make(17, Compositions()));
    SetVariablePicks(viewer, 0, 0, 2, 3);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    std::vector<std::string> keys;
    EXPECT_EQ(PostedPaneCondition(viewer, &keys), PostedPane::InsufficientSelections);
    EXPECT_NE(std::find(keys.begin(), keys.end(), "Bx_InsufficientSelections_Ternary Contour"), keys.end());
    std::vector<HeadlessColumn> mixture = Compositions();
    for (std::string& v : mixture[2].values) v = "0";
    ASSERT_NO_FATAL_FAILURE(Make(17, mixture));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::NoValidData);

    ASSERT_NO_FATAL_FAILURE(Make(17, Compositions()));
    viewer->chart.legendOn = 1;
    viewer->chart.legendRect[0] = longRect{40, 0, 760, 0};
    viewer->chart.contour.styles[2].lineType = 1;
    SetPaletteValues(viewer, {}, {1, 1, 1, 0}, {2, 22});
    viewer->chart.familySwitches[kTernaryContourMarkersSwitch] = 1;
    viewer->chart.familySwitches[kTernaryContourTriangulationSwitch] = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("ternary-contour-lines-mesh.png");
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    // Single-colour lines alone: no colour bar on screen, one in print.
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 0);
    viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxContourTernaryID)->print);
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
    SetPaletteValues(viewer, {}, {1, 1, 0, 0}, {3, 22});
    const SeriesPrintAgreement agreement = DrawTheChartOnScreenAndInPrint(viewer, "ternary-contour-print");
    EXPECT_TRUE(agreement.hitListKept);
    EXPECT_GT(agreement.inked, 1000);
    EXPECT_LT(agreement.differing, agreement.inked / 8);
}

}  // namespace ternary_charts_test
