/*
 * Holds the storage behind gridding: a node grid, a buffer of scattered points and an index that
 * finds the points filed under a node. The index has a fixed order of use: New sizes it and resets
 * the count, Append files pairs in any order, Sort groups them by key and records where each
 * bucket starts, and only then can FirstEntry and Search be relied on. Constructors and New
 * request arrays with nothrow, so a failure shows as null pointers and a zero size or capacity.
 */
#include "numerics/geometry/SurfaceGrid.h"

#include "foundation/log/ErrorLog.h"

#include <cstdlib>
#include <new>

// Zero sizes match the fields' initial values, so New returns at once and nothing is allocated
// during static initialisation.
GridXType Locator(0, 0, 0);

OverflateGrid::OverflateGrid(int columns, int rows)
{
    if (columns <= 0 || rows <= 0) return;
    const size_t nodes = (size_t)columns * (size_t)rows;
    z = new (std::nothrow) float[nodes];
    x = new (std::nothrow) float[(size_t)columns];
    y = new (std::nothrow) float[(size_t)rows];
    if (!z || !x || !y) {
        delete[] z;
        delete[] x;
        delete[] y;
        z = x = y = nullptr;
        SendCharMessage("OverflateGrid: no memory for a grid of", (long)columns, (long)rows);
        return;
    }
    nx = columns;
    ny = rows;
    for (int i = 0; i < nx; ++i) x[i] = (float)i;
    for (int j = 0; j < ny; ++j) y[j] = (float)j;
}

OverflateGrid::~OverflateGrid()
{
    delete[] z;
    delete[] x;
    delete[] y;
}

GridXType::GridXType(long capacityWanted, long columns, long rows)
{
    New(capacityWanted, columns, rows);
}

GridXType::~GridXType()
{
    Release();
}

void GridXType::Release()
{
    delete[] entries;
    delete[] firstEntry;
    entries = nullptr;
    firstEntry = nullptr;
    capacity = 0;
    bucketCount = 0;
}

void GridXType::New(long capacityWanted, long columns, long rows)
{
    count = 0;
    // Only count is reset when the arrays are reused: firstEntry keeps its earlier positions until
    // Sort rewrites them. After a failed allocation capacity is 0, so repeating the same positive
    // request tries again.
    if (capacityWanted == capacity && columns == nx && rows == ny && (capacity == 0 || entries)) return;
    Release();
    nx = columns > 0 && columns <= INT32_MAX ? (int32_t)columns : 0;
    ny = rows > 0 && rows <= INT32_MAX ? (int32_t)rows : 0;
    if (capacityWanted <= 0) return;
    // Keys are ix × 8192 + iy in 32 bits: more rows would make two buckets share a key.
    if (rows > kRowsPerKey || columns > INT32_MAX / kRowsPerKey || columns <= 0 || rows <= 0 || capacityWanted > INT32_MAX) {
        SendCharMessage("GridXType: no locator for a grid of", columns, rows);
        return;
    }
    entries = new (std::nothrow) GridXEntry[(size_t)capacityWanted];
    firstEntry = new (std::nothrow) int32_t[(size_t)columns * (size_t)rows];
    if (!entries || !firstEntry) {
        Release();
        SendCharMessage("GridXType: no memory for a locator of", capacityWanted, columns * rows);
        return;
    }
    // The limits checked above keep both casts in range: at most 262143 columns × 8192 rows give
    // 2147475456 buckets, just under INT32_MAX.
    capacity = (int32_t)capacityWanted;
    bucketCount = (int32_t)(columns * rows);
    for (int32_t k = 0; k < bucketCount; ++k) firstEntry[k] = -1;
}

int GridXType::Append(int ix, int iy, int index)
{
    if (!entries || count >= capacity || ix < 0 || ix >= nx || iy < 0 || iy >= ny) return 0;
    // Bucket (2, 5) gets key 2 × 8192 + 5 = 16389; Sort recovers the row as 16389 % 8192 = 5 and
    // the column as 16389 / 8192 = 2.
    entries[count].key = ix * kRowsPerKey + iy;
    entries[count].index = index;
    ++count;
    return 1;
}

int GridXType::LocateInitSort(const void* a, const void* b)
{
    return static_cast<const GridXEntry*>(a)->key - static_cast<const GridXEntry*>(b)->key;
}

void GridXType::Sort()
{
    if (!firstEntry) return;
    // A counting sort over the buckets in key order (column by column, the rows within a
    // column), which keeps each bucket's pairs in the order they were filed, as the library's
    // merge sort did in a few times the time. The pairs move into an array of the same
    // capacity, which then holds the index.
    GridXEntry* sorted = count > 1 ? new (std::nothrow) GridXEntry[(size_t)capacity] : nullptr;
    // Taken with fewer than two pairs or when the second array cannot be had. qsort needs no array
    // from here but promises no order among pairs of one key.
    if (!sorted) {
        std::qsort(entries, (size_t)count, sizeof(GridXEntry), LocateInitSort);
        for (int32_t k = 0; k < bucketCount; ++k) firstEntry[k] = -1;
        int32_t previous = -1;
        for (int32_t k = 0; k < count; ++k) {
            const int32_t key = entries[k].key;
            if (key == previous) continue;
            previous = key;
            firstEntry[(key % kRowsPerKey) * nx + key / kRowsPerKey] = k;
        }
        return;
    }
    auto bucketOf = [this](int32_t key) { return (int64_t)(key % kRowsPerKey) * nx + key / kRowsPerKey; };
    for (int32_t k = 0; k < bucketCount; ++k) firstEntry[k] = 0;
    for (int32_t k = 0; k < count; ++k) ++firstEntry[bucketOf(entries[k].key)];
    // Each filled bucket's end, then the pairs from the last back, each before the ones of
    // its bucket already placed: the ends become the first positions.
    int32_t end = 0;
    // Counts of 2, 0 and 3 in key order become 2, −1 and 5; the backward pass then lowers the ends
    // to the starts 0 and 2, and −1 stays as the mark of an empty bucket.
    for (int32_t ix = 0; ix < nx; ++ix)
        for (int32_t iy = 0; iy < ny; ++iy) {
            int32_t& slot = firstEntry[(int64_t)iy * nx + ix];
            end += slot;
            slot = slot ? end : -1;
        }
    for (int32_t k = count - 1; k >= 0; --k) sorted[--firstEntry[bucketOf(entries[k].key)]] = entries[k];
    delete[] entries;
    entries = sorted;
}

int GridXType::Search(int ix, int iy, int k) const
{
    const int32_t first = FirstEntry(ix, iy);
    if (first < 0 || k < 0 || (int64_t)first + k >= count) return -1;
    const GridXEntry& e = entries[first + k];
    // A k beyond the bucket's last pair lands on a pair of a later bucket, which the key
    // comparison turns into −1.
    return e.key == ix * kRowsPerKey + iy ? e.index : -1;
}

BufferFieldForXYZData::BufferFieldForXYZData(int size)
{
    if (size <= 0) return;
    x = new (std::nothrow) float[(size_t)size];
    y = new (std::nothrow) float[(size_t)size];
    z = new (std::nothrow) float[(size_t)size];
    if (!x || !y || !z) {
        delete[] x;
        delete[] y;
        delete[] z;
        x = y = z = nullptr;
        return;
    }
    capacity = size;
}

BufferFieldForXYZData::~BufferFieldForXYZData()
{
    delete[] x;
    delete[] y;
    delete[] z;
}

void BufferFieldForXYZData::SetNext(float px, float py, float pz)
{
    if (count >= capacity) return;
    x[count] = px;
    y[count] = py;
    z[count] = pz;
    // The first point sets the extremes outright; measured against the initial 0, points with x
    // from 5 to 9 would report an xmin of 0.
    if (count == 0) {
        xmax = xmin = px;
        ymax = ymin = py;
        zmax = zmin = pz;
    } else {
        if (px > xmax) xmax = px;
        if (px < xmin) xmin = px;
        if (py > ymax) ymax = py;
        if (py < ymin) ymin = py;
        if (pz > zmax) zmax = pz;
        if (pz < zmin) zmin = pz;
    }
    ++count;
}
