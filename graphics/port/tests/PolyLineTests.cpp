// Pen moves and the polyline builder: when the pending line is stroked, what the builder
// keeps, the half-pen shift of QuickDraw, gaps, and the same line in both modes.
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/port/tests/PortDrawingFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::vector<PolyLineNode> Nodes(GraphicsPort* port) {
    std::vector<PolyLineNode> out;
    PolyLineNode n;
    for (int i = 0; port->GetPolyLineNode(i, &n); ++i) out.push_back(n);
    return out;
}

TEST(PolyLine, PendingLineIsStrokedAtTheColourChangeNotBefore) {
    PortDrawing d(40, 40, true);
    TraceRecorder trace;
    d.port->PortMoveto(0, 0);
    d.port->Drawto(10, 10);
    d.port->Drawto(20, 5);
    EXPECT_EQ(trace.Count("stroke"), 0);
    RGBColor red{65535, 0, 0};
    d.port->RGBForeColor(&red);
    EXPECT_EQ(trace.Count("stroke"), 1);
    // Stroked black: the colour that was in force while the points were added.
    const DrawTraceRecord* s = trace.Last("stroke");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->strokeColor[0], 0);
    EXPECT_EQ(d.port->GetNumberOfPointsInPolylineBuilder(), 0);
}

TEST(PolyLine, DrawtoWithoutPolylineMovesButDrawsNothingInQuartz) {
    PortDrawing d(40, 40, true);
    TraceRecorder trace;
    d.port->Drawto(10, 30);
    int h, v;
    d.port->GetCurrentIntegerDeviceCoordinates(&h, &v);
    EXPECT_EQ(h, 10);
    EXPECT_EQ(v, 10);
    d.port->FlushPort();
    EXPECT_EQ(trace.Count("stroke"), 0);
}

TEST(PolyLine, HalfPenShiftInQuickDrawOnly) {
    for (bool quartz : {false, true}) {
        PortDrawing d(40, 40, quartz);
        d.port->PenThickness(3, 3);
        d.port->StartStackingLineScreenCoordinateDrawingCommands(10, 10);
        PolyLineNode n;
        ASSERT_EQ(d.port->GetPolyLineNode(0, &n), 1);
        EXPECT_EQ(n.h, quartz ? 10 : 9);
        EXPECT_EQ(n.v, quartz ? 10 : 9);
        d.port->KillPolyLineBuilder();
    }
}

TEST(PolyLine, SuperfluousPointsAreRemoved) {
    PortDrawing d(40, 40, true);
    const int pts[][2] = {{0, 0}, {5, 0}, {10, 0}, {10, 0}, {10, 7}};
    d.port->StartStackingLineScreenCoordinateDrawingCommands(pts[0][0], pts[0][1]);
    for (int i = 1; i < 5; ++i) d.port->StackNewScreenCoordinateLineNode(pts[i][0], pts[i][1]);
    d.port->RemoveSuperfluousPointsInPolyLineBuilder();
    std::vector<PolyLineNode> n = Nodes(d.port);
    ASSERT_EQ(n.size(), 3u);
    EXPECT_EQ(n[0].h, 0);
    EXPECT_EQ(n[1].h, 10);
    EXPECT_EQ(n[1].v, 0);
    EXPECT_EQ(n[2].v, 7);
    // Sloped runs and a vertical run turning back keep their points.
    d.port->StartStackingLineScreenCoordinateDrawingCommands(0, 0);
    d.port->StackNewScreenCoordinateLineNode(1, 1);
    d.port->StackNewScreenCoordinateLineNode(2, 2);
    d.port->StackNewScreenCoordinateLineNode(2, 10);
    d.port->StackNewScreenCoordinateLineNode(2, 5);
    d.port->RemoveSuperfluousPointsInPolyLineBuilder();
    EXPECT_EQ(d.port->GetNumberOfPointsInPolylineBuilder(), 5);
    d.port->KillPolyLineBuilder();
}

TEST(PolyLine, RetainedBuilderSurvivesFlushesUntilReleased) {
    PortDrawing d(40, 40, true);
    TraceRecorder trace;
    d.port->StartStackingLineScreenCoordinateDrawingCommands(1, 1);
    d.port->StackNewScreenCoordinateLineNode(30, 30);
    d.port->SetRetainThePolyLineBuilderTo(1);
    EXPECT_NE(d.port->FlushPort(), 0);
    d.port->KillExistingPolyLineSegmentIfAny();
    EXPECT_EQ(trace.Count("stroke"), 0);
    EXPECT_EQ(d.port->GetNumberOfPointsInPolylineBuilder(), 2);
    d.port->SetRetainThePolyLineBuilderTo(0);
    EXPECT_EQ(d.port->FlushPort(), 0);
    EXPECT_EQ(trace.Count("stroke"), 1);
    EXPECT_EQ(d.port->GetNumberOfPointsInPolylineBuilder(), 0);
}

TEST(PolyLine, NewScreenLineDiscardsAndNewWorldLineDrawsThePendingOne) {
    PortDrawing d(40, 40, true);
    TraceRecorder trace;
    d.port->StartStackingLineScreenCoordinateDrawingCommands(1, 1);
    d.port->StackNewScreenCoordinateLineNode(30, 30);
    d.port->StartStackingLineScreenCoordinateDrawingCommands(2, 2);
    EXPECT_EQ(trace.Count("stroke"), 0);
    d.port->StackNewScreenCoordinateLineNode(30, 2);
    d.port->StartStackingLineDrawingCommands(5, 5);
    EXPECT_EQ(trace.Count("stroke"), 1);
    EXPECT_EQ(d.port->GetNumberOfPointsInPolylineBuilder(), 1);
}

TEST(PolyLine, BlankMaskDrawsNothingAndFreesTheLine) {
    PortDrawing d(40, 40, true);
    TraceRecorder trace;
    d.port->StartStackingLineScreenCoordinateDrawingCommands(1, 1);
    d.port->StackNewScreenCoordinateLineNode(30, 30);
    d.port->DrawPolyLine(std::string(64, ' ').c_str());
    EXPECT_EQ(trace.Count("stroke"), 0);
    EXPECT_EQ(d.port->GetNumberOfPointsInPolylineBuilder(), 0);
}

// An undefined value makes a gap: the line breaks there in both modes instead of
// running to a point far off the device.
TEST(PolyLine, GapNodeSplitsTheLineInBothModes) {
    for (bool quartz : {false, true}) {
        PortDrawing d(60, 60, quartz);
        d.port->PortMoveto(10, 50);  // device (10, 10)
        d.port->Drawto(30, 50);
        int h0, v0;
        d.port->GetCurrentIntegerDeviceCoordinates(&h0, &v0);
        EXPECT_EQ(d.port->StackNewLineNode(UNDEFINED_VALUE, 20), 1);
        int h1, v1;
        d.port->GetCurrentIntegerDeviceCoordinates(&h1, &v1);
        EXPECT_EQ(h0, h1);
        EXPECT_EQ(v0, v1);
        d.port->Drawto(30, 30);  // device (30, 30)
        d.port->Drawto(50, 30);
        d.port->FlushPort();
        EXPECT_TRUE(d.Inked(20, 10)) << quartz;
        EXPECT_TRUE(d.Inked(40, 30)) << quartz;
        EXPECT_FALSE(d.Inked(30, 20)) << quartz;  // no join across the gap
        EXPECT_FALSE(d.Inked(45, 5)) << quartz;
    }
}

TEST(PolyLine, SameLineInQuickDrawAndQuartzAgreesWithinTolerance) {
    PortDrawing qd(80, 60, false), cg(80, 60, true);
    const double pts[][2] = {{5, 5}, {70, 20}, {40, 55}, {10, 30}, {75, 50}};
    for (PortDrawing* d : {&qd, &cg}) {
        d->MakeCurrent();
        d->port->PenThickness(2, 2);
        d->port->PortMoveto(pts[0][0], pts[0][1]);
        for (int i = 1; i < 5; ++i) d->port->Drawto(pts[i][0], pts[i][1]);
        d->port->FlushPort();
    }
    int inkedQD = 0, inkedCG = 0, differ = 0;
    for (int v = 0; v < 60; ++v)
        for (int h = 0; h < 80; ++h) {
            bool a = qd.Inked(h, v), b = cg.Inked(h, v);
            inkedQD += a;
            inkedCG += b;
            if (a != b) {
                // A pixel that differs must have the other mode's ink right beside it.
                bool near = false;
                for (int dv = -1; dv <= 1 && !near; ++dv)
                    for (int dh = -1; dh <= 1 && !near; ++dh) {
                        int hh = h + dh, vv = v + dv;
                        if (hh < 0 || vv < 0 || hh >= 80 || vv >= 60) continue;
                        near = a ? cg.Inked(hh, vv) : qd.Inked(hh, vv);
                    }
                differ += !near;
            }
        }
    EXPECT_GT(inkedQD, 300);
    EXPECT_NEAR(inkedCG, inkedQD, inkedQD / 3);
    EXPECT_EQ(differ, 0);
}

// A line so dense that it paints its box over many times has no edge left to smooth and is
// rasterised without anti-aliasing; a long line that does not cover its box keeps its
// smoothed edges. Half-tone pixels tell the two apart.
TEST(PolyLine, OnlyALineThatBuriesItsOwnEdgesLosesItsAntiAliasing) {
    struct Case {
        const char* name;
        bool buried;
    };
    for (const Case& c : {Case{"back and forth across a small box", true},
                          Case{"a long serpentine across a large box", false}}) {
        PortDrawing d(400, 400, true);
        if (c.buried) {
            d.port->StartStackingLineScreenCoordinateDrawingCommands(10, 10);
            for (int i = 1; i < 5000; ++i) {
                const int k = (i / 2) % 40;
                if (i % 2)
                    d.port->StackNewScreenCoordinateLineNode(50, 50 - k);
                else
                    d.port->StackNewScreenCoordinateLineNode(10, 10 + k);
            }
        } else {
            // Rows 30 pixels apart, each a zigzag of one-pixel steps: 4,000 nodes and more.
            d.port->StartStackingLineScreenCoordinateDrawingCommands(10, 10);
            for (int row = 0; row < 11; ++row)
                for (int h = 10; h < 390; ++h) {
                    const int at = row % 2 ? 399 - h : h;
                    d.port->StackNewScreenCoordinateLineNode(at, 10 + 30 * row + (h % 2));
                }
        }
        ASSERT_GT(d.port->GetNumberOfPointsInPolylineBuilder(), 4096) << c.name;
        d.port->FlushPort();
        int inked = 0, halfTones = 0;
        for (int v = 0; v < 400; ++v)
            for (int h = 0; h < 400; ++h) {
                const int g = d.Grey(h, v);
                inked += g < 32768;
                halfTones += g > 2000 && g < 63535;
            }
        EXPECT_GT(inked, c.buried ? 500 : 3000) << c.name;
        if (c.buried)
            EXPECT_EQ(halfTones, 0) << c.name;
        else
            EXPECT_GT(halfTones, 1000) << c.name;
    }
}

TEST(PolyLine, ExtendsAFlatLineToTheGivenEnds) {
    PortDrawing d(100, 40, true);
    d.port->PortMoveto(20, 10);
    d.port->Drawto(30, 10);
    d.port->IfAllYsAreSameExtendLineToThese(0, 100);
    std::vector<PolyLineNode> n = Nodes(d.port);
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0].h, 0);
    EXPECT_EQ(n[1].h, 100);
    EXPECT_EQ(n[1].v, 30);
    d.port->KillPolyLineBuilder();
}

// A line drawn by DrawLine is the line the builder strokes from a move and a draw: the same
// calls reach the surface with the same points, the same pixels are inked, and the pen (in
// device and world coordinates) and the builder are left as the builder leaves them: on plain,
// reversed and logarithmic axes, off the device, with an undefined end, after a pending line,
// with the builder retained and in QuickDraw mode.
TEST(PolyLine, ADrawnLineIsTheBuildersLine) {
    struct Case {
        const char* name;
        bool quartz, reverseX, logY, pending, retained;
        double x1, y1, x2, y2;
    };
    const double u = UNDEFINED_VALUE;
    const Case cases[] = {
        {"plain", true, false, false, false, false, 3.3, 4.6, 31.2, 27.9},
        {"reversed x", true, true, false, false, false, 3.3, 4.6, 31.2, 27.9},
        {"logarithmic y", true, false, true, false, false, 3.3, 4.6, 31.2, 27.9},
        {"off the device", true, false, false, false, false, -80, 12, 95, 1e6},
        {"undefined end", true, false, false, false, false, 10, 10, u, 20},
        {"undefined start", true, false, false, false, false, u, 10, 20, 20},
        {"after a pending line", true, false, false, true, false, 5, 35, 35, 5},
        {"builder retained", true, false, false, true, true, 5, 35, 35, 5},
        {"QuickDraw", false, false, false, true, false, 5, 35, 35, 5},
    };
    struct Outcome {
        std::vector<std::string> calls;
        int h = 0, v = 0, movedH = 0, movedV = 0;
        std::vector<PolyLineNode> nodes;
        std::vector<int> inked;
    };
    auto run = [](const Case& k, bool drawLine) {
        Outcome out;
        PortDrawing d(40, 40, k.quartz);
        if (k.reverseX) d.port->AxisOrientation(1, 0);
        if (k.logY) d.port->SetGraphicsPortInLogarithmicModeForY(1, 1, 40);
        TraceRecorder trace;
        if (k.pending) {
            d.port->PortMoveto(2, 3);
            d.port->Drawto(30, 7);
        }
        if (k.retained) d.port->SetRetainThePolyLineBuilderTo(1);
        if (drawLine) {
            d.port->DrawLine(k.x1, k.y1, k.x2, k.y2);
        } else {
            d.port->FlushPort();
            d.port->PortMoveto(k.x1, k.y1);
            d.port->Drawto(k.x2, k.y2);
            d.port->FlushPort();
        }
        d.port->GetCurrentIntegerDeviceCoordinates(&out.h, &out.v);
        out.nodes = Nodes(d.port);
        // A relative move starts from the world place the line left.
        d.port->Direct_Move(1, 1);
        d.port->GetCurrentIntegerDeviceCoordinates(&out.movedH, &out.movedV);
        if (k.retained) d.port->SetRetainThePolyLineBuilderTo(0);
        d.port->FlushPort();
        for (const DrawTraceRecord& r : TraceRecorder::Records()) {
            std::string call = r.operation;
            for (int i = 0; i < r.argumentCount; ++i) call += " " + std::to_string(r.arguments[i]);
            out.calls.push_back(call);
        }
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) out.inked.push_back(d.Inked(x, y));
        return out;
    };
    for (const Case& k : cases) {
        const Outcome direct = run(k, true), built = run(k, false);
        EXPECT_EQ(direct.calls, built.calls) << k.name;
        EXPECT_EQ(direct.h, built.h) << k.name;
        EXPECT_EQ(direct.v, built.v) << k.name;
        EXPECT_EQ(direct.movedH, built.movedH) << k.name;
        EXPECT_EQ(direct.movedV, built.movedV) << k.name;
        ASSERT_EQ(direct.nodes.size(), built.nodes.size()) << k.name;
        for (size_t i = 0; i < direct.nodes.size(); ++i) {
            EXPECT_EQ(direct.nodes[i].h, built.nodes[i].h) << k.name;
            EXPECT_EQ(direct.nodes[i].v, built.nodes[i].v) << k.name;
        }
        EXPECT_EQ(direct.inked, built.inked) << k.name;
        EXPECT_FALSE(direct.calls.empty()) << k.name;
    }
}

}  // namespace
