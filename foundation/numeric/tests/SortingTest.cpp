#include "foundation/numeric/Sorting.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/StringUtilities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using Ints = std::vector<int32_t>;

TEST(Sorting, SmallVectorsAndUndefinedLast)
{
    std::vector<double> v = {3, 1, 2};
    SortDPFVector(v.data(), 3);
    EXPECT_EQ(v, (std::vector<double>{1, 2, 3}));
    v = {UNDEFINED_VALUE, 1};
    SortDPFVector(v.data(), 2);
    EXPECT_EQ(v, (std::vector<double>{1, UNDEFINED_VALUE}));
    v = {2, 1};
    SortDPFVector(v.data(), 1);
    SortDPFVector(v.data(), 0);
    SortDPFVector(v.data(), -3);
    EXPECT_EQ(v, (std::vector<double>{2, 1}));
    // 1-based: position 0 stays.
    v = {99, 5, 4, 3};
    SortDPFVector_1toN_addresses(v.data(), 3);
    EXPECT_EQ(v, (std::vector<double>{99, 3, 4, 5}));
    Ints l = {5, -7, 0, 2};
    SortlongVector(l.data(), 4);
    EXPECT_EQ(l, (Ints{-7, 0, 2, 5}));
}

TEST(Sorting, NaNNeverExchanges)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> v = {nan, 2, 1};
    SortDPFVector(v.data(), 3);
    // The NaN at the front never compares greater, so it stays; the rest still sort.
    EXPECT_TRUE(std::isnan(v[0]));
    EXPECT_EQ(v[1], 1);
    EXPECT_EQ(v[2], 2);
    v = {2, nan, 1};
    SortDPFVector(v.data(), 3);   // 2 and 1 meet only across the NaN: nothing moves
    EXPECT_EQ(v[0], 2);
    EXPECT_TRUE(std::isnan(v[1]));
    EXPECT_EQ(v[2], 1);
}

TEST(Sorting, IndexSortsKeepValuesAndFixTieOrder)
{
    std::vector<double> v = {30, 10, 20};
    Ints index(3);
    SortDPFVectorIndex(v.data(), index.data(), 3);
    EXPECT_EQ(index, (Ints{1, 2, 0}));
    EXPECT_EQ(v, (std::vector<double>{30, 10, 20}));

    // The tie order of the halving-gap sort (a stable sort would give 0, 2, 3, 1).
    std::vector<double> ties = {1, 2, 1, 1};
    index.assign(4, -1);
    SortDPFVectorIndex(ties.data(), index.data(), 4);
    EXPECT_EQ(index, (Ints{0, 3, 2, 1}));
    Ints lties = {1, 2, 1, 1};
    index.assign(4, -1);
    SortlongVectorIndex(lties.data(), index.data(), 4);
    EXPECT_EQ(index, (Ints{0, 3, 2, 1}));

    ASSERT_TRUE(CreateTheGlobalFlagRecords());
    const char* strings[] = {"a", "b", "A", "a"};
    index.assign(4, -1);
    SortCharStringVectorIndexCompareUpperCase(strings, index.data(), 4);
    EXPECT_EQ(index, (Ints{0, 3, 2, 1}));
    index.assign(4, -1);
    SortCharStringVectorIndexCaseSensitive(strings, index.data(), 4);
    EXPECT_EQ(index, (Ints{2, 3, 0, 1}));   // "A" < "a" < "b" byte-wise, ties as the gaps leave them

    // Not refilled: the given order is the start.
    index = {3, 2, 1, 0};
    SortDPFVectorIndex_DO_NOT_Init_Index(ties.data(), index.data(), 4);
    EXPECT_EQ(ties[index[3]], 2);
    EXPECT_EQ(index[3], 1);

    // Pascal form: positions 1..count.
    std::vector<double> p = {-1, 30, 10, 20};
    Ints pindex(4, 77);
    SortDPFVectorIndexPascalIndexes(p.data(), pindex.data(), 3);
    EXPECT_EQ(pindex, (Ints{77, 2, 3, 1}));
}

// The halving-gap sort as documented, comparing the texts themselves at every step.
Ints ShellSortComparingTexts(const std::vector<const char*>& strings, Ints index)
{
    const int32_t count = static_cast<int32_t>(index.size());
    for (int32_t gap = count / 2; gap > 0; gap /= 2)
        for (int32_t i = 0; i < count - gap; ++i)
            for (int32_t f = i; f >= 0 && strcmpUpper(strings[index[f]], strings[index[f + gap]]) > 0; f -= gap)
                std::swap(index[f], index[f + gap]);
    return index;
}

TEST(Sorting, UpperCaseKeysOrderAsComparingTheTextsEachTime)
{
    ASSERT_TRUE(CreateTheGlobalFlagRecords());
    // Ties in other cases, keys ending at and around the packed eight bytes, long shared
    // beginnings, style tokens and pilcrows (compared without their markup), bytes of
    // 128 and more, empty and null texts (a null is never greater, nothing is greater
    // than it).
    const std::vector<const char*> strings = {
        "site 12", "SITE 12", "site 1", "site 120", "abcdefgh", "ABCDEFGH", "abcdefg", "abcdefghi",
        "abcdefghij", "abcdefgha", "", nullptr, "b", "x!bsub;y", "xsuby", "x\xC2\xB6y", "x y", "\xC3\xA9t\xC3\xA9",
        "\xC3\xA9T\xC3\xA9", "zz", "Zz", nullptr, "site 12", "a", "B", "abcdefgh"};
    const int32_t count = static_cast<int32_t>(strings.size());
    Ints filled(strings.size());
    for (int32_t k = 0; k < count; ++k) filled[k] = k;
    Ints index(strings.size(), -1);
    SortCharStringVectorIndexCompareUpperCase(strings.data(), index.data(), count);
    EXPECT_EQ(index, ShellSortComparingTexts(strings, filled));

    // A slice of a longer list, in the order it is given (a later key of a multi-key sort).
    Ints slice = {20, 3, 0, 11, 1, 22, 19, 5, 4, 14, 13};
    const Ints expected = ShellSortComparingTexts(strings, slice);
    SortCharStringVectorIndexCompareUpperCase_DO_NOT_Init_Index(strings.data(), slice.data(),
                                                                static_cast<int32_t>(slice.size()));
    EXPECT_EQ(slice, expected);
}

// The halving-gap walks as documented, on any array, exchanging through `exchange`.
template <typename Greater, typename Exchange>
void HalvingGapWalks(int32_t count, Greater greater, Exchange exchange)
{
    for (int32_t gap = count / 2; gap > 0; gap /= 2)
        for (int32_t i = 0; i < count - gap; ++i)
            for (int32_t f = i; f >= 0 && greater(f, f + gap); f -= gap) exchange(f, f + gap);
}

Ints WalkedIndex(const std::vector<double>& values, Ints index)
{
    HalvingGapWalks(
        static_cast<int32_t>(index.size()), [&](int32_t a, int32_t b) { return values[index[a]] > values[index[b]]; },
        [&](int32_t a, int32_t b) { std::swap(index[a], index[b]); });
    return index;
}

// Long lists take another road to the walks' arrangement: sizes around powers of two (whose
// gaps halve evenly or not), few and many distinct keys (3,600, as angles in tenths of a
// degree have, leave long chains merged), both zeros, the undefined value, a NaN (which
// sends the list back to the walks), and every entry point's own addressing.
TEST(Sorting, LongSortsLeaveWhatTheWalksLeave)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    uint64_t state = 7;
    const auto next = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state >> 33);
    };
    for (int32_t n : {48, 63, 64, 65, 100, 127, 128, 1000, 1023, 1024, 1025, 4097, 10007, 70001}) {
        for (uint32_t distinct : {2u, 10u, 3600u, static_cast<uint32_t>(n / 3 + 1), 1u << 30}) {
            if (n > 20000 && distinct != 10u && distinct != 3600u && distinct != 1u << 30) continue;
            SCOPED_TRACE("n " + std::to_string(n) + ", distinct " + std::to_string(distinct));
            std::vector<double> v(n);
            for (auto& x : v) {
                const uint32_t k = next() % distinct;
                x = k == 0 ? (next() % 2 ? -0.0 : 0.0) : k == 1 ? UNDEFINED_VALUE : static_cast<double>(k);
            }
            Ints filled(n), index(n, -1);
            for (int32_t k = 0; k < n; ++k) filled[k] = k;
            SortDPFVectorIndex(v.data(), index.data(), n);
            EXPECT_EQ(index, WalkedIndex(v, filled));

            Ints given = filled;
            for (int32_t k = n - 1; k > 0; --k) std::swap(given[k], given[next() % (k + 1)]);
            Ints slice = given;
            SortDPFVectorIndex_DO_NOT_Init_Index(v.data(), slice.data(), n);
            EXPECT_EQ(slice, WalkedIndex(v, given));
            // The longest list only for the chains long enough to be sorted by counting.
            if (n > 20000) continue;

            // Values moved with two companions: compared bit for bit, so -0 and 0 count.
            std::vector<double> moved = v, walked = v;
            Ints a = filled, b = given, wa = filled, wb = given;
            SortDPFVectorSynch2LongVectors(moved.data(), n, a.data(), b.data());
            HalvingGapWalks(
                n, [&](int32_t x, int32_t y) { return walked[x] > walked[y]; },
                [&](int32_t x, int32_t y) {
                    std::swap(walked[x], walked[y]);
                    std::swap(wa[x], wa[y]);
                    std::swap(wb[x], wb[y]);
                });
            EXPECT_EQ(a, wa);
            EXPECT_EQ(b, wb);
            EXPECT_EQ(0, std::memcmp(moved.data(), walked.data(), sizeof(double) * n));

            // 1-based: position 0 is never looked at.
            std::vector<double> pascal(n + 1, nan);
            for (int32_t k = 0; k < n; ++k) pascal[k + 1] = v[k];
            Ints pindex(n + 1, 77);
            SortDPFVectorIndexPascalIndexes(pascal.data(), pindex.data(), n);
            EXPECT_EQ(pindex[0], 77);
            Ints expected = WalkedIndex(v, filled);
            for (int32_t k = 0; k < n; ++k) EXPECT_EQ(pindex[k + 1], expected[k] + 1);

            Ints whole(n);
            for (int32_t k = 0; k < n; ++k) whole[k] = static_cast<int32_t>(v[k] == UNDEFINED_VALUE ? 1 : v[k]);
            Ints windex(n), wwalked = filled;
            SortlongVectorIndex(whole.data(), windex.data(), n);
            HalvingGapWalks(
                n, [&](int32_t x, int32_t y) { return whole[wwalked[x]] > whole[wwalked[y]]; },
                [&](int32_t x, int32_t y) { std::swap(wwalked[x], wwalked[y]); });
            EXPECT_EQ(windex, wwalked);

            // Texts with ties in letter case; and one null, which keeps the walks.
            std::vector<std::string> names(n);
            std::vector<const char*> texts(n);
            for (int32_t k = 0; k < n; ++k) {
                names[k] = (next() % 2 ? "Site " : "site ") + std::to_string(static_cast<uint32_t>(v[k]) % 1000);
                texts[k] = names[k].c_str();
            }
            for (bool withNull : {false, true}) {
                if (withNull) texts[n / 2] = nullptr;
                Ints upper(n), plain(n);
                SortCharStringVectorIndexCompareUpperCase(texts.data(), upper.data(), n);
                SortCharStringVectorIndexCaseSensitive(texts.data(), plain.data(), n);
                EXPECT_EQ(upper, ShellSortComparingTexts(texts, filled));
                Ints walkedPlain = filled;
                HalvingGapWalks(
                    n, [&](int32_t x, int32_t y) { return strcmpNullSafe(texts[walkedPlain[x]], texts[walkedPlain[y]]) > 0; },
                    [&](int32_t x, int32_t y) { std::swap(walkedPlain[x], walkedPlain[y]); });
                EXPECT_EQ(plain, walkedPlain);
            }
        }
    }
    // Negative and fractional keys, with ties and both zeros, in lists long enough to be
    // ordered by their bytes; and the same without ties.
    for (const uint32_t distinct : {2001u, 1u << 30}) {
        std::vector<double> mixed(10007);
        for (auto& x : mixed) {
            const uint32_t k = next() % distinct;
            x = k == distinct / 2 ? (next() % 2 ? -0.0 : 0.0) : (static_cast<double>(k) - distinct / 2) / 8;
        }
        Ints filled(mixed.size()), index(mixed.size());
        for (int32_t k = 0; k < static_cast<int32_t>(mixed.size()); ++k) filled[k] = k;
        SortDPFVectorIndex(mixed.data(), index.data(), static_cast<int32_t>(mixed.size()));
        EXPECT_EQ(index, WalkedIndex(mixed, filled)) << distinct;
    }
    // A NaN among long keys: the walks decide, as they do for short ones.
    std::vector<double> v(300);
    for (size_t k = 0; k < v.size(); ++k) v[k] = static_cast<double>((k * 7919) % 13);
    v[150] = nan;
    Ints filled(300), index(300);
    for (int32_t k = 0; k < 300; ++k) filled[k] = k;
    SortDPFVectorIndex(v.data(), index.data(), 300);
    EXPECT_EQ(index, WalkedIndex(v, filled));
}

TEST(Sorting, SynchronisedDatesAndPointers)
{
    std::vector<double> v = {3, 1, 2};
    Ints a = {30, 10, 20}, b = {300, 100, 200};
    SortDPFVectorSynch2LongVectors(v.data(), 3, a.data(), b.data());
    EXPECT_EQ(a, (Ints{10, 20, 30}));
    EXPECT_EQ(b, (Ints{100, 200, 300}));

    // Signed 64-bit: a negative high word orders first; the low word is unsigned.
    LongDateCvt dates[] = {{0x80000000u, 0}, {5, 0xFFFFFFFFu}, {1, 0}, {0, 1}};
    Ints index(4);
    SortLongDateCvtVectorIndexCompareUpperCase(dates, index.data(), 4);
    EXPECT_EQ(index, (Ints{1, 2, 0, 3}));

    int x[3];
    void* pointers[] = {&x[2], &x[0], &x[1]};
    SortVoidPtrIndex(pointers, index.data(), 3);
    EXPECT_EQ(index[0], 1);
    EXPECT_EQ(index[1], 2);
    EXPECT_EQ(index[2], 0);
}

// Up to like ties: at every position the same value's bytes and the same kind as the Shell
// sort's order; ties by place where every run of equal values is of one kind and one sign
// of zero; the Shell sort's order itself where some run mixes kinds or zeros, or a NaN
// is there, or the list is short.
TEST(Sorting, UpToLikeTiesLooksAsTheShellSortsOrder)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    uint32_t seed = 3;
    const auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    struct Case {
        const char* what;
        int32_t n;
        uint32_t distinct;
        bool kinds, mixedKind, zeros, withNaN;
        bool exact;   // the Shell sort's very order
    } cases[] = {
        {"few ties, no kinds", 5000, 1u << 22, false, false, false, false, false},
        {"many ties of one kind", 5000, 40, true, false, false, false, false},
        {"a run of two kinds", 5000, 40, true, true, false, false, true},
        {"-0 beside +0", 5000, 40, false, false, true, false, true},
        {"a NaN", 5000, 40, false, false, false, true, true},
        {"short", 300, 7, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> v(c.n);
        for (auto& x : v) x = static_cast<double>(next() % c.distinct) - 5.5;
        if (c.zeros) v[10] = -0.0, v[20] = 0.0;
        if (c.withNaN) v[30] = nan;
        std::vector<uint8_t> kinds(c.n, 2);
        if (c.mixedKind) kinds[static_cast<size_t>(std::find(v.begin() + 1, v.end(), v[0]) - v.begin())] = 1;
        Ints exact(c.n), index(c.n, -1);
        SortDPFVectorIndex(v.data(), exact.data(), c.n);
        SortDPFVectorIndexUpToLikeTies(v.data(), index.data(), c.n, c.kinds ? kinds.data() : nullptr);
        if (c.exact) {
            EXPECT_EQ(index, exact);
            continue;
        }
        EXPECT_NE(index, exact) << "ties are left by place";
        for (int32_t k = 0; k < c.n; ++k) {
            ASSERT_EQ(0, std::memcmp(&v[index[k]], &v[exact[k]], sizeof(double))) << k;
            ASSERT_EQ(kinds[index[k]], kinds[exact[k]]) << k;
            if (k > 0 && !(v[index[k - 1]] < v[index[k]])) ASSERT_LT(index[k - 1], index[k]) << k;
        }
    }
}

TEST(Sorting, IndexListOperations)
{
    Ints index(5);
    FillInAndOrderIndexListDecreasing(index.data(), 5);
    EXPECT_EQ(index, (Ints{4, 3, 2, 1, 0}));
    FillInAndOrderIndexListIncreasing(index.data(), 5);
    InvertSortIndexList(index.data(), 5);
    EXPECT_EQ(index, (Ints{4, 3, 2, 1, 0}));

    std::vector<double> v = {30, 10, 20};
    Ints order = {1, 2, 0};
    EXPECT_EQ(OrderDFPVectorAccordinToIPList(v.data(), order.data(), 3), 1);
    EXPECT_EQ(v, (std::vector<double>{10, 20, 30}));

    std::vector<double> values = {5, 7, 5, 9, 5};
    Ints overlap(5, -1);
    SortDPFVectorIndexFillInOverlapVect(values.data(), index.data(), overlap.data(), 5);
    EXPECT_EQ(values[index[0]], 9);   // descending
    EXPECT_EQ(values[index[4]], 5);
    EXPECT_EQ(overlap[1], 0);
    EXPECT_EQ(overlap[3], 0);
    std::vector<int> ranks = {overlap[0], overlap[2], overlap[4]};
    std::sort(ranks.begin(), ranks.end());
    EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3}));

    double a = 3, b = 1, c = 2;
    OrderValuesInIncrasingOrder(&a, &b, &c);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 3);
}

TEST(Sorting, RunLists)
{
    struct Case {
        Ints values;
        std::vector<std::pair<int, int>> runs;   // empty: null
    } cases[] = {
        {{5, 3, 4, 9}, {{3, 3}, {9, 1}}},
        {{1, 3, 5}, {}},
        {{2, 2, 3}, {{2, 1}, {2, 2}}},
        {{7}, {}},
    };
    for (const Case& c : cases) {
        longPointStack* runs =
            MaplongIndexListToStarpointAndRangesStartIn_v(c.values.data(), static_cast<int32_t>(c.values.size()));
        if (c.runs.empty()) {
            EXPECT_EQ(runs, nullptr);
            continue;
        }
        ASSERT_NE(runs, nullptr);
        ASSERT_EQ(runs->Howmany(), static_cast<int32_t>(c.runs.size()));
        for (size_t k = 0; k < c.runs.size(); k++) {
            longPoint p = runs->GetItem(static_cast<int32_t>(k));
            EXPECT_EQ(p.v, c.runs[k].first);
            EXPECT_EQ(p.h, c.runs[k].second);
        }
        delete runs;
    }
}

TEST(Sorting, UniqueValues)
{
    std::vector<double> v = {2, 1, 2, 3, 1};
    int32_t n = -1;
    double* u = CreateListOfUniqueValues(v.data(), 5, &n);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(u[0], 2);
    EXPECT_EQ(u[1], 1);
    EXPECT_EQ(u[2], 3);
    delete[] u;
    std::vector<double> d = {1.0, 1.05, 1.2, 0.95};
    u = CreateListOfUniqueValuesUniqeBasedOnDelta(d.data(), 4, &n, 0.1);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(u[1], 1.2);
    delete[] u;
}

TEST(Sorting, DistinctStringsWithCountsAndGroups)
{
    char a[] = "a", b[] = "b", a2[] = "a";
    char* strings[] = {a, b, a2};
    int32_t n = -1;
    char** unique = CreateAListWithTheUniqueNumberOfStringEntriesInThisStringList(strings, 3, &n);
    ASSERT_NE(unique, nullptr);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(unique[0], a);   // the source pointers, not copies
    EXPECT_EQ(unique[1], b);
    delete[] unique;

    ObjectParameters r0, r1, r2;
    SetObjectBits(&r0, kObjectSelectedBit);
    SetObjectBits(&r2, kObjectSelectedBit);
    ClearObjectBits(&r2, kObjectActiveBit);   // selected but inactive: not counted
    ObjectParameters* rows[] = {&r0, &r1, &r2};
    int32_t values[] = {10, 20, 30};
    int32_t *counts = nullptr, *firsts = nullptr, *selected = nullptr;
    ObjectParameters*** groups = nullptr;
    unique = CreateAListWithTheUniqueNumberOfStringEntriesInThisStringListAndNumOccurence(
        strings, 3, &n, &counts, values, &firsts, &selected, rows, &groups);
    ASSERT_NE(unique, nullptr);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(counts[0], 2);
    EXPECT_EQ(counts[1], 1);
    EXPECT_EQ(firsts[0], 10);
    EXPECT_EQ(firsts[1], 20);
    EXPECT_EQ(selected[0], 1);
    EXPECT_EQ(selected[1], 0);
    EXPECT_EQ(groups[0][0], &r0);
    EXPECT_EQ(groups[0][1], &r2);
    EXPECT_EQ(groups[1][0], &r1);
    for (int32_t j = 0; j < n; j++) delete[] groups[j];
    delete[] groups;
    delete[] unique;
    delete[] counts;
    delete[] firsts;
    delete[] selected;
}

TEST(Sorting, QuantileAndNotch)
{
    std::vector<double> v = {9, 0, 8, 1, 7, 2, 6, 3, 5, 4};
    Ints index(10);
    SortDPFVectorIndex(v.data(), index.data(), 10);
    EXPECT_EQ(Quantile(v.data(), index.data(), 10, 25, 100), 2);
    EXPECT_EQ(Quantile(v.data(), index.data(), 10, 50, 100), 4.5);
    EXPECT_EQ(Quantile(v.data(), index.data(), 10, 0, 100), 0);
    EXPECT_EQ(Quantile(v.data(), index.data(), 10, 100, 100), 9);
    EXPECT_EQ(Quantile(v.data(), index.data(), 0, 50, 100), UNDEFINED_VALUE);
    EXPECT_EQ(Quantile(v.data(), index.data(), 10, 50, 0), UNDEFINED_VALUE);
    // count * p overflows 32 bits here; the 64-bit product keeps the positions inside.
    EXPECT_EQ(Quantile(v.data(), index.data(), 10, 2000000000, 2000000000), 9);
    double q75 = Quantile(v.data(), index.data(), 10, 75, 100);
    EXPECT_NEAR(GetNotchHalfWidth(v.data(), index.data(), 10), (q75 - 2) * 1.57 / std::sqrt(10.0), 1e-12);
    EXPECT_EQ(GetNotchHalfWidth(v.data(), index.data(), 0), 0);
}

// The sort by bytes orders as comparisons do: every sign, zeros, infinities, subnormals
// and the largest doubles, many ties, both sides of the size where it takes over. A -0
// equals +0 and may stand on either side of it, so the sorts are compared as numbers.
TEST(Sorting, SortValuesAscendingAgreesWithComparisons)
{
    const double big = std::numeric_limits<double>::max(), tiny = std::numeric_limits<double>::denorm_min();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> kinds = {0.0, -0.0, 1.0, -1.0, 0.5, -2.75, 1e300, -1e300, big, -big, tiny, -tiny,
                                       2.2250738585072014e-308, -1e-310, inf, -inf, 1e-5, 123456.789, -3.0, 3.0};
    uint32_t seed = 7;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (const size_t n : {size_t{0}, size_t{1}, size_t{2}, size_t{100}, size_t{4095}, size_t{4096}, size_t{50000}}) {
        for (const int spread : {0, 1}) {
            std::vector<double> v(n);
            for (double& x : v)
                x = spread ? kinds[next() % kinds.size()] * (1 + (next() % 1000) / 7.0)
                           : kinds[next() % kinds.size()];
            std::vector<double> expected = v;
            std::sort(expected.begin(), expected.end());
            SortValuesAscending(v.data(), static_cast<int64_t>(n));
            ASSERT_EQ(v.size(), expected.size());
            for (size_t i = 0; i < n; i++) {
                ASSERT_EQ(v[i], expected[i]) << "n " << n << " at " << i;
                if (v[i] != 0) ASSERT_EQ(std::signbit(v[i]), std::signbit(expected[i]));
            }
            ASSERT_TRUE(std::is_sorted(v.begin(), v.end()));
        }
    }
    // Columns whose values share their high bytes (all positive, one exponent) too.
    std::vector<double> narrow(20000);
    for (size_t i = 0; i < narrow.size(); i++) narrow[i] = 1.0 + (next() % 100000) * 1e-9;
    std::vector<double> expected = narrow;
    std::sort(expected.begin(), expected.end());
    SortValuesAscending(narrow.data(), static_cast<int64_t>(narrow.size()));
    EXPECT_EQ(narrow, expected);
    SortValuesAscending(nullptr, 10);
}

// The ranks read without a sort are the values the sort by bytes puts there, bit for bit
// (-0 before +0), over columns that spread across many buckets, crowd into one bucket's
// span beside values far apart, or hold few distinct values; undefined, NaN and infinite
// values are passed over; the values beyond a range come ascending.
TEST(Sorting, DefinedValueOrderReadsWhatTheSortedColumnHolds)
{
    uint32_t seed = 19;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    const double inf = std::numeric_limits<double>::infinity();
    auto spread = [&](size_t i) {
        if (i % 101 == 0) return i % 2 ? -0.0 : 0.0;
        return (static_cast<double>(next() % 2000001) - 1e6) * 1e-3 * (i % 97 == 0 ? 1e5 : 1);
    };
    auto crowded = [&](size_t i) { return i % 500 == 0 ? (i % 1000 ? -1e300 : 1e300) : 1000 + (next() % 1000) * 1e-9; };
    auto fewKinds = [&](size_t) { const double k[] = {-0.0, 0.0, 2.5, -7}; return k[next() % 4]; };
    auto zeros = [&](size_t i) { return i % 3 == 0 ? -0.0 : i % 3 == 1 ? 0.0 : static_cast<double>(next() % 100) - 50; };
    const std::vector<std::function<double(size_t)>> columns = {spread, crowded, fewKinds, zeros};
    for (size_t kind = 0; kind < columns.size(); kind++) {
        SCOPED_TRACE(kind);
        std::vector<double> rows(60000);
        for (size_t i = 0; i < rows.size(); i++) rows[i] = columns[kind](i);
        for (size_t i = 0; i < rows.size(); i += 1234) rows[i] = i % 3 == 0 ? UNDEFINED_VALUE : i % 3 == 1 ? NAN : -inf;
        std::vector<double> sorted;
        for (double x : rows)
            if (x != UNDEFINED_VALUE && std::isfinite(x)) sorted.push_back(x);
        SortValuesAscending(sorted.data(), static_cast<int64_t>(sorted.size()));
        const DefinedValueOrder order(rows.data(), static_cast<int64_t>(rows.size()));
        ASSERT_EQ(order.Count(), static_cast<int64_t>(sorted.size()));
        const int64_t last = order.Count() - 1;
        // Out of order, repeated, both ends, neighbours in one bucket.
        const std::vector<int64_t> ranks = {last / 2, 0, last, last / 4, last / 4, last / 4 + 1, last / 20, last - 1, 7};
        std::vector<double> got(ranks.size());
        ASSERT_TRUE(order.Select(ranks.data(), ranks.size(), got.data()));
        for (size_t r = 0; r < ranks.size(); r++) {
            const double want = sorted[static_cast<size_t>(ranks[r])];
            EXPECT_EQ(std::memcmp(&got[r], &want, sizeof want), 0) << "rank " << ranks[r] << ": " << got[r];
        }
        const double low = sorted[sorted.size() / 50], high = sorted[sorted.size() - sorted.size() / 50];
        std::vector<double> beyond, want;
        for (double x : sorted)
            if (x < low || x > high) want.push_back(x);
        ASSERT_TRUE(order.Beyond(low, high, &beyond));
        ASSERT_EQ(beyond.size(), want.size());
        EXPECT_EQ(std::memcmp(beyond.data(), want.data(), want.size() * sizeof(double)), 0);
    }
    std::vector<double> two = {3, UNDEFINED_VALUE, 1};
    const DefinedValueOrder small(two.data(), 3);
    const int64_t outside[] = {2};
    double out = -1;
    EXPECT_FALSE(small.Select(outside, 1, &out)) << "only two defined values";
    EXPECT_EQ(out, -1);
    EXPECT_EQ(DefinedValueOrder(nullptr, 10).Count(), 0);
}

TEST(Sorting, StrengthCategoryNames)
{
    ASSERT_TRUE(CreateTheGlobalFlagRecords());
    double limits[] = {5, 10, 19.6};
    char** labels = CreateStrengthCatNames(limits, 3);
    ASSERT_NE(labels, nullptr);
    EXPECT_STREQ(labels[0], "0 - 5");
    EXPECT_STREQ(labels[1], "5 - 10");
    EXPECT_STREQ(labels[2], "10 - 20");
    for (int i = 0; i < 3; i++) delete[] labels[i];
    delete[] labels;
}

}  // namespace
