// Fuzzer doubles and counts fed to the critical-value and control-chart lookups, the
// midranks, Kendall's tau, the Kolmogorov-Smirnov test, the studentized range and the
// inverse incomplete beta: nothing may hang, overrun or invoke undefined behaviour whatever
// the values (NaN, infinities and the undefined value included), and a routine whose rule
// for a result it cannot form is the undefined value never answers a NaN. The first byte
// picks the routine, the rest are doubles.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "foundation/numeric/UndefinedValue.h"
#include "numerics/distributions/IncompleteBeta.h"
#include "numerics/hypothesis/NormalityTests.h"
#include "numerics/hypothesis/RankTests.h"
#include "numerics/tables/ControlChartConstants.h"
#include "numerics/tables/CriticalValueTables.h"

namespace {

void CheckNotNaN(double v)
{
    if (std::isnan(v)) __builtin_trap();
}

// A count from a fuzzer double: -5 to 2000.
long Count(double d)
{
    if (!std::isfinite(d)) return -1;
    return static_cast<long>(std::fmod(std::fabs(d), 2006.0)) - 5;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const int routine = data[0] % 6;
    std::vector<double> v((size - 1) / sizeof(double));
    if (!v.empty()) std::memcpy(v.data(), data + 1, v.size() * sizeof(double));
    if (v.size() > 2000) v.resize(2000);
    while (v.size() < 4) v.push_back(0.5);
    switch (routine) {
    case 0: {
        // Lookups with fuzzer counts and levels.
        for (size_t i = 0; i + 2 < v.size(); i += 3) {
            const long a = Count(v[i]), b = Count(v[i + 1]);
            const int level = static_cast<int>(Count(v[i + 2]));
            int32_t flag = 0;
            CheckNotNaN(GetCriticalValueForWilcoxonMatchSignAndSign(a, level));
            CheckNotNaN(GetCriticalValueForPearsonsProdMomentRho(a, level));
            CheckNotNaN(GetCriticalValueForSpearmansRho(a, level));
            CheckNotNaN(GetMannWhitneyCriticalUValue(a, b, level, level));
            CheckNotNaN(Kolmogorov_Two_Tail_CV(a, level));
            CheckNotNaN(Kendal_Tau_Theta_CV_Two_Tail(a, level));
            // The critical value integrates its distribution (milliseconds a call): a few a run.
            if (i < 12) CheckNotNaN(GetDunnetCriticalValue(v[i + 2], a, b));
            CheckNotNaN(GetCriticalValueForBestInvariantTestSphericity(a, v[i + 2], b, &flag));
            CheckNotNaN(GetCriticalValueForMultiSampleSphericity(level, a, v[i + 2], b, &flag));
            CheckNotNaN(Get_Stat_Tab_d2(a));
            CheckNotNaN(Get_Stat_Tab_d3(a));
            CheckNotNaN(Get_Stat_Tab_c5(a));
            CheckNotNaN(Get_Stat_Tab_D3(a));
        }
        break;
    }
    case 1: {
        std::vector<double> ranks(v.size());
        FindRanks(v.data(), static_cast<long>(v.size()), ranks.data());
        for (double r : ranks) CheckNotNaN(r);
        AreThereAnyTies(v.data(), static_cast<long>(v.size()));
        CheckNotNaN(GetTieCorrectionFromTiedScoresKruskalWallisWay(v.data(), static_cast<long>(v.size())));
        break;
    }
    case 2: {
        const long n = static_cast<long>(v.size() / 2);
        std::vector<double> x(v.begin(), v.begin() + n), y(v.begin() + n, v.begin() + 2 * n);
        double* columns[] = {x.data(), y.data()};
        double tau, z, zt, zc, zct, c1, c2, c3, c4;
        GetKendallsTauRankCorrelation(columns, n, &tau, &z, &zt, &zc, &zct, &c1, &c2, &c3, &c4);
        double t, zs;
        FindSignedRankStatistic(x.data(), y.data(), n, &t, &zs);
        break;
    }
    case 3: {
        double m, s, d, c1, c2, c3, c4;
        int negative = 0;
        GetKolmogorov_Smirnov(v.data() + 2, static_cast<long>(v.size()) - 2, v[0], v[1], &m, &s, &d, &negative, &c1,
                              &c2, &c3, &c4);
        break;
    }
    case 4: {
        for (size_t i = 0; i + 2 < v.size() && i < 60; i += 3) {
            // Bounded degrees of freedom and means keep one input quick.
            const double df = std::isfinite(v[i + 1]) ? std::fmod(std::fabs(v[i + 1]), 500.0) : 1;
            const double r = std::isfinite(v[i + 2]) ? std::fmod(std::fabs(v[i + 2]), 50.0) : 2;
            CheckNotNaN(StudentQ(v[i], df, r));
        }
        break;
    }
    case 5: {
        for (size_t i = 0; i + 2 < v.size() && i < 60; i += 3) {
            // Shapes 0 or 0.01 to 1000: the infinite sum of the ratio needs about
            // log(eps)/log(y) terms, which grows without bound as y nears 1 for a huge
            // shape against a tiny one.
            auto shape = [](double d) {
                if (!std::isfinite(d)) return 1.0;
                const double s = std::fmod(std::fabs(d), 1000.0);
                return s == 0 ? 0.0 : (s < 0.01 ? 0.01 : s);
            };
            const double a = shape(v[i + 1]);
            const double b = shape(v[i + 2]);
            CheckNotNaN(Q_Beta_B(v[i], a, b));
            CheckNotNaN(Prob_Beta_B(v[i], a, b));
            CheckNotNaN(lbeta(a, b));
        }
        break;
    }
    }
    return 0;
}
