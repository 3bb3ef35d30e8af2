// The data browser: a model of columns, items by container in their shown order, the
// selection and sorting, which answers every call headless; on a display a GtkTreeView over
// a tree store of item IDs shows it (DataBrowserGtk.cpp), in fixed-height mode so its cells
// ask the item-data callback only for the rows that are drawn. Here: the model's own steps,
// creation and disposal, columns, callbacks, items, the selection and sorting.
#include "platform/controls/DataBrowserModel.h"

#include "platform/core/FieldAccess.h"
#include "platform/core/Memory.h"
#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/drag/Drag.h"
#include "platform/events/KeyMap.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

using namespace controls_internal;

namespace controls_internal {

// Null comes back both for a control that no longer lives and for one that has no browser, so one
// test covers both. The calls below make it before they touch the model, and most answer paramErr.
DataBrowserModel* B(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    return c ? c->browser : nullptr;
}

// The tree view shows one of two models, the flat one or the tree store, as flatShown says. Code
// that needs the shown model asks here instead of naming one of them.
GtkTreeModel* Model(DataBrowserModel* m)
{
    return m->flatShown ? GTK_TREE_MODEL(m->flat) : GTK_TREE_MODEL(m->store);
}

// The callback runs the owner's code, which may dispose of the browser. A caller that goes on
// using the model after this has to check with Live first.
void Notify(DataBrowserModel* m, DataBrowserItemID item, DataBrowserItemNotification message)
{
    if (m->callbacks.u.v1.itemNotificationCallback) m->callbacks.u.v1.itemNotificationCallback(m->owner, item, message);
}

namespace {
// The owner's answer to a yes-or-no property of the item, its item data naming `about` (the
// property itself, or the column an editable question is about); the fallback when it does
// not say.
bool AskAbout(DataBrowserModel* m, DataBrowserItemID item, DataBrowserPropertyID property, DataBrowserPropertyID about,
              bool fallback)
{
    if (!m->callbacks.u.v1.itemDataCallback) return fallback;
    // The record is on the stack, so the owner's callback can use it only until it returns.
    OpaqueDataBrowserItemDataRef ref;
    ref.item = item;
    ref.property = about;
    if (m->callbacks.u.v1.itemDataCallback(m->owner, item, property, &ref, false) != noErr) return fallback;
    // An owner that answers noErr without setting a boolean has not answered either, so the
    // fallback still holds.
    return ref.hasBoolean ? ref.boolean != 0 : fallback;
}
}  // namespace

bool AskBoolean(DataBrowserModel* m, DataBrowserItemID item, DataBrowserPropertyID property, bool fallback)
{
    return AskAbout(m, item, property, property, fallback);
}

// The callback is asked for the editable property while its item data names the column, so an
// owner can let one column of a row be edited and not another. Without an answer the cell counts
// as editable.
bool AskEditable(DataBrowserModel* m, DataBrowserItemID item, DataBrowserPropertyID column)
{
    return AskAbout(m, item, kDataBrowserItemIsEditableProperty, column, true);
}

// The pointer goes into the columns vector, so it is good only until a column is added or removed.
// Null means that no column has the property.
DataBrowserColumn* ColumnOf(DataBrowserModel* m, DataBrowserPropertyID property)
{
    for (DataBrowserColumn& col : m->columns)
        if (col.property == property) return &col;
    return nullptr;
}

// Each item has an entry in parentOf, top-level ones included. kDataBrowserNoItem never gets one,
// which is why callers test a container against it before they ask here.
bool Exists(DataBrowserModel* m, DataBrowserItemID item)
{
    return m->parentOf.count(item) != 0;
}

}  // namespace controls_internal

namespace {

// Appends an item before its own children, depth first. With 1 and 2 at the top and 5 inside 1,
// the recursive result is 1, 5, 2; without recursion it is 1, 2.
void CollectAll(DataBrowserModel* m, DataBrowserItemID container, bool recurse, std::vector<DataBrowserItemID>* out)
{
    // A find, not an index, so that asking about an item without children does not leave an empty
    // list in the map.
    auto it = m->children.find(container);
    if (it == m->children.end()) return;
    for (DataBrowserItemID id : it->second) {
        out->push_back(id);
        if (recurse) CollectAll(m, id, true, out);
    }
}

}  // namespace

namespace controls_internal {

// Every item in shown order (open containers' items after their container).
std::vector<DataBrowserItemID> ShownOrder(DataBrowserModel* m)
{
    std::vector<DataBrowserItemID> out;
    CollectAll(m, kDataBrowserNoItem, true, &out);
    return out;
}

}  // namespace controls_internal

namespace {

// Sorts the container's items; false when they were in order already (nothing moved).
bool SortContainer(DataBrowserModel* m, DataBrowserItemID container)
{
    auto it = m->children.find(container);
    // A sort property of 0 means no sorting: the items keep the order they have.
    if (it == m->children.end() || m->sortProperty == 0) return false;
    auto compare = m->callbacks.u.v1.itemCompareCallback;
    ControlRef owner = m->owner;
    DataBrowserPropertyID property = m->sortProperty;
    // Without a compare callback the item IDs themselves give the order.
    auto less = [&](DataBrowserItemID a, DataBrowserItemID b) {
        return compare ? compare(owner, a, b, property) != 0 : a < b;
    };
    // Decreasing order swaps the arguments instead of negating the result. Equal items then still
    // compare false both ways, which the standard sorting algorithms require.
    auto inOrder = [&](DataBrowserItemID a, DataBrowserItemID b) {
        return m->sortOrder == kDataBrowserOrderDecreasing ? less(b, a) : less(a, b);
    };
    // One pass tells an ordered container, the common case of a refresh.
    if (std::is_sorted(it->second.begin(), it->second.end(), inOrder)) return false;
    // Stable, so items that compare equal keep their present order and do not jump about when the
    // list is sorted again.
    std::stable_sort(it->second.begin(), it->second.end(), inOrder);
    return true;
}

}  // namespace

namespace controls_internal {

// The control owns the model until DataBrowserDispose deletes it. The top level gets its empty
// list at once, so that removing from a browser with no items finds a container instead of
// failing.
void DataBrowserCreate(OpaqueControlRef* c, OSType style)
{
    c->browser = new DataBrowserModel;
    c->browser->owner = c;
    c->browser->style = style;
    c->browser->children[kDataBrowserNoItem];
}

void DataBrowserDispose(OpaqueControlRef* c)
{
    DataBrowserModel* m = c->browser;
    if (!m) return;
    ForgetThePendingPress(m);
    // The timer or idle source has to go before the model it belongs to is deleted.
    if (m->toggleSource) g_source_remove(m->toggleSource);
    // These drop the model's own references only. A tree view that still shows one of the two
    // keeps its own reference to it.
    if (m->flat) {
        g_object_unref(m->flat);
        m->flat = nullptr;
    }
    if (m->store) {
        g_object_unref(m->store);
        m->store = nullptr;
    }
    // The widget may outlive the model. Its pointer back to the model is cleared, and the weak
    // pointer is taken off, since GTK would otherwise write null into the deleted model when the
    // widget goes. If the widget went first, the weak pointer has already made tree null and this
    // is skipped.
    if (m->tree) {
        g_object_set_data(G_OBJECT(m->tree), kModelOfTheTree, nullptr);
        g_object_remove_weak_pointer(G_OBJECT(m->tree), reinterpret_cast<gpointer*>(&m->tree));
    }
    m->tree = nullptr;
    delete m;
    c->browser = nullptr;
}

// Called by the widget side once the control has its scrolled window.
GtkWidget* DataBrowserMakeWidget(OpaqueControlRef* c)
{
    DataBrowserModel* m = c->browser;
    if (!m) return nullptr;
    // A row holds nothing but its item's ID; the texts and other values are asked of the owner
    // when a cell needs them.
    m->store = gtk_tree_store_new(1, G_TYPE_UINT);
    m->tree = gtk_tree_view_new_with_model(Model(m));
    // GTK sets tree to null when the widget is destroyed, so the tests of m->tree elsewhere also
    // tell whether the widget still exists.
    g_object_add_weak_pointer(G_OBJECT(m->tree), reinterpret_cast<gpointer*>(&m->tree));
    g_object_set_data(G_OBJECT(m->tree), kModelOfTheTree, m);
    GtkTreeView* tv = GTK_TREE_VIEW(m->tree);
    // In this mode GTK requires every column to have fixed sizing, so the columns made below must
    // be set up that way.
    gtk_tree_view_set_fixed_height_mode(tv, TRUE);
    gtk_tree_view_set_enable_search(tv, FALSE);
    gtk_tree_view_set_headers_visible(tv, TRUE);
    gtk_tree_view_set_rubber_banding(tv, TRUE);
    gtk_tree_view_set_show_expanders(tv, m->disclosureColumn != 0);
    // GTK asks this function before it changes a row's selection, so a refusal comes before any
    // "changed" signal.
    gtk_tree_selection_set_select_function(gtk_tree_view_get_selection(tv), MaySelect, m, nullptr);
    g_signal_connect(gtk_tree_view_get_selection(tv), "changed", G_CALLBACK(OnSelectionChanged), m);
    g_signal_connect(m->tree, "row-activated", G_CALLBACK(OnRowActivated), m);
    g_signal_connect(m->tree, "test-expand-row", G_CALLBACK(OnTestExpand), m);
    g_signal_connect(m->tree, "test-collapse-row", G_CALLBACK(OnTestCollapse), m);
    g_signal_connect(m->tree, "button-press-event", G_CALLBACK(OnRowsPress), m);
    g_signal_connect(m->tree, "motion-notify-event", G_CALLBACK(OnRowsMotion), m);
    g_signal_connect(m->tree, "button-release-event", G_CALLBACK(OnRowsRelease), m);
    // Connected after GTK's own handlers: custom cells are painted over rows already drawn, and
    // the other two handlers find the new allocation and the new cursor in place.
    g_signal_connect_after(m->tree, "draw", G_CALLBACK(CustomCellsDraw), m);
    g_signal_connect_after(m->tree, "size-allocate", G_CALLBACK(OnTreeAllocated), m);
    g_signal_connect_after(m->tree, "cursor-changed", G_CALLBACK(OnCursorChanged), m);
    if (m->drops.acceptRows || m->drops.acceptFiles) {
        // This tree is new and has none of the drag handlers, whatever the flag said before.
        m->dragWired = false;
        WireDrags(m);
    }
    // Columns and items may have been added while there was no widget. The model has them all, so
    // the GTK columns are made from it in order and the rows are then filled in one go.
    int i = 0;
    for (DataBrowserColumn& col : m->columns) MakeGtkColumn(m, &col, i++);
    Rebuild(m);
    return m->tree;
}

// The model holds the scroll position, which may have been set before there was anything to
// scroll. It is handed to the adjustments here, each only if it exists.
void DataBrowserAfterRealize(OpaqueControlRef* c)
{
    DataBrowserModel* m = c->browser;
    if (!m || !m->tree) return;
    if (GtkAdjustment* v = VAdj(m)) gtk_adjustment_set_value(v, m->scrollTop);
    if (GtkAdjustment* h = HAdj(m)) gtk_adjustment_set_value(h, m->scrollLeft);
}

GtkWidget* DataBrowserTreeView(OpaqueControlRef* c)
{
    return c->browser ? c->browser->tree : nullptr;
}

void DataBrowserScrollbarsToWidget(OpaqueControlRef* c, GtkWidget* scrolled)
{
    DataBrowserModel* m = c->browser;
    if (!m || !scrolled) return;
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), m->hScroll ? GTK_POLICY_AUTOMATIC : GTK_POLICY_NEVER,
                                   m->vScroll ? GTK_POLICY_AUTOMATIC : GTK_POLICY_NEVER);
}

}  // namespace controls_internal

// --- Calls -------------------------------------------------------------------------------------

OSStatus InitDataBrowserCallbacks(DataBrowserCallbacks* callbacks)
{
    if (!callbacks) return paramErr;
    // Zeroing makes every callback null, and the model tests a callback for null before it calls
    // it. An owner therefore fills in only those it wants.
    memset(callbacks, 0, sizeof *callbacks);
    callbacks->version = kDataBrowserLatestCallbacks;
    return noErr;
}

OSStatus AddDataBrowserListViewColumn(ControlRef browser, DataBrowserListViewColumnDesc* columnDesc,
                                      DataBrowserTableViewColumnIndex position)
{
    DataBrowserModel* m = B(browser);
    if (!m || !columnDesc) return paramErr;
    DataBrowserPropertyID property = columnDesc->propertyDesc.propertyID;
    if (property < 1024) return errDataBrowserInvalidPropertyPart;  // the low IDs are the browser's own
    // A property may have one column only, because the calls find a column by its property and
    // stop at the first match.
    for (const DataBrowserColumn& col : m->columns) {
        if (col.property == property) return errDataBrowserInvalidPropertyPart;
    }
    DataBrowserColumn col;
    col.property = property;
    col.type = columnDesc->propertyDesc.propertyType;
    col.flags = columnDesc->propertyDesc.propertyFlags;
    col.title = PlatformCFStringUTF8(columnDesc->headerBtnDesc.titleString);
    // The column starts at its minimum width; a later width call or the user may change it.
    col.width = columnDesc->headerBtnDesc.minimumWidth;
    col.maximumWidth = columnDesc->headerBtnDesc.maximumWidth;
    // A position past the end appends: with three columns, position 9 becomes 3.
    size_t at = std::min<size_t>(position, m->columns.size());
    m->columns.insert(m->columns.begin() + static_cast<long>(at), col);
    // The pointer is taken after the insertion, which may have moved the whole vector. It must be
    // to the stored column and not to the local copy, so that the GTK column is recorded where
    // later calls look for it.
    MakeGtkColumn(m, &m->columns[at], static_cast<int>(at));
    return noErr;
}

OSStatus RemoveDataBrowserTableViewColumn(ControlRef browser, DataBrowserTableViewColumnID column)
{
    DataBrowserModel* m = B(browser);
    if (!m) return paramErr;
    for (auto it = m->columns.begin(); it != m->columns.end(); ++it) {
        if (it->property != column) continue;
        // The widget's column goes first, since the entry erased next holds the only pointer used
        // here to reach it.
        if (m->tree && it->gtkColumn) gtk_tree_view_remove_column(GTK_TREE_VIEW(m->tree), it->gtkColumn);
        m->columns.erase(it);
        // The sort property must be 0 or name a column that exists. The rows stay in the order the
        // last sort gave them.
        if (m->sortProperty == column) m->sortProperty = 0;
        return noErr;
    }
    return errDataBrowserPropertyNotFound;
}

OSStatus GetDataBrowserTableViewColumnCount(ControlRef browser, UInt32* numColumns)
{
    DataBrowserModel* m = B(browser);
    if (!m || !numColumns) return paramErr;
    *numColumns = static_cast<UInt32>(m->columns.size());
    return noErr;
}

OSStatus SetDataBrowserTableViewNamedColumnWidth(ControlRef browser, DataBrowserTableViewColumnID column,
                                                 UInt16 width)
{
    DataBrowserModel* m = B(browser);
    if (!m) return paramErr;
    for (DataBrowserColumn& col : m->columns) {
        if (col.property != column) continue;
        col.width = width;
        // GTK's fixed width is kept at 1 or more, while the model stores the width as it was
        // given, even 0.
        if (col.gtkColumn) gtk_tree_view_column_set_fixed_width(col.gtkColumn, std::max<int>(1, width));
        return noErr;
    }
    return errDataBrowserPropertyNotFound;
}

OSStatus GetDataBrowserTableViewNamedColumnWidth(ControlRef browser, DataBrowserTableViewColumnID column,
                                                 UInt16* width)
{
    DataBrowserModel* m = B(browser);
    if (!m || !width) return paramErr;
    for (DataBrowserColumn& col : m->columns) {
        if (col.property != column) continue;
        *width = col.gtkColumn ? static_cast<UInt16>(gtk_tree_view_column_get_width(col.gtkColumn)) : col.width;
        // A GTK column reports 0 until it has been laid out, and the width set in the model stands
        // in for it until then.
        if (*width == 0) *width = col.width;
        return noErr;
    }
    return errDataBrowserPropertyNotFound;
}

OSStatus PlatformGetDataBrowserColumnWidthForItsWholeTitle(ControlRef browser, DataBrowserTableViewColumnID column,
                                                           UInt16* width)
{
    DataBrowserModel* m = B(browser);
    if (!m || !width) return paramErr;
    const DataBrowserColumn* col = ColumnOf(m, column);
    if (!col) return errDataBrowserPropertyNotFound;
    int natural = 0;
    if (GtkWidget* button = col->gtkColumn ? gtk_tree_view_column_get_button(col->gtkColumn) : nullptr) {
        gtk_widget_get_preferred_width(button, nullptr, &natural);
    } else {
        // Without a header button to measure, the width is estimated at 7 for each UTF-16 unit
        // plus 24: a title of four letters gives 52.
        std::u16string units;
        UTF8ToUTF16(col->title, &units);
        natural = static_cast<int>(units.size()) * 7 + 24;
    }
    *width = static_cast<UInt16>(std::clamp(natural, 1, 0xFFFF));
    return noErr;
}

OSStatus PlatformFitDataBrowserColumnToItsWholeTitle(ControlRef browser, DataBrowserTableViewColumnID column,
                                                     int least, int others)
{
    Rect bounds = {0, 0, 0, 0};
    GetControlBounds(browser, &bounds);
    UInt16 whole = 0;
    const OSStatus found = PlatformGetDataBrowserColumnWidthForItsWholeTitle(browser, column, &whole);
    if (found != noErr) return found;
    // What a list's frame takes of its width.
    constexpr int kListFrame = 4;
    // The title's width is cut to the room left by the other columns, but never below `least`. In
    // a list 300 wide with 180 taken by others, 116 remain, so a title of 150 gets 116; with a
    // `least` of 120 it gets 120, even though that is more than the room.
    const int width = std::max(least, std::min<int>(whole, bounds.right - bounds.left - others - kListFrame));
    return SetDataBrowserTableViewNamedColumnWidth(browser, column, static_cast<UInt16>(std::clamp(width, 1, 0xFFFF)));
}

OSStatus SetDataBrowserCallbacks(ControlRef browser, const DataBrowserCallbacks* callbacks)
{
    return SetCallbackRecord(browser, callbacks, kDataBrowserLatestCallbacks, &DataBrowserModel::callbacks);
}

OSStatus GetDataBrowserCallbacks(ControlRef browser, DataBrowserCallbacks* callbacks)
{
    return GetCallbackRecord(browser, callbacks, &DataBrowserModel::callbacks);
}

OSStatus AddDataBrowserItems(ControlRef browser, DataBrowserItemID container, ItemCount numItems,
                             const DataBrowserItemID* items, DataBrowserPropertyID preSortProperty)
{
    (void)preSortProperty;
    DataBrowserModel* m = B(browser);
    if (!m) return paramErr;
    if (container != kDataBrowserNoItem && !Exists(m, container)) return errDataBrowserItemNotFound;
    // Only an open container takes items. A closed one, or an item that is no container, refuses
    // them.
    if (container != kDataBrowserNoItem && (!m->containers.count(container) || !m->open.count(container)))
        return errDataBrowserItemNotAdded;
    std::vector<DataBrowserItemID> added;
    added.reserve(numItems);
    for (ItemCount i = 0; i < numItems; ++i) {
        // Without an array the IDs are counted from 1: three items become 1, 2 and 3.
        DataBrowserItemID id = items ? items[i] : static_cast<DataBrowserItemID>(i + 1);
        if (id == kDataBrowserNoItem || Exists(m, id)) continue;  // an item is in the browser once
        // Recorded at once, so that an ID repeated later in the same array is passed over too.
        m->parentOf[id] = container;
        added.push_back(id);
    }
    std::vector<DataBrowserItemID>& kids = m->children[container];
    // The new items are appended, so this count separates the rows already on display from those
    // still to be shown.
    const size_t shown = kids.size();
    // A sort may move the rows already shown: their order is kept to tell.
    std::vector<DataBrowserItemID> earlier;
    if (m->sortProperty && m->tree) earlier = kids;
    kids.insert(kids.end(), added.begin(), added.end());
    // Containers must be known before the rows are shown, since the widget side draws on the model
    // for its expanders. The question is put only when there is a disclosure column to open them
    // with.
    if (m->disclosureColumn) {
        for (DataBrowserItemID id : added) {
            if (AskBoolean(m, id, kDataBrowserItemIsContainerProperty, false)) m->containers.insert(id);
            // The owner's callback may have disposed of the browser, and m would then point to a
            // deleted model.
            if (!Live(browser)) return noErr;
        }
    }
    const bool moved = SortContainer(m, container);
    // Showing just the new rows spares a full rebuild. The earlier order is passed only if the
    // sort moved something; when the rows cannot be added this way, the view is rebuilt from the
    // model.
    if (!ShowAddedRows(m, container, shown, moved ? &earlier : nullptr)) Rebuild(m);
    // The owner hears of the items only when the model and the view both have them. The loop runs
    // over a local list, so the owner may change the browser's items meanwhile.
    for (DataBrowserItemID id : added) {
        if (!Live(browser)) return noErr;
        Notify(m, id, kDataBrowserItemAdded);
    }
    return noErr;
}

// Forgets an item and everything below it, the deepest first: container 4 with 5 and 6 inside
// gives 5, 6, 4. The item stays in its parent's list of children, which the caller has to clean up
// itself.
static void ForgetTree(DataBrowserModel* m, DataBrowserItemID id, std::vector<DataBrowserItemID>* gone)
{
    auto it = m->children.find(id);
    if (it != m->children.end()) {
        for (DataBrowserItemID k : it->second) ForgetTree(m, k, gone);
        m->children.erase(it);
    }
    m->parentOf.erase(id);
    m->containers.erase(id);
    m->open.erase(id);
    gone->push_back(id);
}

OSStatus RemoveDataBrowserItems(ControlRef browser, DataBrowserItemID container, ItemCount numItems,
                                const DataBrowserItemID* items, DataBrowserPropertyID preSortProperty)
{
    (void)preSortProperty;
    DataBrowserModel* m = B(browser);
    if (!m) return paramErr;
    auto kidsIt = m->children.find(container);
    if (kidsIt == m->children.end()) return container == kDataBrowserNoItem ? noErr : static_cast<OSStatus>(errDataBrowserItemNotFound);
    std::vector<DataBrowserItemID> targets;
    // No array and a count of 0 means everything in the container. The list is copied because the
    // original is emptied below.
    if (!items && numItems == 0) {
        targets = kidsIt->second;
    } else {
        for (ItemCount i = 0; i < numItems; ++i) {
            DataBrowserItemID id = items ? items[i] : static_cast<DataBrowserItemID>(i + 1);
            // Only direct children of the named container are removed; IDs that are unknown or
            // belong elsewhere are passed over.
            auto p = m->parentOf.find(id);
            if (p != m->parentOf.end() && p->second == container) targets.push_back(id);
        }
    }
    // It is an error when none of the items named in an array is here, but removing everything
    // from an empty container is not.
    if (targets.empty()) return items ? static_cast<OSStatus>(errDataBrowserItemNotFound) : noErr;
    std::unordered_set<DataBrowserItemID> drop(targets.begin(), targets.end());
    // The children are taken out of the list before ForgetTree runs, since that erases entries of
    // the map this reference points into.
    std::vector<DataBrowserItemID>& kids = kidsIt->second;
    kids.erase(std::remove_if(kids.begin(), kids.end(), [&](DataBrowserItemID id) { return drop.count(id) != 0; }),
               kids.end());
    std::vector<DataBrowserItemID> gone;
    for (DataBrowserItemID id : targets) ForgetTree(m, id, &gone);
    bool selectionChanged = false;
    // Taken out of the set directly, so that losing several selected items makes one selection
    // notice at the end and not one for each.
    for (DataBrowserItemID id : gone) selectionChanged |= m->selected.erase(id) != 0;
    // The item being edited and the target must not go on naming an item that has just been
    // forgotten, perhaps along with its container.
    if (m->editItem && !Exists(m, m->editItem)) m->editItem = 0;
    if (m->target && std::find(gone.begin(), gone.end(), m->target) != gone.end()) m->target = 0;
    Rebuild(m);
    for (DataBrowserItemID id : gone) {
        if (!Live(browser)) return noErr;
        Notify(m, id, kDataBrowserItemRemoved);
    }
    // The removal notices ran the owner's code, so the control is checked once more before the
    // model is used.
    if (selectionChanged && Live(browser)) Notify(m, kDataBrowserNoItem, kDataBrowserSelectionSetChanged);
    return noErr;
}

OSStatus UpdateDataBrowserItems(ControlRef browser, DataBrowserItemID container, ItemCount numItems,
                                const DataBrowserItemID* items, DataBrowserPropertyID preSortProperty,
                                DataBrowserPropertyID propertyID)
{
    (void)numItems;
    (void)items;
    (void)preSortProperty;
    (void)propertyID;
    // The items and the property named by the caller make no difference: the container is sorted
    // again as a whole, and otherwise the whole view is redrawn. Headless, without a change of
    // order, there is nothing to do.
    DataBrowserModel* m = B(browser);
    if (!m) return paramErr;
    if (container != kDataBrowserNoItem && !Exists(m, container)) return errDataBrowserItemNotFound;
    // The cells ask again when drawn; a sorted view may change its order.
    if (m->sortProperty && SortContainer(m, container)) {
        Rebuild(m);
    } else if (m->tree) {
        gtk_widget_queue_draw(m->tree);
    }
    return noErr;
}

static bool InState(DataBrowserModel* m, DataBrowserItemID id, DataBrowserItemState state)
{
    // Several states in one mask are alternatives: asked for selected and open, an item that is
    // only selected counts as well.
    if (state == kDataBrowserItemAnyState || state == kDataBrowserItemNoState) return true;
    if ((state & kDataBrowserItemIsSelected) && m->selected.count(id)) return true;
    if ((state & kDataBrowserContainerIsOpen) && m->open.count(id)) return true;
    return false;
}

OSStatus GetDataBrowserItems(ControlRef browser, DataBrowserItemID container, Boolean recurse,
                             DataBrowserItemState state, Handle items)
{
    DataBrowserModel* m = B(browser);
    if (!m || !items) return paramErr;
    if (container != kDataBrowserNoItem && !Exists(m, container)) return errDataBrowserItemNotFound;
    std::vector<DataBrowserItemID> all;
    CollectAll(m, container, recurse != 0, &all);
    std::vector<DataBrowserItemID> chosen;
    for (DataBrowserItemID id : all) {
        if (InState(m, id, state)) chosen.push_back(id);
    }
    // The IDs are appended to what the handle already holds. With 8 bytes in it and three IDs of 4
    // bytes chosen, it grows to 20 and the new ones start at byte 8.
    Size old = GetHandleSize(items);
    Size add = static_cast<Size>(chosen.size() * sizeof(DataBrowserItemID));
    SetHandleSize(items, old + add);
    // The size is read back to learn whether the handle could grow.
    if (GetHandleSize(items) != old + add) return memFullErr;
    // The handle is dereferenced only now, because resizing may have moved its block.
    if (add) memcpy(*items + old, chosen.data(), static_cast<size_t>(add));
    return noErr;
}

OSStatus GetDataBrowserItemCount(ControlRef browser, DataBrowserItemID container, Boolean recurse,
                                 DataBrowserItemState state, ItemCount* numItems)
{
    DataBrowserModel* m = B(browser);
    if (!m || !numItems) return paramErr;
    *numItems = 0;
    if (container != kDataBrowserNoItem && !Exists(m, container)) return errDataBrowserItemNotFound;
    // With no recursion and no state to filter by, the length of the container's list is the
    // answer, and nothing need be collected.
    if (!recurse && (state == kDataBrowserItemAnyState || state == kDataBrowserItemNoState)) {
        auto it = m->children.find(container);
        *numItems = it == m->children.end() ? 0 : it->second.size();
        return noErr;
    }
    std::vector<DataBrowserItemID> all;
    CollectAll(m, container, recurse != 0, &all);
    ItemCount n = 0;
    for (DataBrowserItemID id : all) n += InState(m, id, state) ? 1 : 0;
    *numItems = n;
    return noErr;
}

OSStatus GetDataBrowserItemState(ControlRef browser, DataBrowserItemID item, DataBrowserItemState* state)
{
    DataBrowserModel* m = B(browser);
    if (!m || !state) return paramErr;
    if (!Exists(m, item)) return errDataBrowserItemNotFound;
    *state = (m->selected.count(item) ? kDataBrowserItemIsSelected : 0u) |
             (m->open.count(item) ? kDataBrowserContainerIsOpen : 0u);
    return noErr;
}

OSStatus SetDataBrowserSelectedItems(ControlRef browser, ItemCount numItems, const DataBrowserItemID* items,
                                     DataBrowserSetOption operation)
{
    DataBrowserModel* m = B(browser);
    if (!m) return paramErr;
    if (numItems && !items) return paramErr;
    // The new selection is worked out in a copy. Until SetSelection takes it over, m->selected
    // stays as it was, also when an unknown operation ends the call early.
    std::unordered_set<DataBrowserItemID> next =
        operation == kDataBrowserItemsAssign ? std::unordered_set<DataBrowserItemID>() : m->selected;
    DataBrowserItemID last = 0;
    for (ItemCount i = 0; i < numItems; ++i) {
        DataBrowserItemID id = items[i];
        if (!Exists(m, id)) continue;
        // The owner is asked only about items that would become selected. One already in the set
        // can be toggled off without a question, and removing never asks.
        if (operation != kDataBrowserItemsRemove && !next.count(id) &&
            !AskBoolean(m, id, kDataBrowserItemIsSelectableProperty, true))
            continue;
        switch (operation) {
        case kDataBrowserItemsAdd:
        case kDataBrowserItemsAssign:
            next.insert(id);
            last = id;
            break;
        case kDataBrowserItemsRemove:
            next.erase(id);
            break;
        case kDataBrowserItemsToggle:
            // erase returns how many it took out: 0 means the item was not selected, so the toggle
            // adds it.
            if (!next.erase(id)) {
                next.insert(id);
                last = id;
            }
            break;
        default:
            return paramErr;
        }
    }
    // Adding 7 to a selection of 3 leaves 7 alone. If the call itself selected nothing, `last` is
    // 0 and an arbitrary member of the set stays.
    if ((m->selectionFlags & kDataBrowserSelectOnlyOne) && next.size() > 1) {
        // One item at most: the last one named wins.
        DataBrowserItemID keep = last ? last : *next.begin();
        next.clear();
        next.insert(keep);
    }
    SetSelection(m, std::move(next), true);
    return noErr;
}

OSStatus GetDataBrowserSelectionAnchor(ControlRef browser, DataBrowserItemID* first, DataBrowserItemID* last)
{
    DataBrowserModel* m = B(browser);
    if (!m) return paramErr;
    DataBrowserItemID a = 0, b = 0;
    if (!m->selected.empty()) {
        // The ends follow the shown order, not the order of selecting: with 1, 5, 2, 9 shown and 9
        // and then 5 selected, the answer is 5 and 9. With no selection both are 0.
        for (DataBrowserItemID id : ShownOrder(m)) {
            if (!m->selected.count(id)) continue;
            if (!a) a = id;
            b = id;
        }
    }
    if (first) *first = a;
    if (last) *last = b;
    return noErr;
}

ControlPartCode controls_internal::StepTheListSelection(ControlRef browser, SInt16 charCode)
{
    DataBrowserModel* m = B(browser);
    if (!m || (charCode != kUpArrowCharCode && charCode != kDownArrowCharCode)) return kControlNoPart;
    const std::vector<DataBrowserItemID> order = ShownOrder(m);
    // The key still counts as the list's own, though there is nothing to select.
    if (order.empty()) return kControlListBoxPart;
    const bool down = charCode == kDownArrowCharCode;
    // With no selection the start lies just outside the list, so that the first step down lands on
    // the first item and the first step up on the last.
    long from = down ? -1 : static_cast<long>(order.size());
    for (long i = 0; i < static_cast<long>(order.size()); ++i) {
        if (!m->selected.count(order[static_cast<size_t>(i)])) continue;
        // Up starts from the first selected item and stops looking there; down runs on to the
        // last. With 10 to 13 shown and 11 and 12 selected, up selects 10 and down selects 13.
        if (!down) {
            from = i;
            break;
        }
        from = i;
    }
    for (long i = from + (down ? 1 : -1); i >= 0 && i < static_cast<long>(order.size()); i += down ? 1 : -1) {
        const DataBrowserItemID id = order[static_cast<size_t>(i)];
        // Items that may not be selected are stepped over. If none is left in that direction, the
        // selection stays as it is.
        if (!AskBoolean(m, id, kDataBrowserItemIsSelectableProperty, true)) continue;
        SetDataBrowserSelectedItems(browser, 1, &id, kDataBrowserItemsAssign);
        RevealDataBrowserItem(browser, id, kDataBrowserNoItem, kDataBrowserRevealWithoutSelecting);
        break;
    }
    return kControlListBoxPart;
}

Boolean IsDataBrowserItemSelected(ControlRef browser, DataBrowserItemID item)
{
    DataBrowserModel* m = B(browser);
    return m && m->selected.count(item) != 0;
}

OSStatus SetDataBrowserSelectionFlags(ControlRef browser, DataBrowserSelectionFlags selectionFlags)
{
    DataBrowserModel* m = B(browser);
    if (!m) return paramErr;
    m->selectionFlags = selectionFlags;
    if ((selectionFlags & kDataBrowserSelectOnlyOne) && m->selected.size() > 1) {
        // When several are selected and only one is now allowed, the first in shown order stays.
        DataBrowserItemID first = 0;
        GetDataBrowserSelectionAnchor(browser, &first, nullptr);
        SetSelection(m, {first}, true);
    } else {
        // The selection itself stands, but the widget has to be brought into line with the new
        // flags.
        SelectionToWidget(m);
    }
    return noErr;
}

OSStatus GetDataBrowserSelectionFlags(ControlRef browser, DataBrowserSelectionFlags* selectionFlags)
{
    return CopyFieldOut(B(browser), &DataBrowserModel::selectionFlags, selectionFlags, paramErr);
}

static void ResortAll(DataBrowserModel* m)
{
    // The container IDs are copied first, because the notice and the comparisons run the owner's
    // code, and the map should not be walked meanwhile.
    std::vector<DataBrowserItemID> containers;
    for (auto& [id, kids] : m->children) containers.push_back(id);
    Notify(m, kDataBrowserNoItem, kDataBrowserContainerSorting);
    bool moved = false;
    // SortContainer stands before the `||` so that it runs for each container; the other way
    // round, the first one that moved would keep the rest from being sorted.
    for (DataBrowserItemID id : containers) moved = SortContainer(m, id) || moved;
    if (moved) Rebuild(m);
    // The indicator is set even if no row moved, since the property or the direction may have
    // changed all the same.
    ShowSortIndicator(m);
    Notify(m, kDataBrowserNoItem, kDataBrowserContainerSorted);
}

OSStatus SetDataBrowserSortProperty(ControlRef browser, DataBrowserPropertyID property)
{
    DataBrowserModel* m = B(browser);
    if (!m) return paramErr;
    // 0 turns sorting off and leaves the rows where they are; any other property must be that of a
    // column.
    if (property != 0) {
        bool found = false;
        for (const DataBrowserColumn& col : m->columns) found |= col.property == property;
        if (!found) return errDataBrowserPropertyNotFound;
    }
    m->sortProperty = property;
    ResortAll(m);
    return noErr;
}

OSStatus GetDataBrowserSortProperty(ControlRef browser, DataBrowserPropertyID* property)
{
    return CopyFieldOut(B(browser), &DataBrowserModel::sortProperty, property, paramErr);
}

OSStatus SetDataBrowserSortOrder(ControlRef browser, DataBrowserSortOrder order)
{
    DataBrowserModel* m = B(browser);
    if (!m) return paramErr;
    if (order != kDataBrowserOrderIncreasing && order != kDataBrowserOrderDecreasing &&
        order != kDataBrowserOrderUndefined)
        return paramErr;
    // Undefined is stored as increasing, so GetDataBrowserSortOrder then answers increasing.
    m->sortOrder = order == kDataBrowserOrderUndefined ? static_cast<DataBrowserSortOrder>(kDataBrowserOrderIncreasing) : order;
    ResortAll(m);
    return noErr;
}

OSStatus GetDataBrowserSortOrder(ControlRef browser, DataBrowserSortOrder* order)
{
    return CopyFieldOut(B(browser), &DataBrowserModel::sortOrder, order, paramErr);
}
