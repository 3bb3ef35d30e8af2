// Page objects: frames, origins and ends, flips, rotations, natural image sizes, the boxes
// of rotated text and the hit areas the selection and tracking code asks for.
//
// A frame change maps polygon points and group members from the old frame to the new one.
// Along an axis where the old frame has no extent (a one-point polygon, a zero-size frame)
// there is no ratio to scale by: points and members only move with the new frame's edge.
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/platform/DrawingUtilities.h"
#include "foundation/platform/QuartzStateHelpers.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/tables/BXTableObjects.h"
#include "numerics/polygon/PlainPolygon.h"
#include "numerics/polygon/SegmentTests.h"
#include "platform/core/Geometry.h"
#include "platform/core/Memory.h"
#include "platform/core/System.h"
#include "viewer/core/ViewerEditCommands.h"
#include "viewer/pageobjects/UndoStore.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// The two structs list their sides in different orders, Rect as top, left, bottom, right and
// longRect as top, bottom, left, right, so these positional initialisers must not be copied from
// one to the other.
Rect ToRect(const longRect& r) { return Rect{r.top, r.left, r.bottom, r.right}; }
longRect ToLongRect(const Rect& r) { return longRect{r.top, r.bottom, r.left, r.right}; }

// Where x goes when [oldLow, oldHigh] maps onto [newLow, newHigh]; with no old extent it
// only moves with the low edge.
double AlongTheFrameAxis(double x, double oldLow, double oldHigh, double newLow, double newHigh)
{
    if (oldHigh == oldLow) return x - oldLow + newLow;
    // With [10, 20] mapped onto [100, 140], x = 15 gives 100 + 5 * 40 / 10 = 120. An x outside the
    // old range is extrapolated, not clamped.
    return newLow + (x - oldLow) * (newHigh - newLow) / (oldHigh - oldLow);
}

// Turns (dx, dy) from (ox, oy) by minus the orientation (y grows downwards).
void Turn(double ox, double oy, double dx, double dy, int orientation, double* x, double* y)
{
    // The minus sign makes a positive orientation turn counterclockwise on the screen: at 90
    // degrees the offset (10, 0) becomes (0, -10), which is straight up.
    const double a = -orientation * M_PI / 180.0;
    *x = ox + dx * std::cos(a) - dy * std::sin(a);
    *y = oy + dx * std::sin(a) + dy * std::cos(a);
}
} // namespace

// ---- frames

void BXOtherPlotObjects::SetFrame(longRect* to)
{
    // An object with memberFlag set ignores frame changes, so a group has to lower the flag before
    // it resizes a member. The rectangle is also corrected in place below, so the caller gets back
    // the one that was really used.
    if (!to || state >= 100 || state < 0 || memberFlag) return;
    if (state == kPageObjectLine) {
        // A line may be perfectly horizontal or vertical, so its sides are only sorted and a zero
        // width or height is kept.
        if (to->left > to->right) std::swap(to->left, to->right);
        if (to->top > to->bottom) std::swap(to->top, to->bottom);
    } else {
        // Other objects keep at least one pixel each way. Reversed sides are not swapped here:
        // left 50 with right 20 becomes 50 to 51.
        if (to->right < to->left + 1) to->right = to->left + 1;
        if (to->bottom < to->top + 1) to->bottom = to->top + 1;
    }
    // This holds whole pixels at first. When the object is a group member, the group writes the
    // fractional sides over it once this call returns.
    scalingRect = {double(to->top), double(to->bottom), double(to->left), double(to->right)};
    // The old frame is copied because the cases below need both rectangles for their ratios.
    const longRect old = frame;
    if (reportChanges)
        if (ViewerEditCommands* v = Viewer()) v->PutCommandOnBXOtherPlotObjectsUndoStack(this, kUndoFrame, &frame);
    const Rect from = ToRect(old), dest = ToRect(*to);
    switch (state) {
    case kPageObjectPolygon:
    case kPageObjectFilledPolygon:
        if (polygon) {
            // Each point's precise twin is mapped and the point rounded from it: mapped by its
            // truncated pixels, every point crept toward the frame's top left at each change
            // of the page's scale until it settled, and a polygon looked at larger or smaller
            // and back changed its shape.
            const int32_t n = polygon->Howmany();
            // There are two entries per point, h then v. After a change in the number of points
            // all entries restart at zero, and the comparison below then loads the real
            // coordinates from the pixels.
            if (precisePoints.size() != size_t(2 * n)) precisePoints.assign(size_t(2 * n), 0.0);
            for (int32_t i = 0; i < n; ++i) {
                auto* p = static_cast<PageObjectPoint*>(polygon->GetPointerToDataAbsolutePos(i));
                if (!p) continue;
                double& h = precisePoints[size_t(2 * i)];
                double& v = precisePoints[size_t(2 * i + 1)];
                // A twin that no longer rounds to its point is stale, because something such as a
                // flip moved the pixel alone, and both coordinates are then taken from the point
                // again. Otherwise the fraction is kept: 3 in a frame 0 to 10 shrunk to 0 to 4
                // becomes 1.2, shown as 1, and comes back as 3, where the pixel alone would give
                // 2.5.
                if (NearestInteger(h) != p->h || NearestInteger(v) != p->v) h = p->h, v = p->v;
                h = AlongTheFrameAxis(h, old.left, old.right, to->left, to->right);
                v = AlongTheFrameAxis(v, old.top, old.bottom, to->top, to->bottom);
                p->h = NearestInteger(h);
                p->v = NearestInteger(v);
            }
        }
        break;
    case kPageObjectTextLine:
        if (reportChanges)
            if (ViewerEditCommands* v = Viewer()) v->PutCommandOnBXOtherPlotObjectsUndoStack(this, kUndoOrigin, &origin);
        // Text hangs on the bottom left corner of its frame. Point lists v before h, hence bottom
        // first.
        origin = {to->bottom, to->left};
        break;
    case kPageObjectLine: {
        // The new frame says nothing about the line's direction, so it is read from the old ends
        // before either is overwritten. A line with its origin at bottom left and its end at top
        // right keeps that slant in the new frame. Equal coordinates count as origin below or
        // origin right.
        const bool originAbove = origin.v < end.v, originLeft = origin.h < end.h;
        origin.v = originAbove ? to->top : to->bottom;
        end.v = originAbove ? to->bottom : to->top;
        origin.h = originLeft ? to->left : to->right;
        end.h = originLeft ? to->right : to->left;
        break;
    }
    case kPageObjectTextFrame: {
        // A scale that differs from the stored one means the page is being shown at another size:
        // only textScale follows and oneToOneRect stays. With the scale unchanged the box itself
        // was resized, and oneToOneRect is resized in proportion. Without an owner the second case
        // applies.
        const double scale = owner ? owner->GetImageWellScaling() : textScale;
        if (scale != textScale) {
            textScale = scale;
        } else {
            const double oldW = old.right - old.left, oldH = old.bottom - old.top;
            const double w = oneToOneRect.right - oneToOneRect.left, h = oneToOneRect.bottom - oneToOneRect.top;
            oneToOneRect.top = to->top;
            oneToOneRect.left = to->left;
            // If the frame goes from 200 to 300 wide, a oneToOneRect width of 100 becomes 150,
            // with fractions cut off. An old extent of zero leaves the size as it was.
            oneToOneRect.right = to->left + (oldW != 0 ? int32_t((to->right - to->left) / oldW * w) : int32_t(w));
            oneToOneRect.bottom = to->top + (oldH != 0 ? int32_t(h * ((to->bottom - to->top) / oldH)) : int32_t(h));
        }
        KillPDFObjectForTextBox();
        break;
    }
    case kPageObjectTable:
        if (table && allowTableReshaping && old.right != 32000) {
            const double oldW = old.right - old.left, oldH = old.bottom - old.top;
            // ScaleTable gets factors, not sizes: a width going from 100 to 150 passes 1.5. An
            // axis without old extent passes 1.0, which avoids a division by zero.
            table->ScaleTable(oldW != 0 ? (to->right - to->left) / oldW : 1.0,
                              oldH != 0 ? (to->bottom - to->top) / oldH : 1.0);
        }
        break;
    case kPageObjectGroup:
        if (members && passesChangesToMembers)
            for (int32_t i = 0; i < members->Howmany(); ++i) {
                auto* m = static_cast<BXOtherPlotObjects*>(members->GetItem(i));
                if (!m) continue;
                // SetFrame returns at once for an object whose memberFlag is set, so the flag is
                // down for the call and goes up again at the end of each pass.
                m->SetMemberFlag(0);
                if (old.right > old.left && old.bottom > old.top) {
                    // The member's precise frame is mapped and its pixels rounded from it:
                    // mapped by its truncated pixels, a member lost a pixel at each edge at
                    // every change of the page's scale, and a group looked at larger and back
                    // shrank its members a little every time.
                    DFPRect precise = m->scalingRect, was{}, now{};
                    // Methods such as SetOrigo and SetPictureFrame change frame without touching
                    // scalingRect, so the precise sides are compared with the pixel frame before
                    // they are mapped.
                    MatchEachSideOfDFPRectIfDeviateFromNearest(&precise, &m->frame);
                    CopylongRectToDFPRect(&old, &was);
                    CopylongRectToDFPRect(to, &now);
                    MapDFPRectFromOldToNewDFPRect(&precise, &was, &now);
                    longRect mapped{};
                    CopyDFPRectTolongRectNearest(&precise, &mapped);
                    m->SetFrame(&mapped);
                    // This has to come after SetFrame, which fills scalingRect with the rounded
                    // sides and would wipe out the fractions that the next change needs.
                    m->scalingRect = precise;
                } else {
                    Rect r = ToRect(m->frame);
                    MapRect(&r, &from, &dest);
                    longRect mapped = ToLongRect(r);
                    m->SetFrame(&mapped);
                }
                m->memberFlag = 1;
            }
        break;
    default: break;
    }
    FreeOffscreen();
    // The frame is stored last, after the cases have done their work and with the corrections made
    // to the rectangle at the top.
    frame = *to;
}

void BXOtherPlotObjects::SetOrigo(long h, long v)
{
    if (reportChanges)
        if (ViewerEditCommands* w = Viewer()) w->PutCommandOnBXOtherPlotObjectsUndoStack(this, kUndoOrigin, &origin);
    // The origin governs the left and bottom of the frame, as the line's end governs right and top
    // in SetLineEnd. The arguments come as h, v but Point is filled as v, h.
    origin = {int32_t(v), int32_t(h)};
    frame.left = int32_t(h);
    frame.bottom = int32_t(v);
}

void BXOtherPlotObjects::SetLineEnd(long h, long v)
{
    if (reportChanges)
        if (ViewerEditCommands* w = Viewer()) w->PutCommandOnBXOtherPlotObjectsUndoStack(this, kUndoLineEnd, &end);
    end = {int32_t(v), int32_t(h)};
    frame.right = int32_t(h);
    frame.top = int32_t(v);
}

void BXOtherPlotObjects::OffsetLineObject(long dh, long dv)
{
    if (reportChanges)
        if (ViewerEditCommands* w = Viewer()) w->PutCommandOnBXOtherPlotObjectsUndoStack(this, kUndoFrame, &frame);
    origin.h += int32_t(dh), origin.v += int32_t(dv);
    end.h += int32_t(dh), end.v += int32_t(dv);
    // The frame is rebuilt from the two ends, not shifted, so it follows the line's direction even
    // if SetFrame had sorted it: origin h 40 and end h 10 give left 40 and right 10.
    frame.left = origin.h, frame.bottom = origin.v, frame.right = end.h, frame.top = end.v;
}

// Unlike SetFrame, this stores the rectangle exactly as given: members are not mapped, sides are
// not corrected and scalingRect is left alone. It suits a caller that has already placed the
// members.
void BXOtherPlotObjects::SetGroupFrame(longRect* to)
{
    if (!to) return;
    if (reportChanges)
        if (ViewerEditCommands* w = Viewer()) w->PutCommandOnBXOtherPlotObjectsUndoStack(this, kUndoGroupFrame, &frame);
    FreeOffscreen();
    frame = *to;
}

// ---- flips

void BXOtherPlotObjects::FlipHorizontal()
{
    Report(kUndoFlipHorizontal);
    if (state == kPageObjectLine) {
        // Exchanging the h values mirrors the line within its own extent, so the frame is not
        // touched.
        std::swap(origin.h, end.h);
    } else if (state == kPageObjectPolygon || state == kPageObjectFilledPolygon) {
        if (!polygon) {
            SendCharMessage("@ pol nil 6y");
            SysBeep(100);
            return;
        }
        // Points are mirrored about the middle of the frame: in a frame from 10 to 50, h = 15 goes
        // to 45. Only the pixels change here; SetFrame finds that the precise twins disagree and
        // reloads them.
        for (int32_t i = 0; i < polygon->Howmany(); ++i)
            if (auto* p = static_cast<PageObjectPoint*>(polygon->GetPointerToDataAbsolutePos(i)))
                p->h = frame.left + frame.right - p->h;
    } else if (IsGroup() && members && passesChangesToMembers) {
        for (int32_t i = 0; i < members->Howmany(); ++i) {
            auto* m = static_cast<BXOtherPlotObjects*>(members->GetItem(i));
            if (!m) continue;
            // The member's right edge becomes its mirrored left edge: in a group from 0 to 100, a
            // member from 10 to 30 moves to 70 to 90.
            const int32_t left = frame.left + frame.right - m->frame.right;
            // A text line is only moved to its mirrored place through its origin; its letters are
            // not reversed.
            if (m->state == kPageObjectTextLine) {
                m->SetOrigo(left, m->origin.v);
                continue;
            }
            longRect r = m->frame;
            r.right = left + (r.right - r.left);
            r.left = left;
            // With the flag down, SetFrame moves the member to its mirrored place, and the flip
            // then mirrors its contents inside the new frame. For a nested group this recurses
            // into its own members.
            m->memberFlag = 0;
            m->SetFrame(&r);
            m->FlipHorizontal();
            m->memberFlag = 1;
        }
    }
}

void BXOtherPlotObjects::FlipVertical()
{
    Report(kUndoFlipVertical);
    if (state == kPageObjectLine) {
        std::swap(origin.v, end.v);
    } else if (state == kPageObjectPolygon || state == kPageObjectFilledPolygon) {
        if (!polygon) {
            SendCharMessage("@ pol nil 62y");
            SysBeep(100);
            return;
        }
        // This is the same mirroring as in FlipHorizontal, about the frame's middle height; the
        // precise twins are again left for SetFrame to reload.
        for (int32_t i = 0; i < polygon->Howmany(); ++i)
            if (auto* p = static_cast<PageObjectPoint*>(polygon->GetPointerToDataAbsolutePos(i)))
                p->v = frame.top + frame.bottom - p->v;
    } else if (IsGroup() && members && passesChangesToMembers) {
        for (int32_t i = 0; i < members->Howmany(); ++i) {
            auto* m = static_cast<BXOtherPlotObjects*>(members->GetItem(i));
            if (!m) continue;
            const int32_t top = frame.top + frame.bottom - m->frame.bottom;
            const int32_t height = m->frame.bottom - m->frame.top;
            if (m->state == kPageObjectTextLine) {
                // The origin lies at the bottom of the text, so the height is added to the
                // mirrored top: in a group from 0 to 100, text from 10 to 30 gets its origin at v
                // = 90.
                m->SetOrigo(m->origin.h, top + height);
                continue;
            }
            longRect r = m->frame;
            r.top = top;
            r.bottom = top + height;
            m->memberFlag = 0;
            m->SetFrame(&r);
            m->FlipVertical();
            m->memberFlag = 1;
        }
    }
}

// ---- rotation

void BXOtherPlotObjects::SetTextOrientation(int degrees)
{
    if (reportChanges)
        if (ViewerEditCommands* w = Viewer())
            w->PutCommandOnBXOtherPlotObjectsUndoStack(this, kUndoOrientation, static_cast<long>(orientation));
    // The angle is stored without wrapping, so repeated turns may pass 360 or go below zero. Sine
    // and cosine accept that, but 360 does not count as 0 where the box and hit code test for
    // unrotated text.
    orientation = degrees;
}

void BXOtherPlotObjects::DoVieweRotate45CWOr45CCWForSelectedOtherObjects(int clockwise)
{
    if (state != kPageObjectTextLine) return;
    // Positive orientation is counterclockwise on the screen, so a clockwise turn subtracts.
    SetTextOrientation(orientation + (clockwise ? -45 : 45));
}

void BXOtherPlotObjects::DoVieweRotate90CWOr90CCWForSelectedOtherObjects(int clockwise)
{
    if (state != kPageObjectTextLine) return;
    SetTextOrientation(orientation + (clockwise ? -90 : 90));
}

// ---- natural size of images

void BXOtherPlotObjects::SetPictureFrame(long percent)
{
    if ((state != 2 && state != 3) || memberFlag || (!picture && !pdf)) return;
    double width = 0, height = 0;
    if (picture) {
        longRect r{};
        double hRes = 72, vRes = 72;
        GetPictureInformationReturnRectForScreen(picture, &r, &hRes, &vRes);
        width = r.right - r.left;
        height = r.bottom - r.top;
    } else {
        double x = 0, y = 0;
        // If the PDF's size can't be read, the method leaves before anything is put on the undo
        // stack or the frame is changed. A picture takes precedence when both are present.
        if (!GetPDFSizeInformatio(pdf, &x, &y, &width, &height)) return;
    }
    if (reportChanges)
        if (ViewerEditCommands* w = Viewer()) w->PutCommandOnBXOtherPlotObjectsUndoStack(this, kUndoFrame, &frame);
    if (percent != 100) {
        // Scaled sizes are cut to whole pixels: 101 at 50 percent is 50.5 and becomes 50.
        width = std::trunc(width * percent * 0.01);
        height = std::trunc(height * percent * 0.01);
    }
    // The top left corner stays where it is and the object grows or shrinks to the right and
    // downwards.
    frame.right = frame.left + int32_t(width);
    frame.bottom = frame.top + int32_t(height);
    if (picture) FreeOffscreen();
}

// ---- boxes

int BXOtherPlotObjects::GetFourCornersSuroundinText(FourCorners* corners)
{
    if (state != kPageObjectTextLine || !text || !corners) return 0;
    const double w = frame.right - frame.left, h = frame.bottom - frame.top;
    // The corners run from bottom left, the pivot, to bottom right, top right and top left; the
    // height is negative because y grows downwards. A frame with left 100, bottom 200, width 50
    // and height 10 at 90 degrees gives (100, 200), (100, 150), (90, 150), (90, 200).
    const double dx[4] = {0, w, w, 0}, dy[4] = {0, 0, -h, -h};
    for (int k = 0; k < 4; ++k) {
        double x, y;
        Turn(frame.left, frame.bottom, dx[k], dy[k], orientation, &x, &y);
        corners->corner[k].x = int32_t(std::lround(x));
        corners->corner[k].y = int32_t(std::lround(y));
    }
    return 1;
}

void BXOtherPlotObjects::FillInBoundingBox(longRect* box)
{
    if (!box) return;
    FourCorners c{};
    if (state == kPageObjectTextLine && orientation != 0 && GetFourCornersSuroundinText(&c)) {
        // The box starts as the first corner, not as zeros, which would stretch it to the page's
        // zero point. longRect takes top, bottom, left, right, hence y twice and then x twice.
        longRect r{c.corner[0].y, c.corner[0].y, c.corner[0].x, c.corner[0].x};
        for (auto& k : c.corner) {
            r.top = std::min(r.top, k.y), r.bottom = std::max(r.bottom, k.y);
            r.left = std::min(r.left, k.x), r.right = std::max(r.right, k.x);
        }
        *box = r;
        return;
    }
    // A line's frame runs from its origin's corner to its end's: drawn downwards or
    // leftwards, its top lies below its bottom or its left right of its right.
    *box = frame;
    ChecklongRectangle(box);
}

int BXOtherPlotObjects::GetFrameSurroundingText(longRect* box)
{
    // On a 0 result the caller's box has not been written.
    if (state != kPageObjectTextLine || !text) return 0;
    FillInBoundingBox(box);
    return 1;
}

int BXOtherPlotObjects::IsFrameEnclosedByRectangle(longRect* r)
{
    if (!r || IsAnchor()) return 0;
    longRect b{};
    FillInBoundingBox(&b);
    // Touching edges count as enclosed, and rotated text is judged by its turned box. The sides of
    // r must be in order, or nothing fits inside it.
    return b.left >= r->left && b.right <= r->right && b.top >= r->top && b.bottom <= r->bottom;
}

void BXOtherPlotObjects::FillInEndPointsWithHitPointFirst(Point* first, Point* second, Point* hit, long dh, long dv)
{
    int endFirst = 0;
    FillInEndPointsWithHitPointFirst(first, second, hit, dh, dv, &endFirst);
}

void BXOtherPlotObjects::FillInEndPointsWithHitPointFirst(Point* first, Point* second, Point* hit, long dh, long dv,
                                                         int* endFirst)
{
    if (!first || !second || !hit) return;
    // The hit includes the offset dh, dv while the line's ends do not, so it is taken off for
    // measuring and added to the returned points. With ends at h 0 and 100, dh 20 and a hit at h
    // 110, the distance is measured from 90, so the end comes first, returned as 120.
    const double hx = hit->h - dh, hy = hit->v - dv;
    const double toOrigin = std::hypot(hx - origin.h, hy - origin.v), toEnd = std::hypot(hx - end.h, hy - end.v);
    const Point o{int32_t(origin.v + dv), int32_t(origin.h + dh)}, e{int32_t(end.v + dv), int32_t(end.h + dh)};
    // A tie goes to the end, so a line of no length also reports its end as the nearer one.
    const bool endNearer = toEnd <= toOrigin;
    *first = endNearer ? e : o;
    *second = endNearer ? o : e;
    if (endFirst) *endFirst = endNearer ? 1 : 0;
}

// ---- hit areas

void BXOtherPlotObjects::PixelFrame(GraphicsPort* port, Rect* r)
{
    int l = frame.left, b = frame.bottom, rt = frame.right, t = frame.top;
    if (port) {
        port->GetIntegerCoordinates(frame.left, frame.bottom, &l, &b);
        port->GetIntegerCoordinates(frame.right, frame.top, &rt, &t);
    }
    *r = Rect{std::min(t, b), std::min(l, rt), std::max(t, b), std::max(l, rt)};
}

int BXOtherPlotObjects::IsThisAHitReturnAreaTypeIfHit(int x, int y, GraphicsPort* port, BaseWindow* window, int,
                                                      long dh, long dv, longRect* pixelFrame, int* x1, int* x2,
                                                      int* x3, int* x4, int* y1, int* y2, int* y3, int* y4,
                                                      Rect* limit)
{
    if (state < 0 || state > 20 || memberFlag || invisible) return 0;
    Rect pr{};
    PixelFrame(port, &pr);
    const longRect lr = ToLongRect(pr);
    if ((state >= 1 && state <= 10) || state == 15 || state == 20) {
        if (pixelFrame) *pixelFrame = lr;
        const bool isPolygon = (state == 8 || state == 9) && polygon && polygon->Howmany() > 0;
        if (isPolygon && window && EditHitPolygon(x, y, port, window, dh, dv, limit)) return 3;
        if (longRectHit(x, y, &lr, 4) != -1) return 1;
        if (isPolygon) {
            std::vector<double> px, py;
            for (int32_t i = 0; i < polygon->Howmany(); ++i)
                if (auto* p = static_cast<PageObjectPoint*>(polygon->GetPointerToDataAbsolutePos(i))) {
                    int h = p->h, v = p->v;
                    if (port) port->GetIntegerCoordinates(p->h, p->v, &h, &v);
                    px.push_back(h + double(dh));
                    py.push_back(v + double(dv));
                }
            return PointInPolygon(int(px.size()), px.data(), py.data(), x, y) ? 4 : 0;
        }
        return (x >= pr.left && x <= pr.right && y >= pr.top && y <= pr.bottom) ? 4 : 0;
    }
    if (state == 0 && text) {
        if (orientation == 0) {
            if (x >= pr.left - 1 && x <= pr.right + 1 && y >= pr.top - 1 && y <= pr.bottom + 1) {
                if (pixelFrame) *pixelFrame = lr;
                return 4;
            }
            return 0;
        }
        const double w = pr.right - pr.left, h = pr.bottom - pr.top;
        const double dx[4] = {0, w, w, 0}, dy[4] = {0, 0, -h, -h};
        double cx[4], cy[4];
        for (int k = 0; k < 4; ++k) Turn(pr.left, pr.bottom, dx[k], dy[k], orientation, &cx[k], &cy[k]);
        if (!PointInPolygon(4, cx, cy, x, y)) return 0;
        int* xs[4] = {x1, x2, x3, x4};
        int* ys[4] = {y1, y2, y3, y4};
        for (int k = 0; k < 4; ++k) {
            if (xs[k]) *xs[k] = int(std::lround(cx[k]));
            if (ys[k]) *ys[k] = int(std::lround(cy[k]));
        }
        return 2;
    }
    return 0;
}
