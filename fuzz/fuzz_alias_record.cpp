// Alias records read from documents: our layout and the best-effort name reading of Mac
// records take arbitrary bytes without reading past them; what reads as our record of the
// present version writes back to the same bytes, and an older one writes back in the
// present layout, which reads as the same record.
#include "foundation/aliases/AliasRecord.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QuorelAliasInfo info;
    if (ReadQuorelAliasBytes(data, size, &info)) {
        std::string again = MakeQuorelAliasBytes(info);
        const bool present = size >= 6 && data[4] == (kQuorelAliasVersion >> 8) && data[5] == (kQuorelAliasVersion & 0xFF);
        if (present && (again.size() != size || memcmp(again.data(), data, size) != 0)) abort();
        QuorelAliasInfo back;
        if (!ReadQuorelAliasBytes(reinterpret_cast<const uint8_t*>(again.data()), again.size(), &back) ||
            MakeQuorelAliasBytes(back) != again)
            abort();
    }
    std::string name;
    if (ReadMacAliasTargetName(data, size, &name) && (name.empty() || name.find('/') != std::string::npos)) abort();
    ReadAnyAliasRecord(data, size, &info);
    return 0;
}
