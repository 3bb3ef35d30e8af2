// Stand-ins for operations that other parts of the viewer provide, until they arrive.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

void BXGraphicsViewerWindow::FillInMovablePointAndAnchorFromRect(Point* movable, Point* anchor, Rect*, Point*)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: FillInMovablePointAndAnchorFromRect");
    if (movable) *movable = Point{0, 0};
    if (anchor) *anchor = Point{0, 0};
}
