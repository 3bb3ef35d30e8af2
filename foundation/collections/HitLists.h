#pragma once
// Screen hit lists: while a chart draws it records where each marker, bar or label landed,
// so that a later click can be traced back to the data row it came from. Positions are
// 16-bit screen values; coordinates beyond that range are held at -32768 and 32767 rather
// than wrapping to the far side of the screen. Lists grow by a fixed step chosen by the
// chart and never lose entries; a chart that redraws makes a new list.
#include "platform/core/MacTypes.h"

#include <cstdint>

class ShortXYVector {
public:
    // *size on entry: the initial capacity, which is also the growth step (at least 1);
    // on return 1 for success, 0 for failure.
    explicit ShortXYVector(int32_t* size);
    ~ShortXYVector();
    ShortXYVector(const ShortXYVector&) = delete;
    ShortXYVector& operator=(const ShortXYVector&) = delete;

    // 1, or 0 with the list unchanged when it cannot grow.
    int AddNewPair(int32_t x, int32_t y);
    int32_t HowMany() const { return count; }
    // 1 and the coordinates, or 0 for i outside the entries.
    int GetXAndY(int32_t i, int16_t* x, int16_t* y) const;

private:
    int16_t* xs = nullptr;
    int16_t* ys = nullptr;
    int32_t count = 0;
    int32_t capacity = 0;
    int32_t growthStep = 0;
};

class ShortXYVectorWithDataPointer {
public:
    // The point form: coordinates, data pointers, object and defined indexes.
    explicit ShortXYVectorWithDataPointer(int32_t* size);
    // The rectangle form (the int only selects it): rectangles instead of coordinates.
    ShortXYVectorWithDataPointer(int32_t* size, int rectangleForm);
    ~ShortXYVectorWithDataPointer();
    ShortXYVectorWithDataPointer(const ShortXYVectorWithDataPointer&) = delete;
    ShortXYVectorWithDataPointer& operator=(const ShortXYVectorWithDataPointer&) = delete;

    // Append to the point form or the rectangle form; 1, or 0 with the list unchanged when
    // it cannot grow or has the other form. The data pointer is not owned.
    int AddNewPair(int32_t x, int32_t y, int32_t definedIndex, int32_t objectIndex, void* data);
    int AddNewRect(const Rect* rect, int32_t definedIndex, int32_t objectIndex, void* data);
    int32_t HowMany() const { return count; }
    // The data pointer and the position (a null output pointer is skipped: a caller that
    // wants only the data passes none); null for i outside the entries or the other form.
    void* GetXAndYAndData(int32_t i, int16_t* x, int16_t* y) const;
    void* GetRectAndData(int32_t i, Rect* rect) const;
    // -1 for i outside the entries.
    int32_t GetObjectIndex(int32_t i) const;
    int32_t GetDefinedDataIndex(int32_t i) const;
    // The arrays themselves, for callers that walk all HowMany entries.
    void** GetPointerArray() { return dataPointers; }
    int32_t* GetPointerToObjectIndex() { return objectIndexes; }

private:
    int Grow();
    void Release();

    int16_t* xs = nullptr;
    int16_t* ys = nullptr;
    void** dataPointers = nullptr;
    Rect* rects = nullptr;
    int32_t* objectIndexes = nullptr;
    int32_t* definedIndexes = nullptr;
    int32_t count = 0;
    int32_t capacity = 0;
    int32_t growthStep = 0;
    bool rectangleForm = false;
};
