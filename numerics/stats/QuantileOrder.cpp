/*
 * Sorts values in place where their bits decide the order fully, and otherwise leaves them alone
 * and sorts an index. A first scan picks the route; long inputs are mapped to integer keys, radix
 * sorted and mapped back.
 */
#include "numerics/stats/QuantileOrder.h"

#include "foundation/numeric/Sorting.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// A key whose unsigned order is the numbers' order (negative zero before positive zero).
inline uint64_t QuantileKey(double value)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // Inverting negatives reverses their order, and setting the top bit lifts the others above
    // them: -2, -1 and 1 get keys starting 3FFF, 400F and BFF0.
    return bits & 0x8000000000000000ull ? ~bits : bits | 0x8000000000000000ull;
}

inline double QuantileValue(uint64_t key)
{
    const uint64_t bits = key & 0x8000000000000000ull ? key & ~0x8000000000000000ull : ~key;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Least significant digit first, 11 bits a pass; a pass whose digit is one value for
// every key is skipped.
void RadixSortKeys(std::vector<uint64_t>& keys)
{
    constexpr int kBits = 11, kBuckets = 1 << kBits;
    std::vector<uint64_t> other(keys.size());
    std::vector<size_t> count(kBuckets);
    for (int shift = 0; shift < 64; shift += kBits) {
        std::fill(count.begin(), count.end(), 0);
        for (uint64_t key : keys) ++count[(key >> shift) & (kBuckets - 1)];
        // Reads keys[0], so the vector must not be empty.
        if (count[(keys[0] >> shift) & (kBuckets - 1)] == keys.size()) continue;
        size_t at = 0;
        // Counts become start positions: 2, 0, 3 turns into 0, 2, 2. Filling buckets from there in
        // reading order keeps earlier passes' order among equal digits.
        for (size_t& c : count) {
            const size_t here = c;
            c = at;
            at += here;
        }
        for (uint64_t key : keys) other[count[(key >> shift) & (kBuckets - 1)]++] = key;
        keys.swap(other);
    }
}

} // namespace

void OrderValuesForQuantiles(double* values, int32_t* index, int32_t count)
{
    if (count <= 0) return;
    bool exact = true, negativeZero = false, positiveZero = false;
    for (int32_t k = 0; k < count && exact; ++k) {
        const double v = values[k];
        if (std::isnan(v)) exact = false;
        else if (v == 0) (std::signbit(v) ? negativeZero : positiveZero) = true;
    }
    if (!exact || (negativeZero && positiveZero)) {
        SortDPFVectorIndex(values, index, count);
        return;
    }
    if (count < 512) {
        // No NaN gets here, so the comparison is a valid ordering for std::sort.
        std::sort(values, values + count);
    } else {
        std::vector<uint64_t> keys((size_t)count);
        for (int32_t k = 0; k < count; ++k) keys[(size_t)k] = QuantileKey(values[k]);
        RadixSortKeys(keys);
        for (int32_t k = 0; k < count; ++k) values[k] = QuantileValue(keys[(size_t)k]);
    }
    InitializeSortIndexList(index, count);
}
