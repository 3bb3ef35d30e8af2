// Stand-ins for operations of the header's pop-up buttons that are being built alongside.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

namespace {
// The counter is the calling method's own static, so every operation logs its name on its first
// call and stays silent afterwards.
void LogOnce(int* logged, const char* name)
{
    if ((*logged)++ == 0) SendCharMessage("stub: ", name);
}
} // namespace

void BXGraphicsViewerWindow::GetConnectionThicknessAndTypeForAllSelectedAndNameDrawn(int* thickness, int* type)
{
    static int logged = 0;
    LogOnce(&logged, "GetConnectionThicknessAndTypeForAllSelectedAndNameDrawn");
    // Either pointer may be null and is then skipped. Whatever is passed gets -1, so the caller's
    // variables do not keep an earlier value.
    if (thickness) *thickness = -1;
    if (type) *type = -1;
}

void BXGraphicsViewerWindow::ArrowsButtonAction(ControlRef, ControlPartCode)
{
    static int logged = 0;
    LogOnce(&logged, "ArrowsButtonAction");
}

void BXGraphicsViewerWindow::LineTypeButtonAction(ControlRef, ControlPartCode)
{
    static int logged = 0;
    LogOnce(&logged, "LineTypeButtonAction");
}

void BXGraphicsViewerWindow::LineThicknessButtonAction(ControlRef, ControlPartCode)
{
    static int logged = 0;
    LogOnce(&logged, "LineThicknessButtonAction");
}
