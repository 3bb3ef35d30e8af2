// The arrays a chart, a fit or an analysis reads, handed again while the data is as it was:
// one worksheet of N rows and two number columns x and y (every seventh x and every
// eleventh y undefined, fixed values), the plain build of mode 1 over both (rows defined in
// both, no filter, no zoom).
//   Lent: what a redraw of an unchanged chart pays (BuildDefinedDFPArraysToRead and its
//     return): the check that nothing it read has changed, and the kept set itself.
//   Copy: what an analysis of unchanged data pays (BuildDefinedDFPArrays): the same check
//     and a copy of the kept set, which the caller owns.
//   AfterAWrite: one cell written before each build, so that the build is made again and
//     kept again: what the first redraw after an edit pays.
// Expected growth: linear in N for all three (the check walks the rows' state). The peer
// (bench/peers/data_model_peers.py kept, run beside these by scripts/bench-report) takes
// the rows defined in both columns of two numpy arrays with a mask, as a data frame's
// dropna does: the work a build stands for.
#include <benchmark/benchmark.h>

#include "bench/BenchGlobals.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/view/KeptArrayBuilds.h"
#include "model/worksheet/DataSheet.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace {

BXVirtualDataBase* KeptArraysView(long rows)
{
    EnsureGlobalsAndApplication();
    static std::map<long, BXVirtualDataBase*> views;
    BXVirtualDataBase*& view = views[rows];
    if (view) return view;
    int ok = 0;
    auto* sheet = new BXDataSheet("Kept", &ok);
    for (long r = 0; r < rows; ++r) sheet->AppendNewObjectRow("r");
    std::vector<double> x(static_cast<size_t>(rows)), y(static_cast<size_t>(rows));
    for (long r = 0; r < rows; ++r) {
        x[static_cast<size_t>(r)] = r % 7 == 3 ? UNDEFINED_VALUE : (r * 37 % 1000) * 0.1;
        y[static_cast<size_t>(r)] = r % 11 == 5 ? UNDEFINED_VALUE : (r * 53 % 997) * 0.01;
    }
    sheet->SetVector(0, "x", x.data(), rows);
    sheet->SetVector(0, "y", y.data(), rows);
    view = new BXVirtualDataBase();
    view->SetTheKindOfVirtualDataBase(kBXViewOfWindow);
    view->InsertDataSheet(sheet, 1);
    view->BuildTheVariableList();
    return view;
}

enum class KeptArraysCase { kLent, kCopy, kAfterAWrite };

void KeptArrays(benchmark::State& state, KeptArraysCase which)
{
    const long n = state.range(0);
    BXVirtualDataBase* view = KeptArraysView(n);
    int32_t variables[2] = {0, 1};
    // Two builds first: a request is kept from its second asking.
    for (int i = 0; i < 2; ++i) delete view->BuildDefinedDFPArrays(nullptr, -1, variables, 2, 1, 1, -1);
    const uint64_t reusedBefore = TheNumberOfReusedArrayBuilds();
    long kept = 0, written = 0;
    for (auto _ : state) {
        if (which == KeptArraysCase::kAfterAWrite) {
            // A value the cell had not, so that the column's stamp moves.
            view->SetValue(n / 2, 1, static_cast<double>(++written));
        }
        if (which == KeptArraysCase::kLent) {
            int lent = 0;
            DefinedDataArrays* set = view->BuildDefinedDFPArraysToRead(variables, 2, 1, -1, &lent);
            if (!set || !lent) {
                state.SkipWithError("the kept set was not lent");
                delete set;
                break;
            }
            kept = set->GetNumberOfDefinedObjects();
            view->ReturnALentArrayBuild(set);
        } else {
            std::unique_ptr<DefinedDataArrays> set(view->BuildDefinedDFPArrays(nullptr, -1, variables, 2, 1, 1, -1));
            if (!set) {
                state.SkipWithError("no arrays");
                break;
            }
            kept = set->GetNumberOfDefinedObjects();
        }
    }
    const uint64_t reused = TheNumberOfReusedArrayBuilds() - reusedBefore;
    if (which == KeptArraysCase::kAfterAWrite ? reused != 0 : reused != static_cast<uint64_t>(state.iterations()))
        state.SkipWithError("the builds were not reused as the case says");
    state.counters["kept"] = static_cast<double>(kept);
    state.SetItemsProcessed(state.iterations() * n);
    state.SetComplexityN(n);
}

#define KEPT_ARRAYS_SIZES RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)
BENCHMARK_CAPTURE(KeptArrays, Lent, KeptArraysCase::kLent)->KEPT_ARRAYS_SIZES;
BENCHMARK_CAPTURE(KeptArrays, Copy, KeptArraysCase::kCopy)->KEPT_ARRAYS_SIZES;
BENCHMARK_CAPTURE(KeptArrays, AfterAWrite, KeptArraysCase::kAfterAWrite)->KEPT_ARRAYS_SIZES;

} // namespace
