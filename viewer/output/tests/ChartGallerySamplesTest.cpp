// Every gallery entry's chart drawn from the gallery's sample by its own print drawer: each
// picture holds the chart's ink (not the empty pane), and all of them go into one contact
// sheet, by category, for review.
#include "viewer/output/ChartGallerySamples.h"
#include "viewer/output/tests/GallerySampleViewerTest.h"

#include "platform/testing/TestFixtures.h"
#include "tests/support/SourceFolder.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// Both tests walk the chart type table by index. The first loads each titled entry's sample into
// the one shared viewer, draws it into a square picture of this size, takes the sample down again,
// counts the ink and pastes the picture into the sheet. Setup and takedown have to pair up for
// each type, since the next entry uses the same viewer. The second draws nothing: it compares the
// sample's text with the stored file and checks that the samples name existing columns.
constexpr int kPicture = 96;

// The pixels of the picture that are not paper white.
long InkPixels(cairo_surface_t* s)
{
    // Cairo may hold drawing back, so the surface is flushed before its memory is read directly.
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    long ink = 0;
    for (int y = 0; y < h; ++y) {
        // The stride is in bytes and can be larger than four times the width, so rows are found
        // through it and not through w.
        const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                            y * cairo_image_surface_get_stride(s));
        // The top byte of an RGB24 pixel is unused and is masked off: 0x00FFFFFF and 0xFFFFFFFF
        // are both paper, 0xFFFFFFFE is ink.
        for (int x = 0; x < w; ++x) ink += (row[x] & 0xFFFFFF) != 0xFFFFFF;
    }
    return ink;
}

class ChartGallerySamplesTest : public GallerySampleViewerTest {
protected:
    ChartGallerySamplesTest()
    {
        // Set in the constructor, which the test framework runs before SetUp.
        windowWidth = 900;
        windowHeight = 800;
    }
};

TEST_F(ChartGallerySamplesTest, EveryEntryDrawsItsChartFromTheSample)
{
    // The contact sheet: one row per category, the entries' pictures side by side.
    std::map<int, std::vector<int>> byFamily;
    // Types without a gallery title are left out. The map orders the categories by family number,
    // and each list keeps the table's order.
    for (int t = 0; t < kChartTypeCount; ++t)
        if (ChartTypeRowOf(t)->gallery.title) byFamily[static_cast<int>(ChartTypeRowOf(t)->family)].push_back(t);
    size_t columns = 0;
    for (auto& [family, types] : byFamily) columns = std::max(columns, types.size());
    const int cell = kPicture + 8, label = 14, head = 16;
    // The widest category sets the width: 7 entries need 7 * 104 + 8 = 736 pixels. Each category
    // adds 104 + 14 + 16 = 134 to the height.
    const int sheetWidth = static_cast<int>(columns) * cell + 8;
    const int sheetHeight = static_cast<int>(byFamily.size()) * (cell + label + head) + 8;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, sheetWidth, sheetHeight);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.93);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);

    int y = 4;
    for (auto& [family, types] : byFamily) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_font_size(cr, 11);
        cairo_move_to(cr, 6, y + 12);
        cairo_show_text(cr, ChartFamilyTitle(static_cast<ChartFamily>(family)));
        y += head;
        int x = 4;
        for (int t : types) {
            SCOPED_TRACE(ChartTypeRowOf(t)->gallery.title);
            // A failed setup ends the test here, because the drawing below needs a loaded chart.
            ASSERT_EQ(SetUpTheChartGallerySample(viewer, t), 1) << t;
            cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPicture, kPicture);
            EXPECT_EQ(DrawTheLoadedChartIntoAPicture(viewer, picture), 1) << t;
            // The picture is a surface of its own, so the sample can go before the ink is counted.
            // A failed drawing above does not stop the test, so the takedown still runs.
            TakeDownTheChartGallerySample(viewer, t);
            // The picture has 96 * 96 = 9216 pixels, so a little over 3 percent of them must
            // differ from white.
            EXPECT_GT(InkPixels(picture), 300) << t << " draws its chart";
            cairo_set_source_surface(cr, picture, x, y);
            // A surface source is transparent outside its own bounds, so this paint touches only
            // the picture's square at (x, y).
            cairo_paint(cr);
            cairo_surface_destroy(picture);
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_set_font_size(cr, 7);
            cairo_move_to(cr, x, y + kPicture + 9);
            // Number and title together are cut to 24 characters; "12 " leaves 21 for the title.
            cairo_show_text(cr, (std::to_string(t) + " " + ChartTypeRowOf(t)->gallery.title).substr(0, 24).c_str());
            x += cell;
        }
        y += cell + label;
    }
    cairo_destroy(cr);
    EXPECT_EQ(cairo_surface_write_to_png(sheet, ReviewPicturePath("chart-gallery-contact-sheet.png").c_str()),
              CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(sheet);
}

// The acceptance walk imports the sample from a file of the source tree, which must stay the
// sample the gallery's pictures are drawn from.
TEST_F(ChartGallerySamplesTest, TheSampleTextHoldsEveryColumnAndRowAndIsTheWalksFile)
{
    const std::string csv = ChartGallerySampleText(',');
    std::ifstream file(QuorelSourcePath("/tests/acceptance/fixtures/chart-gallery-sample.csv"), std::ios::binary);
    const std::string shipped((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The expected text is written out only on a difference, before the check that names its
    // place. A file that cannot be opened reads as empty and so differs too.
    if (shipped != csv) std::ofstream(ReviewPicturePath("chart-gallery-sample.csv"), std::ios::binary) << csv;
    EXPECT_EQ(shipped, csv) << "the walk's sample differs: the expected one is in "
                            << ReviewPicturePath("chart-gallery-sample.csv");
    const std::string text = ChartGallerySampleText();
    const auto& columns = ChartGallerySampleColumns();
    size_t lines = 0;
    for (char c : text) lines += c == '\n';
    // One heading line plus one line per row, each ended by a newline: 50 rows make 51.
    EXPECT_EQ(lines, columns.front().values.size() + 1);
    EXPECT_EQ(text.substr(0, 2), "X\t");
    for (int t = 0; t < kChartTypeCount; ++t) {
        const ChartGallerySample* sample = ChartGallerySampleOf(t);
        // Checked in both directions: a type that draws must have a sample, and one that does not
        // draw must have none.
        EXPECT_EQ(sample != nullptr, ChartTypeRowOf(t)->Draws()) << t;
        if (!sample) continue;
        for (const auto& list : sample->lists)
            for (const std::string& name : list) EXPECT_GE(ChartGallerySampleColumn(name), 0) << t << " " << name;
    }
}

} // namespace
