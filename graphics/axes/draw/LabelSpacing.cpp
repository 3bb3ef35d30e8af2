// The label-spacing rule of every axis drawer: boxes of drawn texts, whether two touch, and
// the stride of a walk of labels.
#include "graphics/axes/draw/LabelSpacing.h"

#include "graphics/port/GraphicsPort.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace axis_draw {

namespace {

constexpr double kLabelRadiansPerDegree = M_PI / 180.0;
// A stride no walk reaches: the walks stop long before (kMaxAxisWalkPositions).
constexpr long kLongestLabelStride = LONG_MAX / 4;

// The box's extent along the unit direction (dx, dy).
void ProjectLabelBox(const LabelBox& b, double dx, double dy, double* lo, double* hi)
{
    *lo = HUGE_VAL;
    *hi = -HUGE_VAL;
    for (int i = 0; i < 4; ++i) {
        const double p = b.x[i] * dx + b.y[i] * dy;
        *lo = std::min(*lo, p);
        *hi = std::max(*hi, p);
    }
}

// True when the normal of the edge from corner i to i + 1 of `edges` separates a and b by
// the gap.
bool SeparatedAlongLabelEdgeNormal(const LabelBox& edges, int i, const LabelBox& a, const LabelBox& b, double gap)
{
    const int j = (i + 1) % 4;
    double nx = -(edges.y[j] - edges.y[i]), ny = edges.x[j] - edges.x[i];
    const double length = std::hypot(nx, ny);
    if (!(length > 0)) return false;
    nx /= length;
    ny /= length;
    double alo, ahi, blo, bhi;
    ProjectLabelBox(a, nx, ny, &alo, &ahi);
    ProjectLabelBox(b, nx, ny, &blo, &bhi);
    return ahi + gap <= blo || bhi + gap <= alo;
}

double LabelEdgeLength(const LabelBox& b, int i)
{
    const int j = (i + 1) % 4;
    return std::hypot(b.x[j] - b.x[i], b.y[j] - b.y[i]);
}

bool LabelBoxIsEmpty(const LabelBox& b) { return !(LabelEdgeLength(b, 0) > 0) || !(LabelEdgeLength(b, 1) > 0); }

}  // namespace

LabelBox LabelBoxAt(double h, double v, double degrees, double width, double ascent, double descent)
{
    // The text drawer leaves a text whose angle is not a finite number unturned; its box
    // is that of the text drawn (a box of no number would never be drawn, and a walk of
    // such labels would measure every candidate in vain).
    if (!std::isfinite(degrees)) degrees = 0;
    // Text space: u along the baseline, w down from it; the device turns it anticlockwise
    // on the screen, which is clockwise in y-down pixels.
    const double c = std::cos(-degrees * kLabelRadiansPerDegree), s = std::sin(-degrees * kLabelRadiansPerDegree);
    const double us[4] = {0, width, width, 0}, ws[4] = {descent, descent, -ascent, -ascent};
    LabelBox b{};
    for (int i = 0; i < 4; ++i) {
        b.x[i] = h + us[i] * c - ws[i] * s;
        b.y[i] = v + us[i] * s + ws[i] * c;
    }
    return b;
}

LabelBox LabelBoxAtCurrentText(GraphicsPort* port, double width, double ascent, double descent)
{
    long h = 0, v = 0;
    port->FillInCurrentDeviceCoordinates(&h, &v);
    return LabelBoxAt(static_cast<double>(h), static_cast<double>(v), port->GetTextRotationAngle(), width, ascent,
                      descent);
}

bool LabelBoxesTouch(const LabelBox& a, const LabelBox& b, double gap)
{
    for (int i = 0; i < 2; ++i)
        if (SeparatedAlongLabelEdgeNormal(a, i, a, b, gap) || SeparatedAlongLabelEdgeNormal(b, i, a, b, gap)) return false;
    return true;
}

double LabelGap(GraphicsPort* port) { return std::max(2.0, static_cast<double>(port->GetStringWidth(" "))); }

LabelSpacing::LabelSpacing(GraphicsPort* port, bool alongX) : gap_(LabelGap(port)), alongX_(alongX) {}

void LabelSpacing::StartPass(bool rehearsing)
{
    rehearsing_ = rehearsing;
    any_ = false;
    anchor_ = 0;
    nextTry_ = 0;
    tryPace_ = 1;
    turnedAway_ = false;
    drawn_.clear();
}

bool LabelSpacing::OnStride(long ordinal) const
{
    if (!any_) return ordinal >= nextTry_;
    return ordinal > anchor_ && (ordinal - anchor_) % stride_ == 0;
}

double LabelSpacing::Along(const LabelBox& box) const
{
    const double* c = alongX_ ? box.x : box.y;
    return 0.25 * (c[0] + c[1] + c[2] + c[3]);
}

bool LabelSpacing::TouchesAny(const LabelBox& box, size_t lastOnly) const
{
    const size_t n = drawn_.size(), from = lastOnly && n > lastOnly ? n - lastOnly : 0;
    for (size_t i = from; i < n; ++i)
        if (LabelBoxesTouch(drawn_[i], box, gap_)) return true;
    for (const std::vector<LabelBox>* other : others_)
        for (const LabelBox& b : *other)
            if (LabelBoxesTouch(b, box, gap_)) return true;
    return false;
}

bool LabelSpacing::Admit(long ordinal, const LabelBox& box)
{
    // An empty text draws nothing: it neither counts nor moves the stride.
    if (LabelBoxIsEmpty(box)) return false;
    // The first label of the walk meets only the labels of the walks it avoids; until one
    // is drawn every candidate is on the stride.
    if (!TouchesAny(box, 2)) {
        any_ = true;
        anchor_ = ordinal;
        turnedAway_ = false;
        drawn_.push_back(box);
        return true;
    }
    // A candidate turned away less than a pixel from the last one turned away stands on its
    // spot: the walk then goes on twice as far (before the first label, the next try; after
    // it, the stride), whatever the pace from the last label drawn says, which a label of
    // another width there misjudges.
    const double at = Along(box);
    const bool sameSpot = turnedAway_ && std::fabs(at - turnedAwayAt_) < 1;
    turnedAway_ = true;
    turnedAwayAt_ = at;
    if (!any_) {
        tryPace_ = sameSpot ? std::min(kLongestLabelStride, 2 * tryPace_) : 1;
        nextTry_ = ordinal + tryPace_;
        return false;
    }
    // The stride the walk's pace needs for boxes like this one: a shift t along the axis
    // separates two alike boxes when it clears their width along the text or their height
    // across it, whichever comes first. A box of another size or anchoring is caught when
    // the next candidate is offered.
    const long steps = std::max(1L, ordinal - anchor_);
    const double pace = std::fabs(Along(box) - Along(drawn_.back())) / static_cast<double>(steps);
    long wanted = steps + 1;
    if (pace > 0 && std::isfinite(pace)) {
        const double ux = box.x[1] - box.x[0], uy = box.y[1] - box.y[0];
        const double width = LabelEdgeLength(box, 0), height = LabelEdgeLength(box, 1);
        double alongText = 0, acrossText = 0;   // |e·u| and |e·v| of the axis direction e
        if (width > 0) {
            alongText = std::fabs((alongX_ ? ux : uy) / width);
            acrossText = std::fabs((alongX_ ? uy : ux) / width);
        }
        double needed = HUGE_VAL;
        if (alongText > 1e-9) needed = std::min(needed, (width + gap_) / alongText);
        if (acrossText > 1e-9) needed = std::min(needed, (height + gap_) / acrossText);
        if (std::isfinite(needed)) {
            const double k = std::ceil(needed / pace - 1e-9);
            wanted = std::max(wanted, k >= static_cast<double>(kLongestLabelStride) ? kLongestLabelStride : static_cast<long>(k));
        } else {
            wanted = kLongestLabelStride;
        }
    } else if (!(pace > 0)) {
        // Candidates on one spot (a walk finer than a pixel): only a far one can be drawn.
        wanted = std::max(wanted, 2 * steps);
    }
    if (sameSpot) wanted = std::max(wanted, std::min(kLongestLabelStride / 2, steps) * 2);
    stride_ = std::min(kLongestLabelStride, std::max(stride_, wanted));
    return false;
}

bool LabelSpacing::Clear(const LabelBox& box)
{
    if (LabelBoxIsEmpty(box)) return false;
    if (TouchesAny(box, 0)) return false;
    drawn_.push_back(box);
    return true;
}

}  // namespace axis_draw
