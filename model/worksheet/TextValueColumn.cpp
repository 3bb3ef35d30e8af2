// The compact text storage of a text column.
#include "model/worksheet/TextValueColumn.h"

#include "foundation/collections/PackedNameBlock.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/StringUtilities.h"
#include "foundation/text/TextEncodings.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {
// Texts are packed into blocks of up to this size; a text of a sixteenth of it or more gets
// a block of its own, so that a long text never leaves a large tail unused. A column's
// first block is small and each next one twice the last, up to the full size: a sheet of
// a thousand text columns holding a few texts each then costs kilobytes a column, not a
// quarter of a megabyte, while a column of a million texts still fills large blocks.
constexpr size_t kTextBlockBytes = 256 * 1024;
constexpr size_t kFirstTextBlockBytes = 4 * 1024;
constexpr size_t kOwnBlockTextBytes = kTextBlockBytes / 16;

uint64_t LoadWord(const char* bytes)
{
    uint64_t word;
    std::memcpy(&word, bytes, 8);
    return word;
}

uint32_t LoadHalf(const char* bytes)
{
    uint32_t half;
    std::memcpy(&half, bytes, 4);
    return half;
}

// The first bytes of a text, up to eight, zero-padded: kept with each shared text, so that a
// look-up of a short text compares words and never reaches the text's own bytes. Read in
// whole loads (two that overlap for four to seven bytes) and never past the text: a copy of
// a varying length would cost more than the look-up it serves.
uint64_t HeadOfText(const char* text, size_t length)
{
    if (length >= 8) return LoadWord(text);
    if (length >= 4)
        return static_cast<uint64_t>(LoadHalf(text)) | static_cast<uint64_t>(LoadHalf(text + length - 4)) << (8 * (length - 4));
    if (length == 0) return 0;
    const auto byte = [&](size_t at) { return static_cast<uint64_t>(static_cast<unsigned char>(text[at])) << (8 * at); };
    return byte(0) | byte(length / 2) | byte(length - 1);
}

// A word at a time: most texts a column shares are a word or two long, and a hash taken a
// byte at a time costs more than the look-up it serves. The last word of a longer text is
// the one ending with it (overlapping the one before).
uint32_t HashOfText(const char* text, size_t length, uint64_t head)
{
    uint64_t h = (head ^ (static_cast<uint64_t>(length) * 0x9E3779B97F4A7C15ull)) * 0xFF51AFD7ED558CCDull;
    size_t at = 8;
    for (; at + 8 <= length; at += 8) h = ((h ^ (h >> 29)) ^ LoadWord(text + at)) * 0xBF58476D1CE4E5B9ull;
    if (at < length) h = ((h ^ (h >> 29)) ^ LoadWord(text + length - 8)) * 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    h *= 0x94D049BB133111EBull;
    return static_cast<uint32_t>(h ^ (h >> 29));
}
} // namespace

TextValueColumn::TextValueColumn(int32_t n, const char* block, size_t blockLength, int* ok)
{
    int dummy = 1;
    if (!ok) ok = &dummy;
    *ok = 1;
    if (n <= 0) return;
    if (!block) {
        *ok = 0;
        return;
    }
    // Each record takes at least its two length bytes: no more rows than that are made room for.
    rows.reserve(std::min(static_cast<size_t>(n), blockLength / 2));
    if (!WalkPackedNameBlock(n, block, blockLength, [&](const char* bytes, size_t length) {
            // Stored up to a NUL inside the record, as a C text would be.
            const void* nul = bytes ? std::memchr(bytes, 0, length) : nullptr;
            if (nul) length = static_cast<size_t>(static_cast<const char*>(nul) - bytes);
            uint32_t text = 0;
            if (length > 0 && !(text = Keep(bytes, length))) return false;
            rows.push_back(text);
            return true;
        }))
        *ok = 0;
}

size_t TextValueColumn::BlockOf(uint32_t text) const
{
    // The last block starting at or before text.
    auto it = std::upper_bound(blocks.begin(), blocks.end(), text, [](uint32_t t, const Block& b) { return t < b.begin; });
    if (it == blocks.begin()) return static_cast<size_t>(-1);
    const size_t k = static_cast<size_t>(it - blocks.begin()) - 1;
    return text - uint64_t{blocks[k].begin} < blocks[k].size ? k : static_cast<size_t>(-1);
}

uint32_t TextValueColumn::Store(const char* text, size_t length)
{
    const size_t need = length + 1;
    size_t into = current;
    if (current == static_cast<size_t>(-1) || blocks[current].size - blocks[current].used < need) {
        const bool own = need >= kOwnBlockTextBytes;
        const size_t packed = nextPackedBytes ? nextPackedBytes : kFirstTextBlockBytes;
        Block made;
        made.begin = space.Take(own ? need : std::max(packed, need), &made.size);
        if (!made.begin) return 0;
        auto it = std::upper_bound(blocks.begin(), blocks.end(), made.begin, [](uint32_t t, const Block& b) { return t < b.begin; });
        into = static_cast<size_t>(it - blocks.begin());
        try {
            blocks.insert(it, made);
        } catch (const std::bad_alloc&) {
            space.Give(made.begin, made.size);
            return 0;
        }
        if (!own) nextPackedBytes = std::min(kTextBlockBytes, 2 * packed);
        if (current != static_cast<size_t>(-1) && current >= into) ++current;
        // A text with a block of its own leaves the block being filled as it was.
        if (!own) current = into;
    }
    Block& b = blocks[into];
    const uint32_t at = b.begin + static_cast<uint32_t>(b.used);
    char* out = space.At(at);
    TextOffsetSpace::MarkWritten(out, need);
    std::memcpy(out, text, length);
    out[length] = 0;
    b.used += need;
    b.live += need;
    liveBytes += need;
    return at;
}

size_t TextValueColumn::SharedSlot(const char* text, size_t length, uint32_t hash, uint64_t head) const
{
    const size_t mask = shared.size() - 1;
    for (size_t k = hash & mask;; k = (k + 1) & mask) {
        const Shared& at = shared[k];
        if (!at.text) return k;
        if (at.hash != hash || at.head != head) continue;
        const char* stored = space.At(at.text);
        // text holds no NUL in its length, and the heads agree: a text shorter than eight
        // bytes is then the same text (its padding zeros stand where the stored one ends);
        // a longer one equals the stored text when the rest agrees (compared up to the stored
        // text's end, never past it) and the stored one ends there.
        if (length < 8 || (std::strncmp(stored + 8, text + 8, length - 8) == 0 && stored[length] == 0)) return k;
    }
}

bool TextValueColumn::GrowShared()
{
    std::vector<Shared> larger;
    try {
        larger.resize(shared.empty() ? 64 : shared.size() * 2);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const size_t mask = larger.size() - 1;
    for (const Shared& at : shared) {
        if (!at.text) continue;
        size_t k = at.hash & mask;
        while (larger[k].text) k = (k + 1) & mask;
        larger[k] = at;
    }
    shared.swap(larger);
    return true;
}

uint32_t TextValueColumn::Keep(const char* text, size_t length)
{
    if (!sharing) return Store(text, length);
    const uint64_t head = HeadOfText(text, length);
    const uint32_t hash = HashOfText(text, length, head);
    uint32_t kept = 0;
    if (!shared.empty()) {
        Shared& at = shared[SharedSlot(text, length, hash, head)];
        if (at.text) {
            ++at.rows;
            kept = at.text;
        }
    }
    if (!kept) {
        if (!(kept = Store(text, length))) return 0;
        // A table that cannot grow leaves the new text a row's own: stored, only not shared.
        if ((sharedTexts + 1) * 4 > shared.size() * 3 && !GrowShared()) return kept;
        shared[SharedSlot(space.At(kept), length, hash, head)] = Shared{head, kept, 1, hash};
        ++sharedTexts;
    }
    if (++offeredTexts >= nextRepetitionCheck) StopSharingIfSeldomRepeated();
    return kept;
}

bool TextValueColumn::IsShared(uint32_t text, size_t length) const
{
    if (shared.empty()) return false;
    const char* bytes = space.At(text);
    const uint64_t head = HeadOfText(bytes, length);
    return shared[SharedSlot(bytes, length, HashOfText(bytes, length, head), head)].text == text;
}

bool TextValueColumn::Unshare(uint32_t text, size_t length)
{
    if (shared.empty()) return true;
    const char* bytes = space.At(text);
    const uint64_t head = HeadOfText(bytes, length);
    size_t k = SharedSlot(bytes, length, HashOfText(bytes, length, head), head);
    // Another text with the same bytes may be shared while this one is a row's own.
    if (shared[k].text != text) return true;
    if (--shared[k].rows > 0) return false;
    // The slot is emptied by shifting back the texts after it that may take it, so that each
    // stays reachable from the slot its hash names.
    const size_t mask = shared.size() - 1;
    for (size_t next = (k + 1) & mask; shared[next].text; next = (next + 1) & mask) {
        const size_t home = shared[next].hash & mask;
        if (((next - home) & mask) >= ((next - k) & mask)) {
            shared[k] = shared[next];
            k = next;
        }
    }
    shared[k] = Shared{};
    --sharedTexts;
    return true;
}

void TextValueColumn::StopSharingIfSeldomRepeated()
{
    nextRepetitionCheck = offeredTexts * 2;
    // Early on, a column of many categories still meets most of them for the first time: only
    // a column nearly all of whose texts differ stops then. Later, one whose texts are held by
    // fewer than two rows each.
    const bool seldom = offeredTexts < 65536 ? sharedTexts * 16 > offeredTexts * 15 : sharedTexts * 2 > offeredTexts;
    if (!seldom) return;
    sharing = false;
    // Texts held by one row become that row's own; those shared by several stay counted.
    size_t several = 0;
    for (const Shared& at : shared) several += at.text && at.rows > 1;
    std::vector<Shared> kept;
    if (several) {
        size_t size = 64;
        while (size * 3 < several * 4) size *= 2;
        try {
            kept.resize(size);
        } catch (const std::bad_alloc&) {
            return;   // the table as it was counts every text still: right, only larger
        }
        for (const Shared& at : shared) {
            if (!at.text || at.rows < 2) continue;
            size_t k = at.hash & (size - 1);
            while (kept[k].text) k = (k + 1) & (size - 1);
            kept[k] = at;
        }
    }
    shared.swap(kept);
    sharedTexts = several;
}

void TextValueColumn::Release(uint32_t text)
{
    if (!text) return;
    const size_t bytes = std::strlen(space.At(text)) + 1;
    if (!Unshare(text, bytes - 1)) return;
    const size_t k = BlockOf(text);
    if (k == static_cast<size_t>(-1)) {
        SendCharMessage("A text value outside its column's blocks");
        return;
    }
    Block& b = blocks[k];
    // A text written over in place may be shorter than the room it was given; the block
    // counts the room, so the count goes down by what the text holds now, at least one.
    b.live = b.live > bytes ? b.live - bytes : 0;
    liveBytes = liveBytes > bytes ? liveBytes - bytes : 0;
    if (b.live > 0) return;
    if (blocks.size() == 1) {
        // The column's last text: the space starts again from its first page, as a new column's.
        blocks.clear();
        space.Clear();
        current = static_cast<size_t>(-1);
        nextPackedBytes = 0;
        return;
    }
    space.Give(b.begin, b.size);
    blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(k));
    if (current == k) current = static_cast<size_t>(-1);
    else if (current != static_cast<size_t>(-1) && current > k) --current;
}

const char* TextValueColumn::GetPointerToTextAbsolutePos(int32_t pos)
{
    if (pos < 0 || pos >= Howmany()) {
        SendCharMessage("Index err 5");
        return nullptr;
    }
    const uint32_t t = rows[static_cast<size_t>(pos)];
    return t ? space.At(t) : emptyText;
}

int TextValueColumn::Put(int32_t pos, const char* text, size_t length)
{
    Changed();
    uint32_t& slot = rows[static_cast<size_t>(pos)];
    if (!text) length = 0;
    if (length == 0) {
        Release(slot);
        slot = 0;
        return 1;
    }
    if (slot) {
        char* bytes = space.At(slot);
        const size_t old = std::strlen(bytes);
        // A text other rows share is never written over.
        if (length <= old && !IsShared(slot, old)) {
            // In place: the room stays counted as the old text's, released with it later.
            std::memmove(bytes, text, length);
            std::memset(bytes + length, 0, old - length + 1);
            // The block counted old + 1 bytes for this slot; what Release will subtract is
            // length + 1, so the difference is given up now.
            const size_t k = BlockOf(slot);
            if (k != static_cast<size_t>(-1)) {
                blocks[k].live -= old - length;
                liveBytes -= old - length;
            }
            return 1;
        }
    }
    // The new copy is made before the old text is released: text may be the old text.
    const uint32_t made = Keep(text, length);
    if (!made) return 0;
    Release(slot);
    slot = made;
    return 1;
}

int TextValueColumn::Insert(const char* text, int* ok)
{
    return Insert(text, text ? std::strlen(text) : 0, ok);
}

int TextValueColumn::Insert(const char* text, size_t length, int* ok)
{
    Changed();
    int dummy;
    if (!ok) ok = &dummy;
    *ok = 0;
    try {
        rows.push_back(0);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    if (!Put(Howmany() - 1, text, length)) {
        rows.pop_back();
        return 0;
    }
    *ok = 1;
    return 1;
}

int TextValueColumn::InsertAtAbsolutePos(int32_t pos, const char* text, void*, int* ok)
{
    Changed();
    int dummy;
    if (!ok) ok = &dummy;
    *ok = 1;
    if (pos < 0) return 0;
    if (pos >= Howmany()) {
        try {
            rows.resize(static_cast<size_t>(pos), 0);
        } catch (const std::bad_alloc&) {
            *ok = 0;
            return 0;
        }
        if (!marked.empty()) marked.resize(rows.size(), 0);
        return Insert(text, ok);
    }
    uint32_t made = 0;
    const size_t length = text ? std::strlen(text) : 0;
    if (length > 0 && !(made = Keep(text, length))) {
        *ok = 0;
        return 0;
    }
    try {
        rows.insert(rows.begin() + pos, made);
        if (!marked.empty()) marked.insert(marked.begin() + pos, 0);
    } catch (const std::bad_alloc&) {
        Release(made);
        *ok = 0;
        return 0;
    }
    return 1;
}

int TextValueColumn::ChangeTextAbsolutePosNoResort(int32_t pos, const char* text)
{
    return ChangeTextAbsolutePosNoResort(pos, text, text ? std::strlen(text) : 0);
}

int TextValueColumn::ChangeTextAbsolutePosNoResort(int32_t pos, const char* text, size_t length)
{
    Changed();
    if (pos < 0 || pos >= Howmany()) {
        SendCharMessage("Index err 10");
        return 0;
    }
    return Put(pos, text, length);
}

int TextValueColumn::MoveTextsOn(int32_t first, int32_t last, int32_t count)
{
    Changed();
    if (first < 0 || last < first || count < 1 || static_cast<int64_t>(last) + count >= Howmany()) return 0;
    // Rows last + 1 .. last + count lose their texts: moved over, or emptied below. The
    // rows up to last hold moved texts, which stay in use.
    for (int32_t i = last + 1; i <= last + count; ++i) Release(rows[static_cast<size_t>(i)]);
    std::memmove(rows.data() + first + count, rows.data() + first, sizeof(uint32_t) * static_cast<size_t>(last - first + 1));
    std::fill(rows.begin() + first, rows.begin() + first + count, 0);
    return 1;
}

int TextValueColumn::DeleteObjectAbsolutePos(int32_t pos)
{
    Changed();
    if (pos < 0 || pos >= Howmany()) return 0;
    Release(rows[static_cast<size_t>(pos)]);
    rows.erase(rows.begin() + pos);
    if (!marked.empty()) marked.erase(marked.begin() + pos);
    return 1;
}

int TextValueColumn::MarkItemForDeletionAbsolutePos(int32_t pos)
{
    if (pos < 0 || pos >= Howmany()) return 0;
    if (marked.empty()) {
        try {
            marked.assign(rows.size(), 0);
        } catch (const std::bad_alloc&) {
            return 0;
        }
    }
    marked[static_cast<size_t>(pos)] = 1;
    return 1;
}

int TextValueColumn::DeleteAllItemsMarkedForDeletion()
{
    Changed();
    if (marked.empty()) return 1;
    size_t to = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (marked[i]) Release(rows[i]);
        else rows[to++] = rows[i];
    }
    rows.resize(to);
    rows.shrink_to_fit();
    std::vector<uint8_t>().swap(marked);
    return 1;
}

void TextValueColumn::TranslateAllTextFromOldEncodingToUTF8()
{
    Changed();
    for (int32_t i = 0; i < Howmany(); ++i) {
        const uint32_t now = rows[static_cast<size_t>(i)];
        if (!now) continue;
        char* text = CreateNewCharStringFromCharString(space.At(now));
        if (!text) continue;
        if (RecodeCStringFromCurrentTrueMachineEncodingToUTF8(&text)) Put(i, text, std::strlen(text));
        delete[] text;
    }
}

size_t TextValueColumn::GetBlockBytes() const
{
    size_t total = 0;
    for (const Block& b : blocks) total += b.size;
    return total;
}
