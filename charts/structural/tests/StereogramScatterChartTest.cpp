// The stereogram scatter chart (22) in the viewer: lines and poles at their projected
// pixels in the hit list, planes as great circles only for plane data, the net styles, the
// summary table answered once by the active chart's screen drawing, the pane conditions,
// and the print drawing what the screen shows.

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "charts/structural/Stereographics.h"
#include "foundation/records/ObjectParameters.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "charts/structural/tests/StereoPictureCanvas.h"
#include "foundation/collections/PointerList.h"
#include "charts/scatter/tests/TraceCounts.h"
#include "graphics/axes/records/ChartAttributes.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "viewer/records/ChartSettingCodes.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Trend 0, plunge 1; dip direction 2, dip 3 (the direction flagged as the azimuth of dip).
class StereogramScatterChartTest : public ChartViewerLayersTest {
protected:
    // Four rows, so a pass that places every row leaves four hits. Columns 0 and 1 hold the lines
    // and columns 2 and 3 the planes. Every test starts with the scatter chart, the equal-area
    // projection, net kind 1 and no legend, and changes from there.
    void SetUp() override
    {
        // A fatal failure inside a called function only leaves that function. The wrapper ends
        // SetUp as well, before the viewer is dereferenced below.
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer(
            "Orientations", {{"Trend", kBXSubNumbers, {"30", "120", "200", "310"}},
                             {"Plunge", kBXSubNumbers, {"40", "10", "70", "0"}},
                             {"DipDir", kBXSubNumbers, {"60", "240", "70", "250"}},
                             {"Dip", kBXSubNumbers, {"30", "45", "60", "20"}}}));
        BXVirtualDataBase* view = viewer->chart.dataView;
        ASSERT_NE(view, nullptr);
        view->GetVariableDescriptionForTableWindow(static_cast<long>(0))->SetVariableMainType(kBXTrend, 0, 0, nullptr);
        view->GetVariableDescriptionForTableWindow(static_cast<long>(1))->SetVariableMainType(kBXDipPlunge, 0, 0, nullptr);
        view->GetVariableDescriptionForTableWindow(static_cast<long>(2))->SetVariableMainType(kBXAzimuth, 0, 0, nullptr);
        // The flag makes column 2 a dip direction rather than a strike, so a pole plots half a
        // turn from it: 60 gives 240.
        view->GetVariableDescriptionForTableWindow(static_cast<long>(2))->SetAzimuthIsAzimuthOfDip(1);
        view->GetVariableDescriptionForTableWindow(static_cast<long>(3))->SetVariableMainType(kBXDipPlunge, 0, 0, nullptr);
        SetChartTypeByID(viewer, bxStructuralScatterID);
        StructAxisProperty& record = viewer->chart.structuralAxis;
        record.equalAreaProjection = 1;
        record.netKind = 1;
        viewer->chart.legendOn = 0;
    }
    // Puts the palette's boxes and the two variable picks in place for the next pass. A pick of -1
    // leaves that variable unchosen. Boxes not passed are off, so each call also undoes the boxes
    // of the call before; the second box asks for planes as great circles.
    void Choose(int32_t x, int32_t y, std::initializer_list<int> boxes = {0, 0})
    {
        SetPaletteValues(viewer, {}, boxes, {1, 1});
        SetVariablePicks(viewer, x, y);
    }
    // Strokes of more than 100 points: the great circles of planes (the net's curves are
    // off in these cases).
    // Strokes in pure red (channel 0) or pure blue (channel 2).
    static int StrokesIn(const DrawTraceCapture& trace, int channel)
    {
        // The index 2 - channel is the other end of the colour, blue for red and red for blue. It
        // works for channels 0 and 2 only: channel 1 would have to be above 0.99 and below 0.01 at
        // once and would count nothing.
        int n = 0;
        for (const auto& e : trace.Entries())
            if (e.operation == "stroke" || e.operation == "CGContextStrokePath")
                n += e.strokeColor[channel] > 0.99 && e.strokeColor[1] < 0.01 && e.strokeColor[2 - channel] < 0.01;
        return n;
    }
    // Tells a great circle from other strokes by the length of its path. A move starts the count
    // again at 1, so only the last subpath before a stroke is measured, and a path needs at least
    // 100 added lines to count.
    static int GreatCircles(const DrawTraceCapture& trace)
    {
        int circles = 0, points = 0;
        for (const auto& e : trace.Entries()) {
            if (e.operation == "CGContextMoveToPoint") points = 1;
            if (e.operation == "CGContextAddLineToPoint") points++;
            if (e.operation == "stroke") {
                circles += points > 100;
                // Without this, a later stroke with no new path would count the same curve again.
                points = 0;
            }
        }
        return circles;
    }
};

}  // namespace

TEST_F(StereogramScatterChartTest, LinesAndPolesAtTheirProjectedPixels)
{
    // A line plots at its trend, with colatitude 90 minus the plunge: trend 30 and plunge 40 give
    // 30 and 50, and the plunge of 0 in the last row gives 90, on the primitive. The first two
    // cases differ only in projection, so they expect the same angles at different radii.
    struct Case {
        int32_t x, y;
        int equalArea;
        std::vector<std::pair<double, double>> plotted;   // azimuth, colatitude of each row
    } cases[] = {
        {0, 1, 1, {{30, 50}, {120, 80}, {200, 20}, {310, 90}}},
        {0, 1, 0, {{30, 50}, {120, 80}, {200, 20}, {310, 90}}},
        // Planes by dip direction and dip: the pole opposite the dip direction, colatitude
        // the dip.
        {2, 3, 1, {{240, 30}, {60, 45}, {250, 60}, {70, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y << " equal-area " << c.equalArea);
        viewer->chart.structuralAxis.equalAreaProjection = static_cast<uint8_t>(c.equalArea);
        Choose(c.x, c.y);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        // Fatal, because the loop below uses the hit's index to read the expected angles.
        ASSERT_EQ(hits.size(), c.plotted.size());
        GraphicsPort* port = viewer->GetGraphicsPort();
        for (size_t k = 0; k < hits.size(); ++k) {
            const double a = c.plotted[k].first * kDeg, col = c.plotted[k].second * kDeg;
            // Both projections give radius 1 at colatitude 90, and differ inside: colatitude 50
            // gives 0.598 in equal-area form and 0.466 in equal-angle form.
            const double r = c.equalArea ? std::sqrt(2.0) * std::sin(col / 2) : std::tan(col / 2);
            int h, v;
            // Azimuths run clockwise from north, which is up, hence sine across and cosine up. The
            // port's mapping is read after the pass, so the expected pixels use the scale that the
            // chart was drawn with.
            port->GetIntegerCoordinates(r * std::sin(a), r * std::cos(a), &h, &v);
            EXPECT_NEAR(hits[k].h, h, 1) << k;
            EXPECT_NEAR(hits[k].v, v, 1) << k;
            // The hits stand in row order, each carrying the index of its own row.
            EXPECT_EQ(hits[k].definedIndex, static_cast<int32_t>(k));
        }
        // One world unit is as long across as up.
        int h0, v0, h1, v1;
        port->GetIntegerCoordinates(0, 0, &h0, &v0);
        port->GetIntegerCoordinates(1, 1, &h1, &v1);
        // Pixels count downwards while world y goes up, so the vertical difference is taken the
        // other way round. One pixel is allowed for rounding.
        EXPECT_NEAR(h1 - h0, v0 - v1, 1);
    }
    // The picture is of the last case, the poles of the planes. The surface belongs to the test,
    // which destroys it below.
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("structural-stereogram-scatter-22.png").c_str());
    cairo_surface_destroy(shown);
}

TEST_F(StereogramScatterChartTest, PlanesAsGreatCirclesOnlyForPlaneData)
{
    viewer->chart.structuralAxis.netKind = 3;   // no net: only the primitive and annotation
    // Only plane data with the box on gives circles, one for each of the four rows. With the box
    // off the planes stay poles, and for lines the box changes nothing.
    struct Case {
        int32_t x, y;
        int planesAsPlanes;
        int circles;
    } cases[] = {{2, 3, 1, 4}, {2, 3, 0, 0}, {0, 1, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << " planes " << c.planesAsPlanes);
        Choose(c.x, c.y, {0, c.planesAsPlanes});
        // The trace has to exist before the pass to record it, and a new one for each case keeps
        // the counts apart.
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(GreatCircles(trace), c.circles);
        // The hit list is the same whichever way the data is drawn: a plane shown as a great
        // circle can still be hit.
        EXPECT_EQ(ScreenHitList(viewer).size(), 4u);
    }
    // The nets in their record's colours: 17 meridians and 17 parallels, or 36 rays and 8
    // circles.
    StructAxisProperty& record = viewer->chart.structuralAxis;
    // Both switches are needed, or one family of curves would be missing. Pure red and pure blue
    // let StrokesIn count the families separately.
    record.drawGreatCircles = record.drawSmallCircles = 1;
    record.greatCircleColour = RGBColor{65535, 0, 0};
    record.smallCircleColour = RGBColor{0, 0, 65535};
    // Each tuple holds the net kind, the red strokes and the blue strokes. The 17 meridians stand
    // every 10 degrees from -80 to 80, and the 36 rays divide the full turn by 10.
    for (auto [kind, great, small] : {std::tuple{1, 17, 17}, std::tuple{2, 36, 8}}) {
        record.netKind = static_cast<uint8_t>(kind);
        Choose(0, 1);
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(StrokesIn(trace, 0), great) << kind;
        EXPECT_EQ(StrokesIn(trace, 2), small) << kind;
    }
}

TEST_F(StereogramScatterChartTest, SummaryTableAndPaneConditions)
{
    Choose(0, 1);
    SetTableRequest(viewer, TableRequest::StructuralTable, 1);
    // The test counts tables relative to this number, so it doesn't matter how many the list
    // already holds.
    const int32_t before = viewer->requests.newTables->Howmany();
    // A print leaves the request for the screen.
    Rect b{};
    GetPortBounds(viewer->GetBaseWindowPort(), &b);
    const std::string pdf = ReviewPicturePath("structural-stereogram-table.pdf");
    // The print has to come before the screen pass, since the screen pass clears the request and
    // there would be nothing left to show that the print had spared it.
    ASSERT_EQ(RunThePrintPassIntoPDF(viewer, pdf.c_str(), b.right, b.bottom), 1);
    EXPECT_EQ(GetTableRequest(viewer, TableRequest::StructuralTable), 1);
    EXPECT_EQ(viewer->requests.newTables->Howmany(), before);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(GetTableRequest(viewer, TableRequest::StructuralTable), 0);
    EXPECT_EQ(viewer->requests.newTables->Howmany(), before + 1);
    // A second pass finds the request already cleared and adds no further table, so redrawing
    // doesn't pile up copies.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->requests.newTables->Howmany(), before + 1);

    // One variable missing, the other missing, and the same variable picked twice: the last has
    // both picks filled but still counts as insufficient.
    struct Case {
        int32_t x, y;
        PostedPane expected;
    } cases[] = {{0, -1, PostedPane::InsufficientSelections},
                 {-1, 1, PostedPane::InsufficientSelections},
                 {1, 1, PostedPane::InsufficientSelections}};
    for (const Case& c : cases) {
        Choose(c.x, c.y);
        std::vector<std::string> keys;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(PostedPaneCondition(viewer, &keys), c.expected) << c.x << ", " << c.y;
        if (c.expected == PostedPane::InsufficientSelections) {
            bool keyed = false;
            // The key may stand anywhere among those posted, so one match is enough.
            for (const std::string& k : keys) keyed = keyed || k == "Bx_InsufficientSelections_Stereographic Diagrams";
            EXPECT_TRUE(keyed);
        }
    }
}

TEST_F(StereogramScatterChartTest, PrintDrawsWhatTheScreenShows)
{
    // The second box is off, so the planes are compared as poles and not as great circles.
    Choose(2, 3, {1, 0});
    ExpectTheScreenAndPrintToAgree(viewer, "structural-stereogram-22");
}

TEST_F(StereogramScatterChartTest, ContouredStereogramDrawsLevelsAndItsLegend)
{
    SetChartTypeByID(viewer, bxStructuralContourID);
    StructAxisProperty& record = viewer->chart.structuralAxis;
    record.equalAreaProjection = 1;
    record.netKind = 3;
    ContourAttributes& contour = viewer->chart.contour;
    contour.styles[3].penWidth = 1;
    contour.styles[3].lineType = 1;
    contour.styles[3].pointSize = 9;
    // Slot 6 is the colour of the contour lines when the single colour is switched on. The
    // segments counted below are looked for in exactly this colour.
    contour.colours[6] = RGBColor{0, 40000, 0};
    // Steps of 10 from the first level of 0.501 give 0.501, 10.501, 20.501, 30.501 and 40.501. The
    // next, 50.501, is above the 50 % peak, which leaves five levels.
    viewer->chart.sliderSettings[kStereoContourIntervalSlider] = 10;
    viewer->chart.legendOn = 1;
    SetSelectedRows(viewer, {1});
    struct Case {
        int single;
        bool legend;
    } cases[] = {{0, true}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.single);
        // The single colour also takes the legend away, although legendOn stays 1 in both cases.
        viewer->chart.familySwitches[kStereoSingleColourSwitch] = c.single;
        viewer->chart.familySwitches[kStereoContourLabelsSwitch] = 1;
        Choose(0, 1);
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        // Every object can be hit though none is drawn as a marker.
        EXPECT_EQ(ScreenHitList(viewer).size(), 4u);
        // Each datum is 25 %; the horizontal line at 310 also counts, reflected, at 130 on
        // the primitive, 14° from the line (120, 10): between them nodes hold 50 %, so the
        // levels are 0.501 to 40.501.
        if (c.legend) EXPECT_EQ(viewer->chart.sliderSettings[kStereoContourLevelsSlider], 5);
        EXPECT_EQ(LegendDrawn(viewer, 0), c.legend);
        // Only a lower bound: it shows that contours are drawn in the single colour without fixing
        // how many segments they are traced with.
        if (c.single) EXPECT_GT(SegmentsIn(trace, RGBColor{0, 40000, 0}), 20);
    }
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("structural-contoured-stereogram-21.png").c_str());
    cairo_surface_destroy(shown);
    // Back to a colour for each level, so that the legend is part of the comparison of screen and
    // print.
    viewer->chart.familySwitches[kStereoSingleColourSwitch] = 0;
    ExpectTheScreenAndPrintToAgree(viewer, "structural-stereogram-21");
}

TEST_F(StereogramScatterChartTest, FarOutValuesAndStoredSettingsDrawWithoutFault)
{
    // Values far outside any angle, and the record and slots a viewer file may hold.
    for (long r = 0; r < 4; ++r) {
        const double far[4] = {1e300, -7e10, 361.5, -0.0};
        // The index (r + c) % 4 shifts the values by one place in each row, so every column holds
        // all four and each row pairs different ones.
        for (long c = 0; c < 4; ++c) ASSERT_EQ(viewer->chart.dataView->SetValue(r, c, far[(r + c) % 4]), 1);
    }
    // Net kinds 0 and 9 lie outside the 1 to 3 used in the other tests. Intervals of 0, -1 and NaN
    // give no rising series of levels, and 1e300 steps past every percentage at once. The pass
    // must still return 1 and list every row.
    struct Case {
        int chart;
        uint8_t net;
        double interval;
        int32_t x;
    } cases[] = {{22, 0, 0, 0}, {22, 9, 0, 2}, {21, 1, 0, 0}, {21, 2, -1, 2}, {21, 1, std::nan(""), 0}, {21, 1, 1e300, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.chart << " net " << int(c.net) << " interval " << c.interval);
        SetChartTypeByID(viewer, c.chart);
        viewer->chart.structuralAxis.netKind = c.net;
        viewer->chart.sliderSettings[kStereoContourIntervalSlider] = c.interval;
        // The second variable is the one after the first, so x of 0 picks the lines and x of 2 the
        // planes.
        Choose(c.x, c.x + 1, {1, 1, 1});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(ScreenHitList(viewer).size(), 4u);
    }
}

// Poles that fall on one pixel: an image paints their marker once, a PDF page keeps every
// marker; the same four poles apart paint four either way.
TEST_F(StereogramScatterChartTest, PolesOnOnePixelPaintOnceOnAnImageAndEachOnAPage)
{
    // Counts every fill and stroke of whatever colour, the net and annotation included. The totals
    // mean something only when compared with each other.
    const auto shapes = [](const DrawTraceCapture& trace) {
        int n = 0;
        for (const auto& e : trace.Entries())
            n += e.operation == "fill" || e.operation == "stroke" || e.operation == "CGContextFillPath" ||
                 e.operation == "CGContextStrokePath" || e.operation == "CGContextFillRect" ||
                 e.operation == "CGContextFillEllipseInRect" || e.operation == "CGContextStrokeEllipseInRect";
        return n;
    };
    const std::string pdf = ReviewPicturePath("structural-stereogram-22-one-pixel.pdf");
    // Element 0 is the count on the image and element 1 the count on the PDF page.
    int apart[2] = {0, 0}, together[2] = {0, 0};
    for (bool same : {false, true}) {
        for (long r = 0; r < 4; ++r) {
            // Apart, the trends are 30, 120, 210 and 300; together, all are 30. The plunge is 40
            // throughout, so only the trend separates the poles.
            ASSERT_EQ(viewer->chart.dataView->SetValue(r, 0, same ? 30 : 30 + 90 * r), 1);
            ASSERT_EQ(viewer->chart.dataView->SetValue(r, 1, 40), 1);
        }
        Choose(0, 1);
        int* shown = same ? together : apart;
        {
            DrawTraceCapture trace;
            cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 600, 500);
            // The same print pass at the same size draws both targets, so the kind of surface is
            // the only difference between the two counts.
            ASSERT_EQ(RunThePrintPass(viewer, image, 600, 500), 1);
            cairo_surface_destroy(image);
            shown[0] = shapes(trace);
        }
        {
            DrawTraceCapture trace;
            ASSERT_EQ(RunThePrintPassIntoPDF(viewer, pdf.c_str(), 600, 500), 1);
            shown[1] = shapes(trace);
        }
    }
    // Makes sure that shapes were recorded at all, before the two counts are compared.
    ASSERT_GT(apart[0], 4);
    EXPECT_EQ(apart[1], together[1]) << "every marker on the page";
    // The net is the same in both pictures, so any drop comes from the markers. No exact drop is
    // asked, as the number of shapes in a marker isn't fixed here.
    EXPECT_LT(together[0], apart[0]) << "one marker a pixel on the image";
}

// Plotting the poles takes the out-of-range mark off every row it places on the net, and tells
// the later passes whether any row is selected or named: a selected row gets its halo, a
// named row its name, and with neither the picture is the plain one.
TEST_F(StereogramScatterChartTest, PlottedRowsLoseTheOutOfRangeMarkAndShowTheirSelectionAndName)
{
    Choose(0, 1);
    BXVirtualDataBase* view = viewer->chart.dataView;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    cairo_surface_t* plain = ScreenPassImage(viewer);
    ASSERT_NE(plain, nullptr);
    // Taken from the plain pass; row 2's entry later gives the place where its halo or name is
    // looked for.
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 4u);
    // Hit positions are relative to the drawing, and this offset turns them into pixels of the
    // whole image.
    const int gx = viewer->drawing.globalOffset[0], gy = viewer->drawing.globalOffset[1];
    // Counts the pixels that differ in a square around a point, cut off at the edges of the first
    // surface. The second must be at least as large, since its size isn't checked.
    auto differing = [](cairo_surface_t* a, cairo_surface_t* b, int h, int v, int radius) {
        // Cairo may still hold drawing back; its pixel data may be read directly only after a
        // flush.
        cairo_surface_flush(a);
        cairo_surface_flush(b);
        long n = 0;
        for (int y = std::max(0, v - radius); y <= std::min(cairo_image_surface_get_height(a) - 1, v + radius); y++)
            for (int x = std::max(0, h - radius); x <= std::min(cairo_image_surface_get_width(a) - 1, h + radius); x++) {
                const auto pixel = [x, y](cairo_surface_t* s) {
                    // The stride is in bytes and may exceed four times the width, so the row is
                    // found on the byte pointer before the cast to 32-bit pixels.
                    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                             y * cairo_image_surface_get_stride(s))[x];
                };
                n += pixel(a) != pixel(b);
            }
        return n;
    };
    // The name gets a far wider radius than the halo because its text extends away from the pole.
    const struct {
        const char* what;
        void (*mark)(ObjectParameters*);
        void (*unmark)(ObjectParameters*);
        int radius;  // the changed pixels lie within it of the row's pole
    } cases[] = {
        {"selected", SetSelectedFlag, ClearSelectedFlag, 8},
        {"named", SetNameToBeDrawnFlag, ClearNameToBeDrawnFlag, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set on all four rows before the pass, so that finding it gone afterwards proves that the
        // pass itself cleared it.
        for (long row = 0; row < 4; row++) SetBelongsToOutOfValueRangeBitOn(view->GetObject(row));
        c.mark(view->GetObject(2));
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        cairo_surface_t* marked = ScreenPassImage(viewer);
        ASSERT_NE(marked, nullptr);
        for (long row = 0; row < 4; row++) EXPECT_FALSE(IsBelongsToOutOfValueRangeBitOn(view->GetObject(row))) << row;
        EXPECT_GT(differing(plain, marked, hits[2].h + gx, hits[2].v + gy, c.radius), 0);
        // Has to be undone before the next case, or the halo would still be there when the name is
        // tested and the plain picture would not come back.
        c.unmark(view->GetObject(2));
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        cairo_surface_t* again = ScreenPassImage(viewer);
        EXPECT_EQ(CompareSurfaces(plain, again, 0), 0) << "neither: the plain picture";
        cairo_surface_destroy(marked);
        cairo_surface_destroy(again);
    }
    cairo_surface_destroy(plain);
}
