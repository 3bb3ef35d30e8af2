// The OpenGL primitives the three-dimensional charts share: boxes, selected boxes, the
// wire sphere at the end of an arrow and the line width that follows the page scale.
#include "viewer/services/OpenGLPrimitives.h"

#include "viewer/core/ViewerDrawingLoop.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

namespace {

// The six faces of the box, without a colour call.
void BoxFaces(double cx, double cy, double cz, double hx, double hy, double hz)
{
    ForEachBoxFace(cx, cy, cz, hx, hy, hz, [](const double* n, const double (*v)[3]) {
        glBegin(GL_QUADS);
        glNormal3d(n[0], n[1], n[2]);
        for (int i = 0; i < 4; ++i) glVertex3d(v[i][0], v[i][1], v[i][2]);
        glEnd();
    });
}

} // namespace

void DrawBoxOpenGL(double cx, double cy, double cz, double hx, double hy, double hz, double red, double green,
                   double blue)
{
    glColor3d(red, green, blue);
    BoxFaces(cx, cy, cz, hx, hy, hz);
}

void DrawBoxOpenGLSelected(double cx, double cy, double cz, double hx, double hy, double hz, double red, double green,
                           double blue, double markRed, double markGreen, double markBlue)
{
    DrawBoxOpenGL(cx, cy, cz, hx, hy, hz, red, green, blue);
    glColor3d(markRed, markGreen, markBlue);
    const double mx = hx / 2, my = hy / 2, mz = hz / 2;
    BoxFaces(cx + hx, cy, cz, mx, my, mz);
    BoxFaces(cx - hx, cy, cz, mx, my, mz);
    BoxFaces(cx, cy + hy, cz, mx, my, mz);
    BoxFaces(cx, cy - hy, cz, mx, my, mz);
    BoxFaces(cx, cy, cz + hz, mx, my, mz);
    BoxFaces(cx, cy, cz - hz, mx, my, mz);
}

void ViewerDrawingLoop::OPENGL_WireSphere(double radius, long slices, long stacks)
{
    if (!quadric) return;
    gluQuadricDrawStyle(quadric, GLU_LINE);
    gluQuadricNormals(quadric, GLU_SMOOTH);
    gluSphere(quadric, radius, static_cast<GLint>(slices), static_cast<GLint>(stacks));
}

void ViewerDrawingLoop::BXglSetLineWidth(int width)
{
    GLfloat range[2] = {1.0f, 1.0f};
    glGetFloatv(GL_LINE_WIDTH_RANGE, range);
    GLfloat lineWidth = 1.0f;
    if (width > 0) {
        const double magnification = GetImageWellScaling();
        if (magnification > 0) {
            const float scaled = static_cast<float>(width * magnification);
            const float whole = std::trunc(scaled);
            lineWidth = whole >= 1 ? whole : 1.0f;
        } else {
            // Also a magnification that is not a number: the width as asked.
            lineWidth = static_cast<GLfloat>(width);
        }
    }
    if (lineWidth < range[0]) lineWidth = range[0];
    if (lineWidth > range[1]) lineWidth = range[1];
    glLineWidth(lineWidth);
}
