// The PDF-in calls on arbitrary bytes: a document either opens or is refused; page count,
// media boxes (inside and outside 1 .. count) and drawing never fault.
#include "platform/draw/Quartz.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, data, size, nullptr);
    CGPDFDocumentRef document = CGPDFDocumentCreateWithProvider(provider);
    if (document) {
        size_t pages = CGPDFDocumentGetNumberOfPages(document);
        for (int page = 0; page <= (int)pages + 1 && page < 8; ++page) {
            CGRect box = CGPDFDocumentGetMediaBox(document, page);
            if ((page < 1 || page > (int)pages) && box.size.width != 0) __builtin_trap();  // refused pages have no box
        }
        std::vector<uint32_t> pixels(32 * 32, 0xFFFFFFFFu);
        CGContextRef context = CGBitmapContextCreate(pixels.data(), 32, 32, 8, 32 * 4, nullptr, kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little);
        CGContextDrawPDFDocument(context, CGRectMake(0, 0, 32, 32), document, 1);
        CGContextDrawPDFDocument(context, CGRectMake(0, 0, 32, 32), document, 0);
        CGContextRelease(context);
        CGPDFDocumentRelease(document);
    }
    CGDataProviderRelease(provider);
    return 0;
}
