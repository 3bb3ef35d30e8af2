// The global and local marker dialogs.
#include "dialogs/legends/MarkerDialogs.h"

#include "app/window/PortAndKindScopes.h"
#include "dialogs/common/PopupCodings.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "platform/windows/Windows.h"

namespace {
// Runs the two marker dialogs through one shared class whose local flag picks the differences: the
// legend type, the colour palette and whether a preview is sent without a list. A hit goes through
// ApplyItemHit, and the chosen values then reach either the single entry or the live slots of the
// selected entries. The colour and the marker number are kept in fields, while the size is read
// back from its pop-up. The entry values trail behind: they are replaced after a preview has been
// sent, so during the send they still describe the previous marker.
constexpr short kMarkerDialogColour = 4, kMarkerDialogSymbol = 5, kMarkerDialogSize = 7, kMarkerDialogPreview = 8;
}

// The entry and cancel values are stored before the dialogRecord test, so they are set even when
// there is no dialog to fill. The colour button is registered with the address of the colour
// member, not with the caller's pointer, which may be null.
MarkerLegendDialog::MarkerLegendDialog(short dialogID, BaseWindow* parent, bool local_, RGBColor* colour_,
                                       SymbolMod* marker, int markerNumber_, int markerSize)
    : BaseLegendDialog(dialogID, parent), local(local_)
{
    if (local) SetTheTypeOfLegend(kMarkerLegend);
    if (colour_) colour = entryColour = *colour_;
    markerNumber = entryMarker = markerNumber_;
    entrySize = markerSize;
    SetTheCancelParametersForMarkers(colour_, markerNumber_, markerSize);
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    SetWTitle_Try_To_ConvertToSystemScript(platformWindow, nullptr);
    SetMarkerButton(kMarkerDialogSymbol);
    AddColourButton({kMarkerDialogColour, &colour, nullptr});
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kMarkerDialogSize,
                                             static_cast<int16_t>(MarkerSizeStepPopupItem(markerSize)));
    if (!ShowColourOnButton(kMarkerDialogColour, &colour)) {
        SendCharMessage(local ? "LocalMarkerDialog err AsColorSelPal 1" : "GlobalMarkerDialog err AsColorSelPal 1");
        return;
    }
    ControlRef symbol = UDialogUtils::GetItemControlHandle(dialogRecord, kMarkerDialogSymbol);
    if (!symbol) {
        SendCharMessage(local ? "LocalMarkerDialog err mar" : "GlobalMarkerDialog err mar");
        return;
    }
    // A picture supplied by the opener is shown in place of the one for markerNumber. The number
    // is kept either way, and it is what the reads return.
    if (marker) {
        if (UDialogUtils::ChangePictBevelButtonSymbolPict(symbol, marker, 1) != noErr) SendCharMessage("Change sym bevel err 2");
    } else {
        ShowMarkerOnButton(kMarkerDialogSymbol, markerNumber);
    }
    UDialogUtils::SetItemValue(dialogRecord, kMarkerDialogPreview, 1);
}

MarkerLegendDialog::~MarkerLegendDialog() = default;

GlobalMarkerDialog::GlobalMarkerDialog(BaseWindow* parent, RGBColor* colour, SymbolMod* marker, int markerNumber,
                                       int markerSize, char*)
    : MarkerLegendDialog(kGlobalMarkerDialogID, parent, false, colour, marker, markerNumber, markerSize)
{
}

LocalMarkerDialog::LocalMarkerDialog(BaseWindow* parent, RGBColor* colour, SymbolMod* marker, int markerNumber,
                                     int markerSize, char*)
    : MarkerLegendDialog(kLocalMarkerDialogID, parent, true, colour, marker, markerNumber, markerSize)
{
}

void MarkerLegendDialog::HandleDialogItemBevelButtonAsColorSelPallette(ControlRef control, RGBColor* colour_)
{
    // Data sources take the viewers' marker colours; local markers the axis colours.
    if (local) BaseLegendDialog::HandleDialogItemBevelButtonAsColorSelPallette(control, colour_);
    else HandleDialogItemBevelButtonAsColorSelPalletteViewerContext(control, colour_);
}

// The pop-up is the only store of the chosen size, so this needs a dialogRecord; the public
// methods that lead here test it at their start.
int MarkerLegendDialog::SizeStep()
{
    return MarkerSizeStepFromPopupItem(UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kMarkerDialogSize));
}

void MarkerLegendDialog::TakeTheCurrentAsEntry()
{
    entryMarker = markerNumber;
    entryColour = colour;
    entrySize = SizeStep();
}

int MarkerLegendDialog::ApplyItemHit(short item)
{
    if (!dialogRecord) return 0;
    if (item == kMarkerDialogPreview) UDialogUtils::ToggleCheckBox(dialogRecord, item);
    OpenLegendButtonFromHit(item);
    DoLegendSynchStuff(item);
    // The record is tested again after the calls above, so a dialog that went away during them
    // reports 0 and item 2 restores nothing.
    if (!dialogRecord) return 0;
    if (item == 2) RestoreTheLocalMarkers();
    return item;
}

// Loads one marker into the fields and controls without touching the entry values or the live
// slots. A null colour keeps the current one.
void MarkerLegendDialog::ReInsertTheseParameters(RGBColor* colour_, int markerNumber_, int markerSize)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    if (colour_) colour = *colour_;
    markerNumber = markerNumber_;
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kMarkerDialogSize,
                                             static_cast<int16_t>(MarkerSizeStepPopupItem(markerSize)));
    if (!ShowColourOnButton(kMarkerDialogColour, &colour)) {
        SendCharMessage("GlobalMarkerDialog err AsColorSelPal 1");
        return;
    }
    ShowMarkerOnButton(kMarkerDialogSymbol, markerNumber);
}

void MarkerLegendDialog::DoPreviewIfApplicableNoLegendList(int item)
{
    if (!dialogRecord || !local) return;
    // Item 2 first puts slot 0 of the cancel arrays back into the controls, so that the preview
    // sent below carries the old marker. With the preview box off the controls are reset but
    // nothing is sent.
    if (item == 2)
        ReInsertTheseParameters(&cancel.markerColour[0], cancel.markerNumber[0], cancel.markerSize[0]);
    if (!UDialogUtils::GetItemValue(dialogRecord, kMarkerDialogPreview) || localMarkers) return;
    SendPreviewToParent();
    TakeTheCurrentAsEntry();
    Rect bounds;
    GetPortBounds(windowPort, &bounds);
    InvalWindowRect(platformWindow, &bounds);
}

void MarkerLegendDialog::ReInsertParametersForSelectedBrowserItem(long row, int through)
{
    if (!dialogRecord) return;
    const int s = SlotOfRow(row, through);
    ReInsertTheseParameters(&live.markerColour[s], live.markerNumber[s], live.markerSize[s]);
    Rect bounds;
    GetPortBounds(windowPort, &bounds);
    InvalWindowRect(platformWindow, &bounds);
}

void MarkerLegendDialog::PropagatePropertiesToAllSelectedItems(long* slots, long count, long item)
{
    if (!dialogRecord || item == 1 || item == 2) return;
    LocalMarkerChange change;
    ForEachListedSlot(slots, count, [&](long s) {
        // Only the attribute behind the hit item is written, so the selected entries keep their
        // differences in the others. With slots 2 and 5 listed and item 4 hit, both take the
        // colour, while their marker numbers and sizes stay as they were.
        if (item == kMarkerDialogColour) live.markerColour[s] = colour;
        else if (item == kMarkerDialogSymbol) live.markerNumber[s] = static_cast<int16_t>(markerNumber);
        else if (item == kMarkerDialogSize) live.markerSize[s] = static_cast<int8_t>(SizeStep());
    });
    const bool preview = UDialogUtils::GetItemValue(dialogRecord, kMarkerDialogPreview) != 0;
    if (!localMarkers) {
        if (!preview) return;
        SendPreviewToParent();
        TakeTheCurrentAsEntry();
        return;
    }
    if (item == kMarkerDialogSymbol) change = {LocalMarkerChange::kNumber, static_cast<int>(markerNumber), {}};
    else if (item == kMarkerDialogSize) change = {LocalMarkerChange::kSize, SizeStep(), {}};
    else if (item == kMarkerDialogColour) change = {LocalMarkerChange::kColour, 0, colour};
    // With local marker records the groups are written whether or not the preview box is on; the
    // box decides only about the send.
    WriteIntoTheLocalMarkerGroups(slots, count, change);
    if (preview) SendPreviewToParent();
}

void MarkerLegendDialog::FillInSelectedProperties(RGBColor* colour_, int* markerNumber_, int* markerSize)
{
    if (!dialogRecord) return;
    if (colour_) *colour_ = colour;
    if (markerNumber_) *markerNumber_ = markerNumber;
    if (markerSize) *markerSize = SizeStep();
}

// Gives the marker last sent in a preview, or the constructor's values if none was sent.
// TakeTheCurrentAsEntry runs only where localMarkers is not set, so with local records the entry
// values do not move.
void MarkerLegendDialog::FillInPropertiesOnEntry(RGBColor* colour_, int* markerNumber_, int* markerSize)
{
    if (!dialogRecord) return;
    if (colour_) *colour_ = entryColour;
    if (markerNumber_) *markerNumber_ = entryMarker;
    if (markerSize) *markerSize = entrySize;
}
