// The viewer's tool windows (colour themes, chart gallery, data filter, label variable,
// legend variable, split variable), the commands on the active chart's data (rows hidden
// by the X zoom shown again, a worksheet of the chart's data), the global offset kept
// aside while a whole page draws, and the Quartz hand-over for objects drawn in chart
// coordinates.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "dialogs/viewer/ViewerFilterWindow.h"
#include "dialogs/viewer/ViewerToolDialogs.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/VariableDescription.h"
#include "numerics/fit/Interpolation.h"
#include "worksheet/table/BXTableWindow.h"

#include <memory>
#include <new>
#include <vector>

namespace {

// The six dialog openers share one pattern: a filled slot in toolWindows makes the command return
// at once, otherwise a new dialog goes into the slot, which owns it from then on. The worksheet
// command reads the active chart's data view and builds a separate table window in a fixed order:
// columns with their types, rows, values, then the looks of rows and columns. The offset pair
// works through a single saved copy in drawing, so a save has to be followed by its restore before
// the next save.
constexpr int kNumberType = 1, kDateType = 12, kTextType = 15, kFormulaType = 17;

// Coordinates and formulas arrive in the new sheet as plain numbers.
int TypeInTheNewSheet(int type) { return (type >= 3 && type <= 6) || type == kFormulaType ? kNumberType : type; }

// Opens `dialog` as a sheet of the viewer and keeps it in `slot`; false when it could not
// be made.
template <typename Dialog>
bool OpenIntoSlot(BXGraphicsViewerWindow* viewer, std::unique_ptr<BaseWindow>& slot, Dialog* dialog)
{
    // A nothrow new that failed arrives here as null. The slot is left as it was, so the command
    // can be tried again later.
    if (!dialog) return false;
    // The slot takes ownership before the dialog is shown, which is why the callers hold plain
    // pointers and never delete them.
    slot.reset(dialog);
    dialog->ShowTheDialogAsSheet(viewer);
    return true;
}

// Carries over line, fill and symbol settings only; names, types and values are the caller's work.
// If either description is missing, the target column keeps the look it was created with.
void CopyTheLook(VariableDescription* from, VariableDescription* to)
{
    if (!from || !to) return;
    to->SetLineThickness(from->GetLineThickness());
    to->SetLineType(from->GetLineType());
    to->SetLineColor(from->GetPointerToLineColor());
    to->SetFillColor(from->GetPointerToFillColor());
    to->SetSymbolColor(from->GetPointerToSymbolColor());
    to->SetFillPatternNumber(from->GetFillPatternNumber());
    to->SetSymbolNumber(from->GetSymbolNumber());
    to->SetSymbolSize(from->GetSymbolSize());
}

} // namespace

void BXGraphicsViewerWindow::DoOpenViewerColorThemes()
{
    if (toolWindows.colourThemes) return;
    char title[] = "User-Defined Color Themes";
    OpenIntoSlot(this, toolWindows.colourThemes, new (std::nothrow) ViewerColorThemes(this, title, window.colourTheme));
}

void BXGraphicsViewerWindow::DoOpenViewerChartGallery()
{
    if (toolWindows.gallery) return;
    char title[] = "Chart Gallery";
    int item = -1;
    // Only the returned value counts here, item is not used afterwards. A result of -1 gives
    // noButton = 1, while a result of 3 gives 0.
    const int noButton = GetSelectedPushButton(&item) == -1 ? 1 : 0;
    OpenIntoSlot(this, toolWindows.gallery, new (std::nothrow) ViewerChartGalleryDialog(this, title, noButton));
}

void BXGraphicsViewerWindow::DoViewerCreateSourceBasedSplitVariable()
{
    if (toolWindows.splitVariable) return;
    char title[] = " ";
    OpenIntoSlot(this, toolWindows.splitVariable, new (std::nothrow) SelectSourceProxyIDforSplitDialog(this, title));
}

void BXGraphicsViewerWindow::DoOpenViewerFilter()
{
    if (toolWindows.filter) return;
    char title[] = "Viewer Data Filter";
    GrafPtr previous = nullptr;
    GetPort(&previous);
    // The viewer's port is current while the dialog is built and shown. The port found on entry is
    // put back below whether or not the dialog could be made.
    if (GetBaseWindowPort()) SetPort(GetBaseWindowPort());
    if (!OpenIntoSlot(this, toolWindows.filter, new (std::nothrow) ViewerFilterWindow(this, title)))
        SendCharMessage("Mem Err");
    SetPort(previous);
}

void BXGraphicsViewerWindow::DoOpenViewerLabels()
{
    if (toolWindows.labels) return;
    char title[] = "Select Variable for Label Tag";
    auto* dialog = new (std::nothrow) SelectLabelVariableDialog(this, title);
    // Tested here and not left to OpenIntoSlot, because the two setup calls below already use the
    // dialog before it reaches the slot.
    if (!dialog) {
        SendCharMessage("Mem Err");
        return;
    }
    // -1 means that no variable is chosen and gives a second argument of 0. Variable 0 is a real
    // choice: it passes (0, 1).
    dialog->IntializeLabelDialog(chart.nameVariable, chart.nameVariable != -1);
    dialog->SetFormatAndNumDecimals(chart.numericFormat, chart.numericDigits);
    OpenIntoSlot(this, toolWindows.labels, dialog);
}

void BXGraphicsViewerWindow::DoOpenViewerVariableValuesToLegendDialog()
{
    if (toolWindows.legendVariable) return;
    char title[] = "Select Parabola for Label Tag";
    auto* dialog = new (std::nothrow) SelectLegendVariableForLocalMarkersDialog(this, title);
    if (!dialog) {
        SendCharMessage("Mem Err");
        return;
    }
    // The chart's own legend variable of local markers, which a request's grouping variable
    // also sets and which names the legend's groups.
    const long variable = mirrors.markerGroupVariable;
    // The dialog gets its starting choice before it is shown as a sheet. As with the labels, only
    // -1 counts as no variable.
    dialog->IntializeLabelDialog(variable, variable != -1);
    OpenIntoSlot(this, toolWindows.legendVariable, dialog);
}

void ViewerEditCommands::DoViewerShowHiddenByLinkOff() { DoShowHiddenData(); }

void ViewerEditCommands::DoViewerShowHiddenByXZoomOff()
{
    BXVirtualDataBase* view = chart.dataView;
    if (!view) return;
    // The view's flags change first, so that both the redraw and the windows told through the
    // message hub meet the new state.
    view->SetZoomSubsetFlagForAllObjects();
    toolWindows.xZoomChanged = 1;
    InvalidateDrawingArea();
    // Set before the hub is called, so code reached by that message already finds the pending
    // change.
    toolWindows.pendingObjectChange = 2;
    if (TheGlobalApplicationClass) TheApplicationMessageHub()->ObjectPropertiesChangedByViewer(this, view, 0);
    toolWindows.dataChanged = 1;
}

void ViewerEditCommands::DoViewerCreateWorksheetFromSelectedDataPoints()
{
    CreateNewWorksheetForAllSelectedNotXZoomAndNotFiltered();
}

// The selection picks columns, not rows: all n rows of the view are copied. Sheet column c comes
// from view column selected[c], so with selected = {2, 5} column 1 of the sheet takes its name,
// type, values and look from view column 5.
void ViewerEditCommands::DoViewerCreateWorksheetFromSelectedPolygons()
{
    BXVirtualDataBase* view = chart.dataView;
    if (!view) return;
    if (view->GetNumberOfSelectedVariables() <= 0) {
        Core_Sys_Beep(100);
        return;
    }
    const long n = view->GetTheNumberOfObjects();
    long k = 0;
    // The list is owned here and released on every return; k receives its length and stays 0 if
    // the call does not set it.
    std::unique_ptr<int32_t[]> selected(view->CreateListOfAllSelectedVariables(&k));
    if (!selected || k <= 0) return;
    ApplicationNamesAndClicks* app = TheApplicationNamesAndClicks();
    GrafPtr previous = nullptr;
    GetPort(&previous);
    if (GetBaseWindowPort()) SetPort(GetBaseWindowPort());
    // From here on a return must be preceded by finish(), or the user's messages stay blocked and
    // the viewer's port stays current.
    if (app) app->BlockMessageFromSourceToUser(1);
    auto finish = [&]() {
        SetPort(previous);
        if (app) app->BlockMessageFromSourceToUser(0);
    };
    char name[ApplicationCommands::kNewUserNameSize] = "Selected Polygons";
    if (app) app->GetNewSheetNameUseName(name, sizeof name);
    int status = 0;
    auto* sheet = new (std::nothrow) BXTableWindow(name, &status);
    // The sheet is used only if its constructor reported a nonzero status and it has a database.
    // Otherwise it is deleted, which does nothing when the allocation itself gave null.
    BXVirtualDataBase* target = sheet && status ? sheet->GetVirtualDataBase() : nullptr;
    if (!target) {
        delete sheet;
        finish();
        return;
    }
    // Asks for four rows and columns more than are copied: 10 rows and 2 columns request 14 by 6.
    sheet->EnsureSufficientCellDimensionDef(n + 4, k + 4);
    for (long c = 0; c < k; ++c) {
        const long source = selected[c];
        const int type = view->GetVariableMenuIntegerTypeNumFromVariableList(source);
        // The column is created with its mapped type: 5 or 17 becomes 1, while 12 and 15 pass
        // unchanged. Dates get their format in a second step below.
        sheet->ExecuteAppendColumnNewWSHighSpeed(view->GetPointerToVariableName(source), TypeInTheNewSheet(type));
        VariableDescription* description = view->GetVariableDescriptionForTableWindow(source);
        if (type != kDateType || !description) continue;
        int selector = 1, extended = 0;
        char* custom = nullptr;
        if (description->IsDateNewDateTimeFormat(&selector)) {
            extended = 1;
            custom = description->GetPointerToExtendedDateCustomFormatString();
        } else {
            // The check was given a pointer to selector and may have written to it, so a date
            // without the extended format starts from 1 again.
            selector = 1;
        }
        // The sheet's own copy of the type follows only when the database accepted the change,
        // which keeps the two in step.
        if (target->TryToChangeVariableTypeWithoutAsking(c, kDateType, extended, selector, custom))
            sheet->ChangeTheMainVariableTypeCopy(c, description->GetVariableMainType(), extended, selector, custom);
    }
    // Rows are added one at a time so that each takes the name of its source row. Row r of the
    // sheet then matches row r of the view in the copies below.
    for (long r = 0; r < n; ++r) sheet->ExecuteAppendRowsNoInvalOrMessaging(1, view->GetPointerToObjectName(r));
    std::vector<double> values(static_cast<size_t>(n > 0 ? n : 1));
    for (long c = 0; c < k && n > 0; ++c) {
        const long source = selected[c];
        const int type = view->GetVariableMenuIntegerTypeNumFromVariableList(source);
        // Text is copied cell by cell. A null or empty text leaves its cell as the new row made
        // it.
        if (type == kTextType) {
            for (long r = 0; r < n; ++r)
                if (const char* text = view->GetPointerToTextValue(r, source); text && text[0]) target->SetTextValue(r, c, text);
            continue;
        }
        // One buffer serves all the numeric columns, so a column that cannot be filled is skipped;
        // going on would write the previous column's numbers. The last argument is 1 for number
        // and formula columns and 0 for others, such as dates.
        if (!view->FillInDFPVector(values.data(), source, type == kNumberType || type == kFormulaType)) continue;
        // Undefined entries at the end are not written: with n = 5 and the last two undefined,
        // three values go in from row 0.
        const long defined = GetNumberOfEntriesWithoutTrailingUndefsButDoNotReturn0(values.data(), n);
        target->SetValuesInSingleSheetDB(0, c, values.data(), defined);
    }
    for (long r = 0; r < n; ++r) {
        ObjectParameters* from = view->GetObject(r);
        ObjectParameters* to = target->GetObject(r);
        if (from && to) CopyFirstToSecondWithoutTouchingSelectionFlags(from, to);
    }
    for (long c = 0; c < k; ++c)
        CopyTheLook(view->GetVariableDescriptionForTableWindow(selected[c]),
                    target->GetVariableDescriptionForTableWindow(c));
    sheet->SynchronizeAfterCascadeO_DataTable_InsertNewColumnAtPosition();
    sheet->SetupVerticalScrollBarValues(0);
    sheet->SetupHorizontalScrollBarValues(0);
    target->RemoveSuperfluos_NumsInVariableNames();
    // Port and messages are given back before the window is sized and shown, so restoring the old
    // port cannot undo a port set while showing it.
    finish();
    long width = 0, height = 0;
    if (sheet->CalculateMinimumSpreadsheetSize(&width, &height))
        sheet->Resize(static_cast<short>(width), static_cast<short>(height));
    sheet->ShowTheWindow();
}

// Printing and copying draw the page without the pan offset.
void ViewerInteraction::SaveGlobalOffsetAndSetToZero()
{
    // A second save before the restore would store the zeros and lose the pan. An offset of {30,
    // -12} is kept here while drawing runs with {0, 0}.
    drawing.savedGlobalOffset[0] = drawing.globalOffset[0];
    drawing.savedGlobalOffset[1] = drawing.globalOffset[1];
    drawing.globalOffset[0] = drawing.globalOffset[1] = 0;
}

// The saved copy is cleared after use, so a restore without a new save before it sets the pan to
// zero.
void ViewerInteraction::RestoreGlobalOffset()
{
    drawing.globalOffset[0] = drawing.savedGlobalOffset[0];
    drawing.globalOffset[1] = drawing.savedGlobalOffset[1];
    drawing.savedGlobalOffset[0] = drawing.savedGlobalOffset[1] = 0;
}

// Members anchored in a chart draw into whichever Quartz context the pass has: the print
// one while the page renders for print, export or the clipboard, else the screen one.
void ViewerEditCommands::ProvideCGContextToSubSystems(GraphicsPort* port)
{
    // The flag is read at the moment of the call, so a pass has to set it before it hands over its
    // port.
    if (drawing.renderingOutput)
        ProvideCGContextToSubSystemsPrintOrMetaFile(port);
    else
        ProvideCGContextToSubSystemsForScreenDrawing(port);
}
