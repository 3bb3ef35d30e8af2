// Writes the PDF user guide of the bundle (resources/Quorel_PDF_Help/Quorel_Help.pdf):
// a few US Letter pages of headings and paragraphs laid out with Pango on Cairo's PDF
// surface. Run it again after editing the text below and check the file in.
//   quorel-make-user-guide <output.pdf>
#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// In points, 72 to the inch: 8.5 by 11 inches with margins of one inch, which leaves 468 points
// for a line of text.
constexpr double kPageWidth = 612, kPageHeight = 792, kMargin = 72;

// The kind decides font, indent and space above in Writer::Put. The text is taken as plain UTF-8,
// not Pango markup, so characters such as ">" can be written as they are.
struct Block {
    enum Kind { kTitle, kHeading, kParagraph, kItem } kind;
    const char* text;
};

// Blocks are printed in this order. Section numbers are typed into the headings, so adding a
// section means renumbering those after it.
const std::vector<Block> kGuide = {
    {Block::kTitle, "Quorel User Guide"},
    {Block::kParagraph,
     "Quorel analyses and charts scientific and engineering data. Data live in worksheets of typed "
     "columns; charts live on the pages of viewers. This short guide shows the way from a file of "
     "numbers to a printed chart."},
    {Block::kHeading, "1  Opening and importing data"},
    {Block::kItem, "File > Open opens Quorel worksheets, databases and viewers."},
    {Block::kItem,
     "File > Import reads delimited text, Excel workbooks, shapefiles and dBase tables into a new "
     "worksheet. The import dialog shows the first rows so you can choose the delimiter, the row "
     "that holds the column names and the type of every column."},
    {Block::kItem,
     "File > Open Recent lists the worksheets, databases and viewers you used last; files that are "
     "already open are shown but cannot be chosen. Clear Menu empties the list and Clear 5 Oldest "
     "Items removes the five you used longest ago."},
    {Block::kHeading, "2  The worksheet"},
    {Block::kParagraph,
     "Each column of a worksheet has a name and a type: numbers, text, dates or times. Type into a "
     "cell to change it; a column can also be computed by a formula from other columns, and a filter "
     "hides the rows that do not match its condition without deleting them. The worksheet remembers "
     "the format of every column, so numbers are shown with the digits you chose."},
    {Block::kHeading, "3  Viewers and charts"},
    {Block::kParagraph,
     "A viewer is a document of pages. Choose a chart type from the chart gallery, pick the variables "
     "of a worksheet for its axes, and the chart is drawn on the current page. Click a title, label or "
     "axis to select it; double-click to change its font, colour or scale. The tool bar on the left "
     "of the viewer holds the zoom, selection, text and drawing tools."},
    {Block::kParagraph,
     "Charts stay connected to their worksheets: change a value and every chart that shows it is "
     "redrawn."},
    {Block::kHeading, "4  Printing and PDF files"},
    {Block::kItem, "File > Page Setup chooses the paper size and orientation of the front window."},
    {Block::kItem,
     "File > Print prints the pages of the front window, or saves them as a PDF file from the print "
     "dialog."},
    {Block::kItem, "Viewers can also export their pages as a PDF file or a picture."},
    {Block::kHeading, "5  Help"},
    {Block::kParagraph,
     "The Insert (Help) key and the application menu's Quorel PDF User Guide item open this guide in "
     "your PDF viewer. Copy PDF User Guide saves a copy wherever you like."},
};

// Lays blocks down the page, with y as the top of the next free space. Call Put for each block in
// reading order, then Finish once. The context is borrowed: it must outlive the writer, and its
// current colour is used for all text and rules.
class Writer {
public:
    explicit Writer(cairo_t* cr) : cr(cr) {}
    void Put(const Block& block)
    {
        // These defaults are the paragraph's style; the other kinds change only what differs.
        const char* font = "Sans 11";
        double before = 6, indent = 0;
        std::string text = block.text;
        switch (block.kind) {
        case Block::kTitle: font = "Sans Bold 24"; before = 0; break;
        case Block::kHeading: font = "Sans Bold 14"; before = 18; break;
        case Block::kParagraph: break;
        case Block::kItem: indent = 18; text = "\xE2\x80\xA2  " + text; break;
        }
        PangoLayout* layout = pango_cairo_create_layout(cr);
        PangoFontDescription* description = pango_font_description_from_string(font);
        pango_layout_set_font_description(layout, description);
        pango_font_description_free(description);
        // Pango measures in units of 1/PANGO_SCALE point, hence the factor here and the division
        // of the height below. An item gets 612 - 144 - 18 = 450 points. Its bullet is part of the
        // text, so wrapped lines start under the bullet.
        pango_layout_set_width(layout, static_cast<int>((kPageWidth - 2 * kMargin - indent) * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
        pango_layout_set_text(layout, text.c_str(), -1);
        int width = 0, height = 0;
        pango_layout_get_size(layout, &width, &height);
        const double h = static_cast<double>(height) / PANGO_SCALE;
        // A block is moved whole to the next page, never split, so its height must stay within the
        // 648 points between the margins. With y 690, 6 before and a height of 40 the end would be
        // 736, past the limit of 720, so the block starts a new page. The space before it is
        // dropped there, and the text begins right at the margin.
        if (y + before + h > kPageHeight - kMargin) NewPage();
        else y += before;
        cairo_move_to(cr, kMargin + indent, y);
        pango_cairo_show_layout(cr, layout);
        y += h + 4;
        // The title gets a rule across the full text width, 4 points below y; the 16 added
        // afterwards keep the next block clear of it.
        if (block.kind == Block::kTitle) {
            cairo_set_line_width(cr, 1);
            cairo_move_to(cr, kMargin, y + 4);
            cairo_line_to(cr, kPageWidth - kMargin, y + 4);
            cairo_stroke(cr);
            y += 16;
        }
        g_object_unref(layout);
    }
    // NewPage writes the footer only of pages that are followed by another, so the last one needs
    // it here. The page itself is put out when main finishes the surface.
    void Finish() { Footer(); }

private:
    void Footer()
    {
        PangoLayout* layout = pango_cairo_create_layout(cr);
        PangoFontDescription* description = pango_font_description_from_string("Sans 9");
        pango_layout_set_font_description(layout, description);
        pango_font_description_free(description);
        const std::string text = "Quorel User Guide \xE2\x80\x94 page " + std::to_string(page);
        pango_layout_set_text(layout, text.c_str(), -1);
        // This is y 756, halfway into the bottom margin. Blocks end at 720 at the latest, so the
        // two do not meet.
        cairo_move_to(cr, kMargin, kPageHeight - kMargin / 2);
        pango_cairo_show_layout(cr, layout);
        g_object_unref(layout);
    }
    void NewPage()
    {
        // The footer has to come before cairo_show_page, which ends the page, and before the count
        // goes up, or it would land on the next page or carry the wrong number.
        Footer();
        cairo_show_page(cr);
        ++page;
        y = kMargin;
    }
    cairo_t* cr;
    double y = kMargin;
    int page = 1;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.pdf>\n", argv[0]);
        return 2;
    }
    // On failure Cairo returns a surface in an error state rather than null, and drawing on it
    // does nothing. That is why the status is checked just once, at the end.
    cairo_surface_t* surface = cairo_pdf_surface_create(argv[1], kPageWidth, kPageHeight);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, "Quorel User Guide");
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0, 0, 0);
    Writer writer(cr);
    for (const Block& block : kGuide) writer.Put(block);
    writer.Finish();
    cairo_destroy(cr);
    // Finishing writes out the rest of the PDF, so the status is read after it, to catch write
    // errors, and before the surface is destroyed.
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "%s: %s\n", argv[1], cairo_status_to_string(status));
        return 1;
    }
    return 0;
}
