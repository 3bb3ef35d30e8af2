// The start-up sequence of the running program and the release of everything it made.
// Each step that can fail stores its code and ends the construction at once; main then
// reports the code and ends the program. The steps run in a fixed order because later
// ones read what earlier ones made (the menus before the Help menu and the icons, the
// date cache before the preferences, the timers before the handlers).
#include "app/application/GlobalApplicationClass.h"

#include "app/application/StartupTables.h"
#include "app/menus/ApplicationMenus.h"
#include "app/window/BaseWindow.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/dates/ExtendedDateTime.h"
#include "foundation/dialogs/ClockControls.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/RandomNumbers.h"
#include "app/application/SplashText.h"
#include "foundation/platform/StringToolbox.h"
#include "foundation/dialogs/UserAlerts.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/patterns/QuartzPatternDefinitions.h"
#include "graphics/port/LineTypes.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/filter/FilterStore.h"
#include "model/registry/PrimaryVirtualDataItemList.h"
#include "palettes/hints/ApplicationMessageListerPalette.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/core/Memory.h"
#include "platform/core/System.h"
#include "platform/core/Time.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"
#include "platform/icons/Icons.h"
#include "platform/menus/Menus.h"
#include "platform/resources/Resources.h"
#include "platform/windows/Windows.h"
#include "prefs/windows/PreferenceWindowAccess.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// The Toolbox's own generator (Park and Miller's minimal standard), answering -32767 to
// 32767 as the Toolbox did; only the seeding below uses it.
int32_t gToolboxRandomSeed = 1;
int ToolboxRandom()
{
    int64_t next = (int64_t)gToolboxRandomSeed * 16807 % 2147483647;
    if (next <= 0) next += 2147483646;
    gToolboxRandomSeed = (int32_t)next;
    int value = (int)(next & 0xFFFF);
    if (value == 0x8000) value = 0;
    return (int16_t)value;
}

int Absolute(int value) { return value < 0 ? -value : value; }

// Seeds the process's random generator from the clock, keeping both seeds in range.
void SeedTheRandomGenerator()
{
    uint32_t t = TickCount();
    gToolboxRandomSeed = (int32_t)(t % 2147483646) + 1;
    int r = ToolboxRandom();
    if (t % 2 == 0) r = ToolboxRandom();
    int lo = (int16_t)(t & 0xFFFF);
    int hi = (int16_t)((t >> 16) & 0xFFFF);
    int ij = Absolute(hi + lo);
    int kl = Absolute(lo + Absolute(r / 5));
    int rounds = 0;
    while (ij > 31328) {
        if (++rounds > 1000) {
            ij = Absolute(ToolboxRandom()) / 2;
            break;
        }
        ij = ij / 2 + Absolute(ToolboxRandom() / 63);
    }
    rounds = 0;
    while (kl > 30081) {
        if (++rounds > 1000) {
            kl = Absolute(ToolboxRandom()) / 2;
            break;
        }
        kl = ij + Absolute(ToolboxRandom() / 58);
    }
    RandomInitialise(ij, kl);
}

OSType Code(const char* text)
{
    return ((OSType)(uint8_t)text[0] << 24) | ((OSType)(uint8_t)text[1] << 16) | ((OSType)(uint8_t)text[2] << 8) |
           (OSType)(uint8_t)text[3];
}

} // namespace

// ---- the sequence ------------------------------------------------------------------------

GlobalApplicationClass::GlobalApplicationClass(int* state, int resourceFile, int, long* errorCode)
{
    TheStartupObject = 1;
    int scratchState = 10;
    long scratchCode = 0;
    if (!state) state = &scratchState;
    if (!errorCode) errorCode = &scratchCode;
    // Platform faults go to the same log as ours from now on.
    InstallErrorLogAsPlatformLogHook();
    // A time typed into a clock reads as a time text pasted into a time column does.
    LetClocksReadTimeTexts();

    auto fail = [&](long code) {
        *errorCode = code;
        *state = 0;
        if (TheSplashDialog) {
            DisposeDialog(TheSplashDialog);
            TheSplashDialog = nullptr;
        }
    };
    auto progress = [&](const char* text) {
        if (TheSplashDialog) PasteProgressStringIntoSplashDialog(TheSplashDialog, text);
    };

    // 1. Double clicks, our process, our resource file.
    TheIgnoreDoubleClickUntil = TickCount();
    GetCurrentProcess(&TheApplicationsProcessSerialNumber);
    TheApplicationsResourceFile = resourceFile;
    if (CurResFile() != resourceFile) {
        UseResFile((short)resourceFile);
        SendCharMessage("Our res file out of cycle");
    }
    // 2.
    TheFileMenuID = 193;
    *state = 0;
    // 3.
    if (!LoadUpBasicPreferencesHardCoded()) { fail(10); return; }
    // 4. The message lister shows at the first idle turn with a viewer in front; the
    // desktop folder is where the scripting commands start.
    TheMessageListerPending = 1;
    {
        FSRef desktop;
        if (FSFindFolder(kUserDomain, kDesktopFolderType, kCreateFolder, &desktop) == noErr) {
            TheDesktopFolderRef = desktop;
            if (FSRefMakeFSSpec(&desktop, &TheDesktopFolderSpec) == noErr) TheDesktopFolderIsKnown = 1;
        }
    }
    // 5. The splash's start time, and the greys the splash may use.
    TheSplashStartTicks = TickCount();
    TheLastUniqueIdentifierHighWord = TheSplashStartTicks;
    SetTheDefaultGreys();
    // 6.
    TheSplashDialog = BringUpSplashScreen();
    if (!TheSplashDialog) SendCharMessage("Splash failed");
    progress("Loading Preferences");
    // 7. Every member has its initial value from its declaration; the non-zero ones are
    // asserted again here so that the sequence reads as the record of them.
    TheChartGalleryMemory[0] = TheChartGalleryMemory[1] = -1;
    TheColorThemeInUse = -1;
    TheActiveGeochemicalSpiderDefinition = -1;
    TheNewSpiderPlotPosition[0] = TheNewSpiderPlotPosition[1] = -1;
    TheWindowsMenuFirstWindowItem = 12;
    ThePortCorrectionFactor = 1.0;
    // 8.
    GetCurrentDefaultPrinterSetup();
    // 9.
    SeedTheRandomGenerator();
    TheLastViewerUniqueID = 0;
    TheQuitInProgress = 0;
    TheQuitWithoutSaveInProgress = 0;
    // 10.
    TheMachineProperties = new (std::nothrow) MachineProperties();
    if (!TheMachineProperties) { fail(50); return; }
    // 11.
    TheInternalClipboard = new (std::nothrow) InternalClipboard();
    if (!TheInternalClipboard) { fail(60); return; }
    TheInternalClipboard->DefineClipboardAsUndoClipboard(0);
    TheUndoClipboard = new (std::nothrow) InternalClipboard();
    if (!TheUndoClipboard) { fail(70); return; }
    TheUndoClipboard->DefineClipboardAsUndoClipboard(1);
    // 12.
    if (InitDateCache(&TheDateCache) != noErr) { fail(80); return; }
    if (TheGlobalApplicationFlags) TheGlobalApplicationFlags->dateCache = &TheDateCache;
    // 13.
    {
        long code = LoadTheFixedMenus();
        if (code) { fail(code); return; }
    }
    // 14.
    {
        long code = BuildTheHelpMenu();
        if (code) { fail(code); return; }
    }
    // 15.
    progress("Initializing State Engine");
    ThePrimaryList = new (std::nothrow) BXPrimaryVirtualDataItemList();
    if (!ThePrimaryList) { fail(400); return; }
    AdjustMenus();
    TheVariableSelPallette = nullptr;
    TheLastActivator = nullptr;
    TheBlockTheVariableFloatingPaletteState = 0;
    TheGlobalPalletteShouldBeVisibleState = 1;
    TheChartGalleryMemory[0] = TheChartGalleryMemory[1] = -1;
    ThePresetVariableSelections = 0;
    TheRememberedCaretTime = GetCaretTime();
    TheApplicationHandlesMouseMoves = 1;
    TheMouseMovedWindow = nullptr;
    TheMouseMovedEventsAreSuspended = 0;
    TheMouseMoveRadius = 10;
    RecentreTheMouseMoveRegion();
    TheViewerFilterFlag = 0;
    TheShowRegionsFlag = 0;
    // 16. Line-type icons.
    for (int i = 0; i < kNumberOfLineTypeIcons; ++i) {
        TheLineTypeIcons[i] = GetCIcon((int16_t)(kFirstLineTypeIcon + i));
        if (!TheLineTypeIcons[i]) { fail(410); return; }
    }
    // 17. Line types: the graphics port's table is the one table of rows.
    FillTheLineTypeTableOfRuntimeFlags(TheGlobalApplicationRuntimeFlags);
    if (TheGlobalApplicationRuntimeFlags)
        for (int i = 0; i < kNumberOfLineTypeIcons; ++i) TheGlobalApplicationRuntimeFlags->lineTypeMasksSecond[i] = nullptr;
    // 18. Menu icons, then the other icons each with its own code.
    for (int i = 0; i < kNumberOfMenuIcons; ++i) {
        TheMenuIcons[i] = GetCIcon((int16_t)MenuIconResourceID(i));
        if (!TheMenuIcons[i]) { fail(420); return; }
    }
    for (int i = 0; i < kNumberOfOtherIcons; ++i) {
        TheOtherIcons[i] = GetCIcon((int16_t)kOtherIcons[i].id);
        if (!TheOtherIcons[i]) { fail(kOtherIcons[i].code); return; }
    }
    // 19. The nine icon families, registered under their creators.
    for (int i = 0; i < kNumberOfIconRefs; ++i) TheIconRefs[i] = nullptr;
    for (int i = 0; i < kNumberOfIconFamilies; ++i) {
        const IconFamilyRow& row = kIconFamilies[i];
        Handle family = GetResource(Code("icns"), (short)row.id);
        if (!family) { fail(row.missingCode); return; }
        HNoPurge(family);
        IconRef ref = nullptr;
        OSErr err = RegisterIconRefFromIconFamily(Code(row.creator), Code("icl8"),
                                                  reinterpret_cast<IconFamilyHandle>(family), &ref);
        if (err != noErr) {
            SendCharMessage(row.logText, (long)err);
            { fail(row.registerCode); return; }
        }
        TheIconRefs[i] = ref;
    }
    // 20.
    if (!Load_Miscellanoeus_Icons(9)) { fail(780); return; }
    if (!Load_Viewers_IconRef_Icons(0)) { fail(790); return; }
    // 21.
    if (!LoadThePatterns()) { fail(800); return; }
    // 22.
    ThePortMagnification = 1.0;
    if (!SetupTheSymbols()) { fail(810); return; }
    // 23. Viewer defaults, clicks, the rest of the colours.
    TheDefaultViewerUnit = 1;
    TheDefaultGridDensity = 4;
    TheDefaultShowCursorPosition = 0;
    TheDefaultGridColor = RGBColor{0, 0x729E, 0xFFFF};
    TheLiveChartDefaults[0] = 4.5;
    TheLiveChartDefaults[1] = 4.5;
    TheLiveChartDefaults[2] = 20.0;
    TheLiveChartDefaults[3] = 20.0;
    TheLiveChartDefaults[4] = 0;
    TheNumberOfMovableModalDialogsAtFront = 0;
    TheMovableModalCloseDownState = 0;
    ThePointOfTheLastMouseDown = Point{-20000, -20000};
    ThePointOfTheLastMouseUp = Point{-20000, -20000};
    TheTimeOfTheLastMouseDown = 0;
    TheTimeOfTheLastMouseUp = 0;
    SetTheDefaultColors();
    TheAxisMarkFactor = 0.002;
    TheRectangleCopyState = 0;
    TheDefault2DAxisProperty = nullptr;
    TheDefaultMatrixScatterAxisProperty = nullptr;
    // 24.
    if (!CreateFactoryAxisPropertiesHardCoded()) { fail(820); return; }
    // 25.
    HandleTextMenuSettings("Helvetica", 12, 0, 3, 3, 0, 1);
    TheExportAndClipboardDefaults[0] = 3;
    TheExportAndClipboardDefaults[1] = 2;
    TheExportAndClipboardDefaults[2] = 3;
    TheExportAndClipboardDefaults[3] = 3;
    TheExportAndClipboardDefaults[4] = 2;
    TheViewerExportDouble = 10.0;
    // 26. The theme's highlight colour; a dark or missing one gives our default.
    {
        Collection collection = NewCollection();
        if (GetTheme(collection) == noErr) {
            int32_t size = 6;
            if (GetTaggedCollectionItem(collection, Code("hcol"), 1, &size, &TheSystemHighlightColor) != noErr)
                SendCharMessage("could not get the theme highlightcolor");
        } else {
            SendCharMessage("could not get the theme highlightcolor 2");
        }
        if (TheSystemHighlightColor.red <= 9999) TheSystemHighlightColor = RGBColor{0x7FFF, 0xBFFF, 0xFFFF};
        DisposeCollection(collection);
    }
    // 27. The four theme fonts.
    LoadTheThemeFonts();
    // 28. The number-parts table from the user's locale; afterwards the C library keeps
    // the plain full stop for every number it reads or writes, whatever the locale says,
    // since our own formats carry the user's separators.
    {
        Handle table = nullptr;
        long offset = 0, length = 0;
        GetIntlResourceTable(smSystemScript, smNumberPartsTable, &table, &offset, &length);
        std::setlocale(LC_NUMERIC, "C");
        if (!table || !*table) {
            SendCharMessage("could not get the smNumberparts table");
            { fail(830); return; }
        }
        if (length != 172 || offset < 0) {
            SendCharMessage("Prob length returned");
            { fail(840); return; }
        }
        static_assert(sizeof(NumberParts) >= 172, "the number-parts record holds the table");
        std::memcpy(&TheNumberParts, *table + offset, 172);
        if (!CheckAndPatchIfNecessaryTheInternationalFloatingFormattable()) { fail(850); return; }
    }
    // 29. The number format of start-up.
    TheFormatExponential = 1;
    TheFormatDecimals = 0;
    TheFormatExponentDigits = 2;
    TheFormatValid = 0;
    SetFloatingFormat(0, 4, 0);
    TheWorksheetTextExportLineEnd = 3;
    // 30.
    SetTheFlagRecordDefaults();
    // 31.
    {
        int made = 0;
        TheDateTimeObject = new (std::nothrow) ExtendedDateTimeObject(28, nullptr, &made);
        if (!TheDateTimeObject || !made) {
            delete TheDateTimeObject;
            TheDateTimeObject = nullptr;
            SendCharMessage("Date Trans Ob failed");
            { fail(860); return; }
        }
    }
    // 32.
    CopyTheDateTimeRepositoryIntoTheFormatter();
    // 33.
    if (TheGlobalApplicationFlags) {
        std::memset(TheGlobalApplicationFlags->greekFontName, 0, sizeof TheGlobalApplicationFlags->greekFontName);
        std::strcpy(TheGlobalApplicationFlags->greekFontName, "Lucida Grande");
    }
    // 34.
    BuildColorPalettesForWindows();
    if (!SetupAllThePreferences()) {
        SendCharMessage("Preferences Setup Failed");
        { fail(870); return; }
    }
    // 35.
    progress("Initializing Messaging Services");
    TheDockUpdateQueue = nullptr;
    TheModifierState[0] = TheModifierState[1] = 0;
    TheDockUpdateState = 0;
    TheIdleDockUpdateFinished = 0;
    TheIdleNameOfNewPlotRequested = 0;
    TheIdleSpiderDefinitionsChanged = 0;
    TheIdleLiveOperationDue = 0;
    TheResizeAnimationMode = 0;
    TheRememberedCaretTime = GetCaretTime();
    // 36 and 37. The routines of the timers and handlers, then the idle timer.
    {
        long code = CreateTheTimerAndHandlerRoutines();
        if (code) { fail(code); return; }
        code = StartupInstallTheIdleTimer();
        if (code) { fail(code); return; }
    }
    // 38.
    {
        EventTypeSpec modifiers = {kEventClassKeyboard, kEventRawKeyModifiersChanged};
        if (InstallApplicationEventHandler(TheModifierHandlerUPP, 1, &modifiers, this, &TheModifierHandler) != noErr) {
            SendCharMessage("Could not install modifier event handler");
            { fail(980); return; }
        }
        EventTypeSpec menu = {kEventClassMenu, kEventMenuPopulate};
        if (InstallApplicationEventHandler(TheMenuHandlerUPP, 1, &menu, this, &TheMenuHandler) != noErr) {
            SendCharMessage("Could not install menu event handler");
            { fail(990); return; }
        }
        EventTypeSpec wheel = {kEventClassMouse, kEventMouseWheelMoved};
        if (InstallApplicationEventHandler(TheMouseWheelHandlerUPP, 1, &wheel, this, &TheMouseWheelHandler) != noErr) {
            SendCharMessage("Could not install mouse wheel event handler");
            { fail(1000); return; }
        }
    }
    // 39.
    SetTheBoxNames();
    // 40. The named lists. The filter store holds the region list, the filter-criterion
    // list, the named filter-criterion lists and the global plot objects.
    if (!TheFilterStore) {
        int made = 0;
        TheFilterStore = new (std::nothrow) FilterStore(&made);
        if (!TheFilterStore || !made) {
            delete TheFilterStore;
            TheFilterStore = nullptr;
            SendCharMessage("Failed to build regionlist");
            { fail(1010); return; }
        }
    }
    if (!TheColorPaletteUnion && !GetColorPaletteUnion(&TheColorPaletteUnion)) {
        SendCharMessage("Failed to build ColorPaletteNames");
        { fail(1050); return; }
    }
    TheListOfGeochemicalSpiderDiaDefinitions = new (std::nothrow) SearchableBxNamedObjectList();
    if (!TheListOfGeochemicalSpiderDiaDefinitions) {
        SendCharMessage("Failed to build TheListOfGeochemicalSpiderDiaDefinitions");
        { fail(1060); return; }
    }
    TheListOfVariablePairSpecificCurveFits = new (std::nothrow) SearchableBxNamedObjectList();
    if (!TheListOfVariablePairSpecificCurveFits) {
        SendCharMessage("Failed to build TheListOfVariablePairSpecificCurveFits");
        { fail(1070); return; }
    }
    TheListOfUserDefinedLibraryFunctions = new (std::nothrow) SearchableBxNamedObjectList();
    if (!TheListOfUserDefinedLibraryFunctions) {
        SendCharMessage("Failed to build TheListOfUserDefinedLibraryFunctions");
        { fail(1080); return; }
    }
    TheObjectParametersUsedForGlobalCopyAndPaste = CreateNewObjectData();
    if (!TheObjectParametersUsedForGlobalCopyAndPaste) {
        SendCharMessage("Failed to build TheObjectParametersUsedForGlobalCopyAndPaste");
        { fail(1090); return; }
    }
    // 41.
    progress("Loading User Preferences");
    LoadUpAllTheUsersPreferencesAndDataObjects();
    if (TheGlobalApplicationFlags) TheGlobalApplicationFlags->dateCache = &TheDateCache;
    MakeTarnoPreferencesMenuItem();
    EnablePreferencesMenu(1);
    TheChartGalleryImages = nullptr;
    if (GetCurrentScrap(&TheCurrentScrap) != noErr) TheCurrentScrap = nullptr;
    TheExternalScrapChangeCount = -1;
    TheScrapPromiseKeeperUPP = NewScrapPromiseKeeperUPP(MyScrapPromiseKeeperCallBack);
    TheMovableModalCloseDownIsInProgress = 0;
    TheDeadWindowReference = nullptr;
    // 42.
    progress("Loading Recent Files Cache");
    StartRecentFilesManagement(TheSplashDialog, 60);
    // 43.
    progress("Building Quartz Patterns");
    if (!StartupLoadTheQuartzPatterns())
        AlertTheUserWithThisMessage("A serious error (3) occurred during loading of Quartz patterns.",
                                    "Quartz patterns may not work properly!");
    // 44.
    progress("Starting Pipeline Manager");
    LoadUpTheDefaultGeochemSpiderLibIfNoneFromResources();
    // 45. The splash stays up two seconds: the wait handles no events, but redraws the
    // splash so that it shows while the window system maps it.
    HoldTheSplashScreen();
    if (TheSplashDialog) {
        DisposeDialog(TheSplashDialog);
        TheSplashDialog = nullptr;
    }
    // 46.
    SetTheDisplayMessages(LoadAndCreateListOfDisplayMessages("Bx_ErrorMessages.txt"));
    if (!TestDisplayMessages())
        AlertTheUserWithThisMessage("A component of the application has been damaged",
                                    "The application will be unable to display some error messages");
    // 47.
    *state = 1;
}

void ApplicationControlFonts::LoadTheThemeFonts()
{
    TheThemeFontsLoaded = 1;
    static const ThemeFontID kFonts[4] = {kThemeSystemFont, kThemeSmallSystemFont, kThemeSmallEmphasizedSystemFont,
                                          kThemeViewsFont};
    static const char* const kTexts[4] = {"could not get the  kThemeSystemFont", "could not get the  kThemeSmallSystemFont",
                                          "could not get the  kThemeSmallEmphasizedSystemFont",
                                          "could not get the  kThemeViewsFont"};
    for (int i = 0; i < 4; ++i) {
        Str255 name = {0};
        int16_t size = 0;
        Style style = 0;
        if (GetThemeFont(kFonts[i], smSystemScript, name, &size, &style) != noErr) SendCharMessage(kTexts[i]);
        int length = name[0] > 63 ? 63 : name[0];
        TheThemeFontNames[i][0] = (unsigned char)length;
        std::memcpy(TheThemeFontNames[i] + 1, name + 1, (size_t)length);
        TheThemeFontSizes[i] = size;
        TheThemeFontStyles[i] = style;
        GetFNum(TheThemeFontNames[i], &TheThemeFontNumbers[i]);
    }
}

void GlobalApplicationClass::HoldTheSplashScreen()
{
    while (TickCount() - TheSplashStartTicks <= 119) {
        if (TheSplashDialog) QDFlushPortBuffer(GetDialogPort(TheSplashDialog), nullptr);
        Delay(1, nullptr);
    }
}

// ---- steps with their own tables -----------------------------------------------------------

long GlobalApplicationClass::LoadTheFixedMenus()
{
    for (int i = 0; i < kNumberOfStartupMenus; ++i) TheStartupMenus[i] = nullptr;
    for (int i = 0; i < kNumberOfStartupMenuRows; ++i) {
        const StartupMenuRow& row = kStartupMenus[i];
        MenuRef menu = GetMenu((int16_t)row.id);
        if (!menu) {
            if (row.code == 0) {
                // The optional worksheet menus: the program works without them.
                if (row.optional) SendCharMessage("Could not get ws men 6");
                if (row.id != 144) continue;
            } else {
                return row.code;
            }
        }
        TheStartupMenus[i] = menu;
        if (!menu) continue;
        if (row.id == 1256) {
            SetMenuItemCommandKey(menu, 1, true, 0x62);
            uint8_t mods = 0;
            GetMenuItemModifiers(menu, 1, &mods);
            SetMenuItemModifiers(menu, 1, (uint8_t)(mods | kMenuOptionModifier));
        } else if (row.id == 1264) {
            SetMenuItemCommandKey(menu, 6, true, 0x62);
        } else if (row.id == 144) {
            ItemCount hierarchical = 0;
            if (CreateStandardFontMenu(menu, CountMenuItems(menu), 0, 0, &hierarchical) != noErr)
                SendCharMessage("Could not create standard font");
        }
        InsertMenu(menu, row.menuBar ? 0 : hierMenu);
        if (row.id == 131) TheWindowsMenuFirstWindowItem = 12;
    }
    for (int i = 0; i < 6; ++i) TheDocumentMenusInserted[i] = 0;
    TheHelpTagsAreOn = 1;
    TheViewerPaneErrorMessagesAreOn = 1;
    return 0;
}

long GlobalApplicationClass::BuildTheHelpMenu()
{
    if (!TheGlobalApplicationFlags || !TheGlobalApplicationFlags->launchServicesInitialised) return 0;
    MenuRef help = nullptr;
    MenuItemIndex first = 0;
    if (HMGetHelpMenu(&help, &first) != noErr || !help) return 0;
    DeleteMenuItems(help, 1, CountMenuItems(help));
    Bx_InsertMenuItem(help, "Quorel PDF User Guide/?", 0);
    SetMenuItemCommandID(help, 1, Code("ApDF"));
    Bx_InsertMenuItem(help, "-", 1);
    Bx_InsertMenuItem(help, "Help Tags", 2);
    SetMenuItemCommandID(help, 3, Code("UsHT"));
    CheckMenuItem(help, 3, AreHelpTagsOn() ? true : false);
    Bx_InsertMenuItem(help, "-", 3);
    Bx_InsertMenuItem(help, "Copy PDF User Guide", 4);
    SetMenuItemCommandID(help, 5, Code("cPuG"));
    TheHelpMenuCommandHandlerUPP = NewEventHandlerUPP(MyCommandEventCallback);
    if (!TheHelpMenuCommandHandlerUPP) {
        SendCharMessage("modifierUPP err");
        return 380;
    }
    EventTypeSpec command = {kEventClassCommand, Code("ahlp")};
    if (InstallMenuEventHandler(help, TheHelpMenuCommandHandlerUPP, 1, &command, this, &TheHelpMenuCommandHandler) != noErr) {
        SendCharMessage("Could not install menu event handler");
        return 390;
    }
    return 0;
}

long GlobalApplicationClass::CreateTheTimerAndHandlerRoutines()
{
    long code = StartupCreateTheLoopTimerRoutines();
    if (code) return code;
    TheModifierHandlerUPP = NewEventHandlerUPP(MyModifierEventCallback);
    if (!TheModifierHandlerUPP) {
        SendCharMessage("modifierUPP err");
        return 920;
    }
    TheMenuHandlerUPP = NewEventHandlerUPP(MyMenuEventCallback);
    if (!TheMenuHandlerUPP) {
        SendCharMessage("modifierUPP err");
        return 930;
    }
    TheMouseWheelHandlerUPP = NewEventHandlerUPP(MyMouseWheelEventCallback);
    if (!TheMouseWheelHandlerUPP) {
        SendCharMessage("modifierUPP err");
        return 940;
    }
    TheDockUpdateTimerUPP = NewEventLoopTimerUPP(MyUpdateDockEventCallback);
    if (!TheDockUpdateTimerUPP) {
        SendCharMessage("TheUpdateDockEventUPP err");
        return 950;
    }
    return 0;
}

// ---- the splash screen ------------------------------------------------------------------------

DialogRef ApplicationUserData::BringUpSplashScreen()
{
    DialogRef dialog = GetNewDialog(21000, nullptr, reinterpret_cast<WindowRef>(-1));
    if (ResError() != noErr) SendCharMessage("Res err code:", (long)ResError());
    if (!dialog) return nullptr;
    WindowRef window = GetDialogWindow(dialog);
    RepositionWindow(window, nullptr, kWindowCenterOnMainScreen);
    ShowWindow(window);
    DrawControls(window);
    CGrafPtr port = GetDialogPort(dialog);
    if (!port) {
        DisposeDialog(dialog);
        return nullptr;
    }
    QDFlushPortBuffer(port, nullptr);
    return dialog;
}

void ApplicationUserData::PasteProgressStringIntoSplashDialog(DialogRef dialog, const char* text)
{
    if (!dialog || !text) return;
    GrafPtr saved = nullptr;
    GetPort(&saved);
    CGrafPtr port = GetDialogPort(dialog);
    SetPort(port);
    DialogItemType type = 0;
    Handle item = nullptr;
    Rect box = {0, 0, 0, 0};
    GetDialogItem(dialog, 6, &type, &item, &box);
    EraseRect(&box);
    DrawSplashProgressText(box.left, box.bottom, text);
    QDFlushPortBuffer(port, nullptr);
    SetPort(saved);
}

void ApplicationUserData::KillTheSplashScreenDialog(DialogRef dialog)
{
    if (dialog) DisposeDialog(dialog);
}

// ---- destruction --------------------------------------------------------------------------------

GlobalApplicationClass::~GlobalApplicationClass()
{
    DisposeChartPaneLabelAndTitleBoxes();
    // The chart gallery, made the first time a gallery opened.
    KillListForChartGalleryImages(static_cast<SearchableBxNamedObjectList*>(TheChartGalleryImages));
    KillTheListOfObjectStates();
    KillRecentFilesManagement();
    if (TheSplashDialog) DisposeDialog(TheSplashDialog);
    // 2. The scrap.
    if (TheScrapPromiseKeeperUPP) {
        CallInScrapPromises();
        ScrapRef current = nullptr;
        if (TheCurrentScrap && GetCurrentScrap(&current) == noErr && current == TheCurrentScrap)
            SetScrapPromiseKeeper(TheCurrentScrap, nullptr, nullptr);
        DisposeScrapPromiseKeeperUPP(TheScrapPromiseKeeperUPP);
        TheScrapPromiseKeeperUPP = nullptr;
    }
    // 3. The variable palette, a window this object made.
    delete TheVariableSelPallette;
    TheVariableSelPallette = nullptr;
    // The Preferences window, which this object opened.
    ForgetThePreferenceWindowsOf(this);
    // The dialogs the application owns itself, and no queue left pointing at them.
    for (BaseWindow*& dialog : TheApplicationDialogs) {
        BaseWindow* owned = dialog;
        dialog = nullptr;
        delete owned;
    }
    TheWindowsWaitingForCloseDown.clear();
    TheWindowsWaitingForDelayedRedraw.clear();
    KillTheWindowTitleForAUserWithOneSourceWithExistingFile();
    SetTheDisplayMessages(nullptr);
    delete TheMessageListerPalette;
    TheMessageListerPalette = nullptr;
    // 4.
    delete TheMachineProperties;
    TheMachineProperties = nullptr;
    delete TheInternalClipboard;
    TheInternalClipboard = nullptr;
    delete TheInternalClipboardKeptAside;
    TheInternalClipboardKeptAside = nullptr;
    // 5.
    if (ThePrimaryList) {
        if (ThePrimaryList->GetNumberOfRegistrants() > 0)
            ProgrammingErrors("At closedown still not all sheets and databases checked out");
        delete ThePrimaryList;
        ThePrimaryList = nullptr;
    }
    // 6.
    ReleaseColorPalettes();
    // 7. The glyph strings and their fonts.
    if (TheUnicodeSymbols) {
        for (int i = 0; i < kNumberOfUnicodeSymbols; ++i)
            if (TheUnicodeSymbols[i]) {
                CFRelease(TheUnicodeSymbols[i]);
                TheUnicodeSymbols[i] = nullptr;
            }
        delete[] TheUnicodeSymbols;
        TheUnicodeSymbols = nullptr;
    }
    delete[] TheUnicodeSymbolFonts;
    TheUnicodeSymbolFonts = nullptr;
    // 8. Menu and line-type icons (the other icons live to the end of the process with us).
    auto disposeIcons = [](auto& icons) {
        for (CIcon**& icon : icons)
            if (icon) {
                DisposeCIcon(icon);
                icon = nullptr;
            }
    };
    disposeIcons(TheMenuIcons);
    disposeIcons(TheLineTypeIcons);
    disposeIcons(TheOtherIcons);
    // 9. The markers.
    if (TheSymbols) {
        delete TheSymbols[0];  // the one shared drawer the list holds
        delete[] TheSymbols;
        TheSymbols = nullptr;
    }
    // 10. The colour patterns.
    if (ThePatternTable) {
        for (int i = 0; i < TheNumberOfPatterns; ++i)
            if (ThePatternTable[i]) DisposePixPat(ThePatternTable[i]);
        delete[] ThePatternTable;
        ThePatternTable = nullptr;
    }
    // 11. Regions, criteria and plot objects (the filter store), the formatter.
    delete TheFilterStore;
    TheFilterStore = nullptr;
    delete TheDateTimeObject;
    TheDateTimeObject = nullptr;
    // 12. The idle timer and the handlers.
    if (TheIdleTimer && RemoveEventLoopTimer(TheIdleTimer) != noErr) SendCharMessage("Rem ev hand prob");
    TheIdleTimer = nullptr;
    if (TheModifierHandler && RemoveEventHandler(TheModifierHandler) != noErr) SendCharMessage("Rem ev hand prob 2");
    if (TheMenuHandler && RemoveEventHandler(TheMenuHandler) != noErr) SendCharMessage("Rem ev hand prob 2");
    if (TheHelpMenuCommandHandler && RemoveEventHandler(TheHelpMenuCommandHandler) != noErr)
        SendCharMessage("Rem ev hand prob 2");
    if (TheMouseWheelHandler && RemoveEventHandler(TheMouseWheelHandler) != noErr) SendCharMessage("Rem ev hand prob 3");
    TheModifierHandler = TheMenuHandler = TheHelpMenuCommandHandler = TheMouseWheelHandler = nullptr;
    // 13. The routines. Timers still armed by the animations go first, so that no timer
    // outlives its routine.
    if (TheGenericAnimationTimer) RemoveEventLoopTimer(TheGenericAnimationTimer);
    if (TheResizeAnimationTimer) RemoveEventLoopTimer(TheResizeAnimationTimer);
    if (TheDockUpdateTimer) RemoveEventLoopTimer(TheDockUpdateTimer);
    TheGenericAnimationTimer = TheResizeAnimationTimer = TheDockUpdateTimer = nullptr;
    if (TheIdleTimerUPP) DisposeEventLoopTimerUPP(TheIdleTimerUPP);
    if (TheResizeAnimationTimerUPP) DisposeEventLoopTimerUPP(TheResizeAnimationTimerUPP);
    if (TheGenericAnimationTimerUPP) DisposeEventLoopTimerUPP(TheGenericAnimationTimerUPP);
    if (TheDockUpdateTimerUPP) DisposeEventLoopTimerUPP(TheDockUpdateTimerUPP);
    TheIdleTimerUPP = TheResizeAnimationTimerUPP = TheGenericAnimationTimerUPP = TheDockUpdateTimerUPP = nullptr;
    if (TheModifierHandlerUPP) DisposeEventHandlerUPP(TheModifierHandlerUPP);
    if (TheMenuHandlerUPP) DisposeEventHandlerUPP(TheMenuHandlerUPP);
    if (TheMouseWheelHandlerUPP) DisposeEventHandlerUPP(TheMouseWheelHandlerUPP);
    if (TheHelpMenuCommandHandlerUPP) DisposeEventHandlerUPP(TheHelpMenuCommandHandlerUPP);
    TheModifierHandlerUPP = TheMenuHandlerUPP = TheMouseWheelHandlerUPP = TheHelpMenuCommandHandlerUPP = nullptr;
    // 14. The dock-update stack, with whatever still waits on it, and the web log lines a
    // run could not show.
    delete static_cast<VoidPointerStack*>(TheDockUpdateQueue);
    TheDockUpdateQueue = nullptr;
    ForgetTheWebLogLines();
    // 15. The icon families' references; the file-registered icons stay registered until
    // the process ends, but this object's own references to them go with it (a later object
    // registering the same icons replaces them in the table).
    for (int i = kNumberOfIconFamilies; i < kNumberOfIconRefs; ++i)
        if (TheIconRefs[i]) {
            ReleaseIconRef(TheIconRefs[i]);
            TheIconRefs[i] = nullptr;
        }
    for (int i = 0; i < kNumberOfIconFamilies; ++i)
        if (TheIconRefs[i]) {
            ReleaseIconRef(TheIconRefs[i]);
            TheIconRefs[i] = nullptr;
            // The registration was ours too: a later object registers afresh.
            UnregisterIconRef(Code(kIconFamilies[i].creator), Code("icl8"));
        }
    // 16. Error bars, spider definitions, the object parameters.
    if (TheErrorBarRepository) {
        for (int32_t i = 0; i < TheErrorBarRepository->Howmany(); ++i)
            delete static_cast<ErrorBarSettingsForAVariable*>(TheErrorBarRepository->GetPointerToDataAbsolutePos(i));
        delete TheErrorBarRepository;
        TheErrorBarRepository = nullptr;
    }
    ReleaseTheNamedPreferenceLists();
    DeleteObjectAndItsData(&TheObjectParametersUsedForGlobalCopyAndPaste);
    TheObjectParametersUsedForGlobalCopyAndPaste = nullptr;
    // What the process would otherwise release at its end: released here too, so that a
    // test that makes and destroys the object leaks nothing.
    delete TheUndoClipboard;
    TheUndoClipboard = nullptr;
    for (MenuRef& menu : TheStartupMenus) menu = nullptr;
    DisposeFactoryAxisProperties();
    // Last: the plug-ins' code may only go once nothing that ran it is left.
    DisposeTheStatisticsPlugins();
    if (TheGlobalApplicationFlags && TheGlobalApplicationFlags->dateCache == &TheDateCache)
        TheGlobalApplicationFlags->dateCache = nullptr;
}
