// The hit test of a chart's titles and labels as a click runs it: 1,000 kept boxes (a
// 40 × 25 grid of 36 × 16-pixel boxes, a quarter of them turned by 45 degrees), one click
// on the last box kept (every box is tested before it) and one click between boxes (a
// miss, every box tested). Time per call; expected to grow in proportion to the boxes.
#include "app/application/ApplicationChartPane.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/globals/GlobalFlags.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int kBoxColumns = 40, kBoxRows = 25;

bool KeepTheLabelBoxes()
{
    static const bool made = [] {
        if (!CreateTheGlobalFlagRecords() || !CreateTheHeadlessApplicationObject()) return false;
        ApplicationChartPane* app = TheApplicationChartPane();
        app->InitiateChartPaneLabelAndTitleManagement(2);
        app->SetTheCurrentChartPaneID(2);
        for (int r = 0; r < kBoxRows; ++r)
            for (int c = 0; c < kBoxColumns; ++c) {
                TextBoxStructure box{};
                const double cx = 40.0 * c + 20, cy = 20.0 * r + 10;
                const double turn = (r * kBoxColumns + c) % 4 == 0 ? M_PI / 4 : 0;
                const double dx[4] = {-18, 18, 18, -18}, dy[4] = {-8, -8, 8, 8};
                for (int k = 0; k < 4; ++k) {
                    box.cornerX[k] = static_cast<int32_t>(std::lround(cx + dx[k] * std::cos(turn) - dy[k] * std::sin(turn)));
                    box.cornerY[k] = static_cast<int32_t>(std::lround(cy + dx[k] * std::sin(turn) + dy[k] * std::cos(turn)));
                }
                box.type = 9;   // kept as the even kind of a label
                app->AxisDrawingMethodProvidesThisTitleOrLabel(&box);
            }
        TextBoxStructureStack* kept = app->GetPointerToAxisLabelAndTitleSelectionTextBoxes();
        return kept && kept->Howmany() == kBoxColumns * kBoxRows;
    }();
    return made;
}

void HitTest(benchmark::State& state, Point at, int expected)
{
    if (!KeepTheLabelBoxes()) {
        state.SkipWithError("the label boxes were not kept");
        return;
    }
    long pane = 0;
    typeoftextbox type = 0;
    for (auto _ : state) {
        const int hit = TheApplicationChartPane()->HitInLabelOrTitle(&at, &pane, &type);
        benchmark::DoNotOptimize(hit);
        if (hit != expected) {
            state.SkipWithError("the click found the wrong answer");
            break;
        }
    }
    state.counters["boxes"] = kBoxColumns * kBoxRows;
    state.SetItemsProcessed(state.iterations());
}

// Point is (v, h).
void HitInLabelOrTitleOnTheLastBox(benchmark::State& state)
{
    HitTest(state, Point{static_cast<int16_t>(20 * (kBoxRows - 1) + 10), static_cast<int16_t>(40 * (kBoxColumns - 1) + 20)}, 1);
}
void HitInLabelOrTitleBetweenBoxes(benchmark::State& state)
{
    HitTest(state, Point{static_cast<int16_t>(20 * (kBoxRows - 1) + 19), static_cast<int16_t>(40 * (kBoxColumns - 1) + 39)}, 0);
}
BENCHMARK(HitInLabelOrTitleOnTheLastBox)->Unit(benchmark::kMicrosecond);
BENCHMARK(HitInLabelOrTitleBetweenBoxes)->Unit(benchmark::kMicrosecond);

} // namespace
