// The help-text reader on arbitrary files: the input becomes a help file in a private
// Resources folder; what is read back is the file's bytes exactly, terminated, or nothing.
#include "fuzz/FuzzScratchFolder.h"
#include "statistics/framework/base/StatisticsBaseClass.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // In the process's scratch folder, removed when the process ends (FuzzScratchFolder.h).
    static std::string folder = [] {
        const std::string root = FuzzScratchFolder("help");
        mkdir((root + "/Tarno_Stats_Help").c_str(), 0700);
        setenv("QUOREL_RESOURCES_DIR", root.c_str(), 1);
        return root;
    }();
    const std::string path = folder + "/Tarno_Stats_Help/Fuzz.txt";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
    StatisticsBaseClass reader(nullptr, 0);
    char* text = reader.CreateHelpExplanationForMethod("Fuzz.txt");
    if (text) {
        if ((size && std::memcmp(text, data, size) != 0) || text[size] != 0) std::abort();
        delete[] text;
    } else if (size <= static_cast<size_t>(kStatisticsHelpFileLimit)) {
        std::abort();   // a readable file within the limit is always read
    }
    return 0;
}
