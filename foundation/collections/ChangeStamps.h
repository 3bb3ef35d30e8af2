#pragma once
// Change stamps: one process-wide count that every change to a stored list or column
// advances, each store keeping the stamp of its own last change. A reader that remembers
// a store's address and stamp knows the store is as it was when the stamp is the same:
// a store made later, even at the same address, starts with a stamp never handed out
// before. There is one thread, so the count needs no lock; 64 bits never wrap.
#include <cstdint>

inline uint64_t theLastChangeStamp = 0;

inline uint64_t NextChangeStamp() { return ++theLastChangeStamp; }
