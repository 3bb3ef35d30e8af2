// The readers of the preference files whose records have readers of their own, alone: any
// bytes give the file's records or a clean refusal that names the first thing wrong, with
// nothing of the application changed, never reading past the end or allocating more than
// the bytes can back. The first input byte picks the file, the rest is its contents.
#include "fuzz/FuzzMemoryFile.h"
#include "fuzz/FuzzPreferenceObjects.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!PreferenceObjectFuzzApplicationReady() || size == 0) return 0;
    const char* name = kObjectPreferenceFiles[data[0] % kNumberOfObjectPreferenceFiles];
    auto records = PreferenceObjectStartingRecords(name);
    if (!records) std::abort();
    FuzzMemoryFile file(data + 1, size - 1);
    if (!file.RefNum()) return 0;
    std::string error;
    const int read = ReadPreferenceObjectFileRecord(name, file.RefNum(), records.get(), &error);
    // A refusal always says why, and only a refusal does.
    if (read != 0 && read != 1) std::abort();
    if ((read == 0) == error.empty()) std::abort();
    return 0;
}
