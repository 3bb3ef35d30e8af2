#include "numerics/multivariate/HierarchicalClustering.h"

#include "foundation/collections/PointerList.h"
#include "numerics/matrix/MatrixStorage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct Work {
    long n;
    std::vector<long> ia, ib, nearest;
    std::vector<double> crit, members, nd;
    std::vector<unsigned char> active;
    double* d;
    explicit Work(long count)
        : n(count), ia(count + 2), ib(count + 2), nearest(count + 2), crit(count + 2), members(count + 2),
          nd(count + 2), active(count + 2), d(CreateHalfMatrixPlusTrace(count + 2))
    {
    }
    ~Work() { delete[] d; }
    int Run(std::vector<double>& values, long method)
    {
        double* x[] = {values.data()};
        return Hierarchical_Clustering(n, 1, method, 0, x, ia.data(), ib.data(), crit.data(), members.data(),
                                       nearest.data(), nd.data(), active.data(), d);
    }
};

TEST(HierarchicalClustering, SingleLinkAndWardOnFourPoints)
{
    std::vector<double> v = {0, 1, 5, 6};
    Work w(4);
    ASSERT_EQ(w.Run(v, 1), 0);
    EXPECT_EQ((std::vector<long>{w.ia[1], w.ia[2], w.ia[3]}), (std::vector<long>{1, 3, 1}));
    EXPECT_EQ((std::vector<long>{w.ib[1], w.ib[2], w.ib[3]}), (std::vector<long>{2, 4, 3}));
    EXPECT_EQ((std::vector<double>{w.crit[1], w.crit[2], w.crit[3]}), (std::vector<double>{1, 1, 16}));

    Work ward(4);
    ASSERT_EQ(ward.Run(v, 4), 0);
    EXPECT_EQ(ward.crit[1], 0.5);
    EXPECT_EQ(ward.crit[2], 0.5);
    // Halved squared distances: {1, 2} to 3 and 4 become 13.5 and 60.5 / 3; {3, 4} to {1, 2} then
    // (3 * 13.5 + 3 * 60.5 / 3 - 2 * 0.5) / 4 = 25, half the between-group sum of squares 50.
    EXPECT_NEAR(ward.crit[3], 25.0, 1e-12);

    Work one(1);
    EXPECT_EQ(one.Run(v, 1), -1);
}

// At every level the table must group exactly the objects that the joins so far have put
// together, with as many distinct labels as clusters, whether every level or only the top
// few are asked for.
TEST(HierarchicalClustering, MembershipsFollowTheJoinsAtEveryLevel)
{
    const long n = 30;
    std::vector<double> v(n);
    for (long i = 0; i < n; ++i) v[i] = static_cast<double>((i * 37) % 101) + 0.01 * static_cast<double>(i);
    Work w(n);
    ASSERT_EQ(w.Run(v, 3), 0);
    for (long levels : {n, 6L, 2L}) {
        int32_t** mem = CreateAlongMatrix(n + 2, n + 2);
        ASSERT_NE(mem, nullptr);
        std::vector<long> names(n + 2), order(n + 2), height(n + 2);
        std::vector<double> oc(n + 2);
        Assign_Clusters(n, w.ia.data(), w.ib.data(), w.crit.data(), levels, mem, names.data(), order.data(),
                        oc.data(), height.data());
        for (long c = 1; c < levels; ++c) {
            // c + 1 clusters: the first n - c - 1 joins, replayed on a plain label per object.
            std::vector<long> group(n + 1);
            for (long o = 1; o <= n; ++o) group[o] = o;
            for (long s = 1; s <= n - c - 1; ++s)
                for (long o = 1; o <= n; ++o)
                    if (group[o] == w.ib[s]) group[o] = w.ia[s];
            std::vector<int32_t> seen;
            for (long a = 1; a <= n; ++a) {
                EXPECT_GE(mem[a][c], 1);
                EXPECT_LE(mem[a][c], levels);
                if (std::find(seen.begin(), seen.end(), mem[a][c]) == seen.end()) seen.push_back(mem[a][c]);
                for (long b = a + 1; b <= n; ++b)
                    EXPECT_EQ(mem[a][c] == mem[b][c], group[a] == group[b])
                        << "levels " << levels << " column " << c << " objects " << a << ", " << b;
            }
            EXPECT_EQ(static_cast<long>(seen.size()), c + 1) << "levels " << levels << " column " << c;
        }
        KillAlongMatrix(mem, n + 2);
    }
}

TEST(HierarchicalClustering, AssignmentOrderAndNodes)
{
    std::vector<double> v = {0, 1, 5, 6};
    Work w(4);
    ASSERT_EQ(w.Run(v, 1), 0);
    int32_t** mem = CreateAlongMatrix(6, 6);
    ASSERT_NE(mem, nullptr);
    std::vector<long> names(6), order(6), height(6);
    std::vector<double> oc(6);
    Assign_Clusters(4, w.ia.data(), w.ib.data(), w.crit.data(), 4, mem, names.data(), order.data(), oc.data(),
                    height.data());
    EXPECT_EQ((std::vector<long>{names[1], names[2], names[3], names[4]}), (std::vector<long>{1, 3, 4, 2}));
    const int32_t expected[3][4] = {{1, 1, 2, 2}, {1, 1, 2, 3}, {1, 4, 2, 3}};
    for (int c = 1; c <= 3; ++c)
        for (int o = 1; o <= 4; ++o)
            EXPECT_EQ(mem[o][c], expected[c - 1][o - 1]) << "column " << c << " object " << o;
    EXPECT_EQ((std::vector<long>{order[1], order[2], order[3], order[4]}), (std::vector<long>{1, 4, 2, 3}));
    EXPECT_EQ((std::vector<double>{oc[1], oc[2], oc[3], oc[4]}), (std::vector<double>{0, 1, 16, 1}));
    EXPECT_EQ((std::vector<long>{height[1], height[2], height[3], height[4]}), (std::vector<long>{4, 1, 3, 2}));

    double lo = 0, hi = 0;
    VoidPointerStack* nodes = CreateClusterNodes(4, order.data(), height.data(), oc.data(), &lo, &hi);
    ASSERT_NE(nodes, nullptr);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 16);
    ASSERT_EQ(nodes->Howmany(), 3);
    std::vector<std::vector<double>> got;
    for (void* p = nodes->GetFirst(); p != nullptr; p = nodes->GetNext()) {
        auto* node = static_cast<ClusterNode*>(p);
        got.push_back({double(node->leftPosition), double(node->rightPosition), double(node->leftCluster),
                       double(node->rightCluster), double(node->heightRank), node->level});
        delete node;
    }
    delete nodes;
    EXPECT_EQ(got, (std::vector<std::vector<double>>{{1, 2, 1, 4, 1, 1}, {1, 3, 1, 2, 3, 16}, {3, 4, 2, 3, 2, 1}}));
    Dump_CLuster_To_File(4, order.data(), height.data(), oc.data());
    KillAlongMatrix(mem, 6);
}

} // namespace
