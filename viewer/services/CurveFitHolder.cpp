// The release of a chart's fitted curves.
#include "viewer/services/CurveFitHolder.h"

#include "numerics/fit/FFTTrend.h"
#include "numerics/fit/GeneralizedRegression.h"
#include "numerics/fit/Interpolation.h"
#include "numerics/fit/LinearTrend.h"

namespace {
// Frees a holder's fits family by family, both from the destructor and from DeleteAll. The count
// must cover the filled slots; null ones among them are ignored by delete. Clearing pointer and
// count lets DeleteAll run again without freeing twice.
template <typename T>
void DeleteFamily(T**& array, long& count)
{
    if (array)
        for (long i = 0; i < count; ++i) delete array[i];
    delete[] array;
    array = nullptr;
    count = 0;
}
} // namespace

HolderForAssembliesOfDifferentCurveFits::~HolderForAssembliesOfDifferentCurveFits()
{
    DeleteAll();
}

void HolderForAssembliesOfDifferentCurveFits::DeleteAll()
{
    DeleteFamily(linearTrends, numberOfLinearTrends);
    DeleteFamily(splines, numberOfSplines);
    DeleteFamily(regressions, numberOfRegressions);
    DeleteFamily(fftTrends, numberOfFFTTrends);
}
