#pragma once
// The opening the statistics and quality-control charts share: the chart's picks chosen
// (else the pane says which are missing), the selected variables fit for the chart (else the
// pane asks for other selections), and on screen the axis rectangle the axis dialog was
// opened from. False when the chart draws nothing more.
#include "charts/common/ChartContext.h"

#include <cstdint>

inline bool ThePicksCanBeDrawn(ChartContext& context, const int32_t* picks, int count, GraphicsPort* port)
{
    const bool screen = context.output == ChartOutput::Screen;
    if (!context.services.ChartVariablesAreChosen(picks, count, context.output, port)) return false;
    if (!context.services.OKToUseSelectedVariablesForChart()) {
        if (screen) context.services.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        return false;
    }
    if (screen) context.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    return true;
}
