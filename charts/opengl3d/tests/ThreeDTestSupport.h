#pragma once
// The set-up of the three-dimensional chart tests: the chart viewer fixture with Mesa's
// software rasteriser selected for every context the viewer builds (the fixture's own
// context holds the environment and is never made current by the viewer), and the
// driver's own buffers kept out of the leak check while a case draws.
#include "charts/common/tests/ChartViewerLayersTest.h"

#include "platform/testing/PortPixelProbe.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/SoftwareGL.h"
#include "tests/support/SourceFolder.h"

#include <GL/gl.h>
#include <cairo.h>
#include <poppler.h>

#include <array>
#include <cmath>
#include <cstdlib>

#include <memory>
#include <optional>
#include <string>
#include <vector>

inline HeadlessColumn ThreeDNumbers(const char* name, std::vector<std::string> values)
{
    return HeadlessColumn{name, kBXSubNumbers, std::move(values)};
}

class ThreeDChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        gl = std::make_unique<SoftwareGLContext>();
        ASSERT_NE(gl->Get(), nullptr) << "no OpenGL: error " << gl->Error();
        ChartViewerLayersTest::SetUp();
    }
    void TearDown() override
    {
        if (viewer) viewer->DeleteBXContext();
        ChartViewerLayersTest::TearDown();
        gl.reset();
    }
    // Empty: the driver's one known loss is named in tests/leak-suppressions.txt, so the
    // leak checker sees every other block of a 3-D case; a case may still ignore the driver.
    std::optional<DriverAllocationsIgnored> ignored;
    std::unique_ptr<SoftwareGLContext> gl;
};

// Where a scene point lands with the viewer's pane and rotations about X, Y and Z (degrees,
// in that order, on the model-view matrix), on a context of our own, as the chart's CPU
// projection places it.
inline bool ProjectedOnTheCPU(ViewerChartFamilies* viewer, const double (&turns)[3], double x, double y, double z,
                              int32_t* h, int32_t* v)
{
    const int32_t output = viewer->drawing.renderingOutput;
    viewer->drawing.renderingOutput = 1;
    longRect wide{-20000, 20000, -20000, 20000};
    const bool built = viewer->CheckIfWeNeedToInitializeContext(2, &wide) == 1;
    viewer->drawing.renderingOutput = output;
    if (!built) return false;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(turns[0], 1, 0, 0);
    glRotated(turns[1], 0, 1, 0);
    glRotated(turns[2], 0, 0, 1);
    const bool ok = viewer->ProjectThreeDPointIntoPortOnCPU(x, y, z, &viewer->chart.frame, h, v);
    viewer->DeleteBXContext();
    return ok;
}

// Where a scene point lands with a chart's view, on a context of our own: the rotation by
// -elevation about x, then by -turn about y, on the projection matrix (with the model-view
// matrix the identity) or the other way round, as the chart puts them. The CPU twin's place,
// which feedback must give within a pixel.
inline bool ProjectedWithTheView(ViewerChartFamilies* viewer, bool onProjection, double elevation, double turn,
                                 double x, double y, double z, int32_t* h, int32_t* v)
{
    const int32_t output = viewer->drawing.renderingOutput;
    viewer->drawing.renderingOutput = 1;
    longRect wide{-20000, 20000, -20000, 20000};
    const bool built = viewer->CheckIfWeNeedToInitializeContext(2, &wide) == 1;
    viewer->drawing.renderingOutput = output;
    if (!built) return false;
    glMatrixMode(onProjection ? GL_MODELVIEW : GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(onProjection ? GL_PROJECTION : GL_MODELVIEW);
    glLoadIdentity();
    glRotated(-elevation, 1, 0, 0);
    glRotated(-turn, 0, 1, 0);
    int32_t fh = 0, fv = 0;
    const bool fed = viewer->ProjectThreeDPointIntoPort(x, y, z, &viewer->chart.frame, &fh, &fv);
    const bool ok = viewer->ProjectThreeDPointIntoPortOnCPU(x, y, z, &viewer->chart.frame, h, v);
    viewer->DeleteBXContext();
    EXPECT_EQ(fed, ok);
    EXPECT_LE(std::abs(fh - *h), 1);
    EXPECT_LE(std::abs(fv - *v), 1);
    return ok;
}

// The chart drawn by the screen pass and printed onto a white image of the page: the pixels
// of its pane (every second one each way) whose channels differ by more than 64, out of
// `compared`. The print is saved as a PNG at `png` under the source folder.
inline long PixelsThatDifferBetweenScreenAndPrint(ViewerChartFamilies* viewer, const char* png, long* compared)
{
    *compared = 0;
    if (RunTheScreenPass(viewer) != 1) return -1;
    const longRect f = viewer->chart.frame;
    const int dx = viewer->drawing.globalOffset[0], dy = viewer->drawing.globalOffset[1];
    const int width = f.right + 20, height = f.bottom + 20;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    const int printed = RunThePrintPass(viewer, image, width, height);
    cairo_surface_flush(image);
    cairo_surface_write_to_png(image, QuorelSourcePath(png).c_str());
    long differing = 0;
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    const PortPixelProbe screen(viewer->GetBaseWindowPort());
    for (int y = f.top + 2; printed == 1 && y < f.bottom - 2; y += 2)
        for (int x = f.left + 2; x < f.right - 2; x += 2) {
            const uint32_t inPrint = *reinterpret_cast<const uint32_t*>(data + y * stride + 4 * x);
            const uint32_t onScreen = screen.At(x + dx, y + dy);
            ++*compared;
            for (int shift : {0, 8, 16})
                if (std::abs(static_cast<int>((inPrint >> shift) & 0xFF) - static_cast<int>((onScreen >> shift) & 0xFF)) > 64) {
                    ++differing;
                    break;
                }
        }
    cairo_surface_destroy(image);
    return printed == 1 ? differing : -1;
}

// The text of a PDF's first page and the count of its images.
inline std::string PdfWords(const std::string& path, int* images)
{
    GError* error = nullptr;
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, &error);
    PopplerDocument* document = uri ? poppler_document_new_from_file(uri, nullptr, &error) : nullptr;
    g_free(uri);
    if (!document) return "";
    PopplerPage* page = poppler_document_get_page(document, 0);
    std::string words;
    if (page) {
        gchar* text = poppler_page_get_text(page);
        words = text ? text : "";
        g_free(text);
        GList* list = poppler_page_get_image_mapping(page);
        *images = static_cast<int>(g_list_length(list));
        poppler_page_free_image_mapping(list);
        g_object_unref(page);
    }
    g_object_unref(document);
    return words;
}

// The corners of a traced text (x, y, angle, width, baseline, height; the trace's space has y
// upward): from the descent below the baseline to the baseline's height above it.
inline std::array<std::array<double, 2>, 4> TracedTextCorners(const std::vector<double>& t)
{
    const double a = t[2] * M_PI / 180, c = std::cos(a), s = std::sin(a);
    const double along[4] = {0, t[3], t[3], 0}, up[4] = {t[4] - t[5], t[4] - t[5], t[4], t[4]};
    std::array<std::array<double, 2>, 4> corners{};
    for (int k = 0; k < 4; ++k) corners[k] = {t[0] + along[k] * c - up[k] * s, t[1] + along[k] * s + up[k] * c};
    return corners;
}

// Whether two traced texts overlap by more than a pixel: no side of either separates them.
inline bool TracedTextsMeet(const std::vector<double>& a, const std::vector<double>& b)
{
    const auto ca = TracedTextCorners(a), cb = TracedTextCorners(b);
    for (const auto* box : {&ca, &cb})
        for (int k = 0; k < 2; ++k) {
            double nx = (*box)[k + 1][1] - (*box)[k][1], ny = (*box)[k][0] - (*box)[k + 1][0];
            const double length = std::hypot(nx, ny);
            if (length == 0) continue;
            nx /= length;
            ny /= length;
            double aLow = 1e9, aHigh = -1e9, bLow = 1e9, bHigh = -1e9;
            for (const auto& p : ca) aLow = std::min(aLow, p[0] * nx + p[1] * ny), aHigh = std::max(aHigh, p[0] * nx + p[1] * ny);
            for (const auto& p : cb) bLow = std::min(bLow, p[0] * nx + p[1] * ny), bHigh = std::max(bHigh, p[0] * nx + p[1] * ny);
            if (aHigh <= bLow + 1 || bHigh <= aLow + 1) return false;
        }
    return true;
}

// The same for labels that are figures, which have no descenders: each box reaches down to
// its baseline only.
inline bool TracedFiguresMeet(std::vector<double> a, std::vector<double> b)
{
    a[5] = a[4];
    b[5] = b[4];
    return TracedTextsMeet(a, b);
}

using TracedRun = std::vector<std::vector<double>>;

// The label runs of a 3-D chart's axis text in drawing order, each ended by its title (the
// larger text): for the walls pass X, the two Z runs, Y; for the surfaces X, Y, the two Z runs.
inline std::vector<TracedRun> TracedLabelRuns(const DrawTraceCapture& trace)
{
    std::vector<TracedRun> runs(1);
    for (const DrawTraceCapture::Entry& e : trace.Entries())
        if (e.operation == "ATSUDrawText" && e.arguments.size() == 6) {
            if (e.arguments[5] > 14) runs.emplace_back();
            else runs.back().push_back(e.arguments);
        }
    return runs;
}

// The titles that end the label runs, in drawing order (title k follows run k).
inline TracedRun TracedTitles(const DrawTraceCapture& trace)
{
    TracedRun titles;
    for (const DrawTraceCapture::Entry& e : trace.Entries())
        if (e.operation == "ATSUDrawText" && e.arguments.size() == 6 && e.arguments[5] > 14) titles.push_back(e.arguments);
    return titles;
}

// No label of a run meets the title written beyond it.
inline void ExpectTheTitleClearsItsRun(const TracedRun& labels, const std::vector<double>& title, size_t run)
{
    for (size_t i = 0; i < labels.size(); ++i)
        EXPECT_FALSE(TracedTextsMeet(labels[i], title))
            << "run " << run << ": label " << i << " at " << labels[i][0] << ", " << labels[i][1] << " meets the title at "
            << title[0] << ", " << title[1];
}

// A run keeps more than one label (its ends), and no two of them meet by the given measure.
template <class Meet>
void ExpectNoTwoLabelsMeet(const TracedRun& labels, size_t run, Meet meet)
{
    EXPECT_GE(labels.size(), 2u) << "run " << run;
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(meet(labels[i], labels[j]))
                << "run " << run << ": label " << i << " at " << labels[i][0] << ", " << labels[i][1] << " meets label " << j
                << " at " << labels[j][0] << ", " << labels[j][1];
}
