#pragma once
// The allocation the data view's array builders share: a new[] array that never throws and
// is never empty, so that a count of zero still gives a block the caller may delete[].
#include <new>

template <typename T> T* NewArray(long n)
{
    return new (std::nothrow) T[n > 0 ? n : 1];
}
