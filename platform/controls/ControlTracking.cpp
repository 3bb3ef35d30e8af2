// Hits, tracking, drawing, focus and keys of the controls, and the multi-line text calls.
#include "platform/controls/ControlModel.h"

#include "platform/core/FieldAccess.h"
#include "platform/core/Geometry.h"
#include "platform/events/EventClock.h"
#include "platform/events/Events.h"
#include "platform/events/Timers.h"
#include "platform/files/Files.h"
#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/scrap/Scrap.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

using namespace controls_internal;

// --- Hits, tracking, drawing, focus and keys ------------------------------------------------------

// Where a scroll bar's or slider's parts lie along its long side: the arrows at the ends
// (scroll bars only), the track between them and a thumb that travels the track less its
// own length. A slider's thumb is 12 pixels; a scroll bar's is in proportion to its view.
struct RangeGeometry {
    bool vertical;
    int32_t lo, hi;   // the long side's extent in window coordinates
    int32_t arrow;    // each arrow's length
    int32_t track;    // the length between the arrows
    int32_t thumb;    // the thumb's length
};

static RangeGeometry RangeGeometryOf(const OpaqueControlRef* c)
{
    const Rect& b = c->bounds;
    RangeGeometry g{};
    g.vertical = (b.bottom - b.top) > (b.right - b.left);
    g.lo = g.vertical ? b.top : b.left;
    g.hi = g.vertical ? b.bottom : b.right;
    g.arrow = c->kind == kControlKindScrollBar ? std::min<int32_t>(15, (g.hi - g.lo) / 4) : 0;
    g.track = std::max<int32_t>(1, g.hi - g.lo - 2 * g.arrow);
    const int64_t range = static_cast<int64_t>(c->maximum) - c->minimum;
    int32_t thumb = 12;
    if (c->kind == kControlKindScrollBar)
        thumb = std::max<int32_t>(16, range + c->viewSize > 0
                                          ? static_cast<int32_t>(static_cast<int64_t>(g.track) * c->viewSize /
                                                                 (range + c->viewSize))
                                          : g.track);
    g.thumb = std::min(thumb, g.track);
    return g;
}

// The first pixel of the thumb at the control's value.
static int32_t ThumbStart(const OpaqueControlRef* c, const RangeGeometry& g)
{
    const int64_t range = static_cast<int64_t>(c->maximum) - c->minimum;
    if (range <= 0) return g.lo + g.arrow;
    return g.lo + g.arrow +
           static_cast<int32_t>((static_cast<int64_t>(c->value) - c->minimum) * (g.track - g.thumb) / range);
}

// The value of a slider whose thumb is centred on the point, nearest first and held to the
// range: both ends are reached with the pointer still inside the control, and the thumb at
// that value lies under the point, so a drag of the thumb stays on it.
static int32_t SliderValueAt(const OpaqueControlRef* c, Point p)
{
    const RangeGeometry g = RangeGeometryOf(c);
    const int64_t range = static_cast<int64_t>(c->maximum) - c->minimum;
    const int64_t travel = g.track - g.thumb;
    if (range <= 0 || travel <= 0) return c->value;
    const int64_t offset = static_cast<int64_t>(g.vertical ? p.v : p.h) - g.lo - g.thumb / 2;
    const int64_t steps = std::clamp<int64_t>((offset * range * 2 + travel) / (travel * 2), 0, range);
    return static_cast<int32_t>(c->minimum + steps);
}

// The value of a scroll bar whose thumb, grabbed at `pressedAt` with the bar at
// `valueAtPress`, has been dragged to the point: the thumb keeps the grabbed spot under the
// pointer along the bar (nearest value, held to the range), whatever the distance across.
static int32_t ScrollBarValueDraggedTo(const OpaqueControlRef* c, int32_t valueAtPress, Point pressedAt, Point p)
{
    const RangeGeometry g = RangeGeometryOf(c);
    const int64_t range = static_cast<int64_t>(c->maximum) - c->minimum;
    const int64_t travel = g.track - g.thumb;
    if (range <= 0 || travel <= 0) return c->value;
    const int64_t moved = g.vertical ? static_cast<int64_t>(p.v) - pressedAt.v : static_cast<int64_t>(p.h) - pressedAt.h;
    const int64_t twice = moved * range * 2;
    const int64_t steps = (twice >= 0 ? twice + travel : twice - travel) / (travel * 2);
    return static_cast<int32_t>(std::clamp<int64_t>(valueAtPress + steps, c->minimum, c->maximum));
}

static ControlPartCode PartAt(OpaqueControlRef* c, Point p)
{
    const Rect& b = c->bounds;
    switch (c->kind) {
    case kControlKindPushButton:
    case kControlKindBevelButton:
        return kControlButtonPart;
    case kControlKindCheckBox:
        return kControlCheckBoxPart;
    case kControlKindRadioButton:
        return kControlRadioButtonPart;
    case kControlKindPopupButton:
        return kControlMenuPart;
    case kControlKindEditText:
    case kControlKindEditUnicodeText:
    case kControlKindHITextView:
        return kControlEditTextPart;
    case kControlKindStaticText:
        return kControlLabelPart;
    case kControlKindIcon:
        return kControlIconPart;
    case kControlKindPicture:
        return kControlPicturePart;
    case kControlKindClock:
        return kControlClockPart;
    case kControlKindListBox:
        return kControlListBoxPart;
    case kControlKindDataBrowser:
        return kControlDataBrowserPart;
    case kControlKindColorWell:
        return kControlImageWellPart;
    case kControlKindLittleArrows:
        return p.v < (b.top + b.bottom) / 2 ? kControlUpButtonPart : kControlDownButtonPart;
    case kControlKindTabs: {
        int n = static_cast<int>(c->tabNames.size());
        if (n == 0) return kControlNoPart;
        int width = std::max(1, b.right - b.left);
        int i = std::clamp((p.h - b.left) * n / width, 0, n - 1);
        return static_cast<ControlPartCode>(i + 1);
    }
    case kControlKindScrollBar:
    case kControlKindSlider: {
        const RangeGeometry g = RangeGeometryOf(c);
        const int32_t at = g.vertical ? p.v : p.h;
        if (at < g.lo + g.arrow) return kControlUpButtonPart;
        if (at >= g.hi - g.arrow) return kControlDownButtonPart;
        const int32_t pos = ThumbStart(c, g);
        if (at < pos) return kControlPageUpPart;
        if (at >= pos + g.thumb) return kControlPageDownPart;
        return kControlIndicatorPart;
    }
    case kControlKindUserPane:
        if (c->hitTestProc) return c->hitTestProc(c, p);
        return kControlNoPart;
    default:
        return kControlNoPart;
    }
}

static OpaqueControlRef* Deepest(OpaqueControlRef* c, Point p)
{
    // Later siblings lie above earlier ones.
    for (auto it = c->children.rbegin(); it != c->children.rend(); ++it) {
        OpaqueControlRef* k = *it;
        if (!k->visible) continue;
        if (!PtInRect(p, &k->bounds)) continue;
        if (OpaqueControlRef* d = Deepest(k, p)) return d;
    }
    if (c->kind == kControlKindRoot) return nullptr;
    return PtInRect(p, &c->bounds) ? c : nullptr;
}

ControlPartCode FindControl(Point testPoint, WindowRef window, ControlRef* outControl)
{
    ControlPartCode part = kControlNoPart;
    ControlRef found = FindControlUnderMouse(testPoint, window, &part);
    if (found && (!EffectiveActive(found) || !IsControlEnabled(found) || part == kControlNoPart)) {
        // Inactive controls and parts that take no clicks answer no part.
        part = kControlNoPart;
        if (outControl) *outControl = nullptr;
        return part;
    }
    if (outControl) *outControl = found;
    return part;
}

ControlRef FindControlUnderMouse(Point where, WindowRef window, ControlPartCode* outPart)
{
    if (outPart) *outPart = kControlNoPart;
    WindowControls* wc = ControlsOf(window, false);
    if (!wc || !wc->root) return nullptr;
    OpaqueControlRef* c = Deepest(wc->root, where);
    if (c && outPart) *outPart = PartAt(c, where);
    return c;
}

// The effect of a completed click on a part, as a user's click would have it.
static ControlPartCode ApplyClick(OpaqueControlRef* c, ControlPartCode part, ControlActionUPP actionProc, Point where,
                                  bool runAction = true)
{
    if (!EffectiveActive(c) || !IsControlEnabled(c)) return kControlNoPart;
    ControlActionUPP action = !runAction ? nullptr : actionProc ? actionProc : c->action;
    switch (c->kind) {
    case kControlKindCheckBox:
        if (c->autoToggle) SetValue(c, c->value == 1 ? 0 : 1);
        break;
    case kControlKindRadioButton:
        if (c->autoToggle || (c->parent && c->parent->kind == kControlKindRadioGroup)) SetValue(c, 1);
        break;
    case kControlKindBevelButton:
        if (c->behavior & kControlBehaviorToggles) SetValue(c, c->value ? 0 : 1);
        else if (c->behavior & kControlBehaviorSticky) SetValue(c, 1);
        break;
    case kControlKindTabs:
        if (part >= 1 && static_cast<size_t>(part) <= c->tabEnabled.size() && c->tabEnabled[part - 1])
            SetValue(c, part);
        break;
    case kControlKindScrollBar:
    case kControlKindSlider:
        // The thumb lands where the click is.
        if (part == kControlIndicatorPart && c->kind == kControlKindSlider) SetValue(c, SliderValueAt(c, where));
        if (action) {
            action(c, part);
            if (!Live(c)) return part;
        }
        break;
    case kControlKindLittleArrows:
        c->lastPressedPart = part;
        if (action) action(c, part);
        break;
    case kControlKindUserPane:
        if (c->trackingProc && (c->features & kControlHandlesTracking)) return c->trackingProc(c, where, action);
        // A pane that leaves the tracking to the caller's action gets it once for a click,
        // as a held press gets it at every step: a tab strip's menu button opens its menu
        // from the action.
        if (action) {
            action(c, part);
            if (!Live(c)) return part;
        }
        break;
    default:
        break;
    }
    return part;
}

// Whether a press can still be followed: the button is down and, on the fake clock, some
// timer is left that could ever bring the release (a test that posts a press alone gets the
// one-shot click rather than a loop that never ends).
static bool PressStillHeld()
{
    if (!StillDown()) return false;
    uint64_t due = 0;
    return !EventClockIsFake() || NextTimerDueMicroseconds(&due);
}

// How long a press on a scroll bar's arrow or page area is held before it repeats.
constexpr uint64_t kFirstScrollRepeat = 350000;   // microseconds

// A press held on the control: the action procedure runs at the press and then at least
// once per tick wherever the mouse is, until the button comes up. The click counts only
// when it comes up inside the part it started on.
//
// A scroll bar's arrows and page areas repeat only once the press has been held a moment
// (kFirstScrollRepeat): an ordinary click, a tenth of a second down, scrolls one step,
// where repeating from the first tick made it page through a whole sheet.
//
// A slider's thumb follows the pointer: from the press on, each round sets the value from
// where the mouse is (the widget shows it) before the action runs, so a live action sees
// the value the thumb stands at. A release inside the slider leaves the last value and
// counts as a click on the thumb; a release outside counts for nothing, as for every other
// part, so the value goes back to where the press found it and the action is told once more.
static ControlPartCode TrackHeldPress(OpaqueControlRef* c, ControlPartCode part, ControlActionUPP action,
                                      Point startPoint)
{
    WindowRef window = c->window;
    const bool grabbed = window && !IsMouseTrackingActive() && BeginMouseTracking(window) == noErr;
    GrafPtr port = window ? GetWindowPort(window) : nullptr;
    Point where = startPoint;
    bool released = false;
    // A slider's thumb is centred on the pointer; a scroll bar's keeps the spot it was
    // grabbed at, so that the view moves with the hand from the first pixel.
    const bool scrollBar = c->kind == kControlKindScrollBar;
    const bool thumbFollows = (c->kind == kControlKindSlider || scrollBar) && part == kControlIndicatorPart;
    const int32_t valueAtPress = c->value;
    int32_t valueActedOn = c->value;
    auto valueAt = [&](Point p) {
        return scrollBar ? ScrollBarValueDraggedTo(c, valueAtPress, startPoint, p) : SliderValueAt(c, p);
    };
    // Moves a following thumb to the mouse, then runs the action.
    auto step = [&]() {
        if (thumbFollows) {
            const int32_t v = valueAt(where);
            if (v != c->value) SetValue(c, v);
        }
        if (!action) return;
        valueActedOn = c->value;
        action(c, part);
    };
    step();
    const bool repeatsAfterAMoment = scrollBar && !thumbFollows;
    const uint64_t firstRepeat = EventClockMicroseconds() + kFirstScrollRepeat;
    while (Live(c) && !released) {
        // A release already queued is taken with its place; without one the press must
        // still be held (an action may have run a loop of its own that took the release).
        // Checking the hold reads the server's events, so a release can arrive just then:
        // it is taken with its place too, not left in the queue.
        EventRecord up;
        if (!EventAvail(mUpMask, &up) && !PressStillHeld() && !EventAvail(mUpMask, &up)) break;
        MouseTrackingResult result = kMouseTrackingMouseMoved;
        TrackMouseLocationWithOptions(port, 0, 1.0 / 60.0, &where, nullptr, &result);
        released = result == kMouseTrackingMouseUp || result == kMouseTrackingUserCancelled;
        if (!released && Live(c) && (!repeatsAfterAMoment || EventClockMicroseconds() >= firstRepeat)) step();
    }
    if (grabbed) EndMouseTracking();
    if (!Live(c)) return kControlNoPart;
    if (!released) {
        // The release was taken elsewhere (an action's own loop, or it came in while the hold
        // was checked): read the mouse local to the control's window, as the tracking does,
        // not to whatever port is current, or a release on the control would count as outside.
        GrafPtr current = nullptr;
        GetPort(&current);
        if (port) SetPort(port);
        GetMouse(&where);
        if (port) SetPort(current);
    }
    const bool inside = PtInRect(where, &c->bounds);
    if (thumbFollows) {
        // The thumb is under the pointer whatever part the geometry now puts there. A
        // slider let go outside goes back; a scroll bar's thumb stays where it was dragged
        // (a hand drags it loosely beside the bar).
        const bool kept = inside || scrollBar;
        const int32_t v = kept ? valueAt(where) : valueAtPress;
        if (v != c->value) SetValue(c, v);
        if (action && c->value != valueActedOn) {
            action(c, part);
            if (!Live(c)) return kControlNoPart;
        }
        if (!kept) return kControlNoPart;
        return ApplyClick(c, part, nullptr, where, false);
    }
    if (!inside || PartAt(c, where) != part) return kControlNoPart;
    // The action has run throughout: the click's own effect is all that is left.
    return ApplyClick(c, part, nullptr, where, false);
}

ControlPartCode TrackControl(ControlRef control, Point startPoint, ControlActionUPP actionProc)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !PtInRect(startPoint, &c->bounds)) return kControlNoPart;
    ControlPartCode part = PartAt(c, startPoint);
    if (part == kControlNoPart) return part;
    if (!EffectiveActive(c) || !IsControlEnabled(c)) return kControlNoPart;
    // A press on a slider's track brings the thumb to it and drags it from there, as the
    // slider's widget does where it takes its own presses: no slider's action moves the
    // value for a page part, so the thumb would stay where it was.
    if (c->kind == kControlKindSlider && (part == kControlPageUpPart || part == kControlPageDownPart))
        part = kControlIndicatorPart;
    ControlActionUPP action = actionProc ? actionProc : c->action;
    // A press and release that came together keep the one-shot click. A user pane is
    // followed only when it has an action and no tracking of its own; others take their
    // presses themselves.
    const bool followed = c->kind != kControlKindUserPane ||
                          (action && !(c->trackingProc && (c->features & kControlHandlesTracking)));
    if (followed && PressStillHeld()) return TrackHeldPress(c, part, action, startPoint);
    return ApplyClick(c, part, actionProc, startPoint);
}

ControlPartCode HandleControlClick(ControlRef control, Point where, EventModifiers modifiers,
                                   ControlActionUPP actionProc)
{
    (void)modifiers;
    OpaqueControlRef* c = Live(control);
    if (!c) return kControlNoPart;
    if (IsEditKind(c->kind) && c->window) SetKeyboardFocus(c->window, c, kControlEditTextPart);
    return TrackControl(c, where, actionProc);
}

ControlPartCode PlatformClickControl(ControlRef control, ControlPartCode part)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !EffectiveVisible(c)) return kControlNoPart;
    Point where{(c->bounds.top + c->bounds.bottom) / 2, (c->bounds.left + c->bounds.right) / 2};
    if (part == kControlNoPart) part = PartAt(c, where);
    if (c->kind == kControlKindTabs && part >= 1 && !c->tabNames.empty()) {
        int n = static_cast<int>(c->tabNames.size());
        where.h = c->bounds.left + (2 * part - 1) * (c->bounds.right - c->bounds.left) / (2 * n);
    }
    if (c->kind == kControlKindLittleArrows) {
        where.v = part == kControlUpButtonPart ? c->bounds.top + 1 : c->bounds.bottom - 2;
    }
    if (c->kind == kControlKindPopupButton && part > kControlNoPart && part != kControlMenuPart) {
        // A pop-up "clicked" on an item number chooses that item.
        if (!EffectiveActive(c) || !IsControlEnabled(c)) return kControlNoPart;
        WidgetValueChanged(c, part, true, kControlMenuPart);
        return kControlMenuPart;
    }
    if (IsEditKind(c->kind) && c->window) SetKeyboardFocus(c->window, c, kControlEditTextPart);
    ControlPartCode hit = ApplyClick(c, part, nullptr, where);
    if (hit == kControlNoPart || !Live(c)) return hit;
    if (c->kind == kControlKindRadioButton && c->parent && c->parent->kind == kControlKindRadioGroup) {
        OpaqueControlRef* group = c->parent;
        SendControlHit(c, hit);
        if (Live(group)) SendControlHit(group, hit);
        return hit;
    }
    SendControlHit(c, hit);
    return hit;
}

ControlPartCode PlatformTakeTheLastPressedPart(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return kControlNoPart;
    const ControlPartCode part = c->lastPressedPart;
    c->lastPressedPart = kControlNoPart;
    return part;
}

int PlatformTypeIntoControl(ControlRef control, const char* utf8)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !utf8 || !IsEditKind(c->kind) || c->locked) return 0;
    if (!EffectiveActive(c) || !IsControlEnabled(c)) return 0;
    if (c->styled) PullTextViewStyles(c);
    else GtkPullText(c);
    std::string in = IsValidUTF8(utf8) ? std::string(utf8) : MacRomanToUTF8(utf8);
    RememberTextForUndo(c);
    // A backspace (8) or delete (127) removes the selection or the character before the caret.
    std::string pending;
    auto flush = [&]() {
        if (pending.empty()) return;
        std::string ok = FilterText(c, pending);
        pending.clear();
        if (!Live(c)) return;
        size_t a = std::min(c->selStart, c->text.size()), b = std::min(c->selEnd, c->text.size());
        ReplaceControlText(c, a, b, ok);
        c->selStart = c->selEnd = a + ok.size();
    };
    for (size_t i = 0; in[i]; ++i) {
        char ch = in[i];
        if (ch == 8 || ch == 127) {
            flush();
            if (!Live(c)) return 0;
            size_t a = std::min(c->selStart, c->text.size()), b = std::min(c->selEnd, c->text.size());
            if (a == b && a > 0) {
                a = a - 1;
                while (a > 0 && (static_cast<unsigned char>(c->text[a]) & 0xC0) == 0x80) --a;
            }
            ReplaceControlText(c, a, b, std::string());
            c->selStart = c->selEnd = a;
            continue;
        }
        pending += ch;
    }
    flush();
    if (!Live(c)) return 0;
    size_t s = c->selStart;
    GtkSyncText(c);
    if (c->styled) GtkApplyTextViewStyles(c);
    c->selStart = c->selEnd = s;
    GtkSyncSelection(c);
    return 1;
}

static void DrawTree(OpaqueControlRef* c)
{
    if (!c->visible) return;
    if (c->kind != kControlKindRoot) Draw1Control(c);
    for (OpaqueControlRef* k : c->children) DrawTree(k);
}

void Draw1Control(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !EffectiveVisible(c)) return;
    GtkRedraw(c);
}

void DrawControls(WindowRef window)
{
    WindowControls* wc = ControlsOf(window, false);
    if (wc && wc->root) DrawTree(wc->root);
}

void UpdateControls(WindowRef window, RgnHandle updateRegion)
{
    (void)updateRegion;
    DrawControls(window);
}

void IdleControls(WindowRef window)
{
    WindowControls* wc = ControlsOf(window, false);
    if (!wc) return;
    std::vector<OpaqueControlRef*> all(wc->all);
    for (OpaqueControlRef* c : all) {
        if (Live(c) && c->idleProc && (c->features & kControlWantsIdle)) c->idleProc(c);
    }
}

static bool CanFocus(const OpaqueControlRef* c)
{
    if (!EffectiveVisible(c) || !EffectiveActive(c) || !IsControlEnabled(const_cast<OpaqueControlRef*>(c)))
        return false;
    if (c->kind == kControlKindUserPane) return (c->features & kControlSupportsFocus) != 0;
    return KindTakesTheKeyboardFocus(c->kind);
}

static void SetFocusTo(WindowControls* wc, OpaqueControlRef* c, ControlFocusPart part)
{
    OpaqueControlRef* old = wc->focus;
    if (old == c) return;
    wc->focus = nullptr;
    if (old && Live(old) && old->focusProc) old->focusProc(old, kControlFocusNoPart);
    wc->focus = c;
    if (c && c->focusProc) c->focusProc(c, part == kControlFocusNoPart ? static_cast<ControlFocusPart>(kControlFocusNextPart) : part);
    if (c && IsEditKind(c->kind)) {
        // A field that takes the focus by the keyboard selects its whole text.
        GtkPullText(c);
        c->selStart = 0;
        c->selEnd = c->text.size();
    }
    GtkSetFocus(c);
    if (!c && old && Live(old)) GtkDropFocus(old);
}

void controls_internal::WidgetTookTheFocus(OpaqueControlRef* c)
{
    c = Live(c);
    if (!c || !c->window || c->syncing) return;
    WindowControls* wc = ControlsOf(c->window, false);
    if (!wc || wc->focus == c || !CanFocus(c)) return;
    wc->focus = c;
}

OSErr SetKeyboardFocus(WindowRef window, ControlRef control, ControlFocusPart part)
{
    WindowControls* wc = ControlsOf(window, true);
    if (!wc) return errInvalidWindowRef;
    if (part == kControlFocusNoPart) return ClearKeyboardFocus(window);
    OpaqueControlRef* c = Live(control);
    if (!c || c->window != window) return paramErr;
    if (!CanFocus(c)) return errCouldntSetFocus;
    if (wc->focus == c) return noErr;
    SetFocusTo(wc, c, part);
    return noErr;
}

OSErr GetKeyboardFocus(WindowRef window, ControlRef* outControl)
{
    if (!outControl) return paramErr;
    *outControl = nullptr;
    if (!IsValidWindowPtr(window)) return errInvalidWindowRef;
    WindowControls* wc = ControlsOf(window, false);
    if (wc && wc->focus && Live(wc->focus)) *outControl = wc->focus;
    return noErr;
}

OSErr ClearKeyboardFocus(WindowRef window)
{
    WindowControls* wc = ControlsOf(window, false);
    if (!IsValidWindowPtr(window)) return errInvalidWindowRef;
    if (wc && wc->focus) SetFocusTo(wc, nullptr, kControlFocusNoPart);
    return noErr;
}

bool IsControlInsideItsWindow(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !IsValidWindowPtr(c->window)) return false;
    Rect port{0, 0, 0, 0};
    GetWindowPortBounds(c->window, &port);
    const Rect& b = c->bounds;
    return b.top < port.bottom && b.bottom > port.top && b.left < port.right && b.right > port.left;
}

static void FocusOrder(OpaqueControlRef* c, std::vector<OpaqueControlRef*>* out)
{
    if (c->kind != kControlKindRoot && CanFocus(c) && IsControlInsideItsWindow(c)) out->push_back(c);
    for (OpaqueControlRef* k : c->children) FocusOrder(k, out);
}

// One step along the window's focus order from `from` (the first or last control when
// `from` is not in it), round from the end to the start. A step that comes back to the
// control it started from (the window's only field) focuses it afresh: its whole text is
// picked for typing over, and its widget takes the keys again if the window's canvas had
// them. Answers false when no control can take the focus.
static bool StepFocus(WindowControls* wc, OpaqueControlRef* from, int step)
{
    std::vector<OpaqueControlRef*> order;
    FocusOrder(wc->root, &order);
    if (order.empty()) return false;
    auto it = std::find(order.begin(), order.end(), from);
    size_t next;
    if (it == order.end()) {
        next = step > 0 ? 0 : order.size() - 1;
    } else {
        size_t i = static_cast<size_t>(it - order.begin());
        next = (i + order.size() + step) % order.size();
    }
    OpaqueControlRef* c = order[next];
    if (c != wc->focus) {
        SetFocusTo(wc, c, step > 0 ? kControlFocusNextPart : kControlFocusPrevPart);
        return true;
    }
    if (IsEditKind(c->kind)) {
        GtkPullText(c);
        c->selStart = 0;
        c->selEnd = c->text.size();
    }
    GtkSetFocus(c);
    return true;
}

bool controls_internal::StepTheKeyboardFocusFrom(OpaqueControlRef* from, WindowRef window, int step)
{
    WindowControls* wc = IsValidWindowPtr(window) ? ControlsOf(window, false) : nullptr;
    if (!wc || !wc->root) return false;
    from = Live(from);
    return StepFocus(wc, from ? from : wc->focus, step);
}

static OSErr MoveFocus(WindowRef window, int step)
{
    WindowControls* wc = ControlsOf(window, false);
    if (!IsValidWindowPtr(window)) return errInvalidWindowRef;
    if (!wc || !wc->root) return errNoRootControl;
    StepFocus(wc, wc->focus, step);
    return noErr;
}

OSErr AdvanceKeyboardFocus(WindowRef window)
{
    return MoveFocus(window, 1);
}

OSErr ReverseKeyboardFocus(WindowRef window)
{
    return MoveFocus(window, -1);
}

ControlPartCode HandleControlKey(ControlRef control, SInt16 keyCode, SInt16 charCode, EventModifiers modifiers)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !EffectiveActive(c)) return kControlNoPart;
    if (c->kind == kControlKindUserPane) {
        return c->keyDownProc ? c->keyDownProc(c, keyCode, charCode, static_cast<int16_t>(modifiers))
                              : static_cast<ControlPartCode>(kControlNoPart);
    }
    if (c->kind == kControlKindClock) {
        // A clock's field takes a typed character over what is picked in it, as the field
        // does for the keys the toolkit hands it.
        GtkTypeIntoClock(c, charCode);
        return kControlClockPart;
    }
    if (c->kind == kControlKindDataBrowser) return controls_internal::StepTheListSelection(c, charCode);
    if (!IsEditKind(c->kind)) return kControlNoPart;
    if (c->keyFilter) {
        int16_t k = keyCode, ch = charCode;
        EventModifiers m = modifiers;
        if (c->keyFilter(c, &k, &ch, &m) == kControlKeyFilterBlockKey) return kControlNoPart;
        if (!Live(c)) return kControlNoPart;
        charCode = ch;
    }
    GtkPullText(c);
    size_t a = std::min(c->selStart, c->text.size()), b = std::min(c->selEnd, c->text.size());
    switch (charCode) {
    case 8:
    case 127:
        if (a == b && a > 0) {
            a = a - 1;
            while (a > 0 && (static_cast<unsigned char>(c->text[a]) & 0xC0) == 0x80) --a;
        }
        c->text.erase(a, b - a);
        c->selStart = c->selEnd = a;
        break;
    case 28:  // left arrow
        if (a == b && a > 0) {
            --a;
            while (a > 0 && (static_cast<unsigned char>(c->text[a]) & 0xC0) == 0x80) --a;
        }
        c->selStart = c->selEnd = a;
        GtkSyncSelection(c);
        return kControlEditTextPart;
    case 29:  // right arrow
        if (a == b && b < c->text.size()) {
            ++b;
            while (b < c->text.size() && (static_cast<unsigned char>(c->text[b]) & 0xC0) == 0x80) ++b;
        }
        c->selStart = c->selEnd = b;
        GtkSyncSelection(c);
        return kControlEditTextPart;
    default: {
        if (charCode < 32 && charCode != 13 && charCode != 9) return kControlEditTextPart;
        if ((charCode == 13 || charCode == 9) && c->singleLine) return kControlEditTextPart;
        std::string piece;
        if (charCode >= 0 && charCode < 256) {
            piece = MacRomanToUTF8(std::string(1, static_cast<char>(charCode)));
        } else {
            std::u16string u(1, static_cast<char16_t>(charCode));
            UTF16ToUTF8(u, &piece);
        }
        if (charCode == 13) piece = "\n";
        c->text.replace(a, b - a, piece);
        c->selStart = c->selEnd = a + piece.size();
        break;
    }
    }
    size_t s = c->selStart;
    GtkSyncText(c);
    c->selStart = c->selEnd = s;
    GtkSyncSelection(c);
    return kControlEditTextPart;
}

OSStatus SetControlDragTrackingEnabled(ControlRef control, Boolean tracks)
{
    return StoreField(Live(control), &OpaqueControlRef::dragTracking, tracks, paramErr);
}

OSStatus IsControlDragTrackingEnabled(ControlRef control, Boolean* tracks)
{
    return CopyFieldOut(Live(control), &OpaqueControlRef::dragTracking, tracks, paramErr);
}

OSStatus SetAutomaticControlDragTrackingEnabledForWindow(WindowRef window, Boolean tracks)
{
    return StoreField(ControlsOf(window, true), &WindowControls::autoDragTracking, tracks, errInvalidWindowRef);
}

OSStatus SetWindowTracksItsControls(WindowRef window, Boolean tracks)
{
    return StoreField(ControlsOf(window, true), &WindowControls::tracksItsControls, tracks, errInvalidWindowRef);
}

OSStatus SetWindowTracksItsSliders(WindowRef window, Boolean tracks)
{
    return StoreField(ControlsOf(window, true), &WindowControls::tracksItsSliders, tracks, errInvalidWindowRef);
}

OSStatus IsAutomaticControlDragTrackingEnabledForWindow(WindowRef window, Boolean* tracks)
{
    if (!tracks) return paramErr;
    WindowControls* wc = ControlsOf(window, false);
    if (!IsValidWindowPtr(window)) return errInvalidWindowRef;
    *tracks = wc && wc->autoDragTracking;
    return noErr;
}

static OpaqueControlRef* DeepestTracking(OpaqueControlRef* c, Point p)
{
    for (auto it = c->children.rbegin(); it != c->children.rend(); ++it) {
        OpaqueControlRef* k = *it;
        if (!k->visible || !PtInRect(p, &k->bounds)) continue;
        if (OpaqueControlRef* d = DeepestTracking(k, p)) return d;
    }
    if (c->kind == kControlKindRoot || !c->dragTracking || !EffectiveActive(c)) return nullptr;
    return PtInRect(p, &c->bounds) ? c : nullptr;
}

ControlRef PlatformDragTrackingControlAt(WindowRef window, Point localPoint)
{
    WindowControls* wc = ControlsOf(window, false);
    if (!wc || !wc->root || !wc->autoDragTracking) return nullptr;
    return DeepestTracking(wc->root, localPoint);
}

OSStatus PlatformSendControlDragEvent(ControlRef control, uint32_t kind, void* drag, Boolean* accepts)
{
    if (accepts) *accepts = false;
    OpaqueControlRef* c = Live(control);
    if (!c || kind < kEventControlDragEnter || kind > kEventControlDragReceive) return paramErr;
    EventRef event = nullptr;
    OSStatus status = CreateEvent(nullptr, kEventClassControl, kind, 0, 0, &event);
    if (status != noErr) return status;
    ControlRef ref = c;
    SetEventParameter(event, kEventParamDirectObject, typeControlRef, sizeof ref, &ref);
    SetEventParameter(event, kEventParamDragRef, typeDragRef, sizeof drag, &drag);
    status = SendEventToEventTarget(event, GetControlEventTarget(c));
    if (accepts && kind == kEventControlDragEnter) {
        Boolean yes = false;
        if (GetEventParameter(event, kEventParamControlWouldAcceptDrop, typeBoolean, nullptr, sizeof yes, nullptr,
                              &yes) == noErr)
            *accepts = yes;
    }
    ReleaseEvent(event);
    return status;
}

static std::string KindText(OSType kind)
{
    char s[5] = {static_cast<char>(kind >> 24), static_cast<char>(kind >> 16), static_cast<char>(kind >> 8),
                 static_cast<char>(kind), 0};
    for (int i = 0; i < 4; ++i) {
        if (s[i] < 32 || s[i] > 126) s[i] = '?';
    }
    return s;
}

static void DumpTree(FILE* f, OpaqueControlRef* c, int depth)
{
    fprintf(f, "%*s", depth * 4, "");
    fprintf(f, "Control %p '%s' bounds (%d, %d, %d, %d) value %d min %d max %d%s%s%s", static_cast<void*>(c),
            KindText(c->kind).c_str(), c->bounds.top, c->bounds.left, c->bounds.bottom, c->bounds.right, c->value,
            c->minimum, c->maximum, c->visible ? "" : " hidden", c->active ? "" : " inactive",
            c->enabled ? "" : " disabled");
    if (c->id.signature || c->id.id) fprintf(f, " ID '%s' %d", KindText(c->id.signature).c_str(), c->id.id);
    if (c->commandID) fprintf(f, " command '%s'", KindText(c->commandID).c_str());
    const std::string& t = TitleOf(c);
    if (!t.empty() && !c->password) fprintf(f, " \"%s\"", t.c_str());
    fprintf(f, "\n");
    for (OpaqueControlRef* k : c->children) DumpTree(f, k, depth + 1);
}

int DumpControlHierarchyToPath(WindowRef window, const char* path)
{
    if (!path || !IsValidWindowPtr(window)) return 0;
    WindowControls* wc = ControlsOf(window, false);
    char* text = nullptr;
    size_t length = 0;
    FILE* f = open_memstream(&text, &length);
    if (!f) return 0;
    const char* title = GetWindowTitleUTF8(window);
    fprintf(f, "Control hierarchy of window \"%s\"\n", title ? title : "");
    if (!wc || !wc->root) fprintf(f, "    (no root control)\n");
    else DumpTree(f, wc->root, 1);
    const bool made = fclose(f) == 0;
    // Written as every save of ours is: a temporary file beside it, renamed into place.
    const bool saved = made && SafeReplaceFile(path, [&](int refNum) {
                                   long count = static_cast<long>(length);
                                   return FSWrite(refNum, &count, text) == noErr ? 1 : 0;
                               }) == noErr;
    free(text);
    return saved ? 1 : 0;
}

OSStatus DumpControlHierarchy(WindowRef window, const FSSpec* dumpFile)
{
    if (!dumpFile) return paramErr;
    if (!IsValidWindowPtr(window)) return errInvalidWindowRef;
    size_t n = strnlen(dumpFile->path, sizeof dumpFile->path);
    if (n == 0 || n == sizeof dumpFile->path) return paramErr;
    std::string path(dumpFile->path, n);
    return DumpControlHierarchyToPath(window, path.c_str()) ? noErr : ioErr;
}


// --- Multi-line text ---------------------------------------------------------------------------

OSStatus TXNInitTextension(const TXNMacOSPreferredFontDescription*, ItemCount, TXNInitOptions)
{
    return noErr;
}

void TXNTerminateTextension()
{
}

Boolean TXNIsScrapPastable()
{
    ScrapRef scrap = nullptr;
    if (GetCurrentScrap(&scrap) != noErr) return false;
    Size size = 0;
    if (GetScrapFlavorSize(scrap, kScrapFlavorTypeUnicode, &size) == noErr && size > 0) return true;
    return GetScrapFlavorSize(scrap, kScrapFlavorTypeText, &size) == noErr && size > 0;
}
