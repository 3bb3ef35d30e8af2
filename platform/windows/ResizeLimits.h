#pragma once
// The content sizes (h = width, v = height) within which the user may resize a window: the
// toolkit's geometry hints. A null point keeps that limit, a zero one removes it.
#include "platform/windows/Windows.h"

OSStatus SetWindowResizeLimits(WindowRef window, const Point* minimum, const Point* maximum);
OSStatus GetWindowResizeLimits(WindowRef window, Point* minimum, Point* maximum);
