#pragma once
// The user guide's place in the bundle and the specification of any bundle item.
#include "platform/files/Files.h"

inline constexpr const char* kUserGuidePath = ":Resources:Quorel_PDF_Help:Quorel_Help.pdf";

// The item of a partial path that starts with ":Resources:" (":" separated), resolved in
// the bundle's Resources folder: noErr, fnfErr for a missing item (the specification is
// still made), paramErr for another kind of path.
OSErr MakeBundleItemFSSpec(const char* partialPath, FSSpec* out);
