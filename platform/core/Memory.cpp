#include "platform/core/Memory.h"

#include <cstdlib>
#include <cstring>

namespace {

OSErr gMemError = noErr;

constexpr uint32_t kLiveMagic = 0x48616e64;  // "Hand"
constexpr uint32_t kDeadMagic = 0x44656164;  // "Dead"
constexpr Size kMaximumBlock = (Size)1 << 40;  // beyond any real request: a corrupt size

// The master pointer comes first, so a Handle (the address of the master pointer) is the
// address of its block record.
struct HandleBlock {
    char* master;
    Size size;
    uint32_t magic;
    SInt8 state;
};

HandleBlock* BlockOf(Handle h)
{
    if (!h) return nullptr;
    HandleBlock* b = reinterpret_cast<HandleBlock*>(h);
    return b->magic == kLiveMagic ? b : nullptr;
}

// The block of a handle the caller is about to use; one that is not live notes why in
// MemError (no handle at all, or one that is not a live block) and answers null.
HandleBlock* UsableBlock(Handle h)
{
    HandleBlock* b = BlockOf(h);
    if (!b) gMemError = h ? memWZErr : nilHandleErr;
    return b;
}

// A field of a usable handle's block, with MemError saying whether the handle was usable
// (0 when it was not).
template <class Field>
Field ReadBlockField(Handle h, Field HandleBlock::*field)
{
    HandleBlock* b = UsableBlock(h);
    if (!b) return 0;
    gMemError = noErr;
    return b->*field;
}

Handle MakeHandle(Size byteCount, bool clear)
{
    if (byteCount < 0 || byteCount > kMaximumBlock) {
        gMemError = byteCount < 0 ? paramErr : memFullErr;
        return nullptr;
    }
    HandleBlock* b = static_cast<HandleBlock*>(calloc(1, sizeof(HandleBlock)));
    // A block of at least one byte keeps *h non-null for empty handles.
    char* data = static_cast<char*>(clear ? calloc(1, byteCount ? byteCount : 1)
                                          : malloc(byteCount ? byteCount : 1));
    if (!b || !data) {
        free(b);
        free(data);
        gMemError = memFullErr;
        return nullptr;
    }
    b->master = data;
    b->size = byteCount;
    b->magic = kLiveMagic;
    b->state = 0;
    gMemError = noErr;
    return &b->master;
}

// Pointer blocks carry their size in a header of 16 bytes, keeping the bytes aligned.
constexpr size_t kPtrHeader = 16;

Ptr MakePtr(Size byteCount, bool clear)
{
    if (byteCount < 0 || byteCount > kMaximumBlock) {
        gMemError = byteCount < 0 ? paramErr : memFullErr;
        return nullptr;
    }
    char* raw = static_cast<char*>(clear ? calloc(1, kPtrHeader + byteCount) : malloc(kPtrHeader + byteCount));
    if (!raw) {
        gMemError = memFullErr;
        return nullptr;
    }
    memcpy(raw, &byteCount, sizeof byteCount);
    gMemError = noErr;
    return raw + kPtrHeader;
}

} // namespace

Handle NewHandle(Size byteCount)
{
    return MakeHandle(byteCount, false);
}

Handle NewHandleClear(Size byteCount)
{
    return MakeHandle(byteCount, true);
}

void DisposeHandle(Handle h)
{
    HandleBlock* b = UsableBlock(h);
    if (!b) return;
    free(b->master);
    b->master = nullptr;
    b->magic = kDeadMagic;
    free(b);
    gMemError = noErr;
}

Size GetHandleSize(Handle h)
{
    return ReadBlockField(h, &HandleBlock::size);
}

void SetHandleSize(Handle h, Size newSize)
{
    HandleBlock* b = UsableBlock(h);
    if (!b) return;
    if (newSize < 0) {
        gMemError = paramErr;
        return;
    }
    if (newSize > kMaximumBlock) {
        gMemError = memFullErr;
        return;
    }
    char* data = static_cast<char*>(realloc(b->master, newSize ? newSize : 1));
    if (!data) {
        gMemError = memFullErr;
        return;
    }
    if (newSize > b->size) memset(data + b->size, 0, newSize - b->size);
    b->master = data;
    b->size = newSize;
    gMemError = noErr;
}

void HLock(Handle h)
{
    HSetState(h, HGetState(h) | kHandleLockedMask);
}

void HUnlock(Handle h)
{
    HSetState(h, HGetState(h) & ~kHandleLockedMask);
}

void HNoPurge(Handle h)
{
    HSetState(h, HGetState(h) & ~kHandlePurgeableMask);
}

void HPurge(Handle h)
{
    // Blocks are never purged; the bit is only remembered.
    HSetState(h, HGetState(h) | kHandlePurgeableMask);
}

SInt8 HGetState(Handle h)
{
    return ReadBlockField(h, &HandleBlock::state);
}

void HSetState(Handle h, SInt8 flags)
{
    HandleBlock* b = UsableBlock(h);
    if (!b) return;
    b->state = flags;
    gMemError = noErr;
}

void PlatformSetHandleIsResource(Handle h, int isResource)
{
    HandleBlock* b = BlockOf(h);
    if (!b) return;
    if (isResource) b->state |= kHandleIsResourceMask;
    else b->state &= ~kHandleIsResourceMask;
}

int PlatformIsValidHandle(Handle h)
{
    return BlockOf(h) != nullptr;
}

OSErr PtrToHand(const void* srcPtr, Handle* dstHndl, long size)
{
    if (!dstHndl || size < 0 || (!srcPtr && size > 0)) return gMemError = paramErr;
    Handle h = NewHandle(size);
    if (!h) {
        *dstHndl = nullptr;
        return gMemError;
    }
    if (size > 0) memcpy(*h, srcPtr, size);
    *dstHndl = h;
    return gMemError = noErr;
}

OSErr HandToHand(Handle* theHndl)
{
    if (!theHndl) return gMemError = paramErr;
    HandleBlock* b = UsableBlock(*theHndl);
    if (!b) return gMemError;
    Handle copy = NewHandle(b->size);
    if (!copy) return gMemError;
    if (b->size > 0) memcpy(*copy, b->master, b->size);
    *theHndl = copy;
    return gMemError = noErr;
}

OSErr MemError()
{
    return gMemError;
}

Ptr NewPtr(Size byteCount)
{
    return MakePtr(byteCount, false);
}

Ptr NewPtrClear(Size byteCount)
{
    return MakePtr(byteCount, true);
}

void DisposePtr(Ptr p)
{
    if (!p) {
        gMemError = noErr;
        return;
    }
    free(p - kPtrHeader);
    gMemError = noErr;
}

Size GetPtrSize(Ptr p)
{
    if (!p) {
        gMemError = nilHandleErr;
        return 0;
    }
    Size s;
    memcpy(&s, p - kPtrHeader, sizeof s);
    gMemError = noErr;
    return s;
}
