// The headless core of the application object: shared values, the date translator,
// default row values and the progress record, and the one object itself.
#include "app/application/GlobalApplicationClass.h"

#include "app/dialogs/ProgressAndPanes.h"
#include "app/loop/EventLoop.h"
#include "foundation/dates/ExtendedDateTime.h"
#include "foundation/dialogs/ClockControls.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/filter/FilterStore.h"
#include "model/registry/PrimaryVirtualDataItemList.h"
#include "platform/core/System.h"

#include <cmath>
#include <new>

GlobalApplicationClass* TheGlobalApplicationClass = nullptr;

// The object's topics, for files that use one of them alone.
ApplicationNumberFormat* TheApplicationNumberFormat()
{
    return TheGlobalApplicationClass;
}

ApplicationDates* TheApplicationDates()
{
    return TheGlobalApplicationClass;
}

ApplicationProgress* TheApplicationProgress()
{
    return TheGlobalApplicationClass;
}

ApplicationSharedValues* TheApplicationSharedValues()
{
    return TheGlobalApplicationClass;
}

ApplicationColourPalettes* TheApplicationColourPalettes()
{
    return TheGlobalApplicationClass;
}

ApplicationDrawingResources* TheApplicationDrawingResources()
{
    return TheGlobalApplicationClass;
}

ApplicationMessageHub* TheApplicationMessageHub()
{
    return TheGlobalApplicationClass;
}

ApplicationMenus* TheApplicationMenus()
{
    return TheGlobalApplicationClass;
}

ApplicationFilters* TheApplicationFilters()
{
    return TheGlobalApplicationClass;
}

ApplicationAxisDefaults* TheApplicationAxisDefaults()
{
    return TheGlobalApplicationClass;
}

ApplicationClipboards* TheApplicationClipboards()
{
    return TheGlobalApplicationClass;
}

ApplicationChartPane* TheApplicationChartPane()
{
    return TheGlobalApplicationClass;
}

ApplicationStatisticsPlugins* TheApplicationStatisticsPlugins()
{
    return TheGlobalApplicationClass;
}

ApplicationObjectStates* TheApplicationObjectStates()
{
    return TheGlobalApplicationClass;
}

ApplicationPreferenceRecords* TheApplicationPreferenceRecords()
{
    return TheGlobalApplicationClass;
}

ApplicationControlFonts* TheApplicationControlFonts()
{
    return TheGlobalApplicationClass;
}

ApplicationNamesAndClicks* TheApplicationNamesAndClicks()
{
    return TheGlobalApplicationClass;
}

ApplicationColourThemes* TheApplicationColourThemes()
{
    return TheGlobalApplicationClass;
}

ApplicationTextMenu* TheApplicationTextMenu()
{
    return TheGlobalApplicationClass;
}

ApplicationHints* TheApplicationHints()
{
    return TheGlobalApplicationClass;
}

ApplicationCloseDown* TheApplicationCloseDown()
{
    return TheGlobalApplicationClass;
}

ApplicationDataViews* TheApplicationDataViews()
{
    return TheGlobalApplicationClass;
}

ApplicationEventLoop* TheApplicationEventLoop()
{
    return TheGlobalApplicationClass;
}

ApplicationUserData* TheApplicationUserData()
{
    return TheGlobalApplicationClass;
}

ApplicationCommands* TheApplicationCommands()
{
    return TheGlobalApplicationClass;
}

namespace {
constexpr int kStartupDateFormat = 28;
} // namespace

GlobalApplicationClass::GlobalApplicationClass(int* ok)
{
    int made = 0;
    TheDateTimeObject = new ExtendedDateTimeObject(kStartupDateFormat, nullptr, &made);
    if (!made) {
        delete TheDateTimeObject;
        TheDateTimeObject = nullptr;
    }
    // A time typed into a clock reads as a time text pasted into a time column does.
    LetClocksReadTimeTexts();
    int storeMade = 0;
    TheFilterStore = new (std::nothrow) FilterStore(&storeMade);
    if (!storeMade) made = 0;
    // The colours and box names that windows and charts read, as the running program has them.
    SetTheDefaultColors();
    SetTheBoxNames();
    LoadTheDefaultUnitsHardCoded();
    // The registry of windows and the address of the application's own events, as the
    // running program has them. The theme fonts are read when a control font is first
    // asked for.
    ThePrimaryList = new (std::nothrow) BXPrimaryVirtualDataItemList();
    GetCurrentProcess(&TheApplicationsProcessSerialNumber);
    // The two clipboards and the system clipboard's promise keeper, as start-up makes them.
    TheInternalClipboard = new (std::nothrow) InternalClipboard();
    TheUndoClipboard = new (std::nothrow) InternalClipboard();
    if (!TheInternalClipboard || !TheUndoClipboard) made = 0;
    if (TheUndoClipboard) TheUndoClipboard->DefineClipboardAsUndoClipboard(1);
    if (GetCurrentScrap(&TheCurrentScrap) != noErr) TheCurrentScrap = nullptr;
    TheScrapPromiseKeeperUPP = NewScrapPromiseKeeperUPP(MyScrapPromiseKeeperCallBack);
    if (ok) *ok = made;
}


long ApplicationSharedValues::GetNewUniqueID()
{
    if (!TheGlobalApplicationRuntimeFlags) return 0;
    TheGlobalApplicationRuntimeFlags->uniqueIdentifierCounter += 1;
    return TheGlobalApplicationRuntimeFlags->uniqueIdentifierCounter;
}

// ---- progress -------------------------------------------------------------------------

void ApplicationProgress::CreateAndDisplayProgressDialog(BaseWindow*, char* title, int)
{
    if (TheProgress.shown) return;
    TheProgress = ProgressRecord();
    TheProgress.shown = 1;
    TheProgress.title = title ? title : "";
    // The application's progress window has no parent; where no window can be made the
    // record alone tells what was shown.
    if (PlatformHasDisplay()) {
        TheProgressDialog = new (std::nothrow) ProgressDialog(nullptr, title);
        if (TheProgressDialog && !TheProgressDialog->WasWindowCreationSuccessful()) {
            delete TheProgressDialog;
            TheProgressDialog = nullptr;
        }
    }
}

void ApplicationProgress::SetProgressDialogProgress(int percent, char* text)
{
    if (!TheProgress.shown) return;
    TheProgress.percent = percent;
    TheProgress.text = text ? text : "";
    TheProgress.updates += 1;
    if (!TheProgressDialog) return;
    TheProgressDialog->SetProgressState(percent, text);
    // The computation lets the user move windows and keeps them drawn meanwhile.
    HandleEventsFromWithinThreads();
}

void ApplicationProgress::CloseDownProgressDialogProgress()
{
    TheProgress.shown = 0;
    delete TheProgressDialog;
    TheProgressDialog = nullptr;
}

// ---- defaults and units ----------------------------------------------------------------

void GlobalApplicationClass::GetDefaultValueFor(DefaultMnemonics which, double* real, long* integer)
{
    switch (which) {
    case kDefaultNameOffsetX:
    case kDefaultNameOffsetY:
        if (!integer || real)
            SendCharMessage(which == kDefaultNameOffsetX ? "GetDefaultValueFor call error 1"
                                                         : "GetDefaultValueFor call error 2");
        if (integer) *integer = 8;
        break;
    case kDefaultRotationAngle:
        if (!real || integer) SendCharMessage("GetDefaultValueFor call error 3");
        if (real) *real = 0.0;
        break;
    case kDefaultTextFont:
        if (!integer || real) SendCharMessage("GetDefaultValueFor call error 4");
        if (integer) *integer = 0;
        break;
    default:
        break;
    }
}

// ---- dates -------------------------------------------------------------------------------

double ApplicationDates::GetExtendedBitPatternFromMacOSBitPattern(double* systemValue)
{
    if (!systemValue || *systemValue == UNDEFINED_VALUE) return UNDEFINED_VALUE;
    double seconds = *systemValue;
    if (!std::isfinite(seconds)) return UNDEFINED_VALUE;
    // Whole seconds, as the system clock counts, before 1904 as well as after it; only a
    // date before the extended origin has no extended value.
    const double extended = std::floor(seconds) * 1000.0 + kBxMilliSecondsAt1904;
    if (extended < 0 || extended >= 9.0e18) return UNDEFINED_VALUE;
    return extended;
}

double ApplicationDates::GetMacOSBittPatternFromExtendedBitPattern(double* extendedValue)
{
    if (!extendedValue) return UNDEFINED_VALUE;
    if (TheDateTimeObject) return TheDateTimeObject->GetMacOSBittPatternFromExtendedBitPattern(extendedValue);
    return UNDEFINED_VALUE;
}

double ApplicationDates::GetMacOSBittPatternFromExtendedBitPattern(unsigned long long* extendedValue)
{
    if (!extendedValue) return UNDEFINED_VALUE;
    uint64_t v = *extendedValue;
    if (TheDateTimeObject) return TheDateTimeObject->GetMacOSBittPatternFromExtendedBitPattern(&v);
    return UNDEFINED_VALUE;
}

int ApplicationDates::SetNewTranslationParameters(long selector, char* customFormat)
{
    return TheDateTimeObject ? TheDateTimeObject->SetNewTranslationParameters(selector, customFormat) : 0;
}

char* ApplicationDates::CreateTranslation(double* value)
{
    return TheDateTimeObject ? TheDateTimeObject->CreateTranslation(value) : nullptr;
}

double ApplicationDates::TranslateToBitpattern(char* text)
{
    return TheDateTimeObject && text ? TheDateTimeObject->TranslateToBitpattern(text) : UNDEFINED_VALUE;
}

void ApplicationDates::SetDefaultBitPattern(double value)
{
    if (TheDateTimeObject) TheDateTimeObject->SetDefaultBitPattern(value);
}

double ApplicationDates::PolishBitPatternAccordingToFormatState(double value, int state, char* format)
{
    return TheDateTimeObject ? TheDateTimeObject->PolishBitPatternAccordingToFormatState(value, state, format)
                             : value;
}

// ---- the one object -------------------------------------------------------------------------

int CreateTheHeadlessApplicationObject()
{
    DisposeTheHeadlessApplicationObject();
    int ok = 0;
    TheGlobalApplicationClass = new GlobalApplicationClass(&ok);
    if (!ok) {
        delete TheGlobalApplicationClass;
        TheGlobalApplicationClass = nullptr;
        return 0;
    }
    TheGlobalApplicationClass->SetFloatingFormat(0, 4, 0);
    return 1;
}

void DisposeTheHeadlessApplicationObject()
{
    delete TheGlobalApplicationClass;
    TheGlobalApplicationClass = nullptr;
}
