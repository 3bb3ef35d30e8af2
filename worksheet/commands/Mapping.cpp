// Mapping a column onto the markers of its rows (colour and size), recoding text and
// numeric columns, and the column commands that open their dialogs over the window. The
// dialogs' results (MovableModalDialogWasHit) carry out what the user confirmed; three
// computations live here: the colour mapping, the size mapping and the 0/1 columns of a
// text column.
//
// Both mappings scale by the number of levels minus one, so the level count is held to
// 2 .. 256 whatever a dialog hands over. A row whose value is undefined keeps its marker
// size and takes the first colour.
#include "worksheet/commands/CommandSupport.h"

#include "app/application/ApplicationClipboards.h"
#include "dialogs/palette/ColorPaletteBuild.h"
#include "dialogs/attributes/MapFromMarkerToDataDialog.h"
#include "dialogs/viewer/MapDataToMarkerSizeDialog.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "model/view/TextCategories.h"
#include "numerics/stats/DescriptiveStatistics.h"
#include "platform/controls/Controls.h"
#include "platform/windows/Windows.h"
#include "worksheet/dialogs/Assign_Formula_To_Selected_Columns.h"
#include "worksheet/dialogs/ChangeNumericRangeToCategoryDialog.h"
#include "worksheet/dialogs/ChangeValuesToValueDialog.h"
#include "worksheet/dialogs/MergeColumnsDialog.h"
#include "worksheet/dialogs/PivotAndSummarizeDialog.h"
#include "worksheet/dialogs/RecalculateColumnsDialog.h"
#include "worksheet/dialogs/SetAndActivateVariablePolyCoordinateOffsetDialog.h"
#include "worksheet/dialogs/Set_Line_FIll_MarkerForSelectedVar_Dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr WindowTransitionEffect kZoomTransition = 2;

// Keeps the divisor "levels - 1" at 1 or more and the number of colours within a table of 256: a
// request for 1 level becomes 2, one for 1000 becomes 256.
long LevelsInRange(long levels) { return std::clamp(levels, 2L, 256L); }

// The column's values, undefined where missing; empty when it cannot be read.
std::vector<double> ColumnValues(BXVirtualDataBase* view, long variable)
{
    const long n = view->GetTheNumberOfObjects();
    // Filled with the undefined value first, so a row that the read leaves alone counts as missing
    // and not as zero.
    std::vector<double> values(static_cast<size_t>(n > 0 ? n : 0), UNDEFINED_VALUE);
    // A sheet without rows and a failed read give the same empty vector, so callers test empty()
    // before they index by row. Otherwise there is exactly one value for each row.
    if (n <= 0 || !view->FillInDFPVector(values.data(), variable, 0)) return {};
    return values;
}

// The names of the variables, each entry carrying its menu type number as its data, for
// the merge and recalculation dialogs (which delete the list); the variable indices go
// along in a new[] array. Null when memory runs out.
SearchableBxNamedObjectList* NameListOfVariables(BXVirtualDataBase* view, const std::vector<long>& variables,
                                                 long** indices)
{
    // Both results stay in smart pointers until the end, so an early return frees them and leaves
    // the caller's index pointer as it was.
    auto list = std::make_unique<SearchableBxNamedObjectList>();
    std::unique_ptr<long[]> copy(new (std::nothrow) long[variables.size()]);
    if (!copy) return nullptr;
    for (size_t k = 0; k < variables.size(); ++k) {
        int ok = 0;
        const char* name = view->GetPointerToVariableName(variables[k]);
        // The type number itself is stored in the entry's data pointer. There is no memory behind
        // it, so it must be read back as a number and not followed or freed.
        const intptr_t type = view->GetVariableMenuIntegerTypeNumFromVariableList(variables[k]);
        list->Insert(name ? name : "", reinterpret_cast<void*>(type), &ok);
        if (!ok) return nullptr;
        copy[k] = variables[k];
    }
    *indices = copy.release();
    // From here the caller owns the list and the index array; OpenNameListDialog passes both
    // straight on to the dialog.
    return list.release();
}

// Shows a merge or recalculation dialog holding the names of the variables; a dialog that
// cannot be made, or that refuses the list (it deletes the list then), goes again.
template <class Dialog>
void OpenNameListDialog(BXTableWindow* window, BaseWindow*& slot, Dialog* dialog, BXVirtualDataBase* view,
                        const std::vector<long>& variables)
{
    // OpenAsSheet does not fit here because the list must be accepted between making the dialog
    // and showing it, and a refusal has to stop the opening.
    if (!MadeWholeOrLogged(dialog, "Mem Err zxra")) return;
    long* indices = nullptr;
    SearchableBxNamedObjectList* names = NameListOfVariables(view, variables, &indices);
    // A null list means that building it failed, and the dialog is then not asked at all. The list
    // is not deleted here after a refusal, since the dialog has done that already.
    if (!names || !dialog->ProvidePointerToTheSearchListWhichDialogShoulddelete(names, indices)) {
        delete dialog;
        return;
    }
    // Only a dialog that holds its names reaches the slot, so the failures above leave the command
    // available.
    slot = dialog;
    dialog->ShowTheDialogAsSheet(window);
}

} // namespace

// ---- marker colours and sizes -------------------------------------------------------------------

void BXTableWindow::DoWorkSheetMapFromDataToMarkerColors()
{
    if (!dataView || colorPaletteBuilder) return;
    // The list is empty without a column selection and also when the object-name column is in it,
    // so one test refuses both. With several columns the leftmost is mapped: cell columns 3 and 5
    // give variable 2.
    const std::vector<long> columns = SelectedVariableColumns(*this);
    if (columns.empty() || dataView->GetTheNumberOfObjects() <= 0) return;
    const long variable = columns.front() - 1;
    // Comes after the checks that refuse the command and before the builder is made, because the
    // builder must not start while the shared marker drawer holds this window's context.
    ReleaseMarkerDrawingContext(this);
    ApplicationClipboards* app = TheApplicationClipboards();
    char title[] = "Map Numeric Data to Marker Color";
    // Without the application's clipboards the builder is given no palette, and further down there
    // is no undo stack to clear.
    RGBColor* palette = app ? app->GetPointerToTablesColorPalette() : nullptr;
    auto* builder = MadeWholeOrLogged(new (std::nothrow) ColorPaletteBuild(this, title, palette), "Mem Err");
    if (!builder) return;
    std::vector<double> values = ColumnValues(dataView, variable);
    // This points at the builder's own 256 values, so writing through it sets the mapping
    // directly.
    double* mappings = builder->GetPaletteToDFPMappings();
    if (!values.empty() && mappings) {
        // Entry j stands for the value j until a usable range is found. A column of equal values,
        // or one without defined values, keeps this numbering.
        for (int j = 0; j < 256; ++j) mappings[j] = j;
        const double minimum = CalculateMin(values.data(), static_cast<long>(values.size()));
        const double maximum = CalculateMax(values.data(), static_cast<long>(values.size()));
        if (maximum > minimum && maximum != UNDEFINED_VALUE) {
            // Spreads the range evenly, with entry 0 at the minimum and entry 255 at the maximum:
            // from 10 to 520 the step is 2, so entry 100 stands for 210.
            for (int j = 0; j < 256; ++j) mappings[j] = (maximum - minimum) / 255.0 * j + minimum;
            // Every entry is an anchor of the mapping, and Reset comes back to these values.
            if (unsigned char* defined = builder->GetPaletteToDFPMappingsDefinedPoints())
                for (int j = 0; j < 256; ++j) defined[j] = 1;
            builder->SetFlag(10);
            // The builder is told its variable only when the column gave a usable range; without
            // one it keeps the plain numbering and no variable is set here.
            builder->SetVariableIndexInVirt(variable);
        }
    }
    // Must follow the writes above, which went past the builder through raw pointers.
    builder->UpdateMappings();
    colorPaletteBuilder = builder;
    // The zoom starts from the colour selector, in global coordinates.
    Rect from = {0, 0, 0, 0}, own = {0, 0, 0, 0};
    // Without a colour selector the rectangle stays empty, and after the shift below it is a point
    // at the window's top left corner.
    if (colorSelector) GetControlBounds(colorSelector, &from);
    GetWindowPortRectInGlobaCoordinates(&own);
    // The selector's rectangle is moved by the window's origin and keeps its size: top 10 and
    // bottom 30 in a window whose top is at 100 become 110 and 130.
    from = Rect{static_cast<short>(from.top + own.top), static_cast<short>(from.left + own.left),
                static_cast<short>(from.bottom + own.top), static_cast<short>(from.right + own.left)};
    TransitionWindow(builder->GetWindowPtr(), kZoomTransition, kWindowShowTransitionAction, &from);
    // The undo stack is emptied and the window marked as changed as soon as the palette opens,
    // without waiting for a result from it.
    if (app && app->GetUndoClipboard()) app->GetUndoClipboard()->ClearStack();
    SetWindowHasUnsavedChanges(1);
}

// Colours each row's marker by where its value lies between minimum and maximum. The colour table
// must have 256 entries whatever the level count, since the index runs over 0 to 255. Returns 1
// when at least one marker was coloured, otherwise 0.
int BXTableWindow::MapDataToColors(long variable, RGBColor* colours, double minimum, double maximum, long levels)
{
    // Written as a negated comparison so that a range that is not a number is refused along with
    // an empty or reversed one. The division below relies on it.
    if (!dataView || !colours || !(maximum - minimum > 0)) return 0;
    const long n = dataView->GetTheNumberOfObjects();
    if (n <= 0) return 0;
    const std::vector<double> values = ColumnValues(dataView, variable);
    const long steps = LevelsInRange(levels) - 1;
    int mapped = 0;
    // An unreadable column gives no values, so the loop does not run, the markers stay as they are
    // and the result is 0.
    for (long i = 0; i < n && !values.empty(); ++i) {
        ObjectParameters* record = dataView->GetObject(i);
        if (!record) continue;
        const double x = values[static_cast<size_t>(i)];
        const double scaled = (x - minimum) / (maximum - minimum) * static_cast<double>(steps);
        long index = 0;
        // The limits are checked before rounding because the result has to fit 32 bits. A value
        // that fails the test keeps index 0.
        if (x != UNDEFINED_VALUE && std::isfinite(scaled) && scaled > INT32_MIN && scaled < INT32_MAX) {
            const int32_t k = NearestInteger(scaled);
            // Rounds to a level first, then spreads the levels over the table. With 5 levels from
            // 0 to 100, the value 60 scales to 2.4, becomes level 2, then 127.5, and takes entry
            // 127. Values outside the range take the first or last entry.
            const double v = k * (255.0 / static_cast<double>(steps));
            index = v > 255 ? 255 : v < 0 ? 0 : static_cast<long>(v);
        }
        SetObjectSymbolColor(record, colours[index]);
        ++mapped;
    }
    InvalidateDrawingArea();
    return mapped > 0 ? 1 : 0;
}

void BXTableWindow::DoWorkSheetMapFromDataToMarkerSizes()
{
    // The selection is only checked for being usable; the dialog is not told the column.
    // DoWorksheetMapFirstSelectedVariableToMarkerSizes reads the selection again when the sizes
    // are computed.
    if (!dataView || markerSizeDialog || SelectedVariableColumns(*this).empty()) return;
    ReleaseMarkerDrawingContext(this);
    char title[] = "Map Data to Marker Size";
    OpenAsSheet(this, markerSizeDialog, new (std::nothrow) MapDataToMarkerSizeDialog(this, title), "Mem Err");
}

// Sizes each marker by the value in the leftmost selected column. The start value shifts the
// levels up or down before they become sizes, and the second argument is ignored. Returns 0 with
// no marker touched when there is nothing to map, otherwise 1.
int BXTableWindow::DoWorksheetMapFirstSelectedVariableToMarkerSizes(long start, long, long levels)
{
    if (!dataView) return 0;
    const std::vector<long> columns = SelectedVariableColumns(*this);
    const long n = dataView->GetTheNumberOfObjects();
    if (columns.empty() || n <= 0) return 0;
    std::vector<double> values = ColumnValues(dataView, columns.front() - 1);
    if (values.empty()) return 0;
    const double minimum = CalculateMin(values.data(), n);
    const double maximum = CalculateMax(values.data(), n);
    // Equal values would make the scaling below divide by zero, so such a column changes nothing.
    if (!(maximum > minimum) || maximum == UNDEFINED_VALUE) return 0;
    levels = LevelsInRange(levels);
    // Whole-number division: 4 levels give a step of 7, 5 levels a step of 5.
    const int64_t step = 21 / (levels - 1);
    for (long i = 0; i < n; ++i) {
        ObjectParameters* record = dataView->GetObject(i);
        const double x = values[static_cast<size_t>(i)];
        // Rows are skipped one by one, so a missing record or value does not stop the mapping of
        // the rows after it.
        if (!record || x == UNDEFINED_VALUE) continue;
        const double scaled = (x - minimum) / (maximum - minimum) * static_cast<double>(levels);
        // From 0 to 100 with 4 levels and start 0, the value 50 scales to 2 and gives 14; the
        // maximum gives 28, which the next line cuts to 21.
        int64_t s = (static_cast<int64_t>(NearestInteger(scaled)) + start) * step;
        s = s > 21 ? 21 : s <= 0 ? 1 : s;
        // The sizes 1 to 21 are stored around a middle of 0, as -10 to 10: the 14 of the example
        // is stored as 3.
        SetEditableSymbolSize(record, static_cast<int16_t>(s - 11));
    }
    InvalidateDrawingArea();
    return 1;
}

void BXTableWindow::DoWorkSheetMapFromDataToMarker()
{
    DoWorkSheetMapCategoryToMarker();
}

void BXTableWindow::DoWorkSheetMapFromMarkerToData()
{
    if (!dataView || markerToDataDialog) return;
    // SelectedVariableColumns would not do here: it returns an empty list both for no selection
    // and for one with the object-name column. This command opens in the first case, with -1 for
    // variable and type, and refuses the second.
    const std::vector<long> all = AllSelectedColumns(*this);
    long variable = -1;
    int typeNumber = -1;
    if (!all.empty()) {
        if (all.front() <= 0) return;
        variable = all.front() - 1;
        typeNumber = dataView->GetVariableMenuIntegerTypeNumFromVariableList(variable);
    }
    char text[] = "pu";
    OpenAsSheet(this, markerToDataDialog,
               new (std::nothrow) MapFromMarkerToDataDialog(this, text, variable, typeNumber), "Mem Err");
}

// ---- recoding -----------------------------------------------------------------------------------

void BXTableWindow::DoWorkSheetRecodeTextData()
{
    if (!dataView || recodeTextDialog) return;
    const std::vector<long> columns = AllSelectedColumns(*this);
    if (columns.empty() || columns.front() < 1) return;
    // Only the leftmost selected column must be text; the types of further selected columns are
    // not looked at.
    if (dataView->GetVariableMenuIntegerTypeNumFromVariableList(columns.front() - 1) != kMenuText) return;
    char title[] = "Recode Text Data";
    OpenAsSheet(this, recodeTextDialog, new (std::nothrow) ChangeValuesToValueDialog(this, title), "Mem Err zxra");
}

// Gives both variable indices or neither: unless the selection is exactly one text and one other
// column, both results are -1 and the return value is 0. Either pointer may be null.
int BXTableWindow::TrueIfOneNumericAndOneTextVarSelected(long* numericVariable, long* textVariable)
{
    long numeric = -1, text = -1;
    const std::vector<long> columns = AllSelectedColumns(*this);
    // The two columns may stand in any order. The list is ascending, so testing its first entry is
    // enough to rule out the object-name column.
    if (dataView && columns.size() == 2 && columns.front() >= 1) {
        for (long column : columns) {
            // A column without a description leaves its side at -1, so the pair is then refused
            // below.
            VariableDescription* d = dataView->GetVariableDescriptionForTableWindow(column - 1);
            if (!d) continue;
            // Whatever is not text counts as the numeric side. Two text columns overwrite the same
            // variable and leave the other at -1, which makes them no pair.
            if (d->GetVariableMainTypeAsPositionInMenuList() == kMenuText)
                text = column - 1;
            else
                numeric = column - 1;
        }
    }
    const int pair = numeric >= 0 && text >= 0 ? 1 : 0;
    if (numericVariable) *numericVariable = pair ? numeric : -1;
    if (textVariable) *textVariable = pair ? text : -1;
    return pair;
}

void BXTableWindow::DoWorkSheetRecodeNumericRangeToCat()
{
    if (!dataView || numericRangeToCategoryDialog) return;
    char title[] = "Recode Numeric Data to Categories";
    // Used twice: on the selection as it stands, and again after a target column has been added.
    // It returns true whenever the selection fits, even if the dialog could not be made, so that
    // such a failure does not lead on to the offer of a new column.
    auto open = [&] {
        long numeric = -1, text = -1;
        if (!TrueIfOneNumericAndOneTextVarSelected(&numeric, &text)) return false;
        OpenAsSheet(this, numericRangeToCategoryDialog,
                   new (std::nothrow) ChangeNumericRangeToCategoryDialog(this, title, numeric, text), "Mem Err zxra");
        return true;
    };
    if (open()) return;
    const std::vector<long> columns = AllSelectedColumns(*this);
    // A new target is offered only for a single selected column that is not text, since that
    // column becomes the source.
    if (columns.size() != 1 || columns.front() < 1) return;
    const long column = columns.front();
    if (dataView->GetVariableMenuIntegerTypeNumFromVariableList(column - 1) == kMenuText) return;
    if (!ShallWeProceedWithThisOperation("No text variable selected as target for the resulting categorical data.",
                                         "Do you want Quorel to insert a new text variable to be used as target "
                                         "column?"))
        return;
    const char* own = dataView->GetPointerToVariableName(column - 1);
    // The name is built as a string of its own before the sheet is changed. A column named Dose
    // gives "Dose Recoded", one without a name "Unknown Recoded".
    std::string name = std::string(own && *own ? own : "Unknown") + " Recoded";
    const long variables = dataView->GetTheNumberOfVariables();
    // The cell column number equals the variable count when the source is the last column, and
    // then the new one is appended. With 5 variables and the source in cell column 3 it is
    // inserted at 4. Either way it stands directly to the right of the source.
    const int made = column < variables ? ExecuteInsertColumns(column + 1, 1, name.data(), kMenuText)
                                        : ExecuteAppendColumns(1, name.data(), kMenuText);
    if (made) {
        // The second open() needs exactly two selected columns, the source and the new text
        // column, so the selection has to be set before it runs.
        SetVariableRangeCellSelection(column + 1, column + 1, 1);
        open();
    }
    InvalidateDrawingArea();
}

// Turns a text column into one 0/1 column for each distinct text, appended at the end of the sheet
// and named after the texts. The leftmost selected column is the source, and it is only read.
void BXTableWindow::DoWorkSheetRecodeSelectedTextColumnAndAppendAsBinaryVars()
{
    if (!dataView) return;
    const std::vector<long> columns = SelectedVariableColumns(*this);
    if (columns.empty()) return;
    const long source = columns.front() - 1;
    VariableDescription* d = dataView->GetVariableDescriptionForTableWindow(source);
    if (d && d->GetVariableMainType() == kBXText) {
        // The list must live through the whole block, since the texts and first-occurrence arrays
        // are reached through it.
        std::unique_ptr<DefinedTextListAndOccurence> list(
            dataView->BuildDefinedTextListAndOccurenceListForWorkSheetGetEverything(source, 0));
        long count = 0;
        char** texts = list ? list->GetPointerToTextList(&count) : nullptr;
        const int32_t* firsts = list ? list->GetPointerToFirstOccurenceList() : nullptr;
        // A column with fewer than two distinct texts gets no new columns.
        if (texts && firsts && count >= 2) {
            // The new columns follow the texts' first appearance from the top.
            std::vector<long> byFirst(static_cast<size_t>(count));
            for (long k = 0; k < count; ++k) byFirst[static_cast<size_t>(k)] = k;
            // Sorts positions and not the texts, so both arrays stay in step: first rows 4, 0 and
            // 2 give the order 1, 2, 0.
            std::stable_sort(byFirst.begin(), byFirst.end(), [&](long a, long b) { return firsts[a] < firsts[b]; });
            std::vector<std::string> distinct;
            for (long k : byFirst) distinct.emplace_back(texts[k] ? texts[k] : "");
            // Read before the append, when the count is also the index of the first new variable:
            // with 6 variables the new ones start at 6.
            const long first = dataView->GetTheNumberOfVariables();
            char base[] = "V";
            // Appended without a message because the columns still lack names and values; the
            // sheet's users are told once, further down, when everything is filled in.
            if (ExecuteAppendColumnsWithoutNotifyingUsers(count, base)) {
                for (long j = 0; j < count; ++j)
                    dataView->SetVariableName(first + j, distinct[static_cast<size_t>(j)].c_str(), columnTypeNumbers);
                for (long o = dataView->GetTheNumberOfObjects() - 1; o >= 0; --o) {
                    // The comparison is exact, including upper and lower case. With the columns
                    // "low" and "high", a row holding "high" gets 0 and 1.
                    const char* text = dataView->GetPointerToTextValue(o, source);
                    // A row without text gets neither 0 nor 1 and keeps what the append left in
                    // the new columns, so a missing text is not counted as a no.
                    if (!text || !*text) continue;
                    for (long j = 0; j < count; ++j)
                        dataView->SetValue(o, first + j, distinct[static_cast<size_t>(j)] == text ? 1.0 : 0.0);
                }
                for (long j = 0; j < count; ++j)
                    if (VariableDescription* made = dataView->GetVariableDescriptionForTableWindow(first + j))
                        made->SetNumericFormat(0, 0);
            }
        }
    }
    // The steps from here run for any accepted selection, even if no column was added. The scroll
    // bars are checked after the append because their maximums depend on the number of columns.
    TellTheUsersOfTheSheet(kSourceVariablesChanged, nullptr, 0);
    CheckThatScrollBarMaximumsAreOK();
    SetWindowHasUnsavedChanges(1);
    InvalidateDrawingArea();
}

// ---- the column commands that open a dialog -----------------------------------------------------

void BXTableWindow::DoWorkSheetMergeColumns()
{
    if (!dataView || mergeColumnsDialog) return;
    const std::vector<long> columns = SelectedVariableColumns(*this);
    // A merge needs at least two columns. An empty list, which also stands for a selection with
    // the object-name column, fails the same test.
    if (columns.size() < 2) return;
    std::vector<long> variables;
    // The dialog works with variable indices, one less than the cell columns: columns 2 and 4
    // become variables 1 and 3.
    for (long c : columns) variables.push_back(c - 1);
    char title[] = "Merge to New Variable";
    OpenNameListDialog(this, mergeColumnsDialog, new (std::nothrow) MergeColumnsDialog(this, title), dataView,
                       variables);
}

void BXTableWindow::DoWorkSheetRecalculateWorksheet()
{
    if (!dataView || recalculateColumnsDialog) return;
    const std::vector<long> columns = SelectedVariableColumns(*this);
    if (columns.empty()) return;
    std::vector<long> variables;
    for (long c : columns) variables.push_back(c - 1);
    // With one column there is nothing to choose from, so it is recalculated at once without a
    // dialog.
    if (variables.size() == 1) {
        RecalculateTheGivenColumns(variables.data(), 1);
        return;
    }
    char title[] = "Recalculate Selected Columns";
    OpenNameListDialog(this, recalculateColumnsDialog, new (std::nothrow) RecalculateColumnsDialog(this, title),
                       dataView, variables);
}

void BXTableWindow::DoWorkSheetSetLineFillMarkerForSelectedColumns()
{
    if (lineFillMarkerDialog) return;
    char title[] = "Set Variable Line & Fill";
    // The selection is not checked here; the dialog is only told whether all variable columns are
    // hotlinked.
    OpenAsSheet(this, lineFillMarkerDialog,
               new (std::nothrow) Set_Line_FIll_MarkerForSelectedVar_Dialog(this, title, AreAllVariableColumnsHotlinked()),
               "Mem Err zxra");
}

void BXTableWindow::DoWorkSheetSetVariableToFormulaForSelectedColumns()
{
    if (!dataView || assignFormulaDialog) return;
    char title[] = "Assign Formula";
    auto* dialog = new (std::nothrow) Assign_Formula_To_Selected_Columns(this, dataView, title);
    // The dialog may be used only after a true result: on false it is null or already deleted, and
    // the local pointer must not be touched.
    if (OpenAsSheet(this, assignFormulaDialog, dialog, "Mem Err zxra")) {
        char formula[] = "this";
        dialog->PopulateFormula_To_Selected_ColumnsDialog(formula);
    }
}

void BXTableWindow::DoWorkSheetSetVariableXYTranslationForSelectedColumns()
{
    if (!dataView || coordinateOffsetDialog) return;
    const std::vector<long> columns = SelectedVariableColumns(*this);
    if (columns.empty()) return;
    // These defaults, no translation and undefined offsets, are what the dialog shows for several
    // columns, which may differ among themselves. A single column shows its own current settings
    // instead.
    int apply = 0;
    double x = UNDEFINED_VALUE, y = UNDEFINED_VALUE;
    if (columns.size() == 1) {
        if (VariableDescription* d = dataView->GetVariableDescriptionForTableWindow(columns.front() - 1)) {
            apply = d->ShouldWeApplyTranslation();
            x = d->GetTranslationX();
            y = d->GetTranslationY();
        }
    }
    auto* dialog = new (std::nothrow) SetAndActivateVariablePolyCoordinateOffsetDialog(this);
    // The settings are filled in after the sheet is shown, and only on a true result, since a
    // failed dialog no longer exists at this point.
    if (OpenAsSheet(this, coordinateOffsetDialog, dialog, "Mem Err zxra")) dialog->SetTheSettings(apply, x, y);
}

void BXTableWindow::DoWorkSheetCreateWSSplitByVariable()
{
    DoWorksheetCreateWorksheetsFromGroupingVariable();
}

void BXTableWindow::DoWorkSheetSplitAndSummarizeData()
{
    if (!dataView) return;
    const std::vector<long> columns = AllSelectedColumns(*this);
    // A selection with the object-name column counts as no choice: cell columns 0 and 2 pass -1,
    // where the grouping command above skips column 0 and takes variable 1. The dialog opens in
    // either case.
    InitiateCreateWorksheetsSplitAndSummarize(!columns.empty() && columns.front() >= 1 ? columns.front() - 1 : -1);
}

void BXTableWindow::InitiateCreateWorksheetsSplitAndSummarize(long variable)
{
    // Comes before groupingVariable is written, so that a repeated command does not change it
    // under the open dialog.
    if (!dataView || pivotAndSummarizeDialog) return;
    auto* dialog = new (std::nothrow) PivotAndSummarizeDialog(this, variable);
    const bool made = dialog && dialog->WasWindowCreationSuccessful();
    // InitiateCreateWorksheetsFromGroupingVariable writes the same field, although each command
    // has a dialog slot of its own, so it holds the variable of whichever command ran last. A
    // failed dialog resets it to -1.
    groupingVariable = made ? static_cast<int32_t>(variable) : -1;
    if (made) dialog->ProvidePointerToTheSearchListWithNames(dataView->GetVariableList(), dataView);
    OpenAsSheet(this, pivotAndSummarizeDialog, dialog, "Mem Err zxra");
}
