// Writes the bundle's icons from the application's own drawings (app/icons/IconPictures):
//   resources/icons/cicn<N>.png          colour icons: line types 128 to 151 (their dash
//                                        pattern, 32 x 16), menu and other icons (16 x 16)
//   resources/icons/family<N>.icns       icon families 256 to 264: the documents
//   resources/<icon table paths>         every file of the icon table (app/icons/IconFileLists)
//   resources/rsrc/icons.rsrc            the records of the colour icons and families
//   resources/desktop/hicolor/...        the application and document icons for the desktop
// Icon files hold PNG elements of 16, 32 and 64 pixels and their double-density forms.
//   quorel-make-icons <resources folder>
#include "app/application/GlobalApplicationClass.h"
#include "app/application/StartupTables.h"
#include "app/icons/IconFileLists.h"
#include "app/icons/IconPictures.h"

#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// The dash runs (ink, gap, ink, ...) of line types 1 to 24, 32 pixels of each drawn.
const std::vector<std::vector<int>> kLineTypeRuns = {
    {64}, {8, 8}, {8, 3, 2, 3}, {8, 2, 4, 2}, {4, 4}, {3, 5}, {2, 2, 4, 2}, {2, 2}, {1, 1}, {1, 3},
    {16, 7, 2, 7}, {16, 6, 4, 6}, {16, 5, 6, 5}, {16, 4, 8, 4}, {16, 3, 10, 3}, {16, 2, 12, 2},
    {7, 2, 7, 7, 2, 7}, {6, 4, 6, 6, 4, 6}, {5, 6, 5, 5, 6, 5}, {4, 8, 4, 4, 8, 4}, {3, 10, 3, 3, 10, 3},
    {2, 12, 2, 2, 12, 2}, {2, 5, 2, 5, 2, 2, 12, 2}, {2, 4, 4, 4, 2, 2, 12, 2},
};

// The desktop's names of the application and document icons.
struct DesktopIcon {
    // Passed to PictureAsPng as the picture's name. The other two fields only build the output
    // path, so the first row at size 48 gives desktop/hicolor/48x48/apps/quorel.png.
    const char* picture;
    const char* context;
    const char* name;
};
const DesktopIcon kDesktopIcons[] = {
    {"Application", "apps", "quorel"},
    {"WorksheetDocument", "mimetypes", "application-x-quorel-worksheet"},
    {"DatabaseDocument", "mimetypes", "application-x-quorel-database"},
    {"ViewerDocument", "mimetypes", "application-x-quorel-viewer"},
    {"TemplateDocument", "mimetypes", "application-x-quorel-template"},
    {"PreferencesDocument", "mimetypes", "application-x-quorel-preferences"},
};

// PngOf and WriteFile set this and nothing clears it. A failure therefore does not stop the run:
// the remaining files are still attempted, and main turns the flag into exit status 1 at the end.
bool gFailed = false;

// Cairo may call this several times for one PNG, so each piece is appended to what came before.
// The closure must be the std::string that PngOf hands over.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// A null surface is accepted: it sets gFailed and gives an empty string. The surface still belongs
// to the caller, who destroys it afterwards.
std::string PngOf(cairo_surface_t* surface)
{
    std::string bytes;
    if (!surface || cairo_surface_write_to_png_stream(surface, AppendBytes, &bytes) != CAIRO_STATUS_SUCCESS)
        gFailed = true;
    return bytes;
}

// The side chooses the design and the scale multiplies its pixels: main asks for side 64 at scale
// 4 to fill the 256x256 folder. An unknown name is reported here, and PngOf then records the
// failure.
std::string PictureAsPng(const std::string& name, int side, int scale)
{
    cairo_surface_t* surface = NewIconPictureSurface(name, side, scale);
    if (!surface) std::fprintf(stderr, "quorel-make-icons: no picture named %s\n", name.c_str());
    std::string png = PngOf(surface);
    if (surface) cairo_surface_destroy(surface);
    return png;
}

// Makes each folder on the way to the file, outermost first, because mkdir creates one level at a
// time. For "out/icons/a.png" it makes "out", then "out/icons"; the part after the last slash is
// left for fopen. The search starts at 1 so that the leading slash of an absolute path does not
// yield an empty name. Results are ignored since the folders usually exist already; one that could
// not be made shows up when fopen fails.
void MakeFolders(const std::string& path)
{
    for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1))
        mkdir(path.substr(0, at).c_str(), 0755);
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    MakeFolders(path);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) gFailed = true;
    // Buffered bytes may reach the disk only on closing, so a full disk can first show up here.
    if (f && std::fclose(f) != 0) gFailed = true;
    if (gFailed) std::fprintf(stderr, "quorel-make-icons: cannot write %s\n", path.c_str());
}

// Appends the most significant byte first whatever the machine's own byte order, as the icns
// format requires: 300 becomes 00 00 01 2C.
void PutBE32(std::string* out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) out->push_back(static_cast<char>((v >> shift) & 0xFF));
}

// An icon family of PNG elements: 16, 32 and 64 pixels first (the forms drawn for their
// size), then the double-density forms of each.
std::string IconFamilyOf(const std::string& name)
{
    struct Element {
        const char* type;
        int side, scale;
    };
    // The type code must agree with the pixels drawn, which are side times scale: ic07 is 64 at
    // scale 2, thus 128 pixels. Each code is exactly four characters, the number appended below.
    static const Element kElements[] = {{"icp4", 16, 1}, {"icp5", 32, 1}, {"icp6", 64, 1},
                                        {"ic11", 16, 2}, {"ic12", 32, 2}, {"ic07", 64, 2}};
    std::string body;
    for (const Element& e : kElements) {
        const std::string png = PictureAsPng(name, e.side, e.scale);
        body.append(e.type, 4);
        // An element's length counts its own 8-byte header (type and length), so a PNG of 100
        // bytes is stored with length 108. The family's length below follows the same rule.
        PutBE32(&body, static_cast<uint32_t>(png.size() + 8));
        body += png;
    }
    std::string family = "icns";
    PutBE32(&family, static_cast<uint32_t>(body.size() + 8));
    return family + body;
}

// Walks the runs pixel by pixel, starting over when the list ends. Even positions are ink and odd
// ones gaps: {8, 3, 2, 3} inks pixels 0 to 7 and 11 to 12, then repeats from 16. A repeating list
// needs an even number of runs so that it starts again on ink; {64} is longer than the icon and
// gives a solid line. The list must hold at least one run above zero, or the inner loop would not
// end.
std::string LineTypeIcon(const std::vector<int>& runs)
{
    const int width = 32, height = 16;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    size_t run = 0;
    int left = runs[0];
    for (int x = 0; x < width; ++x) {
        while (left == 0) {
            run = (run + 1) % runs.size();
            left = runs[run];
        }
        // One pixel wide and two high, on rows 7 and 8, the middle of the 16. The rectangles
        // gather in one path, which is filled once after the loop.
        if (run % 2 == 0) cairo_rectangle(cr, x, 7, 1, 2);
        --left;
    }
    cairo_fill(cr);
    cairo_destroy(cr);
    std::string png = PngOf(surface);
    cairo_surface_destroy(surface);
    return png;
}

// Turns a colon-separated table path into a file path. The ":Resources:" prefix is dropped because
// the resources argument already stands for that folder: ":Resources:A:b.icns" becomes
// "<resources>/A/b.icns". A path without the prefix keeps all its parts.
std::string BundlePath(const std::string& resources, const char* tablePath)
{
    std::string path = tablePath;
    const std::string prefix = ":Resources:";
    if (path.compare(0, prefix.size(), prefix) == 0) path.erase(0, prefix.size());
    for (char& c : path)
        if (c == ':') c = '/';
    return resources + "/" + path;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorel-make-icons <resources folder>\n");
        return 2;
    }
    const std::string resources = argv[1];
    std::string records = "# Colour icons and icon families of the application, drawn by quorel-make-icons from\n"
                          "# app/icons/IconPictures. Line-type icons 128 to 151 show their dash pattern.\n";
    for (size_t n = 0; n < kLineTypeRuns.size(); ++n) {
        // The id follows from the row's place in kLineTypeRuns, so inserting or reordering rows
        // there changes which pattern an id shows.
        const int id = kFirstLineTypeIcon + static_cast<int>(n);
        const std::string name = "cicn" + std::to_string(id) + ".png";
        WriteFile(resources + "/icons/" + name, LineTypeIcon(kLineTypeRuns[n]));
        records += "cicn " + std::to_string(id) + " \"icons/" + name + "\"\n";
    }
    std::vector<int> colourIcons;
    for (int n = 0; n < GlobalApplicationClass::kNumberOfMenuIcons; ++n) colourIcons.push_back(MenuIconResourceID(n));
    for (const OtherIconRow& row : kOtherIcons) colourIcons.push_back(row.id);
    for (int id : colourIcons) {
        const std::string name = "cicn" + std::to_string(id) + ".png";
        WriteFile(resources + "/icons/" + name, PictureAsPng(ColourIconPictureName(id), 16, 1));
        // The path in a record is relative to the resources folder, not to the rsrc folder that
        // holds the records file.
        records += "cicn " + std::to_string(id) + " \"icons/" + name + "\"\n";
    }
    records += "# Icon families: 256 worksheet, 257 database, 258 viewer, 259 palette, 260 to 264 documents.\n";
    for (int i = 0; i < kNumberOfIconFamilies; ++i) {
        const int id = kIconFamilies[i].id;
        const std::string name = "family" + std::to_string(id) + ".icns";
        WriteFile(resources + "/icons/" + name, IconFamilyOf(IconFamilyPictureName(id)));
        records += "icns " + std::to_string(id) + " \"icons/" + name + "\"\n";
    }
    // Must come after the loops above, which add their lines to the records. The icon table files
    // and desktop icons written below get no record.
    WriteFile(resources + "/rsrc/icons.rsrc", records);
    for (int i = 0; i < kGeneralIconFileCount; ++i)
        WriteFile(BundlePath(resources, kGeneralIconFiles[i].path),
                  IconFamilyOf(IconPictureNameOfPath(kGeneralIconFiles[i].path)));
    for (int i = 0; i < kViewerIconFileCount; ++i)
        WriteFile(BundlePath(resources, kViewerIconFiles[i].path),
                  IconFamilyOf(IconPictureNameOfPath(kViewerIconFiles[i].path)));
    // The desktop's icons: each size drawn from the nearest design, larger ones scaled up.
    for (const DesktopIcon& icon : kDesktopIcons)
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            // Sizes up to 64 are drawn at scale 1; 128 becomes 64 at scale 2 and 256 becomes 64 at
            // scale 4. The scale is a whole-number division, so a size added above 64 has to be a
            // multiple of 64.
            const int design = size <= 64 ? size : 64;
            WriteFile(resources + "/desktop/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/" +
                          icon.context + "/" + icon.name + ".png",
                      PictureAsPng(icon.picture, design, size / design));
        }
    return gFailed ? 1 : 0;
}
