// The polar displays' compass circle: labels, letters and rays by mode and flags, the north
// arrow, rings, the radius axis (hidden, mirrored, closer without numbers), the calm
// variant, and a picture.

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/structural/tests/StereoPictureCanvas.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/contouring/tests/ContourTraceCanvas.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Draws the viewer's polar compass circle onto a trace canvas and counts what reached it. SetUp
// gives the rays, the rings and the circle three pure colours, and Draw tells strokes apart by
// those colours alone, so its counts no longer hold for a test that recolours the axis. Tests
// change flags on the shared viewer->chart.polarAxis between draws, and a flag stays set until the
// same test changes it back; SetUp starts the next test afresh.
class PolarCircleTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside a called function only leaves that function, so both steps are
        // wrapped to end SetUp as well, before the lines below use a viewer that was not made.
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Polar", SquaresColumns(4)));
        SetChartTypeByID(viewer, bxPolarDiagram);
        StructAxisProperty& a = viewer->chart.polarAxis;
        // The factory values come first because the assignments below override parts of the same
        // record.
        SetStructAxisPropertyFactoryValues(&a, RGBColor{0, 0, 0}, RGBColor{0x8000, 0x8000, 0x8000},
                                           RGBColor{0xC000, 0xC000, 0xC000});
        // Full red, full blue and black reach the trace as channels of 1 and 0, which is why Draw
        // can test them against 0.99 and 0.01.
        a.greatCircleColour = RGBColor{65535, 0, 0};
        a.smallCircleColour = RGBColor{0, 0, 65535};
        a.circleColour = RGBColor{0, 0, 0};
        a.drawGreatCircles = a.drawSmallCircles = 1;
        a.oddTenLabels = a.evenTenLabels = 1;
        a.hideAngleLabels = 0;
        a.compassLetters = 0;
        a.hideRadialScale = 0;
        a.twoSidedRadialScale = 0;
        a.annotate = 1;
        a.showRadialTitle = 0;
        // The title text is in place although showRadialTitle is off, so a test has only the
        // switch to flip.
        std::strcpy(viewer->chart.polarExtras.radialTitle, "Radius");
        viewer->chart.polarExtras.useVariableFormat = 0;
        viewer->chart.polarExtras.numberFormatKind = 1;
        viewer->chart.polarExtras.decimals = 2;
    }
    struct Drawn {
        int texts = 0, rays = 0, rings = 0, arrowFills = 0;
        std::vector<WorldPoints> black;   // strokes in the circle colour
    };
    // Draws radii 0 to 1 in steps of 0.25 and sorts the trace into counts. The trace is opened
    // before the drawing call and read after it. UNDEFINED_VALUE selects the call without a calm,
    // so a calm of 0 is a real argument and takes the other call.
    Drawn Draw(int mode, double calm = UNDEFINED_VALUE)
    {
        ContourTraceCanvas canvas(600, -1.5, -1.5, 1.5, 1.5);
        DrawTraceCapture trace;
        StructAxisProperty* a = &viewer->chart.polarAxis;
        if (calm == UNDEFINED_VALUE)
            viewer->DrawPolarCircleWithAnnotation(canvas.port, a, mode, 0, 1, 0.25);
        else
            viewer->DrawPolarCircleWithAnnotationHonorCalmCenter(canvas.port, a, mode, 0, 1, 0.25, calm);
        Drawn d;
        for (const auto& e : trace.Entries()) {
            d.texts += e.operation == "ATSUDrawText";
            d.arrowFills += e.operation == "fill" && e.fillColor[0] < 0.01 && e.fillColor[1] < 0.01 && e.fillColor[2] < 0.01;
        }
        for (const TracedPath& p : canvas.Paths(trace)) {
            if (p.operation != "stroke") continue;
            if (p.colour[0] > 0.99 && p.colour[2] < 0.01) d.rays++;
            if (p.colour[2] > 0.99 && p.colour[0] < 0.01) d.rings++;
            // Black strokes keep their points instead of a bare count, so that a test can find one
            // by its shape.
            if (p.colour[0] < 0.01 && p.colour[1] < 0.01 && p.colour[2] < 0.01) d.black.push_back(p.points);
        }
        return d;
    }
};

}  // namespace

TEST_F(PolarCircleTest, LabelsLettersAndRaysFollowModeAndFlags)
{
    StructAxisProperty& a = viewer->chart.polarAxis;
    a.hideRadialScale = 1;   // the angle annotation alone
    struct Case {
        const char* name;
        int mode, odd, even, hide, letters;
        // With both flags on there are 36 rays, one every ten degrees, and 32 numbers, four fewer;
        // a single flag halves these to 18 and 16. Hiding the labels removes the letters too but
        // leaves the rays. Letters replace the 32 numbers by four texts in mode 1 and change
        // nothing in mode 0.
        int texts, rays, arrows;
    } cases[] = {
        {"compass, all", 1, 1, 1, 0, 0, 32, 36, 1},
        {"both flags off", 1, 0, 0, 0, 0, 0, 0, 1},
        {"odd tens only", 0, 1, 0, 0, 0, 16, 18, 0},
        {"labels hidden", 1, 1, 1, 1, 1, 0, 36, 1},
        {"compass letters", 1, 1, 1, 0, 1, 4, 36, 1},
        {"geometric ignores letters", 0, 1, 1, 0, 1, 32, 36, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a.oddTenLabels = static_cast<uint8_t>(c.odd);
        a.evenTenLabels = static_cast<uint8_t>(c.even);
        a.hideAngleLabels = static_cast<uint8_t>(c.hide);
        a.compassLetters = c.letters;
        const Drawn d = Draw(c.mode);
        EXPECT_EQ(d.texts, c.texts);
        EXPECT_EQ(d.rays, c.rays);
        EXPECT_EQ(d.arrowFills, c.arrows);
        EXPECT_EQ(d.rings, 4) << "rings at 0, 0.25, 0.5, 0.75";
        EXPECT_EQ(a.oddTenLabels, c.odd) << "the flags are left as they were";
    }
    // A ray's class is its label value: in compass mode the ray at screen angle 0 is
    // labelled 90 (an odd ten), so odd tens alone keep it and drop the one at the top.
    a.oddTenLabels = 1;
    a.evenTenLabels = 0;
    // Hidden labels do not take the rays away, so the rays can be checked here without any text.
    a.hideAngleLabels = 1;
    ContourTraceCanvas canvas(600, -1.5, -1.5, 1.5, 1.5);
    DrawTraceCapture trace;
    viewer->DrawPolarCircleWithAnnotation(canvas.port, &a, 1, 0, 1, 0.25);
    bool east = false, north = false;
    for (const TracedPath& p : canvas.Paths(trace))
        if (p.operation == "stroke" && p.colour[0] > 0.99 && p.colour[2] < 0.01 && p.points.size() == 2) {
            // points[1] is the outer end of a ray: (1, 0) belongs to label 90 and (0, 1) to the
            // top, whose label 0 is an even ten.
            east = east || (std::fabs(p.points[1].first - 1) < 0.01 && std::fabs(p.points[1].second) < 0.01);
            north = north || (std::fabs(p.points[1].first) < 0.01 && std::fabs(p.points[1].second - 1) < 0.01);
        }
    EXPECT_TRUE(east);
    EXPECT_FALSE(north);
}

TEST_F(PolarCircleTest, RadiusAxisHiddenMirroredAndCloser)
{
    StructAxisProperty& a = viewer->chart.polarAxis;
    // With the angle labels gone, the texts counted below belong to the radius axis alone.
    a.hideAngleLabels = 1;
    // Numbers 0, 0.25 … 1: five; mirrored, the four above the minimum again below.
    EXPECT_EQ(Draw(1).texts, 5);
    a.twoSidedRadialScale = 1;
    EXPECT_EQ(Draw(1).texts, 9);
    a.twoSidedRadialScale = 0;
    a.showRadialTitle = 1;
    EXPECT_EQ(Draw(1).texts, 6) << "with the title";
    a.hideRadialScale = 1;
    // showRadialTitle is still 1, so a count of 0 shows that hiding the scale takes the title away
    // along with the numbers.
    const Drawn hidden = Draw(1);
    EXPECT_EQ(hidden.texts, 0);
    EXPECT_EQ(hidden.rings, 4) << "the rings stay";
    // Without numbers the axis stands a tenth of "270 " from the circle: closer.
    a.hideRadialScale = 0;
    a.showRadialTitle = 0;
    // Finds the axis by its shape: a black two-point line with the same x at both ends and a
    // height of 1, the length of one radius. The scale is one-sided by now, so that length
    // applies. Without a match it returns 0, which fails the comparisons with -1.15 below.
    auto axisX = [](const Drawn& d) {
        double x = 0;
        for (const WorldPoints& line : d.black)
            if (line.size() == 2 && std::fabs(line[0].first - line[1].first) < 1e-9 &&
                std::fabs(std::fabs(line[1].second - line[0].second) - 1) < 0.01)
                x = line[0].first;
        return x;
    };
    const double withNumbers = axisX(Draw(1));
    a.annotate = 0;
    const double without = axisX(Draw(1));
    EXPECT_LT(withNumbers, -1.15);
    EXPECT_GT(without, withNumbers);
    // The tiny allowance lets the axis without numbers stand exactly at -1.15.
    EXPECT_LT(without, -1.15 + 1e-9);
}

TEST_F(PolarCircleTest, CalmVariantAtTheMinimumDrawsThePlainCircle)
{
    const Drawn plain = Draw(1);
    // The calm equals the minimum radius, 0, so nothing is cut out of the centre and the counts
    // must match the plain circle.
    const Drawn calm = Draw(1, 0);
    EXPECT_EQ(calm.texts, plain.texts);
    EXPECT_EQ(calm.rays, plain.rays);
    EXPECT_EQ(calm.black.size(), plain.black.size());
    // A calm of a quarter starts every ray at radius 0.25.
    ContourTraceCanvas canvas(600, -1.5, -1.5, 1.5, 1.5);
    DrawTraceCapture trace;
    viewer->DrawPolarCircleWithAnnotationHonorCalmCenter(canvas.port, &viewer->chart.polarAxis, 1, 0, 1, 0.25, 0.25);
    int rays = 0;
    for (const TracedPath& p : canvas.Paths(trace))
        if (p.operation == "stroke" && p.colour[0] > 0.99 && p.colour[2] < 0.01) {
            // points[0] is the inner end; its distance from the centre is the calm radius whatever
            // direction the ray takes.
            EXPECT_NEAR(std::hypot(p.points[0].first, p.points[0].second), 0.25, 1.5 * canvas.Resolution());
            rays++;
        }
    // The count also keeps the distance check from passing because no ray was found.
    EXPECT_EQ(rays, 36);

    StereoPictureCanvas picture(480);
    picture.port->World(-1.6, -1.6, 1.6, 1.6);
    viewer->chart.polarAxis.showRadialTitle = 1;
    viewer->chart.polarAxis.twoSidedRadialScale = 1;
    // Grey replaces the red and blue, which only the counting by colour needs.
    viewer->chart.polarAxis.greatCircleColour = viewer->chart.polarAxis.smallCircleColour = RGBColor{0xC000, 0xC000, 0xC000};
    viewer->DrawPolarCircleWithAnnotation(picture.port, &viewer->chart.polarAxis, 1, 0, 1, 0.25);
    picture.port->SetTextRotationAngle(0);
    picture.Save("structural-polar-compass-circle.png");
    EXPECT_TRUE(picture.ColourNear(0, 1.15, 1, RGBColor{0, 0, 0})) << "the north arrow";
}

// A step that cannot move the radius walk (infinite, or lost against the size of the values)
// draws the one ring and label it reaches once, rather than the same ones up to the walk's
// bound of 10,000, whatever the range and mirroring.
TEST_F(PolarCircleTest, StepThatCannotAdvanceDrawsItsOneRingAndLabelOnce)
{
    StructAxisProperty& a = viewer->chart.polarAxis;
    a.hideAngleLabels = 1;
    struct Case {
        double min, max, step;
    };
    // An infinite step leaves -52.5 and passes 1.7e307 at once, while 1e300 + 1 is 1e300 again, as
    // doubles of that size lie about 1.5e284 apart. Either way only the minimum is reached, and
    // mirroring repeats just the numbers above the minimum, so one label is right for both
    // settings.
    for (int mirrored : {0, 1})
        for (const Case& c : {Case{-52.5, 1.7e307, INFINITY}, Case{1e300, 2e300, 1}}) {
            a.twoSidedRadialScale = mirrored;
            // Draw is fixed to the range 0 to 1, so these ranges are traced directly.
            ContourTraceCanvas canvas(600, -1.5, -1.5, 1.5, 1.5);
            DrawTraceCapture trace;
            viewer->DrawPolarCircleWithAnnotation(canvas.port, &a, 1, c.min, c.max, c.step);
            int texts = 0, rings = 0;
            for (const auto& e : trace.Entries()) texts += e.operation == "ATSUDrawText";
            for (const TracedPath& p : canvas.Paths(trace))
                rings += p.operation == "stroke" && p.colour[2] > 0.99 && p.colour[0] < 0.01;
            EXPECT_EQ(texts, 1) << c.min << " " << c.step << " mirrored " << mirrored;
            // The label is required but the ring may be absent; only a repeated ring fails.
            EXPECT_LE(rings, 1) << c.min << " " << c.step << " mirrored " << mirrored;
        }
}
