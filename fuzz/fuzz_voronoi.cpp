// The Voronoi diagram on point sets a chart may hand it: NaN, infinities and the undefined
// value, repeats, grid points (tied coordinates and cocircular quadruples), points on one
// line, magnitudes near 1e150 and 1e-300, and 0 to 60 points; every type (and one beyond
// them), jitter 0 to 3, clipping on and off, z values in and out of the caller's range, on
// an image port. Every fill must take a palette entry within 0 … 255, which a palette of
// exactly 256 entries makes ASan check. A crash, a hang, a leak or undefined behaviour fails.
#include "foundation/numeric/UndefinedValue.h"
#include "fuzz/HeadlessDrawing.h"
#include "graphics/contouring/VoronoiDiagram.h"
#include "graphics/port/GraphicsPort.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!HeadlessDrawingApplicationReady()) return 0;
    FuzzedDataProvider in(data, size);
    const int n = in.ConsumeIntegralInRange<int>(0, 60);
    std::vector<double> x, y, z;
    for (int i = 0; i < n; ++i) {
        double px = 0, py = 0;
        switch (in.ConsumeIntegralInRange<int>(0, 7)) {
        case 0:
            px = in.ConsumeFloatingPointInRange<double>(-100, 100);
            py = in.ConsumeFloatingPointInRange<double>(-100, 100);
            break;
        case 1:   // a small grid
            px = in.ConsumeIntegralInRange<int>(-4, 4) * 10;
            py = in.ConsumeIntegralInRange<int>(-4, 4) * 10;
            break;
        case 2:   // a line, horizontal, vertical or slanted
            px = in.ConsumeIntegralInRange<int>(-50, 50);
            py = in.ConsumeBool() ? 7 : in.ConsumeBool() ? px * 0.5 : (std::swap(px, py), 7.0);
            break;
        case 3:   // a repeat of an earlier point
            if (!x.empty()) {
                const size_t k = in.ConsumeIntegralInRange<size_t>(0, x.size() - 1);
                px = x[k], py = y[k];
            }
            break;
        case 4:
            px = in.ConsumeBool() ? std::numeric_limits<double>::quiet_NaN() : UNDEFINED_VALUE;
            py = in.ConsumeFloatingPointInRange<double>(-100, 100);
            break;
        case 5:
            px = in.ConsumeFloatingPointInRange<double>(-100, 100);
            py = in.ConsumeBool() ? std::numeric_limits<double>::infinity() : UNDEFINED_VALUE;
            break;
        case 7: {   // very large or very small magnitudes
            const double scale = in.ConsumeBool() ? 1e150 : 1e-300;
            px = in.ConsumeFloatingPointInRange<double>(-1, 1) * scale;
            py = in.ConsumeFloatingPointInRange<double>(-1, 1) * scale;
            break;
        }
        default:   // near neighbours
            px = in.ConsumeIntegralInRange<int>(0, 3) + in.ConsumeIntegralInRange<int>(0, 3) * 1e-9;
            py = in.ConsumeIntegralInRange<int>(0, 3) + in.ConsumeIntegralInRange<int>(0, 3) * 1e-9;
            break;
        }
        x.push_back(px), y.push_back(py);
        z.push_back(in.ConsumeBool() ? UNDEFINED_VALUE : in.ConsumeFloatingPointInRange<double>(-5, 5));
    }
    const int typeNumber = in.ConsumeIntegralInRange<int>(0, 4);
    const int jitter = in.ConsumeIntegralInRange<int>(0, 3);
    const int clip = in.ConsumeBool();
    int result = in.ConsumeBool() ? 2 : 0;
    double lo[2] = {0, 0}, hi[2] = {1, 1};
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(x[(size_t)i]) || !std::isfinite(y[(size_t)i]) || x[(size_t)i] == UNDEFINED_VALUE ||
            y[(size_t)i] == UNDEFINED_VALUE)
            continue;
        lo[0] = std::min(lo[0], x[(size_t)i]), hi[0] = std::max(hi[0], x[(size_t)i]);
        lo[1] = std::min(lo[1], y[(size_t)i]), hi[1] = std::max(hi[1], y[(size_t)i]);
    }
    const double zMin = in.ConsumeFloatingPointInRange<double>(-2, 0), zMax = in.ConsumeFloatingPointInRange<double>(0, 2);

    // Exactly 256 entries on the heap: an entry beyond them is an overrun ASan reports.
    std::unique_ptr<RGBColor[]> palette(new RGBColor[256]);
    for (int k = 0; k < 256; ++k) palette[(size_t)k] = RGBColor{(uint16_t)(k * 257), 0, 0};
    RGBColor line{0, 0, 65535};

    int ok = 0;
    GraphicsPort port(longRect{0, 120, 0, 120}, 32, &ok);
    if (!ok) return 0;
    port.BeginDrawing(nullptr, 1);
    port.World(lo[0] - 20, lo[1] - 20, hi[0] + 20, hi[1] + 20);
    {
        VoronoiDiagram diagram(x.data(), y.data(), z.data(), n, &port, (TypeOfVoronoi)typeNumber, palette.get(), jitter, nullptr,
                               lo[0], hi[0], lo[1], hi[1], clip, lo[0], (lo[0] + hi[0]) / 2, lo[1], hi[1], &line, zMin, zMax,
                               &result);
        double mn, mx;
        diagram.GetAreaMinAndMax(&mn, &mx);
        diagram.GetColorPalletteCompensatedAreaMinAndMax(&mn, &mx);
        double* areas = diagram.CreateVectorWithAreasDataCorrespondingToInputListWeMustDelete(&mn, &mx);
        if (areas && typeNumber != VoronoiByArea && typeNumber != VoronoiByThirdVariablePerArea) std::abort();
        delete[] areas;
        diagram.BlastPolygonBuilderEdgesToGraphicsPort();
    }
    port.FlushPort();
    port.EndDrawing();
    SetGWorld(nullptr, nullptr);
    return 0;
}
