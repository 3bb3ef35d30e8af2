#pragma once
// The application object's state: every data member of GlobalApplicationClass, in the order
// the object makes and releases them, with the constants, rows and records they are declared
// with. The class derives from it and keeps the members' names (TheGlobalApplicationClass->
// kNumberOfMenuIcons, GlobalApplicationClass::LiveDemoScript); the members stay for the
// class's own use.
#include "platform/core/CFString.h"
#include "platform/core/MacTypes.h"
#include "platform/core/NumberFormats.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/Events.h"
#include "platform/events/Timers.h"
#include "platform/files/Files.h"
#include "platform/scrap/Scrap.h"
#include "platform/draw/DrawTypes.h"
#include "platform/events/HighLevelEvents.h"
#include "platform/events/Timers.h"
#include "platform/printing/Printing.h"
#include "platform/windows/WindowTypes.h"
#include "prefs/records/PreferenceRecords.h"
#include "foundation/records/ForeignRecords.h"
#include "foundation/records/RectangleRecords.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>

class AxisProperty;
class TextBoxStructureStack;
enum BXFontStyle : int;
class BaseWindow;
class BXPipeline;
class GlobalPlotObject;
class BXPrimaryVirtualDataItemList;
class VoidPointerStack;
enum OperationMnemonics : int;
class InternalClipboard;
class NewVariableSelPallette;
class StatisticsPluginHost;
struct PlugInRecord;
enum PluginType : int;
class ApplicationMessageListerPalette;
class ProgressDialog;
class RecentFilesManagement;
struct ControlFontStyleRec;
class SymbolMod;
struct CIcon;
struct IconFileEntry;
struct MachineProperties;
struct ObjectParameters;
struct OpaqueDialogPtr;
struct OpaqueIconRef;
struct PixPat;
struct ErrorBarSettingsForAVariable;
struct Picture;
struct ViewerColorThemeRecord;
typedef OpaqueDialogPtr* DialogRef;
class ClusterDiagramParameters;
struct BarSeriesAxisProperty;
struct PieAxisLineAndFontProperty;
struct SpiderAxisProperty;
struct StructAxisProperty;
struct StructAxisPropertyExtraStuffWhenUsedForPolar;
struct TernaryAxisProperty;
struct ThreeDAxisProperty;
class BXVirtualDataBase;
class BxFile_Handler;
typedef int BxFileAccess;   // as the block file declares it
struct VariableFormatRec;
class ExtendedDateTimeObject;
class FilterCriterium;
class FilterStore;
class GraphicsPort;
class RegionForFilter;
class SearchableBxNamedObjectList;
class NewPlainASCIIFileReadobject;
struct DiagramSlidersEtc;
struct StratigraphicDiagramColumnDescription;
enum SourceUserMessage : int;
// What a viewer asks its palette to reinstall: 0 the variables, 1 the objects, 2 both.
enum ViewerToViewerToolsMessage : int;
enum ViewerToolTypeOfControl : int;
class GeoChemicalSpiderDiaClass;

// What the progress calls were last told; the windowed progress dialog shows the same.
struct ProgressRecord {
    int shown = 0;         // 1 between CreateAndDisplayProgressDialog and CloseDown...
    std::string title;
    int percent = 0;
    std::string text;
    long updates = 0;      // SetProgressDialogProgress calls since the dialog was made
};

class GlobalApplicationState {
public:
    // ---- the constants, rows and records the members are declared with; the class's calls
    // take and answer them as well
    typedef void (*ProgressDisplayHook)(double fraction, const char* text);
    // The dialogs the application owns itself, by row: 1 general preferences, 2 missing
    // data sources, 3 to 19 application-level preference dialogs, 20 the spider-plot name
    // (the "Name of New Plot" dialog), 21 the viewer source chooser, 22 the source chooser
    // of the other modes. A slot is emptied only by the close-down.
    enum { kFirstApplicationDialogRow = 1, kLastApplicationDialogRow = 22, kMissingDataSourcesRow = 2,
           kSpiderPlotNameRow = 20, kViewerSourceChooserRow = 21, kSourceChooserRow = 22 };
    static constexpr int kNumberOfDefaultColors = 35;
    struct PatternDepotCoveringAllTypesOfPatterns {
        PixPat** pattern = nullptr;   // the QuickDraw colour pattern
        int32_t number = 0;
        RGBColor colour = {0, 0, 0};
    };
    static constexpr int kNumberOfMenuIcons = 193;
    static constexpr int kNumberOfOtherIcons = 26;
    static constexpr int kNumberOfLineTypeIcons = 24;
    static constexpr int kNumberOfIconRefs = 351;
    static constexpr int kFirstViewerIconSlot = 120;
    static constexpr int kNumberOfMarkerSymbols = 176;
    static constexpr int kLastDrawnMarkerShape = 191;
    static constexpr int kFirstGlyphMarker = 1000;
    static constexpr int kNumberOfUnicodeSymbols = 176;
    struct PendingCreatorChange {
        FSSpec file = {};
        uint32_t creator = 0;
        long attemptsAllowed = 0;
        long period = 1;
        long attemptsMade = 0;
        long ticks = 0;
        int active = 0;
    };
    struct LiveDemoScript {
        static constexpr int kMaximumSteps = 100;
        uint8_t running = 0;
        uint8_t stopRequested = 0;
        int32_t kinds[kMaximumSteps] = {};
        int32_t parameters[kMaximumSteps] = {};
        double delays[kMaximumSteps] = {};
        int32_t currentStep = 0;
        int32_t numberOfSteps = 0;
        EventLoopTimerRef stepTimer = nullptr;
        EventLoopTimerUPP timerProcedure = nullptr;
    };
    // The palettes in the order the colour preference file keeps them (the line palette is
    // not stored): viewers' marker, Z-map, plot-object line and fill, axis, worksheet
    // tables, databases, histogram and pie, global preference.
    enum { kViewersMarkerPalette = 0, kZmapPalette, kPlotObjectsLinePalette, kPlotObjectsFillPalette, kAxisPalette,
           kTablesPalette, kDatabasesPalette, kHistPiePalette, kGlobalPreferencePalette, kLinePalette,
           kNumberOfColorPalettes };

protected:
    // ---- the members, in the order the object makes them (and releases them in reverse)
    StatisticsPluginHost* TheStatisticsPluginHost = nullptr;
    bool TheStatisticsPluginsArePrepared = false;
    SearchableBxNamedObjectList* TheListOfObjectStates = nullptr;

    char TheEmptyString[1] = {0};
    RGBColor TheBlackColor = {0, 0, 0};
    RGBColor TheLightGrayColor = {0xEFFF, 0xEFFF, 0xEFFF};

    int TheFormatExponential = 0;
    int TheFormatDecimals = 0;
    int TheFormatExponentDigits = 0;
    int TheFormatValid = 0;
    int TheFormatPartsState = 0;        // 0 none prepared, 1 fixed, 2 exponential
    NumberParts TheNumberParts = {};
    NumFormatString TheFormatRecord = {};
    char TheFormatText[256] = {};

    // ---- event loop and timers
    uint32_t TheRememberedCaretTime = 0;
    // The region goes with the object, whatever the teardown order.
    struct OwnedRegion {
        RgnHandle handle = nullptr;
        OwnedRegion() = default;
        OwnedRegion(const OwnedRegion&) = delete;
        OwnedRegion& operator=(const OwnedRegion&) = delete;
        ~OwnedRegion();
    };
    OwnedRegion TheMouseMoveRegion;
    int32_t TheMouseMoveRadius = 10;
    int32_t TheApplicationHandlesMouseMoves = 1;
    int32_t TheMouseMovedEventsAreSuspended = 0;
    BaseWindow* TheMouseMovedWindow = nullptr;
    EventLoopTimerRef TheIdleTimer = nullptr;
    EventLoopTimerUPP TheIdleTimerUPP = nullptr;
    BaseWindow* TheAnimationWindow = nullptr;
    EventLoopTimerRef TheGenericAnimationTimer = nullptr;
    EventLoopTimerUPP TheGenericAnimationTimerUPP = nullptr;
    uint8_t TheResizeAnimationMode = 0;
    EventLoopTimerRef TheResizeAnimationTimer = nullptr;
    EventLoopTimerUPP TheResizeAnimationTimerUPP = nullptr;
    BaseWindow* TheResizedWindow = nullptr;
    WindowRef TheFollowerWindow = nullptr;
    int32_t TheFollowerTargetH = 0;
    int32_t TheFollowerTargetV = 0;
    EventLoopTimerRef TheDockUpdateTimer = nullptr;
    int32_t TheIdleDockUpdateFinished = 0;
    int32_t TheIdleNameOfNewPlotRequested = 0;
    Point TheNameOfNewPlotPosition = {100, 100};
    int32_t TheIdleSpiderDefinitionsChanged = 0;
    int32_t TheIdleLiveOperationDue = 0;
    uint8_t TheMessageListerPending = 1;
    int32_t TheSliderRedrawPending = 0;
    uint32_t TheSliderRedrawTime = 0;

    // ---- start-up state and the application's own data (application)
    int TheStartupObject = 0;                 // 1 when made by the start-up sequence
    uint32_t TheSplashStartTicks = 0;
    OpaqueDialogPtr* TheSplashDialog = nullptr;
    // Scrap
    ScrapRef TheCurrentScrap = nullptr;
    ScrapPromiseKeeperUPP TheScrapPromiseKeeperUPP = nullptr;
    int32_t TheExternalScrapChangeCount = -1;
    // Colour palettes and themes (owned by the preferences)
    SearchableBxNamedObjectList* TheColorPaletteUnion = nullptr;
    SearchableBxNamedObjectList* TheColorThemeList = nullptr;
    int32_t TheColorThemeInUse = -1;
    Picture** TheThemeBackgroundPicture = nullptr;
    char** TheThemeBackgroundPDF = nullptr;
    long TheThemeBackgroundID = -1;
    uint8_t TheEventIsBeingProcessed = 0;
    // Default colours and the text colour of the next rendered text
    int32_t TheExpectedNextTextColorSwitch = 0;
    RGBColor TheExpectedNextTextColor = {0, 0, 0};
    RGBColor TheDefaultColors[kNumberOfDefaultColors] = {};
    RGBColor TheLegendOutlineColor = {0, 0, 0};
    int32_t TheWorksheetTextExportLineEnd = 3;
    RGBColor TheDefaultGridColor = {0, 0x729E, 0xFFFF};
    BaseWindow* ThePreferencesStartFrontWindow = nullptr;
    int32_t TheVariableListAlertCount = 0;
    double TheAxisMarkFactor = 0.002;
    // Chart pane titles and labels (app/chartpane)
    TextBoxStructureStack* TheAxisLabelAndTitleSelectionTextBoxes = nullptr;   // owned
    long TheCurrentChartPaneID = 0;
    long TheManagedChartPaneID = 0;
    long TheCurrentChartXID = 0;
    long TheCurrentChartYID = 0;
    DFPRect TheRectCoveringTheOutlineOfTitlesAndLabels = {1.7976931348623156e306, -1.7976931348623156e306,
                                                          1.7976931348623156e306, -1.7976931348623156e306};
    int32_t TheExportAndClipboardDefaults[5] = {3, 2, 3, 3, 2};
    // Viewer defaults
    int32_t TheDefaultLandscape = 0;
    int32_t TheDefaultGridOn = 0;
    int32_t TheDefaultViewerUnit = 1;
    int32_t TheDefaultShowCursorPosition = 0;
    int32_t TheDefaultGridDensity = 4;
    double TheViewerExportDouble = 10.0;
    // Desktop folder
    int32_t TheDesktopFolderIsKnown = 0;
    FSRef TheDesktopFolderRef = {};
    FSSpec TheDesktopFolderSpec = {};
    double TheLiveChartDefaults[5] = {4.5, 4.5, 20.0, 20.0, 0};
    // Error bars, object parameters, date cache, clipboards
    SearchableBxNamedObjectList* TheErrorBarRepository = nullptr;
    ObjectParameters* TheObjectParametersUsedForGlobalCopyAndPaste = nullptr;
    DateCacheRecord TheDateCache = {};
    InternalClipboard* TheInternalClipboard = nullptr;
    InternalClipboard* TheInternalClipboardKeptAside = nullptr;
    InternalClipboard* TheUndoClipboard = nullptr;
    uint32_t TheIgnoreDoubleClickUntil = 0;
    int32_t TheWindowsMenuFirstWindowItem = 12;
    // Default units
    uint8_t TheDefaultUnitCodes[14] = {};
    double TheDefaultUnitFactors[14] = {};
    // Quit, viewers, close-down
    int32_t TheQuitInProgress = 0;
    RecentFilesManagement* TheRecentFilesManagement = nullptr;   // owned
    int32_t TheQuitWithoutSaveInProgress = 0;
    int32_t TheQuitMenuDisabled = 0;
    // A quit asked for while the Preferences window was open: it goes on once that window
    // has closed (KillThisPreferenceWindow posts it again), with no loop waiting for it.
    int32_t TheQuitWaitsForThePreferences = 0;
    int32_t TheLastViewerUniqueID = 0;
    int32_t TheMovableModalCloseDownState = 0;
    uint8_t TheMovableModalCloseDownIsInProgress = 0;
    std::deque<BaseWindow*> TheWindowsWaitingForCloseDown;
    std::deque<BaseWindow*> TheWindowsWaitingForDelayedRedraw;
    BaseWindow* TheApplicationDialogs[kLastApplicationDialogRow + 1] = {};
    int32_t WhatShallWeCreateWithTheVirtualDatabase = 0;
    int16_t TheNewSpiderPlotPosition[2] = {-1, -1};
    int32_t TheGlobalModalState = 0;
    BaseWindow* TheGlobalModalOwner = nullptr;
    MachineProperties* TheMachineProperties = nullptr;
    int32_t TheUniqueIntegerCounter = 0;
    // Modifier keys and the dock
    int32_t TheModifierState[2] = {};
    int32_t TheDockUpdateState = 0;
    void* TheDockUpdateQueue = nullptr;       // VoidPointerStack of collapsed windows
    // Handlers and their routines (the timers belong to the event loop's block)
    EventLoopTimerUPP TheDockUpdateTimerUPP = nullptr;
    EventHandlerUPP TheModifierHandlerUPP = nullptr;
    EventHandlerUPP TheMenuHandlerUPP = nullptr;
    EventHandlerUPP TheMouseWheelHandlerUPP = nullptr;
    EventHandlerUPP TheHelpMenuCommandHandlerUPP = nullptr;
    EventHandlerRef TheModifierHandler = nullptr;
    EventHandlerRef TheMenuHandler = nullptr;
    EventHandlerRef TheMouseWheelHandler = nullptr;
    EventHandlerRef TheHelpMenuCommandHandler = nullptr;
    // Patterns
    PatternDepotCoveringAllTypesOfPatterns ThePatternDepot;
    PixPat*** ThePatternTable = nullptr;
    int32_t TheNumberOfPatterns = 0;
    // Document menus inserted
    int32_t TheDocumentMenusInserted[6] = {};
    // Application preferences
    int32_t TheHelpTagsAreOn = 1;
    int32_t TheViewerPaneErrorMessagesAreOn = 1;
    long TheCPUType = 0;
    // Preference records
    ApplicationPrefSettings TheApplicationPreferences;
    DatabasePrefSettings TheDatabasePreferences;
    DataManipulatorPrefSettings TheDataManipulatorPreferences;
    ImportSessionSettings TheImportSessionSettings;
    char TheImportOtherDelimiter = 0;
    int32_t TheImportMatrixCount = 10;
    int32_t TheImportChooserIsClosing = 0;
    int16_t ThePrefColorIndex[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    RGBColor TheColorPalettes[kNumberOfColorPalettes][256] = {};
    // Preference files a save could not write, each named once per run.
    std::string TheUnsavedPreferenceFilesShown;
    // Floating palettes
    NewVariableSelPallette* TheVariableSelPallette = nullptr;
    BaseWindow* TheLastActivator = nullptr;
    int32_t TheGlobalPalletteShouldBeVisibleState = 1;
    int32_t TheBlockTheVariableFloatingPaletteState = 0;
    int32_t ThePresetVariableSelections = 0;
    int32_t TheViewerToolPaletteKind = 0;
    BaseWindow* TheLastViewerMovedAwayFromFront = nullptr;
    int32_t ThePalletteWasHiddenByTheUser = 0;
    int32_t TheSourceToUserMessageBlock = 0;
    int32_t TheViewerFilterFlag = 0;
    int32_t TheShowRegionsFlag = 0;
    BXPrimaryVirtualDataItemList* ThePrimaryList = nullptr;
    int32_t TheNewSheetCounter = 0;
    int32_t TheNewDatabaseCounter = 0;
    CIcon** TheMenuIcons[kNumberOfMenuIcons] = {};
    CIcon** TheOtherIcons[kNumberOfOtherIcons] = {};
    CIcon** TheLineTypeIcons[kNumberOfLineTypeIcons] = {};
    OpaqueIconRef* TheIconRefs[kNumberOfIconRefs] = {};
    // Box names
    char TheDefaultVariableBoxNames[7][64] = {};
    char TheVariableBoxNames[7][64] = {};
    char TheObjectBoxName[64] = {};
    char TheDefaultObjectBoxName[64] = {};
    int8_t TheRectangleCopyState = 0;
    // Global port bounds of application-modal dialogs by their identifier (this session).
    std::map<long, Rect> TheWindowPositions;
    // The web log scanner's run and the live demo's script.
    VoidPointerStack* TheWebLogLines = nullptr;
    char TheWebLogSearchString[1024] = {};
    LiveDemoScript TheLiveDemo;
    // Symbols
    int32_t TheNumberOfUnicodeSymbols = kNumberOfUnicodeSymbols;
    int32_t TheNumberOfSymbols = 0;
    SymbolMod** TheSymbols = nullptr;
    double ThePortCorrectionFactor = 1.0;
    int32_t TheApplicationsResourceFile = 0;
    ProcessSerialNumber TheApplicationsProcessSerialNumber = {};
    int32_t TheNumberOfMovableModalDialogsAtFront = 0;
    Point ThePointOfTheLastMouseDown = {-20000, -20000};
    Point ThePointOfTheLastMouseUp = {-20000, -20000};
    uint32_t TheTimeOfTheLastMouseDown = 0;
    uint32_t TheTimeOfTheLastMouseUp = 0;
    SearchableBxNamedObjectList* TheListOfGeochemicalSpiderDiaDefinitions = nullptr;
    int32_t TheActiveGeochemicalSpiderDefinition = -1;
    SearchableBxNamedObjectList* TheListOfVariablePairSpecificCurveFits = nullptr;
    int16_t TheFileMenuID = 193;
    uint8_t TheApplicationBackgroundTag = 0;
    RGBColor TheSystemHighlightColor = {0x7FFF, 0xBFFF, 0xFFFF};
    Str63 TheThemeFontNames[4] = {};
    int16_t TheThemeFontNumbers[4] = {};
    int16_t TheThemeFontSizes[4] = {};
    int16_t TheThemeFontStyles[4] = {};
    uint8_t TheThemeFontsLoaded = 0;
    // Menus read at start-up, in the order of the menu table
    static constexpr int kNumberOfStartupMenus = 30;
    MenuRef TheStartupMenus[kNumberOfStartupMenus] = {};
    double ThePortMagnification = 1.0;
    CFStringRef* TheUnicodeSymbols = nullptr;
    uint32_t* TheUnicodeSymbolFonts = nullptr;
    SearchableBxNamedObjectList* TheListOfUserDefinedLibraryFunctions = nullptr;
    void* TheChartGalleryImages = nullptr;
    long TheChartGalleryMemory[2] = {-1, -1};
    // Printer defaults
    long ThePrinterPage[4] = {0, 0, 2550, 3300}; // US Letter at 300 dots per inch
    double ThePrinterResolution = 300.0;
    int32_t ThePrinterValues[2] = {1, 1};
    double ThePaperToPageRatio = 1.0;
    uint32_t TheLastUniqueIdentifierHighWord = 0;
    CFStringRef TheWindowTitleForAUserWithOneSourceWithExistingFile = nullptr;
    struct GraphicPropertyBackup {
        unsigned char first[256];
        unsigned char second[256];
        RGBColor colours1[256];
        RGBColor colours2[256];
        RGBColor colours3[256];
        unsigned short words[256];
        unsigned char third[256];
        short shorts[256];
        char chars[256];
        unsigned char fourth[256];
    };
    GraphicPropertyBackup TheGraphicPropertyBackups[2] = {};
    char TheLastSelectedGlobalVariable[256] = {};
    PendingCreatorChange ThePendingCreatorChange;

    ProgressRecord TheProgress;
    ProgressDialog* TheProgressDialog = nullptr;
    ExtendedDateTimeObject* TheDateTimeObject = nullptr;
    SearchableBxNamedObjectList* TheDateTimeRepository = nullptr;
    long TheVariableTypeMismatchCount = 0;
    ProgressDisplayHook TheProgressDisplayHook = nullptr;
    ProgressDisplayHook TheProgressWindow = nullptr;   // the display taken at counter 0
    BaseWindow* TheFilterStateWindow = nullptr;
    FilterStore* TheFilterStore = nullptr;

    // Default axis descriptions, in the order of their slots (1 to 10).
    AxisProperty* TheDefault2DAxisProperty = nullptr;
    AxisProperty* TheDefaultMatrixScatterAxisProperty = nullptr;
    StructAxisProperty* TheDefaultStructuralAxisProperty = nullptr;
    StructAxisProperty* TheDefaultPolarAxisProperty = nullptr;
    TernaryAxisProperty* TheDefaultTernaryAxisProperty = nullptr;
    ClusterDiagramParameters* TheDefaultClusterDiagramParameters = nullptr;
    SpiderAxisProperty* TheDefaultSpiderAxisProperty = nullptr;
    ThreeDAxisProperty* TheDefaultThreeDAxisProperty = nullptr;
    BarSeriesAxisProperty* TheDefaultBarSeriesAxisProperty = nullptr;
    PieAxisLineAndFontProperty* TheDefaultPieAxisProperty = nullptr;

    // ---- menus
    WindowRef TheDeadWindowReference = nullptr;
    // The document menus, loaded the first time they are needed and kept (in the bar or
    // not) until the application object goes.
    struct DocumentMenus {
        MenuRef viewer = nullptr;
        MenuRef arrange = nullptr;
        MenuRef worksheet[9] = {};          // 1255, 152, 132, 187, 190, 188, 150, 151, 194
        MenuRef database = nullptr;
        MenuRef manipulator = nullptr;
        MenuRef merge = nullptr;
        DocumentMenus() = default;
        DocumentMenus(const DocumentMenus&) = delete;
        DocumentMenus& operator=(const DocumentMenus&) = delete;
        ~DocumentMenus();
    };
    DocumentMenus TheDocumentMenus;
    int32_t TheViewerMenuCount = 0;
    int32_t TheViewerMenusPresent = 0;
    int32_t TheWorkSheetMenuCount = 0;
    int32_t TheDataBaseMenuCount = 0;
    int32_t TheDataManipulatorMenuCount = 0;
    int32_t TheMergeMenuCount = 0;
    BaseWindow* TheOpenImportDialog = nullptr;
    // Files handed over together (the command line, the desktop) that are imported one
    // session at a time: each waits here for the session before it to end.
    std::deque<FSSpec> TheFilesWaitingForImport;
    ApplicationMessageListerPalette* TheMessageListerPalette = nullptr;
    SearchableBxNamedObjectList* TheDisplayMessages = nullptr;
    void* TheEmergencyMemory = nullptr;
};
