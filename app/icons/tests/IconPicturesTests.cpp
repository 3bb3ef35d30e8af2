// The icons' pictures: every icon of the icon table, every colour icon and every document
// has a drawing of its own, the shipped files are what the drawings draw, no icon still
// shows its number on a flat tile, the generic actions follow the desktop theme, and a
// contact sheet of every icon with its name is drawn for a person to look at.
#include "app/application/GlobalApplicationClass.h"
#include "app/application/StartupTables.h"
#include "app/icons/IconFileLists.h"
#include "app/icons/IconPictures.h"
#include "app/window/testing/ApplicationTest.h"

#include "platform/icons/Icons.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/SourceFolder.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// An icon of the table: its file below resources/, its picture and the number the old
// numbered tiles showed (its slot for the general files, its index for the viewer's).
struct TableIcon {
    std::string file;
    std::string picture;
    int number;
};

std::vector<TableIcon> TableIcons(bool withFamilies = false)
{
    std::vector<TableIcon> icons;
    // The document families of slots 0 to 8 have no number of their own to show.
    if (withFamilies)
        for (const IconFamilyRow& row : kIconFamilies)
            icons.push_back({"icons/family" + std::to_string(row.id) + ".icns", IconFamilyPictureName(row.id), -1});
    auto add = [&](const IconFileEntry* entries, int count, int firstNumber) {
        for (int i = 0; i < count; ++i) {
            std::string file = entries[i].path + std::string(":Resources:").size();
            for (char& c : file)
                if (c == ':') c = '/';
            icons.push_back({file, IconPictureNameOfPath(entries[i].path), firstNumber + i});
        }
    };
    add(kGeneralIconFiles, kGeneralIconFileCount, 9);
    add(kViewerIconFiles, kViewerIconFileCount, 0);
    return icons;
}

std::vector<int> ColourIconNumbers()
{
    std::vector<int> numbers;
    for (int n = 0; n < GlobalApplicationClass::kNumberOfMenuIcons; ++n) numbers.push_back(MenuIconResourceID(n));
    for (const OtherIconRow& row : kOtherIcons) numbers.push_back(row.id);
    return numbers;
}

// The icon of a file, read as the application reads its icon files; ReleaseIconRef it.
IconRef IconOfFile(const std::string& path)
{
    static OSType type = 'Pt00';
    FSSpec spec{};
    std::snprintf(spec.path, sizeof spec.path, "%s", path.c_str());
    IconRef icon = nullptr;
    EXPECT_EQ(RegisterIconRefFromIconFile('QPic', ++type, &spec, &icon), noErr) << path;
    // Only the caller's reference stays: the registration table of the process is left as it was.
    UnregisterIconRef('QPic', type);
    return icon;
}

// Premultiplied ARGB of a pixbuf, as Cairo keeps pixels.
std::vector<uint32_t> PremultipliedPixels(GdkPixbuf* pb)
{
    const int w = gdk_pixbuf_get_width(pb), h = gdk_pixbuf_get_height(pb), n = gdk_pixbuf_get_n_channels(pb);
    const int stride = gdk_pixbuf_get_rowstride(pb);
    const guchar* data = gdk_pixbuf_read_pixels(pb);
    std::vector<uint32_t> out(static_cast<size_t>(w) * h);
    uint32_t* to = out.data();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const guchar* p = data + y * stride + x * n;
            const uint32_t a = n == 4 ? p[3] : 255;
            auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
            *to++ = a << 24 | pre(p[0]) << 16 | pre(p[1]) << 8 | pre(p[2]);
        }
    return out;
}

std::vector<uint32_t> SurfacePixels(cairo_surface_t* s)
{
    std::vector<uint32_t> out;
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    out.reserve(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s));
        out.insert(out.end(), row, row + w);
    }
    return out;
}

// Largest difference of any channel between two images of one size. Most pixels agree, and
// only those that differ are taken apart.
int LargestDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    if (a.size() != b.size()) return 256;
    int largest = 0;
    const uint32_t *p = a.data(), *q = b.data();
    for (size_t i = 0, n = a.size(); i < n; ++i)
        if (p[i] != q[i])
            for (int shift = 0; shift < 32; shift += 8)
                largest = std::max(largest, std::abs(int((p[i] >> shift) & 0xFF) - int((q[i] >> shift) & 0xFF)));
    return largest;
}

// Whether the 16-pixel image shows `number` as the old tiles did: the 3 x 5 digits of its
// last three figures in white at rows 5 to 9, centred, on one flat colour.
bool ShowsItsNumberOnATile(GdkPixbuf* pb, int number)
{
    static const int kDigits[10][5] = {{7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7},
                                       {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1},
                                       {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};
    if (!pb || gdk_pixbuf_get_width(pb) != 16 || gdk_pixbuf_get_height(pb) != 16) return false;
    std::string text = std::to_string(number);
    if (text.size() > 3) text = text.substr(text.size() - 3);
    const int x0 = (16 - (4 * static_cast<int>(text.size()) - 1)) / 2;
    const int n = gdk_pixbuf_get_n_channels(pb), stride = gdk_pixbuf_get_rowstride(pb);
    const guchar* data = gdk_pixbuf_read_pixels(pb);
    auto rgba = [&](int x, int y) {
        const guchar* p = data + y * stride + x * n;
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | (n == 4 ? p[3] : 255u);
    };
    uint32_t ground = 0;
    bool groundSeen = false;
    for (size_t i = 0; i < text.size(); ++i)
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 4; ++col) {
                const int x = x0 + 4 * static_cast<int>(i) + col, y = 5 + row;
                if (x >= 16) continue;
                const bool on = col < 3 && (kDigits[text[i] - '0'][row] & (4 >> col));
                const uint32_t c = rgba(x, y);
                if (on) {
                    if (c != 0xFFFFFFFFu) return false;
                } else if (!groundSeen) {
                    ground = c;
                    groundSeen = true;
                } else if (c != ground) {
                    return false;
                }
            }
    return groundSeen && ground != 0xFFFFFFFFu && (ground & 0xFF) == 0xFF;
}

TEST(IconPictures, EveryIconHasADrawingOfItsOwn)
{
    for (const TableIcon& icon : TableIcons(true)) EXPECT_TRUE(HasIconPicture(icon.picture)) << icon.file;
    for (int id : ColourIconNumbers()) EXPECT_TRUE(HasIconPicture(ColourIconPictureName(id))) << id;
    // The colour icons whose users say what they show have drawings of that.
    EXPECT_EQ(ColourIconPictureName(1988), "ReturnMovesDown");
    EXPECT_EQ(ColourIconPictureName(1990), "TabMovesRight");
    EXPECT_EQ(ColourIconPictureName(MenuIconResourceID(85)), "LampLit");
    EXPECT_EQ(ColourIconPictureName(MenuIconResourceID(119)), "FrameLocked");
    EXPECT_FALSE(HasIconPicture("NoSuchIcon"));
    EXPECT_EQ(NewIconPictureSurface("NoSuchIcon", 16, 1), nullptr);
    EXPECT_EQ(NewIconPictureSurface("Pie", 4096, 1), nullptr);
    EXPECT_EQ(IconPictureNameOfPath(":Resources:Viewer_Icons:Menu_1:Series3.icns"), "Series3");
}

// The chart types a user tells apart by their pictures: no two of them look alike.
TEST(IconPictures, ChartTypesLookDifferent)
{
    const char* const kCharts[] = {"Binary", "Series1", "Bar1",     "Pie",       "Ternary",  "Polar",
                                   "Rose",   "SteroScatter", "ContourMatrix", "Box", "HistogramV", "ClusterIcon",
                                   "QC_Charts", "3D1", "Spider", "Bubble"};
    std::vector<std::vector<uint32_t>> seen;
    for (const char* name : kCharts) {
        cairo_surface_t* s = NewIconPictureSurface(name, 32, 1);
        ASSERT_NE(s, nullptr) << name;
        std::vector<uint32_t> pixels = SurfacePixels(s);
        cairo_surface_destroy(s);
        for (size_t k = 0; k < seen.size(); ++k) EXPECT_GT(LargestDifference(seen[k], pixels), 64) << name << " vs " << kCharts[k];
        seen.push_back(std::move(pixels));
    }
}

// The icon files of the bundle hold the drawings at 16, 32 and 64 pixels (and their
// double-density forms), and none of them still shows its number on a flat tile.
TEST(IconPictures, ShippedFilesAreTheDrawingsAndNoneIsANumberedTile)
{
    const std::string resources = std::string(QUOREL_SOURCE_DIR) + "/resources/";
    for (const TableIcon& icon : TableIcons(true)) {
        IconRef ref = IconOfFile(resources + icon.file);
        ASSERT_NE(ref, nullptr) << icon.file;
        for (int side : {16, 32, 64, 128}) {
            GdkPixbuf* pb = CopyIconRefPixbuf(ref, side);
            ASSERT_NE(pb, nullptr) << icon.file << " " << side;
            EXPECT_EQ(gdk_pixbuf_get_width(pb), side) << icon.file;
            // 128 is the 64-pixel design drawn twice as large.
            cairo_surface_t* drawn = NewIconPictureSurface(icon.picture, side == 128 ? 64 : side, side == 128 ? 2 : 1);
            ASSERT_NE(drawn, nullptr) << icon.picture;
            EXPECT_LE(LargestDifference(PremultipliedPixels(pb), SurfacePixels(drawn)), 2) << icon.file << " " << side;
            if (side == 16 && icon.number >= 0) {
                EXPECT_FALSE(ShowsItsNumberOnATile(pb, icon.number)) << icon.file;
            }
            cairo_surface_destroy(drawn);
            g_object_unref(pb);
        }
        ReleaseIconRef(ref);
    }
    for (int id : ColourIconNumbers()) {
        const std::string path = resources + "icons/cicn" + std::to_string(id) + ".png";
        GdkPixbuf* pb = gdk_pixbuf_new_from_file(path.c_str(), nullptr);
        ASSERT_NE(pb, nullptr) << path;
        GdkPixbuf* rgba = gdk_pixbuf_add_alpha(pb, FALSE, 0, 0, 0);
        EXPECT_FALSE(ShowsItsNumberOnATile(rgba, id)) << id;
        cairo_surface_t* drawn = NewIconPictureSurface(ColourIconPictureName(id), 16, 1);
        EXPECT_LE(LargestDifference(PremultipliedPixels(rgba), SurfacePixels(drawn)), 2) << id;
        cairo_surface_destroy(drawn);
        g_object_unref(rgba);
        g_object_unref(pb);
    }
}

// The detector itself: an old-style tile of the number is caught, its neighbour's is not.
TEST(IconPictures, TheNumberedTileDetectorKnowsATile)
{
    GdkPixbuf* tile = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, 16, 16);
    gdk_pixbuf_fill(tile, 0x3070C0FF);
    const int stride = gdk_pixbuf_get_rowstride(tile);
    guchar* data = gdk_pixbuf_get_pixels(tile);
    // "41": a 4 and a 1 in the 3 x 5 font, from column 4.
    const int four[5] = {5, 5, 7, 1, 1}, one[5] = {2, 6, 2, 2, 7};
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
            for (int d = 0; d < 2; ++d)
                if ((d ? one : four)[row] & (4 >> col)) std::memset(data + (5 + row) * stride + (4 + 4 * d + col) * 4, 0xFF, 4);
    EXPECT_TRUE(ShowsItsNumberOnATile(tile, 41));
    EXPECT_FALSE(ShowsItsNumberOnATile(tile, 42));
    g_object_unref(tile);
}

class IconTheme : public DisplayApplicationTest {};

// The generic actions take the desktop theme's pictures; the rest keep their own drawings.
TEST_F(IconTheme, GenericActionsFollowTheDesktopTheme)
{
    ASSERT_NE(ThemeIconNameOfIconFile(":Resources:Viewer_Icons:Left_Toolbar_Icons:M_Zoom.icns"), nullptr);
    EXPECT_EQ(ThemeIconNameOfIconFile(":Resources:Viewer_Icons:Left_Toolbar_Icons:Lasso.icns"), nullptr);
    const std::string resources = std::string(QUOREL_SOURCE_DIR) + "/resources/";
    IconRef zoom = IconOfFile(resources + "Viewer_Icons/Left_Toolbar_Icons/M_Zoom.icns");
    ASSERT_NE(zoom, nullptr);
    GdkPixbuf* own = CopyIconRefPixbuf(zoom, 32);
    EXPECT_EQ(ShowIconRefFromTheme(zoom, "no-such-icon-anywhere"), 0);
    GdkPixbuf* kept = CopyIconRefPixbuf(zoom, 32);
    EXPECT_EQ(LargestDifference(PremultipliedPixels(own), PremultipliedPixels(kept)), 0);
    ASSERT_EQ(ShowIconRefFromTheme(zoom, "edit-find-symbolic"), 1) << "adwaita-icon-theme is needed";
    GdkPixbuf* themed = CopyIconRefPixbuf(zoom, 32);
    ASSERT_NE(themed, nullptr);
    EXPECT_EQ(gdk_pixbuf_get_width(themed), 32);
    EXPECT_GT(LargestDifference(PremultipliedPixels(own), PremultipliedPixels(themed)), 64);
    for (GdkPixbuf* pb : {own, kept, themed}) g_object_unref(pb);
    ReleaseIconRef(zoom);

    // Through the icon table: the zoom tool's slot shows the theme's picture, the lasso's
    // its own drawing.
    ASSERT_EQ(app->Load_Viewers_IconRef_Icons(0), 1);
    for (const char* name : {"M_Zoom", "Lasso"}) {
        int index = -1;
        for (int i = 0; i < kViewerIconFileCount; ++i)
            if (IconPictureNameOfPath(kViewerIconFiles[i].path) == name) index = i;
        ASSERT_GE(index, 0) << name;
        IconRef file = IconOfFile(resources + "Viewer_Icons/Left_Toolbar_Icons/" + name + ".icns");
        GdkPixbuf* fromFile = CopyIconRefPixbuf(file, 32);
        GdkPixbuf* inTable = CopyIconRefPixbuf(app->GetViewersIconRef(index), 32);
        const int difference = LargestDifference(PremultipliedPixels(fromFile), PremultipliedPixels(inTable));
        if (std::string(name) == "Lasso")
            EXPECT_EQ(difference, 0);
        else
            EXPECT_GT(difference, 64);
        g_object_unref(fromFile);
        g_object_unref(inTable);
        ReleaseIconRef(file);
    }
}

// Every icon of the table at 16, 32 and 64 pixels with its name under it, as the
// application shows them (theme pictures included), into one PNG to look at.
TEST_F(IconTheme, AContactSheetShowsEveryIconWithItsName)
{
    ASSERT_EQ(app->Load_Miscellanoeus_Icons(9), 1);
    ASSERT_EQ(app->Load_Viewers_IconRef_Icons(0), 1);
    const std::vector<TableIcon> icons = TableIcons();
    const int columns = 12, cellWidth = 150, cellHeight = 100;
    const int rows = static_cast<int>(icons.size() + columns - 1) / columns;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * cellWidth, rows * cellHeight);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.93);
    cairo_paint(cr);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Helvetica 8");
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_width(layout, (cellWidth - 6) * PANGO_SCALE);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_MIDDLE);
    int drawn = 0;
    for (size_t i = 0; i < icons.size(); ++i) {
        const double x = (i % columns) * cellWidth, y = (i / columns) * cellHeight;
        const int slot = i < static_cast<size_t>(kGeneralIconFileCount) ? 9 + static_cast<int>(i) : -1;
        IconRef icon = slot >= 0 ? app->GetIconRef(slot)
                                 : app->GetViewersIconRef(static_cast<int>(i) - kGeneralIconFileCount);
        double at = x + 6;
        for (int side : {16, 32, 64}) {
            drawn += DrawIconRefInCairo(cr, at, y + 6 + (64 - side), side, side, kAlignNone, kTransformNone, icon);
            at += side + 8;
        }
        cairo_set_source_rgb(cr, 0, 0, 0);
        pango_layout_set_text(layout, icons[i].picture.c_str(), -1);
        cairo_move_to(cr, x + 3, y + 76);
        pango_cairo_show_layout(cr, layout);
    }
    g_object_unref(layout);
    cairo_destroy(cr);
    EXPECT_EQ(drawn, static_cast<int>(icons.size()) * 3);
    // QUOREL_ICON_CONTACT_SHEET keeps the sheet where a person can open it.
    const char* kept = std::getenv("QUOREL_ICON_CONTACT_SHEET");
    const std::string path = kept && *kept ? kept : ::testing::TempDir() + "quorel-icon-contact-sheet.png";
    EXPECT_EQ(cairo_surface_write_to_png(sheet, path.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(sheet);
    RecordProperty("contact_sheet", path);
    std::printf("contact sheet: %s\n", path.c_str());
}

} // namespace
