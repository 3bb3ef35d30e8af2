// A stored flag map is outside bytes: whatever the file holds, reading it into a map of
// the expected dimensions either fills the map exactly or refuses and leaves it unchanged,
// never touching memory past the map's words. The first byte picks the map's width.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "foundation/numeric/BitMapsAndArrays.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    int ok = 0;
    FlagMap map(1 + data[0], 3, &ok);
    if (!ok) return 0;
    map.SetBit(0, 0);
    FILE* file = std::tmpfile();
    if (!file) return 0;
    if (size > 1) std::fwrite(data + 1, 1, size - 1, file);
    std::rewind(file);
    int read = map.ReadTheFlagMap(file);
    if (!read && map.GetBit(0, 0) != 1) __builtin_trap();   // a refusal changed the map
    if (read) {
        int32_t count = 0;
        std::memcpy(&count, data + 1, sizeof count);
        if (count != map.wordCount) __builtin_trap();
    }
    std::fclose(file);
    return 0;
}
