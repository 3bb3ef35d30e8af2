#pragma once
// The small numeric toolkit shared by the whole system: the defined-value test, rounding,
// plain vectors (the caller keeps the count; the creating function allocates with new[]
// and the caller releases with delete[]), minimum and maximum operations that also report
// which argument won, clamping, signs, swaps, membership tests and the machine epsilon.
// None of the minimum and maximum operations skips undefined entries: the undefined value
// takes part as a very large number.
#include "foundation/numeric/UndefinedValue.h"

#include <cstddef>
#include <cstdint>

// ---- Defined-value test and rounding ---------------------------------------------------

// 0 for the undefined value and the two unset markers (exact equality), 1 otherwise.
int IsValueDefined(double x);
// The nearest integer, halves going up (floor of x + 0.5). Values beyond the 32-bit range,
// the undefined value among them, saturate instead of overflowing: large positives give
// INT32_MAX, large negatives INT32_MIN, and NaN gives 0.
int32_t NearestInteger(double x);
// The undefined value stays undefined; any other value is NearestInteger as a double.
double NearestIntegerOrUndefined(double x);
// x truncated toward zero, saturated to the 32-bit range like NearestInteger.
int32_t Integer(double x);
double SmallerINT(double x);   // truncation toward zero, as a double
double LargerINT(double x);    // truncation plus one, as a double
// exp(log(x) / 3) for x >= 0 (0 gives 0); the undefined value for negative x.
double CubeRoot(double x);

// ---- Vector creation and copying (null for a count of 0 or less, or without memory) ---

double* CreateNewDFPVector(int32_t count, double value);
// Asks the system for the pages of a large new array (a megabyte or more) at once, in large
// pages where it can: touched one by one while values come in, each page would cost a
// fault of its own, which on a virtual machine costs more than the values. Only advice:
// nothing changes when the system declines.
void ReadyLargeArrayForWriting(void* start, size_t bytes);
// The two halves of it: the advice for large pages, given before the array is touched, and
// the pages had (which a helper thread may do while the array's owner reads other things).
void AdviseLargeArrayForWriting(void* start, size_t bytes);
void PopulateLargeArrayForWriting(void* start, size_t bytes);
int32_t* CreateNewlongVector(int32_t count, int32_t value);
int32_t* CreateNewlongVectorInit0ToN(int32_t count);
unsigned char* CreateNewBooleanVector(int32_t length, unsigned char value);
char* CreateNewcharVector(int32_t length, char value);
unsigned char* CreateNewunsignedcharVector(int32_t length, unsigned char value);
double* CreateCopyOfDFPVector(const double* source, int32_t count);
int32_t* CreateCopyOflongVector(const int32_t* source, int32_t count);
unsigned char* CreateCopyOfBooleanVector(const unsigned char* source, int32_t length);
// length + 1 bytes: a copy of the length source bytes and a terminating 0 byte. A length of
// 0 gives the single 0 byte; a negative length or a null source with a positive length
// gives null.
unsigned char* CreateCopyOfUnsignedCharVector(const unsigned char* source, int32_t length);
void CopylongVectorTolongVector(const int32_t* source, int32_t* destination, int32_t count);
// The defined entries of the matrix (rows of row pointers), row after row, in a new vector;
// their number goes to *outCount. Null and a count of 0 when no entry is defined.
double* CreateNewCompactedDFPVectorFromMatrix(double** matrix, int32_t rows, int32_t columns,
                                              int32_t* outCount);

// ---- Editing integer vectors in place ---------------------------------------------------

// Removes every entry equal to value, keeping the order of the others, and pads the end
// with value.
void CompactLongVectorWithRespectToValuePadCompactedTrailWithValue(int32_t* vector, int32_t count,
                                                                   int32_t value);
// Replaces the successive occurrences of value from the front with list[0], list[1], ...
// until the list is used up.
void ReplaceValueWithProvidedList(int32_t* vector, int32_t count, int32_t value,
                                  const int32_t* list, int32_t listCount);
// Opens a gap of blockCount entries at the first entry equal to value (the vector keeps its
// length; the last entries fall off) and writes the block into it. Returns the position of
// the gap, or -1 when value is absent or blockCount is not smaller than vectorCount. Near
// the end only the part of the block that fits is written.
int32_t InsertFirstVectorAtLocationOfValueInSecondVector(const int32_t* block, int32_t blockCount,
                                                         int32_t value, int32_t* vector,
                                                         int32_t vectorCount);
// 1 when no two entries are equal; 0 otherwise or for a null vector.
int CheckIPlistForUniqueNess(const int32_t* vector, int32_t count);

// ---- Minimum, maximum, clamping and sign -------------------------------------------------

double RealMax(double a, double b);
double RealMax(double a, double b, double c);
double RealMax(double a, double b, double c, double d);
double RealMax(double a, double b, double c, double d, double e);
double RealMax(double a, double b, double c, double d, double e, double f);
double Rmax(double a, double b);
double RealMin(double a, double b);
double RealMin(double a, double b, double c);
double RealMin(double a, double b, double c, double d);
double Rmin(double a, double b);
// The winner and which argument it was (1-based); a tie reports the earlier argument.
double RmaxWhich(double a, double b, int* which);
double RminWhich(double a, double b, int* which);
double Rmin3Which(double a, double b, double c, int* which);
double Rmin4Which(double a, double b, double c, double d, int* which);
double Rmax4Which(double a, double b, double c, double d, int* which);
// The largest (smallest) entry and its 0-based position, the first of equals. A null
// vector or a count below 1 gives the undefined value and position -1.
double RmaxWhich(const double* vector, int32_t count, int32_t* which);
double RminWhich(const double* vector, int32_t count, int32_t* which);

int intMax(int a, int b);
int intMin(int a, int b);
int32_t longMax(int32_t a, int32_t b);
int32_t longMin(int32_t a, int32_t b);
int32_t MAX0(int32_t a, int32_t b);
int32_t MIN0(int32_t a, int32_t b);
// The larger integer; which is 1 when a > b, otherwise 2 (a tie reports 2).
int32_t longMaxWhich(int32_t a, int32_t b, int* which);
int32_t iconstrain(int32_t low, int32_t high, int32_t value);
double dfpconstrain(double low, double high, double value);
int32_t ConstrainLongValue(int32_t value, int32_t low, int32_t high);   // value comes first here
// 1 when low <= value <= high; a reversed range is logged as "Range wrong &@*%" and gives 0.
int ValueTouchRange(double value, double low, double high);

double DFPfabs(double x);
int32_t longabs(int32_t x);     // INT32_MIN, which has no positive form, gives INT32_MAX
double DFPsqr(double x);
int signum(double x);           // 1, -1 or 0
double DFPSignum(double x);     // 1.0, -1.0 or 0.0
double DFPSgn(double x);        // 1.0 for x >= 0, otherwise -1.0
int32_t long_sgn(int32_t x);    // -1 for a negative integer, +1 otherwise
int MinusOneIfTrueElseOne(int flag);
// The remainder of a / b with the sign of a; 0 when b is 0.
int32_t Rest_Hel_Div(int32_t a, int32_t b);
void DFPSwap(double* a, double* b);
void DFPSwapXsAndYs(double* a, double* b, double* c, double* d);   // a with b, c with d
double DFPfactorial(int32_t n);    // 1 for n <= 0
int64_t LLFactorial(int32_t n);    // 1 for n <= 0; INT64_MAX once n! no longer fits

// ---- Membership tests --------------------------------------------------------------------

// 1 when value equals any of the 1 to 20 candidates, otherwise 0.
template <typename... Candidates>
    requires(sizeof...(Candidates) >= 1 && sizeof...(Candidates) <= 20)
inline int FirstIntegerIn(int32_t value, Candidates... candidates)
{
    return ((value == static_cast<int32_t>(candidates)) || ...) ? 1 : 0;
}
int FirstIntegerInRange(int32_t value, int32_t low, int32_t high);
// 1 when c occurs among the first length bytes.
int FirstCharIn(char c, const char* bytes, int32_t length);
// For n from 0 to 7 the flag byte masked with bit n; 0 for any other n.
int isBit_N_Of_unsigned_char_set(unsigned char flags, int n);
// Sets bit n (0 to 7) of *flags; any other n changes nothing.
void SetBit_N_Of_unsigned_char_set(unsigned char* flags, int n);

// ---- Machine epsilon ---------------------------------------------------------------------

// The first power of one half for which 1 + x equals 1 in double arithmetic (2^-53), and
// its square root. The application object holds one.
struct MachineProperties {
    double machineEpsilon = 0;
    double squareRootOfMachineEpsilon = 0;
    MachineProperties();
};
