#pragma once
// The application object's colour themes (prefs/themes): the depot of the user's themes, a
// named list whose insertion positions are the themes' IDs, its repository file and the
// background pictures, cached one at a time; and the theme of the viewer being drawn, whose
// marker colours go to the shared marker drawer for one drawing pass. The layer stands on the
// names and clicks (GlobalApplicationClass derives from it) and calls nothing above it, so a
// file that reads or patches theme colours includes this header and reaches the object
// through TheApplicationColourThemes().
#include "app/application/ApplicationNamesAndClicks.h"

class ApplicationColourThemes : public ApplicationNamesAndClicks {
public:
    void InitThisColorThemeRecord(ViewerColorThemeRecord* record);
    int TakeACopyAndStoreNewColorTheme(ViewerColorThemeRecord* record, char* name);
    ViewerColorThemeRecord* GetPointerToColorThemeNo(long id);
    char* GetPointerToColorThemeNameNo(long id);
    // Letter case ignored; -1 when there is no such theme.
    int GetIDForThisColorThemeName(char* name);
    int GetTheNumberOfColorThemes();
    int ChangeColorThemeNameNo(long id, char* name);
    int DeleteTheColorThemeNo(long id);
    // A copy of every theme (the dialog's revert copy); null on failure.
    SearchableBxNamedObjectList* CreateACopyOfTheEntireColorThemeDepot();
    SearchableBxNamedObjectList* ReplaceTheColorThemeDepotWithThis(SearchableBxNamedObjectList* depot);
    void KillThisColorThemeDepot(SearchableBxNamedObjectList* depot);
    void EmptyAndDeleteColorThemeList();
    // The cached picture of a background ID (either handle may be null; both when the
    // picture file is missing or unreadable, and the next call tries again).
    void FillInPointerToThisThemeBacgroundImage(long id, Picture*** picture, char*** pdf);
    // Stores a new background picture (the picture, else the PDF data) under the next free
    // ID and answers it, -1 on failure. On success the cache owns the handles.
    long SaveThemeBackground(Picture** picture, char** pdf);
    // The highest ID of the stored background pictures, 0 for none, -1 without the folder.
    long GetTheMaxIDForColorThemeBackgrounds();
    void ReadTheNewColorThemes();
    int CreateAndStoreNewColorThemeFromFile(BxFile_Handler* file);
    BxFile_Handler* OpenTheNewColorThemeFileForUser(BxFileAccess access);
    void ReleaseTheThemeBackgroundCache();

    // The colour theme of the viewer being drawn (-1: none) and its marker colours.
    int TheViewerWhichDrawsActiveColorTheme() const { return TheColorThemeInUse; }
    void SetTheViewerWhichDrawsActiveColorTheme(int theme);
    int IfColorThemeIsActiveAndDefineSymbolOutlineThenPatchTheProvidedColorWithSymbolOutlineColor(RGBColor* colour);
};

// The application object's colour themes; null while no application object exists.
ApplicationColourThemes* TheApplicationColourThemes();
