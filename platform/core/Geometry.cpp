/*
 * Computes on points and rectangles with 32-bit coordinates and writes changes through a pointer
 * the caller supplies. Sums and differences are formed in 64 bits and narrowed by Clamp, and
 * mapping runs from MapRect through MapPt to MapCoordinate, one axis at a time. A null pointer
 * makes a call do nothing, or gives a fixed answer where a Boolean is returned.
 */
#include "platform/core/Geometry.h"

#include <algorithm>
#include <climits>

namespace {

int32_t Clamp(int64_t v)
{
    return (int32_t)std::clamp<int64_t>(v, INT32_MIN, INT32_MAX);
}

// Scales the distance from srcLow by dstSize / srcSize. Multiplying before dividing keeps the
// fraction until the end, where it is cut toward zero: 15 taken from 10..20 to 100..200 is 5 * 100
// / 10 + 100 = 150.
int32_t MapCoordinate(int32_t x, int32_t srcLow, int32_t srcHigh, int32_t dstLow, int32_t dstHigh)
{
    int64_t srcSize = (int64_t)srcHigh - srcLow;
    int64_t dstSize = (int64_t)dstHigh - dstLow;
    // Guards the division below: 7 with srcLow 5 and dstLow 100 lands on 102.
    if (srcSize == 0) return Clamp((int64_t)x - srcLow + dstLow);
    return Clamp(((int64_t)x - srcLow) * dstSize / srcSize + dstLow);
}

} // namespace

void SetPt(Point* pt, int32_t h, int32_t v)
{
    if (!pt) return;
    pt->h = h;
    pt->v = v;
}

Boolean EqualPt(Point a, Point b)
{
    return a.h == b.h && a.v == b.v;
}

void AddPt(Point src, Point* dst)
{
    if (!dst) return;
    dst->h = Clamp((int64_t)dst->h + src.h);
    dst->v = Clamp((int64_t)dst->v + src.v);
}

void SubPt(Point src, Point* dst)
{
    if (!dst) return;
    dst->h = Clamp((int64_t)dst->h - src.h);
    dst->v = Clamp((int64_t)dst->v - src.v);
}

void SetRect(Rect* r, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (!r) return;
    r->left = left;
    r->top = top;
    r->right = right;
    r->bottom = bottom;
}

void OffsetRect(Rect* r, int32_t dh, int32_t dv)
{
    if (!r) return;
    // The sides are clamped one by one, so a rectangle pushed against the end of the range loses
    // width or height.
    r->left = Clamp((int64_t)r->left + dh);
    r->right = Clamp((int64_t)r->right + dh);
    r->top = Clamp((int64_t)r->top + dv);
    r->bottom = Clamp((int64_t)r->bottom + dv);
}

void InsetRect(Rect* r, int32_t dh, int32_t dv)
{
    if (!r) return;
    Rect n;
    n.left = Clamp((int64_t)r->left + dh);
    n.right = Clamp((int64_t)r->right - dh);
    n.top = Clamp((int64_t)r->top + dv);
    n.bottom = Clamp((int64_t)r->bottom - dv);
    // Sides that meet count as empty: 0..10 inset by 5 gives 5..5 and is zeroed.
    if (EmptyRect(&n)) n = Rect{0, 0, 0, 0};
    *r = n;
}

Boolean SectRect(const Rect* a, const Rect* b, Rect* dst)
{
    if (!a || !b || !dst) return false;
    Rect n;
    n.left = std::max(a->left, b->left);
    n.top = std::max(a->top, b->top);
    n.right = std::min(a->right, b->right);
    n.bottom = std::min(a->bottom, b->bottom);
    // Touching rectangles share nothing: 0..10 and 10..20 give left 10 and right 10.
    if (EmptyRect(&n)) {
        *dst = Rect{0, 0, 0, 0};
        return false;
    }
    *dst = n;
    return true;
}

// An empty source is not skipped: (0, 0, 0, 0) stretches the result to the origin.
void UnionRect(const Rect* a, const Rect* b, Rect* dst)
{
    if (!a || !b || !dst) return;
    Rect n;
    n.left = std::min(a->left, b->left);
    n.top = std::min(a->top, b->top);
    n.right = std::max(a->right, b->right);
    n.bottom = std::max(a->bottom, b->bottom);
    *dst = n;
}

Boolean PtInRect(Point pt, const Rect* r)
{
    if (!r) return false;
    return pt.h >= r->left && pt.h < r->right && pt.v >= r->top && pt.v < r->bottom;
}

void Pt2Rect(Point a, Point b, Rect* dst)
{
    if (!dst) return;
    dst->left = std::min(a.h, b.h);
    dst->right = std::max(a.h, b.h);
    dst->top = std::min(a.v, b.v);
    dst->bottom = std::max(a.v, b.v);
}

Boolean EqualRect(const Rect* a, const Rect* b)
{
    if (!a || !b) return false;
    return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

Boolean EmptyRect(const Rect* r)
{
    if (!r) return true;
    return r->bottom <= r->top || r->right <= r->left;
}

void MapPt(Point* pt, const Rect* srcRect, const Rect* dstRect)
{
    if (!pt || !srcRect || !dstRect) return;
    pt->h = MapCoordinate(pt->h, srcRect->left, srcRect->right, dstRect->left, dstRect->right);
    pt->v = MapCoordinate(pt->v, srcRect->top, srcRect->bottom, dstRect->top, dstRect->bottom);
}

void MapRect(Rect* r, const Rect* srcRect, const Rect* dstRect)
{
    if (!r || !srcRect || !dstRect) return;
    // Point declares v before h, hence top before left.
    Point topLeft{r->top, r->left}, bottomRight{r->bottom, r->right};
    MapPt(&topLeft, srcRect, dstRect);
    MapPt(&bottomRight, srcRect, dstRect);
    r->top = topLeft.v;
    r->left = topLeft.h;
    r->bottom = bottomRight.v;
    r->right = bottomRight.h;
}
