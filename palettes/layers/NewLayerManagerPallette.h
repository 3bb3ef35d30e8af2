#pragma once
// The "Graphic Sublayers Manager": the floating palette of one chart viewer that lists the
// objects of the viewer's page (tabs 1 to 3: Sublayers, Size, Transparency) and its live
// charts (tabs 4 and 5: Chart Properties, Chart Pane Borders), one list per tab.
//
// The palette keeps no value of its own: every cell is read from the viewer when the list
// draws it (FillInLiveChartOrOtherProperty, kind 0 for object rows, 1 for chart rows), and
// every change goes to the viewer at once as a numbered request
// (MessageToViewerWindowFromA_PalletteWindow). Rows are item numbers 1 to n; the order
// vector maps row r (item r + 1) to the viewer's object or chart index and is the identity
// except between a drop and the viewer's next update, which calls ResetLayerManagerBrowsers.
// That reset keeps each list's selected items and scroll position, so a drop's selection
// survives the viewer's answer to it.
//
// The viewer owns the palette: it makes it hidden, shows and hides it, and deletes it. The
// close box only hides it (request 0 tells the viewer).
#include "app/window/BaseWindow.h"
#include "platform/controls/Controls.h"
#include "platform/drag/Drag.h"

#include <cstdint>
#include <string>
#include <vector>

struct LiveChartOrOtherProperty;

class NewLayerManagerPallette : public BaseWindow {
public:
    enum : int { kTabCount = 5, kStripHeight = 22, kMinimumWidth = 470, kMinimumHeight = 120 };
    enum Tab : int { kSublayersTab = 1, kSizeTab, kTransparencyTab, kChartPropertiesTab, kChartBordersTab };
    // The columns of the five lists.
    enum : DataBrowserPropertyID {
        kVisibleColumn = 'VisC',
        kKindColumn = 'nLSL',
        kObjectNameColumn = 'AcCe',
        kLockColumn = 'LFaB',
        kSelectedColumn = 'nLmS',
        kWidthColumn = 'LDWi',
        kHeightColumn = 'LDHe',
        kResolutionColumn = 'nLmI',
        kFillColumn = 'FiTr',
        kLineColumn = 'LiTr',
        kAxisColumn = 'AxTr',
        kMarkerColumn = 'MaTr',
        kTwoDAxisColumn = 'LD2d',
        kLegendColumn = 'LDLe',
        kXZoomColumn = 'LDuX',
        kActiveColumn = 'AcCF',
        kChartIconColumn = 'kLLc',
        kGroupColumn = 'kToG',
        kChartNameColumn = 'AcNa',
        kXBorderColumn = 'LDXb',
        kYBorderColumn = 'LDYb',
    };
    // The selection record of requests 24, 29 and 31.
    struct SelectionRecord {
        std::vector<int32_t> rows;   // zero-based, ascending
        int32_t count = 0;
        int32_t chartNumbers = 0;    // 1 in the chart tabs
    };
    // What menu 811 offers before it opens.
    struct MenuState {
        int itemStates[9] = {};      // 1 enabled, 0 disabled, -1 as the resource has it (index = item)
        std::string itemFourText;
    };

    explicit NewLayerManagerPallette(BaseWindow* owner);
    ~NewLayerManagerPallette() override;

    BaseWindow* GetParentWindow() override { return owner; }
    int CanYouOnlyBeDeletedByYourParent() override { return 1; }
    void ResetLayerManagerBrowsers() override;
    int OKToCloseTheWindow() override;
    void Activate(EventRecord& event) override;
    void Deactivate(EventRecord& event) override;
    void Draw() override;
    int CanYouCopy() override { return 0; }
    int CanYouPaste() override { return 0; }
    void GrowTheWindow(Point start) override;
    OSStatus GetMinimumWindowSize(EventRef event) override;
    void HandleClick(EventRecord& event) override;
    void HandleMouseUp(EventRecord& event) override;
    // A list's control hit, among them the one that ends a row drag: sends a pending reorder.
    void NewHandleClick(ControlRef control) override;
    void HandleKeyDown(EventRecord&) override {}
    void RespondToLiveResize(EventRef event) override;
    // False while hidden or with the mouse outside the window; else the arrow cursor, a press
    // the mouse has left is cancelled, and true.
    int IsMouseHoveringOverYou();

    // ---- the tabs and the menu (the tab strip's tracking calls these)
    void SwitchToTab(int tab);
    int GetCurrentTab() const { return currentTab; }
    ControlRef GetList(int tab) const { return tab >= 1 && tab <= kTabCount ? lists[tab - 1] : nullptr; }
    ControlRef GetCurrentList() const { return GetList(currentTab); }
    ControlRef GetTabStrip() const { return strip; }
    MenuState PrepareTheMenu();
    // The chosen item of menu 811 carried out.
    void MenuItemChosen(int item);

    // ---- cells
    // What a text cell shows (UTF-8).
    std::string CellText(int tab, DataBrowserItemID item, DataBrowserPropertyID column);
    // The icon a cell shows: an application icon number, 1000 + a viewer icon number, -1 for
    // the chart icon the viewer put into the row, or 0 for none.
    int CellIcon(DataBrowserItemID item, DataBrowserPropertyID column);
    bool CellEditable(DataBrowserItemID item, DataBrowserPropertyID column);
    // A cell's edit finished with this text (UTF-8): the request to the viewer.
    void CellEdited(DataBrowserItemID item, DataBrowserPropertyID column, const char* text);

    // ---- icon presses: the toggle acts only when released over the pressed cell
    // 1 when the point (window coordinates) pressed a toggle icon of the current list.
    int PressAt(Point where);
    void ReleaseAt(Point where);
    bool IsPressPending() const { return press.item != 0; }

    // ---- the row drag
    Boolean AddDragItem(DragRef drag, DataBrowserItemID item, DragItemRef* itemRef);
    Boolean AcceptDrag(DragRef drag, DataBrowserItemID item);
    Boolean ReceiveDrag(DragRef drag, DataBrowserItemID item);
    // A pending reorder (after a drop) goes to the viewer: request 23 from the chart tabs,
    // else 22.
    void SendAPendingReorder();
    const std::vector<int32_t>& GetOrder() const { return order; }
    int IsReordered() const { return reordered; }
    int GetLastDragCursor() const { return lastDragCursor; }

    // The list callbacks (shared by the five lists; they find the palette through the
    // list's reference).
    static OSStatus ItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                             DataBrowserItemDataRef data, Boolean setValue);
    static Boolean Compare(ControlRef browser, DataBrowserItemID one, DataBrowserItemID two,
                           DataBrowserPropertyID property);
    static void Notification(ControlRef browser, DataBrowserItemID item, DataBrowserItemNotification message);
    static Boolean AddDrag(ControlRef browser, DragRef drag, DataBrowserItemID item, DragItemRef* itemRef);
    static Boolean Accept(ControlRef browser, DragRef drag, DataBrowserItemID item);
    static Boolean Receive(ControlRef browser, DragRef drag, DataBrowserItemID item);
    static void DrawToggle(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                           DataBrowserItemState state, const Rect* cell, SInt16 depth, Boolean colour);
    static DataBrowserTrackingResult TrackToggle(ControlRef browser, DataBrowserItemID item,
                                                 DataBrowserPropertyID property, const Rect* cell, Point start,
                                                 EventModifiers modifiers);

private:
    int BuildTheList(int tab);
    void PlaceTheLists();
    int TabOfList(ControlRef list) const;
    // The viewer's index of the row (item - 1 through the order vector).
    long IndexOfItem(DataBrowserItemID item) const;
    bool ReadRow(bool chart, DataBrowserItemID item, LiveChartOrOtherProperty* row);
    int RowCount(bool chart) const;
    void ResetTheOrder();
    SelectionRecord SelectedRows(ControlRef list, bool chartNumbers) const;
    void RedrawCell(DataBrowserItemID item, DataBrowserPropertyID column);
    void TrackTheStrip(Point where);

    BaseWindow* owner = nullptr;
    ControlRef root = nullptr, placard = nullptr, strip = nullptr;
    ControlRef lists[kTabCount] = {};
    int currentTab = kSublayersTab;
    long currentTabLong = kSublayersTab;   // the tab strip routines' copy
    long hotPart = 0;
    std::vector<int32_t> order;
    int reordered = 0;
    int lastDragCursor = 0;
    struct {
        Point point = {-1, -1};
        Rect bounds = {0, 0, 0, 0};
        DataBrowserPropertyID column = 0;
        DataBrowserItemID item = 0;
    } press;
};
