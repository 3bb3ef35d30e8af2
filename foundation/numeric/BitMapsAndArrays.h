#pragma once
// Containers for bulk numeric state: FlagMap, a two-dimensional bit map that a holder can
// reserve with a key; MultiDimArray, doubles or integers addressed by an index vector of
// any number of dimensions; DFPVectorRepository, equally long vectors of doubles; and
// SingleMatrixPlain, a float matrix allocated row by row. Constructors report through ok
// and a failed object can always be destroyed.
#include <cstdint>
#include <cstdio>

class FlagMap {
public:
    // All bits clear. A width or height of 0 or less is logged ("Wrong dim for flagmap:
    // x:<w> y:<h>") and leaves the map empty with ok 0, as does a map of more than
    // 2^31 - 1 words or no memory.
    FlagMap(int32_t width, int32_t height, int* ok);
    ~FlagMap();
    FlagMap(const FlagMap&) = delete;
    FlagMap& operator=(const FlagMap&) = delete;

    // Bit (x, y) is bit (x + y * width) mod 32 of word (x + y * width) / 32. Coordinates
    // outside the map read 0 and change nothing.
    int GetBit(int32_t x, int32_t y);
    void SetBit(int32_t x, int32_t y);
    void ClearBit(int32_t x, int32_t y);
    void ZeroFlagMap();
    void GetDimensions(int32_t* width, int32_t* height);
    uint32_t* GetPointerToTheData();
    // 1 when other exists, has the same dimensions and data, and every word is equal.
    int EqualFlagMap(const FlagMap* other);
    // The word count (32-bit) and the words, in the machine's byte order: the per-user
    // files holding them are named per machine kind. 1 when everything was written.
    int DumpTheFlagMap(FILE* file);
    // Reads that layout into a temporary buffer first: a stored count that differs from
    // this map's word count, or a short read, gives 0 and leaves the map unchanged.
    int ReadTheFlagMap(FILE* file);

    // Reservation: a protocol between parts of one thread, not a lock.
    int Set_Object_Busy(int32_t key);
    int Set_Object_Ready(int32_t key);
    int Is_Object_Ready();

    // The keyed forms act only when key equals the busy key (0 while the map is free);
    // otherwise they log their own name and do nothing, answering 0.
    int GetBit(int32_t x, int32_t y, int32_t key);
    void SetBit(int32_t x, int32_t y, int32_t key);
    void ClearBit(int32_t x, int32_t y, int32_t key);
    void ZeroFlagMap(int32_t key);
    void GetDimensions(int32_t* width, int32_t* height, int32_t key);
    int DumpTheFlagMap(FILE* file, int32_t key);
    int ReadTheFlagMap(FILE* file, int32_t key);

    uint32_t* data = nullptr;
    int32_t bitsPerWord = 32;
    int32_t wordCount = 0;   // width * height / 32 + 1
    int32_t width = 0;
    int32_t height = 0;
    int32_t busyKey = 0;     // 0 while free

private:
    // The word and mask of a bit, or false outside the map.
    bool Locate(int32_t x, int32_t y, int64_t* word, uint32_t* mask) const;
    bool KeyFits(int32_t key, const char* operation);
};

enum MultiDimArrayType : int { kMultiDimArrayDFP = 1, kMultiDimArrayLong = 2 };

class MultiDimArray {
public:
    // Type 1: doubles set to the undefined value; type 2: integers set to 0; any other type
    // no storage (ok 1). An element count beyond 2^31 - 1, no dimensions or no memory gives
    // ok 0; a size of 0 or less gives no elements.
    MultiDimArray(const int32_t* sizes, int32_t n, int type, int* ok);
    ~MultiDimArray();
    MultiDimArray(const MultiDimArray&) = delete;
    MultiDimArray& operator=(const MultiDimArray&) = delete;

    // Element (i0, i1, ...) lives at i0 + c0 i1 + c1 i2 + ..., c0 = size0, ck = ck-1 sizek.
    // An index outside the array reads the undefined value (0 for integers) and changes
    // nothing.
    void SetDFPValue(const int32_t* index, double value);
    void AddDFPValue(const int32_t* index, double value);
    double GetDFPValue(const int32_t* index);
    void SetAllDFPValues(double value);
    void SetLongValue(const int32_t* index, int32_t value);
    void AddLongValue(const int32_t* index, int32_t value);
    int32_t GetLongValue(const int32_t* index);
    void SetAllLongValues(int32_t value);
    // The stored sizes (null for one dimension) and their number.
    const int32_t* GetPointerToNumDimensionsVector(int32_t* n);
    // Doubles: from element 0 (the maximum from the unset marker when element 0 is
    // undefined), over the defined elements. Integers: plain. No storage: undefined.
    void GetMinMaxValues(double* minimum, double* maximum);

    int32_t numDimensions = 0;
    double* dfpValues = nullptr;
    int32_t* longValues = nullptr;
    int32_t* cumulativeSizes = nullptr;   // only for two or more dimensions
    int32_t* sizesCopy = nullptr;         // only for two or more dimensions
    int32_t elementCount = 0;

private:
    int64_t Position(const int32_t* index) const;   // -1 outside
};

class DFPVectorRepository {
public:
    // vectorCount vectors of length doubles set to value; ok 1 when all were made.
    DFPVectorRepository(int32_t vectorCount, int32_t length, double value, int* ok);
    ~DFPVectorRepository();
    DFPVectorRepository(const DFPVectorRepository&) = delete;
    DFPVectorRepository& operator=(const DFPVectorRepository&) = delete;
    // Null for i outside 0 .. vectorCount - 1 or a vector not made.
    double* GetVector(int32_t i);

    int32_t vectorCount = 0;
    double** vectors = nullptr;
};

class SingleMatrixPlain {
public:
    // rows x columns floats, not cleared; a failed row leaves the matrix empty (ok 0).
    SingleMatrixPlain(int32_t rows, int32_t columns, int* ok);
    ~SingleMatrixPlain();
    SingleMatrixPlain(const SingleMatrixPlain&) = delete;
    SingleMatrixPlain& operator=(const SingleMatrixPlain&) = delete;

    float** matrix = nullptr;
    int32_t rowCount = 0;
    int32_t columnCount = 0;
};
