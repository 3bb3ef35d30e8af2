#include "numerics/multivariate/HierarchicalClustering.h"

#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "numerics/matrix/MatrixStorage.h"

#include <cstddef>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr double INF = 1.7976931348623156e306;

// Position of the pair (a, b) in the packed vector, smaller number first.
long Pair(long n, long a, long b) { return a < b ? IOFFSET(n, a, b) : IOFFSET(n, b, a); }

// Nearest active j > i; the value stays INF (neighbour untouched) when none qualifies.
void SearchNearest(long n, long i, const unsigned char* active, const double* d, long* nearest, double* value)
{
    double best = INF;
    for (long j = i + 1; j <= n; ++j) {
        if (!active[j])
            continue;
        const double v = d[IOFFSET(n, i, j)];
        if (v < best) {
            best = v;
            nearest[i] = j;
        }
    }
    *value = best;
}

} // namespace

int Hierarchical_Clustering(long n, long m, long method, long, double** x, long* ia, long* ib, double* crit,
                            double* members, long* nearest, double* nearestDissimilarity, unsigned char* active,
                            double* d)
{
    if (n < 2)
        return -1;
    for (long i = 1; i <= n; ++i) {
        members[i] = 1.0;
        active[i] = 1;
    }
    for (long i = 1; i < n; ++i)
        for (long j = i + 1; j <= n; ++j) {
            double s = 0.0;
            for (long v = 0; v < m; ++v) {
                const double dv = x[v][i - 1] - x[v][j - 1];
                s += dv * dv;
            }
            d[IOFFSET(n, i, j)] = method == 4 ? s / 2.0 : s;
        }
    for (long i = 1; i < n; ++i)
        SearchNearest(n, i, active, d, nearest, &nearestDissimilarity[i]);

    for (long s = 1; s < n; ++s) {
        long im = 0;
        double delta = INF;
        for (long i = 1; i < n; ++i)
            if (active[i] && nearestDissimilarity[i] < delta) {
                delta = nearestDissimilarity[i];
                im = i;
            }
        if (im == 0) {
            // Nothing below the search bound is left: more steps would merge arbitrary clusters.
            SendCharMessage("Hierarchical clustering stopped: no dissimilarity below the search bound");
            return -2;
        }
        const long jm = nearest[im];
        const long i2 = im < jm ? im : jm, j2 = im < jm ? jm : im;
        ia[s] = i2;
        ib[s] = j2;
        crit[s] = delta;
        active[j2] = 0;

        const double a = members[i2], b = members[j2], dij = d[Pair(n, i2, j2)];
        double best = INF;
        long bestK = 0;
        for (long k = 1; k <= n; ++k) {
            if (!active[k] || k == i2)
                continue;
            const double c = members[k];
            const double dik = d[Pair(n, i2, k)], djk = d[Pair(n, j2, k)];
            double nd = dik;
            switch (method) {
            case 1: nd = dik < djk ? dik : djk; break;
            case 2: nd = dik > djk ? dik : djk; break;
            case 3: nd = (a * dik + b * djk) / (a + b); break;
            case 4: nd = ((a + c) * dik + (b + c) * djk - c * dij) / (a + b + c); break;
            case 5: nd = 0.5 * dik + 0.5 * djk; break;
            case 6: nd = 0.5 * dik + 0.5 * djk - 0.25 * dij; break;
            case 7: nd = (a * dik + b * djk - a * b * dij / (a + b)) / (a + b); break;
            default: break;
            }
            d[Pair(n, i2, k)] = nd;
            if (k > i2 && nd < best) {
                best = nd;
                bestK = k;
            }
        }
        members[i2] += members[j2];
        nearestDissimilarity[i2] = best;
        if (bestK != 0)
            nearest[i2] = bestK;
        for (long i = 1; i < n; ++i)
            if (active[i] && (nearest[i] == i2 || nearest[i] == j2))
                SearchNearest(n, i, active, d, nearest, &nearestDissimilarity[i]);
    }
    return 0;
}

void Assign_Clusters(long n, long* ia, long* ib, double* crit, long L, int32_t** membership, long* names, long* order,
                     double* orderCriterion, long* orderHeight)
{
    if (n < 2 || L < 1)
        return;
    if (L > n)
        L = n;
    long count = 0;
    auto listed = [&](long c) {
        for (long k = 1; k <= count; ++k)
            if (names[k] == c)
                return true;
        return false;
    };
    names[++count] = 1;
    if (L >= 2 && !listed(ib[n - 1]))
        names[++count] = ib[n - 1];
    for (long i = n - 2; i >= n - L && i >= 1; --i) {
        if (!listed(ia[i]) && count < L)
            names[++count] = ia[i];
        if (!listed(ib[i]) && count < L)
            names[++count] = ib[i];
    }
    auto nameIndex = [&](long c) -> long {
        for (long k = 2; k <= count; ++k)
            if (names[k] == c)
                return k;
        return c;
    };
    // Each object's cluster after the first lambda joins, carried from one level to the next
    // so that the table costs n steps per level, with the names' positions looked up in one
    // step; without the work storage the same table comes from the direct search.
    long* cluster = new (std::nothrow) long[n + 2];
    long* position = new (std::nothrow) long[n + 2];
    if (cluster && position) {
        for (long o = 1; o <= n; ++o) {
            cluster[o] = o;
            position[o] = o;
        }
        for (long k = 2; k <= count; ++k)
            if (names[k] >= 1 && names[k] <= n && position[names[k]] == names[k])
                position[names[k]] = k;
        long applied = 0;
        for (long lambda = n - L; lambda <= n - 2; ++lambda) {
            if (lambda < 0)
                continue;
            for (; applied < lambda; ++applied) {
                const long s = applied + 1;
                for (long o = 1; o <= n; ++o)
                    if (cluster[o] == ib[s])
                        cluster[o] = ia[s];
            }
            for (long o = 1; o <= n; ++o) {
                const long c = cluster[o];
                membership[o][n - lambda - 1] = static_cast<int32_t>(c >= 1 && c <= n ? position[c] : nameIndex(c));
            }
        }
    } else {
        for (long lambda = n - L; lambda <= n - 2; ++lambda) {
            if (lambda < 0)
                continue;
            for (long o = 1; o <= n; ++o) {
                long c = o;
                for (long s = 1; s <= lambda; ++s)
                    if (c == ib[s])
                        c = ia[s];
                membership[o][n - lambda - 1] = static_cast<int32_t>(nameIndex(c));
            }
        }
    }
    delete[] cluster;
    delete[] position;
    order[1] = ia[n - 1];
    order[2] = ib[n - 1];
    orderCriterion[1] = 0.0;
    orderCriterion[2] = crit[n - 1];
    orderHeight[1] = L;
    orderHeight[2] = L - 1;
    long filled = 2;
    for (long i = n - 2; i >= n - L + 1 && i >= 1; --i) {
        long t = 0;
        for (long q = 1; q <= filled; ++q)
            if (order[q] == ia[i]) {
                t = q;
                break;
            }
        if (t == 0)
            continue;
        for (long q = filled; q > t; --q) {
            order[q + 1] = order[q];
            orderCriterion[q + 1] = orderCriterion[q];
            orderHeight[q + 1] = orderHeight[q];
        }
        order[t + 1] = ib[i];
        orderCriterion[t + 1] = crit[i];
        orderHeight[t + 1] = i - (n - L);
        ++filled;
    }
    for (long q = 1; q <= filled; ++q) {
        long k = 1;
        while (k <= count && names[k] != order[q])
            ++k;
        if (k <= count)
            order[q] = k;
    }
}

void Dump_CLuster_To_File(long L, long*, long* orderHeight, double*)
{
    if (L < 1)
        return;
    const long N = 3 * L;
    std::vector<std::string> grid;
    grid.assign(static_cast<size_t>(N + 1), std::string(static_cast<size_t>(N + 1), ' '));
    for (long c = 1; c <= L; ++c) {
        long top = N - 3 * orderHeight[c] + 1;
        if (top < 0)
            top = 0;
        for (long r = N; r >= top && r <= N; --r)
            grid[static_cast<size_t>(r)][static_cast<size_t>(3 * c)] = '|';
        for (long k = 3 * c; k >= 3; --k) {
            if (N - 3 * orderHeight[(k + 2) / 3] + 1 < top)
                break;
            if (top <= N)
                grid[static_cast<size_t>(top)][static_cast<size_t>(k)] = '-';
        }
    }
    for (long r = 1; r <= N; ++r)
        SendCharMessagePlain(grid[static_cast<size_t>(r)].c_str());
}

VoidPointerStack* CreateClusterNodes(long L, long* order, long* orderHeight, double* orderCriterion,
                                     double* minimumLevel, double* maximumLevel)
{
    VoidPointerStack* stack = new (std::nothrow) VoidPointerStack();
    if (stack == nullptr || L < 1)
        return stack;
    double mn = orderCriterion[1], mx = orderCriterion[1];
    for (long j = 2; j <= L; ++j) {
        if (orderCriterion[j] < mn)
            mn = orderCriterion[j];
        if (orderCriterion[j] > mx)
            mx = orderCriterion[j];
        for (long l = j - 1; l >= 1; --l) {
            if (orderHeight[l] <= orderHeight[j])
                continue;
            ClusterNode* node = new (std::nothrow) ClusterNode{
                static_cast<int32_t>(l),        static_cast<int32_t>(j),
                static_cast<int32_t>(order[l]), static_cast<int32_t>(order[j]),
                static_cast<int32_t>(orderHeight[j]), orderCriterion[j]};
            if (node != nullptr && !stack->Push(node))
                delete node;
            break;
        }
    }
    if (minimumLevel != nullptr)
        *minimumLevel = mn;
    if (maximumLevel != nullptr)
        *maximumLevel = mx;
    return stack;
}
