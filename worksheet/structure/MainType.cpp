// Setting a variable's main type: the description, the data view's type number of the
// variable, the window's cached type of the column and, while the column is in view, its
// type popup. Values are not converted here; callers convert first or write afterwards.
#include "worksheet/table/BXTableWindow.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/controls/Controls.h"

int BXTableWindow::ChangeTheMainVariableType(long variable, BXMainVariableType type)
{
    WindowsCopyOfGlobalPrefsRelevantToWindow* own = GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow();
    if (!own) return ChangeTheMainVariableTypeCopy(variable, type, 0, 1, nullptr);
    return ChangeTheMainVariableTypeCopy(variable, type, own->dateStyle == 1 ? 1 : 0, own->dateSelector,
                                         own->customDateFormat);
}

// Dates read from spreadsheet files take the extended format 4.
int BXTableWindow::ChangeTheMainVariableTypeExcel(long variable, BXMainVariableType type)
{
    WindowsCopyOfGlobalPrefsRelevantToWindow* own = GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow();
    return ChangeTheMainVariableTypeCopy(variable, type, 1, 4, own ? own->customDateFormat : nullptr);
}

int BXTableWindow::ChangeTheMainVariableTypeCopy(long variable, BXMainVariableType type, int extendedDate,
                                                 int dateFormat, char* customFormat)
{
    if (!dataView || variable < 0 || variable >= dataView->GetTheNumberOfVariables()) return 0;
    VariableDescription* description = dataView->GetVariableDescriptionForTableWindow(variable);
    if (!description) {
        // Writing into the first row makes the description.
        if (!dataView->SetValue(0, variable, UNDEFINED_VALUE)) {
            SendCharMessage("failed to set value qwa34333r");
            return 0;
        }
        description = dataView->GetVariableDescriptionForTableWindow(variable);
        if (!description) {
            SendCharMessage("Could not get a valid VDESC ChangeTheMainVariableType");
            return 0;
        }
    }
    description->SetVariableMainType(type, extendedDate, dateFormat, customFormat);
    const int position = description->GetVariableMainTypeAsPositionInMenuList();
    dataView->ChangeVariableListsVirtualVarMenuTypeNum(variable, static_cast<unsigned char>(position));
    if (GrowTheTablesToReach(variable))
        columnTypeNumbers[variable] =
            static_cast<uint8_t>(dataView->GetVariableMenuIntegerTypeNumFromVariableList(variable));
    const long visible = variable - anchorVariable;
    if (variable <= lastVisibleVariable && visible >= 0 && variablePopups && visible < popupCount &&
        variablePopups[visible])
        SetControl32BitValue(variablePopups[visible], TranslateFromVirtualPopupMenuSettingToVariablePopupMenuSetting(position));
    return 1;
}
