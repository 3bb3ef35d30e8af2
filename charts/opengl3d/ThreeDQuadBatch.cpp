// The 3-D scatter charts' quads as vertex arrays: immediate mode costs a call per vertex
// and a primitive per face, which at 10^5 boxes is most of a live frame.
#include "charts/opengl3d/ThreeDQuadBatch.h"

#include "viewer/services/OpenGLPrimitives.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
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

// A face is left out only when both its triangles' window areas are clearly of the culled
// sign: the rasteriser snaps corners to 1/256 pixel and sends them in single precision, so
// a face whose area could change sign by moving each corner this far (in pixels, and by
// this fraction of its distance from the window's origin) is sent.
constexpr double kCornerSlack = 0.05;
constexpr double kCornerSlackPerPixel = 1e-6;

} // namespace

// The corners' storage of the batch that ended last on this thread: a live redraw makes a
// batch every frame, and fresh arrays of a few megabytes fault in every page each time.
std::vector<ThreeDQuadBatch::Corner>& TheSpareCorners()
{
    static thread_local std::vector<ThreeDQuadBatch::Corner> spare;
    return spare;
}

ThreeDQuadBatch::ThreeDQuadBatch()
{
    corners.swap(TheSpareCorners());
    corners.clear();
    ReadTheCulling();
}

ThreeDQuadBatch::~ThreeDQuadBatch()
{
    Flush();
    corners.clear();
    TheSpareCorners().swap(corners);
}

// The view under which a culled face draws nothing and the faces it culls. Feedback and
// selection modes and user clip planes are left to the renderer, as are views with a
// perspective, where a face's facing depends on where it lies.
void ThreeDQuadBatch::ReadTheCulling()
{
    culling = false;
    if (!glIsEnabled(GL_CULL_FACE)) return;
    GLint renderMode = 0, cullMode = 0, frontFace = 0, clipPlanes = 0;
    glGetIntegerv(GL_RENDER_MODE, &renderMode);
    glGetIntegerv(GL_CULL_FACE_MODE, &cullMode);
    glGetIntegerv(GL_FRONT_FACE, &frontFace);
    glGetIntegerv(GL_MAX_CLIP_PLANES, &clipPlanes);
    if (renderMode != GL_RENDER || (cullMode != GL_BACK && cullMode != GL_FRONT)) return;
    if (frontFace != GL_CCW && frontFace != GL_CW) return;
    for (GLint k = 0; k < clipPlanes; ++k)
        if (glIsEnabled(GL_CLIP_PLANE0 + k)) return;
    double projection[16], modelView[16];
    GLint viewport[4] = {0, 0, 0, 0};
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (viewport[2] < 1 || viewport[3] < 1) return;
    // The column-major product: row r of the view is m[c * 4 + r].
    double m[16];
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += projection[k * 4 + r] * modelView[c * 4 + k];
            m[c * 4 + r] = sum;
        }
    for (double value : m)
        if (!std::isfinite(value)) return;
    if (m[3] != 0 || m[7] != 0 || m[11] != 0 || m[15] != 1) return;
    // x and y in pixels from the viewport's corner, depth normalised.
    const double scale[3] = {viewport[2] / 2.0, viewport[3] / 2.0, 1};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) window[r][c] = m[c * 4 + r] * scale[r];
    window[0][3] += scale[0];
    window[1][3] += scale[1];
    for (int r = 0; r < 2; ++r)
        windowLength[r] = std::sqrt(window[r][0] * window[r][0] + window[r][1] * window[r][1] + window[r][2] * window[r][2]);
    depthLength = std::sqrt(window[2][0] * window[2][0] + window[2][1] * window[2][1] + window[2][2] * window[2][2]);
    // Counter-clockwise in the window is front under GL_CCW.
    const int frontSign = frontFace == GL_CCW ? 1 : -1;
    culledSign = cullMode == GL_BACK ? -frontSign : frontSign;
    culling = true;
}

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
    if (corners.size() >= kCornersPerDraw && corners.size() % 4 == 0) Send();
}

// The faces of the shared box, in its order and with its normals; those the culling drops
// still set the normal, which the last face leaves current.
void ThreeDQuadBatch::Faces(double cx, double cy, double cz, double hx, double hy, double hz)
{
    bool cullable = culling && hx > 0 && hy > 0 && hz > 0;
    double slack = 0;
    if (cullable) {
        // Only a box wholly inside the view volume: a clipped face is cut into pieces the
        // renderer decides one by one.
        const double reach = std::sqrt(hx * hx + hy * hy + hz * hz);
        const double p[3] = {cx, cy, cz};
        double at[3];
        for (int r = 0; r < 3; ++r) at[r] = window[r][0] * p[0] + window[r][1] * p[1] + window[r][2] * p[2] + window[r][3];
        const double half[2] = {window[0][3], window[1][3]};
        cullable = std::fabs(at[0] - half[0]) + reach * windowLength[0] < half[0] &&
                   std::fabs(at[1] - half[1]) + reach * windowLength[1] < half[1] &&
                   std::fabs(at[2]) + reach * depthLength < 1;
        slack = kCornerSlack + kCornerSlackPerPixel * (std::fabs(at[0]) + std::fabs(at[1]) +
                                                       reach * (windowLength[0] + windowLength[1]));
    }
    ForEachBoxFace(cx, cy, cz, hx, hy, hz, [&](const double* n, const double (*v)[3]) {
        Normal(n[0], n[1], n[2]);
        if (cullable) {
            // The window edges from corner 0 to corners 1, 2 and 3, and the doubled areas
            // of the triangles (0, 1, 2) and (0, 2, 3).
            double e[3][2], length[3];
            for (int k = 0; k < 3; ++k) {
                const double d[3] = {v[k + 1][0] - v[0][0], v[k + 1][1] - v[0][1], v[k + 1][2] - v[0][2]};
                e[k][0] = window[0][0] * d[0] + window[0][1] * d[1] + window[0][2] * d[2];
                e[k][1] = window[1][0] * d[0] + window[1][1] * d[1] + window[1][2] * d[2];
                length[k] = std::sqrt(e[k][0] * e[k][0] + e[k][1] * e[k][1]);
            }
            const double first = e[0][0] * e[1][1] - e[0][1] * e[1][0];
            const double second = e[1][0] * e[2][1] - e[1][1] * e[2][0];
            // Moving each corner by the slack changes a doubled area by at most this.
            const double doubt0 = 3 * slack * (length[0] + length[1]) + 8 * slack * slack;
            const double doubt1 = 3 * slack * (length[1] + length[2]) + 8 * slack * slack;
            if (first * culledSign > doubt0 && second * culledSign > doubt1) return;
        }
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
    Send();
    culling = false;
}

void ThreeDQuadBatch::Send()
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
