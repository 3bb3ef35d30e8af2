// The database and data-manipulator settings dialogs.
#include "prefs/pages/DatabaseSettingsDialogs.h"

#include "app/application/ApplicationCloseDown.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"

namespace {

// Runs two movable-modal settings dialogs whose controls mirror values held in the dialog objects.
// A hit first updates the object and its controls, then goes to the parent window; without a
// parent, only OK and Cancel have a further effect, scheduling the close-down. The
// data-manipulator dialog edits its own copy of a settings record: InstallPreferences copies one
// in and refreshes the controls, and FillInPreferences copies the current state out.
enum : short { kOKItem = 1, kCancelItem = 2, kExportStateItem = 3, kUnreadCheckBoxItem = 5 };
constexpr short kExportStateMenu = 3500;

// The data-manipulator items and the fields they show.
enum : short {
    kFirstPairA = 4, kFirstPairB = 5, kCheckA = 6, kSecondPairA = 8, kSecondPairB = 9, kCheckB = 10,
    kIntegerA = 12, kCheckC = 14, kCheckD = 15, kCheckE = 16, kNumber = 18, kIntegerB = 20
};

// Uses the window port, window pointer and dialog pointer unchecked, so both constructors call it
// only after their test for a created window and a dialog record.
void PrepareTheDialog(BaseDialog* dialog, char* title)
{
    const PortScope port(dialog->GetBaseWindowPort());
    dialog->SetWindowTitle(title ? title : "");
    dialog->SetWindowType(kWindowTypeMovableModal);
    const DialogKindScope kind(dialog->GetWindowPtr());
    SetDialogDefaultItem(dialog->GetfDialogPtr(), kOKItem);
}

// Every item to the parent; without one, OK and Cancel close the dialog itself.
void HandTheItemOn(BaseDialog* dialog, BaseWindow* parent, short item)
{
    // The parent alone decides what OK and Cancel mean when there is one. Without a parent, other
    // items end here, and so do OK and Cancel while no global application object exists.
    if (parent) parent->MovableModalDialogWasHit(item);
    else if ((item == kOKItem || item == kCancelItem) && TheGlobalApplicationClass)
        TheApplicationCloseDown()->ScheduleMovableModalDialogClosedown(dialog, item);
}

int32_t Inverted(int32_t value)
{
    // The result is 0 or 1 whatever comes in: a stored 2 becomes 0, and the next call makes that
    // 1.
    return value == 0 ? 1 : 0;
}

} // namespace

// ---- the database settings ------------------------------------------------------------------------

DataBasePrefDialog::DataBasePrefDialog(BaseWindow* parent, char* title) : BaseDialog(kDataBaseSettingsDialogID, parent)
{
    if (!WasWindowCreationSuccessful() || !dialogRecord) return;
    PrepareTheDialog(this, title);
    // The pop-up starts at 1, the same as exportState's initial value, so control and field agree
    // before any SetExportState call.
    popups.Lend(dialogRecord, kExportStateItem, kExportStateMenu, 1);
}

DataBasePrefDialog::~DataBasePrefDialog() = default;

void DataBasePrefDialog::SetExportState(int state)
{
    // Stored before the dialog check, so GetExportState returns the new state even if there is no
    // dialog to show it.
    exportState = state;
    if (dialogRecord) UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kExportStateItem, static_cast<int16_t>(state));
}

void DataBasePrefDialog::HandleItemHit(short item)
{
    if (!dialogRecord) return;
    // Read back before the item is handed on, so a parent calling GetExportState while handling
    // the hit gets the new choice.
    if (item == kExportStateItem) exportState = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kExportStateItem);
    else if (item == kUnreadCheckBoxItem) UDialogUtils::ToggleCheckBox(dialogRecord, kUnreadCheckBoxItem);
    HandTheItemOn(this, parentWindow, item);
}

// ---- the data-manipulator settings --------------------------------------------------------------

DataManipPrefDialog::DataManipPrefDialog(BaseWindow* parent, char* title)
    : BaseDialog(kDataManipulatorSettingsDialogID, parent)
{
    // The constructor's values: only the twelve fields (the rest is whatever a later
    // InstallPreferences brings).
    int32_t* options = settings.manipulatorOptions;
    // Set ahead of the window check, so FillInPreferences delivers these defaults even when
    // creation failed. Both pairs, 0/1 and 3/4, start as 1 and 0, which keeps one of each on.
    options[0] = 1;
    options[1] = 0;
    options[2] = 0;
    options[3] = 1;
    options[4] = 0;
    options[5] = 1;
    options[6] = 2;
    settings.tolerance = 1e-06;
    settings.furtherOptions[0] = 4;
    settings.furtherOptions[1] = 1;
    settings.furtherOptions[2] = 0;
    settings.furtherOptions[3] = 0;
    if (!WasWindowCreationSuccessful() || !dialogRecord) return;
    PrepareTheDialog(this, title);
    UpdateManipPrefControls();
}

DataManipPrefDialog::~DataManipPrefDialog() = default;

void DataManipPrefDialog::InstallPreferences(DataManipulatorPrefSettings* given)
{
    // Null leaves record and controls as they were. Otherwise the whole record is copied, and its
    // pair values are taken as given.
    if (!given) return;
    settings = *given;
    UpdateManipPrefControls();
}

void DataManipPrefDialog::FillInPreferences(DataManipulatorPrefSettings* out)
{
    if (out) *out = settings;
}

void DataManipPrefDialog::UpdateManipPrefControls()
{
    if (!dialogRecord) return;
    const int32_t* o = settings.manipulatorOptions;
    const int32_t* f = settings.furtherOptions;
    // Ties each on/off item to its field; o[6], f[0] and the tolerance are shown as text and
    // follow separately.
    const struct {
        short item;
        int32_t value;
    } values[] = {{kFirstPairA, o[0]}, {kFirstPairB, o[1]}, {kCheckA, o[2]}, {kSecondPairA, o[3]},
                  {kSecondPairB, o[4]}, {kCheckB, o[5]},    {kCheckC, f[1]}, {kCheckD, f[2]}, {kCheckE, f[3]}};
    for (const auto& v : values) UDialogUtils::SetItemValue(dialogRecord, v.item, static_cast<int16_t>(v.value));
    char text[64];
    inttostr(text, sizeof text, o[6]);
    UDialogUtils::SetItemTextWithCString(dialogRecord, kIntegerA, text);
    inttostr(text, sizeof text, f[0]);
    UDialogUtils::SetItemTextWithCString(dialogRecord, kIntegerB, text);
    realtostr(text, sizeof text, settings.tolerance);
    UDialogUtils::SetItemTextWithCString(dialogRecord, kNumber, text);
}

void DataManipPrefDialog::HandleItemHit(short item)
{
    if (!dialogRecord) return;
    int32_t* o = settings.manipulatorOptions;
    int32_t* f = settings.furtherOptions;
    // A pair: the clicked field becomes the opposite of its value, the other the opposite
    // of that, so exactly one of the two is on.
    auto swapPair = [&](int32_t* clicked, int32_t* other, short clickedItem, short otherItem) {
        *clicked = Inverted(*clicked);
        *other = Inverted(*clicked);
        UDialogUtils::SetItemValue(dialogRecord, clickedItem, static_cast<int16_t>(*clicked));
        UDialogUtils::SetItemValue(dialogRecord, otherItem, static_cast<int16_t>(*other));
    };
    auto invert = [&](int32_t* field, short checkBox) {
        *field = Inverted(*field);
        UDialogUtils::SetItemValue(dialogRecord, checkBox, static_cast<int16_t>(*field));
    };
    char text[1024];
    switch (item) {
    case kFirstPairA: swapPair(&o[0], &o[1], kFirstPairA, kFirstPairB); break;
    case kFirstPairB: swapPair(&o[1], &o[0], kFirstPairB, kFirstPairA); break;
    case kSecondPairA: swapPair(&o[3], &o[4], kSecondPairA, kSecondPairB); break;
    case kSecondPairB: swapPair(&o[4], &o[3], kSecondPairB, kSecondPairA); break;
    case kCheckA: invert(&o[2], kCheckA); break;
    case kCheckB: invert(&o[5], kCheckB); break;
    case kCheckC: invert(&f[1], kCheckC); break;
    case kCheckD: invert(&f[2], kCheckD); break;
    case kCheckE: invert(&f[3], kCheckE); break;
    case kIntegerA:
        UDialogUtils::GetItemTextAsCString(dialogRecord, kIntegerA, text, sizeof text);
        // Only the record changes here; the typed text stays on screen as entered.
        o[6] = strtoint(text);
        break;
    case kIntegerB:
        UDialogUtils::GetItemTextAsCString(dialogRecord, kIntegerB, text, sizeof text);
        f[0] = strtoint(text);
        break;
    case kNumber:
        UDialogUtils::GetItemTextAsCString(dialogRecord, kNumber, text, sizeof text);
        settings.tolerance = strtoreal(text);
        break;
    // OK and Cancel land here too. Cancel restores nothing in the record, so edits already made
    // would still come out of FillInPreferences.
    default:
        break;
    }
    // Comes last so that the parent finds the record already updated.
    HandTheItemOn(this, parentWindow, item);
}
