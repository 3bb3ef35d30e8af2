// The gas charts' shared plot objects as the viewer's selection sees them: which objects
// belong to the loaded chart, the click that selects them, the colour given to the selected
// ones, and the query and deletion of the Clear command and the Delete key.
#include "viewer/core/ViewerChartFamilies.h"

#include "basin/gascharts/GasChartNames.h"

#include "app/application/ApplicationFilters.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/LabelTextCodes.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "model/filter/GlobalPlotObject.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "numerics/polygon/SegmentTests.h"
#include "viewer/records/ChartTypeTable.h"

#include <cstring>

namespace {

using gascharts_detail::GasScatterNames;
using gascharts_detail::kGasChartOwner;

// The user-to-user message that makes the other viewers of the same sources redraw.
constexpr SourceUserMessage kGasObjectsChanged = static_cast<SourceUserMessage>(8);

// Gives null when there is no view or the variable is negative, so callers must test the result
// before comparing names with it.
const char* GasChartVariableName(BXVirtualDataBase* view, long variable)
{
    if (!view || variable < 0) return nullptr;
    return view->GetPointerToVariableName(variable);
}

// Reads the type straight from the object, so the caller has to rule out a null entry first.
bool IsGasObjectType(const GlobalPlotObject* object)
{
    const GOBPlotType t = object->GetTheObjectType();
    return t == kGOBMixingLine || t == kGOBBarrier || t == kGOBSeal;
}

// The list belongs to the application and is shared by its viewers, not held per chart. Without an
// application object the result is null, which callers must keep apart from an empty list.
SearchableBxNamedObjectList* GasPlotObjectList()
{
    return TheGlobalApplicationClass ? TheApplicationFilters()->GetPointerToGlobalPlotObjectList() : nullptr;
}

// The cast is unchecked, so the list may hold nothing but plot objects. The index has to lie
// between 0 and Howmany() - 1, and callers still test the result for null.
GlobalPlotObject* GasPlotObjectAt(SearchableBxNamedObjectList* list, int32_t i)
{
    return static_cast<GlobalPlotObject*>(list->GetPointerToDataAbsolutePos(i));
}

}   // namespace

namespace gascharts_detail {

// Builds the key that ties a plot object to a chart: the first pick names x, the second y and the
// label variable z. With no label variable set, the default names are returned, and callers go by
// Valid() before matching anything.
GasScatterNames NamesOfTheLoadedScatter(TheViewersSwapSpace& chart)
{
    GasScatterNames names;
    if (chart.nameVariable < 0) return names;
    names.x = GasChartVariableName(chart.dataView, chart.picks[0]);
    names.y = GasChartVariableName(chart.dataView, chart.picks[1]);
    names.z = GasChartVariableName(chart.dataView, chart.nameVariable);
    return names;
}

// Invalidates this viewer's own drawing directly and reaches the others through the message hub,
// with the viewer passed along as sender. Without an application object only this viewer is
// redrawn. Call it once after a batch of changes, not once per object.
void TellTheOtherViewersTheGasObjectsChanged(ViewerDrawingLoop* viewer)
{
    viewer->InvalidateDrawingArea();
    if (TheGlobalApplicationClass) TheApplicationMessageHub()->MessageFromUserToUser(kGasObjectsChanged, viewer, nullptr);
}

}   // namespace gascharts_detail

// Tests the click against the frame each object got when the scatter last drew it, so an object
// has to be drawn before it can be selected. Objects of other charts keep their state. The result
// is 1 when at least one object was hit; redrawing is left to the caller.
int ViewerEditCommands::ToggleSelectionOfRelevantNOTUSEDGlobalPlotObjects(Point* where, int extend)
{
    const GasScatterNames names = gascharts_detail::NamesOfTheLoadedScatter(chart);
    if (!names.Valid() || !where) return 0;
    SearchableBxNamedObjectList* list = GasPlotObjectList();
    if (!list) {
        SendCharMessage("@ gas 1");
        return 0;
    }
    int hit = 0;
    // The loop goes on after a hit, so overlapping objects under one click all toggle. Without
    // extend, matching objects that were missed lose their selection: with A selected, a plain
    // click on B leaves only B selected, while an extended click leaves both.
    for (int32_t i = 0; i < list->Howmany(); ++i) {
        GlobalPlotObject* object = GasPlotObjectAt(list, i);
        if (!object) {
            SendCharMessage("@ gas 2");
            // A null entry ends the scan, but toggles already made stay and still count in the
            // result.
            break;
        }
        if (!IsGasObjectType(object) || !names.Match(object)) continue;
        const longRect frame = object->GetLastFrame();
        if (longRectHit(where->h, where->v, &frame, 4) != -1) {
            object->SetSelected(!object->IsSelected());
            hit = 1;
        } else if (!extend) {
            object->SetSelected(0);
        }
    }
    return hit;
}

// Recolours the selected objects of the loaded chart in place. The list is shared, so the new
// colour also shows in other viewers that draw the same objects.
void ViewerChartFamilies::SetColorForRelevantSelectedNOTUSEDGlobalPlotObjects(RGBColor* colour)
{
    const GasScatterNames names = gascharts_detail::NamesOfTheLoadedScatter(chart);
    if (!names.Valid() || !colour) return;
    SearchableBxNamedObjectList* list = GasPlotObjectList();
    if (!list) {
        SendCharMessage("@ gas 3");
        return;
    }
    int changed = 0;
    for (int32_t i = 0; i < list->Howmany(); ++i) {
        GlobalPlotObject* object = GasPlotObjectAt(list, i);
        if (!object) break;
        if (!IsGasObjectType(object) || !object->IsSelected() || !names.Match(object)) continue;
        object->SetColor(colour);
        changed = 1;
    }
    // Told once after the loop, and only if some object took the colour, so a call without a
    // matching selection causes no redraw.
    if (changed) gascharts_detail::TellTheOtherViewersTheGasObjectsChanged(this);
}

// Changes nothing and stops at the first match. An invalid set of names or a missing list counts
// as nothing selected, and null entries are passed over.
int ViewerEditCommands::AreThereAnyRelevantAndSelectedNOTUSEDGlobalPlotObjects()
{
    const GasScatterNames names = gascharts_detail::NamesOfTheLoadedScatter(chart);
    SearchableBxNamedObjectList* list = GasPlotObjectList();
    if (!names.Valid() || !list) return 0;
    for (int32_t i = 0; i < list->Howmany(); ++i) {
        GlobalPlotObject* object = GasPlotObjectAt(list, i);
        if (object && object->IsSelected() && names.Match(object)) return 1;
    }
    return 0;
}

// Removes the objects from the shared list and frees them, so they vanish from every viewer that
// draws from it. Any pointer to such an object kept elsewhere is dangling afterwards.
void ViewerEditCommands::DeleteRelevantAndSelectedNOTUSEDGlobalPlotObjects()
{
    const GasScatterNames names = gascharts_detail::NamesOfTheLoadedScatter(chart);
    SearchableBxNamedObjectList* list = GasPlotObjectList();
    if (!names.Valid() || !list) return;
    int removed = 0;
    // Runs from the end so that a removal cannot disturb positions still to be visited: after
    // entry 3 of 5 is deleted, the loop goes on to 2, which has not moved.
    for (int32_t i = list->Howmany() - 1; i >= 0; --i) {
        GlobalPlotObject* object = GasPlotObjectAt(list, i);
        if (!object || !IsGasObjectType(object) || !object->IsSelected() || !names.Match(object)) continue;
        // The slot is emptied before it is removed, so the list no longer refers to the object
        // when the delete below frees it.
        list->SetPointerToDataAbsolutePos(i, nullptr);
        list->DeleteObjectAbsolutePos(i);
        delete object;
        removed = 1;
    }
    if (removed) gascharts_detail::TellTheOtherViewersTheGasObjectsChanged(this);
}

// ---------------------------------------------------------------------------- drawing

void ViewerChartFamilies::PlotAdditionalNOTUSEDGlobalPlotObjects(GraphicsPort* port, AxisProperty* axes)
{
    // Draws the shared objects on a depth chart as horizontal bands or lines across the full width
    // of the axes. Their range along the label variable serves as the vertical position, which is
    // why the x and y they were made with play no part here.
    if (!port || !axes || chart.nameVariable < 0) return;
    // One chart type keeps its depth variable in the third pick, the others in the second.
    const long depthVariable = chart.chartType == bxNOTUSEDC1ToC5And13C1vsDepthID ? chart.picks[2] : chart.picks[1];
    // Object ranges are measured along the label variable, so they fit this axis only if it shows
    // the same variable. With depth in variable 7 and the label variable 4, nothing is drawn.
    if (depthVariable != chart.nameVariable) return;
    const char* depthName = GasChartVariableName(chart.dataView, depthVariable);
    SearchableBxNamedObjectList* list = GasPlotObjectList();
    if (!list) {
        SendCharMessage("@ gas 4");
        return;
    }
    if (!depthName || list->Howmany() == 0) return;
    double xmin, ymin, xmax, ymax;
    if (!axes->GetAxisExtremalValues(&xmin, &ymin, &xmax, &ymax)) {
        SendCharMessage("The ax has udef values only !");
        return;
    }
    port->SetFont("Helvetica");
    port->SetFontStyle(kBXBoldItalic);
    port->SetTextSize(10);
    const RGBColor black{0, 0, 0};
    for (int32_t i = 0; i < list->Howmany(); ++i) {
        GlobalPlotObject* object = GasPlotObjectAt(list, i);
        if (!object) {
            SendCharMessage("@ gas 5");
            break;
        }
        // Matches on owner and z name alone, so objects made on scatters with different x and y
        // variables all appear on this chart.
        if (object->GetOwner() != kGasChartOwner || std::strcmp(object->GetPointerToZName(), depthName) != 0) continue;
        double lo, hi;
        object->GetRange(&lo, &hi);
        const RGBColor colour = *object->GetPointerToColor();
        // A colour of 0, 0, 0 means no fill: the band is then just its black outline.
        auto band = [&]() {
            if (colour.red || colour.green || colour.blue) port->FillSquare(xmin, lo, xmax, hi, &colour, nullptr);
            port->StrokeSquare(xmin, lo, xmax, hi, &black);
        };
        auto line = [&]() {
            port->RGBForeColor(&colour);
            port->DrawLine(xmin, lo, xmax, lo);
        };
        const char* caption = nullptr;
        switch (object->GetTheObjectType()) {
        case kGOBMixingLine:
            band();
            caption = "Mixing Line";
            break;
        case kGOBSeal:
            // An undefined xmax marks an object made from a single point. Such a seal is drawn as
            // one line at its lower value, while a seal made from a trend line fills its whole
            // range.
            if (object->Getxmax() != UNDEFINED_VALUE) band();
            else line();
            caption = "Seal";
            break;
        case kGOBBarrier:
            line();
            caption = "Barrier";
            break;
        default:
            break;
        }
        // Other object types leave the caption null and so get neither a shape nor a text.
        if (!caption) continue;
        // line() leaves the pen in the object's colour, so black is set again for the caption.
        port->RGBForeColor(&black);
        port->PortMoveto(xmin, lo);
        port->DrawCharStr(caption);
    }
    port->RGBForeColor(&black);
}

// The viewer's selection pointer among its tool buttons.
constexpr int kGasObjectSelectionTool = 3;

// Draws the chart's objects at their own x and y and stores a pixel frame in each.
// ToggleSelectionOfRelevantNOTUSEDGlobalPlotObjects tests clicks against those frames, so a change
// of shape here needs a matching change of frame.
void ViewerChartFamilies::PlotAdditionalNOTUSEDScatterChartLinearTrend(GraphicsPort* port)
{
    const GasScatterNames names = gascharts_detail::NamesOfTheLoadedScatter(chart);
    if (!port || !names.Valid()) return;
    SearchableBxNamedObjectList* list = GasPlotObjectList();
    if (!list) {
        SendCharMessage("@ gas 6");
        return;
    }
    if (list->Howmany() == 0) return;
    const int tool = GetSelectedActionSelButton();
    const RGBColor black{0, 0, 0};
    for (int32_t i = 0; i < list->Howmany(); ++i) {
        GlobalPlotObject* object = GasPlotObjectAt(list, i);
        if (!object) {
            SendCharMessage("@ gas 7");
            break;
        }
        if (!IsGasObjectType(object) || !names.Match(object)) continue;
        RGBColor colour = *object->GetPointerToColor();
        const GOBPlotType type = object->GetTheObjectType();
        const bool point = object->Getxmax() == UNDEFINED_VALUE;
        if (type == kGOBMixingLine && point) continue;   // a line needs its second end
        int h1, v1;
        // The frame needs pixels, while DrawLine below takes the chart's own values, so both forms
        // of the ends are used.
        port->GetIntegerCoordinates(object->Getxmin(), object->Getymin(), &h1, &v1);
        // Barriers are left out on purpose of the condition: even one with two ends gets a marker
        // at its first end.
        if ((type == kGOBMixingLine || type == kGOBSeal) && !point) {
            int h2, v2;
            port->GetIntegerCoordinates(object->Getxmax(), object->Getymax(), &h2, &v2);
            port->RGBForeColor(&colour);
            port->DrawLine(object->Getxmin(), object->Getymin(), object->Getxmax(), object->Getymax());
            const longRect frame{v1, v2, h1, h2};
            object->SetLastFrame(&frame);
        } else {
            SymbolMod* marker =
                TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetSymbol(type == kGOBSeal ? 40 : 42) : nullptr;
            port->RGBForeColor(&black);
            if (marker) marker->DrawSymbol(h1, v1, 0, &colour);
            // The clickable area is four pixels to each side of the point: a marker at h 120, v 80
            // gets 116 to 124 across and 76 to 84 down. It is stored even when no marker symbol
            // was found.
            const longRect frame{v1 - 4, v1 + 4, h1 - 4, h1 + 4};
            object->SetLastFrame(&frame);
        }
        // The frames are what the selection pointer presses to select an object, so they
        // show while it is the tool.
        if (tool == kGasObjectSelectionTool) object->DrawFrame(port);
    }
    port->RGBForeColor(&black);
}
