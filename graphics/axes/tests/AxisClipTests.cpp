// Clip areas of axis descriptions (offset bands, reversal, the logarithmic floor, axes that
// are off, missing items, plots beyond 16-bit pixels), the bare frame of axis lines and
// the centred lower X title, and the pixel spacing of grid positions.
#include "graphics/axes/draw/AxisDrawHelpers.h"
#include "graphics/axes/tests/AxisDrawFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace axis_draw_test;

namespace {

class AxisClip : public PrimitiveTest {};

TEST_F(AxisClip, ClipAreasAreWidenedByTheOffsetsOfAllFourItems)
{
    GraphicsPort port(longRect{0, 500, 0, 1000});
    port.World(-200, -100, 300, 150);
    struct Case {
        int reverseX, logX, leftYOn;
        double left, right, worldLeft, worldRight;
    };
    const Case cases[] = {
        {0, 0, 1, -10, 100, -120, 210},
        {1, 0, 1, 0, 110, -110, 220},   // the left Y offset widens the high end
        {0, 0, 0, -10, 100, -120, 210},   // an axis that is off still widens
    };
    for (const Case& c : cases) {
        AxisProperty p;
        FillFour(&p, 0, 100, 10, 0, 50, 10);
        p.GetLeftYAxis()->SetAxisOffset(50);
        p.GetLeftYAxis()->SetAxisState(c.leftYOn);
        p.GetLowerXAxis()->SetAxisReverseFlag(c.reverseX);
        Rect r{};
        DFPRect w{};
        ASSERT_EQ(port.FillInAxisClipQuickDrawRect(&p, &r, &w), 1);
        EXPECT_DOUBLE_EQ(w.left, c.worldLeft);
        EXPECT_DOUBLE_EQ(w.right, c.worldRight);
        EXPECT_DOUBLE_EQ(w.top, -50);
        EXPECT_DOUBLE_EQ(w.bottom, 100);
        int h1, h2, v1, v2;
        port.GetIntegerCoorX(c.left, &h1);
        port.GetIntegerCoorX(c.right, &h2);
        port.GetIntegerCoorY(0, &v1);
        port.GetIntegerCoorY(50, &v2);
        // The far end pixels are inside: the rectangle ends one past them.
        EXPECT_EQ(r.left, std::min(h1, h2));
        EXPECT_EQ(r.right, std::max(h1, h2) + 1);
        EXPECT_EQ(r.top, std::min(v1, v2));
        EXPECT_EQ(r.bottom, std::max(v1, v2) + 1);
        // The explicit-range form gives the same device rectangle.
        Rect again{};
        EXPECT_EQ(port.FillInAxisClipQuickDrawRect(&p, 0, 100, 0, 50, &again), 1);
        EXPECT_EQ(again.left, r.left);
        EXPECT_EQ(again.bottom, r.bottom);
    }
}

TEST_F(AxisClip, LogarithmicFloorAndTheOtherRangePairs)
{
    GraphicsPort port(longRect{0, 500, 0, 1000});
    port.World(0.5, -100, 2000, 150);
    AxisProperty p;
    FillFour(&p, 1, 1000, 1, 0, 50, 10);
    p.GetLowerXAxis()->SetAxisScale(kLogAxisScale);
    p.GetUpperXAxis()->SetAxisExtremalValue(10, 20, 1);
    p.GetRightYAxis()->SetAxisExtremalValue(-5, 5, 1);
    Rect r;
    DFPRect w;
    ASSERT_EQ(port.FillInAxisClipQuickDrawRect(&p, &r, &w), 1);
    EXPECT_EQ(w.left, 1e-99);
    ASSERT_EQ(port.FillInAxisClipQuickDrawRectUpperXAndRightYBased(&p, &r, &w), 1);
    EXPECT_DOUBLE_EQ(w.left, 0);
    EXPECT_DOUBLE_EQ(w.right, 30);
    EXPECT_DOUBLE_EQ(w.top, -15);
    EXPECT_DOUBLE_EQ(w.bottom, 15);
    ASSERT_EQ(port.FillInAxisClipQuickDrawRectUpperXAndLeftYBased(&p, &r, &w), 1);
    EXPECT_DOUBLE_EQ(w.right, 30);
    EXPECT_DOUBLE_EQ(w.bottom, 100);
    ASSERT_EQ(port.FillInAxisClipQuickDrawRectLowerXAndRightYBased(&p, &r, &w), 1);
    EXPECT_DOUBLE_EQ(w.left, 1 - 999);   // no floor in this member
}

TEST_F(AxisClip, MissingItemsLeaveTheRectanglesAndHugePlotsDoNotWrap)
{
    GraphicsPort port(longRect{0, 40000, 0, 40000});
    port.World(0, 0, 100, 100);
    AxisProperty partial;
    partial.InsertLowerXAxis(Item(0, 100, 10));
    Rect r{1, 2, 3, 4};
    DFPRect w{5, 6, 7, 8};
    EXPECT_EQ(port.FillInAxisClipQuickDrawRect(&partial, &r, &w), 0);
    EXPECT_EQ(port.FillInAxisClipQuickDrawRectUpperXAndRightYBased(&partial, &r, &w), 0);
    EXPECT_EQ(port.FillInAxisClipQuickDrawRect(&partial, 0, 1, 0, 1, &r), 0);
    EXPECT_EQ(port.FillInAxisClipQuickDrawRectIgnoreOffsets(&partial, &r), 0);
    EXPECT_EQ(r.top, 1);
    EXPECT_EQ(r.right, 4);
    EXPECT_EQ(w.top, 5);

    AxisProperty p;
    FillFour(&p, 0, 100, 10, 0, 100, 10);
    ASSERT_EQ(port.FillInAxisClipQuickDrawRect(&p, &r, &w), 1);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, 40001);
    EXPECT_EQ(r.bottom, 40001);
    ASSERT_EQ(port.FillInAxisClipQuickDrawRectIgnoreOffsets(&p, &r), 1);
    EXPECT_EQ(r.right, 40000);
}

// Grid and tick positions a pixel apart are each drawn, closer ones are not; positions a
// world maps beyond the device's integer range are all drawn at its end, so the first is
// drawn and the rest would only draw over it.
TEST_F(AxisClip, GridPositionsBeyondTheDevicesRangeAreOnePixel)
{
    GraphicsPort port(longRect{0, 100, 0, 100});
    port.World(0, 0, 1e-3, 1);   // 10^5 pixels a unit along x
    axis_draw::PositionPixelSpacing near(&port, true);
    EXPECT_TRUE(near.Clear(0));
    EXPECT_FALSE(near.Clear(0.5e-5));
    EXPECT_TRUE(near.Clear(1e-5));
    axis_draw::PositionPixelSpacing far(&port, true);
    int drawn = 0;
    for (int i = 0; i < 1000; ++i) drawn += far.Clear(-1e9 - i * 1e3) ? 1 : 0;
    EXPECT_EQ(drawn, 1);

    // A world with a not-a-number end maps every position to no number, which the port
    // draws on one pixel: thousands of minor grid lines there were each stroked over the first.
    GraphicsPort flat(longRect{0, 100, 0, 100});
    flat.World(std::nan(""), 0, 5, 1);
    axis_draw::PositionPixelSpacing none(&flat, true);
    drawn = 0;
    for (int i = 0; i < 1000; ++i) drawn += none.Clear(i * 0.5) ? 1 : 0;
    EXPECT_EQ(drawn, 1);
    // A position that maps to a number after them is drawn again.
    axis_draw::PositionPixelSpacing mixed(&port, true);
    EXPECT_TRUE(mixed.Clear(std::nan("")));
    EXPECT_FALSE(mixed.Clear(std::nan("")));
    EXPECT_TRUE(mixed.Clear(0));
    EXPECT_TRUE(mixed.Clear(std::nan("")));
}

// A line stroked exactly on a range's end (the Y minimum, the X maximum as well as the
// other two) lies inside the clip the charts draw their data through, in both drawing
// modes: the clip takes in the end pixels rather than stopping on them.
TEST_F(AxisClip, StrokesOnTheFourRangeEndsAreInsideTheClip)
{
    for (const bool quartz : {false, true}) {
        for (const int reverseY : {0, 1}) {
            PrimitiveCanvas canvas(200, 200, quartz);
            canvas.port->World(-1, -1, 11, 11);
            AxisProperty p;
            FillFour(&p, 0, 10, 2, 0, 10, 2);
            p.GetLeftYAxis()->SetAxisReverseFlag(reverseY);
            canvas.port->AxisOrientation(0, reverseY);
            Rect clip{};
            DFPRect world{};
            ASSERT_EQ(canvas.port->FillInAxisClipQuickDrawRect(&p, &clip, &world), 1);
            ::ClipRect(&clip);
            if (canvas.context) {
                CGContextSaveGState(canvas.context);
                CGContextClipToRect(canvas.context,
                                    CGRectMake(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top));
            }
            const RGBColor red{65535, 0, 0};
            canvas.port->RGBForeColor(&red);
            canvas.port->PenThickness(1, 1);
            struct Edge {
                const char* name;
                double x1, y1, x2, y2;
            };
            const Edge edges[] = {{"y minimum", 0, 0, 10, 0}, {"y maximum", 0, 10, 10, 10},
                                  {"x minimum", 0, 0, 0, 10}, {"x maximum", 10, 0, 10, 10}};
            for (const Edge& e : edges) {
                canvas.port->PortMoveto(e.x1, e.y1);
                canvas.port->Drawto(e.x2, e.y2);
            }
            canvas.Flush();
            if (canvas.context) CGContextRestoreGState(canvas.context);
            const Rect whole{0, 0, 200, 200};
            ::ClipRect(&whole);
            for (const Edge& e : edges) {
                int h, v;
                canvas.port->GetIntegerCoordinates((e.x1 + e.x2) / 2, (e.y1 + e.y2) / 2, &h, &v);
                EXPECT_TRUE(canvas.Near(h, v, red, 40))
                    << e.name << (quartz ? " quartz" : " quickdraw") << " reversed " << reverseY << " pixel "
                    << std::hex << canvas.Pixel(h, v);
            }
        }
    }
}

TEST_F(AxisClip, FrameOnlyDrawsTheLinesOfTheAxesThatAreOn)
{
    PrimitiveCanvas canvas(200, 200, false);
    canvas.port->World(-1, -1, 11, 11);
    struct Case {
        double xmin, xmax, xstep;
        int onMask;   // lower X, upper X, left Y, right Y
        size_t lines;
        const char* log;
    };
    const Case cases[] = {
        {0, 10, 2, 0xF, 4, nullptr},
        {5, 5, 1, 0xF, 4, "DrawXYAxis xmin >= xmax"},
        {0, 10, 0, 0xF, 0, "DrawXYAxis xstep == 0"},
        {0, 10, -2, 0xF, 4, nullptr},
        {0, 10, 2, 0x4, 1, nullptr},
    };
    for (const Case& c : cases) {
        AxisProperty p;
        FillFour(&p, c.xmin, c.xmax, c.xstep, 0, 10, 2);
        AxisPropertyItem* items[4] = {p.GetLowerXAxis(), p.GetUpperXAxis(), p.GetLeftYAxis(), p.GetRightYAxis()};
        for (int i = 0; i < 4; ++i) items[i]->SetAxisState((c.onMask >> i) & 1);
        TakeLog();
        DrawTraceCapture trace;
        canvas.port->DrawXYAxisFrameOnly(&p);
        canvas.port->FlushPort();
        std::vector<TraceSegment> lines = Segments(trace);
        EXPECT_EQ(lines.size(), c.lines) << c.xmin << " " << c.xstep;
        std::string log = TakeLog();
        if (c.log) {
            EXPECT_NE(log.find(c.log), std::string::npos) << log;
        }
        if (c.xmin == 5 && !lines.empty()) {
            int h;
            canvas.port->GetIntegerCoorX(4.5, &h);
            EXPECT_EQ(std::min(lines[0].x1, lines[0].x2), h);
        }
        if (c.onMask == 0x4 && lines.size() == 1) {
            int h;
            canvas.port->GetIntegerCoorX(0, &h);
            EXPECT_EQ(lines[0].x1, h);
            EXPECT_EQ(lines[0].x2, h);
        }
    }
}

TEST_F(AxisClip, CentredLowerXTitle)
{
    PrimitiveCanvas canvas(400, 300, false);
    canvas.port->World(0, 0, 100, 50);
    AxisProperty p;
    FillFour(&p, 0, 100, 10, 0, 50, 10);
    char title[] = "Temperature";
    p.GetLowerXAxis()->SetAxisTitle(title);
    DrawTraceCapture trace;
    canvas.port->DrawLowerXVariableNameInCentre(&p);
    std::vector<TextAt> texts = Texts(trace);
    ASSERT_EQ(texts.size(), 1u);
    int h, v;
    canvas.port->GetIntegerCoordinates(50, 25, &h, &v);
    const int w = canvas.port->GetStringWidth(title), a = canvas.port->GetStringHeight(nullptr);
    EXPECT_EQ(texts[0].x, h + static_cast<int>(-w * 0.5));
    EXPECT_EQ(texts[0].y, v + static_cast<int>(a * 0.5));
    char empty[] = "";
    p.GetLowerXAxis()->SetAxisTitle(empty);
    trace.Clear();
    canvas.port->DrawLowerXVariableNameInCentre(&p);
    EXPECT_TRUE(Texts(trace).empty());
    int ph, pv;
    canvas.port->GetCurrentIntegerDeviceCoordinates(&ph, &pv);
    EXPECT_EQ(ph, h);
    EXPECT_EQ(pv, v);
}

}   // namespace
