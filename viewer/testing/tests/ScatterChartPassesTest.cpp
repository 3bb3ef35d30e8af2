// The X-Y scatter through the fixture's chart passes, end to end over a ten-row worksheet
// with one undefined value and one row filtered out: the screen pass's markers and hit
// list, the print pass into a PDF that draws the same and leaves the hit list alone, the
// pane conditions on screen that print draws nothing for, a chart type without a print
// drawer, and the screen and print drawings agreeing pixel by pixel.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "graphics/port/GraphicsPort.h"
#include "platform/resources/Resources.h"
#include "platform/testing/PdfPageCount.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// x 1 … 10 and y = x², y undefined in the fourth row; the row x = 7 is filtered out, so
// eight rows are drawn. A third column holds no value at all.
class ScatterChartPassesTest : public HeadlessViewerLayersTest {
protected:
    // googletest constructs the fixture before it calls SetUp, so the base class's SetUp already
    // finds this window size.
    ScatterChartPassesTest()
    {
        windowWidth = 900;
        windowHeight = 800;
    }
    void PrepareTheApplication() override { ASSERT_EQ(app->SetupTheSymbols(), 1); }
    // An empty string is how a cell without a value is written. Each turn of the loop pushes to
    // all three columns, so they keep the same length of ten. The worksheet is returned as a raw
    // pointer made with new.
    HeadlessWorksheet* MakeTheSource() override
    {
        HeadlessColumn x{"x", kBXSubNumbers, {}}, y{"y", kBXSubNumbers, {}}, none{"none", kBXSubNumbers, {}};
        for (int i = 1; i <= 10; i++) {
            x.values.push_back(std::to_string(i));
            y.values.push_back(i == 4 ? "" : std::to_string(i * i));
            none.values.push_back("");
        }
        return new HeadlessWorksheet("Squares", {x, y, none});
    }
    void SetUp() override
    {
        // A fatal assertion only leaves the function it stands in, so without this wrapper a
        // failed base SetUp would carry on here and use a viewer that may not exist.
        ASSERT_NO_FATAL_FAILURE(HeadlessViewerLayersTest::SetUp());
        ASSERT_NE(viewer->GetBaseWindowPort(), nullptr);
        source->ChangeTableWindowsMarkerID(1);
        source->SetWindowMarkerSize(4);
        SetChartTypeByID(viewer, bxBinaryScatterID);
        SetPaletteValues(viewer, {}, {0, 0}, {1, 1});
        // Picks are column indexes counted from 0: x is 0, y is 1, and the column without values
        // is 2.
        SetVariablePicks(viewer, 0, 1);
        ASSERT_EQ(FilterOutRowsWhere(viewer, "Not seven", "x", 7), 1);
    }
    Rect WindowBounds()
    {
        // Callers take right and bottom as the page's width and height, which holds as long as the
        // port's bounds start at 0, 0.
        Rect bounds{};
        GetPortBounds(viewer->GetBaseWindowPort(), &bounds);
        return bounds;
    }
    std::string Path(const char* name) { return ReviewPicturePath(name); }
    // The print pass into a PDF of the window's size, rasterised back at one pixel a point.
    cairo_surface_t* PrintedThroughPDF(const char* name)
    {
        const Rect b = WindowBounds();
        const std::string pdf = Path(name);
        // A PDF left by an earlier run must not be rasterised as if this pass had written it. A
        // missing file is no error here, so the result is ignored.
        std::remove(pdf.c_str());
        // Null tells the caller that the pass did not return 1. Otherwise the caller gets the
        // surface and has to destroy it.
        if (RunThePrintPassIntoPDF(viewer, pdf.c_str(), b.right, b.bottom) != 1) return nullptr;
        return RasterisePDFPage(pdf.c_str(), 0, 1.0);
    }
    cairo_surface_t* PrintedIntoImage()
    {
        const Rect b = WindowBounds();
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, b.right, b.bottom);
        cairo_t* cr = cairo_create(image);
        // A new cairo image surface holds zeros, which is black in RGB24. The ink counts take
        // whatever isn't white as drawn, so the page has to start white.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_destroy(cr);
        if (RunThePrintPass(viewer, image, b.right, b.bottom) != 1) {
            // The caller gets only null on failure, so the image has to be released here.
            cairo_surface_destroy(image);
            return nullptr;
        }
        return image;
    }
    // The chart's pane in the page's pixels (where print draws it); the screen shows it
    // moved by the global offset.
    Rect Pane()
    {
        // The frame's long coordinates are narrowed to 16 bits, so they must stay below 32768, as
        // they do in a window of 900 by 800. Rect takes its fields in the order top, left, bottom,
        // right.
        const longRect f = viewer->chart.frame;
        return Rect{static_cast<int16_t>(f.top), static_cast<int16_t>(f.left), static_cast<int16_t>(f.bottom),
                    static_cast<int16_t>(f.right)};
    }
};

// Gives the pixel as 0xRRGGBB. A point outside the surface reads as 0, which is black, so the
// functions below count it as ink and as dark.
uint32_t At(cairo_surface_t* s, int h, int v)
{
    if (h < 0 || v < 0 || h >= cairo_image_surface_get_width(s) || v >= cairo_image_surface_get_height(s)) return 0;
    // The stride is in bytes, so the row is found through a byte pointer and only then read as
    // 32-bit pixels. This needs a surface with four bytes a pixel; the mask drops the top byte,
    // which is alpha or unused.
    const unsigned char* row = cairo_image_surface_get_data(s) + v * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const uint32_t*>(row)[h] & 0xFFFFFF;
}

// Dark means that the three channels add up to less than 480. 0x808080 gives 384 and is dark,
// 0xC0C0C0 gives 576 and is not, and pure red with 255 is dark too.
bool Dark(uint32_t p) { return ((p >> 16 & 255) + (p >> 8 & 255) + (p & 255)) < 3 * 160; }

// Non-white pixels within radius of (h, v).
int InkAround(cairo_surface_t* s, int h, int v, int radius)
{
    int n = 0;
    // The area is a square of 2 * radius + 1 pixels a side, not a circle: radius 4 looks at 81
    // pixels, radius 2 at 25.
    for (int dv = -radius; dv <= radius; dv++)
        for (int dh = -radius; dh <= radius; dh++) n += At(s, h + dh, v + dv) != 0xFFFFFFu;
    return n;
}

// Right and bottom are exclusive, so an empty rectangle counts 0.
long InkWithin(cairo_surface_t* s, const Rect& r)
{
    long n = 0;
    for (int v = r.top; v < r.bottom; v++)
        for (int h = r.left; h < r.right; h++) n += At(s, h, v) != 0xFFFFFFu;
    return n;
}

// Pixels of the pane whose darkness differs between a (at the pane) and b (at the pane
// moved by dx, dy), and the pixels that are inked in a.
struct Agreement {
    // inked follows the Dark threshold, not the looser non-white test of InkAround, so pale edge
    // pixels don't add to it.
    long compared = 0, differing = 0, inked = 0;
};
// Both pixels are reduced to dark or light before they are compared, so a shift in tone passes:
// 0x202020 and 0x606060 agree, since both are dark. Two blank panes agree completely, which is why
// callers also demand a minimum of inked.
Agreement Agree(cairo_surface_t* a, cairo_surface_t* b, const Rect& pane, int dx, int dy)
{
    Agreement out;
    // Two pixels along each side of the pane are left out, so its border can't decide the result.
    // A pane of 100 by 80 compares 96 * 76 = 7296 pixels.
    for (int v = pane.top + 2; v < pane.bottom - 2; v++)
        for (int h = pane.left + 2; h < pane.right - 2; h++) {
            const bool da = Dark(At(a, h, v)), db = Dark(At(b, h + dx, v + dy));
            out.compared++;
            out.inked += da;
            out.differing += da != db;
        }
    return out;
}

// Stands in the order of the hit list, so entry k is the x expected for hits[k].
const double kDrawnX[] = {1, 2, 3, 5, 6, 8, 9, 10};

TEST_F(ScatterChartPassesTest, TheScreenPassDrawsTheEightRowsAtTheirPixelsAndListsThem)
{
    // The pass has to run first: the picture, the hit list and the port's coordinates read below
    // are all taken after it.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    (void)cairo_surface_write_to_png(shown, Path("chart-passes-screen.png").c_str());
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    // Fatal because the loop indexes kDrawnX, which has eight entries, by hit number.
    ASSERT_EQ(hits.size(), 8u);
    GraphicsPort* port = viewer->GetGraphicsPort();
    ASSERT_NE(port, nullptr);
    for (size_t k = 0; k < hits.size(); k++) {
        const double x = kDrawnX[k];
        SCOPED_TRACE(x);
        int h = 0, v = 0;
        // The expected pixel comes from the data through the port's own mapping, so the test holds
        // no fixed screen positions.
        port->GetIntegerCoordinates(x, x * x, &h, &v);
        EXPECT_EQ(hits[k].h, h);
        EXPECT_EQ(hits[k].v, v);
        // The two indexes part at the first gap: x = 5 is the fourth point drawn, so definedIndex
        // is 3 while objectIndex is 4. For x = 8 they are 5 and 7, as the filtered row keeps its
        // place in the count.
        EXPECT_EQ(hits[k].definedIndex, static_cast<int32_t>(k));
        EXPECT_EQ(hits[k].objectIndex, static_cast<int32_t>(x) - 1);   // the row in the view
        EXPECT_NE(hits[k].data, nullptr);
        EXPECT_GT(InkAround(shown, h, v, 4), 6);
    }
    // Neither the filtered row nor the undefined one is drawn.
    for (double x : {7.0, 4.0}) {
        int h = 0, v = 0;
        // Looks where the point would have landed on the curve, so the undefined fourth row is
        // probed at y = 16. The smaller radius keeps the probe to 25 pixels, all of which must be
        // white.
        port->GetIntegerCoordinates(x, x == 7.0 ? 49.0 : 16.0, &h, &v);
        EXPECT_EQ(InkAround(shown, h, v, 2), 0) << x;
    }
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    cairo_surface_destroy(shown);
}

TEST_F(ScatterChartPassesTest, ThePrintPassIntoAPDFDrawsTheSameMarkersAndLeavesTheHitListAlone)
{
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<HitListEntry> before = ScreenHitList(viewer);
    ASSERT_EQ(before.size(), 8u);
    // Hits are in window pixels and the printed page is not, so the offset is taken off before
    // probing. With an offset of 120, a hit at h = 300 is looked for at 180 on the page.
    const int gx = viewer->drawing.globalOffset[0], gy = viewer->drawing.globalOffset[1];
    cairo_surface_t* printed = PrintedThroughPDF("chart-passes-print.pdf");
    ASSERT_NE(printed, nullptr);
    (void)cairo_surface_write_to_png(printed, Path("chart-passes-print.png").c_str());
    for (const HitListEntry& e : before) EXPECT_GT(InkAround(printed, e.h - gx, e.v - gy, 4), 6) << e.definedIndex;
    const std::vector<HitListEntry> after = ScreenHitList(viewer);
    ASSERT_EQ(after.size(), before.size());
    for (size_t k = 0; k < after.size(); k++) {
        EXPECT_EQ(after[k].h, before[k].h);
        EXPECT_EQ(after[k].v, before[k].v);
        // The positions alone would also match a list rebuilt over other objects; comparing the
        // pointers tells the two apart.
        EXPECT_EQ(after[k].data, before[k].data);
    }
    cairo_surface_destroy(printed);
}

// The first case lacks an x pick, given as -1. The second has both picks, but its y is the column
// without values, so no row can be plotted.
TEST_F(ScatterChartPassesTest, MissingPicksOrDataPostTheirConditionOnScreenAndPrintNothing)
{
    const struct {
        int32_t x, y;
        PostedPane condition;
        const char* key;
    } cases[] = {
        {-1, 1, PostedPane::InsufficientSelections, "Bx_InsufficientSelections_"},
        {0, 2, PostedPane::NoValidData, "NoValidData"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        SetVariablePicks(viewer, c.x, c.y);
        // Messages still pending from the case before could otherwise satisfy the search for this
        // one's key.
        viewer->paneMessages.pending.clear();
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        std::vector<std::string> keys;
        EXPECT_EQ(PostedPaneCondition(viewer, &keys), c.condition);
        bool found = false;
        // rfind from position 0 can match only at the start, so c.key is a prefix and the rest of
        // the posted key may vary.
        for (const std::string& k : keys) found |= k.rfind(c.key, 0) == 0;
        EXPECT_TRUE(found);
        // Emptied again so that the check after printing sees only what the print pass itself
        // posts.
        viewer->paneMessages.pending.clear();
        cairo_surface_t* printed = PrintedIntoImage();
        // The image is null unless the pass returned 1, so the blank pane below comes from a pass
        // that succeeded.
        ASSERT_NE(printed, nullptr);
        EXPECT_EQ(InkWithin(printed, Pane()), 0);
        EXPECT_TRUE(viewer->paneMessages.pending.empty());
        cairo_surface_destroy(printed);
    }
}

// The row that expects a drawing is the control: without it, a print pass that never draws would
// pass the other three.
TEST_F(ScatterChartPassesTest, AChartTypeWithoutAPrintDrawerPrintsAnEmptyPane)
{
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const struct {
        int32_t type;
        bool drawn;
    } cases[] = {{24, true}, {146, false}, {20, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Only the type field changes; the picks and palette values from SetUp stay, so the type
        // alone decides whether the pane gets ink.
        viewer->chart.chartType = c.type;
        cairo_surface_t* printed = PrintedIntoImage();
        ASSERT_NE(printed, nullptr);
        EXPECT_EQ(InkWithin(printed, Pane()) > 100, c.drawn);
        cairo_surface_destroy(printed);
    }
    // The loop ends with the type at -1, so the fixture's own type is put back.
    viewer->chart.chartType = bxBinaryScatterID;
}

// Compares three drawings of each mode: the window, the PDF rasterised back and the image. The PDF
// is the common partner of both comparisons.
TEST_F(ScatterChartPassesTest, ScreenAndPrintDrawingsAgreeOverThePane)
{
    const struct {
        const char* what;
        int line, area;
        std::vector<long> selected;
    } cases[] = {
        {"markers with halos", 1, 1, {1, 5}},
        {"line mode 2", 2, 1, {}},
        {"area mode 2", 1, 2, {}},
        {"hull", 10, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The values are menu item numbers counted from 1: line mode 10 is the item that
        // ScatterMenus finds at items[9] as "Group Hulls".
        SetPaletteValues(viewer, {}, {0, 0}, {c.line, c.area});
        SetSelectedRows(viewer, c.selected);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        cairo_surface_t* shown = ScreenPassImage(viewer);
        // The cases share one file name. PrintedThroughPDF removes the old file first, so each
        // case rasterises its own page.
        cairo_surface_t* pdf = PrintedThroughPDF("chart-passes-two-ways.pdf");
        cairo_surface_t* image = PrintedIntoImage();
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(pdf, nullptr);
        ASSERT_NE(image, nullptr);
        const std::string name = std::string("chart-passes-") + std::to_string(c.line) + "-" + std::to_string(c.area);
        (void)cairo_surface_write_to_png(shown, Path((name + "-screen.png").c_str()).c_str());
        (void)cairo_surface_write_to_png(pdf, Path((name + "-pdf.png").c_str()).c_str());
        const Rect pane = Pane();
        const Agreement screen =
            Agree(pdf, shown, pane, viewer->drawing.globalOffset[0], viewer->drawing.globalOffset[1]);
        // Guards against agreement between two empty panes.
        EXPECT_GT(screen.inked, 200);
        // Allows less than half a percent: of 100000 compared pixels, at most 499 may differ.
        EXPECT_LT(screen.differing, screen.compared / 200) << screen.differing << " of " << screen.compared;
        // The print pass into an image and into its PDF: the same page, but for edges.
        const long differing = CompareSurfacesWithin(image, pdf, pane, 96);
        const long area = static_cast<long>(pane.right - pane.left) * (pane.bottom - pane.top);
        // A negative result would slip under the upper bound on the next line, so it is ruled out
        // first.
        EXPECT_GE(differing, 0);
        EXPECT_LT(differing, area / 200) << differing << " of " << area;
        cairo_surface_destroy(shown);
        cairo_surface_destroy(pdf);
        cairo_surface_destroy(image);
    }
}

// The matrix scatter, the bubble matrix and the mosaic matrix over one worksheet of three
// numeric and two category columns: each drawn on screen and printed through a PDF agrees
// over the pane, the print pass into an image agrees with its PDF, and printing leaves the
// screen's hit list and tile records as the screen pass left them.
TEST_F(ScatterChartPassesTest, TheMatrixChartsDrawAlikeOnScreenAndInPrintAndPrintingLeavesTheirHits)
{
    HeadlessColumn a{"a", kBXSubNumbers, {}}, b{"b", kBXSubNumbers, {}}, c{"c", kBXSubNumbers, {}};
    HeadlessColumn p{"p", kBXSubText, {}}, q{"q", kBXSubText, {}};
    // Twelve rows with b undefined in the fifth. Low, mid and high get 4, 5 and 3 rows, and yes
    // falls on multiples of 3, so each of the six pairs of p and q has at least one row and no
    // mosaic tile is empty.
    for (int i = 1; i <= 12; i++) {
        a.values.push_back(std::to_string(i));
        b.values.push_back(i == 5 ? "" : std::to_string(13 - i));
        c.values.push_back(std::to_string(i * i % 11));
        p.values.push_back(i <= 4 ? "low" : i <= 9 ? "mid" : "high");
        q.values.push_back(i % 3 == 0 ? "yes" : "no");
    }
    app->SetTheDisplayMessages(app->LoadAndCreateListOfDisplayMessages("Bx_ErrorMessages.txt"));
    const struct {
        const char* name;
        int32_t type;
        // Column indexes into the new worksheet: 0 to 2 are the numeric a, b and c, while 3 and 4
        // are the text columns p and q.
        std::vector<std::vector<long>> lists;
        // Read only for type 44; the branches for the other two types write their values out.
        std::vector<int> popUps;
        bool markers;
    } cases[] = {
        {"matrix-scatter", 44, {{0, 1, 2}, {0, 1, 2}}, {1, 1, 4, 1}, true},
        {"bubble-matrix", 111, {{0, 1, 2}}, {1, 1, 1, 1}, true},
        {"mosaic-matrix", 94, {{3}, {4}}, {1, 1, 1, 1, 1}, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // The viewer is built over the worksheet, so it goes first. Both pointers are fixture
        // members and are given new objects at once.
        delete viewer;
        delete source;
        source = new HeadlessWorksheet("Block", {a, b, c, p, q});
        viewer = MakeHeadlessViewerLayers({source}, &status, 900, 800);
        ASSERT_NE(viewer, nullptr);
        ASSERT_EQ(status, 1) << ReadLog();
        // SetUp gave its marker settings to the worksheet deleted above, so the new one needs its
        // own.
        source->ChangeTableWindowsMarkerID(1);
        source->SetWindowMarkerSize(4);
        if (k.type == 111) {
            ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 8, 1), 1);
            ASSERT_EQ(SetSelectionLists(viewer, k.lists), 1);
            // A ramp from blue to red. Multiplying by 257 stretches 0 to 255 over the full 16
            // bits, as 255 * 257 = 65535; entry 128 gets red 32896 and blue 32639.
            for (int i = 0; i < 256; i++)
                viewer->chart.zMapColours[i] =
                    RGBColor{static_cast<uint16_t>(i * 257), 0, static_cast<uint16_t>((255 - i) * 257)};
            SetPaletteValues(viewer, {}, {0, 1}, {1, 1, 1, 1});
        } else {
            // These two have no cell of their own: their lists live in the selected cell's memory.
            ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
            SetChartTypeByID(viewer, k.type);
            // The picks repeat the first column of each list: 0 and 0 for the matrix scatter, 3
            // and 4 for the mosaic. The bubble matrix has a single list, so lists[1] may be read
            // only in this branch.
            SetVariablePicks(viewer, static_cast<int32_t>(k.lists[0][0]), static_cast<int32_t>(k.lists[1][0]));
            ASSERT_EQ(SetSelectionLists(viewer, k.lists), 1);
            if (k.type == 44)
                SetPaletteValues(viewer, {0, 0, 20}, {0, 0, 0, 0}, {k.popUps[0], k.popUps[1], k.popUps[2], k.popUps[3]});
            else
                SetPaletteValues(viewer, {0, 0, 3, 3}, {1, 1}, {1, 1, 1, 1, 1});
        }
        // Matters most for type 111, which is set only by choosing its grid cell and never by
        // number.
        ASSERT_EQ(viewer->chart.chartType, k.type);

        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        // Hits and tiles are copied before either print pass, to be compared with what is there
        // afterwards.
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        const std::vector<void*> tiles = MosaicCellRecords(viewer);
        // The scatter and bubble matrices must list hits and the mosaic none; tile records are the
        // other way round.
        EXPECT_EQ(hits.empty(), !k.markers);
        EXPECT_EQ(tiles.empty(), k.type != 94);
        cairo_surface_t* shown = ScreenPassImage(viewer);
        cairo_surface_t* pdf = PrintedThroughPDF((std::string("chart-passes-") + k.name + ".pdf").c_str());
        cairo_surface_t* image = PrintedIntoImage();
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(pdf, nullptr);
        ASSERT_NE(image, nullptr);
        (void)cairo_surface_write_to_png(shown, Path((std::string("chart-passes-") + k.name + "-screen.png").c_str()).c_str());
        (void)cairo_surface_write_to_png(pdf, Path((std::string("chart-passes-") + k.name + "-pdf.png").c_str()).c_str());

        const Rect pane = Pane();
        const Agreement agreement =
            Agree(pdf, shown, pane, viewer->drawing.globalOffset[0], viewer->drawing.globalOffset[1]);
        EXPECT_GT(agreement.inked, 2000);
        // Twice the share allowed to the plain scatter: under one percent, so at most 3999 of
        // 400000 pixels.
        EXPECT_LT(agreement.differing, agreement.compared / 100) << agreement.differing << " of " << agreement.compared;
        const long differing = CompareSurfacesWithin(image, pdf, pane, 96);
        const long area = static_cast<long>(pane.right - pane.left) * (pane.bottom - pane.top);
        EXPECT_GE(differing, 0);
        EXPECT_LT(differing, area / 200) << differing << " of " << area;

        const std::vector<HitListEntry> after = ScreenHitList(viewer);
        ASSERT_EQ(after.size(), hits.size());
        for (size_t n = 0; n < after.size(); n++) {
            EXPECT_EQ(after[n].h, hits[n].h);
            EXPECT_EQ(after[n].v, hits[n].v);
            EXPECT_EQ(after[n].data, hits[n].data);
        }
        // Compares the record pointers and their order, so tiles rebuilt at other addresses would
        // fail.
        EXPECT_EQ(MosaicCellRecords(viewer), tiles);
        cairo_surface_destroy(shown);
        cairo_surface_destroy(pdf);
        cairo_surface_destroy(image);
    }
}

TEST_F(ScatterChartPassesTest, ThePaneMessageKeysOfTheScatterAndMatrixChartsResolve)
{
    app->SetTheDisplayMessages(app->LoadAndCreateListOfDisplayMessages("Bx_ErrorMessages.txt"));
    // Missing picks, no valid data, and cells too small to draw (the matrices).
    for (int32_t type : {24, 44, 94, 111})
        for (ViewerPaneErrorCondition condition : {PaneInsufficientSelections, PaneNoValidData, PaneTooSmallCell}) {
            // Packs both loop values into one number: type 94 with a condition of value 2 shows as
            // 9402.
            SCOPED_TRACE(type * 100 + condition);
            viewer->chart.chartType = type;
            std::vector<std::string> keys;
            ASSERT_EQ(viewer->ComposePaneMessageKeys(condition, &keys), 1);
            // Without this, an empty list would skip the loop below and pass with nothing looked
            // up.
            ASSERT_FALSE(keys.empty());
            for (const std::string& key : keys)
                EXPECT_NE(app->GetPointerToMessageListInGlobalMessageList(key.c_str()), nullptr) << key;
        }
    viewer->chart.chartType = bxBinaryScatterID;
}

// Uses no fixture: the menus are read straight from the resources, without a viewer or worksheet.
TEST(ScatterMenus, ThePopUpsHoldOneItemPerMode)
{
    // The charts read a chosen item's number as its mode: 14 line modes, 7 fill modes, 7
    // diagonal-cell modes, 3 layouts, 3 tile layouts, 12 colourings (separators keep their
    // numbers), 5 category orders for X and for Y.
    struct Case {
        int id;
        size_t items;
        // Item numbers counted from 1. Menu 5011 has 12 items with separators at 5, 8 and 11,
        // which leaves nine to choose from, and its last item is still number 12.
        std::vector<int> separators;
    } cases[] = {{4025, 14, {}}, {5001, 7, {}}, {4029, 7, {}}, {4030, 3, {}},
                 {5010, 3, {}},  {5011, 12, {5, 8, 11}}, {5012, 5, {}}, {5013, 5, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const ResourceMenu* menu = GetResourceMenu(c.id);
        ASSERT_NE(menu, nullptr);
        // Fatal because the loop below indexes items up to this count.
        ASSERT_EQ(menu->items.size(), c.items);
        for (size_t i = 0; i < c.items; ++i) {
            const bool separator = std::find(c.separators.begin(), c.separators.end(), int(i + 1)) != c.separators.end();
            // Checked in both directions, so a missing separator fails as well as one in the wrong
            // place.
            EXPECT_EQ(menu->items[i].separator, separator) << "item " << i + 1;
            if (!separator) EXPECT_FALSE(menu->items[i].text.empty()) << "item " << i + 1;
        }
    }
    // The index is one less than the mode number. The loop has already ended the test if one of
    // these menus is absent or has the wrong length, so the lookups need no checks.
    EXPECT_EQ(GetResourceMenu(4025)->items[9].text, "Group Hulls");
    EXPECT_EQ(GetResourceMenu(5001)->items[6].text, "Fill Group Hulls");
    EXPECT_EQ(GetResourceMenu(4029)->items[2].text, "Scatter");
    EXPECT_EQ(GetResourceMenu(5011)->items[11].text, "No Color Fill");
    EXPECT_EQ(GetResourceMenu(5013)->items[4].text, "Sort Decreasing Frequency");
}

} // namespace
