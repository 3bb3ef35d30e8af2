// Formula columns: compiled formulas run over every row of a worksheet's view into a
// target column, at 100,000 and 1,000,000 rows: plain arithmetic with a column statistic,
// a row function over ten columns, a moving average and a derivative.
#include <benchmark/benchmark.h>

#include "app/application/GlobalApplicationClass.h"
#include "foundation/globals/GlobalFlags.h"
#include "model/formula/Opcode.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {
void EnsureGlobals()
{
    static const int made = CreateTheGlobalFlagRecords() && CreateTheHeadlessApplicationObject();
    if (!made) std::abort();
}

// X, Y and V3 to V10 of random numbers, then the target T; one view per row count.
BXVirtualDataBase* ViewOf(long rows)
{
    static std::map<long, std::unique_ptr<BXVirtualDataBase>> views;
    auto& view = views[rows];
    if (view) return view.get();
    int ok = 0;
    auto* sheet = new BXDataSheet("bench", &ok);
    for (long r = 0; r < rows; ++r) sheet->AppendNewObjectRow("o");
    std::mt19937 random(11);
    std::uniform_real_distribution<double> uniform(0, 100);
    std::vector<double> column(static_cast<size_t>(rows));
    for (int j = 0; j < 11; ++j) {
        std::string name = j == 0 ? "X" : j == 1 ? "Y" : j == 10 ? "T" : "V" + std::to_string(j + 1);
        sheet->InsertNewVariableColumn(name.c_str(), j, kBXSubNumbers);
        for (double& v : column) v = uniform(random);
        sheet->SetVector(0, name.c_str(), column.data(), rows);
    }
    view = std::make_unique<BXVirtualDataBase>();
    view->SetTheKindOfVirtualDataBase(kBXViewOfWindow);
    view->InsertDataSheet(sheet, 1);
    view->BuildTheVariableList();
    return view.get();
}

void FormulaRun(benchmark::State& state, const char* formula)
{
    EnsureGlobals();
    BXVirtualDataBase* view = ViewOf(state.range(0));
    std::string text = formula;
    char message[kFormulaMessageSize];
    Opcode* program = view->CreateOpCodeFromTextString(text.data(), message, sizeof message);
    if (!program) {
        state.SkipWithError(message);
        return;
    }
    const long target = view->GetTheNumberOfVariables() - 1;
    for (auto _ : state) {
        long failed = 0;
        benchmark::DoNotOptimize(view->ExcuteOpcodeOnVirtualDatabase(program, target, &failed));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    DeleteTheOpcode(program);
}

BENCHMARK_CAPTURE(FormulaRun, ArithmeticAndMean, "X*2+Y.Mean")->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormulaRun, RowMean, "@RowMean(1..10)")->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormulaRun, MovingAverage, "X.Mave(25)")->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormulaRun, Derivative, "Y.DyDx(X.Vind)")->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
} // namespace
