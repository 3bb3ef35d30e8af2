#pragma once
// The records of disposed windows and controls stay as tombstones for a while: a stale
// reference is recognised by its absence from the live set, and while its record is kept no
// new object can be made at its address and be taken for it. Keeping every record let memory
// grow with every window and control a session (or a fuzz run) ever made; the most recent
// kKeptTombstones are kept and older ones freed, so a reference that outlives that many later
// disposals is the one case left unguarded. The ring is made once, so burying one record
// frees one once it is full and allocates nothing.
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
