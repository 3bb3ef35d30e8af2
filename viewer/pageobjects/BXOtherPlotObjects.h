#pragma once
// A drawn object of a viewer page (text, line, shape, image, text frame, table, or the
// anchor that places a chart in the page's drawing order). Until page objects are built an
// object keeps its kind, flags, frame and opacities as plain fields, and hands out its
// picture (owned by the object).
#include "foundation/records/RectangleRecords.h"
#include "foundation/text/LabelTextCodes.h"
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

    // Text lines and the tags of curve-fit equation texts (tag 1 or 2: an equation of the
    // chart pane with the given id; the in-use flag claims it for the pane's current drawing).
    void SetText(const char* text);
    char* GetPointerToText();
    void SetTextOrientation(int degrees);
    int GetTextOrientation();
    void SetFontStyle(BXFontStyle style);
    BXFontStyle GetFontStyle();
    void SetFontSize(int size);
    int GetFontSize();
    void SetFont(short font);
    short GetFont();
    void SetLineColor(RGBColor* colour);
    RGBColor* GetPointerToLineColor();
    void SetInsertedAsEquation(int tag);
    void SetInsertedAsEquation(int tag, unsigned long long pane);
    void SetInsertedAsEquation(int tag, int thickness, int type, RGBColor* colour, unsigned long long pane);
    int IsItInsertedAsEquation();
    int CanThisBeReUsedAsEquationForThisChartPane(unsigned long long pane);
    void MarkAsFreeToReUseAsEquationIfIDMatch(unsigned long long pane);
    unsigned long long GetEquationPaneID();

private:
    char* text = nullptr;
    int textOrientation = 0;
    BXFontStyle fontStyle{};
    int fontSize = 12;
    short font = 0;
    RGBColor lineColour{0, 0, 0};
    RGBColor fillColour{0, 0, 0};
    int lineThickness = 1;
    int lineType = 1;
    signed char equationTag = 0;
    unsigned long long equationPane = 0;
    unsigned char equationInUse = 0;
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

    // ---- rich-text frame
public:
    // A one-page PDF as large as the one-to-one rectangle, made in memory, with the RTF
    // text laid out in its width and drawn in its runs' colours (all in `colour` when one is
    // given, as for a themed drawing) at `opacity` (1 when none or outside 0 to 1); null
    // when no page can be made (a rectangle without width or height).
    Handle CreatePDFHandleForRTFObject(void* rtf, long length, longRect* oneToOne, RGBColor* colour, float* opacity);
};
