/*
 * Supplies the basic helpers for numbers and arrays: rounding, filled and copied vectors, in-place
 * edits of integer lists, extremes, clamps, signs, factorials, bit tests and memory advice for big
 * arrays. Vector creators funnel into two templates that return null both for an empty request and
 * for a failed allocation; what they return is released with delete[]. UNDEFINED_VALUE marks a
 * missing number, and functions that know it test for it before calculating. Comparisons are
 * strict or inclusive by choice, which decides ties and NaN results, so similar functions are not
 * always interchangeable.
 */
#include "foundation/numeric/NumericVectors.h"

#include "foundation/log/ErrorLog.h"
#include "platform/core/SaturatingCast.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// A whole-valued double brought into the 32-bit range: the undefined value and every
// other out-of-range value would be undefined behaviour in a plain conversion.
int32_t SaturateToInt32(double r)
{
    return SaturatingCast<int32_t>(r);
}

// A count of 0 or less and a lack of memory both give null, so a caller that must tell them apart
// has to check the count itself.
template <typename T>
T* NewFilledVector(int32_t count, T value)
{
    if (count <= 0) return nullptr;
    T* v = new (std::nothrow) T[static_cast<size_t>(count)];
    if (!v) return nullptr;
    std::fill(v, v + count, value);
    return v;
}

template <typename T>
T* NewCopiedVector(const T* source, int32_t count)
{
    if (count <= 0 || !source) return nullptr;
    T* v = new (std::nothrow) T[static_cast<size_t>(count)];
    if (!v) return nullptr;
    // A byte copy suits the plain number types used here; a type with its own copy constructor
    // would need std::copy.
    std::memcpy(v, source, sizeof(T) * static_cast<size_t>(count));
    return v;
}

}   // namespace

// ---- Defined-value test and rounding ---------------------------------------------------

int IsValueDefined(double x)
{
    // Three reserved values count as missing. The comparisons are exact, so a marker that has been
    // through arithmetic may no longer be recognised.
    if (x == UNDEFINED_VALUE) return 0;
    if (x == UNSET_MAXIMUM) return 0;
    if (x == UNSET_MINIMUM) return 0;
    return 1;
}

int32_t NearestInteger(double x)
{
    // floor(x + 0.5) in exact arithmetic; comparing the fraction avoids the rounding of
    // x + 0.5 itself (0.49999999999999994 + 0.5 is 1.0 in doubles).
    double r = std::floor(x);
    // Halves go up, toward positive infinity: 2.5 gives 3, and -2.5 has floor -3 and fraction 0.5,
    // so it gives -2.
    if (x - r >= 0.5) r += 1.0;
    return SaturateToInt32(r);
}

double NearestIntegerOrUndefined(double x)
{
    // Tested before rounding, because the conversion to 32 bits would turn the marker into an
    // ordinary number.
    if (x == UNDEFINED_VALUE) return UNDEFINED_VALUE;
    return static_cast<double>(NearestInteger(x));
}

int32_t Integer(double x)
{
    // Drops the fraction toward zero, so 2.7 gives 2 and -2.7 gives -2, unlike NearestInteger.
    return SaturateToInt32(std::trunc(x));
}

double SmallerINT(double x)
{
    return std::trunc(x);
}

double LargerINT(double x)
{
    // One more than the truncated value, so a whole number moves as well: 3.0 gives 4.0.
    return std::trunc(x) + 1.0;
}

double CubeRoot(double x)
{
    if (x < 0) return UNDEFINED_VALUE;
    // Zero is answered here because its logarithm is minus infinity. Going through log and exp can
    // miss an exact root in the last digits, so compare results with a tolerance.
    if (x == 0) return 0.0;
    return std::exp(std::log(x) * 0.3333333333333333);
}

// ---- Vector creation and copying -----------------------------------------------------------

double* CreateNewDFPVector(int32_t count, double value)
{
    return NewFilledVector<double>(count, value);
}

int32_t* CreateNewlongVector(int32_t count, int32_t value)
{
    return NewFilledVector<int32_t>(count, value);
}

int32_t* CreateNewlongVectorInit0ToN(int32_t count)
{
    int32_t* v = NewFilledVector<int32_t>(count, 0);
    if (!v) return nullptr;
    // The values run from 0 to count - 1; a count of 3 gives 0, 1, 2.
    for (int32_t i = 0; i < count; i++) v[i] = i;
    return v;
}

unsigned char* CreateNewBooleanVector(int32_t length, unsigned char value)
{
    return NewFilledVector<unsigned char>(length, value);
}

char* CreateNewcharVector(int32_t length, char value)
{
    return NewFilledVector<char>(length, value);
}

unsigned char* CreateNewunsignedcharVector(int32_t length, unsigned char value)
{
    return NewFilledVector<unsigned char>(length, value);
}

double* CreateCopyOfDFPVector(const double* source, int32_t count)
{
    return NewCopiedVector<double>(source, count);
}

int32_t* CreateCopyOflongVector(const int32_t* source, int32_t count)
{
    return NewCopiedVector<int32_t>(source, count);
}

unsigned char* CreateCopyOfBooleanVector(const unsigned char* source, int32_t length)
{
    return NewCopiedVector<unsigned char>(source, length);
}

unsigned char* CreateCopyOfUnsignedCharVector(const unsigned char* source, int32_t length)
{
    // Unlike the other copies, a length of 0 is valid here, even with a null source, and gives a
    // one-byte array holding the terminator.
    if (length < 0 || (length > 0 && !source)) return nullptr;
    // Widened before adding 1, so the largest length cannot overflow.
    unsigned char* v = new (std::nothrow) unsigned char[static_cast<size_t>(length) + 1];
    if (!v) return nullptr;
    if (length > 0) std::memcpy(v, source, static_cast<size_t>(length));
    v[length] = 0;
    return v;
}

void CopylongVectorTolongVector(const int32_t* source, int32_t* destination, int32_t count)
{
    if (!source || !destination || count <= 0) return;
    // memmove, so the two ranges may overlap.
    std::memmove(destination, source, sizeof(int32_t) * static_cast<size_t>(count));
}

double* CreateNewCompactedDFPVectorFromMatrix(double** matrix, int32_t rows, int32_t columns,
                                              int32_t* outCount)
{
    if (outCount) *outCount = 0;
    if (!matrix || rows <= 0 || columns <= 0) return nullptr;
    // The first pass counts and the second fills. Both must skip the same rows and values, or k
    // would run past the end of v.
    int32_t defined = 0;
    for (int32_t r = 0; r < rows; r++) {
        if (!matrix[r]) continue;
        for (int32_t c = 0; c < columns; c++)
            if (matrix[r][c] != UNDEFINED_VALUE) defined++;
    }
    // With no defined value the count is 0, so this returns null and *outCount stays 0.
    double* v = CreateNewDFPVector(defined, UNDEFINED_VALUE);
    if (!v) return nullptr;
    int32_t k = 0;
    for (int32_t r = 0; r < rows; r++) {
        if (!matrix[r]) continue;
        for (int32_t c = 0; c < columns; c++)
            if (matrix[r][c] != UNDEFINED_VALUE) v[k++] = matrix[r][c];
    }
    if (outCount) *outCount = defined;
    return v;
}

// ---- Editing integer vectors in place -------------------------------------------------------

void CompactLongVectorWithRespectToValuePadCompactedTrailWithValue(int32_t* vector, int32_t count,
                                                                   int32_t value)
{
    if (!vector || count <= 0) return;
    // write never passes read, so no entry is overwritten before it has been examined. With value
    // 0, the vector 5, 0, 7, 0 becomes 5, 7, 0, 0; the kept entries hold their order.
    int32_t write = 0;
    for (int32_t read = 0; read < count; read++)
        if (vector[read] != value) vector[write++] = vector[read];
    for (; write < count; write++) vector[write] = value;
}

void ReplaceValueWithProvidedList(int32_t* vector, int32_t count, int32_t value,
                                  const int32_t* list, int32_t listCount)
{
    if (!vector || !list || count <= 0 || listCount <= 0) return;
    // Each match takes the next list entry. Matches left when the list runs out stay as they are:
    // 9, 1, 9, 9 with value 9 and list 4, 5 becomes 4, 1, 5, 9.
    int32_t used = 0;
    for (int32_t i = 0; i < count && used < listCount; i++)
        if (vector[i] == value) vector[i] = list[used++];
}

int32_t InsertFirstVectorAtLocationOfValueInSecondVector(const int32_t* block, int32_t blockCount,
                                                         int32_t value, int32_t* vector,
                                                         int32_t vectorCount)
{
    // The block must be shorter than the vector. Each -1 return comes before the first write, so
    // the vector is then unchanged.
    if (!vector || vectorCount <= 0 || blockCount < 0 || blockCount >= vectorCount) return -1;
    if (blockCount > 0 && !block) return -1;
    int32_t at = -1;
    for (int32_t i = 0; i < vectorCount; i++) {
        if (vector[i] == value) {
            at = i;
            break;
        }
    }
    if (at < 0) return -1;
    // Move the tail toward the end from the back so nothing is overwritten before it moved;
    // entries pushed past the end fall off.
    for (int32_t i = vectorCount - 1; i >= at + blockCount; i--) vector[i] = vector[i - blockCount];
    // A gap close to the end takes only the part of the block that still fits.
    int32_t fits = std::min(blockCount, vectorCount - at);
    // The found value itself moves behind the block. Inserting 7, 8 at value 0 in 1, 0, 3, 4, 5
    // gives 1, 7, 8, 0, 3, and the last two entries are lost. block must lie outside vector, whose
    // tail has already moved.
    for (int32_t i = 0; i < fits; i++) vector[at + i] = block[i];
    return at;
}

int CheckIPlistForUniqueNess(const int32_t* vector, int32_t count)
{
    // A null vector is reported as not unique, while a list of one entry or none is unique.
    if (!vector) return 0;
    if (count <= 1) return 1;
    // A sorted copy finds repeats in n log n; without memory for it, compare every pair.
    int32_t* sorted = CreateCopyOflongVector(vector, count);
    if (!sorted) {
        for (int32_t i = 0; i < count; i++)
            for (int32_t j = i + 1; j < count; j++)
                if (vector[i] == vector[j]) return 0;
        return 1;
    }
    // Sorting places equal numbers side by side, so one look at neighbours is enough;
    // adjacent_find returns the end when no pair matches. The caller's order is untouched because
    // the copy is sorted.
    std::sort(sorted, sorted + count);
    int unique = std::adjacent_find(sorted, sorted + count) == sorted + count ? 1 : 0;
    delete[] sorted;
    return unique;
}

// ---- Minimum, maximum, clamping and sign ------------------------------------------------------

double RealMax(double a, double b)
{
    // A comparison with NaN is false, so b is returned whenever either argument is NaN: a NaN in a
    // is dropped and one in b is passed on. The longer forms fold from left to right and follow
    // the same rule, as does RealMin.
    return a > b ? a : b;
}

double RealMax(double a, double b, double c)
{
    return RealMax(RealMax(a, b), c);
}

double RealMax(double a, double b, double c, double d)
{
    return RealMax(RealMax(a, b, c), d);
}

double RealMax(double a, double b, double c, double d, double e)
{
    return RealMax(RealMax(a, b, c, d), e);
}

double RealMax(double a, double b, double c, double d, double e, double f)
{
    return RealMax(RealMax(a, b, c, d, e), f);
}

double Rmax(double a, double b)
{
    return RealMax(a, b);
}

double RealMin(double a, double b)
{
    return a < b ? a : b;
}

double RealMin(double a, double b, double c)
{
    return RealMin(RealMin(a, b), c);
}

double RealMin(double a, double b, double c, double d)
{
    return RealMin(RealMin(a, b, c), d);
}

double Rmin(double a, double b)
{
    return RealMin(a, b);
}

double RmaxWhich(double a, double b, int* which)
{
    // Positions count from 1, and a tie reports the first argument. which may be null.
    int w = (b > a) ? 2 : 1;
    if (which) *which = w;
    return w == 1 ? a : b;
}

double RminWhich(double a, double b, int* which)
{
    int w = (b < a) ? 2 : 1;
    if (which) *which = w;
    return w == 1 ? a : b;
}

double Rmin3Which(double a, double b, double c, int* which)
{
    double best = a;
    int w = 1;
    // The strict test keeps the earliest position among equals: 4, 2, 2 gives 2 with position 2.
    if (b < best) best = b, w = 2;
    if (c < best) best = c, w = 3;
    if (which) *which = w;
    return best;
}

double Rmin4Which(double a, double b, double c, double d, int* which)
{
    double best = a;
    int w = 1;
    if (b < best) best = b, w = 2;
    if (c < best) best = c, w = 3;
    if (d < best) best = d, w = 4;
    if (which) *which = w;
    return best;
}

double Rmax4Which(double a, double b, double c, double d, int* which)
{
    double best = a;
    int w = 1;
    if (b > best) best = b, w = 2;
    if (c > best) best = c, w = 3;
    if (d > best) best = d, w = 4;
    if (which) *which = w;
    return best;
}

double RmaxWhich(const double* vector, int32_t count, int32_t* which)
{
    // An empty vector gives position -1 and the undefined value, so check the position before
    // using it as an index.
    if (!vector || count < 1) {
        if (which) *which = -1;
        return UNDEFINED_VALUE;
    }
    // Positions count from 0 here, unlike the forms that take separate arguments. The first of
    // several equal maxima wins.
    int32_t w = 0;
    for (int32_t i = 1; i < count; i++)
        if (vector[i] > vector[w]) w = i;
    if (which) *which = w;
    return vector[w];
}

double RminWhich(const double* vector, int32_t count, int32_t* which)
{
    if (!vector || count < 1) {
        if (which) *which = -1;
        return UNDEFINED_VALUE;
    }
    int32_t w = 0;
    for (int32_t i = 1; i < count; i++)
        if (vector[i] < vector[w]) w = i;
    if (which) *which = w;
    return vector[w];
}

int intMax(int a, int b)
{
    return a > b ? a : b;
}

int intMin(int a, int b)
{
    return a < b ? a : b;
}

int32_t longMax(int32_t a, int32_t b)
{
    return a > b ? a : b;
}

int32_t longMin(int32_t a, int32_t b)
{
    return a < b ? a : b;
}

int32_t MAX0(int32_t a, int32_t b)
{
    return a > b ? a : b;
}

int32_t MIN0(int32_t a, int32_t b)
{
    return a < b ? a : b;
}

int32_t longMaxWhich(int32_t a, int32_t b, int* which)
{
    if (a > b) {
        if (which) *which = 1;
        return a;
    }
    // A tie reports 2, whereas RmaxWhich reports 1 for equal arguments.
    if (which) *which = 2;
    return b;
}

int32_t iconstrain(int32_t low, int32_t high, int32_t value)
{
    // The limits come first and the value last. With low above high, a value under low still gives
    // low.
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

double dfpconstrain(double low, double high, double value)
{
    // A NaN fails both tests and is returned unchanged, so callers have to deal with it
    // themselves.
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

int32_t ConstrainLongValue(int32_t value, int32_t low, int32_t high)
{
    // This function takes the value first and iconstrain takes it last; all are int32_t, so the
    // compiler would not notice a mix-up.
    return iconstrain(low, high, value);
}

int ValueTouchRange(double value, double low, double high)
{
    // Reversed limits are reported and count as no match. Otherwise both ends belong to the range,
    // and a NaN value gives 0.
    if (low > high) {
        SendCharMessage("Range wrong &@*%");
        return 0;
    }
    return (low <= value && value <= high) ? 1 : 0;
}

double DFPfabs(double x)
{
    return std::fabs(x);
}

int32_t longabs(int32_t x)
{
    // Negating the smallest 32-bit number would overflow, so the largest one is returned, one
    // short of the true size.
    if (x == std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::max();
    return x < 0 ? -x : x;
}

double DFPsqr(double x)
{
    return x * x;
}

int signum(double x)
{
    if (x > 0) return 1;
    if (x < 0) return -1;
    // Reached for zero and also for NaN.
    return 0;
}

double DFPSignum(double x)
{
    return static_cast<double>(signum(x));
}

double DFPSgn(double x)
{
    // Zero counts as positive here, unlike in signum, so the result can be used as a factor
    // without wiping out a product.
    return x >= 0 ? 1.0 : -1.0;
}

int32_t long_sgn(int32_t x)
{
    return x < 0 ? -1 : 1;
}

int MinusOneIfTrueElseOne(int flag)
{
    return flag ? -1 : 1;
}

int32_t Rest_Hel_Div(int32_t a, int32_t b)
{
    // b = -1 divides everything evenly; asking the machine would overflow for INT32_MIN.
    if (b == 0 || b == -1) return 0;
    // The remainder takes the sign of a: -7 and 3 give -1, so it is no ready index into a ring.
    return a % b;
}

void DFPSwap(double* a, double* b)
{
    double t = *a;
    *a = *b;
    *b = t;
}

void DFPSwapXsAndYs(double* a, double* b, double* c, double* d)
{
    // The pairs are a with b and c with d; no value crosses from one pair to the other.
    DFPSwap(a, b);
    DFPSwap(c, d);
}

double DFPfactorial(int32_t n)
{
    double f = 1.0;
    // Any n below 2 gives 1. Doubles hold these products exactly up to 22!, and beyond 170! the
    // result is infinity.
    for (int32_t i = 2; i <= n; i++) f *= i;
    return f;
}

int64_t LLFactorial(int32_t n)
{
    int64_t f = 1;
    for (int32_t i = 2; i <= n; i++) {
        // Dividing the limit tests the product before it is formed, since signed overflow is
        // undefined. 20! still fits; from 21 on the largest int64_t is returned.
        if (f > std::numeric_limits<int64_t>::max() / i) return std::numeric_limits<int64_t>::max();
        f *= i;
    }
    return f;
}

// ---- Membership tests ------------------------------------------------------------------------

int FirstIntegerInRange(int32_t value, int32_t low, int32_t high)
{
    return (low <= value && value <= high) ? 1 : 0;
}

int FirstCharIn(char c, const char* bytes, int32_t length)
{
    if (!bytes) return 0;
    for (int32_t i = 0; i < length; i++)
        if (bytes[i] == c) return 1;
    return 0;
}

int isBit_N_Of_unsigned_char_set(unsigned char flags, int n)
{
    if (n < 0 || n > 7) return 0;
    // Returns the bit's own weight, not 1: bit 3 gives 8 when set. Test the result against 0.
    return flags & (1u << n);
}

void SetBit_N_Of_unsigned_char_set(unsigned char* flags, int n)
{
    // A bit number outside 0..7 is ignored, because its mask would be lost in the cast to one byte
    // or the shift would be undefined.
    if (!flags || n < 0 || n > 7) return;
    *flags = static_cast<unsigned char>(*flags | (1u << n));
}

// ---- Machine epsilon -----------------------------------------------------------------------------

MachineProperties::MachineProperties()
{
    // volatile keeps every sum a true double, whatever registers the compiler would use.
    volatile double x = 0.5;
    volatile double sum = 1.0 + x;
    // Halves x until 1 + x rounds back to 1. With ordinary round-to-nearest doubles it stops at
    // 2^-53, half of the standard library's epsilon, and the square root is about 1.05e-8.
    while (sum > 1.0) {
        x = x * 0.5;
        sum = 1.0 + x;
    }
    machineEpsilon = x;
    squareRootOfMachineEpsilon = std::sqrt(machineEpsilon);
}

namespace {
// The whole pages of a large array (a megabyte or more): false when there are none.
bool WholePagesOf(void* start, size_t bytes, void** first, size_t* length)
{
    const uintptr_t page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    // The start is rounded up and the end down, so partly covered pages, which may hold other
    // data, are left out. With 4096-byte pages, start 5000 and 2000000 bytes give 8192 to 2002944.
    const uintptr_t from = (reinterpret_cast<uintptr_t>(start) + page - 1) & ~(page - 1);
    const uintptr_t to = (reinterpret_cast<uintptr_t>(start) + bytes) & ~(page - 1);
    // The order matters: to - from is unsigned and would wrap to a huge number if to were below
    // from.
    if (page == 0 || to <= from || to - from < (1u << 20)) return false;
    *first = reinterpret_cast<void*>(from);
    *length = to - from;
    return true;
}
} // namespace

void AdviseLargeArrayForWriting(void* start, size_t bytes)
{
    void* first;
    size_t length;
    // The result is ignored because this is just a hint: if the kernel declines, the array works
    // as before on ordinary pages.
    if (WholePagesOf(start, bytes, &first, &length)) ::madvise(first, length, MADV_HUGEPAGE);
}

void PopulateLargeArrayForWriting(void* start, size_t bytes)
{
#ifdef MADV_POPULATE_WRITE
    // Has the kernel map the pages now, ready for writing, instead of one fault at a time on first
    // use; the contents stay as they are. Where the system headers lack this request the function
    // does nothing.
    void* first;
    size_t length;
    if (WholePagesOf(start, bytes, &first, &length)) ::madvise(first, length, MADV_POPULATE_WRITE);
#else
    (void)start;
    (void)bytes;
#endif
}

void ReadyLargeArrayForWriting(void* start, size_t bytes)
{
    // The advice has to come first: pages already mapped by the second call would have been chosen
    // without it.
    AdviseLargeArrayForWriting(start, bytes);
    PopulateLargeArrayForWriting(start, bytes);
}
