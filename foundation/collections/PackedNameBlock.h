#pragma once
// The packed name block of stored lists and text columns: n records, each a 16-bit signed
// big-endian length L followed by L bytes of text (L <= 0: no text). Every length comes
// from outside, so each record must lie wholly inside the block.
#include "foundation/log/ErrorLog.h"

#include <cstddef>
#include <cstdint>

// Hands each record to take(text, length) in order (text null and length 0 for a record
// without text; false from take stops the walk and answers 0). 0 for a record that runs
// past the block (logged with its number).
template <typename Take>
int WalkPackedNameBlock(int32_t n, const char* block, size_t blockLength, Take&& take)
{
    size_t at = 0;
    for (int32_t k = 0; k < n; ++k) {
        if (blockLength - at < 2) {
            SendCharMessage("Packed name block ends before its names", k);
            return 0;
        }
        const auto* b = reinterpret_cast<const unsigned char*>(block + at);
        const auto length = static_cast<int16_t>(static_cast<uint16_t>((b[0] << 8) | b[1]));
        at += 2;
        if (length > 0 && static_cast<size_t>(length) > blockLength - at) {
            SendCharMessage("Packed name block ends inside a name", k);
            return 0;
        }
        const char* text = length > 0 ? block + at : nullptr;
        if (length > 0) at += static_cast<size_t>(length);
        if (!take(text, length > 0 ? static_cast<size_t>(length) : 0)) return 0;
    }
    return 1;
}
