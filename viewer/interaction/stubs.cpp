// Viewer interaction before it is built.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/tables/BXTableObjects.h"
#include "platform/draw/QuickDraw.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <algorithm>
#include <cstdlib>

namespace {
void LogOnce(int* logged, const char* name)
{
    if ((*logged)++ == 0) SendCharMessage("stub: ", name);
}
} // namespace

// The fixed chart size option is off: the proposal stays as it is.
void BXGraphicsViewerWindow::FillInlongRectWithCorrectFixedSizeIfRequired(longRect*)
{
    static int logged = 0;
    LogOnce(&logged, "FillInlongRectWithCorrectFixedSizeIfRequired");
}

// Tables are placed on the page with the page layout: until then the queue is emptied.
void BXGraphicsViewerWindow::FlushCreatedTablesIntoThePlottingPipeline()
{
    static int logged = 0;
    LogOnce(&logged, "FlushCreatedTablesIntoThePlottingPipeline");
    void* table = nullptr;
    while (requests.newTables && requests.newTables->Pop(&table)) delete static_cast<BXTableObjects*>(table);
}

// The queued worksheet data are dropped until worksheets can be made from them.
void BXGraphicsViewerWindow::CreateThePendingWorksheets()
{
    static int logged = 0;
    LogOnce(&logged, "CreateThePendingWorksheets");
    void* data = nullptr;
    while (requests.pendingWorksheets && requests.pendingWorksheets->Pop(&data)) std::free(data);
    requests.pendingWorksheetChartType = kChartTypeNone;
}

// The editors a legend hit opens are not built yet: the hand-over is recorded.
void BXGraphicsViewerWindow::DoActionRealThingOnHitLegendTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(
    Point* where, int shift, int option, int command, int control)
{
    static int logged = 0;
    LogOnce(&logged, "DoActionRealThingOnHitLegendTheLiveDiagramAndHeaderAreaDoNotTouchOffSet");
    if (where) lastLegendHandOver.where = *where;
    lastLegendHandOver.flags[0] = shift;
    lastLegendHandOver.flags[1] = option;
    lastLegendHandOver.flags[2] = command;
    lastLegendHandOver.flags[3] = control;
    ++lastLegendHandOver.count;
}
