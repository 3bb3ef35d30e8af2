#pragma once
// Which boxes of a 3-D scatter cannot show in the picture, so that they need not be sent to
// the renderer. Thousands of lit boxes pile up many deep on every pixel, and the software
// rasteriser pays for each hidden face as for a visible one; a box whose every pixel lies
// behind a strictly nearer box leaves the colour and the depth of the picture as they would
// be without it.
//
// Stages, for the current projection, model-view and viewport (read when it is made):
//   1. Cover: every box of the run is added; a grid of cells (a few across the first box's
//      shadow) keeps, for each cell that lies wholly inside some box's shadow (its
//      inscribed sphere's outline less a quarter pixel), the least centre depth of those
//      boxes: in such a cell that box's front face is nowhere deeper than its centre.
//   2. Hidden: a box is hidden when every cell its circumscribed sphere's outline (and a
//      quarter pixel more) touches is covered by a centre strictly nearer than the box's
//      nearest point. The box that gives a cell its cover is never hidden itself, so a
//      hidden box's pixels always belong to a box that is drawn.
// Only for a run of opaque boxes (colour alpha 1, blended, if at all, by source alpha) drawn
// with depth writes under GL_LESS or GL_LEQUAL, with nothing blended drawn between them: the
// picture is then the nearest box at each pixel, whichever order they come in. A view the grid cannot follow (a
// perspective, a skewed or mirrored-depth mapping, no depth test) answers "not hidden" for
// every box.
#include <cstdint>
#include <vector>

class ThreeDHiddenBoxes {
public:
    ThreeDHiddenBoxes();
    ~ThreeDHiddenBoxes();
    ThreeDHiddenBoxes(const ThreeDHiddenBoxes&) = delete;
    ThreeDHiddenBoxes& operator=(const ThreeDHiddenBoxes&) = delete;

    // Stage 1: a cube of half-edge `half` about the scene point (x, y, z) that will be drawn
    // unless it is hidden.
    void Cover(double x, double y, double z, double half);
    // Stage 2, after every box was covered (no box may be covered after the first test).
    bool Hidden(double x, double y, double z, double half);
    bool Usable() const { return usable; }

private:
    struct Placed {
        double x, y, depth;
    };
    bool Place(double x, double y, double z, Placed* placed) const;
    void MakeTheCoarseGrid();

    bool usable = false;
    // Window x, y and depth (normalised, -1 near to 1 far) as rows of an affine map.
    double row[3][4] = {};
    // The lengths of the three rows: a sphere of radius r spans r times each.
    double length[3] = {};
    int32_t width = 0, height = 0;
    // The grid, made at the first box: cells of `cell` pixels, `columns` by `rows`.
    int32_t cell = 1, columns = 0, rows = 0;
    std::vector<float> cover;
    // Made at the first test: the farthest cover of each two by two cells (one spare entry,
    // so that an empty grid is still made).
    std::vector<float> coarse;
    // Made with it: the farthest cover of each block of cells, `blockColumns` a row.
    std::vector<float> blocks;
    int32_t blockColumns = 0;
};
