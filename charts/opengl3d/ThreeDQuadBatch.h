#pragma once
// Quads for the 3-D scatter charts gathered into vertex arrays and sent in one draw call
// per batch, in the order they were added, with the colour and normal each would have
// had from immediate-mode calls. The boxes are the shared boxes' faces, vertex for
// vertex, so a batch draws the same pixels as those calls. Anything drawn in another
// way (lines, spheres, text) must come after Flush(), which also leaves the current colour
// and normal as the last quad's, as immediate mode would have left them.
// Under an orthographic view with face culling on, a box's faces that the culling would
// drop are left out before they are sent (their vertices would be transformed and lit for
// nothing); a face near edge-on, or of a box near the clipping planes, is always sent. The
// view and culling read when the batch is made hold until the caller's first Flush(), after
// which everything is sent, as other drawing between the quads may change them.
#include <vector>

class ThreeDQuadBatch {
public:
    ThreeDQuadBatch();
    ThreeDQuadBatch(const ThreeDQuadBatch&) = delete;
    ThreeDQuadBatch& operator=(const ThreeDQuadBatch&) = delete;
    ~ThreeDQuadBatch();

    void Colour(double red, double green, double blue);
    void Normal(double x, double y, double z);
    // One corner of a quad in the current colour and normal; every four make one quad.
    void Vertex(double x, double y, double z);
    // The shared box and selected box (the box, then six half-size boxes in the mark colour).
    void Box(double cx, double cy, double cz, double hx, double hy, double hz, double red, double green, double blue);
    void SelectedBox(double cx, double cy, double cz, double hx, double hy, double hz, double red, double green,
                     double blue, double markRed, double markGreen, double markBlue);
    // Draws what was gathered into the current context and empties the batch.
    void Flush();

    struct Corner {
        float colour[3];
        float normal[3];
        float place[3];
    };

private:
    void ReadTheCulling();
    bool Culled(int face, double cx, double cy, double cz, double hx, double hy, double hz) const;
    void Send();
    void Faces(double cx, double cy, double cz, double hx, double hy, double hz);
    std::vector<Corner> corners;
    float colour[3] = {1, 1, 1};
    float normal[3] = {0, 0, 1};
    bool coloured = false, normalled = false;
    // Culling: the window x and y rows and the normalised depth row of the view (affine),
    // and the sign of a window area (counter-clockwise positive) that culling drops.
    bool culling = false;
    double window[3][4] = {};
    double windowLength[2] = {};
    double depthLength = 0;
    int culledSign = 0;
};
