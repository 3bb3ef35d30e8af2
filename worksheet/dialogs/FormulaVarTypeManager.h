#pragma once
// The formula editor of a column.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class BXVirtualDataBase;
class SearchableBxNamedObjectList;

class FormulaVarTypeManager : public BaseDialog {
public:
    FormulaVarTypeManager(char* title, BaseWindow* parent, BXVirtualDataBase* view, long variable, int oldTypeNumber, int* status);
    ~FormulaVarTypeManager() override;
    // The calculations the editor made, handed over to the caller (null when none).
    SearchableBxNamedObjectList* GetTheTotalCancelListFromFormulaEditorGiveUpOwnership();
};
