#pragma once
// The application object. Exactly one exists, reached through TheGlobalApplicationClass.
// Two constructors make it: the start-up sequence of the running program (menus, icons,
// patterns, markers, line types, clipboards, timers and handlers, named lists, the
// splash screen), and a headless form for tests and tools that gives only the data
// services the worksheet model and the lower folders read (shared empty text, default
// colours, unique identifiers, the number format, the date translator, default row
// values, progress reporting).
//
// The object is built in topic layers over its state (GlobalApplicationState), each a base
// in its own header that calls only the layers below it, from the lowest: the shared values
// (ApplicationSharedValues.h), the number format (ApplicationNumberFormat.h), the dates
// (ApplicationDates.h), the progress of long operations (ApplicationProgress.h), the colour
// palettes (ApplicationColourPalettes.h), the start-up's drawing resources
// (ApplicationDrawingResources.h), the message hub (ApplicationMessageHub.h), the menus
// (ApplicationMenus.h), the filters (ApplicationFilters.h), the default axis descriptions
// (ApplicationAxisDefaults.h), the clipboards (ApplicationClipboards.h), the chart panes'
// titles and labels (ApplicationChartPane.h), the statistics plug-ins
// (ApplicationStatisticsPlugins.h), the object-state snapshots (ApplicationObjectStates.h),
// the preference records with the viewer defaults (ApplicationPreferenceRecords.h), the
// control fonts (ApplicationControlFonts.h), the names of new documents with the mouse's
// clicks (ApplicationNamesAndClicks.h), the colour themes (ApplicationColourThemes.h), the
// Text menu (ApplicationTextMenu.h), the Hints palette with the display messages
// (ApplicationHints.h), the movable-modal close-down's requests (ApplicationCloseDown.h), the
// data views' notices (ApplicationDataViews.h), the event loop (ApplicationEventLoop.h), the
// data of the user (ApplicationUserData.h) and the commands and services
// (ApplicationCommands.h). What stays here calls across them or reaches the private steps
// of the start-up. A file that uses those topics alone includes the header
// of the highest it uses and reaches the object through each topic's accessor
// (TheApplicationNumberFormat() ...).
#include "app/application/ApplicationCommands.h"
#include "app/application/GlobalApplicationState.h"
#include "app/application/HeadlessApplication.h"

// Entries of GetDefaultValueFor: the default values of a new row's parameters.
enum DefaultMnemonics {
    kDefaultNameOffsetX = 0,     // horizontal name offset (integer)
    kDefaultNameOffsetY = 1,     // vertical name offset (integer)
    kDefaultRotationAngle = 2,   // label rotation angle (real)
    kDefaultTextFont = 3         // label font (integer)
};

class GlobalApplicationClass : public ApplicationCommands {
public:
    // The headless object; ok 0 when the date translator or the number format cannot
    // be made.
    explicit GlobalApplicationClass(int* ok);
    // The start-up sequence of the running program. state holds 10 on entry, 0 from the
    // first step that can fail and 1 when every step succeeded; errorCode receives the
    // code (10 to 1090) of the step that failed and is not written on success. Nothing
    // is thrown; a failed object is never used and main ends the program.
    GlobalApplicationClass(int* state, int resourceFile, int errorLogStatus, long* errorCode);
    ~GlobalApplicationClass();
    GlobalApplicationClass(const GlobalApplicationClass&) = delete;
    GlobalApplicationClass& operator=(const GlobalApplicationClass&) = delete;

    // ---- default values and units
    // Entries 0 and 1 give 8 and entry 3 gives 0 through integer, entry 2 gives 0.0
    // through real; a call without exactly the pointer its entry uses is logged.
    void GetDefaultValueFor(DefaultMnemonics which, double* real, long* integer);

    // ---- start-up, the splash screen and the application's own data (application)
    void* GetPointerToFullyLoadedChartGallery();

    // ---- window positions, the viewer's states and unserved input (app/services).
    // A key a floating palette did not handle: noErr when acted on, eventNotHandledErr when
    // not, 1 when the key's text could not be read.
    OSStatus HandleNewKeyPressedAndUtilityWindowDidNotService(EventHandlerCallRef callRef, EventRef event);
    // ---- tracked header buttons (palettes/buttons): each is called on a mouse-down,
    // shows the pressed look at once, follows the mouse until the release and answers 1
    // when the click counts. look: 0 on, 1 off. band 1 (row buttons) or 0 (column
    // buttons): leaving the button along its row or column of buttons counts at once.
    int NameOnOffButtonClicked(Point where, Rect* button, int on);

    // ---- later application services in their least form (application)
    int TryToCloseDownTheApplication();
    // The end asked for by a signal: the preferences and recent files are saved as Quit
    // saves them, and every window is closed with no question; changes not saved are
    // dropped (their files stay as they are). 0 when the program is ending already.
    int EndTheApplicationWithoutQuestions();
    // Quit's "Don't Save Any": every document window closed as it is, then the quit flag.
    void CloseEveryWindowWithoutSaving();
    void HandleOSEvent(EventRecord* event);
    // The chart-gallery pictures (ChartGalleryImage entries of TheChartGalleryImages) and
    // their cache file: read back what is not in memory (1 when every entry was visited),
    // release the pictures, write them all back to back from the file's start and release
    // them (1 when written), and free a list with its entries.
    int EnsureImagesInChartGalleryCacheArePopulated();
    int SaveAllChartGalleryImagesInCompactFormAndReleaseMemory();

    // ---- Carbon responders (app/responders). The modifier and wheel events go to the
    // front non-floating window's object; the event counts as handled (noErr) either way.
    OSStatus RespondToModifierKeyStateChanged(EventRef event);
    OSStatus RespondToMouseWheelMoved(EventRef event);
    OSStatus RespondToCarbonCommandEvent(EventRef event);

    // ---- scripting responders (app/responders). Each takes one scripting message's
    // event; no dispatcher routes messages to them. 0 on success, the Apple Event
    // Manager's error, or the codes their definitions name.
    OSErr RespondToSendDataToWorksheetMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSetWorksheetInsertionPointMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSetChartInstanceDimensions(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToNewViewerMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSaveWorksheetMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSaveDataBaseMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSaveViewerMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToNewChartInstanceMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSelectWindowMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSelectChartMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSelectDefaultObjectLocationApplescriptCommand(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSelectDefaultTextLineFontApplescriptCommand(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSelectDefaultTextLineFontStyleApplescriptCommand(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSelectDefaultTextLineFontSizeApplescriptCommand(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSelectDefaultTextLineOrientationApplescriptCommand(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSelectCreateTextLineApplescriptCommand(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSelectDefaultFillColorApplescriptCommand(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSelectDefaultLineColorApplescriptCommand(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSelectDefaultLineThicknessApplescriptCommand(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSelectDefaultLineTypeApplescriptCommand(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSelectChartVariablesMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToChooseChartTypeMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToMyHandleActionButtonMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToExportViewerMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToLinkOnExclusivelyMemberDataBaseMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSendChartLegendMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToGetGlobalChartNameListMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSelectFilterForActiveChartMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSelectCurveFitForActiveChartMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSelectErrorBarsForActiveChartMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToDefineLabelMappingsForActiveChartMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSetAxisValuesForActiveChartMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSelectGraphicThemeMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSetViewerToolMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    // The save responders' common part: the front window must be of the type.
    OSErr SaveFrontWindowOfTypeToScriptingFolder(const AppleEvent* event, int type);

    // ---- per-user preference files (prefs/files)
    // Writes every file whole, each on its own; a file that cannot be written is named once
    // per run in a caution alert. 1 when all were written.
    int SaveAllTheUsersPreferencesAndDataObjects();
    // Reads every file over the factory values; a missing or damaged file keeps its own
    // defaults and the others still load. 1 when every file was read whole.
    int LoadUpAllTheUsersPreferencesAndDataObjects();
    // onlyMissing: the files that do not exist yet (the first start).
    int SaveThePreferenceFiles(int onlyMissing);
    // The axis file over the factory axis settings; 1 when read whole (or missing).
    int ReadTheAxisPreferenceFile(const std::string& path, const std::string& display);

    // ---- commands and documents
    // The importers' entry points and recognisers.
    void ImportExcelFile(FSSpec* file);
    // The workbook import's two options, kept while the application runs: the first row
    // holds the variable names, the first column the object names.
    int TheWorkbookImportFirstRowNames = 1;
    int TheWorkbookImportFirstColumnNames = 0;
    // The application-level preference dialogs (prefs/windows/ApplicationLevelDialogs.cpp):
    // each opens a parentless dialog over one of the application's default records in its
    // dialog slot (rows 3 to 19), or brings the open one forward. Nothing in the program
    // opens them: the Preferences window shows the same records as pages.
    void Preferences2DCharts();
    void PreferencesMatrixScatter();
    void PreferencesCluster();
    void PreferencesTernary();
    void Preferencestructural();
    void PreferencesPolar();
    void PreferencesSpider();
    void Preferences3DCharts();
    void PreferencesBarSeriesCharts();
    void PreferencesWorkSheet();
    void PreferencesDataBase();
    void PreferencesMultiVariate();
    void PreferencesDefaultChartSize();
    void PreferencesExportClipboard();
    void PreferencesSubSuperEtc();
    void PreferencesGridDrawingUnit();
    void PreferencesQuartzVsQuickDraw();
    int ProvideTarnoHelpinAdobeAcrobatReader();

    // ---- the registry's services (model/registry, app/registry)

private:
    // Steps of the start-up sequence (application).
    void SetTheDefaultGreys();
    void SetTheDefaultColors();
    void SetTheBoxNames();
    void SetTheFlagRecordDefaults();
    void HoldTheSplashScreen();
    long LoadTheFixedMenus();
    long BuildTheHelpMenu();
    long CreateTheTimerAndHandlerRoutines();
    // The start-up's calls into the event loop and the Quartz patterns.
    void RecentreTheMouseMoveRegion();
    long StartupCreateTheLoopTimerRoutines();
    long StartupInstallTheIdleTimer();
    int StartupLoadTheQuartzPatterns();
    void SetTheQuitFlag();
};

extern GlobalApplicationClass* TheGlobalApplicationClass;

// The close-down as a timer callback (user data: the application object); no timer uses it.
void MyMovableModalCloseTimerCallback(EventLoopTimerRef timer, void* application);

// The live demo's step timer (user data: the application object).
void MyLiveDemoEventCallback(EventLoopTimerRef timer, void* application);
// The web log scanner's filter of the folder walk (data: the application object): hands
// each ".log" file to ScanWebLogFile; never stops the walk.
Boolean DirectoryIteratorCallBackForWebLogs(Boolean containerChanged, ItemCount level, const FSCatalogInfo* info,
                                            const FSRef* ref, const FSSpec* spec, const HFSUniStr255* name,
                                            void* application);
