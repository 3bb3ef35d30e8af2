#pragma once
// Which boxes of a 3-D scatter cannot show in the picture, so that they need not be sent to
// the renderer. Thousands of lit boxes pile up many deep on every pixel, and the software
// rasteriser pays for each hidden face as for a visible one; a box whose every pixel lies
// behind a strictly nearer box leaves the colour and the depth of the picture as they would
// be without it.
//
// Stages, for the current projection, model-view and viewport (read when it is made):
//   1. Cover: every box of the run is named, in the order it will be drawn.
//   2. Hidden, asked of those boxes in the same order (any of them may be left out): at the
//      first question the boxes are settled nearest first against a grid of cells (a few
//      across the first box's inscribed shadow) that keeps, for each cell wholly inside the
//      shadow of a box found drawn, the farthest its front lies over the cell (the farthest
//      of the cube's front planes there). A box is hidden when every cell its shadow meets
//      (the hexagon of its corners, grown by a quarter pixel) is covered strictly nearer than
//      its front can lie over that cell; only a drawn box fills the grid, so a hidden box's
//      pixels always belong to a box that is drawn. A box not among those covered is
//      tested against the drawn boxes' grid.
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
    // unless Hidden answers that it is hidden.
    void Cover(double x, double y, double z, double half);
    // Stage 2, after every box was covered (a box covered after the first test is ignored).
    bool Hidden(double x, double y, double z, double half);
    bool Usable() const { return usable; }

    // A covered box: its scene centre and half-edge; and as it is settled, its window place
    // and its place among the covered.
    struct Box {
        double x, y, z, half;
    };
    struct Settled {
        double x, y, depth, half;
        uint32_t box;
    };

private:
    struct Placed {
        double x, y, depth;
    };
    bool Place(double x, double y, double z, Placed* placed) const;
    void Settle();
    void Fill(const Placed& c, double half);
    bool Covered(const Placed& c, double half) const;

    bool usable = false;
    // Window x, y and depth (normalised, -1 near to 1 far) as rows of an affine map.
    double row[3][4] = {};
    // The lengths of the three rows: a sphere of radius r spans r times each.
    double length[3] = {};
    // The front face across each scene axis k of a cube of half-edge h centred at window
    // (x, y, depth): the plane depth - h * frontOffset[k] - slopeX[k] * (X - x) -
    // slopeY[k] * (Y - y), in window pixels X, Y. The front is the farthest of the three
    // planes; an axis the view looks across (faces edge-on) has none (offset infinite).
    double frontOffset[3] = {}, slopeX[3] = {}, slopeY[3] = {};
    // How much nearer than the planes a fragment may lie: a corner snapped by the rasteriser
    // lets a face reach past its edge, into where another face's plane is the front.
    double planeSlack = 0;
    // The depth reach of a cube's nearest corner against its half-edge.
    double cornerReach = 0;
    // The shadow against the half-edge: the box about it, and the bands of its hexagon (the
    // normal, the half-width, the normal's inverse x, or 0 for a band along x).
    double boxX = 0, boxY = 0;
    double bandNormal[3][2] = {}, bandWidth[3] = {}, bandAcross[3] = {};
    bool bandOn[3] = {};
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
    // The covered boxes in their order, whether each is hidden (made at the first test), the
    // boxes in the order they were settled in with each one's depth step and the steps'
    // counts, and the next box a test looks for first.
    std::vector<Box> boxes;
    std::vector<char> hidden;
    std::vector<Settled> settled;
    std::vector<uint32_t> steps, counts;
    size_t next = 0;
};
