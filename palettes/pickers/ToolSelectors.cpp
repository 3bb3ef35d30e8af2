// The viewer's tool selectors: one design, five button rows.
#include "palettes/pickers/ToolSelectors.h"
#include "palettes/common/BackgroundPlacard.h"

#include "app/application/ApplicationDrawingResources.h"
#include "foundation/log/ErrorLog.h"
#include "platform/core/Geometry.h"
#include "platform/core/Time.h"
#include "platform/windows/Windows.h"

namespace {
// Builds a row of icon buttons in a pop-up and turns one click into the selected index. The
// constructors differ in the starting index, the width and the icons they hand to Construct, which
// creates the controls and reports the status through the caller's number. HandleClick then
// updates the index and ends the modal loop, after which the opener reads it.
constexpr short kSelectorButtonResource = 144;
constexpr const char* kModalityFailure = "@ Mulihj y5 81 92 91 91 ry";
} // namespace

ViewerToolSelector::~ViewerToolSelector()
{
    // The buttons go with the placard they are embedded in, the placard with the root.
    if (rootControl) DisposeControl(rootControl);
    else if (placard) DisposeControl(placard);
}

// Runs from the constructors of the derived classes, not from the base constructor, so
// ButtonAllowed already reaches the zoom selector's override with its flags set.
void ViewerToolSelector::Construct(Point where, int* value, int initial, short width, const std::vector<int>& icons)
{
    // Cleared first, so that each early return below reports failure; the callers have already
    // read the initial variant from it.
    if (value) *value = 0;
    selected = initial;
    endsOnMouseUp = 0;
    pressedInside = 0;
    if (!WasWindowCreationSuccessful()) return;
    PlacePopUpWindow(this, where, width, 36, kModalityFailure);
    // The window is shown by the placing; the controls follow, and a failure leaves a
    // selector the opener does not run.
    if (!MakeTheRootAndBackgroundPlacard(platformWindow, Rect{-5, -5, 8000, 6000}, &rootControl, &placard, true))
        return;
    ApplicationDrawingResources* app = TheApplicationDrawingResources();
    for (int icon : icons) {
        ControlRef button = GetNewControl(kSelectorButtonResource, platformWindow);
        if (!button) return;
        buttons.push_back(button);
        ControlButtonContentInfo content{};
        content.contentType = kControlContentIconRef;
        content.u.iconRef = app ? app->GetViewersIconRef(icon) : nullptr;
        if (content.u.iconRef) SetBevelButtonContentInfo(button, &content);
    }
    for (int k = 0; k < static_cast<int>(buttons.size()); ++k) {
        // Each button gets a 32-pixel slot after a 4-pixel margin: three start at 4, 36 and 68 and
        // fill a width of 100, two fill 68.
        MoveControl(buttons[k], static_cast<SInt16>(4 + 32 * k), 4);
        if (EmbedControl(buttons[k], placard) != noErr) {
            SendCharMessage("Failed to embed");
            return;
        }
        SetControl32BitValue(buttons[k], k == selected ? 1 : 0);
        if (!ButtonAllowed(k)) DisableControl(buttons[k]);
    }
    controlsBuilt = 1;
    if (value) *value = 1;
}

void ViewerToolSelector::Activate(EventRecord& event)
{
    PopUpPicker::Activate(event);
    if (placard) ActivateControl(placard);
    if (rootControl) ActivateControl(rootControl);
}

// The port is set and the controls are deactivated before the base class marks the window
// inactive.
void ViewerToolSelector::Deactivate(EventRecord& event)
{
    if (windowPort) SetPort(windowPort);
    if (placard) DeactivateControl(placard);
    if (rootControl) DeactivateControl(rootControl);
    PopUpPicker::Deactivate(event);
}

// The placard and the buttons cover the window: nothing of its own to draw.
void ViewerToolSelector::DrawBackground(int16_t, int16_t, GDHandle, SRefCon) {}

void ViewerToolSelector::Draw()
{
    if (!windowPort) return;
    const PortScope scope(windowPort);
    DrawContentThroughDeviceLoop(&ViewerToolSelector::DrawBackground);
    // A row that was only partly built is not drawn.
    if (controlsBuilt) DrawControls(platformWindow);
    FlushPortBuffer();
}

void ViewerToolSelector::HandleClick(EventRecord& event)
{
    if (!windowPort) return;
    const PortScope scope(windowPort);
    // GlobalToLocal converts in place and relies on the current port, hence the copy and the port
    // scope above.
    Point local = event.where;
    GlobalToLocal(&local);
    int hit = -1;
    ControlRef under = nullptr;
    for (int k = 0; k < static_cast<int>(buttons.size()); ++k) {
        Rect r{};
        GetControlBounds(buttons[k], &r);
        if (PtInRect(local, &r)) hit = k;
    }
    // Returning before endsOnMouseUp is set keeps the selector open after a click on a disabled
    // button.
    if (hit >= 0 && !ButtonAllowed(hit)) return;
    if (hit >= 0) under = buttons[hit];
    else FindControl(local, platformWindow, &under);
    if (under) {
        // The tracking result is not used: a press on an allowed button picks it wherever the
        // mouse is released.
        TrackControl(under, local, nullptr);
        endsOnMouseUp = 1;
        EndModalLoop();
        if (hit >= 0) {
            selected = hit;
            for (int k = 0; k < static_cast<int>(buttons.size()); ++k) SetControl32BitValue(buttons[k], k == hit);
        }
        // Drawn and flushed before the wait, so the new choice is visible for 20 ticks, a third of
        // a second.
        for (ControlRef b : buttons) Draw1Control(b);
        FlushPortBuffer();
        Delay(20, nullptr);
        return;
    }
    // A click on no control ends the selector with the selection unchanged.
    FlushPortBuffer();
    endsOnMouseUp = 1;
    Delay(20, nullptr);
    EndModalLoop();
}

TextToolSelector::TextToolSelector(Point where, int* value)
{
    const int initial = value ? *value : 0;
    // Variant 2 has no button in this row of two and starts as 0, the button with icon 152.
    Construct(where, value, initial == 2 ? 0 : initial, 68, {152, 154});
}

ZoomToolSelector::ZoomToolSelector(Point where, int* value, int zAllowed, int xAllowed)
    : zNotAllowed(zAllowed ? 0 : 1), xNotAllowed(xAllowed ? 0 : 1)
{
    int initial = value ? *value : 0;
    // A starting zoom that is not allowed falls back to 2, which ButtonAllowed never refuses. With
    // value 0 and zAllowed 0, zNotAllowed is 1 and the third button, icon 149, starts switched on.
    if ((initial == 0 && zNotAllowed) || (initial == 1 && xNotAllowed)) initial = 2;
    Construct(where, value, initial, 100, {151, 150, 149});
}

ShapeToolSelector::ShapeToolSelector(Point where, int* value)
{
    // The value is the button index as it stands: 1 switches on icon 156. One outside the row
    // switches on no button and stays the selection until a click picks another.
    Construct(where, value, value ? *value : 0, 100, {155, 156, 157});
}

LineToolSelector::LineToolSelector(Point where, int* value)
{
    Construct(where, value, value ? *value : 0, 68, {158, 159});
}

LabelColorOrConnectionTypeSelector::LabelColorOrConnectionTypeSelector(Point where, int* value)
{
    Construct(where, value, value ? *value : 0, 68, {188, 189});
}
