// Three-dimensional pie slices: the order of the faces on the trace, the edge and top colours.
#include "graphics/port/tests/PortDrawingFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The paints of the trace as letters: f a fill, s a stroke.
std::string Paints(TraceRecorder&) {
    std::string out;
    for (const DrawTraceRecord& r : TraceRecorder::Records()) {
        std::string op = r.operation;
        if (op == "fill") out += 'f';
        if (op == "stroke") out += 's';
    }
    return out;
}

TEST(PieSlices, FacesAreDrawnBackToFront) {
    struct Case {
        double start, sweep;
        const char* order;  // bottom, sides (fill and two edges), rounded bands, top
    } cases[] = {
        {30, 30, "fs" "fss" "f" "fss" "fs"},        // bottom, start, round, end
        {60, 60, "fs" "fss" "ff" "fss" "fs"},       // two bands split at 90
        {200, 50, "fs" "fss" "fss" "f" "fs"},       // start nearer: end side, start side, round
        {150, 60, "fs" "fss" "fss" "f" "fs"},       // ends equally near: the start counts
        {0, 360, "fs" "fss" "fss" "fff" "fs"},      // three bands, sides first
        {200, 100, "fs" "fss" "ff" "fss" "fs"},     // e > 270, s >= 180: end, round, start
    };
    for (const Case& c : cases) {
        PortDrawing d(100, 100, true);
        TraceRecorder trace;
        d.port->DrawPieSliceNewCG(10, 40, 90, 80, c.start, c.sweep, 10, nullptr, 0, nullptr, 0, nullptr);
        EXPECT_EQ(Paints(trace), c.order) << c.start << " + " << c.sweep;
    }
}

TEST(PieSlices, EdgesDimmedByAFifthAndTopColourOnlyOnTop) {
    PortDrawing d(100, 100, true);
    RGBColor white{65535, 65535, 65535}, red{65535, 0, 0};
    d.port->RGBForeColor(&white);
    TraceRecorder trace;
    d.port->DrawPieSliceNewCG(10, 40, 90, 80, 30, 30, 10, &white, 0, nullptr, 1, &red);
    const DrawTraceRecord* stroke = trace.Last("stroke");
    ASSERT_NE(stroke, nullptr);
    EXPECT_NEAR(stroke->strokeColor[0], 52428 / 65535.0, 1e-4);
    const DrawTraceRecord* top = trace.Last("fill");
    EXPECT_NEAR(top->fillColor[1], 0, 1e-9);  // the top face in the top colour
    EXPECT_NEAR(TraceRecorder::Records().front().fillColor[1], 1, 1e-9);  // the bottom in the pen colour
    RGBColor pen;
    d.port->GetPenColor(&pen);
    EXPECT_EQ(pen.green, 65535);
}

TEST(PieSlices, RingSlicesAddTheInnerWallOnlyWhereItShows) {
    struct Case {
        double start, sweep;
        const char* order;
    } cases[] = {
        {30, 30, "fs" "fss" "f" "f" "fss" "fs"},        // start side, outer, inner, end side
        {60, 60, "fs" "fss" "ff" "ff" "fss" "fs"},      // both walls split at 90
        {200, 100, "fs" "fss" "ff" "fss" "fs"},         // e > 270: no inner wall
    };
    for (const Case& c : cases) {
        PortDrawing d(100, 100, true);
        TraceRecorder trace;
        d.port->DrawDonutSliceNewCG(10, 40, 90, 80, c.start, c.sweep, 10, nullptr, 0, nullptr, 0, nullptr, 0.5);
        EXPECT_EQ(Paints(trace), c.order) << c.start << " + " << c.sweep;
    }
    // The hole stays open on the top face.
    PortDrawing d(100, 100, true);
    d.port->DrawDonutSliceNewCG(0, 0, 100, 100, 0, 360, 0, nullptr, 0, nullptr, 0, nullptr, 0.5);
    EXPECT_FALSE(d.Inked(50, 50));
    EXPECT_TRUE(d.Inked(50, 12));
}

TEST(PieSlices, NothingWithoutQuartz) {
    PortDrawing d(100, 100, false);
    TraceRecorder trace;
    d.port->DrawPieSliceNewCG(10, 40, 90, 80, 30, 30, 10, nullptr, 0, nullptr, 0, nullptr);
    EXPECT_TRUE(Paints(trace).empty());
    EXPECT_FALSE(d.Inked(50, 50));
}

}  // namespace
