// Font descriptions embedded in older viewer files and in preference files, read by the two
// untagged readers from any bytes: lengths are checked against the data, a long name is
// skipped in step, truncation fails the read, and nothing is read outside the file.
#include "fuzz/FuzzInputFile.h"
#include "foundation/files/FileObject.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/text/FontDescription.h"
#include "platform/files/Files.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 16)) return 0;
    if (!TheGlobalApplicationFlags) CreateTheGlobalFlagRecords();
    const std::string path = WriteFuzzInputFile(data, size);
    if (path.empty()) return 0;

    // The older viewer form, tags around the fields, from the start and from the middle.
    for (long start : {0L, (long)(size / 2)}) {
        int ok = 0;
        FileObject file(path.c_str(), &ok);
        if (ok && file.OpenBinaryFileForRead()) {
            long position = start;
            BxFontDescription d;
            d.Read(&file, &position);
            if (position < start) std::abort();
            file.CloseFile();
        }
    }
    // The preference form, records one after another until one fails.
    const int ref = OpenFuzzInputDataFork(path);
    if (ref != -1) {
        for (int i = 0; i < 64; ++i) {
            BxFontDescription d;
            if (!d.Read((short)ref)) break;
            if (!d.GetFamilyName()) std::abort();  // a read always leaves a family name
        }
        FSClose(ref);
    }
    return 0;
}
