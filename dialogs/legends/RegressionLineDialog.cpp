// The regression-line series dialog: set-up, the item hits, the kind-1 loader, the writes
// into the selected entries and the opener's reads.
#include "dialogs/legends/RegressionLineDialog.h"

#include "app/window/PortAndKindScopes.h"
#include "dialogs/common/PopupCodings.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "platform/core/CFString.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Runs the dialog for a series line, its markers, a regression line and a confidence belt, with a
// derived class for the binary-scatter chart. The constructors that take values end in
// SetUpTheControls, which registers the buttons, loads the controls through
// ReInsertTheseParameters and copies the result to slot 0 of the live arrays. After that
// CopyItemIntoSlots carries one changed item to the selected entries, and LoadSlot brings an
// entry's values back. Thicknesses, the marker size and the belt-fill flag are read from the
// controls, but colours, line types and the marker number from fields, so both must be loaded
// before anything is stored.
constexpr short kRegLineThickness = 5, kRegLineType = 7, kRegLineColour = 9, kRegMarkersShown = 10,
                kRegMarkerColour = 11, kRegMarker = 12, kRegMarkerSize = 14, kRegGroup = 15, kRegThickness = 17,
                kRegType = 19, kRegColour = 21, kBeltGroup = 22, kBeltThickness = 24, kBeltType = 26,
                kBeltColour = 28, kBeltBeside = 29, kBeltFillColour = 30, kBeltFilled = 31, kRegPreview = 32;

constexpr const char* kBeltGroupTitle = "Confidence Belt (Y on X Regression)";

} // namespace

// The common first step of the other constructors: the legend type is set here, before
// SetUpTheControls loads or stores any value.
LineObjectWithRegressionDialog::LineObjectWithRegressionDialog(short dialogID, BaseWindow* parent)
    : BaseLegendDialog(dialogID, parent)
{
    SetTheTypeOfLegend(kLineMarkerRegressionLegend);
}

LineObjectWithRegressionDialog::LineObjectWithRegressionDialog(
    BaseWindow* parent, RGBColor* lineColour_, RGBColor* markerColour_, SymbolMod* marker, int markerNumber_,
    int markerSize, int lineThickness, int lineType, int markersShown, RGBColor* regressionColour_,
    int regressionThickness, int regressionLineType_, int beltThickness, int beltLineType_, RGBColor* beltLineColour_,
    RGBColor* beltFillColour_, int beltFilled, char*)
    : LineObjectWithRegressionDialog(kRegressionLineDialogID, parent)
{
    SetUpTheControls(lineColour_, markerColour_, marker, markerNumber_, markerSize, lineThickness, lineType,
                     markersShown, regressionColour_, regressionThickness, regressionLineType_, beltThickness,
                     beltLineType_, beltLineColour_, beltFillColour_, beltFilled);
}

// The trailing int is unnamed and unread; it only tells this overload from the one above. What
// differs is the dialog record, kRegressionLineDialogAltID. The set-up call is the same, so a new
// argument for SetUpTheControls has to be added in both constructors and in the binary-scatter
// one.
LineObjectWithRegressionDialog::LineObjectWithRegressionDialog(
    BaseWindow* parent, RGBColor* lineColour_, RGBColor* markerColour_, SymbolMod* marker, int markerNumber_,
    int markerSize, int lineThickness, int lineType, int markersShown, RGBColor* regressionColour_,
    int regressionThickness, int regressionLineType_, int beltThickness, int beltLineType_, RGBColor* beltLineColour_,
    RGBColor* beltFillColour_, int beltFilled, char*, int)
    : LineObjectWithRegressionDialog(kRegressionLineDialogAltID, parent)
{
    SetUpTheControls(lineColour_, markerColour_, marker, markerNumber_, markerSize, lineThickness, lineType,
                     markersShown, regressionColour_, regressionThickness, regressionLineType_, beltThickness,
                     beltLineType_, beltLineColour_, beltFillColour_, beltFilled);
}

LineObjectWithRegressionDialog::~LineObjectWithRegressionDialog() = default;

// Needs the dialog record and does nothing without it, which leaves the fields at their initial
// values and the live arrays unfilled by this class.
void LineObjectWithRegressionDialog::SetUpTheControls(RGBColor* lineColour_, RGBColor* markerColour_,
                                                      SymbolMod* marker, int markerNumber_, int markerSize,
                                                      int lineThickness, int lineType, int markersShown,
                                                      RGBColor* regressionColour_, int regressionThickness,
                                                      int regressionLineType_, int beltThickness, int beltLineType_,
                                                      RGBColor* beltLineColour_, RGBColor* beltFillColour_,
                                                      int beltFilled)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    SetWTitle_Try_To_ConvertToSystemScript(platformWindow, nullptr);
    // The buttons are given the addresses of the fields that CopyItemIntoSlots and the opener's
    // reads use, not the caller's pointers, which may be null.
    AddLineTypeButton(kRegLineType, &currentLineType);
    AddLineTypeButton(kRegType, &regressionLineType);
    AddLineTypeButton(kBeltType, &beltLineType);
    SetMarkerButton(kRegMarker);
    AddColourButton({kRegLineColour, &lineColour, nullptr});
    AddColourButton({kRegMarkerColour, &markerColour, nullptr});
    AddColourButton({kRegColour, &regressionColour, nullptr});
    AddColourButton({kBeltColour, &beltLineColour, nullptr});
    AddColourButton({kBeltFillColour, &beltFillColour, nullptr});
    if (ControlRef group = UDialogUtils::GetItemControlHandle(dialogRecord, kBeltGroup)) {
        // The string created here is owned by this code, so it is released once the control has
        // been given it. If it cannot be created, the group keeps the title it had.
        CFStringRef title = CFStringCreateWithCString(nullptr, kBeltGroupTitle, kCFStringEncodingUTF8);
        if (title) {
            SetControlTitleWithCFString(group, title);
            CFRelease(title);
        }
    }
    UDialogUtils::SetItemValue(dialogRecord, kRegPreview, 1);
    // Comes before the two steps below for a reason. It ends by showing the picture that belongs
    // to markerNumber, which would replace the opener's own picture if that were set first, and
    // StoreDialogValuesForCancel reads the pop-ups that are filled here.
    ReInsertTheseParameters(lineColour_, markerColour_, markerNumber_, markerSize, lineThickness, lineType,
                            markersShown, regressionColour_, regressionThickness, regressionLineType_, beltThickness,
                            beltLineType_, beltLineColour_, beltFillColour_, beltFilled);
    // The clicked entry's own picture of its marker, where the opener has one.
    if (marker)
        if (ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, kRegMarker))
            if (UDialogUtils::ChangePictBevelButtonSymbolPict(c, marker, 1) != noErr)
                SendCharMessage("Change sym bevel err 2");
    StoreDialogValuesForCancel();
}

// Opens the two groups in steps: items 15 to 21 follow fittingOn, and items 22 to 28 need both
// fittingOn and beltOn. With both on, items 29 to 31 follow beltFilled. For example, fittingOn 1
// with beltOn 0 leaves the regression items active and turns 22 to 28 off.
void LineObjectWithRegressionDialog::EnableDisableAsNeeded(int fittingOn, int beltOn, int beltFilled)
{
    if (!dialogRecord) return;
    // A group's activation reaches the items laid out inside it.
    auto group = [&](short first, short last, bool on) {
        for (short item = first; item <= last; ++item) UDialogUtils::EnableDialogItem(dialogRecord, item, on);
    };
    group(kRegGroup, kRegColour, fittingOn != 0);
    if (fittingOn && beltOn) {
        group(kBeltGroup, kBeltColour, true);
        for (short item : {kBeltBeside, kBeltFillColour, kBeltFilled})
            UDialogUtils::EnableDialogItem(dialogRecord, item, beltFilled != 0);
    } else {
        group(kBeltGroup, kBeltColour, false);
    }
}

int LineObjectWithRegressionDialog::ThicknessOf(short item)
{
    // Turns the menu position back into a thickness code, the reverse of ThicknessPopupItem in
    // ReInsertTheseParameters. The code, not the position, is what the live arrays and the opener
    // receive.
    return ThicknessFromPopupItem(UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, item));
}

int LineObjectWithRegressionDialog::MarkerSizeStep()
{
    return MarkerSizeStepFromPopupItem(UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kRegMarkerSize));
}

// Only the activation changes. The marker colour, number and size keep their values while the
// markers are off, and are still stored and returned.
void LineObjectWithRegressionDialog::ActivateTheMarkerItems(bool on)
{
    for (short item : {kRegMarkerColour, kRegMarker, kRegMarkerSize}) UDialogUtils::EnableDialogItem(dialogRecord, item, on);
}

// Loads a whole set of values into the fields and the controls; the constructors and LoadSlot both
// depend on it. A null colour pointer leaves that colour as it was, while the numbers are taken as
// given. The live and cancel arrays are not written, so loading an entry does not change it.
void LineObjectWithRegressionDialog::ReInsertTheseParameters(
    RGBColor* lineColour_, RGBColor* markerColour_, int markerNumber_, int markerSize, int lineThickness, int lineType,
    int markersShown, RGBColor* regressionColour_, int regressionThickness, int regressionLineType_, int beltThickness,
    int beltLineType_, RGBColor* beltColour, RGBColor* beltSecondColour, int beltFlag)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    if (lineColour_) lineColour = *lineColour_;
    if (markerColour_) markerColour = *markerColour_;
    markerNumber = markerNumber_;
    // Reduced to 0 or 1, so that a value such as 5 becomes 1. ApplyItemHit flips this flag with a
    // logical not and compares it with the check box, which works only for these two values.
    markersShownFlag = static_cast<uint8_t>(markersShown != 0);
    if (regressionColour_) regressionColour = *regressionColour_;
    if (beltColour) beltLineColour = *beltColour;
    if (beltSecondColour) beltFillColour = *beltSecondColour;
    UDialogUtils::SetItemValue(dialogRecord, kBeltFilled, static_cast<int16_t>(beltFlag ? 1 : 0));
    if (HasMarkersShownBox()) UDialogUtils::SetItemValue(dialogRecord, kRegMarkersShown, markersShownFlag);
    for (auto [item, code] : {std::pair{kRegLineThickness, lineThickness}, std::pair{kRegThickness, regressionThickness},
                              std::pair{kBeltThickness, beltThickness}})
        UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, item, static_cast<int16_t>(ThicknessPopupItem(code)));
    // The three line types are set before the loop below, so the fields are complete even if a
    // button cannot be shown.
    currentLineType = lineType;
    regressionLineType = regressionLineType_;
    beltLineType = beltLineType_;
    // A button that fails ends the load here: the thickness pop-ups are already set, but the
    // marker size, the colour buttons and the marker picture still show their earlier state.
    for (auto [item, type] : {std::pair{kRegLineType, lineType}, std::pair{kRegType, regressionLineType_},
                              std::pair{kBeltType, beltLineType_}})
        if (!ShowLineTypeOnButton(item, type)) {
            SendCharMessage("LineObjectWithRegressionDialog err Ltyp 2");
            return;
        }
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kRegMarkerSize,
                                             static_cast<int16_t>(MarkerSizeStepPopupItem(markerSize)));
    // The buttons are shown from the fields rather than the arguments, since a field holds a
    // usable colour even where the argument was null.
    for (auto [item, colour] : {std::pair{kRegLineColour, &lineColour}, std::pair{kRegMarkerColour, &markerColour},
                                std::pair{kRegColour, &regressionColour}, std::pair{kBeltColour, &beltLineColour},
                                std::pair{kBeltFillColour, &beltFillColour}})
        if (!ShowColourOnButton(item, colour)) {
            SendCharMessage(item == kRegMarkerColour ? "LineObjectWithRegressionDialog err AsColorSelPal 2"
                                                     : "LineObjectWithRegressionDialog err AsColorSelPal 1");
            return;
        }
    ShowMarkerOnButton(kRegMarker, markerNumber);
    if (HasMarkersShownBox()) ActivateTheMarkerItems(markersShownFlag != 0);
}

// Writes the present values into slot 0 of the live arrays, not into the cancel arrays.
// ReInsertParametersForSelectedBrowserItem loads that slot when there is no legend list. The
// thicknesses, the marker size and the flags come from the controls, so the controls have to be
// filled first.
void LineObjectWithRegressionDialog::StoreDialogValuesForCancel()
{
    if (!dialogRecord) return;
    live.thickness[0] = static_cast<uint8_t>(ThicknessOf(kRegLineThickness));
    live.regressionThickness[0] = static_cast<uint8_t>(ThicknessOf(kRegThickness));
    live.beltThickness[0] = static_cast<uint8_t>(ThicknessOf(kBeltThickness));
    live.lineType[0] = static_cast<uint8_t>(currentLineType);
    live.regressionLineType[0] = static_cast<uint8_t>(regressionLineType);
    live.beltLineType[0] = static_cast<uint8_t>(beltLineType);
    live.lineColour[0] = lineColour;
    live.markerColour[0] = markerColour;
    live.regressionColour[0] = regressionColour;
    live.beltColour[0] = beltLineColour;
    live.beltSecondColour[0] = beltFillColour;
    live.markerNumber[0] = static_cast<int16_t>(markerNumber);
    live.markerSize[0] = static_cast<int8_t>(MarkerSizeStep());
    // A dialog without the markers-shown box counts its markers as shown, so 1 is stored;
    // FillInSelectedProperties reports the same.
    live.markersShown[0] = HasMarkersShownBox() ? static_cast<uint8_t>(UDialogUtils::GetItemValue(dialogRecord, kRegMarkersShown))
                                                : uint8_t{1};
    live.beltFlag[0] = static_cast<uint8_t>(UDialogUtils::GetItemValue(dialogRecord, kBeltFilled));
}

int LineObjectWithRegressionDialog::ApplyItemHit(short item)
{
    if (!dialogRecord) return 0;
    // The boxes are toggled before the shared handling below, so that whatever reads them later in
    // the same hit finds the new state.
    if (item == kBeltFilled || item == kRegPreview) UDialogUtils::ToggleCheckBox(dialogRecord, item);
    if (item == kRegMarkersShown && HasMarkersShownBox()) {
        // The field flips first and the box is then made to agree, which gives the right result
        // whether or not the box has already changed on screen. With the flag at 1 it becomes 0; a
        // box still at 1 is set to 0, and one already at 0 is left alone.
        markersShownFlag = static_cast<uint8_t>(!markersShownFlag);
        if (UDialogUtils::GetItemValue(dialogRecord, kRegMarkersShown) != markersShownFlag)
            UDialogUtils::SetItemValue(dialogRecord, kRegMarkersShown, markersShownFlag);
        ActivateTheMarkerItems(UDialogUtils::GetItemValue(dialogRecord, kRegMarkersShown) != 0);
    }
    OpenLegendButtonFromHit(item);
    DoLegendSynchStuff(item);
    // The record is looked at once more, because a dialog that went away during the calls above
    // must report 0 and not the item.
    return dialogRecord ? item : 0;
}

void LineObjectWithRegressionDialog::DoPreviewIfApplicableNoLegendList(int item)
{
    // The items whose change alters the drawing. The preview box, 32, is not among them, so
    // ticking it sends nothing through this method; the next change of a listed item does.
    static constexpr short kPreviewed[] = {5, 7, 9, 10, 11, 12, 14, 17, 19, 21, 24, 26, 28, 30, 31};
    if (!dialogRecord || std::find(std::begin(kPreviewed), std::end(kPreviewed), item) == std::end(kPreviewed)) return;
    if (UDialogUtils::GetItemValue(dialogRecord, kRegPreview)) SendPreviewToParent();
}

// Shows slot s of either the live or the cancel arrays. The casts are needed because
// ReInsertTheseParameters takes plain pointers; it only copies from them, so the arrays stay
// unchanged. The whole window is then marked for redrawing. The caller must have tested
// dialogRecord and must pass a valid slot.
void LineObjectWithRegressionDialog::LoadSlot(const LegendEntryArrays& a, int s)
{
    ReInsertTheseParameters(const_cast<RGBColor*>(&a.lineColour[s]), const_cast<RGBColor*>(&a.markerColour[s]),
                            a.markerNumber[s], a.markerSize[s], a.thickness[s], a.lineType[s], a.markersShown[s],
                            const_cast<RGBColor*>(&a.regressionColour[s]), a.regressionThickness[s],
                            a.regressionLineType[s], a.beltThickness[s], a.beltLineType[s],
                            const_cast<RGBColor*>(&a.beltColour[s]), const_cast<RGBColor*>(&a.beltSecondColour[s]),
                            a.beltFlag[s]);
    Rect bounds;
    GetPortBounds(windowPort, &bounds);
    InvalWindowRect(platformWindow, &bounds);
}

void LineObjectWithRegressionDialog::ReInsertParametersForSelectedBrowserItem(long row, int through)
{
    if (!dialogRecord) return;
    // Without a legend list the row means nothing, and the single entry is in slot 0, where
    // StoreDialogValuesForCancel put it.
    LoadSlot(live, HasLegendList() ? SlotOfRow(row, through) : 0);
}

void LineObjectWithRegressionDialog::PropagatePropertiesToAllSelectedItems(long* slots, long count, long item)
{
    if (!dialogRecord || item == 1 || item == 2) return;
    // The slots are written even with the preview box off, so the change is kept in the live
    // arrays and only the send is skipped. Items 1 and 2 are turned away above, as they change no
    // attribute.
    CopyItemIntoSlots(slots, count, item);
    if (UDialogUtils::GetItemValue(dialogRecord, kRegPreview)) SendPreviewToParent();
}

// Writes the one attribute behind the hit item into each listed slot, and leaves the rest so that
// selected entries keep their own values. With slots 1 and 4 listed and item 21 hit, both take
// regressionColour, but their thicknesses and line types stay. An item without a case, such as 32,
// writes nothing. A new control needs a case here as well as a place in StoreDialogValuesForCancel
// and LoadSlot.
void LineObjectWithRegressionDialog::CopyItemIntoSlots(long* slots, long count, long item)
{
    ForEachListedSlot(slots, count, [&](long s) {
        switch (item) {
        // The arrays hold narrow types, so a thickness code or line type has to lie within 0 to
        // 255: 255 is kept, while 256 would be stored as 0.
        case kRegLineThickness: live.thickness[s] = static_cast<uint8_t>(ThicknessOf(kRegLineThickness)); break;
        case kRegLineType: live.lineType[s] = static_cast<uint8_t>(currentLineType); break;
        case kRegLineColour: live.lineColour[s] = lineColour; break;
        case kRegMarkersShown:
            live.markersShown[s] = static_cast<uint8_t>(UDialogUtils::GetItemValue(dialogRecord, kRegMarkersShown));
            break;
        case kRegMarkerColour: live.markerColour[s] = markerColour; break;
        // The marker number is stored in 16 bits with a sign, and the size step below in 8, so
        // both must stay within those ranges.
        case kRegMarker: live.markerNumber[s] = static_cast<int16_t>(markerNumber); break;
        case kRegMarkerSize: live.markerSize[s] = static_cast<int8_t>(MarkerSizeStep()); break;
        case kRegThickness: live.regressionThickness[s] = static_cast<uint8_t>(ThicknessOf(kRegThickness)); break;
        case kRegType: live.regressionLineType[s] = static_cast<uint8_t>(regressionLineType); break;
        case kRegColour: live.regressionColour[s] = regressionColour; break;
        case kBeltThickness: live.beltThickness[s] = static_cast<uint8_t>(ThicknessOf(kBeltThickness)); break;
        case kBeltType: live.beltLineType[s] = static_cast<uint8_t>(beltLineType); break;
        case kBeltColour: live.beltColour[s] = beltLineColour; break;
        case kBeltFillColour: live.beltSecondColour[s] = beltFillColour; break;
        case kBeltFilled: live.beltFlag[s] = static_cast<uint8_t>(UDialogUtils::GetItemValue(dialogRecord, kBeltFilled)); break;
        default: break;
        }
    });
}

// Any output pointer may be null and is then skipped. The result repeats the markers-shown state,
// which is 1 for a dialog without the box. Without a dialog record the result is 0 and the outputs
// are not touched, so the caller has to give them values beforehand.
int LineObjectWithRegressionDialog::FillInSelectedProperties(RGBColor* lineColour_, RGBColor* markerColour_,
                                                             int* markerNumber_, int* markerSize, int* lineThickness,
                                                             int* lineType, int* markersShown)
{
    if (!dialogRecord) return 0;
    const int shown = HasMarkersShownBox() ? UDialogUtils::GetItemValue(dialogRecord, kRegMarkersShown) : 1;
    if (lineColour_) *lineColour_ = lineColour;
    if (markerColour_) *markerColour_ = markerColour;
    if (markerNumber_) *markerNumber_ = markerNumber;
    if (markerSize) *markerSize = MarkerSizeStep();
    if (lineThickness) *lineThickness = ThicknessOf(kRegLineThickness);
    if (lineType) *lineType = currentLineType;
    if (markersShown) *markersShown = shown;
    return shown;
}

// The counterpart for the regression line and the belt, with the same handling of null pointers
// and of an absent record. The result is the state of the belt-fill box, also written to
// beltFilled; the two thicknesses are read from their pop-ups at the time of the call.
int LineObjectWithRegressionDialog::FillInRegressionLineProperties(RGBColor* regressionColour_,
                                                                   int* regressionThickness, int* regressionLineType_,
                                                                   RGBColor* beltLineColour_, RGBColor* beltFillColour_,
                                                                   int* beltThickness, int* beltLineType_,
                                                                   int* beltFilled)
{
    if (!dialogRecord) return 0;
    const int filled = UDialogUtils::GetItemValue(dialogRecord, kBeltFilled);
    if (regressionColour_) *regressionColour_ = regressionColour;
    if (regressionThickness) *regressionThickness = ThicknessOf(kRegThickness);
    if (regressionLineType_) *regressionLineType_ = regressionLineType;
    if (beltLineColour_) *beltLineColour_ = beltLineColour;
    if (beltFillColour_) *beltFillColour_ = beltFillColour;
    if (beltThickness) *beltThickness = ThicknessOf(kBeltThickness);
    if (beltLineType_) *beltLineType_ = beltLineType;
    if (beltFilled) *beltFilled = filled;
    return filled;
}

// ---- the binary-scatter form ------------------------------------------------------------------------

LineObjectWithRegressionForBinaryScatterDialog::LineObjectWithRegressionForBinaryScatterDialog(
    BaseWindow* parent, RGBColor* lineColour_, RGBColor* markerColour_, SymbolMod* marker, int markerNumber_,
    int markerSize, int lineThickness, int lineType, RGBColor* regressionColour_, int regressionThickness,
    int regressionLineType_, int beltThickness, int beltLineType_, RGBColor* beltLineColour_, RGBColor* beltFillColour_,
    int beltFilled, char*)
    : LineObjectWithRegressionDialog(kBinaryScatterRegressionDialogID, parent)
{
    if (!dialogRecord) return;
    // Keeps the opening values for the cancel arrays, which
    // ReInsertCancelParametersForSelectedBrowserItem later shows through LoadSlot.
    // SetUpTheControls fills only the live slot, so this call has to be made separately.
    SetTheCancelParametersForSingle(lineColour_, markerColour_, marker, markerNumber_, markerSize, lineThickness,
                                    lineType, regressionColour_, regressionThickness, regressionLineType_,
                                    beltThickness, beltLineType_, beltLineColour_, beltFillColour_, beltFilled);
    // The starting point for FillInTheOriginalMarkerDefinitions until a preview moves it on. A
    // null marker colour leaves originalMarkerColour at its initial value.
    originalMarkerNumber = markerNumber_;
    if (markerColour_) originalMarkerColour = *markerColour_;
    originalMarkerSize = markerSize;
    // The 1 stands in the place of markersShown: this form takes no such argument, and its markers
    // are always loaded as shown.
    SetUpTheControls(lineColour_, markerColour_, marker, markerNumber_, markerSize, lineThickness, lineType, 1,
                     regressionColour_, regressionThickness, regressionLineType_, beltThickness, beltLineType_,
                     beltLineColour_, beltFillColour_, beltFilled);
}

LineObjectWithRegressionForBinaryScatterDialog::~LineObjectWithRegressionForBinaryScatterDialog() = default;

void LineObjectWithRegressionForBinaryScatterDialog::EnableDisableAsNeeded(int fittingOn, int beltOn, int beltFilled,
                                                                           int groupMode)
{
    LineObjectWithRegressionDialog::EnableDisableAsNeeded(fittingOn, beltOn, beltFilled);
    // Item 3 lies outside the groups that the base method handles and follows groupMode alone,
    // whatever the fitting and belt flags are.
    if (dialogRecord) UDialogUtils::EnableDialogItem(dialogRecord, 3, groupMode != 0);
}

void LineObjectWithRegressionForBinaryScatterDialog::HandleDialogItemBevelButtonAsColorSelPallette(ControlRef control,
                                                                                                   RGBColor* colour)
{
    // This chart's markers come from the viewers' marker colours.
    HandleDialogItemBevelButtonAsColorSelPalletteViewerContext(control, colour);
}

// Moves the original marker up to the one just sent. The callers run it after SendPreviewToParent,
// so while a preview is being sent the originals still describe the marker before it. Number and
// colour come from fields, the size from its pop-up.
void LineObjectWithRegressionForBinaryScatterDialog::TakeTheCurrentMarkerAsOriginal()
{
    originalMarkerNumber = markerNumber;
    originalMarkerColour = markerColour;
    originalMarkerSize = MarkerSizeStep();
}

int LineObjectWithRegressionForBinaryScatterDialog::ApplyItemHit(short item)
{
    const int code = LineObjectWithRegressionDialog::ApplyItemHit(item);
    // The local markers are put back after the base class has finished with the hit, and only if
    // the dialog record is still there. The base result is returned unchanged.
    if (dialogRecord && item == 2) RestoreTheLocalMarkers();
    return code;
}

void LineObjectWithRegressionForBinaryScatterDialog::DoPreviewIfApplicableNoLegendList(int item)
{
    // Unlike the base list this one has 32 and lacks 10. ApplyItemHit toggles the preview box
    // itself, so turning it on passes the next test and can send a preview at once, while turning
    // it off stops there.
    static constexpr short kPreviewed[] = {5, 7, 9, 11, 12, 14, 17, 19, 21, 24, 26, 28, 30, 31, 32};
    if (!dialogRecord || std::find(std::begin(kPreviewed), std::end(kPreviewed), item) == std::end(kPreviewed)) return;
    // With local marker records nothing is sent from here; PropagatePropertiesToAllSelectedItems
    // sends the preview after writing the marker groups.
    if (!UDialogUtils::GetItemValue(dialogRecord, kRegPreview) || localMarkers) return;
    SendPreviewToParent();
    TakeTheCurrentMarkerAsOriginal();
}

void LineObjectWithRegressionForBinaryScatterDialog::ReInsertCancelParametersForSelectedBrowserItem(long row,
                                                                                                    int through)
{
    if (!dialogRecord) return;
    // The same loader as for the live values, but fed from the cancel arrays, so the controls show
    // the opening values while the live slots stay as they are.
    LoadSlot(cancel, HasLegendList() ? SlotOfRow(row, through) : 0);
}

void LineObjectWithRegressionForBinaryScatterDialog::PropagatePropertiesToAllSelectedItems(long* slots, long count,
                                                                                           long item)
{
    if (!dialogRecord || item == 1 || item == 2) return;
    CopyItemIntoSlots(slots, count, item);
    // With the box off the change rests in the live slots: neither the marker groups nor the
    // opener hear of it from this call.
    if (!UDialogUtils::GetItemValue(dialogRecord, kRegPreview)) return;
    // Without local records the opener gets the preview first and the originals follow, so that it
    // can still compare the old marker with the new one during the send.
    if (!localMarkers) {
        SendPreviewToParent();
        TakeTheCurrentMarkerAsOriginal();
        return;
    }
    LocalMarkerChange change;
    // Only the three marker items describe a change to the objects' markers. Each fills the one
    // member it needs: hitting item 14 gives kSize with the step from the pop-up, while item 11
    // gives kColour with 0 as an unused number.
    if (item == kRegMarker) change = {LocalMarkerChange::kNumber, static_cast<int>(markerNumber), {}};
    else if (item == kRegMarkerSize) change = {LocalMarkerChange::kSize, MarkerSizeStep(), {}};
    else if (item == kRegMarkerColour) change = {LocalMarkerChange::kColour, 0, markerColour};
    // The groups are written before the preview is sent, so the objects already carry the new
    // marker when the opener is called.
    WriteIntoTheLocalMarkerGroups(slots, count, change);
    SendPreviewToParent();
}

// Passes null for the markers-shown output, which the base method skips, and drops its result, as
// this form has no markers-shown value to report.
void LineObjectWithRegressionForBinaryScatterDialog::FillInSelectedProperties(RGBColor* lineColour_,
                                                                              RGBColor* markerColour_,
                                                                              int* markerNumber_, int* markerSize,
                                                                              int* lineThickness, int* lineType)
{
    LineObjectWithRegressionDialog::FillInSelectedProperties(lineColour_, markerColour_, markerNumber_, markerSize,
                                                             lineThickness, lineType, nullptr);
}

// Gives the marker last sent in a preview without local records, or the constructor's marker if
// there was none. An opener can set this beside FillInSelectedProperties to see what has changed.
// Null outputs are skipped, and without a dialog record nothing is written.
void LineObjectWithRegressionForBinaryScatterDialog::FillInTheOriginalMarkerDefinitions(int* number, RGBColor* colour,
                                                                                        int* size)
{
    if (!dialogRecord) return;
    if (number) *number = originalMarkerNumber;
    if (colour) *colour = originalMarkerColour;
    if (size) *size = originalMarkerSize;
}
