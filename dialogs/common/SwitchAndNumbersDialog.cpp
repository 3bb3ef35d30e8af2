// The switch-and-numbers dialog: its fields shown and read back, the switch toggled.
#include "dialogs/common/SwitchAndNumbersDialog.h"

#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/text/NumberText.h"
#include "platform/controls/Controls.h"
#include "platform/windows/Windows.h"

// Fills, reads and toggles the dialog's controls by item number, with the controls as the only
// store: the switch is item 3, the number fields run up from item 4, and nothing is kept here
// between calls.
SwitchAndNumbersDialog::SwitchAndNumbersDialog(short dialogID, BaseWindow* parent, char* title)
    : AttributeDialogBase(dialogID, parent, title, kChartInstanceMode)
{
}

void SwitchAndNumbersDialog::ShowTheSwitchAndNumbers(int on, std::initializer_list<std::string> texts)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    short item = kFirstNumberItem;
    // Three texts land in items 4, 5 and 6 in list order, the numbering TypedNumber reads back:
    // index 2 is item 6.
    for (const std::string& text : texts) SetFieldText(item++, text);
    UDialogUtils::SetItemValue(dialogRecord, kSwitchItem, static_cast<int16_t>(on ? 1 : 0));
    DrawControls(platformWindow);
    FlushPortBuffer();
}

double SwitchAndNumbersDialog::TypedNumber(int index)
{
    return strtoreal(FieldText(static_cast<short>(kFirstNumberItem + index)).c_str());
}

int SwitchAndNumbersDialog::SwitchValue()
{
    return UDialogUtils::GetItemValue(dialogRecord, kSwitchItem);
}

int SwitchAndNumbersDialog::ApplyItemHit(short item)
{
    if (dialogRecord && item == kSwitchItem) UDialogUtils::ToggleCheckBox(dialogRecord, item);
    return item;
}
