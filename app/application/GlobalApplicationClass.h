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
// (ApplicationHints.h), the movable-modal close-down's requests (ApplicationCloseDown.h) and
// the data views' notices (ApplicationDataViews.h). A file that uses those topics alone
// includes the header of the highest it uses and reaches the object through each topic's
// accessor (TheApplicationNumberFormat() ...).
#include "app/application/ApplicationDataViews.h"
#include "app/application/GlobalApplicationState.h"
#include "app/application/HeadlessApplication.h"

// Entries of GetDefaultValueFor: the default values of a new row's parameters.
enum DefaultMnemonics {
    kDefaultNameOffsetX = 0,     // horizontal name offset (integer)
    kDefaultNameOffsetY = 1,     // vertical name offset (integer)
    kDefaultRotationAngle = 2,   // label rotation angle (real)
    kDefaultTextFont = 3         // label font (integer)
};

class GlobalApplicationClass : public ApplicationDataViews {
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
    // A value given in unit (with the variable's multiplier) in the default unit of its type,
    // times that default unit's multiplier; unchanged when units are off, for type 0 or
    // above 14, for undefined values and for pairs the type does not convert.
    double TranslateDFPvalueToDefaultUnit(int unitType, int unit, double multiplier, double value);

    // ---- the repository of day, month and AM/PM name sets (prefs/dates): each entry a
    // set name with its list of 40 texts (long days, long months, short days, short
    // months, AM, PM); the repository's active item is the set the formatter uses.
    SearchableBxNamedObjectList* CreateTheDateTimeRepository();
    // 1 when the file was written whole (a failed save keeps the old file).
    [[nodiscard]] int SaveTheDateTimeRepository();
    BxFile_Handler* OpenTheDateTimeStringRepositoryFileForUser(BxFileAccess access);
    int GetActiveIndexForTheDateTimeRepository();
    int HowmanyDateTimeObjectsInRepository();
    SearchableBxNamedObjectList* GetPointerToDateTimeTokenList(long n);
    char* GetPointerToNameOfDateTimeToken(long n);
    // Adopts the repository (null is ignored), applies its active set and frees the old one.
    void ReplaceDateTimeTokenListRepository(SearchableBxNamedObjectList* repository);
    SearchableBxNamedObjectList* GetTheDateTimeRepository() { return TheDateTimeRepository; }
    // The active set's texts into the formatter; positions without a text keep its own.
    void ApplyTheActiveDateTimeSet();
    // Start-up: reads the repository and applies its active set.
    void CopyTheDateTimeRepositoryIntoTheFormatter();
    void ReleaseTheDateTimeRepository();

    // ---- event loop and timers
    // The sleep handed to WaitNextEvent: no time-out, since periodic work lives on timers.
    uint32_t GetTheSleepTime() { return 0x7FFFFFFF; }
    // The mouse-moved region: the names-and-clicks layer (ApplicationNamesAndClicks.h).
    // The idle timer: installed by the constructor, re-installed when the caret time changes.
    int InstallTheIdleEventTimer();
    void ReInstallTheIdleEventTimer();
    void RemoveTheIdleEventTimer();
    void RespondToIdleTimer();
    // The generic animation timer of one window.
    void StartAnimationTimer(BaseWindow* window, double seconds);
    void StopAnimationTimer();
    int IsAnAnimationRunning() { return TheGenericAnimationTimer != nullptr; }
    void RespondToAnimationTimer();
    // The window-resize animation and the window that follows it.
    void StartYWindowResizeAnimation(BaseWindow* window);
    void StartWindowResizeAnimation(BaseWindow* window);
    void AnimateThisWindowToThisPositionAfterMainAnimation(WindowRef window, long h, long v);
    void RespondToResizeAnimationTimer();
    int GetResizeAnimationMode() const { return TheResizeAnimationMode; }
    // A window being destroyed ends the animations that would tick it, without the tick 0
    // that stopping sends (its own part is already gone), and no longer follows one.
    void ForgetTheAnimationsOfTheWindow(BaseWindow* window);
    void PropageAxisPropertiesDownTheChain(AxisProperty* property, BaseWindow* window, int target);
    // Requests served by the next idle tick.
    void RequestDockUpdateFinishedOnIdle() { TheIdleDockUpdateFinished = 1; }
    // The "Name of New Plot" dialog opens at the global point (its window's top-left).
    void RequestNameOfNewPlotDialogOnIdle(Point where)
    {
        TheNameOfNewPlotPosition = where;
        TheIdleNameOfNewPlotRequested = 1;
    }
    BaseWindow* GetTheNameOfNewPlotDialog() { return TheApplicationDialogs[kSpiderPlotNameRow]; }
    void ForgetTheNameOfNewPlotDialog() { TheApplicationDialogs[kSpiderPlotNameRow] = nullptr; }
    void RequestSpiderDefinitionsReloadOnIdle() { TheIdleSpiderDefinitionsChanged = 1; }
    void RequestSliderRedrawOnIdle();
    void SetMessageListerPending(int pending) { TheMessageListerPending = pending ? 1 : 0; }
    // Whether the loop is inside an event's handling.
    void SetEventIsBeingProcessed(int on) { TheEventIsBeingProcessed = on ? 1 : 0; }
    int IsEventBeingProcessed() const { return TheEventIsBeingProcessed; }
    // The appearance notices and the disk event ask nothing of the application.
    void AppearanceChanged() {}
    void SysFontChanged() {}
    void SmallSysFontChanged() {}
    void ViewsFontChanged() {}
    void HandleDiskInsert(EventRecord*) {}
    // The application's own 'BXev' events. The generic message is answered without looking
    // at it.
    OSStatus RespondToGenericTarnoMessageEvent(const AppleEvent*, AppleEvent*, SRefCon) { return 0; }

    // ---- the movable-modal close-down (app/closedown): the requests, the queues and the
    // dialog slots are a layer of their own (ApplicationCloseDown.h); the 'BXcd' event's
    // answer deletes the dialog, which may end the import session, add spider definitions
    // and close the source chooser.
    void RespondToCloseDownMovableModalWindow();
    // ---- preferences as the event loop and main ask them (prefs/windows)
    void SetCPUType(long value);
    WindowRef AnyPreferencesDriverWindow();
    BaseWindow* GetPointerToTheMainTarnoPreferencesEngineWindow();
    void KillThisPreferenceWindow(BaseWindow* window);
    void LoadUpGeoChemicalSpiderPlotDefinitionsFromUser();
    // The front non-floating window, with which the quit review starts.
    WindowRef GlobalAppFrontNonFloatingWindow();

    // ---- start-up, the splash screen and the application's own data (application)
    int LoadUpBasicPreferencesHardCoded();
    DialogRef BringUpSplashScreen();
    void PasteProgressStringIntoSplashDialog(DialogRef dialog, const char* text);
    void KillTheSplashScreenDialog(DialogRef dialog);
    int SetupTheSymbols();
    void* LoadAndCreateListForChartGalleryImages(DialogRef dialog, char* text, long* count);
    void* GetPointerToFullyLoadedChartGallery();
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

    // ---- colour themes (prefs/themes): their layer holds the depot; the save names the
    // preference files' path. 1 when the file was written whole (a failed save keeps the old
    // file).
    int SaveTheNewColorThemes();

    // ---- the Unicode glyphs of markers 1000 to 1175 (prefs/symbols): the table of 176
    // one-character strings, the font that draws each (null when none could be found), and
    // their repository in the Preferences folder.
    // Builds the table (the user's repository when it holds all 176 glyphs, else the
    // factory table) and matches the fonts; 0 when memory or a string cannot be had. With a
    // table in hand it only matches the fonts again.
    int SetupTheUnicodeGlyfsSymbolTable();
    void LoadTheUnicodeSymbols();
    // 1 when the file was written whole (a failed save keeps the old file).
    int SaveTheUnicodeSymbolRepository();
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

    // ---- window positions, the viewer's states and unserved input (app/services).
    // Where an application-modal dialog with an identifier stands, remembered for the
    // session by its identifier; restoring moves it back there (its size stays).
    void SeeIfWeShouldStoreWindowPosition(void* window);
    void SeeIfWeShouldRestoreWindowPosition(void* window);
    int IsTheViewerIsInCopyOrExportFromRectangleState() { return TheRectangleCopyState; }
    void SetViewerCopyOrExportFromRectangleState(char state) { TheRectangleCopyState = static_cast<int8_t>(state); }
    // The chart gallery's last category and its second remembered value (-1: none).
    long GetLastUsedCategoryForChartGallery(long* second)
    {
        if (second) *second = TheChartGalleryMemory[1];
        return TheChartGalleryMemory[0];
    }
    void SetLastUsedCategoryForChartGallery(long category, long second)
    {
        TheChartGalleryMemory[0] = category;
        TheChartGalleryMemory[1] = second;
    }
    // A command no window served: a beep, and not handled.
    OSStatus HandleCommandWindowDidNotService(EventHandlerCallRef callRef, EventRef event);
    // A key a floating palette did not handle: noErr when acted on, eventNotHandledErr when
    // not, 1 when the key's text could not be read.
    OSStatus HandleNewKeyPressedAndUtilityWindowDidNotService(EventHandlerCallRef callRef, EventRef event);
    // ---- window registration and application services (app/services). The registration
    // forwarders log "Primlist null" and answer 0 without a registry.
    int RegisterVirtualDataBase(BaseWindow* source, BXVirtualDataBase* view);
    int UnRegisterVirtualDataBase(BaseWindow* source, BXVirtualDataBase* view);
    int RegisterVirtualDataBaseUser(BaseWindow* user, BXVirtualDataBase* view);
    int UnRegisterVirtualDataBaseUser(BaseWindow* user, BXVirtualDataBase* view);
    int AddWindowToWindowMenu(BaseWindow* window);
    int RemoveWindowFromWindowMenu(BaseWindow* window);
    void BlockCollapseButtonOnAllUncollapsedMainWindows(int block);
    void SignalMainTypeWindowHasNewName(BaseWindow* window, char* oldName, char* newName);
    int AreThereAnyDefinedPipeline();
    void KillTheWindowTitleForAUserWithOneSourceWithExistingFile();
    // The title prepared for a new viewer of a source with a file (the object keeps its
    // own reference), or null.
    CFStringRef GetTheWindowTitleForAUserWithOneSourceWithExistingFile();
    void SetTheWindowTitleForAUserWithOneSourceWithExistingFile(CFStringRef title);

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
    // ---- tracked header buttons (palettes/buttons): each is called on a mouse-down,
    // shows the pressed look at once, follows the mouse until the release and answers 1
    // when the click counts. look: 0 on, 1 off. band 1 (row buttons) or 0 (column
    // buttons): leaving the button along its row or column of buttons counts at once.
    int TriggerButtonClicked(Point where, Rect* button);
    int TriggerWithRightIntButtonClickedCont(Point where, Rect* button, long number, int band, int look);
    int TriggerWithCenteredIntButtonClickedCont(Point where, Rect* button, long number, int band, int look);
    int ActivePassiveButtonClicked(Point where, Rect* button, int active, int kind);
    int NameOnOffButtonClicked(Point where, Rect* button, int on);
    // The row parameters a worksheet's contextual menu copies and pastes.
    // (made on first use where start-up did not make it).
    ObjectParameters* GetTheObjectParametersUsedForGlobalCopyAndPaste();
    int GetOutermostAndInnerMostAndMidTarnoDocWindow(WindowRef start, WindowRef* outermost, WindowRef* innermost,
                                                     WindowRef* mid);
    int GetOutermostAndInnerMostAndMidTarnoPalletteWindow(WindowRef start, WindowRef* outermost, WindowRef* innermost,
                                                          WindowRef* mid);
    WindowRef GetTheInnermostVisibleTarnoDocWindow(WindowRef start);
    // A new column with the factory settings, owned by the caller.
    StratigraphicDiagramColumnDescription* CreateStratigraphicDiagramColumnDescription(int numeric, int variableType);
    void GetOptimalPrinterResolution(PMPrinter printer, double* horizontal, double* vertical);

    // ---- later application services in their least form (application)
    int TryToCloseDownTheApplication();
    // The end asked for by a signal: the preferences and recent files are saved as Quit
    // saves them, and every window is closed with no question; changes not saved are
    // dropped (their files stay as they are). 0 when the program is ending already.
    int EndTheApplicationWithoutQuestions();
    // Quit's "Don't Save Any": every document window closed as it is, then the quit flag.
    void CloseEveryWindowWithoutSaving();
    int CloseAnyWindow(WindowRef window);
    // 1 review the unsaved documents, 0 nothing to save (or save none), -1 cancel the
    // quit; with two or more unsaved documents the user is asked.
    int AreThereAnyUnsavedChanges();
    // The document windows' notices, passed on to the window registry.
    void AMainTypeWindowHasBeenActivated(BaseWindow* window);
    void AMainTypeWindowHasBeenDeactivated(BaseWindow* window);
    void SignalMainTypeWindowUnsavedChanges(BaseWindow* window, int changes);
    void SignalMainTypeWindowCollapseState(BaseWindow* window, int collapsed);
    // The recent-files lists written, and their manager gone (at quit).
    void UpdateRecentStateOnFiles();
    void KillRecentFilesManagement();
    // Start-up: makes the manager, which reads the lists, writing its progress into the
    // dialog and giving up after the time-out.
    void StartRecentFilesManagement(DialogRef progress, uint32_t timeOutTicks);
    RecentFilesManagement* GetRecentFilesManagement() { return TheRecentFilesManagement; }
    int IsQuitWaitingForThePreferences() { return TheQuitWaitsForThePreferences; }
    int QuitInProgress(int on) { return TheQuitInProgress = on; }
    int IsQuitInProgress() { return TheQuitInProgress; }
    int IsQuitWithoutSaveInProgress() { return TheQuitWithoutSaveInProgress; }
    void SetQuitWithoutSaveInProgress(int on) { TheQuitWithoutSaveInProgress = on; }
    void HandleOSEvent(EventRecord* event);
    void SuspendApplication();
    void ResumeApplication(unsigned long message);
    uint8_t IsTheApplicationInBackground() { return TheApplicationBackgroundTag; }
    void SetApplicationBackgroundTag(unsigned char tag) { TheApplicationBackgroundTag = tag; }
    // Nothing to create while a document is open; otherwise as at start.
    int AppleReOpenApplicationEvent();
    int IsThereAMovableModalDialogAtFront() { return TheNumberOfMovableModalDialogsAtFront > 0; }
    void AMovableModalDialogHasComeToFront();
    void AMovableModalDialogIsClosingDown();
    int GetNumberOfMovableModalDialogsAtFront() { return TheNumberOfMovableModalDialogsAtFront; }
    void EnablePreferencesMenu(int enable);
    void EnableQuitMenu(int enable);
    int IsQuitMenuDisabled() { return TheQuitMenuDisabled; }
    void GetCurrentDefaultPrinterSetup();
    void GetMachineDefaultPrinterScreenMappings(long* left, long* top, long* right, long* bottom, double* printerResolution,
                                                double* screenResolution, int* first, int* second, double* ratio);
    // Every drawing is Quartz.
    int ShouldWeUseQuartzForGraphics() { return 1; }
    // Display messages, the Text menu and the user guide: success.
    // The general icon files into slots firstSlot to firstSlot + 74, the viewer icon files
    // into slots 120 + first to 120 + first + 230; 1 when all were registered, 0 at the first
    // failure (the rest stay null).
    int Load_Miscellanoeus_Icons(int firstSlot);
    int Load_Viewers_IconRef_Icons(int first);
    // The FSSpec of an icon file (":Resources:..." from the Resources folder given
    // by volume and folder); a file that cannot be reached is named in an alert and the
    // worksheet icon's file is answered instead.
    OSErr Bx_FSMakeFSSpec_ForIconRefs(short volume, long folder, const char* path, FSSpec* out);
    // Adds 1 to the unique-number counter and writes it as decimal text (the first is 1);
    // the form without a size needs 12 bytes.
    void FillInUniqueInteger(char* out) { FillInUniqueInteger(out, 12); }
    void FillInUniqueInteger(char* out, size_t size);
    // The splash picture of the bundle, or null (nothing calls it).
    Picture** LoadSplashScreenImage();
    // Reads the variable blocks that follow ("$start name", value lines, a "$" line) into
    // the list, each name with a malloc'ed copy of its joined value lines (names cut to
    // 123 bytes, values to 1023). 1 with a line that is not a block left in `line`, 0 at
    // the end of the file.
    int ReadLineNew_DoubleSlashLeadingIsCommentToIgnoreFetchAndStoreVariables(NewPlainASCIIFileReadobject* reader,
                                                                              char* line, long max,
                                                                              SearchableBxNamedObjectList* list);
    // The chart-gallery pictures (ChartGalleryImage entries of TheChartGalleryImages) and
    // their cache file: read back what is not in memory (1 when every entry was visited),
    // release the pictures, write them all back to back from the file's start and release
    // them (1 when written), and free a list with its entries.
    int EnsureImagesInChartGalleryCacheArePopulated();
    void ReleaseChartGalleryImages();
    int SaveAllChartGalleryImagesInCompactFormAndReleaseMemory();
    // Ends the open cache file at `end` with the index of the gallery's pictures (where each
    // lies and the program that drew them); 1 when written.
    int WriteTheChartGalleryIndex(int ref, long end);
    void KillListForChartGalleryImages(SearchableBxNamedObjectList* list);
    // The list the chart gallery keeps (null until one is made).
    void* GetTheChartGalleryImages() const { return TheChartGalleryImages; }
    void SetTheChartGalleryImages(SearchableBxNamedObjectList* list) { TheChartGalleryImages = list; }

    // ---- help and the user guide (app/help). The guide opens with the desktop's PDF viewer
    // (ProvideTarnoHelpinAdobeAcrobatReader, declared with the commands' services) or is
    // copied out (CopyPDFUserGuideOutfromApplication).
    // 0 and the application in *app when a PDF viewer was found, 1 otherwise.
    int GetMeTheBestPossibleAppForVieweingTheHelpSystem(FSRef* app);
    // 0 and the viewer translation helper in *app when found, 1 otherwise.
    int GetMeTheAppForImportingOldViewers(FSRef* app);
    int TranslateThisFileAndPlaceTranslationInUsersPrefFolder(FSSpec* file, FSRef* translation);
    int LaunchOtherTarnoOnFailure();
    void ProvideTarnoHelpinDefaultBrowser();
    // ---- Carbon responders (app/responders). The modifier and wheel events go to the
    // front non-floating window's object; the event counts as handled (noErr) either way.
    OSStatus RespondToModifierKeyStateChanged(EventRef event);
    OSStatus RespondToMouseWheelMoved(EventRef event);
    OSStatus RespondToCarbonCommandEvent(EventRef event);
    // The modifiers at the last change, and whether any of Command, Shift, Option and
    // Control was down then.
    uint32_t GetTheCurrentKeyModifiers() const { return static_cast<uint32_t>(TheModifierState[0]); }
    int AreTheModifierKeysDown() const { return TheModifierState[1]; }
    // A collapsed window redrew: its Dock tile is redrawn a second later, one timer serving
    // every request of that second. A window that goes away leaves the stack.
    void ScheduleWindowUpdateInDock(WindowRef window);
    OSStatus RespondToWindowUpdateInDock();
    // The idle turn after the update: the stack goes (logged when none or not empty).
    void DeleteTheDockUpdateStack();
    // Requests waiting for the Dock timer (-1: no stack), and the timer (null: none).
    int GetNumberOfWindowsWaitingForDockUpdate() const;
    EventLoopTimerRef GetTheDockUpdateTimer() const { return TheDockUpdateTimer; }
    // The value tags of the palette's decimal sliders while one is dragged; the idle turn
    // clears them a while after the last drawing.
    void TheFrontWindowNeedsUpdateAfterHardwareDrawingCompleted() { RequestSliderRedrawOnIdle(); }
    void AllowHelpTagsOnDFPSlider(int value) { TheSliderRedrawPending = value; }
    void ShowDFPSliderRealWorldValue(int slider, char* text);

    // ---- scripting responders (app/responders). Each takes one scripting message's
    // event; no dispatcher routes messages to them. 0 on success, the Apple Event
    // Manager's error, or the codes their definitions name.
    OSErr RespondToSendDataToWorksheetMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSetWorksheetInsertionPointMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToGetDataFromWorksheetMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToNewWorksheetMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSendWindowToDockMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSetChartInstanceDimensions(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToNewViewerMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToNewDataBaseMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToLoadWSIntoDataBaseMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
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
    OSErr RespondToSetCurrentDirectoryMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToImportDataMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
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
    // The folder the scripting messages save and export into (the Desktop until a
    // message sets another); 1 when it is known.
    int IsTheScriptingFolderKnown() const { return TheDesktopFolderIsKnown; }
    const FSSpec* GetTheScriptingFolder() const { return &TheDesktopFolderSpec; }
    // The save responders' common part: the front window must be of the type.
    OSErr SaveFrontWindowOfTypeToScriptingFolder(const AppleEvent* event, int type);
    // A new worksheet read from a tab-delimited file (the import subsystem's).
    void AppleScriptImportTabDelimitedFileIntoNewWorksheet(FSSpec* file);

    // ---- the web log scanner (app/extras): asks for a search string and reads the log
    // files of the bundle's "WebLogs" folder into a new worksheet. 0 when it ran or was
    // cancelled, the file system's code when the folder cannot be reached.
    int DoWebLog();
    // Reads one log file into the kept lines (made on the first file).
    void ScanWebLogFile(FSRef* file, FSSpec* spec, HFSUniStr255* name);
    // The kept lines of the run in progress (null before the first file), and the text
    // searched for.
    VoidPointerStack* GetTheWebLogLines() { return TheWebLogLines; }
    const char* GetTheWebLogSearchString() const { return TheWebLogSearchString; }
    void SetTheWebLogSearchString(const char* text);
    // Deletes the kept lines and their list.
    void ForgetTheWebLogLines();

    // ---- the live demo (app/extras): a script of timed steps played on the viewer the
    // variable palette serves. Nothing starts it; its timer procedure is never made, so
    // steps run only when called.
    LiveDemoScript* GetTheLiveDemoScript() { return &TheLiveDemo; }
    // Fills the script with its 67 steps and sets the current step to 0.
    void InstallTheSelfRunningDemo();
    void StartLiveDemo();
    void StopLiveDemo();
    void ResetTheLiveDemoToBeginning();
    void RespondToMyLiveDemoEventCallback();
    // The idle turn after a step: the stop takes effect, or the next step is scheduled.
    void AdvanceTheLiveDemoAfterStep();
    void ScheduleNextLiveOperation(OperationMnemonics operation, double seconds);
    int IsTheLiveDemoStepDone() const { return TheIdleLiveOperationDue; }

    // ---- default units (prefs/units)
    uint8_t* GetPointerToTheDefaultUnits() { return TheDefaultUnitCodes; }
    double* GetPointerToTheDefaultUnitsMultiplierInverse() { return TheDefaultUnitFactors; }

    // ---- per-user preference files (prefs/files)
    // Writes every file whole, each on its own; a file that cannot be written is named once
    // per run in a caution alert. 1 when all were written.
    int SaveAllTheUsersPreferencesAndDataObjects();
    // Reads every file over the factory values; a missing or damaged file keeps its own
    // defaults and the others still load. 1 when every file was read whole.
    int LoadUpAllTheUsersPreferencesAndDataObjects();
    // The full path of a preference file (by its name before the product mapping) in the
    // maker's folder of the Preferences folder, the folder made when missing; empty when
    // there is no such folder.
    std::string PreferenceFilePath(const char* name);
    // onlyMissing: the files that do not exist yet (the first start).
    int SaveThePreferenceFiles(int onlyMissing);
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
    // The axis file over the factory axis settings; 1 when read whole (or missing).
    int ReadTheAxisPreferenceFile(const std::string& path, const std::string& display);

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
    // A new empty definition at the end; 0 when the name is taken or unusable.
    int CreateNewGeoChemicalSpiderDiagram(char* name);
    // Deletes the definition at i; the active position moves down when i is at or before it.
    int DeleteThisGeoSpiderPlot(long i);
    // Names of 1 to 254 bytes that no other definition holds.
    void RenameActiveGeoSpiderPlot(long i, char* name);
    void DuplicateActiveGeoSpiderPlot(long i, char* name);
    int AddTheseNamesAsVariablesToGeoChemicalSpiderDiagramIfNotAlreadyThere(long i, char** names, long count);
    int AppendThisNameProxyAndFactorToLastGeochemSpider(char* name, char* proxy, double factor, int active,
                                                        int doubleNorm, double doubleNormValue);
    int SetTheMinMaxdefaultLogAxisValuesForLastGeochemSpider(double minimum, double maximum);
    int SetTheYEqualOneLineForLastGeochemSpider(char on);
    // The palette's requests: 0 new definition, 1 load a library (data: a point or null),
    // 3 choose (int32), 4 rename, 6 duplicate (name), 5 delete (int32), 7 and 8 passed to
    // the last viewer in front.
    void MessageFromViewerToolsToGlobalApp(int message, void* data);
    int SaveGeochemicalSpidersToUsersPrefFile(short refNum);
    // 1 when the section was read whole and applied (definitions of names present stay).
    int LoadGeochemicalSpidersFromUsersPrefFile(short refNum);
    // A spider library text file: 0 when read, 1 after an error (alerted), a cancel or a
    // file without definitions.
    int DoOpenTheGeochemUserSpiderFile(FSSpec* file, FInfo* info);
    // kind 1 the log range (min, max), 2 the y = 1 line (flag); 0 and kind 0 otherwise.
    int ProcessStringForDirective(char* line, int* kind, double* minimum, double* maximum, int* flag);
    // An element line; name and proxy hold 256 bytes each.
    int ProcessStringForNameProxyAndFactor(char* line, char* name, char* proxy, double* factor);
    int OpenAndLoadUpTheUsersAsciiFileWithSpiderPlots();
    // Dialog 1200: whether to replace the definitions and what to do with clashing names
    // (1 ignore, 2 replace, 3 rename the old, 4 rename the new). 0 when cancelled.
    int AskHowToLoadNewSpiderPlots(int clashes, int* replaceAll, int* clashMode);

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
    void ReleaseTheNamedPreferenceLists();

    void MakeTarnoPreferencesMenuItem();
    void LoadUpTheDefaultGeochemSpiderLibIfNoneFromResources();

    // ---- commands and documents
    // The Windows-menu commands, codes 1 to 17 (only a beep while a quit is processed).
    void WindowsMenuCommand(int code);
    // Selects the registered window at that position of the window items.
    void MoveRegisteredWindowToFront(int index);
    void HandleViewerErrorMessagesOnHelpMenu(int) {}
    long DrawURLSymbol(long, long, int, CGContextRef, void*) { return -1; }
    // The Open and Import choosers: the chooser's status (0 when cancelled or all went well).
    OSStatus DoOpenDocument();
    OSStatus DoWindowImport();
    // 1 when an open window holds the file; 0 without a registry or registered windows.
    int IsSourceOrDataBaseOrViewerFileAlreadyInUse(char* name, FSSpec* file);
    // A new viewer (kind 0), data manipulator (2) or data merger (3) over the registered
    // sources; 0 when there is no registry or no source.
    int CreateSourceListForNewUser(char* title, int kind);
    // Opens a viewer file (kind 10 older line, 20 current) with its sources; 1 when opened.
    int TryToLoadUpA_Tarno_2_ViewerFileWithAllItsBellsAndWhisles(FSSpec* file, int kind);
    // The importers' entry points and recognisers.
    void ImportExcelFile(FSSpec* file);
    void InitializeImportSession(FSSpec* file, int kind);
    // The pickers' imports (import/shapefile, import/dbase): the marked parts of a
    // shapefile into a geometry and an attribute worksheet, the chosen records of a table
    // into a worksheet. The window argument is not used.
    void ImportThisSubsetPutWSBehindThis(void* reader, long* recordPositions, long* partIndices, long* pointCounts,
                                         char* importFlags, long rowCount, long* labelFields, int attributeSheet,
                                         OpaqueWindowPtr* window, int longitudeLatitude, int convertTexts,
                                         unsigned long encoding);
    void ImportThisdBaseSubsetPutWSBehindThis(void* reader, char* chosen, long recordCount, OpaqueWindowPtr* window,
                                              int convertTexts, unsigned long encoding);
    // The import session's close-down (import/session): the chooser's groups taken back in
    // the order delimited, matrix, binary, then the chooser deleted and the menus adjusted.
    void EndTheImportSession();
    // Set by a close-down request of the chooser when its next close-down ends the session.
    int IsTheImportChooserClosing() const { return TheImportChooserIsClosing; }
    bool IsThisAValidArcViewShapeFile(FSSpec* file);
    bool IsThisAValidExcelFile(FSSpec* file);
    // The workbook import's two options, kept while the application runs: the first row
    // holds the variable names, the first column the object names.
    int TheWorkbookImportFirstRowNames = 1;
    int TheWorkbookImportFirstColumnNames = 0;
    // The Preferences window (prefs/windows/PreferenceAccess.cpp).
    void Preferences();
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
    void ToggleHelpTagState();
    void DoSaveAllSavableOpenWindows();
    void ToggleViewerPaneErrorMessagesState();
    int ProvideTarnoHelpinAdobeAcrobatReader();
    void CopyPDFUserGuideOutfromApplication();
    void RotateMainDocumentWindowsForward();
    void RotateMainDocumentWindowsBackward();
    void RotatePalletteWindowsForward();
    void RotatePalletteWindowsBackward();
    // 0 when the FSSpec now names a file to open, 1 otherwise.
    int InterpretMenuSelectionAllTypes(int item, FSSpec* file);
    int InterpretMenuSelectionViewersOnly(int item, FSSpec* file);
    void FileOpenedOrSavedAsOrSaved(FSSpec* file, int kind, int activity);

    // ---- the registry's services (model/registry, app/registry)
    // Whether a remembered window is still a registered user or source; pointers only.
    int IsThisUserStillAlive(BaseWindow* window);
    int IsThisRegistrantStillAlive(BaseWindow* window);
    // 0 when the file reference cannot name a file.
    int IsSourceOrDataBaseOrViewerFileAlreadyInUse(FSRef* file);
    // 1 when another open source holds the file: a worksheet window holding a file the
    // window uses, or another database window.
    int AreAnyOpenSourceUsingThisFileExceptMe(BaseWindow* window, FSSpec* file);
    BXPipeline* BuildPipelineWithAllUsersFromRegListOnly(BXPipeline* pipeline);
    // Deletes a user whose source is being removed while the user still reads it.
    void DeleteAUserOfAClosingSource(BaseWindow* user);
    // The candidate sources (at least one object and one variable) in registration order,
    // owned by the caller; null when there are none.
    VoidPointerStack* CreateSourceListForNewUser();
    // The same sources as a new array (the caller deletes it, not the windows) with their
    // count; null and 0 when there are none or memory fails.
    BaseWindow** CreateBaseWindowSourceListForNewUser(long* count);
    // The registered sources whose files (when every entry carries an FSSpec) or titles the
    // list names; a new array owned by the caller, or null.
    BaseWindow** CreateWindowListWhichMacthThisNameList(SearchableBxNamedObjectList* list, long* count);
    // A new data view over the sources' members (not owned), with a pipeline of those
    // sources and a name appended to the prefix in name (kNewUserNameSize bytes); null on
    // failure, with everything built deleted.
    BXVirtualDataBase* GetAppropriateVirtualDataBaseForUser(BaseWindow** windows, long count, char* name);
    // The same for a copy of a user's sources, or for one source window.
    BXVirtualDataBase* GetAppropriateVirtualDataBaseForUser(BaseWindow* window, char* name);
    static constexpr size_t kNewUserNameSize = 256;
    // A new viewer without a file over the registered sources the 1-based numbers name
    // (the first source for no words or one source); 1 when a viewer was made.
    int CreateViewerFromTextList(char** words, long count);
    // The close-down of the source choosers (rows 21 and 22): the chosen sources get their
    // viewer or data manipulator when the user clicked OK.
    void CloseDownTheSourceChooser(int row, BaseWindow* chooser);

    // Outlines every kept title and label in the preferences' selected-object colour.
    void DrawTheSelectedLabelsAndTitles();

private:
    // Releases the pending title and takes the next running number; false without a registry.
    bool StartANewUserView(long* number);
    // Services' steps: the registry (or null after logging "Primlist null"), the mouse-
    // moved window let go, the rotation of documents or palettes.
    BXPrimaryVirtualDataItemList* TheRegistryForRegistration();
    void LetGoOfTheMouseMovedWindow(BaseWindow* window);
    int OutermostInnermostAndMid(WindowRef start, uint32_t windowClass, int palettes, WindowRef* outermost,
                                 WindowRef* innermost, WindowRef* mid);
    int TheWindowsToRotate(int palettes, WindowRef* outermost, WindowRef* innermost, WindowRef* mid);
    void RotateWindowsForward(int palettes);
    void RotateWindowsBackward(int palettes);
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
    // The resize animation's timer, started in mode 1 (height) or 2 (width, then height),
    // and its end: timer removed, no window resized or following.
    void StartResizeAnimation(BaseWindow* window, uint8_t mode);
    void EndResizeAnimation();
    // Icons
    int RegisterIconFiles(const IconFileEntry* entries, int count, int firstSlot, int firstIndex);
};

extern GlobalApplicationClass* TheGlobalApplicationClass;

// The close-down as a timer callback (user data: the application object); no timer uses it.
void MyMovableModalCloseTimerCallback(EventLoopTimerRef timer, void* application);

// Carbon responders of the application (user data: the application object).
OSStatus MyModifierEventCallback(EventHandlerCallRef callRef, EventRef event, void* application);
OSStatus MyMouseWheelEventCallback(EventHandlerCallRef callRef, EventRef event, void* application);
OSStatus MyCommandEventCallback(EventHandlerCallRef callRef, EventRef event, void* application);
void MyUpdateDockEventCallback(EventLoopTimerRef timer, void* application);
OSStatus MyScrapPromiseKeeperCallBack(ScrapRef scrap, ScrapFlavorType flavour, void* application);
// The live demo's step timer (user data: the application object).
void MyLiveDemoEventCallback(EventLoopTimerRef timer, void* application);
// The web log scanner's filter of the folder walk (data: the application object): hands
// each ".log" file to ScanWebLogFile; never stops the walk.
Boolean DirectoryIteratorCallBackForWebLogs(Boolean containerChanged, ItemCount level, const FSCatalogInfo* info,
                                            const FSRef* ref, const FSSpec* spec, const HFSUniStr255* name,
                                            void* application);
