// The 3-D scatter charts' quads as vertex arrays: immediate mode costs a call per vertex
// and a primitive per face, which at 10^5 boxes is most of a live frame.
#include "charts/opengl3d/ThreeDQuadBatch.h"

#include "viewer/services/OpenGLPrimitives.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstddef>

namespace {

// About 4,000 boxes a draw: bounded memory however many rows, few calls.
constexpr size_t kCornersPerDraw = 24 * 4096;
// Below about four boxes a batch is drawn in immediate mode.
constexpr size_t kCornersForArrays = 24 * 4;

// Each quad as the triangles (0, 1, 2) and (0, 2, 3), the split and vertex order under
// which the software rasteriser gives the faces the depths it gives immediate-mode quads;
// GL_QUADS from arrays splits them otherwise, and coplanar faces of neighbouring boxes then
// tie the other way.
const std::vector<GLuint>& TheQuadTriangles()
{
    static const std::vector<GLuint> order = [] {
        std::vector<GLuint> o(kCornersPerDraw / 4 * 6);
        static constexpr GLuint kCorner[6] = {0, 1, 2, 0, 2, 3};
        for (size_t q = 0; q < kCornersPerDraw / 4; ++q)
            for (int i = 0; i < 6; ++i) o[6 * q + i] = static_cast<GLuint>(4 * q + kCorner[i]);
        return o;
    }();
    return order;
}

} // namespace

void ThreeDQuadBatch::Colour(double red, double green, double blue)
{
    // As glColor3d stores them: single precision.
    colour[0] = static_cast<float>(red);
    colour[1] = static_cast<float>(green);
    colour[2] = static_cast<float>(blue);
    coloured = true;
}

void ThreeDQuadBatch::Normal(double x, double y, double z)
{
    normal[0] = static_cast<float>(x);
    normal[1] = static_cast<float>(y);
    normal[2] = static_cast<float>(z);
    normalled = true;
}

void ThreeDQuadBatch::Vertex(double x, double y, double z)
{
    Corner c{{colour[0], colour[1], colour[2]},
             {normal[0], normal[1], normal[2]},
             {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}};
    corners.push_back(c);
    // Only whole quads are sent before the batch is full.
    if (corners.size() >= kCornersPerDraw && corners.size() % 4 == 0) Flush();
}

// The faces of the shared box, in its order and with its normals.
void ThreeDQuadBatch::Faces(double cx, double cy, double cz, double hx, double hy, double hz)
{
    ForEachBoxFace(cx, cy, cz, hx, hy, hz, [this](const double* n, const double (*v)[3]) {
        Normal(n[0], n[1], n[2]);
        for (int i = 0; i < 4; ++i) Vertex(v[i][0], v[i][1], v[i][2]);
    });
}

void ThreeDQuadBatch::Box(double cx, double cy, double cz, double hx, double hy, double hz, double red, double green,
                          double blue)
{
    Colour(red, green, blue);
    Faces(cx, cy, cz, hx, hy, hz);
}

void ThreeDQuadBatch::SelectedBox(double cx, double cy, double cz, double hx, double hy, double hz, double red,
                                  double green, double blue, double markRed, double markGreen, double markBlue)
{
    Box(cx, cy, cz, hx, hy, hz, red, green, blue);
    Colour(markRed, markGreen, markBlue);
    const double mx = hx / 2, my = hy / 2, mz = hz / 2;
    Faces(cx + hx, cy, cz, mx, my, mz);
    Faces(cx - hx, cy, cz, mx, my, mz);
    Faces(cx, cy + hy, cz, mx, my, mz);
    Faces(cx, cy - hy, cz, mx, my, mz);
    Faces(cx, cy, cz + hz, mx, my, mz);
    Faces(cx, cy, cz - hz, mx, my, mz);
}

void ThreeDQuadBatch::Flush()
{
    if (!corners.empty() && corners.size() < kCornersForArrays) {
        // A few quads between lines (a vector's, a drop line's) cost less as the immediate
        // mode they replace than as an array draw of their own.
        for (size_t q = 0; q + 4 <= corners.size(); q += 4) {
            glBegin(GL_QUADS);
            for (size_t k = q; k < q + 4; ++k) {
                const Corner& c = corners[k];
                glColor3f(c.colour[0], c.colour[1], c.colour[2]);
                glNormal3f(c.normal[0], c.normal[1], c.normal[2]);
                glVertex3f(c.place[0], c.place[1], c.place[2]);
            }
            glEnd();
        }
        corners.clear();
    }
    if (!corners.empty()) {
        const GLsizei stride = sizeof(Corner);
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        glEnableClientState(GL_COLOR_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        glEnableClientState(GL_VERTEX_ARRAY);
        glColorPointer(3, GL_FLOAT, stride, &corners[0].colour);
        glNormalPointer(GL_FLOAT, stride, &corners[0].normal);
        glVertexPointer(3, GL_FLOAT, stride, &corners[0].place);
        const std::vector<GLuint>& order = TheQuadTriangles();
        const size_t quads = std::min(corners.size() / 4, order.size() / 6);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, order.data());
        glPopClientAttrib();
        corners.clear();
    }
    // After an array draw the current colour and normal are undefined; what follows (an
    // arrow, a line) expects the values the last immediate-mode quad left.
    if (coloured) glColor3f(colour[0], colour[1], colour[2]);
    if (normalled) glNormal3f(normal[0], normal[1], normal[2]);
}
