// The worksheet's choice of how its rows' markers are written as data.
#include "dialogs/attributes/MapFromMarkerToDataDialog.h"

#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "platform/controls/Controls.h"
#include "platform/menus/Menus.h"

#include <string>

namespace {
constexpr short kMarkerToDataDialogID = 508, kMarkerModeItem = 3, kMarkerHeadingItem = 5;
constexpr short kMarkerModeMenuID = 508;
constexpr int kTextVariableTypeNumber = 15;
} // namespace

MapFromMarkerToDataDialog::MapFromMarkerToDataDialog(BaseWindow* parent, char* text, long variable, int typeNumber)
    : DialogFrame(kMarkerToDataDialogID, parent, nullptr, 1), selectedVariable(static_cast<int32_t>(variable))
{
    if (!dialogRecord) return;
    // Not seen on a sheet, but kept as the window's title.
    SetWindowTitle((std::string("Properties for Variable: ") + (text ? text : "")).c_str());
    // The heading is set before the pane is installed, so the pane has its text from the start.
    headingText = "Map Markers to Categories";
    InstallHeadingPane(kMarkerHeadingItem);
    // Without a selected variable (-1) the menu opens on entry 3, because the block below disables
    // entry 1 in that case.
    AttachPopUpMenu(kMarkerModeItem, kMarkerModeMenuID, variable == -1 ? 3 : 1);
    ControlRef popUp = UDialogUtils::GetItemControlHandle(dialogRecord, kMarkerModeItem);
    // The entries can be disabled only through this control's menu. Without it the sheet stays up
    // with its entries as they are.
    if (!popUp) {
        SendCharMessage("Axisdia get COntrol 3");
        return;
    }
    MenuRef menu = GetControlPopupMenuHandle(popUp);
    if (!menu) return;
    if (variable == -1) {
        for (MenuItemIndex item : {1, 2, 4, 5}) DisableMenuItem(menu, item);
    } else if (typeNumber != kTextVariableTypeNumber) {
        // A selected variable whose type number is not 15 loses entry 4 alone; a text variable
        // keeps every entry.
        DisableMenuItem(menu, 4);
    }
}

MapFromMarkerToDataDialog::~MapFromMarkerToDataDialog() = default;

// Menu entries count from 1, so 0 can only mean that nothing could be read, as when the dialog
// record is missing.
int MapFromMarkerToDataDialog::GetSelectedPopupMenu()
{
    return dialogRecord ? UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kMarkerModeItem) : 0;
}

long MapFromMarkerToDataDialog::GetTheSelectedVariable() { return selectedVariable; }
