// Shapes, lines and rectangles in world coordinates and the clip rectangle of the axes.
#include "graphics/port/tests/PortDrawingFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(WorldShapes, SquaresFillDirectlyWithTheirMinimumHeight) {
    PortDrawing d(40, 40, false);
    d.port->FillSquare(1, 2, 1, 5);
    d.port->SetPortMagnification(2);
    d.port->FillSquareWithMinimumHeightUp(10, 20, 20, 21, 3);  // device rows 19..20, 1 high
    std::string column;
    for (int v = 12; v <= 21; ++v) column += d.Inked(15, v) ? '*' : ' ';
    EXPECT_EQ(column, "  ******  ");  // rows 14 to 19: six pixels up from the bottom
    EXPECT_FALSE(d.Inked(1, 37));
}

TEST(WorldShapes, GridLineKinds) {
    PortDrawing d(60, 20, true);
    TraceRecorder trace;
    d.port->DrawLine(0, 10, 50, 10, (AxisGridType)2);
    EXPECT_EQ(trace.Count("stroke"), 0);
    d.port->DrawLine(0, 10, 50, 10, (AxisGridType)0);
    EXPECT_EQ(trace.Count("stroke"), 1);
    PortDrawing q(60, 20, false);
    q.port->DrawLine(0, 10, 40, 10, (AxisGridType)1);  // dotted: one character in four
    int inked = 0;
    for (int h = 0; h <= 40; ++h) inked += q.Inked(h, 10);
    EXPECT_GE(inked, 9);
    EXPECT_LE(inked, 12);
    EXPECT_TRUE(q.Inked(0, 10));
    EXPECT_FALSE(q.Inked(2, 10));
}

TEST(WorldShapes, AxisClipRectangleAndTests) {
    GraphicsPort port(longRect{0, 70, 0, 120});
    port.World(0, 0, 120, 70);
    double* clip = port.GetWorldAxisClipRect();
    clip[0] = 10;
    clip[1] = 10;
    clip[2] = 110;
    clip[3] = 60;
    port.BuildAxisClipRect();
    const longRect* r = port.GetDeviceAxisClipRect();
    EXPECT_EQ(r->left, 11);
    EXPECT_EQ(r->top, 11);
    EXPECT_EQ(r->right, 110);
    EXPECT_EQ(r->bottom, 60);
    EXPECT_EQ(port.IsPointInClip(10, 60), 1);
    EXPECT_EQ(port.IsPointInClip(9.9, 30), 0);
    EXPECT_EQ(port.IsSquareInClip(0, 0, 200, 100), 0);  // covers the clip, no corner inside
    EXPECT_EQ(port.IsSquareInClip(0, 0, 50, 50), 1);
    EXPECT_EQ(port.IsTriangleInClip(20, 0, 150, 30, 150, 0), 1);  // box edges inside
    EXPECT_EQ(port.IsTriangleInClip(0, 0, 200, 0, 100, 200), 0);  // spans it with nothing inside
}

TEST(WorldShapes, CircleRadiusIsMeasuredAlongLogarithmicX) {
    PortDrawing d(100, 100, true);
    d.port->SetGraphicsPortInLogarithmicModeForX(1, 1, 100);
    d.port->World(1, 0, 100, 100);
    TraceRecorder trace;
    d.port->DrawCircleOutline(10, 50, 90);  // from device 50 to device 100
    const DrawTraceRecord* arc = trace.Last("cairo_arc");
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->arguments[2], 50, 1e-6);
}

// A square asked for while a polygon is open would be recorded into that polygon and drawn
// as stray lines: it draws nothing, leaves the open polygon alone and logs.
TEST(WorldShapes, SquareFillRefusedWhileAPolygonIsOpen) {
    PortDrawing d(40, 40, false);
    ASSERT_EQ(d.port->InsertPolygonInStream(), 1);
    PolyHandle open = d.port->GetRecordedPolygon();
    RGBColor red{65535, 0, 0};
    d.port->FillSquare(5, 5, 30, 30, &red, nullptr);
    d.port->FillAndStrokeSquare(5, 5, 30, 30, &red, nullptr, &red);
    EXPECT_EQ(d.port->GetRecordedPolygon(), open);
    d.port->ClosePolygon();
    d.port->DeletePolygon();
    EXPECT_FALSE(d.Inked(15, 15));
    // With no polygon open the same square fills.
    d.port->FillSquare(5, 5, 30, 30, &red, nullptr);
    EXPECT_TRUE(d.Inked(15, 15));
}

}  // namespace
