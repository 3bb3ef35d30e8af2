#pragma once
// The fitted curves of the chart being drawn: one owning array per family with its count.
// A slot may be empty (null): a spline that failed leaves its place so that slot k still
// belongs to series k. The chart state holds at most one holder; the generators delete it
// and build a new one, the curve drawing reads it.
class LinearTrendObject;
class NaturalSpline;
class GeneralizedRegressionObject;
class FFTTrendObject;

class HolderForAssembliesOfDifferentCurveFits {
public:
    HolderForAssembliesOfDifferentCurveFits() = default;
    ~HolderForAssembliesOfDifferentCurveFits();
    HolderForAssembliesOfDifferentCurveFits(const HolderForAssembliesOfDifferentCurveFits&) = delete;
    HolderForAssembliesOfDifferentCurveFits& operator=(const HolderForAssembliesOfDifferentCurveFits&) = delete;

    // Deletes every fit and every array; the holder is empty afterwards.
    void DeleteAll();

    long numberOfLinearTrends = 0;
    LinearTrendObject** linearTrends = nullptr;        // new[]; entries owned, may be null
    long numberOfSplines = 0;
    NaturalSpline** splines = nullptr;
    long numberOfRegressions = 0;
    GeneralizedRegressionObject** regressions = nullptr;
    long numberOfFFTTrends = 0;
    FFTTrendObject** fftTrends = nullptr;
};
