// The worksheet file's reader alone: any bytes give a sheet of columns and rows with its
// window-state record, or a refusal that says why, showing nothing and asking nothing,
// never reading outside a buffer or allocating more than the file can back.
#include "fuzz/FuzzInputFile.h"

#include "app/application/HeadlessApplication.h"
#include "foundation/globals/GlobalFlags.h"
#include "model/files/WorksheetFileRecords.h"
#include "model/worksheet/DataSheet.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool made = CreateTheGlobalFlagRecords() && CreateTheHeadlessApplicationObject();
    if (!made) return 0;
    const std::string path = WriteFuzzInputFile(data, size);
    if (path.empty()) return 0;
    int ok = 0;
    BXDataSheet sheet("fuzz", &ok);
    ComRecordBetweenWindowAndData state;
    std::string error;
    const int read = ReadWorksheetFileRecords(path.c_str(), &sheet, &state, &error);
    if ((read == 0) == error.empty()) std::abort();
    DisposeComRecordContents(&state);
    return 0;
}
