#pragma once
// The opening the statistics and quality-control charts share: the chart's picks chosen
// (else the pane says which are missing), the selected variables fit for the chart (else the
// pane asks for other selections), and on screen the axis rectangle the axis dialog was
// opened from. False when the chart draws nothing more.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "charts/common/ChartDrawerFrame.h"

inline bool ThePicksCanBeDrawn(BXGraphicsViewerWindow* v, const int32_t* picks, int count, ChartOutput output,
                               GraphicsPort* port)
{
    const bool screen = output == ChartOutput::Screen;
    if (!ChartVariablesAreChosen(v, picks, count, output, port)) return false;
    if (!v->OKToUseSelectedVariablesForChart()) {
        if (screen) v->DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        return false;
    }
    if (screen) v->DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    return true;
}
