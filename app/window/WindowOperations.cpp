// The defaults of the window operations that do more than nothing: beeps for commands a
// window does not serve, the log lines of the preference and file commands, and the
// answers the other windows rely on.
#include "app/window/BaseWindow.h"

#include "app/application/ApplicationAxisDefaults.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "platform/core/Geometry.h"
#include "platform/core/System.h"

#include <cstdio>
#include <cstring>

// Supplies the base answers for window commands, which mostly beep, log a line or show an alert
// and change no data. Queries answer with a placeholder text, zero or a null pointer, and some
// leave their output arguments unwritten, so callers need values of their own ready. The axis and
// diagram getters are different: they pass the request on to the application's defaults as long as
// an application object exists. The small drawing and mouse helpers work through the current
// graphics port.
void BaseWindow::MessageFromSourceToUser(SourceUserMessage, BaseWindow* other, void*)
{
    if (other == this) SendCharMessage("@");
}

// The log line is written when the window passed in is this very object. The message kind and the
// data pointer are not looked at.
void BaseWindow::MessageFromUserToSource(SourceUserMessage, BaseWindow* other, void*)
{
    if (other == this) SendCharMessage("@");
}

void BaseWindow::FillInCStringForTableWindowCell(long, long, char* text)
{
    // Four bytes are copied, the three characters and the terminating zero, so the buffer must
    // hold at least four. The cell position plays no part.
    if (text) std::memcpy(text, "N/A", 4);
}

void BaseWindow::ClickedInToolbarButton() { SysBeep(100); }

// The wheel over the window: only whether the mouse is over the port is found out.
static int MouseIsOverPort(CGrafPtr port)
{
    if (!port) return 0;
    GrafPtr previous = nullptr;
    GetPort(&previous);
    // GetMouse answers in the coordinates of the current port, so this port must be set before the
    // call for the point to be comparable with its bounds.
    SetPort(port);
    Point mouse;
    GetMouse(&mouse);
    Rect bounds;
    GetPortBounds(port, &bounds);
    // PtInRect counts the top and left edges as inside but not the bottom and right ones: with
    // bounds from 0 to 100, 0 is inside and 100 is not. InsideDrawingArea leaves out all four
    // edges.
    const int inside = PtInRect(mouse, &bounds) ? 1 : 0;
    SetPort(previous);
    return inside;
}

void BaseWindow::HandleMouseWheelAxisY(int, int, int, int, int) { (void)MouseIsOverPort(windowPort); }
void BaseWindow::HandleMouseWheelAxisX(int, int, int, int, int) { (void)MouseIsOverPort(windowPort); }

void BaseWindow::DoCutCommand() { SysBeep(10); }
void BaseWindow::DoPasteCommand() { SysBeep(10); }
void BaseWindow::DoClearCommand() { SysBeep(10); }
void BaseWindow::DoSelectAllCommand() { SysBeep(10); }
// The text is neither read nor released, so it stays with the caller.
void BaseWindow::PlaceTabdelimitedDataAtCurrentOrigo(char*, long) { SysBeep(10); }

int BaseWindow::ExportViewerContentToPath(char*, long, FSRef*)
{
    SysBeep(10);
    // Zero tells the caller that nothing was exported. Neither the path nor the file reference has
    // been touched.
    return 0;
}

void BaseWindow::SetInsertionpoint(long, long) { SysBeep(10); }

void BaseWindow::DoGeneralPreferences() { SendCharMessage("@ do g pref 222222222222"); }
void BaseWindow::DoWorkSheetPreferences() { SendCharMessage("@ sdsd ghjgh 8678245768 hjkb ff"); }
void BaseWindow::DoDataBasePreferences() { SendCharMessage("@ 45445445445467667667676898988988898"); }
void BaseWindow::DoViewerPreferences() { SendCharMessage("@ dfgdfgdfg567567567hjhjhjkbnnmbndddfsweeerw223423"); }
void BaseWindow::DoDataManipulatorPreferences() { SendCharMessage("@ pfp4869 wugla 5 8 fhke s8gjkqp gkl 2 4 5"); }

void BaseWindow::LoadViewerAttributes(FSSpec*)
{
    AlertTheUserWithThisMessage("A viewer template can only be loaded when a viewer is the front window", nullptr);
}

void BaseWindow::DoWindowExport() { SendCharMessage("@ 098kjhiuy      r r    rrrr  rr r r"); }
void BaseWindow::DoWindowExportAllPagesAsPDF() { SendCharMessage("@ 098kjhiuy      r r    rrrr  rr r r"); }
void BaseWindow::DoWindowImport() { SendCharMessage("@  eee  ee e eeeeeeee eee  666 4 8   1 2  89  f e"); }
// The message is logged and no redraw is started.
void BaseWindow::DelayedRedrawMessage() { SendCharMessage("@ zx"); }
void BaseWindow::DoWorkSheetSetVariableFormatForSelectedDateVariables() { SysBeep(100); }

void BaseWindow::GetOriginColorAndMarkerForActiveStateDatasource(long, RGBColor*, int*, int*)
{
    // The colour and the two numbers are not written, so a caller must set them beforehand if it
    // reads them afterwards.
    SendCharMessage("BaseWindow::GetOriginColorAndMarkerForActiveStateDatasource");
}

void BaseWindow::SetOriginColorAndMarkerForActiveStateDatasource(long, RGBColor*, int, int)
{
    SendCharMessage("BaseWindow::SetOriginColorAndMarkerForActiveStateDatasource");
}

// The viewer's default chart settings are the application's.
void* BaseWindow::GetPointerToViewersZmapColorPalette() { return nullptr; }

StructAxisProperty* BaseWindow::GetPointerToViewersTheDefaultStructuralAxisProperty()
{
    // The application object is tested first, so TheApplicationAxisDefaults is not called without
    // one. Callers must be ready for null, as with the getters below.
    return TheGlobalApplicationClass ? TheApplicationAxisDefaults()->GetPointerToViewersTheDefaultStructuralAxisProperty()
                                     : nullptr;
}

StructAxisProperty* BaseWindow::GetPointerToViewersTheDefaultPolarAxisProperty()
{
    return TheGlobalApplicationClass ? TheApplicationAxisDefaults()->GetPointerToViewersTheDefaultPolarAxisProperty()
                                     : nullptr;
}

TernaryAxisProperty* BaseWindow::GetPointerToViewersTheDefaultTernaryAxisProperty()
{
    return TheGlobalApplicationClass ? TheApplicationAxisDefaults()->GetPointerToViewersTheDefaultTernaryAxisProperty()
                                     : nullptr;
}

ClusterDiagramParameters* BaseWindow::GetPointerToViewersTheDefaultClusterDiagramProperties()
{
    return TheGlobalApplicationClass
               ? TheApplicationAxisDefaults()->GetPointerToViewersTheDefaultClusterDiagramProperties()
               : nullptr;
}

SpiderAxisProperty* BaseWindow::GetPointerToViewersTheDefaultSpiderAxisProperty()
{
    return TheGlobalApplicationClass ? TheApplicationAxisDefaults()->GetPointerToViewersTheDefaultSpiderAxisProperty()
                                     : nullptr;
}

BarSeriesAxisProperty* BaseWindow::GetPointerToViewersTheDefaultBarSeriesAxisProperty()
{
    return TheGlobalApplicationClass ? TheApplicationAxisDefaults()->GetPointerToViewersTheDefaultBarSeriesAxisProperty()
                                     : nullptr;
}

ThreeDAxisProperty* BaseWindow::GetPointerToViewersTheDefaultThreeDAxisProperty()
{
    return TheGlobalApplicationClass ? TheApplicationAxisDefaults()->GetPointerToViewersTheDefaultThreeDAxisProperty()
                                     : nullptr;
}

void BaseWindow::DrawPage(PMRect pageRect, unsigned long page)
{
    const double width = pageRect.right - pageRect.left, height = pageRect.bottom - pageRect.top;
    // The text starts a twentieth of the page in from the left and up from the bottom: a page 600
    // wide and 800 high with its corner at 0, 0 gives 30, 760. It goes to the current port, which
    // the caller must have set.
    MoveTo(static_cast<int16_t>(pageRect.left + width / 20), static_cast<int16_t>(pageRect.bottom - height / 20));
    char text[96];
    // The fixed words take 50 characters and the largest 64-bit page number 20, so the text fits
    // the 96 bytes, and its length fits the 16-bit count that DrawText takes.
    std::snprintf(text, sizeof text, "This method (DrawPage) should be overridden: Page %lu", page);
    DrawText(text, 0, static_cast<int16_t>(std::strlen(text)));
}

Boolean BaseWindow::StandardModalDialogEventFilter(DialogRef dialog, EventRecord* event, DialogItemIndex* item, void*)
{
    // The standard filter gives the usual keyboard handling of dialogs. A true result means that
    // the event was dealt with and that the item number is filled in; the user data pointer is not
    // used.
    return StdFilterProc(dialog, event, item);
}
