// The page grid dialog of a viewer, the Preferences window and a document's settings.
#include "dialogs/viewer/Viewer_Grid_Dialog.h"

#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"

namespace {

// Copies the caller's grid record, or the defaults if there is none, shows the copy in the
// dialog's controls and updates it as items are hit. The caller's record changes when the result
// is fetched into it. The unit at opening is kept apart, so later edits do not alter it.
constexpr short kGridDensity = 5, kGridColour = 6, kGridUnit = 8, kGridCursor = 9;

} // namespace

// Null is ignored. The values repeat the struct's member defaults, so change both together: 170 *
// 257 is 43690, the header's 0xAAAA.
void Init_ViewerGridParameters(Viewer_GridParameters* record)
{
    if (!record) return;
    record->gridOn = 0;
    record->unit = kGridUnitInches;
    record->density = static_cast<Viewer_GridDensity>(4);
    record->showCursorPosition = 0;
    // 170, 34, 34 on the 8-bit scale.
    record->colour = RGBColor{170 * 257, 34 * 257, 34 * 257};
}

Viewer_Grid_Dialog::Viewer_Grid_Dialog(BaseWindow* parent, char* title, Viewer_GridParameters* record)
    : AttributeDialogBase(3210, parent, title, kChartInstanceMode)
{
    if (record) grid = *record;
    else Init_ViewerGridParameters(&grid);
    openingUnit = grid.unit;
    // The copy and the opening unit are already set here, so both getters work even without a
    // dialog.
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    const int unit = static_cast<int>(grid.unit);
    // A stored unit of 7 shows as entry 3, but the copy keeps 7 until the unit pop-up is hit,
    // which then stores 1, 2 or 3.
    UDialogUtils::SetItemValue(dialogRecord, kGridUnit, static_cast<int16_t>(unit == 1 || unit == 2 ? unit : 3));
    UDialogUtils::SetItemValue(dialogRecord, kGridDensity, static_cast<int16_t>(grid.density));
    UDialogUtils::SetItemValue(dialogRecord, kGridCursor, grid.showCursorPosition ? 1 : 0);
    ControlRef button = UDialogUtils::GetItemControlHandle(dialogRecord, kGridColour);
    if (!button) {
        SendCharMessage("@ cf");
        return;
    }
    AddColourButton({kGridColour, &grid.colour, {}});
    if (UDialogUtils::ChangePictBevelButtonColorPict(button, &grid.colour, 1) != noErr) SendCharMessage("C@el err 1");
}

Viewer_Grid_Dialog::~Viewer_Grid_Dialog() = default;

int Viewer_Grid_Dialog::ApplyItemHit(short item)
{
    switch (item) {
    case kGridUnit: {
        const int entry = UDialogUtils::GetItemValue(dialogRecord, kGridUnit);
        grid.unit = static_cast<Viewer_GridUnit>(entry == 1 || entry == 2 ? entry : 3);
        break;
    }
    case kGridDensity:
        grid.density = static_cast<Viewer_GridDensity>(UDialogUtils::GetItemValue(dialogRecord, kGridDensity));
        break;
    case kGridCursor:
        grid.showCursorPosition = UDialogUtils::ToggleCheckBox(dialogRecord, kGridCursor) ? 1 : 0;
        break;
    default:
        break;
    }
    return item;
}

void Viewer_Grid_Dialog::FillIn_TheViewer_Grid_Parameters(Viewer_GridParameters* record)
{
    if (record) *record = grid;
}

Viewer_GridUnit Viewer_Grid_Dialog::GetOriginalGridUnit() { return openingUnit; }
