// Image import by content for every loader format with a small fixture made here, PDF
// first pages and PICT files, resolutions carried both ways, export to the four formats
// written safely, offscreen worlds, thumbnails, and damaged or oversized input refused.
#include "platform/core/System.h"
#include "platform/images/Images.h"

#include "platform/pict/Pict.h"
#include "tests/support/BigEndianBytes.h"
#include "tests/support/SourceFolder.h"

#include <cairo-pdf.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <glib.h>
#include <glib/gstdio.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Builds small images, PDF pages and damaged files, runs them through the import and export calls
// and checks error codes, sizes, resolutions and single pixels. The helpers hand file contents
// around as Bytes, which stay empty when an encoder fails. WriteTemp puts them in one temporary
// folder shared by the whole process wherever a test needs a path. PixelAt and Near then compare
// ARGB32 pixels, with room for the losses of JPEG. The tests that watch the log collect its lines
// in a static vector through a hook and set the hook back to null afterwards.
typedef std::vector<uint8_t> Bytes;

Bytes FromText(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A 4 x 3 pixbuf: red everywhere but a blue right column.
GdkPixbuf* TestPixbuf() {
    // gdk_pixbuf_new does not clear its memory, so the loops must write every pixel.
    GdkPixbuf* pb = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            // Rows may be padded, so a row is found through the rowstride and not through width x
            // 3. Without an alpha channel a pixel takes three bytes.
            guchar* p = gdk_pixbuf_get_pixels(pb) + y * gdk_pixbuf_get_rowstride(pb) + x * 3;
            p[0] = x == 3 ? 0 : 255;
            p[1] = 0;
            p[2] = x == 3 ? 255 : 0;
        }
    return pb;
}

// A writer that is absent or fails gives empty bytes. The loader test takes that as a failure only
// where the matching loader is installed.
Bytes Saved(const char* type) {
    GdkPixbuf* pb = TestPixbuf();
    gchar* buffer = nullptr;
    gsize size = 0;
    // The first null declines the GError, the second ends the list of options before it starts.
    bool ok = gdk_pixbuf_save_to_buffer(pb, &buffer, &size, type, nullptr, nullptr);
    g_object_unref(pb);
    Bytes out;
    if (ok) out.assign(buffer, buffer + size);
    g_free(buffer);
    return out;
}

// A w x h image of changing colours saved without compression, so that a cut through
// its file falls among its rows.
Bytes SavedUncompressed(const char* type, int w, int h) {
    GdkPixbuf* pb = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            guchar* p = gdk_pixbuf_get_pixels(pb) + y * gdk_pixbuf_get_rowstride(pb) + x * 3;
            // The casts wrap the values at 256: x = 36 gives 252 and x = 37 gives 259, stored as
            // 3. Neighbouring pixels therefore differ all along a row.
            p[0] = (guchar)(x * 7);
            p[1] = (guchar)(y * 5);
            p[2] = (guchar)(x ^ y);
        }
    gchar* buffer = nullptr;
    gsize size = 0;
    // Level 0 makes the PNG writer store its rows unshrunk. The other writer used here, BMP, gets
    // no options.
    bool ok = std::strcmp(type, "png") == 0
                  ? gdk_pixbuf_save_to_buffer(pb, &buffer, &size, type, nullptr, "compression", "0", nullptr)
                  : gdk_pixbuf_save_to_buffer(pb, &buffer, &size, type, nullptr, nullptr);
    g_object_unref(pb);
    Bytes out;
    if (ok) out.assign(buffer, buffer + size);
    g_free(buffer);
    return out;
}

// The share must lie between 0 and 1, as a larger one would read past the end. The count is
// rounded down: 0.6 of 101 bytes keeps 60.
Bytes FirstPart(const Bytes& bytes, double share) { return Bytes(bytes.begin(), bytes.begin() + (long)(bytes.size() * share)); }

// The CRC-32 that ends each PNG chunk, worked out bit by bit without a table. It starts from all
// ones and is inverted at the end, so no input at all gives 0.
uint32_t Crc(const uint8_t* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // 0u - (c & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // goes in only when a one is shifted out. From c = 1 the step gives 0xEDB88320, from c = 2
        // it gives 1.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    }
    return ~c;
}

// Each pair makes one page: the width of a bar filled from the left edge, and its colour as
// 0xRRGGBB. The page size w x h is in points, which at 72 dpi equals pixels.
Bytes PDFOfPages(const std::vector<std::pair<double, uint32_t>>& pages, double w, double h) {
    Bytes out;
    cairo_surface_t* s = cairo_pdf_surface_create_for_stream(
        [](void* closure, const unsigned char* data, unsigned int length) {
            // Cairo delivers the document in pieces, so each is added behind the ones before it.
            static_cast<Bytes*>(closure)->insert(static_cast<Bytes*>(closure)->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &out, w, h);
    cairo_t* cr = cairo_create(s);
    for (const auto& page : pages) {
        uint32_t c = page.second;
        // The shift binds tighter than the mask, so 0x00FF00 splits into 0, 1 and 0.
        cairo_set_source_rgb(cr, (c >> 16 & 0xFF) / 255.0, (c >> 8 & 0xFF) / 255.0, (c & 0xFF) / 255.0);
        cairo_rectangle(cr, 0, 0, page.first, h);
        cairo_fill(cr);
        // Ends this page. Without it the bars of all pages would be painted over one another on a
        // single page.
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    // The end of the document goes through the callback only now, so out is not a complete PDF
    // before this call.
    cairo_surface_finish(s);
    cairo_surface_destroy(s);
    return out;
}

// Needs an image surface with 32-bit pixels and a point inside it. The flush brings pending
// drawing into memory before it is read. The stride counts bytes, so the row offset is added
// before the cast to 32-bit pixels.
uint32_t PixelAt(cairo_surface_t* s, int x, int y) {
    cairo_surface_flush(s);
    return ((const uint32_t*)(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s)))[x];
}

// Compares the four bytes one by one, alpha included: 0xFFFE0000 and 0xFFFF0000 are near at
// tolerance 1 and not at 0. The casts to int keep a negative difference from wrapping round.
bool Near(uint32_t a, uint32_t b, int tolerance) {
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs((int)(a >> shift & 0xFF) - (int)(b >> shift & 0xFF)) > tolerance) return false;
    return true;
}

std::string TempDir() {
    // Being static, the folder is made on the first call and shared by all tests of the process,
    // so two files that must exist together need different names.
    static gchar* dir = g_dir_make_tmp("images-XXXXXX", nullptr);
    return dir;
}
// Replaces a file of the same name. A failed write marks the test as failed but still returns the
// path.
std::string WriteTemp(const std::string& name, const Bytes& bytes) {
    std::string path = TempDir() + "/" + name;
    EXPECT_TRUE(g_file_set_contents(path.c_str(), (const gchar*)bytes.data(), (gssize)bytes.size(), nullptr));
    return path;
}
// A file that cannot be read gives the same empty Bytes as an empty file.
Bytes ReadImageFileBytes(const std::string& path) {
    gchar* c = nullptr;
    gsize n = 0;
    if (!g_file_get_contents(path.c_str(), &c, &n, nullptr)) return Bytes();
    Bytes out(c, c + n);
    g_free(c);
    return out;
}

TEST(ImageImport, OneImageOfEachLoaderFormatByContent) {
    struct Fixture {
        Bytes bytes;
        int width, height;
        uint32_t firstPixel;  // 0xAARRGGBB
        int tolerance;
    };
    // The key serves twice: it is looked up among the installed loaders and is also the format
    // name the import must report, so it has to be spelled as gdk-pixbuf spells it.
    std::map<std::string, Fixture> fixtures;
    const uint32_t red = 0xFFFF0000, blue = 0xFF0000FF, black = 0xFF000000;
    // JPEG is lossy and the blue column shares an 8 x 8 block with the first pixel, so its red may
    // be off by up to 40 in each channel. The other four must match exactly.
    for (const char* t : {"png", "jpeg", "tiff", "bmp", "ico"}) fixtures[t] = {Saved(t), 4, 3, red, t == std::string("jpeg") ? 40 : 0};
    fixtures["gif"] = {{0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2C,
                        0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B},
                       1, 1, red, 0};
    Bytes pnm = FromText("P6\n2 1\n255\n");
    // The samples are added as raw bytes because a string literal passed to FromText would end at
    // its first zero.
    pnm.insert(pnm.end(), {0xFF, 0, 0, 0, 0, 0xFF});
    fixtures["pnm"] = {pnm, 2, 1, red, 0};
    // The only row reads "br", so the first pixel is the blue one.
    fixtures["xpm"] = {FromText("/* XPM */\nstatic char * x[] = {\n\"2 1 2 1\",\n\"r c #FF0000\",\n\"b c #0000FF\",\n\"br\"};\n"), 2, 1, blue, 0};
    // XBM puts the lowest bit leftmost and paints set bits black, so 0x01 blackens the first of
    // the eight pixels.
    fixtures["xbm"] = {FromText("#define x_width 8\n#define x_height 1\nstatic unsigned char x_bits[] = {\n   0x01};\n"), 8, 1, black, 0};
    fixtures["svg"] = {FromText("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"2\"><rect width=\"4\" height=\"2\" fill=\"#ff0000\"/></svg>"),
                       4, 2, red, 0};
    Bytes tga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 24, 0x20};
    tga.insert(tga.end(), {0, 0, 0xFF, 0xFF, 0, 0});  // blue, green, red order: red then blue
    fixtures["tga"] = {tga, 2, 1, red, 0};
    // An icon family of one 16 x 16 run-length image with its mask, all blue.
    Bytes family = {'i', 'c', 'n', 's'};
    Bytes rle;
    // A lead byte of 0x80 or more repeats the next byte (lead - 125) times. 0x80 + 125 is 253 and
    // gives 128 copies, so two runs fill the 256 pixels of a channel. The channels follow as red,
    // green, blue.
    for (uint8_t v : {0, 0, 0xFF})
        for (int i = 0; i < 2; ++i) rle.insert(rle.end(), {0x80 + 125, v});
    // Lengths in an icon family count their own 8-byte headers. With 12 bytes of runs the whole
    // comes to 8 + 8 + 12 + 8 + 256 = 292, the image entry to 20 and the mask entry to 264.
    Add32(&family, (uint32_t)(8 + 8 + rle.size() + 8 + 256));
    family.insert(family.end(), {'i', 's', '3', '2'});
    Add32(&family, (uint32_t)(8 + rle.size()));
    family.insert(family.end(), rle.begin(), rle.end());
    family.insert(family.end(), {'s', '8', 'm', 'k'});
    Add32(&family, 8 + 256);
    family.insert(family.end(), 256, 0xFF);
    fixtures["icns"] = {family, 16, 16, blue, 0};

    // Formats whose files cannot be made small here (animated cursors, QuickTime images)
    // and loaders some machines add are reported, not failed.
    std::set<std::string> installed;
    GSList* formats = gdk_pixbuf_get_formats();
    for (GSList* f = formats; f; f = f->next) {
        gchar* name = gdk_pixbuf_format_get_name((GdkPixbufFormat*)f->data);
        installed.insert(name);
        g_free(name);
    }
    // Only the list is freed, as the formats in it belong to gdk-pixbuf. The names were copies and
    // had to be freed one by one.
    g_slist_free(formats);
    std::string uncovered;
    for (const std::string& name : installed)
        if (!fixtures.count(name)) uncovered += name + " ";
    if (!uncovered.empty()) std::printf("loader formats without a fixture: %s\n", uncovered.c_str());

    // Fixtures whose loader is not installed are skipped, so the count is kept to stop the test
    // from passing with next to nothing tried.
    int tested = 0;
    for (const auto& [name, f] : fixtures) {
        if (!installed.count(name)) continue;
        ASSERT_FALSE(f.bytes.empty()) << name;
        // The name says nothing: content decides.
        std::string path = WriteTemp("fixture-" + name + ".dat", f.bytes);
        EXPECT_TRUE(CanImportImagePath(path.c_str())) << name;
        cairo_surface_t* s = nullptr;
        ImportedImageInfo info;
        // Stops the test on failure, since the pixel checks below need a surface.
        ASSERT_EQ(ImportImageFileToSurface(path.c_str(), &s, &info), noErr) << name;
        EXPECT_EQ(info.format, name);
        EXPECT_EQ(info.width, f.width) << name;
        EXPECT_EQ(info.height, f.height) << name;
        EXPECT_TRUE(Near(PixelAt(s, 0, 0), f.firstPixel, f.tolerance)) << name << " " << std::hex << PixelAt(s, 0, 0);
        cairo_surface_destroy(s);
        ++tested;
    }
    EXPECT_GE(tested, 5);
}

TEST(ImageImport, PDFFirstPageAndPICTFilesAndPictureForms) {
    // Both pages are filled from edge to edge, so red at the centre shows that the second was not
    // drawn: it would have covered the first in blue.
    Bytes pdf = PDFOfPages({{100, 0xFF0000}, {100, 0x0000FF}}, 100, 50);
    std::string path = WriteTemp("two-pages.bin", pdf);
    EXPECT_TRUE(CanImportImagePath(path.c_str()));
    cairo_surface_t* s = nullptr;
    ImportedImageInfo info;
    ASSERT_EQ(ImportImageFileToSurface(path.c_str(), &s, &info), noErr);
    EXPECT_EQ(info.format, "pdf");
    EXPECT_EQ(info.width, 100);
    EXPECT_EQ(info.height, 50);
    EXPECT_EQ(PixelAt(s, 50, 25), 0xFFFF0000u);  // the first page
    cairo_surface_destroy(s);

    // A half-width rectangle: the rest of the page is white.
    Bytes half = PDFOfPages({{50, 0x00FF00}}, 100, 50);
    PicHandle pic = nullptr;
    ASSERT_EQ(ImportImageDataAsPicture(half.data(), half.size(), &pic, &info), noErr);
    EXPECT_EQ((*pic)->picFrame.bottom, 50);
    EXPECT_EQ((*pic)->picFrame.right, 100);
    cairo_surface_t* drawn = RenderPictureToSurface(pic, 0);
    EXPECT_EQ(PixelAt(drawn, 25, 25), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(drawn, 75, 25), 0xFFFFFFFFu);
    cairo_surface_destroy(drawn);

    // That picture as a PICT file, imported back by content.
    std::string pictPath = TempDir() + "/picture.bin";
    ASSERT_EQ(WritePICTFile(pictPath.c_str(), pic, 0x70727677), noErr);
    // The picture is gone before the file is read, so the pixels checked next can come only from
    // the file.
    KillPicture(pic);
    EXPECT_TRUE(CanImportImagePath(pictPath.c_str()));
    ASSERT_EQ(ImportImageFileToSurface(pictPath.c_str(), &s, &info), noErr);
    EXPECT_EQ(info.format, "pict");
    EXPECT_EQ(PixelAt(s, 25, 25), 0xFF00FF00u);
    cairo_surface_destroy(s);

    // Any image as a picture and as an offscreen world.
    std::string png = WriteTemp("image.png", Saved("png"));
    FSSpec spec{};
    ASSERT_EQ(FSPathMakeFSSpec(png.c_str(), &spec), noErr);
    ASSERT_EQ(ImportImageFileAsPicture(&spec, &pic, &info), noErr);
    drawn = RenderPictureToSurface(pic, 0);
    EXPECT_EQ(cairo_image_surface_get_width(drawn), 4);
    // x = 3 is the blue column, so a picture mirrored or shifted sideways would show red here.
    EXPECT_EQ(PixelAt(drawn, 3, 1), 0xFF0000FFu);
    cairo_surface_destroy(drawn);
    KillPicture(pic);
    GWorldPtr world = nullptr;
    ASSERT_EQ(ImportImageFileToGWorld(&spec, &world, &info), noErr);
    Rect bounds;
    GetPixBounds(GetGWorldPixMap(world), &bounds);
    // Width and height are taken as differences, so the test does not depend on where the bounds
    // begin.
    EXPECT_EQ(bounds.right - bounds.left, 4);
    EXPECT_EQ(bounds.bottom - bounds.top, 3);
    // The last pixel of the last row, which a row too few or a wrong row length would miss.
    EXPECT_EQ(PixelAt(GetPortSurface(world), 3, 2), 0xFF0000FFu);
    std::string out = TempDir() + "/world.png";
    ASSERT_EQ(ExportGWorldToImageFile(world, out.c_str(), kImageExportPNG, 72), noErr);
    DisposeGWorld(world);
    ASSERT_EQ(ImportImageFileToSurface(out.c_str(), &s, &info), noErr);
    EXPECT_EQ(PixelAt(s, 0, 0), 0xFFFF0000u);
    cairo_surface_destroy(s);
}

TEST(ImageExport, FourFormatsCarryTheResolutionAndTransparencyWhereTheyCan) {
    // Cairo clears a new image surface to zero, which in ARGB32 is full transparency.
    cairo_surface_t* src = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 4);
    cairo_t* cr = cairo_create(src);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_rectangle(cr, 0, 0, 4, 4);
    cairo_fill(cr);  // the right half stays transparent
    cairo_destroy(cr);
    struct Case {
        ImageExportFormat format;
        const char* name;
        bool keepsAlpha;
        int tolerance;
    } cases[] = {{kImageExportPNG, "png", true, 0}, {kImageExportJPEG, "jpeg", false, 40}, {kImageExportTIFF, "tiff", true, 0}, {kImageExportBMP, "bmp", false, 0}};
    for (const Case& c : cases) {
        // Each format is encoded in memory and imported again, so the checks cover the writer and
        // the reader together.
        Bytes bytes;
        ASSERT_EQ(ExportSurfaceToImageData(src, c.format, 144, &bytes), 1) << c.name;
        cairo_surface_t* back = nullptr;
        ImportedImageInfo info;
        ASSERT_EQ(ImportImageDataToSurface(bytes.data(), bytes.size(), &back, &info), noErr) << c.name;
        EXPECT_EQ(info.format, c.name);
        EXPECT_EQ(info.width, 8);
        EXPECT_TRUE(Near(PixelAt(back, 1, 1), 0xFFFF0000u, c.tolerance)) << c.name;
        // x = 6 lies in the unpainted half. PNG and TIFF must bring back 0, while JPEG and BMP
        // must show white.
        EXPECT_TRUE(Near(PixelAt(back, 6, 1), c.keepsAlpha ? 0u : 0xFFFFFFFFu, c.tolerance)) << c.name << " " << std::hex << PixelAt(back, 6, 1);
        if (c.format == kImageExportBMP) {
            ASSERT_GE(bytes.size(), 46u);
            // Puts the little-endian horizontal resolution of the BMP header together. The top
            // byte is cast first because shifting a byte of 128 or more by 24 would overflow an
            // int.
            uint32_t perMetre = bytes[38] | bytes[39] << 8 | bytes[40] << 16 | (uint32_t)bytes[41] << 24;
            // BMP stores whole pixels per metre: 144 / 0.0254 = 5669.3, kept as 5669.
            EXPECT_EQ(perMetre, 5669u);  // 144 dpi
        } else {
            // The margin allows for rounding in the file. PNG, for one, also keeps whole pixels
            // per metre, so 144 dpi comes back as 5669 x 0.0254 = 143.99.
            EXPECT_NEAR(info.hRes, 144, 0.6) << c.name;
            EXPECT_NEAR(info.vRes, 144, 0.6) << c.name;
        }
        cairo_surface_destroy(back);
    }
    cairo_surface_destroy(src);
}

TEST(ImageExport, FilesAreReplacedSafely) {
    std::string path = WriteTemp("keep.png", FromText("the old contents"));
    // Nothing to write: the old file stays.
    EXPECT_NE(ExportSurfaceToImageFile(nullptr, path.c_str(), kImageExportPNG, 72), noErr);
    EXPECT_EQ(ReadImageFileBytes(path), FromText("the old contents"));
    cairo_surface_t* src = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3, 3);
    // The name ends in .png but TIFF is asked for: the format argument decides what is written,
    // and the import below goes by the content.
    ASSERT_EQ(ExportSurfaceToImageFile(src, path.c_str(), kImageExportTIFF, 300), noErr);
    cairo_surface_destroy(src);
    cairo_surface_t* back = nullptr;
    ImportedImageInfo info;
    ASSERT_EQ(ImportImageFileToSurface(path.c_str(), &back, &info), noErr);
    EXPECT_EQ(info.format, "tiff");
    EXPECT_NEAR(info.hRes, 300, 0.6);
    cairo_surface_destroy(back);
}

TEST(ImageImport, ThumbnailsFitWithoutEnlarging) {
    GdkPixbuf* big = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 400, 300);
    // The colour is given as RGBA. The pixbuf has no alpha channel, so the last byte has no
    // effect.
    gdk_pixbuf_fill(big, 0x336699FF);
    std::string path = TempDir() + "/big.jpg.png";
    ASSERT_TRUE(gdk_pixbuf_save(big, path.c_str(), "png", nullptr, nullptr));
    g_object_unref(big);
    GdkPixbuf* thumb = CreateImageThumbnail(path.c_str(), 100);
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(gdk_pixbuf_get_width(thumb), 100);
    // The longer side sets the scale: 100 / 400 = 0.25, and 300 x 0.25 = 75.
    EXPECT_EQ(gdk_pixbuf_get_height(thumb), 75);
    g_object_unref(thumb);
    // 1000 is more than either side, so the size must stay at 400 x 300.
    thumb = CreateImageThumbnail(path.c_str(), 1000);
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(gdk_pixbuf_get_width(thumb), 400);
    g_object_unref(thumb);
    EXPECT_EQ(CreateImageThumbnail(WriteTemp("noise.txt", FromText("no image")).c_str(), 100), nullptr);
}

// The file choosers preview whatever the user points at, mostly data files: those get no
// preview and are no failure to report.
TEST(ImageImport, APreviewOfADataFileIsNoneAndNothingIsLogged) {
    // The hook is a lambda without captures, so it can reach the vector only if that is static. It
    // is cleared first because its contents outlive one run of the test.
    static std::vector<std::string> logged;
    logged.clear();
    PlatformSetLogHook([](const char* message) { logged.emplace_back(message); });
    const std::string csv = WriteTemp("table.csv", FromText("a,b\n1,2\n3,4\n"));
    const std::string pdf = WriteTemp("page.pdf", FromText("%PDF-1.4 but no page"));
    EXPECT_EQ(CreateImageThumbnail(csv.c_str(), 128), nullptr);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // vector.
    EXPECT_TRUE(logged.empty()) << logged.front();
    // Tried only after the log was checked, because the silence is required for the data file
    // alone.
    EXPECT_EQ(CreateImageThumbnail(pdf.c_str(), 128), nullptr) << "a damaged picture is still no preview";
    PlatformSetLogHook(nullptr);
}

// A BMP whose information header or pixel offset lies beyond the file (near 4 GiB here) is
// refused before the loader takes room for that much.
TEST(ImageImport, ABMPHeaderLongerThanTheFileIsRefusedBeforeItIsRead) {
    static std::vector<std::string> logged;
    PlatformSetLogHook([](const char* message) { logged.emplace_back(message); });
    struct Case {
        const char* name;
        Bytes head;
    } cases[] = {
        {"header size", {'B', 'M', 0x7A, 0x01, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0, 0x28, 0x00, 0x00, 0xFF}},
        {"pixel offset", {'B', 'M', 0x7A, 0x01, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0xE7, 0x28, 0x00, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        // Each case is compared with a vector of exactly one message, so lines left by the case
        // before would fail it.
        logged.clear();
        Bytes bmp = c.head;
        // Zeros fill each case up to 146 bytes, far short of the length its head claims.
        bmp.resize(146, 0);
        cairo_surface_t* s = nullptr;
        EXPECT_EQ(ImportImageDataToSurface(bmp.data(), bmp.size(), &s, nullptr), paramErr) << c.name;
        EXPECT_EQ(s, nullptr) << c.name;
        EXPECT_EQ(logged, std::vector<std::string>{"Image import: the BMP header is longer than the file"}) << c.name;
    }
    PlatformSetLogHook(nullptr);
    // A whole BMP still comes in.
    Bytes whole = SavedUncompressed("bmp", 8, 4);
    cairo_surface_t* image = nullptr;
    ASSERT_EQ(ImportImageDataToSurface(whole.data(), whole.size(), &image, nullptr), noErr);
    cairo_surface_destroy(image);
}

// A PNG of 74 bytes whose header claims 30000 x 30000 pixels of four bytes (3.6 GB).
Bytes OversizedPNG() {
    Bytes bomb = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // Type and data are gathered apart from the length, because the CRC of a PNG chunk covers the
    // first two and not the length.
    Bytes ihdr = {'I', 'H', 'D', 'R'};
    // 30000 x 30000 is 900,000,000 pixels, against the import limit of 67,108,864.
    Add32(&ihdr, 30000);
    Add32(&ihdr, 30000);
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    // The length counts the data alone: two sizes of 4 bytes and 5 single bytes make 13. The 4
    // bytes of the type are left out, here as in the chunks below.
    Add32(&bomb, 13);
    bomb.insert(bomb.end(), ihdr.begin(), ihdr.end());
    Add32(&bomb, Crc(ihdr.data(), ihdr.size()));
    Bytes idat = {'I', 'D', 'A', 'T', 0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01};  // the loader sizes the image at its first data
    Add32(&bomb, 8);
    bomb.insert(bomb.end(), idat.begin(), idat.end());
    Add32(&bomb, Crc(idat.data(), idat.size()));
    Bytes iend = {'I', 'E', 'N', 'D'};
    Add32(&bomb, 0);
    bomb.insert(bomb.end(), iend.begin(), iend.end());
    Add32(&bomb, Crc(iend.data(), iend.size()));
    return bomb;
}

// The process's peak resident size so far, in kilobytes.
long PeakResidentKilobytes() {
    struct rusage usage {};
    // On Linux ru_maxrss is in kilobytes and never falls, so the difference of two readings shows
    // only growth beyond the earlier peak.
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The choosers and drags ask of every file they show whether it is a picture: a small file
// claiming a huge image is recognised without room being taken for its pixels (the peak
// would rise by its 3.6 GB), and its import is then refused as too large.
TEST(ImageImport, RecognisingAnOversizedImageTakesNoRoomForItsPixels) {
    const std::string path = WriteTemp("oversized.png", OversizedPNG());
    // Read after the file was made, so the cost of making it is not counted.
    const long before = PeakResidentKilobytes();
    EXPECT_TRUE(CanImportImagePath(path.c_str()));
    EXPECT_EQ(CreateImageThumbnail(path.c_str(), 128), nullptr);
    // 256 x 1024 kilobytes are 256 MB: ample for what loaders need for themselves, and far below
    // the 3.6 GB of pixels.
    EXPECT_LT(PeakResidentKilobytes() - before, 256L * 1024) << "kilobytes taken on top of the peak before";
    cairo_surface_t* s = nullptr;
    EXPECT_EQ(ImportImageFileToSurface(path.c_str(), &s, nullptr), memFullErr);
}

TEST(ImageImport, DamagedForeignAndOversizedInputIsRefused) {
    Bytes png = Saved("png");
    Bytes truncated(png.begin(), png.begin() + (long)png.size() / 2);
    // A PNG header claiming 30000 x 30000 pixels: refused before anything of that size exists.
    Bytes bomb = OversizedPNG();
    Bytes pdfWithoutDocument = FromText("%PDF-1.4\nnothing else");
    // After the 512-byte header come a 2-byte size and an 8-byte frame. Both stay zero, which
    // makes the frame empty, and the version opcode follows at 512 + 10.
    Bytes pictHeaderOnly(512 + 14, 0);
    pictHeaderOnly[512 + 10 + 1] = 0x11;
    pictHeaderOnly[512 + 10 + 2] = 0x02;
    pictHeaderOnly[512 + 10 + 3] = 0xFF;
    // Files cut among their rows, which their loaders end without an error.
    Bytes ppm = FromText("P6\n64 48\n255\n");
    // With its 13-byte header the file has 9229 bytes, of which a share of 0.6 keeps 5537. That
    // leaves 5524 bytes of samples: 28 whole rows of 192 bytes and part of the next.
    for (int i = 0; i < 64 * 48 * 3; ++i) ppm.push_back((uint8_t)(i * 13));
    struct Case {
        const char* name;
        Bytes bytes;
        OSErr expected;
    } cases[] = {{"truncated png", truncated, paramErr},
                 {"png cut among its rows", FirstPart(SavedUncompressed("png", 64, 48), 0.6), paramErr},
                 {"bmp cut among its rows", FirstPart(SavedUncompressed("bmp", 64, 48), 0.6), paramErr},
                 {"ppm cut among its rows", FirstPart(ppm, 0.6), paramErr},
                 // Its damaged Type 3 font leaves a surface it is drawn on in an error state.
                 {"pdf page that cannot be drawn",
                  ReadImageFileBytes(std::string(QuorelSourceFolder()) + "/fuzz/corpus/image_import/page_with_a_broken_font.pdf"),
                  paramErr},
                 {"text", FromText("just some words\n"), paramErr},
                 {"oversized png", bomb, memFullErr},
                 {"pdf without a document", pdfWithoutDocument, paramErr},
                 {"pict with an empty frame", pictHeaderOnly, paramErr}};
    for (const Case& c : cases) {
        // The pointer starts out as a value that is not null and is never followed, so the null
        // check below passes only if the failed import clears it.
        cairo_surface_t* s = reinterpret_cast<cairo_surface_t*>(1);
        EXPECT_EQ(ImportImageDataToSurface(c.bytes.data(), c.bytes.size(), &s, nullptr), c.expected) << c.name;
        EXPECT_EQ(s, nullptr) << c.name;
        PicHandle pic = reinterpret_cast<PicHandle>(1);
        // The table gives the code for the surface form. The picture form has to fail too, but
        // with no particular code.
        EXPECT_NE(ImportImageDataAsPicture(c.bytes.data(), c.bytes.size(), &pic, nullptr), noErr) << c.name;
        EXPECT_EQ(pic, nullptr) << c.name;
    }
    // The same files whole come in with every row.
    for (const Bytes& whole : {SavedUncompressed("png", 64, 48), SavedUncompressed("bmp", 64, 48), ppm}) {
        cairo_surface_t* image = nullptr;
        ImportedImageInfo info;
        ASSERT_EQ(ImportImageDataToSurface(whole.data(), whole.size(), &image, &info), noErr) << info.format;
        EXPECT_EQ(info.height, 48);
        cairo_surface_destroy(image);
    }
    // Text under a .png name must not count as an image.
    EXPECT_FALSE(CanImportImagePath(WriteTemp("words.png", FromText("just some words\n")).c_str()));
    cairo_surface_t* s = nullptr;
    // A missing file has its own code, so a caller can tell it from content that nothing reads.
    EXPECT_EQ(ImportImageFileToSurface((TempDir() + "/missing.png").c_str(), &s, nullptr), fnfErr);
    EXPECT_FALSE(CanImportImagePath((TempDir() + "/missing.png").c_str()));
}

}  // namespace
