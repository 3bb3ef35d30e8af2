// Delimited text to import comes from anywhere: with any settings (the first four bytes
// choose the delimiters, quote, consecutive delimiters, free format, names row and column,
// skip and drop, a line limit of 100 or the whole file, and the encoding: Windows Latin 1,
// UTF-8 or UTF-16 in either order) and any bytes as the file, the reader fills a sheet or
// refuses cleanly; every value of a filled sheet can be read. The bytes are read from a
// file in memory.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/application/HeadlessApplication.h"
#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzMemoryFile.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/SheetVariableObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const int made = CreateTheGlobalFlagRecords() && CreateTheHeadlessApplicationObject();
    if (!made || size < 4) return 0;
    const uint8_t a = data[0], b = data[1], c = data[2], d = data[3];
    // The file is held in memory; the sheet, made after it, goes before it is closed.
    const FuzzMemoryFile file(data + 4, size - 4);
    if (!file.RefNum()) return 0;
    int ok = 0;
    BXDataSheet sheet("fuzz", &ok);
    if (!ok || !sheet.MakeLiveFileObjectFromRefnum(static_cast<short>(file.RefNum()))) return 0;
    ComRecordBetweenWindowAndData record;
    InitComRecord(&record);
    char other[2] = {"~!@#$%^&*|"[d % 10], 0};
    double fetched = 0;
    const long limit = (b & 0x80) ? 100 : -1;
    const int read = sheet.ReadDelimetdTextNew(&record, a & 1, (a >> 1) & 1, (a >> 2) & 1, (a >> 3) & 1, (a >> 4) & 1,
                                               (a >> 5) & 1, (a >> 6) & 1, (a >> 7) & 1, b % 3, other, (b >> 2) & 1,
                                               c % 8, limit, &fetched, (c >> 3) % 8, (b >> 3) & 1,
                                               (b & 0x40)   ? 0x0500
                                               : !(d & 0x80) ? 0x08000100
                                               : (d & 0x40)  ? 0x10000100
                                                             : 0x14000100);
    DisposeComRecordContents(&record);
    if (!read) return 0;
    if (fetched < 0 || fetched > 100.0001) std::abort();
    const long variables = sheet.GetNumVariables(), objects = sheet.GetNumObjects();
    if (variables < 0 || objects < 0 || objects > static_cast<long>(size)) std::abort();
    for (long v = 0; v < variables; ++v) {
        BXSheetVariableObject* column = sheet.GetVariableObject(v);
        if (!column || !sheet.GetPointerToVariableName(static_cast<int>(v))) std::abort();
        for (long o = 0; o < objects; ++o) {
            if (column->GetVariableSubType() == kBXSubText) (void)column->GetPointerToTextValue(static_cast<int32_t>(o));
            else (void)column->GetDFPValue(static_cast<int32_t>(o));
        }
    }
    for (long o = 0; o < objects; ++o)
        if (!sheet.GetPointerToObjectName(static_cast<int>(o))) std::abort();
    return 0;
}
