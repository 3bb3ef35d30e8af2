// Contour lines with their value written along them: the nearly straight stretches of the
// open polyline long enough for the label are found, one or two of them (by the contour's
// size against the chart) take the label along their chord, and the line is drawn in pieces
// that leave those stretches open.
#include "graphics/port/GraphicsPort.h"

#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/numeric/ComplexColourUnits.h"
#include "numerics/distributions/ApproximateDistributions.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct LabelCandidate {
    int start;
    int end;
    double pathLength;
};

longPoint PointOf(const PolyLineNode& n) { return longPoint{n.v, n.h}; }

double Distance(const PolyLineNode& a, const PolyLineNode& b) {
    longPoint p = PointOf(a), q = PointOf(b);
    return DistanceBetweenlongPoints(&p, &q);
}

// The nearest integer, halves toward zero.
int32_t RoundHalvesTowardZero(double x) {
    double whole = std::trunc(x);
    double fraction = std::fabs(x - whole);
    if (fraction > 0.5) whole += x < 0 ? -1 : 1;
    return (int32_t)whole;
}

}  // namespace

void GraphicsPort::DrawCharStrBetweenpoints(const char* text, longPoint* a, longPoint* b) {
    if (!a || !b) return;
    const longPoint& L = b->h < a->h ? *b : *a;
    const longPoint& R = b->h < a->h ? *a : *b;
    const double angle = std::atan2((double)L.v - R.v, (double)R.h - L.h) / 3.141592653589793 * 180;
    const double sn = SIN_DEG(-angle), cs = COS_DEG(-angle);
    const double ascent = GetStringAscent(text);
    const int32_t h = RoundHalvesTowardZero(L.h + 3 * cs - ascent * 0.5 * sn);
    const int32_t v = RoundHalvesTowardZero(L.v + 3 * sn + 3 * cs);
    MoveTo(h, v);
    SetTextRotationAngle(angle);
    DrawCharStr(text);
}

int GraphicsPort::DrawPolyLineWithContourLabelIfPossible(const char* label, double straightness, longRect* chart, int drawLine, RGBColor*,
                                                         RGBColor* labelColour, const char* mask) {
    if (!hasBuilder) return 0;
    RemoveSuperfluousPointsInPolyLineBuilder();
    // The label with a blank on each side, in a copy of its own.
    std::string padded = " ";
    if (label) padded += label;
    padded += " ";
    const double w = GetStringWidth2(padded.c_str());
    const std::vector<PolyLineNode> nodes = builderNodes;
    const int count = (int)nodes.size();
    if (count == 0) {
        KillExistingPolyLineSegmentIfAny();
        return 0;
    }

    // Windows sliding along the line: from an anchor to the first node at least a label
    // width away in a straight line; straight enough when the path is short.
    std::vector<LabelCandidate> candidates;
    int32_t top = nodes[0].v, bottom = nodes[0].v, left = nodes[0].h, right = nodes[0].h;
    int anchor = 0;
    double s = 0;
    for (int i = 1; i < count;) {
        const PolyLineNode& n = nodes[(size_t)i];
        top = std::min(top, n.v);
        bottom = std::max(bottom, n.v);
        left = std::min(left, n.h);
        right = std::max(right, n.h);
        s += Distance(nodes[(size_t)i - 1], n);
        if (Distance(nodes[(size_t)anchor], n) < w) {
            ++i;
            continue;
        }
        if (s < straightness * w) candidates.push_back(LabelCandidate{anchor, i, s});
        ++anchor;
        i = anchor + 1;
        s = 0;
    }
    if (candidates.empty()) {
        if (drawLine) DrawPolyLine(mask);
        return 0;
    }

    // Of two overlapping or touching windows the shorter path survives (the later on a tie).
    const int m = (int)candidates.size();
    std::vector<char> marked((size_t)m, 0);
    int p = 0, q = 1;
    while (p < m && q < m) {
        if (candidates[(size_t)q].start <= candidates[(size_t)p].end + 1) {
            if (candidates[(size_t)q].pathLength > candidates[(size_t)p].pathLength) {
                marked[(size_t)q] = 1;
                ++q;
                if (q >= m) {
                    ++p;
                    q = p + 1;
                }
            } else {
                marked[(size_t)p] = 1;
                ++p;
                q = p + 1;
            }
        } else {
            ++p;
            q = p + 1;
        }
    }
    std::vector<LabelCandidate> kept;
    for (int i = 0; i < m; ++i)
        if (!marked[(size_t)i]) kept.push_back(candidates[(size_t)i]);
    if (kept.empty()) {
        if (drawLine) DrawPolyLine(mask);
        return 0;
    }

    // One label for a small contour, two for a large one.
    const double boxWidth = (double)right - left, boxHeight = (double)bottom - top;
    double chartWidth = chart ? (double)chart->right - chart->left : 0, chartHeight = chart ? (double)chart->bottom - chart->top : 0;
    if (chartWidth <= 0) chartWidth = boxWidth;
    if (chartHeight <= 0) chartHeight = boxHeight;
    const double ratio = boxWidth > boxHeight ? boxWidth / chartWidth : boxHeight / chartHeight;
    const int labels = (std::isnan(ratio) || ratio < 0.3) ? 1 : 2;

    size_t first = 0;
    for (size_t i = 1; i < kept.size(); ++i)
        if (kept[i].pathLength < kept[first].pathLength) first = i;
    std::vector<LabelCandidate> chosen = {kept[first]};
    if (labels == 2 && kept.size() > 1) {
        longPoint a = PointOf(nodes[(size_t)kept[first].start]), b = PointOf(nodes[(size_t)kept[first].end]), mid;
        GetMidPoint(&a, &b, &mid);
        size_t second = kept.size();
        double farthest = -1;
        for (size_t i = 0; i < kept.size(); ++i) {
            if (i == first) continue;
            longPoint c = PointOf(nodes[(size_t)kept[i].start]), d = PointOf(nodes[(size_t)kept[i].end]), other;
            GetMidPoint(&c, &d, &other);
            double distance = DistanceBetweenlongPoints(&mid, &other);
            if (distance > farthest) {
                farthest = distance;
                second = i;
            }
        }
        if (second < kept.size()) chosen.push_back(kept[second]);
    }
    if (labelColour) RGBTextColor(labelColour);
    for (const LabelCandidate& c : chosen) {
        longPoint a = PointOf(nodes[(size_t)c.start]), b = PointOf(nodes[(size_t)c.end]);
        DrawCharStrBetweenpoints(padded.c_str(), &a, &b);
    }

    if (drawLine) {
        // The line in pieces around the labelled windows; the port's own polyline is set
        // aside meanwhile and put back afterwards.
        std::sort(chosen.begin(), chosen.end(), [](const LabelCandidate& x, const LabelCandidate& y) { return x.start < y.start; });
        std::vector<PolyLineNode> aside;
        aside.swap(builderNodes);
        int from = 0;
        auto drawPiece = [&](int a, int b) {
            if (b < a) return;
            builderNodes.assign(nodes.begin() + a, nodes.begin() + b + 1);
            hasBuilder = 1;
            DrawPolyLine(mask);
        };
        for (const LabelCandidate& c : chosen) {
            drawPiece(from, c.start);
            from = std::max(from, c.end);
        }
        drawPiece(from, count - 1);
        builderNodes.swap(aside);
        hasBuilder = 1;
    }
    return 1;
}
