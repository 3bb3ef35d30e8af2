// Array building for charts: BuildDefinedDFPArrays over a view of two worksheets of
// 200,000 rows and 5 number variables in modes 0, 1, 227 and 229, without a filter and
// with a list of 3 criteria; categories of 100,000
// rows with 1,000 distinct texts; and a 100 x 100 contingency table. The split of one
// variable by two categories (10 x 10 slots) of N objects whose every other row has a group
// undefined (so the category lists lack it), N = 10^3 to 10^5: expected growth linear.
#include <benchmark/benchmark.h>

#include "bench/BenchGlobals.h"
#include "app/application/ApplicationFilters.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/filter/FilterCriteria.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/view/TextCategories.h"
#include "model/worksheet/DataSheet.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

void EnsureDefinedArrayGlobals()
{
    EnsureGlobalsAndApplication();
}

// Every seventh value of each variable is undefined so the keep tests have work to do.
BXDataSheet* NumberSheet(const char* name, long rows, int variables, int seed)
{
    int ok = 0;
    auto* sheet = new BXDataSheet(name, &ok);
    for (long r = 0; r < rows; ++r) sheet->AppendNewObjectRow("r");
    std::vector<double> values(static_cast<size_t>(rows));
    for (int v = 0; v < variables; ++v) {
        // Adding v and seed shifts the gaps by variable and by sheet: with seed 0, V0 is undefined
        // in rows 0, 7 and 14 but V1 in rows 6 and 13. Defined values lie between 0 and 99.9; row
        // 1 of V1 gets (37 + 11) % 1000 * 0.1 = 4.8.
        for (long r = 0; r < rows; ++r)
            values[static_cast<size_t>(r)] = (r + v + seed) % 7 == 0 ? UNDEFINED_VALUE : (r * 37 + v * 11) % 1000 * 0.1;
        sheet->SetVector(0, ("V" + std::to_string(v)).c_str(), values.data(), rows);
    }
    return sheet;
}

// Built on the first call and shared by the BuildDefinedArrays cases, so whatever a case sets on
// the view is still there in the next one. Sheet B's seed of 3 puts the gaps of V0 in rows 4, 11
// and 18.
BXVirtualDataBase* BigView()
{
    static BXVirtualDataBase* view = [] {
        auto* v = new BXVirtualDataBase();
        v->SetTheKindOfVirtualDataBase(kBXViewOfWindow);
        v->InsertDataSheet(NumberSheet("A", 200000, 5, 0), 1);
        v->InsertDataSheet(NumberSheet("B", 200000, 5, 3), 1);
        v->BuildTheVariableList();
        return v;
    }();
    return view;
}

const char* kThreeCriteria = "Three criteria";

// The static initialiser runs the setup once and yields 1 only if the list was created and all
// three criteria went in. It goes through the application's filters, so EnsureDefinedArrayGlobals
// has to come first.
void EnsureThreeCriteria()
{
    static const int made = [] {
        if (!TheApplicationFilters()->CreateNewFilterCriteriumList(kThreeCriteria)) return 0;
        // The list is created by name but filled by index, so the index can be looked up only once
        // the list exists.
        long index = TheApplicationFilters()->GetIndexOfFilterCriteriumnList(kThreeCriteria);
        const char* names[3] = {"V0", "V1", "V2"};
        const int actions[3] = {3, 2, 8};   // greater, less, or not equal
        const double values[3] = {10, 90, 50};
        for (int i = 0; i < 3; ++i) {
            auto* c = new FilterCriterium();
            c->DefineCriteriumAsVariable(names[i], 1);
            c->SetDFPValue(values[i]);
            c->SetFilterAction(actions[i]);
            c->SetFilterActive(1);
            if (!TheApplicationFilters()->InsertNewFilterCriteriumInListr(c, index)) return 0;
        }
        return 1;
    }();
    // Stopping here keeps the filtered cases from reporting times for a missing or partly filled
    // list.
    if (!made) std::abort();
}

void BuildDefinedArrays(benchmark::State& state)
{
    EnsureDefinedArrayGlobals();
    EnsureThreeCriteria();
    BXVirtualDataBase* view = BigView();
    const int mode = static_cast<int>(state.range(0));
    // Set for filter 0 as well as 1, because the shared view would otherwise keep the state of the
    // case before.
    view->SetVirtualDatabaseFilterState(static_cast<int>(state.range(1)), kThreeCriteria);
    int32_t variables[5] = {0, 1, 2, 3, 4};
    long kept = 0;
    for (auto _ : state) {
        // Only mode 229 gets clipping numbers. They are written before each build, inside the
        // timed loop, so every pass starts from the same six values; the cost is tiny beside the
        // scan of the rows.
        if (mode == 229) {
            double* clip = view->GetPointerToRangeClippingVector();
            const double range[6] = {10, 90, 0, 100, 0, 100};
            for (int i = 0; i < 6; ++i) clip[i] = range[i];
        }
        // The caller owns the returned set, and it is released at the end of each pass, so the
        // time includes freeing the arrays as well as building them.
        std::unique_ptr<DefinedDataArrays> set(view->BuildDefinedDFPArrays(nullptr, mode == 227 ? 2 : -1, variables, 5,
                                                                           mode, 1, -1));
        if (!set) state.SkipWithError("no arrays");
        else kept = set->GetNumberOfDefinedObjects();
    }
    state.counters["kept"] = static_cast<double>(kept);
}
// Four modes times two filter states give eight cases, named like
// BuildDefinedArrays/mode:227/filter:1.
BENCHMARK(BuildDefinedArrays)
    ->ArgsProduct({{0, 1, 227, 229}, {0, 1}})
    ->ArgNames({"mode", "filter"})
    ->Unit(benchmark::kMillisecond);

BXVirtualDataBase* TextView()
{
    static BXVirtualDataBase* view = [] {
        auto* v = new BXVirtualDataBase();
        v->SetTheKindOfVirtualDataBase(kBXViewOfWindow);
        int ok = 0;
        auto* sheet = new BXDataSheet("T", &ok);
        const long rows = 100000;
        for (long r = 0; r < rows; ++r) sheet->AppendNewObjectRow("r");
        std::vector<std::string> texts;
        std::vector<char*> pointers;
        // 7919 shares no factor with 1000, so any 1000 consecutive rows meet each group once and
        // every group gets 100 rows in scattered order: rows 0, 1 and 2 fall in groups 0, 919 and
        // 838.
        for (long r = 0; r < rows; ++r) texts.push_back("group " + std::to_string(r * 7919 % 1000));
        // Pointers are taken only when the vector is complete, since a growing vector moves its
        // strings and would leave earlier pointers dangling. For the same reason both vectors are
        // cleared together before the next column.
        for (auto& t : texts) pointers.push_back(t.data());
        sheet->SetVector_Of_Text(0, "Groups", pointers.data(), rows);
        texts.clear();
        pointers.clear();
        for (long r = 0; r < rows; ++r) texts.push_back("row " + std::to_string(r % 100));
        for (auto& t : texts) pointers.push_back(t.data());
        sheet->SetVector_Of_Text(0, "Rows", pointers.data(), rows);
        texts.clear();
        pointers.clear();
        // Row and column texts repeat together every 700 rows, so 700 of the 10,000 table cells
        // are filled, with 142 or 143 rows each. Row 15, for example, holds "row 15" and "column
        // 2".
        for (long r = 0; r < rows; ++r) texts.push_back("column " + std::to_string(r / 7 % 100));
        for (auto& t : texts) pointers.push_back(t.data());
        sheet->SetVector_Of_Text(0, "Columns", pointers.data(), rows);
        v->InsertDataSheet(sheet, 1);
        v->BuildTheVariableList();
        return v;
    }();
    return view;
}

void CategoriesOfDistinctTexts(benchmark::State& state)
{
    EnsureDefinedArrayGlobals();
    BXVirtualDataBase* view = TextView();
    long categories = 0;
    for (auto _ : state) {
        std::unique_ptr<DefinedTextListAndOccurence> list(
            view->BuildDefinedTextListAndOccurenceListForWorkSheetGetEverything(0, 1));
        // A null list is counted as 0 categories, so a failed build shows in the counter instead
        // of ending the run.
        categories = list ? list->GetNumberOfDefinedObjects() : 0;
    }
    state.counters["categories"] = static_cast<double>(categories);
}
BENCHMARK(CategoriesOfDistinctTexts)->Unit(benchmark::kMillisecond);

void ContingencyTable100x100(benchmark::State& state)
{
    EnsureDefinedArrayGlobals();
    BXVirtualDataBase* view = TextView();
    for (auto _ : state) {
        int32_t** counts = nullptr;
        int32_t*** objects = nullptr;
        char** rowNames = nullptr;
        char** columnNames = nullptr;
        long rows = 0, columns = 0;
        if (!view->CreateContingencyTable(1, 2, &counts, &objects, &rowNames, &columnNames, &rows, &columns)) {
            state.SkipWithError("no table");
            break;
        }
        // The table is freed with the sizes the call returned, within the timed pass, so building
        // and freeing are measured together.
        FreeContingencyTable(counts, objects, rowNames, columnNames, rows, columns);
    }
}
BENCHMARK(ContingencyTable100x100)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

void TwoCategorySplit(benchmark::State& state)
{
    EnsureDefinedArrayGlobals();
    const long n = state.range(0);
    std::vector<int32_t> rows, first, second;
    // The three lists run in parallel over the even rows only. Row 46 gets first category 23 % 10
    // = 3 and second category 2, and each 100 listed rows fill all 100 slots once, so N = 1000
    // lists 500 rows, five a slot.
    for (long j = 0; j < n; j += 2) {
        rows.push_back(static_cast<int32_t>(j));
        first.push_back(static_cast<int32_t>(j / 2 % 10));
        second.push_back(static_cast<int32_t>(j / 20 % 10));
    }
    std::vector<std::string> names;
    for (int c = 0; c < 10; ++c) names.push_back("c" + std::to_string(c));
    std::vector<char*> firstNames, secondNames;
    for (auto& name : names) firstNames.push_back(name.data());
    for (auto& name : names) secondNames.push_back(name.data());
    std::vector<int32_t> occurrences(10, 0);
    const long listed = static_cast<long>(rows.size());
    for (auto _ : state) {
        // The split works on the set itself, so each pass needs a new one; making and filling it
        // is kept off the clock.
        state.PauseTiming();
        int instruction = 1;
        auto set = std::make_unique<DefinedDataArrays>(1, n, &instruction);
        for (long j = 0; j < n; ++j) set->GetDefinedDFPArrays()[0][j] = static_cast<double>(j);
        set->BuildArrayIndexList();
        state.ResumeTiming();
        const int done = set->SplitTheDFPArraysAndCopyTheCategoryNameLists(
            firstNames.data(), occurrences.data(), 10, rows.data(), first.data(), listed, secondNames.data(),
            occurrences.data(), 10, rows.data(), second.data(), listed);
        if (!done) state.SkipWithError("the split failed");
        benchmark::DoNotOptimize(set->GetDefinedDFPArrays());
    }
    // Counts all n objects, not just the listed half, to match the N used for the growth fit.
    state.SetItemsProcessed(state.iterations() * n);
    state.SetComplexityN(n);
}
BENCHMARK(TwoCategorySplit)->RangeMultiplier(10)->Range(1000, 100000)->Complexity()->Unit(benchmark::kMillisecond);

} // namespace
