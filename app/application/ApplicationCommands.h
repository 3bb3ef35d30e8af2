#pragma once
// The application object's commands and services (application, app/help, app/responders,
// app/extras, app/loop, app/services, app/registry, model/registry): quit and background,
// the document windows' notices and registration, recent files, the gallery's list, help,
// scripting responders, web log, live demo, import and preference commands, the resize
// animation, the front windows' order, the icon files, the registry's services and the
// source choosers. It stands on the data of the user and calls nothing above it; the class
// derives from it. A file using it alone includes it and calls TheApplicationCommands().
#include "app/application/ApplicationUserData.h"

class ApplicationCommands : public ApplicationUserData {
public:
    // ---- window registration and application services (app/services). The registration
    // forwarders log "Primlist null" and answer 0 without a registry.
    void KillTheWindowTitleForAUserWithOneSourceWithExistingFile();
    // The title prepared for a new viewer of a source with a file (the object keeps its
    // own reference), or null.
    CFStringRef GetTheWindowTitleForAUserWithOneSourceWithExistingFile();
    void SetTheWindowTitleForAUserWithOneSourceWithExistingFile(CFStringRef title);
    int RegisterVirtualDataBase(BaseWindow* source, BXVirtualDataBase* view);
    int UnRegisterVirtualDataBase(BaseWindow* source, BXVirtualDataBase* view);
    int RegisterVirtualDataBaseUser(BaseWindow* user, BXVirtualDataBase* view);
    int UnRegisterVirtualDataBaseUser(BaseWindow* user, BXVirtualDataBase* view);
    int AddWindowToWindowMenu(BaseWindow* window);
    int RemoveWindowFromWindowMenu(BaseWindow* window);
    void BlockCollapseButtonOnAllUncollapsedMainWindows(int block);
    void SignalMainTypeWindowHasNewName(BaseWindow* window, char* oldName, char* newName);
    int AreThereAnyDefinedPipeline();

    // ---- later application services in their least form (application)
    // 1 review the unsaved documents, 0 nothing to save (or save none), -1 cancel the
    // quit; with two or more unsaved documents the user is asked.
    int AreThereAnyUnsavedChanges();
    // The document windows' notices, passed on to the window registry.
    void AMainTypeWindowHasBeenActivated(BaseWindow* window);
    void AMainTypeWindowHasBeenDeactivated(BaseWindow* window);
    void SignalMainTypeWindowUnsavedChanges(BaseWindow* window, int changes);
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
    void SuspendApplication();
    uint8_t IsTheApplicationInBackground() { return TheApplicationBackgroundTag; }
    void SetApplicationBackgroundTag(unsigned char tag) { TheApplicationBackgroundTag = tag; }
    // Nothing to create while a document is open; otherwise as at start.
    int AppleReOpenApplicationEvent();
    int IsThereAMovableModalDialogAtFront() { return TheNumberOfMovableModalDialogsAtFront > 0; }
    int GetNumberOfMovableModalDialogsAtFront() { return TheNumberOfMovableModalDialogsAtFront; }
    void EnablePreferencesMenu(int enable);
    void EnableQuitMenu(int enable);
    int IsQuitMenuDisabled() { return TheQuitMenuDisabled; }
    void GetMachineDefaultPrinterScreenMappings(long* left, long* top, long* right, long* bottom, double* printerResolution,
                                                double* screenResolution, int* first, int* second, double* ratio);
    // Every drawing is Quartz.
    int ShouldWeUseQuartzForGraphics() { return 1; }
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
    void ReleaseChartGalleryImages();
    // Ends the open cache file at `end` with the index of the gallery's pictures (where each
    // lies and the program that drew them); 1 when written.
    int WriteTheChartGalleryIndex(int ref, long end);
    void KillListForChartGalleryImages(SearchableBxNamedObjectList* list);
    // The list the chart gallery keeps (null until one is made).
    void* GetTheChartGalleryImages() const { return TheChartGalleryImages; }
    void SetTheChartGalleryImages(SearchableBxNamedObjectList* list) { TheChartGalleryImages = list; }
    int CloseAnyWindow(WindowRef window);
    void SignalMainTypeWindowCollapseState(BaseWindow* window, int collapsed);
    void AMovableModalDialogHasComeToFront();
    void AMovableModalDialogIsClosingDown();
    void GetCurrentDefaultPrinterSetup();
    void ResumeApplication(unsigned long message);
    // The general icon files into slots firstSlot to firstSlot + 74, the viewer icon files
    // into slots 120 + first to 120 + first + 230; 1 when all were registered, 0 at the first
    // failure (the rest stay null).
    int Load_Miscellanoeus_Icons(int firstSlot);
    int Load_Viewers_IconRef_Icons(int first);

    // ---- help and the user guide (app/help). The guide opens with the desktop's PDF viewer
    // (ProvideTarnoHelpinAdobeAcrobatReader, declared with the commands' services) or is
    // copied out (CopyPDFUserGuideOutfromApplication).
    // 0 and the application in *app when a PDF viewer was found, 1 otherwise.
    int GetMeTheBestPossibleAppForVieweingTheHelpSystem(FSRef* app);
    // 0 and the viewer translation helper in *app when found, 1 otherwise.
    int GetMeTheAppForImportingOldViewers(FSRef* app);
    int LaunchOtherTarnoOnFailure();
    void ProvideTarnoHelpinDefaultBrowser();
    int TranslateThisFileAndPlaceTranslationInUsersPrefFolder(FSSpec* file, FSRef* translation);

    // ---- scripting responders (app/responders). Each takes one scripting message's
    // event; no dispatcher routes messages to them. 0 on success, the Apple Event
    // Manager's error, or the codes their definitions name.
    OSErr RespondToGetDataFromWorksheetMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToNewWorksheetMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSendWindowToDockMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToNewDataBaseMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToLoadWSIntoDataBaseMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    OSErr RespondToSetCurrentDirectoryMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
    // The folder the scripting messages save and export into (the Desktop until a
    // message sets another); 1 when it is known.
    int IsTheScriptingFolderKnown() const { return TheDesktopFolderIsKnown; }
    const FSSpec* GetTheScriptingFolder() const { return &TheDesktopFolderSpec; }
    // A new worksheet read from a tab-delimited file (the import subsystem's).
    void AppleScriptImportTabDelimitedFileIntoNewWorksheet(FSSpec* file);
    OSErr RespondToImportDataMessageEvent(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);

    // ---- the web log scanner (app/extras): asks for a search string and reads the log
    // files of the bundle's "WebLogs" folder into a new worksheet. 0 when it ran or was
    // cancelled, the file system's code when the folder cannot be reached.
    // Reads one log file into the kept lines (made on the first file).
    void ScanWebLogFile(FSRef* file, FSSpec* spec, HFSUniStr255* name);
    // The kept lines of the run in progress (null before the first file), and the text
    // searched for.
    VoidPointerStack* GetTheWebLogLines() { return TheWebLogLines; }
    const char* GetTheWebLogSearchString() const { return TheWebLogSearchString; }
    void SetTheWebLogSearchString(const char* text);
    // Deletes the kept lines and their list.
    void ForgetTheWebLogLines();
    int DoWebLog();

    // ---- the live demo (app/extras): a script of timed steps played on the viewer the
    // variable palette serves. Nothing starts it; its timer procedure is never made, so
    // steps run only when called.
    LiveDemoScript* GetTheLiveDemoScript() { return &TheLiveDemo; }
    // Fills the script with its 67 steps and sets the current step to 0.
    void InstallTheSelfRunningDemo();
    void StopLiveDemo();
    void ResetTheLiveDemoToBeginning();
    void RespondToMyLiveDemoEventCallback();
    void ScheduleNextLiveOperation(OperationMnemonics operation, double seconds);
    int IsTheLiveDemoStepDone() const { return TheIdleLiveOperationDue; }
    void StartLiveDemo();
    // The idle turn after a step: the stop takes effect, or the next step is scheduled.
    void AdvanceTheLiveDemoAfterStep();

    // ---- commands and documents
    void HandleViewerErrorMessagesOnHelpMenu(int) {}
    long DrawURLSymbol(long, long, int, CGContextRef, void*) { return -1; }
    // Opens a viewer file (kind 10 older line, 20 current) with its sources; 1 when opened.
    int TryToLoadUpA_Tarno_2_ViewerFileWithAllItsBellsAndWhisles(FSSpec* file, int kind);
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
    // The Preferences window (prefs/windows/PreferenceAccess.cpp).
    void Preferences();
    void ToggleHelpTagState();
    void DoSaveAllSavableOpenWindows();
    void ToggleViewerPaneErrorMessagesState();
    void CopyPDFUserGuideOutfromApplication();
    // 0 when the FSSpec now names a file to open, 1 otherwise.
    int InterpretMenuSelectionAllTypes(int item, FSSpec* file);
    int InterpretMenuSelectionViewersOnly(int item, FSSpec* file);
    void FileOpenedOrSavedAsOrSaved(FSSpec* file, int kind, int activity);
    // The Windows-menu commands, codes 1 to 17 (only a beep while a quit is processed).
    void WindowsMenuCommand(int code);
    // Selects the registered window at that position of the window items.
    void MoveRegisteredWindowToFront(int index);
    // The Open and Import choosers: the chooser's status (0 when cancelled or all went well).
    OSStatus DoOpenDocument();
    OSStatus DoWindowImport();
    // 1 when an open window (other than `except`, when given) holds the file; 0 without a
    // registry or registered windows.
    int IsSourceOrDataBaseOrViewerFileAlreadyInUse(char* name, FSSpec* file, BaseWindow* except = nullptr);
    bool IsThisAValidExcelFile(FSSpec* file);
    // A new viewer (kind 0), data manipulator (2) or data merger (3) over the registered
    // sources; 0 when there is no registry or no source.
    int CreateSourceListForNewUser(char* title, int kind);
    void RotateMainDocumentWindowsForward();
    void RotateMainDocumentWindowsBackward();
    void RotatePalletteWindowsForward();
    void RotatePalletteWindowsBackward();

    // ---- the registry's services (model/registry, app/registry)
    // Whether a remembered window is still a registered user or source; pointers only.
    int IsThisUserStillAlive(BaseWindow* window);
    int IsThisRegistrantStillAlive(BaseWindow* window);
    // 1 when another open source holds the file: a worksheet window holding a file the
    // window uses, or another database window.
    int AreAnyOpenSourceUsingThisFileExceptMe(BaseWindow* window, FSSpec* file);
    BXPipeline* BuildPipelineWithAllUsersFromRegListOnly(BXPipeline* pipeline);
    // Deletes a user whose source is being removed while the user still reads it.
    void DeleteAUserOfAClosingSource(BaseWindow* user);
    // The registered sources whose files (when every entry carries an FSSpec) or titles the
    // list names; a new array owned by the caller, or null.
    BaseWindow** CreateWindowListWhichMacthThisNameList(SearchableBxNamedObjectList* list, long* count);
    // Outlines every kept title and label in the preferences' selected-object colour.
    void DrawTheSelectedLabelsAndTitles();
    // 0 when the file reference cannot name a file.
    int IsSourceOrDataBaseOrViewerFileAlreadyInUse(FSRef* file);
    // The candidate sources (at least one object and one variable) in registration order,
    // owned by the caller; null when there are none.
    VoidPointerStack* CreateSourceListForNewUser();
    // The same sources as a new array (the caller deletes it, not the windows) with their
    // count; null and 0 when there are none or memory fails.
    BaseWindow** CreateBaseWindowSourceListForNewUser(long* count);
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

    // ---- Carbon responders (app/responders). The modifier and wheel events go to the
    // front non-floating window's object; the event counts as handled (noErr) either way.
    // A collapsed window redrew: its Dock tile is redrawn a second later, one timer serving
    // every request of that second. A window that goes away leaves the stack.
    void ScheduleWindowUpdateInDock(WindowRef window);

    // ---- event loop and timers
    void RespondToIdleTimer();
    // The window-resize animation and the window that follows it.
    void StartYWindowResizeAnimation(BaseWindow* window);
    void StartWindowResizeAnimation(BaseWindow* window);
    void RespondToResizeAnimationTimer();
    // A window being destroyed ends the animations that would tick it, without the tick 0
    // that stopping sends (its own part is already gone), and no longer follows one.
    void ForgetTheAnimationsOfTheWindow(BaseWindow* window);

    // ---- the movable-modal close-down (app/closedown): the requests, the queues and the
    // dialog slots are a layer of their own (ApplicationCloseDown.h); the 'BXcd' event's
    // answer deletes the dialog, which may end the import session, add spider definitions
    // and close the source chooser.
    void RespondToCloseDownMovableModalWindow();

    // ---- the front windows' order (app/services): the outermost, innermost and middle
    // document or floating window from start, and their rotation (Rotate... above).
    int GetOutermostAndInnerMostAndMidTarnoDocWindow(WindowRef start, WindowRef* outermost, WindowRef* innermost,
                                                     WindowRef* mid);
    int GetOutermostAndInnerMostAndMidTarnoPalletteWindow(WindowRef start, WindowRef* outermost, WindowRef* innermost,
                                                          WindowRef* mid);
    WindowRef GetTheInnermostVisibleTarnoDocWindow(WindowRef start);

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
    // The resize animation's timer, started in mode 1 (height) or 2 (width, then height),
    // and its end: timer removed, no window resized or following.
    void StartResizeAnimation(BaseWindow* window, uint8_t mode);
    void EndResizeAnimation();
    // Icons
    int RegisterIconFiles(const IconFileEntry* entries, int count, int firstSlot, int firstIndex);
};

// The application object's commands and services; null while no application object exists.
ApplicationCommands* TheApplicationCommands();

// Carbon responders of the application (user data: the application object).
OSStatus MyModifierEventCallback(EventHandlerCallRef callRef, EventRef event, void* application);
OSStatus MyMouseWheelEventCallback(EventHandlerCallRef callRef, EventRef event, void* application);
OSStatus MyCommandEventCallback(EventHandlerCallRef callRef, EventRef event, void* application);
void MyUpdateDockEventCallback(EventLoopTimerRef timer, void* application);
OSStatus MyScrapPromiseKeeperCallBack(ScrapRef scrap, ScrapFlavorType flavour, void* application);
