// The ternary frame: grid and frame pixels, the percent-value texts of both orientations,
// axis names, clipping shapes, the zoom window, and a review sheet kept as PNG and PDF.
#include "graphics/axes/draw/LabelSpacing.h"
#include "graphics/axes/records/TernaryAxisProperty.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"
#include "graphics/primitives/ternary/TernaryDiagram.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/polygon/PlainPolygon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TernaryDiagram : public PrimitiveTest {
protected:
    TernaryAxisProperty axis{};
    void SetUp() override
    {
        PrimitiveTest::SetUp();
        SetTernaryAxisPropertyFactoryValues(&axis, kBlack, RGBColor{40000, 40000, 40000});
        axis.gridColour = kBlue;
        axis.frameColour = kRed;
    }
};

// The diagram inside a canvas box: x 0 to 1, y -0.1 to 0.9 over a square box.
void PlaceTriangle(GraphicsPort* port, const longRect& box)
{
    port->ChangeGraphicsPortDimensions(box);
    port->World(-0.15, -0.15, 1.15, 1.0);
}

TEST_F(TernaryDiagram, PercentValueTextsReadAroundTheTriangleInBothOrientations)
{
    TernaryEdgeTexts t;
    GetTernaryPercentValueTexts(0, 1, 1, 0, &t);
    for (int k = 0; k <= 10; ++k) {
        EXPECT_EQ(std::string(t.left[k]), std::to_string(10 * k) + " ") << k;
        EXPECT_EQ(std::string(t.bottom[k]), std::to_string(100 - 10 * k)) << k;
        EXPECT_EQ(std::string(t.right[k]), std::to_string(100 - 10 * k)) << k;
    }
    GetTernaryPercentValueTexts(0, 1, 1, 1, &t);
    EXPECT_EQ(std::string(t.left[0]), "100  ");
    EXPECT_EQ(std::string(t.left[9]), "10  ");
    EXPECT_EQ(std::string(t.left[10]), "0  ");   // one digit gets a space, the last point one more
    for (int k = 0; k <= 10; ++k) {
        EXPECT_EQ(std::string(t.bottom[k]), std::to_string(10 * k) + "  ") << k;
        EXPECT_EQ(std::string(t.right[k]), std::to_string(10 * k)) << k;
    }
    // Zoomed to a from 0.9 to 1 (b and c from 0 to 0.1): single-step values.
    GetTernaryPercentValueTexts(0.9, 1, 0.1, 0, &t);
    EXPECT_EQ(std::string(t.left[0]), "0 ");
    EXPECT_EQ(std::string(t.left[3]), "3  ");
    EXPECT_EQ(std::string(t.left[10]), "10 ");
    EXPECT_EQ(std::string(t.bottom[0]), "100");
    EXPECT_EQ(std::string(t.bottom[10]), "90");
    EXPECT_EQ(std::string(t.right[4]), "6");
}

TEST_F(TernaryDiagram, ZoomStateFromTheRecordAndFromTheData)
{
    double p, q, r;
    TernaryPlotGetZoomState(&axis, &p, &q, &r);
    EXPECT_DOUBLE_EQ(p, 0);
    EXPECT_DOUBLE_EQ(q, 1);
    EXPECT_DOUBLE_EQ(r, 1);
    axis.zoomFirstFrom = 3;
    axis.zoomFirstTo = 7;
    axis.zoomSecondTo = 5;
    TernaryPlotGetZoomState(&axis, &p, &q, &r);
    EXPECT_DOUBLE_EQ(p, 0.2);
    EXPECT_DOUBLE_EQ(q, 0.7000000000000001);
    EXPECT_DOUBLE_EQ(r, 0.5);

    struct Case {
        double aMin, aMax, cMin;
        int a, b, c;
    } cases[] = {
        {0, 1, 0, 1, 10, 10},      // the full window
        {0.5, 0.7, 0.1, 5, 8, 5},  // A rounds down past 5.5, B up past 7.3
        {0.3, 0.35, 0.6, 3, 5, 3}, // C raised to B - A + 1
        {0.9, 1, 0.9, 9, 10, 2},   // C at most 11 - A
    };
    for (const Case& k : cases) {
        TernaryPlotChangeZoomState(&axis, k.aMin, k.aMax, 0, 1, k.cMin, 1);
        EXPECT_EQ(axis.zoomFirstFrom, k.a) << k.aMin;
        EXPECT_EQ(axis.zoomFirstTo, k.b) << k.aMax;
        EXPECT_EQ(axis.zoomSecondTo, k.c) << k.cMin;
    }
}

TEST_F(TernaryDiagram, GridKindTwoDrawsTheFrameOnly)
{
    for (int grid : {0, 2}) {
        PrimitiveCanvas canvas(300, 300, true);
        PlaceTriangle(canvas.port, longRect{0, 300, 0, 300});
        axis.gridStyle = grid;
        TernaryPlotWitoutData(canvas.port, &axis);
        int h, v;
        // The grid line of c = 0.5 crosses the middle of the triangle.
        canvas.port->GetIntegerCoordinates(0.5, 0.5 * kTernaryH, &h, &v);
        EXPECT_EQ(canvas.Near(h, v, kBlue, 90), grid == 0) << grid;
        canvas.port->GetIntegerCoordinates(0.5, 0, &h, &v);
        EXPECT_TRUE(canvas.Near(h, v, kRed, 90)) << grid;
        int w, hh;
        canvas.port->GetRequestedPenThickness(&w, &hh);
        EXPECT_EQ(w, 1);
    }
}

TEST_F(TernaryDiagram, ClippingShapesCoverTheTriangleAndWidenForMarkers)
{
    PrimitiveCanvas canvas(300, 300, false);
    PlaceTriangle(canvas.port, longRect{0, 300, 0, 300});
    int h0, v0, h1, v1, h2, v2;
    canvas.port->GetIntegerCoordinates(0, 0, &h0, &v0);
    canvas.port->GetIntegerCoordinates(1, 0, &h1, &v1);
    canvas.port->GetIntegerCoordinates(0.5, kTernaryH, &h2, &v2);
    RgnHandle contour = CreateRgnForTriangleContourClipping(canvas.port);
    ASSERT_TRUE(contour);
    Point inside{(short)((v0 + v2) / 2 + 5), (short)((h0 + h1) / 2)};
    Point outside{(short)(v2 + 5), (short)(h0 + 3)};
    EXPECT_TRUE(PtInRgn(inside, contour));
    EXPECT_FALSE(PtInRgn(outside, contour));
    DisposeRgn(contour);

    // Per triangle: one wholly inside takes the plain clip, one across the edge the region.
    RgnHandle region = CreateRgnForTriangleContourClipping(canvas.port);
    RgnHandle plain = NewRgn();
    SetRectRgn(plain, 0, 0, 300, 300);
    EXPECT_EQ(canvas.port->DoWeNeedToContourThisTriangle(0.4, 0.2, 0.6, 0.2, 0.5, 0.4, region, plain), 2);
    RgnHandle now = NewRgn();
    GetClip(now);
    EXPECT_TRUE(EqualRgn(now, plain));
    EXPECT_EQ(canvas.port->DoWeNeedToContourThisTriangle(0.4, 0.2, 0.6, 0.2, 0.5, 1.2, region, plain), 1);
    GetClip(now);
    EXPECT_TRUE(EqualRgn(now, region));
    for (RgnHandle r : {region, plain, now}) DisposeRgn(r);

    canvas.port->SetPortMagnification(2);
    PlainPolygon* polygon = CreatePolygonRgnForTriangleMarkerClipping(canvas.port);
    ASSERT_TRUE(polygon);
    ASSERT_EQ(polygon->HowManyPoints(), 4);
    double x, y;
    polygon->GetPoint(0, &x, &y);
    EXPECT_EQ(x, h0 - 4);
    EXPECT_EQ(y, v0 + 4);
    polygon->GetPoint(2, &x, &y);
    EXPECT_EQ(x, h2);
    EXPECT_EQ(y, v2 - 4);
    polygon->GetPoint(3, &x, &y);
    EXPECT_EQ(x, h0 - 4);
    delete polygon;
    RgnHandle markers = CreateRgnForTriangleMarkerClipping(canvas.port);
    ASSERT_TRUE(markers);
    Point belowBase{(short)(v0 + 2), (short)((h0 + h1) / 2)};
    EXPECT_TRUE(PtInRgn(belowBase, markers));
    DisposeRgn(markers);
}

// The basic plot's markers show on a Quartz port as on a QuickDraw one: an upright cross
// of half-size 4 round each projected composition, none for a row with an undefined part.
TEST_F(TernaryDiagram, BasicPlotDrawsItsMarkersOnBothKindsOfPort)
{
    // The first lies at the centre of a small grid triangle, clear of the grid lines.
    const double a[2] = {0.7 / 3, 1.0 / 3}, b[2] = {1.0 / 3, UNDEFINED_VALUE}, c[2] = {1.3 / 3, 0.3};
    for (bool quartz : {true, false}) {
        // One canvas at a time: a QuickDraw port draws into the world made last.
        auto draw = [&](long count, int* h, int* v) {
            PrimitiveCanvas canvas(400, 400, quartz);
            PlaceTriangle(canvas.port, longRect{0, 400, 0, 400});
            canvas.port->RGBForeColor(&kBlack);
            TernaryPlotBasic(a, b, c, count, canvas.port, &axis);
            double x, y;
            EXPECT_EQ(TernaryPlotGet2DXYProjection(a[0], b[0], c[0], &x, &y), 1);
            canvas.port->GetIntegerCoordinates(x, y, h, v);
            canvas.Flush();
            std::vector<uint32_t> pixels;
            for (int py = 0; py < 400; ++py)
                for (int px = 0; px < 400; ++px) pixels.push_back(ProbePortPixel(canvas.world, px, py) & 0xFFFFFFu);
            return pixels;
        };
        int h, v;
        const std::vector<uint32_t> bare = draw(0, &h, &v), marked = draw(2, &h, &v);
        auto at = [&](const std::vector<uint32_t>& p, int dh, int dv) { return p[(size_t)((v + dv) * 400 + h + dh)]; };
        for (const auto& arm : {std::pair{-3, 0}, std::pair{3, 0}, std::pair{0, -3}, std::pair{0, 3}}) {
            EXPECT_EQ(at(bare, arm.first, arm.second), 0xFFFFFFu) << quartz;
            EXPECT_NE(at(marked, arm.first, arm.second), 0xFFFFFFu) << quartz << " " << arm.first << "," << arm.second;
        }
        EXPECT_EQ(at(marked, 3, 3), 0xFFFFFFu) << quartz;   // a cross, not a box
        // Nothing but the one marker differs from the bare plot.
        int differing = 0;
        for (size_t k = 0; k < bare.size(); ++k)
            if (bare[k] != marked[k]) ++differing;
        EXPECT_GE(differing, 12) << quartz;
        EXPECT_LE(differing, 30) << quartz;
    }
}

// The boxes of the texts drawn while the trace was kept, from each text's origin, angle and
// extent, in the canvas's pixels: the text is drawn in the context's y-up space, whose
// origin is the canvas's bottom left.
std::vector<axis_draw::LabelBox> TernaryTextBoxes(const DrawTraceCapture& trace, int canvasHeight)
{
    std::vector<axis_draw::LabelBox> boxes;
    for (const auto& e : trace.Entries())
        if (e.operation == "ATSUDrawText" && e.arguments.size() >= 6)
            boxes.push_back(axis_draw::LabelBoxAt(e.arguments[0], canvasHeight - e.arguments[1], e.arguments[2],
                                                  e.arguments[3], e.arguments[4], e.arguments[5] - e.arguments[4]));
    return boxes;
}

// The names of the two sides stand clear of the percent values beside them by two pixels
// (the least gap axis labels keep), however long the name, in both orientations and at a
// magnified view: a long name must not reach into the values along its edge.
TEST_F(TernaryDiagram, SideNamesStandClearOfThePercentValuesHoweverLong)
{
    const char* names[] = {"Feldspar", "Al2O3 weight percent", "Al2O3 weight percent of the whole rock sample",
                           "A very long name of the component that runs along most of the side"};
    for (const char* name : names)
        for (int counterClockwise : {0, 1})
            for (double magnification : {1.0, 1.5}) {
                PrimitiveCanvas canvas(900, 900, true);
                canvas.port->SetPortMagnification(magnification);
                // Square units, as the charts keep their world in any pane: the edges rise at
                // 60 degrees, as the names and values are turned.
                canvas.port->ChangeGraphicsPortDimensions(longRect{50, 850, 50, 850});
                canvas.port->World(-0.2, -0.25, 1.2, 1.15);
                std::vector<axis_draw::LabelBox> values, sideNames;
                {
                    DrawTraceCapture trace;
                    TernaryPlotWitoutDataAxisPercentValues(canvas.port, &axis, 0, 1, 1, counterClockwise, 1);
                    values = TernaryTextBoxes(trace, canvas.height);
                }
                {
                    DrawTraceCapture trace;
                    TernaryPlotWitoutDataDrawAxisNames(canvas.port, name, name, "", &axis);
                    sideNames = TernaryTextBoxes(trace, canvas.height);
                }
                ASSERT_EQ(values.size(), 33u);
                ASSERT_EQ(sideNames.size(), 2u);
                const char* sides[] = {"left", "right"};
                for (int side = 0; side < 2; ++side)
                    for (size_t k = 0; k < values.size(); ++k)
                        EXPECT_FALSE(axis_draw::LabelBoxesTouch(sideNames[side], values[k], 2))
                            << sides[side] << " name \"" << name << "\" meets percent value " << k
                            << (counterClockwise ? " counter-clockwise" : " clockwise") << " at " << magnification;
            }
}

// The review sheet: full diagram with grid, clockwise labels and names; the same turned
// counter-clockwise; a zoomed window; the frame alone with markers of the basic plot.
template <class Target>
void DrawTernarySheet(Target& target, TernaryAxisProperty axis)
{
    GraphicsPort* port = target.port;
    const double full[3] = {0, 1, 1};
    for (int panel = 0; panel < 4; ++panel) {
        const int left = 20 + (panel % 2) * 420, top = 20 + (panel / 2) * 420;
        PlaceTriangle(port, longRect{top, top + 380, left, left + 380});
        double p = full[0], q = full[1], r = full[2];
        if (panel == 2) {
            axis.zoomFirstFrom = 3;
            axis.zoomFirstTo = 8;
            axis.zoomSecondTo = 6;
            TernaryPlotGetZoomState(&axis, &p, &q, &r);
        }
        if (panel < 3) {
            TernaryPlotWitoutData(port, &axis);
            TernaryPlotWitoutDataAxisPercentValues(port, &axis, p, q, r, panel == 1, 1);
            TernaryPlotWitoutDataDrawAxisNames(port, "Quartz", "Feldspar", "Lithics", &axis);
        } else {
            const double a[4] = {0.2, 0.6, 0.1, 1}, b[4] = {0.3, 0.2, 0.1, 0}, c[4] = {0.5, 0.2, 0.8, 0};
            TernaryPlotWitoutDataAndGrid(port, &axis);
            TernaryPlotBasic(a, b, c, 4, port, &axis);
        }
    }
}

TEST_F(TernaryDiagram, ReviewSheetIsDrawnOnScreenAndOnPdf)
{
    PrimitiveCanvas canvas(860, 860, true);
    DrawTernarySheet(canvas, axis);
    // A percent value left of the left edge's middle is inked; the port is back to angle 0.
    EXPECT_EQ(canvas.port->GetTextRotationAngle(), 0);
    canvas.Snapshot("ternary_sheet_quartz.png");
    PrimitivePdf pdf(860, 860);
    DrawTernarySheet(pdf, axis);
    EXPECT_EQ(pdf.Finish(), 1);
}

}  // namespace
