// The fill colour and pattern dialog: set-up, the radio pair of colour and pattern, the
// pickers, loading and propagating entries, and the preview.
#include "dialogs/legends/ColorPatternObjectDialog.h"

#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/patterns/PatternMod.h"
#include "platform/windows/Windows.h"

namespace {
constexpr short kFillColourButton = 3, kFillPatternButton = 4, kFillPatternCaption = 6, kFillPreview = 7;
}

// ---- what both fill dialogs share -------------------------------------------------------------------

PatternFillLegendDialog::PatternFillLegendDialog(short dialogID, BaseWindow* parent, int quartz)
    : BaseLegendDialog(dialogID, parent), quartzFlag(quartz)
{
}

int PatternFillLegendDialog::WasWindowCreationSuccessful()
{
    // A stop at a missing button comes after the dialog record was found, so the flag is tested
    // first and answers 0 by itself.
    return !setUpStopped && BaseLegendDialog::WasWindowCreationSuccessful();
}

void PatternFillLegendDialog::HandleDialogItemBevelButtonAsColorSelPallette(ControlRef control, RGBColor* colour)
{
    RunTheHistPieColourPicker(control, colour);
}

void PatternFillLegendDialog::OpenThePatternPicker(ControlRef button)
{
    HandleDialogItemBevelButtonAsPatternSelPallette(button, quartzFlag);
}

void PatternFillLegendDialog::PaintTheColourButton(ControlRef button, RGBColor* colour)
{
    if (UDialogUtils::ChangePictBevelButtonColorPict(button, colour, 1) != noErr)
        SendCharMessage("Change pict bevel err 1");
}

void PatternFillLegendDialog::PaintThePatternButton(ControlRef button)
{
    // Only the picture gets the converted number. Storing the result in patternNumber would
    // convert it again at the next paint.
    if (UDialogUtils::ChangePictBevelButtonPatternPict(
            button, static_cast<int>(WindowPatternNumForQuartz(quartzFlag, patternNumber)), 1, &windowColour) != noErr)
        SendCharMessage("Change pat pic bevel err 1");
}

void PatternFillLegendDialog::FinishShowingTheEntry(short previewItem)
{
    // The flag is cleared whether or not the preview box is on, so a refresh that was pending with
    // the box off is dropped and not kept for later.
    if (listNeedsRefresh) {
        listNeedsRefresh = 0;
        if (UDialogUtils::GetItemValue(dialogRecord, previewItem)) SendPreviewToParent();
    }
    Rect bounds{};
    GetPortBounds(windowPort, &bounds);
    // This only marks the window for redrawing; the drawing itself comes with the next update.
    InvalWindowRect(platformWindow, &bounds);
}

// ---- the fill dialog -----------------------------------------------------------------------------------

ColorPatternObjectDialog::ColorPatternObjectDialog(BaseWindow* parent, RGBColor* colour, int pattern,
                                                   unsigned char usePattern_, char* title, int quartz)
    : PatternFillLegendDialog(kColorPatternObjectDialogID, parent, quartz)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    // The cancel copy is taken from the arguments, so edits to the window's values do not touch
    // it. DoPreviewIfApplicableNoLegendList reads it back from slot 0.
    SetTheCancelParametersForSingleFill(colour, pattern, usePattern_);
    SetTheTypeOfLegend(kFillLegend);
    SetWTitle_Try_To_ConvertToSystemScript(platformWindow, title);
    if (colour) windowColour = *colour;
    patternNumber = pattern;
    // Any non-zero argument becomes 1, because this value is written as it is into the entries'
    // use-pattern flags.
    usePattern = usePattern_ ? 1 : 0;
    // Both buttons are needed before anything is registered or painted. When one is missing, the
    // rest of the set-up is skipped and WasWindowCreationSuccessful answers 0.
    if (!UDialogUtils::GetItemControlHandle(dialogRecord, kFillColourButton) ||
        !UDialogUtils::GetItemControlHandle(dialogRecord, kFillPatternButton)) {
        SendCharMessage("LineObjectDialog err AsColorSelPal 1");
        setUpStopped = true;
        return;
    }
    // The picker opens from the press; its button then shows the pair as the values say.
    AddColourButton({kFillColourButton, &windowColour, [this] {
                         // Picking a plain colour switches the pattern off. In ignore-patterns
                         // mode the flag keeps the value it was given.
                         if (!ignorePatterns) usePattern = 0;
                         ShowTheFill();
                     }});
    ShowTheFill();
    UDialogUtils::SetItemValue(dialogRecord, kFillPreview, 1);
}

ColorPatternObjectDialog::~ColorPatternObjectDialog() = default;

void ColorPatternObjectDialog::SetTheRadioPair(bool plain)
{
    // With plain false the colour button gets 0 and the pattern button 1. In ignore-patterns mode
    // the colour button gets 1 whatever plain says, and the hidden pattern button is left alone.
    UDialogUtils::SetItemValue(dialogRecord, kFillColourButton, plain || ignorePatterns ? 1 : 0);
    if (!ignorePatterns) UDialogUtils::SetItemValue(dialogRecord, kFillPatternButton, plain ? 0 : 1);
}

void ColorPatternObjectDialog::ShowTheFill()
{
    if (!dialogRecord) return;
    ControlRef colourButton = UDialogUtils::GetItemControlHandle(dialogRecord, kFillColourButton);
    ControlRef patternButton = UDialogUtils::GetItemControlHandle(dialogRecord, kFillPatternButton);
    // The pattern button must exist even in ignore-patterns mode, where it is hidden but still
    // part of the dialog.
    if (!colourButton || !patternButton) {
        SendCharMessage("LineObjectDialog err AsColorSelPal 1");
        return;
    }
    PaintTheColourButton(colourButton, &windowColour);
    if (!ignorePatterns) PaintThePatternButton(patternButton);
    SetTheRadioPair(usePattern == 0);
}

void ColorPatternObjectDialog::MakeDialogIgnorePatterns(int ignore)
{
    ignorePatterns = ignore ? 1 : 0;
    // Only switching the mode on touches the dialog's items; a call with 0 changes the flag alone.
    if (!ignore || !dialogRecord) return;
    UDialogUtils::ShowDialogItem(dialogRecord, kFillPatternCaption, false);
    UDialogUtils::ShowDialogItem(dialogRecord, kFillPatternButton, false);
    UDialogUtils::SetItemValue(dialogRecord, kFillColourButton, 1);
}

int ColorPatternObjectDialog::ApplyItemHit(short item)
{
    if (!dialogRecord) return 0;
    // The colour button has no branch here, since its picker and its change of usePattern run
    // through the callback registered in the constructor.
    if (item == kFillPatternButton) {
        ControlRef button = UDialogUtils::GetItemControlHandle(dialogRecord, kFillPatternButton);
        if (!button) {
            SendCharMessage("Basedialog err AsColorSelPal 0");
            return 0;
        }
        OpenThePatternPicker(button);
        // The press itself selects the pattern half of the pair, whatever was done in the picker,
        // which reports no result here.
        usePattern = 1;
        ShowTheFill();
    } else if (item == kFillPreview) {
        UDialogUtils::ToggleCheckBox(dialogRecord, item);
    }
    // This runs after the values and the preview box have changed, so whatever it triggers works
    // with the new state.
    DoLegendSynchStuff(item);
    return dialogRecord ? item : 0;
}

void ColorPatternObjectDialog::ReInsertParametersForSelectedBrowserItem(long row, int through)
{
    if (!dialogRecord) return;
    const int s = SlotOfRow(row, through);
    windowColour = live.fillColour[s];
    patternNumber = live.pattern[s];
    usePattern = live.patternUsed[s] ? 1 : 0;
    ShowTheFill();
    FinishShowingTheEntry(kFillPreview);
}

void ColorPatternObjectDialog::PropagatePropertiesToAllSelectedItems(long* slots, long count, long item)
{
    // Items 1 and 2 are OK and Cancel by the Dialog Manager's convention and carry no property to
    // spread.
    if (!dialogRecord || item == 1 || item == 2) return;
    ForEachListedSlot(slots, count, [&](long s) {
        if (item == kFillColourButton) live.fillColour[s] = windowColour;
        if (item == kFillPatternButton) {
            live.pattern[s] = static_cast<uint16_t>(patternNumber);
            // The pattern picker can change the colour as well, so both are written. A hit on the
            // colour button with usePattern 0 writes the colour and a flag of 0, and leaves each
            // slot's pattern number as it was.
            live.fillColour[s] = windowColour;
        }
        if (!ignorePatterns) live.patternUsed[s] = usePattern;
    });
    if (UDialogUtils::GetItemValue(dialogRecord, kFillPreview)) SendPreviewToParent();
}

void ColorPatternObjectDialog::DoPreviewIfApplicableNoLegendList(int item)
{
    if (!dialogRecord || !UDialogUtils::GetItemValue(dialogRecord, kFillPreview)) return;
    // Cancel restores the values before the message goes out, because the parent redraws from what
    // it reads back from this dialog.
    if (item == 2) {
        windowColour = cancel.fillColour[0];
        patternNumber = cancel.pattern[0];
        usePattern = cancel.patternUsed[0] ? 1 : 0;
        ShowTheFill();
    }
    SendPreviewToParent();
}
