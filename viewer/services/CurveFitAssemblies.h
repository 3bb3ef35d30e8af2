#pragma once
// The fitted curves of the chart being drawn: four arrays of owned fits with their counts,
// one array per kind (straight trend lines, natural splines, least-squares curves, Fourier
// smoothings). A slot may be empty. The holder owns every fit and frees it with itself.
#include "numerics/fit/FFTTrend.h"
#include "numerics/fit/GeneralizedRegression.h"
#include "numerics/fit/Interpolation.h"
#include "numerics/fit/LinearTrend.h"

class HolderForAssembliesOfDifferentCurveFits {
public:
    HolderForAssembliesOfDifferentCurveFits() = default;
    ~HolderForAssembliesOfDifferentCurveFits() { Empty(); }
    HolderForAssembliesOfDifferentCurveFits(const HolderForAssembliesOfDifferentCurveFits&) = delete;
    HolderForAssembliesOfDifferentCurveFits& operator=(const HolderForAssembliesOfDifferentCurveFits&) = delete;

    void Empty()
    {
        Free(linearTrends, numberOfLinearTrends);
        Free(naturalSplines, numberOfNaturalSplines);
        Free(generalizedRegressions, numberOfGeneralizedRegressions);
        Free(fftTrends, numberOfFFTTrends);
    }

    long numberOfLinearTrends = 0;
    LinearTrendObject** linearTrends = nullptr;
    long numberOfNaturalSplines = 0;
    NaturalSpline** naturalSplines = nullptr;
    long numberOfGeneralizedRegressions = 0;
    GeneralizedRegressionObject** generalizedRegressions = nullptr;
    long numberOfFFTTrends = 0;
    FFTTrendObject** fftTrends = nullptr;

private:
    template <class Fit>
    static void Free(Fit**& fits, long& count)
    {
        if (fits)
            for (long i = 0; i < count; ++i) delete fits[i];
        delete[] fits;
        fits = nullptr;
        count = 0;
    }
};
