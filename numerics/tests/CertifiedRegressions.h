/*
 * Builds regression problems whose answers are known in advance, for a test to fit and compare.
 * The typed arrays hold one variable each, and equal indexes in the arrays of one dataset belong
 * to the same observation. CertifiedDatasets copies them into Dataset records through Column,
 * expands single predictors into polynomial terms through Powers, and computes the Wampler
 * responses from Polynomial and kOrthogonalResidual instead of reading them from a table. The
 * arrays are constant and each call returns fresh records, so a caller may alter its copy without
 * affecting another. No fitting or comparing happens here.
 */
#pragma once
// Shared by the accuracy tests of the least-squares fits: NIST's certified linear-regression
// datasets, typed from their published data with their certified values, and the exact
// polynomial designs built on Wampler's residual pattern.
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace certified {

inline const double kNorrisY[] = {
    0.1, 338.8, 118.1, 888.0, 9.2, 228.1, 668.5, 998.5,
    449.1, 778.9, 559.2, 0.3, 0.1, 778.1, 668.8, 339.3,
    448.9, 10.8, 557.7, 228.3, 998.0, 888.8, 119.6, 0.3,
    0.6, 557.6, 339.3, 888.0, 998.5, 778.9, 10.2, 117.6,
    228.9, 668.4, 449.2, 0.2,
};
// Paired by index with kNorrisY, 36 values each: x = 0.2 goes with y = 0.1. Dropping or reordering
// a value in one array alone would invalidate the certified values.
inline const double kNorrisX[] = {
    0.2, 337.4, 118.2, 884.6, 10.1, 226.5, 666.3, 996.3,
    448.6, 777.0, 558.2, 0.4, 0.6, 775.5, 666.9, 338.0,
    447.5, 11.6, 556.0, 228.1, 995.8, 887.6, 120.2, 0.3,
    0.3, 556.8, 339.1, 887.2, 999.0, 779.0, 11.1, 118.3,
    229.2, 669.1, 448.9, 0.5,
};
inline const double kPontiusY[] = {
    0.11019, 0.21956, 0.32949, 0.43899, 0.54803, 0.65694, 0.76562, 0.87487,
    0.98292, 1.09146, 1.20001, 1.30822, 1.41599, 1.52399, 1.63194, 1.73947,
    1.84646, 1.95392, 2.06128, 2.16844, 0.11052, 0.22018, 0.32939, 0.43886,
    0.54798, 0.65739, 0.76596, 0.87474, 0.98300, 1.09150, 1.20004, 1.30818,
    1.41613, 1.52408, 1.63159, 1.73965, 1.84696, 1.95445, 2.06177, 2.16829,
};
// The same twenty loads run through twice, so each has two readings: 150000 stands at indexes 0
// and 20, with responses 0.11019 and 0.11052.
inline const double kPontiusX[] = {
    150000, 300000, 450000, 600000, 750000, 900000, 1050000, 1200000,
    1350000, 1500000, 1650000, 1800000, 1950000, 2100000, 2250000, 2400000,
    2550000, 2700000, 2850000, 3000000, 150000, 300000, 450000, 600000,
    750000, 900000, 1050000, 1200000, 1350000, 1500000, 1650000, 1800000,
    1950000, 2100000, 2250000, 2400000, 2550000, 2700000, 2850000, 3000000,
};
// Index i is the year 1947 + i in all the Longley arrays, 16 values each. The year is itself the
// sixth predictor and is typed directly into the dataset's entry in CertifiedDatasets.
inline const double kLongleyY[] = {
    60323, 61122, 60171, 61187, 63221, 63639, 64989, 63761,
    66019, 67857, 68169, 66513, 68655, 69564, 69331, 70551,
};
inline const double kLongleyDeflator[] = {
    83.0, 88.5, 88.2, 89.5, 96.2, 98.1, 99.0, 100.0,
    101.2, 104.6, 108.4, 110.8, 112.6, 114.2, 115.7, 116.9,
};
inline const double kLongleyGnp[] = {
    234289, 259426, 258054, 284599, 328975, 346999, 365385, 363112,
    397469, 419180, 442769, 444546, 482704, 502601, 518173, 554894,
};
inline const double kLongleyUnemployed[] = {
    2356, 2325, 3682, 3351, 2099, 1932, 1870, 3578,
    2904, 2822, 2936, 4681, 3813, 3931, 4806, 4007,
};
inline const double kLongleyArmedForces[] = {
    1590, 1456, 1616, 1650, 3099, 3594, 3547, 3350,
    3048, 2857, 2798, 2637, 2552, 2514, 2572, 2827,
};
inline const double kLongleyPopulation[] = {
    107608, 108632, 109773, 110929, 112075, 113270, 115094, 116219,
    117388, 118734, 120445, 121950, 123366, 125368, 127852, 130081,
};
// NoInt1 and NoInt2: fits through the origin.
inline const double kNoInt1X[] = {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70};
// Each value is x + 70, so a line with an intercept would fit exactly, while one forced through
// the origin leaves residuals.
inline const double kNoInt1Y[] = {130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140};
inline const double kNoInt2X[] = {4, 5, 6};
// Through the origin the slope is Σxy / Σx² = (12 + 20 + 24) / (16 + 25 + 36) = 56/77, about
// 0.727.
inline const double kNoInt2Y[] = {3, 4, 4};
inline const double kFilipY[] = {
    0.8116, 0.9072, 0.9052, 0.9039, 0.8053, 0.8377, 0.8667, 0.8809,
    0.7975, 0.8162, 0.8515, 0.8766, 0.8885, 0.8859, 0.8959, 0.8913,
    0.8959, 0.8971, 0.9021, 0.909, 0.9139, 0.9199, 0.8692, 0.8872,
    0.89, 0.891, 0.8977, 0.9035, 0.9078, 0.7675, 0.7705, 0.7713,
    0.7736, 0.7775, 0.7841, 0.7971, 0.8329, 0.8641, 0.8804, 0.7668,
    0.7633, 0.7678, 0.7697, 0.77, 0.7749, 0.7796, 0.7897, 0.8131,
    0.8498, 0.8741, 0.8061, 0.846, 0.8751, 0.8856, 0.8919, 0.8934,
    0.894, 0.8957, 0.9047, 0.9129, 0.9209, 0.9219, 0.7739, 0.7681,
    0.7665, 0.7703, 0.7702, 0.7761, 0.7809, 0.7961, 0.8253, 0.8602,
    0.8809, 0.8301, 0.8664, 0.8834, 0.8898, 0.8964, 0.8963, 0.9074,
    0.9119, 0.9228,
};
// 82 values to match kFilipY, but set six to a row against eight there, so pair them by counting
// and not by their place in the row.
inline const double kFilipX[] = {
    -6.860120914, -4.324130045, -4.358625055, -4.358426747, -6.955852379, -6.661145254,
    -6.355462942, -6.118102026, -7.115148017, -6.815308569, -6.519993057, -6.204119983,
    -5.853871964, -6.109523091, -5.79832982, -5.482672118, -5.171791386, -4.851705903,
    -4.517126416, -4.143573228, -3.709075441, -3.499489089, -6.300769497, -5.953504836,
    -5.642065153, -5.031376979, -4.680685696, -4.329846955, -3.928486195, -8.56735134,
    -8.363211311, -8.107682739, -7.823908741, -7.522878745, -7.218819279, -6.920818754,
    -6.628932138, -6.323946875, -5.991399828, -8.781464495, -8.663140179, -8.473531488,
    -8.247337057, -7.971428747, -7.676129393, -7.352812702, -7.072065318, -6.774174009,
    -6.478861916, -6.159517513, -6.835647144, -6.53165267, -6.224098421, -5.910094889,
    -5.598599459, -5.290645224, -4.974284616, -4.64454848, -4.290560426, -3.885055584,
    -3.408378962, -3.13200249, -8.726767166, -8.66695597, -8.511026475, -8.165388579,
    -7.886056648, -7.588043762, -7.283412422, -6.995678626, -6.691862621, -6.392544977,
    -6.067374056, -6.684029655, -6.378719832, -6.065855188, -5.752272167, -5.132414673,
    -4.811352704, -4.098269308, -3.66174277, -3.2644011,
};

// Wampler 3 less its certified polynomial 1 + x + ... + x⁵ at x = 0..20: a residual pattern
// orthogonal to every polynomial of degree 5 or less, so a fit of p(x) + t·r on a polynomial
// of degree up to 5 has p's coefficients exactly and the residual sum of squares t²·Σr².
inline const int64_t kOrthogonalResidual[] = {759,  -2048, 2048, -2048, 2523, -2048, 2048, -2048, 1838, -2048, 2048,
                                       -2048, 1838, -2048, 2048, -2048, 2523, -2048, 2048, -2048, 759};
// Must equal the length of kOrthogonalResidual: the Wampler loops use one index both as x (0 to
// 20) and as the position in that array.
inline constexpr int kPoints = 21;

inline std::vector<double> Column(const double* begin, const double* end)
{
    return std::vector<double>(begin, end);
}

// x, x², ..., x^degree.
inline std::vector<std::vector<double>> Powers(const std::vector<double>& x, int degree)
{
    // Every column starts as a copy of x, so the first is finished already and the loop begins at
    // the second. A degree of 0 gives no columns.
    std::vector<std::vector<double>> columns(degree, x);
    // Column j becomes x^(j+1) from the column before it, so the order of the outer loop matters:
    // x = 2 with degree 5 gives 2, 4, 8, 16, 32. No column of ones is added for the intercept.
    for (int j = 1; j < degree; j++)
        for (size_t i = 0; i < x.size(); i++) columns[j][i] = columns[j - 1][i] * x[i];
    return columns;
}

// 1 + x + ... + x^degree in whole numbers, so nothing is rounded: x = 2 with degree 5 gives 63,
// and x = 20 gives 3368421. At x = 0 only the leading 1 remains.
inline int64_t Polynomial(int64_t x, int degree)
{
    int64_t value = 0, power = 1;
    for (int j = 0; j <= degree; j++, power *= x) value += power;
    return value;
}

// One dataset and what both forms of the regression must give on it. Coefficients and their
// standard errors are listed intercept first; without standard errors they are not checked.
struct Dataset {
    // The entries in CertifiedDatasets fill these fields by position. The numbers from residualSD
    // on are all doubles, so two swapped fields would still compile.
    std::string name;
    // One inner vector per predictor, each as long as y. The intercept has no column, so b holds
    // one value more than x has columns: 2 for Norris, 7 for Longley, 11 for Filip.
    std::vector<std::vector<double>> x;
    std::vector<double> y;
    std::vector<double> b, se;
    double residualSD, r2, f;
    // Set per dataset, from 13 for Longley down to 7 for Filip, whose powers up to x¹⁰ are nearly
    // collinear and reach about 2.7e9.
    double digits;              // the least number of digits every statistic must agree in
    double interceptTerms = 0;  // when not 0: the intercept's error is measured against this
};

inline std::vector<Dataset> CertifiedDatasets()
{
    std::vector<double> wx(kPoints);
    for (int i = 0; i < kPoints; i++) wx[i] = i;
    std::vector<double> w1(kPoints), w2(kPoints);
    for (int i = 0; i < kPoints; i++) {
        // The largest value, 3368421, is far below 2^53, so the conversion to double is exact.
        w1[i] = static_cast<double>(Polynomial(i, 5));
        // 1 + 0.1x + ... + 0.00001x⁵, exact in decimals: the nearest double to each.
        int64_t scaled = 0;
        // Sums 100000 times the polynomial in integers, the weight falling tenfold as the power
        // rises: x = 2 gives 100000 + 20000 + 4000 + 800 + 160 + 32 = 124992.
        for (int64_t j = 0, power = 1, weight = 100000; j <= 5; j++, power *= i, weight /= 10) scaled += weight * power;
        // The only rounding is in this division, 124992 becoming 1.24992; adding up terms such as
        // 0.1x in doubles would round several times.
        w2[i] = static_cast<double>(scaled) / 1e5;
    }
    std::vector<double> w3(kPoints), w4(kPoints), w5(kPoints);
    for (int i = 0; i < kPoints; i++) {
        // The three responses share one polynomial and differ only in the multiple of the residual
        // pattern: at x = 0 they are 760, 75901 and 7590001.
        w3[i] = static_cast<double>(Polynomial(i, 5) + kOrthogonalResidual[i]);
        w4[i] = static_cast<double>(Polynomial(i, 5) + 100 * kOrthogonalResidual[i]);
        w5[i] = static_cast<double>(Polynomial(i, 5) + 10000 * kOrthogonalResidual[i]);
    }
    const std::vector<double> ones(6, 1.0);
    // For the pattern taken once. Standard errors are proportional to the residual deviation, so
    // the entries with 100 and 10000 times the pattern reuse these, multiplied likewise.
    const std::vector<double> wamplerSE = {2152.32624678170, 2363.55173469681, 779.343524331583,
                                           101.475507550350, 5.64566512170752, 0.112324854679312};
    // Takes the vector by value, so wamplerSE keeps its figures for the next use.
    auto scaled = [](std::vector<double> v, double s) {
        for (double& e : v) e *= s;
        return v;
    };
    std::vector<double> pontiusX = Column(std::begin(kPontiusX), std::end(kPontiusX));
    std::vector<double> filipX = Column(std::begin(kFilipX), std::end(kFilipX));
    // Wampler1 and Wampler2 fit exactly: the residual deviation is 0, F has no finite value, and
    // the 0 in its place is not a certified figure. For Wampler3 the squared pattern sums to
    // 83554268, which over 21 - 6 = 15 degrees of freedom gives the deviation 2360.145.
    // Multiplying the pattern by t multiplies that deviation by t and divides F by t², hence
    // 675524.46, 67.55 and 0.006755 in the last three.
    return {
        {"Norris", {Column(std::begin(kNorrisX), std::end(kNorrisX))}, Column(std::begin(kNorrisY), std::end(kNorrisY)),
         {-0.262323073774029, 1.00211681802045}, {0.232818234301152, 0.429796848199937e-3},
         0.884796396144373, 0.999993745883712, 5436385.540797845, 12},
        {"Pontius", Powers(pontiusX, 2), Column(std::begin(kPontiusY), std::end(kPontiusY)),
         {0.673565789473684e-3, 0.732059160401003e-6, -0.316081871345029e-14},
         {0.107938612033077e-3, 0.157817399981659e-9, 0.486652849992036e-16}, 0.205177424076185e-3,
         0.999999900178537, 185330865.99575156, 12},
        {"Longley",
         {Column(std::begin(kLongleyDeflator), std::end(kLongleyDeflator)),
          Column(std::begin(kLongleyGnp), std::end(kLongleyGnp)),
          Column(std::begin(kLongleyUnemployed), std::end(kLongleyUnemployed)),
          Column(std::begin(kLongleyArmedForces), std::end(kLongleyArmedForces)),
          Column(std::begin(kLongleyPopulation), std::end(kLongleyPopulation)),
          {1947, 1948, 1949, 1950, 1951, 1952, 1953, 1954, 1955, 1956, 1957, 1958, 1959, 1960, 1961, 1962}},
         Column(std::begin(kLongleyY), std::end(kLongleyY)),
         {-3482258.63459582, 15.0618722713733, -0.358191792925910e-1, -2.02022980381683, -1.03322686717359,
          -0.511041056535807e-1, 1829.15146461355},
         {890420.383607373, 84.9149257747669, 0.334910077722432e-1, 0.488399681651699, 0.214274163161675,
          0.226073200069370, 455.478499142212},
         304.854073561965, 0.995479004577296, 330.2853392345883, 13},
        {"Filip", Powers(filipX, 10), Column(std::begin(kFilipY), std::end(kFilipY)),
         {-1467.48961422980, -2772.17959193342, -2316.37108160893, -1127.97394098372, -354.478233703349,
          -75.1242017393757, -10.8753180355343, -1.06221498588947, -0.670191154593408e-1, -0.246781078275479e-2,
          -0.402962525080404e-4},
         {298.084530995537, 559.779865474950, 466.477572127796, 227.204274477751, 71.6478660875927,
          15.2897178747400, 2.23691159816033, 0.221624321934227, 0.142363763154724e-1, 0.535617408889821e-3,
          0.896632837373868e-5},
         0.334801051324544e-2, 0.996727416185620, 2162.439545114888, 7},
        {"Wampler1", Powers(wx, 5), w1, ones, {}, 0, 1, 0, 12},
        {"Wampler2", Powers(wx, 5), w2, {1, 0.1, 0.01, 0.001, 1e-4, 1e-5}, {}, 0, 1, 0, 12},
        {"Wampler3", Powers(wx, 5), w3, ones, wamplerSE, 2360.14502379268, 0.999995559025820,
         675524.4582401224, 12},
        {"Wampler4", Powers(wx, 5), w4, ones, scaled(wamplerSE, 100), 236014.502379268, 0.957478440825662,
         67.55244582401224, 11},
        {"Wampler5", Powers(wx, 5), w5, ones, scaled(wamplerSE, 10000), 23601450.2379268, 0.224668921574940e-2,
         0.006755244582401224, 9},
    };
}

}  // namespace certified
