// The Kaplan-Meier chart's checks, life tables and log-rank arrays.
#include "charts/survival/KaplanMeierTables.h"

#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>

namespace kaplan_meier_tables {

// Absolute tolerance for sums and differences of counts, so fractional counts that miss by
// rounding alone still balance.
constexpr double kCountTolerance = 1e-8;

// Checks one group and builds its life table.
int LifeTableOf(const KaplanMeierGroupInput& g, KaplanMeierLifeTable* out)
{
    const long n = g.rows;
    if (n < 1 || !g.time || !g.number || !g.censored || !g.events) return kKaplanMeierMismatch;
    // This has to come before the comparisons below: each is false for a NaN, which would
    // otherwise slip through them.
    for (long i = 0; i < n; ++i)
        if (!std::isfinite(g.time[i]) || !std::isfinite(g.number[i]) || !std::isfinite(g.censored[i]) ||
            !std::isfinite(g.events[i]))
            return kKaplanMeierMismatch;
    std::vector<int32_t> order(static_cast<size_t>(n));
    SortDPFVectorIndex(g.time, order.data(), static_cast<int32_t>(n));
    // Once sorted, equal times are neighbours, so comparing adjacent rows finds every duplicate.
    for (long k = 1; k < n; ++k)
        if (g.time[order[k]] == g.time[order[k - 1]]) return kKaplanMeierDuplicateTime;
    for (long k = 1; k < n; ++k)
        if (g.number[order[k]] > g.number[order[k - 1]]) return kKaplanMeierRisingNumber;
    // Runs in input order, so the first offending row decides which of the two codes is returned.
    for (long i = 0; i < n; ++i) {
        if (g.censored[i] < 0) return kKaplanMeierNegativeCensored;
        if (g.events[i] < 0) return kKaplanMeierNegativeEvents;
    }
    // Whoever is not censored and has no event must reappear in the next row: 10 at risk with 1
    // censored and 2 events must be followed by 7.
    for (long k = 0; k + 1 < n; ++k) {
        const long a = order[k], b = order[k + 1];
        if (std::fabs(g.number[a] - (g.censored[a] + g.events[a] + g.number[b])) > kCountTolerance)
            return kKaplanMeierMismatch;
    }
    // The last row is followed by nobody: more leaving it than were at risk would take q
    // past 1 and the survival out of 0 to 1.
    const long last = order[n - 1];
    if (g.censored[last] + g.events[last] - g.number[last] > kCountTolerance) return kKaplanMeierMismatch;

    // Nothing is written to the table until every check has passed.
    out->columns.assign(8, std::vector<double>(static_cast<size_t>(n)));
    out->source.assign(order.begin(), order.end());
    double survival = 1.0;
    for (long k = 0; k < n; ++k) {
        const long i = order[k];
        // Censored subjects count for half the interval: 10 at risk with 2 censored gives r = 9,
        // and 3 events then give q = 1/3.
        const double r = g.number[i] - 0.5 * g.censored[i];
        // With r near zero the survival carries on unchanged instead of being divided by zero.
        const double q = std::fabs(r) <= kCountTolerance ? 0.0 : g.events[i] / r;
        survival *= 1.0 - q;
        // LogRankArraysOf reads columns 0, 1, 2 and 4 by index, so this order must not change
        // alone.
        const double row[8] = {g.time[i], g.number[i], g.censored[i], r, g.events[i], q, 1.0 - q, survival};
        for (int c = 0; c < 8; ++c) out->columns[c][k] = row[c];
    }
    return kKaplanMeierBuilt;
}

// Lays the groups out on one shared time axis. With G = 2 there are 10 arrays: 0 the times, 1 to 3
// and 4 to 6 the groups, 7 the pooled rate, 8 and 9 the expected events.
int LogRankArraysOf(const std::vector<KaplanMeierLifeTable>& tables, std::vector<std::vector<double>>* out)
{
    const long G = static_cast<long>(tables.size());
    std::vector<double> times;
    for (const auto& t : tables) times.insert(times.end(), t.columns[0].begin(), t.columns[0].end());
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    const long T = static_cast<long>(times.size());
    out->assign(static_cast<size_t>(4 * G + 2), std::vector<double>(static_cast<size_t>(T), 0.0));
    auto& a = *out;
    a[0] = times;
    for (long g = 0; g < G; ++g) {
        std::vector<double>& n = a[1 + 3 * g];
        std::vector<double>& d = a[2 + 3 * g];
        std::vector<double>& c = a[3 + 3 * g];
        // -1 marks a time where this group has no row; LifeTableOf lets no count fall that low.
        // Events and censored stay 0 there.
        std::fill(n.begin(), n.end(), -1.0);
        const KaplanMeierLifeTable& t = tables[g];
        for (long k = 0; k < t.Rows(); ++k) {
            // The search always lands on an exact match, because the pooled times include every
            // time of this table.
            const long at = std::lower_bound(times.begin(), times.end(), t.columns[0][k]) - times.begin();
            n[at] = t.columns[1][k];
            d[at] = t.columns[4][k];
            c[at] = t.columns[2][k];
        }
        long first = 0;
        while (first < T && n[first] == -1.0) ++first;
        if (first == T || n[first] == 0) return kKaplanMeierNobodyAtRisk;
        // The group's first count also holds at pooled times before its first row, since nobody
        // has left yet.
        double known = n[first];
        for (long k = 0; k < T; ++k) {
            if (n[k] == -1.0)
                n[k] = known;
            else
                known = n[k];
        }
        // Each count follows from the one before: 10 at risk with 2 events and 1 censored leaves 7
        // at the next pooled time, even if the group has no row there.
        for (long k = 1; k < T; ++k) n[k] = n[k - 1] - d[k - 1] - c[k - 1];
    }
    for (long k = 0; k < T; ++k) {
        double N = 0, D = 0;
        for (long g = 0; g < G; ++g) {
            N += a[1 + 3 * g][k];
            D += a[2 + 3 * g][k];
        }
        const bool atRisk = N != 0;
        a[3 * G + 1][k] = atRisk ? D / N : UNDEFINED_VALUE;
        // With 6 of 10 at risk in this group and 2 events in all, it expects 1.2.
        for (long g = 0; g < G; ++g) a[3 * G + 2 + g][k] = atRisk ? a[1 + 3 * g][k] * D / N : UNDEFINED_VALUE;
    }
    return kKaplanMeierBuilt;
}

}  // namespace kaplan_meier_tables

int BuildKaplanMeierTables(const std::vector<KaplanMeierGroupInput>& groups, KaplanMeierTables* out)
{
    using namespace kaplan_meier_tables;
    *out = KaplanMeierTables{};
    try {
        // Built aside and moved out only at the end, so an early return leaves *out empty.
        KaplanMeierTables built;
        built.groups.resize(groups.size());
        for (size_t g = 0; g < groups.size(); ++g) {
            const int code = LifeTableOf(groups[g], &built.groups[g]);
            if (code != kKaplanMeierBuilt) return code;
        }
        if (groups.size() >= 2) {
            const int code = LogRankArraysOf(built.groups, &built.logRank);
            if (code != kKaplanMeierBuilt) return code;
        }
        *out = std::move(built);
        return kKaplanMeierBuilt;
    } catch (const std::bad_alloc&) {
        *out = KaplanMeierTables{};
        return kKaplanMeierNoMemory;
    }
}
