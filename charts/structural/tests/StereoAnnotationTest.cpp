// Stereographics' frame and result lists: the lines of the stereogram and rose tables, the
// degree labels drawn (odd and even tens, the left half's turned labels), the net's pixel
// rectangle and a picture of an annotated upper-half rose.
#include "charts/structural/Stereographics.h"

#include "charts/structural/tests/StereoPictureCanvas.h"
#include "charts/structural/tests/oracle/StructuralStatistics.inc"
#include "foundation/collections/NamedObjectList.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/contouring/tests/ContourTraceCanvas.h"
#include "platform/testing/TestFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {


// The record is zeroed before the factory values go in, so a field they leave alone is 0 and not
// indeterminate.
StructAxisProperty AnnotationSettings()
{
    StructAxisProperty s{};
    SetStructAxisPropertyFactoryValues(&s, RGBColor{0, 0, 0}, RGBColor{0x8000, 0x8000, 0x8000},
                                       RGBColor{0xC000, 0xC000, 0xC000});
    return s;
}

// Copies the texts in list order into strings of their own, so they stay valid after the list is
// reset or destroyed. A null list gives no lines.
std::vector<std::string> StereoListLines(SearchableBxNamedObjectList* list)
{
    std::vector<std::string> lines;
    for (int32_t i = 0; list && i < list->Howmany(); ++i) lines.push_back(list->GetPointerToTextAbsolutePos(i));
    return lines;
}

// A label is traced as one ATSUDrawText entry however many digits it has, so this counts labels.
int StereoTextsDrawn(const DrawTraceCapture& trace)
{
    int n = 0;
    for (const auto& e : trace.Entries()) n += e.operation == "ATSUDrawText";
    return n;
}

// Builds the number in the form the list prints it, so 15 becomes 15.0.
std::string StereoOneDecimal(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

}  // namespace

TEST(StereoAnnotationTest, StereogramListShowsProjectionCountsAndEigenAnalysis)
{
    std::vector<double> first(kPlaneFirst, kPlaneFirst + std::size(kPlaneFirst));
    std::vector<double> second(kPlaneSecond, kPlaneSecond + std::size(kPlaneSecond));
    // The kind of data is handed over by address, so the variable is set again before it serves
    // the next object.
    int kindAndOk = kStereoDipDirectionDip;
    Stereographics s(first.data(), second.data(), (long)first.size(), &kindAndOk);
    ContourTraceCanvas canvas(400, -1.2, -1.2, 1.2, 1.2);
    StructAxisProperty settings = AnnotationSettings();
    // The third argument is 0 for the stereogram's list and 1 in the rose tests for theirs. The
    // returned list belongs to the caller, hence the unique_ptr.
    std::unique_ptr<SearchableBxNamedObjectList> list(
        s.DrawCircleWithAnnotation(canvas.port, &settings, 0, 1, nullptr, 0, -1, 0));
    // After the column headings each axis takes four entries: its number, eigenvalue and two
    // angles. The three ratio headings then precede their three values, which agree with the
    // eigenvalues: ln(0.6221 / 0.3762) is 0.50, ln(0.3762 / 0.0017) is 5.40, and their sum, 5.90,
    // is the third.
    const std::vector<std::string> expected = {
        "Proj: Eq. Area", " ", " ", "N: 20", "Sph. Var: 0.2636", " ", "!gl;/n", "!ge;(T)", "!ge;(P)",
        "1.", "0.6221", "238.5º", "80.8º", "2.", "0.3762", "56.8º", "9.2º", "3.", "0.0017", "146.8º", "0.3º",
        "ln(!gl;!s1;/!gl;!s2;)", "ln(!gl;!s2;/!gl;!s3;)", "ln(!gl;!s1;/!gl;!s3;)", "0.5", "5.4", "5.9"};
    EXPECT_EQ(StereoListLines(list.get()), expected);

    s.SetProjectionType(kEqualAngleProjection);
    // The seventh argument is 5 here instead of -1 and fills the third line, which was blank
    // before, so the lines after it keep their positions.
    list.reset(s.DrawCircleWithAnnotation(canvas.port, &settings, 0, 1, nullptr, 0, 5, 0));
    // Stops the test before entry 2 is read from a list that is too short.
    ASSERT_GE(list->Howmany(), 3);
    EXPECT_STREQ(list->GetPointerToTextAbsolutePos(0), "Proj: Eq. Angle");
    EXPECT_STREQ(list->GetPointerToTextAbsolutePos(2), "C.I: 5%");

    // A failed eigen analysis leaves its numbers blank.
    double bad1[] = {30, INFINITY, 50};
    double bad2[] = {40, 40, 40};
    kindAndOk = kStereoLineKind0;
    // One infinite angle among three is enough to make the analysis fail.
    Stereographics failed(bad1, bad2, 3, &kindAndOk);
    list.reset(failed.DrawCircleWithAnnotation(canvas.port, &settings, 0, 1, nullptr, 0, -1, 0));
    const std::vector<std::string> lines = StereoListLines(list.get());
    // The failed list keeps all 27 entries, so the indices match the full list above: 10 to 12, 14
    // to 16 and 18 to 20 are the eigenvalues with their angles, and 24 to 26 the ratios. Entries
    // 9, 13 and 17 are the axis numbers and are left out of the check.
    ASSERT_EQ(lines.size(), 27u);
    for (int i : {10, 11, 12, 14, 15, 16, 18, 19, 20, 24, 25, 26}) EXPECT_EQ(lines[i], " ") << i;
}

TEST(StereoAnnotationTest, RoseListsForEachFormAndInterval)
{
    ContourTraceCanvas canvas(400, -1.2, -1.2, 1.2, 1.2);
    StructAxisProperty settings = AnnotationSettings();
    // The names are passed as char*, so the text needs a writable array instead of a literal.
    char name[] = "Azimuth";
    char* names[] = {name};

    // Directions 5, 15, 15, 185: the mean of the unit vectors.
    double sx = 0, sy = 0;
    // The vectors of 5 and 185 cancel and leave the two at 15, so the mean is 15.0 and the
    // variance 1 - 2 / 4 = 0.5000.
    for (double a : {5.0, 15.0, 15.0, 185.0}) sx += std::sin(a * kDeg), sy += std::cos(a * kDeg);
    // With sine first, atan2 measures clockwise from north; adding 360 before fmod brings a
    // negative angle into 0 to 360.
    const double mean = std::fmod(std::atan2(sx, sy) / kDeg + 360, 360);
    const double variance = 1 - std::hypot(sx, sy) / 4;
    char varianceText[32];
    std::snprintf(varianceText, sizeof varianceText, "%.4f", variance);
    {
        std::vector<double> v = {5, 15, 15, 185};
        int ok = 0;
        Stereographics s(v.data(), 4, &ok);
        // The interval is set before the counting, which depends on it: in sectors of 10 both rows
        // of 15 fall between 10 and 20, so the maximum is 2.
        s.SetCountingInterval(10);
        const int max = s.GetMaxCountForRoseDiagram(0);
        std::unique_ptr<SearchableBxNamedObjectList> list(
            s.DrawCircleWithAnnotation(canvas.port, &settings, 1, max, names, 0, -1, 0));
        const std::vector<std::string> expected = {"N: 4", "Max Count: 2", "Mean Direction: " + StereoOneDecimal(mean) + "°",
                                                   std::string("Circular Variance: ") + varianceText,
                                                   "Counting interval: 10°", "Direction: Azimuth"};
        EXPECT_EQ(StereoListLines(list.get()), expected);
        // A lineament list: no maximum, no interval, axial labels.
        list.reset(s.DrawCircleWithAnnotation(canvas.port, &settings, 1, -1, names, 1, -1, 1));
        const std::vector<std::string> lines = StereoListLines(list.get());
        // Two of the six lines above are gone, so the mean moves up to index 1, and the variable
        // becomes the last line at index 3.
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[1].rfind("Krumbein's Mean Direction: ", 0), 0u);
        EXPECT_EQ(lines[3], "Orientation: Azimuth");
    }
    // Every usable interval prints itself.
    for (int interval : {5, 10, 15, 20, 30, 45}) {
        // The six intervals divide 360 evenly, from 72 sectors at 5 degrees to 8 at 45.
        std::vector<double> v = {5};
        int ok = 0;
        Stereographics s(v.data(), 1, &ok);
        s.SetCountingInterval(interval);
        s.GetMaxCountForRoseDiagram(0);
        std::unique_ptr<SearchableBxNamedObjectList> list(
            s.DrawCircleWithAnnotation(canvas.port, &settings, 1, 1, names, 0, -1, 0));
        // The interval stands at index 4 because a maximum of 1 is passed; without the maximum
        // line it would move up to 3, as in the list for no data below.
        EXPECT_EQ(StereoListLines(list.get())[4], "Counting interval: " + std::to_string(interval) + "°");
    }
    // An upper-half axis of 120 lies in the hidden half: its other end, 300, is shown.
    {
        std::vector<double> v = {120, 120};
        int ok = 0;
        Stereographics s(v.data(), 2, &ok);
        s.SetCountingInterval(10);
        s.GetMaxCountForRoseDiagram(1);
        std::unique_ptr<SearchableBxNamedObjectList> list(
            s.DrawUpperHalfCircleWithAnnotation(canvas.port, &settings, 1, 2, names, 1, 0));
        const std::vector<std::string> lines = StereoListLines(list.get());
        ASSERT_EQ(lines.size(), 6u);
        // The upper half runs from 270 over 0 to 90. The mean is still given as 120.0, and its
        // other end, 120 + 180, joins it on the same line, so the list keeps six lines.
        EXPECT_EQ(lines[2], "Krumbein's Mean Direction: 120.0°  On Upper Half: 300.0°");
        EXPECT_EQ(list->GetunsignedcharNo(0), 1);
    }
    // No data: no maximum, blank mean and variance.
    {
        int ok = 0;
        Stereographics s(nullptr, 0, &ok);
        // The result for no rows goes straight into the drawing call, which then leaves out the
        // Max Count line. No interval was set on this object, and the list shows 5.
        const int max = s.GetMaxCountForRoseDiagram(0);
        std::unique_ptr<SearchableBxNamedObjectList> list(
            s.DrawCircleWithAnnotation(canvas.port, &settings, 1, max, names, 0, -1, 0));
        const std::vector<std::string> expected = {"N: 0", "Mean Direction: ", "Circular Variance: ",
                                                   "Counting interval: 5°", "Direction: Azimuth"};
        EXPECT_EQ(StereoListLines(list.get()), expected);
    }
}

TEST(StereoAnnotationTest, DegreeLabelsFollowTheirSwitchesAndTheLeftHalfReadsInwards)
{
    struct Case {
        bool upperHalf;
        int odd, even;
        // The counts fit the 36 tens without the four quarter points: the even tens lose 0 and
        // 180, the odd ones 90 and 270, which leaves 16 each. The upper half has 8 of each, for
        // example 20, 40, 60, 80, 280, 300, 320 and 340.
        int labels;
    } cases[] = {
        {false, 1, 1, 32}, {false, 0, 1, 16}, {false, 1, 0, 16}, {false, 0, 0, 0}, {true, 1, 1, 16}, {true, 0, 1, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "upper " << c.upperHalf << " odd " << c.odd << " even " << c.even);
        ContourTraceCanvas canvas(600, -1.2, -1.2, 1.2, 1.2);
        StructAxisProperty settings = AnnotationSettings();
        settings.oddTenLabels = c.odd;
        settings.evenTenLabels = c.even;
        std::vector<double> v = {5};
        int ok = 0;
        Stereographics s(v.data(), 1, &ok);
        DrawTraceCapture trace;
        // The list is not read here; holding it in the unique_ptr releases it at the end of each
        // case.
        std::unique_ptr<SearchableBxNamedObjectList> list(
            c.upperHalf ? s.DrawUpperHalfCircleWithAnnotation(canvas.port, &settings, 1, 1, nullptr, 1, 0)
                        : s.DrawCircleWithAnnotation(canvas.port, &settings, 1, 1, nullptr, 0, -1, 0));
        EXPECT_EQ(StereoTextsDrawn(trace), c.labels);
        // 350 is an odd ten on the full circle, and the turn is checked once, with both switches
        // on.
        if (!c.upperHalf && c.odd && c.even) {
            // The last label is 350: at geometric 100, turned −80, starting outside 1.04.
            const DrawTraceCapture::Entry* last = nullptr;
            for (const auto& e : trace.Entries())
                if (e.operation == "ATSUDrawText") last = &e;
            ASSERT_NE(last, nullptr);
            // Compass 350 is 90 - 350 + 360 = 100 counted from the x axis, and 100 - 180 = -80
            // turns the text round so that it is not upside down on the left half.
            EXPECT_NEAR(last->arguments[2], -80, 1e-9);
            const auto p = canvas.World(last->arguments[0], last->arguments[1]);
            // The first two arguments are the text's start in pixels. A label turned this way
            // begins at its outer end and runs towards the circle, so the start lies clearly
            // beyond 1.04.
            EXPECT_GT(std::hypot(p.first, p.second), 1.04 + 0.02);
            EXPECT_NEAR(std::atan2(p.second, p.first) / kDeg, 100, 1.0);
        }
        // The net's pixel rectangle: world (−1, −1) and (1, 1).
        int h0, v0, h1, v1;
        canvas.port->GetIntegerCoordinates(-1, -1, &h0, &v0);
        canvas.port->GetIntegerCoordinates(1, 1, &h1, &v1);
        const longRect* r = s.GetPointerToDeviceCircleRect();
        EXPECT_NEAR(r->left, h0, 1);
        // The rectangle's top goes with world y = -1 and its bottom with y = 1, so code that uses
        // it must not take top for the upper edge of the net.
        EXPECT_NEAR(r->top, v0, 1);
        EXPECT_NEAR(r->right, h1, 1);
        EXPECT_NEAR(r->bottom, v1, 1);
    }
}

TEST(StereoAnnotationTest, PictureOfAnAnnotatedUpperHalfRose)
{
    StereoPictureCanvas canvas(480);
    StructAxisProperty settings = AnnotationSettings();
    settings.meanDirection = 1;
    // Light grey rays cannot be mistaken for the black arrow and frame tested at the end.
    settings.greatCircleColour = RGBColor{0xC000, 0xC000, 0xC000};
    // 185, 195, 200 and 215 point into the lower half, so the check below the diameter would
    // notice petals drawn at their own angles.
    std::vector<double> data = {5, 12, 15, 18, 25, 27, 33, 41, 44, 48, 52, 63, 75, 185, 195, 200, 215, 310, 320, 355};
    int ok = 0;
    Stereographics s(data.data(), (long)data.size(), &ok);
    // The interval comes before the counting, and the counting before the petals are drawn.
    s.SetCountingInterval(10);
    s.GetMaxCountForRoseDiagram(1);
    // The rays are drawn first, then the frame, and the petals last, so a filled petal covers the
    // rays beneath it.
    s.DrawPolarRaysUpperHalfCircle(canvas.port, &settings);
    std::unique_ptr<SearchableBxNamedObjectList> list(
        s.DrawUpperHalfCircleWithAnnotation(canvas.port, &settings, 1, 1, nullptr, 1, 0));
    RGBColor outline{0, 0, 0};
    RGBColMod fill(0xFFFF, 0xC000, 0x8000);
    longRect noMarquee{-1, -1, -1, -1};
    s.DrawRoseDiagramUpperhalf(canvas.port, &settings, &outline, 1, &fill, nullptr, 1, nullptr, nullptr, 0, 0,
                               &noMarquee, nullptr, 0, 0);
    canvas.Save("structural-rose-upper-half-annotated.png");
    // The north arrow's tip and the frame's arc above the centre; nothing of the rose or
    // the frame below the diameter.
    const RGBColor black{0, 0, 0};
    EXPECT_TRUE(canvas.ColourNear(0, 1.15, 1, black));
    EXPECT_TRUE(canvas.ColourNear(0, 1.02, 1, black));
    // This point lies well inside the circle but below the diameter, where a full rose could have
    // a petal; the next one lies where a full circle's frame would pass.
    EXPECT_FALSE(canvas.ColourNear(0.3, -0.5, 3, RGBColor{0xFFFF, 0xC000, 0x8000}));
    EXPECT_FALSE(canvas.ColourNear(0, -1, 3, black));
}
