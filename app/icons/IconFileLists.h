#pragma once
// The general and viewer icon files of the icon table (paths relative to the bundle's
// Contents folder, ":" separated), with their fallback icon types and creators.
#include "platform/core/MacTypes.h"

struct IconFileEntry {
    const char* path;
    OSType iconType;
    OSType creator;
};

inline constexpr int kGeneralIconFileCount = 75;
inline constexpr int kViewerIconFileCount = 231;
extern const IconFileEntry kGeneralIconFiles[kGeneralIconFileCount];
extern const IconFileEntry kViewerIconFiles[kViewerIconFileCount];
