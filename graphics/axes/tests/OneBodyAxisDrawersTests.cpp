// The two one-body four-axis drawers: label angles, logarithmic decades and intermediate
// labels, skipping, grid ends, the rotation they leave, all axes off, the Quartz state of
// the newer one, and the dotted grids' pen patterns on a QuickDraw port.
#include "graphics/axes/tests/AxisDrawingCanvas.h"

#include "foundation/globals/GlobalFlags.h"

#include <gtest/gtest.h>

using namespace axis_test;

namespace {

class OneBodyAxisDrawers : public AxisDrawingTest {
protected:
    // Only the lower X axis on, without title and grids.
    void OnlyLowerX()
    {
        for (AxisPropertyItem* item : {ly, ux, ry}) item->SetAxisState(0);
        lx->SetTitleState(0);
        lx->SetAxisGridType(kNoGrid, kNoGrid);
    }
    static void Draw(GraphicsPort* port, AxisProperty* property, bool newer)
    {
        if (newer)
            port->DrawXYAxisNew(property);
        else
            port->DrawXYAxisDummy(property);
    }
};

TEST_F(OneBodyAxisDrawers, LabelAnglesAndTheRotationLeftSet)
{
    OnlyLowerX();
    lx->SetAxisLabelFontAngle(45);
    for (bool newer : {false, true}) {
        AxisCanvas canvas(400, 300, true, 50, 0, 0, 10, 100);
        Draw(canvas.port, property.get(), newer);
        EXPECT_EQ(canvas.port->GetTextRotationAngle(), newer ? 45 : 90) << newer;
    }
    // Every axis on: the right Y title is drawn last, at 90 degrees.
    for (AxisPropertyItem* item : {lx, ly, ux, ry}) item->SetAxisState(1);
    AxisCanvas canvas(400, 300, true, 50, 0, 0, 10, 100);
    canvas.port->DrawXYAxisDummy(property.get());
    EXPECT_EQ(canvas.port->GetTextRotationAngle(), 90);
}

TEST_F(OneBodyAxisDrawers, LogarithmicDecadesAndIntermediateLabels)
{
    OnlyLowerX();
    lx->SetAxisScale(kLogAxisScale);
    struct Row {
        double min, max;
        AxisGridType minorGrid;
        bool newer;
        size_t atLeast, atMost;
    };
    const Row rows[] = {
        {8, 5000, kSolidGrid, false, 3, 3},   // 10, 100, 1000
        {8, 5000, kSolidGrid, true, 4, 4},    // 8, 10, 100, 1000
        {2, 50, kSolidGrid, false, 3, 2 + 9}, // 2, 10 and some of 3 to 8, 20 to 40
        {2, 50, kNoGrid, false, 2, 2},
        {2, 50, kNoGrid, true, 2, 2},
    };
    for (const Row& r : rows) {
        lx->SetMin(r.min);
        lx->SetMax(r.max);
        lx->SetAxisGridType(kNoGrid, r.minorGrid);
        AxisCanvas canvas(600, 300, true, 50, r.min, 0, r.max, 100);
        DrawTraceCapture trace;
        Draw(canvas.port, property.get(), r.newer);
        const size_t labels = TextOrigins(trace).size();
        EXPECT_GE(labels, r.atLeast) << r.min << " " << r.newer;
        EXPECT_LE(labels, r.atMost) << r.min << " " << r.newer;
    }
}

// An axis over three hundred decades (a file's range) cannot show each decade's label: the
// labels drawn are every so many decades, evenly spread along the axis and inside it, in
// both drawers.
TEST_F(OneBodyAxisDrawers, ACrowdedLogarithmicAxisDrawsEvenlySpreadLabels)
{
    OnlyLowerX();
    lx->SetAxisScale(kLogAxisScale);
    lx->SetMin(1);
    lx->SetMax(1e300);
    for (bool newer : {false, true}) {
        AxisCanvas canvas(600, 300, true, 50, 1, 0, 1e300, 100);
        DrawTraceCapture trace;
        Draw(canvas.port, property.get(), newer);
        const std::vector<TextOrigin> labels = TextOrigins(trace);
        ASSERT_GE(labels.size(), 3u) << newer;
        EXPECT_LE(labels.size(), 40u) << newer;
        // Centred labels of widths that grow by a digit now and then: their origins step by
        // the stride's length give or take half a label.
        const double gap = labels[1].h - labels[0].h;
        EXPECT_GT(gap, 0) << newer;
        for (size_t i = 0; i < labels.size(); ++i) {
            EXPECT_GE(labels[i].h, 40) << newer;
            EXPECT_LE(labels[i].h, 560) << newer;
            if (i > 0) EXPECT_NEAR(labels[i].h - labels[i - 1].h, gap, 12) << newer << " " << i;
        }
    }
}

TEST_F(OneBodyAxisDrawers, SkippedLabelsAndGridEnds)
{
    OnlyLowerX();
    lx->SetMin(0);
    lx->SetMax(100);
    lx->SetStep(10);
    for (bool newer : {false, true})
        for (int skip : {0, 1}) {
            property->SetSkipFirstAndLastLabel((char)skip);
            AxisCanvas canvas(600, 300, true, 50, 0, 0, 100, 100);
            DrawTraceCapture trace;
            Draw(canvas.port, property.get(), newer);
            EXPECT_EQ(TextOrigins(trace).size(), skip ? 9u : 11u) << newer << " " << skip;
        }
    property->SetSkipFirstAndLastLabel(0);
    lx->SetAxisGridType(kSolidGrid, kNoGrid);
    lx->SetLabelState(0);
    lx->DrawGridToEdges(1);
    for (bool newer : {false, true}) {
        AxisCanvas canvas(600, 300, true, 50, 0, 0, 100, 100);
        DrawTraceCapture trace;
        Draw(canvas.port, property.get(), newer);
        size_t lines = 0;
        for (const Segment& s : StrokedSegments(trace)) lines += s.Vertical() && s.Is(kMajorColour);
        EXPECT_EQ(lines, newer ? 11u : 9u) << newer;
    }
}

TEST_F(OneBodyAxisDrawers, AllAxesOffDrawNothingButSetTheOrientation)
{
    for (AxisPropertyItem* item : {lx, ly, ux, ry}) item->SetAxisState(0);
    lx->SetAxisReverseFlag(1);
    for (bool newer : {false, true}) {
        AxisCanvas canvas(400, 300, true, 50, 0, 0, 10, 100);
        const int32_t depth = TheGlobalApplicationFlags->quartzStateDepth;
        DrawTraceCapture trace;
        Draw(canvas.port, property.get(), newer);
        EXPECT_TRUE(StrokedSegments(trace).empty());
        EXPECT_TRUE(TextOrigins(trace).empty());
        int rx = 0, ry2 = 0;
        canvas.port->GetAxisOrientation(&rx, &ry2);
        EXPECT_EQ(rx, 1);
        EXPECT_EQ(TheGlobalApplicationFlags->quartzStateDepth, depth);
    }
}

// Dotted grids on a QuickDraw port: vertical lines with rows of 0xFF and 0x00 (every other
// pixel down the line), horizontal lines with 0x55 rows (every other pixel along it).
TEST_F(OneBodyAxisDrawers, DottedGridsUseThePenPatterns)
{
    for (AxisPropertyItem* item : {lx, ly, ux, ry}) {
        item->SetAxisGridType(kDottedGrid, kNoGrid);
        item->SetLabelState(0);
        item->SetTitleState(0);
    }
    for (AxisPropertyItem* item : {ux, ry}) item->SetAxisGridType(kNoGrid, kNoGrid);
    AxisCanvas canvas(400, 300, false, 50, 0, 0, 10, 100);
    canvas.port->DrawXYAxisDummy(property.get());
    const int h = (int)canvas.DeviceX(4), v = (int)canvas.DeviceY(40);
    int alternations = 0;
    for (int y = 100; y < 120; ++y) alternations += canvas.White(h, y) != canvas.White(h, y + 1);
    EXPECT_GE(alternations, 18);
    alternations = 0;
    for (int x = 100; x < 120; ++x) alternations += canvas.White(x, v) != canvas.White(x + 1, v);
    EXPECT_GE(alternations, 18);
}

TEST_F(OneBodyAxisDrawers, ReviewPictures)
{
    for (AxisPropertyItem* item : {lx, ly, ux, ry}) {
        item->SetAxisGridType(kSolidGrid, kDottedGrid);
        RGBColor minor{50000, 50000, 50000}, major{40000, 40000, 52000};
        item->SetMinorColor(&minor);
        item->SetMajorColor(&major);
    }
    lx->SetAxisLabelFontAngle(45);
    ry->SetAxisScale(kLogAxisScale);
    ry->SetMin(1);
    ry->SetMax(100);
    for (bool newer : {false, true}) {
        AxisCanvas canvas(800, 600, true, 100, 0, 0, 10, 100);
        Draw(canvas.port, property.get(), newer);
        canvas.Snapshot(newer ? "axes_one_body_new.png" : "axes_one_body_plain.png");
        EXPECT_FALSE(canvas.White((int)canvas.DeviceX(0), (int)canvas.DeviceY(50)));
    }
}

}  // namespace
