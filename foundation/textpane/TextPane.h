#pragma once
// The multi-line Unicode text pane: a text view in a scroll view, embedded in an ordinary
// user-pane control, so that focus, activation, clicks and keys reach it like any other
// control. Tab moves the focus to the next control instead of entering a tab. Texts cross
// this interface as UTF-16 in host order. The pane keeps its own undo, one group per user
// action (a key, an edit command, a set text, or the typing seen since the last of these).
#include "platform/controls/Controls.h"
#include "platform/core/Memory.h"
#include "platform/events/Events.h"

#include <cstdint>

struct TextPaneUndo;

// The state of one pane, in a zero-filled handle that is the control's reference value.
struct STPTextPaneVars {
    ControlRef fTXNRec;             // the text engine: the text view
    ControlRef fTXNFrame;           // its frame: the scroll view around it
    ControlRef fUserPaneRec;
    WindowRef fOwner;
    CGrafPtr fDrawingEnvironment;
    Boolean fInFocus;
    Boolean fIsActive;
    Boolean fTEActive;
    Boolean fInDialogWindow;
    Rect fRTextArea;
    Rect fRFocusOutline;
    Rect fRTextOutline;
    RgnHandle fTextBackgroundRgn;
    EventHandlerUPP fTabHandlerProc;
    EventHandlerRef fTabHandlerRef;
    TextPaneUndo* fUndo;
};
typedef STPTextPaneVars** STPTextPaneHandle;

// 0, or a non-zero status when the pane could not be made (the control is then left a
// plain user pane with no state).
OSStatus mUPOpenControl(ControlRef theControl);
OSStatus mUPCloseControl(ControlRef theControl);
OSStatus mUPCreateControl(WindowRef theWindow, const Rect* bounds, ControlRef* theControl);
OSStatus mUPDisposeControl(ControlRef theControl);
Boolean IsmUPControl(ControlRef theControl);
// Replaces the selection with text (host-order UTF-16, length in bytes).
OSStatus mUPSetText(ControlRef theControl, const UniChar* text, long byteCount);
// A new handle with the selected text as host-order UTF-16.
OSStatus mUPGetText(ControlRef theControl, Handle* theText);
// Character offsets (UTF-16 units).
OSStatus mUPSetSelection(ControlRef theControl, long selStart, long selEnd);
// 1 cut, 2 copy, 3 paste, 4 clear, 5 select all, 6 undo.
OSStatus mUPDoEditCommand(ControlRef theControl, short command);

// The event record being dispatched (set by the event loop).
extern EventRecord* gCurrentEvent;
EventRecord* GetCurrentEventRecord();
void SetCurrentEventRecord(EventRecord* event);
