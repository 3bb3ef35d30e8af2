// PICT bytes from the clipboard, drops and picture files: any input is read or refused
// with an error, never read past; what is read writes out again as a picture that reads.
#include "platform/pict/Pict.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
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
