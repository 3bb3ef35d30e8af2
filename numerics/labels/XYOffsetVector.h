#pragma once
// Per-slice label state of a pie chart: one private object record per slice (name-shown
// flag, label offsets and every other attribute) and, beside it, the worksheet or database
// object the slice mirrors. The vector never frees what a data-object pointer points to.
#include "foundation/records/ObjectParameters.h"

#include <cstdint>

class Bx_XYOffset_Vector {
public:
    // count > 0 makes count fresh records with zero label offsets and null data objects
    // (ok 1 when both arrays were made); otherwise the vector is empty and ok stays 0.
    Bx_XYOffset_Vector(long count, int* ok);
    ~Bx_XYOffset_Vector();
    Bx_XYOffset_Vector(const Bx_XYOffset_Vector&) = delete;
    Bx_XYOffset_Vector& operator=(const Bx_XYOffset_Vector&) = delete;

    long Howmany();
    ObjectParameters* GetPointerToObjectVector();
    ObjectParameters** GetPointerToObjectVectorOfDBObject();
    // Out-of-range indexes: null, nothing done, -1 or 0 as each says.
    ObjectParameters* GetPointerToObject(long i);
    ObjectParameters* GetPointerToObjectOfDBObject(long i);
    void SetPointerToObjectOfDBObject(long i, ObjectParameters* p);
    long GetIndexFromDBObject(ObjectParameters* p);   // first match by identity, or -1
    int GetOffsets(short* x, short* y, long i);
    void SetOffsets(short x, short y, long i);
    int GetNamflag(long i);
    int SetNamflag(unsigned char on, long i);

    // Replaces *target by a whole copy of this vector (null when this one is empty); 1.
    int KillIfNoNULL_AND_CreateCopy(Bx_XYOffset_Vector** target);
    // Becomes a copy of source (empty for a null or empty source); 0 when storage fails.
    int CopyFromProvided(Bx_XYOffset_Vector* source);

private:
    void Release();
    int Allocate(long n);

    ObjectParameters* records = nullptr;
    ObjectParameters** dataObjects = nullptr;
    int32_t count = 0;
};
