// The worksheet's Export command: the whole worksheet (every object and every variable,
// whatever the selection, filter or activity) as tab-separated text for spreadsheet
// programs. A header line of variable names, then one line per object; every line starts
// with the object-name field (empty in the header) and every field is followed by a TAB.
//
// The file is written through the safe replace: the text is built in memory and written in
// large blocks to a temporary file that replaces the chosen one only once it is complete.
// A cancel or a failed write therefore leaves an older file exactly as it was, and a
// failure is shown. A TAB, CR or LF inside a name or a text would split its field or line,
// so each is written as a space. Numbers and times keep every digit and second the
// worksheet holds, whatever their column shows.
#include "worksheet/table/BXTableWindow.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/dates/DateStrings.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/DipValuesAndCategories.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/Time.h"
#include "platform/events/Events.h"
#include "platform/files/Files.h"
#include "platform/navigation/Navigation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

namespace {

// What ExportWorkSheetAsTabDelimited answers.
constexpr int kExportWritten = 1;
constexpr int kExportFailed = 0;
constexpr int kExportCancelled = -1;
// The user is asked whether to stop at most this often (ticks: 2 seconds).
constexpr UInt32 kCancelCheckTicks = 120;
// The text goes to the file in blocks of about this size.
constexpr size_t kWriteBlock = 1 << 20;

// The line end the preference selects: 1 CR, 2 CR LF, 3 LF, anything else CR.
const char* LineEndOf(int setting)
{
    switch (setting) {
    case 2: return "\r\n";
    case 3: return "\n";
    default: return "\r";
    }
}

void AppendField(std::string& out, const char* text)
{
    if (text)
        for (const char* p = text; *p; ++p) out += (*p == '\t' || *p == '\r' || *p == '\n') ? ' ' : *p;
    out += '\t';
}

// The fewest fraction digits, from 8 (nine significant digits) up to 16, of the scientific
// form that reads back as exactly the value: the file keeps every value the worksheet holds,
// whatever the column shows, and a value typed with few digits keeps its short form.
int ExactFractionDigits(double value)
{
    char form[64];
    for (int digits = 8; digits < 16; ++digits) {
        const auto made = std::to_chars(form, form + sizeof form, value, std::chars_format::scientific, digits);
        double back = 0;
        if (made.ec == std::errc() && std::from_chars(form, made.ptr, back).ec == std::errc() && back == value)
            return digits;
    }
    return 16;
}

// Beyond the formatter's range: the scientific form with the digits given, as the formatter
// writes it (capital E, the user's decimal separator where its scientific form takes it).
void WriteScientific(double value, int digits, char* text, size_t size)
{
    const char user = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->decimalSeparator : '.';
    const char decimal = user == ',' || user == '\'' ? user : '.';
    const auto made = std::to_chars(text, text + size - 1, value, std::chars_format::scientific, digits);
    *(made.ec == std::errc() ? made.ptr : text) = 0;
    for (char* p = text; *p; ++p) {
        if (*p == 'e') *p = 'E';
        if (*p == '.') *p = decimal;
    }
}

// A Pascal text as a C text in a buffer of 256 bytes or more.
void PlainOf(const unsigned char* pascal, char* text)
{
    std::memcpy(text, pascal + 1, pascal[0]);
    text[pascal[0]] = 0;
}

// Writes what has gathered; 0 when the file refused it.
int Flush(int file, std::string& pending)
{
    long count = static_cast<long>(pending.size());
    const OSErr status = count > 0 ? FSWrite(file, &count, pending.data()) : noErr;
    if (status != noErr || count != static_cast<long>(pending.size())) {
        SendCharMessage("@ export write", static_cast<long>(status));
        return 0;
    }
    pending.clear();
    return 1;
}

} // namespace

void BXTableWindow::ProcessBufferForOutputAsTextInTabdelimitedFile(char*) {}

int BXTableWindow::DoExportAsTabDelimitedFile(unsigned long creator)
{
    NavReplyRecord reply{};
    if (NavPutFileBase(creator, 'TEXT', &reply) != noErr) return 0;
    int result = kExportFailed;
    const std::string path = PlatformReplySavePath(&reply);
    if (reply.validRecord && !path.empty()) {
        const OSErr status = PlatformSaveReplyFile(&reply, 'TEXT', static_cast<OSType>(creator), [&](int file) {
            result = ExportWorkSheetAsTabDelimited(static_cast<short>(file));
            return result == kExportWritten ? 1 : 0;
        });
        if (status != noErr && result != kExportCancelled) {
            result = kExportFailed;
            SendCharMessage("@ export not written", static_cast<long>(status));
            AlertTheUserWithThisMessage("The export file could not be written.",
                                        PlatformExplanationWithTheReason(path, status, "\n").c_str());
        }
        reply.translationNeeded = false;
        NavCompleteSave(&reply, kNavTranslateInPlace);
    }
    NavDisposeReply(&reply);
    return result == kExportWritten ? 1 : 0;
}

int BXTableWindow::ExportWorkSheetAsTabDelimited(short fileReference)
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!app) return kExportFailed;
    int undefinedOn = 0;
    char undefinedText[256] = {};
    app->GetExportUndefinedFlagAndString(&undefinedOn, undefinedText);
    const char* emptyCell = undefinedOn && undefinedText[0] ? undefinedText : "";
    const char* lineEnd = LineEndOf(app->GetWorksheetTextExportLineEnd());
    if (!dataView) return kExportWritten;

    const long variables = dataView->GetTheNumberOfVariables();
    const long objects = dataView->GetTheNumberOfObjects();
    std::string pending;
    pending.reserve(kWriteBlock + 4096);
    pending += '\t';
    for (long v = 0; v < variables; ++v) AppendField(pending, dataView->GetPointerToVariableName(v));
    pending += lineEnd;

    // What each column writes, settled once.
    struct ColumnWay {
        int type;
        int extended;
        int selector;
        char* custom;
        bool described;
    };
    std::vector<ColumnWay> ways(static_cast<size_t>(std::max<long>(variables, 0)));
    for (long v = 0; v < variables; ++v) {
        ColumnWay& way = ways[static_cast<size_t>(v)];
        way.type = v < allocatedColumnCount ? GetVariableMenuIntTypeNum(v)
                                            : dataView->GetVariableMenuIntegerTypeNumFromVariableList(v);
        way.extended = 0;
        way.selector = 1;
        way.custom = nullptr;
        VariableDescription* description = dataView->GetVariableDescriptionForTableWindow(v);
        way.described = description != nullptr;
        if (description) {
            way.extended = description->IsDateNewDateTimeFormat(&way.selector);
            way.custom = description->GetPointerToExtendedDateCustomFormatString();
        }
    }

    // The user's number form comes back however the export ends.
    const GlobalApplicationClass::FloatingFormatState userFormat = app->GetFloatingFormatState();
    app->SetFloatingFormat(0, 2, 0);
    char title[] = "Export Status";
    app->CreateAndDisplayProgressDialog(this, title, 0);
    char progressText[] = "Percent Exported";
    int result = kExportWritten;
    int shownPercent = -1;
    UInt32 lastCheck = TickCount();
    char text[512];
    Str255 work{};
    for (long object = 0; object < objects && result == kExportWritten; ++object) {
        const int percent = static_cast<int>(100 * object / objects);
        if (percent > shownPercent) {
            shownPercent = percent;
            app->SetProgressDialogProgress(percent, progressText);
        }
        if (TickCount() - lastCheck > kCancelCheckTicks) {
            lastCheck = TickCount();
            if (CheckEventQueueForUserCancel()) {
                result = kExportCancelled;
                break;
            }
        }
        AppendField(pending, dataView->GetPointerToObjectName(object));
        for (long v = 0; v < variables; ++v) {
            const ColumnWay& way = ways[static_cast<size_t>(v)];
            text[0] = 0;
            if (way.type == kMenuText) {
                const char* value = dataView->GetPointerToTextValue(object, v);
                AppendField(pending, value && value[0] ? value : emptyCell);
                continue;
            }
            const double value = dataView->GetValue(object, v);
            if (value == UNDEFINED_VALUE) {
                AppendField(pending, emptyCell);
                continue;
            }
            switch (way.type) {
            case kMenuDate:
                if (way.described) {
                    app->GetDateStringfromDFPExtendedOrMacOS(value, text, sizeof text, &work, way.extended,
                                                             way.selector, way.custom);
                } else {
                    GetDateStringfromDFP(value, &work);
                    PlainOf(work, text);
                }
                break;
            case kMenuTime:
                // The user's time form may leave the seconds out; a time that has them is
                // written with them, so the file keeps the second the worksheet holds.
                if (std::fmod(value, 60.0) != 0) {
                    GetTimeCStringfromDFPWithSeconds(value, text, sizeof text);
                } else {
                    GetTimeStringfromDFP(value, &work);
                    PlainOf(work, text);
                }
                break;
            case kMenuDipPlunge:
                FillInPStringValueFromInternalDipValue(value, work);
                PlainOf(work, text);
                break;
            default: {
                const int digits = ExactFractionDigits(value);
                if (value > 9.9e99 || value < -9.9e99) {
                    WriteScientific(value, digits, text, sizeof text);
                } else {
                    app->SetFloatingFormat(1, digits, 2);
                    app->DFPtoCharString(value, text, sizeof text);
                }
                break;
            }
            }
            AppendField(pending, text[0] ? text : emptyCell);
        }
        pending += lineEnd;
        if (pending.size() >= kWriteBlock && !Flush(fileReference, pending)) result = kExportFailed;
    }
    if (result == kExportWritten && !Flush(fileReference, pending)) result = kExportFailed;
    app->CloseDownProgressDialogProgress();
    app->RestoreFloatingFormatState(userFormat);
    return result;
}
