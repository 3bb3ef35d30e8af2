// Stand-ins for operations of the header's pop-up buttons that are being built alongside.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

void BXGraphicsViewerWindow::GetConnectionThicknessAndTypeForAllSelectedAndNameDrawn(int* thickness, int* type)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: ", "GetConnectionThicknessAndTypeForAllSelectedAndNameDrawn");
    if (thickness) *thickness = -1;
    if (type) *type = -1;
}
