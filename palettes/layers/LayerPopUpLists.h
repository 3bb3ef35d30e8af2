#pragma once
// The viewer's three layer pop-up lists, quick alternatives to the layer manager: the live
// charts, the page objects and the transparencies, one list view each. They follow the
// pop-up window protocol (PopUpWindow.h): the opener constructs one at a point with an
// out status, fills it with PopulateThePallette, runs its ModalMainEventLoop and deletes
// it. A press outside, Escape or a press on the background (not on a control) ends it, as
// do the actions of the live chart list that LayerPopUpRequests.h names. The entry list is
// the owner's; each change goes to the owner at once (LayerPopUpRequests.h).
#include "palettes/layers/LayerPopUpRequests.h"
#include "palettes/pickers/PopUpWindow.h"
#include "platform/controls/Controls.h"
#include "platform/drag/Drag.h"

#include <vector>

class LayerPopUpList : public PopUpPicker {
public:
    ~LayerPopUpList() override;

    void TrackMouseDownMovementsIfRequired() override {}
    void HandleMouseWheelAxisY(int, int, int, int, int) override {}
    void ModalMouseUpInContent(EventRecord& event) override;
    void Activate(EventRecord& event) override;
    void Deactivate(EventRecord& event) override;
    void Draw() override;
    void HandleClick(EventRecord& event) override;
    void HandleKeyDown(EventRecord& event) override;

    ControlRef GetListView() const { return listView; }
    // The selected rows (0-based, ascending).
    std::vector<int32_t> SelectedRows() const;

    // ---- the list view's callbacks (item k is row k - 1)
    virtual OSStatus ItemData(DataBrowserItemID item, DataBrowserPropertyID property, DataBrowserItemDataRef data,
                              Boolean setValue) = 0;
    void ItemNotification(DataBrowserItemID item, DataBrowserItemNotification message);
    Boolean AddDragItem(DragRef drag, DataBrowserItemID item, DragItemRef* itemRef);
    Boolean AcceptDrag(DragRef drag, DataBrowserItemID item);
    Boolean ReceiveDrag(DragRef drag, DataBrowserItemID item);

protected:
    // Window 500 at the point, the given size, and the list over the port less one pixel at
    // the top and `bottomStrip` pixels at the bottom; *ok 1 when all was made.
    LayerPopUpList(Point where, short height, short width, int* ok, short bottomStrip, bool dragsRows);
    struct ColumnSpec {
        DataBrowserPropertyID property;
        const char* title;
        bool checkbox;
        bool editable;
        uint16_t minimum, maximum;
    };
    void AddColumns(const std::vector<ColumnSpec>& columns, DataBrowserPropertyID sortColumn);
    // The rows of the owner's list as items 1 .. n.
    void AddRows();
    // The owner's entries into the rows, then the rows into the list.
    void PopulateRows(SearchableBxNamedObjectList* entries, BaseWindow* owner);
    void RefreshRows();
    // Redraws one column of every row, or one cell (after an edit, so a refused value shows
    // its old text again).
    void RedrawColumn(DataBrowserPropertyID column);
    void RedrawCell(DataBrowserItemID item, DataBrowserPropertyID property);
    // The answers every list gives of its rows: active and selectable, neither editable nor a
    // container; any other property is not supported.
    static OSStatus RowFlagData(DataBrowserPropertyID property, DataBrowserItemDataRef data);
    virtual LayerPopUpRows& Rows() = 0;
    // Called after the list control has handled a click.
    virtual void ListClickEnded() = 0;
    virtual void RowsDropped() = 0;
    // The row under the point (local), -1 for none.
    int32_t RowAt(Point local) const;
    // Backspace and printable keys go to the control holding the keyboard focus.
    void ForwardKeyToTheFocus(EventRecord& event);
    static std::string TextOf(DataBrowserItemDataRef data);
    static OSStatus SetText(DataBrowserItemDataRef data, const std::string& text);

    ControlRef rootControl = nullptr;
    ControlRef placard = nullptr;
    ControlRef listView = nullptr;
    int controlsBuilt = 0;
    int backgroundPress = 0; // the mouse went down on the window's background
    int editing = 0;         // a cell is being edited
    DataBrowserPropertyID sortProperty = 0;
};

// The live chart list: one row per live chart, new-chart buttons and the frames check box
// in its bottom strip.
class LiveDiagramLayers : public LayerPopUpList {
public:
    LiveDiagramLayers(Point where, short height, short width, int* ok);
    ~LiveDiagramLayers() override;
    // `activeChart` is not used: the entries say which chart is active.
    void PopulateThePallette(SearchableBxNamedObjectList* entries, BaseWindow* owner, int framesShown,
                             long activeChart);
    void HandleClick(EventRecord& event) override;
    void HandleKeyDown(EventRecord& event) override;
    OSStatus ItemData(DataBrowserItemID item, DataBrowserPropertyID property, DataBrowserItemDataRef data,
                      Boolean setValue) override;
    LiveChartLayerRows& Requests() { return rows; }
    ControlRef GetControlOfStrip(int k) const { return strip[k]; }

protected:
    LayerPopUpRows& Rows() override { return rows; }
    void ListClickEnded() override;
    void RowsDropped() override { rows.RowsDropped(); }

private:
    LiveChartLayerRows rows;
    ControlRef strip[3] = {nullptr, nullptr, nullptr}; // controls 6100, 6101, 6102
};

// The page object list.
class OtherPlotObjectsManager : public LayerPopUpList {
public:
    OtherPlotObjectsManager(Point where, short height, short width, int* ok);
    ~OtherPlotObjectsManager() override;
    void PopulateThePallette(SearchableBxNamedObjectList* entries, BaseWindow* owner);
    OSStatus ItemData(DataBrowserItemID item, DataBrowserPropertyID property, DataBrowserItemDataRef data,
                      Boolean setValue) override;
    PlotObjectLayerRows& Requests() { return rows; }

protected:
    LayerPopUpRows& Rows() override { return rows; }
    void ListClickEnded() override;
    void RowsDropped() override { rows.RowsDropped(); }

private:
    PlotObjectLayerRows rows;
};

// The transparency list (no row dragging).
class TransparancyManager : public LayerPopUpList {
public:
    TransparancyManager(Point where, short height, short width, int* ok);
    ~TransparancyManager() override;
    void PopulateThePallette(SearchableBxNamedObjectList* entries, BaseWindow* owner);
    void HandleKeyDown(EventRecord& event) override;
    OSStatus ItemData(DataBrowserItemID item, DataBrowserPropertyID property, DataBrowserItemDataRef data,
                      Boolean setValue) override;
    TransparencyLayerRows& Requests() { return rows; }

protected:
    LayerPopUpRows& Rows() override { return rows; }
    void ListClickEnded() override;
    void RowsDropped() override {}

private:
    TransparencyLayerRows rows;
};
