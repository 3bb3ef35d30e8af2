// The replies and close-downs of the viewer's tool dialogs: the curve-fit sheet and the
// user-defined regression sheet that hand over to each other, the table editor, the text
// line dialog, the filter window, the name of a new region and the label and legend
// variable sheets.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationMessageHub.h"
#include "app/window/BaseDialog.h"
#include "app/window/PortAndKindScopes.h"
#include "dialogs/curvefit/UserRegressionDialog.h"
#include "dialogs/viewer/TextInputGraphicViewerDialog.h"
#include "dialogs/viewer/ViewerFilterWindow.h"
#include "dialogs/viewer/ViewerSettingDialogs.h"
#include "dialogs/viewer/ViewerToolDialogs.h"
#include "dialogs/viewer/ViewersTableEditor.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/PortGeometry.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "numerics/fit/CurveFitParameters.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <new>

namespace {

constexpr short kCurveFitApply = 16;
constexpr short kCurveFitUserDefined = 44;
constexpr short kTableEditorApply = 67;
// Kept in regressionSessionMode, this value makes CloseDownTheToolDialog open the partner of the
// sheet being closed: the regression sheet after the curve-fit sheet, the curve-fit sheet after
// the regression sheet.
constexpr int32_t kOpenTheOtherSheet = 1;
// A regression sheet opened under this mode does not lead back to the curve-fit sheet: OK leaves
// the value alone, and the close-down then just repaints.
constexpr int32_t kSessionForStatistics = 1000;
constexpr int32_t kNewTableWidth = 200, kNewTableHeight = 400;

// Items 1 and 2 are OK and Cancel in the dialogs that use this test.
bool OkOrCancel(short item) { return item == 1 || item == 2; }

} // namespace

// The sender is matched against the open dialogs by pointer. The result is 1 when the item ends
// the dialog, 0 when the dialog stays up or the item means nothing here, and -1 when the sender is
// null or none of these dialogs. Deleting the dialog and clearing its slot is left to
// CloseDownTheToolDialog.
int ViewerInteraction::ToolDialogWasHit(BaseWindow* sender, short item)
{
    if (!sender) return -1;
    ApplicationMessageHub* app = TheApplicationMessageHub();
    if (sender == dialogSlots.curveFit) {
        auto* dialog = dynamic_cast<Curve_Fit_Dialog*>(dialogSlots.curveFit);
        // Without the expected type no settings can be read, yet OK and Cancel still end the
        // dialog so that it cannot get stuck open.
        if (!dialog) return OkOrCancel(item) ? 1 : 0;
        if (item != 1 && item != 2 && item != kCurveFitApply && item != kCurveFitUserDefined) return 0;
        // Cancel applies too: the sheet's settings are the chart's while it is open.
        Curve_Fit_Parameters edited = chart.curveFit;
        // The copy starts from the chart's current settings, so a field the dialog does not write
        // keeps its value.
        dialog->FillIn_TheCurve_Fit_Parameters(&edited);
        if (item == kCurveFitUserDefined) {
            dialog->FillInThenameOfIndepAndDepVars(userRegressionNames[0], userRegressionNames[1]);
            // The last byte is forced to zero so that a name filling the whole buffer still ends,
            // since the regression sheet is later built from these two buffers.
            userRegressionNames[0][sizeof userRegressionNames[0] - 1] = 0;
            userRegressionNames[1][sizeof userRegressionNames[1] - 1] = 0;
            // The comparison has to come before the assignment below, which would make both sides
            // equal. Here a refresh is asked for when something changed, while OK, Cancel and
            // Apply ask for it regardless.
            if (!EqualCurve_Fit_Parameters(&edited, &chart.curveFit)) window.curveFitRefresh = 1;
            chart.curveFit = edited;
            // One user-regression sheet at a time: an open one (a session for the statistics
            // side) goes on as it is.
            if (!userRegressionDialog) regressionSessionMode = kOpenTheOtherSheet;
            return 1;
        }
        window.curveFitRefresh = 1;
        chart.curveFit = edited;
        // The page shows the settings at once, when the sheet closes as after Apply: the
        // sheet's going away repaints only what it covered, from what was drawn before.
        InvalidateDrawingArea();
        if (item == kCurveFitApply) return 0;
        // A cleared mode sends the close-down along its plain repaint path instead of opening the
        // regression sheet.
        if (item == 1) regressionSessionMode = 0;
        return 1;
    }
    if (userRegressionDialog && sender == userRegressionDialog) {
        // Item 2 is the sheet's equation field, not a Cancel: only OK reaches the viewer.
        if (item != 1) return 0;
        // With the mode at 1 the close-down reopens the curve-fit sheet; a statistics session
        // keeps its 1000 and so ends without it.
        if (regressionSessionMode != kSessionForStatistics) regressionSessionMode = kOpenTheOtherSheet;
        return 1;
    }
    if (textEditing.tableEditor && sender == textEditing.tableEditor) {
        if (item != 1 && item != 2 && item != kTableEditorApply) return 0;
        TakeTheTableEditorsResult(item);
        return item == kTableEditorApply ? 0 : 1;
    }
    if (textEditing.textDialog && sender == textEditing.textDialog) {
        if (!OkOrCancel(item)) return 0;
        // OK builds or changes the line; Cancel just forgets which line was being edited, leaving
        // the page as it was.
        if (item == 1) TakeTheTextLineDialogsResult();
        else textEditing.editedPageObject = 0;
        return 1;
    }
    if (toolWindows.filter && sender == toolWindows.filter.get()) {
        // The filter's changes are made as they happen: every item but Done shows them and
        // tells the other users of the sources.
        if (item == 1) return 1;
        InvalidateDrawingArea();
        if (app) app->MessageFromUserToUser(kUserFilterCriteriaChanged, this, nullptr);
        return 0;
    }
    if (polygonConversion.namingDialog && sender == polygonConversion.namingDialog.get()) {
        if (!OkOrCancel(item)) return 0;
        // The held polygon is looked up again at this point, and without one the name is not even
        // read.
        if (item == 1 && TheHeldPolygonObject()) {
            // Zero-filled, so the name is an empty string if the cast below fails; the last byte
            // is zeroed again after the dialog has written into the buffer.
            char name[1024] = {};
            if (auto* naming = dynamic_cast<BaseDialog*>(sender)) naming->FillInTheName(name);
            name[sizeof name - 1] = 0;
            ConnectThePolygonInRealWorldCoordinatesToChart(name);
        }
        // Cleared after the polygon has been connected, and on Cancel as well, so no held polygon
        // carries over to the next naming.
        polygonConversion.heldSerial = 0;
        return 1;
    }
    if (toolWindows.labels && sender == toolWindows.labels.get()) {
        if (!OkOrCancel(item)) return 0;
        if (item == 1)
            if (auto* dialog = dynamic_cast<SelectLabelVariableDialog*>(sender)) {
                chart.nameVariable = dialog->GetSelectedVariableIfActive();
                BXNumericFormat format = 0;
                // Format 0 and two decimals stand if the dialog leaves either value unwritten.
                long decimals = 2;
                dialog->GetFormatAndNumDecimals(&format, &decimals);
                chart.numericFormat = static_cast<int32_t>(format);
                chart.numericDigits = static_cast<int32_t>(decimals);
                // The chart keeps its own copy of the format; the data view, when there is one,
                // gets the same pair for the variables it turns into strings.
                if (chart.dataView)
                    chart.dataView->SetTheNumericFormatForDFPVariablesInStrings(format, static_cast<int>(decimals));
            }
        return 1;
    }
    if (toolWindows.legendVariable && sender == toolWindows.legendVariable.get()) {
        if (!OkOrCancel(item)) return 0;
        if (item == 1)
            if (auto* dialog = dynamic_cast<SelectLegendVariableForLocalMarkersDialog*>(sender))
                mirrors.markerGroupVariable = dialog->GetSelectedVariableIfActive();
        return 1;
    }
    return -1;
}

// New tables go below the click in page coordinates; an apply makes the table once and
// edits it from then on; Cancel puts back the table as it was, or takes away the one the
// apply made.
void ViewerInteraction::TakeTheTableEditorsResult(short item)
{
    ViewersTableEditor* editor = textEditing.tableEditor;
    if (!editor) return;
    // Null here means there is no page object to update, and the cases below then treat the table
    // as a new one.
    BXOtherPlotObjects* edited = GetTheEditedPageObject();
    // Takes over the table: it goes to the new page object, or is deleted if that object cannot be
    // allocated. Returns the placed object, or null.
    auto placeNewTable = [this](BXTableObjects* table) -> BXOtherPlotObjects* {
        auto* object = new (std::nothrow) BXOtherPlotObjects(this);
        if (!object) {
            delete table;
            SendCharMessage("failed to save table");
            return nullptr;
        }
        // Taking off the drawing's global offset turns the click into page coordinates. A click at
        // h 350 with an offset of 50 gives left 300 and, with the width of 200, right 500.
        const int32_t h = window.textToolPoint.h - drawing.globalOffset[0];
        const int32_t v = window.textToolPoint.v - drawing.globalOffset[1];
        longRect frame{};
        frame.top = v;
        frame.left = h;
        frame.bottom = v + kNewTableHeight;
        frame.right = h + kNewTableWidth;
        object->ProvideNewTable(table);
        object->SetFrame(&frame);
        object->SetState(kPageObjectTable);
        // The serial is read before the object is handed over, and the object is then looked up by
        // it, so the old pointer is not used after placing and a failed placing is not mistaken
        // for success.
        const uint64_t serial = object->GetSerialNumber();
        PlaceTheNewPageObject(object, "failed to save table");
        return FindPageObjectBySerial(serial);
    };
    switch (item) {
    case 1: {
        BXTableObjects* table = editor->GetPointerToTableObject();
        if (!table) break;
        // The editing session is set to 0 on whichever table goes to the page, here and in the
        // Apply and Cancel cases.
        table->SetEditingSession(0);
        if (edited) edited->ProvideNewTable(table);
        else placeNewTable(table);
        textEditing.editedPageObject = 0;
        break;
    }
    case kTableEditorApply: {
        BXTableObjects* working = editor->GetPointerToTableObject();
        // The editor goes on working after Apply, so the page gets a clone and the two do not
        // share one table. On OK the editor's own table is handed over instead.
        BXTableObjects* clone = working ? working->CreateClone() : nullptr;
        if (!clone) break;
        clone->SetEditingSession(0);
        if (edited) {
            edited->ProvideNewTable(clone);
        } else if (BXOtherPlotObjects* made = placeNewTable(clone)) {
            // Remembering the serial makes a second Apply replace this object's table instead of
            // placing another, and lets Cancel find the object to remove.
            textEditing.editedPageObject = made->GetSerialNumber();
        }
        break;
    }
    case 2: {
        // Ownership of the original passes to this method, so it must be given to the page object
        // or deleted. No original means the table was new, and an object found then is the one
        // Apply placed.
        BXTableObjects* original = editor->GetPointerToTableObjectsCancelObject_And_YouLooseOwnership();
        if (original) {
            original->SetEditingSession(0);
            if (edited) edited->ProvideNewTable(original);
            else delete original;
        } else if (edited) {
            DeleteThisOtherObject(edited);
        }
        textEditing.editedPageObject = 0;
        break;
    }
    default:
        // An unknown item changes nothing, so the repaint below is skipped.
        return;
    }
    InvalidateDrawingArea();
}

void ViewerInteraction::TakeTheTextLineDialogsResult()
{
    TextInputGraphicViewerDialog* dialog = textEditing.textDialog;
    if (!dialog) return;
    // Starting values for whatever the dialog does not fill in: horizontal offset 0, size 12, font
    // and style 0, black.
    int orientation = 0, size = 12;
    short font = 0;
    BXFontStyle style = static_cast<BXFontStyle>(0);
    RGBColor colour{0, 0, 0};
    const char* text = dialog->GetResultsAsTextPointerAndIntFillIn(&orientation, &font, &style, &size, &colour);
    BXOtherPlotObjects* edited = GetTheEditedPageObject();
    // Forgotten once the object has been looked up and before the early return, so empty text ends
    // the edit too.
    textEditing.editedPageObject = 0;
    // Empty text leaves the page alone: no new line is made, and an existing line keeps its old
    // text.
    if (!text || !text[0]) return;
    // Shared by the edited and the new line, so both receive the same set of attributes.
    auto give = [&](BXOtherPlotObjects* line) {
        line->SetText(text);
        line->SetTextOrientation(orientation);
        line->SetFont(font);
        line->SetFontStyle(style);
        line->SetFontSize(size);
        line->SetLineColor(&colour);
    };
    if (edited) {
        // One undo set for the whole change.
        SetNewUndoSetFlag(1);
        give(edited);
        SetNewUndoSetFlag(0);
    } else {
        auto* line = new (std::nothrow) BXOtherPlotObjects(this);
        if (line) {
            line->SetState(kPageObjectTextLine);
            give(line);
            // The origin is the click less the global offset, the same conversion as for a new
            // table.
            line->SetOrigo(window.textToolPoint.h - drawing.globalOffset[0],
                           window.textToolPoint.v - drawing.globalOffset[1]);
        }
        // A line that could not be allocated is passed on as null together with the failure
        // message.
        PlaceTheNewPageObject(line, "failed to save text");
    }
    SetWindowHasUnsavedChanges(1);
    InvalidateDrawingArea();
}

// Plays the zoom-out of a closing dialog toward the target, or toward the viewer's content area
// when the target is null. It needs the dialog's window, so callers run it before they delete the
// dialog.
void ViewerInteraction::HideTheClosingDialog(BaseWindow* dialog, const Rect* target)
{
    WindowRef shown = dialog ? dialog->GetWindowPtr() : nullptr;
    if (!shown) return;
    // Declared outside the block below because target may point to it until the transition has
    // run. It stays all zero if the viewer has no window.
    Rect bounds{};
    if (!target) {
        if (GetWindowPtr()) GetWindowBounds(GetWindowPtr(), kWindowContentRgn, &bounds);
        target = &bounds;
    }
    TransitionWindow(shown, kWindowZoomTransitionEffect, kWindowHideTransitionAction, target);
}

// Deletes the closing dialog, empties its slot and does the follow-up, returning true. False means
// the window is none of these dialogs and has not been touched.
bool ViewerInteraction::CloseDownTheToolDialog(BaseWindow* closing)
{
    if (!closing) return false;
    if (closing == dialogSlots.curveFit) {
        // The slot is emptied before the delete, so nothing that runs during destruction can reach
        // a half-destroyed dialog through it.
        dialogSlots.curveFit = nullptr;
        delete closing;
        if (regressionSessionMode != kOpenTheOtherSheet) {
            InvalidateDrawingArea();
            return true;
        }
        // The user-defined fit goes on in its own sheet over the names the curve-fit sheet
        // chose; a sheet that cannot be made leaves its slot empty.
        regressionSessionMode = 0;
        // A regression sheet that is already open stays in its slot; replacing the pointer would
        // lose it.
        if (userRegressionDialog) return true;
        char title[] = "User-Defined Regression";
        auto* sheet = new (std::nothrow)
            UserRegressionDialog(this, title, userRegressionNames[0], userRegressionNames[1], nullptr, -1, -1);
        if (!sheet) return true;
        // The object can exist without a usable window, in which case it is deleted here and the
        // slot stays null.
        if (!sheet->WasWindowCreationSuccessful()) {
            delete sheet;
            return true;
        }
        // Stored before the sheet is shown, so ToolDialogWasHit can recognise it as a sender from
        // its first item on.
        userRegressionDialog = sheet;
        sheet->ShowTheDialogAsSheet(this);
        return true;
    }
    if (userRegressionDialog && closing == userRegressionDialog) {
        // Read before the mode is reset below. Mode 1 gives reopen as true and leads back to the
        // curve-fit sheet; 1000 or 0 gives false and a repaint. Slot and mode are both clear by
        // the time the other sheet opens.
        const bool reopen = regressionSessionMode == kOpenTheOtherSheet;
        userRegressionDialog = nullptr;
        delete closing;
        regressionSessionMode = 0;
        if (reopen) DoViewerCurveFitWindow();
        else InvalidateDrawingArea();
        return true;
    }
    if (textEditing.tableEditor && closing == textEditing.tableEditor) {
        textEditing.tableEditor = nullptr;
        delete closing;
        InvalidateDrawingArea();
        return true;
    }
    if (textEditing.textDialog && closing == textEditing.textDialog) {
        // Back toward the line it came from: 100 by 20 from the click, centred on it.
        Rect toward{static_cast<short>(window.textToolPoint.v - 10), window.textToolPoint.h,
                    static_cast<short>(window.textToolPoint.v + 10), static_cast<short>(window.textToolPoint.h + 100)};
        // The rectangle is in window coordinates and the transition wants global ones. A click at
        // h 200, v 120 gives left 200, top 110, right 300, bottom 130 before the conversion, which
        // works in the current port and so needs the scope.
        if (GetBaseWindowPort()) {
            PortScope port(GetBaseWindowPort());
            LocalToGlobalRect(&toward);
        }
        HideTheClosingDialog(closing, &toward);
        textEditing.textDialog = nullptr;
        delete closing;
        InvalidateDrawingArea();
        return true;
    }
    if (polygonConversion.namingDialog && closing == polygonConversion.namingDialog.get()) {
        HideTheClosingDialog(closing, nullptr);
        // The slot owns the dialog, so the reset deletes it; closing must not be used or deleted
        // after this.
        polygonConversion.namingDialog.reset();
        InvalidateDrawingArea();
        return true;
    }
    // These three windows need no follow-up beyond a repaint, and their slots own them, so reset
    // both deletes and empties.
    for (std::unique_ptr<BaseWindow>* tool : {&toolWindows.filter, &toolWindows.labels, &toolWindows.legendVariable})
        if (*tool && closing == tool->get()) {
            tool->reset();
            InvalidateDrawingArea();
            return true;
        }
    return false;
}

// Takes the chosen colour from the palette that paletteMode selects, stores it in the header
// settings and, for some modes, in the chart, then zooms the editor toward its button, repaints
// that button and deletes the editor.
void ViewerInteraction::CloseDownTheColourPaletteEditor()
{
    BaseWindow* editor = legendEditors.palette;
    if (!editor) return;
    ApplicationMessageHub* app = TheApplicationMessageHub();
    HeaderPaletteSettings& h = headerPalettes;
    constexpr int kLineColourTool = 10, kFillColourTool = 11, kZMapColourTool = 13;
    // Leaves the target colour as it was when there is no palette or the index is outside 0 to
    // 255; index 256, for example, changes nothing.
    auto at = [](const RGBColor* palette, int32_t index, RGBColor* into) {
        if (palette && index >= 0 && index < 256) *into = palette[index];
    };
    // Without a button the editor zooms toward the viewer's content area instead. Control bounds
    // are local to the window, hence the port scope around the conversion to global coordinates.
    auto towardTheButton = [&](ControlRef button) {
        Rect bounds{};
        if (button) {
            GetControlBounds(button, &bounds);
            PortScope port(GetBaseWindowPort());
            LocalToGlobalRect(&bounds);
        }
        HideTheClosingDialog(editor, button ? &bounds : nullptr);
    };
    const int kind = legendEditors.paletteMode;
    // Set by the modes whose button is one of the tools and read after the switch. The marker mode
    // leaves both null because its button is repainted by a different call.
    ControlRef repaint = nullptr;
    RGBColor* shown = nullptr;
    switch (kind) {
    case 1:
        at(app ? app->GetPointerToViewersMarkerColorPalette() : nullptr, h.markerColourNumber, &h.markerColour);
        chart.controlColour = h.markerColour;
        chart.colourControlStates[0] = h.markerColourNumber;
        towardTheButton(controls.markerColourButton);
        break;
    case 2:
        at(app ? app->GetPointerToPlotObjectsLineColorPalette() : nullptr, h.lineColourNumber, &h.lineColour);
        chart.textColour = h.lineColour;
        chart.colourControlStates[1] = h.lineColourNumber;
        // The assignment inside the call both picks the zoom target and records the button to
        // repaint below.
        towardTheButton(repaint = controls.tools[kLineColourTool]);
        shown = &h.lineColour;
        break;
    case 3:
        at(app ? app->GetPointerToPlotObjectsFillColorPalette() : nullptr, h.fillColourNumber, &h.fillColour);
        chart.fillColour = h.fillColour;
        chart.colourControlStates[2] = h.fillColourNumber;
        towardTheButton(repaint = controls.tools[kFillColourTool]);
        shown = &h.fillColour;
        break;
    case 10:
        // The bar and pie palette: every series of the chart's fill tables takes it.
        if (const RGBColor* palette = app ? app->GetPointerToHistPiePrefColorPalette() : nullptr)
            for (int i = 0; i < kSeriesCount; ++i) {
                // Series i takes palette entry i in all three tables, so the bars, pie slices and
                // boxes of one series match.
                chart.barFillColour[i] = palette[i];
                chart.pieSliceColour[i] = palette[i];
                chart.boxColour[i] = palette[i];
            }
        InvalidateDrawingArea();
        // This palette belongs to no single button, so the zoom goes to the window and no button
        // is repainted below.
        towardTheButton(nullptr);
        break;
    // Modes other than 1, 2, 3 and 10 use the viewer's own z-map palette, and here the colour goes
    // to the header settings without a copy in the chart.
    default:
        at(static_cast<const RGBColor*>(GetPointerToViewersZmapColorPalette()), h.zMapColourNumber, &h.zMapColour);
        towardTheButton(repaint = controls.tools[kZMapColourTool]);
        shown = &h.zMapColour;
        break;
    }
    // Mode 4 is the one default-case mode that repaints its button; another value, such as 7,
    // updates the z-map colour and leaves the button alone.
    if (kind == 1 && controls.markerColourButton) {
        if (UDialogUtils::ChangePictBevelButtonColorPictViewerSmall(controls.markerColourButton, &h.markerColour, 1) !=
            noErr)
            SendCharMessage("change pic bev col err");
    } else if (repaint && shown && (kind == 2 || kind == 3 || kind == 4)) {
        if (UDialogUtils::ChangePictBevelButtonColorPictSmall(repaint, shown, 1) != noErr)
            SendCharMessage("change pic bev col err");
    }
    // Emptied before the delete and after the zoom, which still needed the editor's window.
    legendEditors.palette = nullptr;
    delete editor;
    InvalidateDrawingArea();
}
