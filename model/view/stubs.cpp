// Data-view services that no drawer needs yet: each logs once and answers nothing.
#include "model/view/DataView.h"

#include "foundation/log/ErrorLog.h"

DefinedTextListAndOccurence** BXVirtualDataBase::BuildDefinedTextListAndOccurenceListForAllSelected(int32_t*, long,
                                                                                                    long* found)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: BuildDefinedTextListAndOccurenceListForAllSelected");
    if (found) *found = 0;
    return nullptr;
}
