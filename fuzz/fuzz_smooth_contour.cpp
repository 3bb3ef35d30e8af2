// The smooth contouring classes on small grids: values in [0, 1], equal runs, huge values,
// NaN and infinities, level steps 0 to 300 (at least 8 on grids over 4 by 4), the three
// modes with and without a base colour, and the one-level class over uneven world corners,
// on an image port. A crash, a hang, a leak or undefined behaviour fails.
#include "fuzz/HeadlessDrawing.h"
#include "graphics/contouring/SmoothContouring.h"
#include "graphics/port/GraphicsPort.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <limits>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!HeadlessDrawingApplicationReady()) return 0;
    FuzzedDataProvider in(data, size);
    const int rows = in.ConsumeIntegralInRange<int>(1, 7), columns = in.ConsumeIntegralInRange<int>(1, 7);
    std::vector<std::vector<double>> values((size_t)rows, std::vector<double>((size_t)columns));
    for (auto& r : values)
        for (double& v : r) {
            switch (in.ConsumeIntegralInRange<int>(0, 9)) {
            case 0: v = 0.5; break;
            case 1: v = in.ConsumeBool() ? 1e300 : -1e300; break;
            case 2: v = in.ConsumeBool() ? std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::infinity(); break;
            case 3: v = in.ConsumeIntegralInRange<int>(0, 255) / 255.0; break;   // exactly at a level
            default: v = in.ConsumeProbability<double>(); break;
            }
        }
    std::vector<double*> pointers;
    for (auto& r : values) pointers.push_back(r.data());
    int ok = 0;
    GraphicsPort port(longRect{0, 60, 0, 60}, 32, &ok);
    if (!ok) return 0;
    port.BeginDrawing(nullptr, 1);
    port.World(0, 0, rows, columns);
    RGBColor line{0, 0, 65535}, base{40000, 20000, 5000};
    int step = in.ConsumeIntegralInRange<int>(0, 300);
    const int mode = in.ConsumeIntegralInRange<int>(0, 3);
    // Every level (a step of 0 or 1: 256 of them) traced through every cell of a large grid
    // was most of the run's time, and a used-up input asks for exactly that. Grids of up
    // to 4 by 4 cells keep every step; larger ones trace at most every eighth level (32
    // levels), the same paths (the work limit's too): with every fourth level the large
    // grids still took three quarters of a run over the corpus.
    if (rows * columns > 16 && step < 8) step = 8;
    const bool withBase = in.ConsumeBool();
    switch (in.ConsumeIntegralInRange<int>(0, 2)) {
    case 0: {
        Contour_Stuff drawn(pointers.data(), rows, columns, withBase ? &base : nullptr, &port, step, &line, mode);
        break;
    }
    case 1: {
        New_SmoothContour_Class drawn(pointers.data(), rows, columns, withBase ? &base : nullptr, &port, step, &line, mode);
        break;
    }
    default: {
        double** taken = new double*[(size_t)rows];
        for (int i = 0; i < rows; ++i) taken[i] = pointers[(size_t)i];
        const double x0 = in.ConsumeFloatingPointInRange<double>(-10, 10), y0 = in.ConsumeFloatingPointInRange<double>(-10, 10);
        Tarno_2_SmoothContour_Class tracer(taken, rows, columns, x0, y0, x0 + in.ConsumeFloatingPointInRange<double>(-5, 50),
                                           y0 + in.ConsumeFloatingPointInRange<double>(-5, 50), &port);
        for (int l = in.ConsumeIntegralInRange<int>(0, 3); l > 0; --l)
            tracer.ContourThisLevel(in.ConsumeFloatingPointInRange<double>(-0.2, 1.2), nullptr, nullptr);
        break;
    }
    }
    port.FlushPort();
    port.EndDrawing();
    SetGWorld(nullptr, nullptr);
    return 0;
}
