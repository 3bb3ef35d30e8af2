// The internal clipboard before its copy and paste exist: it is made and destroyed and
// holds nothing.
#include "model/clipboard/InternalClipboard.h"

#include "foundation/log/ErrorLog.h"

InternalClipboard::InternalClipboard()
{
    static int logged = 0;
    if (!logged) {
        logged = 1;
        SendCharMessage("stub: InternalClipboard holds nothing yet");
    }
}

InternalClipboard::~InternalClipboard() = default;

void InternalClipboard::TheApphasBeenResumedSoCheckIfClipboardhasChanged(int)
{
    static int logged = 0;
    if (!logged) {
        logged = 1;
        SendCharMessage("stub: TheApphasBeenResumedSoCheckIfClipboardhasChanged");
    }
}
