#pragma once
// A one-dimensional synthetic seismogram of a layered model under a water column: per layer a
// P-wave velocity (m/s), a density (in the unit of the water density given at construction)
// and the depth of its base below sea level (m). The model becomes acoustic impedances and
// normal-incidence reflection coefficients, each interface is placed on a two-way time axis,
// and the reflection series is convolved with a sampled wavelet of one of eight shapes.
//
// Internal rows run from the deepest layer (row 0) to the shallowest (row count - 1); row j's
// top is the base of row j + 1 and the shallowest row's top is the sea floor. The reflection
// and the two-way time of row j belong to its top. Inside, times are seconds of two-way
// time; the conversions and drawings speak milliseconds of two-way time.
//
// The wavelet table holds 101 samples at the normalised arguments u = -1 … 1 (step 0.02); an
// interface at time ti contributes at time t through u = (t - ti) * 30 /s, so it reaches
// 1/30 s either side of its interface.
//
// Calling order: construct, optionally set the colours, BuildRcTable (once per object),
// SetWavelet, Convolve, then the queries and drawings. Operations answer 1 for success and 0
// for failure (allocation failures after a message in the error log); nothing is thrown.
// Drawings use the world coordinates their caller set on the port, except PlotWavelet, which
// sets its own world and frame.
#include <memory>

class GraphicsPort;
class RGBColMod;

class Synthetics1D {
public:
    Synthetics1D(double waterVelocity, double waterDensity);
    ~Synthetics1D();
    Synthetics1D(const Synthetics1D&) = delete;
    Synthetics1D& operator=(const Synthetics1D&) = delete;

    RGBColMod* SetPeakColor(long red, long green, long blue);
    RGBColMod* SetTroughColor(long red, long green, long blue);

    int BuildRcTable(double* velocities, double* densities, double* depths, double waterDepth, int count);
    int SetWavelet(int shape);
    int Convolve();
    // The trace value at time t (s) from every interface but the sea floor; upward != 0 sums
    // from the deepest interface up, 0 from the shallowest down (the same sum either way).
    double boomresp(double t, unsigned char upward);

    int GetImpedanceMaxMin(double* maximum, double* minimum);
    double GetImpedance(int layer);
    double* GetPointerToSeismicTrace(int* count, double* intervalSeconds, double* startMilliseconds);
    double* GetPointerToSeismicTrace(int* count);
    double GetTimeForSeismicTracePointNo(int i);
    double FindPeakMax(int i);
    double FindTroughMax(int i);

    double TwoWayTimemsToDepthm(double milliseconds);
    double DepthmToTwoWayTimems(double depth);

    int PlotWavelet(GraphicsPort* port);
    // The plain wiggle at zero line x0 with deflection gain * amplitude, in the caller's pen.
    int PlotSeismicTrace(double x0, double gain, GraphicsPort* port);
    // The wiggle with its peaks and troughs filled, against time or (depthAxis) depth; lobes
    // are dimmed by how far their extreme falls below dimReference; blackPeak fills peaks in
    // the wiggle's black (and keeps the peak colour black) and turns dimming off.
    int PlotSeismicTrace(double x0, double gain, int fillPeaks, int fillTroughs, int depthAxis, GraphicsPort* port,
                         double dimReference, int blackPeak);

    // The wavelet shapes at a normalised argument u.
    double rickerdisp(double u);
    double rickerdisp2(double u);
    double rickervel(double u);
    double rickervel2(double u);
    double Gaussian(double u);
    double Gaussian2(double u);
    double Crazy(double u);

    int WaveletType() const { return waveletType; }
    int LayerCount() const { return layerCount; }
    double SeaFloorDepth() const { return seaFloorDepth; }
    const double* ReflectionCoefficients() const { return reflectionCoefficients.get(); }
    const double* InterfaceTimes() const { return interfaceTimes.get(); }
    const double* Wavelet() const { return wavelet.get(); }
    double MaxAmplitude() const { return maxAmplitude; }
    double MaxAmplitudeWithoutSeaFloor() const { return maxAmplitudeWithoutSeaFloor; }
    RGBColMod* PeakColor() const { return peakColor; }
    RGBColMod* TroughColor() const { return troughColor; }

private:
    double Shape(double u) const;
    double WaveletAt(double u) const;   // the table sample at u, 0 outside -1 … 1
    double SampleY(int i, int depthAxis);

    double waterImpedance;
    double seaFloorDepth = 0;
    double waterDensity;
    double waterVelocity;
    double waveletAmplitude = 0.443113462;
    double waveletScale = 5.656854249;
    double waveletTimeScale = 30;
    double waveletTimeShift = 0;
    int layerCount = 0;
    int waveletType = 0;
    double traceStartTime = 0;
    double traceSampleInterval = 0;
    int traceSampleCount = 0;
    int includeSeaFloorReflection = 1;
    std::unique_ptr<int[]> layerIndex;
    double maxAmplitudeWithoutSeaFloor = 0;
    double maxAmplitude = 0;
    double impedanceMax = 0;
    double impedanceMin = 0;
    RGBColMod* troughColor;
    RGBColMod* peakColor;
    std::unique_ptr<double[]> reflectionCoefficients;
    std::unique_ptr<double[]> impedances;
    std::unique_ptr<double[]> densities;
    std::unique_ptr<double[]> velocities;
    std::unique_ptr<double[]> depths;
    std::unique_ptr<double[]> interfaceTimes;
    std::unique_ptr<double[]> wavelet;
    std::unique_ptr<double[]> trace;
};

// Drivers of fixed models, each drawn in the calling order above.
// A well's layers (base depths reduced by the water depth) under 1450 m/s water, the filled
// trace at x with gain 5 against time in black-peak mode.
int TestSyntheticsFromWell(GraphicsPort* port, double* velocities, double* densities, double* depths, int count,
                           double waterDepth, int wavelet, double x);
// A three-layer model's wavelet drawing.
int TestPlotWavelet(int wavelet, GraphicsPort* port);
// Eight layers whose four upper ones have thickness h: the sea floor and layer bases as lines,
// then the filled traces of wavelets 0 to 6 side by side.
int Test1DSynthetics(double waterDepth, GraphicsPort* port, double h);
