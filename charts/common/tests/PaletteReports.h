#pragma once
// The palette's report of its check boxes and pop-ups as a user's changes make it, for
// tests that set a chart's options the way the palette does: into the chart and into the
// memory of its button's cell, which the viewer file keeps for a chart without a cell.
#include "viewer/testing/HeadlessViewer.h"

#include <algorithm>
#include <vector>

inline void ReportTheChecksAndPopUps(BXGraphicsViewerWindow* v, std::vector<int> checkBoxes, std::vector<int> popUps)
{
    int counts[5] = {0, v->chart.objectListMode, 0, static_cast<int>(checkBoxes.size()), 0};
    int checks[5] = {}, pops[5] = {};
    std::copy(checkBoxes.begin(), checkBoxes.end(), checks);
    std::copy(popUps.begin(), popUps.end(), pops);
    double sliders[5] = {};
    char floating[5] = {};
    v->NewSettingsHasOccured(0, counts, sliders, floating, checks, pops, -1);
}
