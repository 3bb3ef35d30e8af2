// Viewer interaction before it is built.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

// No chart-type button is selected until the buttons exist: -1 and item -1.
int BXGraphicsViewerWindow::GetSelectedPushButton(int* item)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: GetSelectedPushButton");
    if (item) *item = -1;
    return -1;
}
