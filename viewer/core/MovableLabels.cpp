// Labels the user moves by hand: the label boxes of the drawn points of ordinary charts,
// which the click engine drags as a group and writes back as offsets of the rows, and the
// slice labels of pie charts, which are dragged one at a time with their connector and
// stored in the chart's own depot.
//
// A label sits at its anchor plus its offsets times the image-well scaling, the vertical
// offset counted upwards; its box runs from there to the right by the text and a space on
// either side, and up by the text's height. Labels drawn centred on or around their point
// (connection types 5 to 12) cannot be moved, and points outside the plotting range
// (-32000, -32000) offer no box to move.
#include "viewer/core/ViewerInteraction.h"

#include "app/tracking/TrackingLoop.h"
#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/PlaneRecords.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/labels/ObjectLabels.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "numerics/labels/XYOffsetVector.h"
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"

#include <cmath>
#include <memory>

namespace {

constexpr int16_t kMovableLabelsOutOfRange = -32000;

bool SelectedAndShown(const ObjectParameters* r)
{
    return r && HasObjectBits(r, kObjectSelectedBit) && HasObjectBits(r, kObjectNameToBeDrawnBit);
}

bool CannotMove(const ObjectParameters* r) { return GetObjectConnectionType(r) >= 5 && GetObjectConnectionType(r) <= 12; }

bool Inside(const Rect& r, const Point* p) { return p->h >= r.left && p->h < r.right && p->v >= r.top && p->v < r.bottom; }

bool Inside(const longRect& r, const Point* p)
{
    return p->h >= r.left && p->h < r.right && p->v >= r.top && p->v < r.bottom;
}

void* DataOf(ShortXYVectorWithDataPointer* list, int32_t i)
{
    int16_t x = 0, y = 0;
    return list->GetXAndYAndData(i, &x, &y);
}

ObjectParameters* MovableLabelsRowOf(ShortXYVectorWithDataPointer* list, int32_t i) { return static_cast<ObjectParameters*>(DataOf(list, i)); }

double Scaling(double s) { return s > 0 && std::isfinite(s) ? s : 1.0; }

// Which entries of the drawn-point list the three box operations look at.
enum class LabelWalk {
    kHitTest,   // every shown label, in or out of range
    kMovable,   // shown labels of selected rows at drawn points
};

} // namespace

// The box of the label of drawn point i, or false when the entry is skipped. A numeric label
// whose cached text is missing is skipped by the hit test; the box operations measure a
// stand-in text so that filling and writing back still walk the same entries.
bool ViewerInteraction::LabelBoxOfDrawnPoint(int32_t i, int walk, Rect* box, Point* anchor)
{
    ShortXYVectorWithDataPointer* list = window.hitList;
    int16_t x = 0, y = 0;
    auto* row = static_cast<ObjectParameters*>(list->GetXAndYAndData(i, &x, &y));
    if (!row || !HasObjectBits(row, kObjectNameToBeDrawnBit) || CannotMove(row)) return false;
    const bool movable = walk == static_cast<int>(LabelWalk::kMovable);
    if (movable && (!HasObjectBits(row, kObjectSelectedBit) || (x == kMovableLabelsOutOfRange && y == kMovableLabelsOutOfRange))) return false;

    const char* text = nullptr;
    BXVirtualDataBase* view = chart.dataView;
    const long variable = chart.nameVariable;
    if (view && variable == -1) {
        text = view->GetPointerToObjectName(list->GetObjectIndex(i));
    } else if (view && view->GetVariableMenuIntegerTypeNumFromVariableList(variable) == kMenuText) {
        text = view->GetPointerToTextValue(list->GetObjectIndex(i), variable);
    } else if (view) {
        text = view->GetPointerToCachedTextValueOfDFPVariable(list->GetDefinedDataIndex(i));
        if (!text) {
            SendCharMessage(movable ? "COuld not get cached DFP text rep" : "COuld not get cached DFP text rep 2");
            if (!movable) return false;
            text = "Ret Err";
        }
    }
    if (!text) text = "";

    const double s = Scaling(GetImageWellScaling());
    const int32_t left = static_cast<int32_t>(std::trunc(x + GetObjectNameOffsetX(row) * s));
    const int32_t bottom = static_cast<int32_t>(std::trunc(y - GetObjectNameOffsetY(row) * s));
    GraphicsPort* port = window.port;
    port->SetFont(GetObjectTextFont(row));
    port->SetTextSize(GetObjectTextSize(row));
    port->SetFontStyle(static_cast<BXFontStyle>(GetObjectTextStyle(row)));
    const int32_t width = port->GetStringWidth(text) + 2 * port->GetStringWidth(" ");
    *box = Rect{bottom - port->GetStringHeight(text), left, bottom, left + width};
    if (anchor) *anchor = Point{y, x};
    return true;
}

ObjectParameters* ViewerInteraction::IsThisAValidMovableObjectNameSelection(Point* click, Rect* box, Point* anchor)
{
    if (IsAPieWithSliceLabels(chart.chartType)) return IsThisAValidMovableObjectNameSelectionForPie(click);
    ShortXYVectorWithDataPointer* list = window.hitList;
    if (!click || !window.port || !list) return nullptr;
    for (int32_t i = 0; i < list->HowMany(); ++i) {
        Rect r;
        Point a;
        if (!LabelBoxOfDrawnPoint(i, static_cast<int>(LabelWalk::kHitTest), &r, &a) || !Inside(r, click)) continue;
        if (box) *box = r;
        if (anchor) *anchor = a;
        return MovableLabelsRowOf(list, i);
    }
    return nullptr;
}

ObjectParameters* ViewerInteraction::IsThisAValidMovableObjectNameSelectionForPie(Point* click)
{
    ShortXYVectorWithDataPointer* list = window.manualPieLabels;
    if (!click || !list) return nullptr;
    for (int32_t i = 0; i < list->HowMany(); ++i) {
        auto* label = static_cast<ObjectClassForManualPie*>(DataOf(list, i));
        if (label && Inside(label->labelRect, click)) return label->objectParameters;
    }
    return nullptr;
}

long ViewerInteraction::FillInMovableObjectNameBoxForSelectedAndNameDrawn(ObjectNameBox** boxes)
{
    return FillInMovableObjectNameBoxForSelectedAndNameDrawn(boxes, GetNumObjectsSelectedAndNameDrawnIgnoreOOR());
}

long ViewerInteraction::FillInMovableObjectNameBoxForSelectedAndNameDrawn(ObjectNameBox** boxes, long capacity)
{
    ShortXYVectorWithDataPointer* list = window.hitList;
    if (!boxes || !window.port || !list) return 0;
    long filled = 0;
    for (int32_t i = 0; i < list->HowMany() && filled < capacity; ++i) {
        Rect r;
        Point a;
        if (!LabelBoxOfDrawnPoint(i, static_cast<int>(LabelWalk::kMovable), &r, &a)) continue;
        ObjectNameBox* b = boxes[filled++];
        if (!b) continue;
        *b = ObjectNameBox{0,
                           static_cast<int16_t>(a.v),
                           static_cast<int16_t>(a.h),
                           static_cast<int16_t>(r.top),
                           static_cast<int16_t>(r.left),
                           static_cast<int16_t>(r.bottom),
                           static_cast<int16_t>(r.right)};
    }
    return filled;
}

long ViewerInteraction::UpdateObjectNameBoxForSelectedAndNameDrawn(ObjectNameBox** boxes)
{
    return UpdateObjectNameBoxForSelectedAndNameDrawn(boxes, GetNumObjectsSelectedAndNameDrawnIgnoreOOR());
}

long ViewerInteraction::UpdateObjectNameBoxForSelectedAndNameDrawn(ObjectNameBox** boxes, long capacity)
{
    ShortXYVectorWithDataPointer* list = window.hitList;
    if (!boxes || !list || list->HowMany() < 1 || !window.port) return 0;
    CreateACopyOfTheObjectsExludingFlags();
    const double s = Scaling(GetImageWellScaling());
    long taken = 0, changed = 0;
    for (int32_t i = 0; i < list->HowMany() && taken < capacity; ++i) {
        Rect r;
        Point a;
        if (!LabelBoxOfDrawnPoint(i, static_cast<int>(LabelWalk::kMovable), &r, &a)) continue;
        const ObjectNameBox* b = boxes[taken++];
        auto* row = MovableLabelsRowOf(list, i);
        if (!b || !row) continue;
        SetObjectNameOffsetX(row, static_cast<int16_t>(std::trunc((b->left - a.h) / s)));
        SetObjectNameOffsetY(row, static_cast<int16_t>(std::trunc((a.v - b->bottom) / s)));
        SetObjectBits(row, kObjectChangedBit);
        ++changed;
    }
    return changed;
}

long ViewerInteraction::CountDrawnPointsSelectedAndNameDrawn(bool ignoreOutOfRange)
{
    ShortXYVectorWithDataPointer* list = window.hitList;
    if (!list) return 0;
    long n = 0;
    for (int32_t i = 0; i < list->HowMany(); ++i) {
        int16_t x = 0, y = 0;
        const auto* row = static_cast<ObjectParameters*>(list->GetXAndYAndData(i, &x, &y));
        if (!SelectedAndShown(row)) continue;
        if (ignoreOutOfRange && x == kMovableLabelsOutOfRange && y == kMovableLabelsOutOfRange) continue;
        ++n;
    }
    return n;
}

long ViewerInteraction::GetNumObjectsSelectedAndNameDrawnIgnoreOOR() { return CountDrawnPointsSelectedAndNameDrawn(true); }

long ViewerInteraction::GetNumObjectsSelectedAndNameDrawn() { return CountDrawnPointsSelectedAndNameDrawn(false); }

// ---- dragging a slice label

void ViewerInteraction::TrackNameBoxMarqueeFor2DPies(Point* start, Rect* limit, ObjectParameters* row)
{
    TrackSliceLabel(start, limit, row, false);
}

void ViewerInteraction::TrackNameBoxMarqueeFor3DPies(Point* start, Rect* limit, ObjectParameters* row)
{
    TrackSliceLabel(start, limit, row, true);
}

// The box and connector are drawn with the inverting striped pen into the window's overlay,
// so drawing them a second time takes them away and the chart underneath is never touched;
// only the depot record learns the final offsets.
void ViewerInteraction::TrackSliceLabel(Point* start, Rect* limit, ObjectParameters* row, bool threeD)
{
    ShortXYVectorWithDataPointer* list = window.manualPieLabels;
    GraphicsPort* port = window.pieLabelPort;
    if (!list || !port || !start || !limit || !row) return;
    Bx_XYOffset_Vector* depot = mirrors.pieOffsets[threeD ? 1 : 0];
    ObjectClassForManualPie* label = nullptr;
    for (int32_t i = 0; depot && i < list->HowMany() && !label; ++i) {
        auto* candidate = static_cast<ObjectClassForManualPie*>(DataOf(list, i));
        if (candidate && candidate->objectParameters == row && candidate->objectIndex >= 0
            && candidate->objectIndex < depot->Howmany())
            label = candidate;
    }
    if (!label) return;

    ObjectParameters working = *depot->GetPointerToObject(label->objectIndex);
    const int16_t startX = GetObjectNameOffsetX(&working), startY = GetObjectNameOffsetY(&working);
    const double m = Scaling(port->GetPortMagnification());
    const Rect box{label->labelRect.top, label->labelRect.left, label->labelRect.bottom, label->labelRect.right};
    const Rect bounds = *limit;
    const Point from = *start;
    const char* text = label->labelText ? label->labelText : "";

    struct Offset {
        int32_t dh, dv;
    };
    auto place = [&](Offset d) {
        SetObjectNameOffsetX(&working, static_cast<int16_t>(std::trunc(startX + d.dh / m)));
        SetObjectNameOffsetY(&working, static_cast<int16_t>(std::trunc(startY - d.dv / m)));
    };
    auto frame = [&](Offset d) {
        Rect moved = box;
        ::OffsetRect(&moved, d.dh, d.dv);
        ::FrameRect(&moved);
        place(d);
        // Measuring the connector sets the pen and colour of the label; the outline must be
        // drawn with the tracking pen alone, or erasing it would leave traces.
        PenState pen;
        RGBColor fore;
        GetPenState(&pen);
        GetForeColor(&fore);
        std::unique_ptr<PieObjectLabelConnectionPoints> connector(
            threeD ? CreatePieObjectLabelConnectionPoints3D(label->edgeX, label->edgeY, label->midAngle, label->labelX,
                                                            label->labelY, label->apexX, label->apexY, label->startAngle,
                                                            label->sweep, label->radius, text, &working, port,
                                                            &label->ellipseRect)
                   : CreatePieObjectLabelConnectionPoints(label->edgeX, label->edgeY, label->midAngle, label->labelX,
                                                          label->labelY, label->apexX, label->apexY, label->startAngle,
                                                          label->sweep, label->radius, text, &working, port));
        SetPenState(&pen);
        ::RGBForeColor(&fore);
        // The last four points are the box's corners; what comes before is the connector.
        if (!connector || connector->count < 6) return;
        ::MoveTo(connector->points[0].x, connector->points[0].y);
        for (int k = 1; k < connector->count - 4; ++k) ::LineTo(connector->points[k].x, connector->points[k].y);
    };

    GrafPtr saved = nullptr;
    GetPort(&saved);
    if (platformWindow) SetPort(GetWindowPort(platformWindow));
    const Offset last = tracking::FollowShape(
        platformWindow, true, Offset{0, 0},
        [&](Point mouse) {
            mouse = tracking::ClampToBounds(mouse, bounds);
            int32_t dh = mouse.h - from.h, dv = mouse.v - from.v;
            tracking::LimitOffsetToBounds(box, bounds, &dh, &dv);
            return Offset{dh, dv};
        },
        frame, [](Offset a, Offset b) { return a.dh == b.dh && a.dv == b.dv; });
    if (saved) SetPort(saved);
    place(last);
    depot->SetOffsets(GetObjectNameOffsetX(&working), GetObjectNameOffsetY(&working), label->objectIndex);
}
