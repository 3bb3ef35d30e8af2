#pragma once
// Squeezing the undefined value out of worksheet columns before a chart, statistic or
// interpolation uses them, alone or with the matching entries of parallel columns, with
// duplicates merged or rows re-ordered by an identifier; a few value utilities; the base
// class Stat; and the error-bar settings of one chart variable.
//
// Here an entry is dropped only when it equals the undefined value exactly: NaN and the
// unset limits count as defined. Vectors returned by Create... are the caller's (delete[]);
// a returned matrix is an array of column pointers: delete[] each column, then the array.
// Counts are 32-bit.
#include "platform/core/MacTypes.h"

#include <cstdint>

// ---- compaction

// The defined entries in their order; null and *count 0 when none or without memory.
double* CreateVectorCompactedWithRespectToUndefinedValues(const double* vector, int32_t n, int32_t* count);
// The defined entries ordered by the ascending ids of their rows.
double* CreateVectorCompactedWithRespectToUndefinedValuesSortAccordingToIdList(const double* vector, int32_t n,
                                                                              const int32_t* ids, int32_t* count);
// The pairs whose x and y are both defined, in new vectors: 1, or 0 with *count 0 and no
// vectors.
int CreateVectorsCompactedWithRespectToUndefinedValues(const double* x, const double* y, int32_t n, int32_t* count,
                                                       double** newX, double** newY);
// As above; then of each run of consecutive equal x (the input is sorted by x) only the
// first pair stays.
int CreateVectorsCompactedWithRespectToUndefinedValuesKillDupX(const double* x, const double* y, int32_t n,
                                                               int32_t* count, double** newX, double** newY);
// A new matrix of the same shape, each column's defined entries at its top and the
// undefined value below; *rowCount is the smallest number of defined entries of a column
// and *unequal is set when some column has fewer than the first. Null (row count 0, flag 0)
// for a null matrix or column, no columns or rows, no defined row, or no memory.
double** CreateMatrixCompactedWithRespectToUndefinedValues(double** columns, int32_t columnCount, int32_t rows,
                                                           int32_t* rowCount, int* unequal);
// The same, with the top rows then ordered by the ascending ids of the last column's
// defined rows.
double** CreateMatrixCompactedWithRespectToUndefinedValuesSortAccordingToIdList(double** columns,
                                                                              int32_t columnCount, int32_t rows,
                                                                              const int32_t* ids,
                                                                              int32_t* rowCount, int* unequal);
// In place: each column's defined entries moved to its top. A new list of the numbers of
// defined entries per column; null for no columns or no memory (columns then unchanged).
int32_t* CompactColumnsVectorsCreateListOfNumDefined(double** columns, int32_t rows, int32_t columnCount);
// In place: the defined entries and their longs (when the long vector is given) to the front.
void CompactedWithRespectToUndefinedValues(double* vector, int32_t* longs, int32_t n, int32_t* count);
// In place: rows undefined in every column leave all columns and the long vector (if any).
void CompactMatrixAndLongVectWithRespectToUndefinedValues(double** columns, int32_t* longs, int32_t columnCount,
                                                          int32_t rows, int32_t* count);
// In place: compaction, an ascending sort by value moving the longs along, and the first of
// each run of equal values kept. Without memory for the sort the compacted entries stay
// unsorted with their duplicates.
void CompactedWithRespectToUndefinedValuesAndKillDuplicates(double* vector, int32_t* longs, int32_t n,
                                                            int32_t* count);
// In place: of each run of equal consecutive longs only the first stays.
void CompactWithRespectToDuplicatesInputIsSorted(int32_t* longs, int32_t n, int32_t* count);
// In place: the points whose x, y and z are all defined; when flag is 0 also the points
// with equal x and y that are adjacent in x-sorted order merged, their z averaged. 1 when a
// point remains; 0 (count 0) when none does or no memory is left for the sort.
int PackWithRespectToUndefinedAndDuplicatesAndAverageZForDuplicates(double* x, double* y, double* z, int32_t n,
                                                                    int32_t* count, int flag);

// ---- value utilities

// The smallest and largest defined entries; with none they stay at UNSET_MINIMUM and
// UNSET_MAXIMUM.
void FindMinAndMaxInVector(const double* vector, int32_t n, double* minimum, double* maximum);
// 1 unless x is below low or above high (NaN counts as inside).
int ValueInRange(double x, double low, double high);
// The undefined value outside low..high, else the linear map onto newLow..newHigh.
double ScaleValueIntoNewRange(double x, double low, double high, double newLow, double newHigh);

// ---- Stat

class Stat {
public:
    Stat();
    // Keeps at most 126 bytes of the text (cut at a character boundary) and sets the flag.
    void RaiseError(const char* text);
    // 1 while no error is raised; else appends "#" to the message, logs it and answers 0.
    int XOK();

    char message[128];
    int errorFlag;
};

// ---- error bars

struct ErrorBarSettingsForAVariable {
    int separateMinusSide;      // 0: the minus side mirrors the plus side
    int plusKind;               // 1 none, 2 standard error, 3 deviation x factor, 4 fixed, 5 variable
    int minusKind;
    double plusFactor;
    double minusFactor;
    double plusFixedValue;
    double minusFixedValue;
    char plusVariable[256];
    char minusVariable[256];
    RGBColor color;
    int lineThickness;          // menu coding of LineThicknessToMenu; 255 is the thinnest
    int capWidth;               // points; above 24 no caps are drawn
    int clipToChart;
    RGBColor secondColor;
    int dotAtPoint;
    int furtherValue;
};

// A new record with the defaults; null without memory. The caller owns it.
ErrorBarSettingsForAVariable* CreateErrorBarSettingsForAVariable();
void InitializeErrorBarSettingsForAVariable(ErrorBarSettingsForAVariable* record);
