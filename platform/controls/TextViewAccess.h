#pragma once
// Whole-text access to a text control for the foundation's text pane: the text as UTF-8
// and the selection as byte offsets into it, with no 16-bit limit on either (the 'sele'
// data of the Control Manager form stops at 32767). Offsets are kept off the inside of a
// character. Works with and without a display.
#include "platform/controls/Controls.h"

#include <string>

// 1 and the text; 0 for a control that holds no text.
int PlatformGetControlText(ControlRef control, std::string* utf8);
// 1 and the selection's byte offsets (start <= end); 0 for a control that holds no text.
int PlatformGetControlTextSelection(ControlRef control, size_t* start, size_t* end);
// Sets the selection (offsets beyond the text mean its end). 1, or 0 as above.
int PlatformSetControlTextSelection(ControlRef control, size_t start, size_t end);
// Appends text at the end, leaving the user's caret and selection where they are (a log
// that grows while the user reads or selects in it); the undo is dropped, so it never takes
// back what was appended after the user's edit. A view that showed the end of its text
// scrolls on to show what was appended; one the user has scrolled back stays where it is.
// 1, or 0 as above.
int PlatformAppendControlText(ControlRef control, const std::string& utf8);
// An edit the user asked for (cut, clear, paste): the selection becomes utf8 (empty
// removes it) with the caret after it, and becomes the edit an undo takes back. 1, or 0.
int PlatformReplaceControlTextSelection(ControlRef control, const std::string& utf8);
// The single-level undo of plain text: whether there is an edit to take back, and taking
// it back (text and selection as before it; nothing is left to undo). 1, or 0 without one.
int PlatformCanUndoControlText(ControlRef control);
int PlatformUndoControlText(ControlRef control);
// Puts the caret at the character nearest a point (window coordinates) of a text view,
// as a click there does: through the view's own layout when it has a widget; headless,
// by lines of 16 and characters of 7 pixels from the bounds' corner. 1, or 0 as above.
int PlatformPlaceTextCaretAt(ControlRef control, Point where);
