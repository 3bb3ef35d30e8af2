/*
 * Provides heap containers for chart and statistics data: a packed bit map, an array of several
 * dimensions, a set of equally long double vectors and a float matrix. Constructors allocate
 * without throwing and report through ok, which becomes 1 only at the end of a successful
 * construction, so callers test it before using the object. Bit and element access turns
 * coordinates into one checked offset, and access outside the bounds is ignored or answered with a
 * neutral value. The bit map also carries a busy key: overloads taking a key compare it first and
 * then hand over to the plain ones, which do not look at it.
 */
#include "foundation/numeric/BitMapsAndArrays.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"

#include <cstdio>
#include <cstring>
#include <new>

// ---- FlagMap

FlagMap::FlagMap(int32_t w, int32_t h, int* ok)
{
    *ok = 0;
    if (w <= 0 || h <= 0) {
        char text[80];
        std::snprintf(text, sizeof text, "Wrong dim for flagmap: x:%d y:%d", static_cast<int>(w), static_cast<int>(h));
        SendCharMessage(text);
        return;
    }
    // The product is formed in 64 bits, as two large int32_t sides would overflow 32. Adding 1
    // covers a partly filled last word: 10 by 10 gives 100 / 32 + 1 = 4 words. An exact multiple
    // of 32 bits gets one spare word.
    int64_t words = static_cast<int64_t>(w) * h / 32 + 1;
    if (words > INT32_MAX) {
        SendCharMessage("FlagMap too large", w, h);
        return;
    }
    // The trailing parentheses zero the words, so a new map has every bit clear.
    data = new (std::nothrow) uint32_t[words]();
    if (!data) return;
    width = w;
    height = h;
    bitsPerWord = 32;
    wordCount = static_cast<int32_t>(words);
    busyKey = 0;
    *ok = 1;
}

FlagMap::~FlagMap()
{
    // Destroying a map that is still held under a key is logged as a programming error, but the
    // memory is released all the same.
    if (busyKey != 0) ProgrammingErrors("FlagMap");
    delete[] data;
}

// Bits are numbered row by row across word borders, with no padding at the end of a row. In a map
// 40 wide, x 5 and y 2 give bit 85, which is bit 21 of word 2. On false the outputs stay
// unwritten, so callers must test the result before using them.
bool FlagMap::Locate(int32_t x, int32_t y, int64_t* word, uint32_t* mask) const
{
    if (!data || x < 0 || x >= width || y < 0 || y >= height) return false;
    int64_t i = static_cast<int64_t>(x) + static_cast<int64_t>(y) * width;
    *word = i / 32;
    *mask = 1u << (i % 32);
    return true;
}

// A position outside the map reads as 0, just like a clear bit.
int FlagMap::GetBit(int32_t x, int32_t y)
{
    int64_t word;
    uint32_t mask;
    return Locate(x, y, &word, &mask) && (data[word] & mask) ? 1 : 0;
}

void FlagMap::SetBit(int32_t x, int32_t y)
{
    int64_t word;
    uint32_t mask;
    if (Locate(x, y, &word, &mask)) data[word] |= mask;
}

void FlagMap::ClearBit(int32_t x, int32_t y)
{
    int64_t word;
    uint32_t mask;
    if (Locate(x, y, &word, &mask)) data[word] &= ~mask;
}

void FlagMap::ZeroFlagMap()
{
    if (data) std::memset(data, 0, sizeof(uint32_t) * static_cast<size_t>(wordCount));
}

void FlagMap::GetDimensions(int32_t* w, int32_t* h)
{
    *w = width;
    *h = height;
}

uint32_t* FlagMap::GetPointerToTheData()
{
    return data;
}

// Whole words are compared, so the unused bits behind the last position count too. SetBit cannot
// reach those, but ReadTheFlagMap and writes through GetPointerToTheData can.
int FlagMap::EqualFlagMap(const FlagMap* other)
{
    if (!other || !other->data || !data || other->width != width || other->height != height ||
        other->wordCount != wordCount)
        return 0;
    return std::memcmp(data, other->data, sizeof(uint32_t) * static_cast<size_t>(wordCount)) == 0 ? 1 : 0;
}

// Writes the word count and then the raw words in the machine's own byte order. Width and height
// are not stored, so the reader must already have a map of the right shape.
int FlagMap::DumpTheFlagMap(FILE* file)
{
    if (!file || !data) return 0;
    if (std::fwrite(&wordCount, sizeof wordCount, 1, file) != 1) return 0;
    return std::fwrite(data, sizeof(uint32_t), static_cast<size_t>(wordCount), file) ==
                   static_cast<size_t>(wordCount)
               ? 1
               : 0;
}

int FlagMap::ReadTheFlagMap(FILE* file)
{
    if (!file || !data) return 0;
    int32_t stored = 0;
    if (std::fread(&stored, sizeof stored, 1, file) != 1) return 0;
    // A dump of a map of other dimensions would overrun this map's words.
    if (stored != wordCount) return 0;
    // The words go through a buffer first, so a file that ends early leaves the map as it was.
    uint32_t* words = new (std::nothrow) uint32_t[static_cast<size_t>(wordCount)];
    if (!words) return 0;
    if (std::fread(words, sizeof(uint32_t), static_cast<size_t>(wordCount), file) != static_cast<size_t>(wordCount)) {
        delete[] words;
        return 0;
    }
    std::memcpy(data, words, sizeof(uint32_t) * static_cast<size_t>(wordCount));
    delete[] words;
    return 1;
}

// A second claim fails even with the same key, so claims do not nest. Key 0 means ready and
// therefore claims nothing.
int FlagMap::Set_Object_Busy(int32_t key)
{
    if (busyKey != 0) {
        SendCharMessage("Set_Object_Busy");
        return 0;
    }
    busyKey = key;
    return 1;
}

// Only the key that claimed the map releases it; any other is logged and the claim stays.
int FlagMap::Set_Object_Ready(int32_t key)
{
    if (key == busyKey) {
        busyKey = 0;
        return 1;
    }
    SendCharMessage("Set_Object_Ready");
    return 0;
}

int FlagMap::Is_Object_Ready()
{
    return busyKey == 0 ? 1 : 0;
}

// A ready map has busyKey 0, so only key 0 fits it; a claimed map accepts only its holder's key.
// The operation's name is what reaches the log on a mismatch.
bool FlagMap::KeyFits(int32_t key, const char* operation)
{
    if (key == busyKey) return true;
    SendCharMessage(operation);
    return false;
}

int FlagMap::GetBit(int32_t x, int32_t y, int32_t key)
{
    return KeyFits(key, "GetBit") ? GetBit(x, y) : 0;
}

void FlagMap::SetBit(int32_t x, int32_t y, int32_t key)
{
    if (KeyFits(key, "SetBit")) SetBit(x, y);
}

void FlagMap::ClearBit(int32_t x, int32_t y, int32_t key)
{
    if (KeyFits(key, "ClearBit")) ClearBit(x, y);
}

void FlagMap::ZeroFlagMap(int32_t key)
{
    if (KeyFits(key, "ZeroFlagMap")) ZeroFlagMap();
}

// With a key that does not fit, w and h are left untouched, so callers should set them beforehand.
void FlagMap::GetDimensions(int32_t* w, int32_t* h, int32_t key)
{
    if (KeyFits(key, "GetDimensions")) GetDimensions(w, h);
}

int FlagMap::DumpTheFlagMap(FILE* file, int32_t key)
{
    return KeyFits(key, "DumpTheFlagMap") ? DumpTheFlagMap(file) : 0;
}

int FlagMap::ReadTheFlagMap(FILE* file, int32_t key)
{
    return KeyFits(key, "ReadTheFlagMap") ? ReadTheFlagMap(file) : 0;
}

// ---- MultiDimArray

MultiDimArray::MultiDimArray(const int32_t* sizes, int32_t n, int type, int* ok)
{
    *ok = 0;
    if (n <= 0 || !sizes) return;
    numDimensions = n;
    int64_t count = 1;
    for (int32_t k = 0; k < n; k++) {
        // A size of 0 or less makes the whole array empty, and the sizes after it no longer
        // matter.
        if (sizes[k] <= 0) {
            count = 0;
            break;
        }
        count *= sizes[k];
        // Testing after each factor keeps the 64-bit product itself from overflowing, since it is
        // at most INT32_MAX before the next multiplication.
        if (count > INT32_MAX) return;   // too many elements: ok stays 0
    }
    // cumulativeSizes[k] is the product of sizes 0 to k, the stride of dimension k + 1. Sizes 3,
    // 4, 5 give 3, 12, 60. One dimension needs no stride, so neither table is made for it.
    if (n >= 2) {
        cumulativeSizes = new (std::nothrow) int32_t[n];
        sizesCopy = new (std::nothrow) int32_t[n];
        if (!cumulativeSizes || !sizesCopy) return;
        int64_t c = 1;
        for (int32_t k = 0; k < n; k++) {
            sizesCopy[k] = sizes[k];
            c *= sizes[k] > 0 ? sizes[k] : 0;
            cumulativeSizes[k] = static_cast<int32_t>(count == 0 ? 0 : c);
        }
    }
    elementCount = static_cast<int32_t>(count);
    if (type == kMultiDimArrayDFP) {
        if (elementCount <= 0) return;
        dfpValues = new (std::nothrow) double[elementCount];
        if (!dfpValues) return;
        // Elements start as undefined rather than 0, so an unset cell can be told from a real
        // zero.
        for (int32_t k = 0; k < elementCount; k++) dfpValues[k] = UNDEFINED_VALUE;
        *ok = 1;
    } else if (type == kMultiDimArrayLong) {
        if (elementCount <= 0) return;
        longValues = new (std::nothrow) int32_t[elementCount]();
        if (!longValues) return;
        *ok = 1;
    } else {
        *ok = 1;
    }
}

MultiDimArray::~MultiDimArray()
{
    delete[] dfpValues;
    delete[] longValues;
    delete[] cumulativeSizes;
    delete[] sizesCopy;
}

// The first index varies fastest. With sizes 3, 4, 5 the index 2, 1, 1 lies at 2 + 3 * 1 + 12 * 1
// = 17. The range test applies to the finished offset, and -1 tells the callers to do nothing.
int64_t MultiDimArray::Position(const int32_t* index) const
{
    if (!index || elementCount <= 0) return -1;
    int64_t position = index[0];
    for (int32_t k = 1; k < numDimensions; k++) position += static_cast<int64_t>(cumulativeSizes[k - 1]) * index[k];
    return (position >= 0 && position < elementCount) ? position : -1;
}

void MultiDimArray::SetDFPValue(const int32_t* index, double value)
{
    int64_t p = Position(index);
    if (dfpValues && p >= 0) dfpValues[p] = value;
}

// Adds to whatever is stored, so a new element must be set first; otherwise the sum starts from
// the undefined marker.
void MultiDimArray::AddDFPValue(const int32_t* index, double value)
{
    int64_t p = Position(index);
    if (dfpValues && p >= 0) dfpValues[p] += value;
}

double MultiDimArray::GetDFPValue(const int32_t* index)
{
    int64_t p = Position(index);
    return (dfpValues && p >= 0) ? dfpValues[p] : UNDEFINED_VALUE;
}

void MultiDimArray::SetAllDFPValues(double value)
{
    if (dfpValues)
        for (int32_t k = 0; k < elementCount; k++) dfpValues[k] = value;
}

void MultiDimArray::SetLongValue(const int32_t* index, int32_t value)
{
    int64_t p = Position(index);
    if (longValues && p >= 0) longValues[p] = value;
}

void MultiDimArray::AddLongValue(const int32_t* index, int32_t value)
{
    int64_t p = Position(index);
    // The sum is taken unsigned because signed overflow is undefined behaviour; here it wraps,
    // INT32_MAX plus 1 becoming INT32_MIN.
    if (longValues && p >= 0) longValues[p] = static_cast<int32_t>(static_cast<uint32_t>(longValues[p]) + static_cast<uint32_t>(value));
}

int32_t MultiDimArray::GetLongValue(const int32_t* index)
{
    int64_t p = Position(index);
    return (longValues && p >= 0) ? longValues[p] : 0;
}

void MultiDimArray::SetAllLongValues(int32_t value)
{
    if (longValues)
        for (int32_t k = 0; k < elementCount; k++) longValues[k] = value;
}

// The array keeps ownership of the returned sizes. They are filled in only for two or more
// dimensions, so check the pointer when n is 1.
const int32_t* MultiDimArray::GetPointerToNumDimensionsVector(int32_t* n)
{
    *n = numDimensions;
    return sizesCopy;
}

void MultiDimArray::GetMinMaxValues(double* minimum, double* maximum)
{
    if (dfpValues) {
        double lo = dfpValues[0];
        // An undefined first element may stay as the starting minimum, which relies on the marker
        // lying above the data, but as a maximum it would beat every value. Undefined, 4, 2 gives
        // 2 and 4. If all are undefined, the results are UNDEFINED_VALUE and UNSET_MAXIMUM, which
        // get_autorange takes as undefined ends.
        double hi = dfpValues[0] != UNDEFINED_VALUE ? dfpValues[0] : UNSET_MAXIMUM;
        for (int32_t k = 1; k < elementCount; k++) {
            double v = dfpValues[k];
            if (v == UNDEFINED_VALUE) continue;
            if (v < lo) lo = v;
            if (v > hi) hi = v;
        }
        *minimum = lo;
        *maximum = hi;
    } else if (longValues) {
        int32_t lo = longValues[0], hi = longValues[0];
        for (int32_t k = 1; k < elementCount; k++) {
            if (longValues[k] < lo) lo = longValues[k];
            if (longValues[k] > hi) hi = longValues[k];
        }
        *minimum = lo;
        *maximum = hi;
    } else {
        *minimum = UNDEFINED_VALUE;
        *maximum = UNDEFINED_VALUE;
    }
}

// ---- DFPVectorRepository

DFPVectorRepository::DFPVectorRepository(int32_t count, int32_t length, double value, int* ok)
{
    *ok = 0;
    if (count <= 0) return;
    // The pointers start as null, so the destructor can delete all of them even when a later
    // vector could not be allocated.
    vectors = new (std::nothrow) double*[count]();
    if (!vectors) return;
    vectorCount = count;
    if (length <= 0) return;
    for (int32_t i = 0; i < count; i++) {
        vectors[i] = new (std::nothrow) double[length];
        if (!vectors[i]) return;
        for (int32_t k = 0; k < length; k++) vectors[i][k] = value;
    }
    *ok = 1;
}

DFPVectorRepository::~DFPVectorRepository()
{
    if (vectors)
        for (int32_t i = 0; i < vectorCount; i++) delete[] vectors[i];
    delete[] vectors;
}

// The vector still belongs to the repository and must not be deleted by the caller; an index out
// of range gives null.
double* DFPVectorRepository::GetVector(int32_t i)
{
    if (!vectors || i < 0 || i >= vectorCount) return nullptr;
    return vectors[i];
}

// ---- SingleMatrixPlain

SingleMatrixPlain::SingleMatrixPlain(int32_t rows, int32_t columns, int* ok)
{
    *ok = 0;
    if (rows <= 0 || columns <= 0) return;
    // Rows are collected in a local table and handed to the members only once all exist; a failure
    // frees the rows made so far. Each row is its own allocation, so the matrix is not one
    // contiguous block, and its floats hold no defined value until written.
    float** made = new (std::nothrow) float*[rows]();
    if (!made) return;
    for (int32_t r = 0; r < rows; r++) {
        made[r] = new (std::nothrow) float[columns];
        if (!made[r]) {
            for (int32_t k = 0; k < r; k++) delete[] made[k];
            delete[] made;
            return;
        }
    }
    matrix = made;
    rowCount = rows;
    columnCount = columns;
    *ok = 1;
}

SingleMatrixPlain::~SingleMatrixPlain()
{
    if (matrix)
        for (int32_t r = 0; r < rowCount; r++) delete[] matrix[r];
    delete[] matrix;
}
