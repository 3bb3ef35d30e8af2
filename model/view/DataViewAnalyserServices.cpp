// Services of the data view that the analyser's model methods use: a variable's type by
// position, selection lists mapped by name from another view or a list of names, and a
// member's cells as a matrix.
#include "model/view/DataView.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "model/database/BXDataBaseNode.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/SheetVariableObject.h"

#include <cstring>
#include <functional>

// Returns 1 and writes *type only for a non-null pointer and a position from 0 to the variable
// count less one. In every other case it returns 0 and *type keeps its old value.
int BXVirtualDataBase::GetTheVariableTypeFromIndex(long variable, int* type)
{
    if (!type || variable < 0 || variable >= GetTheNumberOfVariables()) return 0;
    *type = GetVariableMainTypeAsPositionInMenuList(variable);
    return 1;
}

namespace {

// A null missing means that the caller does not want the name. A null name is copied as empty
// text, so the buffer is still written.
void CopyMissingName(char* missing, const char* name)
{
    if (!missing) return;
    // The name goes into a message: a cut keeps whole characters.
    CopyTextWithinSize(missing, BXVirtualDataBase::kRemapMissingNameSize, name ? name : "");
}

// The shared walk: nameOf gives the source's name at a position (null when it has none).
int RemapByNames(BXVirtualDataBase* self, long* variables, long count, char* missing,
                 const std::function<const char*(long)>& nameOf)
{
    // Cleared before the argument checks, so that a success or a refused call leaves an empty
    // string and not text from an earlier call.
    if (missing) missing[0] = 0;
    if (!variables || count < 0) return 0;
    const long own = self->GetTheNumberOfVariables();
    for (long i = 0; i < count; ++i) {
        const char* name = nameOf(variables[i]);
        long found = -1;
        // A null name skips the search and ends as not found. The comparison is exact, and the
        // first match wins: with own names A, B, B the name B maps to 1.
        for (long v = 0; name && v < own && found < 0; ++v) {
            const char* candidate = self->GetPointerToVariableName(v);
            if (candidate && std::strcmp(candidate, name) == 0) found = v;
        }
        if (found < 0) {
            // The walk stops at the first name without a match. Entries before it already hold
            // positions in this view while the rest still hold source positions: {4, 7}, where 4
            // maps to 1 and 7 fails, is left as {1, 7}.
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
        // A position outside the source view becomes a null name, which the walk treats as a
        // failed entry with an empty missing name.
        return v >= 0 && v < from->GetTheNumberOfVariables() ? from->GetPointerToVariableName(v) : nullptr;
    });
}

// Works as the overload above, except that the entries are absolute positions in the list of names
// and no second view is needed.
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

// Returns a new set that nothing here keeps, so it passes to the caller. Null stands for a bad
// member, a member without columns, or a failed build.
DefinedDataArrays* BXVirtualDataBase::BuildDefinedDFPArraysForMatrix(long member)
{
    // Worksheets are numbered first and databases follow: with 2 sheets and 3 databases, member 3
    // is databases[1] and member 5 is refused.
    if (member < 0 || member >= (long)sheetCount + (long)databaseCount) return nullptr;
    BXDataSheet* sheet = member < sheetCount ? sheets[member] : nullptr;
    BXDataBaseMainContainer* database = sheet ? nullptr : databases[member - sheetCount];
    if (!sheet && !database) return nullptr;
    const long columns = sheet ? sheet->GetNumVariables() : database->GetNumVariables();
    const long rows = sheet ? sheet->GetNumObjects() : database->GetNumObjects();
    // A member without columns gives no set, but one without rows does: it still carries the names
    // and positions, and the object steps further down are skipped.
    if (columns < 1 || rows < 0) return nullptr;
    int instruction = 1;
    auto* set = new (std::nothrow) DefinedDataArrays(columns, rows, &instruction);
    if (!set) return nullptr;
    // The constructor reports through this flag: zero after the call means that the set cannot be
    // used and has to be deleted here.
    if (!instruction) {
        delete set;
        return nullptr;
    }
    double** arrays = set->GetDefinedDFPArrays();
    char** names = set->GetDefinedVariableNames();
    int32_t* positions = set->GetDefinedVariableNameIndicesInVirt();
    for (long c = 0; c < columns; ++c) {
        char* name = sheet ? sheet->GetPointerToVariableName((int)c) : database->GetPointerToVariableName((int)c);
        names[c] = name;
        positions[c] = -1;
        // Filled before any value is read, so a column without a name, or a sheet column without a
        // variable object, stays undefined throughout.
        for (long j = 0; j < rows; ++j) arrays[c][j] = UNDEFINED_VALUE;
        if (!name) continue;
        // Looks for the first variable of this view with the same name. Without one the position
        // stays -1, yet the column still gets its values.
        for (long v = 0; v < GetTheNumberOfVariables(); ++v) {
            const char* own = GetPointerToVariableName(v);
            if (own && std::strcmp(own, name) == 0) {
                positions[c] = (int32_t)v;
                break;
            }
        }
        // A worksheet's columns are read by position, so two columns of one name stay apart.
        if (sheet) {
            if (BXSheetVariableObject* column = sheet->GetVariableObject(c))
                column->FillInThevaluesNoUnitConversion(0, (int32_t)rows, arrays[c]);
        } else {
            database->FillInValuesNoUnitConversion(name, 0, arrays[c]);
        }
    }
    if (rows > 0) {
        if (sheet) sheet->FillInObjectParameters(0, set->GetTheObjectList(), set->GetDefinedObjectNames());
        else database->FillInObjectParameters(0, set->GetTheObjectList(), set->GetDefinedObjectNames());
    }
    // Runs last, once the values and the object list are in place. If it fails the whole set is
    // dropped, so a caller never receives one without its index list.
    if (rows > 0 && !set->BuildArrayIndexList()) {
        delete set;
        return nullptr;
    }
    return set;
}
