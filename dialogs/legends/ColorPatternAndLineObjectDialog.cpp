// The fill, pattern and outline dialog: set-up, the fill switch and the radio pair, the
// pickers, the thickness coding, loading and propagating entries, and the preview.
#include "dialogs/legends/ColorPatternAndLineObjectDialog.h"

#include "app/window/PortAndKindScopes.h"
#include "dialogs/common/PopupCodings.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/patterns/PatternMod.h"
#include "platform/windows/Windows.h"

namespace {
// Edits one fill, a plain colour or a pattern, together with its outline, either alone or for the
// selected entries of a legend list. The current values sit in members that ApplyItemHit changes
// and ShowTheFillAndOutline paints into the controls. For a list, a row's entry is loaded from the
// live arrays, and PropagatePropertiesToAllSelectedItems writes a changed property back to the
// listed slots. The thickness is not kept in a member here: the popup holds it and
// GetLineThickness reads it.
constexpr short kOutlineFillBox = 3, kOutlineFillColour = 4, kOutlinePattern = 5, kOutlineColour = 9,
                kOutlineThickness = 11, kOutlinePreview = 13;
}

ColorPatternAndLineObjectDialog::ColorPatternAndLineObjectDialog(BaseWindow* parent, RGBColor* fill, int pattern,
                                                                 unsigned char usePattern_, unsigned char useFill_,
                                                                 unsigned char thickness, RGBColor* outline,
                                                                 char* title, int quartz)
    : PatternFillLegendDialog(kColorPatternAndLineObjectDialogID, parent, quartz)
{
    if (!dialogRecord) return;
    SetTheTypeOfLegend(kFillAndOutlineLegend);
    SetTheCancelParametersForSingleFill(fill, pattern, usePattern_, useFill_, thickness, outline);
    PortScope portScope(windowPort);
    SetWTitle_Try_To_ConvertToSystemScript(platformWindow, title);
    // Checked before any button is added; a missing one sets setUpStopped and leaves before the
    // parameters are loaded.
    for (short item : {kOutlineFillColour, kOutlinePattern, kOutlineColour})
        if (!UDialogUtils::GetItemControlHandle(dialogRecord, item)) {
            SendCharMessage("LineObjectDialog err AsColorSelPal 1");
            setUpStopped = true;
            return;
        }
    AddColourButton({kOutlineFillColour, &windowColour, [this] { ShowTheFillAndOutline(); }});
    AddColourButton({kOutlineColour, &secondWindowColour, [this] { ShowTheFillAndOutline(); }});
    ReInsertTheseParameters(fill, pattern, usePattern_, useFill_, thickness, outline);
    UDialogUtils::SetItemValue(dialogRecord, kOutlinePreview, 1);
}

ColorPatternAndLineObjectDialog::~ColorPatternAndLineObjectDialog() = default;

int ColorPatternAndLineObjectDialog::GetLineThickness()
{
    // 255 is the answer without a dialog. Otherwise the popup item is turned into the coded
    // thickness and cut to one byte, the width stored in the live arrays.
    if (!dialogRecord) return 255;
    return static_cast<uint8_t>(
        ThicknessFromPopupItem(UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kOutlineThickness)));
}

void ColorPatternAndLineObjectDialog::ShowTheFillAndOutline()
{
    ControlRef fill = UDialogUtils::GetItemControlHandle(dialogRecord, kOutlineFillColour);
    ControlRef pattern = UDialogUtils::GetItemControlHandle(dialogRecord, kOutlinePattern);
    ControlRef outline = UDialogUtils::GetItemControlHandle(dialogRecord, kOutlineColour);
    if (!fill || !pattern || !outline) {
        SendCharMessage("LineObjectDialog err AsColorSelPal 1");
        return;
    }
    PaintTheColourButton(fill, &windowColour);
    PaintThePatternButton(pattern);
    PaintTheColourButton(outline, &secondWindowColour);
    // Items 4 and 5 work as a radio pair: both follow usePattern, so exactly one is on.
    UDialogUtils::SetItemValue(dialogRecord, kOutlineFillColour, usePattern ? 0 : 1);
    UDialogUtils::SetItemValue(dialogRecord, kOutlinePattern, usePattern ? 1 : 0);
    UDialogUtils::SetItemValue(dialogRecord, kOutlineFillBox, useFill ? 1 : 0);
    // The fill's values stay while it is off.
    for (short item : {short(4), short(5), short(6), short(7)})
        UDialogUtils::EnableDialogItem(dialogRecord, item, useFill != 0);
}

void ColorPatternAndLineObjectDialog::ReInsertTheseParameters(RGBColor* fill, int pattern, unsigned char usePattern_,
                                                              unsigned char useFill_, unsigned char thickness,
                                                              RGBColor* outline)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    // A null colour keeps the present one, while the pattern, the switches and the thickness are
    // replaced on every call.
    if (fill) windowColour = *fill;
    if (outline) secondWindowColour = *outline;
    patternNumber = pattern;
    usePattern = usePattern_ ? 1 : 0;
    useFill = useFill_ ? 1 : 0;
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kOutlineThickness,
                                             static_cast<int16_t>(ThicknessPopupItem(thickness)));
    ShowTheFillAndOutline();
}

int ColorPatternAndLineObjectDialog::ApplyItemHit(short item)
{
    if (!dialogRecord) return 0;
    switch (item) {
    case kOutlineFillBox:
        useFill = UDialogUtils::ToggleCheckBox(dialogRecord, item) ? 1 : 0;
        ShowTheFillAndOutline();
        break;
    case kOutlineFillColour:
        usePattern = 0;
        ShowTheFillAndOutline();
        break;
    case kOutlinePattern:
        if (ControlRef button = UDialogUtils::GetItemControlHandle(dialogRecord, item)) OpenThePatternPicker(button);
        // Set whatever the outcome in the picker, so a hit on the pattern button selects the
        // pattern even if its number stays the same.
        usePattern = 1;
        ShowTheFillAndOutline();
        break;
    case kOutlinePreview: UDialogUtils::ToggleCheckBox(dialogRecord, item); break;
    default: break;
    }
    DoLegendSynchStuff(item);
    // dialogRecord is tested again after DoLegendSynchStuff, so the hit is reported as 0 if the
    // record has gone by then.
    return dialogRecord ? item : 0;
}

void ColorPatternAndLineObjectDialog::ReInsertParametersForSelectedBrowserItem(long row, int through)
{
    if (!dialogRecord) return;
    // The live arrays run in parallel: one slot index gives all the properties of an entry.
    const int s = SlotOfRow(row, through);
    ReInsertTheseParameters(&live.fillColour[s], live.pattern[s], live.patternUsed[s], live.fillUsed[s],
                            live.thickness[s], &live.lineColour[s]);
    FinishShowingTheEntry(kOutlinePreview);
}

void ColorPatternAndLineObjectDialog::PropagatePropertiesToAllSelectedItems(long* slots, long count, long item)
{
    if (!dialogRecord || item == 1 || item == 2) return;
    ForEachListedSlot(slots, count, [&](long s) {
        // Only the property that was hit is copied, so after a change of thickness the entries
        // keep their different fill and outline colours.
        switch (item) {
        case kOutlineFillBox: live.fillUsed[s] = useFill; break;
        case kOutlineFillColour: live.fillColour[s] = windowColour; break;
        // A pattern takes its colour along, so windowColour is stored with the number.
        case kOutlinePattern:
            live.pattern[s] = static_cast<uint16_t>(patternNumber);
            live.fillColour[s] = windowColour;
            break;
        case kOutlineColour: live.lineColour[s] = secondWindowColour; break;
        case kOutlineThickness: live.thickness[s] = static_cast<uint8_t>(GetLineThickness()); break;
        default: break;
        }
        // The fill colour case stores just the colour; that it replaces a pattern is recorded
        // here.
        live.patternUsed[s] = usePattern;
    });
    // Sent once after the loop, when all the listed slots hold their new values.
    if (UDialogUtils::GetItemValue(dialogRecord, kOutlinePreview)) SendPreviewToParent();
}

void ColorPatternAndLineObjectDialog::DoPreviewIfApplicableNoLegendList(int item)
{
    if (!dialogRecord || !UDialogUtils::GetItemValue(dialogRecord, kOutlinePreview)) return;
    // Item 2 first puts slot 0 of the cancel values back into the dialog, so the preview that
    // follows shows those and not the edited ones.
    if (item == 2)
        ReInsertTheseParameters(&cancel.fillColour[0], cancel.pattern[0], cancel.patternUsed[0], cancel.fillUsed[0],
                                cancel.thickness[0], &cancel.lineColour[0]);
    SendPreviewToParent();
}
