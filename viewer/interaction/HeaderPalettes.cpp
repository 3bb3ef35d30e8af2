// The header's colour, marker and pattern buttons: a plain click tracks the button and
// opens one picker per press beside it; the choice becomes the viewer's current setting
// and is given at once to what the selected tool works on. Also the title bar's path
// pop-up and its option-click, which shows the viewer's data pipeline.
#include "viewer/core/ViewerPointer.h"

#include "app/application/ApplicationMessageHub.h"
#include "app/application/HeadlessApplication.h"
#include "dialogs/viewer/PipelineDisplay.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "palettes/pickers/ColorPaletteSelection.h"
#include "palettes/pickers/MarkerPaletteSelection.h"
#include "palettes/pickers/PatternPaletteSelection.h"
#include "platform/controls/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>

namespace {

// The value of GetSelectedActionSelButton that means the pointer for page objects. With it, line
// and fill choices go to the selected page objects and live charts instead of the data objects.
constexpr int kSelectionPointer = 3;
// The attribute bit that is cleared on the viewer's window while a picker is up and set again
// afterwards, so the window has no collapse box during the modal loop.
constexpr WindowAttributes kCollapseBoxAttribute = 8;

// The action procedures are given nothing but the control, so the viewer travels in the control's
// reference value. TrackThePaletteButton must store it before tracking starts; a null control
// gives null.
ViewerInteraction* OwnerOf(ControlRef control)
{
    return control ? reinterpret_cast<ViewerInteraction*>(GetControlReference(control)) : nullptr;
}

// Tools that choose data objects (marquee, lasso) or none at all.
bool ChoosesDataObjects(int tool) { return tool == 0 || tool == 1 || tool < 0; }

// Clamps the number before it indexes the table, which must therefore hold 256 entries: 300 reads
// entry 255 and -1 reads entry 0. A null table gives a zeroed colour, which is black.
RGBColor Entry(const RGBColor* table, long n) { return table ? table[std::clamp<long>(n, 0, 255)] : RGBColor{}; }

// The button shows the choice: a colour swatch, the marker, or the pattern in the fill
// colour (under Quartz by its complemented number). A new fill colour shows on the pattern
// button too.
void ShowTheChoiceOnItsButton(ViewerInteraction* viewer, ViewerPointer::HeaderPicker picker,
                              ControlRef control)
{
    using V = ViewerInteraction;
    V::HeaderPaletteSettings& h = viewer->headerPalettes;
    ControlRef pattern = viewer->controls.tools[12];
    // Shared by the fill and pattern cases, because the pattern picture is painted in the fill
    // colour and goes stale when either one changes. It does nothing when the viewer has no
    // pattern button.
    auto showPattern = [&] {
        if (!pattern) return;
        // The complement turns pattern 5 into -6. RunTheHeaderPicker converts the number in the
        // same way before it opens the pattern picker, so the two places must stay in step.
        const int n = viewer->ShouldWeUseQuartzForGraphics() ? ~h.patternNumber : h.patternNumber;
        UDialogUtils::ChangePictBevelButtonPatternPictSmall(pattern, n, 1, &h.fillColour);
        Draw1Control(pattern);
    };
    switch (picker) {
    case V::kPickMarkerColour: UDialogUtils::ChangePictBevelButtonColorPictViewerSmall(control, &h.markerColour, 1); break;
    case V::kPickLineColour: UDialogUtils::ChangePictBevelButtonColorPictSmall(control, &h.lineColour, 1); break;
    case V::kPickFillColour:
        UDialogUtils::ChangePictBevelButtonColorPictSmall(control, &h.fillColour, 1);
        showPattern();
        break;
    case V::kPickZMapColour: UDialogUtils::ChangePictBevelButtonColorPictSmall(control, &h.zMapColour, 1); break;
    case V::kPickBackdropColour:
        // Without a label tool the picture is left as it was; the button is still redrawn at the
        // end.
        if (viewer->window.labelTool != 0)
            UDialogUtils::ChangePictBevelButtonColorPictSmallBackdropImage(control, &h.backdropColour, 1);
        break;
    case V::kPickMarker:
        // The symbol comes from the application's drawing resources, so the picture can change
        // only while the application object exists.
        if (TheGlobalApplicationClass)
            UDialogUtils::ChangePictBevelButtonSymbolPictSmall(control, TheApplicationDrawingResources()->GetSymbol(h.markerNumber),
                                                                1);
        break;
    case V::kPickPattern:
        showPattern();
        // The pattern picker can hand back a new fill colour as well, so the fill button beside it
        // has to be brought up to date and redrawn here; the last line of the function redraws
        // only the button that was pressed.
        if (ControlRef fill = viewer->controls.tools[11]) {
            UDialogUtils::ChangePictBevelButtonColorPictSmall(fill, &h.fillColour, 1);
            Draw1Control(fill);
        }
        break;
    }
    Draw1Control(control);
}

} // namespace

// ---- the click handlers

// 0 unless the window is active and the point lies in the control; with a modifier the
// button tracks without a picker (the click engine then opens the palette editor).
static int TrackThePaletteButton(ViewerInteraction* viewer, Point point, ControlRef control, EventRecord& event,
                                 bool modifiedOpensEditor, ControlActionUPP action)
{
    Rect bounds{};
    // GetControlBounds fills bounds and returns its address, so the hit test and the fetch are one
    // step. The null check on the control must stay in front of it.
    if (!viewer->IsWindowActive() || !control || !PtInRect(point, GetControlBounds(control, &bounds))) return 0;
    // Only the colour buttons pass modifiedOpensEditor as true. The 0 returned here tells the
    // caller that no picker was run, although the button has been tracked; the null action keeps
    // the picker shut.
    if (modifiedOpensEditor && (event.modifiers & (shiftKey | optionKey | cmdKey | controlKey))) {
        HandleControlClick(control, point, event.modifiers, nullptr);
        return 0;
    }
    // The count has to start from 0 at each press. If it kept the value of the last press, the
    // action procedure would never see 1 and no picker would open.
    viewer->headerPalettes.trackingCounter = 0;
    // Must come before HandleControlClick, which may call the action while the button is still
    // held; OwnerOf reads this value there.
    SetControlReference(control, reinterpret_cast<SRefCon>(viewer));
    HandleControlClick(control, point, event.modifiers, action);
    // A press and release that the platform reports together still opens its picker once.
    if (viewer->headerPalettes.trackingCounter == 0) action(control, kControlButtonPart);
    return 1;
}

// The result 1 means that a plain click was tracked here, not that a colour was picked. The other
// colour handlers below keep to the same meaning and differ only in the action they pass.
int ViewerPointer::HandleClickedInColorPalette(Point point, ControlRef control, EventRecord& event)
{
    return TrackThePaletteButton(this, point, control, event, true, &ColorControlPaletteAction);
}

int ViewerPointer::HandleClickedInPlotObjectLineColorPalette(Point point, ControlRef control,
                                                                      EventRecord& event)
{
    return TrackThePaletteButton(this, point, control, event, true, &PlotObjectLineColorControlPaletteAction);
}

int ViewerPointer::HandleClickedInPlotObjectFillColorPalette(Point point, ControlRef control,
                                                                      EventRecord& event)
{
    return TrackThePaletteButton(this, point, control, event, true, &PlotObjectFillColorControlPaletteAction);
}

int ViewerPointer::HandleClickedInZMapColorPalette(Point point, ControlRef control, EventRecord& event)
{
    return TrackThePaletteButton(this, point, control, event, true, &ColorZMapControlPaletteAction);
}

int ViewerPointer::HandleClickedInLabelBackdropColorPalette(Point point, ControlRef control,
                                                                     EventRecord& event)
{
    return TrackThePaletteButton(this, point, control, event, true, &LabelBackdropColorControlPaletteAction);
}

// A modifier key makes no difference for markers and patterns: false is passed, so the picker
// opens either way. The result of the tracking is dropped.
void ViewerPointer::HandleClickedInMarkerPalette(Point point, ControlRef control, EventRecord& event)
{
    TrackThePaletteButton(this, point, control, event, false, &MarkerControlPaletteAction);
}

void ViewerPointer::HandleClickedInPatternPalette(Point point, ControlRef control, EventRecord& event)
{
    TrackThePaletteButton(this, point, control, event, false, &PatternControlPaletteAction);
}

// ---- the action procedures: only the first call of a press opens the picker

#define HEADER_ACTION(Name, Picker)                                                                                   \
    void ViewerPointer::Name(ControlRef control, int16_t)                                                     \
    {                                                                                                                  \
        ViewerInteraction* viewer = OwnerOf(control);                                                             \
        if (!viewer || ++viewer->headerPalettes.trackingCounter != 1) return;                                          \
        if (viewer->RunTheHeaderPicker(Picker, control)) viewer->ApplyTheHeaderChoice(Picker);                         \
    }
// The procedures made by the macro share one trackingCounter. The first call of a press raises it
// from 0 to 1 and runs the picker; a repeat while the mouse stays down makes it 2 or more and
// returns at once. The choice is applied only when RunTheHeaderPicker returns nonzero.
HEADER_ACTION(ColorControlPaletteAction, kPickMarkerColour)
HEADER_ACTION(PlotObjectLineColorControlPaletteAction, kPickLineColour)
HEADER_ACTION(PlotObjectFillColorControlPaletteAction, kPickFillColour)
HEADER_ACTION(ColorZMapControlPaletteAction, kPickZMapColour)
HEADER_ACTION(LabelBackdropColorControlPaletteAction, kPickBackdropColour)
HEADER_ACTION(MarkerControlPaletteAction, kPickMarker)
HEADER_ACTION(PatternControlPaletteAction, kPickPattern)
#undef HEADER_ACTION

// The picker beside the button, run modally; its choice stored in the settings. 1 when a
// choice was made.
int ViewerInteraction::RunTheHeaderPicker(HeaderPicker picker, ControlRef control)
{
    ApplicationMessageHub* app = TheApplicationMessageHub();
    // Without the application hub there are no shared colour tables, so the press ends here with
    // the settings untouched.
    if (!app || !control) return 0;
    Rect b{};
    GetControlBounds(control, &b);
    HeaderPaletteSettings& h = headerPalettes;
    // Each case sets the anchor in the window's local coordinates, with the vertical value first.
    // For a button with top 100, left 200, bottom 120 and right 220, the marker colour picker is
    // anchored at v 120, h 168 and the line colour picker at v 110, h 220.
    Point anchor{};
    // Stays null for markers and patterns, whose pickers take no colour table. For the colour
    // pickers a null table means that nothing is opened and 0 is returned.
    RGBColor* table = nullptr;
    long kind = 0, current = 0;
    switch (picker) {
    case kPickMarkerColour:
        anchor = Point{b.bottom, static_cast<int16_t>(b.left - 32)};
        table = app->GetPointerToViewersMarkerColorPalette(), kind = 3, current = h.markerColourNumber;
        break;
    case kPickLineColour:
        anchor = Point{static_cast<int16_t>(b.bottom - 10), b.right};
        table = app->GetPointerToPlotObjectsLineColorPalette(), kind = 2, current = h.lineColourNumber;
        break;
    case kPickFillColour:
        anchor = Point{static_cast<int16_t>(b.bottom - 10), b.right};
        table = app->GetPointerToPlotObjectsFillColorPalette(), kind = 1, current = h.fillColourNumber;
        break;
    case kPickZMapColour:
        anchor = Point{static_cast<int16_t>(b.top - 10), b.right};
        // This table belongs to the chart, whereas the other colour tables come from the
        // application hub and are shared.
        table = chart.zMapColours, kind = 9, current = h.zMapColourNumber;
        break;
    case kPickBackdropColour:
        anchor = Point{static_cast<int16_t>(b.bottom - 10), b.right};
        // The backdrop uses the same table as the fill colour but keeps its own number and colour
        // in the settings.
        table = app->GetPointerToPlotObjectsFillColorPalette(), kind = 10, current = h.backdropColourNumber;
        break;
    case kPickMarker:
        anchor = Point{b.bottom, static_cast<int16_t>(b.left - 16)};
        current = h.markerNumber;
        break;
    case kPickPattern:
        // The picker reaches far above the button: with a bottom edge at 400 the anchor's vertical
        // value is 54. A button near the top of the window gives a negative local value, which
        // LocalToGlobal then turns into a screen position.
        anchor = Point{static_cast<int16_t>(b.bottom - 346), b.right};
        current = ShouldWeUseQuartzForGraphics() ? ~h.patternNumber : h.patternNumber;
        break;
    }
    WindowRef w = GetWindowPtr();
    GrafPtr previous = nullptr;
    GetPort(&previous);
    // LocalToGlobal converts by the current port, so the viewer's port has to be current for this
    // one call. The caller's port is put back straight after it.
    if (GetBaseWindowPort()) SetPort(GetBaseWindowPort());
    LocalToGlobal(&anchor);
    SetPort(previous);
    // The second argument lists attributes to set and the third those to clear. No path returns
    // between here and the matching call below, so the collapse box comes back even when no picker
    // could be made.
    if (w) ChangeWindowAttributes(w, 0, kCollapseBoxAttribute);
    int chosen = 0;
    // Goes into the picker holding the current number and is tested after construction. Zero at
    // that point, like a failed allocation, skips the modal loop and leaves the settings as they
    // were.
    long status = current;
    if (picker == kPickMarker) {
        std::unique_ptr<MarkerPaletteSelection> p(new (std::nothrow) MarkerPaletteSelection(anchor, &status));
        if (p && status) {
            p->ModalMainEventLoop();
            h.markerNumber = static_cast<int32_t>(p->GetSelectedMarkerNum());
            chosen = 1;
        }
    } else if (picker == kPickPattern) {
        // The picker works on a copy of the fill colour, so the setting changes only once the loop
        // has ended and the result is fetched.
        RGBColor colour = h.fillColour;
        std::unique_ptr<PatternPaletteSelection> p(new (std::nothrow) PatternPaletteSelection(anchor, &status, &colour));
        if (p && status) {
            p->ModalMainEventLoop();
            h.patternNumber = static_cast<int32_t>(p->GetSelectedPatternNum());
            p->GetACopyOfTheWindowColor(&h.fillColour);
            chosen = 1;
        }
    } else if (table) {
        std::unique_ptr<ColorPaletteSelection> p(new (std::nothrow) ColorPaletteSelection(kind, anchor, table, &status));
        if (p && status) {
            p->ModalMainEventLoop();
            const long n = p->GetSelectedColorNum();
            // Gives colour a defined value from the table before the picker is asked for the
            // colour its window holds.
            RGBColor colour = Entry(table, n);
            p->GetACopyOfTheWindowColor(&colour);
            // The number and the colour are picked by two parallel chains that must name the same
            // picker in the same order. The last branch stands for the backdrop, so another colour
            // picker would need its own branch in both.
            int32_t* number = picker == kPickMarkerColour ? &h.markerColourNumber
                              : picker == kPickLineColour ? &h.lineColourNumber
                              : picker == kPickFillColour ? &h.fillColourNumber
                              : picker == kPickZMapColour ? &h.zMapColourNumber
                                                          : &h.backdropColourNumber;
            RGBColor* value = picker == kPickMarkerColour ? &h.markerColour
                              : picker == kPickLineColour ? &h.lineColour
                              : picker == kPickFillColour ? &h.fillColour
                              : picker == kPickZMapColour ? &h.zMapColour
                                                          : &h.backdropColour;
            *number = static_cast<int32_t>(n);
            *value = colour;
            chosen = 1;
        }
    }
    if (w) ChangeWindowAttributes(w, kCollapseBoxAttribute, 0);
    // The port is deliberately left on the viewer's window rather than the caller's, because the
    // button is redrawn next. The picker object has already been destroyed by its scope.
    if (GetBaseWindowPort()) SetPort(GetBaseWindowPort());
    if (chosen) ShowTheChoiceOnItsButton(this, picker, control);
    return chosen;
}

// The selected tool decides what a choice reaches: the selection pointer works on page objects and
// live charts, the data tools on selected data objects and the chart's own defaults. It expects
// RunTheHeaderPicker to have stored the choice in headerPalettes already.
void ViewerInteraction::ApplyTheHeaderChoice(HeaderPicker picker)
{
    HeaderPaletteSettings& h = headerPalettes;
    const int tool = GetSelectedActionSelButton();
    ApplicationMessageHub* app = TheApplicationMessageHub();
    BXVirtualDataBase* view = chart.dataView;
    // When nothing changed it leaves the undo state and the unsaved mark alone, so a choice
    // without a selection doesn't make the document dirty. The report value is passed on to the
    // hub unchanged.
    auto dataObjectsChanged = [&](int changed, int report) {
        if (!changed) return;
        InvalidateDrawingArea();
        pages.undoMode = 1;   // the properties' copy can be put back
        SetWindowHasUnsavedChanges(1);
        if (app) app->ObjectPropertiesChangedByViewer(this, view, report);
    };
    // For changes made to whole variables: other users of the data are told first by message, then
    // the hub is told about the variables. Without the hub the viewer is still redrawn and marked
    // as changed.
    auto variablesChanged = [&] {
        if (app) {
            app->MessageFromUserToUser(kUserObjectDisplayChanged, this, nullptr);
            app->VariableSelectionsChangedByViewer(this, view);
        }
        InvalidateDrawingArea();
        SetWindowHasUnsavedChanges(1);
    };
    switch (picker) {
    case kPickMarkerColour: {
        // The chart takes the colour and its number before the tool is checked, so the choice
        // becomes current even when no data object can receive it.
        chart.controlColour = h.markerColour;
        chart.colourControlStates[0] = h.markerColourNumber;
        if (!ChoosesDataObjects(tool) || !view) return;
        // The copy must be taken before the colours are set, since undo restores from it. It is
        // taken even if nothing is selected, but undoMode is switched on only after a real change.
        CreateACopyOfTheObjectsExludingFlags();
        const int changed = view->SetNewColorForSelectedObjects(&h.markerColour);
        dataObjectsChanged(changed, 1);
        // This chart family is redrawn even when no object took the colour; the window isn't
        // marked as changed in that case.
        if (!changed && chart.chartType == bxQCChartFamilyChartID) InvalidateDrawingArea();
        return;
    }
    case kPickLineColour:
        if (tool == kSelectionPointer) {
            const int objects = SetLineColorForSelectedOtherObjects(&h.lineColour);
            // Selected axis labels and titles take the line colour too.
            const int axisTexts = SetColorForAllSelectedAxisTextItems(&h.lineColour);
            if (chart.legendSelected[0]) chart.legendTextColour = h.lineColour;
            // The colour bar's text follows only if the colour bar legend is shown as well as
            // selected.
            if (chart.colourBarLegendShown && chart.legendSelected[1]) chart.colourBarTextColour = h.lineColour;
            const long charts = GetNumberOfUnlockedAndSelectedLiveChartsAndLegends();
            if (charts)
                SetNonNulllPropertryForUnlockedSelectedLiveCharts(nullptr, nullptr, &h.lineColour, nullptr, nullptr,
                                                                  nullptr);
            if (objects || axisTexts || charts || chart.legendSelected[0] || chart.legendSelected[1]) {
                InvalidateDrawingArea();
                SetWindowHasUnsavedChanges(1);
            }
            return;
        }
        if (ChoosesDataObjects(tool) && view) {
            // Pies with slice labels keep their label colours in the slice objects, so this branch
            // neither copies the data objects nor reports to the hub; the other branch does both.
            if (IsAPieWithSliceLabels(chart.chartType)) {
                pages.undoMode = 1;
                SetTextColorForSelectedAndIsDrawnPieSliceObjects(&h.lineColour);
            } else {
                CreateACopyOfTheObjectsExludingFlags();
                view->SetTextColorForSelectedAndIsDrawnObjects(&h.lineColour);
                pages.undoMode = 1;
                if (app) app->ObjectPropertiesChangedByViewer(this, view, 0);
            }
            InvalidateDrawingArea();
            SetWindowHasUnsavedChanges(1);
        }
        // Runs in addition to the block above. Tools 0 and 1 colour the selected objects' text and
        // then set the chart's text colour, tool 2 sets only the chart's colour, and a negative
        // tool touches only the objects.
        if (tool == 0 || tool == 1 || tool == 2) {
            chart.textColour = h.lineColour;
            chart.colourControlStates[1] = h.lineColourNumber;
            if (CanThisBeAThematicMaster(chart.chartType) && view) view->ChangeLineColorForAllSelectedVariables(&h.lineColour);
            variablesChanged();
        }
        return;
    case kPickFillColour:
    case kPickPattern:
        // The button used last decides the kind of fill: picking a colour after a pattern switches
        // back to a plain colour fill.
        h.fillKind = picker == kPickFillColour ? kFillWithColour : kFillWithPattern;
        if (tool == kSelectionPointer) {
            // The fill colour is applied for both buttons, as the pattern picker may have changed
            // it. The pattern number is applied only when the pattern button was used.
            int changed = SetFillColorForSelectedOtherObjects(&h.fillColour);
            if (picker == kPickPattern) changed |= SetPatternNumForSelectedOtherObjects(h.patternNumber);
            if (GetNumberOfUnlockedAndSelectedLiveChartsAndLegends()) {
                // The call below takes addresses of a FillSelection and a long, types the settings
                // don't store, so local copies are passed. The pattern's address is null for a
                // plain colour choice.
                FillSelection kind = static_cast<FillSelection>(h.fillKind);
                long pattern = h.patternNumber;
                SetNonNulllPropertryForUnlockedSelectedLiveCharts(nullptr, nullptr, nullptr, &h.fillColour,
                                                                  picker == kPickPattern ? &pattern : nullptr, &kind);
                changed = 1;
            }
            if (changed) {
                InvalidateDrawingArea();
                SetWindowHasUnsavedChanges(1);
            }
            return;
        }
        // Narrower than ChoosesDataObjects: a negative tool leaves the chart's fill untouched,
        // though the choice stays in headerPalettes.
        if (tool == 0 || tool == 1) {
            chart.fillColour = h.fillColour;
            chart.colourControlStates[2] = h.fillColourNumber;
            chart.fillKind = h.fillKind;
            if (picker == kPickPattern) chart.patternNumber = h.patternNumber;
            // Only a thematic polygon chart with its first pop-up in this state passes the fill on
            // to the selected variables. In other charts the new default is stored here without a
            // redraw.
            if (chart.chartType == bxThematicPolygonChart && chart.palettePopUps[0] == 10 && view) {
                view->ChangeFillColorForAllSelectedVariables(&h.fillColour);
                if (picker == kPickPattern) view->ChangeFillPatternNumForAllSelectedVariables(h.patternNumber);
                variablesChanged();
            }
        }
        return;
    case kPickMarker: {
        // The marker is applied whatever tool is selected; no tool test is made in this case.
        chart.markerChoice = h.markerNumber;
        if (!view) return;
        CreateACopyOfTheObjectsExludingFlags();
        const int changed = view->SetNewMarkerForSelectedObjects(h.markerNumber);
        dataObjectsChanged(changed, 1);
        // These chart types are redrawn with the new marker choice even if no selected object took
        // it.
        if (!changed &&
            (chart.chartType == bxQCChartFamilyChartID || chart.chartType == bxUnivariateCategoricalHistHorisontalID ||
             chart.chartType == bxUnivariateCategoricalHistverticalID))
            InvalidateDrawingArea();
        return;
    }
    // Nothing more to apply here: RunTheHeaderPicker has already stored the colour and its number.
    case kPickZMapColour:
    case kPickBackdropColour: return;
    }
}

// Opens a line colour picker at a clicked point instead of beside a header button. The colour goes
// straight to the selected page objects, and the header's settings and buttons keep their values.
void ViewerInteraction::LineColorForObjectPaletteAction(Point point)
{
    if (GetSelectedActionSelButton() != kSelectionPointer) {
        SendCharMessage("@ &&&&&0");
        return;
    }
    ApplicationMessageHub* app = TheApplicationMessageHub();
    RGBColor* table = app ? app->GetPointerToPlotObjectsLineColorPalette() : nullptr;
    // A missing hub also ends here, since the table is then null; the code below may therefore use
    // app without testing it.
    if (!table) return;
    RGBColor shared{};
    // When a colour can be read from the selected objects, the picker starts at the table entry
    // nearest to it.
    long status = GetLineColorForSelectedOtherObjects(&shared) ? app->FindBestMatchIngPlotObjectsLineColorPalette(&shared)
                                                               : headerPalettes.markerColourNumber;
    // Converted by the port that is current on entry, so the caller must have the viewer's port
    // set.
    Point global = point;
    LocalToGlobal(&global);
    WindowRef w = GetWindowPtr();
    if (w) ChangeWindowAttributes(w, 0, kCollapseBoxAttribute);
    std::unique_ptr<ColorPaletteSelection> p(new (std::nothrow) ColorPaletteSelection(1, global, table, &status));
    RGBColor colour{};
    const bool chosen = p && status;
    if (chosen) {
        p->ModalMainEventLoop();
        colour = Entry(table, p->GetSelectedColorNum());
        p->GetACopyOfTheWindowColor(&colour);
    }
    // The picker is destroyed before the window gets its collapse box and port back, so the
    // objects are recoloured with its window gone. Everything needed from it has been copied to
    // chosen and colour.
    p.reset();
    if (w) ChangeWindowAttributes(w, kCollapseBoxAttribute, 0);
    if (GetBaseWindowPort()) SetPort(GetBaseWindowPort());
    if (chosen && SetLineColorForSelectedOtherObjects(&colour)) {
        InvalidateDrawingArea();
        SetWindowHasUnsavedChanges(1);
    }
}

// ---- the title bar

void ViewerInteraction::WindowPathHasBeenClickedAction()
{
    if (!window.associatedFile) return;
    // One byte longer than the stored path and zeroed, so the text is terminated even when the
    // path fills its whole field.
    char path[sizeof window.fileSpec.path + 1] = {};
    std::copy(std::begin(window.fileSpec.path), std::end(window.fileSpec.path), path);
    int32_t item = 0;
    const OSStatus status = WindowPathSelect(GetWindowPtr(), path, &item);
    // Closing the pop-up without a choice is an ordinary outcome and isn't logged.
    if (status != noErr && status != userCanceledErr) SendCharMessage("windpathsel er");
}

int ViewerInteraction::AnyActionOnOptionDragClick()
{
    // One pipeline window per viewer: while the earlier one is still held, the click is logged and
    // 0 is returned. Every other path returns 1, even when the display couldn't be made.
    if (headerPalettes.pipelineDisplay) {
        SendCharMessage("Piplinedisp not NULL");
        return 0;
    }
    // The title is tested for null because a std::string can't be built from a null pointer; an
    // untitled window gives just the prefix.
    const std::string title = std::string("Pipeline For: ") + (GetPointerToWindowTitle() ? GetPointerToWindowTitle() : "");
    auto* display = new (std::nothrow) PipelineDisplay(this, title.c_str());
    if (!display) return 1;
    // From here headerPalettes holds the display, so the early return below doesn't lose it.
    headerPalettes.pipelineDisplay.reset(display);
    WindowRef shown = display->GetWindowPtr();
    if (!shown || !GetWindowPtr()) return 1;
    // Centred over the content, just below its top, zoomed open from it.
    Rect content{}, dialog{};
    GetWindowBounds(GetWindowPtr(), kWindowContentRgn, &content);
    // The structure region includes the title bar and frame, so the dialog is centred by its full
    // outer width.
    GetWindowBounds(shown, kWindowStructureRgn, &dialog);
    const int width = content.right - content.left, dialogWidth = dialog.right - dialog.left;
    // For content from 100 to 900 and a dialog 300 wide, the left edge is 100 + 400 - 150 = 350.
    // The final false moves the window without bringing it to the front.
    MoveWindow(shown, static_cast<short>(content.left + width / 2 - dialogWidth / 2), static_cast<short>(content.top + 2),
               false);
    TransitionWindow(shown, kWindowZoomTransitionEffect, kWindowShowTransitionAction, &content);
    // Has no effect if the transition already made the window visible, and shows it if the
    // transition failed.
    ShowWindow(shown);
    return 1;
}
