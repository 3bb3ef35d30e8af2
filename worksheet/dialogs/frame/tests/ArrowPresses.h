#pragma once
// A press on a part of a dialog's little arrows as their widget takes it: the arrows note the
// arrow and send their hit, which the application's loop then brings to the dialog.
#include "app/window/BaseDialog.h"
#include "app/window/testing/SettledApplicationLoop.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/controls/Controls.h"

namespace arrowtest {

inline void PressTheArrow(BaseDialog* dialog, short arrowsItem, ControlPartCode part)
{
    PlatformClickControl(UDialogUtils::GetItemControlHandle(dialog->GetfDialogPtr(), arrowsItem), part);
    DispatchUntilSettled();
}

constexpr ControlPartCode kUp = kControlUpButtonPart, kDown = kControlDownButtonPart;

}  // namespace arrowtest
