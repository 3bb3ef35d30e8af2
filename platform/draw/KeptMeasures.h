#pragma once
// A fixed table of text measurements kept by what decides them. Keys are plain structs that
// their maker zeroes whole (padding too) before filling, so that two keys compare, and hash,
// as bytes. Each key has one slot; a new measurement takes the slot from the one there.
// Nothing is allocated after the table itself, which lives as long as the process measures.
#include "platform/core/Untraced.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <type_traits>

namespace draw_internal {

// The slot of a key of the given bytes in a table of `slots`: a hash over every byte (its
// loop says nothing of what is kept, so it is untraced in a fuzzing build).
QUOREL_UNTRACED inline size_t KeptSlotOf(const void* key, size_t bytes, size_t slots) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a over the key's bytes
    const unsigned char* b = static_cast<const unsigned char*>(key);
    for (size_t i = 0; i < bytes; ++i) h = (h ^ b[i]) * 1099511628211ull;
    return (size_t)(h ^ (h >> 29)) % slots;
}

template <typename Key, typename Value, size_t kSlots>
class KeptMeasures {
    static_assert(std::is_trivially_copyable_v<Key> && std::is_trivially_copyable_v<Value>);

public:
    // The value kept for the key, if there is one.
    bool Find(const Key& key, Value* value) {
        const size_t at = SlotOf(key);
        std::lock_guard<std::mutex> hold(lock_);
        const Slot& s = slots_[at];
        if (!s.used || std::memcmp(&s.key, &key, sizeof key) != 0) return false;
        *value = s.value;
        return true;
    }

    void Keep(const Key& key, const Value& value) {
        const size_t at = SlotOf(key);
        std::lock_guard<std::mutex> hold(lock_);
        slots_[at] = Slot{true, key, value};
    }

private:
    struct Slot {
        bool used = false;
        Key key;
        Value value;
    };

    static size_t SlotOf(const Key& key) { return KeptSlotOf(&key, sizeof key, kSlots); }

    std::mutex lock_;
    Slot slots_[kSlots];
};

}  // namespace draw_internal
