// Chart records come from viewer files byte for byte: whatever the bytes, the current
// layout and the layout before 1.53 decode without reading past the input, texts end in
// their fields, a raw load keeps the target's storage, and the decoded record encodes
// again to an image that decodes to the same image. The first byte picks the layout.
#include "viewer/core/ViewersSwapSpace.h"

#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzGlobalFlagsMade() || size < 1) return 0;
    const bool old = data[0] & 1;
    ++data;
    --size;
    std::unique_ptr<TheViewersSwapSpace> record(NewZeroedViewersSwapSpace());
    const int decoded = old ? DecodeViewersSwapSpacePriorTo1_53Image(data, size, record.get())
                            : DecodeViewersSwapSpaceImage(data, size, record.get());
    const size_t needed = old ? kViewersSwapSpacePriorTo1_53ImageSize : kViewersSwapSpaceImageSize;
    if (decoded != (size >= needed ? 1 : 0)) std::abort();
    if (!decoded) return 0;
    if (strnlen(record->name, sizeof record->name) == sizeof record->name) std::abort();
    if (strnlen(record->colourScaleTitle, sizeof record->colourScaleTitle) == sizeof record->colourScaleTitle)
        std::abort();
    if (record->dataView || record->paletteMemory[0] || record->objectStates) std::abort();

    // A raw load into a record with storage leaves that storage in place.
    std::unique_ptr<TheViewersSwapSpace> loaded(NewZeroedViewersSwapSpace());
    int32_t words[2] = {};
    loaded->objectStates = words;
    loaded->objectCount = 1;
    CopyViewersSwapSpaceRawFields(record.get(), loaded.get());
    if (loaded->objectStates != words || loaded->objectCount != 1) std::abort();

    std::vector<uint8_t> once(kViewersSwapSpaceImageSize), twice(kViewersSwapSpaceImageSize);
    if (!EncodeViewersSwapSpaceImage(record.get(), once.data(), once.size())) std::abort();
    std::unique_ptr<TheViewersSwapSpace> back(NewZeroedViewersSwapSpace());
    if (!DecodeViewersSwapSpaceImage(once.data(), once.size(), back.get())) std::abort();
    if (!EncodeViewersSwapSpaceImage(back.get(), twice.data(), twice.size())) std::abort();
    if (once != twice) std::abort();
    return 0;
}
