#pragma once
// The pattern picker: a pop-up (PopUpWindow.h) with a scrolling list of pattern cells,
// four to a row and five rows in sight. In plain mode it offers the application's colour
// patterns; in Quartz mode (the opener passes the pattern number's bitwise complement) the
// Quartz patterns, drawn in a pattern colour that a colour button in a strip at the bottom
// changes through the colour picker.
//
// Opening one (as the pattern buttons of dialogs do):
//     long status = quartz ? ~current : current;   // in: the pattern; out: the status
//     auto* picker = new PatternPaletteSelection(bottomLeftOfButton, &status, &colour);
//     if (status) picker->ModalMainEventLoop();
//     int pattern = picker->GetSelectedPatternNum();   // never the complement
//     picker->GetACopyOfTheWindowColor(&colour);        // Quartz mode: the pattern colour
//     delete picker;
#include "palettes/pickers/PopUpWindow.h"
#include "platform/controls/Controls.h"

class PatternPaletteSelection : public PopUpPicker {
public:
    // number: the pattern (or its complement for Quartz mode) in, 1 out when the picker
    // shows, else 0. colour: the pattern colour (Quartz mode); without it, black.
    PatternPaletteSelection(Point where, long* number, RGBColor* colour);
    PatternPaletteSelection(Point where, long* number);
    ~PatternPaletteSelection() override;

    void TrackMouseDownMovementsIfRequired() override;
    void Activate(EventRecord& event) override;
    void Deactivate(EventRecord& event) override;
    void Draw() override;
    void HandleMouseWheelAxisY(int shift, int option, int command, int control, int delta) override;
    void HandleClick(EventRecord& event) override;

    // The port bounds, ending at the top of the colour strip when there is one.
    void GetContentRect(Rect* rect) override;
    virtual long GetSelectedPatternNum() { return selected; }

    void HandleClickedInColorPalette(Point local);
    void ColorControlPaletteAction();
    void ScrollBarActionVerticalRealThing(ControlPartCode part);
    void DrawTheQuartzPatterns();
    void GetBorder(Rect* rect) { if (rect) *rect = listRect; }
    long GetRowShift() { return firstVisibleRow; }

    static void DrawBackground(int16_t depth, int16_t deviceFlags, GDHandle device, SRefCon picker);
    static void ScrollBarActionVertical(ControlRef control, ControlPartCode part);
    static void ColorControlPalette(ControlRef control, ControlPartCode part);

    // State the tests read.
    bool IsQuartzMode() const { return quartz; }
    long GetScrollMaximum() const { return scrollMaximum; }
    ControlRef GetScrollBar() const { return scrollBar; }
    ControlRef GetColorButton() const { return colourButton; }

private:
    void Construct(Point where, long* number, const RGBColor* colour);
    bool InCellArea(Point local) const;
    long PatternAt(Point local) const;
    // The ring of a pattern while it is in sight (false when scrolled away).
    bool RingOf(long pattern, Rect* ring) const;
    void ScrollTo(long row);

    bool quartz = false;
    long selected = 0;
    long patternCount = 0;
    long rows = 0;
    long firstVisibleRow = 0;
    long lastDrawnFirstRow = -1;
    long scrollMaximum = 0;
    int32_t listHeight = 0;   // h: the list's part of the content
    Rect listRect = {0, 0, 0, 0};
    ControlRef rootControl = nullptr;
    ControlRef scrollBar = nullptr;
    ControlRef placard = nullptr;
    ControlRef colourButton = nullptr;
    int redrawAllControls = 1;
};
