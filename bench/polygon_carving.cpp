// Carving: one polyline of 10^4 points zigzagging through a 100-vertex carver 1,000 times,
// cut into 1,000 outside runs and chained into the worksheet polygon. Expected growth:
// the chaining compares every remaining run's ends, quadratic in the number of runs.
#include <benchmark/benchmark.h>

#include "bench/BenchGlobals.h"
#include "app/application/ApplicationMenus.h"
#include "app/application/HeadlessApplication.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "foundation/globals/GlobalFlags.h"
#include "numerics/polygon/PlainPolygon.h"
#include "platform/windows/Windows.h"
#include "viewer/testing/HeadlessViewer.h"
#include "worksheet/table/BXTableWindow.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kPoints = 10000, kCrossings = 1000, kCarverPoints = 100;

std::set<BXTableWindow*> Sheets()
{
    std::set<BXTableWindow*> sheets;
    BaseWindow* object = nullptr;
    for (WindowRef w = FrontWindow(); w; w = GetNextWindow(w))
        if (TheApplicationMenus()->GetObjectFromWindow(w, &object))
            if (auto* sheet = dynamic_cast<BXTableWindow*>(object)) sheets.insert(sheet);
    return sheets;
}

void CarveZigzag(benchmark::State& state)
{
    EnsureTheChartingApplication();
    // Ten points per crossing: x walks right, y swings between -2 and 2 through the carver's
    // band -1 < y < 1, so each swing leaves one run outside it.
    HeadlessColumn x{"L_X", kBXSubNumbers, {}}, y{"L_Y", kBXSubNumbers, {}};
    for (int i = 0; i < kPoints; ++i) {
        x.values.push_back(std::to_string(i * 0.01));
        const int phase = i % (kPoints / kCrossings);
        y.values.push_back(phase == 0 ? "0" : std::to_string(1.5 + 0.05 * phase));
    }
    auto* source = new HeadlessWorksheet("Lines", {x, y});
    int status = 0;
    BXGraphicsViewerWindow* viewer = MakeHeadlessViewer({source}, &status);
    if (!viewer || !SetChartTypeThroughGridCell(viewer, 0, 1) || !SetSelectionLists(viewer, {{0}})) std::abort();
    // A long thin ellipse of 100 vertices around the band.
    std::vector<double> cx(kCarverPoints), cy(kCarverPoints);
    for (int k = 0; k < kCarverPoints; ++k) {
        const double t = 2 * M_PI * k / kCarverPoints;
        cx[k] = 50 + 60 * std::cos(t);
        cy[k] = 1.0 * std::sin(t);
    }
    PlainPolygon carver(cx.data(), cy.data(), kCarverPoints, 0);
    char name[] = "L_X1";
    for (auto _ : state) {
        const std::set<BXTableWindow*> before = Sheets();
        viewer->CarveAndAppendResultPolygon(&carver, name);
        state.PauseTiming();
        for (BXTableWindow* sheet : Sheets())
            if (!before.count(sheet)) {
                long rows = 0, columns = 0;
                sheet->GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(&rows, &columns);
                state.counters["points"] = static_cast<double>(rows);
                delete sheet;
            }
        state.ResumeTiming();
    }
    delete viewer;
    delete source;
}
BENCHMARK(CarveZigzag)->Unit(benchmark::kMillisecond);

} // namespace
