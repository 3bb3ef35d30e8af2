// The worksheet file's reader alone, over the bytes in memory: any bytes give a sheet of
// columns and rows with its window-state record, or a refusal that says why, showing nothing
// and asking nothing, never reading outside a buffer or allocating more than the file can
// back.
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
    int ok = 0;
    BXDataSheet sheet("fuzz", &ok);
    ComRecordBetweenWindowAndData state;
    std::string error;
    const int read = ReadWorksheetBytesRecords(data, size, &sheet, &state, &error);
    if ((read == 0) == error.empty()) std::abort();
    DisposeComRecordContents(&state);
    return 0;
}
