// Building and looking up a named-object list of 100,000 names: appending, the first
// sorted access (which builds the name index), binary-search look-ups of every name,
// and the same with many equal names, where the order of equal names is kept by the
// halving-gap sort. And naming the columns of a wide text file as its reader does: 20,000
// unique names made one after the other, all from one blank base or all already distinct
// (each should cost a few binary searches, not a pass over the list). And the searches
// that walk the list in insertion order (the earliest equal entry, the data of a name),
// over a list no sorted search has indexed, and unique names among many equal names, where
// every new name makes the list sort again.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "foundation/collections/NamedObjectList.h"
#include "foundation/globals/GlobalFlags.h"

namespace {

constexpr int kNames = 100000;

const std::vector<std::string>& Names(bool withDuplicates)
{
    static std::vector<std::string> distinct, repeated;
    std::vector<std::string>& names = withDuplicates ? repeated : distinct;
    if (names.empty()) {
        static const int made = CreateTheGlobalFlagRecords();
        (void)made;
        std::mt19937 random(2024);
        for (int i = 0; i < kNames; ++i) {
            int k = withDuplicates ? i % 5000 : i;
            std::string n = (k % 3 == 0 ? "Depth_" : k % 3 == 1 ? "temp!S2;_" : "Var ") + std::to_string(k);
            if (withDuplicates && i % 2) n[0] = static_cast<char>(n[0] ^ 0x20);  // other letter case
            names.push_back(n);
        }
        std::shuffle(names.begin(), names.end(), random);
    }
    return names;
}

void Build(benchmark::State& state, bool withDuplicates)
{
    const std::vector<std::string>& names = Names(withDuplicates);
    for (auto _ : state) {
        SearchableBxNamedObjectList list;
        int ok = 0;
        for (const std::string& n : names) list.Insert(n.c_str(), &ok);
        benchmark::DoNotOptimize(list.GetPointerToText(0));
    }
    state.SetItemsProcessed(state.iterations() * kNames);
}

void Lookup(benchmark::State& state, bool withDuplicates)
{
    const std::vector<std::string>& names = Names(withDuplicates);
    SearchableBxNamedObjectList list;
    int ok = 0;
    for (const std::string& n : names) list.Insert(n.c_str(), &ok);
    list.SortObjectList();
    for (auto _ : state) {
        int64_t found = 0;
        for (const std::string& n : names) found += list.DoesItExistReturnAbsolutePosBinarySearch(n.c_str()) >= 0;
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * kNames);
}

void UniqueNames(benchmark::State& state, bool blanks)
{
    constexpr int kColumns = 20000;
    const std::vector<std::string>& names = Names(false);
    for (auto _ : state) {
        SearchableBxNamedObjectList list;
        int ok = 0;
        for (int i = 0; i < kColumns; ++i) list.InsertMakeUniqueNameIfExist(blanks ? "Var" : names[i].c_str(), nullptr, &ok);
        benchmark::DoNotOptimize(list.GetPointerToText(0));
    }
    state.SetItemsProcessed(state.iterations() * kColumns);
}

// Names at even steps through the list (every family of names, markup among them) and one
// that is missing, found by walks along the insertion order.
void LinearSearch(benchmark::State& state, bool withDuplicates)
{
    const std::vector<std::string>& names = Names(withDuplicates);
    SearchableBxNamedObjectList list;
    int ok = 0;
    for (const std::string& n : names) list.Insert(n.c_str(), &ok);
    std::vector<std::string> queries;
    for (int i = 0; i < kNames; i += kNames / 64) queries.push_back(names[i]);
    for (auto _ : state) {
        int64_t found = 0;
        for (const std::string& q : queries) found += list.DoesItExistReturnAbsolutePos(q.c_str());
        found += list.DoesItExistReturnVoidDataPointer("no such name") != nullptr;
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(queries.size() + 1));
}

// 20,000 names with many equal ones, then 100 unique names from a base they hold.
void UniqueNamesAmongEqualNames(benchmark::State& state)
{
    constexpr int kListed = 20000, kMade = 100;
    const std::vector<std::string>& names = Names(true);
    for (auto _ : state) {
        SearchableBxNamedObjectList list;
        int ok = 0;
        for (int i = 0; i < kListed; ++i) list.Insert(names[i].c_str(), &ok);
        for (int i = 0; i < kMade; ++i) list.InsertMakeUniqueNameIfExist(names[i % 10].c_str(), nullptr, &ok);
        benchmark::DoNotOptimize(list.GetPointerToText(0));
    }
    state.SetItemsProcessed(state.iterations() * kMade);
}

void BM_NamedObjectListBuildAndSort(benchmark::State& state) { Build(state, false); }
void BM_NamedObjectListBuildAndSortEqualNames(benchmark::State& state) { Build(state, true); }
void BM_NamedObjectListLookup(benchmark::State& state) { Lookup(state, false); }
void BM_NamedObjectListLookupEqualNames(benchmark::State& state) { Lookup(state, true); }
void BM_NamedObjectListUniqueNamesFromOneBase(benchmark::State& state) { UniqueNames(state, true); }
void BM_NamedObjectListUniqueNamesAlreadyDistinct(benchmark::State& state) { UniqueNames(state, false); }
void BM_NamedObjectListLinearSearch(benchmark::State& state) { LinearSearch(state, false); }
void BM_NamedObjectListLinearSearchEqualNames(benchmark::State& state) { LinearSearch(state, true); }
void BM_NamedObjectListUniqueNamesAmongEqualNames(benchmark::State& state) { UniqueNamesAmongEqualNames(state); }

}  // namespace

BENCHMARK(BM_NamedObjectListBuildAndSort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NamedObjectListBuildAndSortEqualNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NamedObjectListLookup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NamedObjectListLookupEqualNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NamedObjectListUniqueNamesFromOneBase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NamedObjectListUniqueNamesAlreadyDistinct)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NamedObjectListLinearSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NamedObjectListLinearSearchEqualNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NamedObjectListUniqueNamesAmongEqualNames)->Unit(benchmark::kMillisecond);
