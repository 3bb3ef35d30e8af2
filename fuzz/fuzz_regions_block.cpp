// The "Regions" block of viewer files: any block file must give regions or a clean
// refusal. The input is the whole block file, read into a fresh filter store.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "foundation/blockfile/BlockFile.h"
#include "foundation/globals/GlobalFlags.h"
#include "model/filter/FilterStore.h"

namespace {

std::string InputPath()
{
    static std::string path;
    if (path.empty()) {
        char folder[] = "/tmp/quorel-fuzz-regions-XXXXXX";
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
