// The readers of the preference files of fixed layout alone: any bytes give the file's
// records or a clean refusal that names the first thing wrong, with no application object
// made and nothing of it changed, never reading past the end or allocating more than the
// bytes can back. The first input byte picks the file, the rest is its contents.
#include "prefs/files/PreferenceFileRecords.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const char* name = kFixedLayoutPreferenceFiles[data[0] % 7];
    static PreferenceFileRecords records;
    std::string error;
    const int read = ReadPreferenceFileRecord(name, data + 1, size - 1, &records, &error);
    // A refusal always says why, and only a refusal does.
    if (read != 0 && read != 1) std::abort();
    if ((read == 0) == error.empty()) std::abort();
    return 0;
}
