// The data browser's GTK side: the tree view and its store kept in step with the model, the
// selection both ways, cell rendering through the item-data callback, edits, toggles,
// column clicks and the scroll adjustments.
#include "platform/controls/DataBrowserModel.h"

#include "platform/core/Memory.h"
#include "platform/core/System.h"
#include "platform/drag/Drag.h"
#include "platform/events/KeyMap.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

using namespace controls_internal;

namespace {

void ForEachSelected(GtkTreeModel* model, GtkTreePath*, GtkTreeIter* iter, gpointer data)
{
    guint id = 0;
    gtk_tree_model_get(model, iter, kColumnItem, &id, -1);
    if (id) static_cast<std::unordered_set<DataBrowserItemID>*>(data)->insert(id);
}

}  // namespace

namespace controls_internal {

void SelectionToWidget(DataBrowserModel* m)
{
    if (!m->tree) return;
    ++m->syncing;
    GtkTreeSelection* sel = gtk_tree_view_get_selection(GTK_TREE_VIEW(m->tree));
    gtk_tree_selection_set_mode(sel, (m->selectionFlags & kDataBrowserSelectOnlyOne) ? GTK_SELECTION_SINGLE
                                                                                     : GTK_SELECTION_MULTIPLE);
    gtk_tree_selection_unselect_all(sel);
    // Selected rows of the root go in runs of neighbours, one range each: a row's path alone
    // costs its position in the store, which made large selections quadratic.
    const bool ranges = !(m->selectionFlags & kDataBrowserSelectOnlyOne);
    const std::vector<DataBrowserItemID>& root = m->children[kDataBrowserNoItem];
    size_t inRoot = 0;
    for (size_t i = 0; ranges && i < root.size();) {
        if (!m->selected.count(root[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end + 1 < root.size() && m->selected.count(root[end + 1])) ++end;
        GtkTreePath* first = gtk_tree_path_new_from_indices(static_cast<gint>(i), -1);
        GtkTreePath* last = gtk_tree_path_new_from_indices(static_cast<gint>(end), -1);
        gtk_tree_selection_select_range(sel, first, last);
        gtk_tree_path_free(first);
        gtk_tree_path_free(last);
        inRoot += end - i + 1;
        i = end + 1;
    }
    if (inRoot < m->selected.size())
        for (DataBrowserItemID id : m->selected) {
            if (ranges && m->parentOf[id] == kDataBrowserNoItem) continue;
            auto r = m->rows.find(id);
            if (r != m->rows.end()) gtk_tree_selection_select_iter(sel, &r->second);
        }
    --m->syncing;
}

}  // namespace controls_internal

namespace {

void FillContainer(DataBrowserModel* m, GtkTreeIter* parent, DataBrowserItemID container)
{
    auto it = m->children.find(container);
    if (it == m->children.end()) return;
    const std::vector<DataBrowserItemID>& kids = it->second;
    // Prepending in reverse keeps each insertion constant-time in the tree store.
    for (auto k = kids.rbegin(); k != kids.rend(); ++k) {
        GtkTreeIter iter;
        gtk_tree_store_insert_with_values(m->store, &iter, parent, 0, kColumnItem, static_cast<guint>(*k), -1);
        m->rows[*k] = iter;
    }
    for (DataBrowserItemID id : kids) {
        GtkTreeIter iter = m->rows[id];
        if (m->containers.count(id)) {
            if (m->open.count(id)) {
                FillContainer(m, &iter, id);
            } else {
                GtkTreeIter placeholder;  // gives the row its disclosure triangle
                gtk_tree_store_insert_with_values(m->store, &placeholder, &iter, 0, kColumnItem, 0u, -1);
            }
        }
    }
}

}  // namespace

namespace controls_internal {

void Rebuild(DataBrowserModel* m)
{
    if (!m->tree) return;
    ++m->syncing;
    GtkAdjustment* vadj = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(m->tree));
    double top = vadj ? gtk_adjustment_get_value(vadj) : 0;
    // The row at the top of the view: the rows made again are measured only later, and a
    // place put back at once is cut to what is measured by then (the list jumped to its top
    // when a row far down was opened). The toolkit scrolls to a row once it has measured it.
    DataBrowserItemID topRow = kDataBrowserNoItem;
    if (top > 0 && gtk_widget_get_realized(m->tree)) {
        GtkTreePath* path = nullptr;
        if (gtk_tree_view_get_path_at_pos(GTK_TREE_VIEW(m->tree), 0, 0, &path, nullptr, nullptr, nullptr) && path) {
            topRow = ItemAtPath(m, path);
            gtk_tree_path_free(path);
        }
        if (topRow == kDataBrowserNoItem && top == m->rebuiltTop) topRow = m->rebuiltTopRow;
    }
    m->rebuiltTopRow = topRow;
    m->rebuiltTop = top;
    // The toolkit forgets the row under the pointer when its model goes, but not that the
    // pointer was over that row's triangle: the next press anywhere in the list then counts
    // as a press on a triangle, and the row a user clicks opens instead of being selected.
    // The pointer leaving the rows makes it forget both; its next move over them finds the
    // row under it again.
    if (GdkWindow* bin = gtk_widget_get_realized(m->tree) ? gtk_tree_view_get_bin_window(GTK_TREE_VIEW(m->tree)) : nullptr) {
        GdkEvent* leave = gdk_event_new(GDK_LEAVE_NOTIFY);
        leave->crossing.window = GDK_WINDOW(g_object_ref(bin));
        leave->crossing.send_event = TRUE;
        leave->crossing.mode = GDK_CROSSING_NORMAL;
        leave->crossing.detail = GDK_NOTIFY_ANCESTOR;
        leave->crossing.time = GDK_CURRENT_TIME;
        gtk_widget_event(m->tree, leave);
        gdk_event_free(leave);
    }
    gtk_tree_view_set_model(GTK_TREE_VIEW(m->tree), nullptr);
    gtk_tree_store_clear(m->store);
    if (m->flat) gtk_list_store_clear(m->flat);
    m->rows.clear();
    m->flatShown = m->containers.empty();
    if (m->flatShown) {
        if (!m->flat) m->flat = gtk_list_store_new(1, G_TYPE_UINT);
        for (DataBrowserItemID id : m->children[kDataBrowserNoItem]) {
            GtkTreeIter iter;
            gtk_list_store_insert_with_values(m->flat, &iter, -1, kColumnItem, static_cast<guint>(id), -1);
            m->rows[id] = iter;
        }
    } else {
        FillContainer(m, nullptr, kDataBrowserNoItem);
    }
    gtk_tree_view_set_model(GTK_TREE_VIEW(m->tree), Model(m));
    // The toolkit takes every column's sort arrow away with the old model; the list is still
    // sorted as it was.
    ShowSortIndicator(m);
    // Parents first: the toolkit expands no row below a collapsed one, and an open container
    // left collapsed could never be opened again (its row is already open in the model).
    std::vector<std::pair<int, GtkTreePath*>> expand;
    for (DataBrowserItemID id : m->open) {
        auto r = m->rows.find(id);
        if (r == m->rows.end()) continue;
        GtkTreePath* path = gtk_tree_model_get_path(Model(m), &r->second);
        expand.emplace_back(gtk_tree_path_get_depth(path), path);
    }
    std::stable_sort(expand.begin(), expand.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, path] : expand) {
        gtk_tree_view_expand_row(GTK_TREE_VIEW(m->tree), path, FALSE);
        gtk_tree_path_free(path);
    }
    SelectionToWidget(m);
    auto shown = topRow != kDataBrowserNoItem ? m->rows.find(topRow) : m->rows.end();
    if (shown != m->rows.end()) {
        GtkTreePath* path = gtk_tree_model_get_path(Model(m), &shown->second);
        gtk_tree_view_scroll_to_cell(GTK_TREE_VIEW(m->tree), path, nullptr, TRUE, 0, 0);
        gtk_tree_path_free(path);
    } else if (vadj) {
        gtk_adjustment_set_value(vadj, top);
    }
    --m->syncing;
}

// Refilling the store for each added row made every row cost the whole list (and dropped
// the toolkit's cursor and any cell being edited); a row put into a list store costs a
// logarithmic step. More rows than the list showed go in by a rebuild, which then costs no
// more than the rows added.
bool ShowAddedRows(DataBrowserModel* m, DataBrowserItemID container, size_t shown,
                   const std::vector<DataBrowserItemID>* earlier)
{
    if (!m->tree || !m->flatShown || !m->containers.empty() || container != kDataBrowserNoItem) return false;
    const std::vector<DataBrowserItemID>& kids = m->children[kDataBrowserNoItem];
    if (m->rows.size() != shown || kids.size() < shown || kids.size() - shown > shown) return false;
    if (earlier) {
        // The rows shown must keep their order among themselves; a sort that moved them
        // (their owner's order changed since) needs the whole list made again.
        if (earlier->size() != shown) return false;
        size_t next = 0;
        for (DataBrowserItemID id : kids)
            if (m->rows.count(id) && (next >= shown || (*earlier)[next++] != id)) return false;
    }
    ++m->syncing;
    for (size_t i = earlier ? 0 : shown; i < kids.size(); ++i) {
        if (m->rows.count(kids[i])) continue;
        GtkTreeIter iter;
        gtk_list_store_insert_with_values(m->flat, &iter, static_cast<gint>(i), kColumnItem, static_cast<guint>(kids[i]), -1);
        m->rows[kids[i]] = iter;
    }
    --m->syncing;
    return true;
}

void SetSelection(DataBrowserModel* m, std::unordered_set<DataBrowserItemID> next, bool toWidget)
{
    std::vector<DataBrowserItemID> added, removed;
    for (DataBrowserItemID id : next) {
        if (!m->selected.count(id)) added.push_back(id);
    }
    for (DataBrowserItemID id : m->selected) {
        if (!next.count(id)) removed.push_back(id);
    }
    if (added.empty() && removed.empty()) return;
    m->selected = std::move(next);
    if (toWidget) SelectionToWidget(m);
    std::sort(added.begin(), added.end());
    std::sort(removed.begin(), removed.end());
    OpaqueControlRef* owner = m->owner;
    for (DataBrowserItemID id : removed) {
        Notify(m, id, kDataBrowserItemDeselected);
        if (!Live(owner)) return;
    }
    for (DataBrowserItemID id : added) {
        Notify(m, id, kDataBrowserItemSelected);
        if (!Live(owner)) return;
    }
    Notify(m, kDataBrowserNoItem, kDataBrowserSelectionSetChanged);
}

// The user cannot select an item that its owner declares unselectable.
gboolean MaySelect(GtkTreeSelection*, GtkTreeModel* model, GtkTreePath* path, gboolean selected, gpointer data)
{
    auto* m = static_cast<DataBrowserModel*>(data);
    // What the model selects was asked already (finding the row costs its position).
    if (selected || m->syncing) return TRUE;
    GtkTreeIter iter;
    if (!gtk_tree_model_get_iter(model, &iter, path)) return TRUE;
    guint id = 0;
    gtk_tree_model_get(model, &iter, kColumnItem, &id, -1);
    return id == 0 || AskBoolean(m, id, kDataBrowserItemIsSelectableProperty, true);
}

void OnSelectionChanged(GtkTreeSelection* sel, gpointer data)
{
    auto* m = static_cast<DataBrowserModel*>(data);
    if (m->syncing) return;
    std::unordered_set<DataBrowserItemID> now;
    gtk_tree_selection_selected_foreach(sel, ForEachSelected, &now);
    if (now.empty() && !m->selected.empty() && (m->selectionFlags & kDataBrowserNeverEmptySelectionSet)) {
        SelectionToWidget(m);
        return;
    }
    OpaqueControlRef* owner = m->owner;
    SetSelection(m, std::move(now), false);
    if (Live(owner)) ReportTheClick(m);
}

void ReportTheClick(DataBrowserModel* m)
{
    m->hitPress = m->pressCount;
    SendControlHit(m->owner, kControlDataBrowserPart);
}

DataBrowserItemID ItemAtPath(DataBrowserModel* m, GtkTreePath* path)
{
    GtkTreeIter iter;
    if (!gtk_tree_model_get_iter(Model(m), &iter, path)) return 0;
    guint id = 0;
    gtk_tree_model_get(Model(m), &iter, kColumnItem, &id, -1);
    return id;
}

void OnRowActivated(GtkTreeView*, GtkTreePath* path, GtkTreeViewColumn*, gpointer data)
{
    auto* m = static_cast<DataBrowserModel*>(data);
    DataBrowserItemID id = ItemAtPath(m, path);
    if (id) PlatformActivateDataBrowserItem(m->owner, id);
}

}  // namespace controls_internal

namespace {

// The queued openings and closings, in the order the user asked for them. Each may tell the
// owner, who may dispose of the list, so the list is looked up again after each.
gboolean RunQueuedToggles(gpointer data)
{
    auto* m = static_cast<DataBrowserModel*>(data);
    m->toggleSource = 0;
    OpaqueControlRef* owner = m->owner;
    std::vector<std::pair<DataBrowserItemID, bool>> toggles = std::move(m->toggles);
    m->toggles.clear();
    for (const auto& [id, open] : toggles) {
        if (!Live(owner)) break;
        if (open)
            OpenDataBrowserContainer(owner, id);
        else
            CloseDataBrowserContainer(owner, id);
    }
    return G_SOURCE_REMOVE;
}

// The toolkit is refused the change it asked for; the list makes it itself right after the
// toolkit's handler, before anything is drawn (the source runs ahead of layout and drawing).
gboolean QueueToggle(DataBrowserModel* m, GtkTreeIter* iter, bool open)
{
    if (m->syncing) return FALSE;
    guint id = 0;
    gtk_tree_model_get(Model(m), iter, kColumnItem, &id, -1);
    if (!id) return TRUE;
    m->toggles.emplace_back(id, open);
    if (!m->toggleSource) m->toggleSource = g_idle_add_full(G_PRIORITY_HIGH, RunQueuedToggles, m, nullptr);
    return TRUE;
}

}  // namespace

namespace controls_internal {

gboolean OnTestExpand(GtkTreeView*, GtkTreeIter* iter, GtkTreePath*, gpointer data)
{
    return QueueToggle(static_cast<DataBrowserModel*>(data), iter, true);
}

gboolean OnTestCollapse(GtkTreeView*, GtkTreeIter* iter, GtkTreePath*, gpointer data)
{
    return QueueToggle(static_cast<DataBrowserModel*>(data), iter, false);
}

}  // namespace controls_internal

namespace {

struct CellBinding {
    DataBrowserModel* m;
    DataBrowserPropertyID property;
    DataBrowserPropertyType type;
    bool editable = false;   // the column's text can be edited, in the rows whose owner allows it
};

// The icon cell of an icon column: the item's icon at the row's size.
void IconCellData(GtkTreeViewColumn*, GtkCellRenderer* cell, GtkTreeModel* model, GtkTreeIter* iter, gpointer data)
{
    auto* b = static_cast<CellBinding*>(data);
    guint id = 0;
    gtk_tree_model_get(model, iter, kColumnItem, &id, -1);
    OpaqueDataBrowserItemDataRef ref;
    ref.item = id;
    ref.property = b->property;
    if (id && b->m->callbacks.u.v1.itemDataCallback)
        b->m->callbacks.u.v1.itemDataCallback(b->m->owner, id, b->property, &ref, false);
    GdkPixbuf* pixbuf = ref.icon ? CopyIconRefPixbuf(ref.icon, std::max(8, b->m->rowHeight - 2)) : nullptr;
    g_object_set(cell, "pixbuf", pixbuf, nullptr);
    if (pixbuf) g_object_unref(pixbuf);
}

void CellData(GtkTreeViewColumn*, GtkCellRenderer* cell, GtkTreeModel* model, GtkTreeIter* iter, gpointer data)
{
    auto* b = static_cast<CellBinding*>(data);
    if (b->type == kDataBrowserCustomType) {
        // The owner draws the cell over the row (CustomCellsDraw).
        g_object_set(cell, "text", "", nullptr);
        return;
    }
    guint id = 0;
    gtk_tree_model_get(model, iter, kColumnItem, &id, -1);
    OpaqueDataBrowserItemDataRef ref;
    ref.item = id;
    ref.property = b->property;
    if (id && b->m->callbacks.u.v1.itemDataCallback)
        b->m->callbacks.u.v1.itemDataCallback(b->m->owner, id, b->property, &ref, false);
    if (b->type == kDataBrowserCheckboxType) {
        g_object_set(cell, "active", ref.hasButton && ref.button == kThemeButtonOn, "inconsistent",
                     ref.hasButton && ref.button == kThemeButtonMixed, "visible", id != 0, nullptr);
        return;
    }
    // An inactive item is drawn dimmed.
    g_object_set(cell, "sensitive", id == 0 || AskBoolean(b->m, id, kDataBrowserItemIsActiveProperty, true), nullptr);
    std::string text = ref.text;
    if (!ref.hasText && b->type == kDataBrowserPopupMenuType && ref.hasValue) {
        MenuRef menu = ref.menu;
        CFStringRef s = nullptr;
        if (menu && CopyMenuItemTextAsCFString(menu, static_cast<MenuItemIndex>(ref.value), &s) == noErr && s) {
            text = PlatformCFStringUTF8(s);
            CFRelease(s);
        }
    }
    g_object_set(cell, "text", text.c_str(), nullptr);
    // The column's text is edited only in the rows the owner calls editable (a database's
    // folders, not its worksheets).
    if (b->editable)
        g_object_set(cell, "editable", id != 0 && AskEditable(b->m, id, b->property), nullptr);
}

void OnEdited(GtkCellRendererText* renderer, gchar* pathText, gchar* newText, gpointer data)
{
    auto* b = static_cast<CellBinding*>(data);
    DataBrowserModel* m = b->m;
    (void)renderer;
    GtkTreePath* path = gtk_tree_path_new_from_string(pathText);
    DataBrowserItemID id = ItemAtPath(m, path);
    gtk_tree_path_free(path);
    if (!id) return;
    OpaqueDataBrowserItemDataRef ref;
    ref.item = id;
    ref.property = b->property;
    ref.hasText = true;
    ref.text = newText ? newText : "";
    OpaqueControlRef* owner = m->owner;
    if (m->callbacks.u.v1.itemDataCallback) m->callbacks.u.v1.itemDataCallback(owner, id, b->property, &ref, true);
    if (!Live(owner)) return;
    m->editItem = 0;
    m->editProperty = 0;
    Notify(m, id, kDataBrowserEditStopped);
}

void OnEditingStarted(GtkCellRenderer*, GtkCellEditable*, gchar* pathText, gpointer data)
{
    auto* b = static_cast<CellBinding*>(data);
    GtkTreePath* path = gtk_tree_path_new_from_string(pathText);
    DataBrowserItemID id = ItemAtPath(b->m, path);
    gtk_tree_path_free(path);
    b->m->editItem = id;
    b->m->editProperty = b->property;
    Notify(b->m, id, kDataBrowserEditStarted);
}

void OnEditingCanceled(GtkCellRenderer*, gpointer data)
{
    auto* b = static_cast<CellBinding*>(data);
    DataBrowserItemID id = b->m->editItem;
    if (!id) return;   // ended by SetDataBrowserEditItem, which told already
    b->m->editItem = 0;
    b->m->editProperty = 0;
    Notify(b->m, id, kDataBrowserEditStopped);
}

void DataBrowserOnToggled(GtkCellRendererToggle*, gchar* pathText, gpointer data)
{
    auto* b = static_cast<CellBinding*>(data);
    DataBrowserModel* m = b->m;
    GtkTreePath* path = gtk_tree_path_new_from_string(pathText);
    DataBrowserItemID id = ItemAtPath(m, path);
    gtk_tree_path_free(path);
    if (!id || !m->callbacks.u.v1.itemDataCallback) return;
    OpaqueDataBrowserItemDataRef ref;
    ref.item = id;
    ref.property = b->property;
    m->callbacks.u.v1.itemDataCallback(m->owner, id, b->property, &ref, false);
    OpaqueDataBrowserItemDataRef set;
    set.item = id;
    set.property = b->property;
    set.hasButton = true;
    set.button = ref.hasButton && ref.button == kThemeButtonOn ? kThemeButtonOff : kThemeButtonOn;
    m->callbacks.u.v1.itemDataCallback(m->owner, id, b->property, &set, true);
    if (m->tree) gtk_widget_queue_draw(m->tree);
}

void OnColumnClicked(GtkTreeViewColumn*, gpointer data)
{
    auto* b = static_cast<CellBinding*>(data);
    DataBrowserModel* m = b->m;
    if (m->sortProperty == b->property) {
        SetDataBrowserSortOrder(m->owner, m->sortOrder == kDataBrowserOrderDecreasing ? kDataBrowserOrderIncreasing
                                                                                      : kDataBrowserOrderDecreasing);
    } else {
        SetDataBrowserSortProperty(m->owner, b->property);
    }
}

}  // namespace

namespace controls_internal {

void ShowSortIndicator(DataBrowserModel* m)
{
    for (DataBrowserColumn& col : m->columns) {
        if (!col.gtkColumn) continue;
        bool on = col.property == m->sortProperty;
        gtk_tree_view_column_set_sort_indicator(col.gtkColumn, on);
        if (on)
            gtk_tree_view_column_set_sort_order(col.gtkColumn, m->sortOrder == kDataBrowserOrderDecreasing
                                                                   ? GTK_SORT_DESCENDING
                                                                   : GTK_SORT_ASCENDING);
    }
}

void MakeGtkColumn(DataBrowserModel* m, DataBrowserColumn* col, int position)
{
    if (!m->tree) return;
    auto* binding = new CellBinding{m, col->property, col->type};
    GtkCellRenderer* renderer;
    if (col->type == kDataBrowserCheckboxType) {
        renderer = gtk_cell_renderer_toggle_new();
        if (col->flags & kDataBrowserPropertyIsMutable)
            g_signal_connect(renderer, "toggled", G_CALLBACK(DataBrowserOnToggled), binding);
        else
            g_object_set(renderer, "activatable", FALSE, nullptr);
    } else {
        renderer = gtk_cell_renderer_text_new();
        g_object_set(renderer, "ellipsize", PANGO_ELLIPSIZE_END, nullptr);
        // A custom cell's owner tracks its clicks; it has no text to edit.
        if ((col->flags & kDataBrowserPropertyIsMutable) && col->type != kDataBrowserPopupMenuType &&
            col->type != kDataBrowserCustomType) {
            g_object_set(renderer, "editable", TRUE, nullptr);
            binding->editable = true;
            g_signal_connect(renderer, "edited", G_CALLBACK(OnEdited), binding);
            g_signal_connect(renderer, "editing-started", G_CALLBACK(OnEditingStarted), binding);
            g_signal_connect(renderer, "editing-canceled", G_CALLBACK(OnEditingCanceled), binding);
        }
    }
    gtk_cell_renderer_set_fixed_size(renderer, -1, m->rowHeight);
    GtkTreeViewColumn* column = gtk_tree_view_column_new();
    gtk_tree_view_column_set_title(column, col->title.c_str());
    if (col->type == kDataBrowserIconAndTextType || col->type == kDataBrowserIconType) {
        GtkCellRenderer* icon = gtk_cell_renderer_pixbuf_new();
        gtk_cell_renderer_set_fixed_size(icon, -1, m->rowHeight);
        gtk_tree_view_column_pack_start(column, icon, FALSE);
        auto* iconBinding = new CellBinding{m, col->property, col->type};
        gtk_tree_view_column_set_cell_data_func(column, icon, IconCellData, iconBinding,
                                                [](gpointer p) { delete static_cast<CellBinding*>(p); });
    }
    gtk_tree_view_column_pack_start(column, renderer, TRUE);
    gtk_tree_view_column_set_cell_data_func(column, renderer, CellData, binding,
                                            [](gpointer p) { delete static_cast<CellBinding*>(p); });
    // Fixed sizing lets the view measure one row and ask only for the rows it draws.
    gtk_tree_view_column_set_sizing(column, GTK_TREE_VIEW_COLUMN_FIXED);
    gtk_tree_view_column_set_fixed_width(column, col->width ? col->width : 100);
    gtk_tree_view_column_set_resizable(column, TRUE);
    // A column that may be wider than its smallest width shares the list's spare room, up to
    // its widest: kept at its smallest, a name or a count was cut off beside an empty strip.
    if (col->width && col->maximumWidth > col->width) {
        gtk_tree_view_column_set_expand(column, TRUE);
        gtk_tree_view_column_set_max_width(column, col->maximumWidth);
    }
    if (col->flags & kDataBrowserListViewSortableColumn) {
        gtk_tree_view_column_set_clickable(column, TRUE);
        g_signal_connect(column, "clicked", G_CALLBACK(OnColumnClicked), binding);
    }
    gtk_tree_view_insert_column(GTK_TREE_VIEW(m->tree), column, position);
    col->gtkColumn = column;
    if (m->disclosureColumn == col->property) gtk_tree_view_set_expander_column(GTK_TREE_VIEW(m->tree), column);
    ShowSortIndicator(m);
}

void RowHeightToWidget(DataBrowserModel* m)
{
    if (!m->tree) return;
    for (DataBrowserColumn& col : m->columns) {
        if (!col.gtkColumn) continue;
        GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(col.gtkColumn));
        for (GList* l = cells; l; l = l->next) gtk_cell_renderer_set_fixed_size(GTK_CELL_RENDERER(l->data), -1, m->rowHeight);
        g_list_free(cells);
        gtk_tree_view_column_queue_resize(col.gtkColumn);
    }
}

GtkAdjustment* VAdj(DataBrowserModel* m)
{
    return m->tree ? gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(m->tree)) : nullptr;
}

GtkAdjustment* HAdj(DataBrowserModel* m)
{
    return m->tree ? gtk_scrollable_get_hadjustment(GTK_SCROLLABLE(m->tree)) : nullptr;
}

}  // namespace controls_internal

namespace {

// The number of rows shown: the root's items and those of open containers.
size_t ShownCount(DataBrowserModel* m)
{
    size_t n = 0;
    auto root = m->children.find(kDataBrowserNoItem);
    if (root != m->children.end()) n += root->second.size();
    for (DataBrowserItemID id : m->open) {
        // An open container inside a closed one shows nothing.
        bool shown = true;
        for (auto p = m->parentOf.find(id); p != m->parentOf.end() && p->second != kDataBrowserNoItem;
             p = m->parentOf.find(p->second)) {
            if (!m->open.count(p->second)) shown = false;
        }
        auto kids = m->children.find(id);
        if (shown && kids != m->children.end()) n += kids->second.size();
    }
    return n;
}

}  // namespace

namespace controls_internal {

uint32_t MaxTop(DataBrowserModel* m)
{
    size_t rows = ShownCount(m);
    int32_t view = m->owner->bounds.bottom - m->owner->bounds.top - (m->columns.empty() ? 0 : m->headerHeight);
    int64_t content = static_cast<int64_t>(rows) * m->rowHeight;
    return static_cast<uint32_t>(std::max<int64_t>(0, content - std::max(0, view)));
}

}  // namespace controls_internal
