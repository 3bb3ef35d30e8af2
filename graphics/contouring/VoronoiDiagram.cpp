/*
 * Computes the Voronoi diagram of a set of points in the plane with a sweep in increasing y, then
 * draws its edges or its filled cells through a graphics port. Construction does all the work:
 * LoadData filters, renumbers and sorts the points, and Calculate_Voronoi merges them with circle
 * events taken from a bucketed queue. The beach line is a linked list of half-edges with a hash on
 * x for quick entry. Sites, edges and half-edges are reference counted or recycled through free
 * lists cut from bulk blocks, which are released together. A failed allocation sets outOfMemory,
 * which stops the sweep and turns the caller's result to 0.
 */
#include "graphics/contouring/VoronoiDiagram.h"

#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/RandomNumbers.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/multivariate/Covariance.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

// Zero means no limit; any other value makes Lokal_Bulk_Allokering fail once the running total
// would pass it.
unsigned long VoronoiDiagram::bulkByteBudgetForTests = 0;

namespace {

// The edge field of a half-edge unlinked from the beach line.
Edge voronoiDeletedEdge;
// Serves as a marker compared by address, which keeps it distinct from the null edge of the two
// sentinels.
Edge* const kVoronoiDeleted = &voronoiDeletedEdge;

}  // namespace

// Orders sites by y, then by x, the same order in which the sweep takes its events. LoadData
// relies on it to read the smallest and largest y from the ends of the array.
int scomp(const void* a, const void* b)
{
    const VoronoiDataPoint& s1 = static_cast<const Site*>(a)->coord;
    const VoronoiDataPoint& s2 = static_cast<const Site*>(b)->coord;
    if (s1.y < s2.y) return -1;
    if (s1.y > s2.y) return 1;
    if (s1.x < s2.x) return -1;
    if (s1.x > s2.x) return 1;
    return 0;
}

// The result argument works both ways: a 2 on entry asks for widenRange, and on return it is 1 for
// a finished diagram and 0 for any failure. It is cleared right after being read, so each early
// return reports failure.
VoronoiDiagram::VoronoiDiagram(double* x, double* y, double* z, long n, GraphicsPort* p, TypeOfVoronoi kind,
                               RGBColor* colours, int jitter, BaseWindow* owner, double xmin, double xmax, double ymin,
                               double ymax, int clip, double cx0, double cx1, double cy0, double cy1, RGBColor* line,
                               double zMin, double zMax, int* result)
    : valueMin(UNDEFINED_VALUE), valueMax(UNDEFINED_VALUE), paletteMin(UNDEFINED_VALUE), paletteMax(UNDEFINED_VALUE)
{
    int ignored = 0;
    if (!result) result = &ignored;
    widenRange = *result == 2;
    *result = 0;
    blockList = new (std::nothrow) VoidPointerStack;
    if (!blockList) return;
    bytesAllocated = 0;
    // A count outside 1 to INT32_MAX becomes 0, which LoadData then refuses because it needs at
    // least 3 points.
    numberOfInputPoints = n > 0 && n <= INT32_MAX ? (int32_t)n : 0;
    zMinimum = zMin, zMaximum = zMax;
    lineColour = line;
    type = kind;
    port = p;
    jitterMode = jitter;
    palette = colours;
    window = owner;
    clipFlag = clip != 0;
    clipXMin = cx0, clipXMax = cx1, clipYMin = cy0, clipYMax = cy1;

    const long double w = (long double)xmax - xmin, h = (long double)ymax - ymin;
    // The box is a tenth of the range wider on each side: xmin 0 and xmax 10 give -1 to 11. Edges
    // without an end vertex are cut off here.
    boxXMin = xmin - 0.1L * w, boxXMax = xmax + 0.1L * w;
    boxYMin = ymin - 0.1L * h, boxYMax = ymax + 0.1L * h;

    if (!port || !x || !y) return;
    drawing = 1;
    Initier_Ledig(&siteFreeList, sizeof(Site));
    const size_t count = (size_t)numberOfInputPoints;
    // LoadData marks, compacts and jitters its arrays in place, so it gets copies and the caller's
    // points stay as they were.
    double* xCopy = new (std::nothrow) double[count + 1];
    double* yCopy = new (std::nothrow) double[count + 1];
    if (!xCopy || !yCopy) {
        delete[] xCopy;
        delete[] yCopy;
        return;
    }
    std::copy(x, x + count, xCopy);
    std::copy(y, y + count, yCopy);
    zValues = z;
    *result = LoadData(xCopy, yCopy, numberOfInputPoints);
    delete[] xCopy;
    delete[] yCopy;
    if (!*result) return;

    nextSite = 0;
    GjoerKlarGenerelt();
    if (lineColour) port->RGBForeColor(lineColour);
    Calculate_Voronoi(0);
    // LoadData may have succeeded and the memory still run out during the sweep or the cell
    // building.
    if (outOfMemory) *result = 0;
    zValues = nullptr;   // the caller's only while construction lasts
}

VoronoiDiagram::~VoronoiDiagram()
{
    ReleaseCells();
    if (blockList) {
        // An edges-only run, or one that stopped early, never reaches ReleaseTheSweep, so its
        // blocks are still on the list here. They come from malloc and must go back through free.
        for (void* block = blockList->GetFirst(); block; block = blockList->GetNext()) std::free(block);
        delete blockList;
    }
    delete[] indexMap;
    delete[] siteX;
    delete[] siteY;
}

// ---- loading

int VoronoiDiagram::LoadData(double* x, double* y, long n)
{
    // Returns 1 when the sites are ready for the sweep and 0 when too few usable points remain,
    // they lie on a line, or memory runs out. The contents of x and y are overwritten.
    if (n < 3 || n > INT32_MAX) return 0;
    const int32_t count = (int32_t)n;
    // A point that is not a usable number in either coordinate takes no part: the sweep's
    // comparisons and bisectors need both.
    for (int32_t i = 0; i < count; ++i)
        if (!std::isfinite(x[i]) || !std::isfinite(y[i]) || !IsValueDefined(x[i]) || !IsValueDefined(y[i]))
            x[i] = UNDEFINED_VALUE;
    // Every exact repeat goes, wherever it falls in x order, keeping the earliest point:
    // two identical sites would meet in a bisector of zero length.
    std::vector<int32_t> order;
    order.reserve((size_t)count);
    for (int32_t i = 0; i < count; ++i)
        if (x[i] != UNDEFINED_VALUE) order.push_back(i);
    // The index breaks ties, so within a run of identical points the earliest input comes first
    // and is the one kept.
    std::sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        if (x[a] != x[b]) return x[a] < x[b];
        if (y[a] != y[b]) return y[a] < y[b];
        return a < b;
    });
    for (size_t j = 1; j < order.size(); ++j) {
        // If points 4, 7 and 9 coincide, 7 is dropped and its slot in the order becomes 4, so 9 is
        // compared with 4. Compared with 7, whose x is now undefined, it would slip through.
        const int32_t a = order[j - 1], b = order[j];
        if (x[b] == x[a] && y[b] == y[a]) {
            x[b] = UNDEFINED_VALUE;
            order[j] = a;   // the next repeat compares with the kept point
        }
    }

    indexMap = new (std::nothrow) int32_t[(size_t)count];
    if (!indexMap) return 0;
    int32_t kept = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (x[i] == UNDEFINED_VALUE) continue;
        // Compacting in place is sound because kept never runs ahead of i. If point 1 of 0 to 3 is
        // dropped, indexMap becomes 0, 2, 3 and leads from a site number back to the caller's
        // index.
        x[kept] = x[i], y[kept] = y[i];
        indexMap[kept++] = i;
    }
    if (kept < 3) return 0;
    // Points on one sloping line have a correlation of 1 or -1. Their bisectors are all parallel
    // and meet in no vertex.
    if (std::fabs(GetCorrelation(x, y, kept)) > 0.999999999999999) return 0;

    if (jitterMode > 0) {
        double lo[2] = {x[0], y[0]}, hi[2] = {x[0], y[0]};
        for (int32_t i = 1; i < kept; ++i) {
            lo[0] = std::min(lo[0], x[i]), hi[0] = std::max(hi[0], x[i]);
            lo[1] = std::min(lo[1], y[i]), hi[1] = std::max(hi[1], y[i]);
        }
        const double cx = (lo[0] + hi[0]) / 2, cy = (lo[1] + hi[1]) / 2;
        int h = 0, v = 0;
        // Going to device coordinates and back one step further on gives the size of about one
        // device unit in world units. The jitter is a fraction or multiple of that, so it follows
        // the current scale of the plot.
        port->GetIntegerCoordinates(cx, cy, &h, &v);
        double bx = cx, by = cy;
        port->GetWorldCoordinates(h + 1, v + 1, &bx, &by);
        const double scale = jitterMode == 1 ? 0.01 : jitterMode == 2 ? 0.5 : 1.5;
        const double dx = std::fabs(bx - cx) * scale, dy = std::fabs(by - cy) * scale;
        RandomNumberGenerator jitter;
        // Constant seeds make the same input give the same displaced points each time.
        jitter.Initialise(4678, 12456);
        std::vector<int32_t> index((size_t)kept);
        for (double* values : {x, y}) {
            const double d = values == x ? dx : dy;
            // In a run of equal values the first stays put and the others are moved, x and y being
            // treated separately. The sum comes down to half of d times the random draw: with d =
            // 0.4 and a draw of 0.5 it is (0.2 + 0.2 * 0.5) - 0.2 = 0.1.
            SortDPFVectorIndex(values, index.data(), kept);
            for (int32_t j = 0; j < kept; ++j)
                for (int32_t k = j + 1; k < kept && values[index[(size_t)k]] == values[index[(size_t)j]]; ++k)
                    values[index[(size_t)k]] += (d / 2 + (d - d / 2) * jitter.Uniform()) - d / 2;
        }
    }

    // The sites live in bulk memory that ReleaseTheSweep frees, and their nodes can be recycled
    // even earlier. siteX and siteY keep the coordinates for as long as the object lives.
    sites = static_cast<Site*>(Lokal_Bulk_Allokering((unsigned long)kept * sizeof(Site)));
    siteX = new (std::nothrow) double[(size_t)kept];
    siteY = new (std::nothrow) double[(size_t)kept];
    if (!sites || !siteX || !siteY) return 0;
    for (int32_t i = 0; i < kept; ++i) {
        sites[i].coord.x = x[i];
        sites[i].coord.y = y[i];
        // Numbered before the sort, so the number keeps pointing into siteX, siteY and indexMap
        // whatever place the site gets in the sweep order.
        sites[i].number = i;
        sites[i].refcount = 0;
        siteX[i] = x[i], siteY[i] = y[i];
    }
    numberOfSites = (uint32_t)kept;
    std::qsort(sites, (size_t)kept, sizeof(Site), scomp);
    siteXMin = siteXMax = sites[0].coord.x;
    for (int32_t i = 1; i < kept; ++i) {
        siteXMin = std::min(siteXMin, sites[i].coord.x);
        siteXMax = std::max(siteXMax, sites[i].coord.x);
    }
    siteYMin = sites[0].coord.y;
    siteYMax = sites[kept - 1].coord.y;

    // Edges are drawn as the sweep completes them, so this kind needs neither cell flags nor a
    // segment store.
    if (type == VoronoiEdges) return 1;
    closedFlags = new (std::nothrow) uint8_t[(size_t)kept];
    if (!closedFlags) return 0;
    std::fill(closedFlags, closedFlags + kept, 1);
    // A diagram of n sites has at most 3n - 6 edges: room for all of them from the start, so
    // the store never moves while it fills (its pages are only had as they are written).
    try {
        segments.reserve(3 * (size_t)kept);
    } catch (const std::bad_alloc&) {
        RunOutOfMemory();
        return 0;
    }
    return 1;
}

// Needs the site count and extents from LoadData, and must run before the queue, the hash and the
// edge list are used, since all take their size from blockSize.
void VoronoiDiagram::GjoerKlarGenerelt()
{
    Initier_Ledig(&edgeFreeList, sizeof(Edge));
    vertexCount = 0;
    edgeCount = 0;
    // Grows with the square root of the site count: 96 sites give 10, hence 40 queue buckets, 20
    // hash buckets and 10 nodes in each free-list block.
    blockSize = (int32_t)std::sqrt((double)numberOfSites + 4);
    xSpan = siteXMax - siteXMin;
    ySpan = siteYMax - siteYMin;
}

// Hands out the sites in sorted order and returns null once they are used up, which leaves the
// sweep with circle events alone.
Site* VoronoiDiagram::GetNext()
{
    if (nextSite < (int32_t)numberOfSites) return &sites[nextSite++];
    return nullptr;
}

// ---- free lists and bulk memory

void VoronoiDiagram::Initier_Ledig(Freelist* list, long size)
{
    list->head = nullptr;
    list->nodeSize = (int32_t)size;
}

void* VoronoiDiagram::Skaff_Ledig(Freelist* list)
{
    // An empty list is refilled with a whole block of nodes. The node handed out still holds old
    // bytes, so the caller has to set each field it will read.
    if (!list->head) {
        const int32_t nodes = std::max<int32_t>(blockSize, 1);
        char* block = static_cast<char*>(Lokal_Bulk_Allokering((unsigned long)nodes * (unsigned long)list->nodeSize));
        if (!block) {
            outOfMemory = 1;   // the sweep stops at its next step
            return nullptr;
        }
        for (int32_t i = 0; i < nodes; ++i) Gjoer_Ledig(block + (size_t)i * (size_t)list->nodeSize, list);
    }
    Freenode* node = list->head;
    list->head = node->next;
    return node;
}

void VoronoiDiagram::Gjoer_Ledig(void* node, Freelist* list)
{
    // The link is written over the start of the node itself, so nothing may read the node's fields
    // after this call, and a node must be at least as large as a pointer.
    static_cast<Freenode*>(node)->next = list->head;
    list->head = static_cast<Freenode*>(node);
}

void* VoronoiDiagram::Lokal_Bulk_Allokering(unsigned long bytes)
{
    void* block = nullptr;
    const bool overBudget = bulkByteBudgetForTests && (unsigned long)bytesAllocated + bytes > bulkByteBudgetForTests;
    if (bytes > 0 && !overBudget) block = std::malloc(bytes);
    // A block that cannot be recorded is freed at once, since the destructor would have no way to
    // find it. A request for zero bytes also ends up here as a failure.
    if (!block || !blockList->Push(block)) {
        std::free(block);
        SendCharMessage("@ ert hj 89");
        outOfMemory = 1;
        return nullptr;
    }
    // The total stops at INT32_MAX instead of overflowing.
    bytesAllocated += (int32_t)std::min<unsigned long>(bytes, (unsigned long)(INT32_MAX - bytesAllocated));
    return block;
}

// Frees all bulk blocks, so no Site, Edge or Halfedge pointer survives this call. The free-list
// heads are cleared too, because they point into the same blocks.
void VoronoiDiagram::ReleaseTheSweep()
{
    void* block = nullptr;
    while (blockList->Pop(&block)) std::free(block);
    sites = nullptr, bottomSite = nullptr, leftEnd = rightEnd = nullptr;
    queue = nullptr, hash = nullptr;
    queueCount = 0, hashSize = queueSize = 0;
    siteFreeList.head = edgeFreeList.head = halfedgeFreeList.head = nullptr;
}

void VoronoiDiagram::RunOutOfMemory()
{
    if (!outOfMemory) SendCharMessage("@ ert hj 89");
    outOfMemory = 1;
}

// ---- the queue of circle events

int VoronoiDiagram::ScanLine_GjorKlar_For_First()
{
    queueCount = 0;
    queueMinimum = 0;
    queueSize = 4 * blockSize;
    // Each bucket is a dummy half-edge of which just queueNext is used. An entry can then be
    // linked in or out without a special case for the first one.
    queue = static_cast<Halfedge*>(Lokal_Bulk_Allokering((unsigned long)queueSize * sizeof(Halfedge)));
    if (!queue) return 0;
    for (int32_t i = 0; i < queueSize; ++i) queue[i].queueNext = nullptr;
    return 1;
}

int VoronoiDiagram::ScanLineOppsammler(Halfedge* he)
{
    // A span of zero (all sites on one row) or a value that is not a number lands in bucket 0.
    const long double at = ySpan > 0 ? (he->eventY - siteYMin) / ySpan * queueSize : 0;
    int32_t bucket = at >= queueSize ? queueSize - 1 : at > 0 ? (int32_t)at : 0;
    // Keeps queueMinimum at or below the first bucket in use, as the search for the smallest event
    // only moves upwards.
    if (bucket < queueMinimum) queueMinimum = bucket;
    return bucket;
}

// The offset is the distance from the vertex to a site on its circle, so eventY is the top of that
// circle, where the sweep line reaches it. The queue holds a reference to the vertex until the
// event is removed or handled.
void VoronoiDiagram::ScanLineInsert(Halfedge* he, Site* vertex, long double offset)
{
    he->vertex = vertex;
    Bilag(vertex);
    he->eventY = vertex->coord.y + offset;
    Halfedge* last = &queue[ScanLineOppsammler(he)];
    Halfedge* next;
    // Entries within a bucket are kept sorted by eventY and then by vertex x, so the smallest
    // event of a bucket is always its first.
    while ((next = last->queueNext) != nullptr &&
           (he->eventY > next->eventY || (he->eventY == next->eventY && vertex->coord.x > next->vertex->coord.x)))
        last = next;
    he->queueNext = last->queueNext;
    last->queueNext = he;
    ++queueCount;
}

void VoronoiDiagram::ScanLineSlett(Halfedge* he)
{
    // A null vertex means that no event is pending. Otherwise eventY must be unchanged since the
    // insertion, because the bucket is worked out from it again.
    if (!he->vertex) return;
    Halfedge* last = &queue[ScanLineOppsammler(he)];
    while (last->queueNext && last->queueNext != he) last = last->queueNext;
    if (last->queueNext == he) {
        last->queueNext = he->queueNext;
        --queueCount;
    }
    Extract_Curl(he->vertex);
    he->vertex = nullptr;
}

int VoronoiDiagram::ScanLineTotaltTom()
{
    return queueCount == 0;
}

// Returns the x of the vertex together with the y of the event, not the y of the vertex. It also
// leaves queueMinimum on the bucket of that event, which ScanLineTrekkUt_TheSmallest depends on.
VoronoiDataPoint VoronoiDiagram::ScanLineSmallerThanLiten()
{
    while (queueMinimum < queueSize - 1 && !queue[queueMinimum].queueNext) ++queueMinimum;
    const Halfedge* first = queue[queueMinimum].queueNext;
    if (!first) {
        queueCount = 0;   // a count that lost its entries: the queue is empty
        return {0, 0};
    }
    return {first->vertex->coord.x, first->eventY};
}

Halfedge* VoronoiDiagram::ScanLineTrekkUt_TheSmallest()
{
    // Makes no check for an empty bucket: the queue must hold an event and
    // ScanLineSmallerThanLiten must have run just before. The vertex reference passes to the
    // caller, who drops it when the event is done.
    Halfedge* current = queue[queueMinimum].queueNext;
    queue[queueMinimum].queueNext = current->queueNext;
    --queueCount;
    return current;
}

// ---- the beach line

int VoronoiDiagram::K_Table_Gjoer_Klar()
{
    Initier_Ledig(&halfedgeFreeList, sizeof(Halfedge));
    hashSize = 2 * blockSize;
    hash = static_cast<Halfedge**>(Lokal_Bulk_Allokering((unsigned long)hashSize * sizeof(Halfedge*)));
    if (!hash) return 0;
    for (int32_t i = 0; i < hashSize; ++i) hash[i] = nullptr;
    // The sentinels have a null edge, which Reduce_Equations cannot take, so searches test for
    // them before calling it.
    leftEnd = Create_Half_Edge(nullptr, 0);
    rightEnd = Create_Half_Edge(nullptr, 0);
    if (!leftEnd || !rightEnd) return 0;
    leftEnd->left = nullptr;
    leftEnd->right = rightEnd;
    rightEnd->left = leftEnd;
    rightEnd->right = nullptr;
    hash[0] = leftEnd;
    hash[hashSize - 1] = rightEnd;
    return 1;
}

Halfedge* VoronoiDiagram::Create_Half_Edge(Edge* e, long side)
{
    Halfedge* he = static_cast<Halfedge*>(Skaff_Ledig(&halfedgeFreeList));
    if (!he) return nullptr;
    he->edge = e;
    he->side = (char)side;
    he->queueNext = nullptr;
    he->vertex = nullptr;
    he->refcount = 0;
    he->eventY = 0;
    he->left = he->right = nullptr;
    return he;
}

// Links the new half-edge directly to the right of left, which may be leftEnd but not rightEnd, as
// that has no right neighbour.
void VoronoiDiagram::K_Table_SettInn(Halfedge* left, Halfedge* inserted)
{
    inserted->left = left;
    inserted->right = left->right;
    left->right->left = inserted;
    left->right = inserted;
}

Halfedge* VoronoiDiagram::K_Table_Skaff_sammenfletning(long bucket)
{
    // An index outside the table counts as empty, so a search spreading both ways can run past one
    // end while it goes on at the other.
    if (bucket < 0 || bucket >= hashSize) return nullptr;
    Halfedge* he = hash[bucket];
    if (!he || he->edge != kVoronoiDeleted) return he;
    // A deleted half-edge is reclaimed once no bucket points at it.
    hash[bucket] = nullptr;
    if (--he->refcount == 0) Gjoer_Ledig(he, &halfedgeFreeList);
    return nullptr;
}

// Finds the half-edge immediately to the left of p. The hash gives a starting place and the list
// is walked from there. With siteXMin 0, xSpan 10 and 20 buckets, x = 3.3 starts at bucket 6 and
// then tries 5, 7, 4, 8 and so on.
Halfedge* VoronoiDiagram::K_Table_Pa_VenstreSide(VoronoiDataPoint* p)
{
    const long double at = xSpan > 0 ? (p->x - siteXMin) / xSpan * hashSize : 0;
    const int32_t bucket = at >= hashSize ? hashSize - 1 : at > 0 ? (int32_t)at : 0;
    Halfedge* he = K_Table_Skaff_sammenfletning(bucket);
    // Buckets 0 and the last always hold the sentinels, so the search ends.
    for (int32_t i = 1; !he; ++i) {
        if ((he = K_Table_Skaff_sammenfletning(bucket - i)) != nullptr) break;
        he = K_Table_Skaff_sammenfletning(bucket + i);
    }
    // Where p lies to the right, the walk goes right until it passes p and then takes one step
    // back. Otherwise it goes left to the first half-edge that has p on its right.
    if (he == leftEnd || (he != rightEnd && Reduce_Equations(he, p))) {
        do he = he->right;
        while (he != rightEnd && Reduce_Equations(he, p));
        he = he->left;
    } else {
        do he = he->left;
        while (he != leftEnd && !Reduce_Equations(he, p));
    }
    // Remembers the result for the next point nearby. refcount is the number of buckets pointing
    // at a half-edge, so the old entry loses one and the new one gains one. The end buckets are
    // left alone to keep the sentinels.
    if (bucket > 0 && bucket < hashSize - 1) {
        if (hash[bucket]) --hash[bucket]->refcount;
        hash[bucket] = he;
        ++he->refcount;
    }
    return he;
}

// Any pending event must be out of the queue first, since the node may be reused at once while the
// queue still links to it.
void VoronoiDiagram::K_Table_Slett(Halfedge* he)
{
    he->left->right = he->right;
    he->right->left = he->left;
    he->edge = kVoronoiDeleted;
    // No bucket points at it, so nothing can reach it again: its node serves the next
    // half-edge at once (one a bucket holds is reclaimed when its bucket is next read).
    // Without this every half-edge the sweep ever made, four for each site, lived to its end.
    if (he->refcount == 0) Gjoer_Ledig(he, &halfedgeFreeList);
}

Halfedge* VoronoiDiagram::K_Table_Pa_Hoyre(Halfedge* he)
{
    return he->right;
}

Halfedge* VoronoiDiagram::K_Table_Pa_Venstre(Halfedge* he)
{
    return he->left;
}

Site* VoronoiDiagram::Oppdater_Venstre_Liste(Halfedge* he)
{
    // Only a sentinel has no edge, and the region beyond it belongs to the bottom site. For a side
    // 0 half-edge regions[0] lies on the left, for side 1 it is regions[1].
    if (!he->edge) return bottomSite;
    return he->side == 0 ? he->edge->regions[0] : he->edge->regions[1];
}

Site* VoronoiDiagram::Oppdater_Hoyre_Liste(Halfedge* he)
{
    if (!he->edge) return bottomSite;
    return he->side == 0 ? he->edge->regions[1] : he->edge->regions[0];
}

// ---- geometry

Edge* VoronoiDiagram::Kutti_Two(Site* s1, Site* s2)
{
    // Builds the bisector a*x + b*y = c, scaled so that the larger coefficient is 1. Sites (0,0)
    // and (4,2) give a = 1, b = 0.5, c = 2.5, and their midpoint (2,1) fits: 2 + 0.5 = 2.5.
    // Callers pass the lower site first, because other methods take regions[1] as the upper one.
    Edge* e = static_cast<Edge*>(Skaff_Ledig(&edgeFreeList));
    if (!e) return nullptr;
    e->regions[0] = s1;
    e->regions[1] = s2;
    Bilag(s1);
    Bilag(s2);
    e->ends[0] = e->ends[1] = nullptr;
    const long double dx = s2->coord.x - s1->coord.x, dy = s2->coord.y - s1->coord.y;
    e->c = s1->coord.x * dx + s1->coord.y * dy + (dx * dx + dy * dy) * 0.5L;
    if (std::fabs(dx) > std::fabs(dy)) {
        e->a = 1;
        e->b = dy / dx;
        e->c /= dx;
    } else {
        e->b = 1;
        e->a = dx / dy;
        e->c /= dy;
    }
    e->number = edgeCount++;
    return e;
}

// Returns the point where two neighbouring half-edges meet, or null if they do not. The new vertex
// has no references yet, so callers pass it straight to ScanLineInsert, which takes the first.
Site* VoronoiDiagram::Skjaerer(Halfedge* h1, Halfedge* h2)
{
    Edge* e1 = h1->edge;
    Edge* e2 = h2->edge;
    if (!e1 || !e2 || e1 == kVoronoiDeleted || e2 == kVoronoiDeleted) return nullptr;
    if (e1->regions[1] == e2->regions[1]) return nullptr;
    // The determinant of the two line equations; close to zero the lines are as good as parallel
    // and have no usable crossing.
    const long double d = e1->a * e2->b - e1->b * e2->a;
    if (-1.0e-10L < d && d < 1.0e-10L) return nullptr;
    const long double x = (e1->c * e2->b - e2->c * e1->b) / d;
    const long double y = (e2->c * e1->a - e1->c * e2->a) / d;
    const VoronoiDataPoint& r1 = e1->regions[1]->coord;
    const VoronoiDataPoint& r2 = e2->regions[1]->coord;
    Halfedge* he;
    Edge* e;
    if (r1.y < r2.y || (r1.y == r2.y && r1.x < r2.x))
        he = h1, e = e1;
    else
        he = h2, e = e2;
    // A half-edge covers just one part of its bisector: side 0 left of the upper site, side 1 from
    // that site rightwards. A crossing on the other part is not a vertex.
    const bool right = x >= e->regions[1]->coord.x;
    if ((right && he->side == 0) || (!right && he->side == 1)) return nullptr;
    Site* v = static_cast<Site*>(Skaff_Ledig(&siteFreeList));
    if (!v) return nullptr;
    v->refcount = 0;
    v->number = 0;
    v->coord.x = x;
    v->coord.y = y;
    return v;
}

// Returns 1 if p lies to the right of the half-edge, taken where the beach line stands when the
// sweep is at p. The upper site often settles it: p beyond it is right of any side 0 half, and p
// not beyond it is left of any side 1 half.
int VoronoiDiagram::Reduce_Equations(Halfedge* he, VoronoiDataPoint* p)
{
    Edge* e = he->edge;
    const VoronoiDataPoint& top = e->regions[1]->coord;
    const bool right = p->x > top.x;
    if (right && he->side == 0) return 1;
    if (!right && he->side == 1) return 0;
    bool above;
    if (e->a == 1) {
        const long double dyp = p->y - top.y, dxp = p->x - top.x;
        bool fast = false;
        // Cheap linear tests decide many cases; the quadratic comparison below runs when they
        // leave the answer open.
        if ((!right && e->b < 0) || (right && e->b >= 0)) {
            above = dyp >= e->b * dxp;
            fast = above;
        } else {
            above = p->x + p->y * e->b > e->c;
            if (e->b < 0) above = !above;
            if (!above) fast = true;
        }
        if (!fast) {
            const long double dxs = top.x - e->regions[0]->coord.x;
            above = e->b * (dxp * dxp - dyp * dyp) < dxs * dyp * (1 + 2 * dxp / dxs + e->b * e->b);
            if (e->b < 0) above = !above;
        }
    } else {
        // yl is the bisector's height at p.x, and p is above when it is farther from that point
        // than the upper site is. For sites (0,0) and (0,2) the line is y = 1; p = (1,5) gives 16
        // > 1 + 1, so p is left of the side 1 half.
        const long double yl = e->c - e->a * p->x;
        const long double t1 = p->y - yl, t2 = p->x - top.x, t3 = yl - top.y;
        above = t1 * t1 > t2 * t2 + t3 * t3;
    }
    return he->side == 0 ? above : !above;
}

long double VoronoiDiagram::Get_Distance(Site* s, Site* t)
{
    const long double dx = s->coord.x - t->coord.x, dy = s->coord.y - t->coord.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Records one end of an edge. With both ends known the edge is drawn or stored, gives up its two
// sites and goes back to the free list, so callers must not use it afterwards.
void VoronoiDiagram::TreriksRoysa(Edge* e, long side, Site* vertex)
{
    e->ends[side] = vertex;
    Bilag(vertex);
    if (!e->ends[1 - side]) return;
    if (type == VoronoiEdges)
        Extract_Edge(e);
    else
        AddEdgeToPolygonBuilder(e);
    Extract_Curl(e->regions[0]);
    Extract_Curl(e->regions[1]);
    Gjoer_Ledig(e, &edgeFreeList);
}

void VoronoiDiagram::LagHjorne(Site* v)
{
    v->number = vertexCount++;
    Stop_Hjurne(v);
}

void VoronoiDiagram::Bilag(Site* s)
{
    ++s->refcount;
}

void VoronoiDiagram::Extract_Curl(Site* s)
{
    // This applies to input sites as well as vertices: once its last edge is finished, a site's
    // slot can be reused for a vertex.
    if (--s->refcount == 0) Gjoer_Ledig(s, &siteFreeList);
}

// Cuts an edge to the drawing box and returns 0 if nothing of it is inside. A missing end means
// the edge runs on without limit, so it is taken to the border of the box.
int VoronoiDiagram::ClipEdge(Edge* e, double* px1, double* py1, double* px2, double* py2)
{
    const long double X0 = boxXMin, X1 = boxXMax, Y0 = boxYMin, Y1 = boxYMax;
    Site* s1;
    Site* s2;
    // Puts the end with the smaller y in s1 for the steeper lines, and the end with the smaller x
    // for the others.
    if (e->a == 1 && e->b >= 0)
        s1 = e->ends[1], s2 = e->ends[0];
    else
        s1 = e->ends[0], s2 = e->ends[1];
    long double x1, y1, x2, y2;
    if (e->a == 1) {
        y1 = Y0;
        if (s1 && s1->coord.y > Y0) y1 = s1->coord.y;
        if (y1 > Y1) return 0;
        y2 = Y1;
        if (s2 && s2->coord.y < Y1) y2 = s2->coord.y;
        if (Y0 > y2) return 0;
        x1 = e->c - e->b * y1;
        x2 = e->c - e->b * y2;
        if ((x1 < X0 && x2 < X0) || (x1 > X1 && x2 > X1)) return 0;
        // With a = 1, b = 0.5, c = 2.5, no ends and a box from 0 to 10, y2 = 10 gives x2 = -2.5,
        // which becomes x2 = 0, y2 = 5. b cannot be zero here: x1 and x2 would be equal and the
        // test above would have returned.
        if (x1 < X0)
            x1 = X0, y1 = (e->c - X0) / e->b;
        else if (x1 > X1)
            x1 = X1, y1 = (e->c - X1) / e->b;
        if (x2 < X0)
            x2 = X0, y2 = (e->c - X0) / e->b;
        else if (x2 > X1)
            x2 = X1, y2 = (e->c - X1) / e->b;
    } else {
        x1 = X0;
        if (s1 && s1->coord.x > X0) x1 = s1->coord.x;
        if (x1 > X1) return 0;
        x2 = X1;
        if (s2 && s2->coord.x < X1) x2 = s2->coord.x;
        if (X0 > x2) return 0;
        y1 = e->c - e->a * x1;
        y2 = e->c - e->a * x2;
        if ((y1 < Y0 && y2 < Y0) || (y1 > Y1 && y2 > Y1)) return 0;
        if (y1 < Y0)
            y1 = Y0, x1 = (e->c - Y0) / e->a;
        else if (y1 > Y1)
            y1 = Y1, x1 = (e->c - Y1) / e->a;
        if (y2 < Y0)
            y2 = Y0, x2 = (e->c - Y0) / e->a;
        else if (y2 > Y1)
            y2 = Y1, x2 = (e->c - Y1) / e->a;
    }
    *px1 = (double)x1, *py1 = (double)y1, *px2 = (double)x2, *py2 = (double)y2;
    return 1;
}

void VoronoiDiagram::Extract_Edge(Edge* e)
{
    double x1, y1, x2, y2;
    if (!port || !ClipEdge(e, &x1, &y1, &x2, &y2)) return;
    port->PortMoveto(x1, y1);
    port->Drawto(x2, y2);
    port->FlushPort();
}

void VoronoiDiagram::Pass_To_Pool(Edge* e)
{
    if (drawing) Extract_Edge(e);
}

// ---- the sweep

void VoronoiDiagram::Calculate_Voronoi(long)
{
    // The early returns need no message of their own, as the allocator has already set outOfMemory
    // and the constructor reads it.
    if (!ScanLine_GjorKlar_For_First()) return;
    bottomSite = GetNext();
    // The sentinels stand for the bottom site to the end: it must not be recycled as a vertex.
    Bilag(bottomSite);
    if (!K_Table_Gjoer_Klar()) return;
    Site* newSite = GetNext();
    VoronoiDataPoint smallest = {0, 0};
    while (!outOfMemory) {
        if (!ScanLineTotaltTom()) smallest = ScanLineSmallerThanLiten();
        // Takes whichever comes first in y, then in x, the next site or the next circle event. On
        // an exact tie the event goes first.
        if (newSite && (ScanLineTotaltTom() || newSite->coord.y < smallest.y ||
                        (newSite->coord.y == smallest.y && newSite->coord.x < smallest.x))) {
            // A new site splits the arc above which it appears. Both halves of one new edge, side
            // 0 and then side 1, go in between lb and its right neighbour.
            Halfedge* lb = K_Table_Pa_VenstreSide(&newSite->coord);
            Halfedge* rb = K_Table_Pa_Hoyre(lb);
            Site* bottom = Oppdater_Hoyre_Liste(lb);
            Edge* e = Kutti_Two(bottom, newSite);
            Halfedge* bisector = e ? Create_Half_Edge(e, 0) : nullptr;
            if (!bisector) break;
            K_Table_SettInn(lb, bisector);
            if (Site* p = Skjaerer(lb, bisector)) {
                // A half-edge holds a single event, so the old one must leave the queue before
                // ScanLineInsert overwrites vertex and eventY.
                ScanLineSlett(lb);
                ScanLineInsert(lb, p, Get_Distance(p, newSite));
            }
            lb = bisector;
            bisector = Create_Half_Edge(e, 1);
            if (!bisector) break;
            K_Table_SettInn(lb, bisector);
            if (Site* p = Skjaerer(bisector, rb)) ScanLineInsert(bisector, p, Get_Distance(p, newSite));
            newSite = GetNext();
        } else if (!ScanLineTotaltTom()) {
            // The arc between lb and rb shrinks to nothing at v. Neighbours and sites are read
            // first, because the calls below may recycle lb, rb and their edges.
            Halfedge* lb = ScanLineTrekkUt_TheSmallest();
            Halfedge* llb = K_Table_Pa_Venstre(lb);
            Halfedge* rb = K_Table_Pa_Hoyre(lb);
            Halfedge* rrb = K_Table_Pa_Hoyre(rb);
            Site* bottom = Oppdater_Venstre_Liste(lb);
            Site* top = Oppdater_Hoyre_Liste(rb);
            Site* v = lb->vertex;
            LagHjorne(v);
            TreriksRoysa(lb->edge, lb->side, v);
            TreriksRoysa(rb->edge, rb->side, v);
            K_Table_Slett(lb);
            ScanLineSlett(rb);
            K_Table_Slett(rb);
            int side = 0;
            // Kutti_Two wants the lower site first. After a swap the new half-edge is side 1
            // instead of 0, and v becomes the end on the opposite side, 1 - side.
            if (bottom->coord.y > top->coord.y) {
                std::swap(bottom, top);
                side = 1;
            }
            Edge* e = Kutti_Two(bottom, top);
            Halfedge* bisector = e ? Create_Half_Edge(e, side) : nullptr;
            if (!bisector) break;
            K_Table_SettInn(llb, bisector);
            TreriksRoysa(e, 1 - side, v);
            // Drops the reference the queue held for lb; the edges that end in v have taken their
            // own.
            Extract_Curl(v);
            if (Site* p = Skjaerer(llb, bisector)) {
                ScanLineSlett(llb);
                ScanLineInsert(llb, p, Get_Distance(p, bottom));
            }
            if (Site* p = Skjaerer(bisector, rrb)) ScanLineInsert(bisector, p, Get_Distance(p, bottom));
        } else {
            break;
        }
    }
    if (outOfMemory) return;   // "@ ert hj 89" is in the log; nothing more is drawn

    // The half-edges still in the list belong to edges with at least one open end, which
    // TreriksRoysa has not handed over.
    for (Halfedge* he = K_Table_Pa_Hoyre(leftEnd); he != rightEnd; he = K_Table_Pa_Hoyre(he)) {
        // An edge that met no vertex still has both its halves here: it is handed over once,
        // or each of its cells would hold its segment twice.
        if (he->side == 1 && !he->edge->ends[0] && !he->edge->ends[1]) continue;
        if (type == VoronoiEdges)
            Pass_To_Pool(he->edge);
        else
            AddEdgeToPolygonBuilder(he->edge);
    }
    if (type == VoronoiEdges || outOfMemory) return;
    // The sweep's memory goes before the cells are built, so the two are not held at the same
    // time.
    ReleaseTheSweep();
    TurnDisorderdSequenceOfEdgesInPolygonBuilderIntoPolygon();
    if (outOfMemory) return;
    switch (type) {
    case VoronoiByArea:
        // Areas have to be known before the drawing that depends on them; the plain third-variable
        // kind does without them.
        CalculateRealVoronoiPolygonAreas();
        BlastPolygonToGraphicsPort(0, 0);
        break;
    case VoronoiByThirdVariable:
        BlastPolygonToGraphicsPortUsingThirdVariable(0, 0);
        break;
    case VoronoiByThirdVariablePerArea:
        CalculateRealVoronoiPolygonAreas();
        BlastPolygonToGraphicsPortUsingThirdVariableAndAreaNormalized(0, 0);
        break;
    default:
        break;
    }
}

// ---- for tests

void VoronoiDiagram::GetDrawingBox(double* x0, double* x1, double* y0, double* y1) const
{
    *x0 = (double)boxXMin, *x1 = (double)boxXMax, *y0 = (double)boxYMin, *y1 = (double)boxYMax;
}

// number counts the kept points, and inputIndex gives the position in the caller's arrays. Outside
// the range the outputs are left untouched.
void VoronoiDiagram::GetSite(int number, double* x, double* y, int* inputIndex) const
{
    if (number < 0 || number >= (int)numberOfSites) return;
    *x = siteX[number], *y = siteY[number];
    *inputIndex = indexMap[number];
}

std::span<const VoronoiCorner> VoronoiDiagram::CellCorners(int number) const
{
    // The start table has one entry more than there are sites; any other size means the cells have
    // not been built, and the span is empty. With starts 0, 4, 9, cell 1 has the five corners 4 to
    // 8.
    if (number < 0 || number >= (int)numberOfSites || cellCornerStart.size() != (size_t)numberOfSites + 1) return {};
    const size_t from = cellCornerStart[(size_t)number], to = cellCornerStart[(size_t)number + 1];
    return std::span<const VoronoiCorner>(corners.data() + from, to - from);
}

// Also returns 0 for an unknown number and when there are no flags, as after an edges-only run, so
// 0 alone does not prove that a cell is open.
int VoronoiDiagram::CellClosed(int number) const
{
    if (!closedFlags || number < 0 || number >= (int)numberOfSites) return 0;
    return closedFlags[number];
}
