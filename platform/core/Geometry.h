#pragma once
// Point and rectangle arithmetic in QuickDraw's conventions: a rectangle covers
// [left, right) x [top, bottom); an empty rectangle has no area. Results that would
// leave the 32-bit range are held at its ends, never wrapped.
#include "platform/core/MacTypes.h"

void SetPt(Point* pt, int32_t h, int32_t v);
Boolean EqualPt(Point a, Point b);
// dst += src; dst -= src.
void AddPt(Point src, Point* dst);
void SubPt(Point src, Point* dst);

void SetRect(Rect* r, int32_t left, int32_t top, int32_t right, int32_t bottom);
void OffsetRect(Rect* r, int32_t dh, int32_t dv);
// Moves every side inwards (outwards for negative values); a result without area
// becomes (0, 0, 0, 0).
void InsetRect(Rect* r, int32_t dh, int32_t dv);
// The intersection in *dst (which may be one of the sources); false and (0, 0, 0, 0)
// when the two do not overlap.
Boolean SectRect(const Rect* a, const Rect* b, Rect* dst);
void UnionRect(const Rect* a, const Rect* b, Rect* dst);
Boolean PtInRect(Point pt, const Rect* r);
void Pt2Rect(Point a, Point b, Rect* dst);
Boolean EqualRect(const Rect* a, const Rect* b);
Boolean EmptyRect(const Rect* r);
// Maps a point or rectangle from srcRect's frame into dstRect's, scaling by the ratio of
// their sizes; a source without width or height only shifts along that axis.
void MapPt(Point* pt, const Rect* srcRect, const Rect* dstRect);
void MapRect(Rect* r, const Rect* srcRect, const Rect* dstRect);
