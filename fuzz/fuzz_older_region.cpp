// The "<Region>" records of older viewer files: any bytes must give regions or a clean
// refusal. The input is one file read as consecutive records.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "fuzz/FuzzInputFile.h"
#include "foundation/files/FileObject.h"
#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"
#include "model/filter/FilterCriteria.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzGlobalFlagsMade()) return 0;
    const std::unique_ptr<FileObject> file = FuzzInputOpenedForBinaryRead(data, size);
    if (!file) return 0;
    int ok = 0;
    long position = 0;
    for (int i = 0; i < 64; ++i) {
        long before = position;
        RegionForFilter region(file.get(), &position, &ok);
        if (!ok || position <= before || position > (long)size) break;
        region.IsInside(1, 1);
    }
    file->CloseFile();
    return 0;
}
