#pragma once
// How the analyser's benchmarks run a method through the recording palette: its controls set
// (one selection per browser from browser 0 on, then pop-up values and check boxes by
// number), one run per iteration, and between runs, untimed, what the run made dropped (its
// tables, chart requests and text), so that every iteration does the same work.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "graphics/tables/BXTableObjects.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"

class BXVirtualDataBase;

inline void SetTheBenchMethodsControls(RecordingStatisticsPalette& palette,
                                       const std::vector<std::vector<long>>& selections,
                                       const std::vector<std::pair<int, long>>& popUps = {},
                                       const std::vector<std::pair<int, int>>& checks = {})
{
    for (size_t b = 0; b < selections.size(); ++b) palette.controls.SetSelectedRows((long)b, selections[b]);
    for (const auto& [popUp, value] : popUps) palette.controls.SetPopUpValue(popUp, value);
    for (const auto& [box, value] : checks) palette.controls.SetCheckBoxValue(box, value);
}

// Drops what a run made; false when it made no table.
inline bool DropTheRunsResults(RecordingStatisticsViewer& viewer, RecordingStatisticsPalette& palette)
{
    const bool made = !viewer.tables.empty();
    for (BXTableObjects* table : viewer.tables) delete table;
    viewer.tables.clear();
    viewer.charts.clear();
    palette.text.clear();
    return made;
}

// Times run() once per iteration, dropping what each run made; with `tablesWanted`, a run
// that made no table fails the case (its message then ends with the palette's text).
template <class Run>
void TimeTheMethodsRuns(benchmark::State& state, RecordingStatisticsViewer& viewer, RecordingStatisticsPalette& palette,
                        Run run, bool tablesWanted = true)
{
    for (auto _ : state) {
        run();
        state.PauseTiming();
        if (tablesWanted && viewer.tables.empty()) state.SkipWithError(("no table was made: " + palette.text).c_str());
        DropTheRunsResults(viewer, palette);
        state.ResumeTiming();
    }
}

// Execute of a new Method (number 0) on the view, its controls installed and set, timed by
// TimeTheMethodsRuns; false (the case failed) when its controls could not be installed.
template <class Method>
bool TimeTheMethodsExecute(benchmark::State& state, BXVirtualDataBase* view,
                           const std::vector<std::vector<long>>& selections,
                           const std::vector<std::pair<int, long>>& popUps = {},
                           const std::vector<std::pair<int, int>>& checks = {})
{
    RecordingStatisticsViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    Method method(&palette, 0);
    if (method.InstallYourControls(view, nullptr) != 1) {
        state.SkipWithError("the method's controls were not installed");
        return false;
    }
    SetTheBenchMethodsControls(palette, selections, popUps, checks);
    TimeTheMethodsRuns(state, viewer, palette, [&] { method.Execute(view); });
    return true;
}
