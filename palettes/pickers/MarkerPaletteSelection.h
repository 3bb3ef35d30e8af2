#pragma once
// The marker picker: a pop-up (PopUpWindow.h) with the application's markers in rows of
// 16 cells and a strip of two tabs at its bottom, "Quorel Symbols" (markers 0 to 175) and
// "Unicode Glyphs" (the glyph markers 1000 to 1175 of the same cells).
//
// Opening one (as the marker buttons of dialogs do):
//     long status = currentMarker;   // the marker number in, the status out
//     auto* picker = new MarkerPaletteSelection(bottomLeftOfButton, &status);
//     if (status) picker->ModalMainEventLoop();
//     int marker = picker->GetSelectedMarkerNum();
//     delete picker;
#include "palettes/pickers/PopUpWindow.h"
#include "platform/controls/Controls.h"

class MarkerPaletteSelection : public PopUpPicker {
public:
    // number: a marker number in (0 to N - 1, or 1000 plus a cell for a glyph marker; one
    // naming no cell opens on cell 0 of its tab, logged), 1 out when the picker shows, else 0.
    MarkerPaletteSelection(Point where, long* number);

    void TrackMouseDownMovementsIfRequired() override;
    void Draw() override;
    void HandleClick(EventRecord& event) override;

    // The selected cell on the first tab, the cell plus 1000 on the second.
    virtual long GetSelectedMarkerNum();

    long PalletesTabControlHitTest(ControlRef control, Point where);
    void PalletesTabControlMoveSpotAction(ControlRef control, short part);
    void DrawPalletesTabControl(ControlRef control);
    void DrawBackgroundRealThing(int16_t depth);

    static void DrawBackground(int16_t depth, int16_t deviceFlags, GDHandle device, SRefCon picker);
    static void MyUserPaneDrawProc(ControlRef control, ControlPartCode part);
    static ControlPartCode MyUserPaneHitTestProc(ControlRef control, Point where);
    static void MoveSpotActionProc(ControlRef control, ControlPartCode part);

    // The tab showing (1 or 2) and the selected cell (tests read them).
    long GetCurrentTab() const { return currentTab; }
    long GetSelectedCell() const { return selectedCell; }
    ControlRef GetTabStrip() const { return tabStrip; }

    static char* TabNames[2];

private:
    long Rows() const;
    bool InGridArea(Point local) const;
    long CellAt(Point local) const;
    Rect RingOf(long cell) const;

    long markerCount = 0;
    long currentTab = 1;
    long hotTab = 0;
    long selectedCell = 0;
    Rect lastDragRing = {0, 0, 0, 0};
    int lastDragRingDrawn = 0;
    ControlRef tabStrip = nullptr;
};
