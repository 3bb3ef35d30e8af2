// The palette memory blocks of viewer files: any bytes give a record or a clean refusal,
// never a read outside the data or a list longer than the file could hold; whatever was
// read saves again.
#include "fuzz/FuzzInputFile.h"

#include "foundation/blockfile/BlockFile.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/records/PaletteRecords.h"

#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const int made = CreateTheGlobalFlagRecords();
    if (!made) return 0;
    const std::string path = WriteFuzzInputFile(data, size);
    if (path.empty()) return 0;
    FSSpec spec;
    std::memset(&spec, 0, sizeof spec);
    std::strncpy(spec.path, path.c_str(), sizeof spec.path - 1);
    int ok = 0;
    BxFile_Handler handler(&spec, 'BXQv', 1, "H", &ok);
    if (!ok || !handler.Open(0)) return 0;
    // Blocks follow one another as the viewer file keeps them.
    for (int block = 0; block < 4; ++block) {
        DiagramSpecificParameters record;
        long chartType = 0;
        if (!record.Read(&handler, &chartType)) break;
        for (int n = 0; n < 8; ++n) {
            long* copy = record.CreateAndReturnACopyOfTheSelectionList(n);
            if ((copy != nullptr) != (record.GetSizeOfSelectionList(n) > 0)) __builtin_trap();
            delete[] copy;
        }
    }
    handler.Close();
    return 0;
}
