// The scene state, the view and the text set-up every lit OpenGL chart starts from.
#include "charts/opengl3d/ThreeDScene.h"

#include "charts/common/ChartContext.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "graphics/port/GraphicsPort.h"

#include <GL/gl.h>

// Changes only the current context's state and buffers and leaves the matrices alone;
// LoadTheThreeDViewRotation sets those.
void BeginTheLitThreeDScene()
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glFrontFace(GL_CCW);
    glEnable(GL_CULL_FACE);
    glEnable(GL_LIGHTING);
    const GLfloat ambient[4] = {0.3f, 0.3f, 0.3f, 1.0f}, diffuse[4] = {0.7f, 0.7f, 0.7f, 1.0f};
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glEnable(GL_LIGHT0);
    // With lighting on, glColor calls tint the front faces only through this colour tracking.
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glClearColor(1, 1, 1, 0);
    glClearDepth(1);
    // Uses the clear values set just above; depth 1 is the farthest, so GL_LESS accepts nearer
    // fragments.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// OpenGL applies the last rotation to vertices first: roll, then azimuth, then elevation.
// Model-view stays the current matrix mode.
void LoadTheThreeDViewRotation(double elevation, double azimuth, double roll)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (elevation != 0) glRotated(-elevation, 1, 0, 0);
    // Never skipped, since azimuth 0 still turns by -270; azimuth 90 gives -360, a full turn.
    glRotated(-(270 + azimuth), 0, 1, 0);
    if (roll != 0) glRotated(-roll, 0, 0, 1);
}

// Leaves drawing open on the port, so the caller must end it. No text colour is set here.
void BeginTheWallText(ChartContext& context, GraphicsPort* port, const char* font, int style, int size)
{
    port->BeginDrawing(context.services.GetWindowPtr(), 1);
    port->World(0, 0, 100, 100);
    port->AxisOrientation(0, 0);
    port->SetPortATSUMode(1);
    port->SetFont(font);
    port->SetFontStyle(static_cast<BXFontStyle>(style));
    port->SetTextSize(size);
}

void UseTheWallLabelFont(GraphicsPort* port, ThreeDAxisProperty* R)
{
    port->RGBTextColor(&R->labelColour);
    port->SetFont(R->labelFont);
    port->SetFontStyle(static_cast<BXFontStyle>(R->labelStyle));
    port->SetTextSize(R->labelSize);
}

// Sets the same four attributes as UseTheWallLabelFont, so switching between them leaves nothing
// over.
void UseTheWallTitleFont(GraphicsPort* port, ThreeDAxisProperty* R)
{
    port->RGBTextColor(&R->titleColour);
    port->SetFont(R->titleFont);
    port->SetFontStyle(static_cast<BXFontStyle>(R->titleStyle));
    port->SetTextSize(R->titleSize);
}
