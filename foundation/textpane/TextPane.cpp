/*
 * Turns a user pane control into a text editing field by embedding a scroll frame with a text view
 * and installing callbacks for drawing, clicks, idle time, keys, activation and focus. The state
 * lives in a handle stored as the control's reference, and callbacks and public calls reach it
 * through one checked lookup. The view holds the text as UTF-8 while callers pass and receive
 * UTF-16, so offsets are converted at the border. Undo compares the view's text with the copy last
 * seen, so each change made here must refresh that copy.
 */
#include "foundation/textpane/TextPane.h"

#include "foundation/log/ErrorLog.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/TextViewAccess.h"
#include "platform/core/Geometry.h"
#include "platform/core/TextConversion.h"
#include "platform/draw/QuickDraw.h"
#include "platform/scrap/Scrap.h"
#include "platform/windows/Windows.h"

#include <cstring>
#include <string>
#include <vector>

// Only the pointer is kept, so the record must stay alive until another one, or null, is set.
EventRecord* gCurrentEvent = nullptr;

EventRecord* GetCurrentEventRecord() { return gCurrentEvent; }
void SetCurrentEventRecord(EventRecord* event) { gCurrentEvent = event; }

// One recorded change: at byte offset `at`, `removed` was replaced by `inserted`.
struct TextPaneEdit {
    // The offset is valid for the text as it was when this edit was made, which is why a group is
    // undone from its last edit to its first.
    size_t at;
    std::string removed, inserted;
};

// The pane's undo: groups of edits, and the text as last seen, so that typing that went
// straight into the view is recorded as a group of its own when the pane next acts.
struct TextPaneUndo {
    std::vector<std::vector<TextPaneEdit>> groups;
    // Must match the view after each change made by the pane itself; otherwise NoteOutsideEdits
    // would record that change a second time.
    std::string seen;
};

namespace {

// Created once, when the first pane is opened, and shared by all panes. gTPFocusProc also serves
// IsmUPControl as the mark of a text pane.
ControlUserPaneDrawUPP gTPDrawProc;
ControlUserPaneHitTestUPP gTPHitProc;
ControlUserPaneTrackingUPP gTPTrackProc;
ControlUserPaneIdleUPP gTPIdleProc;
ControlUserPaneKeyDownUPP gTPKeyProc;
ControlUserPaneActivateUPP gTPActivateProc;
ControlUserPaneFocusUPP gTPFocusProc;
constexpr UInt32 kControlSupportsLiveFeedback = 1u << 10;
const EventTypeSpec gMLTEEvents[] = {{kEventClassTextInput, kEventTextInputUnicodeForKeyEvent}};

constexpr size_t kUndoGroupLimit = 200;

STPTextPaneVars* VarsOf(ControlRef control)
{
    // A control's reference can hold anything, so it counts as pane state only if it is a valid
    // handle of exactly this size whose record points back to the same control. Callers treat null
    // as "not a text pane" and do nothing.
    if (!control) return nullptr;
    STPTextPaneHandle h = reinterpret_cast<STPTextPaneHandle>(GetControlReference(control));
    if (!h || !PlatformIsValidHandle(reinterpret_cast<Handle>(h)) ||
        GetHandleSize(reinterpret_cast<Handle>(h)) != static_cast<Size>(sizeof(STPTextPaneVars)))
        return nullptr;
    STPTextPaneVars* v = *h;
    return v && v->fUserPaneRec == control && v->fTXNRec ? v : nullptr;
}

std::string EngineText(STPTextPaneVars* v)
{
    std::string text;
    PlatformGetControlText(v->fTXNRec, &text);
    return text;
}

void PushGroup(TextPaneUndo* u, std::vector<TextPaneEdit> group)
{
    if (group.empty()) return;
    u->groups.push_back(std::move(group));
    // The 201st group pushes out the oldest one, so undo reaches back at most 200 groups.
    if (u->groups.size() > kUndoGroupLimit) u->groups.erase(u->groups.begin());
}

// Records what changed since the pane last looked as one group (common prefix and suffix
// kept out), so that edits made straight in the view can be undone too.
void NoteOutsideEdits(STPTextPaneVars* v)
{
    std::string now = EngineText(v);
    TextPaneUndo* u = v->fUndo;
    if (now == u->seen) return;
    // From "abcd" to "abXcd" the prefix is 2 and the suffix 2, which records "X" inserted at 2.
    // Limiting the suffix to n - p keeps the two from overlapping: for "aa" to "aaa" the prefix
    // takes both letters and one "a" is recorded at 2.
    size_t p = 0, n = std::min(now.size(), u->seen.size());
    while (p < n && now[p] == u->seen[p]) ++p;
    size_t s = 0;
    while (s < n - p && now[now.size() - 1 - s] == u->seen[u->seen.size() - 1 - s]) ++s;
    p = UTF8CutLength(now, p);  // the change starts on a character
    TextPaneEdit e{p, u->seen.substr(p, u->seen.size() - s - p), now.substr(p, now.size() - s - p)};
    PushGroup(u, {e});
    u->seen = now;
}

void SetEngineText(STPTextPaneVars* v, const std::string& text, size_t selStart, size_t selEnd)
{
    // The text goes in before the selection because the offsets refer to the new text. The seen
    // copy is read back from the view, so a text the view stores differently is not taken for an
    // outside edit later.
    SetControlData(v->fTXNRec, 0, kControlEditTextTextTag, static_cast<Size>(text.size()), text.data());
    PlatformSetControlTextSelection(v->fTXNRec, selStart, selEnd);
    v->fUndo->seen = EngineText(v);
}

// Replaces the selection by `text` as one undoable group.
void ReplaceSelection(STPTextPaneVars* v, const std::string& text)
{
    // Typing not yet recorded gets its own group first, so that the groups stay in the order in
    // which the changes happened.
    NoteOutsideEdits(v);
    std::string now = EngineText(v);
    size_t a = 0, b = 0;
    PlatformGetControlTextSelection(v->fTXNRec, &a, &b);
    if (a == b && text.empty()) return;
    // With 1 to 3 selected in "hello" and "X" as the text, this records "el" replaced by "X" at 1;
    // the result is "hXlo" with the caret at 2.
    TextPaneEdit e{a, now.substr(a, b - a), text};
    now.replace(a, b - a, text);
    SetEngineText(v, now, a + text.size(), a + text.size());
    PushGroup(v->fUndo, {e});
}

// Filled by TPPaneDrawEntry and put back by TPPaneDrawExit; the two calls must come in pairs
// around drawing or changes to the view.
struct PaneState {
    GrafPtr port;
    RGBColor fore, back;
    PenState pen;
};

void TPPaneDrawEntry(STPTextPaneVars* v, PaneState* s)
{
    // The caller's port is saved before the switch, but colours and pen are read after it, so they
    // belong to the pane's port. That is why TPPaneDrawExit selects the pane's port again before
    // restoring them and returns to the caller's port last.
    GetPort(&s->port);
    if (v->fDrawingEnvironment) SetPort(v->fDrawingEnvironment);
    GetForeColor(&s->fore);
    GetBackColor(&s->back);
    GetPenState(&s->pen);
    RGBColor black{0, 0, 0}, white{65535, 65535, 65535};
    RGBForeColor(&black);
    RGBBackColor(&white);
}

void TPPaneDrawExit(STPTextPaneVars* v, const PaneState* s)
{
    if (v->fDrawingEnvironment) SetPort(v->fDrawingEnvironment);
    RGBForeColor(&s->fore);
    RGBBackColor(&s->back);
    SetPenState(&s->pen);
    if (s->port) SetPort(s->port);
}

void TPActivatePaneText(STPTextPaneVars* v, Boolean setActive)
{
    if (v->fTEActive == setActive) return;
    // The view stays enabled: GTK gives it the clicks and keys itself, and the focus
    // ring of the pane tells which control holds the keyboard.
    v->fTEActive = setActive;
}

void DrawFrameAndRing(STPTextPaneVars* v)
{
    if (!v->fDrawingEnvironment) return;
    // The frame follows activation alone, while the ring needs activation and focus together. A
    // change to either flag therefore has to be followed by a call to this function.
    DrawThemeEditTextFrame(&v->fRTextOutline, v->fIsActive ? kThemeStateActive : kThemeStateInactive);
    DrawThemeFocusRect(&v->fRFocusOutline, v->fIsActive && v->fInFocus);
}

void TPPaneDrawProc(ControlRef control, ControlPartCode)
{
    STPTextPaneVars* v = VarsOf(control);
    if (!v) return;
    Rect bounds;
    GetControlBounds(control, &bounds);
    PaneState s;
    TPPaneDrawEntry(v, &s);
    // Nothing reports a move or resize to the pane, so the new bounds are noticed at the next
    // draw, and outlines, background region, frame and text view are all brought along before
    // anything is painted.
    if (memcmp(&bounds, &v->fRTextArea, sizeof bounds) != 0) {
        v->fRTextArea = v->fRFocusOutline = v->fRTextOutline = bounds;
        RectRgn(v->fTextBackgroundRgn, &bounds);
        SetControlBounds(v->fTXNFrame, &bounds);
        SetControlBounds(v->fTXNRec, &bounds);
    }
    if (v->fDrawingEnvironment) EraseRgn(v->fTextBackgroundRgn);
    Draw1Control(v->fTXNFrame);
    TPPaneDrawExit(v, &s);
    DrawFrameAndRing(v);
}

ControlPartCode TPPaneHitTestProc(ControlRef control, Point where)
{
    STPTextPaneVars* v = VarsOf(control);
    return v && PtInRect(where, &v->fRTextArea) ? 1 : 0;
}

ControlPartCode TPPaneTrackingProc(ControlRef control, Point startPt, ControlActionUPP)
{
    STPTextPaneVars* v = VarsOf(control);
    if (!v) return 0;
    if (!v->fInFocus) {
        // Part 100 is the value that TPPaneFocusProc takes as an outright request for the focus,
        // where the next and previous parts would only toggle it.
        ClearKeyboardFocus(v->fOwner);
        SetKeyboardFocus(v->fOwner, control, 100);
    }
    // The same click places the caret.
    if (PtInRect(startPt, &v->fRTextArea)) PlatformPlaceTextCaretAt(v->fTXNRec, startPt);
    return 0;
}

void TPPaneIdleProc(ControlRef control)
{
    STPTextPaneVars* v = VarsOf(control);
    if (!v || !v->fIsActive) return;
    // Picks up typing that the view received directly. What was typed between two idle calls
    // becomes one undo group.
    NoteOutsideEdits(v);
    if (!v->fDrawingEnvironment) return;
    GrafPtr old;
    GetPort(&old);
    SetPort(v->fDrawingEnvironment);
    Point mouse;
    GetMouse(&mouse);
    // With the focus, the pane sets the cursor inside and outside its area; without it, only while
    // the mouse is over the pane.
    if (v->fInFocus) SetThemeCursor(PtInRect(mouse, &v->fRTextArea) ? kThemeIBeamCursor : kThemeArrowCursor);
    else if (PtInRect(mouse, &v->fRTextArea)) SetThemeCursor(kThemeArrowCursor);
    SetPort(old);
}

// Moves the focus on from the pane, past its own text view.
void AdvancePastPane(STPTextPaneVars* v)
{
    // The embedded text view can take the focus too. If the first step lands there, a second one
    // is needed to leave the pane.
    AdvanceKeyboardFocus(v->fOwner);
    ControlRef now = nullptr;
    GetKeyboardFocus(v->fOwner, &now);
    if (now == v->fTXNRec) AdvanceKeyboardFocus(v->fOwner);
}

ControlPartCode TPPaneKeyDownProc(ControlRef control, int16_t keyCode, int16_t charCode, int16_t modifiers)
{
    STPTextPaneVars* v = VarsOf(control);
    if (!v || !v->fInFocus) return 0;
    // Tab moves the focus and does not reach the text.
    if (charCode == '\t') {
        AdvancePastPane(v);
        return 0;
    }
    // Closes off earlier outside edits, so that they do not merge with the change this key makes.
    NoteOutsideEdits(v);
    PaneState s;
    TPPaneDrawEntry(v, &s);
    HandleControlKey(v->fTXNRec, keyCode, charCode, static_cast<EventModifiers>(modifiers));
    TPPaneDrawExit(v, &s);
    NoteOutsideEdits(v);  // the key's change as a group of its own
    return 0;
}

void TPPaneActivateProc(ControlRef control, Boolean activating)
{
    STPTextPaneVars* v = VarsOf(control);
    if (!v) return;
    // The focus flag is left alone, so a pane that had the focus shows its ring again when it is
    // reactivated.
    v->fIsActive = activating;
    TPActivatePaneText(v, activating && v->fInFocus);
    DrawFrameAndRing(v);
}

ControlPartCode TPPaneFocusProc(ControlRef control, ControlFocusPart action)
{
    STPTextPaneVars* v = VarsOf(control);
    if (!v) return 0;
    // Stepping through the controls toggles: the first step enters the pane and returns 1, the
    // next leaves it and returns 0. Other parts clear the focus.
    switch (action) {
    case 100: v->fInFocus = true; break;
    case kControlFocusNextPart:
    case kControlFocusPrevPart: v->fInFocus = !v->fInFocus; break;
    default: v->fInFocus = false; break;
    }
    TPActivatePaneText(v, v->fIsActive && v->fInFocus);
    DrawFrameAndRing(v);
    return v->fInFocus ? 1 : 0;
}

OSStatus FocusAdvanceOverride(EventHandlerCallRef, EventRef event, void* userData)
{
    // The user data is the state handle itself, so the handler has to be removed before that
    // handle is disposed.
    STPTextPaneHandle h = static_cast<STPTextPaneHandle>(userData);
    // The handler sits on the window: a Tab meant for another control is not ours.
    if (!h || !*h || !(*h)->fInFocus) return eventNotHandledErr;
    // Only a single unit equal to 9, a tab, is handled. Longer input leaves the size check unmet
    // and passes on as not handled. Returning noErr consumes the tab, so it is not typed into the
    // text.
    UniChar units[2] = {0, 0};
    size_t size = 0;
    if (GetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText, nullptr, sizeof units, &size, units) !=
            noErr ||
        size != sizeof(UniChar) || units[0] != 9)
        return eventNotHandledErr;
    AdvancePastPane(*h);
    return noErr;
}

std::string UTF16BytesToUTF8(const UniChar* text, long byteCount, int* ok)
{
    *ok = 1;
    if (!text || byteCount <= 0) return {};
    // The count is in bytes, and an odd last byte is dropped: 5 bytes give 2 units.
    std::u16string units(reinterpret_cast<const char16_t*>(text), static_cast<size_t>(byteCount) / 2);
    // A lone surrogate becomes U+FFFD, so that the rest of a damaged text still shows
    // (and is saved again) instead of vanishing.
    for (size_t i = 0; i < units.size(); ++i) {
        char16_t u = units[i];
        // A proper pair is stepped over as a whole, or its second half would be taken for a lone
        // one. D83D DE00 stays, while D83D 0061 becomes FFFD 0061 and clears ok.
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
            ++i;
        } else if (u >= 0xD800 && u < 0xE000) {
            units[i] = 0xFFFD;
            *ok = 0;
        }
    }
    std::string out;
    if (!UTF16ToUTF8(units, &out)) *ok = 0;
    return out;
}

} // namespace

OSStatus mUPOpenControl(ControlRef theControl)
{
    if (!theControl) return paramErr;
    if (VarsOf(theControl)) return noErr;  // already a text pane
    // A dialog's user item is made without the features a text pane lives by (focus,
    // clicks, idle time, embedding); without them it could never take the keyboard.
    AddUserPaneFeatures(theControl, kControlSupportsEmbedding | kControlSupportsFocus | kControlWantsIdle |
                                        kControlWantsActivate | kControlHandlesTracking | kControlGetsFocusOnClick);
    if (!gTPDrawProc) {
        gTPDrawProc = NewControlUserPaneDrawUPP(TPPaneDrawProc);
        gTPHitProc = NewControlUserPaneHitTestUPP(TPPaneHitTestProc);
        gTPTrackProc = NewControlUserPaneTrackingUPP(TPPaneTrackingProc);
        gTPIdleProc = NewControlUserPaneIdleUPP(TPPaneIdleProc);
        gTPKeyProc = NewControlUserPaneKeyDownUPP(TPPaneKeyDownProc);
        gTPActivateProc = NewControlUserPaneActivateUPP(TPPaneActivateProc);
        gTPFocusProc = NewControlUserPaneFocusUPP(TPPaneFocusProc);
    }
    // The cleared memory matters: the error path below tells from the null fields which parts were
    // never made.
    Handle h = NewHandleClear(sizeof(STPTextPaneVars));
    if (!h) {
        SendCharMessage("@ tp open 1");
        return memFullErr;
    }
    STPTextPaneVars* v = reinterpret_cast<STPTextPaneVars*>(*h);
    WindowRef owner = GetControlOwner(theControl);
    v->fInFocus = false;
    v->fIsActive = true;
    v->fTEActive = false;
    v->fUserPaneRec = theControl;
    v->fOwner = owner;
    v->fDrawingEnvironment = owner ? GetWindowPort(owner) : nullptr;
    v->fInDialogWindow = owner && GetWindowKind(owner) == 2;
    GetControlBounds(theControl, &v->fRTextArea);
    v->fRFocusOutline = v->fRTextOutline = v->fRTextArea;
    v->fTextBackgroundRgn = NewRgn();
    v->fUndo = new TextPaneUndo;
    OSStatus err = v->fTextBackgroundRgn ? noErr : memFullErr;
    if (err == noErr) {
        RectRgn(v->fTextBackgroundRgn, &v->fRTextArea);
        HIRect frame{{static_cast<CGFloat>(v->fRTextArea.left), static_cast<CGFloat>(v->fRTextArea.top)},
                     {static_cast<CGFloat>(v->fRTextArea.right - v->fRTextArea.left),
                      static_cast<CGFloat>(v->fRTextArea.bottom - v->fRTextArea.top)}};
        // Each step runs only if the ones before succeeded, so err keeps the first failure. The
        // view ends up inside the frame and the frame inside the pane, which mUPCloseControl
        // relies on when it disposes of the frame alone.
        err = HIScrollViewCreate(0, &v->fTXNFrame);
        if (err == noErr) err = EmbedControl(v->fTXNFrame, theControl);
        if (err == noErr) err = HITextViewCreate(&frame, 0, kTXNWantVScrollBarMask, &v->fTXNRec);
        if (err == noErr) err = HIViewAddSubview(v->fTXNFrame, v->fTXNRec);
        if (err == noErr) {
            SetControlBounds(v->fTXNFrame, &v->fRTextArea);
            SetControlBounds(v->fTXNRec, &v->fRTextArea);
        }
    }
    if (err == noErr && owner) {
        v->fTabHandlerProc = NewEventHandlerUPP(FocusAdvanceOverride);
        err = InstallWindowEventHandler(owner, v->fTabHandlerProc, 1, gMLTEEvents, h, &v->fTabHandlerRef);
    }
    if (err != noErr) {
        // Undo what was made; the control stays a plain user pane with no state.
        SendCharMessage("@ tp open 2", err);
        // The handler goes first, as it refers to both the UPP and the state handle. The text view
        // is disposed separately because it may not have been added to the frame yet.
        if (v->fTabHandlerRef) RemoveEventHandler(v->fTabHandlerRef);
        if (v->fTabHandlerProc) DisposeEventHandlerUPP(v->fTabHandlerProc);
        if (v->fTXNRec) DisposeControl(v->fTXNRec);
        if (v->fTXNFrame) DisposeControl(v->fTXNFrame);
        if (v->fTextBackgroundRgn) DisposeRgn(v->fTextBackgroundRgn);
        delete v->fUndo;
        DisposeHandle(h);
        SetControlReference(theControl, 0);
        return err;
    }
    // The reference is stored before the callbacks are installed, since they find their state
    // through it.
    SetControlReference(theControl, reinterpret_cast<SRefCon>(h));
    SetControlData(theControl, 0, kControlUserPaneDrawProcTag, sizeof gTPDrawProc, &gTPDrawProc);
    SetControlData(theControl, 0, kControlUserPaneHitTestProcTag, sizeof gTPHitProc, &gTPHitProc);
    SetControlData(theControl, 0, kControlUserPaneTrackingProcTag, sizeof gTPTrackProc, &gTPTrackProc);
    SetControlData(theControl, 0, kControlUserPaneIdleProcTag, sizeof gTPIdleProc, &gTPIdleProc);
    SetControlData(theControl, 0, kControlUserPaneKeyDownProcTag, sizeof gTPKeyProc, &gTPKeyProc);
    SetControlData(theControl, 0, kControlUserPaneActivateProcTag, sizeof gTPActivateProc, &gTPActivateProc);
    SetControlData(theControl, 0, kControlUserPaneFocusProcTag, sizeof gTPFocusProc, &gTPFocusProc);
    TPActivatePaneText(v, v->fIsActive && v->fInFocus);
    return noErr;
}

OSStatus mUPCloseControl(ControlRef theControl)
{
    STPTextPaneVars* v = VarsOf(theControl);
    if (!v) return noErr;
    // The handle is fetched while the reference still holds it. Once the reference is 0, the
    // callbacks that remain installed find no state and do nothing, and closing again has no
    // effect.
    Handle h = reinterpret_cast<Handle>(GetControlReference(theControl));
    if (v->fTabHandlerRef) RemoveEventHandler(v->fTabHandlerRef);
    if (v->fTabHandlerProc) DisposeEventHandlerUPP(v->fTabHandlerProc);
    DisposeControl(v->fTXNFrame);  // and the text view inside it
    DisposeRgn(v->fTextBackgroundRgn);
    delete v->fUndo;
    DisposeHandle(h);
    SetControlReference(theControl, 0);
    return noErr;
}

OSStatus mUPCreateControl(WindowRef theWindow, const Rect* bounds, ControlRef* theControl)
{
    if (!theControl) return paramErr;
    *theControl = nullptr;
    UInt32 features = kControlSupportsEmbedding | kControlSupportsFocus | kControlWantsIdle | kControlWantsActivate |
                      kControlHandlesTracking | kControlHasSpecialBackground | kControlGetsFocusOnClick |
                      kControlSupportsLiveFeedback;

    OSStatus err = CreateUserPaneControl(theWindow, bounds, features, theControl);
    if (err != noErr) return err;
    SetControlReference(*theControl, 0);
    // If opening fails, the error is returned but the new control stays in *theControl as a plain
    // user pane, for the caller to dispose of.
    return mUPOpenControl(*theControl);
}

OSStatus mUPDisposeControl(ControlRef theControl)
{
    // The state has to go first, because it is found through the control.
    mUPCloseControl(theControl);
    if (theControl) DisposeControl(theControl);
    return noErr;
}

Boolean IsmUPControl(ControlRef theControl)
{
    // Until a pane has been opened there is no focus callback to compare with, and a null one
    // could match a pane that has none. Since closing leaves the callback in place, a closed pane
    // still counts.
    if (!theControl || !gTPFocusProc) return false;
    ControlUserPaneFocusUPP proc = nullptr;
    Size got = 0;
    if (GetControlData(theControl, 0, kControlUserPaneFocusProcTag, sizeof proc, &proc, &got) != noErr) return false;
    return proc == gTPFocusProc;
}

OSStatus mUPSetText(ControlRef theControl, const UniChar* text, long byteCount)
{
    STPTextPaneVars* v = VarsOf(theControl);
    if (!v) return noErr;
    // Replaces the selection, not the whole text; selecting 0 to -1 beforehand replaces
    // everything. Damaged UTF-16 is logged but still inserted in its repaired form.
    int ok = 1;
    std::string utf8 = UTF16BytesToUTF8(text, byteCount, &ok);
    if (!ok) SendCharMessage("@ tp set text");
    PaneState s;
    TPPaneDrawEntry(v, &s);
    ReplaceSelection(v, utf8);
    TPPaneDrawExit(v, &s);
    return noErr;
}

OSStatus mUPGetText(ControlRef theControl, Handle* theText)
{
    if (!theText) return paramErr;
    *theText = nullptr;
    STPTextPaneVars* v = VarsOf(theControl);
    if (!v) return noErr;
    // Returns the selection only, as UTF-16 without an ending zero, in a handle that passes to the
    // caller. An empty selection gives a handle of size 0, whereas a control that is no text pane
    // gives null with noErr.
    std::string now = EngineText(v);
    size_t a = 0, b = 0;
    PlatformGetControlTextSelection(v->fTXNRec, &a, &b);
    std::u16string units;
    UTF8ToUTF16(now.substr(a, b - a), &units);
    Handle h = NewHandle(static_cast<Size>(units.size() * sizeof(UniChar)));
    if (!h) return memFullErr;
    if (!units.empty()) memcpy(*h, units.data(), units.size() * sizeof(UniChar));
    *theText = h;
    return noErr;
}

OSStatus mUPSetSelection(ControlRef theControl, long selStart, long selEnd)
{
    STPTextPaneVars* v = VarsOf(theControl);
    if (!v) return noErr;
    std::string now = EngineText(v);
    auto toBytes = [&](long units) {
        return units < 0 ? now.size() : UTF16OffsetToUTF8Offset(now, static_cast<size_t>(units));
    };
    PlatformSetControlTextSelection(v->fTXNRec, toBytes(selStart), toBytes(selEnd));
    return noErr;
}

OSStatus mUPDoEditCommand(ControlRef theControl, short command)
{
    STPTextPaneVars* v = VarsOf(theControl);
    if (!v) return noErr;
    // Comes before the text and selection are read, so that an undo takes back the latest typing
    // first.
    NoteOutsideEdits(v);
    std::string now = EngineText(v);
    size_t a = 0, b = 0;
    PlatformGetControlTextSelection(v->fTXNRec, &a, &b);
    PaneState s;
    TPPaneDrawEntry(v, &s);
    switch (command) {
    case 1:  // cut
    case 2:  // copy
        // The scrap is cleared even when nothing is selected. Cut and copy share this path, and
        // only cut then removes the selection, as an undoable group.
        ClearCurrentScrap();
        if (b > a) {
            ScrapRef scrap = nullptr;
            if (GetCurrentScrap(&scrap) == noErr)
                PutScrapFlavor(scrap, kScrapFlavorTypeText, kScrapFlavorMaskNone, static_cast<Size>(b - a), now.data() + a);
            if (command == 1) ReplaceSelection(v, "");
        }
        break;
    case 3: {  // paste
        std::string text;
        // Scrap text that is not valid UTF-8 is ignored, as the view's text is handled as UTF-8
        // throughout.
        if (PlatformGetScrapFlavorBytes(kScrapFlavorTypeText, &text) == noErr && IsValidUTF8(text))
            ReplaceSelection(v, text);
        break;
    }
    case 4: ReplaceSelection(v, ""); break;
    case 5: PlatformSetControlTextSelection(v->fTXNRec, 0, now.size()); break;
    case 6:
        if (!v->fUndo->groups.empty()) {
            std::vector<TextPaneEdit> group = std::move(v->fUndo->groups.back());
            v->fUndo->groups.pop_back();
            size_t caret = 0, end = 0;
            for (auto it = group.rbegin(); it != group.rend(); ++it) {
                // An edit is taken back only if its inserted text still stands at its offset. For
                // "X" at 1 in "hXlo" that holds, so "el" returns and 1 to 3 is selected.
                if (it->at > now.size() || now.compare(it->at, it->inserted.size(), it->inserted) != 0) break;
                now.replace(it->at, it->inserted.size(), it->removed);
                caret = it->at;
                end = it->at + it->removed.size();
            }
            // Goes straight to the view without pushing a group, so an undo cannot itself be
            // undone, and the refreshed seen copy keeps it from being recorded as typing.
            SetEngineText(v, now, caret, end);
        }
        break;
    default: break;
    }
    TPPaneDrawExit(v, &s);
    return noErr;
}
