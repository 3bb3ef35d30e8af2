// Services of the data view that the analyser's model methods use: a variable's type by
// position, and selection lists mapped by name from another view or a list of names.
#include "model/view/DataView.h"

#include "foundation/collections/NamedObjectList.h"

#include <cstring>
#include <functional>

int BXVirtualDataBase::GetTheVariableTypeFromIndex(long variable, int* type)
{
    if (!type || variable < 0 || variable >= GetTheNumberOfVariables()) return 0;
    *type = GetVariableMainTypeAsPositionInMenuList(variable);
    return 1;
}

namespace {

void CopyMissingName(char* missing, const char* name)
{
    if (!missing) return;
    const size_t size = BXVirtualDataBase::kRemapMissingNameSize;
    std::strncpy(missing, name ? name : "", size - 1);
    missing[size - 1] = 0;
}

// The shared walk: nameOf gives the source's name at a position (null when it has none).
int RemapByNames(BXVirtualDataBase* self, long* variables, long count, char* missing,
                 const std::function<const char*(long)>& nameOf)
{
    if (missing) missing[0] = 0;
    if (!variables || count < 0) return 0;
    const long own = self->GetTheNumberOfVariables();
    for (long i = 0; i < count; ++i) {
        const char* name = nameOf(variables[i]);
        long found = -1;
        for (long v = 0; name && v < own && found < 0; ++v) {
            const char* candidate = self->GetPointerToVariableName(v);
            if (candidate && std::strcmp(candidate, name) == 0) found = v;
        }
        if (found < 0) {
            CopyMissingName(missing, name);
            return 0;
        }
        variables[i] = found;
    }
    return 1;
}

} // namespace

int BXVirtualDataBase::RemapSelectionListToYourOwnVariableList(long* variables, long count, BXVirtualDataBase* from,
                                                              char* missing)
{
    if (!from) {
        if (missing) missing[0] = 0;
        return 0;
    }
    return RemapByNames(this, variables, count, missing, [from](long v) -> const char* {
        return v >= 0 && v < from->GetTheNumberOfVariables() ? from->GetPointerToVariableName(v) : nullptr;
    });
}

int BXVirtualDataBase::RemapSelectionListToYourOwnVariableList(long* variables, long count,
                                                              SearchableBxNamedObjectList* names, char* missing)
{
    if (!names) {
        if (missing) missing[0] = 0;
        return 0;
    }
    return RemapByNames(this, variables, count, missing, [names](long v) -> const char* {
        return v >= 0 && v < names->Howmany() ? names->GetPointerToTextAbsolutePos((int32_t)v) : nullptr;
    });
}
