#pragma once
// The dialogs and windows that the worksheet and database windows make for their commands
// are kept only when they were made with their platform window; one that was not is
// deleted here, so that no caller keeps or shows half a window.
#include "foundation/log/ErrorLog.h"

// The new dialog when it was made whole; otherwise null, the dialog deleted and `failure`
// logged.
template <class Dialog>
Dialog* MadeWholeOrLogged(Dialog* dialog, const char* failure)
{
    if (dialog && dialog->WasWindowCreationSuccessful()) return dialog;
    SendCharMessage(failure);
    delete dialog;
    return nullptr;
}

// The same for the database windows' dialogs, which log "Mem Err" only when there was no
// memory for the dialog, and delete one without its window silently.
template <class Dialog>
Dialog* MadeWholeOrDeleted(Dialog* dialog)
{
    if (!dialog) {
        SendCharMessage("Mem Err");
        return nullptr;
    }
    if (dialog->WasWindowCreationSuccessful()) return dialog;
    delete dialog;
    return nullptr;
}
