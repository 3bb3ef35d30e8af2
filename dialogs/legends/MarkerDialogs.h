#pragma once
// The twin dialogs that edit a chart's markers, each a marker colour (4), symbol (5) and
// size step (7), with a preview box (8); 3 is the heading the opener retitles, 6 goes with
// 7 when the opener hides the size. Both are legend-entry dialogs of the marker kind.
// - GlobalMarkerDialog (3901): the marker each data source of the chart is drawn with; the
//   viewers' marker colours; no preview without a list.
// - LocalMarkerDialog (3902): the markers stored with individual objects, one entry per
//   marker look; the axis colours; previews without a list, and with local marker records
//   a change reaches the objects of the selected groups at once (Cancel puts every object
//   back).
// Both keep the entry values: the marker last sent to the opener in a preview, which the
// opener compares with the chosen one.
#include "dialogs/legends/BaseLegendDialog.h"

inline constexpr short kGlobalMarkerDialogID = 3901;
inline constexpr short kLocalMarkerDialogID = 3902;

class MarkerLegendDialog : public BaseLegendDialog {
public:
    ~MarkerLegendDialog() override;

    void StoreDialogValuesForCancel() override {}
    void DoPreviewIfApplicableNoLegendList(int item) override;
    void ReInsertParametersForSelectedBrowserItem(long row, int throughLegendPointer) override;
    void PropagatePropertiesToAllSelectedItems(long* slots, long count, long item) override;
    using BaseLegendDialog::ReInsertTheseParameters;
    virtual void ReInsertTheseParameters(RGBColor* colour, int markerNumber, int markerSize);

    void FillInSelectedProperties(RGBColor* colour, int* markerNumber, int* markerSize);
    void FillInPropertiesOnEntry(RGBColor* colour, int* markerNumber, int* markerSize);
    void HandleDialogItemBevelButtonAsColorSelPallette(ControlRef control, RGBColor* colour) override;

protected:
    MarkerLegendDialog(short dialogID, BaseWindow* parent, bool local, RGBColor* colour, SymbolMod* marker,
                       int markerNumber, int markerSize);
    int ApplyItemHit(short item) override;

private:
    int SizeStep();
    void TakeTheCurrentAsEntry();

    bool local = false;
    RGBColor colour = {0, 0, 0};
    RGBColor entryColour = {0, 0, 0};
    int entryMarker = 0;
    int entrySize = 0;
};

class GlobalMarkerDialog : public MarkerLegendDialog {
public:
    GlobalMarkerDialog(BaseWindow* parent, RGBColor* colour, SymbolMod* marker, int markerNumber, int markerSize,
                       char* title);
};

class LocalMarkerDialog : public MarkerLegendDialog {
public:
    LocalMarkerDialog(BaseWindow* parent, RGBColor* colour, SymbolMod* marker, int markerNumber, int markerSize,
                      char* title);
};
