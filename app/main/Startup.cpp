// The start-up of the program around the application object, the system checks and the
// unrecoverable-failure alert.
#include "app/main/Startup.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/commands/Commands.h"
#include "app/documents/Documents.h"
#include "app/loop/EventLoop.h"
#include "app/main/LaunchScreenshot.h"
#include "platform/navigation/Navigation.h"
#include "platform/testing/LauncherFake.h"
#include "platform/testing/ScriptedAnswers.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/patterns/QuartzPatternDefinitions.h"
#include "numerics/fit/FFTTrend.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/core/QuarkArrays.h"
#include "platform/core/System.h"
#include "platform/dialogs/Alerts.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/PlatformInit.h"
#include "platform/files/Bundle.h"
#include "platform/launch/Launch.h"
#include "platform/menus/Menus.h"
#include "platform/resources/Resources.h"

#include <glib.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

uint8_t gQuit = 0;
uint8_t gQuitSessionInProgress = 0;

void DeathAlert(const char* message)
{
    const char* text = message ? message : "";
    // Whoever started the program from a terminal is told why, whole: the alert cuts the
    // text, and it cannot be shown at all when the resources it is built from are missing.
    std::fprintf(stderr, "quorel: %s\n", text);
    SetThemeCursor(kThemeArrowCursor);
    // Parameter text is a length-prefixed string: the first 255 bytes at most.
    Str255 param = {};
    size_t length = std::strlen(text);
    if (length > 255) {
        length = 255;
        // Cut at a character boundary, never inside a UTF-8 sequence.
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    }
    param[0] = static_cast<unsigned char>(length);
    std::memcpy(param + 1, text, length);
    ParamText(param, nullptr, nullptr, nullptr);
    StopAlert(129, nullptr);
    SendCharMessage(text);
    // The program ends because it cannot run: whoever started it must see a failure.
    ExitToShellAfterFailure();
}

Boolean AreMinimumRequirementsFulfilledFor(const SystemCheckAnswers& answers)
{
    Boolean fulfilled = true;
    if (!answers.cpuKnown) {
        SendCharMessage("Could not get CPU type");
        fulfilled = false;
    } else {
        if (TheGlobalApplicationClass) TheGlobalApplicationClass->SetCPUType(answers.cpuType);
        if (answers.cpuType <= 0x100) {
            SendCharMessage("Insufficient CPU");
            fulfilled = false;
        }
    }
    if (!answers.menuManager) {
        SendCharMessage("Menu Manager  not present");
        fulfilled = false;
    }
    if (!answers.textServices) {
        SendCharMessage("ATSU (Apple Text Services Unicode) not present");
        fulfilled = false;
    }
    if (!answers.colourMatchingKnown || answers.colourMatchingVersion < 0x250) {
        SendCharMessage("Color sync 2.5+ not available");
        fulfilled = false;
    }
    if (!answers.appearance) {
        SendCharMessage("Appearance Manager Extension not present");
        fulfilled = false;
    }
    return fulfilled;
}

Boolean AreMinimumRequirementsFulfilled()
{
    SystemCheckAnswers answers;
    SInt32 value = 0;
    answers.cpuKnown = Gestalt(gestaltNativeCPUtype, &value) == noErr;
    answers.cpuType = value;
    answers.menuManager = Gestalt(gestaltMenuMgrAttr, &value) == noErr;
    answers.textServices = Gestalt(gestaltATSUVersion, &value) == noErr;
    value = 0;
    answers.colourMatchingKnown = Gestalt(gestaltColorMatchingVersion, &value) == noErr;
    answers.colourMatchingVersion = value;
    answers.appearance = Gestalt(gestaltAppearanceAttr, &value) == noErr;
    return AreMinimumRequirementsFulfilledFor(answers);
}

const char* SystemVersionRefusal(int32_t version)
{
    if (version < 0x1000) return "Quorel requires Mac OS X 10.4 or above to run: Upgrade to 10.4+";
    if (version < 0x1040) return "Quorel requires Mac OS X 10.4 or above to run: Upgrade to 10.4+";
    return nullptr;
}

// ---- high-level handlers ----------------------------------------------------------------

OSErr QuitAppleEventHandler(const AppleEvent*, AppleEvent*, SRefCon)
{
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->TryToCloseDownTheApplication();
    return gQuit ? static_cast<OSErr>(noErr) : userCanceledErr;
}

// A signal to end (the session closing, the system shutting down, an interrupt in the
// terminal the program runs from) ends it without asking anything, within moments:
// documents with changes not saved are left as their files are, and no file is half
// written, since a write never lets the loop (and with it the signal) in. The end comes
// before whatever events wait in the queue (a document to open would ask its questions
// first). From the main loop's wait every window is closed in order and the loop ends;
// inside a dialog's own loop nothing can be closed under that loop, so the process ends
// from there after saving the preferences.
void EndOnSignal()
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (gQuit) return;
    if (!app || !IsTheMainEventLoopWaiting()) {
        if (app) app->SaveAllTheUsersPreferencesAndDataObjects();
        std::exit(0);
    }
    app->EndTheApplicationWithoutQuestions();
    // The loop's wait returns at once to find the quit flag.
    EventRecord wake{};
    wake.what = osEvt;
    PostEventRecord(wake);
}

OSErr MyHandleAppearanceChanged(const AppleEvent*, AppleEvent*, SRefCon)
{
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->AppearanceChanged();
    return noErr;
}

OSErr MyHandleSysFontChanged(const AppleEvent*, AppleEvent*, SRefCon)
{
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->SysFontChanged();
    return noErr;
}

OSErr MyHandleSmallSysFontChanged(const AppleEvent*, AppleEvent*, SRefCon)
{
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->SmallSysFontChanged();
    return noErr;
}

OSErr MyHandleViewsFontChanged(const AppleEvent*, AppleEvent*, SRefCon)
{
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->ViewsFontChanged();
    return noErr;
}

OSErr MyHandleCloseDownMovableDialog(const AppleEvent*, AppleEvent*, SRefCon)
{
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->RespondToCloseDownMovableModalWindow();
    return noErr;
}

OSErr MyHandleGenericTarnoAEMessage(const AppleEvent* event, AppleEvent* reply, SRefCon refcon)
{
    if (!TheGlobalApplicationClass) return noErr;
    return static_cast<OSErr>(TheGlobalApplicationClass->RespondToGenericTarnoMessageEvent(event, reply, refcon));
}

OSErr MyHandleDelayedRedrawTarnoAEMessage(const AppleEvent* event, AppleEvent* reply, SRefCon refcon)
{
    if (!TheGlobalApplicationClass) return noErr;
    return static_cast<OSErr>(TheGlobalApplicationClass->RespondToDelayedRedrawTarnoMessageEvent(event, reply, refcon));
}

OSErr InstallTheApplicationsAppleEventHandlers()
{
    struct Row {
        AEEventClass eventClass;
        AEEventID eventID;
        AEEventHandlerProcPtr handler;
    };
    static const Row rows[] = {
        {kCoreEventClass, kAEOpenApplication, MyHandleOAPP},
        {kCoreEventClass, kAEReopenApplication, MyHandleRAPP},
        {kCoreEventClass, kAEOpenDocuments, MyHandleODOC},
        {kCoreEventClass, kAEQuitApplication, QuitAppleEventHandler},
        {kAppearanceEventClass, kAEAppearanceChanged, MyHandleAppearanceChanged},
        {kAppearanceEventClass, kAESystemFontChanged, MyHandleSysFontChanged},
        {kAppearanceEventClass, kAESmallSystemFontChanged, MyHandleSmallSysFontChanged},
        {kAppearanceEventClass, kAEViewsFontChanged, MyHandleViewsFontChanged},
        {kBXEventClass, kBXEventCommand, MyHandleCloseDownMovableDialog},
        {kBXEventClass, kBXEventGeneric, MyHandleGenericTarnoAEMessage},
        {kBXEventClass, kBXEventDraw, MyHandleDelayedRedrawTarnoAEMessage},
    };
    for (const Row& row : rows) {
        OSErr error = AEInstallEventHandler(row.eventClass, row.eventID, NewAEEventHandlerUPP(row.handler), 0, false);
        if (error != noErr) return error;
    }
    return noErr;
}

// ---- command line -----------------------------------------------------------------------

std::vector<std::string> CommandLineDocuments(const std::vector<std::string>& arguments)
{
    std::vector<std::string> files;
    std::set<std::string> seen;
    for (const std::string& name : arguments) {
        if (!g_utf8_validate(name.data(), static_cast<gssize>(name.size()), nullptr) ||
            name.find('\0') != std::string::npos) {
            SendCharMessage("Command-line file name is not valid UTF-8");
            continue;
        }
        char resolved[PATH_MAX];
        struct stat info;
        if (name.empty() || !realpath(name.c_str(), resolved) || stat(resolved, &info) != 0) {
            SendCharMessage("Command-line file not found:", name.c_str());
            continue;
        }
        if (S_ISDIR(info.st_mode)) {
            SendCharMessage("Command-line name is a folder:", name.c_str());
            continue;
        }
        if (!S_ISREG(info.st_mode)) {
            SendCharMessage("Command-line name is not a file:", name.c_str());
            continue;
        }
        if (!seen.insert(resolved).second) {
            SendCharMessage("Command-line file named twice:", name.c_str());
            continue;
        }
        files.emplace_back(resolved);
    }
    return files;
}

// ---- the program --------------------------------------------------------------------------

namespace {

struct CommandLine {
    std::string screenshot;
    std::vector<std::string> files;
    bool valid = true;
};

CommandLine ParseCommandLine(int argc, char** argv)
{
    CommandLine line;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i] ? argv[i] : "";
        if (options && argument == "--") {
            options = false;
        } else if (options && argument == "--screenshot") {
            if (i + 1 >= argc || !argv[i + 1] || !*argv[i + 1]) {
                line.valid = false;
                break;
            }
            line.screenshot = argv[++i];
        } else if (options && argument.rfind("--screenshot=", 0) == 0 && argument.size() > 13) {
            line.screenshot = argument.substr(13);
        } else {
            line.files.push_back(argument);
        }
    }
    return line;
}

void FontConfigurationOfTheBundle()
{
    // The same fonts on every machine: the bundle's font configuration, unless one is set.
    std::string fonts = PlatformResourcesFolderPath() + "/fonts.conf";
    if (!std::getenv("FONTCONFIG_FILE") && g_file_test(fonts.c_str(), G_FILE_TEST_EXISTS))
        setenv("FONTCONFIG_FILE", fonts.c_str(), 1);
}

}  // namespace

bool LauncherFakeAskedFor()
{
    const char* asked = std::getenv("QUOREL_LAUNCHER_FAKE");
    return asked && std::strcmp(asked, "1") == 0;
}

int StartQuorel(int argc, char** argv)
{
    FontConfigurationOfTheBundle();
    setenv("NO_AT_BRIDGE", "1", 0);
    if (!PlatformInitialise(&argc, &argv)) {
        std::fprintf(stderr, "quorel: cannot open a display (DISPLAY is %s); run it under an X server or "
                             "xvfb-run\n", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "not set");
        return 1;
    }
    KeepGLibQuarkArraysMarked();
    CommandLine line = ParseCommandLine(argc, argv);
    if (!line.valid) {
        std::fprintf(stderr, "usage: quorel [--screenshot PATH] [file ...]\n");
        return 2;
    }
    PostQuitEventOnSignal();
    SetEndSignalHandler(EndOnSignal);
    if (LauncherFakeAskedFor()) UseLauncherFake(true);
    // A screenshot launch runs unattended: a question it would ask (a document that cannot
    // be opened, a failed start-up) takes its default answer and is logged, so the run
    // always reaches its picture and its end.
    if (!line.screenshot.empty()) {
        EnableModalScripting(true);
        AllowHeadlessAnswers(true);
    }

    // 1. The resource file, the quit flags, the cursor and the text engine.
    short resourceFile = CurResFile();
    gQuit = 0;
    gQuitSessionInProgress = 0;
    InitCursor();
    TXNInitTextension(nullptr, 0, 0);

    // 2 to 4. The system version and the run-time flags.
    SInt32 version = 0;
    if (Gestalt(gestaltSystemVersion, &version) != noErr) DeathAlert("Could not get version");
    if (!CreateTheGlobalFlagRecords()) DeathAlert("Could not get create runtime flags");
    InstallErrorLogAsPlatformLogHook();
    GlobalApplicationRuntimeFlags* runtime = TheGlobalApplicationRuntimeFlags;
    runtime->systemVersionBase = 0x1000;
    runtime->systemVersionRemainder = version - 0x1000;
    runtime->penThicknessScalingOff = 0;
    runtime->penThicknessScale = 0.5;
    runtime->machineKind = GetArchitectureTypeForMachine();
    runtime->iconCounter = -1;
    runtime->pluginMessageTable = nullptr;
    runtime->uniqueIdentifierCounter = 1000;
    if (const char* refusal = SystemVersionRefusal(version)) DeathAlert(refusal);

    // 5 and 6. The menu bar of the Aqua layout.
    SInt32 menuAttributes = 0;
    if (Gestalt(gestaltMenuMgrAttr, &menuAttributes) != noErr) DeathAlert("Menu man failed");
    if (!(menuAttributes & gestaltMenuMgrAquaLayoutMask)) DeathAlert("The Application cannot run properly on this OS");
    MenuBarHandle menuBar = GetNewMBar(196);
    if (!menuBar) DeathAlert("The Menu resources of the application have been damaged");
    if (!NavServicesAvailable()) DeathAlert("The Navigation Services are not available (Pre Mac OS 8.5)");
    int startState = 10;
    SetMenuBar(menuBar);
    NavLoad();

    // 7 to 9. The Quartz pattern repository; the other records exist already.
    TheGlobalCGpatternDefinitionRepository = new (std::nothrow) CGpatternDefinitionRepository();
    if (!TheGlobalCGpatternDefinitionRepository) DeathAlert("Insufficient resources to run the application -1");
    TheGlobalApplicationFlags->quartzStateDepth = 0;
    TheGlobalApplicationFlags->temporaryNameCounter = 0;

    // 10. The maker's folder and the error log.
    int logStatus = 0;
    BeSureTheBrennixDirectoryAndErrorLogFileIsPresentInUsersPreferenceFolderEmptyLogIfLargerThen1000(&logStatus);

    // 11. Platform flags; the numerics write their diagnostic files only into our private
    // temporary folder.
    TheGlobalApplicationFlags->aquaMenuLayout = 1;
    TheGlobalApplicationFlags->launchServicesInitialised = LSInit(kLSInitializeDefaults) == noErr ? 1 : 0;
    TheGlobalApplicationFlags->preferenceLoaderFlag1 = 0;
    TheGlobalApplicationFlags->preferenceLoaderFlag2 = 0;
    std::string temporary = PlatformPrivateTemporaryFolderPath();
    SetNumericsDiagnosticFolder(temporary.empty() ? nullptr : temporary.c_str());

    // 12. The application object and its start-up sequence.
    long resultCode = 0;
    TheGlobalApplicationClass =
        new (std::nothrow) GlobalApplicationClass(&startState, resourceFile, logStatus, &resultCode);
    if (!TheGlobalApplicationClass || startState == 0) {
        std::string text = "The following errorcode was reported by the startup engine: " + std::to_string(resultCode);
        AlertTheUserWithThisMessage(text.c_str(),
                                    "Please report the error code with a description of your system to the makers "
                                    "of Quorel.");
        SendCharMessage(text.c_str(), resultCode);
        DeathAlert("Quorel cannot run: it lacks resources or its installation is damaged. Please re-install it.");
    }

    // 13 to 17.
    if (!AreMinimumRequirementsFulfilled())
        DeathAlert("Insufficient system resources to run Quorel. Too OLD CPU, Or a Re-Install of System Software "
                   "(9.x+) required");
    TheGlobalApplicationClass->SetApplicationBackgroundTag(0);
    if (InstallTheApplicationsAppleEventHandlers() != noErr) DeathAlert("Could not install Apple event handlers");
    DrawMenuBar();
    DisposeMenuBar(menuBar);
    static const EventTypeSpec commandEvents[] = {{kEventClassCommand, kEventCommandProcess}};
    InstallApplicationEventHandler(NewEventHandlerUPP(CommandProcess), 1, commandEvents, nullptr, nullptr);

    // The command line is the open-documents event.
    std::vector<std::string> files = CommandLineDocuments(line.files);
    if (!files.empty()) {
        PostAppleEventToSelf(kCoreEventClass, kAEOpenDocuments, files);
    } else {
        PostAppleEventToSelf(kCoreEventClass, kAEOpenApplication, {});
    }
    if (!line.screenshot.empty()) ArmLaunchScreenshot(line.screenshot.c_str(), !files.empty());
    return 0;
}

void EndQuorel()
{
    // 19. Teardown.
    TXNTerminateTextension();
    if (TheGlobalApplicationFlags->launchServicesInitialised) LSTerm();
    delete TheGlobalApplicationClass;
    TheGlobalApplicationClass = nullptr;
    // The start-up makes the pattern repository anew each time it runs.
    delete TheGlobalCGpatternDefinitionRepository;
    TheGlobalCGpatternDefinitionRepository = nullptr;
    NavUnload();
}

int RunQuorel(int argc, char** argv)
{
    int status = StartQuorel(argc, argv);
    if (status != 0) return status;
    // 18. The event loop.
    MainEventLoop();
    EndQuorel();
    return LaunchScreenshotFailed() ? 1 : 0;
}
