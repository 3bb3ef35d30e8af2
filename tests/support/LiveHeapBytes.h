#pragma once
// The bytes the program holds allocated right now, as the address sanitizer's allocator
// counts them: tests that make and delete many windows bound what they leave behind. Where
// the program is built without the sanitizer the count is unknown (LiveHeapBytesKnown
// answers false) and such tests skip.
#include <cstddef>

#include "platform/core/AddressSanitizer.h"

#if QUOREL_ADDRESS_SANITIZER
// The sanitizer runtime's own count (its header is not installed with every compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes(void);
#endif

inline bool LiveHeapBytesKnown()
{
#if QUOREL_ADDRESS_SANITIZER
    return true;
#else
    return false;
#endif
}

inline size_t LiveHeapBytes()
{
#if QUOREL_ADDRESS_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    return 0;
#endif
}
