// The axis set of a matrix scatter of 1,000 variables on four sides: filling it with
// AddOrReplaceVariable (each call looks its name up first), looking every item up by base
// name and kind, carrying one item's attributes to its side, lining up the titles and
// cloning the whole set.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/globals/GlobalFlags.h"
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"

namespace {

// The side count multiplies this: a full set takes 1,000 x 4 = 4,000 calls to
// AddOrReplaceVariable.
constexpr int kScatterSetVariables = 1000;
const WhichAxisAreWeGoingToDraw kSides[4] = {kLowerXAxis, kUpperXAxis, kLeftYAxis, kRightYAxis};

// The list is built on the first call and shared afterwards; the static made ties
// CreateTheGlobalFlagRecords to that first call, so it runs once.
const std::vector<std::string>& Names()
{
    static std::vector<std::string> names;
    if (names.empty()) {
        static const int made = CreateTheGlobalFlagRecords();
        (void)made;
        // 10007 is prime and i stays below it, so no name occurs twice: i = 1, 2, 3 give 7919,
        // 5831, 3743. The names therefore arrive scattered, not sorted.
        for (int i = 0; i < kScatterSetVariables; ++i) names.push_back("Variable " + std::to_string(i * 7919 % 10007));
    }
    return names;
}

std::unique_ptr<SingleVariableParametersForMatrixScatter> Filled()
{
    auto set = std::make_unique<SingleVariableParametersForMatrixScatter>();
    VariableFormatRec format;
    for (const std::string& name : Names())
        for (WhichAxisAreWeGoingToDraw side : kSides)
            set->AddOrReplaceVariable(const_cast<char*>(name.c_str()), &format, 0, 0, 100, 100, 10, side);
    // The reference points run from 0 to 96 and start again, item 97 getting 0 like item 0, so the
    // titles begin out of line.
    for (int32_t i = 0; i < set->Howmany(); ++i) {
        AxisPropertyItem* item = set->GetPointerToAxisPropertyItem(i);
        item->SetInUseByCurrentMatrixScatter(1);
        item->SetTitleReferencePoint(i % 97);
    }
    return set;
}

void BM_AddOrReplaceVariable(benchmark::State& state)
{
    for (auto _ : state) {
        // The timed pass covers all of Filled, its marking loop included, and the destruction of
        // the set.
        auto set = Filled();
        benchmark::DoNotOptimize(set->Howmany());
    }
}
BENCHMARK(BM_AddOrReplaceVariable)->Unit(benchmark::kMillisecond);

void BM_LookUpEveryItem(benchmark::State& state)
{
    auto set = Filled();
    for (auto _ : state)
        for (const std::string& name : Names())
            for (WhichAxisAreWeGoingToDraw side : kSides)
                benchmark::DoNotOptimize(
                    set->GetPointerToAxisPropertyItemAddTypeOfAxisExtension(const_cast<char*>(name.c_str()), side));
}
BENCHMARK(BM_LookUpEveryItem)->Unit(benchmark::kMillisecond);

void BM_SynchronizeOtherAttributes(benchmark::State& state)
{
    auto set = Filled();
    for (auto _ : state) set->SynchronizeOtherAttributes(0);
}
BENCHMARK(BM_SynchronizeOtherAttributes)->Unit(benchmark::kMillisecond);

void BM_AlignAllTitles(benchmark::State& state)
{
    // The set is built once, so each pass after the first works on what the previous call left.
    auto set = Filled();
    for (auto _ : state) set->AlignAllTitles();
}
BENCHMARK(BM_AlignAllTitles)->Unit(benchmark::kMillisecond);

void BM_CreateAClone(benchmark::State& state)
{
    auto set = Filled();
    for (auto _ : state) {
        // The caller owns the clone, so its deletion at the end of each pass is timed too.
        std::unique_ptr<SingleVariableParametersForMatrixScatter> clone(set->CreateAClone());
        benchmark::DoNotOptimize(clone.get());
    }
}
BENCHMARK(BM_CreateAClone)->Unit(benchmark::kMillisecond);

} // namespace
