// The synthetic seismogram: reflection coefficients and impedances in either layer order,
// the eight wavelet shapes, the convolution against its direct sum, the two-way time and
// depth conversions, the filled trace's failure and black-peak mode, and review pictures of
// the traces and the wavelet on an image port and a PDF page.
#include "basin/seismic/Synthetics1D.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

class Synthetics1DTest : public PrimitiveTest {};

constexpr double kA = 0.443113462, kS = 5.656854249;

// A model given from the top down: base depths below sea level rise downwards.
struct Model {
    std::vector<double> v, rho, z;
    double water;
    Model Reversed() const
    {
        return {{v.rbegin(), v.rend()}, {rho.rbegin(), rho.rend()}, {z.rbegin(), z.rend()}, water};
    }
};

const Model kFourLayers{{2000, 1500, 3000, 4500}, {2200, 2100, 2400, 2800}, {300, 420, 700, 1000}, 100};

bool Build(Synthetics1D& s, Model m, int wavelet)
{
    return s.BuildRcTable(m.v.data(), m.rho.data(), m.z.data(), m.water, (int)m.v.size()) && s.SetWavelet(wavelet) &&
           s.Convolve();
}

TEST_F(Synthetics1DTest, ReflectionsAndImpedancesAreTheSameInEitherLayerOrder)
{
    const double zw = 1450.0 * 1000.0;
    const double Z[] = {2000.0 * 2200, 1500.0 * 2100, 3000.0 * 2400, 4500.0 * 2800};   // top down
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        Model m = reversed ? kFourLayers.Reversed() : kFourLayers;
        Synthetics1D s(1450, 1000);
        ASSERT_EQ(s.BuildRcTable(m.v.data(), m.rho.data(), m.z.data(), m.water, 4), 1);
        const double* rc = s.ReflectionCoefficients();
        // Row 3 is the shallowest; its top is the sea floor.
        EXPECT_DOUBLE_EQ(rc[3], (Z[0] - zw) / (Z[0] + zw));
        EXPECT_DOUBLE_EQ(rc[2], (Z[1] - Z[0]) / (Z[1] + Z[0]));
        EXPECT_DOUBLE_EQ(rc[1], (Z[2] - Z[1]) / (Z[2] + Z[1]));
        EXPECT_DOUBLE_EQ(rc[0], (Z[3] - Z[2]) / (Z[3] + Z[2]));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(s.GetImpedance(i), Z[reversed ? 3 - i : i]) << i;
        double hi = 0, lo = 0;
        ASSERT_EQ(s.GetImpedanceMaxMin(&hi, &lo), 1);
        EXPECT_EQ(hi, Z[3]);
        EXPECT_EQ(lo, Z[1]);
        // A second table is refused and the first kept.
        EXPECT_EQ(s.BuildRcTable(m.v.data(), m.rho.data(), m.z.data(), 0, 4), 0);
        EXPECT_EQ(s.SeaFloorDepth(), 100);
        ASSERT_EQ(s.SetWavelet(1), 1);
        ASSERT_EQ(s.Convolve(), 1);
    }
    Synthetics1D down(1450, 1000), up(1450, 1000);
    ASSERT_TRUE(Build(down, kFourLayers, 4));
    ASSERT_TRUE(Build(up, kFourLayers.Reversed(), 4));
    int n1 = 0, n2 = 0;
    const double* t1 = down.GetPointerToSeismicTrace(&n1);
    const double* t2 = up.GetPointerToSeismicTrace(&n2);
    ASSERT_EQ(n1, n2);
    for (int i = 0; i < n1; ++i) ASSERT_EQ(t1[i], t2[i]) << i;
}

TEST_F(Synthetics1DTest, RefusedCallsAndAModelThatCannotBeSampled)
{
    double v[] = {2000, 3000}, rho[] = {2000, 2500}, z[] = {100, 200};
    Synthetics1D s(1450, 1000);
    double hi, lo;
    EXPECT_EQ(s.GetImpedanceMaxMin(&hi, &lo), 0);
    EXPECT_EQ(s.GetImpedance(0), 0);
    EXPECT_EQ(s.BuildRcTable(v, rho, z, 0, 1), 0);
    EXPECT_EQ(s.Convolve(), 0);                       // neither table nor wavelet
    ASSERT_EQ(s.BuildRcTable(v, rho, z, 0, 2), 1);
    EXPECT_EQ(s.Convolve(), 0);                       // no wavelet yet
    int n = -1;
    EXPECT_EQ(s.GetPointerToSeismicTrace(&n), nullptr);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(s.PlotWavelet(nullptr), 0);
    EXPECT_EQ(s.PlotSeismicTrace(0, 1, nullptr), 0);
    EXPECT_TRUE(TakeLog().empty());

    // A layer of zero velocity puts the deepest interface at an infinite time: refused,
    // with a message, instead of a trace of unbounded length.
    double slow[] = {0, 3000, 2000};
    double rho3[] = {2000, 2500, 2400}, z3[] = {100, 200, 300};
    Synthetics1D broken(1450, 1000);
    ASSERT_EQ(broken.BuildRcTable(slow, rho3, z3, 0, 3), 1);
    ASSERT_EQ(broken.SetWavelet(1), 1);
    EXPECT_EQ(broken.Convolve(), 0);
    EXPECT_NE(TakeLog().find("Synthetics1D::Convolve"), std::string::npos);
    EXPECT_EQ(broken.GetPointerToSeismicTrace(&n), nullptr);
}

TEST_F(Synthetics1DTest, TheWaveletShapesAtTheirSamples)
{
    struct Case {
        int number;
        double (*value)(double q);
    };
    // Each shape's closed form at q = S u.
    static const auto rd = [](double q) { return kA * q * std::exp(-q * q / 4); };
    static const auto rv = [](double q) { return (1 - q * q / 2) * kA * std::exp(-q * q / 4); };
    static const auto gs = [](double q) { return kA * std::exp(-q * q / 4); };
    const Case cases[] = {
        {0, [](double q) { return rd(q); }},
        {1, [](double q) { return rv(q); }},
        {2, [](double q) { return gs(q); }},
        {3, [](double q) { return -rd(q); }},
        {4, [](double q) { return -rv(q); }},
        {5, [](double q) { return -gs(q); }},
        {6, [](double q) { return -kA * std::cos(2 * q) * std::exp(-q / 4) * (kS + q) * (q - kS) * 0.02; }},
        {7, [](double q) { return 0.5 * gs(q) + 0.5 * rv(q); }},
        {8, [](double q) { return rv(q); }},
        {-1, [](double q) { return rv(q); }},
    };
    for (const Case& c : cases) {
        Synthetics1D s(1450, 1000);
        ASSERT_EQ(s.SetWavelet(c.number), 1);
        EXPECT_EQ(s.WaveletType(), c.number);
        const double* w = s.Wavelet();
        for (int j = 0; j <= 100; ++j) {
            const double q = kS * (j - 50) * 0.02;
            EXPECT_NEAR(w[j], c.value(q), 1e-15 * (1 + std::fabs(c.value(q)))) << c.number << " sample " << j;
        }
    }
    // The Ricker wavelet peaks at its centre with the amplitude constant.
    Synthetics1D s(1450, 1000);
    s.SetWavelet(1);
    EXPECT_DOUBLE_EQ(s.Wavelet()[50], kA);
}

TEST_F(Synthetics1DTest, TwoLayersUnderNoWaterGiveOneScaledWavelet)
{
    // Under no water the sea floor lies at time 0 and reflects nothing.
    double v[] = {2000, 3000}, rho[] = {2000, 2500}, z[] = {100, 400};
    Synthetics1D s(1450, 1000);
    ASSERT_EQ(s.BuildRcTable(v, rho, z, 0, 2), 1);
    ASSERT_EQ(s.SetWavelet(0), 1);
    ASSERT_EQ(s.Convolve(), 1);
    const double rc = (3000.0 * 2500 - 2000.0 * 2000) / (3000.0 * 2500 + 2000.0 * 2000);
    EXPECT_EQ(s.ReflectionCoefficients()[1], 0);
    EXPECT_DOUBLE_EQ(s.ReflectionCoefficients()[0], rc);
    const double ti = 2 * 100 / 2000.0;   // the interface at 100 m, 0.1 s two-way
    EXPECT_EQ(s.InterfaceTimes()[1], 0);
    EXPECT_DOUBLE_EQ(s.InterfaceTimes()[0], ti);
    int n = 0;
    double dt = 0, startMs = 0;
    const double* trace = s.GetPointerToSeismicTrace(&n, &dt, &startMs);
    const double d = 0.02 / 30;
    const int m = (int)(ti / d);
    ASSERT_EQ(n, m + 102);
    EXPECT_DOUBLE_EQ(startMs, -50 * d * 1000);
    EXPECT_DOUBLE_EQ(dt, (100 * d + ti) / (m + 101));
    EXPECT_NEAR(s.GetTimeForSeismicTracePointNo(n - 1), (ti + 50 * d) * 1000, 1e-9);
    double largest = 0;
    int nonZero = 0;
    double t = -50 * (0.02 / 30);   // the start, as the trace accumulates its sample times
    for (int i = 0; i < n; ++i, t += dt) {
        const double u = (t - ti) * 30;
        const double expected = u >= -1 && u <= 1 ? rc * s.Wavelet()[(int)((u + 1) * 50)] : 0;
        ASSERT_EQ(trace[i], expected) << i;
        if (std::fabs(t - ti) > 1.0 / 30 + 1e-12) {
            ASSERT_EQ(trace[i], 0) << i;
        }
        if (trace[i] != 0) ++nonZero;
        largest = std::max(largest, std::fabs(expected));
    }
    EXPECT_GT(nonZero, 90);
    EXPECT_EQ(s.MaxAmplitude(), largest);
    EXPECT_EQ(s.MaxAmplitudeWithoutSeaFloor(), largest);
}

TEST_F(Synthetics1DTest, TheTraceIsTheSumOfEveryInterfacesWavelet)
{
    // Four layers under 100 m of water whose interfaces lie within a wavelet of each other,
    // so that contributions overlap; compared with the direct sum over the interfaces.
    Model m{{1600, 2400, 1800, 3500}, {2000, 2300, 2100, 2600}, {130, 160, 200, 260}, 100};
    Synthetics1D s(1450, 1000);
    ASSERT_TRUE(Build(s, m, 1));
    // Interface times from the top: sea floor, then each base at 2 h / v.
    const double times[] = {2 * 100 / 1450.0, 2 * 100 / 1450.0 + 2 * 30 / 1600.0,
                            2 * 100 / 1450.0 + 2 * 30 / 1600.0 + 2 * 30 / 2400.0,
                            2 * 100 / 1450.0 + 2 * 30 / 1600.0 + 2 * 30 / 2400.0 + 2 * 40 / 1800.0};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(s.InterfaceTimes()[3 - k], times[k], 1e-15) << k;
    const double* rc = s.ReflectionCoefficients();
    int n = 0;
    double dt, startMs;
    const double* trace = s.GetPointerToSeismicTrace(&n, &dt, &startMs);
    double largest = 0, largestBelow = 0;
    double t = -50 * (0.02 / 30);   // the start, as the trace accumulates its sample times
    for (int i = 0; i < n; ++i, t += dt) {
        double below = 0, seaFloor = 0;
        for (int j = 0; j < 4; ++j) {
            const double u = (t - s.InterfaceTimes()[j]) * 30;
            if (u < -1 || u > 1) continue;
            (j == 3 ? seaFloor : below) += rc[j] * s.Wavelet()[(int)((u + 1) * 50)];
        }
        ASSERT_NEAR(trace[i], below + seaFloor, 1e-15) << i;
        EXPECT_NEAR(s.boomresp(t, 0), s.boomresp(t, 1), 1e-15);
        EXPECT_NEAR(s.boomresp(t, 1), below, 1e-15);
        largest = std::max(largest, std::fabs(below + seaFloor));
        largestBelow = std::max(largestBelow, std::fabs(below));
    }
    EXPECT_NEAR(s.MaxAmplitude(), largest, 1e-15);
    EXPECT_NEAR(s.MaxAmplitudeWithoutSeaFloor(), largestBelow, 1e-15);
}

TEST_F(Synthetics1DTest, AThousandThinLayersSumEveryInterfaceInReachInEitherOrder)
{
    // 2 m layers: some thirty interfaces reach each sample, and the first and last of them
    // move with every few samples. Velocities and densities vary from layer to layer.
    Model m;
    m.water = 200;
    for (int k = 0; k < 1000; ++k) {
        m.v.push_back(1800 + 900 * std::fabs(std::sin(0.7 * k)));
        m.rho.push_back(2000 + 400 * std::fabs(std::cos(1.3 * k)));
        m.z.push_back(200 + 2.0 * (k + 1));
    }
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        Synthetics1D s(1450, 1000);
        ASSERT_TRUE(Build(s, reversed ? m.Reversed() : m, 1));
        const int interfaces = s.LayerCount();
        const double* rc = s.ReflectionCoefficients();
        const double* ti = s.InterfaceTimes();
        int n = 0;
        double dt, startMs;
        const double* trace = s.GetPointerToSeismicTrace(&n, &dt, &startMs);
        ASSERT_GT(n, 1000);
        double t = -50 * (0.02 / 30), largestBelow = 0;
        for (int i = 0; i < n; ++i, t += dt) {
            double below = 0, seaFloor = 0;
            for (int j = 0; j < interfaces; ++j) {
                const double u = (t - ti[j]) * 30;
                if (u < -1 || u > 1) continue;
                (j == interfaces - 1 ? seaFloor : below) += rc[j] * s.Wavelet()[(int)((u + 1) * 50)];
            }
            ASSERT_NEAR(trace[i], below + seaFloor, 1e-14) << i;
            largestBelow = std::max(largestBelow, std::fabs(below));
        }
        EXPECT_NEAR(s.MaxAmplitudeWithoutSeaFloor(), largestBelow, 1e-14);
    }
}

TEST_F(Synthetics1DTest, TimesAndDepthsConvertBothWays)
{
    Synthetics1D s(1450, 1000);
    ASSERT_TRUE(Build(s, kFourLayers, 1));
    struct Case {
        double z, ms;
    };
    // Water to 100 m at 1450 m/s, then 200 m at 2000, 120 at 1500, 280 at 3000, 300 at 4500.
    const double sea = 2000 * 100 / 1450.0;
    const Case cases[] = {{0, 0},
                          {50, 2000 * 50 / 1450.0},
                          {100, sea},
                          {200, sea + 2000 * 100 / 2000.0},
                          {300, sea + 2000 * 200 / 2000.0},
                          {360, sea + 200 + 2000 * 60 / 1500.0},
                          {700, sea + 200 + 160 + 2000 * 280 / 3000.0},
                          {850, sea + 200 + 160 + 2000 * 280 / 3000.0 + 2000 * 150 / 4500.0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(s.DepthmToTwoWayTimems(c.z), c.ms, 1e-9) << c.z;
        EXPECT_NEAR(s.TwoWayTimemsToDepthm(c.ms), c.z, 1e-9) << c.z;
    }
    for (double z = 0; z < 1000; z += 7.3) EXPECT_NEAR(s.TwoWayTimemsToDepthm(s.DepthmToTwoWayTimems(z)), z, 1e-9) << z;
    EXPECT_EQ(s.DepthmToTwoWayTimems(1000.5), -1);
    EXPECT_EQ(s.TwoWayTimemsToDepthm(s.DepthmToTwoWayTimems(999.9) + 1), -1);
}

TEST_F(Synthetics1DTest, AFilledTraceThatCannotPlaceACrossingStopsAndRestoresThePort)
{
    PrimitiveCanvas canvas(200, 400, false);
    canvas.port->World(-1, 0, 1, 400);
    Synthetics1D s(1450, 1000);
    ASSERT_TRUE(Build(s, kFourLayers, 1));
    // With a gain of 0 every sample stands on the zero line: no wiggle fails, a filled rise
    // from a negative sample cannot be placed.
    EXPECT_EQ(s.PlotSeismicTrace(0, 0, 0, 0, 0, canvas.port, 0, 0), 1);
    EXPECT_EQ(s.PlotSeismicTrace(0, 0, 1, 0, 0, canvas.port, 0, 0), 0);
    EXPECT_EQ(s.PlotSeismicTrace(0, 0, 0, 1, 0, canvas.port, 0, 0), 0);
    // The port is usable afterwards: a polygon can be opened and lines are drawn.
    EXPECT_EQ(canvas.port->InsertPolygonInStream(), 1);
    canvas.port->DeletePolygon();
    RGBColMod red(65535, 0, 0);
    canvas.port->RGBPencolor(&red);
    canvas.port->DrawLine(-0.5, 200, 0.5, 200);
    canvas.Flush();
    EXPECT_TRUE(canvas.Near(100, 200, {65535, 0, 0}));
}

TEST_F(Synthetics1DTest, BlackPeakModeFillsPeaksBlackAndKeepsThePeakColourBlack)
{
    Synthetics1D s(1450, 1000);
    s.SetPeakColor(65000, 0, 0);
    s.SetTroughColor(0, 0, 65000);
    ASSERT_TRUE(Build(s, kFourLayers, 1));
    PrimitiveCanvas canvas(200, 600, false);
    canvas.port->World(-1, 0, 1, 600);
    ASSERT_EQ(s.PlotSeismicTrace(0, 4, 1, 1, 1, canvas.port, 0, 1), 1);
    long r, g, b;
    s.PeakColor()->GetColorData(&r, &g, &b);
    EXPECT_EQ(r + g + b, 0);
    // The sea floor (rc 0.38) is a peak of the Ricker wavelet at 100 m and the softer second
    // layer's top (rc -0.16) a trough at 300 m; just right and left of the zero line.
    int px, py;
    canvas.port->GetIntegerCoordinates(0.1, 100, &px, &py);
    EXPECT_TRUE(canvas.Near(px, py, {0, 0, 0})) << std::hex << canvas.Pixel(px, py);
    canvas.port->GetIntegerCoordinates(-0.05, 300, &px, &py);
    EXPECT_TRUE(canvas.Near(px, py, {0, 0, 65000})) << std::hex << canvas.Pixel(px, py);
    canvas.port->GetIntegerCoordinates(-0.5, 100, &px, &py);
    EXPECT_TRUE(canvas.White(px, py));
    canvas.Snapshot(ReviewPicturePath("synthetics-black-peaks-depth.png").c_str());

    // Without black-peak mode the peaks keep their colour, dimmed by extreme / reference:
    // the sea-floor peak's extreme against a reference of twice the trace's largest value.
    Synthetics1D dimmed(1450, 1000);
    dimmed.SetPeakColor(0, 0, 65000);
    ASSERT_TRUE(Build(dimmed, kFourLayers, 1));
    PrimitiveCanvas second(200, 600, false);
    second.port->World(-1, 0, 1, 600);
    const double reference = 2 * dimmed.MaxAmplitude();
    ASSERT_EQ(dimmed.PlotSeismicTrace(0, 4, 1, 0, 1, second.port, reference, 0), 1);
    int n = 0;
    const double* trace = dimmed.GetPointerToSeismicTrace(&n);
    int first = -1;   // the sea-floor peak's first sample
    for (int i = 1; i < n && first < 0; ++i)
        if (trace[i] > 0 && trace[i - 1] <= 0 && dimmed.TwoWayTimemsToDepthm(dimmed.GetTimeForSeismicTracePointNo(i)) > 50)
            first = i;
    ASSERT_GT(first, 0);
    const double blue = 65000 * (1 - (reference - dimmed.FindPeakMax(first)) / reference);
    second.port->GetIntegerCoordinates(0.1, 100, &px, &py);
    EXPECT_TRUE(second.Near(px, py, {0, 0, (unsigned short)blue}, 4)) << std::hex << second.Pixel(px, py);
    EXPECT_LT(blue, 60000);
    second.port->GetIntegerCoordinates(-0.05, 300, &px, &py);   // troughs are not filled
    EXPECT_TRUE(second.White(px, py));
}

TEST_F(Synthetics1DTest, TracesAndTheWaveletDrawOnAnImageAndAPdfPage)
{
    for (bool quartz : {false, true}) {
        PrimitiveCanvas canvas(500, 500, quartz);
        canvas.port->World(0, 900, 25, 0);
        ASSERT_EQ(Test1DSynthetics(100, canvas.port, 20), 1);
        canvas.Snapshot(ReviewPicturePath(quartz ? "synthetics-seven-wavelets-quartz.png" : "synthetics-seven-wavelets.png")
                            .c_str());
    }
    // The wavelet leaves the caller's pen as it found it, whatever its axes drew with.
    PrimitiveCanvas wavelet(400, 300, true);
    RGBColMod red(65535, 0, 0);
    wavelet.port->RGBPencolor(&red);
    wavelet.port->PenThickness(3, 3);
    ASSERT_EQ(TestPlotWavelet(1, wavelet.port), 1);
    RGBColor pen{};
    wavelet.port->GetPenColor(&pen);
    EXPECT_EQ(pen.red, 65535);
    EXPECT_EQ(pen.green, 0);
    EXPECT_EQ(pen.blue, 0);
    int width = 0, height = 0;
    wavelet.port->GetRequestedPenThickness(&width, &height);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 3);
    wavelet.Snapshot(ReviewPicturePath("synthetics-wavelet.png").c_str());
    PrimitivePdf pdf(500, 500);
    pdf.port->World(0, 900, 25, 0);
    ASSERT_EQ(Test1DSynthetics(100, pdf.port, 20), 1);
    EXPECT_EQ(pdf.Finish(), 1);
}

}  // namespace
