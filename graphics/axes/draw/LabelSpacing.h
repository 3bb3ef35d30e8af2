#pragma once
// The one rule by which every axis drawer and category axis keeps its labels apart: no two
// drawn labels touch. A label's box is the extent its text is drawn with (its width, from
// the ascent above the baseline to the descent below it, turned by the text's angle), in
// device pixels; two boxes touch when no line separates them by the gap, a space's width
// in the label font (at least 2 pixels), so that two labels never read as one.
//
// A walk of labels (the ticks of a scale, the categories of an axis) hands its candidates
// over in order, each with its ordinal in the walk after the user's own "every n-th" skip.
// The labels drawn are every k-th candidate from the first: k starts at 1 and, when a
// candidate on the stride would touch one of the last two drawn (the last two: staggered
// labels alternate between two rows), grows to what the candidate's box needs at the walk's
// pixel pace along the axis, so that labels of a uniform walk come out evenly spaced,
// every k-th, as a coarser step would place them. Stagger and angle keep their meaning:
// they change the boxes, and so how close labels may stand. Candidates off the stride are
// neither formatted nor measured, so a walk of many thousands of positions costs about
// the labels it draws.
//
// The stride a walk settles on holds from its first label: an even walk is run through
// Evenly, which rehearses it (measuring, drawing nothing) until its stride stops growing
// and then draws it once at that stride. Drawn as it grew, the labels before the growth
// would stand closer than those after it (0, 5, 10, 20, 30 where 0, 10, 20, 30 is meant).
//
// Until the first label of a walk is drawn, every candidate is tried in turn for one clear
// of the labels other walks drew, except on one spot: a candidate less than a pixel along
// the axis from the last one turned away is passed over, and the next tried on that spot
// lies twice as far on, as once a label is drawn (a walk finer than a pixel behind another
// axis's label would otherwise measure each of its many thousands of candidates).
//
// Labels of a walk that is not even (the minor labels of a logarithmic decade) ask only
// whether they are clear of every label drawn so far.
#include <vector>

class GraphicsPort;

namespace axis_draw {

// The four corners of a drawn text, device pixels, in drawing order.
struct LabelBox {
    double x[4], y[4];
};

// The box of a text of the width and ascent drawn at the port's current text location with
// its current rotation, with the descent of the current font below the baseline.
LabelBox LabelBoxAtCurrentText(GraphicsPort* port, double width, double ascent, double descent);
// The box of a text whose baseline starts at (h, v) (device pixels, y down) turned by
// degrees anticlockwise.
LabelBox LabelBoxAt(double h, double v, double degrees, double width, double ascent, double descent);
// True when no line separates the two boxes by at least the gap.
bool LabelBoxesTouch(const LabelBox& a, const LabelBox& b, double gap);
// The gap between labels in the port's current font.
double LabelGap(GraphicsPort* port);

class LabelSpacing {
public:
    // Made after the label font is set (it measures the gap); alongX: the walk runs along
    // device x (an X axis), else along device y.
    LabelSpacing(GraphicsPort* port, bool alongX);
    LabelSpacing(double gap, bool alongX) : gap_(gap), alongX_(alongX) {}

    // Whether the candidate of this ordinal lies on the current stride (it is then to be
    // measured and offered to Admit); ordinals rise along the walk.
    bool OnStride(long ordinal) const;
    // Offers the candidate of this ordinal (on the stride) with its box: true when it is
    // to be drawn, and it is then counted; false when it would touch a label drawn, and the
    // stride then grows past it, or when the text is empty (it draws nothing and counts
    // for nothing).
    bool Admit(long ordinal, const LabelBox& box);
    // For labels outside the even walk: true (and counted) when the box touches no label
    // drawn so far by this walk or the walks it avoids.
    bool Clear(const LabelBox& box);
    // Runs `pass`, a walk over every candidate of an even walk from its first, until the
    // stride settles, then once more to draw. While Rehearsing(), Admit and Clear answer as
    // they will in the drawing pass, but the caller draws and reports nothing (and what it
    // counts of the labels admitted it counts again from the start of each pass).
    template <class Pass>
    void Evenly(Pass&& pass)
    {
        for (int rehearsal = 0; rehearsal < kEvenWalkRehearsals; ++rehearsal) {
            const long before = stride_;
            StartPass(true);
            pass();
            if (stride_ == before) break;
        }
        StartPass(false);
        pass();
    }
    bool Rehearsing() const { return rehearsing_; }
    // This walk's labels also keep clear of labels other walks drew (the labels of two
    // axes that meet at a corner); the boxes outlive this walk.
    void Avoid(const std::vector<LabelBox>* boxes) { others_.push_back(boxes); }
    // Adds the boxes of the labels this walk drew to a drawing's list (for the walks after).
    void HandOver(std::vector<LabelBox>* into) const { into->insert(into->end(), drawn_.begin(), drawn_.end()); }

    long Stride() const { return stride_; }
    const std::vector<LabelBox>& Drawn() const { return drawn_; }

private:
    // A stride that grew in one rehearsal is tried from the first label in the next; a walk
    // whose labels widen as it goes may grow it again, but not without end.
    static constexpr int kEvenWalkRehearsals = 3;

    void StartPass(bool rehearsing);
    bool TouchesAny(const LabelBox& box, size_t lastOnly) const;
    double Along(const LabelBox& box) const;

    double gap_ = 3;
    bool alongX_ = true;
    long stride_ = 1;
    long anchor_ = 0;       // the ordinal of the last label drawn
    bool any_ = false;
    // Before the first label is drawn: the first ordinal to try next, the pace of the
    // tries on the spot of the last candidate turned away, and where that spot is.
    long nextTry_ = 0;
    long tryPace_ = 1;
    bool turnedAway_ = false;
    double turnedAwayAt_ = 0;
    bool rehearsing_ = false;
    std::vector<LabelBox> drawn_;
    std::vector<const std::vector<LabelBox>*> others_;
};

}  // namespace axis_draw
