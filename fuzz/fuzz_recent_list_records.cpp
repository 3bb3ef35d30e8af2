// The recent-files list's reader alone: any bytes give the list's entries as far as whole
// entries go, or a refusal for bytes too short for a list, never reading past the end.
#include "app/recent/RecentListRecords.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RecentListRecords records;
    std::string error;
    const int read = ReadRecentListRecords(data, size, &records, &error);
    if ((read == 0) != (size < 8) || (read == 0) == error.empty()) std::abort();
    size_t held = 0;
    for (const RecentListEntry& entry : records.entries) held += 8 + entry.alias.size();
    if (read && held > size - 8) std::abort();
    return 0;
}
