#pragma once
// One formula for every selected number or formula column.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class BXVirtualDataBase;

class Assign_Formula_To_Selected_Columns : public BaseDialog {
public:
    Assign_Formula_To_Selected_Columns(BaseWindow* parent, BXVirtualDataBase* view, char* title);
    ~Assign_Formula_To_Selected_Columns() override;
    void PopulateFormula_To_Selected_ColumnsDialog(char* formula);
    // The formula (at most 1023 characters) into the caller's buffer of 1024 bytes.
    void FillInTheFormulaText(char* text);
};
