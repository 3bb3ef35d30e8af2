/*
 * Turns the pop-up choices and typed parameters of a projection dialog into a parameter set and a
 * TransformationObject, and rearranges the dialog to suit the chosen system. The pop-ups hold the
 * choice of system, datum and unit and are read afresh on each query, while typed values live in
 * newSet, which ReadParameterSlot fills and PopulateEditControls shows. The constructor attaches
 * the menus first, and FillZonePopUps then appends the zones to two of them. The present side is
 * kept apart in presentSet: LoadPresentSet comes first, then the label, value and text methods
 * format it, borrowing entry names from the same menus.
 */
#include "projections/editor/ProjectionEditor.h"

#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "platform/controls/Controls.h"
#include "platform/menus/Menus.h"
#include "projections/records/ProjectionCodes.h"
#include "projections/stateplane/StatePlaneTables.h"

#include <cmath>
#include <cstring>

namespace {

// A position in the state plane datum pop-up, counted from 1. Any other position there is taken as
// NAD83.
constexpr short kDatumNAD27Entry = 1;

// The pop-ups and the menu records they start from.
const struct {
    short item;
    int16_t menu;
} kPopUps[] = {{kProjectionItem, 3031}, {kSpheroidItem, 3032}, {kUnitItem, 3033},
               {kStatePlaneDatumItem, 3034}, {kNAD27ZoneItem, 3035}, {kNAD83ZoneItem, 3036}};

// The null test on the dialog comes first, so callers may ask without checking the dialog
// themselves.
bool HasControl(DialogRef dialog, short item)
{
    return dialog && UDialogUtils::GetItemControlHandle(dialog, item) != nullptr;
}

void CopyLabels(int system, char (*labels)[kParameterLabelSize])
{
    // A system without a layout leaves the labels as they stand, so the text of the earlier system
    // remains.
    if (!ProjectionSystemHasLayout(system)) return;
    for (int slot = 0; slot < kParameterSlotCount; ++slot)
        CopyTextWithinSize(labels[slot], kParameterLabelSize, GetProjectionSlotLabel(system, slot));
}

} // namespace

ProjectionEditor::ProjectionEditor(DialogRef dialog) : dialog(dialog)
{
    if (!dialog) return;
    // menus and kPopUps are walked with one shared index up to kPopUpCount, so a row added to the
    // table without raising the count stops the build.
    static_assert(sizeof kPopUps / sizeof kPopUps[0] == kPopUpCount);
    for (int i = 0; i < kPopUpCount; ++i) {
        ControlRef c = UDialogUtils::GetItemControlHandle(dialog, kPopUps[i].item);
        if (!c) continue;
        menus[i] = GetMenu(kPopUps[i].menu);
        if (!menus[i]) continue;
        SetControlPopupMenuHandle(c, menus[i]);
        // Menu entries count from 1, and an empty menu has no first entry to select.
        if (CountMenuItems(menus[i]) > 0) SetControlValue(c, 1);
    }
    // Places are recorded before anything moves. MakeUnitsConsistent lays out from these, not from
    // current positions, so repeated switching cannot make the items drift.
    for (int i = 0; i < kLayoutItemCount; ++i)
        if (HasControl(dialog, layoutItems[i])) UDialogUtils::GetItemRect(dialog, layoutItems[i], &layoutPlaces[i]);
    // Comes after the menus are attached and set, because the labels follow the system read from
    // the projection pop-up.
    FillInTheNewParameterLabelContent();
}

ProjectionEditor::~ProjectionEditor()
{
    for (int i = 0; i < kPopUpCount; ++i) {
        if (!menus[i]) continue;
        // The control lets go of the menu before it is disposed, so it is not left holding a dead
        // handle. The lookup also means that a dialog given to the editor must still exist when
        // the editor is destroyed.
        if (ControlRef c = dialog ? UDialogUtils::GetItemControlHandle(dialog, kPopUps[i].item) : nullptr)
            SetControlPopupMenuHandle(c, nullptr);
        DisposeMenu(menus[i]);
    }
}

// Appends the zones in table order, which is what lets a menu position be turned back into a table
// index by subtracting 1. That relies on both menus starting empty and on a single call, since
// nothing is cleared first.
void ProjectionEditor::FillZonePopUps()
{
    if (!dialog) return;
    for (short item : {kNAD27ZoneItem, kNAD83ZoneItem}) {
        if (!HasControl(dialog, item)) continue;
        for (int32_t i = 0; i < kStatePlaneZoneCount; ++i) {
            const char* name = item == kNAD27ZoneItem ? GetPointerToNameOfNAD27(i) : GetPointerToNameOfNAD83(i);
            // A null name is passed on as empty text, not skipped, because leaving a zone out
            // would shift every later position against its table index.
            UDialogUtils::AppendMenuToPopupMenu(dialog, item, name ? name : "");
        }
        ControlRef control = UDialogUtils::GetItemControlHandle(dialog, item);
        MenuRef menu = GetControlPopupMenuHandle(control);
        // The pop-up's widget holds the entries it had when it was given its menu: giving it
        // the menu again shows the appended zones.
        if (menu) SetControlPopupMenuHandle(control, menu);
        // The control's range has to cover the appended entries. Without a menu to count, the
        // table's own count is used.
        UDialogUtils::SetItemMaxValue(dialog, item, menu ? static_cast<int16_t>(CountMenuItems(menu)) : kStatePlaneZoneCount);
        UDialogUtils::SetPopupMenuItemMenuSelect(dialog, item, 1);
    }
}

int ProjectionEditor::GetProjectionSystemInGCTPNum()
{
    if (!HasControl(dialog, kProjectionItem)) return -1;
    return ProjectionSystemFromMenuPosition(UDialogUtils::GetPopupMenuItemMenuSelect(dialog, kProjectionItem));
}

// State plane has its own datum pop-up, because the spheroid pop-up is hidden in that layout. The
// answer is -1 when the pop-up concerned is missing.
int ProjectionEditor::GetProjectionDatumInGCTPNum()
{
    if (GetProjectionSystemInGCTPNum() == kProjectionStatePlane) {
        if (!HasControl(dialog, kStatePlaneDatumItem)) return -1;
        return UDialogUtils::GetPopupMenuItemMenuSelect(dialog, kStatePlaneDatumItem) == kDatumNAD27Entry ? kDatumNAD27
                                                                                                         : kDatumNAD83;
    }
    if (!HasControl(dialog, kSpheroidItem)) return -1;
    return ProjectionDatumFromMenuPosition(UDialogUtils::GetPopupMenuItemMenuSelect(dialog, kSpheroidItem));
}

int ProjectionEditor::GetProjectionUnitInGCTPNum()
{
    // State plane has a fixed unit here, so the hidden unit pop-up is not consulted.
    if (GetProjectionSystemInGCTPNum() == kProjectionStatePlane) return kUnitPackedDDDMMMSSS;
    if (!HasControl(dialog, kUnitItem)) return -1;
    return ProjectionUnitFromMenuPosition(UDialogUtils::GetPopupMenuItemMenuSelect(dialog, kUnitItem));
}

// The codes in newSet are copies that go stale when a pop-up changes, so this must run before
// anything reads them from the set.
void ProjectionEditor::RecordTheCodes()
{
    newSet.SystemCode = GetProjectionSystemInGCTPNum();
    newSet.DatumCode = GetProjectionDatumInGCTPNum();
    newSet.UnitCode = GetProjectionUnitInGCTPNum();
}

// Answers with the place the item had at construction, not where it is now, or null for an item
// outside layoutItems. The pointer leads into the editor's own array.
Rect* ProjectionEditor::RecordedPlace(short item)
{
    for (int i = 0; i < kLayoutItemCount; ++i)
        if (layoutItems[i] == item) return &layoutPlaces[i];
    return nullptr;
}

// Puts an item where placeOf stood at construction, so giving the same item twice sends it home.
void ProjectionEditor::MoveTo(short item, short placeOf)
{
    Rect* place = RecordedPlace(placeOf);
    if (place && HasControl(dialog, item)) UDialogUtils::MoveControlAbsolute(dialog, item, place->left, place->top);
}

// Brings the units, the enabled state and the layout into line with the pop-ups. It needs to run
// after a change of the projection or of the state plane datum, since both decide which items are
// shown.
void ProjectionEditor::MakeUnitsConsistent()
{
    if (!HasControl(dialog, kSpheroidItem) || !HasControl(dialog, kUnitItem)) return;
    // Both start enabled so that the branches need only disable what does not fit. The unit pop-up
    // depends on this when the user leaves state plane, as no branch enables it again.
    UDialogUtils::EnableDialogItem(dialog, kSpheroidItem, true);
    UDialogUtils::EnableDialogItem(dialog, kUnitItem, true);
    int system = GetProjectionSystemInGCTPNum();
    MenuRef units = GetControlPopupMenuHandle(UDialogUtils::GetItemControlHandle(dialog, kUnitItem));
    auto enableUnits = [&](bool angular) {
        if (!units) return;
        for (int position = 1; position <= kUnitMenuCount; ++position) {
            // Angular units fill positions 1 to kLastAngularUnitPosition and the remaining
            // positions are the other group, so one comparison sorts each entry.
            bool isAngular = position <= kLastAngularUnitPosition;
            if (isAngular == angular) EnableMenuItem(units, position);
            else DisableMenuItem(units, position);
        }
    };
    bool statePlane = system == kProjectionStatePlane;
    if (system == kProjectionGeographic) {
        // A selected entry that is about to be disabled must not stay selected, so the choice
        // falls back to the first angular unit.
        if (UDialogUtils::GetItemValue(dialog, kUnitItem) > kLastAngularUnitPosition)
            UDialogUtils::SetPopupMenuItemMenuSelect(dialog, kUnitItem, 1);
        enableUnits(true);
        // Disabling does not clear the choice: GetProjectionDatumInGCTPNum still reads this pop-up
        // for geographic.
        UDialogUtils::EnableDialogItem(dialog, kSpheroidItem, false);
    } else if (statePlane) {
        UDialogUtils::EnableDialogItem(dialog, kSpheroidItem, false);
        UDialogUtils::EnableDialogItem(dialog, kUnitItem, false);
    } else {
        // The last angular position still counts as angular, hence <=, and the entry right after
        // it is the first one allowed here.
        if (UDialogUtils::GetItemValue(dialog, kUnitItem) <= kLastAngularUnitPosition)
            UDialogUtils::SetPopupMenuItemMenuSelect(dialog, kUnitItem, kLastAngularUnitPosition + 1);
        enableUnits(false);
        UDialogUtils::EnableDialogItem(dialog, kSpheroidItem, true);
    }

    // False for every other system, and the datum pop-up is then not read at all.
    bool nad27 = statePlane && UDialogUtils::GetPopupMenuItemMenuSelect(dialog, kStatePlaneDatumItem) == kDatumNAD27Entry;
    if (!statePlane) {
        for (short item : {kSpheroidItem, kSpheroidLabelItem, kUnitItem, kStatePlaneLabelItem, kNAD27ZoneItem,
                           kNAD83ZoneItem, kStatePlaneDatumItem})
            MoveTo(item, item);
    } else {
        // The two groups trade places. With NAD27 chosen, its zone list takes the unit's place,
        // while the unit pop-up and the NAD83 list both wait at the NAD83 place. With NAD83
        // chosen, the NAD27 list shares its own place with the spheroid pop-up instead. The
        // overlap does not show, because the waiting items are hidden below.
        MoveTo(kSpheroidItem, kNAD27ZoneItem);
        MoveTo(kSpheroidLabelItem, kStatePlaneLabelItem);
        MoveTo(kUnitItem, kNAD83ZoneItem);
        MoveTo(kStatePlaneDatumItem, kSpheroidItem);
        MoveTo(kStatePlaneLabelItem, kSpheroidLabelItem);
        MoveTo(nad27 ? kNAD27ZoneItem : kNAD83ZoneItem, kUnitItem);
        MoveTo(nad27 ? kNAD83ZoneItem : kNAD27ZoneItem, nad27 ? kNAD83ZoneItem : kNAD27ZoneItem);
    }
    // The items of the other layout are hidden where they wait.
    for (short item : {kSpheroidItem, kSpheroidLabelItem, kUnitItem})
        if (HasControl(dialog, item)) UDialogUtils::ShowDialogItem(dialog, item, !statePlane);
    for (short item : {kStatePlaneDatumItem, kStatePlaneLabelItem})
        if (HasControl(dialog, item)) UDialogUtils::ShowDialogItem(dialog, item, statePlane);
    if (HasControl(dialog, kNAD27ZoneItem)) UDialogUtils::ShowDialogItem(dialog, kNAD27ZoneItem, statePlane && nad27);
    if (HasControl(dialog, kNAD83ZoneItem)) UDialogUtils::ShowDialogItem(dialog, kNAD83ZoneItem, statePlane && !nad27);
}

// Rewrites every parameter field from newSet as the chosen system lays it out. Text typed but not
// yet taken in by ReadParameterSlot is overwritten.
void ProjectionEditor::PopulateEditControls()
{
    if (!dialog) return;
    int system = GetProjectionSystemInGCTPNum();
    for (int slot = 0; slot < kParameterSlotCount; ++slot) {
        short item = static_cast<short>(kFirstParameterItem + slot);
        char text[64];
        int used = FormatProjectionSlot(newSet, system, slot, text, sizeof text);
        UDialogUtils::SetItemTextWithCString(dialog, item, text);
        // A zero from the formatter marks a slot the system does not use, and its field is closed
        // to typing.
        UDialogUtils::EnableDialogItem(dialog, item, used != 0);
        // Slot 0 is where ReadParameterSlot takes the UTM zone, so the typing state starts over
        // from the text just placed there.
        if (slot == 0) RestartUtmZoneTyping(&zoneTyping, newSet, text);
    }
}

// Stores one field into newSet. The slot is the item's distance from kFirstParameterItem, so the
// fourth field is slot 3, and items outside the parameter range are ignored.
void ProjectionEditor::ReadParameterSlot(short item)
{
    if (!dialog || item < kFirstParameterItem || item > kLastParameterItem) return;
    char text[1024];
    UDialogUtils::GetItemTextAsCString(dialog, item, text, sizeof text);
    int system = GetProjectionSystemInGCTPNum(), slot = item - kFirstParameterItem;
    // The UTM zone goes through its typing state and returns, so it is not stored a second time as
    // an ordinary slot.
    if (system == kProjectionUTM && slot == 0) {
        StoreTypedUtmZone(&newSet, &zoneTyping, text);
        return;
    }
    StoreProjectionSlotText(&newSet, system, slot, text);
}

void ProjectionEditor::FillInTheNewParameterLabelContent()
{
    CopyLabels(GetProjectionSystemInGCTPNum(), newLabels);
}

// The pointer leads into the editor's own buffer, so its text changes when the labels are next
// filled. A slot out of range gives empty text.
const char* ProjectionEditor::NewParameterLabel(int slot) const
{
    return slot >= 0 && slot < kParameterSlotCount ? newLabels[slot] : "";
}

// Fills the caller's object and hands the same pointer back, null included. It also updates newSet
// with the codes and, for state plane, the zone.
TransformationObject* ProjectionEditor::PopulateTransformationObjectFromNewControls(TransformationObject* object)
{
    if (!object) return object;
    int system = GetProjectionSystemInGCTPNum();
    object->SetProjectionSystem(system);
    int32_t zone = 0;
    if (system == kProjectionStatePlane) {
        bool nad83 = GetProjectionDatumInGCTPNum() != kDatumNAD27;
        short item = nad83 ? kNAD83ZoneItem : kNAD27ZoneItem;
        // Menu positions count from 1 and the tables from 0, so the fifth entry reads index 4.
        int32_t index = UDialogUtils::GetPopupMenuItemMenuSelect(dialog, item) - 1;
        int32_t type = 0;
        if (nad83) FillInIDAndZoneForNAD83(index, &type, &zone);
        else FillInIDAndZoneForNAD27(index, &type, &zone);
        // Stored before FillProjectionParameters reads the set below, so the parameters are built
        // with the chosen zone.
        newSet.Zone = zone;
    } else {
        // Clamped before the cast, because converting a double outside the int32_t range is
        // undefined. 17.9 gives 17 and 1e12 gives 2147483647; NaN gives that too, since fmin
        // returns its numeric argument.
        zone = static_cast<int32_t>(std::trunc(std::fmax(std::fmin(newSet.Zone, 2147483647.0), -2147483648.0)));
    }
    object->SetTheZone(zone);
    // Must come before the next lines, which take the datum and unit from newSet.
    RecordTheCodes();
    object->SetProjectionDatum(newSet.DatumCode);
    object->SetUnit(newSet.UnitCode);
    double parameters[kProjectionParameterCount];
    FillProjectionParameters(newSet, system, parameters);
    object->SetTheProjectionParameters(parameters);
    return object;
}

void ProjectionEditor::ConvertPackedToDegrees()
{
    if (!dialog) return;
    char packed[1024], degrees[64];
    UDialogUtils::GetItemTextAsCString(dialog, kPackedItem, packed, sizeof packed);
    int result = ConvertPackedTextToDegreesText(packed, degrees, sizeof degrees);
    // Three outcomes: 0 beeps, 1 writes the degrees, and any other result leaves the field alone
    // without a sound.
    if (result == 0) Core_Sys_Beep(10);
    else if (result == 1) UDialogUtils::SetItemTextWithCString(dialog, kDegreesItem, degrees);
}

void ProjectionEditor::ConvertDegreesToPacked()
{
    if (!dialog) return;
    char degrees[1024], packed[64];
    UDialogUtils::GetItemTextAsCString(dialog, kDegreesItem, degrees, sizeof degrees);
    if (ConvertDegreesTextToPackedText(degrees, packed, sizeof packed))
        UDialogUtils::SetItemTextWithCString(dialog, kPackedItem, packed);
    else
        Core_Sys_Beep(10);
}

// ---- The present side ------------------------------------------------------------------------

void ProjectionEditor::LoadPresentSet(const TransformationObject& record)
{
    LoadProjectionParameterSet(&presentSet, record);
    // Opens the way for the three text methods, which give empty text until then. The label and
    // value buffers are not refreshed here, so their fill methods have to run after each load.
    presentDefined = true;
}

void ProjectionEditor::FillInThePresentParameterLabelContent()
{
    // Takes the system from the loaded set, not the pop-up, so a new choice in the dialog does not
    // disturb the present side.
    CopyLabels(presentSet.SystemCode, presentLabels);
}

void ProjectionEditor::FillInThePresentParameterValueContent()
{
    for (int slot = 0; slot < kParameterSlotCount; ++slot)
        FormatProjectionSlot(presentSet, presentSet.SystemCode, slot, presentValues[slot], kParameterLabelSize);
}

const char* ProjectionEditor::PresentParameterLabel(int slot) const
{
    return slot >= 0 && slot < kParameterSlotCount ? presentLabels[slot] : "";
}

const char* ProjectionEditor::PresentParameterValue(int slot) const
{
    return slot >= 0 && slot < kParameterSlotCount ? presentValues[slot] : "";
}

void ProjectionEditor::PopupEntryText(short item, int entry, char* text, size_t size)
{
    // Written before any check, so the buffer must be real and hold at least one byte; the callers
    // test that. An entry below 1 or past the menu's end leaves the text empty.
    text[0] = 0;
    if (!HasControl(dialog, item)) return;
    MenuRef menu = GetControlPopupMenuHandle(UDialogUtils::GetItemControlHandle(dialog, item));
    if (!menu || entry < 1 || entry > CountMenuItems(menu)) return;
    const char* t = GetMenuItemTextUTF8(menu, static_cast<MenuItemIndex>(entry));
    CopyTextWithinSize(text, size, t ? t : "");
}

void ProjectionEditor::PresentSystemText(char* text, size_t size)
{
    if (!text || !size) return;
    text[0] = 0;
    if (presentDefined)
        PopupEntryText(kProjectionItem, GetProjectionSystemAsMenuPositionFromGCTPNum(presentSet.SystemCode), text, size);
}

void ProjectionEditor::PresentDatumText(char* text, size_t size)
{
    if (!text || !size) return;
    text[0] = 0;
    if (!presentDefined) return;
    int system = presentSet.SystemCode;
    // State plane names its datum from entry 1 or 2 of its own pop-up. Geographic and UTM match
    // neither branch and keep the empty text.
    if (system == kProjectionStatePlane)
        PopupEntryText(kStatePlaneDatumItem, presentSet.DatumCode == kDatumNAD27 ? 1 : 2, text, size);
    else if (system != kProjectionGeographic && system != kProjectionUTM)
        PopupEntryText(kSpheroidItem, GetDatumAsMenuPositionFromGCTPNum(presentSet.DatumCode), text, size);
}

void ProjectionEditor::PresentUnitOrZoneText(char* text, size_t size)
{
    if (!text || !size) return;
    text[0] = 0;
    if (!presentDefined) return;
    if (presentSet.SystemCode != kProjectionStatePlane) {
        CopyTextWithinSize(text, size, ProjectionUnitName(presentSet.UnitCode));
        return;
    }
    double z = std::trunc(presentSet.Zone);
    // Values beyond the int32_t range and NaN fail the comparison and become 0, so the cast stays
    // defined: 3101.7 gives 3101 and 1e12 gives 0.
    int32_t zone = std::fabs(z) < 2147483647.0 ? static_cast<int32_t>(z) : 0;
    // Any code but NAD27 is looked up as NAD83, the same two-way choice PresentDatumText makes, so
    // the datum and zone shown agree.
    int32_t datum = presentSet.DatumCode == kDatumNAD27 ? kDatumNAD27 : kDatumNAD83;
    int32_t index = FindStatePlaneZoneIndex(datum, zone);
    // A zone number the tables do not hold is shown as the number, not as the first zone.
    if (index < 0) realtostr(text, size, static_cast<double>(zone));
    else CopyTextWithinSize(text, size, StatePlaneTableForDatum(datum)[index].name);
}
