#pragma once
// The data browser's records and the steps its files share: the model and its calls
// (DataBrowser.cpp, DataBrowserView.cpp, DataBrowserItemData.cpp), the GTK side
// (DataBrowserGtk.cpp) and the cells, custom cells and drags (DataBrowserCells.cpp).
// Nothing outside platform/controls includes it.
#include "platform/controls/ControlRecord.h"

#include <gtk/gtk.h>

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

struct OpaqueDataBrowserItemDataRef {
    DataBrowserItemID item = 0;
    DataBrowserPropertyID property = 0;
    bool hasText = false;
    std::string text;
    bool hasButton = false;
    ThemeButtonValue button = kThemeButtonOff;
    bool hasValue = false;
    SInt32 value = 0;
    bool hasBoolean = false;
    Boolean boolean = false;
    IconRef icon = nullptr;
    MenuRef menu = nullptr;
};

struct DataBrowserColumn {
    DataBrowserPropertyID property = 0;
    DataBrowserPropertyType type = kDataBrowserTextType;
    DataBrowserPropertyFlags flags = 0;
    std::string title;
    uint16_t width = 0;
    uint16_t maximumWidth = 0;   // the header's widest; above `width` the column takes room
    GtkTreeViewColumn* gtkColumn = nullptr;
};

struct DataBrowserModel {
    OpaqueControlRef* owner = nullptr;
    OSType style = kDataBrowserListView;
    std::vector<DataBrowserColumn> columns;
    DataBrowserCallbacks callbacks{};
    DataBrowserCustomCallbacks custom{};
    // A press on a row of a list whose owner drags rows: the drag starts when the pointer has
    // moved far enough (coordinates of the rows' window).
    struct RowPress {
        DataBrowserItemID item = 0;
        double x = 0, y = 0;
        bool pending = false, wasSelected = false;
        DragRef drag = nullptr;
        DataBrowserPropertyID editable = 0;   // the pressed cell's column, when its text can be edited
        OpaqueControlRef* over = nullptr;     // another list the drag shows its drop on
    } press;
    uint32_t pressCount = 0;   // every press on the rows; a pending edit waits for no other
    // The row the last single press was on (0 where the press is the toolkit's or a cell's
    // own: a triangle, a check box, a custom cell) and the press the list last reported a
    // click for: a click that changed no selection is reported at its release.
    DataBrowserItemID clickedRow = 0;
    uint32_t hitPress = 0;
    DataBrowserDropCallbacks drops{};
    bool dragWired = false;
    std::unordered_map<DataBrowserItemID, std::vector<DataBrowserItemID>> children;  // shown order
    std::unordered_map<DataBrowserItemID, DataBrowserItemID> parentOf;
    std::unordered_set<DataBrowserItemID> containers;
    std::unordered_set<DataBrowserItemID> open;
    std::unordered_set<DataBrowserItemID> selected;
    DataBrowserSelectionFlags selectionFlags = 0;
    DataBrowserPropertyID sortProperty = 0;
    DataBrowserSortOrder sortOrder = kDataBrowserOrderIncreasing;
    DataBrowserPropertyID disclosureColumn = 0;
    uint16_t rowHeight = 18;
    uint16_t headerHeight = 17;
    // The look GTK leaves to the theme (DataBrowserLook.h), kept with the browser so that it
    // goes when the browser does.
    uint32_t hiliteStyle = 0;   // kDataBrowserTableViewMinimalHilite
    bool alternatingRows = false;
    uint32_t scrollTop = 0;
    // The row a rebuild scrolled to the top and the place it was at: a second rebuild before
    // the toolkit has measured the rows finds no row at the top and takes this one.
    DataBrowserItemID rebuiltTopRow = 0;
    double rebuiltTop = -1;
    // A row revealed before the toolkit first laid the list out, and whether it is centred:
    // shown once the list has its size (RevealDataBrowserItem says why).
    DataBrowserItemID pendingReveal = 0;
    bool pendingRevealCentred = false;
    uint32_t scrollLeft = 0;
    bool hScroll = true;
    bool vScroll = true;
    DataBrowserItemID target = 0;
    DataBrowserItemID editItem = 0;
    DataBrowserPropertyID editProperty = 0;
    // GTK side.
    GtkTreeStore* store = nullptr;   // the tree form
    GtkListStore* flat = nullptr;    // a list without containers: finding a row by its path is
                                     // logarithmic there, linear in a tree store's top level
    bool flatShown = false;
    GtkWidget* tree = nullptr;
    std::unordered_map<DataBrowserItemID, GtkTreeIter> rows;
    int syncing = 0;
    // Rows the toolkit asked to open (true) or close, done once its handler has returned:
    // the toolkit looks at the row it asked about after asking, so the store must not be
    // rebuilt under it.
    std::vector<std::pair<DataBrowserItemID, bool>> toggles;
    guint toggleSource = 0;
};

namespace controls_internal {

// The one column of the tree store: the item ID.
enum { kColumnItem = 0 };

DataBrowserModel* B(ControlRef control);

// The key under which a list's tree view holds its model, for a row dragged from another
// list to find the list under the pointer.
inline constexpr char kModelOfTheTree[] = "quorel-data-browser";

GtkTreeModel* Model(DataBrowserModel* m);
void Notify(DataBrowserModel* m, DataBrowserItemID item, DataBrowserItemNotification message);
bool AskBoolean(DataBrowserModel* m, DataBrowserItemID item, DataBrowserPropertyID property, bool fallback);
// Whether the owner lets the item's text in the column be edited: asked as the editable
// property with the column as the item data's property, which the owner reads to tell
// its columns apart. True when the owner does not say.
bool AskEditable(DataBrowserModel* m, DataBrowserItemID item, DataBrowserPropertyID column);
bool Exists(DataBrowserModel* m, DataBrowserItemID item);
// The column showing the property, null when the list has none.
DataBrowserColumn* ColumnOf(DataBrowserModel* m, DataBrowserPropertyID property);
// Every item in shown order (open containers' items after their container).
std::vector<DataBrowserItemID> ShownOrder(DataBrowserModel* m);
void SelectionToWidget(DataBrowserModel* m);
void Rebuild(DataBrowserModel* m);
// Puts the rows just added to the root of a list without containers into the store where
// the model placed them, leaving the rows shown as they are: `shown` is how many the list
// showed before, `earlier` their order then when a sort may have moved them (null when the
// new rows follow them). False when the change is no such addition; the caller rebuilds.
bool ShowAddedRows(DataBrowserModel* m, DataBrowserItemID container, size_t shown,
                   const std::vector<DataBrowserItemID>* earlier);
void SetSelection(DataBrowserModel* m, std::unordered_set<DataBrowserItemID> next, bool toWidget);
// The user cannot select an item that its owner declares unselectable.
gboolean MaySelect(GtkTreeSelection*, GtkTreeModel* model, GtkTreePath* path, gboolean selected, gpointer data);
void OnSelectionChanged(GtkTreeSelection* sel, gpointer data);
DataBrowserItemID ItemAtPath(DataBrowserModel* m, GtkTreePath* path);
void OnRowActivated(GtkTreeView*, GtkTreePath* path, GtkTreeViewColumn*, gpointer data);
gboolean OnTestExpand(GtkTreeView*, GtkTreeIter* iter, GtkTreePath*, gpointer data);
gboolean OnTestCollapse(GtkTreeView*, GtkTreeIter* iter, GtkTreePath*, gpointer data);
void ShowSortIndicator(DataBrowserModel* m);
void MakeGtkColumn(DataBrowserModel* m, DataBrowserColumn* col, int position);
void RowHeightToWidget(DataBrowserModel* m);
GtkAdjustment* VAdj(DataBrowserModel* m);
GtkAdjustment* HAdj(DataBrowserModel* m);
uint32_t MaxTop(DataBrowserModel* m);
// Shows a row revealed before the list was laid out, once the toolkit has given it its size.
void OnTreeAllocated(GtkWidget* tree, GdkRectangle*, gpointer data);
// The keyboard's cursor row, moved by a click or a key, is shown by the least scroll.
void ShowTheCursorRow(DataBrowserModel* m);
void OnCursorChanged(GtkTreeView* tree, gpointer data);
// The owner draws its custom cells over the rows that GTK has drawn, through the theme's
// drawing context (window-local coordinates, as its callbacks expect).
gboolean CustomCellsDraw(GtkWidget* widget, cairo_t* cr, gpointer data);
// Presses on the rows: a custom cell tracks the click; in a list that drags rows an
// unmodified press selects the row (keeping a selection it belongs to) and may start a drag.
gboolean OnRowsPress(GtkWidget* widget, GdkEventButton* ev, gpointer data);
gboolean OnRowsMotion(GtkWidget* widget, GdkEventMotion* ev, gpointer data);
gboolean OnRowsRelease(GtkWidget* widget, GdkEventButton* ev, gpointer data);
// Ends a press on the rows that is still pending, with the drag it made.
void ForgetThePendingPress(DataBrowserModel* m);
// Reports a click on the list's rows to its owner, as the press that made it.
void ReportTheClick(DataBrowserModel* m);
void WireDrags(DataBrowserModel* m);

// The two callback records: set (only of the version we know) and read back.
template <class Record>
OSStatus SetCallbackRecord(ControlRef browser, const Record* given, uint32_t version,
                                  Record DataBrowserModel::*slot)
{
    DataBrowserModel* m = B(browser);
    if (!m || !given || given->version != version) return paramErr;
    m->*slot = *given;
    if (m->tree) gtk_widget_queue_draw(m->tree);
    return noErr;
}

template <class Record>
OSStatus GetCallbackRecord(ControlRef browser, Record* out, Record DataBrowserModel::*slot)
{
    DataBrowserModel* m = B(browser);
    if (!m || !out) return paramErr;
    *out = m->*slot;
    return noErr;
}

}  // namespace controls_internal
