// Preferences, colour palettes and repositories before the preferences exist: each call
// logs its name once and answers the neutral value (success for the start-up's steps).
#include "app/application/GlobalApplicationClass.h"

#include "foundation/log/ErrorLog.h"
#include "platform/windows/Windows.h"

namespace {
void LogOnce(int* logged, const char* text)
{
    if (*logged) return;
    *logged = 1;
    SendCharMessage(text);
}
} // namespace

void GlobalApplicationClass::MakeTarnoPreferencesMenuItem()
{
    static int logged = 0;
    LogOnce(&logged, "stub: MakeTarnoPreferencesMenuItem");
}

// ---- called by the commands: no preferences window.
void GlobalApplicationClass::Preferences()
{
    static int logged = 0;
    LogOnce(&logged, "stub: Preferences");
}

// ---- preferences as the event loop and main ask them: no preferences window exists, the
// processor value is not kept and there are no user spider definitions to reload.
WindowRef GlobalApplicationClass::AnyPreferencesDriverWindow()
{
    return nullptr;
}

BaseWindow* GlobalApplicationClass::GetPointerToTheMainTarnoPreferencesEngineWindow()
{
    return nullptr;
}

void GlobalApplicationClass::KillThisPreferenceWindow(BaseWindow*)
{
    static int logged = 0;
    LogOnce(&logged, "stub: KillThisPreferenceWindow");
}
