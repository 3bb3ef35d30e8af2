// The "Regions" block of viewer files: any block file must give regions or a clean
// refusal. The input is the whole block file, read into a fresh filter store.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "fuzz/FuzzInputFile.h"
#include "foundation/blockfile/BlockFile.h"
#include "foundation/globals/GlobalFlags.h"
#include "model/filter/FilterStore.h"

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
    if (ok && handler.Open(0)) {
        int storeMade = 0;
        FilterStore store(&storeMade);
        if (storeMade) store.ReadRegionsAndStoreNew(&handler);
        handler.Close();
    }
    return 0;
}
