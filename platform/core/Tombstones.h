#pragma once
// The records of disposed windows, controls and menus stay whole (emptied) as tombstones
// for the last kKeptTombstones disposals, and older ones are freed: keeping every record let
// memory grow with every window and control a session (or a fuzz run) ever made. A stale
// reference is recognised by its absence from the live set, never by reading its record,
// and a freed record's address is never given to a new one (platform/core/RecordArena.h),
// so a reference stays known for stale however many disposals follow. The ring is made
// once, so burying one record frees one once it is full and allocates nothing.
#include <cstddef>
#include <vector>

inline constexpr size_t kKeptTombstones = 256;

template <class Record>
class TombstoneRing {
public:
    void Bury(Record* record)
    {
        if (ring_.empty()) ring_.assign(kKeptTombstones, nullptr);
        delete ring_[next_];
        ring_[next_] = record;
        next_ = (next_ + 1) % ring_.size();
    }

private:
    std::vector<Record*> ring_;
    size_t next_ = 0;
};
