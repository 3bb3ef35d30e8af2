// The heat map's orders (statistics, principal components, a reference, seven clusterings)
// and its dendrogram brackets; the viewer's four operations over them.
#include "charts/heatmap/HeatMapOrdering.h"

#include "charts/common/ChartContext.h"
#include "charts/heatmap/HeatMap.h"

#include "foundation/collections/PointerList.h"
#include "foundation/numeric/Sorting.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/matrix/MatrixStorage.h"
#include "numerics/multivariate/PrincipalComponents.h"
#include "numerics/stats/DescriptiveStatistics.h"

#include <algorithm>
#include <memory>
#include <new>

namespace heatmap_ordering {

// An n-entry array, or null without memory.
template <typename T> T* NewArray(long n)
{
    // Zero or negative n also gives null, so a caller that may have no entries must tell that
    // apart from lack of memory. The entries of number types are left uninitialised.
    return n > 0 ? new (std::nothrow) T[static_cast<size_t>(n)] : nullptr;
}

// The permutation that sorts the values ascending, ties as the index sort leaves them.
long* AscendingPermutation(const double* values, long n)
{
    // The index sort works in 32-bit indices while an order is handed out as long, hence the
    // scratch index and the copy. Values {9, 0} give the permutation {1, 0}: the smallest value's
    // item comes first.
    std::unique_ptr<int32_t[]> index(NewArray<int32_t>(n));
    long* permutation = NewArray<long>(n);
    if (!index || !permutation) {
        delete[] permutation;
        return nullptr;
    }
    SortDPFVectorIndex(values, index.get(), static_cast<int32_t>(n));
    for (long k = 0; k < n; ++k) permutation[k] = index[static_cast<size_t>(k)];
    return permutation;
}

// The matrix seen the other way: rows[i][j] = matrix[j][i], for i below `rows`, j below
// `columns`; null without memory. Freed with KillAMatrix(result, rows).
double** Transposed(double** matrix, long rows, long columns)
{
    // The source is read as matrix[j][i], so it needs `columns` arrays of at least `rows` values
    // each.
    double** t = CreateAMatrix(rows, columns);
    if (!t) return nullptr;
    for (long j = 0; j < columns; ++j)
        for (long i = 0; i < rows; ++i) t[i][j] = matrix[j][i];
    return t;
}

// The median is the default branch, so any option outside the named cases yields it too;
// OrderTheHeatMapItems only calls this for options 2 to 7.
double ItemStatistic(long option, double* values, long d)
{
    switch (option) {
    case kHeatMapByMinimum: return CalculateMin(values, d);
    case kHeatMapByMaximum: return CalculateMax(values, d);
    case kHeatMapByMean: return CalculateMean(values, d);
    case kHeatMapByStandardDeviation: return CalculateStandardDeviation(values, d);
    case kHeatMapBySum: return CalculateSum(values, d);
    default: return CalculateMedian(values, d);
    }
}

}  // namespace heatmap_ordering

// Clusterings are limited by the items and components by the dimensions, so a component order of a
// million objects over 5 variables is still within the bound. The bound itself is allowed: 2000
// passes, 2001 does not.
bool HeatMapOrderIsBeyondTheBound(long option, long items, long dimensions)
{
    if (IsAHeatMapClusteringOption(option)) return items > kMostItemsInAClusteredOrder;
    if (IsAHeatMapComponentOption(option)) return dimensions > kMostItemsInAClusteredOrder;
    return false;
}

std::string HeatMapFrameTitle(const std::string& item, size_t prefix)
{
    if (item.size() <= prefix) return item;
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx, which the mask 0xC0
    // picks out. If the cut lands on the second byte of a two-byte character it moves on by one.
    // It may run to the end of the text, which gives an empty title.
    size_t cut = prefix;
    while (cut < item.size() && (static_cast<unsigned char>(item[cut]) & 0xC0) == 0x80) ++cut;
    return item.substr(cut);
}

void ReleaseTheClusterNodes(VoidPointerStack* nodes)
{
    if (!nodes) return;
    // The list holds void pointers, so each record is cast back to ClusterNode to be deleted as
    // what it is. GetNext runs after the current record is gone, so the walk must not depend on
    // the record's contents.
    for (void* p = nodes->GetFirst(); p; p = nodes->GetNext()) delete static_cast<ClusterNode*>(p);
    delete nodes;
}

// Runs the clustering, has the result cut into n single-item clusters to obtain the leaf order,
// then builds the join records from it. Both output pointers must be valid, since they are cleared
// first and set again only once everything has succeeded. The caller owns the returned array, the
// values and the node list.
long* ClusterTheHeatMapItems(double** data, long d, long n, VoidPointerStack** nodes, double** values, long method,
                             long distanceChoice, long ordinal)
{
    using heatmap_ordering::NewArray;
    *nodes = nullptr;
    *values = nullptr;
    // A single item has nothing to join. The bound is checked here as well because
    // CreateClusterRecords gets here without passing through OrderTheHeatMapItems.
    if (!data || n < 2 || d < 1 || n > kMostItemsInAClusteredOrder) return nullptr;
    // The arrays are used from 1 to n, with one spare entry at each end; for four items they have
    // six entries, 0 to 5.
    const long m = n + 2;
    std::unique_ptr<long[]> ia(NewArray<long>(m)), ib(NewArray<long>(m)), nearest(NewArray<long>(m)),
        names(NewArray<long>(m)), order(NewArray<long>(m)), height(NewArray<long>(m));
    std::unique_ptr<double[]> crit(NewArray<double>(m)), members(NewArray<double>(m)), nd(NewArray<double>(m)),
        criterion(NewArray<double>(m));
    std::unique_ptr<unsigned char[]> active(NewArray<unsigned char>(m));
    std::unique_ptr<double[]> dissimilarities(CreateHalfMatrixPlusTrace(m));
    if (!ia || !ib || !nearest || !names || !order || !height || !crit || !members || !nd || !criterion || !active ||
        !dissimilarities)
        return nullptr;
    // The zeros matter when the leaves are read below: a position whose order entry is still 0 is
    // taken as leaf 0 instead of indexing names with garbage.
    std::fill_n(names.get(), m, 0L);
    std::fill_n(order.get(), m, 0L);
    std::fill_n(height.get(), m, 0L);
    std::fill_n(criterion.get(), m, 0.0);
    if (Hierarchical_Clustering(n, d, method, distanceChoice, data, ia.get(), ib.get(), crit.get(), members.get(),
                                nearest.get(), nd.get(), active.get(), dissimilarities.get()) != 0)
        return nullptr;
    int32_t** membership = CreateAlongMatrix(m, m);
    if (!membership) return nullptr;
    Assign_Clusters(n, ia.get(), ib.get(), crit.get(), n, membership, names.get(), order.get(), criterion.get(),
                    height.get());
    // The membership table is only needed as an output of the assignment; the leaf order comes
    // from names and order, so it can go at once.
    KillAlongMatrix(membership, m);
    // The assignment numbers the positions' clusters by their place in its name list;
    // cut into n clusters each cluster is one item, named by its item number.
    long* leaves = NewArray<long>(m);
    double* out = NewArray<double>(m);
    if (!leaves || !out) {
        delete[] leaves;
        delete[] out;
        return nullptr;
    }
    leaves[0] = leaves[m - 1] = 0;
    out[0] = out[m - 1] = 0;
    for (long q = 1; q <= n; ++q) {
        const long k = order[static_cast<size_t>(q)];
        leaves[q] = k >= 1 && k <= n ? names[static_cast<size_t>(k)] : 0;
    }
    // Joining n items down to one takes n - 1 joins, so any other number of records counts as a
    // failure and everything built so far is released.
    VoidPointerStack* list = CreateClusterNodes(n, leaves, height.get(), criterion.get(), nullptr, nullptr);
    if (!list || list->Howmany() != n - 1) {
        ReleaseTheClusterNodes(list);
        delete[] leaves;
        delete[] out;
        return nullptr;
    }
    // For the merges (1, 2) at 1, (3, 4) at 2 and (1, 3) at 5, positions 1 to 4 get the criteria
    // 0, 1, 5, 2, or with ordinal the levels 4, 1, 3, 2.
    for (long q = 1; q <= n; ++q)
        out[q] = ordinal ? static_cast<double>(height[static_cast<size_t>(q)]) : criterion[static_cast<size_t>(q)];
    *nodes = list;
    *values = out;
    return leaves;
}

// Reduces every option to one of two routes: a key per item that is sorted ascending, or a
// clustering whose leaf order is the answer. `values` must be a valid pointer, while `nodes` may
// be null. On every route that leaves the order unchanged, both outputs stay null.
long* OrderTheHeatMapItems(double** matrix, long nvar, long nobj, bool itemsAreVariables, long option,
                           long reference, long distanceChoice, int ordinal, VoidPointerStack** nodes,
                           double** values)
{
    using namespace heatmap_ordering;
    if (nodes) *nodes = nullptr;
    *values = nullptr;
    const long n = itemsAreVariables ? nvar : nobj, d = itemsAreVariables ? nobj : nvar;
    // Without an order: variables get the identity, objects none.
    auto unchanged = [&]() -> long* {
        if (!itemsAreVariables) return nullptr;
        long* identity = NewArray<long>(n);
        if (identity)
            for (long k = 0; k < n; ++k) identity[k] = k;
        return identity;
    };
    if (!matrix || n < 1 || d < 1) return unchanged();
    // Keeping the order answers null for variables too, unlike the failures, which give variables
    // an identity permutation.
    if (option == kHeatMapKeepOrder) return nullptr;
    if (HeatMapOrderIsBeyondTheBound(option, n, d)) return unchanged();

    // Item i's values: a variable's column, or an object's row gathered into `row`.
    std::unique_ptr<double[]> row(NewArray<double>(d));
    if (!row) return unchanged();
    // All items share the one buffer, so a result is valid only until the next call. Working on a
    // copy also keeps the statistics, which take a non-const array, away from the caller's matrix.
    auto itemValues = [&](long i) {
        double* r = row.get();
        if (itemsAreVariables)
            std::copy_n(matrix[i], d, r);
        else
            for (long v = 0; v < d; ++v) r[v] = matrix[v][i];
        return r;
    };
    std::unique_ptr<double[]> keys(NewArray<double>(n));
    if (!keys) return unchanged();

    if (option >= kHeatMapByMinimum && option <= kHeatMapByMedian) {
        for (long i = 0; i < n; ++i) keys[static_cast<size_t>(i)] = ItemStatistic(option, itemValues(i), d);
    } else if (option == kHeatMapByReference) {
        // The reference indexes the other axis, so its limit is d, not n; -1, meaning no
        // reference, is rejected here as well.
        if (reference < 0 || reference >= d) return unchanged();
        for (long i = 0; i < n; ++i)
            keys[static_cast<size_t>(i)] = itemsAreVariables ? matrix[i][reference] : matrix[reference][i];
    } else if (IsAHeatMapComponentOption(option) || IsAHeatMapClusteringOption(option)) {
        // Both take one array per dimension with one value per item.
        double** byDimension = itemsAreVariables ? Transposed(matrix, nobj, nvar) : matrix;
        // The matrix already has one array per variable, which is what ordering objects needs. For
        // variables the dimensions are the objects, so a transposed copy is used.
        if (!byDimension) return unchanged();
        // Only the transposed copy may be freed; when objects are ordered, byDimension is the
        // caller's own matrix.
        auto release = [&] {
            if (itemsAreVariables) KillAMatrix(byDimension, nobj);
        };
        if (IsAHeatMapClusteringOption(option)) {
            VoidPointerStack* list = nullptr;
            double* byPosition = nullptr;
            long* leaves = ClusterTheHeatMapItems(byDimension, d, n, &list, &byPosition, option - 10, distanceChoice,
                                                  ordinal);
            // Released before the result is tested, so that success and failure both free the
            // copy.
            release();
            if (!leaves) return unchanged();
            long* permutation = NewArray<long>(n);
            double* out = NewArray<double>(n);
            if (!permutation || !out) {
                delete[] permutation;
                delete[] out;
                delete[] leaves;
                delete[] byPosition;
                ReleaseTheClusterNodes(list);
                return unchanged();
            }
            // Moves from 1-based positions and item numbers to 0-based ones, dropping the spare
            // end entries: leaves {0, 1, 2, 3, 4, 0} become {0, 1, 2, 3}.
            for (long k = 0; k < n; ++k) {
                permutation[k] = leaves[k + 1] - 1;
                out[k] = byPosition[k + 1];
            }
            delete[] leaves;
            delete[] byPosition;
            if (nodes)
                *nodes = list;
            else
                ReleaseTheClusterNodes(list);
            *values = out;
            return permutation;
        }
        // Options 8, 9 and 10 become components 1, 2 and 3. With fewer dimensions than that the
        // component does not exist, so no PCA is made and the order stays unchanged.
        const long component = option - 7;
        int ok = 0;
        std::unique_ptr<PCA> pca(d >= component ? new (std::nothrow) PCA(byDimension, n, d, 1, 0, &ok) : nullptr);
        release();
        if (!pca || !ok) return unchanged();
        // The scores belong to the PCA object, which ends with this block, so they are copied into
        // keys. The transposed copy is already freed here, so only what the PCA holds may be read.
        const double* scores = pca->GetPointerToPC()[component - 1];
        std::copy_n(scores, n, keys.get());
    } else {
        return unchanged();
    }
    // The keys are handed over only after the permutation exists; if that fails they are freed
    // here and the caller sees no values. They stay in item order, not in sorted order.
    long* permutation = AscendingPermutation(keys.get(), n);
    if (!permutation) return unchanged();
    *values = keys.release();
    return permutation;
}

std::vector<DendrogramBracket> DendrogramBrackets(VoidPointerStack* nodes, int orientation, int type, bool ordinal)
{
    std::vector<DendrogramBracket> out;
    if (!nodes || (type != 1 && type != 2)) return out;
    std::vector<ClusterNode*> list;
    try {
        for (void* p = nodes->GetFirst(); p; p = nodes->GetNext()) list.push_back(static_cast<ClusterNode*>(p));
        // Either type makes one bracket per node, so after this reservation the later push_back
        // calls, which are outside the try, need no new memory.
        out.reserve(list.size());
    } catch (const std::bad_alloc&) {
        return {};
    }
    auto heightOf = [&](const ClusterNode* node) { return ordinal ? static_cast<double>(node->heightRank) : node->level; };
    // Leaf position and height to world: orientation 0 puts positions on X.
    auto bracket = [&](double p0, double h0, double p1, double h1, double p2, double h2, double p3, double h3) {
        DendrogramBracket b{};
        const double p[4] = {p0, p1, p2, p3}, h[4] = {h0, h1, h2, h3};
        for (int i = 0; i < 4; ++i) {
            b.x[i] = orientation == 0 ? p[i] : h[i];
            b.y[i] = orientation == 0 ? h[i] : p[i];
        }
        out.push_back(b);
    };
    // Each straight bracket runs from the right leaf up, across and down to the left leaf. A join
    // of positions 1 and 3 at height 5 gives (3, 0), (3, 5), (1, 5), (1, 0).
    if (type == 1) {
        for (const ClusterNode* node : list) {
            const double H = heightOf(node), l = node->leftPosition, r = node->rightPosition;
            bracket(r, 0, r, H, l, H, l, 0);
        }
        return out;
    }
    const long count = static_cast<long>(list.size());
    std::vector<double> levels, x, height;
    std::vector<unsigned char> joined;
    std::unique_ptr<int32_t[]> index(heatmap_ordering::NewArray<int32_t>(count));
    long positions = 0;
    // The arrays below are indexed directly by leaf position, so they need the largest position
    // plus one entries.
    for (const ClusterNode* node : list) positions = std::max<long>({positions, node->leftPosition, node->rightPosition});
    try {
        levels.resize(static_cast<size_t>(count));
        x.assign(static_cast<size_t>(positions + 1), 0.0);
        height.assign(static_cast<size_t>(positions + 1), 0.0);
        joined.assign(static_cast<size_t>(positions + 1), 0);
    } catch (const std::bad_alloc&) {
        return {};
    }
    // NewArray also answers null for an empty list, which is not a failure here.
    if (count > 0 && !index) return {};
    // Joins are handled by rank even when criteria are drawn, because a join must come after those
    // it builds on. Criteria would not ensure that: with centroid linkage a later join can lie
    // lower than an earlier one.
    for (long i = 0; i < count; ++i) levels[static_cast<size_t>(i)] = list[static_cast<size_t>(i)]->heightRank;
    if (count > 0) SortDPFVectorIndex(levels.data(), index.get(), static_cast<int32_t>(count));
    // Gives the point from which a position's branch rises: the leaf itself at height 0 the first
    // time, afterwards the top of the last join that named the position. The first call also marks
    // the position, so it counts as joined from then on.
    auto take = [&](long p, double* px, double* ph) {
        // `positions` is the largest position in the list, so only a negative one can end up here;
        // it is treated as a bare leaf and nothing is remembered for it.
        if (p < 0 || p > positions) {
            *px = static_cast<double>(p);
            *ph = 0;
            return;
        }
        if (joined[static_cast<size_t>(p)]) {
            *px = x[static_cast<size_t>(p)];
            *ph = height[static_cast<size_t>(p)];
        } else {
            *px = static_cast<double>(p);
            *ph = 0;
            joined[static_cast<size_t>(p)] = 1;
        }
    };
    for (long i = 0; i < count; ++i) {
        const ClusterNode* node = list[static_cast<size_t>(index[static_cast<size_t>(i)])];
        const double H = heightOf(node);
        double xl = 0, hl = 0, xr = 0, hr = 0;
        take(node->leftPosition, &xl, &hl);
        take(node->rightPosition, &xr, &hr);
        const double middle = xl + (xr - xl) * 0.5;
        // Both ends now stand for the new cluster, so this must follow the two take calls. After
        // joins (1, 2) at 1 and (3, 4) at 2, join (1, 3) at 5 rises from (1.5, 1) and (3.5, 2),
        // and positions 1 and 3 then hold (2.5, 5). Positions 2 and 4 keep their old tops, so a
        // later join has to name a cluster by a position its last join used.
        for (long p : {static_cast<long>(node->leftPosition), static_cast<long>(node->rightPosition)})
            if (p >= 0 && p <= positions) {
                x[static_cast<size_t>(p)] = middle;
                height[static_cast<size_t>(p)] = H;
            }
        bracket(xl, hl, xl, H, xr, H, xr, hr);
    }
    return out;
}

// ---- the viewer's operations

long* ReorderVariables(ChartContext& context, double** matrix, long nvar, long nobj, VoidPointerStack** nodes,
                       double** values, long option, long referenceObject)
{
    // The distance choice and the check box are read at the time of the call, so they matter only
    // to what is ordered from now on.
    return OrderTheHeatMapItems(matrix, nvar, nobj, true, option, referenceObject,
                                context.services.GetPallettesPopupMenuValue(2),
                                context.services.GetPallettesCheckBoxValue(2) == 1, nodes, values);
}

// A null answer means the objects stay as they are, whereas ReorderVariables mostly answers an
// identity permutation in that case.
long* ReorderObjects(ChartContext& context, double** matrix, long nvar, long nobj, VoidPointerStack** nodes,
                     double** values, long option, long referenceVariable)
{
    return OrderTheHeatMapItems(matrix, nvar, nobj, false, option, referenceVariable,
                                context.services.GetPallettesPopupMenuValue(3),
                                context.services.GetPallettesCheckBoxValue(2) == 1, nodes, values);
}

long* CreateClusterRecords(double** data, long d, long n, VoidPointerStack** nodes, double** values, long method,
                           long distanceChoice, long ordinal)
{
    // Unlike the two functions above, this hands out the raw clustering arrays: n + 2 entries,
    // used from 1 to n, with 1-based item numbers.
    return ClusterTheHeatMapItems(data, d, n, nodes, values, method, distanceChoice, ordinal);
}

void DrawTheNewFlexiClusterDiagram(VoidPointerStack* nodes, GraphicsPort* port, DendrogramOrientation orientation,
                                   DendrogramType type, unsigned char ordinal)
{
    if (!port) return;
    // A null node list or an unknown type yields no brackets, so nothing is drawn. Each bracket is
    // an open line of three strokes, not closed along the baseline.
    for (const DendrogramBracket& b : DendrogramBrackets(nodes, orientation, type, ordinal != 0)) {
        port->PortMoveto(b.x[0], b.y[0]);
        for (int i = 1; i < 4; ++i) port->Drawto(b.x[i], b.y[i]);
    }
}
