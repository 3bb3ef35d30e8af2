// The data browser's view: revealing an item, scroll position and bars, header and row
// heights, the disclosure column, open containers, the target, the edited cell, and the
// entry points that act on a cell as a user would.
#include "platform/controls/DataBrowserModel.h"

#include "platform/core/FieldAccess.h"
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

using namespace controls_internal;

namespace {

// Whether the toolkit has given the list its size: before that a tree view knows neither its
// page nor where its rows lie.
bool LaidOut(DataBrowserModel* m)
{
    GtkAdjustment* v = VAdj(m);
    return m->tree && v && gtk_widget_get_allocated_height(m->tree) > 1 && gtk_adjustment_get_page_size(v) > 0;
}

// Scrolls a laid-out list as little as shows the row whole, or so that it stands in the middle.
// False when the toolkit has not measured the row yet. The place is handed to the toolkit as
// the row's alignment in the page: asked for the least scroll, the toolkit took it only where
// it had measured every row, and elsewhere brought a row cut by a pixel at the foot to the
// top of the view.
bool ScrollToShowTheRow(DataBrowserModel* m, GtkTreePath* path, bool centred)
{
    GtkTreeView* tv = GTK_TREE_VIEW(m->tree);
    GdkRectangle area{};
    gtk_tree_view_get_background_area(tv, path, nullptr, &area);
    if (area.height <= 0) return false;
    int x = 0, y = 0;
    gtk_tree_view_convert_bin_window_to_tree_coords(tv, 0, area.y, &x, &y);
    GtkAdjustment* v = VAdj(m);
    // Whole pixels, as the toolkit scrolls its rows.
    const int value = static_cast<int>(gtk_adjustment_get_value(v)), page = static_cast<int>(gtk_adjustment_get_page_size(v));
    int top = value;
    if (centred) top = y - (page - area.height) / 2;
    else if (y < value) top = y;
    else if (y + area.height > value + page) top = y + area.height - page;
    const int room = page - area.height;
    const float align = room > 0 ? std::clamp(static_cast<float>(y - top) / static_cast<float>(room), 0.0f, 1.0f) : 0.0f;
    gtk_tree_view_scroll_to_cell(tv, path, nullptr, TRUE, align, 0.0f);
    m->scrollTop = static_cast<uint32_t>(std::max(0.0, gtk_adjustment_get_value(v)));
    return true;
}

// Shows a revealed row in a laid-out list: by the least scroll, or, while the toolkit has not
// measured the row, by the toolkit's own scroll to it.
void ShowTheRevealedRow(DataBrowserModel* m, GtkTreePath* path, bool centred)
{
    if (!ScrollToShowTheRow(m, path, centred))
        gtk_tree_view_scroll_to_cell(GTK_TREE_VIEW(m->tree), path, nullptr, centred, 0.5f, 0.0f);
}

// Whether the row stands whole in the view.
bool ShownWhole(DataBrowserModel* m, GtkTreePath* path)
{
    GdkRectangle area{};
    gtk_tree_view_get_background_area(GTK_TREE_VIEW(m->tree), path, nullptr, &area);
    const int page = static_cast<int>(gtk_adjustment_get_page_size(VAdj(m)));
    return area.height > 0 && area.y >= 0 && area.y + area.height <= page;
}

}  // namespace

namespace controls_internal {

void OnTreeAllocated(GtkWidget*, GdkRectangle*, gpointer data)
{
    auto* m = static_cast<DataBrowserModel*>(data);
    const DataBrowserItemID item = m->pendingReveal;
    if (item == kDataBrowserNoItem || !LaidOut(m)) return;
    m->pendingReveal = kDataBrowserNoItem;
    auto r = m->rows.find(item);
    if (r == m->rows.end()) return;   // gone since, or in a container closed since
    GtkTreePath* path = gtk_tree_model_get_path(Model(m), &r->second);
    ShowTheRevealedRow(m, path, m->pendingRevealCentred);
    gtk_tree_path_free(path);
}

void ShowTheCursorRow(DataBrowserModel* m)
{
    if (!LaidOut(m)) return;
    GtkTreePath* path = nullptr;
    gtk_tree_view_get_cursor(GTK_TREE_VIEW(m->tree), &path, nullptr);
    if (!path) return;
    if (!ShownWhole(m, path)) ScrollToShowTheRow(m, path, false);
    gtk_tree_path_free(path);
}

void OnCursorChanged(GtkTreeView*, gpointer data)
{
    auto* m = static_cast<DataBrowserModel*>(data);
    if (!m->syncing) ShowTheCursorRow(m);
}

}  // namespace controls_internal

OSStatus RevealDataBrowserItem(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                               DataBrowserRevealOptions options)
{
    (void)property;
    DataBrowserModel* m = B(browser);
    if (!m) return paramErr;
    if (!Exists(m, item)) return errDataBrowserItemNotFound;
    // A list store tells a row's place in a logarithmic step; elsewhere the shown order is
    // walked.
    int64_t row = -1;
    GtkTreePath* path = nullptr;
    if (m->tree) {
        auto r = m->rows.find(item);
        if (r != m->rows.end()) path = gtk_tree_model_get_path(Model(m), &r->second);
    }
    if (path && m->flatShown) {
        row = gtk_tree_path_get_indices(path)[0];
    } else {
        std::vector<DataBrowserItemID> order = ShownOrder(m);
        auto it = std::find(order.begin(), order.end(), item);
        if (it != order.end()) row = it - order.begin();
    }
    if (row < 0) {  // inside a closed container
        if (path) gtk_tree_path_free(path);
        return errDataBrowserItemNotFound;
    }
    int64_t rowTop = row * m->rowHeight;
    const bool centred = (options & kDataBrowserRevealAndCenterInView) != 0;
    if (path) {
        // A list made and filled in a window already shown (a palette made again for another
        // chart) is revealed before the toolkit has sized it. The toolkit's own deferred scroll
        // then placed the row by a page of no height whenever it measured the rows before the
        // window took its new size, as the window manager's timing decides: the row stood just
        // above the view, and a click on the top row picked the one below it. The row is shown
        // once the list has its size.
        if (LaidOut(m)) {
            m->pendingReveal = kDataBrowserNoItem;
            ShowTheRevealedRow(m, path, centred);
        } else {
            m->pendingReveal = item;
            m->pendingRevealCentred = centred;
        }
        gtk_tree_path_free(path);
    }
    int32_t view = std::max(0, m->owner->bounds.bottom - m->owner->bounds.top -
                                   (m->columns.empty() ? 0 : m->headerHeight));
    int64_t top = m->scrollTop;
    if (centred) {
        top = rowTop - (view - m->rowHeight) / 2;
    } else if (rowTop < top) {
        top = rowTop;
    } else if (rowTop + m->rowHeight > top + view) {
        top = rowTop + m->rowHeight - view;
    }
    m->scrollTop = static_cast<uint32_t>(std::clamp<int64_t>(top, 0, MaxTop(m)));
    return noErr;
}

OSStatus GetDataBrowserScrollPosition(ControlRef browser, UInt32* top, UInt32* left)
{
    DataBrowserModel* m = B(browser);
    if (!m) return paramErr;
    if (GtkAdjustment* v = VAdj(m); v && gtk_widget_get_realized(m->tree)) {
        m->scrollTop = static_cast<uint32_t>(std::max(0.0, gtk_adjustment_get_value(v)));
        if (GtkAdjustment* h = HAdj(m)) m->scrollLeft = static_cast<uint32_t>(std::max(0.0, gtk_adjustment_get_value(h)));
    }
    if (top) *top = m->scrollTop;
    if (left) *left = m->scrollLeft;
    return noErr;
}

OSStatus SetDataBrowserScrollPosition(ControlRef browser, UInt32 top, UInt32 left)
{
    DataBrowserModel* m = B(browser);
    if (!m) return paramErr;
    m->scrollTop = std::min(top, MaxTop(m));
    m->scrollLeft = left;
    m->pendingReveal = kDataBrowserNoItem;   // a place given later wins over a reveal not yet shown
    if (GtkAdjustment* v = VAdj(m)) {
        gtk_adjustment_set_value(v, top);
        if (gtk_widget_get_realized(m->tree))
            m->scrollTop = static_cast<uint32_t>(std::max(0.0, gtk_adjustment_get_value(v)));
    }
    if (GtkAdjustment* h = HAdj(m)) gtk_adjustment_set_value(h, left);
    return noErr;
}

OSStatus SetDataBrowserHasScrollBars(ControlRef browser, Boolean horiz, Boolean vert)
{
    DataBrowserModel* m = B(browser);
    if (!m) return paramErr;
    m->hScroll = horiz != 0;
    m->vScroll = vert != 0;
    OpaqueControlRef* c = Live(browser);
    if (c->widget && GTK_IS_SCROLLED_WINDOW(c->widget)) DataBrowserScrollbarsToWidget(c, c->widget);
    return noErr;
}

OSStatus GetDataBrowserHasScrollBars(ControlRef browser, Boolean* horiz, Boolean* vert)
{
    DataBrowserModel* m = B(browser);
    if (!m) return paramErr;
    if (horiz) *horiz = m->hScroll;
    if (vert) *vert = m->vScroll;
    return noErr;
}

OSStatus SetDataBrowserListViewHeaderBtnHeight(ControlRef browser, UInt16 height)
{
    DataBrowserModel* m = B(browser);
    if (!m) return paramErr;
    m->headerHeight = height;
    if (m->tree) gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(m->tree), height > 0);
    return noErr;
}

OSStatus GetDataBrowserListViewHeaderBtnHeight(ControlRef browser, UInt16* height)
{
    return CopyFieldOut(B(browser), &DataBrowserModel::headerHeight, height, paramErr);
}

OSStatus SetDataBrowserTableViewRowHeight(ControlRef browser, UInt16 height)
{
    DataBrowserModel* m = B(browser);
    if (!m || height == 0) return paramErr;
    m->rowHeight = height;
    RowHeightToWidget(m);
    return noErr;
}

OSStatus GetDataBrowserTableViewRowHeight(ControlRef browser, UInt16* height)
{
    return CopyFieldOut(B(browser), &DataBrowserModel::rowHeight, height, paramErr);
}

OSStatus SetDataBrowserListViewDisclosureColumn(ControlRef browser, DataBrowserTableViewColumnID column,
                                                Boolean expandableRows)
{
    (void)expandableRows;
    DataBrowserModel* m = B(browser);
    if (!m) return paramErr;
    m->disclosureColumn = column;
    if (m->tree) {
        gtk_tree_view_set_show_expanders(GTK_TREE_VIEW(m->tree), column != 0);
        for (DataBrowserColumn& col : m->columns) {
            if (col.property == column && col.gtkColumn)
                gtk_tree_view_set_expander_column(GTK_TREE_VIEW(m->tree), col.gtkColumn);
        }
    }
    return noErr;
}

OSStatus OpenDataBrowserContainer(ControlRef browser, DataBrowserItemID container)
{
    DataBrowserModel* m = B(browser);
    if (!m) return paramErr;
    if (!Exists(m, container)) return errDataBrowserItemNotFound;
    if (!m->containers.count(container)) return errDataBrowserItemNotFound;
    if (m->open.count(container)) return noErr;
    m->open.insert(container);
    m->children[container];
    Notify(m, container, kDataBrowserContainerOpened);
    if (!Live(browser)) return noErr;
    Rebuild(m);
    return noErr;
}

OSStatus CloseDataBrowserContainer(ControlRef browser, DataBrowserItemID container)
{
    DataBrowserModel* m = B(browser);
    if (!m) return paramErr;
    if (!Exists(m, container) || !m->containers.count(container)) return errDataBrowserItemNotFound;
    if (!m->open.count(container)) return noErr;
    Notify(m, container, kDataBrowserContainerClosing);
    if (!Live(browser)) return noErr;
    RemoveDataBrowserItems(browser, container, 0, nullptr, 0);
    if (!Live(browser)) return noErr;
    m->open.erase(container);
    Rebuild(m);
    Notify(m, container, kDataBrowserContainerClosed);
    return noErr;
}

OSStatus SetDataBrowserTarget(ControlRef browser, DataBrowserItemID target)
{
    DataBrowserModel* m = B(browser);
    if (!m) return paramErr;
    // The target is the container whose children the list shows at its top, which need not
    // be a row of its own: an outline names its unseen root so.
    m->target = target;
    Notify(m, target, kDataBrowserTargetChanged);
    return noErr;
}

OSStatus GetDataBrowserTarget(ControlRef browser, DataBrowserItemID* target)
{
    return CopyFieldOut(B(browser), &DataBrowserModel::target, target, paramErr);
}

OSStatus SetDataBrowserEditItem(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property)
{
    DataBrowserModel* m = B(browser);
    if (!m) return paramErr;
    if (item == kDataBrowserNoItem) {
        DataBrowserItemID was = m->editItem;
        DataBrowserPropertyID wasProperty = m->editProperty;
        m->editItem = 0;
        m->editProperty = 0;
        // The toolkit's entry goes too (what was typed is dropped), so that none stays
        // floating over the rows.
        for (DataBrowserColumn& cc : m->columns)
            if (was && m->tree && cc.property == wasProperty && cc.gtkColumn)
                if (GtkCellArea* area = gtk_cell_layout_get_area(GTK_CELL_LAYOUT(cc.gtkColumn)))
                    gtk_cell_area_stop_editing(area, TRUE);
        if (was) Notify(m, was, kDataBrowserEditStopped);
        return noErr;
    }
    if (!Exists(m, item)) return errDataBrowserItemNotFound;
    DataBrowserColumn* col = nullptr;
    for (DataBrowserColumn& cc : m->columns) {
        if (cc.property == property) col = &cc;
    }
    if (!col) return errDataBrowserPropertyNotFound;
    if (!(col->flags & kDataBrowserPropertyIsMutable)) return errDataBrowserPropertyNotSupported;
    auto r = m->rows.find(item);
    if (m->tree && col->gtkColumn && r != m->rows.end()) {
        GtkTreePath* path = gtk_tree_model_get_path(Model(m), &r->second);
        gtk_widget_grab_focus(m->tree);
        gtk_tree_view_set_cursor(GTK_TREE_VIEW(m->tree), path, col->gtkColumn, TRUE);  // editing-started follows
        gtk_tree_path_free(path);
        return noErr;
    }
    m->editItem = item;
    m->editProperty = property;
    Notify(m, item, kDataBrowserEditStarted);
    return noErr;
}

OSStatus GetDataBrowserEditItem(ControlRef browser, DataBrowserItemID* item, DataBrowserPropertyID* property)
{
    DataBrowserModel* m = B(browser);
    if (!m) return paramErr;
    if (item) *item = m->editItem;
    if (property) *property = m->editProperty;
    return noErr;
}

int PlatformActivateDataBrowserItem(ControlRef browser, DataBrowserItemID item)
{
    DataBrowserModel* m = B(browser);
    if (!m || !Exists(m, item)) return 0;
    if (!m->selected.count(item)) SetSelection(m, {item}, true);
    if (!Live(browser)) return 1;
    Notify(m, item, kDataBrowserItemDoubleClicked);
    if (Live(browser)) SendControlHit(Live(browser), kControlDataBrowserPart);
    return 1;
}

// Our own, for tests: a cell as the list would show it, and a user's edit of a cell.
std::string PlatformDataBrowserCellText(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property)
{
    DataBrowserModel* m = B(browser);
    if (!m || !m->callbacks.u.v1.itemDataCallback) return "";
    OpaqueDataBrowserItemDataRef ref;
    ref.item = item;
    ref.property = property;
    m->callbacks.u.v1.itemDataCallback(browser, item, property, &ref, false);
    return ref.text;
}

ThemeButtonValue PlatformDataBrowserButtonCell(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property)
{
    DataBrowserModel* m = B(browser);
    if (!m || !m->callbacks.u.v1.itemDataCallback) return kThemeButtonOff;
    OpaqueDataBrowserItemDataRef ref;
    ref.item = item;
    ref.property = property;
    m->callbacks.u.v1.itemDataCallback(browser, item, property, &ref, false);
    return ref.hasButton ? ref.button : ThemeButtonValue{kThemeButtonOff};
}

OSStatus PlatformDataBrowserSetButtonCell(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                          ThemeButtonValue offered, ThemeButtonValue* stored)
{
    DataBrowserModel* m = B(browser);
    if (!m || !m->callbacks.u.v1.itemDataCallback) return paramErr;
    OpaqueDataBrowserItemDataRef set;
    set.item = item;
    set.property = property;
    set.hasButton = true;
    set.button = offered;
    const OSStatus status = m->callbacks.u.v1.itemDataCallback(browser, item, property, &set, true);
    if (stored) *stored = set.button;
    return status;
}

OSStatus PlatformDataBrowserSetTextCell(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                        const std::string& text)
{
    DataBrowserModel* m = B(browser);
    if (!m || !m->callbacks.u.v1.itemDataCallback) return paramErr;
    OpaqueDataBrowserItemDataRef set;
    set.item = item;
    set.property = property;
    set.hasText = true;
    set.text = text;
    return m->callbacks.u.v1.itemDataCallback(browser, item, property, &set, true);
}
