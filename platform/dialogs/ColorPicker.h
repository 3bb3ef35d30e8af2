#pragma once
// The system colour chooser: a modal GTK colour chooser in a nested loop (timers and
// the GLib loop keep running, as in ModalDialog). Components are 16-bit; the chooser's
// doubles are scaled to and from 0…65535 and rounded.
//
// Answers true with the chosen colour in *out when the user confirms; false with *out
// set to the starting colour when the user cancels. With modal scripting active (tests) the
// answer comes from ScriptColorPicker or ScriptColorPickerCancel; without a display, and
// when nothing is scripted, it is a cancel, as the file choosers answer.
#include "platform/core/MacTypes.h"

// where: the chooser's top-left corner in global coordinates ({-1, -1}: the chooser's own
// place); prompt: the title as a Pascal string (null or empty: "Colors").
Boolean GetColor(Point where, ConstStr255Param prompt, const RGBColor* in, RGBColor* out);
