// Operations other parts of the viewer build, called here before they land.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

AxisProperty* BXGraphicsViewerWindow::CreateAxisPropertyFromCurrentButMaskThemeWithDefault()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: CreateAxisPropertyFromCurrentButMaskThemeWithDefault");
    return nullptr;
}
