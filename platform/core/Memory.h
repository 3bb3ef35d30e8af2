#pragma once
// Handles: owning byte blocks reached through a master pointer, so that **h reaches the
// bytes and *h may change when the block grows. Pointers from NewPtr know their size.
// MemError answers the result of the last call of this family.
#include "platform/core/MacTypes.h"

Handle NewHandle(Size byteCount);
Handle NewHandleClear(Size byteCount);
void DisposeHandle(Handle h);
// 0 (and MemError nilHandleErr) for a null handle.
Size GetHandleSize(Handle h);
// Grows (new bytes zero) or shrinks the block; the bytes may move, so *h must be read
// again afterwards. A negative size is refused with paramErr, an impossible one with
// memFullErr, and the handle stays as it was.
void SetHandleSize(Handle h, Size newSize);
void HLock(Handle h);
void HUnlock(Handle h);
void HNoPurge(Handle h);
void HPurge(Handle h);

// Handle state bits.
enum : SInt8 { kHandleIsResourceBit = 5, kHandlePurgeableBit = 6, kHandleLockedBit = 7 };
enum : SInt8 { kHandleIsResourceMask = 0x20, kHandlePurgeableMask = 0x40, kHandleLockedMask = (SInt8)0x80 };
SInt8 HGetState(Handle h);
void HSetState(Handle h, SInt8 flags);

// A new handle holding a copy of byteCount bytes at srcPtr.
OSErr PtrToHand(const void* srcPtr, Handle* dstHndl, long size);
// Replaces *theHndl by a new handle holding a copy of the bytes of *theHndl.
OSErr HandToHand(Handle* theHndl);
OSErr MemError();

Ptr NewPtr(Size byteCount);
Ptr NewPtrClear(Size byteCount);
void DisposePtr(Ptr p);
Size GetPtrSize(Ptr p);

// 1 when h is a live handle made by NewHandle (a check for debugging and tests).
int PlatformIsValidHandle(Handle h);
// Marks a handle as a resource (HGetState then shows the resource bit).
void PlatformSetHandleIsResource(Handle h, int isResource);
