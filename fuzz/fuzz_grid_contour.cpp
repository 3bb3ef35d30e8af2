// The grid contour tracer on small grids with holes (−99999), values that are not numbers,
// equal values and values beyond [0, 1], at several levels, with labels of up to 300 bytes
// (cut, never overrun), lines and labels on and off, on an image port. A crash, a walk that
// does not end, a leak or undefined behaviour fails.
#include "fuzz/HeadlessDrawing.h"
#include "graphics/contouring/ContourMatrixNew.h"
#include "graphics/port/GraphicsPort.h"
#include "tests/support/QuartzPorts.h"
#include "numerics/geometry/SurfaceGrid.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <limits>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!HeadlessDrawingApplicationReady()) return 0;
    FuzzedDataProvider in(data, size);
    const int nx = in.ConsumeIntegralInRange<int>(1, 14), ny = in.ConsumeIntegralInRange<int>(1, 14);
    OverflateGrid grid(nx, ny);
    if (grid.nx != nx) return 0;
    for (int k = 0; k < nx * ny; ++k) {
        switch (in.ConsumeIntegralInRange<int>(0, 9)) {
        case 0: grid.z[k] = -99999; break;
        case 1: grid.z[k] = std::numeric_limits<float>::quiet_NaN(); break;
        case 2: grid.z[k] = in.ConsumeBool() ? std::numeric_limits<float>::infinity() : 3e38f; break;
        case 3: grid.z[k] = 0.5f; break;
        default: grid.z[k] = in.ConsumeFloatingPointInRange<float>(-0.2f, 1.2f); break;
        }
    }
    if (in.ConsumeBool())   // coordinates of uneven spacing
        for (int i = 1; i < nx; ++i) grid.x[i] = grid.x[i - 1] + in.ConsumeFloatingPointInRange<float>(0.01f, 3);
    const bool quartz = in.ConsumeBool();
    OffscreenQuartzPort canvas(80, 80, quartz);
    if (!canvas.Made()) return 0;
    GraphicsPort& port = canvas.Port();
    port.SetPortATSUMode(1);
    port.World(grid.x[0], 0, grid.x[nx - 1] + 1, ny);
    {
        ContourMatrixNew tracer(&port, grid.x[0], 0, grid.x[nx - 1], ny - 1, -3, 7, in.ConsumeBool(), in.ConsumeBool());
        RGBColor line{0, 0, 65535}, text{65535, 0, 0};
        const int levels = in.ConsumeIntegralInRange<int>(0, 6);
        for (int l = 0; l < levels; ++l) {
            const float level = in.ConsumeFloatingPointInRange<float>(-0.1f, 1.1f);
            std::string caption = in.ConsumeRandomLengthString(300);
            const int kind = in.ConsumeIntegralInRange<int>(0, 2);
            if (kind == 0)
                tracer.DoContouringSinglePrec(grid, level, in.ConsumeFloatingPointInRange<float>(-1, 2), &line, &text, nullptr,
                                              in.ConsumeBool(), nullptr);
            else if (kind == 1)
                tracer.DoContouringSinglePrec(grid, level, ContourMatrixNew::kNoSecondLevel, &line, &text, nullptr, 1, caption.data());
            else
                tracer.DoContouringSinglePrecManual(grid, level, caption.data(), &line, &text, nullptr, in.ConsumeBool());
        }
    }
    port.FlushPort();
    return 0;
}
