#pragma once
// The record that describes one help tag: where it points and the short (minimum) and
// long (maximum) texts it shows, each as a length-prefixed string or a string object.
#include "platform/core/CFString.h"
#include "platform/core/MacTypes.h"

enum {
    kMacHelpVersion = 3,
    kHMDefaultSide = 0,
    kHMMinimumContentIndex = 0,
    kHMMaximumContentIndex = 1,
};

enum : OSType {
    kHMNoContent = 'none',
    kHMCFStringContent = 'cfst',
    kHMPascalStrContent = 'pstr',
};

typedef SInt16 HMTagDisplaySide;

struct HMHelpContent {
    OSType contentType = kHMNoContent;
    // Only the member named by contentType is meaningful. A string object is not owned
    // by the record: whoever filled it keeps it alive while the tag shows.
    Str255 tagString = {};
    CFStringRef tagCFString = nullptr;
};

struct HMHelpContentRec {
    SInt32 version = kMacHelpVersion;
    Rect absHotRect = {};
    HMTagDisplaySide tagSide = kHMDefaultSide;
    HMHelpContent content[2];
};
