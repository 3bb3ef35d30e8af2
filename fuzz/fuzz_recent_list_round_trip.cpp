// The entries the recent-files list's reader takes write back as a list that reads as the same
// entries.
#include "app/recent/RecentListRecords.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RecentListRecords records;
    if (!ReadRecentListRecords(data, size, &records, nullptr)) return 0;
    const std::vector<uint8_t> bytes = WriteRecentListRecords(records);
    RecentListRecords again;
    if (!ReadRecentListRecords(bytes.data(), bytes.size(), &again, nullptr) || !(again == records)) __builtin_trap();
    return 0;
}
