/*
 * Turns clicks, edits and row drops in three pop-up lists into changes of the shared entries and
 * messages to the owner window. Row numbers pass through the order vector to entry positions, and
 * a row that no longer maps to an entry is skipped or answered with an empty result. Edits and
 * toggles write into the entry at once but only leave a mark; the matching ClickEnded then clears
 * the mark and sends the message, so it has to run after them. Menu choices, the delete key and
 * the frames check box send directly, without a mark.
 */
#include "palettes/layers/LayerPopUpRequests.h"

#include "app/window/BaseWindow.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"

#include <algorithm>

namespace {

constexpr short kLayerGroupMenu = 5002;
constexpr short kLayerChartMenu = 5005;

bool LayerMenuItemDisabled(const LiveChartLayerRows::ContextMenu& menu, short item)
{
    return std::find(menu.disabled.begin(), menu.disabled.end(), item) != menu.disabled.end();
}

} // namespace

// ---- the rows ------------------------------------------------------------------------------

bool LayerPopUpRows::Populate(SearchableBxNamedObjectList* list, BaseWindow* window)
{
    entries = list;
    owner = window;
    // Cleared before the null test, so a second call without a list leaves zero rows instead of
    // the rows of the previous list.
    order.clear();
    if (!list) {
        SendCharMessage("@ UI db init 88");
        return false;
    }
    const int32_t n = list->Howmany();
    for (int32_t k = 0; k < n; ++k) order.push_back(k);
    return true;
}

int32_t LayerPopUpRows::EntryOfRow(int32_t row) const
{
    if (row < 0 || row >= RowCount()) return -1;
    const int32_t entry = order[static_cast<size_t>(row)];
    // The order was filled when the list was populated, while Howmany is asked now. If the list
    // has shrunk from 5 to 3 entries, a row whose order value is 4 gives -1 instead of a position
    // past the end.
    return entries && entry >= 0 && entry < entries->Howmany() ? entry : -1;
}

void* LayerPopUpRows::EntryData(int32_t row) const
{
    const int32_t entry = EntryOfRow(row);
    return entry < 0 ? nullptr : entries->GetPointerToDataAbsolutePos(entry);
}

// ---- the live chart list ---------------------------------------------------------------------

int LiveChartLayerRows::Send(int request, long value, void* argument)
{
    // The 0 returned without an owner or list also serves as an answer: AnyGrouped reads it as
    // "not grouped".
    if (!owner || !entries) return 0;
    return owner->MessageFromLiveChartPaletteToViewer(static_cast<LiveChartToViewerMessage>(request), value, argument);
}

std::vector<long> LiveChartLayerRows::ChartsOfRows(const std::vector<int32_t>& rows) const
{
    // Rows without an entry are left out, so the result can be shorter than the input. With order
    // {2, 0, 1}, rows {0, 2} give charts {2, 1}, in the order of the rows passed.
    std::vector<long> charts;
    for (int32_t row : rows)
        if (EntryOfRow(row) >= 0) charts.push_back(EntryOfRow(row));
    return charts;
}

bool LiveChartLayerRows::AnyGrouped(const std::vector<int32_t>& rows)
{
    std::vector<long> charts = ChartsOfRows(rows);
    if (charts.empty()) return false;
    // For request 25 the value is the number of charts and the argument points to their positions.
    // The array is local to this call.
    return Send(25, static_cast<long>(charts.size()), charts.data()) != 0;
}

std::string LiveChartLayerRows::CellText(int32_t row, LayerPopUpColumn column)
{
    LiveChartLayerEntry* entry = Entry(row);
    if (!entry) return {};
    // The grouped state is asked of the owner each time this cell's text is read, so it is not
    // cached here.
    if (column == LayerPopUpColumn::Layer) return LiveChartLayerCellText(*entry, EntryOfRow(row), AnyGrouped({row}));
    if (column == LayerPopUpColumn::Name) {
        const char* name = entries->GetPointerToTextAbsolutePos(EntryOfRow(row));
        return name ? name : "";
    }
    return LiveChartValueCellText(*entry, column);
}

LayerCellEdit LiveChartLayerRows::EditCell(int32_t row, LayerPopUpColumn column, const std::string& text)
{
    LiveChartLayerEntry* entry = Entry(row);
    if (!entry) return LayerCellEdit::PutBack;
    if (column == LayerPopUpColumn::Name) {
        entries->ChangeTextAbsolutePos(EntryOfRow(row), LiveChartNameFromEdit(text).c_str());
        MarkRequest(20);
        // MarkRequest resets markedRow to -1, so the row has to be stored after it. In the other
        // order ClickEnded would find no chart and send nothing.
        markedRow = row;
        return LayerCellEdit::Taken;
    }
    int request = 0;
    const LayerCellEdit outcome = TakeLiveChartCellEdit(*entry, column, text, &request);
    if (outcome == LayerCellEdit::PutBackWithBeep) Core_Sys_Beep(100);
    // A refused edit sets no mark, and a mark left by an earlier change stays as it was.
    if (outcome == LayerCellEdit::Taken) {
        MarkRequest(request);
        markedRow = row;
    }
    return outcome;
}

void LiveChartLayerRows::ToggleCell(int32_t row, LayerPopUpColumn column)
{
    LiveChartLayerEntry* entry = Entry(row);
    if (!entry) return;
    int request = -1;
    switch (column) {
    // Any nonzero flag becomes 0 and zero becomes 1. Columns without a case return before
    // MarkRequest, so they leave an existing mark alone.
    case LayerPopUpColumn::On: entry->visible = entry->visible ? 0 : 1, request = 9; break;
    case LayerPopUpColumn::Axes2D: entry->axes2D = entry->axes2D ? 0 : 1, request = 7; break;
    case LayerPopUpColumn::Legend: entry->legend = entry->legend ? 0 : 1, request = 8; break;
    case LayerPopUpColumn::XZoom: entry->xZoom = entry->xZoom ? 0 : 1, request = 13; break;
    default: return;
    }
    MarkRequest(request);
    markedRow = row;
}

void LiveChartLayerRows::CommandClick(int32_t row)
{
    if (EntryOfRow(row) < 0) return;
    MarkRequest(18);
    markedRow = row;
}

LayerPopUpAfterClick LiveChartLayerRows::ClickEnded()
{
    const int request = marked;
    const int32_t row = markedRow;
    // Both fields are taken and cleared before anything is sent, so a mark goes out once, and one
    // set while Send runs is kept for the next click.
    marked = -1;
    markedRow = -1;
    if (request < 0) return LayerPopUpAfterClick::StaysOpen;
    // A drop has no row of its own (markedRow is -1), so it must be handled before the chart test
    // below, which would discard it.
    if (request == 5) {
        // The viewer reads the new order as a list of its chart numbers.
        std::vector<long> charts(order.begin(), order.end());
        // The order holds int32_t values and the receiver gets longs, which can be wider, hence
        // the copy instead of order.data().
        Send(5, static_cast<long>(charts.size()), charts.data());
        return LayerPopUpAfterClick::Ends;
    }
    const int32_t chart = EntryOfRow(row);
    if (chart < 0) return LayerPopUpAfterClick::StaysOpen;
    if (request == 20) {
        // Request 20 passes the name text as its argument, where the other row requests pass the
        // entry.
        Send(20, chart, entries->GetPointerToTextAbsolutePos(chart));
        return LayerPopUpAfterClick::StaysOpen;
    }
    Send(request, chart, Entry(row));
    return request == 18 ? LayerPopUpAfterClick::Ends : LayerPopUpAfterClick::StaysOpen;
}

LiveChartLayerRows::ContextMenu LiveChartLayerRows::ContextMenuFor(const std::vector<int32_t>& selectedRows)
{
    ContextMenu menu;
    const std::vector<long> charts = ChartsOfRows(selectedRows);
    if (charts.empty()) return menu;
    const bool grouped = AnyGrouped(selectedRows);
    if (charts.size() > 1) {
        menu.menu = kLayerGroupMenu;
        // Several charts: if any is grouped, items 1 and 4 stay enabled, otherwise items 1, 2 and
        // 3.
        menu.disabled = grouped ? std::vector<short>{2, 3} : std::vector<short>{4};
    } else if (grouped) {
        menu.menu = kLayerGroupMenu;
        // A single grouped chart leaves only item 4 enabled.
        menu.disabled = {1, 2, 3};
    } else if (RowCount() >= 2) {
        // A single ungrouped chart gets this menu only when there are at least two rows. With one
        // row the menu stays 0, so item 2, which sends request 19, is not offered for the last
        // chart.
        menu.menu = kLayerChartMenu;
        LiveChartLayerEntry* entry = Entry(selectedRows.front());
        if (entry && entry->active == 1) menu.disabled = {1};
    }
    return menu;
}

LayerPopUpAfterClick LiveChartLayerRows::ContextMenuChoice(const ContextMenu& shown,
                                                           const std::vector<int32_t>& selectedRows, short item)
{
    if (item < 1 || LayerMenuItemDisabled(shown, item)) return LayerPopUpAfterClick::StaysOpen;
    std::vector<long> charts = ChartsOfRows(selectedRows);
    if (charts.empty()) return LayerPopUpAfterClick::StaysOpen;
    if (shown.menu == kLayerGroupMenu) {
        // Indexed by item - 1, and not in ascending order: item 3 sends 24 and item 4 sends 23.
        static constexpr int requests[] = {21, 22, 24, 23};
        if (item > 4) return LayerPopUpAfterClick::StaysOpen;
        Send(requests[item - 1], static_cast<long>(charts.size()), charts.data());
        return LayerPopUpAfterClick::StaysOpen;
    }
    if (shown.menu == kLayerChartMenu && item <= 2) {
        Send(item == 1 ? 18 : 19, charts.front(), Entry(selectedRows.front()));
        return LayerPopUpAfterClick::Ends;
    }
    return LayerPopUpAfterClick::StaysOpen;
}

LayerPopUpAfterClick LiveChartLayerRows::NewChartMenuChoice(bool chooseMembers, short item)
{
    // The two choices combine into requests 0 to 3: item 1 without choosing members gives 0, item
    // 2 with it gives 2 + 1 = 3.
    Send((chooseMembers ? 2 : 0) + (item == 1 ? 0 : 1), 0, nullptr);
    return LayerPopUpAfterClick::Ends;
}

void LiveChartLayerRows::FramesShown(int value) { Send(4, value, nullptr); }

LayerPopUpAfterClick LiveChartLayerRows::DeleteKey(const std::vector<int32_t>& selectedRows)
{
    // Only the first selected row counts; further selected rows are ignored.
    if (selectedRows.empty() || EntryOfRow(selectedRows.front()) < 0) return LayerPopUpAfterClick::StaysOpen;
    if (RowCount() < 2) {
        Core_Sys_Beep(100);
        return LayerPopUpAfterClick::StaysOpen;
    }
    Send(19, EntryOfRow(selectedRows.front()), Entry(selectedRows.front()));
    return LayerPopUpAfterClick::Ends;
}

// ---- the page object list --------------------------------------------------------------------

std::string PlotObjectLayerRows::CellText(int32_t row, LayerPopUpColumn column) const
{
    const PlotObjectEntry* entry = Entry(row);
    return entry ? PlotObjectCellText(*entry, row + 1, column) : std::string();
}

void PlotObjectLayerRows::ToggleVisible(int32_t row)
{
    PlotObjectEntry* entry = Entry(row);
    if (!entry) return;
    entry->visible = entry->visible ? 0 : 1;
    toggledRow = row;
}

LayerPopUpAfterClick PlotObjectLayerRows::ClickEnded()
{
    const int32_t row = toggledRow;
    const bool moved = dropped;
    // Both marks are cleared before the owner test, so without an owner or list they are dropped,
    // not kept for a later click.
    toggledRow = -1;
    dropped = false;
    if (!owner || !entries) return LayerPopUpAfterClick::StaysOpen;
    // The viewer finds the changed entry by its position in the entry list.
    if (row >= 0 && EntryOfRow(row) >= 0)
        owner->MessageFromOtherGraphObjectOrTransparencyPalletteToOwnerWindow(
            static_cast<PalletteToOwnerWindowMessage>(0), EntryOfRow(row), order.data());
    // Independent of the toggle above: one click end can send both messages, the toggle first.
    // This one carries the row count and the whole order.
    if (moved)
        owner->MessageFromOtherGraphObjectOrTransparencyPalletteToOwnerWindow(
            static_cast<PalletteToOwnerWindowMessage>(1), RowCount(), order.data());
    return LayerPopUpAfterClick::StaysOpen;
}

// ---- the transparency list -------------------------------------------------------------------

std::string TransparencyLayerRows::CellText(int32_t row, LayerPopUpColumn column) const
{
    const TransparencyEntry* entry = Entry(row);
    if (!entry) return {};
    const char* name = entries->GetPointerToTextAbsolutePos(EntryOfRow(row));
    return TransparencyCellText(*entry, row + 1, name ? name : "", column);
}

bool TransparencyLayerRows::CellEditable(int32_t row, LayerPopUpColumn column) const
{
    const TransparencyEntry* entry = Entry(row);
    return entry && TransparencyCellEditable(*entry, column);
}

LayerCellEdit TransparencyLayerRows::EditCell(int32_t row, LayerPopUpColumn column, const std::string& text)
{
    TransparencyEntry* entry = Entry(row);
    if (!entry) return LayerCellEdit::PutBack;
    const LayerCellEdit outcome = TakeTransparencyCellEdit(*entry, column, text);
    // Only the fact of a change is kept, not its row, because the message sent at the click's end
    // covers all rows. A later refused edit does not reset it.
    if (outcome == LayerCellEdit::Taken) changed = true;
    return outcome;
}

LayerPopUpAfterClick TransparencyLayerRows::ClickEnded()
{
    const bool send = changed;
    changed = false;
    if (send && owner && entries)
        owner->MessageFromOtherGraphObjectOrTransparencyPalletteToOwnerWindow(
            static_cast<PalletteToOwnerWindowMessage>(2), RowCount(), order.data());
    return LayerPopUpAfterClick::StaysOpen;
}
