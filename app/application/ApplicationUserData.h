#pragma once
// The application object's data of the user (prefs/, application): the default units and
// their conversion, the day and month name sets with their repository, the preference
// windows as the loop asks them, the splash screen, the symbols and the application's own
// lists (error bars, library functions, box names, the chart gallery's pictures), the
// Unicode marker glyphs, the small drawing and backup services, the per-user preference
// files (their paths, opening them, the export settings), the geochemical spider
// definitions, the curve fits per variable pair and the colour themes' save. The layer
// stands on the event loop and calls nothing above it; a file that uses it alone includes
// this header and reaches the object through TheApplicationUserData().
#include "app/application/ApplicationEventLoop.h"

class ApplicationUserData : public ApplicationEventLoop {
public:
    // ---- default values and units
    // A value given in unit (with the variable's multiplier) in the default unit of its type,
    // times that default unit's multiplier; unchanged when units are off, for type 0 or
    // above 14, for undefined values and for pairs the type does not convert.
    double TranslateDFPvalueToDefaultUnit(int unitType, int unit, double multiplier, double value);

    // ---- the repository of day, month and AM/PM name sets (prefs/dates): each entry a
    // set name with its list of 40 texts (long days, long months, short days, short
    // months, AM, PM); the repository's active item is the set the formatter uses.
    BxFile_Handler* OpenTheDateTimeStringRepositoryFileForUser(BxFileAccess access);
    int GetActiveIndexForTheDateTimeRepository();
    int HowmanyDateTimeObjectsInRepository();
    SearchableBxNamedObjectList* GetPointerToDateTimeTokenList(long n);
    char* GetPointerToNameOfDateTimeToken(long n);
    SearchableBxNamedObjectList* GetTheDateTimeRepository() { return TheDateTimeRepository; }
    void ReleaseTheDateTimeRepository();
    SearchableBxNamedObjectList* CreateTheDateTimeRepository();
    // 1 when the file was written whole (a failed save keeps the old file).
    [[nodiscard]] int SaveTheDateTimeRepository();
    // The active set's texts into the formatter; positions without a text keep its own.
    void ApplyTheActiveDateTimeSet();
    // Adopts the repository (null is ignored), applies its active set and frees the old one.
    void ReplaceDateTimeTokenListRepository(SearchableBxNamedObjectList* repository);
    // Start-up: reads the repository and applies its active set.
    void CopyTheDateTimeRepositoryIntoTheFormatter();

    // ---- preferences as the event loop and main ask them (prefs/windows)
    void SetCPUType(long value);
    WindowRef AnyPreferencesDriverWindow();
    BaseWindow* GetPointerToTheMainTarnoPreferencesEngineWindow();
    void KillThisPreferenceWindow(BaseWindow* window);
    // The front non-floating window, with which the quit review starts.
    WindowRef GlobalAppFrontNonFloatingWindow();
    void LoadUpGeoChemicalSpiderPlotDefinitionsFromUser();

    // ---- start-up, the splash screen and the application's own data (application)
    DialogRef BringUpSplashScreen();
    void PasteProgressStringIntoSplashDialog(DialogRef dialog, const char* text);
    void KillTheSplashScreenDialog(DialogRef dialog);
    // The splash start time and whether the start-up used a splash (tests read them).
    uint32_t GetTheSplashStartTicks() const { return TheSplashStartTicks; }
    int IsTheStartupObject() const { return TheStartupObject; }
    // Simple operations.
    int AreWeRunningSystemXPluss() { return TheFileMenuID == 193 ? 1 : 0; }
    void TryToCopyThisErrorBarSettingIntoYourErrorBarRepository(char* name, ErrorBarSettingsForAVariable* settings);
    SearchableBxNamedObjectList* GetErrorBarRepository() { return TheErrorBarRepository; }
    SearchableBxNamedObjectList* GetTheListOfUserDefinedLibraryFunctions() { return TheListOfUserDefinedLibraryFunctions; }
    char* GetPointerToVariableBoxName(int slot);
    char* GetPointerToObjectBoxName() { return TheObjectBoxName; }
    void ChangeObjectBoxName(char* name);
    void ChangeVariableBoxName(int slot, char* name);
    void ResetVariableBoxNames();
    long GetViewerUniqueID() { return ++TheLastViewerUniqueID; }
    int LoadUpBasicPreferencesHardCoded();
    void* LoadAndCreateListForChartGalleryImages(DialogRef dialog, char* text, long* count);
    int SetupTheSymbols();

    // ---- the Unicode glyphs of markers 1000 to 1175 (prefs/symbols): the table of 176
    // one-character strings, the font that draws each (null when none could be found), and
    // their repository in the Preferences folder.
    void MatchTheFontsForUnicodeSymbols();
    BxFile_Handler* OpenTheUnicodeSymbolRepositoryFileForUser(BxFileAccess access);
    BXPrimaryVirtualDataItemList* GetPrimaryList() { return ThePrimaryList; }
    MachineProperties* GetMachineProperties() { return TheMachineProperties; }
    int GetTheApplicationsResourceFile() { return TheApplicationsResourceFile; }
    const ProcessSerialNumber* GetTheApplicationsProcessSerialNumber() { return &TheApplicationsProcessSerialNumber; }
    // Default units: 14 codes and their factors.
    void LoadTheDefaultUnitsHardCoded();
    uint8_t GetDefaultUnitCode(int n) { return n >= 0 && n < 14 ? TheDefaultUnitCodes[n] : 0; }
    double GetDefaultUnitFactor(int n) { return n >= 0 && n < 14 ? TheDefaultUnitFactors[n] : 0.0; }
    void LoadTheUnicodeSymbols();
    // 1 when the file was written whole (a failed save keeps the old file).
    int SaveTheUnicodeSymbolRepository();
    // Builds the table (the user's repository when it holds all 176 glyphs, else the
    // factory table) and matches the fonts; 0 when memory or a string cannot be had. With a
    // table in hand it only matches the fonts again.
    int SetupTheUnicodeGlyfsSymbolTable();

    // ---- small services (prefs/services)
    // One line of text in a cell-sized box of a context flipped to QuickDraw coordinates:
    // shortened at its end (and then left-aligned) when wider than the box. The caller's
    // text is not changed. The colour is the context's fill colour, or the one set by
    // SetExpectedNextTextColor, which holds for the next text only.
    void RenderCString(CGContextRef ctx, char* text, long left, long baseline, long width, long rightInset,
                       int rightAligned, unsigned short themeFont);
    void SetExpectedNextTextColor(RGBColor* colour);
    // Two independent stores of ten per-variable arrays of 256 entries; null arrays are
    // left out of the copy.
    void TakeBackupOfTheVariablesGraphicProperties(unsigned char*, unsigned char*, RGBColor*, RGBColor*, RGBColor*,
                                                   unsigned short*, unsigned char*, short*, char*, unsigned char*);
    int RestoreBackupOfTheVariablesGraphicProperties(unsigned char*, unsigned char*, RGBColor*, RGBColor*, RGBColor*,
                                                     unsigned short*, unsigned char*, short*, char*, unsigned char*);
    void TakeBackupOfTheVariablesGraphicProperties2(unsigned char*, unsigned char*, RGBColor*, RGBColor*, RGBColor*,
                                                    unsigned short*, unsigned char*, short*, char*, unsigned char*);
    int RestoreBackupOfTheVariablesGraphicProperties2(unsigned char*, unsigned char*, RGBColor*, RGBColor*, RGBColor*,
                                                      unsigned short*, unsigned char*, short*, char*, unsigned char*);
    // Kept when not empty and at most 254 bytes long.
    void SetNameOfLastSelectedGlobalVariable(char* name);
    char* GetPointerToLastSelectedGlobalVariable() { return TheLastSelectedGlobalVariable; }
    // A creator change tried every period-th idle tick until it is read or the attempts
    // run out; a new request replaces a pending one.
    void TryToChangeTheCreatorOfThisFileOnIdle(FSSpec* file, unsigned long creator, long attempts, long period);
    void RespondToPendingCreatorChange();
    const PendingCreatorChange& GetThePendingCreatorChange() const { return ThePendingCreatorChange; }
    void GetDarkenedSystemHighlightColor(RGBColor* colour);
    void GetBrightenedSystemHighlightColor(RGBColor* colour);
    void EraseRectWithWhite(Rect* rect);
    void FramRectInProvidedState(Rect* rect, unsigned long state);

    // ---- default units (prefs/units)
    uint8_t* GetPointerToTheDefaultUnits() { return TheDefaultUnitCodes; }
    double* GetPointerToTheDefaultUnitsMultiplierInverse() { return TheDefaultUnitFactors; }

    // ---- per-user preference files (prefs/files)
    // The full path of a preference file (by its name before the product mapping) in the
    // maker's folder of the Preferences folder, the folder made when missing; empty when
    // there is no such folder.
    std::string PreferenceFilePath(const char* name);
    // The export and clipboard page's five values (slot 0 to 4); 0 outside.
    int32_t GetExportClipboardSetting(int slot) { return slot >= 0 && slot < 5 ? TheExportAndClipboardDefaults[slot] : 0; }
    void SetExportClipboardSetting(int slot, int32_t value) { if (slot >= 0 && slot < 5) TheExportAndClipboardDefaults[slot] = value; }
    double GetExportClipboardPercentage() const { return TheViewerExportDouble; }
    void SetExportClipboardPercentage(double value) { TheViewerExportDouble = value; }
    // Separators read from the preferences: stored in the flag record, the number format
    // rebuilt with them at its next use.
    void TakeTheNumberSeparators(char decimal, char thousands);
    // The axis-set form of the axis file; 0 on success, a file error, or 1 when the set or
    // an axis is missing or an axis fails to read.
    int SaveAxisProperty(short refNum, AxisProperty* property);
    int ReadAxisProperty(short refNum, AxisProperty* property);
    // Each file opened for reading when it exists: 1 with the reference number and isNew 0;
    // a missing file is not created (isNew 1, result 0). The chart-gallery cache is opened
    // for reading and writing and created when missing (isNew 1).
    int OpenPreferenceFileForUser(int* refNum, int* isNew);
    int OpenColorGradientFileForUser(int* refNum, int* isNew);
    int OpenRegionsFileForUser(int* refNum, int* isNew);
    int OpenFilterCollectionFileForUser(int* refNum, int* isNew);
    int OpenFilterFileForUser(int* refNum, int* isNew);
    int OpenGlobalFlagsFileForUser(int* refNum, int* isNew);
    int OpenAxisPreferenceForUser(int* refNum, int* isNew);
    int OpenGeoSpiderPlotTemplatesForUser(int* refNum, int* isNew);
    int OpenCurveFitDefinitionsForUser(int* refNum, int* isNew);
    int OpenMultivarPreferenceFileForUser(int* refNum, int* isNew);
    int OpenDatabasePrefPreferenceFileForUser(int* refNum, int* isNew);
    int OpenGlobalViewerPreferenceFileForUser(int* refNum, int* isNew);
    int OpenImportSettingsPreferenceFileForUser(int* refNum, int* isNew);
    int OpenChartGalleryCacheFileForUser(int* refNum, int* isNew);
    int OpenExistingPreferenceFile(const char* name, int* refNum, int* isNew);

    // ---- geochemical spider definitions (prefs/spider): one named list of owned
    // definitions and the position of the active one (-1 for none).
    int HowmanyGeoChemicalSpiderDiagram();
    GeoChemicalSpiderDiaClass* GetPointerToChemicalSpiderDiagram(long i);
    char* GetPointerToGeochemPlotName(long i);
    int GetActiveGeochemSpiderPlot() { return TheActiveGeochemicalSpiderDefinition; }
    void SetActiveGeochemSpiderPlot(long i) { TheActiveGeochemicalSpiderDefinition = (int32_t)i; }
    // 1 when no definition has the name (letter case ignored).
    int CanICreateANewGeochemicalSpiderPlotWithThisName(char* name);
    int GetIndexOfGeochemicalSpiderPlotWithThisName(char* name);
    // kind 1 the log range (min, max), 2 the y = 1 line (flag); 0 and kind 0 otherwise.
    int ProcessStringForDirective(char* line, int* kind, double* minimum, double* maximum, int* flag);
    // An element line; name and proxy hold 256 bytes each.
    int ProcessStringForNameProxyAndFactor(char* line, char* name, char* proxy, double* factor);
    // Dialog 1200: whether to replace the definitions and what to do with clashing names
    // (1 ignore, 2 replace, 3 rename the old, 4 rename the new). 0 when cancelled.
    int AskHowToLoadNewSpiderPlots(int clashes, int* replaceAll, int* clashMode);
    // A new empty definition at the end; 0 when the name is taken or unusable.
    int CreateNewGeoChemicalSpiderDiagram(char* name);
    // Deletes the definition at i; the active position moves down when i is at or before it.
    int DeleteThisGeoSpiderPlot(long i);
    // Names of 1 to 254 bytes that no other definition holds.
    void RenameActiveGeoSpiderPlot(long i, char* name);
    int AddTheseNamesAsVariablesToGeoChemicalSpiderDiagramIfNotAlreadyThere(long i, char** names, long count);
    int AppendThisNameProxyAndFactorToLastGeochemSpider(char* name, char* proxy, double factor, int active,
                                                        int doubleNorm, double doubleNormValue);
    int SetTheMinMaxdefaultLogAxisValuesForLastGeochemSpider(double minimum, double maximum);
    int SetTheYEqualOneLineForLastGeochemSpider(char on);
    int SaveGeochemicalSpidersToUsersPrefFile(short refNum);
    // 1 when the section was read whole and applied (definitions of names present stay).
    int LoadGeochemicalSpidersFromUsersPrefFile(short refNum);
    // definitions and the position of the active one (-1 for none).
    void DuplicateActiveGeoSpiderPlot(long i, char* name);
    // A spider library text file: 0 when read, 1 after an error (alerted), a cancel or a
    // file without definitions.
    int DoOpenTheGeochemUserSpiderFile(FSSpec* file, FInfo* info);
    // The palette's requests: 0 new definition, 1 load a library (data: a point or null),
    // 3 choose (int32), 4 rename, 6 duplicate (name), 5 delete (int32), 7 and 8 passed to
    // the last viewer in front.
    void MessageFromViewerToolsToGlobalApp(int message, void* data);
    int OpenAndLoadUpTheUsersAsciiFileWithSpiderPlots();

    // ---- curve fits per variable pair and user library functions (prefs/curvefit)
    SearchableBxNamedObjectList* GetPointerToPairedCurveFit() { return TheListOfVariablePairSpecificCurveFits; }
    int GetFirstTypeOfCurveFitFforThisPair(char* x, char* y);
    char* GetAllTypesOfCurveFitFforThisPair(char* x, char* y, long* count, char** first, unsigned char** second,
                                            unsigned char** third);
    void** CreateVoidPointerListToAlltUserDefinedCompiledCurveFitsForThisPair(char* x, char* y, long* count);
    int SaveCurveFitDefinitionsForUser(short refNum);
    // 1 when the section was read whole and applied.
    int LoadCurveFitDefinitionsForUser(short refNum);
    // The spider, curve-fit and library lists made empty where missing (the headless object
    // has none), and released with everything they own (the date-time repository and the
    // colour themes with them).
    int CreateTheNamedPreferenceLists();
    void MakeTarnoPreferencesMenuItem();
    void ReleaseTheNamedPreferenceLists();
    void LoadUpTheDefaultGeochemSpiderLibIfNoneFromResources();

    // ---- colour themes (prefs/themes): their layer holds the depot; the save names the
    // preference files' path. 1 when the file was written whole (a failed save keeps the old
    // file).
    int SaveTheNewColorThemes();
};

// The application object's data of the user; null while no application object exists.
ApplicationUserData* TheApplicationUserData();
