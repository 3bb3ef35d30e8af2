// Page objects before they are built: an object is made and deleted, keeps its kind,
// flags, frame and opacities, and has no picture.
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

#include <cstdlib>
#include <cstring>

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

BXOtherPlotObjects::~BXOtherPlotObjects()
{
    std::free(text);
}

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

// Without the colour-theme patching of axes, two-dimensional axes keep their own colours.
void BXGraphicsViewerWindow::PatchTheBinaryPlotAxisPropertyForTheme()
{
    static int logged = 0;
    LogOnce(&logged, "stub: PatchTheBinaryPlotAxisPropertyForTheme");
}

// Text lines keep their text, orientation, font and colour as plain fields until page
// objects are built; equation tags as the curve fits use them.
void BXOtherPlotObjects::SetText(const char* newText)
{
    std::free(text);
    text = nullptr;
    if (!newText) return;
    const size_t n = std::strlen(newText) + 1;
    text = static_cast<char*>(std::malloc(n));
    if (text) std::memcpy(text, newText, n);
}

char* BXOtherPlotObjects::GetPointerToText() { return text; }
void BXOtherPlotObjects::SetTextOrientation(int degrees) { textOrientation = degrees; }
int BXOtherPlotObjects::GetTextOrientation() { return textOrientation; }
void BXOtherPlotObjects::SetFontStyle(BXFontStyle style) { fontStyle = style; }
BXFontStyle BXOtherPlotObjects::GetFontStyle() { return fontStyle; }
void BXOtherPlotObjects::SetFontSize(int size) { fontSize = size; }
int BXOtherPlotObjects::GetFontSize() { return fontSize; }
void BXOtherPlotObjects::SetFont(short family) { font = family; }
short BXOtherPlotObjects::GetFont() { return font; }

void BXOtherPlotObjects::SetLineColor(RGBColor* colour)
{
    if (colour) lineColour = *colour;
}

RGBColor* BXOtherPlotObjects::GetPointerToLineColor() { return &lineColour; }

void BXOtherPlotObjects::SetInsertedAsEquation(int tag)
{
    if (tag == -1)
        equationTag = equationTag == 2 ? -1 : 0;
    else
        equationTag = static_cast<signed char>(tag);
    equationPane = 0;
}

void BXOtherPlotObjects::SetInsertedAsEquation(int tag, unsigned long long pane)
{
    equationTag = static_cast<signed char>(tag == 1 ? 2 : tag);
    equationPane = pane;
    equationInUse = 1;
}

void BXOtherPlotObjects::SetInsertedAsEquation(int tag, int thickness, int type, RGBColor* colour,
                                               unsigned long long pane)
{
    SetInsertedAsEquation(tag, pane);
    lineThickness = thickness;
    lineType = type;
    if (colour) fillColour = *colour;
}

int BXOtherPlotObjects::IsItInsertedAsEquation() { return equationTag > 0 ? 1 : 0; }

int BXOtherPlotObjects::CanThisBeReUsedAsEquationForThisChartPane(unsigned long long pane)
{
    return equationPane == pane && equationTag > 0 && !equationInUse ? 1 : 0;
}

void BXOtherPlotObjects::MarkAsFreeToReUseAsEquationIfIDMatch(unsigned long long pane)
{
    if (equationPane == pane) equationInUse = 0;
}

unsigned long long BXOtherPlotObjects::GetEquationPaneID() { return equationPane; }
