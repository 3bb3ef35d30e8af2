#pragma once
// A drawer that no chart type reaches, run as the drawing loops run the active chart's: on
// the window's port through its Quartz context (flipped so y grows downward), over a pane
// cleared to white. The screen drawer posts the pane's messages (a pass of the chart type
// shown first sets the pane up); the print drawer runs with the scroll offsets cleared.
#include "viewer/core/ViewerInteraction.h"

#include "charts/common/ChartContext.h"

#include "platform/draw/Quartz.h"
#include "platform/draw/QuickDraw.h"
#include "platform/windows/Windows.h"

template <class Draw>
inline void RunTheDrawingDirectly(ViewerInteraction* viewer, bool screen, const longRect& cleared, Draw draw)
{
    GrafPtr previous = nullptr;
    GetPort(&previous);
    CGrafPtr port = viewer->GetBaseWindowPort();
    SetPort(port);
    const Rect pane{static_cast<int16_t>(cleared.top), static_cast<int16_t>(cleared.left),
                    static_cast<int16_t>(cleared.bottom), static_cast<int16_t>(cleared.right)};
    EraseRect(&pane);
    Rect bounds{};
    GetPortBounds(port, &bounds);
    CGContextRef context = nullptr;
    if (QDBeginCGContext(port, &context) == noErr && context) {
        CGContextTranslateCTM(context, 0, bounds.bottom);
        CGContextScaleCTM(context, 1, -1);
        viewer->drawing.screenContext = context;
        viewer->drawing.portBounds = longRect{0, bounds.bottom, 0, bounds.right};
    }
    if (screen) {
        viewer->drawing.drawingActiveChart = 1;
        draw();
        viewer->drawing.drawingActiveChart = 0;
    } else {
        viewer->SaveGlobalOffsetAndSetToZero();
        draw();
        viewer->RestoreGlobalOffset();
    }
    if (context) QDEndCGContext(port, &context);
    viewer->drawing.screenContext = nullptr;
    SetPort(previous);
}

// A family drawn over its chart context.
inline void RunTheFamilyDrawerDirectly(ViewerInteraction* viewer, ChartContextDrawer screen,
                                       ChartContextDrawer print, const longRect& cleared)
{
    RunTheDrawingDirectly(viewer, screen != nullptr, cleared, [&] {
        if (screen) RunTheChartFamilyScreenEntry(32, reinterpret_cast<SRefCon>(viewer), screen, "");
        else if (print) viewer->RunTheChartFamilyPrint(print);
    });
}
