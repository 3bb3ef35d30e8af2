// Records the readers of the preference files with readers of their own accept write back
// as a file that reads as the same records: written again, they give the same bytes. The
// first input byte picks the file, the rest is its contents.
#include "fuzz/FuzzMemoryFile.h"
#include "fuzz/FuzzPreferenceObjects.h"

#include <string>
#include <vector>

namespace {

bool ReadObjectFile(const char* name, const uint8_t* data, size_t size, PreferenceObjectFileRecords* records)
{
    FuzzMemoryFile file(data, size);
    return file.RefNum() && ReadPreferenceObjectFileRecord(name, file.RefNum(), records, nullptr);
}

// The records written into a file of their own, and its bytes; false when writing failed.
bool WrittenObjectFile(const char* name, const PreferenceObjectFileRecords& records, std::vector<uint8_t>* bytes)
{
    FuzzMemoryFile file(nullptr, 0);
    return file.RefNum() && WritePreferenceObjectFileRecord(name, records, file.RefNum()) &&
           PlatformFileContents(file.RefNum(), bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!PreferenceObjectFuzzApplicationReady() || size == 0) return 0;
    const char* name = kObjectPreferenceFiles[data[0] % kNumberOfObjectPreferenceFiles];
    auto records = PreferenceObjectStartingRecords(name);
    if (!records) __builtin_trap();
    if (!ReadObjectFile(name, data + 1, size - 1, records.get())) return 0;
    std::vector<uint8_t> first, second;
    if (!WrittenObjectFile(name, *records, &first)) __builtin_trap();
    auto again = PreferenceObjectStartingRecords(name);
    if (!again || !ReadObjectFile(name, first.data(), first.size(), again.get())) __builtin_trap();
    if (!WrittenObjectFile(name, *again, &second) || second != first) __builtin_trap();
    return 0;
}
