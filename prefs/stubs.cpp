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

void GlobalApplicationClass::BuildColorPalettesForWindows()
{
    static int logged = 0;
    LogOnce(&logged, "stub: BuildColorPalettesForWindows");
}

int GlobalApplicationClass::SetupAllThePreferences()
{
    static int logged = 0;
    LogOnce(&logged, "stub: SetupAllThePreferences");
    return 1;
}

RGBColor* GlobalApplicationClass::GetPointerToPlotObjectsFillColorPalette()
{
    static int logged = 0;
    LogOnce(&logged, "stub: GetPointerToPlotObjectsFillColorPalette");
    static RGBColor palette[256] = {};
    return palette;
}

int GlobalApplicationClass::FindBestMatchIngPlotObjectsFillColorPalette(RGBColor*)
{
    static int logged = 0;
    LogOnce(&logged, "stub: FindBestMatchIngPlotObjectsFillColorPalette");
    return 0;
}

int GlobalApplicationClass::GetColorPaletteUnion(SearchableBxNamedObjectList** out)
{
    static int logged = 0;
    LogOnce(&logged, "stub: GetColorPaletteUnion");
    if (out) *out = TheColorPaletteUnion;
    return 1;
}

void GlobalApplicationClass::ReleaseColorPalettes()
{
    static int logged = 0;
    LogOnce(&logged, "stub: ReleaseColorPalettes");
}

SearchableBxNamedObjectList* GlobalApplicationClass::CreateTheDateTimeRepository()
{
    static int logged = 0;
    LogOnce(&logged, "stub: CreateTheDateTimeRepository");
    return nullptr;
}

int GlobalApplicationClass::LoadUpAllTheUsersPreferencesAndDataObjects()
{
    static int logged = 0;
    LogOnce(&logged, "stub: LoadUpAllTheUsersPreferencesAndDataObjects");
    return 1;
}

void GlobalApplicationClass::MakeTarnoPreferencesMenuItem()
{
    static int logged = 0;
    LogOnce(&logged, "stub: MakeTarnoPreferencesMenuItem");
}

void GlobalApplicationClass::LoadUpTheDefaultGeochemSpiderLibIfNoneFromResources()
{
    static int logged = 0;
    LogOnce(&logged, "stub: LoadUpTheDefaultGeochemSpiderLibIfNoneFromResources");
}

// ---- menus: with no registered sources no user can be made.
int GlobalApplicationClass::AreThereAnyLegalSourcesForCreatingAUser()
{
    static int logged = 0;
    LogOnce(&logged, "stub: AreThereAnyLegalSourcesForCreatingAUser");
    return 0;
}

// ---- called by the commands: no preferences window, nothing to save.
void GlobalApplicationClass::Preferences()
{
    static int logged = 0;
    LogOnce(&logged, "stub: Preferences");
}

void GlobalApplicationClass::ToggleHelpTagState()
{
    static int logged = 0;
    LogOnce(&logged, "stub: ToggleHelpTagState");
}

void GlobalApplicationClass::SaveAllTheUsersPreferencesAndDataObjects()
{
    static int logged = 0;
    LogOnce(&logged, "stub: SaveAllTheUsersPreferencesAndDataObjects");
}

void GlobalApplicationClass::DoSaveAllSavableOpenWindows()
{
    static int logged = 0;
    LogOnce(&logged, "stub: DoSaveAllSavableOpenWindows");
}

// ---- preferences as the event loop and main ask them: no preferences window exists, the
// processor value is not kept and there are no user spider definitions to reload.
void GlobalApplicationClass::SetCPUType(long)
{
    static int logged = 0;
    LogOnce(&logged, "stub: SetCPUType");
}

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

void GlobalApplicationClass::LoadUpGeoChemicalSpiderPlotDefinitionsFromUser()
{
    static int logged = 0;
    LogOnce(&logged, "stub: LoadUpGeoChemicalSpiderPlotDefinitionsFromUser");
}

// ---- the spider-plot name dialog's close-down: no plot can be made yet.
int GlobalApplicationClass::CanICreateANewGeochemicalSpiderPlotWithThisName(char*)
{
    static int logged = 0;
    LogOnce(&logged, "stub: CanICreateANewGeochemicalSpiderPlotWithThisName");
    return 0;
}

int GlobalApplicationClass::CreateNewGeoChemicalSpiderDiagram(char*)
{
    static int logged = 0;
    LogOnce(&logged, "stub: CreateNewGeoChemicalSpiderDiagram");
    return 0;
}

// ---- the colour palettes of the dialogs' colour buttons: one table of black entries
// stands for them all until the palettes are loaded.
static RGBColor* TheStandInColorPalette()
{
    static RGBColor palette[256] = {};
    return palette;
}

RGBColor* GlobalApplicationClass::GetPointerToAxisColorPalette()
{
    static int logged = 0;
    LogOnce(&logged, "stub: GetPointerToAxisColorPalette");
    return TheStandInColorPalette();
}

RGBColor* GlobalApplicationClass::GetPointerToTablesColorPalette()
{
    static int logged = 0;
    LogOnce(&logged, "stub: GetPointerToTablesColorPalette");
    return TheStandInColorPalette();
}

RGBColor* GlobalApplicationClass::GetPointerToViewersMarkerColorPalette()
{
    static int logged = 0;
    LogOnce(&logged, "stub: GetPointerToViewersMarkerColorPalette");
    return TheStandInColorPalette();
}

int GlobalApplicationClass::FindBestMatchIngAxisColorPalette(RGBColor*)
{
    static int logged = 0;
    LogOnce(&logged, "stub: FindBestMatchIngAxisColorPalette");
    return 0;
}

int GlobalApplicationClass::FindBestMatchInViewersMarkerColorPalette(RGBColor*)
{
    static int logged = 0;
    LogOnce(&logged, "stub: FindBestMatchInViewersMarkerColorPalette");
    return 0;
}

// ---- the quit review: the front non-floating window (no registry to ask after it).
WindowRef GlobalApplicationClass::GlobalAppFrontNonFloatingWindow()
{
    static int logged = 0;
    LogOnce(&logged, "stub: GlobalAppFrontNonFloatingWindow");
    return FrontNonFloatingWindow();
}
