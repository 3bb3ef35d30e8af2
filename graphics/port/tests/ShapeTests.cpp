// Shapes in pixel rectangles in both back-ends, the arc conventions, pattern fills and the
// rotated oval with its ellipse sampling.
#include "graphics/patterns/PatternMod.h"
#include "graphics/port/tests/PortDrawingFixture.h"
#include "numerics/polygon/Bezier.h"
#include "platform/draw/Quartz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

TEST(Shapes, RoundRectNeedsRoomForItsCorners) {
    struct Case {
        int width, height, ovalWidth, ovalHeight;
        bool rounded;
    } cases[] = {
        {8, 8, 6, 6, true},
        {7, 8, 6, 6, false},
        {5, 20, 2, 2, false},  // corners are at least 2: 5 < 2 * 2 + 2
        {6, 20, 2, 2, true},
    };
    for (const Case& c : cases) {
        PortDrawing d(40, 40, true);
        TraceRecorder trace;
        Rect r{10, 10, (int16_t)(10 + c.height), (int16_t)(10 + c.width)};
        d.port->PaintRoundRect(&r, c.ovalWidth, c.ovalHeight);
        EXPECT_EQ(trace.Count("cairo_curve_to") > 0, c.rounded) << c.width << " wide, oval " << c.ovalWidth;
        EXPECT_EQ(trace.Count("fill"), 1);
    }
}

TEST(Shapes, CircleIgnoresHeightInQuartzOvalFollowsItInQuickDraw) {
    Rect r{20, 10, 30, 30};  // 20 wide, 10 high
    PortDrawing qd(50, 50, false), cg(50, 50, true);
    qd.MakeCurrent();
    qd.port->PaintCircle(&r);
    cg.MakeCurrent();
    cg.port->PaintCircle(&r);
    EXPECT_TRUE(qd.Inked(20, 25));
    EXPECT_FALSE(qd.Inked(20, 17));
    EXPECT_TRUE(cg.Inked(20, 25));
    EXPECT_TRUE(cg.Inked(20, 17));  // radius 10 reaches above the rectangle
    EXPECT_TRUE(cg.Inked(20, 33));
}

// Filled circles drawn again and again in a few sizes and colours, over each other, as the
// dots of a dense plot are: on an image each size is repainted from its first drawing, and
// the picture is the one their paths paint, to the rounding of a composite.
TEST(Shapes, CirclesPaintedAgainLandWhereTheirPathsDo) {
    PortDrawing paths(160, 120, true), looks(160, 120, true);
    CGContextSetStamping(paths.context, false);
    const RGBColor colours[2] = {{0, 39321, 0}, {52000, 6000, 6000}};
    for (PortDrawing* d : {&paths, &looks}) {
        uint32_t seed = 11;
        for (int k = 0; k < 600; ++k) {
            seed = seed * 1664525u + 1013904223u;
            const int size = 2 + static_cast<int>((seed >> 8) % 8);
            const auto h = static_cast<int16_t>(4 + (seed >> 12) % 140);
            const auto v = static_cast<int16_t>(4 + (seed >> 20) % 100);
            d->port->RGBForeColor(&colours[k / 50 % 2]);
            const Rect box{v, h, static_cast<int16_t>(v + size), static_cast<int16_t>(h + size)};
            d->port->PaintCircle(&box);
        }
        d->port->FlushPort();
    }
    EXPECT_EQ(CGContextGetLookCount(paths.context), 0);
    EXPECT_GE(CGContextGetLookCount(looks.context), 8);
    int worst = 0;
    long inked = 0;
    for (int v = 0; v < 120; ++v)
        for (int h = 0; h < 160; ++h) {
            const RGBColor a = paths.Colour(h, v), b = looks.Colour(h, v);
            for (auto [x, y] : {std::pair{a.red, b.red}, {a.green, b.green}, {a.blue, b.blue}})
                worst = std::max(worst, std::abs(static_cast<int>(x >> 8) - static_cast<int>(y >> 8)));
            inked += paths.Grey(h, v) < 60000;
        }
    EXPECT_GT(inked, 160 * 120 / 4);
    EXPECT_LE(worst, 1);
}

// A circle painted many times over in one call paints what that many calls paint, pixel for
// pixel: opaque and translucent pens, sizes whose edges are smoothed, stacks of 1 to 60, on
// an image (the look repainted that many times) and through QuickDraw.
TEST(Shapes, ACirclePaintedManyTimesOverIsThatManyPaints) {
    const RGBColor colours[2] = {{0, 39321, 0}, {52000, 6000, 6000}};
    for (bool quartz : {true, false}) {
        PortDrawing once(160, 120, quartz), many(160, 120, quartz);
        for (PortDrawing* d : {&once, &many}) {
            d->MakeCurrent();
            uint32_t seed = 5;
            for (int k = 0; k < 80; ++k) {
                seed = seed * 1664525u + 1013904223u;
                const int size = 2 + static_cast<int>((seed >> 8) % 8);
                const auto h = static_cast<int16_t>(4 + (seed >> 12) % 140);
                const auto v = static_cast<int16_t>(4 + (seed >> 20) % 100);
                const long times = 1 + static_cast<long>((seed >> 4) % 60);
                if (k % 3 == 0)
                    d->port->RGBForeColor(&colours[k % 2], 0.25f);
                else
                    d->port->RGBForeColor(&colours[k % 2]);
                const Rect box{v, h, static_cast<int16_t>(v + size), static_cast<int16_t>(h + size)};
                if (d == &many) {
                    d->port->PaintCircle(&box, times);
                } else {
                    for (long t = 0; t < times; ++t) d->port->PaintCircle(&box);
                }
            }
            d->port->FlushPort();
        }
        long differing = 0, inked = 0;
        for (int v = 0; v < 120; ++v)
            for (int h = 0; h < 160; ++h) {
                const RGBColor a = once.Colour(h, v), b = many.Colour(h, v);
                differing += a.red != b.red || a.green != b.green || a.blue != b.blue;
                inked += once.Grey(h, v) < 60000;
            }
        EXPECT_GT(inked, 1000) << quartz;
        EXPECT_EQ(differing, 0) << quartz;
    }
}

TEST(Shapes, ArcsRunClockwiseFromTheTopInBothBackEnds) {
    Rect r{10, 10, 50, 50};
    for (bool quartz : {false, true}) {
        PortDrawing d(60, 60, quartz);
        d.port->PaintArc(&r, 0, 90);
        EXPECT_TRUE(d.Inked(38, 22)) << quartz;   // top right
        EXPECT_FALSE(d.Inked(22, 22)) << quartz;  // top left
        EXPECT_FALSE(d.Inked(38, 38)) << quartz;  // bottom right
    }
    // The path helpers count from the bottom, anticlockwise on the screen.
    PortDrawing d(60, 60, true);
    d.port->paintArc(d.context, &r, 0, 90);
    EXPECT_TRUE(d.Inked(38, 38));
    EXPECT_FALSE(d.Inked(22, 38));
    EXPECT_FALSE(d.Inked(38, 22));
}

TEST(Shapes, PatternWithoutQuartzFormFillsGreyAndLeavesThePenGrey) {
    PortDrawing d(40, 40, true);
    PatternDepotCoveringAllTypesOfPatterns none;
    Rect r{5, 5, 20, 20};
    d.port->FillCRect(&r, &none);
    RGBColor pen;
    d.port->GetPenColor(&pen);
    EXPECT_EQ(pen.red, 57343);
    int grey = d.Grey(10, 10);
    EXPECT_NEAR(grey, 57343, 400);
    // In QuickDraw a record without a tile draws nothing.
    PortDrawing q(40, 40, false);
    q.port->FillCRect(&r, &none);
    EXPECT_EQ(q.Grey(10, 10), 65535);
}

TEST(Shapes, RotatedOvalTurnsInQuartzAndStaysUprightInQuickDraw) {
    Rect r{40, 20, 60, 80};  // 60 wide, 20 high, centre (50, 50)
    for (double angle : {0.0, 180.0, 90.0}) {
        PortDrawing qd(100, 100, false);
        qd.port->PaintOval(&r, angle);
        EXPECT_TRUE(qd.Inked(25, 50)) << angle;
        EXPECT_FALSE(qd.Inked(50, 25)) << angle;
        PortDrawing cg(100, 100, true);
        cg.port->PaintOval(&r, angle);
        bool turned = angle == 90.0;
        EXPECT_EQ(cg.Inked(25, 50), !turned) << angle;
        EXPECT_EQ(cg.Inked(50, 25), turned) << angle;
        EXPECT_TRUE(cg.Inked(50, 50)) << angle;
    }
}

TEST(Shapes, EllipseSamplesLieOnTheUpperHalfAndFollowTheCount) {
    for (long n : {32L, 100L}) {
        std::vector<DFP_XY> s;
        SampleEllipseFirstHalf(30, 10, n, false, &s);
        // Ten fine steps at the start, n - 1 body steps, up to eighty fine steps at the end.
        EXPECT_GE((long)s.size(), 10 + n - 1) << n;
        EXPECT_LE((long)s.size(), 10 + n + 80) << n;
        for (size_t i = 0; i < s.size(); ++i) {
            EXPECT_GE(s[i].x, -30);
            EXPECT_LE(s[i].x, 30);
            EXPECT_GE(s[i].y, 0);
            EXPECT_NEAR(s[i].x * s[i].x / 900 + s[i].y * s[i].y / 100, 1.0, 1e-9);
        }
    }
    std::vector<DFP_XY> none;
    SampleEllipseFirstHalf(0, 10, 32, false, &none);
    EXPECT_TRUE(none.empty());
}

TEST(Shapes, RectanglesAndOvalsAgreeBetweenBackEnds) {
    Rect box{5, 5, 25, 35}, oval{30, 10, 55, 50};
    PortDrawing qd(60, 60, false), cg(60, 60, true);
    for (PortDrawing* d : {&qd, &cg}) {
        d->MakeCurrent();
        d->port->PaintRect(&box);
        d->port->PaintOval(&oval);
        d->port->FrameRect(&oval);
    }
    int differ = 0, inked = 0;
    for (int v = 0; v < 60; ++v)
        for (int h = 0; h < 60; ++h) {
            bool a = qd.Inked(h, v), b = cg.Inked(h, v);
            inked += a;
            differ += a != b;
        }
    EXPECT_GT(inked, 1000);
    EXPECT_LE(differ, inked / 8);  // edges only
}

}  // namespace

// A translucent pen paints translucent shapes: the fixed-alpha colour and the port's fill
// opacity reach the oval, the turned oval, the circle and the rectangle alike, so counting
// circles and markers drawn over each other let what lies beneath show through.
TEST(Shapes, TranslucentPenPaintsEveryShapeTranslucent) {
    const RGBColor black{0, 0, 0};
    const Rect r{10, 10, 50, 50};
    struct Case {
        const char* name;
        void (*paint)(GraphicsPort*, const Rect*);
    } cases[] = {
        {"oval", [](GraphicsPort* p, const Rect* q) { p->PaintOval(q); }},
        {"turned oval", [](GraphicsPort* p, const Rect* q) { p->PaintOval(q, 30.0); }},
        {"circle", [](GraphicsPort* p, const Rect* q) { p->PaintCircle(q); }},
        {"rectangle", [](GraphicsPort* p, const Rect* q) { p->PaintRect(q); }},
    };
    for (const Case& c : cases) {
        for (bool fixedAlpha : {true, false}) {
            PortDrawing d(60, 60, true);
            if (fixedAlpha) {
                d.port->RGBForeColor(&black, 0.25f);
            } else {
                d.port->SetPortOpaqueness(1, 0.25f, 1);
                d.port->RGBForeColor(&black);
            }
            c.paint(d.port, &r);
            // A quarter of black over white: three quarters of white remain.
            EXPECT_NEAR(d.Grey(30, 30), 0.75 * 65535, 0.03 * 65535) << c.name << (fixedAlpha ? ", fixed alpha" : ", port opacity");
        }
    }
}
