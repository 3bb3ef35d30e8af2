// The triangles of the last few point sets the triangulating charts drew, kept so that a
// drawing of unchanged points (a resize, a zoom, a colour or level change, every print
// and picture pass after the screen's) does not triangulate them again: at 10^5 points the
// Delaunay triangulation takes four fifths of a contour chart's drawing.
//
// An entry is keyed by the points exactly as they go to the triangulator (the count and
// every x and y bit for bit), of which its triangles are a function alone: a kept entry
// is what triangulating again would give, whatever changed elsewhere (the values ride
// along as the attributes, which are never kept). Only triangulations that gave
// triangles are kept, so that a failure is logged at each drawing as before. At most
// four entries, holding at most 64 MB together (an entry alone larger is not kept); the
// entry found last moves to the front, the last one goes first. One lock guards the
// table: drawings may run on more than one thread.
#include "charts/contour/ContourChartParts.h"

#include "foundation/platform/PlatformUtilities.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

namespace {

struct KeptTriangulation {
    std::vector<double> xy;        // 2 n doubles, as the record held them
    std::vector<int> triangles;    // 1-based corner triples, as the triangulator gave them
    size_t Bytes() const { return xy.size() * sizeof(double) + triangles.size() * sizeof(int); }
};

constexpr size_t kMaxKeptTriangulations = 4;
constexpr size_t kMaxKeptTriangulationBytes = size_t{64} << 20;

std::mutex gKeptLock;
std::vector<KeptTriangulation> gKept;   // the front found or kept last

bool SamePoints(const KeptTriangulation& k, const double* xy, int n)
{
    return k.xy.size() == 2 * (size_t)n && std::memcmp(k.xy.data(), xy, k.xy.size() * sizeof(double)) == 0;
}

}  // namespace

bool TakeTheKeptTriangles(BX_Tri_Communication* record)
{
    if (!record || !record->pointlist || record->numberofpoints < 3 || record->trianglelist) return false;
    const int n = record->numberofpoints;
    std::lock_guard<std::mutex> lock(gKeptLock);
    for (size_t i = 0; i < gKept.size(); ++i) {
        if (!SamePoints(gKept[i], record->pointlist, n)) continue;
        const std::vector<int>& t = gKept[i].triangles;
        int* list = static_cast<int*>(std::malloc(t.size() * sizeof(int)));
        if (!list) return false;
        std::memcpy(list, t.data(), t.size() * sizeof(int));
        record->trianglelist = list;
        record->numberoftriangles = (int)(t.size() / 3);
        record->numberofcorners = 3;
        if (i > 0) {
            KeptTriangulation found = std::move(gKept[i]);
            gKept.erase(gKept.begin() + (long)i);
            gKept.insert(gKept.begin(), std::move(found));
        }
        return true;
    }
    return false;
}

void KeepTheTriangles(const BX_Tri_Communication& in, const BX_Tri_Communication& out)
{
    if (!in.pointlist || in.numberofpoints < 3 || !out.trianglelist || out.numberoftriangles <= 0) return;
    const size_t n = (size_t)in.numberofpoints, corners = 3 * (size_t)out.numberoftriangles;
    if (n * 2 * sizeof(double) + corners * sizeof(int) > kMaxKeptTriangulationBytes) return;
    KeptTriangulation kept;
    try {
        kept.xy.assign(in.pointlist, in.pointlist + 2 * n);
        kept.triangles.assign(out.trianglelist, out.trianglelist + corners);
    } catch (const std::bad_alloc&) {
        return;   // the drawing goes on without keeping them
    }
    std::lock_guard<std::mutex> lock(gKeptLock);
    for (size_t i = 0; i < gKept.size(); ++i)
        if (SamePoints(gKept[i], in.pointlist, (int)n)) {
            gKept.erase(gKept.begin() + (long)i);
            break;
        }
    size_t bytes = kept.Bytes();
    for (const KeptTriangulation& k : gKept) bytes += k.Bytes();
    while (!gKept.empty() && (gKept.size() >= kMaxKeptTriangulations || bytes > kMaxKeptTriangulationBytes)) {
        bytes -= gKept.back().Bytes();
        gKept.pop_back();
    }
    gKept.insert(gKept.begin(), std::move(kept));
}
