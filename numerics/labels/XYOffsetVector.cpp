/*
 * Keeps two parallel arrays of equal length, one of records held by value and one of pointers to
 * outside objects, so that an index means the same slice in both. Allocate and Release make and
 * free the pair together, and count is above zero only while both arrays exist. The methods that
 * take an index check it against count, which also covers the empty vector, so none of them tests
 * the arrays for null.
 */
#include "numerics/labels/XYOffsetVector.h"

#include "model/worksheet/ObjectParametersOperations.h"

#include <new>

void Bx_XYOffset_Vector::Release()
{
    delete[] records;
    delete[] dataObjects;
    records = nullptr;
    dataObjects = nullptr;
    count = 0;
}

// Overwrites both pointers without freeing them, so the vector must be empty on entry: the
// constructor starts that way and CopyFromProvided calls Release first. Filling the records is
// left to the caller.
int Bx_XYOffset_Vector::Allocate(long n)
{
    // Counts are stored in 32 bits; larger requests are refused like exhausted memory.
    if (n <= 0 || n > INT32_MAX) return 0;
    records = new (std::nothrow) ObjectParameters[n];
    dataObjects = new (std::nothrow) ObjectParameters*[n];
    // One array may exist although the other failed; Release frees whichever was made, since
    // delete[] accepts null.
    if (!records || !dataObjects) {
        Release();
        return 0;
    }
    for (long i = 0; i < n; i++) dataObjects[i] = nullptr;
    count = static_cast<int32_t>(n);
    return 1;
}

Bx_XYOffset_Vector::Bx_XYOffset_Vector(long n, int* ok)
{
    *ok = 0;
    if (n <= 0) return;
    if (!Allocate(n)) return;
    for (long i = 0; i < n; i++) {
        InitObjectData(&records[i]);
        // Slice labels start on the slice, whatever the preferences give rows.
        SetObjectNameOffsets(&records[i], 0, 0);
    }
    *ok = 1;
}

Bx_XYOffset_Vector::~Bx_XYOffset_Vector()
{
    Release();
}

long Bx_XYOffset_Vector::Howmany()
{
    return count;
}

ObjectParameters* Bx_XYOffset_Vector::GetPointerToObjectVector()
{
    return records;
}

ObjectParameters** Bx_XYOffset_Vector::GetPointerToObjectVectorOfDBObject()
{
    return dataObjects;
}

ObjectParameters* Bx_XYOffset_Vector::GetPointerToObject(long i)
{
    return (i >= 0 && i < count) ? &records[i] : nullptr;
}

ObjectParameters* Bx_XYOffset_Vector::GetPointerToObjectOfDBObject(long i)
{
    return (i >= 0 && i < count) ? dataObjects[i] : nullptr;
}

void Bx_XYOffset_Vector::SetPointerToObjectOfDBObject(long i, ObjectParameters* p)
{
    if (i >= 0 && i < count) dataObjects[i] = p;
}

// A null p finds the first slice that has no data object yet.
long Bx_XYOffset_Vector::GetIndexFromDBObject(ObjectParameters* p)
{
    for (long i = 0; i < count; i++)
        if (dataObjects[i] == p) return i;
    return -1;
}

int Bx_XYOffset_Vector::GetOffsets(short* x, short* y, long i)
{
    if (i < 0 || i >= count) return 0;
    *x = GetObjectNameOffsetX(&records[i]);
    *y = GetObjectNameOffsetY(&records[i]);
    return 1;
}

void Bx_XYOffset_Vector::SetOffsets(short x, short y, long i)
{
    if (i < 0 || i >= count) return;
    SetObjectNameOffsets(&records[i], x, y);
}

int Bx_XYOffset_Vector::GetNamflag(long i)
{
    if (i < 0 || i >= count) return 0;
    return IsNameToBeDrawn(&records[i]);
}

int Bx_XYOffset_Vector::SetNamflag(unsigned char on, long i)
{
    if (i < 0 || i >= count) return 0;
    // Clearing can also put the label offsets back to their defaults, so offsets meant to last are
    // set after this call.
    if (on)
        SetNameToBeDrawnFlag(&records[i]);
    else
        ClearNameToBeDrawnFlag(&records[i]);
    return 1;
}

int Bx_XYOffset_Vector::KillIfNoNULL_AND_CreateCopy(Bx_XYOffset_Vector** target)
{
    // The old vector is destroyed before the copy is made, so *target must be null or a heap
    // vector other than this one.
    if (*target) {
        delete *target;
        *target = nullptr;
    }
    if (count <= 0) return 1;
    int ok = 0;
    // Built empty on purpose, which leaves ok at 0; CopyFromProvided then sizes the storage.
    Bx_XYOffset_Vector* copy = new (std::nothrow) Bx_XYOffset_Vector(0, &ok);
    if (!copy) return 1;
    *target = copy;
    // Storage that cannot be had leaves the copy empty.
    copy->CopyFromProvided(this);
    return 1;
}

int Bx_XYOffset_Vector::CopyFromProvided(Bx_XYOffset_Vector* source)
{
    if (source == this) return 1;
    if (!source || source->count <= 0) {
        Release();
        return 1;
    }
    // Equal counts reuse the arrays, so record pointers handed out earlier stay valid; a different
    // count invalidates them.
    if (source->count != count) {
        Release();
        if (!Allocate(source->count)) return 0;
    }
    for (long i = 0; i < count; i++) {
        records[i] = source->records[i];
        dataObjects[i] = source->dataObjects[i];
    }
    return 1;
}
