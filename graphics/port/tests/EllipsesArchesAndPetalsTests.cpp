// Confidence ellipses, arches, arc points and wind-rose petals.
#include "graphics/port/LineTypes.h"
#include "graphics/port/tests/PortDrawingFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SpecialShapes, EllipseFillsItsAxesAndCollapsesAtFullCorrelation) {
    for (bool quartz : {false, true}) {
        PortDrawing d(60, 60, quartz);
        RGBColor red{65535, 0, 0};
        d.port->DrawNormalEllipsoid(30, 30, 20, 10, 0, 0, 64, &red, nullptr);
        // The half axes are 20 across and 10 down. The inked points lie 0 and 17 pixels across and
        // 7 down from the centre; the white ones, 14 down and 23 across, are just outside.
        EXPECT_TRUE(d.Inked(30, 30)) << quartz;
        EXPECT_TRUE(d.Inked(47, 30)) << quartz;
        EXPECT_TRUE(d.Inked(30, 37)) << quartz;
        EXPECT_FALSE(d.Inked(30, 44)) << quartz;
        EXPECT_FALSE(d.Inked(53, 30)) << quartz;
        // The shape is built from the port's own polyline or polygon, and neither may be left
        // behind for the next drawing.
        EXPECT_EQ(d.port->GetNumberOfPointsInPolylineBuilder(), 0);
        EXPECT_EQ(d.port->GetRecordedPolygon(), nullptr);
    }
    PortDrawing d(60, 60, true);
    RGBColor red{65535, 0, 0};
    d.port->DrawNormalEllipsoid(30, 30, 20, 10, 1, 0, 64, &red, nullptr);
    // This point lies well inside the ellipse without correlation; with correlation 1 the shape
    // has no width left to cover it.
    EXPECT_FALSE(d.Inked(40, 30));
}

// An ellipse asked for while a polygon is open would be traced into that polygon: it draws
// nothing and leaves the open polygon as it was.
TEST(SpecialShapes, EllipseStopsWhenNoPolygonCanBeStarted) {
    PortDrawing d(60, 60, false);
    ASSERT_EQ(d.port->InsertPolygonInStream(), 1);
    PolyHandle open = d.port->GetRecordedPolygon();
    RGBColor red{65535, 0, 0};
    d.port->DrawNormalEllipsoid(30, 30, 20, 10, 0, 0, 64, &red, &red);
    // The same handle as before shows that the open polygon was neither closed nor replaced.
    EXPECT_EQ(d.port->GetRecordedPolygon(), open);
    d.port->ClosePolygon();
    d.port->DeletePolygon();
    // The centre would show a fill and (10, 30), the left end of the long axis, an outline.
    EXPECT_FALSE(d.Inked(30, 30));
    EXPECT_FALSE(d.Inked(10, 30));
}

TEST(SpecialShapes, EllipseOutlineNeedsAMask) {
    PortDrawing d(60, 60, true);
    TraceRecorder trace;
    RGBColor red{65535, 0, 0};
    d.port->DrawNormalEllipsoidOutline(30, 30, 20, 10, 0.5, 30, 64, &red, nullptr);
    RGBColor pen;
    d.port->GetPenColor(&pen);
    // Without a mask the call returns before it touches the pen, so red is still 0 and nothing is
    // stroked.
    EXPECT_EQ(pen.red, 0);
    EXPECT_EQ(trace.Count("stroke"), 0);
    d.port->DrawNormalEllipsoidOutline(30, 30, 20, 10, 0.5, 30, 64, &red, GetStandardLineTypeMask(0));
    EXPECT_EQ(trace.Count("stroke"), 1);
}

TEST(SpecialShapes, ArcPointsRunFromTheCompassStart) {
    GraphicsPort port(longRect{0, 100, 0, 100});
    double xs[3], ys[3];
    long count = 0;
    // Two steps give three points, so the arrays need one element more than the steps. Angles run
    // clockwise from the top with y upward: (0, 10), then 45 degrees, then (10, 0).
    ASSERT_EQ(port.GetArchCoordinatePairs(0, 0, 10, 0, 90, 2, xs, ys, &count), 1);
    EXPECT_EQ(count, 3);
    EXPECT_NEAR(xs[0], 0, 1e-9);
    EXPECT_NEAR(ys[0], 10, 1e-9);
    EXPECT_NEAR(xs[1], 10 / std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(ys[1], 10 / std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(xs[2], 10, 1e-9);
    EXPECT_NEAR(ys[2], 0, 1e-9);
    // The oval is 20 wide and 10 high with its centre at (10, 5), so a start at 90 degrees is its
    // right end, (20, 5).
    DFPRect r{0, 10, 0, 20};
    ASSERT_EQ(port.GetArchCoordinatePairsForOval(r, 90, 90, 1, xs, ys, &count), 1);
    EXPECT_EQ(count, 2);
    EXPECT_NEAR(xs[0], 20, 1e-9);
    EXPECT_NEAR(ys[0], 5, 1e-9);
}

TEST(SpecialShapes, ArchesAndPetalsInBothBackEnds) {
    for (bool quartz : {false, true}) {
        PortDrawing d(100, 100, quartz);
        RGBColor blue{0, 0, 65535};
        // Wedge from 45 with sweep 90 (arc convention: clockwise from the top) of radius 20.
        d.port->FillArch(50, 50, 20, 44.6, 90.4, &blue, nullptr);
        // All three points lie 15 pixels from the centre, within the radius of 20, so the angle
        // alone decides which are inked.
        EXPECT_TRUE(d.Inked(65, 50)) << quartz;   // east
        EXPECT_FALSE(d.Inked(50, 35)) << quartz;  // north
        EXPECT_FALSE(d.Inked(35, 50)) << quartz;  // west
    }
    for (bool quartz : {false, true}) {
        PortDrawing d(100, 100, quartz);
        // One world unit is one pixel, with y upward. Pixel (57, 20) is about world (7, 30), some
        // 13 degrees east of north and 31 out, so inside the sector; (80, 45) is at about 80
        // degrees.
        d.port->World(-50, -50, 50, 50);
        RGBColor green{0, 40000, 0};
        // Compass sector from north to north-east around the world origin.
        d.port->FillOrStrokeAddPetalSegment(0, 45, 0, 40, 1, 1, &green, nullptr, nullptr);
        EXPECT_TRUE(d.Inked(57, 20)) << quartz;   // north-north-east
        EXPECT_FALSE(d.Inked(43, 20)) << quartz;  // north-north-west
        EXPECT_FALSE(d.Inked(80, 45)) << quartz;  // east
    }
}

TEST(SpecialShapes, WindRoseScaling) {
    GraphicsPort port(longRect{0, 100, 0, 100});
    double a = 90, r = 10;
    // Angle and radius go in and x and y come out through the same two variables, which is why
    // both are set again before the second call.
    port.ScaleTheDataForWindRosePetals(&a, &r, 1);  // compass east
    EXPECT_NEAR(a, 10, 1e-9);
    EXPECT_NEAR(r, 0, 1e-9);
    a = 90;
    r = 10;
    port.ScaleTheDataForWindRosePetals(&a, &r, 0);  // arithmetic: up
    EXPECT_NEAR(a, 0, 1e-9);
    EXPECT_NEAR(r, 10, 1e-9);
}

}  // namespace
