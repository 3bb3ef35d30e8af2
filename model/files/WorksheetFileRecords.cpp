// The worksheet file's reader alone, over the sheet's own readers of each version.
#include "model/files/WorksheetFileRecords.h"

#include "model/files/WorksheetFileParts.h"
#include "model/files/WorksheetPackets.h"
#include "model/worksheet/DataSheet.h"
#include "platform/files/Files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// The bytes the tag is looked for in.
constexpr size_t kTagPrefixBytes = 63;

// The start of every check: a new sheet to read into, and the state emptied.
bool ReadyToRead(BXDataSheet* sheet, ComRecordBetweenWindowAndData* state, std::string* error)
{
    error->clear();
    InitComRecord(state);
    if (!sheet || sheet->GetPointerToSheetsVariableList() || sheet->GetPointerToSheetsObjectList()) {
        *error = "no new sheet to read into";
        return false;
    }
    return true;
}

// The tag comes first: a file without one is text, not a worksheet file.
bool HasWorksheetTag(const char* bytes, size_t n, std::string* error)
{
    const std::vector<std::string> tokens = HeaderTokens(std::string(bytes, std::min(n, kTagPrefixBytes)));
    if (tokens.empty() || tokens[0] != "<") {
        *error = "no worksheet file tag";
        return false;
    }
    return true;
}

// The sheet's readers over the file object the sheet now holds.
int ReadTheSheet(BXDataSheet* sheet, ComRecordBetweenWindowAndData* state, std::string* error)
{
    const QuietWorksheetReading quiet;
    if (sheet->Read(state) != 1) {
        *error = "the worksheet file is damaged or of an unknown version";
        return 0;
    }
    return 1;
}

}  // namespace

int ReadWorksheetFileRecords(const char* path, BXDataSheet* sheet, ComRecordBetweenWindowAndData* state,
                             std::string* error)
{
    std::string scratch;
    if (!error) error = &scratch;
    if (!ReadyToRead(sheet, state, error)) return 0;
    if (!path) {
        *error = "no new sheet to read into";
        return 0;
    }
    char prefix[kTagPrefixBytes] = {};
    size_t n = 0;
    if (FILE* in = std::fopen(path, "rb")) {
        n = std::fread(prefix, 1, sizeof prefix, in);
        std::fclose(in);
    } else {
        *error = "the file cannot be read";
        return 0;
    }
    if (!HasWorksheetTag(prefix, n, error)) return 0;
    FSSpec spec;
    if (FSPathMakeFSSpec(path, &spec) != noErr) {
        *error = "the file cannot be named";
        return 0;
    }
    const char* slash = std::strrchr(path, '/');
    std::string leaf = slash ? slash + 1 : path;
    if (!sheet->BuildFileObject(leaf.data(), &spec)) {
        *error = "the file cannot be opened";
        return 0;
    }
    return ReadTheSheet(sheet, state, error);
}

int ReadWorksheetBytesRecords(const void* bytes, size_t size, BXDataSheet* sheet, ComRecordBetweenWindowAndData* state,
                              std::string* error)
{
    std::string scratch;
    if (!error) error = &scratch;
    if (!ReadyToRead(sheet, state, error)) return 0;
    if (!bytes && size > 0) {
        *error = "no bytes to read";
        return 0;
    }
    if (!HasWorksheetTag(static_cast<const char*>(bytes), bytes ? size : 0, error)) return 0;
    int refNum = 0;
    // The sheet takes a reference number of the file system's width.
    if (PlatformOpenMemoryFile(bytes, size, &refNum) != noErr || refNum <= 0 ||
        refNum > std::numeric_limits<short>::max() || !sheet->MakeLiveFileObjectFromRefnum(static_cast<short>(refNum))) {
        if (refNum > 0) FSClose(refNum);
        *error = "no memory for the bytes";
        return 0;
    }
    const int read = ReadTheSheet(sheet, state, error);
    // The number is free again once closed: no later call may reach the file that takes it.
    sheet->ForgetBorrowedFileObject();
    FSClose(refNum);
    return read;
}
