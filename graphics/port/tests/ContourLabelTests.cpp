// Contour labels: the label windows along a synthetic line, one or two labels by the
// contour's size against the chart, gaps cut where the labels stand, bent lines unlabelled.
#include "graphics/port/tests/PortDrawingFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Nodes of a contour: straight slanted stretches (one node every 2 pixels across and 1
// down, so no node is superfluous), optionally split by a zigzag no label window fits.
std::vector<PolyLineNode> SlantedLine(int nodes, int h0 = 10, int v0 = 100) {
    std::vector<PolyLineNode> out;
    for (int k = 0; k < nodes; ++k) out.push_back(PolyLineNode{v0 + k, h0 + 2 * k});
    return out;
}

void Stack(GraphicsPort& port, const std::vector<PolyLineNode>& nodes, bool reversed = false) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        const PolyLineNode& n = nodes[reversed ? nodes.size() - 1 - i : i];
        if (i == 0)
            port.StartStackingLineScreenCoordinateDrawingCommands(n.h, n.v);
        else
            port.StackNewScreenCoordinateLineNode(n.h, n.v);
    }
}

// Two straight stretches with a zigzag between them.
std::vector<PolyLineNode> TwoStretches() {
    std::vector<PolyLineNode> nodes = SlantedLine(60);
    PolyLineNode last = nodes.back();
    for (int i = 1; i <= 40; ++i) nodes.push_back(PolyLineNode{last.v + (i % 2 ? 8 : 0), last.h + 3 * i});
    last = nodes.back();
    std::vector<PolyLineNode> second = SlantedLine(60, last.h + 2, last.v + 1);
    nodes.insert(nodes.end(), second.begin(), second.end());
    return nodes;
}

struct Piece {
    double firstH, lastH;
};

std::vector<Piece> StrokedPieces() {
    std::vector<Piece> pieces;
    for (const DrawTraceRecord& r : TraceRecorder::Records()) {
        std::string op = r.operation;
        if (op == "CGContextMoveToPoint") pieces.push_back(Piece{r.arguments[0], r.arguments[0]});
        if (op == "CGContextAddLineToPoint" && !pieces.empty()) pieces.back().lastH = r.arguments[0];
    }
    return pieces;
}

std::vector<double> LabelXs() {
    std::vector<double> xs;
    for (const DrawTraceRecord& r : TraceRecorder::Records())
        if (std::string(r.operation) == "ATSUDrawText") xs.push_back(r.arguments[0]);
    return xs;
}

TEST(ContourLabels, OneOrTwoLabelsByTheContoursSize) {
    struct Case {
        int chartWidth;
        int labels;
    } cases[] = {{4000, 1}, {700, 2}};
    for (const Case& c : cases) {
        TraceRecorder trace;
        PortDrawing d(600, 300, true);
        GraphicsPort& port = *d.port;
        port.SetTextSize(10);
        const std::vector<PolyLineNode> nodes = TwoStretches();  // 358 pixels wide
        Stack(port, nodes);
        longRect chart{0, 300, 0, c.chartWidth};
        RGBColor black{0, 0, 0}, red{65535, 0, 0};
        char label[] = "12.5";
        ASSERT_EQ(port.DrawPolyLineWithContourLabelIfPossible(label, 1.1, &chart, 1, &black, &red, nullptr), 1);
        EXPECT_STREQ(label, "12.5");  // the caller's text is not padded in place
        std::vector<double> xs = LabelXs();
        ASSERT_EQ((int)xs.size(), c.labels) << c.chartWidth;
        // The line is drawn in pieces with a gap, as wide as the label, where each label stands.
        std::vector<Piece> pieces = StrokedPieces();
        ASSERT_EQ((int)pieces.size(), c.labels + 1);
        const double w = port.GetStringWidth2(" 12.5 ");
        for (size_t k = 0; k + 1 < pieces.size(); ++k) {
            double gapStart = pieces[k].lastH, gapEnd = pieces[k + 1].firstH;
            EXPECT_GE(gapEnd - gapStart, w * 0.9);
            EXPECT_LE(gapEnd - gapStart, w * 1.1 + 8);
            bool labelInGap = false;
            for (double x : xs) labelInGap |= x >= gapStart && x <= gapEnd;
            EXPECT_TRUE(labelInGap);
        }
        EXPECT_NEAR(pieces.front().firstH, nodes.front().h + 0.5, 0.01);
        EXPECT_NEAR(pieces.back().lastH, nodes.back().h + 0.5, 0.01);
        if (c.labels == 2) EXPECT_GT(std::fabs(xs[1] - xs[0]), 150);  // one on each stretch
        // Labels drawn, the builder stays for the caller.
        EXPECT_EQ(port.GetNumberOfPointsInPolylineBuilder(), (int)nodes.size());
        port.KillExistingPolyLineSegmentIfAny();
    }
}

TEST(ContourLabels, WithoutTheLineOnlyLabelsAndRightToLeftChords) {
    TraceRecorder trace;
    PortDrawing d(600, 300, true);
    GraphicsPort& port = *d.port;
    Stack(port, SlantedLine(60), true);
    longRect chart{0, 300, 0, 4000};
    RGBColor black{0, 0, 0};
    ASSERT_EQ(port.DrawPolyLineWithContourLabelIfPossible("10.5", 1.1, &chart, 0, &black, &black, nullptr), 1);
    EXPECT_EQ(trace.Count("CGContextMoveToPoint"), 0);
    const DrawTraceRecord* text = trace.Last("ATSUDrawText");
    ASSERT_NE(text, nullptr);
    // Written left to right along the chord, rising to the left on the screen.
    EXPECT_EQ(text->arguments[2], -26);
    EXPECT_EQ(port.GetNumberOfPointsInPolylineBuilder(), 60);
    port.KillExistingPolyLineSegmentIfAny();
}

TEST(ContourLabels, BentLinesAreDrawnWholeWithoutLabels) {
    TraceRecorder trace;
    PortDrawing d(600, 300, true);
    GraphicsPort& port = *d.port;
    // A zigzag: every label-wide window has a path far longer than its chord.
    port.StartStackingLineScreenCoordinateDrawingCommands(10, 100);
    for (int i = 1; i < 80; ++i) port.StackNewScreenCoordinateLineNode(10 + 3 * i, i % 2 ? 108 : 100);
    longRect chart{0, 300, 0, 600};
    RGBColor black{0, 0, 0};
    EXPECT_EQ(port.DrawPolyLineWithContourLabelIfPossible("100", 1.1, &chart, 1, &black, &black, nullptr), 0);
    EXPECT_EQ(trace.Count("ATSUDrawText"), 0);
    EXPECT_EQ(trace.Count("CGContextMoveToPoint"), 1);
    EXPECT_EQ(port.GetNumberOfPointsInPolylineBuilder(), 0);
    // No polyline at all.
    EXPECT_EQ(port.DrawPolyLineWithContourLabelIfPossible("100", 1.1, &chart, 1, &black, &black, nullptr), 0);
}

}  // namespace
