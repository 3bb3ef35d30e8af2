#pragma once
// The dialog that edits how one series of a line-type chart is drawn: the line's colour,
// thickness and type, and the markers on it (shown or not, colour, symbol, size). A
// legend-entry dialog of the line-and-marker kind: with the opener's list of series it
// edits them together (BaseLegendDialog).
//
// Three forms, one per constructor and dialog record:
// - plain (3910), preview box 15;
// - with a text font (3900) that the opener's chart keeps for its projected test values:
//   font family 15, size 16, style 17, colour 18, preview box 21. The font is the caller's
//   and is edited at once (Cancel does not undo it);
// - control chart (3903): the control-limit line (17 thickness, 19 type, 21 colour), the
//   centre line (24, 26, 28), three zone colours (30 to 32), preview box 36.
// Shared items: 5 thickness, 7 line type, 9 line colour, 10 markers shown, 11 marker
// colour, 12 marker symbol, 14 marker size; the opener retitles the labels 3 and 10 (and
// 15, 20, 22, 29).
//
// The thickness and the marker size live in their pop-ups; the marker number in the
// window's current-marker field, which the marker picker reads and sets.
#include "dialogs/legends/BaseLegendDialog.h"

class BxFontDescription;

inline constexpr short kLineObjectDialogID = 3910;
inline constexpr short kLineObjectDialogWithFontID = 3900;
inline constexpr short kLineObjectDialogControlChartID = 3903;

class LineObjectDialog : public BaseLegendDialog {
public:
    enum Variant : int { kPlainVariant = 1, kFontVariant = 2, kControlChartVariant = 3 };

    LineObjectDialog(BaseWindow* parent, RGBColor* lineColour, RGBColor* markerColour, SymbolMod* marker,
                     int markerNumber, int markerSize, int lineThickness, int lineType, int markersShown, char* title);
    LineObjectDialog(BaseWindow* parent, RGBColor* lineColour, RGBColor* markerColour, SymbolMod* marker,
                     int markerNumber, int markerSize, int lineThickness, int lineType, int markersShown, char* title,
                     BxFontDescription* font);
    LineObjectDialog(BaseWindow* parent, RGBColor* lineColour, RGBColor* markerColour, SymbolMod* marker,
                     int markerNumber, int markerSize, int lineThickness, int lineType, int markersShown, char* title,
                     RGBColor* limitColour, int limitLineType, int limitThickness, RGBColor* centreColour,
                     int centreLineType, int centreThickness, RGBColor* zone1, RGBColor* zone2, RGBColor* zone3);
    ~LineObjectDialog() override;

    void SetupAnyAdditionalControls(int) override {}
    void StoreDialogValuesForCancel() override;
    void DoPreviewIfApplicableNoLegendList(int item) override;
    void ReInsertParametersForSelectedBrowserItem(long row, int throughLegendPointer) override;
    void ReInsertCancelParametersForSelectedBrowserItem(long row, int throughLegendPointer) override;
    void PropagatePropertiesToAllSelectedItems(long* slots, long count, long item) override;
    using BaseLegendDialog::ReInsertTheseParameters;
    virtual void ReInsertTheseParameters(RGBColor* lineColour, RGBColor* markerColour, int markerNumber, int markerSize,
                                         int lineThickness, int lineType, int markersShown);

    // ---- the opener's reads; the result is the markers-shown box
    int FillInSelectedProperties(RGBColor* lineColour, RGBColor* markerColour, int* markerNumber, int* markerSize,
                                 int* lineThickness, int* lineType, int* markersShown);
    void FillIn_CL_SelectedProperties(RGBColor* limitColour, RGBColor* centreColour, int* limitThickness,
                                      int* centreThickness, int* limitLineType, int* centreLineType, RGBColor* zone1,
                                      RGBColor* zone2, RGBColor* zone3);

    int GetVariant() const { return variant; }
    short GetPreviewItem() const { return previewItem; }

protected:
    int ApplyItemHit(short item) override;

private:
    void SetUpTheDialog(RGBColor* lineColour, RGBColor* markerColour, SymbolMod* marker, int markerNumber,
                        int markerSize, int lineThickness, int lineType, int markersShown);
    void SetUpTheFont();
    void SetUpTheControlLines();
    // Items 11, 12 and 14 follow the markers-shown box.
    void ActivateTheMarkerItems(bool on);
    // The marker box, the line type and colours from the working values, and the line
    // thickness and marker size given.
    void ShowTheLineAndMarkerValues(int lineThickness, int markerSize);
    void ShowLineType(short item, int type);
    void ShowColour(short item, RGBColor* colour);
    int ThicknessOfPopup(short item);
    bool IsRelevantWithoutList(int item) const;
    void TakeTheFontItem(short item);

    int variant = kPlainVariant;
    short previewItem = 15;
    RGBColor lineColour = {0, 0, 0};
    RGBColor markerColour = {0, 0, 0};
    uint8_t markersShownFlag = 0;
    int currentLineType = 1;
    int controlLines = 0;
    BxFontDescription* font = nullptr;   // the caller's (variant 2)
    RGBColor fontColour = {0, 0, 0};     // the picker's copy of the font's colour
    RGBColor limitColour = {0, 0, 0}, centreColour = {0, 0, 0};
    int limitLineType = 1, limitThickness = 255, centreLineType = 1, centreThickness = 255;
    RGBColor zoneColours[3] = {};
};
