// The standard line types against their run table, QuickDraw dashes pixel by pixel,
// Quartz dashes scaled by the magnification, and smoothing.
#include "foundation/globals/GlobalFlags.h"
#include "graphics/port/LineTypes.h"
#include "graphics/port/tests/PortDrawingFixture.h"
#include "platform/draw/DrawTrace.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(LineTypes, MasksFollowTheirRuns) {
    EXPECT_EQ(std::string(GetStandardLineTypeMask(0)), std::string(64, '*'));
    std::string two;
    for (int i = 0; i < 4; ++i) two += std::string(8, '*') + std::string(8, ' ');
    EXPECT_EQ(std::string(GetStandardLineTypeMask(1)), two);
    // Type 7's period of 10 does not divide 64: the mask ends with its first 4 characters.
    const char* seven = GetStandardLineTypeMask(6);
    EXPECT_EQ(std::string(seven, 10), "**  ****  ");
    EXPECT_EQ(std::string(seven + 60, 4), "**  ");
    EXPECT_EQ(std::string(GetStandardLineTypeMask(23), 32), "**    ****    **  ************  ");
    EXPECT_EQ(std::string(GetStandardLineTypeMask(16), 32), "*******  *******       **       ");
    for (int n = 0; n < 24; ++n) {
        ASSERT_EQ(std::strlen(GetStandardLineTypeMask(n)), 64u) << n;
        EXPECT_EQ(FindStandardLineType(GetStandardLineTypeMask(n)), n);
        // Every mask starts with ink; run lengths sum to the period the mask repeats.
        float lengths[12];
        int count = GetStandardLineTypeDashLengths(n, lengths);
        ASSERT_GT(count, 0);
        int period = 0;
        for (int i = 0; i < count; ++i) period += (int)lengths[i];
        const char* m = GetStandardLineTypeMask(n);
        for (int i = period; i < 64; ++i) EXPECT_EQ(m[i], m[i - period]) << n << " at " << i;
    }
    EXPECT_EQ(GetStandardLineTypeMask(24), nullptr);
    EXPECT_EQ(GetStandardLineTypeMask(-1), nullptr);
    EXPECT_EQ(FindStandardLineType("short"), -1);
}

TEST(LineTypes, RuntimeTableIsFilledFromTheSameRuns) {
    GlobalApplicationRuntimeFlags flags;
    ASSERT_EQ(FillTheLineTypeTableOfRuntimeFlags(&flags), 1);
    EXPECT_EQ(flags.lineTypeMasks[4], GetStandardLineTypeMask(4));
    EXPECT_EQ(flags.lineTypeDashCounts[0], 1);
    EXPECT_EQ(flags.lineTypeDashLengths[0][0], 64);
    EXPECT_EQ(flags.lineTypeDashCounts[22], 8);
    EXPECT_EQ(flags.lineTypeDashLengths[22][6], 12);
    EXPECT_EQ(flags.lineTypeDashCounts[16], 6);
    EXPECT_EQ(flags.lineTypeDashPhases[3], 0);
    EXPECT_EQ(FillTheLineTypeTableOfRuntimeFlags(nullptr), 0);
}

// The inked pixels of row v between h0 and h1, as a string of '*' and ' '.
std::string Row(PortDrawing& d, int v, int h0, int h1) {
    std::string s;
    for (int h = h0; h <= h1; ++h) s += d.Inked(h, v) ? '*' : ' ';
    return s;
}

std::string Expected(std::initializer_list<std::pair<int, int>> runs, int length) {
    std::string s(length, ' ');
    for (auto r : runs)
        for (int i = r.first; i <= r.second; ++i) s[i] = '*';
    return s;
}

TEST(LineTypes, QuickDrawDashesOfTypeTwoAlongOneHundredPixels) {
    PortDrawing d(120, 20, false);
    d.port->StartStackingLineScreenCoordinateDrawingCommands(0, 10);
    d.port->StackNewScreenCoordinateLineNode(100, 10);
    d.port->DrawPolyLine(GetStandardLineTypeMask(1));
    EXPECT_EQ(Row(d, 10, 0, 100), Expected({{0, 6}, {15, 22}, {31, 38}, {47, 54}, {63, 70}, {79, 86}, {95, 99}}, 101));
    EXPECT_EQ(d.port->GetNumberOfPointsInPolylineBuilder(), 0);
}

TEST(LineTypes, QuickDrawDashesAtMagnificationTwoUseFiftyOneCharacters) {
    PortDrawing d(120, 20, false);
    d.port->SetPortMagnification(2);
    d.port->StartStackingLineScreenCoordinateDrawingCommands(0, 10);
    d.port->StackNewScreenCoordinateLineNode(100, 10);
    d.port->DrawPolyLine(GetStandardLineTypeMask(1));
    // Characters 0-7, 16-23, 32-39 and 48-50 at 100/51 pixels each.
    EXPECT_EQ(Row(d, 10, 0, 100), Expected({{0, 13}, {31, 45}, {62, 76}, {94, 98}}, 101));
}

TEST(LineTypes, PatternContinuesOverCornersAndRunsUpwards) {
    PortDrawing d(60, 60, false);
    d.port->StartStackingLineScreenCoordinateDrawingCommands(0, 10);
    d.port->StackNewScreenCoordinateLineNode(10, 10);
    d.port->StackNewScreenCoordinateLineNode(10, 30);
    d.port->DrawPolyLine(GetStandardLineTypeMask(1));
    // First segment: 11 characters, ink 0-6. The second goes on at character 11: gap to
    // 15, ink 16-23 at 20/21 pixels each (distances 4 to 11), then gap.
    EXPECT_EQ(Row(d, 10, 0, 9), Expected({{0, 6}}, 10));
    std::string column;
    for (int v = 10; v <= 30; ++v) column += d.Inked(10, v) ? '*' : ' ';
    EXPECT_EQ(column, Expected({{4, 11}}, 21));
    // Drawn upwards, the dashes start at the first point and go to smaller v.
    d.port->StartStackingLineScreenCoordinateDrawingCommands(40, 50);
    d.port->StackNewScreenCoordinateLineNode(40, 10);
    d.port->DrawPolyLine(GetStandardLineTypeMask(1));
    EXPECT_TRUE(d.Inked(40, 50));
    EXPECT_TRUE(d.Inked(40, 44));
    EXPECT_FALSE(d.Inked(40, 40));
}

TEST(LineTypes, SlopedDashesLieOnTheSegment) {
    PortDrawing d(80, 80, false);
    d.port->StartStackingLineScreenCoordinateDrawingCommands(0, 0);
    d.port->StackNewScreenCoordinateLineNode(60, 60);
    d.port->DrawPolyLine(GetStandardLineTypeMask(1));
    int rows = 0;
    for (int v = 0; v < 80; ++v) {
        bool any = false;
        for (int h = 0; h < 80; ++h)
            if (d.Inked(h, v)) {
                any = true;
                EXPECT_LE(std::abs(h - v), 1) << h << "," << v;
            }
        rows += any;
    }
    // About half of the 61 rows of the diagonal carry ink.
    EXPECT_GT(rows, 25);
    EXPECT_LT(rows, 40);
    EXPECT_TRUE(d.Inked(2, 2));
    EXPECT_FALSE(d.Inked(9, 9));
}

// A grid line that a file's axis stretches across two million pixels: the part of it in
// the port is dashed as the whole walk dashes it, and the dashes far outside are left out.
// Each row is what the whole walk draws there (along v = h + 10 for the sloped line).
TEST(LineTypes, ALineMillionsOfPixelsLongIsDashedWhereItIsSeen) {
    struct Case {
        int fromH, fromV, toH, toV;
        const char* seen;   // h = 0 to 99
    };
    const Case cases[] = {
        {-1000000, 10, 1000000, 10,
         "*******        ********        ********        ********        ********        ********        *****"},
        {1000000, 10, -1000000, 10,
         "**        ********        ********        ********        ********        ********        ********  "},
        {-1000000, -999990, 1000000, 1000010,
         "*      ******     ******     ******      ******     ******     ******      ******     ******     ***"},
    };
    for (const Case& c : cases) {
        PortDrawing d(120, 120, false);
        d.port->StartStackingLineScreenCoordinateDrawingCommands(c.fromH, c.fromV);
        d.port->StackNewScreenCoordinateLineNode(c.toH, c.toV);
        d.port->DrawPolyLine(GetStandardLineTypeMask(1));
        std::string seen;
        for (int h = 0; h <= 99; ++h) {
            const int v = c.fromV == c.toV ? c.fromV : h + 10;
            seen += d.Inked(h, v) || d.Inked(h, v - 1) || d.Inked(h, v + 1) ? '*' : ' ';
        }
        EXPECT_EQ(seen, c.seen) << c.fromH << " " << c.fromV;
    }
}

// A dashed polyline whose first segments lie wholly outside the port (beyond the widest
// pen's reach): they lay out no dash, and the segment seen after them is dashed as the whole
// walk dashes it (the column recorded from a drawing that laid out every dash).
TEST(LineTypes, DashedSegmentsOutsideThePortLayOutNothingAndKeepTheWalksPhase) {
    PortDrawing d(120, 120, false);
    long traced = 0;
    DrawTraceHook previous =
        SetDrawTraceHook([](const DrawTraceRecord&, void* counter) { ++*static_cast<long*>(counter); }, &traced);
    d.port->StartStackingLineScreenCoordinateDrawingCommands(400, 10);
    d.port->StackNewScreenCoordinateLineNode(400, 610);
    d.port->StackNewScreenCoordinateLineNode(10, 610);
    d.port->StackNewScreenCoordinateLineNode(10, 0);
    d.port->DrawPolyLine(GetStandardLineTypeMask(1));
    SetDrawTraceHook(previous, nullptr);
    std::string seen;
    for (int v = 0; v <= 99; ++v) seen += d.Inked(10, v) || d.Inked(9, v) || d.Inked(11, v) ? '*' : ' ';
    EXPECT_EQ(seen, " ***        ********        ********        ********        ********        ********        ********");
    // The walk that laid out every dash made 303 drawing calls; the seen segment's own
    // dashes and the first dash of each segment outside make 120.
    EXPECT_LE(traced, 120);
}

TEST(LineTypes, FreeFunctionDrawsAsThePort) {
    PortDrawing d(120, 20, false);
    DrawLineUsingCharArrayCharVectHasBeenChecked(0, 10, 100, 10, 1, GetStandardLineTypeMask(1));
    EXPECT_EQ(Row(d, 10, 0, 100), Expected({{0, 6}, {15, 22}, {31, 38}, {47, 54}, {63, 70}, {79, 86}, {95, 99}}, 101));
}

TEST(LineTypes, QuartzDashesScaleWithMagnificationAndUnknownMasksUseType1) {
    struct Case {
        const char* mask;
        double magnification;
        int ink[2], gap[2];
    };
    std::string odd;
    while (odd.size() < 63) odd += "** ";
    odd += "*";
    const Case cases[] = {
        {GetStandardLineTypeMask(1), 1, {3, 19}, {12, 28}},
        {GetStandardLineTypeMask(1), 2, {8, 40}, {24, 56}},
        {odd.c_str(), 1, {30, 130}, {90, 100}},
    };
    for (const Case& c : cases) {
        PortDrawing d(200, 20, true);
        FillTheLineTypeTableOfRuntimeFlags(TheGlobalApplicationRuntimeFlags);
        d.port->SetPortMagnification(c.magnification);
        d.port->StartStackingLineScreenCoordinateDrawingCommands(0, 10);
        d.port->StackNewScreenCoordinateLineNode(199, 10);
        d.port->DrawPolyLine(c.mask);
        for (int h : c.ink) EXPECT_TRUE(d.Inked(h, 10)) << c.magnification << " ink " << h;
        for (int h : c.gap) EXPECT_FALSE(d.Inked(h, 10)) << c.magnification << " gap " << h;
        // Dashing is off again for the next line.
        d.port->DrawLineInDeviceCoordinates(0, 15, 199, 15);
        EXPECT_TRUE(d.Inked(12, 15));
    }
}

TEST(LineTypes, SegmentDrawerLogsAnEmptyCountAndDrawsNothing) {
    PortDrawing d(40, 20, false);
    int position = 5, end = 3;
    DrawTheSegment(&position, &end, GetStandardLineTypeMask(1), 0, 10, 30, 10, 30);
    EXPECT_EQ(Row(d, 10, 0, 30), std::string(31, ' '));
}

TEST(LineTypes, SmoothingKeepsTwoNodesAndVerticalChordCornersAndArcsOthers) {
    PortDrawing d(60, 60, true);
    d.port->StartStackingLineScreenCoordinateDrawingCommands(0, 0);
    d.port->StackNewScreenCoordinateLineNode(20, 20);
    d.port->SmoothPolyLineBuilder(6);
    EXPECT_EQ(d.port->GetNumberOfPointsInPolylineBuilder(), 2);
    // Node before and after the corner on a vertical line: the corner stays.
    d.port->StartStackingLineScreenCoordinateDrawingCommands(10, 0);
    d.port->StackNewScreenCoordinateLineNode(30, 10);
    d.port->StackNewScreenCoordinateLineNode(10, 20);
    d.port->SmoothPolyLineBuilder(6);
    EXPECT_EQ(d.port->GetNumberOfPointsInPolylineBuilder(), 3);
    // A peak: six arc points up to it, then straight to the end.
    d.port->StartStackingLineScreenCoordinateDrawingCommands(0, 40);
    d.port->StackNewScreenCoordinateLineNode(20, 20);
    d.port->StackNewScreenCoordinateLineNode(40, 40);
    d.port->SmoothPolyLineBuilder(6);
    ASSERT_EQ(d.port->GetNumberOfPointsInPolylineBuilder(), 8);
    PolyLineNode n;
    d.port->GetPolyLineNode(6, &n);
    EXPECT_EQ(n.h, 20);
    EXPECT_EQ(n.v, 20);
    d.port->GetPolyLineNode(7, &n);
    EXPECT_EQ(n.h, 40);
    TraceRecorder trace;
    d.port->DrawPolyLineSmooth(6);
    EXPECT_EQ(trace.Count("stroke"), 1);
    EXPECT_EQ(d.port->GetNumberOfPointsInPolylineBuilder(), 0);
}

TEST(LineTypes, SegmentDrawerSkipsNullAndDegenerateLines) {
    PortDrawing d(40, 40, true);
    TraceRecorder trace;
    d.port->StartStackingLineScreenCoordinateDrawingCommands(5, 5);
    d.port->StackNewScreenCoordinateLineNode(5, 5);
    d.port->DrawPolyLineIfSegmentKillAfterDrawAndSkipIfNullLinetype(GetStandardLineTypeMask(0));
    d.port->StartStackingLineScreenCoordinateDrawingCommands(5, 5);
    d.port->StackNewScreenCoordinateLineNode(30, 5);
    d.port->DrawPolyLineIfSegmentKillAfterDrawAndSkipIfNullLinetype(nullptr);
    EXPECT_EQ(trace.Count("stroke"), 0);
    EXPECT_EQ(d.port->GetNumberOfPointsInPolylineBuilder(), 0);
    d.port->StartStackingLineScreenCoordinateDrawingCommands(5, 5);
    d.port->StackNewScreenCoordinateLineNode(30, 5);
    d.port->DrawPolyLineIfSegmentKillAfterDrawAndSkipIfNullLinetype(GetStandardLineTypeMask(0));
    EXPECT_EQ(trace.Count("stroke"), 1);
}

}  // namespace
