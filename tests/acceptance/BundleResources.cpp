/*
 * Answers each question by scanning a file from its start; nothing is kept between calls. The two
 * text readers share one scheme: skip lines until one begins with the wanted header, then take
 * lines up to "end". MenuItemPlace searches the list that ReadMenuResource builds, while
 * LoadIcnsImage steps through a binary container and lets cairo decode the matching element from
 * memory. On failure they return false with a reason in *error, so that pointer must be valid.
 */
#include "tests/acceptance/BundleResources.h"

#include <cairo.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

bool ReadMenuResource(const std::string& path, int id, std::vector<std::string>* items, std::string* error)
{
    std::ifstream in(path);
    if (!in) {
        *error = "cannot read " + path;
        return false;
    }
    // The space and quote after the number keep menu 12 from matching the header of menu 128.
    const std::string head = "menu " + std::to_string(id) + " \"";
    bool inside = false;
    // Cleared only once the file is open; a menu without its "end" line returns false but leaves
    // the items read so far.
    items->clear();
    for (std::string line; std::getline(in, line);) {
        if (!inside) {
            inside = line.rfind(head, 0) == 0;
            continue;
        }
        if (line == "end") return true;
        if (line.rfind("item \"", 0) == 0) {
            // The text runs to the next quote that is not escaped.
            std::string text;
            // Index 6 is just past `item "`. A backslash is dropped and the character after it
            // taken literally, so `item "Say \"Hi\""` gives `Say "Hi"`.
            for (size_t i = 6; i < line.size() && line[i] != '"'; ++i) text += line[i] == '\\' && i + 1 < line.size() ? line[++i] : line[i];
            items->push_back(text);
        }
    }
    *error = inside ? path + ": menu " + std::to_string(id) + " has no end" : path + " holds no menu " + std::to_string(id);
    return false;
}

bool MenuItemPlace(const std::string& path, int id, const std::string& text, int* item, int* items, std::string* error)
{
    std::vector<std::string> texts;
    if (!ReadMenuResource(path, id, &texts, error)) return false;
    // The first exact match wins where texts repeat. With New, Open and Save in the menu, "Open"
    // gives item 2 of 3; both outputs stay untouched on failure.
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i] == text) {
            *item = static_cast<int>(i) + 1;
            *items = static_cast<int>(texts.size());
            return true;
        }
    *error = "menu " + std::to_string(id) + " of " + path + " has no item \"" + text + "\"";
    return false;
}

bool ReadDialogItemBox(const std::string& path, int id, int item, Box* box, std::string* error)
{
    std::ifstream in(path);
    if (!in) {
        *error = "cannot read " + path;
        return false;
    }
    const std::string head = "dialog " + std::to_string(id) + " ";
    const std::string wanted = "item " + std::to_string(item) + " ";
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (!inside) {
            inside = line.rfind(head, 0) == 0;
            continue;
        }
        if (line == "end") break;
        if (line.rfind(wanted, 0) != 0) continue;
        // The rectangle's four numbers follow the word "rect" (outside any quoted text).
        size_t at = std::string::npos;
        bool quoted = false;
        // Quotes are tracked so that a title containing "rect " is not mistaken for the keyword.
        for (size_t i = 0; i + 5 <= line.size(); ++i) {
            if (line[i] == '"' && (i == 0 || line[i - 1] != '\\')) quoted = !quoted;
            if (!quoted && line.compare(i, 5, "rect ") == 0) {
                at = i + 5;
                break;
            }
        }
        std::istringstream numbers(at == std::string::npos ? std::string() : line.substr(at));
        int top = 0, left = 0, bottom = 0, right = 0;
        // A missing "rect" leaves the stream empty and fails here too. Empty rectangles are
        // refused, so a returned box has a positive size: "rect 10 20 30 90" becomes x 20, y 10,
        // width 70, height 20.
        if (!(numbers >> top >> left >> bottom >> right) || bottom <= top || right <= left) {
            *error = path + ": item " + std::to_string(item) + " of dialog " + std::to_string(id) + " has no rectangle";
            return false;
        }
        *box = Box{left, top, right - left, bottom - top};
        return true;
    }
    *error = path + " holds no item " + std::to_string(item) + " in a dialog " + std::to_string(id);
    return false;
}

namespace {

// A read position in memory owned by someone else, which must outlive the decoding.
struct PngBytes {
    const unsigned char* data;
    size_t left;
};

// Cairo expects exactly `length` bytes or an error, so a request past the end fails instead of
// being partly filled.
cairo_status_t ReadPngBytes(void* closure, unsigned char* out, unsigned int length)
{
    auto* bytes = static_cast<PngBytes*>(closure);
    if (length > bytes->left) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, bytes->data, length);
    bytes->data += length;
    bytes->left -= length;
    return CAIRO_STATUS_SUCCESS;
}

// Widening before the shift keeps a high first byte out of an int's sign bit. The bytes 00 00 01
// 08 give 264.
uint32_t Big32(const unsigned char* p) { return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3]; }

} // namespace

bool LoadIcnsImage(const std::string& path, int size, IconPicture* icon, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, which the size check below rejects.
    const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const char* wanted = size == 16 ? "icp4" : size == 32 ? "icp5" : nullptr;
    if (!wanted || file.size() < 8 || std::memcmp(file.data(), "icns", 4) != 0) {
        *error = path + " is no icon file with a " + std::to_string(size) + "-pixel image";
        return false;
    }
    // Elements: a four-letter type and a length that counts its own eight bytes.
    for (size_t at = 8; at + 8 <= file.size();) {
        const uint32_t length = Big32(file.data() + at + 4);
        // A length below 8 could stall the walk or land inside a header. Comparing with the bytes
        // left, rather than adding to `at`, avoids overflow.
        if (length < 8 || length > file.size() - at) break;
        if (std::memcmp(file.data() + at, wanted, 4) == 0) {
            PngBytes bytes{file.data() + at + 8, length - 8};
            cairo_surface_t* s = cairo_image_surface_create_from_png_stream(ReadPngBytes, &bytes);
            // Cairo returns a surface object even when decoding fails, so the status tells the
            // outcome and the surface is destroyed either way.
            const bool good = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
            if (good) {
                cairo_surface_flush(s);
                icon->width = cairo_image_surface_get_width(s);
                icon->height = cairo_image_surface_get_height(s);
                icon->pixels.assign(static_cast<size_t>(icon->width) * icon->height, 0);
                const int stride = cairo_image_surface_get_stride(s);
                const unsigned char* data = cairo_image_surface_get_data(s);
                const bool alpha = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
                for (int y = 0; y < icon->height; ++y)
                    for (int x = 0; x < icon->width; ++x) {
                        // The stride counts bytes and may exceed four per pixel times the width,
                        // so the row is found in bytes before x counts pixels.
                        uint32_t p = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[x];
                        // Cairo premultiplies colours by alpha, which leaves the opaque
                        // pixels, the only ones compared, as they are.
                        if (!alpha) p |= 0xFF000000u;
                        icon->pixels[static_cast<size_t>(y) * icon->width + x] = p;
                    }
            }
            cairo_surface_destroy(s);
            if (!good) *error = path + ": its " + wanted + " image is no PNG cairo reads";
            return good;
        }
        at += length;
    }
    *error = path + " holds no " + wanted + " image";
    return false;
}

