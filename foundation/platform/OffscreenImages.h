#pragma once
// Offscreen worlds given their alpha (plain, or keyed on white for OpenGL renderings),
// images over a world's pixels, colour patterns as pictures and images, the keyboard focus,
// waiting a number of ticks, and small rectangle helpers. A 32-bit world is premultiplied
// ARGB32 in native (little-endian) order: the alpha is the fourth byte of a pixel; worlds of
// other depths are left untouched.
#include "platform/controls/Controls.h"
#include "platform/core/MacTypes.h"
#include "platform/draw/DrawTypes.h"
#include "platform/draw/Quartz.h"
#include "platform/windows/Windows.h"

// Opacity clamped to 0..1; every pixel's alpha becomes (int)(opacity x 255) and its colour
// bytes are scaled by alpha/255 (the premultiplied form). 0 without a pixel map, the depth for
// a world of another depth, else 1. Callers set alpha once on freshly drawn opaque content.
int SetAlphaForGWorld(GWorldPtr world, double opacity);
int SetAlphaForGWorld_Intel_Is_THE_CPU(GWorldPtr world, double opacity);
// The same, except that pure white pixels (colour bytes adding to 765) get alpha 0.
int SetAlphaForGWorldGeneratedByOPENGL(GWorldPtr world, double opacity);
int SetAlphaForGWorldGeneratedByOPENGL_Intel_Is_THE_CPU(GWorldPtr world, double opacity);

// A new image (CGImageRelease) over the world's pixels, declared as the world lays them out
// (premultiplied, alpha first, 32-bit little-endian words); the world must outlive it. Null
// for another depth or on failure.
CGImageRef CreateCGImageFromGWorld(GWorldPtr world);
// A new picture (KillPicture) of (0, 0, width, height) filled with the pattern; null when no
// region for saving the clip can be made.
PicHandle CreatePicHandleFromPixPatHandle(PixPatHandle pattern, long width, long height);
// That picture as an opaque image that owns its world; null on any failure.
CGImageRef CreateCGImageFromPixPatHandle(PixPatHandle pattern, long width, long height);

// Gives the control the focus unless it has it already.
void BxSetKeyboardFocus(WindowRef window, ControlRef control);
// Waits until the tick count has reached its value at the call plus n (on the platform clock,
// so the fake clock of the tests advances instead).
void WaitForThisNumberOfTicks(double n);

Rect* ExpandRectangle(Rect* r, int n);
int RectMidpointX(const Rect* r);
int RectMidpointY(const Rect* r);
int RectWidthX(const Rect* r);
int RectWidthY(const Rect* r);
// a / b, or 1 when b is 0.
double GetRatio(double a, double b);
