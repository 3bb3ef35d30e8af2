// The analyser's model methods on generated data: the linear fit "Y on X" and the cubic
// polynomial through the method (arrays built from the view, the fit, its equation and
// ANOVA tables, the chart request) at 10^4, 10^5 and 10^6 rows, and "Y on X" again with the
// observed-against-predicted worksheet filled and finished (a display needed; the worksheet
// closed between runs, untimed); multiple regression with
// 35 predictors and the partial regression rows (36 fits) at 10^4 rows; leave-one-out
// partial least squares of 500 objects (100 for the smoke run), 50 predictors and 10
// components; Mahalanobis distances of 10 variables at 10^4, 10^5 and 10^6 rows and
// jackknifed at 10^4, 10^5 and 10^6 (500 rows for the smoke run); k-means of
// 10 variables into 10 clusters at 10^4 and 10^5 objects; and the Kaplan-Meier summaries
// of raw records in 3 groups (records read and summarized) at 10^4, 10^5 and 10^6 rows; and
// the cubic trend surface's fit alone (10 terms, the fitted value at every point) over the
// cells of 100 × 100 and 2000 × 2000 maps; and the cellwise sum of two map worksheets of
// 100 × 100 and 2000 × 2000 cells into a result worksheet, and the cubic trend surface of
// such a map with its grid of as many nodes (a display needed for both), with their peak
// memory.
// Every value comes from one counter-based generator (SplitMix64 of the value's index and
// the data set's number), so that bench/peers/analyser_model_peers.py (scipy, numpy,
// statsmodels, and through bench/peers/analyser_model_peers.R R's kmeans, survfit and
// plsr) works on the same numbers:
//
//     build/run/quorel_bench --benchmark_filter=AnalyserModel
//     /usr/bin/python3 bench/peers/analyser_model_peers.py
//
// Each case is expected to grow as its rows (the summaries as n log n).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/BenchViews.h"
#include "bench/MethodRuns.h"
#include "bench/PeakMemory.h"
#include "bench/WorksheetWindowBench.h"
#include "graphics/tables/BXTableObjects.h"
#include "numerics/matrix/MatrixStorage.h"
#include "numerics/multivariate/Covariance.h"
#include "numerics/regression/PartialLeastSquares.h"
#include "numerics/solvers/TrendSurface.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"
#include "statistics/methods/clustering/KMeansClustering.h"
#include "statistics/methods/maps/MapArithmetic.h"
#include "statistics/methods/maps/TrendSurfaces.h"
#include "statistics/methods/regression/LinearRegression.h"
#include "statistics/methods/regression/MultipleRegression.h"
#include "statistics/methods/regression/tests/RegressionTestSupport.h"
#include "statistics/methods/survival/RawSurvivalData.h"

namespace {

// Uniform in [0, 1): ((set << 40) + index + 1) times the golden ratio, through SplitMix64's
// finaliser, top 53 bits.
double ModelUniform(uint64_t set, uint64_t index)
{
    uint64_t z = ((set << 40) + index + 1) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return (double)(z >> 11) * (1.0 / 9007199254740992.0);
}

// The data sets, by number (the peer builds the same):
//  1: x = 100 u(2r), y = 3 + 0.5 x + 10 (u(2r + 1) - 0.5)
//  2: x as set 1, y = 1 + 0.2 x - 0.003 x^2 + 0.00001 x^3 + 10 (u(2r + 1) - 0.5)
//  3: 35 predictors x_j = 100 u(36 r + j), y = sum 0.1 (j mod 5 + 1) x_j + 10 u(36 r + 35)
//  4: 10 variables, x_v = 100 u(10 r + v) + 0.5 x_(v-1)
//  5: 10 variables around 10 centres: g = floor(10 u5(r)), x_v = 10 ((3 g + 7 v) mod 10) + 4 u(10 r + v)
//  6: survival: time floor(100 u(3r)) + 1, status 1 (censored) when u(3r + 1) < 0.3, group 1 + floor(3 u(3r + 2))
//  7: PLS: 50 predictors x_j = 100 u(51 r + j), y = sum 0.02 ((j mod 7) - 3) x_j + 5 u(51 r + 50)
std::vector<std::vector<double>> ModelColumns(int set, long rows)
{
    std::vector<std::vector<double>> c;
    auto u = [set](uint64_t i) { return ModelUniform((uint64_t)set, i); };
    switch (set) {
    case 1: case 2:
        c.assign(2, std::vector<double>((size_t)rows));
        for (long r = 0; r < rows; ++r) {
            const double x = 100 * u(2 * r), e = 10 * (u(2 * r + 1) - 0.5);
            c[0][(size_t)r] = x;
            c[1][(size_t)r] = set == 1 ? 3 + 0.5 * x + e : 1 + 0.2 * x - 0.003 * x * x + 0.00001 * x * x * x + e;
        }
        break;
    case 3:
        c.assign(36, std::vector<double>((size_t)rows));
        for (long r = 0; r < rows; ++r) {
            double y = 10 * u(36 * r + 35);
            for (int j = 0; j < 35; ++j) {
                c[(size_t)j][(size_t)r] = 100 * u(36 * r + j);
                y += 0.1 * (j % 5 + 1) * c[(size_t)j][(size_t)r];
            }
            c[35][(size_t)r] = y;
        }
        break;
    case 4: case 5:
        c.assign(10, std::vector<double>((size_t)rows));
        for (long r = 0; r < rows; ++r) {
            const long g = (long)std::floor(10 * ModelUniform(50, (uint64_t)r));
            for (int v = 0; v < 10; ++v)
                c[(size_t)v][(size_t)r] = set == 4 ? 100 * u(10 * r + v) + (v ? 0.5 * c[(size_t)v - 1][(size_t)r] : 0)
                                                   : 10 * ((3 * g + 7 * v) % 10) + 4 * u(10 * r + v);
        }
        break;
    case 6:
        c.assign(3, std::vector<double>((size_t)rows));
        for (long r = 0; r < rows; ++r) {
            c[0][(size_t)r] = std::floor(100 * u(3 * r)) + 1;
            c[1][(size_t)r] = u(3 * r + 1) < 0.3 ? 1 : 0;
            c[2][(size_t)r] = 1 + std::floor(3 * u(3 * r + 2));
        }
        break;
    case 7:
        c.assign(51, std::vector<double>((size_t)rows));
        for (long r = 0; r < rows; ++r) {
            double y = 5 * u(51 * r + 50);
            for (int j = 0; j < 50; ++j) {
                c[(size_t)j][(size_t)r] = 100 * u(51 * r + j);
                y += 0.02 * ((j % 7) - 3) * c[(size_t)j][(size_t)r];
            }
            c[50][(size_t)r] = y;
        }
        break;
    }
    return c;
}

BenchViewCache gModelViews;

BXVirtualDataBase* ModelView(int set, long rows)
{
    return CachedBenchView(gModelViews, rows * 10 + set, rows, [set, rows](BXDataSheet* sheet) {
        std::vector<std::vector<double>> columns = ModelColumns(set, rows);
        for (size_t c = 0; c < columns.size(); ++c) {
            const std::string name = "v" + std::to_string(c);
            sheet->InsertNewVariableColumn(name.c_str(), (long)c, kBXSubNumbers);
            sheet->SetVector(0, name.c_str(), columns[c].data(), rows);
        }
    });
}

// Runs the method's Execute on the view with the selections, pop-ups and check boxes
// given, dropping its tables and requests between runs; fails when no table was made.
template <class Method>
void RunModelMethod(benchmark::State& state, BXVirtualDataBase* view, const std::vector<std::vector<long>>& selections,
                    const std::vector<std::pair<int, long>>& popUps, const std::vector<std::pair<int, int>>& checks = {})
{
    if (TimeTheMethodsExecute<Method>(state, view, selections, popUps, checks))
        state.SetItemsProcessed(state.iterations() * view->GetTheNumberOfObjects());
}

// "Y on X" and "Polynomial" of order 3, "Output:" the chart (the tables and the request).
void BM_AnalyserModelLinearYOnX(benchmark::State& state)
{
    RunModelMethod<Statistics_Linear_Regression>(state, ModelView(1, state.range(0)), {{0}, {1}}, {{0, 1}, {2, 3}});
}

void BM_AnalyserModelPolynomial3(benchmark::State& state)
{
    RunModelMethod<Statistics_Linear_Regression>(state, ModelView(2, state.range(0)), {{0}, {1}},
                                                 {{0, 5}, {1, 2}, {2, 3}});
}

// "Output:" the observed-against-predicted worksheet: the fit, its tables and the result
// worksheet of four columns over the rows, made hidden and finished.
void BM_AnalyserModelLinearYOnXWorksheet(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    BXVirtualDataBase* view = ModelView(1, state.range(0));
    RecordingStatisticsViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    Statistics_Linear_Regression method(&palette, 12);
    if (method.InstallYourControls(view, nullptr) != 1) return state.SkipWithError("no controls");
    palette.controls.SetSelectedRows(0, {0});
    palette.controls.SetSelectedRows(1, {1});
    palette.controls.SetPopUpValue(0, 1);
    palette.controls.SetPopUpValue(2, 1);
    for (auto _ : state) {
        method.Execute(view);
        state.PauseTiming();
        if (TakeResultWorksheets().size() != 1) state.SkipWithError("no worksheet was made");
        for (BXTableObjects* table : viewer.tables) delete table;
        viewer.tables.clear();
        palette.text.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// 35 predictors, the partial regression rows and the summary.
void BM_AnalyserModelMultipleRegression35(benchmark::State& state)
{
    std::vector<long> predictors(35);
    for (long j = 0; j < 35; ++j) predictors[(size_t)j] = j;
    RunModelMethod<StatisticsMultipleRegression>(state, ModelView(3, state.range(0)), {predictors, {35}}, {},
                                                 {{0, 1}, {2, 1}});
}

// Variable-major copies of a data set's columns, as the numerical routines take them.
struct ModelMatrix {
    ModelMatrix(int set, long rows) : columns(ModelColumns(set, rows))
    {
        for (auto& column : columns) pointers.push_back(column.data());
    }
    std::vector<std::vector<double>> columns;
    std::vector<double*> pointers;
};

void MahalanobisCase(benchmark::State& state, int leaveOneOut)
{
    const long rows = state.range(0);
    ModelMatrix data(4, rows);
    std::vector<double> distances((size_t)rows);
    for (auto _ : state) {
        if (!FillInMahalanobisDistances(data.pointers.data(), rows, 10, distances.data(), leaveOneOut))
            state.SkipWithError("no distances");
        benchmark::DoNotOptimize(distances.data());
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_AnalyserModelMahalanobis(benchmark::State& state) { MahalanobisCase(state, 0); }
void BM_AnalyserModelMahalanobisJackknife(benchmark::State& state) { MahalanobisCase(state, 1); }

// k = 10 from the method's starting rows, the iteration limit the method's default (500).
void BM_AnalyserModelKMeans(benchmark::State& state)
{
    const long m = state.range(0), n = 10, k = 10;
    ModelMatrix data(5, m);
    long iterations = 0;
    for (auto _ : state) {
        long *membership = nullptr, *sizes = nullptr;
        double **centres = nullptr, *wss = nullptr;
        int fault = 0;
        if (!ExecuteKMeansClustering(data.pointers.data(), m, n, k, 500, &membership, &sizes, &centres, &wss, &iterations, &fault))
            state.SkipWithError("the clustering failed");
        delete[] membership;
        delete[] sizes;
        delete[] wss;
        if (centres) KillAMatrix(centres, k + 1);
        benchmark::DoNotOptimize(iterations);
    }
    state.counters["iterations"] = (double)iterations;
    state.SetItemsProcessed(state.iterations() * m);
}

// The transform's reading and summarizing of the records (the worksheets it then writes
// are left out): time, status and the grouping variable.
class BenchSurvivalSummaries : public Statistics_KaplanMeierSPSSDataTransform {
public:
    using Statistics_KaplanMeierSPSSDataTransform::Statistics_KaplanMeierSPSSDataTransform;
    using RawSurvivalMethod::Summarize;
};

void BM_AnalyserModelKaplanMeierGroups(benchmark::State& state)
{
    BXVirtualDataBase* view = ModelView(6, state.range(0));
    RecordingStatisticsViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    BenchSurvivalSummaries method(&palette, 64);
    if (method.InstallYourControls(view, nullptr) != 1) {
        state.SkipWithError("the method's controls were not installed");
        return;
    }
    palette.controls.SetSelectedRows(0, {0});
    palette.controls.SetSelectedRows(1, {1});
    palette.controls.SetSelectedRows(2, {2});
    palette.controls.SetEditText(0, "S");
    palette.controls.SetEditText(1, "1");
    palette.controls.SetCheckBoxValue(0, 1);
    palette.controls.SetPopUpValue(0, 2);
    for (auto _ : state) {
        std::vector<RawSurvivalGroup> groups;
        bool single = false;
        if (!method.Summarize(view, &groups, &single) || groups.size() != 3) state.SkipWithError(palette.text.c_str());
        benchmark::DoNotOptimize(groups.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Leave-one-out, both blocks scaled, 10 components.
void BM_AnalyserModelPartialLeastSquares(benchmark::State& state)
{
    const long objects = state.range(0);
    ModelMatrix data(7, objects);
    double* y[1] = {data.pointers[50]};
    for (auto _ : state) {
        int ok = 0;
        PLSCalculatorClass pls(y, 1, objects, data.pointers.data(), 50, objects, nullptr, 1, 0, data.pointers.data(), 50,
                               objects, 1e-12, 1, 1, 1, 10, 0, nullptr, &ok);
        if (!ok) state.SkipWithError("the fit failed");
        benchmark::DoNotOptimize(ok);
    }
}

// Data set 8, a side × side map as points: x the column, y the row, z = 50 + 0.02 x − 0.01 y
// + 10^-5 x y + 10^-8 x^3 + 5 u(r side + c).
void BM_AnalyserModelTrendSurfaceFit(benchmark::State& state)
{
    const long side = state.range(0), n = side * side;
    std::vector<double> x((size_t)n), y((size_t)n), z((size_t)n), fitted((size_t)n);
    for (long r = 0; r < side; ++r)
        for (long c = 0; c < side; ++c) {
            const size_t i = (size_t)(r * side + c);
            x[i] = (double)c;
            y[i] = (double)r;
            z[i] = 50 + 0.02 * c - 0.01 * r + 1e-5 * c * r + 1e-8 * c * c * c + 5 * ModelUniform(8, i);
        }
    double* xyz[3] = {x.data(), y.data(), z.data()};
    for (auto _ : state) {
        if (!CoreCalculateTrendSurface(xyz, n, 3, fitted.data(), nullptr, nullptr, 0, 0, 0, 0, 0, 0))
            state.SkipWithError("the surface was not fitted");
        benchmark::DoNotOptimize(fitted.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// A + B of two side × side map worksheets in one view, the result worksheet made, filled
// and finished; the worksheet closed between runs, untimed. peak_MB: the resident memory
// the case reached above its start.
void BM_AnalyserModelMapArithmetic(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    const long side = state.range(0);
    PeakResidentMeter memory;
    auto first = BenchWorksheet(side, (int)side, 0, [](long i, int j) { return 0.5 * i + j; });
    auto second = BenchWorksheet(side, (int)side, 0, [](long i, int j) { return 0.25 * j - i; });
    if (!first || !second) return state.SkipWithError("no worksheets");
    BXVirtualDataBase joint;
    if (!joint.InsertDataSheet(first->GetVirtualDataBase()->GetDataSheet(0), 0) ||
        !joint.InsertDataSheet(second->GetVirtualDataBase()->GetDataSheet(0), 0))
        return state.SkipWithError("no joint view");
    RecordingStatisticsViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    Statistics_Map_Arithmetic method(&palette, 68);
    if (method.InstallYourControls(&joint, nullptr) != 1) return state.SkipWithError("no controls");
    palette.controls.SetSelectedRows(0, {0});
    palette.controls.SetSelectedRows(1, {1});
    palette.controls.SetPopUpValue(0, 1);
    for (auto _ : state) {
        method.Execute(&joint);
        state.PauseTiming();
        if (TakeResultWorksheetsExcept({first.get(), second.get()}).size() != 1)
            state.SkipWithError("no result worksheet was made");
        palette.text.clear();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = memory.PeakBytes() / 1e6;
    state.SetItemsProcessed(state.iterations() * side * side);
}

// The cubic trend surface of a side × side map worksheet and its grid of side × side nodes
// into result worksheets; closed between runs, untimed.
void BM_AnalyserModelTrendSurfaceGrid(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    const long side = state.range(0);
    PeakResidentMeter memory;
    auto map = BenchWorksheet(side, (int)side, 0, [](long i, int j) {
        return 50 + 0.02 * j - 0.01 * i + 1e-5 * i * j + 5 * ModelUniform(9, (uint64_t)(i * 4096 + j));
    });
    if (!map) return state.SkipWithError("no worksheet");
    BXVirtualDataBase* view = map->GetVirtualDataBase();
    RecordingStatisticsViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    Statistics_Map_Polynomial_FromMatrix method(&palette, 67);
    if (method.InstallYourControls(view, nullptr) != 1) return state.SkipWithError("no controls");
    std::vector<long> columns((size_t)side);
    for (long c = 0; c < side; ++c) columns[(size_t)c] = c;
    palette.controls.SetSelectedRows(0, columns);
    palette.controls.SetPopUpValue(0, 2);
    palette.controls.SetCheckBoxValue(0, 1);
    const std::string nodes = std::to_string(side);
    const char* fields[6] = {"0", "1", "0", "1", nodes.c_str(), nodes.c_str()};
    for (int f = 0; f < 6; ++f) palette.controls.SetEditText(f, fields[f]);
    for (auto _ : state) {
        method.Execute(view);
        state.PauseTiming();
        if (TakeResultWorksheetsExcept({map.get()}).empty()) state.SkipWithError(palette.text.c_str());
        for (BXTableObjects* table : viewer.tables) delete table;
        viewer.tables.clear();
        palette.text.clear();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = memory.PeakBytes() / 1e6;
    state.SetItemsProcessed(state.iterations() * side * side);
}

} // namespace

BENCHMARK(BM_AnalyserModelLinearYOnX)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyserModelLinearYOnXWorksheet)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyserModelPolynomial3)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyserModelMultipleRegression35)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyserModelMahalanobis)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyserModelMahalanobisJackknife)->Arg(500)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyserModelKMeans)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyserModelKaplanMeierGroups)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyserModelPartialLeastSquares)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyserModelTrendSurfaceFit)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyserModelMapArithmetic)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AnalyserModelTrendSurfaceGrid)->Arg(50)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
