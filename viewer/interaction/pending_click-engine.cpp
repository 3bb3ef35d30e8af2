// Presses in the drawing area that other parts of the viewer serve, until they are built:
// each answers that it did not take the press.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

namespace {
void LogOnce(int* logged, const char* name)
{
    if ((*logged)++ == 0) SendCharMessage("stub: ", name);
}
} // namespace

void BXGraphicsViewerWindow::HandleZoomToolPressInDrawingArea(Point, Point, int, int, int, int)
{
    static int logged = 0;
    LogOnce(&logged, "HandleZoomToolPressInDrawingArea");
}

void BXGraphicsViewerWindow::HandleDataObjectPressInDrawingArea(Point, Point, int, int, int, int)
{
    static int logged = 0;
    LogOnce(&logged, "HandleDataObjectPressInDrawingArea");
}

int BXGraphicsViewerWindow::HandleOtherObjectAndLiveDiaClicked(Point, Point, int, int, int, int)
{
    static int logged = 0;
    LogOnce(&logged, "HandleOtherObjectAndLiveDiaClicked");
    return 0;
}

int BXGraphicsViewerWindow::HandleDoubleClickInDrawingArea(Point)
{
    static int logged = 0;
    LogOnce(&logged, "HandleDoubleClickInDrawingArea");
    return 0;
}

int BXGraphicsViewerWindow::HandleContextualMenus(Point, int, int)
{
    static int logged = 0;
    LogOnce(&logged, "HandleContextualMenus");
    return 0;
}

int BXGraphicsViewerWindow::WasTextToolUsed(Point*)
{
    static int logged = 0;
    LogOnce(&logged, "WasTextToolUsed");
    return 0;
}

int BXGraphicsViewerWindow::WasLineToolUsed(Point*)
{
    static int logged = 0;
    LogOnce(&logged, "WasLineToolUsed");
    return 0;
}

int BXGraphicsViewerWindow::WasPolygonToolUsed(Point*)
{
    static int logged = 0;
    LogOnce(&logged, "WasPolygonToolUsed");
    return 0;
}

int BXGraphicsViewerWindow::WasRectToolUsed(Point*, int)
{
    static int logged = 0;
    LogOnce(&logged, "WasRectToolUsed");
    return 0;
}

int BXGraphicsViewerWindow::WasRoundRectToolUsed(Point*, int)
{
    static int logged = 0;
    LogOnce(&logged, "WasRoundRectToolUsed");
    return 0;
}

int BXGraphicsViewerWindow::WasOvalToolUsed(Point*, int)
{
    static int logged = 0;
    LogOnce(&logged, "WasOvalToolUsed");
    return 0;
}
