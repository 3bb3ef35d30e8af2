#pragma once
// Offscreen OpenGL: a compatibility-profile context (fixed-function immediate mode and
// feedback mode work) made through EGL's surfaceless platform on Mesa, with a pbuffer on
// the X display as the fall-back, rendering into a framebuffer object with RGBA8 colour
// and a 24-bit depth buffer of at most 2047 pixels in each direction. On a machine
// without a GPU Mesa's software rasteriser draws.
//
// Failures are reported as the error numbers of the rendering-context table, read (and
// cleared) with GLGetError, so that callers log them by name as before.
#include "platform/core/MacTypes.h"
#include "platform/draw/DrawTypes.h"

#include <cstdint>

struct GLContextRecord;
typedef GLContextRecord* GLContextRef;

enum : int {
    kGLContextInWindow = 1,  // renders offscreen too; GLFinish copies the frame into the port
    kGLContextOffscreen = 2
};

enum : int32_t {
    kGLMaximumOffscreenSide = 2047
};

// The error numbers and their names.
enum : int32_t {
    AGL_NO_ERROR = 0,
    AGL_BAD_ATTRIBUTE = 10000,
    AGL_BAD_PROPERTY = 10001,
    AGL_BAD_PIXELFMT = 10002,
    AGL_BAD_RENDINFO = 10003,
    AGL_BAD_CONTEXT = 10004,
    AGL_BAD_DRAWABLE = 10005,
    AGL_BAD_GDEV = 10006,
    AGL_BAD_STATE = 10007,
    AGL_BAD_VALUE = 10008,
    AGL_BAD_MATCH = 10009,
    AGL_BAD_ENUM = 10010,
    AGL_BAD_OFFSCREEN = 10011,
    AGL_BAD_FULLSCREEN = 10012,
    AGL_BAD_WINDOW = 10013,
    AGL_BAD_POINTER = 10014,
    AGL_BAD_MODULE = 10015,
    AGL_BAD_ALLOC = 10016
};

// Null on failure: AGL_BAD_PIXELFMT when no EGL platform gives an OpenGL configuration,
// AGL_BAD_CONTEXT when the context cannot be made, AGL_BAD_VALUE for an unknown kind.
GLContextRef GLCreateContext(int kind);
// Gives the context a new framebuffer of width x height (the old one goes) and makes it
// current. AGL_BAD_VALUE for a side below 1 or above 2047, AGL_BAD_OFFSCREEN when the
// framebuffer is not complete. Answers 1 or 0.
int GLAttachOffscreen(GLContextRef context, int32_t width, int32_t height);
// For a window context: the port the frame goes to and where (port-local), sizing the
// framebuffer to the rectangle. Null port detaches.
int GLSetDrawable(GLContextRef context, CGrafPtr port, const Rect* bufferRect);
// Makes the context current (null: none). Answers 1 or 0 (AGL_BAD_CONTEXT).
int GLMakeCurrent(GLContextRef context);
// Waits for the drawing; a window context then copies its frame into its port, opaque.
int GLFinish(GLContextRef context);
// Copies the frame into a 32-bit offscreen world: rows turned top first, converted to
// premultiplied ARGB32, the overlapping part of the two sizes. Answers 1 or 0.
int GLReadIntoGWorld(GLContextRef context, GWorldPtr gworld);
// The same with every pixel taken as opaque, whatever alpha the drawing left: for drawings
// made as for a buffer without alpha bits (the charts clear to a transparent white).
int GLReadIntoGWorldOpaque(GLContextRef context, GWorldPtr gworld);
void GLDestroyContext(GLContextRef context);
int32_t GLGetError();
// The name of an error number ("AGL_BAD_VALUE"), or null outside the table.
const char* GLErrorName(int32_t error);
// The framebuffer's size (0 without one).
void GLGetOffscreenSize(GLContextRef context, int32_t* width, int32_t* height);
