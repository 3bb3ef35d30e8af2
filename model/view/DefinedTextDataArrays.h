#pragma once
// The text values of chosen variables over the rows of a data view: the text counterpart of
// DefinedDataArrays. Held per variable, then per row. The holder owns its arrays; the
// names, texts and row records they point to belong to the data view.
//
// Compact(1) keeps only the rows whose text is present and not empty in every variable,
// moving them down in order with their record, name and row number; any other mode keeps
// every row. The row numbers (GetDefinedObjectArrayIndex) are each kept row's position in
// the view.
#include <cstdint>

struct ObjectParameters;

class DefinedTextDataArrays {
public:
    // Every array made and cleared, the counts set; *ok 1, or 0 with nothing made.
    DefinedTextDataArrays(long variables, long objects, int* ok);
    ~DefinedTextDataArrays();
    DefinedTextDataArrays(const DefinedTextDataArrays&) = delete;
    DefinedTextDataArrays& operator=(const DefinedTextDataArrays&) = delete;

    char** GetDefinedVariableNames() { return variableNames; }
    char** GetDefinedObjectNames() { return objectNames; }
    long* GetVarsIndexInVirt() { return variableIndices; }
    ObjectParameters** GetTheDefinedObjectList() { return objectList; }
    char*** GetDefinedTextArrays() { return textArrays; }
    long* GetDefinedObjectArrayIndex() { return arrayIndex; }
    long GetNumberoOfDefinedObjects() const { return numberOfDefinedObjects; }
    long GetNumberOfDefinedVariables() const { return numberOfVariables; }
    long GetNumberOfObjects() const { return numberOfObjects; }
    int Compact(int mode);

private:
    void Free();

    long numberOfVariables = 0;
    long numberOfObjects = 0;
    long numberOfDefinedObjects = 0;
    long* variableIndices = nullptr;
    char** variableNames = nullptr;
    ObjectParameters** objectList = nullptr;
    char** objectNames = nullptr;
    long* arrayIndex = nullptr;
    char*** textArrays = nullptr;
};
