// Polygons recorded on the port and their fills and outlines in both back-ends.
#include "graphics/patterns/PatternMod.h"
#include "graphics/port/LineTypes.h"
#include "graphics/port/tests/PortDrawingFixture.h"
#include "model/records/VariableGraphicsProperties.h"

#include <gtest/gtest.h>

namespace {

// A closed outline in device pixels through the port's world (world = device, y up).
void Outline(GraphicsPort* port, std::initializer_list<std::pair<double, double>> points, int height) {
    bool first = true;
    for (auto p : points) {
        if (first)
            port->PortMoveto(p.first, height - p.second);
        else
            port->Drawto(p.first, height - p.second);
        first = false;
    }
}

TEST(Polygons, QuickDrawFillPaintsAndFlatPolygonsBecomeLines) {
    PortDrawing d(60, 60, false);
    RGBColor red{65535, 0, 0};
    ASSERT_EQ(d.port->InsertPolygonInStream(), 1);
    EXPECT_EQ(d.port->InsertPolygonInStream(), 0);  // one at a time
    Outline(d.port, {{10, 10}, {30, 10}, {30, 30}, {10, 30}, {10, 10}}, 60);
    d.port->ClosePolygon();
    EXPECT_FALSE(d.Inked(20, 10));  // recorded, not drawn
    d.port->FillPolygonNew(&red, nullptr);
    EXPECT_TRUE(d.Inked(20, 20));
    EXPECT_FALSE(d.Inked(40, 20));
    d.port->DeletePolygon();
    EXPECT_EQ(d.port->GetRecordedPolygon(), nullptr);

    // All points on one horizontal line: a one-pen line in the fill colour...
    d.port->InsertPolygonInStream();
    Outline(d.port, {{10, 45}, {50, 45}, {10, 45}}, 60);
    d.port->ClosePolygon();
    PatternDepotCoveringAllTypesOfPatterns onlyPattern;
    d.port->FillPolygonNew(nullptr, &onlyPattern);  // ...and nothing with only a pattern
    EXPECT_FALSE(d.Inked(30, 45));
    d.port->FillPolygonNew(&red, nullptr);
    EXPECT_TRUE(d.Inked(30, 45));
    EXPECT_FALSE(d.Inked(30, 46));
    d.port->DeletePolygon();

    // A single repeated point fills as one point.
    d.port->InsertPolygonInStream();
    Outline(d.port, {{5, 55}, {5, 55}}, 60);
    d.port->ClosePolygon();
    d.port->FillPolygonNew(&red, nullptr);
    EXPECT_TRUE(d.Inked(5, 55));
    EXPECT_FALSE(d.Inked(6, 55));
    d.port->DeletePolygon();
    RGBColor pen;
    d.port->GetPenColor(&pen);
    EXPECT_EQ(pen.red, 0);  // fills leave the pen colour alone
}

// A flat polygon far wider than the port: its box spans the whole 32-bit range, and it still
// fills as the line across the port.
TEST(Polygons, AFlatPolygonAcrossTheWholeRangeFillsAsALine) {
    PortDrawing d(60, 60, false);
    RGBColor red{65535, 0, 0};
    d.port->InsertPolygonInStream();
    Outline(d.port, {{-1e12, 45}, {1e12, 45}, {-1e12, 45}}, 60);
    d.port->ClosePolygon();
    d.port->FillPolygonNew(&red, nullptr);
    EXPECT_TRUE(d.Inked(30, 45));
    EXPECT_FALSE(d.Inked(30, 40));
    d.port->DeletePolygon();
}

TEST(Polygons, QuartzPatternWithoutQuartzFormPaintsGreyAtFillOpacity) {
    PortDrawing d(60, 60, true);
    TraceRecorder trace;
    d.port->SetPortOpaqueness(1, 0.5f, 1);
    d.port->InsertPolygonInStream();
    Outline(d.port, {{10, 10}, {30, 10}, {30, 30}, {10, 30}}, 60);
    d.port->ClosePolygon();
    PatternDepotCoveringAllTypesOfPatterns none;  // Quartz number -1
    PatternMod pattern(&none);
    RGBColMod blue(0, 0, 65535);
    d.port->FillPolygon(&blue, &pattern);
    const DrawTraceRecord* fill = trace.Last("fill");
    ASSERT_NE(fill, nullptr);
    EXPECT_NEAR(fill->fillColor[0], 57343 / 65535.0, 1e-6);
    EXPECT_NEAR(fill->fillColor[2], 57343 / 65535.0, 1e-6);
    EXPECT_NEAR(fill->fillColor[3], 0.5, 1e-6);
    // The builder still holds the polygon: another fill and an outline are possible.
    EXPECT_EQ(d.port->GetNumberOfPointsInPolylineBuilder(), 4);
    RGBColor line{0, 0, 0};
    d.port->FillAndStrokePolygon(&line, nullptr, &line);
    EXPECT_EQ(trace.Count("stroke"), 1);
    EXPECT_EQ(d.port->GetNumberOfPointsInPolylineBuilder(), 4);
    d.port->DeletePolygon();
    EXPECT_EQ(d.port->GetNumberOfPointsInPolylineBuilder(), 0);
}

// After a Quartz pattern fill the context fills plainly in the pattern's colour at the
// alpha the fill used, so a plain rectangle afterwards shows that alpha.
float PatternAlphaOf(PortDrawing& d, TraceRecorder& trace) {
    CGContextFillRect(d.context, CGRectMake(0, 0, 1, 1));
    return (float)trace.Last("fill")->fillColor[3];
}

TEST(Polygons, QuartzPatternAlphaFollowsTheTable) {
    PortDrawing d(60, 60, true);
    TraceRecorder trace;
    PatternDepotCoveringAllTypesOfPatterns record;
    record.quartzPatternNumber = 0;
    PatternMod pattern(&record);
    RGBColor black{0, 0, 0};
    struct Case {
        int axisMode;
        float fixedAlpha;  // 0: none
        int withOpacity;
        float expected;
    } cases[] = {
        {1, 0, 1, 0.25f},    // axis opacity, not the argument
        {1, 0.3f, 0, 0.3f},  // fixed alpha even in axis mode
        {0, 0, 1, 0.8f},
        {0, 0, 0, 0.5f},     // fill opacity
    };
    d.port->SetPortOpaqueness(1, 0.5f, 0.25f);
    for (const Case& c : cases) {
        // Colours flush the open polyline, so they are set before the polygon starts.
        if (c.fixedAlpha > 0)
            d.port->RGBForeColor(&black, c.fixedAlpha);
        else
            d.port->RGBForeColor(&black);
        d.port->SetPortIntoAxisDrawnMode(c.axisMode);
        d.port->InsertPolygonInStream();
        Outline(d.port, {{10, 10}, {30, 10}, {30, 30}, {10, 30}}, 60);
        d.port->ClosePolygon();
        int fills = trace.Count("fill");
        if (c.withOpacity)
            d.port->FillPolygon((RGBColMod*)nullptr, &pattern, 0.8f);
        else
            d.port->FillPolygon((RGBColMod*)nullptr, &pattern);
        EXPECT_EQ(trace.Count("fill"), fills + 1);
        EXPECT_FLOAT_EQ(PatternAlphaOf(d, trace), c.expected) << c.axisMode << " " << c.fixedAlpha;
        d.port->DeletePolygon();
    }
}

TEST(Polygons, PictureFillNeedsTenPixelsEachWay) {
    PortDrawing d(60, 60, false);
    Rect frame{0, 0, 20, 20};
    PicHandle picture = OpenPicture(&frame);
    ASSERT_NE(picture, nullptr);
    RGBColor black{0, 0, 0};
    ::RGBForeColor(&black);
    PaintRect(&frame);
    ClosePicture();
    // The clip is the polygon framed into a region.
    for (int width : {9, 10}) {
        d.port->InsertPolygonInStream();
        Outline(d.port, {{30, 30}, {30.0 + width, 30}, {30.0 + width, 40}, {30, 40}, {30, 30}}, 60);
        d.port->ClosePolygon();
        d.port->FillPolygonWithPict(picture);
        EXPECT_EQ(d.Inked(34, 35), width == 10) << width;
        EXPECT_FALSE(d.Inked(45, 35));  // clipped to the polygon
        d.port->DeletePolygon();
    }
    KillPicture(picture);
}

TEST(Polygons, DashedSquareAndVariableLook) {
    PortDrawing d(60, 60, true);
    TraceRecorder trace;
    RGBColor red{65535, 0, 0};
    d.port->StrokeSquareWithLineType(10, 10, 10, 40, &red, GetStandardLineTypeMask(1));
    EXPECT_EQ(trace.Count("stroke"), 0);
    d.port->StrokeSquareWithLineType(10, 10, 40, 40, &red, GetStandardLineTypeMask(1));
    EXPECT_EQ(trace.Count("stroke"), 1);

    VariableGraphicsProperties look;
    look.lineType = 25;
    look.fillColour = RGBColor{0, 65535, 0};
    d.port->InsertPolygonInStream();
    Outline(d.port, {{10, 10}, {30, 10}, {30, 30}}, 60);
    d.port->ClosePolygon();
    d.port->FillAndStrokePolygon(&look, nullptr, nullptr);
    EXPECT_EQ(trace.Count("fill"), 1);
    EXPECT_EQ(trace.Count("stroke"), 1);  // no outline for line type 25
    look.lineType = 2;
    d.port->FillAndStrokePolygon(&look, nullptr, nullptr);
    EXPECT_EQ(trace.Count("stroke"), 2);
    EXPECT_EQ(d.port->GetNumberOfPointsInPolylineBuilder(), 3);
    d.port->DeletePolygon();
}

}  // namespace
