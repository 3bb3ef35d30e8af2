// Storing what was typed into a cell: the commit or cancel of the in-cell edit, with its
// undo record and its one change message, and the conversion of a text into a value by
// the column's type, creating the variable ("Var7") or the object ("Ob5") when the cell
// lies beyond the data.
//
// A commit that stores nothing (an unchanged text, a refused store) leaves the sheet, the
// changed mark and the users alone; the cell is redrawn with what it holds.
#include "worksheet/table/BXTableWindow.h"

#include <cstdio>
#include <cstring>

#include "app/application/ApplicationClipboards.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/DipValuesAndCategories.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/NumberText.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/controls/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"
#include "platform/windows/Windows.h"

namespace {

bool IsNumberLikeType(int type)
{
    return type == kMenuNumber || type == kMenuLongitude || type == kMenuLatitude || type == kMenuEasting ||
        type == kMenuNorthing || type == kMenuFormula;
}

bool IsLegalNumberText(const char* text)
{
    double ignored = 0.0;
    return LegalFloatingPointValue(text, &ignored) != 0;
}

// Which message tells the users about a stored edit.
SourceUserMessage MessageForEdit(int kind, bool newColumn, bool newRow, bool structural)
{
    if (kind == 1) return structural ? kSourceVariablesChanged : kSourceVariableNamesChanged;
    if (kind == 0) return newRow ? kSourceObjectsChanged : kSourceObjectNamesChanged;
    (void)newColumn;
    if (structural) return newRow ? kSourceVariablesAndObjectsChanged : kSourceVariablesChanged;
    return newRow ? kSourceObjectsChanged : kSourceValuesChanged;
}

} // namespace

// ---- storing a text in a value cell -----------------------------------------------------------

std::string BXTableWindow::NameOfANewVariable(long variable)
{
    return "Var" + std::to_string(variable + 1);
}

int BXTableWindow::TryToSetValue(long object, long variable, char* text, double value)
{
    if (!dataView || variable < 0 || variable >= allocatedColumnCount || object < 0) {
        SendCharMessage("TryToSetValue: the column lies beyond the tables", variable);
        return 0;
    }
    const char* typed = text ? text : "";
    if (!dataView->CanISetAValueForVariableNo(variable)) {
        const std::string name = NameOfANewVariable(variable);
        uint8_t oldType = columnTypeNumbers[variable];
        if (typed[0] && !IsLegalNumberText(typed)) columnTypeNumbers[variable] = kMenuText;
        if (!dataView->SetVariableName(variable, name.c_str(), columnTypeNumbers)) {
            columnTypeNumbers[variable] = oldType;
            SendCharMessage("TryToSetValue: the variable could not be made", variable);
            return 0;
        }
        long visible = variable - anchorVariable;
        if (variablePopups && visible >= 0 && visible < popupCount && variablePopups[visible])
            SetControl32BitValue(variablePopups[visible],
                                 TranslateFromVirtualPopupMenuSettingToVariablePopupMenuSetting(columnTypeNumbers[variable]));
    } else if (typed[0] && IsNumberLikeType(GetVariableMenuIntTypeNum(variable)) && !IsLegalNumberText(typed) &&
               !dataView->AreThereAnyRealDFPDataInThisVariable(variable)) {
        // A number column that holds no numbers yet takes the first text it is given.
        if (dataView->TryToChangeVariableTypeWithoutAsking(variable, kMenuText,
                                                           GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow())) {
            ChangeTheMainVariableType(variable, kBXText);
            // The text goes in by the column's new type, whatever the popups did.
            columnTypeNumbers[variable] = kMenuText;
        }
    }
    if (!dataView->CanISetAValueForVariableNo(variable)) return 0;

    int stored = 0;
    switch (GetVariableMenuIntTypeNum(variable)) {
    case kMenuNumber:
    case kMenuLongitude:
    case kMenuLatitude:
    case kMenuEasting:
    case kMenuNorthing:
    case kMenuTrend:
    case kMenuAzimuth:
    case kMenuFormula:
        stored = dataView->SetValue(object, variable, typed[0] ? strtoreal(typed) : UNDEFINED_VALUE);
        break;
    case kMenuDipPlunge: stored = dataView->SetValue(object, variable, GetInternalDipValueFromString(typed)); break;
    case kMenuDate:
    case kMenuTime: stored = dataView->SetValue(object, variable, value); break;
    case kMenuText: stored = dataView->SetTextValue(object, variable, typed); break;
    default:
        return 0;
    }
    if (!stored) SendCharMessage("TryToSetValue: the store failed", object, variable);
    return stored ? 1 : 0;
}

VariableDescription* BXTableWindow::GetVariableDescriptionForTableWindowCreateIfNotExist(long variable)
{
    if (variable < 0 || !dataView) return nullptr;
    char empty[1] = {0};
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt > 0 || !dataView->CanISetAValueForVariableNo(variable)) TryToSetValue(0, variable, empty, 0.0);
        if (VariableDescription* description = dataView->GetVariableDescriptionForTableWindow(variable))
            return description;
    }
    SendCharMessage("No description for the variable", variable);
    return nullptr;
}

// ---- commit and cancel ----------------------------------------------------------------------

void BXTableWindow::DoTheRequiredActionOnTextControl(WSEditControlAction action)
{
    if (!HasAnEditControlOrPseudo()) return;
    if (action == kWSEditControlCancel) {
        DisposeEditControlOrPseudo();
        if (editCellKind != -1)
            SetCellSelection(static_cast<long>(editedObject) + 1, static_cast<long>(editedObject) + 1,
                             static_cast<long>(editedVariable) + 1, static_cast<long>(editedVariable) + 1);
        InvalidateDrawingArea();
        return;
    }

    ApplicationClipboards* app = TheApplicationClipboards();
    if (app && app->GetUndoClipboard()) app->GetUndoClipboard()->ClearStack();
    if (editCellKind != -1) {
        longRect cell = {editedObject, editedObject, editedVariable, editedVariable};
        PutAreaOntoUndoClipboard(&cell);
    }
    long objects = 0, variables = 0;
    GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(&objects, &variables);
    const bool hadData = editedVariable >= 0 && editedVariable < variables && dataView &&
                         dataView->AreThereAnyDataForThisVariableNoInAnySheet(editedVariable);

    char text[2048] = {};
    if (GetEditTextCharTextFromCOrP(text, 2046) != noErr) text[0] = 0;
    text[sizeof text - 1] = 0;
    // The clock editors always store: their value is what the user set. So does a value
    // cell of an extended-format date column, whose edit began with an empty initial text:
    // an emptied field there empties the cell.
    const bool clock = editorKind == 2 || editorKind == 3;
    long selector = 0;
    char* format = nullptr;
    const bool extendedDate =
        editCellKind == 2 && DateFormat_IsNewExtendedFormatGetParameters(editedVariable, &selector, &format);
    int stored = 0;
    if (editCellKind != -1 && (clock || extendedDate || std::strcmp(text, editInitialText) != 0)) {
        // The store formats with the window's own number settings.
        GlobalApplicationFlags* flags = TheGlobalApplicationFlags;
        WindowsCopyOfGlobalPrefsRelevantToWindow* own = GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow();
        int32_t savedFormat = flags ? flags->numberFormatCode : 0;
        int32_t savedDecimals = flags ? flags->numberOfDecimals : 0;
        if (flags && own) {
            flags->numberFormatCode = own->numberFormat;
            flags->numberOfDecimals = own->numberOfDecimals;
        }
        switch (editCellKind) {
        case 1:
            if (!text[0]) {
                std::strcpy(text, "V?");
                SetEditTextCharTextForCorP(text, 0);
            }
            stored = dataView && dataView->SetVariableName(editedVariable, text, columnTypeNumbers);
            break;
        case 2: {
            // A text in a clock that is no date or time leaves the cell as it was: the clock
            // kept the value it showed, which for an empty cell is today's date or the time
            // it opened at, and that was stored.
            if (clock && !IsClockControlTextADateOrTime(editControl)) {
                SysBeep(100);
                break;
            }
            // Dates and times are read by the view's own conversion for the column.
            double value = 0.0;
            int type = GetVariableMenuIntTypeNum(editedVariable);
            if ((type == kMenuDate || type == kMenuTime) && dataView) {
                value = UNDEFINED_VALUE;
                VariableDescription* description = dataView->GetVariableDescriptionForTableWindow(editedVariable);
                if (text[0] && description &&
                    !dataView->TranslateTextToDFPRepresentationOfTheVariableType(editedObject, editedVariable,
                                                                                  description, text, &value))
                    value = UNDEFINED_VALUE;
                // A text that reads as no date or time leaves the cell as it was: stored, the
                // undefined value took the cell's date away.
                if (text[0] && value == UNDEFINED_VALUE) {
                    SysBeep(100);
                    break;
                }
            }
            stored = TryToSetValue(editedObject, editedVariable, text, value);
            break;
        }
        case 0:
            stored = dataView && dataView->SetObjectName(editedObject, text);
            break;
        default:
            break;
        }
        if (flags && own) {
            flags->numberFormatCode = savedFormat;
            flags->numberOfDecimals = savedDecimals;
        }
    }
    if (stored) {
        const bool newColumn = editedVariable >= variables;
        const bool newRow = editedObject >= objects;
        const bool hasData = dataView && editedVariable >= 0 &&
                             dataView->AreThereAnyDataForThisVariableNoInAnySheet(editedVariable);
        const bool structural = newColumn || (!hadData && hasData);
        SourceUserMessage message = MessageForEdit(editCellKind, newColumn, newRow, structural);
        SetWindowHasUnsavedChanges(1);
        if (app) {
            if (!hosted)
                app->MessageFromSourceToUser(message, this, nullptr);
            else if (ownerWindow)
                app->MessageFromSourceToUser(message, ownerWindow, nullptr);
        }
        HandleVariableListPaletteAfterDatabaseChange(message);
    }

    HideEditControlOrPseudo();
    Rect grown = editedCellRect;
    InsetRect(&grown, -8, -8);
    if (action == kWSEditControlAcceptNoMove) {
        if (GetWindowPtr()) InvalWindowRect(GetWindowPtr(), &grown);
        DrawInvalidatedCellOnly(&grown);
        return;
    }
    long objectsAfter = 0, variablesAfter = 0;
    GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(&objectsAfter, &variablesAfter);
    const bool grew = objectsAfter != objects || variablesAfter != variables;
    if (grew) InvalidateDrawingArea();
    DisposeEditControlOrPseudo();
    if (GetWindowPtr()) InvalWindowRect(GetWindowPtr(), &grown);
    DrawInvalidatedCellOnly(&grown);
    // A new row or column redraws the whole window; otherwise only the cell and the editor
    // round it changed on the screen.
    if (grew)
        FlushPortBuffer();
    else
        FlushPortBufferForRect(&grown);
}
