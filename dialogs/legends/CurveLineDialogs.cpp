// The logistic-regression curve dialog and the high-low and mean-line dialog.
#include "dialogs/legends/CurveLineDialogs.h"

#include "app/window/PortAndKindScopes.h"
#include "dialogs/common/PopupCodings.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "platform/windows/Windows.h"

namespace {

constexpr short kCurveThicknessItem = 5, kCurveLineTypeItem = 7, kCurveColourItem = 9;
constexpr short kLogisticMarkerColourItem = 11, kLogisticMarkerItem = 12, kLogisticMarkerSizeItem = 13,
                kLogisticPreviewItem = 15;
constexpr short kHighLowPreviewItem = 10;

// A curve's line property (thickness 5, line type 7, colour 9) into the listed slots; any
// other item writes nothing.
void WriteCurveLineIntoSlots(LegendEntryArrays& live, DialogRef dialog, const long* slots, long count, long item,
                             const RGBColor& colour, int lineType)
{
    const int thickness = ThicknessFromPopupItem(UDialogUtils::GetPopupMenuItemMenuSelect(dialog, kCurveThicknessItem));
    for (long k = 0; slots && k < count; ++k) {
        const long s = slots[k];
        if (s < 0 || s >= kLegendSlots) continue;
        if (item == kCurveThicknessItem) live.thickness[s] = static_cast<uint8_t>(thickness);
        else if (item == kCurveLineTypeItem) live.lineType[s] = static_cast<uint8_t>(lineType);
        else if (item == kCurveColourItem) live.lineColour[s] = colour;
    }
}

void RedrawCurveDialog(WindowRef window, CGrafPtr port)
{
    Rect bounds;
    GetPortBounds(port, &bounds);
    InvalWindowRect(window, &bounds);
}

} // namespace

// ---- the logistic-regression curves -------------------------------------------------------------

LineObjectDialogForLogisticRegression::LineObjectDialogForLogisticRegression(BaseWindow* parent, RGBColor* lineColour_,
                                                                             int lineThickness, int lineType, char*,
                                                                             long markerNumber_, RGBColor* markerColour,
                                                                             long markerSize)
    : BaseLegendDialog(kLogisticLineDialogID, parent)
{
    SetTheTypeOfLegend(kLineMarkerLegend);
    SetTheCancelParametersForSingleLogistic(lineColour_, markerColour, static_cast<int>(markerNumber_),
                                            static_cast<int>(markerSize), lineThickness, lineType);
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    SetWTitle_Try_To_ConvertToSystemScript(platformWindow, nullptr);
    AddLineTypeButton(kCurveLineTypeItem, &currentLineType);
    SetMarkerButton(kLogisticMarkerItem);
    AddColourButton({kCurveColourItem, &lineColour, nullptr});
    AddColourButton({kLogisticMarkerColourItem, &sharedMarkerColour, nullptr});
    ReInsertTheseParameters(lineColour_, lineThickness, lineType, 0, nullptr, 0);
    sharedMarkerNumber = markerNumber_;
    markerNumber = static_cast<int32_t>(markerNumber_);
    if (markerColour) sharedMarkerColour = *markerColour;
    sharedMarkerSize = static_cast<int>(markerSize);
    ShowTheSharedMarker();
    UDialogUtils::SetItemValue(dialogRecord, kLogisticPreviewItem, 1);
}

LineObjectDialogForLogisticRegression::~LineObjectDialogForLogisticRegression() = default;

void LineObjectDialogForLogisticRegression::ShowTheSharedMarker()
{
    if (!ShowColourOnButton(kLogisticMarkerColourItem, &sharedMarkerColour))
        SendCharMessage("LineObjectDialog err AsColorSelPal 1");
    ShowMarkerOnButton(kLogisticMarkerItem, markerNumber);
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kLogisticMarkerSizeItem,
                                             static_cast<int16_t>(MarkerSizeStepPopupItem(sharedMarkerSize)));
}

void LineObjectDialogForLogisticRegression::ReInsertTheseParameters(RGBColor* lineColour_, int lineThickness,
                                                                    int lineType, long, RGBColor*, long)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    if (lineColour_) lineColour = *lineColour_;
    currentLineType = lineType;
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kCurveThicknessItem,
                                             static_cast<int16_t>(ThicknessPopupItem(lineThickness)));
    if (!ShowLineTypeOnButton(kCurveLineTypeItem, currentLineType)) SendCharMessage("LineObjectDialogForLogisticRegression err Ltyp 2");
    if (!ShowColourOnButton(kCurveColourItem, &lineColour)) SendCharMessage("LineObjectDialog err AsColorSelPal 1");
}

int LineObjectDialogForLogisticRegression::ApplyItemHit(short item)
{
    if (!dialogRecord) return 0;
    if (item == kLogisticPreviewItem) UDialogUtils::ToggleCheckBox(dialogRecord, item);
    OpenLegendButtonFromHit(item);
    if (item == kLogisticMarkerItem) sharedMarkerNumber = markerNumber;
    if (item == kLogisticMarkerSizeItem)
        sharedMarkerSize =
            MarkerSizeStepFromPopupItem(UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kLogisticMarkerSizeItem));
    DoLegendSynchStuff(item);
    return dialogRecord ? item : 0;
}

void LineObjectDialogForLogisticRegression::DoPreviewIfApplicableNoLegendList(int item)
{
    if (!dialogRecord) return;
    if (item == 2) {
        ReInsertTheseParameters(&cancel.lineColour[0], cancel.thickness[0], cancel.lineType[0], 0, nullptr, 0);
        sharedMarkerNumber = cancelSharedMarkerNumber;
        markerNumber = cancelSharedMarkerNumber;
        sharedMarkerColour = cancelSharedMarkerColour;
        sharedMarkerSize = cancelSharedMarkerSize;
        PortScope portScope(windowPort);
        ShowTheSharedMarker();
    }
    if (UDialogUtils::GetItemValue(dialogRecord, kLogisticPreviewItem)) SendPreviewToParent();
}

void LineObjectDialogForLogisticRegression::ReInsertParametersForSelectedBrowserItem(long row, int through)
{
    if (!dialogRecord) return;
    const int s = SlotOfRow(row, through);
    ReInsertTheseParameters(&live.lineColour[s], live.thickness[s], live.lineType[s], 0, nullptr, 0);
    RedrawCurveDialog(platformWindow, windowPort);
}

void LineObjectDialogForLogisticRegression::PropagatePropertiesToAllSelectedItems(long* slots, long count, long item)
{
    if (!dialogRecord || item == 1 || item == 2) return;
    WriteCurveLineIntoSlots(live, dialogRecord, slots, count, item, lineColour, currentLineType);
    if (UDialogUtils::GetItemValue(dialogRecord, kLogisticPreviewItem)) SendPreviewToParent();
}

void LineObjectDialogForLogisticRegression::FillInSelectedProperties(RGBColor* lineColour_, int* lineThickness,
                                                                     int* lineType, long* markerNumber_,
                                                                     RGBColor* markerColour, long* markerSize)
{
    if (!dialogRecord) return;
    sharedMarkerSize =
        MarkerSizeStepFromPopupItem(UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kLogisticMarkerSizeItem));
    if (lineColour_) *lineColour_ = lineColour;
    if (lineThickness)
        *lineThickness = ThicknessFromPopupItem(UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kCurveThicknessItem));
    if (lineType) *lineType = currentLineType;
    if (markerNumber_) *markerNumber_ = sharedMarkerNumber;
    if (markerColour) *markerColour = sharedMarkerColour;
    if (markerSize) *markerSize = sharedMarkerSize;
}

// ---- the high-low and mean lines --------------------------------------------------------------------

LineObjectDialogForHighLowAndMeanLine::LineObjectDialogForHighLowAndMeanLine(BaseWindow* parent, RGBColor* lineColour_,
                                                                             int lineThickness, int lineType, char*)
    : BaseLegendDialog(kHighLowLineDialogID, parent)
{
    SetTheTypeOfLegend(kLineOnlyLegend);
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    SetWTitle_Try_To_ConvertToSystemScript(platformWindow, nullptr);
    AddLineTypeButton(kCurveLineTypeItem, &currentLineType);
    AddColourButton({kCurveColourItem, &lineColour, nullptr});
    ReInsertTheseParameters(lineColour_, lineThickness, lineType);
    UDialogUtils::SetItemValue(dialogRecord, kHighLowPreviewItem, 1);
}

LineObjectDialogForHighLowAndMeanLine::~LineObjectDialogForHighLowAndMeanLine() = default;

void LineObjectDialogForHighLowAndMeanLine::ReInsertTheseParameters(RGBColor* lineColour_, int lineThickness,
                                                                    int lineType)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    if (lineColour_) lineColour = *lineColour_;
    currentLineType = lineType;
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kCurveThicknessItem,
                                             static_cast<int16_t>(ThicknessPopupItem(lineThickness)));
    if (!ShowLineTypeOnButton(kCurveLineTypeItem, currentLineType)) SendCharMessage("LineObjectDialogForHighLowAndMeanLine err Ltyp 2");
    if (!ShowColourOnButton(kCurveColourItem, &lineColour)) SendCharMessage("LineObjectDialog err AsColorSelPal 1");
}

int LineObjectDialogForHighLowAndMeanLine::ApplyItemHit(short item)
{
    if (!dialogRecord) return 0;
    if (item == kHighLowPreviewItem) UDialogUtils::ToggleCheckBox(dialogRecord, item);
    OpenLegendButtonFromHit(item);
    DoLegendSynchStuff(item);
    return dialogRecord ? item : 0;
}

void LineObjectDialogForHighLowAndMeanLine::DoPreviewIfApplicableNoLegendList(int)
{
    if (dialogRecord && UDialogUtils::GetItemValue(dialogRecord, kHighLowPreviewItem)) SendPreviewToParent();
}

void LineObjectDialogForHighLowAndMeanLine::ReInsertParametersForSelectedBrowserItem(long row, int through)
{
    if (!dialogRecord) return;
    const int s = SlotOfRow(row, through);
    ReInsertTheseParameters(&live.lineColour[s], live.thickness[s], live.lineType[s]);
    RedrawCurveDialog(platformWindow, windowPort);
}

void LineObjectDialogForHighLowAndMeanLine::PropagatePropertiesToAllSelectedItems(long* slots, long count, long item)
{
    if (!dialogRecord || item == 1 || item == 2) return;
    WriteCurveLineIntoSlots(live, dialogRecord, slots, count, item, lineColour, currentLineType);
    if (UDialogUtils::GetItemValue(dialogRecord, kHighLowPreviewItem)) SendPreviewToParent();
}

void LineObjectDialogForHighLowAndMeanLine::FillInSelectedProperties(RGBColor* lineColour_, int* lineThickness,
                                                                     int* lineType)
{
    if (!dialogRecord) return;
    if (lineColour_) *lineColour_ = lineColour;
    if (lineThickness)
        *lineThickness = ThicknessFromPopupItem(UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kCurveThicknessItem));
    if (lineType) *lineType = currentLineType;
}
