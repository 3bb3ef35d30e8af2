// The headless core of the application object: shared values, the number format, the
// date translator, default row values and the progress record.
#include "app/application/GlobalApplicationClass.h"

#include "app/dialogs/ProgressAndPanes.h"
#include "app/loop/EventLoop.h"
#include "foundation/dates/ExtendedDateTime.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/filter/FilterStore.h"
#include "model/registry/PrimaryVirtualDataItemList.h"
#include "platform/core/System.h"
#include "platform/core/TextConversion.h"

#include <cmath>
#include <cstring>
#include <new>
#include <string>

GlobalApplicationClass* TheGlobalApplicationClass = nullptr;

namespace {
constexpr int kStartupDateFormat = 28;

char CurrentDecimalSeparator()
{
    return TheGlobalApplicationFlags ? TheGlobalApplicationFlags->decimalSeparator : '.';
}
char CurrentGroupingCharacter()
{
    return TheGlobalApplicationFlags ? TheGlobalApplicationFlags->groupingCharacter : ',';
}

// The group separator and decimal mark of the fixed-point text for a separator pair;
// a group of 0 means none.
void FixedPointMarks(char decimal, char thousands, char* group, char* mark)
{
    struct Row { char d, t, g, m; };
    static const Row rows[] = {
        {'.', 0, 0, '.'},     {'.', ' ', ' ', '.'},   {'.', '\'', '\'', '.'}, {',', '.', '.', ','},
        {',', '\'', '\'', ','}, {',', ' ', ' ', ','},  {',', 0, 0, ','},       {'\'', '.', '.', '\''},
        {'\'', ',', ',', '\''}, {'\'', ' ', ' ', '\''}, {'\'', 0, 0, '\''},
    };
    for (const Row& r : rows) {
        if (r.d == decimal && r.t == thousands) {
            *group = r.g;
            *mark = r.m;
            return;
        }
    }
    *group = ',';
    *mark = '.';
}
} // namespace

GlobalApplicationClass::GlobalApplicationClass(int* ok)
{
    int made = 0;
    TheDateTimeObject = new ExtendedDateTimeObject(kStartupDateFormat, nullptr, &made);
    if (!made) {
        delete TheDateTimeObject;
        TheDateTimeObject = nullptr;
    }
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


long GlobalApplicationClass::GetNewUniqueID()
{
    if (!TheGlobalApplicationRuntimeFlags) return 0;
    TheGlobalApplicationRuntimeFlags->uniqueIdentifierCounter += 1;
    return TheGlobalApplicationRuntimeFlags->uniqueIdentifierCounter;
}

// ---- number format ------------------------------------------------------------------

int GlobalApplicationClass::BuildFormatText(int exponential, int decimals, int exponentDigits)
{
    if (decimals < 0) decimals = 0;
    if (decimals > 40) decimals = 40;
    if (exponentDigits < 0) exponentDigits = 0;
    if (exponentDigits > 10) exponentDigits = 10;
    char decimal = CurrentDecimalSeparator();
    char thousands = CurrentGroupingCharacter();
    std::string text;
    if (exponential) {
        char d = (decimal == '\'' || decimal == ',') ? decimal : '.';
        std::string zeros(decimals, '0'), exps(exponentDigits, '0');
        text = "#" + std::string(1, d) + zeros + "E+" + exps + ";-#" + std::string(1, d) + zeros + "E-" + exps +
               ";0" + std::string(1, d) + "0E+00";
        PlatformFillNumberParts(&TheNumberParts, d, thousands == d ? 0 : thousands);
    } else {
        char group = 0, mark = '.';
        FixedPointMarks(decimal, thousands, &group, &mark);
        if (group) {
            for (int i = 0; i < 8; ++i) {
                if (i) text += group;
                text += "###";
            }
        } else {
            text.assign(24, '#');
        }
        text += mark;
        text.append(decimals, '0');
        PlatformFillNumberParts(&TheNumberParts, mark, group);
    }
    if (text.size() > 255) return 0;
    std::memcpy(TheFormatText, text.data(), text.size());
    TheFormatText[text.size()] = 0;
    Str255 pascal;
    CopyCStringToPascal(TheFormatText, pascal);
    return StringToFormatRec(pascal, &TheNumberParts, &TheFormatRecord) == fFormatOK;
}

void GlobalApplicationClass::SetFloatingFormat(int exponential, int decimals, int exponentDigits)
{
    if (TheFormatValid && TheFormatExponential == exponential && TheFormatDecimals == decimals &&
        TheFormatExponentDigits == exponentDigits)
        return;
    TheFormatValid = 1;
    TheFormatExponential = exponential;
    TheFormatDecimals = decimals;
    TheFormatExponentDigits = exponentDigits;
    if (BuildFormatText(exponential, decimals, exponentDigits)) {
        TheFormatPartsState = exponential ? 2 : 1;
        return;
    }
    // Our formatter takes every separator pair, so this is only reached for a text that
    // cannot be built at all; the plain full stop and comma always work.
    SendCharMessage("SetFloatingFormat fell back to . and ,");
    if (TheGlobalApplicationFlags) {
        TheGlobalApplicationFlags->decimalSeparator = '.';
        TheGlobalApplicationFlags->groupingCharacter = ',';
    }
    TheFormatPartsState = BuildFormatText(exponential, decimals, exponentDigits) ? (exponential ? 2 : 1) : 0;
}

int GlobalApplicationClass::DFPtoCharString(double value, char* text)
{
    return DFPtoCharString(value, text, 256);
}

int GlobalApplicationClass::DFPtoCharString(double value, char* text, size_t size)
{
    if (!text || size == 0) return 0;
    if (TheFormatPartsState == 0) {
        CopyTextWithinSize(text, size, "-Cerr-");
        return 0;
    }
    if (value == UNDEFINED_VALUE) {
        text[0] = 0;
        return 1;
    }
    if (value > 9.9e99 || value < -9.9e99) {
        ::realtostr(text, size, value);
        return 1;
    }
    if (TheFormatPartsState == 2 && value == 0.0) {
        CopyTextWithinSize(text, size, "0");
        return 1;
    }
    extended80 x80;
    dtox80(&value, &x80);
    Str255 out;
    if (ExtendedToString(&x80, &TheFormatRecord, &TheNumberParts, out) != fFormatOK) {
        ::realtostr(text, size, value);
        SendCharMessage(text, " Convert err");
        return 1;
    }
    CopyPascalStringToCBounded(out, text, size);
    size_t n = std::strlen(text);
    if (n > 0 && text[n - 1] == CurrentDecimalSeparator()) {
        text[n - 1] = 0;
        if (value == 0.0) CopyTextWithinSize(text, size, "0");
    }
    // A fraction may show without its leading zero (".25"), but zero itself never shows as
    // a bare ".00" (nor as "-.00" for a negative zero): it keeps its zero.
    if (value == 0.0) {
        if (text[0] == '-') std::memmove(text, text + 1, std::strlen(text));
        if (text[0] == CurrentDecimalSeparator()) InsertStringAtPosition("0", text, size, 0);
    }
    return 1;
}

int GlobalApplicationClass::DFPtoCharStringLeadingZero(double value, char* text)
{
    return DFPtoCharStringLeadingZero(value, text, 256);
}

int GlobalApplicationClass::DFPtoCharStringLeadingZero(double value, char* text, size_t size)
{
    if (!DFPtoCharString(value, text, size)) {
        if (text && size) text[0] = 0;
        return 0;
    }
    char decimal = CurrentDecimalSeparator();
    if (text[0] == decimal)
        InsertStringAtPosition("0", text, size, 0);
    else if (text[0] == '-' && text[1] == decimal)
        InsertStringAtPosition("0", text, size, 1);
    return 1;
}

void GlobalApplicationClass::realtostr(char* text, double value)
{
    realtostr(text, 256, value);
}

void GlobalApplicationClass::realtostr(char* text, size_t size, double value)
{
    if (!DFPtoCharStringLeadingZero(value, text, size)) ::realtostr(text, size, value);
}

// ---- progress -------------------------------------------------------------------------

void GlobalApplicationClass::CreateAndDisplayProgressDialog(BaseWindow*, char* title, int)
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

void GlobalApplicationClass::SetProgressDialogProgress(int percent, char* text)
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

void GlobalApplicationClass::CloseDownProgressDialogProgress()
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

double GlobalApplicationClass::GetExtendedBitPatternFromMacOSBitPattern(double* systemValue)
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

double GlobalApplicationClass::GetMacOSBittPatternFromExtendedBitPattern(double* extendedValue)
{
    if (!extendedValue) return UNDEFINED_VALUE;
    if (TheDateTimeObject) return TheDateTimeObject->GetMacOSBittPatternFromExtendedBitPattern(extendedValue);
    return UNDEFINED_VALUE;
}

double GlobalApplicationClass::GetMacOSBittPatternFromExtendedBitPattern(unsigned long long* extendedValue)
{
    if (!extendedValue) return UNDEFINED_VALUE;
    uint64_t v = *extendedValue;
    if (TheDateTimeObject) return TheDateTimeObject->GetMacOSBittPatternFromExtendedBitPattern(&v);
    return UNDEFINED_VALUE;
}

int GlobalApplicationClass::SetNewTranslationParameters(long selector, char* customFormat)
{
    return TheDateTimeObject ? TheDateTimeObject->SetNewTranslationParameters(selector, customFormat) : 0;
}

char* GlobalApplicationClass::CreateTranslation(double* value)
{
    return TheDateTimeObject ? TheDateTimeObject->CreateTranslation(value) : nullptr;
}

double GlobalApplicationClass::TranslateToBitpattern(char* text)
{
    return TheDateTimeObject && text ? TheDateTimeObject->TranslateToBitpattern(text) : UNDEFINED_VALUE;
}

void GlobalApplicationClass::SetDefaultBitPattern(double value)
{
    if (TheDateTimeObject) TheDateTimeObject->SetDefaultBitPattern(value);
}

double GlobalApplicationClass::PolishBitPatternAccordingToFormatState(double value, int state, char* format)
{
    return TheDateTimeObject ? TheDateTimeObject->PolishBitPatternAccordingToFormatState(value, state, format)
                             : value;
}

// ---- separators, more decimals, ranges and the parts table ------------------------------

void GlobalApplicationClass::SetNewDecimalcharAndThousandToken(char decimal, char thousands)
{
    if (TheGlobalApplicationFlags) {
        TheGlobalApplicationFlags->decimalSeparator = decimal;
        TheGlobalApplicationFlags->groupingCharacter = thousands;
    }
    TheNumberParts.data[tokDecPoint - 1].a[0] = decimal;
    TheNumberParts.data[tokDecPoint - 1].a[1] = 0;
    TheNumberParts.data[tokThousands - 1].a[0] = thousands;
    TheNumberParts.data[tokThousands - 1].a[1] = 0;
    TheFormatValid = 0;
}

void GlobalApplicationClass::IncreaseNumDecimalsForFloatingFormat()
{
    if (TheFormatDecimals <= 11)
        SetFloatingFormat(TheFormatExponential, TheFormatDecimals + 1, TheFormatExponentDigits);
}

void GlobalApplicationClass::SetFloatingFormat(int, double smallest, double largest)
{
    TheFormatValid = 0;
    const bool exponential = largest > 999999999.0 && smallest < 0.0001;
    const char decimal = CurrentDecimalSeparator();
    const char thousands = CurrentGroupingCharacter();
    std::string text;
    if (exponential) {
        const char mark = (decimal == '\'' || decimal == ',') ? decimal : '.';
        text = std::string("#") + mark + "####E+" + ((largest > 1e9 || smallest < 1e-9) ? "##" : "#");
    } else {
        // The fixed-point text's group and decimal marks, without its zeros.
        char group = ',', mark = '.';
        FixedPointMarks(decimal, thousands, &group, &mark);
        for (int i = 0; i < 8; ++i) {
            if (group && i) text += group;
            text += "###";
        }
        text += mark;
        double threshold = 1.0;
        for (int digit = 0; digit <= 13; ++digit, threshold /= 10.0)
            if (smallest < threshold) text += '#';
        PlatformFillNumberParts(&TheNumberParts, mark, group);
    }
    Str255 pascal;
    CopyCStringToPascal(text.c_str(), pascal);
    if (StringToFormatRec(pascal, &TheNumberParts, &TheFormatRecord) == fFormatOK) {
        CopyTextWithinSize(TheFormatText, sizeof TheFormatText, text.c_str());
        TheFormatPartsState = exponential ? 2 : 1;
        return;
    }
    // The plain full stop and comma are always accepted.
    SetNewDecimalcharAndThousandToken('.', ',');
    PlatformFillNumberParts(&TheNumberParts, '.', ',');
    if (StringToFormatRec(pascal, &TheNumberParts, &TheFormatRecord) == fFormatOK) {
        CopyTextWithinSize(TheFormatText, sizeof TheFormatText, text.c_str());
        TheFormatPartsState = exponential ? 2 : 1;
    } else {
        TheFormatPartsState = 0;
    }
}

int GlobalApplicationClass::CheckAndPatchIfNecessaryTheInternationalFloatingFormattable()
{
    if (TheGlobalApplicationFlags) {
        TheGlobalApplicationFlags->decimalSeparator = '.';
        TheGlobalApplicationFlags->groupingCharacter = ',';
    }
    TheFormatPartsState = 0;
    Str255 probe;
    CopyCStringToPascal("####", probe);
    NumFormatString record;
    if (StringToFormatRec(probe, &TheNumberParts, &record) == fBadPartsTable) {
        // The Mac Roman guillemets as the quote characters.
        TheNumberParts.data[tokLeftQuote - 1].a[0] = static_cast<char>(199);
        TheNumberParts.data[tokRightQuote - 1].a[0] = static_cast<char>(200);
        if (StringToFormatRec(probe, &TheNumberParts, &record) != fFormatOK) {
            AlertTheUserWithThisMessage("Quorel unable to support the numeric format defined",
                                        "Chose a different numeric format in System Preferences");
            return 0;
        }
    }
    const char decimal = TheNumberParts.data[tokDecPoint - 1].a[0];
    const char thousands = TheNumberParts.data[tokThousands - 1].a[0];
    const bool decimalKnown = decimal == '\'' || decimal == ',' || decimal == '.';
    const bool thousandsKnown = thousands == 0 || thousands == ' ' || thousands == '\'' || thousands == ',' ||
                                thousands == '.';
    if (decimalKnown && thousandsKnown && decimal != thousands && TheGlobalApplicationFlags) {
        TheGlobalApplicationFlags->decimalSeparator = decimal;
        TheGlobalApplicationFlags->groupingCharacter = thousands;
    }
    TheFormatPartsState = 1;
    return 1;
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
