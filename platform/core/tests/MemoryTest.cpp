/*
 * Exercises handles and pointers through allocation, resizing, state flags and copying, reading
 * MemError after the calls whose outcome it checks. The blocks that are allocated are disposed of
 * by the test itself.
 */
#include "platform/core/Memory.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(Memory, HandlesGrowShrinkAndKeepTheirBytes)
{
    Handle h = NewHandle(4);
    ASSERT_NE(h, nullptr);
    memcpy(*h, "abcd", 4);
    EXPECT_EQ(GetHandleSize(h), 4);
    // Growing may move the block, so the bytes are read through *h again and not through a saved
    // pointer.
    SetHandleSize(h, 100000);
    ASSERT_EQ(MemError(), noErr);
    EXPECT_EQ(memcmp(*h, "abcd", 4), 0);
    EXPECT_EQ((*h)[99999], 0); // grown bytes are zero
    SetHandleSize(h, 2);
    EXPECT_EQ(GetHandleSize(h), 2);
    SetHandleSize(h, -1); // refused, nothing changes
    EXPECT_EQ(MemError(), paramErr);
    EXPECT_EQ(GetHandleSize(h), 2);
    SetHandleSize(h, 0);
    EXPECT_NE(*h, nullptr); // an empty handle still has a master pointer
    DisposeHandle(h);
    EXPECT_EQ(MemError(), noErr);

    EXPECT_EQ(NewHandle(-5), nullptr);
    EXPECT_EQ(MemError(), paramErr);
    // A size of 0 is also right for an empty handle; MemError tells the two cases apart.
    EXPECT_EQ(GetHandleSize(nullptr), 0);
    EXPECT_EQ(MemError(), nilHandleErr);
}

TEST(Memory, StateCopiesAndPointers)
{
    Handle h = NewHandleClear(3);
    EXPECT_EQ(memcmp(*h, "\0\0\0", 3), 0);
    HLock(h);
    EXPECT_EQ(HGetState(h) & kHandleLockedMask, kHandleLockedMask);
    // Saved while locked, so restoring it after HUnlock must bring the lock back.
    SInt8 saved = HGetState(h);
    HUnlock(h);
    EXPECT_EQ(HGetState(h) & kHandleLockedMask, 0);
    HSetState(h, saved);
    EXPECT_EQ(HGetState(h), saved);
    HPurge(h);
    HNoPurge(h);
    EXPECT_EQ(HGetState(h) & kHandlePurgeableMask, 0);

    // HandToHand replaces the handle it is given: copy goes in equal to h and comes back as a new
    // one, so both need disposing.
    Handle copy = h;
    memcpy(*h, "xyz", 3);
    ASSERT_EQ(HandToHand(&copy), noErr);
    EXPECT_NE(copy, h);
    EXPECT_EQ(memcmp(*copy, "xyz", 3), 0);
    (*copy)[0] = 'q';
    EXPECT_EQ((*h)[0], 'x');
    Handle fromPtr = nullptr;
    // The length is given explicitly, so the five letters are copied without their NUL.
    ASSERT_EQ(PtrToHand("hello", &fromPtr, 5), noErr);
    EXPECT_EQ(GetHandleSize(fromPtr), 5);
    EXPECT_EQ(memcmp(*fromPtr, "hello", 5), 0);
    DisposeHandle(fromPtr);
    DisposeHandle(copy);
    DisposeHandle(h);

    Ptr p = NewPtrClear(33);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(GetPtrSize(p), 33);
    // Index 32 is the last of the 33 bytes, so the clearing must reach the end.
    EXPECT_EQ(p[32], 0);
    DisposePtr(p);
}
