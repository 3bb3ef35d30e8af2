// The Quartz settings dialog.
#include "prefs/pages/QuartzVsQDDialog.h"

#include "app/application/ApplicationCloseDown.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"

namespace {

enum : short { kQuartzVsQDDialogOKItem = 1, kQuartzVsQDDialogCancelItem = 2, kAntiAliasingOffItem = 4 };

// The application's own setting, or 0 (smoothing stays on) when there is no application object.
int ApplicationState()
{
    return TheGlobalApplicationClass ? TheApplicationPreferenceRecords()->ShouldWeSwitchOffAntiAliasingForQuartz() : 0;
}

} // namespace

QuartzVsQDDialog::QuartzVsQDDialog(BaseWindow* parent, char* title, int)
    : BaseDialog(kQuartzSettingsDialogID, parent)
{
    // The unnamed int only selects this overload. The flag makes OK write to the application even
    // though a parent window exists.
    applicationLevel = 1;
    Prepare(title, ApplicationState());
}

QuartzVsQDDialog::QuartzVsQDDialog(BaseWindow* parent, char* title) : BaseDialog(kQuartzSettingsDialogID, parent)
{
    Prepare(title, parent ? parent->ShouldWeSwitchOffAntiAliasingForQuartz() : ApplicationState());
}

QuartzVsQDDialog::QuartzVsQDDialog(BaseWindow* parent, char* title, BaseWindow* target)
    : BaseDialog(kQuartzSettingsDialogID, parent)
{
    targetWindow = target;
    // The box starts with the target's state, or with the parent's when no target is given.
    BaseWindow* edited = target ? target : parent;
    Prepare(title, edited ? edited->ShouldWeSwitchOffAntiAliasingForQuartz() : ApplicationState());
}

QuartzVsQDDialog::~QuartzVsQDDialog() = default;

void QuartzVsQDDialog::Prepare(char* title, int initialState)
{
    // Set before the window check, so the member is a clean 0 or 1 even when the dialog couldn't
    // be created.
    antiAliasingOff = initialState ? 1 : 0;
    if (!WasWindowCreationSuccessful() || !dialogRecord) return;
    const PortScope port(windowPort);
    SetWindowTitle(title ? title : "");
    SetWindowType(kWindowTypeMovableModal);
    UDialogUtils::SetItemValue(dialogRecord, kAntiAliasingOffItem, antiAliasingOff);
    const DialogKindScope kind(platformWindow);
    SetDialogDefaultItem(dialogRecord, kQuartzVsQDDialogOKItem);
}

void QuartzVsQDDialog::HandleItemHit(short item)
{
    if (!dialogRecord) return;
    ApplicationCloseDown* app = TheApplicationCloseDown();
    if (item == kQuartzVsQDDialogOKItem) {
        const int off = UDialogUtils::GetItemValue(dialogRecord, kAntiAliasingOffItem) ? 1 : 0;
        // OK writes to one place only: the application, the target window or the parent. Each
        // branch also turns Quartz drawing on, whichever way the box is set.
        if (applicationLevel || !parentWindow) {
            if (app) {
                app->SetShouldWeUseQuartzForGraphics(1);
                app->SetShouldWeSwitchOffAntiAliasingForQuartz(off);
            }
        } else if (targetWindow) {
            targetWindow->SetShouldWeUseQuartzForGraphics(1);
            targetWindow->SetShouldWeSwitchOffAntiAliasingForQuartz(off);
            // Has the target's drawing area redrawn with the new setting.
            targetWindow->InvalidateDrawingArea();
        } else {
            parentWindow->SetShouldWeUseQuartzForGraphics(1);
            parentWindow->SetShouldWeSwitchOffAntiAliasingForQuartz(off);
        }
    } else if (item == kAntiAliasingOffItem) {
        UDialogUtils::ToggleCheckBox(dialogRecord, kAntiAliasingOffItem);
    }
    // Read back after a possible toggle, so the member follows the box on every hit, before the
    // parent is told.
    antiAliasingOff = UDialogUtils::GetItemValue(dialogRecord, kAntiAliasingOffItem) ? 1 : 0;
    // The parent deals with the hit if there is one. Without a parent, OK and Cancel have the
    // application schedule the closing, so the dialog isn't deleted inside its own method; other
    // items need nothing more.
    if (parentWindow) parentWindow->MovableModalDialogWasHit(item);
    else if ((item == kQuartzVsQDDialogOKItem || item == kQuartzVsQDDialogCancelItem) && app) app->ScheduleMovableModalDialogClosedown(this, item);
}
