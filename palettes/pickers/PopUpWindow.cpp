// The parts of the pop-up window protocol the pickers share.
#include "palettes/pickers/PopUpWindow.h"

#include "foundation/log/ErrorLog.h"
#include "graphics/port/PagePort.h"
#include "platform/core/Geometry.h"
#include "platform/windows/Windows.h"

// Supplies the default event handling of a picker and the drawing helpers around it. Releases,
// outside clicks and Escape all finish by ending the modal loop. The press-following methods and
// the device loop take their area from the virtual GetContentRect, so a picker that narrows it
// also narrows where it draws and tracks.
PopUpPicker::~PopUpPicker() = default;

void PopUpPicker::ModalMouseUpInContent(EventRecord&)
{
    // Until a pick sets the flag, releases do nothing, so the release of the opening press cannot
    // close the picker.
    if (endsOnMouseUp) EndModalLoop();
}

void PopUpPicker::HandleOutsideContentClick(EventRecord&)
{
    EndModalLoop();
}

void PopUpPicker::HandleKeyDown(EventRecord& event)
{
    if ((event.message & charCodeMask) == kEscapeCharCode) EndModalLoop();
}

void PopUpPicker::Activate(EventRecord&)
{
    windowIsActive = 1;
    InitializeTheGraphPort();
    if (windowPort) SetPort(windowPort);
}

void PopUpPicker::Deactivate(EventRecord&)
{
    if (windowPort) SetPort(windowPort);
    windowIsActive = 0;
}

void PopUpPicker::GetContentRect(Rect* rect)
{
    // Without a port the rectangle keeps whatever the caller put in it.
    if (rect && windowPort) GetPortBounds(windowPort, rect);
}

void PopUpPicker::DrawContentThroughDeviceLoop(DeviceLoopDrawingUPP draw)
{
    Rect content;
    GetContentRect(&content);
    RgnHandle region = NewRgn();
    if (!region) return;
    RectRgn(region, &content);
    // The picker itself travels as the reference value, since the drawing callback is a static
    // function.
    DeviceLoop(region, draw, reinterpret_cast<SRefCon>(this), 0);
    DisposeRgn(region);
}

bool PopUpPicker::NextMovementOfThePress(Point* local)
{
    MouseTrackingResult result = 0;
    TrackMouseLocation(windowPort, local, &result);
    if (result != kMouseTrackingMouseUp) return true;
    if (pressedInside) EndModalLoop();
    return false;
}

// False means either a release or a position outside the content; only the release ends the press.
bool PopUpPicker::NextMovementOverThePicker(Point* local)
{
    if (!NextMovementOfThePress(local)) return false;
    Rect content;
    GetContentRect(&content);
    if (!PtInRect(*local, &content)) return false;
    pressedInside = 1;
    return true;
}

void PlacePopUpWindow(BaseWindow* popUp, Point where, short width, short height, const char* modalityFailureLog)
{
    WindowRef window = popUp->GetWindowPtr();
    popUp->SetWindowType(kWindowTypePicker);
    SizeWindow(window, width, height, true);
    MoveWindow(window, where.h, where.v, false);
    // Starts as the requested point, which therefore stands if the constraint leaves it alone.
    Point corrected = where;
    popUp->ConstrainWindowFromProvidedPointReturnNewPoint(&where, &corrected);
    MoveWindow(window, corrected.h, corrected.v, false);
    if (SetWindowModality(window, kWindowModalityNone, nullptr) != noErr) SendCharMessage(modalityFailureLog);
    ShowWindow(window);
}

// The pen state is restored, but it does not include the colour: the port's foreground stays at
// the ring colour.
void FrameSelectionRing(const Rect& ring, RGBColor colour)
{
    PenState saved;
    GetPenState(&saved);
    PenSize(2, 2);
    RGBForeColor(&colour);
    FrameRect(&ring);
    SetPenState(&saved);
}

void EraseWithListBackground(WindowRef window, const Rect& r)
{
    SetThemeWindowBackground(window, kThemeBrushListViewBackground, false);
    EraseRect(&r);
}
