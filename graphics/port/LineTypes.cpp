// The table of standard line types and the dashed drawing of polylines in both back-ends.
#include "graphics/port/LineTypes.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/geometry/LinePlaneGeometry.h"
#include "numerics/polygon/Bezier.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

namespace {

// Runs in characters, ink first; the same values are the Quartz dash lengths.
const float kLineTypeRuns[kNumberOfStandardLineTypes][kMaximumLineTypeDashes] = {
    {64},
    {8, 8},
    {8, 3, 2, 3},
    {8, 2, 4, 2},
    {4, 4},
    {3, 5},
    {2, 2, 4, 2},
    {2, 2},
    {1, 1},
    {1, 3},
    {16, 7, 2, 7},
    {16, 6, 4, 6},
    {16, 5, 6, 5},
    {16, 4, 8, 4},
    {16, 3, 10, 3},
    {16, 2, 12, 2},
    {7, 2, 7, 7, 2, 7},
    {6, 4, 6, 6, 4, 6},
    {5, 6, 5, 5, 6, 5},
    {4, 8, 4, 4, 8, 4},
    {3, 10, 3, 3, 10, 3},
    {2, 12, 2, 2, 12, 2},
    {2, 5, 2, 5, 2, 2, 12, 2},
    {2, 4, 4, 4, 2, 2, 12, 2},
};

int RunCount(int n) {
    int count = 0;
    while (count < kMaximumLineTypeDashes && kLineTypeRuns[n][count] > 0) ++count;
    return count;
}

struct MaskTable {
    char masks[kNumberOfStandardLineTypes][65];
    MaskTable() {
        for (int n = 0; n < kNumberOfStandardLineTypes; ++n) {
            int runs = RunCount(n), run = 0, left = (int)kLineTypeRuns[n][0];
            for (int i = 0; i < 64; ++i) {
                while (left == 0) {
                    run = (run + 1) % runs;
                    left = (int)kLineTypeRuns[n][run];
                }
                masks[n][i] = (run % 2 == 0) ? '*' : ' ';
                --left;
            }
            masks[n][64] = 0;
        }
    }
};

const MaskTable& Masks() {
    static const MaskTable table;
    return table;
}

// A dashed segment that lies wholly outside the port widened by kDashedSegmentMargin lays
// out no dash; from this many mask characters (device pixels) on, only the part of one
// within that margin is laid out. The margin holds the widest pen.
constexpr long long kLongDashedSegment = 1024;
constexpr double kDashedSegmentMargin = 256;

// The mask characters [*lo, *hi] of a segment that lie within the margin round the current
// port (*lo > *hi when none does). A grid line that a wild world mapping stretches across
// millions of pixels would otherwise stroke a dash for every few pixels of its length, and
// a grid of thousands of lines that it puts beside the port would stroke every dash of each:
// minutes of work for a few hundred pixels seen. A shorter segment that reaches the margin
// is laid out whole. A port recording a picture keeps every dash: the picture may be drawn
// into another frame.
void VisibleDashCharacters(int startH, int startV, int endH, int endV, long long n, long long* lo, long long* hi) {
    *lo = 0;
    *hi = n;
    CGrafPtr port = GetQDCurrentPort();
    if (!port || IsPortPictureBeingDefined(port)) return;
    Rect bounds;
    GetPortBounds(port, &bounds);
    const double dx = (double)endH - startH, dy = (double)endV - startV;
    // The segment start + t (end - start), 0 <= t <= 1, clipped to the widened bounds.
    double t0 = 0, t1 = 1;
    auto within = [&](double p, double q) {   // keeps p t <= q
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        return t0 <= t1;
    };
    const double m = kDashedSegmentMargin;
    if (!within(-dx, startH - (bounds.left - m)) || !within(dx, bounds.right + m - startH) ||
        !within(-dy, startV - (bounds.top - m)) || !within(dy, bounds.bottom + m - startV)) {
        *lo = 1;
        *hi = 0;
        return;
    }
    if (n < kLongDashedSegment) return;
    // Character i stands i / (n + 1) of the way along.
    *lo = std::max(0LL, (long long)std::floor(t0 * (double)(n + 1)) - 2);
    *hi = std::min(n, (long long)std::ceil(t1 * (double)(n + 1)) + 2);
}

// Pixels of one dashed segment from the mask, advancing the mask position; the shared body
// of the port's DrawSegment and the free DrawTheSegment.
void DrawDashedSegment(int* position, int* end, const char* mask, int startH, int startV, int endH, int endV, double length) {
    long long n = (long long)*end - *position;
    if (n + 1 <= 0) {
        SendCharMessage("@ klo9 78hhbnw 3z");
        return;
    }
    // A segment longer than any device is drawn solid.
    if (n + 3 > (1LL << 26)) {
        ::MoveTo(startH, startV);
        ::LineTo(endH, endV);
        *position = 0;
        *end = 63;
        return;
    }
    const int p0 = ((*position % 64) + 64) % 64;
    *position = (int)((p0 + n + 1) % 64);
    auto ink = [&](long long i) { return mask[(p0 + i) % 64] != ' '; };
    long long lo = 0, hi = n;
    VisibleDashCharacters(startH, startV, endH, endV, n, &lo, &hi);
    if (lo > hi) {
        // Nothing of it can touch the port: the pen only moves on to its end.
        ::MoveTo(endH, endV);
        return;
    }
    if (lo > 0) {
        // From the start of the dash lo falls in, so that the dashes drawn are those of the
        // whole walk; a mask without a gap is one dash the length of the segment.
        bool gap = false;
        for (int c = 0; c < 64 && !gap; ++c) gap = mask[c] == ' ';
        if (!gap) lo = 0;
        while (lo > 0 && ink(lo - 1)) --lo;
    }

    double perCharacter = length / (double)(n + 1);
    double slope = 0, intercept = 0;
    int sloped = getlinfunc(startH, startV, endH, endV, &slope, &intercept);
    struct Run {
        int32_t h1, v1, h2, v2;
    };
    std::vector<Run> runs;
    for (long long i = lo; i <= hi;) {
        if (!ink(i)) {
            ++i;
            continue;
        }
        long long first = i;
        while (i + 1 <= n && ink(i + 1)) ++i;
        long long last = i;
        ++i;
        int32_t dStart = Integer((double)first * perCharacter), dEnd = Integer((double)last * perCharacter);
        Run r;
        if (!sloped) {
            int32_t sign = startV < endV ? 1 : -1;
            r = Run{startH, startV + sign * dStart, endH, startV + sign * dEnd};
        } else if (std::fabs(slope) < 1e-32) {
            int32_t sign = startH < endH ? 1 : -1;
            r = Run{startH + sign * dStart, startV, startH + sign * dEnd, endV};
        } else {
            longRect entry{dStart, dEnd, 0, 0};
            if (!MapTheSegTableToActualCoordinates(&entry, startH, startV, endH, endV, slope, intercept)) {
                ::MoveTo(startH, startV);
                ::LineTo(endH, endV);
                return;
            }
            r = Run{entry.left, entry.top, entry.right, entry.bottom};
        }
        runs.push_back(r);
    }
    for (const Run& r : runs) {
        ::MoveTo(r.h1, r.v1);
        ::LineTo(r.h2, r.v2);
    }
}

// The point of the line y = slope x + intercept at distance d from (h0, v0) that lies on
// the segment; 0 when there is none.
int PointAtDistance(double d, long h0, long v0, long h1, long v1, double slope, double intercept, int32_t* h, int32_t* v) {
    if (d == 0) {
        *h = (int32_t)h0;
        *v = (int32_t)v0;
        return 1;
    }
    double a = slope * slope + 1;
    double b = 2 * slope * intercept - 2.0 * h0 - 2 * slope * v0;
    double c = (double)h0 * h0 + (double)v0 * v0 - 2 * intercept * v0 + intercept * intercept - d * d;
    double u1, u2;
    if (!CalculateRootsForQuadraticEquation(a, b, c, &u1, &u2)) return 0;
    int32_t c1h = Integer(u1 + 0.5), c1v = Integer(slope * u1 + intercept + 0.5);
    int32_t c2h = Integer(u2 + 0.5), c2v = Integer(slope * u2 + intercept + 0.5);
    if (IsBetweenX1andX2(c1h, h0, h1)) {
        if (IsBetweenX1andX2(c1v, v0, v1)) {
            *h = c1h;
            *v = c1v;
        } else {
            *h = c2h;
            *v = c2v;
        }
        return 1;
    }
    if (!IsBetweenX1andX2(c2h, h0, h1)) return 0;
    if (IsBetweenX1andX2(c2v, v0, v1)) {
        *h = c2h;
        *v = c2v;
    } else {
        *h = c1h;
        *v = c1v;
    }
    return 1;
}

}  // namespace

const char* GetStandardLineTypeMask(int n) {
    if (n < 0 || n >= kNumberOfStandardLineTypes) return nullptr;
    return Masks().masks[n];
}

int GetStandardLineTypeDashLengths(int n, float lengths[kMaximumLineTypeDashes]) {
    if (n < 0 || n >= kNumberOfStandardLineTypes) return 0;
    int count = RunCount(n);
    for (int i = 0; i < count; ++i) lengths[i] = kLineTypeRuns[n][i];
    return count;
}

int FindStandardLineType(const char* mask) {
    if (!mask || strnlen(mask, 65) != 64) return -1;
    for (int n = 0; n < kNumberOfStandardLineTypes; ++n)
        if (std::memcmp(mask, Masks().masks[n], 64) == 0) return n;
    return -1;
}

int FillTheLineTypeTableOfRuntimeFlags(GlobalApplicationRuntimeFlags* flags) {
    if (!flags) return 0;
    for (int n = 0; n < kNumberOfStandardLineTypes; ++n) {
        flags->lineTypeMasks[n] = GetStandardLineTypeMask(n);
        flags->lineTypeMasksSecond[n] = GetStandardLineTypeMask(n);
        flags->lineTypeDashPhases[n] = 0;
        for (int i = 0; i < kMaximumLineTypeDashes; ++i) flags->lineTypeDashLengths[n][i] = 0;
        flags->lineTypeDashCounts[n] = GetStandardLineTypeDashLengths(n, flags->lineTypeDashLengths[n]);
    }
    return 1;
}

void DrawLineUsingCharArrayCharVectHasBeenChecked(int startH, int startV, int endH, int endV, int scale, const char* mask) {
    if (!mask || scale <= 0) return;
    double length = std::hypot((double)endH - startH, (double)endV - startV);
    if (!(length > 0)) return;
    int position = 0;
    int end = Integer((1.0 / scale) * Integer(length + 0.5));
    DrawTheSegment(&position, &end, mask, startH, startV, endH, endV, length);
}

void DrawTheSegment(int* position, int* end, const char* mask, int startH, int startV, int endH, int endV, double length) {
    DrawDashedSegment(position, end, mask, startH, startV, endH, endV, length);
}

int MapTheSegTableToActualCoordinates(longRect* entry, long startH, long startV, long endH, long endV, double slope, double intercept) {
    int32_t h1, v1, h2, v2;
    if (!PointAtDistance(entry->top, startH, startV, endH, endV, slope, intercept, &h1, &v1)) return 0;
    if (!PointAtDistance(entry->bottom, startH, startV, endH, endV, slope, intercept, &h2, &v2)) return 0;
    entry->left = h1;
    entry->top = v1;
    entry->right = h2;
    entry->bottom = v2;
    return 1;
}

// ---------------------------------------------------------------------------------------
// Port operations

void GraphicsPort::DrawSegment(int* position, int* end, const char* mask, int startH, int startV, int endH, int endV, double length) {
    DrawDashedSegment(position, end, mask, startH, startV, endH, endV, length);
}

int GraphicsPort::MapSegTableToActualCoordinates(longRect* entry, long startH, long startV, long endH, long endV, double slope,
                                                 double intercept) {
    return MapTheSegTableToActualCoordinates(entry, startH, startV, endH, endV, slope, intercept);
}

void GraphicsPort::DrawPolyLineUsingCharArrayPolyLineAndCharVectHasBeenChecked(const char* mask) {
    if (!hasBuilder || !mask) return;
    double k = magnification > 0 ? 1.0 / magnification : 1.0;
    int position = 0;
    for (size_t i = 1; i < builderNodes.size(); ++i) {
        const PolyLineNode& a = builderNodes[i - 1];
        const PolyLineNode& b = builderNodes[i];
        // A gap ends the dashed line; the next piece starts the mask afresh.
        if (a.v == kPolyLineGapNodeV || b.v == kPolyLineGapNodeV) {
            position = 0;
            continue;
        }
        double length = std::hypot((double)b.h - a.h, (double)b.v - a.v);
        if (!(length > 0)) continue;
        double characters = std::trunc(std::trunc(length + 0.5) * k) + position;
        int end = characters > 2e9 ? 2000000000 : (int)characters;
        DrawSegment(&position, &end, mask, a.h, a.v, b.h, b.v, length);
    }
}

void GraphicsPort::DrawPolyLineUsingCharArrayPolyLineAndCharVectHasBeenCheckedForCG(const char* mask) {
    if (!hasBuilder || !quartzContext) return;
    int type = FindStandardLineType(mask);
    if (type < 0) type = 0;
    float lengths[kMaximumLineTypeDashes] = {};
    float phase = 0;
    int count = 0;
    if (TheGlobalApplicationRuntimeFlags && TheGlobalApplicationRuntimeFlags->lineTypeDashCounts[type] > 0) {
        count = std::min(TheGlobalApplicationRuntimeFlags->lineTypeDashCounts[type], (int32_t)kMaximumLineTypeDashes);
        for (int i = 0; i < count; ++i) lengths[i] = TheGlobalApplicationRuntimeFlags->lineTypeDashLengths[type][i];
        phase = TheGlobalApplicationRuntimeFlags->lineTypeDashPhases[type];
    } else {
        count = GetStandardLineTypeDashLengths(type, lengths);
    }
    CGFloat scaled[kMaximumLineTypeDashes];
    for (int i = 0; i < count; ++i) scaled[i] = (float)(lengths[i] * magnification);
    CGContextSetLineDash(quartzContext, (float)(phase * magnification), scaled, (size_t)count);
    StrokeNodesSolid(builderNodes);
    CGContextSetLineDash(quartzContext, 0, nullptr, 0);
}

void GraphicsPort::DrawPolyLineIfSegmentKillAfterDrawAndSkipIfNullLinetype(const char* mask) {
    if (!hasBuilder) return;
    if (!mask) {
        KillExistingPolyLineSegmentIfAny();
        return;
    }
    size_t count = builderNodes.size();
    if (count <= 2 && (count < 2 || (builderNodes[0].h == builderNodes[1].h && builderNodes[0].v == builderNodes[1].v))) {
        KillExistingPolyLineSegmentIfAny();
        return;
    }
    DrawPolyLine(mask);
}

// ---------------------------------------------------------------------------------------
// Smoothing by quadratic Bezier arcs

namespace {

// The smoothed points of the nodes: the first node, then for every following node either
// a straight piece to it or steps points on the arc from the node before it, through the
// control point on that node's side, to it. Gaps stay gaps, with straight pieces around.
std::vector<DFP_XY> SmoothedPoints(const std::vector<PolyLineNode>& nodes, long steps) {
    std::vector<DFP_XY> out;
    if (nodes.empty()) return out;
    auto point = [](const PolyLineNode& n) { return DFP_XY{(double)n.h, (double)n.v}; };
    out.push_back(point(nodes[0]));
    for (size_t i = 1; i < nodes.size(); ++i) {
        const PolyLineNode& n = nodes[i];
        const PolyLineNode& p = nodes[i - 1];
        bool gap = n.v == kPolyLineGapNodeV || p.v == kPolyLineGapNodeV;
        if (gap || i + 1 >= nodes.size() || steps <= 0 || nodes[i + 1].v == kPolyLineGapNodeV) {
            out.push_back(gap && n.v == kPolyLineGapNodeV ? DFP_XY{0, (double)kPolyLineGapNodeV} : point(n));
            continue;
        }
        DFP_XY P = point(p), N = point(n), Q = point(nodes[i + 1]), c1, c2;
        if (!GetControlPointBetweenFirstTwoPoints(&P, &N, &Q, &c1, &c2)) {
            out.push_back(N);
            continue;
        }
        double step = 1.0 / (double)steps;
        for (long j = 1; j <= steps; ++j) out.push_back(j == steps ? N : Bezier3(P, c1, N, (double)j * step));
    }
    return out;
}

}  // namespace

void GraphicsPort::SmoothPolyLineBuilder(long steps) {
    if (!hasBuilder) return;
    RemoveSuperfluousPointsInPolyLineBuilder();
    if (builderNodes.empty()) return;
    std::vector<DFP_XY> points = SmoothedPoints(builderNodes, steps);
    std::vector<PolyLineNode> nodes;
    nodes.reserve(points.size());
    for (const DFP_XY& q : points) nodes.push_back(PolyLineNode{Integer(q.y), Integer(q.x)});
    builderNodes.swap(nodes);
}

void GraphicsPort::DrawPolyLineSmooth(long steps) {
    if (!hasBuilder) return;
    RemoveSuperfluousPointsInPolyLineBuilder();
    if (builderNodes.empty()) return;
    std::vector<DFP_XY> points = SmoothedPoints(builderNodes, steps);
    bool open = false;
    if (quartzContext) {
        CGContextBeginPath(quartzContext);
        for (const DFP_XY& q : points) {
            if (q.y == (double)kPolyLineGapNodeV) {
                open = false;
                continue;
            }
            if (!open)
                CGContextMoveToPoint(quartzContext, q.x + pixelShiftX, q.y + pixelShiftY);
            else
                CGContextAddLineToPoint(quartzContext, q.x + pixelShiftX, q.y + pixelShiftY);
            open = true;
        }
        CGContextStrokePath(quartzContext);
    } else {
        for (const DFP_XY& q : points) {
            if (q.y == (double)kPolyLineGapNodeV) {
                open = false;
                continue;
            }
            currentDeviceH = Integer(q.x);
            currentDeviceV = Integer(q.y);
            if (!open)
                ::MoveTo(currentDeviceH, currentDeviceV);
            else
                ::LineTo(currentDeviceH, currentDeviceV);
            open = true;
        }
    }
    KillExistingPolyLineSegmentIfAny();
}
