// The line-and-marker series dialog in its three forms: set-up, the item hits, the line-type
// menu and marker picker buttons, the entries' loads and writes and the opener's reads.
#include "dialogs/legends/LineObjectDialog.h"

#include "app/application/ApplicationDrawingResources.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "dialogs/common/LineTypePopUp.h"
#include "dialogs/common/PopupCodings.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/text/FontDescription.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// Edits the line and marker look of a series, or of several legend entries, in a dialog with three
// layouts. Each constructor picks a layout and ends in SetUpTheDialog, which ties buttons to
// member fields and loads the controls. Colours, line types and the marker number live in those
// fields; thicknesses and marker size are read from their popups when needed. Hits go through
// ApplyItemHit, and the live and cancel sets hold the same properties per slot, for loading and
// writing entries. The opener collects results through the two FillIn methods, except the font,
// which is changed in place.
constexpr short kLineThicknessItem = 5, kLineTypeItem = 7, kLineColourItem = 9, kMarkersShownItem = 10,
                kMarkerColourItem = 11, kMarkerItem = 12, kMarkerSizeItem = 14;
constexpr short kFontFamilyItem = 15, kFontSizeItem = 16, kFontStyleItem = 17, kFontColourItem = 18;
// Item numbers mean something only together with the variant: 17 is the font style popup in the
// font layout but the limit thickness popup in the control chart layout. Code that tests one of
// these numbers has to test the variant too.
constexpr short kLimitThicknessItem = 17, kLimitLineTypeItem = 19, kLimitColourItem = 21, kCentreThicknessItem = 24,
                kCentreLineTypeItem = 26, kCentreColourItem = 28, kFirstZoneItem = 30;

// A free function taking the variant as an argument, because the base class needs the dialog ID
// before the member named variant has been initialised.
short LineObjectDialogID(int variant)
{
    return variant == LineObjectDialog::kFontVariant            ? kLineObjectDialogWithFontID
           : variant == LineObjectDialog::kControlChartVariant ? kLineObjectDialogControlChartID
                                                                : kLineObjectDialogID;
}

// The preview check box has a different item number in each layout, and each of these numbers can
// be another control elsewhere: 15 is the preview box in the plain layout and the family popup in
// the font layout.
short LineObjectPreviewItem(int variant)
{
    return variant == LineObjectDialog::kFontVariant ? 21 : variant == LineObjectDialog::kControlChartVariant ? 36 : 15;
}

} // namespace

// ---- construction ------------------------------------------------------------------------------------

LineObjectDialog::LineObjectDialog(BaseWindow* parent, RGBColor* lineColour_, RGBColor* markerColour_,
                                   SymbolMod* marker, int markerNumber_, int markerSize, int lineThickness,
                                   int lineType, int markersShown, char*)
    : BaseLegendDialog(LineObjectDialogID(kPlainVariant), parent), previewItem(LineObjectPreviewItem(kPlainVariant))
{
    // The unnamed char* argument is ignored in all three constructors.
    SetUpTheDialog(lineColour_, markerColour_, marker, markerNumber_, markerSize, lineThickness, lineType,
                   markersShown);
}

// The font pointer is kept, not copied: hits on the font items change the caller's object at once,
// so it has to outlive the dialog. A null font leaves the font items without set-up or effect.
LineObjectDialog::LineObjectDialog(BaseWindow* parent, RGBColor* lineColour_, RGBColor* markerColour_,
                                   SymbolMod* marker, int markerNumber_, int markerSize, int lineThickness,
                                   int lineType, int markersShown, char*, BxFontDescription* font_)
    : BaseLegendDialog(LineObjectDialogID(kFontVariant), parent), variant(kFontVariant),
      previewItem(LineObjectPreviewItem(kFontVariant)), font(font_)
{
    SetUpTheDialog(lineColour_, markerColour_, marker, markerNumber_, markerSize, lineThickness, lineType,
                   markersShown);
}

LineObjectDialog::LineObjectDialog(BaseWindow* parent, RGBColor* lineColour_, RGBColor* markerColour_,
                                   SymbolMod* marker, int markerNumber_, int markerSize, int lineThickness,
                                   int lineType, int markersShown, char*, RGBColor* limitColour_, int limitLineType_,
                                   int limitThickness_, RGBColor* centreColour_, int centreLineType_,
                                   int centreThickness_, RGBColor* zone1, RGBColor* zone2, RGBColor* zone3)
    : BaseLegendDialog(LineObjectDialogID(kControlChartVariant), parent), variant(kControlChartVariant),
      previewItem(LineObjectPreviewItem(kControlChartVariant)), controlLines(1)
{
    // The control line values have to be in the members before SetUpTheDialog runs, since it shows
    // them from there. A null colour pointer leaves that member at its initial value.
    if (limitColour_) limitColour = *limitColour_;
    if (centreColour_) centreColour = *centreColour_;
    limitLineType = limitLineType_;
    limitThickness = limitThickness_;
    centreLineType = centreLineType_;
    centreThickness = centreThickness_;
    RGBColor* zones[3] = {zone1, zone2, zone3};
    for (int k = 0; k < 3; ++k)
        if (zones[k]) zoneColours[k] = *zones[k];
    SetUpTheDialog(lineColour_, markerColour_, marker, markerNumber_, markerSize, lineThickness, lineType,
                   markersShown);
}

LineObjectDialog::~LineObjectDialog() = default;

// Common set-up for the three constructors. The fields are filled first, then tied to their
// buttons, and the controls are loaded last, so the buttons show the values handed in.
void LineObjectDialog::SetUpTheDialog(RGBColor* lineColour_, RGBColor* markerColour_, SymbolMod* marker,
                                      int markerNumber_, int markerSize, int lineThickness, int lineType,
                                      int markersShown)
{
    SetTheTypeOfLegend(kLineMarkerLegend);
    // Comes before the test for a dialog, so the cancel parameters are handed over even when no
    // dialog could be made.
    SetTheCancelParametersForSingle(lineColour_, markerColour_, markerNumber_, markerSize, lineThickness, lineType,
                                    markersShown);
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    SetWTitle_Try_To_ConvertToSystemScript(platformWindow, nullptr);
    if (lineColour_) lineColour = *lineColour_;
    if (markerColour_) markerColour = *markerColour_;
    markerNumber = markerNumber_;
    markersShownFlag = static_cast<uint8_t>(markersShown != 0);
    currentLineType = lineType;

    // The buttons are given the addresses of members, so these fields have to stay in place for as
    // long as the dialog uses its buttons.
    AddLineTypeButton(kLineTypeItem, &currentLineType);
    SetMarkerButton(kMarkerItem);
    AddColourButton({kLineColourItem, &lineColour, nullptr});
    AddColourButton({kMarkerColourItem, &markerColour, nullptr});
    if (variant == kFontVariant && font) {
        // The dialog works on a copy of the font's colour, and the callback passes that copy back
        // to the font. The callback tests the font pointer again because it runs later than this
        // block.
        fontColour = *font->GetColour();
        AddColourButton({kFontColourItem, &fontColour, [this] {
                             if (font) font->ChangeFontDescription(&fontColour);
                         }});
    }
    if (variant == kControlChartVariant) {
        AddLineTypeButton(kLimitLineTypeItem, &limitLineType);
        AddLineTypeButton(kCentreLineTypeItem, &centreLineType);
        AddColourButton({kLimitColourItem, &limitColour, nullptr});
        AddColourButton({kCentreColourItem, &centreColour, nullptr});
        for (int k = 0; k < 3; ++k) AddColourButton({static_cast<int16_t>(kFirstZoneItem + k), &zoneColours[k], nullptr});
        SetUpTheControlLines();
    }

    UDialogUtils::SetItemValue(dialogRecord, kMarkersShownItem, markersShownFlag);
    // Popups hold item numbers, not thicknesses. ThicknessPopupItem converts on the way in and
    // ThicknessOfPopup converts back on the way out, so the two conversions have to stay matched.
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kLineThicknessItem,
                                             static_cast<int16_t>(ThicknessPopupItem(lineThickness)));
    ShowLineType(kLineTypeItem, currentLineType);
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kMarkerSizeItem,
                                             static_cast<int16_t>(MarkerSizeStepPopupItem(markerSize)));
    ShowColour(kLineColourItem, &lineColour);
    ShowColour(kMarkerColourItem, &markerColour);
    if (ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, kMarkerItem)) {
        // A symbol handed in by the caller wins over the marker number. Otherwise the symbol is
        // looked up by number, which needs the global application object; without that object
        // there is no symbol to show.
        SymbolMod* shown = marker ? marker : (TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetSymbol(markerNumber) : nullptr);
        // The null test comes first, so a missing symbol never reaches the button call. Both cases
        // are only logged, and set-up carries on with the remaining controls.
        if (!shown || UDialogUtils::ChangePictBevelButtonSymbolPict(c, shown, 1) != noErr)
            SendCharMessage("Change sym bevel err 2");
    } else {
        SendCharMessage("LineObjectDialog err AsColorSelPal 2");
    }
    if (variant == kFontVariant && font) SetUpTheFont();
    ActivateTheMarkerItems(markersShownFlag != 0);
    // Preview starts switched on, so relevant changes are sent to the parent until the user clears
    // the box.
    UDialogUtils::SetItemValue(dialogRecord, previewItem, 1);
}

// Uses the font without testing it, so the caller has to make sure there is one.
void LineObjectDialog::SetUpTheFont()
{
    ShowColour(kFontColourItem, &fontColour);
    if (!UDialogUtils::GetItemControlHandle(dialogRecord, kFontFamilyItem)) {
        SendCharMessage("Axisdia get COntrol kAxis2dMachO_47");
    } else {
        // The popup gets its own menu before the family is selected, because the selection has to
        // be made in the menu that will be shown.
        GiveFontPopupItsOwnMenu(kFontFamilyItem);
        const char* family = font->GetFamilyName();
        if (family) SelectPopupText(kFontFamilyItem, family);
    }
    char size[32];
    SizePopupText(font->GetSize(), size, sizeof size);
    SelectPopupText(kFontSizeItem, size);
    // A style without a menu item gives 0 or less, and the popup then keeps the selection it had.
    if (const int item = StylePopupItem(static_cast<int>(font->GetStyle())); item > 0)
        UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kFontStyleItem, static_cast<int16_t>(item));
}

// Shows the limit, centre and zone values already held in the members. The three zone buttons are
// consecutive items, so k = 2 addresses item 30 + 2 = 32, and the layout has to keep them
// together.
void LineObjectDialog::SetUpTheControlLines()
{
    ShowLineType(kLimitLineTypeItem, limitLineType);
    ShowLineType(kCentreLineTypeItem, centreLineType);
    ShowColour(kLimitColourItem, &limitColour);
    ShowColour(kCentreColourItem, &centreColour);
    for (int k = 0; k < 3; ++k)
        ShowColour(static_cast<short>(kFirstZoneItem + k), &zoneColours[k]);
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kLimitThicknessItem,
                                             static_cast<int16_t>(ThicknessPopupItem(limitThickness)));
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kCentreThicknessItem,
                                             static_cast<int16_t>(ThicknessPopupItem(centreThickness)));
}

// ---- controls --------------------------------------------------------------------------------------------

void LineObjectDialog::ActivateTheMarkerItems(bool on)
{
    // Only the marker's colour, symbol and size follow the check box. The box itself stays
    // enabled, or the markers could not be switched on again.
    for (short item : {kMarkerColourItem, kMarkerItem, kMarkerSizeItem})
        UDialogUtils::EnableDialogItem(dialogRecord, item, on);
}

void LineObjectDialog::ShowLineType(short item, int type)
{
    // A button that cannot be drawn is logged and nothing else changes; the field still holds the
    // type.
    if (!ShowLineTypeOnButton(item, type)) SendCharMessage("LineObjectDialog err Ltyp 2");
}

void LineObjectDialog::ShowColour(short item, RGBColor* colour)
{
    // The message ends in 1 for the line colour and for every colour of the control chart layout,
    // and in 2 for the other colours of the plain and font layouts.
    if (!ShowColourOnButton(item, colour))
        SendCharMessage(item == kLineColourItem || variant == kControlChartVariant ? "LineObjectDialog err AsColorSelPal 1"
                                                                                   : "LineObjectDialog err AsColorSelPal 2");
}

// No field mirrors a thickness, so the popup is the only record of the user's choice and is read
// afresh each time.
int LineObjectDialog::ThicknessOfPopup(short item)
{
    return ThicknessFromPopupItem(UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, item));
}

// ---- item hits ---------------------------------------------------------------------------------------------

void LineObjectDialog::TakeTheFontItem(short item)
{
    if (!font) return;
    if (item == kFontSizeItem) {
        char text[64] = "";
        UDialogUtils::GetPopupMenuItemMenuSelectAsCString(dialogRecord, kFontSizeItem, text, sizeof text);
        int size = 0;
        // A text that does not parse as a size leaves the font as it was, and so do an unknown
        // style and an empty family name below.
        if (SizeFromPopupText(text, &size)) font->ChangeFontDescription(size);
    } else if (item == kFontStyleItem) {
        const int style = StyleFromPopupItem(UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kFontStyleItem));
        // The cast selects the overload. Passing the plain int would call the same function as the
        // size branch above and set the style number as a size.
        if (style >= 0) font->ChangeFontDescription(static_cast<BXFontStyle>(style));
    } else if (item == kFontFamilyItem) {
        char name[256] = "";
        UDialogUtils::GetPopupMenuItemMenuSelectAsCString(dialogRecord, kFontFamilyItem, name, sizeof name);
        if (name[0]) font->ChangeFontDescription(name);
    }
}

// Takes a hit in order: first the check boxes and font items handled here, then the button items,
// then the legend's synch step, which therefore comes after the new state is in place. Returns the
// item, or 0 if there is no dialog.
int LineObjectDialog::ApplyItemHit(short item)
{
    if (!dialogRecord) return 0;
    if (item == kMarkersShownItem) {
        // The flag decides and the control follows. If the flag goes from 1 to 0 and the box
        // already reads 0, nothing is written; if the box still reads 1, it is set to 0. Either
        // way both end up equal.
        markersShownFlag = static_cast<uint8_t>(!markersShownFlag);
        if (UDialogUtils::GetItemValue(dialogRecord, kMarkersShownItem) != markersShownFlag)
            UDialogUtils::SetItemValue(dialogRecord, kMarkersShownItem, markersShownFlag);
        ActivateTheMarkerItems(UDialogUtils::GetItemValue(dialogRecord, kMarkersShownItem) != 0);
    }
    if (item == previewItem) UDialogUtils::ToggleCheckBox(dialogRecord, item);
    // The variant test keeps a hit on item 17 of the control chart layout, a thickness popup, from
    // being taken as a font style.
    if (variant == kFontVariant && (item == kFontFamilyItem || item == kFontSizeItem || item == kFontStyleItem))
        TakeTheFontItem(item);
    OpenLegendButtonFromHit(item);
    DoLegendSynchStuff(item);
    // The dialog is tested again because the calls above may have ended it; 0 then tells the
    // caller that there is no item left to handle.
    return dialogRecord ? item : 0;
}

// An item counts if it is in the shared list or in the list of the current variant. Item 21 counts
// in the font layout as the preview box and in the control chart layout as the limit colour, but
// not in the plain one. A new control has to be added here, or its hits send no preview.
bool LineObjectDialog::IsRelevantWithoutList(int item) const
{
    static const std::vector<int> shared = {2, 5, 7, 9, 10, 11, 12, 14};
    static const std::vector<int> plain = {15};
    static const std::vector<int> withFont = {15, 16, 17, 18, 21};
    static const std::vector<int> controlChart = {17, 19, 21, 24, 26, 28, 30, 31, 32, 36};
    const std::vector<int>& extra = variant == kFontVariant ? withFont : variant == kControlChartVariant ? controlChart : plain;
    return std::find(shared.begin(), shared.end(), item) != shared.end() ||
           std::find(extra.begin(), extra.end(), item) != extra.end();
}

void LineObjectDialog::DoPreviewIfApplicableNoLegendList(int item)
{
    if (!dialogRecord || !IsRelevantWithoutList(item)) return;
    // Item 2 puts slot 0 of the cancel set back into the controls before the preview goes out, so
    // the parent is shown the restored values and not the edited ones.
    if (item == 2)
        ReInsertTheseParameters(&cancel.lineColour[0], &cancel.markerColour[0], cancel.markerNumber[0],
                                cancel.markerSize[0], cancel.thickness[0], cancel.lineType[0], cancel.markersShown[0]);
    // The box is read at this moment: a hit that has just ticked it sends a preview at once, and
    // one that has just cleared it sends nothing.
    if (UDialogUtils::GetItemValue(dialogRecord, previewItem)) SendPreviewToParent();
}

// ---- entries ----------------------------------------------------------------------------------------------

void LineObjectDialog::ReInsertTheseParameters(RGBColor* lineColour_, RGBColor* markerColour_, int markerNumber_,
                                               int markerSize, int lineThickness, int lineType, int markersShown)
{
    // Loads one entry into the fields and controls without sending a preview. A null colour keeps
    // the current one, while the number arguments always replace what was there. The font, the
    // control lines and the preview box are not touched.
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    if (lineColour_) lineColour = *lineColour_;
    if (markerColour_) markerColour = *markerColour_;
    markerNumber = markerNumber_;
    markersShownFlag = static_cast<uint8_t>(markersShown != 0);
    currentLineType = lineType;
    UDialogUtils::SetItemValue(dialogRecord, kMarkersShownItem, markersShownFlag);
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kLineThicknessItem,
                                             static_cast<int16_t>(ThicknessPopupItem(lineThickness)));
    ShowLineType(kLineTypeItem, currentLineType);
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kMarkerSizeItem,
                                             static_cast<int16_t>(MarkerSizeStepPopupItem(markerSize)));
    ShowColour(kLineColourItem, &lineColour);
    ShowColour(kMarkerColourItem, &markerColour);
    // The marker is drawn from its number here, whereas set-up can also show a symbol object
    // supplied by the caller.
    ShowMarkerOnButton(kMarkerItem, markerNumber);
    ActivateTheMarkerItems(markersShownFlag != 0);
}

// Loads the live values of a row. The row is first turned into a slot, and the same slot indexes
// all seven arrays, so they have to stay parallel.
void LineObjectDialog::ReInsertParametersForSelectedBrowserItem(long row, int throughLegendPointer)
{
    if (!dialogRecord) return;
    const int s = SlotOfRow(row, throughLegendPointer);
    ReInsertTheseParameters(&live.lineColour[s], &live.markerColour[s], live.markerNumber[s], live.markerSize[s],
                            live.thickness[s], live.lineType[s], live.markersShown[s]);
    // The whole window is marked for redrawing, not just the changed controls.
    Rect bounds;
    GetPortBounds(windowPort, &bounds);
    InvalWindowRect(platformWindow, &bounds);
}

// Loads the same row from the cancel set instead. Only the controls and fields change; the live
// values of the slot stay as they are until something writes them.
void LineObjectDialog::ReInsertCancelParametersForSelectedBrowserItem(long row, int throughLegendPointer)
{
    if (!dialogRecord) return;
    const int s = SlotOfRow(row, throughLegendPointer);
    ReInsertTheseParameters(&cancel.lineColour[s], &cancel.markerColour[s], cancel.markerNumber[s],
                            cancel.markerSize[s], cancel.thickness[s], cancel.lineType[s], cancel.markersShown[s]);
}

// Copies just the property that was hit into each listed slot, so entries that differ elsewhere
// keep their differences. Hitting item 5 with slots 2 and 4 listed gives both the popup's
// thickness and leaves their colours and markers alone. Items 1 and 2 carry no property and are
// turned away.
void LineObjectDialog::PropagatePropertiesToAllSelectedItems(long* slots, long count, long item)
{
    if (!dialogRecord || item == 1 || item == 2) return;
    ForEachListedSlot(slots, count, [&](long s) {
        switch (item) {
        // The slots store narrow types: thickness, line type and the shown flag in 8 bits
        // unsigned, marker size in 8 bits signed and marker number in 16. A wider range of values
        // needs wider arrays, as the casts would cut it silently.
        case kLineThicknessItem: live.thickness[s] = static_cast<uint8_t>(ThicknessOfPopup(kLineThicknessItem)); break;
        case kLineTypeItem: live.lineType[s] = static_cast<uint8_t>(currentLineType); break;
        case kLineColourItem: live.lineColour[s] = lineColour; break;
        case kMarkersShownItem:
            live.markersShown[s] = static_cast<uint8_t>(UDialogUtils::GetItemValue(dialogRecord, kMarkersShownItem));
            break;
        case kMarkerColourItem: live.markerColour[s] = markerColour; break;
        case kMarkerItem: live.markerNumber[s] = static_cast<int16_t>(markerNumber); break;
        case kMarkerSizeItem:
            live.markerSize[s] = static_cast<int8_t>(
                MarkerSizeStepFromPopupItem(UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kMarkerSizeItem)));
            break;
        default: break;   // the font and the control lines belong to the whole chart
        }
    });
    // Sent once after the loop, so the parent gets one preview with all slots updated and not one
    // for each slot.
    if (UDialogUtils::GetItemValue(dialogRecord, previewItem)) SendPreviewToParent();
}

// Writes the current state of the controls to slot 0 of the live set. The cancel set, which item 2
// restores from, is not changed here.
void LineObjectDialog::StoreDialogValuesForCancel()
{
    if (!dialogRecord) return;
    live.thickness[0] = static_cast<uint8_t>(ThicknessOfPopup(kLineThicknessItem));
    live.lineType[0] = static_cast<uint8_t>(currentLineType);
    live.lineColour[0] = lineColour;
    live.markersShown[0] = static_cast<uint8_t>(UDialogUtils::GetItemValue(dialogRecord, kMarkersShownItem));
    live.markerColour[0] = markerColour;
    live.markerNumber[0] = static_cast<int16_t>(markerNumber);
    live.markerSize[0] = static_cast<int8_t>(
        MarkerSizeStepFromPopupItem(UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kMarkerSizeItem)));
}

// ---- the opener's reads -----------------------------------------------------------------------------------

int LineObjectDialog::FillInSelectedProperties(RGBColor* lineColour_, RGBColor* markerColour_, int* markerNumber_,
                                               int* markerSize, int* lineThickness, int* lineType, int* markersShown)
{
    // Without a dialog the outputs stay unwritten and the result is 0, the same as for a cleared
    // markers box, so the result alone does not tell the two apart.
    if (!dialogRecord) return 0;
    const int shown = UDialogUtils::GetItemValue(dialogRecord, kMarkersShownItem);
    if (lineColour_) *lineColour_ = lineColour;
    if (markerColour_) *markerColour_ = markerColour;
    if (markerNumber_) *markerNumber_ = markerNumber;
    // Size and thickness are converted from their popups at the time of the call, while the
    // colours, the line type and the marker number come from the fields. Any output pointer may be
    // null if the caller does not want that value.
    if (markerSize)
        *markerSize = MarkerSizeStepFromPopupItem(UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kMarkerSizeItem));
    if (lineThickness) *lineThickness = ThicknessOfPopup(kLineThicknessItem);
    if (lineType) *lineType = currentLineType;
    if (markersShown) *markersShown = shown;
    return shown;
}

void LineObjectDialog::FillIn_CL_SelectedProperties(RGBColor* limitColour_, RGBColor* centreColour_,
                                                    int* limitThickness_, int* centreThickness_, int* limitLineType_,
                                                    int* centreLineType_, RGBColor* zone1, RGBColor* zone2,
                                                    RGBColor* zone3)
{
    // The other layouts are turned away because they have no control lines, and reading item 17 in
    // the font layout would turn a font style into a thickness. The outputs are then left
    // unwritten.
    if (!dialogRecord || variant != kControlChartVariant) return;
    if (limitColour_) *limitColour_ = limitColour;
    if (centreColour_) *centreColour_ = centreColour;
    if (limitThickness_) *limitThickness_ = ThicknessOfPopup(kLimitThicknessItem);
    if (centreThickness_) *centreThickness_ = ThicknessOfPopup(kCentreThicknessItem);
    if (limitLineType_) *limitLineType_ = limitLineType;
    if (centreLineType_) *centreLineType_ = centreLineType;
    RGBColor* zones[3] = {zone1, zone2, zone3};
    // Zones are copied in the order of the arguments, zone1 from element 0 to zone3 from element
    // 2, matching the constructor, and a null pointer skips just its own zone.
    for (int k = 0; k < 3; ++k)
        if (zones[k]) *zones[k] = zoneColours[k];
}
