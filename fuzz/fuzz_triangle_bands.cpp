// Colour-filled bands of random triangles on an image port: any values (not numbers and
// infinities among them), levels from minimum to maximum either way round, counts up to 300,
// linear and logarithmic ramps. Every fill must be in a palette colour; a crash, an over-read
// of the 256-entry level table or undefined behaviour fails.
#include "graphics/port/GraphicsPort.h"
#include "tests/support/QuartzPorts.h"
#include "platform/draw/DrawTrace.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

void CheckBandFillColour(const DrawTraceRecord& record, void*)
{
    if (std::string(record.operation) != "fill") return;
    // Entry k of the palette below has green (255 - k) / 255 and red k / 255.
    const double r = record.fillColor[0], g = record.fillColor[1];
    if (std::fabs(r + g - 1) > 1e-6) std::abort();
}

double BandValue(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange<int>(0, 9)) {
    case 0: return std::numeric_limits<double>::quiet_NaN();
    case 1: return in.ConsumeBool() ? 1e308 : -std::numeric_limits<double>::infinity();
    case 2: return in.ConsumeIntegralInRange<int>(-3, 3);   // equal values
    default: return in.ConsumeFloatingPointInRange<double>(-1000, 1000);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    static RGBColor palette[256];
    for (int k = 0; k < 256; ++k) palette[k] = RGBColor{(uint16_t)(k * 257), (uint16_t)((255 - k) * 257), 0};
    OffscreenQuartzPort canvas(64, 64, in.ConsumeBool());
    if (!canvas.Made()) return 0;
    GraphicsPort& port = canvas.Port();
    port.World(-10, -10, 10, 10);
    const double minimum = BandValue(in), maximum = BandValue(in);
    const int count = in.ConsumeIntegralInRange<int>(0, 300);
    const int logarithmic = in.ConsumeBool();
    double levels[256], factor = 0;
    SetDrawTraceHook(CheckBandFillColour, nullptr);
    const int triangles = in.ConsumeIntegralInRange<int>(1, 12);
    for (int t = 0; t < triangles && in.remaining_bytes(); ++t) {
        double v[9];
        for (int k = 0; k < 9; ++k) v[k] = k % 3 == 2 ? BandValue(in) : in.ConsumeFloatingPointInRange<double>(-12, 12);
        port.ContourTriangleColorFillPaletteStepControl(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], minimum, maximum,
                                                        palette, count, levels, &factor, logarithmic);
    }
    port.FlushPort();
    SetDrawTraceHook(nullptr, nullptr);
    return 0;
}
