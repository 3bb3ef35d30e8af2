// Writes the splash picture of the bundle (resources/Misc_Images/QuorelSplash2.pict): the
// picture is drawn with Cairo and Pango, taken in as a picture and written through the
// platform's PICT file writer, so the file is exactly what the application reads back.
//   quorel-make-splash-picture <output.pict>
#include "foundation/text/CoreText.h"
#include "platform/pict/Pict.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 480, kHeight = 300;

// Draws in the context's current colour, so the caller sets that first. The point (x, y) is the
// top left corner of the text block, not its baseline, and a newline in the text starts a new
// line.
void Text(cairo_t* cr, const char* font, const char* text, double x, double y)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* description = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout, description);
    // The layout keeps its own copy of the description, so this one can go at once.
    pango_font_description_free(description);
    pango_layout_set_text(layout, text, -1);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

// Paints from back to front: sky, card, axes, points, line, text, frame. Each step covers what
// lies under it, so the order matters.
void Draw(cairo_t* cr)
{
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kHeight);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.13, 0.24, 0.45);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.55, 0.73, 0.91);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);

    // A small scatter chart with its fitted line on a white card.
    const double left = 290, top = 70, size = 160;
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, left, top, size, size);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, left + 16, top + 12);
    cairo_line_to(cr, left + 16, top + size - 16);
    cairo_line_to(cr, left + size - 12, top + size - 16);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.85, 0.2, 0.15);
    for (int i = 0; i < 14; ++i) {
        const double x = left + 26 + i * 9.0;
        // The points climb 7.5 pixels a step, and the sine scatters them by up to 10 either way.
        // The first lies at y 200 and the last near 101. With no random numbers, every run draws
        // the same chart.
        const double y = top + size - 30 - i * 7.5 + 10 * std::sin(i * 1.7);
        cairo_arc(cr, x, y, 3.2, 0, 2 * M_PI);
        // Filling inside the loop also clears the path; otherwise the next arc would be joined to
        // this one by a line.
        cairo_fill(cr);
    }
    cairo_set_source_rgb(cr, 0.1, 0.35, 0.75);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, left + 22, top + size - 26);
    cairo_line_to(cr, left + size - 16, top + 24);
    cairo_stroke(cr);

    cairo_set_source_rgb(cr, 1, 1, 1);
    Text(cr, "Sans Bold 40", "Quorel", 32, 80);
    Text(cr, "Sans 13", "Analysis and charting of\nscientific and engineering data", 34, 140);
    Text(cr, "Sans 10", "Starting\xE2\x80\xA6", 34, 250);
    // The frame.
    cairo_set_source_rgb(cr, 0.08, 0.15, 0.3);
    cairo_set_line_width(cr, 2);
    cairo_rectangle(cr, 1, 1, kWidth - 2, kHeight - 2);
    cairo_stroke(cr);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.pict>\n", argv[0]);
        return 2;
    }
    cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cr = cairo_create(pixels);
    Draw(cr);
    cairo_destroy(cr);
    // Drawing still pending must reach the pixels before they are read as a picture.
    cairo_surface_flush(pixels);
    // A Rect runs top, left, bottom, right, so the height comes before the width.
    const Rect frame = {0, 0, kHeight, kWidth};
    std::vector<uint8_t> bytes;
    const int drawn = WritePICTFromSurface(pixels, frame, &bytes);
    cairo_surface_destroy(pixels);
    // Each step runs only if the one before it gave a result, and the status keeps the error of
    // the step that failed. A failed first step leaves paramErr, which leads to the message and
    // exit status 1.
    OSErr status = drawn ? noErr : paramErr;
    PicHandle picture = drawn ? ReadPICTAsPicture(bytes.data(), bytes.size(), &status) : nullptr;
    if (picture) status = WritePICTFile(argv[1], picture, GetAppCreator());
    if (picture) KillPicture(picture);
    if (status != noErr) {
        std::fprintf(stderr, "%s: not written (%d)\n", argv[1], static_cast<int>(status));
        return 1;
    }
    return 0;
}
