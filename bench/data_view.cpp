// The data view's hot paths: rebuilding the merged variable list of 10 worksheets of 1,000
// variables each (half of the names shared between neighbours), and reading values through
// a view over a database of 1,000 worksheet-file nodes of 100 rows.
#include "bench/BenchGlobals.h"
#include <benchmark/benchmark.h>

#include "foundation/collections/NamedObjectList.h"
#include "foundation/globals/GlobalFlags.h"
#include "model/database/BXDataBaseNode.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/SheetVariableObject.h"

#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {
void MergedListRebuild(benchmark::State& state)
{
    EnsureGlobalsAndApplication();
    BXVirtualDataBase view;
    view.SetTheKindOfVirtualDataBase(kBXViewOfWindow);
    for (int m = 0; m < 10; ++m) {
        int ok = 0;
        auto* sheet = new BXDataSheet(("S" + std::to_string(m)).c_str(), &ok);
        sheet->AppendNewObjectRow("r");
        for (int v = 0; v < 1000; ++v)
            sheet->AppendNewVariableColumnSafeName(("Var" + std::to_string(m * 500 + v)).c_str());
        view.InsertDataSheet(sheet, 1);
    }
    for (auto _ : state) benchmark::DoNotOptimize(view.BuildTheVariableList());
    state.counters["variables"] = view.GetTheNumberOfVariables();
}
BENCHMARK(MergedListRebuild)->Unit(benchmark::kMillisecond);

void GetValueOverDatabase(benchmark::State& state)
{
    EnsureGlobalsAndApplication();
    int ok = 0;
    BXDataBaseMainContainer root("db", nullptr, &ok, 1);
    for (int f = 0; f < 1000; ++f) {
        auto* file = new BXDataBaseNode(("F" + std::to_string(f)).c_str(), &root, &ok, f + 2);
        file->SetNodeType(kNodeWorksheetFile);
        file->SetTheNodeLinkState(2);
        auto* vars = new SearchableBxNamedObjectList();
        auto* objects = new SearchableBxNamedObjectList();
        auto* column = new BXSheetVariableObject(100, 10, kBXSubNumbers, &ok);
        for (int r = 0; r < 100; ++r) {
            objects->Insert("o", CreateNewObjectData(), &ok);
            column->SetDFPValue(r, f * 100.0 + r);
        }
        vars->Insert("v", column, &ok);
        file->SetVariableAndObjectLists(vars, objects);
        root.AddNewChildAndUpdateYourVariableList(file);
    }
    BXVirtualDataBase view;
    view.InsertDataBase(&root, 0);
    view.BuildTheVariableList();
    std::mt19937 random(7);
    std::uniform_int_distribution<long> row(0, view.GetTheNumberOfObjects() - 1);
    for (auto _ : state) benchmark::DoNotOptimize(view.GetValue(row(random), 0L));
}
BENCHMARK(GetValueOverDatabase);
} // namespace
