#include "dialogs/common/SmallDialogLists.h"

#include "app/application/GlobalApplicationClass.h"

ControlRef MakeASmallDialogList(WindowRef window, const Rect& bounds, void* owner, DataBrowserItemDataUPP itemData,
                                DataBrowserItemCompareUPP compare, DataBrowserItemNotificationUPP notification,
                                const DataBrowserSelectionFlags* selection, bool* ok)
{
    *ok = false;
    ControlRef list =
        MakeDialogListControl(window, bounds, reinterpret_cast<SRefCon>(owner), itemData, compare, notification);
    if (!list) return nullptr;
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->SetControlFont(list, 8);
    *ok = !selection || ::SetDataBrowserSelectionFlags(list, *selection) == noErr;
    return list;
}

bool AnswerTheRowStandingProperty(DataBrowserPropertyID property, DataBrowserItemDataRef data, OSStatus* status)
{
    switch (property) {
    case kDataBrowserItemIsEditableProperty:
    case kDataBrowserItemIsContainerProperty: *status = SetDataBrowserItemDataBooleanValue(data, false); return true;
    case kDataBrowserItemIsActiveProperty:
    case kDataBrowserItemIsSelectableProperty: *status = SetDataBrowserItemDataBooleanValue(data, true); return true;
    default: return false;
    }
}
