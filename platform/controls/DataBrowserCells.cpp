// The data browser's cells: cell rectangles, custom cells drawn and tracked through their
// callbacks, rows dragged from the list and rows or files dropped on it.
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

using namespace controls_internal;

namespace {

// --- Cell rectangles, custom cells and row drags ------------------------------------------------

DataBrowserColumn* ColumnOfGtk(DataBrowserModel* m, GtkTreeViewColumn* column)
{
    for (DataBrowserColumn& col : m->columns)
        if (column && col.gtkColumn == column) return &col;
    return nullptr;
}

bool TreeShown(DataBrowserModel* m)
{
    return m->tree && gtk_widget_get_realized(m->tree);
}

// The tree view's top-left, local to the window.
Point TreeOrigin(DataBrowserModel* m)
{
    OpaqueControlRef* c = m->owner;
    int x = 0, y = 0;
    if (m->tree && c->widget && c->widget != m->tree) gtk_widget_translate_coordinates(m->tree, c->widget, 0, 0, &x, &y);
    return Point{c->bounds.top + y, c->bounds.left + x};
}

// A point of the rows' window (GTK's bin window), local to the control's window.
Point WindowPointOfBin(DataBrowserModel* m, double x, double y)
{
    int wx = 0, wy = 0;
    gtk_tree_view_convert_bin_window_to_widget_coords(GTK_TREE_VIEW(m->tree), static_cast<int>(std::floor(x)),
                                                      static_cast<int>(std::floor(y)), &wx, &wy);
    const Point o = TreeOrigin(m);
    return Point{o.v + wy, o.h + wx};
}

DataBrowserItemID ItemAtBin(DataBrowserModel* m, double x, double y, GtkTreeViewColumn** column = nullptr)
{
    GtkTreePath* path = nullptr;
    if (!gtk_tree_view_get_path_at_pos(GTK_TREE_VIEW(m->tree), static_cast<int>(x), static_cast<int>(y), &path, column,
                                       nullptr, nullptr))
        return 0;
    DataBrowserItemID id = ItemAtPath(m, path);
    gtk_tree_path_free(path);
    return id;
}

// The item's cell (its row for a null column), local to the window; false when not shown.
bool CellRect(DataBrowserModel* m, DataBrowserItemID item, const DataBrowserColumn* col, Rect* out)
{
    OpaqueControlRef* c = m->owner;
    if (TreeShown(m)) {
        auto r = m->rows.find(item);
        if (r == m->rows.end()) return false;
        GtkTreePath* path = gtk_tree_model_get_path(Model(m), &r->second);
        GdkRectangle cell{};
        gtk_tree_view_get_background_area(GTK_TREE_VIEW(m->tree), path, col ? col->gtkColumn : nullptr, &cell);
        gtk_tree_path_free(path);
        if (!col) {
            cell.x = 0;
            cell.width = gtk_widget_get_allocated_width(m->tree);
        }
        const Point topLeft = WindowPointOfBin(m, cell.x, cell.y);
        *out = Rect{static_cast<int16_t>(topLeft.v), static_cast<int16_t>(topLeft.h),
                    static_cast<int16_t>(topLeft.v + cell.height), static_cast<int16_t>(topLeft.h + cell.width)};
        return true;
    }
    const std::vector<DataBrowserItemID> order = ShownOrder(m);
    auto at = std::find(order.begin(), order.end(), item);
    if (at == order.end()) return false;
    const int64_t top = c->bounds.top + (m->columns.empty() ? 0 : m->headerHeight) +
                        static_cast<int64_t>(at - order.begin()) * m->rowHeight - m->scrollTop;
    int64_t left = c->bounds.left - static_cast<int64_t>(m->scrollLeft), right = c->bounds.right;
    if (col) {
        for (const DataBrowserColumn& other : m->columns) {
            const int width = other.width ? other.width : 100;
            if (&other == col) {
                right = left + width;
                break;
            }
            left += width;
        }
    } else {
        left = c->bounds.left;
    }
    auto clamp16 = [](int64_t v) { return static_cast<int16_t>(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX)); };
    *out = Rect{clamp16(top), clamp16(left), clamp16(top + m->rowHeight), clamp16(right)};
    return true;
}

// A click in a custom cell: the owner's hit test (a 1-pixel mouse rectangle), then its tracking.
DataBrowserTrackingResult TrackCustomCell(DataBrowserModel* m, DataBrowserItemID item, const DataBrowserColumn* col,
                                          Point where, EventModifiers modifiers)
{
    Rect cell;
    if (!m->custom.u.v1.trackingCallback || !CellRect(m, item, col, &cell)) return kDataBrowserNothingHit;
    const Rect mouse = {static_cast<int16_t>(where.v), static_cast<int16_t>(where.h), static_cast<int16_t>(where.v + 1),
                        static_cast<int16_t>(where.h + 1)};
    if (m->custom.u.v1.hitTestCallback && !m->custom.u.v1.hitTestCallback(m->owner, item, col->property, &cell, &mouse))
        return kDataBrowserNothingHit;
    OpaqueControlRef* owner = m->owner;
    const DataBrowserTrackingResult result =
        m->custom.u.v1.trackingCallback(owner, item, col->property, &cell, where, modifiers);
    if (Live(owner) && m->tree) gtk_widget_queue_draw(m->tree);
    return result;
}

// The row after iter as the list shows them: into an open folder's rows first, else the
// next row of its level or, after its level's last row, the next row of a level above.
bool NextShownRow(GtkTreeView* view, GtkTreeModel* model, GtkTreeIter* iter)
{
    GtkTreePath* path = gtk_tree_model_get_path(model, iter);
    const bool open = path && gtk_tree_view_row_expanded(view, path);
    if (path) gtk_tree_path_free(path);
    GtkTreeIter next;
    if (open && gtk_tree_model_iter_children(model, &next, iter)) {
        *iter = next;
        return true;
    }
    for (GtkTreeIter at = *iter;;) {
        next = at;
        if (gtk_tree_model_iter_next(model, &next)) {
            *iter = next;
            return true;
        }
        GtkTreeIter parent;
        if (!gtk_tree_model_iter_parent(model, &parent, &at)) return false;
        at = parent;
    }
}

}  // namespace

namespace controls_internal {

// The owner draws its custom cells over the rows that GTK has drawn, through the theme's
// drawing context (window-local coordinates, as its callbacks expect).
gboolean CustomCellsDraw(GtkWidget* widget, cairo_t* cr, gpointer data)
{
    auto* m = static_cast<DataBrowserModel*>(data);
    if (!m->custom.u.v1.drawItemCallback) return FALSE;
    std::vector<const DataBrowserColumn*> custom;
    for (const DataBrowserColumn& col : m->columns)
        if (col.type == kDataBrowserCustomType && col.gtkColumn) custom.push_back(&col);
    GtkTreePath *first = nullptr, *last = nullptr;
    if (custom.empty() || !gtk_tree_view_get_visible_range(GTK_TREE_VIEW(widget), &first, &last)) return FALSE;
    int binX = 0, binY = 0;
    gtk_tree_view_convert_bin_window_to_widget_coords(GTK_TREE_VIEW(widget), 0, 0, &binX, &binY);
    cairo_save(cr);
    cairo_rectangle(cr, 0, binY, gtk_widget_get_allocated_width(widget), gtk_widget_get_allocated_height(widget) - binY);
    cairo_clip(cr);
    const Point origin = TreeOrigin(m);
    cairo_translate(cr, -origin.h, -origin.v);
    CGContextRef context = CGContextCreateForCairo(cr, 0, false);
    CGContextRef previous = GetThemeDrawingContext();
    SetThemeDrawingContext(context);
    OpaqueControlRef* owner = m->owner;
    GtkTreeIter iter;
    bool more = gtk_tree_model_get_iter(Model(m), &iter, first);
    while (more && Live(owner)) {
        GtkTreePath* path = gtk_tree_model_get_path(Model(m), &iter);
        const bool past = gtk_tree_path_compare(path, last) > 0;
        gtk_tree_path_free(path);
        if (past) break;
        guint id = 0;
        gtk_tree_model_get(Model(m), &iter, kColumnItem, &id, -1);
        for (const DataBrowserColumn* col : custom) {
            Rect cell;
            if (!id || !CellRect(m, id, col, &cell)) continue;
            m->custom.u.v1.drawItemCallback(owner, id, col->property,
                                            m->selected.count(id) ? kDataBrowserItemIsSelected : kDataBrowserItemNoState,
                                            &cell, 32, true);
            if (!Live(owner)) break;
        }
        more = NextShownRow(GTK_TREE_VIEW(widget), Model(m), &iter);
    }
    SetThemeDrawingContext(previous);
    if (context) CGContextRelease(context);
    cairo_restore(cr);
    gtk_tree_path_free(first);
    gtk_tree_path_free(last);
    return FALSE;
}

}  // namespace controls_internal

namespace {

// Rows dragged within a list, one engine for both kinds of owner: an owner with drag
// callbacks makes each row's drag item itself and is asked with the drag; an owner with
// drop callbacks gets the rows' item IDs ('magn', 4 bytes each, machine order, with the
// 'TEXT' hint beside them in the drag) and is asked with the IDs.
bool DragsRowsThroughDragCallbacks(DataBrowserModel* m)
{
    return m->callbacks.u.v1.addDragItemCallback && m->callbacks.u.v1.receiveDragCallback;
}

bool DragsRowsThroughDropCallbacks(DataBrowserModel* m)
{
    return !DragsRowsThroughDragCallbacks(m) && m->drops.acceptRows && m->drops.receiveRows;
}

bool DragsRows(DataBrowserModel* m) { return DragsRowsThroughDragCallbacks(m) || DragsRowsThroughDropCallbacks(m); }

// A list whose owner makes the drag items of its rows can drag them out to another list of
// the program (a palette's variables onto a designer's list); a list whose owner receives
// drags takes them, through its own accept and receive callbacks.
bool DragsRowsOut(DataBrowserModel* m) { return m->callbacks.u.v1.addDragItemCallback != nullptr; }

bool TakesDragsFromOtherLists(DataBrowserModel* m) { return m->callbacks.u.v1.receiveDragCallback != nullptr; }

std::vector<DataBrowserItemID> SelectedInShownOrder(DataBrowserModel* m)
{
    std::vector<DataBrowserItemID> rows;
    for (DataBrowserItemID id : ShownOrder(m))
        if (m->selected.count(id)) rows.push_back(id);
    return rows;
}

// The item IDs a drag of rows carries, in its order.
std::vector<DataBrowserItemID> RowsOfDrag(DragRef drag)
{
    std::vector<DataBrowserItemID> rows;
    UInt16 count = 0;
    if (!drag || CountDragItems(drag, &count) != noErr) return rows;
    for (UInt16 k = 1; k <= count; ++k) {
        DragItemRef ref = 0;
        if (GetDragItemReferenceNumber(drag, k, &ref) == noErr) rows.push_back(static_cast<DataBrowserItemID>(ref));
    }
    return rows;
}

// A drag of the rows, one drag item each.
DragRef MakeRowDrag(DataBrowserModel* m, const std::vector<DataBrowserItemID>& rows)
{
    if (!(DragsRows(m) || DragsRowsOut(m)) || rows.empty()) return nullptr;
    DragRef drag = nullptr;
    if (NewDrag(&drag) != noErr || !drag) return nullptr;
    auto add = reinterpret_cast<DataBrowserAddDragItemProcPtr>(m->callbacks.u.v1.addDragItemCallback);
    OpaqueControlRef* owner = m->owner;
    for (DataBrowserItemID id : rows) {
        DragItemRef ref = id;
        const bool made = add ? add(owner, drag, id, &ref) && Live(owner)
                              : AddDragItemFlavor(drag, ref, 'magn', &id, sizeof id, 0) == noErr &&
                                    (!m->drops.hint ||
                                     AddDragItemFlavor(drag, ref, 'TEXT', m->drops.hint,
                                                       static_cast<Size>(std::strlen(m->drops.hint)), 0) == noErr);
        if (!made) {
            DisposeDrag(drag);
            return nullptr;
        }
    }
    PlatformSetDragAttributesAndModifiers(drag, kDragInsideSenderApplication | kDragInsideSenderWindow, 0);
    return drag;
}

// A drag of the selected rows, in their shown order.
DragRef StartRowDrag(DataBrowserModel* m) { return MakeRowDrag(m, SelectedInShownOrder(m)); }

// Whether a list drags rows out of itself only: its owner makes their drag items, but the
// rows go nowhere within it; such a list takes the press on a row only when its owner would
// make the row's drag now, so that otherwise the toolkit's drag selection stays.
bool DragsRowsOutOnly(DataBrowserModel* m) { return DragsRowsOut(m) && !DragsRows(m); }

bool WouldDragTheRowOut(DataBrowserModel* m, DataBrowserItemID id)
{
    if (!DragsRowsOutOnly(m)) return false;
    // The pressed row alone tells: the drag of the whole selection is made if the press moves.
    OpaqueControlRef* owner = m->owner;
    DragRef drag = MakeRowDrag(m, {id});
    if (drag) DisposeDrag(drag);
    return drag && Live(owner);
}

bool AcceptRowDrop(DataBrowserModel* m, DragRef drag, DataBrowserItemID item, EventModifiers modifiers)
{
    DragAttributes attributes = kDragInsideSenderApplication | kDragInsideSenderWindow;
    GetDragAttributes(drag, &attributes);
    PlatformSetDragAttributesAndModifiers(drag, attributes, static_cast<SInt16>(modifiers));
    if (DragsRowsThroughDropCallbacks(m)) {
        const std::vector<DataBrowserItemID> rows = RowsOfDrag(drag);
        return !rows.empty() && m->drops.acceptRows(m->owner, item, rows.data(), rows.size(), modifiers) != 0;
    }
    auto accept = reinterpret_cast<DataBrowserAcceptDragProcPtr>(m->callbacks.u.v1.acceptDragCallback);
    return accept ? accept(m->owner, drag, item) != 0 : item != kDataBrowserNoItem;
}

// The drop: accepted, then received; the drag is disposed and a list whose owner made the
// drag items reports the drag as a hit. 1 when received. The owner may be gone afterwards.
int FinishRowDrag(DataBrowserModel* m, DragRef drag, DataBrowserItemID item, EventModifiers modifiers)
{
    OpaqueControlRef* owner = m->owner;
    const bool dragCallbacks = DragsRowsThroughDragCallbacks(m);
    int received = 0;
    if (AcceptRowDrop(m, drag, item, modifiers) && Live(owner)) {
        if (dragCallbacks) {
            auto receive = reinterpret_cast<DataBrowserReceiveDragProcPtr>(m->callbacks.u.v1.receiveDragCallback);
            received = receive(owner, drag, item) ? 1 : 0;
        } else {
            const std::vector<DataBrowserItemID> rows = RowsOfDrag(drag);
            received = m->drops.receiveRows(owner, item, rows.data(), rows.size()) ? 1 : 0;
        }
    }
    DisposeDrag(drag);
    if (Live(owner)) {
        if (m->tree) gtk_widget_queue_draw(m->tree);
        if (dragCallbacks) SendControlHit(owner, kControlDataBrowserDraggedPart);
    }
    return received;
}

EventModifiers ModifiersOf(unsigned gdkState)
{
    return static_cast<EventModifiers>(ClassicModifiersFromGdkState(gdkState));
}

// The list of the program under the server's pointer, with the pointer's place in its rows'
// window; null over anything else. The pointer is asked, not the event: the press's implicit
// grab sends every move to the list the drag started in.
DataBrowserModel* ListUnderThePointer(double* binX, double* binY)
{
    GdkDisplay* display = gdk_display_get_default();
    GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
    GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
    if (!pointer) return nullptr;
    for (GdkWindow* w = gdk_device_get_window_at_position(pointer, nullptr, nullptr); w; w = gdk_window_get_parent(w)) {
        gpointer widget = nullptr;
        gdk_window_get_user_data(w, &widget);
        if (!GTK_IS_TREE_VIEW(widget)) continue;
        auto* m = static_cast<DataBrowserModel*>(g_object_get_data(G_OBJECT(widget), kModelOfTheTree));
        GdkWindow* bin = gtk_tree_view_get_bin_window(GTK_TREE_VIEW(widget));
        if (!m || !bin) return nullptr;
        int rootX = 0, rootY = 0, originX = 0, originY = 0;
        gdk_device_get_position(pointer, nullptr, &rootX, &rootY);
        gdk_window_get_origin(bin, &originX, &originY);
        *binX = rootX - originX;
        *binY = rootY - originY;
        return m;
    }
    return nullptr;
}

bool SameWindow(DataBrowserModel* a, DataBrowserModel* b)
{
    return a->tree && b->tree && gtk_widget_get_toplevel(a->tree) == gtk_widget_get_toplevel(b->tree);
}

// The drag of a list's rows over another list: the drag says whether it left its window,
// and the other list's owner is asked about the row under the pointer, or about the list's
// empty area (no item).
bool AnotherListAccepts(DataBrowserModel* from, DataBrowserModel* to, DragRef drag, DataBrowserItemID item,
                        EventModifiers modifiers)
{
    if (!TakesDragsFromOtherLists(to)) return false;
    PlatformSetDragAttributesAndModifiers(
        drag, kDragInsideSenderApplication | (SameWindow(from, to) ? DragAttributes{kDragInsideSenderWindow} : DragAttributes{0}),
        static_cast<SInt16>(modifiers));
    auto accept = reinterpret_cast<DataBrowserAcceptDragProcPtr>(to->callbacks.u.v1.acceptDragCallback);
    return !accept || accept(to->owner, drag, item) != 0;
}

// The drop on another list: its owner receives the drag it accepted. 1 when received. Either
// owner may be gone afterwards.
int DropOnAnotherList(DataBrowserModel* from, DataBrowserModel* to, DragRef drag, DataBrowserItemID item,
                      EventModifiers modifiers)
{
    OpaqueControlRef* owner = to->owner;
    int received = 0;
    if (AnotherListAccepts(from, to, drag, item, modifiers) && Live(owner)) {
        auto receive = reinterpret_cast<DataBrowserReceiveDragProcPtr>(to->callbacks.u.v1.receiveDragCallback);
        received = receive(owner, drag, item) ? 1 : 0;
    }
    DisposeDrag(drag);
    if (Live(owner) && B(owner) == to && to->tree) gtk_widget_queue_draw(to->tree);
    return received;
}

// The control of the list's own window under a point of its rows' window that takes drags
// (a trash well beside the list), other than the list itself; null over anything else.
OpaqueControlRef* ControlTakingDragsAt(DataBrowserModel* m, double x, double y)
{
    OpaqueControlRef* list = m->owner;
    if (!Live(list) || !list->window || !m->tree) return nullptr;
    OpaqueControlRef* c = Live(PlatformDragTrackingControlAt(list->window, WindowPointOfBin(m, x, y)));
    return c == list ? nullptr : c;
}

// The drop of rows on such a control: it is asked as the drag enters and, when it accepts,
// receives the drag; then the drag leaves it. 1 when received. The list's owner may be gone
// afterwards.
int DropOnAControl(DataBrowserModel* m, OpaqueControlRef* target, DragRef drag, EventModifiers modifiers)
{
    PlatformSetDragAttributesAndModifiers(drag, kDragInsideSenderApplication | kDragInsideSenderWindow,
                                          static_cast<SInt16>(modifiers));
    Boolean accepts = false;
    int received = 0;
    PlatformSendControlDragEvent(target, kEventControlDragEnter, drag, &accepts);
    if (accepts && Live(target))
        received = PlatformSendControlDragEvent(target, kEventControlDragReceive, drag, nullptr) == noErr ? 1 : 0;
    if (Live(target)) PlatformSendControlDragEvent(target, kEventControlDragLeave, drag, nullptr);
    DisposeDrag(drag);
    if (Live(m->owner) && m->tree) gtk_widget_queue_draw(m->tree);
    return received;
}

// What a row drag shows over another list: the row it would go onto, or the whole list for
// its empty area; taken away when the drag moves on.
void ShowTheDropOn(DataBrowserModel* m, DataBrowserItemID item, bool whole)
{
    GtkTreePath* path = nullptr;
    if (item) {
        auto r = m->rows.find(item);
        if (r != m->rows.end()) path = gtk_tree_model_get_path(Model(m), &r->second);
    }
    gtk_tree_view_set_drag_dest_row(GTK_TREE_VIEW(m->tree), path, GTK_TREE_VIEW_DROP_INTO_OR_BEFORE);
    if (path) gtk_tree_path_free(path);
    if (whole)
        gtk_drag_highlight(m->tree);
    else
        gtk_drag_unhighlight(m->tree);
}

void ForgetTheDropShownOn(OpaqueControlRef* list)
{
    if (!list || !Live(list)) return;
    if (DataBrowserModel* m = B(list); m && m->tree) ShowTheDropOn(m, 0, false);
}

}  // namespace

namespace controls_internal {

// A press whose release never came here (the window manager or another program took the
// pointer between them) ends as the next press begins, and a pending press ends with its
// list: its drag goes with it, and so does the drop another list shows for it.
void ForgetThePendingPress(DataBrowserModel* m)
{
    if (m->press.drag) DisposeDrag(m->press.drag);
    ForgetTheDropShownOn(m->press.over);
    m->press = {};
}

// The keyboard's cursor row follows a click, as the toolkit's own press would (a later
// Shift-click extends the selection from it).
void MoveTheCursorTo(DataBrowserModel* m, GtkTreeView* tv, DataBrowserItemID id)
{
    auto r = m->rows.find(id);
    if (r == m->rows.end()) return;
    GtkTreePath* path = gtk_tree_model_get_path(Model(m), &r->second);
    ++m->syncing;
    gtk_tree_view_set_cursor(tv, path, nullptr, FALSE);
    --m->syncing;
    gtk_tree_path_free(path);
    ShowTheCursorRow(m);
}

// A Control-click on a row of a list of several picks adds the row to the selection or
// takes it out. It is made here, not left to the toolkit, whose press drops it while
// another window has the keyboard focus: a click on a palette's list leaves the focus with
// the window the user works in, so the toolkit never toggled the row there.
bool TogglesTheRow(DataBrowserModel* m, GtkWidget* widget, GdkEventButton* ev, DataBrowserItemID id)
{
    const DataBrowserSelectionFlags flags = m->selectionFlags;
    if (!(ev->state & GDK_CONTROL_MASK) || (ev->state & GDK_SHIFT_MASK) || !(flags & kDataBrowserCmdTogglesSelection) ||
        (flags & kDataBrowserSelectOnlyOne))
        return false;
    std::unordered_set<DataBrowserItemID> next = m->selected;
    if (!next.erase(id)) {
        if (!AskBoolean(m, id, kDataBrowserItemIsSelectableProperty, true)) return true;
        next.insert(id);
    }
    if (next.empty() && (flags & kDataBrowserNeverEmptySelectionSet)) return true;
    ForgetThePendingPress(m);
    gtk_widget_grab_focus(widget);
    MoveTheCursorTo(m, GTK_TREE_VIEW(widget), id);
    OpaqueControlRef* owner = m->owner;
    SetSelection(m, std::move(next), true);
    if (Live(owner)) ReportTheClick(m);
    return true;
}

// The cell's editing, started once the double-click time has passed with no further press
// on the rows, and only while the row is still the selected one.
void EditTheCellUnlessAnotherClickComes(DataBrowserModel* m, DataBrowserItemID item, DataBrowserPropertyID property)
{
    struct Pending {
        OpaqueControlRef* owner;
        DataBrowserItemID item;
        DataBrowserPropertyID property;
        uint32_t pressCount;
    };
    int interval = 400;
    if (GtkSettings* settings = m->tree ? gtk_widget_get_settings(m->tree) : nullptr)
        g_object_get(settings, "gtk-double-click-time", &interval, nullptr);
    auto* pending = new Pending{m->owner, item, property, m->pressCount};
    g_timeout_add_full(
        G_PRIORITY_DEFAULT, static_cast<guint>(std::max(interval, 1)),
        [](gpointer data) -> gboolean {
            auto* p = static_cast<Pending*>(data);
            if (Live(p->owner))
                if (DataBrowserModel* now = B(p->owner);
                    now && now->pressCount == p->pressCount && now->selected.size() == 1 && now->selected.count(p->item) &&
                    AskEditable(now, p->item, p->property) && Live(p->owner))
                    SetDataBrowserEditItem(p->owner, p->item, p->property);
            return G_SOURCE_REMOVE;
        },
        pending, [](gpointer data) { delete static_cast<Pending*>(data); });
}

// Whether a press on the rows' window is on a container's triangle (the indent and expander
// before the cell of the disclosure column), which is the toolkit's to open or close.
bool OnATriangle(DataBrowserModel* m, GtkTreeView* tv, double x, double y)
{
    if (!m->disclosureColumn || !gtk_tree_view_get_show_expanders(tv)) return false;
    GtkTreePath* path = nullptr;
    GtkTreeViewColumn* column = nullptr;
    if (!gtk_tree_view_get_path_at_pos(tv, static_cast<gint>(x), static_cast<gint>(y), &path, &column, nullptr, nullptr))
        return false;
    bool on = false;
    if (column && column == gtk_tree_view_get_expander_column(tv)) {
        GdkRectangle cell{}, background{};
        gtk_tree_view_get_cell_area(tv, path, column, &cell);
        gtk_tree_view_get_background_area(tv, path, column, &background);
        on = x >= background.x && x < cell.x;
    }
    gtk_tree_path_free(path);
    return on;
}

// Presses on the rows: a custom cell tracks the click; a Control-click toggles the row in a
// list of several picks; in a list that drags rows an unmodified press selects the row
// (keeping a selection it belongs to) and may start a drag.
gboolean OnRowsPress(GtkWidget* widget, GdkEventButton* ev, gpointer data)
{
    auto* m = static_cast<DataBrowserModel*>(data);
    GtkTreeView* tv = GTK_TREE_VIEW(widget);
    if (ev->button != 1 || ev->window != gtk_tree_view_get_bin_window(tv)) return FALSE;
    ++m->pressCount;
    GtkTreeViewColumn* column = nullptr;
    const DataBrowserItemID id = ItemAtBin(m, ev->x, ev->y, &column);
    m->clickedRow = ev->type == GDK_BUTTON_PRESS ? id : 0;
    if (!id) return FALSE;
    if (ev->type == GDK_2BUTTON_PRESS && (DragsRows(m) || DragsRowsOutOnly(m))) {
        ForgetThePendingPress(m);
        PlatformActivateDataBrowserItem(m->owner, id);
        return TRUE;
    }
    if (ev->type != GDK_BUTTON_PRESS) return FALSE;
    DataBrowserColumn* col = ColumnOfGtk(m, column);
    if (col && col->type == kDataBrowserCustomType && m->custom.u.v1.trackingCallback) {
        m->clickedRow = 0;
        TrackCustomCell(m, id, col, WindowPointOfBin(m, ev->x, ev->y), ModifiersOf(ev->state));
        return TRUE;
    }
    // A check box cell toggles as the toolkit's own press would.
    if (col && col->type == kDataBrowserCheckboxType) {
        m->clickedRow = 0;
        return FALSE;
    }
    if (TogglesTheRow(m, widget, ev, id)) return TRUE;
    if (ev->state & (GDK_SHIFT_MASK | GDK_CONTROL_MASK)) return FALSE;
    if (OnATriangle(m, tv, ev->x, ev->y)) {
        m->clickedRow = 0;
        return FALSE;
    }
    if (!DragsRows(m) && !WouldDragTheRowOut(m, id)) return FALSE;
    if (!AskBoolean(m, id, kDataBrowserItemIsSelectableProperty, true)) return FALSE;
    ForgetThePendingPress(m);
    m->press.item = id;
    m->press.x = ev->x;
    m->press.y = ev->y;
    m->press.pending = true;
    m->press.wasSelected = m->selected.count(id) != 0;
    if (col && (col->flags & kDataBrowserPropertyIsMutable) && col->type != kDataBrowserCustomType &&
        col->type != kDataBrowserPopupMenuType && col->type != kDataBrowserCheckboxType)
        m->press.editable = col->property;
    gtk_widget_grab_focus(widget);
    if (!m->press.wasSelected) {
        MoveTheCursorTo(m, tv, id);
        OpaqueControlRef* owner = m->owner;
        SetSelection(m, {id}, true);
        if (Live(owner)) ReportTheClick(m);
    }
    return TRUE;
}

gboolean OnRowsMotion(GtkWidget* widget, GdkEventMotion* ev, gpointer data)
{
    auto* m = static_cast<DataBrowserModel*>(data);
    DataBrowserModel::RowPress& press = m->press;
    if (!press.pending) return FALSE;
    // The press's implicit grab brings the release here, which ends the drag; the motion's
    // button state is not relied on (synthetic input leaves it out).
    GtkTreeView* tv = GTK_TREE_VIEW(widget);
    if (!press.drag) {
        int threshold = 4;
        if (GtkSettings* settings = gtk_widget_get_settings(widget))
            g_object_get(settings, "gtk-dnd-drag-threshold", &threshold, nullptr);
        if (std::fabs(ev->x - press.x) < threshold && std::fabs(ev->y - press.y) < threshold) return TRUE;
        OpaqueControlRef* owner = m->owner;
        press.drag = StartRowDrag(m);
        if (!Live(owner)) return TRUE;
        if (!press.drag) {
            press = {};
            return TRUE;
        }
    }
    OpaqueControlRef* owner = m->owner;
    // Over another list of the program, that list shows where the rows would go.
    double otherX = 0, otherY = 0;
    DataBrowserModel* other = ListUnderThePointer(&otherX, &otherY);
    if (other == m) other = nullptr;
    if (press.over && (!other || press.over != other->owner)) ForgetTheDropShownOn(press.over);
    press.over = nullptr;
    if (other) {
        gtk_tree_view_set_drag_dest_row(tv, nullptr, GTK_TREE_VIEW_DROP_BEFORE);
        OpaqueControlRef* otherOwner = other->owner;
        const DataBrowserItemID onto = ItemAtBin(other, otherX, otherY);
        const bool accepted = AnotherListAccepts(m, other, press.drag, onto, ModifiersOf(ev->state));
        if (!Live(owner)) return TRUE;
        if (Live(otherOwner) && B(otherOwner) == other && other->tree) {
            ShowTheDropOn(other, accepted ? onto : 0, accepted && !onto);
            m->press.over = otherOwner;
        }
        return TRUE;
    }
    // Near the top and bottom edges the rows scroll, one row per move, in a list the rows
    // can be dropped in; a drag on its way to another list leaves the list as it is.
    GdkWindow* bin = gtk_tree_view_get_bin_window(tv);
    const int binHeight = gdk_window_get_height(bin);
    const bool beside = ev->x < 0 || ev->x > gdk_window_get_width(bin);
    if (GtkAdjustment* v = VAdj(m); v && DragsRows(m) && !beside && (ev->y < 0 || ev->y > binHeight))
        gtk_adjustment_set_value(v, gtk_adjustment_get_value(v) + (ev->y < 0 ? -m->rowHeight : m->rowHeight));
    const DataBrowserItemID over = ItemAtBin(m, ev->x, ev->y);
    const bool accepted = over && DragsRows(m) && AcceptRowDrop(m, press.drag, over, ModifiersOf(ev->state));
    if (!Live(owner)) return TRUE;
    GtkTreePath* path = nullptr;
    if (accepted) {
        auto r = m->rows.find(over);
        if (r != m->rows.end()) path = gtk_tree_model_get_path(Model(m), &r->second);
    }
    gtk_tree_view_set_drag_dest_row(tv, path, GTK_TREE_VIEW_DROP_INTO_OR_BEFORE);
    if (path) gtk_tree_path_free(path);
    return TRUE;
}

// A click on a row that changed no selection (the selected row clicked again) is still a
// click on the list, which its owner may act on where it fell: the page drawer's cell that
// makes a page the active one.
void ReportAClickThatChangedNothing(DataBrowserModel* m, GtkWidget* widget, GdkEventButton* ev)
{
    const DataBrowserItemID row = m->clickedRow;
    m->clickedRow = 0;
    if (!row || m->hitPress == m->pressCount || ev->window != gtk_tree_view_get_bin_window(GTK_TREE_VIEW(widget))) return;
    if (ItemAtBin(m, ev->x, ev->y) != row || !Exists(m, row)) return;
    ReportTheClick(m);
}

gboolean OnRowsRelease(GtkWidget* widget, GdkEventButton* ev, gpointer data)
{
    auto* m = static_cast<DataBrowserModel*>(data);
    if (ev->button != 1) return FALSE;
    if (!m->press.pending) {
        ReportAClickThatChangedNothing(m, widget, ev);
        return FALSE;
    }
    const DataBrowserModel::RowPress press = m->press;
    m->press = {};
    gtk_tree_view_set_drag_dest_row(GTK_TREE_VIEW(widget), nullptr, GTK_TREE_VIEW_DROP_BEFORE);
    ForgetTheDropShownOn(press.over);
    if (press.drag) {
        double otherX = 0, otherY = 0;
        DataBrowserModel* other = ListUnderThePointer(&otherX, &otherY);
        OpaqueControlRef* target = nullptr;
        if (other && other != m)
            DropOnAnotherList(m, other, press.drag, ItemAtBin(other, otherX, otherY), ModifiersOf(ev->state));
        else if (!other && (target = ControlTakingDragsAt(m, ev->x, ev->y)))
            DropOnAControl(m, target, press.drag, ModifiersOf(ev->state));
        else if (DragsRows(m))
            FinishRowDrag(m, press.drag, ItemAtBin(m, ev->x, ev->y), ModifiersOf(ev->state));
        else
            DisposeDrag(press.drag);
        return TRUE;
    }
    // A click without a drag: a row of a larger selection becomes the only one.
    if (press.wasSelected && m->selected.size() > 1 && Exists(m, press.item)) {
        OpaqueControlRef* owner = m->owner;
        SetSelection(m, {press.item}, true);
        if (Live(owner)) ReportTheClick(m);
        return TRUE;
    }
    OpaqueControlRef* owner = m->owner;
    ReportAClickThatChangedNothing(m, widget, ev);
    if (!Live(owner) || B(owner) != m) return TRUE;
    if (press.wasSelected && press.editable && Exists(m, press.item)) {
        // A click on an editable cell of the selected row edits it, once no second click
        // has made it a double click. This list takes its presses from the toolkit, which
        // would otherwise start the editing.
        EditTheCellUnlessAnotherClickComes(m, press.item, press.editable);
    }
    return TRUE;
}

}  // namespace controls_internal

namespace {

// ---- drag and drop of rows and files ------------------------------------------------------

enum { kInfoFiles = 3 };

DataBrowserItemID RowAtWidgetPoint(DataBrowserModel* m, gint x, gint y)
{
    GtkTreePath* path = nullptr;
    GtkTreeViewDropPosition position;
    if (!m->tree || !gtk_tree_view_get_dest_row_at_pos(GTK_TREE_VIEW(m->tree), x, y, &path, &position)) return 0;
    DataBrowserItemID id = ItemAtPath(m, path);
    gtk_tree_path_free(path);
    return id;
}

EventModifiers DragModifiers()
{
    EventModifiers modifiers = 0;
    GdkModifierType state = static_cast<GdkModifierType>(0);
    GdkDisplay* display = gdk_display_get_default();
    GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
    GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
    if (pointer) gdk_device_get_state(pointer, gdk_get_default_root_window(), nullptr, &state);
    if (state & GDK_SHIFT_MASK) modifiers |= shiftKey;
    if (state & GDK_CONTROL_MASK) modifiers |= cmdKey;
    if (state & GDK_MOD1_MASK) modifiers |= optionKey;
    return modifiers;
}

void OnDragDataReceived(GtkWidget*, GdkDragContext* context, gint x, gint y, GtkSelectionData* data, guint info,
                        guint time, gpointer user)
{
    auto* m = static_cast<DataBrowserModel*>(user);
    const DataBrowserItemID target = RowAtWidgetPoint(m, x, y);
    const guchar* bytes = gtk_selection_data_get_data(data);
    const gint length = gtk_selection_data_get_length(data);
    int taken = 0;
    if (info == kInfoFiles && bytes && length > 0) {
        std::vector<std::string> paths;
        PlatformParseDroppedURIList(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length), &paths);
        std::vector<FSSpec> files;
        for (const std::string& path : paths) {
            FSSpec spec;
            if (FSPathMakeFSSpec(path.c_str(), &spec) == noErr) files.push_back(spec);
        }
        if (!files.empty())
            taken = PlatformDropFilesOnDataBrowserItem(m->owner, target, files.data(), files.size(), DragModifiers());
    }
    gtk_drag_finish(context, taken ? TRUE : FALSE, FALSE, time);
}

}  // namespace

namespace controls_internal {

void WireDrags(DataBrowserModel* m)
{
    if (!m->tree || m->dragWired) return;
    m->dragWired = true;
    // Rows dragged within the list go through the list's own row drags; the toolkit's drag
    // and drop brings only files from other programs and windows.
    GtkTargetEntry dest[] = {
        {const_cast<gchar*>("text/uri-list"), GTK_TARGET_OTHER_APP | GTK_TARGET_OTHER_WIDGET, kInfoFiles}};
    gtk_drag_dest_set(m->tree, GTK_DEST_DEFAULT_ALL, dest, 1, static_cast<GdkDragAction>(GDK_ACTION_MOVE | GDK_ACTION_COPY));
    g_signal_connect(m->tree, "drag-data-received", G_CALLBACK(OnDragDataReceived), m);
}

}  // namespace controls_internal

OSStatus SetDataBrowserDropCallbacks(ControlRef browser, const DataBrowserDropCallbacks* callbacks)
{
    DataBrowserModel* m = B(browser);
    if (!m || !callbacks) return paramErr;
    m->drops = *callbacks;
    WireDrags(m);
    return noErr;
}

int PlatformDropRowsOnDataBrowserItem(ControlRef browser, DataBrowserItemID target, const DataBrowserItemID* rows,
                                      size_t count, EventModifiers modifiers)
{
    DataBrowserModel* m = B(browser);
    if (!m || !rows || count == 0 || !DragsRowsThroughDropCallbacks(m)) return 0;
    DragRef drag = MakeRowDrag(m, std::vector<DataBrowserItemID>(rows, rows + count));
    return drag ? FinishRowDrag(m, drag, target, modifiers) : 0;
}

int PlatformDropFilesOnDataBrowserItem(ControlRef browser, DataBrowserItemID target, const FSSpec* files, size_t count,
                                       EventModifiers modifiers)
{
    DataBrowserModel* m = B(browser);
    if (!m || !files || count == 0 || !m->drops.acceptFiles || !m->drops.receiveFiles) return 0;
    if (!m->drops.acceptFiles(browser, target, files, count, modifiers)) return 0;
    return m->drops.receiveFiles(browser, target, files, count) ? 1 : 0;
}

DataBrowserTrackingResult PlatformTrackDataBrowserCustomCell(ControlRef browser, DataBrowserItemID item,
                                                             DataBrowserPropertyID property, Point inCell,
                                                             EventModifiers modifiers)
{
    DataBrowserModel* m = B(browser);
    if (!m || !Exists(m, item) || !m->custom.u.v1.trackingCallback) return kDataBrowserNothingHit;
    uint16_t width = 50;
    for (const DataBrowserColumn& col : m->columns)
        if (col.property == property) width = col.gtkColumn ? static_cast<uint16_t>(gtk_tree_view_column_get_width(col.gtkColumn)) : col.width;
    const Rect cell = {0, 0, static_cast<short>(m->rowHeight), static_cast<short>(width ? width : 50)};
    if (m->custom.u.v1.hitTestCallback) {
        const Rect mouse = {inCell.v, inCell.h, static_cast<short>(inCell.v + 1), static_cast<short>(inCell.h + 1)};
        if (!m->custom.u.v1.hitTestCallback(browser, item, property, &cell, &mouse)) return kDataBrowserNothingHit;
    }
    const DataBrowserTrackingResult hit = m->custom.u.v1.trackingCallback(browser, item, property, &cell, inCell, modifiers);
    if (Live(browser) && m->tree) gtk_widget_queue_draw(m->tree);
    return hit;
}

// --- Custom cells and row drags ------------------------------------------------------------------

OSStatus InitDataBrowserCustomCallbacks(DataBrowserCustomCallbacks* callbacks)
{
    if (!callbacks) return paramErr;
    memset(callbacks, 0, sizeof *callbacks);
    callbacks->version = kDataBrowserLatestCustomCallbacks;
    return noErr;
}

OSStatus SetDataBrowserCustomCallbacks(ControlRef browser, const DataBrowserCustomCallbacks* callbacks)
{
    return SetCallbackRecord(browser, callbacks, kDataBrowserLatestCustomCallbacks, &DataBrowserModel::custom);
}

OSStatus GetDataBrowserCustomCallbacks(ControlRef browser, DataBrowserCustomCallbacks* callbacks)
{
    return GetCallbackRecord(browser, callbacks, &DataBrowserModel::custom);
}

OSStatus GetDataBrowserItemPartBounds(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                      DataBrowserPropertyPart, Rect* bounds)
{
    DataBrowserModel* m = B(browser);
    if (!m || !bounds) return paramErr;
    if (!Exists(m, item)) return errDataBrowserItemNotFound;
    const DataBrowserColumn* col = nullptr;
    if (property != kDataBrowserItemNoProperty && !(col = ColumnOf(m, property))) return errDataBrowserPropertyNotFound;
    // Rows of a new or rebuilt model have no places until the toolkit lays the view out,
    // which it does before it next draws: until then every row would answer the top of the
    // list, and a click aimed from that answer lands on the first row. Laying the window out
    // now, if it is waiting for it, gives the places it will draw.
    if (m->tree && gtk_widget_get_realized(m->tree)) {
        GtkWidget* window = gtk_widget_get_toplevel(m->tree);
        if (GTK_IS_CONTAINER(window)) gtk_container_check_resize(GTK_CONTAINER(window));
    }
    return CellRect(m, item, col, bounds) ? noErr : static_cast<OSStatus>(errDataBrowserItemNotFound);
}

DataBrowserTrackingResult PlatformClickDataBrowserCustomCell(ControlRef browser, DataBrowserItemID item,
                                                             DataBrowserPropertyID property, Point where)
{
    DataBrowserModel* m = B(browser);
    const DataBrowserColumn* col = m && Exists(m, item) ? ColumnOf(m, property) : nullptr;
    if (!col || col->type != kDataBrowserCustomType) return kDataBrowserNothingHit;
    return TrackCustomCell(m, item, col, where, static_cast<EventModifiers>(GetCurrentKeyModifiers()));
}

int PlatformDragDataBrowserSelectionOnto(ControlRef browser, DataBrowserItemID onto, EventModifiers modifiers)
{
    DataBrowserModel* m = B(browser);
    if (!m) return 0;
    DragRef drag = StartRowDrag(m);
    if (!drag || !Live(browser)) return 0;
    return FinishRowDrag(m, drag, onto, modifiers);
}
