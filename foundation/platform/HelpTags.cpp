#include "foundation/platform/HelpTags.h"

#include "foundation/platform/StringTables.h"
#include "platform/appearance/Appearance.h"

// The platform places tags by global coordinates, and the windows convert their hot
// rectangles to global ones before they ask for a tag: converting here again would put
// the tag a window's offset away from its rectangle.
static void FillHotRect(HMHelpContentRec* record, const Rect* hotRect)
{
    record->version = kMacHelpVersion;
    record->tagSide = kHMDefaultSide;
    if (hotRect) record->absHotRect = *hotRect;
}

OSStatus DisplayTheHelpTag(int number, const Rect* hotRect)
{
    HMHelpContentRec record;
    FillHotRect(&record, hotRect);
    FillInTheHelpTagContentRecord(number, &record);
    return HMDisplayTag(&record);
}

OSStatus DisplayTheCFStringTag(CFStringRef text, const Rect* hotRect)
{
    if (!text) return paramErr;
    HMHelpContentRec record;
    FillHotRect(&record, hotRect);
    FillInTheHelpTagContentRecordWithCFString(text, &record);
    return HMDisplayTag(&record);
}

OSStatus HideTheHelpTag() { return HMHideTag(); }
