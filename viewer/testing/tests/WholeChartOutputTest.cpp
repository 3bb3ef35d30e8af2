// Every way a chart leaves the viewer draws the whole chart the screen shows: the X-Y
// scatter, the matrix scatter, the bubble matrix and the mosaic matrix, each drawn on screen
// and then through the print session's context, a print port's context, a context made
// y-down (as the fuzz targets and benchmarks make theirs), the print loop, Export as PDF,
// the clipboard's PDF and the page picture at several resolutions. The PDFs are rasterised
// through poppler at the screen's scale, every pair is saved as PNGs for review, and each
// output is compared with the screen by the dark pixels of a grid of cells over the chart's
// ink, so a missing tick label, axis title or legend fails where it is missing.
#include "viewer/testing/HeadlessViewer.h"

#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "graphics/port/PagePort.h"
#include "platform/controls/Controls.h"
#include "platform/core/Memory.h"
#include "platform/draw/Quartz.h"
#include "platform/testing/PdfPageCount.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/ToolkitCriticals.h"
#include "viewer/records/ChartTypeTable.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The tests build with no optimisation under the sanitizers, so the scans of whole images
// below read each row through a pointer and keep calls out of their inner loops: a helper
// call per pixel made these scans most of the suite's processor time. A pixel is dark when
// its red, green and blue add up to less than three times 160.
const uint32_t* WholeChartRow(cairo_surface_t* s, int v)
{
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + v * cairo_image_surface_get_stride(s));
}

// The box of the dark pixels within `area` (clipped to the image); right <= left for none.
Rect WholeChartInkBox(cairo_surface_t* s, Rect area)
{
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int top = std::max<int>(area.top, 0), bottom = std::min<int>(area.bottom, h);
    const int left = std::max<int>(area.left, 0), right = std::min<int>(area.right, w);
    int boxTop = 32767, boxLeft = 32767, boxBottom = -1, boxRight = -1;
    for (int v = top; v < bottom; v++) {
        const uint32_t* row = WholeChartRow(s, v);
        int first = -1, last = -1;
        for (int x = left; x < right; x++) {
            const uint32_t p = row[x];
            if ((p >> 16 & 255) + (p >> 8 & 255) + (p & 255) >= 3 * 160) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        if (v < boxTop) boxTop = v;
        boxBottom = v + 1;
        if (first < boxLeft) boxLeft = first;
        if (last + 1 > boxRight) boxRight = last + 1;
    }
    return Rect{static_cast<int16_t>(boxTop), static_cast<int16_t>(boxLeft), static_cast<int16_t>(boxBottom),
                static_cast<int16_t>(boxRight)};
}

// The grey ink of each pixel (0 white to 1 black; coloured pixels count nothing), with
// the pixels of long straight lines (frames, axes, grid lines) taken out: what is left are
// the glyphs of labels and titles, ticks and markers. Summed over a rectangle, a glyph drawn
// crisp on screen and spread over two pixels by a rasteriser weighs about the same, and a
// frame line moved by a pixel weighs nothing.
class WholeChartTextInk {
public:
    explicit WholeChartTextInk(cairo_surface_t* s)
        : width(cairo_image_surface_get_width(s)), height(cairo_image_surface_get_height(s)),
          ink(static_cast<size_t>(width) * height, 0.0)
    {
        cairo_surface_flush(s);
        // One pass over the rows finds the ink and the runs of strong ink (a quarter black or
        // more) along each row and down each column, ended by a weaker pixel or the image's
        // edge; the pixels of runs of kLongLine or more are lines.
        double* const inks = ink.data();
        std::vector<size_t> line;
        std::vector<int> columnStarts(static_cast<size_t>(width), 0);
        int* const columnStart = columnStarts.data();
        const auto endRowRun = [&](int start, int x, int v) {
            if (x - start < kLongLine) return;
            for (int k = start; k < x; k++) line.push_back(At(k, v));
        };
        const auto endColumnRun = [&](int x, int v) {
            if (v - columnStart[x] >= kLongLine)
                for (int k = columnStart[x]; k < v; k++) line.push_back(At(x, k));
            columnStart[x] = v + 1;
        };
        for (int v = 0; v < height; v++) {
            const uint32_t* row = WholeChartRow(s, v);
            double* out = inks + static_cast<size_t>(v) * width;
            int start = 0;
            for (int x = 0; x < width; x++) {
                const uint32_t p = row[x];
                if ((p & 0xFFFFFF) != 0xFFFFFF) {
                    const int r = p >> 16 & 255, g = p >> 8 & 255, b = p & 255;
                    const int high = r > g ? (r > b ? r : b) : (g > b ? g : b);
                    const int low = r < g ? (r < b ? r : b) : (g < b ? g : b);
                    if (high - low < 48) out[x] = (765 - r - g - b) / 765.0;
                    if (out[x] >= 0.25) continue;
                }
                // White (no ink) or weak ink ends the runs through this pixel.
                if (x - start >= kLongLine) endRowRun(start, x, v);
                start = x + 1;
                if (v - columnStart[x] >= kLongLine) endColumnRun(x, v);
                else columnStart[x] = v + 1;
            }
            endRowRun(start, width, v);
        }
        for (int x = 0; x < width; x++) endColumnRun(x, height);
        // A line's anti-aliased edge rows go with it: each line pixel takes its eight
        // neighbours' ink and its own.
        for (const size_t at : line) {
            const int x = static_cast<int>(at % width), v = static_cast<int>(at / width);
            for (int vv = v > 0 ? v - 1 : 0; vv <= v + 1 && vv < height; vv++) {
                double* row = inks + static_cast<size_t>(vv) * width;
                for (int xx = x > 0 ? x - 1 : 0; xx <= x + 1 && xx < width; xx++) row[xx] = 0;
            }
        }
    }
    double Within(int left, int top, int right, int bottom) const
    {
        double sum = 0;
        const int x0 = std::max(left, 0), x1 = std::min(right, width);
        for (int v = std::max(top, 0); v < std::min(bottom, height); v++) {
            const double* row = ink.data() + static_cast<size_t>(v) * width;
            for (int x = x0; x < x1; x++) sum += row[x];
        }
        return sum;
    }

private:
    static constexpr int kLongLine = 30;  // longer than any glyph stroke at label sizes
    size_t At(int x, int v) const { return static_cast<size_t>(v) * width + x; }
    int width, height;
    std::vector<double> ink;
};

// What differs between the chart on screen (its ink box given) and an output at the
// screen's scale. The screen and output draw text at their own sizes and weights (the
// outputs' labels come out up to a fifth lighter or heavier), so the comparison is made
// where text lives: the box of all ink (tick labels and titles are its outermost parts),
// the bands along its four sides (tick labels, axis titles, the chart title, the legend)
// and the whole, each band's text ink within three tenths of the screen's. An output
// missing a label column or an axis title loses more than half of its band's text ink (the
// test below paints them out to show it) or shrinks the box. A chart whose inside is a
// dense cloud leaves the whole out (a solid block of markers reads as lines to the text
// ink) and compares its inside by the cloud's cells.
enum class WholeChartInside { kTextInk, kLeftOut };
std::vector<std::string> WholeChartDifferences(const WholeChartTextInk& shownInk, const Rect& shownBox,
                                               cairo_surface_t* out,
                                               WholeChartInside inside = WholeChartInside::kTextInk)
{
    std::vector<std::string> found;
    if (!out) return {"no output"};
    const Rect outBox = WholeChartInkBox(out, Rect{0, 0, 32767, 32767});
    if (outBox.right <= outBox.left) return {"nothing drawn"};
    const int w = shownBox.right - shownBox.left, h = shownBox.bottom - shownBox.top;
    const int ow = outBox.right - outBox.left, oh = outBox.bottom - outBox.top;
    const WholeChartTextInk outInk(out);
    if (std::abs(ow - w) > 4 + w / 25 || std::abs(oh - h) > 4 + h / 25)
        found.push_back("ink box " + std::to_string(ow) + " x " + std::to_string(oh) + " against " + std::to_string(w) +
                        " x " + std::to_string(h) + " on screen");
    const struct {
        const char* name;
        double left, top, right, bottom;  // fractions of the ink box
    } bands[] = {
        {"left band", 0, 0, 0.15, 1},
        {"right band", 0.88, 0, 1, 1},
        {"top band", 0, 0, 1, 0.12},
        {"bottom band", 0, 0.85, 1, 1},
        {"whole", 0, 0, 1, 1},
    };
    for (const auto& b : bands) {
        if (inside == WholeChartInside::kLeftOut && b.right - b.left == 1 && b.bottom - b.top == 1) continue;
        const double a = shownInk.Within(shownBox.left + static_cast<int>(b.left * w),
                                             shownBox.top + static_cast<int>(b.top * h),
                                             shownBox.left + static_cast<int>(b.right * w),
                                             shownBox.top + static_cast<int>(b.bottom * h));
        const double o = outInk.Within(outBox.left + static_cast<int>(b.left * ow),
                                             outBox.top + static_cast<int>(b.top * oh),
                                             outBox.left + static_cast<int>(b.right * ow),
                                             outBox.top + static_cast<int>(b.bottom * oh));
        if (std::fabs(a - o) > 10 + 0.3 * a)
            found.push_back(std::string(b.name) + ": ink " + std::to_string(std::lround(o)) + " against " +
                            std::to_string(std::lround(a)) + " on screen (box at " + std::to_string(outBox.left) + ", " +
                            std::to_string(outBox.top) + ", " + std::to_string(ow) + " x " + std::to_string(oh) +
                            "; on screen " + std::to_string(w) + " x " + std::to_string(h) + ")");
    }
    return found;
}

void ExpectTheWholeChart(const WholeChartTextInk& shownInk, const Rect& shownBox, cairo_surface_t* out, const char* what,
                         WholeChartInside inside = WholeChartInside::kTextInk)
{
    for (const std::string& d : WholeChartDifferences(shownInk, shownBox, out, inside))
        ADD_FAILURE() << what << ": " << d;
}

// An ARGB or RGB image `factor` times the screen's scale brought to the screen's, over white.
cairo_surface_t* WholeChartAtScreenScale(cairo_surface_t* image, double factor)
{
    const int w = static_cast<int>(std::lround(cairo_image_surface_get_width(image) / factor));
    const int h = static_cast<int>(std::lround(cairo_image_surface_get_height(image) / factor));
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, 1 / factor, 1 / factor);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(out);
    return out;
}

// The plot frame of a chart drawn in an image, found by its lines: the first and last rows
// and columns within `box` that are dark over most of the box; right <= left for none.
Rect CloudFrameLines(cairo_surface_t* image, const Rect& box)
{
    cairo_surface_flush(image);
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    const int left = std::max<int>(box.left, 0), right = std::min<int>(box.right, w);
    const int top = std::max<int>(box.top, 0), bottom = std::min<int>(box.bottom, h);
    Rect frame{32767, 32767, -1, -1};
    // One pass over the rows counts the dark pixels of each row and of each column.
    std::vector<int> columnDark(static_cast<size_t>(std::max(right - left, 0)), 0);
    int* const columns = columnDark.data();
    for (int v = top; v < bottom; v++) {
        const uint32_t* row = WholeChartRow(image, v);
        int dark = 0;
        for (int x = left; x < right; x++) {
            const uint32_t p = row[x];
            if ((p >> 16 & 255) + (p >> 8 & 255) + (p & 255) >= 3 * 160) continue;
            dark++;
            columns[x - left]++;
        }
        if (dark * 10 < (right - left) * 6) continue;
        frame.top = std::min<int16_t>(frame.top, v);
        frame.bottom = std::max<int16_t>(frame.bottom, v + 1);
    }
    for (int x = left; x < right; x++) {
        if (columns[x - left] * 10 < (bottom - top) * 6) continue;
        frame.left = std::min<int16_t>(frame.left, x);
        frame.right = std::max<int16_t>(frame.right, x + 1);
    }
    return frame;
}

// The share of dark pixels in each cell of a grid over the inside of a chart's plot frame
// (found in the image itself, so that the screen and an output drawn at a slightly other
// size compare cell for cell): what a point cloud's density is where it lies. Empty when no
// frame is found.
std::vector<double> CloudCellInk(cairo_surface_t* image, const Rect& box)
{
    constexpr int kCells = 6, kInset = 4;
    const Rect frame = CloudFrameLines(image, box);
    if (frame.right - frame.left <= 4 * kInset || frame.bottom - frame.top <= 4 * kInset) return {};
    const double left = frame.left + kInset, top = frame.top + kInset;
    const double wide = frame.right - frame.left - 2 * kInset, high = frame.bottom - frame.top - 2 * kInset;
    std::vector<double> cells(kCells * kCells, 0);
    for (int i = 0; i < kCells; i++)
        for (int j = 0; j < kCells; j++) {
            const int x0 = static_cast<int>(left + wide * j / kCells), x1 = static_cast<int>(left + wide * (j + 1) / kCells);
            const int y0 = static_cast<int>(top + high * i / kCells), y1 = static_cast<int>(top + high * (i + 1) / kCells);
            int dark = 0;
            for (int v = y0; v < y1; v++) {
                const uint32_t* row = WholeChartRow(image, v);
                for (int x = x0; x < x1; x++) {
                    const uint32_t p = row[x];
                    if ((p >> 16 & 255) + (p >> 8 & 255) + (p & 255) < 3 * 160) dark++;
                }
            }
            cells[i * kCells + j] = static_cast<double>(dark) / std::max(1, (x1 - x0) * (y1 - y0));
        }
    return cells;
}

// Cells of an output's cloud whose share of dark pixels differs from the screen's by more
// than a tenth of the cell (markers anti-aliased by another rasteriser gain or lose a rim).
std::vector<std::string> CloudDifferences(const std::vector<double>& shown, cairo_surface_t* out)
{
    if (!out) return {"no output"};
    const Rect box = WholeChartInkBox(out, Rect{0, 0, 32767, 32767});
    if (box.right <= box.left) return {"nothing drawn"};
    const std::vector<double> cells = CloudCellInk(out, box);
    if (cells.size() != shown.size()) return {"no plot frame found"};
    std::vector<std::string> found;
    for (size_t k = 0; k < cells.size(); k++)
        if (std::fabs(cells[k] - shown[k]) > 0.1)
            found.push_back("cell " + std::to_string(k) + ": " + std::to_string(std::lround(100 * cells[k])) +
                            " % dark against " + std::to_string(std::lround(100 * shown[k])) + " % on screen");
    return found;
}

class WholeChartOutputTest : public ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        menutest::LoadTheFixedMenus();
        ASSERT_EQ(app->SetupTheSymbols(), 1);
        app->SetTheDisplayMessages(app->LoadAndCreateListOfDisplayMessages("Bx_ErrorMessages.txt"));
    }
    void TearDown() override
    {
        ClearModalScripts();
        delete viewer;
        delete source;
        ResetMenusForTesting();
        ApplicationTest::TearDown();
    }
    // Three numeric and two category columns; chart `type` drawn over them as the palette
    // leaves it.
    void ShowChart(int32_t type)
    {
        HeadlessColumn a{"Height", kBXSubNumbers, {}}, b{"Weight", kBXSubNumbers, {}}, c{"Age", kBXSubNumbers, {}};
        HeadlessColumn p{"Group", kBXSubText, {}}, q{"Smoker", kBXSubText, {}};
        for (int i = 1; i <= 12; i++) {
            a.values.push_back(std::to_string(i));
            b.values.push_back(i == 5 ? "" : std::to_string(13 - i));
            c.values.push_back(std::to_string(i * i % 11));
            p.values.push_back(i <= 4 ? "low" : i <= 9 ? "mid" : "high");
            q.values.push_back(i % 3 == 0 ? "yes" : "no");
        }
        source = new HeadlessWorksheet("Block", {a, b, c, p, q});
        viewer = MakeHeadlessViewerOfSize({source}, &status, 900, 1000);
        ASSERT_NE(viewer, nullptr);
        ASSERT_EQ(status, 1) << ReadLog();
        // The page at 100 %: the screen then draws the page's own layout, with the text
        // sizes output draws it at, so the two compare pixel for pixel.
        SetBevelButtonMenuValue(viewer->controls.magnification, 13);
        viewer->PlatenScaleHasChanged();
        source->ChangeTableWindowsMarkerID(1);
        source->SetWindowMarkerSize(4);
        switch (type) {
        case 24:
            ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
            SetChartTypeByID(viewer, bxBinaryScatterID, viewer->chart.browserCount, viewer->chart.paletteLayout);
            SetPaletteValues(viewer, {}, {0, 0}, {1, 1});
            SetVariablePicks(viewer, 0, 2);
            break;
        case 111:
            ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 8, 1), 1);
            ASSERT_EQ(SetSelectionLists(viewer, {{0, 1, 2}}), 1);
            for (int i = 0; i < 256; i++)
                viewer->chart.zMapColours[i] =
                    RGBColor{static_cast<uint16_t>(i * 257), 0, static_cast<uint16_t>((255 - i) * 257)};
            SetPaletteValues(viewer, {}, {0, 1}, {1, 1, 1, 1});
            break;
        default: {
            // These two have no cell of their own: their lists live in the selected cell's memory.
            const std::vector<std::vector<long>> lists =
                type == 44 ? std::vector<std::vector<long>>{{0, 1, 2}, {0, 1, 2}} : std::vector<std::vector<long>>{{3}, {4}};
            ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
            SetChartTypeByID(viewer, type, viewer->chart.browserCount, viewer->chart.paletteLayout);
            SetVariablePicks(viewer, static_cast<int32_t>(lists[0][0]), static_cast<int32_t>(lists[1][0]));
            ASSERT_EQ(SetSelectionLists(viewer, lists), 1);
            if (type == 44) SetPaletteValues(viewer, {0, 0, 20}, {0, 0, 0, 0}, {1, 1, 4, 1});
            else SetPaletteValues(viewer, {0, 0, 3, 3}, {1, 1}, {1, 1, 1, 1, 1});
        }
        }
        ASSERT_EQ(viewer->chart.chartType, type);
        // The comparisons are of the chart's pane; its legend stands beside the pane.
        viewer->chart.legendOn = 0;
    }
    // Chart 24 over `rows` points (a fixed linear congruential seed): the first nine tenths
    // dense in a block on the left, the last tenth sparse in a block on the right, so that
    // points drawn last (after the first batches of stamped markers) have a part of the frame
    // of their own; two corner points set the axes' range, the blocks keep clear of the tick
    // labels and titles.
    void ShowTheCloud(long rows)
    {
        HeadlessColumn x{"x", kBXSubNumbers, {"0", "100"}}, y{"y", kBXSubNumbers, {"0", "100"}};
        uint32_t seed = 24;
        const auto next = [&seed](double from, double to) {
            seed = seed * 1664525u + 1013904223u;
            return std::to_string(from + (to - from) * ((seed >> 8) % 10000) / 10000.0);
        };
        for (long i = 0; i < rows; i++) {
            const bool last = i >= rows - rows / 10;
            x.values.push_back(last ? next(60, 80) : next(20, 50));
            y.values.push_back(next(20, 80));
        }
        source = new HeadlessWorksheet("Cloud", {x, y});
        viewer = MakeHeadlessViewerOfSize({source}, &status, 900, 1000);
        ASSERT_NE(viewer, nullptr);
        ASSERT_EQ(status, 1) << ReadLog();
        SetBevelButtonMenuValue(viewer->controls.magnification, 13);
        viewer->PlatenScaleHasChanged();
        source->ChangeTableWindowsMarkerID(1);
        source->SetWindowMarkerSize(1);
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
        SetChartTypeByID(viewer, bxBinaryScatterID, viewer->chart.browserCount, viewer->chart.paletteLayout);
        SetPaletteValues(viewer, {}, {0, 0}, {1, 1});
        SetVariablePicks(viewer, 0, 1);
        ASSERT_EQ(viewer->chart.chartType, bxBinaryScatterID);
        viewer->chart.legendOn = 0;
    }
    Rect WindowBounds()
    {
        Rect bounds{};
        GetPortBounds(viewer->GetBaseWindowPort(), &bounds);
        return bounds;
    }
    // The chart's ink on screen: the pane widened by a margin for labels and titles drawn
    // beside it, moved by the global offset.
    Rect ShownBox(cairo_surface_t* shown)
    {
        const longRect f = viewer->chart.frame;
        const int gx = viewer->drawing.globalOffset[0], gy = viewer->drawing.globalOffset[1];
        const int margin = 24;
        return WholeChartInkBox(shown, Rect{static_cast<int16_t>(f.top + gy - margin), static_cast<int16_t>(f.left + gx - margin),
                                            static_cast<int16_t>(f.bottom + gy + margin),
                                            static_cast<int16_t>(f.right + gx + margin)});
    }
    cairo_surface_t* WhiteImage(int w, int h)
    {
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cairo_t* cr = cairo_create(image);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_destroy(cr);
        return image;
    }
    // The chart's own print drawer into a context made y-down over an image.
    cairo_surface_t* DrawnIntoAYDownContext()
    {
        const Rect b = WindowBounds();
        cairo_surface_t* image = WhiteImage(b.right, b.bottom);
        cairo_t* cr = cairo_create(image);
        CGContextRef context = CGContextCreateForCairo(cr, b.bottom, false);
        viewer->drawing.screenContext = context;
        viewer->drawing.portBounds = longRect{0, b.bottom, 0, b.right};
        switch (viewer->chart.chartType) {
        case bxBinaryScatterID: viewer->NewBinaryScatterPrintOrPict(); break;
        case bxTheMatrixScatterID: viewer->NewMatrixScatterPrintOrPict(); break;
        case bxBubbleMatrixID: viewer->NewBubbleMatrixPrintOrPict(); break;
        default: viewer->NewMatrixMosaicPrintOrPict(); break;
        }
        viewer->drawing.screenContext = nullptr;
        CGContextRelease(context);
        cairo_destroy(cr);
        cairo_surface_flush(image);
        return image;
    }
    cairo_surface_t* PDFHandleRasterised(Handle pdf, const std::string& path, double scale)
    {
        if (!pdf) return nullptr;
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return nullptr;
        const bool written = std::fwrite(*pdf, 1, static_cast<size_t>(GetHandleSize(pdf)), f) ==
                             static_cast<size_t>(GetHandleSize(pdf));
        std::fclose(f);
        return written ? RasterisePDFPage(path.c_str(), 0, scale) : nullptr;
    }
    HeadlessWorksheet* source = nullptr;
    BXGraphicsViewerWindow* viewer = nullptr;
    int status = 0;
};

TEST_F(WholeChartOutputTest, EveryOutputDrawsTheWholeChartTheScreenShows)
{
    const struct {
        const char* name;
        int32_t type;
    } charts[] = {{"scatter", 24}, {"matrix-scatter", 44}, {"bubble-matrix", 111}, {"mosaic-matrix", 94}};
    // No output path hands the toolkit anything it refuses.
    ToolkitCriticals criticals;
    // With the display, as the program runs: Export as PDF then shows its progress window,
    // whose closing brings the viewer to the front again.
    (void)TestDisplayAvailable();
    for (const auto& chart : charts) {
        SCOPED_TRACE(chart.name);
        delete viewer;
        delete source;
        viewer = nullptr;
        source = nullptr;
        ShowChart(chart.type);
        ASSERT_NE(viewer, nullptr);
        ASSERT_EQ(viewer->chart.chartType, chart.type);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        cairo_surface_t* shown = ScreenPassImage(viewer);
        ASSERT_NE(shown, nullptr);
        const Rect shownBox = ShownBox(shown);
        ASSERT_GT(shownBox.right, shownBox.left);
        const WholeChartTextInk shownInk(shown);
        const std::string stem = std::string("whole-chart-") + chart.name;
        (void)cairo_surface_write_to_png(shown, ReviewPicturePath((stem + "-screen.png").c_str()).c_str());
        const Rect b = WindowBounds();
        // The print loop, Export as PDF, the copies and the page pictures lay the page out in
        // the paper's points; the screen shows that page at the well's scale, which their
        // PDFs are rasterised at and their images brought to.
        double inchesWide = 0, inchesHigh = 0;
        viewer->GetPagePort()->GetDimensionOfPageInInches(&inchesWide, &inchesHigh);
        const longRect live = viewer->well.livePrintableArea;
        ASSERT_GT(inchesWide, 0);
        const double pageScale = (live.right - live.left) / (inchesWide * 72.0);

        struct Output {
            std::string what;
            cairo_surface_t* image;
        };
        std::vector<Output> outputs;
        {
            const std::string pdf = ReviewPicturePath((stem + "-session.pdf").c_str());
            std::remove(pdf.c_str());
            EXPECT_EQ(RunThePrintPassIntoPDF(viewer, pdf.c_str(), b.right, b.bottom), 1);
            outputs.push_back({"print session's context", RasterisePDFPage(pdf.c_str(), 0, 1.0)});
        }
        {
            cairo_surface_t* image = WhiteImage(b.right, b.bottom);
            EXPECT_EQ(RunThePrintPass(viewer, image, b.right, b.bottom), 1);
            outputs.push_back({"print port's context", image});
        }
        outputs.push_back({"context made y-down", DrawnIntoAYDownContext()});
        {
            const std::string pdf = ReviewPicturePath((stem + "-printed.pdf").c_str());
            std::remove(pdf.c_str());
            ScriptPrint(pdf);
            EXPECT_EQ(viewer->PrintTheWIndow(), 1);
            outputs.push_back({"print loop", RasterisePDFPage(pdf.c_str(), 0, pageScale)});
        }
        {
            const std::string pdf = ReviewPicturePath((stem + "-exported.pdf").c_str());
            std::remove(pdf.c_str());
            ScriptPutFile(pdf);
            viewer->DoWindowExportAllPagesAsPDF();
            outputs.push_back({"Export as PDF", RasterisePDFPage(pdf.c_str(), 0, pageScale)});
        }
        {
            char** pdf = nullptr;
            OpenCPicParams parameters{};
            viewer->SetShouldWeUseQuartzForGraphics(1);
            viewer->CopyGraphicsViewerToHandle(&pdf, nullptr, &parameters);
            outputs.push_back({"clipboard PDF", PDFHandleRasterised(pdf, ReviewPicturePath((stem + "-copied.pdf").c_str()), pageScale)});
            if (pdf) DisposeHandle(pdf);
        }
        for (int resolution : {72, 300}) {
            BXGraphicsViewerWindow::PagePicture picture;
            EXPECT_EQ(viewer->RunThePagePicturePass(resolution, nullptr, 72.0,
                                                    BXGraphicsViewerWindow::PagePictureOutput::kPDF, 1, 1, &picture),
                      1);
            const std::string pdf = ReviewPicturePath((stem + "-picture-" + std::to_string(resolution) + ".pdf").c_str());
            outputs.push_back({"page picture PDF at " + std::to_string(resolution), PDFHandleRasterised(picture.pdf, pdf, pageScale)});
            if (picture.pdf) DisposeHandle(picture.pdf);
        }
        for (int resolution : {72, 144}) {
            BXGraphicsViewerWindow::PagePicture picture;
            EXPECT_EQ(viewer->RunThePagePicturePass(resolution, nullptr, 72.0,
                                                    BXGraphicsViewerWindow::PagePictureOutput::kImage, 0, 1, &picture),
                      1);
            cairo_surface_t* scaled = picture.image ? WholeChartAtScreenScale(picture.image, resolution / 72.0 / pageScale) : nullptr;
            if (picture.image) cairo_surface_destroy(picture.image);
            outputs.push_back({"exported image at " + std::to_string(resolution), scaled});
        }

        // The comparison sees what it is for: the print's image with its left labels or its
        // bottom labels and title painted out differs from the screen.
        for (const bool left : {true, false}) {
            cairo_surface_t* cut = WhiteImage(b.right, b.bottom);
            cairo_t* cr = cairo_create(cut);
            cairo_set_source_surface(cr, outputs[1].image, 0, 0);
            cairo_paint(cr);
            const Rect box = WholeChartInkBox(outputs[1].image, Rect{0, 0, 32767, 32767});
            const double w = box.right - box.left, h = box.bottom - box.top;
            // Short of the box's edge, so that the box keeps its size and the bands decide.
            if (left) cairo_rectangle(cr, box.left + 3, box.top, 0.12 * w - 3, h);
            else cairo_rectangle(cr, box.left, box.bottom - 0.12 * h, w, 0.12 * h - 2);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_fill(cr);
            cairo_destroy(cr);
            cairo_surface_flush(cut);
            EXPECT_FALSE(WholeChartDifferences(shownInk, shownBox, cut).empty()) << (left ? "left" : "bottom");
            cairo_surface_destroy(cut);
        }

        for (size_t k = 0; k < outputs.size(); k++) {
            if (outputs[k].image) {
                const std::string png = stem + "-" + std::to_string(k) + ".png";
                (void)cairo_surface_write_to_png(outputs[k].image, ReviewPicturePath(png.c_str()).c_str());
            }
            ExpectTheWholeChart(shownInk, shownBox, outputs[k].image, outputs[k].what.c_str());
            if (outputs[k].image) cairo_surface_destroy(outputs[k].image);
        }
        cairo_surface_destroy(shown);
    }
    EXPECT_EQ(criticals.Count(), 0) << criticals.First();
}

// Ten thousand points (more than one batch of stamped markers) leave the viewer as the
// screen shows them: the print loop, Export as PDF, the Export sheet's PDF at 300 dots per
// inch and the clipboard's PDF draw the whole chart and the cloud with its density in each
// part of the frame.
TEST_F(WholeChartOutputTest, ACloudOfManyPointsLeavesTheViewerAsTheScreenShowsIt)
{
    (void)TestDisplayAvailable();
    ShowTheCloud(10000);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    const Rect shownBox = ShownBox(shown);
    ASSERT_GT(shownBox.right, shownBox.left);
    const WholeChartTextInk shownInk(shown);
    const Rect frame = CloudFrameLines(shown, shownBox);
    ASSERT_GT(frame.right - frame.left, 100);
    const std::vector<double> shownCells = CloudCellInk(shown, shownBox);
    ASSERT_FALSE(shownCells.empty());
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("cloud-screen.png").c_str());
    // The comparison sees a cloud that lost its last points: the screen with the right block
    // painted out fails.
    {
        cairo_surface_t* cut = cairo_surface_create_similar_image(shown, CAIRO_FORMAT_RGB24,
                                                                  cairo_image_surface_get_width(shown),
                                                                  cairo_image_surface_get_height(shown));
        cairo_t* cr = cairo_create(cut);
        cairo_set_source_surface(cr, shown, 0, 0);
        cairo_paint(cr);
        const double fw = frame.right - frame.left, fh = frame.bottom - frame.top;
        cairo_rectangle(cr, frame.left + 0.58 * fw, frame.top + 0.15 * fh, 0.25 * fw, 0.7 * fh);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        cairo_destroy(cr);
        EXPECT_FALSE(CloudDifferences(shownCells, cut).empty());
        cairo_surface_destroy(cut);
    }

    double inchesWide = 0, inchesHigh = 0;
    viewer->GetPagePort()->GetDimensionOfPageInInches(&inchesWide, &inchesHigh);
    ASSERT_GT(inchesWide, 0);
    const double pageScale = (viewer->well.livePrintableArea.right - viewer->well.livePrintableArea.left) / (inchesWide * 72.0);
    const auto filed = [&](const char* name, const auto& write) {
        const std::string pdf = ReviewPicturePath(name);
        std::remove(pdf.c_str());
        write(pdf);
        return RasterisePDFPage(pdf.c_str(), 0, pageScale);
    };
    struct Output {
        const char* what;
        cairo_surface_t* image;
    };
    std::vector<Output> outputs;
    outputs.push_back({"Export as PDF", filed("cloud-exported.pdf", [&](const std::string& pdf) {
                           ScriptPutFile(pdf);
                           viewer->DoWindowExportAllPagesAsPDF();
                       })});
    outputs.push_back({"print loop", filed("cloud-printed.pdf", [&](const std::string& pdf) {
                           ScriptPrint(pdf);
                           EXPECT_EQ(viewer->PrintTheWIndow(), 1);
                       })});
    outputs.push_back({"Export sheet's PDF at 300", filed("cloud-sheet.pdf", [&](const std::string& pdf) {
                           viewer->exportSettings[kExportFormatSetting] = 3;
                           viewer->exportSettings[kExportResolutionSetting] = 3;
                           ScriptPutFile(pdf);
                           viewer->DoWindowExportAfterUserHasSelectedPathway();
                       })});
    {
        char** pdf = nullptr;
        OpenCPicParams parameters{};
        viewer->SetShouldWeUseQuartzForGraphics(1);
        viewer->CopyGraphicsViewerToHandle(&pdf, nullptr, &parameters);
        outputs.push_back({"clipboard PDF", PDFHandleRasterised(pdf, ReviewPicturePath("cloud-copied.pdf"), pageScale)});
        if (pdf) DisposeHandle(pdf);
    }
    for (size_t k = 0; k < outputs.size(); k++) {
        SCOPED_TRACE(outputs[k].what);
        if (outputs[k].image)
            (void)cairo_surface_write_to_png(outputs[k].image,
                                             ReviewPicturePath(("cloud-" + std::to_string(k) + ".png").c_str()).c_str());
        ExpectTheWholeChart(shownInk, shownBox, outputs[k].image, outputs[k].what, WholeChartInside::kLeftOut);
        for (const std::string& d : CloudDifferences(shownCells, outputs[k].image)) ADD_FAILURE() << d;
        if (outputs[k].image) cairo_surface_destroy(outputs[k].image);
    }
    cairo_surface_destroy(shown);
}

} // namespace
