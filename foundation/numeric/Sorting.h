#pragma once
// Sorting of numbers, dates, strings and pointers, in place or through index lists, and
// the categories derived from data: unique values, distinct strings with their counts,
// runs of consecutive integers, quantiles and box-plot notches.
//
// Every sort leaves what the same Shell sort with halving gaps leaves, which exchanges two
// elements only when the earlier one compares strictly greater. It is not stable, and the
// order in which it leaves equal keys is part of what callers show (the index sort of
// 1, 2, 1, 1 gives 0, 3, 2, 1), so every answer is that sort's to the last tie. The walks
// themselves grow faster than n log n, so the sorts of more than a few dozen elements find
// the same arrangement by replaying the passes as stable sorts of their chains: n log n
// time when no two keys are equal, n log^2 n at most otherwise. The undefined value sorts
// after every defined number; a NaN never compares greater, so it never causes an exchange
// (keys with a NaN among them, like texts with a null where a null equals everything, are
// sorted by the walks). An index list holds 32-bit positions into the data, which stays in
// place. Counts of 1 or less leave everything as it is.
#include "foundation/collections/TypedLists.h"
#include "foundation/records/ObjectParameters.h"

#include <cmath>
#include <cstdint>
#include <cstddef>
#include <vector>

// A 64-bit date-time value kept as two 32-bit words, low word first; it orders as a
// signed 64-bit integer.
struct LongDateCvt {
    uint32_t lLow;
    uint32_t lHigh;
};

// ---- the Shell sort family

void SortDPFVector(double* values, int32_t count);
// Positions 1 to count; position 0 is not touched.
void SortDPFVector_1toN_addresses(double* values, int32_t count);
// Every exchange of values is repeated at the same positions of a and b (both required).
void SortDPFVectorSynch2LongVectors(double* values, int32_t count, int32_t* a, int32_t* b);
void SortlongVector(int32_t* values, int32_t count);
// The index variants first fill the index with 0 .. count-1, except the
// _DO_NOT_Init_Index ones, which sort the index as given.
void SortDPFVectorIndex(const double* values, int32_t* index, int32_t count);
void SortDPFVectorIndex_DO_NOT_Init_Index(const double* values, int32_t* index, int32_t count);
// SortDPFVectorIndex for a caller to whom equal values of one kind are alike (dots of one
// look, none of them named): kinds[k] the kind of value k (null: every value one kind). When
// every run of equal values holds a single kind and the same bytes, the index is the
// ascending order with ties by place, as like as the Shell sort's for such a caller and
// without replaying its passes for the ties; otherwise it is SortDPFVectorIndex's.
void SortDPFVectorIndexUpToLikeTies(const double* values, int32_t* index, int32_t count, const uint8_t* kinds);
// Index and values addressed 1 to count; the index is filled with 1 .. count.
void SortDPFVectorIndexPascalIndexes(const double* values, int32_t* index, int32_t count);
void SortlongVectorIndex(const int32_t* values, int32_t* index, int32_t count);
// By address, unsigned.
void SortVoidPtrIndex(void* const* pointers, int32_t* index, int32_t count);
void SortLongDateCvtVectorIndexCompareUpperCase(const LongDateCvt* dates, int32_t* index, int32_t count);
void SortCharStringVectorIndexCompareUpperCase(const char* const* strings, int32_t* index, int32_t count);
void SortCharStringVectorIndexCaseSensitive(const char* const* strings, int32_t* index, int32_t count);
void SortCharStringVectorIndexCompareUpperCaseHonorPlussMinusIndices(const char* const* strings, int32_t* index,
                                                                     int32_t count);
void SortCharStringVectorIndexCaseSensitiveHonorPlussMinusIndices(const char* const* strings, int32_t* index,
                                                                  int32_t count);
void SortCharStringVectorIndexCompareUpperCase_DO_NOT_Init_Index(const char* const* strings, int32_t* index,
                                                                 int32_t count);
// Plain byte comparison; a null string orders before every text.
void SortCharStringVectorIndexCaseSensitive_DO_NOT_Init_Index(const char* const* strings, int32_t* index,
                                                              int32_t count);

// ---- index lists

void InitializeSortIndexList(int32_t* index, int32_t count);              // 0 .. count-1
void FillInAndOrderIndexListIncreasing(int32_t* index, int32_t count);    // 0 .. count-1
void FillInAndOrderIndexListDecreasing(int32_t* index, int32_t count);    // count-1 .. 0
void InvertSortIndexList(int32_t* index, int32_t count);                  // reversed in place
// The new entry k is the old entry index[k]. 1, or 0 with the vector unchanged when no
// memory is left for the temporary copy.
int OrderDFPVectorAccordinToIPList(double* values, const int32_t* index, int32_t count);
int OrderlongVectorAccordinToIPList(int32_t* values, const int32_t* index, int32_t count);
int OrderPointerVectorAccordinToIPList(void** values, const int32_t* index, int32_t count);
// Index-sorts the values, gives every value that occurs more than once its rank among its
// equals (1, 2, ...) in overlap at its position (unique values get 0), and reverses the
// index so that it lists the values in descending order.
void SortDPFVectorIndexFillInOverlapVect(const double* values, int32_t* index, int32_t* overlap, int32_t count);
// The runs of consecutive integers among the values in ascending order, each as (first
// value, length) in v and h; null when no two values are consecutive, for no values or
// without memory. The caller owns the list.
longPointStack* MaplongIndexListToStarpointAndRangesStartIn_v(const int32_t* values, int32_t count);
void OrderValuesInIncrasingOrder(double* a, double* b, double* c);
// Exchanges two rows of a matrix held as row pointers, in the columns first to last.
void SwapRows(int32_t row1, int32_t row2, double** matrix, int32_t firstColumn, int32_t lastColumn);

// ---- unique values and categories

// A new vector of count entries whose first *n are the distinct values in order of first
// occurrence (exact equality); null and *n 0 without values or memory.
double* CreateListOfUniqueValues(const double* values, int32_t count, int32_t* n);
// The same, dropping a value within delta (distance <= delta) of one already kept.
double* CreateListOfUniqueValuesUniqeBasedOnDelta(const double* values, int32_t count, int32_t* n, double delta);

// Distinct strings by strcmpNullSafe, as the source pointers of their first occurrences
// (not copies). The overloads also give, each in a new vector: the number of occurrences
// of each distinct string; the entry of values at its first occurrence; the number of its
// rows whose record IsSelected; and for each distinct string a new array of the record
// pointers of its rows in row order. Everything returned is the caller's (the groups:
// delete[] each array, then the outer one). On failure everything made is released, *n
// is 0 and the result is null.
char** CreateAListWithTheUniqueNumberOfStringEntriesInThisStringList(char** strings, int32_t count, int32_t* n);
char** CreateAListWithTheUniqueNumberOfStringEntriesInThisStringListAndNumOccurence(char** strings, int32_t count,
                                                                                    int32_t* n, int32_t** counts);
char** CreateAListWithTheUniqueNumberOfStringEntriesInThisStringListAndNumOccurence(char** strings, int32_t count,
                                                                                    int32_t* n, int32_t** counts,
                                                                                    const int32_t* values,
                                                                                    int32_t** firstValues);
char** CreateAListWithTheUniqueNumberOfStringEntriesInThisStringListAndNumOccurence(
    char** strings, int32_t count, int32_t* n, int32_t** counts, const int32_t* values, int32_t** firstValues,
    int32_t** selectedCounts, ObjectParameters** rows, ObjectParameters**** groups);

// The mean of the values at sorted positions count*p/q and count-(q-p)*count/q-1 (64-bit
// integer arithmetic, each held inside 0 .. count-1) of an ascending index. The undefined
// value for no values or q of 0.
double Quantile(const double* values, const int32_t* index, int32_t count, int32_t p, int32_t q);
// The two sorted positions Quantile averages, for a count above 0 and q above 0.
void QuantilePositions(int64_t count, int32_t p, int32_t q, int64_t* lower, int64_t* upper);
// Sorts values[0 .. count-1] ascending, as std::sort does (numbers only: no NaN): a large
// column by the bytes of its values in a few linear passes, which is several times faster
// than comparisons at 10^5 values and more; a small one, or one for which the passes'
// memory cannot be had, by std::sort. Equal values are equal to the bit, apart from zeros:
// -0 comes before +0.
void SortValuesAscending(double* values, int64_t count);
// The count from which SortValuesAscending sorts by the bytes of the values.
constexpr int64_t kSortValuesByBytesFrom = 4096;
// The defined values of values[0 .. count-1] (neither the undefined value nor NaN nor
// infinite) as SortValuesAscending orders a column of thousands of them, read at a few
// places without sorting them all: Select finds the values at given ranks from a count of
// their order keys by buckets (one pass) and a selection inside the buckets that hold the
// ranks (the few values gathered in a second pass), and Beyond gathers the values outside a
// range in ascending order. Each answer is the value the sorted column holds there, to the
// bit (-0 before +0). `values` is only read, and must outlive the object.
class DefinedValueOrder {
public:
    DefinedValueOrder(const double* values, int64_t count);
    int64_t Count() const { return defined_; }
    // out[i] = the value at ranks[i], each in 0 .. Count()-1, in any order; false (out as it
    // was) when a rank is outside or the memory cannot be had.
    bool Select(const int64_t* ranks, size_t n, double* out) const;
    // The values below low or above high, ascending; false when the memory cannot be had.
    bool Beyond(double low, double high, std::vector<double>* out) const;

private:
    const double* values_;
    int64_t count_;
    int64_t defined_ = 0;
    uint64_t least_ = ~uint64_t{0}, most_ = 0;   // the defined values' smallest and largest keys
};
// (Q75 - Q25) * 1.57 / sqrt(count); 0 for no values.
double GetNotchHalfWidth(const double* values, const int32_t* index, int32_t count);
// The same of quartiles already found: (q75 - q25) * 1.57 / sqrt(count), count above 0.
inline double NotchHalfWidthOfQuartiles(double q25, double q75, int64_t count)
{
    return (q75 - q25) * 1.57 / std::sqrt(static_cast<double>(count));
}
// Class labels "0 - a", "a - b", ... of the nearest integers of the limits; a new array of
// new strings (delete[] each, then the array), null without limits or memory.
char** CreateStrengthCatNames(const double* limits, int32_t count);
