// Printing the worksheet: pagination across and down as a table of page shapes, columns
// too wide for a page narrowed and given back, a page with no room for a row, cells too
// narrow for their text, and a real print into a PDF whose pages and footers are read back
// through poppler.
#include "app/application/ApplicationNumberFormat.h"
#include "worksheet/input/tests/TableWindowTestSupport.h"

#include "platform/testing/PdfPageCount.h"
#include "worksheet/testing/PdfPages.h"

#include <cairo.h>
#include <glib.h>
#include <poppler.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace tablewindowtest;

class PrintingWindow : public RecordingTableWindow {
public:
    using RecordingTableWindow::RecordingTableWindow;
    using BXTableWindow::columnWidths;
    using BXTableWindow::printPages;
    using BXTableWindow::printSavedColumnWidths;
};

// A page as (first object, objects, first variable, variables).
struct Shape {
    long firstRow, rows, firstColumn, columns;
    bool operator==(const Shape&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shape& s)
{
    return out << "(" << s.firstRow << "+" << s.rows << ", " << s.firstColumn << "+" << s.columns << ")";
}

class PrintingTest : public tablewindowtest::TableWindowTest {
protected:
    PrintingWindow* OpenPrinting(std::vector<viewtest::Column> columns, int rows)
    {
        delete window;   // a test may open a second sheet
        window = nullptr;
        auto* made = tablewindowtest::MakeWindowOverASheet<PrintingWindow>(std::move(columns), rows);
        window = made;
        return made;
    }
    static std::vector<Shape> Pages(PrintingWindow* w)
    {
        std::vector<Shape> out;
        if (!w->printPages) return out;
        for (void* p = w->printPages->GetFirst(); p; p = w->printPages->GetNext()) {
            auto* r = static_cast<longRect*>(p);
            out.push_back({r->top, r->bottom, r->left, r->right});
        }
        return out;
    }
    // The shortest page height (in points, page width given) on which a page holds `rows`.
    static double HeightForRows(PrintingWindow* w, double width, long rows)
    {
        for (double height = 40; height < 2000; height += 1) {
            w->DetermineNumberOfPagesInDoc(PMRect{0, 0, height, width});
            std::vector<Shape> pages = Pages(w);
            if (!pages.empty() && pages[0].rows == rows) return height;
        }
        return 0;
    }
};

TEST_F(PrintingTest, PagesRunAcrossThenDown)
{
    PrintingWindow* w = OpenPrinting({{"A", kMenuNumber}}, 25);
    const double tall = HeightForRows(w, 600, 10);
    ASSERT_GT(tall, 0);
    EXPECT_EQ(w->DetermineNumberOfPagesInDoc(PMRect{0, 0, tall, 600}), 3);
    EXPECT_EQ(Pages(w), (std::vector<Shape>{{0, 10, 0, 1}, {10, 10, 0, 1}, {20, 5, 0, 1}}));

    // Four columns of the smallest width need two page widths of 300 points; 15 objects
    // two page heights.
    PrintingWindow* wide = OpenPrinting({{"A", kMenuNumber}, {"B", kMenuNumber}, {"C", kMenuNumber}, {"D", kMenuNumber}}, 15);
    const double height = HeightForRows(wide, 300, 10);
    ASSERT_GT(height, 0);
    EXPECT_EQ(wide->DetermineNumberOfPagesInDoc(PMRect{0, 0, height, 300}), 4);
    EXPECT_EQ(Pages(wide), (std::vector<Shape>{{0, 10, 0, 2}, {0, 10, 2, 2}, {10, 5, 0, 2}, {10, 5, 2, 2}}));

    // Without room for one row under the header, every page holds one.
    EXPECT_EQ(wide->DetermineNumberOfPagesInDoc(PMRect{0, 0, 20, 300}), 30);
    EXPECT_EQ(Pages(wide)[2], (Shape{1, 1, 0, 2}));
}

TEST_F(PrintingTest, VariablesWithoutObjectsPrintOnePageOfHeadersAndAnEmptySheetNone)
{
    PrintingWindow* w = OpenPrinting({{"A", kMenuNumber}, {"B", kMenuNumber}}, 0);
    EXPECT_EQ(w->DetermineNumberOfPagesInDoc(PMRect{0, 0, 792, 612}), 1);
    EXPECT_EQ(Pages(w), (std::vector<Shape>{{0, 0, 0, 2}}));
    PrintingWindow* empty = OpenPrinting({}, 0);
    EXPECT_EQ(empty->DetermineNumberOfPagesInDoc(PMRect{0, 0, 792, 612}), 0);
}

TEST_F(PrintingTest, AColumnTooWideIsNarrowedForPrintingAndGivenBack)
{
    PrintingWindow* w = OpenPrinting({{"A", kMenuNumber}, {"B", kMenuNumber}}, 3);
    w->columnWidths[0] = 800;
    const uint16_t other = w->columnWidths[1];
    EXPECT_EQ(w->DetermineNumberOfPagesInDoc(PMRect{0, 0, 792, 612}), 2);
    EXPECT_LT(w->columnWidths[0], 800);
    EXPECT_EQ(w->columnWidths[1], other);
    w->RestoreAnySettingsChangedToAllowPrinting();
    EXPECT_EQ(w->columnWidths[0], 800);
    EXPECT_EQ(w->printSavedColumnWidths, nullptr);

    // A pagination the print loop never followed with the restore gives the widths back
    // before it narrows them again.
    w->DetermineNumberOfPagesInDoc(PMRect{0, 0, 792, 612});
    w->DetermineNumberOfPagesInDoc(PMRect{0, 0, 792, 2000});
    EXPECT_EQ(w->columnWidths[0], 800);
}


// Where a text stands on a printed page: the box of its first match, or none.
bool FindOnPage(const std::string& pdf, const char* text, PopplerRectangle* box)
{
    gchar* uri = g_filename_to_uri(pdf.c_str(), nullptr, nullptr);
    PopplerDocument* document = uri ? poppler_document_new_from_file(uri, nullptr, nullptr) : nullptr;
    g_free(uri);
    if (!document) return false;
    bool found = false;
    if (PopplerPage* page = poppler_document_get_page(document, 0)) {
        GList* matches = poppler_page_find_text(page, text);
        if (matches) {
            *box = *static_cast<PopplerRectangle*>(matches->data);
            found = true;
        }
        for (GList* m = matches; m; m = m->next) poppler_rectangle_free(static_cast<PopplerRectangle*>(m->data));
        g_list_free(matches);
        g_object_unref(page);
    }
    g_object_unref(document);
    return found;
}

TEST_F(PrintingTest, ACellTooNarrowForItsTextPrintsItShortenedWithAnEllipsisInsideItsColumn)
{
    PrintingWindow* w = OpenPrinting({{"Depth", kMenuNumber}, {"Rock", kMenuText}}, 3);
    BXVirtualDataBase* view = w->GetVirtualDataBase();
    view->SetValue(0, 0, 987654321012.5);
    view->SetValue(1, 0, 4.25);
    view->SetTextValue(0, 1, "Coarse grained sandstone with shale");
    gchar* made = g_dir_make_tmp("quorel-print-XXXXXX", nullptr);
    const std::string folder = made ? made : "/tmp";
    g_free(made);
    const std::string pdf = folder + "/cut.pdf";
    ScriptPrint(pdf);
    ASSERT_EQ(w->PrintTheWIndow(), 1);
    const std::string text = PageText(pdf, 0);
    // Cut without a mark, the number read as another number.
    EXPECT_NE(text.find("987"), std::string::npos) << text;
    EXPECT_NE(text.find("\xE2\x80\xA6"), std::string::npos) << text;
    EXPECT_NE(text.find("Coarse"), std::string::npos) << text;
    EXPECT_EQ(text.find("shale"), std::string::npos) << text;
    EXPECT_NE(text.find("4.25"), std::string::npos) << "a number that fits is printed whole: " << text;
    // The shortened number starts where its column's name starts, inside the column's
    // left rule, and the number that fits ends further right than it starts.
    PopplerRectangle header{}, cut{}, whole{};
    ASSERT_TRUE(FindOnPage(pdf, "Depth", &header));
    ASSERT_TRUE(FindOnPage(pdf, "987", &cut));
    ASSERT_TRUE(FindOnPage(pdf, "4.25", &whole));
    EXPECT_NEAR(cut.x1, header.x1, 1.0);
    EXPECT_GT(whole.x1, header.x1);
    std::filesystem::remove_all(folder);
}

TEST_F(PrintingTest, APrintedSheetHasItsPagesAndFooters)
{
    PrintingWindow* w = OpenPrinting({{"Depth", kMenuNumber}, {"Rock", kMenuText}, {"Age", kMenuNumber}}, 120);
    BXVirtualDataBase* view = w->GetVirtualDataBase();
    for (long r = 0; r < 120; ++r) view->SetValue(r, 0, 0.5 * r);
    TheApplicationNumberFormat()->SetFloatingFormat(1, 3, 2);
    const auto before = TheApplicationNumberFormat()->GetFloatingFormatState();
    gchar* made = g_dir_make_tmp("quorel-print-XXXXXX", nullptr);
    const std::string folder = made ? made : "/tmp";
    g_free(made);
    const std::string pdf = folder + "/sheet.pdf";
    ScriptPrint(pdf);
    EXPECT_EQ(w->PrintTheWIndow(), 1);
    const long pages = w->printPages ? w->printPages->Howmany() : 0;
    EXPECT_GT(pages, 1);
    EXPECT_EQ(PDFFilePageCount(pdf.c_str()), pages);
    const std::string first = PageText(pdf, 0);
    EXPECT_NE(first.find("Object Name"), std::string::npos) << first;
    EXPECT_NE(first.find("Depth"), std::string::npos);
    EXPECT_NE(first.find("sheet0"), std::string::npos);
    EXPECT_NE(first.find("t3"), std::string::npos);
    EXPECT_NE(PageText(pdf, 1).find("2"), std::string::npos);
    EXPECT_NE(PageText(pdf, 1).find("sheet"), std::string::npos) << "the title in the footer";
    const auto after = TheApplicationNumberFormat()->GetFloatingFormatState();
    EXPECT_EQ(after.exponential, before.exponential);
    EXPECT_EQ(after.decimals, before.decimals);
    if (const char* keep = std::getenv("QUOREL_KEEP_PRINT_PNG")) RenderPageToPNG(pdf, 0, keep);
    std::filesystem::remove_all(folder);
}

} // namespace
