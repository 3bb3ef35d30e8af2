// RTF from outside (the text frames of viewer files) laid out and drawn into the frame's
// PDF: any sizes, rises, tabs, breaks and alignments the reader lets through, in a frame
// whose size comes from the input's first bytes. Nothing may crash or overrun.
#include "foundation/globals/GlobalFlags.h"
#include "platform/core/Memory.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > (1 << 16)) return 0;
    if (!TheGlobalApplicationFlags) CreateTheGlobalFlagRecords();
    // A frame of 1 to 256 by 1 to 64 pixels, then the RTF in an exact-size copy.
    longRect frame{0, 1 + data[1] % 64, 0, 1 + data[0]};
    std::vector<char> rtf(data + 2, data + size);
    BXOtherPlotObjects object(nullptr);
    RGBColor theme{0, 0, 65535};
    float opacity = 0.5f;
    Handle pdf = object.CreatePDFHandleForRTFObject(rtf.data(), static_cast<long>(rtf.size()), &frame,
                                                    (data[0] & 1) ? &theme : nullptr, &opacity);
    if (pdf) DisposeHandle(pdf);
    return 0;
}
