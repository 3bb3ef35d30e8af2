// Where a chart type sits in the viewer's chart-type grid.
#include "viewer/core/BXGraphicsViewerWindow.h"

int BXGraphicsViewerWindow::GetCoordinatesForDiaID(long, long* column, long* row)
{
    if (column) *column = -1;
    if (row) *row = -1;
    return 0;
}
