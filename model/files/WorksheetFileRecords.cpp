// The worksheet file's reader alone, over the sheet's own readers of each version.
#include "model/files/WorksheetFileRecords.h"

#include "model/files/WorksheetFileParts.h"
#include "model/files/WorksheetPackets.h"
#include "model/worksheet/DataSheet.h"
#include "platform/files/Files.h"

#include <cstdio>
#include <cstring>
#include <vector>

int ReadWorksheetFileRecords(const char* path, BXDataSheet* sheet, ComRecordBetweenWindowAndData* state,
                             std::string* error)
{
    std::string scratch;
    if (!error) error = &scratch;
    error->clear();
    InitComRecord(state);
    if (!path || !sheet || sheet->GetPointerToSheetsVariableList() || sheet->GetPointerToSheetsObjectList()) {
        *error = "no new sheet to read into";
        return 0;
    }
    // The tag comes first: a file without one is text, not a worksheet file.
    char prefix[64] = {};
    size_t n = 0;
    if (FILE* in = std::fopen(path, "rb")) {
        n = std::fread(prefix, 1, sizeof prefix - 1, in);
        std::fclose(in);
    } else {
        *error = "the file cannot be read";
        return 0;
    }
    const std::vector<std::string> tokens = HeaderTokens(std::string(prefix, n));
    if (tokens.empty() || tokens[0] != "<") {
        *error = "no worksheet file tag";
        return 0;
    }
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
    const QuietWorksheetReading quiet;
    if (sheet->Read(state) != 1) {
        *error = "the worksheet file is damaged or of an unknown version";
        return 0;
    }
    return 1;
}
