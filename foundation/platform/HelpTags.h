#pragma once
// Showing and hiding the help tag of a window's hot rectangle: the texts come from the
// compiled tables (StringTables.h) or from a string object the caller holds.
#include "platform/core/CFString.h"
#include "platform/core/MacTypes.h"

// Shows tag `number` over the hot rectangle (local to the current port): the short text
// first, the extended one while the command key is held. Returns the platform status.
OSStatus DisplayTheHelpTag(int number, const Rect* hotRect);
// Shows a tag whose two texts are both the string (the caller keeps it alive).
OSStatus DisplayTheCFStringTag(CFStringRef text, const Rect* hotRect);
// Hides the tag on screen; returns the platform status.
OSStatus HideTheHelpTag();
