// PDF data from outside (the clipboard, image wells, files) through the port: drawn in both
// modes, cut to a page, redrawn at a new size and turned into a picture, on malformed and
// multi-page documents alike. Nothing may crash or leave a temporary file behind.
#include "foundation/globals/GlobalFlags.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/port/PDFContexts.h"
#include "platform/core/Memory.h"

#include <cstddef>
#include <cstdint>

static Handle Copy(const uint8_t* data, size_t size) {
    Handle h = nullptr;
    if (PtrToHand(data, &h, (long)size) != noErr) return nullptr;
    return h;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > (1 << 20)) return 0;
    if (!TheGlobalApplicationFlags) CreateTheGlobalFlagRecords();
    long page = (long)(data[0] % 5);  // 0 .. 4: below, inside and past a short document
    if (Handle h = Copy(data, size)) {
        if (Handle one = ExtractPDFPageFromPDFAndKillOriginal(h, page)) DisposeHandle(one);
    }
    if (Handle h = Copy(data, size)) {
        if (Handle scaled = CreateNewHandleToRescaledPDFAndKillOriginal(h, 0, 0, 40, 30)) DisposeHandle(scaled);
    }
    int ok = 0;
    GraphicsPort port(longRect{0, 30, 0, 40}, 32, &ok);
    if (ok) {
        port.BeginDrawing(nullptr, 1);
        Rect r{0, 0, 30, 40};
        if (Handle h = Copy(data, size)) {
            port.DrawUnlockedPDFInGraphicsPort(h, &r);
            LoadPDFDataIntoPict(h, &r, port.GetOffscreenGWorld());
            CGContextRef context = nullptr;
            if (CreateCGContextForPort(port.GetOffscreenGWorld(), &context) == noErr) {
                longRect ref{0, 30, 0, 40};
                port.ProvideCGContextForScreenDrawingOnlyForReference(context, &ref);
                port.DrawUnlockedPDFInGraphicsPort(h, &r);
                port.ProvideCGContextForScreenDrawingOnlyForReference(nullptr, &ref);
                CGContextRelease(context);
            }
            DisposeHandle(h);
        }
        port.EndDrawing();
    }
    SetGWorld(nullptr, nullptr);
    return 0;
}
