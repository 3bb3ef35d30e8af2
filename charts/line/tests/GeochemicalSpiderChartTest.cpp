// The geochemical spider chart (39): each row's normalised values at the elements' places
// in the hit list, lines joined or broken over missing elements with the lone-point mark,
// the element axis and the line at y = 1, double normalisation (a missing or zero
// reference plots nothing), the row colour table unchanged after a drawing, the pane
// conditions and the print drawing what the screen shows.

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/records/GeoChemicalSpiderDiaClass.h"
#include "charts/line/tests/PrintAgreement.h"
#include "charts/scatter/tests/TraceCounts.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Green is in none of the row colours, so strokes of the line at y = 1, drawn in the control
// colour, can be counted apart from the rows' lines.
const RGBColor kSpiderGreen{0, 65535, 0};
const RGBColor kSpiderRowColours[3] = {{65535, 0, 0}, {0, 0, 65535}, {65535, 0, 65535}};

// Columns La 0, Ce 1, Nd 2 over three rows (Ce missing in row 1, Nd in row 2), and a
// definition La (factor 2), Xx (matching nothing), Ce (factor 4), Nd (factor 0, read as 1).
class GeochemicalSpiderChartTest : public ChartViewerLayersTest {
protected:
    // A fatal failure inside a called function returns only from that function, so the base calls
    // are wrapped to stop SetUp too. If any step fails the test body is skipped, but TearDown
    // still runs.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Elements", {{"La", kBXSubNumbers, {"2", "1", "8"}},
                                                            {"Ce", kBXSubNumbers, {"4", "", "8"}},
                                                            {"Nd", kBXSubNumbers, {"3", "5", ""}}}));
        ASSERT_TRUE(app->CreateTheNamedPreferenceLists());
        char name[] = "Test spider";
        ASSERT_EQ(app->CreateNewGeoChemicalSpiderDiagram(name), 1);
        index = app->GetIndexOfGeochemicalSpiderPlotWithThisName(name);
        definition = app->GetPointerToChemicalSpiderDiagram(index);
        ASSERT_NE(definition, nullptr);
        ASSERT_EQ(definition->AddNewItem("La", "La", 2, 1, 0, UNDEFINED_VALUE), 1);
        // Xx has no column yet still takes the second place on the element axis. La is therefore
        // plotted at x = 1, Ce at 3 and Nd at 4.
        ASSERT_EQ(definition->AddNewItem("Xx", "Xx", 1, 1, 0, UNDEFINED_VALUE), 1);
        ASSERT_EQ(definition->AddNewItem("Ce", "Ce", 4, 1, 0, UNDEFINED_VALUE), 1);
        ASSERT_EQ(definition->AddNewItem("Nd", "Nd", 1, 1, 0, UNDEFINED_VALUE), 1);
        ASSERT_EQ(definition->ChangeFactorForVariable("Nd", 0), 1);
        definition->SetDrawHorizontalLineAtYEqualOne(1);
        SetChartTypeByID(viewer, bxGeochemicalSpider);
    }
    void TearDown() override
    {
        // The definition is held by app and deleted by index, not by pointer, so a test that
        // removes another definition must look the index up again first. A null pointer means
        // SetUp stopped before the definition was found, and there is nothing to delete.
        if (definition) app->DeleteThisGeoSpiderPlot(index);
        ChartViewerLayersTest::TearDown();
    }
    // Sets the whole chart state a drawing depends on, with a spider of -1 for no definition. Of
    // the boxes, the third breaks lines at missing elements and the fourth limits the labels to
    // elements with data. The legend is switched off here, so a test that wants one must set
    // legendOn after this call.
    void Choose(std::initializer_list<int> boxes, int32_t spider)
    {
        SetPaletteValues(viewer, {}, boxes, {});
        SetVariablePicks(viewer, -1, -1, spider);
        auto& set = viewer->chart.geochemicalSpider;
        for (int r = 0; r < 3; r++) {
            set.lineColour[r] = kSpiderRowColours[r];
            set.lineType[r] = 1;
            set.lineWidth[r] = 1;
            set.markersShown[r] = 0;
        }
        viewer->chart.controlColour = kSpiderGreen;
        viewer->chart.frameLineThickness = 1;
        viewer->chart.legendOn = 0;
    }
    long index = -1;
    GeoChemicalSpiderDiaClass* definition = nullptr;
};

// Adds up the strokes in the three row colours, leaving out the axes and the green line.
int SpiderRowSegments(const DrawTraceCapture& trace)
{
    int n = 0;
    for (const RGBColor& c : kSpiderRowColours) n += SegmentsIn(trace, c);
    return n;
}

int SpiderLoneMarks(const DrawTraceCapture& trace)
{
    // The lone-point mark is the only filled shape in a row colour while markers are off.
    int n = 0;
    // Each row colour has no green and full red or blue, which this test matches with a small
    // tolerance. White fails on its green part, black on having neither red nor blue. Fills are
    // counted under both operation names.
    for (const auto& e : trace.Entries())
        n += (e.operation == "fill" || e.operation == "CGContextFillPath") && e.fillColor[1] < 0.01 &&
             (e.fillColor[0] > 0.99 || e.fillColor[2] > 0.99);
    return n;
}

TEST_F(GeochemicalSpiderChartTest, RowsJoinOrBreakAcrossMissingElements)
{
    // The expected points run row by row and by rising element place within a row, with no entry
    // for a missing value. That is the order of the hit list, so the two are compared index by
    // index below.
    struct Point {
        int32_t row;
        double x, y;
    };
    // Row 0: 1, -, 1, 3; row 1: 0.5, -, -, 5; row 2: 4, -, 2, -.
    const std::vector<Point> placed = {{0, 1, 1}, {0, 3, 1}, {0, 4, 3}, {1, 1, 0.5}, {1, 4, 5}, {2, 1, 4}, {2, 3, 2}};
    // Joined, row 0 gives La-Ce and Ce-Nd, row 1 La-Nd and row 2 La-Ce: 4 pieces. Xx is missing in
    // every row, so breaking cuts La from Ce everywhere and leaves only Ce-Nd of row 0.
    struct Case {
        int breaks;
        int segments, lone;
    } cases[] = {
        {0, 4, 0},   // every row joins its neighbours over the gaps
        {1, 1, 4},   // broken: only row 0's Ce-Nd piece; a point between gaps is marked
                     // (rows 0 and 1 at La, row 2 at La and Ce), one at a row's end is not
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.breaks);
        Choose({0, 0, c.breaks, 0}, index);
        // An impossible count, so the 3 expected below must have been written by this drawing.
        viewer->lineLegendEntryCount = -1;
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        EXPECT_EQ(viewer->lineLegendEntryCount, 3) << "one line-legend entry a row";
        EXPECT_EQ(SpiderRowSegments(trace), c.segments);
        EXPECT_EQ(SpiderLoneMarks(trace), c.lone);
        EXPECT_EQ(SegmentsIn(trace, kSpiderGreen), 1) << "the line at y = 1";
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        ASSERT_EQ(hits.size(), placed.size());
        // The expected pixels come from the port the chart was drawn through, so they follow its
        // axis range and logarithmic scale without fixed pixel numbers.
        GraphicsPort* port = viewer->GetGraphicsPort();
        for (size_t k = 0; k < placed.size(); k++) {
            int h = 0, v = 0;
            port->GetIntegerCoordinates(placed[k].x, placed[k].y, &h, &v);
            EXPECT_EQ(hits[k].h, h) << k;
            EXPECT_EQ(hits[k].v, v) << k;
            EXPECT_EQ(hits[k].definedIndex, placed[k].row) << k;
        }
        AxisProperty* axes = viewer->drawing.currentAxis;
        ASSERT_NE(axes, nullptr);
        // The axis runs one unit past the places at both ends: four elements at 1 to 4 give 0 to
        // 5, with Xx counted.
        EXPECT_EQ(axes->GetLowerXAxis()->GetMin(), 0);
        EXPECT_EQ(axes->GetLowerXAxis()->GetMax(), 5);
        EXPECT_EQ(axes->GetLeftYAxis()->GetTheScaleType(), kLogAxisScale);
        cairo_surface_t* shown = ScreenPassImage(viewer);
        const std::string name = std::string("geochemical-spider") + (c.breaks ? "-broken" : "") + ".png";
        (void)cairo_surface_write_to_png(shown, ReviewPicturePath(name.c_str()).c_str());
        cairo_surface_destroy(shown);
    }
    // Labels: every proxy, or only those of elements with data.
    for (int skip : {0, 1}) {
        Choose({0, 0, 0, skip}, index);
        viewer->chart.axes2DDrawn = 1;
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        // Static, so that the count from the first turn of the loop survives into the second. The
        // turn with skip 0 must therefore come first.
        static int withAll = 0;
        int texts = 0;
        for (const auto& e : trace.Entries()) texts += e.operation == "ATSUDrawText";
        if (skip == 0)
            withAll = texts;
        else
            EXPECT_EQ(withAll - texts, 1) << "Xx is not labelled";
    }
}

TEST_F(GeochemicalSpiderChartTest, DoubleNormalisationPlacesTheReferenceValueAndSkipsRowsWithoutOne)
{
    // Positions count from 0 in the order the items were added, so 2 is Ce: La is 0 and Xx is 1.
    ASSERT_EQ(definition->SetDoubleNormalizationStateAbsolutePos(2, 1), 1);
    ASSERT_EQ(definition->SetDoubleNormValue(2, 10), 1);
    Choose({0, 0, 0, 0}, index);
    DrawTraceCapture trace;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    // D = 4 x 10; row 0: La 1 x 40 / 4, Ce 10, Nd 30; row 1 has no Ce: nothing; row 2: 20, 10.
    std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 5u);
    GraphicsPort* port = viewer->GetGraphicsPort();
    // Each line is row, element place and value. For row 2 the multiplier is 4 x 10 / 8 = 5, which
    // takes La from 4 to 20 and Ce from 2 to 10.
    const double expected[5][3] = {{0, 1, 10}, {0, 3, 10}, {0, 4, 30}, {2, 1, 20}, {2, 3, 10}};
    for (size_t k = 0; k < 5; k++) {
        int h = 0, v = 0;
        port->GetIntegerCoordinates(expected[k][1], expected[k][2], &h, &v);
        EXPECT_EQ(hits[k].definedIndex, static_cast<int32_t>(expected[k][0]));
        EXPECT_EQ(hits[k].h, h) << k;
        EXPECT_EQ(hits[k].v, v) << k;
    }
    // The definition's flag off: no line at y = 1.
    definition->SetDrawHorizontalLineAtYEqualOne(0);
    DrawTraceCapture without;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(SegmentsIn(without, kSpiderGreen), 0);
    // A zero reference on a linear axis plots nothing either.
    definition->SetAxisDefaultIsLogarithmic(0);
    // This is Ce of row 2. With row 1 already without a reference, only the three points of row 0
    // remain. On the linear axis a zero could be placed, so the loss of La in row 2 comes from the
    // reference and not from the scale.
    ASSERT_EQ(viewer->chart.dataView->SetValue(2, 1, 0), 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(ScreenHitList(viewer).size(), 3u);
}

TEST_F(GeochemicalSpiderChartTest, ObjectColoursLeaveTheRowColourTableAsItWas)
{
    Choose({1, 1, 0, 0}, index);
    viewer->chart.legendOn = 1;
    RGBColor before[256];
    // The copy is taken after Choose, which writes the first three entries itself. The later
    // Choose writes the same colours again, so this one copy serves both comparisons. The table
    // must hold at least 256 entries.
    std::memcpy(before, viewer->chart.geochemicalSpider.lineColour, sizeof before);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(LegendDrawn(viewer, 0)) << "the group legend of the object markers";
    EXPECT_EQ(std::memcmp(before, viewer->chart.geochemicalSpider.lineColour, sizeof before), 0);
    Choose({0, 1, 0, 0}, index);
    viewer->chart.legendOn = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(LegendDrawn(viewer, 0)) << "the row legend";
    cairo_surface_t* legend = ScreenPassImage(viewer);
    (void)cairo_surface_write_to_png(legend, ReviewPicturePath("geochemical-spider-row-legend.png").c_str());
    cairo_surface_destroy(legend);
    EXPECT_EQ(std::memcmp(before, viewer->chart.geochemicalSpider.lineColour, sizeof before), 0);
    viewer->chart.legendOn = 0;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_FALSE(LegendDrawn(viewer, 0));
    cairo_surface_t* shown = ScreenPassImage(viewer);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("geochemical-spider-object-colours.png").c_str());
    cairo_surface_destroy(shown);
}

TEST_F(GeochemicalSpiderChartTest, PaneConditionsAndThePrint)
{
    // No definition chosen; an element list matching nothing; elements without any value.
    Choose({0, 0, 0, 0}, -1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::InsufficientSelections);
    char other[] = "Nothing here";
    ASSERT_EQ(app->CreateNewGeoChemicalSpiderDiagram(other), 1);
    const long none = app->GetIndexOfGeochemicalSpiderPlotWithThisName(other);
    GeoChemicalSpiderDiaClass* empty = app->GetPointerToChemicalSpiderDiagram(none);
    ASSERT_NE(empty, nullptr);
    ASSERT_EQ(empty->AddNewItem("Yy", "Yy", 1, 1, 0, UNDEFINED_VALUE), 1);
    Choose({0, 0, 0, 0}, static_cast<int32_t>(none));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::NoValidData);
    app->DeleteThisGeoSpiderPlot(none);
    // Deleting a definition can move the others in the list, so the index is read again by name.
    // TearDown relies on it as well.
    index = app->GetIndexOfGeochemicalSpiderPlotWithThisName(const_cast<char*>("Test spider"));
    for (long r = 0; r < 3; r++)
        for (long c = 0; c < 3; c++) ASSERT_EQ(viewer->chart.dataView->SetValue(r, c, 0), 1);
    Choose({0, 0, 0, 0}, static_cast<int32_t>(index));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::NoValidData) << "every value 0 turns missing";
    // The print draws what the screen shows.
    for (long r = 0; r < 3; r++)
        for (long c = 0; c < 3; c++) ASSERT_EQ(viewer->chart.dataView->SetValue(r, c, static_cast<double>(1 + r + c)), 1);
    // The values are now 1 to 5 with no gaps, so all nine points can be placed on the logarithmic
    // axis.
    Choose({0, 0, 0, 0}, static_cast<int32_t>(index));
    viewer->chart.legendOn = 1;
    ExpectTheScreenAndPrintToAgree(viewer, "geochemical-spider");
    // Drawn far beyond its pane (negative margins), the print keeps to the pane.
    viewer->chart.legendOn = 0;
    viewer->chart.borderX = viewer->chart.borderY = -0.45;
    Rect b{};
    GetPortBounds(viewer->GetBaseWindowPort(), &b);
    const std::string pdf = ReviewPicturePath("geochemical-spider-spill.pdf");
    // The page takes the window's size and is rasterised at scale 1, so the chart's frame can be
    // compared directly with pixel positions.
    ASSERT_EQ(RunThePrintPassIntoPDF(viewer, pdf.c_str(), b.right, b.bottom), 1);
    cairo_surface_t* printed = RasterisePDFPage(pdf.c_str(), 0, 1.0);
    ASSERT_NE(printed, nullptr);
    const longRect f = viewer->chart.frame;
    long outside = 0, inside = 0;
    for (int y = 0; y < cairo_image_surface_get_height(printed); y++)
        for (int x = 0; x < cairo_image_surface_get_width(printed); x++) {
            // The row is found in bytes through the stride, which may be larger than the width
            // times 4, and only then indexed as 32-bit pixels.
            const uint32_t p = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(printed) +
                                                                 y * cairo_image_surface_get_stride(printed))[x];
            // Ink is a pixel whose channels average below 200. White sums to 765 and is not
            // counted, while pure red sums to 255 and is.
            const bool inked = ((p >> 16 & 255) + (p >> 8 & 255) + (p & 255)) < 3 * 200;
            // The frame is widened by a pixel so that strokes lying on its edge count as inside.
            const bool in = x >= f.left - 1 && x <= f.right && y >= f.top - 1 && y <= f.bottom;
            (in ? inside : outside) += inked;
        }
    cairo_surface_destroy(printed);
    // Without this check a blank page would pass, since it has no ink outside the pane either.
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}

}  // namespace
