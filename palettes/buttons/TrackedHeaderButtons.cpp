// The buttons windows draw in their own headers and track themselves: a push button, the
// row and column number toggles, a themed toggle and the icon toggle of object names.
// Each runs on a mouse-down, draws the pressed look at once and follows the mouse in the
// current port until the release.
#include "app/application/GlobalApplicationClass.h"

#include "foundation/platform/ThemeButtons.h"
#include "palettes/buttons/PointerGrab.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/core/Memory.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/icons/Icons.h"

#include <string>

namespace {

constexpr ButtonType kSmallBevelKind = 13;
constexpr unsigned long kStateActive = 1;
constexpr unsigned long kStatePressed = 2;
constexpr ButtonValue kValueOn = 0;
constexpr ButtonValue kValueOff = 1;

// The other icons of the name toggle: on, on pressed, off, off pressed.
constexpr int kNameIconOn = 6;
constexpr int kNameIconOnPressed = 5;
constexpr int kNameIconOff = 8;
constexpr int kNameIconOffPressed = 7;

ButtonValue Opposite(ButtonValue v) { return v == kValueOn ? kValueOff : kValueOn; }

// The port's text font becomes the theme font (family, size and face).
void UseThemeFontInPort(ThemeFontID id)
{
    Str255 name;
    int16_t size = 0;
    Style face = 0;
    if (GetThemeFont(id, 0, name, &size, &face) != noErr) return;
    int16_t family = 0;
    GetFNum(name, &family);
    TextFont(family);
    TextSize(size);
    TextFace(face);
}

// Measuring uses the small emphasized system font; every way out leaves the small system
// font in the port.
class NumberFontScope {
public:
    NumberFontScope() { UseThemeFontInPort(kThemeSmallEmphasizedSystemFont); }
    ~NumberFontScope() { UseThemeFontInPort(kThemeSmallSystemFont); }
};

void DrawNumber(const Rect& button, long number, bool right)
{
    CFStringRef text = PlatformCFStringCreateWithUTF8(std::to_string(static_cast<int32_t>(number)));
    if (!text) return;
    Point size{0, 0};
    int16_t baseline = 0;
    GetThemeTextDimensions(text, kThemeSmallSystemFont, kThemeStateActive, false, &size, &baseline);
    Rect box = button;
    if (right) box.right -= 4;
    box.top += static_cast<int16_t>(((button.bottom - button.top) - size.v) / 2);
    DrawThemeTextBox(text, kThemeSmallSystemFont, kThemeStateActive, false, &box, right ? teFlushRight : teCenter,
                     nullptr);
    CFRelease(text);
}

// One look of a themed button: its state and value.
struct Look {
    unsigned long state;
    ButtonValue value;
};

// Draws the change from one look to another, then the number when there is one.
void Show(Rect* button, ButtonType kind, Look from, Look to, const long* number, bool right)
{
    DrawOSButtonWithTransition(button, kind, from.state, from.value, 0, to.state, to.value, 0);
    if (number) DrawNumber(*button, *number, right);
}

// Leaving the button along its band of buttons: band 1 keeps the mouse within the
// button's columns (it left upward or downward), band 0 within its rows.
bool LeftAlongTheBand(Point mouse, const Rect& button, int band)
{
    if (band == 1) return mouse.h > button.left && mouse.h < button.right;
    return mouse.v > button.top && mouse.v < button.bottom;
}

// A press of a button followed until the mouse goes up (the caller holds the pointer for the
// press and for what it draws after it): `crossed` hears each time the mouse goes into (true)
// or out of the button, and `endsEarly`, after each move, may end the press at once
// (answering true). 1 when the press ended early; else 0, with *inside whether the mouse was
// last seen inside. *mouse is the last position.
template <class Crossed, class EndsEarly>
int FollowThePress(Point where, const Rect* button, Point* mouse, bool* inside, Crossed crossed, EndsEarly endsEarly)
{
    *inside = true;
    *mouse = where;
    for (;;) {
        MouseTrackingResult result = 0;
        TrackMouseLocation(nullptr, mouse, &result);
        if (result == kMouseTrackingMouseUp) return 0;
        const bool now = PtInRect(*mouse, button);
        if (now != *inside) {
            crossed(now);
            *inside = now;
        }
        if (endsEarly(*mouse, *inside)) return 1;
    }
}

// The shared tracking of the themed buttons. pressedValue: the value of the pressed look;
// toggled: the look drawn on a counted release; band < 0 for no band rule.
// lastPosition: the themed toggle decides on the last mouse position rather than on the
// last inside or outside state seen.
int TrackThemedButton(Point where, Rect* button, ButtonType kind, ButtonValue present, ButtonValue pressedValue,
                      Look toggled, const long* number, bool right, int band, bool lastPosition)
{
    const Look released{kStateActive, present};
    const Look pressed{kStatePressed, pressedValue};
    if (!button || !PtInRect(where, button)) return 0;
    Look shown = pressed;
    Show(button, kind, released, pressed, number, right);
    quorel::PointerGrab grab;
    bool inside = true;
    Point mouse = where;
    const int early = FollowThePress(
        where, button, &mouse, &inside,
        [&](bool now) {
            const Look next = now ? pressed : released;
            Show(button, kind, shown, next, number, right);
            shown = next;
        },
        [&](Point at, bool in) { return !in && band >= 0 && LeftAlongTheBand(at, *button, band); });
    if (early) {
        Show(button, kind, shown, toggled, number, right);
        return 1;
    }
    const bool counts = lastPosition ? PtInRect(mouse, button) : inside;
    if (!counts) {
        if (shown.state != released.state || shown.value != released.value)
            Show(button, kind, shown, released, number, right);
        return 0;
    }
    Show(button, kind, shown, toggled, number, right);
    return 1;
}

int NumberButton(Point where, Rect* button, long number, int band, int look, bool right)
{
    NumberFontScope font;
    const ButtonValue present = look == 0 ? kValueOn : kValueOff;
    const Look toggled{kStateActive, Opposite(present)};
    if (!StillDown()) {
        if (!button || !PtInRect(where, button)) return 0;
        DrawOSButton(button, kSmallBevelKind, toggled.state, toggled.value, 0);
        DrawNumber(*button, number, right);
        return 1;
    }
    return TrackThemedButton(where, button, kSmallBevelKind, present, kValueOff, toggled, &number, right, band,
                             false);
}

void PlotNameIcon(GlobalApplicationClass* app, int n, const Rect& r)
{
    if (CIcon** icon = app->GetApplicationOtherIconHandle(n)) PlotCIcon(&r, icon);
}

} // namespace

int ApplicationEventLoop::TriggerButtonClicked(Point where, Rect* button)
{
    if (!StillDown()) return button && PtInRect(where, button) ? 1 : 0;
    return TrackThemedButton(where, button, kSmallBevelKind, kValueOff, kValueOff, Look{kStateActive, kValueOff},
                             nullptr, false, -1, false);
}

int ApplicationEventLoop::TriggerWithRightIntButtonClickedCont(Point where, Rect* button, long number, int band,
                                                                 int look)
{
    return NumberButton(where, button, number, band, look, true);
}

int ApplicationEventLoop::TriggerWithCenteredIntButtonClickedCont(Point where, Rect* button, long number, int band,
                                                                    int look)
{
    return NumberButton(where, button, number, band, look, false);
}

int ApplicationEventLoop::ActivePassiveButtonClicked(Point where, Rect* button, int active, int kind)
{
    const ButtonValue present = active == 0 ? kValueOn : kValueOff;
    const Look toggled{kStateActive, Opposite(present)};
    if (!StillDown()) {
        if (!button || !PtInRect(where, button)) return 0;
        DrawOSButtonWithTransition(button, kind, kStateActive, present, 0, toggled.state, toggled.value, 0);
        return 1;
    }
    return TrackThemedButton(where, button, kind, present, present, toggled, nullptr, false, -1, true);
}

int GlobalApplicationClass::NameOnOffButtonClicked(Point where, Rect* button, int on)
{
    if (!button || !PtInRect(where, button)) return 0;
    // A click already released when it is handled counts, as it does on every other
    // button of the header: a quick tap on a row's label icon did nothing.
    if (!StillDown()) {
        PlotNameIcon(this, on ? kNameIconOff : kNameIconOn, *button);
        return 1;
    }
    const int pressedIcon = on ? kNameIconOnPressed : kNameIconOffPressed;
    const int releasedIcon = on ? kNameIconOn : kNameIconOff;
    // The icons stay put while they are drawn from.
    CIcon** handles[4] = {GetApplicationOtherIconHandle(kNameIconOn), GetApplicationOtherIconHandle(kNameIconOnPressed),
                          GetApplicationOtherIconHandle(kNameIconOff),
                          GetApplicationOtherIconHandle(kNameIconOffPressed)};
    for (CIcon** h : handles)
        if (h) HLock(reinterpret_cast<Handle>(h));
    PlotNameIcon(this, pressedIcon, *button);
    quorel::PointerGrab grab;
    bool inside = true;
    Point mouse = where;
    FollowThePress(
        where, button, &mouse, &inside, [&](bool now) { PlotNameIcon(this, now ? pressedIcon : releasedIcon, *button); },
        [](Point, bool) { return false; });
    if (inside) PlotNameIcon(this, on ? kNameIconOff : kNameIconOn, *button);
    for (CIcon** h : handles)
        if (h) HUnlock(reinterpret_cast<Handle>(h));
    return inside ? 1 : 0;
}
