// The logistic-regression curve dialog and the high-low and mean-line dialog.
#include "dialogs/legends/CurveLineDialogs.h"

#include "app/window/PortAndKindScopes.h"
#include "dialogs/common/PopupCodings.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "platform/windows/Windows.h"

namespace {

// The base class drives these three items in both dialogs, so dialogs 3912 and 3911 must both keep
// thickness at 5, line type at 7 and colour at 9.
constexpr short kCurveThicknessItem = 5, kCurveLineTypeItem = 7, kCurveColourItem = 9;
constexpr short kLogisticMarkerColourItem = 11, kLogisticMarkerItem = 12, kLogisticMarkerSizeItem = 13,
                kLogisticPreviewItem = 15;
constexpr short kHighLowPreviewItem = 10;

} // namespace

// ---- the line both dialogs edit ---------------------------------------------------------------------

CurveLineDialogBase::CurveLineDialogBase(short dialogID, BaseWindow* parent, int legendKind, short previewItem_)
    : BaseLegendDialog(dialogID, parent), previewItem(previewItem_)
{
    SetTheTypeOfLegend(legendKind);
}

void CurveLineDialogBase::ShowTheCurveLine(RGBColor* colour, int thickness, int lineType, const char* lineTypeFault)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    // A null colour keeps the present one. The colour and line type are stored before the buttons
    // are painted, because the buttons are painted from the members.
    if (colour) lineColour = *colour;
    currentLineType = lineType;
    // The thickness has no member of its own: the popup holds it, and it is read from there
    // whenever it is needed.
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kCurveThicknessItem,
                                             static_cast<int16_t>(ThicknessPopupItem(thickness)));
    if (!ShowLineTypeOnButton(kCurveLineTypeItem, currentLineType)) SendCharMessage(lineTypeFault);
    if (!ShowColourOnButton(kCurveColourItem, &lineColour)) SendCharMessage("LineObjectDialog err AsColorSelPal 1");
}

// Each output pointer may be null and is then skipped. There is no test of dialogRecord here, so a
// caller must make it before the popup is read.
void CurveLineDialogBase::FillInTheCurveLine(RGBColor* colour, int* thickness, int* lineType)
{
    if (colour) *colour = lineColour;
    if (thickness)
        *thickness = ThicknessFromPopupItem(UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kCurveThicknessItem));
    if (lineType) *lineType = currentLineType;
}

int CurveLineDialogBase::PreviewIsOn()
{
    // The record is tested here, so a caller can ask without checking first; without a dialog the
    // preview counts as off.
    return dialogRecord && UDialogUtils::GetItemValue(dialogRecord, previewItem) ? 1 : 0;
}

void CurveLineDialogBase::RedrawTheCurveDialog()
{
    Rect bounds;
    GetPortBounds(windowPort, &bounds);
    InvalWindowRect(platformWindow, &bounds);
}

// Thickness 5, line type 7 or colour 9 into the listed slots; any other item writes nothing.
void CurveLineDialogBase::PropagatePropertiesToAllSelectedItems(long* slots, long count, long item)
{
    if (!dialogRecord || item == 1 || item == 2) return;
    // The popup is read once, before the loop, so every listed slot gets the same thickness.
    const int thickness =
        ThicknessFromPopupItem(UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kCurveThicknessItem));
    ForEachListedSlot(slots, count, [&](long s) {
        if (item == kCurveThicknessItem) live.thickness[s] = static_cast<uint8_t>(thickness);
        else if (item == kCurveLineTypeItem) live.lineType[s] = static_cast<uint8_t>(currentLineType);
        else if (item == kCurveColourItem) live.lineColour[s] = lineColour;
    });
    // One preview is sent after all slots are written, not one for each slot. It is also sent when
    // the item matched none of the three and nothing was written.
    if (PreviewIsOn()) SendPreviewToParent();
}

// ---- the logistic-regression curves -------------------------------------------------------------

LineObjectDialogForLogisticRegression::LineObjectDialogForLogisticRegression(BaseWindow* parent, RGBColor* lineColour_,
                                                                             int lineThickness, int lineType, char*,
                                                                             long markerNumber_, RGBColor* markerColour,
                                                                             long markerSize)
    : CurveLineDialogBase(kLogisticLineDialogID, parent, kLineMarkerLegend, kLogisticPreviewItem)
{
    // The opening values are recorded from the arguments, before any member is loaded, and serve
    // the Cancel branch of DoPreviewIfApplicableNoLegendList.
    SetTheCancelParametersForSingleLogistic(lineColour_, markerColour, static_cast<int>(markerNumber_),
                                            static_cast<int>(markerSize), lineThickness, lineType);
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    SetWTitle_Try_To_ConvertToSystemScript(platformWindow, nullptr);
    // The buttons are registered with the addresses of the members, so a choice made in a picker
    // lands directly in the values that the methods below show and return.
    AddLineTypeButton(kCurveLineTypeItem, &currentLineType);
    SetMarkerButton(kLogisticMarkerItem);
    AddColourButton({kCurveColourItem, &lineColour, nullptr});
    AddColourButton({kLogisticMarkerColourItem, &sharedMarkerColour, nullptr});
    // Only the line is loaded here, so the marker arguments are fillers and the marker follows
    // below. Called from a constructor, the virtual call runs this class's version and not one of
    // a derived class.
    ReInsertTheseParameters(lineColour_, lineThickness, lineType, 0, nullptr, 0);
    // The marker number is kept twice: markerNumber is the one painted on the button and changed
    // by it, sharedMarkerNumber the one handed to the opener. Both have to start equal.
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
    // The button is painted from markerNumber, so whoever changes sharedMarkerNumber must set
    // markerNumber too before calling this.
    ShowMarkerOnButton(kLogisticMarkerItem, markerNumber);
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kLogisticMarkerSizeItem,
                                             static_cast<int16_t>(MarkerSizeStepPopupItem(sharedMarkerSize)));
}

void LineObjectDialogForLogisticRegression::ReInsertTheseParameters(RGBColor* lineColour_, int lineThickness,
                                                                    int lineType, long, RGBColor*, long)
{
    ShowTheCurveLine(lineColour_, lineThickness, lineType, "LineObjectDialogForLogisticRegression err Ltyp 2");
}

int LineObjectDialogForLogisticRegression::ApplyItemHit(short item)
{
    if (!dialogRecord) return 0;
    // The box is toggled before DoLegendSynchStuff, so a preview test made from there sees the new
    // state.
    if (item == kLogisticPreviewItem) UDialogUtils::ToggleCheckBox(dialogRecord, item);
    OpenLegendButtonFromHit(item);
    // The copy is taken after the button was handled, when markerNumber already holds the new
    // choice. Without it FillInSelectedProperties would return the old symbol.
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
    // The values go back whether or not the preview box is on; only the message to the parent
    // depends on the box.
    if (item == 2) {
        ReInsertTheseParameters(&cancel.lineColour[0], cancel.thickness[0], cancel.lineType[0], 0, nullptr, 0);
        sharedMarkerNumber = cancelSharedMarkerNumber;
        // Both copies are restored, so the button and the value returned to the opener agree
        // again.
        markerNumber = cancelSharedMarkerNumber;
        sharedMarkerColour = cancelSharedMarkerColour;
        sharedMarkerSize = cancelSharedMarkerSize;
        // ShowTheCurveLine sets the port for itself but ShowTheSharedMarker does not, so the port
        // is set here.
        PortScope portScope(windowPort);
        ShowTheSharedMarker();
    }
    if (PreviewIsOn()) SendPreviewToParent();
}

void LineObjectDialogForLogisticRegression::ReInsertParametersForSelectedBrowserItem(long row, int through)
{
    if (!dialogRecord) return;
    const int s = SlotOfRow(row, through);
    // A change of row loads only the line. The marker belongs to all curves, so its controls stay
    // as they are.
    ReInsertTheseParameters(&live.lineColour[s], live.thickness[s], live.lineType[s], 0, nullptr, 0);
    RedrawTheCurveDialog();
}

void LineObjectDialogForLogisticRegression::FillInSelectedProperties(RGBColor* lineColour_, int* lineThickness,
                                                                     int* lineType, long* markerNumber_,
                                                                     RGBColor* markerColour, long* markerSize)
{
    if (!dialogRecord) return;
    // The size is read from the popup once more, so the result matches what the popup shows even
    // when no hit on it went through ApplyItemHit.
    sharedMarkerSize =
        MarkerSizeStepFromPopupItem(UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kLogisticMarkerSizeItem));
    FillInTheCurveLine(lineColour_, lineThickness, lineType);
    if (markerNumber_) *markerNumber_ = sharedMarkerNumber;
    if (markerColour) *markerColour = sharedMarkerColour;
    if (markerSize) *markerSize = sharedMarkerSize;
}

// ---- the high-low and mean lines --------------------------------------------------------------------

LineObjectDialogForHighLowAndMeanLine::LineObjectDialogForHighLowAndMeanLine(BaseWindow* parent, RGBColor* lineColour_,
                                                                             int lineThickness, int lineType, char*)
    : CurveLineDialogBase(kHighLowLineDialogID, parent, kLineOnlyLegend, kHighLowPreviewItem)
{
    // No cancel values are recorded before this point, in contrast to the logistic dialog, since
    // nothing in this class reads them back.
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    SetWTitle_Try_To_ConvertToSystemScript(platformWindow, nullptr);
    AddLineTypeButton(kCurveLineTypeItem, &currentLineType);
    AddColourButton({kCurveColourItem, &lineColour, nullptr});
    // The line is shown after the buttons are registered. The null title above means that the
    // constructor's own title argument has no effect.
    ReInsertTheseParameters(lineColour_, lineThickness, lineType);
    UDialogUtils::SetItemValue(dialogRecord, kHighLowPreviewItem, 1);
}

LineObjectDialogForHighLowAndMeanLine::~LineObjectDialogForHighLowAndMeanLine() = default;

void LineObjectDialogForHighLowAndMeanLine::ReInsertTheseParameters(RGBColor* lineColour_, int lineThickness,
                                                                    int lineType)
{
    ShowTheCurveLine(lineColour_, lineThickness, lineType, "LineObjectDialogForHighLowAndMeanLine err Ltyp 2");
}

int LineObjectDialogForHighLowAndMeanLine::ApplyItemHit(short item)
{
    if (!dialogRecord) return 0;
    if (item == kHighLowPreviewItem) UDialogUtils::ToggleCheckBox(dialogRecord, item);
    // The button's picker comes before the synch step, so the step finds the colour or line type
    // already changed.
    OpenLegendButtonFromHit(item);
    DoLegendSynchStuff(item);
    return dialogRecord ? item : 0;
}

void LineObjectDialogForHighLowAndMeanLine::DoPreviewIfApplicableNoLegendList(int)
{
    // The item does not matter here: each call sends one preview if the box is on. PreviewIsOn
    // covers the case of a missing dialog.
    if (PreviewIsOn()) SendPreviewToParent();
}

void LineObjectDialogForHighLowAndMeanLine::ReInsertParametersForSelectedBrowserItem(long row, int through)
{
    if (!dialogRecord) return;
    const int s = SlotOfRow(row, through);
    // The pointer leads into the live array, but the colour is copied into lineColour at once, so
    // later edits reach the slot only through PropagatePropertiesToAllSelectedItems.
    ReInsertTheseParameters(&live.lineColour[s], live.thickness[s], live.lineType[s]);
    RedrawTheCurveDialog();
}

void LineObjectDialogForHighLowAndMeanLine::FillInSelectedProperties(RGBColor* lineColour_, int* lineThickness,
                                                                     int* lineType)
{
    // Without a dialog the outputs are left untouched, so the caller should have set them
    // beforehand.
    if (dialogRecord) FillInTheCurveLine(lineColour_, lineThickness, lineType);
}
