// A sheet the worksheet file's reader accepts writes back as a worksheet file of the current
// version that reads as the same sheet: the same columns and rows under the same names,
// every cell of every row holding the same number or text. (A column may keep slots past
// the last row; they are no cells of the sheet.)
#include "fuzz/FuzzScratchFolder.h"

#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/globals/GlobalFlags.h"
#include "model/files/WorksheetFileRecords.h"
#include "model/worksheet/DataSheet.h"
#include "platform/files/Files.h"

#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {
// Where the sheet is written: a file named as the input (a sheet takes its name from its
// file's) in a folder of the scratch folder.
std::string WrittenPath()
{
    const std::string folder = FuzzScratchFolder("input") + "/written";
    ::mkdir(folder.c_str(), 0700);
    return folder + "/input";
}

bool SameNames(SearchableBxNamedObjectList* a, SearchableBxNamedObjectList* b)
{
    if (!a || !b || a->Howmany() != b->Howmany()) return false;
    for (int32_t i = 0; i < a->Howmany(); ++i) {
        const char* x = a->GetPointerToTextAbsolutePos(i);
        const char* y = b->GetPointerToTextAbsolutePos(i);
        if (!x || !y || std::strcmp(x, y) != 0) return false;
    }
    return true;
}

bool SameSheets(BXDataSheet* a, BXDataSheet* b)
{
    SearchableBxNamedObjectList* columns = a->GetPointerToSheetsVariableList();
    SearchableBxNamedObjectList* rows = a->GetPointerToSheetsObjectList();
    if (!SameNames(columns, b->GetPointerToSheetsVariableList()) || !SameNames(rows, b->GetPointerToSheetsObjectList()))
        return false;
    for (long c = 0; c < columns->Howmany(); ++c)
        for (long r = 0; r < rows->Howmany(); ++r) {
            const double x = a->GetValue(r, c), y = b->GetValue(r, c);
            if (std::memcmp(&x, &y, sizeof x) != 0) return false;
            const char* s = a->GetPointerToTextValue(r, c);
            const char* t = b->GetPointerToTextValue(r, c);
            if ((s == nullptr) != (t == nullptr) || (s && std::strcmp(s, t) != 0)) return false;
        }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool made = CreateTheGlobalFlagRecords() && CreateTheHeadlessApplicationObject();
    if (!made) return 0;
    int ok = 0;
    BXDataSheet sheet("fuzz", &ok);
    ComRecordBetweenWindowAndData state;
    const int read = ReadWorksheetBytesRecords(data, size, &sheet, &state, nullptr);
    SearchableBxNamedObjectList* columns = sheet.GetPointerToSheetsVariableList();
    SearchableBxNamedObjectList* rows = sheet.GetPointerToSheetsObjectList();
    // A sheet without columns and rows is no worksheet file to write.
    if (!read || !columns || !rows || columns->Howmany() + rows->Howmany() == 0) {
        DisposeComRecordContents(&state);
        return 0;
    }
    const std::string written = WrittenPath();
    FSSpec spec;
    const OSErr named = FSPathMakeFSSpec(written.c_str(), &spec);
    std::string leaf = "input";
    if ((named != noErr && named != fnfErr) || !sheet.BuildFileObject(leaf.data(), &spec) ||
        sheet.SaveVersion2_0(&state) != 1)
        __builtin_trap();
    DisposeComRecordContents(&state);
    BXDataSheet again("fuzz", &ok);
    ComRecordBetweenWindowAndData reread;
    if (!ReadWorksheetFileRecords(written.c_str(), &again, &reread, nullptr) || !SameSheets(&sheet, &again))
        __builtin_trap();
    DisposeComRecordContents(&reread);
    return 0;
}
