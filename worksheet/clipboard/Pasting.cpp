// The paste side of the worksheet window's clipboard. The main clipboard goes into the open
// in-cell editor, or into a block of cells anchored at the selection (creating variables
// and objects as needed and converting text by the destination column's type), or, when it
// holds one value and several cells are selected, into every selected cell. The cells a
// paste covers are first copied into the undo store. Text from other programs, and text
// sent to the window, becomes clipboard columns first (ExternalText.cpp).
//
// The steps of the paste command, in order: external text, an edit text, the editor, the
// entry point, the preparation of external text, the area, the single-value fill, the undo
// copy, the writing, the redraw and the change messages.
#include "worksheet/table/BXTableWindow.h"

#include "app/application/ApplicationClipboards.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/dates/DateStrings.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/DipValuesAndCategories.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/NumberText.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/Memory.h"
#include "platform/core/TextConversion.h"
#include "worksheet/clipboard/EditorText.h"
#include "worksheet/clipboard/ExternalText.h"
#include "worksheet/dialogs/frame/StopAlerts.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Edit texts and first entries longer than this go through the cells, never the editor.
constexpr size_t kEditorPasteLimit = 254;
// A text this long is never taken as blank.
constexpr size_t kBlankTextLimit = 63;

InternalClipboard* MainClipboard()
{
    return TheGlobalApplicationClass ? TheApplicationClipboards()->GetInternalClipboard() : nullptr;
}

bool IsBlankText(const char* text)
{
    const size_t length = std::strlen(text);
    return length <= kBlankTextLimit && std::strspn(text, " ") == length;
}

// The main clipboard the single-value fill set aside comes back however a paste ends.
struct KeptClipboardComesBack {
    ~KeptClipboardComesBack()
    {
        if (TheGlobalApplicationClass) TheApplicationClipboards()->BringBackTheKeptAsideClipboard();
    }
};

// Whether the clipboard's columns carry their names: whole columns were copied, or rows
// with the header row, or an area from the header row.
bool ClipboardCarriesAHeader(InternalClipboard* clipboard)
{
    IntegerStack* indexes = clipboard->GetPointerToWorksheetCopyIndexList();
    switch (clipboard->GetTheCopyIndexType()) {
    case kCopyByColumns: return true;
    case kCopyByRows: return indexes && indexes->Howmany() > 0 && indexes->GetItem(0) == 0;
    case kCopyContinuousArea:
        return (!indexes || indexes->Howmany() == 0) && clipboard->GetPointerToCopyAreaRect()->top <= 0;
    default: return false;
    }
}

} // namespace

// ---- the entry point and the area -----------------------------------------------------------------

int BXTableWindow::IsThereAValidEntryPointForPaste(long* column, long* row)
{
    long c = 0;
    long r = 0;
    if (cellSelection.left != -1) {
        c = cellSelection.left - 1;
        r = cellSelection.top - 1;
    } else if (HasAnEditControlOrPseudo() && editCellKind >= 0) {
        c = editedVariable;
        r = editedObject;
        DoTheRequiredActionOnTextControl(kWSEditControlAccept);
    } else if (AreThereAnyObjectSelections()) {
        c = -1;
        r = FirstObjectSelected() - 1;
    } else if (AreThereAnyVariableSelections()) {
        c = FirstVariableSelected() - 1;
        r = -1;
    } else if (dataView && dataView->GetTheNumberOfVariables() == 0 && dataView->GetTheNumberOfObjects() == 0) {
        c = -1;
        r = -1;
    } else {
        return 0;
    }
    if (column) *column = c;
    if (row) *row = r;
    return 1;
}

int BXTableWindow::DoWehaveAnAcceptedMatchOfVariables(long column, long row, longRect* area)
{
    InternalClipboard* clipboard = MainClipboard();
    if (!clipboard || !area) return 0;
    const long columns = clipboard->GetNumberOfColumnObjects();
    if (columns <= 0) return 0;
    const long rows = std::max<long>(clipboard->GetNumberOfRows(), 1);
    area->left = static_cast<int32_t>(column);
    area->right = static_cast<int32_t>(column + columns - 1);
    area->top = static_cast<int32_t>(row);
    area->bottom = static_cast<int32_t>(row == -1 ? rows - 1 : row + rows - 1);
    return 1;
}

// ---- the paste command ----------------------------------------------------------------------

void BXTableWindow::TryToPerformAPasteCommand()
{
    InternalClipboard* clipboard = MainClipboard();
    if (!clipboard) {
        Core_Sys_Beep(100);
        SendCharMessage("@ int clip nil 89 ");
        return;
    }
    int external = 0;
    long size = 0;
    if (Handle scrap = clipboard->ConvertExternalScrapToInternalClipboardIfRequired(&size)) {
        HLock(scrap);
        const int made = CopyExternalScrapToClipboard(*scrap, std::min<long>(size, GetHandleSize(scrap)));
        DisposeHandle(scrap);
        if (!made) return;
        external = 1;
    }
    const size_t editLength = std::strlen(clipboard->GetPointerToSingleEditControlText());
    if (clipboard->GetNumberOfColumnObjects() == 0 && editLength >= 1) {
        // A session empties the clipboard's edit text, so the text is taken first. A text
        // longer than the editor takes goes through the cells, as a long first entry does:
        // skipping it made the paste do nothing at all.
        std::string text(clipboard->GetPointerToSingleEditControlText());
        if (editLength <= kEditorPasteLimit && HasAnEditControlOrPseudo()) {
            PasteBufferIntoEditControl(text.data());
            return;
        }
        if (!CopyExternalScrapToClipboard(text.data(), static_cast<long>(text.size()))) return;
        external = 1;
    }
    if (!clipboard->IsThereAValidTextCopyObject() || clipboard->GetNumberOfColumnObjects() < 1) return;
    if (clipboard->GetNumberOfColumnObjects() == 1 && HasAnEditControlOrPseudo()) {
        int isText = 0;
        auto* texts = static_cast<SearchableBxNamedObjectList*>(clipboard->GetPointerToColumnObject(0, &isText));
        if (isText && texts && texts->Howmany() > 0) {
            const char* first = texts->GetPointerToTextAbsolutePos(0);
            const size_t length = first ? std::strlen(first) : 0;
            if (length >= 1 && length <= kEditorPasteLimit) {
                std::string text(first);
                PasteBufferIntoEditControl(text.data());
                return;
            }
        }
    }
    long column = 0;
    long row = 0;
    if (!IsThereAValidEntryPointForPaste(&column, &row)) return;
    if (external)
        clipboard->PreProcessTheExternallyOriginatedWithRegardsToDestination(static_cast<int32_t>(column),
                                                                             static_cast<int32_t>(row));
    longRect area{};
    if (!DoWehaveAnAcceptedMatchOfVariables(column, row, &area)) return;
    int singleValue = 0;
    const bool oneCell = area.top == area.bottom && area.left == area.right;
    const bool manyCellsSelected = cellSelection.left != -1 && (cellSelection.top != cellSelection.bottom ||
                                                                cellSelection.left != cellSelection.right);
    if (oneCell && manyCellsSelected && cellSelection.top >= 1 && cellSelection.left >= 1) {
        area = longRect{cellSelection.top - 1, cellSelection.bottom - 1, cellSelection.left - 1,
                        cellSelection.right - 1};
        singleValue = 1;
    }
    CopyCellSelectionsToClipboard(&area, 1);
    DoTheActualPaste(&area, singleValue,
                     external ? PastedColumnNames::kNoneOfTheirOwn : PastedColumnNames::kFromTheClipboard);

    // Message 10 to the users (through the owning database window for a hosted sheet, which
    // is marked changed), the redraw and the window's own changed mark.
    InvalidateDrawingArea();
    TellTheUsersOfTheSheet(kSourceVariablesChanged, nullptr, 1);
    SetWindowHasUnsavedChanges(1);
    // The next paste reads the system clipboard again.
    if (external && MainClipboard()) MainClipboard()->RemoveAllWorksheetRelatedAllocations();
}

// ---- one value into many cells ----------------------------------------------------------------

void BXTableWindow::FillTheClipboardFromSingleItemSoItMatchesThePasteArea(longRect* area)
{
    InternalClipboard* source = MainClipboard();
    if (!source || !area || source->GetNumberOfColumnObjects() <= 0) {
        SendCharMessage("@ hh74..");
        return;
    }
    if (area->top == -1 && area->left == -1) area->top = 0;
    EnsureSufficientCellDimensionDef(area->bottom + 30, area->right + 30);

    int isText = 0;
    void* first = source->GetPointerToColumnObject(0, &isText);
    const char* firstName = source->GetPointerToColumnObjectName(0, &isText);
    std::string text;
    DFPColumnDescription* numbers = nullptr;
    if (isText) {
        auto* texts = static_cast<SearchableBxNamedObjectList*>(first);
        const char* entry = texts && texts->Howmany() > 0 ? texts->GetPointerToTextAbsolutePos(0) : firstName;
        text = entry ? entry : "";
    } else {
        numbers = static_cast<DFPColumnDescription*>(first);
        if (!numbers || !numbers->HasADFPValueHasBeenExplicitelySet()) {
            text = firstName ? firstName : "";
            numbers = nullptr;
            isText = 1;
        }
    }

    auto* standIn = new (std::nothrow) InternalClipboard();
    if (!standIn) return;
    // The source stays alive in the saved slot while the copies are made from it.
    if (!TheApplicationClipboards()->KeepTheMainClipboardAside(standIn)) {
        delete standIn;
        return;
    }
    const int32_t rows = area->bottom - area->top + 1;
    standIn->StartANewCopySession();
    const longRect recorded{area->top + 1, area->bottom + 1, area->left + 1, area->right + 1};
    standIn->ProvideTheContinuousCopyArea(&recorded);
    int ok = rows > 0 ? 1 : 0;
    for (int32_t column = area->left; ok && column <= area->right; ++column) {
        if (isText) {
            auto* texts = new (std::nothrow) SearchableBxNamedObjectList();
            ok = texts != nullptr;
            for (int32_t r = 0; ok && r < rows; ++r) {
                int inserted = 0;
                texts->Insert(text.c_str(), &inserted);
                if (!inserted) {
                    SendCharMessage("Bs 71l433m");
                    ok = 0;
                }
            }
            if (ok) ok = standIn->AddTextColumn(firstName ? firstName : "", texts);
            if (!ok) delete texts;
            continue;
        }
        int made = 0;
        auto* copy = new (std::nothrow) DFPColumnDescription(rows, &made);
        ok = copy && made;
        if (ok) {
            const double value = numbers->GetValue(0);
            for (int32_t r = 0; r < rows; ++r) copy->SetDFPvalueNo(r, value);
            copy->SetVariableType(numbers->GetVariableType());
            int32_t format = 0, decimals = 0, unitType = 0, unit = 0, selector = 1;
            double factor = 1.0;
            numbers->GetVariableNumericFormat(&format, &decimals);
            copy->SetVariableNumericFormat(format, decimals);
            numbers->GetVariableUnit(&unitType, &unit, &factor);
            copy->SetVariableUnit(unitType, unit, factor);
            if (numbers->GetVariableType() == 9)
                copy->SetDateIsNewDateTimeFormat(numbers->IsDateNewDateTimeFormat(&selector), selector,
                                                 numbers->GetPointerToExtendedDateCustomFormatString());
            ok = standIn->AddDFPColumn(firstName ? firstName : "", copy);
        }
        if (!ok) delete copy;
    }
    standIn->CopySessionFinished(ok);
}

// ---- writing the cells ------------------------------------------------------------------------

void BXTableWindow::DoTheActualPaste(longRect* area, int singleValue, PastedColumnNames names)
{
    // Undo puts the saved cells of a paste back while the user's own clipboard waits aside:
    // there an undefined saved value is what the cell held before, so it is written too
    // (a paste into empty cells is otherwise not undone).
    const bool puttingBack = TheGlobalApplicationClass && TheApplicationClipboards()->GetKeptAsideClipboard();
    // However this ends, a clipboard the fill set aside becomes the main one again.
    KeptClipboardComesBack restore;
    InternalClipboard* clipboard = MainClipboard();
    if (!clipboard || !area || !dataView || clipboard->GetNumberOfColumnObjects() <= 0) {
        SendCharMessage("@ hh74..");
        return;
    }
    if (singleValue) {
        FillTheClipboardFromSingleItemSoItMatchesThePasteArea(area);
        clipboard = MainClipboard();
        if (!clipboard || clipboard->GetNumberOfColumnObjects() <= 0) {
            SendCharMessage("@ hh74..");
            return;
        }
    }
    const long columns = clipboard->GetNumberOfColumnObjects();
    const long rows = clipboard->HasADFPValueBeenExplicitelySetOrText() ? clipboard->GetNumberOfRows() : 0;
    if (area->top == -1 && area->left == -1) area->top = 0;
    const long firstRow = std::max<long>(area->top, 0);
    if (!EnsureSufficientCellDimensionDef(area->bottom + 30, area->right + 30)) return;

    const bool header = ClipboardCarriesAHeader(clipboard);
    const bool atHeaderRow = area->top == -1;
    // Without names of their own, the first clipboard row names the variables.
    const long offset = atHeaderRow && !header ? 1 : 0;
    const bool afterRowCopy = clipboard->GetTheCopyIndexType() == kCopyByRows;
    int failed = 0;

    // Names a new or existing variable of column d; a column that had none gets the type
    // of the clipboard column first. 1 when the column was made.
    auto nameTheColumn = [&](long d, const char* name, bool text) -> bool {
        if (d < dataView->GetTheNumberOfVariables()) {
            dataView->SetVariableName(d, name, columnTypeNumbers);
            return false;
        }
        const uint8_t before = columnTypeNumbers[d];
        if (text)
            columnTypeNumbers[d] = kMenuText;
        else if (columnTypeNumbers[d] == kMenuText)
            columnTypeNumbers[d] = kMenuNumber;
        if (columnTypeNumbers[d] != before) MakeShureThePopoupControlsReflectTheTrueTypeSetting();
        if (!dataView->SetVariableName(d, name, columnTypeNumbers)) {
            columnTypeNumbers[d] = before;
            SendCharMessage("@ paste var", d);
            return false;
        }
        return true;
    };
    // Stores a text by the destination's type; unreadable text leaves the cell and is
    // counted as a failure.
    auto storeText = [&](long object, long d, int type, const char* text) {
        double value = UNDEFINED_VALUE;
        bool readable = true;
        switch (type) {
        case kMenuText:
            if (!dataView->SetTextValue(object, d, text)) SendCharMessage("@zzgh567g0", object, d);
            return;
        case kMenuDipPlunge:
            value = GetInternalDipValueFromString(text);
            break;
        case kMenuDate: {
            long selector = 1;
            char* format = nullptr;
            if (DateFormat_IsNewExtendedFormatGetParameters(d, &selector, &format)) {
                // The parts a text leaves out come from the cell's value, or from now.
                if (!IsBlankText(text)) {
                    std::string copy(text);
                    value = TryToTransformTextStrIngtoExdendeDateTimeBitPattern(copy.data(), selector, format,
                                                                                 dataView->GetValue(object, d));
                    if (value != UNDEFINED_VALUE)
                        value = TheApplicationDates()->PolishBitPatternAccordingToFormatState(
                            value, static_cast<int>(selector), format);
                }
            } else {
                value = GetDFPRepresentationOfDateString(text);
            }
            readable = value != UNDEFINED_VALUE || IsBlankText(text);
            break;
        }
        case kMenuTime:
            value = GetDFPRepresentationOfTimeString(text);
            readable = value != UNDEFINED_VALUE || IsBlankText(text);
            break;
        default:
            readable = LegalFloatingPointValue(text, &value) || IsBlankText(text);
            break;
        }
        if (!readable) {
            failed = 1;
            return;
        }
        if (!dataView->SetValue(object, d, value)) {
            SendCharMessage("@gh54467g0", object, d);
            failed = 1;
        }
    };

    char buffer[256];
    for (long i = 0; i < columns; ++i) {
        const long d = area->left + i;
        int isText = 0;
        void* data = clipboard->GetPointerToColumnObject(static_cast<int32_t>(i), &isText);
        const char* columnName = clipboard->GetPointerToColumnObjectName(static_cast<int32_t>(i), &isText);
        auto* texts = isText ? static_cast<SearchableBxNamedObjectList*>(data) : nullptr;
        auto* numbers = isText ? nullptr : static_cast<DFPColumnDescription*>(data);
        if (!texts && !numbers) continue;
        const char* ownName = columnName && columnName[0] ? columnName : "Var";
        // A column of outside text that kept the reader's name (no first row made it a
        // name) names a variable it makes as a value typed there would.
        const bool unnamed = names == PastedColumnNames::kNoneOfTheirOwn && columnName &&
                             std::strcmp(columnName, kExternalTextColumnName) == 0;
        const std::string newName = unnamed ? NameOfANewVariable(d) : ownName;
        bool adopt = false;

        if (d == -1) {
            for (long r = 0; r < rows; ++r) {
                const char* name = nullptr;
                if (texts) {
                    if (r < texts->Howmany()) name = texts->GetPointerToTextAbsolutePos(static_cast<int32_t>(r));
                } else if (numbers->GetValue(static_cast<int32_t>(r)) != UNDEFINED_VALUE) {
                    numbers->FillInDFPValueAsText(buffer, sizeof buffer, static_cast<int32_t>(r));
                    name = buffer;
                }
                if (name) dataView->SetObjectName(firstRow + r, name);
            }
            continue;
        }
        if (d < 0) continue;
        if (atHeaderRow) {
            std::string name;
            if (header) {
                name = d >= dataView->GetTheNumberOfVariables() ? newName : std::string(ownName);
            } else if (texts) {
                const char* first = texts->Howmany() > 0 ? texts->GetPointerToTextAbsolutePos(0) : nullptr;
                name = first && first[0] ? first : (afterRowCopy ? "O" : ownName);
            } else if (numbers->GetValue(0) != UNDEFINED_VALUE) {
                TheApplicationNumberFormat()->realtostr(buffer, sizeof buffer, numbers->GetValue(0));
                name = buffer;
            } else {
                name = "Var";
            }
            adopt = nameTheColumn(d, name.c_str(), texts != nullptr) && numbers;
        } else if (d >= dataView->GetTheNumberOfVariables()) {
            adopt = nameTheColumn(d, newName.c_str(), texts != nullptr) && numbers;
        }
        if (d >= dataView->GetTheNumberOfVariables()) continue;
        const int type = dataView->GetVariableMenuIntegerTypeNumFromVariableList(d);

        if (rows == 0) {
            // A clipboard without rows gives its names as the values of the first row.
            if (texts || !header || !atHeaderRow) storeText(firstRow, d, type, ownName);
        } else if (numbers) {
            for (long r = offset; r < rows; ++r) {
                const double value = numbers->GetValue(static_cast<int32_t>(r));
                if (value == UNDEFINED_VALUE && !puttingBack) continue;
                const long object = firstRow + r - offset;
                if (value == UNDEFINED_VALUE) {
                    const bool written = type == kMenuText ? dataView->SetTextValue(object, d, "")
                                                           : dataView->SetValue(object, d, value);
                    if (!written) SendCharMessage("@gh567g0", object, d);
                } else if (type == kMenuText) {
                    numbers->FillInDFPValueAsText(buffer, sizeof buffer, static_cast<int32_t>(r));
                    if (!dataView->SetTextValue(object, d, buffer)) SendCharMessage("@gh567g0", object, d);
                } else if (!dataView->SetValue(object, d, value)) {
                    SendCharMessage("@gh567g0", object, d);
                }
            }
        } else {
            const long entries = std::min<long>(rows, texts->Howmany());
            for (long r = offset; r < entries; ++r) {
                const char* text = texts->GetPointerToTextAbsolutePos(static_cast<int32_t>(r));
                storeText(firstRow + r - offset, d, type, text ? text : "");
            }
        }
        if (adopt) {
            int selector = 1;
            const BXMainVariableType mainType = numbers->GetVariableType();
            const int extended = numbers->IsDateNewDateTimeFormat(&selector);
            char* custom = numbers->GetPointerToExtendedDateCustomFormatString();
            if (dataView->TryToChangeVariableTypeWithoutAsking(d, GetVariableMainTypeAsPositionInMenuList(mainType),
                                                               extended, selector, custom))
                ChangeTheMainVariableTypeCopy(d, mainType, extended, selector, custom);
        }
    }
    ClearAllSelections();
    SetCellSelection(area->top + 1, area->bottom + 1, area->left + 1, area->right + 1);
    if (failed) InFormTheUserThePasteOperatioFailedTextToDFPConversion();
}

// ---- the in-cell editor ---------------------------------------------------------------------------

void BXTableWindow::PasteBufferIntoEditControl(char* text)
{
    if (!HasAnEditControlOrPseudo() || !text) return;
    std::string undoText;
    const int type = editCellKind == 2 ? GetVariableMenuIntTypeNum(editedVariable) : 0;
    const bool validCell = editCellKind == 2 && editedVariable >= 0 && editedObject >= 0;
    LongDateRec date{};
    // A classic date or a time is edited with a clock control, which takes the value.
    if (validCell && (type == kMenuDate || type == kMenuTime) && editControl &&
        GetClockDateTime(editControl, &date) == noErr) {
        const double value = type == kMenuDate ? GetDFPRepresentationOfDateString(text)
                                                     : GetDFPRepresentationOfTimeString(text);
        if (value != UNDEFINED_VALUE && (type == kMenuTime || dataView->GetVariableDescriptionForTableWindow(editedVariable))) {
            if (type == kMenuDate)
                GetDateRecFromDFP(value, &date);
            else
                GetTimeRecFromDFP(value, &date);
            SetClockDateTime(editControl, &date);
        }
        ShowEditControlOrPseudo();
    } else if (editCellKind >= 0) {
        char current[kWorksheetEditorTextLimit + 2] = {};
        GetEditTextCharTextFromCOrP(current, static_cast<long>(kWorksheetEditorTextLimit + 1));
        current[kWorksheetEditorTextLimit] = 0;
        undoText = current;
        short start = 0;
        short end = 0;
        if (GetEditTextSelectionFromCOrP(&start, &end) != noErr) start = end = 0;
        std::string made = EditorTextWithPaste(undoText, start, end, text);
        ShowEditControlOrPseudo();
        SetEditTextCharTextForCorP(made.data(), 1);
        std::u16string units;
        UTF8ToUTF16(made, &units);
        SetEditTextSelectionForCorP(0, static_cast<short>(std::min<size_t>(units.size(), INT16_MAX)));
    }
    if (InternalClipboard* undo = TheGlobalApplicationClass ? TheApplicationClipboards()->GetUndoClipboard() : nullptr)
        undo->PutEditControlTextStringToClipboard(undoText.c_str());
}

// ---- text sent to the window, and the insertion point ----------------------------------------------

void BXTableWindow::PlaceTabdelimitedDataAtCurrentOrigo(char* text, long length)
{
    InternalClipboard* clipboard = MainClipboard();
    if (!clipboard) {
        Core_Sys_Beep(100);
        SendCharMessage("@ int clip nil 89 ");
        return;
    }
    if (!CopyExternalScrapToClipboard(text, length)) return;
    clipboard = MainClipboard();
    long column = 0;
    long row = 0;
    longRect area{};
    if (!clipboard->IsThereAValidTextCopyObject() || clipboard->GetNumberOfColumnObjects() <= 0 ||
        !IsThereAValidEntryPointForPaste(&column, &row) || !DoWehaveAnAcceptedMatchOfVariables(column, row, &area))
        return;
    PutAreaOntoUndoClipboard(&area);
    DoTheActualPaste(&area, 0, PastedColumnNames::kNoneOfTheirOwn);
    // Message 10 to the users (through the owning database window for a hosted sheet, which
    // is marked changed), the redraw and the window's own changed mark.
    InvalidateDrawingArea();
    TellTheUsersOfTheSheet(kSourceVariablesChanged, nullptr, 1);
    SetWindowHasUnsavedChanges(1);
}

void BXTableWindow::SetInsertionpoint(long object, long variable)
{
    SetCellSelectionImediateAction(object, variable);
}

// ---- the clipboard as a vector ----------------------------------------------------------------------

double* BXTableWindow::CreateDFPVectorFromClipboard(long* count, int* isColumn)
{
    if (isColumn) *isColumn = 1;
    if (count) *count = 0;
    InternalClipboard* clipboard = MainClipboard();
    if (!clipboard) return nullptr;
    const long columns = clipboard->GetNumberOfColumnObjects();
    const long rows = columns > 0 ? clipboard->GetNumberOfRows() : 0;
    auto cell = [&](long column, long row) -> double {
        int isText = 0;
        void* data = clipboard->GetPointerToColumnObject(static_cast<int32_t>(column), &isText);
        if (!data) return UNDEFINED_VALUE;
        if (!isText) return static_cast<DFPColumnDescription*>(data)->GetValue(static_cast<int32_t>(row));
        auto* texts = static_cast<SearchableBxNamedObjectList*>(data);
        const char* text = row < texts->Howmany() ? texts->GetPointerToTextAbsolutePos(static_cast<int32_t>(row)) : nullptr;
        return text ? strtoreal(text) : UNDEFINED_VALUE;
    };
    double* values = nullptr;
    long n = 0;
    if (columns <= 0) {
        const char* text = clipboard->GetPointerToSingleEditControlText();
        if (!text[0]) return nullptr;
        values = new (std::nothrow) double[1];
        if (!values) return nullptr;
        values[0] = strtoreal(text);
        n = 1;
    } else if (columns == 1) {
        n = rows;
        values = new (std::nothrow) double[static_cast<size_t>(std::max<long>(n, 1))];
        if (!values) return nullptr;
        for (long r = 0; r < n; ++r) values[r] = cell(0, r);
    } else if (rows > 1) {
        return nullptr;
    } else {
        if (isColumn) *isColumn = 0;
        n = columns;
        values = new (std::nothrow) double[static_cast<size_t>(n)];
        if (!values) return nullptr;
        for (long c = 0; c < n; ++c) values[c] = cell(c, 0);
    }
    if (count) *count = n;
    return values;
}

// ---- the paste alerts ------------------------------------------------------------------------------

int BXTableWindow::InFormTheUserThePasteOperatioFailedTextToDFPConversion()
{
    return AskWithAStopAlert("Attempt to paste text into a Number column failed !",
                      "To paste text into this column, you should first change the variable type.", "OK", nullptr);
}

int BXTableWindow::InFormTheUserThePasteOperationIsImpossibleBecauseOfUnitIncomatibility()
{
    int status = 0;
    AskWithAStopAlert("Attempt to paste incompatible measuring unit !", "No operation is possible", "OK", nullptr, &status);
    return status;
}

int BXTableWindow::InFormTheUserThePasteOperationRequireUnitsConversion()
{
    return AskWithAStopAlert("Attempt to paste compatible but inconsistent measuring units !",
                      "If you proceed, pasted data will be converted to the unit of the destination column(s)",
                      "Proceed", "Cancel");
}

int BXTableWindow::InFormTheUserThePasteOperationRequireTextConversion()
{
    return AskWithAStopAlert("Attempt to paste text into a Number column !",
                      "If you proceed, the Number column will be converted to (a) Text column", "Proceed", "Cancel");
}
