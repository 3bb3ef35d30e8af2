// The control model's core: the registry of live controls, a window's controls and their
// disposal, and the steps the files of each family of calls share (ControlModel.h). Every
// call works on the model first; the GTK side follows it through the Gtk* hooks, which do
// nothing when no display exists.
#include "platform/controls/ControlModel.h"

#include "platform/core/FieldAccess.h"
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

// Knows which controls exist. Make adds a record, DisposeOne takes it out and buries it, and Live
// consults the set before it reads anything through a reference.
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

void DisposeOne(OpaqueControlRef* c);

void DisposeWindowControls(WindowRef window, void* data)
{
    auto* wc = static_cast<WindowControls*>(data);
    if (!wc) return;
    // Children before their parents; the list is in creation order, so go backwards.
    std::vector<OpaqueControlRef*> all(wc->all);
    // The loop walks a copy because DisposeOne erases each control from wc->all. The live test
    // skips any control that went earlier in the loop.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (R().live.count(*it)) DisposeOne(*it);
    }
    (void)window;
    // Freed last, since DisposeOne can still reach this record through WC while it clears the
    // focus and the root.
    delete wc;
}

void DisposeOne(OpaqueControlRef* c)
{
    // This must run while c->window is still set, as WC finds the record through it. Focus and
    // root are cleared so that neither points at a dead control.
    if (WindowControls* wc = WC(c)) {
        if (wc->focus == c) wc->focus = nullptr;
        if (wc->root == c) wc->root = nullptr;
        wc->all.erase(std::remove(wc->all.begin(), wc->all.end(), c), wc->all.end());
    }
    if (c->parent) {
        auto& siblings = c->parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), c), siblings.end());
    }
    // Children that outlive their parent are cut loose, so a later walk up the parents, as in
    // EffectiveVisible, cannot reach a disposed record. When DisposeTree is the caller, the
    // children have already gone.
    for (OpaqueControlRef* child : c->children) child->parent = nullptr;
    // A browser being taken down asks its owner nothing: the owner may be half destroyed
    // (a window's destructor disposes of its lists after its subclass has gone), and the
    // toolkit may lay out and draw the cells again while the widgets go.
    if (c->browser) {
        c->browser->callbacks = DataBrowserCallbacks{};
        c->browser->custom = DataBrowserCustomCallbacks{};
        c->browser->drops = DataBrowserDropCallbacks{};
    }
    // The widgets go first, their signals disconnected while the models they name exist.
    GtkDestroyControl(c);
    if (c->browser) DataBrowserDispose(c);
    if (c->list) ListBoxDispose(c);
    DisposeControlEventTarget(c);
    R().live.erase(c);
    c->magic = 0;
    c->disposed = true;
    // A bevel button's picture is the button's own.
    if (c->kind == kControlKindBevelButton && c->content.contentType == kControlContentPictHandle && c->content.u.picture)
        KillPicture(c->content.u.picture);
    c->content = ControlButtonContentInfo{};
    c->children.clear();
    c->children.shrink_to_fit();
    // Swapping with an empty string gives the memory back, which clear() need not do. That matters
    // because the emptied record stays around after disposal.
    std::string().swap(c->title);
    std::string().swap(c->text);
    c->tabNames.clear();
    c->window = nullptr;
    c->parent = nullptr;
    R().tombstones.Bury(c);
}

// Takes a control down with everything embedded in it, deepest first. The list is copied because
// each DisposeOne erases its control from the parent's children, and the live test covers a child
// that went while a sibling was being disposed.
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
    // A control is listed before its children, which gives the parent-first order that
    // DisposeWindowControls walks backwards.
    if (WindowControls* wc = ControlsOf(window, true)) wc->all.push_back(c);
    SetControlEventTargetParent(c, window);
    GtkCreateControl(c);
    for (OpaqueControlRef* k : c->children) Adopt(k, window);
}

// A radio group's value is the one-based index of its radio button that is on.
void RadioGroupChildChanged(OpaqueControlRef* group, OpaqueControlRef* on)
{
    int index = 0;
    int n = 0;
    for (OpaqueControlRef* k : group->children) {
        // Other embedded controls do not count, so the index is a position among the radio buttons
        // alone. Turning on the third radio button gives 3, even with a static text embedded
        // between them.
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

// The reverse direction: the group's value picks the button. With three buttons, 2 sets them to 0,
// 1, 0, and a value of 0 or above the number of buttons turns all of them off. Buttons already
// right are not synced again.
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

}  // namespace

namespace controls_internal {

// One invalid sequence makes the whole text be read as Mac Roman: the lone byte 0x8E is not valid
// UTF-8 and becomes é.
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

WindowControls* WC(OpaqueControlRef* c)
{
    return c && c->window ? static_cast<WindowControls*>(GetWindowControlData(c->window)) : nullptr;
}

// A control has to be entered in the live set, as here, or Live refuses it. No window or parent is
// set yet; Start, Attach and Adopt see to those.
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
    // Contains climbs from the container, so this refuses the control itself and anything embedded
    // in it. Such a loop would make the walks over parents endless.
    if (c == container || Contains(c, container)) return errCantEmbedIntoSelf;
    if (c->kind == kControlKindRoot) return errCantEmbedRoot;
    if (c->parent) {
        auto& siblings = c->parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), c), siblings.end());
    }
    c->parent = container;
    container->children.push_back(c);
    // With a container outside any window nothing is adopted yet; the control follows when Adopt
    // later reaches the container and goes on into its children.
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
        // The root is entered by hand rather than through Adopt, so GtkCreateControl is not called
        // for it here.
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
    // The control hangs under the root but has no window yet. That lets the caller fill in the
    // kind's own fields before Finish, whose call to Adopt brings in the widget.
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
    // One hidden ancestor is enough to hide the control, though its own flag stays set.
    // EffectiveActive follows the same rule.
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

// Limits a new value, stores it and carries it to whatever must agree with it: the buttons of a
// radio group, the group of a radio button, or the menu value of a bevel button. It sends no event
// itself; WidgetValueChanged adds the hit when asked to.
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
    // Only 1 makes the button its group's choice. Any other value, 0 included, leaves the group's
    // value and the sibling buttons as they were.
    if (c->kind == kControlKindRadioButton && v == 1 && c->parent && c->parent->kind == kControlKindRadioGroup) {
        RadioGroupChildChanged(c->parent, c);
    }
    GtkSyncValue(c);
}

void SetText(OpaqueControlRef* c, std::string utf8)
{
    // Each break character becomes one space, so a CR LF pair gives two and the byte length is
    // unchanged. FilterText drops breaks instead.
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
    // The full size is reported even when less or nothing is copied, so a caller can ask with a
    // null buffer first. For café, 5 bytes in UTF-8, a buffer of 4 receives 3 bytes and the size
    // is still 5. No terminator is added.
    if (actualSize) *actualSize = static_cast<Size>(text.size());
    if (buffer && bufferSize > 0) {
        size_t n = UTF8CutLength(text, static_cast<size_t>(bufferSize));
        memcpy(buffer, text.data(), n);
    }
    return noErr;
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
    // An explicit size counts only when its flag is set and it is above 0; otherwise the control's
    // size gives 9, 11 or 13. The height is 1.25 times that, so 13 gives 16.25 and an explicit 12
    // gives 15.
    int size = (c->font.flags & kControlUseSizeMask) && c->font.size > 0 ? c->font.size : 0;
    if (!size) size = c->size == kControlSizeMini ? 9 : c->size == kControlSizeSmall ? 11 : 13;
    return size * 1.25;
}


OpaqueControlRef* Live(ControlRef control)
{
    // The set is searched by address, so a stale reference is refused before anything is read
    // through it.
    if (!control || !R().live.count(control)) return nullptr;
    return control->magic == kLiveControlMagic ? control : nullptr;
}

WindowControls* ControlsOf(WindowRef window, bool make)
{
    if (!IsValidWindowPtr(window)) return nullptr;
    auto* wc = static_cast<WindowControls*>(GetWindowControlData(window));
    if (!wc && make) {
        // Made on first need and stored with the window along with its disposer. Queries pass make
        // as false and so leave a window without controls as it is.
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

bool KindTakesTheKeyboardFocus(OSType kind)
{
    switch (kind) {
    case kControlKindEditText:
    case kControlKindEditUnicodeText:
    case kControlKindHITextView:
    case kControlKindDataBrowser:
    case kControlKindListBox:
    case kControlKindClock:
        return true;
    // Decided by kind alone: a user pane gets false here, whatever features it was given.
    default:
        return false;
    }
}

int32_t Clamp(const OpaqueControlRef* c, int32_t v)
{
    // The minimum is applied last and so wins if the range is ever upside down.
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
    // A handler of the hit may have disposed of the control, so it is looked up again before its
    // fields are read. A command ID of 0 means that no command event follows.
    if (!Live(c) || c->commandID == 0) return;
    HICommand command{};
    command.attributes = kHICommandFromControl;
    command.commandID = c->commandID;
    if (CreateEvent(nullptr, kEventClassCommand, kEventCommandProcess, 0, 0, &event) != noErr) return;
    SetEventParameter(event, kEventParamDirectObject, typeHICommand, sizeof command, &command);
    SendEventToEventTarget(event, GetControlEventTarget(c));
    ReleaseEvent(event);
}

OSStatus SendControlTrack(OpaqueControlRef* c, ControlPartCode part)
{
    ControlRef ref = c;
    EventRef event = nullptr;
    OSStatus status = CreateEvent(nullptr, kEventClassControl, kEventControlTrack, 0, 0, &event);
    if (status != noErr) return status;
    SetEventParameter(event, kEventParamDirectObject, typeControlRef, sizeof ref, &ref);
    SetEventParameter(event, kEventParamControlPart, typeControlPartCode, sizeof part, &part);
    // The status is the event target's answer, passed back to the caller. A handler may dispose of
    // the control during this call, so the caller must check it with Live before using it again.
    status = SendEventToEventTarget(event, GetControlEventTarget(c));
    ReleaseEvent(event);
    return status;
}

void WidgetValueChanged(OpaqueControlRef* c, int32_t value, bool sendHit, ControlPartCode part)
{
    SetValue(c, value);
    if (c->kind == kControlKindRadioButton && c->parent && c->parent->kind == kControlKindRadioGroup && sendHit) {
        // The group is noted before the hit goes out: once a handler has run, the button may be
        // gone and its parent cleared. The button reports first, then the group.
        OpaqueControlRef* group = c->parent;
        SendControlHit(c, part);
        if (Live(group)) SendControlHit(group, part);
        return;
    }
    if (sendHit) SendControlHit(c, part);
}

void WidgetTextChanged(OpaqueControlRef* c, const std::string& utf8)
{
    // The text comes from the widget, so nothing is synced back to it. The selection is pulled in
    // only where it now lies past the end.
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
        // A high surrogate and the unit after it are taken together, so a character outside the
        // basic plane is offered to the filter once and kept or dropped whole.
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
                // Going through uint8_t keeps codes above 127 positive: é is 0x8E in Mac Roman and
                // reaches the filter as 142, not -114.
                charCode = static_cast<uint8_t>(roman[0]);
            } else {
                charCode = static_cast<int16_t>(one[0]);
            }
            int16_t keyCode = 0;
            EventModifiers mods = 0;
            ControlKeyFilterUPP filter = c->keyFilter;
            if (filter(c, &keyCode, &charCode, &mods) == kControlKeyFilterBlockKey) continue;
            // The filter is a callback and may dispose of the control. Stopping here with an empty
            // text avoids reading the control's fields on the next pass.
            if (!Live(c)) return std::string();
        }
        out += piece;
    }
    return out;
}

}  // namespace controls_internal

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
        // A copy is walked, as DisposeTree edits the root's children. The root itself stays, ready
        // for new controls.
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
    // The search goes depth first, a control before its children, and stops at the first match, so
    // of two controls with the same ID the one met first is found. The root never matches.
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
    return CopyFieldOut(Live(control), &OpaqueControlRef::id, outID, paramErr);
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
    return CopyFieldOut(Live(control), &OpaqueControlRef::commandID, outCommandID, paramErr);
}

OSStatus SetControlCommandID(ControlRef control, UInt32 commandID)
{
    // An ID of 0 turns the command off: SendControlHit then sends the hit alone.
    return StoreField(Live(control), &OpaqueControlRef::commandID, commandID, paramErr);
}
