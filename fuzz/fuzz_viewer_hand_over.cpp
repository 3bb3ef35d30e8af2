// The chart state handed to a viewer by the reader of older viewer files, from arbitrary
// bytes: chart, legend and file page rectangles (empty, inverted and huge ones among them),
// per-series arrays, an object-name text without its terminator and first-use marks. The
// viewer re-maps or refuses the geometry without a crash, and an empty or inverted file page
// leaves the stored geometry as handed over.
#include "HeadlessDrawing.h"
#include "fuzz/RecycledViewer.h"
#include "FuzzBytes.h"

#include "viewer/testing/HeadlessViewer.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

longRect NextRect(FuzzBytes& in)
{
    longRect r{};
    r.top = in.Next<int32_t>();
    r.bottom = in.Next<int32_t>();
    r.left = in.Next<int32_t>();
    r.right = in.Next<int32_t>();
    // Mostly page-sized numbers, now and then anything at all.
    if (!(in.Next<uint8_t>() & 7)) return r;
    r.top %= 4000, r.bottom %= 4000, r.left %= 4000, r.right %= 4000;
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!HeadlessWorksheetApplicationReady()) return 0;
    BXGraphicsViewerWindow* viewer = OnceMadeOneColumnViewer();
    if (!viewer) return 0;
    FuzzBytes in{data, size};
    longRect area = NextRect(in), legend = NextRect(in), page = NextRect(in);
    const int selected = in.Next<uint8_t>() & 1, on = in.Next<uint8_t>() & 1;
    viewer->PassLiveDiagramAreaEtcAndRemapPlotObjects(&area, &legend, &page, selected, on);
    auto inRange = [](int32_t v) { return v > -16777216 && v < 16777216; };
    const longRect& frame = viewer->chart.frame;
    // Stored geometry stays within the page range, whatever was handed over.
    for (int32_t v : {frame.left, frame.right, frame.top, frame.bottom})
        if (v < -16777216 || v > 16777216) std::abort();
    const bool emptyPage = page.right <= page.left || page.bottom <= page.top;
    if (emptyPage && inRange(area.left) && inRange(area.bottom) &&
        (frame.left != area.left || frame.bottom != area.bottom))
        std::abort();
    // The page's own arithmetic on the stored geometry stays in range.
    longRect well{};
    viewer->GetImageWellRect(well);

    std::vector<unsigned char> series(9 * 256);
    for (unsigned char& b : series) b = in.Next<uint8_t>();
    viewer->PassLineDiagramThicknessEtc(&series[0], &series[256], &series[512], &series[768], &series[1024],
                                        &series[1280], &series[1536], &series[1792], &series[2048],
                                        in.Next<uint8_t>());
    // A name exactly as long as its buffer, with no terminator after it.
    std::vector<char> name(300);
    for (char& c : name) c = static_cast<char>(in.Next<uint8_t>() | 1);
    char* unterminated = static_cast<char*>(std::malloc(name.size()));
    std::memcpy(unterminated, name.data(), name.size());
    viewer->PassInsteadOfObjectNameStuff(unterminated, in.Next<int32_t>(), BXNumericFormat{}, in.Next<uint8_t>());
    std::free(unterminated);
    if (std::strlen(viewer->handOver.insteadOfName) >= sizeof viewer->handOver.insteadOfName) std::abort();
    viewer->PassFirstAttemptFlags(in.Next<int32_t>(), in.Next<int32_t>(), in.Next<int32_t>());
    return 0;
}
