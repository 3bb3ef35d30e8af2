/*
 * Turns a matrix into iso lines, held as a linked list of levels that each own a linked list of
 * points. Both entry points run the same chain: find the extremes, lay out the levels, collect the
 * crossing points, order them by angle, then draw or log them and free the lists. Sorting has to
 * come before output, because the points are gathered cell by cell but joined in list order. The
 * queue serves the log, where the levels are written side by side.
 */
#include "graphics/contouring/IsoLines.h"

#include "foundation/log/ErrorLog.h"
#include "graphics/port/GraphicsPort.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

bool IsoLevelBetween(double level, double a, double b)
{
    // Both ends count, so a level equal to a node's value is a crossing, even on a flat edge.
    return (a <= level && level <= b) || (b <= level && level <= a);
}

bool IsoRowsPresent(double** z, long nx, long ny)
{
    if (!z || nx <= 0 || ny <= 0) return false;
    for (long i = 0; i < nx; ++i)
        if (!z[i]) return false;
    return true;
}

bool IsoMatrixUsable(double** z, long nx, long ny)
{
    return IsoRowsPresent(z, nx, ny) && nx * ny >= 4;
}

// The extreme of the matrix in row order, the first occurrence winning.
template <typename Better>
double IsoExtreme(double** z, long nx, long ny, double dx, double dy, Isoline_XY* where, Better better)
{
    double best = z[0][0];
    Isoline_XY at{0, 0};
    for (long i = 0; i < nx; ++i)
        for (long j = 0; j < ny; ++j)
            if (better(z[i][j], best)) best = z[i][j], at = {(double)i * dx, (double)j * dy};
    if (where) *where = at;
    return best;
}

void IsoContourLinesRun(double** z, long nx, long ny, double dx, double dy, int steps, GraphicsPort* port)
{
    if (!IsoMatrixUsable(z, nx, ny)) return;
    Isoline_XY minimumAt, maximumAt;
    const double zmin = BX_ISO_ZMIN(z, nx, ny, dx, dy, &minimumAt);
    const double zmax = BX_ISO_ZMAX(z, nx, ny, dx, dy, &maximumAt);
    if (zmin == zmax) return;
    double running = zmin;
    Isoline_Isolines* levels = GetIsoValues(zmin, zmax, (zmax - zmin) / steps, &running);
    GetIsoLines(levels, z, nx, ny, dx, dy, maximumAt);
    if (port)
        PlotIsoLines(levels, port);
    else
        LoadIsoLines(levels);
    FreeIsoLines(levels);
}

}  // namespace

void IsoContourLinesGenerate(double** z, long nx, long ny, double dx, double dy)
{
    IsoContourLinesRun(z, nx, ny, dx, dy, 20, nullptr);
}

void IsoContourLinesGenerateAndPlot(double** z, long nx, long ny, double dx, double dy, GraphicsPort* port)
{
    // Without this test a null port would make the shared run write to the error log instead of
    // drawing.
    if (!port) return;
    IsoContourLinesRun(z, nx, ny, dx, dy, 10, port);
}

double BX_ISO_ZMIN(double** z, long nx, long ny, double dx, double dy, Isoline_XY* where)
{
    if (!IsoRowsPresent(z, nx, ny)) return 0;
    return IsoExtreme(z, nx, ny, dx, dy, where, [](double v, double best) { return v < best; });
}

double BX_ISO_ZMAX(double** z, long nx, long ny, double dx, double dy, Isoline_XY* where)
{
    if (!IsoRowsPresent(z, nx, ny)) return 0;
    return IsoExtreme(z, nx, ny, dx, dy, where, [](double v, double best) { return v > best; });
}

Isoline_Isolines* GetIsoValues(double zmin, double zmax, double step, double* running)
{
    // The tail pointer marks the link to fill next, so levels are added in ascending order with no
    // special case for the first. From 0 to 1 by 0.25 gives five levels and leaves *running at
    // 1.25, the first value past the end.
    Isoline_Isolines* first = nullptr;
    Isoline_Isolines** tail = &first;
    *running = zmin;
    while (*running <= zmax) {
        Isoline_Isolines* level = static_cast<Isoline_Isolines*>(std::malloc(sizeof(Isoline_Isolines)));
        if (!level) break;
        level->value = std::clamp(*running, zmin, zmax);
        level->head = nullptr;
        level->next = nullptr;
        *tail = level;
        tail = &level->next;
        // A step too small to move a value this large would repeat the level for ever.
        const double next = *running + step;
        if (!(next > *running)) break;
        *running = next;
    }
    return first;
}

void GetIsoLines(Isoline_Isolines* levels, double** z, long nx, long ny, double dx, double dy, Isoline_XY centre)
{
    for (Isoline_Isolines* level = levels; level; level = level->next) {
        GetAnIsoLine(level, z, nx, ny, dx, dy);
        SortAnIsoLine(&level->head, centre);
    }
}

Isoline_XY IsoPositionI(double level, double** z, long i, long j, double dx, double dy)
{
    const double a = z[i][j], b = z[i + 1][j];
    // Node i stands at (i + 0.5) dx, and the level adds its share of one spacing: i = 1, dx = 1, a
    // = 2, b = 8 and level 5 give 1.5 + 3 / 6 = 2. A flat edge gets its midpoint, which avoids
    // dividing by zero.
    const double x = a == b ? (double)(i + 1) * dx : (i + 0.5) * dx + dx * (level - a) / (b - a);
    return {x, (j + 0.5) * dy};
}

Isoline_XY IsoPositionJ(double level, double** z, long i, long j, double dx, double dy)
{
    const double a = z[i][j], c = z[i][j + 1];
    const double y = a == c ? (double)(j + 1) * dy : (j + 0.5) * dy + dy * (level - a) / (c - a);
    return {(i + 0.5) * dx, y};
}

Isoline_XY IsoPosition(double level, double** z, long i, long j, double dx, double dy)
{
    // The second case is taken untested, so the caller must already know that the level lies on
    // one of the two edges, as GetAnIsoLine does. When both are crossed the edge along x wins,
    // giving one point per cell.
    if (IsoLevelBetween(level, z[i][j], z[i + 1][j])) return IsoPositionI(level, z, i, j, dx, dy);
    return IsoPositionJ(level, z, i, j, dx, dy);
}

Isoline_XYpairs* AllocPair()
{
    Isoline_XYpairs* pair = static_cast<Isoline_XYpairs*>(std::malloc(sizeof(Isoline_XYpairs)));
    if (pair) *pair = {0, 0, nullptr};
    return pair;
}

void GetAnIsoLine(Isoline_Isolines* level, double** z, long nx, long ny, double dx, double dy)
{
    if (!level || !IsoMatrixUsable(z, nx, ny)) return;
    // Starts at the end of the list, so points already there are kept; after a failed allocation
    // those found so far stay linked.
    Isoline_XYpairs** tail = &level->head;
    while (*tail) tail = &(*tail)->next;
    for (long j = 0; j + 1 < ny; ++j)
        for (long i = 0; i + 2 < nx; ++i) {
            const double v = level->value;
            if (!IsoLevelBetween(v, z[i][j], z[i + 1][j]) && !IsoLevelBetween(v, z[i][j], z[i][j + 1])) continue;
            Isoline_XYpairs* pair = AllocPair();
            if (!pair) {
                SendCharMessage("...malloc error. Contour lines are not complete");
                return;
            }
            const Isoline_XY p = IsoPosition(v, z, i, j, dx, dy);
            pair->x = p.x, pair->y = p.y;
            *tail = pair;
            tail = &pair->next;
        }
}

int GetQuadrant(double dx, double dy)
{
    // Each half-axis belongs to just one quadrant: straight right is 1, straight up 2, straight
    // left 3 and straight down −1. That leaves 0 for a point on the centre itself.
    if (dx > 0 && dy >= 0) return 1;
    if (dx <= 0 && dy > 0) return 2;
    if (dx < 0 && dy <= 0) return 3;
    if (dx >= 0 && dy < 0) return -1;
    return 0;
}

int OutOfOrder(const Isoline_XYpairs* a, const Isoline_XYpairs* b, Isoline_XY centre)
{
    const double adx = a->x - centre.x, ady = a->y - centre.y, bdx = b->x - centre.x, bdy = b->y - centre.y;
    const int qa = GetQuadrant(adx, ady), qb = GetQuadrant(bdx, bdy);
    if (qa < qb) return 0;
    // Within a quadrant the cross product decides: offsets (2, 1) and (1, 2) give 2 · 2 > 1 · 1,
    // so they are in order. Points at the same angle count as out of order both ways.
    if (qa == qb && adx * bdy > ady * bdx) return 0;   // b lies counter-clockwise of a
    return 1;
}

void SortAnIsoLine(Isoline_XYpairs** head, Isoline_XY centre)
{
    if (!head || !*head) return;
    Isoline_XYpairs* end = nullptr;   // the first point of the sorted tail
    // A bubble sort that swaps coordinates and leaves the links alone, so *head stays valid. The
    // sorted tail grows by one node each pass, which ends the loop even when points at equal
    // angles keep being swapped.
    for (bool swapped = true; swapped;) {
        swapped = false;
        Isoline_XYpairs* last = nullptr;
        for (Isoline_XYpairs* p = *head; p->next && p->next != end; p = p->next) {
            if (OutOfOrder(p, p->next, centre)) {
                std::swap(p->x, p->next->x);
                std::swap(p->y, p->next->y);
                swapped = true;
            }
            last = p->next;
        }
        if (!last) break;
        end = last;
    }
}

void PlotIsoLines(Isoline_Isolines* levels, GraphicsPort* port)
{
    if (!port) return;
    for (Isoline_Isolines* level = levels; level; level = level->next) {
        if (!level->head) continue;
        port->PortMoveto(level->head->x, level->head->y);
        for (Isoline_XYpairs* p = level->head->next; p; p = p->next) port->Drawto(p->x, p->y);
        port->FlushPort();
    }
}

void Enque(QUE* queue, Isoline_XYpairs* pairs)
{
    QUE_NODE* node = static_cast<QUE_NODE*>(std::malloc(sizeof(QUE_NODE)));
    if (!node) return;
    node->pairs = pairs;
    node->next = nullptr;
    if (!queue->head)
        queue->head = queue->tail = node;
    else
        queue->tail->next = node, queue->tail = node;
}

void Deque(QUE* queue, Isoline_XYpairs** pairs)
{
    // Nothing is written to *pairs on this path, so LoadIsoLines sets its pointer to null
    // beforehand.
    if (!queue->head) {
        SendCharMessage("Empty que.");
        return;
    }
    QUE_NODE* node = queue->head;
    *pairs = node->pairs;
    queue->head = node->next;
    if (!queue->head) queue->tail = nullptr;
    std::free(node);
}

int IsEmpty(QUE queue)
{
    return queue.head == nullptr;
}

void LoadIsoLines(Isoline_Isolines* levels)
{
    QUE pass = {nullptr, nullptr};
    for (Isoline_Isolines* level = levels; level; level = level->next) {
        SendCharMessage("iso", level->value, level->value);
        Enque(&pass, level->head);
    }
    // Each round writes one point per level and queues the rest of that level for the next round;
    // a used-up level stays queued as null. Levels of 2 and 1 points log two, one and no points,
    // and the empty round ends the loop.
    for (;;) {
        QUE next = {nullptr, nullptr};
        bool logged = false;
        while (!IsEmpty(pass)) {
            Isoline_XYpairs* p = nullptr;
            Deque(&pass, &p);
            if (p) {
                SendCharMessage("xy", p->x, p->y);
                logged = true;
            }
            Enque(&next, p ? p->next : nullptr);
        }
        SendCharMessage("Next...............");
        pass = next;
        if (!logged) break;
    }
    // The last round queued nulls again, and taking them out frees their nodes.
    while (!IsEmpty(pass)) {
        Isoline_XYpairs* ignored = nullptr;
        Deque(&pass, &ignored);
    }
}

void LoopAnIsoLine(Isoline_XYpairs** head)
{
    if (!head || !*head) return;
    Isoline_XYpairs* last = *head;
    while (last->next) last = last->next;
    // The closing point is a copy, since a link back to the first node would make a ring on which
    // PlotIsoLines never ends and FreePairs frees nodes twice.
    Isoline_XYpairs* copy = AllocPair();
    if (!copy) return;
    copy->x = (*head)->x, copy->y = (*head)->y;
    last->next = copy;
}

void FreePairs(Isoline_XYpairs* pairs)
{
    while (pairs) {
        Isoline_XYpairs* next = pairs->next;
        std::free(pairs);
        pairs = next;
    }
}

void FreeIsoLines(Isoline_Isolines* levels)
{
    while (levels) {
        Isoline_Isolines* next = levels->next;
        // The points go first, as their list can be reached only through the level node.
        FreePairs(levels->head);
        std::free(levels);
        levels = next;
    }
}
