// PICT bytes from the clipboard, drops and picture files: any input is read or refused
// with an error, never read past; what is read writes out again as a picture that reads.
#include "platform/pict/Pict.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {
// The reader takes frames up to 2^26 pixels from a few bytes, as a picture may be that large
// and empty; this target reads, writes and reads again, and at tens of millions of pixels that
// took the instrumented build half a minute an input, and at two million still seconds. Frames
// of more than 2^20 pixels are left out, except those the reader refuses at once.
bool FrameTooCostly(const uint8_t* data, size_t size)
{
    if (size < 10) return false;
    auto word = [&](size_t at) { return static_cast<int16_t>(data[at] << 8 | data[at + 1]); };
    const int64_t height = int64_t(word(6)) - word(2), width = int64_t(word(8)) - word(4);
    return height > 0 && width > 0 && width * height > (int64_t(1) << 20) && width * height <= kPICTMaximumPixels;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (FrameTooCostly(data, size)) return 0;
    Rect frame;
    cairo_surface_t* pixels = nullptr;
    if (ReadPICTToSurface(data, size, &frame, &pixels) != noErr) {
        if (pixels) __builtin_trap();
        return 0;
    }
    std::vector<uint8_t> again;
    if (!WritePICTFromSurface(pixels, frame, &again)) __builtin_trap();
    cairo_surface_t* back = nullptr;
    if (ReadPICTToSurface(again.data(), again.size(), nullptr, &back) != noErr) __builtin_trap();
    cairo_surface_destroy(back);
    cairo_surface_destroy(pixels);
    OSErr error = noErr;
    PicHandle picture = ReadPICTAsPicture(data, size, &error);
    if (!picture) __builtin_trap();
    KillPicture(picture);
    return 0;
}
