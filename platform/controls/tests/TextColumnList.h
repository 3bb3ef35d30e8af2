#pragma once
// Lists for the data browser's tests: a list view with one text column and the owner's
// callbacks, made the way an owner makes one, and the toolkit's tree view that shows it.
#include "platform/controls/Controls.h"
#include "platform/core/CFString.h"
#include "platform/windows/Windows.h"

#include <gtk/gtk.h>

struct TextColumnList {
    DataBrowserItemDataUPP data = nullptr;
    DataBrowserItemNotificationUPP notify = nullptr;
    DataBrowserItemCompareUPP compare = nullptr;
    DataBrowserPropertyFlags columnFlags = 0;
    CFStringRef title = nullptr;  // none: the column's header is untitled
    UInt16 minimumWidth = 0;
    bool disclosure = false;  // the column shows the containers' triangles
};

// Opening container n adds its two items, n01 and n02 (n * 100 + 1 and n * 100 + 2).
inline void AddTwoItemsToTheOpenedContainer(ControlRef browser, DataBrowserItemID item, DataBrowserItemNotification message)
{
    if (message != kDataBrowserContainerOpened) return;
    DataBrowserItemID kids[] = {item * 100 + 1, item * 100 + 2};
    AddDataBrowserItems(browser, item, 2, kids, 0);
}

// The list in the window at bounds, with its callbacks and its 'name' column; null when the
// browser could not be made.
inline ControlRef MakeTextColumnList(WindowRef window, const Rect& bounds, const TextColumnList& how)
{
    ControlRef list = nullptr;
    if (CreateDataBrowserControl(window, &bounds, kDataBrowserListView, &list) != noErr) return nullptr;
    DataBrowserCallbacks callbacks;
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = how.data;
    callbacks.u.v1.itemNotificationCallback = how.notify;
    callbacks.u.v1.itemCompareCallback = how.compare;
    SetDataBrowserCallbacks(list, &callbacks);
    DataBrowserListViewColumnDesc column{};
    column.propertyDesc = {'name', kDataBrowserTextType, how.columnFlags};
    column.headerBtnDesc.titleString = how.title;
    column.headerBtnDesc.minimumWidth = how.minimumWidth;
    AddDataBrowserListViewColumn(list, &column, kDataBrowserListViewAppendColumn);
    if (how.disclosure) SetDataBrowserListViewDisclosureColumn(list, 'name', false);
    return list;
}

// The list's tree widget: the only child of the window's control layer, in its scroller.
inline GtkWidget* TheListsTree(WindowRef window)
{
    GList* children = gtk_container_get_children(GTK_CONTAINER(GetWindowControlLayer(window)));
    if (!children) return nullptr;
    GtkWidget* tree = gtk_bin_get_child(GTK_BIN(children->data));
    g_list_free(children);
    return GTK_IS_TREE_VIEW(tree) ? tree : nullptr;
}
