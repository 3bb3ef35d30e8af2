// The coastline resource is a file of the bundle: whatever bytes it holds, the globe reads
// only its whole triples and draws them into a small offscreen world without a fault. The
// first bytes also choose the view.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "foundation/globals/GlobalFlags.h"
#include "platform/draw/QuickDraw.h"
#include "projections/globe/ProjectionGlobe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const int made = CreateTheGlobalFlagRecords();
    static GWorldPtr world = nullptr;
    static const Rect pane = {0, 0, 64, 64};
    if (!made) return 0;
    if (!world && NewGWorld(&world, 32, &pane, nullptr, nullptr, 0) != noErr) return 0;
    SetGWorld(world, nullptr);
    GlobeView view;
    if (size >= 3) {
        view.longitude = static_cast<int8_t>(data[0]) * 1.5;
        view.latitude = static_cast<int8_t>(data[1]) * 90.0 / 128.0;
        view.factor = data[2] < 8 ? 2.0 : 0.025 + (data[2] % 40) * 0.025;
    }
    ProjectionParameterSet set;
    std::vector<uint16_t> coast = CoastlineValuesFromBytes(data, size);
    ProjectionGlobe globe;
    Rect inner = {3, 3, 61, 61};
    globe.DrawTheEarth(inner, view, GlobeProjectionLines{&set, kProjectionUTM}, nullptr, coast);
    return 0;
}
