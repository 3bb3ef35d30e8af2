// The axis regions a screen drawing leaves behind: the bands of a drawn scatter chart on
// its axis lines, the axis offsets and reversed axes, stale bands after a chart without
// rectangular axes, the mosaic's edge segments, the region kinds each chart type tests,
// and which charts can open an axis dialog.
#include "viewer/core/ViewerPointer.h"
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/collections/HitLists.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/records/ForeignRecords.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/port/tests/PortDrawingFixture.h"
#include "platform/core/Memory.h"
#include "platform/draw/QuickDraw.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/services/PlotTemplateRecord.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

bool Inside(const Rect& r, int h, int v) { return h >= r.left && h < r.right && v >= r.top && v < r.bottom; }

bool SameRect(const Rect& a, const Rect& b)
{
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

class AxisHotRegionsTest : public HeadlessViewerTestOf<ViewerPointer> {
protected:
    void PrepareTheApplication() override { ASSERT_EQ(app->SetupTheSymbols(), 1); }
    HeadlessWorksheet* MakeTheSource() override { return new HeadlessWorksheet("Squares", SquaresColumns()); }
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HeadlessViewerTestOf<ViewerPointer>::SetUp());
        SizeWindow(viewer->GetWindowPtr(), 900, 800, false);
        SetChartTypeByID(viewer, bxBinaryScatterID);
        SetPaletteValues(viewer, {}, {0, 0}, {1, 1});
        SetVariablePicks(viewer, 0, 1);
    }
    bool Dark(int h, int v) { return (ProbePortPixel(viewer->GetBaseWindowPort(), h, v) & 0xFFFFFF) != 0xFFFFFFu; }
    const Rect& Band(int slot) { return viewer->window.axisHotRects[slot]; }
    // The bands a point lies in, as slot digits in slot order.
    std::string BandsAt(int h, int v)
    {
        std::string in;
        for (int k = ViewerPointer::kLeftAxisBand; k <= ViewerPointer::kWholePlotBand; ++k)
            if (Inside(Band(k), h, v)) in += static_cast<char>('0' + k);
        return in;
    }
};

TEST_F(AxisHotRegionsTest, AScreenPassPutsTheBandsOnTheDrawnAxes)
{
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const Rect p = viewer->chart.axisHotRect;
    ASSERT_GT(p.right - p.left, 100);
    ASSERT_GT(p.bottom - p.top, 100);
    ShortXYVectorWithDataPointer* hits = viewer->window.hitList;
    ASSERT_NE(hits, nullptr);
    ASSERT_EQ(hits->HowMany(), 10);
    // Every marker lies on the plot (a marker at the axis maximum may round onto the
    // pixel beyond).
    const Rect grown{int16_t(p.top - 1), int16_t(p.left - 1), int16_t(p.bottom + 1), int16_t(p.right + 1)};
    for (const HitListEntry& e : ScreenHitList(viewer)) EXPECT_TRUE(Inside(grown, e.h, e.v)) << e.h << "," << e.v;

    // The band rectangles around the plot rectangle.
    using V = ViewerPointer;
    const Rect expected[] = {
        {int16_t(p.top - 5), int16_t(p.left - 5), int16_t(p.bottom + 5), int16_t(p.left + 5)},
        {int16_t(p.top - 5), int16_t(p.right - 5), int16_t(p.bottom + 5), int16_t(p.right + 5)},
        {int16_t(p.top - 5), int16_t(p.left - 5), int16_t(p.top + 5), int16_t(p.right + 5)},
        {int16_t(p.bottom - 5), int16_t(p.left - 5), int16_t(p.bottom + 5), int16_t(p.right + 5)},
        {int16_t(p.top - 5), int16_t(p.left - 5), int16_t(p.bottom + 5), int16_t(p.right + 5)},
    };
    for (int k = V::kLeftAxisBand; k <= V::kWholePlotBand; ++k) EXPECT_TRUE(SameRect(Band(k), expected[k])) << k;

    // The drawn lower X and left Y axis lines run inside their bands.
    const int midH = (p.left + p.right) / 2, midV = (p.top + p.bottom) / 2;
    int axisRow = -1, axisColumn = -1;
    for (int v = p.bottom - 4; v <= p.bottom + 4 && axisRow < 0; ++v)
        if (Dark(midH, v) && Dark(midH - 20, v) && Dark(midH + 20, v)) axisRow = v;
    for (int h = p.left - 4; h <= p.left + 4 && axisColumn < 0; ++h)
        if (Dark(h, midV) && Dark(h, midV - 20) && Dark(h, midV + 20)) axisColumn = h;
    EXPECT_GE(axisRow, 0) << "no X axis line in the lower band";
    EXPECT_GE(axisColumn, 0) << "no Y axis line in the left band";

    // Points by pixel: a corner lies in two bands, 6 pixels off an edge in none.
    struct Case {
        int h, v;
        const char* bands;
    };
    const Case cases[] = {
        {midH, p.bottom + 4, "34"}, {midH, p.bottom + 5, ""},     {midH, p.top - 5, "24"},
        {p.left - 5, midV, "04"},   {p.right + 4, midV, "14"},    {p.right + 6, midV, ""},
        {midH, midV, "4"},          {p.left - 5, p.top - 5, "024"}, {p.right + 4, p.bottom + 4, "134"},
    };
    for (const Case& c : cases) EXPECT_EQ(BandsAt(c.h, c.v), c.bands) << c.h << "," << c.v;

    // The pointer takes the axis region of the band it rests on.
    SetSelectedTool(viewer, 0);
    viewer->TrackThePointerInTheDrawingArea(Point{int16_t(p.bottom + 2), int16_t(midH)});
    EXPECT_EQ(viewer->tracking.hoverRegion, 1);
    viewer->TrackThePointerInTheDrawingArea(Point{int16_t(midV), int16_t(p.left - 2)});
    EXPECT_EQ(viewer->tracking.hoverRegion, 3);

    if (cairo_surface_t* image = ScreenPassImage(viewer)) {
        cairo_t* cr = cairo_create(image);
        cairo_set_source_rgb(cr, 1, 0, 0);
        cairo_set_line_width(cr, 1);
        for (int k = V::kLeftAxisBand; k <= V::kLowerAxisBand; ++k) {
            const Rect& b = Band(k);
            cairo_rectangle(cr, b.left + 0.5, b.top + 0.5, b.right - b.left - 1, b.bottom - b.top - 1);
        }
        cairo_stroke(cr);
        cairo_destroy(cr);
        (void)cairo_surface_write_to_png(image, "AxisHotRegionsTest-scatter-bands.png");
        cairo_surface_destroy(image);
    }
}

TEST_F(AxisHotRegionsTest, OffsetsWidenThePlotOnTheSideTheirAxisIsDrawn)
{
    // A 400 x 200 port over the world 0..100 both ways: one offset step is 0.8 pixels
    // across and 0.4 down.
    GraphicsPort port(0L, 0L, 400L, 200L);
    port.World(0, 0, 100, 100);
    auto* axes = new AxisProperty;
    AxisPropertyItem* items[4];
    for (auto*& item : items) item = new AxisPropertyItem;
    axes->InsertLowerXAxis(items[0]);
    axes->InsertLeftYAxis(items[1]);
    axes->InsertUpperXAxis(items[2]);
    axes->InsertRightYAxis(items[3]);
    delete viewer->drawing.currentAxis;
    viewer->drawing.currentAxis = axes;
    viewer->drawing.drawingActiveChart = 1;

    // One offset step widens the world by 0.2 % of its span: 10 steps are 2 units.
    struct Case {
        const char* what;
        short lowerX, leftY, upperX, rightY;
        int reverseX, reverseY;
        double xMin, yMin, xMax, yMax;   // the world the plot covers
    };
    const Case cases[] = {
        {"no offsets", 0, 0, 0, 0, 0, 0, 0, 0, 100, 100},
        {"left 10", 0, 10, 0, 0, 0, 0, -2, 0, 100, 100},
        {"left 10, X reversed", 0, 10, 0, 0, 1, 0, 0, 0, 102, 100},
        {"lower 10", 10, 0, 0, 0, 0, 0, 0, -2, 100, 100},
        {"lower 10, Y reversed", 10, 0, 0, 0, 0, 1, 0, 0, 100, 102},
        {"upper 10, Y reversed", 0, 0, 10, 0, 0, 1, 0, -2, 100, 100},
        {"right 5", 0, 0, 0, 5, 0, 0, 0, 0, 101, 100},
    };
    viewer->BuildAxisRectangles(&port, 0, 0, 100, 100);
    const Rect plain = viewer->chart.axisHotRect;
    EXPECT_NEAR(plain.right - plain.left, 400, 1);
    for (const Case& c : cases) {
        items[0]->SetAxisOffset(c.lowerX);
        items[1]->SetAxisOffset(c.leftY);
        items[2]->SetAxisOffset(c.upperX);
        items[3]->SetAxisOffset(c.rightY);
        items[0]->SetAxisReverseFlag(c.reverseX);
        items[1]->SetAxisReverseFlag(c.reverseY);
        viewer->BuildAxisRectangles(&port, 0, 0, 100, 100);
        const Rect r = viewer->chart.axisHotRect;
        int left = 0, right = 0, top = 0, bottom = 0;
        port.GetIntegerCoorX(c.xMin, &left);
        port.GetIntegerCoorX(c.xMax, &right);
        port.GetIntegerCoorY(c.yMax, &top);
        port.GetIntegerCoorY(c.yMin, &bottom);
        EXPECT_EQ(r.top, top) << c.what;
        EXPECT_EQ(r.left, left) << c.what;
        EXPECT_EQ(r.bottom, bottom) << c.what;
        EXPECT_EQ(r.right, right) << c.what;
        EXPECT_EQ(Band(ViewerPointer::kLeftAxisBand).left, r.left - 5) << c.what;
    }

    // Printing, exports and other charts than the active one leave everything alone.
    items[1]->SetAxisOffset(0);
    viewer->BuildAxisRectangles(&port, 0, 0, 100, 100);
    const Rect before = viewer->chart.axisHotRect;
    viewer->window.axisHotRects[ViewerPointer::kColumnGraphAxisRect] = Rect{1, 2, 3, 4};
    viewer->drawing.renderingOutput = 1;
    viewer->BuildAxisRectangles(&port, 50, 50, 60, 60);
    viewer->drawing.renderingOutput = 0;
    viewer->drawing.drawingActiveChart = 0;
    viewer->BuildAxisRectangles(&port, 50, 50, 60, 60);
    EXPECT_TRUE(SameRect(viewer->chart.axisHotRect, before));
    EXPECT_EQ(viewer->window.axisHotRects[ViewerPointer::kColumnGraphAxisRect].right, 4);
    // A rebuild clears the column graph's rectangle.
    viewer->drawing.drawingActiveChart = 1;
    viewer->BuildAxisRectangles(&port, 0, 0, 100, 100);
    EXPECT_TRUE(SameRect(viewer->window.axisHotRects[ViewerPointer::kColumnGraphAxisRect], Rect{0, 0, 0, 0}));
}

TEST_F(AxisHotRegionsTest, AChartWithoutRectangularAxesLeavesNoBandsBehind)
{
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const Rect p = viewer->chart.axisHotRect;
    const int midH = (p.left + p.right) / 2;
    ASSERT_EQ(BandsAt(midH, p.bottom), "34");
    // A print pass keeps the screen's bands.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 900, 800);
    EXPECT_EQ(RunThePrintPass(viewer, surface, 900, 800), 1);
    cairo_surface_destroy(surface);
    EXPECT_EQ(BandsAt(midH, p.bottom), "34");
    // A hidden chart has no axes to hit.
    viewer->chart.chartShown = 0;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(BandsAt(midH, p.bottom), "");
    viewer->chart.chartShown = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_EQ(BandsAt(midH, p.bottom), "34");
    // A pie draws no rectangular axes: nothing of the scatter's stays to be hit.
    SetChartTypeByID(viewer, bxSimpleObjectPieID);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(BandsAt(midH, p.bottom), "");
}

TEST_F(AxisHotRegionsTest, RegionKindsFollowTheChartTypeAndItsPopUps)
{
    // One region of each kind, registered as the drawers of the active pane do.
    app->InitiateChartPaneLabelAndTitleManagement(0);
    app->SetTheCurrentChartPaneID(0);
    auto region = [&](int x1, int y1, int x2, int y2, typeoftextbox kind) {
        TextBoxStructure b{};
        b.cornerX[0] = x1;
        b.cornerY[0] = y1;
        b.cornerX[1] = x2;
        b.cornerY[1] = y2;
        b.cornerX[2] = x2;
        b.cornerY[2] = y2 + 40;
        b.cornerX[3] = x1;
        b.cornerY[3] = y1 + 40;
        b.type = kind;
        app->AxisDrawingMethodProvidesThisAxisRegion(&b);
    };
    region(100, 100, 140, 100, 17);   // a quadrilateral 40 x 40
    region(200, 100, 300, 200, 18);   // a full ring
    region(400, 100, 500, 200, 19);   // a half ring with its diameter
    region(600, 100, 600, 300, 20);   // a segment
    // Points as (v, h): inside the quadrilateral, on the full ring's top, on the half
    // ring's diameter, beside the segment.
    const Point quad{120, 120}, ring{101, 250}, diameter{150, 420}, segment{200, 602};
    Point lowerArc{199, 450};
    ASSERT_EQ(app->HitInProvidedType(&lowerArc, 19), 0) << "a half ring has no lower arc";

    struct Case {
        int type, popUp1, popUp3;
        Point point;
        int hit;
    };
    const Case cases[] = {
        {24, 1, 1, segment, 0},  {94, 1, 1, segment, 1},  {94, 1, 1, ring, 0},      {18, 1, 1, quad, 1},
        {18, 1, 1, segment, 0},  {23, 1, 1, ring, 1},     {23, 1, 2, ring, 0},      {23, 1, 2, diameter, 1},
        {47, 1, 1, ring, 1},     {47, 2, 1, diameter, 1}, {42, 1, 1, ring, 1},      {42, 1, 1, segment, 1},
        {42, 1, 1, quad, 0},     {13, 1, 1, ring, 1},     {13, 1, 1, segment, 0},   {5, 1, 1, segment, 1},
    };
    SetSelectedTool(viewer, 0);
    for (const Case& c : cases) {
        SetChartTypeByID(viewer, c.type);
        SetPaletteValues(viewer, {}, {}, {1, c.popUp1, 1, c.popUp3});
        Point point = c.point;
        EXPECT_EQ(viewer->PtIsInAnUnspecifiedAxisRegion(&point) != 0, c.hit != 0)
            << c.type << " " << c.popUp1 << " " << c.popUp3 << " at " << c.point.h << "," << c.point.v;
    }
    // Zooming and drawing tools never point at an axis.
    SetChartTypeByID(viewer, bxMosaicMatrixChart);
    for (int tool : {2, 3, 5}) {
        SetSelectedTool(viewer, tool);
        Point point = segment;
        EXPECT_EQ(viewer->PtIsInAnUnspecifiedAxisRegion(&point), 0) << tool;
    }
}

TEST_F(AxisHotRegionsTest, WhichChartsCanOpenAnAxisDialog)
{
    // The four-sided dialog: a drawn scatter with both variables.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_NE(viewer->drawing.currentAxis, nullptr);
    int title = 7, range = 7, templ = 7;
    EXPECT_EQ(viewer->CanWeOpenAxisDialogsForBinaryAxis(&title, &range, &templ), 1);
    EXPECT_EQ(title + range + templ, 0);
    viewer->chart.picks[0] = -1;
    EXPECT_EQ(viewer->CanWeOpenAxisDialogsForBinaryAxis(&title, &range, &templ), 0);
    viewer->chart.picks[0] = 0;
    // Chart 7 also needs its Z; chart 0 needs none of the three.
    viewer->chart.chartType = bxBubbleScatterID;
    viewer->chart.picks[2] = -1;
    EXPECT_EQ(viewer->CanWeOpenAxisDialogsForBinaryAxis(&title, &range, &templ), 0);
    viewer->chart.chartType = bxHorizontalLineID;
    viewer->chart.picks[1] = -1;
    EXPECT_EQ(viewer->CanWeOpenAxisDialogsForBinaryAxis(&title, &range, &templ), 1);
    // Not a four-sided chart, whatever else holds.
    viewer->chart.chartType = bxSimpleObjectPieID;
    title = range = templ = 7;
    EXPECT_EQ(viewer->CanWeOpenAxisDialogsForBinaryAxis(&title, &range, &templ), 0);
    EXPECT_EQ(title + range + templ, 0);

    // With a template, its axes tell whether titles and ranges come from the user.
    viewer->chart.chartType = bxHorizontalLineID;
    auto* t = new PlotTemplateRecord(0L);
    ASSERT_EQ(viewer->InstallNewPlotTemplateRecord(t), 1);
    EXPECT_EQ(viewer->CanWeOpenAxisDialogsForBinaryAxis(&title, &range, &templ), 0) << "a template without axes";
    auto* axes = new AxisProperty;
    ASSERT_EQ(axes->CloneFromThis(viewer->factory.binary), 1);
    axes->GetRightYAxis()->SetTitleDefinedByUser(1);
    t->InstallAxisProperty(axes);
    EXPECT_EQ(viewer->CanWeOpenAxisDialogsForBinaryAxis(&title, &range, &templ), 1);
    EXPECT_EQ(title, 1);
    EXPECT_EQ(range, 0);
    EXPECT_EQ(templ, 1);

    // The charts whose whole area opens their own dialog.
    for (int type : {4, 13, 23, 31, 42, 94, 101, 122, 143}) {
        viewer->chart.chartType = type;
        EXPECT_EQ(viewer->CanWeOpenAxisDialogsForUnspecifiedAxisRegion(), 1) << type;
    }
    for (int type : {0, 7, 19, 24, 44, 120, 145}) {
        viewer->chart.chartType = type;
        EXPECT_EQ(viewer->CanWeOpenAxisDialogsForUnspecifiedAxisRegion(), 0) << type;
    }
}

// The mosaic registers each drawn side as a segment region along its plot's edge.
class MosaicAxisRegionsTest : public HeadlessViewerTestOf<ViewerPointer> {
protected:
    void PrepareTheApplication() override { ASSERT_EQ(app->SetupTheSymbols(), 1); }
    HeadlessWorksheet* MakeTheSource() override
    {
        HeadlessColumn x{"x", kBXSubText, {"a", "a", "a", "a", "b", "b", "b", "b", "b", "b"}};
        HeadlessColumn y{"y", kBXSubText, {"p", "p", "p", "q", "p", "q", "q", "r", "r", "r"}};
        return new HeadlessWorksheet("Counts", {x, y});
    }
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HeadlessViewerTestOf<ViewerPointer>::SetUp());
        SizeWindow(viewer->GetWindowPtr(), 900, 800, false);
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
        SetChartTypeByID(viewer, bxMosaicMatrixChart);
        SetVariablePicks(viewer, 0, 1);
        ASSERT_EQ(SetSelectionLists(viewer, {{0}, {1}}), 1);
        viewer->chart.borderX = viewer->chart.borderY = 0;
        viewer->chart.legendShown[0] = 0;
    }
    int At(int h, int v)
    {
        Point p{int16_t(v), int16_t(h)};
        return viewer->PtIsInAnUnspecifiedAxisRegion(&p);
    }
};

TEST_F(MosaicAxisRegionsTest, TheDrawnSidesAreHitAlongThePlotEdges)
{
    SetSelectedTool(viewer, 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const Rect p = viewer->chart.axisHotRect;
    ASSERT_GT(p.right - p.left, 100) << ReadLog();
    ASSERT_GT(p.bottom - p.top, 100);
    const int midH = (p.left + p.right) / 2, midV = (p.top + p.bottom) / 2;
    struct Case {
        int h, v, hit;
    };
    const Case cases[] = {
        {midH, p.bottom, 1},     {midH, p.bottom + 3, 1}, {midH, p.bottom - 3, 1}, {midH, p.bottom + 8, 0},
        {midH, p.top, 1},        {p.left, midV, 1},       {p.right, midV, 1},      {p.right + 8, midV, 0},
        {midH, midV, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(At(c.h, c.v) != 0, c.hit != 0) << c.h << "," << c.v;
    EXPECT_EQ(viewer->CanWeOpenAxisDialogsForUnspecifiedAxisRegion(), 1);
    // The pointer over a side shows the axis region of the whole chart.
    viewer->TrackThePointerInTheDrawingArea(Point{int16_t(p.bottom), int16_t(midH)});
    EXPECT_EQ(viewer->tracking.hoverRegion, 7);

    SetSelectedTool(viewer, 2);
    EXPECT_EQ(At(midH, p.bottom), 0);
}

// A print, an export or a copy draws the chart again in the output's coordinates: the
// screen's regions and label boxes stay as the screen drew them.
TEST_F(MosaicAxisRegionsTest, TheRegionsSurviveAPrintAndACopy)
{
    SetSelectedTool(viewer, 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const Rect p = viewer->chart.axisHotRect;
    const int midH = (p.left + p.right) / 2, midV = (p.top + p.bottom) / 2;
    ASSERT_NE(At(midH, p.bottom), 0);
    const TextBoxStructureStack* screenBoxes = app->GetPointerToAxisLabelAndTitleSelectionTextBoxes();
    ASSERT_NE(screenBoxes, nullptr);
    const int32_t kept = screenBoxes->Howmany();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 900, 800);
    EXPECT_EQ(RunThePrintPass(viewer, surface, 900, 800), 1);
    cairo_surface_destroy(surface);
    char** pdf = nullptr;
    OpenCPicParams parameters{};
    viewer->SetShouldWeUseQuartzForGraphics(1);
    viewer->CopyGraphicsViewerToHandle(&pdf, nullptr, &parameters);
    if (pdf) DisposeHandle(pdf);
    ASSERT_NE(app->GetPointerToAxisLabelAndTitleSelectionTextBoxes(), nullptr);
    EXPECT_EQ(app->GetPointerToAxisLabelAndTitleSelectionTextBoxes()->Howmany(), kept);
    for (const Point q : {Point{int16_t(p.bottom), int16_t(midH)}, Point{int16_t(midV), int16_t(p.left)}})
        EXPECT_NE(At(q.h, q.v), 0) << q.h << "," << q.v;
}

} // namespace
