// Scene points to port pixels, and three-dimensional drawings recorded as projected pen
// commands and replayed as vector drawing on a port.
//
// Projection: OpenGL's feedback mode gives a point's window position in the offscreen
// buffer; the reduction factors stretch it back to the pane and the pane's bottom turns y
// downward. A point outside the view volume gives no feedback values: it has no position,
// and nothing is recorded for it. The twin on the CPU applies the same matrices in double
// precision, for callers that project many points.
//
// Replay codes: 0 start an outline, 1 add a point, 2 colour and remember it as the
// outline colour, 3 colour, 4 pen thickness, 5 stroke the outline, 6 fill it, 7 fill it and
// stroke it in the remembered colour. Other codes, and items with a coordinate that is not
// finite, are skipped.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationDrawingResources.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/MarkerDefinitions.h"
#include "graphics/port/GraphicsPort.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr GLsizei kFeedbackFloats = 256;

// Whole port pixels from a window position in the buffer.
bool FeedbackToPortPixels(double fx, double fy, const double* reduction, const longRect* pane, const int32_t* offset,
                          int32_t* px, int32_t* py)
{
    const double h = std::trunc(fx * reduction[0]), v = std::trunc(fy * reduction[1]);
    if (!std::isfinite(h) || !std::isfinite(v)) return false;
    const double x = h + pane->left + offset[0], y = double(pane->bottom) + offset[1] - v;
    if (std::fabs(x) > 2e9 || std::fabs(y) > 2e9) return false;
    *px = static_cast<int32_t>(x);
    *py = static_cast<int32_t>(y);
    return true;
}

void MultiplyColumnMajor(const double* m, const double* v, double* out)
{
    for (int r = 0; r < 4; ++r) out[r] = m[r] * v[0] + m[4 + r] * v[1] + m[8 + r] * v[2] + m[12 + r] * v[3];
}

bool IsFiniteItem(double x, double y, double z, double v)
{
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && std::isfinite(v);
}

int PixelOf(double value)
{
    return NearestInteger(std::clamp(value, -1e9, 1e9));
}

}  // namespace

bool ViewerInteraction::ProjectThreeDPointIntoPort(double x, double y, double z, const longRect* pane,
                                                        int32_t* px, int32_t* py)
{
    if (!pane || !px || !py || !openGL.context) return false;
    // A point of no number or at infinity has no place on the page: it is left out as a
    // clipped point is. Handed to the renderer's feedback it came back as nothing too, but
    // once only after 5 s, in a long-running process.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return false;
    GLfloat feedback[kFeedbackFloats];
    glFeedbackBuffer(kFeedbackFloats, GL_2D, feedback);
    glRenderMode(GL_FEEDBACK);
    glBegin(GL_POINTS);
    glVertex3d(x, y, z);
    glEnd();
    const GLint count = glRenderMode(GL_RENDER);
    // A clipped point leaves the buffer unwritten: only a whole point token counts.
    if (count < 3 || feedback[0] != static_cast<GLfloat>(GL_POINT_TOKEN)) return false;
    return FeedbackToPortPixels(feedback[1], feedback[2], openGL.reduction, pane, drawing.globalOffset, px, py);
}

bool ViewerInteraction::ProjectThreeDPointIntoPortOnCPU(double x, double y, double z, const longRect* pane,
                                                             int32_t* px, int32_t* py)
{
    if (!pane || !px || !py || !openGL.context) return false;
    double projection[16], modelView[16];
    GLint viewport[4];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetIntegerv(GL_VIEWPORT, viewport);
    const double point[4] = {x, y, z, 1.0};
    double eye[4], clip[4];
    MultiplyColumnMajor(modelView, point, eye);
    MultiplyColumnMajor(projection, eye, clip);
    const double w = clip[3];
    if (!(w > 0) || !std::isfinite(w)) return false;
    for (int k = 0; k < 3; ++k)
        if (!(clip[k] >= -w && clip[k] <= w)) return false;
    const double fx = viewport[0] + (clip[0] / w + 1.0) * viewport[2] / 2.0;
    const double fy = viewport[1] + (clip[1] / w + 1.0) * viewport[3] / 2.0;
    return FeedbackToPortPixels(fx, fy, openGL.reduction, pane, drawing.globalOffset, px, py);
}

void ViewerInteraction::ThreeDPen(int command, double x, double y, double z, double v, longRect* pane,
                                       XYZV_Code_FloatStack* stack)
{
    if (!stack) return;
    if (command != 0 && command != 1) {
        stack->Push(x, y, z, v, command);
        return;
    }
    int32_t px = 0, py = 0;
    if (!ProjectThreeDPointIntoPort(x, y, z, pane, &px, &py)) return;
    stack->Push(px, py, UNDEFINED_VALUE, v, command);
}

void ViewerInteraction::RenderStacked3d2dDrawing(GraphicsPort* port, XYZV_Code_FloatStack* stack)
{
    if (!port || !stack) return;
    // Walked with the list's cursor: one pass, whatever its length.
    double x = 0, y = 0, z = 0, v = 0;
    int32_t code = -1;
    for (int more = stack->GetFirst(&x, &y, &z, &v, &code); more; more = stack->GetNext(&x, &y, &z, &v, &code)) {
        // The projected points keep the undefined value in z.
        if (code == 0 || code == 1) {
            if (!std::isfinite(x) || !std::isfinite(y)) continue;
        } else if (code >= 2 && code <= 4 && !IsFiniteItem(x, code == 4 ? 0 : y, code == 4 ? 0 : z, code == 4 ? 0 : v)) {
            continue;
        }
        switch (code) {
        case 0:
            port->StartStackingLineScreenCoordinateDrawingCommands(PixelOf(x), PixelOf(y));
            break;
        case 1:
            port->StackNewScreenCoordinateLineNode(PixelOf(x), PixelOf(y));
            break;
        case 2:
        case 3: {
            const RGBColor colour = GetRGBColorFromPercentData(100 * std::clamp(x, 0.0, 1.0), 100 * std::clamp(y, 0.0, 1.0),
                                                               100 * std::clamp(z, 0.0, 1.0));
            const float opacity = static_cast<float>(std::clamp(v, 0.0, 1.0));
            port->RGBForeColor(&colour, opacity);
            if (code == 2) {
                openGL.outlineColour[0] = static_cast<float>(std::clamp(x, 0.0, 1.0));
                openGL.outlineColour[1] = static_cast<float>(std::clamp(y, 0.0, 1.0));
                openGL.outlineColour[2] = static_cast<float>(std::clamp(z, 0.0, 1.0));
                openGL.outlineColour[3] = opacity;
            }
            break;
        }
        case 4: {
            const int thickness = PixelOf(x);
            port->PenThickness(thickness, thickness);
            break;
        }
        case 5: {
            const char* mask = TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetPointerToLineTypeCharArray(0)
                                                         : nullptr;
            port->DrawPolyLine(mask);
            port->KillExistingPolyLineSegmentIfAny();
            break;
        }
        case 6:
            port->FillPolygonNew();
            port->KillExistingPolyLineSegmentIfAny();
            break;
        case 7: {
            port->FillPolygonNew();
            port->SetRetainThePolyLineBuilderTo(1);
            const RGBColor outline = GetRGBColorFromPercentData(100.0f * openGL.outlineColour[0],
                                                                100.0f * openGL.outlineColour[1],
                                                                100.0f * openGL.outlineColour[2]);
            port->RGBForeColor(&outline, openGL.outlineColour[3]);
            port->DrawPolygonOutline();
            port->SetRetainThePolyLineBuilderTo(0);
            port->KillExistingPolyLineSegmentIfAny();
            break;
        }
        default:
            break;
        }
    }
}
