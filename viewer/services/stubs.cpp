// The chart rendering services before they are built: no equation texts exist to be
// removed.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

void BXGraphicsViewerWindow::RemoveAllTextAsEquation()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: RemoveAllTextAsEquation");
}

// Until the axis-range service is built every chart keeps its automatic ranges and draws
// its plain axes (drawing mode 0).
int BXGraphicsViewerWindow::GetNewAxisPropertyForBinaryAxis(double*, double*, double*, double*, double*, double*,
                                                             double*, double*, double*, double*, double, double,
                                                             double, double, long, long, double*)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: GetNewAxisPropertyForBinaryAxis");
    return 0;
}
