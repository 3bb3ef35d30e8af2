#pragma once
// The control model's own steps, shared by the files of the model: Controls.cpp (the
// registry, a window's controls, disposal) and the files of each family of calls
// (ControlCreation, ControlValues, ControlData, ControlLayout, ControlTracking). A control
// made and put in its window, its effective state in the tree, values and texts set as the
// model keeps them, and copies into and out of a caller's buffer. Nothing outside
// platform/controls includes it.
#include "platform/controls/ControlRecord.h"

#include <cstring>
#include <string>

namespace controls_internal {

// Bytes as text: UTF-8 as it is, anything else read as Mac Roman.
std::string TextFromBytes(const char* bytes, size_t n);
std::string TextFromPascal(ConstStr255Param p);
// The control list of the window c is in; null for a control in no window.
WindowControls* WC(OpaqueControlRef* c);
// A new live record of the kind, in no window yet.
OpaqueControlRef* Make(OSType kind);
// Whether c is ancestor or lies below it.
bool Contains(OpaqueControlRef* ancestor, OpaqueControlRef* c);
// Embeds c in container (and in its window); neither into itself nor a root.
OSStatus Attach(OpaqueControlRef* c, OpaqueControlRef* container);
// The window's root control, made on first use.
OSStatus EnsureRoot(WindowRef window, OpaqueControlRef** outRoot);
// The common end of every Create call: the control joins the window's root.
OSStatus Start(WindowRef window, const Rect* bounds, OSType kind, ControlRef* outControl, OpaqueControlRef** out);
OSStatus Finish(WindowRef window, OpaqueControlRef* c, ControlRef* outControl);
// Visible or active with every control it is embedded in.
bool EffectiveVisible(const OpaqueControlRef* c);
bool EffectiveActive(const OpaqueControlRef* c);
// The widgets of c and everything below it follow the model's state.
void SyncStateTree(OpaqueControlRef* c);
// The value held in the 16-bit range.
int16_t To16(int32_t v);
// The value set as the model keeps it: held in the range (a pop-up may pass its last
// entry), a radio group and its buttons kept in step.
void SetValue(OpaqueControlRef* c, int32_t v);
// The text set, a single-line field's line ends turned into spaces; the insertion point at the end.
void SetText(OpaqueControlRef* c, std::string utf8);
// Copies out at most bufferSize bytes of a text (cut at a character boundary) and the
// whole size.
OSErr CopyOutText(const std::string& text, Size bufferSize, void* buffer, Size* actualSize);
// The title as the control shows it: a static text's text, every other control's title.
const std::string& TitleOf(OpaqueControlRef* c);
// Whether the kind keeps a text of its own.
bool HasText(OSType kind);
// Offsets of the selection as the caller counts them: UTF-16 units for the Unicode field
// and text views, bytes for the classic field.
bool CountsUTF16(const OpaqueControlRef* c);
// A line's height in the control's font size.
double LineHeightOf(const OpaqueControlRef* c);

// A tag's value copied out: the size always, the value when the buffer holds it.
template <typename T>
OSErr CopyOut(const T& value, Size bufferSize, void* buffer, Size* actualSize)
{
    if (actualSize) *actualSize = sizeof(T);
    if (!buffer) return noErr;
    if (bufferSize < static_cast<Size>(sizeof(T))) return errDataSizeMismatch;
    memcpy(buffer, &value, sizeof(T));
    return noErr;
}

// A tag's value copied in when the caller gave enough bytes.
template <typename T>
bool CopyIn(T* value, Size size, const void* data)
{
    if (!data || size < static_cast<Size>(sizeof(T))) return false;
    memcpy(value, data, sizeof(T));
    return true;
}

// An up or down arrow handed to a list: its selection steps to the item before its first
// selected item (after its last), the first item (the last) when none is selected, and
// stays at either end; items the owner declares unselectable are passed over.
ControlPartCode StepTheListSelection(ControlRef browser, SInt16 charCode);

}  // namespace controls_internal
