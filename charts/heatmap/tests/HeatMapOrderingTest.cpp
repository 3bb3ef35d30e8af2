// The heat map's orders and dendrogram brackets: the four-item merges (leaf order, criteria,
// levels, nodes, standard, straight and ordinal brackets), two items, the statistics and
// their ties, the reference, components that do not exist, the bound, and the seven
// clusterings and three components against R.
#include "charts/heatmap/HeatMapOrdering.h"

#include "charts/heatmap/tests/oracle/HeatMapOrderingR.inc"
#include "foundation/collections/PointerList.h"
#include "foundation/numeric/Sorting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace heatmap_ordering_test {

// A matrix of columns (one per variable), with the pointers a caller hands over.
struct Matrix {
    std::vector<std::vector<double>> columns;
    std::vector<double*> pointers;
    explicit Matrix(std::vector<std::vector<double>> c) : columns(std::move(c))
    {
        for (auto& column : columns) pointers.push_back(column.data());
    }
    double** Get() { return pointers.data(); }
    long Variables() const { return static_cast<long>(columns.size()); }
    long Objects() const { return columns.empty() ? 0 : static_cast<long>(columns[0].size()); }
};

struct Order {
    std::vector<long> permutation;   // empty: none
    std::vector<double> values;      // empty: none
    std::vector<std::vector<double>> nodes;   // left, right, left item, right item, rank, criterion
    VoidPointerStack* list = nullptr;
    ~Order() { ReleaseTheClusterNodes(list); }
};

void OrderOf(Matrix& m, bool variables, long option, Order* out, long reference = -1, int ordinal = 0)
{
    double* values = nullptr;
    long* p = OrderTheHeatMapItems(m.Get(), m.Variables(), m.Objects(), variables, option, reference, 1, ordinal,
                                   &out->list, &values);
    const long n = variables ? m.Variables() : m.Objects();
    if (p) out->permutation.assign(p, p + n);
    if (values) out->values.assign(values, values + n);
    delete[] p;
    delete[] values;
    if (out->list)
        for (void* q = out->list->GetFirst(); q; q = out->list->GetNext()) {
            auto* node = static_cast<ClusterNode*>(q);
            out->nodes.push_back({double(node->leftPosition), double(node->rightPosition), double(node->leftCluster),
                                  double(node->rightCluster), double(node->heightRank), node->level});
        }
}

// Four objects over two variables whose single-linkage merges are (1, 2) at 1, (3, 4) at 2
// and then (1, 3) at 5 (squared distances of (0, 0), (1, 0), (3, 1) and (4, 2)).
Matrix FourItems()
{
    return Matrix({{0, 1, 3, 4}, {0, 0, 1, 2}});
}

std::vector<std::vector<double>> Polylines(const std::vector<DendrogramBracket>& brackets)
{
    std::vector<std::vector<double>> out;
    for (const auto& b : brackets) {
        std::vector<double> line;
        for (int i = 0; i < 4; ++i) {
            line.push_back(b.x[i]);
            line.push_back(b.y[i]);
        }
        out.push_back(line);
    }
    return out;
}

TEST(HeatMapOrdering, FourItemMergesGiveTheLeafOrderCriteriaLevelsAndNodes)
{
    Matrix m = FourItems();
    Order o;
    OrderOf(m, false, kHeatMapFirstClustering, &o);
    EXPECT_EQ(o.permutation, (std::vector<long>{0, 1, 2, 3}));
    EXPECT_EQ(o.values, (std::vector<double>{0, 1, 5, 2}));
    EXPECT_EQ(o.nodes, (std::vector<std::vector<double>>{{1, 2, 1, 2, 1, 1}, {1, 3, 1, 3, 3, 5}, {3, 4, 3, 4, 2, 2}}));

    // The standard dendrogram joins from the heights and midpoints of what it joins, in the
    // order of the joins' ranks.
    EXPECT_EQ(Polylines(DendrogramBrackets(o.list, 0, 2, false)),
              (std::vector<std::vector<double>>{{1, 0, 1, 1, 2, 1, 2, 0},
                                                {3, 0, 3, 2, 4, 2, 4, 0},
                                                {1.5, 1, 1.5, 5, 3.5, 5, 3.5, 2}}));
    // Leaves along Y: the same brackets with the axes exchanged.
    EXPECT_EQ(Polylines(DendrogramBrackets(o.list, 1, 2, false))[2],
              (std::vector<double>{1, 1.5, 5, 1.5, 5, 3.5, 2, 3.5}));
    // The straight dendrogram: every bracket from the baseline, in node order.
    EXPECT_EQ(Polylines(DendrogramBrackets(o.list, 0, 1, false)),
              (std::vector<std::vector<double>>{{2, 0, 2, 1, 1, 1, 1, 0},
                                                {3, 0, 3, 5, 1, 5, 1, 0},
                                                {4, 0, 4, 2, 3, 2, 3, 0}}));
    // Ordinal heights rise to the ranks 1, 2 and 3.
    std::vector<double> tops;
    for (const auto& b : DendrogramBrackets(o.list, 0, 2, true)) tops.push_back(b.y[1]);
    EXPECT_EQ(tops, (std::vector<double>{1, 2, 3}));
    EXPECT_TRUE(DendrogramBrackets(o.list, 0, 3, false).empty());

    Order ordinal;
    OrderOf(m, false, kHeatMapFirstClustering, &ordinal, -1, 1);
    EXPECT_EQ(ordinal.values, (std::vector<double>{4, 1, 3, 2}));
    EXPECT_EQ(ordinal.permutation, o.permutation);
}

TEST(HeatMapOrdering, TwoItemsMakeOneNodeAndTheDistanceChoiceChangesNothing)
{
    Matrix m({{3, 1}, {0, 0}});
    Order o;
    OrderOf(m, false, 15, &o);
    EXPECT_EQ(o.permutation, (std::vector<long>{0, 1}));
    EXPECT_EQ(o.nodes, (std::vector<std::vector<double>>{{1, 2, 1, 2, 1, 4}}));

    Matrix four = FourItems();
    for (long choice : {1L, 2L, 7L}) {
        VoidPointerStack* nodes = nullptr;
        double* values = nullptr;
        long* p = OrderTheHeatMapItems(four.Get(), 2, 4, false, 13, -1, choice, 0, &nodes, &values);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(std::vector<long>(p, p + 4), (std::vector<long>{0, 1, 2, 3})) << choice;
        delete[] p;
        delete[] values;
        ReleaseTheClusterNodes(nodes);
    }
}

// Statistics of the variables (each over its objects) and of the objects; equal values keep
// the order the index sort leaves.
TEST(HeatMapOrdering, StatisticsOrderTheItemsAscendingAndReturnTheirValues)
{
    Matrix m({{5, 1, 9}, {2, 2, 2}, {0, 4, 20}, {7, 7, 1}});
    struct Case {
        long option;
        std::vector<double> values;
    };
    const Case cases[] = {
        {kHeatMapByMinimum, {1, 2, 0, 1}},
        {kHeatMapByMaximum, {9, 2, 20, 7}},
        {kHeatMapByMean, {5, 2, 8, 5}},
        {kHeatMapByStandardDeviation, {4, 0, std::sqrt(112.0), std::sqrt(12.0)}},
        {kHeatMapBySum, {15, 6, 24, 15}},
        {kHeatMapByMedian, {5, 2, 4, 7}},
    };
    for (const Case& c : cases) {
        Order o;
        OrderOf(m, true, c.option, &o);
        ASSERT_EQ(o.values.size(), 4u) << c.option;
        for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(o.values[i], c.values[i], 1e-12) << c.option;
        std::vector<int32_t> index(4);
        SortDPFVectorIndex(c.values.data(), index.data(), 4);
        EXPECT_EQ(o.permutation, std::vector<long>(index.begin(), index.end())) << c.option;
        EXPECT_TRUE(o.nodes.empty());
    }
    // Objects by their sums over the four variables: 14, 14, 32.
    Order objects;
    OrderOf(m, false, kHeatMapBySum, &objects);
    EXPECT_EQ(objects.values, (std::vector<double>{14, 14, 32}));
    ASSERT_EQ(objects.permutation.size(), 3u);
    EXPECT_EQ(objects.permutation[2], 2);
}

TEST(HeatMapOrdering, TheReferenceAndMissingComponentsLeaveTheOrderWhenUnusable)
{
    Matrix m({{5, 1, 9}, {2, 3, 0}});
    Order byObject;
    OrderOf(m, true, kHeatMapByReference, &byObject, 2);   // variables by object 2's values: 9, 0
    EXPECT_EQ(byObject.permutation, (std::vector<long>{1, 0}));
    EXPECT_EQ(byObject.values, (std::vector<double>{9, 0}));
    Order byVariable;
    OrderOf(m, false, kHeatMapByReference, &byVariable, 1);   // objects by variable 1: 2, 3, 0
    EXPECT_EQ(byVariable.permutation, (std::vector<long>{2, 0, 1}));

    // Unusable: variables keep the identity, objects get none; never any values.
    struct Case {
        bool variables;
        long option, reference;
    };
    const Case unusable[] = {
        {true, kHeatMapByReference, -1}, {true, kHeatMapByReference, 3}, {false, kHeatMapByReference, 2},
        {false, kHeatMapByThirdComponent, -1},   // two variables: no third component
        {true, 0, -1},                           // an option past the menu
        {false, 19, -1},
    };
    for (const Case& c : unusable) {
        Order o;
        OrderOf(m, c.variables, c.option, &o, c.reference);
        EXPECT_TRUE(o.values.empty()) << c.option;
        const std::vector<long> expected = c.variables ? std::vector<long>{0, 1} : std::vector<long>{};
        EXPECT_EQ(o.permutation, expected) << c.option;
    }
    Order keep;
    OrderOf(m, true, kHeatMapKeepOrder, &keep);
    EXPECT_TRUE(keep.permutation.empty());
}

TEST(HeatMapOrdering, ClusteringsAndComponentsBeyondTheBoundKeepTheOrder)
{
    EXPECT_FALSE(HeatMapOrderIsBeyondTheBound(11, 2000, 5));
    EXPECT_TRUE(HeatMapOrderIsBeyondTheBound(17, 2001, 5));
    EXPECT_FALSE(HeatMapOrderIsBeyondTheBound(8, 10, 2000));
    EXPECT_TRUE(HeatMapOrderIsBeyondTheBound(9, 10, 2001));
    EXPECT_FALSE(HeatMapOrderIsBeyondTheBound(4, 1000000, 1000000));

    std::vector<double> a(2001), b(2001);
    for (size_t i = 0; i < a.size(); ++i) {
        a[i] = static_cast<double>((i * 7919) % 2001);
        b[i] = static_cast<double>(i);
    }
    Matrix m({a, b});
    Order o;
    OrderOf(m, false, 12, &o);
    EXPECT_TRUE(o.permutation.empty());
    EXPECT_TRUE(o.values.empty());
    EXPECT_TRUE(o.nodes.empty());
}

TEST(HeatMapOrdering, FrameTitlesDropThePrefixWithoutSplittingACharacter)
{
    struct Case {
        std::string item;
        size_t prefix;
        std::string title;
    };
    const Case cases[] = {
        {"Order Variables by Mean", 19, "Mean"},
        {"Order Objects by Median", 17, "Median"},
        {"Short", 19, "Short"},
        {"Order Variables by", 19, "Order Variables by"},
        // "\xC3\xA9" (e acute) fills bytes 17 and 18: a cut at 18 moves on past it.
        {"Order Variables b\xC3\xA9zier", 18, "zier"},
        {"Order Variables by \xC3\xA9t\xC3\xA9", 19, "\xC3\xA9t\xC3\xA9"},
    };
    for (const Case& c : cases) EXPECT_EQ(HeatMapFrameTitle(c.item, c.prefix), c.title) << c.item;
}

Matrix OracleMatrix()
{
    std::vector<std::vector<double>> columns(3);
    for (int v = 0; v < 3; ++v) columns[v].assign(kHeatMapX + 12 * v, kHeatMapX + 12 * (v + 1));
    return Matrix(columns);
}

// The criteria of positions 2 .. n, sorted, are the merge heights of R's hclust.
TEST(HeatMapOrdering, TheSevenClusteringsJoinAtRsHeights)
{
    Matrix m = OracleMatrix();
    const double* heights[7] = {kHeatMapHeightsMethod1, kHeatMapHeightsMethod2, kHeatMapHeightsMethod3,
                                kHeatMapHeightsMethod4, kHeatMapHeightsMethod5, kHeatMapHeightsMethod6,
                                kHeatMapHeightsMethod7};
    for (int method = 1; method <= 7; ++method) {
        Order o;
        OrderOf(m, false, 10 + method, &o);
        ASSERT_EQ(o.values.size(), 12u) << method;
        EXPECT_EQ(o.values[0], 0);
        std::vector<double> got(o.values.begin() + 1, o.values.end());
        std::sort(got.begin(), got.end());
        for (size_t k = 0; k < 11; ++k)
            EXPECT_NEAR(got[k], heights[method - 1][k], 1e-12 * std::fabs(heights[method - 1][k])) << method;
        std::vector<long> sorted = o.permutation;
        std::sort(sorted.begin(), sorted.end());
        for (long k = 0; k < 12; ++k) EXPECT_EQ(sorted[static_cast<size_t>(k)], k);
        EXPECT_EQ(o.nodes.size(), 11u);
    }
}

TEST(HeatMapOrdering, ComponentOrdersMatchRsScoresUpToTheirSign)
{
    Matrix m = OracleMatrix();
    const int* orders[3] = {kHeatMapComponentOrder1, kHeatMapComponentOrder2, kHeatMapComponentOrder3};
    for (int k = 0; k < 3; ++k) {
        Order o;
        OrderOf(m, false, kHeatMapByFirstComponent + k, &o);
        std::vector<long> expected(orders[k], orders[k] + 12), reversed(expected.rbegin(), expected.rend());
        EXPECT_TRUE(o.permutation == expected || o.permutation == reversed) << "component " << k + 1;
        EXPECT_EQ(o.values.size(), 12u);
    }
}

}  // namespace heatmap_ordering_test
