// Pen thickness with magnification, colours with the port's opacities, the delayed axis
// lines, the fixed crosses and the polygon overlap tests.
#include "foundation/globals/GlobalFlags.h"
#include "foundation/platform/QuartzStateHelpers.h"
#include "graphics/port/tests/PortDrawingFixture.h"
#include "numerics/polygon/PlainPolygon.h"

#include <gtest/gtest.h>

namespace {

struct ThicknessCase {
    int w, h;
    double magnification;
    double thinnest;
    int scalingOff;
    int suspended;
    int penW, penH;
    float lineWidth;
};

const ThicknessCase kThickness[] = {
    {255, 255, 2, 0.5, 0, 0, 1, 1, 1.0f},    // thinnest pen at magnification 2
    {255, 255, 4, 0.5, 0, 0, 2, 2, 2.0f},
    {255, 255, 4, 0.5, 1, 0, 1, 1, 1.0f},    // scaling off: always one pixel
    {0, 0, 1, 0.5, 0, 0, 1, 1, 1.0f},        // at least one pixel and width 1
    {1, 1, 1.5, 0.5, 0, 0, 1, 1, 1.5f},
    {1, 1, 1.5, 0.5, 0, 1, 1, 1, 1.0f},      // antialias suspended: integer width
    {3, 2, 4, 0.5, 1, 0, 3, 2, 3.0f},        // scaling off keeps the size
    {3, 2, 2, 0.5, 0, 0, 6, 4, 6.0f},
};

TEST(PenState, ThicknessTable) {
    for (const ThicknessCase& c : kThickness) {
        PortDrawing d(20, 20, true);
        TheGlobalApplicationRuntimeFlags->penThicknessScale = c.thinnest;
        int scaleOn = c.scalingOff ? 0 : 1;
        d.port->SetPenThicknessScalingState(&scaleOn);
        d.port->SetPortMagnification(c.magnification);
        if (c.suspended) d.port->SaveAndSetCGGraphicsStateToNoAntialias();
        EXPECT_EQ(d.port->PenThickness(c.w, c.h), 1);
        int w, h;
        d.port->GetPenSize(&w, &h);
        EXPECT_EQ(w, c.penW) << c.w << " x" << c.magnification;
        EXPECT_EQ(h, c.penH) << c.w << " x" << c.magnification;
        EXPECT_FLOAT_EQ(d.port->GetQuartzLineWidth(), c.lineWidth) << c.w << " x" << c.magnification;
        if (c.suspended) d.port->RestoreCGGraphicsState();
        d.port->SetPenThicknessScalingState(&scaleOn);  // restores
        EXPECT_EQ(TheGlobalApplicationRuntimeFlags->penThicknessScalingOff, 0);
    }
    TheGlobalApplicationRuntimeFlags->penThicknessScale = 0.5;
    EXPECT_EQ(TheGlobalApplicationFlags->quartzStateDepth, 0);
}

TEST(PenState, ThicknessAbove255IsIgnoredEntirely) {
    PortDrawing d(20, 20, true);
    d.port->PenThickness(256, 1);
    int w, h, rw, rh;
    d.port->GetPenSize(&w, &h);
    d.port->GetRequestedPenThickness(&rw, &rh);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(rw, -1);
    EXPECT_EQ(rh, -1);
}

TEST(PenState, ColoursTakeTheOpacitiesInForceAtTheColourCall) {
    PortDrawing d(20, 20, true);
    TraceRecorder trace;
    RGBColor blue{0, 0, 65535};
    auto strokeAndFill = [&](float* strokeAlpha, float* fillAlpha) {
        d.port->DrawLineInDeviceCoordinates(1, 1, 10, 1);
        CGContextFillRect(d.context, CGRectMake(2, 2, 3, 3));
        *strokeAlpha = (float)trace.Last("stroke")->strokeColor[3];
        *fillAlpha = (float)trace.Last("fill")->fillColor[3];
    };
    float s, f;
    d.port->SetPortOpaqueness(0.5f, 0.25f, 0.75f);
    d.port->RGBForeColor(&blue);
    strokeAndFill(&s, &f);
    EXPECT_FLOAT_EQ(s, 0.5f);
    EXPECT_FLOAT_EQ(f, 0.25f);
    EXPECT_FLOAT_EQ((float)trace.Last("stroke")->strokeColor[2], 1.0f);
    // A later opacity waits for the next colour call.
    d.port->SetPortOpaqueness(1, 1, 1);
    strokeAndFill(&s, &f);
    EXPECT_FLOAT_EQ(s, 0.5f);
    // Axis-drawn mode: both take the axis opacity.
    d.port->SetPortOpaqueness(0.5f, 0.25f, 0.75f);
    d.port->SetPortIntoAxisDrawnMode(1);
    d.port->RGBForeColor(&blue);
    strokeAndFill(&s, &f);
    EXPECT_FLOAT_EQ(s, 0.75f);
    EXPECT_FLOAT_EQ(f, 0.75f);
    d.port->SetPortIntoAxisDrawnMode(0);
    // RGBPencolor fills with the line opacity; the fixed alpha form uses its own.
    RGBColMod m(65535, 0, 0);
    d.port->RGBPencolor(&m);
    strokeAndFill(&s, &f);
    EXPECT_FLOAT_EQ(f, 0.5f);
    RGBColor c;
    d.port->GetPenColor(&c);
    EXPECT_EQ(c.red, 65535);
    d.port->RGBForeColor(&blue, 0.125f);
    strokeAndFill(&s, &f);
    EXPECT_FLOAT_EQ(s, 0.125f);
    EXPECT_FLOAT_EQ(f, 0.125f);
    // The return-current form swaps, so a second call restores.
    float line = 0.1f, fill = 0.2f, axis = 0.3f;
    d.port->SetPortOpaquenessReturnCurrent(&line, &fill, &axis);
    EXPECT_FLOAT_EQ(line, 0.5f);
    EXPECT_FLOAT_EQ(fill, 0.25f);
    EXPECT_FLOAT_EQ(axis, 0.75f);
    d.port->SetPortOpaquenessReturnCurrent(&line, &fill, &axis);
    d.port->GetPortOpaqueness(&line, &fill, &axis);
    EXPECT_FLOAT_EQ(line, 0.5f);
    EXPECT_FLOAT_EQ(axis, 0.75f);
}

TEST(PenState, DelayedAxisLinesStayStoredAndDrawEachTime) {
    PortDrawing d(40, 40, true);
    TraceRecorder trace;
    d.port->DrawDelayedAxesLines();
    EXPECT_EQ(trace.Count("stroke"), 0);
    RGBColor green{0, 65535, 0};
    d.port->StoreAxisLineForDelayedDraw(0, 10, 40, 10, 2, &green, 0, kLowerXAxis);
    d.port->StoreAxisLineForDelayedDraw(0, 10, 40, 10, 2, &green, 0, (WhichAxisAreWeGoingToDraw)7);
    const DelayedAxisLine* slot = d.port->GetDelayedAxisLine(0);
    ASSERT_TRUE(slot->stored);
    EXPECT_EQ(slot->y1, 30);
    d.port->DrawDelayedAxesLines();
    d.port->DrawDelayedAxesLines();
    EXPECT_EQ(trace.Count("stroke"), 2);
    EXPECT_TRUE(d.port->GetDelayedAxisLine(0)->stored);
    EXPECT_TRUE(d.Inked(20, 30) || d.Grey(20, 30) < 65535);
    EXPECT_EQ(TheGlobalApplicationFlags->quartzStateDepth, 0);
    d.port->InitDelayedAxisDataRecord();
    EXPECT_FALSE(d.port->GetDelayedAxisLine(0)->stored);
}

TEST(PenState, CrossesLeaveThePositionAndDrawInQuickDraw) {
    PortDrawing d(40, 40, false);
    d.port->MoveTo(20, 20);
    d.port->Symbol(1);  // diagonal cross of half-size 4
    int h, v;
    d.port->GetCurrentIntegerDeviceCoordinates(&h, &v);
    EXPECT_EQ(h, 20);
    EXPECT_EQ(v, 20);
    EXPECT_TRUE(d.Inked(17, 17));
    EXPECT_TRUE(d.Inked(23, 17));
    EXPECT_FALSE(d.Inked(20, 16));
}

PlainPolygon* Square(double a, double b, PolygonBuild* build) {
    build->Add(a, a);
    build->Add(b, a);
    build->Add(b, b);
    build->Add(a, b);
    int ok = 0;
    return new PlainPolygon(build, &ok, 0, 0);
}

TEST(PenState, RectangleInsidePolygonOverlapsAndTheBoxIsConverted) {
    GraphicsPort port(longRect{0, 100, 0, 100});
    port.World(0, 0, 100, 100);
    PolygonBuild b1, b2;
    PlainPolygon* p = Square(10, 90, &b1);
    longRect inside{40, 60, 40, 60};
    EXPECT_EQ(port.AnyOverlapBetweenDevicelongRectAndPolygon(&inside, p), 1);
    EXPECT_EQ(p->xMin, 10);
    EXPECT_EQ(p->yMin, 10);  // device pixels now (y flipped)
    EXPECT_EQ(p->yMax, 90);
    delete p;
    p = Square(10, 90, &b2);
    longRect away{200, 300, 200, 300};
    EXPECT_EQ(port.AnyOverlapBetweenDevicelongRectAndPolygon(&away, p), 0);
    delete p;
    PolygonBuild b3, b4;
    PlainPolygon* a = Square(0, 20, &b3);   // device pixels
    PlainPolygon* w = Square(10, 30, &b4);  // world: device 10..30 x 70..90
    EXPECT_EQ(port.AnyOverlapBetweenPolygons(a, w), 0);
    delete a;
    delete w;
}

}  // namespace
