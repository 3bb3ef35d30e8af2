/*
 * Checks the label vector from three sides: construction and index limits, the links to data
 * objects together with the name flag, and copying. Expected defaults are read from a record
 * freshly set by InitObjectData instead of being written as numbers, so the tests follow the
 * defaults if they change. The data objects are plain local records, which works because the
 * vector only stores their addresses.
 */
#include "numerics/labels/XYOffsetVector.h"

#include "model/worksheet/ObjectParametersOperations.h"

#include <gtest/gtest.h>

namespace {

TEST(XYOffsetVector, EmptyAndFreshVectors)
{
    // Starts at 1 so that the check for 0 proves the constructor wrote it.
    int ok = 1;
    Bx_XYOffset_Vector empty(0, &ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(empty.Howmany(), 0);
    EXPECT_EQ(empty.GetPointerToObject(0), nullptr);
    // Null matches nothing here because there are no slots to search; with free slots it would
    // match the first.
    EXPECT_EQ(empty.GetIndexFromDBObject(nullptr), -1);

    Bx_XYOffset_Vector v(3, &ok);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(v.Howmany(), 3);
    ObjectParameters reference;
    InitObjectData(&reference);
    for (long i = 0; i < 3; i++) {
        short x = -1, y = -1;
        EXPECT_EQ(v.GetOffsets(&x, &y, i), 1);
        // Zero even where the defaults of fresh rows are not.
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, 0);
        EXPECT_EQ(v.GetPointerToObjectOfDBObject(i), nullptr);
        EXPECT_EQ(GetObjectFlags(v.GetPointerToObject(i)), GetObjectFlags(&reference));
    }
    EXPECT_EQ(v.GetPointerToObject(3), nullptr);
    EXPECT_EQ(v.GetPointerToObject(-1), nullptr);
    // The value 7 shows that a refused read leaves the caller's variables alone.
    short x = 7, y = 7;
    EXPECT_EQ(v.GetOffsets(&x, &y, 3), 0);
    EXPECT_EQ(x, 7);
    v.SetOffsets(5, -6, 3);   // refused silently
    v.SetOffsets(5, -6, 1);
    EXPECT_EQ(v.GetOffsets(&x, &y, 1), 1);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, -6);
}

TEST(XYOffsetVector, DataObjectsAndNameFlags)
{
    int ok = 0;
    Bx_XYOffset_Vector v(4, &ok);
    ASSERT_EQ(ok, 1);
    ObjectParameters row;
    v.SetPointerToObjectOfDBObject(2, &row);
    // The same row now sits in slots 2 and 0, so the search below must answer the lower index,
    // whatever the order of assignment.
    v.SetPointerToObjectOfDBObject(0, &row);
    // Slot 9 does not exist in a vector of 4; the call must change nothing.
    v.SetPointerToObjectOfDBObject(9, &row);
    EXPECT_EQ(v.GetIndexFromDBObject(&row), 0);
    // Slots 0 and 2 are taken, so slot 1 is the first that still holds null.
    EXPECT_EQ(v.GetIndexFromDBObject(nullptr), 1);
    EXPECT_EQ(v.GetPointerToObjectVectorOfDBObject()[2], &row);

    EXPECT_EQ(v.GetNamflag(3), 0);
    EXPECT_EQ(v.SetNamflag(1, 3), 1);
    EXPECT_EQ(v.GetNamflag(3), 1);
    EXPECT_EQ(v.SetNamflag(1, 4), 0);
    EXPECT_EQ(v.GetNamflag(4), 0);

    // Clearing the flag of a label drawn in place of the marker also resets type and offsets.
    ObjectParameters* r = v.GetPointerToObject(3);
    SetObjectConnectionType(r, 6);
    v.SetOffsets(30, 40, 3);
    EXPECT_EQ(v.SetNamflag(0, 3), 1);
    EXPECT_EQ(v.GetNamflag(3), 0);
    EXPECT_EQ(GetObjectConnectionType(r), 0);
    ObjectParameters reference;
    InitObjectData(&reference);
    // The offsets 30 and 40 must return to the defaults of a fresh record, which need not be the
    // zeros the vector's constructor sets.
    EXPECT_EQ(GetObjectNameOffsetX(r), GetObjectNameOffsetX(&reference));
    EXPECT_EQ(GetObjectNameOffsetY(r), GetObjectNameOffsetY(&reference));
}

TEST(XYOffsetVector, Copies)
{
    int ok = 0;
    Bx_XYOffset_Vector v(2, &ok);
    ObjectParameters row;
    v.SetPointerToObjectOfDBObject(1, &row);
    v.SetOffsets(3, 4, 1);
    // An attribute the vector has no method for shows that whole records are copied, not just
    // offsets and flags.
    SetObjectTextSize(v.GetPointerToObject(1), 21);

    Bx_XYOffset_Vector* target = nullptr;
    EXPECT_EQ(v.KillIfNoNULL_AND_CreateCopy(&target), 1);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Howmany(), 2);
    EXPECT_EQ(GetObjectTextSize(target->GetPointerToObject(1)), 21);
    EXPECT_EQ(GetObjectNameOffsetY(target->GetPointerToObject(1)), 4);
    // The copy points to the same row; data objects are shared, while records are duplicated.
    EXPECT_EQ(target->GetPointerToObjectOfDBObject(1), &row);

    Bx_XYOffset_Vector empty(0, &ok);
    // The target still holds the copy made above, so this call both frees it and leaves null
    // behind.
    EXPECT_EQ(empty.KillIfNoNULL_AND_CreateCopy(&target), 1);
    EXPECT_EQ(target, nullptr);

    Bx_XYOffset_Vector same(2, &ok);
    // Both vectors have 2 slices, so the copy must go into the existing array and the address must
    // not change.
    ObjectParameters* keptRecords = same.GetPointerToObjectVector();
    EXPECT_EQ(same.CopyFromProvided(&v), 1);
    EXPECT_EQ(same.GetPointerToObjectVector(), keptRecords);
    EXPECT_EQ(GetObjectTextSize(same.GetPointerToObject(1)), 21);
    EXPECT_EQ(same.GetPointerToObjectOfDBObject(1), &row);

    // Going from 5 slices to 2 takes the other path, where the storage is replaced.
    Bx_XYOffset_Vector other(5, &ok);
    EXPECT_EQ(other.CopyFromProvided(&v), 1);
    EXPECT_EQ(other.Howmany(), 2);
    EXPECT_EQ(GetObjectNameOffsetX(other.GetPointerToObject(1)), 3);
    EXPECT_EQ(other.CopyFromProvided(nullptr), 1);
    EXPECT_EQ(other.Howmany(), 0);
    EXPECT_EQ(other.GetPointerToObject(0), nullptr);
}

}  // namespace
