// The viewer filter over 100,000 rows: a region of 1,000 vertices on two number variables
// and a text criterion, both active, as a chart build runs it before drawing.
#include <benchmark/benchmark.h>

#include "bench/BenchGlobals.h"
#include "app/application/ApplicationFilters.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/globals/GlobalFlags.h"
#include "model/filter/FilterCriteria.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/VariableDescription.h"
#include "numerics/polygon/PlainPolygon.h"

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

namespace {

// Sheet, view, region and criteria are all built once before the loop, so only the filter's run is
// timed.
void ExecuteTheViewerFilterRegionAndText(benchmark::State& state)
{
    EnsureGlobalsAndApplication();
    const long rows = 100000;
    int ok = 0;
    auto* sheet = new BXDataSheet("S", &ok);
    const char* names[3] = {"X", "Y", "T"};
    for (long j = 0; j < 3; ++j) {
        // Columns 0 and 1 are numbers and column 2 is text. The main type is looked up from a menu
        // position, 15 for the text column and 1 for the others, and set together with the
        // matching subtype.
        BXSubVariableType sub = j == 2 ? kBXSubText : kBXSubNumbers;
        sheet->InsertNewVariableColumn(names[j], j, sub);
        sheet->GetVariableDescription(j)->SetVariableType(GetVariableMainTypeFromPositionInMenuList(j == 2 ? 15 : 1),
                                                          sub);
    }
    // The fixed seed gives the same points in every run, so the share of rows inside the region
    // does not vary between measurements.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> coordinate(-1.5, 1.5);
    const char* texts[4] = {"granite", "basalt", "gneiss", "schist"};
    for (long r = 0; r < rows; ++r) {
        sheet->AppendNewObjectRow("o");
        sheet->SetValue(r, "X", coordinate(random));
        sheet->SetValue(r, "Y", coordinate(random));
        // The four texts take turns by row: rows 0, 4, 8 and so on hold granite, 25,000 of the
        // 100,000.
        sheet->SetValue((int)r, "T", texts[r % 4]);
    }
    BXVirtualDataBase view;
    view.SetTheKindOfVirtualDataBase(kBXViewOfWindow);
    view.InsertDataSheet(sheet, 1);
    // Built after the sheet is inserted, so that the list can include X, Y and T, the names by
    // which the region and the text criterion find their columns.
    view.BuildTheVariableList();

    // A star-shaped outline of 1,000 vertices around the origin.
    const int n = 1000;
    double* x = new double[n];
    double* y = new double[n];
    for (int i = 0; i < n; ++i) {
        // Even vertices lie at radius 0.8 and odd ones at 1.0: vertex 0 is (0.8, 0) and vertex 1
        // is 0.36 degrees further on. The star covers about 2.5 of the 9 square units that the
        // points fill, so roughly 28% of the rows fall inside.
        const double a = 2 * M_PI * i / n, radius = (i % 2) ? 1.0 : 0.8;
        x[i] = radius * std::cos(a);
        y[i] = radius * std::sin(a);
    }
    ApplicationFilters* app = TheApplicationFilters();
    auto* region = new RegionForFilter("Star", new PlainPolygon(x, y, n), "X", "Y", nullptr, &ok);
    app->InsertNewRegionForFilter(region);
    app->CreateNewFilterCriteriumList("Bench");
    // Criteria are inserted by the list's index but the filter is run by its name, so the index is
    // looked up once the list exists.
    const long list = app->GetIndexOfFilterCriteriumnList("Bench");
    auto* inside = new FilterCriterium();
    inside->DefineCriteriumAsregion(region);
    inside->SetFilterActive(1);
    auto* text = new FilterCriterium();
    text->DefineCriteriumAsVariable("T", 0);
    text->SetTextValue("GRANITE");
    text->SetFilterAction(2);
    text->SetFilterActive(1);
    app->InsertNewFilterCriteriumInListr(inside, list);
    app->InsertNewFilterCriteriumInListr(text, list);
    // The view is not reset between iterations; each run after the first starts from whatever the
    // one before left in it.
    for (auto _ : state) app->ExecuteTheViewerFilter(1, &view, "Bench");
    // Items are the rows examined, not the rows that pass.
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(ExecuteTheViewerFilterRegionAndText)->Unit(benchmark::kMillisecond);

} // namespace
