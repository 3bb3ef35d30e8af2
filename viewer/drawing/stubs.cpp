// The chart rendering services before they are built: the empty pane draws nothing.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

void BXGraphicsViewerWindow::NewEmptyPlatenEntry(int16_t, int16_t, GDHandle, SRefCon)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: NewEmptyPlatenEntry");
}

// The help areas stay as the constructor pushed them.
void BXGraphicsViewerWindow::EnsureTheHelpAreasAreSetupCorrectly()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: EnsureTheHelpAreasAreSetupCorrectly");
}

// The proposal is taken as the free place.
void BXGraphicsViewerWindow::FillInBestRectLocationOnCurrectPage(longRect*)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: FillInBestRectLocationOnCurrectPage");
}
