#include "foundation/platform/HelpTags.h"

#include "foundation/platform/PortGeometry.h"
#include "foundation/platform/StringTables.h"
#include "platform/appearance/Appearance.h"

// The platform places tags by global coordinates; the windows keep their hot rectangles
// in local ones.
static void FillHotRect(HMHelpContentRec* record, const Rect* hotRect)
{
    record->version = kMacHelpVersion;
    record->tagSide = kHMDefaultSide;
    if (hotRect) {
        record->absHotRect = *hotRect;
        LocalToGlobalRect(&record->absHotRect);
    }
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
