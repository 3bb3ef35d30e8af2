// Page objects before they are built: an object is made and deleted, keeps its kind,
// flags, frame and opacities, and has no picture.
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"
#include "platform/core/Memory.h"
#include "platform/draw/QuickDraw.h"

namespace {
void LogOnce(int* logged, const char* text)
{
    if (*logged) return;
    *logged = 1;
    SendCharMessage(text);
}
} // namespace

BXOtherPlotObjects::BXOtherPlotObjects()
{
    static int logged = 0;
    LogOnce(&logged, "stub: BXOtherPlotObjects");
}

BXOtherPlotObjects::BXOtherPlotObjects(BaseWindow* window) : owner(window) {}

BXOtherPlotObjects::~BXOtherPlotObjects() = default;

void BXOtherPlotObjects::SetSelected(int on)
{
    if (on && (invisible || groupMember || state == kPageObjectChartAnchor || state >= kPageObjectUndoablyDeleted))
        return;
    selected = on ? 1 : 0;
}

void BXOtherPlotObjects::SetFillAndLineOpaqueness(float fill, float line)
{
    if (fill >= 0.0f && fill <= 1.0f) fillOpacity = fill;
    if (line >= 0.0f && line <= 1.0f) lineOpacity = line;
}

PicHandle BXOtherPlotObjects::GetPicHandleForObject()
{
    static int logged = 0;
    LogOnce(&logged, "stub: GetPicHandleForObject");
    return nullptr;
}

// Objects draw nothing yet.
void BXOtherPlotObjects::Draw(GraphicsPort*)
{
    static int logged = 0;
    LogOnce(&logged, "stub: BXOtherPlotObjects::Draw");
}

void BXOtherPlotObjects::DrawFrame(GraphicsPort*, RectStack**)
{
    static int logged = 0;
    LogOnce(&logged, "stub: BXOtherPlotObjects::DrawFrame");
}

void BXOtherPlotObjects::DrawYourMembersIntoThisCoordinateSystem(BaseWindow*, void*, AxisProperty*, void*, int, double,
                                                                 double, longRect*, DFPRect*, double, long)
{
    static int logged = 0;
    LogOnce(&logged, "stub: DrawYourMembersIntoThisCoordinateSystem");
}

// Printing and copying draw the page without the pan offset.
void BXGraphicsViewerWindow::SaveGlobalOffsetAndSetToZero()
{
    static int logged = 0;
    LogOnce(&logged, "stub: SaveGlobalOffsetAndSetToZero");
    drawing.savedGlobalOffset[0] = drawing.globalOffset[0];
    drawing.savedGlobalOffset[1] = drawing.globalOffset[1];
    drawing.globalOffset[0] = drawing.globalOffset[1] = 0;
}

void BXGraphicsViewerWindow::RestoreGlobalOffset()
{
    static int logged = 0;
    LogOnce(&logged, "stub: RestoreGlobalOffset");
    drawing.globalOffset[0] = drawing.savedGlobalOffset[0];
    drawing.globalOffset[1] = drawing.savedGlobalOffset[1];
}

// The delayed redraw after a pass: the request is cleared and the drawing area redrawn;
// the report of what changed comes with the selection tools.
void BXGraphicsViewerWindow::DelayedRedrawMessage()
{
    static int logged = 0;
    LogOnce(&logged, "stub: DelayedRedrawMessage");
    drawing.delayedActionRequest = 0;
    InvalidateDrawingArea();
    drawing.delayedAction = 0;
}

// No undo store, text engine or precise object frames exist yet.
void BXGraphicsViewerWindow::PurgeGraphObjectUndoStack()
{
    static int logged = 0;
    LogOnce(&logged, "stub: PurgeGraphObjectUndoStack");
}

void BXOtherPlotObjects::KillWEInstanceForTextBox()
{
    static int logged = 0;
    LogOnce(&logged, "stub: KillWEInstanceForTextBox");
}

void BXOtherPlotObjects::SetDFPScalingRect(DFPRect*)
{
    static int logged = 0;
    LogOnce(&logged, "stub: SetDFPScalingRect");
}

// No chart coordinates yet: the placard keeps page positions.
int BXGraphicsViewerWindow::FillInRealWorldCoordinatesIfPossibleFromLocalScreenCoordinates(Point*, double*, double*)
{
    static int logged = 0;
    LogOnce(&logged, "stub: FillInRealWorldCoordinatesIfPossibleFromLocalScreenCoordinates");
    return 0;
}

// Images are not kept yet: the attached data go at once, and the object is an image by kind.
void BXOtherPlotObjects::RemoveLine()
{
    static int logged = 0;
    LogOnce(&logged, "stub: RemoveLine");
}

void BXOtherPlotObjects::AssociatePictureWithObject(Picture** picture)
{
    static int logged = 0;
    LogOnce(&logged, "stub: AssociatePictureWithObject");
    if (picture) KillPicture(picture);
    if (state == 2) state = 3;
}

void BXOtherPlotObjects::AssociatePDFWithObject(char** pdf)
{
    static int logged = 0;
    LogOnce(&logged, "stub: AssociatePDFWithObject");
    if (pdf) DisposeHandle(pdf);
    if (state == 2) state = 3;
}

void BXOtherPlotObjects::SetPictureFrame(long)
{
    static int logged = 0;
    LogOnce(&logged, "stub: SetPictureFrame");
}
