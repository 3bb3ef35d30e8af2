// Operations the menu commands reach that are built elsewhere: each answers the neutral
// value and logs once until its own code arrives.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

namespace {
void LogOnce(int* logged, const char* name)
{
    if ((*logged)++ == 0) SendCharMessage("stub: ", name);
}
} // namespace

#define QUOREL_PENDING(result, name, params, answer) \
    result BXGraphicsViewerWindow::name params       \
    {                                                \
        static int logged = 0;                       \
        LogOnce(&logged, #name);                     \
        return answer;                               \
    }

QUOREL_PENDING(int, IncreaseFontSizeForAllSelectedAxisTextItems, (), 0)
QUOREL_PENDING(int, DecreaseFontSizeForAllSelectedAxisTextItems, (), 0)
QUOREL_PENDING(int, RotateLabels45DegCWForAllSelectedAxisTextItems, (), 0)
QUOREL_PENDING(int, RotateLabels45DegCCWForAllSelectedAxisTextItems, (), 0)
QUOREL_PENDING(int, RotateLabels90DegCWForAllSelectedAxisTextItems, (), 0)
QUOREL_PENDING(int, RotateLabels90DegCCWForAllSelectedAxisTextItems, (), 0)
