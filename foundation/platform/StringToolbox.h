#pragma once
// Wrappers that take the system's NUL-terminated texts where the underlying calls take
// length-prefixed strings.
#include "platform/core/MacTypes.h"

// Puts everything written to the volume on disk. The volume name (cut to 255 bytes)
// is not needed to find it: every path lives on the one volume. noErr, or ioErr when
// the volume cannot be flushed.
OSErr Bx_FlushVol(const char* volumeName, short vRefNum);
