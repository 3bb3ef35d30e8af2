// Data-view operations of the text categories that are not built yet; each answers its
// neutral value and logs once.
#include "model/view/DataView.h"

#include "foundation/log/ErrorLog.h"

char* BXVirtualDataBase::CreateFormattedNumericStringAccordingToVariableSettingUseAll(long, long, AxisPropertyItem*)
{
    static int logged = 0;
    if (!logged) {
        logged = 1;
        SendCharMessage("stub: CreateFormattedNumericStringAccordingToVariableSettingUseAll");
    }
    return nullptr;
}
