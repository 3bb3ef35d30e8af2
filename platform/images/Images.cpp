// Image import over gdk-pixbuf's loaders (chosen by the bytes, not the name), PDF pages
// through the Quartz calls and PICT through our reader; export through gdk-pixbuf's savers.
#include "platform/images/Images.h"

#include "platform/core/System.h"
#include "platform/draw/Quartz.h"
#include "platform/pict/Pict.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gdk/gdk.h>
#include <glib.h>
#include <glib/gstdio.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr size_t kSniffBytes = 4096;

void Log(const std::string& line) { PlatformLog(line.c_str()); }

bool IsPDF(const uint8_t* bytes, size_t size) { return size >= 5 && std::memcmp(bytes, "%PDF-", 5) == 0; }

bool IsPICTFile(const uint8_t* bytes, size_t size) {
    const size_t at = kPICTFileHeaderSize + 10;  // size word and frame, then the version opcode
    return size >= at + 4 && bytes[at] == 0x00 && bytes[at + 1] == 0x11 && bytes[at + 2] == 0x02 && bytes[at + 3] == 0xFF;
}

bool ReadFileBytes(const char* path, size_t limit, std::vector<uint8_t>* out) {
    if (!path || !*path) return false;
    FILE* f = fopen(path, "rb");
    if (!f) return false;
    out->clear();
    uint8_t buffer[65536];
    size_t n;
    while (out->size() < limit && (n = fread(buffer, 1, std::min(sizeof buffer, limit - out->size()), f)) > 0) out->insert(out->end(), buffer, buffer + n);
    bool ok = !ferror(f);
    fclose(f);
    return ok;
}

void NoRelease(void*, const void*, size_t) {}

cairo_surface_t* NewImageSurface(int64_t width, int64_t height) {
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767 || width * height > kImageMaximumPixels) return nullptr;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, (int)width, (int)height);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    return s;
}

// The first page of a PDF drawn into a Cairo context over (0, 0, width, height), y down;
// false when it could not be drawn (nothing is drawn then).
bool DrawFirstPDFPage(cairo_t* cr, CGPDFDocumentRef document, double width, double height) {
    CGContextRef context = CGContextCreateForCairo(cr, height, true);
    if (!context) return false;
    const bool drawn = CGContextDrawPDFPage(context, CGRectMake(0, 0, width, height), document, 1);
    CGContextRelease(context);
    return drawn;
}

struct PDFPage {
    CGDataProviderRef provider = nullptr;
    CGPDFDocumentRef document = nullptr;
    double width = 0, height = 0;
    ~PDFPage() {
        if (document) CGPDFDocumentRelease(document);
        if (provider) CGDataProviderRelease(provider);
    }
    OSErr Open(const uint8_t* bytes, size_t size) {
        provider = CGDataProviderCreateWithData(nullptr, bytes, size, NoRelease);
        document = provider ? CGPDFDocumentCreateWithProvider(provider) : nullptr;
        if (!document || CGPDFDocumentGetNumberOfPages(document) < 1) {
            Log("Image import: the PDF cannot be read");
            return paramErr;
        }
        CGRect box = CGPDFDocumentGetMediaBox(document, 1);
        width = std::ceil(std::fabs(box.size.width));
        height = std::ceil(std::fabs(box.size.height));
        if (!(width >= 1 && height >= 1 && width <= 32767 && height <= 32767) || width * height > (double)kImageMaximumPixels) {
            Log("Image import: the PDF page's size is out of range");
            return memFullErr;
        }
        return noErr;
    }
    // The page as the importer describes it: its size at 72 dots an inch.
    void Describe(ImportedImageInfo* info) const {
        if (!info) return;
        info->width = (int32_t)width;
        info->height = (int32_t)height;
        info->hRes = info->vRes = 72;
        info->format = "pdf";
    }
};

void PaintWhite(cairo_t* cr, double width, double height) {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The loaders are chosen by the content types the MIME database guesses from the bytes.
// X bitmaps are C text with no magic of their own there, so they are recognised here by
// their first definition.
GdkPixbufLoader* NewLoaderFor(const uint8_t* bytes, size_t size) {
    static const char kDefine[] = "#define ";
    if (size > 8 && std::memcmp(bytes, kDefine, 8) == 0) {
        std::string head((const char*)bytes, std::min<size_t>(size, 256));
        size_t line = head.find('\n');
        if (head.substr(0, line).find("_width ") != std::string::npos) {
            GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("xbm", nullptr);
            if (loader) return loader;
        }
    }
    return gdk_pixbuf_loader_new();
}

struct LoaderGuard {
    bool tooLarge = false;
    std::vector<std::pair<int, int>> rows;  // the row spans the loader filled, [first, end)
};

void OnSizePrepared(GdkPixbufLoader* loader, int width, int height, gpointer data) {
    if (width <= 0 || height <= 0 || (int64_t)width * height > kImageMaximumPixels || width > 32767 || height > 32767) {
        static_cast<LoaderGuard*>(data)->tooLarge = true;
        gdk_pixbuf_loader_set_size(loader, 0, 0);  // a zero size makes the loader stop before it allocates
    }
}

// Recognising a file needs only the loader its bytes choose, never the pixels: the loader
// is stopped as soon as it knows the image's size, as a PNG header claiming 30000 x 30000
// pixels would otherwise have it fill 2.7 GB before a chooser could offer the file.
void StopBeforeThePixels(GdkPixbufLoader* loader, int, int, gpointer) { gdk_pixbuf_loader_set_size(loader, 0, 0); }

void OnAreaUpdated(GdkPixbufLoader*, int, int y, int, int height, gpointer data) {
    if (height > 0) static_cast<LoaderGuard*>(data)->rows.emplace_back(y, y + height);
}

// Some loaders end a file cut short without an error, leaving the rows they never read
// blank, so a damaged file would come in as a partly empty image. Every row of the image
// must have been filled. An animation's first frame may cover only part of its canvas;
// its loader reports missing frames itself.
bool EveryRowFilled(LoaderGuard* guard, int height, const std::string& format) {
    if (format == "gif" || format == "ani") return true;
    std::sort(guard->rows.begin(), guard->rows.end());
    int reached = 0;
    for (const auto& span : guard->rows) {
        if (span.first > reached) return false;
        reached = std::max(reached, span.second);
    }
    return reached >= height;
}

double OptionDPI(GdkPixbuf* pb, const char* key) {
    const gchar* text = gdk_pixbuf_get_option(pb, key);
    double v = text ? g_ascii_strtod(text, nullptr) : 0;
    return v > 0 && v < 1e6 ? v : 72;
}

// A BMP's loader takes room for the information header its size field claims, and for
// everything up to the pixels' offset, before it reads them (up to 4 GiB from four bytes);
// a header or an offset beyond the file is refused first.
bool BMPHeaderFitsTheFile(const uint8_t* bytes, size_t size) {
    if (size < 2 || bytes[0] != 'B' || bytes[1] != 'M') return true;
    if (size < 18) return false;
    auto le32 = [&](size_t at) {
        return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 | uint32_t(bytes[at + 3]) << 24;
    };
    return le32(14) <= size - 14 && le32(10) <= size;
}

OSErr DecodeWithLoader(const uint8_t* bytes, size_t size, cairo_surface_t** pixels, ImportedImageInfo* info) {
    if (!BMPHeaderFitsTheFile(bytes, size)) {
        Log("Image import: the BMP header is longer than the file");
        return paramErr;
    }
    GdkPixbufLoader* loader = NewLoaderFor(bytes, size);
    LoaderGuard guard;
    g_signal_connect(loader, "size-prepared", G_CALLBACK(OnSizePrepared), &guard);
    g_signal_connect(loader, "area-updated", G_CALLBACK(OnAreaUpdated), &guard);
    GError* error = nullptr;
    bool ok = gdk_pixbuf_loader_write(loader, bytes, size, &error);
    ok = gdk_pixbuf_loader_close(loader, ok ? &error : nullptr) && ok;
    GdkPixbuf* loaded = ok ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    GdkPixbufFormat* format = gdk_pixbuf_loader_get_format(loader);
    std::string formatName;
    if (format) {
        gchar* name = gdk_pixbuf_format_get_name(format);
        formatName = name ? name : "";
        g_free(name);
    }
    OSErr result = noErr;
    if (guard.tooLarge) {
        Log("Image import: the image is too large");
        result = memFullErr;
    } else if (!loaded) {
        Log(std::string("Image import: no reader takes the data") + (error ? std::string(": ") + error->message : std::string()));
        result = paramErr;
    } else if (!EveryRowFilled(&guard, gdk_pixbuf_get_height(loaded), formatName)) {
        Log("Image import: the image data ends before its last row");
        result = paramErr;
    }
    if (error) g_error_free(error);
    if (result != noErr) {
        g_object_unref(loader);
        return result;
    }
    GdkPixbuf* upright = gdk_pixbuf_apply_embedded_orientation(loaded);
    int w = gdk_pixbuf_get_width(upright), h = gdk_pixbuf_get_height(upright);
    cairo_surface_t* s = NewImageSurface(w, h);
    if (!s) result = memFullErr;
    if (s) {
        cairo_t* cr = cairo_create(s);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        gdk_cairo_set_source_pixbuf(cr, upright, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(s);
        if (info) {
            info->width = w;
            info->height = h;
            info->hRes = OptionDPI(loaded, "x-dpi");
            info->vRes = OptionDPI(loaded, "y-dpi");
            info->format = formatName;
        }
        *pixels = s;
    }
    g_object_unref(upright);
    g_object_unref(loader);
    return result;
}

OSErr ReadFileForImport(const char* path, std::vector<uint8_t>* bytes) {
    if (!path || !*path) return paramErr;
    if (!g_file_test(path, G_FILE_TEST_IS_REGULAR)) return fnfErr;
    // No image we take comes near this; a larger file is refused before it is read.
    constexpr size_t kLargestFile = size_t(1) << 30;
    GStatBuf st;
    if (g_stat(path, &st) == 0 && (uint64_t)st.st_size > kLargestFile) {
        Log(std::string("Image import: the file is too large: ") + path);
        return memFullErr;
    }
    if (!ReadFileBytes(path, kLargestFile + 1, bytes)) return ioErr;
    if (bytes->size() > kLargestFile) return memFullErr;
    return noErr;
}

// Pixels of any surface as an ARGB32 image surface (a new reference).
cairo_surface_t* ImagePixels(cairo_surface_t* surface) {
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return nullptr;
    cairo_surface_flush(surface);
    if (cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE) return cairo_surface_reference(surface);
    cairo_rectangle_t extents;
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_RECORDING || !cairo_recording_surface_get_extents(surface, &extents)) return nullptr;
    cairo_surface_t* s = NewImageSurface((int64_t)std::ceil(extents.width), (int64_t)std::ceil(extents.height));
    if (!s) return nullptr;
    cairo_t* cr = cairo_create(s);
    cairo_set_source_surface(cr, surface, -extents.x, -extents.y);
    cairo_paint(cr);
    cairo_destroy(cr);
    return s;
}

gboolean AppendBytes(const gchar* buffer, gsize count, GError**, gpointer data) {
    auto* out = static_cast<std::vector<uint8_t>*>(data);
    out->insert(out->end(), (const uint8_t*)buffer, (const uint8_t*)buffer + count);
    return TRUE;
}

void PutLE32(uint8_t* p, uint32_t v) {
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
    p[2] = (uint8_t)(v >> 16);
    p[3] = (uint8_t)(v >> 24);
}

OSErr WriteBytesSafely(const char* path, const std::vector<uint8_t>& bytes) {
    if (!path || !*path) return paramErr;
    // An exported image is made again by exporting again: the disk is not waited for.
    return ReplaceFileWithoutWaitingForTheDisk(path, [&](int refNum) {
        long count = (long)bytes.size();
        return FSWrite(refNum, &count, bytes.data()) == noErr && count == (long)bytes.size() ? 1 : 0;
    });
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Recognising

Boolean CanImportImagePath(const char* path) {
    std::vector<uint8_t> head;
    if (!path || !g_file_test(path, G_FILE_TEST_IS_REGULAR) || !ReadFileBytes(path, kSniffBytes, &head) || head.empty()) return 0;
    if (IsPDF(head.data(), head.size()) || IsPICTFile(head.data(), head.size())) return 1;
    GdkPixbufLoader* loader = NewLoaderFor(head.data(), head.size());
    g_signal_connect(loader, "size-prepared", G_CALLBACK(StopBeforeThePixels), nullptr);
    gdk_pixbuf_loader_write(loader, head.data(), head.size(), nullptr);
    GdkPixbufFormat* format = gdk_pixbuf_loader_get_format(loader);
    if (!format) {
        // A file shorter than the loader's look-ahead is recognised on closing.
        gdk_pixbuf_loader_close(loader, nullptr);
        format = gdk_pixbuf_loader_get_format(loader);
    } else {
        gdk_pixbuf_loader_close(loader, nullptr);
    }
    g_object_unref(loader);
    return format ? 1 : 0;
}

Boolean CanImportImageFile(const FSSpec* file) { return file ? CanImportImagePath(file->path) : 0; }

// ---------------------------------------------------------------------------------------
// Import

OSErr ImportImageDataToSurface(const uint8_t* bytes, size_t size, cairo_surface_t** pixels, ImportedImageInfo* info) {
    if (!pixels) return paramErr;
    *pixels = nullptr;
    if (!bytes || size == 0) return paramErr;
    if (IsPDF(bytes, size)) {
        PDFPage page;
        OSErr err = page.Open(bytes, size);
        if (err != noErr) return err;
        cairo_surface_t* s = NewImageSurface((int64_t)page.width, (int64_t)page.height);
        if (!s) return memFullErr;
        cairo_t* cr = cairo_create(s);
        PaintWhite(cr, page.width, page.height);
        // A damaged page (a broken embedded font among them) is not drawn: an image of it
        // would be a white page, or a surface in error that puts every context painting it
        // in error too.
        const bool drawn = DrawFirstPDFPage(cr, page.document, page.width, page.height) &&
                           cairo_status(cr) == CAIRO_STATUS_SUCCESS && cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
        cairo_destroy(cr);
        if (!drawn) {
            cairo_surface_destroy(s);
            Log("Image import: the PDF page cannot be drawn");
            return paramErr;
        }
        cairo_surface_flush(s);
        page.Describe(info);
        *pixels = s;
        return noErr;
    }
    if (IsPICTFile(bytes, size)) {
        Rect frame;
        std::string why;
        OSErr err = ReadPICTToSurface(bytes + kPICTFileHeaderSize, size - kPICTFileHeaderSize, &frame, pixels, &why);
        if (err != noErr) {
            Log("Image import: " + why);
            return err;
        }
        if (info) {
            info->width = frame.right - frame.left;
            info->height = frame.bottom - frame.top;
            info->hRes = info->vRes = 72;
            info->format = "pict";
        }
        return noErr;
    }
    return DecodeWithLoader(bytes, size, pixels, info);
}

OSErr ImportImageFileToSurface(const char* path, cairo_surface_t** pixels, ImportedImageInfo* info) {
    if (pixels) *pixels = nullptr;
    std::vector<uint8_t> bytes;
    OSErr err = ReadFileForImport(path, &bytes);
    if (err != noErr) return err;
    return ImportImageDataToSurface(bytes.data(), bytes.size(), pixels, info);
}

OSErr ImportImageFileToGWorld(const FSSpec* file, GWorldPtr* world, ImportedImageInfo* info) {
    if (!world) return paramErr;
    *world = nullptr;
    if (!file) return paramErr;
    cairo_surface_t* pixels = nullptr;
    ImportedImageInfo local;
    OSErr err = ImportImageFileToSurface(file->path, &pixels, &local);
    if (err != noErr) return err;
    Rect bounds{0, 0, (int16_t)local.height, (int16_t)local.width};
    GWorldPtr gw = nullptr;
    err = NewGWorld(&gw, 32, &bounds, nullptr, nullptr, 0);
    if (err == noErr && gw) {
        cairo_surface_t* target = GetPortSurface(gw);
        cairo_t* cr = cairo_create(target);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, pixels, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_mark_dirty(target);
        *world = gw;
        if (info) *info = local;
    } else if (err == noErr) {
        err = memFullErr;
    }
    cairo_surface_destroy(pixels);
    return err;
}

PicHandle NewPictureFromSurface(cairo_surface_t* pixels) {
    if (!pixels || cairo_surface_get_type(pixels) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
    int w = cairo_image_surface_get_width(pixels), h = cairo_image_surface_get_height(pixels);
    if (w <= 0 || h <= 0 || w > 32767 || h > 32767) return nullptr;
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    CGrafPtr port = CreatePortForSurface(scratch, w, h, kPortKindGWorld);
    cairo_surface_destroy(scratch);
    if (!port) return nullptr;
    GrafPtr saved;
    GetPort(&saved);
    SetPort(port);
    Rect frame{0, 0, (int16_t)h, (int16_t)w};
    PicHandle picture = OpenPicture(&frame);
    if (picture) {
        cairo_t* cr = GetPortCairoContext(port);
        if (cr) {
            cairo_save(cr);
            cairo_set_source_surface(cr, pixels, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        ClosePicture();
    }
    SetPort(saved);
    DisposePort(port);
    return picture;
}

OSErr ImportImageDataAsPicture(const uint8_t* bytes, size_t size, PicHandle* picture, ImportedImageInfo* info) {
    if (!picture) return paramErr;
    *picture = nullptr;
    if (bytes && IsPDF(bytes, size)) {
        // The page stays vectors inside the picture. A page that cannot be drawn is found
        // by drawing it once as pixels: the picture only records it, and would put the
        // context it is later drawn on in error.
        cairo_surface_t* trial = nullptr;
        OSErr err = ImportImageDataToSurface(bytes, size, &trial, nullptr);
        if (err != noErr) return err;
        cairo_surface_destroy(trial);
        PDFPage page;
        err = page.Open(bytes, size);
        if (err != noErr) return err;
        cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        CGrafPtr port = CreatePortForSurface(scratch, (int32_t)page.width, (int32_t)page.height, kPortKindGWorld);
        cairo_surface_destroy(scratch);
        if (!port) return memFullErr;
        GrafPtr saved;
        GetPort(&saved);
        SetPort(port);
        Rect frame{0, 0, (int16_t)page.height, (int16_t)page.width};
        PicHandle pic = OpenPicture(&frame);
        if (pic) {
            cairo_t* cr = GetPortCairoContext(port);
            if (cr) {
                PaintWhite(cr, page.width, page.height);
                DrawFirstPDFPage(cr, page.document, page.width, page.height);
            }
            ClosePicture();
        }
        SetPort(saved);
        DisposePort(port);
        if (!pic) return memFullErr;
        page.Describe(info);
        *picture = pic;
        return noErr;
    }
    cairo_surface_t* pixels = nullptr;
    OSErr err = ImportImageDataToSurface(bytes, size, &pixels, info);
    if (err != noErr) return err;
    *picture = NewPictureFromSurface(pixels);
    cairo_surface_destroy(pixels);
    return *picture ? noErr : memFullErr;
}

OSErr ImportImageFileAsPicture(const FSSpec* file, PicHandle* picture, ImportedImageInfo* info) {
    if (picture) *picture = nullptr;
    if (!file || !picture) return paramErr;
    std::vector<uint8_t> bytes;
    OSErr err = ReadFileForImport(file->path, &bytes);
    if (err != noErr) return err;
    return ImportImageDataAsPicture(bytes.data(), bytes.size(), picture, info);
}

namespace {
// Whether the file's first bytes are those of a picture one of the readers takes. The
// choosers preview every file the user points at, most of them data: those are told apart
// by their header, neither read whole nor reported as pictures that failed.
bool LooksLikeAPicture(const char* path) {
    if (!path || !g_file_test(path, G_FILE_TEST_IS_REGULAR)) return false;
    std::vector<uint8_t> head;
    constexpr size_t kHead = kPICTFileHeaderSize + 64;
    if (!ReadFileBytes(path, kHead, &head)) return false;
    if (IsPDF(head.data(), head.size()) || IsPICTFile(head.data(), head.size())) return true;
    return gdk_pixbuf_get_file_info(path, nullptr, nullptr) != nullptr;
}
} // namespace

GdkPixbuf* CreateImageThumbnail(const char* path, int maxSide) {
    if (maxSide <= 0 || !LooksLikeAPicture(path)) return nullptr;
    cairo_surface_t* pixels = nullptr;
    if (ImportImageFileToSurface(path, &pixels, nullptr) != noErr || !pixels) return nullptr;
    int w = cairo_image_surface_get_width(pixels), h = cairo_image_surface_get_height(pixels);
    double scale = std::min(1.0, std::min((double)maxSide / w, (double)maxSide / h));
    int tw = std::max(1, (int)std::lround(w * scale)), th = std::max(1, (int)std::lround(h * scale));
    cairo_surface_t* thumb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tw, th);
    cairo_t* cr = cairo_create(thumb);
    cairo_scale(cr, (double)tw / w, (double)th / h);
    cairo_set_source_surface(cr, pixels, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    GdkPixbuf* pb = gdk_pixbuf_get_from_surface(thumb, 0, 0, tw, th);
    cairo_surface_destroy(thumb);
    cairo_surface_destroy(pixels);
    return pb;
}

// ---------------------------------------------------------------------------------------
// Export

int ExportSurfaceToImageData(cairo_surface_t* surface, ImageExportFormat format, double dpi, std::vector<uint8_t>* out) {
    if (!out) return 0;
    out->clear();
    const char* type = format == kImageExportPNG ? "png" : format == kImageExportJPEG ? "jpeg" : format == kImageExportTIFF ? "tiff" : format == kImageExportBMP ? "bmp" : nullptr;
    if (!type) return 0;
    cairo_surface_t* pixels = ImagePixels(surface);
    if (!pixels) {
        Log("Image export: the surface has no pixels to write");
        return 0;
    }
    int w = cairo_image_surface_get_width(pixels), h = cairo_image_surface_get_height(pixels);
    if (w <= 0 || h <= 0) {
        cairo_surface_destroy(pixels);
        return 0;
    }
    bool opaque = format == kImageExportJPEG || format == kImageExportBMP;
    if (opaque) {
        cairo_surface_t* flat = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cairo_t* cr = cairo_create(flat);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_surface(cr, pixels, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(pixels);
        pixels = flat;
    }
    GdkPixbuf* pb = gdk_pixbuf_get_from_surface(pixels, 0, 0, w, h);
    cairo_surface_destroy(pixels);
    if (!pb) {
        Log("Image export: no memory for the pixels");
        return 0;
    }
    if (!(dpi > 0 && dpi < 1e5)) dpi = 72;
    gchar* dpiText = g_strdup_printf("%d", (int)std::lround(dpi));
    GError* error = nullptr;
    gboolean ok;
    if (format == kImageExportJPEG)
        ok = gdk_pixbuf_save_to_callback(pb, AppendBytes, out, type, &error, "quality", "92", "x-dpi", dpiText, "y-dpi", dpiText, nullptr);
    else if (format == kImageExportBMP)
        ok = gdk_pixbuf_save_to_callback(pb, AppendBytes, out, type, &error, nullptr);
    else
        ok = gdk_pixbuf_save_to_callback(pb, AppendBytes, out, type, &error, "x-dpi", dpiText, "y-dpi", dpiText, nullptr);
    g_free(dpiText);
    g_object_unref(pb);
    if (!ok) {
        Log(std::string("Image export: ") + (error ? error->message : "the encoder failed"));
        if (error) g_error_free(error);
        out->clear();
        return 0;
    }
    if (format == kImageExportBMP && out->size() >= 46 && (*out)[14] == 40) {
        // The saver leaves the resolution of the information header at 0: pixels per metre.
        uint32_t perMetre = (uint32_t)std::lround(dpi / 0.0254);
        PutLE32(out->data() + 38, perMetre);
        PutLE32(out->data() + 42, perMetre);
    }
    return 1;
}

OSErr ExportSurfaceToImageFile(cairo_surface_t* surface, const char* path, ImageExportFormat format, double dpi) {
    if (!path || !*path) return paramErr;
    std::vector<uint8_t> bytes;
    if (!ExportSurfaceToImageData(surface, format, dpi, &bytes)) return paramErr;
    return WriteBytesSafely(path, bytes);
}

OSErr ExportGWorldToImageFile(GWorldPtr world, const char* path, ImageExportFormat format, double dpi) {
    cairo_surface_t* surface = world ? GetPortSurface(world) : nullptr;
    if (!surface) return paramErr;
    return ExportSurfaceToImageFile(surface, path, format, dpi);
}

int ExportPictureToImageData(PicHandle picture, ImageExportFormat format, double dpi, std::vector<uint8_t>* out) {
    cairo_surface_t* pixels = RenderPictureToSurface(picture, 0);
    if (!pixels) {
        Log("Image export: the picture cannot be rendered");
        return 0;
    }
    int ok = ExportSurfaceToImageData(pixels, format, dpi, out);
    cairo_surface_destroy(pixels);
    return ok;
}

OSErr ExportPictureToImageFile(PicHandle picture, const char* path, ImageExportFormat format, double dpi) {
    if (!path || !*path) return paramErr;
    std::vector<uint8_t> bytes;
    if (!ExportPictureToImageData(picture, format, dpi, &bytes)) return paramErr;
    return WriteBytesSafely(path, bytes);
}
