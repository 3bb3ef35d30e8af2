// Drawing fitted curves into an offscreen port: confidence codes and definitions, belts
// shown, filled and left out, the theme's belt colour, lines across the frame against
// curves over their data, logarithmic sampling, hidden lines, belts of vertical charts and
// frames that are infinite or finer than the spacing of doubles.
#include "viewer/records/ChartTypeTable.h"
#include "viewer/services/CurveFitHolder.h"
#include "numerics/fit/FFTTrend.h"
#include "numerics/fit/GeneralizedRegression.h"
#include "numerics/fit/Interpolation.h"
#include "numerics/fit/LinearTrend.h"

#include "viewer/core/tests/HeadlessViewerLayersTest.h"
#include "graphics/port/tests/PortDrawingFixture.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Gives each test a chart with curve fitting on and an empty holder of fits. A test adds fits to
// the holder, draws them into a port of its own and then reads pixels back at world coordinates or
// counts the traced drawing calls.
class CurveFitDrawingTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        HeadlessViewerLayersTest::SetUp();
        Initialize_Curve_Fit_Parameters(&viewer->chart.curveFit);
        viewer->chart.curveFit.curveFitOn = 1;
        viewer->chart.curveFit.penThickness = 1;
        viewer->chart.curveFit.fittedCurveStep = 1;
        // This grey is 49152, above the 32768 that the tests use to part dark from light. A filled
        // belt therefore counts as light, and only lines and outlines count as dark.
        viewer->chart.curveFit.beltFillColor = RGBColor{0xC000, 0xC000, 0xC000};
        delete viewer->chart.curveFits;
        viewer->chart.curveFits = new HolderForAssembliesOfDifferentCurveFits;
    }
    void TearDown() override
    {
        // The holder is deleted and its pointer nulled while the viewer is still in use, before
        // the base class takes its turn.
        delete viewer->chart.curveFits;
        viewer->chart.curveFits = nullptr;
        HeadlessViewerLayersTest::TearDown();
    }
    HolderForAssembliesOfDifferentCurveFits& Fits() { return *viewer->chart.curveFits; }
    // A trend line of `kind` through points near y = 0.5 x + 50 for x 50 .. 150.
    LinearTrendObject* AddTrend(int kind, bool swap = false)
    {
        std::vector<double> a, b;
        for (int i = 0; i <= 20; ++i) {
            a.push_back(50 + 5 * i);
            // The offsets repeat -20, 0, 20, so the first points are (50, 55), (55, 77.5) and (60,
            // 100). They add up to zero and both means are 100. The least-squares slope comes out
            // near 0.573 instead of 0.5. Without this scatter the confidence belt would have no
            // width.
            b.push_back(0.5 * (50 + 5 * i) + 50 + ((i % 3) - 1) * 20.0);
        }
        auto* t = swap ? new LinearTrendObject(b.data(), a.data(), 21, kind)
                       : new LinearTrendObject(a.data(), b.data(), 21, kind);
        auto& h = Fits();
        // The pointer array grows by one. Only the old array is freed, as the trends themselves
        // move to the new one. The count rises last, so it serves as the index of the new entry
        // until then.
        auto** grown = new LinearTrendObject*[h.numberOfLinearTrends + 1];
        for (long i = 0; i < h.numberOfLinearTrends; ++i) grown[i] = h.linearTrends[i];
        grown[h.numberOfLinearTrends] = t;
        delete[] h.linearTrends;
        h.linearTrends = grown;
        ++h.numberOfLinearTrends;
        return t;
    }
    void Draw(PortDrawing& d, int orientation = 0, double xMin = 0, double xMax = 200, double yMin = 0,
              double yMax = 200)
    {
        viewer->DrawCurveFits(xMin, xMax, yMin, yMax, d.port, orientation);
        // Pixels are read straight after this call, so pending drawing has to be flushed first.
        d.port->FlushPort();
    }
    // Returns the grey level at a world position, low for dark and high for light. The tests
    // compare it with 16-bit colour values.
    static int GreyAt(PortDrawing& d, double x, double y)
    {
        int h = 0, v = 0;
        d.port->GetIntegerCoordinates(x, y, &h, &v);
        return d.Grey(h, v);
    }
};

TEST(ConfidenceCodes, CodesGiveTheirPercentagesAndAnyOtherNinetyFive)
{
    // The index is the code. Codes 0 and 5 both stand for 95, which is also the answer for a code
    // outside 0 to 7.
    const double expected[] = {95, 85, 87.5, 90, 92.5, 95, 97.5, 99};
    for (int code = 0; code < 8; ++code)
        EXPECT_EQ(ViewerInteraction::GetConfidencePercentLevelFromPopupValue(code), expected[code]);
    for (int code : {-1, 8, 255}) EXPECT_EQ(ViewerInteraction::GetConfidencePercentLevelFromPopupValue(code), 95);
}

TEST_F(CurveFitDrawingTest, ConfidenceDefinitionsComeFromTheFitOrTheChart)
{
    Curve_Fit_Parameters& s = viewer->chart.curveFit;
    s.showBelt = 1;
    s.showSecondBelt = 1;
    s.confidenceLevelCode = 6;
    struct Case {
        // An own code of 255 makes the fit follow the chart, where both flags are on and the code
        // is 6. The third row shows that any own code shuts out the chart's flags too. The kinds
        // that never have a belt report code 0, not the chart's 6.
        int kind, ownCode, behind;
        int shown, filled, code;
    } cases[] = {
        {0, 255, 1, 1, 1, 6},   // the chart's settings
        {0, 255, 0, 1, 0, 6},   // filling from the chart needs fits behind the data
        {2, 3, 0, 0, 0, 3},     // the fit's own (its flags are off)
        {1, 255, 1, 0, 0, 0},   // through the origin: never a belt
        {3, 255, 1, 0, 0, 0},   // reduced major axis: never a belt
    };
    for (const Case& c : cases) {
        s.fittedCurveStep = c.behind;
        const double x[] = {1, 2, 3, 4}, y[] = {2, 1, 4, 3};
        LinearTrendObject t(x, y, 4, c.kind);
        t.kind = static_cast<int8_t>(c.kind);
        t.confidenceLevelCode = static_cast<uint8_t>(c.ownCode);
        // Starting from -1, which no case expects, exposes an output that was never written.
        int shown = -1, filled = -1, code = -1;
        viewer->GetConfidenceDefs(&t, &shown, &filled, &code);
        EXPECT_EQ(shown, c.shown) << c.kind << " " << c.ownCode;
        EXPECT_EQ(filled, c.filled) << c.kind << " " << c.ownCode;
        EXPECT_EQ(code, c.code) << c.kind << " " << c.ownCode;
    }
}

TEST_F(CurveFitDrawingTest, TheBeltSettingsAreReadAtTheirStoredOffsets)
{
    // One byte of a stored record set at a time, read back through the record's codec.
    struct Case {
        size_t offset;
        int shown, filled, code;
    } cases[] = {{61, 1, 0, 0}, {63, 0, 0, 1}};
    const double x[] = {1, 2, 3, 4}, y[] = {2, 1, 4, 3};
    LinearTrendObject t(x, y, 4, 0);
    for (const Case& c : cases) {
        // Each case starts from a freshly encoded default record, so the single changed byte is
        // the sole cause of a nonzero result.
        Curve_Fit_Parameters blank;
        uint8_t bytes[kCurveFitParametersSize];
        ASSERT_EQ(EncodeCurveFitParameters(&blank, kBigEndian, bytes, sizeof bytes), 1);
        bytes[c.offset] = 1;
        ASSERT_EQ(DecodeCurveFitParameters(bytes, sizeof bytes, kBigEndian, &viewer->chart.curveFit), 1);
        int shown = -1, filled = -1, code = -1;
        viewer->GetConfidenceDefs(&t, &shown, &filled, &code);
        EXPECT_EQ(shown, c.shown) << c.offset;
        EXPECT_EQ(filled, c.filled) << c.offset;
        EXPECT_EQ(code, c.code) << c.offset;
    }
    // A filled belt from the chart needs byte 62 and the fits-behind word at 28 together.
    for (int behind = 0; behind < 2; ++behind) {
        Curve_Fit_Parameters blank;
        uint8_t bytes[kCurveFitParametersSize];
        EncodeCurveFitParameters(&blank, kBigEndian, bytes, sizeof bytes);
        bytes[62] = 1;
        bytes[31] = static_cast<uint8_t>(behind);   // the low byte of the big-endian word at 28
        DecodeCurveFitParameters(bytes, sizeof bytes, kBigEndian, &viewer->chart.curveFit);
        int shown = -1, filled = -1, code = -1;
        viewer->GetConfidenceDefs(&t, &shown, &filled, &code);
        // Byte 61 stays clear here, so a belt can be reported as filled while it is not shown. The
        // two answers are independent, and the drawing has to combine them.
        EXPECT_EQ(filled, behind);
    }
}

TEST_F(CurveFitDrawingTest, BeltsAreFilledOnlyWhenShownFilledAndBehindTheData)
{
    Curve_Fit_Parameters& s = viewer->chart.curveFit;
    s.penThickness = 2;
    // Outlines need only the shown flag, while a fill needs all three settings. Kinds 1 and 3 get
    // neither, even with everything on.
    struct Case {
        int kind, shown, filled, behind;
        int fills;
        bool outlines;
    } cases[] = {
        {0, 1, 0, 1, 0, true},
        {0, 1, 1, 0, 0, true},
        {0, 1, 1, 1, 1, true},
        {0, 0, 1, 1, 0, false},
        {1, 1, 1, 1, 0, false},
        {3, 1, 1, 1, 0, false},
    };
    for (const Case& c : cases) {
        // The trend of the previous case must go, or its line and belt would be counted and seen
        // in this one.
        Fits().DeleteAll();
        LinearTrendObject* t = AddTrend(c.kind);
        ASSERT_EQ(t->failed, 0);
        s.showBelt = static_cast<uint8_t>(c.shown);
        s.showSecondBelt = static_cast<uint8_t>(c.filled);
        s.fittedCurveStep = c.behind;
        PortDrawing d(200, 200, true);
        // The recorder starts once the port exists, so the count covers the drawing of the fits
        // and not the setting up of the port.
        TraceRecorder trace;
        Draw(d);
        EXPECT_EQ(trace.Count("fill"), c.fills) << c.kind << c.shown << c.filled << c.behind;
        // The upper band's outline lies above the line at the frame's edge, where it is widest.
        const double above = t->GetUpperConfidenceBandValue(190, 95);
        if (c.kind == 0) ASSERT_NE(above, UNDEFINED_VALUE);
        if (c.kind == 0) EXPECT_EQ(GreyAt(d, 190, above) < 32768, c.outlines) << c.shown << c.filled << c.behind;
        EXPECT_LT(GreyAt(d, 190, t->slope * 190 + t->intercept), 32768);   // the line itself
    }
}

TEST_F(CurveFitDrawingTest, TheThemesBeltColourRecoloursEveryBelt)
{
    Curve_Fit_Parameters& s = viewer->chart.curveFit;
    s.showBelt = s.showSecondBelt = 1;
    LinearTrendObject* t = AddTrend(0);
    RGBColor red{65535, 0, 0}, grey{0x8000, 0x8000, 0x8000};
    // The fit's own belt colour is red. A fill without red and with full blue can then only come
    // from the theme.
    t->DefineLineProperty(&grey, 1, 1, &grey, &red, 1, 1, 1);
    viewer->themeOverrides[2].on = 1;
    viewer->themeOverrides[2].colour = RGBColor{0, 0, 65535};
    PortDrawing d(200, 200, true);
    TraceRecorder trace;
    Draw(d);
    // The override is switched off before the assertions, since a failing ASSERT leaves the test
    // at once.
    viewer->themeOverrides[2].on = 0;
    const DrawTraceRecord* fill = trace.Last("fill");
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->fillColor[0], 0.0);
    EXPECT_EQ(fill->fillColor[2], 1.0);
}

TEST_F(CurveFitDrawingTest, StraightLinesCrossTheFrameWhileSplinesStayWithinTheirData)
{
    // The trend's data span 50 to 150, yet its line is checked at 8 and 192, far outside them.
    LinearTrendObject* t = AddTrend(0);
    const double x[] = {50, 80, 110, 150}, y[] = {100, 140, 90, 120};
    double columns0[4], columns1[4];
    for (int i = 0; i < 4; ++i) {
        columns0[i] = y[i];
        columns1[i] = x[i];
    }
    // The y values are column 0 and the x values column 1, matching the column numbers passed to
    // the spline.
    double* columns[] = {columns0, columns1};
    int ok = 0;
    auto* spline = new NaturalSpline(columns, 0, 1, 4, &ok);
    ASSERT_EQ(ok, 1);
    Fits().splines = new NaturalSpline*[1]{spline};
    Fits().numberOfSplines = 1;
    PortDrawing d(200, 200, true);
    Draw(d);
    EXPECT_LT(GreyAt(d, 8, t->slope * 8 + t->intercept), 32768);
    EXPECT_LT(GreyAt(d, 192, t->slope * 192 + t->intercept), 32768);
    EXPECT_LT(GreyAt(d, 80, spline->GetYvalueAtX(80)), 32768);
    // Beyond the knots nothing of the spline is drawn.
    for (double yy = 0; yy < 200; yy += 1) {
        if (std::fabs(yy - (t->slope * 20 + t->intercept)) < 4) continue;
        ASSERT_GT(GreyAt(d, 20, yy), 32768) << yy;
    }
    SnapshotPortToPNG(d.port->GetOffscreenGWorld(), "curve_fits_line_and_spline.png");
}

TEST_F(CurveFitDrawingTest, ALogarithmicAxisBendsTheLineWithThreeHundredSegments)
{
    AddTrend(0);
    // On linear axes a straight line needs only a few segments. On a logarithmic x axis the same
    // line is a curve and must be sampled. The frame then starts at 1, because zero has no
    // logarithm.
    long segments[2] = {};
    for (int log = 0; log < 2; ++log) {
        PortDrawing d(200, 200, true);
        if (log) d.port->SetGraphicsPortInLogarithmicModeForX(1, 1, 200);
        TraceRecorder trace;
        Draw(d, 0, log ? 1 : 0);
        segments[log] = trace.Count("CGContextAddLineToPoint");
    }
    EXPECT_LE(segments[0], 5);
    EXPECT_GE(segments[1], 100);
}

TEST_F(CurveFitDrawingTest, LineType25HidesTheLineButNotTheBelt)
{
    Curve_Fit_Parameters& s = viewer->chart.curveFit;
    s.showBelt = s.showSecondBelt = 1;
    LinearTrendObject* t = AddTrend(0);
    RGBColor black{0, 0, 0}, light{0xD000, 0xD000, 0xD000};
    // Line type 25 is given for both the line and the belt's outline, leaving the fill as the only
    // visible part.
    t->DefineLineProperty(&black, 3, 25, &black, &light, 1, 25, 1);
    PortDrawing d(200, 200, true);
    TraceRecorder trace;
    Draw(d);
    EXPECT_EQ(trace.Count("fill"), 1);
    const int onTheLine = GreyAt(d, 100, t->slope * 100 + t->intercept);
    // The tolerance of 0x800 is half the distance between this belt colour and the chart's own
    // 0xC000, so the check also proves that the fit's colour was used.
    EXPECT_NEAR(onTheLine, 0xD000, 0x800);   // belt colour, no black line over it
}

TEST_F(CurveFitDrawingTest, AVerticalChartDrawsItsBeltLeftAndRightOfTheLine)
{
    Curve_Fit_Parameters& s = viewer->chart.curveFit;
    s.showBelt = s.showSecondBelt = 1;
    // Fitted as x = a y + b: the independent variable runs up the chart.
    LinearTrendObject* t = AddTrend(0);
    PortDrawing d(200, 200, true);
    Draw(d, 2);
    // With orientation 2 the fit gives x from y, so the line passes near (54, 20), (100, 100) and
    // (146, 180).
    for (double y : {20.0, 100.0, 180.0}) {
        const double x = t->slope * y + t->intercept;
        EXPECT_LT(GreyAt(d, x, y), 32768) << y;                        // the line
        // Four units clear the thin line but must still fall inside the belt. The tightest place
        // is y = 100, the mean of the data, where a confidence belt is narrowest.
        const int beside = GreyAt(d, x + 4, y);
        EXPECT_NEAR(beside, 0xC000, 0x800) << y;                       // the belt beside it
    }
    // This is x = 180 at mid height, outside the belt, and must have stayed almost white.
    EXPECT_GT(GreyAt(d, t->slope * 100 + t->intercept + 80, 100), 0xF000);
}

TEST_F(CurveFitDrawingTest, ARegressionThatFailedReportsItsPaneConditionAndTheOthersDraw)
{
    SetChartTypeByID(viewer, bxBinaryScatterID);
    const double x[] = {20, 60, 100, 140, 180}, y[] = {40, 90, 110, 90, 40};
    int ok = 0;
    // A power curve cannot take the negative x: the fit fails, its data range stays.
    const double negative[] = {-20, 60, 100, 140, 180};
    auto* failed = new GeneralizedRegressionObject(negative, y, 5, 2, kPowerRegression, &ok);
    ASSERT_EQ(ok, 0);
    auto* parabola = new GeneralizedRegressionObject(x, y, 5, 2, kPolynomialRegression, &ok);
    ASSERT_EQ(ok, 1);
    // The failed fit comes first, so the parabola appears only if drawing goes on after the
    // failure. The object is kept in the holder although its constructor reported 0.
    Fits().regressions = new GeneralizedRegressionObject*[2]{failed, parabola};
    Fits().numberOfRegressions = 2;
    viewer->drawing.drawingActiveChart = 1;
    // The pane number is the key under which the failure is looked up among the pending messages
    // below.
    viewer->drawing.currentPaneID = 77;
    PortDrawing d(200, 200, true);
    Draw(d);
    viewer->drawing.drawingActiveChart = 0;
    EXPECT_EQ(viewer->paneMessages.pending.count(77), 1u);
    EXPECT_LT(GreyAt(d, 100, parabola->GetYValueAtX(100)), 32768);
    // The data begin at x = 20. The parabola's value at 10 is about 21.5, well inside the frame,
    // so a light pixel means the curve stopped at its data and was not merely clipped.
    EXPECT_GT(GreyAt(d, 10, parabola->GetYValueAtX(10)), 32768);   // beyond its data
    viewer->paneMessages.pending.clear();
}

TEST_F(CurveFitDrawingTest, InfiniteAndTooFineFramesEnd)
{
    viewer->chart.curveFit.showBelt = 1;
    AddTrend(0);
    const double inf = std::numeric_limits<double>::infinity();
    // Near 1e17 neighbouring doubles are 16 apart. A 300th of this frame is about 0.33, and adding
    // it leaves x unchanged, so a loop that waits for x to pass the end would run for ever. With
    // NaN every ordering comparison is false.
    const double cases[][4] = {
        {-inf, inf, -inf, inf},
        {0, inf, 0, 200},
        {1e17, 1e17 + 100, 0, 200},   // steps below the spacing of doubles at 1e17
        {std::nan(""), 200, 0, 200},
    };
    for (const auto& c : cases) {
        PortDrawing d(200, 200, true);
        // Both orientations are drawn, since the independent variable runs along x in one and
        // along y in the other.
        Draw(d, 0, c[0], c[1], c[2], c[3]);
        Draw(d, 2, c[0], c[1], c[2], c[3]);
    }
    // No pixels are checked, as returning from every drawing is the whole result.
    SUCCEED();
}

} // namespace
