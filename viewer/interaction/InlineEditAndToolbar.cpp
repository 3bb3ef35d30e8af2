// The end of a text typed in place (stored where it belongs, or discarded with Escape), the
// axis record that keeps a typed axis title, the header shown and hidden, and tool 3 chosen
// for the palettes' page-object messages.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationDrawingResources.h"
#include "app/window/PseudoControlWindow.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "model/view/DataView.h"
#include "platform/controls/Controls.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/services/PlotTemplateRecord.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>
#include <vector>

namespace {

constexpr unsigned long kEscapeKey = 53;
// The edit buffer is allocated one byte longer than this, so a text of full length still has room
// for its terminating zero.
constexpr long kInlineTextCapacity = 2044;

// Both ends of a range count as inside, so a single chart type is written as a pair of equal
// numbers: {16, 16} matches 16 and nothing else.
bool InRanges(int32_t c, std::initializer_list<std::pair<int32_t, int32_t>> ranges)
{
    for (const auto& r : ranges)
        if (c >= r.first && c <= r.second) return true;
    return false;
}

// Chart types whose titles stick in a template of the chart type; with a sub-id those that
// keep one per value of their first pop-up.
bool KeyedByChartType(int32_t c)
{
    // This list is tested before the one keyed by variable names, so a type entered in both would
    // be filed by chart type. The two share no type at present.
    return InRanges(c, {{0, 3},     {8, 9},     {11, 12},   {16, 16},   {33, 41},   {45, 45},   {51, 57},
                        {80, 81},   {83, 85},   {88, 89},   {92, 93},   {95, 100},  {103, 108}, {110, 111},
                        {116, 116}, {118, 119}, {127, 127}, {129, 129}, {133, 133}, {135, 135}, {139, 140},
                        {144, 145}});
}

// Asked only after KeyedByChartType has said yes, so a type added here must also lie in a range
// there; 84, for example, is covered there by {83, 85}.
bool KeyedBySubID(int32_t c) { return InRanges(c, {{11, 12}, {41, 41}, {80, 81}, {84, 84}, {110, 110}, {135, 135}}); }

bool KeyedByVariableNames(int32_t c)
{
    return InRanges(c, {{7, 7}, {14, 15}, {24, 25}, {46, 46}, {76, 76}, {78, 78}, {82, 82}, {112, 113}, {115, 115},
                        {117, 117}, {125, 126}});
}

// The copy comes from strdup, separate from the data view's own string. Null stays null, which is
// how a variable that isn't picked reaches the template record.
char* CopyOf(const char* text) { return text ? strdup(text) : nullptr; }

} // namespace

// Finds the axis record a typed title is written to: the one in the template matching the current
// variables, or else a copy of the axis in use, installed in a new template. The result belongs to
// its template, so the caller must not delete it. Null means there is nowhere to keep the title.
AxisProperty* ViewerDrawingLoop::GetAxisPropertyRelevantToThisTitle()
{
    // A template that exists but holds no axis record falls through, and a new one is built below.
    if (PlotTemplateRecord* existing = DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection())
        if (AxisProperty* axes = existing->GetAxisProperty()) return axes;
    AxisProperty* source = drawing.currentAxis ? drawing.currentAxis : factory.binary;
    auto* clone = source ? new (std::nothrow) AxisProperty : nullptr;
    // A missing source and a failed allocation both arrive here as a null clone, and deleting null
    // does nothing.
    if (!clone || !clone->CloneFromThis(source)) {
        delete clone;
        SendCharMessage("Axisprop NULL");
        return nullptr;
    }
    const int32_t c = chart.chartType;
    PlotTemplateRecord* record = nullptr;
    if (KeyedByChartType(c)) {
        record = new (std::nothrow) PlotTemplateRecord(c);
        // Type 41 with its first pop-up at 2 gets sub-id 2, while type 40 has one template
        // whatever the pop-up says.
        if (record && KeyedBySubID(c)) record->SetSubID(chart.palettePopUps[0]);
    } else if (KeyedByVariableNames(c)) {
        BXVirtualDataBase* view = chart.dataView;
        // A negative pick means no variable is chosen on that axis, so the index must be tested
        // before the view is asked for a name.
        const char* x = view && chart.picks[0] >= 0 ? view->GetPointerToVariableName(chart.picks[0]) : nullptr;
        const char* y = view && chart.picks[1] >= 0 ? view->GetPointerToVariableName(chart.picks[1]) : nullptr;
        record = new (std::nothrow) PlotTemplateRecord;
        if (record) record->SetVariableNamesAndID(CopyOf(x), CopyOf(y), nullptr, nullptr, c);
    } else {
        SendCharMessage("BUG Axisdialog closing for undefined plotID");
    }
    if (!record) {
        // For a keyed type a null record means the allocation failed. A type in neither list has
        // already been reported above.
        if (KeyedByChartType(c) || KeyedByVariableNames(c)) SendCharMessage("BSAAqqq");
        // A clone no template keeps would hold the title nowhere: it goes, and so does it.
        delete clone;
        return nullptr;
    }
    // From here the record owns the clone, so the failure path deletes the record alone; deleting
    // the clone too would free it twice.
    record->InstallAxisProperty(clone);
    if (!InstallNewPlotTemplateRecord(record)) {
        SendCharMessage("BSqqq");
        delete record;   // frees the clone with it
        return nullptr;
    }
    return clone;
}

// Returns 0 and leaves the session alone when the control isn't the open editor's. Otherwise the
// session ends and 1 is returned, even if Escape or a failed read means nothing is stored.
int ViewerDrawingLoop::TerminateInlineEditSession(ControlRef control, unsigned long key)
{
    BasePseudoControlWindow* field = inlineTextEditor;
    if (!field || control != field->GetControlRef()) return 0;
    std::vector<char> text(kInlineTextCapacity + 1, 0);
    const bool read = field->GetEditTextCharText(text.data(), kInlineTextCapacity) == 0;
    text[kInlineTextCapacity] = 0;
    if (read && key != kEscapeKey) {
        // This is a reference into the session state, so that state may be reset only after the
        // last use of target.
        const InlineEditTargets& target = textEditing.inPlace;
        const bool axisTitle = target.titleKind == 0 || target.titleKind == 4 || target.titleKind == 8 ||
                               target.titleKind == 12;
        BXOtherPlotObjects* edited = FindPageObjectBySerial(target.textObject);
        // An empty text is a valid edit of an existing object or axis title and clears it. Only a
        // new text line needs at least one character.
        const bool stored = edited || target.axisItem || axisTitle || text[0] != 0;
        if (stored) SetWindowHasUnsavedChanges(1);
        if (edited) {
            edited->SetText(text.data());
            InvalidateDrawingArea();
        } else if (target.axisItem) {
            target.axisItem->SetAxisTitle(text.data());
            target.axisItem->SetTitleDefinedByUser(1);
            InvalidateDrawingArea();
        } else if (axisTitle) {
            if (AxisProperty* axes = GetAxisPropertyRelevantToThisTitle()) {
                // axisTitle admits just 0, 4, 8 and 12, so the last arm stands for 12.
                AxisPropertyItem* item = target.titleKind == 0   ? axes->GetLowerXAxis()
                                         : target.titleKind == 4 ? axes->GetUpperXAxis()
                                         : target.titleKind == 8 ? axes->GetLeftYAxis()
                                                                 : axes->GetRightYAxis();
                if (item) {
                    item->SetAxisTitle(text.data());
                    item->SetTitleDefinedByUser(1);
                }
            }
            InvalidateDrawingArea();
        } else if (text[0] != 0) {
            auto* line = new (std::nothrow) BXOtherPlotObjects(this);
            if (line) {
                // The click position is taken back by the drawing's global offset: origin.h of 120
                // with an offset of 20 gives 100. The frame starts as that single point.
                const int32_t h = target.origin.h - drawing.globalOffset[0];
                const int32_t v = target.origin.v - drawing.globalOffset[1];
                longRect at{v, v, h, h};
                line->SetState(kPageObjectTextLine);
                line->SetFrame(&at);
                line->SetText(text.data());
                line->SetSelected(0);
            }
            // The list takes over the line only if Push succeeds. After any failure the line is
            // deleted here, and the typed text goes with the editor below.
            if (!line || !pages.objects || !pages.objects->Push(line)) {
                SendCharMessage("failed to save text");
                delete line;
            } else {
                line->StartToReportChanges();
            }
            InvalidateDrawingArea();
        }
    }
    delete field;
    // With the pointer cleared, a second call for the same control stops at the first test instead
    // of touching the deleted field.
    inlineTextEditor = nullptr;
    textEditing.inPlace = InlineEditTargets{};
    return 1;
}

void ViewerInteraction::SetTheViewerIntoGraphicObjectSelectionMode()
{
    ControlRef pointer = controls.tools[3];
    // This must be read before the loop below switches the button on. Choosing the tool again
    // while it is active therefore keeps the undo stack.
    if (!pointer || GetControl32BitValue(pointer) == 0) PurgeGraphObjectUndoStack();
    // The first seven tools exclude one another: button 3 goes on and the other six go off.
    for (int i = 0; i < 7; ++i)
        if (controls.tools[i]) SetControl32BitValue(controls.tools[i], i == 3 ? 1 : 0);
    pages.undoMode = 2;
    UpdateTheTextMenuForTheSelection();
    for (int i : {0, 1, 3, 4, 5, 6, 9})
        if (controls.tools[i]) Draw1Control(controls.tools[i]);
}

void ViewerInteraction::ClickedInToolbarButton()
{
    // Without a window the method leaves before the flag is flipped, so the flag keeps matching
    // what is on screen.
    WindowRef w = GetWindowPtr();
    if (!w) return;
    controls.toolbarShown = controls.toolbarShown ? 0 : 1;
    const bool shown = controls.toolbarShown != 0;
    for (int i = 0; i < kChartTypeButtonCount; ++i) {
        // The last argument suppresses immediate drawing; the invalidation at the end repaints
        // everything in one go.
        for (ControlRef c : {controls.chartTypeButtons[i], controls.chartTypeMenuButtons[i]})
            if (c) SetControlVisibility(c, shown, false);
    }
    for (ControlRef c : {controls.transparencySlider, controls.sliderLabel, controls.light, controls.markerGroup,
                         controls.pagesDrawerButton})
        if (c) SetControlVisibility(c, shown, false);
    // The height is stored before anything is placed, because the positions below are derived from
    // it. Hidden, the header keeps 2 pixels: with port.top at 0 it spans -1 to 1, and the tool
    // column starts at 0.
    window.headerHeight = shown ? kViewerHeaderHeight : 2;
    const int H = window.headerHeight;
    Rect port{};
    GetWindowPortBounds(w, &port);
    if (controls.header) {
        const Rect header{int16_t(port.top - 1), int16_t(port.left - 1), int16_t(port.top - 1 + H),
                          int16_t(port.right + 1)};
        SetControlBounds(controls.header, &header);
    }
    if (controls.toolPlacard) {
        const Rect column{int16_t(H - 2), int16_t(port.left - 1), int16_t(port.bottom - 14), int16_t(port.left + 34)};
        SetControlBounds(controls.toolPlacard, &column);
    }
    for (int i = 0; i < kViewerToolCount; ++i)
        if (controls.tools[i]) MoveControl(controls.tools[i], 3, ToolButtonTop(i, H));
    static const int kLabelledTools[3] = {10, 11, 13};
    // Label k belongs to the tool at kLabelledTools[k] and sits 20 pixels above it, so label 2
    // follows tool 13.
    for (int k = 0; k < 3; ++k)
        if (controls.labelIcons[k]) MoveControl(controls.labelIcons[k], 9, ToolButtonTop(kLabelledTools[k], H) - 20);
    PlatenScaleHasChanged();
    if (controls.verticalScrollBar) {
        Rect bar{};
        CalcVertScrollBarRect(bar);
        SetControlBounds(controls.verticalScrollBar, &bar);
    }
    CheckScrollBarSettings();
    EnsureTheHelpAreasAreSetupCorrectly();
    InvalWindowRect(w, &port);
}

void ViewerDrawingLoop::InstallCurrentChartInMemoryIntoButtonsAndMenusEtc()
{
    ApplicationDrawingResources* app = TheApplicationDrawingResources();
    for (int b = 0; b < kChartTypeButtonCount; ++b) {
        // The inner max keeps the upper bound from dropping below the lower, which std::clamp
        // requires. A stored item 9 in a menu of 6 becomes 6, and an empty menu gives 1.
        const int item = std::clamp<int>(chart.buttonItems[b], 1, std::max(1, grid.itemCounts[b]));
        if (ControlRef menu = controls.chartTypeMenuButtons[b]) SetBevelButtonMenuValue(menu, MenuItemIndex(item));
        if (ControlRef push = controls.chartTypeButtons[b]) {
            ControlButtonContentInfo content{};
            content.contentType = kControlContentIconRef;
            // The icon table runs row by row, one row per menu item and one column per button:
            // item 3 of button 2 is at 2 * kChartTypeButtonCount + 2. When no icon is found, the
            // button keeps the content it had.
            content.u.iconRef = app ? app->GetViewersIconRef(grid.icon[(item - 1) * kChartTypeButtonCount + b]) : nullptr;
            if (content.u.iconRef) SetBevelButtonContentInfo(push, &content);
        }
    }
    SetLocalMarkerInUse(chart.localMarkerInUse);
    SetObjectMarkerSizeControl(chart.markerSizeControl);
    for (ControlRef c : {controls.markerButton, controls.markerColourButton, controls.tools[10], controls.tools[11],
                         controls.tools[12]})
        if (c) Draw1Control(c);
    InvalidateHeaderArea();
}
