#pragma once
// The list callbacks of a statistics drawer whose list control keeps the drawer in its
// reference. The drawer answers through MyGetSetItemDataRealThing, MyItemComparisonRealThing
// and MyItemNotificationRealThing; a list whose reference holds no drawer answers 1 for its
// data, false for its order and ignores its notifications.
#include "platform/controls/Controls.h"

template <class Drawer>
Drawer* DrawerOfTheList(ControlRef list)
{
    return list ? reinterpret_cast<Drawer*>(GetControlReference(list)) : nullptr;
}

template <class Drawer>
OSStatus DrawerListItemData(ControlRef list, DataBrowserItemID item, DataBrowserPropertyID property,
                            DataBrowserItemDataRef data, Boolean setValue)
{
    Drawer* drawer = DrawerOfTheList<Drawer>(list);
    return drawer ? drawer->MyGetSetItemDataRealThing(item, property, data, setValue) : 1;
}

template <class Drawer>
Boolean DrawerListItemComparison(ControlRef list, DataBrowserItemID one, DataBrowserItemID two,
                                 DataBrowserPropertyID property)
{
    Drawer* drawer = DrawerOfTheList<Drawer>(list);
    return drawer ? drawer->MyItemComparisonRealThing(one, two, property) : false;
}

template <class Drawer>
void DrawerListItemNotification(ControlRef list, DataBrowserItemID item, DataBrowserItemNotification message)
{
    if (Drawer* drawer = DrawerOfTheList<Drawer>(list)) drawer->MyItemNotificationRealThing(item, message);
}

// Sets the three callbacks of the drawer on callbacks already initialised.
template <class Drawer>
void SetTheDrawerListCallbacks(DataBrowserCallbacks* callbacks)
{
    callbacks->u.v1.itemDataCallback = NewDataBrowserItemDataUPP(DrawerListItemData<Drawer>);
    callbacks->u.v1.itemCompareCallback = NewDataBrowserItemCompareUPP(DrawerListItemComparison<Drawer>);
    callbacks->u.v1.itemNotificationCallback = NewDataBrowserItemNotificationUPP(DrawerListItemNotification<Drawer>);
}
