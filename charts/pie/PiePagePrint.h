#pragma once
// What this family's drawers share.
// The page-print wrappers: the common page print (charts/common/ChartEntryPoints.h).
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "charts/common/ChartEntryPoints.h"
#include "charts/pie/PieSlotBackup.h"

#include "foundation/log/ErrorLog.h"

#include <cstring>

inline void RunThePieFamilyPagePrint(BXGraphicsViewerWindow* viewer, void (BXGraphicsViewerWindow::*drawer)())
{
    RunTheChartPagePrint(viewer, drawer);
}

// The entries of the drawing loop: the viewer's screen drawer, or the tag in the error log
// when the loop hands no viewer.
inline void RunThePieFamilyEntry(SRefCon viewer, void (BXGraphicsViewerWindow::*draw)(int16_t, int16_t, GDHandle, int, long),
                                 int16_t depth, int16_t flags, GDHandle device, const char* tag)
{
    if (!viewer) {
        SendCharMessage(tag);
        return;
    }
    (reinterpret_cast<BXGraphicsViewerWindow*>(viewer)->*draw)(depth, flags, device, 0, -1);
}

