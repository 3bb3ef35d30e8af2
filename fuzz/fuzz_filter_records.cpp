// The per-user regions and filter-collection records come from files anyone may have
// changed: any bytes must give records or a clean refusal. The input is one file, read as
// a sequence of region records and, from the start again, as criterion records.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "foundation/globals/GlobalFlags.h"
#include "model/filter/FilterCriteria.h"
#include "platform/files/Files.h"

namespace {

std::string InputPath()
{
    static std::string path;
    if (path.empty()) {
        char folder[] = "/tmp/quorel-fuzz-filter-XXXXXX";
        if (!::mkdtemp(folder)) std::abort();
        static const std::string made = folder;
        std::atexit([] {
            ::unlink((made + "/input").c_str());
            ::rmdir(made.c_str());
        });
        path = std::string(folder) + "/input";
    }
    return path;
}

int OpenInput(const std::string& path)
{
    FSSpec spec;
    std::memset(&spec, 0, sizeof spec);
    std::strncpy(spec.path, path.c_str(), sizeof spec.path - 1);
    int ref = -1;
    return FSpOpenDF(&spec, fsRdPerm, &ref) == noErr ? ref : -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const int made = CreateTheGlobalFlagRecords();
    if (!made) return 0;
    const std::string path = InputPath();
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return 0;
    if (size) std::fwrite(data, 1, size, file);
    std::fclose(file);

    int ref = OpenInput(path);
    if (ref < 0) return 0;
    for (int i = 0; i < 64; ++i) {
        int ok = 0;
        RegionForFilter region(ref, &ok);
        if (!ok) break;
        region.IsInside(0.5, 0.5);
    }
    FSClose(ref);

    ref = OpenInput(path);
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
