// The synthetic seismogram: reflection table, wavelets, convolution, time-depth conversion,
// the wiggle and filled-trace drawings, and the drivers of fixed models.
#include "basin/seismic/Synthetics1D.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/platform/PlatformUtilities.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <cmath>
#include <new>
#include <utility>
#include <vector>

namespace {

// The longest trace Convolve makes: an interface time this many table steps deep (about an
// hour of two-way time) means a broken model, not a seismogram.
constexpr double kMaximumTraceSamples = double(1 << 26);

// The elements are left uninitialised and a failed allocation gives null instead of throwing, so
// the caller tests the pointer and fills the array before reading it.
template <typename T>
std::unique_ptr<T[]> Allocate(int n)
{
    return std::unique_ptr<T[]>(new (std::nothrow) T[(size_t)n]);
}

}  // namespace

// The water impedance is fixed here and used later for the sea-floor coefficient. The two colours
// are owned by the object and deleted in the destructor.
Synthetics1D::Synthetics1D(double waterVelocity_, double waterDensity_)
    : waterImpedance(waterVelocity_ * waterDensity_), waterDensity(waterDensity_), waterVelocity(waterVelocity_),
      troughColor(new RGBColMod(65000, 0, 0)), peakColor(new RGBColMod(0, 0, 65000))
{
}

Synthetics1D::~Synthetics1D()
{
    delete troughColor;
    delete peakColor;
}

RGBColMod* Synthetics1D::SetPeakColor(long red, long green, long blue) { return peakColor->ChangeColor(red, green, blue); }

RGBColMod* Synthetics1D::SetTroughColor(long red, long green, long blue)
{
    return troughColor->ChangeColor(red, green, blue);
}

// ---- Wavelet shapes ----------------------------------------------------------------------

double Synthetics1D::rickerdisp(double u)
{
    // Odd in u: zero at the centre, with its extremes at q = ±√2.
    const double q = waveletScale * u;
    return waveletAmplitude * q * std::exp(q * (-q) * 0.25);
}
double Synthetics1D::rickerdisp2(double u) { return -rickerdisp(u); }
double Synthetics1D::rickervel(double u)
{
    // The derivative of rickerdisp with respect to q. It equals waveletAmplitude at u = 0, crosses
    // zero at q = ±√2 and has its side lobes at q = ±√6, about -0.45 times the amplitude.
    const double q = waveletScale * u;
    return (1 - q * q / 2) * waveletAmplitude * std::exp(q * (-q) * 0.25);
}
double Synthetics1D::rickervel2(double u) { return -rickervel(u); }
double Synthetics1D::Gaussian(double u)
{
    const double q = waveletScale * u;
    return waveletAmplitude * std::exp(q * (-q) * 0.25);
}
double Synthetics1D::Gaussian2(double u) { return -Gaussian(u); }
double Synthetics1D::Crazy(double u)
{
    // exp(-q / 4), not exp(-q² / 4): this shape decays on one side only.
    const double q = waveletScale * u, s = waveletScale;
    // The factors (s + q)(q - s) vanish at q = ±s, which is u = ±1, so the shape reaches zero at
    // both ends of the wavelet table although its exponential does not.
    return -waveletAmplitude * std::cos(2 * q) * std::exp(-q / 4) * (s + q) * (q - s) * 0.02;
}

double Synthetics1D::Shape(double u) const
{
    // The shape functions are not declared const but only read the scale and amplitude, so the
    // cast lets this const method call them without changing the object.
    auto* self = const_cast<Synthetics1D*>(this);
    switch (waveletType) {
    case 0: return self->rickerdisp(u);
    case 2: return self->Gaussian(u);
    case 3: return self->rickerdisp2(u);
    case 4: return self->rickervel2(u);
    case 5: return self->Gaussian2(u);
    case 6: return self->Crazy(u);
    case 7: return 0.5 * self->Gaussian(u) + 0.5 * self->rickervel(u);
    default: return self->rickervel(u);   // 1 and every unknown number
    }
}

// Tabulates the shape for WaveletAt. The old table is dropped first, so after a failed allocation
// there is no wavelet and Convolve returns 0 until a later call succeeds. Scale and amplitude are
// baked into the table: changing them has no effect on it until this is called again.
int Synthetics1D::SetWavelet(int shape)
{
    wavelet.reset();
    wavelet = Allocate<double>(101);
    if (!wavelet) {
        MemoryError("Synthetics1D::SetWavelet");
        return 0;
    }
    waveletType = shape;
    // The 101 entries cover u from -1 to 1 in steps of 0.02, with u = 0 at entry 50. WaveletAt's
    // factor of 50 and the sample step in Convolve depend on this spacing.
    for (int j = 0; j <= 100; ++j) wavelet[j] = Shape((j - 50) * 0.02);
    return 1;
}

double Synthetics1D::WaveletAt(double u) const
{
    // Written as a negated range so that a NaN also gives 0 instead of reaching the index
    // conversion.
    if (!(u >= -1 && u <= 1)) return 0;
    // Takes the entry at or below u without interpolating: u = 0.03 gives 51.5 and so entry 51,
    // and u = 1 gives the last entry, 100.
    return wavelet[(int)((u + 1) * 50)];
}

// ---- Reflection table and convolution --------------------------------------------------

int Synthetics1D::BuildRcTable(double* v, double* rho, double* z, double waterDepth, int count)
{
    // At least two layers are needed to have an interface between them.
    if (count <= 1 || !v || !rho || !z) return 0;
    // The table is built once per object: a second call returns 0 and leaves the first table in
    // place.
    if (reflectionCoefficients || impedances || densities || velocities || depths) return 0;
    // Everything is allocated into locals and moved into the members at the end, so running out of
    // memory leaves the object without a half-built table.
    auto rc = Allocate<double>(count), imp = Allocate<double>(count), den = Allocate<double>(count),
         vel = Allocate<double>(count), dep = Allocate<double>(count), times = Allocate<double>(count);
    auto index = Allocate<int>(count);
    if (!rc || !imp || !den || !vel || !dep || !times || !index) {
        MemoryError("Synthetics1D::BuildRcTable");
        return 0;
    }
    layerCount = count;
    seaFloorDepth = waterDepth;
    // Rows run from the deepest layer (row 0) to the shallowest (row count - 1), whichever way the
    // caller lists them. Only the first and last depths are compared, so the depths between must
    // already be in order. Bases of 500, 555 and 1055 are stored as 1055, 555, 500, and the
    // caller's layer 0 becomes row 2.
    const bool deepestFirst = z[0] > z[count - 1];
    for (int j = 0; j < count; ++j) {
        const int k = deepestFirst ? j : count - 1 - j;
        den[j] = rho[k];
        vel[j] = v[k];
        dep[j] = z[k];
        imp[j] = rho[k] * v[k];
        index[k] = j;   // the row of the caller's layer k
        times[j] = 0;
    }
    impedanceMax = impedanceMin = imp[0];
    for (int j = 1; j < count; ++j) {
        if (imp[j] > impedanceMax) impedanceMax = imp[j];
        if (imp[j] < impedanceMin) impedanceMin = imp[j];
    }
    const int r = count - 1;
    // The shallowest row holds the sea floor's coefficient, water against the first layer; with no
    // water it is 0 and adds nothing to the trace.
    rc[r] = seaFloorDepth != 0 ? (imp[r] - waterImpedance) / (imp[r] + waterImpedance) : 0;
    // Row j holds the interface between layer j and the layer above it, at depth depths[j + 1].
    // The base of the deepest layer has no layer below it and so no reflection. Impedances of 2.2
    // million over 13.05 million give 10.85 / 15.25, about 0.71.
    for (int j = 0; j < count - 1; ++j) rc[j] = (imp[j] - imp[j + 1]) / (imp[j] + imp[j + 1]);
    reflectionCoefficients = std::move(rc);
    impedances = std::move(imp);
    densities = std::move(den);
    velocities = std::move(vel);
    depths = std::move(dep);
    interfaceTimes = std::move(times);
    layerIndex = std::move(index);
    return 1;
}

// Sums the wavelets of the interfaces below the sea floor at time t; Convolve adds the sea floor
// itself. The early exits rely on interface times that do not increase with the row number: once a
// row's argument has passed the far end of the wavelet, the remaining rows lie further out still.
double Synthetics1D::boomresp(double t, unsigned char upward)
{
    const double scale = waveletTimeScale, shift = waveletTimeShift;
    double s = 0;
    if (upward) {
        for (int j = 0; j <= layerCount - 2; ++j) {
            const double u = (t - interfaceTimes[j]) * scale + shift;
            if (u >= -1 && u <= 1) s += reflectionCoefficients[j] * WaveletAt(u);
            if (u > 1) break;
        }
    } else {
        for (int j = layerCount - 2; j >= 0; --j) {
            const double u = (t - interfaceTimes[j]) * scale + shift;
            if (u >= -1 && u <= 1) s += reflectionCoefficients[j] * WaveletAt(u);
            if (u < -1) break;
        }
    }
    return s;
}

int Synthetics1D::Convolve()
{
    // BuildRcTable and SetWavelet must both have succeeded, in either order.
    if (!reflectionCoefficients || !wavelet) return 0;
    const int n = layerCount;
    // tau is the one-way time, summed layer by layer from the sea floor down, and is doubled when
    // stored. With 100 m of water at 1450 m/s and a first layer down to 500 m at 2000 m/s, the sea
    // floor comes at 0.138 s and the next interface at 0.138 + 2 * 400 / 2000 = 0.538 s.
    double tau = seaFloorDepth != 0 ? seaFloorDepth / waterVelocity : 0;
    interfaceTimes[n - 1] = 2 * tau;
    for (int j = n - 2; j >= 0; --j) {
        const double thickness = j + 1 == n - 1 ? depths[j + 1] - seaFloorDepth : depths[j + 1] - depths[j + 2];
        tau += thickness / velocities[j + 1];
        interfaceTimes[j] = 2 * tau;
    }
    // d is the time that one step of the wavelet table lasts, and T is the time of the deepest
    // interface.
    const double d = 0.02 / waveletTimeScale, T = interfaceTimes[0];
    // A deepest time that is negative, not finite or absurdly late (a zero velocity, depths
    // out of order) cannot be sampled.
    if (!(T >= 0 && T / d < kMaximumTraceSamples)) {
        SendCharMessage("Synthetics1D::Convolve: interface times out of range#");
        return 0;
    }
    // The trace spans T plus 100 wavelet steps. As T / d lies between m and m + 1, the m + 101
    // intervals are each slightly shorter than d: T = 10.5 d gives 112 samples spaced 110.5 / 111
    // d apart.
    const int m = (int)(T / d);
    trace.reset();
    traceSampleCount = 0;
    trace = Allocate<double>(m + 102);
    if (!trace) {
        MemoryError("Synthetics1D::Convolve");
        return 0;
    }
    traceSampleCount = m + 102;
    // An interface at time 0 has the argument -1 at this start, and the deepest one reaches 1 at
    // the last sample, so both wavelets fit in whole for any time shift.
    traceStartTime = -50 * (1 + waveletTimeShift) * d;
    traceSampleInterval = (100 * d + T) / (m + 101);
    maxAmplitude = maxAmplitudeWithoutSeaFloor = 0;
    const double scale = waveletTimeScale, shift = waveletTimeShift;
    const double last = traceStartTime + (traceSampleCount - 1) * traceSampleInterval;
    const double ue = (last - interfaceTimes[n - 1]) * scale + shift;
    const double us = (traceStartTime - interfaceTimes[0]) * scale + shift;
    // Picks the end from which the interfaces are summed. For ordered times this affects only the
    // order of the additions, and with it the rounding.
    const unsigned char upward = std::fabs(ue) > std::fabs(us) ? 1 : 0;
    // Deeper rows lie later in time. When every interface is in that order, those that
    // reach a sample form one run of rows [first, final], and both ends only move towards
    // the deepest row as the samples go later: each sample then adds that run in
    // boomresp's order (the same additions, so the same sums) instead of walking every
    // interface. Times out of order take boomresp itself.
    bool ordered = true;
    // Compares only the interfaces below the sea floor, as the sea floor is added separately.
    // Equal times still count as ordered.
    for (int j = 0; j + 1 <= n - 2 && ordered; ++j) ordered = interfaceTimes[j] >= interfaceTimes[j + 1];
    const double* times = interfaceTimes.get();
    const double* rc = reflectionCoefficients.get();
    // The same expression as in boomresp; the two must stay alike for the sums to agree to the
    // last bit.
    auto argument = [times, scale, shift](double at, int j) { return (at - times[j]) * scale + shift; };
    int first = n - 1, final = n - 2;   // first > final: no interface reaches the sample
    double t = traceStartTime;
    for (int i = 0; i < traceSampleCount; ++i, t += traceSampleInterval) {
        double s = 0;
        if (ordered) {
            while (first > 0 && argument(t, first - 1) >= -1) --first;
            while (final >= 0 && argument(t, final) > 1) --final;
            if (upward)
                for (int j = first; j <= final; ++j) s += rc[j] * WaveletAt(argument(t, j));
            else
                for (int j = final; j >= first; --j) s += rc[j] * WaveletAt(argument(t, j));
        } else {
            s = boomresp(t, upward);
        }
        // Both maxima are recorded whatever includeSeaFloorReflection says. The flag only selects
        // which sum is stored, so changing it afterwards needs a new Convolve to show in the
        // trace.
        if (std::fabs(s) > maxAmplitudeWithoutSeaFloor) maxAmplitudeWithoutSeaFloor = std::fabs(s);
        const double withoutSeaFloor = s;
        const double u = (t - interfaceTimes[n - 1]) * scale + shift;
        if (u >= -1 && u <= 1) s += reflectionCoefficients[n - 1] * WaveletAt(u);
        if (std::fabs(s) > maxAmplitude) maxAmplitude = std::fabs(s);
        trace[i] = includeSeaFloorReflection ? s : withoutSeaFloor;
    }
    return 1;
}

// ---- Queries -----------------------------------------------------------------------------

int Synthetics1D::GetImpedanceMaxMin(double* maximum, double* minimum)
{
    // Without a table the two outputs are left untouched.
    if (!impedances) return 0;
    *maximum = impedanceMax;
    *minimum = impedanceMin;
    return 1;
}

double Synthetics1D::GetImpedance(int layer)
{
    if (!impedances || layer < 0 || layer >= layerCount) return 0;
    // The layer number is in the caller's order, and layerIndex turns it into the deepest-first
    // row.
    return impedances[layerIndex[layer]];
}

// The interval is in seconds but the start in milliseconds. The array still belongs to this
// object, and a later Convolve replaces it.
double* Synthetics1D::GetPointerToSeismicTrace(int* count, double* intervalSeconds, double* startMilliseconds)
{
    *count = traceSampleCount;
    *intervalSeconds = traceSampleInterval;
    *startMilliseconds = traceStartTime * 1000;
    return trace.get();
}

double* Synthetics1D::GetPointerToSeismicTrace(int* count)
{
    *count = traceSampleCount;
    return trace.get();
}

double Synthetics1D::GetTimeForSeismicTracePointNo(int i) { return (i * traceSampleInterval + traceStartTime) * 1000; }

// Looks only forward, from sample i to the first sample that is not above zero, so i must be the
// first sample of a lobe to get the whole lobe's maximum. PlotSeismicTrace calls it that way to
// set the dimming.
double Synthetics1D::FindPeakMax(int i)
{
    double best = 0;
    if (!trace || i < 0 || i >= traceSampleCount) return 0;
    best = trace[i];
    for (int k = i + 1; k < traceSampleCount && trace[k] > 0; ++k)
        if (trace[k] > best) best = trace[k];
    return best;
}

double Synthetics1D::FindTroughMax(int i)
{
    if (!trace || i < 0 || i >= traceSampleCount) return 0;
    double least = trace[i];
    for (int k = i + 1; k < traceSampleCount && trace[k] < 0; ++k)
        if (trace[k] < least) least = trace[k];
    // Returned as a magnitude, so that troughs and peaks compare with the same dimming reference.
    return std::fabs(least);
}

// The factor 2000 doubles the path and turns seconds into milliseconds. With 100 m of water at
// 1450 m/s over a layer at 2000 m/s, a depth of 300 m gives 137.9 + 200 = 337.9 ms. Depths in the
// water need no table; below the deepest base the result is -1.
double Synthetics1D::DepthmToTwoWayTimems(double z)
{
    if (z <= seaFloorDepth) return 2000 * z / waterVelocity;
    if (!depths) return -1;
    const int s = layerCount - 1;
    const double tw = 2000 * seaFloorDepth / waterVelocity;
    if (z <= depths[s]) return 2000 * (z - seaFloorDepth) / velocities[s] + tw;
    double a = 2000 * (depths[s] - seaFloorDepth) / velocities[s] + tw;
    // Here a is the time at the top of row k, whose layer reaches from depths[k + 1] down to
    // depths[k].
    for (int k = s - 1; k >= 0; --k) {
        if (depths[k] >= z) return 2000 * (z - depths[k + 1]) / velocities[k] + a;
        a += 2000 * (depths[k] - depths[k + 1]) / velocities[k];
    }
    return -1;
}

double Synthetics1D::TwoWayTimemsToDepthm(double milliseconds)
{
    // Halved velocities turn two-way time directly into depth. Times before zero, where a trace
    // can start, take the water branch and give negative depths.
    const double ts = milliseconds / 1000, w = waterVelocity / 2;
    if (seaFloorDepth / w > ts) return ts * w;
    if (!depths) return -1;
    double r = ts - seaFloorDepth / w, z0 = seaFloorDepth;
    for (int k = layerCount - 1; k >= 0; --k) {
        const double h = depths[k] - z0, v = velocities[k] / 2;
        // The comparison is strict, so a time exactly at a base passes to the next layer with r =
        // 0 and gives the same depth; at or beyond the deepest base the result is -1.
        if (h / v > r) return z0 + v * r;
        r -= h / v;
        z0 = depths[k];
    }
    return -1;
}

// ---- Drawings ----------------------------------------------------------------------------

int Synthetics1D::PlotWavelet(GraphicsPort* port)
{
    // The trace is required as well as the wavelet, because the time axis is taken from its start
    // and sample interval.
    if (!trace || !wavelet || !port) return 0;
    const double t0 = 1000 * traceStartTime, t1 = 1000 * (traceStartTime + 100 * traceSampleInterval);
    // Leaves a margin of a third of the axis length on each side: the amplitude axis spans 1.25
    // from -0.5 to 0.75, so the window runs from -0.917 to 1.167.
    port->World(t0 - (t1 - t0) / 3, -0.9166666666666667, t1 + (t1 - t0) / 3, 1.1666666666666667);
    port->AxisOrientation(0, 0);
    port->DrawXYAxis(t0, -0.5, t1, 0.75, 10, 0.25);
    port->PortMoveto(1000 * traceStartTime, wavelet[0]);
    for (int k = 1; k <= 100; ++k) port->Drawto(1000 * (traceStartTime + k * traceSampleInterval), wavelet[k]);
    port->DrawLine(t0, 0, t1, 0);
    port->DrawLine(0, -0.5, 0, 0.75);
    port->FlushPort();
    return 1;
}

int Synthetics1D::PlotSeismicTrace(double x0, double gain, GraphicsPort* port)
{
    if (!trace || !port) return 0;
    port->PortMoveto(x0 + gain * trace[0], 1000 * traceStartTime);
    for (int i = 1; i < traceSampleCount; ++i)
        port->Drawto(x0 + gain * trace[i], 1000 * (traceStartTime + i * traceSampleInterval));
    return 1;
}

// The vertical position of a sample, in milliseconds or, with depthAxis, in depth, where -1 means
// that the sample lies beyond the deepest layer.
double Synthetics1D::SampleY(int i, int depthAxis)
{
    const double ms = 1000 * (traceStartTime + i * traceSampleInterval);
    return depthAxis ? TwoWayTimemsToDepthm(ms) : ms;
}

int Synthetics1D::PlotSeismicTrace(double x0, double gain, int fillPeaks, int fillTroughs, int depthAxis,
                                   GraphicsPort* port, double dimReference, int blackPeak)
{
    // Checked before the set-up, so that a call without a trace leaves the port as it was.
    if (!trace || !port) return 0;
    port->PenThickness(255, 255);
    RGBColMod wiggle(0, 0, 0);
    const bool dimming = blackPeak == 0;
    // This blackens the object's own peak colour, so it stays black in later plots until
    // SetPeakColor is called. It also switches dimming off, for troughs as well.
    if (blackPeak) peakColor->CopyColor(&wiggle);

    // A depth-placed trace ends at the last sample that has a depth.
    int samples = traceSampleCount;
    if (depthAxis)
        for (int i = 0; i < traceSampleCount; ++i)
            if (SampleY(i, 1) == -1) {
                samples = i;
                break;
            }

    // Each lobe is gathered in world points and filled as one polygon when it closes; the
    // wiggle is drawn over the fills at the end as one polyline through every sample (the
    // lobes' crossings lie on it). A port's polyline and its polygon share one path, so the
    // wiggle cannot stay open while the lobes are recorded.
    enum class Lobe { None, Peak, Trough } open = Lobe::None;
    std::vector<std::pair<double, double>> outline;
    double lobeStartY = 0, lobeExtreme = 0;
    RGBColMod working(0, 0, 0);
    auto X = [&](int i) { return x0 + gain * trace[i]; };

    // The outline starts on the zero line at y and continues with sample i, the first one inside
    // the lobe. The extreme is looked up ahead, before the lobe has been walked.
    auto openLobe = [&](Lobe kind, double y, int i) {
        outline.assign({{x0, y}, {X(i), SampleY(i, depthAxis)}});
        open = kind;
        lobeStartY = y;
        lobeExtreme = kind == Lobe::Peak ? FindPeakMax(i) : FindTroughMax(i);
    };
    auto fillLobe = [&]() {
        working.CopyColor(open == Lobe::Peak ? peakColor : troughColor);
        // A lobe weaker than the reference is dimmed by the percentage it falls short: an extreme
        // of 0.2 against a reference of 0.5 gives 60. A reference of 0 turns dimming off and also
        // avoids the division by zero.
        if (dimming && dimReference > 0 && dimReference >= lobeExtreme)
            working.DimColor((dimReference - lobeExtreme) / dimReference * 100);
        port->RGBPencolor(&working);
        if (port->InsertPolygonInStream()) {
            port->PortMoveto(outline[0].first, outline[0].second);
            for (size_t k = 1; k < outline.size(); ++k) port->Drawto(outline[k].first, outline[k].second);
            port->ClosePolygon();
            port->FillPolygon((PatternMod*)nullptr);
            port->DeletePolygon();
        }
        port->RGBPencolor(&wiggle);
        open = Lobe::None;
        outline.clear();
    };
    // Adds the end on the zero line at y and then the lobe's start, so the polygon's last edge
    // runs along the zero line.
    auto closeLobe = [&](double y) {
        outline.emplace_back(x0, y);
        outline.emplace_back(x0, lobeStartY);
        fillLobe();
    };
    // The y where the line from sample i - 1 to sample i meets the zero line; false when
    // the two samples stand (nearly) on one x.
    auto crossing = [&](int i, double* y) {
        // The line is y as a function of x, evaluated at x0. Samples at (24, 100) and (26, 104)
        // with x0 = 25 give slope 2, intercept 52 and a crossing at 102.
        double slope, intercept;
        if (!getlinfunc(X(i - 1), SampleY(i - 1, depthAxis), X(i), SampleY(i, depthAxis), &slope, &intercept))
            return false;
        *y = slope * x0 + intercept;
        return true;
    };

    // A lobe opens only on a change of sign or from a zero sample, so a trace that begins away
    // from zero is not filled before its first crossing.
    for (int i = 1; i < samples; ++i) {
        const double a = trace[i - 1], b = trace[i], y = SampleY(i, depthAxis);
        // A rise through zero (sign +1) opens a peak and closes a trough, a fall (-1) the reverse.
        const int sign = b > 0 && a <= 0 ? 1 : b < 0 && a >= 0 ? -1 : 0;
        // A sample exactly on zero ends its lobe there. The next non-zero sample then has a = 0
        // and opens a lobe from that same y, with no crossing to compute.
        if (b == 0) {
            if ((a > 0 && open == Lobe::Peak) || (a < 0 && open == Lobe::Trough))
                closeLobe(y);
            else if (open != Lobe::None)
                outline.emplace_back(X(i), y);
        } else if (sign != 0) {
            const bool fillNew = sign > 0 ? fillPeaks != 0 : fillTroughs != 0;
            const Lobe opposite = sign > 0 ? Lobe::Trough : Lobe::Peak, kind = sign > 0 ? Lobe::Peak : Lobe::Trough;
            if (fillNew || open == opposite) {
                // From a zero sample the lobe starts at that sample's y.
                double yc = SampleY(i - 1, depthAxis);
                // The crossing fails when both samples fall on nearly the same x, as with a gain
                // of 0. The plot then stops with 0 before the wiggle is drawn, with the pen back
                // on the wiggle colour.
                if (a != 0 && !crossing(i, &yc)) {
                    port->RGBPencolor(&wiggle);
                    return 0;
                }
                // The old lobe must be closed before the new one opens, because openLobe
                // overwrites the outline, the start and the extreme that the fill still needs.
                if (open == opposite) closeLobe(yc);
                if (fillNew) openLobe(kind, yc, i);
            } else if (open != Lobe::None) {
                outline.emplace_back(X(i), y);
            }
        } else if (open != Lobe::None) {
            outline.emplace_back(X(i), y);
        }
    }
    // A lobe still open at the last sample has no crossing to end on, so its outline goes from
    // that sample straight back to the lobe's start.
    if (open != Lobe::None) {
        outline.emplace_back(x0, lobeStartY);
        fillLobe();
    }
    port->RGBPencolor(&wiggle);
    port->PortMoveto(X(0), SampleY(0, depthAxis));
    for (int i = 1; i < samples; ++i) port->Drawto(X(i), SampleY(i, depthAxis));
    port->FlushPort();
    return 1;
}

// ---- Drivers -----------------------------------------------------------------------------

int TestSyntheticsFromWell(GraphicsPort* port, double* velocities, double* densities, double* depths, int count,
                           double waterDepth, int wavelet, double x)
{
    if (count <= 1 || !depths) return 0;
    std::unique_ptr<double[]> below(new (std::nothrow) double[(size_t)count]);
    if (!below) return MemoryError("TestSyntheticsFromWell");
    for (int i = 0; i < count; ++i) below[i] = depths[i] - waterDepth;
    Synthetics1D s(1450, 1000);
    if (!s.BuildRcTable(velocities, densities, below.get(), waterDepth, count) || !s.SetWavelet(wavelet) ||
        !s.Convolve())
        return 0;
    return s.PlotSeismicTrace(x, 5, 1, 1, 0, port, 0, 1);
}

int TestPlotWavelet(int wavelet, GraphicsPort* port)
{
    // Three layers with bases at 500, 555 and 1055 under 100 of water. The trace is computed only
    // because PlotWavelet takes its time axis from it.
    double v[] = {2000, 1000, 4500}, rho[] = {2200, 2200, 2900}, z[] = {500, 555, 1055};
    Synthetics1D s(1450, 1000);
    if (!s.BuildRcTable(v, rho, z, 100, 3) || !s.SetWavelet(wavelet) || !s.Convolve()) return 0;
    return s.PlotWavelet(port);
}

int Test1DSynthetics(double waterDepth, GraphicsPort* port, double h)
{
    // Three layers of thickness h separate the first layer from the thicker ones below, so h
    // controls how closely their reflections overlap. The water depth must be less than 500, the
    // first base.
    double z[] = {500, 500 + h, 500 + 2 * h, 500 + 3 * h, 1000 + 3 * h, 1500 + 3 * h, 1700 + 3 * h, 2200 + 3 * h};
    double v[] = {2000, 1500, 2000, 1500, 2200, 4500, 4900, 4500};
    double rho[] = {2200, 2100, 2200, 2100, 2200, 2800, 2900, 2800};
    const double positions[] = {3.125, 6.25, 9.3755, 12.5, 15.625, 18.75, 21.875};
    int result = 1;
    // One trace for each of the shapes 0 to 6, side by side; a new object is needed each time
    // because a reflection table can be built only once.
    for (int w = 0; w <= 6; ++w) {
        Synthetics1D s(1450, 1000);
        if (!s.BuildRcTable(v, rho, z, waterDepth, 8) || !s.SetWavelet(w) || !s.Convolve()) return 0;
        // The sea-floor and layer-base lines do not depend on the wavelet, so they are drawn once,
        // before the first trace, which then lies on top of them.
        if (w == 0) {
            RGBColMod blue(0, 0, 65535), grey(30000, 30000, 30000);
            port->RGBPencolor(&blue);
            const double seaFloor = s.DepthmToTwoWayTimems(waterDepth);
            port->DrawLine(0, seaFloor, 25, seaFloor);
            port->RGBPencolor(&grey);
            for (double base : z) {
                const double t = s.DepthmToTwoWayTimems(base);
                port->DrawLine(0, t, 25, t);
            }
            port->FlushPort();
        }
        // A failed plot turns the result to 0 but the remaining shapes are still drawn, whereas a
        // failed set-up above returns at once.
        result &= s.PlotSeismicTrace(positions[w], 3, 1, 1, 0, port, 0, 1);
    }
    return result;
}
