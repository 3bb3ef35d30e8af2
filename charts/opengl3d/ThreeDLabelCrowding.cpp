#include "charts/opengl3d/ThreeDLabelCrowding.h"

#include "graphics/port/GraphicsPort.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace crowding3d {

namespace {

long WholePart(double v)
{
    return std::isfinite(v) ? static_cast<long>(std::trunc(std::clamp(v, -1e9, 1e9))) : 0;
}

double Radians(double degrees)
{
    return degrees * M_PI / 180.0;
}

}  // namespace

TextBox TextBoxFrom(double x, double y, double degrees, double width, double ascent, double descent)
{
    const double c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    // Along the writing (c, -s); up the glyphs (-s, -c), the device's v growing downward.
    const double along[4] = {0, width, width, 0}, up[4] = {-descent, -descent, ascent, ascent};
    TextBox box{};
    for (int k = 0; k < 4; ++k) {
        box.x[k] = x + along[k] * c - up[k] * s;
        box.y[k] = y - along[k] * s - up[k] * c;
    }
    return box;
}

void ProjectTheBox(const TextBox& box, double ux, double uy, double* low, double* high)
{
    *low = *high = box.x[0] * ux + box.y[0] * uy;
    for (int k = 1; k < 4; ++k) {
        const double p = box.x[k] * ux + box.y[k] * uy;
        *low = std::min(*low, p);
        *high = std::max(*high, p);
    }
}

// Whether two boxes overlap (boxes that only touch do not): no side of either separates them.
bool BoxesMeet(const TextBox& a, const TextBox& b)
{
    for (const TextBox* box : {&a, &b})
        for (int k = 0; k < 2; ++k) {
            const double ux = box->y[k + 1] - box->y[k], uy = box->x[k] - box->x[k + 1];
            double aLow = 0, aHigh = 0, bLow = 0, bHigh = 0;
            ProjectTheBox(a, ux, uy, &aLow, &aHigh);
            ProjectTheBox(b, ux, uy, &bLow, &bHigh);
            if (aHigh <= bLow || bHigh <= aLow) return false;
        }
    return true;
}

// The box of a label drawn at an anchor by the centred label writers (ending at the anchor
// or starting after it), placed as they place it.
TextBox LabelBoxAt(GraphicsPort* port, const char* text, int32_t h, int32_t v, double degrees, double offset, bool endingAtIt)
{
    const double ascent = port->GetStringAscent(text), descent = port->GetStringDescent(text);
    const double w = port->GetStringWidth(text), a = 0.35 * port->GetStringAscent(" "), o = port->GetStringWidth("A") * offset;
    const double c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    const long dh = endingAtIt ? WholePart(a * s - o * c - w * c) : WholePart(o * c + a * s);
    const long dv = endingAtIt ? WholePart(w * s + a * c + o * s) : WholePart(a * c - o * s);
    return TextBoxFrom(static_cast<double>(h + dh), static_cast<double>(v + dv), degrees, w, ascent, descent);
}

// Which labels of a run to write: all of them while no two meet; otherwise every k-th one
// with the smallest k that lets none meet, the first and the last always (the range's ends),
// the one before the last left out when it would meet it; when even the two ends meet, the
// first alone. Seen from low down the labels of a floor edge run nearly along it, closer
// than their own length.
std::vector<bool> UncrowdedLabels(const std::vector<TextBox>& boxes)
{
    const size_t n = boxes.size();
    std::vector<bool> kept(n, true);
    if (n <= 1) return kept;
    if (n == 2) {
        kept[1] = !BoxesMeet(boxes[0], boxes[1]);
        return kept;
    }
    for (size_t stride = 1; stride < n - 1; ++stride) {
        std::vector<size_t> chosen;
        for (size_t k = 0; k < n - 1; k += stride) chosen.push_back(k);
        if (chosen.size() > 1 && BoxesMeet(boxes[chosen.back()], boxes[n - 1])) chosen.pop_back();
        chosen.push_back(n - 1);
        bool apart = true;
        for (size_t k = 1; k < chosen.size() && apart; ++k) apart = !BoxesMeet(boxes[chosen[k - 1]], boxes[chosen[k]]);
        if (!apart) continue;
        if (stride == 1 && chosen.size() == n) return kept;
        std::fill(kept.begin(), kept.end(), false);
        for (size_t k : chosen) kept[k] = true;
        return kept;
    }
    // Even the two ends meet (a vertical edge seen from straight above shrinks to a point):
    // writing both would overprint, so the first stands alone.
    std::fill(kept.begin(), kept.end(), false);
    kept.front() = true;
    return kept;
}

namespace {
// Writes the labels that UncrowdedLabels keeps of their boxes at their anchors and angles,
// each ending before its anchor (endingAtIt) or starting after it, and adds the boxes of
// those written to `written` when given; gives the widest label, those left out measured as
// if written.
int WriteTheUncrowded(GraphicsPort* port, const std::vector<EdgeRunLabel>& labels, const std::vector<TextBox>& boxes,
                      double offset, bool endingAtIt, std::vector<TextBox>* written)
{
    const std::vector<bool> kept = UncrowdedLabels(boxes);
    int widest = 0;
    for (size_t k = 0; k < labels.size(); ++k) {
        const char* text = labels[k].text.c_str();
        int width = 0;
        if (kept[k]) {
            if (written) written->push_back(boxes[k]);
            port->MoveTo(labels[k].h, labels[k].v);
            width = endingAtIt ? port->DrawCharStrAngleCenterEndAtPosReturnSW(text, labels[k].degrees, offset)
                               : port->DrawCharStrAngleCenterReturnSW(text, labels[k].degrees, offset);
        } else {
            width = port->GetStringWidth(text);
        }
        widest = std::max(widest, width);
    }
    return widest;
}
}  // namespace

int WriteTheUncrowdedZRun(GraphicsPort* port, const std::vector<ZRunLabel>& labels, bool left)
{
    constexpr double kOffset = 0.6;
    std::vector<TextBox> boxes;
    boxes.reserve(labels.size());
    for (const ZRunLabel& l : labels) {
        // The labels are figures, which have no descenders: a label clears the one below it
        // once it clears that one's baseline, not its font's descent (level boxes: corners 0
        // and 1 are the bottom ones).
        TextBox box = LabelBoxAt(port, l.text.c_str(), l.h, l.v, 0, kOffset, left);
        const double descent = port->GetStringDescent(l.text.c_str());
        box.y[0] -= descent;
        box.y[1] -= descent;
        boxes.push_back(box);
    }
    std::vector<EdgeRunLabel> level;
    level.reserve(labels.size());
    for (const ZRunLabel& l : labels) level.push_back({l.h, l.v, 0, l.text});
    return WriteTheUncrowded(port, level, boxes, kOffset, left, nullptr);
}

int WriteTheUncrowdedEdgeRun(GraphicsPort* port, const std::vector<EdgeRunLabel>& labels, double offset, bool endingAtIt,
                             std::vector<TextBox>* written)
{
    std::vector<TextBox> boxes;
    boxes.reserve(labels.size());
    for (const EdgeRunLabel& l : labels) boxes.push_back(LabelBoxAt(port, l.text.c_str(), l.h, l.v, l.degrees, offset, endingAtIt));
    return WriteTheUncrowded(port, labels, boxes, offset, endingAtIt, written);
}

long TitleClearance(GraphicsPort* port, const char* title, double x, double y, double degrees, double sideX, double sideY,
                    const std::vector<TextBox>& labels, double* normalX, double* normalY)
{
    const double ascent = port->GetStringAscent(title), descent = port->GetStringDescent(title);
    const double width = port->GetStringWidth(title);
    const TextBox box = TextBoxFrom(x, y, degrees, width, ascent, descent);
    if (std::none_of(labels.begin(), labels.end(), [&](const TextBox& l) { return BoxesMeet(box, l); })) return 0;
    const double c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    // Across the writing, on the labels' far side: up the glyphs, or down them.
    double nx = -s, ny = -c;
    if (nx * sideX + ny * sideY < 0) nx = -nx, ny = -ny;
    double tLow = 0, tHigh = 0, aLow = 0, aHigh = 0;
    ProjectTheBox(box, c, -s, &aLow, &aHigh);
    ProjectTheBox(box, nx, ny, &tLow, &tHigh);
    double needed = 0;
    for (const TextBox& l : labels) {
        double lLow = 0, lHigh = 0;
        ProjectTheBox(l, c, -s, &lLow, &lHigh);
        if (lHigh <= aLow || aHigh <= lLow) continue;
        ProjectTheBox(l, nx, ny, &lLow, &lHigh);
        needed = std::max(needed, lHigh - tLow);
    }
    *normalX = nx;
    *normalY = ny;
    return needed > 0 ? WholePart(std::ceil(needed + std::max(2.0, 0.25 * (ascent + descent)))) : 0;
}

void WriteTheTitleClearOf(GraphicsPort* port, const char* title, double x, double y, double degrees, double sideX, double sideY,
                          const std::vector<TextBox>& labels)
{
    port->MoveTo(static_cast<int>(x), static_cast<int>(y));
    double nx = 0, ny = 0;
    const long clear = TitleClearance(port, title, x, y, degrees, sideX, sideY, labels, &nx, &ny);
    if (clear) port->moveR(WholePart(clear * nx), WholePart(clear * ny));
    port->DrawCharStrAngle(title, degrees);
}

}  // namespace crowding3d
