// Keeping the tick labels of a 3-D chart's edge from overprinting one another: the device
// boxes of labels as the port's centred label writers place them, whether two boxes meet,
// and which labels of a run to write so that none meets its neighbour.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class GraphicsPort;

namespace crowding3d {

// The device box of a text written from (x, y) on its baseline at an angle (degrees,
// anticlockwise on the screen): its corners in order around it.
struct TextBox {
    double x[4], y[4];
};

TextBox TextBoxFrom(double x, double y, double degrees, double width, double ascent, double descent);

// The lowest and highest of a box's corners projected on the direction (ux, uy).
void ProjectTheBox(const TextBox& box, double ux, double uy, double* low, double* high);

// Whether two boxes overlap (boxes that only touch do not).
bool BoxesMeet(const TextBox& a, const TextBox& b);

// The box of a label drawn at an anchor by the centred label writers (ending at the anchor
// or starting after it), placed as they place it.
TextBox LabelBoxAt(GraphicsPort* port, const char* text, int32_t h, int32_t v, double degrees, double offset, bool endingAtIt);

// Which labels of a run to write: all of them while no two meet; otherwise every k-th one
// with the smallest k that lets none meet, the first and the last always, or the first alone
// when even the two meet.
std::vector<bool> UncrowdedLabels(const std::vector<TextBox>& boxes);

// One label of a vertical Z run: its anchor and its text.
struct ZRunLabel {
    int32_t h, v;
    std::string text;
};

// Writes a vertical run of Z labels level (0 degrees) at their anchors, each ending before it
// (left) or starting after it, with the writers' offset of 0.6; seen from high up the
// vertical edges shorten and the labels would stack, so only those UncrowdedLabels keeps are
// written (each label's box reaching down to its baseline only, figures having no
// descenders). Gives the widest label, the others measured as if written (what the title
// beyond the run clears).
int WriteTheUncrowdedZRun(GraphicsPort* port, const std::vector<ZRunLabel>& labels, bool left);

// One label of a run along a floor edge: its anchor, the angle it is written at and its text.
struct EdgeRunLabel {
    int32_t h, v;
    double degrees;
    std::string text;
};

// Writes a run of labels along a floor edge at their anchors and angles, each ending before
// its anchor (endingAtIt) or starting after it, with the writers' offset (in "A" widths);
// seen from low down the labels lie nearly along the edge, closer than their own length, so
// only those UncrowdedLabels keeps are written. Gives the widest label, the others measured
// as if written (what the title beyond the run clears).
int WriteTheUncrowdedEdgeRun(GraphicsPort* port, const std::vector<EdgeRunLabel>& labels, double offset, bool endingAtIt,
                             std::vector<TextBox>* written = nullptr);

// How far (whole pixels) a title written from (x, y) at `degrees` moves across its writing,
// towards `side` (a device direction), to stand clear of the labels it meets: 0 when it
// meets none. The labels it passes along its length all end a quarter of its height short of
// it. Seen from low down the labels of a floor edge lie along the edge's own line, where the
// title's usual distance from the edge does not clear them.
long TitleClearance(GraphicsPort* port, const char* title, double x, double y, double degrees, double sideX, double sideY,
                    const std::vector<TextBox>& labels, double* normalX, double* normalY);

// Writes a title from (x, y) at `degrees`, first moved across its writing as far as
// TitleClearance asks (towards `side`, a device direction) to stand clear of `labels`.
void WriteTheTitleClearOf(GraphicsPort* port, const char* title, double x, double y, double degrees, double sideX, double sideY,
                          const std::vector<TextBox>& labels);

}  // namespace crowding3d
