// The rest of the viewer core before it is built.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

// The chart-type menu buttons come with the viewer's command dispatch; without them the
// push buttons keep their first items.
int BXGraphicsViewerWindow::SetUpMenuButtons()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: SetUpMenuButtons");
    return 1;
}

// Until pages and groups are built: a chart's pane id is its index, and no chart belongs to
// a thematic group.
int64_t BXGraphicsViewerWindow::GetUniqueIDForThisChart(long chart)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: GetUniqueIDForThisChart");
    return chart;
}

void BXGraphicsViewerWindow::CreateDFPRectStackForThematicGroupsIfAny()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: CreateDFPRectStackForThematicGroupsIfAny");
}

void BXGraphicsViewerWindow::IfThisChartIsPartOfAThematicGroupEnsureItsExtremalsAreCalculated(long, int32_t* group,
                                                                                             long* master)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: IfThisChartIsPartOfAThematicGroupEnsureItsExtremalsAreCalculated");
    if (group) *group = -1;
    if (master) *master = -1;
}
