// Every chart type that draws, over the gallery's sample worksheet, through the screen pass,
// the print pass and the PDF pass, held against the drawings kept in
// fixtures/frozen-chart-drawings.txt: a change of any chart's drawing (what it drew, call by
// call, its pixels, its PDF bytes) shows here by chart type and pass, so code that moves
// drawing from one place to another can show it moved nothing.
//
// Each line of the kept file is one pass of one chart type:
//   <chart type> <pass> <items> <items digest> <output digest> <name>
// items are the drawing calls the pass made (and, for the screen pass, the hit list, the pane
// messages and the legends it left); the output is the pass's pixels (screen, print) or the
// PDF file's bytes without the fields that differ from one run to the next (dates, the
// producer, the cross-reference table that points at them).
//
// To take a changed drawing as the new one, run the cases with QUOREL_REWRITE_FROZEN_DRAWINGS=1
// (e.g. `QUOREL_REWRITE_FROZEN_DRAWINGS=1 ctest -R viewer_tests`, or the program with
// --gtest_filter='*FrozenChartDrawings*'): each case writes its own lines into the kept file
// instead of comparing, and the file's list of chart types follows the table.
#include "viewer/output/ChartGallerySamples.h"
#include "viewer/output/tests/GallerySampleViewerTest.h"

#include "platform/testing/TestFixtures.h"
#include "tests/support/SourceFolder.h"
#include "viewer/core/BXGraphicsViewerWindow.h"
#include "viewer/records/ChartTypeTable.h"

#include <cairo.h>
#include <fcntl.h>
#include <glib.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace frozendrawings {

constexpr int kViewerWidth = 900, kViewerHeight = 800;
constexpr const char* kPasses[] = {"screen", "print", "pdf"};

std::string KeptFilePath()
{
    return QuorelSourcePath("/viewer/output/tests/fixtures/frozen-chart-drawings.txt");
}

bool Rewriting()
{
    const char* set = std::getenv("QUOREL_REWRITE_FROZEN_DRAWINGS");
    return set && *set && std::string(set) != "0";
}

std::string Digest(const std::string& bytes)
{
    gchar* sum = g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()),
                                             bytes.size());
    std::string text(sum, 16);
    g_free(sum);
    return text;
}

// One pass's drawing as kept: its items (one line each, numbers exact) and its output bytes.
struct PassDrawing {
    long items = 0;
    std::string itemText;
    std::string output;
    cairo_surface_t* picture = nullptr;  // the pixels' pass's image, for review when changed
    std::string pdfPath;
    ~PassDrawing()
    {
        if (picture) cairo_surface_destroy(picture);
    }
};

// A changed pass's drawing beside the review pictures, so it can be looked at before it is
// taken as the new one.
std::string KeepForReview(const PassDrawing& pass, long chartType, const char* passName)
{
    const std::string stem = "frozen-drawing-" + std::to_string(chartType) + "-" + passName;
    if (pass.picture) {
        const std::string path = ReviewPicturePath((stem + ".png").c_str());
        return cairo_surface_write_to_png(pass.picture, path.c_str()) == CAIRO_STATUS_SUCCESS ? path : "";
    }
    const std::string path = ReviewPicturePath((stem + ".pdf").c_str());
    std::ifstream in(pass.pdfPath, std::ios::binary);
    std::ofstream(path, std::ios::binary) << in.rdbuf();
    return path;
}

struct KeptLine {
    long items = 0;
    std::string itemsDigest, outputDigest;
};

void AddNumber(std::string* text, double v)
{
    char number[40];
    std::snprintf(number, sizeof number, " %a", v);
    *text += number;
}

void AddTrace(PassDrawing* pass, const DrawTraceCapture& trace)
{
    for (const DrawTraceCapture::Entry& e : trace.Entries()) {
        std::string line = e.operation;
        for (double a : e.arguments) AddNumber(&line, a);
        line += " |";
        for (double c : e.fillColor) AddNumber(&line, c);
        line += " |";
        for (double c : e.strokeColor) AddNumber(&line, c);
        line += " |";
        AddNumber(&line, e.alpha);
        AddNumber(&line, e.lineWidth);
        pass->itemText += line + "\n";
        ++pass->items;
    }
}

// What the screen pass left for the viewer's other parts to read: the hit list, the pane
// messages and the legends.
void AddScreenLeftovers(PassDrawing* pass, BXGraphicsViewerWindow* viewer)
{
    for (const HitListEntry& hit : ScreenHitList(viewer)) {
        pass->itemText += "hit " + std::to_string(hit.h) + " " + std::to_string(hit.v) + " " +
                          std::to_string(hit.definedIndex) + " " + std::to_string(hit.objectIndex) + "\n";
        ++pass->items;
    }
    std::vector<std::string> keys;
    const PostedPane posted = PostedPaneCondition(viewer, &keys);
    pass->itemText += "pane " + std::to_string(static_cast<int>(posted));
    for (const std::string& key : keys) pass->itemText += " " + key;
    pass->itemText += "\n";
    ++pass->items;
    for (int k = 0; k < 2; ++k) {
        longRect r{};
        if (!LegendDrawn(viewer, k, &r)) continue;
        pass->itemText += "legend " + std::to_string(k) + " " + std::to_string(r.top) + " " + std::to_string(r.left) +
                          " " + std::to_string(r.bottom) + " " + std::to_string(r.right) + "\n";
        ++pass->items;
    }
}

std::string PixelBytes(cairo_surface_t* image)
{
    cairo_surface_flush(image);
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    std::string bytes = std::to_string(w) + "x" + std::to_string(h) + "\n";
    const unsigned char* data = cairo_image_surface_get_data(image);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        // RGB24 leaves the top byte undefined: only the colour is the drawing.
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x] & 0xFFFFFFu;
            bytes.append(reinterpret_cast<const char*>(&p), 3);
        }
    }
    return bytes;
}

// A PDF file's bytes without what differs between two writings of one drawing: the dates and
// the producer in the information dictionary, and the cross-reference table and trailer whose
// offsets and identifier follow from them.
std::string SteadyPDFBytes(std::string bytes)
{
    for (const char* key : {"/CreationDate", "/ModDate", "/Producer", "/Creator"}) {
        for (size_t at = bytes.find(key); at != std::string::npos; at = bytes.find(key, at + 1)) {
            const size_t open = bytes.find('(', at);
            const size_t close = open == std::string::npos ? open : bytes.find(')', open);
            if (close == std::string::npos || open > at + std::string(key).size() + 2) continue;
            bytes.erase(open + 1, close - open - 1);
        }
    }
    if (const size_t xref = bytes.rfind("\nxref\n"); xref != std::string::npos) bytes.erase(xref);
    return bytes;
}

std::map<std::string, KeptLine> ReadKept(long chartType, std::map<long, std::string>* typesKept = nullptr)
{
    std::map<std::string, KeptLine> kept;
    std::ifstream in(KeptFilePath());
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        long type = -1;
        std::string pass, name;
        KeptLine k;
        fields >> type >> pass >> k.items >> k.itemsDigest >> k.outputDigest >> name;
        if (typesKept) (*typesKept)[type] = name;
        if (type == chartType) kept[pass] = k;
    }
    return kept;
}

constexpr const char* kKeptHeader =
    "# The drawings of every chart type over the gallery's sample, by pass, as\n"
    "# FrozenChartDrawingsTest draws them. Rewritten by running it with\n"
    "# QUOREL_REWRITE_FROZEN_DRAWINGS=1; never edited by hand.\n"
    "# <chart type> <pass> <items> <items digest> <output digest> <name>\n";

// Replaces the kept lines of `chartType` (all of them, or drops them with no lines) under a
// lock, as the shards of the test program rewrite the one file side by side.
void RewriteKept(long chartType, const std::vector<std::string>& lines, const std::vector<long>& dropTypes = {})
{
    const int fd = open(KeptFilePath().c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(fd, 0) << KeptFilePath();
    flock(fd, LOCK_EX);
    std::string old;
    char buffer[65536];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) old.append(buffer, static_cast<size_t>(n));
    std::map<std::pair<long, int>, std::string> rows;
    std::istringstream in(old);
    auto passIndex = [](const std::string& pass) {
        for (int i = 0; i < 3; ++i)
            if (pass == kPasses[i]) return i;
        return 3;
    };
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        long type = -1;
        std::string pass;
        fields >> type >> pass;
        if (type == chartType || std::find(dropTypes.begin(), dropTypes.end(), type) != dropTypes.end()) continue;
        rows[{type, passIndex(pass)}] = line;
    }
    for (const std::string& line : lines) {
        std::istringstream fields(line);
        long type = -1;
        std::string pass;
        fields >> type >> pass;
        rows[{type, passIndex(pass)}] = line;
    }
    std::string text = kKeptHeader;
    for (const auto& [key, line] : rows) text += line + "\n";
    ASSERT_EQ(ftruncate(fd, 0), 0);
    ASSERT_EQ(pwrite(fd, text.data(), text.size(), 0), static_cast<ssize_t>(text.size()));
    flock(fd, LOCK_UN);
    close(fd);
}

// The chart types the table gives a drawer, which the gallery's sample feeds.
std::vector<long> DrawingChartTypes()
{
    std::vector<long> types;
    for (int t = 0; t < kChartTypeCount; ++t)
        if (ChartTypeRowOf(t)->screen || ChartTypeRowOf(t)->print) types.push_back(t);
    return types;
}

class FrozenChartDrawingsTest : public GallerySampleViewerTest, public ::testing::WithParamInterface<long> {
protected:
    FrozenChartDrawingsTest()
    {
        windowWidth = kViewerWidth;
        windowHeight = kViewerHeight;
    }
    void SetUp() override
    {
        // The kept drawings are drawn with the project's pinned fonts; with the machine's own
        // every text would differ.
        const char* fonts = std::getenv("FONTCONFIG_FILE");
        ASSERT_TRUE(fonts && std::string(fonts).ends_with("resources/fonts.conf"))
            << "run with FONTCONFIG_FILE set to the source tree's resources/fonts.conf, as test.sh does";
        GallerySampleViewerTest::SetUp();
    }

    // The three passes of the loaded chart, in the order a user meets them: shown, printed,
    // saved as PDF.
    void DrawThePasses(PassDrawing (&passes)[3])
    {
        {
            DrawTraceCapture trace;
            ASSERT_EQ(RunTheScreenPass(viewer), 1);
            AddTrace(&passes[0], trace);
            AddScreenLeftovers(&passes[0], viewer);
            cairo_surface_t* image = ScreenPassImage(viewer);
            ASSERT_NE(image, nullptr);
            passes[0].output = PixelBytes(image);
            passes[0].picture = image;
        }
        {
            Rect bounds{};
            GetPortBounds(viewer->GetBaseWindowPort(), &bounds);
            const int w = bounds.right - bounds.left, h = bounds.bottom - bounds.top;
            cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
            cairo_t* cr = cairo_create(page);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_paint(cr);
            cairo_destroy(cr);
            DrawTraceCapture trace;
            EXPECT_EQ(RunThePrintPass(viewer, page, w, h), 1);
            AddTrace(&passes[1], trace);
            passes[1].output = PixelBytes(page);
            passes[1].picture = page;
        }
        {
            const std::string path = PathOf("frozen.pdf");
            DrawTraceCapture trace;
            EXPECT_EQ(RunThePDFPrintPass(viewer, path.c_str(), 1, 1), 1);
            AddTrace(&passes[2], trace);
            passes[2].output = SteadyPDFBytes(Read(path));
            passes[2].pdfPath = path;
        }
    }
};

TEST_P(FrozenChartDrawingsTest, DrawsAsKept)
{
    const long chartType = GetParam();
    const ChartTypeRow* row = ChartTypeRowOf(chartType);
    ASSERT_EQ(SetUpTheChartGallerySample(viewer, chartType), 1) << chartType << " " << row->Name();
    PassDrawing passes[3];
    DrawThePasses(passes);
    TakeDownTheChartGallerySample(viewer, chartType);
    if (HasFatalFailure()) return;

    if (Rewriting()) {
        std::vector<std::string> lines;
        for (int p = 0; p < 3; ++p)
            lines.push_back(std::to_string(chartType) + " " + kPasses[p] + " " + std::to_string(passes[p].items) + " " +
                            Digest(passes[p].itemText) + " " + Digest(passes[p].output) + " " + row->Name());
        RewriteKept(chartType, lines);
        return;
    }
    const std::map<std::string, KeptLine> kept = ReadKept(chartType);
    ASSERT_FALSE(kept.empty()) << "chart type " << chartType << " (" << row->Name() << ") has no kept drawing in "
                               << KeptFilePath() << "; rewrite it with QUOREL_REWRITE_FROZEN_DRAWINGS=1";
    for (int p = 0; p < 3; ++p) {
        const auto found = kept.find(kPasses[p]);
        ASSERT_NE(found, kept.end()) << chartType << " " << kPasses[p];
        const KeptLine& k = found->second;
        const std::string items = Digest(passes[p].itemText), output = Digest(passes[p].output);
        if (items == k.itemsDigest && passes[p].items == k.items && output == k.outputDigest) continue;
        const std::string review = KeepForReview(passes[p], chartType, kPasses[p]);
        EXPECT_TRUE(items == k.itemsDigest && passes[p].items == k.items)
            << "chart type " << chartType << " (" << row->Name() << "), " << kPasses[p] << " pass: the items drawn changed ("
            << passes[p].items << " items, kept " << k.items << ")";
        EXPECT_TRUE(output == k.outputDigest) << "chart type " << chartType << " (" << row->Name() << "), " << kPasses[p]
                                          << " pass: the " << (p == 2 ? "PDF bytes" : "pixels") << " changed";
        ADD_FAILURE() << "the changed drawing is in " << review;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDrawingChartType, FrozenChartDrawingsTest, ::testing::ValuesIn(DrawingChartTypes()),
                         [](const ::testing::TestParamInfo<long>& info) {
                             std::string name = std::to_string(info.param) + "_" + ChartTypeRowOf(info.param)->Name();
                             for (char& c : name)
                                 if (!g_ascii_isalnum(c)) c = '_';
                             return name;
                         });

// The kept file follows the table: a chart type that stopped drawing leaves no stale lines,
// and every one that draws has its lines.
TEST(FrozenChartDrawingsFileTest, KeepsExactlyTheDrawingChartTypes)
{
    std::map<long, std::string> typesKept;
    ReadKept(kNoChartTypeID, &typesKept);
    const std::vector<long> drawing = DrawingChartTypes();
    std::vector<long> stale;
    for (const auto& [type, name] : typesKept)
        if (std::find(drawing.begin(), drawing.end(), type) == drawing.end()) stale.push_back(type);
    if (Rewriting()) {
        if (!stale.empty()) RewriteKept(kNoChartTypeID, {}, stale);
        return;
    }
    for (long type : stale) ADD_FAILURE() << "the kept drawings hold chart type " << type << ", which no longer draws";
    for (long type : drawing)
        EXPECT_TRUE(typesKept.count(type)) << "chart type " << type << " (" << ChartTypeRowOf(type)->Name()
                                           << ") has no kept drawing";
}

} // namespace frozendrawings
