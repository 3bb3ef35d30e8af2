// Operations the keyboard and the palette requests call whose own code is not here yet:
// each logs once and does the least its callers need.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

namespace {
void LogOnce(int* logged, const char* name)
{
    if ((*logged)++ == 0) SendCharMessage("stub: ", name);
}
} // namespace

// The page's landed move of the selected, unlocked objects and chart parts.
void BXGraphicsViewerWindow::OffsetSelectedOtherObjects(int dx, int dy)
{
    static int logged = 0;
    LogOnce(&logged, "OffsetSelectedOtherObjects");
    OffsetSelectedAndUnLockedLiveChartsAndLegendsAndOtherObjectsNew(nullptr, dx, dy);
}

// The objects' move above already took the chart parts along.
void BXGraphicsViewerWindow::OffsetSelectedLiveChartsAndLegends(int, int)
{
    static int logged = 0;
    LogOnce(&logged, "OffsetSelectedLiveChartsAndLegends");
}

int BXGraphicsViewerWindow::NudgeAllSelectedAxisTextItems(int, int)
{
    static int logged = 0;
    LogOnce(&logged, "NudgeAllSelectedAxisTextItems");
    return 0;
}

void BXGraphicsViewerWindow::DeleteRelevantAndSelectedNOTUSEDGlobalPlotObjects()
{
    static int logged = 0;
    LogOnce(&logged, "DeleteRelevantAndSelectedNOTUSEDGlobalPlotObjects");
}

void BXGraphicsViewerWindow::SetTheViewerIntoGraphicObjectSelectionMode()
{
    static int logged = 0;
    LogOnce(&logged, "SetTheViewerIntoGraphicObjectSelectionMode");
}

// The selected drawn objects are deleted undoably, as one undo set.
void BXGraphicsViewerWindow::DoClearCommand()
{
    static int logged = 0;
    LogOnce(&logged, "DoClearCommand");
    if (!AreThereAnyOtherObjectsSelected() || GetSelectedActionSelButton() != 3) return;
    SetNewUndoSetFlag(1);
    DeleteSelectedOtherObjects();
    SetNewUndoSetFlag(0);
}
