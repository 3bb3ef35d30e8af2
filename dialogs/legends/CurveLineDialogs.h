#pragma once
// Two small legend-entry dialogs for the curves of two chart families, with the thickness,
// line-type and colour conventions of the line-and-marker dialog:
// - the logistic-regression curves (3912, line-and-marker kind): each curve its own line
//   colour (9), thickness (5) and line type (7); all curves share one data-point marker:
//   colour 11, symbol 12, size step 13; preview box 15. Cancel without a list gives back
//   the line and the shared marker as opened;
// - the high-low and mean lines (3911, line-only kind): colour 9, thickness 5, line type
//   7, preview box 10; its Cancel previews and restores nothing (the opener only closes it).
#include "dialogs/legends/BaseLegendDialog.h"

inline constexpr short kLogisticLineDialogID = 3912;
inline constexpr short kHighLowLineDialogID = 3911;

// What both dialogs do with their one line: its colour, thickness and line type shown,
// read back and written into the selected entries, and the preview sent while the
// dialog's preview box is on.
class CurveLineDialogBase : public BaseLegendDialog {
public:
    void SetupAnyAdditionalControls(int) override {}
    void StoreDialogValuesForCancel() override {}
    void PropagatePropertiesToAllSelectedItems(long* slots, long count, long item) override;

protected:
    CurveLineDialogBase(short dialogID, BaseWindow* parent, int legendKind, short previewItem);

    // Shows the line; `lineTypeFault` goes to the error log when its line type cannot be shown.
    void ShowTheCurveLine(RGBColor* colour, int thickness, int lineType, const char* lineTypeFault);
    void FillInTheCurveLine(RGBColor* colour, int* thickness, int* lineType);
    int PreviewIsOn();
    void RedrawTheCurveDialog();

    RGBColor lineColour = {0, 0, 0};
    int currentLineType = 1;

private:
    short previewItem;
};

class LineObjectDialogForLogisticRegression : public CurveLineDialogBase {
public:
    LineObjectDialogForLogisticRegression(BaseWindow* parent, RGBColor* lineColour, int lineThickness, int lineType,
                                          char* title, long markerNumber, RGBColor* markerColour, long markerSize);
    ~LineObjectDialogForLogisticRegression() override;

    void DoPreviewIfApplicableNoLegendList(int item) override;
    void ReInsertParametersForSelectedBrowserItem(long row, int throughLegendPointer) override;
    using BaseLegendDialog::ReInsertTheseParameters;
    // Loads the line values; the marker arguments are not used.
    virtual void ReInsertTheseParameters(RGBColor* lineColour, int lineThickness, int lineType, long markerNumber,
                                         RGBColor* markerColour, long markerSize);

    void FillInSelectedProperties(RGBColor* lineColour, int* lineThickness, int* lineType, long* markerNumber,
                                  RGBColor* markerColour, long* markerSize);

protected:
    int ApplyItemHit(short item) override;

private:
    void ShowTheSharedMarker();

    RGBColor sharedMarkerColour = {0, 0, 0};
    long sharedMarkerNumber = 0;
    int sharedMarkerSize = 0;
};

class LineObjectDialogForHighLowAndMeanLine : public CurveLineDialogBase {
public:
    LineObjectDialogForHighLowAndMeanLine(BaseWindow* parent, RGBColor* lineColour, int lineThickness, int lineType,
                                          char* title);
    ~LineObjectDialogForHighLowAndMeanLine() override;

    void DoPreviewIfApplicableNoLegendList(int item) override;
    void ReInsertParametersForSelectedBrowserItem(long row, int throughLegendPointer) override;
    using BaseLegendDialog::ReInsertTheseParameters;
    virtual void ReInsertTheseParameters(RGBColor* lineColour, int lineThickness, int lineType);

    void FillInSelectedProperties(RGBColor* lineColour, int* lineThickness, int* lineType);

protected:
    int ApplyItemHit(short item) override;
};
