// Alias records read from documents: our layout and the best-effort name reading of Mac
// records take arbitrary bytes without reading past them; what reads as our record
// writes back to the same bytes.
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
        if (again.size() != size || memcmp(again.data(), data, size) != 0) abort();
    }
    std::string name;
    if (ReadMacAliasTargetName(data, size, &name) && (name.empty() || name.find('/') != std::string::npos)) abort();
    ReadAnyAliasRecord(data, size, &info);
    return 0;
}
