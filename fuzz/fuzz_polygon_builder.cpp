// Sequences of the polygon builder's operations on points from a small grid (so that repeats
// and near points are common): after every operation both links agree, the ends have no
// outer link and the count is the number of nodes; every hand-over gives arrays of that
// count. A crash, a leak or undefined behaviour fails.
#include "numerics/polygon/PlainPolygon.h"
#include "numerics/polygon/PolygonBuild.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

namespace {

void CheckBuilderLinks(const PolygonBuild& b)
{
    int32_t forward = 0;
    const PolygonBuildPoints* previous = nullptr;
    for (const PolygonBuildPoints* p = b.GetFirst(); p; p = p->getnext()) {
        if (p->getprevious() != previous || ++forward > b.HowmanyPoints()) std::abort();
        previous = p;
    }
    if (forward != b.HowmanyPoints() || previous != b.GetLast()) std::abort();
    if ((b.GetFirst() == nullptr) != (b.HowmanyPoints() == 0)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    PolygonBuild b;
    for (int step = 0; step < 200 && in.remaining_bytes(); ++step) {
        const double x = in.ConsumeIntegralInRange<int>(-4, 4) * 0.5, y = in.ConsumeIntegralInRange<int>(-4, 4) * 0.5;
        switch (in.ConsumeIntegralInRange<int>(0, 11)) {
        case 0: b.Add(x, y); break;
        case 1: b.AddToTop(x, y); break;
        case 2: b.InsertAfter(x, y, in.ConsumeIntegralInRange<long>(-3, 40)); break;
        case 3: b.RotateToThisAsFirstOrLast(in.ConsumeIntegralInRange<long>(-3, 40)); break;
        case 4: b.DeleteFirstPointIfMoreThanOne(); break;
        case 5: b.DeleteLastPointIfMoreThanOne(); break;
        case 6: b.RemoveOverlappingPoints(); break;
        case 7: b.RemoveTooClosePoints(in.ConsumeIntegralInRange<int>(0, 8) * 0.25); break;
        case 8: b.RemovePointsTooCloseToLinearSegments(in.ConsumeIntegralInRange<int>(0, 8) * 0.25); break;
        case 9: {
            double *xs = nullptr, *ys = nullptr;
            long n = 0;
            const int result = b.CreatePolygonVectors(&xs, &ys, &n);
            if (result && n != b.HowmanyPoints()) std::abort();
            delete[] xs;
            delete[] ys;
            break;
        }
        case 10: {
            int ok = 0;
            PlainPolygon polygon(&b, &ok, in.ConsumeBool());
            if (ok && polygon.HowManyPoints() != b.HowmanyPoints()) std::abort();
            break;
        }
        default: {
            double *xs = nullptr, *ys = nullptr, box[4];
            long n = 0;
            if (b.CreatePolygonVectorsNoOverlapOrSelfIntersectTest(&xs, &ys, &n, &box[0], &box[1], &box[2], &box[3]) &&
                (n != b.HowmanyPoints() || box[0] > box[2] || box[1] > box[3]))
                std::abort();
            delete[] xs;
            delete[] ys;
            break;
        }
        }
        CheckBuilderLinks(b);
    }
    return 0;
}
