// The data manipulator's runs, undo and reset.
//
// A run, in order: the target is checked (one row of the target list, not a text
// variable); a changed row count drops the undo and reset data; blanks are removed from the
// formula; a conditional if(L)op(R):(T):(F) runs as four expressions combined row by row,
// anything else is compiled and run at once; the target's values before the run become the
// undo copy and, at the first run into that variable, its reset entry. A failed run writes
// the saved values back, so the target is as it was.
#include "worksheet/manipulator/DataManipulatorDialog.h"

#include "app/application/ApplicationMessageHub.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "model/formula/Opcode.h"
#include "model/formula/OpcodeEvaluator.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "platform/core/System.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace {
constexpr int kTextType = 15;

using Values = std::vector<double>;

// Programs are released through DeleteTheOpcode. Holding them in a unique_ptr with this deleter
// frees them on every early return of the run methods.
struct OpcodeDeleter {
    void operator()(Opcode* p) const
    {
        if (p) DeleteTheOpcode(p);
    }
};
using Program = std::unique_ptr<Opcode, OpcodeDeleter>;

} // namespace

// The message goes both ways along the pipeline, to the sources of this dialog's data and to its
// users, because a run writes into the source worksheets.
void DataManipulatorDialog::TellTheSourcesAndUsers()
{
    if (ApplicationMessageHub* app = TheApplicationMessageHub()) {
        app->MessageFromUserToSource(kDataValuesOrPropertiesChanged, this, nullptr);
        app->MessageFromUserToUser(kDataValuesOrPropertiesChanged, this, nullptr);
    }
}

// Gives the position of the single selected row, or -1 after showing why there is none. Callers
// need only test for a negative answer and show no message of their own.
int32_t DataManipulatorDialog::TheOneTargetSelected()
{
    int32_t count = 0;
    std::unique_ptr<int32_t[]> selected(GetSelectionList(targetList, &count));
    if (!selected || count < 1) {
        StoreAndShow("No Target Variable Selected !", 1);
        return -1;
    }
    if (count > 1) {
        StoreAndShow("Select ONE target Variable", 1);
        return -1;
    }
    return selected[0];
}

// Prepares the target before the calculation: worksheets that lack the variable get it first. That
// can change the variable list, so the target is then found again by name and selected again,
// because ExecuteCalculations reads the selection itself.
void DataManipulatorDialog::RunItem()
{
    const int32_t selected = TheOneTargetSelected();
    if (selected < 0) return;
    const char* found = view ? view->GetPointerToVariableName(selected) : nullptr;
    if (!found) {
        FormulaMessage("No Target Selection");
        return;
    }
    // The name is copied because the next call can change the variable list from which the pointer
    // came.
    const std::string name = found;
    if (!view->EnsureAllSheetObjectsHaveTheTargetVariableAndFullAllocations(selected)) {
        FormulaMessage("Error: Failed to allocate target variable in objects missing the variable!");
        return;
    }
    if (!view->GetVariableList()) return;
    const int32_t position = view->GetVariableList()->DoesItExistReturnAbsolutePosBinarySearch(name.c_str());
    if (position < 0) {
        FormulaMessage("No Target Selection 2");
        return;
    }
    // Browser rows count from 1 and positions from 0, so position 2 is row 3.
    const DataBrowserItemID row = static_cast<DataBrowserItemID>(position + 1);
    SetDataBrowserSelectedItems(targetList, 1, &row, kDataBrowserItemsAssign);
    ExecuteCalculations();
    // Sent whatever the outcome, since ExecuteCalculations gives no answer; a failed run that
    // restored its target is announced too.
    TellTheSourcesAndUsers();
}

// Compiles first and saves second, so a formula that does not compile leaves the previous undo
// copy in place. The program returned belongs to the caller. Null means that the message has
// already been shown and nothing was run.
Opcode* DataManipulatorDialog::CompileAndPrepareTheRun(char* formula, long target, std::vector<double>* saved)
{
    char error[256] = {};
    Program program(view->CreateOpCodeFromTextString(formula, error, sizeof error));
    if (!program) {
        StoreAndShow(error, 0);
        return nullptr;
    }
    if (!PrepareTheRun(target, saved)) {
        StoreAndShow("Insufficient memory to perform calculations", 0);
        return nullptr;
    }
    return program.release();
}

void DataManipulatorDialog::RunFailedMessage(int result, long errorRow, char* text, size_t size)
{
    CopyTextWithinSize(text, size, FormulaRunErrorMessage(result, errorRow).c_str());
}

// Element i goes to row i of the target, so the saved values fit only as long as the rows keep
// their order and number. Failures are counted and logged once, after the last row.
void DataManipulatorDialog::WriteBack(long target, const Values& saved)
{
    long failed = 0;
    for (size_t i = 0; i < saved.size(); ++i)
        if (!view->SetValue(static_cast<long>(i), target, saved[i])) ++failed;
    // Every row is tried: one that cannot be written does not leave the others changed.
    if (failed) SendCharMessage("Could not set values back to original 2", failed);
}

// Fills saved with the target's present values and makes them the undo copy, replacing the one
// before. The number of rows comes from lastRowCount, which the caller must have set. The answer
// is 0 only when the memory for saved cannot be had; if the bulk read fails, the rows are read one
// at a time.
int DataManipulatorDialog::PrepareTheRun(long target, Values* saved)
{
    const long n = lastRowCount > 0 ? lastRowCount : 0;
    try {
        saved->assign(static_cast<size_t>(n), UNDEFINED_VALUE);
    } catch (...) {
        return 0;
    }
    // One pass over the members: a row-by-row read finds each row's member anew.
    if (n > 0 && !view->FillInDFPVector(saved->data(), target, 0))
        for (long i = 0; i < n; ++i) (*saved)[static_cast<size_t>(i)] = view->GetValue(i, target);
    undoCopy = *saved;
    undoAvailable = 1;
    undoTarget = static_cast<int32_t>(target);
    const char* name = view->GetPointerToVariableName(target);
    undoTargetName = name ? name : "";
    // The reset entry is made only for a name not yet in the store. A second run into y finds the
    // entry of the first and leaves it, so Reset goes back to the values before the first run.
    if (!resetStore) resetStore = new (std::nothrow) SearchableBxNamedObjectList();
    if (resetStore && !undoTargetName.empty() &&
        resetStore->DoesItExistReturnAbsolutePosBinarySearch(undoTargetName.c_str()) < 0) {
        auto* copy = new (std::nothrow) Values(*saved);
        int ok = 0;
        if (!copy || !resetStore->Insert(undoTargetName.c_str(), copy, &ok) || !ok) {
            // The store did not take the copy, so it is freed here. The run still goes on, with
            // undo but without a reset entry for this variable.
            delete copy;
            SendCharMessage("@hhh8hhu");
        }
    }
    // The view receives the dialog's current filter state and name before the program is run over
    // it.
    view->SetVirtualDatabaseFilterState(IsTheFilterActive(0) == 1 ? 1 : 0, filterName);
    return 1;
}

void DataManipulatorDialog::ExecuteCalculations()
{
    if (!view) return;
    const long target = TheOneTargetSelected();
    if (target < 0) return;
    if (view->GetVariableMenuIntegerTypeNumFromVariableList(target) == kTextType) {
        StoreAndShow("A Text Variable Cannot Be Used As Target !", 1);
        return;
    }
    const long n = view->GetTheNumberOfObjects();
    // Undo and reset values are kept by row number, so they lose their meaning when the number of
    // rows changes. This has to come before lastRowCount is updated, and that in turn before
    // PrepareTheRun uses it.
    if (n != lastRowCount) PurgeAllUndoStuff();
    lastRowCount = static_cast<int32_t>(n);
    CopyTextWithinSize(formula, sizeof formula, GetFormulaText().c_str());
    char left[1024] = {}, op[8] = {}, right[1024] = {}, whenTrue[1024] = {}, whenFalse[1024] = {};
    // Splits a conditional formula into its two sides, the operator and the two results. A formula
    // of another form goes on below as a single expression.
    if (ValideBooleanExpression(formula, left, op, right, whenTrue, whenFalse)) {
        ExecuteBooleanCalculations(target, left, op, right, whenTrue, whenFalse);
        return;
    }
    Values saved;
    Program program(CompileAndPrepareTheRun(formula, target, &saved));
    if (!program) return;
    long errorRow = -1;
    const int result = view->ExcuteOpcodeOnVirtualDatabase(program.get(), target, &errorRow);
    if (result == 1) {
        StoreAndShow("OK", 0);
        return;
    }
    char text[256] = {};
    RunFailedMessage(result, errorRow, text, sizeof text);
    StoreAndShow(text, 1);
    // Rows ahead of the failing one may already hold results, so the whole column is restored.
    WriteBack(target, saved);
}

// Runs the four expressions one after another into the target column itself and copies the column
// into parts after each. The target serves as working space until the last loop writes the
// combined values, which is why each failure on the way writes saved back.
void DataManipulatorDialog::ExecuteBooleanCalculations(long target, const char* left, const char* op, const char* right,
                                                       const char* whenTrue, const char* whenFalse)
{
    const long n = view->GetTheNumberOfObjects();
    char error[256] = {};
    char text[1024] = {};
    CopyTextWithinSize(text, sizeof text, left);
    Values saved;
    // Only the left side goes through CompileAndPrepareTheRun. Saving again for the later
    // expressions would put the left side's results into the undo copy in place of the original
    // values.
    Program first(CompileAndPrepareTheRun(text, target, &saved));
    if (!first) return;
    Values parts[4];
    const char* texts[4] = {left, right, whenTrue, whenFalse};
    for (int k = 0; k < 4; ++k) {
        Program program;
        if (k == 0) {
            program = std::move(first);
        } else {
            CopyTextWithinSize(text, sizeof text, texts[k]);
            program.reset(view->CreateOpCodeFromTextString(text, error, sizeof error));
            if (!program) {
                StoreAndShow(error, 0);
                // A compile error in a later expression comes when the target already holds the
                // results of the one before it, so here even a formula error needs the values
                // written back.
                WriteBack(target, saved);
                return;
            }
        }
        long errorRow = -1;
        const int result = view->ExcuteOpcodeOnVirtualDatabase(program.get(), target, &errorRow);
        if (result != kOpcodeDefined) {
            char failed[256] = {};
            RunFailedMessage(result, errorRow, failed, sizeof failed);
            if (k == 0)
                SysBeep(1);
            else
                SendCharMessage("@ jh67 GGhop");
            StoreAndShow(failed, 0);
            WriteBack(target, saved);
            return;
        }
        parts[k].assign(static_cast<size_t>(n), UNDEFINED_VALUE);
        if (n > 0 && !view->FillInDFPVector(parts[k].data(), target, 0))
            for (long i = 0; i < n; ++i) parts[k][static_cast<size_t>(i)] = view->GetValue(i, target);
    }
    const int which = WhichBooleanOperator(op);
    for (long i = 0; i < n; ++i) {
        const size_t r = static_cast<size_t>(i);
        // For if(x)>(0):(x):(0) a row with x = 2 compares 2 with 0, holds, and takes 2 from
        // parts[2]. A row with x = -2 takes 0 from parts[3].
        const double l = parts[0][r], rr = parts[1][r];
        double value = UNDEFINED_VALUE;
        // A missing side leaves the row without a result rather than comparing the
        // undefined value as a number.
        if (l != UNDEFINED_VALUE && rr != UNDEFINED_VALUE && !std::isnan(l) && !std::isnan(rr))
            value = BooleanOperatorHolds(which, l, rr) ? parts[2][r] : parts[3][r];
        if (!view->SetValue(i, target, value)) {
            char failed[256] = {};
            RunFailedMessage(0, i, failed, sizeof failed);
            StoreAndShow(failed, 1);
            WriteBack(target, saved);
            return;
        }
    }
    StoreAndShow("OK", 0);
}

// Drops the undo copy and the whole reset store. The store holds its data as untyped pointers, so
// the vectors are deleted here before the store itself goes.
void DataManipulatorDialog::PurgeAllUndoStuff()
{
    undoAvailable = 0;
    undoTarget = -1;
    undoCopy.clear();
    undoCopy.shrink_to_fit();
    undoTargetName.clear();
    if (resetStore) {
        for (int32_t i = 0; i < resetStore->Howmany(); ++i)
            delete static_cast<Values*>(resetStore->GetPointerToDataAbsolutePos(i));
        delete resetStore;
        resetStore = nullptr;
    }
}

void DataManipulatorDialog::DoUndoCommand()
{
    if (!undoAvailable || undoCopy.empty() || !view) return;
    // The copy belongs to a variable by name: inserted or reordered columns do not turn
    // it into another variable's values.
    const int32_t target = view->GetVariableList()
                               ? view->GetVariableList()->DoesItExistReturnAbsolutePosBinarySearch(undoTargetName.c_str())
                               : -1;
    // When the variable is gone or the number of rows has changed, the copy cannot be placed. It
    // is thrown away with a beep, while the reset store stays.
    if (target < 0 || view->GetTheNumberOfObjects() != static_cast<long>(undoCopy.size())) {
        SysBeep(1);
        undoAvailable = 0;
        undoTarget = -1;
        undoCopy.clear();
        return;
    }
    // The present values are read before the old ones are written and then become the new undo
    // copy. A second Undo therefore brings the run's results back, and further ones alternate
    // between the two states.
    Values current(undoCopy.size(), UNDEFINED_VALUE);
    if (!view->FillInDFPVector(current.data(), target, 0))
        for (size_t i = 0; i < current.size(); ++i) current[i] = view->GetValue(static_cast<long>(i), target);
    WriteBack(target, undoCopy);
    undoCopy.swap(current);
    undoTarget = target;
    TellTheSourcesAndUsers();
}

// Writes the stored values back into each variable that still exists by name and skips the others.
// The entries stay in the store, so a later run into the same variable does not replace them.
void DataManipulatorDialog::DoResetCommand()
{
    if (!resetStore || !view) return;
    for (int32_t k = 0; k < resetStore->Howmany(); ++k) {
        const char* name = resetStore->GetPointerToTextAbsolutePos(k);
        auto* values = static_cast<Values*>(resetStore->GetPointerToDataAbsolutePos(k));
        if (!name || !values || !view->GetVariableList()) continue;
        const int32_t position = view->GetVariableList()->DoesItExistReturnAbsolutePosBinarySearch(name);
        if (position < 0) continue;
        // At most lastRowCount values are written: a stored column of 6 values with a count of 4
        // gives its first 4.
        Values part(values->begin(), values->begin() + std::min<long>(static_cast<long>(values->size()),
                                                                     std::max<long>(lastRowCount, 0)));
        WriteBack(position, part);
    }
    // The undo copy belongs to a run that the reset has just taken back, so it is dropped as well.
    undoAvailable = 0;
    undoTarget = -1;
    undoCopy.clear();
    undoTargetName.clear();
    TellTheSourcesAndUsers();
}

