#pragma once
// The containers of gridding and contouring:
//   OverflateGrid: a regular grid of nx × ny nodes with one float z per node (node (i, j) at
//     element i + j × nx, x fastest) and the world x of each column and y of each row; the
//     charts store z normalised to [0, 1] with −99999 for a node without a value.
//   GridXType: a bucket index with one bucket per grid node (ix, iy) listing the scattered
//     points filed under it, as (key, point) pairs sorted by key ix × 8192 + iy, with the
//     position of each bucket's first pair. Its one instance is the global Locator.
//   BufferFieldForXYZData: a fixed number of (x, y, z) points with the running extremes.
// Allocation failures leave a container empty (no arrays, zero sizes) rather than half made.
#include <cstdint>

class OverflateGrid {
public:
    // Columns x = 0 … nx − 1 and rows y = 0 … ny − 1 (node indices); z left unset.
    OverflateGrid(int nx, int ny);
    ~OverflateGrid();
    OverflateGrid(const OverflateGrid&) = delete;
    OverflateGrid& operator=(const OverflateGrid&) = delete;
    // No index is checked: callers keep ix in [0, nx) and iy in [0, ny).
    void zset(int ix, int iy, float value) { z[ix + (int64_t)iy * nx] = value; }
    void xset(int ix, float value) { x[ix] = value; }
    void yset(int iy, float value) { y[iy] = value; }

    float* z = nullptr;
    float* x = nullptr;
    float* y = nullptr;
    int32_t nx = 0;
    int32_t ny = 0;
};

// One filed point: its bucket's key and its index among the data points.
struct GridXEntry {
    int32_t key;
    int32_t index;
};

class GridXType {
public:
    // The row index takes the key's low 13 bits.
    static constexpr int32_t kRowsPerKey = 8192;

    GridXType(long capacity, long nx, long ny);
    ~GridXType();
    GridXType(const GridXType&) = delete;
    GridXType& operator=(const GridXType&) = delete;
    // Empties the index; keeps both arrays when the three values are the current ones, else
    // makes them anew (none for a capacity of 0). A grid of more rows than keys can tell
    // apart, or of more columns than a 32-bit key holds, gets no arrays (logged).
    void New(long capacity, long nx, long ny);
    // Files point `index` under bucket (ix, iy): 1, or 0 when the capacity is reached, the
    // bucket lies outside the grid or there are no arrays.
    int Append(int ix, int iy, int index);
    // Sorts the pairs by key and records each bucket's first position.
    void Sort();
    // The point index of the k-th pair (from 0) of bucket (ix, iy), or −1.
    int Search(int ix, int iy, int k) const;
    static int LocateInitSort(const void* a, const void* b);

    int32_t Count() const { return count; }
    int32_t Capacity() const { return capacity; }
    // The position of bucket (ix, iy)'s first pair, or −1 (an empty bucket, or one outside
    // the grid). The bucket's pairs follow it in Entries() while their key is its key.
    int32_t FirstEntry(int ix, int iy) const
    {
        if (!firstEntry || ix < 0 || ix >= nx || iy < 0 || iy >= ny) return -1;
        return firstEntry[(int64_t)iy * nx + ix];
    }
    const GridXEntry* Entries() const { return entries; }

private:
    void Release();

    GridXEntry* entries = nullptr;
    int32_t capacity = 0;
    int32_t nx = 0;
    int32_t ny = 0;
    int32_t* firstEntry = nullptr;
    int32_t bucketCount = 0;
    int32_t count = 0;
};

// The one locator of the program, empty until a gridder run sizes it.
extern GridXType Locator;

class BufferFieldForXYZData {
public:
    explicit BufferFieldForXYZData(int capacity);
    ~BufferFieldForXYZData();
    BufferFieldForXYZData(const BufferFieldForXYZData&) = delete;
    BufferFieldForXYZData& operator=(const BufferFieldForXYZData&) = delete;
    // Appends a point and widens the extremes; a full buffer keeps what it has.
    void SetNext(float px, float py, float pz);

    float* x = nullptr;
    float* y = nullptr;
    float* z = nullptr;
    int32_t count = 0;
    int32_t capacity = 0;
    float xmax = 0, xmin = 0, ymax = 0, ymin = 0, zmax = 0, zmin = 0;
};
