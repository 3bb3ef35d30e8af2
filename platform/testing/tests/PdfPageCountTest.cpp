// The page count of PDF files, as tests of printing and export read it.
#include "platform/testing/PdfPageCount.h"

#include <cairo-pdf.h>
#include <glib.h>
#include <glib/gstdio.h>
#include <gtest/gtest.h>

#include <string>

// Writes a real three-page PDF and a text that only starts like one, then checks that the count is
// right for the first and -1 for anything else.
TEST(PdfPageCount, CountsPagesAndRefusesWhatIsNoPDF) {
    gchar* dir = g_dir_make_tmp("pages-XXXXXX", nullptr);
    std::string three = std::string(dir) + "/three.pdf", text = std::string(dir) + "/text.pdf";
    cairo_surface_t* s = cairo_pdf_surface_create(three.c_str(), 100, 100);
    cairo_t* cr = cairo_create(s);
    for (int i = 0; i < 3; ++i) cairo_show_page(cr);
    cairo_destroy(cr);
    // Finishes the file; until then the PDF on disk is incomplete.
    cairo_surface_destroy(s);
    ASSERT_TRUE(g_file_set_contents(text.c_str(), "%PDF-1.4 but nothing more", -1, nullptr));
    EXPECT_EQ(PDFFilePageCount(three.c_str()), 3);
    EXPECT_EQ(PDFFilePageCount(text.c_str()), -1);
    EXPECT_EQ(PDFFilePageCount((std::string(dir) + "/missing.pdf").c_str()), -1);
    EXPECT_EQ(PDFFilePageCount(nullptr), -1);
    g_remove(three.c_str());
    g_remove(text.c_str());
    // Works only on an empty folder, so both files go first.
    g_rmdir(dir);
    g_free(dir);
}
