// The in-cell editor: a borderless window holding one edit field laid over the cell (for
// texts, numbers, names and extended-format dates), or a clock control embedded in the
// window (dates and times in the classic formats). The window has at most one of the two,
// and every caller goes through the wrappers below, which hide which kind it is.
#include "worksheet/table/BXTableWindow.h"

#include <cstring>
#include <string>

#include "app/application/ApplicationControlFonts.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "app/window/PseudoControlWindow.h"
#include "foundation/dialogs/ClockControls.h"
#include "foundation/dates/DateStrings.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/PortGeometry.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/StringUtilities.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/controls/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/draw/QuickDraw.h"

namespace {

// The editor's text, in bytes without the terminator.
constexpr size_t kEditorTextLimit = 2046;

BasePseudoControlWindow* AsPseudo(BaseWindow* window) { return static_cast<BasePseudoControlWindow*>(window); }

} // namespace

// ---- the wrappers --------------------------------------------------------------------------

namespace {

// Two editors at once is an internal fault; the wrappers say so after each call.
void ComplainIfBoth(ControlRef control, BaseWindow* pseudo)
{
    if (control && pseudo) {
        SysBeep(100);
        SendCharMessage("@ bt 6y2");
    }
}

// A wrapper's call on whichever editor the window has: the edit field or clock, else the
// pseudo control's window; then the check for two at once.
template <class OnControl, class OnPseudo>
void OnTheEditorInUse(ControlRef control, BaseWindow* pseudo, OnControl onControl, OnPseudo onPseudo)
{
    if (control)
        onControl(control);
    else if (pseudo)
        onPseudo(AsPseudo(pseudo));
    ComplainIfBoth(control, pseudo);
}

// A clock holds a date or a time, not a text: its text is the date (short form, four-digit
// year) or the time with seconds, as the column's own reading takes them back.
OSStatus GetClockText(ControlRef clock, bool date, char* buffer, long capacity)
{
    if (!buffer || capacity <= 0) return paramErr;
    buffer[0] = 0;
    LongDateRec record;
    OSStatus status = GetClockDateTime(clock, &record);
    if (status != noErr) return status;
    char text[kDateStringMaximum] = {};
    if (date)
        GetDateCStringfromDFPShort(GetDateRecAsDFP(&record), text, sizeof text);
    else
        GetTimeCStringfromDFPWithSeconds(GetTimeRecAsDFP(&record), text, sizeof text);
    CopyTextWithinSize(buffer, static_cast<size_t>(capacity), text);
    return noErr;
}

} // namespace

void BXTableWindow::DisposeEditControlOrPseudo()
{
    if (editControl) {
        DisposeControl(editControl);
        editControl = nullptr;
    } else if (pseudoControlWindow) {
        delete pseudoControlWindow;
        pseudoControlWindow = nullptr;
    }
    if (editControl || pseudoControlWindow) {
        SysBeep(100);
        SendCharMessage("@ bt 6y");
    } else {
        editorKind = -1;
    }
}

void BXTableWindow::HideEditControlOrPseudo()
{
    OnTheEditorInUse(
        editControl, pseudoControlWindow, [](ControlRef c) { HideControl(c); },
        [](BasePseudoControlWindow* p) { p->Hide(); });
}

void BXTableWindow::ShowEditControlOrPseudo()
{
    OnTheEditorInUse(
        editControl, pseudoControlWindow, [](ControlRef c) { ShowControl(c); },
        [](BasePseudoControlWindow* p) { p->Show(); });
}

void BXTableWindow::SizeEditControlOrPsudo(short width, short height)
{
    OnTheEditorInUse(
        editControl, pseudoControlWindow, [&](ControlRef c) { SizeControl(c, width, height); },
        [&](BasePseudoControlWindow* p) { p->SizeYourself(width, height); });
}

void BXTableWindow::MoveEditControlOrPseudo(short left, short top)
{
    OnTheEditorInUse(
        editControl, pseudoControlWindow, [&](ControlRef c) { MoveControl(c, left, top); },
        [&](BasePseudoControlWindow* p) { p->MoveYourself(left, top); });
}

void BXTableWindow::GetControlOrPseudoBounds(Rect* bounds)
{
    if (!bounds) return;
    OnTheEditorInUse(
        editControl, pseudoControlWindow, [&](ControlRef c) { GetControlBounds(c, bounds); },
        [&](BasePseudoControlWindow* p) { p->GetYourControlsBounds(bounds); });
}

OSStatus BXTableWindow::GetEditTextCharTextFromCOrP(char* buffer, long capacity)
{
    OSStatus status = 0;
    if (editControl && (editorKind == 2 || editorKind == 3))
        status = GetClockText(editControl, editorKind == 2, buffer, capacity);
    else if (editControl)
        status = GetEditTextCharText(editControl, buffer, capacity);
    else if (pseudoControlWindow)
        status = AsPseudo(pseudoControlWindow)->GetEditTextCharText(buffer, capacity);
    ComplainIfBoth(editControl, pseudoControlWindow);
    return status;
}

OSStatus BXTableWindow::GetEditTextSelectionFromCOrP(short* start, short* end)
{
    OSStatus status = 0;
    if (editControl)
        status = GetEditTextSelection(editControl, start, end);
    else if (pseudoControlWindow)
        status = AsPseudo(pseudoControlWindow)->GetEditTextSelection(start, end);
    ComplainIfBoth(editControl, pseudoControlWindow);
    return status;
}

OSStatus BXTableWindow::SetEditTextCharTextForCorP(char* text, int flag)
{
    if (!text) return paramErr;
    // The editor holds at most its limit; a longer text is cut at a character boundary.
    std::string kept(text, UTF8CutLength(text, kEditorTextLimit));
    OSStatus status = 0;
    if (editControl)
        status = SetEditTextCharText(editControl, kept.c_str(), static_cast<Boolean>(flag != 0));
    else if (pseudoControlWindow)
        status = AsPseudo(pseudoControlWindow)->SetEditTextCharText(kept.data(), static_cast<unsigned char>(flag));
    ComplainIfBoth(editControl, pseudoControlWindow);
    return status;
}

OSStatus BXTableWindow::SetEditTextSelectionForCorP(short start, short end)
{
    OSStatus status = 0;
    if (editControl) {
        status = SetEditTextSelection(editControl, start, end);
    } else if (pseudoControlWindow) {
        status = AsPseudo(pseudoControlWindow)->SetEditTextSelection(start, end);
        AsPseudo(pseudoControlWindow)->HandleSelections();
    }
    ComplainIfBoth(editControl, pseudoControlWindow);
    return status;
}

OSStatus BXTableWindow::SetKeyboardFocusForCorP()
{
    OSStatus status = 0;
    if (editControl) {
        status = SetKeyboardFocus(GetWindowPtr(), editControl, kControlFocusNextPart);
    } else if (pseudoControlWindow) {
        status = AsPseudo(pseudoControlWindow)->SetKeyboardFocus();
        AsPseudo(pseudoControlWindow)->HandleSelections();
    }
    ComplainIfBoth(editControl, pseudoControlWindow);
    return status;
}

// ---- making the editor and fitting it to a cell ----------------------------------------------

int BXTableWindow::CreateNewEditControlForTableWindow(Rect* cell, long row, long column)
{
    if (!cell) return 0;
    if (AreThereAnySelections()) {
        longRect covered;
        FillInRectCoveringAllSelections(&covered);
        ClearAllSelections();
        DrawTheDirtyRect(&covered);
    }
    Rect bounds = *cell;
    if (row == -1 || column == -1) {
        editorKind = 1;
        CreateTheActualPlainEditControlForTableWindow(&bounds);
    } else {
        const int type = GetVariableMenuIntTypeNum(column);
        char dateText[kWorksheetDateTextSize] = {};
        if (type == kMenuDate && DateFormat_IsNewExtendedFormat(column, dateText)) {
            InsetRect(&bounds, 3, 4);
            editorKind = 1;
            CreateTheActualPlainEditControlForTableWindow(&bounds);
            if (pseudoControlWindow) {
                SetEditTextCharTextForCorP(dateText, 0);
                // The whole date is selected, so that typing replaces it.
                SetEditTextSelectionForCorP(0, static_cast<short>(GetUTF8NumSelectableChars(dateText)));
            }
        } else if (type == kMenuDate || type == kMenuTime) {
            bounds.left = static_cast<short>(bounds.left + 4);
            bounds.right = static_cast<short>(bounds.right - 4);
            bounds.top = static_cast<short>(bounds.top + 2);
            bounds.bottom = static_cast<short>(bounds.bottom - 1);
            const bool date = type == kMenuDate;
            ControlRef clock = nullptr;
            if (CreateClockControl(GetWindowPtr(), &bounds,
                                   date ? kControlClockTypeMonthDayYear : kControlClockTypeHourMinuteSecond, 0,
                                   &clock) != noErr ||
                !clock)
                return 0;
            if (date)
                SetClockControlToPresentDate(clock);
            else
                SetClockControlToPresentTime(clock);
            editControl = clock;
            editorKind = date ? 2 : 3;
        } else {
            editorKind = 1;
            CreateTheActualPlainEditControlForTableWindow(&bounds);
        }
    }
    if (!editControl && !pseudoControlWindow) {
        SendCharMessage("Control cre err");
        editorKind = -1;
        return 0;
    }
    if (editControl) {
        if (!TheGlobalApplicationClass || !TheApplicationControlFonts()->SetControlFont(editControl, 1))
            SendCharMessage("Font contr prob");
        if (!rootControl || EmbedControl(editControl, rootControl) != noErr) SendCharMessage("Emb tecntl err asas");
    }
    return 1;
}

void BXTableWindow::CreateTheActualPlainEditControlForTableWindow(Rect* bounds)
{
    if (!bounds) return;
    if (pseudoControlWindow) {
        SendCharMessage("@frtu_89");
        SysBeep(100);
        return;
    }
    Rect global = *bounds;
    {
        PortScope port(windowPort);
        LocalToGlobalRect(&global);
    }
    auto* editor = new BasePseudoControlWindow(this, &global, kPseudoEditUnicodeText, 0, kBXPlain, 0);
    // A window that could not be made has no field: it is no editor.
    if (!editor->WasWindowCreationSuccessful()) {
        delete editor;
        return;
    }
    pseudoControlWindow = editor;
}

void BXTableWindow::ResizeEditControlForTableWindow(Rect* cell)
{
    if (!cell) return;
    InsetRect(cell, 3, 4);
    if (!HasAnEditControlOrPseudo()) return;
    SizeEditControlOrPsudo(static_cast<short>(cell->right - cell->left), static_cast<short>(cell->bottom - cell->top));
    MoveEditControlOrPseudo(cell->left, cell->top);
}
