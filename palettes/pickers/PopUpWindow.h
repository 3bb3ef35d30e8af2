#pragma once
// The pop-up window protocol every picker follows. The opener constructs the pop-up at a
// point in global coordinates (as a rule the bottom-left corner of the control clicked)
// with an in-out number: the current value in, the status out (1 showing, 0 not). It then
// runs the pop-up's ModalMainEventLoop, reads the result through the pop-up's getters and
// deletes it. There is no cancel: an outside click or Escape returns whatever the pop-up
// holds at that moment, the initial value unless the user changed it.
//
// While a pop-up exists (window type 4) the Preferences and Quit items are disabled; its
// destruction enables them again. An opener that is a movable-modal dialog disables them
// again afterwards.
#include "app/window/BaseWindow.h"
#include "app/window/PortAndKindScopes.h"

// The window record of every pop-up.
inline constexpr short kPopUpWindowResource = 500;

// What every picker does alike: made on the pop-up window record; ended by a press outside,
// by Escape, and by a release in its content once a pick allows it; its port made current
// on activation.
class PopUpPicker : public BaseWindow {
public:
    PopUpPicker() : BaseWindow(kPopUpWindowResource) {}
    ~PopUpPicker() override;

    void ModalMouseUpInContent(EventRecord& event) override;
    void HandleOutsideContentClick(EventRecord& event) override;
    void HandleKeyDown(EventRecord& event) override;
    void Activate(EventRecord& event) override;
    void Deactivate(EventRecord& event) override;
    // The port bounds.
    virtual void GetContentRect(Rect* rect);

protected:
    // Draws the content through a device loop with `draw`, the port current meanwhile.
    void DrawContentThroughDeviceLoop(DeviceLoopDrawingUPP draw);
    // While the button is down: waits for the next movement (true, the mouse in local
    // coordinates) or the release (false; the picker ends if the press reached it).
    bool NextMovementOfThePress(Point* local);
    // The same, answering true only while the mouse is over the picker; the press has then
    // reached it.
    bool NextMovementOverThePicker(Point* local);

    int endsOnMouseUp = 0;   // a release in the content ends the picker
    int pressedInside = 0;   // the press being followed has reached the picker
};

// The second half of construction, once the window exists: the pop-up type, the size, the
// place (the point, then the nearest corner that keeps the window on the screens), no
// modality (a failure is logged with `modalityFailureLog` and the pop-up works on), shown.
void PlacePopUpWindow(BaseWindow* popUp, Point where, short width, short height, const char* modalityFailureLog);

// Frames a selection ring (2-pixel pen) in the colour; framing it in white removes it.
void FrameSelectionRing(const Rect& ring, RGBColor colour);

// Erases the rectangle with the list background of the theme (the pickers' background).
void EraseWithListBackground(WindowRef window, const Rect& r);
