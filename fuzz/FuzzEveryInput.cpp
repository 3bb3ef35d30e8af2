// What every libFuzzer program does at the end of each input, around the target's own entry
// (the link wraps the entry libFuzzer calls, cmake's fuzz/CMakeLists.txt): drawn texts keep
// their laid-out layouts for the process, so an input's new texts would leave it holding more
// than it began with, and libFuzzer would run nearly every input that draws text a second
// time for its leak check, and then scan the whole heap. They go when the input ends.
#include "platform/draw/KeptThemeTexts.h"

#include <cstddef>
#include <cstdint>

extern "C" int __real_LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int __wrap_LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const int result = __real_LLVMFuzzerTestOneInput(data, size);
    ForgetTheKeptDrawnTextLayouts();
    return result;
}
