// The viewer's OpenGL context for the three-dimensional charts, over platform/gl.
//
// Steps of a build (CheckIfWeNeedToInitializeContext), each failure logged by its error
// name and a tag that names the step:
//   1. the chart rectangle (a window build shrinks one over 2047 pixels about its centre),
//      moved into window pixels, clipped by the image well and the content rectangle;
//   2. a clipped area of 4 pixels or less ends the build on screen, deleting any context;
//   3. a window context in use is kept (drawable and current again, tags 1 and 4);
//   4. otherwise any context goes and a new one is made: a window context drawing into the
//      window's port (tags 5, 6, 9), or an offscreen context with its own 32-bit world of at
//      most 2047 pixels a side (tags 10, 11, 17);
//   5. the projection every chart shares: the pane's shorter side spans -100 to 100.
// An offscreen context serves one drawing at a time: the copy into the pane (or the chart
// itself, for the recorded charts) lets it go, and its state goes back to a new context's,
// so nothing one chart switches on in OpenGL (lighting, culling) reaches the next. The
// process keeps one offscreen context for all of them (made at the first offscreen build,
// given a framebuffer of each drawing's size, freed at exit): a context made anew costs the
// renderer the compilation of its shaders again, at every drawing.
#include "viewer/core/ViewerInteraction.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/platform/OffscreenImages.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/draw/QuickDraw.h"
#include "platform/gl/GLContext.h"
#include "platform/windows/Windows.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"
#include "viewer/records/ChartSettingCodes.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The AGL error of a failed step by name, then the step.
int LogTheGLErrorOfThisStep(int32_t error, int tag)
{
    if (const char* name = GLErrorName(error)) SendCharMessage(name);
    else SendCharMessage("Unknown AGL ERR", static_cast<long>(error));
    SendCharMessage("Called in by: ", static_cast<long>(tag));
    return 0;
}

// A failed creation logs the missing pixel format under its own tag as well.
int LogTheFailedCreation(int creationTag, int formatTag)
{
    const int32_t error = GLGetError();
    if (error == AGL_BAD_PIXELFMT) LogTheGLErrorOfThisStep(error, formatTag);
    return LogTheGLErrorOfThisStep(error, creationTag);
}

// The projection the three-dimensional charts share, with the first light placed.
void SetTheSharedThreeDProjection(double width, double height)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (width <= 0 || height <= 0) width = height = 1;
    if (height >= width) glOrtho(-100, 100, -100 * height / width, 100 * height / width, -100, 100);
    else glOrtho(-100 * width / height, 100 * width / height, -100, 100, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const GLfloat light[4] = {-50.0f, 50.0f, 100.0f, 1.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, light);
}

// The offscreen context the process keeps. A drawing takes it (a second one at the same
// time, as a context a failed copy left behind, gets one of its own); once current its state
// is saved, and when the drawing lets it go that state comes back and no context stays
// current, so that nothing drawn without a context reaches the next drawing's.
struct SharedOffscreenContext {
    GLContextRef context = nullptr;
    bool taken = false;
    bool saved = false;
};
SharedOffscreenContext sharedOffscreen;

void FreeTheSharedOffscreenContext()
{
    if (sharedOffscreen.context) GLDestroyContext(sharedOffscreen.context);
    sharedOffscreen = {};
}

GLContextRef TakeAnOffscreenContext()
{
    if (sharedOffscreen.context) {
        if (sharedOffscreen.taken) return GLCreateContext(kGLContextOffscreen);
        sharedOffscreen.taken = true;
        return sharedOffscreen.context;
    }
    GLContextRef made = GLCreateContext(kGLContextOffscreen);
    if (!made) return nullptr;
    sharedOffscreen.context = made;
    sharedOffscreen.taken = true;
    // After the platform's first context: the context goes before the display closes.
    std::atexit(FreeTheSharedOffscreenContext);
    return made;
}

// The taken context current with its framebuffer: its fresh state saved.
void SaveTheOffscreenState(GLContextRef context)
{
    if (context != sharedOffscreen.context || sharedOffscreen.saved) return;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    sharedOffscreen.saved = true;
}

void LetTheContextGo(GLContextRef context)
{
    if (context != sharedOffscreen.context) {
        GLDestroyContext(context);
        return;
    }
    if (sharedOffscreen.saved && GLMakeCurrent(context)) {
        glPopClientAttrib();
        glPopAttrib();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    GLMakeCurrent(nullptr);
    sharedOffscreen.saved = false;
    sharedOffscreen.taken = false;
}

}  // namespace

int ViewerInteraction::ReturnZeroReportAGLError(int tag)
{
    return LogTheGLErrorOfThisStep(GLGetError(), tag);
}

int ViewerInteraction::CheckIfWeNeedToInitializeContext(int kind, longRect* clip)
{
    if (kind != kBXWindowContext && kind != kBXOffscreenContext) return 0;
    longRect r = chart.frame;
    const int32_t width = r.right - r.left, height = r.bottom - r.top;
    if (kind == kBXWindowContext && (width > kGLMaximumOffscreenSide || height > kGLMaximumOffscreenSide)) {
        const double larger = std::max(width, height);
        // The products are formed before the division so that a side that lands on 2047
        // is not one short.
        const int32_t newWidth =
            static_cast<int32_t>(std::trunc(r.left + width * static_cast<double>(+kGLMaximumOffscreenSide) / larger)) - r.left;
        const int32_t newHeight =
            static_cast<int32_t>(std::trunc(r.top + height * static_cast<double>(+kGLMaximumOffscreenSide) / larger)) - r.top;
        r.left += static_cast<int32_t>(std::trunc((width - newWidth) / 2.0));
        r.top += static_cast<int32_t>(std::trunc((height - newHeight) / 2.0));
        r.right = r.left + newWidth;
        r.bottom = r.top + newHeight;
    }
    r.left += drawing.globalOffset[0];
    r.right += drawing.globalOffset[0];
    r.top += drawing.globalOffset[1];
    r.bottom += drawing.globalOffset[1];

    Rect content{};
    GetContentRect(content);
    const longRect limit = clip ? *clip : r;
    const int32_t left = std::max(limit.left, r.left), top = std::max(limit.top, r.top);
    const int32_t right = std::min({limit.right, r.right, static_cast<int32_t>(content.right)});
    const int32_t bottom = std::min({limit.bottom, r.bottom, static_cast<int32_t>(content.bottom)});
    // On screen a pane clipped to a sliver has nothing to show, whatever the state (a
    // window build would otherwise go on with an empty buffer). Output draws the page, not
    // the window, so there the window's clip says nothing.
    if (!drawing.renderingOutput && (right - left <= 4 || bottom - top <= 4)) {
        if (openGL.state != 0) DeleteBXContext();
        return 0;
    }
    Rect buffer{static_cast<int16_t>(std::clamp(top, -32768, 32767)),
                static_cast<int16_t>(std::clamp(left, -32768, 32767)),
                static_cast<int16_t>(std::clamp(bottom, -32768, 32767)),
                static_cast<int16_t>(std::clamp(right, -32768, 32767))};
    // The buffer rectangle stays port-local (top first): the platform turns it over.
    const double paneWidth = r.right - r.left, paneHeight = r.bottom - r.top;
    // The window frame's viewport, from the buffer's own bottom: the pane may end below it.
    const GLint viewportX = r.left < left ? r.left - left : 0;
    const GLint viewportY = r.bottom > bottom ? bottom - r.bottom : 0;

    if (kind == kBXWindowContext && openGL.state == kBXWindowContext && openGL.context) {
        if (!GLSetDrawable(openGL.context, GetBaseWindowPort(), &buffer)) return ReturnZeroReportAGLError(1);
        if (!GLMakeCurrent(openGL.context)) return ReturnZeroReportAGLError(4);
        glViewport(viewportX, viewportY, static_cast<GLsizei>(paneWidth), static_cast<GLsizei>(paneHeight));
        SetTheSharedThreeDProjection(paneWidth, paneHeight);
        return 1;
    }
    if (openGL.state != 0 && !DeleteBXContext()) {
        SendCharMessage("@ context inconsist");
        return 0;
    }
    if (kind == kBXWindowContext) {
        GLContextRef made = GLCreateContext(kGLContextInWindow);
        if (!made) return LogTheFailedCreation(5, -5);
        int tag = 0;
        if (!GLSetDrawable(made, GetBaseWindowPort(), &buffer)) tag = 6;
        else if (!GLMakeCurrent(made)) tag = 9;
        if (tag) {
            ReturnZeroReportAGLError(tag);
            GLDestroyContext(made);
            return 0;
        }
        openGL.context = made;
        glViewport(viewportX, viewportY, static_cast<GLsizei>(paneWidth), static_cast<GLsizei>(paneHeight));
        SetTheSharedThreeDProjection(paneWidth, paneHeight);
        openGL.state = kBXWindowContext;
        return 1;
    }
    GLContextRef made = TakeAnOffscreenContext();
    if (!made) return LogTheFailedCreation(10, -10);
    openGL.context = made;
    long bufferLeft = 0, bufferTop = 0, bufferRight = chart.frame.right - chart.frame.left,
         bufferBottom = chart.frame.bottom - chart.frame.top;
    int ok = AttachNewOffscreenPortToContext(&bufferLeft, &bufferTop, &bufferRight, &bufferBottom);
    if (ok && !GLMakeCurrent(made)) ok = ReturnZeroReportAGLError(11);
    if (!ok) {
        // A context of a failed build is never in use: the next build starts clean.
        openGL.state = kBXOffscreenContext;
        DeleteBXContext();
        return 0;
    }
    SaveTheOffscreenState(made);
    glViewport(0, 0, static_cast<GLsizei>(bufferRight), static_cast<GLsizei>(bufferBottom));
    SetTheSharedThreeDProjection(chart.frame.right - chart.frame.left, chart.frame.bottom - chart.frame.top);
    openGL.state = kBXOffscreenContext;
    return 1;
}

int ViewerInteraction::AttachNewOffscreenPortToContext(long* left, long* top, long* right, long* bottom)
{
    if (!left || !top || !right || !bottom) return 0;
    if (openGL.offscreen) {
        UnlockPixels(GetGWorldPixMap(openGL.offscreen));
        DisposeGWorld(openGL.offscreen);
        openGL.offscreen = nullptr;
        SendCharMessage("This should not happen 232323sd");
    }
    if (*bottom < *top) std::swap(*top, *bottom);
    const auto edge = [](long v) { return static_cast<int16_t>(std::clamp<long>(v, -32768, 32767)); };
    Rect bounds{edge(*top), edge(*left), edge(*bottom), edge(*right)};
    openGL.reduction[0] = openGL.reduction[1] = 1.0;
    if (*right - *left > kGLMaximumOffscreenSide) {
        bounds.right = edge(*left + kGLMaximumOffscreenSide);
        openGL.reduction[0] = static_cast<double>(*right - *left) / static_cast<double>(+kGLMaximumOffscreenSide);
    }
    if (*bottom - *top > kGLMaximumOffscreenSide) {
        bounds.bottom = edge(*top + kGLMaximumOffscreenSide);
        openGL.reduction[1] = static_cast<double>(*bottom - *top) / static_cast<double>(+kGLMaximumOffscreenSide);
    }
    *right = static_cast<long>(std::trunc(*right * (1.0 / openGL.reduction[0])));
    *bottom = static_cast<long>(std::trunc(*bottom * (1.0 / openGL.reduction[1])));
    openGL.offscreenBounds = bounds;
    GWorldPtr world = nullptr;
    if (NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0) != noErr || !world) {
        SendCharMessage("Offscreen mem err dfdd");
        return 0;
    }
    if (!LockPixels(GetGWorldPixMap(world))) {
        DisposeGWorld(world);
        SendCharMessage("Offscreen Lock err dd");
        return 0;
    }
    openGL.offscreen = world;
    if (!GLAttachOffscreen(openGL.context, bounds.right - bounds.left, bounds.bottom - bounds.top))
        return ReturnZeroReportAGLError(17);
    return 1;
}

void ViewerInteraction::CopyOffscreenWorldIntoPortAndKillContextAndOffScreen(longRect* pane, GraphicsPort* port)
{
    if (!openGL.offscreen || !pane) return;
    // The drawing read into the world ends the buffer's use; a failed read leaves both for
    // the next build to delete.
    if (!GLReadIntoGWorldOpaque(openGL.context, openGL.offscreen)) return;
    if (!port) {
        Core_Sys_Beep(100);
        SendCharMessage("@sd io89");
    }
    const auto edge = [](long v) { return static_cast<int16_t>(std::clamp<long>(v, -32768, 32767)); };
    const Rect destination{edge(long(pane->top) + drawing.globalOffset[1]), edge(long(pane->left) + drawing.globalOffset[0]),
                           edge(long(pane->bottom) + drawing.globalOffset[1]),
                           edge(long(pane->right) + drawing.globalOffset[0])};
    if (port && port->GetCGContextForPort()) {
        float opacity = mirrors.opacities[4];
        if (pages.chartList) {
            opacity = 1.0f;
            if (TheViewersSwapSpaceClass* record = GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(pages.chartBeingDrawn)) {
                float fill = 0, line = 0, axis = 0, marker = 0;
                record->GetOpaqnessValues(&fill, &line, &axis, &marker, &opacity);
            }
        }
        SetAlphaForGWorldGeneratedByOPENGL(openGL.offscreen, opacity);
        // The image takes the world over and disposes of it when it is released.
        port->DrawAndLockGWorldInGraphicsPortSetItUpForCallbackRelease(openGL.offscreen, &destination);
        openGL.offscreen = nullptr;
    }
    if (!DeleteBXContext()) SendCharMessage("@ 455 jsa 7 12 j");
}

int ViewerDrawingLoop::DeleteBXContext()
{
    if (openGL.state == 0 || !openGL.context) return 0;
    LetTheContextGo(openGL.context);
    openGL.context = nullptr;
    openGL.state = 0;
    if (openGL.offscreen) {
        UnlockPixels(GetGWorldPixMap(openGL.offscreen));
        DisposeGWorld(openGL.offscreen);
        openGL.offscreen = nullptr;
    }
    return 1;
}

// ---- the 3-D view's settings (elevation, azimuth, roll, the scalings, the plane), which the
// palette's sliders and the 3-D dialogs set and the charts read

double ViewerInteraction::GetThreeDViewValue(int which) const
{
    if (which < 0 || which >= kThreeDViewSettingCount) return 0.0;
    return chart.sliderSettings[which];
}

void ViewerDialogs::SetThreeDViewValue(int which, double value)
{
    if (which < 0 || which >= kThreeDViewSettingCount) return;
    chart.sliderSettings[which] = value;
}
