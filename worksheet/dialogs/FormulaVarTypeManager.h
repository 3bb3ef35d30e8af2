#pragma once
// The formula editor of a column: a sheet of the worksheet window ("Formula Entry for
// Variable: " and the name) in which the user writes the formula of the current variable,
// calculates the column from it as often as wanted while the worksheet behind shows the
// results, moves on to neighbouring number or formula columns (or to columns inserted
// while it is open), and at the end keeps everything (OK) or gives it all back (Cancel).
//
// Calculate takes a plain formula or the conditional form if(A)op(B):(C):(D) (each part
// computed from the column's values before the calculation, then C where A op B holds,
// else D). A calculation that fails leaves the column as it was, names the failing row
// when the formula engine names one, and keeps the undo copy of the last good one.
//
// Every visited variable has one entry in the cancel list, made at its first visit: its
// values (the list the worksheet's undo record takes over on OK, one double per row of the
// row count taken at construction) and, kept beside them, the type and formula it had then.
// Cancel gives every visited variable all three back.
#include "worksheet/dialogs/formula/FormulaKeypadDialog.h"

#include <string>
#include <vector>

class BXVirtualDataBase;
class SearchableBxNamedObjectList;
struct Opcode;

inline constexpr short kFormulaEditorDialogID = 7006;

class FormulaVarTypeManager : public FormulaKeypadDialog {
public:
    // `variable` already has the formula type; `oldTypeNumber` is its type number (menu
    // position) before. *status is 1 when the editor is complete, else 0.
    FormulaVarTypeManager(char* title, BaseWindow* parent, BXVirtualDataBase* view, long variable, int oldTypeNumber,
                          int* status);
    ~FormulaVarTypeManager() override;
    // The cancel list, handed over once Calculate was pressed (the caller then owns it and
    // its arrays); null otherwise, the editor keeping and freeing it.
    SearchableBxNamedObjectList* GetTheTotalCancelListFromFormulaEditorGiveUpOwnership();

    void Activate(EventRecord& event) override;
    void Deactivate(EventRecord& event) override;
    void Update(EventRecord& event) override;
    void Draw() override;
    void DoUndoCommand() override;
    void DoWorkSheetPreferences() override;
    void DoWorkSheetInsertColumn() override;
    void DoWorkSheetAppendColumn() override;
    void DoWorkSheetGotoCell() override;
    void DoWorkSheetFindAndReplace() override;
    void MessageFromWorkSheetToFormulaDialogThatNewVarHasBeenInserted() override;
    void HandleClick(EventRecord& event) override;
    void AdjustMenus() override;
    void HandleKeyDown(EventRecord& event) override;
    BXVirtualDataBase* GetVirtualDataBase() override { return view; }
    void HandleItemHit(short item) override;

    // Stores the text as the message and draws it in the message area (item 7).
    void FormulaMessage(const char* text);
    // Makes another variable current; 0 when refused (the message says why).
    int TryToChangeToANewVariable(long variable);
    // Gives every visited variable but the current one its first type, formula and values.
    void CancelAllOtherCalculationsWeMightHaveExecuted();

    long GetCurrentVariable() const { return current; }
    int GetFormerType() const { return formerType; }
    bool WasCalculated() const { return calculated; }
    bool WillHandOver() const { return handOver; }
    const std::string& GetMessageText() const { return message; }
    // The row the last calculation failed at (from 0), -1 when none was named.
    long GetFailingRow() const { return failingRow; }

private:
    struct VisitRecord {
        std::string name;
        int typeNumber;
        std::string formula;
    };
    void Calculate();
    // The compiled formula, or null with the compiler's text shown.
    Opcode* CompileShowingTheError(const char* formula);
    // Runs (and deletes) the program into the column; on failure the error is reported and
    // the column holds `before` again.
    bool RunIntoTheColumn(Opcode* program, const std::vector<double>& before);
    void ReportTheRunError(int result, long row, const std::vector<double>& before);
    void Revert();
    void MoveToNeighbour(int step);
    void Cancel();
    void RestoreTheVisit(size_t visit);
    std::vector<double> ColumnValues(long variable);
    void WriteColumnValues(long variable, const std::vector<double>& values, const char* failure);
    // Records the first visit of a variable: its values, type and formula.
    bool RecordTheVisit(long variable);
    std::string EditorFormulaOf(long variable);
    void SetTheHeading();

    long current = 0;
    int formerType = 1;
    long rowCount = 0;
    std::vector<double> cancelCopy, undoCopy;
    SearchableBxNamedObjectList* cancelList = nullptr;
    std::vector<VisitRecord> visits;   // beside the cancel list's entries, in its order
    bool calculated = false;
    bool handOver = false;
    bool keepAlertCell = false;
    long failingRow = -1;
    std::string titlePrefix;
    std::string message = " ";
    long recordedVariableCount = 0;
    int lastColumnCommand = 2;   // 0 inserted, 1 appended, 2 none
};
