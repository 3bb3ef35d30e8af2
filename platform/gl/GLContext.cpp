// Offscreen OpenGL through EGL on Mesa.
#include "platform/gl/GLContext.h"

#include "platform/core/System.h"
#include "platform/core/Untraced.h"
#include "platform/draw/QuickDraw.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <cairo.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

// Keeps OpenGL contexts that draw into framebuffers of their own and copies the finished frames
// out to window ports or GWorlds. The first context creation opens one EGL display, which all
// contexts share through the state behind G(), along with the framebuffer calls and the last
// error. A new context has no framebuffer until GLAttachOffscreen or GLSetDrawable gives it one,
// and GLFinish or the GWorld readers can copy a frame only after that. Failures leave a code for
// GLGetError.
struct GLContextRecord {
    int kind = 0;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface pbuffer = EGL_NO_SURFACE;  // only on the fall-back platform
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
    // The framebuffer's size, set only once it is complete and back to 0 when it is dropped, so 0
    // by 0 means there is nothing to read.
    int32_t width = 0;
    int32_t height = 0;
    CGrafPtr port = nullptr;  // window contexts: where GLFinish puts the frame
    // Set together with the port. Its left and top place the frame there; the size drawn comes
    // from width and height.
    Rect bufferRect{0, 0, 0, 0};
    // The last frame read back and its converted rows, kept for the next: a live redraw
    // reads a frame of the same size many times a second, and fresh buffers of that size
    // cost a page fault for every page each time.
    std::vector<uint8_t> readBack;
    // Rows in cairo's ARGB32 layout. GLFinish lets cairo read them in place, so they must not be
    // resized while that surface exists.
    std::vector<uint32_t> frame;
};

namespace {

// Entry points looked up at run time through EGL and shared by all contexts; loaded turns true
// only when every pointer was found.
struct FramebufferCalls {
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
    PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
    bool loaded = false;
};

struct GLState {
    // Set at the first attempt to open the display, whatever its result, so a failure is
    // remembered and not tried again.
    bool tried = false;
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;
    bool surfaceless = false;
    // One slot for all contexts: a later failure replaces an earlier one, and a success does not
    // clear it.
    int32_t error = AGL_NO_ERROR;
    FramebufferCalls fb;
};

GLState& G()
{
    static GLState state;
    return state;
}

// Records the code and returns 0, so that a function with an int result can fail in one statement.
// Those that return a pointer call it and then return nullptr.
int Fail(int32_t error)
{
    G().error = error;
    return 0;
}

bool HasExtension(const char* list, const char* name)
{
    if (!list) return false;
    size_t n = std::strlen(name);
    for (const char* p = std::strstr(list, name); p; p = std::strstr(p + 1, name)) {
        // Accepts whole names only, bounded by spaces or the ends of the list. Searching for
        // "EGL_EXT_platform" in "EGL_EXT_platform_base" finds the text, but the next character is
        // '_', so the search moves on.
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == 0)) return true;
    }
    return false;
}

// Runs at exit, and is registered even when no display could be opened, hence the test. The
// context is released first because EGL puts off destroying one that is still current.
void CloseDisplay()
{
    if (G().display != EGL_NO_DISPLAY) {
        eglMakeCurrent(G().display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglTerminate(G().display);
        G().display = EGL_NO_DISPLAY;
    }
    eglReleaseThread();
}

bool ChooseConfig(EGLDisplay display, EGLint surfaceType, EGLConfig* config)
{
    // The surface type is a mask of required bits: 0 asks for no kind of surface, which suits the
    // surfaceless platform. Depth is not asked for, since GLAttachOffscreen makes its own depth
    // buffer.
    const EGLint attributes[] = {EGL_SURFACE_TYPE,    surfaceType, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                 EGL_RED_SIZE,        8,           EGL_GREEN_SIZE,      8,
                                 EGL_BLUE_SIZE,       8,           EGL_NONE};
    EGLint count = 0;
    // eglChooseConfig also succeeds when nothing matches, so the count has to be checked too.
    return eglChooseConfig(display, attributes, config, 1, &count) && count > 0;
}

// The driver that eglInitialize loaded keeps blocks it allocated in its own globals. The
// display is opened once and stays open for the life of the process, but eglTerminate at
// exit unloads the driver, and those blocks then lose their last reference before the
// process ends (the leak check reports them from an unknown module). Marking every loaded
// driver module as never to be unloaded keeps them mapped, and their blocks reachable, to
// the end.
void KeepTheDriverModulesLoaded()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "/dri/")) {
                // RTLD_NOLOAD finds the module only if it is already in memory, and RTLD_NODELETE
                // stays in force after dlclose, which merely gives back the reference taken here.
                if (void* handle = dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
            }
            // Any other value would end the walk before the remaining modules were seen.
            return 0;
        },
        nullptr);
}

// The display, once: the surfaceless platform first, then the default (X) display with
// pbuffers.
bool OpenDisplay()
{
    GLState& g = G();
    if (g.tried) return g.display != EGL_NO_DISPLAY;
    g.tried = true;
    std::atexit(CloseDisplay);
    // Without a display this asks for the client extensions. The result is null where EGL does not
    // support that query, which HasExtension takes as an empty list.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            EGLint major, minor;
            if (d != EGL_NO_DISPLAY && eglInitialize(d, &major, &minor)) {
                // The display is stored only after the API and a config are settled too, so
                // elsewhere a stored display means one that is ready to use. A rejected one is
                // terminated here.
                if (eglBindAPI(EGL_OPENGL_API) && ChooseConfig(d, 0, &g.config)) {
                    g.display = d;
                    g.surfaceless = true;
                    KeepTheDriverModulesLoaded();
                    return true;
                }
                eglTerminate(d);
            }
        }
    }
    // Also reached when the surfaceless display initialized but had no usable config.
    if (PlatformHasDisplay()) {
        EGLDisplay d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        EGLint major, minor;
        if (d != EGL_NO_DISPLAY && eglInitialize(d, &major, &minor)) {
            if (eglBindAPI(EGL_OPENGL_API) && ChooseConfig(d, EGL_PBUFFER_BIT, &g.config)) {
                g.display = d;
                KeepTheDriverModulesLoaded();
                return true;
            }
            eglTerminate(d);
        }
    }
    return false;
}

bool LoadFramebufferCalls()
{
    FramebufferCalls& f = G().fb;
    if (f.loaded) return true;
#define QUOREL_LOAD(member, type, name) f.member = reinterpret_cast<type>(eglGetProcAddress(name))
    QUOREL_LOAD(genFramebuffers, PFNGLGENFRAMEBUFFERSPROC, "glGenFramebuffers");
    QUOREL_LOAD(deleteFramebuffers, PFNGLDELETEFRAMEBUFFERSPROC, "glDeleteFramebuffers");
    QUOREL_LOAD(bindFramebuffer, PFNGLBINDFRAMEBUFFERPROC, "glBindFramebuffer");
    QUOREL_LOAD(genRenderbuffers, PFNGLGENRENDERBUFFERSPROC, "glGenRenderbuffers");
    QUOREL_LOAD(deleteRenderbuffers, PFNGLDELETERENDERBUFFERSPROC, "glDeleteRenderbuffers");
    QUOREL_LOAD(bindRenderbuffer, PFNGLBINDRENDERBUFFERPROC, "glBindRenderbuffer");
    QUOREL_LOAD(renderbufferStorage, PFNGLRENDERBUFFERSTORAGEPROC, "glRenderbufferStorage");
    QUOREL_LOAD(framebufferRenderbuffer, PFNGLFRAMEBUFFERRENDERBUFFERPROC, "glFramebufferRenderbuffer");
    QUOREL_LOAD(checkFramebufferStatus, PFNGLCHECKFRAMEBUFFERSTATUSPROC, "glCheckFramebufferStatus");
#undef QUOREL_LOAD
    // With any call missing this stays false, and the next context creation looks them all up
    // again.
    f.loaded = f.genFramebuffers && f.deleteFramebuffers && f.bindFramebuffer && f.genRenderbuffers &&
               f.deleteRenderbuffers && f.bindRenderbuffer && f.renderbufferStorage && f.framebufferRenderbuffer &&
               f.checkFramebufferStatus;
    return f.loaded;
}

// Makes the context current and binds its own framebuffer again, in case drawing code left another
// one bound. The bind pointer is needed only once a framebuffer exists, and none can exist before
// GLCreateContext has loaded the calls.
bool MakeCurrent(GLContextRef c)
{
    GLState& g = G();
    EGLSurface s = c->pbuffer;
    if (!eglMakeCurrent(g.display, s, s, c->context)) return false;
    if (c->framebuffer) g.fb.bindFramebuffer(GL_FRAMEBUFFER, c->framebuffer);
    return true;
}

// Needs the context to be current, since the names belong to it. Clearing the size as well makes
// the next GLSetDrawable with a real size attach a new framebuffer instead of taking the old one
// as a match.
void DropFramebuffer(GLContextRef c)
{
    if (!c->framebuffer) return;
    FramebufferCalls& f = G().fb;
    f.bindFramebuffer(GL_FRAMEBUFFER, 0);
    f.deleteFramebuffers(1, &c->framebuffer);
    f.deleteRenderbuffers(1, &c->color);
    f.deleteRenderbuffers(1, &c->depth);
    c->framebuffer = c->color = c->depth = 0;
    c->width = c->height = 0;
}

// The frame as premultiplied ARGB32 rows, top first. An opaque read ignores the buffer's
// alpha: a drawing made for a buffer without alpha bits clears to any alpha it likes, and
// its colour is what it shows.
QUOREL_UNTRACED bool ReadFrame(GLContextRef c, std::vector<uint32_t>* pixels, bool opaque = false)
{
    if (!c->framebuffer || c->width <= 0 || c->height <= 0) return false;
    std::vector<uint8_t>& rgba = c->readBack;
    rgba.resize(static_cast<size_t>(c->width) * c->height * 4);
    // Rows must be packed without padding to fit the buffer. With an alignment of 8, a row 3
    // pixels wide would take 16 bytes instead of 12 and the read would run past the end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, c->width, c->height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    pixels->resize(static_cast<size_t>(c->width) * c->height);
    for (int32_t y = 0; y < c->height; ++y) {
        // OpenGL returns the bottom row first, so the rows are turned over: in a frame 3 high, row
        // 0 comes from row 2 of the read.
        const uint8_t* src = rgba.data() + static_cast<size_t>(c->height - 1 - y) * c->width * 4;
        uint32_t* dst = pixels->data() + static_cast<size_t>(y) * c->width;
        if (opaque) {
            // Alpha 255: premultiplying leaves each component as it is.
            for (int32_t x = 0; x < c->width; ++x)
                dst[x] = 0xff000000u | (uint32_t(src[4 * x]) << 16) | (uint32_t(src[4 * x + 1]) << 8) | src[4 * x + 2];
            continue;
        }
        for (int32_t x = 0; x < c->width; ++x) {
            uint32_t r = src[4 * x], g = src[4 * x + 1], b = src[4 * x + 2], a = opaque ? 255 : src[4 * x + 3];
            // Adding 127 rounds the division to nearest. Red 200 at alpha 128 gives (25600 + 127)
            // / 255 = 100; alpha 0 gives 0, and alpha 255 leaves 200 as it is.
            r = (r * a + 127) / 255;
            g = (g * a + 127) / 255;
            b = (b * a + 127) / 255;
            dst[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    return true;
}

}  // namespace

// Returns a context that is current but has no framebuffer yet, or null with a code that tells
// which stage failed. The caller owns it and ends it with GLDestroyContext.
GLContextRef GLCreateContext(int kind)
{
    if (kind != kGLContextInWindow && kind != kGLContextOffscreen) {
        Fail(AGL_BAD_VALUE);
        return nullptr;
    }
    if (!OpenDisplay()) {
        Fail(AGL_BAD_PIXELFMT);
        return nullptr;
    }
    GLState& g = G();
    // The bound API is a setting of each thread, and OpenDisplay binds it only on the thread that
    // first opened the display.
    eglBindAPI(EGL_OPENGL_API);
    // No profile asked for: Mesa gives a compatibility context, with the fixed-function
    // pipeline and feedback mode the charts use.
    EGLContext context = eglCreateContext(g.display, g.config, EGL_NO_CONTEXT, nullptr);
    if (context == EGL_NO_CONTEXT) {
        Fail(AGL_BAD_CONTEXT);
        return nullptr;
    }
    auto* c = new GLContextRecord;
    c->kind = kind;
    c->context = context;
    // Without surfaceless support a context needs some surface to become current. One pixel is
    // enough, because the drawing goes to the framebuffer object.
    if (!g.surfaceless) {
        const EGLint attributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        c->pbuffer = eglCreatePbufferSurface(g.display, g.config, attributes);
        if (c->pbuffer == EGL_NO_SURFACE) {
            eglDestroyContext(g.display, context);
            delete c;
            Fail(AGL_BAD_DRAWABLE);
            return nullptr;
        }
    }
    // The calls are looked up with the context current. If that fails, GLDestroyContext can still
    // clean up: the framebuffer is 0, so none of the missing calls is used.
    if (!MakeCurrent(c) || !LoadFramebufferCalls()) {
        GLDestroyContext(c);
        Fail(AGL_BAD_CONTEXT);
        return nullptr;
    }
    return c;
}

// Gives the context a new framebuffer and discards the old one with its contents, even for the
// same size. A size out of range is refused before anything changes; after a later failure to
// complete the framebuffer, the context has none.
int GLAttachOffscreen(GLContextRef c, int32_t width, int32_t height)
{
    if (!c) return Fail(AGL_BAD_CONTEXT);
    if (width < 1 || height < 1 || width > kGLMaximumOffscreenSide || height > kGLMaximumOffscreenSide) {
        return Fail(AGL_BAD_VALUE);
    }
    if (!MakeCurrent(c)) return Fail(AGL_BAD_CONTEXT);
    DropFramebuffer(c);
    FramebufferCalls& f = G().fb;
    f.genFramebuffers(1, &c->framebuffer);
    f.bindFramebuffer(GL_FRAMEBUFFER, c->framebuffer);
    f.genRenderbuffers(1, &c->color);
    f.bindRenderbuffer(GL_RENDERBUFFER, c->color);
    f.renderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    f.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, c->color);
    f.genRenderbuffers(1, &c->depth);
    f.bindRenderbuffer(GL_RENDERBUFFER, c->depth);
    f.renderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    f.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, c->depth);
    if (f.checkFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        DropFramebuffer(c);
        return Fail(AGL_BAD_OFFSCREEN);
    }
    c->width = width;
    c->height = height;
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    // The viewport does not follow the framebuffer. It starts out with the size of the surface the
    // context was first made current with, which is one pixel for the pbuffer.
    glViewport(0, 0, width, height);
    return 1;
}

// Ties a window context to a place in a port, where GLFinish will draw. A null port only detaches
// and keeps the framebuffer, so attaching again at the same size costs no new buffers.
int GLSetDrawable(GLContextRef c, CGrafPtr port, const Rect* bufferRect)
{
    if (!c) return Fail(AGL_BAD_CONTEXT);
    if (!port) {
        c->port = nullptr;
        return 1;
    }
    if (c->kind != kGLContextInWindow || !bufferRect) return Fail(AGL_BAD_DRAWABLE);
    int32_t width = bufferRect->right - bufferRect->left, height = bufferRect->bottom - bufferRect->top;
    // Only a change of size needs new buffers. A rectangle from 20 to 320 across and 10 to 210
    // down is 300 by 200, and moving it by 50 just stores the new position.
    if (width != c->width || height != c->height) {
        // GLAttachOffscreen has already recorded the reason.
        if (!GLAttachOffscreen(c, width, height)) return 0;
    }
    c->port = port;
    c->bufferRect = *bufferRect;
    return 1;
}

// Null releases whatever context is current, and succeeds even if no display was ever opened.
int GLMakeCurrent(GLContextRef c)
{
    if (!c) {
        if (G().display != EGL_NO_DISPLAY) eglMakeCurrent(G().display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        return 1;
    }
    return MakeCurrent(c) ? 1 : Fail(AGL_BAD_CONTEXT);
}

// Waits for the drawing to end, then copies the frame into the port. For an offscreen context, or
// a window context with no port, the wait is all it does.
int GLFinish(GLContextRef c)
{
    if (!c || !MakeCurrent(c)) return Fail(AGL_BAD_CONTEXT);
    glFinish();
    if (c->kind != kGLContextInWindow || !c->port) return 1;
    std::vector<uint32_t>& pixels = c->frame;
    if (!ReadFrame(c, &pixels, true)) return Fail(AGL_BAD_OFFSCREEN);
    // The surface borrows the pixels without copying them, so c->frame has to stay untouched until
    // the surface is destroyed below.
    cairo_surface_t* frame = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                 CAIRO_FORMAT_ARGB32, c->width, c->height,
                                                                 c->width * 4);
    cairo_t* cr = GetPortCairoContext(c->port);
    if (cr) {
        cairo_save(cr);
        // Replaces what the port held instead of blending over it. The save and restore around
        // this keep the operator and source from leaking into the port's later drawing.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, frame, c->bufferRect.left, c->bufferRect.top);
        cairo_rectangle(cr, c->bufferRect.left, c->bufferRect.top, c->width, c->height);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_surface_destroy(frame);
    QDFlushPortBuffer(c->port, nullptr);
    return 1;
}

namespace {

// Copies the top left part that the frame and the GWorld have in common: an 80 by 60 frame in a
// 100 by 50 GWorld fills 80 by 50, and the other pixels keep their values.
int ReadIntoGWorld(GLContextRef c, GWorldPtr gworld, bool opaque)
{
    if (!c) return Fail(AGL_BAD_CONTEXT);
    if (!gworld) return Fail(AGL_BAD_POINTER);
    if (!MakeCurrent(c)) return Fail(AGL_BAD_CONTEXT);
    PixMapHandle pm = GetGWorldPixMap(gworld);
    // The frame is copied as whole 32-bit pixels, with no conversion to other depths.
    if (!pm || GetPixDepth(pm) != 32) return Fail(AGL_BAD_OFFSCREEN);
    std::vector<uint32_t>& pixels = c->frame;
    if (!ReadFrame(c, &pixels, opaque)) return Fail(AGL_BAD_OFFSCREEN);
    LockPixels(pm);
    Rect bounds;
    GetPixBounds(pm, &bounds);
    auto* base = reinterpret_cast<unsigned char*>(GetPixBaseAddr(pm));
    int32_t rowBytes = GetPixRowBytes(pm);
    int32_t w = std::min(bounds.right - bounds.left, c->width);
    int32_t h = std::min(bounds.bottom - bounds.top, c->height);
    if (!base || rowBytes < w * 4) {
        UnlockPixels(pm);
        return Fail(AGL_BAD_OFFSCREEN);
    }
    // Cairo must finish its pending drawing before the pixels are written behind its back, and be
    // told afterwards that they changed, or it could go on using stale contents.
    if (cairo_surface_t* s = GetPortSurface(gworld)) cairo_surface_flush(s);
    for (int32_t y = 0; y < h; ++y) {
        // Row by row, because the GWorld's rows may be longer than the frame's.
        std::memcpy(base + static_cast<size_t>(y) * rowBytes, pixels.data() + static_cast<size_t>(y) * c->width,
                    static_cast<size_t>(w) * 4);
    }
    if (cairo_surface_t* s = GetPortSurface(gworld)) cairo_surface_mark_dirty(s);
    UnlockPixels(pm);
    return 1;
}

}  // namespace

// Keeps the frame's alpha, with the colours premultiplied by it.
int GLReadIntoGWorld(GLContextRef c, GWorldPtr gworld)
{
    return ReadIntoGWorld(c, gworld, false);
}

int GLReadIntoGWorldOpaque(GLContextRef c, GWorldPtr gworld)
{
    return ReadIntoGWorld(c, gworld, true);
}

// The framebuffer goes first, while its context can still be made current. The context is then
// released so that EGL destroys it at once. Afterwards the calling thread has no current context,
// even if another one was current before, so the caller must choose one again.
void GLDestroyContext(GLContextRef c)
{
    if (!c) return;
    GLState& g = G();
    if (MakeCurrent(c)) DropFramebuffer(c);
    eglMakeCurrent(g.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (c->pbuffer != EGL_NO_SURFACE) eglDestroySurface(g.display, c->pbuffer);
    eglDestroyContext(g.display, c->context);
    delete c;
}

// Reading the code also clears it, so a second call returns AGL_NO_ERROR until something else
// fails.
int32_t GLGetError()
{
    int32_t e = G().error;
    G().error = AGL_NO_ERROR;
    return e;
}

const char* GLErrorName(int32_t error)
{
    static const char* const kNames[] = {
        "AGL_BAD_ATTRIBUTE", "AGL_BAD_PROPERTY", "AGL_BAD_PIXELFMT", "AGL_BAD_RENDINFO",  "AGL_BAD_CONTEXT",
        "AGL_BAD_DRAWABLE",  "AGL_BAD_GDEV",     "AGL_BAD_STATE",    "AGL_BAD_VALUE",     "AGL_BAD_MATCH",
        "AGL_BAD_ENUM",      "AGL_BAD_OFFSCREEN", "AGL_BAD_FULLSCREEN", "AGL_BAD_WINDOW", "AGL_BAD_POINTER",
        "AGL_BAD_MODULE",    "AGL_BAD_ALLOC"};
    if (error == AGL_NO_ERROR) return "AGL_NO_ERROR";
    // The code's distance from AGL_BAD_ATTRIBUTE is the index, so the names must stay in the
    // numeric order of the codes. Codes outside the range give null, which callers have to expect.
    if (error >= AGL_BAD_ATTRIBUTE && error <= AGL_BAD_ALLOC) return kNames[error - AGL_BAD_ATTRIBUTE];
    return nullptr;
}

// Either pointer may be null if that side is not wanted. A null context, or one without a
// framebuffer, gives 0.
void GLGetOffscreenSize(GLContextRef c, int32_t* width, int32_t* height)
{
    if (width) *width = c ? c->width : 0;
    if (height) *height = c ? c->height : 0;
}
