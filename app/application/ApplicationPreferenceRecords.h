#pragma once
// The application object's preference records (prefs/records) and the viewer defaults: the
// application, database, data manipulator and import records with their factory values, the
// launch's import values, the colour index of the preference colours, the open flags, the
// undefined-value texts of export and import, the graphics options and what a new viewer
// starts with. Callers read and write through the pointers; nothing is saved before
// SaveAllTheUsersPreferencesAndDataObjects, which belongs to the preference files above. The
// layer stands on the object-state snapshots (GlobalApplicationClass derives from it) and
// calls nothing above it, so a file that reads the records includes this header and reaches
// the object through TheApplicationPreferenceRecords().
#include "app/application/ApplicationObjectStates.h"

#include <cstdint>

class ApplicationPreferenceRecords : public ApplicationObjectStates {
public:
    // The factory values of the records; 1.
    int SetupAllThePreferences();
    ApplicationPrefSettings* GetTheApplicationPreferences() { return &TheApplicationPreferences; }
    DatabasePrefSettings* GetTheDatabasePreferences() { return &TheDatabasePreferences; }
    DataManipulatorPrefSettings* GetTheDataManipulatorPreferences() { return &TheDataManipulatorPreferences; }
    ImportSessionSettings* GetTheImportSessionSettings() { return &TheImportSessionSettings; }
    // The import values kept for this launch only: the other-delimiter character (empty at
    // start-up) and the matrix count (10 at start-up).
    char* GetTheImportOtherDelimiter() { return &TheImportOtherDelimiter; }
    int32_t* GetTheImportMatrixCount() { return &TheImportMatrixCount; }
    // Nine entries: entry k names the palette entry chosen for the colour mirrored at k.
    int16_t* GetPointeToPrefColorIndex() { return ThePrefColorIndex; }
    // Applies the choices of the colour index: each mirrored colour takes the colour of the
    // chosen entry, which receives the colour it replaced; the index reads 0 to 8 again.
    void UpdateAllGlobalPreferenceColors();
    void GetOpenFlags(int* worksheet, int* database);
    void PutOpenFlags(int worksheet, int database);
    // 0 nothing, 1 a new worksheet, 2 a new database, 3 both (each flag counts when it is 1).
    int AppleOpenApplicationEvent();
    // Flag and whole text (128 bytes) out of or into the record.
    void GetExportUndefinedFlagAndString(int* flag, char* text);
    void PutExportUndefinedFlagAndString(int flag, char* text);
    void GetImportUndefinedFlagAndString(int* flag, char* text);
    void PutImportUndefinedFlagAndString(int flag, char* text);
    // The graphics options: 1 click-through, 2 Quartz, 4 anti-aliasing off. The setters add
    // or remove their flag in a value of 0 to 7 and leave any other value alone; the Quartz
    // setter adds flag 2 whatever it is told, since every drawing is Quartz here.
    int ShouldWeUseClickThroughInAllWindows();
    void SetShouldWeUseClickThroughInAllWindowsFlag(int on);
    int ShouldWeSwitchOffAntiAliasingForQuartz();
    void SetShouldWeSwitchOffAntiAliasingForQuartz(int on);
    void SetShouldWeUseQuartzForGraphics(int on);
    // The frame grey of the worksheet grid (stored with the global flags).
    RGBColor* GetFrameGreyColor() { return &TheDefaultColors[13]; }
    // The line end of tab-delimited exports: 1 CR, 2 CR LF, 3 LF (any other value CR).
    int GetWorksheetTextExportLineEnd() const { return TheWorksheetTextExportLineEnd; }
    void SetWorksheetTextExportLineEnd(int kind) { TheWorksheetTextExportLineEnd = kind; }

    // ---- viewer defaults (prefs/records): what a new viewer starts with.
    int IsTheDefaultPageOrientationLandscape() { return TheDefaultLandscape; }
    void SetTheDefaultPageOrientationToLandscape(int on) { TheDefaultLandscape = on; }
    // The page format's orientation: 2 (landscape) when landscape, else 1 (portrait). Reverse
    // landscape (4) would print every page turned over.
    int GetTheDefaultOrientationAsPMOrientation() { return TheDefaultLandscape ? 2 : 1; }
    int IsGridOnByDefaultInViewer() { return TheDefaultGridOn; }
    void SetTheDefaultGridStateForViewer(int on) { TheDefaultGridOn = on; }
    int GetViewerDefaultUnit() { return TheDefaultViewerUnit; }
    void SetTheDefaultUnitForViewer(int unit) { TheDefaultViewerUnit = unit; }
    int GetTheDefaultShowCursorPosForViewer() { return TheDefaultShowCursorPosition; }
    void SetTheDefaultShowCursorPosForViewer(int on) { TheDefaultShowCursorPosition = on; }
    int GetTheDefaultGridDensityForViewer() { return TheDefaultGridDensity; }
    void SetTheDefaultGridDensityForViewer(int density) { TheDefaultGridDensity = density; }
    void GetTheDefaultGridColorViewer(RGBColor* out) { if (out) *out = TheDefaultGridColor; }
    void SetTheDefaultGridColorViewer(RGBColor* in) { if (in) TheDefaultGridColor = *in; }
    void GetViewerDefaultLiveChartProps(double* a, double* b, double* c, double* d, int* inUse);
    void SetViewerDefaultLiveChartProps(double a, double b, double c, double d, int inUse);
};

// The application object's preference records; null while no application object exists.
ApplicationPreferenceRecords* TheApplicationPreferenceRecords();
