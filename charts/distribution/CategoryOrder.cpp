/*
 * Begins with the identity permutation, sorts that list of indices by a text or a number per
 * category, and reverses it for odd codes. The input arrays themselves are not reordered.
 */
#include "charts/distribution/CategoryOrder.h"

#include "foundation/numeric/Sorting.h"

#include <numeric>

std::vector<int32_t> CategoryShownOrder(const CategoryOrderInput& in, int code)
{
    const auto n = static_cast<int32_t>(in.count);
    // A negative count becomes an empty list here; cast straight to size_t it would ask for an
    // enormous one.
    std::vector<int32_t> order(static_cast<size_t>(n > 0 ? n : 0));
    std::iota(order.begin(), order.end(), 0);
    if (n < 2) return order;
    // Has to come before the switch: 6 turns into 4 and 7 into 5, which keeps the parity that
    // decides the reversal at the end.
    if ((code == 6 || code == 7) && (in.text || !in.firstValues)) code -= 2;
    switch (code) {
    case 2:
    case 3:
        if (!in.texts) return order;
        if (in.caseSensitive)
            SortCharStringVectorIndexCaseSensitive(in.texts, order.data(), n);
        else
            SortCharStringVectorIndexCompareUpperCase(in.texts, order.data(), n);
        break;
    case 4:
    case 5:
        if (!in.values) return order;
        SortDPFVectorIndex(in.values, order.data(), n);
        break;
    case 6:
    case 7:
        SortDPFVectorIndex(in.firstValues, order.data(), n);
        break;
    case 8:
    case 9:
        if (!in.texts) return order;
        if (in.caseSensitive)
            SortCharStringVectorIndexCaseSensitiveHonorPlussMinusIndices(in.texts, order.data(), n);
        else
            SortCharStringVectorIndexCompareUpperCaseHonorPlussMinusIndices(in.texts, order.data(), n);
        break;
    default: return order;
    }
    // An ascending result of 2, 0, 1 is returned as 1, 0, 2.
    if (code % 2 == 1) InvertSortIndexList(order.data(), n);
    return order;
}
