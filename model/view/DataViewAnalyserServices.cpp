// Services of the data view that the analyser's model methods use: the type of a variable
// by position.
#include "model/view/DataView.h"

int BXVirtualDataBase::GetTheVariableTypeFromIndex(long variable, int* type)
{
    if (!type || variable < 0 || variable >= GetTheNumberOfVariables()) return 0;
    *type = GetVariableMainTypeAsPositionInMenuList(variable);
    return 1;
}
