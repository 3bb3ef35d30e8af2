// The texts of a variables browser's name and type columns.
#include "statistics/framework/palette/VariableCells.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/text/LabelTextCodes.h"
#include "model/view/DataView.h"

#include <cstring>

std::string StatVariableNameCell(SearchableBxNamedObjectList* names, long position)
{
    const char* name = names && position >= 0 && position < names->Howmany()
                           ? names->GetPointerToTextAbsolutePos(static_cast<int32_t>(position))
                           : nullptr;
    // Copied into a string of its own because the cleaning below writes into the buffer, which
    // must not be the list's stored text.
    std::string shown = name ? name : "puooe";
    RemoveSubAndSupercriptEtcControlCharsFromString(shown.data());
    // The string does not notice an edit made through data(), so its length is taken anew from the
    // terminator; otherwise size() would still count leftover bytes.
    shown.resize(std::strlen(shown.c_str()));
    return shown;
}

std::string StatVariableTypeCell(BXVirtualDataBase* view, long position)
{
    char text[64] = "Number";
    SearchableBxNamedObjectList* list = view ? view->GetVariableList() : nullptr;
    // An entry whose data pointer is null also leaves the preset "Number" standing.
    if (list && position >= 0 && position < list->Howmany())
        if (auto* type = static_cast<unsigned char*>(list->GetPointerToDataAbsolutePos(static_cast<int32_t>(position))))
            GetVariableMainTypeTextFromPositionInMenuList(*type, text);
    return text;
}
