#pragma once
// One formula for every selected number or formula column: a sheet of the worksheet window
// with the keypad and variable list of the formula editor ("this" preset, selected whole).
// OK checks that the formula (or each of the four parts of if(A)op(B):(C):(D)) compiles,
// alerting the compiler's text and staying open when one does not; it computes nothing.
// The worksheet window reads the formula on OK and stores it in the selected columns.
#include "worksheet/dialogs/formula/FormulaKeypadDialog.h"

class BXVirtualDataBase;

inline constexpr short kAssignFormulaDialogID = 515;

class Assign_Formula_To_Selected_Columns : public FormulaKeypadDialog {
public:
    Assign_Formula_To_Selected_Columns(BaseWindow* parent, BXVirtualDataBase* view, char* title);
    ~Assign_Formula_To_Selected_Columns() override;
    void PopulateFormula_To_Selected_ColumnsDialog(char* formula);
    // The formula (at most 1023 characters) into the caller's buffer of 1024 bytes.
    void FillInTheFormulaText(char* text);

    void Activate(EventRecord& event) override;
    void Deactivate(EventRecord& event) override;
    void Update(EventRecord& event) override;
    void HandleClick(EventRecord& event) override;
    void AdjustMenus() override;
    void HandleItemHit(short item) override;

private:
    // Whether every part compiles; the first that does not is alerted.
    bool TheFormulaCompiles();
};
