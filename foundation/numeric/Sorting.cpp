#include "foundation/numeric/Sorting.h"

#include "foundation/numeric/NumericVectors.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/StringUtilities.h"

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---- sorting by the bytes of a key

// Below this many values the sort's passes and buffers cost more than comparisons.
constexpr int64_t kSortByBytesFrom = kSortValuesByBytesFrom;
// Eleven bits a pass: six passes over a double's 64, with tables that stay in the caches.
constexpr int kSortDigitBits = 11;
constexpr int kSortPasses = (64 + kSortDigitBits - 1) / kSortDigitBits;
constexpr size_t kSortBuckets = size_t{1} << kSortDigitBits;
constexpr uint64_t kSignBit = uint64_t{1} << 63;

// A key whose unsigned order is the numeric order of the double: a positive value's bits
// with the sign bit set, a negative value's bits all inverted.
inline uint64_t OrderKeyOf(double x)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return (bits & kSignBit) ? ~bits : bits | kSignBit;
}

inline double ValueOfOrderKey(uint64_t key)
{
    const uint64_t bits = (key & kSignBit) ? key & ~kSignBit : ~key;
    double x = 0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// Sorts items[0 .. n-1] stably by the unsigned 64-bit keyOf(item), a counting pass for each
// digit of the key from the lowest, with `spare` (n items) between passes. The answer is
// in one of the two buffers: the one returned; null, with the items as they were, when the
// passes' tables cannot be had.
template <typename Item, typename KeyOf>
Item* SortByKeyBytes(Item* items, Item* spare, size_t n, KeyOf keyOf)
{
    std::unique_ptr<size_t[]> counts(new (std::nothrow) size_t[kSortPasses * kSortBuckets]());
    if (!counts) return nullptr;
    if (n == 0) return items;
    // Every pass's digit counts in one reading.
    for (size_t i = 0; i < n; i++) {
        const uint64_t key = keyOf(items[i]);
        for (int p = 0; p < kSortPasses; p++)
            counts[static_cast<size_t>(p) * kSortBuckets + ((key >> (p * kSortDigitBits)) & (kSortBuckets - 1))]++;
    }
    Item* from = items;
    Item* to = spare;
    for (int p = 0; p < kSortPasses; p++) {
        size_t* bucket = counts.get() + static_cast<size_t>(p) * kSortBuckets;
        const int shift = p * kSortDigitBits;
        // A digit every item shares (the sign and exponent bits of most columns) orders
        // nothing: its pass is left out.
        if (bucket[(keyOf(from[0]) >> shift) & (kSortBuckets - 1)] == n) continue;
        size_t start = 0;
        for (size_t b = 0; b < kSortBuckets; b++) {
            const size_t here = bucket[b];
            bucket[b] = start;
            start += here;
        }
        // Each pass keeps the order of the one before among equal digits.
        for (size_t i = 0; i < n; i++) to[bucket[(keyOf(from[i]) >> shift) & (kSortBuckets - 1)]++] = from[i];
        std::swap(from, to);
    }
    return from;
}

// The one sort: positions first .. first+count-1, halving gaps, an exchange only when the
// earlier element is strictly greater, walking back by the gap while exchanges happen.
template <typename Greater, typename Exchange>
void ShellSort(int32_t first, int32_t count, Greater greater, Exchange exchange)
{
    for (int32_t gap = count / 2; gap > 0; gap /= 2) {
        for (int32_t i = 0; i < count - gap; i++) {
            for (int32_t f = i; f >= 0; f -= gap) {
                if (!greater(first + f, first + f + gap)) break;
                exchange(first + f, first + f + gap);
            }
        }
    }
}

// Below this many elements the walks cost less than the replay's bookkeeping.
constexpr int32_t kReplayFrom = 48;

// The arrangement the Shell sort above leaves, found in n log n time. A pass with gap g walks
// each chain of positions r, r+g, r+2g, ... as an insertion sort that moves an element back
// only past strictly greater ones: it sorts the chain stably. So when no two keys are equal,
// the answer is the one sorted order. Equal keys end where the passes leave them, so then
// the passes are replayed on the keys' ranks, each chain sorted stably: a chain that
// interleaves two chains of the pass before (its gap 2g) is one merge of two sorted runs, any
// other is sorted by (rank, place in the chain). The order of the keys must be a strict weak
// one (a caller whose comparison is not, as with a NaN or a null text, keeps the walks).
// On success order[k] is the element the sort leaves at position k; false when memory runs
// out.

// How a pass's chains that are not interleaved get sorted: the walk while it stays short,
// else a sort by (rank, place), or for long chains a stable radix sort by rank.
struct ChainSorting {
    int rankBits = 0;          // bits of the largest rank
    bool walkFailed = false;   // a walk of this pass ran too long: the rest go straight to sorting
    std::vector<uint64_t> keys, spare;
    std::vector<int32_t> counts;
};

// A long chain by rank, stably: digits of 11 bits from the lowest, each a counting pass.
void RadixByRank(const uint64_t* in, uint64_t* out, int32_t m, ChainSorting& how)
{
    const int kDigit = std::clamp(how.rankBits, 1, 11);
    const int passes = std::max(1, (how.rankBits + kDigit - 1) / kDigit);
    how.spare.resize(static_cast<size_t>(m));
    how.counts.resize(size_t{1} << kDigit);
    // Ping-pong so that the last pass lands in out.
    const uint64_t* from = in;
    uint64_t* to = passes % 2 ? out : how.spare.data();
    for (int pass = 0; pass < passes; pass++) {
        const int shift = 32 + pass * kDigit;
        std::fill(how.counts.begin(), how.counts.end(), 0);
        for (int32_t k = 0; k < m; k++) how.counts[(from[k] >> shift) & ((1u << kDigit) - 1)]++;
        int32_t sum = 0;
        for (int32_t& c : how.counts) {
            const int32_t here = c;
            c = sum;
            sum += here;
        }
        for (int32_t k = 0; k < m; k++) to[how.counts[(from[k] >> shift) & ((1u << kDigit) - 1)]++] = from[k];
        from = to;
        to = to == out ? how.spare.data() : out;
    }
}

// One chain of a pass, side by side in `in` (m cells), sorted stably by rank into `out`.
// `interleaved`: its even and odd places each hold a chain of the pass before, in order.
void SortOneChain(const uint64_t* in, uint64_t* out, int32_t m, bool interleaved, ChainSorting& how)
{
    const auto rankOf = [](uint64_t c) { return static_cast<uint32_t>(c >> 32); };
    // Few distinct keys: one counting pass, which keeps the order of equal ranks.
    if (how.rankBits <= 11 && m >= (4 << how.rankBits)) {
        RadixByRank(in, out, m, how);
        return;
    }
    if (interleaved) {
        // One merge; (rank, place in this chain) decides, compared as one number, and no two
        // cells have the same. The smaller half is merged from the front and the rest from
        // the back in one loop, so that two independent steps are under way at once, each
        // without a branch (which side goes next is as likely one way as the other).
        const int32_t evens = (m + 1) / 2, odds = m / 2;
        const auto key = [&](int32_t place) {
            return (static_cast<uint64_t>(rankOf(in[place])) << 33) | static_cast<uint64_t>(place);
        };
        // From the front: out[0 .. odds - 1], which never takes more than there are of
        // either side. From the back: out[m - 1] down to out[odds], guarded where a side
        // has run out.
        int32_t i = 0, j = 0, ib = evens - 1, jb = odds - 1;
        for (int32_t k = 0; k < odds; k++) {
            const uint64_t a = in[2 * i], b = in[2 * j + 1];
            const uint64_t takeA = key(2 * i) < key(2 * j + 1);
            const uint64_t mask = 0 - takeA;
            out[k] = (a & mask) | (b & ~mask);
            i += static_cast<int32_t>(takeA);
            j += static_cast<int32_t>(1 - takeA);

            const int32_t ia = std::max(ib, 0), ja = std::max(jb, 0);
            const uint64_t c = in[2 * ia], d = in[2 * ja + 1];
            const uint64_t takeC = jb < 0 || (ib >= 0 && key(2 * ia) > key(2 * ja + 1));
            const uint64_t maskC = 0 - takeC;
            out[m - 1 - k] = (c & maskC) | (d & ~maskC);
            ib -= static_cast<int32_t>(takeC);
            jb -= static_cast<int32_t>(1 - takeC);
        }
        // An odd chain leaves its middle cell to the one cell neither end took.
        if (evens > odds) out[odds] = i <= ib ? in[2 * ib] : in[2 * jb + 1];
        return;
    }
    // The passes before leave such a chain nearly in order, so the walk itself is often
    // quick; one that would move too far is sorted instead.
    if (!how.walkFailed) {
        std::copy(in, in + m, out);
        int64_t budget = 8 * static_cast<int64_t>(m);
        for (int32_t k = 1; k < m && budget >= 0; k++) {
            const uint64_t moved = out[k];
            int32_t f = k;
            for (; f > 0 && rankOf(out[f - 1]) > rankOf(moved); f--) out[f] = out[f - 1];
            out[f] = moved;
            budget -= k - f;
        }
        if (budget >= 0) return;
        how.walkFailed = true;
    }
    if (m >= 4096) {
        RadixByRank(in, out, m, how);
        return;
    }
    how.keys.resize(static_cast<size_t>(m));
    for (int32_t k = 0; k < m; k++) how.keys[k] = (static_cast<uint64_t>(rankOf(in[k])) << 32) | static_cast<uint32_t>(k);
    std::sort(how.keys.begin(), how.keys.end());
    for (int32_t k = 0; k < m; k++) out[k] = in[how.keys[k] & 0xFFFFFFFFu];
}

// The replay from the rank of each element's key among the distinct keys (0, 1, ...). Each
// position holds its element's rank in the high word and the element in the low one. The
// chains of a pass are taken out a few neighbours at a time, so that reading and writing
// them back walks the array in runs instead of striding across it once per chain.
void ReplayFromRanks(int32_t count, const std::vector<int32_t>& rank, std::vector<int32_t>& order)
{
    constexpr int32_t kTile = 16;
    const size_t n = static_cast<size_t>(count);
    std::vector<uint64_t> cell(n), in, out;
    ChainSorting how;
    uint32_t largest = 0;
    for (int32_t p = 0; p < count; p++) {
        cell[p] = (static_cast<uint64_t>(static_cast<uint32_t>(rank[p])) << 32) | static_cast<uint32_t>(p);
        largest = std::max(largest, static_cast<uint32_t>(rank[p]));
    }
    while (largest >> how.rankBits) how.rankBits++;
    int32_t previous = 0;
    for (int32_t gap = count / 2; gap > 0; previous = gap, gap /= 2) {
        const bool interleaved = previous == 2 * gap;
        how.walkFailed = false;
        const int32_t longest = (count - 1) / gap + 1;
        // Below a line of memory's worth of cells (8) the chains share lines anyway: they
        // go one at a time.
        const int32_t tiled = gap >= 8 ? std::min(kTile, gap) : 1;
        in.resize(static_cast<size_t>(longest) * tiled);
        out.resize(in.size());
        for (int32_t r0 = 0; r0 < gap; r0 += tiled) {
            const int32_t tile = std::min(tiled, gap - r0);
            // Chain r0 + t has (count - 1 - r0 - t) / gap + 1 cells: the same for every t, or
            // one fewer for the later ones.
            const int32_t m0 = (count - 1 - r0) / gap + 1;
            const int32_t full = std::min(tile, (count - 1 - r0) - (m0 - 1) * gap + 1);   // chains with m0 cells
            for (int32_t k = 0; k < m0; k++) {
                const uint64_t* from = cell.data() + r0 + static_cast<size_t>(k) * gap;
                const int32_t here = k < m0 - 1 ? tile : full;
                for (int32_t t = 0; t < here; t++) in[static_cast<size_t>(t) * longest + k] = from[t];
            }
            for (int32_t t = 0; t < tile; t++) {
                const int32_t m = t < full ? m0 : m0 - 1;
                if (m >= 2)
                    SortOneChain(in.data() + static_cast<size_t>(t) * longest, out.data() + static_cast<size_t>(t) * longest,
                                 m, interleaved, how);
                else if (m == 1)
                    out[static_cast<size_t>(t) * longest] = in[static_cast<size_t>(t) * longest];
            }
            for (int32_t k = 0; k < m0; k++) {
                uint64_t* to = cell.data() + r0 + static_cast<size_t>(k) * gap;
                const int32_t here = k < m0 - 1 ? tile : full;
                for (int32_t t = 0; t < here; t++) to[t] = out[static_cast<size_t>(t) * longest + k];
            }
        }
    }
    order.resize(n);
    for (int32_t p = 0; p < count; p++) order[p] = static_cast<int32_t>(cell[p] & 0xFFFFFFFFu);
}

// The replay for keys that compare through `less` (texts).
template <typename Less>
bool ReplayShellSort(int32_t count, Less less, std::vector<int32_t>& order)
{
    try {
        const size_t n = static_cast<size_t>(count);
        order.resize(n);
        for (int32_t k = 0; k < count; k++) order[k] = k;
        std::sort(order.begin(), order.end(), [&](int32_t a, int32_t b) { return less(a, b) || (!less(b, a) && a < b); });
        std::vector<int32_t> rank(n);
        bool ties = false;
        rank[order[0]] = 0;
        for (int32_t k = 1; k < count; k++) {
            const bool step = less(order[k - 1], order[k]);
            ties = ties || !step;
            rank[order[k]] = rank[order[k - 1]] + (step ? 1 : 0);
        }
        if (ties) ReplayFromRanks(count, rank, order);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// The replay for numeric keys, taken once into an array beside their elements' places, so
// that the first sort compares neighbours in memory.
template <typename Key, typename KeyOf>
bool ReplayShellSortByKeys(int32_t count, KeyOf keyOf, std::vector<int32_t>& order)
{
    struct Keyed {
        Key key;
        int32_t place;
    };
    try {
        const size_t n = static_cast<size_t>(count);
        std::vector<Keyed> keyed(n);
        for (int32_t k = 0; k < count; k++) keyed[k] = Keyed{keyOf(k), k};
        order.resize(n);
        // Keys already in order leave every chain in order: nothing moves.
        int32_t descent = 1;
        while (descent < count && !(keyed[descent].key < keyed[descent - 1].key)) descent++;
        if (descent == count) {
            for (int32_t k = 0; k < count; k++) order[k] = k;
            return true;
        }
        // Equal keys need no order among themselves here: only their rank is taken from
        // them, and without equal keys the sorted order is the answer. Many numbers are
        // sorted by their bytes, which order them as `<` does but for -0 before +0:
        // neighbours still, which the ranks below take as equal.
        bool sorted = false;
        if constexpr (std::is_same_v<Key, double>) {
            if (count >= kSortByBytesFrom) {
                std::vector<Keyed> spare(n);
                const Keyed* answer =
                    SortByKeyBytes(keyed.data(), spare.data(), n, [](const Keyed& k) { return OrderKeyOf(k.key); });
                if (answer == spare.data()) keyed.swap(spare);
                sorted = answer != nullptr;
            }
        }
        if (!sorted)
            std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
        std::vector<int32_t> rank;
        bool ties = false;
        for (int32_t k = 1; k < count && !ties; k++) ties = !(keyed[k - 1].key < keyed[k].key);
        if (ties) {
            rank.resize(n);
            rank[keyed[0].place] = 0;
            for (int32_t k = 1; k < count; k++)
                rank[keyed[k].place] = rank[keyed[k - 1].place] + (keyed[k - 1].key < keyed[k].key ? 1 : 0);
            keyed = std::vector<Keyed>();
            ReplayFromRanks(count, rank, order);
        } else {
            for (int32_t k = 0; k < count; k++) order[k] = keyed[k].place;
        }
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// Sorts the entries index[first .. first+count-1] as the Shell sort does by what they point
// to. `ordered` says that keyGreater is the reverse of a strict weak order over these
// entries; false keeps the walks.
template <typename Greater>
void SortIndexBy(int32_t* index, int32_t first, int32_t count, bool ordered, Greater keyGreater)
{
    if (count <= 1) return;
    std::vector<int32_t> order;
    if (ordered && count >= kReplayFrom &&
        ReplayShellSort(count, [&](int32_t a, int32_t b) { return keyGreater(index[first + b], index[first + a]); },
                        order)) {
        std::vector<int32_t> given(index + first, index + first + count);
        for (int32_t k = 0; k < count; k++) index[first + k] = given[static_cast<size_t>(order[k])];
        return;
    }
    ShellSort(
        first, count, [&](int32_t a, int32_t b) { return keyGreater(index[a], index[b]); },
        [&](int32_t a, int32_t b) { std::swap(index[a], index[b]); });
}

// The same for numeric keys: keyOf(entry) is the key of what an entry points to, compared
// with < and > (a NaN among them needs `ordered` false).
template <typename KeyOf>
void SortIndexByKeys(int32_t* index, int32_t first, int32_t count, bool ordered, KeyOf keyOf)
{
    if (count <= 1) return;
    using Key = decltype(keyOf(0));
    std::vector<int32_t> order;
    if (ordered && count >= kReplayFrom &&
        ReplayShellSortByKeys<Key>(count, [&](int32_t k) { return keyOf(index[first + k]); }, order)) {
        std::vector<int32_t> given(index + first, index + first + count);
        for (int32_t k = 0; k < count; k++) index[first + k] = given[static_cast<size_t>(order[k])];
        return;
    }
    ShellSort(
        first, count, [&](int32_t a, int32_t b) { return keyOf(index[a]) > keyOf(index[b]); },
        [&](int32_t a, int32_t b) { std::swap(index[a], index[b]); });
}

// Moves values[first .. first+count-1] (and the same places of any companion arrays) as the
// Shell sort does; without memory for the replay, by the walks.
template <typename T, typename... Companions>
void SortValuesInPlace(T* values, int32_t first, int32_t count, bool ordered, Companions*... companions)
{
    if (count <= 1) return;
    std::vector<int32_t> order;
    if (ordered && count >= kReplayFrom &&
        ReplayShellSortByKeys<T>(count, [&](int32_t k) { return values[first + k]; }, order)) {
        const auto apply = [&](auto* array) {
            using Element = std::remove_pointer_t<decltype(array)>;
            std::vector<Element> given(array + first, array + first + count);
            for (int32_t k = 0; k < count; k++) array[first + k] = given[static_cast<size_t>(order[k])];
        };
        apply(values);
        (apply(companions), ...);
        return;
    }
    ShellSort(
        first, count, [&](int32_t a, int32_t b) { return values[a] > values[b]; },
        [&](int32_t a, int32_t b) {
            std::swap(values[a], values[b]);
            (std::swap(companions[a], companions[b]), ...);
        });
}

// Whether no entry is a NaN, so that `<` orders the values strictly and weakly.
bool NoNaN(const double* values, int32_t first, int32_t count)
{
    for (int32_t k = first; k < first + count; k++)
        if (values[k] != values[k]) return false;
    return true;
}

bool NoNaNAt(const double* values, const int32_t* index, int32_t first, int32_t count)
{
    for (int32_t k = first; k < first + count; k++)
        if (values[index[k]] != values[index[k]]) return false;
    return true;
}

template <typename Greater>
void SortIndex(int32_t* index, int32_t first, int32_t count, Greater keyGreater)
{
    ShellSort(
        first, count, [&](int32_t a, int32_t b) { return keyGreater(index[a], index[b]); },
        [&](int32_t a, int32_t b) { std::swap(index[a], index[b]); });
}

// `ordered`: the comparison orders the given texts strictly and weakly (no null among them
// where it treats a null as equal to everything).
template <typename Compare>
void SortStringIndex(const char* const* strings, int32_t* index, int32_t count, bool fill, bool ordered,
                     Compare compare)
{
    if (count <= 0) return;
    if (fill) InitializeSortIndexList(index, count);
    SortIndexBy(index, 0, count, ordered, [&](int32_t a, int32_t b) { return compare(strings[a], strings[b]) > 0; });
}

bool NoNullText(const char* const* strings, const int32_t* index, int32_t count)
{
    for (int32_t k = 0; k < count; k++)
        if (!strings[index[k]]) return false;
    return true;
}

// The case-insensitive comparison of a sort's texts through keys made once per text
// (AppendUpperCaseComparisonKey): the first eight bytes of a key packed big-endian, so
// that most comparisons are one integer comparison, and the rest in one buffer. A null
// text compares as strcmpUpper answers for it: never greater, nothing greater than it.
class UpperCaseKeys {
public:
    // Keys of strings[index[k]] at position k; false when memory fails.
    bool Make(const char* const* strings, const int32_t* index, int32_t count)
    {
        prefix_.assign(static_cast<size_t>(count), 0);
        offset_.assign(static_cast<size_t>(count), kNull);
        for (int32_t k = 0; k < count; ++k) {
            const char* text = strings[index[k]];
            if (!text) continue;
            const size_t at = text_.size();
            if (!AppendUpperCaseComparisonKey(text, &text_)) return false;
            uint64_t packed = 0;
            for (size_t i = 0; i < 8; ++i) {
                const unsigned char c = at + i < text_.size() ? static_cast<unsigned char>(text_[at + i]) : 0;
                packed = (packed << 8) | c;
                if (c == 0) {
                    packed <<= 8 * (7 - i);
                    break;
                }
            }
            prefix_[static_cast<size_t>(k)] = packed;
            offset_[static_cast<size_t>(k)] = static_cast<int64_t>(at);
        }
        return true;
    }
    bool AnyNull() const { return std::find(offset_.begin(), offset_.end(), kNull) != offset_.end(); }
    bool Greater(int32_t a, int32_t b) const
    {
        const int64_t oa = offset_[static_cast<size_t>(a)], ob = offset_[static_cast<size_t>(b)];
        if (oa == kNull || ob == kNull) return false;
        const uint64_t pa = prefix_[static_cast<size_t>(a)], pb = prefix_[static_cast<size_t>(b)];
        if (pa != pb) return pa > pb;
        // Equal prefixes that hold the key's end are equal keys.
        if ((pa & 0xFF) == 0) return false;
        return std::strcmp(text_.data() + oa + 8, text_.data() + ob + 8) > 0;
    }

private:
    static constexpr int64_t kNull = -1;
    std::string text_;
    std::vector<uint64_t> prefix_;
    std::vector<int64_t> offset_;
};

// The Shell sort of the index by the texts' upper-case keys. It sorts the positions of the
// index by keys taken in the index's order and then reads the index through them, which
// makes the same exchanges as sorting the index itself. Without memory for the keys, the
// texts are compared in place.
void SortStringIndexByUpperCaseKeys(const char* const* strings, int32_t* index, int32_t count, bool fill)
{
    if (count <= 0) return;
    if (fill) InitializeSortIndexList(index, count);
    UpperCaseKeys keys;
    std::vector<int32_t> positions;
    if (!keys.Make(strings, index, count)) {
        SortIndex(index, 0, count, [&](int32_t a, int32_t b) { return strcmpUpper(strings[a], strings[b]) > 0; });
        return;
    }
    positions.resize(static_cast<size_t>(count));
    InitializeSortIndexList(positions.data(), count);
    SortIndexBy(positions.data(), 0, count, !keys.AnyNull(), [&](int32_t a, int32_t b) { return keys.Greater(a, b); });
    std::vector<int32_t> given(index, index + count);
    for (int32_t k = 0; k < count; ++k) index[k] = given[static_cast<size_t>(positions[static_cast<size_t>(k)])];
}

int PlainCompare(const char* a, const char* b)
{
    if (!a || !b) return (a ? 1 : 0) - (b ? 1 : 0);
    return std::strcmp(a, b);
}

int64_t DateValue(const LongDateCvt& d)
{
    return static_cast<int64_t>((static_cast<uint64_t>(d.lHigh) << 32) | d.lLow);
}

template <typename T>
int OrderByIndex(T* values, const int32_t* index, int32_t count)
{
    if (count <= 0) return 1;
    T* copy = new (std::nothrow) T[count];
    if (!copy) return 0;
    for (int32_t k = 0; k < count; k++) copy[k] = values[k];
    for (int32_t k = 0; k < count; k++) values[k] = copy[index[k]];
    delete[] copy;
    return 1;
}

}  // namespace

// ---- the Shell sort family

void SortDPFVector(double* values, int32_t count)
{
    SortValuesInPlace(values, 0, count, count > 0 && NoNaN(values, 0, count));
}

void SortDPFVector_1toN_addresses(double* values, int32_t count)
{
    SortValuesInPlace(values, 1, count, count > 0 && NoNaN(values, 1, count));
}

void SortDPFVectorSynch2LongVectors(double* values, int32_t count, int32_t* a, int32_t* b)
{
    SortValuesInPlace(values, 0, count, count > 0 && NoNaN(values, 0, count), a, b);
}

void SortlongVector(int32_t* values, int32_t count)
{
    SortValuesInPlace(values, 0, count, true);
}

void SortDPFVectorIndex(const double* values, int32_t* index, int32_t count)
{
    if (count <= 0) return;
    InitializeSortIndexList(index, count);
    SortDPFVectorIndex_DO_NOT_Init_Index(values, index, count);
}

void SortDPFVectorIndex_DO_NOT_Init_Index(const double* values, int32_t* index, int32_t count)
{
    if (count <= 1) return;
    SortIndexByKeys(index, 0, count, NoNaNAt(values, index, 0, count), [&](int32_t k) { return values[k]; });
}

void SortDPFVectorIndexUpToLikeTies(const double* values, int32_t* index, int32_t count, const uint8_t* kinds)
{
    if (count <= 0) return;
    InitializeSortIndexList(index, count);
    if (count < kSortByBytesFrom || !NoNaN(values, 0, count)) return SortDPFVectorIndex_DO_NOT_Init_Index(values, index, count);
    struct Keyed {
        uint64_t key;
        int32_t place;
    };
    try {
        const size_t n = static_cast<size_t>(count);
        std::vector<Keyed> keyed(n), spare(n);
        for (int32_t k = 0; k < count; k++) keyed[k] = Keyed{OrderKeyOf(values[k]), k};
        // Stable by the bytes: ties stay in place order.
        const Keyed* sorted = SortByKeyBytes(keyed.data(), spare.data(), n, [](const Keyed& k) { return k.key; });
        if (!sorted) return SortDPFVectorIndex_DO_NOT_Init_Index(values, index, count);
        // Equal by `<` (-0 and +0 too, neighbours in byte order) must also be equal in bytes
        // and of one kind for their order not to matter.
        for (int32_t k = 1; k < count; k++) {
            const Keyed &a = sorted[k - 1], &b = sorted[k];
            const bool tie = a.key == b.key;
            if (tie ? kinds && kinds[a.place] != kinds[b.place] : ValueOfOrderKey(a.key) == ValueOfOrderKey(b.key))
                return SortDPFVectorIndex_DO_NOT_Init_Index(values, index, count);
        }
        for (int32_t k = 0; k < count; k++) index[k] = sorted[k].place;
    } catch (const std::bad_alloc&) {
        SortDPFVectorIndex_DO_NOT_Init_Index(values, index, count);
    }
}

void SortDPFVectorIndexPascalIndexes(const double* values, int32_t* index, int32_t count)
{
    if (count <= 0) return;
    for (int32_t k = 1; k <= count; k++) index[k] = k;
    SortIndexByKeys(index, 1, count, NoNaNAt(values, index, 1, count), [&](int32_t k) { return values[k]; });
}

void SortlongVectorIndex(const int32_t* values, int32_t* index, int32_t count)
{
    if (count <= 0) return;
    InitializeSortIndexList(index, count);
    SortIndexByKeys(index, 0, count, true, [&](int32_t k) { return values[k]; });
}

void SortVoidPtrIndex(void* const* pointers, int32_t* index, int32_t count)
{
    if (count <= 0) return;
    InitializeSortIndexList(index, count);
    SortIndexByKeys(index, 0, count, true, [&](int32_t k) { return reinterpret_cast<uintptr_t>(pointers[k]); });
}

void SortLongDateCvtVectorIndexCompareUpperCase(const LongDateCvt* dates, int32_t* index, int32_t count)
{
    if (count <= 0) return;
    InitializeSortIndexList(index, count);
    SortIndexByKeys(index, 0, count, true, [&](int32_t k) { return DateValue(dates[k]); });
}

void SortCharStringVectorIndexCompareUpperCase(const char* const* strings, int32_t* index, int32_t count)
{
    SortStringIndexByUpperCaseKeys(strings, index, count, true);
}

void SortCharStringVectorIndexCaseSensitive(const char* const* strings, int32_t* index, int32_t count)
{
    if (count <= 0) return;
    InitializeSortIndexList(index, count);
    SortStringIndex(strings, index, count, false, NoNullText(strings, index, count), strcmpNullSafe);
}

void SortCharStringVectorIndexCompareUpperCaseHonorPlussMinusIndices(const char* const* strings, int32_t* index,
                                                                     int32_t count)
{
    SortStringIndex(strings, index, count, true, false, strcmpUpperHonorPlussMinusIndices);
}

void SortCharStringVectorIndexCaseSensitiveHonorPlussMinusIndices(const char* const* strings, int32_t* index,
                                                                  int32_t count)
{
    SortStringIndex(strings, index, count, true, false, strcmpHonorPlussMinusIndices);
}

void SortCharStringVectorIndexCompareUpperCase_DO_NOT_Init_Index(const char* const* strings, int32_t* index,
                                                                 int32_t count)
{
    SortStringIndexByUpperCaseKeys(strings, index, count, false);
}

void SortCharStringVectorIndexCaseSensitive_DO_NOT_Init_Index(const char* const* strings, int32_t* index,
                                                              int32_t count)
{
    SortStringIndex(strings, index, count, false, true, PlainCompare);
}

// ---- index lists

void InitializeSortIndexList(int32_t* index, int32_t count)
{
    for (int32_t k = 0; k < count; k++) index[k] = k;
}

void FillInAndOrderIndexListIncreasing(int32_t* index, int32_t count)
{
    InitializeSortIndexList(index, count);
}

void FillInAndOrderIndexListDecreasing(int32_t* index, int32_t count)
{
    for (int32_t k = 0; k < count; k++) index[k] = count - 1 - k;
}

void InvertSortIndexList(int32_t* index, int32_t count)
{
    for (int32_t a = 0, b = count - 1; a < b; a++, b--) std::swap(index[a], index[b]);
}

int OrderDFPVectorAccordinToIPList(double* values, const int32_t* index, int32_t count)
{
    return OrderByIndex(values, index, count);
}

int OrderlongVectorAccordinToIPList(int32_t* values, const int32_t* index, int32_t count)
{
    return OrderByIndex(values, index, count);
}

int OrderPointerVectorAccordinToIPList(void** values, const int32_t* index, int32_t count)
{
    return OrderByIndex(values, index, count);
}

void SortDPFVectorIndexFillInOverlapVect(const double* values, int32_t* index, int32_t* overlap, int32_t count)
{
    if (count <= 0) return;
    SortDPFVectorIndex(values, index, count);
    for (int32_t k = 0; k < count; k++) overlap[k] = 0;
    int32_t start = 0;
    while (start < count) {
        int32_t end = start + 1;
        while (end < count && values[index[end]] == values[index[start]]) end++;
        if (end - start > 1)
            for (int32_t k = start; k < end; k++) overlap[index[k]] = k - start + 1;
        start = end;
    }
    InvertSortIndexList(index, count);
}

longPointStack* MaplongIndexListToStarpointAndRangesStartIn_v(const int32_t* values, int32_t count)
{
    if (!values || count <= 0) return nullptr;
    int32_t* index = new (std::nothrow) int32_t[count];
    if (!index) return nullptr;
    SortlongVectorIndex(values, index, count);
    longPointStack* runs = new (std::nothrow) longPointStack;
    bool ok = runs && runs->Push(longPoint{values[index[0]], 1});
    bool anyLonger = false;
    for (int32_t k = 1; ok && k < count; k++) {
        int32_t value = values[index[k]];
        int32_t previous = values[index[k - 1]];
        if (static_cast<int64_t>(value) == static_cast<int64_t>(previous) + 1) {
            runs->GetPointerToLastlongPoint()->h++;
            anyLonger = true;
        } else {
            ok = runs->Push(longPoint{value, 1});
        }
    }
    delete[] index;
    if (!ok || !anyLonger) {
        delete runs;
        return nullptr;
    }
    return runs;
}

void OrderValuesInIncrasingOrder(double* a, double* b, double* c)
{
    if (*a > *b) std::swap(*a, *b);
    if (*b > *c) std::swap(*b, *c);
    if (*a > *b) std::swap(*a, *b);
}

void SwapRows(int32_t row1, int32_t row2, double** matrix, int32_t firstColumn, int32_t lastColumn)
{
    for (int32_t c = firstColumn; c <= lastColumn; c++) std::swap(matrix[row1][c], matrix[row2][c]);
}

// ---- unique values and categories

namespace {

// The distinct values in their first order, then UNDEFINED_VALUE to the end of a new array of
// `count`; `same` says when a value is one already kept.
template <class Same>
double* UniqueValuesIn(const double* values, int32_t count, int32_t* n, Same same)
{
    *n = 0;
    if (!values || count <= 0) return nullptr;
    double* unique = new (std::nothrow) double[count];
    if (!unique) return nullptr;
    int32_t kept = 0;
    for (int32_t k = 0; k < count; k++) {
        int32_t j = 0;
        while (j < kept && !same(unique[j], values[k])) j++;
        if (j == kept) unique[kept++] = values[k];
    }
    for (int32_t k = kept; k < count; k++) unique[k] = UNDEFINED_VALUE;
    *n = kept;
    return unique;
}

}  // namespace

double* CreateListOfUniqueValues(const double* values, int32_t count, int32_t* n)
{
    return UniqueValuesIn(values, count, n, [](double kept, double value) { return kept == value; });
}

double* CreateListOfUniqueValuesUniqeBasedOnDelta(const double* values, int32_t count, int32_t* n, double delta)
{
    return UniqueValuesIn(values, count, n,
                          [delta](double kept, double value) { return std::fabs(kept - value) <= delta; });
}

namespace {

// The shared walk of the distinct-string builders; each output is made only when asked.
char** DistinctStrings(char** strings, int32_t count, int32_t* n, int32_t** counts, const int32_t* values,
                       int32_t** firstValues, int32_t** selectedCounts, ObjectParameters** rows,
                       ObjectParameters**** groups)
{
    *n = 0;
    if (counts) *counts = nullptr;
    if (firstValues) *firstValues = nullptr;
    if (selectedCounts) *selectedCounts = nullptr;
    if (groups) *groups = nullptr;
    if (!strings || count <= 0) return nullptr;

    char** unique = new (std::nothrow) char*[count];
    int32_t* occurrences = new (std::nothrow) int32_t[count];
    int32_t* which = new (std::nothrow) int32_t[count];   // the distinct entry of each row
    int32_t* first = firstValues ? new (std::nothrow) int32_t[count] : nullptr;
    int32_t* selected = selectedCounts ? new (std::nothrow) int32_t[count] : nullptr;
    bool ok = unique && occurrences && which && (!firstValues || first) && (!selectedCounts || selected);
    int32_t kept = 0;
    for (int32_t k = 0; ok && k < count; k++) {
        int32_t j = 0;
        while (j < kept && strcmpNullSafe(unique[j], strings[k]) != 0) j++;
        if (j == kept) {
            unique[kept] = strings[k];
            occurrences[kept] = 0;
            if (first) first[kept] = values ? values[k] : 0;
            if (selected) selected[kept] = 0;
            kept++;
        }
        occurrences[j]++;
        which[k] = j;
        if (selected && rows && IsSelected(rows[k])) selected[j]++;
    }
    ObjectParameters*** made = nullptr;
    if (ok && groups) {
        made = new (std::nothrow) ObjectParameters**[kept]();
        ok = made != nullptr;
        for (int32_t j = 0; ok && j < kept; j++) {
            made[j] = new (std::nothrow) ObjectParameters*[occurrences[j]];
            ok = made[j] != nullptr;
        }
        if (ok) {
            int32_t* filled = new (std::nothrow) int32_t[kept]();
            ok = filled != nullptr;
            for (int32_t k = 0; ok && k < count; k++) {
                int32_t j = which[k];
                made[j][filled[j]++] = rows ? rows[k] : nullptr;
            }
            delete[] filled;
        }
    }
    delete[] which;
    if (!ok) {
        if (made)
            for (int32_t j = 0; j < kept; j++) delete[] made[j];
        delete[] made;
        delete[] unique;
        delete[] occurrences;
        delete[] first;
        delete[] selected;
        return nullptr;
    }
    *n = kept;
    if (counts)
        *counts = occurrences;
    else
        delete[] occurrences;
    if (firstValues) *firstValues = first;
    if (selectedCounts) *selectedCounts = selected;
    if (groups) *groups = made;
    return unique;
}

}  // namespace

char** CreateAListWithTheUniqueNumberOfStringEntriesInThisStringList(char** strings, int32_t count, int32_t* n)
{
    return DistinctStrings(strings, count, n, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

char** CreateAListWithTheUniqueNumberOfStringEntriesInThisStringListAndNumOccurence(char** strings, int32_t count,
                                                                                    int32_t* n, int32_t** counts)
{
    return DistinctStrings(strings, count, n, counts, nullptr, nullptr, nullptr, nullptr, nullptr);
}

char** CreateAListWithTheUniqueNumberOfStringEntriesInThisStringListAndNumOccurence(char** strings, int32_t count,
                                                                                    int32_t* n, int32_t** counts,
                                                                                    const int32_t* values,
                                                                                    int32_t** firstValues)
{
    return DistinctStrings(strings, count, n, counts, values, firstValues, nullptr, nullptr, nullptr);
}

char** CreateAListWithTheUniqueNumberOfStringEntriesInThisStringListAndNumOccurence(
    char** strings, int32_t count, int32_t* n, int32_t** counts, const int32_t* values, int32_t** firstValues,
    int32_t** selectedCounts, ObjectParameters** rows, ObjectParameters**** groups)
{
    return DistinctStrings(strings, count, n, counts, values, firstValues, selectedCounts, rows, groups);
}

void QuantilePositions(int64_t count, int32_t p, int32_t q, int64_t* lower, int64_t* upper)
{
    const int64_t n = count;
    auto hold = [n](int64_t k) { return k < 0 ? 0 : (k > n - 1 ? n - 1 : k); };
    *lower = hold(n * p / q);
    *upper = hold(n - static_cast<int64_t>(q - static_cast<int64_t>(p)) * n / q - 1);
}

double Quantile(const double* values, const int32_t* index, int32_t count, int32_t p, int32_t q)
{
    if (count <= 0 || q == 0) return UNDEFINED_VALUE;
    int64_t lower = 0, upper = 0;
    QuantilePositions(count, p, q, &lower, &upper);
    return (values[index[lower]] + values[index[upper]]) / 2.0;
}

namespace {

inline bool IsDefinedValue(double x) { return x != UNDEFINED_VALUE && std::isfinite(x); }

// The order keys are counted into this many buckets of equal key spans.
constexpr int kOrderBucketBits = 16;
constexpr size_t kOrderBuckets = size_t{1} << kOrderBucketBits;

}  // namespace

DefinedValueOrder::DefinedValueOrder(const double* values, int64_t count)
    : values_(values), count_(values ? std::max<int64_t>(count, 0) : 0)
{
    for (int64_t i = 0; i < count_; i++) {
        const double x = values_[i];
        if (!IsDefinedValue(x)) continue;
        const uint64_t key = OrderKeyOf(x);
        least_ = std::min(least_, key);
        most_ = std::max(most_, key);
        defined_++;
    }
}

bool DefinedValueOrder::Select(const int64_t* ranks, size_t n, double* out) const
{
    if (n == 0) return true;
    if (!ranks || !out) return false;
    for (size_t i = 0; i < n; i++)
        if (ranks[i] < 0 || ranks[i] >= defined_) return false;
    int shift = 0;
    while (((most_ - least_) >> shift) >= kOrderBuckets) shift++;
    auto bucketOf = [this, shift](uint64_t key) { return static_cast<size_t>((key - least_) >> shift); };
    try {
        std::vector<int64_t> counts(kOrderBuckets, 0);
        for (int64_t i = 0; i < count_; i++)
            if (IsDefinedValue(values_[i])) counts[bucketOf(OrderKeyOf(values_[i]))]++;
        // The ranks in ascending order, each with its bucket and the rank the bucket starts at.
        std::vector<size_t> order(n);
        for (size_t i = 0; i < n; i++) order[i] = i;
        std::sort(order.begin(), order.end(), [ranks](size_t a, size_t b) { return ranks[a] < ranks[b]; });
        std::vector<size_t> bucketOfRank(n);
        std::vector<int64_t> firstRankOfRank(n);
        // The buckets that hold a rank, ascending; each one's place in the gathered keys.
        std::vector<int32_t> slotOf(kOrderBuckets, -1);
        std::vector<size_t> held;
        int64_t start = 0;
        size_t b = 0, gathered = 0;
        for (size_t o : order) {
            while (start + counts[b] <= ranks[o]) start += counts[b++];
            bucketOfRank[o] = b;
            firstRankOfRank[o] = start;
            if (slotOf[b] < 0) {
                slotOf[b] = static_cast<int32_t>(held.size());
                held.push_back(b);
                gathered += static_cast<size_t>(counts[b]);
            }
        }
        // The held buckets' keys, bucket by bucket; where they are most of the values (few
        // distinct keys, or values crowded into one bucket's span) all of them are sorted.
        const bool all = gathered > static_cast<size_t>(defined_ / 4);
        std::vector<uint64_t> keys(all ? static_cast<size_t>(defined_) : gathered);
        std::vector<size_t> begin(held.size() + 1, 0);
        for (size_t h = 0; h < held.size(); h++) begin[h + 1] = begin[h] + static_cast<size_t>(counts[held[h]]);
        std::vector<size_t> next(begin.begin(), begin.end() - 1);
        size_t filled = 0;
        for (int64_t i = 0; i < count_; i++) {
            const double x = values_[i];
            if (!IsDefinedValue(x)) continue;
            const uint64_t key = OrderKeyOf(x);
            if (all) {
                keys[filled++] = key;
            } else if (const int32_t slot = slotOf[bucketOf(key)]; slot >= 0) {
                keys[next[static_cast<size_t>(slot)]++] = key;
            }
        }
        if (all) {
            std::vector<uint64_t> spare(keys.size());
            const uint64_t* sorted =
                keys.size() >= static_cast<size_t>(kSortByBytesFrom)
                    ? SortByKeyBytes(keys.data(), spare.data(), keys.size(), [](uint64_t key) { return key; })
                    : nullptr;
            if (!sorted) {
                std::sort(keys.begin(), keys.end());
                sorted = keys.data();
            }
            for (size_t i = 0; i < n; i++) out[i] = ValueOfOrderKey(sorted[ranks[i]]);
            return true;
        }
        // Within each held bucket, its ranks selected in ascending order, each selection
        // over what lies beyond the one before.
        std::vector<size_t> settled(held.size(), 0);
        for (size_t h = 0; h < held.size(); h++) settled[h] = begin[h];
        for (size_t o : order) {
            const auto h = static_cast<size_t>(slotOf[bucketOfRank[o]]);
            const size_t at = begin[h] + static_cast<size_t>(ranks[o] - firstRankOfRank[o]);
            if (at >= settled[h]) {
                std::nth_element(keys.begin() + static_cast<std::ptrdiff_t>(settled[h]),
                                 keys.begin() + static_cast<std::ptrdiff_t>(at),
                                 keys.begin() + static_cast<std::ptrdiff_t>(begin[h + 1]));
                settled[h] = at + 1;
            }
            out[o] = ValueOfOrderKey(keys[at]);
        }
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool DefinedValueOrder::Beyond(double low, double high, std::vector<double>* out) const
{
    if (!out) return false;
    try {
        std::vector<uint64_t> keys;
        for (int64_t i = 0; i < count_; i++) {
            const double x = values_[i];
            if (IsDefinedValue(x) && (x < low || x > high)) keys.push_back(OrderKeyOf(x));
        }
        std::sort(keys.begin(), keys.end());
        out->clear();
        out->reserve(keys.size());
        for (uint64_t key : keys) out->push_back(ValueOfOrderKey(key));
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void SortValuesAscending(double* values, int64_t count)
{
    if (!values || count < 2) return;
    if (count < kSortByBytesFrom) {
        std::sort(values, values + count);
        return;
    }
    const auto n = static_cast<size_t>(count);
    std::unique_ptr<uint64_t[]> keys(new (std::nothrow) uint64_t[n]);
    std::unique_ptr<uint64_t[]> spare(new (std::nothrow) uint64_t[n]);
    if (!keys || !spare) {
        std::sort(values, values + count);
        return;
    }
    for (size_t i = 0; i < n; i++) keys[i] = OrderKeyOf(values[i]);
    const uint64_t* sorted = SortByKeyBytes(keys.get(), spare.get(), n, [](uint64_t key) { return key; });
    if (!sorted) {
        std::sort(values, values + count);
        return;
    }
    for (size_t i = 0; i < n; i++) values[i] = ValueOfOrderKey(sorted[i]);
}

double GetNotchHalfWidth(const double* values, const int32_t* index, int32_t count)
{
    if (count <= 0) return 0;
    return NotchHalfWidthOfQuartiles(Quantile(values, index, count, 25, 100), Quantile(values, index, count, 75, 100),
                                     count);
}

char** CreateStrengthCatNames(const double* limits, int32_t count)
{
    if (!limits || count <= 0) return nullptr;
    char** labels = new (std::nothrow) char*[count]();
    if (!labels) return nullptr;
    const size_t size = 64;
    for (int32_t i = 0; i < count; i++) {
        labels[i] = new (std::nothrow) char[size];
        if (!labels[i]) {
            for (int32_t k = 0; k < i; k++) delete[] labels[k];
            delete[] labels;
            return nullptr;
        }
        char low[24], high[24];
        if (i == 0)
            std::strcpy(low, "0");
        else
            inttostr(low, sizeof low, NearestInteger(limits[i - 1]));
        inttostr(high, sizeof high, NearestInteger(limits[i]));
        std::snprintf(labels[i], size, "%s - %s", low, high);
    }
    return labels;
}
