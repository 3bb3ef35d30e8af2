// A user's survival chart, in this process through the program's whole start-up: a
// worksheet file with a time column and survival columns S1, S1_Censor and S2 opened with
// File > Open…, a new viewer over it, "Generic Survival Chart" from the eighth chart-type
// menu button, the series and the time variable chosen and object markers on; the window
// drawn and saved as a PNG; File > Print…, File > Export All Pages as PDF… and the chart's
// print pass as PDF drawing what the fixture's print pass draws; Edit > Copy putting the
// same page on the clipboard as the Export sheet's image button writes it as a PNG. (The real presses and
// clicks of this path are SurvivalChartRealInputTest's.)
#include "app/application/ApplicationCommands.h"
#include "viewer/testing/tests/UserPathFixture.h"

#include "charts/common/tests/UserPathSteps.h"
#include "dialogs/viewer/ExportPathDialog.h"
#include "platform/testing/ClipboardFake.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

namespace {

class SurvivalChartUserPathTest : public ViewerUserPathTest {
protected:
    // Whether pixel (x, y) shows darker than mid-grey on white (premultiplied alpha).
    static bool Dark(cairo_surface_t* s, int x, int y, int level = 128)
    {
        const unsigned char* data = cairo_image_surface_get_data(s);
        const uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(s) + 4 * x);
        const int a = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32 ? static_cast<int>(p >> 24) : 255;
        const int g = static_cast<int>(((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255)) / 3;
        return g + 255 - a < level;
    }
    // The box of the dark pixels, and the top left corner of the chart's frame: the first
    // column and the first row more than a third dark.
    static Rect InkBox(cairo_surface_t* s, Point* frame)
    {
        cairo_surface_flush(s);
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        Rect box{h, w, -1, -1};
        std::vector<int> columns(w), rows(h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (Dark(s, x, y, 80)) ++columns[x], ++rows[y];
                if (!Dark(s, x, y)) continue;
                box.top = std::min(box.top, y);
                box.left = std::min(box.left, x);
                box.bottom = std::max(box.bottom, y + 1);
                box.right = std::max(box.right, x + 1);
            }
        *frame = Point{-1, -1};
        for (int x = 0; x < w && frame->h < 0; ++x)
            if (columns[x] > h / 3) frame->h = x;
        for (int y = 0; y < h && frame->v < 0; ++y)
            if (rows[y] > w / 3) frame->v = y;
        return box;
    }
};

TEST_F(SurvivalChartUserPathTest, AWorksheetOpensIntoSurvivalCurvesThatPrintAsPDF)
{
    const double u = UNDEFINED_VALUE;
    BXGraphicsViewerWindow* viewer = OpenAViewerOver(WriteWorksheet("Trial", {{"Time", {1, 2, 3, 4, 5, 6}},
                                                                             {"S1", {1, 0.9, 0.8, 0.7, 0.6, 0.5}},
                                                                             {"S1_Censor", {1.5, u, 3.5, u, u, u}},
                                                                             {"S2", {1, 0.95, 0.85, 0.75, 0.7, 0.6}}}));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(ChooseFromTheChartTypeMenu(viewer, 7, 8), "Generic Survival Chart");
    ASSERT_EQ(viewer->chart.chartType, bxKaplanMeyer);
    // S1, S1_Censor and S2 as the series, Time as the second pick, "Show Censored
    // Observations" and "Show Object Markers".
    ASSERT_EQ(SetSelectionLists(viewer, {{1, 2, 3}}), 1);
    SetVariablePicks(viewer, 1, 0);
    SetPaletteValues(viewer, {}, {1, 1}, {});
    viewer->chart.legendOn = 1;
    ASSERT_NO_FATAL_FAILURE(DrawTheChartWithNoCondition(viewer, "user-path-survival.png"));
    // Every point of the two series is an object marker that a click can reach.
    EXPECT_EQ(ScreenHitList(viewer).size(), 12u);

    PrintAndExportMatchThePrintPass(viewer, "survival");

    // Edit > Copy: the page's drawn area on the clipboard, as another application reads it.
    SelectWindow(viewer->GetWindowPtr());
    EXPECT_TRUE(DoHandleKBCommandNew('Bxco'));
    std::string copied;
    ASSERT_TRUE(ReadClipboardAsForeignApplication("application/pdf", &copied));
    const std::string copiedPath = PathOf("Copied.pdf");
    {
        FILE* f = std::fopen(copiedPath.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(std::fwrite(copied.data(), 1, copied.size(), f), copied.size());
        std::fclose(f);
    }
    ASSERT_EQ(PDFFilePageCount(copiedPath.c_str()), 1);
    cairo_surface_t* clipboard = RasterisePDFPage(copiedPath.c_str(), 0, 1.0);
    ASSERT_NE(clipboard, nullptr);
    (void)cairo_surface_write_to_png(clipboard, ReviewPicturePath("user-path-survival-copied.png").c_str());

    // File > Export…, the sheet's image button, at the clipboard's 72 dots per inch.
    viewer->exportSettings[kExportResolutionSetting] = 1;
    EXPECT_TRUE(DoHandleKBCommandNew('ExFi'));
    ExportPathDialog* sheet = viewer->exportDialog;
    ASSERT_NE(sheet, nullptr);
    const std::string png = ReviewPicturePath("user-path-survival-image-button.png");
    std::remove(png.c_str());
    ScriptPutFile(png);
    sheet->HandleItemHit(2);
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    TheApplicationCommands()->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(viewer->exportDialog, nullptr);
    cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);

    // The two hold the same chart: the clipboard's area is the page's at 72 dots per inch and
    // the image's at the screen's (a few pixels apart in size), so they are laid over each other
    // at the chart's frame; then every inked pixel of one has ink within a pixel in the other.
    Point frameA{}, frameB{};
    const Rect inkA = InkBox(clipboard, &frameA), inkB = InkBox(image, &frameB);
    ASSERT_GE(frameA.h, 0);
    ASSERT_GE(frameB.v, 0);
    EXPECT_GT(inkA.right - inkA.left, 200);
    EXPECT_GT(inkA.bottom - inkA.top, 150);
    // The legend above the plot area's right end, whose entry is text laid out at the two
    // resolutions, reaches its ink box's corner a few pixels further in one of them.
    EXPECT_NEAR(inkA.right - inkA.left, inkB.right - inkB.left, 10);
    EXPECT_NEAR(inkA.bottom - inkA.top, inkB.bottom - inkB.top, 6);
    const int w = inkA.right - inkA.left + 8, h = inkA.bottom - inkA.top + 8;
    // Both pictures are placed by their frames, from the first one's ink.
    const auto laid = [&](cairo_surface_t* from, Point frame) {
        cairo_surface_t* flat = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cairo_t* cr = cairo_create(flat);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_surface(cr, from, 4 - inkA.left + frameA.h - frame.h, 4 - inkA.top + frameA.v - frame.v);
        cairo_paint(cr);
        cairo_destroy(cr);
        return flat;
    };
    cairo_surface_t* a = laid(clipboard, frameA);
    cairo_surface_t* b = laid(image, frameB);
    // Inside the frame (curves, steps, ticks and markers) within 0.5 %; over the whole area,
    // whose axis texts are laid out at the two resolutions a pixel or two apart, within 2 %.
    const int left = frameA.h + 4 - inkA.left, top = frameA.v + 4 - inkA.top;
    const Rect inside{top + 2, left + 2, std::min(h, top + 200), std::min(w, left + 250)};
    const long inFrame = InkDifferingWithin(a, b, inside);
    EXPECT_GE(inFrame, 0);
    EXPECT_LT(inFrame, static_cast<long>(inside.right - inside.left) * (inside.bottom - inside.top) / 200) << inFrame;
    const long differing = InkDifferingWithin(a, b, Rect{0, 0, h, w});
    EXPECT_LT(differing, static_cast<long>(w) * h / 50) << differing;
    cairo_surface_destroy(a);
    cairo_surface_destroy(b);
    cairo_surface_destroy(image);
    cairo_surface_destroy(clipboard);
}

}  // namespace
