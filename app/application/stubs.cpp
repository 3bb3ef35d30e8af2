// Services of the application whose own subsystems come later (the user guide): each
// answers its neutral value and logs once.
#include "app/application/GlobalApplicationClass.h"

#include "foundation/log/ErrorLog.h"

namespace {
void LogOnce(int* logged, const char* text)
{
    if (*logged) return;
    *logged = 1;
    SendCharMessage(text);
}
} // namespace

int GlobalApplicationClass::OpenThePDFUserGuide()
{
    static int logged = 0;
    LogOnce(&logged, "stub: OpenThePDFUserGuide");
    return 1;
}

int GlobalApplicationClass::CopyThePDFUserGuide()
{
    static int logged = 0;
    LogOnce(&logged, "stub: CopyThePDFUserGuide");
    return 1;
}
