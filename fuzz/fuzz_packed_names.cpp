// The packed name block comes from stored files: any bytes and any name count must give
// a list or a clean refusal, never a read outside the block. The first two bytes give
// the name count (big-endian), the rest is the block.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "foundation/collections/NamedObjectList.h"
#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzGlobalFlagsMade() || size < 2) return 0;
    int32_t n = (static_cast<int32_t>(data[0]) << 8) | data[1];
    // The block is copied to a buffer of exactly its length, so that a read past it is
    // caught by the address sanitizer.
    size_t length = size - 2;
    char* block = static_cast<char*>(std::malloc(length ? length : 1));
    if (!block) return 0;
    for (size_t i = 0; i < length; ++i) block[i] = static_cast<char>(data[2 + i]);
    int ok = 0;
    SearchableBxNamedObjectList list(n, block, length, &ok);
    std::free(block);
    // Whatever was read must behave as a list.
    int32_t count = list.Howmany();
    if (count > n) std::abort();
    for (int32_t i = 0; i < count; ++i) {
        const char* name = list.GetPointerToText(i);
        if (!name || list.DoesItExist(name) < 0) std::abort();
    }
    return 0;
}
