#pragma once
// What every window does to follow the mouse: the rubber-band trackers (marquees, lines,
// lassos, name boxes, resized and moved rectangles), the polyline's points and vertex
// markers, and the rectangle and line geometry they share. A tracker follows the mouse until
// the button goes up and hands the final shape back. The layer reads only the window's own
// data; BaseWindow derives from it, and a window class overrides a tracker as any other
// operation. The polyline's drawing and editing loops serve the other windows' updates while
// they wait, so they belong to BaseWindow.
#include "app/window/BaseWindowState.h"
#include "platform/core/MacTypes.h"

class SearchableBxNamedObjectList;
class ShortXYVector;
struct FourCorners;
struct ObjectNameBox;

class BaseWindowTracking : public BaseWindowState {
public:
    // ---- rectangle and line geometry of the trackers
    // Moves p so that the line from the anchor is horizontal, vertical or diagonal; the
    // rectangle form does it on the top-left (anchor) and bottom-right (moving point).
    void AdjustPointsForShiftclickedLineGeneration(Point* anchor, Point* p);
    void AdjustPointsForShiftclickedLineGeneration(Rect* line);
    // The rectangle spanned by two corners (horizontal, vertical, horizontal, vertical).
    void SetMobiusRect(Rect* rect, short h1, short v1, short h2, short v2);
    void SetResizeRect(Rect* rect, short h1, short v1, short h2, short v2);
    // Gives r the height/width ratio of the reference by moving its bottom.
    void EnsureProportionality(Rect* reference, Rect* r);
    void SetResizeRectTwoLockedPoints(Rect* rect, Point locked1, Point locked2, short h, short v);
    // to = from moved by (-dh, -dv).
    void MoveTheRect(Rect* from, Rect* to, short dh, short dv);
    void MapTheRect(Rect* from, Rect* to, Rect* source, Rect* destination);
    void MoveTheCorners(FourCorners* from, FourCorners* to, short dh, short dv);
    long UniquelyCoveringNewRect(Rect* rects, long count, Rect* r, long own, long current);
    // The desktop (every screen's work area, global coordinates).
    int ThePointInGrayRegion(long h, long v);
    int TheRectInGrayRegion(Rect* rect);
    int TheRectInGrayRegion(Rect* rect, int* topLeft, int* bottomLeft, int* topRight, int* bottomRight);

    // ---- rubber-band tracking (app/tracking): each follows the mouse until the button goes
    // up, keeps it inside the bounds, and hands the final shape back (most of them in the
    // bounds argument); the passive ones follow mouse events, the active ones poll.
    virtual int TrackMarquee(Point start, Rect* bounds);
    virtual int TrackNameBoxMarquee(Point* click, Rect* box, Rect* bounds, Point* anchor);
    virtual int TrackNameBoxesMarquee(Point* click, ObjectNameBox*** boxes, long count, Rect* bounds);

    // The lasso hands back its vertices (the start first) in a new vector the caller owns,
    // or null.
    virtual int TrackLasso(Point start, Rect bounds, ShortXYVector** vertices);
    virtual int TrackLine(Rect* line, Rect* bounds);
    virtual int TrackLinePassive(Rect* line, Rect* bounds);
    virtual int TrackNameBoxMarqueeWithoutLabelConnector(Point* click, Rect* box, Rect* bounds, Point* anchor);
    virtual int TrackNameBoxesMarqueeWithoutLabelConnectors(Point* click, ObjectNameBox*** boxes, long count,
                                                           Rect* bounds);
    // A plus sign with arms of |size| on the rectangle's top-left; the sign of size says
    // draw or erase to windows that draw something else.
    virtual void DrawMovableObject(Rect* object, int size);
    virtual int TrackHorOrVerticalObject(Rect* object, Rect* bounds, int size);

    virtual int TrackLinePassiveLineReshape(Point fixed, Point* moving, Rect* bounds);
    virtual int TrackLineToolPassive(Point start, Rect* bounds);
    virtual int TrackMarqueePassive(Point start, Rect* bounds);
    virtual int TrackMarqueePassiveSquare(Point start, Rect* bounds);
    virtual int TrackResizeRectPassiveMouseAnyWhere(Point moving, Point fixed, Rect* bounds);
    virtual int TrackResizeRectPassiveConstrainProportionsMouseAnyWhere(Point moving, Point fixed, Rect* bounds);
    virtual int TrackResizeRectPassive(Point moving, Point fixed, Rect* bounds);
    virtual int TrackResizeRectPassiveConstrainProportions(Point moving, Point fixed, Rect* bounds);
    virtual int TrackMoveRectPassive(Point start, Rect* rect, Rect* bounds);
    virtual int TrackResizeRectPassiveTwoLockedPoints(Point start, Point locked1, Point locked2, Rect* bounds);
    virtual int TrackResizeRectPassiveTwoLockedPointsHonorRectForInitialMouse(Point start, Point locked1, Point locked2,
                                                                             Rect* bounds, Rect* object);
    // The index of the rectangle the moved one covers at the release, or -1.
    virtual int TrackMoveRectPassiveOverTargetRects(Point start, Rect* rects, long count, long index, Rect* bounds,
                                                    long* target, RGBColor* colour);

    // The offset is start minus mouse.
    virtual int TrackMoveRectVectorPassive(Point start, Rect* rects, long count, Rect* bounds, int* dh, int* dv);
    virtual int TrackLassoPassive(Point start, Rect bounds, ShortXYVector** vertices);
    virtual int TrackFourCornersPassive(Point start, FourCorners* corners, FourCorners* result, Rect* bounds);

    // ---- the polyline being drawn or edited (owned by the window with its point records)
    void SetThePolyLineForTracking(SearchableBxNamedObjectList* list);
    virtual void DeleteThePolygonForTracking();
    // A 5 x 5 vertex marker with the current pen (in XOR mode a second call removes it).
    virtual void DrawPoint(Point point);
    SearchableBxNamedObjectList* GetThePolygonForTracking() { return polyLineForTracking; }
    static int FindClosestXPointNotLast(SearchableBxNamedObjectList* list, long h, long* out);
    static int FindClosestYPointNotLast(SearchableBxNamedObjectList* list, long v, long* out);
    // Nothing sets it; a set request ends the drawing of a polyline.
    void RequestStopOfPolyLineTracking() { stopPolyLineTracking = 1; }

protected:
    BaseWindowTracking() = default;
    // Windows are deleted as BaseWindow, whose destructor is virtual.
    ~BaseWindowTracking() = default;
};
