#pragma once
// The store under each of the basin project's databases (colours, patterns, reservoirs,
// source rocks, kinetics, kerogen tables): a fixed number of slots holding entries the
// database owns, filled from slot 0 in the order added, so an entry's index is its slot.
// The entries are freed with the database, which is never copied. What a database takes
// (a name held twice, a full table, what is logged) stays its own rule; these are only
// the steps they all share.
#include <cstdint>

template <class Entry, int Slots>
class OwnedSlots {
public:
    OwnedSlots() = default;
    ~OwnedSlots()
    {
        for (int32_t i = 0; i < count_; i++) delete slots_[i];
    }
    OwnedSlots(const OwnedSlots&) = delete;
    OwnedSlots& operator=(const OwnedSlots&) = delete;

protected:
    // The entry in slot index, or null outside the filled slots.
    Entry* EntryAt(int index) const { return index >= 0 && index < count_ ? slots_[index] : nullptr; }

    // The first slot whose entry answers `matches`, or -1.
    template <class Matches>
    int FirstSlotWhere(Matches matches) const
    {
        for (int32_t i = 0; i < count_; i++)
            if (matches(*slots_[i])) return i;
        return -1;
    }

    // The first slot whose entry says it is the one named `name`, or -1.
    int SlotNamed(const char* name) const
    {
        return FirstSlotWhere([name](const Entry& entry) { return entry.ThisIsTheOne(name) != 0; });
    }

    bool IsFull() const { return count_ >= Slots; }
    // Takes the entry into the next slot; the caller has checked IsFull.
    void Append(Entry* entry) { slots_[count_++] = entry; }

    int32_t count_ = 0;
    Entry* slots_[Slots] = {};
};
