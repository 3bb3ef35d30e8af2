#pragma once
// A drawn object of a viewer page (text, line, shape, image, text frame, table, or the
// anchor that places a chart in the page's drawing order). Until page objects are built an
// object keeps its kind, flags, frame and opacities as plain fields, and hands out its
// picture (owned by the object).
#include "foundation/records/RectangleRecords.h"
#include "platform/draw/QuickDraw.h"

#include <cstdint>

class AxisProperty;
class BaseWindow;
class GraphicsPort;
class RectStack;
struct DFPRect;
struct longRect;

inline constexpr int kPageObjectChartAnchor = 100;
inline constexpr int kPageObjectUndoablyDeleted = 1000;   // added to the kind

class BXOtherPlotObjects {
public:
    BXOtherPlotObjects();
    // A new object of the viewer's page.
    explicit BXOtherPlotObjects(BaseWindow* owner);
    virtual ~BXOtherPlotObjects();
    BXOtherPlotObjects(const BXOtherPlotObjects&) = delete;
    BXOtherPlotObjects& operator=(const BXOtherPlotObjects&) = delete;

    // The object's picture, owned by the object; null when it has none.
    PicHandle GetPicHandleForObject();

    int GetState() { return state; }
    void SetState(int kind) { state = kind; }
    int IsSelected() { return selected; }
    // A chart anchor, an invisible, grouped or deleted object is never selected.
    void SetSelected(int on);
    int IsLocked() { return locked; }
    void SetLocked(int on) { locked = on ? 1 : 0; }
    int IsMemberOfAGroup() { return groupMember; }
    void SetMemberOfAGroup(int on) { groupMember = on ? 1 : 0; }
    int IsInvisible() { return invisible; }
    void SetInvisible(int on) { invisible = on ? 1 : 0; }
    int IsVisible() { return invisible ? 0 : 1; }
    void SetVisible(int on) { invisible = on ? 0 : 1; }
    BaseWindow* GetOwner() { return owner; }
    // From now on the object's changes are recorded for undo (nothing to record yet).
    void StartToReportChanges() { reportsChanges = 1; }
    int ReportsChanges() { return reportsChanges; }
    longRect GetFrame() { return frame; }
    void SetFrame(longRect* to)
    {
        if (to) frame = *to;
    }
    // The object's bounding box in page pixels.
    void FillInBoundingBox(longRect* box)
    {
        if (box) *box = frame;
    }
    // Each opacity is kept only when it lies in 0 to 1.
    void SetFillAndLineOpaqueness(float fill, float line);
    float GetFillOpaqueness() { return fillOpacity; }
    float GetLineOpaqueness() { return lineOpacity; }

    // Drawing on the page: with handles (1) or without (0); the frame with its handles
    // recorded in the window's six handle stacks; the members anchored in a chart.
    void KillWEInstanceForTextBox();
    void SetDFPScalingRect(DFPRect* rect);
    void SetHandleState(int on) { handles = on ? 1 : 0; }
    int GetHandleState() const { return handles; }
    void Draw(GraphicsPort* port);
    void DrawFrame(GraphicsPort* port, RectStack** stacks);
    void DrawYourMembersIntoThisCoordinateSystem(BaseWindow* viewer, void* window, AxisProperty* axis, void* unused,
                                                 int mode, double marginX, double marginY, longRect* pane,
                                                 DFPRect* exact, double magnification, long chartType);
    // Image objects: the outline switched off; a picture or PDF attached (the object owns
    // it; a rectangle becomes an image); the frame at percent of the image's own size.
    void RemoveLine();
    void AssociatePictureWithObject(Picture** picture);
    void AssociatePDFWithObject(char** pdf);
    void SetPictureFrame(long percent);

private:
    int handles = 0;
    BaseWindow* owner = nullptr;
    int state = 0;
    int selected = 0;
    int locked = 0;
    int groupMember = 0;
    int invisible = 0;
    int reportsChanges = 0;
    longRect frame{};
    float fillOpacity = 1.0f;
    float lineOpacity = 1.0f;
};
