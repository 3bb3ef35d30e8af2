#pragma once
// What the viewer's three layer pop-up lists do with a user's changes, apart from their
// windows: the rows over the viewer's entry list through the order vector, the edits and
// check boxes that mark a request, and the requests sent to the viewer when the click ends.
// The lists keep no copy of the viewer's state: each cell is read from the entry list when
// it is shown and each change is written into the entry and sent at once.
//
// Row r (0-based) shows the entry at order[r]; the order starts as the identity and only a
// row drop changes it. Without an owner or an entry list nothing is sent.
#include "palettes/layers/LayerPopUpEntries.h"

#include <cstdint>
#include <string>
#include <vector>

class BaseWindow;
class SearchableBxNamedObjectList;

// What the list does once a click has ended.
enum class LayerPopUpAfterClick { StaysOpen, Ends };

// The order vector and the entry list the three lists share.
class LayerPopUpRows {
public:
    // Keeps the list and the owner and starts the order as the identity; false (logged
    // "@ UI db init 88") without a list, which then shows no rows.
    bool Populate(SearchableBxNamedObjectList* entries, BaseWindow* owner);
    int32_t RowCount() const { return static_cast<int32_t>(order.size()); }
    // The entry position of the row, -1 outside the rows.
    int32_t EntryOfRow(int32_t row) const;
    std::vector<int32_t>& Order() { return order; }
    SearchableBxNamedObjectList* Entries() const { return entries; }
    BaseWindow* Owner() const { return owner; }

protected:
    void* EntryData(int32_t row) const;

    SearchableBxNamedObjectList* entries = nullptr;
    BaseWindow* owner = nullptr;
    std::vector<int32_t> order;
};

// The live chart list.
class LiveChartLayerRows : public LayerPopUpRows {
public:
    LiveChartLayerEntry* Entry(int32_t row) const { return static_cast<LiveChartLayerEntry*>(EntryData(row)); }
    // The shown text of a text cell ("Layer" asks the viewer whether the chart is grouped).
    std::string CellText(int32_t row, LayerPopUpColumn column);
    // A finished edit of a text cell; the refused ones put the old value back (the shown
    // text is read again) and a border out of range beeps.
    LayerCellEdit EditCell(int32_t row, LayerPopUpColumn column, const std::string& text);
    // A click on a check box cell flips the entry's flag.
    void ToggleCell(int32_t row, LayerPopUpColumn column);
    // A Command-click on a row: its chart is to become the active one.
    void CommandClick(int32_t row);
    // Rows dropped: the order vector changed.
    void RowsDropped() { MarkRequest(5); }
    // Sends the marked request, if any.
    LayerPopUpAfterClick ClickEnded();
    int MarkedRequest() const { return marked; }

    // The contextual menu of the selected rows: none, menu 5002 or 5005, with the items
    // (1-based) that are disabled.
    struct ContextMenu {
        short menu = 0;
        std::vector<short> disabled;
    };
    ContextMenu ContextMenuFor(const std::vector<int32_t>& selectedRows);
    // The item picked from that menu.
    LayerPopUpAfterClick ContextMenuChoice(const ContextMenu& shown, const std::vector<int32_t>& selectedRows,
                                           short item);
    // The bottom strip: the menu item of control 6100 (new chart from the active data) or
    // 6101 (with members chosen later); both end the pop-up.
    LayerPopUpAfterClick NewChartMenuChoice(bool chooseMembers, short item);
    // The frames check box (control 6102).
    void FramesShown(int value);
    // Command-Backspace outside an edit: deletes the first selected row's chart (ends), or
    // beeps with fewer than two charts (stays).
    LayerPopUpAfterClick DeleteKey(const std::vector<int32_t>& selectedRows);

private:
    void MarkRequest(int request) { marked = request, markedRow = -1; }
    int Send(int request, long value, void* argument);
    bool AnyGrouped(const std::vector<int32_t>& rows);
    std::vector<long> ChartsOfRows(const std::vector<int32_t>& rows) const;

    int marked = -1;        // the request to send when the click ends, -1 none
    int32_t markedRow = -1; // its row
};

// The page object list.
class PlotObjectLayerRows : public LayerPopUpRows {
public:
    PlotObjectEntry* Entry(int32_t row) const { return static_cast<PlotObjectEntry*>(EntryData(row)); }
    // The text of a cell; item numbers are 1-based rows.
    std::string CellText(int32_t row, LayerPopUpColumn column) const;
    // A click on the "On" check box flips the visibility.
    void ToggleVisible(int32_t row);
    void RowsDropped() { dropped = true; }
    // Sends what the click changed; the list stays open.
    LayerPopUpAfterClick ClickEnded();

private:
    int32_t toggledRow = -1;
    bool dropped = false;
};

// The transparency list.
class TransparencyLayerRows : public LayerPopUpRows {
public:
    TransparencyEntry* Entry(int32_t row) const { return static_cast<TransparencyEntry*>(EntryData(row)); }
    std::string CellText(int32_t row, LayerPopUpColumn column) const;
    bool CellEditable(int32_t row, LayerPopUpColumn column) const;
    LayerCellEdit EditCell(int32_t row, LayerPopUpColumn column, const std::string& text);
    LayerPopUpAfterClick ClickEnded();

private:
    bool changed = false;
};
