/*
 * Keeps growable lists of screen positions as parallel malloc arrays, in which one index addresses
 * the same entry in each array. A constructor allocates all the arrays it needs or keeps none;
 * after a failure capacity stays 0, and that zero makes later appends return 0. An append grows
 * the arrays when count has reached capacity, fills the slot at count and raises count last, so
 * the getters, which check against count, see complete entries. The second class holds either
 * coordinates or rectangles, fixed at construction, and the arrays of the other form stay null.
 */
#include "foundation/collections/HitLists.h"

#include "platform/core/SaturatingCast.h"

#include <cstdlib>

namespace {

int16_t Saturate16(int32_t v)
{
    return SaturatingCast<int16_t>(v);
}

// Arrays live in malloc blocks so that growth can extend them in place (realloc) instead of
// copying every entry at each step.
template <typename T>
bool Allocate(T** array, int32_t entries)
{
    *array = static_cast<T*>(std::malloc(sizeof(T) * static_cast<size_t>(entries)));
    return *array != nullptr;
}

// Grows one array to the new capacity; on failure the array is as it was. An array that
// grew while a later one failed keeps its larger block, which still holds every entry.
template <typename T>
bool Extend(T** array, int32_t entries)
{
    T* grown = static_cast<T*>(std::realloc(*array, sizeof(T) * static_cast<size_t>(entries)));
    if (!grown) return false;
    *array = grown;
    return true;
}

// The sum is formed in 64 bits because signed 32-bit overflow is undefined. Capacity 100 with step
// 50 gives 150; 2147483000 with step 1000 passes INT32_MAX and gives -1, which callers treat as a
// failure to grow.
int32_t NewCapacity(int32_t capacity, int32_t step)
{
    int64_t grown = static_cast<int64_t>(capacity) + step;
    return grown > INT32_MAX ? -1 : static_cast<int32_t>(grown);
}

}  // namespace

// ---- ShortXYVector

ShortXYVector::ShortXYVector(int32_t* size)
{
    // The minimum of 1 matters for growth too: this value becomes the step, and a step of 0 would
    // never make room.
    int32_t initial = *size < 1 ? 1 : *size;
    *size = 0;
    if (!Allocate(&xs, initial) || !Allocate(&ys, initial)) {
        // Either pointer may still be null here, as a failed first allocation skips the second;
        // free accepts null.
        std::free(xs);
        std::free(ys);
        xs = ys = nullptr;
        return;
    }
    capacity = growthStep = initial;
    count = 0;
    *size = 1;
}

ShortXYVector::~ShortXYVector()
{
    std::free(xs);
    std::free(ys);
}

int ShortXYVector::AddNewPair(int32_t x, int32_t y)
{
    if (capacity == 0) return 0;
    if (count == capacity) {
        int32_t grown = NewCapacity(capacity, growthStep);
        // If xs grows and ys does not, capacity keeps the old value, which holds for both arrays,
        // and the next append tries again.
        if (grown < 0 || !Extend(&xs, grown) || !Extend(&ys, grown)) return 0;
        capacity = grown;
    }
    xs[count] = Saturate16(x);
    ys[count] = Saturate16(y);
    count++;
    return 1;
}

int ShortXYVector::GetXAndY(int32_t i, int16_t* x, int16_t* y) const
{
    if (i < 0 || i >= count) return 0;
    *x = xs[i];
    *y = ys[i];
    return 1;
}

// ---- ShortXYVectorWithDataPointer

ShortXYVectorWithDataPointer::ShortXYVectorWithDataPointer(int32_t* size)
{
    int32_t initial = *size < 1 ? 1 : *size;
    *size = 0;
    bool ok = Allocate(&xs, initial) && Allocate(&ys, initial) && Allocate(&dataPointers, initial) &&
              Allocate(&objectIndexes, initial) && Allocate(&definedIndexes, initial);
    if (!ok) {
        Release();
        return;
    }
    capacity = growthStep = initial;
    *size = 1;
}

ShortXYVectorWithDataPointer::ShortXYVectorWithDataPointer(int32_t* size, int) : rectangleForm(true)
{
    int32_t initial = *size < 1 ? 1 : *size;
    *size = 0;
    bool ok = Allocate(&rects, initial) && Allocate(&dataPointers, initial) && Allocate(&objectIndexes, initial) &&
              Allocate(&definedIndexes, initial);
    if (!ok) {
        Release();
        return;
    }
    capacity = growthStep = initial;
    *size = 1;
}

ShortXYVectorWithDataPointer::~ShortXYVectorWithDataPointer()
{
    Release();
}

// Serves both forms and half-built objects, since unused or failed arrays are null.
void ShortXYVectorWithDataPointer::Release()
{
    std::free(xs);
    std::free(ys);
    std::free(dataPointers);
    std::free(rects);
    std::free(objectIndexes);
    std::free(definedIndexes);
    xs = ys = nullptr;
    dataPointers = nullptr;
    rects = nullptr;
    objectIndexes = definedIndexes = nullptr;
    capacity = 0;
}

int ShortXYVectorWithDataPointer::Grow()
{
    int32_t grown = NewCapacity(capacity, growthStep);
    if (grown < 0) return 0;
    // Only the active form's arrays may be extended: realloc of a null pointer allocates, and the
    // getters tell the forms apart by that null.
    bool ok = rectangleForm ? Extend(&rects, grown) : (Extend(&xs, grown) && Extend(&ys, grown));
    ok = ok && Extend(&dataPointers, grown) && Extend(&objectIndexes, grown) && Extend(&definedIndexes, grown);
    if (!ok) return 0;   // capacity as it was; every entry kept
    capacity = grown;
    return 1;
}

int ShortXYVectorWithDataPointer::AddNewPair(int32_t x, int32_t y, int32_t definedIndex, int32_t objectIndex,
                                             void* data)
{
    if (capacity == 0 || rectangleForm) return 0;
    if (count == capacity && !Grow()) return 0;
    xs[count] = Saturate16(x);
    ys[count] = Saturate16(y);
    dataPointers[count] = data;
    objectIndexes[count] = objectIndex;
    definedIndexes[count] = definedIndex;
    count++;
    return 1;
}

int ShortXYVectorWithDataPointer::AddNewRect(const Rect* rect, int32_t definedIndex, int32_t objectIndex, void* data)
{
    if (capacity == 0 || !rectangleForm || !rect) return 0;
    if (count == capacity && !Grow()) return 0;
    rects[count] = *rect;
    dataPointers[count] = data;
    objectIndexes[count] = objectIndex;
    definedIndexes[count] = definedIndex;
    count++;
    return 1;
}

// An entry stored with null data also returns null, but its coordinates are still written.
void* ShortXYVectorWithDataPointer::GetXAndYAndData(int32_t i, int16_t* x, int16_t* y) const
{
    if (i < 0 || i >= count || !xs) return nullptr;
    if (x) *x = xs[i];
    if (y) *y = ys[i];
    return dataPointers[i];
}

void* ShortXYVectorWithDataPointer::GetRectAndData(int32_t i, Rect* rect) const
{
    if (i < 0 || i >= count || !rects) return nullptr;
    if (rect) *rect = rects[i];
    return dataPointers[i];
}

// A stored index of -1 looks the same as a position out of range.
int32_t ShortXYVectorWithDataPointer::GetObjectIndex(int32_t i) const
{
    return (i < 0 || i >= count) ? -1 : objectIndexes[i];
}

int32_t ShortXYVectorWithDataPointer::GetDefinedDataIndex(int32_t i) const
{
    return (i < 0 || i >= count) ? -1 : definedIndexes[i];
}
