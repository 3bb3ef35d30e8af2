// A control's state (visible, active, enabled, highlighted) and its place: bounds,
// embedding and the order of the tree.
#include "platform/controls/ControlModel.h"

#include "platform/core/Geometry.h"
#include "platform/events/EventClock.h"
#include "platform/events/Events.h"
#include "platform/events/Timers.h"
#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/scrap/Scrap.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <unordered_set>

using namespace controls_internal;

// --- State ---------------------------------------------------------------------------------------

OSErr ActivateControl(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    // The control's own flag decides here, not its containers' state, so activating an already
    // active control calls no sync and no callback.
    if (!c) return paramErr;
    if (c->active) return noErr;
    c->active = true;
    // A control greyed through HiliteControl still holds the inactive part code, which has to go
    // or GetControlHilite would keep reporting it after activation. Any other part code stays as
    // it was.
    if (c->hilite == kControlInactivePart) c->hilite = 0;
    SyncStateTree(c);
    // The callback runs last, with the flag set and the tree synced, so one that calls
    // ActivateControl on the same control returns at the early test instead of recursing. Controls
    // without the kControlWantsActivate feature are not told.
    if (c->activateProc && (c->features & kControlWantsActivate)) c->activateProc(c, true);
    return noErr;
}

OSErr DeactivateControl(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return paramErr;
    if (!c->active) return noErr;
    // The part code is left alone, unlike in HiliteControl, so a later ActivateControl brings back
    // the highlight the control had.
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
    // Sets the control's own flag only. Under a disabled container IsControlEnabled still answers
    // false. There is no early return for an unchanged flag, so each call syncs the tree again.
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
    // One disabled ancestor disables everything beneath it, so the walk goes from the control
    // itself up to the top of the tree.
    for (const OpaqueControlRef* p = c; p; p = p->parent) {
        if (!p->enabled) return false;
    }
    return true;
}

// The part code doubles as an activation switch: kControlInactivePart deactivates the control, and
// the first other part after it activates the control again.
void HiliteControl(ControlRef control, ControlPartCode part)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return;
    if (part == kControlInactivePart) {
        // Stored even when the control is already inactive, since this code is what lets the next
        // call with another part reactivate it.
        c->hilite = part;
        if (c->active) DeactivateControl(c);
        return;
    }
    bool wasInactive = c->hilite == kControlInactivePart;
    // The old code is read before this and the new one stored before ActivateControl, which resets
    // the highlight to 0 only if it still finds kControlInactivePart. The requested part therefore
    // survives the activation.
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
    // A control that is active itself but not effectively so reports the inactive part, while its
    // stored code stays untouched.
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
    // Reduced to a plain bool so that any nonzero Boolean compares equal to a stored true.
    bool v = visible != 0;
    if (c->visible == v) return noErr;
    c->visible = v;
    if (!v && c->window) {
        // A hidden control cannot keep the keyboard focus.
        WindowControls* wc = WC(c);
        // The focus may lie on a control embedded in this one, hence the containment test rather
        // than a comparison with c.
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
    // Each control is synced after its own offset and before its children, so containers are
    // placed first.
    GtkSyncBounds(c);
    for (OpaqueControlRef* k : c->children) MoveTree(k, dh, dv);
}

// h and v are the new top left corner, not a distance. With the control at left 20 and h 50, the
// whole tree shifts by 30, and a child at left 25 lands at 55. The root never moves.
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
    // A negative size becomes 0, so right never falls below left. Embedded controls keep their
    // place and size.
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
    // The shift must be taken before the bounds are overwritten. Children follow the top left
    // corner only; a change of size alone gives 0, 0 and leaves them in place.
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
    // Bounds of embedded controls are not relative to their container, so its corner is added
    // here. Directly under the root nothing is added.
    if (c->parent && c->parent->kind != kControlKindRoot) {
        ox = c->parent->bounds.left;
        oy = c->parent->bounds.top;
    }
    // Rect takes top, left, bottom, right. With a parent at left 20, top 10 and a frame at x 5, y
    // 3, sized 100 by 16, this gives 13, 25, 29, 125. Fractions are cut off after the sum.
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
    // The reverse of HIViewSetFrame, with the same exception for the root, so whole-number frames
    // read back as they were set.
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

namespace {
// Answers a rectangle at the control's present corner with the best size, and leaves the control's
// own bounds unchanged.
OSErr BestControlRect(ControlRef control, Rect* outRect, SInt16* outBaselineOffset, bool wholeTitle)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !outRect) return paramErr;
    int w = 0, h = 0, base = 0;
    if (!GtkMinimumSize(c, &w, &h, &base, wholeTitle)) {
        // Headless: an estimate from the text at the control's font size.
        double line = LineHeightOf(c);
        const std::string& t = IsTextKind(c->kind) ? c->text : c->title;
        std::u16string units;
        UTF8ToUTF16(t, &units);
        // An average character is taken as 0.45 of the line height, counted in UTF-16 units, so a
        // character outside the basic plane counts twice.
        double charWidth = line * 0.45;
        int extra = (c->kind == kControlKindCheckBox || c->kind == kControlKindRadioButton) ? 18
                    : c->kind == kControlKindPushButton || c->kind == kControlKindBevelButton ? 16
                    : c->kind == kControlKindPopupButton ? 28
                                                         : 0;
        // A push button with a line height of 16 and a title of 10 units gets 10 * 7.2 + 16 = 88
        // wide, 16 + 6 = 22 high and a baseline of 4. The added 0.5 rounds to nearest.
        w = static_cast<int>(units.size() * charWidth + extra + 0.5);
        h = static_cast<int>(line + (extra ? 6 : 0) + 0.5);
        base = static_cast<int>(line * 0.25 + 0.5);
    }
    *outRect = Rect{c->bounds.top, c->bounds.left, c->bounds.top + h, c->bounds.left + w};
    if (outBaselineOffset) *outBaselineOffset = static_cast<SInt16>(base);
    return noErr;
}
}  // namespace

OSErr GetBestControlRect(ControlRef control, Rect* outRect, SInt16* outBaselineOffset)
{
    return BestControlRect(control, outRect, outBaselineOffset, false);
}

OSErr PlatformGetControlRectForItsWholeTitle(ControlRef control, Rect* outRect)
{
    return BestControlRect(control, outRect, nullptr, true);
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
    // Goes down one level per pass and stops when no child of the current best holds the control.
    // Among overlapping siblings the first in child order wins.
    for (bool descended = true; descended;) {
        descended = false;
        for (OpaqueControlRef* k : best->children) {
            // The control may already be in this tree and would fit its own bounds, so it must be
            // skipped or it would be chosen as its own container.
            if (k == c || !(k->features & kControlSupportsEmbedding)) continue;
            Rect both;
            SectRect(&k->bounds, &c->bounds, &both);
            // The intersection equals the control's bounds only when the control lies wholly
            // inside k; sticking out by one pixel rules k out.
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
    // For a control without a parent, *outParent has been set to null even though an error is
    // returned.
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
    // Indexes start at 1, so 0 is refused and the last valid index equals the child count. On
    // failure the caller gets null, not an old value.
    if (index < 1 || index > c->children.size()) return paramErr;
    *outSubControl = c->children[index - 1];
    return noErr;
}
