// Icon references: every size of an icon family kept, PNG icons, reference counts and the
// registration table, plotting in ports and Quartz contexts (alignment and transforms),
// damaged families refused without harm, and colour icons from the resources.
#include "platform/icons/Icons.h"

#include "platform/core/Memory.h"
#include "platform/draw/QuickDraw.h"
#include "platform/resources/Resources.h"
#include "tests/support/BigEndianBytes.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <glib.h>
#include <glib/gstdio.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

typedef std::vector<uint8_t> Bytes;

// Every registration in these tests goes under this creator, apart from the system icons that are
// looked up under 'macs', and each successful one is unregistered again by its own test.
constexpr OSType kTestCreator = 0x51547374;  // 'QTst'

// Encodes an opaque square of one colour as PNG bytes. The colour is 0xRRGGBB and must fit in 24
// bits, because the fill takes RGBA: 0x00FF00 becomes 0x00FF00FF, with the low byte as alpha.
Bytes SolidPNG(int side, uint32_t rgb) {
    GdkPixbuf* pb = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, side, side);
    gdk_pixbuf_fill(pb, rgb << 8 | 0xFF);
    gchar* buffer = nullptr;
    gsize size = 0;
    EXPECT_TRUE(gdk_pixbuf_save_to_buffer(pb, &buffer, &size, "png", nullptr, nullptr));
    Bytes out(buffer, buffer + size);
    g_free(buffer);
    g_object_unref(pb);
    return out;
}

// The element length counts its own 8-byte header of type and length, so a 256-byte mask is
// written with length 264. The type must have at least four characters.
void AddElement(Bytes* family, const char* type, const Bytes& data) {
    for (int i = 0; i < 4; ++i) family->push_back((uint8_t)type[i]);
    Add32(family, (uint32_t)data.size() + 8);
    family->insert(family->end(), data.begin(), data.end());
}
// The elements are assembled first because the family length in the header covers them as well as
// the header's own 8 bytes.
Bytes Family(const std::vector<std::pair<const char*, Bytes>>& elements) {
    Bytes body;
    for (const auto& e : elements) AddElement(&body, e.first, e.second);
    Bytes out = {'i', 'c', 'n', 's'};
    Add32(&out, (uint32_t)body.size() + 8);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}
// A 16 x 16 run-length image of one colour: each channel is two runs of 128 bytes.
Bytes SolidRunLength16(uint8_t r, uint8_t g, uint8_t b) {
    Bytes out;
    for (uint8_t v : {r, g, b})
        for (int i = 0; i < 2; ++i) {
            // A control byte of 0x80 or more repeats the next byte (control - 125) times: 253 -
            // 125 = 128. Two such runs fill one channel of 16 x 16 = 256 pixels, and three
            // channels make 12 bytes in all.
            out.push_back(0x80 + 125);
            out.push_back(v);
        }
    return out;
}

std::string TempFile(const std::string& name, const Bytes& bytes) {
    // The directory is made on the first call and shared by later ones, so writing the same name
    // again replaces the earlier file.
    static gchar* dir = g_dir_make_tmp("icons-XXXXXX", nullptr);
    std::string path = std::string(dir) + "/" + name;
    EXPECT_TRUE(g_file_set_contents(path.c_str(), (const gchar*)bytes.data(), (gssize)bytes.size(), nullptr));
    return path;
}

// Answers the middle pixel as 0xRRGGBB, without alpha. Row stride and channel count come from the
// pixbuf, since rows may be padded and an image may have three or four channels.
uint32_t PixbufCentre(GdkPixbuf* pb) {
    const guchar* p = gdk_pixbuf_get_pixels(pb) + (gdk_pixbuf_get_height(pb) / 2) * gdk_pixbuf_get_rowstride(pb) +
                      (gdk_pixbuf_get_width(pb) / 2) * gdk_pixbuf_get_n_channels(pb);
    return (uint32_t)p[0] << 16 | (uint32_t)p[1] << 8 | p[2];
}

uint32_t IconPixel(cairo_surface_t* s, int x, int y) {
    // Cairo may hold drawing back, so the surface is flushed before its memory is read directly.
    // The stride is in bytes, hence the row offset is added before the cast to 32-bit pixels.
    cairo_surface_flush(s);
    return ((const uint32_t*)(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s)))[x] & 0xFFFFFF;
}

// An offscreen port that is current for as long as the object lives. It starts out white, so a
// pixel that reads 0xFFFFFF was not drawn on.
struct WhitePort {
    cairo_surface_t* surface;
    CGrafPtr port;
    WhitePort(int w, int h) {
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_destroy(cr);
        port = CreatePortForSurface(surface, w, h, kPortKindGWorld);
        SetPort(port);
    }
    ~WhitePort() {
        // Teardown runs opposite to setup: the port stops being current before it is disposed of,
        // and the surface it was created on goes last.
        SetPort(nullptr);
        DisposePort(port);
        cairo_surface_destroy(surface);
    }
};

TEST(Icons, FamilyKeepsEverySizeAndPNGFilesRegister) {
    std::string icns = TempFile("f.icns", Family({{"ic07", SolidPNG(128, 0x0000FF)},
                                                  {"is32", SolidRunLength16(0, 0xFF, 0)},
                                                  {"s8mk", Bytes(256, 0xFF)}}));
    FSSpec spec{};
    ASSERT_EQ(FSPathMakeFSSpec(icns.c_str(), &spec), noErr);
    IconRef icon = nullptr;
    ASSERT_EQ(RegisterIconRefFromIconFile(kTestCreator, 'fam1', &spec, &icon), noErr);
    ASSERT_TRUE(IsValidIconRef(icon));
    // A size with no image of its own gets an existing image unscaled: 8 answers the 16-pixel one.
    // For 64 the 128-pixel image is expected, although 16 is closer by plain difference (48
    // against 64). The two colours tell which element was used.
    struct {
        int size;
        int width;
        uint32_t colour;
    } sizes[] = {{16, 16, 0x00FF00}, {128, 128, 0x0000FF}, {64, 64, 0x0000FF}, {8, 8, 0x00FF00}};
    for (const auto& s : sizes) {
        GdkPixbuf* pb = CopyIconRefPixbuf(icon, s.size);
        ASSERT_NE(pb, nullptr) << s.size;
        EXPECT_EQ(gdk_pixbuf_get_width(pb), s.width) << s.size;
        EXPECT_EQ(PixbufCentre(pb), s.colour) << s.size;
        g_object_unref(pb);
    }

    std::string png = TempFile("p.png", SolidPNG(32, 0xFF0000));
    FSRef ref{};
    g_strlcpy(ref.path, png.c_str(), sizeof ref.path);
    IconRef pngIcon = nullptr;
    ASSERT_EQ(RegisterIconRefFromFSRef(kTestCreator, 'png1', &ref, &pngIcon), noErr);
    GdkPixbuf* pb = CopyIconRefPixbuf(pngIcon, 32);
    EXPECT_EQ(PixbufCentre(pb), 0xFF0000u);
    g_object_unref(pb);

    // The same family from a handle, as a resource gives it.
    gchar* contents = nullptr;
    gsize length = 0;
    ASSERT_TRUE(g_file_get_contents(icns.c_str(), &contents, &length, nullptr));
    // The block is exactly as long as the file, header included, so its size and the length
    // written in the family agree.
    Handle h = NewHandle((Size)length);
    memcpy(*h, contents, length);
    g_free(contents);
    IconRef fromHandle = nullptr;
    // Here 'icl8' is only the key in the registration table; the family inside the handle is the
    // same one as above.
    EXPECT_EQ(RegisterIconRefFromIconFamily(kTestCreator, 'icl8', reinterpret_cast<IconFamilyHandle>(h), &fromHandle), noErr);
    EXPECT_TRUE(IsValidIconRef(fromHandle));
    DisposeHandle(h);

    // Unregistering gives up the table's reference and the release below gives up the caller's; an
    // icon goes away only after both.
    for (OSType t : {(OSType)'fam1', (OSType)'png1', (OSType)'icl8'}) EXPECT_EQ(UnregisterIconRef(kTestCreator, t), noErr);
    for (IconRef i : {icon, pngIcon, fromHandle}) EXPECT_EQ(ReleaseIconRef(i), noErr);
}

// The count on the first icon runs 2 after registering, 3 after GetIconRef, 4 after
// AcquireIconRef, back to 2 after two releases, 1 after unregistering and 0 after the last
// release.
TEST(Icons, ReferenceCountsAndTheRegistrationTable) {
    std::string png = TempFile("r.png", SolidPNG(16, 0x808080));
    FSSpec spec{};
    ASSERT_EQ(FSPathMakeFSSpec(png.c_str(), &spec), noErr);
    IconRef icon = nullptr;
    ASSERT_EQ(RegisterIconRefFromIconFile(kTestCreator, 'ref1', &spec, &icon), noErr);
    EXPECT_EQ(GetIconRefReferenceCount(icon), 2);  // the table's and the caller's
    IconRef again = nullptr;
    ASSERT_EQ(GetIconRef(kOnSystemDisk, kTestCreator, 'ref1', &again), noErr);
    EXPECT_EQ(again, icon);
    EXPECT_EQ(AcquireIconRef(icon), noErr);
    EXPECT_EQ(GetIconRefReferenceCount(icon), 4);
    EXPECT_EQ(ReleaseIconRef(icon), noErr);
    EXPECT_EQ(ReleaseIconRef(again), noErr);
    EXPECT_EQ(UnregisterIconRef(kTestCreator, 'ref1'), noErr);
    EXPECT_EQ(UnregisterIconRef(kTestCreator, 'ref1'), noSuchIconErr);
    // Starts out non-null so that the null check below proves a failed lookup clears the answer.
    IconRef none = icon;
    EXPECT_EQ(GetIconRef(kOnSystemDisk, kTestCreator, 'ref1', &none), noSuchIconErr);
    EXPECT_EQ(none, nullptr);
    EXPECT_TRUE(IsValidIconRef(icon));  // the caller's reference keeps it
    EXPECT_EQ(ReleaseIconRef(icon), noErr);
    EXPECT_FALSE(IsValidIconRef(icon));
    // The pointer is stale by now and is passed on purpose: a release too many must be answered
    // with an error, not counted.
    EXPECT_EQ(ReleaseIconRef(icon), invalidIconRefErr);
    EXPECT_EQ(AcquireIconRef(nullptr), invalidIconRefErr);

    // The system help icon and the empty and the full trash are always there, three icons,
    // and releasing them never frees them.
    std::vector<IconRef> system;
    for (OSType type : {kHelpIcon, kTrashIcon, kFullTrashIcon}) {
        IconRef i = nullptr;
        ASSERT_EQ(GetIconRef(kOnSystemDisk, kSystemIconsCreator, type, &i), noErr);
        EXPECT_EQ(ReleaseIconRef(i), noErr);
        // One release more than GetIconRef gave references for; a registered icon could be freed
        // this way, a system icon must stay valid.
        EXPECT_EQ(ReleaseIconRef(i), noErr);
        EXPECT_TRUE(IsValidIconRef(i));
        GdkPixbuf* pb = CopyIconRefPixbuf(i, 32);
        EXPECT_NE(pb, nullptr);
        if (pb) g_object_unref(pb);
        system.push_back(i);
    }
    // Indexes follow the order of the loop: 1 is the empty trash and 2 the full one. A failed
    // lookup ends the test earlier, so both entries exist here.
    EXPECT_NE(system[1], system[2]);
}

TEST(Icons, DamagedFamiliesAndOtherFilesAreRefused) {
    Bytes good = Family({{"is32", SolidRunLength16(1, 2, 3)}});
    Bytes lengthPastEnd = good;
    // Bytes 0 to 7 are the family header, 8 to 11 the element type and 12 to 15 its length. The
    // true length is 20 (0x14) in a 28-byte file; 0xFF claims 255.
    lengthPastEnd[15] = 0xFF;  // element length beyond the file
    Bytes shortRuns = Family({{"is32", Bytes{0x80 + 125, 1}}});  // one run where 768 pixels are due
    Bytes runPastEnd = Family({{"il32", Bytes{0xFF, 1, 0x7F}}});  // a literal of 128 with one byte left
    Bytes zeroLength = good;
    // A length of 0 is less than the element's own 8-byte header, and a reader that steps forward
    // by it would never advance.
    zeroLength[12] = zeroLength[13] = zeroLength[14] = zeroLength[15] = 0;
    struct Case {
        const char* name;
        Bytes bytes;
    } cases[] = {{"length past end", lengthPastEnd}, {"short runs", shortRuns}, {"run past end", runPastEnd},
                 {"zero element length", zeroLength}, {"text", Bytes{'h', 'e', 'l', 'l', 'o'}}, {"empty", Bytes{}}};
    for (const Case& c : cases) {
        std::string path = TempFile("bad.icns", c.bytes);
        FSSpec spec{};
        ASSERT_EQ(FSPathMakeFSSpec(path.c_str(), &spec), noErr);
        // A non-null marker that is never dereferenced; it shows that a refused registration sets
        // the answer to null.
        IconRef icon = reinterpret_cast<IconRef>(1);
        EXPECT_EQ(RegisterIconRefFromIconFile(kTestCreator, 'bad1', &spec, &icon), noSuchIconErr) << c.name;
        EXPECT_EQ(icon, nullptr) << c.name;
    }
    // A damaged large element is found out when that size is first drawn: the sizes that
    // decode stand in for it.
    std::string mixed = TempFile("mixed.icns", Family({{"ic07", Bytes{0x89, 'P', 'N', 'G', 1, 2, 3}}, {"is32", SolidRunLength16(0, 0, 0xFF)}}));
    FSSpec mixedSpec{};
    ASSERT_EQ(FSPathMakeFSSpec(mixed.c_str(), &mixedSpec), noErr);
    IconRef mixedIcon = nullptr;
    ASSERT_EQ(RegisterIconRefFromIconFile(kTestCreator, 'mix1', &mixedSpec, &mixedIcon), noErr);
    GdkPixbuf* large = CopyIconRefPixbuf(mixedIcon, 128);
    ASSERT_NE(large, nullptr);
    // The only image that decodes is 16 pixels wide, so a width of 128 means it was enlarged to
    // stand in for the damaged one, unlike the undamaged family above, whose images came back at
    // their own size.
    EXPECT_EQ(gdk_pixbuf_get_width(large), 128);
    EXPECT_EQ(PixbufCentre(large), 0x0000FFu);
    g_object_unref(large);
    UnregisterIconRef(kTestCreator, 'mix1');
    ReleaseIconRef(mixedIcon);

    FSSpec missing{};
    g_strlcpy(missing.path, "/nonexistent/quorel/x.icns", sizeof missing.path);
    IconRef icon = nullptr;
    // A file that does not exist answers fnfErr, distinct from noSuchIconErr for one that exists
    // but holds no icon.
    EXPECT_EQ(RegisterIconRefFromIconFile(kTestCreator, 'bad1', &missing, &icon), fnfErr);
}

TEST(Icons, PlottedInPortsWithAlignmentAndTransforms) {
    std::string png = TempFile("plot.png", SolidPNG(32, 0xFF0000));
    FSSpec spec{};
    ASSERT_EQ(FSPathMakeFSSpec(png.c_str(), &spec), noErr);
    IconRef icon = nullptr;
    ASSERT_EQ(RegisterIconRefFromIconFile(kTestCreator, 'plt1', &spec, &icon), noErr);
    {
        WhitePort p(64, 64);
        // Rect is top, left, bottom, right: 64 wide and 32 high. The square icon keeps its shape
        // and, aligned right, covers x 32 to 63, so x 48 is red and x 16 stays white.
        Rect wide{0, 0, 32, 64};
        ASSERT_EQ(PlotIconRef(&wide, kAlignRight, kTransformNone, kIconServicesNormalUsageFlag, icon), noErr);
        EXPECT_EQ(IconPixel(p.surface, 48, 16), 0xFF0000u);
        EXPECT_EQ(IconPixel(p.surface, 16, 16), 0xFFFFFFu);
        // Centred in the lower half, the icon covers x 16 to 47; x 32 falls inside it and x 8
        // outside.
        Rect below{32, 0, 64, 64};
        ASSERT_EQ(PlotIconRef(&below, kAlignAbsoluteCenter, kTransformSelected, kIconServicesNormalUsageFlag, icon), noErr);
        uint32_t selected = IconPixel(p.surface, 32, 48);
        EXPECT_LT((selected >> 16) & 0xFF, 0xF0u);  // darkened red
        EXPECT_EQ(selected & 0xFFFF, 0u);
        EXPECT_EQ(IconPixel(p.surface, 8, 48), 0xFFFFFFu);
        EXPECT_EQ(PlotIconRef(&wide, kAlignNone, kTransformNone, 0, nullptr), invalidIconRefErr);
    }
    {
        // Quartz: y up, so a rectangle at the origin is the bottom-left corner of the pixels.
        std::vector<uint32_t> pixels(64 * 64, 0xFFFFFFFFu);
        // With this layout each pixel reads as 0xAARRGGBB in a 32-bit word on a little-endian
        // machine, which the shifts and masks below rely on.
        CGContextRef c = CGBitmapContextCreate(pixels.data(), 64, 64, 8, 64 * 4, nullptr, kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little);
        CGRect r = CGRectMake(0, 0, 32, 32);
        ASSERT_EQ(PlotIconRefInContext(c, &r, kAlignNone, kTransformDisabled, nullptr, kPlotIconRefNormalFlags, icon), noErr);
        CGContextRelease(c);
        // The rectangle's y 0 to 32 lands on memory rows 32 to 63, so its centre is row 48. Row 16
        // in the same column must stay white; without the flip the two would change places.
        uint32_t disabled = pixels[48 * 64 + 16] & 0xFFFFFF;
        EXPECT_EQ(disabled >> 16, 0xFFu);
        // Red at half alpha over white leaves green and blue near 0x80, and the bounds leave room
        // for rounding.
        EXPECT_GT(disabled & 0xFF, 0x60u);  // half transparent over white: pink, not red
        EXPECT_LT(disabled & 0xFF, 0xA0u);
        EXPECT_EQ(pixels[16 * 64 + 16], 0xFFFFFFFFu);
    }
    UnregisterIconRef(kTestCreator, 'plt1');
    ReleaseIconRef(icon);
}

TEST(Icons, ColourIconsFromTheResources) {
    gchar* dir = g_dir_make_tmp("cicn-XXXXXX", nullptr);
    std::string rsrc = std::string(dir) + "/rsrc";
    g_mkdir(rsrc.c_str(), 0700);
    Bytes png = SolidPNG(16, 0x00FF00);
    std::string file = std::string(dir) + "/green.png";
    ASSERT_TRUE(g_file_set_contents(file.c_str(), (const gchar*)png.data(), (gssize)png.size(), nullptr));
    // The PNG lies in the bundle directory, beside rsrc and not inside it. Icon 301 is listed but
    // its file is missing, and 302 is not listed at all; both must answer null.
    std::string text = "cicn 300 \"green.png\"\ncicn 301 \"missing.png\"\n";
    ASSERT_TRUE(g_file_set_contents((rsrc + "/icons.rsrc").c_str(), text.c_str(), -1, nullptr));
    const char* old = getenv("QUOREL_RESOURCES_DIR");
    // The value is copied because setenv may invalidate the pointer from getenv; afterwards that
    // pointer only tells whether the variable was set.
    std::string saved = old ? old : "";
    setenv("QUOREL_RESOURCES_DIR", dir, 1);
    // The resources are read again after the variable changes, here and once more after it is
    // restored, so that later tests do not see this temporary directory.
    PlatformReloadResources();

    CIconHandle icon = GetCIcon(300);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ((*icon)->iconBounds.right, 16);
    EXPECT_EQ(GetCIcon(301), nullptr);
    EXPECT_EQ(GetCIcon(302), nullptr);
    {
        WhitePort p(40, 40);
        Rect r{0, 0, 40, 40};
        PlotCIcon(&r, icon);  // stretched over the rectangle
        // At its own size the icon would end at pixel 15, so green at 37 shows it was scaled up to
        // the 40-pixel rectangle.
        EXPECT_EQ(IconPixel(p.surface, 37, 37), 0x00FF00u);
        PlotCIcon(&r, nullptr);  // draws nothing
    }
    DisposeCIcon(icon);
    DisposeCIcon(nullptr);

    if (old)
        setenv("QUOREL_RESOURCES_DIR", saved.c_str(), 1);
    else
        unsetenv("QUOREL_RESOURCES_DIR");
    PlatformReloadResources();
    // Files go before their directories, and rsrc before its parent, because g_rmdir removes only
    // empty directories.
    g_remove(file.c_str());
    g_remove((rsrc + "/icons.rsrc").c_str());
    g_rmdir(rsrc.c_str());
    g_rmdir(dir);
    g_free(dir);
}

}  // namespace
