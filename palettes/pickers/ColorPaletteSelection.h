#pragma once
// The colour picker: a pop-up (PopUpWindow.h) with a 16 by 16 grid of the opener's 256
// colours and a readout of the red, green and blue values of the colour under the mouse.
// A click or a drag over the swatches picks one; a Shift-, Command- or Control-click opens
// the system colour chooser and replaces that entry of the opener's table. A purpose above
// 0 makes the taller picker, which explains that transparency also shapes the colour and
// shows the picked colour lightened towards white.
//
// Opening one (as the colour buttons of dialogs do):
//     long status = current;   // the current colour number in, the status out
//     auto* picker = new ColorPaletteSelection(0, bottomLeftOfButton, table, &status);
//     if (status) picker->ModalMainEventLoop();
//     int number = picker->GetSelectedColorNum();
//     RGBColor colour;
//     picker->GetACopyOfTheWindowColor(&colour);
//     delete picker;
#include "palettes/pickers/PopUpWindow.h"

// The grid's geometry, set again by every construction (one picker is open at a time).
extern long ColPallNumberOfColorsPrRow;
extern long ColPallNumberOfColorsPrColum;
extern long ColPalItemSize;
extern long ThePalWindowWidth;
extern long ThePalWindowHeight;

class ColorPaletteSelection : public PopUpPicker {
public:
    // purpose: 0 the plain picker, 1 to 10 the taller one naming what the colour is for
    // (above 10: the taller one without words). where: the window's top-left, global.
    // table: 256 colours the opener owns; the picker may overwrite the selected entry.
    // number: the current colour number in (outside 0 to 255 logged and held to the
    // table), 1 out when the picker shows, else 0.
    ColorPaletteSelection(long purpose, Point where, RGBColor* table, long* number);

    void ModalMainEventLoop() override;
    void TrackMouseDownMovementsIfRequired() override;
    void Draw() override;
    void HandleClick(EventRecord& event) override;

    virtual long GetSelectedColorNum() { return selected; }

    void DrawRGBValues();
    void TrackForDrawingRGBValues();
    RGBColor* Getpointertocolortable() { return table; }
    // The device-loop drawer of the grid.
    static void DrawBackground(int16_t depth, int16_t deviceFlags, GDHandle device, SRefCon picker);

    // A 16-bit component as the readout shows it: 0 to 255 and a percentage, rounded.
    static void ComponentReadout(uint16_t component, int* value, int* percent);
    // The colour the readout shows (tests read it).
    const RGBColor& GetShownColor() const { return shown; }

private:
    // The cell (0 to 255) under a local point of the hit area; the hit area reaches below
    // the grid, where every point counts as row 15.
    bool InHitArea(Point local) const;
    long CellAt(Point local) const;
    Rect RingOf(long cell) const;
    void MoveRingTo(long cell);
    Point LocalMouse();

    long purpose = 0;
    RGBColor* table = nullptr;
    long selected = 0;
    RGBColor shown = {0, 0, 0};
    bool readoutDrawn = false;
};
