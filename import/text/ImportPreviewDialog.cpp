/*
 * Keeps an import preview on screen: a sheet owned by the dialog, a line of text above it, and two
 * bars whose control values are the scroll position. ShowPreview and ReportError are the two ways
 * the content changes, one taking over a new sheet and the other dropping the sheet for a message.
 * Both end in RedrawPane, which leads to Draw, where the bars are read afresh and the painting is
 * handed to DrawImportPreviewPane. The static procedures get back to the dialog through the
 * control reference that the constructor stores, so they do nothing for a control without one.
 */
#include "import/text/ImportPreviewDialog.h"

#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "model/worksheet/DataSheet.h"
#include "platform/draw/QuickDraw.h"

#include <cstdio>
#include <new>

ImportPreviewDialog::ImportPreviewDialog(short dialogID, const char* title, FSSpec* fileGiven, const char* name,
                                         BaseWindow* parent, PaneItems paneItems, PreviewPaneStyle paneStyle)
    : DialogFrame(dialogID, parent, title, 1), items(paneItems), style(paneStyle)
{
    // With no window there are no items to prepare: the file stays blank and previewSheet null,
    // which the destructor accepts.
    if (!platformWindow) return;
    if (fileGiven) file = *fileGiven;
    fileName = name ? name : "";
    // Both bars rest inactive at 1 until ShowPreview knows the size of a sheet. The reference
    // stored here is an ImportPreviewDialog pointer because the scrolling procedures cast it back
    // to exactly that type.
    for (short bar : {items.rowsBar, items.columnsBar}) {
        if (ControlRef control = UDialogUtils::GetItemControlHandle(dialogRecord, bar)) {
            SetControl32BitMinimum(control, 1);
            SetControl32BitMaximum(control, 10);
            SetControl32BitValue(control, 1);
            DeactivateControl(control);
            SetControlReference(control, reinterpret_cast<SRefCon>(this));
        }
    }
    if (ControlRef pane = UDialogUtils::GetItemControlHandle(dialogRecord, items.pane)) {
        SetControlReference(pane, reinterpret_cast<SRefCon>(this));
        ControlUserPaneDrawUPP proc = DrawPaneProc;
        SetControlData(pane, kControlEntireControl, kControlUserPaneDrawProcTag, sizeof proc, &proc);
    }
    SetDialogDefaultItem(dialogRecord, 1);
}

ImportPreviewDialog::~ImportPreviewDialog() { delete previewSheet; }

int ImportPreviewDialog::Value(short item)
{
    ControlRef control = dialogRecord ? UDialogUtils::GetItemControlHandle(dialogRecord, item) : nullptr;
    return control ? GetControl32BitValue(control) : 0;
}

void ImportPreviewDialog::SetValue(short item, int value)
{
    if (ControlRef control = dialogRecord ? UDialogUtils::GetItemControlHandle(dialogRecord, item) : nullptr)
        SetControl32BitValue(control, value);
}

BXDataSheet* ImportPreviewDialog::NewSheetOnTheFile()
{
    // The constructor reports through ok, so a sheet that was allocated may still be unusable; it
    // is deleted here along with one that cannot take the file. A sheet that is returned belongs
    // to the caller until ShowPreview takes it.
    int ok = 0;
    auto* sheet = new (std::nothrow) BXDataSheet(fileName.c_str(), &ok);
    if (!sheet || !ok || !sheet->BuildFileObject(fileName.data(), &file)) {
        delete sheet;
        return nullptr;
    }
    return sheet;
}

void ImportPreviewDialog::DropPreview()
{
    delete previewSheet;
    previewSheet = nullptr;
}

// Takes ownership of the sheet, which must not be null nor the one already held, since the old
// preview is deleted before the new one is asked for its size.
void ImportPreviewDialog::ShowPreview(BXDataSheet* sheet)
{
    DropPreview();
    previewSheet = sheet;
    const long objects = sheet->GetNumObjects(), variables = sheet->GetNumVariables();
    // Below the threshold the bar goes back to 1 and is switched off; otherwise its maximum is the
    // count less a margin. Twelve objects leave the rows bar inactive, while 13 give it a range of
    // 1 to 3; for columns, 5 variables give 1 to 2.
    auto setBar = [&](short bar, long count, long fewer, long less) {
        ControlRef control = UDialogUtils::GetItemControlHandle(dialogRecord, bar);
        if (!control) return;
        SetControl32BitMinimum(control, 1);
        if (count < fewer) {
            SetControl32BitValue(control, 1);
            DeactivateControl(control);
        } else {
            ActivateControl(control);
            SetControl32BitMaximum(control, static_cast<SInt32>(count - less));
            SetControl32BitValue(control, 1);
        }
    };
    setBar(items.rowsBar, objects, 13, 10);
    setBar(items.columnsBar, variables, 5, 3);
    RedrawPane();
}

// The sheet has to go first: while one is held, Draw overwrites paneText with the counts and the
// message would be lost. A null message leaves an empty pane.
void ImportPreviewDialog::ReportError(const char* message)
{
    DropPreview();
    paneText = message ? message : "";
    RedrawPane();
}

void ImportPreviewDialog::ReportFailureOf(short item, const char* message)
{
    ReportError(message);
    // The pane's message went with the closing dialog: the user saw the dialog vanish and
    // no worksheet come, and never learnt why.
    if (item == 1) AlertTheUserWithThisMessage(paneText.c_str(), "No worksheet was made from the file.");
}

// Needs a preview sheet; Draw calls it after testing for one.
std::string ImportPreviewDialog::PreviewTextLine()
{
    char line[128];
    std::snprintf(line, sizeof line, "Variables: %ld Objects: %ld", previewSheet->GetNumVariables(),
                  previewSheet->GetNumObjects());
    return line;
}

void ImportPreviewDialog::Draw()
{
    if (!dialogRecord) return;
    ControlRef pane = UDialogUtils::GetItemControlHandle(dialogRecord, items.pane);
    if (!pane) return;
    PortScope portScope(windowPort);
    Rect bounds;
    GetControlBounds(pane, &bounds);
    // The line is rebuilt at each draw while a sheet is held; without one, paneText keeps the
    // message last reported.
    if (previewSheet) paneText = PreviewTextLine();
    DrawImportPreviewPane(bounds, previewSheet, paneText, Value(items.rowsBar), Value(items.columnsBar), style);
}

void ImportPreviewDialog::DrawPaneProc(ControlRef control, ControlPartCode)
{
    if (auto* dialog = control ? reinterpret_cast<ImportPreviewDialog*>(GetControlReference(control)) : nullptr)
        dialog->Draw();
}

void ImportPreviewDialog::RedrawPane()
{
    // This draws outside an update event, so the port's buffer is flushed to bring the result to
    // the screen at once.
    if (!dialogRecord || IsUpdateOrDrawBlocked()) return;
    Draw();
    QDFlushPortBuffer(windowPort, nullptr);
}

void ImportPreviewDialog::StepBar(short bar, int delta)
{
    ControlRef control = UDialogUtils::GetItemControlHandle(dialogRecord, bar);
    if (!control) return;
    const int value = GetControl32BitValue(control);
    // A step back stops at 1, the position that shows the names. The upper end rests on the
    // maximum that ShowPreview gave the control.
    if (delta < 0 && value <= 1) return;
    SetControl32BitValue(control, value + delta);
}

void ImportPreviewDialog::Scroll(short bar, short part, int pageStep)
{
    ControlRef control = UDialogUtils::GetItemControlHandle(dialogRecord, bar);
    if (!control) return;
    const int value = GetControl32BitValue(control);
    // A pageStep of 0 makes clicks in the bar's page areas do nothing but redraw. Paging up is
    // held at 1: with a step of 10, a value of 8 goes to 1 and a value of 25 to 15.
    if (part == kControlUpButtonPart) StepBar(bar, -1);
    else if (part == kControlDownButtonPart) StepBar(bar, 1);
    else if (pageStep && part == kControlPageUpPart) SetControl32BitValue(control, value <= pageStep ? 1 : value - pageStep);
    else if (pageStep && part == kControlPageDownPart) SetControl32BitValue(control, value + pageStep);
    RedrawPane();
}

void ImportPreviewDialog::ScrollingFeedbackProc(ControlRef control, short part)
{
    if (auto* dialog = control ? reinterpret_cast<ImportPreviewDialog*>(GetControlReference(control)) : nullptr)
        dialog->Scroll(dialog->items.rowsBar, part, dialog->items.rowsPage);
}

void ImportPreviewDialog::ScrollingFeedbackProc2(ControlRef control, short part)
{
    if (auto* dialog = control ? reinterpret_cast<ImportPreviewDialog*>(GetControlReference(control)) : nullptr)
        dialog->Scroll(dialog->items.columnsBar, part, dialog->items.columnsPage);
}

void ImportPreviewDialog::HandleClick(EventRecord& event)
{
    if (!dialogRecord) return;
    ControlRef rows = UDialogUtils::GetItemControlHandle(dialogRecord, items.rowsBar);
    ControlRef columns = UDialogUtils::GetItemControlHandle(dialogRecord, items.columnsBar);
    // The action procedures are attached just for this click, so that the pane follows the bar
    // while the Dialog Manager tracks the mouse inside PassTheEventToTheDialogManager.
    if (rows) SetControlAction(rows, ScrollingFeedbackProc);
    if (columns) SetControlAction(columns, ScrollingFeedbackProc2);
    {
        PortScope portScope(windowPort);
        PassTheEventToTheDialogManager(event);
    }
    // The click may have closed the dialog, and then the control references fetched above must not
    // be used again.
    if (!dialogRecord) return;
    if (rows) SetControlAction(rows, nullptr);
    if (columns) SetControlAction(columns, nullptr);
    RedrawPane();
}

void ImportPreviewDialog::HandleMouseWheelAxisY(int, int, int, int, int delta)
{
    if (!dialogRecord || delta == 0) return;
    // The size of delta is ignored: one wheel event moves one row, towards later rows when delta
    // is negative.
    StepBar(items.rowsBar, delta < 0 ? 1 : -1);
    RedrawPane();
}

void ImportPreviewDialog::HandleMouseWheelAxisX(int, int, int, int, int delta)
{
    if (!dialogRecord || delta == 0) return;
    StepBar(items.columnsBar, delta < 0 ? 1 : -1);
    RedrawPane();
}

void ImportPreviewDialog::Activate(EventRecord& event)
{
    DialogFrame::Activate(event);
    // Set before the redraw, so that the pane is drawn with this setting in force.
    SetShouldWeUseQuartzForGraphics(0);
    RedrawPane();
}

void ImportPreviewDialog::Deactivate(EventRecord& event)
{
    DialogFrame::Deactivate(event);
    RedrawPane();
}

void ImportPreviewDialog::Update(EventRecord& event)
{
    // Tested before the frame's own update, so a blocked dialog draws nothing at all; otherwise
    // the pane comes last, over what the frame has drawn.
    if (IsUpdateOrDrawBlocked()) return;
    DialogFrame::Update(event);
    RedrawPane();
}
