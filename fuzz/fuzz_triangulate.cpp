// The Delaunay triangulation on point sets a chart may hand it: NaN, infinities and the
// undefined value among the coordinates, repeats, runs on one line and on one circle, grid
// points, offsets near 10^6, and 0 to 2 points. Every answer must hold the triangulation's
// properties (numerics/geometry/tests/TriangulationProperties.h); a failure aborts.
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/geometry/Triangulate.h"
#include "numerics/geometry/tests/TriangulationProperties.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const double offsetX = in.ConsumeBool() ? 500000.0 + in.ConsumeIntegralInRange<int>(0, 1000) : 0;
    const double offsetY = in.ConsumeBool() ? 4000000.0 + in.ConsumeIntegralInRange<int>(0, 1000) : 0;
    const int n = in.ConsumeIntegralInRange<int>(0, 80);
    std::vector<double> xy;
    for (int i = 0; i < n; ++i) {
        double x = 0, y = 0;
        switch (in.ConsumeIntegralInRange<int>(0, 7)) {
        case 0:   // anywhere in a box of 2000
            x = in.ConsumeFloatingPointInRange<double>(-1000, 1000);
            y = in.ConsumeFloatingPointInRange<double>(-1000, 1000);
            break;
        case 1:   // a point of a small integer grid: cocircular quadruples
            x = in.ConsumeIntegralInRange<int>(-6, 6);
            y = in.ConsumeIntegralInRange<int>(-6, 6);
            break;
        case 2: {   // on one circle
            const double a = in.ConsumeIntegralInRange<int>(0, 35) * M_PI / 18;
            x = 50 * std::cos(a), y = 50 * std::sin(a);
            break;
        }
        case 3: {   // on one slanted line
            const double t = in.ConsumeIntegralInRange<int>(-20, 20);
            x = 3 * t, y = 2 * t + 1;
            break;
        }
        case 4:   // a repeat of an earlier point
            if (i) {
                const int j = in.ConsumeIntegralInRange<int>(0, i - 1);
                x = xy[2 * j] - offsetX, y = xy[2 * j + 1] - offsetY;
            }
            break;
        case 5: {   // not a number, infinite, undefined
            const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(), UNDEFINED_VALUE};
            (in.ConsumeBool() ? x : y) = bad[in.ConsumeIntegralInRange<int>(0, 3)];
            break;
        }
        case 6:   // nearly on top of an earlier point
            if (i) {
                const int j = in.ConsumeIntegralInRange<int>(0, i - 1);
                x = xy[2 * j] - offsetX + in.ConsumeIntegralInRange<int>(-3, 3) * 1e-9;
                y = xy[2 * j + 1] - offsetY + in.ConsumeIntegralInRange<int>(-3, 3) * 1e-9;
            }
            break;
        default:   // on a horizontal line
            x = in.ConsumeIntegralInRange<int>(-100, 100), y = 7;
            break;
        }
        xy.push_back(x + offsetX);
        xy.push_back(y + offsetY);
    }

    BX_Tri_Communication points, triangles, voronoi;
    InitializeBX_Tri_Communication(&points);
    InitializeBX_Tri_Communication(&triangles);
    InitializeBX_Tri_Communication(&voronoi);
    points.numberofpoints = n;
    points.pointlist = static_cast<double*>(std::malloc((n ? 2 * n : 1) * sizeof(double)));
    for (size_t k = 0; k < xy.size(); ++k) points.pointlist[k] = xy[k];
    if (in.ConsumeBool()) {
        points.numberofpointattributes = 1;
        points.pointattributelist = static_cast<double*>(std::malloc((n ? n : 1) * sizeof(double)));
        for (int i = 0; i < n; ++i) points.pointattributelist[i] = i;
    }
    char quiet[] = "Q";
    triangulate(quiet, &points, &triangles, &voronoi);
    // Nearly coincident points near 10^6 leave in-circle tests at the edge of rounding.
    const std::string fault = triangulation_properties::CheckTriangulation(points, triangles, 1e-7);
    if (!fault.empty()) {
        std::fprintf(stderr, "triangulate: %s\n", fault.c_str());
        std::abort();
    }
    EmptyBX_Tri_Communication(&points);
    EmptyBX_Tri_Communication(&triangles);
    EmptyBX_Tri_Communication(&voronoi);
    return 0;
}
