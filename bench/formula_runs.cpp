// Formula columns: compiled formulas run over every row of a worksheet's view into a
// target column, at 100,000 and 1,000,000 rows: plain arithmetic with a column statistic,
// a row function over ten columns, a moving average and a derivative.
//
// The peer is muParser on the same columns, in the same program, so each figure is read as
// a ratio from one run: "Peer" evaluates once per row with the row's values in bound
// variables and writes the result into an output column (the target is at most 1.5 times
// this per-row time); "PeerBulk" is muParser's bulk mode over whole arrays, for reference.
// The column statistic of "X*2+Y.Mean" is computed inside the peer's timed loop, as the
// formula run computes it. The bulk mode runs on one thread (scripts/bench-report sets
// OMP_NUM_THREADS=1), as the formula run does.
#include "bench/BenchGlobals.h"
#include <benchmark/benchmark.h>

#include "foundation/globals/GlobalFlags.h"
#include "model/formula/Opcode.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "bench/BenchViews.h"

#include <muParser.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {
constexpr int kFormulaColumns = 11;   // X, Y, V3 .. V10, and the target T

std::string ColumnName(int j)
{
    return j == 0 ? "X" : j == 1 ? "Y" : j == kFormulaColumns - 1 ? "T" : "V" + std::to_string(j + 1);
}

// The random columns of one row count, shared by the view and the peer.
const std::vector<std::vector<double>>& ColumnsOf(long rows)
{
    static std::map<long, std::vector<std::vector<double>>> made;
    auto& columns = made[rows];
    if (!columns.empty()) return columns;
    std::mt19937 random(11);
    std::uniform_real_distribution<double> uniform(0, 100);
    columns.resize(kFormulaColumns);
    for (auto& column : columns) {
        column.resize(static_cast<size_t>(rows));
        for (double& v : column) v = uniform(random);
    }
    return columns;
}

// X, Y and V3 to V10 of random numbers, then the target T; one view per row count.
BXVirtualDataBase* ViewOf(long rows)
{
    static BenchViewCache views;
    return CachedBenchView(views, rows, [rows](BXDataSheet* sheet) {
        const auto& columns = ColumnsOf(rows);
        for (int j = 0; j < kFormulaColumns; ++j) {
            std::string name = ColumnName(j);
            sheet->InsertNewVariableColumn(name.c_str(), j, kBXSubNumbers);
            std::vector<double> column = columns[static_cast<size_t>(j)];
            sheet->SetVector(0, name.c_str(), column.data(), rows);
        }
    });
}

void FormulaRun(benchmark::State& state, const char* formula)
{
    EnsureGlobalsAndApplication();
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

// The peer's two workloads: "X*2+Ymean" with Ymean the mean of Y, and the mean of the ten
// columns X, Y, V3 .. V10.
enum class PeerWork { ArithmeticAndMean, RowMean };

void PeerRun(benchmark::State& state, PeerWork work, bool bulk)
{
    const long rows = state.range(0);
    const auto& columns = ColumnsOf(rows);
    std::vector<double> out(static_cast<size_t>(rows));
    std::vector<double> bound(kFormulaColumns - 1, 0.0);
    std::vector<std::vector<double>> arrays;
    if (bulk) arrays.assign(columns.begin(), columns.end() - 1);
    double mean = 0;
    try {
        mu::Parser parser;
        for (int j = 0; j < kFormulaColumns - 1; ++j)
            parser.DefineVar(ColumnName(j), bulk ? arrays[static_cast<size_t>(j)].data() : &bound[static_cast<size_t>(j)]);
        // Bulk mode reads every variable as an array of the run's length: there the mean is
        // a constant, set anew for each run.
        if (!bulk) parser.DefineVar("Ymean", &mean);
        else if (work == PeerWork::ArithmeticAndMean) parser.DefineConst("Ymean", 0.0);
        parser.SetExpr(work == PeerWork::ArithmeticAndMean ? "X*2+Ymean" : "avg(X,Y,V3,V4,V5,V6,V7,V8,V9,V10)");
        const int used = work == PeerWork::ArithmeticAndMean ? 2 : kFormulaColumns - 1;
        for (auto _ : state) {
            if (work == PeerWork::ArithmeticAndMean) {
                double sum = 0;
                for (double v : columns[1]) sum += v;
                mean = sum / static_cast<double>(rows);
                if (bulk) parser.DefineConst("Ymean", mean);
            }
            if (bulk) {
                parser.Eval(out.data(), static_cast<int>(rows));
            } else {
                for (long r = 0; r < rows; ++r) {
                    for (int j = 0; j < used; ++j) bound[static_cast<size_t>(j)] = columns[static_cast<size_t>(j)][static_cast<size_t>(r)];
                    out[static_cast<size_t>(r)] = parser.Eval();
                }
            }
            benchmark::DoNotOptimize(out.data());
        }
    } catch (mu::Parser::exception_type& e) {
        state.SkipWithError(e.GetMsg().c_str());
        return;
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

BENCHMARK_CAPTURE(FormulaRun, ArithmeticAndMean, "X*2+Y.Mean")->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeerRun, ArithmeticAndMean, PeerWork::ArithmeticAndMean, false)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeerRun, ArithmeticAndMeanBulk, PeerWork::ArithmeticAndMean, true)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormulaRun, RowMean, "@RowMean(1..10)")->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeerRun, RowMean, PeerWork::RowMean, false)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeerRun, RowMeanBulk, PeerWork::RowMean, true)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormulaRun, MovingAverage, "X.Mave(25)")->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormulaRun, Derivative, "Y.DyDx(X.Vind)")->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
} // namespace
