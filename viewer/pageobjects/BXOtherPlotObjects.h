#pragma once
// A drawn object of a viewer page (text, line, shape, image, text frame, table). Only what
// the clipboard and the viewer's pages use exists so far: an object can be made (for a
// viewer, as a chart anchor of state 100), deleted, selected, shown and placed, and hands
// out its picture (owned by the object).
#include "platform/draw/QuickDraw.h"

#include <cstdint>

class AxisProperty;
class BaseWindow;
class GraphicsPort;
class RectStack;
struct DFPRect;
struct longRect;

class BXOtherPlotObjects {
public:
    BXOtherPlotObjects();
    explicit BXOtherPlotObjects(BaseWindow* owner);
    virtual ~BXOtherPlotObjects();
    BXOtherPlotObjects(const BXOtherPlotObjects&) = delete;
    BXOtherPlotObjects& operator=(const BXOtherPlotObjects&) = delete;

    // The object's picture, owned by the object; null when it has none.
    PicHandle GetPicHandleForObject();

    void SetState(int32_t s) { state = s; }
    int32_t GetState() const { return state; }
    void SetSelected(int on) { selected = on ? 1 : 0; }
    int IsSelected() const { return selected; }
    void SetVisible(int on) { visible = on ? 1 : 0; }
    int IsVisible() const { return visible; }
    BaseWindow* GetOwner() const { return owner; }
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

    Rect frame = {0, 0, 0, 0};
    Rect boundingBox = {0, 0, 0, 0};

private:
    BaseWindow* owner = nullptr;
    int32_t state = 0;        // the kind; 100 is the anchor of a chart
    uint8_t selected = 0;
    uint8_t visible = 1;
    uint8_t handles = 0;
};
