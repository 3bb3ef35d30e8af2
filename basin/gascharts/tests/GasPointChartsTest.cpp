// The gas point charts, the scatter (25) and the combined template (30): points at their
// pixels in the hit list, print drawn as the screen shows it without touching the screen's
// hit list, the pending trend line or point turned into a plot object by the screen drawing
// only, the legend left out with local markers, nothing drawn without defined objects, and
// the entries without a viewer.
#include "basin/gascharts/tests/GasChartsTestSupport.h"

#include "app/application/ApplicationFilters.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "model/filter/GlobalPlotObject.h"
#include "model/view/DataView.h"
#include "numerics/fit/LinearTrend.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace gas_chart_test;

// These tests call the gas charts' drawing members on the viewer directly and judge them by what
// they leave behind: hit list entries, surface pixels, the legend flag and the list of plot
// objects. A test first picks the chart type and its variables with Choose, then draws with
// OnScreen, and reads the results before the next drawing replaces them. The pending trend line or
// point lives on the viewer in gasPending, which a test fills and a screen drawing empties. Listed
// copies the application's object list, so tests compare its size before and after a drawing and
// take the last entry as the newest.
class GasPointChartsTest : public GasChartViewerTest {
protected:
    std::vector<GlobalPlotObject*> Listed()
    {
        std::vector<GlobalPlotObject*> objects;
        SearchableBxNamedObjectList* list = TheApplicationFilters()->GetPointerToGlobalPlotObjectList();
        // The pointers are borrowed: the list keeps its objects, and nothing here deletes them.
        // Without a list the result is empty.
        for (int32_t i = 0; list && i < list->Howmany(); ++i)
            objects.push_back(static_cast<GlobalPlotObject*>(list->GetPointerToDataAbsolutePos(i)));
        return objects;
    }
};

TEST_F(GasPointChartsTest, PointsLandAtTheirPixelsOnScreenAndPrintAlike)
{
    // Both arrays are looked up by a hit's definedIndex, so entry 0 of each makes the point (80,
    // -45).
    const double c1[5] = {80, 90, 60, 85, 70}, c13[5] = {-45, -50, -38, -48, -42};
    struct Case {
        int32_t chartType;
        // Pointers to members let one loop run the same checks on both charts, screen drawing and
        // page print alike.
        void (ViewerChartFamilies::*screen)(int16_t, int16_t, GDHandle, int, long);
        void (ViewerChartFamilies::*page)(PMRect, unsigned long);
        const char* name;
    } cases[] = {
        {bxNOTUSEDScatterID, &ViewerChartFamilies::NewNOTUSEDScatter,
         &ViewerChartFamilies::PrintPageNOTUSEDScatter, "gas-scatter-25"},
        {bxNOTUSEDCombinedTemplateID, &ViewerChartFamilies::NewNOTUSEDCombinedTemplate,
         &ViewerChartFamilies::PrintPageNOTUSEDCombinedTemplate, "gas-template-30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(c.chartType, kC1, k13C1);
        OnScreen(c.screen);
        // The entries are copied before the print runs, as the comparison further down needs the
        // state from before it.
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        ASSERT_EQ(hits.size(), 5u);
        cairo_surface_t* shown = Shown((std::string(c.name) + ".png").c_str());
        ASSERT_NE(shown, nullptr);
        for (size_t k = 0; k < 5; k++) {
            int h = 0, v = 0;
            // Hits need not come in data order, so the expected pixel is worked out from the
            // values the hit itself refers to.
            PixelOf(c1[hits[k].definedIndex], c13[hits[k].definedIndex], &h, &v);
            EXPECT_EQ(hits[k].h, h) << k;
            EXPECT_EQ(hits[k].v, v) << k;
            // Hit list coordinates leave out the scroll offset while the surface includes it, so
            // it is added before the pixel is read. White has red 255; a value below 250 counts as
            // a marker.
            EXPECT_TRUE(PixelAt(shown, h + viewer->drawing.globalOffset[0], v + viewer->drawing.globalOffset[1]).r <
                        250)
                << "a marker at point " << k;
        }
        EXPECT_TRUE(viewer->drawing.chartLegendDrawn[0])
            << "the data-source legend " << viewer->chart.dataView->GetTheNumberOfActiveOriginDataSourceNames();
        // The print shows what the screen does and keeps the screen's hit list.
        cairo_surface_t* printed = Printed([&] { (viewer->*c.page)(PMRect{}, 1); }, c.name);
        ASSERT_NE(printed, nullptr);
        const InkAgreement ink = CompareTheInk(viewer, printed, shown);
        // The floor keeps a nearly blank picture from passing. It also gives the next limit room:
        // with 501 inked pixels, 501 / 20 is 25 in integer division, so at most 24 may be missing.
        EXPECT_GT(ink.inked, 500);
        EXPECT_LT(ink.missing, ink.inked / 20) << ink.missing << " of " << ink.inked;
        const std::vector<HitListEntry> after = ScreenHitList(viewer);
        // The sizes must match before the loop, which indexes both lists by the same k.
        ASSERT_EQ(after.size(), hits.size());
        for (size_t k = 0; k < hits.size(); k++) EXPECT_EQ(after[k].h, hits[k].h);
        cairo_surface_destroy(printed);
        cairo_surface_destroy(shown);
    }
    // Local markers: no legend and its flag cleared.
    SetLocalMarkersInUse(viewer, 1);
    // No new Choose is made: the variables picked in the loop's last round still hold, and the
    // scatter is called directly. Local markers remove the legend but not the points, hence the
    // five hits.
    OnScreen(&ViewerChartFamilies::NewNOTUSEDScatter);
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 0);
    EXPECT_EQ(ScreenHitList(viewer).size(), 5u);
}

TEST_F(GasPointChartsTest, WithoutDefinedObjectsNothingIsDrawnButTheAxesAreRebuilt)
{
    Choose(25, kC1, k13C1);
    // A full drawing comes first, so that the empty hit list later shows that old entries were
    // dropped.
    OnScreen(&ViewerChartFamilies::NewNOTUSEDScatter);
    ASSERT_EQ(ScreenHitList(viewer).size(), 5u);
    ASSERT_NE(viewer->drawing.currentAxis, nullptr);
    Choose(25, kC1, kEmpty);
    // Cleared by hand because the first drawing may have set it; a 1 afterwards can then only come
    // from the second drawing.
    viewer->drawing.chartLegendDrawn[0] = 0;
    // Created after the first drawing, so that drawing's strokes and text stay out of the count.
    DrawTraceCapture trace;
    OnScreen(&ViewerChartFamilies::NewNOTUSEDScatter);
    EXPECT_TRUE(ScreenHitList(viewer).empty());
    EXPECT_NE(viewer->drawing.currentAxis, nullptr);
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 0) << "no legend";
    int drawn = 0;
    for (const auto& e : trace.Entries())
        drawn += e.operation == "CGContextStrokePath" || e.operation == "stroke" || e.operation == "ATSUDrawText" ||
                 e.operation == "CGContextFillPath" || e.operation == "fill";
    EXPECT_EQ(drawn, 0) << "no axes, no markers, no legend";
}

TEST_F(GasPointChartsTest, APendingObjectBecomesAPlotObjectOnTheScreenOnly)
{
    // The three points lie exactly on y = -10 - x / 2, so the fitted line must end at (60, -40)
    // and (80, -50).
    const double x[3] = {60, 70, 80}, y[3] = {-40, -45, -50};
    struct Case {
        const char* what;
        bool point, failedFit;
        int type;
        double x1, y1, x2, y2;   // the object's ends; NaN: the axis box's corner
    } cases[] = {
        {"a fitted line", false, false, kGOBMixingLine, 60, -40, 80, -50},
        {"a failed fit: the diagonal", false, true, kGOBSeal, NAN, NAN, NAN, NAN},
        {"a point", true, false, kGOBBarrier, 75, -44, UNDEFINED_VALUE, UNDEFINED_VALUE},
    };
    SetSelectedRows(viewer, {1, 3});   // depths 1000 and 1100
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& pending = viewer->gasPending;
        if (c.point) {
            // The pair is stored y first: {-44, 75} becomes the object at x 75, y -44. The test
            // does not free it after handing it over.
            pending.point = new double[2]{-44, 75};
        } else {
            // A count of 1 passes only the first point, too little for a line, which brings about
            // the failed fit.
            pending.trendLine = new LinearTrendObject(x, y, c.failedFit ? 1 : 3, 0);
        }
        pending.objectType = c.type;
        // Objects from earlier rounds stay on the list, so each round counts from its own start.
        const size_t listed = Listed().size();
        // Without a label variable it stays pending, drawing after drawing.
        Choose(25, kC1, k13C1);
        // Drawn twice, so that a pending object dropped by the first drawing without a label
        // variable would be noticed.
        OnScreen(&ViewerChartFamilies::NewNOTUSEDScatter);
        OnScreen(&ViewerChartFamilies::NewNOTUSEDScatter);
        EXPECT_EQ(Listed().size(), listed);
        // A print leaves it pending.
        Choose(25, kC1, k13C1, -1, kDepth);
        cairo_surface_t* printed =
            Printed([&] { viewer->PrintPageNOTUSEDScatter(PMRect{}, 1); }, "gas-scatter-25-pending");
        cairo_surface_destroy(printed);
        EXPECT_EQ(Listed().size(), listed);
        EXPECT_TRUE(pending.point || pending.trendLine);
        // The screen makes it an object over the visible selected rows' depths.
        OnScreen(&ViewerChartFamilies::NewNOTUSEDScatter);
        EXPECT_EQ(pending.point, nullptr);
        EXPECT_EQ(pending.trendLine, nullptr);
        EXPECT_EQ(pending.objectType, kGOBNone);
        const std::vector<GlobalPlotObject*> objects = Listed();
        ASSERT_EQ(objects.size(), listed + 1);
        GlobalPlotObject* o = objects.back();
        EXPECT_EQ(o->GetOwner(), 1);
        EXPECT_EQ(o->GetTheObjectType(), c.type);
        EXPECT_STREQ(o->GetPointerToXName(), "C1");
        EXPECT_STREQ(o->GetPointerToYName(), "13C1");
        EXPECT_STREQ(o->GetPointerToZName(), "Depth");
        double low = 0, high = 0;
        // The range comes from the label variable over the selected rows 1 and 3, hence 1000 to
        // 1100.
        o->GetRange(&low, &high);
        EXPECT_EQ(low, 1000);
        EXPECT_EQ(high, 1100);
        // NaN never equals itself, so the marker for the axis corners needs isnan. The corners are
        // read from the axis the drawing has just left on the viewer.
        if (std::isnan(c.x1)) {
            double axMin, ayMin, axMax, ayMax;
            ASSERT_TRUE(viewer->drawing.currentAxis->GetAxisExtremalValues(&axMin, &ayMin, &axMax, &ayMax));
            EXPECT_EQ(o->Getxmin(), axMin);
            EXPECT_EQ(o->Getymin(), ayMin);
            EXPECT_EQ(o->Getxmax(), axMax);
            EXPECT_EQ(o->Getymax(), ayMax);
        } else {
            EXPECT_NEAR(o->Getxmin(), c.x1, 1e-9);
            EXPECT_NEAR(o->Getymin(), c.y1, 1e-9);
            EXPECT_NEAR(o->Getxmax(), c.x2, 1e-9);
            EXPECT_NEAR(o->Getymax(), c.y2, 1e-9);
        }
    }
    // A trend line and a point both pending: the line goes first, the point next time.
    viewer->gasPending.trendLine = new LinearTrendObject(x, y, 3, 0);
    // No object type is set for this pair, so the checks tell the two apart by the second end: the
    // line has one, the point's is undefined.
    viewer->gasPending.point = new double[2]{-44, 75};
    const size_t before = Listed().size();
    OnScreen(&ViewerChartFamilies::NewNOTUSEDScatter);
    ASSERT_EQ(Listed().size(), before + 1);
    EXPECT_NE(Listed().back()->Getxmax(), UNDEFINED_VALUE) << "the line";
    EXPECT_NE(viewer->gasPending.point, nullptr);
    OnScreen(&ViewerChartFamilies::NewNOTUSEDScatter);
    ASSERT_EQ(Listed().size(), before + 2);
    EXPECT_EQ(Listed().back()->Getxmax(), UNDEFINED_VALUE) << "the point";
    EXPECT_EQ(viewer->gasPending.point, nullptr);
    // The next drawing shows them with their header boxes.
    OnScreen(&ViewerChartFamilies::NewNOTUSEDScatter);
    // Only the saved picture is wanted, so the returned surface is released at once.
    cairo_surface_destroy(Shown("gas-scatter-25-plot-objects.png"));
    // The mixing line and the seal made in the first two rounds are what give these two boxes a
    // width.
    EXPECT_GT(viewer->gasMixingLineHeaderBox.right, viewer->gasMixingLineHeaderBox.left);
    EXPECT_GT(viewer->gasSealHeaderBox.right, viewer->gasSealHeaderBox.left);
    // Without a label variable the boxes collapse.
    Choose(25, kC1, k13C1);
    OnScreen(&ViewerChartFamilies::NewNOTUSEDScatter);
    EXPECT_EQ(viewer->gasMixingLineHeaderBox.right, viewer->gasMixingLineHeaderBox.left);
    EXPECT_EQ(viewer->gasSealHeaderBox.right, viewer->gasSealHeaderBox.left);
}

TEST_F(GasPointChartsTest, TheViewersOwnPassesDrawNoGasChart)
{
    // No chart table holds 25 to 30: the screen shows the empty pane and a print only the
    // page objects, however the chart is set up.
    for (int32_t type = 25; type <= 30; type++) {
        SCOPED_TRACE(type);
        SetChartTypeByID(viewer, type);
        Choose(type, kC1, k13C1, kDepth, kDepth);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_TRUE(ScreenHitList(viewer).empty());
    }
    const std::string pdf = ReviewPicturePath("gas-chart-type-print.pdf");
    // The loop ended on type 30, so that is the type printed. Rasterising at scale 1.0 keeps one
    // page unit to a pixel, which lets the chart frame's coordinates index the picture below.
    ASSERT_EQ(RunThePrintPassIntoPDF(viewer, pdf.c_str(), 900, 800), 1);
    cairo_surface_t* printed = RasterisePDFPage(pdf.c_str(), 0, 1.0);
    ASSERT_NE(printed, nullptr);
    long dark = 0;
    const longRect f = viewer->chart.frame;
    // The margin of 2 pixels keeps ink along the frame's edge out of the count.
    for (int v = f.top + 2; v < f.bottom - 2; v++)
        for (int h = f.left + 2; h < f.right - 2; h++) dark += PixelAt(printed, h, v).Dark();
    EXPECT_EQ(dark, 0);
    cairo_surface_destroy(printed);
}

TEST_F(GasPointChartsTest, AnEntryWithoutAViewerLogsItsTagAndDrawsNothing)
{
    using Entry = void (*)(int16_t, int16_t, GDHandle, SRefCon);
    const Entry entries[] = {&ViewerChartFamilies::NewNOTUSEDScatterEntry,
                             &ViewerChartFamilies::NewNOTUSEDC1plusC2vsDepthEntry,
                             &ViewerChartFamilies::NewNOTUSED13C1vsDepthEntry,
                             &ViewerChartFamilies::NewNOTUSEDC1ToC5And13C1vsDepthEntry,
                             &ViewerChartFamilies::NewNOTUSED13C1vs1OvercarbonNumberEntry,
                             &ViewerChartFamilies::NewNOTUSEDCombinedTemplateEntry};
    for (Entry entry : entries) {
        (void)TakeLog();
        // The arguments follow a QuickDraw device loop procedure: depth 32, no flags, no device,
        // and 0 in the last one, which would carry the viewer.
        entry(32, 0, nullptr, 0);
        // The log is emptied before each call, so a tag found here was written by this entry and
        // not by an earlier one.
        EXPECT_NE(TakeLog().find("@ gas"), std::string::npos);
    }
}

}   // namespace
