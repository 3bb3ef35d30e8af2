#pragma once
// Rectangles of the three kinds the system places things in (the Toolbox Rect, the 32-bit
// longRect for screen and page pixels and the DFPRect of doubles for world coordinates),
// the conversions between them, mapping between frames, containment and overlap tests for
// hit testing and label placement, and small plane-geometry operations.
//
// longRect and DFPRect keep their sides as top, bottom, left, right and the Toolbox Rect
// as top, left, bottom, right: conversions map by name. Rect holds 32-bit sides, so every
// copy into it keeps the whole value (nothing wraps at 16 bits). Most operations expect
// normalised rectangles (top <= bottom, left <= right); the ones that normalise say so.
#include "foundation/numeric/PlaneRecords.h"
#include "platform/core/MacTypes.h"

#include <cstdint>

// ---- conversions

void CopyRectTolongRect(const Rect* rect, longRect* lrect);
void CopylongRectToRect(const longRect* lrect, Rect* rect);
void CopyRectToDFPRect(const Rect* rect, DFPRect* drect);
void CopylongRectToDFPRect(const longRect* lrect, DFPRect* drect);
// NearestInteger of each side (halves up; saturating at the 32-bit range).
void CopyDFPRectTolongRectNearest(const DFPRect* drect, longRect* lrect);
// Each side truncated toward zero (saturating).
void CopyDFPRectTolongRectDirectTruncation(const DFPRect* drect, longRect* lrect);
// NearestInteger of each side.
void CopyDFPRectToRect(const DFPRect* drect, Rect* rect);
// Note the argument order: left, top, right, bottom.
void SetlongRect(longRect* lrect, int32_t left, int32_t top, int32_t right, int32_t bottom);

// ---- mapping between frames (the old frame must have extent)

void MapDFPPointFromOldToNewDFPRect(double* x, double* y, const DFPRect* oldRect, const DFPRect* newRect);
void MapDFPRectFromOldToNewDFPRect(DFPRect* rect, const DFPRect* oldRect, const DFPRect* newRect);

// ---- normalising, moving and measuring

// Exchange left and right when right < left, and top and bottom when bottom < top; each
// returns its rectangle.
longRect* ChecklongRectangle(longRect* lrect);
longRect* EnsureConsistentMinMaxOflongRect(longRect* lrect);
DFPRect* EnsureConsistentMinMaxOfDFPRect(DFPRect* drect);
Rect* CheckRectangle(Rect* rect);

void OffsetlongRect(longRect* lrect, int32_t dx, int32_t dy);
void OffsetlongRectAndDFPRect(longRect* lrect, DFPRect* drect, int32_t dx, int32_t dy);
void OffsetFourCorners(FourCorners* corners, int32_t dx, int32_t dy);
// a becomes the smallest rectangle holding a and b.
void ExpandFirstlongRectToCoverBothRects(longRect* a, const longRect* b);

// right - left and bottom - top (held inside the 32-bit range for the integer kinds).
int32_t WidthOfRect(const longRect* lrect);
int32_t HeightOfRect(const longRect* lrect);
int32_t WidthOfRect(const Rect* rect);
int32_t HeightOfRect(const Rect* rect);
double WidthOfRect(const DFPRect* drect);
double HeightOfRect(const DFPRect* drect);

// 1 unless top < bottom and left < right.
int EmptyRectangle(const longRect* lrect);
// Exact equality of every field (a NaN side makes DFPRects unequal). EqualRect of the
// Toolbox Rect is the platform's.
int EquallongRect(const longRect* a, const longRect* b);
int EqualDFPRect(const DFPRect* a, const DFPRect* b);
int EqualFourCorners(const FourCorners* a, const FourCorners* b);

// ---- containment and overlap (1 yes, 0 no)

// top <= v <= bottom and left <= h <= right: the vertical coordinate comes first.
int InsideRect(int32_t v, int32_t h, const longRect* lrect);
// Edges included; either order of each pair of sides.
int PtInDFPRect(double x, double y, const DFPRect* drect);
// Even-odd crossing rule over the four corners: an edge counts when y lies in the half-open
// interval between its ends, and the flag toggles when x lies left of the crossing. A point
// on a left or lower edge is inside; one on a right or upper edge is outside.
int PtInFourCorners(double x, double y, const FourCorners* corners);
// Some corner of b lies strictly inside a.
int AnyElementOFSecondlonRectInFirst(const longRect* a, const longRect* b);
// Normalise both rectangles in place (the caller's rectangles change), give a zero width
// or height the extent 2, and intersect. The margin form first moves the top of a up and
// the bottom of b down by the margin.
int AnyOverlapBetweenTheTwoRects(longRect* a, longRect* b);
int AnyOverlapBetweenTheTwoRects(longRect* a, longRect* b, int32_t margin);
// Normalise both in place; touching edges overlap.
int AnyVerticalOverlapBetweenTheTwoRects(longRect* a, longRect* b);
int AnyVerticalOverlapBetweenTheTwoRects(longRect* a, longRect* b, int32_t margin);

// ---- points and shapes

// Each coordinate min + (max - min) * 0.5, truncated toward zero.
void GetMidPoint(const longPoint* p, const longPoint* q, longPoint* out);
double DistanceBetweenlongPoints(const longPoint* p, const longPoint* q);
double DistanceBetweenXYPoints(double x1, double y1, double x2, double y2);
// 0 for collinear points; else 1 and the centre.
int GetCenterOfCircleFromThreePointsOnCircle(double x1, double y1, double x2, double y2, double x3, double y3,
                                             double* cx, double* cy);
// Semi-axis a along the ellipse's own x axis, b along its y axis, rotated by angle radians.
int IsPointInsideEllipse(double px, double py, double cx, double cy, double a, double b, double angle);
// Also writes the distance from the centre and an inverse reach: 1/a, or for a point found
// inside by the axis test 1 over the distance from the centre to the edge in its direction.
int IsPointInsideEllipseAlsoGetDistance(double px, double py, double cx, double cy, double a, double b, double angle,
                                        double* distance, double* inverseReach);
// The one of twelve points on the box's edges nearest to the point (the earlier one on
// ties): the bottom edge left to right at 0, 1/4, 1/2, 3/4 and 1 of the width, the middle
// of the right edge, the top edge right to left, the middle of the left edge.
void GetTheConnectionPointForNameBox(const longRect* box, Point point, Point* out);
