// The per-user regions and filter-collection records come from files anyone may have
// changed: any bytes must give records or a clean refusal. The input is one file, read as
// a sequence of region records and, from the start again, as criterion records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/FuzzInputFile.h"
#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"
#include "model/filter/FilterCriteria.h"
#include "platform/files/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzGlobalFlagsMade()) return 0;
    const std::string path = WriteFuzzInputFile(data, size);
    if (path.empty()) return 0;

    int ref = OpenFuzzInputDataFork(path);
    if (ref < 0) return 0;
    for (int i = 0; i < 64; ++i) {
        int ok = 0;
        RegionForFilter region(ref, &ok);
        if (!ok) break;
        region.IsInside(0.5, 0.5);
    }
    FSClose(ref);

    ref = OpenFuzzInputDataFork(path);
    if (ref < 0) return 0;
    int open = 1;
    for (int i = 0; i < 64 && open; ++i) {
        char name[32];
        int ok = 0;
        FilterCriterium criterion(ref, name, sizeof name, &ok);
        if (!ok) {
            open = 0;   // a failed read closes the file itself
            break;
        }
        if (std::strlen(name) >= sizeof name) std::abort();
        criterion.GetPointerToname();
    }
    if (open) FSClose(ref);
    return 0;
}
