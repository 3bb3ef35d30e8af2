// Flattened page formats and print settings stored in documents: arbitrary bytes are
// refused with an error or give objects whose values stay in range; a format read back
// flattens and reads again.
#include "platform/core/Memory.h"
#include "platform/printing/Printing.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Handle h = nullptr;
    if (PtrToHand(data, &h, static_cast<long>(size)) != noErr) return 0;
    PMPageFormat format = nullptr;
    if (PMUnflattenPageFormat(h, &format) == noErr) {
        double scale = 0;
        PMRect page{};
        PMGetScale(format, &scale);
        PMGetAdjustedPageRect(format, &page);
        if (!(scale >= 1 && scale <= 10000) || !std::isfinite(page.right) || !std::isfinite(page.bottom)) std::abort();
        Handle again = nullptr;
        PMPageFormat back = nullptr;
        if (PMFlattenPageFormat(format, &again) != noErr || PMUnflattenPageFormat(again, &back) != noErr) std::abort();
        PMRelease(back);
        DisposeHandle(again);
        PMRelease(format);
    }
    PMPrintSettings settings = nullptr;
    if (PMUnflattenPrintSettings(h, &settings) == noErr) {
        UInt32 first = 0, last = 0;
        PMGetFirstPage(settings, &first);
        PMGetLastPage(settings, &last);
        if (first == 0 || last < first) std::abort();
        PMRelease(settings);
    }
    DisposeHandle(h);
    return 0;
}
