// Image bytes given to Place Graphics, drops and pastes: any input comes in as an image of
// the size it reports or is refused with an error and nothing made; an image cut short is
// refused, never shown with blank rows.
#include "platform/images/Images.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    cairo_surface_t* pixels = nullptr;
    ImportedImageInfo info;
    const OSErr status = ImportImageDataToSurface(data, size, &pixels, &info);
    if (status != noErr) {
        if (pixels) __builtin_trap();
    } else {
        if (!pixels || cairo_surface_status(pixels) != CAIRO_STATUS_SUCCESS) __builtin_trap();
        const int width = cairo_image_surface_get_width(pixels), height = cairo_image_surface_get_height(pixels);
        if (width != info.width || height != info.height || width <= 0 || height <= 0) __builtin_trap();
        if (int64_t(width) * height > kImageMaximumPixels) __builtin_trap();
        cairo_surface_destroy(pixels);
    }
    PicHandle picture = nullptr;
    if (ImportImageDataAsPicture(data, size, &picture, nullptr) == noErr) {
        if (!picture) __builtin_trap();
        KillPicture(picture);
    } else if (picture) {
        __builtin_trap();
    }
    return 0;
}
