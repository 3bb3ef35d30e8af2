/*
 * Moves PDF data between files, handles and Quartz contexts, and makes bitmap contexts for
 * drawing. Quartz writes its PDF to a file here, so changing a PDF held in a handle takes a round
 * trip: the handle is opened as a document, a page is drawn into a temporary file, and that file
 * is read back into a new handle. The context must be released before the file is read, since that
 * is when the PDF is finished. Contexts and handles returned belong to the caller.
 */
#include "graphics/port/PDFContexts.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/platform/QuartzStateHelpers.h"
#include "foundation/text/StringHolders.h"
#include "platform/core/Memory.h"
#include "platform/files/Bundle.h"

#include <cstdlib>
#include <cstring>

// A PDF context writing to the file at url, which it releases; null when either fails.
static CGContextRef PDFContextOnTheURL(CFURLRef url, const CGRect* mediaBox) {
    if (!url) return nullptr;
    CGDataConsumerRef consumer = CGDataConsumerCreateWithURL(url);
    // The consumer holds what it needs of the URL, so the reference is dropped here, before the
    // test, and is released whether or not a consumer was made.
    CFRelease(url);
    if (!consumer) return nullptr;
    CGContextRef context = CGPDFContextCreate(consumer, mediaBox, nullptr);
    // The context keeps its own reference to the consumer. Releasing ours here means that the
    // caller's release of the context also ends the consumer and closes the file.
    CGDataConsumerRelease(consumer);
    return context;
}

CGContextRef BxCreatePDFContextFromCFStringRefFileName(const CGRect* mediaBox, CFStringRef path) {
    if (!path) return nullptr;
    return PDFContextOnTheURL(CFURLCreateWithFileSystemPath(nullptr, path, kCFURLPOSIXPathStyle, false), mediaBox);
}

CGContextRef BxCreatePDFContextFromCFSRef(const CGRect* mediaBox, FSRef* file) {
    if (!file) return nullptr;
    return PDFContextOnTheURL(CFURLCreateFromFSRef(nullptr, file), mediaBox);
}

// On success the caller owns both the context and the file named by spec, and must release the
// first before reading the second. After a null result there is nothing to delete: each failure
// past the file's creation removes it here.
CGContextRef CreateCGContextForDataToBeStoredOnTemporaryFile(FSSpec* spec, const CGRect* mediaBox) {
    if (!spec) return nullptr;
    char prefix[64];
    FillInUniqueFileNameStartingWithThis("Bx_AC_", "", prefix, sizeof prefix);
    OSErr err = CreatePrivateTemporaryFile(prefix, ".pdf", spec);
    if (err != noErr) {
        SendCharMessage("@ Could not cre temp file", (long)err);
        return nullptr;
    }
    FSRef ref;
    err = FSpMakeFSRef(spec, &ref);
    if (err != noErr) {
        SendCharMessage("@ Could not cre fsref from fsspec", (long)err);
        FSpDelete(spec);
        return nullptr;
    }
    CGContextRef context = BxCreatePDFContextFromCFSRef(mediaBox, &ref);
    if (!context) FSpDelete(spec);
    return context;
}

// Null covers every failure and also an empty file, so callers can't tell the two apart. Only a
// failure to open is logged, and only when log is set; a failed or short read is silent.
static Handle ReadWholeFile(FSSpec* spec, bool log) {
    if (!spec) return nullptr;
    int ref = 0;
    OSErr err = FSpOpenDF(spec, fsRdPerm, &ref);
    if (err != noErr) {
        if (log) SendCharMessage("@ fopen err: ", (long)err);
        return nullptr;
    }
    long size = 0;
    Handle h = nullptr;
    if (GetEOF(ref, &size) == noErr && size > 0 && (h = NewHandle(size)) != nullptr) {
        // FSRead takes the wanted byte count and puts the number really read in its place, so size
        // is kept apart for the comparison below.
        long count = size;
        // The handle's block may move while unlocked, and FSRead writes through the bare pointer
        // *h.
        HLock(h);
        err = FSRead(ref, &count, *h);
        HUnlock(h);
        if (err != noErr || count != size) {
            DisposeHandle(h);
            h = nullptr;
        }
    }
    FSClose(ref);
    return h;
}

Handle CreateAndLoadPDFDocumentFromExistingFile(FSSpec* spec) { return ReadWholeFile(spec, true); }
Handle ReadHandleDataFromExistingFile(FSSpec* spec) { return ReadWholeFile(spec, false); }

// The handle stays the caller's, whatever the result. It is locked for the whole replacement
// because the callback writes from *data.
OSErr SaveTheHandleDataToFile(FSSpec* spec, Handle data) {
    if (!spec || !data) return paramErr;
    HLock(data);
    long size = (long)GetHandleSize(data);
    // Only exports write their PDF here, a file made again by exporting again: the disk
    // is not waited for.
    OSErr err = ReplaceFileWithoutWaitingForTheDisk(spec->path, [&](int ref) {
        long count = size;
        // The callback answers 1 when the contents are complete and 0 when not. An empty handle
        // skips the write and still succeeds, giving a file of length 0.
        if (size > 0 && (FSWrite(ref, &count, *data) != noErr || count != size)) return 0;
        return SetEOF(ref, size) == noErr ? 1 : 0;
    });
    HUnlock(data);
    return err;
}

CGContextRef BxCreateBitmapContext(long width, long height) {
    // The limit of 32767 a side also keeps the byte count in range: at most 32767 * 4 * 32767,
    // about 4.29 billion, computed in size_t.
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767) return nullptr;
    // Four bytes a pixel with no row padding, so a width of 100 gives rows of 400 bytes. The
    // zeroed memory starts as fully transparent pixels.
    void* memory = std::calloc((size_t)width * 4, (size_t)height);
    if (!memory) return nullptr;
    CGColorSpaceRef space = CGColorSpaceCreateWithName(kCGColorSpaceGenericRGB);
    CGContextRef c = CGBitmapContextCreate(memory, (size_t)width, (size_t)height, 8, (size_t)width * 4, space,
                                           kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little);
    if (space) CGColorSpaceRelease(space);
    if (!c) std::free(memory);
    // Quartz doesn't free memory it was handed, so releasing the context leaves the pixels
    // allocated. Their address can be had from CGBitmapContextGetData while the context still
    // exists.
    return c;
}

// Differs from the version above in using the device RGB colour space and in handing out the pixel
// memory, which the caller frees after releasing the context. On failure memoryOut is left
// untouched.
CGContextRef BxCreateBitmapContext(int width, int height, void** memoryOut) {
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767) return nullptr;
    void* memory = std::calloc((size_t)width * 4, (size_t)height);
    if (!memory) return nullptr;
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    CGContextRef c = CGBitmapContextCreate(memory, (size_t)width, (size_t)height, 8, (size_t)width * 4, space,
                                           kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little);
    if (space) CGColorSpaceRelease(space);
    if (!c) {
        std::free(memory);
        return nullptr;
    }
    if (memoryOut) *memoryOut = memory;
    return c;
}

// Draws page of document into a new temporary PDF of the media box and reads it back; the
// temporary file is gone afterwards. Null on failure.
static Handle RedrawPage(CGPDFDocumentRef document, int page, CGRect box) {
    FSSpec spec;
    CGContextRef context = CreateCGContextForDataToBeStoredOnTemporaryFile(&spec, &box);
    if (!context) return nullptr;
    bx_CGContextBeginPage(0, context, &box);
    // Quartz fits the page's media box to the given rectangle, so a 600 by 800 page drawn into a
    // 300 by 400 box comes out at half size.
    CGContextDrawPDFDocument(context, box, document, page);
    bx_CGContextEndPage(0, context);
    CGContextRelease(context);  // completes the file
    Handle result = CreateAndLoadPDFDocumentFromExistingFile(&spec);
    FSpDelete(&spec);
    return result;
}

Handle ExtractPDFPageFromPDFAndKillOriginal(Handle pdf, long page) {
    if (!pdf) return nullptr;
    HLock(pdf);
    // The provider reads straight from the handle's bytes without copying them. The handle must
    // therefore stay locked and alive until document and provider are both released, which fixes
    // the order of the clean-up below.
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, *pdf, (size_t)GetHandleSize(pdf), nullptr);
    CGPDFDocumentRef document = provider ? CGPDFDocumentCreateWithProvider(provider) : nullptr;
    long count = document ? (long)CGPDFDocumentGetNumberOfPages(document) : 0;
    if (document && count == 1 && page == 1) {
        CGPDFDocumentRelease(document);
        CGDataProviderRelease(provider);
        HUnlock(pdf);
        return pdf;
    }
    Handle result = nullptr;
    // Pages are counted from 1: page 0 (or below) is refused like a page past the end.
    if (document && page >= 1 && page <= count) result = RedrawPage(document, (int)page, CGPDFDocumentGetMediaBox(document, (int)page));
    if (document) CGPDFDocumentRelease(document);
    if (provider) CGDataProviderRelease(provider);
    HUnlock(pdf);
    DisposeHandle(pdf);
    return result;
}

Handle CreateNewHandleToRescaledPDFAndKillOriginal(Handle pdf, double x, double y, double width, double height) {
    if (!pdf) return nullptr;
    HLock(pdf);
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, *pdf, (size_t)GetHandleSize(pdf), nullptr);
    CGPDFDocumentRef document = provider ? CGPDFDocumentCreateWithProvider(provider) : nullptr;
    Handle result = nullptr;
    // No page count is checked here; failure shows only as a null result.
    if (document) result = RedrawPage(document, 1, CGRectMake((float)x, (float)y, (float)width, (float)height));
    if (document) CGPDFDocumentRelease(document);
    if (provider) CGDataProviderRelease(provider);
    HUnlock(pdf);
    if (!result) {
        // Nothing is lost: the caller gets its PDF back as it was.
        SendCharMessage("@ PDF could not be rescaled");
        return pdf;
    }
    DisposeHandle(pdf);
    return result;
}
