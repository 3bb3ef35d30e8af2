// List boxes and their lists ('lhan'): cells of bytes in columns and rows, a selection and
// the visible cells. On a display a GtkTreeView shows the cells' texts.
#include "platform/controls/ControlRecord.h"

#include "platform/core/TextConversion.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cstring>

using namespace controls_internal;

// Keeps a table of byte strings and a matching table of selection flags for each list, and mirrors
// both into a GTK tree view when one has been made. Callers hold a handle, which P checks before
// the list functions touch the data. A change goes to the tables and bounds first, then SetVisible
// refits the visible range where the shape changed, and SyncWidget refills the widget. In the
// other direction, a user's selection comes back through OnListSelectionChanged, which updates the
// flags and then tells the owning control. Cell coordinates are relative to dataBounds, so its top
// and left are subtracted before the tables are indexed.
struct ListPrivate {
    std::vector<std::vector<std::string>> cells;  // [row][column]
    // Has the same shape as cells at all times: SyncWidget and LGetSelect index it by cell
    // positions without checking its size.
    std::vector<std::vector<bool>> selected;
    // While false, SyncWidget does nothing and the widget lags behind the tables.
    bool drawing = true;
    // Holds one reference of our own, besides the one the tree view takes on its model.
    GtkListStore* store = nullptr;
    // Not owned: a weak pointer sets this to null when the widget is destroyed, so a null test is
    // enough before use.
    GtkWidget* tree = nullptr;
    // Above zero while SyncWidget is changing the widget, so that the selection signals this
    // raises are not taken for a user's.
    int syncing = 0;
};

namespace {

// Accepts a handle only while its owner is live and still points back to this list. ListBoxDispose
// breaks both links but leaves the handle readable, so a call or a late signal with an old handle
// ends here with null.
ListPrivate* P(ListHandle list)
{
    if (!list || !*list) return nullptr;
    OpaqueControlRef* owner = Live((*list)->owner);
    if (!owner || owner->list != list) return nullptr;
    return (*list)->priv;
}

// Dereferences the handle unchecked, as do the helpers below, so P must have accepted the list
// first.
int Rows(ListHandle list)
{
    return (*list)->dataBounds.bottom - (*list)->dataBounds.top;
}

int Columns(ListHandle list)
{
    return (*list)->dataBounds.right - (*list)->dataBounds.left;
}

// The bottom and right bounds are exclusive: with bounds 0 to 5, row 4 is inside and row 5 is not.
bool InData(ListHandle list, Cell c)
{
    const Rect& d = (*list)->dataBounds;
    return c.v >= d.top && c.v < d.bottom && c.h >= d.left && c.h < d.right;
}

// Counts whole rows only, and at least one: a view 100 high with cells of 16 gives 6, and a view
// 10 high still gives 1.
int VisibleRows(ListHandle list)
{
    int h = (*list)->cellSize.v > 0 ? (*list)->cellSize.v : 16;
    return std::max(1, ((*list)->rView.bottom - (*list)->rView.top) / h);
}

// Takes an offset from the first data row, not a row number, and keeps the last page full: with 10
// rows and 4 showing, a request for 8 becomes 6 and the range is 6 to 10. A list shorter than its
// view ends at the last data row. All columns always count as visible.
void SetVisible(ListHandle list, int firstRow)
{
    ListRec& l = **list;
    int rows = Rows(list), show = VisibleRows(list);
    firstRow = std::clamp(firstRow, 0, std::max(0, rows - show));
    l.visible.top = l.dataBounds.top + firstRow;
    l.visible.bottom = std::min(l.dataBounds.bottom, l.visible.top + show);
    l.visible.left = l.dataBounds.left;
    l.visible.right = l.dataBounds.right;
}

// Refills the whole widget from the tables on every call, so many changes in a row are cheaper
// with drawing turned off.
void SyncWidget(ListHandle list)
{
    ListPrivate* p = (*list)->priv;
    if (!p->tree || !p->drawing) return;
    // Clearing and reselecting rows below makes GTK emit "changed"; without this guard the handler
    // would copy the half-filled widget's selection over the flags being read.
    ++p->syncing;
    // GTK refuses a list store with no columns, so a list without columns still gets one empty
    // column.
    int cols = std::max(1, Columns(list));
    // A list store's column count is fixed when it is made, so a different count needs a new store
    // and new view columns.
    if (!p->store || gtk_tree_model_get_n_columns(GTK_TREE_MODEL(p->store)) != cols) {
        std::vector<GType> types(static_cast<size_t>(cols), G_TYPE_STRING);
        GtkListStore* store = gtk_list_store_newv(cols, types.data());
        gtk_tree_view_set_model(GTK_TREE_VIEW(p->tree), GTK_TREE_MODEL(store));
        if (p->store) g_object_unref(p->store);
        p->store = store;
        // GTK returns a copy of the column list, so columns can be removed while walking it; the
        // copy must be freed here.
        GList* old = gtk_tree_view_get_columns(GTK_TREE_VIEW(p->tree));
        for (GList* l = old; l; l = l->next) gtk_tree_view_remove_column(GTK_TREE_VIEW(p->tree), GTK_TREE_VIEW_COLUMN(l->data));
        g_list_free(old);
        for (int c = 0; c < cols; ++c) {
            GtkCellRenderer* r = gtk_cell_renderer_text_new();
            gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(p->tree), -1, "", r, "text", c, nullptr);
        }
    }
    gtk_list_store_clear(p->store);
    GtkTreeSelection* sel = gtk_tree_view_get_selection(GTK_TREE_VIEW(p->tree));
    gtk_tree_selection_set_mode(sel, ((*list)->selFlags & lOnlyOne) ? GTK_SELECTION_SINGLE : GTK_SELECTION_MULTIPLE);
    for (size_t r = 0; r < p->cells.size(); ++r) {
        GtkTreeIter iter;
        gtk_list_store_append(p->store, &iter);
        for (size_t c = 0; c < p->cells[r].size() && static_cast<int>(c) < cols; ++c) {
            std::string t = p->cells[r][c];
            // GTK takes only UTF-8, so other bytes are read as Mac Roman for display. The stored
            // cell keeps its original bytes.
            if (!IsValidUTF8(t)) t = MacRomanToUTF8(t);
            gtk_list_store_set(p->store, &iter, static_cast<int>(c), t.c_str(), -1);
        }
        // The widget selects whole rows, so one selected cell is enough to highlight its row.
        bool any = std::any_of(p->selected[r].begin(), p->selected[r].end(), [](bool b) { return b; });
        if (any) gtk_tree_selection_select_iter(sel, &iter);
    }
    --p->syncing;
}

// Copies the widget's selection into the flags, giving every cell of a row the row's state.
void OnListSelectionChanged(GtkTreeSelection* sel, gpointer data)
{
    ListHandle list = static_cast<ListHandle>(data);
    ListPrivate* p = P(list);
    if (!p || p->syncing) return;
    for (size_t r = 0; r < p->selected.size(); ++r) {
        GtkTreePath* path = gtk_tree_path_new_from_indices(static_cast<int>(r), -1);
        bool on = gtk_tree_selection_path_is_selected(sel, path);
        gtk_tree_path_free(path);
        std::fill(p->selected[r].begin(), p->selected[r].end(), on);
    }
    // Sent after all flags are copied, so a handler that calls LGetSelect sees the new selection.
    if (OpaqueControlRef* owner = Live((*list)->owner)) SendControlHit(owner, kControlListBoxPart);
}

void OnListRowActivated(GtkTreeView*, GtkTreePath*, GtkTreeViewColumn*, gpointer data)
{
    ListHandle list = static_cast<ListHandle>(data);
    if (!P(list)) return;
    if (OpaqueControlRef* owner = Live((*list)->owner)) SendControlHit(owner, kControlListBoxDoubleClickPart);
}

}  // namespace

namespace controls_internal {

void ListBoxCreate(OpaqueControlRef* c, int rows, int columns, int cellHeight, int cellWidth)
{
    auto* rec = new ListRec{};
    rec->rView = c->bounds;
    // Height comes first in a Point. Without a given width the columns share the control's width,
    // rounded down: 200 across 3 columns gives 66.
    rec->cellSize = Point{cellHeight > 0 ? cellHeight : 16,
                          cellWidth > 0 ? cellWidth : std::max(1, (c->bounds.right - c->bounds.left) /
                                                                      std::max(1, columns))};
    rec->dataBounds = Rect{0, 0, rows, columns};
    rec->owner = c;
    rec->priv = new ListPrivate;
    rec->priv->cells.assign(static_cast<size_t>(rows), std::vector<std::string>(static_cast<size_t>(columns)));
    rec->priv->selected.assign(static_cast<size_t>(rows), std::vector<bool>(static_cast<size_t>(columns)));
    auto* handle = new ListPtr(rec);
    c->list = handle;
    SetVisible(handle, 0);
}

void ListBoxDispose(OpaqueControlRef* c)
{
    ListHandle list = c->list;
    if (!list) return;
    ListPrivate* p = (*list)->priv;
    if (p->store) g_object_unref(p->store);
    // Must come before the delete: if the widget outlives the list, GTK would otherwise write null
    // into freed memory when the widget goes.
    if (p->tree) g_object_remove_weak_pointer(G_OBJECT(p->tree), reinterpret_cast<gpointer*>(&p->tree));
    delete p;
    (*list)->priv = nullptr;
    (*list)->owner = nullptr;
    // The handle stays (emptied) so a caller holding it gets nothing rather than freed memory.
    static std::vector<ListHandle>* retired = new std::vector<ListHandle>;
    retired->push_back(list);
    c->list = nullptr;
}

GtkWidget* ListBoxMakeWidget(OpaqueControlRef* c)
{
    ListHandle list = c->list;
    if (!list) return nullptr;
    ListPrivate* p = (*list)->priv;
    p->tree = gtk_tree_view_new();
    g_object_add_weak_pointer(G_OBJECT(p->tree), reinterpret_cast<gpointer*>(&p->tree));
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(p->tree), FALSE);
    // Otherwise typing over the list would open GTK's own search box.
    gtk_tree_view_set_enable_search(GTK_TREE_VIEW(p->tree), FALSE);
    g_signal_connect(gtk_tree_view_get_selection(GTK_TREE_VIEW(p->tree)), "changed",
                     G_CALLBACK(OnListSelectionChanged), list);
    // Both signals carry the handle rather than the private data, so P can check it when they
    // arrive.
    g_signal_connect(p->tree, "row-activated", G_CALLBACK(OnListRowActivated), list);
    SyncWidget(list);
    return p->tree;
}

}  // namespace controls_internal

// Returns the number of the first row added, or 0 when none is. A row number outside the data is
// pulled to the nearest end: with 5 rows from 0, asking for row 9 appends at 5.
SInt16 LAddRow(SInt16 count, SInt16 rowNum, ListHandle list)
{
    ListPrivate* p = P(list);
    if (!p || count <= 0) return 0;
    int rows = Rows(list);
    // Row numbers are 16-bit, so the count is cut to what still fits: 32760 rows plus 10 adds only
    // 7.
    if (rows + count > INT16_MAX) count = static_cast<SInt16>(INT16_MAX - rows);
    if (count <= 0) return 0;
    int at = std::clamp<int>(rowNum - (*list)->dataBounds.top, 0, rows);
    // New rows must be as wide as the bounds say, since later lookups check only the bounds.
    size_t cols = static_cast<size_t>(Columns(list));
    p->cells.insert(p->cells.begin() + at, static_cast<size_t>(count), std::vector<std::string>(cols));
    p->selected.insert(p->selected.begin() + at, static_cast<size_t>(count), std::vector<bool>(cols));
    (*list)->dataBounds.bottom += count;
    SetVisible(list, (*list)->visible.top - (*list)->dataBounds.top);
    SyncWidget(list);
    return static_cast<SInt16>(at + (*list)->dataBounds.top);
}

void LDelRow(SInt16 count, SInt16 rowNum, ListHandle list)
{
    ListPrivate* p = P(list);
    if (!p) return;
    int rows = Rows(list);
    int at = rowNum - (*list)->dataBounds.top;
    // A count of zero means all rows, whatever rowNum says.
    if (count == 0) {
        at = 0;
        count = static_cast<SInt16>(rows);
    }
    if (at < 0 || at >= rows || count < 0) return;
    // A count past the end is cut: 5 rows from row 8 of 10 removes 2.
    int n = std::min<int>(count, rows - at);
    p->cells.erase(p->cells.begin() + at, p->cells.begin() + at + n);
    p->selected.erase(p->selected.begin() + at, p->selected.begin() + at + n);
    (*list)->dataBounds.bottom -= n;
    SetVisible(list, (*list)->visible.top - (*list)->dataBounds.top);
    SyncWidget(list);
}

SInt16 LAddColumn(SInt16 count, SInt16 colNum, ListHandle list)
{
    ListPrivate* p = P(list);
    if (!p || count <= 0) return 0;
    int cols = Columns(list);
    // Unlike LAddRow, this adds nothing at all when the full count would not fit.
    if (cols + count > INT16_MAX) return 0;
    int at = std::clamp<int>(colNum - (*list)->dataBounds.left, 0, cols);
    // With no rows yet only the bounds grow, and LAddRow later makes its rows that wide.
    for (size_t r = 0; r < p->cells.size(); ++r) {
        p->cells[r].insert(p->cells[r].begin() + at, static_cast<size_t>(count), std::string());
        p->selected[r].insert(p->selected[r].begin() + at, static_cast<size_t>(count), false);
    }
    (*list)->dataBounds.right += count;
    SetVisible(list, (*list)->visible.top - (*list)->dataBounds.top);
    SyncWidget(list);
    return static_cast<SInt16>(at + (*list)->dataBounds.left);
}

void LDelColumn(SInt16 count, SInt16 colNum, ListHandle list)
{
    ListPrivate* p = P(list);
    if (!p) return;
    int cols = Columns(list);
    int at = colNum - (*list)->dataBounds.left;
    // Zero means all columns here too; the rows then stay, each with no cells.
    if (count == 0) {
        at = 0;
        count = static_cast<SInt16>(cols);
    }
    if (at < 0 || at >= cols || count < 0) return;
    int n = std::min<int>(count, cols - at);
    for (size_t r = 0; r < p->cells.size(); ++r) {
        p->cells[r].erase(p->cells[r].begin() + at, p->cells[r].begin() + at + n);
        p->selected[r].erase(p->selected[r].begin() + at, p->selected[r].begin() + at + n);
    }
    (*list)->dataBounds.right -= n;
    SetVisible(list, (*list)->visible.top - (*list)->dataBounds.top);
    SyncWidget(list);
}

// Replaces the cell with a copy of the bytes. A null pointer is accepted only with length zero,
// which empties the cell and is what LClrCell relies on.
void LSetCell(const void* dataPtr, SInt16 dataLen, Cell theCell, ListHandle list)
{
    ListPrivate* p = P(list);
    if (!p || !InData(list, theCell) || dataLen < 0 || (dataLen > 0 && !dataPtr)) return;
    size_t r = static_cast<size_t>(theCell.v - (*list)->dataBounds.top);
    size_t c = static_cast<size_t>(theCell.h - (*list)->dataBounds.left);
    p->cells[r][c].assign(static_cast<const char*>(dataPtr), static_cast<size_t>(dataLen));
    SyncWidget(list);
}

// On entry dataLen is the room in the buffer, on return the bytes copied: a 10-byte cell with room
// for 4 gives its first 4. No terminating zero is added, and a null buffer gives length 0.
void LGetCell(void* dataPtr, SInt16* dataLen, Cell theCell, ListHandle list)
{
    if (!dataLen) return;
    ListPrivate* p = P(list);
    if (!p || !InData(list, theCell) || *dataLen < 0) {
        *dataLen = 0;
        return;
    }
    const std::string& s =
        p->cells[static_cast<size_t>(theCell.v - (*list)->dataBounds.top)][static_cast<size_t>(theCell.h - (*list)->dataBounds.left)];
    size_t n = std::min<size_t>(s.size(), static_cast<size_t>(*dataLen));
    if (dataPtr && n) memcpy(dataPtr, s.data(), n);
    *dataLen = static_cast<SInt16>(dataPtr ? n : 0);
}

void LClrCell(Cell theCell, ListHandle list)
{
    LSetCell(nullptr, 0, theCell, list);
}

// Without next, tests just the given cell. With next, searches row by row from that cell, itself
// included, so a caller must step past a hit before asking again. The cell is changed only when
// one is found.
Boolean LGetSelect(Boolean next, Cell* theCell, ListHandle list)
{
    ListPrivate* p = P(list);
    if (!p || !theCell) return false;
    const Rect& d = (*list)->dataBounds;
    if (!next) {
        if (!InData(list, *theCell)) return false;
        return p->selected[static_cast<size_t>(theCell->v - d.top)][static_cast<size_t>(theCell->h - d.left)];
    }
    int startRow = std::max(theCell->v, d.top), startCol = std::max(theCell->h, d.left);
    // A start above the data means the whole table, so its column is ignored.
    if (theCell->v < d.top) startCol = d.left;
    for (int r = startRow; r < d.bottom; ++r) {
        // The starting column applies to the first row only: from row 2, column 1 of 3 columns,
        // the order is (2,1), (2,2), (3,0).
        for (int c = (r == startRow ? startCol : d.left); c < d.right; ++c) {
            if (p->selected[static_cast<size_t>(r - d.top)][static_cast<size_t>(c - d.left)]) {
                *theCell = Cell{r, c};
                return true;
            }
        }
    }
    return false;
}

void LSetSelect(Boolean setIt, Cell theCell, ListHandle list)
{
    ListPrivate* p = P(list);
    if (!p || !InData(list, theCell)) return;
    const Rect& d = (*list)->dataBounds;
    // In a single-selection list the old selection is cleared first, but only when setting;
    // deselecting a cell leaves the others alone.
    if (setIt && ((*list)->selFlags & lOnlyOne)) {
        for (auto& row : p->selected) std::fill(row.begin(), row.end(), false);
    }
    p->selected[static_cast<size_t>(theCell.v - d.top)][static_cast<size_t>(theCell.h - d.left)] = setIt != 0;
    SyncWidget(list);
}

// Negative sizes become zero. The first visible row is kept unless the new height would leave the
// last page partly empty.
void LSize(SInt16 listWidth, SInt16 listHeight, ListHandle list)
{
    if (!P(list)) return;
    ListRec& l = **list;
    l.rView.right = l.rView.left + std::max<int>(0, listWidth);
    l.rView.bottom = l.rView.top + std::max<int>(0, listHeight);
    SetVisible(list, l.visible.top - l.dataBounds.top);
}

void LAutoScroll(ListHandle list)
{
    ListPrivate* p = P(list);
    if (!p) return;
    Cell first{0, 0};
    if (!LGetSelect(true, &first, list)) return;
    ListRec& l = **list;
    // A row outside the range is brought to its top as far as SetVisible allows: row 18 of 20 with
    // 5 showing gives 15 to 20.
    if (first.v < l.visible.top || first.v >= l.visible.bottom) SetVisible(list, first.v - l.dataBounds.top);
    if (p->tree) {
        GtkTreePath* path = gtk_tree_path_new_from_indices(first.v - l.dataBounds.top, -1);
        // Without alignment GTK scrolls as little as it can, and not at all if the row already
        // shows.
        gtk_tree_view_scroll_to_cell(GTK_TREE_VIEW(p->tree), path, nullptr, FALSE, 0, 0);
        gtk_tree_path_free(path);
    }
}

// A negative dRows moves towards the first row; SetVisible stops the move at either end.
void LScroll(SInt16 dCols, SInt16 dRows, ListHandle list)
{
    (void)dCols;
    if (!P(list)) return;
    SetVisible(list, (*list)->visible.top - (*list)->dataBounds.top + dRows);
}

void LSetDrawingMode(Boolean drawIt, ListHandle list)
{
    ListPrivate* p = P(list);
    if (!p) return;
    p->drawing = drawIt != 0;
    // One refill brings in everything changed while drawing was off.
    if (p->drawing) SyncWidget(list);
}

void LUpdate(RgnHandle theRgn, ListHandle list)
{
    (void)theRgn;
    ListPrivate* p = P(list);
    if (p && p->tree) gtk_widget_queue_draw(p->tree);
}

// A list that P rejects yields empty bounds, so a caller looping over them visits no cells.
ListBounds* GetListDataBounds(ListHandle list, ListBounds* bounds)
{
    if (!bounds) return nullptr;
    *bounds = P(list) ? (*list)->dataBounds : ListBounds{0, 0, 0, 0};
    return bounds;
}

ListBounds* GetListVisibleCells(ListHandle list, ListBounds* visible)
{
    if (!visible) return nullptr;
    *visible = P(list) ? (*list)->visible : ListBounds{0, 0, 0, 0};
    return visible;
}

OptionBits GetListSelectionFlags(ListHandle list)
{
    // The flags are stored sign-extended, so they pass through an unsigned byte: a stored -128
    // comes back as 0x80 without the higher bits set.
    return P(list) ? static_cast<OptionBits>(static_cast<uint8_t>((*list)->selFlags)) : 0;
}

void SetListSelectionFlags(ListHandle list, OptionBits selectionFlags)
{
    if (!P(list)) return;
    (*list)->selFlags = static_cast<int16_t>(static_cast<int8_t>(selectionFlags & 0xFF));
    // The widget's selection mode is derived from these flags and set only during a sync.
    SyncWidget(list);
}

SRefCon GetListRefCon(ListHandle list)
{
    return P(list) ? (*list)->refCon : 0;
}

void SetListRefCon(ListHandle list, SRefCon refCon)
{
    if (P(list)) (*list)->refCon = refCon;
}

Point* GetListCellSize(ListHandle list, Point* size)
{
    if (!size) return nullptr;
    *size = P(list) ? (*list)->cellSize : Point{0, 0};
    return size;
}
