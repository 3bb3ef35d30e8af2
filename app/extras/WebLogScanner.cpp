// The web log scanner: asks for a search string, reads every ".log" file below the
// bundle's "WebLogs" folder, keeps the lines holding the string and opens them as rows of
// a new "WebLogResult" worksheet, collapsed into the Dock.
#include "app/application/GlobalApplicationClass.h"
#include "app/extras/WebLogLines.h"
#include "app/main/Startup.h"
#include "foundation/collections/PointerList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/PlainTextFiles.h"
#include "foundation/text/CoreText.h"
#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/resources/Resources.h"
#include "platform/windows/Windows.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "worksheet/table/BXTableWindow.h"

#include <cstring>
#include <new>
#include <string>

namespace {

enum { kSearchDialog = 3018, kOKItem = 1, kCancelItem = 2, kTextItem = 4 };
constexpr long kLongestLogLine = 2040;
constexpr size_t kShortestKeptLine = 13;
constexpr int kMostEmptyAnswers = 10;

// The search string from dialog 3018; false when cancelled or the dialog cannot be had.
bool AskForTheSearchString(char* text, size_t size)
{
    DialogRef dialog = GetNewDialog(kSearchDialog, nullptr, reinterpret_cast<WindowRef>(-1));
    if (!dialog) return false;
    if (ResError() != noErr) SendCharMessage("Res err code:", static_cast<long>(ResError()));
    WindowRef window = GetDialogWindow(dialog);
    Str255 title;
    CopyCStringToPascal("Search String", title);
    SetWTitle(window, title);
    UDialogUtils::SetItemTextWithCString(dialog, kTextItem, "");
    ShowWindow(window);
    bool ok = false;
    int emptyAnswers = 0;
    for (;;) {
        DialogItemIndex item = 0;
        ModalDialog(nullptr, &item);
        if (item == kCancelItem || item <= 0) break;
        if (item != kOKItem) continue;
        UDialogUtils::GetItemTextAsCString(dialog, kTextItem, text, size);
        if (text[0]) {
            ok = true;
            break;
        }
        Core_Sys_Beep(1);   // an empty search string is no search
        // Answers that keep coming without any text (no one at the keyboard: a headless
        // or scripted run) end the question instead of asking for ever.
        if (++emptyAnswers >= kMostEmptyAnswers || !PlatformHasDisplay()) break;
    }
    DisposeDialog(dialog);
    return ok;
}

// The result's columns in their order: name and menu type (text or number).
struct WebLogColumn {
    const char* name;
    int type;
};
constexpr WebLogColumn kWebLogColumns[] = {
    {"Event", kMenuText}, {"IP", kMenuText},     {"IP_fixed", kMenuText}, {"IP_1", kMenuNumber},
    {"IP_2", kMenuNumber}, {"IP_3", kMenuNumber}, {"IP_4", kMenuNumber},  {"File", kMenuText},
};
enum { kEventColumn = 0, kIPColumn = 1, kFixedColumn = 2, kFirstPartColumn = 3, kFileColumn = 7 };

} // namespace

// Appends the eight columns and one row per kept line to the new (empty) sheet and fills
// each row from its line, in the order the lines were kept. Empty parts stay empty cells.
int FillTheWebLogResult(BXTableWindow* sheet, VoidPointerStack* lines, const char* search)
{
    BXVirtualDataBase* view = sheet ? sheet->GetVirtualDataBase() : nullptr;
    if (!view || !lines) return 0;
    for (const WebLogColumn& column : kWebLogColumns) {
        std::string text = column.name;
        if (!sheet->ExecuteAppendColumnNewWSHighSpeed(text.data(), column.type)) return 0;
    }
    // The appended columns carry a number each until their names are known to be unique.
    view->RemoveSuperfluos_NumsInVariableNames();
    sheet->SynchronizeAfterCascadeO_DataTable_InsertNewColumnAtPosition();
    const int32_t count = lines->Howmany();
    char prefix[] = "Ob";
    if (count > 0 && !sheet->ExecuteAppendRows(count, prefix)) return 0;
    const std::string wanted = search ? search : "";
    auto setText = [&](long row, long column, const std::string& text) {
        if (!text.empty()) view->SetTextValue(row, column, text.c_str());
    };
    for (int32_t r = 0; r < count; ++r) {
        const char* line = static_cast<const char*>(lines->GetItem(r));
        if (!line) continue;
        const WebLogRow row = SplitWebLogLine(line, wanted);
        setText(r, kEventColumn, row.event);
        setText(r, kIPColumn, row.ip);
        setText(r, kFixedColumn, row.ipFixed);
        if (row.hasNumbers)
            for (int part = 0; part < 4; ++part) view->SetValue(r, kFirstPartColumn + part, row.ipPart[part]);
        setText(r, kFileColumn, row.file);
    }
    sheet->SetWindowHasUnsavedChanges(1);
    sheet->InvalidateDrawingArea();
    return 1;
}

void ApplicationCommands::SetTheWebLogSearchString(const char* text)
{
    CopyTextWithinSize(TheWebLogSearchString, sizeof TheWebLogSearchString, text ? text : "");
}

void ApplicationCommands::ForgetTheWebLogLines()
{
    if (!TheWebLogLines) return;
    void* line = nullptr;
    while (TheWebLogLines->Pop(&line)) delete[] static_cast<char*>(line);
    delete TheWebLogLines;
    TheWebLogLines = nullptr;
}

Boolean DirectoryIteratorCallBackForWebLogs(Boolean, ItemCount, const FSCatalogInfo* info, const FSRef* ref,
                                            const FSSpec* spec, const HFSUniStr255* name, void* application)
{
    auto* app = static_cast<GlobalApplicationClass*>(application);
    if (!app || !info || !name || !ref || !spec) return false;
    if (info->dataLogicalSize == 0 || info->valence != 0) return false;
    std::string utf8;
    UTF16ToUTF8(std::u16string(reinterpret_cast<const char16_t*>(name->unicode), name->length), &utf8);
    if (!IsWebLogFileName(utf8)) return false;
    FSRef file = *ref;
    FSSpec fileSpec = *spec;
    HFSUniStr255 fileName = *name;
    app->ScanWebLogFile(&file, &fileSpec, &fileName);
    return false;
}

void ApplicationCommands::ScanWebLogFile(FSRef*, FSSpec* spec, HFSUniStr255*)
{
    if (!TheWebLogLines) TheWebLogLines = new (std::nothrow) VoidPointerStack;
    if (!TheWebLogLines) return;
    int ok = 0;
    auto* reader = new (std::nothrow) NewPlainASCIIFileReadobject(spec, &ok);
    if (reader && ok) {
        char buffer[kLongestLogLine + 1];
        for (;;) {
            int whole = reader->ReadLineNew(buffer, sizeof buffer);
            if (!whole && !buffer[0]) break;
            size_t length = std::strlen(buffer);
            if (length && buffer[length - 1] == '\n') buffer[--length] = 0;
            if (length < kShortestKeptLine || !std::strstr(buffer, TheWebLogSearchString)) continue;
            char* copy = new (std::nothrow) char[length + 1];
            if (!copy) continue;
            std::memcpy(copy, buffer, length + 1);
            if (!TheWebLogLines->Push(copy)) delete[] copy;
        }
    }
    delete reader;
    Core_Sys_Beep(1);
}

int ApplicationCommands::DoWebLog()
{
    char search[sizeof TheWebLogSearchString] = {};
    if (!AskForTheSearchString(search, sizeof search)) return 0;
    SetTheWebLogSearchString(search);

    FSSpec resources = {};
    OSErr err = GetAplicationResourceFSSpecFromBundle(&resources);
    if (err != noErr) return err;
    std::string folder = std::string(resources.path) + "/WebLogs";
    FSRef ref = {};
    err = FSPathMakeRef(reinterpret_cast<const UInt8*>(folder.c_str()), &ref, nullptr);
    if (err != noErr) return err;
    // Lines left from a run whose worksheet could not be made go now.
    ForgetTheWebLogLines();
    err = FSIterateContainer(&ref, 0, kFSCatInfoDataSizes | kFSCatInfoValence, true, true,
                             DirectoryIteratorCallBackForWebLogs, this);
    if (!TheWebLogLines) return err;

    char name[] = "WebLogResult";
    int status = -1000;
    auto* sheet = new (std::nothrow) BXTableWindow(name, &status);
    if (!sheet || !status || !sheet->GetVirtualDataBase()) {
        // The kept lines wait for the next run, as they would after any failure to show them.
        delete sheet;
        return err;
    }
    FillTheWebLogResult(sheet, TheWebLogLines, TheWebLogSearchString);
    sheet->SetupVerticalScrollBarValues(1);
    sheet->SetupHorizontalScrollBarValues(1);
    long width = 0, height = 0;
    if (sheet->CalculateMinimumSpreadsheetSize(&width, &height))
        sheet->Resize(static_cast<short>(width), static_cast<short>(height));
    sheet->ShowTheWindow();
    if (WindowRef window = sheet->GetWindowPtr()) CollapseWindow(window, true);
    ForgetTheWebLogLines();
    return err;
}
