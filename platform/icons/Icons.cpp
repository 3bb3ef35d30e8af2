// Icon references and colour icons over gdk-pixbuf. An icon family is taken apart element
// by element, so that every size it holds is kept: PNG elements go through gdk-pixbuf when
// a size is first drawn (start-up registers hundreds of families whose large sizes are
// seldom shown; the smallest is decoded at once to prove the family), the run-length 24-bit
// elements with their 8-bit masks are decoded here; a family that gives nothing that way
// is handed whole to gdk-pixbuf's own icns loader.
#include "platform/icons/Icons.h"

#include "platform/core/Memory.h"
#include "platform/core/System.h"
#include "platform/draw/QuickDraw.h"
#include "platform/resources/Resources.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gdk/gdk.h>
#include <glib/gstdio.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

// Keeps reference-counted icons and hands them out by creator and type, or draws them into cairo
// surfaces, the current port or a Quartz context. Bytes become a list of images sorted by side;
// the list is wrapped in a counted record, which is entered in the live set and then in the
// registration table. Drawing calls first look the reference up in the live set, then pick a side,
// decode it if it still waits, and place it in the caller's rectangle. The live set, the table and
// the four system icons are shared without a lock. Colour icons take a separate path, with their
// own handle and no counting.
struct IconImage {
    int side = 0;                   // pixels, as the element declares it
    GdkPixbuf* pixbuf = nullptr;    // null until decoded
    std::vector<uint8_t> encoded;   // PNG bytes waiting to be decoded
    bool failed = false;
};

// The record behind an IconRef. The count starts at 1 for whoever made it: the registration table,
// or this module for a system icon. Each pixbuf in the list is owned here and let go by
// FreeImages, and ImageForSize relies on the order of the list.
struct OpaqueIconRef {
    int32_t references = 1;
    std::vector<IconImage> images;  // distinct sides, smallest first
};

// Holds the pixbuf of a colour icon outside the handle, whose block carries just a pointer to it.
// DisposeCIcon must therefore free this before the handle goes.
struct PlatformCIconImage {
    GdkPixbuf* pixbuf = nullptr;
};

namespace {

// Both tables live as long as the process: registered icons stay registered until it ends.
std::unordered_set<IconRef>& gLiveIcons = *new std::unordered_set<IconRef>;
// A reference handed to a caller is counted in addition to the table's own.
std::map<std::pair<OSType, OSType>, IconRef>& gRegistered = *new std::map<std::pair<OSType, OSType>, IconRef>;  // each entry holds one reference
IconRef gHelpIcon = nullptr;                                // held by this module for good
IconRef gFolderIcon = nullptr;                              // held by this module for good
IconRef gTrashIcon = nullptr, gFullTrashIcon = nullptr;     // held by this module for good

// Each byte is widened to unsigned before the shift, because a top byte of 0x80 or more would
// otherwise be shifted into the sign bit of an int.
uint32_t ReadBE32(const uint8_t* p) { return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3]; }
// Packs four characters with the first in the highest byte, the same order ReadBE32 gives, so the
// two results compare directly: "icns" becomes 0x69636E73. The array length of 5 admits just four
// characters and their terminator; other lengths do not compile.
constexpr OSType Code(const char (&s)[5]) {
    return (OSType)(uint8_t)s[0] << 24 | (OSType)(uint8_t)s[1] << 16 | (OSType)(uint8_t)s[2] << 8 | (uint8_t)s[3];
}

// Decodes any format gdk-pixbuf knows and gives a pixbuf the caller must unref, or null for empty
// or unreadable data.
GdkPixbuf* PixbufFromBytes(const uint8_t* data, size_t size) {
    if (!data || size == 0) return nullptr;
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
    GError* error = nullptr;
    GdkPixbuf* result = nullptr;
    if (gdk_pixbuf_loader_write(loader, data, size, &error) && gdk_pixbuf_loader_close(loader, &error)) {
        // This pixbuf is borrowed from the loader and goes with it, so a copy has to be taken
        // before the unref below.
        GdkPixbuf* p = gdk_pixbuf_loader_get_pixbuf(loader);
        if (p) result = gdk_pixbuf_add_alpha(p, FALSE, 0, 0, 0);  // always RGBA, a copy we own
    } else {
        // A loader has to be closed before its last unref, after a failure too. The first failure
        // is already held in error, so this call passes no place for a second one.
        gdk_pixbuf_loader_close(loader, nullptr);
    }
    if (error) g_error_free(error);
    g_object_unref(loader);
    return result;
}

// One channel of a run-length element: a byte below 0x80 copies that many plus one bytes,
// any other repeats the next byte (byte - 125) times.
bool DecodeIconRunLength(const uint8_t* data, size_t size, size_t* pos, uint8_t* out, size_t count, size_t stride) {
    // Worked example: 02 0A 0B 0C 82 FF writes 0A 0B 0C and then FF five times, since 0x82 is 130
    // and 130 - 125 = 5. The position is shared with the caller, so the next channel starts where
    // this one stopped.
    size_t n = 0;
    while (n < count) {
        if (*pos >= size) return false;
        uint8_t c = data[(*pos)++];
        if (c < 0x80) {
            size_t run = (size_t)c + 1;
            // A run must fit both in what is left of the channel and in what is left of the input.
            // One that would cross into the next channel fails the whole image rather than being
            // cut short.
            if (run > count - n || run > size - *pos) return false;
            for (size_t i = 0; i < run; ++i) out[(n++) * stride] = data[(*pos)++];
        } else {
            size_t run = (size_t)c - 125;
            if (run > count - n || *pos >= size) return false;
            uint8_t v = data[(*pos)++];
            for (size_t i = 0; i < run; ++i) out[(n++) * stride] = v;
        }
    }
    return true;
}

// Builds an RGBA pixbuf from colour data stored as three whole channels one after another, and a
// separate mask of one byte a pixel. Answers null when a channel ends early or a run does not fit;
// the caller owns the result.
GdkPixbuf* DecodeRunLengthImage(const uint8_t* data, size_t size, int side, bool leadingZeros, const uint8_t* mask, size_t maskSize) {
    size_t n = (size_t)side * side;
    GdkPixbuf* pb = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, side, side);
    if (!pb) return nullptr;
    int stride = gdk_pixbuf_get_rowstride(pb);
    // Everything starts at 255, so an image whose mask is absent or too short comes out fully
    // opaque.
    std::vector<uint8_t> rgba(n * 4, 255);
    size_t pos = leadingZeros ? 4 : 0;
    bool ok = pos <= size;
    // The length alone tells the two layouts apart: for side 16 there are 256 pixels, so exactly
    // 1024 bytes after any leading zeros means uncompressed.
    if (ok && size - pos == n * 4) {
        // Stored without compression: one padding byte and three colour bytes a pixel.
        for (size_t i = 0; i < n; ++i)
            for (int c = 0; c < 3; ++c) rgba[i * 4 + c] = data[pos + i * 4 + 1 + c];
    } else {
        // Starting at byte c and stepping by 4 spreads each channel over the interleaved pixels.
        // The loop stops at the first channel that fails.
        for (int c = 0; ok && c < 3; ++c) ok = DecodeIconRunLength(data, size, &pos, rgba.data() + c, n, 4);
    }
    if (!ok) {
        g_object_unref(pb);
        return nullptr;
    }
    if (mask && maskSize >= n)
        for (size_t i = 0; i < n; ++i) rgba[i * 4 + 3] = mask[i];
    guchar* px = gdk_pixbuf_get_pixels(pb);
    // Copied row by row because the pixbuf's rows may be padded beyond side * 4 bytes.
    for (int y = 0; y < side; ++y) std::memcpy(px + (size_t)y * stride, rgba.data() + (size_t)y * side * 4, (size_t)side * 4);
    return pb;
}

// Takes over the reference to pb in every case, so callers must not unref it afterwards. An image
// with neither pixbuf nor bytes is dropped, which lets callers pass on the result of a failed
// decode unchecked.
void AddImage(std::vector<IconImage>* images, int side, GdkPixbuf* pb, std::vector<uint8_t> encoded) {
    if (!pb && encoded.empty()) return;
    // The first image of a side wins. Callers therefore set the preference by the order in which
    // they add.
    for (const IconImage& i : *images)
        if (i.side == side) {
            if (pb) g_object_unref(pb);
            return;
        }
    IconImage image;
    image.side = side;
    image.pixbuf = pb;
    image.encoded = std::move(encoded);
    images->push_back(std::move(image));
    // Sorting at each insertion keeps the smallest-first order that ImageForSize and the family
    // check depend on.
    std::sort(images->begin(), images->end(), [](const IconImage& a, const IconImage& b) { return a.side < b.side; });
}
// Files the image under its real width, for sources that declare no side of their own.
void AddImage(std::vector<IconImage>* images, GdkPixbuf* pb) {
    if (pb) AddImage(images, gdk_pixbuf_get_width(pb), pb, {});
}

// Decodes a waiting image on first use and answers the pixbuf, still owned by the image, or null.
// The failed flag makes a bad element cost one attempt, not one at each drawing.
GdkPixbuf* Decoded(IconImage* image) {
    if (!image->pixbuf && !image->failed) {
        image->pixbuf = PixbufFromBytes(image->encoded.data(), image->encoded.size());
        image->failed = image->pixbuf == nullptr;
        // Swapping with an empty vector gives the memory back, which clear() need not do. The
        // bytes are of no more use whether decoding worked or not.
        std::vector<uint8_t>().swap(image->encoded);
    }
    return image->pixbuf;
}

// Drops just the list's own references; a pixbuf handed out by CopyIconRefPixbuf lives on through
// the reference its caller holds.
void FreeImages(std::vector<IconImage>* images) {
    for (IconImage& i : *images)
        if (i.pixbuf) g_object_unref(i.pixbuf);
    images->clear();
}

// The elements of an icon family. Every length is checked against what is left.
void ReadIconFamily(const uint8_t* data, size_t size, std::vector<IconImage>* images) {
    // Other data leaves the list empty, which is the sign for NewIconFromBytes to try gdk-pixbuf
    // on the whole.
    if (size < 8 || ReadBE32(data) != Code("icns")) return;
    // The smaller of the declared and the real length is used, so a header claiming too much
    // cannot lead the walk past the end, and bytes after the declared end are ignored.
    size_t total = std::min<size_t>(ReadBE32(data + 4), size);
    struct Element {
        OSType type;
        const uint8_t* data;
        size_t size;
    };
    std::vector<Element> elements;
    for (size_t pos = 8; pos + 8 <= total;) {
        // The length counts the element's own 8-byte header: an element at 8 with length 108 has
        // 100 bytes of data, and the next starts at 116. A length below 8 would not move the walk
        // past the header, and 0 would loop for ever. A bad length ends the walk but keeps the
        // elements found before it.
        uint32_t length = ReadBE32(data + pos + 4);
        if (length < 8 || length > total - pos) break;
        elements.push_back({ReadBE32(data + pos), data + pos + 8, (size_t)length - 8});
        pos += length;
    }
    auto find = [&](OSType t) -> const Element* {
        for (const Element& e : elements)
            if (e.type == t) return &e;
        return nullptr;
    };
    struct Encoded {
        OSType type;
        int side;
    };
    static const Encoded kEncoded[] = {{Code("icp4"), 16},  {Code("icp5"), 32},  {Code("icp6"), 64},  {Code("ic07"), 128},
                                       {Code("ic08"), 256}, {Code("ic09"), 512}, {Code("ic10"), 1024}, {Code("ic11"), 32},
                                       {Code("ic12"), 64},  {Code("ic13"), 256}, {Code("ic14"), 512}};
    // The bytes are copied, as the elements merely point into the caller's data while the images
    // outlive it. Where two types give the same side, such as icp5 and ic11 at 32, the one that
    // comes first in the family is kept.
    for (const Element& e : elements)
        for (const Encoded& k : kEncoded)
            if (e.type == k.type && e.size > 0) AddImage(images, k.side, nullptr, std::vector<uint8_t>(e.data, e.data + e.size));
    struct RunLength {
        OSType image, mask;
        int side;
        bool zeros;
    };
    static const RunLength kRunLength[] = {{Code("is32"), Code("s8mk"), 16, false},
                                           {Code("il32"), Code("l8mk"), 32, false},
                                           {Code("ih32"), Code("h8mk"), 48, false},
                                           {Code("it32"), Code("t8mk"), 128, true}};
    // These follow the encoded elements, so a run-length image is used just for a side that none
    // of those has taken.
    for (const RunLength& r : kRunLength) {
        const Element* e = find(r.image);
        if (!e) continue;
        const Element* m = find(r.mask);
        AddImage(images, DecodeRunLengthImage(e->data, e->size, r.side, r.zeros, m ? m->data : nullptr, m ? m->size : 0));
    }
    // The family must give at least one image: decode the smallest waiting ones until one does.
    bool any = false;
    // Run-length images are decoded already; with one of them present no PNG needs decoding here.
    for (IconImage& i : *images)
        if (i.pixbuf) any = true;
    for (IconImage& i : *images) {
        if (any) break;
        any = Decoded(&i) != nullptr;
    }
    // Elements found bad by the loop above are taken out. They hold no pixbuf, so nothing needs an
    // unref.
    images->erase(std::remove_if(images->begin(), images->end(), [](const IconImage& i) { return i.failed; }), images->end());
    if (!any) FreeImages(images);
}

// Makes an icon with one reference, which passes to the caller, and enters it in the live set;
// without that entry each public call would refuse it. Null when no image can be read.
IconRef NewIconFromBytes(const uint8_t* data, size_t size) {
    std::vector<IconImage> images;
    ReadIconFamily(data, size, &images);
    if (images.empty()) AddImage(&images, PixbufFromBytes(data, size));
    if (images.empty()) return nullptr;
    IconRef icon = new OpaqueIconRef();
    icon->images = std::move(images);
    gLiveIcons.insert(icon);
    return icon;
}

IconRef NewIconFromFile(const char* path) {
    if (!path || !*path) return nullptr;
    gchar* contents = nullptr;
    gsize length = 0;
    // Icon files are small; a file of absurd size is not taken for one.
    GStatBuf st;
    // The limit is 64 << 20 bytes, that is 64 MiB. It is checked before reading, so that a huge
    // file is not loaded into memory first.
    if (g_stat(path, &st) != 0 || st.st_size > (64 << 20)) return nullptr;
    if (!g_file_get_contents(path, &contents, &length, nullptr)) return nullptr;
    IconRef icon = NewIconFromBytes((const uint8_t*)contents, length);
    g_free(contents);
    return icon;
}

// The record leaves the live set before it is deleted, so that IsValidIconRef refuses the pointer
// from then on.
void FreeIcon(IconRef icon) {
    gLiveIcons.erase(icon);
    FreeImages(&icon->images);
    delete icon;
}

// Takes over the icon's first reference for the table. A null icon, the result of a failed load,
// gives noSuchIconErr and leaves an earlier registration in place.
OSErr Register(OSType creator, OSType iconType, IconRef icon, IconRef* out) {
    if (out) *out = nullptr;
    if (!icon) return noSuchIconErr;
    auto key = std::make_pair(creator, iconType);
    auto it = gRegistered.find(key);
    // Replacing an entry gives up just the table's reference; the old icon lives on while callers
    // still hold it.
    if (it != gRegistered.end()) ReleaseIconRef(it->second);
    gRegistered[key] = icon;  // the table keeps the reference made with the icon
    if (out) {
        // With an out parameter the new icon stands at 2, one for the table and one for the
        // caller; without it at 1.
        ++icon->references;
        *out = icon;
    }
    return noErr;
}

// An image of the side drawn by `draw` onto a clear square.
template <class Draw>
GdkPixbuf* DrawnImage(int side, Draw draw) {
    // The surface starts fully transparent, so whatever the drawing does not cover stays clear in
    // the pixbuf.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* cr = cairo_create(s);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    GdkPixbuf* pb = gdk_pixbuf_get_from_surface(s, 0, 0, side, side);
    cairo_surface_destroy(s);
    return pb;
}

// A question mark in a circle, for the help icon where the theme gives none.
GdkPixbuf* DrawnHelpImage(int side) {
    return DrawnImage(side, [side](cairo_t* cr) {
        cairo_arc(cr, side / 2.0, side / 2.0, side * 0.45, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.2, 0.4, 0.8);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, side * 0.7);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, "?", &ext);
        // Subtracting the bearings centres the visible ink of the glyph, not its origin and
        // advance.
        cairo_move_to(cr, side / 2.0 - ext.width / 2 - ext.x_bearing, side / 2.0 - ext.height / 2 - ext.y_bearing);
        cairo_show_text(cr, "?");
    });
}

// A plain folder for a display without an icon theme.
GdkPixbuf* DrawnFolderImage(int side) {
    return DrawnImage(side, [side](cairo_t* cr) {
        // The tab and the body overlap between 0.28 and 0.32 of the side. Both rectangles run the
        // same way round, so one fill under cairo's default winding rule joins them without a
        // hole.
        cairo_rectangle(cr, side * 0.08, side * 0.18, side * 0.38, side * 0.14);
        cairo_rectangle(cr, side * 0.08, side * 0.28, side * 0.84, side * 0.56);
        cairo_set_source_rgb(cr, 0.45, 0.62, 0.85);
        cairo_fill(cr);
    });
}

// A waste bin, empty or with paper above its rim, for a display without an icon theme.
GdkPixbuf* DrawnTrashImage(int side, bool full) {
    return DrawnImage(side, [side, full](cairo_t* cr) {
        // A sixteenth of the side, so 2 pixels at 32, but not below 1, which keeps the outline
        // visible in small images.
        cairo_set_line_width(cr, std::max(1.0, side / 16.0));
        cairo_set_source_rgb(cr, 0.35, 0.38, 0.42);
        cairo_rectangle(cr, side * 0.16, side * 0.22, side * 0.68, side * 0.08);   // the lid
        cairo_fill(cr);
        cairo_move_to(cr, side * 0.22, side * 0.32);                               // the bin
        cairo_line_to(cr, side * 0.30, side * 0.92);
        cairo_line_to(cr, side * 0.70, side * 0.92);
        cairo_line_to(cr, side * 0.78, side * 0.32);
        cairo_close_path(cr);
        cairo_stroke(cr);
        if (!full) return;
        cairo_set_source_rgb(cr, 0.92, 0.80, 0.45);
        cairo_arc(cr, side * 0.38, side * 0.16, side * 0.12, 0, 2 * M_PI);
        cairo_arc(cr, side * 0.60, side * 0.13, side * 0.11, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_rectangle(cr, side * 0.30, side * 0.40, side * 0.40, side * 0.46);
        cairo_fill(cr);
    });
}
GdkPixbuf* DrawnEmptyTrashImage(int side) { return DrawnTrashImage(side, false); }
GdkPixbuf* DrawnFullTrashImage(int side) { return DrawnTrashImage(side, true); }

// A system icon from the display's icon theme, or drawn here without one; kept by this
// module for good.
IconRef ThemeIcon(IconRef* kept, const char* themeName, GdkPixbuf* (*drawn)(int)) {
    // The first call decides the images: what it loads or draws is kept and given to later calls.
    if (*kept) return *kept;
    std::vector<IconImage> images;
    if (PlatformHasDisplay()) {
        GtkIconTheme* theme = gtk_icon_theme_get_default();
        for (int side : {16, 32, 48, 128}) {
            if (!theme) break;
            // A size the theme cannot give is skipped; the drawn images step in only when no size
            // at all was found.
            GdkPixbuf* pb = gtk_icon_theme_load_icon(theme, themeName, side, GTK_ICON_LOOKUP_FORCE_SIZE, nullptr);
            if (pb) {
                AddImage(&images, gdk_pixbuf_add_alpha(pb, FALSE, 0, 0, 0));
                g_object_unref(pb);
            }
        }
    }
    if (images.empty())
        for (int side : {16, 32, 128}) AddImage(&images, drawn(side));
    *kept = new OpaqueIconRef();
    (*kept)->images = std::move(images);
    // The count stays at its initial 1, which is the module's own reference; GetIconRef adds the
    // caller's.
    gLiveIcons.insert(*kept);
    return *kept;
}

IconRef HelpIcon() { return ThemeIcon(&gHelpIcon, "help-browser", DrawnHelpImage); }
IconRef FolderIcon() { return ThemeIcon(&gFolderIcon, "folder", DrawnFolderImage); }
IconRef TrashIcon() { return ThemeIcon(&gTrashIcon, "user-trash", DrawnEmptyTrashImage); }
IconRef FullTrashIcon() { return ThemeIcon(&gFullTrashIcon, "user-trash-full", DrawnFullTrashImage); }

bool HeldByThisModule(IconRef icon) {
    return icon == gHelpIcon || icon == gFolderIcon || icon == gTrashIcon || icon == gFullTrashIcon;
}

// Picks the smallest image at least as large as asked, since shrinking looks better than
// enlarging. With sides 16, 32, 48 and 128, a size of 40 gives 48 and a size of 200 gives 128. The
// pixbuf is borrowed from the icon.
GdkPixbuf* ImageForSize(IconRef icon, double size) {
    if (!IsValidIconRef(icon)) return nullptr;
    for (IconImage& i : icon->images)
        if (i.side >= size && Decoded(&i)) return i.pixbuf;
    // Reached when nothing large enough decodes: the largest image that does is taken instead.
    for (auto i = icon->images.rbegin(); i != icon->images.rend(); ++i)
        if (Decoded(&*i)) return i->pixbuf;
    return nullptr;
}

// The placed rectangle of a w x h image scaled into the box, by the alignment.
void Align(double x, double y, double width, double height, double iw, double ih, IconAlignmentType align, double* ox, double* oy,
           double* ow, double* oh) {
    // The smaller ratio keeps the proportions and fits the whole image. A 32 x 32 image in a 100 x
    // 50 box gets min(3.125, 1.5625), so it is drawn 50 x 50; it starts at x + 25 when centred and
    // at x + 50 when aligned right.
    double scale = std::min(width / iw, height / ih);
    *ow = iw * scale;
    *oh = ih * scale;
    // The two lowest bits choose the vertical place and the next two the horizontal one. A value
    // that matches neither edge is centred.
    int vertical = align & 0x03, horizontal = align & 0x0C;
    *oy = vertical == kAlignTop ? y : vertical == kAlignBottom ? y + height - *oh : y + (height - *oh) / 2;
    *ox = horizontal == kAlignLeft ? x : horizontal == kAlignRight ? x + width - *ow : x + (width - *ow) / 2;
}

int DrawPixbuf(cairo_t* cr, GdkPixbuf* pb, double x, double y, double width, double height, IconAlignmentType align,
               IconTransformType transform) {
    // The tests are written as !(width > 0) so that a NaN, for which every comparison is false, is
    // refused as well.
    if (!cr || !pb || !(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height)) return 0;
    double iw = gdk_pixbuf_get_width(pb), ih = gdk_pixbuf_get_height(pb);
    double ox, oy, ow, oh;
    Align(x, y, width, height, iw, ih, align, &ox, &oy, &ow, &oh);
    cairo_save(cr);
    cairo_translate(cr, ox, oy);
    cairo_scale(cr, ow / iw, oh / ih);
    gdk_cairo_set_source_pixbuf(cr, pb, 0, 0);
    // At its own size the pixels are copied unsmoothed and stay sharp; at any other size they are
    // interpolated.
    cairo_pattern_set_filter(cairo_get_source(cr), ow == iw ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    bool disabled = (transform & 0x03) == kTransformDisabled;
    cairo_rectangle(cr, 0, 0, iw, ih);
    // The clip is needed because a paint covers the whole clip area, and smoothing would otherwise
    // spread beyond the image's edge.
    cairo_clip(cr);
    if (disabled)
        cairo_paint_with_alpha(cr, 0.5);
    else
        cairo_paint(cr);
    if (transform & kTransformSelected) {
        // Selected: the icon's own shape darkened.
        cairo_pattern_t* mask = cairo_pattern_reference(cairo_get_source(cr));
        // Setting a colour replaces the source and drops the context's hold on the image pattern,
        // hence the extra reference taken above. A disabled icon is painted at half strength, so
        // its darkening is halved as well.
        cairo_set_source_rgba(cr, 0, 0, 0, disabled ? 0.2 : 0.4);
        cairo_mask(cr, mask);
        cairo_pattern_destroy(mask);
    }
    cairo_restore(cr);
    return 1;
}

// Does nothing, because the cairo surface owns the bytes the provider shows.
void ReleaseCGImageBytes(void*, const void*, size_t) {}

// Draws an image prepared upright into a Quartz context through the Quartz image call,
// which keeps it upright whatever the context's orientation.
OSStatus DrawThroughQuartz(CGContextRef context, const CGRect* rect, GdkPixbuf* pb, IconAlignmentType align, IconTransformType transform) {
    double w = std::fabs(rect->size.width), h = std::fabs(rect->size.height);
    // Refuses NaN too, and bounds the surface made below to 8192 pixels a side.
    if (!(w >= 1) || !(h >= 1) || w > 4096 || h > 4096) return paramErr;
    // Two pixels for each unit, so that the icon stays sharp on a context scaled up to double: a
    // 16 x 16 rectangle is prepared at 32 x 32.
    int pw = (int)std::ceil(w * 2), ph = (int)std::ceil(h * 2);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    cairo_t* cr = cairo_create(s);
    // Alignment and transform are settled here, within a surface of the rectangle's shape, so that
    // the Quartz call just fills the rectangle.
    DrawPixbuf(cr, pb, 0, 0, pw, ph, align, transform);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    int stride = cairo_image_surface_get_stride(s);
    CGDataProviderRef provider =
        CGDataProviderCreateWithData(nullptr, cairo_image_surface_get_data(s), (size_t)stride * ph, ReleaseCGImageBytes);
    CGImageRef image = provider ? CGImageCreate(pw, ph, 8, 32, stride, nullptr, kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little,
                                                provider, nullptr, true, kCGRenderingIntentDefault)
                                : nullptr;
    if (image) CGContextDrawImage(context, *rect, image);
    if (image) CGImageRelease(image);
    if (provider) CGDataProviderRelease(provider);
    // The surface goes last, since the image and the provider read its pixels.
    cairo_surface_destroy(s);
    return image ? noErr : memFullErr;
}

PlatformCIconImage* ImageOf(CIconHandle icon) { return icon && *icon ? (*icon)->image : nullptr; }

}  // namespace

// Tells a file that is not there (fnfErr) from one that is there but gives no icon, which Register
// answers with noSuchIconErr.
OSErr RegisterIconRefFromIconFile(OSType creator, OSType iconType, const FSSpec* iconFile, IconRef* theIconRef) {
    if (theIconRef) *theIconRef = nullptr;
    if (!iconFile) return paramErr;
    IconRef icon = NewIconFromFile(iconFile->path);
    if (!icon && !g_file_test(iconFile->path, G_FILE_TEST_EXISTS)) return fnfErr;
    return Register(creator, iconType, icon, theIconRef);
}

OSErr RegisterIconRefFromFSRef(OSType creator, OSType iconType, const FSRef* iconFile, IconRef* theIconRef) {
    if (theIconRef) *theIconRef = nullptr;
    if (!iconFile) return paramErr;
    IconRef icon = NewIconFromFile(iconFile->path);
    if (!icon && !g_file_test(iconFile->path, G_FILE_TEST_EXISTS)) return fnfErr;
    return Register(creator, iconType, icon, theIconRef);
}

OSErr RegisterIconRefFromIconFamily(OSType creator, OSType iconType, IconFamilyHandle iconFamily, IconRef* theIconRef) {
    if (theIconRef) *theIconRef = nullptr;
    if (!iconFamily || !*iconFamily) return paramErr;
    Size size = GetHandleSize(reinterpret_cast<Handle>(iconFamily));
    if (size <= 0) return paramErr;
    return Register(creator, iconType, NewIconFromBytes(reinterpret_cast<const uint8_t*>(*iconFamily), (size_t)size), theIconRef);
}

OSErr UnregisterIconRef(OSType creator, OSType iconType) {
    auto it = gRegistered.find(std::make_pair(creator, iconType));
    if (it == gRegistered.end()) return noSuchIconErr;
    // The pointer is saved first, as erasing the entry destroys it. Callers who hold references
    // keep a usable icon.
    IconRef icon = it->second;
    gRegistered.erase(it);
    ReleaseIconRef(icon);
    return noErr;
}

// Swaps the images inside the existing record, so all holders of the reference see the theme's
// icon at their next drawing. Answers 0 and leaves the icon as it was when the reference is not
// live, there is no display, or the theme gives nothing.
int ShowIconRefFromTheme(IconRef theIconRef, const char* themeName) {
    if (!IsValidIconRef(theIconRef) || !themeName || !*themeName || !PlatformHasDisplay()) return 0;
    GtkIconTheme* theme = gtk_icon_theme_get_default();
    if (!theme || !gtk_icon_theme_has_icon(theme, themeName)) return 0;
    std::vector<IconImage> images;
    const GdkRGBA ink = {0.20, 0.22, 0.25, 1.0};
    for (int side : {16, 24, 32, 48, 64, 128}) {
        GtkIconInfo* info = gtk_icon_theme_lookup_icon(theme, themeName, side, GTK_ICON_LOOKUP_FORCE_SIZE);
        if (!info) continue;
        // Symbolic icons are bare shapes without a colour of their own and are loaded in the ink
        // colour above.
        GdkPixbuf* pb = gtk_icon_info_is_symbolic(info)
                            ? gtk_icon_info_load_symbolic(info, &ink, nullptr, nullptr, nullptr, nullptr, nullptr)
                            : gtk_icon_info_load_icon(info, nullptr);
        g_object_unref(info);
        if (!pb) continue;
        // Filed under the side asked for, not the width received, so each requested size keeps its
        // own entry.
        AddImage(&images, side, gdk_pixbuf_add_alpha(pb, FALSE, 0, 0, 0), {});
        g_object_unref(pb);
    }
    if (images.empty()) return 0;
    // Done only once the new images are in hand; an earlier return must not leave the icon empty.
    FreeImages(&theIconRef->images);
    theIconRef->images = std::move(images);
    return 1;
}

// Gives the caller a reference of its own, to be returned with ReleaseIconRef. The first parameter
// is not used.
OSErr GetIconRef(int16_t, OSType creator, OSType iconType, IconRef* theIconRef) {
    if (!theIconRef) return paramErr;
    *theIconRef = nullptr;
    auto it = gRegistered.find(std::make_pair(creator, iconType));
    IconRef icon = it != gRegistered.end() ? it->second : nullptr;
    // A registered icon comes before the built-in one, so a program can replace the system icons
    // by registering under the same creator and type.
    if (!icon && creator == kSystemIconsCreator && iconType == kHelpIcon) icon = HelpIcon();
    if (!icon && creator == kSystemIconsCreator && iconType == kGenericFolderIcon) icon = FolderIcon();
    if (!icon && creator == kSystemIconsCreator && iconType == kTrashIcon) icon = TrashIcon();
    if (!icon && creator == kSystemIconsCreator && iconType == kFullTrashIcon) icon = FullTrashIcon();
    if (!icon) return noSuchIconErr;
    ++icon->references;
    *theIconRef = icon;
    return noErr;
}

OSErr AcquireIconRef(IconRef theIconRef) {
    if (!IsValidIconRef(theIconRef)) return invalidIconRefErr;
    ++theIconRef->references;
    return noErr;
}

// Frees the icon when the last reference goes. For a system icon the count is put back to 1
// instead, because the module's pointer to it is used for later requests.
OSErr ReleaseIconRef(IconRef theIconRef) {
    if (!IsValidIconRef(theIconRef)) return invalidIconRefErr;
    if (--theIconRef->references <= 0) {
        if (HeldByThisModule(theIconRef)) {
            theIconRef->references = 1;  // the module's own reference stays
        } else {
            FreeIcon(theIconRef);
        }
    }
    return noErr;
}

// Looks the pointer up without following it, so it can be asked about null or about an icon that
// has already been freed.
Boolean IsValidIconRef(IconRef theIconRef) { return theIconRef && gLiveIcons.count(theIconRef) ? 1 : 0; }

int32_t GetIconRefReferenceCount(IconRef theIconRef) { return IsValidIconRef(theIconRef) ? theIconRef->references : 0; }

int DrawIconRefInCairo(cairo_t* cr, double x, double y, double width, double height, IconAlignmentType align, IconTransformType transform,
                       IconRef theIconRef) {
    // The icon is fitted inside the box, so the shorter side bounds the size it can reach.
    GdkPixbuf* pb = ImageForSize(theIconRef, std::min(width, height));
    return pb ? DrawPixbuf(cr, pb, x, y, width, height, align, transform) : 0;
}

OSErr PlotIconRef(const Rect* theRect, IconAlignmentType align, IconTransformType transform, IconServicesUsageFlags, IconRef theIconRef) {
    if (!theRect) return paramErr;
    if (!IsValidIconRef(theIconRef)) return invalidIconRefErr;
    GrafPtr port = GetQDCurrentPort();
    if (port) GetPortSurface(port);  // paints the port's pending fills first, so the icon lands on top
    cairo_t* cr = port ? GetPortCairoContext(port) : nullptr;
    if (!cr) return paramErr;
    double w = (double)theRect->right - theRect->left, h = (double)theRect->bottom - theRect->top;
    // An empty or inverted rectangle counts as success with nothing to draw.
    if (w <= 0 || h <= 0) return noErr;
    DrawIconRefInCairo(cr, theRect->left, theRect->top, w, h, align, transform, theIconRef);
    return noErr;
}

OSStatus PlotIconRefInContext(CGContextRef inContext, const CGRect* inRect, IconAlignmentType inAlign, IconTransformType inTransform,
                              const RGBColor*, PlotIconRefFlags inFlags, IconRef inIconRef) {
    if (!inContext || !inRect) return paramErr;
    if (!IsValidIconRef(inIconRef)) return invalidIconRefErr;
    if (inFlags & kPlotIconRefNoImage) return noErr;
    // Asks for twice the shorter side to match the doubled surface of DrawThroughQuartz. The
    // absolute values allow for rectangles with negative sizes.
    GdkPixbuf* pb = ImageForSize(inIconRef, 2 * std::min(std::fabs(inRect->size.width), std::fabs(inRect->size.height)));
    return pb ? DrawThroughQuartz(inContext, inRect, pb, inAlign, inTransform) : noIconDataAvailableErr;
}

// The caller unrefs the result in either case. When the width already fits, or size is 0 or less,
// it is the icon's own pixbuf with one more reference, so its pixels must not be changed;
// otherwise it is a new square one.
GdkPixbuf* CopyIconRefPixbuf(IconRef theIconRef, int size) {
    GdkPixbuf* pb = ImageForSize(theIconRef, size);
    if (!pb) return nullptr;
    if (size > 0 && gdk_pixbuf_get_width(pb) != size) return gdk_pixbuf_scale_simple(pb, size, size, GDK_INTERP_BILINEAR);
    return GDK_PIXBUF(g_object_ref(pb));
}

CIconHandle GetCIcon(int16_t iconID) {
    std::string path = GetResourceFilePath(Code("cicn"), iconID);
    if (path.empty()) return nullptr;
    GError* error = nullptr;
    GdkPixbuf* pb = gdk_pixbuf_new_from_file(path.c_str(), &error);
    if (!pb) {
        std::string line = "Colour icon " + std::to_string(iconID) + " cannot be read: " + (error ? error->message : path);
        PlatformLog(line.c_str());
        if (error) g_error_free(error);
        return nullptr;
    }
    Handle h = NewHandleClear((Size)sizeof(CIcon));
    if (!h) {
        g_object_unref(pb);
        return nullptr;
    }
    CIcon icon{};
    // A Rect runs top, left, bottom, right, so the height comes before the width. Its fields are
    // 16-bit, hence the cap at 32767.
    icon.iconBounds = Rect{0, 0, (int16_t)std::min(gdk_pixbuf_get_height(pb), 32767), (int16_t)std::min(gdk_pixbuf_get_width(pb), 32767)};
    icon.image = new PlatformCIconImage();
    icon.image->pixbuf = gdk_pixbuf_add_alpha(pb, FALSE, 0, 0, 0);
    g_object_unref(pb);
    // The handle's block is raw memory, so the record is built outside and copied in, pointer
    // included; from here the handle answers for the image.
    std::memcpy(*h, &icon, sizeof icon);
    return reinterpret_cast<CIconHandle>(h);
}

int DrawCIconInCairo(cairo_t* cr, double x, double y, double width, double height, CIconHandle theIcon) {
    PlatformCIconImage* image = ImageOf(theIcon);
    if (!image || !image->pixbuf || !cr || !(width > 0) || !(height > 0)) return 0;
    // A colour icon fills its rectangle, as the classic call stretched it.
    double iw = gdk_pixbuf_get_width(image->pixbuf), ih = gdk_pixbuf_get_height(image->pixbuf);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Each axis has its own scale, unlike for icon references: a 32 x 32 icon in a 64 x 16
    // rectangle is scaled by 2 across and by 0.5 down.
    cairo_scale(cr, width / iw, height / ih);
    gdk_cairo_set_source_pixbuf(cr, image->pixbuf, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), width == iw && height == ih ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_rectangle(cr, 0, 0, iw, ih);
    cairo_fill(cr);
    cairo_restore(cr);
    return 1;
}

void PlotCIcon(const Rect* theRect, CIconHandle theIcon) {
    if (!theRect || !ImageOf(theIcon)) return;
    GrafPtr port = GetQDCurrentPort();
    if (port) GetPortSurface(port);  // paints the port's pending fills first, so the icon lands on top
    cairo_t* cr = port ? GetPortCairoContext(port) : nullptr;
    if (!cr) return;
    // The subtraction is done in double, and an empty or inverted rectangle is turned away by the
    // callee.
    DrawCIconInCairo(cr, theRect->left, theRect->top, (double)theRect->right - theRect->left, (double)theRect->bottom - theRect->top, theIcon);
}

void DisposeCIcon(CIconHandle theIcon) {
    if (!theIcon) return;
    PlatformCIconImage* image = ImageOf(theIcon);
    if (image) {
        if (image->pixbuf) g_object_unref(image->pixbuf);
        delete image;
    }
    DisposeHandle(reinterpret_cast<Handle>(theIcon));
}

// Adds a reference to the same pixbuf rather than copying the pixels. The caller unrefs it, and
// may keep it after DisposeCIcon.
GdkPixbuf* CopyCIconPixbuf(CIconHandle theIcon) {
    PlatformCIconImage* image = ImageOf(theIcon);
    return image && image->pixbuf ? GDK_PIXBUF(g_object_ref(image->pixbuf)) : nullptr;
}
