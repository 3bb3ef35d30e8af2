#pragma once
// Categories of a variable among the objects a builder keeps: distinct texts in order of
// first occurrence (exact, case-sensitive comparison), with their occurrences, first
// objects and the markers of those objects; and the three-way cells of value variables
// by two factors. Every result is the caller's to delete.
#include "platform/core/MacTypes.h"

#include <cstdint>

struct ObjectParameters;

class DefinedTextListAndOccurence {
public:
    // takeTexts: the list takes over texts (array and strings). Otherwise *instruction 1
    // keeps copies (null for empty texts), 0 keeps none. withIds: the category of every
    // listed entry and its object index are kept. objects: the records of the listed
    // entries, for selected counts and the records of each category. *instruction ends 1
    // on success, 0 on failure.
    // pool: the texts point into this block, equal texts to one place; the list takes the
    // array and the block (takeTexts is then not looked at).
    DefinedTextListAndOccurence(char** texts, long count, int32_t* objectIndices, int takeTexts, int withIds,
                                ObjectParameters** objects, int* instruction, char* pool = nullptr);
    ~DefinedTextListAndOccurence();
    DefinedTextListAndOccurence(const DefinedTextListAndOccurence&) = delete;
    DefinedTextListAndOccurence& operator=(const DefinedTextListAndOccurence&) = delete;

    long GetNumberOfDefinedObjects() const { return numberOfCategories; }   // the categories
    char** GetPointerToTextList(long* n);
    int32_t* GetPointerToOccurenceList(long* n);
    int32_t* GetPointerToOccurenceListOfSelectedObjects(long* n);
    ObjectParameters*** GetPointerToListOfObjectsInEachBin(long* n);
    int32_t* GetPointerToIDList(long* n);
    int32_t* GetPointerToTrueObjectIndexList(long* n);
    char** GetPointerToOriginalTextList(long* n);
    int32_t* GetPointerToFirstOccurenceList() { return firstOccurrences; }
    RGBColor** GetPointerToColorInFirstOccurenceList() { return firstColours; }
    uint16_t* GetPointerToSymbolInFirstOccurenceList() { return firstSymbols; }
    int16_t* GetPointerToSymbolISizenFirstOccurenceList() { return firstSizes; }
    // Each hands the list an array (one entry per category) it then owns.
    void ProvideSymbolNumInFirstOccurenceList(uint16_t* symbols);
    void ProvideSymbolSizeInFirstOccurenceList(int16_t* sizes);
    // The colour of each category's first object, copied into the list (one entry per
    // category), so that what the list hands out points into the list and never into a row;
    // a category marked unknown (its first object gone) answers null.
    void ProvideColorInFirstOccurenceList(const RGBColor* colours, const bool* known);
    void CreateColorVectorWhichWeCanModify();
    RGBColor* GetPointerToColorWeCanModify(long i);

private:
    int32_t numberOfCategories = 0;
    int32_t numberOfListedTexts = 0;
    char** categoryTexts = nullptr;
    char** listedTexts = nullptr;
    char* textPool = nullptr;
    int32_t* occurrences = nullptr;
    int32_t* selectedOccurrences = nullptr;
    int32_t* firstOccurrences = nullptr;
    RGBColor** firstColours = nullptr;        // into firstColourValues, or null
    RGBColor* firstColourValues = nullptr;
    uint16_t* firstSymbols = nullptr;
    int16_t* firstSizes = nullptr;
    RGBColor* modifiableColours = nullptr;
    int32_t numberOfListedObjects = 0;
    int32_t* categoryIds = nullptr;
    int32_t* trueObjectIndices = nullptr;
    ObjectParameters*** objectsPerCategory = nullptr;
};

// The cells of value variables by two factors for the three-way mean charts. Cell k of
// factor-2 category b, factor-1 category a and value variable v is
// k = (b * firstCategoryCount + a) * numberOfValueVariables + v.
class DefinedDataArraysFor3Way {
public:
    DefinedDataArraysFor3Way() = default;
    ~DefinedDataArraysFor3Way();
    DefinedDataArraysFor3Way(const DefinedDataArraysFor3Way&) = delete;
    DefinedDataArraysFor3Way& operator=(const DefinedDataArraysFor3Way&) = delete;

    int32_t numberOfValueVariables = 0;
    int32_t numberOfObjects = 0;
    char** valueVariableNames = nullptr;   // the view's names
    char** firstFactorTexts = nullptr;     // one new text (or null) per object
    char** secondFactorTexts = nullptr;
    double** values = nullptr;             // numberOfValueVariables rows by numberOfObjects
    double* means = nullptr;
    double* standardDeviations = nullptr;
    double* standardErrors = nullptr;
    int32_t* counts = nullptr;
    char** firstCategories = nullptr;      // into firstFactorTexts
    int32_t firstCategoryCount = 0;
    char** secondCategories = nullptr;     // into secondFactorTexts
    int32_t secondCategoryCount = 0;
    ObjectParameters** records = nullptr;
    unsigned char* included = nullptr;
    int32_t numberOfCells = 0;
};

// The view row indices of every cell of a contingency table whose cell counts are given:
// *objects receives rows x columns arrays (null for an empty cell). A cell offered more
// indices than its count is never written past: the table fails (0, "@ hju 78gftrap",
// beep) with everything freed and *objects null.
int FillContingencyCellIndices(int32_t** counts, long rows, long columns, const int32_t* rowIds,
                               const int32_t* columnIds, const int32_t* indices, long listed, int32_t**** objects);
// Frees a table of rows x columns arrays as made above.
void FreeContingencyCells(int32_t*** cells, long rows, long columns);
// Frees all that a contingency table hands back: the rows count arrays, the cells and
// the row and column names (any of them may be null, as may single entries).
void FreeContingencyTable(int32_t** counts, int32_t*** objects, char** rowNames, char** columnNames, long rows,
                          long columns);
