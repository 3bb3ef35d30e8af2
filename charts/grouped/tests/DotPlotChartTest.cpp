// The dot plot, chart 127: the stacking of values into columns, the chart's dot-scale memory,
// the dots in the hit list in ascending order, the ramp colouring, its conditions, and
// printing that takes the screen's scale without writing it.

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/grouped/DotColumns.h"
#include "charts/line/tests/PrintAgreement.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "viewer/drawing/ViewerChartServices.h"
#include "platform/testing/TestFixtures.h"
#include "platform/draw/Quartz.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace dot_plot_chart_test {
namespace {

class DotPlotChartTest : public ChartViewerLayersTest {
protected:
    void Make(std::vector<std::string> values)
    {
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Dots", {{"x", kBXSubNumbers, values}}));
        SetChartTypeByID(viewer, bxDotPlotDiagram);
        ASSERT_EQ(viewer->chart.chartType, bxDotPlotDiagram);
        viewer->chart.legendOn = 0;
    }
    void Choose(int dots, int apply, int ellipses = 0, int32_t pick = 0)
    {
        SetPaletteValues(viewer, {1.0}, {ellipses}, {dots, apply});
        SetVariablePicks(viewer, pick, -1);
    }
};

}  // namespace

// Values in ascending order stack into columns at least 2ρ apart; a value exactly ρ above a
// column's position joins it, one just above opens the next at position + 2ρ.
TEST(DotColumnsTest, ValuesStackIntoColumnsOneDiameterApart)
{
    struct Case {
        const char* what;
        std::vector<double> values;
        double rho;
        std::vector<double> position;
        std::vector<long> count;
        double deviation;
    } cases[] = {
        {"one value", {4}, 0.5, {4}, {1}, 0},
        {"all equal", {2, 2, 2}, 0.1, {2}, {3}, 0},
        {"exactly ρ apart", {1, 1.5}, 0.5, {1}, {2}, 0.5},
        {"just above: 2ρ on", {1, 1.5000001}, 0.5, {1, 2}, {1, 1}, 0.4999999},
        {"far values stand at themselves", {1, 5, 5.2}, 0.25, {1, 5}, {1, 2}, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DotColumns d = DotColumnsOf(c.values, c.rho, c.values[0]);
        ASSERT_EQ(d.position.size(), c.position.size());
        for (size_t i = 0; i < d.position.size(); i++) EXPECT_NEAR(d.position[i], c.position[i], 1e-12);
        EXPECT_EQ(d.count, c.count);
        EXPECT_NEAR(d.largestDeviation, c.deviation, 1e-9);
    }
    // The memory: six doubles after the flag word, nothing kept while it is empty.
    int32_t words[17] = {};
    EXPECT_FALSE(ReadDotScale(words).kept);
    WriteDotScale(DotScale{true, 0.2, 0, 10, 2, 1, 9}, words);
    EXPECT_EQ(words[0], 0);
    const DotScale back = ReadDotScale(words);
    EXPECT_TRUE(back.kept);
    EXPECT_DOUBLE_EQ(back.radius, 0.2);
    EXPECT_DOUBLE_EQ(back.xMax, 10);
    EXPECT_DOUBLE_EQ(back.dataMax, 9);
    EXPECT_EQ(words[13], 0);
}

// Every value is one hit-list entry, the k-th entry the k-th value in ascending order, the
// dots of one column stacked upwards; the screen keeps its scale in the chart's memory and
// the print takes it without writing it and draws what the screen shows.
TEST_F(DotPlotChartTest, DotsStackInTheHitListAndPrintTakesTheScreensScale)
{
    ASSERT_NO_FATAL_FAILURE(Make({"3", "1", "2", "2", "2", "8", "5"}));
    Choose(1, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("dot-plot.png").c_str());
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 7u);
    // Rows in ascending order: 1 (1), the 2s of rows 2 to 4 in the sort's own order, 0 (3),
    // 6 (5), 5 (8).
    const int32_t ascending[7] = {1, -1, -1, -1, 0, 6, 5};
    for (int k = 0; k < 7; k++)
        if (ascending[k] >= 0) EXPECT_EQ(hits[static_cast<size_t>(k)].objectIndex, ascending[k]) << k;
        else EXPECT_TRUE(hits[static_cast<size_t>(k)].objectIndex >= 2 && hits[static_cast<size_t>(k)].objectIndex <= 4);
    EXPECT_EQ(hits[1].h, hits[3].h) << "the three 2s share a column";
    EXPECT_GT(hits[1].v, hits[2].v);
    EXPECT_GT(hits[2].v, hits[3].v) << "stacked upwards";
    EXPECT_LT(hits[0].h, hits[1].h);
    const DotScale screen = ReadDotScale(viewer->mirrors.dotPlotCache.words);
    ASSERT_TRUE(screen.kept);
    EXPECT_DOUBLE_EQ(screen.dataMin, 1);
    EXPECT_DOUBLE_EQ(screen.dataMax, 8);

    int32_t before[17];
    std::memcpy(before, viewer->mirrors.dotPlotCache.words, sizeof before);
    ExpectTheScreenAndPrintToAgree(viewer, "dot-plot", 200);
    EXPECT_EQ(std::memcmp(before, viewer->mirrors.dotPlotCache.words, sizeof before), 0) << "read, never written";

    // A print before any screen drawing computes the scale and leaves the memory empty.
    std::memset(viewer->mirrors.dotPlotCache.words, 0, sizeof before);
    const std::string pdf = ReviewPicturePath("dot-plot-first.pdf");
    ASSERT_EQ(RunThePrintPassIntoPDF(viewer, pdf.c_str(), 900, 800), 1);
    EXPECT_FALSE(ReadDotScale(viewer->mirrors.dotPlotCache.words).kept);
}

// A thousand small dots, filled circles and outlined ellipses: the print pass's PDF, drawn by
// a rasteriser at one pixel a point, puts every dot's ink where the screen pass puts it (a
// marker placed a fraction of a pixel off moves the ink's centre by a good part of that).
TEST_F(DotPlotChartTest, SmallDotsInThePDFStandOnTheScreensPixels)
{
    std::mt19937 random(89u);
    std::normal_distribution<double> normal(50, 10);
    std::vector<std::string> values;
    for (int i = 0; i < 1000; i++) values.push_back(std::to_string(normal(random)));
    ASSERT_NO_FATAL_FAILURE(Make(values));
    for (int form : {0, 1}) {
        SCOPED_TRACE(form ? "outlined ellipses" : "filled circles");
        Choose(form ? 2 : 1, 1, form);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        ASSERT_EQ(hits.size(), 1000u);
        cairo_surface_t* shown = ScreenPassImage(viewer);
        ASSERT_NE(shown, nullptr);
        Rect b{};
        GetPortBounds(viewer->GetBaseWindowPort(), &b);
        const std::string pdf = ReviewPicturePath(form ? "dot-plot-small-ellipses.pdf" : "dot-plot-small-dots.pdf");
        ASSERT_EQ(RunThePrintPassIntoPDF(viewer, pdf.c_str(), b.right, b.bottom), 1);
        cairo_surface_t* printed = RasterisePDFPage(pdf.c_str(), 0, 1.0);
        ASSERT_NE(printed, nullptr);
        auto ink = [](cairo_surface_t* s, int x, int y) {
            if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(s) || y >= cairo_image_surface_get_height(s))
                return 0.0;
            const uint32_t p = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                                 y * cairo_image_surface_get_stride(s))[x];
            return 765.0 - ((p >> 16 & 255) + (p >> 8 & 255) + (p & 255));
        };
        // The ink's centre within three pixels of a dot's place.
        auto centre = [&](cairo_surface_t* s, int h, int v, double* x, double* y) {
            double a = 0, sx = 0, sy = 0;
            for (int dy = -3; dy <= 3; dy++)
                for (int dx = -3; dx <= 3; dx++) {
                    const double k = ink(s, h + dx, v + dy);
                    a += k, sx += k * dx, sy += k * dy;
                }
            *x = a > 0 ? sx / a : 0;
            *y = a > 0 ? sy / a : 0;
        };
        const int gx = viewer->drawing.globalOffset[0], gy = viewer->drawing.globalOffset[1];
        double offX = 0, offY = 0;
        for (const HitListEntry& e : hits) {
            double sx = 0, sy = 0, px = 0, py = 0;
            centre(shown, e.h, e.v, &sx, &sy);
            centre(printed, e.h - gx, e.v - gy, &px, &py);
            offX += std::abs(px - sx);
            offY += std::abs(py - sy);
        }
        EXPECT_LT(offX / 1000, 0.05);
        EXPECT_LT(offY / 1000, 0.05);
        cairo_surface_destroy(shown);
        cairo_surface_destroy(printed);
    }
}

// Colouring 4 with every value on its column's position paints every dot in ramp entry 0;
// outlined ellipses still list every dot; no pick posts the chart's condition.
// The dots are drawn in value order, the rows' states read by row: a row that shows its
// name gets it beside its own dot, and a selected row the selection's disc on its own dot,
// whatever the rows' order; the other dots stay unnamed and unselected.
TEST_F(DotPlotChartTest, TheNamedRowKeepsItsNameByItsDot)
{
    ASSERT_NO_FATAL_FAILURE(Make({"9", "1", "7", "3", "5"}));
    Choose(1, 1);
    ObjectParameters* named = viewer->chart.dataView->GetObject(3);  // the 3
    ASSERT_NE(named, nullptr);
    SetNameToBeDrawnFlag(named);
    ObjectParameters* selected = viewer->chart.dataView->GetObject(4);  // the 5
    ASSERT_NE(selected, nullptr);
    SetSelectedFlag(selected);
    viewer->chart.fillColour = RGBColor{65535, 0, 0};
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("dot-plot-named.png").c_str());
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 5u);
    const int gx = viewer->drawing.globalOffset[0], gy = viewer->drawing.globalOffset[1];
    // The name stands above and right of its dot, short of the next dot.
    auto ink = [&](size_t k) {
        const int h = hits[k].h + gx + 16, v = hits[k].v + gy - 16;
        return Inked(longRect{v - 8, v + 8, h - 6, h + 6});
    };
    // Ascending: 1 (row 1), 3 (row 3), 5 (row 4), 7 (row 2), 9 (row 0).
    ASSERT_EQ(hits[1].objectIndex, 3);
    EXPECT_GT(ink(1), 2) << "the name by its dot";
    for (size_t k : {0, 2, 3, 4}) EXPECT_EQ(ink(k), 0) << k;
    ASSERT_EQ(hits[2].objectIndex, 4);
    const uint32_t disc = Rgb(ViewerChartServices(viewer).SeriesSelectionColour());
    ASSERT_NE(disc, 0xFF0000u);
    // The named dot's centre is left out: its name's text may reach it.
    for (size_t k : {0, 2, 3, 4})
        EXPECT_EQ(WindowPixel(hits[k].h + gx, hits[k].v + gy), k == 2 ? disc : 0xFF0000u) << k;
    ClearNameToBeDrawnFlag(named);
    ClearSelectedFlag(selected);
}

// Many values on few places stack many dots on one pixel: printed into an image, where the
// dots of one colour on one place are painted in one call, the picture is the one their
// paths give drawn one by one (to the rounding of a composite), in the fill colour and in
// ramp colours, with selection discs among them.
TEST_F(DotPlotChartTest, DenseStacksPrintAsTheirDotsDrawnOneByOne)
{
    struct StampingBack {
        ~StampingBack() { CGContextSetStampingOfNewContexts(true); }
    } stampingBack;
    std::mt19937 random(127u);
    std::normal_distribution<double> normal(50, 10);
    std::vector<std::string> values;
    for (int i = 0; i < 20000; i++) values.push_back(std::to_string(std::round(normal(random) * 20) / 20));
    ASSERT_NO_FATAL_FAILURE(Make(values));
    for (long row = 0; row < 20000; row += 97) SetSelectedFlag(viewer->chart.dataView->GetObject(row));
    for (int i = 0; i < 256; i++)
        viewer->chart.zMapColours[i] = RGBColor{static_cast<uint16_t>(i * 257), 20000, static_cast<uint16_t>(65535 - i * 257)};
    Rect b{};
    GetPortBounds(viewer->GetBaseWindowPort(), &b);
    for (int colouring : {1, 4}) {
        SCOPED_TRACE(testing::Message() << "colouring " << colouring);
        Choose(1, colouring);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        cairo_surface_t* printed[2] = {};
        for (int stamped = 0; stamped < 2; stamped++) {
            CGContextSetStampingOfNewContexts(stamped == 1);
            printed[stamped] = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, b.right, b.bottom);
            EXPECT_EQ(RunThePrintPass(viewer, printed[stamped], b.right, b.bottom), 1);
        }
        CGContextSetStampingOfNewContexts(true);
        (void)cairo_surface_write_to_png(printed[1], ReviewPicturePath(("dot-plot-dense-" + std::to_string(colouring) + ".png").c_str()).c_str());
        long inked = 0;
        cairo_surface_flush(printed[0]);
        for (int y = 0; y < b.bottom; y++)
            for (int x = 0; x < b.right; x++) {
                const uint32_t p = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(printed[0]) +
                                                                     y * cairo_image_surface_get_stride(printed[0]))[x];
                inked += (p & 0xffffff) != 0xffffff && (p >> 24) != 0;
            }
        EXPECT_GT(inked, 2000);
        EXPECT_EQ(CompareSurfaces(printed[0], printed[1], 1), 0);
        cairo_surface_destroy(printed[0]);
        cairo_surface_destroy(printed[1]);
    }
    for (long row = 0; row < 20000; row += 97) ClearSelectedFlag(viewer->chart.dataView->GetObject(row));
}

TEST_F(DotPlotChartTest, RampColouringOutlinesAndConditions)
{
    ASSERT_NO_FATAL_FAILURE(Make({"5", "5", "5"}));
    viewer->chart.zMapColours[0] = RGBColor{65535, 0, 0};
    viewer->chart.zMapColours[255] = RGBColor{0, 65535, 0};
    Choose(1, 4);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("dot-plot-ramp.png").c_str());
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 3u);
    for (const HitListEntry& e : hits) EXPECT_EQ(ProbePortPixel(viewer->GetBaseWindowPort(), e.h, e.v) & 0xFFFFFF, 0xFF0000u);

    Choose(2, 1, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("dot-plot-ellipses.png").c_str());
    EXPECT_EQ(ScreenHitList(viewer).size(), 3u);

    Choose(1, 1, 0, -1);
    viewer->paneMessages.pending.clear();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(Posted("No_Selections"));
}

}  // namespace dot_plot_chart_test
