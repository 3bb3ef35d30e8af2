// Transposed worksheets, grid polygons appended as coordinate columns, number and date
// formats of listed columns, the filtered copy and the mesh command of the worksheet window.
#include "worksheet/derived/DerivedWorksheets.h"

#include "dialogs/viewer/ViewerFilterWindow.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/System.h"
#include "worksheet/table/BXTableWindow.h"
#include "worksheet/table/NewWindows.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// The buffer FillTextBufferWithVariableValueWhateverItIs needs at least.
constexpr long kCellTextBufferSize = 256;
// Grids adding more columns than this ask first.
constexpr double kGridColumnsWithoutAsking = 5000;
// Main variable types of the descriptions.
constexpr BXMainVariableType kMainNumber = 0;
// Main types are what a description reports through GetVariableMainType; the views and the column
// appends take the menu types (kMenuText and its like) instead, so the two sets of constants are
// not interchangeable.
constexpr BXMainVariableType kMainText = 11;

} // namespace

// ---- the text of a cell -------------------------------------------------------------------------

int BXTableWindow::FillTextBufferWithVariableValueWhateverItIs(long object, long variable, char* buffer, long size)
{
    // On this refusal the buffer is left untouched, so a caller must test the result before it
    // reads the text.
    if (!buffer || size < kCellTextBufferSize || !dataView) return 0;
    // The test of the first byte below relies on this clearing: a cell for which nothing is
    // written then reads as an empty text.
    std::memset(buffer, 0, static_cast<size_t>(size));
    FillInCStringForTableWindowCell(object, variable, buffer, size);
    if (buffer[0]) return 1;
    // An empty text of a time or number cell still counts as the cell's text; texts, dates
    // and dip values without a value have none.
    const int type = GetVariableMenuIntTypeNum(variable);
    // The conditional covers the whole chain of comparisons. A number cell with an empty text
    // answers 1 and an empty buffer, a date cell with an empty text answers 0.
    return type == kMenuText || type == kMenuDate || type == kMenuDipPlunge ? 0 : 1;
}

// ---- transposing --------------------------------------------------------------------------------

namespace {

enum class TransposeKind { kVariables, kObjects, kCells };

// Source objects become the columns, source variables the rows, of a new worksheet.
struct Transposition {
    // 0-based source indices in the order of the new columns: objects[c] fills column c, and
    // variables[r] below fills row r.
    std::vector<long> objects;
    std::vector<long> variables;
    // One decision for the whole sheet, because each new column crosses all the chosen variables
    // and so cannot have a type per variable.
    bool text = false;
    // Both margins are table sizes with room to spare, not counts of rows or columns to append.
    long rowMargin = 0;
    long columnMargin = 0;
    // Borrowed, not copied: the text must outlive the transposition, which the string literals
    // passed here do.
    const char* information = "";
};

bool AnyText(BXVirtualDataBase* view, const std::vector<long>& variables)
{
    for (long v : variables)
        if (view->GetVariableMenuIntegerTypeNumFromVariableList(v) == kMenuText) return true;
    return false;
}

// The text decision, the margins and the information line of a transposition whose objects
// and variables are chosen.
void Complete(BXVirtualDataBase* view, Transposition& t, const char* information)
{
    // Reads the chosen variables, so both lists must be final before this call. With 3 variables
    // and 10 objects the margins become 33 rows and 41 columns.
    t.text = AnyText(view, t.variables);
    t.rowMargin = static_cast<long>(t.variables.size()) + 30;
    t.columnMargin = static_cast<long>(t.objects.size()) + 31;
    t.information = information;
}

// The data indices of listed window rows or columns 1 to `existing`; the name row or
// column (0) and entries beyond the data are passed over.
std::vector<long> DataIndices(const long* list, long count, long existing)
{
    std::vector<long> out;
    // With 5 existing columns the list 0, 2, 9 gives the single index 1. Order and repeats are
    // kept, so a column listed twice is transposed twice.
    for (long k = 0; k < count; ++k)
        if (list[k] > 0 && list[k] <= existing) out.push_back(list[k] - 1);
    return out;
}

// Both ends are included. A last index below the first gives an empty list, as Range(0, -1) does
// for a view without objects, and MakeTransposedWorksheet then makes no window.
std::vector<long> Range(long first, long last)
{
    std::vector<long> out;
    for (long i = first; i <= last; ++i) out.push_back(i);
    return out;
}

} // namespace

// The whole text a text transposition carries for one cell: a text cell's own text, any
// other cell's text as its column shows it.
static int WholeCellText(BXTableWindow* window, BXVirtualDataBase* view, long object, long variable, std::string* out)
{
    // A text cell is read straight from the view, because the buffer used for the other types
    // would limit it to 256 bytes.
    if (view->GetVariableMenuIntegerTypeNumFromVariableList(variable) == kMenuText) {
        const char* text = view->GetPointerToTextValue(object, variable);
        // The output string keeps its former content here. The caller reuses one string for all
        // cells, so it may store the text only when the result is 1.
        if (!text || !text[0]) return 0;
        *out = text;
        return 1;
    }
    char buffer[kCellTextBufferSize];
    if (!window->FillTextBufferWithVariableValueWhateverItIs(object, variable, buffer, sizeof buffer)) return 0;
    *out = buffer;
    return 1;
}

// Makes the columns first, then the rows, then fills cell by cell. Null means that no window was
// made; a failed append answers the window as far as it got, without the finishing step or the
// information text.
static BXTableWindow* MakeTransposedWorksheet(BXTableWindow* window, const Transposition& t)
{
    BXVirtualDataBase* source = window->GetVirtualDataBase();
    if (!source || t.objects.empty() || t.variables.empty()) return nullptr;
    BXTableWindow* sheet = MakeDerivedWorksheet(NextNewSheetName(window->GetPointerToWindowTitle()), t.rowMargin,
                                                t.columnMargin);
    if (!sheet) return nullptr;
    BXVirtualDataBase* target = sheet->GetVirtualDataBase();
    const std::string title = window->GetPointerToWindowTitle();
    for (long object : t.objects) {
        const char* name = source->GetPointerToObjectName(object);
        // A nameless object is logged but still gets a column. Skipping it would shift the later
        // columns against t.objects, whose positions are used as column indices below.
        if (!name) SendCharMessage("@ transposed object without a name ", object);
        std::string column = name ? name : "";
        if (!sheet->ExecuteAppendColumnNewWSHighSpeed(column.data(), t.text ? kMenuText : kMenuNumber)) return sheet;
    }
    // Only a starting name for the new rows; the loop below replaces it with the name of the
    // source variable.
    char base[] = "Ob";
    if (!sheet->ExecuteAppendRows(static_cast<long>(t.variables.size()), base)) return sheet;
    std::string text;
    // Target cell (r, c) takes source cell (objects[c], variables[r]): with objects 4, 7 and
    // variables 0, 2, target cell (1, 0) holds variable 2 of object 4.
    for (size_t r = 0; r < t.variables.size(); ++r) {
        const long variable = t.variables[r];
        const char* name = source->GetPointerToVariableName(variable);
        target->SetObjectName(static_cast<long>(r), name ? name : "");
        for (size_t c = 0; c < t.objects.size(); ++c) {
            if (t.text) {
                if (WholeCellText(window, source, t.objects[c], variable, &text))
                    target->SetTextValue(static_cast<long>(r), static_cast<long>(c), text.c_str());
            } else {
                const double value = source->GetValue(t.objects[c], variable);
                // An undefined value is not written, so the new cell stays as the append left it.
                if (value != UNDEFINED_VALUE) target->SetValue(static_cast<long>(r), static_cast<long>(c), value);
            }
        }
    }
    // A single text variable made all columns text. The 1 asks for those that hold only numbers to
    // be turned back into number columns, which can only be judged once the cells are filled.
    FinishDerivedWorksheet(sheet, 1);
    AppendDerivedInformation(sheet, {t.information, "Source:", title});
    return sheet;
}

// The chosen data indices of one kind (the view's variables or its objects) transposed
// with every index of the other; null when none of them exists.
static BXTableWindow* TransposeTheChosen(BXTableWindow* window, BXVirtualDataBase* view, const long* chosen, long count,
                                         std::vector<long> Transposition::*chosenKind, const char* information)
{
    const long variables = view->GetTheNumberOfVariables(), objects = view->GetTheNumberOfObjects();
    // The pointer to member says which list the caller chose; the other list is filled with the
    // full range of the view.
    const bool ofVariables = chosenKind == &Transposition::variables;
    Transposition t;
    t.*chosenKind = DataIndices(chosen, count, ofVariables ? variables : objects);
    // Tested before anything is made, so a selection of only the name row or name column opens no
    // window.
    if ((t.*chosenKind).empty()) return nullptr;
    (ofVariables ? t.objects : t.variables) = Range(0, (ofVariables ? objects : variables) - 1);
    // With columns 1 and 3 chosen, the variables are now 0 and 2 and the objects run over the
    // whole view; the text decision looks at these two variables only.
    Complete(view, t, information);
    return MakeTransposedWorksheet(window, t);
}

// The entries are window columns counted from 1, column 0 being the name column. The array stays
// the caller's.
BXTableWindow* BXTableWindow::CreateTransposedWorksheetFromVariableSelectionsInGlobalList(long* columns, long count)
{
    if (!dataView || !columns) return nullptr;
    return TransposeTheChosen(this, dataView, columns, count, &Transposition::variables,
                              "Transpose from Variable Selections");
}

// The counterpart for window rows: the listed objects become the columns and all variables of the
// view become rows.
BXTableWindow* BXTableWindow::CreateTransposedWorksheetFromObjectSelectionsInGlobalList(long* rows, long count)
{
    if (!dataView || !rows) return nullptr;
    return TransposeTheChosen(this, dataView, rows, count, &Transposition::objects, "Transpose from Object Selections");
}

BXTableWindow* BXTableWindow::CreateTransposedWorksheetFromCellSelections()
{
    if (!dataView) return nullptr;
    // The name row and the name column count as the first object and variable.
    const long firstObject = std::max<long>(cellSelection.top, 1) - 1;
    // The bottom is the last selected window row, included: top 2 and bottom 4 give objects 1 to
    // 3. The minimum cuts off a selection that reaches beyond the data.
    const long lastObject = std::min<long>(cellSelection.bottom - 1, dataView->GetTheNumberOfObjects() - 1);
    const long firstVariable = std::max<long>(cellSelection.left, 1) - 1;
    const long lastVariable = std::min<long>(cellSelection.right - 1, dataView->GetTheNumberOfVariables() - 1);
    // A selection of nothing but the name row has bottom 0 and ends here, as does one that lies
    // wholly below or to the right of the data.
    if (cellSelection.bottom < 1 || cellSelection.right < 1 || lastObject < firstObject ||
        lastVariable < firstVariable)
        return nullptr;
    Transposition t;
    t.objects = Range(firstObject, lastObject);
    t.variables = Range(firstVariable, lastVariable);
    Complete(dataView, t, "Transpose from Cell Selections");
    return MakeTransposedWorksheet(this, t);
}

void BXTableWindow::DoWorkSheetCreateTransposedWSFromSections()
{
    if (!AreThereAnySelections()) return;
    long count = 0;
    // A left edge of -1 means no cell selection. A cell selection goes before selected rows, and
    // these before selected columns, so one command makes at most one worksheet.
    if (cellSelection.left != -1) {
        CreateTransposedWorksheetFromCellSelections();
    } else if (AreThereAnyObjectSelections()) {
        // The list is a new array that this function must free, and the call also sets the count,
        // so the count is valid only after it.
        std::unique_ptr<long[]> rows(CreateSortedListOfAllObjectSelections(&count));
        if (rows) CreateTransposedWorksheetFromObjectSelectionsInGlobalList(rows.get(), count);
    } else if (AreThereAnyVariableSelections()) {
        std::unique_ptr<long[]> columns(CreateSortedListOfAllVariableSelections(&count));
        if (columns) CreateTransposedWorksheetFromVariableSelectionsInGlobalList(columns.get(), count);
    }
}

void BXTableWindow::DoWorkSheetCreateMeshWSFromSections() { SysBeep(100); }

// ---- the filtered copy --------------------------------------------------------------------------

void BXTableWindow::DoApplyFilterAndStoreResiltsInNewWS()
{
    // The member doubles as the guard against a second filter window: while it is set, the command
    // does nothing.
    if (viewerFilterWindow) return;
    char title[] = "Data Filtering";
    // The non-throwing new turns lack of memory into a null pointer; the member then stays unset
    // and the command can be given again.
    auto* filter = MadeWholeOrLogged(new (std::nothrow) ViewerFilterWindow(this, title), "Mem Err");
    if (!filter) return;
    filter->MakeItemsInvisible(1, 1);
    viewerFilterWindow = filter;
    filter->ShowTheDialogAsSheet(this);
}

// ---- grid polygons ------------------------------------------------------------------------------

int BXTableWindow::AppendGridFromMinMaxStep(double xMin, double yMin, double xMax, double yMax, double xStep,
                                            double yStep)
{
    if (!dataView) return 0;
    // Written as a negated condition so that NaN, for which every comparison is false, is refused
    // along with zero and negative steps.
    if (!(std::isfinite(xStep) && xStep > 0 && std::isfinite(yStep) && yStep > 0)) {
        SendCharMessage("@ grid steps must be positive: ", xStep, yStep);
        return 0;
    }
    // The added 0.1 absorbs rounding: 0.3 / 0.1 comes out just below 3 and would lose a cell. It
    // also means that a range of 2.95 steps counts as 3 cells, the last one ending slightly beyond
    // the maximum.
    const double nxWide = std::floor((xMax - xMin) / xStep + 0.1);
    const double nyWide = std::floor((yMax - yMin) / yStep + 0.1);
    // Taken before any append: it is the index of the first new column, on which the filling and
    // the name cleaning both rely.
    const long existing = dataView->GetTheNumberOfVariables();
    // Counted in double, so that a huge grid reaches the limit test below instead of overflowing
    // an integer. The casts to long come only after that test.
    const double added = 2.0 * nxWide * nyWide;
    if (!(std::isfinite(nxWide) && std::isfinite(nyWide) && nxWide >= 1 && nyWide >= 1) ||
        added + static_cast<double>(existing) > static_cast<double>(std::numeric_limits<int32_t>::max())) {
        SendCharMessage("@ grid of no cells or too many columns: ", nxWide, nyWide);
        return 0;
    }
    const long nx = static_cast<long>(nxWide), ny = static_cast<long>(nyWide);
    const long cells = nx * ny;
    const long columns = 2 * cells;
    if (added > kGridColumnsWithoutAsking) {
        const std::string message =
            "This operation will add " + std::to_string(columns) + " columns to the worksheet and may take some time.";
        // Asked before the sheet is changed, so a cancel leaves it as it was.
        if (!ShallWeProceedWithThisOperation(message.c_str(), "Do you want to proceed or cancel the operation ?"))
            return 0;
    }
    const long objects = dataView->GetTheNumberOfObjects();
    EnsureSufficientCellDimensionDef(objects + 15, columns + existing + 4);
    long appended = 0;
    // The break below leaves only the inner loop. If the first _Y fails, one column is appended
    // where k = 1 expects two, and this condition ends the outer loop too.
    for (long k = 0; k < cells && appended == 2 * k; ++k) {
        for (const char* axis : {"_X", "_Y"}) {
            std::string name = "C" + std::to_string(k + 1) + axis;
            if (!ExecuteAppendColumnNewWSHighSpeed(name.data(), kMenuNumber)) break;
            ++appended;
        }
    }
    // The fast appends numbered the new names; only those lose their numbers, so that the
    // user's own names keep every "_" they hold.
    auto finish = [&] {
        SynchronizeAfterCascadeO_DataTable_InsertNewColumnAtPosition();
        SetupVerticalScrollBarValues(1);
        SetupHorizontalScrollBarValues(1);
        // With 3 existing columns and 8 appended, the names at 3 to 10 are cleaned. The count is
        // read when the step runs, so it also fits a partial append.
        dataView->RemoveSuperfluos_NumsInVariableNames(existing, existing + appended - 1);
        RefreshTheColumnCaches(0, 1, 0);
    };
    if (appended < columns) {
        SendCharMessage("@ grid columns not appended: ", columns - appended);
        // The columns that were appended stay in the sheet without coordinates, so they still need
        // the finishing step although the result is 0.
        if (appended > 0) finish();
        return 0;
    }
    // Each polygon takes five rows, the fifth repeating the first corner to close the outline. A
    // sheet of 2 objects gets 3 more.
    if (objects < 5) {
        char base[] = "Ob";
        ExecuteAppendRows(5 - objects, base);
    }
    for (long k = 0; k < cells; ++k) {
        // Cells run up y first, then along x. With ny = 3, cell 4 is column 4 / 3 = 1 and row 4 %
        // 3 = 1. The integer division must come before the cast; multiplying instead of adding
        // steps keeps rounding errors from piling up.
        const double x = xMin + xStep * static_cast<double>(k / ny);
        const double y = yMin + yStep * static_cast<double>(k % ny);
        const double xs[5] = {x, x + xStep, x + xStep, x, x};
        const double ys[5] = {y, y, y + yStep, y + yStep, y};
        // Each cell owns two neighbouring columns: with 3 existing ones, cell 4 writes x to column
        // 11 and y to column 12.
        const long xColumn = existing + 2 * k;
        for (long r = 0; r < 5; ++r) {
            dataView->SetValue(r, xColumn, xs[r]);
            dataView->SetValue(r, xColumn + 1, ys[r]);
        }
    }
    finish();
    return 1;
}

// ---- formats of listed columns ------------------------------------------------------------------

template <class Format>
void BXTableWindow::FormatTheListedColumns(const long* columns, long count, Format format)
{
    if (!dataView) return;
    // A cell edit still open is accepted first, before the type or format of its column can
    // change.
    DoTheRequiredActionOnTextControl(kWSEditControlAccept);
    int changed = 0;
    for (long k = 0; columns && k < count; ++k) {
        // The list holds window columns counted from 1, so the name column 0 becomes -1 and is
        // skipped by the next line.
        const long variable = columns[k] - 1;
        if (variable < 0 || variable >= dataView->GetTheNumberOfVariables()) continue;
        VariableDescription* description = GetVariableDescriptionForTableWindowCreateIfNotExist(variable);
        if (!description) continue;
        format(variable, description);
        changed = 1;
    }
    // Redrawing and telling the users happen once for the whole list, and not at all when no entry
    // named an existing column.
    if (!changed) return;
    InvalidateDrawingArea();
    TellTheUsersOfTheSheet(kSourceVariablesChanged, nullptr, 0);
}

void BXTableWindow::SetVariableNumericFormatForVariablesInThisList(long* columns, long count,
                                                                   unsigned char formatCode, int decimals,
                                                                   int convertText)
{
    FormatTheListedColumns(columns, count, [&](long variable, VariableDescription* description) {
        // The main type changes only after the values could be converted. When they could not, the
        // column stays text and still receives the numeric format below.
        if (description->GetVariableMainType() == kMainText && convertText &&
            dataView->TryToChangeVariableTypeWithoutAsking(variable, kMenuNumber,
                                                           GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow()))
            ChangeTheMainVariableType(variable, kMainNumber);
        // Code 1 is passed on as 0, any other as 1. Negative decimals become 0 before the cast,
        // which would otherwise turn -1 into 4294967295.
        description->SetNumericFormat(formatCode == 1 ? 0 : 1, static_cast<uint32_t>(decimals < 0 ? 0 : decimals));
    });
}

void BXTableWindow::SetVariableDateFormatForVariablesInThisList(long* columns, long count, int dateTimeForm,
                                                                int formatIndex, char* customFormat)
{
    FormatTheListedColumns(columns, count, [&](long variable, VariableDescription* description) {
        // A date column whose representation changes has its stored dates converted first,
        // so that the description and the values always agree.
        int selector = 0;
        // The -1 for a column that is not a date matches neither branch below, so its stored
        // values are left alone and only the format is set.
        const int extendedNow = description->GetVariableMainTypeAsPositionInMenuList() == kMenuDate
                                    ? description->IsDateNewDateTimeFormat(&selector)
                                    : -1;
        if (extendedNow == 0 && dateTimeForm == 1)
            dataView->ChangeMacOSDateBitPatternToExtendedBitPatternAndSynchronizeWithVarDescription(variable);
        else if (extendedNow == 1 && dateTimeForm != 1)
            dataView->ChangeExtendedBitPatternToMacOSDateBitPatterAndSynchronizeWithVarDescription(variable);
        // Comes last because the choice of conversion above depends on the representation the
        // description still holds: once this has run, the old form can no longer be asked for.
        description->SetDateIsNewDateTimeFormat(dateTimeForm == 1, formatIndex, customFormat);
    });
}

void BXTableWindow::SetNewVariableColumnToDefaultNumericParametersForWindow(long variable)
{
    if (!dataView) return;
    DoTheRequiredActionOnTextControl(kWSEditControlAccept);
    VariableDescription* description = GetVariableDescriptionForTableWindowCreateIfNotExist(variable);
    WindowsCopyOfGlobalPrefsRelevantToWindow* own = GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow();
    if (!description || !own) return;
    // Same mapping as for a listed column, but taken from the window's own copy of the preferences
    // and without redrawing or telling the sheet's users.
    description->SetNumericFormat(own->numberFormat == 1 ? 0 : 1,
                                  static_cast<uint32_t>(own->numberOfDecimals < 0 ? 0 : own->numberOfDecimals));
}
