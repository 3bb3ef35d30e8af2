// Records the readers of the preference files of fixed layout accept write back as a file
// that reads as the same records: written again, they give the same bytes. The first input
// byte picks the file, the rest is its contents.
#include "prefs/files/PreferenceFileRecords.h"

#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const char* name = kFixedLayoutPreferenceFiles[data[0] % 7];
    // The flags file goes over the flags as they stand: both reads start from the same ones.
    auto records = std::make_unique<PreferenceFileRecords>();
    if (!ReadPreferenceFileRecord(name, data + 1, size - 1, records.get(), nullptr)) return 0;
    std::vector<uint8_t> first, second;
    if (!WritePreferenceFileRecord(name, *records, &first)) __builtin_trap();
    auto again = std::make_unique<PreferenceFileRecords>();
    std::string error;
    if (!ReadPreferenceFileRecord(name, first.data(), first.size(), again.get(), &error)) __builtin_trap();
    if (!WritePreferenceFileRecord(name, *again, &second) || second != first) __builtin_trap();
    return 0;
}
