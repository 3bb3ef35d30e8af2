// The control model: creation, values, texts, tagged data, state, embedding, focus, hits
// and keys. Every call works on the model first; the GTK side follows it through the
// Gtk* hooks, which do nothing when no display exists.
#include "platform/controls/ControlRecord.h"

#include "platform/core/Geometry.h"
#include "platform/events/EventClock.h"
#include "platform/events/Events.h"
#include "platform/events/Timers.h"
#include "platform/core/System.h"
#include "platform/core/Tombstones.h"
#include "platform/core/TextConversion.h"
#include "platform/scrap/Scrap.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <unordered_set>

using namespace controls_internal;

namespace {

struct Registry {
    std::unordered_set<OpaqueControlRef*> live;
    // Disposed records stay a while (emptied) so a stale reference is recognised, never read
    // freed (platform/core/Tombstones.h).
    TombstoneRing<OpaqueControlRef> tombstones;
};

Registry& R()
{
    static Registry* registry = new Registry;
    return *registry;
}

std::string TextFromBytes(const char* bytes, size_t n)
{
    std::string s(bytes, n);
    return IsValidUTF8(s) ? s : MacRomanToUTF8(s);
}

std::string TextFromPascal(ConstStr255Param p)
{
    if (!p) return std::string();
    return TextFromBytes(reinterpret_cast<const char*>(p + 1), p[0]);
}

void DisposeOne(OpaqueControlRef* c);

void DisposeWindowControls(WindowRef window, void* data)
{
    auto* wc = static_cast<WindowControls*>(data);
    if (!wc) return;
    // Children before their parents; the list is in creation order, so go backwards.
    std::vector<OpaqueControlRef*> all(wc->all);
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (R().live.count(*it)) DisposeOne(*it);
    }
    (void)window;
    delete wc;
}

WindowControls* WC(OpaqueControlRef* c)
{
    return c && c->window ? static_cast<WindowControls*>(GetWindowControlData(c->window)) : nullptr;
}

void DisposeOne(OpaqueControlRef* c)
{
    if (WindowControls* wc = WC(c)) {
        if (wc->focus == c) wc->focus = nullptr;
        if (wc->root == c) wc->root = nullptr;
        wc->all.erase(std::remove(wc->all.begin(), wc->all.end(), c), wc->all.end());
    }
    if (c->parent) {
        auto& siblings = c->parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), c), siblings.end());
    }
    for (OpaqueControlRef* child : c->children) child->parent = nullptr;
    // The widgets go first, their signals disconnected while the models they name exist.
    GtkDestroyControl(c);
    if (c->browser) DataBrowserDispose(c);
    if (c->list) ListBoxDispose(c);
    DisposeControlEventTarget(c);
    R().live.erase(c);
    c->magic = 0;
    c->disposed = true;
    c->children.clear();
    c->children.shrink_to_fit();
    std::string().swap(c->title);
    std::string().swap(c->text);
    c->tabNames.clear();
    c->window = nullptr;
    c->parent = nullptr;
    R().tombstones.Bury(c);
}

void DisposeTree(OpaqueControlRef* c)
{
    std::vector<OpaqueControlRef*> kids(c->children);
    for (OpaqueControlRef* k : kids) {
        if (R().live.count(k)) DisposeTree(k);
    }
    DisposeOne(c);
}

// Puts a control (and what is embedded in it) in a window: the window's list, the event
// target's parent and, on a display, a widget in the control layer.
void Adopt(OpaqueControlRef* c, WindowRef window)
{
    if (c->window == window) return;
    c->window = window;
    if (WindowControls* wc = ControlsOf(window, true)) wc->all.push_back(c);
    SetControlEventTargetParent(c, window);
    GtkCreateControl(c);
    for (OpaqueControlRef* k : c->children) Adopt(k, window);
}

OpaqueControlRef* Make(OSType kind)
{
    auto* c = new OpaqueControlRef;
    c->kind = kind;
    R().live.insert(c);
    return c;
}

bool Contains(OpaqueControlRef* ancestor, OpaqueControlRef* c)
{
    for (OpaqueControlRef* p = c; p; p = p->parent) {
        if (p == ancestor) return true;
    }
    return false;
}

OSStatus Attach(OpaqueControlRef* c, OpaqueControlRef* container)
{
    if (c == container || Contains(c, container)) return errCantEmbedIntoSelf;
    if (c->kind == kControlKindRoot) return errCantEmbedRoot;
    if (c->parent) {
        auto& siblings = c->parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), c), siblings.end());
    }
    c->parent = container;
    container->children.push_back(c);
    if (container->window) Adopt(c, container->window);
    GtkSyncBounds(c);
    GtkSyncState(c);
    return noErr;
}

OSStatus EnsureRoot(WindowRef window, OpaqueControlRef** outRoot)
{
    WindowControls* wc = ControlsOf(window, true);
    if (!wc) return errInvalidWindowRef;
    if (!wc->root) {
        OpaqueControlRef* root = Make(kControlKindRoot);
        Rect port{};
        GetWindowPortBounds(window, &port);
        root->bounds = Rect{-32768, -32768, 32767, 32767};
        root->window = window;
        wc->all.push_back(root);
        wc->root = root;
        SetControlEventTargetParent(root, window);
    }
    *outRoot = wc->root;
    return noErr;
}

// The common end of every Create call: the control joins the window's root.
OSStatus Start(WindowRef window, const Rect* bounds, OSType kind, ControlRef* outControl, OpaqueControlRef** out)
{
    if (outControl) *outControl = nullptr;
    *out = nullptr;
    if (!bounds || !outControl) return paramErr;
    if (!IsValidWindowPtr(window)) return errInvalidWindowRef;
    OpaqueControlRef* root = nullptr;
    OSStatus status = EnsureRoot(window, &root);
    if (status != noErr) return status;
    OpaqueControlRef* c = Make(kind);
    c->bounds = *bounds;
    c->parent = root;
    root->children.push_back(c);
    *out = c;
    return noErr;
}

OSStatus Finish(WindowRef window, OpaqueControlRef* c, ControlRef* outControl)
{
    if (c->window != window) Adopt(c, window);
    *outControl = c;
    return noErr;
}

bool EffectiveVisible(const OpaqueControlRef* c)
{
    for (const OpaqueControlRef* p = c; p; p = p->parent) {
        if (!p->visible) return false;
    }
    return true;
}

bool EffectiveActive(const OpaqueControlRef* c)
{
    for (const OpaqueControlRef* p = c; p; p = p->parent) {
        if (!p->active) return false;
    }
    return true;
}

void SyncStateTree(OpaqueControlRef* c)
{
    GtkSyncState(c);
    for (OpaqueControlRef* k : c->children) SyncStateTree(k);
}

int16_t To16(int32_t v)
{
    return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}

// A radio group's value is the one-based index of its radio button that is on.
void RadioGroupChildChanged(OpaqueControlRef* group, OpaqueControlRef* on)
{
    int index = 0;
    int n = 0;
    for (OpaqueControlRef* k : group->children) {
        if (k->kind != kControlKindRadioButton) continue;
        ++n;
        if (k == on) {
            index = n;
        } else if (k->value != 0) {
            k->value = 0;
            GtkSyncValue(k);
        }
    }
    group->value = index;
}

void RadioGroupSet(OpaqueControlRef* group, int32_t value)
{
    int n = 0;
    for (OpaqueControlRef* k : group->children) {
        if (k->kind != kControlKindRadioButton) continue;
        ++n;
        int32_t v = n == value ? 1 : 0;
        if (k->value != v) {
            k->value = v;
            GtkSyncValue(k);
        }
    }
}

void SetValue(OpaqueControlRef* c, int32_t v)
{
    // A pop-up keeps a value beyond its entries (it then shows none): a chooser may start
    // with a value its menu does not offer.
    if (c->kind == kControlKindPopupButton) v = std::max(v, c->minimum);
    else v = Clamp(c, v);
    if (c->kind == kControlKindRadioGroup) {
        c->value = v;
        RadioGroupSet(c, v);
        return;
    }
    if (c->kind == kControlKindBevelButton && c->menu) c->menuValue = static_cast<MenuItemIndex>(std::max(0, v));
    c->value = v;
    if (c->kind == kControlKindRadioButton && v == 1 && c->parent && c->parent->kind == kControlKindRadioGroup) {
        RadioGroupChildChanged(c->parent, c);
    }
    GtkSyncValue(c);
}

void SetText(OpaqueControlRef* c, std::string utf8)
{
    if (c->singleLine) {
        for (char& ch : utf8) {
            if (ch == '\r' || ch == '\n') ch = ' ';
        }
    }
    c->text = std::move(utf8);
    c->selStart = c->selEnd = c->text.size();
    GtkSyncText(c);
}

// Copies out at most bufferSize bytes of a text (cut at a character boundary) and the
// whole size.
OSErr CopyOutText(const std::string& text, Size bufferSize, void* buffer, Size* actualSize)
{
    if (actualSize) *actualSize = static_cast<Size>(text.size());
    if (buffer && bufferSize > 0) {
        size_t n = UTF8CutLength(text, static_cast<size_t>(bufferSize));
        memcpy(buffer, text.data(), n);
    }
    return noErr;
}

template <typename T>
OSErr CopyOut(const T& value, Size bufferSize, void* buffer, Size* actualSize)
{
    if (actualSize) *actualSize = sizeof(T);
    if (!buffer) return noErr;
    if (bufferSize < static_cast<Size>(sizeof(T))) return errDataSizeMismatch;
    memcpy(buffer, &value, sizeof(T));
    return noErr;
}

template <typename T>
bool CopyIn(T* value, Size size, const void* data)
{
    if (!data || size < static_cast<Size>(sizeof(T))) return false;
    memcpy(value, data, sizeof(T));
    return true;
}

bool HasText(OSType kind)
{
    return IsTextKind(kind);
}

// Offsets of the selection as the caller counts them: UTF-16 units for the Unicode field
// and text views, bytes for the classic field.
bool CountsUTF16(const OpaqueControlRef* c)
{
    return c->kind != kControlKindEditText;
}

double LineHeightOf(const OpaqueControlRef* c)
{
    int size = (c->font.flags & kControlUseSizeMask) && c->font.size > 0 ? c->font.size : 0;
    if (!size) size = c->size == kControlSizeMini ? 9 : c->size == kControlSizeSmall ? 11 : 13;
    return size * 1.25;
}

}  // namespace

namespace controls_internal {

OpaqueControlRef* Live(ControlRef control)
{
    if (!control || !R().live.count(control)) return nullptr;
    return control->magic == kLiveControlMagic ? control : nullptr;
}

WindowControls* ControlsOf(WindowRef window, bool make)
{
    if (!IsValidWindowPtr(window)) return nullptr;
    auto* wc = static_cast<WindowControls*>(GetWindowControlData(window));
    if (!wc && make) {
        wc = new WindowControls;
        SetWindowControlData(window, wc);
        SetWindowControlDataDisposer(&DisposeWindowControls);
    }
    return wc;
}

bool IsTextKind(OSType kind)
{
    return kind == kControlKindEditText || kind == kControlKindEditUnicodeText || kind == kControlKindStaticText ||
           kind == kControlKindHITextView;
}

bool IsEditKind(OSType kind)
{
    return kind == kControlKindEditText || kind == kControlKindEditUnicodeText || kind == kControlKindHITextView;
}

int32_t Clamp(const OpaqueControlRef* c, int32_t v)
{
    if (v > c->maximum) v = c->maximum;
    if (v < c->minimum) v = c->minimum;
    return v;
}

void SendControlHit(OpaqueControlRef* c, ControlPartCode part)
{
    ControlRef ref = c;
    EventRef event = nullptr;
    if (CreateEvent(nullptr, kEventClassControl, kEventControlHit, 0, 0, &event) != noErr) return;
    SetEventParameter(event, kEventParamDirectObject, typeControlRef, sizeof ref, &ref);
    SetEventParameter(event, kEventParamControlPart, typeControlPartCode, sizeof part, &part);
    uint32_t mods = GetCurrentKeyModifiers();
    SetEventParameter(event, kEventParamKeyModifiers, typeUInt32, sizeof mods, &mods);
    SendEventToEventTarget(event, GetControlEventTarget(c));
    ReleaseEvent(event);
    if (!Live(c) || c->commandID == 0) return;
    HICommand command{};
    command.attributes = kHICommandFromControl;
    command.commandID = c->commandID;
    if (CreateEvent(nullptr, kEventClassCommand, kEventCommandProcess, 0, 0, &event) != noErr) return;
    SetEventParameter(event, kEventParamDirectObject, typeHICommand, sizeof command, &command);
    SendEventToEventTarget(event, GetControlEventTarget(c));
    ReleaseEvent(event);
}

void SendControlTrack(OpaqueControlRef* c, ControlPartCode part)
{
    ControlRef ref = c;
    EventRef event = nullptr;
    if (CreateEvent(nullptr, kEventClassControl, kEventControlTrack, 0, 0, &event) != noErr) return;
    SetEventParameter(event, kEventParamDirectObject, typeControlRef, sizeof ref, &ref);
    SetEventParameter(event, kEventParamControlPart, typeControlPartCode, sizeof part, &part);
    SendEventToEventTarget(event, GetControlEventTarget(c));
    ReleaseEvent(event);
}

void WidgetValueChanged(OpaqueControlRef* c, int32_t value, bool sendHit, ControlPartCode part)
{
    SetValue(c, value);
    if (c->kind == kControlKindRadioButton && c->parent && c->parent->kind == kControlKindRadioGroup && sendHit) {
        OpaqueControlRef* group = c->parent;
        SendControlHit(c, part);
        if (Live(group)) SendControlHit(group, part);
        return;
    }
    if (sendHit) SendControlHit(c, part);
}

void WidgetTextChanged(OpaqueControlRef* c, const std::string& utf8)
{
    c->text = utf8;
    if (c->selStart > c->text.size()) c->selStart = c->text.size();
    if (c->selEnd > c->text.size()) c->selEnd = c->text.size();
}

std::string FilterText(OpaqueControlRef* c, const std::string& utf8)
{
    if (!c->keyFilter && !c->singleLine) return utf8;
    std::string out;
    std::u16string units;
    UTF8ToUTF16(utf8, &units);
    size_t i = 0;
    while (i < units.size()) {
        size_t n = (units[i] >= 0xD800 && units[i] < 0xDC00 && i + 1 < units.size()) ? 2 : 1;
        std::u16string one = units.substr(i, n);
        i += n;
        std::string piece;
        UTF16ToUTF8(one, &piece);
        if (c->singleLine && (piece == "\r" || piece == "\n")) continue;
        if (c->keyFilter) {
            // The filter sees the character as its code (Mac Roman for what Mac Roman
            // holds, else the UTF-16 unit), with no key code or modifiers.
            std::string roman;
            int16_t charCode;
            if (n == 1 && UTF8ToMacRoman(piece, &roman) && roman.size() == 1) {
                charCode = static_cast<uint8_t>(roman[0]);
            } else {
                charCode = static_cast<int16_t>(one[0]);
            }
            int16_t keyCode = 0;
            EventModifiers mods = 0;
            ControlKeyFilterUPP filter = c->keyFilter;
            if (filter(c, &keyCode, &charCode, &mods) == kControlKeyFilterBlockKey) continue;
            if (!Live(c)) return std::string();
        }
        out += piece;
    }
    return out;
}

}  // namespace controls_internal

// --- Creation -------------------------------------------------------------------------------

OSStatus CreatePushButtonControl(WindowRef window, const Rect* bounds, CFStringRef title, ControlRef* outControl)
{
    OpaqueControlRef* c;
    OSStatus s = Start(window, bounds, kControlKindPushButton, outControl, &c);
    if (s != noErr) return s;
    c->title = PlatformCFStringUTF8(title);
    c->maximum = 1;
    return Finish(window, c, outControl);
}

static OSStatus CreateToggle(WindowRef window, const Rect* bounds, OSType kind, CFStringRef title, SInt32 value,
                             Boolean autoToggle, ControlRef* outControl)
{
    OpaqueControlRef* c;
    OSStatus s = Start(window, bounds, kind, outControl, &c);
    if (s != noErr) return s;
    c->title = PlatformCFStringUTF8(title);
    c->maximum = 2;  // room for the mixed value
    c->value = std::clamp<int32_t>(value, 0, 2);
    c->autoToggle = autoToggle != 0;
    return Finish(window, c, outControl);
}

OSStatus CreateCheckBoxControl(WindowRef window, const Rect* bounds, CFStringRef title, SInt32 initialValue,
                               Boolean autoToggle, ControlRef* outControl)
{
    return CreateToggle(window, bounds, kControlKindCheckBox, title, initialValue, autoToggle, outControl);
}

OSStatus CreateRadioButtonControl(WindowRef window, const Rect* bounds, CFStringRef title, SInt32 initialValue,
                                  Boolean autoToggle, ControlRef* outControl)
{
    return CreateToggle(window, bounds, kControlKindRadioButton, title, initialValue, autoToggle, outControl);
}

OSStatus CreateRadioGroupControl(WindowRef window, const Rect* bounds, ControlRef* outControl)
{
    OpaqueControlRef* c;
    OSStatus s = Start(window, bounds, kControlKindRadioGroup, outControl, &c);
    if (s != noErr) return s;
    c->maximum = INT32_MAX;
    c->features = kControlSupportsEmbedding;
    return Finish(window, c, outControl);
}

OSStatus CreateBevelButtonControl(WindowRef window, const Rect* bounds, CFStringRef title,
                                  ControlBevelThickness thickness, ControlBevelButtonBehavior behavior,
                                  ControlButtonContentInfoPtr info, SInt16 menuID,
                                  ControlBevelButtonMenuBehavior menuBehavior,
                                  ControlBevelButtonMenuPlacement menuPlacement, ControlRef* outControl)
{
    (void)thickness;
    (void)menuPlacement;
    OpaqueControlRef* c;
    OSStatus s = Start(window, bounds, kControlKindBevelButton, outControl, &c);
    if (s != noErr) return s;
    c->title = PlatformCFStringUTF8(title);
    c->behavior = static_cast<ControlBevelButtonBehavior>(behavior | menuBehavior);
    c->maximum = 1;
    if (info) c->content = *info;
    c->menuID = menuID;
    if (menuID) {
        c->menu = GetMenuHandle(menuID);
        c->maximum = INT16_MAX;
    }
    return Finish(window, c, outControl);
}

OSStatus CreatePopupButtonControl(WindowRef window, const Rect* bounds, CFStringRef title, SInt16 menuID,
                                  Boolean variableWidth, SInt16 titleWidth, SInt16 titleJustification,
                                  Style titleStyle, ControlRef* outControl)
{
    (void)variableWidth;
    (void)titleWidth;
    (void)titleJustification;
    (void)titleStyle;
    OpaqueControlRef* c;
    OSStatus s = Start(window, bounds, kControlKindPopupButton, outControl, &c);
    if (s != noErr) return s;
    c->title = PlatformCFStringUTF8(title);
    c->menuID = menuID;
    c->menu = menuID ? GetMenuHandle(menuID) : nullptr;
    c->minimum = 0;
    c->maximum = c->menu ? CountMenuItems(c->menu) : 0;
    c->value = c->maximum > 0 ? 1 : 0;
    return Finish(window, c, outControl);
}

OSStatus CreateStaticTextControl(WindowRef window, const Rect* bounds, CFStringRef text,
                                 const ControlFontStyleRec* style, ControlRef* outControl)
{
    OpaqueControlRef* c;
    OSStatus s = Start(window, bounds, kControlKindStaticText, outControl, &c);
    if (s != noErr) return s;
    c->text = PlatformCFStringUTF8(text);
    if (style) c->font = *style;
    return Finish(window, c, outControl);
}

static OSStatus CreateEdit(WindowRef window, const Rect* bounds, OSType kind, CFStringRef text, Boolean isPassword,
                           const ControlFontStyleRec* style, ControlRef* outControl)
{
    OpaqueControlRef* c;
    OSStatus s = Start(window, bounds, kind, outControl, &c);
    if (s != noErr) return s;
    c->text = PlatformCFStringUTF8(text);
    c->selStart = c->selEnd = c->text.size();
    c->password = isPassword != 0;
    c->singleLine = kind == kControlKindEditText;
    if (style) c->font = *style;
    return Finish(window, c, outControl);
}

OSStatus CreateEditTextControl(WindowRef window, const Rect* bounds, CFStringRef text, Boolean isPassword,
                               Boolean useInlineInput, const ControlFontStyleRec* style, ControlRef* outControl)
{
    (void)useInlineInput;
    return CreateEdit(window, bounds, kControlKindEditText, text, isPassword, style, outControl);
}

OSStatus CreateEditUnicodeTextControl(WindowRef window, const Rect* bounds, CFStringRef text, Boolean isPassword,
                                      const ControlFontStyleRec* style, ControlRef* outControl)
{
    return CreateEdit(window, bounds, kControlKindEditUnicodeText, text, isPassword, style, outControl);
}

OSStatus HITextViewCreate(const HIRect* boundsRect, OptionBits options, TXNFrameOptions frameOptions,
                          HIViewRef* outTextView)
{
    (void)options;
    if (!outTextView) return paramErr;
    OpaqueControlRef* c = Make(kControlKindHITextView);
    if (boundsRect) {
        c->bounds = Rect{static_cast<int32_t>(boundsRect->origin.y), static_cast<int32_t>(boundsRect->origin.x),
                         static_cast<int32_t>(boundsRect->origin.y + boundsRect->size.height),
                         static_cast<int32_t>(boundsRect->origin.x + boundsRect->size.width)};
    }
    c->locked = (frameOptions & kTXNReadOnlyMask) != 0;
    c->singleLine = (frameOptions & kTXNSingleLineOnlyMask) != 0;
    *outTextView = c;
    return noErr;
}

OSStatus HIScrollViewCreate(OptionBits options, HIViewRef* outView)
{
    (void)options;
    if (!outView) return paramErr;
    OpaqueControlRef* c = Make(kControlKindHIScrollView);
    c->features = kControlSupportsEmbedding;
    *outView = c;
    return noErr;
}

OSStatus CreateDataBrowserControl(WindowRef window, const Rect* bounds, OSType style, ControlRef* outControl)
{
    OpaqueControlRef* c;
    OSStatus s = Start(window, bounds, kControlKindDataBrowser, outControl, &c);
    if (s != noErr) return s;
    DataBrowserCreate(c, style);
    return Finish(window, c, outControl);
}

static OSStatus CreateRange(WindowRef window, const Rect* bounds, OSType kind, SInt32 value, SInt32 minimum,
                            SInt32 maximum, ControlRef* outControl, OpaqueControlRef** out)
{
    OSStatus s = Start(window, bounds, kind, outControl, out);
    if (s != noErr) return s;
    OpaqueControlRef* c = *out;
    c->minimum = minimum;
    c->maximum = std::max(minimum, maximum);
    c->value = Clamp(c, value);
    return noErr;
}

OSStatus CreateScrollBarControl(WindowRef window, const Rect* bounds, SInt32 value, SInt32 minimum, SInt32 maximum,
                                SInt32 viewSize, Boolean liveTracking, ControlActionUPP liveTrackingProc,
                                ControlRef* outControl)
{
    OpaqueControlRef* c;
    OSStatus s = CreateRange(window, bounds, kControlKindScrollBar, value, minimum, maximum, outControl, &c);
    if (s != noErr) return s;
    c->viewSize = std::max(0, viewSize);
    c->liveTracking = liveTracking != 0;
    c->action = liveTrackingProc;
    return Finish(window, c, outControl);
}

OSStatus CreateSliderControl(WindowRef window, const Rect* bounds, SInt32 value, SInt32 minimum, SInt32 maximum,
                             ControlSliderOrientation orientation, UInt16 numTickMarks, Boolean liveTracking,
                             ControlActionUPP liveTrackingProc, ControlRef* outControl)
{
    (void)orientation;
    OpaqueControlRef* c;
    OSStatus s = CreateRange(window, bounds, kControlKindSlider, value, minimum, maximum, outControl, &c);
    if (s != noErr) return s;
    c->liveTracking = liveTracking != 0;
    c->action = liveTrackingProc;
    c->increment = numTickMarks;  // the tick count, for the widget's marks
    return Finish(window, c, outControl);
}

OSStatus CreateProgressBarControl(WindowRef window, const Rect* bounds, SInt32 value, SInt32 minimum,
                                  SInt32 maximum, Boolean indeterminate, ControlRef* outControl)
{
    OpaqueControlRef* c;
    OSStatus s = CreateRange(window, bounds, kControlKindProgressBar, value, minimum, maximum, outControl, &c);
    if (s != noErr) return s;
    c->indeterminate = indeterminate != 0;
    return Finish(window, c, outControl);
}

OSStatus CreateUserPaneControl(WindowRef window, const Rect* bounds, UInt32 features, ControlRef* outControl)
{
    OpaqueControlRef* c;
    OSStatus s = Start(window, bounds, kControlKindUserPane, outControl, &c);
    if (s != noErr) return s;
    c->features = features;
    return Finish(window, c, outControl);
}

static OSStatus CreatePlain(WindowRef window, const Rect* bounds, OSType kind, ControlRef* outControl)
{
    OpaqueControlRef* c;
    OSStatus s = Start(window, bounds, kind, outControl, &c);
    if (s != noErr) return s;
    if (kind == kControlKindPlacard || kind == kControlKindWindowHeader) c->features = kControlSupportsEmbedding;
    return Finish(window, c, outControl);
}

OSStatus CreatePlacardControl(WindowRef window, const Rect* bounds, ControlRef* outControl)
{
    return CreatePlain(window, bounds, kControlKindPlacard, outControl);
}

OSStatus CreateWindowHeaderControl(WindowRef window, const Rect* bounds, Boolean, ControlRef* outControl)
{
    return CreatePlain(window, bounds, kControlKindWindowHeader, outControl);
}

OSStatus CreateSeparatorControl(WindowRef window, const Rect* bounds, ControlRef* outControl)
{
    return CreatePlain(window, bounds, kControlKindSeparator, outControl);
}

OSStatus CreateGroupBoxControl(WindowRef window, const Rect* bounds, CFStringRef title, Boolean primary,
                               ControlRef* outControl)
{
    OpaqueControlRef* c;
    OSStatus s =
        Start(window, bounds, primary ? kControlKindPrimaryGroupBox : kControlKindSecondaryGroupBox, outControl, &c);
    if (s != noErr) return s;
    c->title = PlatformCFStringUTF8(title);
    c->features = kControlSupportsEmbedding;
    return Finish(window, c, outControl);
}

OSStatus CreateTabsControl(WindowRef window, const Rect* bounds, ControlTabSize size, ControlTabDirection direction,
                           UInt16 numTabs, const ControlTabEntry* tabArray, ControlRef* outControl)
{
    (void)direction;
    if (numTabs && !tabArray) return paramErr;
    OpaqueControlRef* c;
    OSStatus s = Start(window, bounds, kControlKindTabs, outControl, &c);
    if (s != noErr) return s;
    for (UInt16 i = 0; i < numTabs; ++i) {
        c->tabNames.push_back(PlatformCFStringUTF8(tabArray[i].name));
        c->tabEnabled.push_back(tabArray[i].enabled != 0);
    }
    c->size = size == kControlTabSizeSmall ? kControlSizeSmall : size == kControlTabSizeMini ? kControlSizeMini
                                                                                             : kControlSizeNormal;
    c->features = kControlSupportsEmbedding;
    c->minimum = numTabs ? 1 : 0;
    c->maximum = numTabs;
    c->value = numTabs ? 1 : 0;
    return Finish(window, c, outControl);
}

OSStatus CreateLittleArrowsControl(WindowRef window, const Rect* bounds, SInt32 value, SInt32 minimum,
                                   SInt32 maximum, SInt32 increment, ControlRef* outControl)
{
    OpaqueControlRef* c;
    OSStatus s = CreateRange(window, bounds, kControlKindLittleArrows, value, minimum, maximum, outControl, &c);
    if (s != noErr) return s;
    c->increment = increment;
    return Finish(window, c, outControl);
}

OSStatus CreateIconControl(WindowRef window, const Rect* bounds, const ControlButtonContentInfo* content,
                           Boolean dontTrack, ControlRef* outControl)
{
    (void)dontTrack;
    OpaqueControlRef* c;
    OSStatus s = Start(window, bounds, kControlKindIcon, outControl, &c);
    if (s != noErr) return s;
    if (content) c->content = *content;
    return Finish(window, c, outControl);
}

OSStatus CreatePictureControl(WindowRef window, const Rect* bounds, const ControlButtonContentInfo* content,
                              Boolean dontTrack, ControlRef* outControl)
{
    (void)dontTrack;
    OpaqueControlRef* c;
    OSStatus s = Start(window, bounds, kControlKindPicture, outControl, &c);
    if (s != noErr) return s;
    if (content) c->content = *content;
    return Finish(window, c, outControl);
}

OSStatus CreateClockControl(WindowRef window, const Rect* bounds, ClockType clockType, ClockFlags flags,
                            ControlRef* outControl)
{
    OpaqueControlRef* c;
    OSStatus s = Start(window, bounds, kControlKindClock, outControl, &c);
    if (s != noErr) return s;
    c->clockType = clockType;
    c->clockFlags = flags;
    c->date = {0, 1904, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    return Finish(window, c, outControl);
}

OSStatus CreateListBoxControl(WindowRef window, const Rect* bounds, Boolean autoSize, SInt16 numRows,
                              SInt16 numColumns, Boolean horizScroll, Boolean vertScroll, SInt16 cellHeight,
                              SInt16 cellWidth, Boolean hasGrowSpace, const ListDefSpec* listDef,
                              ControlRef* outControl)
{
    (void)autoSize;
    (void)horizScroll;
    (void)vertScroll;
    (void)hasGrowSpace;
    (void)listDef;
    if (numRows < 0 || numColumns < 0) return paramErr;
    OpaqueControlRef* c;
    OSStatus s = Start(window, bounds, kControlKindListBox, outControl, &c);
    if (s != noErr) return s;
    ListBoxCreate(c, numRows, numColumns, cellHeight, cellWidth);
    return Finish(window, c, outControl);
}

OSStatus CreateColorWellControl(WindowRef window, const Rect* bounds, const RGBColor* color, ControlRef* outControl)
{
    OpaqueControlRef* c;
    OSStatus s = Start(window, bounds, kControlKindColorWell, outControl, &c);
    if (s != noErr) return s;
    if (color) c->color = *color;
    return Finish(window, c, outControl);
}

OSStatus CreateRootControl(WindowRef window, ControlRef* outControl)
{
    if (!outControl) return paramErr;
    *outControl = nullptr;
    WindowControls* wc = ControlsOf(window, true);
    if (!wc) return errInvalidWindowRef;
    if (wc->root) {
        *outControl = wc->root;
        return errRootAlreadyExists;
    }
    OpaqueControlRef* root = nullptr;
    OSStatus s = EnsureRoot(window, &root);
    *outControl = root;
    return s;
}

OSStatus GetRootControl(WindowRef window, ControlRef* outControl)
{
    if (!outControl) return paramErr;
    *outControl = nullptr;
    WindowControls* wc = ControlsOf(window, false);
    if (!IsValidWindowPtr(window)) return errInvalidWindowRef;
    if (!wc || !wc->root) return errNoRootControl;
    *outControl = wc->root;
    return noErr;
}

HIViewRef HIViewGetRoot(WindowRef window)
{
    if (!IsValidWindowPtr(window)) return nullptr;
    OpaqueControlRef* root = nullptr;
    return EnsureRoot(window, &root) == noErr ? root : nullptr;
}

// --- Disposal and identity -------------------------------------------------------------------

void DisposeControl(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return;
    DisposeTree(c);
}

void KillControls(WindowRef window)
{
    WindowControls* wc = ControlsOf(window, false);
    if (!wc) return;
    if (wc->root) {
        std::vector<OpaqueControlRef*> kids(wc->root->children);
        for (OpaqueControlRef* k : kids) {
            if (Live(k)) DisposeTree(k);
        }
    }
}

Boolean IsValidControlHandle(ControlRef control)
{
    return Live(control) != nullptr;
}

WindowRef GetControlOwner(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    return c ? c->window : nullptr;
}

OSStatus GetControlKind(ControlRef control, ControlKind* outKind)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !outKind) return paramErr;
    outKind->signature = kControlKindSignatureApple;
    outKind->kind = c->kind;
    return noErr;
}

static OpaqueControlRef* FindByID(OpaqueControlRef* c, const ControlID& id)
{
    if (c->id.signature == id.signature && c->id.id == id.id && c->kind != kControlKindRoot) return c;
    for (OpaqueControlRef* k : c->children) {
        if (OpaqueControlRef* found = FindByID(k, id)) return found;
    }
    return nullptr;
}

OSStatus GetControlByID(WindowRef window, const ControlID* id, ControlRef* outControl)
{
    if (!id || !outControl) return paramErr;
    *outControl = nullptr;
    WindowControls* wc = ControlsOf(window, false);
    if (!wc || !wc->root) return errItemNotControl;
    OpaqueControlRef* found = FindByID(wc->root, *id);
    if (!found) return errItemNotControl;
    *outControl = found;
    return noErr;
}

OSStatus HIViewFindByID(HIViewRef startView, HIViewID id, HIViewRef* outView)
{
    OpaqueControlRef* c = Live(startView);
    if (!c || !outView) return paramErr;
    *outView = FindByID(c, id);
    return *outView ? noErr : static_cast<OSStatus>(errItemNotControl);
}

OSStatus SetControlID(ControlRef control, const ControlID* id)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !id) return paramErr;
    c->id = *id;
    return noErr;
}

OSStatus GetControlID(ControlRef control, ControlID* outID)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !outID) return paramErr;
    *outID = c->id;
    return noErr;
}

SRefCon GetControlReference(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    return c ? c->refCon : 0;
}

void SetControlReference(ControlRef control, SRefCon data)
{
    if (OpaqueControlRef* c = Live(control)) c->refCon = data;
}

OSStatus GetControlCommandID(ControlRef control, UInt32* outCommandID)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !outCommandID) return paramErr;
    *outCommandID = c->commandID;
    return noErr;
}

OSStatus SetControlCommandID(ControlRef control, UInt32 commandID)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return paramErr;
    c->commandID = commandID;
    return noErr;
}

// --- Values -----------------------------------------------------------------------------------

SInt16 GetControlValue(ControlRef control)
{
    return To16(GetControl32BitValue(control));
}

void SetControlValue(ControlRef control, SInt16 value)
{
    SetControl32BitValue(control, value);
}

SInt16 GetControlMinimum(ControlRef control)
{
    return To16(GetControl32BitMinimum(control));
}

void SetControlMinimum(ControlRef control, SInt16 minimum)
{
    SetControl32BitMinimum(control, minimum);
}

SInt16 GetControlMaximum(ControlRef control)
{
    return To16(GetControl32BitMaximum(control));
}

void SetControlMaximum(ControlRef control, SInt16 maximum)
{
    SetControl32BitMaximum(control, maximum);
}

SInt32 GetControl32BitValue(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return 0;
    if (c->kind == kControlKindPopupButton && c->menu) {
        // The menu may have grown or shrunk since the value was set.
        int32_t n = CountMenuItems(c->menu);
        if (c->maximum != n) c->maximum = n;
    }
    return c->value;
}

void SetControl32BitValue(ControlRef control, SInt32 value)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return;
    if (c->kind == kControlKindPopupButton && c->menu) c->maximum = CountMenuItems(c->menu);
    SetValue(c, value);
}

SInt32 GetControl32BitMinimum(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    return c ? c->minimum : 0;
}

void SetControl32BitMinimum(ControlRef control, SInt32 minimum)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return;
    c->minimum = minimum;
    if (c->maximum < minimum) c->maximum = minimum;
    SetValue(c, c->value);
}

SInt32 GetControl32BitMaximum(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return 0;
    if (c->kind == kControlKindPopupButton && c->menu) c->maximum = CountMenuItems(c->menu);
    return c->maximum;
}

void SetControl32BitMaximum(ControlRef control, SInt32 maximum)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return;
    c->maximum = maximum;
    if (c->minimum > maximum) c->minimum = maximum;
    SetValue(c, c->value);
}

SInt32 GetControlViewSize(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    return c ? c->viewSize : 0;
}

void SetControlViewSize(ControlRef control, SInt32 viewSize)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return;
    c->viewSize = std::max(0, viewSize);
    GtkSyncValue(c);
}

// --- Titles and texts ----------------------------------------------------------------------------

static void SetTitle(OpaqueControlRef* c, std::string utf8)
{
    if (c->kind == kControlKindStaticText) {
        SetText(c, std::move(utf8));
        return;
    }
    c->title = std::move(utf8);
    GtkSyncTitle(c);
}

static const std::string& TitleOf(OpaqueControlRef* c)
{
    return c->kind == kControlKindStaticText ? c->text : c->title;
}

void SetControlTitle(ControlRef control, ConstStr255Param title)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !title) return;
    SetTitle(c, TextFromPascal(title));
}

void GetControlTitle(ControlRef control, Str255 title)
{
    if (!title) return;
    title[0] = 0;
    OpaqueControlRef* c = Live(control);
    if (!c) return;
    const std::string& t = TitleOf(c);
    size_t n = UTF8CutLength(t, 255);
    memcpy(title + 1, t.data(), n);
    title[0] = static_cast<unsigned char>(n);
}

OSStatus SetControlTitleWithCFString(ControlRef control, CFStringRef title)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return paramErr;
    SetTitle(c, PlatformCFStringUTF8(title));
    return noErr;
}

OSStatus CopyControlTitleAsCFString(ControlRef control, CFStringRef* outTitle)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !outTitle) return paramErr;
    *outTitle = PlatformCFStringCreateWithUTF8(TitleOf(c));
    return *outTitle ? noErr : memFullErr;
}

int GetControlTitleUTF8(ControlRef control, std::string* out)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !out) return 0;
    *out = TitleOf(c);
    return 1;
}

int GetControlTextUTF8(ControlRef control, std::string* out)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !out) return 0;
    if (!HasText(c->kind)) {
        *out = c->title;
        return 1;
    }
    GtkPullText(c);
    *out = c->text;
    return 1;
}

int SetControlTextUTF8(ControlRef control, const std::string& utf8)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return 0;
    std::string text = IsValidUTF8(utf8) ? utf8 : MacRomanToUTF8(utf8);
    if (!HasText(c->kind)) {
        SetTitle(c, text);
        return 1;
    }
    SetText(c, std::move(text));
    return 1;
}

// --- Tagged data ---------------------------------------------------------------------------------

OSErr SetControlData(ControlRef control, ControlPartCode part, ResType tag, Size size, const void* data)
{
    (void)part;
    OpaqueControlRef* c = Live(control);
    if (!c) return errInvalidWindowRef == 0 ? paramErr : paramErr;
    if (size < 0 || (size > 0 && !data)) return paramErr;
    const char* bytes = static_cast<const char*>(data);
    switch (tag) {
    case kControlFontStyleTag: {
        ControlFontStyleRec style;
        if (!CopyIn(&style, size, data)) return errDataSizeMismatch;
        c->font = style;
        GtkSyncFont(c);
        return noErr;
    }
    case kControlSizeTag: {
        ControlSize sz;
        if (!CopyIn(&sz, size, data)) return errDataSizeMismatch;
        c->size = sz == kControlSizeAuto ? static_cast<ControlSize>(kControlSizeNormal) : sz;
        GtkSyncFont(c);
        return noErr;
    }
    case kControlKeyFilterTag: {
        if (!IsEditKind(c->kind) && c->kind != kControlKindListBox && c->kind != kControlKindDataBrowser)
            return errDataNotSupported;
        ControlKeyFilterUPP filter;
        if (!CopyIn(&filter, size, data)) return errDataSizeMismatch;
        c->keyFilter = filter;
        return noErr;
    }
    default:
        break;
    }
    if (HasText(c->kind)) {
        switch (tag) {
        case kControlEditTextTextTag:
            SetText(c, TextFromBytes(bytes, static_cast<size_t>(size)));
            return noErr;
        case kControlEditTextCFStringTag: {
            CFStringRef s;
            if (!CopyIn(&s, size, data)) return errDataSizeMismatch;
            SetText(c, PlatformCFStringUTF8(s));
            return noErr;
        }
        case kControlEditTextPasswordCFStringTag: {
            if (!c->password) return errDataNotSupported;
            CFStringRef s;
            if (!CopyIn(&s, size, data)) return errDataSizeMismatch;
            SetText(c, PlatformCFStringUTF8(s));
            return noErr;
        }
        case kControlEditTextSelectionTag: {
            if (c->kind == kControlKindStaticText) return errDataNotSupported;
            ControlEditTextSelectionRec sel;
            if (!CopyIn(&sel, size, data)) return errDataSizeMismatch;
            GtkPullText(c);
            size_t len = c->text.size();
            auto toBytes = [&](int16_t v) -> size_t {
                if (v < 0) return len;
                return CountsUTF16(c) ? UTF16OffsetToUTF8Offset(c->text, static_cast<size_t>(v))
                                      : std::min(len, static_cast<size_t>(v));
            };
            size_t a = toBytes(sel.selStart), b = toBytes(sel.selEnd);
            if (b < a) std::swap(a, b);
            if (!CountsUTF16(c)) {
                // A classic field's offsets are bytes; keep them off the inside of a character.
                a = UTF8CutLength(c->text, a);
                b = UTF8CutLength(c->text, b);
            }
            c->selStart = a;
            c->selEnd = b;
            GtkSyncSelection(c);
            return noErr;
        }
        case kControlEditTextSingleLineTag: {
            Boolean flag;
            if (!CopyIn(&flag, size, data)) return errDataSizeMismatch;
            c->singleLine = flag != 0;
            return noErr;
        }
        case kControlEditTextLockedTag: {
            Boolean flag;
            if (!CopyIn(&flag, size, data)) return errDataSizeMismatch;
            c->locked = flag != 0;
            GtkSyncState(c);
            return noErr;
        }
        case kControlStaticTextIsMultilineTag:
        case kControlStaticTextTruncTag:
            return noErr;
        default:
            break;
        }
    }
    switch (c->kind) {
    case kControlKindPushButton:
        if (tag == kControlPushButtonDefaultTag || tag == kControlPushButtonCancelTag) {
            Boolean flag;
            if (!CopyIn(&flag, size, data)) return errDataSizeMismatch;
            (tag == kControlPushButtonDefaultTag ? c->isDefault : c->isCancel) = flag != 0;
            GtkSyncState(c);
            return noErr;
        }
        break;
    case kControlKindProgressBar:
        if (tag == kControlProgressBarIndeterminateTag) {
            Boolean flag;
            if (!CopyIn(&flag, size, data)) return errDataSizeMismatch;
            c->indeterminate = flag != 0;
            GtkSyncValue(c);
            return noErr;
        }
        if (tag == kControlProgressBarAnimatingTag) return noErr;
        break;
    case kControlKindPopupButton:
        if (tag == kControlPopupButtonMenuHandleTag || tag == kControlPopupButtonOwnedMenuRefTag) {
            MenuRef menu;
            if (!CopyIn(&menu, size, data)) return errDataSizeMismatch;
            return SetControlPopupMenuHandle(c, menu) == noErr ? noErr : paramErr;
        }
        if (tag == kControlPopupButtonMenuIDTag) {
            int16_t id;
            if (!CopyIn(&id, size, data)) return errDataSizeMismatch;
            c->menuID = id;
            if (MenuRef menu = GetMenuHandle(id)) return SetControlPopupMenuHandle(c, menu) == noErr ? noErr : paramErr;
            return noErr;
        }
        if (tag == kControlPopupButtonCheckCurrentTag || tag == kControlPopupButtonExtraHeightTag) return noErr;
        break;
    case kControlKindBevelButton:
        switch (tag) {
        case kControlBevelButtonContentTag: {
            ControlButtonContentInfo info;
            if (!CopyIn(&info, size, data)) return errDataSizeMismatch;
            return SetBevelButtonContentInfo(c, &info);
        }
        case kControlBevelButtonMenuHandleTag:
        case kControlBevelButtonOwnedMenuRefTag: {
            MenuRef menu;
            if (!CopyIn(&menu, size, data)) return errDataSizeMismatch;
            c->menu = menu;
            c->maximum = menu ? INT16_MAX : 1;
            GtkSyncMenu(c);
            return noErr;
        }
        case kControlBevelButtonMenuValueTag: {
            int16_t v;
            if (!CopyIn(&v, size, data)) return errDataSizeMismatch;
            return SetBevelButtonMenuValue(c, static_cast<MenuItemIndex>(v));
        }
        case kControlBevelButtonTextAlignTag: {
            ControlButtonTextAlignment v;
            if (!CopyIn(&v, size, data)) return errDataSizeMismatch;
            return SetBevelButtonTextAlignment(c, v, 0);
        }
        case kControlBevelButtonGraphicAlignTag: {
            ControlButtonGraphicAlignment v;
            if (!CopyIn(&v, size, data)) return errDataSizeMismatch;
            return SetBevelButtonGraphicAlignment(c, v, 0, 0);
        }
        case kControlBevelButtonTextPlaceTag: {
            ControlButtonTextPlacement v;
            if (!CopyIn(&v, size, data)) return errDataSizeMismatch;
            return SetBevelButtonTextPlacement(c, v);
        }
        case kControlBevelButtonTransformTag: {
            int16_t v;
            if (!CopyIn(&v, size, data)) return errDataSizeMismatch;
            c->iconTransform = v;
            GtkRedraw(c);
            return noErr;
        }
        case kControlBevelButtonTextOffsetTag:
        case kControlBevelButtonGraphicOffsetTag:
        case kControlBevelButtonCenterPopupGlyphTag:
            return noErr;
        default:
            break;
        }
        break;
    case kControlKindIcon:
    case kControlKindPicture:
        if (tag == kControlIconTransformTag || tag == kControlIconAlignmentTag) {
            int16_t v;
            if (!CopyIn(&v, size, data)) return errDataSizeMismatch;
            (tag == kControlIconTransformTag ? c->iconTransform : c->iconAlignment) = v;
            GtkRedraw(c);
            return noErr;
        }
        if (tag == kControlIconContentTag) {
            ControlButtonContentInfo info;
            if (!CopyIn(&info, size, data)) return errDataSizeMismatch;
            c->content = info;
            GtkRedraw(c);
            return noErr;
        }
        if (tag == kControlPictureHandleTag) {
            PicHandle pic;
            if (!CopyIn(&pic, size, data)) return errDataSizeMismatch;
            c->content.contentType = kControlContentPictHandle;
            c->content.u.picture = pic;
            GtkRedraw(c);
            return noErr;
        }
        break;
    case kControlKindClock:
        if (tag == kControlClockLongDateTag) {
            if (size < static_cast<Size>(sizeof(int16_t) * 14)) return errDataSizeMismatch;
            memcpy(c->date.data(), data, sizeof(int16_t) * 14);
            GtkSyncText(c);
            return noErr;
        }
        if (tag == kControlClockAnimatingTag) return noErr;
        break;
    case kControlKindUserPane: {
        void* proc;
        if (!CopyIn(&proc, size, data)) return errDataSizeMismatch;
        switch (tag) {
        case kControlUserPaneDrawProcTag:
            c->drawProc = reinterpret_cast<ControlUserPaneDrawUPP>(proc);
            GtkRedraw(c);
            return noErr;
        case kControlUserPaneHitTestProcTag:
            c->hitTestProc = reinterpret_cast<ControlUserPaneHitTestUPP>(proc);
            return noErr;
        case kControlUserPaneTrackingProcTag:
            c->trackingProc = reinterpret_cast<ControlUserPaneTrackingUPP>(proc);
            return noErr;
        case kControlUserPaneIdleProcTag:
            c->idleProc = reinterpret_cast<ControlUserPaneIdleUPP>(proc);
            return noErr;
        case kControlUserPaneKeyDownProcTag:
            c->keyDownProc = reinterpret_cast<ControlUserPaneKeyDownUPP>(proc);
            return noErr;
        case kControlUserPaneActivateProcTag:
            c->activateProc = reinterpret_cast<ControlUserPaneActivateUPP>(proc);
            return noErr;
        case kControlUserPaneFocusProcTag:
            c->focusProc = reinterpret_cast<ControlUserPaneFocusUPP>(proc);
            return noErr;
        default:
            break;
        }
        break;
    }
    case kControlKindTabs:
        if (tag == kControlTabInfoTag) {
            ControlTabInfoRecV1 info;
            if (!CopyIn(&info, size, data)) return errDataSizeMismatch;
            if (part < 1 || static_cast<size_t>(part) > c->tabNames.size()) return errInvalidPartCode;
            c->tabNames[part - 1] = PlatformCFStringUTF8(info.name);
            GtkSyncTitle(c);
            return noErr;
        }
        if (tag == kControlTabEnabledFlagTag) {
            Boolean flag;
            if (!CopyIn(&flag, size, data)) return errDataSizeMismatch;
            if (part < 1 || static_cast<size_t>(part) > c->tabEnabled.size()) return errInvalidPartCode;
            c->tabEnabled[part - 1] = flag != 0;
            GtkSyncTitle(c);
            return noErr;
        }
        break;
    case kControlKindLittleArrows:
        if (tag == kControlLittleArrowsIncrementValueTag) {
            int32_t v;
            if (!CopyIn(&v, size, data)) return errDataSizeMismatch;
            c->increment = v;
            return noErr;
        }
        break;
    case kControlKindColorWell:
        if (tag == kControlColorWellColorTag) {
            if (!CopyIn(&c->color, size, data)) return errDataSizeMismatch;
            GtkRedraw(c);
            return noErr;
        }
        break;
    case kControlKindDataBrowser:
        if (tag == kControlDataBrowserIncludesFrameAndFocusTag) return noErr;
        break;
    case kControlKindScrollBar:
        if (tag == kControlScrollBarShowsArrowsTag) return noErr;
        break;
    default:
        break;
    }
    return errDataNotSupported;
}

OSErr GetControlData(ControlRef control, ControlPartCode part, ResType tag, Size bufferSize, void* buffer,
                     Size* actualSize)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return paramErr;
    if (bufferSize < 0) return paramErr;
    switch (tag) {
    case kControlFontStyleTag:
        return CopyOut(c->font, bufferSize, buffer, actualSize);
    case kControlSizeTag:
        return CopyOut(c->size, bufferSize, buffer, actualSize);
    case kControlKeyFilterTag:
        if (!IsEditKind(c->kind) && c->kind != kControlKindListBox && c->kind != kControlKindDataBrowser)
            return errDataNotSupported;
        return CopyOut(c->keyFilter, bufferSize, buffer, actualSize);
    default:
        break;
    }
    if (HasText(c->kind)) {
        switch (tag) {
        case kControlEditTextTextTag:
            GtkPullText(c);
            return CopyOutText(c->text, bufferSize, buffer, actualSize);
        case kControlEditTextPasswordTag:
            if (!c->password) return errDataNotSupported;
            GtkPullText(c);
            return CopyOutText(c->text, bufferSize, buffer, actualSize);
        case kControlEditTextCFStringTag:
        case kControlEditTextPasswordCFStringTag: {
            if (tag == kControlEditTextPasswordCFStringTag && !c->password) return errDataNotSupported;
            if (actualSize) *actualSize = sizeof(CFStringRef);
            if (!buffer) return noErr;
            if (bufferSize < static_cast<Size>(sizeof(CFStringRef))) return errDataSizeMismatch;
            GtkPullText(c);
            CFStringRef s = PlatformCFStringCreateWithUTF8(c->text);  // the caller releases it
            memcpy(buffer, &s, sizeof s);
            return noErr;
        }
        case kControlEditTextSelectionTag: {
            if (c->kind == kControlKindStaticText) return errDataNotSupported;
            GtkPullText(c);
            auto toCaller = [&](size_t bytes) -> int16_t {
                size_t v = CountsUTF16(c) ? UTF8OffsetToUTF16Offset(c->text, bytes) : bytes;
                return static_cast<int16_t>(std::min<size_t>(v, INT16_MAX));
            };
            ControlEditTextSelectionRec sel{toCaller(c->selStart), toCaller(c->selEnd)};
            return CopyOut(sel, bufferSize, buffer, actualSize);
        }
        case kControlEditTextSingleLineTag:
            return CopyOut(static_cast<Boolean>(c->singleLine), bufferSize, buffer, actualSize);
        case kControlEditTextLockedTag:
            return CopyOut(static_cast<Boolean>(c->locked), bufferSize, buffer, actualSize);
        case kControlStaticTextTextHeightTag: {
            if (c->kind != kControlKindStaticText) return errDataNotSupported;
            // The height the text needs at the control's width, in whole lines.
            int lines = 1;
            for (char ch : c->text) {
                if (ch == '\r' || ch == '\n') ++lines;
            }
            int w = 0, h = 0, base = 0;
            int16_t height = static_cast<int16_t>(lines * LineHeightOf(c) + 0.5);
            if (GtkMinimumSize(c, &w, &h, &base) && h > 0) height = static_cast<int16_t>(h);
            return CopyOut(height, bufferSize, buffer, actualSize);
        }
        default:
            break;
        }
    }
    switch (c->kind) {
    case kControlKindPushButton:
        if (tag == kControlPushButtonDefaultTag)
            return CopyOut(static_cast<Boolean>(c->isDefault), bufferSize, buffer, actualSize);
        if (tag == kControlPushButtonCancelTag)
            return CopyOut(static_cast<Boolean>(c->isCancel), bufferSize, buffer, actualSize);
        break;
    case kControlKindProgressBar:
        if (tag == kControlProgressBarIndeterminateTag)
            return CopyOut(static_cast<Boolean>(c->indeterminate), bufferSize, buffer, actualSize);
        break;
    case kControlKindPopupButton:
        if (tag == kControlPopupButtonMenuHandleTag || tag == kControlPopupButtonOwnedMenuRefTag)
            return CopyOut(c->menu, bufferSize, buffer, actualSize);
        if (tag == kControlPopupButtonMenuIDTag) return CopyOut(c->menuID, bufferSize, buffer, actualSize);
        break;
    case kControlKindBevelButton:
        if (tag == kControlBevelButtonContentTag) return CopyOut(c->content, bufferSize, buffer, actualSize);
        if (tag == kControlBevelButtonMenuHandleTag || tag == kControlBevelButtonOwnedMenuRefTag)
            return CopyOut(c->menu, bufferSize, buffer, actualSize);
        if (tag == kControlBevelButtonMenuValueTag)
            return CopyOut(static_cast<int16_t>(c->menuValue), bufferSize, buffer, actualSize);
        if (tag == kControlBevelButtonTextAlignTag) return CopyOut(c->textAlign, bufferSize, buffer, actualSize);
        if (tag == kControlBevelButtonGraphicAlignTag)
            return CopyOut(c->graphicAlign, bufferSize, buffer, actualSize);
        if (tag == kControlBevelButtonTextPlaceTag) return CopyOut(c->textPlace, bufferSize, buffer, actualSize);
        if (tag == kControlBevelButtonTransformTag) return CopyOut(c->iconTransform, bufferSize, buffer, actualSize);
        break;
    case kControlKindIcon:
    case kControlKindPicture:
        if (tag == kControlIconTransformTag) return CopyOut(c->iconTransform, bufferSize, buffer, actualSize);
        if (tag == kControlIconAlignmentTag) return CopyOut(c->iconAlignment, bufferSize, buffer, actualSize);
        if (tag == kControlIconContentTag) return CopyOut(c->content, bufferSize, buffer, actualSize);
        if (tag == kControlPictureHandleTag) return CopyOut(c->content.u.picture, bufferSize, buffer, actualSize);
        break;
    case kControlKindClock:
        if (tag == kControlClockLongDateTag) {
            GtkPullText(c);
            if (actualSize) *actualSize = sizeof(int16_t) * 14;
            if (!buffer) return noErr;
            if (bufferSize < static_cast<Size>(sizeof(int16_t) * 14)) return errDataSizeMismatch;
            memcpy(buffer, c->date.data(), sizeof(int16_t) * 14);
            return noErr;
        }
        break;
    case kControlKindListBox:
        if (tag == kControlListBoxListHandleTag) return CopyOut(c->list, bufferSize, buffer, actualSize);
        break;
    case kControlKindTabs:
        if (tag == kControlTabEnabledFlagTag) {
            if (part < 1 || static_cast<size_t>(part) > c->tabEnabled.size()) return errInvalidPartCode;
            return CopyOut(static_cast<Boolean>(c->tabEnabled[part - 1]), bufferSize, buffer, actualSize);
        }
        if (tag == kControlTabContentRectTag) {
            Rect r = c->bounds;
            r.top += c->size == kControlSizeNormal ? 24 : 18;
            InsetRect(&r, 1, 1);
            return CopyOut(r, bufferSize, buffer, actualSize);
        }
        break;
    case kControlKindPrimaryGroupBox:
    case kControlKindSecondaryGroupBox:
        if (tag == kControlGroupBoxTitleRectTag) {
            Rect r{c->bounds.top, c->bounds.left + 8, c->bounds.top + 16, c->bounds.right - 8};
            return CopyOut(r, bufferSize, buffer, actualSize);
        }
        break;
    case kControlKindLittleArrows:
        if (tag == kControlLittleArrowsIncrementValueTag) return CopyOut(c->increment, bufferSize, buffer, actualSize);
        break;
    case kControlKindColorWell:
        if (tag == kControlColorWellColorTag) return CopyOut(c->color, bufferSize, buffer, actualSize);
        break;
    case kControlKindUserPane:
        switch (tag) {
        case kControlUserPaneDrawProcTag:
            return CopyOut(c->drawProc, bufferSize, buffer, actualSize);
        case kControlUserPaneHitTestProcTag:
            return CopyOut(c->hitTestProc, bufferSize, buffer, actualSize);
        case kControlUserPaneTrackingProcTag:
            return CopyOut(c->trackingProc, bufferSize, buffer, actualSize);
        case kControlUserPaneIdleProcTag:
            return CopyOut(c->idleProc, bufferSize, buffer, actualSize);
        case kControlUserPaneKeyDownProcTag:
            return CopyOut(c->keyDownProc, bufferSize, buffer, actualSize);
        case kControlUserPaneActivateProcTag:
            return CopyOut(c->activateProc, bufferSize, buffer, actualSize);
        case kControlUserPaneFocusProcTag:
            return CopyOut(c->focusProc, bufferSize, buffer, actualSize);
        default:
            break;
        }
        break;
    default:
        break;
    }
    return errDataNotSupported;
}

OSErr GetControlDataSize(ControlRef control, ControlPartCode part, ResType tag, Size* maxSize)
{
    if (!maxSize) return paramErr;
    *maxSize = 0;
    return GetControlData(control, part, tag, 0, nullptr, maxSize);
}

// --- State ---------------------------------------------------------------------------------------

OSErr ActivateControl(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return paramErr;
    if (c->active) return noErr;
    c->active = true;
    if (c->hilite == kControlInactivePart) c->hilite = 0;
    SyncStateTree(c);
    if (c->activateProc && (c->features & kControlWantsActivate)) c->activateProc(c, true);
    return noErr;
}

OSErr DeactivateControl(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return paramErr;
    if (!c->active) return noErr;
    c->active = false;
    SyncStateTree(c);
    if (c->activateProc && (c->features & kControlWantsActivate)) c->activateProc(c, false);
    return noErr;
}

Boolean IsControlActive(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    return c && EffectiveActive(c);
}

OSStatus EnableControl(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return paramErr;
    c->enabled = true;
    SyncStateTree(c);
    return noErr;
}

OSStatus DisableControl(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return paramErr;
    c->enabled = false;
    SyncStateTree(c);
    return noErr;
}

Boolean IsControlEnabled(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return false;
    for (const OpaqueControlRef* p = c; p; p = p->parent) {
        if (!p->enabled) return false;
    }
    return true;
}

void HiliteControl(ControlRef control, ControlPartCode part)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return;
    if (part == kControlInactivePart) {
        c->hilite = part;
        if (c->active) DeactivateControl(c);
        return;
    }
    bool wasInactive = c->hilite == kControlInactivePart;
    c->hilite = part;
    if (wasInactive) {
        ActivateControl(c);
        return;
    }
    GtkSyncState(c);
}

ControlPartCode GetControlHilite(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return 0;
    return EffectiveActive(c) ? c->hilite : static_cast<ControlPartCode>(kControlInactivePart);
}

void ShowControl(ControlRef control)
{
    SetControlVisibility(control, true, true);
}

void HideControl(ControlRef control)
{
    SetControlVisibility(control, false, true);
}

OSErr SetControlVisibility(ControlRef control, Boolean visible, Boolean draw)
{
    (void)draw;
    OpaqueControlRef* c = Live(control);
    if (!c) return paramErr;
    bool v = visible != 0;
    if (c->visible == v) return noErr;
    c->visible = v;
    if (!v && c->window) {
        // A hidden control cannot keep the keyboard focus.
        WindowControls* wc = WC(c);
        if (wc && wc->focus && Contains(c, wc->focus)) ClearKeyboardFocus(c->window);
    }
    SyncStateTree(c);
    return noErr;
}

Boolean IsControlVisible(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    return c && EffectiveVisible(c);
}

OSStatus HIViewSetVisible(HIViewRef view, Boolean visible)
{
    return SetControlVisibility(view, visible, true);
}

// --- Geometry and embedding ----------------------------------------------------------------------

static void MoveTree(OpaqueControlRef* c, int32_t dh, int32_t dv)
{
    OffsetRect(&c->bounds, dh, dv);
    GtkSyncBounds(c);
    for (OpaqueControlRef* k : c->children) MoveTree(k, dh, dv);
}

void MoveControl(ControlRef control, SInt32 h, SInt32 v)
{
    OpaqueControlRef* c = Live(control);
    if (!c || c->kind == kControlKindRoot) return;
    // Embedded controls move with their container.
    MoveTree(c, h - c->bounds.left, v - c->bounds.top);
}

void SizeControl(ControlRef control, SInt32 width, SInt32 height)
{
    OpaqueControlRef* c = Live(control);
    if (!c || c->kind == kControlKindRoot) return;
    c->bounds.right = c->bounds.left + std::max(0, width);
    c->bounds.bottom = c->bounds.top + std::max(0, height);
    GtkSyncBounds(c);
}

Rect* GetControlBounds(ControlRef control, Rect* bounds)
{
    if (!bounds) return nullptr;
    OpaqueControlRef* c = Live(control);
    *bounds = c ? c->bounds : Rect{0, 0, 0, 0};
    return bounds;
}

void SetControlBounds(ControlRef control, const Rect* bounds)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !bounds || c->kind == kControlKindRoot) return;
    int32_t dh = bounds->left - c->bounds.left, dv = bounds->top - c->bounds.top;
    for (OpaqueControlRef* k : c->children) MoveTree(k, dh, dv);
    c->bounds = *bounds;
    GtkSyncBounds(c);
}

// Frames are relative to the parent view, as views count them.
OSStatus HIViewSetFrame(HIViewRef view, const HIRect* frame)
{
    OpaqueControlRef* c = Live(view);
    if (!c || !frame) return paramErr;
    int32_t ox = 0, oy = 0;
    if (c->parent && c->parent->kind != kControlKindRoot) {
        ox = c->parent->bounds.left;
        oy = c->parent->bounds.top;
    }
    Rect r{static_cast<int32_t>(oy + frame->origin.y), static_cast<int32_t>(ox + frame->origin.x),
           static_cast<int32_t>(oy + frame->origin.y + frame->size.height),
           static_cast<int32_t>(ox + frame->origin.x + frame->size.width)};
    SetControlBounds(c, &r);
    return noErr;
}

OSStatus HIViewGetFrame(HIViewRef view, HIRect* outFrame)
{
    OpaqueControlRef* c = Live(view);
    if (!c || !outFrame) return paramErr;
    int32_t ox = 0, oy = 0;
    if (c->parent && c->parent->kind != kControlKindRoot) {
        ox = c->parent->bounds.left;
        oy = c->parent->bounds.top;
    }
    outFrame->origin.x = c->bounds.left - ox;
    outFrame->origin.y = c->bounds.top - oy;
    outFrame->size.width = c->bounds.right - c->bounds.left;
    outFrame->size.height = c->bounds.bottom - c->bounds.top;
    return noErr;
}

OSErr GetBestControlRect(ControlRef control, Rect* outRect, SInt16* outBaselineOffset)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !outRect) return paramErr;
    int w = 0, h = 0, base = 0;
    if (!GtkMinimumSize(c, &w, &h, &base)) {
        // Headless: an estimate from the text at the control's font size.
        double line = LineHeightOf(c);
        const std::string& t = IsTextKind(c->kind) ? c->text : c->title;
        std::u16string units;
        UTF8ToUTF16(t, &units);
        double charWidth = line * 0.45;
        int extra = (c->kind == kControlKindCheckBox || c->kind == kControlKindRadioButton) ? 18
                    : c->kind == kControlKindPushButton || c->kind == kControlKindBevelButton ? 16
                    : c->kind == kControlKindPopupButton ? 28
                                                         : 0;
        w = static_cast<int>(units.size() * charWidth + extra + 0.5);
        h = static_cast<int>(line + (extra ? 6 : 0) + 0.5);
        base = static_cast<int>(line * 0.25 + 0.5);
    }
    *outRect = Rect{c->bounds.top, c->bounds.left, c->bounds.top + h, c->bounds.left + w};
    if (outBaselineOffset) *outBaselineOffset = static_cast<SInt16>(base);
    return noErr;
}

OSErr EmbedControl(ControlRef control, ControlRef container)
{
    OpaqueControlRef* c = Live(control);
    OpaqueControlRef* into = Live(container);
    if (!c || !into) return paramErr;
    return static_cast<OSErr>(Attach(c, into));
}

OSErr AutoEmbedControl(ControlRef control, WindowRef window)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return paramErr;
    WindowControls* wc = ControlsOf(window, true);
    if (!wc) return errInvalidWindowRef;
    OpaqueControlRef* root = nullptr;
    EnsureRoot(window, &root);
    // The deepest embedder whose bounds hold the control's.
    OpaqueControlRef* best = root;
    for (bool descended = true; descended;) {
        descended = false;
        for (OpaqueControlRef* k : best->children) {
            if (k == c || !(k->features & kControlSupportsEmbedding)) continue;
            Rect both;
            SectRect(&k->bounds, &c->bounds, &both);
            if (EqualRect(&both, &c->bounds)) {
                best = k;
                descended = true;
                break;
            }
        }
    }
    return static_cast<OSErr>(Attach(c, best));
}

OSStatus HIViewAddSubview(HIViewRef parent, HIViewRef child)
{
    OpaqueControlRef* p = Live(parent);
    OpaqueControlRef* c = Live(child);
    if (!p || !c) return paramErr;
    if (p->kind == kControlKindHIScrollView && c->kind == kControlKindHITextView) {
        // The text fills its scroll view.
        c->bounds = p->bounds;
    }
    return Attach(c, p);
}

OSErr GetSuperControl(ControlRef control, ControlRef* outParent)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !outParent) return paramErr;
    *outParent = c->parent;
    return c->parent ? noErr : static_cast<OSErr>(errNoRootControl);
}

OSErr CountSubControls(ControlRef control, UInt16* outNumChildren)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !outNumChildren) return paramErr;
    *outNumChildren = static_cast<UInt16>(std::min<size_t>(c->children.size(), UINT16_MAX));
    return noErr;
}

OSErr GetIndexedSubControl(ControlRef control, UInt16 index, ControlRef* outSubControl)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !outSubControl) return paramErr;
    *outSubControl = nullptr;
    if (index < 1 || index > c->children.size()) return paramErr;
    *outSubControl = c->children[index - 1];
    return noErr;
}

// --- Font style, actions and menus ---------------------------------------------------------------

OSErr SetControlFontStyle(ControlRef control, const ControlFontStyleRec* style)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !style) return paramErr;
    c->font = *style;
    GtkSyncFont(c);
    return noErr;
}

void SetControlAction(ControlRef control, ControlActionUPP action)
{
    if (OpaqueControlRef* c = Live(control)) c->action = action;
}

ControlActionUPP GetControlAction(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    return c ? c->action : nullptr;
}

OSStatus SetControlPopupMenuHandle(ControlRef control, MenuRef menu)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return paramErr;
    if (c->kind != kControlKindPopupButton && c->kind != kControlKindBevelButton) return errDataNotSupported;
    c->menu = menu;
    if (c->kind == kControlKindPopupButton) {
        c->maximum = menu ? CountMenuItems(menu) : 0;
        c->minimum = 0;
        c->value = Clamp(c, c->value);
    }
    GtkSyncMenu(c);
    return noErr;
}

MenuRef GetControlPopupMenuHandle(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    return c ? c->menu : nullptr;
}

OSErr SetBevelButtonMenuValue(ControlRef control, MenuItemIndex value)
{
    OpaqueControlRef* c = Live(control);
    if (!c || c->kind != kControlKindBevelButton) return paramErr;
    c->menuValue = value;
    if (c->menu) {
        c->value = value;
        GtkSyncValue(c);
    }
    return noErr;
}

OSErr GetBevelButtonMenuValue(ControlRef control, MenuItemIndex* outValue)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !outValue || c->kind != kControlKindBevelButton) return paramErr;
    *outValue = c->menuValue;
    return noErr;
}

OSErr GetBevelButtonMenuHandle(ControlRef control, MenuRef* outMenu)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !outMenu || c->kind != kControlKindBevelButton) return paramErr;
    *outMenu = c->menu;
    return noErr;
}

OSErr SetBevelButtonContentInfo(ControlRef control, ControlButtonContentInfoPtr content)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !content || c->kind != kControlKindBevelButton) return paramErr;
    c->content = *content;
    GtkRedraw(c);
    return noErr;
}

OSErr GetBevelButtonContentInfo(ControlRef control, ControlButtonContentInfoPtr content)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !content || c->kind != kControlKindBevelButton) return paramErr;
    *content = c->content;
    return noErr;
}

OSErr SetBevelButtonTextAlignment(ControlRef control, ControlButtonTextAlignment alignment, SInt16 hOffset)
{
    (void)hOffset;
    OpaqueControlRef* c = Live(control);
    if (!c || c->kind != kControlKindBevelButton) return paramErr;
    c->textAlign = alignment;
    GtkSyncTitle(c);
    return noErr;
}

OSErr SetBevelButtonGraphicAlignment(ControlRef control, ControlButtonGraphicAlignment alignment, SInt16 hOffset,
                                     SInt16 vOffset)
{
    (void)hOffset;
    (void)vOffset;
    OpaqueControlRef* c = Live(control);
    if (!c || c->kind != kControlKindBevelButton) return paramErr;
    c->graphicAlign = alignment;
    GtkRedraw(c);
    return noErr;
}

OSErr SetBevelButtonTextPlacement(ControlRef control, ControlButtonTextPlacement where)
{
    OpaqueControlRef* c = Live(control);
    if (!c || c->kind != kControlKindBevelButton) return paramErr;
    c->textPlace = where;
    GtkRedraw(c);
    return noErr;
}

// --- Hits, tracking, drawing, focus and keys ------------------------------------------------------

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
        bool vertical = (b.bottom - b.top) > (b.right - b.left);
        int32_t lo = vertical ? b.top : b.left, hi = vertical ? b.bottom : b.right;
        int32_t at = vertical ? p.v : p.h;
        int32_t arrow = c->kind == kControlKindScrollBar ? std::min<int32_t>(15, (hi - lo) / 4) : 0;
        if (at < lo + arrow) return kControlUpButtonPart;
        if (at >= hi - arrow) return kControlDownButtonPart;
        int64_t range = static_cast<int64_t>(c->maximum) - c->minimum;
        int32_t track = std::max<int32_t>(1, hi - lo - 2 * arrow);
        int32_t thumb = c->kind == kControlKindScrollBar
                            ? std::max<int32_t>(16, range + c->viewSize > 0
                                                        ? static_cast<int32_t>(static_cast<int64_t>(track) *
                                                                               c->viewSize / (range + c->viewSize))
                                                        : track)
                            : 12;
        thumb = std::min(thumb, track);
        int32_t pos = lo + arrow +
                      (range > 0 ? static_cast<int32_t>((static_cast<int64_t>(c->value) - c->minimum) *
                                                        (track - thumb) / range)
                                 : 0);
        if (at < pos) return kControlPageUpPart;
        if (at >= pos + thumb) return kControlPageDownPart;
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
        if (part == kControlIndicatorPart && c->kind == kControlKindSlider) {
            // The thumb lands where the click is.
            const Rect& b = c->bounds;
            bool vertical = (b.bottom - b.top) > (b.right - b.left);
            int32_t lo = vertical ? b.top : b.left, hi = vertical ? b.bottom : b.right;
            int32_t at = vertical ? where.v : where.h;
            if (hi > lo) {
                int64_t v = c->minimum + (static_cast<int64_t>(at) - lo) * (static_cast<int64_t>(c->maximum) -
                                                                            c->minimum) / (hi - lo);
                SetValue(c, static_cast<int32_t>(v));
            }
        }
        if (action) {
            action(c, part);
            if (!Live(c)) return part;
        }
        break;
    case kControlKindLittleArrows:
        if (action) action(c, part);
        break;
    case kControlKindUserPane:
        if (c->trackingProc && (c->features & kControlHandlesTracking)) return c->trackingProc(c, where, action);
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

// A press held on the control: the action procedure runs at the press and then at least
// once per tick wherever the mouse is, until the button comes up. The click counts only
// when it comes up inside the part it started on.
static ControlPartCode TrackHeldPress(OpaqueControlRef* c, ControlPartCode part, ControlActionUPP action,
                                      Point startPoint)
{
    WindowRef window = c->window;
    const bool grabbed = window && !IsMouseTrackingActive() && BeginMouseTracking(window) == noErr;
    GrafPtr port = window ? GetWindowPort(window) : nullptr;
    Point where = startPoint;
    bool released = false;
    if (action) action(c, part);
    while (Live(c) && !released) {
        // A release already queued is taken with its place; without one the press must
        // still be held (an action may have run a loop of its own that took the release).
        EventRecord up;
        if (!EventAvail(mUpMask, &up) && !PressStillHeld()) break;
        MouseTrackingResult result = kMouseTrackingMouseMoved;
        TrackMouseLocationWithOptions(port, 0, 1.0 / 60.0, &where, nullptr, &result);
        released = result == kMouseTrackingMouseUp || result == kMouseTrackingUserCancelled;
        if (!released && Live(c) && action) action(c, part);
    }
    if (grabbed) EndMouseTracking();
    if (!Live(c)) return kControlNoPart;
    if (!released) GetMouse(&where);
    if (!PtInRect(where, &c->bounds) || PartAt(c, where) != part) return kControlNoPart;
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
    ControlActionUPP action = actionProc ? actionProc : c->action;
    // A press and release that came together keep the one-shot click.
    if (c->kind != kControlKindUserPane && PressStillHeld()) return TrackHeldPress(c, part, action, startPoint);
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

int PlatformTypeIntoControl(ControlRef control, const char* utf8)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !utf8 || !IsEditKind(c->kind) || c->locked) return 0;
    if (!EffectiveActive(c) || !IsControlEnabled(c)) return 0;
    if (c->styled) PullTextViewStyles(c);
    else GtkPullText(c);
    std::string in = IsValidUTF8(utf8) ? std::string(utf8) : MacRomanToUTF8(utf8);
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
    switch (c->kind) {
    case kControlKindEditText:
    case kControlKindEditUnicodeText:
    case kControlKindHITextView:
    case kControlKindDataBrowser:
    case kControlKindListBox:
    case kControlKindClock:
        return true;
    case kControlKindUserPane:
        return (c->features & kControlSupportsFocus) != 0;
    default:
        return false;
    }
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

static void FocusOrder(OpaqueControlRef* c, std::vector<OpaqueControlRef*>* out)
{
    if (c->kind != kControlKindRoot && CanFocus(c)) out->push_back(c);
    for (OpaqueControlRef* k : c->children) FocusOrder(k, out);
}

static OSErr MoveFocus(WindowRef window, int step)
{
    WindowControls* wc = ControlsOf(window, false);
    if (!IsValidWindowPtr(window)) return errInvalidWindowRef;
    if (!wc || !wc->root) return errNoRootControl;
    std::vector<OpaqueControlRef*> order;
    FocusOrder(wc->root, &order);
    if (order.empty()) return noErr;
    auto it = std::find(order.begin(), order.end(), wc->focus);
    size_t next;
    if (it == order.end()) {
        next = step > 0 ? 0 : order.size() - 1;
    } else {
        size_t i = static_cast<size_t>(it - order.begin());
        next = (i + order.size() + step) % order.size();
    }
    SetFocusTo(wc, order[next], step > 0 ? kControlFocusNextPart : kControlFocusPrevPart);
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
    OpaqueControlRef* c = Live(control);
    if (!c) return paramErr;
    c->dragTracking = tracks != 0;
    return noErr;
}

OSStatus IsControlDragTrackingEnabled(ControlRef control, Boolean* tracks)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !tracks) return paramErr;
    *tracks = c->dragTracking;
    return noErr;
}

OSStatus SetAutomaticControlDragTrackingEnabledForWindow(WindowRef window, Boolean tracks)
{
    WindowControls* wc = ControlsOf(window, true);
    if (!wc) return errInvalidWindowRef;
    wc->autoDragTracking = tracks != 0;
    return noErr;
}

OSStatus SetWindowTracksItsControls(WindowRef window, Boolean tracks)
{
    WindowControls* wc = ControlsOf(window, true);
    if (!wc) return errInvalidWindowRef;
    wc->tracksItsControls = tracks != 0;
    return noErr;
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
    std::string tmp = std::string(path) + ".tmp";
    FILE* f = fopen(tmp.c_str(), "w");
    if (!f) return 0;
    const char* title = GetWindowTitleUTF8(window);
    fprintf(f, "Control hierarchy of window \"%s\"\n", title ? title : "");
    if (!wc || !wc->root) fprintf(f, "    (no root control)\n");
    else DumpTree(f, wc->root, 1);
    bool ok = fflush(f) == 0;
    ok = fclose(f) == 0 && ok;
    if (!ok || rename(tmp.c_str(), path) != 0) {
        remove(tmp.c_str());
        return 0;
    }
    return 1;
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
