/*
 * Adapts rectangles and outlines to QuickDraw calls that depend on the current port, so the caller
 * must have set the right port beforehand.
 */
#include "foundation/platform/PortGeometry.h"

#include "foundation/geometry/PlaneGeometry.h"
#include "platform/draw/QuickDraw.h"

#include <utility>

// Corners put in order, then both mapped by the conversion.
static void ConvertOrderedCorners(Rect* r, void (*convert)(Point*))
{
    if (!r) return;
    // A rectangle with top 90 and bottom 10 becomes 10 to 90, so the result is ordered even when
    // the input was not.
    if (r->bottom < r->top) std::swap(r->top, r->bottom);
    if (r->right < r->left) std::swap(r->left, r->right);
    // A Point holds v before h, hence top before left.
    Point a{r->top, r->left}, b{r->bottom, r->right};
    convert(&a);
    convert(&b);
    r->top = a.v;
    r->left = a.h;
    r->bottom = b.v;
    r->right = b.h;
}

void GlobalToLocalRect(Rect* r) { ConvertOrderedCorners(r, GlobalToLocal); }
void LocalToGlobalRect(Rect* r) { ConvertOrderedCorners(r, LocalToGlobal); }

void FrameFourCorners(const FourCorners* corners)
{
    if (!corners) return;
    MoveTo(corners->corner[0].x, corners->corner[0].y);
    for (int i = 1; i < 4; ++i) LineTo(corners->corner[i].x, corners->corner[i].y);
    // The pen draws three sides in the loop and returns to the first corner here to close the
    // outline.
    LineTo(corners->corner[0].x, corners->corner[0].y);
}

int AnyOverlapBetweenTheRgnAndTheRect(RgnHandle region, const longRect* lrect)
{
    if (!region || !lrect) return 0;
    Rect r;
    // RectInRgn takes a QuickDraw Rect, so the longRect is converted first.
    CopylongRectToRect(lrect, &r);
    return RectInRgn(&r, region) ? 1 : 0;
}
