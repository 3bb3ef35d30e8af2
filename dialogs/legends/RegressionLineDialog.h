#pragma once
// The dialog that edits one series of a line or series chart together with its fitted
// curve: the series line (5 thickness, 7 type, 9 colour), its markers (10 shown, 11
// colour, 12 symbol, 14 size), the regression line (group 15: 17 thickness, 19 type, 21
// colour) and the confidence belt (group 22: 24 thickness, 26 type and 28 colour of its two
// boundary lines, 30 fill colour, 31 filled, 29 beside them); 32 preview. A legend-entry
// dialog of the line, marker, regression and belt kind (BaseLegendDialog).
//
// Two records that behave alike: 3920, and 3922 for the constructor with a trailing int.
// Whether a curve or a belt is drawn is the chart's curve-fit setting; the opener only
// activates the groups by it (EnableDisableAsNeeded).
#include "dialogs/legends/BaseLegendDialog.h"

inline constexpr short kRegressionLineDialogID = 3920;
inline constexpr short kRegressionLineDialogAltID = 3922;

class LineObjectWithRegressionDialog : public BaseLegendDialog {
public:
    LineObjectWithRegressionDialog(BaseWindow* parent, RGBColor* lineColour, RGBColor* markerColour, SymbolMod* marker,
                                   int markerNumber, int markerSize, int lineThickness, int lineType, int markersShown,
                                   RGBColor* regressionColour, int regressionThickness, int regressionLineType,
                                   int beltThickness, int beltLineType, RGBColor* beltLineColour,
                                   RGBColor* beltFillColour, int beltFilled, char* title);
    LineObjectWithRegressionDialog(BaseWindow* parent, RGBColor* lineColour, RGBColor* markerColour, SymbolMod* marker,
                                   int markerNumber, int markerSize, int lineThickness, int lineType, int markersShown,
                                   RGBColor* regressionColour, int regressionThickness, int regressionLineType,
                                   int beltThickness, int beltLineType, RGBColor* beltLineColour,
                                   RGBColor* beltFillColour, int beltFilled, char* title, int unused);
    ~LineObjectWithRegressionDialog() override;

    void EnableDisableAsNeeded(int fittingOn, int beltOn, int beltFilled);

    void SetupAnyAdditionalControls(int) override {}
    void ReInsertTheseParameters(RGBColor* lineColour, RGBColor* markerColour, int markerNumber, int markerSize,
                                 int lineThickness, int lineType, int markersShown, RGBColor* regressionColour,
                                 int regressionThickness, int regressionLineType, int beltThickness, int beltLineType,
                                 RGBColor* beltColour, RGBColor* beltSecondColour, int beltFlag) override;
    void StoreDialogValuesForCancel() override;
    void DoPreviewIfApplicableNoLegendList(int item) override;
    void ReInsertParametersForSelectedBrowserItem(long row, int throughLegendPointer) override;
    void PropagatePropertiesToAllSelectedItems(long* slots, long count, long item) override;

    // The result is the markers-shown box.
    int FillInSelectedProperties(RGBColor* lineColour, RGBColor* markerColour, int* markerNumber, int* markerSize,
                                 int* lineThickness, int* lineType, int* markersShown);
    // The result is the belt-filled box.
    int FillInRegressionLineProperties(RGBColor* regressionColour, int* regressionThickness, int* regressionLineType,
                                       RGBColor* beltLineColour, RGBColor* beltFillColour, int* beltThickness,
                                       int* beltLineType, int* beltFilled);

protected:
    // The binary-scatter form's constructor: the shared set-up without the markers-shown box.
    LineObjectWithRegressionDialog(short dialogID, BaseWindow* parent);
    void SetUpTheControls(RGBColor* lineColour, RGBColor* markerColour, SymbolMod* marker, int markerNumber,
                          int markerSize, int lineThickness, int lineType, int markersShown, RGBColor* regressionColour,
                          int regressionThickness, int regressionLineType, int beltThickness, int beltLineType,
                          RGBColor* beltLineColour, RGBColor* beltFillColour, int beltFilled);
    int ApplyItemHit(short item) override;
    void LoadSlot(const LegendEntryArrays& from, int slot);
    // Whether the markers-shown box (10) and the activation of 11, 12 and 14 exist.
    virtual bool HasMarkersShownBox() const { return true; }
    // Copies the property the item edits into every listed slot (the item table).
    void CopyItemIntoSlots(long* slots, long count, long item);
    int ThicknessOf(short item);
    int MarkerSizeStep();
    void ActivateTheMarkerItems(bool on);

    RGBColor lineColour = {0, 0, 0}, markerColour = {0, 0, 0}, regressionColour = {0, 0, 0},
             beltLineColour = {0, 0, 0}, beltFillColour = {0, 0, 0};
    uint8_t markersShownFlag = 0;
    int currentLineType = 1, regressionLineType = 1, beltLineType = 1;
};

// The regression dialog of X-Y scatter charts (3921): each entry a data source or a local
// marker look with its own marker, line, fitted line and belt, as above but with no
// markers-shown box (the marker items are always active), the viewers' marker colours in
// its pickers and item 3 activated by the chart's grouping. It keeps the entry's original
// marker, which follows every preview without local markers. With local marker records and
// a list, a previewed marker change is written straight into the objects of the selected
// groups; Cancel puts every object back to its saved marker.
inline constexpr short kBinaryScatterRegressionDialogID = 3921;

class LineObjectWithRegressionForBinaryScatterDialog : public LineObjectWithRegressionDialog {
public:
    LineObjectWithRegressionForBinaryScatterDialog(BaseWindow* parent, RGBColor* lineColour, RGBColor* markerColour,
                                                   SymbolMod* marker, int markerNumber, int markerSize,
                                                   int lineThickness, int lineType, RGBColor* regressionColour,
                                                   int regressionThickness, int regressionLineType, int beltThickness,
                                                   int beltLineType, RGBColor* beltLineColour, RGBColor* beltFillColour,
                                                   int beltFilled, char* title);
    ~LineObjectWithRegressionForBinaryScatterDialog() override;

    void EnableDisableAsNeeded(int fittingOn, int beltOn, int beltFilled, int groupMode);
    void HandleDialogItemBevelButtonAsColorSelPallette(ControlRef control, RGBColor* colour) override;
    void DoPreviewIfApplicableNoLegendList(int item) override;
    void ReInsertCancelParametersForSelectedBrowserItem(long row, int throughLegendPointer) override;
    void PropagatePropertiesToAllSelectedItems(long* slots, long count, long item) override;

    void FillInSelectedProperties(RGBColor* lineColour, RGBColor* markerColour, int* markerNumber, int* markerSize,
                                  int* lineThickness, int* lineType);
    void FillInTheOriginalMarkerDefinitions(int* markerNumber, RGBColor* markerColour, int* markerSize);

protected:
    int ApplyItemHit(short item) override;
    bool HasMarkersShownBox() const override { return false; }

private:
    void TakeTheCurrentMarkerAsOriginal();

    int originalMarkerNumber = 0;
    RGBColor originalMarkerColour = {0, 0, 0};
    int originalMarkerSize = 0;
};
