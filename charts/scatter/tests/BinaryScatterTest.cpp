// The X-Y scatter drawn through the viewer's screen pass and its print drawer: markers at
// their pixels with one hit-list entry each, pane conditions for missing picks and data,
// lines and hulls that stay clipped, and printing that leaves the screen's hit list alone.

#include "charts/common/tests/ChartViewerTest.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/tests/LocalMarkerRows.h"
#include "foundation/collections/HitLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/Compaction.h"
#include "model/filter/FilterCriteria.h"
#include "model/filter/FilterStore.h"
#include "numerics/fit/CurveFitParameters.h"
#include "numerics/fit/LinearTrend.h"
#include "numerics/polygon/PlainPolygon.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/view/KeptArrayBuilds.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/port/tests/PortDrawingFixture.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "foundation/dialogs/DialogUtils.h"
#include "graphics/markers/SymbolMod.h"
#include "platform/controls/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/testing/PdfPageCount.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/services/CurveFitHolder.h"
#include "viewer/testing/HeadlessViewer.h"
#include "charts/scatter/tests/TraceCounts.h"
#include "tests/support/SourceFolder.h"

#include <algorithm>
#include <cairo-pdf.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <tuple>
#include <vector>

class BXGraphicsViewerWindow;

namespace {

class BinaryScatterTest : public ChartViewerTest {
protected:
    void SetUp() override
    {
        // The running program makes its marker drawers at start-up.
        ASSERT_NO_FATAL_FAILURE(ChartViewerTest::SetUp());
        HeadlessColumn x{"x", kBXSubNumbers, {}}, y{"y", kBXSubNumbers, {}};
        for (int i = 1; i <= 10; i++) {
            x.values.push_back(std::to_string(i));
            y.values.push_back(i == 4 ? "" : std::to_string(i * i));
        }
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Squares", {x, y}));
        ASSERT_NE(viewer->GetBaseWindowPort(), nullptr);
        // Open circles of a size that shows, and no lines, so the markers stand alone: the
        // worksheet's marker, drawn while the objects' own markers are not in use.
        source->ChangeTableWindowsMarkerID(1);
        source->SetWindowMarkerSize(4);
        viewer->SetLocalMarkerInUse(0);
        SetChartTypeByID(viewer, bxBinaryScatterID);
        SetPaletteValues(viewer, {}, {0, 0}, {1, 1});
        SetVariablePicks(viewer, 0, 1);
    }
    // The print drawer into a Cairo context as a print session hands one in: Quartz's
    // device space grows upward, and the session flips it so that y grows downward.
    void PrintThroughQuartz(cairo_t* cr, int width, int height)
    {
        CGContextRef context = CGContextCreateForCairo(cr, height, true);
        ASSERT_NE(context, nullptr);
        CGContextTranslateCTM(context, 0, height);
        CGContextScaleCTM(context, 1, -1);
        viewer->drawing.screenContext = context;
        viewer->drawing.portBounds = longRect{0, height, 0, width};
        viewer->NewBinaryScatterPrintOrPict();
        viewer->drawing.screenContext = nullptr;
        CGContextRelease(context);
    }
    ShortXYVectorWithDataPointer* Hits() { return viewer->window.hitList; }

};

TEST_F(BinaryScatterTest, TheScreenPassDrawsOneMarkerPerDefinedRowAtItsPixelAndListsIt)
{
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/binary-scatter.png").c_str());
    ShortXYVectorWithDataPointer* hits = Hits();
    ASSERT_NE(hits, nullptr);
    ASSERT_EQ(hits->HowMany(), 9);
    GraphicsPort* port = viewer->GetGraphicsPort();
    ASSERT_NE(port, nullptr);
    int k = 0;
    for (int row = 1; row <= 10; row++) {
        if (row == 4) continue;
        int16_t h = 0, v = 0;
        ASSERT_NE(hits->GetXAndYAndData(k, &h, &v), nullptr);
        int ph = 0, pv = 0;
        port->GetIntegerCoordinates(row, row * row, &ph, &pv);
        EXPECT_EQ(h, ph) << "row " << row;
        EXPECT_EQ(v, pv) << "row " << row;
        EXPECT_EQ(hits->GetDefinedDataIndex(k), k);
        EXPECT_GT(InkedAround(h, v, 4), 6) << "no marker at row " << row;
        k++;
    }
    // Between two markers and away from the axes the pane stays empty.
    int h1 = 0, v1 = 0;
    port->GetIntegerCoordinates(2.5, 60, &h1, &v1);
    EXPECT_EQ(InkedAround(h1, v1, 3), 0);
    EXPECT_TRUE(PendingKeys().empty());
}

TEST_F(BinaryScatterTest, AnExposeRedrawsFromTheKeptArraysAndATypedValueIsDrawnAtOnce)
{
    // Drawn twice, the chart's arrays are kept from the second drawing on.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    viewer->InvalidateDrawingArea();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const uint64_t reused = TheNumberOfReusedArrayBuilds();
    viewer->InvalidateDrawingArea();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(TheNumberOfReusedArrayBuilds(), reused + 1);
    int h = 0, v = 0;
    viewer->GetGraphicsPort()->GetIntegerCoordinates(5, 25, &h, &v);
    EXPECT_GT(InkedAround(h, v, 4), 6);
    // Row 5 typed from 25 to 50 in its worksheet: the next draw builds afresh and the marker
    // moves (the axis range, 0 to 100, stays).
    ASSERT_NE(source->GetVirtualDataBase()->GetDataSheet(0), nullptr);
    ASSERT_EQ(source->GetVirtualDataBase()->GetDataSheet(0)->SetValue(4L, "y", 50.0), 1);
    viewer->InvalidateDrawingArea();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(TheNumberOfReusedArrayBuilds(), reused + 1);
    viewer->GetGraphicsPort()->GetIntegerCoordinates(5, 25, &h, &v);
    EXPECT_EQ(InkedAround(h, v, 3), 0);
    viewer->GetGraphicsPort()->GetIntegerCoordinates(5, 50, &h, &v);
    EXPECT_GT(InkedAround(h, v, 4), 6);
}

TEST_F(BinaryScatterTest, MarkersAtTheEndsOfARoundRangeStandWholeOnTheFrameInsideThePaneMargins)
{
    // X runs from 1 to 10, values the automatic range keeps as its ends, so the first and
    // last markers stand on the left and right axis lines. The margin fractions widen the
    // world around the axes, which keeps the frame inside the pane by that share; they do
    // not move the axes away from the data. The point rectangle reaches past the frame, so
    // the end markers are drawn whole rather than cut at the frame.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    AxisProperty* axes = viewer->drawing.currentAxis;
    ASSERT_NE(axes, nullptr);
    EXPECT_EQ(axes->GetLowerXAxis()->GetMin(), 1.0);
    EXPECT_EQ(axes->GetLowerXAxis()->GetMax(), 10.0);
    EXPECT_EQ(axes->GetLeftYAxis()->GetMin(), 0.0);
    EXPECT_EQ(axes->GetLeftYAxis()->GetMax(), 100.0);
    GraphicsPort* port = viewer->GetGraphicsPort();
    ASSERT_NE(port, nullptr);
    int left = 0, right = 0, top = 0, bottom = 0;
    port->GetIntegerCoordinates(1, 0, &left, &bottom);
    port->GetIntegerCoordinates(10, 100, &right, &top);
    auto dark = [&](int h, int v) {
        const uint32_t p = WindowPixel(h, v);
        return ((p >> 16 & 255) + (p >> 8 & 255) + (p & 255)) < 3 * 160;
    };
    auto inkIn = [&](int h0, int h1, int v0, int v1) {
        int n = 0;
        for (int v = v0; v <= v1; v++)
            for (int h = h0; h <= h1; h++) n += dark(h, v);
        return n;
    };
    // The frame's side lines, half-way up where no marker lies.
    const int middle = (top + bottom) / 2;
    EXPECT_GT(inkIn(left - 1, left + 1, middle, middle), 0) << "no left frame line at " << left;
    EXPECT_GT(inkIn(right - 1, right + 1, middle, middle), 0) << "no right frame line at " << right;

    // The frame sits inside the pane by the margin share of the widened world.
    const longRect pane = viewer->chart.frame;
    const int gx = viewer->drawing.globalOffset[0], gy = viewer->drawing.globalOffset[1];
    const double fx = viewer->chart.borderX, fy = viewer->chart.borderY;
    ASSERT_GT(fx, 0.0);
    ASSERT_GT(fy, 0.0);
    const double insetX = (pane.right - pane.left) * fx / (1 + 2 * fx);
    const double insetY = (pane.bottom - pane.top) * fy / (1 + 2 * fy);
    EXPECT_NEAR(left - (pane.left + gx), insetX, 2);
    EXPECT_NEAR(pane.right + gx - right, insetX, 2);
    EXPECT_NEAR(top - (pane.top + gy), insetY, 2);
    EXPECT_NEAR(pane.bottom + gy - bottom, insetY, 2);

    // The first (1, 1) and last (10, 100) markers are centred on the frame's side lines.
    ShortXYVectorWithDataPointer* hits = Hits();
    ASSERT_NE(hits, nullptr);
    ASSERT_EQ(hits->HowMany(), 9);
    int16_t h0 = 0, v0 = 0, h8 = 0, v8 = 0;
    ASSERT_NE(hits->GetXAndYAndData(0, &h0, &v0), nullptr);
    ASSERT_NE(hits->GetXAndYAndData(8, &h8, &v8), nullptr);
    EXPECT_EQ(h0, left);
    EXPECT_EQ(h8, right);
    EXPECT_EQ(v8, top);
    EXPECT_LT(v0, bottom);  // y = 1 lies just above the frame's foot at 0
    // The last marker shows its outer half beyond the right and top frame lines, where the
    // right Y and upper X axes draw neither ticks nor labels.
    EXPECT_GT(inkIn(right + 3, right + 10, v8 - 8, v8 + 8), 4) << "the last marker is cut at the right frame line";
    EXPECT_GT(inkIn(h8 - 8, h8 + 8, top - 10, top - 3), 4) << "the last marker is cut at the top frame line";
}

// Markers come after the axes: a red circle centred on a frame line paints the line's own
// pixels where its outline crosses it, so a point at an axis limit is not hidden under the
// frame. The first point (1, 1) lies on the left line, the last (10, 100) on the right line
// at the top corner.
TEST_F(BinaryScatterTest, MarkersOnTheFrameLinesArePaintedOverThem)
{
    ASSERT_EQ(GiveTheRowsLocalMarkers(viewer, [](long) { return RGBColor{65535, 0, 0}; }), 10);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    GraphicsPort* port = viewer->GetGraphicsPort();
    ASSERT_NE(port, nullptr);
    int left = 0, right = 0, top = 0, bottom = 0;
    port->GetIntegerCoordinates(1, 0, &left, &bottom);
    port->GetIntegerCoordinates(10, 100, &right, &top);
    auto red = [&](int h, int v) {
        const uint32_t p = WindowPixel(h, v);
        return (p >> 16 & 255) > 150 && (p >> 8 & 255) < 100 && (p & 255) < 100;
    };
    auto brightness = [&](int h, int v) {
        const uint32_t p = WindowPixel(h, v);
        return (p >> 16 & 255) + (p >> 8 & 255) + (p & 255);
    };
    // The line's core column: the darkest near the axis position, half-way up, where no
    // marker lies.
    const int middle = (top + bottom) / 2;
    auto core = [&](int h) {
        int best = h;
        for (int c = h - 1; c <= h + 1; c++)
            if (brightness(c, middle) < brightness(best, middle)) best = c;
        return best;
    };
    ShortXYVectorWithDataPointer* hits = Hits();
    ASSERT_NE(hits, nullptr);
    ASSERT_EQ(hits->HowMany(), 9);
    for (int k : {0, 8}) {
        int16_t h = 0, v = 0;
        ASSERT_NE(hits->GetXAndYAndData(k, &h, &v), nullptr);
        const int line = core(k == 0 ? left : right);
        ASSERT_LT(brightness(line, middle), 3 * 80) << "no frame line near " << h;
        int painted = 0;
        // Only rows the line runs through: beyond its ends the marker shows in any order.
        for (int dv = -8; dv <= 8; dv++) painted += v + dv > top && v + dv < bottom && red(line, v + dv);
        EXPECT_GT(painted, 0) << "the marker of point " << k << " lies under the frame line at " << line;
    }
}

// A variable of one value gets an axis a unit either side of it in four steps, so its five
// labels stand apart instead of twenty-one printed over each other.
TEST_F(BinaryScatterTest, AOneValuedXVariableGetsAnAxisOfAFewStepsAroundItsValue)
{
    HeadlessColumn c{"c", kBXSubNumbers, {}}, y{"y", kBXSubNumbers, {}};
    for (int i = 1; i <= 10; i++) {
        c.values.push_back("5");
        y.values.push_back(std::to_string(i * i));
    }
    HeadlessWorksheet flat("Flat", {c, y});
    int made = 0;
    BXGraphicsViewerWindow* constant = MakeHeadlessViewerOfSize({&flat}, &made, 900, 800);
    ASSERT_NE(constant, nullptr);
    ASSERT_EQ(made, 1) << ReadLog();
    SetChartTypeByID(constant, bxBinaryScatterID);
    SetPaletteValues(constant, {}, {0, 0}, {1, 1});
    SetVariablePicks(constant, 0, 1);
    ASSERT_EQ(RunTheScreenPass(constant), 1);
    ASSERT_NE(constant->drawing.currentAxis, nullptr);
    AxisPropertyItem* x = constant->drawing.currentAxis->GetLowerXAxis();
    EXPECT_DOUBLE_EQ(x->GetMin(), 4);
    EXPECT_DOUBLE_EQ(x->GetMax(), 6);
    EXPECT_DOUBLE_EQ(x->GetStep(), 0.5);
    delete constant;
}

// A copy of the window's backing store, to compare two drawings of it.
cairo_surface_t* CopyOfTheWindow(BXGraphicsViewerWindow* viewer)
{
    cairo_surface_t* shown = GetPortSurface(viewer->GetBaseWindowPort());
    cairo_surface_flush(shown);
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(shown),
                                                       cairo_image_surface_get_height(shown));
    cairo_t* cr = cairo_create(copy);
    cairo_set_source_surface(cr, shown, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    return copy;
}

// A marquee repaints only around the points whose selection it changed, what it repaints
// is what a whole redraw shows, and every point is still there to be clicked.
TEST_F(BinaryScatterTest, AMarqueeRepaintsAroundThePointsItChangedAsAWholeRedrawWould)
{
    WindowRef w = viewer->GetWindowPtr();
    SetPort(viewer->GetBaseWindowPort());
    EventRecord update{};
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    viewer->InvalidateDrawingArea();
    viewer->Update(update);
    Rect content{};
    GetWindowBounds(w, kWindowContentRgn, &content);
    auto pixelOf = [&](double x, double y) {
        int h = 0, v = 0;
        viewer->GetGraphicsPort()->GetIntegerCoordinates(x, y, &h, &v);
        return Point{static_cast<int16_t>(v), static_cast<int16_t>(h)};
    };
    // Rows 2 and 3, then rows 8 and 9 (which leaves 2 and 3).
    const double boxes[2][2] = {{1.5, 3.5}, {7.5, 9.5}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b[0]);
        const Point low = pixelOf(b[0], 0), high = pixelOf(b[1], 100);
        Rect box{high.v, low.h, low.v, high.h};
        ASSERT_GT(viewer->SetObjectSelectedFromRect(&box, 0, 0), 0);
        viewer->ReportTheDataObjectSelection();
        Rect invalid{};
        GetWindowBounds(w, kWindowUpdateRgn, &invalid);
        OffsetRect(&invalid, static_cast<int16_t>(-content.left), static_cast<int16_t>(-content.top));
        const Point untouched = pixelOf(5, 25), far = pixelOf(10, 100);
        EXPECT_FALSE(PtInRect(untouched, &invalid) && PtInRect(far, &invalid)) << "the whole drawing was invalidated";
        EXPECT_TRUE(PtInRect(pixelOf(b[0] + 0.5, (b[0] + 0.5) * (b[0] + 0.5)), &invalid));
        viewer->Update(update);
        cairo_surface_t* repainted = CopyOfTheWindow(viewer);
        ASSERT_EQ(Hits()->HowMany(), 9) << "every drawn point is listed";
        viewer->InvalidateDrawingArea();
        viewer->Update(update);
        cairo_surface_t* whole = CopyOfTheWindow(viewer);
        EXPECT_EQ(CompareSurfaces(repainted, whole, 0), 0);
        cairo_surface_destroy(repainted);
        cairo_surface_destroy(whole);
    }
}

// Rows that fall on one pixel in one look paint it once: ninety-nine rows on one point cost
// what one row there costs, and every row is still listed for clicks.
TEST_F(BinaryScatterTest, RowsOnOnePixelInOneLookPaintItOnce)
{
    auto fillsOf = [&](int rowsOnThePoint, long* listed) {
        HeadlessColumn x{"x", kBXSubNumbers, {"1"}}, y{"y", kBXSubNumbers, {"9"}};
        for (int i = 0; i < rowsOnThePoint; i++) {
            x.values.push_back("5");
            y.values.push_back("5");
        }
        HeadlessWorksheet sheet("Stacked", {x, y});
        int made = 0;
        BXGraphicsViewerWindow* v = MakeHeadlessViewerOfSize({&sheet}, &made, 900, 800);
        EXPECT_EQ(made, 1) << ReadLog();
        if (!v) return -1;
        SetChartTypeByID(v, bxBinaryScatterID);
        SetPaletteValues(v, {}, {0, 0}, {1, 1});
        SetVariablePicks(v, 0, 1);
        v->SetLocalMarkerInUse(0);
        EXPECT_EQ(RunTheScreenPass(v), 1);
        int fills = 0;
        {
            DrawTraceCapture trace;
            EXPECT_EQ(RunTheScreenPass(v), 1);
            for (const auto& e : trace.Entries())
                fills += e.operation == "fill" || e.operation == "CGContextFillPath" || e.operation == "CGContextEOFillPath";
        }
        *listed = v->window.hitList ? v->window.hitList->HowMany() : 0;
        delete v;
        return fills;
    };
    long listedOne = 0, listedMany = 0;
    const int one = fillsOf(1, &listedOne), many = fillsOf(99, &listedMany);
    EXPECT_GT(one, 0);
    EXPECT_EQ(many, one);
    EXPECT_EQ(listedOne, 2);
    EXPECT_EQ(listedMany, 100);
}

TEST_F(BinaryScatterTest, MissingPicksAndMissingDataPostTheirPaneConditionsOnScreenOnly)
{
    struct Case {
        int32_t x, y;
        const char* key;
    } cases[] = {{-1, 1, "Bx_InsufficientSelections_"}, {0, -1, "Bx_InsufficientSelections_"}, {2, 1, "NoValidData"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        SetVariablePicks(viewer, c.x, c.y);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        std::vector<std::string> keys = PendingKeys();
        bool found = false;
        for (const std::string& k : keys) found |= k.rfind(c.key, 0) == 0;
        EXPECT_TRUE(found);
        viewer->paneMessages.pending.clear();
        viewer->NewBinaryScatterPrintOrPict();
        EXPECT_TRUE(PendingKeys().empty());
    }
}

TEST_F(BinaryScatterTest, PrintingLeavesTheScreensHitListAndPendingRequestsAsTheyWere)
{
    // Line mode 2 on the active chart makes integration vectors, local markers in use let a
    // drawing take the group-colour copy request: the screen does, a print must not.
    SetPaletteValues(viewer, {}, {0, 0}, {2, 1});
    viewer->SetLocalMarkerInUse(1);
    long objects = 0;
    ObjectParameters** records = viewer->chart.dataView->CreateListOfPointersToObjectParameters(&objects);
    for (long i = 0; i < objects; i++) SetObjectBits(records[i], kObjectSelectedBit);
    delete[] records;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ShortXYVectorWithDataPointer* screen = Hits();
    ASSERT_NE(screen, nullptr);
    ASSERT_GT(viewer->integrationVectors.count, 0);
    const std::vector<int16_t> before = HitPoints();
    viewer->KillAnyVectorsForNumericalIntegration();
    viewer->GroupColourCopyRequest = 1;
    const RGBColor kept = viewer->chart.binaryColour[0];
    viewer->paneMessages.pending.clear();
    // Printing on a pane moved away: a rebuilt screen list would show other pixels.
    viewer->chart.frame.left += 37;
    viewer->chart.frame.right += 37;
    viewer->drawing.drawingActiveChart = 1;
    viewer->NewBinaryScatterPrintOrPict();
    ASSERT_EQ(Hits(), screen);
    EXPECT_EQ(HitPoints(), before);
    EXPECT_EQ(viewer->integrationVectors.count, 0);
    EXPECT_EQ(viewer->GroupColourCopyRequest, 1);
    EXPECT_EQ(viewer->chart.binaryColour[0].red, kept.red);
    EXPECT_TRUE(PendingKeys().empty());
    EXPECT_EQ(viewer->drawing.renderingOutput, 0);
}

TEST_F(BinaryScatterTest, LinesAreasAndHullsOfFarOutPointsDrawWithinThePane)
{
    // Line modes through all points (7), hulls (10) and area modes (2, 7) over a worksheet
    // whose values reach far beyond any axis: nothing may overflow, and the pane is drawn.
    HeadlessColumn x{"x", kBXSubNumbers, {"1", "2", "3", "1e300", "-1e300", "5", "2", "4"}};
    HeadlessColumn y{"y", kBXSubNumbers, {"1", "4", "2", "1", "1e300", "3", "2", "-1e300"}};
    auto* wild = new HeadlessWorksheet("Wild", {x, y});
    int ok = 0;
    BXGraphicsViewerWindow* other = MakeHeadlessViewer({wild}, &ok);
    ASSERT_NE(other, nullptr);
    SetChartTypeByID(other, bxBinaryScatterID);
    SetVariablePicks(other, 0, 1);
    for (auto [line, area] : {std::pair{7, 1}, {10, 1}, {2, 1}, {1, 2}, {1, 7}, {4, 1}}) {
        SCOPED_TRACE(line * 10 + area);
        SetPaletteValues(other, {}, {0, 0}, {line, area});
        ASSERT_EQ(RunTheScreenPass(other), 1);
        other->NewBinaryScatterPrintOrPict();
    }
    delete other;
    delete wild;
}

TEST_F(BinaryScatterTest, LineModesJoinTheRightPointsInTheLookColour)
{
    const RGBColor red{65535, 0, 0};
    struct Case {
        int line, area, lineType, segments;
        const char* what;
    } cases[] = {
        {2, 1, 1, 8, "one polyline in X order"},
        {3, 1, 1, 8, "one polyline in Y order"},
        {4, 1, 1, 8, "array order"},
        {7, 1, 1, 8, "per group in array order"},
        {10, 1, 1, 9, "the closed hull of a convex set"},
        {11, 1, 1, 9, "spokes from the mean"},
        {12, 1, 1, 8, "spokes from the median, the median point itself has none"},
        {2, 2, 1, 0, "an area turns the lines off"},
        {2, 1, 25, 0, "line type 25 hides the line"},
        {11, 1, 25, 9, "but spokes are then solid"},
        {1, 1, 1, 0, "no lines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 256; i++) {
            viewer->chart.binaryColour[i] = red;
            viewer->chart.binarySecondLineType[i] = static_cast<uint8_t>(c.lineType);
            viewer->chart.binaryLineType[i] = 1;
        }
        SetPaletteValues(viewer, {}, {0, 0}, {c.line, c.area});
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(SegmentsIn(trace, red), c.segments);
        if (c.line == 11) EXPECT_EQ(viewer->chart.binaryLineType[255], 6);
    }
}

// Three local-marker groups of three drawn points each: rows 1 to 3 red, 5 to 7 green (row
// 4 has no Y), 8 to 10 blue, all open circles of one size.
const RGBColor kGroupColours[3] = {{65535, 0, 0}, {0, 40000, 0}, {0, 0, 65535}};

void MakeThreeLocalMarkerGroups(BXGraphicsViewerWindow* viewer)
{
    ASSERT_EQ(GiveTheRowsLocalMarkers(viewer, [](long r) { return kGroupColours[r < 3 ? 0 : r < 7 ? 1 : 2]; }), 10);
}

TEST_F(BinaryScatterTest, LocalMarkerGroupsDrawTheirOwnMarkersLinesAndLegend)
{
    MakeThreeLocalMarkerGroups(viewer);
    ASSERT_EQ(viewer->LocalMarkersAreInUse(), 1);
    // The first drawing copies the group colours into the look table and clears the
    // request, so each group's lines come out in its own colour.
    viewer->GroupColourCopyRequest = 1;
    for (int i = 0; i < 256; i++) {
        viewer->chart.binarySecondLineType[i] = 1;
        viewer->chart.binaryLineType[i] = 1;
    }
    SetPaletteValues(viewer, {}, {0, 0}, {5, 1});
    viewer->chart.legendOn = 1;
    viewer->chart.legendRect[0] = longRect{400, 0, 300, 0};
    viewer->drawing.chartLegendDrawn[0] = 0;
    DrawTraceCapture trace;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/binary-scatter-local-markers.png").c_str());
    EXPECT_EQ(viewer->GroupColourCopyRequest, 0);
    for (const RGBColor& c : kGroupColours) EXPECT_EQ(SegmentsIn(trace, c), 2) << c.red << " " << c.green;
    // The legend lists the three groups and grows from its corner.
    ASSERT_NE(viewer->chart.localMarkers[0], nullptr);
    EXPECT_EQ(viewer->chart.localMarkers[0]->Howmany(), 3);
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
    const longRect r = viewer->chart.legendRect[0];
    EXPECT_GT(r.bottom - r.top, 20);
    EXPECT_GT(r.right, r.left);
    // Each marker is drawn in its object's own colour.
    GraphicsPort* port = viewer->GetGraphicsPort();
    int h = 0, v = 0;
    port->GetIntegerCoordinates(9, 81, &h, &v);
    int blue = 0;
    for (int dv = -5; dv <= 5; dv++)
        for (int dh = -5; dh <= 5; dh++) {
            const uint32_t p = WindowPixel(h + dh, v + dv);
            blue += (p & 255) > 150 && (p >> 8 & 255) < 100 && (p >> 16 & 255) < 100;
        }
    EXPECT_GT(blue, 3);

    // Without a list to name the groups no legend is drawn, and the flag says so.
    SearchableBxNamedObjectList* list = viewer->chart.localMarkers[0];
    viewer->chart.localMarkers[0] = nullptr;
    viewer->drawing.chartLegendDrawn[0] = 0;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 0);
    viewer->chart.localMarkers[0] = list;

    // A variable names each group by its cell, as the worksheet shows it (a number in its
    // format), in the row of the group's first drawn object (row 3 has no y, so the second
    // group starts at row 4): a requested plot's grouping variable, where the chart has no
    // name variable, and a viewer file's name variable, which a number names as well.
    const struct {
        int32_t nameVariable;
        int32_t groupVariable;
        const char* what;
    } routes[] = {{-1, 0, "the request's grouping variable"}, {0, -1, "the viewer's name variable"}};
    for (const auto& route : routes) {
        SCOPED_TRACE(route.what);
        viewer->chart.nameVariable = route.nameVariable;
        viewer->mirrors.markerGroupVariable = route.groupVariable;
        viewer->drawing.chartLegendDrawn[0] = 0;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
        list = viewer->chart.localMarkers[0];
        ASSERT_NE(list, nullptr);
        std::vector<std::string> names;
        for (int32_t e = 0; e < list->Howmany(); ++e) names.emplace_back(list->GetPointerToTextAbsolutePos(e));
        EXPECT_EQ(names, (std::vector<std::string>{"1.00", "5.00", "8.00"}));
    }
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("binary-scatter-numeric-group-names.png").c_str());
}

// Each local-marker group is fitted on its own points: the groups reach the fits only when
// they are made again, and a redraw without a change keeps them.
TEST_F(BinaryScatterTest, LocalMarkerGroupsAreFittedEachOnItsOwnPoints)
{
    MakeThreeLocalMarkerGroups(viewer);
    Curve_Fit_Parameters& f = viewer->chart.curveFit;
    f.curveFitOn = 1;
    f.curveKind = 1;
    f.curveKindSource = 1;
    f.refitAfterChanges = 1;
    viewer->CurveFitMayHaveChanged();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    auto slopes = [&]() {
        std::set<double> found;
        if (!viewer->chart.curveFits) return found;
        for (int i = 0; i < viewer->chart.curveFits->numberOfLinearTrends; i++)
            found.insert(viewer->chart.curveFits->linearTrends[i]->slope);
        return found;
    };
    // y = x^2 over x 1-3, 5-7 (row 4 undefined) and 8-10.
    const std::set<double> perGroup{4, 12, 18};
    EXPECT_EQ(slopes(), perGroup);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(slopes(), perGroup);
}

TEST_F(BinaryScatterTest, LineModesOverThreeGroupsTraceTheirVerticesInTheirPens)
{
    // Looks 0 to 2 red, green and blue; the vector pen black, two pixels wide.
    MakeThreeLocalMarkerGroups(viewer);
    for (int i = 0; i < 256; i++) {
        viewer->chart.binaryColour[i] = kGroupColours[i % 3];
        viewer->chart.binarySecondLineType[i] = 1;
        viewer->chart.binaryLineType[i] = 1;
    }
    const RGBColor pen{30000, 30000, 0};
    viewer->chart.controlColour = pen;
    viewer->chart.frameLineThickness = 2;
    viewer->chart.frameLineType = 1;
    struct Case {
        int line, perGroup, vector;
        const char* what;
    } cases[] = {
        {1, 0, 0, "none"},
        {5, 2, 0, "per group in X order"},
        {6, 2, 0, "per group in Y order"},
        {7, 2, 0, "per group in array order"},
        {8, 0, 0, "vectors need the origin within the ranges"},
        {9, 0, 0, "arrows as well"},
        {10, 3, 0, "each group's hull, a triangle"},
        {11, 3, 0, "spokes from each mean"},
        {12, 2, 0, "spokes from each median, which is a point of its own"},
        {13, 0, 2, "one line through the three means in the vector pen"},
        {14, 0, 2, "and through the three medians"},
        {15, 0, 0, "above 14 none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetPaletteValues(viewer, {}, {0, 0}, {c.line, 1});
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        for (const RGBColor& colour : kGroupColours) EXPECT_EQ(SegmentsIn(trace, colour), c.perGroup);
        EXPECT_EQ(SegmentsIn(trace, pen), c.vector);
    }
}

TEST_F(BinaryScatterTest, AreaModesOverThreeGroupsFillOnePolygonOrEachGroupsHull)
{
    MakeThreeLocalMarkerGroups(viewer);
    const RGBColor fill{0, 50000, 50000};
    SetFillSettings(viewer, kFillWithColour, fill, 0);
    auto fillsIn = [](const DrawTraceCapture& trace, const RGBColor& c) {
        int n = 0;
        for (const auto& e : trace.Entries())
            n += (e.operation == "fill" || e.operation == "CGContextFillPath" || e.operation == "CGContextEOFillPath") &&
                 std::fabs(e.fillColor[0] - c.red / 65535.0) < 0.02 &&
                 std::fabs(e.fillColor[1] - c.green / 65535.0) < 0.02 &&
                 std::fabs(e.fillColor[2] - c.blue / 65535.0) < 0.02;
        return n;
    };
    for (int area = 2; area <= 8; area++) {
        SCOPED_TRACE(area);
        SetPaletteValues(viewer, {}, {0, 0}, {1, area});
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(fillsIn(trace, fill), area <= 6 ? 1 : 0);
        for (const RGBColor& c : kGroupColours) EXPECT_EQ(fillsIn(trace, c), area == 7 ? 1 : 0);
    }
}

TEST_F(BinaryScatterTest, VectorsFromTheOriginReachEveryVisiblePointWhenTheOriginIsInRange)
{
    HeadlessColumn x{"x", kBXSubNumbers, {"-2", "1", "3", "-1"}};
    HeadlessColumn y{"y", kBXSubNumbers, {"2", "-3", "1", "-1"}};
    auto* around = new HeadlessWorksheet("Around", {x, y});
    int ok = 0;
    BXGraphicsViewerWindow* other = MakeHeadlessViewerOfSize({around}, &ok, 900, 800);
    ASSERT_NE(other, nullptr);
    SetChartTypeByID(other, bxBinaryScatterID);
    SetVariablePicks(other, 0, 1);
    const RGBColor pen{30000, 30000, 0};
    other->chart.controlColour = pen;
    other->chart.frameLineThickness = 1;
    other->chart.frameLineType = 1;
    SetPaletteValues(other, {}, {0, 0}, {8, 1});
    {
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(other), 1);
        EXPECT_EQ(SegmentsIn(trace, pen), 4);
    }
    SetPaletteValues(other, {}, {0, 0}, {9, 1});
    {
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(other), 1);
        EXPECT_GE(SegmentsIn(trace, pen), 4);
    }
    delete other;
    delete around;
}

TEST_F(BinaryScatterTest, SmallGroupsGetNoHullsOrMediansAndMeanSpokesOfZeroLength)
{
    // Groups of 1 (red), 2 (green) and 6 (blue) points.
    long objects = 0;
    ObjectParameters** records = viewer->chart.dataView->CreateListOfPointersToObjectParameters(&objects);
    ASSERT_EQ(objects, 10);
    for (long i = 0; i < objects; i++) {
        SetEditableSymbol(records[i], 1);
        SetEditableSymbolSize(records[i], 4);
        SetObjectSymbolColor(records[i], kGroupColours[i < 1 ? 0 : i < 3 ? 1 : 2]);
    }
    delete[] records;
    viewer->SetLocalMarkerInUse(1);
    for (int i = 0; i < 256; i++) {
        viewer->chart.binaryColour[i] = kGroupColours[i % 3];
        viewer->chart.binarySecondLineType[i] = 1;
        viewer->chart.binaryLineType[i] = 1;
    }
    const RGBColor pen{30000, 30000, 0};
    viewer->chart.controlColour = pen;
    viewer->chart.frameLineThickness = 1;
    viewer->chart.frameLineType = 1;
    struct Case {
        int line, red, green, blue, vector;
        const char* what;
    } cases[] = {
        {10, 0, 0, 6, 0, "hulls only for more than two points"},
        {11, 0, 2, 6, 0, "a lone point's mean spoke has no length"},
        {12, 0, 0, 6, 0, "median spokes only for more than two points"},
        {13, 0, 0, 0, 2, "every group's mean is a vertex"},
        {14, 0, 0, 0, 0, "only one group has a median vertex"},
        {5, 0, 1, 5, 0, "a lone point draws no line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetPaletteValues(viewer, {}, {0, 0}, {c.line, 1});
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(SegmentsIn(trace, kGroupColours[0]), c.red);
        EXPECT_EQ(SegmentsIn(trace, kGroupColours[1]), c.green);
        EXPECT_EQ(SegmentsIn(trace, kGroupColours[2]), c.blue);
        EXPECT_EQ(SegmentsIn(trace, pen), c.vector);
    }
}

TEST_F(BinaryScatterTest, MarkersStayWithoutLinesAndLabelObjectsKeepTheirHalo)
{
    // Markers in their group's colour (the point at x = 5 is green), lines grey.
    MakeThreeLocalMarkerGroups(viewer);
    for (int i = 0; i < 256; i++) viewer->chart.binaryColour[i] = RGBColor{30000, 30000, 30000};
    auto greenAround = [&](int line, int hide) {
        SetPaletteValues(viewer, {}, {0, hide}, {line, 1});
        EXPECT_EQ(RunTheScreenPass(viewer), 1);
        int h = 0, v = 0, n = 0;
        viewer->GetGraphicsPort()->GetIntegerCoordinates(5, 25, &h, &v);
        for (int dv = -5; dv <= 5; dv++)
            for (int dh = -5; dh <= 5; dh++) {
                const uint32_t p = WindowPixel(h + dh, v + dv);
                n += (p >> 8 & 255) > 100 && (p >> 16 & 255) < 80 && (p & 255) < 80;
            }
        return n;
    };
    // The hide-markers box hides markers only while lines or areas are drawn.
    EXPECT_GT(greenAround(1, 1), 3);
    EXPECT_GT(greenAround(2, 0), 3);
    EXPECT_EQ(greenAround(2, 1), 0);
    EXPECT_EQ(Hits()->HowMany(), 9);

    // A selected object drawn as its label instead of a marker is still haloed.
    long objects = 0;
    ObjectParameters** records = viewer->chart.dataView->CreateListOfPointersToObjectParameters(&objects);
    SetObjectBits(records[4], kObjectSelectedBit);
    SetObjectConnectionType(records[4], 6);
    delete[] records;
    SetPaletteValues(viewer, {}, {0, 0}, {1, 1});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    int h = 0, v = 0;
    viewer->GetGraphicsPort()->GetIntegerCoordinates(5, 25, &h, &v);
    EXPECT_NE(WindowPixel(h, v), 0xFFFFFFu);
}

TEST_F(BinaryScatterTest, TinyDataDrawNoLineForOnePointAndNoVertexWithinAPixel)
{
    struct Case {
        std::vector<std::string> x, y;
        int segments;
        const char* what;
    } cases[] = {
        {{"3"}, {"4"}, 0, "one object"},
        {{"1", "1.0000001", "2", "3"}, {"1", "1.0000001", "2", "3"}, 2, "a point within a pixel adds no vertex"},
        {{"1", "2", "3"}, {"1", "2", "3"}, 2, "three points, two segments"},
    };
    const RGBColor red{65535, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* sheet = new HeadlessWorksheet("Tiny", {{"x", kBXSubNumbers, c.x}, {"y", kBXSubNumbers, c.y}});
        int ok = 0;
        BXGraphicsViewerWindow* other = MakeHeadlessViewerOfSize({sheet}, &ok, 900, 800);
        ASSERT_NE(other, nullptr);
        SetChartTypeByID(other, bxBinaryScatterID);
        SetVariablePicks(other, 0, 1);
        for (int i = 0; i < 256; i++) {
            other->chart.binaryColour[i] = red;
            other->chart.binarySecondLineType[i] = 1;
            other->chart.binaryLineType[i] = 1;
        }
        SetPaletteValues(other, {}, {0, 0}, {4, 1});
        {
            DrawTraceCapture trace;
            ASSERT_EQ(RunTheScreenPass(other), 1);
            EXPECT_EQ(SegmentsIn(trace, red), c.segments);
        }
        delete other;
        delete sheet;
    }
}

TEST_F(BinaryScatterTest, ThematicMarginsWidenTheWorldOfTheScatterOnly)
{
    // The core in drawing mode 0 sets the world from the ranges and the margins: the
    // scatter takes its chart group's, the matrix scatter always its own plot margins.
    double x[] = {0, 10}, y[] = {0, 10};
    double* arrays[] = {x, y};
    int32_t index[] = {0, 1};
    ObjectParameters records[2];
    ObjectParameters* objects[] = {&records[0], &records[1]};
    int instruction = 0;
    DefinedDataArrays data(2, 1, &instruction);
    viewer->chart.borderX = viewer->chart.borderY = 0.0;
    viewer->ThematicMarginFractionX = viewer->ThematicMarginFractionY = 0.5;
    auto pixelOfTen = [&](int type) {
        viewer->chart.chartType = type;
        PortDrawing d(300, 300, true);
        int32_t size = 2;
        ShortXYVectorWithDataPointer hits(&size);
        EXPECT_EQ(viewer->DrawTheBinaryScatter(d.port, 0, 10, 0, 10, 1, 1, "Helvetica", static_cast<BXFontStyle>(0),
                                               10, objects, arrays, index, nullptr, 0, &hits, 2, &data, 0),
                  1);
        int h = 0, v = 0;
        d.port->GetIntegerCoordinates(10, 10, &h, &v);
        return h;
    };
    const int scatter = pixelOfTen(24), matrix = pixelOfTen(44);
    viewer->ThematicMarginFractionX = viewer->ThematicMarginFractionY = -1;
    viewer->chart.chartType = bxBinaryScatterID;
    EXPECT_NEAR(matrix, 299, 2);       // the world ends at 10
    EXPECT_NEAR(scatter, 300 * 0.75, 2);  // the world ends at 15
}

TEST_F(BinaryScatterTest, FilterRegionsOverTheChartsVariablesAreOutlined)
{
    ASSERT_NE(app->GetFilterStore(), nullptr);
    auto* rx = new double[4]{2, 8, 8, 2};
    auto* ry = new double[4]{20, 20, 80, 80};
    int ok = 0;
    auto* region = new RegionForFilter("Box", new PlainPolygon(rx, ry, 4), "x", "y", nullptr, &ok);
    ASSERT_EQ(ok, 1);
    ASSERT_TRUE(app->GetFilterStore()->InsertNewRegionForFilter(region));
    auto inkedAt = [&](double x, double y) {
        int h = 0, v = 0;
        viewer->GetGraphicsPort()->GetIntegerCoordinates(x, y, &h, &v);
        return InkedAround(h, v, 1) > 0;
    };
    viewer->SetShouldWeDrawRegionsWhichMatchVariables(0, 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_FALSE(inkedAt(4, 20));
    viewer->SetShouldWeDrawRegionsWhichMatchVariables(0, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/binary-scatter-region.png").c_str());
    EXPECT_TRUE(inkedAt(4, 20));
    EXPECT_TRUE(inkedAt(8, 50));
    EXPECT_FALSE(inkedAt(4, 50));
}

TEST_F(BinaryScatterTest, TheChartAsAPersonSeesIt)
{
    // Three clouds of five points, each a local-marker group with its legend entry, two
    // selected objects, error bars on Y, a linear fit with its equation; drawn with line
    // mode 2, then with the groups' hulls.
    HeadlessColumn x{"x", kBXSubNumbers, {"1", "2.5", "1.5", "3", "2", "5", "6.5", "5.5", "7", "6", "8", "9.5", "8.5", "10", "9"}};
    HeadlessColumn y{"y", kBXSubNumbers, {"10", "12", "25", "18", "5", "40", "35", "55", "48", "30", "70", "62", "90", "80", "75"}};
    auto* clouds = new HeadlessWorksheet("Clouds", {x, y});
    int ok = 0;
    BXGraphicsViewerWindow* v = MakeHeadlessViewerOfSize({clouds}, &ok, 900, 800);
    ASSERT_NE(v, nullptr);
    SetChartTypeByID(v, bxBinaryScatterID);
    SetVariablePicks(v, 0, 1);
    long objects = 0;
    ObjectParameters** records = v->chart.dataView->CreateListOfPointersToObjectParameters(&objects);
    ASSERT_EQ(objects, 15);
    for (long i = 0; i < objects; i++) {
        SetEditableSymbol(records[i], 1);
        SetEditableSymbolSize(records[i], 4);
        SetObjectSymbolColor(records[i], kGroupColours[i / 5]);
    }
    SetObjectBits(records[2], kObjectSelectedBit);
    SetObjectBits(records[12], kObjectSelectedBit);
    delete[] records;
    v->SetLocalMarkerInUse(1);
    for (int i = 0; i < 256; i++) {
        v->chart.binaryColour[i] = kGroupColours[i % 3];
        v->chart.binarySecondLineType[i] = 1;
        v->chart.binaryLineType[i] = 1;
    }
    v->KillAndNULLViewersErrorBarParameters();
    v->mirrors.errorBars = new SearchableBxNamedObjectList;
    v->mirrors.errorBars->SetunsignedcharNo(0, 1);
    ErrorBarSettingsForAVariable* bars = CreateErrorBarSettingsForAVariable();
    bars->plusKind = 4;
    bars->plusFixedValue = 6;
    bars->capWidth = 6;
    bars->lineThickness = 1;
    bars->color = RGBColor{0x9000, 0, 0x9000};
    v->mirrors.errorBars->Insert("y", bars, &ok);
    Initialize_Curve_Fit_Parameters(&v->chart.curveFit);
    v->chart.curveFit.curveFitOn = 1;
    v->chart.curveFit.curveKind = 1;
    v->chart.curveFit.equationLabel = 1;
    v->chart.curveFit.penThickness = 2;
    v->chart.legendOn = 1;
    v->chart.legendRect[0] = longRect{120, 0, 420, 0};
    v->mirrors.opacities[0] = 0.35f;
    auto pixel = [&](int h, int vv) { return ProbePortPixel(v->GetBaseWindowPort(), h, vv) & 0xFFFFFF; };
    for (auto [line, area, file] : {std::tuple{2, 1, "/build/binary-scatter-review-lines.png"},
                                    {1, 7, "/build/binary-scatter-review-hulls.png"}}) {
        SCOPED_TRACE(file);
        SetPaletteValues(v, {}, {0, 0}, {line, area});
        v->refitPending = 1;
        ASSERT_EQ(RunTheScreenPass(v), 1);
        ASSERT_EQ(RunTheScreenPass(v), 1);
        (void)SnapshotPortToPNG(v->GetBaseWindowPort(), (std::string(QUOREL_SOURCE_DIR) + file).c_str());
        EXPECT_EQ(v->drawing.chartLegendDrawn[0], 1);
        EXPECT_NE(v->chart.curveFits, nullptr);
        EXPECT_EQ(v->window.hitList->HowMany(), 15);
        GraphicsPort* port = v->GetGraphicsPort();
        int h = 0, vv = 0;
        port->GetIntegerCoordinates(1.5, 25, &h, &vv);  // the halo around a selected marker
        EXPECT_NE(pixel(h - 5, vv), 0xFFFFFFu);
        port->GetIntegerCoordinates(6.5, 35 + 6, &h, &vv);  // the top of an error bar
        int inked = 0;
        for (int dv = -2; dv <= 2; dv++)
            for (int dh = -2; dh <= 2; dh++) inked += pixel(h + dh, vv + dv) != 0xFFFFFFu;
        EXPECT_GT(inked, 0);
        port->GetIntegerCoordinates(6, 42, &h, &vv);  // inside the middle cloud's hull
        EXPECT_EQ(pixel(h, vv) != 0xFFFFFFu, area == 7);
    }
    delete v;
    delete clouds;
}

// The one-marker-per-pixel table answers as a plain record of (run, pixel) pairs would,
// whether the look changes seldom (a bit per pixel, cleared per change) or at nearly every
// marker (run numbers take over midway), and lets pixels outside its area through.
TEST(ChartDrawerFrameTest, OneMarkerPerPixelAndLookAnswersAsAPlainRecordWould)
{
    const Rect area{10, 20, 40, 70};  // top, left, bottom, right
    static const int markerA = 1, markerB = 2;
    for (int changeEvery : {1000, 3, 1}) {
        SCOPED_TRACE(changeEvery);
        OnePerPixelInALook table(area);
        std::set<std::tuple<int, int, int>> seen;  // run, h, v
        uint32_t seed = 7;
        int runNumber = 0;
        for (int i = 0; i < 6000; i++) {
            if (i % changeEvery == 0) {
                const bool odd = (i / changeEvery) % 2 != 0;
                table.Look(odd ? &markerA : &markerB, 3, RGBColor{0, 0, 0});
                runNumber++;
            }
            seed = seed * 1103515245u + 12345u;
            const int h = 15 + static_cast<int>((seed >> 8) % 60), v = 5 + static_cast<int>((seed >> 20) % 40);
            const bool inside = h >= area.left && h < area.right && v >= area.top && v < area.bottom;
            const bool expected = !inside || seen.insert({runNumber, h, v}).second;
            ASSERT_EQ(table.First(h, v), expected) << "marker " << i << " at " << h << "," << v;
        }
    }
}

TEST(ChartDrawerFrameTest, SegmentsAreClippedInWorldCoordinatesAndCloseVerticesThinned)
{
    const DFPRect box{10, 0, 0, 10};  // top, bottom, left, right
    struct Case {
        double ax, ay, bx, by;
        bool inside;
        double cx, cy, dx, dy;
    } cases[] = {
        {1, 1, 2, 2, true, 1, 1, 2, 2},
        {-10, 5, 20, 5, true, 0, 5, 10, 5},
        {5, 5, 1e300, 1e300, true, 5, 5, 10, 10},
        {-1e300, 5, 5, 5, true, 0, 5, 5, 5},
        {20, 20, 30, 30, false, 0, 0, 0, 0},
        {1, 1, NAN, 2, false, 0, 0, 0, 0},
        {1, 1, INFINITY, 1, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        double ax = c.ax, ay = c.ay, bx = c.bx, by = c.by;
        ASSERT_EQ(ClipSegmentToWorld(ax, ay, bx, by, box), c.inside) << c.ax << " " << c.bx;
        if (!c.inside) continue;
        EXPECT_NEAR(ax, c.cx, 1e-9);
        EXPECT_NEAR(ay, c.cy, 1e-9);
        EXPECT_NEAR(bx, c.dx, 1e-9);
        EXPECT_NEAR(by, c.dy, 1e-9);
    }

    PortDrawing d(100, 100, true);
    {
        // A thousand points within one pixel of the first add no vertex; far-out and
        // undefined points neither overflow nor join the line.
        ThinnedPolyline line(d.port, nullptr);
        for (int i = 0; i < 1000; i++) line.Add(10 + i * 1e-4, 10);
        EXPECT_EQ(line.Vertices(), 1);
        line.Add(50, 50);
        line.Add(NAN, 3);
        line.Add(1e300, 50);
        line.Add(60, 60);
        EXPECT_GE(line.Vertices(), 4);
    }
    d.port->FlushPort();
    EXPECT_TRUE(d.Inked(30, 100 - 30));
}

// A walk of 100 points a pixel column, up and down over many pixels within each column, as
// a long series plotted across a narrow chart is: thinned, it keeps at most four vertices
// a column and inks the pixels the line of every point a pixel apart inks.
TEST(ChartDrawerFrameTest, ADenseLineKeepsFourVerticesAColumnAndItsPixels)
{
    const int width = 200, height = 100;
    std::vector<double> ys;
    uint32_t seed = 7;
    double y = 50;
    for (int i = 0; i < width * 100; i++) {
        seed = seed * 1664525u + 1013904223u;
        y += ((seed >> 8) % 2001) / 1000.0 - 1.0;
        if (y > 85 || y < 15) y = y > 85 ? 170 - y : 30 - y;   // reflected, never flat
        ys.push_back(y);
    }
    auto x = [](size_t i) { return 0.5 + static_cast<double>(i) / 100.0; };
    PortDrawing thinned(width, height, true), whole(width, height, true);
    long vertices = 0;
    {
        thinned.MakeCurrent();
        ThinnedPolyline line(thinned.port, nullptr);
        for (size_t i = 0; i < ys.size(); i++) line.Add(x(i), ys[i]);
        line.Stroke();
        vertices = line.Vertices();
    }
    // The same line with only the one-pixel step of the thinning: every point more than a
    // pixel from the last one kept.
    whole.MakeCurrent();
    whole.port->PortMoveto(x(0), ys[0]);
    double kx = x(0), ky = ys[0];
    for (size_t i = 1; i < ys.size(); i++)
        if (std::fabs(x(i) - kx) > 1 || std::fabs(ys[i] - ky) > 1) {
            whole.port->Drawto(x(i), ys[i]);
            kx = x(i);
            ky = ys[i];
        }
    whole.port->DrawPolyLine(nullptr);
    EXPECT_LE(vertices, 4 * (width + 1));
    long inked = 0, differing = 0;
    for (int v = 0; v < height; v++)
        for (int h = 0; h < width; h++) {
            const int a = thinned.Grey(h, v), b = whole.Grey(h, v);
            inked += b < 32768;
            differing += std::abs(a - b) > 32768;
        }
    EXPECT_GT(inked, 1000);
    EXPECT_LT(differing, inked / 100) << inked;
}

TEST_F(BinaryScatterTest, GroupHullsFillEverySourceIncludingOneNumberedBeyondTheGroupCount)
{
    // Three sources, the middle one without a defined Y: the drawn groups are sources 0
    // and 2, so source 2 lies beyond a table of "group count" entries.
    auto column = [](const char* name, std::vector<std::string> values) {
        return HeadlessColumn{name, kBXSubNumbers, std::move(values)};
    };
    auto* a = new HeadlessWorksheet("A", {column("x", {"1", "3", "2"}), column("y", {"1", "1", "3"})});
    auto* b = new HeadlessWorksheet("B", {column("x", {"4", "5", "6"}), column("y", {"", "", ""})});
    auto* c = new HeadlessWorksheet("C", {column("x", {"7", "9", "8"}), column("y", {"1", "1", "3"})});
    int ok = 0;
    BXGraphicsViewerWindow* groups = MakeHeadlessViewerOfSize({a, b, c}, &ok, 900, 800);
    ASSERT_NE(groups, nullptr);
    SetChartTypeByID(groups, bxBinaryScatterID);
    SetVariablePicks(groups, 0, 1);
    groups->SetLocalMarkerInUse(0);
    SetPaletteValues(groups, {}, {0, 0}, {1, 7});
    long objects = 0;
    ObjectParameters** records = groups->chart.dataView->CreateListOfPointersToObjectParameters(&objects);
    ASSERT_GE(objects, 1);
    SetObjectBits(records[0], kObjectSelectedBit);
    delete[] records;
    ASSERT_EQ(RunTheScreenPass(groups), 1);
    (void)SnapshotPortToPNG(groups->GetBaseWindowPort(), QuorelSourcePath("/build/binary-scatter-hulls.png").c_str());
    GraphicsPort* port = groups->GetGraphicsPort();
    ASSERT_NE(port, nullptr);
    auto inked = [&](double x, double y) {
        int h = 0, v = 0;
        port->GetIntegerCoordinates(x, y, &h, &v);
        return (ProbePortPixel(groups->GetBaseWindowPort(), h, v) & 0xFFFFFF) != 0xFFFFFFu;
    };
    EXPECT_TRUE(inked(2, 1.6));
    EXPECT_TRUE(inked(8, 1.6));
    EXPECT_FALSE(inked(5, 1.6));
    EXPECT_EQ(groups->window.hitList->HowMany(), 6);
    delete groups;
    delete c;
    delete b;
    delete a;
}

TEST_F(BinaryScatterTest, TheDataSourceLegendIsMeasuredFromItsCornerAndDrawnThere)
{
    SetPaletteValues(viewer, {}, {0, 0}, {2, 1});
    viewer->SetLocalMarkerInUse(0);
    viewer->chart.legendOn = 1;
    viewer->chart.legendRect[0] = longRect{400, 0, 300, 0};  // top, bottom, left, right
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/binary-scatter-legend.png").c_str());
    const longRect r = viewer->chart.legendRect[0];
    EXPECT_EQ(r.top, 400);
    EXPECT_EQ(r.left, 300);
    EXPECT_GT(r.right, r.left);
    EXPECT_GT(r.bottom, r.top);
    EXPECT_EQ(viewer->drawing.activeLegendDrawn[0], 1);
    int inked = 0;
    for (int v = r.top; v < r.bottom; v++)
        for (int h = r.left; h < r.right; h++)
            inked += WindowPixel(h + viewer->drawing.globalOffset[0], v + viewer->drawing.globalOffset[1]) != 0xFFFFFFu;
    EXPECT_GT(inked, 10);

    viewer->chart.legendOn = 0;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->drawing.activeLegendDrawn[0], 0);
}

TEST_F(BinaryScatterTest, ANewScatterShowsItsLegendBesideTheChartUntilTheMenuHidesIt)
{
    // The fixture's chart is new: its legend switch is on, and the viewer placed its legend
    // when it laid out the page.
    ASSERT_EQ(viewer->chart.legendOn, 1);
    const auto toggleText = [] {
        MenuRef menu = nullptr;
        MenuItemIndex item = 0;
        if (GetIndMenuItemWithCommandID(nullptr, 'VLEg', 1, &menu, &item) != noErr || !menu) return std::string();
        const char* t = GetMenuItemTextUTF8(menu, item);
        return std::string(t ? t : "");
    };
    viewer->AdjustTheViewersMainMenu();
    const auto legendInk = [&] {
        const longRect r = viewer->chart.legendRect[0];
        int inked = 0;
        for (int v = r.top; v < r.bottom; v++)
            for (int h = r.left; h < r.right; h++)
                inked += WindowPixel(h + viewer->drawing.globalOffset[0], v + viewer->drawing.globalOffset[1]) != 0xFFFFFFu;
        return inked;
    };
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        if (round == 0)
            (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/binary-scatter-new-legend.png").c_str());
        const longRect frame = viewer->chart.frame, r = viewer->chart.legendRect[0];
        EXPECT_EQ(r.left, frame.right) << "a new legend starts at the chart's top right corner";
        EXPECT_EQ(r.top, frame.top);
        EXPECT_GT(r.right, r.left);
        EXPECT_GT(r.bottom, r.top);
        EXPECT_EQ(viewer->chart.legendShown[0], 1);
        EXPECT_EQ(viewer->drawing.activeLegendDrawn[0], 1);
        EXPECT_GT(legendInk(), 10);
        EXPECT_EQ(toggleText(), "Hide Legend");

        viewer->DoViewerHandleShowLegend();
        EXPECT_EQ(toggleText(), "Show Legend");
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(viewer->chart.legendOn, 0);
        EXPECT_EQ(viewer->chart.legendShown[0], 0) << "a hidden legend cannot be hit or selected";
        EXPECT_EQ(viewer->drawing.activeLegendDrawn[0], 0);
        EXPECT_EQ(legendInk(), 0);
        viewer->DoViewerHandleShowLegend();
    }
}

TEST_F(BinaryScatterTest, ThePrintDrawerDrawsWhatTheScreenShowsOverTheWholeChartPane)
{
    // On screen and through the print drawer into an image of the page: the two agree over
    // the whole pane (axes, tick labels and titles included) but for anti-aliasing, for
    // markers with a halo and line mode 2, area mode 2 and group hulls.
    long objects = 0;
    ObjectParameters** records = viewer->chart.dataView->CreateListOfPointersToObjectParameters(&objects);
    ASSERT_GE(objects, 3);
    SetObjectBits(records[2], kObjectSelectedBit);
    delete[] records;
    SetFillSettings(viewer, kFillWithColour, RGBColor{0, 50000, 0}, 0);
    for (auto [line, area] : {std::pair{2, 1}, {1, 2}, {1, 7}}) {
        SCOPED_TRACE(line * 10 + area);
        SetPaletteValues(viewer, {}, {0, 0}, {line, area});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const longRect pane = viewer->chart.frame;
        const int gx = viewer->drawing.globalOffset[0], gy = viewer->drawing.globalOffset[1];
        const int width = pane.right + 10, height = pane.bottom + 10;
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        PrintThroughQuartz(cr, width, height);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        if (line == 2)
            (void)cairo_surface_write_to_png(surface, QuorelSourcePath("/build/binary-scatter-print.png").c_str());
        const unsigned char* bytes = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        auto dark = [](uint32_t p) { return ((p >> 16 & 255) + (p >> 8 & 255) + (p & 255)) < 3 * 160; };
        auto printedAt = [&](int h, int v) {
            return *reinterpret_cast<const uint32_t*>(bytes + v * stride + 4 * h) & 0xFFFFFF;
        };
        // Ink in the left and lower margins of the pane: the tick labels and axis titles.
        auto labelInk = [&](auto pixel) {
            long n = 0;
            int plotLeft = pane.right, plotBottom = pane.top;
            for (int16_t e = 0; e < Hits()->HowMany(); e++) {
                int16_t h = 0, v = 0;
                Hits()->GetXAndYAndData(e, &h, &v);
                plotLeft = std::min<int>(plotLeft, h - gx);
                plotBottom = std::max<int>(plotBottom, v - gy);
            }
            for (int v = pane.top; v < pane.bottom; v++)
                for (int h = pane.left; h < pane.right; h++)
                    if (h < plotLeft - 8 || v > plotBottom + 8) n += dark(pixel(h, v));
            return n;
        };
        const long shownLabels = labelInk([&](int h, int v) { return WindowPixel(h + gx, v + gy); });
        const long printedLabels = labelInk(printedAt);
        EXPECT_GT(shownLabels, 100);
        EXPECT_GT(printedLabels, shownLabels * 8 / 10) << "the print lost its tick labels or titles";
        long compared = 0, differing = 0, inked = 0;
        for (int v = pane.top; v < pane.bottom; v++)
            for (int h = pane.left; h < pane.right; h++) {
                const bool printed = dark(printedAt(h, v)), shown = dark(WindowPixel(h + gx, v + gy));
                compared++;
                inked += printed;
                differing += printed != shown;
            }
        cairo_surface_destroy(surface);
        EXPECT_GT(inked, 400);
        EXPECT_LT(differing, compared / 200) << differing << " of " << compared;
    }
}

TEST_F(BinaryScatterTest, IntegrationVectorsFollowTheXOrderUnlessAnotherToolIsChosen)
{
    long objects = 0;
    ObjectParameters** records = viewer->chart.dataView->CreateListOfPointersToObjectParameters(&objects);
    for (long i = 0; i < objects; i++) SetObjectBits(records[i], kObjectSelectedBit);
    delete[] records;
    auto useTool = [&](int tool) {
        for (int i = 0; i < kViewerToolCount; ++i)
            if (viewer->controls.tools[i]) SetControl32BitValue(viewer->controls.tools[i], i == tool ? 1 : 0);
    };
    for (auto [line, area, tool, made] : {std::tuple{2, 1, 0, true}, {1, 2, 0, true}, {2, 1, 3, false}, {4, 1, 0, false}}) {
        SCOPED_TRACE(line * 100 + area * 10 + tool);
        viewer->KillAnyVectorsForNumericalIntegration();
        useTool(tool);
        SetPaletteValues(viewer, {}, {0, 0}, {line, area});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(viewer->integrationVectors.count > 0, made);
        if (made) {
            ASSERT_NE(viewer->window.integration[0], nullptr);
            for (int32_t i = 1; i < viewer->integrationVectors.count; i++)
                EXPECT_LT(viewer->window.integration[0][i - 1], viewer->window.integration[0][i]);
        }
    }
}

TEST_F(BinaryScatterTest, AreaModesFillBelowOrAboveThePointsInTheFillColour)
{
    const RGBColor green{0, 50000, 0};
    SetFillSettings(viewer, kFillWithColour, green, 0);
    struct Case {
        int area;
        double inX, inY, outX, outY;
    } cases[] = {
        {2, 8, 20, 3, 80},  // below the points in X order
        {3, 3, 80, 8, 20},  // above them
        {4, 8, 20, 3, 80},  // right of the points in Y order
        {5, 3, 80, 8, 20},  // left of them
        {6, 5, 35, 8, 20},  // between the points in array order and the chord back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        SetPaletteValues(viewer, {}, {0, 0}, {1, c.area});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        GraphicsPort* port = viewer->GetGraphicsPort();
        int h = 0, v = 0;
        port->GetIntegerCoordinates(c.inX, c.inY, &h, &v);
        EXPECT_EQ(WindowPixel(h, v), 0x00C300u);
        port->GetIntegerCoordinates(c.outX, c.outY, &h, &v);
        EXPECT_EQ(WindowPixel(h, v), 0xFFFFFFu);
    }
}

TEST_F(BinaryScatterTest, ThePrintDrawerWritesTheChartIntoAOnePagePDF)
{
    const std::string path = std::string(QUOREL_SOURCE_DIR) + "/build/binary-scatter.pdf";
    std::remove(path.c_str());
    const longRect pane = viewer->chart.frame;
    const int width = pane.right + 10, height = pane.bottom + 10;
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), width, height);
    cairo_t* cr = cairo_create(surface);
    PrintThroughQuartz(cr, width, height);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    EXPECT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);
    EXPECT_EQ(PDFFilePageCount(path.c_str()), 1);
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::fseek(file, 0, SEEK_END);
    EXPECT_GT(std::ftell(file), 1000);
    std::fclose(file);
}

TEST_F(BinaryScatterTest, TheCoreInAxesOnlyModesDrawsNoDataAndLeavesTheHitListEmpty)
{
    double x[] = {1, 2, 3}, y[] = {1, 4, 9};
    double* arrays[] = {x, y};
    int32_t index[] = {0, 1, 2};
    ObjectParameters records[3];
    ObjectParameters* objects[] = {&records[0], &records[1], &records[2]};
    int instruction = 0;
    DefinedDataArrays data(2, 1, &instruction);
    for (auto [mode, entries] : {std::pair{100, 0}, {200, 0}, {0, 3}}) {
        SCOPED_TRACE(mode);
        PortDrawing d(300, 300, true);
        int32_t size = 3;
        ShortXYVectorWithDataPointer hits(&size);
        EXPECT_EQ(viewer->DrawTheBinaryScatter(d.port, 0, 10, 0, 10, 1, 1, "Helvetica", static_cast<BXFontStyle>(0), 10,
                                               objects, arrays, index, nullptr, mode, &hits, 3, &data, 0),
                  1);
        EXPECT_EQ(hits.HowMany(), entries);
    }
}

TEST_F(BinaryScatterTest, ASelectedObjectOutOfRangeHasNoHaloAndNoEntry)
{
    // Ranges 0 to 5 with wide margins: (6, 6) lies in the port's world but out of range.
    double x[] = {2, 6}, y[] = {2, 6};
    double* arrays[] = {x, y};
    int32_t index[] = {0, 1};
    ObjectParameters records[2];
    SetObjectBits(&records[0], kObjectSelectedBit);
    SetObjectBits(&records[1], kObjectSelectedBit);
    ObjectParameters* objects[] = {&records[0], &records[1]};
    int instruction = 0;
    DefinedDataArrays data(2, 1, &instruction);
    viewer->chart.borderX = viewer->chart.borderY = 0.5;
    viewer->chart.axes2DDrawn = 0;
    PortDrawing d(300, 300, true);
    int32_t size = 2;
    ShortXYVectorWithDataPointer hits(&size);
    DrawTraceCapture trace;
    ASSERT_EQ(viewer->DrawTheBinaryScatter(d.port, 0, 5, 0, 5, 1, 1, "Helvetica", static_cast<BXFontStyle>(0), 10,
                                           objects, arrays, index, nullptr, 0, &hits, 2, &data, 0),
              1);
    d.port->FlushPort();
    EXPECT_EQ(hits.HowMany(), 1);
    // Halos are the fills at the halo opacity.
    int halos = 0;
    for (const auto& e : trace.Entries())
        halos += e.operation.find("ill") != std::string::npos && std::fabs(e.fillColor[3] * e.alpha - 0.6) < 0.01;
    EXPECT_EQ(halos, 1);
}

}  // namespace

// A fit's equation belongs to the chart that draws the fit: after a switch to a chart type
// that draws none (bubbles, a pie grid) the pane's equation text goes, and a switch back
// that fits again writes it again.
TEST_F(BinaryScatterTest, AFitsEquationGoesWithTheChartThatDrewIt)
{
    Curve_Fit_Parameters& fit = viewer->chart.curveFit;
    Initialize_Curve_Fit_Parameters(&fit);
    fit.curveFitOn = 1;
    fit.curveKind = 1;
    fit.equationLabel = 1;
    auto equations = [&]() {
        int n = 0;
        for (int32_t i = 0; viewer->pages.objects && i < viewer->pages.objects->Howmany(); ++i)
            n += static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(i))->IsItInsertedAsEquation() != 0;
        return n;
    };
    viewer->refitPending = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_EQ(equations(), 1) << "the scatter's fit writes its equation";
    for (int32_t type : {7, 13}) {
        SetChartTypeByID(viewer, type);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(equations(), 0) << "chart " << type;
    }
    SetChartTypeByID(viewer, bxBinaryScatterID);
    SetPaletteValues(viewer, {}, {0, 0}, {1, 1});
    SetVariablePicks(viewer, 0, 1);
    viewer->refitPending = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(equations(), 1);
    fit.curveFitOn = 0;
}

// A chart's print drawer run on its own, outside the print loop (a copy of one chart, a
// picture of it), hands the marker drawer the print's context and port for its markers: when
// it ends the drawer holds neither the context the caller frees nor the port the drawer
// deletes, so the toolbar's marker button, drawn afterwards with a text marker, draws
// through no freed context or port.
TEST_F(BinaryScatterTest, APrintDrawerOnItsOwnLeavesTheMarkerDrawerAsItFoundIt)
{
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    SymbolMod* drawer = app->GetSymbol(0);
    ASSERT_NE(drawer, nullptr);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 900, 800);
    cairo_t* cr = cairo_create(image);
    PrintThroughQuartz(cr, 900, 800);
    cairo_destroy(cr);
    cairo_surface_destroy(image);
    EXPECT_EQ(drawer->GetCGRefForDrawing(), nullptr) << "the print's context was freed";
    EXPECT_EQ(drawer->GetThePortForUnicodeSymbolDrawings(), nullptr) << "the print's port was deleted";
    // The toolbar's marker button with a text marker, as another viewer draws it later.
    const int kept = viewer->chart.markerChoice;
    drawer->SetDefaultSymbolNumber(1001);
    EXPECT_EQ(UDialogUtils::ChangePictBevelButtonSymbolPictSmall(viewer->controls.markerButton, drawer, 1), noErr);
    drawer->SetDefaultSymbolNumber(kept);
}
