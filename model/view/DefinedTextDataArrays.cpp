// The text arrays of a data view's chosen variables, and the view's builders of them.
#include "model/view/DefinedTextDataArrays.h"

#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"

#include <new>

// Value-initialised arrays matter here: Free relies on null entries to know where to stop. Each
// array has one element more than its count, so zero variables or zero objects still give real
// blocks, and textArrays ends in a null.
DefinedTextDataArrays::DefinedTextDataArrays(long variables, long objects, int* ok)
{
    // Cleared before any test, so each early return already reports failure.
    if (ok) *ok = 0;
    if (variables < 0 || objects < 0) return;
    const size_t v = static_cast<size_t>(variables), o = static_cast<size_t>(objects);
    variableIndices = new (std::nothrow) long[v + 1]();
    variableNames = new (std::nothrow) char*[v + 1]();
    objectList = new (std::nothrow) ObjectParameters*[o + 1]();
    objectNames = new (std::nothrow) char*[o + 1]();
    arrayIndex = new (std::nothrow) long[o + 1]();
    textArrays = new (std::nothrow) char**[v + 1]();
    bool made = variableIndices && variableNames && objectList && objectNames && arrayIndex && textArrays;
    // The loop stops at the first failed allocation, leaving the remaining entries null.
    for (size_t i = 0; made && i < v; ++i) {
        textArrays[i] = new (std::nothrow) char*[o + 1]();
        made = textArrays[i] != nullptr;
    }
    if (!made) {
        Free();
        return;
    }
    // Counts are set only once every array exists, so a failed construction leaves them at zero.
    numberOfVariables = variables;
    numberOfObjects = objects;
    numberOfDefinedObjects = objects;
    if (ok) *ok = 1;
}

DefinedTextDataArrays::~DefinedTextDataArrays() { Free(); }

void DefinedTextDataArrays::Free()
{
    // The pointer array has one null entry past the variables, so the walk ends also after
    // a construction that failed half way.
    if (textArrays)
        for (size_t i = 0; textArrays[i]; ++i) delete[] textArrays[i];
    delete[] textArrays;
    delete[] variableIndices;
    delete[] variableNames;
    delete[] objectList;
    delete[] objectNames;
    delete[] arrayIndex;
    // Nulling the pointers lets the destructor call Free again after a failed constructor has
    // already done so.
    textArrays = nullptr;
    variableIndices = nullptr;
    variableNames = nullptr;
    objectList = nullptr;
    objectNames = nullptr;
    arrayIndex = nullptr;
    numberOfVariables = numberOfObjects = numberOfDefinedObjects = 0;
}

int DefinedTextDataArrays::Compact(int mode)
{
    // Row numbers are filled in for every mode, so callers that drop no rows also need this call.
    for (long i = 0; i < numberOfObjects; ++i) arrayIndex[i] = i;
    if (mode != 1) return 1;
    long kept = 0;
    for (long i = 0; i < numberOfObjects; ++i) {
        bool complete = true;
        // A null pointer and an empty string both count as missing, and the first one found ends
        // the test for that row.
        for (long v = 0; v < numberOfVariables && complete; ++v) complete = textArrays[v][i] && textArrays[v][i][0];
        if (!complete) continue;
        // Moving in place is sound because kept never exceeds i, so no unread row is overwritten.
        // With texts "a", "", "b" in one variable, rows 0 and 2 stay, arrayIndex starts 0, 2 and
        // kept ends at 2. Entries from kept onwards hold leftovers, so readers must stop at
        // numberOfDefinedObjects.
        for (long v = 0; v < numberOfVariables; ++v) textArrays[v][kept] = textArrays[v][i];
        objectList[kept] = objectList[i];
        objectNames[kept] = objectNames[i];
        arrayIndex[kept] = arrayIndex[i];
        ++kept;
    }
    numberOfDefinedObjects = kept;
    return 1;
}

DefinedTextDataArrays* BXVirtualDataBase::BuildDefinedTextArrays(long* variables, long count, int compact)
{
    if (!variables || count < 1) return nullptr;
    const long variablesInView = GetTheNumberOfVariables();
    // One position out of range refuses the whole request before anything is allocated. A variable
    // given twice is accepted and fills two columns.
    for (long i = 0; i < count; ++i)
        if (variables[i] < 0 || variables[i] >= variablesInView) return nullptr;
    const long objects = GetTheNumberOfObjects();
    int ok = 0;
    auto* arrays = new (std::nothrow) DefinedTextDataArrays(count, objects, &ok);
    if (!arrays) return nullptr;
    if (!ok) {
        delete arrays;
        return nullptr;
    }
    for (long v = 0; v < count; ++v) {
        arrays->GetVarsIndexInVirt()[v] = variables[v];
        arrays->GetDefinedVariableNames()[v] = GetPointerToVariableName(variables[v]);
    }
    for (long row = 0; row < objects; ++row) {
        arrays->GetTheDefinedObjectList()[row] = GetObject(row);
        // The arrays hold plain char pointers for the drawers, which only read them: names
        // and texts change through the worksheet's own calls, which advance its stamps.
        arrays->GetDefinedObjectNames()[row] = const_cast<char*>(GetPointerToObjectName(row));
        for (long v = 0; v < count; ++v)
            arrays->GetDefinedTextArrays()[v][row] = const_cast<char*>(GetPointerToTextValue(row, variables[v]));
    }
    // Runs last, since it tests the texts filled in above. The caller then owns the returned set
    // and deletes it.
    arrays->Compact(compact);
    return arrays;
}

// Counts the matches, then fills an array of exactly that size, so both passes must apply the same
// test. Positions out of range are skipped, not refused, while order and duplicates survive: if 4
// and 2 match but 9 does not, {4, 9, 2, 4} gives {4, 2, 4}. The caller releases the result with
// delete[].
long* BXVirtualDataBase::CreateSelectionListOfOnlyThisType(int type, long* variables, long count, long* n)
{
    if (n) *n = 0;
    if (!variables || count < 1) return nullptr;
    const long variablesInView = GetTheNumberOfVariables();
    long found = 0;
    for (long i = 0; i < count; ++i)
        if (variables[i] >= 0 && variables[i] < variablesInView &&
            GetVariableMainTypeAsPositionInMenuList(variables[i]) == type)
            ++found;
    if (found == 0) return nullptr;
    long* list = new (std::nothrow) long[static_cast<size_t>(found)];
    if (!list) return nullptr;
    long k = 0;
    for (long i = 0; i < count; ++i)
        if (variables[i] >= 0 && variables[i] < variablesInView &&
            GetVariableMainTypeAsPositionInMenuList(variables[i]) == type)
            list[k++] = variables[i];
    // Set only on success, so a null result always comes with a count of 0.
    if (n) *n = found;
    return list;
}
