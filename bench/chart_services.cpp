// The chart services a drawer calls per drawing, on a headless viewer:
//  - the area under 10^4 and 10^5 prepared points, for a smooth polyline and for one that
//    converges at no tolerance (the whole capped ladder of eight Romberg runs: the worst
//    case; its counter `undefined` must be 1);
//  - error bars of 10^4 and 10^5 points into a PDF page (expected linear);
//  - ten fitted lines with filled belts on linear and logarithmic axes, into an image and
//    a PDF page;
//  - a category axis of 10^4 labelled categories into an image.
// Fixed seeds; items are points, fits or categories.
#include <benchmark/benchmark.h>

#include "bench/PortSurfaces.h"
#include "bench/ViewerBench.h"
#include "app/application/HeadlessApplication.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "tests/support/QuartzPorts.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "viewer/services/CurveFitHolder.h"
#include "numerics/fit/FFTTrend.h"
#include "numerics/fit/GeneralizedRegression.h"
#include "numerics/fit/Interpolation.h"
#include "numerics/fit/LinearTrend.h"
#include "viewer/testing/HeadlessViewer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// Built on the first call and kept for the whole run, so the integration, error-bar, curve-fit and
// category-axis benchmarks all work on the same viewer. Each of them hangs its data on it before
// its timed loop and takes it off again afterwards, which is why the clean-up at their ends
// matters to whichever benchmark runs next.
BXGraphicsViewerWindow* Viewer()
{
    static BXGraphicsViewerWindow* viewer = viewerbench::NewTwoPointChartViewer();
    return viewer;
}

// A port over a PDF page or an image of 1000 x 1000, world 0 .. 1000 both ways; what it
// batched is drawn before it goes.
class Page {
public:
    // For a PDF, cairo hands the bytes pointer back to the stream callback on each write, so the
    // double must outlive the page. For an image the pointer is not used.
    Page(bool pdf, double* bytes)
        : canvas(pdf ? cairo_pdf_surface_create_for_stream(CountBenchPdfBytes, bytes, 1000, 1000)
                     : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1000, 1000),
                 1000, 1000, !pdf),
          port(&canvas.Port())
    {
        port->World(0, 0, 1000, 1000);
    }
    // The flush runs in the destructor body, while the canvas still exists; members are destroyed
    // only after it. Pages are local to an iteration, so this flush and the closing of the surface
    // are part of the measured time.
    ~Page() { port->FlushPort(); }

private:
    // Must stay declared before the port: members are initialised in order of declaration, and the
    // port pointer is taken from the finished canvas.
    CairoQuartzPort canvas;

public:
    GraphicsPort* const port;
};

// ---- integration

void PrepareIntegration(BXGraphicsViewerWindow* viewer, long n, bool converging)
{
    std::vector<double> x(n), y(n);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(0, 100);
    if (converging) {
        for (long i = 0; i < n; ++i) {
            x[i] = i;
            // A sine of about 314 points per period with noise of 0 to 1 on top, so y stays
            // between 10 and 91.
            y[i] = 50 + 40 * std::sin(i / 50.0) + value(random) * 0.01;
        }
    } else {
        // A denormal start, a kink a few ulps past 1 and a long tail with tall spikes: no
        // tolerance of the ladder is met within the level cap.
        const double start[] = {5e-312, 1.0000000000000013, 2};
        for (long i = 0; i < n; ++i) {
            // From the fourth point on the x values are evenly spaced and end at 2 + 131070 =
            // 131072 whatever n is; for n = 10000 the step is about 13.11. The x values rise
            // throughout, so the identity order filled in below is also the order by x.
            x[i] = i < 3 ? start[i] : 2 + (i - 2) * (131070.0 / (n - 3));
            y[i] = i % 2 ? 1e12 : 0;
        }
    }
    std::vector<ObjectParameters> records(n);
    std::vector<ObjectParameters*> pointers(n);
    std::vector<long> order(n);
    for (long i = 0; i < n; ++i) {
        // The flags, pointers and order are locals like x and y, and all of them are gone by the
        // time the timed loop runs.
        SetSelectedFlag(&records[i]);
        pointers[i] = &records[i];
        order[i] = i;
    }
    // The last two arguments lie far beyond every x and y prepared above.
    viewer->CreateVectorsForNumericalIntegration(x.data(), y.data(), order.data(), pointers.data(), n, -1e300, 1e300);
}

void Integration(benchmark::State& state, bool converging)
{
    BXGraphicsViewerWindow* viewer = Viewer();
    const long n = state.range(0);
    PrepareIntegration(viewer, n, converging);
    double area = 0;
    for (auto _ : state) {
        // The vectors are prepared once, outside the timing, and each iteration integrates the
        // same ones.
        area = viewer->IntegrateTheXYVectsForIntegration();
        benchmark::DoNotOptimize(area);
    }
    // Judges the result of the last iteration only, by exact comparison with the marker value.
    state.counters["undefined"] = area == UNDEFINED_VALUE ? 1 : 0;
    state.SetItemsProcessed(state.iterations() * n);
    viewer->KillAnyVectorsForNumericalIntegration();
}
void BM_IntegrateSmoothPolyline(benchmark::State& state) { Integration(state, true); }
void BM_IntegrateNonConvergingPolyline(benchmark::State& state) { Integration(state, false); }
BENCHMARK(BM_IntegrateSmoothPolyline)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
// One fixed iteration keeps the library from repeating this slow case until its usual minimum time
// is reached.
BENCHMARK(BM_IntegrateNonConvergingPolyline)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- error bars

void BM_ErrorBarsIntoPDF(benchmark::State& state)
{
    BXGraphicsViewerWindow* viewer = Viewer();
    const long n = state.range(0);
    // Clears whatever the shared viewer still holds before the pointer is overwritten with a new
    // list.
    viewer->KillAndNULLViewersErrorBarParameters();
    viewer->mirrors.errorBars = new SearchableBxNamedObjectList;
    viewer->mirrors.errorBars->SetunsignedcharNo(0, 1);
    for (const char* name : {"x", "y"}) {
        ErrorBarSettingsForAVariable* s = CreateErrorBarSettingsForAVariable();
        s->plusKind = 4;
        s->plusFixedValue = 8;
        int ok = 0;
        viewer->mirrors.errorBars->Insert(name, s, &ok);
    }
    int instruction = 0;
    DefinedDataArrays data(2, n, &instruction);
    std::mt19937 random(11);
    // Keeps the points off the page edges: the largest coordinate plus the fixed value of 8 is
    // 988, still inside the world of 1000.
    std::uniform_real_distribution<double> at(20, 980);
    for (long i = 0; i < n; ++i) {
        data.GetDefinedDFPArrays()[0][i] = at(random);
        data.GetDefinedDFPArrays()[1][i] = at(random);
    }
    long series[] = {1};
    double bytes = 0;
    for (auto _ : state) {
        // Reset in each iteration, so the counter reports the size of one page and not the sum of
        // all. The count is complete only when the page is destroyed at the end of the loop body,
        // and it is read after the loop.
        bytes = 0;
        Page page(true, &bytes);
        viewer->DrawErrorBars(0, 2, 0, series, 1, &data, page.port, nullptr);
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["pdf_MB"] = bytes / 1e6;
    viewer->KillAndNULLViewersErrorBarParameters();
}
BENCHMARK(BM_ErrorBarsIntoPDF)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// ---- curve fits

void CurveFits(benchmark::State& state, bool logarithmic, bool pdf)
{
    BXGraphicsViewerWindow* viewer = Viewer();
    Initialize_Curve_Fit_Parameters(&viewer->chart.curveFit);
    // A reference, so the settings below go straight into the viewer's chart, on top of the
    // defaults just set.
    Curve_Fit_Parameters& s = viewer->chart.curveFit;
    s.curveFitOn = 1;
    s.fittedCurveStep = 1;
    s.showBelt = s.showSecondBelt = 1;
    delete viewer->chart.curveFits;
    auto* holder = new HolderForAssembliesOfDifferentCurveFits;
    // This count, the array length and the loop bound below must stay equal.
    holder->numberOfLinearTrends = 10;
    holder->linearTrends = new LinearTrendObject*[10];
    std::mt19937 random(3);
    std::normal_distribution<double> noise(0, 30);
    for (int f = 0; f < 10; ++f) {
        std::vector<double> x(200), y(200);
        for (int i = 0; i < 200; ++i) {
            // x runs from 10 to 10 + 199 * 4.9 = 985.1 and is always positive, so the same data
            // suit the logarithmic axis. The ten lines lie 80 apart in y, with noise of standard
            // deviation 30 around each.
            x[i] = 10 + i * 4.9;
            y[i] = 50 + f * 80 + 0.3 * x[i] + noise(random);
        }
        holder->linearTrends[f] = new LinearTrendObject(x.data(), y.data(), 200, 0);
    }
    viewer->chart.curveFits = holder;
    double bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        Page page(pdf, &bytes);
        // The axis starts at 1 because a logarithm has no value at 0; the fits are drawn from 1 on
        // linear axes too, so both modes cover the same range.
        if (logarithmic) page.port->SetGraphicsPortInLogarithmicModeForX(1, 1, 1000);
        viewer->DrawCurveFits(1, 1000, 0, 1000, page.port, 0);
    }
    state.SetItemsProcessed(state.iterations() * 10);
    if (pdf) state.counters["pdf_MB"] = bytes / 1e6;
    delete viewer->chart.curveFits;
    // Without this the next curve-fit benchmark would delete the same holder a second time, since
    // it begins by deleting whatever is here.
    viewer->chart.curveFits = nullptr;
}
void BM_TenFitsWithBeltsLinearImage(benchmark::State& state) { CurveFits(state, false, false); }
void BM_TenFitsWithBeltsLogarithmicImage(benchmark::State& state) { CurveFits(state, true, false); }
void BM_TenFitsWithBeltsLinearPDF(benchmark::State& state) { CurveFits(state, false, true); }
void BM_TenFitsWithBeltsLogarithmicPDF(benchmark::State& state) { CurveFits(state, true, true); }
BENCHMARK(BM_TenFitsWithBeltsLinearImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenFitsWithBeltsLogarithmicImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenFitsWithBeltsLinearPDF)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenFitsWithBeltsLogarithmicPDF)->Unit(benchmark::kMillisecond);

// ---- category axes

void BM_CategoryAxisOf10000Categories(benchmark::State& state)
{
    BXGraphicsViewerWindow* viewer = Viewer();
    const long n = state.range(0);
    auto* axes = new AxisProperty;
    for (int k = 0; k < 4; ++k) {
        auto* item = new AxisPropertyItem;
        item->SetMin(0);
        // The two X axes span the n categories and the two Y axes 0 to 1000; only the lower X and
        // left Y axes get a state of 1.
        item->SetMax(k == 0 || k == 2 ? static_cast<double>(n) : 1000.0);
        item->SetAxisState(k < 2);
        switch (k) {
        case 0: axes->InsertLowerXAxis(item); break;
        case 1: axes->InsertLeftYAxis(item); break;
        case 2: axes->InsertUpperXAxis(item); break;
        default: axes->InsertRightYAxis(item); break;
        }
    }
    AxisProperty* saved = viewer->drawing.currentAxis;
    viewer->drawing.currentAxis = axes;
    // Labels are made before the timing starts, so only drawing is measured.
    std::vector<std::string> labels(n);
    for (long i = 0; i < n; ++i) labels[i] = "Category " + std::to_string(i);
    for (auto _ : state) {
        double bytes = 0;
        Page page(false, &bytes);
        // Replaces the page's default world with one that leaves 5% free on either side: for n =
        // 10000, x runs from -500 to 10500.
        page.port->World(-0.05 * n, -100, 1.05 * n, 1100);
        // Both start undefined in each iteration, go by address through every label call and are
        // then handed to the title, so the title has to be drawn after the labels.
        double lower = UNDEFINED_VALUE, upper = UNDEFINED_VALUE;
        // Category i takes the span from i to i + 1 and its label sits in the middle: 0.5 for the
        // first, 9999.5 for the last of 10000.
        for (long i = 0; i < n; ++i)
            viewer->DrawCategoryXLabel(page.port, i + 0.5, labels[i].data(), i, &lower, &upper);
        char title[] = "Categories";
        viewer->DrawCategoryXTitle(page.port, title, lower, upper);
    }
    // The viewer gets its former axes back before the temporary ones are deleted, so it never
    // points at freed memory.
    viewer->drawing.currentAxis = saved;
    delete axes;
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_CategoryAxisOf10000Categories)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
