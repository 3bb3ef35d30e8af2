#pragma once
// The compacted numbers a chart, statistics routine or dialog gets from a data view: one
// array of doubles per chosen variable, all of one length, holding only the rows that
// survived compaction, with the names, row records, the map back to the view's joint row
// numbering and, on request, ranges and univariate statistics. The caller deletes it.
//
// A value counts as defined when it is finite and not the undefined value: a NaN or an
// infinity would otherwise reach ranges, axis rounding and drawing.
//
// Counts and index lists are 32-bit; every array is made with new[] and freed here.
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/platform/PlatformUtilities.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct ObjectParameters;

// Corner point indices of the triangles after a triangulation (0-based), one entry per
// triangle in each of the three arrays.
struct DefinedTriangleCorners {
    int32_t* corner[3];
};

// 1 when a value takes part in compaction, ranges and statistics (inline: it is asked of
// every value of every redraw).
inline int IsDefinedArrayValue(double value) { return value != UNDEFINED_VALUE && std::isfinite(value); }

// What a caller that marked every row just before a build (the view's
// PrepareTheRowsForASplitBuild) read of the rows: each row's bits of kObjectBitsInColumns as
// GetObjectFlags gives them (0 for a row without a record; the state an array build reads
// is among them) and the sum of RowStateTermOfArrayBuilds over them; everyRowHasARecord:
// it found a record for every row (the set's object list then holds no null).
struct PreparedRowState {
    const uint16_t* flags = nullptr;
    long rows = 0;
    uint64_t sum = 0;
    bool everyRowHasARecord = false;
};

class DefinedDataArrays {
public:
    // *instruction 1: with object list and names, 0: without, 2: with both, the caller then
    // writing every entry of the object list (its entries are left unset); 1 on success, 0 on
    // failure.
    DefinedDataArrays(long numberOfVariables, long numberOfObjects, int* instruction);
    ~DefinedDataArrays();
    DefinedDataArrays(const DefinedDataArrays&) = delete;
    DefinedDataArrays& operator=(const DefinedDataArrays&) = delete;

    // ---- accessors (stored pointers, not copies)
    double** GetDefinedDFPArrays() { return arrays; }
    long GetNumberOfDefinedObjects() const { return numberOfObjects; }
    // The rows the set holds values of: a packed split's rows before packing (its object
    // count is its largest category's), any other set's object count.
    long GetNumberOfRowsSplit() const { return rowsBeforePacking >= 0 ? rowsBeforePacking : numberOfObjects; }
    long GetNumberOfDefinedVariables() const { return numberOfVariables; }
    int32_t* GetDefinedArrayIndex() { return indexList; }
    ObjectParameters** GetTheObjectList() { return objectList; }
    char** GetDefinedObjectNames() { return objectNames; }
    char** GetDefinedVariableNames() { return variableNames; }
    int32_t* GetDefinedVariableNameIndicesInVirt() { return variableIndexList; }
    long GetNumberOfCategories() const { return numberOfCategories; }
    char** GetPointerToCatNameList() { return categoryNames; }
    int32_t* GetPointerToFirstOccurenceList() { return firstOccurrences; }
    long GetNumberOfPseudoVariables() const { return numberOfPseudoVariables; }
    char** GetPseudoVariableNames() { return pseudoVariableNames; }
    int GetActualMinMaxValues(double** min, double** max);
    double* GetActualMinValues() { return actualMin; }
    double* GetActualMaxValues() { return actualMax; }
    double* GetActualMinPositiveValues() { return minPositive; }
    int GetPolishedMinMaxAndStepValues(double** min, double** max, double** step);
    int GetPolishedMinMaxValuesForLogScale(double** min, double** max);
    double* GetMeanValues() { return mean; }
    double* GetMedianValues() { return median; }
    double* GetSkewnessValues() { return skewness; }
    double* GetVarianceValues() { return variance; }
    double* GetStdDeviationValues() { return standardDeviation; }
    double* GetStdErrorValues() { return standardError; }
    int32_t* GetTruelyDefinedValues() { return definedCount; }
    int32_t* GetMissingValues() { return missingCount; }
    double* GetSumOfTruelyDefinedValues() { return sum; }
    void GetGrandStatisticsValue(long* count, double* sumOut, double* meanOut, double* varianceOut, double* sd,
                                 double* se);
    DefinedTriangleCorners* GetTriangleCornerList() { return triangleCorners; }
    // The texts behind a text variable's numbers in a build that asked for them (label
    // argument kDefinedArraysTextLevels): entry k is the text numbered k; null for a number
    // variable or an index out of range.
    char** GetUniqueTextIDPointer(long index);
    long GetNumberOfUniqueTexts(long index) const;
    // Takes the variable's texts, numbered in the order given (the build's use).
    void SetUniqueTexts(long index, std::vector<std::string> texts);
    long GetNumberOfTriangles() const { return numberOfTriangles; }

    // ---- compaction and order: 1 nothing moved or compacted, 0 nothing to compact or no
    // index list, -1 an allocation failed while shrinking, -2 no object left.
    int CompactWithRespectToEveryThing(int mode, int applyFilter, int ignoreZoom, unsigned char* objectFlags,
                                       long labelVariable);
    int CompactWithRespectToFiltersOnly(int filterState, int ignoreZoom);
    // The same with the rows' state as the caller read it while nothing has changed it since
    // (one flags entry a row of the set, in its order): a kept row's record is not read.
    // Without such state for every row of the set, as above.
    int CompactWithRespectToFiltersOnly(int filterState, int ignoreZoom, const PreparedRowState& prepared);
    int CompactToDefinedOnly();
    int BuildArrayIndexList();
    int AllVariablesHaveMoreThanZerodefined();
    // New position j takes old position order[j]; nothing happens unless every position
    // 0 .. n-1 occurs among the first n entries. The byte form addresses at most 256
    // objects and logs when the set holds more.
    int TryToReorderObjectsAccordingToThisList(unsigned char* order, long length);
    int TryToReorderObjectsAccordingToThisList(int32_t* order, long length);
    void MapVirtObjectAndVariableIndicesToDefinedPositions(long* object, long* variable);

    // ---- splitting
    // The most values the arrays of one split may hold (2 GiB of doubles).
    static constexpr long kMostSplitCells = 1L << 28;
    // Array v * categories + c holds variable v's values of category c's objects, at their
    // own rows, and the undefined value elsewhere. 1, or 0 with nothing changed (among
    // others when the arrays would exceed kMostSplitCells).
    int SplitTheDFPArraysAndCopyTheCategoryNameList(char** categoryNames, int32_t* firstOccurrences,
                                                    long numberOfCategories, int32_t* objectIndices,
                                                    int32_t* categoryIds, long numberOfListed);
    // As above, but packed: array c holds only the values of category c's objects, in
    // object order, then the undefined value up to the largest category's count, which
    // becomes the set's object count; the object list, names and index list are dropped.
    // What a routine that reads each category's values as a sample sees is the same, in
    // the largest category's length instead of every object's for each category. 1, or 0
    // with nothing changed.
    int PackTheDFPArraysAndCopyTheCategoryNameList(char** categoryNames, int32_t* firstOccurrences,
                                                   long numberOfCategories, int32_t* objectIndices,
                                                   int32_t* categoryIds, long numberOfListed);
    // As above, but compact: the arrays, object list, names and index list stay as they
    // are (one entry per object) and each object's category is kept beside them
    // (GetCategoryOfEachObject), so a chart that needs each category's values and the
    // object behind each value holds one entry per object, not one per object and
    // category. 1, or 0 with nothing changed.
    int KeepTheCategoryOfEachObjectAndCopyTheCategoryNameList(char** categoryNames, int32_t* firstOccurrences,
                                                              long numberOfCategories, int32_t* objectIndices,
                                                              int32_t* categoryIds, long numberOfListed);
    // Any of the three splits above from each row's category already found: an array of
    // one entry per row of the set (0 .. categories - 1, or -1 for none), as the lists
    // above would give it, which the set then owns or frees. 1, or 0 with nothing changed.
    // rowsOfEachCategory: how many rows each category has, when the caller counted them as
    // it found them (a packed split counts them otherwise).
    enum SplitForm { kSplitInSlots, kSplitPacked, kSplitCompact };
    int SplitByTheCategoryOfEachRow(SplitForm form, char** categoryNames, int32_t* firstOccurrences,
                                    long numberOfCategories, std::unique_ptr<int32_t[]> categoryOfEachRow,
                                    const std::vector<int32_t>* rowsOfEachCategory = nullptr);
    // After a compact split: object j's category (0 .. categories - 1, or -1 for none);
    // null for any other set.
    const int32_t* GetCategoryOfEachObject() const { return objectCategory; }
    // The one variable split by two groupings: array a * secondCount + b holds the values of
    // the objects of the first grouping's category a and the second's b, at their own rows
    // (packed: only theirs, in object order, as PackTheDFPArraysAndCopyTheCategoryNameList
    // packs them), the first grouping's names the pseudo-variables' and the second's the
    // categories'. 1, or 0.
    int SplitTheDFPArraysAndCopyTheCategoryNameLists(char** firstNames, int32_t* firstOccurrencesA, long firstCount,
                                                     int32_t* firstIndices, int32_t* firstIds, long firstListed,
                                                     char** secondNames, int32_t* secondOccurrences,
                                                     long secondCount, int32_t* secondIndices, int32_t* secondIds,
                                                     long secondListed, bool packed = false);
    void SetNumberOfPseudoVariablesAndCreateList(long n);
    void SetPseudoVariableName(long i, const char* name);

    // ---- ranges and statistics
    int CalculateMinMaxValues();
    // The counts, sums, means, variances, standard deviations and standard errors of each
    // variable's defined values, and their skewness and medians as asked. The median
    // selects among every value, which costs more than the moments together, and the
    // skewness takes one more pass with a division per value; most readers ask neither.
    // One not asked reads as null (GetSkewnessValues(), GetMedianValues()); every figure
    // worked out is the same to the bit whatever else is asked.
    enum class Figures { MeanAndSpread, WithSkewness, WithMedian, Every };
    int CalculateUnivariateStatistics(int grand, Figures figures = Figures::Every);
    int CalculateUnivariateStatisticsAllowUndefinedOrInsufficientVariables(int grand, Figures figures = Figures::Every);
    // What an earlier statistics pass left in the set: nothing; a value for every variable;
    // for some; or for none (a variable without values keeps a count of 0, and the strict
    // pass stops at the first such variable). A reader lent a kept set asks this before
    // working the statistics out again; the skewness and medians are held only where their
    // readers give more than null.
    enum class HeldStatistics { None, ForEveryVariable, ForSomeVariables, ForNoVariable };
    HeldStatistics StatisticsHeld() const;
    void GetAllXYZPlotMinMaxStepForVariables(double* xMin, double* yMin, double* zMin, double* xMax, double* yMax,
                                             double* zMax, double* xPolishedMin, double* yPolishedMin,
                                             double* zPolishedMin, double* xPolishedMax, double* yPolishedMax,
                                             double* zPolishedMax);

    // ---- geometry
    int TransformXYZToTernaryXYMoveZ2ToZ(double a, double b, double c, int swap);
    BX_Tri_Communication* Fill_In_TheTriCommunicator();
    int BuildTriangleStuff(BX_Tri_Communication* record);

    // ---- label texts: the set keeps its own copies of the object names it points to, so
    // they outlive the view's label-text list (which the next build replaces). 1, or 0
    // when memory runs out (names unchanged).
    int KeepOwnCopiesOfObjectNames();

    // ---- reuse: a copy of a set made by a plain build (arrays, names, records, index list
    // and ranges; no categories, pseudo variables, triangles or own name texts), to hand to
    // another drawing, without any statistics worked out into the set; null for any other
    // set or when memory runs out.
    DefinedDataArrays* CreateCopyOfAPlainBuild() const;
    // The bytes such a copy holds: its arrays, index list, records and names.
    size_t BytesOfAPlainBuild() const;
    // What the last compaction that looked at the records saw: the sum of
    // RowStateTermOfArrayBuilds over the rows (in the view's numbering, after each dropped
    // row's last selection followed its selection), and the filter state it reported to
    // the application; 0 when no compaction looked at the records.
    int GetTheRowStateOfTheCompaction(uint64_t* sum, int* someFilteredOut, int* someOutsideZoom) const;

private:
    int Compact(int kind, int mode, int applyFilter, int ignoreZoom, unsigned char* objectFlags, long labelVariable,
                const PreparedRowState* prepared = nullptr);
    template <int Kind>
    int CompactOfKind(int mode, int applyFilter, int ignoreZoom, unsigned char* objectFlags, long labelVariable,
                      const PreparedRowState* prepared);
    int SplitIntoSlots(const int32_t* slot, long slots, char** names, int32_t* occurrences, long categories);
    // As SplitIntoSlots, packed: slot s holds only the values of its objects, in object
    // order, then the undefined value up to the fullest slot's count, which becomes the
    // set's object count; the object lists are dropped. rowsOfEachSlot: the objects of each
    // slot when counted already.
    int PackIntoSlots(const int32_t* slot, long slots, char** names, int32_t* occurrences, long categories,
                      const std::vector<int32_t>* rowsOfEachSlot = nullptr);
    // The arrays of a split: slot s of variable v at v * slots + s, each of `length`
    // undefined values, with its variable's index and name.
    struct SlotArrays {
        double** arrays = nullptr;
        int32_t* index = nullptr;
        char** names = nullptr;
        long made = 0;
    };
    // 1 when every array was made; else 0, with what was made freed. A split that would
    // hold more than kMostSplitCells values is refused before anything is made, so that
    // many rows in many categories give an error instead of exhausting the machine. The
    // arrays hold the undefined value, or nothing yet when not filled (the caller writes
    // every entry).
    int MakeSlotArrays(long slots, long length, SlotArrays* out, bool filled = true) const;
    static void FreeSlotArrays(SlotArrays* split);
    // The split's arrays in place of the set's own, which are freed, with the ranges and
    // statistics of the set they described.
    void TakeSlotArrays(SlotArrays* split);
    // Whether a split into these categories can be made of the set as it is.
    bool CanSplit(char** names, long categories) const;
    // Each object's category for the split (-1 for none); empty when the split cannot be made.
    std::unique_ptr<int32_t[]> CategoryOfEachObject(char** names, long categories, int32_t* objectIndices,
                                                    int32_t* categoryIds, long listed);
    int TakeTheCategoryNames(char** names, int32_t* occurrences, long categories);
    int Statistics(int grand, int tolerant, Figures figures);
    void FreeStatistics();
    void FreeRanges();
    // Frees every variable's array and the array list (a missing one is logged).
    void FreeArrays();
    void FreeObjectLists();

    char** pseudoVariableNames = nullptr;
    int32_t numberOfPseudoVariables = 0;
    int32_t* variableIndexList = nullptr;
    char** variableNames = nullptr;
    char** objectNames = nullptr;
    int32_t* firstOccurrences = nullptr;
    char** categoryNames = nullptr;
    int32_t numberOfCategories = 0;
    ObjectParameters** objectList = nullptr;
    double** arrays = nullptr;
    double* actualMax = nullptr;
    double* actualMin = nullptr;
    double* minPositive = nullptr;
    double grandSum = 0, grandMean = 0, grandVariance = 0, grandStandardDeviation = 0, grandStandardError = 0;
    int32_t grandCount = 0;
    double* mean = nullptr;
    double* median = nullptr;
    double* skewness = nullptr;
    double* variance = nullptr;
    double* standardDeviation = nullptr;
    double* standardError = nullptr;
    int32_t* definedCount = nullptr;
    int32_t* missingCount = nullptr;
    double* sum = nullptr;
    double* polishedMax = nullptr;
    double* polishedMin = nullptr;
    double* polishedStep = nullptr;
    double* logMax = nullptr;
    double* logMin = nullptr;
    int32_t* indexList = nullptr;
    int32_t* objectCategory = nullptr;   // a compact split's category of each object
    int32_t numberOfObjects = 0;
    int32_t rowsBeforePacking = -1;   // a packed split's rows; -1 for any other set
    int32_t numberOfVariables = 0;
    int32_t numberOfTriangles = 0;
    DefinedTriangleCorners* triangleCorners = nullptr;
    char* ownNameTexts = nullptr;   // the copies behind objectNames, one block
    // Per variable: the texts behind its numbers and pointers to them (empty for a number
    // variable or a build that did not ask).
    std::vector<std::vector<std::string>> uniqueTexts;
    std::vector<std::vector<char*>> uniqueTextPointers;
    uint64_t compactedRowState = 0;
    int8_t compactionSawRecords = 0, compactedSomeFilteredOut = 0, compactedSomeOutsideZoom = 0;
};

// x and y arrays per polygon from pairs of variables, unfiltered. Owns both arrays given.
class DefinedDataArraysForPoly {
public:
    DefinedDataArraysForPoly(long numberOfPolygons, double** arrays, int32_t* counts);
    ~DefinedDataArraysForPoly();
    DefinedDataArraysForPoly(const DefinedDataArraysForPoly&) = delete;
    DefinedDataArraysForPoly& operator=(const DefinedDataArraysForPoly&) = delete;
    long GetNumberOfPolygons() const { return numberOfPolygons; }
    int FillInPointersToPoly(long i, double** x, double** y, long* n);
    void GetActualMinMaxValues(double* xMin, double* xMax, double* yMin, double* yMax);

private:
    int32_t numberOfPolygons = 0;
    double** arrays = nullptr;
    int32_t* counts = nullptr;
};
