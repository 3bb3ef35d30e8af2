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
