// A click in the grid: a column border drag resizes its column; a control-click opens the
// contextual menus; a press hands over to the cell tracker; a plain click selects the cell
// and a double click (or a Command- or Option-click) opens the in-cell editor. The
// keyboard comes here too, with the typed character, to start an edit.
#include "worksheet/table/BXTableWindow.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/NumberText.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/view/DataView.h"
#include "platform/core/Geometry.h"
#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/core/Time.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {
constexpr int kNumberTypeNumber = 1;
}

void BXTableWindow::HandleClickInTableWindowContentRect(Point* where, int shift, int option, int command, int control,
                                                        int character, long textBytes, unsigned char* text)
{
    if (!dataView || !where) return;
    long object = -1, variable = -1;
    Rect cell = {0, 0, 0, 0};
    GetCellCoordinatesFromPoint(where, &object, &variable, &cell);
    if (character >= 1) {
        StartTheInCellEdit(&cell, object, variable, character, textBytes, text);
        return;
    }
    // 1. A column border: the column's width follows a vertical line.
    long column = -1;
    int direction = 0;
    if (IsWindowActive() && AtColumnWidthAdjustPos(*where, &column, &direction)) {
        if (column != variable) {
            Point above = *where;
            above.v = static_cast<int16_t>(above.v - 20);
            GetCellCoordinatesFromPoint(&above, &object, &variable, &cell);
        }
        Rect port = {0, 0, 0, 0};
        GetPortBounds(windowPort, &port);
        Rect content;
        GetContentRect(content);
        long left = placardColumnWidth;
        long minimum = minimumObjectNameColumnWidth;
        if (column >= 0) {
            left = placardColumnWidth + objectNameColumnWidth;
            for (long j = anchorVariable; j < column; ++j) left += ColumnWidth(j);
            minimum = minimumColumnWidth;
        }
        const long oldWidth = column >= 0 ? ColumnWidth(column) : objectNameColumnWidth;
        const int16_t top = static_cast<int16_t>(controlRowHeight + 33);
        Rect line = {top, where->h, content.bottom, where->h};
        Rect bounds = {top, static_cast<int16_t>(left + minimum), content.bottom,
                       static_cast<int16_t>(left + maximumColumnWidth)};
        if (!TrackLinePassive(&line, &bounds)) return;
        // The width follows the line's move from the click, so an unmoved line keeps it.
        const long width = std::clamp<long>(oldWidth + bounds.left - where->h, minimum, maximumColumnWidth);
        if (width == oldWidth) return;
        if (column >= 0) {
            if (!GrowTheTablesToReach(column)) return;
            columnWidths[column] = static_cast<uint16_t>(width);
        } else if (where->h > left + objectNameColumnWidth - 5) {
            objectNameColumnWidth = static_cast<uint16_t>(width);
        } else {
            return;
        }
        ResizeTableWindowIfNecessary(static_cast<short>(port.right - port.left + (width - oldWidth)),
                                     static_cast<short>(port.bottom - port.top), 0, 0, 0);
        if (HasAnEditControlOrPseudo() && editedVariable >= column) {
            Rect edit;
            GetCellRectFromContinuousCellSelectionAnchor(&edit);
            longRect at = {editedObject + 1, editedObject + 1, editedVariable + 1, editedVariable + 1};
            GetCellRectFromlongRectTopLeftCellCoordinates(&at, &edit);
            ResizeEditControlForTableWindow(&edit);
        }
        CalculateSpreadsheetSize();
        Rect dirty = {port.top, static_cast<int16_t>(left), port.bottom, port.right};
        InvalWindowRect(platformWindow, &dirty);
        SetWindowHasUnsavedChanges(1);
        return;
    }
    // 2. The corner cell.
    if (object == -1 && variable == -1) return;
    // 3. The contextual menus.
    if (control) {
        HandleContextualMenuClick(*where, option, shift);
        return;
    }
    // 4. A drag or a shift-extension.
    DoTheRequiredActionOnTextControl(kWSEditControlAccept);
    if (TrackWorksheetSelection(where, object, variable, shift)) {
        UpdateActiveAndNameTriggerButtons();
        return;
    }
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    // 5. A plain click selects the cell.
    if (!command && !option && !(app && app->IsItAdoubleClick())) {
        SetCellSelectionImediateAction(object + 1, variable + 1);
        if (app) app->Mousewentup(TickCount());
        editedCellRect = cell;
        return;
    }
    // 6. A double click, or Command or Option: the in-cell editor.
    StartTheInCellEdit(&cell, object, variable, 0, 0, nullptr);
}

// The editor over the cell, with the cell's text, or with the typed input in its place.
void BXTableWindow::StartTheInCellEdit(Rect* cell, long object, long variable, int character, long textBytes,
                                       unsigned char* text)
{
    if (!cell || !dataView) return;
    editedCellRect = *cell;
    // The typed first character as UTF-8 (at most 254 bytes).
    std::string typed;
    if (character == 1 && text && textBytes > 0 && textBytes % 2 == 0) {
        std::u16string units(static_cast<size_t>(textBytes / 2), u'\0');
        std::memcpy(units.data(), text, static_cast<size_t>(textBytes));
        if (!UTF16ToUTF8(units, &typed)) typed.clear();
        if (typed.size() > 254) typed.resize(UTF8CutLength(typed, 254));
    } else if (character >= 1 && character <= 128) {
        typed.assign(1, static_cast<char>(character));
    }
    const bool valueCell = object >= 0 && variable >= 0;
    const int type = variable >= 0 ? GetVariableMenuIntTypeNum(variable) : 0;
    if (valueCell && character >= 1 && type == kNumberTypeNumber &&
        dataView->AreThereAnyDataForThisVariableNoInAnySheet(variable) && !LegalCharForStartingNumericEditSession(typed.c_str())) {
        if (dataView->AreThereAnyRealDFPDataInThisVariable(variable)) {
            SysBeep(100);
            return;
        }
    }
    Rect bounds = *cell;
    if (!CreateNewEditControlForTableWindow(&bounds, object, variable)) return;
    const bool clock = editorKind == 2 || editorKind == 3;
    // The text the cell shows.
    std::vector<char> shown(kWorksheetEditTextSize, '\0');
    if (object == -1 && variable >= 0) {
        editCellKind = 1;
        FillBufferWithCellContent(shown.data(), static_cast<long>(shown.size()), -1, variable);
    } else if (variable == -1 && object >= 0) {
        editCellKind = 0;
        FillBufferWithCellContent(shown.data(), static_cast<long>(shown.size()), object, -1);
    } else {
        editCellKind = 2;
        FillBufferWithCellContent(shown.data(), static_cast<long>(shown.size()), object, variable);
    }
    shown[shown.size() - 1] = '\0';
    editedVariable = static_cast<int32_t>(variable);
    editedObject = static_cast<int32_t>(object);
    std::snprintf(editInitialText, sizeof editInitialText, "%s", shown.data());
    if (!clock) {
        ResizeEditControlForTableWindow(&bounds);
        SetEditTextCharTextForCorP(shown.data(), 0);
        SetEditTextSelectionForCorP(0, 32767);
        ShowEditControlOrPseudo();
    }
    SetKeyboardFocusForCorP();
    // The key that opened a clock is the first of what is typed into it: dropped, the rest
    // made another date or time (1999-12-31 typed stored the year 999).
    if (character >= 1 && character <= 128 && clock && typed.size() == 1 && editControl)
        HandleControlKey(editControl, 0, static_cast<SInt16>(static_cast<unsigned char>(typed[0])), 0);
    if (character >= 1 && character <= 128 && !clock && !typed.empty()) {
        SetEditTextCharTextForCorP(typed.data(), 0);
        SetEditTextSelectionForCorP(32767, 32767);
        if (GlobalApplicationClass* app = TheGlobalApplicationClass)
            if (InternalClipboard* undo = app->GetUndoClipboard()) undo->PutEditControlTextStringToClipboard(editInitialText);
    }
}
