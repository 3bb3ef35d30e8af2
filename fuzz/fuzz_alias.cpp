// Alias records read from documents: resolving arbitrary bytes refuses them or finds a
// path, never reads past the record.
#include "platform/core/Memory.h"
#include "platform/files/Alias.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Handle h = nullptr;
    if (PtrToHand(data, &h, (long)size) != noErr) return 0;
    FSSpec found;
    Boolean changed;
    ResolveAlias(nullptr, (AliasHandle)h, &found, &changed);
    DisposeHandle(h);
    return 0;
}
