#pragma once
// The end of a viewer dialog's life as a user reaches it, for tests: an item sent through
// the dialog's own HandleItemHit (so the viewer knows the sender), then the application's
// close-down run as its event would run it, until the dialog's slot is empty.
#include "app/application/ApplicationCommands.h"
#include "app/window/BaseDialog.h"
#include "app/window/BaseWindow.h"

#include <functional>

template <typename Dialog>
bool Is(BaseWindow* w)
{
    return dynamic_cast<Dialog*>(w) != nullptr;
}

// False when the window is no BaseDialog. A dialog asks for one close-down; a few more
// turns let a second request of the same viewer come through, and no more are run.
inline bool HitAndCloseDown(BaseWindow* dialog, short item, const std::function<BaseWindow*()>& slot)
{
    auto* base = dynamic_cast<BaseDialog*>(dialog);
    if (!base) return false;
    base->HandleItemHit(item);
    for (int event = 0; event < 3 && slot(); ++event) TheApplicationCommands()->RespondToCloseDownMovableModalWindow();
    return true;
}
